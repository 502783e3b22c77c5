# Run by the build: writes OUT, the header that names the build of the runtime which the program
# and its desktop front end share, as a digest of the compiled files both are made of (the
# arguments after --). The two then carry the same id exactly when they were built from the same
# runtime. OUT is written only when the id changes, so that what includes it is compiled again
# only then.
set(digests "")
set(reading OFF)
math(EXPR last "${CMAKE_ARGC} - 1")
foreach(i RANGE ${last})
  if(reading)
    file(SHA256 "${CMAKE_ARGV${i}}" digest)
    string(APPEND digests "${digest}")
  elseif(CMAKE_ARGV${i} STREQUAL "--")
    set(reading ON)
  endif()
endforeach()
string(SHA256 id "${digests}")
string(SUBSTRING "${id}" 0 16 id)
set(text "// Written by the build (app/build_id.cmake): the build of the runtime shared by the program\n"
         "// and its desktop front end.\n#define ESCAPE_BUILD_ID \"${id}\"\n")
string(JOIN "" text ${text})
set(old "")
if(EXISTS "${OUT}")
  file(READ "${OUT}" old)
endif()
if(NOT old STREQUAL text)
  file(WRITE "${OUT}" "${text}")
endif()

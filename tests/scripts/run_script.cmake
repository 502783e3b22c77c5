# Runs one headless script on saved games of its own: a new folder in the temporary directory,
# removed afterwards whatever the result. The script's own lines say what failed.
set(tmp /tmp)
if(DEFINED ENV{TMPDIR} AND NOT "$ENV{TMPDIR}" STREQUAL "")
  set(tmp $ENV{TMPDIR})
endif()
string(RANDOM LENGTH 10 tag)
get_filename_component(name ${SCRIPT} NAME_WE)
set(data ${tmp}/escape-script-${name}-${tag})
execute_process(COMMAND ${ESCAPE} --headless --strict --data-dir ${data} --script ${SCRIPT} RESULT_VARIABLE status)
file(REMOVE_RECURSE ${data})
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the script failed (exit status ${status})")
endif()

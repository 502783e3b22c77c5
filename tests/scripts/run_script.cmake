# Runs one headless script in a fresh data directory; the script's own lines say what failed.
file(REMOVE_RECURSE ${DATA})
execute_process(COMMAND ${ESCAPE} --headless --strict --data-dir ${DATA} --script ${SCRIPT} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the script failed (exit status ${status})")
endif()

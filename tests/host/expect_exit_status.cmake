# cmake -DGAME=path -DARGUMENTS="arg ..." -DEXPECTED_STATUS=n -P expect_exit_status.cmake
# Runs the game and checks its exit status, which add_test alone can only tell apart from zero.
separate_arguments(arguments UNIX_COMMAND "${ARGUMENTS}")
execute_process(COMMAND ${GAME} ${arguments} RESULT_VARIABLE status ERROR_VARIABLE errors)
if(NOT status STREQUAL EXPECTED_STATUS)
  message(FATAL_ERROR "twinnel ${ARGUMENTS} ended with status ${status}, expected "
                      "${EXPECTED_STATUS}:\n${errors}")
endif()

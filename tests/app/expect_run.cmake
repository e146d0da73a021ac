# Runs PROGRAM and checks its exit code (EXIT_CODE) and its whole standard
# output (the file EXPECTED_OUTPUT, or nothing when not given); with
# ERROR_TEXT, stderr must hold it; with ERROR_LINE, stderr must be that one
# line and nothing else.
execute_process(COMMAND ${PROGRAM} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err
                TIMEOUT 60)
set(expected "")
if(DEFINED EXPECTED_OUTPUT)
    file(READ ${EXPECTED_OUTPUT} expected)
endif()
if(NOT code STREQUAL EXIT_CODE)
    message(FATAL_ERROR "exit code ${code}, expected ${EXIT_CODE}\nstdout:\n${out}\nstderr:\n${err}")
endif()
if(NOT out STREQUAL expected)
    message(FATAL_ERROR "stdout:\n${out}\nexpected:\n${expected}")
endif()
if(DEFINED ERROR_TEXT)
    string(FIND "${err}" "${ERROR_TEXT}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "stderr lacks \"${ERROR_TEXT}\":\n${err}")
    endif()
endif()
if(DEFINED ERROR_LINE AND NOT err STREQUAL "${ERROR_LINE}\n")
    message(FATAL_ERROR "stderr is not the one line \"${ERROR_LINE}\":\n${err}")
endif()

# Runs vowlix-categories (PROGRAM) on Debian's WordNet into OUTPUT and checks
# the file: WordNet's licence at its head, then the categories and their
# words as the features read them.
execute_process(COMMAND ${PROGRAM} /usr/share/wordnet/index.noun /usr/share/wordnet/data.noun ${OUTPUT}
                RESULT_VARIABLE code ERROR_VARIABLE err TIMEOUT 60)
if(NOT code STREQUAL 0)
    message(FATAL_ERROR "exit code ${code}:\n${err}")
endif()
file(READ ${OUTPUT} text)
foreach(part "# WordNet 3.0 Copyright 2006 by Princeton University." "\n[animal]\nAARDVARK\n" "\n[colour]\n"
             "\nTEAL\n" "\n[US state]\n" "\nOHIO\n" "\n[country]\n" "\nFRANCE\n")
    string(FIND "${text}" "${part}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "${OUTPUT} lacks \"${part}\"")
    endif()
endforeach()

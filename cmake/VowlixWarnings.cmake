# Every warning is an error on the project's own code.
function(vowlix_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
endfunction()

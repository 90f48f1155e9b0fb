# The warnings every target of the project is built with, and the stricter
# ones the libraries in plain C++ are held to.

add_compile_options(-Wall -Wextra)

# For the libraries with no Qt in them: a name hiding another, and a value
# changed by a conversion, signedness included. Private to the library, so
# the Qt code that includes its headers is not held to them.
function(cuetally_plain_cpp target)
    target_compile_options(${target} PRIVATE -Wshadow -Wconversion -Wsign-conversion)
endfunction()

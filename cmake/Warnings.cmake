# The warnings every target of the project is built with, and the stricter
# ones the libraries in plain C++ are held to.

# Off by default, so that a newer compiler's new warnings cannot stop a user's
# build; CI turns it on (.ci/run), so that no warning gets in.
option(CUETALLY_WARNINGS_AS_ERRORS "Fail the build on any compiler warning" OFF)

add_compile_options(-Wall -Wextra)
if(CUETALLY_WARNINGS_AS_ERRORS)
    add_compile_options(-Werror)
endif()

# For the libraries with no Qt in them: a name hiding another, and a value
# changed by a conversion, signedness included. Private to the library, so
# the Qt code that includes its headers is not held to them.
function(cuetally_plain_cpp target)
    target_compile_options(${target} PRIVATE -Wshadow -Wconversion -Wsign-conversion)
endfunction()

# Writes the page PAGE to OUT with each of its <script src="NAME"></script>
# replaced by the script NAME, from the page's own folder, written inline:
# the feed's pages may load nothing but themselves. A script of another
# project names its licence as well, <script src="NAME" data-licence="FILE">,
# and the licence's text goes into the page above it, in a comment.
#
#   cmake -DPAGE=page.html -DOUT=built/page.html -P inline_scripts.cmake
get_filename_component(folder "${PAGE}" DIRECTORY)
file(READ "${PAGE}" html)
set(script_tag "<script src=\"([^\"]+)\"( data-licence=\"([^\"]+)\")?></script>")
string(REGEX MATCHALL "${script_tag}" tags "${html}")
foreach(tag IN LISTS tags)
    string(REGEX MATCH "${script_tag}" matched "${tag}")
    set(name "${CMAKE_MATCH_1}")
    set(licence_file "${CMAKE_MATCH_3}")
    if(NOT EXISTS "${folder}/${name}")
        message(FATAL_ERROR "${folder}/${name} is missing: scripts/setup.sh fetches the pages' packages (npm ci)")
    endif()
    file(READ "${folder}/${name}" script)
    set(licence "")
    if(licence_file)
        file(READ "${folder}/${licence_file}" licence_text)
        string(REPLACE "*/" "* /" licence_text "${licence_text}")
        set(licence "/*\n${licence_text}*/\n")
    endif()
    string(REPLACE "${tag}" "<script>\n${licence}${script}</script>" html "${html}")
endforeach()
file(WRITE "${OUT}" "${html}")

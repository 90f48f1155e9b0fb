# Writes the page PAGE to OUT with each of its <script src="NAME"></script>
# replaced by the script NAME, from the page's own folder, written inline:
# the feed's pages may load nothing but themselves.
#
#   cmake -DPAGE=page.html -DOUT=built/page.html -P inline_scripts.cmake
get_filename_component(folder "${PAGE}" DIRECTORY)
file(READ "${PAGE}" html)
string(REGEX MATCHALL "<script src=\"[^\"]+\"></script>" tags "${html}")
foreach(tag IN LISTS tags)
    string(REGEX REPLACE "<script src=\"([^\"]+)\"></script>" "\\1" name "${tag}")
    file(READ "${folder}/${name}" script)
    string(REPLACE "${tag}" "<script>\n${script}</script>" html "${html}")
endforeach()
file(WRITE "${OUT}" "${html}")

# cmake -D FOLDER=<folder> -P CheckIncludes.cmake
# Fails if a source under the folder includes a path that climbs with ".." or starts at the root: either
# could reach a layer past the include path that keeps the layers apart.

file(GLOB_RECURSE files "${FOLDER}/*.cpp" "${FOLDER}/*.h")
set(refused "")
foreach(file IN LISTS files)
    file(STRINGS "${file}" includes REGEX "^[ \t]*#[ \t]*include")
    foreach(include IN LISTS includes)
        if(include MATCHES "[\"<]([^\">]*)[\">]" AND CMAKE_MATCH_1 MATCHES "^/|(^|/)\\.\\.(/|$)")
            string(APPEND refused "\n  ${file}: ${include}")
        endif()
    endforeach()
endforeach()
if(refused)
    message(FATAL_ERROR "An include must name its file from a layer's folder down, without \"..\":${refused}")
endif()

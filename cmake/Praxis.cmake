# Compiler settings and helpers that all targets share.

add_compile_options(-Wall -Wextra)
add_compile_definitions(QT_NO_FOREACH QT_DISABLE_DEPRECATED_BEFORE=0x060400)

if(PRAXIS_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

# Qt's headers are compiled once and reused by every target.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
set_target_properties(precompiled PROPERTIES AUTOMOC OFF)
target_link_libraries(precompiled PRIVATE Qt6::Widgets)
target_precompile_headers(precompiled PRIVATE
    <QAbstractItemView> <QApplication> <QBoxLayout> <QDateTime> <QDir> <QKeyEvent> <QMenu> <QPainter>
    <QStyleOption> <QTimer> <QToolButton> <QWidget>)

# praxis_add_layer(<name> [USES <layers>...] [SOURCES <files>...])
# One layer of the program: a static library that links only the layers below it. Its headers are included
# as "<name>/..." from a folder of the build that holds nothing but a link to src/<name>, so a layer finds
# the headers of itself and of the layers that it uses, and an include of any other layer fails to compile.
# A quoted include would look in the including file's own folder first, and ".." leads out of the link, so
# the build also refuses an include whose path climbs with ".." or starts at the root.
function(praxis_add_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES;SOURCES")
    set(root ${PROJECT_BINARY_DIR}/layers/${name})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${name} ${root}/${name} SYMBOLIC)
    add_library(${name} STATIC ${arg_SOURCES})
    target_include_directories(${name} PUBLIC ${root})
    target_link_libraries(${name} PUBLIC Qt6::Widgets ${arg_USES})
    target_precompile_headers(${name} REUSE_FROM precompiled)

    set(folder ${PROJECT_SOURCE_DIR}/src/${name})
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
    set(checked ${root}/includes.checked)
    add_custom_command(OUTPUT ${checked}
        COMMAND ${CMAKE_COMMAND} -D FOLDER=${folder} -P ${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake
        COMMAND ${CMAKE_COMMAND} -E touch ${checked}
        DEPENDS ${files} ${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake
        COMMENT "Checking the includes of ${name}" VERBATIM)
    target_sources(${name} PRIVATE ${checked})
endfunction()

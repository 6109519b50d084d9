# The program keeps its files beside itself, in lib/praxis; bin holds a link to it.

install(TARGETS praxis RUNTIME DESTINATION lib/praxis)
install(DIRECTORY ${PRAXIS_PROGRAM_DIR}/Skins ${PRAXIS_PROGRAM_DIR}/Styles DESTINATION lib/praxis)
install(FILES ${PRAXIS_PROGRAM_DIR}/Optionen.ini DESTINATION lib/praxis)
install(FILES ${PRAXIS_PROGRAM_DIR}/Skins/praxis.png DESTINATION share/icons/hicolor/256x256/apps)

# The desktop entry names the prefix, which is known only when installing.
install(CODE "set(template [[${PROJECT_SOURCE_DIR}/data/praxis.desktop.in]])")
install(CODE [[
    get_filename_component(prefix "${CMAKE_INSTALL_PREFIX}" ABSOLUTE)
    set(root "$ENV{DESTDIR}${prefix}")
    configure_file("${template}" "${root}/share/applications/praxis.desktop" @ONLY)
    file(MAKE_DIRECTORY "${root}/bin")
    file(CREATE_LINK ../lib/praxis/praxis "${root}/bin/praxis" SYMBOLIC)
]])

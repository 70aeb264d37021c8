# The programs look for "assets" beside themselves, so they live together under lib/ and bin/ gets links.
set(home lib/hoshinagi)
install(TARGETS hoshinagi hoshinagi-server DESTINATION ${home})
install(FILES packaging/hoshinagi.svg DESTINATION share/icons/hicolor/scalable/apps)

# Some of the baked assets are links into content/, which the copy follows.
install(CODE "
    set(prefix \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}\")
    file(REMOVE_RECURSE \"\${prefix}/${home}/assets\")
    file(GLOB assets \"${CMAKE_BINARY_DIR}/assets/[a-z]*\")
    file(MAKE_DIRECTORY \"\${prefix}/${home}/assets\" \"\${prefix}/bin\")
    execute_process(COMMAND cp -RL \${assets} \"\${prefix}/${home}/assets\" COMMAND_ERROR_IS_FATAL ANY)
    foreach(program hoshinagi hoshinagi-server)
        file(CREATE_LINK ../${home}/\${program} \"\${prefix}/bin/\${program}\" SYMBOLIC)
    endforeach()

    # The menu starts the game by its full path, since the prefix's bin/ need not be on the PATH (nor is ~/.local/bin
    # until the next login after it is first made).
    file(READ \"${CMAKE_SOURCE_DIR}/packaging/hoshinagi.desktop\" entry)
    string(REPLACE \"Exec=hoshinagi\" \"Exec=\\\"\${CMAKE_INSTALL_PREFIX}/bin/hoshinagi\\\"\" entry \"\${entry}\")
    file(WRITE \"\${prefix}/share/applications/hoshinagi.desktop\" \"\${entry}\")
    message(STATUS \"Installing: \${prefix}/share/applications/hoshinagi.desktop\")
")

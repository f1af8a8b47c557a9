# What `cmake --install` puts where (GNU layout): the program in bin, its
# window part in the private library folder (lib/<triplet>/vagonetka), the help
# viewer as an internal program under libexec, the help file in the data
# folder, the desktop entry, the metainfo, the icons, the manual page and the
# copyright and change log in the documentation folder.
include(GNUInstallDirs)

install(TARGETS vagonetka RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The window part in the program's private library folder, which the program
# finds from its own folder: neither needs a search path (RPATH or RUNPATH).
install(TARGETS vagonetka-windows LIBRARY DESTINATION ${LAB_WINDOW_PART_FOLDER})
install(TARGETS vagonetka-help RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/vagonetka)
install(FILES ${PROJECT_SOURCE_DIR}/data/help.hlp DESTINATION ${CMAKE_INSTALL_DATADIR}/vagonetka)
install(FILES ${PROJECT_SOURCE_DIR}/data/desktop/${LAB_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/data/desktop/${LAB_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${CMAKE_BINARY_DIR}/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)

# Manual page and change log compressed as Debian keeps them: gzip -9, no
# name or time stamp inside, so the package is reproducible.
find_program(LAB_GZIP gzip REQUIRED)
set(LAB_COMPRESSED_DOCS)
foreach(pair "vagonetka.1;vagonetka.1.gz" "changelog;changelog.gz")
  list(GET pair 0 source)
  list(GET pair 1 target)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/docs/${target}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/docs
    COMMAND ${LAB_GZIP} -9nc ${PROJECT_SOURCE_DIR}/data/package/${source} > ${CMAKE_BINARY_DIR}/docs/${target}
    DEPENDS ${PROJECT_SOURCE_DIR}/data/package/${source}
    COMMENT "Compressing ${source}")
  list(APPEND LAB_COMPRESSED_DOCS ${CMAKE_BINARY_DIR}/docs/${target})
endforeach()
add_custom_target(compressed_docs ALL DEPENDS ${LAB_COMPRESSED_DOCS})
install(FILES ${CMAKE_BINARY_DIR}/docs/vagonetka.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_BINARY_DIR}/docs/changelog.gz ${PROJECT_SOURCE_DIR}/data/package/copyright
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Тавремин

# What `cmake --install` puts where (GNU layout): the program in bin, its
# window library in the private library folder (lib/<triplet>/vagonetka), the help
# viewer as an internal program under libexec, the help file in the data
# folder, the desktop entry, the metainfo, the icons, the manual page and
# (with LAB_INSTALL_DOCS) the copyright file and the change log in the
# documentation folder.
include(GNUInstallDirs)

# The programs are a component of their own, so the data files install
# (`cmake --install BUILD --component Unspecified`) without building them.
install(TARGETS vagonetka RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT programs)
# The window library in the program's private library folder, which the program
# finds from its own folder: neither needs a search path (RPATH or RUNPATH).
install(TARGETS vagonetka-windows LIBRARY DESTINATION ${LAB_WINDOW_LIBRARY_FOLDER} COMPONENT programs)
install(TARGETS vagonetka-help RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/vagonetka COMPONENT programs)
install(FILES ${PROJECT_SOURCE_DIR}/data/help.hlp DESTINATION ${CMAKE_INSTALL_DATADIR}/vagonetka)
install(FILES ${PROJECT_SOURCE_DIR}/data/desktop/${LAB_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${LAB_METAINFO_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# The icons as checked in (src/app/CMakeLists.txt says how they are redrawn).
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)

# The manual page and the change log compressed as Debian keeps them: gzip -9,
# no name or time stamp inside, so the package is reproducible. Without
# LAB_INSTALL_DOCS the packaging tools do that and install the copyright file.
if(NOT LAB_INSTALL_DOCS)
  install(FILES ${PROJECT_SOURCE_DIR}/data/package/vagonetka.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  return()
endif()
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
install(FILES ${CMAKE_BINARY_DIR}/docs/changelog.gz ${LAB_COPYRIGHT_FILE} DESTINATION ${CMAKE_INSTALL_DOCDIR})

# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Тавремин

# What `cmake --install` puts in the Windows program's folder: one folder
# that runs from wherever it is unpacked, without installing anything or
# writing outside it. The programs and the help file at its top, with the
# Qt libraries and MinGW's run-time they load beside them; Qt's plugins,
# Qt's Russian translation and the faces of the windows in folders of their
# own, which qt.conf and the program find from the program's folder.
set(LAB_QT_WINDOWS_PREFIX "" CACHE PATH "Qt built for MinGW (scripts/build-qt-windows.sh prints it)")

install(TARGETS vagonetka vagonetka-help RUNTIME DESTINATION .)
install(TARGETS vagonetka-windows LIBRARY DESTINATION .)
install(FILES ${PROJECT_SOURCE_DIR}/data/help.hlp ${PROJECT_SOURCE_DIR}/data/windows/qt.conf DESTINATION .)
# The licence notes: the GPL's text as LICENSE.txt, the LGPL's that Qt is
# under beside it, and in COPYRIGHT.txt the program's copyright file with
# the licences of the libraries and faces this folder carries.
set(LAB_LGPL_TEXT /usr/share/common-licenses/LGPL-3)
if(NOT EXISTS ${LAB_LGPL_TEXT})
  message(FATAL_ERROR "${LAB_LGPL_TEXT} is missing: Debian's base-files ships it")
endif()
file(READ ${LAB_COPYRIGHT_FILE} LAB_COPYRIGHT_TEXT)
file(READ ${PROJECT_SOURCE_DIR}/data/windows/copyright-windows.txt LAB_WINDOWS_COPYRIGHT_TEXT)
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/data/COPYRIGHT.txt CONTENT "${LAB_COPYRIGHT_TEXT}${LAB_WINDOWS_COPYRIGHT_TEXT}" @ONLY)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt)
install(FILES ${LAB_LGPL_TEXT} DESTINATION . RENAME LICENSE.LGPL-3.txt)
install(FILES ${CMAKE_BINARY_DIR}/data/COPYRIGHT.txt DESTINATION .)

foreach(module Core Gui Widgets PrintSupport)
  install(FILES ${LAB_QT_WINDOWS_PREFIX}/bin/Qt6${module}.dll DESTINATION .)
endforeach()
# The windows' platform, and the one the report's PDF is drawn on without a window.
install(FILES ${LAB_QT_WINDOWS_PREFIX}/plugins/platforms/qwindows.dll
              ${LAB_QT_WINDOWS_PREFIX}/plugins/platforms/qoffscreen.dll DESTINATION plugins/platforms)

# The C++ run-time that Qt and the programs share.
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libstdc++-6.dll
                OUTPUT_VARIABLE LAB_MINGW_LIBSTDCXX OUTPUT_STRIP_TRAILING_WHITESPACE)
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libgcc_s_seh-1.dll
                OUTPUT_VARIABLE LAB_MINGW_LIBGCC OUTPUT_STRIP_TRAILING_WHITESPACE)
install(FILES ${LAB_MINGW_LIBSTDCXX} ${LAB_MINGW_LIBGCC} /usr/${LAB_MINGW_PREFIX}/lib/libwinpthread-1.dll
        DESTINATION .)

# Qt's own dialogs in Russian: the translation of the host's Qt, the same
# version as the one built for Windows.
install(FILES /usr/share/qt6/translations/qtbase_ru.qm DESTINATION translations)

# The stand-ins of the designed faces, as on Linux (ui/fonts/Fonts.cpp),
# loaded from here at start-up, so the windows look the same on every PC.
foreach(family Sans Serif)
  foreach(face Regular Bold Italic BoldItalic)
    install(FILES ${LAB_REPORT_FONT_FOLDER}/Liberation${family}-${face}.ttf DESTINATION fonts)
  endforeach()
endforeach()

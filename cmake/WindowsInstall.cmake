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
install(FILES ${PROJECT_SOURCE_DIR}/data/package/copyright DESTINATION . RENAME LICENSE.txt)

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

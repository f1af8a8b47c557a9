# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Тавремин

# The Windows programs: of the window subsystem (no console window opens with
# them; the command line's output finds its console all the same, see
# core/system/StandardStreams.h), with the program's icon and version
# information from a resource file.
enable_language(RC)
set(LAB_WINDOWS_ICON "" CACHE FILEPATH
    "The program's icon as a .ico file (scripts/build-windows.sh makes it from data/icons)")
if(NOT EXISTS "${LAB_WINDOWS_ICON}")
  message(FATAL_ERROR "LAB_WINDOWS_ICON names no .ico file: build through scripts/build-windows.sh")
endif()

function(lab_windows_resources target description)
  set(LAB_RC_NAME ${target})
  set(LAB_RC_FILE ${target}.exe)
  set(LAB_RC_DESCRIPTION "${description}")
  set(rc ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc)
  configure_file(${PROJECT_SOURCE_DIR}/data/windows/program.rc.in ${rc} @ONLY)
  target_sources(${target} PRIVATE ${rc})
  set_target_properties(${target} PROPERTIES WIN32_EXECUTABLE ON)
endfunction()

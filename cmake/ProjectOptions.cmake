# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Тавремин

option(LAB_WERROR "Treat compiler warnings as errors (CI turns it on)" OFF)
# scripts/lint.sh runs clang-tidy with the compile commands of a build.
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
# One target, autogen, runs moc for every target: lint needs its output, not a build.
set(CMAKE_GLOBAL_AUTOGEN_TARGET ON)

# The folder of each layer's system-specific sources: posix/ (Linux and its
# C library) or windows/ (Win32 with UTF-16 names).
if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
  set(LAB_SYSTEM_FOLDER posix)
elseif(CMAKE_SYSTEM_NAME STREQUAL "Windows")
  set(LAB_SYSTEM_FOLDER windows)
else()
  message(FATAL_ERROR "No sources for ${CMAKE_SYSTEM_NAME}: write them beside each posix/ folder")
endif()

# Warnings and floating-point discipline shared by every target of the project.
add_library(lab_options INTERFACE)
target_compile_options(lab_options INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow
  # The arithmetic model is exact to the bit and its faults are read from the
  # floating-point flags: no fused multiply-add, no value-changing optimisation,
  # and no moving of operations across the flag tests.
  -ffp-contract=off -fno-fast-math -frounding-math -ftrapping-math)
if(LAB_WERROR)
  target_compile_options(lab_options INTERFACE -Werror)
endif()
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  target_compile_options(lab_options INTERFACE -ffp-exception-behavior=strict)
endif()
if(LAB_SANITIZE)
  # Every target links lab_options through lab_core: the core, the windows, the
  # program, the help viewer and all tests are built with the sanitizers.
  # Dividing by zero in floating point is how the arithmetic model raises its
  # flags, so that check stays off even where a compiler would turn it on;
  # a float-to-integer conversion out of range is undefined and is checked.
  set(LAB_SANITIZERS -fsanitize=address,undefined,float-cast-overflow -fno-sanitize=float-divide-by-zero)
  target_compile_options(lab_options INTERFACE ${LAB_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  # The standard library's own checks (index in range, front of a non-empty
  # container) catch what lies inside a container's reserved memory.
  target_compile_definitions(lab_options INTERFACE _GLIBCXX_ASSERTIONS)
  target_link_options(lab_options INTERFACE ${LAB_SANITIZERS})
  # The sanitizers' run-time settings and the leak suppressions, for every test.
  set(LAB_LSAN_SUPPRESSIONS ${PROJECT_SOURCE_DIR}/tests/sanitizers/lsan.supp)
  configure_file(${PROJECT_SOURCE_DIR}/tests/sanitizers/SanitizerEnvironment.cmake.in
                 ${PROJECT_BINARY_DIR}/SanitizerEnvironment.cmake @ONLY)
  set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY TEST_INCLUDE_FILES
               ${PROJECT_BINARY_DIR}/SanitizerEnvironment.cmake)
endif()
if(LAB_BUILD_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "LAB_BUILD_FUZZ needs clang: configure with CXX=clang++")
  endif()
  # Coverage for the fuzzer and the sanitizers in every library the fuzz
  # targets link; the targets themselves add the fuzzer's main.
  target_compile_options(lab_options INTERFACE -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all
                                               -fno-omit-frame-pointer)
  target_link_options(lab_options INTERFACE -fsanitize=address,undefined)
endif()

# Time limits of the tests: a hang fails within seconds and names its test.
# The limits are a few times what a test takes on a loaded 2-core machine;
# the sanitizer build runs several times slower, so its limits are wider.
if(LAB_SANITIZE)
  set(LAB_TEST_TIME_SCALE 4)
else()
  set(LAB_TEST_TIME_SCALE 1)
endif()
math(EXPR LAB_CORE_TEST_TIMEOUT "30 * ${LAB_TEST_TIME_SCALE}")
math(EXPR LAB_UI_TEST_TIMEOUT "40 * ${LAB_TEST_TIME_SCALE}")
math(EXPR LAB_UI_FUNCTION_TIMEOUT_MS "20000 * ${LAB_TEST_TIME_SCALE}")
# A system test may start each of its servers (X with its window manager,
# the print spooler, the accessibility bus) twice, each try with a 60 s
# deadline (tests/system/server_start.sh); the sanitizers slow the program,
# not the servers, so that share is not scaled. With it, a server that
# never starts fails the script with its step named before CTest's limit.
set(LAB_SERVER_START_ALLOWANCE 240)
math(EXPR LAB_SYSTEM_TEST_TIMEOUT "${LAB_SERVER_START_ALLOWANCE} + 60 * ${LAB_TEST_TIME_SCALE}")
# The random-input run sends some hundreds of actions, each answered in turn.
math(EXPR LAB_RANDOM_INPUT_TIMEOUT "${LAB_SERVER_START_ALLOWANCE} + 300 * ${LAB_TEST_TIME_SCALE}")

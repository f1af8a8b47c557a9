# Cross-building for 64-bit Windows with Debian's MinGW-w64 (g++ 12 with POSIX
# threads, package g++-mingw-w64-x86-64-posix). Its long double is the x87
# 80-bit format, as on Linux, so the core gives the same digits.
#   cmake -S . -B build-windows-core -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/mingw-w64-x86_64.cmake
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(LAB_MINGW_PREFIX x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${LAB_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${LAB_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${LAB_MINGW_PREFIX}-windres)

# Libraries and headers of the target come from the MinGW sysroot and the
# Qt built for it (scripts/build-qt-windows.sh prints its folder) only;
# programs (the host's tools) from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${LAB_MINGW_PREFIX} ${LAB_QT_WINDOWS_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The core's test programs carry MinGW's own run-time (libstdc++, libgcc,
# winpthread), so they start without its DLLs beside them. Qt and the
# programs built on it share one run-time in DLLs instead
# (-DLAB_MINGW_STATIC_RUNTIME=OFF): an exception thrown in the program and
# passing through Qt's frames must meet one C++ run-time, not two.
if(NOT DEFINED LAB_MINGW_STATIC_RUNTIME OR LAB_MINGW_STATIC_RUNTIME)
  set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
endif()

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

#include "app/WindowLibrary.h"

#include <dlfcn.h>

#include <filesystem>
#include <string>

#include "app/StandardStreams.h"

namespace {

// The window library's place as installed, from the program's own folder:
// the program's private library folder ("../lib/x86_64-linux-gnu/vagonetka"),
// which the build tree copies; no search path is asked, so no other
// library of that name is ever taken.
std::string WindowLibraryPath() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  return (program.parent_path() / LAB_WINDOW_LIBRARY_FROM_PROGRAM / LAB_WINDOW_LIBRARY_FILE)
      .lexically_normal()
      .string();
}

}  // namespace

int RunWindowLibrary(int argc, char** argv) {
  const std::string path = WindowLibraryPath();
  // Local, so its copy of the core stays its own; it stays loaded to the end.
  void* library = ::dlopen(path.c_str(), RTLD_LAZY | RTLD_LOCAL);
  void* entry = library != nullptr ? ::dlsym(library, kWindowLibraryEntry) : nullptr;
  if (entry == nullptr) {
    const char* reason = ::dlerror();
    WriteStandardError("Не удалось загрузить окна программы «" + path + "»: " + (reason ? reason : "?"));
    return kExitFailure;
  }
  return reinterpret_cast<decltype(&VagonetkaWindowLibraryMain)>(entry)(argc, argv);
}

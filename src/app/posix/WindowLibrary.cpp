// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

#include "app/WindowLibrary.h"

#include <dlfcn.h>
#include <limits.h>
#include <unistd.h>

#include <string>

#include "app/StandardStreams.h"

namespace {

// The program's own folder, as the system resolved it (no links, no "..");
// empty when it cannot be read.
std::string ProgramFolder() {
  std::string path(PATH_MAX, '\0');
  const ssize_t length = ::readlink("/proc/self/exe", path.data(), path.size());
  if (length <= 0 || static_cast<std::size_t>(length) >= path.size()) return {};
  path.resize(static_cast<std::size_t>(length));
  return path.substr(0, path.rfind('/'));
}

// The window library's place as installed, from the program's own folder:
// the program's private library folder ("../lib/x86_64-linux-gnu/vagonetka"),
// which the build tree copies; no search path is asked, so no other
// library of that name is ever taken. Plain string work, not
// std::filesystem: that would bring in a part of the C++ library that
// nothing else in a window run uses, some 0.2 MB of resident pages.
std::string WindowLibraryPath() {
  std::string folder = ProgramFolder();
  std::string relative = LAB_WINDOW_LIBRARY_FROM_PROGRAM "/" LAB_WINDOW_LIBRARY_FILE;
  if (folder.empty()) return relative;
  // Each leading ".." takes one folder off, as the path would be normalised.
  while (relative.rfind("../", 0) == 0 && folder.find('/') != std::string::npos) {
    relative.erase(0, 3);
    folder.erase(folder.rfind('/'));
  }
  return folder + '/' + relative;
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

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

#include "app/WindowLibrary.h"

#include <windows.h>

#include <string>

#include "app/StandardStreams.h"

namespace {

// Beside the program, with Qt's libraries, as the program's folder holds them.
std::wstring WindowLibraryPath() {
  std::wstring program(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = ::GetModuleFileNameW(nullptr, program.data(), static_cast<DWORD>(program.size()));
    if (length < program.size()) {
      program.resize(length);
      break;
    }
    program.resize(program.size() * 2);
  }
  return program.substr(0, program.find_last_of(L"\\/") + 1) + L"" LAB_WINDOW_LIBRARY_FILE;
}

}  // namespace

int RunWindowLibrary(int argc, char** argv) {
  // The libraries it needs are searched in its own folder first.
  HMODULE library = ::LoadLibraryExW(WindowLibraryPath().c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
  FARPROC entry = library != nullptr ? ::GetProcAddress(library, kWindowLibraryEntry) : nullptr;
  if (entry == nullptr) {
    WriteStandardError("Не удалось загрузить окна программы «" LAB_WINDOW_LIBRARY_FILE "»: код ошибки " +
                       std::to_string(::GetLastError()));
    return kExitFailure;
  }
  return reinterpret_cast<decltype(&VagonetkaWindowLibraryMain)>(reinterpret_cast<void*>(entry))(argc, argv);
}

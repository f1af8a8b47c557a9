// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// What drawing the report's PDF from the command line needs, with no display:
// Qt's offscreen platform, the report's faces built into the program (so the
// page has its text whatever fonts the machine has), and a runtime folder of
// the run's own. Qt looks into the runtime folder as its platform starts;
// without XDG_RUNTIME_DIR it would warn on standard error and make a folder
// below the temporary folder (at the root when TMPDIR names no folder), and
// it would change the permissions of a folder the variable names. The run's
// folder is made in the temporary folder and removed when painting ends.
#pragma once

#include <QGuiApplication>
#include <memory>
#include <string>

// A folder made for the run, 0700, removed with all it holds when it goes.
class RuntimeFolder {
 public:
  RuntimeFolder();  // throws EFileError
  ~RuntimeFolder();
  RuntimeFolder(const RuntimeFolder&) = delete;
  RuntimeFolder& operator=(const RuntimeFolder&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

class OffscreenPainting {
 public:
  // Throws EFileError when the runtime folder cannot be made or a face of
  // the report cannot be loaded; nothing has been written then.
  OffscreenPainting();
  ~OffscreenPainting();
  OffscreenPainting(const OffscreenPainting&) = delete;
  OffscreenPainting& operator=(const OffscreenPainting&) = delete;

 private:
  RuntimeFolder runtimeFolder_;  // outlives the application object
  int argc_ = 1;
  char program_[10] = "vagonetka";
  char* argv_[2] = {program_, nullptr};
  std::unique_ptr<QGuiApplication> application_;
};

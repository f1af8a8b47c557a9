// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

#include "app/OffscreenPainting.h"

#include <filesystem>

#include "app/ReportFonts.h"
#include "core/errors/Errors.h"
#include "core/system/FileSystem.h"
#include "core/system/SystemReason.h"
#include "ui/fonts/Fonts.h"

namespace {

// Why the folder could not be made, as the program says it.
class FolderFailure final : public FileFailure {
 public:
  explicit FolderFailure(const std::string& parent) : parent_(parent) {}

 private:
  void Throw(const FileProblem& problem) const override {
    throw EFileError("Не удалось создать временную папку в «" + parent_ +
                     "»: " + SystemReason(problem.error));
  }

  const std::string& parent_;
};

}  // namespace

RuntimeFolder::RuntimeFolder() {
  const std::string parent = TemporaryFolder();
  // Made with mode 0700, as Qt requires of a runtime folder.
  path_ = MakePrivateFolder(parent, "vagonetka-", FolderFailure(parent));
}

RuntimeFolder::~RuntimeFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

OffscreenPainting::OffscreenPainting() {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(runtimeFolder_.path()));
  application_ = std::make_unique<QGuiApplication>(argc_, argv_);
  LoadFontsBesideProgram();
  InstallFontSubstitutes();
  LoadReportFonts();
}

OffscreenPainting::~OffscreenPainting() = default;

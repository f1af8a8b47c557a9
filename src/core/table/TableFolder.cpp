// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

#include "core/table/TableFolder.h"

#include <algorithm>

#include "core/errors/Errors.h"
#include "core/system/FileSystem.h"
#include "core/system/SystemReason.h"

namespace {

// Takes the names FileNamesInFolder gives, keeps those IsTableFileName accepts and sorts them,
// while a failure to read the folder becomes an EFileError through FolderFailure.
constexpr std::string_view kTableExtension = ".csv";

bool IsTableFileName(const std::string& name) {
  // The size check also keeps the subtraction below from wrapping around on a name shorter than
  // the extension, such as "ab".
  if (name.empty() || name.front() == '.' || name.size() <= kTableExtension.size()) return false;
  const std::string_view end = std::string_view(name).substr(name.size() - kTableExtension.size());
  return std::equal(end.begin(), end.end(), kTableExtension.begin(), [](char a, char b) {
    // Folds ASCII capitals only, whatever the locale: 'C' becomes 'c'.
    return (a >= 'A' && a <= 'Z' ? static_cast<char>(a - 'A' + 'a') : a) == b;
  });
}

class FolderFailure final : public FileFailure {
 public:
  explicit FolderFailure(const std::string& folder) : folder_(folder) {}

 private:
  void Throw(const FileProblem& problem) const override {
    throw EFileError("Не удалось прочитать папку «" + folder_ + "»: " + SystemReason(problem.error));
  }

  // Held by reference, so the string must outlive this object.
  const std::string& folder_;
};

}  // namespace

std::vector<std::string> TableFilesInFolder(const std::string& folder) {
  std::vector<std::string> tables;
  for (std::string& name : FileNamesInFolder(folder, FolderFailure(folder)))
    if (IsTableFileName(name)) tables.push_back(std::move(name));
  // std::string compares its chars as unsigned bytes, so Cyrillic names follow ASCII ones even
  // where char is signed.
  std::sort(tables.begin(), tables.end());
  return tables;
}

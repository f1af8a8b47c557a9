// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// The table file's save and open on Windows: the messages name the file and
// give the reason in Russian, as on Linux, for Windows' own refusals.
#include <gtest/gtest.h>
#include <windows.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/errors/Errors.h"
#include "core/system/FileSystem.h"
#include "core/system/SystemReason.h"
#include "core/table/CsvTable.h"
#include "core/table/TableFile.h"

namespace fs = std::filesystem;

namespace {

// The bytes are UTF-8. A path built straight from a narrow string would be read in the system's
// code page on Windows and garble the Cyrillic names, so they go through char8_t.
fs::path PathOf(const std::string& utf8) { return fs::path(std::u8string(utf8.begin(), utf8.end())); }

// The message of the EFileError that the action throws. Without one the test is marked failed and
// goes on with an empty text; an exception of another type passes through to GoogleTest.
template <typename Action>
std::string FileErrorOf(Action action) {
  try {
    action();
  } catch (const EFileError& error) {
    return error.message();
  }
  ADD_FAILURE() << "no EFileError";
  return {};
}

class WindowsTableFile : public testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test's name keep tests and parallel runs out of each other's folders.
    folder_ = TemporaryFolder() + "\\таблицы-" + std::to_string(GetCurrentProcessId()) + "-" +
              testing::UnitTest::GetInstance()->current_test_info()->name();
    // An earlier run that ended before TearDown may have left a folder of this name.
    fs::remove_all(PathOf(folder_));
    fs::create_directories(PathOf(folder_) / PathOf("папка"));
    // Row 0 holds the six headings; below them only column 1 is filled, from "1,5" in row 1 to
    // "10,5" in row 10.
    for (int column = 0; column < 6; ++column) table_.setCell(column, 0, "столбец " + std::to_string(column));
    for (int row = 1; row < 11; ++row) table_.setCell(1, row, std::to_string(row) + ",5");
  }
  void TearDown() override { fs::remove_all(PathOf(folder_)); }

  std::string folder_;
  CellGrid table_{6, 11};
};

TEST_F(WindowsTableFile, SaveWritesTheCsvAndLoadReadsItBack) {
  const std::string path = folder_ + "\\опыт.csv";
  SaveTableFile(table_, path);
  // The first save makes the file, the second has to replace it.
  SaveTableFile(table_, path);
  CellGrid loaded(6, 11);
  for (int column = 0; column < 6; ++column) loaded.setCell(column, 0, table_.cell(column, 0));
  LoadTableFile(path, loaded);
  for (int row = 1; row < 11; ++row) EXPECT_EQ(loaded.cell(1, row), table_.cell(1, row));
  // Binary, because text mode would turn "\r\n" into "\n" before the comparison.
  std::ifstream in(PathOf(path), std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), TableToCsv(table_));
}

// Each message names the file as it was given and says why.
TEST_F(WindowsTableFile, RefusalsNameTheFileAndTheReason) {
  // SetUp makes this folder, but never "нет", so the second path fails for want of its parent.
  const std::string folder = folder_ + "\\папка";
  const std::string missing = folder_ + "\\нет\\t.csv";
  const std::string device = folder_ + "\\CON";
  const std::string deviceReason = "это символьное устройство, а не обычный файл";
  for (const auto& [path, reason] :
       {std::pair{folder, SystemReason(EISDIR)}, std::pair{missing, SystemReason(ENOENT)},
        std::pair{device, deviceReason}}) {
    EXPECT_EQ(FileErrorOf([&] { SaveTableFile(table_, path); }),
              "Не удалось сохранить файл «" + path + "»: " + reason);
    CellGrid loaded(6, 11);
    EXPECT_EQ(FileErrorOf([&] { LoadTableFile(path, loaded); }),
              "Не удалось открыть файл «" + path + "»: " + reason);
  }
  // The refused save must not have replaced or removed the folder.
  EXPECT_TRUE(fs::is_directory(PathOf(folder)));
}

}  // namespace

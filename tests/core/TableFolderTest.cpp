// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// The tables a folder gives a class summary: its .csv files in any case, in
// the order of their names' bytes; not hidden files, other files or its
// subfolders (whatever their names), and a folder that cannot be read is
// refused naming it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/errors/Errors.h"
#include "core/system/FileSystem.h"
#include "core/table/TableFolder.h"

namespace {

namespace fs = std::filesystem;

class TableFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ =
        fs::temp_directory_path() /
        ("table-folder-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  void Put(const std::string& name) { std::ofstream(folder_ / name) << "x"; }
  std::string folder() const { return folder_.string(); }

  fs::path folder_;
};

TEST_F(TableFolderTest, TakesCsvFilesInNameOrderAndNothingElse) {
  for (const char* name : {"b.csv", "A.CSV", "c.Csv", "a10.csv", "a9.csv", ".hidden.csv", "notes.txt", "csv",
                           ".csv", "x.csv.bak"})
    Put(name);
  fs::create_directories(folder_ / "sub.csv");
  Put("sub.csv/inner.csv");
  // Bytes order: capitals before small letters, "a10" before "a9".
  EXPECT_EQ(TableFilesInFolder(folder()),
            (std::vector<std::string>{"A.CSV", "a10.csv", "a9.csv", "b.csv", "c.Csv"}));
}

TEST_F(TableFolderTest, AnEmptyFolderGivesNoTable) { EXPECT_TRUE(TableFilesInFolder(folder()).empty()); }

TEST_F(TableFolderTest, AFolderThatIsNotThereIsRefusedNamingIt) {
  const std::string missing = (folder_ / "missing").string();
  try {
    TableFilesInFolder(missing);
    FAIL() << "no error";
  } catch (const EFileError& error) {
    EXPECT_EQ(error.message().rfind("Не удалось прочитать папку «" + missing + "»: ", 0), 0u)
        << error.message();
  }
}

TEST_F(TableFolderTest, TellsFoldersFromFiles) {
  Put("a.csv");
  EXPECT_TRUE(IsFolder(folder()));
  EXPECT_FALSE(IsFolder((folder_ / "a.csv").string()));
  EXPECT_FALSE(IsFolder((folder_ / "missing").string()));
}

// A folder's name ending in "/" gets no second one.
TEST(PathInFolderTest, PutsOneSeparatorBetween) {
  EXPECT_EQ(PathInFolder("class/", "a.csv"), "class/a.csv");
  EXPECT_EQ(PathInFolder("", "a.csv"), "a.csv");
  const std::string joined = PathInFolder("class", "a.csv");
  EXPECT_TRUE(joined == "class/a.csv" || joined == "class\\a.csv") << joined;
}

}  // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "core/system/FileSystem.h"

namespace fs = std::filesystem;

namespace {

// What the system layer handed over, thrown so that the test sees it.
struct Reported {
  FileProblem problem;
};

class Recorder final : public FileFailure {
  void Throw(const FileProblem& problem) const override { throw Reported{problem}; }
};

class FileSystem : public testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("file-system-" + std::to_string(getpid()) + "-" +
                                           testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  std::string PathOf(const std::string& name) const { return (folder_ / name).string(); }
  std::string NewFile(const std::string& name) const {
    std::ofstream(PathOf(name)) << name;
    return PathOf(name);
  }

  fs::path folder_;
};

// One file is the same whatever name reaches it; two files with the same
// bytes are not, and a missing name is never the same as anything.
TEST_F(FileSystem, SameFileSeesThroughEveryName) {
  const std::string table = NewFile("t.csv");
  const std::string other = NewFile("other.csv");
  fs::create_hard_link(table, PathOf("hard.csv"));
  fs::create_symlink(table, PathOf("soft.csv"));
  fs::create_directories(PathOf("sub"));
  struct Row {
    std::string second;
    bool same;
  };
  for (const Row& row :
       {Row{table, true}, Row{PathOf("sub/../t.csv"), true}, Row{PathOf("hard.csv"), true},
        Row{PathOf("soft.csv"), true}, Row{other, false}, Row{PathOf("missing.csv"), false}}) {
    EXPECT_EQ(SameFile(table, row.second), row.same) << row.second;
    EXPECT_EQ(SameFile(row.second, table), row.same) << row.second;
  }
  EXPECT_FALSE(SameFile(PathOf("missing.csv"), PathOf("missing.csv")));
}

// Sets TMPDIR (or removes it) for as long as it lives.
class TemporaryFolderSetting {
 public:
  explicit TemporaryFolderSetting(const std::optional<std::string>& value) {
    if (const char* old = std::getenv("TMPDIR")) saved_ = old;
    if (value) {
      setenv("TMPDIR", value->c_str(), 1);
    } else {
      unsetenv("TMPDIR");
    }
  }
  ~TemporaryFolderSetting() {
    if (saved_) {
      setenv("TMPDIR", saved_->c_str(), 1);
    } else {
      unsetenv("TMPDIR");
    }
  }
  TemporaryFolderSetting(const TemporaryFolderSetting&) = delete;
  TemporaryFolderSetting& operator=(const TemporaryFolderSetting&) = delete;

 private:
  std::optional<std::string> saved_;
};

// TMPDIR counts only when it is an absolute name of a folder.
TEST_F(FileSystem, TemporaryFolderIsTmpdirWhenItNamesAFolder) {
  const std::string file = NewFile("file");
  struct Row {
    const char* name;
    std::optional<std::string> tmpdir;
    std::string folder;
  };
  for (const Row& row :
       {Row{"folder", folder_.string(), folder_.string()}, Row{"unset", std::nullopt, "/tmp"},
        Row{"empty", "", "/tmp"}, Row{"relative", ".", "/tmp"}, Row{"file", file, "/tmp"},
        Row{"missing", PathOf("missing"), "/tmp"}}) {
    const TemporaryFolderSetting setting(row.tmpdir);
    EXPECT_EQ(TemporaryFolder(), row.folder) << row.name;
  }
}

TEST_F(FileSystem, PrivateFolderIsNewAndOnlyTheUsers) {
  const std::string first = MakePrivateFolder(folder_.string(), "run-", Recorder());
  const std::string second = MakePrivateFolder(folder_.string(), "run-", Recorder());
  EXPECT_NE(first, second);
  for (const std::string& made : {first, second}) {
    EXPECT_EQ(fs::path(made).parent_path(), folder_) << made;
    EXPECT_EQ(fs::path(made).filename().string().substr(0, 4), "run-") << made;
    EXPECT_EQ(fs::path(made).filename().string().size(), 10U) << made;
    struct stat info {};
    ASSERT_EQ(stat(made.c_str(), &info), 0) << made;
    EXPECT_TRUE(S_ISDIR(info.st_mode)) << made;
    EXPECT_EQ(info.st_mode & 0777, 0700U) << made;
  }
}

// A folder that cannot be made is the system's error, handed to the caller.
TEST_F(FileSystem, PrivateFolderInAMissingFolderIsReported) {
  try {
    MakePrivateFolder(PathOf("missing"), "run-", Recorder());
    ADD_FAILURE() << "no failure reported";
  } catch (const Reported& reported) {
    EXPECT_EQ(reported.problem.kind, FileProblem::Kind::SystemError);
    EXPECT_EQ(reported.problem.error, ENOENT);
  }
}

}  // namespace

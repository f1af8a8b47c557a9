// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// The writer's and the reader's promises with Windows' own fixtures: device
// names, read-only and hidden files, names longer than MAX_PATH, Cyrillic
// names, hard and symbolic links.
#include <gtest/gtest.h>
#include <windows.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "core/system/FileSystem.h"

namespace fs = std::filesystem;

namespace {

struct Reported {
  FileProblem problem;
};

class Recorder final : public FileFailure {
  void Throw(const FileProblem& problem) const override { throw Reported{problem}; }
};

std::string Utf8(const fs::path& path) {
  const std::u8string text = path.u8string();
  return {text.begin(), text.end()};
}

fs::path PathOf(const std::string& utf8) { return fs::path(std::u8string(utf8.begin(), utf8.end())); }

std::string Bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The problem a call hands over, or none.
template <typename Call>
std::optional<FileProblem> ProblemOf(Call call) {
  try {
    call();
  } catch (const Reported& reported) {
    return reported.problem;
  }
  return std::nullopt;
}

class WindowsFileSystem : public testing::Test {
 protected:
  void SetUp() override {
    folder_ = PathOf(TemporaryFolder()) / ("файлы-" + std::to_string(GetCurrentProcessId()) + "-" +
                                           testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  // Through "\\?\": the long names are beyond MAX_PATH, where
  // std::filesystem does not reach.
  void TearDown() override { RemoveTree(L"\\\\?\\" + folder_.native()); }

  static void RemoveTree(const std::wstring& name) {
    WIN32_FIND_DATAW found{};
    const HANDLE search = FindFirstFileW((name + L"\\*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
      do {
        const std::wstring entry = found.cFileName;
        if (entry == L"." || entry == L"..") continue;
        const std::wstring path = name + L"\\" + entry;
        SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
          RemoveTree(path);
        } else {
          DeleteFileW(path.c_str());
        }
      } while (FindNextFileW(search, &found));
      FindClose(search);
    }
    RemoveDirectoryW(name.c_str());
  }

  std::string Save(const fs::path& path, std::string_view bytes) const {
    ReplaceFileSafely(Utf8(path), bytes, TemporaryFile::UnnamedWherePossible, Recorder());
    return Bytes(path);
  }

  fs::path folder_;
};

// A new file and a replaced one hold exactly the bytes written, and nothing
// else is left in the folder.
TEST_F(WindowsFileSystem, WritesAndReplacesLeavingNothingElse) {
  const fs::path table = folder_ / "t.csv";
  EXPECT_EQ(Save(table, "1;2\r\n"), "1;2\r\n");
  EXPECT_EQ(Save(table, "3"), "3");
  EXPECT_EQ(Save(table, ""), "");
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1);
}

// Cyrillic names, and a name whose full path is longer than MAX_PATH.
TEST_F(WindowsFileSystem, NonLatinAndLongNamesWork) {
  fs::path deep = folder_;
  while (deep.native().size() <= MAX_PATH + 20) deep /= std::string(40, 'd');
  fs::create_directories(deep);
  for (const fs::path& path : {folder_ / PathOf("измерения тележки.csv"), deep / PathOf("таблица.csv")}) {
    EXPECT_EQ(Save(path, "h;L1"), "h;L1") << Utf8(path);
    EXPECT_EQ(Save(path, "h;L2"), "h;L2") << Utf8(path);
    EXPECT_EQ(ReadRegularFile(Utf8(path), 100, Recorder()), "h;L2") << Utf8(path);
  }
}

// The replaced file keeps its attributes; a read-only one is refused and
// stays as it was.
TEST_F(WindowsFileSystem, KeepsAttributesAndRefusesReadOnly) {
  const fs::path hidden = folder_ / "hidden.csv";
  Save(hidden, "old");
  ASSERT_TRUE(SetFileAttributesW(hidden.c_str(), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE));
  EXPECT_EQ(Save(hidden, "new"), "new");
  EXPECT_TRUE(GetFileAttributesW(hidden.c_str()) & FILE_ATTRIBUTE_HIDDEN);

  const fs::path readOnly = folder_ / "read-only.csv";
  Save(readOnly, "kept");
  ASSERT_TRUE(SetFileAttributesW(readOnly.c_str(), FILE_ATTRIBUTE_READONLY));
  const auto problem = ProblemOf([&] { Save(readOnly, "lost"); });
  ASSERT_TRUE(problem);
  EXPECT_EQ(problem->kind, FileProblem::Kind::SystemError);
  EXPECT_EQ(problem->error, EACCES);
  EXPECT_EQ(Bytes(readOnly), "kept");
}

// Nothing but a regular file is written or read: device names in any
// folder, a folder, a missing folder.
TEST_F(WindowsFileSystem, RefusesWhatIsNotARegularFile) {
  fs::create_directories(folder_ / "sub");
  struct Row {
    std::string path;
    FileProblem::Kind kind;
    int error;
  };
  using Kind = FileProblem::Kind;
  for (const Row& row : {Row{"CON", Kind::CharacterDevice, 0}, Row{"NUL", Kind::CharacterDevice, 0},
                         Row{Utf8(folder_ / "COM1"), Kind::CharacterDevice, 0},
                         Row{Utf8(folder_ / "nul.csv"), Kind::CharacterDevice, 0},
                         Row{Utf8(folder_ / "sub"), Kind::SystemError, EISDIR},
                         Row{Utf8(folder_ / "missing" / "t.csv"), Kind::SystemError, ENOENT}}) {
    for (const bool writing : {true, false}) {
      const auto problem = ProblemOf([&] {
        if (writing) {
          ReplaceFileSafely(row.path, "x", TemporaryFile::Named, Recorder());
        } else {
          ReadRegularFile(row.path, 100, Recorder());
        }
      });
      ASSERT_TRUE(problem) << row.path << (writing ? " written" : " read");
      EXPECT_EQ(problem->kind, row.kind) << row.path << (writing ? " written" : " read");
      EXPECT_EQ(problem->error, row.error) << row.path << (writing ? " written" : " read");
    }
  }
  EXPECT_TRUE(fs::is_directory(folder_ / "sub"));
}

// A symbolic link is written through to its file; one to nowhere is refused.
TEST_F(WindowsFileSystem, WritesThroughASymbolicLink) {
  const fs::path table = folder_ / "t.csv";
  Save(table, "old");
  const fs::path link = folder_ / "link.csv";
  const fs::path dangling = folder_ / "dangling.csv";
  CreateSymbolicLinkW(link.c_str(), table.c_str(), 0);
  CreateSymbolicLinkW(dangling.c_str(), (folder_ / "missing.csv").c_str(), 0);
  // Wine's CreateSymbolicLinkW answers that it made the link and makes none.
  if (!fs::is_symlink(link) || !fs::is_symlink(dangling))
    GTEST_SKIP() << "symbolic links cannot be made here (Wine makes none)";
  Save(link, "new");
  EXPECT_EQ(Bytes(table), "new");
  EXPECT_TRUE(fs::is_symlink(link));
  const auto problem = ProblemOf([&] { Save(dangling, "x"); });
  ASSERT_TRUE(problem);
  EXPECT_EQ(problem->kind, FileProblem::Kind::DanglingLink);
  EXPECT_FALSE(fs::exists(folder_ / "missing.csv"));
}

// The reader refuses a file over its limit before reading it.
TEST_F(WindowsFileSystem, ReaderKeepsToItsLimit) {
  const fs::path table = folder_ / "t.csv";
  Save(table, "12345");
  EXPECT_EQ(ReadRegularFile(Utf8(table), 5, Recorder()), "12345");
  const auto problem = ProblemOf([&] { ReadRegularFile(Utf8(table), 4, Recorder()); });
  ASSERT_TRUE(problem);
  EXPECT_EQ(problem->kind, FileProblem::Kind::TooLarge);
}

// One file whatever name reaches it; two files with the same bytes are not one.
TEST_F(WindowsFileSystem, SameFileSeesThroughEveryName) {
  const fs::path table = folder_ / "t.csv";
  const fs::path other = folder_ / "other.csv";
  Save(table, "t");
  Save(other, "t");
  fs::create_directories(folder_ / "sub");
  ASSERT_TRUE(CreateHardLinkW((folder_ / "hard.csv").c_str(), table.c_str(), nullptr));
  std::string slashes = Utf8(table);
  for (char& c : slashes) {
    if (c == '\\') c = '/';
  }
  struct Row {
    std::string second;
    bool same;
  };
  for (const Row& row : {Row{slashes, true}, Row{Utf8(folder_ / "sub" / ".." / "T.CSV"), true},
                         Row{Utf8(folder_ / "hard.csv"), true}, Row{Utf8(other), false},
                         Row{Utf8(folder_ / "missing.csv"), false}, Row{"NUL", false}}) {
    EXPECT_EQ(SameFile(Utf8(table), row.second), row.same) << row.second;
    EXPECT_EQ(SameFile(row.second, Utf8(table)), row.same) << row.second;
  }
}

TEST_F(WindowsFileSystem, PrivateFolderIsNew) {
  const std::string first = MakePrivateFolder(Utf8(folder_), "run-", Recorder());
  const std::string second = MakePrivateFolder(Utf8(folder_), "run-", Recorder());
  EXPECT_NE(first, second);
  for (const std::string& made : {first, second}) {
    EXPECT_EQ(PathOf(made).parent_path(), folder_) << made;
    EXPECT_EQ(PathOf(made).filename().string().substr(0, 4), "run-") << made;
    EXPECT_EQ(PathOf(made).filename().string().size(), 10U) << made;
    EXPECT_TRUE(fs::is_directory(PathOf(made))) << made;
  }
  const auto problem = ProblemOf([&] { MakePrivateFolder(Utf8(folder_ / "missing"), "run-", Recorder()); });
  ASSERT_TRUE(problem);
  EXPECT_EQ(problem->error, ENOENT);
}

}  // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "core/errors/Errors.h"
#include "core/system/SystemReason.h"
#include "core/table/CsvTable.h"
#include "core/table/TableFile.h"

namespace fs = std::filesystem;

namespace {

class TableFile : public testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("table-file-" + std::to_string(getpid()) + "-" +
                                           testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    for (int column = 0; column < 6; ++column) table_.setCell(column, 0, "столбец " + std::to_string(column));
    for (int row = 1; row < 11; ++row) table_.setCell(1, row, std::to_string(row) + ",5");
  }
  void TearDown() override { fs::remove_all(folder_); }

  std::string PathOf(const std::string& name) const { return (folder_ / name).string(); }

  static std::string Contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  static void Put(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
  }
  int EntriesInFolder() const { return static_cast<int>(std::distance(fs::directory_iterator(folder_), {})); }

  template <typename Action>
  static std::string FileErrorOf(Action action) {
    try {
      action();
    } catch (const EFileError& error) {
      return error.message();
    }
    ADD_FAILURE() << "no EFileError";
    return {};
  }

  fs::path folder_;
  CellGrid table_{6, 11};
};

TEST_F(TableFile, SaveWritesTheCsvAndLoadReadsItBack) {
  const std::string path = PathOf("опыт.csv");
  SaveTableFile(table_, path);
  EXPECT_EQ(Contents(path), TableToCsv(table_));

  CellGrid loaded(6, 11);
  for (int column = 0; column < 6; ++column) loaded.setCell(column, 0, table_.cell(column, 0));
  LoadTableFile(path, loaded);
  for (int row = 1; row < 11; ++row) EXPECT_EQ(loaded.cell(1, row), table_.cell(1, row));
  EXPECT_EQ(EntriesInFolder(), 1) << "a temporary file was left behind";
}

TEST_F(TableFile, SaveReplacesAnExistingFile) {
  const std::string path = PathOf("t.csv");
  Put(path, std::string(5000, 'x'));
  SaveTableFile(table_, path);
  EXPECT_EQ(Contents(path), TableToCsv(table_));
}

// Replacing a file changes its bytes only: a private file stays private, and
// through a symbolic link the linked file is written while the link stays.
TEST_F(TableFile, SaveKeepsPermissionsAndFollowsALink) {
  const std::string privateFile = PathOf("личный.csv");
  Put(privateFile, "old");
  fs::permissions(privateFile, fs::perms::owner_read | fs::perms::owner_write);
  SaveTableFile(table_, privateFile);
  EXPECT_EQ(Contents(privateFile), TableToCsv(table_));
  EXPECT_EQ(static_cast<int>(fs::status(privateFile).permissions()), 0600);

  fs::create_directory(folder_ / "данные");
  const std::string linked = PathOf("данные/опыт.csv");
  Put(linked, "old");
  fs::create_symlink(linked, folder_ / "ссылка.csv");
  SaveTableFile(table_, PathOf("ссылка.csv"));
  EXPECT_TRUE(fs::is_symlink(folder_ / "ссылка.csv"));
  EXPECT_EQ(Contents(linked), TableToCsv(table_));
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_ / "данные"), {}), 1)
      << "a temporary file was left behind";
}

// A file its owner made read-only is not replaced, though the folder would
// allow the rename. Root may write any file, so the save runs in a child
// process that has given root up.
TEST_F(TableFile, ReadOnlyFileIsNotReplaced) {
  const std::string path = PathOf("t.csv");
  Put(path, "old");
  fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  constexpr uid_t kNobody = 65534;
  if (geteuid() == 0) fs::permissions(folder_, fs::perms::all);
  EXPECT_EXIT(
      {
        if (geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) std::exit(2);
        if (access(folder_.c_str(), W_OK) != 0) std::exit(3);  // the refusal must come from the file
        const std::string message = FileErrorOf([&] { SaveTableFile(table_, path); });
        const bool refused = message == "Не удалось сохранить файл «" + path + "»: " + SystemReason(EACCES);
        std::fprintf(stderr, "%s\n", message.c_str());
        std::exit(refused && Contents(path) == "old" && EntriesInFolder() == 1 ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
}

// A save that fails names the file and the system's reason and changes nothing on disk.
TEST_F(TableFile, FailedSaveNamesFileAndReason) {
  struct Case {
    std::string path;
    std::string reason;
  };
  fs::create_directory(folder_ / "папка");
  for (const Case& c :
       {Case{PathOf("папка"), SystemReason(EISDIR)}, Case{PathOf("нет/t.csv"), SystemReason(ENOENT)},
        Case{PathOf(std::string(256, 'x')), SystemReason(ENAMETOOLONG)}}) {
    const std::string message = FileErrorOf([&] { SaveTableFile(table_, c.path); });
    EXPECT_EQ(message, "Не удалось сохранить файл «" + c.path + "»: " + c.reason);
  }
  EXPECT_TRUE(fs::is_directory(folder_ / "папка"));
  EXPECT_EQ(EntriesInFolder(), 1);
}

// The write itself fails half-way (the file-size limit stands in for a full
// disk): the existing file keeps every byte and no temporary file stays.
TEST_F(TableFile, FailedWriteLeavesExistingFileIntact) {
  const std::string path = PathOf("t.csv");
  const std::string old = "старое содержимое";
  Put(path, old);

  const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit previous{};
  getrlimit(RLIMIT_FSIZE, &previous);
  rlimit small = previous;
  small.rlim_cur = 64;  // far less than a table
  setrlimit(RLIMIT_FSIZE, &small);
  const std::string message = FileErrorOf([&] { SaveTableFile(table_, path); });
  setrlimit(RLIMIT_FSIZE, &previous);
  std::signal(SIGXFSZ, previousHandler);

  EXPECT_EQ(message, "Не удалось сохранить файл «" + path + "»: " + SystemReason(EFBIG));
  EXPECT_EQ(Contents(path), old);
  EXPECT_EQ(EntriesInFolder(), 1);
}

// A file that cannot be a table is refused before the table is touched, and
// anything but a regular file before it is even opened: a pipe that another
// program holds open for writing would otherwise keep the read waiting.
TEST_F(TableFile, LoadRefusals) {
  struct Case {
    const char* name;
    std::string path;
    std::string message;
  };
  fs::create_directory(folder_ / "папка");
  Put(PathOf("big.csv"), std::string(kMaxTableFileBytes + 1, 'x'));
  Put(PathOf("exact.csv"), std::string(kMaxTableFileBytes, 'x'));
  ASSERT_EQ(mkfifo(PathOf("канал.csv").c_str(), 0600), 0);
  ASSERT_EQ(mkfifo(PathOf("занятый канал.csv").c_str(), 0600), 0);
  const int writer = open(PathOf("занятый канал.csv").c_str(), O_RDWR | O_CLOEXEC);  // holds it open
  ASSERT_GE(writer, 0);
  fs::create_symlink(PathOf("канал.csv"), folder_ / "ссылка на канал.csv");
  const auto refused = [&](const std::string& name, const std::string& reason) {
    return "Не удалось открыть файл «" + PathOf(name) + "»: " + reason;
  };
  const Case cases[] = {
      {"missing", PathOf("нет.csv"), refused("нет.csv", SystemReason(ENOENT))},
      {"folder", PathOf("папка"), refused("папка", SystemReason(EISDIR))},
      {"larger_than_limit", PathOf("big.csv"),
       "Файл «" + PathOf("big.csv") + "» слишком велик для таблицы измерений: больше 1048576 байт"},
      {"pipe_without_writer", PathOf("канал.csv"),
       refused("канал.csv", "это именованный канал, а не обычный файл")},
      {"pipe_held_open", PathOf("занятый канал.csv"),
       refused("занятый канал.csv", "это именованный канал, а не обычный файл")},
      {"link_to_pipe", PathOf("ссылка на канал.csv"),
       refused("ссылка на канал.csv", "это именованный канал, а не обычный файл")},
      {"endless_device", "/dev/zero",
       "Не удалось открыть файл «/dev/zero»: это символьное устройство, а не обычный файл"},
      // The system's files give their size as 0 and are not read at all: a
      // read of /proc/kmsg would wait for the kernel, or take its log away.
      {"system_file", "/proc/self/status",
       "Файл «/proc/self/status»: записей в нём 0, а нужно 11, по одной на строку таблицы"},
      // At the limit the file is read and judged by its content.
      {"at_limit", PathOf("exact.csv"),
       "Файл «" + PathOf("exact.csv") + "», строка 1: полей в записи: 1, а нужно 6"},
  };
  const CellGrid before = table_;
  for (const Case& c : cases) {
    EXPECT_EQ(FileErrorOf([&] { LoadTableFile(c.path, table_); }), c.message) << c.name;
    for (int row = 0; row < 11; ++row) EXPECT_EQ(table_.cell(1, row), before.cell(1, row)) << c.name;
  }
  close(writer);
}

// What a save finds under the name when it is not a regular file, and how
// to see afterwards that it is still there as it was.
struct TargetCase {
  const char* name;
  std::function<bool(const fs::path& target)> make;  // false: this machine cannot make it
  std::string reason;
  std::function<bool(const fs::path& target)> untouched;
};
void PrintTo(const TargetCase& c, std::ostream* os) { *os << c.name; }

bool IsKind(const fs::path& path, mode_t kind) {
  struct stat info {};
  return lstat(path.c_str(), &info) == 0 && (info.st_mode & S_IFMT) == kind;
}

bool MakeSocket(const fs::path& path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // The name and the zero after it must fit; the zero is already there.
  const std::string& name = path.native();
  if (name.size() >= sizeof address.sun_path) return false;
  name.copy(address.sun_path, name.size());
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  const bool bound = bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  close(fd);  // the socket file stays after its descriptor is closed
  return bound;
}

// A device node of our own in the test's folder: replacing it would harm
// nothing on the machine, and only root may make one.
bool MakeDevice(const fs::path& path, mode_t kind, dev_t device) {
  return geteuid() == 0 && mknod(path.c_str(), kind | 0666, device) == 0;
}

class SaveTarget : public testing::TestWithParam<TargetCase> {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("save-target-" + std::to_string(getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }
  fs::path folder_;
};

// The save is refused with the name and the reason, and the thing under the
// name, and everything else in its folder, stays exactly as it was.
TEST_P(SaveTarget, IsRefusedAndLeftAsItWas) {
  const fs::path target = folder_ / "цель.csv";
  if (!GetParam().make(target))
    GTEST_SKIP() << "this machine cannot make a " << GetParam().name << " (not root)";
  std::vector<fs::path> before;
  for (const auto& entry : fs::directory_iterator(folder_)) before.push_back(entry.path());
  CellGrid table(2, 2);
  table.setCell(1, 1, "1,5");
  try {
    SaveTableFile(table, target.string());
    ADD_FAILURE() << "saved";
  } catch (const EFileError& error) {
    EXPECT_EQ(error.message(), "Не удалось сохранить файл «" + target.string() + "»: " + GetParam().reason);
  }
  EXPECT_TRUE(GetParam().untouched(target));
  std::vector<fs::path> after;
  for (const auto& entry : fs::directory_iterator(folder_)) after.push_back(entry.path());
  std::sort(before.begin(), before.end());
  std::sort(after.begin(), after.end());
  EXPECT_EQ(after, before) << "a file was added or removed";
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, SaveTarget,
    testing::Values(
        TargetCase{"named_pipe", [](const fs::path& file) { return mkfifo(file.c_str(), 0644) == 0; },
                   "это именованный канал, а не обычный файл",
                   [](const fs::path& file) { return IsKind(file, S_IFIFO); }},
        TargetCase{"socket", MakeSocket, "это сокет, а не обычный файл",
                   [](const fs::path& file) { return IsKind(file, S_IFSOCK); }},
        TargetCase{"character_device",
                   [](const fs::path& file) { return MakeDevice(file, S_IFCHR, makedev(1, 3)); },
                   "это символьное устройство, а не обычный файл",
                   [](const fs::path& file) { return IsKind(file, S_IFCHR); }},
        TargetCase{"block_device",
                   [](const fs::path& file) { return MakeDevice(file, S_IFBLK, makedev(7, 250)); },
                   "это блочное устройство, а не обычный файл",
                   [](const fs::path& file) { return IsKind(file, S_IFBLK); }},
        // The machine's own /dev/null, only through a link: the link and the device both stay.
        TargetCase{
            "link_to_dev_null", [](const fs::path& file) { return symlink("/dev/null", file.c_str()) == 0; },
            "это символьное устройство, а не обычный файл",
            [](const fs::path& file) { return IsKind(file, S_IFLNK) && IsKind("/dev/null", S_IFCHR); }},
        TargetCase{"folder", [](const fs::path& file) { return fs::create_directory(file); },
                   SystemReason(EISDIR),
                   [](const fs::path& file) { return IsKind(file, S_IFDIR) && fs::is_empty(file); }},
        TargetCase{"link_to_nowhere",
                   [](const fs::path& file) { return symlink("нигде.csv", file.c_str()) == 0; },
                   "символьная ссылка указывает на файл, которого нет",
                   [](const fs::path& file) {
                     return IsKind(file, S_IFLNK) && !fs::exists(file.parent_path() / "нигде.csv");
                   }},
        TargetCase{"loop_of_links",
                   [](const fs::path& file) {
                     return symlink("кольцо.csv", file.c_str()) == 0 &&
                            symlink(file.filename().c_str(), (file.parent_path() / "кольцо.csv").c_str()) ==
                                0;
                   },
                   "символьные ссылки замыкаются в кольцо",
                   [](const fs::path& file) {
                     return IsKind(file, S_IFLNK) && IsKind(file.parent_path() / "кольцо.csv", S_IFLNK);
                   }},
        TargetCase{"link_to_pipe",
                   [](const fs::path& file) {
                     return mkfifo((file.parent_path() / "канал").c_str(), 0644) == 0 &&
                            symlink("канал", file.c_str()) == 0;
                   },
                   "это именованный канал, а не обычный файл",
                   [](const fs::path& file) {
                     return IsKind(file, S_IFLNK) && IsKind(file.parent_path() / "канал", S_IFIFO);
                   }}),
    [](const auto& row) { return std::string(row.param.name); });

class SaveReplacing : public TableFile, public testing::WithParamInterface<TemporaryFileKind> {};

// With an unnamed new file and with the short hidden name of a file system
// that has none: a name as long as the system allows is saved, replaced and
// read back, and nothing else is left in the folder.
TEST_P(SaveReplacing, NamesUpToTheSystemLimit) {
  std::string longest;
  while (longest.size() + 2 <= 255) longest += "ы";  // two bytes each
  longest += "x";
  ASSERT_EQ(longest.size(), 255u);
  const std::string path = PathOf(longest);
  WriteFileReplacing(path, "первый", GetParam());
  WriteFileReplacing(path, "второй", GetParam());
  EXPECT_EQ(ReadFileLimited(path, 100), "второй");
  EXPECT_EQ(EntriesInFolder(), 1) << "a temporary file was left behind";
}

// Saved as root over another user's file, the file stays that user's, with
// its group and permissions, so its owner can still write it.
TEST_P(SaveReplacing, KeepsOwnerGroupAndPermissions) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can save over another user's file and keep its owner";
  constexpr uid_t kNobody = 65534;
  const std::string path = PathOf("чужой.csv");
  Put(path, "old");
  ASSERT_EQ(chown(path.c_str(), kNobody, kNobody), 0);
  ASSERT_EQ(chmod(path.c_str(), 0640), 0);
  WriteFileReplacing(path, "new", GetParam());
  struct stat info {};
  ASSERT_EQ(stat(path.c_str(), &info), 0);
  EXPECT_EQ(info.st_uid, kNobody);
  EXPECT_EQ(info.st_gid, kNobody);
  EXPECT_EQ(info.st_mode & 07777, 0640u);
  EXPECT_EQ(Contents(path), "new");
  EXPECT_EQ(EntriesInFolder(), 1);
}

INSTANTIATE_TEST_SUITE_P(TemporaryFiles, SaveReplacing,
                         testing::Values(TemporaryFileKind::UnnamedWherePossible, TemporaryFileKind::Named),
                         [](const auto& row) {
                           return std::string(row.param == TemporaryFileKind::Named ? "named" : "unnamed");
                         });

// A user who may write another user's file but cannot give a new file that
// owner is refused: the file keeps its bytes and its owner.
TEST_F(TableFile, SaveIsRefusedWhenTheOwnerCannotBeKept) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to make a file of one user that another may write";
  constexpr uid_t kNobody = 65534;
  const std::string path = PathOf("общий.csv");
  Put(path, "old");
  ASSERT_EQ(chmod(path.c_str(), 0666), 0);  // root's, writable by everyone
  fs::permissions(folder_, fs::perms::all);
  EXPECT_EXIT(
      {
        if (setgid(kNobody) != 0 || setuid(kNobody) != 0) std::exit(2);
        const std::string message = FileErrorOf([&] { SaveTableFile(table_, path); });
        std::fprintf(stderr, "%s\n", message.c_str());
        const bool refused = message == "Не удалось сохранить файл «" + path +
                                            "»: новому файлу нельзя дать владельца и группу прежнего (" +
                                            SystemReason(EPERM) + ")";
        struct stat info {};
        stat(path.c_str(), &info);
        std::exit(refused && Contents(path) == "old" && info.st_uid == 0 && EntriesInFolder() == 1 ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
}

// A save killed half-way through its writing (the file-size limit's signal
// kills it inside write) leaves the old file and nothing else.
TEST_F(TableFile, KilledSaveLeavesNothingBehind) {
  const std::string path = PathOf("t.csv");
  Put(path, "old");
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    std::signal(SIGXFSZ, SIG_DFL);
    const rlimit small{16, 16};  // far less than a table
    setrlimit(RLIMIT_FSIZE, &small);
    SaveTableFile(table_, path);
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << "the save was not killed in its writing";
  EXPECT_EQ(Contents(path), "old");
  EXPECT_EQ(EntriesInFolder(), 1) << "the killed save left a file behind";
}

// What a save killed in the moment of its rename left, a hidden file of ours
// older than any save takes, the next save in the folder removes; a hidden
// file a save may still be using, and names that are not ours, stay.
TEST_F(TableFile, NextSaveRemovesWhatAKilledSaveLeft) {
  const std::string stale = PathOf(".vagonetka-0123abcd");
  const std::string fresh = PathOf(".vagonetka-89abcdef");
  const std::string notOurs = PathOf(".vagonetka-0123abcz");
  const std::string longer = PathOf(".vagonetka-0123abcd0");
  for (const std::string& path : {stale, fresh, notOurs, longer}) Put(path, "left");
  const auto twoMinutesAgo = fs::file_time_type::clock::now() - std::chrono::minutes(2);
  for (const std::string& path : {stale, notOurs, longer}) fs::last_write_time(path, twoMinutesAgo);

  SaveTableFile(table_, PathOf("t.csv"));
  EXPECT_FALSE(fs::exists(stale));
  EXPECT_TRUE(fs::exists(fresh));
  EXPECT_TRUE(fs::exists(notOurs));
  EXPECT_TRUE(fs::exists(longer));
}

// A cell holding what no file of ours may hold is refused before anything is
// written, so every table saved opens again.
TEST_F(TableFile, SaveRefusesACellNoFileMayHold) {
  table_.setCell(2, 4, "1\t5");
  const std::string path = PathOf("t.csv");
  EXPECT_EQ(
      FileErrorOf([&] { SaveTableFile(table_, path); }),
      "Не удалось сохранить файл «" + path + "»: в строке 4, столбце 3 таблицы управляющий символ U+0009");
  EXPECT_EQ(EntriesInFolder(), 0);
}

// Save and open keep to one size limit: a table whose file is exactly the
// limit saves and opens again; one byte more is refused before anything is
// written, and the file already under the name keeps its bytes.
TEST_F(TableFile, SaveKeepsToTheSizeOpenAccepts) {
  struct Case {
    const char* name;
    std::size_t bytesOverLimit;
    bool saved;
  };
  const std::size_t withEmptyCell = TableToCsv(table_).size();
  for (const Case& c : {Case{"at_limit", 0, true}, Case{"one_byte_past", 1, false}}) {
    const std::string path = PathOf(std::string(c.name) + ".csv");
    Put(path, "старое содержимое");
    // Plain letters need no quoting, so each adds one byte to the file.
    table_.setCell(2, 5, std::string(kMaxTableFileBytes - withEmptyCell + c.bytesOverLimit, 'x'));
    ASSERT_EQ(TableToCsv(table_).size(), kMaxTableFileBytes + c.bytesOverLimit) << c.name;
    if (c.saved) {
      SaveTableFile(table_, path);
      EXPECT_EQ(Contents(path).size(), kMaxTableFileBytes) << c.name;
      CellGrid loaded(6, 11);
      for (int column = 0; column < 6; ++column) loaded.setCell(column, 0, table_.cell(column, 0));
      LoadTableFile(path, loaded);
      EXPECT_EQ(loaded.cell(2, 5), table_.cell(2, 5)) << c.name;
    } else {
      EXPECT_EQ(FileErrorOf([&] { SaveTableFile(table_, path); }),
                "Не удалось сохранить файл «" + path +
                    "»: таблица заняла бы в нём 1048577 байт, а файл "
                    "таблицы измерений открывается, только если в нём не больше 1048576 байт")
          << c.name;
      EXPECT_EQ(Contents(path), "старое содержимое") << c.name;
    }
  }
  EXPECT_EQ(EntriesInFolder(), 2) << "a temporary file was left behind";
}

// The texts go into the file with the table and come back with it; what a
// save writes is the bytes TableFileBytes makes, so a copy elsewhere is the
// same file.
TEST_F(TableFile, TextsAreSavedAndLoadedWithTheTable) {
  const std::string path = PathOf("опыт.csv");
  const TableFileTexts texts{"2,26", "Иванова \"Аня\"; А. П.", ""};
  SaveTableFile(table_, path, texts);
  EXPECT_EQ(Contents(path), TableFileBytes(table_, texts, path));
  EXPECT_EQ(Contents(path), TableToCsv(table_, texts));

  CellGrid loaded(6, 11);
  for (int column = 0; column < 6; ++column) loaded.setCell(column, 0, table_.cell(column, 0));
  EXPECT_EQ(LoadTableFile(path, loaded), texts);
  for (int row = 1; row < 11; ++row) EXPECT_EQ(loaded.cell(1, row), table_.cell(1, row));

  // Saved again without texts, the file is the table alone, as files were.
  SaveTableFile(table_, path);
  EXPECT_EQ(Contents(path), TableToCsv(table_));
  EXPECT_EQ(LoadTableFile(path, loaded), TableFileTexts{});
}

// A text holding what no file of ours may hold is refused, by the save and
// by TableFileBytes alike, before anything is written.
TEST_F(TableFile, SaveRefusesATextNoFileMayHold) {
  struct Case {
    const char* name;
    TableFileTexts texts;
    std::string reason;
  };
  const Case cases[] = {
      {"tab_in_coefficient", {"2\t3", "", ""}, "в поле «Коэффициент Стьюдента» управляющий символ U+0009"},
      {"line_feed_in_student", {"2,3", "Иван\nова", ""}, "в поле «Студент» управляющий символ U+000A"},
      {"override_in_group",
       {std::nullopt, std::nullopt, "\xE2\x80\xAEФИ"},
       "в поле «Группа» знак направления текста U+202E"},
  };
  const std::string path = PathOf("t.csv");
  Put(path, "старое содержимое");
  for (const Case& c : cases) {
    const std::string expected = "Не удалось сохранить файл «" + path + "»: " + c.reason;
    EXPECT_EQ(FileErrorOf([&] { SaveTableFile(table_, path, c.texts); }), expected) << c.name;
    EXPECT_EQ(FileErrorOf([&] { (void)TableFileBytes(table_, c.texts, path); }), expected) << c.name;
  }
  EXPECT_EQ(Contents(path), "старое содержимое");
  EXPECT_EQ(EntriesInFolder(), 1);
}

// The size limit counts the texts too: a file exactly at the limit saves and
// opens, one byte more is refused.
TEST_F(TableFile, SizeLimitCountsTheTexts) {
  const TableFileTexts empty{"", "", ""};
  const std::size_t withEmptyTexts = TableToCsv(table_, empty).size();
  for (const std::size_t over : {std::size_t{0}, std::size_t{1}}) {
    const TableFileTexts texts{"", std::string(kMaxTableFileBytes - withEmptyTexts + over, 'x'), ""};
    const std::string path = PathOf("t" + std::to_string(over) + ".csv");
    if (over == 0) {
      SaveTableFile(table_, path, texts);
      EXPECT_EQ(Contents(path).size(), kMaxTableFileBytes);
      CellGrid loaded = table_;
      EXPECT_EQ(LoadTableFile(path, loaded), texts);
    } else {
      EXPECT_EQ(FileErrorOf([&] { SaveTableFile(table_, path, texts); }),
                "Не удалось сохранить файл «" + path +
                    "»: таблица заняла бы в нём 1048577 байт, а файл "
                    "таблицы измерений открывается, только если в нём не больше 1048576 байт");
    }
  }
  EXPECT_EQ(EntriesInFolder(), 1);
}

// The bytes a save would write come from the same checks: what the save
// writes for a good table, and the save's own refusal, naming the path
// given, for a table no save writes. Nothing touches the disk.
TEST_F(TableFile, FileBytesAreWhatTheSaveWrites) {
  const std::string path = PathOf("t.csv");
  EXPECT_EQ(TableFileBytes(table_, {}, path), TableToCsv(table_));
  table_.setCell(2, 4, "1\t5");
  EXPECT_EQ(FileErrorOf([&] { TableFileBytes(table_, {}, path); }),
            FileErrorOf([&] { SaveTableFile(table_, path); }));
  table_.setCell(2, 4, std::string(kMaxTableFileBytes, 'x'));
  EXPECT_EQ(FileErrorOf([&] { TableFileBytes(table_, {}, path); }),
            FileErrorOf([&] { SaveTableFile(table_, path); }));
  EXPECT_EQ(EntriesInFolder(), 0);
}

}  // namespace

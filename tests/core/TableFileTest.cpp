#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "CsvTable.h"
#include "Errors.h"
#include "TableFile.h"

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
      return error.what();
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
        const bool refused = message == "Не удалось сохранить файл «" + path + "»: Permission denied";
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
       {Case{PathOf("папка"), "Is a directory"}, Case{PathOf("нет/t.csv"), "No such file or directory"}}) {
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

  EXPECT_EQ(message, "Не удалось сохранить файл «" + path + "»: File too large");
  EXPECT_EQ(Contents(path), old);
  EXPECT_EQ(EntriesInFolder(), 1);
}

// A file that cannot be a table is refused before the table is touched.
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
  const Case cases[] = {
      {"missing", PathOf("нет.csv"),
       "Не удалось открыть файл «" + PathOf("нет.csv") + "»: No such file or directory"},
      {"folder", PathOf("папка"), "Не удалось открыть файл «" + PathOf("папка") + "»: Is a directory"},
      {"larger_than_limit", PathOf("big.csv"),
       "Файл «" + PathOf("big.csv") + "» слишком велик для таблицы измерений: больше 1048576 байт"},
      // A named pipe without a writer does not freeze the program: it reads as empty.
      {"pipe_without_writer", PathOf("канал.csv"),
       "Файл «" + PathOf("канал.csv") + "»: записей в нём 0, а нужно 11, по одной на строку таблицы"},
      // At the limit the file is read and judged by its content.
      {"at_limit", PathOf("exact.csv"),
       "Файл «" + PathOf("exact.csv") + "», строка 1: полей в записи: 1, а нужно 6"},
  };
  const CellGrid before = table_;
  for (const Case& c : cases) {
    EXPECT_EQ(FileErrorOf([&] { LoadTableFile(c.path, table_); }), c.message) << c.name;
    for (int row = 0; row < 11; ++row) EXPECT_EQ(table_.cell(1, row), before.cell(1, row)) << c.name;
  }
}

// A stream without a size (a pipe or device) is cut off at the limit too.
TEST_F(TableFile, UnsizedStreamStopsAtLimit) {
  const std::string message = FileErrorOf([] { ReadFileLimited("/dev/zero", 1000); });
  EXPECT_EQ(message, "Файл «/dev/zero» слишком велик для таблицы измерений: больше 1000 байт");
}

}  // namespace

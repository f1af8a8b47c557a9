#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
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
  const Case cases[] = {
      {"missing", PathOf("нет.csv"),
       "Не удалось открыть файл «" + PathOf("нет.csv") + "»: No such file or directory"},
      {"folder", PathOf("папка"), "Не удалось открыть файл «" + PathOf("папка") + "»: Is a directory"},
      {"larger_than_limit", PathOf("big.csv"),
       "Файл «" + PathOf("big.csv") + "» слишком велик для таблицы измерений: больше 1048576 байт"},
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

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// The open and save commands of both working windows: what reaches the disk,
// what comes back into the input table, when the input window's title
// changes, that a failure changes neither the table, the title nor a file,
// where the dialogs start, and the numbers of a table written under the
// other decimal separator.
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <deque>
#include <optional>

#include "LabWindows.h"
#include "TestFiles.h"
#include "WhenModalOpens.h"
#include "core/errors/Errors.h"
#include "core/number/NumberText.h"
#include "core/system/SystemReason.h"
#include "core/table/CsvTable.h"
#include "core/table/TableFile.h"
#include "platform/dialogs/ErrorReport.h"
#include "platform/dialogs/FileDialog.h"
#include "platform/dialogs/ProposedFile.h"
#include "ui/grid/GridCells.h"
#include "ui/grid/TStringGrid.h"
#include "ui/report/ReportWindow.h"
#include "ui/report/StudentNames.h"
#include "ui/windows/Unit1.h"
#include "ui/windows/Unit2.h"
#include "ui/windows/Unit3.h"
#include "ui/windows/WorkingWindowsSnapshot.h"

namespace {

const QString kInputTitle = "Исследование сопротивления движения вагонетки";

struct DialogRun {
  FileDialogKind kind;
  FileProposal proposal;
  QWidget* parent;
};

// Answers the file dialogs from a queue: a path confirms, nothing cancels.
class FakeFileDialogs {
 public:
  FakeFileDialogs() {
    SetFileDialogRunner([this](const FileDialog& dialog, QWidget* parent) -> std::optional<QString> {
      runs.push_back({dialog.kind(), dialog.proposal(), parent});
      if (answers.empty()) {
        qWarning("unexpected file dialog");
        return std::nullopt;
      }
      // The front is returned, then dropped: moving it out through a local
      // std::optional<QString> trips a false -Wmaybe-uninitialized in g++ 12.
      const auto takeAnswer = qScopeGuard([this] { answers.pop_front(); });
      return answers.front();
    });
  }
  ~FakeFileDialogs() { SetFileDialogRunner({}); }

  std::deque<std::optional<QString>> answers;
  std::vector<DialogRun> runs;
};

// Measurements that differ from row to row, with texts a CSV file must
// quote, and a mean.
void FillMeasurementsToQuote() {
  FillMeasurements(Form1->StringGrid1, [](int row) {
    return Trial{QString("0,%1").arg(row), QString(" 1,5;%1").arg(row), "1,3\""};
  });
  Form1->StringGrid1->setCell(5, 6, "0,0428570");
}

QStringList InputCells() {
  QStringList cells;
  for (int row = 0; row <= 10; ++row) {
    for (int column = 0; column < 6; ++column) cells << Form1->StringGrid1->cell(column, row);
  }
  return cells;
}

QByteArray Contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The t, the student's name and the group where the windows hold them.
QStringList TypedTexts() {
  return {Form3->Edit1()->text(), Form1->ReportNames->student(), Form1->ReportNames->group()};
}

// Calls the command of the named window directly, so its error comes out here.
void RunCommand(const QString& window, const QString& command) {
  const bool input = window == "input";
  if (command == "open") input ? Form1->N2Click() : Form3->N2Click();
  if (command == "save") input ? Form1->N3Click() : Form3->N3Click();
}

QString FileErrorOf(const QString& window, const QString& command) {
  try {
    RunCommand(window, command);
  } catch (const EFileError& error) {
    return QString::fromUtf8(error.what());
  }
  return {};
}

// The system's reason as the messages give it, in Russian.
QString Reason(int error) { return QString::fromStdString(SystemReason(error)); }

}  // namespace

class FileCommandsTest : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void initTestCase();
  // The laboratory's desktop writes the decimal comma, as the fixtures' numbers do.
  void init() { SetDecimalSeparator(","); }
  void saveWritesTheTableAndOpenReadsItBack_data();
  void saveWritesTheTableAndOpenReadsItBack();
  void cancelledDialogsChangeNothing_data();
  void cancelledDialogsChangeNothing();
  void failedSaveKeepsTitleAndExistingFile();
  void refusedFileLeavesTableAndTitle_data();
  void refusedFileLeavesTableAndTitle();
  void menuErrorGoesToTheErrorReport();
  void dialogsStartBesideTheLastTable();
  void firstProposalIsTheDocumentsFolderOrHome_data();
  void firstProposalIsTheDocumentsFolderOrHome();
  void otherSeparatorsNumbersAreRewrittenOnce_data();
  void otherSeparatorsNumbersAreRewrittenOnce();
  void fileNamedAtStartOpensOnceTheLoopRuns_data();
  void fileNamedAtStartOpensOnceTheLoopRuns();
  void systemSaveDialogBlocksEveryWindowAndAsksBeforeReplacing();
  void typingAFolderIntoTheDialogReadsNoFile_data();
  void typingAFolderIntoTheDialogReadsNoFile();
  void typedTextsComeBackInAFreshWindowSet_data();
  void typedTextsComeBackInAFreshWindowSet();
  void textsLastOpenedAreSavedWithoutTheReportWindow();
  void openedTextsReplaceWhatWasTyped_data();
  void openedTextsReplaceWhatWasTyped();

 private:
  QTemporaryDir folder_;
};

// A home of the test's own, so that no dialog starts in the real documents.
void FileCommandsTest::initTestCase() {
  QVERIFY(QDir().mkpath(folder_.filePath("home/Documents")));
  QVERIFY(QDir().mkpath(folder_.filePath("config")));
  qputenv("HOME", QFile::encodeName(folder_.filePath("home")));
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder_.filePath("config")));
}

void FileCommandsTest::saveWritesTheTableAndOpenReadsItBack_data() {
  QTest::addColumn<QString>("window");
  QTest::newRow("input window") << "input";
  QTest::newRow("results window") << "results";
}

void FileCommandsTest::saveWritesTheTableAndOpenReadsItBack() {
  QFETCH(QString, window);
  LabWindows windows;
  FakeFileDialogs dialogs;
  FillMeasurementsToQuote();
  const QStringList saved = InputCells();
  const QString path = folder_.filePath("опыт " + window + ".csv");

  dialogs.answers = {path};
  RunCommand(window, "save");
  GridCells table(*Form1->StringGrid1);
  // Nothing typed for t, name or group: the file says so with empty texts.
  QCOMPARE(Contents(path), QByteArray::fromStdString(TableToCsv(table, {"", "", ""})));
  QVERIFY(
      Contents(path).startsWith("\xEF\xBB\xBF"
                                "Количество опытов;"));
  QCOMPARE(Form1->windowTitle(), path);
  QCOMPARE(Form3->windowTitle(), QString("Обработка результатов"));

  for (int row = 1; row <= 10; ++row) {
    for (int column = 0; column < 6; ++column) Form1->StringGrid1->setCell(column, row, "другое");
  }
  Form1->setWindowTitle(kInputTitle);
  dialogs.answers = {path};
  windows.questions.answerWith("Не сохранять");
  RunCommand(window, "open");
  QCOMPARE(windows.questions.asked().size(), size_t(1));
  QCOMPARE(InputCells(), saved);
  QCOMPARE(Form1->windowTitle(), path);
  QCOMPARE(Form3->windowTitle(), QString("Обработка результатов"));
  QCOMPARE(windows.messages.boxes().size(), size_t(0));
}

void FileCommandsTest::cancelledDialogsChangeNothing_data() { saveWritesTheTableAndOpenReadsItBack_data(); }

void FileCommandsTest::cancelledDialogsChangeNothing() {
  QFETCH(QString, window);
  LabWindows windows;
  FakeFileDialogs dialogs;
  FillMeasurementsToQuote();
  const QStringList before = InputCells();
  const QStringList filesBefore = QDir(folder_.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries);
  dialogs.answers = {std::nullopt, std::nullopt};
  windows.questions.answerWith("Не сохранять");
  RunCommand(window, "save");
  RunCommand(window, "open");
  QCOMPARE(dialogs.runs.size(), size_t(2));
  QCOMPARE(InputCells(), before);
  QCOMPARE(Form1->windowTitle(), kInputTitle);
  QCOMPARE(QDir(folder_.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), filesBefore);
}

// A save that cannot be written says so, in Russian, with the file and the
// reason; the title stays and a file already there keeps its bytes.
void FileCommandsTest::failedSaveKeepsTitleAndExistingFile() {
  LabWindows windows;
  FakeFileDialogs dialogs;
  FillMeasurementsToQuote();
  const QString good = folder_.filePath("good.csv");
  dialogs.answers = {good};
  Form1->N3Click();
  const QByteArray goodBytes = Contents(good);

  QDir(folder_.path()).mkdir("папка");
  const QString folder = folder_.filePath("папка");
  dialogs.answers = {folder, folder_.filePath("нет/t.csv")};
  QCOMPARE(FileErrorOf("input", "save"), "Не удалось сохранить файл «" + folder + "»: " + Reason(EISDIR));
  QCOMPARE(FileErrorOf("results", "save"),
           "Не удалось сохранить файл «" + folder_.filePath("нет/t.csv") + "»: " + Reason(ENOENT));
  QCOMPARE(Form1->windowTitle(), good);
  QCOMPARE(Contents(good), goodBytes);

  // A named pipe is not replaced by a file: the save is refused and the pipe stays.
  const QString pipe = folder_.filePath("канал.csv");
  QCOMPARE(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  dialogs.answers = {pipe};
  QCOMPARE(FileErrorOf("input", "save"),
           "Не удалось сохранить файл «" + pipe + "»: это именованный канал, а не обычный файл");
  QCOMPARE(Form1->windowTitle(), good);
  QVERIFY(QFileInfo(pipe).exists() && !QFileInfo(pipe).isFile() && !QFileInfo(pipe).isDir());

  // A table that Open would refuse is not saved over the good file.
  Form1->StringGrid1->setCell(1, 4, QString(qsizetype{2} * 1024 * 1024, 'x'));
  dialogs.answers = {good};
  QVERIFY(FileErrorOf("input", "save")
              .startsWith("Не удалось сохранить файл «" + good + "»: таблица заняла бы в нём "));
  QCOMPARE(Form1->windowTitle(), good);
  QCOMPARE(Contents(good), goodBytes);
}

// Every file that is not one of our tables is refused before the table or
// the title changes.
void FileCommandsTest::refusedFileLeavesTableAndTitle_data() {
  QTest::addColumn<QString>("window");
  QTest::addColumn<QByteArray>("bytes");  // empty: no file at all
  QTest::addColumn<QString>("message");   // with %1 for the path
  QTest::newRow("missing") << "input" << QByteArray() << "Не удалось открыть файл «%1»: " + Reason(ENOENT);
  QTest::newRow("not UTF-8") << "results" << QByteArray("\xEF\xBB\xBF\xFF")
                             << "Файл «%1», строка 1: текст не в кодировке UTF-8";
  // A whole table, but under another header.
  QByteArray otherHeader =
      "\xEF\xBB\xBF"
      "Опыты;\"      h\";\"      L1\";\"       L2\";;\r\n";
  for (int row = 1; row <= 10; ++row) otherHeader += QByteArray::number(row) + ";1;2;3;;\r\n";
  QTest::newRow("other header") << "input" << otherHeader
                                << "Файл «%1», строка 1: первая запись не совпадает с заголовком таблицы";
  // The right header, but a cell holding a direction mark.
  QByteArray reversing =
      "\xEF\xBB\xBF"
      "Количество опытов;\"      h\";\"      L1\";\"       L2\";;\r\n";
  for (int row = 1; row <= 10; ++row) {
    reversing += QByteArray::number(row) + (row == 2 ? ";1\xE2\x80\xAE"
                                                       "5;2;3;;\r\n"
                                                     : ";1;2;3;;\r\n");
  }
  QTest::newRow("direction mark in a cell")
      << "input" << reversing << "Файл «%1», строка 3, поле 2: знак направления текста U+202E";
  QTest::newRow("too large") << "results" << QByteArray(1024 * 1024 + 1, ' ')
                             << "Файл «%1» слишком велик для таблицы измерений: больше 1048576 байт";
  // A whole table, then a record this program does not know.
  QByteArray unknownRecord =
      "\xEF\xBB\xBF"
      "Количество опытов;\"      h\";\"      L1\";\"       L2\";;\r\n";
  for (int row = 1; row <= 10; ++row) unknownRecord += QByteArray::number(row) + ";1;2;3;;\r\n";
  unknownRecord += "\r\nСтудент;Петров\r\nВывод;готово\r\n";
  QTest::newRow("unknown record after the table")
      << "input" << unknownRecord
      << "Файл «%1», строка 14: неизвестная запись «Вывод»; после таблицы бывают только записи "
         "«Коэффициент Стьюдента», «Студент» и «Группа»";
}

void FileCommandsTest::refusedFileLeavesTableAndTitle() {
  QFETCH(QString, window);
  QFETCH(QByteArray, bytes);
  QFETCH(QString, message);
  LabWindows windows;
  FakeFileDialogs dialogs;
  FillMeasurementsToQuote();
  Form1->setWindowTitle("/earlier/title.csv");
  Form3->Edit1()->setText("2,3");
  Form1->ReportNames->setStudent("Иванова");
  Form1->ReportNames->setGroup("ФИ-21");
  const QStringList before = InputCells();
  const QString path = folder_.filePath(QTest::currentDataTag() + QString(".csv"));
  if (!bytes.isEmpty()) PutFile(path, bytes);
  dialogs.answers = {path};
  windows.questions.answerWith("Не сохранять");
  QCOMPARE(FileErrorOf(window, "open"), message.arg(path));
  QCOMPARE(InputCells(), before);
  QCOMPARE(Form1->windowTitle(), QString("/earlier/title.csv"));
  QCOMPARE(TypedTexts(), QStringList({"2,3", "Иванова", "ФИ-21"}));
}

// From the menu the error reaches the error report: stop icon, program title,
// the message with its full stop.
void FileCommandsTest::menuErrorGoesToTheErrorReport() {
  LabWindows windows;
  FakeFileDialogs dialogs;
  const QString missing = folder_.filePath("нет.csv");
  dialogs.answers = {missing};
  Form3->N2->trigger();
  QTRY_COMPARE(windows.messages.boxes().size(), size_t(1));
  const RecordedBox& box = windows.messages.boxes().front();
  QCOMPARE(box.caption, ProgramTitle());
  QCOMPARE(box.icon, MessageIcon::Stop);
  QCOMPARE(box.text, "Не удалось открыть файл «" + missing + "»: " + Reason(ENOENT) + ".");
}

// Every dialog, of either window, starts where the last table was opened or
// saved, with its name; a cancelled or failed open leaves that place. Before
// any table, the documents folder, and the save dialog names the work.
void FileCommandsTest::dialogsStartBesideTheLastTable() {
  LabWindows windows;
  FakeFileDialogs dialogs;
  const QString documents = folder_.filePath("home/Documents");
  const QString first = folder_.filePath("первый/опыт 1.csv");
  const QString second = folder_.filePath("второй/опыт 2.csv");
  const QString dropped = folder_.filePath("третий/опыт 3.csv");
  GridCells table(*Form1->StringGrid1);
  for (const QString& file : {second, dropped}) PutFile(file, QByteArray::fromStdString(TableToCsv(table)));
  QVERIFY(QDir().mkpath(QFileInfo(first).path()));

  struct Step {
    const char* window;
    const char* command;  // "open", "save" or "drop"
    std::optional<QString> answer;
    FileDialogKind kind;
    FileProposal proposal;  // of the dialog the step runs
  };
  const Step steps[] = {
      {"input", "open", std::nullopt, FileDialogKind::Open, {documents, ""}},
      {"results", "save", first, FileDialogKind::Save, {documents, kUntitledTableName}},
      {"input", "open", std::nullopt, FileDialogKind::Open, {QFileInfo(first).path(), "опыт 1.csv"}},
      {"results", "open", second, FileDialogKind::Open, {QFileInfo(first).path(), "опыт 1.csv"}},
      {"input", "save", std::nullopt, FileDialogKind::Save, {QFileInfo(second).path(), "опыт 2.csv"}},
      {"input",
       "open",
       folder_.filePath("нет.csv"),
       FileDialogKind::Open,
       {QFileInfo(second).path(), "опыт 2.csv"}},
      {"results", "save", std::nullopt, FileDialogKind::Save, {QFileInfo(second).path(), "опыт 2.csv"}},
      {"input", "drop", dropped, FileDialogKind::Open, {}},
      {"results", "open", std::nullopt, FileDialogKind::Open, {QFileInfo(dropped).path(), "опыт 3.csv"}},
      {"input", "save", std::nullopt, FileDialogKind::Save, {QFileInfo(dropped).path(), "опыт 3.csv"}},
  };
  size_t dialogRuns = 0;
  for (const Step& step : steps) {
    const QString name = QString("%1 %2 #%3").arg(step.window, step.command).arg(&step - steps);
    if (QString(step.command) == "drop") {
      Form1->OpenDroppedFile(*step.answer);
      continue;
    }
    dialogs.answers = {step.answer};
    try {
      RunCommand(step.window, step.command);
    } catch (const EFileError&) {
      QVERIFY2(step.answer && !QFileInfo::exists(*step.answer), qPrintable(name));
    }
    QVERIFY2(dialogs.runs.size() == ++dialogRuns, qPrintable(name));
    const DialogRun& run = dialogs.runs.back();
    QVERIFY2(run.kind == step.kind, qPrintable(name));
    QCOMPARE(run.proposal.folder, step.proposal.folder);
    QCOMPARE(run.proposal.name, step.proposal.name);
    QCOMPARE(run.parent, QString(step.window) == "input" ? static_cast<QWidget*>(Form1) : Form3);
  }
  QCOMPARE(Form1->windowTitle(), dropped);
}

void FileCommandsTest::firstProposalIsTheDocumentsFolderOrHome_data() {
  QTest::addColumn<bool>("documentsExists");
  QTest::newRow("documents folder") << true;
  QTest::newRow("no documents folder: home") << false;
}

void FileCommandsTest::firstProposalIsTheDocumentsFolderOrHome() {
  QFETCH(bool, documentsExists);
  QTemporaryDir home;
  if (documentsExists) QVERIFY(QDir(home.path()).mkdir("Documents"));
  const QByteArray previousHome = qgetenv("HOME");
  const auto restoreHome = qScopeGuard([&] { qputenv("HOME", previousHome); });
  qputenv("HOME", QFile::encodeName(home.path()));
  const QString expected = documentsExists ? home.filePath("Documents") : home.path();
  LabWindows windows;
  FakeFileDialogs dialogs;
  dialogs.answers = {std::nullopt, std::nullopt};
  Form3->N2Click();
  Form1->N3Click();
  QCOMPARE(dialogs.runs.size(), size_t(2));
  QCOMPARE(dialogs.runs[0].proposal.folder, expected);
  QCOMPARE(dialogs.runs[1].proposal.folder, expected);
}

// A table saved where the decimal separator is "," opened where it is ".":
// each number is rewritten, every other text stays, the user is told once,
// and Undo takes the whole open back. Opened by the menu, by a drop or from
// the command line alike.
void FileCommandsTest::otherSeparatorsNumbersAreRewrittenOnce_data() {
  QTest::addColumn<QString>("how");
  QTest::newRow("input window's menu") << "input";
  QTest::newRow("results window's menu") << "results";
  QTest::newRow("dropped") << "drop";
  QTest::newRow("command line") << "start";
}

namespace {

// Measurements written with "," and texts that only look like numbers.
void FillCommaNumbersAndLookalikes() {
  FillMeasurements(Form1->StringGrid1, [](int row) {
    return Trial{QString("0,%1").arg(row), "1,5E-3", row == 2 ? "1,2,3" : "1,3"};
  });
  Form1->StringGrid1->setCell(4, 1, "нет 0,5");
  Form1->StringGrid1->setCell(5, 1, " -,5 ");
}

// Opens `path` the way `how` names: a menu, a drop or the command line.
void OpenBy(const QString& how, const QString& path) {
  if (how == "drop") Form1->OpenDroppedFile(path);
  if (how == "start") Form1->OpenFileAtStart(path);
  if (how == "input") Form1->N2Click();
  if (how == "results") Form3->N2Click();
}

// The cells of FillCommaNumbersAndLookalikes as opened under ".": only the
// numbers rewritten.
QStringList NumbersWithPoints(QStringList cells) {
  for (QString& cell : cells) {
    if (cell == "1,5E-3") cell = "1.5E-3";
    if (cell == "1,3") cell = "1.3";
    if (cell == " -,5 ") cell = " -.5 ";
    if (QRegularExpression("^0,\\d+$").match(cell).hasMatch()) cell.replace(',', '.');
  }
  return cells;
}

// The one box that tells of the rewritten numbers.
void ToldOfTheRewrite(const RecordedBox& box) {
  QCOMPARE(box.caption, ProgramTitle());
  QCOMPARE(box.icon, MessageIcon::None);
  QCOMPARE(box.text, "Числа таблицы были записаны с другим десятичным разделителем и приведены к «.».");
}

}  // namespace

void FileCommandsTest::otherSeparatorsNumbersAreRewrittenOnce() {
  QFETCH(QString, how);
  LabWindows windows;
  FakeFileDialogs dialogs;
  FillCommaNumbersAndLookalikes();
  const QString path = folder_.filePath("запятые " + how + ".csv");
  dialogs.answers = {path};
  RunCommand("input", "save");
  const QStringList saved = InputCells();

  SetDecimalSeparator(".");
  for (int row = 1; row <= 10; ++row)
    for (int column = 1; column < 6; ++column) Form1->StringGrid1->setCell(column, row, "");
  const QStringList beforeOpen = InputCells();
  dialogs.answers = {path};
  windows.questions.answerWith("Не сохранять");  // the cells cleared since the save
  OpenBy(how, path);
  QTRY_COMPARE(windows.messages.boxes().size(), size_t(1));

  QCOMPARE(InputCells(), NumbersWithPoints(saved));
  QCOMPARE(Form1->StringGrid1->cell(3, 2), QString("1,2,3"));
  QCOMPARE(Form1->StringGrid1->cell(4, 1), QString("нет 0,5"));
  QCOMPARE(Form1->windowTitle(), path);
  ToldOfTheRewrite(windows.messages.boxes().front());
  if (QTest::currentTestFailed()) return;
  // The table now differs from its file: leaving it would ask.
  QVERIFY(Form1->TableChanged());

  QTest::keyClick(Form1->StringGrid1, Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(InputCells(), beforeOpen);
  QCOMPARE(windows.messages.boxes().size(), size_t(1));
}

// "vagonetka FILE.csv": the file opens once the message loop runs, over the
// window already built; a file that cannot be opened is shown by the error
// report and leaves the empty table and the designed title of a plain start.
void FileCommandsTest::fileNamedAtStartOpensOnceTheLoopRuns_data() {
  QTest::addColumn<bool>("good");
  QTest::newRow("saved table") << true;
  QTest::newRow("missing file") << false;
}

namespace {

// The input table's cells, as InputCells lists them, written to `path`.
void SaveInputCells(const QStringList& table, const QString& path) {
  CellGrid grid(6, 11);
  for (int row = 0; row <= 10; ++row)
    for (int column = 0; column < 6; ++column)
      grid.setCell(column, row, table[row * 6 + column].toStdString());
  PutFile(path, QByteArray::fromStdString(TableToCsv(grid)));
}

// The table of `path` opened from the start: its title and cells, no box.
void StartFileOpened(const QString& path, const QStringList& table, const MessageBoxRecorder& messages) {
  QTRY_COMPARE(Form1->windowTitle(), path);
  QCOMPARE(InputCells(), table);
  QCOMPARE(messages.boxes().size(), size_t(0));
}

// A missing file named at the start: its error, the table of a plain start.
void MissingStartFileReported(const QString& path, const QStringList& atStart,
                              const MessageBoxRecorder& messages) {
  QTRY_COMPARE(messages.boxes().size(), size_t(1));
  QCOMPARE(messages.boxes().front().icon, MessageIcon::Stop);
  QCOMPARE(messages.boxes().front().text, "Не удалось открыть файл «" + path + "»: " + Reason(ENOENT) + ".");
  QCOMPARE(InputCells(), atStart);
  QCOMPARE(Form1->windowTitle(), kInputTitle);
}

}  // namespace

void FileCommandsTest::fileNamedAtStartOpensOnceTheLoopRuns() {
  QFETCH(bool, good);
  QStringList table;
  {
    LabWindows windows;
    FillMeasurementsToQuote();
    table = InputCells();
  }
  const QString path = folder_.filePath(good ? "начало.csv" : "нет-такого.csv");
  if (good) SaveInputCells(table, path);
  LabWindows windows;
  const QStringList atStart = InputCells();
  Form1->OpenFileAtStart(path);
  QCOMPARE(Form1->windowTitle(), kInputTitle);  // not yet: the loop has not run
  if (good)
    StartFileOpened(path, table, windows.messages);
  else
    MissingStartFileReported(path, atStart, windows.messages);
}

// The system's own save dialog from the results window's menu: no window of
// the program takes a click while it is open, and the results window is
// active again afterwards. Naming the file again, now that it exists, asks
// before replacing it; "No" leaves the file and the title as they were.
void FileCommandsTest::systemSaveDialogBlocksEveryWindowAndAsksBeforeReplacing() {
  LabWindows windows;
  FillMeasurementsToQuote();
  About->show();  // a window the dialog does not belong to
  GoToActiveResultsWindow();
  const QString path = folder_.filePath("система.csv");
  bool clickReached = true;
  QStringList prefilled;
  WhenModalOpens<QFileDialog>([&](QFileDialog* dialog) {
    prefilled = dialog->selectedFiles();
    clickReached = ClickReachesButton(Form3->BitBtn8) || ClickReachesButton(About->Button1);
    // The click moved the focus within the dialog: the name goes into the
    // dialog's name field, as the user types it.
    auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
    if (!name) return dialog->reject();
    name->setFocus();
    name->setText(path);
    static_cast<QDialog*>(dialog)->accept();
  });
  Form3->N3->trigger();
  QVERIFY(!clickReached);
  GridCells table(*Form1->StringGrid1);
  const QByteArray saved = Contents(path);
  QCOMPARE(saved, QByteArray::fromStdString(TableToCsv(table, {"", "", ""})));
  QCOMPARE(Form1->windowTitle(), path);
  QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(Form3));

  // The next save starts at the file just saved, so confirming names it.
  Form1->StringGrid1->setCell(1, 1, "9,99");
  bool asked = false;
  WhenModalOpens<QFileDialog>([&](QFileDialog* dialog) {
    prefilled = dialog->selectedFiles();
    WhenModalOpens<QMessageBox>([&](QMessageBox* question) {
      asked = true;
      question->button(QMessageBox::No)->click();
    });
    static_cast<QDialog*>(dialog)->accept();  // returns once the question is answered, the dialog still open
    dialog->reject();
  });
  Form3->N3->trigger();
  QCOMPARE(prefilled, QStringList(path));
  QVERIFY(asked);
  QCOMPARE(Contents(path), saved);
  QCOMPARE(Form1->windowTitle(), path);
  QCOMPARE(windows.messages.boxes().size(), size_t(0));
}

void FileCommandsTest::typingAFolderIntoTheDialogReadsNoFile_data() {
  QTest::addColumn<QString>("command");
  QTest::newRow("save dialog") << "save";
  QTest::newRow("open dialog") << "open";
}

// As a name is typed the dialog lists the folder it names. A file there may
// be one whose reading never ends (/proc/kmsg), so listing it must not read
// it: the kernel tells of every opening of a file in the folder, and none
// may happen. A file without extension that starts like a PDF is the one a
// look at the content would open first.
void FileCommandsTest::typingAFolderIntoTheDialogReadsNoFile() {
  QFETCH(QString, command);
  LabWindows windows;
  QTemporaryDir folder;
  const QString sniffed = folder.filePath("без-расширения");
  PutFile(sniffed, "%PDF-1.4\n");
  PutFile(folder.filePath("таблица.csv"), "x");
  const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  QVERIFY(watch >= 0);
  QVERIFY(inotify_add_watch(watch, QFile::encodeName(folder.path()).constData(), IN_OPEN) >= 0);

  bool listed = false;
  WhenModalOpens<QFileDialog>([&](QFileDialog* dialog) {
    auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
    auto* model = dialog->findChild<QFileSystemModel*>();
    if (name && model) {
      name->setFocus();
      QTest::keyClicks(name, folder.path() + "/");
      // Listed once the model knows the file's type, which is what would read it.
      listed = QTest::qWaitFor(
          [&] {
            const QModelIndex index = model->index(sniffed);
            return index.isValid() && !model->type(index).isEmpty();
          },
          5000);
    }
    dialog->reject();
  });
  RunCommand("input", command);
  QVERIFY(listed);

  QStringList opened;
  alignas(inotify_event) char buffer[4096];
  for (ssize_t n; (n = read(watch, buffer, sizeof buffer)) > 0;) {
    for (char* p = buffer; p < buffer + n;) {
      const auto* event = reinterpret_cast<const inotify_event*>(p);
      if (event->len > 0) opened << QFile::decodeName(event->name);  // the folder itself has no name here
      p += sizeof(inotify_event) + event->len;
    }
  }
  close(watch);
  QCOMPARE(opened, QStringList());
}

// The t typed in the results window and the name and group typed in the
// report window are saved with the table from either window, and opening
// the file in a new session (the windows built anew, nothing typed) from
// either window or by a drop puts each back where it was typed.
void FileCommandsTest::typedTextsComeBackInAFreshWindowSet_data() {
  QTest::addColumn<QString>("saveFrom");
  QTest::addColumn<QString>("openFrom");  // "input", "results" or "drop"
  QTest::newRow("input window, then results window") << "input"
                                                     << "results";
  QTest::newRow("results window, then input window") << "results"
                                                     << "input";
  QTest::newRow("results window, then a drop") << "results"
                                               << "drop";
}

void FileCommandsTest::typedTextsComeBackInAFreshWindowSet() {
  QFETCH(QString, saveFrom);
  QFETCH(QString, openFrom);
  const QString student = "Иванова \"Аня\"; А. П.";
  const QString group = " ФИ-21";  // a leading blank, kept as typed
  const QString path = folder_.filePath("сессия " + saveFrom + " " + openFrom + ".csv");
  QStringList saved;
  {
    LabWindows windows;
    FakeFileDialogs dialogs;
    FillMeasurementsToQuote();
    saved = InputCells();
    TypeInto(Form3->Edit1(), "2,26");
    ShowReportWindow(WorkingWindowsSource(*Form1));
    TypeInto(ReportWindowInstance()->StudentEdit, student);
    TypeInto(ReportWindowInstance()->GroupEdit, group);
    dialogs.answers = {path};
    RunCommand(saveFrom, "save");
    GridCells table(*Form1->StringGrid1);
    QCOMPARE(Contents(path), QByteArray::fromStdString(
                                 TableToCsv(table, {"2,26", student.toStdString(), group.toStdString()})));
  }
  LabWindows windows;
  FakeFileDialogs dialogs;
  QVERIFY(ReportWindowInstance() == nullptr);
  QCOMPARE(TypedTexts(), QStringList({"", "", ""}));
  if (openFrom == "drop") {
    Form1->OpenDroppedFile(path);
  } else {
    dialogs.answers = {path};
    RunCommand(openFrom, "open");
  }
  QCOMPARE(InputCells(), saved);
  QCOMPARE(TypedTexts(), QStringList({"2,26", student, group}));
  // The report window built now shows them, and puts them on the page.
  ShowReportWindow(WorkingWindowsSource(*Form1));
  QCOMPARE(ReportWindowInstance()->StudentEdit->text(), student);
  QCOMPARE(ReportWindowInstance()->GroupEdit->text(), group);
  QCOMPARE(ReportWindowInstance()->header().student, student);
  QCOMPARE(ReportWindowInstance()->header().group, group);
  QCOMPARE(windows.messages.boxes().size(), size_t(0));
}

// The name and group opened with a table are what a save writes while the
// report window was never built; once it is shown, a table opened puts its
// names into the window's fields at once, and what is typed there is saved.
void FileCommandsTest::textsLastOpenedAreSavedWithoutTheReportWindow() {
  LabWindows windows;
  FakeFileDialogs dialogs;
  FillMeasurementsToQuote();
  GridCells table(*Form1->StringGrid1);
  const QString first = folder_.filePath("первый.csv");
  SaveTableFile(table, first.toStdString(), {"2,3", "Петров", "ФИ-22"});
  windows.questions.answerWith("Не сохранять");  // the measurements filled in
  Form1->OpenDroppedFile(first);
  Form3->Edit1()->setText("2,26");
  const QString second = folder_.filePath("второй.csv");
  dialogs.answers = {second};
  RunCommand("results", "save");
  QVERIFY(ReportWindowInstance() == nullptr);
  QCOMPARE(Contents(second), QByteArray::fromStdString(TableToCsv(table, {"2,26", "Петров", "ФИ-22"})));

  ShowReportWindow(WorkingWindowsSource(*Form1));
  SaveTableFile(table, first.toStdString(), {"2,3", "Сидорова", ""});
  Form1->OpenDroppedFile(first);
  QCOMPARE(ReportWindowInstance()->StudentEdit->text(), QString("Сидорова"));
  QCOMPARE(ReportWindowInstance()->GroupEdit->text(), QString());
  TypeInto(ReportWindowInstance()->GroupEdit, "ФИ-23");
  dialogs.answers = {second};
  RunCommand("input", "save");
  QCOMPARE(Contents(second), QByteArray::fromStdString(TableToCsv(table, {"2,3", "Сидорова", "ФИ-23"})));
}

// A file saved before the texts were kept leaves what was typed, as opening
// it always did; a file holding any of them replaces all three, so no name
// of the table before stays beside another student's table.
void FileCommandsTest::openedTextsReplaceWhatWasTyped_data() {
  QTest::addColumn<QStringList>("fileTexts");  // t, student, group; "-" for a text the file lacks
  QTest::addColumn<QStringList>("shown");
  QTest::newRow("none, as in an old file")
      << QStringList{"-", "-", "-"} << QStringList{"2,3", "Иванова", "ФИ-21"};
  QTest::newRow("only t") << QStringList{"3,1", "-", "-"} << QStringList{"3,1", "", ""};
  QTest::newRow("only the name") << QStringList{"-", "Петров", "-"} << QStringList{"", "Петров", ""};
  QTest::newRow("all three empty") << QStringList{"", "", ""} << QStringList{"", "", ""};
}

void FileCommandsTest::openedTextsReplaceWhatWasTyped() {
  QFETCH(QStringList, fileTexts);
  QFETCH(QStringList, shown);
  LabWindows windows;
  const auto text = [&](int i) -> std::optional<std::string> {
    if (fileTexts[i] == "-") return std::nullopt;
    return fileTexts[i].toStdString();
  };
  GridCells table(*Form1->StringGrid1);
  const QString path = folder_.filePath(QTest::currentDataTag() + QString(".csv"));
  SaveTableFile(table, path.toStdString(), {text(0), text(1), text(2)});
  Form3->Edit1()->setText("2,3");
  ShowReportWindow(WorkingWindowsSource(*Form1));
  ReportWindowInstance()->StudentEdit->setText("Иванова");
  ReportWindowInstance()->GroupEdit->setText("ФИ-21");
  // What was typed is saved with the table: a change, asked about first.
  windows.questions.answerWith("Не сохранять");
  Form1->OpenDroppedFile(path);
  QCOMPARE(windows.questions.asked().size(), size_t(1));
  QCOMPARE(TypedTexts(), shown);
  QCOMPARE(ReportWindowInstance()->StudentEdit->text(), shown[1]);
  QCOMPARE(ReportWindowInstance()->GroupEdit->text(), shown[2]);
}

QTEST_MAIN(FileCommandsTest)
#include "tst_filecommands.moc"

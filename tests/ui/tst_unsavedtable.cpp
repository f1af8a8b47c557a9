// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// Nothing typed is lost: leaving a changed input table (closing the input
// window, opening another file) asks first, and each answer does what it
// says; a recovery copy follows the table's changes in the state folder and
// goes with a save or the normal end; at start the copies of ended
// instances are offered, never a running one's.
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QLockFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <deque>
#include <memory>
#include <optional>

#include "LabWindows.h"
#include "TestFiles.h"
#include "core/errors/Errors.h"
#include "core/lab/TrialCoefficients.h"
#include "core/number/NumberText.h"
#include "core/table/CsvTable.h"
#include "platform/dialogs/FileDialog.h"
#include "platform/dialogs/QuestionBox.h"
#include "ui/commands/UnsavedTable.h"
#include "ui/grid/GridCells.h"
#include "ui/grid/TStringGrid.h"
#include "ui/report/StudentNames.h"
#include "ui/windows/Unit1.h"
#include "ui/windows/Unit3.h"

namespace {

const QString kInputTitle = "Исследование сопротивления движения вагонетки";
const QString kSaveQuestion = "Таблица измерений изменена и не сохранена. Сохранить изменения?";

// Answers the file dialogs in order: a path confirms, nothing cancels.
class FileDialogAnswers {
 public:
  explicit FileDialogAnswers(std::deque<std::optional<QString>> answers) : answers_(std::move(answers)) {
    SetFileDialogRunner([this](const FileDialog& dialog, QWidget*) -> std::optional<QString> {
      kinds.push_back(dialog.kind());
      if (answers_.empty()) return std::nullopt;
      // Returned, then dropped: a local std::optional<QString> moved out
      // trips a false -Wmaybe-uninitialized in g++ 12.
      const auto drop = qScopeGuard([this] { answers_.pop_front(); });
      return answers_.front();
    });
  }
  ~FileDialogAnswers() { SetFileDialogRunner({}); }
  FileDialogAnswers(const FileDialogAnswers&) = delete;
  FileDialogAnswers& operator=(const FileDialogAnswers&) = delete;

  std::vector<FileDialogKind> kinds;

 private:
  std::deque<std::optional<QString>> answers_;
};

QStringList Cells() {
  QStringList cells;
  for (int row = 0; row <= 10; ++row)
    for (int column = 0; column < 6; ++column) cells << Form1->StringGrid1->cell(column, row);
  return cells;
}

QByteArray Contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray TableBytes() {
  GridCells table(*Form1->StringGrid1);
  // Nothing typed for t, name or group: a save writes them empty.
  return QByteArray::fromStdString(TableToCsv(table, {"", "", ""}));
}

// The ways of leaving the table: the three that close the input window, and
// the open commands of both working windows and a dropped file, which
// read `file`. Errors come out here, as a command called directly lets them.
void Leave(const QString& way, const QString& file) {
  if (way == "Выход button") Form1->BitBtn8Click();
  if (way == "Выход menu") Form1->N5->trigger();
  if (way == "close box") PressCloseBox(Form1);
  if (way == "open input") Form1->N2Click();
  if (way == "open results") Form3->N2Click();
  if (way == "drop") Form1->OpenDroppedFile(file);
}

bool IsOpen(const QString& way) { return way.startsWith("open") || way == "drop"; }

// Whether leaving by `way` went through: the program's end was asked for,
// or `file` (the worked example in every row) is in the table.
bool WentThrough(const QString& way, const LabWindows& windows, const QString& file) {
  if (!IsOpen(way)) return windows.ends.count() == 1;
  return Form1->StringGrid1->cell(1, 1) == kWorkedExampleTrial.h && Form1->windowTitle() == file;
}

// A lock file as a process that has ended leaves it: what QLockFile writes,
// with the id of a child process that has run and been reaped.
void LeaveDeadLock(const QString& recoveryPath) {
  QProcess child;
  child.start("true", QStringList());
  QVERIFY(child.waitForStarted());
  const qint64 deadPid = child.processId();
  QVERIFY(child.waitForFinished());
  QByteArray written;
  {
    QLockFile lock(recoveryPath + ".lock");
    QVERIFY(lock.tryLock(0));
    written = Contents(recoveryPath + ".lock");
  }  // the unlock removes it
  QList<QByteArray> lines = written.split('\n');
  QCOMPARE(lines.value(0), QByteArray::number(QCoreApplication::applicationPid()));
  lines[0] = QByteArray::number(deadPid);
  PutFile(recoveryPath + ".lock", lines.join('\n'));
}

// The worked example's file, as a save of the table filled with it writes it.
QByteArray WorkedExampleFile() {
  CellGrid table(InputTable::kColumnCount, InputTable::kRowCount);
  WriteInputTableLabels(table);
  for (int row = 1; row <= 10; ++row) {
    table.setCell(1, row, kWorkedExampleTrial.h.toStdString());
    table.setCell(2, row, kWorkedExampleTrial.l1.toStdString());
    table.setCell(3, row, kWorkedExampleTrial.l2.toStdString());
  }
  // Nothing typed for t, name or group: a save writes them empty.
  return QByteArray::fromStdString(TableToCsv(table, {"", "", ""}));
}

void SetWrittenTime(const QString& path, const QDateTime& when) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::ReadWrite));
  QVERIFY(file.setFileTime(when, QFileDevice::FileModificationTime));
}

}  // namespace

class TestUnsavedTable : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void init();
  void askedOnlyWhenChanged_data();
  void askedOnlyWhenChanged();
  void eachAnswerDoesWhatItSays_data();
  void eachAnswerDoesWhatItSays();
  void backToTheSavedTextsIsNoChange();
  void recoveryCopyFollowsTheChanges();
  void typedTextsSavedWithTheTableAreChanges();
  void recoveryCopyGoesWithTheNormalEnd();
  void failedRecoveryCopyIsReportedOnce();
  void startOffersCopiesOfEndedInstancesOnly();
  void unreadableCopyIsReportedAndKept();
  void restoredCopyStaysUntilItsSuccessorIsWritten();

 private:
  std::unique_ptr<QTemporaryDir> folder_;
  QString stateFolder_;
};

void TestUnsavedTable::init() {
  SetDecimalSeparator(",");
  folder_ = std::make_unique<QTemporaryDir>();
  stateFolder_ = folder_->filePath("state/vagonetka");
  qputenv("XDG_STATE_HOME", QFile::encodeName(folder_->filePath("state")));
}

// Each way of leaving the table asks only while it has changes; the results
// window's "Выход" only hides it and never asks.
void TestUnsavedTable::askedOnlyWhenChanged_data() {
  QTest::addColumn<QString>("way");
  QTest::addColumn<bool>("changed");
  for (const char* way : {"Выход button", "Выход menu", "close box", "open input", "open results", "drop"}) {
    QTest::newRow(qPrintable(QString(way) + ", unchanged")) << QString(way) << false;
    QTest::newRow(qPrintable(QString(way) + ", changed")) << QString(way) << true;
  }
}

void TestUnsavedTable::askedOnlyWhenChanged() {
  QFETCH(QString, way);
  QFETCH(bool, changed);
  const QString file = folder_->filePath("опыт.csv");
  PutFile(file, WorkedExampleFile());
  LabWindows windows;
  FileDialogAnswers dialogs({file});
  if (changed) {
    TypeIntoCell(Form1->StringGrid1, 2, 3, "7");
    PressEnterOnFocus();
    QTRY_COMPARE(Form1->StringGrid1->cell(2, 3), QString("7"));
    windows.questions.answerWith("Не сохранять");
  }
  QCOMPARE(Form1->TableChanged(), changed);
  Leave(way, file);
  QCOMPARE(windows.questions.asked().size(), size_t(changed ? 1 : 0));
  if (changed) {
    const Question& asked = windows.questions.asked().front();
    QCOMPARE(asked.text, kSaveQuestion);
    QCOMPARE(asked.buttons, QStringList({"Сохранить", "Не сохранять", "Отмена"}));
    QCOMPARE(asked.buttons.value(asked.escapeButton), QString("Отмена"));
  }
  QVERIFY(WentThrough(way, windows, file));
  // A table just opened is the file's: no question before the next open.
  if (IsOpen(way)) QVERIFY(!Form1->TableChanged());

  GoToActiveResultsWindow();
  Form1->StringGrid1->setCell(1, 2, "1");
  Form3->BitBtn10Click();
  QVERIFY(!Form3->isVisible());
  QCOMPARE(windows.questions.asked().size(), size_t(changed ? 1 : 0));
}

// Сохранить runs the save and goes on only once the file is written; a
// cancelled or failed save stops there. Не сохранять goes on without a
// file; Отмена leaves table, title and program as they were.
void TestUnsavedTable::eachAnswerDoesWhatItSays_data() {
  QTest::addColumn<QString>("way");
  QTest::addColumn<QString>("answer");
  QTest::addColumn<QString>("saveAs");  // "" cancels the save dialog, "folder" names a folder
  QTest::addColumn<bool>("saved");
  QTest::addColumn<bool>("goesOn");
  for (const char* way : {"close box", "open results"}) {
    const QString w(way);
    QTest::newRow(qPrintable(w + ": save")) << w << "Сохранить"
                                            << "saved.csv" << true << true;
    QTest::newRow(qPrintable(w + ": save, dialog cancelled")) << w << "Сохранить"
                                                              << "" << false << false;
    QTest::newRow(qPrintable(w + ": save fails")) << w << "Сохранить"
                                                  << "folder" << false << false;
    QTest::newRow(qPrintable(w + ": don't save")) << w << "Не сохранять"
                                                  << "" << false << true;
    QTest::newRow(qPrintable(w + ": cancel")) << w << "Отмена"
                                              << "" << false << false;
  }
}

void TestUnsavedTable::eachAnswerDoesWhatItSays() {
  QFETCH(QString, way);
  QFETCH(QString, answer);
  QFETCH(QString, saveAs);
  QFETCH(bool, saved);
  QFETCH(bool, goesOn);
  const QString file = folder_->filePath("опыт.csv");
  PutFile(file, WorkedExampleFile());
  QDir(folder_->path()).mkdir("folder");
  const QString savePath = saveAs.isEmpty() ? QString() : folder_->filePath(saveAs);
  LabWindows windows;
  Form1->StringGrid1->setCell(1, 5, "0,5");
  const QStringList typed = Cells();
  const QByteArray typedBytes = TableBytes();
  std::deque<std::optional<QString>> answers;
  if (answer == "Сохранить") answers.push_back(savePath.isEmpty() ? std::nullopt : std::optional(savePath));
  if (IsOpen(way)) answers.push_back(file);
  FileDialogAnswers dialogs(answers);
  windows.questions.answerWith(answer);

  // The close box's handler hands a failed save to the error report.
  QString error;
  try {
    Leave(way, file);
  } catch (const EFileError& failure) {
    error = QString::fromUtf8(failure.what());
  }
  QCoreApplication::processEvents();
  if (!windows.messages.boxes().empty()) error = windows.messages.boxes().front().text;
  QCOMPARE(windows.questions.asked().size(), size_t(1));
  QCOMPARE(error.startsWith("Не удалось сохранить файл «" + savePath + "»"), saveAs == "folder");
  QCOMPARE(error.isEmpty(), saveAs != "folder");
  if (saved) QCOMPARE(Contents(savePath), typedBytes);
  QCOMPARE(WentThrough(way, windows, file), goesOn);
  // The open dialog ran only when the table was left.
  QCOMPARE(dialogs.kinds.size(), size_t((answer == "Сохранить" ? 1 : 0) + (IsOpen(way) && goesOn ? 1 : 0)));
  if (!goesOn) {
    QCOMPARE(Cells(), typed);
    QCOMPARE(Form1->windowTitle(), kInputTitle);
    QCOMPARE(windows.ends.count(), 0);
    QVERIFY(Form1->TableChanged());
  }
  if (saved && !IsOpen(way)) QVERIFY(!Form1->TableChanged());
}

// The mark compares with the last save's bytes: undoing back to them, or
// typing the saved text again, is no change; "Рассчитать" after the save is one.
void TestUnsavedTable::backToTheSavedTextsIsNoChange() {
  LabWindows windows;
  FillMeasurements(Form1->StringGrid1);
  const QString path = folder_->filePath("сохранено.csv");
  FileDialogAnswers dialogs({path});
  QVERIFY(Form1->SaveTable(Form1->SaveDialog1, Form1));
  QVERIFY(!Form1->TableChanged());

  TStringGrid* grid = Form1->StringGrid1;
  TypeIntoCell(grid, 1, 2, "9");
  PressEnterOnFocus();
  QTRY_COMPARE(grid->cell(1, 2), QString("9"));
  QVERIFY(Form1->TableChanged());
  grid->setFocus();
  QTest::keyClick(grid, Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(grid->cell(1, 2), kWorkedExampleTrial.h);
  QVERIFY(!Form1->TableChanged());
  grid->setCell(1, 2, "9");
  grid->setCell(1, 2, kWorkedExampleTrial.h);
  QVERIFY(!Form1->TableChanged());

  Form1->BitBtn6Click();
  QVERIFY(Form1->TableChanged());
  grid->setFocus();
  QTest::keyClick(grid, Qt::Key_Z, Qt::ControlModifier);
  QVERIFY(!Form1->TableChanged());
  Form1->BitBtn8Click();
  QCOMPARE(windows.ends.count(), 1);
  QVERIFY(windows.questions.asked().empty());
}

namespace {

// The results window's t typed is a change the recovery copy `copy` holds;
// cleared again, the table is as saved and the copy goes.
void TypedStudentCoefficientIsAChange(const QString& copy) {
  Form3->Edit1()->setText("2,26");
  QVERIFY(Form1->TableChanged());
  QTRY_VERIFY(Contents(copy).endsWith("Коэффициент Стьюдента;2,26\r\nСтудент;\r\nГруппа;\r\n"));
  Form3->Edit1()->clear();
  QVERIFY(!Form1->TableChanged());
  QTRY_VERIFY(!QFile::exists(copy));
}

}  // namespace

// The t of the results window and the report's name and group are saved
// with the table: typing them is a change, and the copy holds them.
void TestUnsavedTable::typedTextsSavedWithTheTableAreChanges() {
  LabWindows windows;
  const QString copy = Form1->Changes->recoveryPath();
  TypedStudentCoefficientIsAChange(copy);
  if (QTest::currentTestFailed()) return;

  Form1->ReportNames->setGroup("ФИ-21");
  QVERIFY(Form1->TableChanged());
  QTRY_VERIFY(Contents(copy).endsWith("Группа;ФИ-21\r\n"));
  windows.questions.answerWith("Отмена");
  Form1->BitBtn8Click();
  QCOMPARE(windows.questions.asked().size(), size_t(1));
  QCOMPARE(windows.ends.count(), 0);
}

namespace {

// Two cells typed into `grid`: a moment after each the recovery copy `copy`
// holds what a save would write, the first while the editor is still open.
void TypedCellsReachTheCopy(TStringGrid* grid, const QString& copy) {
  TypeIntoCell(grid, 1, 1, "0,12");
  QTRY_COMPARE(Contents(copy), TableBytes());  // with the editor still open
  QVERIFY(QFile::exists(copy + ".lock"));
  PressEnterOnFocus();
  TypeIntoCell(grid, 2, 1, "1,5");
  PressEnterOnFocus();
  QTRY_COMPARE(grid->cell(2, 1), QString("1,5"));
  QTRY_COMPARE(Contents(copy), TableBytes());
  QVERIFY(Contents(copy).contains("0,12;1,5"));
}

}  // namespace

// A moment after an edit the copy holds what a save would write; it goes
// when the table is back to the saved texts, and with a save.
void TestUnsavedTable::recoveryCopyFollowsTheChanges() {
  LabWindows windows;
  const QString copy = Form1->Changes->recoveryPath();
  QCOMPARE(QFileInfo(copy).absolutePath(), stateFolder_);
  QVERIFY(!QFile::exists(copy));
  TStringGrid* grid = Form1->StringGrid1;
  TypedCellsReachTheCopy(grid, copy);
  if (QTest::currentTestFailed()) return;

  grid->setFocus();
  QTest::keyClick(grid, Qt::Key_Z, Qt::ControlModifier);
  QTest::keyClick(grid, Qt::Key_Z, Qt::ControlModifier);
  QVERIFY(!Form1->TableChanged());
  QTRY_VERIFY(!QFile::exists(copy));

  grid->setCell(3, 1, "1,3");
  QTRY_VERIFY(QFile::exists(copy));
  FileDialogAnswers dialogs({folder_->filePath("опыт.csv")});
  Form1->N3Click();
  QVERIFY(!QFile::exists(copy));
  QVERIFY(windows.messages.boxes().empty());
}

void TestUnsavedTable::recoveryCopyGoesWithTheNormalEnd() {
  QString copy;
  {
    LabWindows windows;
    copy = Form1->Changes->recoveryPath();
    Form1->StringGrid1->setCell(1, 1, "0,12");
    QTRY_VERIFY(QFile::exists(copy));
    windows.questions.answerWith("Не сохранять");
    Form1->N5->trigger();
    QCOMPARE(windows.ends.count(), 1);
  }
  QVERIFY(!QFile::exists(copy));
  QVERIFY(!QFile::exists(copy + ".lock"));
}

// A state folder that cannot be made: the first failure is reported, the
// later ones while typing go on are not; the program goes on.
void TestUnsavedTable::failedRecoveryCopyIsReportedOnce() {
  PutFile(folder_->filePath("state"), "a file where the folder should be");
  LabWindows windows;
  Form1->StringGrid1->setCell(1, 1, "0,12");
  QTRY_COMPARE(windows.messages.boxes().size(), size_t(1));
  QVERIFY2(windows.messages.boxes().front().text.contains(stateFolder_),
           qPrintable(windows.messages.boxes().front().text));
  for (const char* text : {"0,13", "0,14"}) {
    Form1->StringGrid1->setCell(1, 1, text);
    Form1->Changes->UpdateRecoveryCopy();
  }
  QTest::qWait(0);
  QCOMPARE(windows.messages.boxes().size(), size_t(1));
  QCOMPARE(Form1->StringGrid1->cell(1, 1), QString("0,14"));
}

namespace {

// The start's two questions: the copy `noLock` first, then the older `dead`
// written at `deadWritten`, each with its path, and no Escape.
void NewestCopyAskedFirst(const std::vector<Question>& asked, const QString& noLock, const QString& dead,
                          const QDateTime& deadWritten) {
  QCOMPARE(asked.size(), size_t(2));
  QVERIFY2(asked[0].text.contains(noLock), qPrintable(asked[0].text));
  QVERIFY2(asked[1].text.contains(dead), qPrintable(asked[1].text));
  QVERIFY(asked[1].text.contains(deadWritten.toString("dd.MM.yyyy HH:mm")));
  QCOMPARE(asked[0].buttons, QStringList({"Восстановить", "Удалить"}));
  QCOMPARE(asked[0].escapeButton, Question::kNoEscape);
}

}  // namespace

// Three copies: one whose instance died, a newer one with no lock left, and
// a running instance's. The two ended ones are offered, newest first;
// "Удалить" removes the newest, "Восстановить" brings the older into the
// table, marked changed and kept as this instance's own copy at once.
void TestUnsavedTable::startOffersCopiesOfEndedInstancesOnly() {
  const QByteArray example = WorkedExampleFile();
  QByteArray older = example;
  older.replace("0,12", "0,21");
  const QString dead = stateFolder_ + "/table-11-1.csv";
  const QString noLock = stateFolder_ + "/table-12-2.csv";
  const QString running = stateFolder_ + "/table-13-3.csv";
  PutFile(dead, older);
  PutFile(noLock, example);
  PutFile(running, example);
  LeaveDeadLock(dead);
  if (QTest::currentTestFailed()) return;
  QLockFile runningLock(running + ".lock");
  QVERIFY(runningLock.tryLock(0));
  const QDateTime now = QDateTime::currentDateTime();
  SetWrittenTime(dead, now.addSecs(-120));
  SetWrittenTime(noLock, now.addSecs(-60));
  SetWrittenTime(running, now);
  // An instance that has run for an hour: its lock is old, and still its own.
  SetWrittenTime(running + ".lock", now.addSecs(-3600));

  LabWindows windows;
  windows.questions.answerWith("Удалить");
  windows.questions.answerWith("Восстановить");
  Form1->OfferRecoveredTables();
  NewestCopyAskedFirst(windows.questions.asked(), noLock, dead, now.addSecs(-120));
  if (QTest::currentTestFailed()) return;

  QVERIFY(!QFile::exists(noLock));
  QVERIFY(!QFile::exists(dead));
  QCOMPARE(Contents(running), example);
  QCOMPARE(TableBytes(), older);
  QCOMPARE(Form1->windowTitle(), kInputTitle);
  QVERIFY(Form1->TableChanged());
  QCOMPARE(Contents(Form1->Changes->recoveryPath()), older);
  // Restoring is one step to undo, and the table stays changed after it.
  Form1->StringGrid1->setFocus();
  QTest::keyClick(Form1->StringGrid1, Qt::Key_Z, Qt::ControlModifier);
  QVERIFY(Form1->StringGrid1->cell(1, 1).isEmpty());
  QVERIFY(Form1->TableChanged());
  windows.questions.answerWith("Отмена");
  PressCloseBox(Form1);
  QCOMPARE(windows.ends.count(), 0);
  QCOMPARE(windows.questions.asked().size(), size_t(3));
}

// A copy that is not a table: the error names it, the table stays as it
// was, and the copy stays where it is for the next start.
void TestUnsavedTable::unreadableCopyIsReportedAndKept() {
  const QString broken = stateFolder_ + "/table-14-4.csv";
  PutFile(broken, "nothing;of;ours\r\n");
  LabWindows windows;
  const QStringList before = Cells();
  windows.questions.answerWith("Восстановить");
  QString error;
  try {
    Form1->OfferRecoveredTables();
  } catch (const EFileError& failure) {
    error = QString::fromUtf8(failure.what());
  }
  QVERIFY2(error.contains(broken), qPrintable(error));
  QCOMPARE(Cells(), before);
  QVERIFY(!Form1->TableChanged());
  QVERIFY(QFile::exists(broken));
  QVERIFY(!QFile::exists(broken + ".lock"));
}

// The restored table cannot be written as this instance's copy (a folder
// stands at its name): that is reported, and the old copy stays on disk,
// the only one the table then has.
void TestUnsavedTable::restoredCopyStaysUntilItsSuccessorIsWritten() {
  const QString old = stateFolder_ + "/table-15-5.csv";
  PutFile(old, WorkedExampleFile());
  LabWindows windows;
  QVERIFY(QDir().mkpath(Form1->Changes->recoveryPath()));
  windows.questions.answerWith("Восстановить");
  Form1->OfferRecoveredTables();
  QCOMPARE(TableBytes(), WorkedExampleFile());
  QTRY_COMPARE(windows.messages.boxes().size(), size_t(1));
  QVERIFY(windows.messages.boxes().front().text.contains(Form1->Changes->recoveryPath()));
  QCOMPARE(Contents(old), WorkedExampleFile());
}

QTEST_MAIN(TestUnsavedTable)
#include "tst_unsavedtable.moc"

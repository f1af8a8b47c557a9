// A cell of megabytes, pasted as a user pastes it: the cell keeps the whole
// text, while every box and the report window's paragraph quote only its
// first 200 characters and its length, and the windows still paint.
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "LabApplication.h"
#include "LabWindows.h"
#include "NumberText.h"
#include "ReportWindow.h"
#include "TStringGrid.h"
#include "Unit1.h"
#include "Unit3.h"
#include "WhenModalOpens.h"

namespace {

// Megabytes enough to freeze a box that laid them out, few enough for a test.
constexpr qsizetype kHugeLength = 3 * 1024 * 1024;
const QString kEllipsis(QChar(0x2026));
const QString kGrinning = QString::fromUtf8("\xF0\x9F\x98\x80");  // a surrogate pair in the cell's text

void PasteIntoCell(TStringGrid* grid, int col, int row, const QString& text) {
  QApplication::clipboard()->setText(text);
  grid->setFocus();
  grid->setCurrentCell(row, col);
  QTest::keyClick(grid, Qt::Key_V, Qt::ControlModifier);
}

QString Quoted(const QString& beginning, qsizetype characters) {
  return "'" + beginning + kEllipsis + "' (всего символов: " + QString::number(characters) + ")";
}

QString ConvertErrorShown(const QString& quoted) { return quoted + " is not a valid floating point value."; }

}  // namespace

class TestHugeCell : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void init() { SetDecimalSeparator(","); }
  void calculateQuotesTheBeginningOfAPastedText_data();
  void calculateQuotesTheBeginningOfAPastedText();
  void realBoxShowsTheBoundedText();
  void resultsWindowAndReportQuoteTheBeginningToo();
};

void TestHugeCell::calculateQuotesTheBeginningOfAPastedText_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("quoted");
  QTest::newRow("latin") << QString(kHugeLength, QChar('x')) << Quoted(QString(200, QChar('x')), kHugeLength);
  QTest::newRow("cyrillic") << QString(kHugeLength, QChar(0x0436))
                            << Quoted(QString(200, QChar(0x0436)), kHugeLength);
  // 199 letters, then pairs: the 200th character is the first pair, whole.
  QTest::newRow("surrogate pair at the cut")
      << QString(199, QChar('a')) + kGrinning.repeated(kHugeLength / 2)
      << Quoted(QString(199, QChar('a')) + kGrinning, 199 + kHugeLength / 2);
  QTest::newRow("one past the limit")
      << QString(200, QChar('1')) + "x" << Quoted(QString(200, QChar('1')), 201);
  QTest::newRow("exactly the limit") << QString(199, QChar('1')) + "x"
                                     << "'" + QString(199, QChar('1')) + "x'";
  QTest::newRow("fits: designed message") << QString("0.05") << QString("'0.05'");
}

void TestHugeCell::calculateQuotesTheBeginningOfAPastedText() {
  QFETCH(QString, text);
  QFETCH(QString, quoted);
  LabWindows windows;
  TStringGrid* grid = Form1->StringGrid1;
  PasteIntoCell(grid, 1, 1, text);
  QCOMPARE(grid->cell(1, 1), text);
  QTest::mouseClick(Form1->BitBtn6, Qt::LeftButton);
  QTRY_COMPARE(windows.messages.boxes().size(), std::size_t(1));
  QCOMPARE(windows.messages.boxes().front().text, ConvertErrorShown(quoted));
  // What the cell holds is not what the box quotes.
  QCOMPARE(grid->cell(1, 1), text);
  QVERIFY(!grid->viewport()->grab().isNull());
}

// The real box comes up over the windows with the bounded text.
void TestHugeCell::realBoxShowsTheBoundedText() {
  LabWindows windows;
  const MessageBoxHandler recorder = SetMessageBoxHandler({});
  PasteIntoCell(Form1->StringGrid1, 1, 1, QString(kHugeLength, QChar('x')));
  QString shown;
  WhenModalOpens<QMessageBox>([&shown](QMessageBox* box) {
    shown = box->text();
    box->done(QMessageBox::Ok);
  });
  QTest::mouseClick(Form1->BitBtn6, Qt::LeftButton);
  QTRY_VERIFY(!shown.isEmpty());
  SetMessageBoxHandler(recorder);
  QCOMPARE(shown, ConvertErrorShown(Quoted(QString(200, QChar('x')), kHugeLength)));
}

void TestHugeCell::resultsWindowAndReportQuoteTheBeginningToo() {
  LabWindows windows;
  TStringGrid* input = Form1->StringGrid1;
  input->setCell(5, 6, "1");
  PasteIntoCell(input, 4, 1, QString(kHugeLength, QChar(0x0436)));
  GoToActiveResultsWindow();
  Form3->Edit1->setText("2,3");
  QTest::mouseClick(Form3->BitBtn9, Qt::LeftButton);
  QTRY_COMPARE(windows.messages.boxes().size(), std::size_t(1));
  const QString quoted = Quoted(QString(200, QChar(0x0436)), kHugeLength);
  QCOMPARE(windows.messages.boxes().front().text, ConvertErrorShown(quoted));

  // The report's advice names the same message, and its page paints.
  ShowReportWindow();
  const LabReport& report = ReportWindowInstance()->report();
  QCOMPARE(report.readiness, LabReport::Readiness::InputNotCalculated);
  QVERIFY2(QString::fromStdString(ReadinessAdvice(report))
               .endsWith("с сообщением «" + quoted + " is not a valid floating point value»."),
           ReadinessAdvice(report).substr(0, 500).c_str());
  QVERIFY(!ReportWindowInstance()->Page->grab().isNull());
}

int main(int argc, char** argv) {
  LabApplication application(argc, argv);
  TestHugeCell test;
  return QTest::qExec(&test, argc, argv);
}

#include "tst_hugecell.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// How long the windows take over one huge cell text: the four windows built
// as the program builds them (the window tests' fixture), on the offscreen
// platform, the real message box shown. For each text size and kind it
// times, median of several runs:
//   input box     "Рассчитать" of the input window (the huge text in h of
//                 trial 1) until the error box has painted its text, and until
//                 the box has closed again and the loop is back;
//   results box   the same for the results window (the text in x_i of trial 1);
//   table paint   one repaint of the input table holding the text;
//   editor open   the cell's editor opened on the text and painted (cells of
//                 up to kMostEditedMegabytes);
//   report        the report window shown over the tables and its page painted;
//   copy          the whole input table copied to the clipboard.
//   bench/huge-cell.sh [runs, default 5] [sizes in MB, default 1]
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "LabWindows.h"
#include "WholeNumber.h"
#include "core/lab/TrialCoefficients.h"
#include "platform/application/LabApplication.h"
#include "platform/dialogs/MessageBox.h"
#include "ui/grid/TStringGrid.h"
#include "ui/report/ReportWindow.h"
#include "ui/windows/Unit1.h"
#include "ui/windows/Unit3.h"
#include "ui/windows/WorkingWindowsSnapshot.h"

namespace {

// The line editor lays out its whole text, about 0.65 s a megabyte: a
// larger cell's editor would take the run minutes.
constexpr int kMostEditedMegabytes = 4;

// A box that has not painted by then counts as frozen; the run goes on.
constexpr qint64 kGiveUpMs = 600000;

struct BoxTiming {
  double toPaintedMs = 0;
  double toClosedMs = 0;
  qsizetype textLength = 0;
};

// Notes when a message box has painted and closes it from the next turn of
// its loop, so the paint that was timed is complete.
class BoxWatch : public QObject {
 public:
  bool painted = false;
  qint64 paintedAtNs = 0;
  qsizetype textLength = 0;
  QElapsedTimer clock;

 protected:
  bool eventFilter(QObject* object, QEvent* event) override {
    if (event->type() != QEvent::Paint || painted || !object->isWidgetType()) return false;
    auto* box = qobject_cast<QMessageBox*>(static_cast<QWidget*>(object)->window());
    if (!box || !box->isVisible()) return false;
    painted = true;
    textLength = box->text().size();
    QMetaObject::invokeMethod(
        box,
        [this, box] {
          paintedAtNs = clock.nsecsElapsed();
          box->done(0);
        },
        Qt::QueuedConnection);
    return false;
  }
};

// Nanoseconds as milliseconds: a double holds every whole number of
// nanoseconds up to 2^53, over a hundred days, so nothing is lost.
double Milliseconds(qint64 nanoseconds) { return static_cast<double>(nanoseconds) / 1e6; }

BoxTiming TimeBox(QPushButton* button) {
  BoxWatch watch;
  qApp->installEventFilter(&watch);
  watch.clock.start();
  button->click();
  while (!watch.painted && watch.clock.elapsed() < kGiveUpMs) QCoreApplication::processEvents();
  // The box ran its loop inside the call above that painted it; what is left
  // is the windows coming back after it.
  QCoreApplication::processEvents();
  const qint64 closedNs = watch.clock.nsecsElapsed();
  qApp->removeEventFilter(&watch);
  if (!watch.painted) return {-1, -1, 0};
  return {Milliseconds(watch.paintedAtNs), Milliseconds(closedNs), watch.textLength};
}

double TimeMs(const std::function<void()>& step) {
  QElapsedTimer clock;
  clock.start();
  step();
  return Milliseconds(clock.nsecsElapsed());
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

long PeakResidentKb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  return -1;
}

QString HugeText(const QString& kind, qsizetype bytes) {
  if (kind == QLatin1String("cyrillic")) return QString(bytes / 2, QChar(0x0436));  // "ж", two bytes
  if (kind == QLatin1String("digits")) return QString(bytes, QLatin1Char('1'));
  return QString(bytes, QLatin1Char('x'));
}

void Print(const char* step, const QString& kind, int megabytes, const std::vector<double>& runs) {
  const auto [least, most] = std::minmax_element(runs.begin(), runs.end());
  std::printf("%-16s %-9s %4d MB  median %10.1f ms  (min %.1f, max %.1f)\n", step, qPrintable(kind),
              megabytes, Median(runs), *least, *most);
  std::fflush(stdout);
}

void BenchOneText(const QString& kind, int megabytes, int runs) {
  const QString text = HugeText(kind, static_cast<qsizetype>(megabytes) * 1024 * 1024);
  TStringGrid& input = *Form1->StringGrid1;
  qsizetype boxLength = 0;
  std::vector<double> inputBox, inputClosed, resultsBox, tablePaint, editor, report, copy;
  for (int run = 0; run < runs; ++run) {
    input.setCell(InputTable::kHColumn, 1, text);
    input.setCell(InputTable::kCoefficientColumn, 1, QString());
    Form1->activateWindow();
    QCoreApplication::processEvents();
    const BoxTiming box = TimeBox(Form1->BitBtn6);
    inputBox.push_back(box.toPaintedMs);
    inputClosed.push_back(box.toClosedMs);
    boxLength = box.textLength;
    tablePaint.push_back(TimeMs([&input] { input.viewport()->grab(); }));
    if (megabytes <= kMostEditedMegabytes) {
      editor.push_back(TimeMs([&input] {
        input.setCurrentCell(1, InputTable::kHColumn);
        input.edit(input.currentIndex());
        if (QWidget* opened = QApplication::focusWidget()) opened->grab();
      }));
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    }
    copy.push_back(TimeMs([&input] {
      input.selectAll();
      input.copySelection(true);
    }));
    report.push_back(TimeMs([] {
      ShowReportWindow(WorkingWindowsSource(*Form1));
      ReportWindowInstance()->Page->grab();
    }));
    ReportWindowInstance()->hide();

    input.setCell(InputTable::kHColumn, 1, QString());
    input.setCell(InputTable::kCoefficientColumn, 1, text);
    input.setCell(InputTable::kMeanColumn, InputTable::kMeanRow, QStringLiteral("1"));
    Form3->Edit1()->setText(QStringLiteral("2"));
    Form3->show();
    Form3->activateWindow();
    QCoreApplication::processEvents();
    resultsBox.push_back(TimeBox(Form3->BitBtn9).toPaintedMs);
    Form3->hide();
    input.setCell(InputTable::kCoefficientColumn, 1, QString());
    QGuiApplication::clipboard()->clear();
  }
  std::printf("the input window's box holds %lld characters\n", static_cast<long long>(boxLength));
  Print("input box", kind, megabytes, inputBox);
  Print("input box closed", kind, megabytes, inputClosed);
  Print("results box", kind, megabytes, resultsBox);
  Print("table paint", kind, megabytes, tablePaint);
  if (editor.empty()) {
    std::printf("editor open      %-9s %4d MB  not timed: above %d MB\n", qPrintable(kind), megabytes,
                kMostEditedMegabytes);
  } else {
    Print("editor open", kind, megabytes, editor);
  }
  Print("report", kind, megabytes, report);
  Print("copy", kind, megabytes, copy);
}

// A command-line number: below 1 counts as 1; a message and nullopt if the
// text is not a whole number.
std::optional<int> CountArgument(const char* what, const char* text) {
  const std::optional<int> count = WholeNumber<int>(text);
  if (!count) {
    std::fprintf(stderr, "huge_cell_bench: the %s must be a whole number, not \"%s\"\n", what, text);
    return std::nullopt;
  }
  return std::max(1, *count);
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  LabApplication application(argc, argv);
  const std::optional<int> runs = argc > 1 ? CountArgument("number of runs", argv[1]) : 5;
  if (!runs) return 2;
  std::vector<int> sizes;
  for (int i = 2; i < argc; ++i) {
    const std::optional<int> megabytes = CountArgument("size in MB", argv[i]);
    if (!megabytes) return 2;
    sizes.push_back(*megabytes);
  }
  if (sizes.empty()) sizes = {1};
  const LabWindows windows;
  // The real box: its layout is what is timed.
  SetMessageBoxHandler({});
  for (const int megabytes : sizes)
    for (const QString& kind :
         {QStringLiteral("latin"), QStringLiteral("cyrillic"), QStringLiteral("digits")})
      BenchOneText(kind, megabytes, *runs);
  std::printf("peak resident memory %ld MB\n", PeakResidentKb() / 1024);
  return 0;
}

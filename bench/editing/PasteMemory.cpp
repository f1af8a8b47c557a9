// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// One measurement of pasting into the input table, in a fresh process so
// its memory figures are its own: prints "seconds rss_growth_MB peak_growth_MB".
//   paste_memory pastes budget|unbounded   a hundred 1 MB one-cell pastes into h of trial 1
//   paste_memory refuse early|whole        a 50 MB block of rows that the table refuses:
//                                          read as the grid reads it, or read whole first
#include <sys/resource.h>
#include <unistd.h>

#include <QApplication>
#include <QClipboard>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <limits>
#include <string>

#include "core/errors/Errors.h"
#include "core/table/CellClipboard.h"
#include "ui/grid/CellEditHistory.h"
#include "ui/grid/TStringGrid.h"

namespace {

double ResidentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1e3;
}

constexpr int kPastes = 100;
constexpr qsizetype kPasteCharacters = qsizetype{1024} * 1024;
constexpr qsizetype kBlockCharacters = qsizetype{50} * 1024 * 1024;

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  const std::string what = argc > 2 ? argv[1] : "";
  const std::string how = argc > 2 ? argv[2] : "";
  TStringGrid grid(6, 11, TStringGrid::Editing::Editable);
  grid.setFixedFirstRow(true);
  grid.setFixedFirstColumn(true);
  grid.setCurrentCell(1, 1);
  if (how == "unbounded") grid.history().setByteBudget(std::numeric_limits<std::size_t>::max());

  QString block;
  if (what == "refuse") {
    block.reserve(kBlockCharacters);
    while (block.size() < kBlockCharacters) block += QStringLiteral("0,12\t1,5\t1,3\n");
    QGuiApplication::clipboard()->setText(block);
  }
  const double rssBefore = ResidentMegabytes();
  const double peakBefore = PeakMegabytes();
  const auto start = std::chrono::steady_clock::now();
  if (what == "pastes") {
    for (int paste = 0; paste < kPastes; ++paste) {
      QGuiApplication::clipboard()->setText(QString(kPasteCharacters, QChar(u'0' + paste % 10)));
      grid.pasteClipboard();
    }
  } else if (what == "refuse") {
    try {
      if (how == "whole")
        PlanPaste(ClipboardTextToBlock(QGuiApplication::clipboard()->text().toStdString()), {1, 1, 1, 1},
                  {6, 11, 1});
      else
        grid.pasteClipboard();
      std::fprintf(stderr, "the block was not refused\n");
      return 1;
    } catch (const EPasteError&) {
    }
  } else {
    std::fprintf(stderr, "usage: paste_memory pastes budget|unbounded | refuse early|whole\n");
    return 2;
  }
  const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
  std::printf("%.3f %.1f %.1f\n", seconds.count(), ResidentMegabytes() - rssBefore,
              PeakMegabytes() - peakBefore);
  return 0;
}

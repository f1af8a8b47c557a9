// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// What the report shows of the two working windows, taken as values at one
// moment: both tables' cell texts, the typed Student coefficient, the result
// line and the file the measurements came from. The working windows make it;
// the report reads no window's controls, so it never includes a window.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <string>

#include "core/lab/ErrorStatistics.h"
#include "core/lab/LabReport.h"
#include "core/table/CellTable.h"

class StudentNames;

struct LabSnapshot {
  CellGrid input;           // the input table, header row and label column included
  CellGrid results;         // the results table
  std::string coefficient;  // t as typed
  ResultLine line;          // as the results window shows it
  QString tableFileName;    // the file last opened or saved; empty before either
};

// The one function the working windows give the report, and the window whose
// controls it reads: a report window built over it goes when that window goes.
// The report window's name and group fields show and change `names`, which
// the table file keeps; without it the report window keeps them itself.
struct LabSnapshotSource {
  QObject* window = nullptr;
  std::function<LabSnapshot()> take;
  StudentNames* names = nullptr;
};

inline LabReport BuildLabReport(const LabSnapshot& snapshot) {
  return BuildLabReport(snapshot.input, snapshot.results, snapshot.coefficient, snapshot.line);
}

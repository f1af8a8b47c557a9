// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

#include "ui/windows/WorkingWindowsSnapshot.h"

#include <QLabel>

#include "ui/grid/GridCells.h"
#include "ui/windows/Unit1.h"
#include "ui/windows/Unit3.h"

// Copies the texts out of the global Form1 and Form3, so both windows must exist by then; the
// source carries the function itself, not a snapshot, so building it reads no cells.
LabSnapshot TakeLabSnapshot() {
  const ResultLine shown{Form3->Label10->text().toStdString(), Form3->Label11->text().toStdString()};
  return {Form1->TableTexts(), CopyOf(GridCells(*Form3->StringGrid1)),
          Form3->StudentCoefficientText().toStdString(), shown, Form1->TableFileName()};
}

LabSnapshotSource WorkingWindowsSource(TForm1& inputWindow) {
  return {&inputWindow, TakeLabSnapshot, inputWindow.ReportNames};
}

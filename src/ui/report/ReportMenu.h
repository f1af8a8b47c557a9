// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// The context menu of a working window: "Отчёт о работе…", "Копировать
// таблицу" and, in the results window, "Копировать результат". It answers a
// right-click that no control under the mouse answered itself: a cell editor
// or an edit field keeps its own menu, and so does a table, whose menu of
// cell commands gets "Отчёт о работе…" at its end.
#pragma once

#include "ui/report/LabSnapshot.h"

class QMainWindow;
class QMenu;
class QPoint;
class TStringGrid;

enum class ReportMenuItems { TableOnly, TableAndResult };

// `table` is the window's own table, the one "Копировать таблицу" copies;
// the report and "Копировать результат" take their snapshots from `source`.
void InstallReportMenu(QMainWindow& window, TStringGrid& table, ReportMenuItems items,
                       const LabSnapshotSource& source);

// The menu as it pops up at `globalPosition`; it deletes itself when closed.
QMenu* PopUpReportMenu(QMainWindow& window, TStringGrid& table, ReportMenuItems items,
                       const LabSnapshotSource& source, const QPoint& globalPosition);

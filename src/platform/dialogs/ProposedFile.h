// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// Where the file dialogs start: beside the table last opened or saved, with
// its name, so that saving again is one confirmation and the next table is
// looked for where the last one was; before any, in the user's documents.
//   ProposedTableFile("/home/a/lab/опыт.csv", FileDialogKind::Save) -> {"/home/a/lab", "опыт.csv"}
//   ProposedTableFile("", FileDialogKind::Open)  -> {documents, ""}
//   ProposedTableFile("", FileDialogKind::Save)  -> {documents, kUntitledTableName}
//   ProposedReportFile("/home/a/lab/опыт.csv")   -> {"/home/a/lab", "опыт.pdf"}
//   ProposedReportFile("")                       -> {documents, kUntitledReportName}
#pragma once

#include <QString>

#include "platform/dialogs/FileDialog.h"

// Names proposed before any table was opened or saved: what the window then
// shows as its title, so the file is named as the work it holds.
inline const QString kUntitledTableName = QStringLiteral("Исследование сопротивления движения вагонетки.csv");
inline const QString kUntitledReportName = QStringLiteral("Отчёт о лабораторной работе.pdf");

// The user's documents folder, or the home folder where there is none.
QString DocumentsFolder();

// `lastTableFile` is the full path of the table last opened or saved, empty
// before either.
FileProposal ProposedTableFile(const QString& lastTableFile, FileDialogKind kind);
// The report beside its table, named as the table with ".pdf" for its suffix.
FileProposal ProposedReportFile(const QString& lastTableFile);

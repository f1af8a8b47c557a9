// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// The report window "Отчёт о лабораторной работе": the lab report over what
// the two working windows show, laid out as the page it prints on, with the
// student's name and group to put on it, and the commands to print it and
// to save it as PDF. One instance, modeless, built the first time it is
// asked for; it takes a new snapshot of the windows whenever it is shown or
// activated, so it never shows results that the windows no longer hold.
#pragma once

#include <QPointer>
#include <QWidget>

#include "core/lab/LabReport.h"
#include "platform/dialogs/FileDialog.h"
#include "platform/printing/PrinterSetupDialog.h"
#include "ui/report/LabSnapshot.h"
#include "ui/report/ReportDocument.h"
#include "ui/report/StudentNames.h"

class QHBoxLayout;
class QLineEdit;
class QPushButton;

class ReportWindow : public QWidget {
  Q_OBJECT
 public:
  explicit ReportWindow(LabSnapshotSource source);

  void Refresh();       // takes a new snapshot of the working windows
  void PrintClick();    // "Печатать…"
  void SavePdfClick();  // "Сохранить в PDF…"

  const LabReport& report() const { return report_; }
  ReportHeader header() const;

  QLineEdit* StudentEdit;
  QLineEdit* GroupEdit;
  QPushButton* RefreshButton;
  QPushButton* PrintButton;
  QPushButton* PdfButton;
  QWidget* Page;  // the page as it prints
  PrinterSetupDialog PrintDialog;
  FileDialog PdfDialog{FileDialogKind::SaveReport};

 protected:
  bool event(QEvent* event) override;

 private:
  QHBoxLayout* buildBar();
  void bindNames();

  LabSnapshotSource source_;
  // The source's names, or the window's own without them; the source's go
  // with the input window, a moment before this window does.
  QPointer<StudentNames> names_;
  LabReport report_;
  QString tableFileName_;  // of the snapshot the report was built over
};

// The one report window, or nothing before it was first asked for.
ReportWindow* ReportWindowInstance();
// Builds the window over `source` on first use (a window already built keeps
// its own), takes a snapshot, shows it in front.
void ShowReportWindow(const LabSnapshotSource& source);

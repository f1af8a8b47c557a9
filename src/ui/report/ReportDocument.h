// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// The lab report laid out as a document on one A4 page: title, date, the
// student's data, the tables of the trials and of the statistics, the plot,
// the stated result and the checks. The same page is shown in the report
// window, printed and written as PDF.
#pragma once

#include <QByteArray>
#include <QRectF>
#include <QString>

#include "core/lab/LabReport.h"

class QPainter;
class QPrinter;

// What the report says about whose work it is.
struct ReportHeader {
  QString student;
  QString group;
  QString source;  // the file the measurements came from, if known
  QString date;    // dd.MM.yyyy
};

// Today's date as the report writes it.
QString ReportDate();

// Where the page's two tables lie, in the painter's device units.
struct ReportPageLayout {
  QRectF trialsTable;
  QRectF statisticsTable;
};

// Paints the page into `page` (device units); `page` keeps the A4 proportions.
ReportPageLayout PaintReportPage(QPainter& painter, const QRectF& page, const LabReport& report,
                                 const ReportHeader& header);

// The page's tables as a screen reader reads them: the captions' symbols on
// one line ("x_i", "Δx_i^2", "k_γ, %"), cells tab-separated, a line a row.
QString TrialsTableText(const LabReport& report);
QString StatisticsTableText(const LabReport& report);

// The page as a PDF file's bytes: one A4 page, text kept as text.
QByteArray ReportPdf(const LabReport& report, const ReportHeader& header);

// Prints the page on `printer`, A4. Throws EPrinter when it cannot be opened.
void PrintReport(QPrinter& printer, const LabReport& report, const ReportHeader& header);

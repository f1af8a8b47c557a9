// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// The class summary as a PDF: the summary's table on the first page (and on
// as many more as its rows need), then the report page of each table that
// could be read, in the summary's order, drawn by the report's own
// PaintReportPage, so each is the page the report window would save.
#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

#include "core/lab/ClassSummary.h"
#include "ui/report/ReportDocument.h"

struct ReportPage {
  LabReport report;
  ReportHeader header;
};

// A4 pages, text kept as text.
QByteArray SummaryPdf(const std::vector<SummaryRow>& rows, const std::vector<ReportPage>& pages,
                      const QString& date);

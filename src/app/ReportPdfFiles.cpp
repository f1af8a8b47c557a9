// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

#include "app/ReportPdfFiles.h"

#include <QByteArray>
#include <QString>
#include <string_view>

#include "app/OffscreenPainting.h"
#include "core/table/TableFile.h"
#include "ui/report/ReportDocument.h"
#include "ui/report/SummaryDocument.h"

namespace {

// The view carries the length because PDF data may hold NUL bytes, where a C string would end. It
// borrows from `bytes`, which outlives the call.
void WriteBytes(const std::string& path, const QByteArray& bytes) {
  WriteFileReplacing(path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

ReportHeader HeaderOf(const TableReport& table) {
  return {QString::fromStdString(table.student), QString::fromStdString(table.group),
          QString::fromStdString(table.file), ReportDate()};
}

void WriteReportPdf(const std::string& path, const TableReport& table) {
  // Must come before the drawing, which needs the application object and the loaded faces. If it
  // throws, the file at `path` has not been touched.
  const OffscreenPainting painting;
  WriteBytes(path, ReportPdf(table.report, HeaderOf(table)));
}

void WriteSummaryPdf(const std::string& path, const std::vector<SummaryRow>& rows,
                     const std::vector<TableReport>& tables) {
  std::vector<ReportPage> pages;
  // An unreadable table has no page but keeps its row: three tables with one unreadable give three
  // rows and two report pages.
  for (const TableReport& table : tables)
    if (table.fileError.empty()) pages.push_back({table.report, HeaderOf(table)});
  const OffscreenPainting painting;
  WriteBytes(path, SummaryPdf(rows, pages, ReportDate()));
}

}  // namespace

const PdfWriters& ReportPdfWriters() {
  // Static, so the returned reference, and a pointer taken from it, stay valid after the call.
  static constexpr PdfWriters writers{WriteReportPdf, WriteSummaryPdf};
  return writers;
}

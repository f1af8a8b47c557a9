// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

#include "ui/report/ReportDocument.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "core/errors/Errors.h"
#include "core/text/QuotedText.h"
#include "ui/fonts/Fonts.h"
#include "ui/pictures/FormulaRuns.h"
#include "ui/report/ReportPlot.h"

namespace {

// The page is laid out in tenths of a millimetre of A4.
constexpr qreal kPageWidth = 2100;
constexpr qreal kPageHeight = 2970;
constexpr qreal kMargin = 180;
// A point is 1/72 inch and an inch is 254 tenths of a millimetre, so 12 points come to about 42
// tenths.
constexpr qreal kTenthsPerPoint = 254.0 / 72;
constexpr qreal kTableRow = 50;
// Both the height of the plot's box and the distance the writer skips after it.
constexpr qreal kPlotHeight = 700;
constexpr int kConclusionLines = 3;
constexpr qreal kHandwritingLine = 80;  // 8 mm, a line of handwriting
// One width per caption of kTrialHeader, in the same order. They add up to 1720, within the 1740
// left between the margins (2100 - 2 * 180).
const std::vector<qreal> kTrialColumns = {120, 200, 200, 200, 280, 360, 360};
// These also add up to 1720, so both tables end at the same right edge.
const std::vector<qreal> kStatisticsColumns = {290, 290, 290, 210, 290, 350};

QString Text(const std::string& text) { return QString::fromStdString(text); }

// A text of the tables, only its beginning when it is long: a cell of the
// page is 2 or 3 cm wide, and a megabyte drawn into it took a second to lay out.
QString CellText(const std::string& text) { return Text(ShortenedText(text)); }

// Writes lines down the page, keeping the place of the next one.
class PageWriter {
 public:
  // The scale is device units per tenth of a millimetre and comes from the page's width alone, so
  // the caller must pass a page of A4 proportions for the height to fit.
  PageWriter(QPainter& painter, const QRectF& page)
      : painter_(painter), origin_(page.topLeft()), scale_(page.width() / kPageWidth), y_(kMargin) {}

  qreal scale() const { return scale_; }
  qreal y() const { return y_; }
  void skip(qreal tenths) { y_ += tenths; }

  // Goes from points to tenths to device pixels: on a 600 dpi A4 page the scale is about 2.36, so
  // 11 points become 92 pixels. The lower limit of 1 keeps the size valid on a very small page.
  QFont font(qreal points, bool bold = false) const {
    return DesignedFont(kSerifFace,
                        std::max(1, static_cast<int>(std::lround(points * kTenthsPerPoint * scale_))), bold);
  }

  // The way from layout tenths to device coordinates; the page's origin is added here, so callers
  // count from its corner.
  QRectF rect(qreal left, qreal top, qreal width, qreal height) const {
    return {origin_.x() + left * scale_, origin_.y() + top * scale_, width * scale_, height * scale_};
  }

  // A paragraph across the text width, wrapped; the place moves below it.
  void paragraph(const QString& text, qreal points, bool bold = false, Qt::Alignment align = Qt::AlignLeft,
                 const QColor& colour = Qt::black) {
    painter_.setFont(font(points, bold));
    painter_.setPen(colour);
    // The box is a whole page high, so a long paragraph is measured in full and not cut to the
    // room left. Nothing here starts a new page.
    const QRectF box = rect(kMargin, y_, kPageWidth - 2 * kMargin, kPageHeight);
    // Measured with the font set above and the same flags as the drawing, so the height matches
    // the wrapped lines.
    const QRectF used = painter_.boundingRect(box, static_cast<int>(align) | Qt::TextWordWrap, text);
    painter_.drawText(box, static_cast<int>(align) | Qt::TextWordWrap, text);
    // The height comes back in device units and is divided to tenths; the gap below is 35% of the
    // type size, about 12 tenths at 10 points.
    y_ += used.height() / scale_ + points * kTenthsPerPoint * 0.35;
  }

  // A ruled table with the given column widths (tenths of a millimetre): a
  // header row that writes the quantities as the windows do, then the rows.
  // Returns where the table lies.
  QRectF table(const std::vector<FormulaLine>& header, const std::vector<std::vector<QString>>& rows,
               const std::vector<qreal>& widths, qreal points) {
    // Kept because y_ moves down with each row, and the returned rectangle needs the start.
    const qreal top = y_;
    painter_.setPen(QPen(Qt::black, 2 * scale_));
    qreal left = kMargin;
    for (std::size_t c = 0; c < widths.size(); ++c) {
      const QRectF cell = rect(left, y_, widths[c], kTableRow);
      painter_.drawRect(cell);
      // The widths decide the number of columns; a header shorter than them leaves its last cells
      // empty but ruled.
      if (c < header.size()) DrawFormulaLine(painter_, header[c], inside(cell), Qt::AlignRight, font(points));
      left += widths[c];
    }
    y_ += kTableRow;
    // Set after the header, whose lines get their font as an argument, so the rows don't depend on
    // what that drawing left in the painter.
    painter_.setFont(font(points));
    for (const std::vector<QString>& row : rows) {
      left = kMargin;
      for (std::size_t c = 0; c < widths.size(); ++c) {
        const QRectF cell = rect(left, y_, widths[c], kTableRow);
        painter_.drawRect(cell);
        if (c < row.size()) painter_.drawText(inside(cell), Qt::AlignVCenter | Qt::AlignRight, row[c]);
        left += widths[c];
      }
      y_ += kTableRow;
    }
    // Taken before the gap is added, so it covers the header and the rows only, in device
    // coordinates.
    const QRectF drawn =
        rect(kMargin, top, std::accumulate(widths.begin(), widths.end(), qreal{0}), y_ - top);
    y_ += 40;
    return drawn;
  }

  // Lines to write on by hand across the text width, `spacing` apart.
  void ruledLines(int count, qreal spacing) {
    painter_.setPen(QPen(Qt::black, 2 * scale_));
    for (int line = 1; line <= count; ++line) {
      const qreal y = y_ + line * spacing;
      // Empty rectangles serve only to turn the two end points into device coordinates.
      painter_.drawLine(rect(kMargin, y, 0, 0).topLeft(), rect(kPageWidth - kMargin, y, 0, 0).topLeft());
    }
    y_ += count * spacing + 40;
  }

 private:
  // Insets the sides by 0.8 mm so right-aligned text stays clear of the rule; the height is kept
  // for vertical centring.
  QRectF inside(const QRectF& cell) const { return cell.adjusted(8 * scale_, 0, -8 * scale_, 0); }

  // Borrowed, so the painter must outlive the writer.
  QPainter& painter_;
  QPointF origin_;
  qreal scale_;
  // Top of the next item, in tenths from the page's top, not in device units.
  qreal y_;
};

// The order must match the cells in TrialRows and the widths in kTrialColumns; they are paired by
// position alone.
const std::vector<FormulaLine> kTrialHeader = {
    {TextRun(QStringLiteral("№"))},        {TextRun(QStringLiteral("h"))},
    {TextRun(QStringLiteral("L1"))},       {TextRun(QStringLiteral("L2"))},
    {SymbolRun(Formula::TrialSymbol)},     {SymbolRun(Formula::DeviationSymbol)},
    {SymbolRun(Formula::SquaredDeviation)}};

// Paired by position with StatisticsRows and kStatisticsColumns.
const std::vector<FormulaLine> kStatisticsHeader = {
    {SymbolRun(Formula::MeanSymbol)},
    {SymbolRun(Formula::ObservationDeviationSymbol)},
    {SymbolRun(Formula::MeanDeviationSymbol)},
    {SymbolRun(Formula::StudentCoefficientSymbol)},
    {SymbolRun(Formula::MaximumErrorSymbol)},
    {SymbolRun(Formula::RelativeErrorSymbol), TextRun(QStringLiteral(", %"))}};

std::vector<std::vector<QString>> TrialRows(const LabReport& report) {
  std::vector<std::vector<QString>> rows;
  for (int trial = 1; trial <= kTrialCount; ++trial) {
    // Trials are numbered from 1 on the page but stored from 0.
    const TrialTexts& t = report.trials[static_cast<std::size_t>(trial - 1)];
    rows.push_back({QString::number(trial), CellText(t.h).trimmed(), CellText(t.l1).trimmed(),
                    CellText(t.l2).trimmed(), CellText(t.coefficient), CellText(t.deviation),
                    CellText(t.square)});
  }
  return rows;
}

// A single row, kept as a list of rows so that it goes through the same table and text functions
// as the trials.
std::vector<std::vector<QString>> StatisticsRows(const LabReport& report) {
  return {{CellText(report.mean), CellText(report.observationDeviation), CellText(report.meanDeviation),
           CellText(report.coefficient), CellText(report.maximumError), CellText(report.relativeError)}};
}

// What the student writes by hand and the teacher signs.
void WriteConclusionAndSignature(PageWriter& writer) {
  writer.skip(30);
  writer.paragraph(QStringLiteral("Вывод:"), 11, true);
  writer.ruledLines(kConclusionLines, kHandwritingLine);
  writer.paragraph(QStringLiteral("Преподаватель: ______________________    Подпись: ______________    "
                                  "Дата: ______________"),
                   11);
}

// Text of spaces alone counts as missing and gives a line to fill in by hand; other text is
// returned as it is, untrimmed.
QString Blank(const QString& text) {
  return text.trimmed().isEmpty() ? QStringLiteral("________________") : text;
}

// The table on lines of text, the symbols of its captions on one line.
QString TableText(const std::vector<FormulaLine>& header, const std::vector<std::vector<QString>>& rows) {
  // Cells are parted by tabs and rows by line breaks, with no break after the last row, the form
  // spreadsheets take when pasting.
  QStringList lines;
  QStringList captions;
  for (const FormulaLine& caption : header) captions << LinearText(caption);
  lines << captions.join(u'\t');
  for (const std::vector<QString>& row : rows) lines << QStringList(row.begin(), row.end()).join(u'\t');
  return lines.join(u'\n');
}

}  // namespace

QString ReportDate() { return QString::fromStdString(ReportDateText()); }

// Built from the same header and rows as the page, so the copied text agrees with the printed
// table, shortened long cells included.
QString TrialsTableText(const LabReport& report) { return TableText(kTrialHeader, TrialRows(report)); }

QString StatisticsTableText(const LabReport& report) {
  return TableText(kStatisticsHeader, StatisticsRows(report));
}

// Paints from top to bottom through one PageWriter, so each block's place depends on those before
// it. The header block and both tables are always drawn; the plot, the statement and the verdicts
// appear only when the report is ready. The returned layout holds the tables' rectangles in the
// painter's coordinates.
ReportPageLayout PaintReportPage(QPainter& painter, const QRectF& page, const LabReport& report,
                                 const ReportHeader& header) {
  ReportPageLayout layout;
  // Paired with a restore on each of the two return paths, so the caller gets its pen and font
  // back.
  painter.save();
  painter.fillRect(page, Qt::white);
  PageWriter writer(painter, page);
  writer.paragraph(Text(TitleText()), 16, true, Qt::AlignHCenter);
  writer.paragraph(QStringLiteral("«%1»").arg(Text(WorkTitleText())), 12, false, Qt::AlignHCenter);
  writer.skip(30);
  writer.paragraph(QStringLiteral("Студент: %1    Группа: %2    Дата: %3")
                       .arg(Blank(header.student), Blank(header.group), header.date),
                   11);
  // Without a source the line is left out altogether, and everything below moves up.
  if (!header.source.isEmpty()) writer.paragraph(QStringLiteral("Данные: %1").arg(header.source), 10);
  writer.skip(20);

  writer.paragraph(QStringLiteral("Измерения и отклонения"), 11, true);
  layout.trialsTable = writer.table(kTrialHeader, TrialRows(report), kTrialColumns, 9);
  writer.paragraph(QStringLiteral("Статистика"), 11, true);
  layout.statisticsTable = writer.table(kStatisticsHeader, StatisticsRows(report), kStatisticsColumns, 9);
  writer.paragraph(QStringLiteral("Результат расчёта: %1").arg(Text(ResultLineText(report.line))), 10);

  // A report that isn't ready gets advice in dark red in place of the plot and the verdicts, but
  // keeps the space for the conclusion and signature.
  if (report.readiness != LabReport::Readiness::Ready) {
    writer.skip(30);
    writer.paragraph(Text(ReadinessAdvice(report)), 12, true, Qt::AlignLeft, QColor(160, 0, 0));
    WriteConclusionAndSignature(writer);
    painter.restore();
    return layout;
  }
  writer.skip(20);
  // The plot is drawn in a box at the writer's place but doesn't move it, so the skip below has to
  // cover its height. The last argument is 9 points in device units.
  DrawTrialPlot(painter, writer.rect(kMargin, writer.y(), kPageWidth - 2 * kMargin, kPlotHeight),
                PlotDataOf(report), 9 * kTenthsPerPoint * writer.scale());
  writer.skip(kPlotHeight + 40);
  writer.paragraph(QStringLiteral("Результат измерения: %1").arg(Text(StatementText(report))), 13, true);
  writer.skip(10);
  // The check holds a level only when the coefficient was matched to one; otherwise the verdict
  // below turns bold and dark red.
  const bool coefficientMatches = report.coefficientCheck.level.has_value();
  writer.paragraph(Text(CoefficientVerdict(report)), 11, !coefficientMatches, Qt::AlignLeft,
                   coefficientMatches ? QColor(Qt::black) : QColor(160, 0, 0));
  // A suspected gross error is set off in the same way, bold and dark red.
  writer.paragraph(Text(GrossErrorVerdict(report)), 11, report.grossError.suspect, Qt::AlignLeft,
                   report.grossError.suspect ? QColor(160, 0, 0) : QColor(Qt::black));
  WriteConclusionAndSignature(writer);
  painter.restore();
  return layout;
}

namespace {

// The page fills the printable area's width at A4's proportions.
QRectF PageIn(const QRectF& printable) {
  // Takes the full width unless the height would then overflow. An area of 2000 x 2000 gives a
  // width of 1414 and a height of 2000, with the spare strip left on the right.
  const qreal width = std::min(printable.width(), printable.height() * kPageWidth / kPageHeight);
  return {printable.left(), printable.top(), width, width * kPageHeight / kPageWidth};
}

}  // namespace

QByteArray ReportPdf(const LabReport& report, const ReportHeader& header) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  {
    // The painter and then the writer are destroyed at the end of this block, which completes the
    // PDF in the buffer before the bytes are returned.
    QPdfWriter writer(&buffer);
    writer.setPageSize(QPageSize(QPageSize::A4));
    // The layout keeps its own margins, so the writer's are zero and its width and height span the
    // whole sheet.
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setResolution(600);
    writer.setTitle(Text(TitleText()));
    writer.setCreator(QStringLiteral("vagonetka"));
    QPainter painter(&writer);
    PaintReportPage(painter, QRectF(0, 0, writer.width(), writer.height()), report, header);
  }
  return bytes;
}

// Prints the page on the given printer and throws EPrinter, before painting anything, if the
// printer is not valid or painting can't begin.
void PrintReport(QPrinter& printer, const LabReport& report, const ReportHeader& header) {
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setDocName(Text(TitleText()));
  // Zeros stand for no page range in Qt, so the whole document is printed.
  printer.setFromTo(0, 0);
  QPainter painter;
  if (!printer.isValid() || !painter.begin(&printer)) throw EPrinter("Printer selected is not valid");
  // The size is read after A4 has been set. The printer's area may not have A4's proportions, so
  // PageIn fits the page into it.
  PaintReportPage(painter, PageIn(QRectF(QPointF(0, 0), QSizeF(printer.width(), printer.height()))), report,
                  header);
  painter.end();
}

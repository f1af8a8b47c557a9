// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

#include "ui/report/SummaryDocument.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextOption>
#include <algorithm>

#include "core/text/QuotedText.h"
#include "ui/fonts/Fonts.h"

namespace {

// Laid out in tenths of a millimetre of A4 turned landscape, so the nine
// columns have room; the report pages after it are upright, as printed.
constexpr qreal kPageWidth = 2970;
constexpr qreal kPageHeight = 2100;
constexpr qreal kMargin = 150;
constexpr qreal kCellPadding = 8;
constexpr int kResolution = 600;
// At 600 dots per inch a tenth of a millimetre is 600 / 254 ≈ 2.36 device units.
constexpr qreal kTenthsPerInch = 254;
// File, student, group, x̄, Δx, result, P, slip, reason: the reason is the
// longest text; the numbers' columns fit "0,0012829000" and "0,0500 ± 0,0013".
const std::vector<qreal> kColumnWidths = {420, 300, 150, 170, 200, 270, 250, 220, 690};

QString Text(const std::string& text) { return QString::fromStdString(text); }

// Writes the summary from top to bottom. y_ is the next free height in tenths of a millimetre;
// title(), row() and count() each draw at it and move it down, so the order of calls is the order
// on the page. Lengths turn into device units only through scale_.
class SummaryPages {
 public:
  SummaryPages(QPdfWriter& writer, QPainter& painter)
      : writer_(writer), painter_(painter), scale_(writer.resolution() / kTenthsPerInch) {}

  void title(const QString& text, const QString& date) {
    line(text, 14, true);
    line("Дата: " + date, 10, false);
    y_ += 30;
  }

  // Measures all nine cells before drawing any: the tallest text sets the height of the whole row,
  // and a row has to be moved to a new page whole.
  void row(const std::vector<std::string>& cells, bool header) {
    painter_.setFont(font(8, header));
    std::vector<QString> texts;
    qreal height = 0;
    for (std::size_t c = 0; c < kColumnWidths.size(); ++c) {
      // A row with fewer cells than columns is filled up with empty ones, so texts[c] below exists
      // for every column.
      texts.push_back(c < cells.size() ? Text(ShortenedText(cells[c])) : QString());
      // As tall as the page, so that only the column's width makes the text wrap while it is
      // measured.
      const QRectF box = rect(0, 0, kColumnWidths[c] - 2 * kCellPadding, kPageHeight);
      height = std::max(height, painter_.boundingRect(box, texts.back(), CellOption()).height() / scale_);
    }
    height += 2 * kCellPadding;
    // Rows may reach down to 2100 - 150 = 1950: one 60 high at 1900 would end at 1960, so it
    // starts the next page at 150.
    if (y_ + height > kPageHeight - kMargin) {
      writer_.newPage();
      y_ = kMargin;
    }
    // The nine widths add up to 2670, the page's width less both margins; a change to one has to
    // be made up in another.
    qreal left = kMargin;
    painter_.setPen(QPen(Qt::black, 2 * scale_));
    for (std::size_t c = 0; c < kColumnWidths.size(); ++c) {
      const QRectF cell = rect(left, y_, kColumnWidths[c], height);
      painter_.drawRect(cell);
      painter_.drawText(
          cell.adjusted(kCellPadding * scale_, kCellPadding * scale_, -kCellPadding * scale_, 0), texts[c],
          CellOption());
      left += kColumnWidths[c];
    }
    y_ += height;
  }

  void count(const QString& text) {
    y_ += 30;
    line(text, 10, false);
  }

 private:
  // Words wrap at their boundaries; a path longer than its cell, anywhere.
  static QTextOption CellOption() {
    QTextOption option(Qt::AlignLeft | Qt::AlignTop);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    return option;
  }

  // Points become device units through 72 to the inch: 8 points are 8 / 72 * 600 ≈ 66.7, rounded
  // to 67.
  QFont font(qreal points, bool bold) const {
    return DesignedFont(kSerifFace, std::max(1, qRound(points * kTenthsPerInch / 72 * scale_)), bold);
  }

  QRectF rect(qreal left, qreal top, qreal width, qreal height) const {
    return {left * scale_, top * scale_, width * scale_, height * scale_};
  }

  void line(const QString& text, qreal points, bool bold) {
    painter_.setFont(font(points, bold));
    painter_.setPen(Qt::black);
    const QRectF box = rect(kMargin, y_, kPageWidth - 2 * kMargin, kPageHeight);
    const QRectF used = painter_.boundingRect(box, Qt::AlignLeft | Qt::TextWordWrap, text);
    painter_.drawText(box, Qt::AlignLeft | Qt::TextWordWrap, text);
    // The measured height is in device units, y_ in tenths; a text that wraps pushes what follows
    // further down.
    y_ += used.height() / scale_ + 10;
  }

  QPdfWriter& writer_;
  QPainter& painter_;
  qreal scale_;
  qreal y_ = kMargin;
};

}  // namespace

QByteArray SummaryPdf(const std::vector<SummaryRow>& rows, const std::vector<ReportPage>& pages,
                      const QString& date) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&buffer);
    writer.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(0, 0, 0, 0)));
    // Set before SummaryPages is built, which reads the resolution once for its scale.
    writer.setResolution(kResolution);
    writer.setTitle(Text(SummaryTitleText()));
    writer.setCreator(QStringLiteral("vagonetka"));
    QPainter painter(&writer);
    SummaryPages summary(writer, painter);
    summary.title(Text(SummaryTitleText()), date);
    summary.row(SummaryCaptions(), true);
    for (const SummaryRow& row : rows) summary.row(SummaryCells(row), false);
    summary.count(Text(SummaryCountText(rows)));
    // A layout changed while painting holds from the next newPage(), so the summary's last page
    // stays landscape. With no report pages, no empty sheet follows it.
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    for (const ReportPage& page : pages) {
      writer.newPage();
      PaintReportPage(painter, QRectF(0, 0, writer.width(), writer.height()), page.report, page.header);
    }
  }
  // Read only after the block above has closed: the painter's end completes the PDF in the buffer.
  return bytes;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

#include "ui/report/ReportPlot.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "core/lab/PlotScale.h"
#include "core/number/NumberText.h"
#include "ui/fonts/Fonts.h"
#include "ui/pictures/FormulaRuns.h"

namespace {

constexpr int kMostValueTicks = 7;

QString Text(const std::string& text) { return QString::fromStdString(text); }

// Where the plot lies in its area and how a trial and a value map into it.
struct PlotFrame {
  QRectF area;  // the whole picture, captions included
  QRectF plot;  // inside the axes
  AxisScale axis;
  qreal fontUnit;
  qreal labelWidth;  // of the widest value label
  qreal gap;         // between a label and what it names

  qreal xOf(double trial) const { return plot.left() + (trial - 0.5) / kTrialCount * plot.width(); }
  qreal yOf(double value) const {
    return plot.bottom() - (value - axis.low) / (axis.high - axis.low) * plot.height();
  }
  qreal tickLength() const { return fontUnit * 0.4; }
};

// Round ticks that cover every value and the whole band.
AxisScale ValueAxis(const TrialPlotData& data) {
  double low = std::min(data.mean - data.error, *std::min_element(data.values.begin(), data.values.end()));
  double high = std::max(data.mean + data.error, *std::max_element(data.values.begin(), data.values.end()));
  // A little room, so no point sits on the frame.
  const double room = (high - low) * 0.08;
  low -= room;
  high += room;
  return NiceAxis(low, high, kMostValueTicks);
}

// The value axis's caption, written up its side; the legend above the plot.
const FormulaLine kValueCaption = {TextRun(QStringLiteral("коэффициент сопротивления ")),
                                   SymbolRun(Formula::TrialSymbol)};
const FormulaLine kLegend = {SymbolRun(Formula::TrialSymbol),
                             TextRun(QStringLiteral(" — опыты; штриховая линия: ")),
                             SymbolRun(Formula::MeanSymbol), TextRun(QStringLiteral("; полоса: ")),
                             SymbolRun(Formula::ResultLineBand)};
constexpr qreal kCaptionColumn = 1.8;  // font units left of the value labels for the caption

// The axis caption and the value labels take the left, the legend the top,
// the trial numbers and the axis caption the bottom.
PlotFrame FrameOf(const QRectF& area, const AxisScale& axis, const QFontMetricsF& metrics, qreal fontUnit) {
  qreal labelWidth = 0;
  for (double tick : TickValues(axis))
    labelWidth = std::max(labelWidth, metrics.horizontalAdvance(Text(TickText(tick, axis.decimals))));
  const qreal gap = fontUnit * 0.5;
  const qreal captionWidth = fontUnit * kCaptionColumn;
  const QRectF plot(area.left() + captionWidth + labelWidth + 2 * gap, area.top() + fontUnit * 1.8,
                    area.width() - captionWidth - labelWidth - 3 * gap, area.height() - fontUnit * 4.4);
  return {area, plot, axis, fontUnit, labelWidth, gap};
}

// The band and the mean's line first, so the axes and points lie on top of them.
void DrawBand(QPainter& painter, const PlotFrame& frame, const TrialPlotData& data) {
  const QRectF band(QPointF(frame.plot.left(), frame.yOf(data.mean + data.error)),
                    QPointF(frame.plot.right(), frame.yOf(data.mean - data.error)));
  painter.fillRect(band.normalized(), kPlotBandColour);
  painter.setPen(QPen(kPlotPointColour, frame.fontUnit * 0.12, Qt::DashLine));
  painter.drawLine(QPointF(frame.plot.left(), frame.yOf(data.mean)),
                   QPointF(frame.plot.right(), frame.yOf(data.mean)));
}

void DrawValueTicks(QPainter& painter, const PlotFrame& frame) {
  const qreal unit = frame.fontUnit;
  for (double value : TickValues(frame.axis)) {
    const qreal y = frame.yOf(value);
    painter.drawLine(QPointF(frame.plot.left() - frame.tickLength(), y), QPointF(frame.plot.left(), y));
    const QString label = Text(TickText(value, frame.axis.decimals));
    painter.drawText(QRectF(frame.plot.left() - frame.labelWidth - 2 * frame.gap, y - unit,
                            frame.labelWidth + frame.gap, 2 * unit),
                     Qt::AlignRight | Qt::AlignVCenter, label);
  }
}

void DrawTrialTicks(QPainter& painter, const PlotFrame& frame) {
  const qreal unit = frame.fontUnit;
  const qreal bottom = frame.plot.bottom();
  for (int trial = 1; trial <= kTrialCount; ++trial) {
    const qreal x = frame.xOf(trial);
    painter.drawLine(QPointF(x, bottom), QPointF(x, bottom + frame.tickLength()));
    painter.drawText(QRectF(x - 2 * unit, bottom + frame.tickLength(), 4 * unit, 1.4 * unit),
                     Qt::AlignHCenter | Qt::AlignTop, QString::number(trial));
  }
}

void DrawCaptions(QPainter& painter, const PlotFrame& frame) {
  const qreal unit = frame.fontUnit;
  const QRectF& plot = frame.plot;
  painter.drawText(
      QRectF(plot.left(), plot.bottom() + frame.tickLength() + 1.4 * unit, plot.width(), 1.4 * unit),
      Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("номер опыта"));
  const QFont font = painter.font();
  DrawFormulaLine(painter, kLegend, QRectF(plot.left(), frame.area.top(), plot.width(), 1.6 * unit),
                  Qt::AlignLeft, font);
  // Turned a quarter left, reading upwards along the value axis.
  painter.save();
  painter.translate(frame.area.left(), plot.center().y());
  painter.rotate(-90);
  DrawFormulaLine(painter, kValueCaption, QRectF(-plot.height() / 2, 0, plot.height(), unit * kCaptionColumn),
                  Qt::AlignHCenter, font);
  painter.restore();
}

// The trial suspected of a slip larger and in its own colour.
void DrawPoints(QPainter& painter, const PlotFrame& frame, const TrialPlotData& data) {
  const qreal radius = frame.fontUnit * 0.3;
  for (int trial = 1; trial <= kTrialCount; ++trial) {
    const QColor colour = trial == data.suspectTrial ? kPlotSlipColour : kPlotPointColour;
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    const qreal r = trial == data.suspectTrial ? radius * 1.4 : radius;
    const double value = data.values[static_cast<std::size_t>(trial - 1)];
    painter.drawEllipse(QPointF(frame.xOf(trial), frame.yOf(value)), r, r);
  }
}

}  // namespace

TrialPlotData PlotDataOf(const LabReport& report) {
  TrialPlotData data;
  for (std::size_t i = 0; i < data.values.size(); ++i)
    data.values[i] = static_cast<double>(TextToNumber(report.trials[i].coefficient));
  data.mean = static_cast<double>(TextToNumber(report.mean));
  data.error = std::fabs(static_cast<double>(TextToNumber(report.maximumError)));
  if (report.grossError.suspect) data.suspectTrial = report.grossError.trial;
  return data;
}

void DrawTrialPlot(QPainter& painter, const QRectF& area, const TrialPlotData& data, qreal fontUnit) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  const QFont font = DesignedFont(kSerifFace, std::max(1, static_cast<int>(std::lround(fontUnit))));
  painter.setFont(font);
  const PlotFrame frame = FrameOf(area, ValueAxis(data), QFontMetricsF(font, painter.device()), fontUnit);
  DrawBand(painter, frame, data);
  // The frame, the ticks and every label in the axes' pen.
  painter.setPen(QPen(Qt::black, fontUnit * 0.08));
  painter.drawRect(frame.plot);
  DrawValueTicks(painter, frame);
  DrawTrialTicks(painter, frame);
  DrawCaptions(painter, frame);
  DrawPoints(painter, frame, data);
  painter.restore();
}

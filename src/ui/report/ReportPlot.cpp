#include "ui/report/ReportPlot.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "core/lab/PlotScale.h"
#include "core/number/NumberText.h"
#include "ui/fonts/Fonts.h"

namespace {

constexpr int kMostValueTicks = 7;

QString Text(const std::string& text) { return QString::fromStdString(text); }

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
  QFont font = DesignedFont(kSerifFace, std::max(1, static_cast<int>(std::lround(fontUnit))));
  painter.setFont(font);
  const QFontMetricsF metrics(font, painter.device());

  double low = std::min(data.mean - data.error, *std::min_element(data.values.begin(), data.values.end()));
  double high = std::max(data.mean + data.error, *std::max_element(data.values.begin(), data.values.end()));
  // A little room, so no point sits on the frame.
  const double room = (high - low) * 0.08;
  low -= room;
  high += room;
  const AxisScale axis = NiceAxis(low, high, kMostValueTicks);
  low = axis.low;
  high = axis.high;

  qreal labelWidth = 0;
  for (double tick : TickValues(axis))
    labelWidth = std::max(labelWidth, metrics.horizontalAdvance(Text(TickText(tick, axis.decimals))));
  const qreal gap = fontUnit * 0.5;
  const QRectF plot(area.left() + labelWidth + 2 * gap, area.top() + fontUnit * 1.6,
                    area.width() - labelWidth - 3 * gap, area.height() - fontUnit * 4.2);

  const auto xOf = [&](double trial) { return plot.left() + (trial - 0.5) / kTrialCount * plot.width(); };
  const auto yOf = [&](double value) { return plot.bottom() - (value - low) / (high - low) * plot.height(); };

  // The band first, so the lines and points lie on top of it.
  const QRectF band(QPointF(plot.left(), yOf(data.mean + data.error)),
                    QPointF(plot.right(), yOf(data.mean - data.error)));
  painter.fillRect(band.normalized(), kPlotBandColour);

  QPen meanPen(kPlotPointColour, fontUnit * 0.12, Qt::DashLine);
  painter.setPen(meanPen);
  painter.drawLine(QPointF(plot.left(), yOf(data.mean)), QPointF(plot.right(), yOf(data.mean)));

  QPen axisPen(Qt::black, fontUnit * 0.08);
  painter.setPen(axisPen);
  painter.drawRect(plot);
  const qreal tick = fontUnit * 0.4;
  for (double value : TickValues(axis)) {
    const qreal y = yOf(value);
    painter.drawLine(QPointF(plot.left() - tick, y), QPointF(plot.left(), y));
    const QString label = Text(TickText(value, axis.decimals));
    painter.drawText(QRectF(area.left(), y - fontUnit, labelWidth + gap, 2 * fontUnit),
                     Qt::AlignRight | Qt::AlignVCenter, label);
  }
  for (int trial = 1; trial <= kTrialCount; ++trial) {
    const qreal x = xOf(trial);
    painter.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + tick));
    painter.drawText(QRectF(x - 2 * fontUnit, plot.bottom() + tick, 4 * fontUnit, 1.4 * fontUnit),
                     Qt::AlignHCenter | Qt::AlignTop, QString::number(trial));
  }
  painter.drawText(QRectF(plot.left(), plot.bottom() + tick + 1.4 * fontUnit, plot.width(), 1.4 * fontUnit),
                   Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("номер опыта"));
  painter.drawText(QRectF(area.left(), area.top(), area.width(), 1.4 * fontUnit),
                   Qt::AlignLeft | Qt::AlignTop, QStringLiteral("x_i; штриховая линия: x̄; полоса: x̄ ± Δx"));

  const qreal radius = fontUnit * 0.3;
  for (int trial = 1; trial <= kTrialCount; ++trial) {
    const QColor colour = trial == data.suspectTrial ? kPlotSlipColour : kPlotPointColour;
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    const qreal r = trial == data.suspectTrial ? radius * 1.4 : radius;
    painter.drawEllipse(QPointF(xOf(trial), yOf(data.values[static_cast<std::size_t>(trial - 1)])), r, r);
  }
  painter.restore();
}

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// The plot of the lab report: each trial's coefficient x_i against the trial
// number 1 … 10 as points, a line at the mean x̄ and the band x̄ ± Δx shaded,
// a trial suspected of a slip drawn in red, axes with ticks and labels in the
// program's decimal separator, the value axis captioned up its side and a
// legend above, both writing the symbols as the windows' pictures do. Drawn
// with QPainter alone, so the window, the printer and the PDF get the same
// picture from the same code, and so the command line can draw it without any
// window system.
#pragma once

#include <QColor>
#include <QRectF>
#include <array>

#include "core/lab/LabReport.h"

class QPainter;

// The plot's colours, also what a test looks for in a drawn page.
inline constexpr QColor kPlotBandColour(200, 220, 255);
inline constexpr QColor kPlotPointColour(20, 60, 200);
inline constexpr QColor kPlotSlipColour(220, 0, 0);

struct TrialPlotData {
  std::array<double, kTrialCount> values{};
  double mean = 0;
  double error = 0;      // the magnitude of Δx as its cell shows it
  int suspectTrial = 0;  // 0: none
};

// The numbers of a ready report, read from its texts.
TrialPlotData PlotDataOf(const LabReport& report);

// Draws into `area` (device units of the painter); `fontUnit` is the height
// of the label font in those units.
void DrawTrialPlot(QPainter& painter, const QRectF& area, const TrialPlotData& data, qreal fontUnit);

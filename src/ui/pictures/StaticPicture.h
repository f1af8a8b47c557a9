// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// A picture control: shows a drawn picture at its top-left corner, or
// stretched over the whole control, drawn for the screen's pixel ratio.
#pragma once

#include <QWidget>

#include "ui/pictures/DrawnPicture.h"

class StaticPicture final : public QWidget {
  Q_OBJECT

 public:
  StaticPicture(DrawnPicture picture, QWidget* parent);

  const DrawnPicture& picture() const { return picture_; }
  void setScaledContents(bool scaled);
  bool hasScaledContents() const { return scaled_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  DrawnPicture picture_;
  bool scaled_ = false;
};

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

#include "ui/widgets/NoWindowIcon.h"

#include <QIconEngine>
#include <QPixmap>

namespace {

class EmptyIconEngine final : public QIconEngine {
 public:
  void paint(QPainter*, const QRect&, QIcon::Mode, QIcon::State) override {}
  QPixmap pixmap(const QSize&, QIcon::Mode, QIcon::State) override { return {}; }
  QPixmap scaledPixmap(const QSize&, QIcon::Mode, QIcon::State, qreal) override { return {}; }
  QIconEngine* clone() const override { return new EmptyIconEngine; }
  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {}; }
  // Not null: a null icon would let the application's icon through.
  bool isNull() override { return false; }
};

}  // namespace

QIcon NoWindowIcon() { return QIcon(new EmptyIconEngine); }

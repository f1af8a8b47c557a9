// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// Under a dark desktop theme the windows keep their designed light look: with
// a dark palette on the application before the windows are built, as a dark
// theme leaves it, the program's own palette brings back black cell texts and
// formulas on light grounds and blue captions on the window's grey and the
// cream group. Sampled pixels are compared by their contrast ratio (WCAG:
// (L1 + 0.05) / (L2 + 0.05) of the relative luminances).
#include <QGroupBox>
#include <QHash>
#include <QImage>
#include <QTest>
#include <cmath>
#include <memory>

#include "LabWindows.h"
#include "platform/application/DesignedPalette.h"
#include "ui/grid/TStringGrid.h"
#include "ui/pictures/FormulaPictures.h"
#include "ui/windows/Unit1.h"
#include "ui/windows/Unit3.h"

namespace {

double Luminance(const QColor& colour) {
  const auto linear = [](double channel) {
    return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

double ContrastRatio(const QColor& a, const QColor& b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The ground is the commonest colour of the area, the ink the pixel that
// stands out from it most.
struct Sample {
  QColor ground;
  QColor ink;
};

Sample SampleArea(const QImage& image, const QRect& area) {
  QHash<QRgb, int> counts;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) ++counts[image.pixel(x, y) | 0xff000000u];
  QRgb ground = 0;
  for (auto it = counts.cbegin(); it != counts.cend(); ++it)
    if (it.value() > counts.value(ground)) ground = it.key();
  QRgb ink = ground;
  for (auto it = counts.cbegin(); it != counts.cend(); ++it)
    if (ContrastRatio(QColor(it.key()), QColor(ground)) > ContrastRatio(QColor(ink), QColor(ground)))
      ink = it.key();
  return {QColor(ground), QColor(ink)};
}

QPalette DarkDesktopPalette() {
  QPalette dark(QColor(53, 53, 53));  // button and window grey, as dark themes have it
  for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    dark.setColor(group, QPalette::Window, QColor(53, 53, 53));
    dark.setColor(group, QPalette::Base, QColor(42, 42, 42));
    dark.setColor(group, QPalette::AlternateBase, QColor(66, 66, 66));
    dark.setColor(group, QPalette::WindowText, Qt::white);
    dark.setColor(group, QPalette::Text, Qt::white);
    dark.setColor(group, QPalette::ButtonText, Qt::white);
  }
  return dark;
}

QImage Grab(QWidget* widget) { return widget->grab().toImage().convertToFormat(QImage::Format_RGB32); }

}  // namespace

class DarkThemeTest : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void initTestCase();
  void cleanupTestCase();
  void cellTextsAreBlackOnWhite_data();
  void cellTextsAreBlackOnWhite();
  void formulaPicturesAreBlackOnTheWindowGrey();
  void groupCaptionsAreBlueOnTheirGrounds_data();
  void groupCaptionsAreBlueOnTheirGrounds();

 private:
  std::unique_ptr<LabWindows> windows_;
};

void DarkThemeTest::initTestCase() {
  QApplication::setPalette(DarkDesktopPalette());
  UseDesignedPalette();
  windows_ = std::make_unique<LabWindows>();
  Form1->StringGrid1->setCell(1, 1, QStringLiteral("0,12"));
}

void DarkThemeTest::cleanupTestCase() { windows_.reset(); }

// A trial label (not the current cell, which is highlighted) and a typed number in the input table, a trial
// label in the results table (a fixed column there).
void DarkThemeTest::cellTextsAreBlackOnWhite_data() {
  QTest::addColumn<bool>("results");
  QTest::addColumn<int>("col");
  QTest::addColumn<int>("row");
  QTest::addColumn<QColor>("ground");
  QTest::newRow("input label 2") << false << 0 << 2 << QColor(Qt::white);
  QTest::newRow("input h 1") << false << 1 << 1 << QColor(Qt::white);
  QTest::newRow("results label 1") << true << 0 << 1 << DesignedPalette().color(QPalette::Button);
}

void DarkThemeTest::cellTextsAreBlackOnWhite() {
  QFETCH(bool, results);
  QFETCH(int, col);
  QFETCH(int, row);
  QFETCH(QColor, ground);
  TStringGrid* grid = results ? Form3->StringGrid1 : Form1->StringGrid1;
  const QImage image = Grab(grid->viewport());
  const QRect cell = grid->visualRect(grid->model()->index(row, col)).adjusted(1, 1, -2, -2);
  const Sample sample = SampleArea(image, cell);
  QCOMPARE(sample.ground, ground);
  QVERIFY2(Luminance(sample.ink) < 0.02, qPrintable(sample.ink.name()));
  const double contrast = ContrastRatio(sample.ink, sample.ground);
  qInfo("contrast %.1f:1", contrast);
  QVERIFY2(contrast >= 12, qPrintable(QString::number(contrast)));
}

void DarkThemeTest::formulaPicturesAreBlackOnTheWindowGrey() {
  const QImage image = Grab(Form3->ClientArea);
  const QList<FormulaPicture*> pictures =
      Form3->ClientArea->findChildren<FormulaPicture*>(Qt::FindDirectChildrenOnly);
  QVERIFY(pictures.size() >= 5);
  for (const FormulaPicture* picture : pictures) {
    const Sample sample = SampleArea(image, picture->geometry() & image.rect());
    const QString what = FormulaText(picture->formula());
    QVERIFY2(sample.ground == DesignedPalette().color(QPalette::Window),
             qPrintable(what + sample.ground.name()));
    QVERIFY2(Luminance(sample.ink) < 0.02, qPrintable(what + sample.ink.name()));
    const double contrast = ContrastRatio(sample.ink, sample.ground);
    qInfo("%s: contrast %.1f:1", qPrintable(what), contrast);
    QVERIFY2(contrast >= 12, qPrintable(what + QString::number(contrast)));
  }
}

// The caption's strip above the group's frame: blue on the ground around it.
void DarkThemeTest::groupCaptionsAreBlueOnTheirGrounds_data() {
  QTest::addColumn<bool>("results");
  QTest::addColumn<QColor>("ground");
  QTest::newRow("Исходные данные") << false << DesignedPalette().color(QPalette::Window);
  QTest::newRow("Сводная таблица") << true << QColor(255, 251, 240);
}

void DarkThemeTest::groupCaptionsAreBlueOnTheirGrounds() {
  QFETCH(bool, results);
  QFETCH(QColor, ground);
  QGroupBox* group = results ? Form3->GroupBox1 : Form1->GroupBox1;
  const QImage image = Grab(group);
  const Sample sample = SampleArea(image, QRect(0, 0, image.width(), 16));
  QCOMPARE(sample.ground, ground);
  QVERIFY2(sample.ink.blue() >= 200 && sample.ink.red() <= 60 && sample.ink.green() <= 60,
           qPrintable(sample.ink.name()));
  const double contrast = ContrastRatio(sample.ink, sample.ground);
  qInfo("contrast %.1f:1", contrast);
  QVERIFY2(contrast >= 7, qPrintable(QString::number(contrast)));
}

QTEST_MAIN(DarkThemeTest)
#include "tst_darktheme.moc"

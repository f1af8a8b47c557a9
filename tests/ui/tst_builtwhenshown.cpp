// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// The captions of the windows built hidden at start-up are sized, and the
// results window's Student coefficient field is built, only when they are
// first shown or drawn, so that no font of theirs is loaded before: shown or
// drawn, they and their windows must look, to the pixel, as if that had been
// done as they were built, and the field's text is kept and saved as the
// field would keep it.
#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <memory>

#include "LabWindows.h"
#include "core/number/Arithmetic.h"
#include "core/number/NumberText.h"
#include "ui/commands/UnsavedTable.h"
#include "ui/fonts/Fonts.h"
#include "ui/widgets/WhenFirstShown.h"
#include "ui/widgets/WindowOps.h"
#include "ui/windows/Unit1.h"
#include "ui/windows/Unit2.h"
#include "ui/windows/Unit3.h"

namespace {

QImage Picture(QWidget* widget) { return widget->grab().toImage().convertToFormat(QImage::Format_RGB32); }

// The labels each window sizes to their captions.
QList<QLabel*> CaptionLabels(QWidget* window) {
  if (auto* about = qobject_cast<TAbout*>(window)) return {about->Label1, about->Label3, about->Label4};
  auto* results = qobject_cast<TForm3*>(window);
  return {results->Label1, results->Label2, results->Label6,  results->Label3, results->Label7,
          results->Label9, results->Label8, results->Label10, results->Label11};
}

// As the windows were built before: every caption sized, and the field built, at once.
void BuildAsBefore(QWidget* window) {
  for (QLabel* label : CaptionLabels(window)) label->adjustSize();
  if (auto* results = qobject_cast<TForm3*>(window)) QVERIFY(results->Edit1());
}

enum class Showing { Shown, DrawnHidden };

// Shows the window and waits for its frame, or leaves it hidden to be drawn by grab().
void Prepare(QWidget* window, Showing showing) {
  if (showing == Showing::DrawnHidden) return;
  window->show();
  QVERIFY(QTest::qWaitForWindowExposed(window));
}

// A window's picture as it is seen once prepared; shown windows one at a
// time, so that each has the focus as the user would see it.
QImage PictureOf(QWidget* window, Showing showing) {
  Prepare(window, showing);
  QImage picture = Picture(window);
  window->hide();
  return picture;
}

}  // namespace

Q_DECLARE_METATYPE(Showing)

class TestBuiltWhenShown : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void initTestCase();
  void labelSizedBeforeItsFirstFrame_data();
  void labelSizedBeforeItsFirstFrame();
  void windowsLookAsIfSizedWhenBuilt_data();
  void windowsLookAsIfSizedWhenBuilt();
  void coefficientKeptUntilTheFieldIsBuilt_data();
  void coefficientKeptUntilTheFieldIsBuilt();
  void fieldFirstInTheTabOrderAndFocused();
};

void TestBuiltWhenShown::initTestCase() {
  Arithmetic::SetUpMode();
  SetDecimalSeparator(",");
}

// A caption in a window of its own against one sized as it was built.
void TestBuiltWhenShown::labelSizedBeforeItsFirstFrame_data() {
  QTest::addColumn<QString>("caption");
  QTest::addColumn<bool>("bold");
  QTest::addColumn<Showing>("showing");
  QTest::newRow("regular shown") << QStringLiteral("Отклонения:") << false << Showing::Shown;
  QTest::newRow("bold shown") << QStringLiteral("Разработчик:") << true << Showing::Shown;
  QTest::newRow("bold drawn hidden") << QStringLiteral("Разработчик:") << true << Showing::DrawnHidden;
  QTest::newRow("empty shown") << QString() << false << Showing::Shown;
  QTest::newRow("empty drawn hidden") << QString() << false << Showing::DrawnHidden;
}

void TestBuiltWhenShown::labelSizedBeforeItsFirstFrame() {
  QFETCH(QString, caption);
  QFETCH(bool, bold);
  QFETCH(Showing, showing);
  const QFont font = DesignedFont(kSansSerifFace, 11, bold);
  auto build = [&](QWidget& window) {
    window.setFixedSize(200, 60);
    auto* label = new QLabel(caption, &window);
    label->setFont(font);
    label->move(12, 20);
    return label;
  };
  QWidget reference;
  build(reference)->adjustSize();
  QWidget window;
  QLabel* label = build(window);
  SizeToCaptionWhenShown(label);
  QCoreApplication::processEvents();  // its polish comes, and leaves it as it is
  QVERIFY(!label->testAttribute(Qt::WA_Resized));

  const QImage expected = PictureOf(&reference, showing);
  const QImage seen = PictureOf(&window, showing);
  QCOMPARE(label->geometry(), reference.findChild<QLabel*>()->geometry());
  QCOMPARE(seen, expected);
}

void TestBuiltWhenShown::windowsLookAsIfSizedWhenBuilt_data() {
  QTest::addColumn<QString>("window");
  QTest::addColumn<Showing>("showing");
  QTest::addColumn<bool>("calculated");  // the result line's numbers set while the window was hidden
  QTest::newRow("About shown") << "About" << Showing::Shown << false;
  QTest::newRow("About drawn hidden") << "About" << Showing::DrawnHidden << false;
  QTest::newRow("results shown") << "Form3" << Showing::Shown << false;
  QTest::newRow("results drawn hidden") << "Form3" << Showing::DrawnHidden << false;
  QTest::newRow("results shown after a calculation") << "Form3" << Showing::Shown << true;
}

void TestBuiltWhenShown::windowsLookAsIfSizedWhenBuilt() {
  QFETCH(QString, window);
  QFETCH(Showing, showing);
  QFETCH(bool, calculated);
  LabWindows windows;
  QWidget* built = window == "About" ? static_cast<QWidget*>(About) : static_cast<QWidget*>(Form3);
  // A second window of the kind, its captions sized as it is built.
  std::unique_ptr<QWidget> reference(window == "About" ? static_cast<QWidget*>(new TAbout)
                                                       : static_cast<QWidget*>(new TForm3));
  BuildAsBefore(reference.get());
  if (calculated) {
    FillMeasurements(Form1->StringGrid1);
    Form1->BitBtn6Click();  // the coefficients the results are computed from
    for (auto* results : {Form3, static_cast<TForm3*>(reference.get())}) {
      results->Edit1()->setText(QStringLiteral("2,26"));
      results->BitBtn9Click();
      QVERIFY(!results->Label10->text().isEmpty());
    }
  }

  const QImage expected = PictureOf(reference.get(), showing);
  const QImage seen = PictureOf(built, showing);
  if (window == "Form3")
    QCOMPARE(Form3->Edit1()->geometry(), static_cast<TForm3*>(reference.get())->Edit1()->geometry());
  const QList<QLabel*> labels = CaptionLabels(built);
  const QList<QLabel*> referenceLabels = CaptionLabels(reference.get());
  for (int i = 0; i < labels.size(); ++i) QCOMPARE(labels[i]->geometry(), referenceLabels[i]->geometry());
  QCOMPARE(seen, expected);
}

// The coefficient set while the field is not built yet (by opening a file)
// reads back as the field would hold it, counts as an edit of the saved
// table (its recovery copy follows), and is in the field once it is built.
void TestBuiltWhenShown::coefficientKeptUntilTheFieldIsBuilt_data() {
  QTest::addColumn<QString>("text");
  QTest::newRow("typed value") << "2,26";
  QTest::newRow("empty") << "";
  QTest::newRow("longer than a line edit holds") << QString(32770, QChar('7'));
}

void TestBuiltWhenShown::coefficientKeptUntilTheFieldIsBuilt() {
  QFETCH(QString, text);
  LabWindows windows;
  QLineEdit field;  // what the control itself keeps of the text
  field.setText(text);
  Form3->SetStudentCoefficientText(text);
  QCOMPARE(Form3->StudentCoefficientText(), field.text());
  QCOMPARE(Form1->TableChanged(), !text.isEmpty());
  if (!text.isEmpty()) QTRY_VERIFY(QFileInfo::exists(Form1->Changes->recoveryPath()));

  ShowWindow(Form3);
  QVERIFY(QTest::qWaitForWindowExposed(Form3));
  QCOMPARE(Form3->Edit1()->text(), field.text());
  QCOMPARE(Form3->StudentCoefficientText(), field.text());
}

// The focusable controls in Tab order from the window, by name.
QStringList TabOrder(QWidget* window) {
  QStringList names;
  for (QWidget* widget = window->nextInFocusChain(); widget != window; widget = widget->nextInFocusChain())
    if (widget->isVisible() && (widget->focusPolicy() & Qt::TabFocus)) names << widget->objectName();
  return names;
}

// Built when the window shows, the field is where it was when built with
// the window: focused as the window opens, and Tab goes from it through the
// table and the three buttons.
void TestBuiltWhenShown::fieldFirstInTheTabOrderAndFocused() {
  LabWindows windows;
  std::unique_ptr<TForm3> reference(new TForm3);
  BuildAsBefore(reference.get());
  QStringList orders[2];
  int i = 0;
  for (TForm3* window : {reference.get(), Form3}) {
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QCOMPARE(QApplication::focusWidget(), window->Edit1());
    orders[i++] = TabOrder(window);
    window->hide();
  }
  QCOMPARE(orders[1], orders[0]);
  const qsizetype field = orders[1].indexOf("Edit1");
  QCOMPARE(orders[1].mid(field, 5), QStringList({"Edit1", "StringGrid1", "BitBtn8", "BitBtn9", "BitBtn10"}));
}

QTEST_MAIN(TestBuiltWhenShown)
#include "tst_builtwhenshown.moc"

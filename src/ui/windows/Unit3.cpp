// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

#include "ui/windows/Unit3.h"

#include <QAction>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QPushButton>
#include <QScrollArea>

#include "core/lab/ErrorStatistics.h"
#include "core/lab/TrialRows.h"
#include "platform/application/ScreenFit.h"
#include "ui/commands/HandlerGuard.h"
#include "ui/commands/MenuItems.h"
#include "ui/commands/PrintCommand.h"
#include "ui/fonts/Fonts.h"
#include "ui/grid/GridCells.h"
#include "ui/grid/TStringGrid.h"
#include "ui/pictures/FormulaPictures.h"
#include "ui/pictures/StockPictures.h"
#include "ui/report/ReportMenu.h"
#include "ui/widgets/BitButton.h"
#include "ui/widgets/DefaultButton.h"
#include "ui/widgets/WhenFirstShown.h"
#include "ui/widgets/WindowOps.h"
#include "ui/windows/Unit1.h"
#include "ui/windows/Unit4.h"
#include "ui/windows/WorkingWindowCommands.h"
#include "ui/windows/WorkingWindowsSnapshot.h"

TForm3* Form3 = nullptr;

namespace {
constexpr QPoint kDesignedPosition(415, 336);
constexpr QSize kOuterSize(758, 525);  // reaching down to 861 px from the top of the screen
// Scroll bars appear when the client area is narrower or lower than these.
constexpr QSize kScrollExtents(553, 454);

constexpr QColor kSummaryGround(255, 251, 240);  // the cream of "Сводная таблица"

QLabel* NamedLabel(QWidget* parent, const char* name, const QString& caption) {
  auto* label = new QLabel(caption, parent);
  label->setObjectName(name);
  return label;
}

// A label as large as its caption, at its place, sized once the window shows.
QLabel* PlacedLabel(QWidget* parent, const char* name, const QString& caption, QPoint at) {
  QLabel* label = NamedLabel(parent, name, caption);
  label->move(at);
  SizeToCaptionWhenShown(label);
  return label;
}

// The installed stand-in for the window's face sets a line up to a few pixels
// wider than the designed face did; without this slack a caption designed for
// two lines would wrap onto a third.
constexpr int kStandInFaceSlack = 4;

// A caption wrapped onto two lines within its box.
QLabel* WrappedLabel(QWidget* parent, const char* name, const QString& caption, const QRect& box) {
  QLabel* label = NamedLabel(parent, name, caption);
  label->setWordWrap(true);
  label->setGeometry(box.adjusted(0, 0, kStandInFaceSlack, 0));
  return label;
}

constexpr int kLineEditMaxLength = 32767;  // QLineEdit's own limit, which the field keeps

// A label grows with its text, as the numbers of the result line do.
void SetLabelText(QLabel* label, const std::string& text) {
  label->setText(QString::fromStdString(text));
  label->adjustSize();
}
}  // namespace

TForm3::TForm3() {
  setObjectName("Form3");
  setWindowTitle(QStringLiteral("Обработка результатов"));
  setFont(WindowFont());
  buildMenu();

  ScrollBox = new QScrollArea(this);
  ScrollBox->setObjectName("ScrollBox");
  ScrollBox->setFrameShape(QFrame::NoFrame);
  ScrollBox->setWidgetResizable(true);
  ClientArea = new QWidget;
  ClientArea->setObjectName("ClientArea");
  ClientArea->setMinimumSize(kScrollExtents);
  ScrollBox->setWidget(ClientArea);
  setCentralWidget(ScrollBox);

  BitBtn8 = CreateBitBtn(ClientArea, "BitBtn8", QStringLiteral("Назад"), CircularArrowsDrawing(),
                         {75, 429, 145, 25});
  BitBtn10 =
      CreateBitBtn(ClientArea, "BitBtn10", QStringLiteral("Выход"), CheckMarkDrawing(), {534, 428, 145, 25});
  ConnectHandler(BitBtn8, &QPushButton::clicked, this, &TForm3::BitBtn8Click);
  ConnectHandler(BitBtn10, &QPushButton::clicked, this, &TForm3::BitBtn10Click);
  InstallDefaultButton(this, BitBtn10);
  buildContent(ClientArea);

  SetOuterSize(this, kOuterSize);
  move(kDesignedPosition);
  KeepOnScreen(this);
  SetUpWorkingWindowDialogs(*this);
  // Built after the input window, whose end ends the report as well.
  InstallReportMenu(*this, *StringGrid1, ReportMenuItems::TableAndResult, WorkingWindowsSource(*Form1));
  FormCreate();
}

void TForm3::buildContent(QWidget* client) {
  buildFormulaArea(client);
  buildSummaryTable(client);
  buildResultLine(client);

  BitBtn9 = CreateBitBtn(client, "BitBtn9", QStringLiteral("Рассчитать"), DoubleCheckMarkDrawing(),
                         {306, 429, 145, 25});
  ConnectHandler(BitBtn9, &QPushButton::clicked, this, &TForm3::BitBtn9Click);

  setTabOrderOfControls();
  WhenFirstShownOrDrawn(client, [this] { buildStudentCoefficientField(); });
}

void TForm3::setTabOrderOfControls() {
  if (edit1_) setTabOrder(edit1_, StringGrid1);
  setTabOrder(StringGrid1, BitBtn8);
  setTabOrder(BitBtn8, BitBtn9);
  setTabOrder(BitBtn9, BitBtn10);
}

QLineEdit* TForm3::Edit1() {
  buildStudentCoefficientField();
  return edit1_;
}

void TForm3::buildStudentCoefficientField() {
  if (edit1_) return;
  edit1_ = new QLineEdit(heldCoefficient_, ClientArea);
  edit1_->setObjectName("Edit1");
  edit1_->setGeometry(474, 44, 58, 21);
  heldCoefficient_.clear();
  // The typed t is saved with the table, so typing it changes what a save writes.
  if (Form1) connect(edit1_, &QLineEdit::textChanged, Form1, &TForm1::SavedTextEdited);
  Label6->setBuddy(edit1_);  // the field's name for a screen reader; the caption has no mnemonic
  // First in the tab order, and focused as the window first opens unless
  // another control was given the focus before.
  setTabOrderOfControls();
  if (!focusWidget()) edit1_->setFocus();
  if (ClientArea->isVisible()) edit1_->show();
}

QString TForm3::StudentCoefficientText() const { return edit1_ ? edit1_->text() : heldCoefficient_; }

void TForm3::SetStudentCoefficientText(const QString& text) {
  if (edit1_) {
    edit1_->setText(text);
    return;
  }
  const QString kept = text.left(kLineEditMaxLength);
  if (kept == heldCoefficient_) return;
  heldCoefficient_ = kept;
  if (Form1) Form1->SavedTextEdited();
}

// The definitions above the table, each caption beside its formula, and the
// field for the Student coefficient.
void TForm3::buildFormulaArea(QWidget* client) {
  Label1 = PlacedLabel(client, "Label1", QStringLiteral("Среднее арифметическое выборки:"), {0, 10});
  new FormulaPicture(Formula::MeanDefinition, {184, -5, 89, 49}, client);
  Label2 = PlacedLabel(client, "Label2", QStringLiteral("Отклонения:"), {1, 45});
  new FormulaPicture(Formula::DeviationDefinition, {176, 48, 97, 17}, client);
  Label3 = PlacedLabel(client, "Label3", QStringLiteral("Квадраты отклонений"), {0, 81});
  new FormulaPicture(Formula::SquaredDeviation, {181, 71, 41, 25}, client);
  Label4 = WrappedLabel(client, "Label4", QStringLiteral("Среднеквадратическое отклонение наблюдений"),
                        {0, 106, 124, 26});
  new FormulaPicture(Formula::ObservationDeviationDefinition, {128, 102, 161, 33}, client);
  Label5 =
      WrappedLabel(client, "Label5", QStringLiteral("Среднеквадратическое отклонение результатов измерений"),
                   {290, 3, 181, 26});
  new FormulaPicture(Formula::MeanDeviationDefinition, {474, 4, 81, 26}, client);
  Label6 = PlacedLabel(client, "Label6", QStringLiteral("Ввод коэффициента  Стьюдента"), {293, 47});
  // Its field, Edit1, comes beside it at 474, 44 when the window first shows.
  Label7 = PlacedLabel(client, "Label7", QStringLiteral("Максимальная погрешность"), {294, 80});
  new FormulaPicture(Formula::MaximumErrorDefinition, {456, 84, 89, 25}, client);
  Label9 = PlacedLabel(client, "Label9", QStringLiteral("Относительная погрешность"), {291, 115});
  new FormulaPicture(Formula::RelativeErrorDefinition, {449, 109, 120, 23}, client);
}

// "Сводная таблица": the results table on its cream ground.
void TForm3::buildSummaryTable(QWidget* client) {
  GroupBox1 = new QGroupBox(QStringLiteral("Сводная таблица"), client);
  GroupBox1->setObjectName("GroupBox1");
  GroupBox1->setGeometry(3, 139, 726, 270);
  GroupBox1->setFont(CaptionFont());
  QPalette cream = GroupBox1->palette();
  cream.setColor(QPalette::Window, kSummaryGround);
  cream.setColor(QPalette::WindowText, Qt::blue);
  GroupBox1->setPalette(cream);
  GroupBox1->setAutoFillBackground(true);

  StringGrid1 = new TStringGrid(ErrorStatistics::kResultColumns, ErrorStatistics::kResultRows,
                                TStringGrid::Editing::ReadOnly, GroupBox1);
  StringGrid1->setObjectName("StringGrid1");
  StringGrid1->setGeometry(5, 23, 716, 226);
  StringGrid1->setFont(WindowFont());
  StringGrid1->setFixedFirstRow(true);
  StringGrid1->setFixedFirstColumn(true);
  StringGrid1->setColumnWidths({108, 62, 89, 91, 84, 92, 86, 79});
  StringGrid1->setRowHeights({25, 16, 15, 17, 16, 17, 18, 17, 18, 17, 17});
  nameSummaryColumns();
}

void TForm3::nameSummaryColumns() {
  // Over the header cells of columns 1 ... 7, which hold no text of their own.
  new FormulaPicture(Formula::MeanSymbol, {137, 32, 10, 13}, GroupBox1);
  new FormulaPicture(Formula::DeviationSymbol, {215, 30, 28, 16}, GroupBox1);
  new FormulaPicture(Formula::SquaredDeviation, {306, 26, 25, 23}, GroupBox1);
  new FormulaPicture(Formula::ObservationDeviationSymbol, {391, 31, 25, 16}, GroupBox1);
  new FormulaPicture(Formula::MeanDeviationSymbol, {487, 29, 22, 17}, GroupBox1);
  new FormulaPicture(Formula::MaximumErrorSymbol, {573, 30, 23, 16}, GroupBox1);
  new FormulaPicture(Formula::RelativeErrorSymbol, {653, 29, 19, 16}, GroupBox1);
  // The column names for a screen reader, on the hidden header: nothing changes on screen.
  StringGrid1->setHorizontalHeaderLabels(
      {QStringLiteral("Количество опытов"), FormulaText(Formula::MeanSymbol),
       FormulaText(Formula::DeviationSymbol), FormulaText(Formula::SquaredDeviation),
       FormulaText(Formula::ObservationDeviationSymbol), FormulaText(Formula::MeanDeviationSymbol),
       FormulaText(Formula::MaximumErrorSymbol), FormulaText(Formula::RelativeErrorSymbol)});
}

// "Результаты измерения": the result line х= mean ± maximum error.
void TForm3::buildResultLine(QWidget* client) {
  GroupBox2 = new QGroupBox(QStringLiteral("Результаты измерения"), client);
  GroupBox2->setObjectName("GroupBox2");
  GroupBox2->setGeometry(580, 0, 157, 129);
  new FormulaPicture(Formula::ResultLineTitle, {37, 25, 81, 17}, GroupBox2);
  Label8 = NamedLabel(GroupBox2, "Label8", QStringLiteral("х="));  // a Cyrillic х
  Label8->setFont(DesignedFont(kSansSerifFace, 13, true));
  Label8->move(4, 73);
  SizeToCaptionWhenShown(Label8);  // the one bold caption: its face is loaded once the window shows
  Label10 = PlacedLabel(GroupBox2, "Label10", QString(), {25, 76});
  new FormulaPicture(Formula::PlusMinus, {74, 74, 8, 16}, GroupBox2);
  Label11 = PlacedLabel(GroupBox2, "Label11", QString(), {91, 75});
}

void TForm3::FormCreate() {
  StringGrid1->setCell(0, 0, QStringLiteral("Количество опытов"));
  for (int trial = 1; trial <= kTrialCount; ++trial)
    StringGrid1->setCell(0, trial, QString::fromStdString(TrialLabel(trial)));
}

void TForm3::BitBtn9Click() {
  // The input table is read where it stands, shown or hidden.
  const CellGrid input = Form1->TableTexts();
  GridCells results(*StringGrid1);
  const ResultLine line = CalculateErrorStatistics(input, StudentCoefficientText().toStdString(), results);
  SetLabelText(Label10, line.mean);
  SetLabelText(Label11, line.maximumError);
}

void TForm3::ShowErrorPlace(const ErrorPlace& place) {
  if (place.source == ErrorSource::ResultsTable) {
    StringGrid1->showCell(place.column, place.row);
  } else if (place.source == ErrorSource::StudentCoefficientField) {
    Edit1()->setFocus(Qt::OtherFocusReason);
    Edit1()->selectAll();
  }
}

void TForm3::buildMenu() {
  BuildWorkingMenu(*this, {QStringLiteral("Открыть"), QStringLiteral("Сохранить"), QStringLiteral("Печатать"),
                           QStringLiteral("О пргограмме")});
  // A command of the menu bar itself, with no menu below it.
  N9 = AddMenuItem(menuBar(), "N9", QStringLiteral("Таблица Стьюдента"), this, &TForm3::N9Click);
}

void TForm3::BitBtn8Click() {
  ShowWindow(Form1);
  hide();
}

void TForm3::BitBtn10Click() { close(); }

// The file commands work on the input table and retitle the input window,
// which is hidden meanwhile and shows the new title on "Назад".
void TForm3::N2Click() { Form1->OpenTable(OpenDialog1, this); }

void TForm3::N3Click() { Form1->SaveTable(SaveDialog1, this); }

void TForm3::N4Click() { PrintCommand(PrinterSetupDialog1, *this); }

void TForm3::PrinterSetupDialog1Close() { PrintWindowOnDialogClose(*this); }

void TForm3::N5Click() { close(); }

void TForm3::N7Click() { CallWindowHelp(); }

void TForm3::N8Click() { ShowAboutWindow(); }

void TForm3::N9Click() { ShowWindow(Form4); }

void TForm3::closeEvent(QCloseEvent* event) {
  // Not the main window: closing only hides it, with its whole state kept.
  // The input window then comes back, so a working window is always on screen.
  event->ignore();
  hide();
  if (!Form1->isVisible()) ShowWindow(Form1);
}

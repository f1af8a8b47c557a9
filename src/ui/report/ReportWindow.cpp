// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

#include "ui/report/ReportWindow.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <utility>

#include "core/table/TableFile.h"
#include "platform/application/ScreenFit.h"
#include "platform/dialogs/ProposedFile.h"
#include "platform/printing/PrinterSetting.h"
#include "ui/commands/HandlerGuard.h"
#include "ui/fonts/Fonts.h"
#include "ui/widgets/WindowOps.h"

// One of the tables drawn on the page, for a screen reader: a table named
// by its caption over the place it is drawn, its text as the description.
// It paints nothing and lets the mouse through to the page.
class ReportTableView final : public QWidget {
  Q_OBJECT
 public:
  ReportTableView(const char* name, const QString& caption, QWidget* page) : QWidget(page) {
    setObjectName(name);
    setAccessibleName(caption);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
  }
};

namespace {

QAccessibleInterface* ReportTableAccessible(const QString& className, QObject* object) {
  if (className == QLatin1String("ReportTableView") && object && object->isWidgetType())
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Table);
  return nullptr;
}

}  // namespace

// The page as the window shows it: A4 at the width of the view.
class ReportPage final : public QWidget {
 public:
  explicit ReportPage(const ReportWindow& window) : window_(window) {
    setObjectName("ReportPage");
    setAccessibleName(QStringLiteral("Страница отчёта"));
    setFixedSize(kWidth, kWidth * 297 / 210);
    trials_ = new ReportTableView("TrialsTable", QStringLiteral("Измерения и отклонения"), this);
    statistics_ = new ReportTableView("StatisticsTable", QStringLiteral("Статистика"), this);
  }

  void describeTables(const LabReport& report) {
    trials_->setAccessibleDescription(TrialsTableText(report));
    statistics_->setAccessibleDescription(StatisticsTableText(report));
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    const ReportPageLayout layout = PaintReportPage(painter, rect(), window_.report(), window_.header());
    // The tables move down when the page names a file above them.
    PlaceOver(trials_, layout.trialsTable);
    PlaceOver(statistics_, layout.statisticsTable);
  }

 private:
  static void PlaceOver(QWidget* view, const QRectF& drawn) {
    const QRect place = drawn.toAlignedRect();
    if (view->geometry() != place) view->setGeometry(place);
  }

  static constexpr int kWidth = 700;
  const ReportWindow& window_;
  ReportTableView* trials_;
  ReportTableView* statistics_;
};

namespace {

ReportWindow*& Instance() {
  static ReportWindow* window = nullptr;
  return window;
}

QPushButton* Button(const QString& caption, const char* name, QWidget* parent) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  return button;
}

}  // namespace

ReportWindow::ReportWindow(LabSnapshotSource source) : source_(std::move(source)) {
  setObjectName("ReportWindow");
  setWindowTitle(QStringLiteral("Отчёт о лабораторной работе"));
  setWindowFlag(Qt::Window);
  // Not a window that keeps the program running: the input window ends it.
  setAttribute(Qt::WA_QuitOnClose, false);
  setFont(WindowFont());
  static const bool accessibleTables = [] {
    QAccessible::installFactory(ReportTableAccessible);
    return true;
  }();
  Q_UNUSED(accessibleTables);

  QHBoxLayout* bar = buildBar();
  Page = new ReportPage(*this);
  auto* scroll = new QScrollArea(this);
  scroll->setObjectName("ReportScroll");
  scroll->setWidget(Page);
  scroll->setAlignment(Qt::AlignHCenter);
  scroll->setBackgroundRole(QPalette::Dark);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(bar);
  layout->addWidget(scroll);
  // On a small or scaled screen the whole window, its page scrolling inside;
  // sized before it is first shown, so that it needs no resizing once framed.
  resize(ClientSizeForScreen(QSize(790, 760), screen()));
  KeepOnScreen(this);

  ConnectHandler(RefreshButton, &QPushButton::clicked, this, &ReportWindow::Refresh);
  ConnectHandler(PrintButton, &QPushButton::clicked, this, &ReportWindow::PrintClick);
  ConnectHandler(PdfButton, &QPushButton::clicked, this, &ReportWindow::SavePdfClick);
  // The names go onto the page as they are typed.
  connect(StudentEdit, &QLineEdit::textChanged, Page, [this] { Page->update(); });
  connect(GroupEdit, &QLineEdit::textChanged, Page, [this] { Page->update(); });
  bindNames();
}

// The fields show the names held apart from the window, and what is typed in
// them goes there at once, so a save from a working window finds it and a
// table opened puts its names into the fields.
void ReportWindow::bindNames() {
  names_ = source_.names ? source_.names : new StudentNames(this);
  const auto show = [this] {
    if (!names_) return;
    // Only a text that differs is set, so the cursor of a field being typed in stays.
    if (StudentEdit->text() != names_->student()) StudentEdit->setText(names_->student());
    if (GroupEdit->text() != names_->group()) GroupEdit->setText(names_->group());
  };
  show();
  connect(names_, &StudentNames::changed, this, show);
  connect(StudentEdit, &QLineEdit::textChanged, this, [this](const QString& text) {
    if (names_) names_->setStudent(text);
  });
  connect(GroupEdit, &QLineEdit::textChanged, this, [this](const QString& text) {
    if (names_) names_->setGroup(text);
  });
}

// The student's name and group, then the commands.
QHBoxLayout* ReportWindow::buildBar() {
  auto* bar = new QHBoxLayout;
  auto* studentCaption = new QLabel(QStringLiteral("Студент:"), this);
  bar->addWidget(studentCaption);
  StudentEdit = new QLineEdit(this);
  StudentEdit->setObjectName("StudentEdit");
  StudentEdit->setAccessibleName(QStringLiteral("Студент"));
  studentCaption->setBuddy(StudentEdit);
  bar->addWidget(StudentEdit, 2);
  auto* groupCaption = new QLabel(QStringLiteral("Группа:"), this);
  bar->addWidget(groupCaption);
  GroupEdit = new QLineEdit(this);
  GroupEdit->setObjectName("GroupEdit");
  GroupEdit->setAccessibleName(QStringLiteral("Группа"));
  groupCaption->setBuddy(GroupEdit);
  bar->addWidget(GroupEdit, 1);
  RefreshButton = Button(QStringLiteral("Обновить"), "RefreshButton", this);
  PrintButton = Button(QStringLiteral("Печатать…"), "PrintButton", this);
  PdfButton = Button(QStringLiteral("Сохранить в PDF…"), "PdfButton", this);
  bar->addWidget(RefreshButton);
  bar->addWidget(PrintButton);
  bar->addWidget(PdfButton);
  return bar;
}

ReportHeader ReportWindow::header() const {
  return {StudentEdit->text(), GroupEdit->text(), tableFileName_, ReportDate()};
}

void ReportWindow::Refresh() {
  const LabSnapshot snapshot = source_.take();
  report_ = BuildLabReport(snapshot);
  tableFileName_ = snapshot.tableFileName;
  static_cast<ReportPage*>(Page)->describeTables(report_);
  Page->update();
}

bool ReportWindow::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) RunGuarded([this] { Refresh(); });
  return QWidget::event(event);
}

void ReportWindow::PrintClick() {
  Refresh();
  if (!PrintDialog.Execute(this)) return;
  QPrinter printer(QPrinter::HighResolution);
  ApplyPrinterSetting(LookUpSharedPrinterSetting(), printer);
  PrintReport(printer, report_, header());
}

void ReportWindow::SavePdfClick() {
  Refresh();
  if (!PdfDialog.Execute(this, ProposedReportFile(tableFileName_))) return;
  const QByteArray pdf = ReportPdf(report_, header());
  WriteFileReplacing(PdfDialog.fileName().toStdString(), std::string_view(pdf.constData(), pdf.size()));
}

ReportWindow* ReportWindowInstance() { return Instance(); }

void ShowReportWindow(const LabSnapshotSource& source) {
  if (!Instance()) {
    Instance() = new ReportWindow(source);
    // Its snapshots read that window, so it goes when the window goes.
    QObject::connect(source.window, &QObject::destroyed, Instance(), [] {
      delete Instance();
      Instance() = nullptr;
    });
  }
  Instance()->Refresh();
  ShowWindow(Instance());
}

#include "ReportWindow.moc"

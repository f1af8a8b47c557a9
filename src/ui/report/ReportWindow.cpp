#include "ui/report/ReportWindow.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "core/lab/ErrorStatistics.h"
#include "core/table/TableFile.h"
#include "platform/printing/PrinterSetting.h"
#include "ui/commands/HandlerGuard.h"
#include "ui/fonts/Fonts.h"
#include "ui/grid/GridCells.h"
#include "ui/grid/TStringGrid.h"
#include "ui/windows/Unit1.h"
#include "ui/windows/Unit3.h"
#include "ui/windows/WindowOps.h"

// The page as the window shows it: A4 at the width of the view.
class ReportPage final : public QWidget {
 public:
  explicit ReportPage(const ReportWindow& window) : window_(window) {
    setObjectName("ReportPage");
    setFixedSize(kWidth, kWidth * 297 / 210);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    PaintReportPage(painter, rect(), window_.report(), window_.header());
  }

 private:
  static constexpr int kWidth = 700;
  const ReportWindow& window_;
};

namespace {

ReportWindow*& Instance() {
  static ReportWindow* window = nullptr;
  return window;
}

const QString kInputWindowTitle = QStringLiteral("Исследование сопротивления движения вагонетки");

QPushButton* Button(const QString& caption, const char* name, QWidget* parent) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  return button;
}

}  // namespace

LabReport CurrentLabReport() {
  const GridCells input(*Form1->StringGrid1);
  const GridCells results(*Form3->StringGrid1);
  const ResultLine shown{Form3->Label10->text().toStdString(), Form3->Label11->text().toStdString()};
  return BuildLabReport(input, results, Form3->Edit1->text().toStdString(), shown);
}

ReportWindow::ReportWindow() {
  setObjectName("ReportWindow");
  setWindowTitle(QStringLiteral("Отчёт о лабораторной работе"));
  setWindowFlag(Qt::Window);
  // Not a window that keeps the program running: the input window ends it.
  setAttribute(Qt::WA_QuitOnClose, false);
  setFont(WindowFont());

  auto* bar = new QHBoxLayout;
  bar->addWidget(new QLabel(QStringLiteral("Студент:"), this));
  StudentEdit = new QLineEdit(this);
  StudentEdit->setObjectName("StudentEdit");
  bar->addWidget(StudentEdit, 2);
  bar->addWidget(new QLabel(QStringLiteral("Группа:"), this));
  GroupEdit = new QLineEdit(this);
  GroupEdit->setObjectName("GroupEdit");
  bar->addWidget(GroupEdit, 1);
  RefreshButton = Button(QStringLiteral("Обновить"), "RefreshButton", this);
  PrintButton = Button(QStringLiteral("Печатать…"), "PrintButton", this);
  PdfButton = Button(QStringLiteral("Сохранить в PDF…"), "PdfButton", this);
  bar->addWidget(RefreshButton);
  bar->addWidget(PrintButton);
  bar->addWidget(PdfButton);

  Page = new ReportPage(*this);
  auto* scroll = new QScrollArea(this);
  scroll->setObjectName("ReportScroll");
  scroll->setWidget(Page);
  scroll->setAlignment(Qt::AlignHCenter);
  scroll->setBackgroundRole(QPalette::Dark);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(bar);
  layout->addWidget(scroll);
  resize(790, 760);

  ConnectHandler(RefreshButton, &QPushButton::clicked, this, &ReportWindow::Refresh);
  ConnectHandler(PrintButton, &QPushButton::clicked, this, &ReportWindow::PrintClick);
  ConnectHandler(PdfButton, &QPushButton::clicked, this, &ReportWindow::SavePdfClick);
  // The names go onto the page as they are typed.
  connect(StudentEdit, &QLineEdit::textChanged, Page, [this] { Page->update(); });
  connect(GroupEdit, &QLineEdit::textChanged, Page, [this] { Page->update(); });
}

ReportHeader ReportWindow::header() const {
  // The input window bears the file's name once the table was opened or saved.
  const QString title = Form1->windowTitle();
  return {StudentEdit->text(), GroupEdit->text(), title == kInputWindowTitle ? QString() : title,
          ReportDate()};
}

void ReportWindow::Refresh() {
  report_ = CurrentLabReport();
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
  if (!PdfDialog.Execute(this)) return;
  const QByteArray pdf = ReportPdf(report_, header());
  WriteFileReplacing(PdfDialog.fileName().toStdString(), std::string_view(pdf.constData(), pdf.size()));
}

ReportWindow* ReportWindowInstance() { return Instance(); }

void ShowReportWindow() {
  if (!Instance()) {
    Instance() = new ReportWindow;
    // It reads the input window, so it goes when that window goes.
    QObject::connect(Form1, &QObject::destroyed, Instance(), [] {
      delete Instance();
      Instance() = nullptr;
    });
  }
  Instance()->Refresh();
  ShowWindow(Instance());
}

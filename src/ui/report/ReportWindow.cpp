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
#include <utility>

#include "core/table/TableFile.h"
#include "platform/application/ScreenFit.h"
#include "platform/printing/PrinterSetting.h"
#include "ui/commands/HandlerGuard.h"
#include "ui/fonts/Fonts.h"
#include "ui/widgets/WindowOps.h"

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
}

// The student's name and group, then the commands.
QHBoxLayout* ReportWindow::buildBar() {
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
  return bar;
}

ReportHeader ReportWindow::header() const {
  return {StudentEdit->text(), GroupEdit->text(), tableFileName_, ReportDate()};
}

void ReportWindow::Refresh() {
  const LabSnapshot snapshot = source_.take();
  report_ = BuildLabReport(snapshot);
  tableFileName_ = snapshot.tableFileName;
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

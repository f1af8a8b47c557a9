// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

#include "ui/report/ReportMenu.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMenu>
#include <utility>

#include "core/lab/LabReport.h"
#include "ui/commands/HandlerGuard.h"
#include "ui/grid/GridCells.h"
#include "ui/grid/TStringGrid.h"
#include "ui/report/ReportWindow.h"

namespace {

class ReportMenuFilter final : public QObject {
 public:
  ReportMenuFilter(QMainWindow& window, TStringGrid& table, ReportMenuItems items, LabSnapshotSource source)
      : QObject(&window), window_(window), table_(table), items_(items), source_(std::move(source)) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != &window_ || event->type() != QEvent::ContextMenu) return false;
    PopUpReportMenu(window_, table_, items_, source_, static_cast<QContextMenuEvent*>(event)->globalPos());
    return true;
  }

 private:
  QMainWindow& window_;
  TStringGrid& table_;
  ReportMenuItems items_;
  LabSnapshotSource source_;
};

template <class Handler>
void AddItem(QMenu* menu, const char* name, const QString& caption, Handler handler) {
  QAction* action = menu->addAction(caption);
  action->setObjectName(name);
  QObject::connect(action, &QAction::triggered, menu, [handler] { RunGuarded(handler); });
}

// The stated result; with results missing or stale the report comes up and
// says what to press first, and the clipboard keeps what it held.
void CopyResult(const LabSnapshotSource& source) {
  const LabReport report = BuildLabReport(source.take());
  if (report.readiness != LabReport::Readiness::Ready) {
    ShowReportWindow(source);
    return;
  }
  QGuiApplication::clipboard()->setText(QString::fromStdString(StatementText(report)));
}

}  // namespace

void InstallReportMenu(QMainWindow& window, TStringGrid& table, ReportMenuItems items,
                       const LabSnapshotSource& source) {
  window.installEventFilter(new ReportMenuFilter(window, table, items, source));
  // The table fills most of the window: its own menu of cell commands offers
  // the report too, below them.
  QMenu* cellMenu = table.contextMenu();
  cellMenu->addSeparator();
  AddItem(cellMenu, "ReportItem", QStringLiteral("Отчёт о работе…"), [source] { ShowReportWindow(source); });
}

QMenu* PopUpReportMenu(QMainWindow& window, TStringGrid& table, ReportMenuItems items,
                       const LabSnapshotSource& source, const QPoint& globalPosition) {
  auto* menu = new QMenu(&window);
  menu->setObjectName("ReportMenu");
  menu->setAttribute(Qt::WA_DeleteOnClose);
  AddItem(menu, "ReportItem", QStringLiteral("Отчёт о работе…"), [source] { ShowReportWindow(source); });
  // The results window is the one that also offers the result.
  const std::vector<std::string> captions =
      items == ReportMenuItems::TableAndResult ? ResultsTableCaptions() : InputTableCaptions();
  AddItem(menu, "CopyTableItem", QStringLiteral("Копировать таблицу"), [&table, captions] {
    const GridCells cells(table);
    QGuiApplication::clipboard()->setText(QString::fromStdString(TableAsTabSeparated(cells, captions)));
  });
  if (items == ReportMenuItems::TableAndResult)
    AddItem(menu, "CopyResultItem", QStringLiteral("Копировать результат"), [source] { CopyResult(source); });
  menu->popup(globalPosition);
  return menu;
}

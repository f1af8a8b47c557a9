// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

#include "ui/windows/Unit1.h"

#include <QCloseEvent>
#include <QDropEvent>
#include <QGroupBox>
#include <QMenuBar>
#include <QMimeData>
#include <QPalette>
#include <QPushButton>

#include "core/lab/TrialCoefficients.h"
#include "core/table/TableFile.h"
#include "platform/application/ProgramEnd.h"
#include "platform/application/ScreenFit.h"
#include "platform/application/StateFolder.h"
#include "platform/dialogs/ErrorReport.h"
#include "platform/dialogs/ProposedFile.h"
#include "ui/commands/FileCommands.h"
#include "ui/commands/HandlerGuard.h"
#include "ui/commands/PrintCommand.h"
#include "ui/commands/UnsavedTable.h"
#include "ui/fonts/Fonts.h"
#include "ui/grid/GridCells.h"
#include "ui/grid/RecordedCells.h"
#include "ui/grid/TStringGrid.h"
#include "ui/pictures/StockPictures.h"
#include "ui/pictures/SymbolPictures.h"
#include "ui/report/ReportMenu.h"
#include "ui/report/StudentNames.h"
#include "ui/widgets/BitButton.h"
#include "ui/widgets/DefaultButton.h"
#include "ui/widgets/NoWindowIcon.h"
#include "ui/widgets/WindowOps.h"
#include "ui/windows/SavedTexts.h"
#include "ui/windows/Unit3.h"
#include "ui/windows/WorkingWindowCommands.h"
#include "ui/windows/WorkingWindowsSnapshot.h"

TForm1* Form1 = nullptr;

namespace {
constexpr QPoint kDesignedPosition(198, 171);
constexpr QSize kClientSize(635, 373);  // below the menu bar
// The title until a file is opened or saved, whose name then takes its place.
const QString kDesignedTitle = QStringLiteral("Исследование сопротивления движения вагонетки");

// After an error box: the place the error arose at, in the window that holds it.
void ShowErrorPlace(const ErrorPlace& place) {
  if (place.source == ErrorSource::InputTable) {
    if (Form1) Form1->ShowTableCell(place.column, place.row);
  } else if (Form3) {
    Form3->ShowErrorPlace(place);
  }
}
}  // namespace

TForm1::TForm1() : ReportNames(new StudentNames(this)) {
  setObjectName("Form1");
  setWindowTitle(kDesignedTitle);
  // A fixed dialog frame: a title bar with the close box only, no resizing.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  // A dialog frame carries no icon; the other windows keep the program's.
  setWindowIcon(NoWindowIcon());
  setFont(WindowFont());

  buildMenu();
  auto* client = new QWidget(this);
  client->setObjectName("ClientArea");
  client->setFixedSize(kClientSize);
  setCentralWidget(client);
  buildContent(client);

  setFixedSize(kClientSize.width(), kClientSize.height() + menuBar()->sizeHint().height());
  move(kDesignedPosition);
  KeepOnScreen(this);
  SetUpWorkingWindowDialogs(*this);
  InstallReportMenu(*this, *StringGrid1, ReportMenuItems::TableOnly, WorkingWindowsSource(*this));
  StringGrid1->takeUndoKeysOf(*this);
  SetErrorPlaceHandler(ShowErrorPlace);
  setAcceptDrops(true);
  FormCreate();
  // The labels just written are what a new table's file holds.
  Changes = new UnsavedTable([this](const std::string& path) { return TableFileBytes(path); },
                             UserStateFolder(), this);
  connect(StringGrid1->model(), &QAbstractItemModel::dataChanged, Changes, &UnsavedTable::TableEdited);
  connect(ReportNames, &StudentNames::changed, Changes, &UnsavedTable::TableEdited);
}

void TForm1::buildMenu() {
  BuildWorkingMenu(*this, {QStringLiteral("Открыть..."), QStringLiteral("Сохранить..."),
                           QStringLiteral("Печатать..."), QStringLiteral("О программе")});
}

void TForm1::buildContent(QWidget* client) {
  buildInputTable(client);
  buildTableButtons();

  BitBtn8 = CreateBitBtn(client, "BitBtn8", QStringLiteral("Выход"), CheckMarkDrawing(), {459, 314, 129, 33});
  BitBtn9 = CreateBitBtn(client, "BitBtn9", QStringLiteral("Обработка результатов"), WalkingFigureDrawing(),
                         {14, 314, 225, 33});

  ConnectHandler(BitBtn6, &QPushButton::clicked, this, &TForm1::BitBtn6Click);
  ConnectHandler(BitBtn8, &QPushButton::clicked, this, &TForm1::BitBtn8Click);
  ConnectHandler(BitBtn9, &QPushButton::clicked, this, &TForm1::BitBtn9Click);

  setTabOrder(StringGrid1, BitBtn6);
  setTabOrder(BitBtn6, BitBtn1);
  setTabOrder(BitBtn1, BitBtn2);
  setTabOrder(BitBtn2, BitBtn8);
  setTabOrder(BitBtn8, BitBtn9);
  StringGrid1->setFocus();

  InstallDefaultButton(this, BitBtn8);
}

// "Исходные данные": the table of measurements in its blue-captioned box.
void TForm1::buildInputTable(QWidget* client) {
  GroupBox1 = new QGroupBox(QStringLiteral("Исходные данные"), client);
  GroupBox1->setObjectName("GroupBox1");
  GroupBox1->setGeometry(0, 0, 617, 361);
  GroupBox1->setFont(CaptionFont());
  QPalette captionColour = GroupBox1->palette();
  captionColour.setColor(QPalette::WindowText, Qt::blue);
  GroupBox1->setPalette(captionColour);

  StringGrid1 = new TStringGrid(InputTable::kColumnCount, InputTable::kRowCount,
                                TStringGrid::Editing::Editable, GroupBox1);
  StringGrid1->setObjectName("StringGrid1");
  StringGrid1->setGeometry(12, 20, 573, 285);
  StringGrid1->setFont(DesignedFont(kSerifFace, 16));
  StringGrid1->setFixedFirstRow(true);
  StringGrid1->setColumnWidths({144, 78, 78, 81, 80, 83});
  StringGrid1->setUniformRowHeight(23);
}

// "Рассчитать" below the table and the pictures over its header.
void TForm1::buildTableButtons() {
  BitBtn6 = CreateBitBtn(GroupBox1, "BitBtn6", QStringLiteral("Рассчитать"), DoubleCheckMarkDrawing(),
                         {290, 314, 129, 33});
  // Over the header cells of columns 4 and 5: the table's cells start 2 px
  // inside its border at (14, 22); column 4 after four columns and their lines.
  BitBtn1 = CreatePictureButton(GroupBox1, "BitBtn1", SubscriptXiDrawing(), {399, 22, 82, 24});
  BitBtn2 = CreatePictureButton(GroupBox1, "BitBtn2", MeanXDrawing(), {480, 22, 83, 24});
  // What a screen reader says for the pictures and the hidden header (nothing changes on screen).
  BitBtn1->setAccessibleName(QStringLiteral("x_i"));
  BitBtn1->setAccessibleDescription(QStringLiteral("Коэффициент сопротивления опыта"));
  BitBtn2->setAccessibleName(QStringLiteral("x̄"));
  BitBtn2->setAccessibleDescription(QStringLiteral("Среднее значение коэффициента"));
  StringGrid1->setHorizontalHeaderLabels({QStringLiteral("Количество опытов"), QStringLiteral("h"),
                                          QStringLiteral("L1"), QStringLiteral("L2"), QStringLiteral("x_i"),
                                          QStringLiteral("x̄")});
}

void TForm1::FormCreate() {
  GridCells cells(*StringGrid1);
  WriteInputTableLabels(cells);
}

void TForm1::BitBtn6Click() {
  RecordedCells cells(*StringGrid1);
  CalculateTrialCoefficients(cells);
}

void TForm1::ShowTableCell(int col, int row) { StringGrid1->showCell(col, row); }

void TForm1::BitBtn8Click() { close(); }

void TForm1::BitBtn9Click() {
  ShowWindow(Form3);
  hide();
}

void TForm1::N2Click() { OpenTable(OpenDialog1, this); }

void TForm1::N3Click() { SaveTable(SaveDialog1, this); }

CellGrid TForm1::TableTexts() const { return CopyOf(GridCells(*StringGrid1)); }

QString TForm1::TableFileName() const {
  const QString title = windowTitle();
  return title == kDesignedTitle ? QString() : title;
}

void TForm1::OpenTable(FileDialog& dialog, QWidget* dialogParent) {
  if (!ConfirmTableLeft(dialogParent)) return;
  const FileProposal proposal = ProposedTableFile(TableFileName(), FileDialogKind::Open);
  std::optional<OpenedTable> opened;
  {
    RecordedCells table(*StringGrid1);  // the file's cells and their rewriting: one step to undo
    opened = OpenTableCommand(dialog, proposal, dialogParent, table, *this);
  }
  if (opened) FinishOpening(*opened);
}

bool TForm1::SaveTable(FileDialog& dialog, QWidget* dialogParent) {
  const FileProposal proposal = ProposedTableFile(TableFileName(), FileDialogKind::Save);
  if (!SaveTableCommand(
          dialog, proposal, dialogParent, [this](const std::string& path) { return TableFileBytes(path); },
          *this))
    return false;
  Changes->MarkSaved();
  return true;
}

void TForm1::OpenTableFileNamed(const QString& fileName) {
  if (!ConfirmTableLeft(this)) return;
  OpenedTable opened;
  {
    RecordedCells table(*StringGrid1);
    opened = OpenTableFile(fileName, table, *this);
  }
  FinishOpening(opened);
}

// Rewritten numbers make the table differ from its file: it is a change the
// user has not saved, and the user is told once.
void TForm1::FinishOpening(const OpenedTable& opened) {
  ShowSavedTexts(opened.texts);
  Changes->MarkSaved();
  if (opened.rewrittenCells == 0) return;
  MarkTableChanged();
  TellForeignSeparatorsConverted();
}

std::string TForm1::TableFileBytes(const std::string& path) const {
  return ::TableFileBytes(GridCells(*StringGrid1), TakeSavedTexts(), path);
}

void TForm1::SavedTextEdited() { Changes->TableEdited(); }
bool TForm1::TableChanged() const { return Changes->IsChanged(); }

void TForm1::MarkTableChanged() { Changes->MarkChanged(); }

bool TForm1::ConfirmTableLeft(QWidget* dialogParent) {
  if (!TableChanged()) return true;
  switch (AskToSaveChanges()) {
    case SaveChangesAnswer::Save:
      return SaveTable(SaveDialog1, dialogParent);
    case SaveChangesAnswer::DontSave:
      return true;
    case SaveChangesAnswer::Cancel:
      break;
  }
  return false;
}

void TForm1::OfferRecoveredTables() {
  for (OrphanedRecoveryFile& copy : ClaimOrphanedRecoveryFiles(UserStateFolder())) {
    if (AskToRestore(copy) == RecoveryAnswer::Delete) {
      copy.Remove();
      continue;
    }
    {
      RecordedCells table(*StringGrid1);
      LoadTableFile(copy.path.toStdString(), table);
    }
    // The table becomes this instance's own copy before the old one goes,
    // so a crash in between leaves one of them; if it could not be
    // written, the old one stays for the next start.
    if (Changes->MarkChanged()) copy.Remove();
    return;
  }
}

void TForm1::N4Click() { PrintCommand(PrinterSetupDialog1, *this); }

void TForm1::PrinterSetupDialog1Close() { PrintWindowOnDialogClose(*this); }

void TForm1::N5Click() { close(); }

void TForm1::N7Click() { CallWindowHelp(); }

void TForm1::N8Click() { ShowAboutWindow(); }

namespace {
// One local file, as the file manager drags it; anything else is no table.
QString DroppedFileName(const QMimeData* data) {
  if (!data || !data->hasUrls() || data->urls().size() != 1 || !data->urls().front().isLocalFile()) return {};
  return data->urls().front().toLocalFile();
}
}  // namespace

void TForm1::dragEnterEvent(QDragEnterEvent* event) {
  if (!DroppedFileName(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void TForm1::dragMoveEvent(QDragMoveEvent* event) {
  if (!DroppedFileName(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void TForm1::dropEvent(QDropEvent* event) {
  const QString fileName = DroppedFileName(event->mimeData());
  if (fileName.isEmpty()) return;
  event->acceptProposedAction();
  RunGuarded([this, &fileName] { OpenDroppedFile(fileName); });
}

void TForm1::OpenDroppedFile(const QString& fileName) { OpenTableFileNamed(fileName); }

void TForm1::OpenFileAtStart(const QString& fileName) {
  // Once the loop runs, with the window on screen: an error box then stands
  // over it, and the error report is in place to show it.
  QMetaObject::invokeMethod(
      this, [this, fileName] { RunGuarded([this, &fileName] { OpenTableFileNamed(fileName); }); },
      Qt::QueuedConnection);
}

void TForm1::closeEvent(QCloseEvent* event) {
  // The main window: its closing ends the program, whatever the other
  // windows show, once the table's changes are saved or given up.
  bool mayEnd = false;
  RunGuarded([this, &mayEnd] { mayEnd = ConfirmTableLeft(this); });
  if (!mayEnd) {
    event->ignore();
    return;
  }
  event->accept();
  EndProgram();
}

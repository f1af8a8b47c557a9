// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// The second floor of the start-up benchmark: the input window's look and
// nothing behind it. The same frame, menu, group box, table, buttons, texts,
// fonts and pictures, at the same places and sizes, built from the program's
// own widgets, but no command, no file, no undo, no hidden window: what is
// left between the program and this one is what the program does, not what
// it looks like.
#include <QApplication>
#include <QGroupBox>
#include <QIcon>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QPixmap>
#include <QThreadPool>

#include "core/lab/TrialCoefficients.h"
#include "platform/application/ProgramIconPicture.h"
#include "ui/fonts/Fonts.h"
#include "ui/grid/GridCells.h"
#include "ui/grid/TStringGrid.h"
#include "ui/pictures/StockPictures.h"
#include "ui/pictures/SymbolPictures.h"
#include "ui/widgets/BitButton.h"
#include "ui/widgets/NoWindowIcon.h"

namespace {

void BuildMenu(QMenuBar& bar) {
  QMenu* file = bar.addMenu(QStringLiteral("Файл"));
  for (const char* item : {"Открыть...", "Сохранить...", "Печатать...", "Выход"})
    file->addAction(QString::fromUtf8(item));
  QMenu* help = bar.addMenu(QStringLiteral("Справка"));
  for (const char* item : {"Вызов справки", "О программе"}) help->addAction(QString::fromUtf8(item));
}

void BuildContent(QWidget* client) {
  auto* box = new QGroupBox(QStringLiteral("Исходные данные"), client);
  box->setGeometry(0, 0, 617, 361);
  box->setFont(CaptionFont());
  QPalette captionColour = box->palette();
  captionColour.setColor(QPalette::WindowText, Qt::blue);
  box->setPalette(captionColour);

  auto* grid =
      new TStringGrid(InputTable::kColumnCount, InputTable::kRowCount, TStringGrid::Editing::Editable, box);
  grid->setGeometry(12, 20, 573, 285);
  grid->setFont(DesignedFont(kSerifFace, 16));
  grid->setFixedFirstRow(true);
  grid->setColumnWidths({144, 78, 78, 81, 80, 83});
  grid->setUniformRowHeight(23);
  GridCells cells(*grid);
  WriteInputTableLabels(cells);

  CreateBitBtn(box, "BitBtn6", QStringLiteral("Рассчитать"), DoubleCheckMarkDrawing(), {290, 314, 129, 33});
  CreatePictureButton(box, "BitBtn1", SubscriptXiDrawing(), {399, 22, 82, 24});
  CreatePictureButton(box, "BitBtn2", MeanXDrawing(), {480, 22, 83, 24});
  CreateBitBtn(client, "BitBtn8", QStringLiteral("Выход"), CheckMarkDrawing(), {459, 314, 129, 33});
  CreateBitBtn(client, "BitBtn9", QStringLiteral("Обработка результатов"), WalkingFigureDrawing(),
               {14, 314, 225, 33});
  grid->setFocus();
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QThreadPool::globalInstance()->setMaxThreadCount(1);  // as the program runs
  LoadFontsBesideProgram();
  InstallFontSubstitutes();
  application.setWindowIcon(QIcon(QPixmap::fromImage(ProgramIconPicture())));

  QMainWindow window;
  window.setWindowTitle(QStringLiteral("Исследование сопротивления движения вагонетки"));
  window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                        Qt::WindowCloseButtonHint);
  window.setWindowIcon(NoWindowIcon());
  window.setFont(WindowFont());
  BuildMenu(*window.menuBar());
  auto* client = new QWidget(&window);
  client->setFixedSize(635, 373);
  window.setCentralWidget(client);
  BuildContent(client);
  window.setFixedSize(635, 373 + window.menuBar()->sizeHint().height());
  window.move(198, 171);
  window.show();
  return application.exec();
}

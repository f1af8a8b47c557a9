#include "Unit3.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>

#include "BitButton.h"
#include "DefaultButton.h"
#include "Fonts.h"
#include "HandlerGuard.h"
#include "MenuItems.h"
#include "StockPictures.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit4.h"
#include "WindowOps.h"

TForm3* Form3 = nullptr;

namespace {
constexpr QPoint kDesignedPosition(415, 336);
// Outer 758 x 525 with a sizeable frame of 4 px borders and a 30 px title:
// the client area below the menu bar is 750 x 471.
constexpr QSize kClientSize(750, 471);
// Scroll bars appear when the client area is narrower or lower than these.
constexpr QSize kScrollExtents(553, 454);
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

  BitBtn8 = CreateBitBtn(ClientArea, "BitBtn8", QStringLiteral("Назад"), CircularArrowsPicture(),
                         {75, 429, 145, 25});
  BitBtn10 =
      CreateBitBtn(ClientArea, "BitBtn10", QStringLiteral("Выход"), CheckMarkPicture(), {534, 428, 145, 25});
  ConnectHandler(BitBtn8, &QPushButton::clicked, this, &TForm3::BitBtn8Click);
  ConnectHandler(BitBtn10, &QPushButton::clicked, this, &TForm3::BitBtn10Click);
  InstallDefaultButton(this, BitBtn10);

  resize(kClientSize.width(), kClientSize.height() + menuBar()->sizeHint().height());
  move(kDesignedPosition);
}

void TForm3::buildMenu() {
  QMenuBar* bar = menuBar();
  bar->setObjectName("MainMenu1");
  N1 = AddMenu(bar, "N1", QStringLiteral("Файл"));
  N2 = AddMenuItem(N1, "N2", QStringLiteral("Открыть"), this, &TForm3::N2Click);
  N3 = AddMenuItem(N1, "N3", QStringLiteral("Сохранить"), this, &TForm3::N3Click);
  N4 = AddMenuItem(N1, "N4", QStringLiteral("Печатать"), this, &TForm3::N4Click);
  N5 = AddMenuItem(N1, "N5", QStringLiteral("Выход"), this, &TForm3::N5Click);
  N6 = AddMenu(bar, "N6", QStringLiteral("Справка"));
  N7 = AddMenuItem(N6, "N7", QStringLiteral("Вызов справки"), this, &TForm3::N7Click);
  N8 = AddMenuItem(N6, "N8", QStringLiteral("О пргограмме"), this, &TForm3::N8Click);
  // A command of the menu bar itself, with no menu below it.
  N9 = AddMenuItem(bar, "N9", QStringLiteral("Таблица Стьюдента"), this, &TForm3::N9Click);
}

void TForm3::BitBtn8Click() {
  ShowWindow(Form1);
  hide();
}

void TForm3::BitBtn10Click() { close(); }

void TForm3::N2Click() {}

void TForm3::N3Click() {}

void TForm3::N4Click() {}

void TForm3::N5Click() { close(); }

void TForm3::N7Click() {}

void TForm3::N8Click() { ShowWindow(About); }

void TForm3::N9Click() { ShowWindow(Form4); }

void TForm3::closeEvent(QCloseEvent* event) {
  // Not the main window: closing only hides it, with its whole state kept.
  // The input window then comes back, so a working window is always on screen.
  event->ignore();
  hide();
  if (!Form1->isVisible()) ShowWindow(Form1);
}

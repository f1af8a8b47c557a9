// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

#include "ui/windows/Unit2.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>

#include "platform/application/ScreenFit.h"
#include "ui/commands/HandlerGuard.h"
#include "ui/fonts/Fonts.h"
#include "ui/pictures/ProgramIcon.h"
#include "ui/pictures/StaticPicture.h"
#include "ui/widgets/DefaultButton.h"
#include "ui/widgets/ScrolledClient.h"
#include "ui/widgets/WhenFirstShown.h"
#include "ui/widgets/WindowOps.h"

TAbout* About = nullptr;

namespace {
constexpr QPoint kDesignedPosition(288, 181);
constexpr QSize kOuterSize(426, 285);
// The panel and the button below it: scroll bars come when the client is smaller.
constexpr QSize kContentExtent(409, 241);

QLabel* CreateLabel(QWidget* parent, const char* name, const QString& text, QPoint place,
                    bool italic = false) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setFont(DesignedFont(kSansSerifFace, 11, true, italic));
  label->move(place);
  return label;
}

// A label as large as its caption; the bold face is loaded once the window shows.
QLabel* CreateSizedLabel(QWidget* parent, const char* name, const QString& text, QPoint place,
                         bool italic = false) {
  QLabel* label = CreateLabel(parent, name, text, place, italic);
  SizeToCaptionWhenShown(label);
  return label;
}
}  // namespace

TAbout::TAbout() {
  setObjectName("About");
  setWindowTitle(QStringLiteral("О программе"));
  setFont(WindowFont());
  const ScrolledClient client = CreateScrolledClient(this, kContentExtent);
  ScrollBox = client.scrollBox;
  ClientArea = client.clientArea;
  // No tab stop: "ОК" is the one control, focused as the window opens, so
  // that Enter closes it (a scroll box taking the focus first swallowed it).
  ScrollBox->setFocusPolicy(Qt::NoFocus);

  Panel1 = new QFrame(ClientArea);
  Panel1->setObjectName("Panel1");
  Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
  Panel1->setLineWidth(1);
  Panel1->setGeometry(8, 8, 401, 201);

  ProgramIcon = new StaticPicture(ProgramIconDrawing(), Panel1);
  ProgramIcon->setObjectName("ProgramIcon");
  ProgramIcon->setScaledContents(true);
  ProgramIcon->setGeometry(8, 8, 65, 57);
  ProgramIcon->setAccessibleName(QStringLiteral("Значок программы: факел перед зданием с колоннами"));

  Label1 = CreateSizedLabel(Panel1, "Label1", QStringLiteral("Исследование сопротивления"), {144, 16});
  Label2 = CreateLabel(Panel1, "Label2", QStringLiteral("движения вагонетки"), {173, 36});
  Label2->setWordWrap(true);
  Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Label2->setGeometry(173, 36, 132, 26);
  Label3 = CreateSizedLabel(Panel1, "Label3", QStringLiteral("Разработчик:"), {23, 98});
  Label4 = CreateSizedLabel(Panel1, "Label4", QStringLiteral("Тавремин"), {19, 120}, true);

  Button1 = new QPushButton(QStringLiteral("ОК"), ClientArea);
  Button1->setObjectName("Button1");
  Button1->setGeometry(160, 216, 65, 25);
  ConnectHandler(Button1, &QPushButton::clicked, this, &TAbout::Button1Click);
  // A plain window: a focused button takes Enter only through this.
  InstallFocusedButtonEnter(this);

  SetOuterSize(this, kOuterSize);
  move(kDesignedPosition);
  KeepOnScreen(this);
}

// Not the main window: closing hides it and the program goes on.
void TAbout::Button1Click() { close(); }

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

#include "helpviewer/HelpViewer.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QShortcut>
#include <QStyle>
#include <QTextDocument>
#include <QTimer>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>

#include "helpviewer/FirstFrameSetUp.h"
#include "helpviewer/HelpBrowser.h"
#include "helpviewer/HelpContents.h"
#include "helpviewer/HelpFindBar.h"
#include "helpviewer/HelpFolderFile.h"
#include "platform/application/ApplicationId.h"
#include "platform/application/ProgramIconPicture.h"
#include "platform/application/ScreenFit.h"

namespace {

// An action of the tool bar with its keys in its tip. Its icon comes after
// the window's first frame (ShowToolIcons); until then a blank of the
// icon's size keeps the button's size and place.
QAction* AddTool(QToolBar* bar, const QString& text, const QList<QKeySequence>& keys) {
  QPixmap blank(bar->iconSize());
  blank.fill(Qt::transparent);
  QAction* action = bar->addAction(QIcon(blank), text);
  action->setShortcuts(keys);
  action->setToolTip(
      keys.isEmpty() ? text
                     : QStringLiteral("%1 (%2)").arg(text, keys.first().toString(QKeySequence::NativeText)));
  return action;
}

// Says what the entry is instead of the regular file a help file must be.
QString NotAFileText(const QString& requestedName, FileKind kind) {
  const QString text = QStringLiteral("Файл справки «%1» не является обычным файлом").arg(requestedName);
  switch (kind) {
    case FileKind::Folder:
      return text + QStringLiteral(": это папка.");
    case FileKind::Pipe:
      return text + QStringLiteral(": это именованный канал.");
    case FileKind::Socket:
      return text + QStringLiteral(": это сокет.");
    case FileKind::Device:
      return text + QStringLiteral(": это устройство.");
    case FileKind::Missing:
    case FileKind::Regular:
    case FileKind::Other:
      break;
  }
  return text + QLatin1Char('.');
}

}  // namespace

// Installed, the viewer lies in <prefix>/libexec/vagonetka and the help file
// in <prefix>/share/vagonetka.
QStringList HelpFolders(const QString& programFolder) {
  return {QDir::cleanPath(programFolder + QStringLiteral("/" LAB_DATA_FROM_VIEWER)),
          QDir::cleanPath(programFolder)};
}

QString FindHelpFile(const QString& name, const QString& programFolder) {
  const QString bareName = QFileInfo(name).fileName();
  if (bareName.isEmpty()) return {};
  QString unusable;
  for (const QString& folder : HelpFolders(programFolder)) {
    const QFileInfo candidate(folder + QLatin1Char('/') + bareName);
    if (candidate.isFile() && candidate.isReadable()) return candidate.absoluteFilePath();
    if (unusable.isEmpty() && candidate.exists()) unusable = candidate.absoluteFilePath();
  }
  return unusable;
}

QString TopicAnchor(unsigned long context) { return QStringLiteral("context-%1").arg(context); }

void SetUpHelpViewerApplication(QApplication& application) {
  // The program's own name is its window class on X11, which its desktop
  // entry names as StartupWMClass: the viewer's windows group with it.
  application.setApplicationName(QStringLiteral(LAB_PROGRAM_NAME));
  application.setDesktopFileName(kApplicationId);
  application.setWindowIcon(QIcon(QPixmap::fromImage(ProgramIconPicture())));
}

HelpViewer::HelpViewer() : message_(new QLabel(this)), browser_(new HelpBrowser(this)) {
  setObjectName(QStringLiteral("HelpViewer"));
  setWindowTitle(QStringLiteral("Справка"));
  // The whole window, not its lower part, on a small or scaled screen.
  resize(ClientSizeForScreen(QSize(720, 600), screen()));
  KeepOnScreen(this);
  message_->setWordWrap(true);
  message_->setVisible(false);
  connect(browser_, &HelpBrowser::linkRefused, this,
          [this] { tell(QStringLiteral("Эта ссылка ведёт за пределы справки и не открывается.")); });
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(message_);
  layout->addWidget(browser_);
  addNavigation();
  addFinding();
}

void HelpViewer::addNavigation() {
  auto* bar = new QToolBar(this);
  bar->setObjectName(QStringLiteral("HelpToolBar"));
  bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  QList<QKeySequence> backKeys = QKeySequence::keyBindings(QKeySequence::Back);
  // Some desktops have it already; twice would make the key ambiguous. The
  // field of the find bar keeps its own.
  if (!backKeys.contains(QKeySequence(Qt::Key_Backspace))) backKeys.append(QKeySequence(Qt::Key_Backspace));
  back_ = AddTool(bar, QStringLiteral("Назад"), backKeys);
  forward_ = AddTool(bar, QStringLiteral("Вперёд"), QKeySequence::keyBindings(QKeySequence::Forward));
  contents_ =
      AddTool(bar, QStringLiteral("Содержание"),
              {QKeySequence(Qt::AltModifier | Qt::Key_Home), QKeySequence(Qt::AltModifier | Qt::Key_Up)});
  toolIcons_ = {{back_, "go-previous", QStyle::SP_ArrowBack},
                {forward_, "go-next", QStyle::SP_ArrowForward},
                {contents_, "go-home", QStyle::SP_DirHomeIcon}};
  bar->installEventFilter(this);
  back_->setEnabled(false);
  forward_->setEnabled(false);
  connect(back_, &QAction::triggered, browser_, &QTextBrowser::backward);
  connect(forward_, &QAction::triggered, browser_, &QTextBrowser::forward);
  connect(contents_, &QAction::triggered, browser_, &HelpBrowser::showContents);
  connect(browser_, &QTextBrowser::backwardAvailable, back_, &QAction::setEnabled);
  connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QAction::setEnabled);
  // A message belongs to the page it was told about.
  connect(browser_, &QTextBrowser::sourceChanged, this, [this] {
    message_->clear();
    message_->setVisible(false);
  });
  static_cast<QVBoxLayout*>(layout())->insertWidget(0, bar);
}

void HelpViewer::addFinding() {
  QAction* find =
      AddTool(findChild<QToolBar*>(), QStringLiteral("Найти"), QKeySequence::keyBindings(QKeySequence::Find));
  toolIcons_.push_back({find, "edit-find", QStyle::SP_FileDialogContentsView});
  connect(find, &QAction::triggered, this, [this] {
    browser_->completePage();
    findBar()->open();
  });
  connect(new QShortcut(QKeySequence(Qt::Key_F3), this), &QShortcut::activated, this,
          [this] { findAgain(&HelpFindBar::findNext); });
  connect(new QShortcut(QKeySequence(Qt::ShiftModifier | Qt::Key_F3), this), &QShortcut::activated, this,
          [this] { findAgain(&HelpFindBar::findPrevious); });
  connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
          &HelpViewer::escape);
}

// The desktop theme's icons, or Qt's own where the theme has none (on
// Windows). Looking them up and decoding Qt's pictures took an eighth of
// the viewer's start, so they come once the first frame has gone out.
void HelpViewer::showToolIcons() {
  for (const ToolIcon& tool : toolIcons_)
    tool.action->setIcon(
        QIcon::fromTheme(QString::fromLatin1(tool.themeName), style()->standardIcon(tool.fallback)));
  toolIcons_.clear();
  ReleaseToolBarArrow(findChild<QToolBar*>());
}

// A zero-time timer set while the tool bar is painted fires once that frame
// has gone out.
bool HelpViewer::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Paint && watched == findChild<QToolBar*>()) {
    watched->removeEventFilter(this);
    QTimer::singleShot(0, this, &HelpViewer::showToolIcons);
  }
  return QWidget::eventFilter(watched, event);
}

// Built on first use: most visits never search, and the window's first
// frame need not wait for it.
HelpFindBar* HelpViewer::findBar() {
  if (findBar_ == nullptr) {
    findBar_ = new HelpFindBar(browser_, this);
    layout()->addWidget(findBar_);
    connect(browser_, &QTextBrowser::sourceChanged, findBar_, &HelpFindBar::pageChanged);
  }
  return findBar_;
}

// F3 with the bar closed opens it again, at the text last looked for.
void HelpViewer::findAgain(void (HelpFindBar::*step)()) {
  browser_->completePage();
  if (!findBar()->isVisible()) findBar_->open();
  if (!findBar_->field()->text().isEmpty()) (findBar_->*step)();
}

void HelpViewer::escape() {
  if (findBar_ != nullptr && findBar_->isVisible())
    findBar_->dismiss();
  else
    close();
}

void HelpViewer::tell(const QString& text) {
  message_->setText(text);
  message_->setVisible(true);
}

HelpShown HelpViewer::ShowTopic(const QString& path, const QString& requestedName, unsigned long context) {
  message_->clear();
  message_->setVisible(false);
  const FileKind kind = KindOfFile(path);
  if (kind == FileKind::Missing) {
    browser_->clear();
    tell(QStringLiteral(
             "Файл справки «%1» не найден. Он должен лежать в папке программы или в её папке данных.")
             .arg(requestedName));
    return HelpShown::NoFile;
  }
  if (kind != FileKind::Regular) {
    browser_->clear();
    tell(NotAFileText(requestedName, kind));
    return HelpShown::NotAFile;
  }
  browser_->setFolder(HelpFolderOf(path));
  const QUrl file = QUrl::fromLocalFile(path);
  browser_->setHelpFile(file);
  const QFileInfo info(path);
  if (!browser_->mayShow(file) || !info.isReadable() || info.size() > kMaxHelpFileBytes) {
    browser_->clear();
    tell(QStringLiteral("Файл справки «%1» не удаётся прочитать.").arg(requestedName));
    return HelpShown::Unreadable;
  }
  // The same file after a request that cleared the pane is read again.
  if (browser_->source().adjusted(QUrl::RemoveFragment) == file && browser_->document()->isEmpty())
    browser_->reload();
  // The topic is a step of the history of its own, so Back returns to the
  // page shown before it; in the file shown already, only the place changes.
  // A file read anew comes first as the topic's part, unless a find is open,
  // which searches the whole file.
  const QString anchor = TopicAnchor(context);
  QUrl topic = file;
  topic.setFragment(anchor);
  if (browser_->shownUrl().adjusted(QUrl::RemoveFragment) != file &&
      (findBar_ == nullptr || !findBar_->isVisible()))
    browser_->showTopicFirst(topic);
  else
    browser_->setSource(topic, QTextDocument::HtmlResource);
  if (!HasAnchor(*browser_->document(), anchor)) {
    tell(QStringLiteral("В файле справки «%1» нет раздела с номером %2.").arg(requestedName).arg(context));
    return HelpShown::NoTopic;
  }
  return HelpShown::Topic;
}

void HelpViewer::BringToFront() {
  setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
  show();
  raise();
  activateWindow();
}

QString HelpViewer::message() const { return message_->text(); }

#include "helpviewer/HelpViewer.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QTextBlock>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>

#include "helpviewer/HelpBrowser.h"
#include "helpviewer/HelpFolderFile.h"
#include "platform/application/ScreenFit.h"

namespace {

bool HasAnchor(const QTextDocument& document, const QString& anchor) {
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      if (it.fragment().charFormat().anchorNames().contains(anchor)) return true;
    }
  }
  return false;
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
  const QFileInfo info(path);
  if (!browser_->mayShow(file) || !info.isReadable() || info.size() > kMaxHelpFileBytes) {
    browser_->clear();
    tell(QStringLiteral("Файл справки «%1» не удаётся прочитать.").arg(requestedName));
    return HelpShown::Unreadable;
  }
  // The same file after a request that cleared the pane is read again.
  if (browser_->source() == file && browser_->document()->isEmpty())
    browser_->reload();
  else
    browser_->setSource(file, QTextDocument::HtmlResource);
  const QString anchor = TopicAnchor(context);
  if (!HasAnchor(*browser_->document(), anchor)) {
    tell(QStringLiteral("В файле справки «%1» нет раздела с номером %2.").arg(requestedName).arg(context));
    return HelpShown::NoTopic;
  }
  browser_->scrollToAnchor(anchor);
  return HelpShown::Topic;
}

void HelpViewer::BringToFront() {
  setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
  show();
  raise();
  activateWindow();
}

QString HelpViewer::message() const { return message_->text(); }

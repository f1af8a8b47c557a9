/*
 * Finds the help file and shows one topic of it, with a message above the text when something
 * stands in the way. FindHelpFile picks the path; ShowTopic checks first the path, then permission
 * and size, then the anchor, each failure giving its own message and HelpShown value. The message
 * label also serves refused links, so each request clears it first.
 */
#include "HelpViewer.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QTextBlock>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>

#include "HelpBrowser.h"
#include "HelpFolderFile.h"

namespace {

// Anchor names live in the character formats of the text, so the fragments of each block are
// looked through until one carries the name.
bool HasAnchor(const QTextDocument& document, const QString& anchor) {
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      if (it.fragment().charFormat().anchorNames().contains(anchor)) return true;
    }
  }
  return false;
}

}  // namespace

// The installed layout is <prefix>/bin for the programs and
// <prefix>/share/vagonetka for their data.
QStringList HelpFolders(const QString& programFolder) {
  return {QDir::cleanPath(programFolder + QStringLiteral("/../share/vagonetka")),
          QDir::cleanPath(programFolder)};
}

QString FindHelpFile(const QString& name, const QString& programFolder) {
  // Drops the folder part: "docs/help.hlp" is looked up as "help.hlp", and "docs/" leaves nothing
  // to look for.
  const QString bareName = QFileInfo(name).fileName();
  if (bareName.isEmpty()) return {};
  for (const QString& folder : HelpFolders(programFolder)) {
    const QFileInfo candidate(folder + QLatin1Char('/') + bareName);
    // A folder of that name, or a file that may not be read, does not end the search; the next
    // folder is tried.
    if (candidate.isFile() && candidate.isReadable()) return candidate.absoluteFilePath();
  }
  return {};
}

QString TopicAnchor(unsigned long context) { return QStringLiteral("context-%1").arg(context); }

HelpViewer::HelpViewer() : message_(new QLabel(this)), browser_(new HelpBrowser(this)) {
  setObjectName(QStringLiteral("HelpViewer"));
  setWindowTitle(QStringLiteral("Справка"));
  resize(720, 600);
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
  if (path.isEmpty()) {
    browser_->clear();
    tell(QStringLiteral(
             "Файл справки «%1» не найден. Он должен лежать в папке программы или в её папке данных.")
             .arg(requestedName));
    return HelpShown::NoFile;
  }
  browser_->setFolder(HelpFolderOf(path));
  const QUrl file = QUrl::fromLocalFile(path);
  // The size is checked before setSource, so a file over the limit is not loaded into the pane.
  if (!browser_->mayShow(file) || QFileInfo(path).size() > kMaxHelpFileBytes) {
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
  // The file stays in the pane here; only the message tells that the number has no topic.
  if (!HasAnchor(*browser_->document(), anchor)) {
    tell(QStringLiteral("В файле справки «%1» нет раздела с номером %2.").arg(requestedName).arg(context));
    return HelpShown::NoTopic;
  }
  browser_->scrollToAnchor(anchor);
  return HelpShown::Topic;
}

void HelpViewer::BringToFront() {
  // Only the minimized flag is cleared, so a maximized window comes back maximized.
  setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
  show();
  raise();
  activateWindow();
}

QString HelpViewer::message() const { return message_->text(); }

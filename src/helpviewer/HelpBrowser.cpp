// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

#include "helpviewer/HelpBrowser.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QScrollBar>
#include <QTextDocument>

#include "helpviewer/HelpFolderFile.h"

namespace {

// All that one page may bring in: its own text and its pictures, each picture
// counted at its decoded size (four bytes a pixel), which a small compressed
// file can make huge.
constexpr qint64 kPageBudgetBytes = qint64{256} * 1024 * 1024;
constexpr qint64 kBytesPerPixel = 4;

// Not a null QVariant: on a null one QTextDocument would read the file itself.
QVariant Nothing(int type) {
  if (type == QTextDocument::ImageResource) return QImage();
  return QByteArray();
}

}  // namespace

HelpBrowser::HelpBrowser(QWidget* parent) : QTextBrowser(parent) {
  // Links are followed here, after the folder check, never by QTextBrowser,
  // which would hand other schemes to the desktop.
  setOpenLinks(false);
  setOpenExternalLinks(false);
  connect(this, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) { setSource(url); });
  // Also after Back and Forward, which load a page again without setSource.
  connect(this, &QTextBrowser::sourceChanged, this, &HelpBrowser::takeHeadings);
}

QUrl HelpBrowser::contentsUrl() { return QUrl(QStringLiteral("help-contents:")); }

// `shown`, not source(): the history takes the new page only after telling it.
void HelpBrowser::takeHeadings(const QUrl& shown) {
  if (helpFile_.isValid() && shown.adjusted(QUrl::RemoveFragment) == helpFile_)
    headings_ = HelpHeadings(*document());
}

QUrl HelpBrowser::resolved(const QUrl& name) const {
  return name.isRelative() && source().isValid() ? source().resolved(name) : name;
}

bool HelpBrowser::mayShow(const QUrl& url) const {
  if (url == contentsUrl()) return true;
  return !HelpFolderFilePath(folder_, resolved(url).adjusted(QUrl::RemoveFragment)).isEmpty();
}

QVariant HelpBrowser::loadResource(int type, const QUrl& name) {
  if (type == QTextDocument::HtmlResource && name == contentsUrl())
    return HelpContentsPage(headings_, helpFile_);
  const QString path = HelpFolderFilePath(folder_, resolved(name).adjusted(QUrl::RemoveFragment));
  if (path.isEmpty()) return Nothing(type);
  if (type == QTextDocument::HtmlResource) spentBytes_ = 0;  // a new page begins
  const std::optional<QByteArray> bytes = ReadRegularFile(path, kMaxHelpFileBytes);
  if (!bytes || spentBytes_ + bytes->size() > kPageBudgetBytes) return Nothing(type);
  spentBytes_ += bytes->size();
  if (type != QTextDocument::ImageResource) return *bytes;

  // The picture's size is read from its header before a pixel is decoded.
  QBuffer buffer;
  buffer.setData(*bytes);
  QImageReader reader(&buffer);
  const QSize size = reader.size();
  if (!size.isValid()) return Nothing(type);
  const qint64 decoded = qint64(size.width()) * size.height() * kBytesPerPixel;
  if (spentBytes_ + decoded > kPageBudgetBytes) return Nothing(type);
  spentBytes_ += decoded;
  return reader.read();
}

void HelpBrowser::doSetSource(const QUrl& name, QTextDocument::ResourceType type) {
  if (!mayShow(name)) {
    Q_EMIT linkRefused(name);
    return;
  }
  QTextBrowser::doSetSource(name, type);
  // A heading without an anchor of its own, as the contents links it.
  const QString fragment = name.fragment();
  if (fragment.isEmpty() || HasAnchor(*document(), fragment)) return;
  const QTextBlock heading = HeadingBlock(*document(), fragment);
  if (heading.isValid())
    verticalScrollBar()->setValue(qRound(document()->documentLayout()->blockBoundingRect(heading).top()));
}

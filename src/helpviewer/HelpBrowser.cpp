// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

#include "helpviewer/HelpBrowser.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QScrollBar>
#include <QStringDecoder>
#include <QTextDocument>
#include <QTimer>
#include <QWindow>

#include "helpviewer/HelpFolderFile.h"
#include "helpviewer/HelpSection.h"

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
  viewport()->installEventFilter(this);
}

QUrl HelpBrowser::contentsUrl() { return QUrl(QStringLiteral("help-contents:")); }

// `shown`, not source(): the history takes the new page only after telling it.
void HelpBrowser::takeHeadings(const QUrl& shown) {
  if (helpFile_.isValid() && shown.adjusted(QUrl::RemoveFragment) == helpFile_)
    headings_ = HelpHeadings(*document());
}

QUrl HelpBrowser::resolved(const QUrl& name) const {
  const QUrl shown = shownUrl();
  return name.isRelative() && shown.isValid() ? shown.resolved(name) : name;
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
  if (type == QTextDocument::HtmlResource && !firstPartAnchor_.isEmpty() &&
      QUrl::fromLocalFile(path) == helpFile_) {
    std::optional<QByteArray> part = TopicFirstPart(*bytes, firstPartAnchor_, kFirstPartBytes);
    readPart_ = part.has_value();
    if (part) return *part;
  }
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
  // Another place in the page needs the whole page; another page replaces
  // it, after the whole page has taken its step of the history.
  if (showsPart_) {
    if (partOutsideHistory_ ||
        resolved(name).adjusted(QUrl::RemoveFragment) == source().adjusted(QUrl::RemoveFragment))
      completePage();
    showsPart_ = false;
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  }
  QTextBrowser::doSetSource(name, type);
  // A heading without an anchor of its own, as the contents links it.
  const QString fragment = name.fragment();
  if (fragment.isEmpty() || HasAnchor(*document(), fragment)) return;
  const QTextBlock heading = HeadingBlock(*document(), fragment);
  if (heading.isValid())
    verticalScrollBar()->setValue(qRound(document()->documentLayout()->blockBoundingRect(heading).top()));
}

void HelpBrowser::showTopicFirst(const QUrl& topic) {
  // The part is cut longer than the pane, so its scroll bar shows; shown
  // from the start, it does not narrow the pane once the part is laid out,
  // which would lay it out a second time. Any part shown before is replaced,
  // after one outside the history has taken its step.
  if (partOutsideHistory_) completePage();
  showsPart_ = false;
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  if (source().isEmpty() && showPartOutsideHistory(topic)) return;
  firstPartAnchor_ = topic.fragment();
  readPart_ = false;
  setSource(topic, QTextDocument::HtmlResource);
  firstPartAnchor_.clear();
  showsPart_ = readPart_;
  if (!showsPart_) setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

// QTextBrowser's setSource would set the busy cursor while it reads, which
// on X11 loads the animated cursor from the desktop's theme: a third as
// much again as laying the part out, before the first frame. Before the
// first page of all no history needs the part either, so it goes in as the
// pane's text, set as setSource sets it.
bool HelpBrowser::showPartOutsideHistory(const QUrl& topic) {
  firstPartAnchor_ = topic.fragment();
  readPart_ = false;
  const QByteArray part = loadResource(QTextDocument::HtmlResource, topic).toByteArray();
  firstPartAnchor_.clear();
  if (!readPart_) return false;
  showsPart_ = true;
  partOutsideHistory_ = true;
  partUrl_ = topic;
  QStringDecoder decoder = QStringDecoder::decoderForHtml(part);
  const QString text = decoder(part);
  // Set before the text, or the part would be laid out a second time.
  document()->setBaseUrl(topic.adjusted(QUrl::RemoveFilename | QUrl::RemoveFragment));
  QTextEdit::setHtml(text);
  horizontalScrollBar()->setValue(0);
  scrollToAnchor(topic.fragment());
  QMetaObject::invokeMethod(this, &HelpBrowser::renderGlyphsAhead, Qt::QueuedConnection);
  return true;
}

// The window manager takes a few milliseconds to put a new window on screen,
// and rendering the glyph images of the screen's text was the greater part
// of painting it. Drawn here into one pixel, the screen's text leaves those
// images in the font engines' caches, where the first frame finds them; its
// pixels come from the same images either way. Queued behind the window's
// expose where that has come already (at once on a platform without a window
// manager), where drawing ahead would only add to the first frame.
void HelpBrowser::renderGlyphsAhead() {
  const QWindow* shownIn = window()->windowHandle();
  if (!partOutsideHistory_ || shownIn == nullptr || shownIn->isExposed()) return;
  QImage sink(1, 1, QImage::Format_RGB32);
  QPainter painter(&sink);
  const QPoint scrolled(horizontalScrollBar()->value(), verticalScrollBar()->value());
  painter.translate(-scrolled);
  QAbstractTextDocumentLayout::PaintContext context;
  context.clip = QRectF(scrolled, viewport()->size());
  context.palette = palette();
  document()->documentLayout()->draw(&painter, context);
}

void HelpBrowser::completePage() {
  if (!showsPart_) return;
  showsPart_ = false;
  // The reader keeps the place relative to the topic, if they moved at all.
  const QString anchor = shownUrl().fragment();
  QAbstractTextDocumentLayout* layout = document()->documentLayout();
  const auto anchorTop = [this, layout, &anchor] {
    return qRound(layout->blockBoundingRect(AnchorBlock(*document(), anchor)).top());
  };
  const int offset = verticalScrollBar()->value() - anchorTop();
  if (partOutsideHistory_) {
    partOutsideHistory_ = false;
    setSource(partUrl_, QTextDocument::HtmlResource);
  } else {
    // The same address again: no new step of the history.
    reload();
  }
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  if (offset != 0) verticalScrollBar()->setValue(anchorTop() + offset);
}

void HelpBrowser::backward() {
  completePage();
  QTextBrowser::backward();
}

void HelpBrowser::forward() {
  completePage();
  QTextBrowser::forward();
}

// A zero-time timer set while the part is painted fires once that frame
// has gone out.
bool HelpBrowser::eventFilter(QObject* watched, QEvent* event) {
  if (watched == viewport() && event->type() == QEvent::Paint && showsPart_ && !completionQueued_) {
    completionQueued_ = true;
    QTimer::singleShot(0, this, [this] {
      completionQueued_ = false;
      completePage();
    });
  }
  return QTextBrowser::eventFilter(watched, event);
}

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// The help viewer's text pane: a QTextBrowser that reads nothing but the help
// file and the files in the help file's own folder. Pictures, style sheets and
// pages from anywhere else come back empty, and a link that leads elsewhere
// (another local file, a device, a network address, any other scheme) stays
// where it is and only tells `linkRefused`. All that one page brings in, its
// pictures counted at their decoded size, stays below a budget, so a page
// that names a picture a thousand times cannot fill memory either.
// Besides the help file's pages it shows one page of its own, the contents
// (HelpContents.h), made from the headings of the help file it showed last;
// every page shown, the contents too, is an entry of its history.
// A topic can come first as a part of its page (HelpSection.h), which is
// laid out and painted alone; the whole page follows right after that first
// paint, or at once when anything needs more of it: the contents, Back or
// Forward, a link, another place in the page, a find (HelpViewer.h). The
// part of the first page of all is no step of the history: the whole page
// takes that step when it follows.
#pragma once

#include <QList>
#include <QTextBrowser>

#include "helpviewer/HelpContents.h"

class HelpBrowser : public QTextBrowser {
  Q_OBJECT
 public:
  explicit HelpBrowser(QWidget* parent = nullptr);

  // The one folder the pane reads from; set before the help file is shown.
  void setFolder(const QString& folder) { folder_ = folder; }
  const QString& folder() const { return folder_; }
  // The help file whose headings the contents lists; set with its folder.
  void setHelpFile(const QUrl& file) { helpFile_ = file; }

  // The contents page's own address; no file has it.
  static QUrl contentsUrl();
  // The contents of the whole help file.
  void showContents() {
    completePage();
    setSource(contentsUrl(), QTextDocument::HtmlResource);
  }
  const QList<HelpHeading>& headings() const { return headings_; }

  // Whether `url` (as a link names it, relative to the page shown) may be shown.
  bool mayShow(const QUrl& url) const;

  // Shows `topic`, a place in the help file, from the first part of the
  // file that holds it, or from the whole file when no part is cut.
  // Precondition: the help file is not the page shown.
  void showTopicFirst(const QUrl& topic);
  // Whether the page shown is only the first part of the help file.
  bool showsPart() const { return showsPart_; }
  // The address of the page shown: source(), or the part's while it shows
  // outside the history.
  QUrl shownUrl() const { return partOutsideHistory_ ? partUrl_ : source(); }
  // Reads the whole help file in place of its first part, at the same place.
  void completePage();

  QVariant loadResource(int type, const QUrl& name) override;

 public Q_SLOTS:
  void backward() override;
  void forward() override;

 Q_SIGNALS:
  void linkRefused(const QUrl& url);

 protected:
  void doSetSource(const QUrl& name, QTextDocument::ResourceType type) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QUrl resolved(const QUrl& name) const;
  bool showPartOutsideHistory(const QUrl& topic);
  // Renders the glyphs of the screen's text before a window not yet on
  // screen paints it.
  void renderGlyphsAhead();
  void takeHeadings(const QUrl& shown);

  QString folder_;
  QUrl helpFile_;
  QList<HelpHeading> headings_;  // of the help file as last shown
  qint64 spentBytes_ = 0;        // what the page shown has brought in so far
  QString firstPartAnchor_;      // while showTopicFirst reads the file
  bool readPart_ = false;        // the last read of the help file gave a part
  bool showsPart_ = false;
  bool partOutsideHistory_ = false;  // the part shows, but source() is not yet its page
  QUrl partUrl_;                     // while partOutsideHistory_
  bool completionQueued_ = false;
};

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
  void showContents() { setSource(contentsUrl(), QTextDocument::HtmlResource); }
  const QList<HelpHeading>& headings() const { return headings_; }

  // Whether `url` (as a link names it, relative to the page shown) may be shown.
  bool mayShow(const QUrl& url) const;

  QVariant loadResource(int type, const QUrl& name) override;

 Q_SIGNALS:
  void linkRefused(const QUrl& url);

 protected:
  void doSetSource(const QUrl& name, QTextDocument::ResourceType type) override;

 private:
  QUrl resolved(const QUrl& name) const;
  void takeHeadings(const QUrl& shown);

  QString folder_;
  QUrl helpFile_;
  QList<HelpHeading> headings_;  // of the help file as last shown
  qint64 spentBytes_ = 0;        // what the page shown has brought in so far
};

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// Whether the input table holds changes that no file has, and their
// recovery copy. The table counts as changed when the bytes a save would
// write now differ from those of the last save or open (so undoing back to
// the saved texts is no change), or when it was marked changed whatever it
// holds (a restored recovery copy). A moment after each edit the copy is
// written while the table is changed and removed once it is not; a save, an
// open and the program's normal end remove it as well.
#pragma once

#include <QObject>
#include <QTimer>
#include <functional>
#include <string>

#include "platform/application/RecoveryFile.h"

class UnsavedTable : public QObject {
  Q_OBJECT
 public:
  // The bytes a save of the table would write now to `path`; throws
  // EFileError (naming `path`) for a table that no save would write.
  using FileBytes = std::function<std::string(const std::string& path)>;

  // The table as it stands counts as saved; the copy goes into `folder`.
  UnsavedTable(FileBytes fileBytes, const QString& folder, QObject* parent);

  bool IsChanged() const;
  // After a save or an open: the table as it stands is the file's.
  void MarkSaved();
  // The table is changed whatever it holds, until the next save or open.
  // Writes the copy at once; true when it is written.
  bool MarkChanged();
  // Every edit of what a save writes (the cells, and any other field the
  // file holds): the copy follows a moment after the last one.
  void TableEdited();
  // Writes or removes the copy at once. A failure is reported once, the
  // first time, and then retried at each edit without a word, so that the
  // error box never stands in the way of the typing. True when the copy on
  // disk is up to date (written, or removed as not needed).
  bool UpdateRecoveryCopy();
  const QString& recoveryPath() const { return recovery_.path(); }

 private:
  FileBytes fileBytes_;
  std::string savedBytes_;
  bool markedChanged_ = false;
  RecoveryFile recovery_;
  QTimer recoveryDelay_;
  bool failureReported_ = false;
};

// The question before the table's changes would be lost.
enum class SaveChangesAnswer { Save, DontSave, Cancel };
SaveChangesAnswer AskToSaveChanges();

// The question at start for a copy an earlier instance left.
enum class RecoveryAnswer { Restore, Delete };
RecoveryAnswer AskToRestore(const OrphanedRecoveryFile& copy);

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// The recovery copies of the input table: each running instance keeps one
// file of its own in the user's state folder (StateFolder.h), beside a lock
// that it holds for as long as it runs. A file whose lock no live instance
// holds was left by a crash, a kill or a power cut; a live instance's file
// is never taken from it.
//
//   <state folder>/table-<process id>-<start time in ms>.csv
//   <state folder>/table-<process id>-<start time in ms>.csv.lock
#pragma once

#include <QDateTime>
#include <QString>
#include <memory>
#include <string_view>
#include <vector>

class QLockFile;

// This instance's copy. Nothing is on disk until the first write.
class RecoveryFile {
 public:
  explicit RecoveryFile(const QString& folder);
  // Removes the copy and lets the lock go: a normal end keeps nothing.
  ~RecoveryFile();
  RecoveryFile(const RecoveryFile&) = delete;
  RecoveryFile& operator=(const RecoveryFile&) = delete;

  // Replaces the copy by the safe writer; the first write makes the folder
  // and takes the lock. Throws EFileError naming the file and the reason.
  void Write(std::string_view bytes);
  // No copy is left; the lock stays taken for the next write.
  void Remove();
  const QString& path() const { return path_; }

 private:
  void TakeLock();

  QString path_;
  std::unique_ptr<QLockFile> lock_;
};

// A copy whose instance has gone, its lock now held by whoever has this value.
struct OrphanedRecoveryFile {
  OrphanedRecoveryFile(QString filePath, QDateTime written, std::unique_ptr<QLockFile> heldLock);
  OrphanedRecoveryFile(OrphanedRecoveryFile&&) noexcept;
  OrphanedRecoveryFile& operator=(OrphanedRecoveryFile&&) noexcept;
  ~OrphanedRecoveryFile();  // lets the lock go; the file stays unless removed

  // Removes the copy for good.
  void Remove();

  QString path;
  QDateTime lastWritten;
  std::unique_ptr<QLockFile> lock;
};

// The copies in `folder` that no running instance holds, newest first; each
// is locked against another instance starting meanwhile.
std::vector<OrphanedRecoveryFile> ClaimOrphanedRecoveryFiles(const QString& folder);

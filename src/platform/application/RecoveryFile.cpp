// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

#include "platform/application/RecoveryFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLockFile>

#include "core/errors/Errors.h"
#include "core/table/TableFile.h"

namespace {

const QString kLockSuffix = QStringLiteral(".lock");

std::unique_ptr<QLockFile> LockOf(const QString& recoveryPath) {
  auto lock = std::make_unique<QLockFile>(recoveryPath + kLockSuffix);
  // Only a dead owner makes a lock stale: a second instance that has run for
  // hours still holds its copy, however old its lock file is.
  lock->setStaleLockTime(0);
  return lock;
}

// Process id and start time: a process id comes again after a reboot, the
// pair does not.
QString NewRecoveryPath(const QString& folder) {
  return folder + QStringLiteral("/table-%1-%2.csv")
                      .arg(QCoreApplication::applicationPid())
                      .arg(QDateTime::currentMSecsSinceEpoch());
}

QString LockProblem(QLockFile::LockError error) {
  switch (error) {
    case QLockFile::LockFailedError:
      return QStringLiteral("его занял другой экземпляр программы");
    case QLockFile::PermissionError:
      return QStringLiteral("нет прав на запись в каталог");
    default:
      return QStringLiteral("неизвестная ошибка");
  }
}

}  // namespace

RecoveryFile::RecoveryFile(const QString& folder) : path_(NewRecoveryPath(folder)) {}

RecoveryFile::~RecoveryFile() {
  if (lock_) Remove();
}

void RecoveryFile::TakeLock() {
  QDir().mkpath(QFileInfo(path_).absolutePath());
  auto lock = LockOf(path_);
  if (!lock->tryLock(0)) {
    throw EFileError(
        ("Не удалось занять файл восстановления «" + path_ + kLockSuffix + "»: " + LockProblem(lock->error()))
            .toStdString());
  }
  lock_ = std::move(lock);
}

void RecoveryFile::Write(std::string_view bytes) {
  if (!lock_) TakeLock();
  WriteFileReplacing(path_.toStdString(), bytes);
}

void RecoveryFile::Remove() { QFile::remove(path_); }

OrphanedRecoveryFile::OrphanedRecoveryFile(QString filePath, QDateTime written,
                                           std::unique_ptr<QLockFile> heldLock)
    : path(std::move(filePath)), lastWritten(std::move(written)), lock(std::move(heldLock)) {}
OrphanedRecoveryFile::OrphanedRecoveryFile(OrphanedRecoveryFile&&) noexcept = default;
OrphanedRecoveryFile& OrphanedRecoveryFile::operator=(OrphanedRecoveryFile&&) noexcept = default;
OrphanedRecoveryFile::~OrphanedRecoveryFile() = default;

void OrphanedRecoveryFile::Remove() { QFile::remove(path); }

std::vector<OrphanedRecoveryFile> ClaimOrphanedRecoveryFiles(const QString& folder) {
  std::vector<OrphanedRecoveryFile> orphans;
  const QFileInfoList copies =
      QDir(folder).entryInfoList({QStringLiteral("table-*.csv")}, QDir::Files, QDir::Time);
  for (const QFileInfo& copy : copies) {
    auto lock = LockOf(copy.absoluteFilePath());
    // Taken only when no live instance holds it (a dead owner's lock is removed).
    if (!lock->tryLock(0)) continue;
    orphans.emplace_back(copy.absoluteFilePath(), copy.lastModified(), std::move(lock));
  }
  return orphans;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

#include "ui/commands/UnsavedTable.h"

#include <exception>

#include "core/errors/Errors.h"
#include "platform/dialogs/ErrorReport.h"
#include "platform/dialogs/QuestionBox.h"

namespace {
// Long enough that a burst of typing is one write, short enough that a crash
// loses no more than the last keystrokes.
constexpr int kRecoveryDelayMs = 1000;
}  // namespace

UnsavedTable::UnsavedTable(FileBytes fileBytes, const QString& folder, QObject* parent)
    : QObject(parent), fileBytes_(std::move(fileBytes)), recovery_(folder) {
  recoveryDelay_.setSingleShot(true);
  recoveryDelay_.setInterval(kRecoveryDelayMs);
  connect(&recoveryDelay_, &QTimer::timeout, this, &UnsavedTable::UpdateRecoveryCopy);
  MarkSaved();
}

bool UnsavedTable::IsChanged() const {
  if (markedChanged_) return true;
  try {
    return fileBytes_(recovery_.path().toStdString()) != savedBytes_;
  } catch (const EFileError&) {
    // No save would write the table now, so it is not what the last one wrote.
    return true;
  }
}

void UnsavedTable::MarkSaved() {
  savedBytes_ = fileBytes_(recovery_.path().toStdString());
  markedChanged_ = false;
  recoveryDelay_.stop();
  recovery_.Remove();
}

bool UnsavedTable::MarkChanged() {
  markedChanged_ = true;
  return UpdateRecoveryCopy();
}

void UnsavedTable::TableEdited() { recoveryDelay_.start(); }

bool UnsavedTable::UpdateRecoveryCopy() {
  recoveryDelay_.stop();
  try {
    // The bytes once: they are both what is compared and what is written.
    const std::string bytes = fileBytes_(recovery_.path().toStdString());
    if (markedChanged_ || bytes != savedBytes_) {
      recovery_.Write(bytes);
    } else {
      recovery_.Remove();
    }
    failureReported_ = false;
    return true;
  } catch (const EFileError&) {
    if (!failureReported_) ReportError(std::current_exception());
    failureReported_ = true;
    return false;
  }
}

SaveChangesAnswer AskToSaveChanges() {
  const int answer =
      AskQuestion({QStringLiteral("Таблица измерений изменена и не сохранена. Сохранить изменения?"),
                   {QStringLiteral("Сохранить"), QStringLiteral("Не сохранять"), QStringLiteral("Отмена")},
                   2});
  if (answer == 0) return SaveChangesAnswer::Save;
  if (answer == 1) return SaveChangesAnswer::DontSave;
  return SaveChangesAnswer::Cancel;
}

RecoveryAnswer AskToRestore(const OrphanedRecoveryFile& copy) {
  const QString when = copy.lastWritten.toString(QStringLiteral("dd.MM.yyyy HH:mm"));
  const int answer = AskQuestion(
      {QStringLiteral("Программа завершилась, не сохранив таблицу измерений. Её копия от %1 сохранилась в "
                      "файле «%2». Восстановить таблицу?")
           .arg(when, copy.path),
       {QStringLiteral("Восстановить"), QStringLiteral("Удалить")},
       Question::kNoEscape});
  return answer == 0 ? RecoveryAnswer::Restore : RecoveryAnswer::Delete;
}

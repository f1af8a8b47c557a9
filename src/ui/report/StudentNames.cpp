// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

#include "ui/report/StudentNames.h"

// Fields refreshed by changed() write their text back here; an equal text ends that echo without
// another signal.
void StudentNames::setStudent(const QString& student) {
  if (student == student_) return;
  student_ = student;
  Q_EMIT changed();
}

void StudentNames::setGroup(const QString& group) {
  if (group == group_) return;
  group_ = group;
  Q_EMIT changed();
}

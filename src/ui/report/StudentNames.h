// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// The student's name and group that the report carries: typed in the report
// window, saved with the table and read back when a table is opened. They
// live here, apart from the report window, because that window may not be
// built yet when a table is saved or opened; the input window owns the one
// instance, and the report window's fields show and change it.
#pragma once

#include <QObject>
#include <QString>

class StudentNames : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;

  const QString& student() const { return student_; }
  const QString& group() const { return group_; }
  // Emits changed() when either text differs from what was held.
  void setStudent(const QString& student);
  void setGroup(const QString& group);

 Q_SIGNALS:
  void changed();

 private:
  QString student_;
  QString group_;
};

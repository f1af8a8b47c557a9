// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// program_icon_files OUTPUT_FOLDER: writes the program's icon into a hicolor
// theme tree below OUTPUT_FOLDER (NxN/apps/ID.png and scalable/apps/ID.svg):
// the files checked in under data/icons/hicolor, drawn again after the
// picture changes.
#include <QDir>
#include <QFile>
#include <QString>
#include <cstdio>

#include "ui/pictures/ProgramIconSizes.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: program_icon_files OUTPUT_FOLDER\n");
    return 2;
  }
  const QString root = QString::fromLocal8Bit(argv[1]);
  const QString name = QStringLiteral(LAB_APP_ID);
  for (const int side : kProgramIconSizes) {
    const QString folder = QStringLiteral("%1/%2x%2/apps").arg(root).arg(side);
    if (!QDir().mkpath(folder) || !ProgramIconAtSize(side).save(folder + '/' + name + ".png")) {
      std::fprintf(stderr, "program_icon_files: cannot write %s\n", qPrintable(folder));
      return 1;
    }
  }
  const QString scalable = root + QStringLiteral("/scalable/apps");
  QFile svg(scalable + '/' + name + ".svg");
  if (!QDir().mkpath(scalable) || !svg.open(QIODevice::WriteOnly) ||
      svg.write(ProgramIconSvg().toUtf8()) < 0) {
    std::fprintf(stderr, "program_icon_files: cannot write %s\n", qPrintable(svg.fileName()));
    return 1;
  }
  return 0;
}

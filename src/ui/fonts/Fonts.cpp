// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

#include "ui/fonts/Fonts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>
#include <QStringList>
#include <cstring>
#include <map>
#include <tuple>

namespace {

// fonts-liberation2: Liberation Sans and Serif share the widths of the
// designed faces, so captions fit their boxes as designed; DejaVu stands in
// where they are missing.
QStringList InstalledFaces(const char* face) {
  if (std::strcmp(face, kSerifFace) == 0)
    return {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")};
  return {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
}

// The first of the stand-ins that is installed, as the font's one family.
// Only one: a font naming more families has Qt ask fontconfig at once for
// the fallbacks of each style and script it is drawn in (a few milliseconds
// at start-up), where for one family they are asked only when a character
// the face lacks comes to be drawn.
QString InstalledFace(const char* face) {
  static const QStringList installed = QFontDatabase::families();
  const QStringList standIns = InstalledFaces(face);
  for (const QString& standIn : standIns)
    if (installed.contains(standIn, Qt::CaseInsensitive)) return standIn;
  return standIns.front();
}

}  // namespace

void LoadFontsBesideProgram() {
  const QDir folder(QCoreApplication::applicationDirPath() + QStringLiteral("/fonts"));
  for (const QString& file : folder.entryList({QStringLiteral("*.ttf")}, QDir::Files))
    QFontDatabase::addApplicationFont(folder.filePath(file));
}

void InstallFontSubstitutes() {
  QFont::insertSubstitutions(kSansSerifFace, InstalledFaces(kSansSerifFace));
  QFont::insertSubstitutions(kSerifFace, InstalledFaces(kSerifFace));
}

QFont DesignedFont(const char* face, int pixelSize, bool bold, bool italic) {
  // Each font is built once. It names the installed face itself: a designed
  // name would be looked up in fontconfig first, in vain, before the
  // substitutes. Fallback faces stay on: a cell may hold whatever the user
  // typed or loaded, and every character of it must show.
  static std::map<std::tuple<bool, int, bool, bool>, QFont> built;
  const auto key = std::make_tuple(std::strcmp(face, kSerifFace) == 0, pixelSize, bold, italic);
  auto found = built.find(key);
  if (found == built.end()) {
    QFont font;
    font.setFamilies({InstalledFace(face)});
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setItalic(italic);
    found = built.emplace(key, font).first;
  }
  return found->second;
}

QFont WindowFont() { return DesignedFont(kSansSerifFace, 11); }

QFont CaptionFont() { return DesignedFont(kSansSerifFace, 13, true, true); }

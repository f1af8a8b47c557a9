// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

#include "app/ReportFonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QString>
#include <string>

#include "core/errors/Errors.h"
#include "ui/fonts/Fonts.h"

namespace {

struct BuiltInFace {
  const char* resource;
  // Used only in the error message; the check after loading compares with kFamily instead, since
  // the bold and italic faces report that same family.
  const char* name;
  bool bold;
  bool italic;
};

constexpr BuiltInFace kFaces[] = {
    {":/report-fonts/LiberationSerif-Regular.ttf", "Liberation Serif", false, false},
    {":/report-fonts/LiberationSerif-Bold.ttf", "Liberation Serif Bold", true, false},
    {":/report-fonts/LiberationSerif-Italic.ttf", "Liberation Serif Italic", false, true},
};

constexpr char kFamily[] = "Liberation Serif";
// Any size does: the check is which face the page's font resolves to.
constexpr int kCheckPixelSize = 40;

[[noreturn]] void FaceMissing(const BuiltInFace& face) {
  throw EFileError(std::string("Не удалось записать отчёт: в программе нет шрифта страницы «") + face.name +
                   "»");
}

}  // namespace

void LoadReportFonts() {
  // addApplicationFont returns -1 when it cannot load a font, so a face absent from the resources
  // stops the run here, named in the message.
  for (const BuiltInFace& face : kFaces)
    if (QFontDatabase::addApplicationFont(QString::fromLatin1(face.resource)) < 0) FaceMissing(face);
  // A second pass, so that each style is matched with all three faces registered; while only the
  // regular one was there, a bold request could resolve to something else.
  for (const BuiltInFace& face : kFaces) {
    QFont font = DesignedFont(kSerifFace, kCheckPixelSize, face.bold);
    font.setItalic(face.italic);
    // QFont merely repeats what was asked for; QFontInfo tells which font was really matched, so a
    // substitute family or a missing style shows up here.
    const QFontInfo resolved(font);
    if (resolved.family() != QLatin1String(kFamily) || resolved.bold() != face.bold ||
        resolved.italic() != face.italic)
      FaceMissing(face);
  }
}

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
  const char* name;
  bool bold;
};

constexpr BuiltInFace kFaces[] = {
    {":/report-fonts/LiberationSerif-Regular.ttf", "Liberation Serif", false},
    {":/report-fonts/LiberationSerif-Bold.ttf", "Liberation Serif Bold", true},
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
  for (const BuiltInFace& face : kFaces)
    if (QFontDatabase::addApplicationFont(QString::fromLatin1(face.resource)) < 0) FaceMissing(face);
  for (const BuiltInFace& face : kFaces) {
    const QFontInfo resolved(DesignedFont(kSerifFace, kCheckPixelSize, face.bold));
    if (resolved.family() != QLatin1String(kFamily) || resolved.bold() != face.bold) FaceMissing(face);
  }
}

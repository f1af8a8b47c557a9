#include "Fonts.h"

#include <QStringList>

void InstallFontSubstitutes() {
  // fonts-liberation2: Liberation Sans and Serif share the widths of the
  // designed faces, so captions fit their boxes as designed.
  QFont::insertSubstitutions(kSansSerifFace,
                             {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
  QFont::insertSubstitutions(kSerifFace,
                             {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")});
}

QFont DesignedFont(const char* face, int pixelSize, bool bold, bool italic) {
  QFont font{QString::fromLatin1(face)};
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  font.setItalic(italic);
  return font;
}

QFont WindowFont() { return DesignedFont(kSansSerifFace, 11); }

QFont CaptionFont() { return DesignedFont(kSansSerifFace, 13, true, true); }

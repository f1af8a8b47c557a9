#include "core/system/CLocale.h"

#include <cstdlib>

locale_t CLocale() {
  static const locale_t locale = [] {
    locale_t created = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    // The "C" locale is built into the C library; failing to make it means
    // the process is out of memory at start.
    if (created == static_cast<locale_t>(nullptr)) std::abort();
    return created;
  }();
  return locale;
}

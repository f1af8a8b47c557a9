#include "platform/application/ProcessSetUp.h"

#include <QLocale>
#include <utility>

#include "core/number/Arithmetic.h"
#include "core/number/NumberText.h"

namespace {
LocaleDecimalPointSource& CurrentSource() {
  static LocaleDecimalPointSource source;
  return source;
}
}  // namespace

void SetUpProcess() {
  Arithmetic::SetUpMode();
  ReadDecimalSeparatorFromLocale();
}

void ReadDecimalSeparatorFromLocale() {
  const LocaleDecimalPointSource& source = CurrentSource();
  const QString decimalPoint = source ? source() : QLocale::system().decimalPoint();
  SetDecimalSeparator(DecimalSeparatorFromLocale(decimalPoint.toStdString()));
}

LocaleDecimalPointSource SetLocaleDecimalPointSource(LocaleDecimalPointSource source) {
  return std::exchange(CurrentSource(), std::move(source));
}

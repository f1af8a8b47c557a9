#include "platform/application/SystemDecimalPoint.h"

#include <QLocale>

QString SystemDecimalPoint() { return QLocale::system().decimalPoint(); }

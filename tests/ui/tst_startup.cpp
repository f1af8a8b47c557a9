// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// The process set-up: the decimal separator from the user's locale at start,
// and again whenever the application is told the user's settings changed.
#include <QTest>
#include <cstdlib>

#include "core/number/NumberText.h"
#include "platform/application/LabApplication.h"
#include "platform/application/ProcessSetUp.h"

class TestStartUp : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void separatorComesFromTheUsersLocale();
  void separatorIsReadAgainOnSettingsChange_data();
  void separatorIsReadAgainOnSettingsChange();
  void conversionsFollowTheNewSeparator();
  void cleanup() { SetLocaleDecimalPointSource({}); }
};

void TestStartUp::separatorComesFromTheUsersLocale() {
  // main() set up the process under a decimal-comma locale.
  QCOMPARE(DecimalSeparator(), std::string(","));
}

void TestStartUp::separatorIsReadAgainOnSettingsChange_data() {
  QTest::addColumn<QString>("localePoint");
  QTest::addColumn<QString>("separator");
  QTest::newRow("point") << "."
                         << ".";
  QTest::newRow("comma") << ","
                         << ",";
  QTest::newRow("Arabic decimal separator") << QString::fromUtf8("٫") << QString::fromUtf8("٫");
  QTest::newRow("two characters") << ",,"
                                  << ".";
  QTest::newRow("none") << ""
                        << ".";
}

void TestStartUp::separatorIsReadAgainOnSettingsChange() {
  QFETCH(QString, localePoint);
  QFETCH(QString, separator);
  SetDecimalSeparator("x");
  SetLocaleDecimalPointSource([localePoint] { return localePoint; });
  QCOMPARE(DecimalSeparator(), std::string("x"));  // nothing changes until the announcement
  QEvent change(QEvent::LocaleChange);
  QCoreApplication::sendEvent(qApp, &change);
  QCOMPARE(QString::fromStdString(DecimalSeparator()), separator);
}

void TestStartUp::conversionsFollowTheNewSeparator() {
  SetLocaleDecimalPointSource([] { return QString("."); });
  QEvent change(QEvent::LocaleChange);
  QCoreApplication::sendEvent(qApp, &change);
  QCOMPARE(TextToNumber("1.5"), 1.5L);
  QVERIFY_THROWS_EXCEPTION(std::exception, TextToNumber("1,5"));
}

int main(int argc, char** argv) {
  // The laboratory's locale: QLocale reads it whether or not it is generated.
  setenv("LC_ALL", "ru_RU.UTF-8", 1);
  SetUpProcess();
  LabApplication application(argc, argv);
  TestStartUp test;
  return QTest::qExec(&test, argc, argv);
}

#include "tst_startup.moc"

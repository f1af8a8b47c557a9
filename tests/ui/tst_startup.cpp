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
  QTest::addColumn<std::string>("localePoint");
  QTest::addColumn<std::string>("separator");
  QTest::newRow("point") << std::string(".") << std::string(".");
  QTest::newRow("comma") << std::string(",") << std::string(",");
  QTest::newRow("Arabic decimal separator") << std::string("٫") << std::string("٫");
  QTest::newRow("two characters") << std::string(",,") << std::string(".");
  QTest::newRow("none") << std::string() << std::string(".");
}

void TestStartUp::separatorIsReadAgainOnSettingsChange() {
  QFETCH(std::string, localePoint);
  QFETCH(std::string, separator);
  SetDecimalSeparator("x");
  SetLocaleDecimalPointSource([localePoint] { return localePoint; });
  QCOMPARE(DecimalSeparator(), std::string("x"));  // nothing changes until the announcement
  QEvent change(QEvent::LocaleChange);
  QCoreApplication::sendEvent(qApp, &change);
  QCOMPARE(DecimalSeparator(), separator);
}

void TestStartUp::conversionsFollowTheNewSeparator() {
  SetLocaleDecimalPointSource([] { return std::string("."); });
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

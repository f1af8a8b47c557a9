// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// Qt's own dialogs in the desktop's language: with Qt's translations loaded
// for the user's locale, the save dialog, the print dialog and the replace
// question speak Russian on a Russian desktop and English on an English one,
// while the program's own message boxes keep their designed "OK".
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "WhenModalOpens.h"
#include "platform/application/QtTranslations.h"
#include "platform/dialogs/FileDialog.h"
#include "platform/dialogs/MessageBox.h"
#include "platform/printing/PrinterSetting.h"
#include "platform/printing/PrinterSetupDialog.h"

namespace {

// Drives the real save, print and message dialogs under several locales and compares their visible
// texts with a table of expected ones. Each test loads the translations for its row's locale and
// registers a WhenModalOpens callback. Only then does it make the call that opens the dialog. The
// callback copies the texts into locals and dismisses the dialog, and the comparisons follow once
// control is back in the test. Translations and the printer lookup outlast a single test, so
// cleanup() resets them between rows.
QString LabelText(QWidget* dialog, const char* name) {
  auto* label = dialog->findChild<QLabel*>(name);
  // A missing label yields a text such as "<no lookInLabel>", so the comparison fails and names
  // the label instead of crashing on null.
  return label ? label->text() : QStringLiteral("<no %1>").arg(name);
}

// The search is recursive, so button boxes nested in child widgets count too. Order matters,
// because callers compare the whole list, and "&" shortcut marks stay in the texts.
QStringList ButtonTexts(QWidget* dialog) {
  QStringList texts;
  for (auto* box : dialog->findChildren<QDialogButtonBox*>()) {
    for (QAbstractButton* button : box->buttons()) texts << button->text();
  }
  return texts;
}

}  // namespace

class DesktopLanguageTest : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void cleanup();
  void saveDialogSpeaksTheDesktopLanguage_data();
  void saveDialogSpeaksTheDesktopLanguage();
  void printDialogSpeaksTheDesktopLanguage_data();
  void printDialogSpeaksTheDesktopLanguage();
  void messageBoxKeepsItsDesignedOk_data();
  void messageBoxKeepsItsDesignedOk();

 private:
  QTemporaryDir folder_;
};

// Qt Test calls this after each data row, even a failed one, so no row inherits the locale or
// printer of the one before.
void DesktopLanguageTest::cleanup() {
  LoadQtTranslations(QLocale::c());
  SetDefaultPrinterLookup({});
  ForgetSharedPrinterSetting();
}

void DesktopLanguageTest::saveDialogSpeaksTheDesktopLanguage_data() {
  QTest::addColumn<QString>("locale");
  QTest::addColumn<QString>("title");
  QTest::addColumn<QString>("lookIn");
  QTest::addColumn<QString>("fileName");
  QTest::addColumn<QStringList>("buttons");
  QTest::addColumn<QString>("replaceQuestion");
  QTest::newRow("ru_RU") << "ru_RU"
                         << "Сохранить как"
                         << "Перейти к:"
                         << "&Имя файла:" << QStringList{"&Сохранить", "Отмена"}
                         << "%1 уже существует.\nЗаменить его?";
  QTest::newRow("en_US") << "en_US"
                         << "Save As"
                         << "Look in:"
                         << "File &name:" << QStringList{"&Save", "Cancel"}
                         << "%1 already exists.\nDo you want to replace it?";
}

void DesktopLanguageTest::saveDialogSpeaksTheDesktopLanguage() {
  QFETCH(QString, locale);
  LoadQtTranslations(QLocale(locale));
  QString title, lookIn, fileName;
  QStringList buttons;
  // The lambda writes to this function's locals by reference, and the texts are copied out because
  // the comparisons run after the dialog has been dismissed.
  WhenModalOpens<QFileDialog>([&](QFileDialog* dialog) {
    title = dialog->windowTitle();
    lookIn = LabelText(dialog, "lookInLabel");
    fileName = LabelText(dialog, "fileNameLabel");
    buttons = ButtonTexts(dialog);
    // Without this the modal dialog would stay open and Execute() below would not come back.
    dialog->reject();
  });
  FileDialog dialog(FileDialogKind::Save);
  QVERIFY(!dialog.Execute(nullptr, {}));
  QTEST(title, "title");
  QTEST(lookIn, "lookIn");
  QTEST(fileName, "fileName");
  QTEST(buttons, "buttons");
  // The question the dialog asks before it replaces a file, from the same catalogue.
  QTEST(QCoreApplication::translate("QFileDialog", "%1 already exists.\nDo you want to replace it?"),
        "replaceQuestion");
}

void DesktopLanguageTest::printDialogSpeaksTheDesktopLanguage_data() {
  QTest::addColumn<QString>("locale");
  QTest::addColumn<QString>("title");
  QTest::addColumn<QStringList>("buttons");
  QTest::newRow("ru_RU") << "ru_RU"
                         << "Печать" << QStringList{"&Печать", "Отмена", "&Параметры >>"};
  QTest::newRow("en_US") << "en_US"
                         << "Print" << QStringList{"&Print", "Cancel", "&Options >>"};
}

void DesktopLanguageTest::printDialogSpeaksTheDesktopLanguage() {
  QFETCH(QString, locale);
  LoadQtTranslations(QLocale(locale));
  const QString output = folder_.filePath("out.pdf");
  // Supplies a PDF printer so the dialog does not depend on the printers of the machine. The path
  // is captured by value because the lookup stays set until cleanup(), when this function's locals
  // are gone.
  SetDefaultPrinterLookup([output]() -> std::optional<PrinterSetting> {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(output);
    return ReadPrinterSetting(printer);
  });
  QString title;
  QStringList buttons;
  WhenModalOpens<QPrintDialog>([&](QPrintDialog* dialog) {
    title = dialog->windowTitle();
    buttons = ButtonTexts(dialog);
    dialog->reject();
  });
  PrinterSetupDialog dialog;
  dialog.Execute(nullptr);
  QTEST(title, "title");
  QTEST(buttons, "buttons");
}

// Qt's catalogues name the standard button in their own words ("Добре",
// "Aceptar"); the error report and the printer notice keep the "OK" they
// were designed with whatever the desktop's language.
void DesktopLanguageTest::messageBoxKeepsItsDesignedOk_data() {
  QTest::addColumn<QString>("locale");
  QTest::newRow("ru_RU") << "ru_RU";
  QTest::newRow("bg_BG") << "bg_BG";
  QTest::newRow("es_ES") << "es_ES";
}

void DesktopLanguageTest::messageBoxKeepsItsDesignedOk() {
  QFETCH(QString, locale);
  // Must succeed: with no catalogue loaded the button would read "OK" anyway and the test would
  // prove nothing.
  QVERIFY(LoadQtTranslations(QLocale(locale)));
  QStringList buttons;
  WhenModalOpens<QMessageBox>([&](QMessageBox* box) {
    for (QAbstractButton* button : box->buttons()) buttons << button->text();
    box->accept();
  });
  ShowMessageBox(QStringLiteral("Vagonetka"), QStringLiteral("Floating point division by zero."),
                 MessageIcon::Stop);
  // Comparing the whole list also checks that there is exactly one button.
  QCOMPARE(buttons, QStringList{"OK"});
}

QTEST_MAIN(DesktopLanguageTest)
#include "tst_desktoplanguage.moc"

// The help viewer: where it looks for the help file, what it shows for a
// topic, a missing topic or a missing file, and the help file we ship.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include "HelpViewer.h"
#include "WinHelp.h"

namespace {

void Put(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

const QByteArray kTwoTopics =
    "<html><body><h1><a name=\"context-1\"></a>Первый</h1><p>один</p>"
    "<h1><a name=\"context-7\"></a>Седьмой</h1><p>семь</p></body></html>";

}  // namespace

class HelpViewerTest : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void findsHelpFileInProgramFoldersOnly_data();
  void findsHelpFileInProgramFoldersOnly();
  void showsTopicOrItsOwnMessage_data();
  void showsTopicOrItsOwnMessage();
  void shippedHelpFileExplainsTheProgram();
  void viewerIsBuiltBesideTheProgram();
  void programFindsTheInstalledViewerFirst_data();
  void programFindsTheInstalledViewerFirst();
  void viewerCommandLineEndsOptionsBeforeTheFile();
};

// Installed data folder first, then beside the executable; a folder in the
// asked-for name is dropped, and the current folder is never searched.
void HelpViewerTest::findsHelpFileInProgramFoldersOnly_data() {
  QTest::addColumn<bool>("inData");
  QTest::addColumn<bool>("beside");
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("expected");  // "data", "beside" or "" for none
  QTest::newRow("only beside") << false << true << "help.hlp"
                               << "beside";
  QTest::newRow("only data folder") << true << false << "help.hlp"
                                    << "data";
  QTest::newRow("both: data folder wins") << true << true << "help.hlp"
                                          << "data";
  QTest::newRow("neither, though in current folder") << false << false << "help.hlp"
                                                     << "";
  QTest::newRow("folder in name dropped") << false << true << "../../elsewhere/help.hlp"
                                          << "beside";
  QTest::newRow("absolute name dropped to bare") << false << true << "/etc/help.hlp"
                                                 << "beside";
  QTest::newRow("empty name") << false << true << ""
                              << "";
}

void HelpViewerTest::findsHelpFileInProgramFoldersOnly() {
  QFETCH(bool, inData);
  QFETCH(bool, beside);
  QFETCH(QString, name);
  QFETCH(QString, expected);
  QTemporaryDir root;
  QVERIFY(root.isValid());
  const QString bin = root.filePath("libexec/vagonetka");  // where the viewer is installed
  const QString data = root.filePath("share/vagonetka");
  QDir().mkpath(bin);
  QDir().mkpath(data);
  if (inData) Put(data + "/help.hlp", kTwoTopics);
  if (beside) Put(bin + "/help.hlp", kTwoTopics);
  Put(root.filePath("cwd/help.hlp"), kTwoTopics);
  const QString previous = QDir::currentPath();
  QDir::setCurrent(root.filePath("cwd"));
  const QString found = FindHelpFile(name, bin);
  QDir::setCurrent(previous);

  const QString want = expected == "data"     ? data + "/help.hlp"
                       : expected == "beside" ? bin + "/help.hlp"
                                              : QString();
  QCOMPARE(found, want);
}

void HelpViewerTest::showsTopicOrItsOwnMessage_data() {
  QTest::addColumn<bool>("fileExists");
  QTest::addColumn<int>("context");
  QTest::addColumn<QString>("message");
  QTest::addColumn<QString>("shownText");
  QTest::newRow("topic 1") << true << 1 << ""
                           << "один";
  QTest::newRow("topic 7") << true << 7 << ""
                           << "семь";
  QTest::newRow("no topic 0") << true << 0 << "В файле справки «help.hlp» нет раздела с номером 0."
                              << "один";
  QTest::newRow("no topic 2") << true << 2 << "В файле справки «help.hlp» нет раздела с номером 2."
                              << "один";
  QTest::newRow("no file")
      << false << 1
      << "Файл справки «help.hlp» не найден. Он должен лежать в папке программы или в её "
         "папке данных."
      << "";
}

void HelpViewerTest::showsTopicOrItsOwnMessage() {
  QFETCH(bool, fileExists);
  QFETCH(int, context);
  QFETCH(QString, message);
  QFETCH(QString, shownText);
  QTemporaryDir root;
  if (fileExists) Put(root.filePath("help.hlp"), kTwoTopics);
  HelpViewer viewer;
  viewer.ShowTopic(FindHelpFile("help.hlp", root.path()), "help.hlp", static_cast<unsigned long>(context));
  QCOMPARE(viewer.message(), message);
  QCOMPARE(viewer.findChild<QLabel*>()->isVisibleTo(&viewer), !message.isEmpty());
  const QString text = viewer.browser()->toPlainText();
  QVERIFY2(shownText.isEmpty() ? text.isEmpty() : text.contains(shownText), qPrintable(text));
}

// The file copied beside the program has topic 1 and tells the student what
// the program needs to know: the input, the separator, every result, the
// Student table, printing, saving and opening.
void HelpViewerTest::shippedHelpFileExplainsTheProgram() {
  const QString path = FindHelpFile(kHelpFileName, QStringLiteral(LAB_PROGRAM_DIR));
  QVERIFY2(!path.isEmpty(), LAB_PROGRAM_DIR);
  HelpViewer viewer;
  viewer.ShowTopic(path, kHelpFileName, 1);
  QCOMPARE(viewer.message(), QString());
  const QString text = viewer.browser()->toPlainText();
  const QStringList musts = {
      "xi = h / (L1 + L2)", "десятичн",      "запятая", "Δxi = xi − x̄",      "Sx̄ = Sx / √n",
      "Δx = tγ,n · Sx̄",     "kγ = (Δx / x̄)", "n = 10",  "Таблица Стьюдента", "Печатать",
      "Сохранить",          "Открыть",       "CSV"};
  for (const QString& must : musts) QVERIFY2(text.contains(must), qPrintable(must));
  QVERIFY(!text.contains("Sx √n"));
}

void HelpViewerTest::viewerIsBuiltBesideTheProgram() {
  const QFileInfo viewer(QStringLiteral(LAB_PROGRAM_DIR) + '/' + kHelpViewerProgram);
  QVERIFY2(viewer.isFile() && viewer.isExecutable(), qPrintable(viewer.filePath()));
}

// The installed viewer under libexec wins over one beside the program; a
// file that is not executable is no viewer.
void HelpViewerTest::programFindsTheInstalledViewerFirst_data() {
  QTest::addColumn<bool>("installed");
  QTest::addColumn<bool>("beside");
  QTest::addColumn<bool>("executable");
  QTest::addColumn<QString>("expected");
  QTest::newRow("installed and beside") << true << true << true << "libexec/vagonetka";
  QTest::newRow("installed only") << true << false << true << "libexec/vagonetka";
  QTest::newRow("beside only") << false << true << true << "bin";
  QTest::newRow("neither") << false << false << true << "";
  QTest::newRow("not executable") << true << true << false << "";
}

void HelpViewerTest::programFindsTheInstalledViewerFirst() {
  QFETCH(bool, installed);
  QFETCH(bool, beside);
  QFETCH(bool, executable);
  QFETCH(QString, expected);
  QTemporaryDir root;
  QVERIFY(root.isValid());
  for (const auto& [wanted, folder] : {std::pair{installed, QStringLiteral("libexec/vagonetka")},
                                       std::pair{beside, QStringLiteral("bin")}}) {
    if (!wanted) continue;
    QDir().mkpath(root.filePath(folder));
    QFile viewer(root.filePath(folder + '/' + kHelpViewerProgram));
    QVERIFY(viewer.open(QIODevice::WriteOnly));
    viewer.setPermissions(executable ? QFile::ReadOwner | QFile::ExeOwner : QFile::ReadOwner);
  }
  const QString want = expected.isEmpty() ? QString() : root.filePath(expected + '/' + kHelpViewerProgram);
  QCOMPARE(FindHelpViewer(root.filePath("bin")), want);
}

void HelpViewerTest::viewerCommandLineEndsOptionsBeforeTheFile() {
  QCOMPARE(HelpViewerArguments({nullptr, "--evil", HELP_CONTEXT, 0}),
           QStringList({"--context", "0", "--", "--evil"}));
  QCOMPARE(HelpViewerArguments({nullptr, kHelpFileName, HELP_CONTEXT, 1}),
           QStringList({"--context", "1", "--", "help.hlp"}));
}

QTEST_MAIN(HelpViewerTest)
#include "tst_helpviewer.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// The help viewer: where it looks for the help file, what it shows for a
// topic, a missing topic or a missing file, and the help file we ship; that
// a crafted help file reaches nothing outside its folder (no other file, no
// device, no network) and cannot fill memory; the request lines it takes from
// the program; and that a request brings its window to the front. Its
// contents page, Back and Forward over every topic shown, the find bar,
// Escape, and the desktop entry and icon its windows carry. A topic comes
// first as its part of the file, the whole file right after, and whatever
// needs more of the file before then gets the whole file.
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QThreadPool>
#include <QToolBar>
#include <QToolButton>
#include <cstring>

#include "TestFiles.h"
#include "helpviewer/FirstFrameSetUp.h"
#include "helpviewer/HelpBrowser.h"
#include "helpviewer/HelpContents.h"
#include "helpviewer/HelpFindBar.h"
#include "helpviewer/HelpFolderFile.h"
#include "helpviewer/HelpSection.h"
#include "helpviewer/HelpViewer.h"
#include "platform/application/ApplicationId.h"
#include "platform/application/ProgramIconPicture.h"
#include "platform/help/HelpViewerRequests.h"
#include "platform/help/WinHelp.h"

namespace {

// Puts an entry of the kind named at `path`: "file" (the two topics),
// "pipe", "folder", "socket", "device" (a link to /dev/null), "unreadable" (a
// file its owner may not read) or "" for nothing.
void MakeEntry(const QString& kind, const QString& path);

const QByteArray kTwoTopics =
    "<html><body><h1><a name=\"context-1\"></a>Первый</h1><p>один</p>"
    "<h1><a name=\"context-7\"></a>Седьмой</h1><p>семь</p></body></html>";

void MakeEntry(const QString& kind, const QString& path) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  const QByteArray name = QFile::encodeName(path);
  if (kind == "file" || kind == "unreadable") {
    PutFile(path, kTwoTopics);
    if (kind == "unreadable") QFile::setPermissions(path, QFile::WriteOwner);
  } else if (kind == "pipe") {
    QCOMPARE(::mkfifo(name.constData(), 0600), 0);
  } else if (kind == "folder") {
    QVERIFY(QDir().mkpath(path));
  } else if (kind == "socket") {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    QVERIFY(size_t(name.size()) < sizeof address.sun_path);
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    QVERIFY(socket >= 0);
    const int bound = ::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    ::close(socket);  // the socket file stays
    QCOMPARE(bound, 0);
  } else if (kind == "device") {
    QVERIFY(QFile::link("/dev/null", path));
  } else {
    QVERIFY2(kind.isEmpty(), qPrintable(kind));
  }
}

// A help folder beside another folder, with what a crafted help file may
// point at: pages and a picture of its own, and on the way out a link, "..",
// a named pipe, a file too large, a picture of 20000 x 20000 pixels in 51
// bytes, and the outside folder's secret page and picture.
struct CraftedFolder {
  QTemporaryDir root;
  QString help = root.filePath("help");
  QString outside = root.filePath("outside");

  CraftedFolder() {
    QDir().mkpath(help + "/sub");
    QDir().mkpath(outside);
    PutFile(help + "/other.html", "<p>ДРУГАЯ страница</p>");
    PutFile(help + "/sub/inner.html", "<p>ВНУТРИ папки</p>");
    PutFile(outside + "/secret.html", "<p>СЕКРЕТ</p>");
    QImage picture(3, 2, QImage::Format_RGB32);
    picture.fill(Qt::red);
    picture.save(help + "/picture.png", "PNG");
    picture.save(outside + "/picture.png", "PNG");
    QFile::link(outside + "/secret.html", help + "/escape.html");
    QFile::link(outside + "/picture.png", help + "/escape.png");
    ::mkfifo(QFile::encodeName(help + "/fifo.png").constData(), 0600);
    QFile big(help + "/big.png");
    if (big.open(QIODevice::WriteOnly)) big.resize(qint64{64} * 1024 * 1024);  // sparse: no disk used
    PutFile(help + "/bomb.png",
            QByteArray::fromHex("89504e470d0a1a0a0000000d4948445200004e2000004e200806000000e3704639"));
  }
  void page(const QByteArray& body) {
    PutFile(help + "/help.hlp", "<html><body><h1><a name=\"context-1\"></a>Первый</h1>" + body +
                                    "<h1><a name=\"context-2\"></a>Второй</h1></body></html>");
  }
  QString helpFile() const { return help + "/help.hlp"; }
};

// Writes `bytes` to the pipe's end `descriptor` in one write.
void WriteAll(int descriptor, const QByteArray& bytes) {
  QCOMPARE(::write(descriptor, bytes.constData(), static_cast<size_t>(bytes.size())), ssize_t(bytes.size()));
}

// Sends a request split across two writes, then a line too long for any
// request that would read as one, a line of nonsense and a last request,
// waiting for `requests` to hold each request taken.
void SendLinesInPieces(int descriptor, const std::vector<HelpTopicRequest>& requests) {
  WriteAll(descriptor, "1 help.hlp\n7 oth");
  QTRY_COMPARE(requests.size(), size_t(1));
  WriteAll(descriptor, "er.hlp\n3 " + QByteArray(10000, 'a') + "\nnonsense\n2 help.hlp\n");
  QTRY_COMPARE(requests.size(), size_t(3));
}

// Clicks the page's first link whose text is `text` (any link when empty),
// as the mouse does.
void ClickLink(QTextBrowser& browser, const QString& text = {}) {
  for (QTextBlock block = browser.document()->begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      if (it.fragment().charFormat().anchorHref().isEmpty()) continue;
      if (!text.isEmpty() && it.fragment().text() != text) continue;
      QTextCursor cursor(browser.document());
      cursor.setPosition(it.fragment().position() + it.fragment().length() / 2);
      QTest::mouseClick(browser.viewport(), Qt::LeftButton, {}, browser.cursorRect(cursor).center());
      return;
    }
  }
  QFAIL(qPrintable("the page has no link " + text));
}

void ClickFirstLink(QTextBrowser& browser) { ClickLink(browser); }

// A help file of headings far apart, so that each one shown is at the top
// of the pane and every other one out of sight: two topics, a section named
// by an anchor of its own, one with no anchor, a heading of a picture alone
// and one whose title reads like markup.
const QByteArray kLongPages = [] {
  QByteArray filler;
  for (int line = 0; line < 80; ++line) filler += "<p>строка текста</p>";
  return "<html><body><h1><a name=\"context-1\"></a>Первый раздел</h1>" + filler +
         "<h2><a name=\"saving\"></a>Сохранение</h2>" + filler + "<h2>Печать без имени</h2>" + filler +
         "<h3><img src=\"none.png\"></h3><h1><a name=\"context-2\"></a>Второй раздел</h1>" + filler +
         "<h2>a &lt;b&gt; &amp; c</h2>" + filler + "<h1><a name=\"context-3\"></a>Третий раздел</h1>" +
         filler + "</body></html>";
}();

// Three topics, each far longer than the part the viewer shows first, the
// last one with words found nowhere else.
const QByteArray kThreeLongTopics = [] {
  QByteArray filler;
  for (int line = 0; line < 400; ++line) filler += "<p>строка текста</p>";
  return "<html><head><title>Три</title></head><body><h1><a name=\"context-1\"></a>Первый раздел</h1>" +
         filler + "<h1><a name=\"context-2\"></a>Второй раздел</h1>" + filler +
         "<h1><a name=\"context-3\"></a>Третий раздел</h1><p>Последняя глава.</p>" + filler +
         "</body></html>";
}();

// The heading block titled `title` in the pane's page, and whether the page
// is scrolled so that it stands at the pane's top.
bool HeadingAtTop(const QTextBrowser& browser, const QString& title) {
  for (QTextBlock block = browser.document()->begin(); block.isValid(); block = block.next()) {
    if (block.text() != title) continue;
    const QRectF rect = browser.document()->documentLayout()->blockBoundingRect(block);
    const int top = browser.verticalScrollBar()->value();
    return rect.bottom() >= top && rect.top() <= top + browser.viewport()->height() / 4.0;
  }
  return false;
}

// Types `text` into `widget` a character at a time, as the keyboard does;
// QTest::keyClicks takes Latin-1 only.
void TypeText(QWidget* widget, const QString& text) {
  for (const QChar character : text)
    QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(character), Qt::NoModifier);
}

// A viewer on screen and active, so that its keys reach it, at `context` of
// the help file in `folder`.
void ShowActive(HelpViewer& viewer, const QString& helpFile, unsigned long context) {
  QCOMPARE(viewer.ShowTopic(helpFile, "help.hlp", context), HelpShown::Topic);
  viewer.BringToFront();
  QVERIFY(QTest::qWaitForWindowActive(&viewer));
}

}  // namespace

class HelpViewerTest : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void findsHelpFileInProgramFoldersOnly_data();
  void findsHelpFileInProgramFoldersOnly();
  void showsTopicOrItsOwnMessage_data();
  void showsTopicOrItsOwnMessage();
  void shippedHelpFileExplainsTheProgram();
  void programFindsTheInstalledViewerFirst_data();
  void programFindsTheInstalledViewerFirst();
  void viewerCommandLineEndsOptionsBeforeTheFile();
  void linksLeadNowhereOutsideTheHelpFolder_data();
  void linksLeadNowhereOutsideTheHelpFolder();
  void resourcesComeOnlyFromTheHelpFolder_data();
  void resourcesComeOnlyFromTheHelpFolder();
  void oversizedHelpFileIsNotRead();
  void requestLinesCarryAnyFileName_data();
  void requestLinesCarryAnyFileName();
  void malformedRequestLinesAreIgnored_data();
  void malformedRequestLinesAreIgnored();
  void requestInputTakesWholeLinesUntilItCloses();
  void requestBringsAMinimizedViewerToTheFront();
  void headingsAreListedWithTheirAnchors();
  void contentsLinksOpenEveryHeading_data();
  void contentsLinksOpenEveryHeading();
  void backAndForwardRetraceTopicsAndRequests();
  void findBarFindsMarksAndGoesRound();
  void escapeClosesTheFindBarThenTheViewer();
  void viewerCarriesTheProgramsDesktopEntryAndIcon();
  void firstPartIsCutBeforeABlock_data();
  void firstPartIsCutBeforeABlock();
  void topicComesFirstThenTheWholeFile();
  void requestBeforeTheWholeFileGetsIt_data();
  void requestBeforeTheWholeFileGetsIt();
  void toolIconsFollowInTheirPlaces();
  void firstScreenIsTheSameToThePixel();
  void toolBarArrowComesAfterTheFirstFrame();
};

// Installed data folder first, then beside the executable; a folder in the
// asked-for name is dropped, and the current folder is never searched. A
// readable file wins over an entry that cannot be shown; with no such file
// the first entry of the name is found, so that the viewer can say why.
void HelpViewerTest::findsHelpFileInProgramFoldersOnly_data() {
  QTest::addColumn<QString>("inData");  // what lies there, as MakeEntry names it
  QTest::addColumn<QString>("beside");
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("expected");  // "data", "beside" or "" for none
  QTest::newRow("only beside") << ""
                               << "file"
                               << "help.hlp"
                               << "beside";
  QTest::newRow("only data folder") << "file"
                                    << ""
                                    << "help.hlp"
                                    << "data";
  QTest::newRow("both: data folder wins") << "file"
                                          << "file"
                                          << "help.hlp"
                                          << "data";
  QTest::newRow("neither, though in current folder") << ""
                                                     << ""
                                                     << "help.hlp"
                                                     << "";
  QTest::newRow("folder in name dropped") << ""
                                          << "file"
                                          << "../../elsewhere/help.hlp"
                                          << "beside";
  QTest::newRow("absolute name dropped to bare") << ""
                                                 << "file"
                                                 << "/etc/help.hlp"
                                                 << "beside";
  QTest::newRow("empty name") << ""
                              << "file"
                              << ""
                              << "";
  QTest::newRow("pipe in data folder, file beside") << "pipe"
                                                    << "file"
                                                    << "help.hlp"
                                                    << "beside";
  QTest::newRow("folder in data folder, file beside") << "folder"
                                                      << "file"
                                                      << "help.hlp"
                                                      << "beside";
  QTest::newRow("only a pipe beside") << ""
                                      << "pipe"
                                      << "help.hlp"
                                      << "beside";
  QTest::newRow("folder in data folder, pipe beside") << "folder"
                                                      << "pipe"
                                                      << "help.hlp"
                                                      << "data";
}

void HelpViewerTest::findsHelpFileInProgramFoldersOnly() {
  QFETCH(QString, inData);
  QFETCH(QString, beside);
  QFETCH(QString, name);
  QFETCH(QString, expected);
  QTemporaryDir root;
  QVERIFY(root.isValid());
  const QString bin = root.filePath("libexec/vagonetka");  // where the viewer is installed
  const QString data = root.filePath("share/vagonetka");
  QDir().mkpath(bin);
  QDir().mkpath(data);
  MakeEntry(inData, data + "/help.hlp");
  MakeEntry(beside, bin + "/help.hlp");
  PutFile(root.filePath("cwd/help.hlp"), kTwoTopics);
  const QString previous = QDir::currentPath();
  QDir::setCurrent(root.filePath("cwd"));
  const QString found = FindHelpFile(name, bin);
  QDir::setCurrent(previous);

  const QString want = expected == "data"     ? data + "/help.hlp"
                       : expected == "beside" ? bin + "/help.hlp"
                                              : QString();
  QCOMPARE(found, want);
}

// The topic, or a message that says why there is none: no such topic, no
// file, or an entry that is no regular file (named by what it is; a pipe is
// never opened, which would wait for a writer) or cannot be read.
void HelpViewerTest::showsTopicOrItsOwnMessage_data() {
  QTest::addColumn<QString>("entry");  // help.hlp beside the viewer, as MakeEntry names it
  QTest::addColumn<int>("context");
  QTest::addColumn<QString>("message");
  QTest::addColumn<QString>("shownText");
  QTest::newRow("topic 1") << "file" << 1 << ""
                           << "один";
  QTest::newRow("topic 7") << "file" << 7 << ""
                           << "семь";
  QTest::newRow("no topic 0") << "file" << 0 << "В файле справки «help.hlp» нет раздела с номером 0."
                              << "один";
  QTest::newRow("no topic 2") << "file" << 2 << "В файле справки «help.hlp» нет раздела с номером 2."
                              << "один";
  QTest::newRow("no file")
      << "" << 1
      << "Файл справки «help.hlp» не найден. Он должен лежать в папке программы или в её "
         "папке данных."
      << "";
  QTest::newRow("named pipe") << "pipe" << 1
                              << "Файл справки «help.hlp» не является обычным файлом: это именованный канал."
                              << "";
  QTest::newRow("folder") << "folder" << 1 << "Файл справки «help.hlp» не является обычным файлом: это папка."
                          << "";
  QTest::newRow("socket") << "socket" << 1 << "Файл справки «help.hlp» не является обычным файлом: это сокет."
                          << "";
  QTest::newRow("link to /dev/null") << "device" << 1
                                     << "Файл справки «help.hlp» не является обычным файлом: это устройство."
                                     << "";
  QTest::newRow("unreadable file") << "unreadable" << 1 << "Файл справки «help.hlp» не удаётся прочитать."
                                   << "";
}

void HelpViewerTest::showsTopicOrItsOwnMessage() {
  QFETCH(QString, entry);
  QFETCH(int, context);
  QFETCH(QString, message);
  QFETCH(QString, shownText);
  if (entry == "unreadable" && ::geteuid() == 0) QSKIP("root reads a file whatever its permissions");
  QTemporaryDir root;
  MakeEntry(entry, root.filePath("help.hlp"));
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
  viewer.show();
  QVERIFY(QTest::qWaitForWindowExposed(&viewer));
  viewer.ShowTopic(path, kHelpFileName, 1);
  QCOMPARE(viewer.message(), QString());
  // The topic's part comes first and fills the pane of the window as it
  // opens; the whole file follows its first frame.
  const HelpBrowser& browser = *viewer.browser();
  QVERIFY(browser.showsPart());
  QVERIFY2(browser.document()->size().height() > browser.viewport()->height(),
           qPrintable(QString::number(browser.document()->size().height())));
  QTRY_VERIFY(!viewer.browser()->showsPart());
  const QString text = viewer.browser()->toPlainText();
  const QStringList musts = {
      "xi = h / (L1 + L2)", "десятичн",      "запятая", "Δxi = xi − x̄",      "Sx̄ = Sx / √n",
      "Δx = tγ,n · Sx̄",     "kγ = (Δx / x̄)", "n = 10",  "Таблица Стьюдента", "Печатать",
      "Сохранить",          "Открыть",       "CSV"};
  for (const QString& must : musts) QVERIFY2(text.contains(must), qPrintable(must));
  QVERIFY(!text.contains("Sx √n"));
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
  QCOMPARE(HelpViewerArguments({"--evil", 0}), QStringList({"--context", "0", "--", "--evil"}));
  QCOMPARE(HelpViewerArguments({kHelpFileName, 1}), QStringList({"--context", "1", "--", "help.hlp"}));
}

// A link to a page in the help folder opens it; every other link leaves the
// page as it is and says so above it.
void HelpViewerTest::linksLeadNowhereOutsideTheHelpFolder_data() {
  QTest::addColumn<QString>("href");
  QTest::addColumn<QString>("shownText");  // what the pane shows after the click
  QTest::addColumn<bool>("refused");
  QTest::newRow("other page beside") << "other.html"
                                     << "ДРУГАЯ" << false;
  QTest::newRow("page in a subfolder") << "sub/inner.html"
                                       << "ВНУТРИ" << false;
  QTest::newRow("topic in the same page") << "#context-2"
                                          << "Второй" << false;
  QTest::newRow("file:///etc/passwd") << "file:///etc/passwd"
                                      << "Первый" << true;
  QTest::newRow("absolute /etc/passwd") << "/etc/passwd"
                                        << "Первый" << true;
  QTest::newRow("../ out of the folder") << "../outside/secret.html"
                                         << "Первый" << true;
  QTest::newRow("sub/../../ out of the folder") << "sub/../../outside/secret.html"
                                                << "Первый" << true;
  QTest::newRow("link out of the folder") << "escape.html"
                                          << "Первый" << true;
  QTest::newRow("device /dev/zero") << "/dev/zero"
                                    << "Первый" << true;
  QTest::newRow("/proc/self/environ") << "/proc/self/environ"
                                      << "Первый" << true;
  QTest::newRow("named pipe in the folder") << "fifo.png"
                                            << "Первый" << true;
  QTest::newRow("http:") << "http://127.0.0.1:9/help.html"
                         << "Первый" << true;
  QTest::newRow("mailto:") << "mailto:someone@example.org"
                           << "Первый" << true;
  QTest::newRow("file on another host") << "file://example.org/etc/passwd"
                                        << "Первый" << true;
}

void HelpViewerTest::linksLeadNowhereOutsideTheHelpFolder() {
  QFETCH(QString, href);
  QFETCH(QString, shownText);
  QFETCH(bool, refused);
  CraftedFolder folder;
  folder.page("<p><a href=\"" + href.toUtf8() + "\">ссылка</a></p>");
  HelpViewer viewer;
  QCOMPARE(viewer.ShowTopic(folder.helpFile(), "help.hlp", 1), HelpShown::Topic);
  viewer.show();
  QVERIFY(QTest::qWaitForWindowExposed(&viewer));
  ClickFirstLink(*viewer.browser());
  const QString text = viewer.browser()->toPlainText();
  QVERIFY2(text.contains(shownText), qPrintable(text));
  QVERIFY2(!text.contains("СЕКРЕТ") && !text.contains("root:"), qPrintable(text));
  QCOMPARE(viewer.message(),
           refused ? QString("Эта ссылка ведёт за пределы справки и не открывается.") : QString());
}

// What a page pulls in by itself (a picture, a style sheet) comes from its
// folder or stays empty; a device, a pipe or a picture that would decode to
// gigabytes is never read, and the page still shows.
void HelpViewerTest::resourcesComeOnlyFromTheHelpFolder_data() {
  QTest::addColumn<int>("type");
  QTest::addColumn<QString>("name");
  QTest::addColumn<bool>("loads");
  const int image = QTextDocument::ImageResource;
  QTest::newRow("picture beside") << image << "picture.png" << true;
  QTest::newRow("picture by its file: URL") << image << "" << true;  // filled in with the folder
  QTest::newRow("picture /dev/zero") << image << "/dev/zero" << false;
  QTest::newRow("picture file:///dev/zero") << image << "file:///dev/zero" << false;
  QTest::newRow("picture /dev/urandom") << image << "/dev/urandom" << false;
  QTest::newRow("picture /proc/self/environ") << image << "/proc/self/environ" << false;
  QTest::newRow("picture ../ out of the folder") << image << "../outside/picture.png" << false;
  QTest::newRow("picture by a link out") << image << "escape.png" << false;
  QTest::newRow("picture a named pipe") << image << "fifo.png" << false;
  QTest::newRow("picture of 64 MiB") << image << "big.png" << false;
  QTest::newRow("picture of 20000 x 20000 pixels") << image << "bomb.png" << false;
  QTest::newRow("picture with a query") << image << "picture.png?copy=2" << false;
  QTest::newRow("picture over http:") << image << "http://127.0.0.1:9/picture.png" << false;
  QTest::newRow("picture over https:") << image << "https://127.0.0.1:9/picture.png" << false;
  QTest::newRow("picture from qrc:") << image << "qrc:/qt-project.org/qmessagebox/images/qtlogo-64.png"
                                     << false;
  QTest::newRow("style sheet /etc/passwd")
      << int(QTextDocument::StyleSheetResource) << "/etc/passwd" << false;
  QTest::newRow("page /etc/passwd") << int(QTextDocument::HtmlResource) << "file:///etc/passwd" << false;
  QTest::newRow("page beside") << int(QTextDocument::HtmlResource) << "other.html" << true;
}

void HelpViewerTest::resourcesComeOnlyFromTheHelpFolder() {
  QFETCH(int, type);
  QFETCH(QString, name);
  QFETCH(bool, loads);
  CraftedFolder folder;
  if (name.isEmpty()) name = QUrl::fromLocalFile(folder.help + "/picture.png").toString();
  const QByteArray tag = type == QTextDocument::StyleSheetResource ? "<link rel=\"stylesheet\" href=\"%1\">"
                         : type == QTextDocument::ImageResource    ? "<p><img src=\"%1\"></p>"
                                                                   : "<p>%1</p>";
  folder.page(QString::fromUtf8(tag).arg(name).toUtf8());
  HelpViewer viewer;
  QCOMPARE(viewer.ShowTopic(folder.helpFile(), "help.hlp", 1), HelpShown::Topic);
  viewer.show();
  QVERIFY(QTest::qWaitForWindowExposed(&viewer));
  const QVariant resource = viewer.browser()->document()->resource(type, QUrl(name));
  if (type == QTextDocument::ImageResource) {
    const QImage picture = qvariant_cast<QImage>(resource);
    QCOMPARE(picture.size(), loads ? QSize(3, 2) : QSize(0, 0));
  } else {
    const QByteArray bytes = resource.toByteArray();
    QVERIFY2(!bytes.contains("root:"), bytes.left(80).constData());
    QCOMPARE(bytes.contains("ДРУГАЯ"), loads);
  }
}

// A help file too large to be a help file is not read into memory at all.
void HelpViewerTest::oversizedHelpFileIsNotRead() {
  CraftedFolder folder;
  folder.page("<p>огромный</p>");
  QFile file(folder.helpFile());
  QVERIFY(file.open(QIODevice::ReadWrite));
  QVERIFY(file.resize(kMaxHelpFileBytes + 1));
  file.close();
  HelpViewer viewer;
  QCOMPARE(viewer.ShowTopic(folder.helpFile(), "help.hlp", 1), HelpShown::Unreadable);
  QCOMPARE(viewer.message(), QString("Файл справки «help.hlp» не удаётся прочитать."));
  QVERIFY(viewer.browser()->toPlainText().isEmpty());
}

void HelpViewerTest::requestLinesCarryAnyFileName_data() {
  QTest::addColumn<QString>("file");
  QTest::addColumn<int>("context");
  QTest::addColumn<QByteArray>("line");
  QTest::newRow("help.hlp, 1") << "help.hlp" << 1 << QByteArray("1 help.hlp\n");
  QTest::newRow("context 0") << "help.hlp" << 0 << QByteArray("0 help.hlp\n");
  QTest::newRow("blank and line break in the name") << "a b\n.hlp" << 7 << QByteArray("7 a%20b%0A.hlp\n");
  QTest::newRow("Cyrillic name") << "справка.hlp" << 1
                                 << QByteArray("1 %D1%81%D0%BF%D1%80%D0%B0%D0%B2%D0%BA%D0%B0.hlp\n");
  QTest::newRow("name like an option") << "--context" << 2 << QByteArray("2 --context\n");
}

void HelpViewerTest::requestLinesCarryAnyFileName() {
  QFETCH(QString, file);
  QFETCH(int, context);
  QFETCH(QByteArray, line);
  const HelpTopicRequest request{file, static_cast<unsigned long>(context)};
  QCOMPARE(HelpRequestLine(request), line);
  QCOMPARE(ParseHelpRequestLine(line.chopped(1)), std::optional<HelpTopicRequest>(request));
}

void HelpViewerTest::malformedRequestLinesAreIgnored_data() {
  QTest::addColumn<QByteArray>("line");
  QTest::newRow("empty") << QByteArray();
  QTest::newRow("number alone") << QByteArray("1");
  QTest::newRow("no name") << QByteArray("1 ");
  QTest::newRow("no number") << QByteArray(" help.hlp");
  QTest::newRow("word for number") << QByteArray("one help.hlp");
  QTest::newRow("negative number") << QByteArray("-1 help.hlp");
  QTest::newRow("signed number") << QByteArray("+1 help.hlp");
  QTest::newRow("number past 64 bits") << QByteArray("99999999999999999999 help.hlp");
  QTest::newRow("two names") << QByteArray("1 help.hlp other.hlp");
  QTest::newRow("longer than any request") << "1 " + QByteArray(5000, 'a');
}

void HelpViewerTest::malformedRequestLinesAreIgnored() {
  QFETCH(QByteArray, line);
  QCOMPARE(ParseHelpRequestLine(line), std::nullopt);
}

// Lines come split across reads; an overlong line is dropped whole, also
// when it would read as a request; the input's end is told once.
void HelpViewerTest::requestInputTakesWholeLinesUntilItCloses() {
  int ends[2];
  QCOMPARE(::pipe(ends), 0);
  HelpRequestInput input(ends[0], nullptr);
  std::vector<HelpTopicRequest> requests;
  connect(&input, &HelpRequestInput::requested, this,
          [&requests](const HelpTopicRequest& request) { requests.push_back(request); });
  QSignalSpy ended(&input, &HelpRequestInput::ended);
  SendLinesInPieces(ends[1], requests);
  if (QTest::currentTestFailed()) return;
  ::close(ends[1]);
  QTRY_COMPARE(ended.count(), 1);
  ::close(ends[0]);
  QCOMPARE(requests, (std::vector<HelpTopicRequest>{{"help.hlp", 1}, {"other.hlp", 7}, {"help.hlp", 2}}));
  QCOMPARE(ended.count(), 1);
}

void HelpViewerTest::requestBringsAMinimizedViewerToTheFront() {
  CraftedFolder folder;
  folder.page("<p>один</p>");
  HelpViewer viewer;
  viewer.ShowTopic(folder.helpFile(), "help.hlp", 1);
  viewer.BringToFront();
  QVERIFY(QTest::qWaitForWindowActive(&viewer));
  QWidget other;
  other.show();
  other.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&other));
  viewer.showMinimized();
  QTRY_VERIFY(viewer.isMinimized());
  QCOMPARE(viewer.ShowTopic(folder.helpFile(), "help.hlp", 2), HelpShown::Topic);
  viewer.BringToFront();
  QTRY_VERIFY(viewer.isActiveWindow());
  QVERIFY(!viewer.isMinimized());
  QVERIFY(viewer.isVisible());
}

// Own anchors are kept, the others named by their place among all headings
// (the picture's counted, though not listed); titles as the page reads them.
void HelpViewerTest::headingsAreListedWithTheirAnchors() {
  QTextDocument document;
  document.setHtml(QString::fromUtf8(kLongPages));
  const QList<HelpHeading> expected = {
      {"Первый раздел", 1, "context-1"}, {"Сохранение", 2, "saving"},   {"Печать без имени", 2, "heading-3"},
      {"Второй раздел", 1, "context-2"}, {"a <b> & c", 2, "heading-6"}, {"Третий раздел", 1, "context-3"}};
  QCOMPARE(HelpHeadings(document), expected);
  QCOMPARE(HeadingBlock(document, "heading-3").text(), QString("Печать без имени"));
  for (const QString name : {"heading-4", "heading-0", "heading-99", "heading-x", "context-1", ""}) {
    const QTextBlock block = HeadingBlock(document, name);
    QVERIFY2(name == "heading-4" ? block.isValid() && block.text() == QChar::ObjectReplacementCharacter
                                 : !block.isValid(),
             qPrintable(name));
  }
}

// The contents page lists every heading of the help file as a link, whatever
// page is shown; a link opens the help file at its heading, and Back comes
// back to the contents.
void HelpViewerTest::contentsLinksOpenEveryHeading_data() {
  QTest::addColumn<QString>("title");
  QTest::addColumn<QString>("fragment");
  QTest::newRow("first topic") << "Первый раздел"
                               << "context-1";
  QTest::newRow("section with an anchor") << "Сохранение"
                                          << "saving";
  QTest::newRow("section without an anchor") << "Печать без имени"
                                             << "heading-3";
  QTest::newRow("topic") << "Второй раздел"
                         << "context-2";
  QTest::newRow("title like markup") << "a <b> & c"
                                     << "heading-6";
  QTest::newRow("last topic") << "Третий раздел"
                              << "context-3";
}

void HelpViewerTest::contentsLinksOpenEveryHeading() {
  QFETCH(QString, title);
  QFETCH(QString, fragment);
  CraftedFolder folder;
  PutFile(folder.helpFile(), kLongPages);
  HelpViewer viewer;
  ShowActive(viewer, folder.helpFile(), 3);
  HelpBrowser& browser = *viewer.browser();
  viewer.contentsAction()->trigger();
  QCOMPARE(browser.source(), HelpBrowser::contentsUrl());
  const QString contents = browser.toPlainText();
  QVERIFY2(contents.startsWith("Содержание"), qPrintable(contents));
  for (const HelpHeading& heading : browser.headings())
    QVERIFY2(contents.contains(heading.title), qPrintable(heading.title));
  QCOMPARE(browser.headings().size(), 6);
  ClickLink(browser, title);
  QCOMPARE(browser.source().fragment(), fragment);
  QCOMPARE(browser.source().adjusted(QUrl::RemoveFragment), QUrl::fromLocalFile(folder.helpFile()));
  QVERIFY2(HeadingAtTop(browser, title), qPrintable(QString::number(browser.verticalScrollBar()->value())));
  QCOMPARE(viewer.message(), QString());
  QTest::keyClick(&browser, Qt::Key_Left, Qt::AltModifier);
  QCOMPARE(browser.source(), HelpBrowser::contentsUrl());
}

// Three topics: the first request, one opened from the contents, one the
// program asks for through the viewer's request input while another is
// shown. Back (the key, Backspace, the button) retraces them to the first,
// Forward returns, each at its place; at either end the action is off.
void HelpViewerTest::backAndForwardRetraceTopicsAndRequests() {
  CraftedFolder folder;
  PutFile(folder.helpFile(), kLongPages);
  HelpViewer viewer;
  HelpBrowser& browser = *viewer.browser();
  int ends[2];
  QCOMPARE(::pipe(ends), 0);
  const auto closeEnds = qScopeGuard([&ends] {
    ::close(ends[0]);
    ::close(ends[1]);
  });
  HelpRequestInput input(ends[0], nullptr);
  connect(&input, &HelpRequestInput::requested, &viewer, [&viewer, &folder](const HelpTopicRequest& request) {
    viewer.ShowTopic(folder.helpFile(), request.helpFile, request.context);
  });
  ShowActive(viewer, folder.helpFile(), 1);
  QVERIFY(!viewer.backAction()->isEnabled());
  viewer.contentsAction()->trigger();
  ClickLink(browser, "Второй раздел");
  WriteAll(ends[1], "3 help.hlp\n");
  QTRY_COMPARE(browser.source().fragment(), QString("context-3"));
  QVERIFY(HeadingAtTop(browser, "Третий раздел"));
  QVERIFY(!viewer.forwardAction()->isEnabled());

  struct Step {
    const char* name;
    Qt::Key key;  // Qt::Key_unknown: the button
    Qt::KeyboardModifiers modifiers;
    QAction* action;
    const char* title;  // the heading at the top, or "" for the contents
  };
  const Step steps[] = {
      {"Alt+Left to topic 2", Qt::Key_Left, Qt::AltModifier, nullptr, "Второй раздел"},
      {"Backspace to the contents", Qt::Key_Backspace, Qt::NoModifier, nullptr, ""},
      {"button Назад to topic 1", Qt::Key_unknown, Qt::NoModifier, viewer.backAction(), "Первый раздел"},
      {"Alt+Right to the contents", Qt::Key_Right, Qt::AltModifier, nullptr, ""},
      {"button Вперёд to topic 2", Qt::Key_unknown, Qt::NoModifier, viewer.forwardAction(), "Второй раздел"},
      {"Alt+Right to topic 3", Qt::Key_Right, Qt::AltModifier, nullptr, "Третий раздел"},
  };
  for (const Step& step : steps) {
    if (step.action)
      step.action->trigger();
    else
      QTest::keyClick(&browser, step.key, step.modifiers);
    if (*step.title == 0)
      QVERIFY2(browser.source() == HelpBrowser::contentsUrl(),
               qPrintable(step.name + (" at " + browser.source().toString())));
    else
      QVERIFY2(HeadingAtTop(browser, QString::fromUtf8(step.title)), step.name);
  }
  QVERIFY(!viewer.forwardAction()->isEnabled());
  QVERIFY(viewer.backAction()->isEnabled());
  while (viewer.backAction()->isEnabled()) viewer.backAction()->trigger();
  QVERIFY(HeadingAtTop(browser, "Первый раздел"));
}

namespace {

// Enter and F3 go on to the next of the three `matches`, Shift+F3 and
// Shift+Enter back, both round the page's end.
void FindKeysGoRound(HelpFindBar& bar, const HelpBrowser& browser, const QList<int>& matches) {
  struct Step {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int match;
  };
  const Step steps[] = {
      {"Enter", Qt::Key_Return, Qt::NoModifier, 1},
      {"F3", Qt::Key_F3, Qt::NoModifier, 2},
      {"F3 round the end", Qt::Key_F3, Qt::NoModifier, 0},
      {"Shift+F3 round the start", Qt::Key_F3, Qt::ShiftModifier, 2},
      {"Shift+Enter", Qt::Key_Return, Qt::ShiftModifier, 1},
  };
  for (const Step& step : steps) {
    QTest::keyClick(bar.field(), step.key, step.modifiers);
    QVERIFY2(browser.textCursor().selectionStart() == matches[step.match], step.name);
    QVERIFY2(bar.found() && bar.isVisible(), step.name);
  }
}

// Backspace edits the field "вагон" and leaves the page; a text not on the
// page says "не найдено" and selects and marks nothing.
void BackspaceEditsAndAMissSelectsNothing(HelpFindBar& bar, const HelpBrowser& browser) {
  const QUrl shown = browser.source();
  QTest::keyClick(bar.field(), Qt::Key_Backspace);
  QCOMPARE(bar.field()->text(), QString("ваго"));
  QCOMPARE(browser.source(), shown);
  TypeText(bar.field(), "ны");
  QCOMPARE(bar.note(), QString("не найдено"));
  QVERIFY(!bar.found());
  QVERIFY(!browser.textCursor().hasSelection());
  QVERIFY(browser.extraSelections().isEmpty());
}

}  // namespace

// Ctrl+F opens the bar at the field; typing selects the first match from the
// page's start, in any letter case, and marks all; Enter and F3 go on,
// Shift+F3 and Shift+Enter back, both round the page's end; a text not on
// the page says "не найдено" and selects nothing; Backspace edits the field;
// each page shown is searched again.
void HelpViewerTest::findBarFindsMarksAndGoesRound() {
  CraftedFolder folder;
  folder.page("<p>Вагонетка едет.</p><p>Вторая вагонетка.</p><p>Третья ВАГОНЕТКА стоит.</p>");
  HelpViewer viewer;
  ShowActive(viewer, folder.helpFile(), 1);
  HelpBrowser& browser = *viewer.browser();
  HelpFindBar& bar = *viewer.findBar();
  QVERIFY(!bar.isVisible());
  QTest::keyClick(&browser, Qt::Key_F, Qt::ControlModifier);
  QVERIFY(bar.isVisible());
  QTRY_VERIFY(bar.field()->hasFocus());
  const QString text = browser.toPlainText();
  const QList<int> matches = {int(text.indexOf("Вагон")), int(text.indexOf("вагон")),
                              int(text.indexOf("ВАГОН"))};
  TypeText(bar.field(), "ваго");
  QCOMPARE(browser.textCursor().selectionStart(), matches[0]);
  TypeText(bar.field(), "н");
  QCOMPARE(browser.textCursor().selectedText(), QString("Вагон"));
  QCOMPARE(browser.extraSelections().size(), 3);
  QCOMPARE(bar.note(), QString());
  FindKeysGoRound(bar, browser, matches);
  if (QTest::currentTestFailed()) return;
  BackspaceEditsAndAMissSelectsNothing(bar, browser);
  if (QTest::currentTestFailed()) return;

  // Another page is searched for the same text as it comes.
  bar.field()->setText("ваго");
  viewer.contentsAction()->trigger();
  QCOMPARE(bar.note(), QString("не найдено"));
  QVERIFY(browser.extraSelections().isEmpty());
  viewer.backAction()->trigger();
  QCOMPARE(bar.note(), QString());
  QCOMPARE(browser.extraSelections().size(), 3);
}

// Escape with the bar open closes the bar only, its marks going with it, and
// the pane has the keys again; the next Escape closes the viewer.
void HelpViewerTest::escapeClosesTheFindBarThenTheViewer() {
  CraftedFolder folder;
  folder.page("<p>слово и слово</p>");
  HelpViewer viewer;
  ShowActive(viewer, folder.helpFile(), 1);
  QTest::keyClick(viewer.browser(), Qt::Key_F, Qt::ControlModifier);
  TypeText(viewer.findBar()->field(), "слово");
  QCOMPARE(viewer.browser()->extraSelections().size(), 2);
  QTest::keyClick(viewer.findBar()->field(), Qt::Key_Escape);
  QVERIFY(!viewer.findBar()->isVisible());
  QVERIFY(viewer.isVisible());
  QVERIFY(viewer.browser()->extraSelections().isEmpty());
  QTRY_VERIFY(viewer.browser()->hasFocus());
  QTest::keyClick(viewer.browser(), Qt::Key_Escape);
  QVERIFY(!viewer.isVisible());
}

// The program's desktop id and window class, so a desktop groups the viewer
// with the program, and its icon on the viewer's window.
void HelpViewerTest::viewerCarriesTheProgramsDesktopEntryAndIcon() {
  const QString name = QCoreApplication::applicationName();
  const QString desktopName = QGuiApplication::desktopFileName();
  const QIcon icon = QApplication::windowIcon();
  const auto restore = qScopeGuard([&] {
    QCoreApplication::setApplicationName(name);
    QGuiApplication::setDesktopFileName(desktopName);
    QApplication::setWindowIcon(icon);
  });
  SetUpHelpViewerApplication(*qApp);
  QCOMPARE(QGuiApplication::desktopFileName(), kApplicationId);
  QCOMPARE(QCoreApplication::applicationName(), QString("vagonetka"));
  HelpViewer viewer;
  const QImage shown =
      viewer.windowIcon().pixmap(kProgramIconSide).toImage().convertToFormat(QImage::Format_ARGB32);
  QCOMPARE(shown, ProgramIconPicture().convertToFormat(QImage::Format_ARGB32));
}

// The part begins at the heading that holds the anchor (or at the anchor's
// own tag) after the page's head, and ends before the first heading or
// paragraph at least the budget past its start; no part when the anchor is
// missing or the cut would keep the whole page.
void HelpViewerTest::firstPartIsCutBeforeABlock_data() {
  QTest::addColumn<QByteArray>("page");
  QTest::addColumn<QString>("anchor");
  QTest::addColumn<int>("budget");
  QTest::addColumn<QByteArray>("part");  // "-" for none
  const QByteArray twoTopics = "<html><body><h1><a name=\"c-1\"></a>A</h1><p>1</p><h1>B</h1>";
  // "<p>1</p>" begins 28 bytes after "<h1>", "<h1>B" 36 bytes after it.
  QTest::newRow("budget 28 cuts before the paragraph")
      << twoTopics << "c-1" << 28 << QByteArray("<html><body><h1><a name=\"c-1\"></a>A</h1>");
  QTest::newRow("budget 29 keeps the paragraph")
      << twoTopics << "c-1" << 29 << QByteArray("<html><body><h1><a name=\"c-1\"></a>A</h1><p>1</p>");
  QTest::newRow("budget past the last block: no part") << twoTopics << "c-1" << 37 << QByteArray("-");
  QTest::newRow("upper-case tags") << QByteArray(
                                          "<HTML><BODY><H1><A NAME=\"c-1\"></A>A</H1><P>1</P><H1>B</H1>")
                                   << "c-1" << 29
                                   << QByteArray("<HTML><BODY><H1><A NAME=\"c-1\"></A>A</H1><P>1</P>");
  QTest::newRow("topic further down: head kept, text before dropped")
      << QByteArray(
             "<html><head><title>T</title></head><body><p>before</p><h2 id=\"c-2\">B</h2><p>two</p><p>3</p>")
      << "c-2" << 1 << QByteArray("<html><head><title>T</title></head><body><h2 id=\"c-2\">B</h2>");
  QTest::newRow("anchor outside a heading, single quotes")
      << QByteArray("<body><p>x</p><a name='c-3'></a><p>three</p><p>four</p>") << "c-3" << 1
      << QByteArray("<body><a name='c-3'></a>");
  QTest::newRow("rule, preformatted text and head are no blocks to cut at")
      << QByteArray("<body><h1 id=\"c-1\">A</h1><hr><pre>x</pre><header>h</header><p>y</p>") << "c-1" << 1
      << QByteArray("<body><h1 id=\"c-1\">A</h1><hr><pre>x</pre><header>h</header>");
  QTest::newRow("paragraph with attributes") << QByteArray("<body><h1 id=\"c-1\">A</h1><p\nclass=\"x\">y</p>")
                                             << "c-1" << 1 << QByteArray("<body><h1 id=\"c-1\">A</h1>");
  QTest::newRow("no such anchor") << twoTopics << "c-2" << 1 << QByteArray("-");
  QTest::newRow("only a longer name")
      << QByteArray("<body><h1 id=\"c-10\">A</h1><p>y</p>") << "c-1" << 1 << QByteArray("-");
  QTest::newRow("anchor in the head")
      << QByteArray("<html><head><a name=\"c-1\"></a></head><body><p>y</p>") << "c-1" << 1 << QByteArray("-");
  QTest::newRow("no body") << QByteArray("<h1 id=\"c-1\">A</h1><p>y</p>") << "c-1" << 1 << QByteArray("-");
}

void HelpViewerTest::firstPartIsCutBeforeABlock() {
  QFETCH(QByteArray, page);
  QFETCH(QString, anchor);
  QFETCH(int, budget);
  QFETCH(QByteArray, part);
  const std::optional<QByteArray> cut = TopicFirstPart(page, anchor, budget);
  QCOMPARE(cut.value_or("-"), part);
}

// The part holds the asked topic at the pane's top and not the topics after
// it; the whole file follows once the viewer is on screen, at the same
// place and without a step of the history of its own.
void HelpViewerTest::topicComesFirstThenTheWholeFile() {
  CraftedFolder folder;
  PutFile(folder.helpFile(), kThreeLongTopics);
  HelpViewer viewer;
  viewer.show();
  QVERIFY(QTest::qWaitForWindowExposed(&viewer));
  QCOMPARE(viewer.ShowTopic(folder.helpFile(), "help.hlp", 2), HelpShown::Topic);
  HelpBrowser& browser = *viewer.browser();
  QVERIFY(browser.showsPart());
  const QString part = browser.toPlainText();
  QVERIFY2(part.startsWith("Второй раздел") && !part.contains("Третий"), qPrintable(part.left(200)));
  QTRY_VERIFY(!browser.showsPart());
  QTextDocument wholeFile;
  wholeFile.setHtml(QString::fromUtf8(kThreeLongTopics));
  QCOMPARE(browser.toPlainText(), wholeFile.toPlainText());
  QVERIFY(HeadingAtTop(browser, "Второй раздел"));
  QCOMPARE(browser.source().fragment(), QString("context-2"));
  QCOMPARE(browser.headings().size(), 3);
  QVERIFY(!viewer.backAction()->isEnabled());
  QCOMPARE(viewer.message(), QString());
}

// Whatever needs more than the part before the whole file has come reads
// it at once: a find typed at once (a word of the last topic), the
// contents, another topic of the file, Back and then Forward. The first
// page of all comes as a part outside the history, which the whole file
// joins as one step.
void HelpViewerTest::requestBeforeTheWholeFileGetsIt_data() {
  QTest::addColumn<QString>("request");
  QTest::addColumn<bool>("firstPage");
  QTest::addColumn<int>("backSteps");  // from the end to the first page
  QTest::newRow("find") << "find" << false << 1;
  QTest::newRow("contents") << "contents" << false << 3;
  QTest::newRow("another topic") << "topic" << false << 2;
  QTest::newRow("back and forward") << "back" << false << 1;
  QTest::newRow("find, first page") << "find" << true << 0;
  QTest::newRow("contents, first page") << "contents" << true << 2;
  QTest::newRow("another topic, first page") << "topic" << true << 1;
}

namespace {

// One of the requests that need the whole file, made while the part shows.
void MakeRequest(HelpViewer& viewer, const QString& request, const QString& longFile) {
  HelpBrowser& browser = *viewer.browser();
  if (request == "find") {
    QTest::keyClick(&browser, Qt::Key_F, Qt::ControlModifier);
    TypeText(viewer.findBar()->field(), "последняя");
    QCOMPARE(browser.textCursor().selectedText(), QString("Последняя"));
    QVERIFY(viewer.findBar()->found());
  } else if (request == "contents") {
    viewer.contentsAction()->trigger();
    const QString contents = browser.toPlainText();
    QVERIFY2(contents.contains("Второй раздел") && contents.contains("Третий раздел"), qPrintable(contents));
    ClickLink(browser, "Третий раздел");
    QVERIFY(HeadingAtTop(browser, "Третий раздел"));
  } else if (request == "topic") {
    QCOMPARE(viewer.ShowTopic(longFile, "long.hlp", 3), HelpShown::Topic);
    QVERIFY(HeadingAtTop(browser, "Третий раздел"));
  } else {
    viewer.backAction()->trigger();
    QVERIFY(browser.toPlainText().contains("другой файл"));
    viewer.forwardAction()->trigger();
    QVERIFY(HeadingAtTop(browser, "Первый раздел"));
  }
}

}  // namespace

void HelpViewerTest::requestBeforeTheWholeFileGetsIt() {
  QFETCH(QString, request);
  QFETCH(bool, firstPage);
  QFETCH(int, backSteps);
  CraftedFolder folder;
  folder.page("<p>другой файл</p>");
  const QString longFile = folder.help + "/long.hlp";
  PutFile(longFile, kThreeLongTopics);
  HelpViewer viewer;
  if (firstPage) {
    viewer.BringToFront();
    QVERIFY(QTest::qWaitForWindowActive(&viewer));
  } else {
    ShowActive(viewer, folder.helpFile(), 1);
  }
  HelpBrowser& browser = *viewer.browser();
  QCOMPARE(viewer.ShowTopic(longFile, "long.hlp", 1), HelpShown::Topic);
  QVERIFY(browser.showsPart());
  QVERIFY(!browser.toPlainText().contains("Последняя"));
  MakeRequest(viewer, request, longFile);
  if (QTest::currentTestFailed()) return;
  QVERIFY(!browser.showsPart());
  QVERIFY(browser.toPlainText().contains("Последняя глава."));
  QCOMPARE(browser.headings().size(), 3);
  // Back retraces each page once: the whole file is no step of its own.
  int steps = 0;
  for (; viewer.backAction()->isEnabled() && steps <= backSteps; ++steps) viewer.backAction()->trigger();
  QCOMPARE(steps, backSteps);
  QVERIFY(browser.toPlainText().contains(firstPage ? "Последняя глава." : "другой файл"));
}

// The tool bar's icons come after the first frame, each button keeping the
// size it was laid out with, and each icon is drawn, not blank.
void HelpViewerTest::toolIconsFollowInTheirPlaces() {
  HelpViewer viewer;
  const QList<QToolButton*> buttons = viewer.findChild<QToolBar*>()->findChildren<QToolButton*>();
  QList<QSize> laidOut;
  for (const QToolButton* button : buttons)
    if (button->defaultAction() != nullptr) laidOut.append(button->sizeHint());
  QCOMPARE(laidOut.size(), 4);
  const auto drawn = [](const QIcon& icon) {
    const QImage image = icon.pixmap(24).toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (qAlpha(image.pixel(x, y)) != 0) return true;
    return false;
  };
  viewer.show();
  QVERIFY(QTest::qWaitForWindowExposed(&viewer));
  QTRY_VERIFY(drawn(viewer.backAction()->icon()));
  QList<QSize> shown;
  for (const QToolButton* button : buttons) {
    if (button->defaultAction() == nullptr) continue;
    QVERIFY2(drawn(button->icon()), qPrintable(button->text()));
    shown.append(button->sizeHint());
  }
  QCOMPARE(shown, laidOut);
}

namespace {

struct Frames {
  QImage window;       // as the first frame shows it
  QImage pane;         // the text pane with its scroll bar
  QImage partScreen;   // the pane's text
  QImage wholeScreen;  // the same once the whole file has come
};

// Topic 1 of the shipped file in a new viewer, after `before` if given;
// or, with `aheadOfScreen`, asked for before the window is on screen, as
// the viewer's start asks for it, so that its text is drawn ahead.
void GrabFirstFrames(const QString& path, const QString& before, Frames& frames, bool aheadOfScreen = false) {
  HelpViewer viewer;
  viewer.show();
  if (aheadOfScreen) {
    QCOMPARE(viewer.ShowTopic(path, kHelpFileName, 1), HelpShown::Topic);
    // The drawing ahead, queued by the topic, before the window's expose.
    QCoreApplication::sendPostedEvents(viewer.browser(), QEvent::MetaCall);
    QVERIFY(!viewer.windowHandle()->isExposed());
  }
  QVERIFY(QTest::qWaitForWindowExposed(&viewer));
  if (!before.isEmpty()) {
    QCOMPARE(viewer.ShowTopic(before, "other.hlp", 1), HelpShown::Topic);
    QTRY_VERIFY(!viewer.browser()->showsPart());
  }
  if (!aheadOfScreen) QCOMPARE(viewer.ShowTopic(path, kHelpFileName, 1), HelpShown::Topic);
  QVERIFY(viewer.browser()->showsPart());
  frames.window = viewer.grab().toImage();
  frames.pane = viewer.browser()->grab().toImage();
  frames.partScreen = viewer.browser()->viewport()->grab().toImage();
  QTRY_VERIFY(!viewer.browser()->showsPart());
  frames.wholeScreen = viewer.browser()->viewport()->grab().toImage();
}

}  // namespace

// What the viewer sets up to come on screen sooner changes no pixel of its
// first frame: the application font naming the family that its generic one
// resolves to, and the raster engine's fills done on one helper thread. The
// part shown outside the history looks as a part shown as a page of it (the
// pane, scroll bar included), and the whole file that follows shows the
// part's screen again.
void HelpViewerTest::firstScreenIsTheSameToThePixel() {
  const QString path = FindHelpFile(kHelpFileName, QStringLiteral(LAB_PROGRAM_DIR));
  QVERIFY2(!path.isEmpty(), LAB_PROGRAM_DIR);
  const QFont platformFont = QGuiApplication::font();
  const int poolThreads = QThreadPool::globalInstance()->maxThreadCount();
  const QString styleName = QApplication::style()->name();
  const auto restore = qScopeGuard([&] {
    QGuiApplication::setFont(platformFont);
    QThreadPool::globalInstance()->setMaxThreadCount(poolThreads);
    QApplication::setStyle(QStyleFactory::create(styleName));
  });
  Frames asBefore;
  GrabFirstFrames(path, {}, asBefore);
  if (QTest::currentTestFailed()) return;
  QCOMPARE(asBefore.wholeScreen, asBefore.partScreen);

  NameResolvedFontFamily();
  FillOnOneHelperThread();
  HoldToolBarArrow();
  Frames setUp;
  GrabFirstFrames(path, {}, setUp);
  if (QTest::currentTestFailed()) return;
  QCOMPARE(setUp.window, asBefore.window);

  Frames drawnAhead;
  GrabFirstFrames(path, {}, drawnAhead, true);
  if (QTest::currentTestFailed()) return;
  QCOMPARE(drawnAhead.window, setUp.window);
  QCOMPARE(drawnAhead.wholeScreen, setUp.wholeScreen);

  CraftedFolder folder;
  PutFile(folder.help + "/other.hlp", kTwoTopics);
  Frames afterAPage;
  GrabFirstFrames(path, folder.help + "/other.hlp", afterAPage);
  if (QTest::currentTestFailed()) return;
  QCOMPARE(afterAPage.pane, setUp.pane);
  if (QGuiApplication::font().families() == platformFont.families())
    QSKIP("the platform's font names its family already: nothing to compare");
}

// The tool bar's overflow arrow, held while the first frame is built, is
// the style's own once the tool icons have come; a narrow window shows it.
void HelpViewerTest::toolBarArrowComesAfterTheFirstFrame() {
  const QString styleName = QApplication::style()->name();
  const auto restore = qScopeGuard([&] { QApplication::setStyle(QStyleFactory::create(styleName)); });
  const QImage arrow =
      QApplication::style()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton).pixmap(16).toImage();
  QVERIFY(!arrow.isNull());
  HoldToolBarArrow();
  HelpViewer viewer;
  const auto* bar = viewer.findChild<QToolBar*>();
  const auto* button = bar ? bar->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button")) : nullptr;
  if (button == nullptr) QFAIL("the tool bar has no overflow button");
  QVERIFY(button->icon().isNull());
  viewer.show();
  QVERIFY(QTest::qWaitForWindowExposed(&viewer));
  QTRY_VERIFY(!button->icon().isNull());
  QCOMPARE(button->icon().pixmap(16).toImage(), arrow);
  viewer.resize(120, viewer.height());
  QTRY_VERIFY(button->isVisible());
}

QTEST_MAIN(HelpViewerTest)
#include "tst_helpviewer.moc"

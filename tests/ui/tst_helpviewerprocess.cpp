// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// The program's one help viewer, run for real: five requests leave one viewer
// process, at the topic asked last; a viewer that was closed or died is
// started anew by the next request; the viewer ends when the program ends,
// whether its message loop ends or it is killed. The viewer runs from a copy
// beside a help file of five topics, as it looks for the file beside itself.
#include <signal.h>
#include <unistd.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <cstdio>

#include "platform/application/ProgramEnd.h"
#include "platform/help/HelpViewerProcess.h"
#include "platform/help/WinHelp.h"

namespace {

// The viewer copied into a folder of its own, with help.hlp of topics 1 ... 5.
struct ViewerFolder {
  QTemporaryDir folder;
  ViewerFolder() {
    QFile::copy(QStringLiteral(LAB_PROGRAM_DIR) + '/' + kHelpViewerProgram, program());
    QFile help(folder.filePath("help.hlp"));
    if (!help.open(QIODevice::WriteOnly)) return;
    help.write("<html><body>");
    for (int topic = 1; topic <= 5; ++topic)
      help.write(QStringLiteral("<h1><a name=\"context-%1\"></a>Раздел %1</h1>").arg(topic).toUtf8());
    help.write("</body></html>");
  }
  QString program() const { return folder.filePath(kHelpViewerProgram); }
};

// The fields of /proc/<pid>/stat: "pid (name) state ppid ...".
struct ProcessStatus {
  QByteArray name;
  char state = 0;
  qint64 parent = 0;
};

std::optional<ProcessStatus> StatusOf(qint64 pid) {
  QFile file(QStringLiteral("/proc/%1/stat").arg(pid));
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  const QByteArray stat = file.readAll();
  const qsizetype open = stat.indexOf('('), close = stat.lastIndexOf(')');
  if (open < 0 || close < open) return std::nullopt;
  const QList<QByteArray> rest = stat.mid(close + 2).split(' ');
  if (rest.size() < 2) return std::nullopt;
  return ProcessStatus{stat.mid(open + 1, close - open - 1), rest[0].at(0), rest[1].toLongLong()};
}

// A viewer process that still runs (a zombie has ended: it only waits to be reaped).
bool ViewerRuns(qint64 pid) {
  const std::optional<ProcessStatus> status = StatusOf(pid);
  return status && status->name == kHelpViewerProgram.toUtf8() && status->state != 'Z';
}

// The running viewers that this process started.
std::vector<qint64> OurViewers() {
  std::vector<qint64> viewers;
  for (const QString& entry : QDir("/proc").entryList(QDir::Dirs)) {
    bool isNumber = false;
    const qint64 pid = entry.toLongLong(&isNumber);
    if (!isNumber || !ViewerRuns(pid)) continue;
    if (StatusOf(pid)->parent == ::getpid()) viewers.push_back(pid);
  }
  return viewers;
}

QList<QByteArray> Answers(const QSignalSpy& spy) {
  QList<QByteArray> answers;
  for (const QList<QVariant>& signal : spy) answers.append(signal.at(0).toByteArray());
  return answers;
}

// Run as `tst_helpviewerprocess --as-program VIEWER`: a program that asks
// its viewer for topic 1, writes "viewer <pid>" once it answers, and then
// either ends its message loop as the program ends ("end") or waits to be
// killed ("wait").
int RunAsProgram(int argc, char** argv) {
  QApplication application(argc, argv);
  const QString viewerProgram = QString::fromLocal8Bit(argv[2]);
  const bool ends = QByteArray(argv[3]) == "end";
  auto* viewer = new HelpViewerProcess(viewerProgram, &application);
  QObject::connect(viewer, &HelpViewerProcess::answered, &application, [viewer, ends] {
    std::printf("viewer %lld\n", static_cast<long long>(viewer->processId()));
    std::fflush(stdout);
    if (ends) EndProgram();
  });
  viewer->Show({kHelpFileName, 1});
  return application.exec();
}

}  // namespace

class HelpViewerProcessTest : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void fiveRequestsLeaveOneViewerAtTheLastTopic();
  void closedViewerIsStartedAgain_data();
  void closedViewerIsStartedAgain();
  void viewerEndsWithTheProgram_data();
  void viewerEndsWithTheProgram();
  void missingViewerIsNoFault();
  void programStartsTheViewerBuiltBesideIt();
};

void HelpViewerProcessTest::fiveRequestsLeaveOneViewerAtTheLastTopic() {
  ViewerFolder folder;
  HelpViewerProcess viewer(folder.program(), nullptr);
  QSignalSpy answers(&viewer, &HelpViewerProcess::answered);
  for (unsigned long topic : {3, 1, 4, 5, 2}) QVERIFY(viewer.Show({kHelpFileName, topic}));
  QTRY_COMPARE(answers.count(), 5);
  QCOMPARE(Answers(answers), QList<QByteArray>({"topic 3", "topic 1", "topic 4", "topic 5", "topic 2"}));
  QVERIFY(viewer.processId() != 0);
  QCOMPARE(OurViewers(), std::vector<qint64>{viewer.processId()});
  viewer.Close();
  QCOMPARE(OurViewers(), std::vector<qint64>{});
}

// Asked at once: the request goes out while the viewer lies dead and its
// death is not yet seen; a new viewer takes it without a second request.
void HelpViewerProcessTest::closedViewerIsStartedAgain_data() {
  QTest::addColumn<int>("signal");
  QTest::addColumn<bool>("askedAtOnce");
  QTest::newRow("closed (terminated)") << int(SIGTERM) << false;
  QTest::newRow("died (killed)") << int(SIGKILL) << false;
  QTest::newRow("closed, asked at once") << int(SIGTERM) << true;
  QTest::newRow("died, asked at once") << int(SIGKILL) << true;
}

namespace {

// Asks `viewer` for topic 1 and waits for its one answer in `answers`.
void ShowTopicOne(HelpViewerProcess& viewer, const QSignalSpy& answers) {
  QVERIFY(viewer.Show({kHelpFileName, 1}));
  QTRY_COMPARE(answers.count(), 1);
}

// Sends `signal` to the viewer process `pid` of `viewer` and waits until
// `viewer` has seen it end, or, `unseen`, only until it has ended: without
// the event loop, so its end is not yet seen there.
void EndViewer(const HelpViewerProcess& viewer, qint64 pid, int signal, bool unseen) {
  QCOMPARE(::kill(static_cast<pid_t>(pid), signal), 0);
  if (unseen) {
    for (QDeadlineTimer deadline(5000); ViewerRuns(pid) && !deadline.hasExpired();) QThread::msleep(5);
    QVERIFY(!ViewerRuns(pid));
  } else {
    QTRY_COMPARE(viewer.processId(), qint64(0));
  }
}

}  // namespace

void HelpViewerProcessTest::closedViewerIsStartedAgain() {
  QFETCH(int, signal);
  QFETCH(bool, askedAtOnce);
  ViewerFolder folder;
  HelpViewerProcess viewer(folder.program(), nullptr);
  QSignalSpy answers(&viewer, &HelpViewerProcess::answered);
  ShowTopicOne(viewer, answers);
  if (QTest::currentTestFailed()) return;
  const qint64 first = viewer.processId();
  EndViewer(viewer, first, signal, askedAtOnce);
  if (QTest::currentTestFailed()) return;
  QVERIFY(viewer.Show({kHelpFileName, 4}));
  QTRY_COMPARE(answers.count(), 2);
  QCOMPARE(answers.last().at(0).toByteArray(), QByteArray("topic 4"));
  QVERIFY(viewer.processId() != first);
  QCOMPARE(OurViewers(), std::vector<qint64>{viewer.processId()});
}

void HelpViewerProcessTest::viewerEndsWithTheProgram_data() {
  QTest::addColumn<bool>("ends");
  QTest::newRow("program ends") << true;
  QTest::newRow("program is killed") << false;
}

namespace {

// Starts this test as the program that runs `viewerProgram` (RunAsProgram),
// to end its loop (`ends`) or to wait, and reads the pid of its viewer.
void StartProgramWithViewer(QProcess& program, const QString& viewerProgram, bool ends, qint64& viewer) {
  program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  program.start(QCoreApplication::applicationFilePath(),
                {"--as-program", viewerProgram, ends ? "end" : "wait"});
  QTRY_VERIFY(program.canReadLine());
  const QByteArray line = program.readLine().trimmed();
  QVERIFY2(line.startsWith("viewer "), line.constData());
  viewer = line.mid(7).toLongLong();
}

}  // namespace

void HelpViewerProcessTest::viewerEndsWithTheProgram() {
  QFETCH(bool, ends);
  ViewerFolder folder;
  QProcess program;
  qint64 viewer = 0;
  StartProgramWithViewer(program, folder.program(), ends, viewer);
  if (QTest::currentTestFailed()) return;
  // A viewer left behind would hold the test's output open: it goes in any case.
  const auto endLeftViewer = qScopeGuard([viewer] {
    if (ViewerRuns(viewer)) ::kill(static_cast<pid_t>(viewer), SIGKILL);
  });
  QVERIFY(viewer > 0);
  if (!ends) {
    QVERIFY(ViewerRuns(viewer));
    program.kill();
  }
  QTRY_COMPARE(program.state(), QProcess::NotRunning);
  if (ends) QCOMPARE(program.exitCode(), 0);
  QTRY_VERIFY2(!ViewerRuns(viewer), "the help viewer outlived the program");
}

void HelpViewerProcessTest::missingViewerIsNoFault() {
  QTemporaryDir empty;
  HelpViewerProcess viewer(empty.filePath(kHelpViewerProgram), nullptr);
  QVERIFY(!viewer.Show({kHelpFileName, 1}));
  QCOMPARE(viewer.processId(), qint64(0));
  QCOMPARE(OurViewers(), std::vector<qint64>{});
}

// The viewer the program's own lookup finds in the build tree is the one
// built beside the program; started, it finds the shipped help file beside
// itself and shows its topic 1.
void HelpViewerProcessTest::programStartsTheViewerBuiltBesideIt() {
  const QString built =
      QFileInfo(QStringLiteral(LAB_PROGRAM_DIR) + '/' + kHelpViewerProgram).absoluteFilePath();
  const QString program = FindHelpViewer(QStringLiteral(LAB_PROGRAM_DIR));
  QCOMPARE(program, built);
  HelpViewerProcess viewer(program, nullptr);
  QSignalSpy answers(&viewer, &HelpViewerProcess::answered);
  QVERIFY(viewer.Show({kHelpFileName, 1}));
  QTRY_COMPARE(answers.count(), 1);
  QCOMPARE(answers.first().at(0).toByteArray(), QByteArray("topic 1"));
  QCOMPARE(QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(viewer.processId())), built);
  viewer.Close();
  QCOMPARE(OurViewers(), std::vector<qint64>{});
}

int main(int argc, char** argv) {
  if (argc == 4 && QByteArray(argv[1]) == "--as-program") return RunAsProgram(argc, argv);
  QApplication application(argc, argv);
  HelpViewerProcessTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "tst_helpviewerprocess.moc"

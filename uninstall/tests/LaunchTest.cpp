/*
 * Tests the launch at two levels. The first two tests call LaunchUninstaller with callbacks that
 * record each start and prompt, so no process runs and the callback's return value decides success
 * or failure. The last runs a copy of the real Uninstall program against shell scripts, which
 * report through files what was started, how and where.
 */
#include "uninstall/UninstallLaunch.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>

namespace {

// One call of the start callback, with its arguments in the order they were passed. An empty list
// of these means that nothing was started.
struct Started {
    QString Program;
    QStringList Arguments;
    QString Folder;
};

// A stub uninstaller that writes its arguments, working folder and pid to `record`
// and then sleeps; a planted one writes `record` only.
void WriteStub(const QString& path, const QString& record, bool sleeps)
{
    QFile stub(path);
    ASSERT_TRUE(stub.open(QIODevice::WriteOnly));
    // The script fills a .tmp file and renames it at the end, so whoever sees the record sees all
    // of it. It holds one argument per line, then the working folder, then the pid. exec replaces
    // the shell by sleep under the same pid, so the recorded number belongs to the process that
    // keeps running.
    const QString body = sleeps ? QStringLiteral("#!/bin/sh\n"
                                                 "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"%1.tmp\"\n"
                                                 "pwd >> \"%1.tmp\"\n"
                                                 "echo $$ >> \"%1.tmp\"\n"
                                                 "mv \"%1.tmp\" \"%1\"\n"
                                                 "exec sleep 600\n")
                                : QStringLiteral("#!/bin/sh\ntouch \"%1\"\n");
    // arg replaces every %1 with the record path; the %s of printf is no place marker and stays.
    stub.write(body.arg(record).toUtf8());
    stub.close();
    // A newly written file normally lacks the execute bit, and LaunchUninstaller would refuse it.
    stub.setPermissions(stub.permissions() | QFile::ExeOwner);
}

QStringList WaitForLines(const QString& path)
{
    // After 20 seconds without the file the open fails and the list is empty, which the caller's
    // size check reports. Skipping empty parts drops the piece after the last newline, so four
    // lines give four entries, not five.
    QDeadlineTimer deadline(20000);
    while (!QFile::exists(path) && !deadline.hasExpired()) {
        QThread::msleep(20);
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

TEST(LaunchUninstaller, NoUninstallerOrOneNotExecutableStartsNothingAndSaysSo)
{
    QTemporaryDir dir;
    struct Case {
        bool Present;
        const char* Words;
    };
    for (const Case& c : {Case{false, "was not found"}, Case{true, "is not an executable program"}}) {
        const QString stub = dir.filePath(QStringLiteral("st6unst"));
        // Clears what an earlier case may have left, since both use the same path.
        QFile::remove(stub);
        if (c.Present) {
            QFile file(stub);
            // Creates an empty file without the execute bit, which is the second case. The file
            // closes at the end of this block.
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        std::vector<Started> started;
        QStringList prompts;
        const int status = LaunchUninstaller(
            dir.path(),
            [&](const QString& p, const QStringList& a, const QString& f) {
                started.push_back({p, a, f});
                // Reports success, so a status of 1 can come only from the checks made before the
                // start.
                return true;
            },
            [&](const QString& text) { prompts.push_back(text); });
        EXPECT_EQ(status, 1);
        EXPECT_TRUE(started.empty());
        ASSERT_EQ(prompts.size(), 1);
        EXPECT_EQ(prompts[0], QStringLiteral("No uninstaller is installed: %1 %2. Nothing was removed.")
                                  .arg(stub, QLatin1String(c.Words)));
    }
}

TEST(LaunchUninstaller, TheProgramFoldersUninstallerStartsByFullPathOnTheLog)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("program folder"));
    QDir().mkpath(folder);
    // This stub only has to exist and be executable. The callbacks below record the call in place
    // of running it, so its record file is never written.
    WriteStub(folder + QStringLiteral("/st6unst"), dir.filePath(QStringLiteral("unused")), false);
    std::vector<Started> started;
    QStringList prompts;
    EXPECT_EQ(LaunchUninstaller(
                  folder,
                  [&](const QString& p, const QStringList& a, const QString& f) {
                      started.push_back({p, a, f});
                      // A failed start: the call is recorded, yet the status is 1 and one prompt
                      // appears.
                      return false;
                  },
                  [&](const QString& text) { prompts.push_back(text); }),
              1);
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].Program, folder + QStringLiteral("/st6unst"));
    EXPECT_EQ(started[0].Arguments, (QStringList{QStringLiteral("-n"), folder + QStringLiteral("/ST6UNST.LOG")}));
    EXPECT_EQ(started[0].Folder, QStringLiteral("/"));
    EXPECT_EQ(prompts.size(), 1);

    // The second round must see its own call alone at index 0. This time the start succeeds and
    // answerYes is true, so the status is 0 and -y comes first.
    started.clear();
    EXPECT_EQ(LaunchUninstaller(
                  folder,
                  [&](const QString& p, const QStringList& a, const QString& f) {
                      started.push_back({p, a, f});
                      return true;
                  },
                  [&](const QString& text) { prompts.push_back(text); }, true),
              0);
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].Arguments, (QStringList{QStringLiteral("-y"), QStringLiteral("-n"),
                                                 folder + QStringLiteral("/ST6UNST.LOG")}));
}

TEST(UninstallProgram, StartsOnlyItsOwnUninstallerAndEndsWhileItRuns)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("a program folder"));
    const QString elsewhere = dir.filePath(QStringLiteral("current folder"));
    const QString onPath = dir.filePath(QStringLiteral("on path"));
    for (const QString& f : {folder, elsewhere, onPath}) {
        ASSERT_TRUE(QDir().mkpath(f));
    }
    const QString program = folder + QStringLiteral("/Uninstall");
    // Uninstall looks in the folder its executable lies in, so it is copied next to the stub.
    // QFile::copy carries the permissions over, which keeps the copy executable.
    ASSERT_TRUE(QFile::copy(QString::fromLocal8Bit(qgetenv("UNINSTALL")), program));
    const QString record = dir.filePath(QStringLiteral("started"));
    const QString planted = dir.filePath(QStringLiteral("planted ran"));
    // The right stub writes the record and sleeps; the two decoys share one marker file, so either
    // of them running is noticed.
    WriteStub(folder + QStringLiteral("/st6unst"), record, true);
    WriteStub(elsewhere + QStringLiteral("/st6unst"), planted, false);
    WriteStub(onPath + QStringLiteral("/st6unst"), planted, false);

    QProcess uninstall;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Both decoy folders come before the real PATH, and one is also the working folder, so a start
    // by bare name would find a decoy. The old PATH stays at the end because the stub needs mv and
    // sleep.
    env.insert(QStringLiteral("PATH"), onPath + QLatin1Char(':') + elsewhere + QLatin1Char(':') + env.value("PATH"));
    uninstall.setProcessEnvironment(env);
    uninstall.setWorkingDirectory(elsewhere);
    uninstall.start(program, {});
    // The stub sleeps for 600 seconds, so an Uninstall that waited for it would miss this
    // 30-second limit.
    ASSERT_TRUE(uninstall.waitForFinished(30000));
    EXPECT_EQ(uninstall.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(uninstall.exitCode(), 0);

    const QStringList lines = WaitForLines(record);
    // Two arguments, the working folder and the pid. Uninstall was started without arguments, so
    // no -y line is expected.
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0], QStringLiteral("-n"));
    EXPECT_EQ(lines[1], folder + QStringLiteral("/ST6UNST.LOG"));
    EXPECT_EQ(lines[2], QStringLiteral("/"));
    const qint64 pid = lines[3].toLongLong();
    // Must hold before the kill calls: a pid of 0 would address the test's own process group.
    ASSERT_GT(pid, 0);
    // Signal 0 delivers nothing and only checks that the process exists. The SIGTERM that follows
    // ends the sleeping stub so it does not outlive the test.
    EXPECT_EQ(::kill(static_cast<pid_t>(pid), 0), 0) << "the uninstaller still runs after Uninstall ended";
    ::kill(static_cast<pid_t>(pid), SIGTERM);
    EXPECT_FALSE(QFile::exists(planted));
}

}  // namespace

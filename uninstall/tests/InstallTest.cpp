/*
 * Runs a real installation into a temporary prefix and takes it down again with the installed
 * programs. One test carries the state through: the list of installed files is compared with the
 * log, then with the folder after a refused removal, and last the folder may hold nothing but a
 * file the user added. The steps depend on each other and must keep their order.
 */
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace {

QString Env(const char* name)
{
    // An unset variable reads as an empty string.
    return QString::fromLocal8Bit(qgetenv(name));
}

QStringList FilesBelow(const QString& folder)
{
    QStringList files;
    // Hidden and System entries are included so that leftovers such as dot files or broken links
    // show up. Folders are not listed, so an empty one left behind goes unnoticed here.
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        files.push_back(QDir(folder).relativeFilePath(it.next()));
    }
    // The callers compare whole lists, so the order must not depend on the file system.
    files.sort();
    return files;
}

TEST(Installation, UninstallRemovesEveryInstalledFileAndNothingElse)
{
    QTemporaryDir dir;
    const QString prefix = dir.filePath(QStringLiteral("install prefix"));
    QProcess install;
    // With both channels merged, the failure message below also shows what the installation wrote
    // to standard error.
    install.setProcessChannelMode(QProcess::MergedChannels);
    install.start(Env("CMAKE_COMMAND"),
                  {QStringLiteral("--install"), Env("KELDARE_BINARY_DIR"), QStringLiteral("--prefix"), prefix});
    // Five minutes, in place of the 30 seconds waitForFinished allows by default.
    ASSERT_TRUE(install.waitForFinished(300000));
    ASSERT_EQ(install.exitCode(), 0) << install.readAll().toStdString();

    const QString folder = prefix + QStringLiteral("/keldare");
    const QStringList installed = FilesBelow(folder);
    for (const char* expected : {"keldare", "Uninstall", "st6unst", "vellume", "regsvr", "libTalbridgeInv.so",
                                 "libTalInvAut.so", "libplantfit.so", "liblinedrv.so", "ST6UNST.LOG", "INPUT.TBL",
                                 "Hari.dat"}) {
        EXPECT_TRUE(installed.contains(QLatin1String(expected))) << expected;
    }
    // Only the suite: the build tree's test and demo tools stay out of the program folder.
    for (const QString& file : installed) {
        EXPECT_FALSE(file == QLatin1String("drivesim") || file.endsWith(QLatin1String("_demo")))
            << file.toStdString();
    }
    EXPECT_TRUE(std::any_of(installed.begin(), installed.end(),
                            [](const QString& f) { return f.startsWith(QStringLiteral("files/jp/")); }));
    QFile log(folder + QStringLiteral("/ST6UNST.LOG"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    QStringList listed = QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    log.close();
    // The log does not list itself, so its name is added before the comparison. Equality works
    // both ways: an installed file missing from the log fails, and so does a logged file that was
    // not installed.
    listed.push_back(QStringLiteral("ST6UNST.LOG"));
    listed.sort();
    EXPECT_EQ(listed, installed);

    // Created after the log was read, so no log line names it. Opening a file does not create
    // folders, so files/us must come from the installation.
    const QString mine = folder + QStringLiteral("/files/us/my own.INV");
    QFile own(mine);
    ASSERT_TRUE(own.open(QIODevice::WriteOnly));
    own.close();

    // Without a display the uninstaller asks nothing and removes nothing unless told
    // Yes; Uninstall -y passes that on.
    QProcess asked;
    QProcessEnvironment noDisplay = QProcessEnvironment::systemEnvironment();
    // Both variables go, since Qt can reach a display through either X11 or Wayland.
    noDisplay.remove(QStringLiteral("DISPLAY"));
    noDisplay.remove(QStringLiteral("WAYLAND_DISPLAY"));
    asked.setProcessEnvironment(noDisplay);
    asked.start(folder + QStringLiteral("/st6unst"), {QStringLiteral("-n"), log.fileName()});
    ASSERT_TRUE(asked.waitForFinished(30000));
    EXPECT_EQ(asked.exitCode(), 1);
    QStringList untouched = installed;
    untouched.push_back(QStringLiteral("files/us/my own.INV"));
    untouched.sort();
    EXPECT_EQ(FilesBelow(folder), untouched);

    QProcess uninstall;
    uninstall.setProcessEnvironment(noDisplay);
    uninstall.start(folder + QStringLiteral("/Uninstall"), {QStringLiteral("-y")});
    ASSERT_TRUE(uninstall.waitForFinished(30000));
    EXPECT_EQ(uninstall.exitCode(), 0);
    // Uninstall ends as soon as st6unst is started, so its exit code says nothing about the
    // removal. The test polls until the log is gone; if 60 seconds pass first, the comparison
    // below fails on the files that remain.
    QDeadlineTimer deadline(60000);
    while (QFile::exists(log.fileName()) && !deadline.hasExpired()) {
        QThread::msleep(50);
    }
    EXPECT_EQ(FilesBelow(folder), QStringList{QStringLiteral("files/us/my own.INV")});
}

}  // namespace

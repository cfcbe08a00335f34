/*
 * Runs the main window without a user: SetUp redirects the settings and installs hooks that take
 * their replies from queues, which a test fills before the action that asks. Each box request is
 * recorded before it is answered. With no queued reply, an OK-only box gets Ok, other boxes get
 * Cancel, and a file dialog returns an empty path.
 */
#include "WindowFixture.h"

#include "editor/EditorTexts.h"

#include <QApplication>
#include <QSettings>
#include <QTest>

void WindowFixture::SetUp()
{
    ASSERT_TRUE(settings.isValid());
    ASSERT_TRUE(temp.isValid());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
    SetEditorLanguageBase(kEditorEnglish);
    SetBoxHook([this](const BoxRequest& request) {
        boxes.push_back(request);
        if (answers.empty()) {
            return request.Buttons == BoxButtons::Ok ? BoxAnswer::Ok : BoxAnswer::Cancel;
        }
        const BoxAnswer answer = answers.front();
        answers.pop_front();
        return answer;
    });
    SetFileDialogHook([this](bool save) {
        std::deque<QString>& paths = save ? savePaths : openPaths;
        if (paths.empty()) {
            return QString();
        }
        const QString path = paths.front();
        paths.pop_front();
        return path;
    });
}

void WindowFixture::TearDown()
{
    // The window goes first, while the hooks can still answer it; the hooks must then go because
    // they capture this fixture.
    main.reset();
    SetBoxHook(nullptr);
    SetFileDialogHook(nullptr);
}

MDIfrmVellum& WindowFixture::Start(const QString& commandLine)
{
    main = std::make_unique<MDIfrmVellum>(ProgramDir());
    main->Start(commandLine);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(main.get()));
    return *main;
}

bool WindowFixture::CloseMain()
{
    const bool closed = main->close();
    QApplication::processEvents();
    return closed;
}

QString WindowFixture::ProgramDir()
{
    return QString::fromLocal8Bit(qgetenv("KELDARE_PROGRAM_DIR"));
}

QString WindowFixture::Shipped(const char* relative)
{
    return ProgramDir() + QLatin1Char('/') + QString::fromLatin1(relative);
}

// The editor's windows under test: a private settings folder, the message boxes and
// file dialogs answered by the test, the shipped program folder.
#pragma once

#include "editor/windows/EditorMessage.h"
#include "editor/windows/MDIfrmVellum.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <vector>

class WindowFixture : public ::testing::Test {
public:
    void SetUp() override;
    void TearDown() override;

    // A main window started with `commandLine`.
    MDIfrmVellum& Start(const QString& commandLine = {});
    // Closes the main window as its close box does; true when it closed.
    bool CloseMain();
    [[nodiscard]] static QString ProgramDir();
    [[nodiscard]] static QString Shipped(const char* relative);
    [[nodiscard]] QString Temp(const QString& name) const { return temp.filePath(name); }

    QTemporaryDir settings;
    QTemporaryDir temp;
    std::unique_ptr<MDIfrmVellum> main;
    std::vector<BoxRequest> boxes;
    std::deque<BoxAnswer> answers;
    std::deque<QString> savePaths;
    std::deque<QString> openPaths;
};

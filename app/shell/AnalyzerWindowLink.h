// The machine analyzer window's link to the main window: the start's safety sheet and
// run dialog over the main window, File Open and Save of the analyzer file, the File
// menu's Save items following the result, and the main window's shortcut keys.
#pragma once

#include "app/shell/ChildWindow.h"
#include "app/analyzer/widgets/frmAnalyzer.h"

#include <functional>

class QWidget;

class AnalyzerWindowLink : public ChildCommands, public OwnFileKind {
public:
    // `updateCommandState` refreshes the main window's commands for the active window.
    AnalyzerWindowLink(QWidget& frame, std::function<void()> updateCommandState)
        : OwnFileKind(FileKind::Analyzer), frame_(frame), updateCommandState_(std::move(updateCommandState))
    {
    }

    // The machine analyzer window with its link.
    [[nodiscard]] static ChildWindow Create(WindowContext& context, int kind);

    void Attach(frmAnalyzer& window) { window_ = &window; }
    // What the window gets of the main window.
    [[nodiscard]] AnalyzerWindowHooks Hooks();


private:
    // The analyzer file.
    [[nodiscard]] bool ReadOwnFile(const QString& path) override;
    [[nodiscard]] bool WriteOwnFile(const QString& path) override;

    QWidget& frame_;
    std::function<void()> updateCommandState_;
    frmAnalyzer* window_ = nullptr;
};

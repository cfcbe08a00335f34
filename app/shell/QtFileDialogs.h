// The common open and save dialogs of the File commands on the window system's file
// dialog: starting in the data folder, the filter pairs of the string table, the
// default extension added when none is typed, overwriting asked, Cancel as nothing.
#pragma once

#include "app/shell/FileCommands.h"

#include <QStringList>

class QWidget;

class QtFileDialogs : public FileDialogs {
public:
    explicit QtFileDialogs(QWidget* owner) : owner_(owner) {}
    [[nodiscard]] std::optional<QString> AskOpen(const FileDialogSpec& spec) override;
    [[nodiscard]] std::optional<QString> AskSave(const FileDialogSpec& spec) override;

private:
    QWidget* owner_;
};

// "Name(*.a;*.b)|*.a;*.b|..." as the dialog's name filters "Name (*.a *.b)".
[[nodiscard]] QStringList DialogNameFilters(const QString& filter);

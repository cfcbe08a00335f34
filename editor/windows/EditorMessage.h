// The editor's message boxes and file dialogs. Tests install hooks that answer at
// once; without them the modal box or dialog is shown.
#pragma once

#include <QString>

#include <functional>

class QWidget;

enum class BoxButtons { Ok, YesNo, YesNoCancel };
enum class BoxAnswer { Ok, Yes, No, Cancel };

struct BoxRequest {
    QString Text;
    QString Title;
    BoxButtons Buttons = BoxButtons::Ok;
};

using BoxHook = std::function<BoxAnswer(const BoxRequest&)>;

// Installs (or with nullptr removes) the hook that answers every box.
void SetBoxHook(BoxHook hook);

// Shows the box with the exclamation icon over `parent` and returns the answer.
BoxAnswer ShowBox(QWidget* parent, const BoxRequest& request);

// The file dialogs: the chosen path, empty when cancelled.
using FileDialogHook = std::function<QString(bool save)>;
void SetFileDialogHook(FileDialogHook hook);

// Opening: an existing model definition file. Saving: a name that gets ".INV"
// when typed without extension; an existing file is confirmed first.
[[nodiscard]] QString AskOpenPath(QWidget* parent, const QString& filter);
[[nodiscard]] QString AskSavePath(QWidget* parent);

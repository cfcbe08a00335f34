/*
 * Questions to the user go to a process-wide hook first and reach a Qt dialog only when that hook
 * is empty. The Set functions store a hook, and the Ask functions and ShowBox test it on each
 * call, so a change takes effect at the next question. Both file dialogs share one routine that
 * turns a pipe-separated filter into Qt's form, while ShowBox maps Qt's buttons to the editor's
 * own answers.
 */
#include "editor/windows/EditorMessage.h"

#include "grid/dialogs/FileDialogLanguage.h"

#include <QFileDialog>
#include <QMessageBox>

namespace {

BoxHook& Hook()
{
    // Built on first use and returned by reference, so the setter can assign through it; an empty
    // function counts as no hook.
    static BoxHook hook;
    return hook;
}

FileDialogHook& DialogHook()
{
    static FileDialogHook hook;
    return hook;
}

// "Name|pattern|Name|pattern" as the dialog's filter list.
QStringList Filters(const QString& pairs)
{
    const QStringList parts = pairs.split(QLatin1Char('|'));
    QStringList filters;
    // An unpaired last part is dropped. "Models|*.inv;*.ine" becomes "Models (*.inv *.ine)".
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString pattern = parts[i + 1];
        filters.push_back(parts[i] + QStringLiteral(" (") + pattern.replace(QLatin1Char(';'), QLatin1Char(' ')) +
                          QLatin1Char(')'));
    }
    return filters;
}

QString RunDialog(QWidget* parent, QFileDialog::AcceptMode mode, const QString& filter)
{
    QFileDialog dialog(parent);
    FollowLanguage(dialog);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("INV"));
    const QStringList filters = Filters(filter);
    dialog.setNameFilters(filters);
    // The second filter is preselected when there is one, so saving starts on the parameter files
    // and not on all files.
    if (filters.size() > 1) {
        dialog.selectNameFilter(filters[1]);
    }
    return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty() ? dialog.selectedFiles().front()
                                                                                   : QString();
}

}  // namespace

void SetFileDialogHook(FileDialogHook hook)
{
    DialogHook() = std::move(hook);
}

QString AskOpenPath(QWidget* parent, const QString& filter)
{
    // The hook's argument is false for opening and true for saving.
    return DialogHook() ? DialogHook()(false) : RunDialog(parent, QFileDialog::AcceptOpen, filter);
}

QString AskSavePath(QWidget* parent)
{
    return DialogHook() ? DialogHook()(true)
                        : RunDialog(parent, QFileDialog::AcceptSave,
                                    QStringLiteral("All Files(*.*)|*.*|Parameter Files(*.inv;*.ine)|*.inv;*.ine"));
}

void SetBoxHook(BoxHook hook)
{
    Hook() = std::move(hook);
}

BoxAnswer ShowBox(QWidget* parent, const BoxRequest& request)
{
    if (Hook()) {
        return Hook()(request);
    }
    if (request.Buttons == BoxButtons::Ok) {
        // However this box is closed, the answer is Ok.
        QMessageBox::warning(parent, request.Title, request.Text);
        return BoxAnswer::Ok;
    }
    const QMessageBox::StandardButtons buttons = request.Buttons == BoxButtons::YesNo
                                                     ? QMessageBox::Yes | QMessageBox::No
                                                     : QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    switch (QMessageBox::warning(parent, request.Title, request.Text, buttons)) {
    case QMessageBox::Yes:
        return BoxAnswer::Yes;
    case QMessageBox::No:
        return BoxAnswer::No;
    // Escape in the three-button box ends here too.
    default:
        return BoxAnswer::Cancel;
    }
}

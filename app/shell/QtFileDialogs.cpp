/*
 * Runs the open and save dialogs through one helper, Ask, which differs between them only in
 * accept mode and file mode. The filter string is first converted by DialogNameFilters, whose
 * order FilterIndex relies on.
 */
#include "app/shell/QtFileDialogs.h"

#include "app/core/Settings.h"
#include "grid/dialogs/FileDialogLanguage.h"

#include <QFileDialog>

namespace {

std::optional<QString> Ask(QWidget* owner, const FileDialogSpec& spec, bool save)
{
    QFileDialog dialog(owner);
    FollowLanguage(dialog);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // The option is the reverse of the flag: without kFlagOverwritePrompt the dialog does not ask.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, (spec.Flags & kFlagOverwritePrompt) == 0);
    dialog.setDirectory(Settings().DataDir);
    const QStringList filters = DialogNameFilters(spec.Filter);
    dialog.setNameFilters(filters);
    // FilterIndex counts from 1, so 1 selects filters[0]; 0 or a number past the end leaves the
    // dialog's own choice.
    if (spec.FilterIndex >= 1 && spec.FilterIndex <= filters.size()) {
        dialog.selectNameFilter(filters[spec.FilterIndex - 1]);
    }
    dialog.setDefaultSuffix(spec.DefaultExt.toLower());
    if (!spec.FileName.isEmpty()) {
        dialog.selectFile(spec.FileName);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().front();
}

}  // namespace

QStringList DialogNameFilters(const QString& filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    // Takes name and pattern in pairs: "Data(*.a;*.b)|*.a;*.b|" splits into three parts, gives
    // "Data (*.a *.b)" and ignores the empty part after the last bar.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString name = parts[i];
        const qsizetype paren = name.indexOf(QLatin1Char('('));
        if (paren >= 0) {
            name.truncate(paren);
        }
        QString patterns = parts[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        filters.append(name.trimmed() + QStringLiteral(" (") + patterns + QLatin1Char(')'));
    }
    return filters;
}

std::optional<QString> QtFileDialogs::AskOpen(const FileDialogSpec& spec)
{
    return Ask(owner_, spec, false);
}

std::optional<QString> QtFileDialogs::AskSave(const FileDialogSpec& spec)
{
    return Ask(owner_, spec, true);
}

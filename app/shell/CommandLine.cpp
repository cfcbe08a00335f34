/*
 * Finds the system file to load at start: the first argument that is neither blank nor a switch,
 * otherwise the default.
 */
#include "app/shell/CommandLine.h"

#include <QRegularExpression>

bool IsSwitchWord(const QString& word)
{
    // "/plant" counts as a switch, while "/plant.dsf" is a file because the name part allows no
    // dot.
    static const QRegularExpression form(QStringLiteral("^/[A-Za-z0-9_]+(=[^/]*)?$"));
    return form.match(word).hasMatch();
}

QString SystemFileFromCommandLine(const QStringList& arguments)
{
    for (const QString& word : arguments) {
        if (!word.trimmed().isEmpty() && !IsSwitchWord(word)) {
            return word;
        }
    }
    return {};
}

QString StartSystemFile(const QStringList& arguments, const QString& defaultFile)
{
    const QString path = SystemFileFromCommandLine(arguments);
    return path.isEmpty() ? defaultFile : path;
}

/*
 * Rebuilds one path from arguments that were split at its blanks.
 */
#include "editor/CommandLine.h"

QString CommandLinePath(const QStringList& arguments)
{
    QString path = arguments.join(QLatin1Char(' '));
    // The size test keeps a lone quote, which both starts and ends the text, from counting as a
    // pair.
    if (path.size() >= 2 && path.startsWith(QLatin1Char('"')) && path.endsWith(QLatin1Char('"'))) {
        path = path.mid(1, path.size() - 2);
    }
    return path;
}

#include "app/shell/CommandLine.h"

namespace {

QString FirstWord(const QString& text)
{
    const qsizetype blank = text.indexOf(QLatin1Char(' '));
    return (blank < 0 ? text : text.left(blank)).trimmed();
}

QString AfterFirstWord(const QString& text)
{
    const qsizetype blank = text.indexOf(QLatin1Char(' '));
    return blank < 0 ? QString() : text.mid(blank + 1).trimmed();
}

}  // namespace

QString SystemFileFromCommandLine(const QString& line, const std::function<bool(const QString&)>& fileExists)
{
    QString rest = line.trimmed();
    while (!rest.isEmpty()) {
        const QString word = FirstWord(rest);
        if (!word.startsWith(QLatin1Char('/')) || fileExists(word)) {
            return word;
        }
        rest = AfterFirstWord(rest);
    }
    return {};
}

QString StartSystemFile(const QString& line, const QString& defaultFile,
                        const std::function<bool(const QString&)>& fileExists)
{
    const QString path = SystemFileFromCommandLine(line, fileExists);
    return path.isEmpty() ? defaultFile : path;
}

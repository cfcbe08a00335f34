// Reads printed PDF files back in tests: the words of each page with their boxes in
// points (pdftotext -bbox), the radicals among them, the fonts it embeds (pdffonts) and
// each page as a picture of one pixel a point (pdftoppm); and a printer that writes a
// PDF file with no margins, so twips / 20 are points.
#pragma once

#include <QDir>
#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>
#include <vector>

struct PdfWord {
    QString Text;
    double X = 0;  // left, points from the page's left edge
    double Y = 0;  // top, points from the page's top edge
    double Right = 0;
    double Bottom = 0;
};

struct PdfPage {
    double Width = 0;
    double Height = 0;
    std::vector<PdfWord> Words;

    // The first word with this text, or null.
    [[nodiscard]] const PdfWord* Find(const QString& text) const
    {
        for (const PdfWord& w : Words) {
            if (w.Text == text) {
                return &w;
            }
        }
        return nullptr;
    }
    // The page's words joined by blanks, in reading order.
    [[nodiscard]] QString Text() const
    {
        QStringList texts;
        for (const PdfWord& w : Words) {
            texts << w.Text;
        }
        return texts.join(QLatin1Char(' '));
    }
};

// True when the two words stand on one printed line: the middle of each lies within the
// other's band. A word's top and bottom are its font's ascent and descent from the line,
// which differ between fonts (a Japanese label beside Latin digits), so neither tops nor
// middles of one line agree, while a middle never reaches the band of the next line.
inline bool OnOneLine(const PdfWord& a, const PdfWord& b)
{
    const double middleA = (a.Y + a.Bottom) / 2;
    const double middleB = (b.Y + b.Bottom) / 2;
    return middleA > b.Y && middleA < b.Bottom && middleB > a.Y && middleB < a.Bottom;
}

// The words of the page on the line of `anchor` (OnOneLine), left to right.
inline std::vector<PdfWord> WordsOnLineOf(const PdfPage& page, const PdfWord& anchor)
{
    std::vector<PdfWord> line;
    for (const PdfWord& w : page.Words) {
        if (OnOneLine(w, anchor)) {
            line.push_back(w);
        }
    }
    std::sort(line.begin(), line.end(), [](const PdfWord& a, const PdfWord& b) { return a.X < b.X; });
    return line;
}

// The code points of the CJK radical blocks (U+2E80-U+2FDF) in a text read back: a
// text layer that names the ideographs its page draws holds none of them.
inline QString RadicalsIn(const QString& text)
{
    QString radicals;
    for (const QChar c : text) {
        if (c.unicode() >= 0x2E80 && c.unicode() <= 0x2FDF) {
            radicals += c;
        }
    }
    return radicals;
}

inline std::unique_ptr<QPrinter> MakePdfPrinter(const QString& path)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(path);
    printer->setPageSize(QPageSize(QPageSize::A4));
    printer->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
    return printer;
}

inline std::vector<PdfPage> ReadPdfWords(const QString& path)
{
    QProcess tool;
    tool.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    tool.waitForFinished(60000);
    const QString xml = QString::fromUtf8(tool.readAllStandardOutput());
    std::vector<PdfPage> pages;
    static const QRegularExpression item(
        QStringLiteral("<page width=\"([\\d.]+)\" height=\"([\\d.]+)\">|<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" "
                       "xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    for (auto it = item.globalMatch(xml); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (!m.captured(1).isEmpty()) {
            pages.push_back({m.captured(1).toDouble(), m.captured(2).toDouble(), {}});
        } else if (!pages.empty()) {
            QString text = m.captured(7);
            text.replace(QLatin1String("&lt;"), QLatin1String("<"))
                .replace(QLatin1String("&gt;"), QLatin1String(">"))
                .replace(QLatin1String("&quot;"), QLatin1String("\""))
                .replace(QLatin1String("&apos;"), QLatin1String("'"))
                .replace(QLatin1String("&amp;"), QLatin1String("&"));
            pages.back().Words.push_back({text, m.captured(3).toDouble(), m.captured(4).toDouble(),
                                          m.captured(5).toDouble(), m.captured(6).toDouble()});
        }
    }
    return pages;
}

// The fonts embedded in a PDF file (pdffonts), by their names without the subset tag
// ("NotoSansCJKjp-Regular").
inline QStringList PdfFontNames(const QString& path)
{
    QProcess tool;
    tool.start(QStringLiteral("pdffonts"), {path});
    tool.waitForFinished(60000);
    QStringList names;
    const QStringList lines = QString::fromUtf8(tool.readAllStandardOutput()).split(QLatin1Char('\n'));
    for (const QString& line : lines.mid(2)) {
        const QString name = line.section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
        if (!name.isEmpty()) {
            names << name.section(QLatin1Char('+'), -1);
        }
    }
    return names;
}

// Every page at 72 dots an inch: one pixel a point.
inline std::vector<QImage> RenderPdfPages(const QString& path)
{
    QTemporaryDir dir;
    QProcess tool;
    tool.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-png"), path,
                                            dir.filePath(QStringLiteral("page"))});
    tool.waitForFinished(60000);
    std::vector<QImage> pages;
    QStringList names = QDir(dir.path()).entryList({QStringLiteral("page*.png")}, QDir::Files, QDir::Name);
    for (const QString& name : names) {
        pages.push_back(QImage(dir.filePath(name)).convertToFormat(QImage::Format_RGB32));
    }
    return pages;
}

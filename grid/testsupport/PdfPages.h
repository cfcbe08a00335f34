// Reads printed PDF files back in tests: the words of each page with their boxes in
// points (pdftotext -bbox) and each page as a picture of one pixel a point (pdftoppm),
// and a printer that writes a PDF file with no margins, so twips / 20 are points.
#pragma once

#include <QDir>
#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QTemporaryDir>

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

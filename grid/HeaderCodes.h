// Page headers and footers of a grid print written with codes: "/l", "/c" and "/r"
// start the left, centred and right part of a line, "/n" starts a new line and "/p"
// stands for the page number; codes are taken without regard to case. "//" is a
// plain "/", so texts such as file paths go in through HeaderLiteral.
#pragma once

#include <QString>

#include <vector>

struct HeaderLine {
    QString Left;
    QString Centre;
    QString Right;

    bool operator==(const HeaderLine&) const = default;
};

// `text` with every "/" doubled, so that it prints as it stands.
[[nodiscard]] QString HeaderLiteral(const QString& text);

// The lines of a header text; "/p" stays in the parts, as a page mark, until PageLine. Text before any
// alignment code belongs to the left part. An empty text gives no line.
[[nodiscard]] std::vector<HeaderLine> ParseHeaderCodes(const QString& text);

// The line with every page mark replaced by the page number.
[[nodiscard]] HeaderLine PageLine(const HeaderLine& line, int page);

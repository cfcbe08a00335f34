// A printed document written line by line, as a plain record before it reaches a
// printer: texts at positions in twips from the printable area's top-left corner,
// horizontal rules and pictures. An item with a line end moves the position to the
// left edge of the next line, one without stays behind it on the same line; when the
// next line no longer fits on the page, writing goes on at the top of a new page.
#pragma once

#include "grid/PagePicture.h"

#include <QPointF>
#include <QRectF>
#include <QString>

#include <functional>
#include <vector>

struct LinePageMetrics {
    double Width = 0;       // printable width in twips
    double Height = 0;      // printable height in twips
    double LineHeight = 0;  // one text line of the font, in twips
};

struct LineItem {
    enum class Kind { Text, Rule, Picture };
    Kind Type = Kind::Text;
    QPointF At;           // twips: the text's top-left corner, the rule's start, the picture's corner
    QString Text;         // Text
    double Length = 0;    // Rule: to the right
    PagePicture Picture;  // Picture, drawn into Size
    QSizeF Size;
};

using LinePage = std::vector<LineItem>;

class LineDocument {
public:
    // `textWidth` gives a text's width in twips in the document's font.
    LineDocument(const LinePageMetrics& metrics, std::function<double(const QString&)> textWidth);

    [[nodiscard]] const LinePageMetrics& Metrics() const { return metrics_; }
    [[nodiscard]] double CurrentX() const { return x_; }
    [[nodiscard]] double CurrentY() const { return y_; }
    void SetX(double twips) { x_ = twips; }
    void SetY(double twips) { y_ = twips; }

    // Writes the text at the current position (an empty text with a line end is an
    // empty line).
    void Print(const QString& text, bool lineEnd = true);
    // A horizontal rule from the current position `length` twips to the right.
    void Rule(double length);
    // The picture inside the box (twips), its proportions kept, anchored at the box's
    // corner; false, and nothing drawn, for a picture without width or height.
    [[nodiscard]] bool PrintImageInBox(const PagePicture& picture, const QRectF& box);

    // The pages written so far; the first exists from the start.
    [[nodiscard]] const std::vector<LinePage>& Pages() const { return pages_; }

private:
    LinePageMetrics metrics_;
    std::function<double(const QString&)> textWidth_;
    std::vector<LinePage> pages_{LinePage{}};
    double x_ = 0;
    double y_ = 0;
};

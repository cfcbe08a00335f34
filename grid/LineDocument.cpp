/*
 * Collects items on the last page at a position shared by all the writing methods. Only printing
 * text moves that position or starts a page; rules and pictures go on the current page without a
 * test for room.
 */
#include "grid/LineDocument.h"

#include "grid/ImageFit.h"

LineDocument::LineDocument(const LinePageMetrics& metrics, std::function<double(const QString&)> textWidth)
    : metrics_(metrics), textWidth_(std::move(textWidth))
{
}

void LineDocument::Print(const QString& text, bool lineEnd)
{
    // The test comes before writing, so a full page gets no empty successor until more text
    // follows. With a height of 1000 and lines of 300, the fourth line would end at 1200 and opens
    // a page.
    if (y_ > 0 && y_ + metrics_.LineHeight > metrics_.Height) {
        pages_.emplace_back();
        y_ = 0;
    }
    if (!text.isEmpty()) {
        LineItem item;
        item.At = QPointF(x_, y_);
        item.Text = text;
        pages_.back().push_back(std::move(item));
    }
    if (lineEnd) {
        x_ = 0;
        y_ += metrics_.LineHeight;
    } else {
        x_ += textWidth_(text);
    }
}

void LineDocument::Rule(double length)
{
    LineItem item;
    item.Type = LineItem::Kind::Rule;
    item.At = QPointF(x_, y_);
    item.Length = length;
    pages_.back().push_back(std::move(item));
}

bool LineDocument::PrintImageInBox(const PagePicture& picture, const QRectF& box)
{
    const std::optional<QRectF> place = FitImageInBox(picture.Size, box);
    if (!place) {
        return false;
    }
    LineItem item;
    item.Type = LineItem::Kind::Picture;
    item.At = place->topLeft();
    item.Picture = picture;
    item.Size = place->size();
    pages_.back().push_back(std::move(item));
    return true;
}

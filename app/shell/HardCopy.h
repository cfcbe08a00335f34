// The window hard copies: the page header, then the window's picture fitted into the
// 9660 by 6120 twip box 700 twips from the left edge, just under the header.
#pragma once

#include <QSizeF>

class LineDocument;
class QImage;
struct PageHeaderFacts;

// The fixed area of a monitor window that its hard copy shows, in twips.
inline constexpr QSizeF kHardCopyArea{9660, 6120};

// Writes the page; false for a picture without width or height.
[[nodiscard]] bool PrintWindowImage(LineDocument& page, const QImage& picture, const PageHeaderFacts& facts);

// The window hard copies: the page header, then the whole window's picture scaled to
// fit the 9660 by 6120 twip box 700 twips from the left edge, just under the header.
#pragma once

#include <QSizeF>

class LineDocument;
struct PagePicture;
struct PageHeaderFacts;

// The box a window's picture is fitted into, in twips.
inline constexpr QSizeF kHardCopyArea{9660, 6120};

// Writes the page; false for a picture without width or height.
[[nodiscard]] bool PrintWindowImage(LineDocument& page, const PagePicture& picture, const PageHeaderFacts& facts);

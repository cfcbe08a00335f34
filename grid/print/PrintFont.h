// The font printed text takes: a proportional font with Japanese glyphs prints its
// Latin letters and digits in a Latin family put before it (its own Latin glyphs lose
// the digits that follow letters in a PDF file's text layer), its Japanese text in
// itself; other fonts print as they are.
#pragma once

#include <QFont>

[[nodiscard]] QFont PrintFont(const QFont& font);

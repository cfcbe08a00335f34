// A line document on a printer: the page and line measures of the printer in a font,
// and the document's pages drawn in that font (as its print font gives it).
#pragma once

#include "grid/LineDocument.h"
#include "grid/print/PrintOutcome.h"

class QFont;
class QPrinter;

// An empty document measured for the printer's printable area and the font.
[[nodiscard]] LineDocument NewLineDocument(QPrinter& printer, const QFont& font);

[[nodiscard]] PrintOutcome PrintLineDocument(QPrinter& printer, const QFont& font, const LineDocument& document);

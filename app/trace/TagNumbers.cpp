/*
 * Splits number lists held as text and decides from the window kind and the open windows whether a
 * child opens maximised.
 */
#include "app/trace/TagNumbers.h"

#include "app/core/ReferenceRows.h"
#include "modelfile/CommaItems.h"

int SplitTagNumbers(std::vector<int>& numbers, const QString& text, const QString& separator)
{
    numbers.clear();
    qsizetype start = 0;
    while (start < text.size()) {
        // An empty separator makes the whole text one part.
        qsizetype at = separator.isEmpty() ? -1 : text.indexOf(separator, start);
        if (at < 0) {
            at = text.size();
        }
        const std::optional<std::int32_t> number = ToLong(LeadingNumber(text.mid(start, at - start).toStdString()));
        // A number too large for the conversion also gives 0, keeping later positions in place.
        numbers.push_back(number.value_or(0));
        start = at + separator.size();
        if (separator.isEmpty()) {
            break;
        }
    }
    return static_cast<int>(numbers.size());
}

bool OpensMaximised(int kind, int openChildren)
{
    // Kinds outside this range always open maximised.
    if (kind < WkTraceDisplay || kind > WkTraceReferences) {
        return true;
    }
    return openChildren == 0;
}

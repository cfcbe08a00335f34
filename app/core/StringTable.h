// User texts by number. The English and Japanese tables are plain text resources,
// one "number<TAB>text" line each, numbered without the language base.
#pragma once

#include <QString>
#include <QStringList>

// The text of string-table entry `id` (already including the language base):
// 5000 + n is Japanese text n, 10000 + n English text n. A Japanese text that is
// not in the table falls back to the English one; a missing text is empty.
[[nodiscard]] QString LoadResString(int id);

// LoadResString(LanguageBase + n).
[[nodiscard]] QString LoadText(int n);

// Text n with each placeholder pairs[i] (such as "|1") replaced by pairs[i + 1],
// placeholders found without regard to case; no pairs gives the text unchanged.
[[nodiscard]] QString ExpandMessage(int n, const QStringList& pairs = {});

// The 1-based position of `searched` in `text` at or after position `start`, 0 when
// it is not there; compared without regard to case unless `exact`.
[[nodiscard]] int InStrNoCase(int start, const QString& text, const QString& searched, bool exact = false);
[[nodiscard]] int InStrNoCase(const QString& text, const QString& searched);

// The editor's user texts: its own language base, the English and Japanese string
// tables (one "number<TAB>text" line each) and the placeholder expansion.
#pragma once

#include <QString>
#include <QStringList>

inline constexpr int kEditorJapanese = 5000;
inline constexpr int kEditorEnglish = 10000;

// 5000 Japanese or 10000 English; English until set. Qt's own texts (file and print
// dialogs) and the default locale follow the language set.
[[nodiscard]] int EditorLanguageBase();
void SetEditorLanguageBase(int base);

// Text n of the current language; a Japanese text that is missing falls back to
// the English one, a missing text is empty.
[[nodiscard]] QString EditorText(int n);

// Text n with each pairs[i] (found without regard to case) replaced by pairs[i + 1];
// inserted text is not searched again.
[[nodiscard]] QString ExpandMessage(int n, const QStringList& pairs = {});

// The first position (from 1) of `searched` in `text` at or after `start`, 0 when
// absent; case is ignored unless `exact`.
[[nodiscard]] int InStrNoCase(int start, const QString& text, const QString& searched, bool exact = false);

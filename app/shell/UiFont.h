// The configured user-interface font on every control of a form: the font name of
// the settings; in English a 12-point font becomes 10 points; in Japanese a font with
// Japanese glyphs.
#pragma once

class QFont;
class QWidget;

// The point size a control keeps in the language of `languageBase`.
[[nodiscard]] double UiFontPointSize(double size, int languageBase);

void ApplyUiFont(QWidget& form);

// The configured font at `points` (a family with Japanese glyphs in Japanese), for pages.
[[nodiscard]] QFont UiFont(double points);

// Small controls the alarm and diagnosis windows share: a button or panel captioned
// from the string table, a 3-D value panel, a lamp, and the online test.
#pragma once

#include <QString>

#include <cstdint>

class QFrame;
class QLabel;
class QPushButton;
class QWidget;

[[nodiscard]] QPushButton* TextButton(int textNo, QWidget* parent);
// A sunken panel showing a text (value panels, headings).
[[nodiscard]] QLabel* ValuePanel(QWidget* parent, const QString& text = QString());
// A round lamp in a colour &HBBGGRR.
[[nodiscard]] QLabel* Lamp(QWidget* parent);
void SetLampColour(QLabel& lamp, std::uint32_t bgr);
[[nodiscard]] std::uint32_t LampColour(const QLabel& lamp);
// True while the program is ONLINE.
[[nodiscard]] bool IsOnline();
// The text with CR LF line ends as a text box shows it.
[[nodiscard]] QString BoxText(const QString& text);

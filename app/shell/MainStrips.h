// The main window's strips: the title strip (title, station box and spin, mode
// buttons, mode label, ONLINE/OFFLINE button, the note of a stop not taken), the setting area and the command bar,
// built at their designed places in twips and laid out again for the window's width.
#pragma once

#include <array>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QWidget;

// The nine command buttons, left to right.
enum CommandButton {
    kCmdHelp,
    kCmdChangeList,
    kCmdInit,
    kCmdCopy,
    kCmdBlockRead,
    kCmdRead,
    kCmdBlockCheck,
    kCmdBlockWrite,
    kCmdWrite,
};

struct MainStrips {
    // Title strip.
    QWidget* TitleStrip = nullptr;
    QLabel* TitleBar = nullptr;       // sspnlTitleBar(1): the active child window's title
    QFrame* TitleControls = nullptr;  // sspnlTitleBar(0)
    QLabel* NodeLabel = nullptr;
    QLineEdit* StationBox = nullptr;
    QWidget* StationSpin = nullptr;
    QToolButton* SpinUp = nullptr;
    QToolButton* SpinDown = nullptr;
    std::array<QPushButton*, 3> ModeButtons{};
    QLabel* ModeLabel = nullptr;
    QPushButton* LineButton = nullptr;
    // Beside the title controls, shown while a drive has not taken a stop the PC sent.
    QLabel* StopNote = nullptr;
    // Setting area.
    QWidget* SettingArea = nullptr;  // PicSettei
    QFrame* SettingPanel = nullptr;  // sspnlSettei
    QLabel* RangeCaption = nullptr;
    QLabel* Range = nullptr;
    QPushButton* Edit = nullptr;
    QLabel* ParamNoLabel = nullptr;
    QLineEdit* ParamNo = nullptr;
    QLabel* SetValueLabel = nullptr;
    QLineEdit* SetValue = nullptr;
    // Command bar.
    QWidget* CommandBar = nullptr;   // PicCmd
    QFrame* CommandPanel = nullptr;  // sspnlCmd
    std::array<QPushButton*, 9> Buttons{};
};

// Builds the strips as children of `parent`, with the captions of the current language.
[[nodiscard]] MainStrips BuildMainStrips(QWidget& parent);

// Places the setting area and the command buttons for the inner width of `window`.
void LayoutMainStrips(const MainStrips& strips, const QWidget& window);

// Twips to pixels on the screen of `widget`.
[[nodiscard]] int Px(const QWidget& widget, double twips);

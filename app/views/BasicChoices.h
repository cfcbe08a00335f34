// The answers chosen in the Basic Settings 1 dialogs as plain decisions: each
// dialog's option captions by series, which options are offered, the option a cell
// text selects, and what OK stores (the cell, the edit copy, the diagram).
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

class BasicSettingsView;
struct BasicSetting;

// The one-question dialogs: applied motor, brake unit, cable length, running system.
enum class BasicChoice { Motor, Unit, CableLength, Control };

// How an option of a dialog is offered.
struct ChoiceOption {
    QString Caption;
    bool Visible = true;
    bool Enabled = true;
};

struct ChoiceSpec {
    int CaptionText = 0;                // the window caption's text number
    int NoteText = 0;                   // a note above the options; 0 none
    QString OptionName;                 // the option array's name
    int Row = 0;                        // the answer row of the grid
    std::vector<ChoiceOption> Options;  // by code
    std::vector<int> Order;             // the codes top to bottom as shown
};

// The dialog's captions and offered options for `series` and the drive's capacity.
[[nodiscard]] ChoiceSpec ChoiceSpecFor(BasicChoice choice, int series, float capacity);

// The option a cell text selects: empty selects 0; else the first option whose
// caption equals it exactly, hidden ones included; -1 when none does. The running
// system dialog selects 1 only for its caption and 0 for any other text.
[[nodiscard]] int MatchChoice(BasicChoice choice, const QStringList& captions, const QString& text);

// The field of the current station's edit copy that the dialog answers.
[[nodiscard]] std::uint8_t& ChoiceField(BasicChoice choice, BasicSetting& b);

// OK with option `code` (-1: none selected): the cell shows the caption, the brake
// unit also marks the diagram, and the code goes into the edit copy; nothing
// selected leaves cell, diagram and field. Message 17 when the station is not configured.
void StoreChoice(BasicChoice choice, BasicSettingsView& view, int code, const QString& caption);

// The application dialog: the cell's text split at its first comma.
struct ApplicationAnswer {
    QString Application;
    QString Rotation;
};
[[nodiscard]] ApplicationAnswer SplitApplicationText(const QString& text);
[[nodiscard]] QStringList ApplicationCaptions();
[[nodiscard]] QStringList RotationCaptions();

// OK of the application dialog with the selected codes (-1: none): the cell when
// both are chosen, the application picture by the application text, the codes chosen.
void StoreApplication(BasicSettingsView& view, int application, int rotation);

// The decisions of the small helpers every child window shares: its keyboard
// shortcuts, the caption of a parameter window, finding a list entry and the
// percentage shown by a progress bar. The windows carry out what these decide.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// Shift state bits.
inline constexpr int kShiftKey = 1;
inline constexpr int kCtrlKey = 2;
inline constexpr int kAltKey = 4;

enum class CommonKeyAction {
    None,
    ShowDebugWindow,
    FocusPassedControl,
    ToggleLine,
    ModeExt,
    ModePu,
    ModeLnk,
    FocusStationBox,
};

struct KeyDecision {
    CommonKeyAction Action = CommonKeyAction::None;
    bool Consumed = false;  // the caller sets its key code to 0
};

// A key pressed in a child window (`mainActive` when the main window itself is the
// active window; `controlGiven` when the caller passed a control for Esc).
[[nodiscard]] KeyDecision CommonKeyDecision(int keyCode, int shift, bool controlGiven, bool mainActive);

enum class ParamKeyAction {
    None,
    FocusParamNumber,
    FocusSetValue,
    HelpOnParam,
    ChangeList,
    InitializeParams,
    CopyFromFile,
    BlockRead,
    ReadParam,
    BlockCheck,
    BlockWrite,
    WriteParam,
    EditIndividualList,
};

// A key pressed in a parameter window after the common keys; consumed unless None.
[[nodiscard]] ParamKeyAction ParamFormKeyDecision(int keyCode, int shift, bool mainActive, bool mainEnabled);

// The caption of an open window of `kind` titled `title`: kinds 0 and 5 show the
// system file, kinds 1 to 4 and 6 the station's list file or else the system file;
// nullopt for the other kinds.
[[nodiscard]] std::optional<QString> ListWindowCaption(int kind, const QString& title, const QString& listFile,
                                                       const QString& systemFile);

// The index of the first entry equal to `text`; 0 when none is.
[[nodiscard]] int FindListIndex(const QString& text, const QStringList& entries);

// The percentage a progress bar shows: 0 and 100 only when the work is complete.
[[nodiscard]] int PercentBarValue(double fraction, bool complete);

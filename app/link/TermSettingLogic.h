// The decisions of the communication settings dialog: the private copy of the
// settings it edits, what its lists and boxes show, the spin buttons, the checks
// of the typed values, and its OK, Save, Read and factory-value buttons. The
// window builds the controls and forwards to this.
#pragma once

#include "app/link/CommSettings.h"

#include <QString>
#include <QStringList>

#include <optional>

// What the controls show: the selected entry of each list and the box texts.
struct TermSettingView {
    QString port;
    int baudRate = 0;
    int dataLength = 0;
    int parity = 0;
    int stopBit = 0;
    int checkSum = 0;
    int delimiter = 0;
    QString timeOut;
    QString pollTime;
};

enum class TermList { BaudRate, DataLength, Parity, StopBit, CheckSum, Delimiter };
enum class TermBox { None, PollTime, TimeOut };

// What a button leaves the dialog to do.
enum class TermOutcome { StayOpen, Close };

class TermSettingLogic {
public:
    // Takes the program's settings into the private copy.
    TermSettingLogic();

    // The entries of a list, in the order shown.
    [[nodiscard]] static QStringList Entries(TermList list);

    // Normalises the copy to what the controls can show, and what they show.
    [[nodiscard]] TermSettingView Show();

    // A list entry chosen: its value goes into the copy at once.
    void Choose(TermList list, int index);

    // The port box lost the focus.
    void TakePort(const QString& text);

    // Spin buttons: the new box text; the port spin shows message 12 and returns
    // nothing when the text is no number. Polling time and time-out change only text.
    [[nodiscard]] std::optional<QString> SpinPort(const QString& text, bool up);
    [[nodiscard]] static QString SpinPollTime(const QString& text, bool up);
    [[nodiscard]] static QString SpinTimeOut(const QString& text, bool up);

    // Checks the polling time and time-out (message 12 or 0 on failure) and takes
    // them and the port into the copy; the box to focus when they fail.
    [[nodiscard]] TermBox Validate(const QString& portText, const QString& pollText, const QString& timeOutText);

    // OK: applies the copy, re-opens the line, sets the polling interval and re-arms
    // polling if it ran. A line that does not open shows message 1000 and stays.
    [[nodiscard]] TermOutcome Ok(const QString& portText, const QString& pollText, const QString& timeOutText);
    // Save: writes the copy to the settings file and says so; the dialog stays.
    void Save(const QString& portText, const QString& pollText, const QString& timeOutText);
    // Read: the program's settings from the file, then into the copy.
    void ReadFile();
    // The factory values into the copy.
    void Defaults();

    [[nodiscard]] const CommSettings& Copy() const { return copy_; }
    [[nodiscard]] TermBox FailedBox() const { return failedBox_; }

private:
    CommSettings copy_;
    TermBox failedBox_ = TermBox::None;
};

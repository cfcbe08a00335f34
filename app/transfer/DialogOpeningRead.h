// The read a calibration dialog makes as it opens, run as a pass of one step under the
// hourglass (see HourglassPass) once the dialog is on the screen: the program is
// painted before the drive is asked, the read waits for a turn the timers' reads left
// free, and a station the polling left out is not asked. A read that failed (its box
// said why) closes the dialog. Owned by the dialog, so closing it stops the read.
#pragma once

#include "app/link/widgets/HourglassPass.h"

#include <QObject>

#include <functional>

class QDialog;

class DialogOpeningRead : public QObject {
public:
    // `read` makes the read and reports a failure; true when the dialog has its values.
    DialogOpeningRead(QDialog& dialog, std::function<bool()> read);

    [[nodiscard]] bool Running() const { return pass_.Running(); }
    void Cancel() { pass_.Cancel(); }

private:
    HourglassPass pass_;
    bool read_ = false;
};

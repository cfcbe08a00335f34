// The main window's strips as the user works them: the clicks of the line, mode, spin,
// command and Edit buttons, the keys and focus changes in the station, parameter number
// and set value boxes, the double click on the mode label, and the main window's own
// shortcuts from anywhere in it.
#pragma once

#include "app/shell/MainStrips.h"

#include <QObject>

class ChildWindowHost;
class CommandBarCommands;
class frmMainFlame;

class MainStripInput : public QObject {
public:
    // Connects the strips' controls and filters their events until it is destroyed, which
    // the main window does before its controls go.
    MainStripInput(frmMainFlame& frame, const MainStrips& strips, ChildWindowHost& host,
                   CommandBarCommands& commandBar);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    frmMainFlame& frame_;
    const MainStrips& strips_;
    ChildWindowHost& host_;
    CommandBarCommands& commandBar_;
};

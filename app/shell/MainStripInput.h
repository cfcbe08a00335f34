// The main window's strips as the user works them: the clicks of the line, mode, spin,
// command and Edit buttons, the keys and focus changes in the station, parameter number
// and set value boxes, the double click on the mode label, and the main window's own
// shortcuts from anywhere in it.
#pragma once

#include "app/shell/MainStrips.h"

#include <QObject>

class ChildWindowHost;
class CommandBarCommands;
class QWidget;

// What the strips' controls do in the main window.
class MainStripActions {
public:
    virtual ~MainStripActions() = default;
    virtual void LineControl() = 0;
    virtual void ChangeDrvMode(int mode) = 0;
    virtual void StepStation(bool up) = 0;
    virtual void LeaveStationBox() = 0;
    virtual void ShowModeError() = 0;
    virtual void RunCommand(CommandButton button) = 0;
    virtual void EditIndividualList() = 0;
    virtual void FocusActiveChild() = 0;
    virtual void ShowDebugWindow() = 0;
    virtual void FocusStationBox() = 0;
    // The main window's own keys; true when the key was taken.
    virtual bool MainFormKeyDown(int keyCode, int shift) = 0;
};

class MainStripInput : public QObject {
public:
    // Connects the strips' controls and filters their events until it is destroyed, which
    // the main window `frame` does before its controls go.
    MainStripInput(QWidget& frame, MainStripActions& actions, const MainStrips& strips, ChildWindowHost& host,
                   CommandBarCommands& commandBar);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& frame_;
    MainStripActions& actions_;
    const MainStrips& strips_;
    ChildWindowHost& host_;
    CommandBarCommands& commandBar_;
};

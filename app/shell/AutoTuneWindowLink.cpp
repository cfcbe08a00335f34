#include "app/shell/AutoTuneWindowLink.h"

#include "app/diagnosis/testrun/widgets/frmAutoTune.h"

void AutoTuneWindowLink::SetTuneButtons(bool check, bool drive, bool stop)
{
    window_.SetDriveButton(check, drive, stop);
}

void AutoTuneWindowLink::TuneActivate()
{
    window_.TuneActivate();
}

void AutoTuneWindowLink::Activated()
{
    if (!active_) {
        active_ = true;
        window_.TuneActivate();
    }
}

// What a main window against drives leaves behind, undone for the next test or
// benchmark: the drive runs stopped, the closed windows deleted, and the shell's, the
// open kinds', the analyzer's and the drive link's state back to their start, with no
// station parameters and no list marked changed.
#pragma once

#include "app/analyzer/AnalyzerState.h"
#include "app/core/SystemDataRecord.h"
#include "app/link/DriveRuns.h"
#include "app/link/LinkSession.h"
#include "app/shell/ChildBook.h"
#include "app/shell/ShellState.h"

#include <QCoreApplication>

inline void ResetShellSession()
{
    (void)DriveRuns().StopAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    SystemData().ListModified = 0;
    ResetShell();
    ClearOpenKinds();
    ResetAnalyzerState();
    ResetLinkSession();
    SystemData().StationParams.clear();
}

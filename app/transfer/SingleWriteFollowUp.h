// What follows a successful single write, by the written parameter and the series:
// the row of a linked parameter brought up to the drive, a read-back, the Pr.21
// increment question, and whether "Finished writing." is shown.
#pragma once

#include <QString>

class GridModel;
class ListWindow;
class TransferLink;

// The write as it stands after the row was updated.
struct SingleWrite {
    TransferLink& Link;
    ListWindow& Window;
    GridModel& Grid;
    int ParamNo = 0;
    int Row = 0;
    int Series = 0;
    QString Text;        // the text the row shows
    float Value = 0.0f;  // the value written
};

// Runs the follow-up of the written parameter, ending with the completion message
// where one belongs (a failed linked read ends without it).
void FinishSingleWrite(SingleWrite& write);

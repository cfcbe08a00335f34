// The single-parameter progress window's work on one list row: read the row's
// parameter from the drive, or write its updated value, and show the outcome in the
// row; after a write, read again the parameters the drive changed with it; after
// Pr.21 changed, offer a Block Read so the increments match the drive.
#pragma once

class GridModel;
class ListWindow;

void RunSingleRead(int paramNo, int row, ListWindow& window, GridModel& grid);
void RunSingleWrite(int paramNo, int row, ListWindow& window, GridModel& grid);

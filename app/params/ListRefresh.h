// An open list window after the current station changed: values only while the
// rows were built for the station's model identity, else the definitions reloaded
// and the rows rebuilt; a window with no station configured at all closes.
#pragma once

class ListWindow;

void RefreshListForStation(ListWindow& window);

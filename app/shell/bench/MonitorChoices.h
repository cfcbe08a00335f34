// What the window benchmarks choose in the monitors before they start them, as the
// user picks it: rows of two stations, oscilloscope channels of two stations.
#pragma once

class MonitorFormBase;

// Rows 1 and 2 on station 3, rows 3 and 4 on station 0, showing `first` and `second` in turn.
void ChooseMonitorRows(MonitorFormBase& form, const char* first, const char* second);

// Channel 1 the output frequency of station 3, channel 2 that of station 0, 200 ms a
// sample without a trigger.
void ChooseOscilloChannels();

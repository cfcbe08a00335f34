// The system file (*.DSF): loading it into the system data (values merged by
// parameter number into arrays built from the current model definition files),
// saving the system data in the old or the new format, and taking one station's
// record from another system file for the copy-from-file command.
#pragma once

#include <QString>

// Loads the file into the station table and the per-station data. False after
// message 310 (no such file), 18 (no station of a known model, or a value that is
// not a number, or a negative capacity) or 500 (a read error, a file shorter than its
// header announces or larger than the format allows); the system data is then
// unchanged. Only the header and the records it announces are read.
// Stations whose model is not installed are left out (their records skipped) and
// named in a message. A loaded file is the saved state (ListModified 0) and
// announces the station-table change.
bool ReadSystemFile(const QString& path);

// Saves the system data; `oldFormat` 1 writes the old format (no further values),
// 0 the new one. Written through a temporary file; False after message 500 with
// the old file whole.
bool WriteSystemFile(const QString& path, int oldFormat);

// Fills FileStationList from the file's header (nothing after it is read); the
// number of configured stations, 0 after message 500.
int ListSystemFileStations(const QString& path);

// Reads the record of `station` into FileParams element 0: 0 when done, 19 when its
// model differs from the current station's, 18 when it is not in FileStationList or
// the file holds a value that is not a number or a negative capacity, 500 on a read
// error (FileParams then unchanged).
int ReadSystemFileStation(const QString& path, int station);

// The run-time control of drivesim: one text command per line, from standard
// input or the control FIFO.
//
//   fault STATION|all none|noreply|late MS|nak [DIGIT]|badsum|wrongstation|garbage
//   alarm STATION CODE      trip the station with an alarm code (0 clears it)
//   history STATION CODE... fill the alarm history, newest first, without a trip
//   inputs STATION BITS     input terminal states
//   trouble STATION MASK    trouble bits
//   set STATION PARAM RAW   a parameter's raw value
//   pfault STATION PARAM KIND [ARG]  a fault on one parameter's reads and writes
//   status [STATION]        one line per station
//   traffic [STATION] [reset]  characters received and sent (the line's or one
//                           station's), requests and their waits; reset zeroes all
//   reads STATION           the station's intact data replies by instruction code
//   quit                    end drivesim
// Numbers may be decimal or 0x-prefixed hexadecimal. Each command's answer ends
// with a line "ok ..." or "error ..." (status and reads put their lines before it).
#pragma once

#include <string>

#include "tools/drivesim/CommandResult.h"
#include "tools/drivesim/Simulator.h"

namespace drivesim {

[[nodiscard]] CommandResult RunCommand(Simulator& simulator, const std::string& line, Clock::time_point now);

}  // namespace drivesim

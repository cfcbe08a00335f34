// The control commands that set one station's diagnosis, tuning, trace and
// analyzer behaviour; every argument is checked before anything changes.
//
//   trouble2 STATION WORD FREQUENCY  trouble diagnosis A2 word and its frequency (0.01 Hz)
//   e2rom STATION ADDRESS WORD        an E2ROM word, without access levels
//   tuneend STATION STATUS            end a running auto-tuning with 8, 9, 91, 92 or 93
//   tracering STATION TRIGGERFLAG WRITEPOINTER WRAPFLAG TRIGGERPOINTER
//                                     the trace memory's ring words (6002, 6006, 6008, 6012)
//   tracewords STATION                the recorded sample words in time order
//   analyzer STATION hold|normal|error CODE
//                                     how the running or next analyzer measurement ends
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tools/drivesim/CommandResult.h"
#include "tools/drivesim/Drive.h"

namespace drivesim {

// The answer to `words` (verb, station, arguments) when the verb is one of the
// commands above; nothing for any other verb.
[[nodiscard]] std::optional<CommandResult> RunStationCommand(Drive& drive, const std::vector<std::string>& words,
                                                             Clock::time_point now);

}  // namespace drivesim

// What a window left modal in the benchmarks that drive the main window, ended as the
// user ends it once the station answers again.
#pragma once

// The analyzer's run and the sampling by Cancel, any other dialog (the tuning's
// progress box included, which stops the drive) as Esc does, any other modal window
// closed. True when a modal window was there.
bool EndModalWork();

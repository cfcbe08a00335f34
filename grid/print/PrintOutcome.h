// How a print ended: every page sent, stopped by the user, or refused by the printer
// (no printer, a job that cannot start, a file that cannot be written).
#pragma once

enum class PrintOutcome { Printed, Cancelled, Failed };

// Reports a failed read or write of a monitoring window's file: message 500 with the
// run-time error number and its description.
#pragma once

void ReportFileError(int number);

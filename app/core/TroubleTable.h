// The troubleshooting tables: for each bit of the drive's two trouble-diagnosis
// words A1 and A2 the text that explains it, read at start from the language's
// TRBLJ.TBL / TRBLE.TBL.
#pragma once

#include "app/core/ReferenceRows.h"

#include <QString>

#include <string>
#include <vector>

// Parses a whole file: a header record, A1 rows, a record whose first item is "A2"
// (trimmed), A2 rows (texts trimmed). 0, or the error number with the tables unchanged.
[[nodiscard]] int ParseTroubleTable(const std::string& bytes, int codePage, std::vector<DiagBitText>& a1,
                                    std::vector<DiagBitText>& a2);

// Reads the file named by TrblFileName in the language folder into References().TroubleA1 and
// TroubleA2 (on every call); False with the error number, the tables as they were.
[[nodiscard]] bool ReadTroubleTable(int& errNo);

// The meter file (*.mmt): four lines, meters 0 to 3, of ten fields each: station
// text, item name, present and maximum panel texts, full-scale text, a 0, and the
// tips of the present and the maximum needle (dial coordinates). The reader takes
// the fields in sequence, so a short line takes its missing fields from the next.
#pragma once

#include <QString>

#include <string>

class CommaFieldReader;

struct MmtRecord {
    QString Station;
    QString Item;
    QString NowText;
    QString MaxText;
    QString FullScale;
    float NowX = 0.0f;
    float NowY = 0.0f;
    float MaxX = 0.0f;
    float MaxY = 0.0f;
};

void AppendMmtRecord(std::string& bytes, const MmtRecord& record, int codePage);

// The next ten fields, texts in the code page; 0, or the run-time error number with
// `record` unchanged.
[[nodiscard]] int ReadMmtRecord(CommaFieldReader& reader, int codePage, MmtRecord& record);

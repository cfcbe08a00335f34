#include "app/monitor/MmtFile.h"

#include "app/monitor/CommaFields.h"

void AppendMmtRecord(std::string& bytes, const MmtRecord& record, int codePage)
{
    CommaLineWriter w(codePage);
    w.Text(record.Station);
    w.Text(record.Item);
    w.Text(record.NowText);
    w.Text(record.MaxText);
    w.Text(record.FullScale);
    w.Integer(0);
    w.Single(record.NowX);
    w.Single(record.NowY);
    w.Single(record.MaxX);
    w.Single(record.MaxY);
    w.EndLine();
    bytes += w.Bytes();
}

int ReadMmtRecord(CommaFieldReader& reader, MmtRecord& record)
{
    MmtRecord read;
    float unused = 0.0f;
    for (QString* text : {&read.Station, &read.Item, &read.NowText, &read.MaxText, &read.FullScale}) {
        if (const int error = reader.Text(*text); error != 0) {
            return error;
        }
    }
    for (float* number : {&unused, &read.NowX, &read.NowY, &read.MaxX, &read.MaxY}) {
        if (const int error = reader.Single(*number); error != 0) {
            return error;
        }
    }
    record = read;
    return 0;
}

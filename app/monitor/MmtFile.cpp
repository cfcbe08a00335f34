/*
 * Turns one meter's record into a line of comma-separated fields and back. Both directions list
 * the same fields in the same order, so a field added to one must go into the other at the same
 * place.
 */
#include "app/monitor/MmtFile.h"

#include "app/core/TextDecode.h"
#include "modelfile/CommaFields.h"
#include "modelfile/NumberText.h"

void AppendMmtRecord(std::string& bytes, const MmtRecord& record, int codePage)
{
    CommaFieldWriter w;
    for (const QString* text : {&record.Station, &record.Item, &record.NowText, &record.MaxText, &record.FullScale}) {
        w.Quoted(EncodeQString(*text, codePage));
    }
    w.Integer(0);
    for (const float number : {record.NowX, record.NowY, record.MaxX, record.MaxY}) {
        w.Bare(SingleDecimalText(number));
    }
    w.EndLine();
    bytes += w.Bytes();
}

int ReadMmtRecord(CommaFieldReader& reader, int codePage, MmtRecord& record)
{
    MmtRecord read;
    float unused = 0.0f;
    for (QString* text : {&read.Station, &read.Item, &read.NowText, &read.MaxText, &read.FullScale}) {
        if (!ReadQText(reader, codePage, *text)) {
            return reader.Error();
        }
    }
    // `unused` takes the 0 written after the texts; without it NowX would get that 0 and each tip
    // coordinate would move on by one.
    for (float* number : {&unused, &read.NowX, &read.NowY, &read.MaxX, &read.MaxY}) {
        if (!reader.Single(*number)) {
            return reader.Error();
        }
    }
    record = read;
    return 0;
}

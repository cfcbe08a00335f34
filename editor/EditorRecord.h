// One parameter record as the editor holds it while a document is open (owned
// texts, exactly as many ranges and conditions as the record has), and its
// conversion to and from the records of the shared model-file reader and writer.
#pragma once

#include "editor/RowTexts.h"
#include "modelfile/ParamRecord.h"

#include <QString>

#include <array>
#include <deque>
#include <string>
#include <vector>

struct EditorRecord {
    QString Pr;
    QString HelpId;
    QString Name;
    QString Unit;
    std::array<QString, 3> Min;
    QString Factory;
    QString FuncCode;
    QString RangeCheck;
    std::vector<SettingRange> Ranges;
    std::vector<EditorCond> Conds;

    bool operator==(const EditorRecord&) const = default;
};

[[nodiscard]] EditorRecord FromFileRecord(const ParamRecord& record);

// The records as the shared writer takes them; their texts live in `texts`, which
// must outlive them.
[[nodiscard]] std::vector<ParamRecord> ToFileRecords(const std::vector<EditorRecord>& records,
                                                     std::deque<std::string>& texts);

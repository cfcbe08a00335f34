// The parameter change list: the parameters of the active list whose PC present
// value differs from the factory setting (a factory setting that is not a number
// always counts), in the order of the list.
#pragma once

#include <QString>

#include <optional>
#include <vector>

struct ChangeRow {
    QString NoText;
    QString Name;
    QString FactoryText;
    QString PresentText;
};

// The rows for the window kind (1 all list, 2 functional list on tab `tab`, 3 and 4
// the individual lists, 6 basic settings 2; any other kind none). None, after
// message 17, when the current station is not configured.
[[nodiscard]] std::optional<std::vector<ChangeRow>> BuildChangeList(int windowKind, int tab);

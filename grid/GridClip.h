// Tab-separated clip text: lines of cells split by tabs, as a block of a grid is
// copied to and from text.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// The lines of `text` (ended by CR LF, LF or CR; a final line end adds no line),
// each split at its tabs.
[[nodiscard]] std::vector<QStringList> SplitClip(const QString& text);

// The rows joined by tabs, each row ended by CR LF except the last.
[[nodiscard]] QString JoinClip(const std::vector<QStringList>& rows);

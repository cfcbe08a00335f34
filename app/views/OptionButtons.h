// The option groups of the basic-settings dialogs: a frame's option buttons named
// after their array with their index, and selecting one by its index.
#pragma once

#include <QStringList>

class QButtonGroup;
class QWidget;

// Adds one option button per caption to `frame` (laid out top to bottom), named
// `name`0, `name`1, ..., into `group` with its index as id.
void AddOptionButtons(QWidget& frame, QButtonGroup& group, const QString& name, const QStringList& captions);

// Checks the option with id `id`; nothing for an id that has none.
void SelectOption(QButtonGroup& group, int id);

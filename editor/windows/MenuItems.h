// A menu item captioned from the editor's string table, with its shortcut key.
#pragma once

#include <QKeySequence>

class QAction;
class QMenu;

QAction* AddMenuItem(QMenu* menu, int text, const QKeySequence& key = {});

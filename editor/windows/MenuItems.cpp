/*
 * Looks the caption up by number and sets a shortcut only when a key is given; the menu owns the
 * returned action.
 */
#include "editor/windows/MenuItems.h"

#include "editor/EditorTexts.h"

#include <QMenu>

QAction* AddMenuItem(QMenu* menu, int text, const QKeySequence& key)
{
    QAction* action = menu->addAction(EditorText(text));
    if (!key.isEmpty()) {
        action->setShortcut(key);
    }
    return action;
}

// What the list window tests share: the setting panel that keeps what it is told, and
// typing a value into the active grid's Updated Val cell as a user does.
#pragma once

#include "app/params/testsupport/FakeListWindow.h"
#include "grid/view/GridView.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

// Types `text` into the view's active cell and commits it with Enter; false when no
// editor opened.
inline bool TypeIntoActiveCell(GridView& view, const QString& text)
{
    view.setFocus();
    QTest::keyClicks(&view, text.left(1));
    auto* editor = view.findChild<QLineEdit*>();
    if (editor == nullptr) {
        return false;
    }
    QTest::keyClicks(editor, text.mid(1));
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return true;
}

// What the list window tests share: a setting panel that keeps what it is told, and
// typing a value into the active grid's Updated Val cell as a user does.
#pragma once

#include "app/params/SettingPanel.h"
#include "grid/view/GridView.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

class TestPanel : public SettingPanel {
public:
    [[nodiscard]] QString ParamNo() const override { return paramNo; }
    void SetParamNo(const QString& text) override { paramNo = text; }
    [[nodiscard]] QString Value() const override { return value; }
    void SetValue(const QString& text) override { value = text; }
    void SetRange(const QString& text) override { range = text; }
    void EnableBoxes(bool enable) override { enabled = enable; }
    QString paramNo;
    QString value;
    QString range;
    bool enabled = true;
};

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

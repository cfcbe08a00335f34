/*
 * Prepares a form before it is shown, since setWindowFlags hides a visible widget. The font is set
 * before the size, and the size before the position, because each depends on the one before.
 */
#include "editor/windows/CenterForm.h"

#include "editor/Preferences.h"
#include "editor/windows/WindowFamily.h"

#include <QScreen>
#include <QWidget>

void CenterForm(QWidget& form)
{
    form.setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                        Qt::MSWindowsFixedSizeDialogHint);
    const EditorFont editor = LoadFontSetting();
    QFont font = form.font();
    font.setFamily(WindowFamily(editor.Name));
    font.setItalic(editor.Italic);
    font.setBold(editor.Bold);
    form.setFont(font);
    // Grows to fit the new font but keeps a larger existing size.
    form.resize(form.size().expandedTo(form.sizeHint()));
    form.setFixedSize(form.size());
    if (const QScreen* screen = form.screen()) {
        const QRect area = screen->geometry();
        form.move(area.left() + (area.width() - form.width()) / 2, area.top() + (area.height() - form.height()) / 2);
    }
}

// Texts that do not read whole in their controls: labels, push buttons, text boxes and
// drop-down lists (every entry) of a window, for table tests that walk a window in
// either language at its normal size; labels squeezed below their text's height, and
// texts cut off by the edge of their window.
#pragma once

#include "platform/font/JapaneseFamily.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTextDocument>

#include <algorithm>

// The text as shown: rich text as plain, the mnemonic's "&" taken out where it marks one.
inline QString ShownText(QString text, bool rich, bool mnemonic)
{
    if (rich) {
        QTextDocument document;
        document.setHtml(text);
        return document.toPlainText();
    }
    if (mnemonic) {
        text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
        text.remove(QLatin1Char('&'));
        text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    }
    return text;
}

// The widest line of a text in a font, in pixels.
inline int WidestLine(const QFontMetrics& metrics, const QString& text)
{
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        widest = std::max(widest, metrics.horizontalAdvance(line));
    }
    return widest;
}

// One line per text that is wider than its room: "class name: 'text' needs N px, has M".
inline QStringList ClippedTexts(const QWidget& window)
{
    QStringList out;
    const auto check = [&out](const QWidget& w, const QString& text, int need, int room) {
        if (!text.trimmed().isEmpty() && need > room) {
            out << QStringLiteral("%1 %2: '%3' needs %4 px, has %5")
                       .arg(QString::fromLatin1(w.metaObject()->className()), w.objectName(), text)
                       .arg(need)
                       .arg(room);
        }
    };
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (!label->isVisibleTo(&window) || label->wordWrap()) {
            continue;
        }
        const bool rich = label->textFormat() == Qt::RichText ||
                          (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
        const QString text = ShownText(label->text(), rich, label->buddy() != nullptr);
        const int room = label->contentsRect().width() - 2 * label->margin() - std::max(0, label->indent());
        check(*label, text, WidestLine(label->fontMetrics(), text), room);
    }
    for (const QPushButton* button : window.findChildren<QPushButton*>()) {
        if (!button->isVisibleTo(&window)) {
            continue;
        }
        const QString text = ShownText(button->text(), false, true);
        const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
        check(*button, text, WidestLine(button->fontMetrics(), text) + margin, button->width());
    }
    for (const QLineEdit* edit : window.findChildren<QLineEdit*>()) {
        if (!edit->isVisibleTo(&window) || qobject_cast<const QComboBox*>(edit->parentWidget()) != nullptr) {
            continue;
        }
        const int frame = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit) : 0;
        const QMargins margins = edit->textMargins();
        const int room = edit->width() - 2 * frame - margins.left() - margins.right() - 4;
        check(*edit, edit->text(), edit->fontMetrics().horizontalAdvance(edit->text()), room);
    }
    for (const QComboBox* list : window.findChildren<QComboBox*>()) {
        if (!list->isVisibleTo(&window)) {
            continue;
        }
        QStyleOptionComboBox option;
        option.initFrom(list);
        option.editable = list->isEditable();
        const QRect field =
            list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list);
        for (int i = 0; i < list->count(); ++i) {
            check(*list, list->itemText(i), list->fontMetrics().horizontalAdvance(list->itemText(i)),
                  field.width() - 2);
        }
    }
    return out;
}

// One line per label lower than its text, its lines drawn over one another or cut:
// "class name: 'text' needs N px high, has M". A label that wraps needs the height its
// text takes at its width.
inline QStringList SqueezedTexts(const QWidget& window)
{
    QStringList out;
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (!label->isVisibleTo(&window) || label->text().trimmed().isEmpty()) {
            continue;
        }
        const bool rich = label->textFormat() == Qt::RichText ||
                          (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
        const QString text = ShownText(label->text(), rich, label->buddy() != nullptr);
        const int room = label->wordWrap() ? label->height() : label->contentsRect().height() - 2 * label->margin();
        const int need = label->wordWrap() ? label->heightForWidth(label->width())
                                           : label->fontMetrics().size(Qt::TextExpandTabs, text).height();
        if (need > room) {
            out << QStringLiteral("%1 %2: '%3' needs %4 px high, has %5")
                       .arg(QString::fromLatin1(label->metaObject()->className()), label->objectName(), text)
                       .arg(need)
                       .arg(room);
        }
    }
    return out;
}

// One line per label or button with a text that reaches beyond the window or one of the
// boxes it sits in, so that part of it can never be seen (a scrolled list's own
// contents aside): "class name: 'text' at x,y w x h outside parent-class".
inline QStringList CutTexts(const QWidget& window)
{
    QStringList out;
    const auto check = [&out, &window](const QWidget& control, const QString& text) {
        if (!control.isVisibleTo(&window) || text.trimmed().isEmpty()) {
            return;
        }
        for (const QWidget* w = &control; w != &window && w->parentWidget() != nullptr; w = w->parentWidget()) {
            const QWidget* parent = w->parentWidget();
            if (qobject_cast<const QAbstractScrollArea*>(parent->parentWidget()) != nullptr) {
                return;
            }
            if (!parent->rect().contains(w->geometry())) {
                const QRect r = w->geometry();
                out << QStringLiteral("%1 %2: '%3' at %4,%5 %6 x %7 outside %8 of %9 x %10")
                           .arg(QString::fromLatin1(control.metaObject()->className()), control.objectName(), text)
                           .arg(r.x())
                           .arg(r.y())
                           .arg(r.width())
                           .arg(r.height())
                           .arg(QString::fromLatin1(parent->metaObject()->className()))
                           .arg(parent->width())
                           .arg(parent->height());
                return;
            }
        }
    };
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        check(*label, label->text());
    }
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        check(*button, button->text());
    }
    return out;
}

// One line per column heading that does not read whole in its section: wider than the
// section where it cannot wrap, or higher than the heading row once wrapped; measured
// bold, as a heading is drawn while its column holds the selection.
inline QStringList ClippedHeadings(const QHeaderView& header)
{
    QStringList out;
    const QAbstractItemModel* model = header.model();
    if (model == nullptr) {
        return out;
    }
    const int margin = header.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header);
    for (int section = 0; section < header.count(); ++section) {
        const QString text = model->headerData(section, header.orientation(), Qt::DisplayRole).toString();
        if (header.isSectionHidden(section) || text.isEmpty()) {
            continue;
        }
        const QVariant font = model->headerData(section, header.orientation(), Qt::FontRole);
        QFont shown = font.isValid() ? font.value<QFont>() : header.font();
        shown.setBold(true);
        const QFontMetrics metrics(shown);
        const QRect room(0, 0, header.sectionSize(section) - 2 * margin, header.height() - 2 * margin);
        const QRect need = metrics.boundingRect(QRect(0, 0, room.width(), 1 << 20),
                                                Qt::AlignCenter | Qt::TextWordWrap, text);
        if (need.width() > room.width() || need.height() > room.height()) {
            out << QStringLiteral("heading %1 '%2' needs %3 x %4 px, has %5 x %6")
                       .arg(section)
                       .arg(text)
                       .arg(need.width())
                       .arg(need.height())
                       .arg(room.width())
                       .arg(room.height());
        }
    }
    return out;
}

// The font the program shows its windows in for a language, 9 points: the Japanese
// family for Japanese, the application's own family otherwise.
inline QFont WindowFontFor(bool japanese)
{
    QFont font = QApplication::font();
    if (japanese) {
        font.setFamily(JapaneseFamily(font.family()));
    }
    font.setPointSize(9);
    return font;
}

// The application's font while it lives, the one before it afterwards.
class ScopedAppFont {
public:
    explicit ScopedAppFont(const QFont& font) : before_(QApplication::font()) { QApplication::setFont(font); }
    ~ScopedAppFont() { QApplication::setFont(before_); }
    ScopedAppFont(const ScopedAppFont&) = delete;
    ScopedAppFont& operator=(const ScopedAppFont&) = delete;

private:
    QFont before_;
};

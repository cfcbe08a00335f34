// The texts of the print set-up dialog a ChosenPrinter shows and of the printer
// properties dialog it opens, shown or not (an option appears with its printer): labels,
// buttons, group boxes, tabs, tool tips and list entries, paper and printer names aside.
#pragma once

#include "grid/print/ChosenPrinter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPrintDialog>
#include <QRegularExpression>
#include <QStringList>
#include <QTabWidget>
#include <QTimer>

inline QStringList DialogTexts(const QWidget& dialog)
{
    QStringList texts;
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        texts << label->text();
    }
    for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
        texts << button->text();
    }
    for (const QGroupBox* group : dialog.findChildren<QGroupBox*>()) {
        texts << group->title();
    }
    for (const QTabWidget* tabs : dialog.findChildren<QTabWidget*>()) {
        for (int i = 0; i < tabs->count(); ++i) {
            texts << tabs->tabText(i);
        }
    }
    for (const QWidget* widget : dialog.findChildren<QWidget*>()) {
        texts << widget->toolTip();
    }
    for (const QComboBox* list : dialog.findChildren<QComboBox*>()) {
        if (list->objectName() == QLatin1String("pageSizeCombo") || list->objectName() == QLatin1String("printers")) {
            continue;
        }
        for (int i = 0; i < list->count(); ++i) {
            texts << list->itemText(i);
        }
    }
    texts.removeAll(QString());
    return texts;
}

// The set-up dialog's texts, then those of the properties dialog its button opens.
inline QStringList PrintSetupTexts(ChosenPrinter& printer)
{
    QStringList texts;
    printer.SetDialogRunner([&texts](QPrintDialog& dialog) {
        texts << DialogTexts(dialog);
        QTimer::singleShot(0, &dialog, [&texts, &dialog] {
            auto* properties = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (properties != nullptr && properties != &dialog) {
                texts << DialogTexts(*properties);
                properties->reject();
            }
        });
        if (auto* button = dialog.findChild<QAbstractButton*>(QStringLiteral("properties"))) {
            button->click();
        }
        return static_cast<int>(QDialog::Rejected);
    });
    (void)printer.Setup(nullptr);
    printer.SetDialogRunner({});
    return texts;
}

// The texts that hold an English word (three letters or more, the name PDF aside).
inline QStringList EnglishTexts(const QStringList& texts)
{
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{3,}"));
    QStringList english;
    for (const QString& text : texts) {
        for (auto it = word.globalMatch(text); it.hasNext();) {
            if (it.next().captured() != QLatin1String("PDF")) {
                english << text;
                break;
            }
        }
    }
    return english;
}

/*
 * Chooses the font family from settings and language and puts it into the application's font,
 * whose size and other attributes stay as they were.
 */
#include "app/core/widgets/UiFamily.h"

#include "app/core/Language.h"
#include "app/core/Settings.h"
#include "platform/font/JapaneseFamily.h"

#include <QApplication>
#include <QFont>

QString UiFontFamily()
{
    const QString& configured = Settings().UiFontName;
    return GetLanguageBase() == kLanguageJapanese ? JapaneseFamily(configured) : configured;
}

void UseUiFamilyForApplication()
{
    const QString family = UiFontFamily();
    // Without a family the application's font is left alone.
    if (family.isEmpty()) {
        return;
    }
    QFont font = QApplication::font();
    font.setFamily(family);
    QApplication::setFont(font);
}

/*
 * Maps a font family name by the editor's language and applies that mapping to the application
 * font, keeping its other attributes.
 */
#include "editor/windows/WindowFamily.h"

#include "editor/EditorTexts.h"
#include "platform/font/JapaneseFamily.h"

#include <QApplication>
#include <QFont>

QString WindowFamily(const QString& name)
{
    return EditorLanguageBase() == kEditorJapanese ? JapaneseFamily(name) : name;
}

void UseWindowFamilyForApplication()
{
    QFont font = QApplication::font();
    font.setFamily(WindowFamily(font.family()));
    QApplication::setFont(font);
}

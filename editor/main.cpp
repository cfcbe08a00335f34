// vellume: the model-definition editor. The language comes from the country code
// and the main program's settings file; the whole command line after the program
// name is the path of a file to open.
#include "editor/CommandLine.h"
#include "editor/EditorLanguage.h"
#include "editor/EditorTexts.h"
#include "editor/windows/MDIfrmVellum.h"
#include "editor/windows/WindowFamily.h"
#include "platform/Country.h"
#include "platform/ProgramDir.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString programDir = QString::fromStdString(platform::ExecutableDir());
    SetEditorLanguageBase(ChooseLanguage(programDir, platform::CountryCode()));
    UseWindowFamilyForApplication();
    MDIfrmVellum window(programDir);
    window.Start(CommandLinePath(QApplication::arguments().mid(1)));
    return QApplication::exec();
}

// The print options dialog and the printing window on their own, for looking at them
// (and taking their pictures):
//   print_dialogs_demo [/LANG=English|/LANG=Japanese] options|options-no-file|printing|settings|open
// settings and open show Qt's own print settings and file dialogs in the chosen language,
// the file dialog in the current folder.
#include "app/core/Language.h"
#include "app/core/QtOwnTexts.h"
#include "app/core/Settings.h"
#include "app/shell/FileRoutes.h"
#include "app/shell/QtFileDialogs.h"
#include "app/shell/frmPrint.h"
#include "app/shell/frmPrintForm.h"
#include "grid/print/ChosenPrinter.h"

#include <QApplication>
#include <QDir>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QStringList arguments = QApplication::arguments().mid(1);
    Settings().LanguageBase =
        arguments.contains(QStringLiteral("/LANG=Japanese")) ? kLanguageJapanese : kLanguageEnglish;
    Settings().UiFontName = QApplication::font().family();
    (void)LoadQtTextsOfLanguage();
    if (arguments.contains(QStringLiteral("open"))) {
        Settings().DataDir = QDir::currentPath();
        QtFileDialogs dialogs(nullptr);
        (void)dialogs.AskOpen(SystemOpenDialog());
        return 0;
    }
    if (arguments.contains(QStringLiteral("printing"))) {
        frmPrint window(QStringLiteral("All list Format"));
        window.show();
        return QApplication::exec();
    }
    ChosenPrinter printer;
    if (arguments.contains(QStringLiteral("settings"))) {
        return printer.Setup(nullptr) ? 0 : 1;
    }
    const bool file = !arguments.contains(QStringLiteral("options-no-file"));
    frmPrintForm form(printer, file ? QStringLiteral("/home/user/plant/line3.sys") : QString(),
                      QStringLiteral("Line 3 commissioning\r\nafter the motor change"));
    return form.exec();
}

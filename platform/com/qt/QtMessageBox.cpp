/*
 * Shows the standard message box through Qt once InstallQtMessageBox has set the hook.
 */
#include "platform/com/qt/QtMessageBox.h"

#include "platform/com/MessageBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QString>

namespace comrt {
namespace {

QString Text(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

void ShowBox(std::string_view caption, std::string_view text)
{
    // The cast also fails for a plain QCoreApplication, which cannot show widgets, so that case
    // goes to standard error too.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        WriteMessageToStandardError(caption, text);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, Text(caption), Text(text), QMessageBox::Ok);
    box.exec();
}

}  // namespace

void InstallQtMessageBox()
{
    SetStandardMessageBoxHook(&ShowBox);
}

}  // namespace comrt

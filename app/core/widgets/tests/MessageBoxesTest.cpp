// The program's boxes shown as the program shows them: a box opened over a dialog that
// closes and is deleted while the box is up (a timer in the box's event loop closed it)
// stays up until it is answered.
#include "app/core/Language.h"
#include "app/core/MessageBox.h"
#include "app/core/Settings.h"
#include "app/core/testsupport/ShownBoxes.h"

#include <QDialog>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(MessageBoxes, ABoxOutlivesTheDialogItWasShownOver)
{
    Settings().LanguageBase = kLanguageEnglish;
    QWidget window;
    window.show();
    QPointer<QDialog> dialog = new QDialog(&window);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
    ShownBoxes shown;
    shown.answerWhen = [&dialog](const MessageBoxRequest&, const QString&) {
        if (dialog) {
            dialog->close();
        }
        return dialog.isNull();
    };
    EXPECT_EQ(DisplayMsgbox(QStringLiteral("The motor may still run.")), 1);
    EXPECT_TRUE(dialog.isNull());
    ASSERT_EQ(shown.answered.size(), 1u);
    EXPECT_EQ(shown.answered[0], QStringLiteral("The motor may still run."));
}

}  // namespace

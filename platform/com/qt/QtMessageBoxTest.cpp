/*
 * Checks the hook with and without a running QApplication. The application in the first test is
 * local and gone when that test ends, and both tests reset the hook at their end because it
 * outlives them.
 */
#include "platform/com/qt/QtMessageBox.h"

#include "platform/com/MessageBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

TEST(QtMessageBox, ShowsAModalBoxWithCaptionAndText)
{
    int argc = 1;
    char name[] = "comrt_qt_tests";
    char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    comrt::InstallQtMessageBox();
    QString caption;
    QString text;
    // Queued before the call that blocks: the timer fires inside the box's own event loop, reads
    // the box and clicks OK. Without that click the modal call would not return.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        caption = box->windowTitle();
        text = box->text();
        EXPECT_EQ(box->parentWidget(), nullptr);
        box->button(QMessageBox::Ok)->click();
    });
    comrt::ShowStandardMessageBox("EmulateOldClsErr()", "Reroute from {A} to {B} failed.");
    EXPECT_EQ(caption, "EmulateOldClsErr()");
    EXPECT_EQ(text, "Reroute from {A} to {B} failed.");
    comrt::SetStandardMessageBoxHook(nullptr);
}

TEST(QtMessageBox, WithoutAnApplicationTheTextGoesToStandardError)
{
    comrt::InstallQtMessageBox();
    testing::internal::CaptureStderr();
    comrt::ShowStandardMessageBox("RerouteUninitialize()", "text");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "RerouteUninitialize(): text\n");
    comrt::SetStandardMessageBoxHook(nullptr);
}

}  // namespace

// Paste after a row copy while another program owns the clipboard: on a real X
// display the foreign text reaches only the active cell, and Add Paste stays off.
#include "../WindowFixture.h"

#include "editor/windows/frmPrFile.h"
#include "grid/view/GridView.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QMenu>
#include <QProcess>
#include <QTest>

namespace {

using ForeignClipboardTest = WindowFixture;

// Starts the owner program with `text` and waits until the clipboard shows it.
bool GiveClipboardToAnotherProgram(QProcess& owner, const QString& text)
{
    owner.start(QStringLiteral(CLIPBOARD_OWNER), {text});
    if (!owner.waitForStarted() || !owner.waitForReadyRead(20000)) {
        return false;
    }
    return QTest::qWaitFor([&] { return QApplication::clipboard()->text() == text; }, 20000);
}

TEST_F(ForeignClipboardTest, AnotherProgramsTextAfterARowCopyLandsInTheActiveCellOnly)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    const QString path = Temp("VXH200.INE");
    ASSERT_TRUE(QFile::copy(Shipped("files/us/VXH200.INE"), path));
    MDIfrmVellum& w = Start(path);
    frmPrFile* doc = w.ActiveDocument();
    GridModel& grid = doc->Grid();
    const int rows = grid.MaxRows();
    doc->View().selectRow(1);
    doc->Copy();
    ASSERT_TRUE(doc->EditMenu()->actions().at(3)->isEnabled());

    QProcess owner;
    const QString foreign = QStringLiteral("from another program");
    ASSERT_TRUE(GiveClipboardToAnotherProgram(owner, foreign));
    const QString before[] = {grid.Text(2, 2), grid.Text(2, 4), grid.Text(3, 3)};
    doc->View().selectRow(2);
    grid.SetActiveCell(2, 3);
    doc->Paste();
    EXPECT_EQ(grid.Text(2, 3), foreign);
    EXPECT_EQ(grid.Text(2, 2), before[0]);
    EXPECT_EQ(grid.Text(2, 4), before[1]);
    EXPECT_EQ(grid.Text(3, 3), before[2]);
    doc->AddPaste();
    EXPECT_EQ(grid.MaxRows(), rows);

    owner.closeWriteChannel();
    EXPECT_TRUE(owner.waitForFinished(20000));
}

}  // namespace

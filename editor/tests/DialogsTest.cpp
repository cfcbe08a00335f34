// The column visibility dialog, the about box and the file dialog.
#include "WindowFixture.h"

#include "editor/EditorTexts.h"
#include "editor/windows/frmCap.h"
#include "editor/windows/frmFunc.h"
#include "editor/windows/frmKisyuEdit.h"
#include "editor/windows/frmPrCond.h"
#include "editor/windows/frmPrFile.h"
#include "editor/windows/frmVersion.h"
#include "editor/windows/frmVisualInf.h"

#include <QAbstractProxyModel>
#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

namespace {

using DialogsTest = WindowFixture;

// Three steps carry the choice: the dialog turns its ticks into Hidden(), the session stores that,
// and the open documents apply it. A document opened later and a new main window must pick it up
// without another ApplyColumnHidden call here.
TEST_F(DialogsTest, TheColumnChoiceReachesEveryWindowAndTheNextRun)
{
    MDIfrmVellum& w = Start(Shipped("files/us/VXH200.INE"));
    frmVisualInf first(w.ActiveDocument()->Grid());
    EXPECT_EQ(first.Hidden(), DefaultColumnHidden());
    EXPECT_EQ(first.Ticks().Format(1, 2).ButtonText, QStringLiteral("Name"));
    EXPECT_EQ(first.Ticks().Text(1, 0), QStringLiteral("Display row:"));

    GridModel& ticks = first.Ticks();
    // Model indexes count from zero and name the row first, while Text, Format and ColumnHidden
    // count from one and Text and Format name the column first. So index(1, 0) is the cell
    // Format(1, 2), the "Name" tick, and unticking it hides grid column 2.
    ticks.setData(ticks.index(1, 0), Qt::Unchecked, Qt::CheckStateRole);
    w.Session().ColumnHidden = first.Hidden();
    for (frmPrFile* doc : w.Documents()) {
        doc->ApplyColumnHidden();
        EXPECT_TRUE(doc->Grid().ColumnHidden(2));
    }
    ASSERT_TRUE(w.OpenParamFile(Shipped("files/us/VQL320.INE")));
    EXPECT_TRUE(w.ActiveDocument()->Grid().ColumnHidden(2));
    // The first main window has to be closed before the second starts, because the checks below
    // ask what outlasts a window.
    ASSERT_TRUE(CloseMain());

    MDIfrmVellum& again = Start();
    EXPECT_TRUE(again.ActiveDocument()->Grid().ColumnHidden(2));
    EXPECT_FALSE(again.ActiveDocument()->Grid().ColumnHidden(1));
    frmVisualInf second(again.ActiveDocument()->Grid());
    // A cleared check box reads as the text "0", so the new dialog starts from the stored choice
    // and not from the default columns.
    EXPECT_EQ(second.Ticks().Text(1, 2), QStringLiteral("0"));
}

TEST_F(DialogsTest, JapaneseColumnLabels)
{
    // The language is set before the window and the dialog are built, since their texts are
    // checked as built, with no later step to translate them.
    SetEditorLanguageBase(kEditorJapanese);
    MDIfrmVellum& w = Start();
    frmVisualInf dialog(w.ActiveDocument()->Grid());
    EXPECT_EQ(dialog.Ticks().Format(1, 2).ButtonText, QStringLiteral("名称"));
    EXPECT_EQ(w.ActiveDocument()->windowTitle(), QStringLiteral("無題"));
}

TEST_F(DialogsTest, TheAboutBoxReadsTheUserFromTheSettingsFileOfItsLanguage)
{
    // A folder made for this test stands for the program folder. Both language folders exist, but
    // the settings file is written for English alone, so the Japanese box has nothing to read and
    // must fall back to a blank.
    QTemporaryDir program;
    QDir(program.path()).mkpath("files/us");
    QDir(program.path()).mkpath("files/jp");
    {
        // The block around this QFile matters: leaving it closes the file and flushes its bytes,
        // which must be on disk before the about box reads them.
        QFile us(program.filePath("files/us/keldarin_e.ini"));
        ASSERT_TRUE(us.open(QIODevice::WriteOnly));
        // The user name is padded with two spaces on both sides and must come back trimmed. The
        // company is empty and must come back as one space, the same text a missing file gives.
        us.write("[UserInfomation]\r\nUserName=  Ada Lovelace  \r\nUserCorp=\r\n");
    }
    frmVersion english(program.path());
    EXPECT_EQ(english.UserName(), QStringLiteral("Ada Lovelace"));
    EXPECT_EQ(english.Company(), QStringLiteral(" "));
    SetEditorLanguageBase(kEditorJapanese);
    frmVersion japanese(program.path());
    EXPECT_EQ(japanese.UserName(), QStringLiteral(" "));
    SetEditorLanguageBase(kEditorEnglish);
    EXPECT_TRUE(english.Memory().endsWith(QStringLiteral("KB")));
    // The byte count is divided by 1024: 6 << 30 is 6442450944 bytes, or 6291456 KB. That count
    // does not fit in 32 bits, hence the 64-bit type; 64 << 20 bytes gives 65536 KB in the same
    // way.
    EXPECT_EQ(MemoryText(std::uint64_t{6} << 30), QStringLiteral("6291456KB"));
    EXPECT_EQ(MemoryText(std::uint64_t{64} << 20), QStringLiteral("65536KB"));
    EXPECT_GT(TotalPhysicalMemory(), 0u);
}

// File Open shows Qt's file dialog in the editor's language: its labels, its buttons and
// the kind of a folder in its list.
TEST_F(DialogsTest, TheOpenDialogSpeaksTheEditorsLanguage)
{
    ASSERT_TRUE(QDir(temp.path()).mkdir(QStringLiteral("plant")));
    const QString folder = Temp(QStringLiteral("plant"));
    // The ampersands mark the keyboard shortcuts. They stay in the text that a Qt label or button
    // returns, so the expected texts need them too.
    const struct {
        int language;
        const char* folderKind;
        const char* fileName;
        const char* cancel;
    } rows[] = {
        {kEditorJapanese, "フォルダ", "ファイル名(&N):", "キャンセル"},
        {kEditorEnglish, "Folder", "File &name:", "Cancel"},
    };
    for (const auto& row : rows) {
        SetEditorLanguageBase(row.language);
        MDIfrmVellum& w = Start();
        // Without a hook, the open call has to put up the real QFileDialog, which the timer below
        // looks for among the modal widgets.
        SetFileDialogHook(nullptr);
        QStringList seen;
        // The dialog is answered once its list shows the folder's kind.
        QTimer answer;
        answer.setInterval(10);
        // OpenParamFile does not return while the dialog is up, so the answer has to come from a
        // timer that fires inside the dialog's own event loop. A tick that finds no dialog, or a
        // cell still without text, returns and leaves the work to the next one, because
        // QFileSystemModel gathers its entries in the background.
        QObject::connect(&answer, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr) {
                return;
            }
            dialog->setDirectory(temp.path());
            auto* files = dialog->findChild<QFileSystemModel*>();
            // Column 2 of a QFileSystemModel holds the kind of an entry, which for a folder is a
            // translated word.
            const QModelIndex source = files->index(folder, 2);
            // If the dialog lists its files through a proxy model, the index must be mapped to
            // that proxy, since the text shown to the user may come from there.
            const QModelIndex cell =
                dialog->proxyModel() != nullptr ? dialog->proxyModel()->mapFromSource(source) : source;
            if (cell.data().toString().isEmpty()) {
                return;
            }
            // The texts are copied before reject(), while the dialog's label and button still
            // exist. Rejecting then lets OpenParamFile return false.
            seen = {cell.data().toString(), dialog->findChild<QLabel*>(QStringLiteral("fileNameLabel"))->text(),
                    dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->text()};
            dialog->reject();
        });
        answer.start();
        EXPECT_FALSE(w.OpenParamFile(QString()));
        answer.stop();
        EXPECT_EQ(seen.join(QLatin1Char('|')).toStdString(),
                  std::string(row.folderKind) + '|' + row.fileName + '|' + row.cancel);
    }
}

}  // namespace

TEST_F(DialogsTest, TheFunctionCodeDialogTicksTheCodesBoxesAndShowsTheCodeAsTicked)
{
    // The code is a set of bits, one for each box: 0x0005 is binary 0101, so boxes 0 and 2 start
    // ticked. Clicking box 1 adds 0x0002, and the code shown follows at once to 0007.
    frmFunc basic(QStringLiteral("5"), 0x0005, QStringLiteral("/data/VXH200.INE"));
    EXPECT_EQ(basic.windowTitle(), QStringLiteral("Functional List Code"));
    EXPECT_TRUE(basic.Box(0).isChecked());
    EXPECT_TRUE(basic.Box(2).isChecked());
    EXPECT_EQ(basic.Box(0).text(), QStringLiteral("Motor &Torque"));
    EXPECT_TRUE(basic.Box(12).isHidden());
    EXPECT_EQ(basic.CodeShown(), QStringLiteral("0005"));
    basic.Box(1).click();
    EXPECT_EQ(basic.CodeShown(), QStringLiteral("0007"));
    EXPECT_EQ(basic.Code(), 0x0007);

    // 0x0100 is bit 8 alone, and here box 8 is disabled and has no label. A bit without a usable
    // box does not come back, so Code() is 0 although nothing was clicked.
    frmFunc extended(QString(), 0x0100, QStringLiteral("/data/vqp3abc.ine"));
    EXPECT_FALSE(extended.Box(8).isEnabled());
    EXPECT_TRUE(extended.Box(8).text().isEmpty());
    EXPECT_FALSE(extended.Box(14).isHidden());
    EXPECT_EQ(extended.Box(14).text(), QStringLiteral("Positio&n control"));
    EXPECT_EQ(extended.Code(), 0x0000);
}

TEST_F(DialogsTest, AConfirmedNewFunctionCodeIsWrittenAsFourDigitsAndMarksTheDocument)
{
    MDIfrmVellum& w = Start(Shipped("files/us/VXH200.INE"));
    frmPrFile* doc = w.ActiveDocument();
    GridModel& grid = doc->Grid();
    // SetText fills the cell without marking the document. The Modified check after the cancelled
    // dialog therefore shows whether EditFuncCode itself set the mark.
    grid.SetText(kColFuncCode, 2, QStringLiteral("00A1"));
    grid.SetActiveCell(3, 2);
    std::vector<std::uint16_t> shown;
    // The session's Modal function takes the place of running the dialog: it gets the dialog ready
    // built, and what it returns counts as the dialog's result. Here it notes the code read from
    // the cell, 0x00A1, and cancels.
    w.Session().Modal = [&](QDialog& dialog) {
        auto& func = dynamic_cast<frmFunc&>(dialog);
        shown.push_back(func.Code());
        return static_cast<int>(QDialog::Rejected);
    };
    doc->EditFuncCode();
    EXPECT_EQ(grid.Text(kColFuncCode, 2), QStringLiteral("00A1"));
    EXPECT_FALSE(w.Session().Slots.State(doc->Slot()).Modified);
    w.Session().Modal = [&](QDialog& dialog) {
        auto& func = dynamic_cast<frmFunc&>(dialog);
        for (int i = 0; i < kFuncBoxes; ++i) {
            // If box 12 counted, it would add 0x1000. The cell ends as 0001, so a tick set on that
            // box does not reach the code, and box 0 alone gives 1, padded to four digits.
            func.Box(i).setChecked(i == 12 || i == 0);
        }
        return static_cast<int>(QDialog::Accepted);
    };
    doc->EditFuncCode();
    EXPECT_EQ(grid.Text(kColFuncCode, 2), QStringLiteral("0001"));
    EXPECT_TRUE(w.Session().Slots.State(doc->Slot()).Modified);
    EXPECT_EQ(shown, std::vector<std::uint16_t>{0x00A1});
}

TEST_F(DialogsTest, TheReadConditionDialogShowsTheGridsAndComposesOnOk)
{
    // The conditions are spread over three grids: 80=3-9 goes to grid 0 with its upper end 9 in
    // column 4, MODE=1 to grid 1 as "PU", and OP/X1 to grid 2 as "<>". The condition 1000=2 gets
    // no row, which is why grid 0 counts one.
    frmPrCond dialog(QStringLiteral("80"), QStringLiteral("MODE=1,80=3-9,OP/X1,1000=2"));
    EXPECT_EQ(dialog.Grid(1).Text(2, 1), QStringLiteral("PU"));
    EXPECT_EQ(dialog.Grid(0).Text(4, 1), QStringLiteral("9"));
    EXPECT_EQ(dialog.Grid(2).Text(1, 1), QStringLiteral("<>"));
    EXPECT_EQ(dialog.Grid(0).MaxRows(), 1);
    // Composing uses its own order, not the order read: here OP comes first and MODE last. The
    // count of 4 includes 1000=2, so a condition without a row is still carried along.
    EXPECT_EQ(CondTextMake(dialog.Form()), (ComposedConds{4, QStringLiteral("OP/X1,80=3-9,1000=2,MODE=1")}));
    dialog.Add(0);
    GridModel& params = dialog.Grid(0);
    EXPECT_EQ(params.Text(2, 2), QStringLiteral("="));
    // The added row is the second one, yet after the edits 7 stands above 80: the rows are put in
    // order by parameter. A row index held from before an edit may therefore point at another row
    // afterwards.
    ASSERT_TRUE(params.setData(params.index(1, 0), QStringLiteral("7")));
    ASSERT_TRUE(params.setData(params.index(0, 2), QStringLiteral("1")));
    EXPECT_EQ(params.Text(1, 1), QStringLiteral("7"));
    EXPECT_EQ(params.Text(1, 2), QStringLiteral("80"));
    for (int i = 0; i < 3; ++i) {
        while (dialog.Grid(i).MaxRows() > 0) {
            dialog.Delete(i);
        }
        EXPECT_FALSE(dialog.DelButton(i).isEnabled());
    }
    // Emptying all three grids still leaves 1000=2, because the user never sees it and must not
    // lose it by pressing OK.
    EXPECT_EQ(CondTextMake(dialog.Form()), (ComposedConds{1, QStringLiteral("1000=2")}));

    // The braces are needed: with round brackets this line would declare a function taking two
    // function parameters, not a dialog.
    frmPrCond empty{QString(), QString()};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(empty.Grid(i).MaxRows(), 0);
        EXPECT_FALSE(empty.DelButton(i).isEnabled());
    }
}

TEST_F(DialogsTest, AReadConditionOkWithoutChangeLeavesTheRowAndAChangeWritesIt)
{
    MDIfrmVellum& w = Start(Shipped("files/us/VXH200.INE"));
    frmPrFile* doc = w.ActiveDocument();
    GridModel& grid = doc->Grid();
    // The count is left empty while the text holds two conditions, so the first OK has something
    // to fill in: it writes "2" and leaves the text as it was.
    grid.SetText(kColCondCount, 2, QString());
    grid.SetText(kColConds, 2, QStringLiteral("OP=OPT-RS,MODE=2"));
    grid.SetActiveCell(1, 2);
    w.Session().Modal = [](QDialog&) { return static_cast<int>(QDialog::Accepted); };
    doc->EditReadCond();
    EXPECT_EQ(grid.Text(kColCondCount, 2), QStringLiteral("2"));
    EXPECT_EQ(grid.Text(kColConds, 2), QStringLiteral("OP=OPT-RS,MODE=2"));
    // The mark is cleared by hand so that the second OK is judged alone. It finds the count and
    // the text already as it would write them and must not mark the document.
    w.Session().Slots.State(doc->Slot()).Modified = false;
    doc->EditReadCond();
    EXPECT_FALSE(w.Session().Slots.State(doc->Slot()).Modified);
    w.Session().Modal = [](QDialog& dialog) {
        dynamic_cast<frmPrCond&>(dialog).Add(1);
        return static_cast<int>(QDialog::Rejected);
    };
    doc->EditReadCond();
    EXPECT_EQ(grid.Text(kColConds, 2), QStringLiteral("OP=OPT-RS,MODE=2"));
}

TEST_F(DialogsTest, TheMachineInformationDialogStoresOnlyWhatPassesItsChecks)
{
    MDIfrmVellum& w = Start(Shipped("files/us/VXH200.INE"));
    frmPrFile* doc = w.ActiveDocument();
    // This is a copy, not a reference, because the slot's own information is replaced before the
    // two are compared.
    const MachineInfo before = w.Session().Slots.Info(doc->Slot());
    std::vector<MachineField> refusals;
    // This function answers two dialogs. AddCapacity, called further down, opens the capacity
    // question through the same Modal function, so it is entered a second time while the first
    // call is still running; the failed cast tells the two apart.
    w.Session().Modal = [&](QDialog& dialog) {
        auto* machine = dynamic_cast<frmKisyuEdit*>(&dialog);
        if (machine == nullptr) {
            auto& ask = dynamic_cast<frmCap&>(dialog);
            ask.Box(0).setText(QStringLiteral("7.5"));
            ask.Box(1).setText(QStringLiteral("x"));
            ask.Confirm();
            // Confirm refuses the "x" and leaves the question open with its initial result,
            // Rejected. Once the box holds 17, the same call accepts.
            EXPECT_EQ(ask.result(), QDialog::Rejected);
            ask.Box(1).setText(QStringLiteral("17"));
            ask.Confirm();
            return ask.result();
        }
        EXPECT_EQ(machine->NameBox().text(), QString::fromStdString(before.Name));
        machine->VoltageBox().setText(QStringLiteral("9e99"));
        // KisyuDataGet names the field that fails, or None once the input passes. Each wrong value
        // is put right before the next is tried, so a refusal can be traced to one field.
        refusals.push_back(machine->KisyuDataGet());
        machine->VoltageBox().setText(QString::fromStdString(before.VCapacity));
        machine->CodeBox().setText(QStringLiteral("12345"));
        refusals.push_back(machine->KisyuDataGet());
        machine->CodeBox().setText(QStringLiteral("1F"));
        machine->OptionBox().setPlainText(QStringLiteral("A\nB"));
        refusals.push_back(machine->KisyuDataGet());
        // Options made of commas alone pass the check and are stored as the single entry "xx".
        machine->OptionBox().setPlainText(QStringLiteral(",,,"));
        const int rows = machine->Capacities().MaxRows();
        machine->AddCapacity();
        EXPECT_EQ(machine->Capacities().MaxRows(), rows + 1);
        refusals.push_back(machine->KisyuDataGet());
        return machine->result();
    };
    doc->EditMachineInfo();
    EXPECT_EQ(refusals, (std::vector<MachineField>{MachineField::Voltage, MachineField::Code, MachineField::Options,
                                                   MachineField::None}));
    const MachineInfo& after = w.Session().Slots.Info(doc->Slot());
    EXPECT_EQ(after.Code, "1F");
    EXPECT_EQ(after.Option, std::vector<std::string>{"xx"});
    EXPECT_EQ(after.Capacity.size(), before.Capacity.size() + 1);
    // The comparison is by number, because as text "17" would sort before "7.5".
    EXPECT_TRUE(std::is_sorted(after.Capacity.begin(), after.Capacity.end(),
                               [](const std::string& a, const std::string& b) { return std::stod(a) < std::stod(b); }));
    EXPECT_TRUE(w.Session().Slots.State(doc->Slot()).Modified);
}

TEST_F(DialogsTest, MachineInformationCancelledOrUneditedLeavesTheDocumentUnmarked)
{
    MDIfrmVellum& w = Start(Shipped("files/us/VXH200.INE"));
    frmPrFile* doc = w.ActiveDocument();
    const std::string code = w.Session().Slots.Info(doc->Slot()).Code;
    w.Session().Modal = [](QDialog& dialog) {
        auto& machine = dynamic_cast<frmKisyuEdit&>(dialog);
        // The edited code must stay in the dialog: with Rejected returned, the slot keeps the code
        // it had.
        machine.CodeBox().setText(QStringLiteral("ABC"));
        return static_cast<int>(QDialog::Rejected);
    };
    doc->EditMachineInfo();
    EXPECT_EQ(w.Session().Slots.Info(doc->Slot()).Code, code);
    w.Session().Modal = [](QDialog& dialog) {
        auto& machine = dynamic_cast<frmKisyuEdit&>(dialog);
        // Here the data passes the checks and the dialog is accepted, but nothing was edited, so
        // storing it must not set the mark.
        EXPECT_EQ(machine.KisyuDataGet(), MachineField::None);
        return machine.result();
    };
    doc->EditMachineInfo();
    EXPECT_FALSE(w.Session().Slots.State(doc->Slot()).Modified);
}

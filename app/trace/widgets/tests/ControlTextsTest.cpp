/*
 * Exercises the helpers that fill a window's controls from the numbers in their "Tag" property,
 * set up child forms and fill the trigger list. The fixture picks a language and rebuilds the
 * constant tables, a test tags plain Qt widgets, runs a helper and compares the captions with
 * literal texts. Hooks are replaced by counters, so a test sees whether the main window would have
 * been called. Language, references and system data are shared state, so a test has to set what it
 * depends on.
 */
#include "app/core/ConstantTables.h"
#include "app/core/Language.h"
#include "app/core/ReferenceData.h"
#include "app/core/Settings.h"
#include "app/core/SystemDataRecord.h"
#include "app/core/testsupport/BoxRecorder.h"
#include "app/params/ParamRecord.h"
#include "app/trace/widgets/ChildForms.h"
#include "app/trace/widgets/ControlTexts.h"
#include "app/trace/widgets/TriggerList.h"

#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

class ControlTextsTest : public ::testing::Test {
protected:
    // The expected captions are English literals, so the language is fixed before the test body
    // runs.
    void SetUp() override { Language(kLanguageEnglish); }
    void TearDown() override
    {
        // References and settings outlive a test; without the resets a language left at Japanese
        // would carry over into later tests.
        ResetReferences();
        ResetSettings();
    }
    // Sets the base before rebuilding the tables. Controls already filled keep their old texts
    // until they are localized again.
    static void Language(int base)
    {
        Settings().LanguageBase = base;
        BuildConstantTables();
    }
    // Returns the plain QWidget, so callers cast back to the type they have just created.
    static QWidget* Tagged(QWidget* w, const char* tag)
    {
        w->setProperty("Tag", QString::fromUtf8(tag));
        return w;
    }

    BoxRecorder boxes;
};

TEST_F(ControlTextsTest, EachKindOfControlTakesItsTexts)
{
    QDialog form;
    auto* button = static_cast<QPushButton*>(Tagged(new QPushButton(QStringLiteral("x"), &form), "2,4228"));
    // Four numbers give four entries, in tag order: 190 comes first and 193 is entry 3.
    auto* combo = static_cast<QComboBox*>(Tagged(new QComboBox(&form), "190,191,192,193"));
    auto* list = static_cast<QListWidget*>(Tagged(new QListWidget(&form), "2,190"));
    // Two numbers for three tabs: the third has no number and must keep its caption "c".
    auto* tabs = static_cast<QTabWidget*>(Tagged(new QTabWidget(&form), "190,191"));
    for (const char* caption : {"a", "b", "c"}) {
        tabs->addTab(new QWidget, QString::fromUtf8(caption));
    }
    auto* edit = static_cast<QLineEdit*>(Tagged(new QLineEdit(QStringLiteral("x"), &form), "4228"));
    auto* frame = static_cast<QGroupBox*>(Tagged(new QGroupBox(QStringLiteral("x"), &form), "2"));
    // A tag that is present but not a number empties the text, unlike a missing tag, which leaves
    // it alone.
    auto* noNumber = static_cast<QLabel*>(Tagged(new QLabel(QStringLiteral("x"), &form), "abc"));
    auto* untagged = new QLabel(QStringLiteral("kept"), &form);
    form.setWindowTitle(QStringLiteral("title"));
    form.setProperty("Tag", QStringLiteral("2"));

    LocalizeControls(form);
    EXPECT_EQ(button->text(), QStringLiteral("Cancel"));
    ASSERT_EQ(combo->count(), 4);
    EXPECT_EQ(combo->currentIndex(), 0);
    EXPECT_EQ(combo->currentText(), QStringLiteral("Trace Oscilloscopes"));
    EXPECT_EQ(combo->itemText(3), QStringLiteral("Machine Analyzer Operation"));
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->currentRow(), 0);
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("Trace Oscilloscopes"));
    EXPECT_EQ(tabs->tabText(1), QStringLiteral("Trace Function Settings 1"));
    EXPECT_EQ(tabs->tabText(2), QStringLiteral("c"));
    EXPECT_EQ(edit->text(), QStringLiteral("% completed"));
    EXPECT_EQ(frame->title(), QStringLiteral("Cancel"));
    EXPECT_EQ(noNumber->text(), QString());
    EXPECT_EQ(untagged->text(), QStringLiteral("kept"));
    EXPECT_EQ(form.windowTitle(), QStringLiteral("title"));  // the form's tag is its window number

    // The index counts the tag's numbers from 0: with "2,4228" index 1 picks 4228. Index 2 is past
    // the end and leaves the text as it was.
    SetTextFromTag(*button, 1);
    EXPECT_EQ(button->text(), QStringLiteral("% completed"));
    SetTextFromTag(*button, 2);
    EXPECT_EQ(button->text(), QStringLiteral("% completed"));
    // For a combo box the index selects an entry instead of replacing a text.
    SetTextFromTag(*combo, 2);
    EXPECT_EQ(combo->currentIndex(), 2);

    Language(kLanguageJapanese);
    // Localizing goes back to the tag's first number, so the button that showed 4228 now shows
    // text 2 in the new language.
    LocalizeControl(*button);
    EXPECT_EQ(button->text(), QStringLiteral("キャンセル"));
    LocalizeControl(*edit);
    EXPECT_EQ(edit->text(), QStringLiteral("% 完了"));
}

TEST_F(ControlTextsTest, ADialogIsCentredAndTitledByItsWindowNumber)
{
    int fonts = 0;
    TraceHooks hooks;
    hooks.ApplyUiFont = [&fonts](QWidget&) { ++fonts; };
    QDialog dialog;
    dialog.resize(300, 120);
    auto* label = static_cast<QLabel*>(Tagged(new QLabel(&dialog), "4228"));
    // With no station configured the setup must leave the definitions empty and raise no message
    // box.
    SystemData().ConfiguredCount = 0;
    InitChildForm(dialog, hooks, QStringLiteral("20"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Trace Data Display Reference Value Settings"));
    EXPECT_EQ(dialog.property("Tag").toString(), QStringLiteral("20"));
    EXPECT_EQ(label->text(), QStringLiteral("% completed"));
    EXPECT_EQ(fonts, 1);
    EXPECT_EQ(Params().ParamDefCount, 0);  // no station configured: no definitions
    EXPECT_TRUE(boxes.boxes.empty());
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // Centring uses the whole screen geometry, not the available area: on a screen 800 wide at x
    // 0, a 300 wide dialog starts at 250.
    EXPECT_EQ(dialog.x(), screen.x() + (screen.width() - 300) / 2);
    EXPECT_EQ(dialog.y(), screen.y() + (screen.height() - 120) / 2);
    dialog.show();
    EXPECT_FALSE(dialog.isMaximized());

    // An explicit caption serves as the title when no window number is given.
    InitChildForm(dialog, hooks, QString(), QStringLiteral("Own caption"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Own caption"));
}

TEST_F(ControlTextsTest, AnMdiChildKeepsThePlaceAndSizeItsHostGaveIt)
{
    QMdiArea area;
    area.resize(800, 600);
    auto* window = new QWidget;
    QMdiSubWindow* sub = area.addSubWindow(window);
    sub->setGeometry(10, 20, 300, 200);
    area.show();
    int fonts = 0;
    TraceHooks hooks;
    hooks.ApplyUiFont = [&fonts](QWidget&) { ++fonts; };
    // Inside an MDI area the setup still sets the title, but neither moves the subwindow nor calls
    // the font hook, which a free dialog gets once.
    InitChildForm(*window, hooks, QStringLiteral("16"));
    EXPECT_TRUE(IsMdiChild(*window));
    EXPECT_EQ(sub->geometry(), QRect(10, 20, 300, 200));
    EXPECT_EQ(fonts, 0);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Trace Oscilloscopes"));
}

TEST_F(ControlTextsTest, ActivationAndReleaseReachTheMainWindow)
{
    std::vector<int> calls;
    int commands = 0;
    TraceHooks hooks;
    hooks.ChildActivated = [&calls](int flag) { calls.push_back(flag); };
    hooks.UpdateCommandState = [&commands](QWidget&) { ++commands; };
    QWidget form;
    ActivateChildForm(form, hooks);
    ReleaseChildForm(hooks);
    // Activation reports 0 and release 1; the command state is updated once over both calls.
    EXPECT_EQ(calls, (std::vector<int>{0, 1}));
    EXPECT_EQ(commands, 1);
    // No callback is set here, so the helper must check before calling.
    ActivateChildForm(form, TraceHooks());
}

TEST_F(ControlTextsTest, BackwardTabbingIsTheBacktabReason)
{
    EXPECT_TRUE(IsShiftTabDown(Qt::BacktabFocusReason));
    EXPECT_FALSE(IsShiftTabDown(Qt::TabFocusReason));
    EXPECT_FALSE(IsShiftTabDown(Qt::MouseFocusReason));
}

TEST_F(ControlTextsTest, TriggerListsEachCodeOnceAndSelects9999)
{
    // The last field is a series: 0 fits both series tried here, 37 just that one. For 37 the
    // second row of code 1 and the empty text of code 4 drop out, leaving 1, 2, 9999, 3 and 5 in
    // table order.
    const std::vector<TraceTriggerRow> table = {
        {1, {}, QStringLiteral("Output frequency"), 0}, {1, {}, QStringLiteral("Output frequency again"), 0},
        {2, {}, QStringLiteral("Output current"), 0},   {9999, {}, QStringLiteral("None"), 0},
        {3, {}, QStringLiteral("Torque"), 0},           {4, {}, QString(), 0},
        {5, {}, QStringLiteral("Speed"), 37},
    };
    QComboBox combo;
    combo.addItem(QStringLiteral("old"));
    FillTriggerList(combo, table, 37);
    ASSERT_EQ(combo.count(), 5);
    EXPECT_EQ(combo.itemText(0), QStringLiteral("Output frequency"));
    EXPECT_EQ(combo.itemData(1).toInt(), 2);
    EXPECT_EQ(combo.itemData(2).toInt(), 9999);
    EXPECT_EQ(combo.itemData(3).toInt(), 3);
    EXPECT_EQ(combo.itemText(4), QStringLiteral("Speed"));
    // Code 9999 is preselected wherever it stands, here at index 2.
    EXPECT_EQ(combo.currentIndex(), 2);

    FillTriggerList(combo, table, 85);
    EXPECT_EQ(combo.count(), 4);
    // Without a 9999 row nothing is selected, rather than the first entry.
    FillTriggerList(combo, {table[0], table[2]}, 37);
    EXPECT_EQ(combo.count(), 2);
    EXPECT_EQ(combo.currentIndex(), -1);
    FillTriggerList(combo, {}, 37);
    EXPECT_EQ(combo.count(), 0);
}

}  // namespace

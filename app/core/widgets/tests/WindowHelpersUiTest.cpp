// The shared control helpers of the windows: text selection, list look-up, the
// enabling helpers, the percentage bar and the station and start controls of the
// monitor windows.
#include "app/core/widgets/WindowHelpersUi.h"
#include "app/core/ConfiguredStations.h"
#include "app/core/Language.h"
#include "app/core/ReferenceData.h"
#include "app/core/Settings.h"
#include "app/core/StringTable.h"
#include "app/core/SystemDataRecord.h"
#include "app/core/widgets/MonitorWindowUi.h"
#include "app/core/widgets/PercentBar.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Draws the bar on a label of 200 x 24 pixels, so a share of 0.5 ends at x = 100. Returning the
// picture lets a test look at single pixels or compare two bars as a whole.
QImage BarImage(double fraction, bool complete)
{
    QLabel box;
    box.resize(200, 24);
    DrawPercentBar(box, fraction, complete);
    return box.pixmap().toImage();
}

// The helpers work on tables shared by the whole process, so what a test puts into them is cleared
// after each one.
class WindowHelpersUi : public ::testing::Test {
protected:
    void SetUp() override { Settings().LanguageBase = kLanguageEnglish; }
    void TearDown() override
    {
        SystemData().StationTable = SystemHeader();
        // The list is built from the station table, so it has to be rebuilt after the table is
        // emptied or it would still name the old stations.
        BuildConfiguredStationList();
        References().MonitorItems.clear();
    }
};

TEST_F(WindowHelpersUi, SelectAllTextSelectsTheWholeText)
{
    QLineEdit box(QStringLiteral("12.50"));
    // Starts with one character in the middle selected, so the helper has to replace a selection
    // that is already there.
    box.setSelection(1, 1);
    SelectAllText(box);
    EXPECT_EQ(box.selectionStart(), 0);
    EXPECT_EQ(box.selectedText(), QStringLiteral("12.50"));
}

TEST_F(WindowHelpersUi, FindListIndexInCombosAndListsOnly)
{
    QComboBox combo;
    // The double entry shows that the first match counts: the result is 1, not 2.
    combo.addItems({QStringLiteral("EXT"), QStringLiteral("PU"), QStringLiteral("PU")});
    QListWidget list;
    list.addItems({QStringLiteral("a"), QStringLiteral("b")});
    QLineEdit other(QStringLiteral("PU"));
    EXPECT_EQ(FindListIndex(QStringLiteral("PU"), &combo), 1);
    EXPECT_EQ(FindListIndex(QStringLiteral("pu"), &combo), 0);  // exact comparison; a miss gives 0
    EXPECT_EQ(FindListIndex(QStringLiteral("b"), &list), 1);
    // A line edit is not searched although its text matches, and a null control is accepted. Both
    // give 0, which a caller cannot tell from a hit on the first entry.
    EXPECT_EQ(FindListIndex(QStringLiteral("PU"), &other), 0);
    EXPECT_EQ(FindListIndex(QStringLiteral("PU"), nullptr), 0);
}

TEST_F(WindowHelpersUi, EnablingHelpersSetEveryGivenControl)
{
    QPushButton ext, pu, lnk;
    EnableDriveModeButtons(&ext, &pu, &lnk, false);
    EXPECT_FALSE(ext.isEnabled() || pu.isEnabled() || lnk.isEnabled());
    // A null button is skipped and the others are still set. The PU button, not passed this time,
    // stays disabled from the call before.
    EnableDriveModeButtons(&ext, nullptr, &lnk, true);
    EXPECT_TRUE(ext.isEnabled() && lnk.isEnabled());
    EXPECT_FALSE(pu.isEnabled());

    QAction save(nullptr), saveAs(nullptr), print(nullptr);
    EnableFileSaveItems(&save, &saveAs, &print, false);
    EXPECT_FALSE(save.isEnabled() || saveAs.isEnabled() || print.isEnabled());
    EnableFileSaveItems(&save, &saveAs, &print, true);
    EXPECT_TRUE(save.isEnabled() && saveAs.isEnabled() && print.isEnabled());

    QWidget form;
    auto* inner = new QWidget(&form);
    auto* button = new QPushButton(inner);
    // The controls inside the form are disabled but not the form itself. The button sits one level
    // deeper, in a widget of its own, and has to follow too.
    EnableAllControls(form, false);
    EXPECT_FALSE(inner->isEnabled());
    EXPECT_FALSE(button->isEnabled());
    EXPECT_TRUE(form.isEnabled());
    EnableAllControls(form, true);
    EXPECT_TRUE(button->isEnabled());
}

TEST_F(WindowHelpersUi, ParameterWindowsShowTheFileTheyHold)
{
    // The test overwrites the whole shared table, so a copy is kept and put back at the end.
    const auto saved = References().WindowTable;
    SystemData().CurrentSystemFile = QStringLiteral("/data/plant.sys");
    // Active 0 marks a window as closed; the windows that count as open get -1 below.
    for (auto& info : References().WindowTable) {
        info = WindowInfo{QStringLiteral("Win"), 0};
    }
    QWidget system, functional, individual, display;
    References().WindowTable[0].Active = -1;
    References().WindowTable[2].Active = -1;
    References().WindowTable[7].Active = -1;
    References().WindowTable[0].Title = QStringLiteral("System Settings");
    References().WindowTable[2].Title = QStringLiteral("Functional List");
    display.setWindowTitle(QStringLiteral("Data Display"));
    individual.setWindowTitle(QStringLiteral("closed"));
    // The place in this array is the window's kind and matches the index in WindowTable. Kind 3
    // has a window but is not active, so its caption must stay as it is.
    QWidget* windows[] = {&system, nullptr, &functional, &individual, nullptr, nullptr, nullptr, &display};
    // The table may have more entries than this array, so a kind from 8 on gives no window instead
    // of reading past the end.
    const auto windowOf = [&](int kind) { return kind < 8 ? windows[kind] : nullptr; };

    // Without a list file, both captions get the system file. Kind 7 is active too but keeps its
    // own title, as it shows no file.
    SetListWindowCaptions(windowOf, QString());
    EXPECT_EQ(system.windowTitle(), QStringLiteral("System Settings /data/plant.sys"));
    EXPECT_EQ(functional.windowTitle(), QStringLiteral("Functional List /data/plant.sys"));
    EXPECT_EQ(individual.windowTitle(), QStringLiteral("closed"));
    EXPECT_EQ(display.windowTitle(), QStringLiteral("Data Display"));
    // A list file replaces the path in the functional list's caption only; the system window goes
    // on showing the system file.
    SetListWindowCaptions(windowOf, QStringLiteral("/data/list.prm"));
    EXPECT_EQ(functional.windowTitle(), QStringLiteral("Functional List /data/list.prm"));
    EXPECT_EQ(system.windowTitle(), QStringLiteral("System Settings /data/plant.sys"));
    References().WindowTable = saved;
    SystemData().CurrentSystemFile.clear();
}

TEST_F(WindowHelpersUi, PercentBarFillsTheShareDoneAndInvertsTheText)
{
    const QImage half = BarImage(0.5, false);
    const QColor blue(0, 0, 128);
    // Both pixels lie near the upper corners, away from the text in the middle, so they show the
    // bare bar and the bare background.
    EXPECT_EQ(half.pixelColor(2, 2), blue);
    EXPECT_EQ(half.pixelColor(197, 2), QColor(Qt::white));
    int whiteInBar = 0;
    int blueBeyond = 0;
    for (int x = 0; x < 200; ++x) {
        for (int y = 0; y < 24; ++y) {
            const QColor c = half.pixelColor(x, y);
            // Each comparison adds 1 or 0. The text lies across the middle, so its left part must
            // be white on the bar.
            whiteInBar += x < 100 && c == QColor(Qt::white);
            // Counts every pixel that is not white, because smoothed letter edges are mixtures and
            // not the pure blue.
            blueBeyond += x >= 100 && c != QColor(Qt::white);
        }
    }
    EXPECT_GT(whiteInBar, 0);  // the part of the text the bar covers
    EXPECT_GT(blueBeyond, 0);  // the part it does not
}

TEST_F(WindowHelpersUi, PercentBarShowsZeroAndHundredOnlyWhenComplete)
{
    EXPECT_EQ(BarImage(0.004, false), BarImage(0.0, false));  // both "1%" without a bar
    EXPECT_NE(BarImage(0.0, false), BarImage(0.0, true));
    EXPECT_NE(BarImage(0.996, false), BarImage(0.996, true));  // "99%" against "100%"
    // Once complete, the share no longer matters: 0.996 and 0.999 must give the very same picture.
    EXPECT_EQ(BarImage(0.996, true), BarImage(0.999, true));
}

TEST_F(WindowHelpersUi, ItemComboOfAStationWithItsPreselection)
{
    // The three items differ in whether station 3 offers them: at a capacity of 55 the combo holds
    // Freq and Current, at 75 it holds Load as well.
    References().MonitorItems = {MonitorItem{1, QStringLiteral("Freq"), QStringLiteral("Hz"), 255, 0, 0, 10, 0},
                                 MonitorItem{2, QStringLiteral("Current"), QStringLiteral("A"), 255, 255, 0, 20, 0},
                                 MonitorItem{9, QStringLiteral("Load"), QStringLiteral("%"), 255, 0, 0, 90, 0}};
    SystemData().StationTable.Station[3].ModelName.Assign(QStringLiteral("VQ-M440"));
    SystemData().StationTable.Station[3].Capacity = 55.0f;
    QComboBox combo;
    combo.addItem(QStringLiteral("old"));
    // The second argument is the index to select, not an item's number: 1 selects Current, whose
    // number 2 is kept as the entry's data. The entry "old" must be gone, or the count would be 3.
    FillMonitorItemCombo(3, 1, combo);
    ASSERT_EQ(combo.count(), 2);
    EXPECT_EQ(combo.itemText(1), QStringLiteral("Current"));
    EXPECT_EQ(combo.itemData(1).toInt(), 2);
    EXPECT_EQ(combo.currentIndex(), 1);
    SystemData().StationTable.Station[3].Capacity = 75.0f;
    FillMonitorItemCombo(3, 1, combo);
    EXPECT_EQ(combo.count(), 3);
}

TEST_F(WindowHelpersUi, StationBoxesStepAndEnableByTheConfiguredStations)
{
    // A station counts as configured once it has a model name, which gives the list 0, 5, 17.
    for (int n : {0, 5, 17}) {
        SystemData().StationTable.Station[static_cast<std::size_t>(n)].ModelName.Assign(QStringLiteral("VQ-M4-2.2K"));
    }
    BuildConfiguredStationList();
    QLineEdit box0, box1, box2, box3;
    QWidget spin0;
    QComboBox combo0;
    // One column for each of the four rows. Controls that a window does not have are null, and the
    // helpers must pass over them.
    MonitorStationRows rows{
        {&box0, &box1, &box2, &box3}, {&spin0, nullptr, nullptr, nullptr}, {&combo0, nullptr, nullptr, nullptr}};
    // With an index only that box is filled, with the first configured station in two digits;
    // without one, all boxes are.
    InitStationBoxes(rows, 2);
    EXPECT_EQ(box2.text(), QStringLiteral("00"));
    EXPECT_TRUE(box0.text().isEmpty());
    InitStationBoxes(rows);
    EXPECT_EQ(box3.text(), QStringLiteral("00"));
    // A step of 1 goes back in the list and wraps round, so 00 becomes 17 and not 05. A step of -1
    // goes forward and wraps from 17 to 00.
    StepStation(box0, 1);
    EXPECT_EQ(box0.text(), QStringLiteral("17"));
    StepStation(box0, -1);
    EXPECT_EQ(box0.text(), QStringLiteral("00"));
    EnableStationControls(rows);
    EXPECT_TRUE(box0.isEnabled() && spin0.isEnabled() && combo0.isEnabled());

    SystemData().StationTable = SystemHeader();
    SystemData().StationTable.Station[5].ModelName.Assign(QStringLiteral("VQ-M4-2.2K"));
    BuildConfiguredStationList();
    // Only station 5 is configured now, yet the box keeps 00: with a single station the text is
    // not touched, not even to correct it.
    StepStation(box0, -1);
    EXPECT_EQ(box0.text(), QStringLiteral("00"));  // one station: the box stays
    EnableStationControls(rows);
    // With one station there is nothing to step through, so the box and its spin control are
    // disabled while the item combo stays usable.
    EXPECT_TRUE(combo0.isEnabled());
    EXPECT_FALSE(box0.isEnabled() || spin0.isEnabled());
}

TEST_F(WindowHelpersUi, DisablingStartStopsTheMonitoring)
{
    QPushButton start, pause;
    QTimer timer;
    timer.start(50);
    bool started = true;
    bool held = true;
    // Puts the pause button into its held look first, so that the reset further down has something
    // to undo.
    SetHoldButtonLook(pause, true);
    EXPECT_TRUE(pause.font().bold());
    EXPECT_EQ(pause.palette().color(QPalette::ButtonText), QColor(255, 0, 0));
    EXPECT_EQ(pause.text(), LoadText(2001));

    // The flags are passed by address, so the helper changes the window's own state and not a
    // copy.
    const MonitorStartControls controls{&start, &pause, &timer, &started, &held};
    // Enabling touches the start button only; a monitoring that runs or is held goes on as it was.
    SetMonitorStartEnabled(controls, true);
    EXPECT_TRUE(start.isEnabled());
    EXPECT_TRUE(timer.isActive() && started && held);
    // Disabling does more than its name says: it stops the timer and sets its interval to 0,
    // clears both flags, gives the start button its caption back and takes the held look from the
    // pause button.
    SetMonitorStartEnabled(controls, false);
    EXPECT_FALSE(start.isEnabled());
    EXPECT_FALSE(timer.isActive());
    EXPECT_EQ(timer.interval(), 0);
    EXPECT_FALSE(started || held);
    EXPECT_EQ(start.text(), LoadText(2005));
    EXPECT_FALSE(pause.isEnabled());
    EXPECT_FALSE(pause.font().bold());
    // The colour must be the application's normal one again, so the red must not stay in the
    // button's own palette.
    EXPECT_EQ(pause.palette().color(QPalette::ButtonText), QApplication::palette().color(QPalette::ButtonText));
    EXPECT_EQ(pause.text(), LoadText(2000));
}

}  // namespace

// The measurement-conditions dialog over the shipped monitor-item table, grabbed into
// pictures for looking at it (not a test of the suite):
//   KELDARE_DEMO_OUT=DIR KELDARE_DEMO_LANG=ja|en oscillo_settings_demo
// writes DIR/osiro_settei_37_LANG.png (channels and an alarm trigger on a series-37
// station) and DIR/osiro_settei_165_LANG.png (an inside trigger on a series-165 station).
#include "app/core/ConfiguredStations.h"
#include "app/core/ConstantTables.h"
#include "app/core/Language.h"
#include "app/core/ReferenceTables.h"
#include "app/core/testsupport/BoxRecorder.h"
#include "app/core/testsupport/DataFolder.h"
#include "app/monitor/oscillo/settings/frmOsiroSettei.h"
#include "app/monitor/testsupport/ScriptedMonitorDrive.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

constexpr int kSeries37Station = 1;
constexpr int kSeries165Station = 2;

void Configure(int station, const char* model, float capacity)
{
    StationInfo& info = SystemData().StationTable.Station[static_cast<std::size_t>(station)];
    info.ModelName.Assign(QString::fromLatin1(model));
    info.Capacity = capacity;
    BuildConfiguredStationList();
}

// A channel on `station` with the entry of its list named `item`, or else the first item.
void Pick(frmOsiroSettei& dialog, int row, int station, const char* item = nullptr)
{
    QLineEdit& box = dialog.StationBox(row);
    // The focus must enter the box before the text is set and leave it afterwards: entering
    // records the station a change is measured from, and leaving hands over the new text, which
    // can fill the list anew before the item is looked up.
    box.setFocus();
    box.setText(QStringLiteral("%1").arg(station, 2, 10, QLatin1Char('0')));
    dialog.SampleBox().setFocus();
    QComboBox& list = dialog.ItemList(row);
    // Entry 0 records nothing, so 1 is the first item; a name not in the list gives -1 and leaves
    // nothing selected.
    const int entry = item ? list.findText(QString::fromLatin1(item)) : 1;
    list.setCurrentIndex(entry);
    // setCurrentIndex does not emit activated, the signal the dialog listens to, so the choice is
    // announced by hand.
    emit list.activated(entry);
}

void Grab(frmOsiroSettei& dialog, const QString& name)
{
    const QString out = qEnvironmentVariable("KELDARE_DEMO_OUT", QStringLiteral("."));
    const QString lang = qEnvironmentVariable("KELDARE_DEMO_LANG", QStringLiteral("en"));
    // Gives the event loop time for pending paints and the queued select-all of a focused box
    // before the picture is taken.
    QTest::qWait(50);
    EXPECT_TRUE(dialog.grab().save(out + QStringLiteral("/osiro_settei_") + name + QLatin1Char('_') + lang + QStringLiteral(".png")));
}

TEST(OsiroSetteiDemo, Grab)
{
    const bool ja = qEnvironmentVariable("KELDARE_DEMO_LANG") == QLatin1String("ja");
    DataFolder folder(ja ? kLanguageJapanese : kLanguageEnglish);
    ASSERT_TRUE(folder.CopyShippedData());
    BuildConstantTables();
    int error = 0;
    ASSERT_TRUE(ReadMonitorItemTable(error)) << error;
    BoxRecorder boxes;
    ScriptedMonitorDrive drive;
    // The channel station boxes are usable only with two or more configured stations; with one
    // they stay disabled and Pick could not give them the focus.
    Configure(kSeries37Station, "VQ-P340", 1.5f);
    Configure(kSeries165Station, "VQ-K340", 3.7f);
    {
        OsiroState state;
        // Set before the dialog is built, since it takes the state on opening.
        state.Setting.TrigerStation = kSeries37Station;
        frmOsiroSettei dialog(state, drive);
        dialog.show();
        dialog.activateWindow();
        // The boxes get focus events only in an active window, and Pick depends on them.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        Pick(dialog, 0, kSeries37Station);
        Pick(dialog, 1, kSeries37Station, "DI2");
        Pick(dialog, 2, kSeries37Station, "ABC");
        dialog.KindOption(2).click();
        Grab(dialog, QStringLiteral("37"));
    }
    {
        OsiroState state;
        state.Setting.TrigerStation = kSeries165Station;
        frmOsiroSettei dialog(state, drive);
        dialog.show();
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        Pick(dialog, 0, kSeries165Station);
        Pick(dialog, 1, kSeries165Station, "STR");
        Pick(dialog, 3, kSeries165Station, "ABC");
        dialog.KindOption(1).click();
        // The trigger list holds terminals only, so entry 0 is already a terminal, unlike entry 0
        // of a channel.
        dialog.ItemList(kOsiroTriggerRow).setCurrentIndex(0);
        emit dialog.ItemList(kOsiroTriggerRow).activated(0);
        dialog.DownOption().click();
        Grab(dialog, QStringLiteral("165"));
    }
}

}  // namespace

// Takes pictures of the basic-settings windows and dialogs for one shipped model at
// station 0 with sample answers, without the main window:
//   basic_settings_demo DATA_DIR ja|en MODEL KW WHAT OUT.png
// WHAT: window0 .. window5 (window 1 with that drive picture), motor, unit, cable,
// control, application, sensor, list (window 2).
#include "app/core/SystemDataRecord.h"
#include "app/params/testsupport/DemoStart.h"
#include "app/params/testsupport/FakeListWindow.h"
#include "app/views/frmAutoSet1.h"
#include "app/views/frmAutoSet2.h"
#include "app/views/frmHaisenlen.h"
#include "app/views/frmInvUnten.h"
#include "app/views/frmMotor.h"
#include "app/views/frmSensor.h"
#include "app/views/frmUnit.h"
#include "app/views/frmYotoselect.h"

#include <QApplication>

#include <cstdio>
#include <memory>

namespace {

// The values are positional, so they must stay in the member order of BasicSetting. The twelfth is
// the one that varies between pictures.
BasicSetting SampleAnswers(int application)
{
    return BasicSetting{
        0, 2.2f, 4, 60.0f, 9.0f, 200.0f, 1, 1750, 5.0f, 10.0f, 2, static_cast<std::uint8_t>(application), 1, 0};
}

// Returns null for a name it does not know, which main reports before exiting with 2. The dialogs
// take the first window as their view, so it has to outlive them; main declares it before the
// pointer that owns the result.
std::unique_ptr<QWidget> Build(const QString& what, frmAutoSet1& first, FakePanel& panel)
{
    if (what == QStringLiteral("motor")) {
        return std::make_unique<frmMotor>(first);
    }
    if (what == QStringLiteral("unit")) {
        return std::make_unique<frmUnit>(first);
    }
    if (what == QStringLiteral("cable")) {
        return std::make_unique<frmHaisenlen>(first);
    }
    if (what == QStringLiteral("control")) {
        return std::make_unique<frmInvUnten>(first);
    }
    if (what == QStringLiteral("application")) {
        return std::make_unique<frmYotoselect>(first);
    }
    if (what == QStringLiteral("sensor")) {
        return std::make_unique<frmSensor>();
    }
    if (what == QStringLiteral("list")) {
        // The hooks and the callback are empty: frmAutoSet2 tests its ready hook and the callback
        // before calling them.
        auto list = std::make_unique<frmAutoSet2>(ListFormContext{panel, ListHooks{}}, std::function<void()>{});
        list->resize(1000, 620);
        return list;
    }
    return nullptr;
}

}  // namespace

// Exit codes: 0 when the picture was saved, 1 when the start or the saving failed, 2 for missing
// arguments or an unknown name.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 7) {
        std::fprintf(stderr, "usage: basic_settings_demo DATA_DIR ja|en MODEL KW WHAT OUT.png\n");
        return 2;
    }
    const QString what = QString::fromUtf8(argv[5]);
    if (!StartDemo(DemoAsksJapanese(argc, argv, 2), QString::fromUtf8(argv[1]), QString::fromUtf8(argv[3]),
                   QString::fromUtf8(argv[4]).toFloat())) {
        return 1;
    }
    // The digits start after the six letters of "window": window3 gives 3, a bare "window" gives
    // 0, and a dialog name gives -1.
    const int picture = what.startsWith(QStringLiteral("window")) ? what.mid(6).toInt() : -1;
    // Must come before the window is built, because its constructor copies Basic into the edit
    // buffer. window5 gets application 5 % 4 = 1, a dialog gets 2.
    SystemData().StationParams[0].Basic = SampleAnswers(picture < 0 ? 2 : picture % 4);

    FakePanel panel;
    frmAutoSet1 first(BasicSettingsHooks{});
    first.resize(1100, 640);
    // Called by hand, since no activation event has reached the window yet. The constructor left
    // the shown station at -1, so station 0 counts as new and is displayed.
    first.Activate();
    std::unique_ptr<QWidget> shown;
    QWidget* target = &first;
    if (picture >= 0) {
        // Set after Activate, so this picture is the last one chosen.
        first.SetDiagram(picture);
    } else {
        shown = Build(what, first, panel);
        if (!shown) {
            std::fprintf(stderr, "nothing called %s\n", qPrintable(what));
            return 2;
        }
        target = shown.get();
    }
    return SaveDemoPicture(*target, QString::fromUtf8(argv[6])) ? 0 : 1;
}

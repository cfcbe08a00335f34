// Takes pictures of the basic-settings windows and dialogs for one shipped model at
// station 0 with sample answers, without the main window:
//   basic_settings_demo DATA_DIR ja|en MODEL KW WHAT OUT.png
// WHAT: window0 .. window5 (window 1 with that drive picture), motor, unit, cable,
// control, application, sensor, list (window 2).
#include "app/core/ConfiguredStations.h"
#include "app/core/ConstantTables.h"
#include "app/core/Language.h"
#include "app/core/ModelFiles.h"
#include "app/core/Settings.h"
#include "app/core/SystemData.h"
#include "app/core/SystemDataRecord.h"
#include "app/params/ParamDefinitions.h"
#include "app/params/SettingPanel.h"
#include "app/views/frmAutoSet1.h"
#include "app/views/frmAutoSet2.h"
#include "app/views/frmHaisenlen.h"
#include "app/views/frmInvUnten.h"
#include "app/views/frmMotor.h"
#include "app/views/frmSensor.h"
#include "app/views/frmUnit.h"
#include "app/views/frmYotoselect.h"

#include <QApplication>
#include <QPixmap>

#include <cstdio>
#include <memory>

namespace {

class KeptPanel : public SettingPanel {
public:
    [[nodiscard]] QString ParamNo() const override { return paramNo_; }
    void SetParamNo(const QString& text) override { paramNo_ = text; }
    [[nodiscard]] QString Value() const override { return value_; }
    void SetValue(const QString& text) override { value_ = text; }
    void SetRange(const QString&) override {}
    void EnableBoxes(bool) override {}

private:
    QString paramNo_;
    QString value_;
};

BasicSetting SampleAnswers(int application)
{
    return BasicSetting{
        0, 2.2f, 4, 60.0f, 9.0f, 200.0f, 1, 1750, 5.0f, 10.0f, 2, static_cast<std::uint8_t>(application), 1, 0};
}

std::unique_ptr<QWidget> Build(const QString& what, frmAutoSet1& first, KeptPanel& panel)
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
        auto list = std::make_unique<frmAutoSet2>(ListFormContext{panel, ListHooks{}}, std::function<void()>{});
        list->resize(1000, 620);
        return list;
    }
    return nullptr;
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 7) {
        std::fprintf(stderr, "usage: basic_settings_demo DATA_DIR ja|en MODEL KW WHAT OUT.png\n");
        return 2;
    }
    const bool ja = QString::fromUtf8(argv[2]) == QStringLiteral("ja");
    const QString model = QString::fromUtf8(argv[3]);
    const QString what = QString::fromUtf8(argv[5]);
    Settings().ProgramDir = QString::fromUtf8(argv[1]);
    Settings().ProgramDirOverride = Settings().ProgramDir;
    Settings().LanguageBase = ja ? kLanguageJapanese : kLanguageEnglish;
    Settings().InvFilePath = ja ? QStringLiteral("*.INV") : QStringLiteral("*.INE");
    BuildConstantTables();
    ListModelFiles();
    LoadModelTable();
    const int m = FindModel(model);
    if (m == 99) {
        std::fprintf(stderr, "no model %s\n", qPrintable(model));
        return 1;
    }
    StationInfo& entry = SystemData().StationTable.Station[0];
    entry.ModelName.Assign(model);
    entry.Capacity = QString::fromUtf8(argv[4]).toFloat();
    entry.ParamCount = static_cast<std::int16_t>(ModelTable().Models[static_cast<std::size_t>(m)].Paramater);
    BuildConfiguredStationList();
    BuildStationParamData(SystemData().ConfiguredCount);
    SystemData().CurrentStation = 0;
    const int picture = what.startsWith(QStringLiteral("window")) ? what.mid(6).toInt() : -1;
    SystemData().StationParams[0].Basic = SampleAnswers(picture < 0 ? 2 : picture % 4);

    KeptPanel panel;
    frmAutoSet1 first(BasicSettingsHooks{});
    first.resize(1100, 640);
    first.Activate();
    std::unique_ptr<QWidget> shown;
    QWidget* target = &first;
    if (picture >= 0) {
        first.SetDiagram(picture);
    } else {
        shown = Build(what, first, panel);
        if (!shown) {
            std::fprintf(stderr, "nothing called %s\n", qPrintable(what));
            return 2;
        }
        target = shown.get();
    }
    target->show();
    QApplication::processEvents();
    return target->grab().save(QString::fromUtf8(argv[6])) ? 0 : 1;
}

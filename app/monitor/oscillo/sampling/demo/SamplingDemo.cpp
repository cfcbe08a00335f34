// The sampling dialog over the timed stand-in, grabbed into pictures for looking at
// it (not a test of the suite):
//   KELDARE_DEMO_OUT=DIR KELDARE_DEMO_LANG=ja|en oscillo_sampling_demo
// writes DIR/sampling_LANG.png (a trigger during the record, waited for after 3000
// samples, with a bit channel whose station missed two reads and two steps whose time
// passed while a read waited) and
// DIR/sampling_stopped_LANG.png (the trigger read timed out).
#include "app/core/Language.h"
#include "app/core/Settings.h"
#include "app/monitor/oscillo/sampling/tests/SamplingFixture.h"
#include "app/monitor/oscillo/sampling/widgets/frmSampling.h"

#include <QPixmap>
#include <QPushButton>

namespace {

class SamplingDemo : public SamplingFixture {
protected:
    void Grab(frmSampling& dialog, const char* name)
    {
        const QString out = qEnvironmentVariable("KELDARE_DEMO_OUT", QStringLiteral("."));
        const QString lang = qEnvironmentVariable("KELDARE_DEMO_LANG", QStringLiteral("en"));
        const QString path = out + QStringLiteral("/%1_%2.png").arg(QLatin1String(name), lang);
        EXPECT_TRUE(dialog.grab().save(path)) << path.toStdString();
    }
    void Steps(frmSampling& dialog, std::uint32_t steps)
    {
        while (dialog.Engine().Steps() < steps && !dialog.Engine().Stopped()) {
            now += state.Setting.SamplingTime;
            dialog.SamplingTick();
        }
    }
};

TEST_F(SamplingDemo, Grab)
{
    Settings().LanguageBase =
        qEnvironmentVariable("KELDARE_DEMO_LANG") == QLatin1String("ja") ? kLanguageJapanese : kLanguageEnglish;
    InputBitChannel(1, 5, 1);
    timed.inputs[5] = 2;
    state.Setting.SamplingTime = 100;
    Trigger(kTriggerInside, SamplingMode::During);
    timed.inputScript = [](int) { return 0; };
    {
        frmSampling dialog(state, timed, Clock());
        dialog.show();
        Steps(dialog, 1000);
        timed.failures[5] = kResultTimeout;
        Steps(dialog, 1002);
        timed.failures.clear();
        Steps(dialog, 2000);
        // A read waits three sampling times: the steps whose time passed are missed.
        now += 3 * state.Setting.SamplingTime;
        for (std::uint32_t before = 0; before != dialog.Engine().Steps();) {
            before = dialog.Engine().Steps();
            dialog.SamplingTick();
        }
        Steps(dialog, 3000);
        dialog.LampTick();
        Grab(dialog, "sampling");
        dialog.CancelButton().click();
    }
    timed.failingTriggerReads = {timed.inputReads + 1200};
    frmSampling dialog(state, timed, Clock());
    dialog.show();
    Steps(dialog, 5000);
    dialog.SamplingTick();
    Grab(dialog, "sampling_stopped");
    dialog.CancelButton().click();
}

}  // namespace

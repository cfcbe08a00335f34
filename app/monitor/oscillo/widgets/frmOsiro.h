// The oscilloscope window: the bit area and the wave area with their scale bars,
// labels and legends, painted from the shared oscilloscope state; the scroll bar over
// the 8192 samples; Settings, Measurement Start, Scale Change and Play Back; the
// window's file read and written for the main window.
#pragma once

#include "app/monitor/MonitorDrive.h"
#include "app/monitor/MonitorView.h"
#include "app/monitor/oscillo/ChannelUnits.h"
#include "app/monitor/oscillo/sampling/SamplingEngine.h"
#include "app/monitor/oscillo/widgets/OsiroPaint.h"

#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <set>

class OsiroPlot;
class QDialog;
class QLabel;
class QPushButton;
class QScrollBar;

// How the window opens its dialogs. Run shows a modal dialog (exec when unset). In
// place of the sampling and the measurement-conditions dialogs, Sample may run a
// measurement (true when it handed a run over into the shared state) and Settings set
// up the channels and the trigger. Clock paces the sampling dialog's steps (the
// system's tick count when unset).
struct OsiroHooks {
    std::function<bool(QWidget& owner)> Sample;
    std::function<void(QWidget& owner)> Settings;
    std::function<void(QDialog&)> Run;
    SamplingEngine::Clock Clock;
};

class frmOsiro : public QWidget, public MonitorView {
    Q_OBJECT
public:
    // `drive` reads the units of the drawn channels, once per measurement and per loaded
    // file (the drive link when null).
    explicit frmOsiro(std::unique_ptr<MonitorDrive> drive = nullptr, OsiroHooks hooks = {}, QWidget* parent = nullptr);
    ~frmOsiro() override;

    // MonitorView: the Start button of the command state; the window's file through
    // OsiroDataLoad and OsiroDataSave.
    void EnableStart(bool enabled) override;
    [[nodiscard]] bool LoadFile(const QString& path) override { return OsiroDataLoad(path); }
    [[nodiscard]] bool SaveFile(const QString& path) override { return OsiroDataSave(path); }

    // The oscilloscope file read into the shared state and shown, or written from it;
    // a failure is reported (message 500) and leaves the window as it was.
    [[nodiscard]] bool OsiroDataLoad(const QString& path);
    [[nodiscard]] bool OsiroDataSave(const QString& path);

    void SetHooks(OsiroHooks hooks) { hooks_ = std::move(hooks); }

    // The buttons, as the user presses them.
    void PressSettings();
    void PressStart();
    void PressScale();
    void PressPlayBack();

    [[nodiscard]] bool HoldsData() const { return !blnNoWave_; }
    [[nodiscard]] int WaveStart() const { return intWaveStart_; }
    [[nodiscard]] const OsiroPaintView& PaintView() const { return view_; }
    [[nodiscard]] QScrollBar& ScrollBar() const { return *hsbWave_; }
    [[nodiscard]] QPushButton& StartButton() const { return *cmdStart_; }
    [[nodiscard]] QWidget& WaveArea() const;
    [[nodiscard]] QWidget& BitArea() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The labels of one channel: over and under its scale bar, and in both legends.
    struct ChannelLabels {
        QLabel* TanniUe = nullptr;
        QLabel* ScaleData = nullptr;
        QLabel* NowData = nullptr;
        QLabel* TanniSita = nullptr;
        QLabel* WaveKyokuban = nullptr;
        QLabel* WaveKoumoku = nullptr;
        QLabel* BitKyokuban = nullptr;
        QLabel* BitKoumoku = nullptr;
    };

    void CreateAreas();
    void CreateScaleBars();
    void CreateLegends();
    void CreateButtons();
    void SetWaveSpan();
    void RedrawWave();
    void ShowTimeLabels();
    void RefreshTimeLabels();
    void ShowChannelLabels();
    // The channels the areas draw now, and for each drawn analog channel its monitor
    // number, unit and present value.
    void DrawChannels();
    // `unanswered`: the stations whose unit read went unanswered in this drawing.
    void DrawWaveChannel(int channel, std::set<int>& unanswered);
    void RunDialog(QDialog& dialog);
    // A measurement through the sampling dialog; true when it handed a run over.
    [[nodiscard]] bool Sample();
    [[nodiscard]] ChannelLabels& Labels(int channel) { return labels_[static_cast<std::size_t>(channel)]; }

    std::unique_ptr<MonitorDrive> drive_;
    OsiroHooks hooks_;
    ChannelUnits units_;
    bool blnNoWave_ = true;
    int intWaveStart_ = -200;
    OsiroPaintView view_;
    std::array<ChannelLabels, kOsiroChannelCount> labels_{};
    OsiroPlot* picBit_ = nullptr;
    OsiroPlot* picWave_ = nullptr;
    std::array<OsiroPlot*, kOsiroChannelCount> picScale_{};
    QScrollBar* hsbWave_ = nullptr;
    QLabel* lblLeftVal_ = nullptr;
    QLabel* lblCenterVal_ = nullptr;
    QLabel* lblRightVal_ = nullptr;
    QPushButton* cmdSettei_ = nullptr;
    QPushButton* cmdStart_ = nullptr;
    QPushButton* cmdScale_ = nullptr;
    QPushButton* cmdSaisei_ = nullptr;
};

// "Trace Function Settings 2" (window kind 18): the trace parameters of the current
// station as a parameter list, the PC copy's present values beside the new values of
// the working settings, which become the updated values. OK writes them through the
// trace list's block write and closes the sheet; NG closes it and opens the settings
// dialog again. A station change refills it once for the new station. At its smallest
// its notice and buttons show whole above a few rows of the list.
#pragma once

#include "app/trace/TraceSetupHooks.h"
#include "app/trace/widgets/TraceStationRead.h"
#include "app/views/ListFormBase.h"

class QLabel;
class QPushButton;

class frmTraceSet2 : public ListFormBase {
    Q_OBJECT
public:
    frmTraceSet2(ListFormContext context, TraceSetupHooks hooks, QWidget* parent = nullptr);
    ~frmTraceSet2() override;

    // The sheet refilled for the current station from its settings (earlier edits are
    // lost), once they are read, a read a step (the sheet is disabled meanwhile).
    void ChangeTraceKyoku();
    // Whether the station's settings are still being read.
    [[nodiscard]] bool Reading() const;
    // Refills once when the station shown is no longer the current one.
    void RefreshForStation() override;

    [[nodiscard]] QPushButton& OkButton() const { return *cmdOK_; }
    [[nodiscard]] QPushButton& NgButton() const { return *cmdNG_; }
    [[nodiscard]] int ShownStation() const { return shownStation_; }

    // Outside the maximised state the sheet shows every column at its share and about
    // fifteen rows above its notice and buttons.
    [[nodiscard]] QSize sizeHint() const override;

protected:
    // The panel's texts and buttons follow its size and font.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The sheet closes whatever its values; the settings are no longer open.
    void closeEvent(QCloseEvent* event) override;

private:
    void Ok();
    void Ng();
    // The tops of the notice and of the buttons in the panel, and the panel's height,
    // from the heights of its texts and buttons.
    struct PanelRows {
        int Notice = 0;
        int Buttons = 0;
        int Height = 0;
    };
    [[nodiscard]] PanelRows PlacePanelRows() const;
    void LayoutPanel();
    [[nodiscard]] int ButtonWidth() const;
    // The sheet at least as large as its panel's texts and buttons and a few grid rows need.
    void KeepLeastSize();

    TraceSetupHooks hooks_;
    QWidget* panel_;
    QLabel* label1_;
    QLabel* label2_;
    QLabel* label3_;
    QPushButton* cmdOK_;
    QPushButton* cmdNG_;
    int shownStation_ = -1;
    TraceStationRead stationRead_{*this};
};

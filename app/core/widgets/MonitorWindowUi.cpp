/*
 * Carries the answers of the monitor lookups into a window's controls: the lookups decide entries,
 * texts and enabled states, and the functions here write them to the widgets. Nothing is kept
 * between calls, since the window hands in its controls and flags as pointers that may be null.
 * Disabling the start button reaches further than the button, because it returns the timer, both
 * flags and the hold button to the stopped state.
 */
#include "app/core/widgets/MonitorWindowUi.h"

#include "app/core/MonitorLookups.h"
#include "app/core/StringTable.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPalette>
#include <QTimer>

namespace {

constexpr int kStartCaption = 2005;

}  // namespace

void FillMonitorItemCombo(int station, int mask, QComboBox& combo)
{
    combo.clear();
    int selected = -1;
    for (const MonitorComboEntry& entry : MonitorItemEntries(station, mask, selected)) {
        combo.addItem(entry.Name, entry.ItemNo);
    }
    // MonitorItemEntries sets the index while it builds the list; if it stays -1, the box shows no
    // selection.
    combo.setCurrentIndex(selected);
}

void StepStation(QLineEdit& box, int direction)
{
    // Without a text to step to, the box keeps what it shows.
    if (const std::optional<QString> text = StepStationText(box.text(), direction)) {
        box.setText(*text);
        box.repaint();
    }
}

void InitStationBoxes(const MonitorStationRows& rows, std::optional<int> row)
{
    const QString text = FirstStationText();
    for (std::size_t i = 0; i < rows.txtKyokuNo.size(); ++i) {
        // With row = 2 only the third box is set; without a row all are.
        if (rows.txtKyokuNo[i] && (!row || *row == static_cast<int>(i))) {
            rows.txtKyokuNo[i]->setText(text);
        }
    }
}

void EnableStationControls(const MonitorStationRows& rows)
{
    const StationControlState state = StationControlsEnabled();
    for (std::size_t i = 0; i < rows.txtKyokuNo.size(); ++i) {
        if (rows.cboKoumoku[i])
            rows.cboKoumoku[i]->setEnabled(state.Items);
        if (rows.txtKyokuNo[i])
            rows.txtKyokuNo[i]->setEnabled(state.Stations);
        if (rows.spbKyokuban[i])
            rows.spbKyokuban[i]->setEnabled(state.Stations);
    }
}

void SetMonitorStartEnabled(const MonitorStartControls& controls, bool enabled)
{
    if (controls.sscmdStartButton) {
        controls.sscmdStartButton->setEnabled(enabled);
    }
    if (enabled) {
        return;
    }
    if (controls.tmrMonitor) {
        controls.tmrMonitor->stop();
        // Stopped first, because a running timer given interval 0 would fire on each pass of the
        // event loop.
        controls.tmrMonitor->setInterval(0);
    }
    if (controls.blnStartFlag)
        *controls.blnStartFlag = false;
    if (controls.sscmdStartButton)
        controls.sscmdStartButton->setText(LoadText(kStartCaption));
    if (controls.blnHold)
        *controls.blnHold = false;
    if (controls.sscmdPauseButton) {
        controls.sscmdPauseButton->setEnabled(false);
        SetHoldButtonLook(*controls.sscmdPauseButton, false);
    }
}

void SetHoldButtonLook(QAbstractButton& button, bool held)
{
    const HoldButtonLook look = HoldButtonLookFor(held);
    QFont font = button.font();
    font.setBold(look.Bold);
    button.setFont(font);
    QPalette palette = button.palette();
    // The colour number holds red in its low byte, so 0x0000FF gives QColor(255, 0, 0); -1 stands
    // for the application's own button text colour.
    palette.setColor(QPalette::ButtonText,
                     look.ForeColor == -1
                         ? QApplication::palette().color(QPalette::ButtonText)
                         : QColor(look.ForeColor & 0xFF, (look.ForeColor >> 8) & 0xFF, (look.ForeColor >> 16) & 0xFF));
    button.setPalette(palette);
    button.setText(LoadText(look.TextNo));
}

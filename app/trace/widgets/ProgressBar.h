// The progress-bar control of the trace read-back and the analyzer run: a bar that
// fills from the left in the fore colour and a centred percentage, drawn exclusive-or
// so the text under the bar shows in the back colour. Writing min or max alone does
// not redraw; writing Value, Percent or a colour does.
#pragma once

#include "app/trace/ProgressBarModel.h"

#include <QWidget>

class ProgressBar : public QWidget {
    Q_OBJECT
public:
    explicit ProgressBar(QWidget* parent = nullptr);

    [[nodiscard]] double min() const { return model_.Min; }
    void setMin(double value) { model_.Min = value; }
    [[nodiscard]] double max() const { return model_.Max; }
    void setMax(double value) { model_.Max = value; }
    [[nodiscard]] double Value() const { return model_.Value; }
    void setValue(double value);
    [[nodiscard]] double Percent() const { return model_.Percent(); }
    void setPercent(double percent);
    [[nodiscard]] std::uint32_t ForeColor() const { return model_.ForeColor; }
    void setForeColor(std::uint32_t bgr);
    [[nodiscard]] std::uint32_t BackColor() const { return model_.BackColor; }
    void setBackColor(std::uint32_t bgr);

    // Copies name, size, bold and italic of `font` into the control's own font.
    void SetBarFont(const QFont& font);

    // The design-time property store.
    void WriteProperties(ControlProperties& store) const { model_.Write(store); }
    void ReadProperties(const ControlProperties& store);

    // The state shown at the last redraw.
    [[nodiscard]] const ProgressBarModel& Drawn() const { return drawn_; }
    // The picture of what the control shows, at its size.
    [[nodiscard]] QImage Picture() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Redraw();

    ProgressBarModel model_;
    ProgressBarModel drawn_;
};

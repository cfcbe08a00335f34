/*
 * Fades a panel's colours towards the background behind it while it waits, and puts them back
 * afterwards. A property on the panel itself remembers the faded state, so none is kept here. A
 * repeating timer lets an owner renew the look as time passes.
 */
#include "app/link/widgets/WaitingLook.h"

#include "app/core/StringTable.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <cmath>

namespace {

constexpr char kWaitingProperty[] = "waitingLook";
constexpr int kTipText = 4955;

int Blend(int colour, int background)
{
    // Weighted per channel: at an opacity of 0.25, 0 over 200 would give 150.
    return static_cast<int>(std::lround(kWaitingOpacity * colour + (1.0 - kWaitingOpacity) * background));
}

}  // namespace

QColor WaitingColour(const QColor& colour, const QColor& background)
{
    return {Blend(colour.red(), background.red()), Blend(colour.green(), background.green()),
            Blend(colour.blue(), background.blue())};
}

QString WaitingTip()
{
    return LoadText(kTipText);
}

void ShowWaiting(QWidget& panel, bool waiting, const std::optional<QPalette>& live)
{
    // Read before the property changes: without a live palette the panel is reset only if it was
    // faded, so repeated calls don't wipe a palette of its own.
    const bool shown = ShownWaiting(panel);
    if (!waiting) {
        if (live) {
            panel.setPalette(*live);
        } else if (shown) {
            // Back to what its parent gives it.
            panel.setPalette(QPalette());
        }
        if (shown) {
            panel.setToolTip(QString());
            panel.setProperty(kWaitingProperty, false);
        }
        return;
    }
    const QColor behind = (panel.parentWidget() != nullptr ? panel.parentWidget()->palette() : QApplication::palette())
                              .color(QPalette::Window);
    QPalette faded = live ? *live : QPalette();
    // The background it fills fades; its text, whatever its colour, is grey on it.
    QColor back = behind;
    // A panel that doesn't fill its background shows what is behind it, so `back` keeps that
    // colour for the text blend.
    if (panel.autoFillBackground()) {
        back = WaitingColour(live ? live->color(QPalette::Window) : behind, behind);
        faded.setColor(QPalette::Window, back);
    }
    faded.setColor(QPalette::WindowText, WaitingColour(Qt::black, back));
    panel.setPalette(faded);
    panel.setToolTip(WaitingTip());
    panel.setProperty(kWaitingProperty, true);
}

bool ShownWaiting(const QWidget& panel)
{
    return panel.property(kWaitingProperty).toBool();
}

QTimer* StartAgeChecks(QObject& owner, std::function<void()> show)
{
    auto* timer = new QTimer(&owner);
    timer->setObjectName(QStringLiteral("tmrAgeCheck"));
    timer->setInterval(kAgeCheckInterval);
    // With the owner as context the connection ends when it goes, so `show` can't run for a
    // destroyed owner.
    QObject::connect(timer, &QTimer::timeout, &owner, std::move(show));
    timer->start();
    return timer;
}

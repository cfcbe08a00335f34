/*
 * Shows a splash window at program start and takes it away again. The picture is painted in code,
 * and three text lines are stacked upwards from its lower edge. One guarded pointer is the only
 * state: ShowSplash fills it, UnloadSplash closes the window it points to, and it turns null by
 * itself when the window is deleted. Showing twice or unloading without a splash therefore does
 * nothing.
 */
#include "app/core/widgets/frmStarting.h"

#include "app/core/PendingEvents.h"
#include "app/core/StringTable.h"
#include "app/core/widgets/CenterForm.h"

#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPointer>

#include <array>
#include <cmath>
#include <iterator>

namespace {

// Also sets the size of the window, which takes its size from the picture label.
constexpr QSize kPictureSize(480, 300);

// The splash while it is shown; it deletes itself when closed.
QPointer<QWidget>& Splash()
{
    static QPointer<QWidget> shown;
    return shown;
}

// The start picture: a drive's output wave over a dark field.
QPixmap StartPicture()
{
    QPixmap picture(kPictureSize);
    picture.fill(Qt::black);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient field(0, 0, 0, kPictureSize.height());
    field.setColorAt(0.0, QColor(0x10, 0x28, 0x50));
    // From 0.6 of the height down, here 180 of 300 pixels, the field stays black.
    field.setColorAt(0.6, Qt::black);
    p.fillRect(picture.rect(), field);
    const std::array<QColor, 3> phases = {QColor(0xff, 0x60, 0x40), QColor(0x60, 0xd0, 0x60), QColor(0x50, 0x90, 0xff)};
    for (std::size_t k = 0; k < phases.size(); ++k) {
        QPainterPath wave;
        for (int x = 0; x <= kPictureSize.width(); x += 4) {
            // The three waves are shifted by 2.0944 radians, a third of a turn, from one to the
            // next.
            const double angle = x / 60.0 + static_cast<double>(k) * 2.0944;
            // Swings 55 around 95, so the wave stays between 40 and 150, in the upper half.
            const double y = 95.0 - 55.0 * std::sin(angle);
            if (x == 0) {
                wave.moveTo(x, y);
            } else {
                wave.lineTo(x, y);
            }
        }
        p.setPen(QPen(phases[k], 3));
        p.drawPath(wave);
    }
    return picture;
}

QLabel* AddLine(QWidget& splash, const QString& font, const QString& text)
{
    auto* label = new QLabel(&splash);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QStringLiteral("color:white; background:transparent;"));
    if (!font.isEmpty()) {
        QFont f = label->font();
        f.setFamily(font);
        label->setFont(f);
    }
    label->setText(text);
    label->adjustSize();
    // Centres the line across the splash, so the splash must have its final width by now. The
    // height is set later by ShowSplash.
    label->move((splash.width() - label->width()) / 2, 0);
    return label;
}

}  // namespace

void ShowSplash()
{
    QPointer<QWidget>& splash = Splash();
    if (splash) {
        return;
    }
    splash = new QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                                      Qt::WindowDoesNotAcceptFocus);
    splash->setObjectName(QStringLiteral("frmStarting"));
    splash->setAttribute(Qt::WA_DeleteOnClose);
    // The selector names the window itself, so the black background is not passed on to the
    // labels.
    splash->setStyleSheet(QStringLiteral("QWidget#frmStarting { background:black; }"));
    auto* image = new QLabel(splash);
    image->setObjectName(QStringLiteral("imgStart"));
    image->setPixmap(StartPicture());
    image->adjustSize();
    splash->setFixedSize(image->size());
    CenterForm(*splash);
    const QString arial = QStringLiteral("Arial");
    std::array<QLabel*, 3> lines = {AddLine(*splash, QString(), LoadText(100)), AddLine(*splash, arial, LoadText(99)),
                                    AddLine(*splash, arial, LoadText(64))};
    int bottom = splash->height();
    // Goes from the last line to the first: the last one sits on the lower edge and each earlier
    // one on top of it.
    for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
        QLabel* line = *it;
        // The distance left gives the index in the array: 3 - 1 = 2 for the last line, 0 for the
        // first.
        line->setObjectName(QStringLiteral("lblName%1").arg(std::distance(it, lines.rend()) - 1));
        bottom -= line->height();
        line->move(line->x(), bottom);
    }
    // It takes no input; disabling it instead would grey its picture and lines.
    splash->setAttribute(Qt::WA_TransparentForMouseEvents);
    splash->show();
    splash->raise();
    // Painted at once and pending events run, so the splash is on screen even if the caller goes
    // on without returning to the event loop.
    splash->repaint();
    RunPendingEvents();
}

void UnloadSplash()
{
    if (QWidget* splash = Splash()) {
        // Closing also deletes the window, through WA_DeleteOnClose.
        splash->close();
    }
}

QWidget* SplashWindow()
{
    return Splash();
}

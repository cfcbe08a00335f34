/*
 * Stacks two small arrow buttons without gaps and names them after the widget, so that x yields
 * children xUp and xDown.
 */
#include "app/link/widgets/SpinButton.h"

#include <QToolButton>
#include <QVBoxLayout>

SpinButton::SpinButton(const QString& name, QWidget* parent) : QWidget(parent)
{
    setObjectName(name);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    up_ = new QToolButton(this);
    up_->setArrowType(Qt::UpArrow);
    up_->setObjectName(name + QStringLiteral("Up"));
    down_ = new QToolButton(this);
    down_->setArrowType(Qt::DownArrow);
    down_->setObjectName(name + QStringLiteral("Down"));
    for (QToolButton* b : {up_, down_}) {
        b->setFixedSize(18, 11);
        // Holding an arrow down keeps sending clicks.
        b->setAutoRepeat(true);
        layout->addWidget(b);
    }
}

/*
 * Fills a child window with a single greyed, centred label; `kind` indexes the window table for
 * its title, so it must be a valid entry there.
 */
#include "app/shell/frmPlaceholder.h"

#include "app/core/ReferenceData.h"

#include <QLabel>
#include <QVBoxLayout>

frmPlaceholder::frmPlaceholder(int kind, QWidget* parent) : QWidget(parent), kind_(kind)
{
    setObjectName(QStringLiteral("frmPlaceholder%1").arg(kind));
    auto* title = new QLabel(References().WindowTable.at(static_cast<std::size_t>(kind)).Title.trimmed(), this);
    title->setAlignment(Qt::AlignCenter);
    title->setEnabled(false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title);
}

/*
 * Builds and checks radio buttons whose caption index is also their id in the group.
 */
#include "app/views/OptionButtons.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>

void AddOptionButtons(QWidget& frame, QButtonGroup& group, const QString& name, const QStringList& captions)
{
    auto* layout = new QVBoxLayout(&frame);
    for (int i = 0; i < captions.size(); ++i) {
        auto* option = new QRadioButton(captions[i], &frame);
        option->setObjectName(name + QString::number(i));
        // The id is passed explicitly because QButtonGroup otherwise assigns negative ids, which
        // would not match the index.
        group.addButton(option, i);
        layout->addWidget(option);
    }
}

void SelectOption(QButtonGroup& group, int id)
{
    if (QAbstractButton* button = group.button(id)) {
        button->setChecked(true);
    }
}

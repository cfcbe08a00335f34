// A monitoring window's row (or meter) on a station showing an item, as the user picks
// them: the station typed into its box and left, then the item chosen from its list.
#pragma once

#include "app/monitor/widgets/MonitorFormBase.h"

#include <QComboBox>
#include <QLineEdit>

#include <gtest/gtest.h>

inline void PickRow(MonitorFormBase& w, int row, const QString& station, const char* item)
{
    w.StationBox(row).setText(station);
    emit w.StationBox(row).editingFinished();
    const int index = w.ItemList(row).findText(QString::fromLatin1(item));
    ASSERT_GE(index, 0) << item;
    w.ItemList(row).setCurrentIndex(index);
    emit w.ItemList(row).activated(index);
}

// The child window of a kind whose own window is not there yet: titled from the
// window table, it takes part in the child-window bookkeeping and answers the
// window-specific calls with nothing, counting the station changes it was told of;
// asked to read or write a file, it reports that it cannot.
#pragma once

#include "app/shell/ChildCommands.h"
#include "app/shell/ChildFiles.h"

#include <QWidget>

class frmPlaceholder : public QWidget, public ChildCommands, public ChildFiles {
public:
    explicit frmPlaceholder(int kind, QWidget* parent = nullptr);

    [[nodiscard]] int Kind() const { return kind_; }
    [[nodiscard]] int StationFollows() const { return stationFollows_; }
    void FollowStation() override { ++stationFollows_; }

private:
    int kind_;
    int stationFollows_ = 0;
};

#include "app/shell/MenuRules.h"

#include <utility>

bool MenuCommandRuns(MenuCommand command, int uiReady)
{
    switch (command) {
    case MenuCommand::Save:
    case MenuCommand::UserGroup1:
    case MenuCommand::UserGroup2:
    case MenuCommand::FileMenuOpened:
        return true;
    default:
        return uiReady != 0;
    }
}

int WindowKindOf(MenuCommand command)
{
    const std::pair<MenuCommand, int> kinds[] = {
        {MenuCommand::SystemSettings, 0},    {MenuCommand::AllList, 1},
        {MenuCommand::FunctionalList, 2},    {MenuCommand::UserGroup1, 3},
        {MenuCommand::UserGroup2, 4},        {MenuCommand::BasicSettings, 5},
        {MenuCommand::DataDisplay, 7},       {MenuCommand::MeterDisplay, 8},
        {MenuCommand::Oscilloscope, 9},      {MenuCommand::AlarmHistory, 10},
        {MenuCommand::VfdStatus, 11},        {MenuCommand::DiagnosisAlarm, 12},
        {MenuCommand::DiagnosisNoAlarm, 13}, {MenuCommand::TestRun, 14},
        {MenuCommand::AutoTuning, 15},       {MenuCommand::Trace, 16},
        {MenuCommand::Analyzer, 19},
    };
    for (const auto& [c, kind] : kinds) {
        if (c == command) {
            return kind;
        }
    }
    return -1;
}

std::vector<QRect> TileOneAboveTheOther(int count, QSize area)
{
    std::vector<QRect> places;
    if (count <= 0) {
        return places;
    }
    const int height = area.height() / count;
    for (int i = 0; i < count; ++i) {
        const int top = i * height;
        const int h = i == count - 1 ? area.height() - top : height;
        places.emplace_back(0, top, area.width(), h);
    }
    return places;
}

// The announcements of the system data: the station table changed (stations added,
// removed or loaded), one station's PC-side values changed, the current station
// changed. Windows connect to them and pull what they show from SystemData().
#pragma once

#include <QObject>

class SystemDataChanges : public QObject {
    Q_OBJECT

signals:
    void StationTableChanged();
    void StationValuesChanged(int station);
    void CurrentStationChanged(int station);
};

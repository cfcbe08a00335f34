#include "app/shell/RefusedStops.h"

#include "app/core/MessageBox.h"
#include "app/core/MessageBoxLayout.h"
#include "app/core/MessageCatalogue.h"
#include "app/core/StringTable.h"
#include "app/link/RunStopTexts.h"

#include <QStringList>

#include <algorithm>

namespace {

constexpr int kTextNote = 4910;
constexpr int kTextTakenNote = 4917;
constexpr int kTextExitAnyway = 4911;
constexpr int kTextStaysOnline = 4912;
constexpr int kSysMsgText = 1000;
constexpr int kTextTitle = 100;
// Yes and No, the exclamation icon, No the default.
constexpr int kAskExitStyle = 4 + 48 + kMsgSecondDefault;
constexpr int kAnswerYes = 6;

}  // namespace

QString RefusedStations(const std::vector<DriveRunRegistry::Failure>& refused)
{
    QStringList stations;
    for (const DriveRunRegistry::Failure& failure : refused) {
        const QString station = StopStation(failure.Station);
        if (!stations.contains(station)) {
            stations << station;
        }
    }
    return stations.join(QStringLiteral(", "));
}

QString StopNotTakenNote(const std::vector<DriveRunRegistry::Failure>& refused)
{
    return refused.empty() ? QString() : LoadText(kTextNote).arg(RefusedStations(refused));
}

QString StaysOnlineText(const std::vector<DriveRunRegistry::Failure>& refused)
{
    return LoadText(kTextStaysOnline).arg(RefusedStations(refused));
}

QString StopTakenNote(const std::vector<DriveRunRegistry::Failure>& before,
                      const std::vector<DriveRunRegistry::Failure>& now)
{
    return before.empty() || !now.empty() ? QString() : LoadText(kTextTakenNote).arg(RefusedStations(before));
}

QString ExitAnywayQuestion(const std::vector<DriveRunRegistry::Failure>& refused)
{
    return LoadText(kTextExitAnyway).arg(RefusedStations(refused));
}

QString StaysOnlineFollow(const std::vector<DriveRunRegistry::Failure>& failures)
{
    const bool outstanding = std::any_of(failures.begin(), failures.end(), [](const DriveRunRegistry::Failure& f) {
        return DriveRuns().RefusedOn(f.Station);
    });
    return outstanding ? QString() : StopTakenText(RefusedStations(failures));
}

bool StopDriveRunsForOffline()
{
    const std::vector<DriveRunRegistry::Failure> failures = DriveRuns().StopAll();
    if (!failures.empty()) {
        // The retries go on while the box is up: it says so once they were taken.
        ShowSystemMessage(kSysMsgText, StaysOnlineText(failures), [failures] { return StaysOnlineFollow(failures); });
    }
    return failures.empty();
}

bool MayEndWithRunsStopped()
{
    const std::vector<DriveRunRegistry::Failure> failures = DriveRuns().StopAll();
    if (failures.empty()) {
        return true;
    }
    return DisplayMsgbox(ExitAnywayQuestion(failures), kAskExitStyle, std::nullopt, LoadText(kTextTitle)) == kAnswerYes;
}

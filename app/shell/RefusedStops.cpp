#include "app/shell/RefusedStops.h"

#include "app/core/MessageBox.h"
#include "app/core/MessageBoxLayout.h"
#include "app/core/MessageCatalogue.h"
#include "app/core/StringTable.h"
#include "app/link/ResultCodes.h"
#include "app/link/RunStopTexts.h"

#include <QStringList>

#include <algorithm>

namespace {

constexpr int kTextNote = 4910;
constexpr int kTextTakenNote = 4917;
constexpr int kTextExitTaken = 4925;
// The texts of stops not taken: when no drive answered (the stops did not reach them),
// and when one refused its stop.
struct NotTakenTexts {
    int NotReached;
    int Refused;
};
constexpr NotTakenTexts kExitAnyway{4918, 4911};
constexpr NotTakenTexts kStaysOnline{4919, 4912};
constexpr int kSysMsgText = 1000;
constexpr int kTextTitle = 100;
// Yes and No, the exclamation icon, No the default.
constexpr int kAskExitStyle = 4 + 48 + kMsgSecondDefault;
constexpr int kAnswerYes = 6;

// A stop on one of the stations of `failures` is still refused.
bool StillRefused(const std::vector<DriveRunRegistry::Failure>& failures)
{
    return std::any_of(failures.begin(), failures.end(),
                       [](const DriveRunRegistry::Failure& f) { return DriveRuns().RefusedOn(f.Station); });
}

// The text of `texts` that fits the stops `refused`: a drive refused one, or none answered.
QString NotTakenText(const NotTakenTexts& texts, const std::vector<DriveRunRegistry::Failure>& refused)
{
    const bool answered = std::any_of(refused.begin(), refused.end(),
                                      [](const DriveRunRegistry::Failure& f) { return IsDriveRefusal(f.Result); });
    return LoadText(answered ? texts.Refused : texts.NotReached).arg(RefusedStations(refused));
}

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
    return NotTakenText(kStaysOnline, refused);
}

QString StopTakenNote(const std::vector<DriveRunRegistry::Failure>& before,
                      const std::vector<DriveRunRegistry::Failure>& now)
{
    return before.empty() || !now.empty() ? QString() : LoadText(kTextTakenNote).arg(RefusedStations(before));
}

QString ExitAnywayQuestion(const std::vector<DriveRunRegistry::Failure>& refused)
{
    return NotTakenText(kExitAnyway, refused);
}

QString StaysOnlineFollow(const std::vector<DriveRunRegistry::Failure>& failures)
{
    return StillRefused(failures) ? QString() : StopTakenText(RefusedStations(failures));
}

QString ExitAnywayFollow(const std::vector<DriveRunRegistry::Failure>& failures)
{
    return StillRefused(failures) ? QString() : LoadText(kTextExitTaken).arg(RefusedStations(failures));
}

bool StopDriveRunsForOffline()
{
    // A stop still refused keeps the line open, so its retries go on until the drive
    // takes it; the box names the stations and says so once they were taken.
    const std::vector<DriveRunRegistry::Failure> failures = DriveRuns().StopAll(DriveRunRegistry::TimedOut::Carried);
    if (!failures.empty()) {
        ShowSystemMessage(kSysMsgText, StaysOnlineText(failures), [failures] { return StaysOnlineFollow(failures); });
    }
    return failures.empty();
}

bool MayEndWithRunsStopped()
{
    const std::vector<DriveRunRegistry::Failure> failures = DriveRuns().StopAll(DriveRunRegistry::TimedOut::Carried);
    if (failures.empty()) {
        return true;
    }
    // The retries go on while the question is up: it says so once they were taken.
    const QString question = ExitAnywayQuestion(failures);
    const auto follow = [failures, question] {
        const QString taken = ExitAnywayFollow(failures);
        return taken.isEmpty() ? question : taken;
    };
    return DisplayFollowedMsgbox(question, kAskExitStyle, LoadText(kTextTitle), 1, follow) == kAnswerYes;
}

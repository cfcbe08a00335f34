/*
 * Runs the reading of the drive identities inside the batch window: the window calls back with
 * itself, and the callback wraps it as the progress that the reader asks about cancelling,
 * stations and waiting events.
 */
#include "app/transfer/SystemReadWindow.h"

#include "app/transfer/SystemBlockRead.h"
#include "app/transfer/frmAllrw.h"

namespace {

constexpr int kSystemReadCaption = 272;
constexpr int kReadingText = 1207;

// The batch window as the read's progress.
class WindowProgress final : public ReadProgress {
public:
    explicit WindowProgress(frmAllrw& window) : window_(window) {}
    bool Cancelled() override { return window_.Cancelled(); }
    void Update(int station) override { window_.UpdateProgress(station); }
    void LetEventsThrough() override { window_.LetEventsThrough(); }

private:
    frmAllrw& window_;
};

}  // namespace

int TransferSystemReader::Run(DriveIdentityTable& table)
{
    frmAllrw window(kSystemReadCaption, kReadingText, kStationCount, [&table](frmAllrw& frame) {
        WindowProgress progress(frame);
        ReadDriveIdentities(table, progress, FitFullIdentity);
    });
    (void)window.Run();
    // The identities come back through the table; a cancelled read gives the same result.
    return -1;
}

/*
 * Builds an alarm or diagnosis window together with the link object that forwards the main
 * window's calls to it. The kind picks the form class, and one template then makes the link, the
 * form and the connection between them.
 */
#include "app/shell/DiagnosisWindowLink.h"

#include "app/core/ReferenceRows.h"
#include "app/diagnosis/widgets/frmAlmRireki.h"
#include "app/diagnosis/widgets/frmArarmOff.h"
#include "app/diagnosis/widgets/frmArarmOn.h"
#include "app/diagnosis/widgets/frmStatsChk.h"
#include "app/shell/BusyWindow.h"
#include "app/shell/FrameKeys.h"

namespace {

template <typename Form>
ChildWindow DiagnosisForm(WindowContext& context)
{
    // The link comes first because the form's constructor needs its hooks. Attach must follow
    // before any command arrives, since the link forwards through a window pointer that is null
    // until then.
    auto link = std::make_unique<DiagnosisWindowLink>(context.Frame);
    auto* form = new Form(link->Hooks());
    link->Attach(*form);
    return LinkedWindow(form, std::move(link));
}

}  // namespace

ChildWindow DiagnosisWindowLink::Create(WindowContext& context, int kind)
{
    switch (kind) {
    case WkAlarmHistory:
        return DiagnosisForm<frmAlmRireki>(context);
    case WkHealthCheck:
        return DiagnosisForm<frmStatsChk>(context);
    case WkAlarmDiagnosis:
        return DiagnosisForm<frmArarmOn>(context);
    // Kinds other than the three above end here; there is no failure result.
    default:
        return DiagnosisForm<frmArarmOff>(context);
    }
}

DiagnosisHooks DiagnosisWindowLink::Hooks()
{
    DiagnosisHooks hooks;
    hooks.CommonKeyDown = FrameKeyHook(frame_);
    hooks.OpeningBusy = [](bool busy, const QString& title) { SetOpeningBusy(busy, title); };
    return hooks;
}

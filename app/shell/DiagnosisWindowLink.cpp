#include "app/shell/DiagnosisWindowLink.h"

#include "app/shell/FrameKeys.h"

DiagnosisHooks DiagnosisWindowLink::Hooks()
{
    DiagnosisHooks hooks;
    hooks.CommonKeyDown = FrameKeyHook(frame_);
    return hooks;
}

#include "app/shell/AnalyzerWindowLink.h"

#include "app/shell/FrameKeys.h"
#include "app/shell/ShellState.h"

AnalyzerWindowHooks AnalyzerWindowLink::Hooks()
{
    AnalyzerWindowHooks hooks;
    hooks.CommonKeyDown = FrameKeyHook(frame_);
    hooks.ResultPresent = [this](bool present) {
        Shell().AnalyzerResultPresent = present;
        if (window_ != nullptr && updateCommandState_) {
            updateCommandState_();
        }
    };
    return hooks;
}

bool AnalyzerWindowLink::LoadFile(FileKind kind, const QString& path)
{
    return kind == FileKind::Analyzer ? window_->LoadAnalyzerData(path) : ChildFiles::LoadFile(kind, path);
}

bool AnalyzerWindowLink::SaveFile(FileKind kind, const QString& path, int oldFormat)
{
    return kind == FileKind::Analyzer ? window_->SaveAnalyzerData(path) : ChildFiles::SaveFile(kind, path, oldFormat);
}

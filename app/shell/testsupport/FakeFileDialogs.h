// File dialogs for tests: every dialog asked is recorded and answered with the next
// queued path (nothing queued, or a queued nullopt, is Cancel).
#pragma once

#include "app/shell/FileCommands.h"

#include <deque>
#include <memory>
#include <vector>

struct FileDialogLog {
    std::vector<FileDialogSpec> opens;
    std::vector<FileDialogSpec> saves;
    std::deque<std::optional<QString>> answers;
};

class FakeFileDialogs : public FileDialogs {
public:
    explicit FakeFileDialogs(std::shared_ptr<FileDialogLog> log = std::make_shared<FileDialogLog>())
        : log_(std::move(log))
    {
    }
    std::optional<QString> AskOpen(const FileDialogSpec& spec) override { return Answer(log_->opens, spec); }
    std::optional<QString> AskSave(const FileDialogSpec& spec) override { return Answer(log_->saves, spec); }
    [[nodiscard]] FileDialogLog& Log() { return *log_; }

private:
    std::optional<QString> Answer(std::vector<FileDialogSpec>& log, const FileDialogSpec& spec)
    {
        log.push_back(spec);
        if (log_->answers.empty()) {
            return std::nullopt;
        }
        std::optional<QString> a = log_->answers.front();
        log_->answers.pop_front();
        return a;
    }

    std::shared_ptr<FileDialogLog> log_;
};

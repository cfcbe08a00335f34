// The busy window of going ONLINE: an hourglass and a small window naming the
// station being prepared, with a Cancel button. Only that window takes input while
// it shows; painting and timers run between requests. The window that owns the
// switch shows the new line state through `applyState`.
#pragma once

#include "app/link/LineControlSequence.h"

#include <functional>
#include <memory>

class QProgressDialog;
class QWidget;

class OnlineProgress : public LineControlHost {
public:
    OnlineProgress(QWidget* parent, std::function<void(bool online)> applyState);
    ~OnlineProgress() override;
    OnlineProgress(const OnlineProgress&) = delete;
    OnlineProgress& operator=(const OnlineProgress&) = delete;

    void BeginProgress(int stations) override;
    [[nodiscard]] bool StationProgress(int done, int station) override;
    [[nodiscard]] bool BetweenRequests() override;
    void EndProgress() override;
    void ApplyLineState(bool online) override;

private:
    QWidget* parent_;
    std::function<void(bool)> applyState_;
    std::unique_ptr<QProgressDialog> window_;
};

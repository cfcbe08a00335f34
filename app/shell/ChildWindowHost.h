// The child windows of the main window, kinds 0 to 20: opening one of a kind (or
// activating the one open) inside its load bracket, the bookkeeping when a window
// activates, deactivates or closes, keyed on that window, the command state for the
// active one, and telling it that the current station changed. Each kind is made by
// its link's factory, one line of the host's table.
#pragma once

#include "app/shell/ChildWindow.h"

#include <QObject>
#include <QPointer>

#include <memory>
#include <vector>

struct ActivationState;
class QMdiArea;
class QMdiSubWindow;
class QWidget;
class ShellControls;

class ChildWindowHost : public QObject, public ChildWindows {
public:
    ChildWindowHost(QMdiArea& area, ShellControls& controls);
    ~ChildWindowHost() override;

    // Opens the window of `kind` or activates the one that is open; null for a kind outside 0 to 20.
    QMdiSubWindow* Open(int kind) override;

    // The MDI area the children open in.
    [[nodiscard]] QMdiArea& Area() const override { return area_; }

    // The active child window's kind (-1 none), widget, list and own calls.
    [[nodiscard]] int ActiveKind() const;
    [[nodiscard]] QWidget* ActiveWidget() const;
    [[nodiscard]] ListWindow* ActiveList() const;
    [[nodiscard]] ChildCommands* ActiveCommands() const;
    [[nodiscard]] ChildFiles* ActiveFiles() const;
    // The open window of a kind, its own calls and its files, or null.
    [[nodiscard]] QWidget* WindowOf(int kind) const override;
    [[nodiscard]] ChildCommands* CommandsOf(int kind) const;
    [[nodiscard]] ChildFiles* FilesOf(int kind) const;
    // The kind of an open list window, -1 when it is none of the children.
    [[nodiscard]] int KindOf(const ListWindow& list) const;
    // True while a window that asks about its unsaved values when it closes is open.
    [[nodiscard]] bool AnyListOpen() const;
    [[nodiscard]] int Count() const override { return static_cast<int>(children_.size()); }

    // The shared controls set for the active child window (nothing without one).
    void UpdateCommandState() override;
    // The active child window follows a new current station.
    void FollowStation();
    // The focus to the active child window, on its control that had it last; false
    // when none is open.
    bool FocusActive();
    // From now on closing windows changes no shared control (the main window is ending).
    void Detach() { detached_ = true; }

private:
    struct Child;

    [[nodiscard]] Child* Find(const QMdiSubWindow* sub) const;
    [[nodiscard]] Child* FindKind(int kind) const;
    [[nodiscard]] Child* Active() const;
    void UpdateCommandState(const Child& child);
    void Activated(QMdiSubWindow* sub);
    // The main window's menus, strips and title for a window of `kind` becoming active,
    // or closing; its kind marked open or closed. What else the change asks is returned.
    ActivationState ChildActivated(int kind, bool closing);
    void Deactivated(const Child& child);
    void Closed(const QMdiSubWindow* sub);

    QMdiArea& area_;
    ShellControls& controls_;
    WindowContext context_;
    std::vector<std::unique_ptr<Child>> children_;
    QPointer<QMdiSubWindow> previous_;
    bool detached_ = false;
};

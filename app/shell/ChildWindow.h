// One child window as the main window keeps it, and how a window kind makes one: its
// widget, the list it shows (list windows), and the main window's calls on it and on
// its files, which the window's link owns. Each kind's factory lives with its link.
#pragma once

#include "app/shell/ChildCommands.h"
#include "app/shell/ChildFiles.h"

#include <memory>
#include <type_traits>

class ListWindow;
class QMdiArea;
class QMdiSubWindow;
class QWidget;
class ShellControls;

struct ChildWindow {
    QWidget* Widget = nullptr;
    ListWindow* List = nullptr;
    std::unique_ptr<ChildCommands> Commands;
    // The window's files: its link's, else OwnFiles.
    ChildFiles* Files = nullptr;
    std::unique_ptr<ChildFiles> OwnFiles;
};

// What a window may ask of the child windows' host: open a kind (or bring up the open
// one), the open window of a kind, how many are open, the active child's commands
// refreshed, and the MDI area.
class ChildWindows {
public:
    virtual ~ChildWindows() = default;
    virtual QMdiSubWindow* Open(int kind) = 0;
    [[nodiscard]] virtual QWidget* WindowOf(int kind) const = 0;
    [[nodiscard]] virtual int Count() const = 0;
    virtual void UpdateCommandState() = 0;
    [[nodiscard]] virtual QMdiArea& Area() const = 0;
};

// What a window kind's factory is given: the main window, its shared controls, and the
// host, for windows that open, look up or refresh other children.
struct WindowContext {
    QWidget& Frame;
    ShellControls& Controls;
    ChildWindows& Host;
};

// Makes the window of `kind`; a dialog kind shows its dialog instead.
using WindowFactory = ChildWindow (*)(WindowContext& context, int kind);
using DialogOpener = void (*)(WindowContext& context, int kind);

// A window whose link makes the main window's calls (and, when the link is also its
// ChildFiles, reads and writes the window's files).
template <typename Link>
[[nodiscard]] ChildWindow LinkedWindow(QWidget* widget, std::unique_ptr<Link> link)
{
    ChildWindow child;
    child.Widget = widget;
    if constexpr (std::is_base_of_v<ChildFiles, Link>) {
        child.Files = link.get();
    } else {
        child.OwnFiles = std::make_unique<ChildFiles>();
        child.Files = child.OwnFiles.get();
    }
    child.Commands = std::move(link);
    return child;
}

// A window that makes none of the window-specific calls (it follows the announced
// station change on its own) and has no files of its own: asked to read or write one,
// it reports that it cannot.
[[nodiscard]] ChildWindow PlainWindow(QWidget* widget);
// A parameter list window: its rows saved as a parameter, comma-separated or spreadsheet file.
[[nodiscard]] ChildWindow ListChildWindow(QWidget* widget, ListWindow& list);

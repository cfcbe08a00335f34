// Setting up the trace and analyzer windows: a dialog is centred and given the
// configured font, a window takes its kind and title from its window number, and
// every control gets its texts from its tag. An MDI child has been put into its
// busy bracket, font and size by the main window when it opened it.
#pragma once

#include "app/trace/TraceHooks.h"

#include <QString>

class QWidget;

// `tagText` the window number ("16" to "20"), `captionText` a caption of its own;
// either may be empty. Loads the current station's parameter definitions for the
// window's kind when a station is configured.
void InitChildForm(QWidget& form, const TraceHooks& hooks, const QString& tagText = QString(),
                   const QString& captionText = QString());
// A window's activation: the main window's bookkeeping and command bar, then the focus.
void ActivateChildForm(QWidget& form, const TraceHooks& hooks);
// A window's unloading: the main window's bookkeeping.
void ReleaseChildForm(const TraceHooks& hooks);

// True when the form is a child window of the main window's MDI area.
[[nodiscard]] bool IsMdiChild(const QWidget& form);

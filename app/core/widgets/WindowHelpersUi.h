// The small helpers many windows share on their controls: selecting a text box's
// text, finding an entry of a list or combo box, enabling the main window's
// operation-mode buttons and File save items, and enabling every control of a form.
#pragma once

#include <QString>

#include <functional>

class QAction;
class QLineEdit;
class QWidget;

// Selects the whole text of the box (called when it gets the focus).
void SelectAllText(QLineEdit& box);

// For a combo box or a list box: the index of the first entry equal to `text`;
// 0 when none is and for any other kind of control.
[[nodiscard]] int FindListIndex(const QString& text, const QWidget* control);

// The three operation-mode buttons EXT, PU and LNK; a missing one is skipped.
void EnableDriveModeButtons(QWidget* ext, QWidget* pu, QWidget* lnk, bool enabled);

// The File menu's Save, Save As and Print; a missing one is skipped.
void EnableFileSaveItems(QAction* save, QAction* saveAs, QAction* print, bool enabled);

// Captions each open parameter window (`windowOf` gives the window of a kind, or
// null) with its title and the file it shows: `listFile`, the parameter-list file
// of the current station, or the system file.
void SetListWindowCaptions(const std::function<QWidget*(int kind)>& windowOf, const QString& listFile);

// Every control of the form, at any depth.
void EnableAllControls(QWidget& form, bool enabled);

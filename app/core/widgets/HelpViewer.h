// Opens a help file at a help context in the help viewer. Help pages are HTML files
// named "<context>.html" in a folder beside the help file named after it without its
// extension; the system ships none, and the viewer says so for an item without a page.
#pragma once

#include <QString>

class QWidget;

// The page of `context` for `helpFile`, or an empty text when none is installed.
[[nodiscard]] QString HelpPagePath(const QString& helpFile, long context);

// The viewer's object name; it carries the context it shows as property "helpContext".
inline constexpr const char* kHelpViewerName = "HelpViewer";

// Shows the page of `context` in the help viewer, or the plain notice that there is none.
void ShowHelp(QWidget* parent, const QString& helpFile, long context);

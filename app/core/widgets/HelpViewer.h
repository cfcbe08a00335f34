// Opens a help file at a help context. Help pages are HTML files named
// "<context>.html" in a folder beside the help file named after it without its
// extension; when no page is installed for the item, the user is told so.
#pragma once

#include <QString>

class QWidget;

// The page of `context` for `helpFile`, or an empty text when none is installed.
[[nodiscard]] QString HelpPagePath(const QString& helpFile, long context);

// Shows the page in a help window, or says plainly that there is none.
void ShowHelp(QWidget* parent, const QString& helpFile, long context);

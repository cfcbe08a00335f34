// The path that the editor's command line names: every argument after the program
// name joined by single blanks, one pair of enclosing double quotes dropped.
#pragma once

#include <QString>
#include <QStringList>

[[nodiscard]] QString CommandLinePath(const QStringList& arguments);

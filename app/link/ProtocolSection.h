// The section [Protocol] of the settings file: reading it into the communication
// settings (every key with a value outside its accepted form takes its default,
// silently) and writing the keys the settings dialog saves.
#pragma once

#include "app/link/CommSettings.h"

#include <QString>

// The settings as the section of `file` gives them.
[[nodiscard]] CommSettings ParseProtocolSection(const QString& file);

// Reads the section of the settings file in use into the held settings.
void ReadCommSettings();

// Writes the ten keys of the settings dialog's Save, in order; Retry is never
// written. True when every key was written.
[[nodiscard]] bool WriteProtocolSection(const QString& file, const CommSettings& settings);

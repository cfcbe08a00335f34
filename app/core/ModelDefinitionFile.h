// A model definition file read from its path into the one model object that the
// system data and the parameter definitions take.
#pragma once

#include "modelfile/ModelFile.h"

#include <QString>

#include <string>

// Reads and parses the file at `path`. False with a description when it cannot be
// read (`model` then empty) or the reader refuses it (`model` holds what was read
// before the refusal, Stop set when a record could not be read).
[[nodiscard]] bool LoadModelDefinition(const QString& path, ModelFileContents& model, std::string& error);

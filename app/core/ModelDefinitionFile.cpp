/*
 * Loads a model file from disk in two steps, a size-limited read and a parse with the code page
 * chosen by file name.
 */
#include "app/core/ModelDefinitionFile.h"

#include "app/core/FileErrors.h"

bool LoadModelDefinition(const QString& path, ModelFileContents& model, std::string& error)
{
    model = ModelFileContents();
    std::string bytes;
    if (const int number = ReadFileBytes(path, bytes, kMaxModelFileSize); number != 0) {
        error = ErrorDescription(number).toStdString();
        return false;
    }
    return ParseModelFile(bytes, ModelFileCodePage(path.toStdString()), model, error);
}

/*
 * Joins the byte format to the shared file routines: a save hands over finished bytes, a load
 * passes in the parser to run.
 */
#include "app/analyzer/AnalyzerFileIo.h"

bool SaveAnalyzerFile(const QString& path, const AnalyzerResultTable& result, const AnalyzerRawTable& raw)
{
    return SaveDataFile(path, WriteAnalyzerFileBytes(result, raw));
}

bool LoadAnalyzerFile(const QString& path, AnalyzerFileContent& content)
{
    return LoadDataFile(path, kAnalyzerFileLimit, [&content](std::string_view bytes, int& errNo) {
        return ReadAnalyzerFileBytes(bytes, content, errNo);
    });
}

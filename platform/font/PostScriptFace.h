// The installed face a PostScript name stands for, as a PDF file names the fonts it
// embeds ("NotoSansCJKjp-Regular").
#pragma once

#include <QRawFont>
#include <QString>

// The face of that name as Qt draws it; an invalid font when no installed face has it.
[[nodiscard]] QRawFont FaceOfPostScriptName(const QString& name);

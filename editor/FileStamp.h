// What one editor window last read from or wrote to its file: the path and a hash
// of the bytes, so a save can tell that the file changed on disk since (a save from
// another window, another program), however soon after and whatever its size.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

class FileStamp {
public:
    FileStamp() = default;
    // `bytes` as the content of `path`.
    FileStamp(const QString& path, QByteArrayView bytes);

    // True when `path` is this stamp's file and the file there now holds other bytes
    // or cannot be read. A missing file, another file or an empty stamp is no change.
    [[nodiscard]] bool ChangedOnDisk(const QString& path) const;

private:
    QString path_;
    QByteArray hash_;
};

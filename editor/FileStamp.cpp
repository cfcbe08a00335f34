/*
 * Remembers a file by absolute path and SHA-256 hash, and later hashes its content again to detect
 * a change.
 */
#include "editor/FileStamp.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

namespace {

QByteArray Hash(QByteArrayView bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

}  // namespace

FileStamp::FileStamp(const QString& path, QByteArrayView bytes) : path_(QFileInfo(path).absoluteFilePath()), hash_(Hash(bytes))
{
}

bool FileStamp::ChangedOnDisk(const QString& path) const
{
    // QFileInfo compares the locations, so another spelling of the same path still matches.
    if (path_.isEmpty() || QFileInfo(path) != QFileInfo(path_) || !QFileInfo::exists(path)) {
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return true;
    }
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // A read that breaks off counts as changed.
    return !hash.addData(&file) || file.error() != QFileDevice::NoError || hash.result() != hash_;
}

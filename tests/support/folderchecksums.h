#pragma once

#include <QByteArray>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QString>

// Every file under `folder` (the program's own hidden working files aside) with its
// SHA-256, by path relative to the folder: what a backup and its restore must agree on.
inline QMap<QString, QByteArray> folderChecksums(const QString& folder)
{
    QMap<QString, QByteArray> sums;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (it.fileName().startsWith(QStringLiteral(".velmora-")))
            continue;
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        sums.insert(QDir(folder).relativeFilePath(path),
                    QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex());
    }
    return sums;
}

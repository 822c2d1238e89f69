#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// What a backup says about itself, stored in it as one JSON entry: the program and version
// that made it, when, and each file with its size and SHA-256. A restore believes nothing
// in a ZIP that this list does not vouch for.
struct BackupManifest {
    struct File {
        QString name; // relative to the program folder, '/' between folders
        qint64 size = 0;
        QByteArray sha256; // lower-case hexadecimal
        bool operator==(const File&) const = default;
    };

    static const QString FileName;
    // The largest manifest read: some 400,000 files' lines fit, one made to exhaust memory does not.
    static constexpr qint64 MaxBytes = 64 * 1024 * 1024;

    QString program;
    QString version;
    QDateTime date;
    QList<File> files;

    QByteArray encode() const;
    // Nothing when the bytes are not a manifest of this program, or one of its names is not
    // safe to restore (see isSafeName), or a name is listed twice.
    static std::optional<BackupManifest> decode(QByteArrayView bytes);

    // A relative name that stays inside the folder it is restored into: no absolute path, no
    // "." or ".." part, no empty part, no backslash or control character, no part over 255
    // bytes, and none of the program's own working files (".velmora-...").
    static bool isSafeName(const QString& name);

    qint64 totalSize() const;
};

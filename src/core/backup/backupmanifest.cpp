/*
 * Turns the backup manifest to and from indented JSON: the program name, the version, a UTC ISO
 * date and one line per file with its name, size and lower-case hex SHA-256. decode refuses
 * anything that does not fit exactly, such as a text over MaxBytes, another program, a bad date,
 * an unsafe or repeated name, a size that is not a whole number, or a malformed digest, so later
 * checks can rely on every listed line. isSafeName is also what BackupCheck applies to every ZIP
 * entry name.
 */
#include "backupmanifest.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

const QString BackupManifest::FileName = QStringLiteral("velmora-copia.json");

namespace {

const QString Program = QStringLiteral("Velmora");

// A digest must be exactly 64 lower-case hex digits, the hex form of a 32-byte SHA-256; upper case
// is refused.
bool isHexDigest(const QByteArray& text)
{
    if (text.size() != 64)
        return false;
    for (const char c : text) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    }
    return true;
}

} // namespace

QByteArray BackupManifest::encode() const
{
    QJsonArray list;
    for (const File& file : files) {
        list.append(QJsonObject{{QStringLiteral("name"), file.name},
                                {QStringLiteral("size"), double(file.size)},
                                {QStringLiteral("sha256"), QString::fromLatin1(file.sha256)}});
    }
    const QJsonObject root{{QStringLiteral("program"), program},
                           {QStringLiteral("version"), version},
                           {QStringLiteral("date"), date.toUTC().toString(Qt::ISODate)},
                           {QStringLiteral("files"), list}};
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

std::optional<BackupManifest> BackupManifest::decode(QByteArrayView bytes)
{
    // The length is checked before any parsing takes place.
    if (bytes.size() > MaxBytes)
        return std::nullopt;
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes.toByteArray(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject root = document.object();
    BackupManifest manifest;
    // Missing keys read as empty strings or an invalid date, which the check below refuses.
    manifest.program = root.value(QStringLiteral("program")).toString();
    manifest.version = root.value(QStringLiteral("version")).toString();
    manifest.date = QDateTime::fromString(root.value(QStringLiteral("date")).toString(), Qt::ISODate);
    if (manifest.program != Program || manifest.version.isEmpty() || !manifest.date.isValid() ||
        !root.value(QStringLiteral("files")).isArray())
        return std::nullopt;
    QSet<QString> seen;
    const QJsonArray list = root.value(QStringLiteral("files")).toArray();
    for (const QJsonValue& value : list) {
        const QJsonObject item = value.toObject();
        File file;
        file.name = item.value(QStringLiteral("name")).toString();
        // A missing or non-numeric size reads as -1 and is refused.
        const double size = item.value(QStringLiteral("size")).toDouble(-1);
        file.sha256 = item.value(QStringLiteral("sha256")).toString().toLatin1();
        // Sizes are whole numbers a double holds exactly (up to 2^53).
        if (!isSafeName(file.name) || size < 0 || size > 9007199254740992.0 || size != double(qint64(size)) ||
            !isHexDigest(file.sha256) || seen.contains(file.name))
            return std::nullopt;
        // The conversion is exact, since the check above allows only whole numbers up to 2^53.
        file.size = qint64(size);
        seen.insert(file.name);
        manifest.files.append(file);
    }
    return manifest;
}

bool BackupManifest::isSafeName(const QString& name)
{
    // The manifest's own name is refused, so no data entry can pass itself off as the manifest.
    if (name.isEmpty() || name.size() > 4096 || name == FileName)
        return false;
    for (const QChar c : name) {
        // Control characters, DEL, backslash and the replacement character (left behind by
        // undecodable bytes) are all refused.
        if (c.unicode() < 32 || c.unicode() == 127 || c == u'\\' || c == QChar::ReplacementCharacter)
            return false;
    }
    // An empty part refuses leading, trailing or doubled slashes, e.g. "/a", "a/" and "a//b"; "."
    // and ".." would step outside the named folder.
    const QStringList parts = name.split(u'/');
    for (const QString& part : parts) {
        // A part may not exceed 255 UTF-8 bytes or start with the program's reserved dot prefix.
        if (part.isEmpty() || part == u"." || part == u".." || part.toUtf8().size() > 255 ||
            part.startsWith(QStringLiteral(".velmora-")))
            return false;
    }
    return true;
}

qint64 BackupManifest::totalSize() const
{
    // The sum of every listed size, used as the whole that progress counts towards.
    qint64 total = 0;
    for (const File& file : files)
        total += file.size;
    return total;
}

#pragma once

#include <QString>

// A text file of Windows INI sections ("[name]" on a line of its own) and "key=value"
// lines. Section and key names ignore case; lines may end with CR LF or LF. The file is
// opened for each read or write and released at once. A write changes only the line of
// its key (or adds it) and keeps every other byte of the file as it was; it writes a
// complete new file and renames it over the old one, so an interrupted write leaves the
// old file whole. Texts are Windows-1252. Failures throw StorageError.
class IniFile {
public:
    explicit IniFile(QString path);

    const QString& path() const { return m_path; }

    // The value of `key` in `section`, without the blanks around it; `defaultValue` when
    // the file, the section or the key is missing. A file that exists but cannot be read
    // is a failure.
    QString value(const QString& section, const QString& key, const QString& defaultValue = {}) const;

    // Sets the value, creating the file, the section or the key when missing.
    void setValue(const QString& section, const QString& key, const QString& value);

private:
    QString m_path;
};

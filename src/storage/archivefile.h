#pragma once

#include "recordfile.h"
#include "schedaarredo.h"

#include <QString>

// The furniture archive `Catalogo_Camere.pro`, open for one user operation.
// Cards are numbered from 1 (record index + 1). Failures throw StorageError.
class ArchiveFile {
public:
    static const QString FileName;

    explicit ArchiveFile(const QString& programFolder);

    int count() const { return int(m_file.count()); }
    TSchedaArredo read(int number) { return TSchedaArredo::decode(m_file.read(number - 1)); }
    void overwrite(int number, const TSchedaArredo& card) { m_file.overwrite(number - 1, card.encode()); }
    // Returns the new card's number.
    int append(const TSchedaArredo& card) { return int(m_file.append(card.encode())) + 1; }
    // Every whole record at once, for the scans that read the whole archive.
    QByteArray readAll() { return m_file.readAll(); }
    // Cards firstNumber .. firstNumber + count - 1 as one block of records, so a scan of a
    // large archive holds only a part of it at a time.
    QByteArray readRange(int firstNumber, int count) { return m_file.readRange(firstNumber - 1, count); }

private:
    RecordFile m_file;
};

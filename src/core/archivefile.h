#pragma once

#include "core/recordfile.h"
#include "core/schedaarredo.h"

#include <QString>

#include <optional>

// The furniture archive `Catalogo_Camere.pro`, open for one user operation.
// Cards are numbered from 1 (record index + 1). Failures throw StorageError; a file kept
// locked by another workstation throws StorageBusy.
class ArchiveFile {
public:
    static const QString FileName;

    explicit ArchiveFile(const QString& programFolder);

    int count() const { return int(m_file.count()); }
    TSchedaArredo read(int number) { return TSchedaArredo::decode(m_file.read(number - 1)); }
    void overwrite(int number, const TSchedaArredo& card) { m_file.overwrite(number - 1, card.encode()); }
    // Overwrites card `number` only if it still holds `shown`, the card as the window
    // read it; otherwise (another workstation saved it meanwhile) writes nothing and
    // returns the card as it is now.
    std::optional<TSchedaArredo> overwriteIfUnchanged(int number, const TSchedaArredo& card, const TSchedaArredo& shown)
    {
        return m_file.overwriteIfUnchanged(number - 1, card, shown);
    }
    // Returns the new card's number.
    int append(const TSchedaArredo& card) { return int(m_file.append(card.encode())) + 1; }
    // Every whole record at once, for the scans that read the whole archive.
    QByteArray readAll() { return m_file.readAll(); }
    // Cards firstNumber .. firstNumber + count - 1 as one block of records, so a scan of a
    // large archive holds only a part of it at a time.
    QByteArray readRange(int firstNumber, int count) { return m_file.readRange(firstNumber - 1, count); }
    void readRange(int firstNumber, int count, QByteArray& block) { m_file.readRange(firstNumber - 1, count, block); }
    // A shared lock over several reads, so that a scan sees the archive as one state.
    RecordFile::Lock lockForReading() const { return m_file.lock(RecordFile::Access::Shared); }

private:
    RecordFile m_file;
};

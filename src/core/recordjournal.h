#pragma once

#include <QByteArray>
#include <QString>

// The rollback journal of a record overwrite. Before a record is overwritten in place, its
// old bytes and their place go into a journal file beside the record file, synced; the
// overwrite follows, synced; then the journal is removed. A journal found afterwards means
// an overwrite was cut off (a power cut, a kill, a lost share) at some byte: putting the old
// record back gives the file as it was before, whole. A journal that is itself cut short
// (checksum wrong) was cut before the overwrite began, and is only removed.
//
// The journal is written and read under the record file's exclusive lock, so no other
// workstation sees it half-done.
namespace RecordJournal {

// ".velmora-giornale-<name>" beside `recordPath`: hidden, and never part of a backup.
QString pathFor(const QString& recordPath);

// Writes and syncs the journal of the record at byte `offset` that holds `old`. False, with
// nothing left behind, when it cannot be written whole (a full disk).
bool write(const QString& recordPath, qint64 offset, const QByteArray& old);

// Removes the journal after a completed overwrite.
void remove(const QString& recordPath);

enum class Recovery {
    None,       // no journal
    RolledBack, // the old record is back in place
    Discarded,  // a journal cut short: the file was not touched
    Failed,     // the old record could not be written back; the journal stays for next time
};

// Puts back the record a journal left beside the open record file `descriptor` holds, and
// removes the journal. The caller holds the file's exclusive lock.
Recovery recover(const QString& recordPath, int descriptor);

} // namespace RecordJournal

#include "startchores.h"

#include "app/buildinfo.h"
#include "core/backup/backupplaces.h"
#include "core/backup/snapshots.h"
#include "core/leftovers.h"

#include <QDate>

#include <sys/resource.h>
#include <unistd.h>

StartChores::StartChores(const QString& programFolder)
    : m_thread([this, programFolder] {
        // Behind the windows: the user's clicks come first.
        ::setpriority(PRIO_PROCESS, ::gettid(), 10);
        try {
            Leftovers::removeOld(programFolder);
            Snapshots::takeDaily({programFolder, BackupPlaces::copiesFor(programFolder),
                                  QString::fromLatin1(BuildInfo::Version), QDate::currentDate(), &m_stop});
        } catch (...) {
            // A copy that could not be taken is taken at the next start; it never ends the program.
        }
    })
{
}

StartChores::~StartChores()
{
    m_stop = true;
    m_thread.join();
}

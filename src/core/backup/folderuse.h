#pragma once

#include <QString>

// Who uses the program folder: every running program, on whatever workstation, holds a
// shared lock on one small hidden file in it for as long as it runs; a restore takes that
// lock alone, and so runs only when nobody else has the folder open. The lock is a record
// lock, carried by file servers between machines and dropped when the process ends.
class FolderUse {
public:
    static const QString FileName;

    explicit FolderUse(const QString& folder);
    ~FolderUse();
    FolderUse(const FolderUse&) = delete;
    FolderUse& operator=(const FolderUse&) = delete;

    // Takes the shared lock (giving up being alone); false when a restore holds it alone.
    bool share();
    // Takes the lock alone; false when anybody else uses the folder. A shared lock held
    // here is turned into it, and share() gives it back.
    bool takeAlone();

private:
    bool set(short type);

    int m_fd = -1;
};

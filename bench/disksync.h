#pragma once

// The program syncs every save to the disk before it reports success. A figure that
// compares a save's own work with a reference that does not sync holds the syncing off
// with a Skipped scope, and the same save is measured again, synced, as a figure of its
// own beside it, so the time the disk adds is shown and never folded into a limit.
//
// The benchmark program's own fsync and fdatasync stand in for the C library's (the
// program's libraries are linked into it) and pass every call on outside such a scope.
namespace DiskSync {

class Skipped {
public:
    Skipped();
    ~Skipped();
    Skipped(const Skipped&) = delete;
    Skipped& operator=(const Skipped&) = delete;
};

} // namespace DiskSync

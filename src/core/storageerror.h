#pragma once

#include <QString>

#include <stdexcept>

// A record file that cannot be opened, read or written. Each window catches it around the
// user operation and shows its own access message.
class StorageError : public std::runtime_error {
public:
    explicit StorageError(const QString& what)
        : std::runtime_error(what.toStdString())
    {
    }
};

// A record file that another workstation (or another copy of the program) kept locked for
// longer than the program waits. Nothing was read or written; trying again later works.
class StorageBusy : public StorageError {
public:
    using StorageError::StorageError;
};

#pragma once
#include <QString>

// Whether another process finds a lock on `path`: a child process asks for
// a write lock over the whole file with `command`, F_GETLK (record locks,
// which report only other processes' locks) or F_OFD_GETLK (description
// locks, from a description of its own). Both kinds of probe see both kinds
// of lock.
bool LockedForOtherProcesses(const QString& path, int command);

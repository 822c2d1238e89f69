#pragma once

#include <QtGlobal>

// The process's peak resident memory since the last reset, in megabytes; with `reset`,
// starts the peak afresh from the memory in use now.
qint64 peakMegabytes(bool reset);

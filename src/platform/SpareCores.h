#pragma once
#include <QByteArrayView>

// How many of the cores this process may run on are free of other work: a
// thread started beside the caller's gains time only on one of them, and on
// a busy machine would only take turns with the caller. Asked once per run
// of work; it reads the affinity mask and one line of /proc.
double SpareCores();

// The reckoning: `allowed` cores less those busy with other work. `loadavg`
// is the text of /proc/loadavg ("1.20 0.80 0.50 3/412 9876"): its count of
// threads ready to run now, less the asking one, and its last minute's
// average each say how many are busy; the smaller is taken, so neither a
// moment's burst nor this process's own recent work shuts the thread out.
// Text that cannot be read counts as an idle machine.
double SpareCoresOf(int allowed, QByteArrayView loadavg);

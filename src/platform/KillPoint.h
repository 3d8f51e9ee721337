#pragma once

// The points where a write of settings files may be cut short: after each
// write, sync and rename of the files and around the database commit that
// goes with them. Kill tests set CLANBOOK_KILL_AT=k in a child process; the
// k-th point the process reaches then kills it outright (SIGKILL), as a power
// cut or kill -9 would. Without the variable a point does nothing.
void KillPoint();

#pragma once

// Hands the print surface the member-text flows it passes texts on to: its
// PDF column routines set member texts through the flows' third PDF twin, its
// PDF label boxes their labels through the Ou-style PDF flow.
// The program and the driver call it once at start.
void InstallMemberFlows();

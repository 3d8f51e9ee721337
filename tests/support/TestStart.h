#pragma once

// What every test binary does once its application object exists, as the
// program does at start: the Windows face names resolve through the font
// aliases from the first font on (so no test sees, and caches, a fallback),
// and passwords are hashed at the cheapest cost (tests set many; the program
// and the end-to-end driver keep the interactive cost).
void StartTestBinary();

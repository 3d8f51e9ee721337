#pragma once

// A new working folder's key.ini gets, for each print dialog that keeps its
// form there ([SPRINT] of the Su-style output, [GPRINT] and [GPRINT2] of the
// chart dialogs), the values of the preset the dialog's list shows first, so
// the form opens on what its list names and prints inside the page. A
// section that already holds values is left as the user set it, and the
// [PRINT] values stay those of the print configuration's preset.
// False when key.ini could not be written.
bool WriteNewFolderPrintKeys();

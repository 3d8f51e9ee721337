#pragma once

// A new working folder's key.ini gets, for each print form that keeps its
// values there, the values of the preset the form's list shows first
// (普通设置), so the form opens on what its list names and its first print
// fits its paper: [SPRINT] of the Su-style output, [GPRINT] and [GPRINT2] of
// the chart dialogs, [EPRINT] of the Ou-style output, [EPRINT2] of the A3
// Ou form, [GUA] of the Gua form, [SPRINT2] of the A3 Su form,
// [SPRINT2_JIAPU] of the printing-house form and [PRINT_PAGE] of the
// page-number output. A section that already holds values is left as the
// user set it (a Su or page-layout form's section that lacks some of its
// keys, written by an older version, gets the preset's values for those
// alone), and the [PRINT] and [CONTENT] values stay those of the print
// configuration's preset. Run on a new folder and at every start, so a
// folder made before a form had its preset gets it too.
// False when key.ini could not be written.
bool WriteNewFolderPrintKeys();

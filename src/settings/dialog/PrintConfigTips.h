#pragma once

class CTemplateDialog;

// The tool tips of the print configuration dialog's controls.
void InstallPrintConfigTips(CTemplateDialog& dialog);

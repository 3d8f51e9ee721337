#pragma once

class CTemplateDialog;

// The tool tips of the Su output form's edits.
void InstallSuOutputTips(CTemplateDialog& dialog);

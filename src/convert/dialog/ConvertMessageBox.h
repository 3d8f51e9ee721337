#pragma once

// Shows the Convert program's messages in real message boxes.
void InstallConvertMessageBoxes();

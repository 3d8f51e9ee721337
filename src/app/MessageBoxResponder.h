#pragma once

// Shows the program's messages in real message boxes.
void InstallMessageBoxResponder();

#pragma once
#include <QString>

// The era data file's name; it lives in the folder of the Convert program.
inline constexpr char kEraDataFileName[] = "cvt.dll";

// The folder of the running executable, with a trailing slash.
QString GetModuleFolder();

// GetModuleFolder() + the data file's name.
QString EraDataFilePath();

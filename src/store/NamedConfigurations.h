#pragma once
#include <QString>
#include <QStringList>

class CTreeListData;

// Named print configurations: under a name the user types, a copy of the
// print-field rows (infocfg rows of bname 'normal', cfgname NULL, which every
// genealogy prints with) as rows of bname '' and cfgname = the name, plus the
// byte copy ".\res\key_<name>.ini" of ".\key.ini". The save and open dialogs
// of the print-settings dialogs run these after asking for the name.
//
// Every statement selects a configuration's rows by bname '' as well as by
// name, so the presets (bname NULL) and the fixed per-genealogy rows are never
// touched. Each procedure shows its own messages.

// Names the system keeps for itself: the built-in presets of the print
// dialogs, 'normal' and the fixed per-book row sets.
bool IsReservedSettingsName(const QString& name);
// The one rule for the names of stored settings (named configurations and
// the print dialogs' presets): "名称不能为空！", control characters, more than
// 50 characters, "名称不能含有 / \ 或 .. ！" or "该名称为系统保留，请换一个
// 名称！" (built-in presets and fixed names). The refusal, empty for a name
// that may be stored.
QString SettingsNameRefusal(const QString& name);
// The checks every procedure makes first, before anything is written: the
// rule above, its refusal shown.
bool CheckConfigurationName(const QString& name);
// ".\res\key_<name>.ini" as an absolute path; empty for a name that would
// leave the folder.
QString NamedConfigurationFile(const QString& name);
// The names of the stored configurations, sorted.
QStringList ListNamedConfigurations();
// Replaces the configuration of that name with the current rows and key.ini.
bool SaveNamedConfiguration(const QString& name);
// Puts the configuration's rows and key.ini in force. A name without rows or
// without its ini copy changes nothing and says which is missing. The tree,
// when given, reloads its print configuration.
bool OpenNamedConfiguration(const QString& name, CTreeListData* tree = nullptr);
// Removes the configuration's rows and its ini copy.
bool DeleteNamedConfiguration(const QString& name);

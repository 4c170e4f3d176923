// Installation settings: the registry stand-in. Values live under a key path
// ("Software\Kaldo\Config", '\' or '/' between levels) and a name, both
// compared case-insensitively as the registry does, in an INI file:
// KALDO_SETTINGS_FILE when set, else $XDG_CONFIG_HOME/kaldo/kaldo.ini, else
// ~/.config/kaldo/kaldo.ini. The file is read on every call, so edits made
// while the program runs are seen. It holds installation secrets, so it is
// written private to its user (0600, its own folder 0700).
#pragma once

#include <QString>
#include <QStringList>

namespace vcl {

QString SettingsFileName();
// Use this file instead of the environment's (tests); empty returns to it.
void SetSettingsFileName(const QString& path);

bool SettingExists(const QString& keyPath, const QString& name);
// The stored text, or `defaultValue` when the value is absent.
QString ReadSetting(const QString& keyPath, const QString& name, const QString& defaultValue = QString());
// The stored integer; `defaultValue` when absent or not an integer.
long long ReadSettingInt(const QString& keyPath, const QString& name, long long defaultValue);
// EInOutError when the file cannot be written.
void WriteSetting(const QString& keyPath, const QString& name, const QString& value);
void DeleteSetting(const QString& keyPath, const QString& name);
// The value names under a key, as stored, each once (the first spelling).
QStringList SettingNames(const QString& keyPath);

} // namespace vcl

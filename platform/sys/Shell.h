// The workstation's shell: folders, opening and printing files with the
// desktop's programs, and starting a program while the screens stay alive.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace vcl {

// The per-user private temporary folder, "<system temp>/kaldo-<uid>/" (with
// the trailing separator), created with mode 0700 when missing. A folder found
// there that is not a plain folder of this user (a link, another owner) is
// never used: EInOutError. A folder of this user open to others is closed.
QString PrivateTempFolder();

// The machine-wide application data folder (not created): the first folder
// of XDG_DATA_DIRS, /usr/local/share when that is not set.
QString CommonDataFolder();

// The folder of the system's own programs.
QString SystemFolder();

// Files in a folder the user chose in a file or folder dialog may be opened
// and printed, besides those in the private temporary folder.
void AllowShellFolder(const QString& folder);

// Whether the shell may hand this file to a program: it must exist, be a plain
// file inside the private temporary folder or an allowed folder (links
// resolved), and be nothing the desktop would run (programs, libraries,
// scripts, launchers, installers, by content and by name; a file marked
// executable whose content is of no known type). The execute mark alone
// refuses nothing: some file systems mark every file.
enum class ShellCheck { Ok, Missing, NotAFile, OutsideAllowedFolders, Executable };
ShellCheck CheckShellFile(const QString& file);

// Opens the file with the desktop's program for it (xdg-open), or prints it
// through CUPS (lp); false when refused or the program cannot be started.
// Neither waits for the program.
bool ShellOpenFile(const QString& file);
bool ShellPrintFile(const QString& file);

// Tests replace what starts the detached program; an empty function returns
// to the real one. Answers whether it started.
using ShellLauncher = std::function<bool(const QString& program, const QStringList& arguments)>;
void SetShellLauncher(ShellLauncher launcher);

// Starts the program with its arguments and waits until it ends, calling
// `pump` between short waits (it processes the screens' events); a pump that
// answers false stops the wait and leaves the program running. False when the
// program cannot be started.
bool RunProgramAndWait(const QString& program, const QStringList& arguments, const std::function<bool()>& pump);

} // namespace vcl

/*
 * Decides whether a file may be handed to a desktop program, and starts programs either detached
 * or watched. Opening and printing both go through CheckShellFile, which resolves the path and
 * tests the folder and then the type, and on to StartDetached, which prefers the replaceable
 * launcher when one is set. The allowed folders and the launcher are shared state under one mutex.
 * RunProgramAndWait stands apart: it spawns and polls by itself and uses neither the check nor the
 * launcher.
 */
#include "platform/sys/Shell.h"

#include "platform/sys/SysUtils.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QMutex>
#include <QProcess>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace vcl {
namespace {

QMutex mutex;
QStringList allowedFolders;   // canonical paths
ShellLauncher launcher;

bool StartDetached(const QString& program, const QStringList& arguments) {
    {
        QMutexLocker lock(&mutex);
        if (launcher) {
            // Copied so that it runs with the mutex released; a launcher that called
            // AllowShellFolder or SetShellLauncher would otherwise block on it.
            ShellLauncher l = launcher;
            lock.unlock();
            return l(program, arguments);
        }
    }
    return QProcess::startDetached(program, arguments);
}

// The added separator keeps /home/u/docs from matching /home/u/docs2/a.pdf; the root folder
// already ends in one. A folder that no longer exists has an empty canonical path and contains
// nothing.
bool Inside(const QString& canonicalFile, const QString& folder) {
    const QString f = QFileInfo(folder).canonicalFilePath();
    return !f.isEmpty() && canonicalFile.startsWith(f.endsWith(QLatin1Char('/')) ? f : f + QLatin1Char('/'));
}

// Types a desktop would run rather than show.
bool IsLauncherType(const QMimeType& t) {
    static const char* const kinds[] = {
        "application/x-executable",   "application/x-sharedlib",        "application/x-pie-executable",
        "application/x-shellscript",  "application/x-desktop",          "application/x-ms-dos-executable",
        "application/x-msdownload",   "application/x-msi",              "application/vnd.appimage",
        "application/x-java-archive", "application/x-ms-shortcut",      "application/x-bat",
    };
    for (const char* k : kinds) {
        // Also true for types derived from a listed one.
        if (t.inherits(QLatin1String(k))) return true;
    }
    return false;
}

} // namespace

QString PrivateTempFolder() {
    const QString path = QDir::tempPath() + QStringLiteral("/kaldo-") + QString::number(getuid());
    const QByteArray p = QFile::encodeName(path);
    if (mkdir(p.constData(), 0700) != 0 && errno != EEXIST) {
        throw EInOutError(QStringLiteral("Não foi possível criar a pasta temporária %1: %2")
                              .arg(path, QString::fromLocal8Bit(std::strerror(errno))));
    }
    struct stat st {};
    // lstat looks at the name itself, so a link to a folder fails the S_ISDIR test. An existing
    // name got past mkdir above and is judged here, before its mode is touched.
    if (lstat(p.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != getuid()) {
        throw EInOutError(QStringLiteral("A pasta temporária %1 não pertence a este usuário.").arg(path));
    }
    // 077 picks the group and other bits: 0755 leaves 055 and is closed to 0700.
    if ((st.st_mode & 077) != 0 && chmod(p.constData(), 0700) != 0) {
        throw EInOutError(QStringLiteral("A pasta temporária %1 não pode ser protegida.").arg(path));
    }
    return path + QLatin1Char('/');
}

QString CommonDataFolder() {
    const QString dirs = qEnvironmentVariable("XDG_DATA_DIRS");
    for (const QString& d : dirs.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        // Relative entries are passed over: "data:/opt/share" gives /opt/share.
        if (QDir::isAbsolutePath(d)) return QDir::cleanPath(d);
    }
    return QStringLiteral("/usr/local/share");
}

QString SystemFolder() { return QStringLiteral("/usr/bin"); }

void AllowShellFolder(const QString& folder) {
    const QString f = QFileInfo(folder).canonicalFilePath();
    if (f.isEmpty()) return;
    QMutexLocker lock(&mutex);
    if (!allowedFolders.contains(f)) allowedFolders << f;
}

// The first refusal is the answer. Folder and type are tested on the canonical path, so a link
// placed in an allowed folder is judged by its target.
ShellCheck CheckShellFile(const QString& file) {
    const QFileInfo given(file);
    if (file.isEmpty() || !given.exists()) return ShellCheck::Missing;
    const QString canonical = given.canonicalFilePath();
    const QFileInfo fi(canonical);
    if (canonical.isEmpty() || !fi.isFile()) return ShellCheck::NotAFile;

    bool inside = false;
    try {
        inside = Inside(canonical, PrivateTempFolder());
    } catch (const EInOutError&) {
        // a temporary folder that is not ours holds nothing we open
    }
    if (!inside) {
        QMutexLocker lock(&mutex);
        for (const QString& f : allowedFolders) {
            if (Inside(canonical, f)) {
                inside = true;
                break;
            }
        }
    }
    if (!inside) return ShellCheck::OutsideAllowedFolders;

    // A file is judged by what it is: some file systems (FAT, SMB shares) mark
    // every file executable, and a document there is still a document.
    QFile f(canonical);
    if (!f.open(QIODevice::ReadOnly)) return ShellCheck::NotAFile;
    const QByteArray head = f.read(4);
    f.close();
    // The literal is in two pieces because in "\x7fELF" the E would be read as one more hex digit.
    if (head.startsWith("\x7f" "ELF") || head.startsWith("#!")) return ShellCheck::Executable;
    // By name and by content: the desktop may go by either.
    const QMimeDatabase db;
    const QMimeType porConteudo = db.mimeTypeForFile(fi, QMimeDatabase::MatchContent);
    if (IsLauncherType(db.mimeTypeForFile(fi, QMimeDatabase::MatchExtension)) || IsLauncherType(porConteudo)) {
        return ShellCheck::Executable;
    }
    // Marked executable and of no type the desktop knows: a program of some other kind.
    const bool marcado = fi.permissions() & (QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther | QFile::ExeUser);
    if (marcado && porConteudo.isDefault()) return ShellCheck::Executable;
    return ShellCheck::Ok;
}

bool ShellOpenFile(const QString& file) {
    if (CheckShellFile(file) != ShellCheck::Ok) return false;
    return StartDetached(QStringLiteral("xdg-open"), {QFileInfo(file).canonicalFilePath()});
}

bool ShellPrintFile(const QString& file) {
    if (CheckShellFile(file) != ShellCheck::Ok) return false;
    // -s keeps lp from reporting the job, and -- ends its options.
    return StartDetached(QStringLiteral("lp"),
                         {QStringLiteral("-s"), QStringLiteral("--"), QFileInfo(file).canonicalFilePath()});
}

void SetShellLauncher(ShellLauncher l) {
    QMutexLocker lock(&mutex);
    launcher = std::move(l);
}

bool RunProgramAndWait(const QString& program, const QStringList& arguments, const std::function<bool()>& pump) {
    if (program.isEmpty()) return false;
    std::vector<QByteArray> bytes;
    bytes.push_back(QFile::encodeName(program));
    for (const QString& a : arguments) bytes.push_back(a.toLocal8Bit());
    std::vector<char*> argv;
    // These pointers lead into the arrays of `bytes`, which is complete by now and must outlive
    // the spawn.
    for (QByteArray& b : bytes) argv.push_back(b.data());
    argv.push_back(nullptr);

    pid_t pid = 0;
    // Looks the program up on PATH and answers an error number, not -1.
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
    for (;;) {
        int status = 0;
        const pid_t r = waitpid(pid, &status, WNOHANG);
        // waitpid gives 0 while the program runs. An error other than EINTR, such as a child
        // already collected elsewhere, also ends the wait. The exit status is not passed on, so
        // true says nothing about the program's own success.
        if (r == pid || (r < 0 && errno != EINTR)) return true;
        if (pump && !pump()) return true;
        const timespec pause{0, 10 * 1000 * 1000};
        nanosleep(&pause, nullptr);
    }
}

} // namespace vcl

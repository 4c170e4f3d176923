/*
 * Tests the opening and printing of files, the private temporary folder, the common data folder
 * and the wait for a child program. ShellTest moves TMPDIR into a folder of its own and installs a
 * launcher that only records command lines in started, so what would have run can be compared
 * exactly and no viewer or printer starts. The RunProgramAndWait tests do run sh, and there the
 * pump and the script signal each other through files. TMPDIR, the launcher and the allowed
 * folders are shared by the process, which is why the fixture restores the first two.
 */
#include "platform/sys/Shell.h"
#include "platform/sys/SysUtils.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

using namespace vcl;

namespace {

mode_t ModeOf(const QString& path) {
    struct stat st {};
    // lstat looks at the link itself and not at its target. If it fails, the test is marked failed
    // and the zeroed struct gives mode 0.
    EXPECT_EQ(lstat(QFile::encodeName(path).constData(), &st), 0) << path.toStdString();
    return st.st_mode & 07777;
}

void Write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    // A fatal ASSERT inside a helper leaves only the helper: the calling test is marked failed but
    // carries on. The file is flushed and closed when f goes out of scope.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(bytes);
}

// The system temporary folder is a folder of this test, and every program the
// shell would start is recorded instead.
class ShellTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid() && outside.isValid());
        previousTmp = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(tmp.path()));
        // The launcher captures this, so TearDown has to clear it before the fixture is destroyed.
        // Answering true stands for a program that started.
        SetShellLauncher([this](const QString& program, const QStringList& args) {
            started << (QStringList{program} + args);
            return true;
        });
    }
    void TearDown() override {
        SetShellLauncher({});
        // An unset TMPDIR is unset again, as an empty value would not mean the same.
        if (previousTmp.isNull()) qunsetenv("TMPDIR");
        else qputenv("TMPDIR", previousTmp);
    }
    // The expected folder, for user id 1000 TMPDIR/kaldo-1000. It has no slash at the end, since
    // with one lstat would follow a link placed there.
    QString Private() const { return tmp.path() + QStringLiteral("/kaldo-") + QString::number(getuid()); }

    QTemporaryDir tmp, outside;
    QByteArray previousTmp;
    QList<QStringList> started;
};

} // namespace

TEST_F(ShellTest, PrivateTempFolderIsCreatedForThisUserOnlyAndReused) {
    const QString folder = PrivateTempFolder();
    EXPECT_EQ(folder, Private() + QLatin1Char('/'));
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_EQ(ModeOf(Private()), 0700u);
    Write(folder + QStringLiteral("a.pdf"), "x");
    // The second call has to accept the folder it finds and keep its contents, not make a new one
    // or empty it.
    EXPECT_EQ(PrivateTempFolder(), folder);
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("a.pdf")));
}

TEST_F(ShellTest, PrivateTempFolderOpenToOthersIsClosed) {
    ASSERT_EQ(mkdir(QFile::encodeName(Private()).constData(), 0777), 0);
    // The umask trims the mode given to mkdir, so chmod is needed to get a folder that is really
    // 0777.
    chmod(QFile::encodeName(Private()).constData(), 0777);
    PrivateTempFolder();
    EXPECT_EQ(ModeOf(Private()), 0700u);
}

TEST_F(ShellTest, PrivateTempFolderPlacedAsLinkOrFileIsNeverUsed) {
    // QTemporaryDir makes its folder 0700, the very mode the code sets. Changing it to 0755 first
    // makes a chmod through the link visible.
    chmod(QFile::encodeName(outside.path()).constData(), 0755);
    ASSERT_TRUE(QFile::link(outside.path(), Private()));
    EXPECT_THROW(PrivateTempFolder(), EInOutError);
    EXPECT_EQ(ModeOf(outside.path()), 0755u) << "the link's target was changed";
    // Removes the link and leaves its target, freeing the name for an ordinary file.
    QFile::remove(Private());
    Write(Private(), "not a folder");
    EXPECT_THROW(PrivateTempFolder(), EInOutError);
}

TEST_F(ShellTest, FilesAreCheckedBeforeAnyProgramStarts) {
    const QString folder = PrivateTempFolder();
    Write(folder + "nota.pdf", "%PDF-1.4\n");
    Write(folder + "programa", "#!/bin/sh\necho oi\n");
    QFile::setPermissions(folder + "programa", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    Write(folder + "atalho.desktop", "[Desktop Entry]\nType=Application\nExec=sh -c id\n");
    Write(folder + "script.sh", "#!/bin/sh\necho oi\n");
    // The literal is split because E is a hex digit and would otherwise be read as part of \x7f.
    // The name claims a PDF while the first bytes are those of an ELF program.
    Write(folder + "elf.pdf", QByteArray("\x7f" "ELF\x02\x01\x01", 7) + QByteArray(64, '\0'));
    // A file system that marks every file executable (FAT, SMB shares).
    const auto todos = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
    Write(folder + "marcada.pdf", "%PDF-1.4\n");
    QFile::setPermissions(folder + "marcada.pdf", todos);
    Write(folder + "marcado.txt", "texto\n");
    QFile::setPermissions(folder + "marcado.txt", todos);
    Write(folder + "sem_nome", "#!/bin/sh\necho oi\n");   // a script by content only, not marked
    // The length is given because the bytes contain a zero, which would end a plain C string.
    // Marked executable and of no recognisable type, the file must be refused, unlike the marked
    // PDF and text.
    Write(folder + "binario", QByteArray("\x01\x02\x03\xfe\xff\x00\x10", 7) + QByteArray(64, '\x07'));
    QFile::setPermissions(folder + "binario", todos);
    Write(outside.path() + "/fora.pdf", "%PDF-1.4\n");
    // The link lies in the allowed folder but leads out of it, so the check has to judge the
    // resolved path.
    ASSERT_TRUE(QFile::link(outside.path() + "/fora.pdf", folder + "link.pdf"));
    QDir(folder).mkdir("sub");

    struct Caso {
        QString file;
        ShellCheck expected;
    } casos[] = {
        {folder + "nota.pdf", ShellCheck::Ok},
        {folder + "sub/../nota.pdf", ShellCheck::Ok},
        {folder + "falta.pdf", ShellCheck::Missing},
        {QString(), ShellCheck::Missing},
        {folder + "sub", ShellCheck::NotAFile},
        {outside.path() + "/fora.pdf", ShellCheck::OutsideAllowedFolders},
        {folder + "link.pdf", ShellCheck::OutsideAllowedFolders},
        {folder + "programa", ShellCheck::Executable},
        {folder + "atalho.desktop", ShellCheck::Executable},
        {folder + "script.sh", ShellCheck::Executable},
        {folder + "elf.pdf", ShellCheck::Executable},
        {folder + "marcada.pdf", ShellCheck::Ok},
        {folder + "marcado.txt", ShellCheck::Ok},
        {folder + "sem_nome", ShellCheck::Executable},
        {folder + "binario", ShellCheck::Executable},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(CheckShellFile(c.file), c.expected) << c.file.toStdString();
        // Opening and printing must agree with the check. A refused file answers false and, as the
        // comparison with expected shows, launches nothing.
        EXPECT_EQ(ShellOpenFile(c.file), c.expected == ShellCheck::Ok) << c.file.toStdString();
        EXPECT_EQ(ShellPrintFile(c.file), c.expected == ShellCheck::Ok) << c.file.toStdString();
    }
    const QString nota = QFileInfo(folder + "nota.pdf").canonicalFilePath();
    const QString marcada = folder + "marcada.pdf", marcado = folder + "marcado.txt";
    // Four rows are Ok and each is opened and then printed, giving eight launches. sub/../nota.pdf
    // arrives as the same canonical path as nota.pdf. The -- ends the options of lp, so a name
    // starting with a dash is still taken as a file.
    const QList<QStringList> expected = {{"xdg-open", nota},    {"lp", "-s", "--", nota},
                                         {"xdg-open", nota},    {"lp", "-s", "--", nota},
                                         {"xdg-open", marcada}, {"lp", "-s", "--", marcada},
                                         {"xdg-open", marcado}, {"lp", "-s", "--", marcado}};
    EXPECT_EQ(started, expected);
}

TEST_F(ShellTest, FolderChosenByTheUserMayBeOpened) {
    const QString fora = outside.path() + "/relatorio.pdf";
    Write(fora, "%PDF-1.4\n");
    EXPECT_FALSE(ShellOpenFile(fora));
    AllowShellFolder(outside.path());
    EXPECT_TRUE(ShellOpenFile(fora));
    // One launch after two attempts: the refusal before AllowShellFolder started nothing.
    ASSERT_EQ(started.size(), 1);
    EXPECT_EQ(started[0], (QStringList{"xdg-open", QFileInfo(fora).canonicalFilePath()}));
    // a folder beside it whose name only starts the same stays closed
    QDir().mkpath(outside.path() + "x");
    Write(outside.path() + "x/b.pdf", "%PDF-1.4\n");
    EXPECT_EQ(CheckShellFile(outside.path() + "x/b.pdf"), ShellCheck::OutsideAllowedFolders);
    // It lies beside the temporary folder, not inside it, so QTemporaryDir would not remove it.
    QDir(outside.path() + "x").removeRecursively();
}

TEST_F(ShellTest, LauncherThatCannotStartAnswersFalse) {
    // The file passes the check here, so false can come only from the launcher's answer.
    SetShellLauncher([](const QString&, const QStringList&) { return false; });
    Write(PrivateTempFolder() + "a.pdf", "%PDF-1.4\n");
    EXPECT_FALSE(ShellOpenFile(PrivateTempFolder() + "a.pdf"));
}

TEST(CommonDataFolder, FirstFolderOfTheSystemDataPath) {
    const QByteArray previous = qgetenv("XDG_DATA_DIRS");
    // The relative entry is skipped, the slash at the end is dropped and later entries are
    // ignored. With the variable unset, the first folder of the XDG default list is used.
    qputenv("XDG_DATA_DIRS", "relative:/opt/dados/:/usr/share");
    EXPECT_EQ(CommonDataFolder(), "/opt/dados");
    qunsetenv("XDG_DATA_DIRS");
    EXPECT_EQ(CommonDataFolder(), "/usr/local/share");
    if (!previous.isNull()) qputenv("XDG_DATA_DIRS", previous);
}

TEST(RunProgramAndWait, PumpsWhileTheProgramRunsAndReturnsWhenItEnds) {
    QTemporaryDir dir;
    const QString flag = dir.filePath("fim");
    int pumps = 0;
    // The program ends only after the pump ran: the wait cannot have blocked.
    const bool ok = RunProgramAndWait(
        "sh",
        {"-c", "i=0; while [ ! -e \"$0\" ] && [ $i -lt 1000 ]; do sleep 0.01; i=$((i+1)); done; touch \"$0.visto\"", flag}, [&] {
            // Only the first pump creates the flag. sh receives its path as $0, sees it, and
            // touches fim.visto as its last act. Without a pump the script gives up after 1000
            // sleeps of 0.01 s, so a blocked wait fails the test instead of hanging it.
            if (++pumps == 1) Write(flag, "");
            return true;
        });
    EXPECT_TRUE(ok);
    EXPECT_GE(pumps, 1);
    EXPECT_TRUE(QFile::exists(flag + ".visto")) << "returned before the program ended";
}

TEST(RunProgramAndWait, StopsWaitingWhenThePumpSaysSo) {
    QTemporaryDir dir;
    const QString flag = dir.filePath("fim");
    int pumps = 0;
    // The program also ends when its folder goes, so it never outlives the test.
    const char* script = "while [ ! -e \"$0\" ] && [ -d \"$(dirname \"$0\")\" ]; do sleep 0.01; done";
    // The answer is true although the program is still running: it says the program was started,
    // not that it ended. One false from the pump ends the wait.
    EXPECT_TRUE(RunProgramAndWait("sh", {"-c", script, flag}, [&] {
        ++pumps;
        return false;
    }));
    EXPECT_EQ(pumps, 1);
    Write(flag, "");   // lets the program end
}

TEST(RunProgramAndWait, MissingProgramAnswersFalse) {
    // A program that cannot be started, or an empty name, answers false even though the pump would
    // go on waiting.
    EXPECT_FALSE(RunProgramAndWait("kaldo-programa-que-nao-existe", {}, [] { return true; }));
    EXPECT_FALSE(RunProgramAndWait("", {}, [] { return true; }));
}

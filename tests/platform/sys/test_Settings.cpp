/*
 * Checks how settings are written to and read from an INI file, using real files in temporary
 * folders. The SettingsFile fixture points the process-wide file name at a fresh path, and its
 * tests go through the read, write, delete and list functions or put raw text on disk first. The
 * plain tests cover what the fixture bypasses: the choice of file from environment variables, a
 * path that cannot be written, and the modes of the file and its folders. File name, environment
 * and umask belong to the whole process, so the tests put them back when they end.
 */
#include "platform/sys/Settings.h"
#include "platform/sys/SysUtils.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

using namespace vcl;

namespace {

class SettingsFile : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp makes googletest skip the test body, so no test runs against a
        // folder that was not made.
        ASSERT_TRUE(dir.isValid());
        file = dir.filePath("kaldo.ini");
        SetSettingsFileName(file);
    }
    // Runs even after a failed ASSERT in the test body, and before dir is destroyed, so the next
    // test does not inherit a path into a deleted folder.
    void TearDown() override { SetSettingsFileName(QString()); }
    QTemporaryDir dir;
    QString file;
};

} // namespace

// No file exists yet at this point: reading one that is absent counts as having no values, not as
// an error. SettingExists is the way to tell a missing value from one equal to the default.
TEST_F(SettingsFile, MissingValueGivesTheDefault) {
    EXPECT_EQ(ReadSetting("Software\\Kaldo", "Chave", "padrao"), "padrao");
    EXPECT_FALSE(SettingExists("Software\\Kaldo", "Chave"));
    EXPECT_EQ(ReadSettingInt("Software\\Kaldo", "Porta", 80), 80);
}

TEST_F(SettingsFile, WrittenValuesReadBackByAnyCaseAndSeparator) {
    WriteSetting("Software\\Kaldo\\Config", "Servidor", "db01");
    WriteSetting("Software\\Kaldo\\Config", "Porta", "5432");
    EXPECT_EQ(ReadSetting("software/kaldo/config", "SERVIDOR"), "db01");
    EXPECT_TRUE(SettingExists("SOFTWARE\\KALDO\\CONFIG\\", "porta"));
    EXPECT_EQ(ReadSettingInt("Software\\Kaldo\\Config", "Porta", 0), 5432);
    WriteSetting("software\\kaldo\\config", "servidor", "db02");  // replaces, no duplicate
    EXPECT_EQ(ReadSetting("Software\\Kaldo\\Config", "Servidor"), "db02");
    DeleteSetting("Software\\Kaldo\\Config", "Servidor");
    // Also catches a second line left by the write in another case: had db01 survived beside db02,
    // the name would still exist after one was deleted.
    EXPECT_FALSE(SettingExists("Software\\Kaldo\\Config", "Servidor"));
    EXPECT_TRUE(SettingExists("Software\\Kaldo\\Config", "Porta"));
}

TEST_F(SettingsFile, AwkwardValuesRoundTrip) {
    // Each value holds something plain INI text would lose or misread: outer spaces, separators, a
    // line break, backslashes, quotes, accents, or nothing at all. The empty one must read back as
    // empty and not as the default "x".
    const QString values[] = {" lead and trail ", "a=b;c,d", "linha1\nlinha2", "C:\\temp\\x", "\"quoted\"", "Ação", ""};
    int i = 0;
    for (const QString& v : values) WriteSetting("K", QStringLiteral("v%1").arg(i++), v);
    // Reading starts only after everything is written, so a value that spilled into its
    // neighbours, such as an unescaped line break, would show up.
    i = 0;
    for (const QString& v : values) EXPECT_EQ(ReadSetting("K", QStringLiteral("v%1").arg(i++), "x"), v);
}

TEST_F(SettingsFile, EditsOfTheFileAreSeen) {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Text typed by hand is read leniently: the comment line is skipped and the spaces around the
    // value are dropped. Outer spaces that matter therefore need the protection the writer gives
    // them.
    f.write("; comment\n[Software\\Kaldo]\nChave = valor lido \n");
    f.close();
    EXPECT_EQ(ReadSetting("Software\\Kaldo", "Chave"), "valor lido");
}

TEST_F(SettingsFile, NamesUnderAKeyComeOnceInFileOrder) {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[Software\\Kaldo\\RDprint\\Destinos]\nLPT1=fila:a\nRima=impressora:b\nlpt1=fila:c\n[Outra]\nX=1\n");
    f.close();
    // LPT1 and lpt1 are one name, listed at its first position in its first spelling. X belongs to
    // the next section and must not leak in.
    EXPECT_EQ(SettingNames("software/kaldo/rdprint/destinos"), (QStringList{"LPT1", "Rima"}));
    EXPECT_TRUE(SettingNames("Nenhuma").isEmpty());
}

TEST(Settings, FileComesFromTheEnvironment) {
    QTemporaryDir dir;
    const QByteArray oldFile = qgetenv("KALDO_SETTINGS_FILE");
    qputenv("KALDO_SETTINGS_FILE", dir.filePath("a.ini").toUtf8());
    EXPECT_EQ(SettingsFileName(), dir.filePath("a.ini"));
    WriteSetting("K", "N", "1");
    EXPECT_TRUE(QFile::exists(dir.filePath("a.ini")));
    // With this variable gone the path is built from XDG_CONFIG_HOME, so it has to be cleared
    // before the second half can see the default location.
    qunsetenv("KALDO_SETTINGS_FILE");
    const QByteArray oldXdg = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", dir.path().toUtf8());
    EXPECT_EQ(SettingsFileName(), dir.path() + "/kaldo/kaldo.ini");
    WriteSetting("K", "N", "2");  // creates the folder
    EXPECT_TRUE(QFile::exists(dir.path() + "/kaldo/kaldo.ini"));
    // qgetenv answers empty for an unset variable. Unsetting also suits one that was set to empty,
    // because the XDG rules treat the two alike.
    if (oldXdg.isEmpty()) qunsetenv("XDG_CONFIG_HOME");
    else qputenv("XDG_CONFIG_HOME", oldXdg);
    if (!oldFile.isEmpty()) qputenv("KALDO_SETTINGS_FILE", oldFile);
}

TEST(Settings, UnwritableFileRaises) {
    // No process can create a folder under /proc, root included, so the write fails whoever runs
    // the tests.
    SetSettingsFileName("/proc/kaldo-no/x.ini");
    EXPECT_THROW(WriteSetting("K", "N", "v"), EInOutError);
    SetSettingsFileName(QString());
}

namespace {

// Returns the permission bits with setuid, setgid and sticky, or -1 when stat fails, a value that
// equals none of the expected modes.
int Modo(const QString& caminho) {
    struct stat st {};
    if (::stat(QFile::encodeName(caminho).constData(), &st) != 0) return -1;
    return static_cast<int>(st.st_mode & 07777);
}

} // namespace

// The file holds installation secrets (the CSRT, time-outs, trusted
// authorities): only its user reads it, whatever the process's umask.
TEST(Settings, TheFileAndTheFoldersMadeForItAreTheUsersAlone) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Under umask 022 an ordinary create gives 0644 for files and 0755 for folders, so the 0600
    // and 0700 expected below can come only from the settings code. The old mask is kept to be put
    // back.
    const mode_t antes = ::umask(022);
    // Two folder levels are missing, and both are checked, not just the innermost.
    const QString file = dir.filePath("config/kaldo/kaldo.ini");
    SetSettingsFileName(file);
    WriteSetting("Software\\Kaldo\\eDoc\\CSRT", "Empresa1", "segredo");
    EXPECT_EQ(Modo(file), 0600);
    EXPECT_EQ(Modo(dir.filePath("config/kaldo")), 0700);
    EXPECT_EQ(Modo(dir.filePath("config")), 0700);

    // A file an older version left readable by others is made private by the
    // next read and stays so through writes.
    ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), 0644), 0);
    EXPECT_EQ(ReadSetting("Software\\Kaldo\\eDoc\\CSRT", "Empresa1"), "segredo");
    EXPECT_EQ(Modo(file), 0600);
    // Opened up again because the read above has already closed it; this way the write is tested
    // by itself.
    ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), 0644), 0);
    WriteSetting("Software\\Kaldo\\eDoc\\CSRT", "Empresa2", "outro");
    EXPECT_EQ(Modo(file), 0600);
    ::umask(antes);
    SetSettingsFileName(QString());
}

// The file holds installation secrets (passwords): whatever the umask and the
// old file's mode, it is left 0600, and a folder it makes (or the default
// one) 0700.
TEST(Settings, TheFileIsPrivateToItsUser) {
    const QFileDevice::Permissions privado = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    const QFileDevice::Permissions pastaPrivada = privado | QFileDevice::ExeOwner;
    // Qt reports the current user's rights a second time as the User flags. They are masked out so
    // that the result can be compared with Owner, Group and Other flags alone.
    auto modo = [](const QString& p) {
        return QFile::permissions(p) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
    };
    const mode_t antes = umask(022);
    QTemporaryDir dir;
    // A new file in a folder it makes.
    SetSettingsFileName(dir.filePath("nova/kaldo.ini"));
    WriteSetting("Software\\Kaldo\\eDoc\\Senha", "Empresa1", "segredo");
    EXPECT_EQ(modo(dir.filePath("nova/kaldo.ini")), privado);
    EXPECT_EQ(modo(dir.filePath("nova")), pastaPrivada);
    // An old file readable by all is made private when written.
    QFile velho(dir.filePath("velho.ini"));
    ASSERT_TRUE(velho.open(QIODevice::WriteOnly));
    velho.close();
    // Gives the empty file mode 0644, which a write that merely kept the old mode would leave in
    // place.
    ASSERT_TRUE(QFile::setPermissions(velho.fileName(), privado | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    SetSettingsFileName(velho.fileName());
    WriteSetting("Software\\Kaldo\\Email\\Senha", "Empresa1", "segredo");
    EXPECT_EQ(modo(velho.fileName()), privado);
    SetSettingsFileName(QString());
    // The default folder, made earlier readable by all.
    const QByteArray oldXdg = qgetenv("XDG_CONFIG_HOME");
    const QByteArray oldFile = qgetenv("KALDO_SETTINGS_FILE");
    // The direct file name would hide the default folder, so it is cleared before XDG_CONFIG_HOME
    // is pointed at dir.
    qunsetenv("KALDO_SETTINGS_FILE");
    qputenv("XDG_CONFIG_HOME", dir.path().toUtf8());
    ASSERT_TRUE(QDir().mkpath(dir.filePath("kaldo")));
    // Mode 0705 on a folder that already exists: the write has to tighten it, as creating it
    // privately is no longer possible.
    ASSERT_TRUE(QFile::setPermissions(dir.filePath("kaldo"), pastaPrivada | QFileDevice::ReadOther | QFileDevice::ExeOther));
    WriteSetting("K", "N", "1");
    EXPECT_EQ(modo(dir.filePath("kaldo")), pastaPrivada);
    EXPECT_EQ(modo(dir.filePath("kaldo/kaldo.ini")), privado);
    if (oldXdg.isEmpty()) qunsetenv("XDG_CONFIG_HOME");
    else qputenv("XDG_CONFIG_HOME", oldXdg);
    if (!oldFile.isEmpty()) qputenv("KALDO_SETTINGS_FILE", oldFile);
    umask(antes);
}

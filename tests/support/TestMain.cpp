// gtest main for every suite: one QApplication on the offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Tests never depend on the machine's locale or time zone.
    setenv("TZ", "America/Sao_Paulo", 0);
    // A temporary folder of this process's own: suites and the shares of one
    // suite run side by side and write files of the same names there.
    const char* base = std::getenv("TMPDIR");
    std::string modelo = std::string(base && *base ? base : "/tmp") + "/kaldo-test-XXXXXX";
    const char* propria = mkdtemp(modelo.data());
    if (propria) setenv("TMPDIR", propria, 1);
    // Installation settings (secrets among them) go to a file of this
    // process's own, never the user's: a test writes only what it sets.
    if (propria) setenv("KALDO_SETTINGS_FILE", (std::string(propria) + "/kaldo.ini").c_str(), 0);
    int rc;
    {
        QApplication app(argc, argv);
        ::testing::InitGoogleTest(&argc, argv);
        rc = RUN_ALL_TESTS();
    }
    if (propria) QDir(QFile::decodeName(propria)).removeRecursively();
    return rc;
}

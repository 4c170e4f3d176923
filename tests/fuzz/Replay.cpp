// Runs a fuzz target's entry over every file of its corpus folders, without
// libFuzzer, so inputs that once crashed stay fixed. A crash, an abort or an
// exception escaping fails the test.
#include <QDir>
#include <QFile>

#include <cstddef>
#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

int main(int argc, char** argv) {
    int arquivos = 0;
    for (int i = 1; i < argc; ++i) {
        const QDir pasta(QString::fromLocal8Bit(argv[i]));
        if (!pasta.exists()) {
            std::fprintf(stderr, "replay: folder %s not found\n", argv[i]);
            return 1;
        }
        const QStringList nomes = pasta.entryList(QDir::Files, QDir::Name);
        for (const QString& nome : nomes) {
            QFile f(pasta.filePath(nome));
            if (!f.open(QIODevice::ReadOnly)) {
                std::fprintf(stderr, "replay: cannot read %s\n", qPrintable(f.fileName()));
                return 1;
            }
            const QByteArray bytes = f.readAll();
            // Named first, so the input that brings the process down is in the log.
            std::fprintf(stderr, "%s\n", qPrintable(f.fileName()));
            LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                   static_cast<std::size_t>(bytes.size()));
            ++arquivos;
        }
    }
    if (arquivos == 0) {
        std::fprintf(stderr, "replay: no input\n");
        return 1;
    }
    std::printf("replay: %d inputs\n", arquivos);
    return 0;
}

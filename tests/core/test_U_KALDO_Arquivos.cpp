/*
 * Exercises the file helpers against real files, processes and PDF tools, with the user interface
 * replaced by a scripted one. The fixture points the temporary and data folder variables at
 * folders of its own before the code under test asks for them, and puts the old values back
 * afterwards. A test queues the messages and dialogs it expects, calls the helper, then checks the
 * answer, the recorded shell calls or transcript, and what is left on disk. Output parameters are
 * mostly filled with a dummy text first, so a helper that leaves them untouched is noticed.
 */
#include "core/U_KALDO_Arquivos.h"

#include "platform/print/PdfMerge.h"
#include "platform/sys/Shell.h"
#include "platform/ui/Forms.h"
#include "platform/ui/TestUi.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

using namespace kaldo;
using vcl::test::TestUi;

namespace {

// The system temporary folder and the system data folders are folders of
// this test, so nothing of the machine is read or changed.
class Arquivos : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid() && dados.isValid() && fora.isValid());
        tmpAnterior = qgetenv("TMPDIR");
        dadosAnterior = qgetenv("XDG_DATA_DIRS");
        // Both variables must be set before PastaTemporaria runs, because the path it answers is
        // expected under tmp.
        qputenv("TMPDIR", QFile::encodeName(tmp.path()));
        qputenv("XDG_DATA_DIRS", QFile::encodeName(dados.path()));
        PastaTemporaria(temporaria);
    }
    void TearDown() override {
        Restaura("TMPDIR", tmpAnterior);
        Restaura("XDG_DATA_DIRS", dadosAnterior);
    }
    // A null value means the variable was not set before, so it is removed again; one that was set
    // but empty is not null and goes back as empty.
    static void Restaura(const char* nome, const QByteArray& valor) {
        if (valor.isNull()) qunsetenv(nome);
        else qputenv(nome, valor);
    }
    // The file is flushed and closed when f goes out of scope, so the content is on disk once this
    // returns. The ASSERT leaves only this helper; the calling test goes on.
    static void Grava(const QString& caminho, const QByteArray& bytes) {
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // A PDF of `paginas` pages, each saying its document and page.
    static QString Pdf(const QString& caminho, const QString& documento, int paginas) {
        QPdfWriter w(caminho);
        w.setPageSize(QPageSize(QPageSize::A4));
        QPainter p(&w);
        for (int i = 1; i <= paginas; ++i) {
            // The writer starts with its first page open, so a page is added only from the second
            // on: paginas = 2 calls newPage once.
            if (i > 1) w.newPage();
            p.setFont(QFont(QStringLiteral("Liberation Sans"), 24));
            p.drawText(QPointF(200, 800), QStringLiteral("%1 pagina %2").arg(documento).arg(i));
        }
        p.end();
        return caminho;
    }

    TestUi ui;
    // These folders are created with the fixture, before SetUp changes TMPDIR, so fora lies beside
    // tmp and not under it. That is what makes a file in fora count as outside the temporary
    // folder.
    QTemporaryDir tmp, dados, fora;
    QByteArray tmpAnterior, dadosAnterior;
    QString temporaria;
};

} // namespace

TEST_F(Arquivos, TemporaryFolderIsPrivateToTheUser) {
    // The path ends in a slash, which lets the other tests append a file name directly.
    EXPECT_EQ(temporaria, tmp.path() + QStringLiteral("/kaldo-") + QString::number(getuid()) + QLatin1Char('/'));
    struct stat st {};
    ASSERT_EQ(stat(QFile::encodeName(temporaria).constData(), &st), 0);
    // The mask drops the file type bits that st_mode also carries and leaves the permissions:
    // everything for the owner, nothing for group and others.
    EXPECT_EQ(st.st_mode & 0777, 0700u);
}

TEST_F(Arquivos, MissingFileIsNeitherOpenedNorPrinted) {
    // Three ways of not being a file: a name that was never created, an empty name, and a folder
    // that does exist.
    for (const QString& f : {temporaria + "falta.pdf", QString(), temporaria}) {
        EXPECT_FALSE(AbreArquivo(f)) << f.toStdString();
        EXPECT_FALSE(ImprimeArquivo(f)) << f.toStdString();
    }
    EXPECT_TRUE(ui.shellCalls.empty());
}

TEST_F(Arquivos, ExistingFileGoesToTheShellOnlyWhenItMayBeHandedOver) {
    const QString nota = temporaria + "nota.pdf";
    Grava(nota, "%PDF-1.4\n");
    // This one and marcada.pdf below both carry the execute mark; they differ in name and content,
    // and only the document may reach the shell.
    const QString programa = temporaria + "programa";
    Grava(programa, "#!/bin/sh\n");
    QFile::setPermissions(programa, QFile::ReadOwner | QFile::ExeOwner);
    const QString alheio = fora.filePath("alheio.pdf");
    Grava(alheio, "%PDF-1.4\n");

    // Every file on the user's share may carry the execute mark: a document is still a document.
    const QString marcada = temporaria + "marcada.pdf";
    Grava(marcada, "%PDF-1.4\n");
    QFile::setPermissions(marcada, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ExeOther);

    ui.shellResult = false;   // the shell's own answer is ignored
    EXPECT_TRUE(AbreArquivo(nota));
    EXPECT_TRUE(ImprimeArquivo(nota));
    // Refused by our own check: the user is told why, and the answer is still "it exists".
    ui.ExpectMessage(vcl::mtWarning, "O arquivo \"" + programa + "\" não foi aberto: é um programa ou script, e "
                                     "por segurança o sistema não o entrega a outro programa.");
    EXPECT_TRUE(AbreArquivo(programa));
    ui.ExpectMessage(vcl::mtWarning, "O arquivo \"" + alheio + "\" não foi impresso: ele está fora da pasta "
                                     "temporária do sistema e das pastas escolhidas pelo usuário.");
    EXPECT_TRUE(ImprimeArquivo(alheio));
    EXPECT_TRUE(AbreArquivo(marcada));
    // Five calls were made and the two refused ones leave no entry, so three remain, in call
    // order. The size is asserted because the lines below index the list.
    ASSERT_EQ(ui.shellCalls.size(), 3u);
    EXPECT_EQ(ui.shellCalls[0].operation, "open");
    EXPECT_EQ(ui.shellCalls[0].file, nota);
    EXPECT_EQ(ui.shellCalls[1].operation, "print");
    EXPECT_EQ(ui.shellCalls[1].file, nota);
    EXPECT_EQ(ui.shellCalls[2].file, marcada);
}

TEST_F(Arquivos, JuntaPDFsWritesThePagesInListOrderIntoTheTemporaryFolder) {
    // The names are out of alphabetical order on purpose: sorting the inputs would put Primeiro
    // first, while the list order puts Terceiro first.
    const QStringList entradas = {Pdf(fora.filePath("c.pdf"), "Terceiro", 1), Pdf(fora.filePath("a.pdf"), "Primeiro", 2),
                                  Pdf(fora.filePath("b.pdf"), "Segundo", 1)};
    const QString caminho = JuntaPDFs(entradas, QStringLiteral("Merge.pdf"));
    EXPECT_EQ(caminho, temporaria + "Merge.pdf");
    QProcess texto;
    texto.start(QStringLiteral("pdftotext"), {caminho, QStringLiteral("-")});
    ASSERT_TRUE(texto.waitForFinished(60000));
    ASSERT_EQ(texto.exitCode(), 0) << texto.readAllStandardError().toStdString();
    // pdftotext ends each page with a form feed, so four pages split into five pieces, the last
    // one empty. Simplifying the white space and dropping empty pieces leaves one text per page.
    QStringList paginas = QString::fromUtf8(texto.readAllStandardOutput()).split(QLatin1Char('\f'));
    for (QString& p : paginas) p = p.simplified();
    paginas.removeAll(QString());
    EXPECT_EQ(paginas, (QStringList{"Terceiro pagina 1", "Primeiro pagina 1", "Primeiro pagina 2", "Segundo pagina 1"}));
}

TEST_F(Arquivos, JuntaPDFsFailurePropagates) {
    // The first input is a good PDF and only the second is missing, so the error must also leave
    // no partly merged file behind.
    const QStringList entradas = {Pdf(fora.filePath("a.pdf"), "A", 1), fora.filePath("falta.pdf")};
    EXPECT_THROW(JuntaPDFs(entradas, QStringLiteral("Merge.pdf")), vcl::EPdfMergeError);
    EXPECT_FALSE(QFile::exists(temporaria + "Merge.pdf"));
}

TEST_F(Arquivos, MergeLibrariesAreAvailableAndNeedNoInstallation) {
    // The two library names are accepted in either case, although no such files are put anywhere
    // by this test.
    for (const char* nome : {"PDFSplitMerge.DLL", "pdfkit.dll", "pdfsplitmerge.dll", "PDFKIT.DLL"}) {
        EXPECT_TRUE(DLLDisponivel(QString::fromLatin1(nome))) << nome;
    }
    EXPECT_FALSE(DLLDisponivel(QStringLiteral("libkaldo-que-nao-existe.so")));
    EXPECT_FALSE(DLLDisponivel(QString()));
    // A real system library is found as well, so the answer does not come from the merge library
    // names alone.
    EXPECT_TRUE(DLLDisponivel(QStringLiteral("libc.so.6")));

    // Nothing shown (the scripted UI expects nothing), nothing written.
    InstalaPDFSplitMerge(true);
    InstalaPDFSplitMerge(false);
    RegistraServidorCOM(QString(), QStringLiteral("PDFSplitMerge.DLL"), true, true);
    RegistraServidorCOM(QString(), QStringLiteral("PDFSplitMerge.DLL"), false, true);
    // The data folder is the one place here where a registration could leave something for the
    // whole system; it has to stay empty after both calls with true and both with false.
    EXPECT_TRUE(QDir(dados.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
    QString regsvr = QStringLiteral("x");
    LocalizaRegsvr32(regsvr);
    EXPECT_TRUE(regsvr.isEmpty());
    EXPECT_TRUE(ui.Transcript().empty());
}

TEST_F(Arquivos, SpecialFolders) {
    QString caminho;
    PastaDadosComuns(caminho);
    EXPECT_EQ(caminho, QDir::cleanPath(dados.path()));
    EXPECT_FALSE(QFileInfo::exists(caminho + "/Verantis"));
    PastaSistema(caminho);
    // The system folder is recognised by its content, a runnable sh, because its path may differ
    // between machines.
    EXPECT_TRUE(QFileInfo(caminho + "/sh").isExecutable());
}

TEST_F(Arquivos, SpecialFolderCodesMapToTheUsersXdgFolders) {
    QTemporaryDir casa;
    const QString h = casa.path();
    const char* nomes[] = {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"};
    QByteArray antes[4];
    // The fixture restores only its own two variables, so the four changed here are saved by this
    // test and put back at its end.
    for (int i = 0; i < 4; ++i) antes[i] = qgetenv(nomes[i]);
    qputenv("HOME", QFile::encodeName(h));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(h + "/cfg"));
    qputenv("XDG_DATA_HOME", QFile::encodeName(h + "/dados"));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(h + "/cache"));
    // The folder has to exist first, since opening a file for writing does not create its parent.
    // The desktop, documents and media paths below come from the user-dirs.dirs file written into
    // it.
    QDir().mkpath(h + "/cfg");
    Grava(h + "/cfg/user-dirs.dirs", "XDG_DESKTOP_DIR=\"$HOME/Mesa\"\nXDG_DOCUMENTS_DIR=\"$HOME/Documentos\"\n"
                                     "XDG_MUSIC_DIR=\"$HOME/Musica\"\nXDG_VIDEOS_DIR=\"$HOME/Videos\"\n"
                                     "XDG_PICTURES_DIR=\"$HOME/Imagens\"\nXDG_PUBLICSHARE_DIR=\"$HOME/Publico\"\n");
    // The second CSIDL_PERSONAL row adds the bit 0x8000 to the code and must still give the same
    // folder. The two codes without a folder must give an empty text, not keep the earlier one.
    const struct { int codigo; QString pasta; } casos[] = {
        {CSIDL_DESKTOP, h + "/Mesa"},          {CSIDL_DESKTOPDIRECTORY, h + "/Mesa"},
        {CSIDL_PERSONAL, h + "/Documentos"},   {CSIDL_PERSONAL | 0x8000, h + "/Documentos"},
        {CSIDL_MYMUSIC, h + "/Musica"},        {CSIDL_MYVIDEO, h + "/Videos"},
        {CSIDL_MYPICTURES, h + "/Imagens"},    {CSIDL_COMMON_DOCUMENTS, h + "/Publico"},
        {CSIDL_APPDATA, h + "/cfg"},           {CSIDL_LOCAL_APPDATA, h + "/dados"},
        {CSIDL_INTERNET_CACHE, h + "/cache"},  {CSIDL_PROFILE, h},
        {CSIDL_COMMON_APPDATA, QDir::cleanPath(dados.path())},
        {0x0024, QString()},                   // the Windows folder: none here
        {0x0002, QString()},                   // the start menu's programs: none here
    };
    for (const auto& c : casos) {
        QString caminho = QStringLiteral("anterior");
        PastaEspecial(c.codigo, caminho);
        EXPECT_EQ(caminho, c.pasta) << c.codigo;
    }
    EXPECT_FALSE(QFileInfo::exists(h + "/Documentos"));   // nothing is created
    // The checks above are EXPECTs, so a mismatch does not return early and this restore is still
    // reached.
    for (int i = 0; i < 4; ++i) Restaura(nomes[i], antes[i]);
}

TEST_F(Arquivos, ProgramRunKeepsTheScreensAliveUntilItEnds) {
    const QString sinal = fora.filePath("sinal");
    // Only an event processed during the wait lets the program end in time.
    QMetaObject::invokeMethod(
        qApp, [&] { Grava(sinal, ""); }, Qt::QueuedConnection);
    // The path after the quoted script becomes $0. The script looks for that file up to 1000
    // times, 0.01 s apart, so about 10 s; the file is written by the queued call, which runs only
    // if the wait processes events. Without it the loop runs out and the .fim file is never made.
    EXPECT_TRUE(ExecutaElevadoEsperando(
        QStringLiteral("sh"), QStringLiteral("-c \"i=0; while [ ! -e $0 ] && [ $i -lt 1000 ]; do sleep 0.01; i=$((i+1)); done; "
                                            "[ -e $0 ] && touch $0.fim\" ") + sinal));
    EXPECT_TRUE(QFile::exists(sinal + ".fim"));
    EXPECT_FALSE(ExecutaElevadoEsperando(QStringLiteral("kaldo-programa-que-nao-existe"), QString()));
}

// ---------------------------------------------------------------- the export's file dialog
TEST_F(Arquivos, ExportFileDialogAsksBeforeReplacingAFile) {
    const QString existente = fora.filePath("grade.xlsx");
    Grava(existente, "antigo");
    const QString novo = fora.filePath("nova.xls");
    struct Caso {
        const char* nome;
        QString escolhido;
        bool cancela;
        int resposta;   // 0: not asked
        QString esperado;
    } casos[] = {
        {"new file", novo, false, 0, novo},
        {"cancelled", QString(), true, 0, QString()},
        {"existing, No", existente, false, vcl::mrNo, QString()},
        {"existing, Yes", existente, false, vcl::mrYes, existente},
    };
    for (const Caso& c : casos) {
        auto& e = ui.ExpectSaveFile(c.escolhido);
        if (c.cancela) e.Cancel();
        // Expected only where the chosen file exists and the dialog was not cancelled; in the
        // other cases a question would be one the script does not know.
        if (c.resposta) ui.ExpectConfirm(QStringLiteral("Arquivo já existe. Deseja substituí-lo?"), c.resposta);
        QString nome = QStringLiteral("anterior");
        EscolheArquivoExportacao(nome);
        EXPECT_EQ(nome, c.esperado) << c.nome;
        EXPECT_TRUE(ui.Done()) << c.nome;
    }
    for (const auto& s : ui.Transcript()) {
        if (s.kind == vcl::test::Shown::SaveFile) {
            EXPECT_EQ(s.text, "Exportar dados do grid");
        }
    }
    // Choosing a name, even with Yes to replacing, writes nothing: the old content is left for the
    // export itself to overwrite.
    QFile f(existente);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "antigo");
}

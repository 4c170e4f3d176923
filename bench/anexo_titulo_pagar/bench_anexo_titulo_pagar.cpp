// A payable title's attachment of 20 MB: storing it through the attachment
// dialog (row and bytes in one store) and opening it (the bytes read back
// and written to the private folder): wall time, database round trips and
// the process's resident-memory peak after each step. Runs headless with the
// scripted UI (the shell call is only recorded).
//
// Environment as for the test suites (KALDO_PG_HOST, KALDO_PG_PORT,
// KALDO_PG_ADMIN, KALDO_PG_TEMPLATE); a private database is cloned for the run.
#include "bench/BenchScreen.h"
#include "bench/BenchSupport.h"
#include "library/Kaldo.h"
#include "library/U_Datamodule_Library.h"
#include "payables/titles/U_Titulo_Pagar.h"
#include "payables/titles/U_Titulo_Pagar_Detalhe.h"
#include "payables/titles/U_Titulo_Pagar_Detalhe_Anexos.h"
#include "platform/db/db.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ScriptedUi.h"
#include "platform/ui/ui.h"
#include "tests/support/TestDatabase.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <fstream>
#include <libpq-fe.h>
#include <string>

using namespace vcl;
using namespace kaldo;
using bench::Exec;

namespace {

// 20 * 1024 * 1024 is 20,971,520 bytes. This one constant sizes the test file, checks its write,
// checks the opened copy and, divided by 1024 * 1024, gives the size in the printed title.
constexpr int kTamanho = 20 * 1024 * 1024;

// The resident-memory peak of the process so far (VmHWM), in MB.
double PicoMB() {
    // The kernel's high-water mark does not fall when memory is freed, so a later reading is never
    // below an earlier one. A step that stays under the peak already reached shows as +0 MB.
    std::ifstream status("/proc/self/status");
    std::string linha;
    // A line such as "VmHWM:   204800 kB" loses its six-character label; stod skips the blanks and
    // stops at the unit, and 204800 / 1024 gives 200 MB.
    while (std::getline(status, linha))
        if (linha.rfind("VmHWM:", 0) == 0) return std::stod(linha.substr(6)) / 1024.0;
    return 0;
}

// The rows hang together on two keys: 61781 for the company, title kind and supplier, and 6178001
// for the title that main opens. The user columns take upper(session_user), so the permissions
// belong to whichever role the run connects with.
void Linhas(PGconn* c) {
    Exec(c, "DELETE FROM kaldo.config_kaldo;"
            "INSERT INTO kaldo.config_kaldo (moeda_nacional) VALUES (1);"
            "INSERT INTO kaldo_rh.funcionario (username, visualizar_titulo_pagar) VALUES (upper(session_user), 1)"
            " ON CONFLICT DO NOTHING;"
            "INSERT INTO kaldo.empresas_permitidas_dados (usuario, codigo_empresa) VALUES (upper(session_user), 61781);"
            "INSERT INTO kaldo_fis.empresa (codigo_empresa, razao_social, codigo_indice) VALUES (61781, 'Bancada', 1);"
            "INSERT INTO kaldo_fin.parametros (codigo_empresa, altera_titulo_pagar) VALUES (61781, 1);"
            "INSERT INTO kaldo_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES (61781, 'DUP', 'Duplicata');"
            "INSERT INTO kaldo_fin.especie_titulo_usuario (id_especie_titulo, usuario) VALUES (61781, upper(session_user));"
            "INSERT INTO kaldo_fin.indice (codigo_indice, descricao, cifra) VALUES (1, 'Real', 'R$') ON CONFLICT DO NOTHING;"
            "INSERT INTO kaldo_mat.fornecedor (codigo_fornecedor, razao_social, situacao) VALUES (61781, 'Fornecedor', 'A');"
            "INSERT INTO kaldo_fin.titulo_pagar (sequencial_titulo_pagar, numero_titulo, codigo_empresa, codigo_empresa_local,"
            " sequencial_especie_titulo, codigo_fornecedor, origem, valor, codigo_indice, data_emissao, data_vencimento_original, data_vencimento, valor_pago,"
            " situacao_aprovacao, usuario_criacao)"
            " VALUES (6178001, 'A1', 61781, 61781, 61781, 61781, 'D', 100, 1, CURRENT_DATE, CURRENT_DATE + 10, CURRENT_DATE + 10, 0, 'N',"
            " upper(session_user))");
}

} // namespace

int main(int argc, char** argv) {
    // The last argument 0 keeps a platform already set in the environment. The variable has to be
    // set before QApplication is constructed, because the platform plugin is chosen there.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);

    PGconn* raw = kaldo::test::Connect();
    Linhas(raw);
    PGconn* conn = bench::LigaBiblioteca();

    vcl::test::ScriptedUi ui;
    bool falhou = false;
    bench::AnotaFalhas(ui, "bench_anexo_titulo_pagar", falhou);

    QTemporaryDir pasta;
    const QString caminho = pasta.path() + QStringLiteral("/digitalizacao.pdf");
    {
        // The multiplication is unsigned because the last product, 20,971,519 * 131 =
        // 2,747,268,989, exceeds a signed int but fits 32 bits. The values start 0, 131, 11 and
        // repeat every 251 bytes. Leaving the block closes the file, so its content is on disk
        // before the dialog reads it, though this buffer still counts in the peak that base reads.
        QByteArray bytes(kTamanho, '\0');
        for (int i = 0; i < kTamanho; ++i) bytes[i] = static_cast<char>((static_cast<unsigned>(i) * 131u) % 251u);
        QFile f(caminho);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != kTamanho) return 1;
    }

    TF_Titulo_Pagar* titulos = CreateForm<TF_Titulo_Pagar>(Application);
    F_Titulo_Pagar = titulos;
    TQuery* q = titulos->Q_TituloPagar;
    q->Close();
    q->ParamByName(QStringLiteral("empresa")).SetAsFloat(0);
    q->ParamByName(QStringLiteral("Chave")).SetAsFloat(6178001);
    for (const char* p : {"aberto", "liquidado", "vencido"}) q->ParamByName(QString::fromLatin1(p)).SetAsString(QStringLiteral("S"));
    q->Open();
    if (q->IsEmpty()) return 1;
    TF_Titulo_Pagar_Detalhe* d = F_Titulo_Pagar_Detalhe;
    // The title goes into edit state before its attachments are handled, and the Cancel near the
    // end drops that edit.
    q->Edit();
    d->AbreAnexos();
    // Taken with the forms open, so both printed rises leave out start-up and the building of the
    // test file. The rise printed for the open step is also counted from here and therefore
    // includes that of the store.
    const double base = PicoMB();

    bench::Medida grava, abre;
    // The script has to be registered before B_AdicionaAnexosClick, which runs it when the dialog
    // appears. Choosing the file stays outside the measure; only the click on B_Grava is timed.
    ui.ExpectModal<TF_Titulo_Pagar_Detalhe_Anexos>([&](TF_Titulo_Pagar_Detalhe_Anexos& f) {
        d->Q_TituloPagarAnexos->FieldByName(QStringLiteral("DESCRICAO"))->SetAsString(QStringLiteral("Digitalização"));
        ui.ExpectOpenFile(caminho);
        f.B_AnexoClick(f.B_Anexo);
        bench::Mede(grava, [&] { f.B_GravaClick(f.B_Grava); });
    });
    d->B_AdicionaAnexosClick(d->B_AdicionaAnexos);
    const double picoGrava = PicoMB();
    QString copia;
    bench::Mede(abre, [&] { copia = d->AbreArquivoAnexo(); });
    const double picoAbre = PicoMB();
    // A missing copy has size 0 in QFileInfo, so a failed open is caught here as well as a short
    // one.
    if (falhou || QFileInfo(copia).size() != kTamanho) {
        std::fprintf(stderr, "bench_anexo_titulo_pagar: the copy has %lld bytes\n", static_cast<long long>(QFileInfo(copia).size()));
        return 1;
    }
    QFile::remove(copia);
    std::printf("payable title attachment of %d MB\n", kTamanho / (1024 * 1024));
    std::printf("  store (row and bytes):   %.1f ms, %lld round trips, memory peak %.0f MB (+%.0f MB)\n", grava.Mediana(), grava.viagens,
                picoGrava, picoGrava - base);
    std::printf("  open (read and copy):    %.1f ms, %lld round trips, memory peak %.0f MB (+%.0f MB)\n", abre.Mediana(), abre.viagens,
                picoAbre, picoAbre - base);
    q->Cancel();
    titulos->Free();
    F_Titulo_Pagar = nullptr;
    // The library's database lets go of the connection before PQfinish frees it; otherwise it
    // would keep a dangling handle.
    DataModule_Library->Database1->SetHandle(nullptr);
    PQfinish(conn);
    PQfinish(raw);
    return 0;
}

// A boleto run over the open titles of 1 note (10 titles) and of 100 notes
// (1,000 titles), list 9, as the invoice run and the document centre start
// it, locally and through the latency proxy: each title numbered, its slip
// written as a PDF and stored, then all joined into "Merge.pdf". Prints the
// wall time and the database round trips of the run. Each round gives the
// titles back their state before any boleto first.
//
// Environment as for the test suites (KALDO_PG_HOST, KALDO_PG_PORT,
// KALDO_PG_ADMIN, KALDO_PG_TEMPLATE); a private database is cloned for the run.
#include "bench/BenchNet.h"
#include "bench/BenchScreen.h"
#include "bench/BoletoBenchData.h"
#include "core/U_KALDO_SQL.h"
#include "edoc/U_EdocImpressaoBoleto.h"
#include "platform/db/db.h"
#include "platform/ui/ScriptedUi.h"
#include "tests/support/TestDatabase.h"

#include <QApplication>
#include <cstdio>
#include <string>

using namespace vcl;
using bench::Exec;

namespace {
constexpr int kNotas = 100;
constexpr int kTitulos = 1000;

// The titles as before any boleto: no number, no stored slip, the account's
// counter where the data leaves it.
void Restaura(PGconn* c) {
    Exec(c, "DELETE FROM kaldo_fin.titulo_receber_boleto WHERE sequencial_titulo_receber BETWEEN 100001 AND 101000;"
            "UPDATE kaldo_fin.titulo_receber SET numero_titulo_banco = NULL, linha_digitavel_boleto = NULL "
            "WHERE sequencial_titulo_receber BETWEEN 100001 AND 101000;"
            "UPDATE kaldo_fin.conta_corrente SET numero_boleto = 35000 WHERE sequencial_conta_corrente = 35001");
}
} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    PGconn* conn = kaldo::test::Connect();
    PGconn* raw = kaldo::test::Connect();
    bench::InsereTitulosBoleto(conn, kNotas, kTitulos);
    bool ok = true;
    {
        TDatabase banco;
        banco.SetDatabaseName(QStringLiteral("Data_Base"));
        banco.SetHandle(conn);
        vcl::test::ScriptedUi ui;
        ui.OnFailure = [&ok](const QString& m) {
            std::fprintf(stderr, "bench_boleto_run: %s\n", m.toUtf8().constData());
            ok = false;
        };
        for (const bench::Rede& rede : bench::kRedes)
            for (const int notas : {1, kNotas}) {
                const int titulos = kTitulos / kNotas * notas;
                bench::Medida m;
                bench::NaRede(banco, rede, false, [&] {
                    kaldo::LimpaClausulaIn(9);
                    for (int i = 1; i <= notas; ++i) kaldo::InsereClausulaIn(9, 35000 + i);
                    const int rodadas = notas == kNotas ? (rede.proxy ? 1 : 2) : 3;
                    for (int r = 0; r < rodadas && ok; ++r) {
                        Restaura(raw);
                        auto* f = new kaldo::TF_eDocImpressaoBoleto(nullptr);
                        f->Imprimir = 0;
                        bool gerou = false;
                        bench::Mede(m, [&] { gerou = f->GerenciarGeracaoBoleto(kaldo::opVisualizar, false, false); });
                        delete f;
                        if (!gerou) ok = false;
                        PGresult* res = PQexec(raw, "SELECT count(*) FROM kaldo_fin.titulo_receber_boleto");
                        if (std::atoi(PQgetvalue(res, 0, 0)) != titulos) ok = false;
                        PQclear(res);
                    }
                });
                if (!ok) break;
                bench::Relata("boleto run (titles)", titulos, rede, m.Mediana(), m.viagens);
            }
        std::printf("joined file: %s\n", ui.shellCalls.empty() ? "-" : ui.shellCalls.back().file.toUtf8().constData());
    }
    PQfinish(raw);
    PQfinish(conn);
    if (!ok) std::fprintf(stderr, "bench_boleto_run: a run failed or did not store one slip per title\n");
    return ok ? 0 : 1;
}

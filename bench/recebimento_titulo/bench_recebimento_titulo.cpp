// The settlement screen on 5,000 open titles of one company: the open list by
// period at a base date (fine, interest and updated value per title), and
// "&Baixar" of 500 marked titles with a bank kind up to the hand-over to the
// bank screen (work rows written and reread). Median wall time and database
// round trips. Runs headless with the scripted UI.
//
// Environment as for the test suites (KALDO_PG_HOST, KALDO_PG_PORT,
// KALDO_PG_ADMIN, KALDO_PG_TEMPLATE); a private database is cloned for the run.
#include "bench/BenchScreen.h"
#include "bench/BenchSupport.h"
#include "library/Kaldo.h"
#include "library/U_Datamodule_Library.h"
#include "platform/db/db.h"
#include "platform/sys/Clock.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/ExtEdits.h"
#include "platform/ui/ScriptedUi.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ui.h"
#include "receivables/settlement/U_Recebimento_Titulo.h"
#include "tests/support/TestDatabase.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <libpq-fe.h>
#include <vector>

using namespace vcl;
using namespace kaldo;
using bench::Clock;
using bench::Exec;
using bench::Ms;

namespace {

constexpr int kTitulos = 5000;
constexpr int kMarcados = 500;
constexpr int kRounds = 3;

void Linhas(PGconn* c) {
    Exec(c, "INSERT INTO kaldo.empresas_permitidas_dados (usuario, codigo_empresa) VALUES (upper(session_user), 7090);"
            "INSERT INTO kaldo_fis.empresa (codigo_empresa, razao_social, codigo_indice) VALUES (7090, 'Bancada', 1);"
            "INSERT INTO kaldo_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES (7090, 'DM', 'Duplicata');"
            "INSERT INTO kaldo_fin.cliente (codigo_cliente, razao_social) VALUES (7091, 'Cliente da bancada');"
            "INSERT INTO kaldo_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao) VALUES"
            " (709001, 7090, '3.1', 'Juros'), (709003, 7090, '4.1', 'Descontos');"
            "INSERT INTO kaldo_fin.parametros (codigo_empresa, rec_acrescimo1, rec_desconto1, rec_acrescimo1_multa,"
            " rec_acrescimo1_mora, rec_desconto1_desconto_ate) VALUES (7090, 709001, 709003, 1, 1, 1);"
            "INSERT INTO kaldo_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, receber) VALUES (72, 'Banco', 'B', 1);"
            // Half overdue with fine and interest, half with an early discount; a few with a settlement row.
            "INSERT INTO kaldo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, codigo_empresa, codigo_empresa_local,"
            " sequencial_especie_titulo, codigo_cliente, valor, multa, mora_diaria, desconto, data_desconto, origem, codigo_indice,"
            " data_emissao, data_vencimento)"
            " SELECT 700000 + g, 'B' || g, 7090, 7090, 7090, 7091, 100 + g % 900, 2, 0.1, 1,"
            " date_trunc('day', LOCALTIMESTAMP(0)) + (g % 30) * interval '1 day', 'D', 1,"
            " date_trunc('day', LOCALTIMESTAMP(0)) - interval '90 days',"
            " date_trunc('day', LOCALTIMESTAMP(0)) + (g % 60 - 30) * interval '1 day'"
            " FROM generate_series(1, 5000) g;"
            "INSERT INTO kaldo_fin.recebimento_fatura (sequencial_titulo_receber, codigo_tipo_baixa, data, valor_bruto, valor_liquido)"
            " SELECT 700000 + g, 72, date_trunc('day', LOCALTIMESTAMP(0)) - interval '5 days', 10, 10"
            " FROM generate_series(1, 5000, 10) g;"
            "ANALYZE");
}

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);

    PGconn* raw = kaldo::test::Connect();
    Linhas(raw);
    PGconn* conn = bench::LigaBiblioteca();
    Exec(conn, "select kaldo_pkg_kaldo.set_empresa(7090)");

    vcl::test::ScriptedUi ui;
    bool falhou = false;
    bench::AnotaFalhas(ui, "bench_recebimento_titulo", falhou);

    TF_Recebimento_Titulo* f = CreateForm<TF_Recebimento_Titulo>(Application);
    F_Recebimento_Titulo = f;
    f->Show();
    ui.robot.Select(f->ComboBox1, 3);
    f->DateEdit1->SetDate(Date() - 60.0);
    f->DateEdit2->SetDate(Date() + 60.0);
    f->DataBase->SetDate(Date() + 1.0);

    std::vector<double> lista, baixar;
    long long viagensLista = 0, viagensBaixar = 0;
    int linhas = 0;
    QString entrega;
    for (int i = 0; i < kRounds && !falhou; ++i) {
        long long antes = DatabaseRoundTrips();
        auto t0 = Clock::now();
        ui.robot.Click(f->b_executa);
        lista.push_back(Ms(t0, Clock::now()));
        viagensLista = DatabaseRoundTrips() - antes;
        linhas = f->Q_Titulo_Aberto->RecordCount();

        f->Edit3->SetText(QStringLiteral("72"));
        ui.robot.Run(f->Edit3, [&] { f->Edit3Exit(f->Edit3); });
        TQuery* t = f->Q_Titulo_Aberto;
        t->First();
        for (int m = 0; m < kMarcados; ++m) {
            f->DBGrid3->SelectedRows()->SetCurrentRowSelected(true);
            t->MoveBy(linhas / kMarcados);
        }
        t->First();
        // The hand-over: the bank screen comes with a later version; its
        // refusal ends the run once the work rows were written and reread.
        ui.ExpectMessageBox(QStringLiteral("Banco não disponível nesta versão."), QString());
        antes = DatabaseRoundTrips();
        t0 = Clock::now();
        const auto r = ui.robot.Click(f->b_baixar);
        baixar.push_back(Ms(t0, Clock::now()));
        viagensBaixar = DatabaseRoundTrips() - antes;
        entrega = r.message;
    }
    if (falhou || linhas != kTitulos) {
        std::fprintf(stderr, "bench_recebimento_titulo: %d titles listed\n", linhas);
        return 1;
    }
    std::printf("settlement screen on %d open titles, %d rounds\n", kTitulos, kRounds);
    std::printf("  open list by period at a base date: median %.1f ms, %lld round trips\n", bench::Median(lista), viagensLista);
    std::printf("  \"&Baixar\" of %d marked titles:     median %.1f ms, %lld round trips (%s)\n", kMarcados,
                bench::Median(baixar), viagensBaixar, entrega.toUtf8().constData());
    f->Free();
    DataModule_Library->Database1->SetHandle(nullptr);
    PQfinish(conn);
    PQfinish(raw);
    return 0;
}

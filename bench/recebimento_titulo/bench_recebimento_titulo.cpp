// The settlement screen on 5,000 open titles of one company: the open list by
// period at a base date (fine, interest and updated value per title), and
// "&Baixar" of 500 marked titles with a bank kind up to the bank screen (work
// rows written and reread), and that screen's OK (one movement and 500
// settlement lines in one transaction). Median wall time and database round
// trips. Runs headless with the scripted UI.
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
#include "receivables/settlement/U_Recebimento_Titulo_Banco.h"
#include "tests/support/TestDatabase.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <libpq-fe.h>
#include <string>
#include <vector>

using namespace vcl;
using namespace kaldo;
using bench::Clock;
using bench::Exec;
using bench::Ms;

namespace {

// Drives the settlement form through its own controls and times two clicks a round: the one that
// fills the list and the one that settles the marked rows, with the bank screen's OK measured from
// inside the second. Two connections share the work: raw seeds, counts and clears rows, while conn
// serves the form. A round ends by removing what it posted, because the next one lists and settles
// the same titles. The last round's counts, together with any error reported on the way, decide
// the exit code before figures are printed.
constexpr int kTitulos = 5000;
constexpr int kMarcados = 500;
// No round is set aside as a warm-up. With three, the median is the middle time, so one slow first
// round does not become the figure.
constexpr int kRounds = 3;

// Due and discount dates are offsets from today, so the mix of titles is the same whatever day the
// bench runs. Title g = 10 is worth 110, fell due 20 days ago and has a discount date 10 days
// ahead; g = 45 is worth 145, with due and discount dates both 15 days ahead. The earlier receipts
// of 10 fall on g = 1, 11, 21 up to 4991 and leave a balance, as the smallest title is worth 100.
void Linhas(PGconn* c) {
    // The titles refer to the company, kind and client inserted before them, so the statements
    // keep this order. The SQL spells out 5000 itself: a new kTitulos has to go into both
    // generate_series calls too, or the final check fails. ANALYZE comes last so that the planner
    // has statistics on the rows just loaded.
    Exec(c, "INSERT INTO kaldo.empresas_permitidas_dados (usuario, codigo_empresa) VALUES (upper(session_user), 7090);"
            "INSERT INTO kaldo_fis.empresa (codigo_empresa, razao_social, codigo_indice, codigo_historico_recebimento)"
            " VALUES (7090, 'Bancada', 1, 709);"
            "INSERT INTO kaldo_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES (7090, 'DM', 'Duplicata');"
            "INSERT INTO kaldo_fin.cliente (codigo_cliente, razao_social) VALUES (7091, 'Cliente da bancada');"
            "INSERT INTO kaldo_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao) VALUES"
            " (709001, 7090, '3.1', 'Juros'), (709003, 7090, '4.1', 'Descontos');"
            "INSERT INTO kaldo_fin.parametros (codigo_empresa, rec_acrescimo1, rec_desconto1, rec_acrescimo1_multa,"
            " rec_acrescimo1_mora, rec_desconto1_desconto_ate) VALUES (7090, 709001, 709003, 1, 1, 1);"
            "INSERT INTO kaldo_fin.banco (codigo_banco, nome) VALUES (709, 'Banco da bancada');"
            "INSERT INTO kaldo_fin.agencia (codigo_banco, codigo_agencia, nome) VALUES (709, '0001', 'Centro');"
            "INSERT INTO kaldo_fin.conta_corrente (sequencial_conta_corrente, numero_conta, nome, codigo_banco, codigo_agencia,"
            " codigo_empresa, ativa) VALUES (709001, '709-1', 'Movimento', 709, '0001', 7090, 'S');"
            "INSERT INTO kaldo_fin.historico_bancario (codigo_historico_bancario, descricao, codigo_especie_movimento,"
            " permite_alterar_especie) VALUES (709, 'Recebimento', 'CRT', 1);"
            "INSERT INTO kaldo_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, receber, sequencial_conta_corrente,"
            " permite_alterar_conta, codigo_historico_bancario, permite_alterar_historico)"
            " VALUES (72, 'Banco', 'B', 1, 709001, 1, 709, 1);"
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

// Gives the first column of the first row as text, and an empty string when the query fails, finds
// no row or yields NULL. The value is copied into v before PQclear frees the result that owns it.
std::string Escalar(PGconn* c, const char* sql) {
    PGresult* r = PQexec(c, sql);
    std::string v = PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) > 0 ? PQgetvalue(r, 0, 0) : "";
    PQclear(r);
    return v;
}

} // namespace

int main(int argc, char** argv) {
    // Has to precede QApplication, which picks its platform plugin while being constructed. The
    // final 0 keeps a value already set in the environment, so a run can still be watched on a
    // real display.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);

    PGconn* raw = kaldo::test::Connect();
    Linhas(raw);
    PGconn* conn = bench::LigaBiblioteca();
    Exec(conn, "select kaldo_pkg_kaldo.set_empresa(7090)");

    vcl::test::ScriptedUi ui;
    bool falhou = false;
    // Nothing else in main touches falhou, so it can change through this call alone; once true, it
    // stops the rounds and makes the run return 1.
    bench::AnotaFalhas(ui, "bench_recebimento_titulo", falhou);

    TF_Recebimento_Titulo* f = CreateForm<TF_Recebimento_Titulo>(Application);
    F_Recebimento_Titulo = f;
    f->Show();
    ui.robot.Select(f->ComboBox1, 3);
    // The window of 60 days either way takes in the whole range of seeded due dates, from 30 days
    // back to 29 ahead. The issue date, 90 days back, lies outside it.
    f->DateEdit1->SetDate(Date() - 60.0);
    f->DateEdit2->SetDate(Date() + 60.0);
    f->DataBase->SetDate(Date() + 1.0);

    std::vector<double> lista, baixar, okBanco;
    long long viagensLista = 0, viagensBaixar = 0, viagensOkBanco = 0;
    int linhasBanco = 0;
    int linhas = 0;
    QString entrega;
    for (int i = 0; i < kRounds && !falhou; ++i) {
        long long antes = DatabaseRoundTrips();
        auto t0 = Clock::now();
        ui.robot.Click(f->b_executa);
        lista.push_back(Ms(t0, Clock::now()));
        // Overwritten in each round, so the trips printed are those of the last round, while the
        // times are medians over the rounds.
        viagensLista = DatabaseRoundTrips() - antes;
        linhas = f->Q_Titulo_Aberto->RecordCount();

        f->Edit3->SetText(QStringLiteral("72"));
        // Setting the text does not move the focus out of the field, so the exit handler is run by
        // hand for the code 72, the seeded bank kind.
        ui.robot.Run(f->Edit3, [&] { f->Edit3Exit(f->Edit3); });
        TQuery* t = f->Q_Titulo_Aberto;
        t->First();
        for (int m = 0; m < kMarcados; ++m) {
            f->DBGrid3->SelectedRows()->SetCurrentRowSelected(true);
            // Spreads the marks over the list: 5000 / 500 gives a step of 10, so rows 1, 11, 21 up
            // to 4991 are marked. The division is an integer one, and fewer rows than kMarcados
            // would make the step 0.
            t->MoveBy(linhas / kMarcados);
        }
        // The step after the last mark aims past the end of the list, so the cursor is brought
        // back to the top before the settlement starts.
        t->First();
        // The bank screen: its OK posts the 500 lines.
        long long viagensOk = 0;
        double ok = 0;
        // Registered before the click that opens the bank screen, since that click does not return
        // until the screen has closed. The handler therefore runs nested in the timed click below
        // and passes its own time and trips out through ok and viagensOk.
        ui.ExpectModal<TF_Recebimento_Titulo_Banco>([&](TF_Recebimento_Titulo_Banco& b) {
            const long long a = DatabaseRoundTrips();
            const auto t = Clock::now();
            ui.robot.Click(b.B_OK);
            ok = Ms(t, Clock::now());
            viagensOk = DatabaseRoundTrips() - a;
        });
        antes = DatabaseRoundTrips();
        t0 = Clock::now();
        const auto r = ui.robot.Click(f->b_baixar);
        // The outer click includes the OK, so its share is taken off: 900 ms in all with 300 ms in
        // the OK would count as 600 here. Work done after the OK returns stays in this figure. The
        // trips are split in the same way.
        baixar.push_back(Ms(t0, Clock::now()) - ok);
        viagensBaixar = DatabaseRoundTrips() - antes - viagensOk;
        okBanco.push_back(ok);
        viagensOkBanco = viagensOk;
        // Never cleared between rounds, so an error in any of them fails the run at the end, even
        // if later rounds go through.
        if (!r.Ok()) entrega = r.message;
        // Counted over raw, a separate session that sees committed rows only, so 500 here also
        // shows that the settlement was committed. A failed query gives an empty string, which
        // atoi turns into 0. The count has to come before the deletes below, and they keep it from
        // adding up over the rounds.
        linhasBanco = std::atoi(Escalar(raw, "SELECT count(*) FROM kaldo_fin.recebimento_titulo").c_str());
        // The titles open again for the next round.
        Exec(raw, "DELETE FROM kaldo_fin.recebimento_titulo; DELETE FROM kaldo_fin.movimento_bancario;"
                  " DELETE FROM kaldo_fin.historico_cancelamento_receber");
    }
    // The figures are worth printing only if the work was complete: a short list or a partial
    // posting would look like a faster run.
    if (falhou || linhas != kTitulos || linhasBanco != kMarcados || !entrega.isEmpty()) {
        std::fprintf(stderr, "bench_recebimento_titulo: %d lines posted %s\n", linhasBanco, entrega.toUtf8().constData());
        std::fprintf(stderr, "bench_recebimento_titulo: %d titles listed\n", linhas);
        return 1;
    }
    std::printf("settlement screen on %d open titles, %d rounds\n", kTitulos, kRounds);
    std::printf("  open list by period at a base date: median %.1f ms, %lld round trips\n", bench::Median(lista), viagensLista);
    std::printf("  \"&Baixar\" of %d marked titles:     median %.1f ms, %lld round trips\n", kMarcados,
                bench::Median(baixar), viagensBaixar);
    std::printf("  bank OK of %d titles:              median %.1f ms, %lld round trips\n", kMarcados, bench::Median(okBanco),
                viagensOkBanco);
    f->Free();
    // The form goes first, while its connection is still open; then the library's database lets go
    // of the handle, so that it does not hold a connection PQfinish has already freed.
    DataModule_Library->Database1->SetHandle(nullptr);
    PQfinish(conn);
    PQfinish(raw);
    return 0;
}

// The freight bill register (TF_Fretes_CTRC) shown on one company whose
// 5,000 bills of the last year are all in the period, every situation box
// ticked: median wall time and database round trips of the opening (the
// show with its list) and of a refresh of the list, headless. Then printing
// 200 bills, and the generation (TF_GerarFrete) for a load list of 100
// notes: its opening and "Gerar Frete" up to the register's show.
//
// Environment as for the test suites (KALDO_PG_HOST, KALDO_PG_PORT,
// KALDO_PG_ADMIN, KALDO_PG_TEMPLATE); a private database is cloned for the run.
#include "bench/BenchScreen.h"
#include "bench/BenchSupport.h"
#include "freight/ImpressaoCTRC.h"
#include "freight/TelasFrete.h"
#include "freight/U_Fretes_CTRC.h"
#include "freight/U_GerarFrete.h"
#include "platform/print/RDprint.h"
#include "library/Kaldo.h"
#include "library/U_Datamodule_Library.h"
#include "platform/db/db.h"
#include "platform/sys/Clock.h"
#include "platform/ui/ExtEdits.h"
#include "platform/ui/ScriptedUi.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ui.h"
#include "tests/support/TestDatabase.h"

#include <QApplication>

#include <cmath>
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

// Feeds both the seed and the check on the rows read, so the size of the register can be changed
// here alone.
constexpr int kFretes = 5000;
constexpr int kRounds = 5;

// The closing set_config has false as its last argument, so the company holds for the rest of this
// session and not just for one transaction. It says nothing to other connections, which is why
// main sets it again on the screen's own.
void Linhas(PGconn* c) {
    Exec(c, "INSERT INTO kaldo_fis.empresa (codigo_empresa, razao_social) VALUES (89901, 'Bancada');"
            "INSERT INTO kaldo.empresas_permitidas_dados VALUES (upper(session_user), 89901);"
            "INSERT INTO kaldo_mat.fornecedor (codigo_fornecedor, id_entidade) VALUES (89901, 89901);"
            "INSERT INTO kaldo_ven.parametros (codigo_empresa, fornecedor_frete, utiliza_cte, identificacao_ambiente_cte)"
            " VALUES (89901, 89901, 1, 2);"
            "INSERT INTO kaldo_ven.entidade (id_entidade, nome, uf) VALUES (89901, 'Remetente', 'SP'),"
            " (89902, 'Destinatario', 'MT');"
            "INSERT INTO kaldo_pec.natureza_carga (id_natureza_carga, descricao) VALUES (89901, 'Sebo');"
            "INSERT INTO kaldo_fin.cidade (codigo_cidade, nome, uf) VALUES (89901, 'Cuiaba', 'MT'), (89902, 'Campinas', 'SP');"
            "INSERT INTO kaldo_fro.equipamento (codigo_equipamento, descricao) VALUES (89901, 'Caminhao');"
            "SELECT set_config('kaldo.empresa', '89901', false)");
    char sql[1200];
    // The doubled percent signs reach the server as a single modulo sign; the one real conversion
    // is the row count at the end. Bill 364 gets situation 'I' (364 % 3 + 1 = 2) and a date 364
    // days back, bill 365 gets 'C' and today's date. No bill is older than 364 days.
    std::snprintf(sql, sizeof sql,
                  "INSERT INTO kaldo_pec.frete_ctrc (id_frete_ctrc, codigo_empresa, numero_ctrc, serie, situacao,"
                  " data_emissao, id_entidade_remetente, id_entidade_destinatario, id_natureza_carga,"
                  " id_cidade_coleta, id_cidade_entrega, codigo_natureza_operacao, quempaga, liberado, situacao_cte,"
                  " codigo_veiculo, peso_frete, valor_total, unidade_medida)"
                  " SELECT g, 89901, g, '1', (ARRAY['P','I','C'])[g %% 3 + 1],"
                  " date_trunc('day', LOCALTIMESTAMP(0)) - (g %% 365) * interval '1 day', 89901, 89902, 89901, 89902,"
                  " 89901, 6353, g %% 2, 0, 'D', 89901, 1000 + g, 100 + g, 1 FROM generate_series(1, %d) g",
                  kFretes);
    Exec(c, sql);
    // Gives the planner statistics on the rows just loaded, so the timings do not depend on when
    // they would be gathered by themselves.
    Exec(c, "ANALYZE kaldo_pec.frete_ctrc");
}

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);

    PGconn* raw = kaldo::test::Connect();
    Linhas(raw);
    PGconn* conn = bench::LigaBiblioteca();
    Exec(conn, "SELECT set_config('kaldo.empresa', '89901', false)");

    vcl::test::ScriptedUi ui;
    bool falhou = false;
    bench::AnotaFalhas(ui, "bench_fretes_ctrc", falhou);

    std::vector<double> abertura, atualizacao;
    long long viagensAbertura = 0, viagensAtualizacao = 0;
    int linhas = 0;
    for (int i = 0; i < kRounds && !falhou; ++i) {
        // A new form in each round makes the opening pay its full cost again.
        auto* f = CreateForm<TF_Fretes_CTRC>(Application);
        // The period and boxes the caller sets before the show (as the invoiced notes' option does).
        f->editar_frete = true;
        f->DBLookupComboBox1->SetKeyValue(Variant(89901));
        // Rounding down drops the time of day. The period starts 365 days back while the oldest
        // bill is 364 days old, so a run that crosses midnight still finds them all.
        f->AdrockDateTimeEdit1->SetDate(std::floor(Now()) - 365);
        f->AdrockDateTimeEdit2->SetDate(std::floor(Now()));
        // The bills are spread over three situations and the check after the loop wants all of
        // them listed, so these boxes must be ticked before the show.
        f->cbImpressos->SetChecked(true);
        f->cbCancelados->SetChecked(true);
        long long a = DatabaseRoundTrips();
        auto t0 = Clock::now();
        f->Show();
        // Going to the last row makes the measured time cover the reading of the whole list, even
        // where rows are fetched in portions.
        f->Q_Fretes->Last();
        abertura.push_back(Ms(t0, Clock::now()));
        viagensAbertura = DatabaseRoundTrips() - a;
        a = DatabaseRoundTrips();
        t0 = Clock::now();
        // The refresh is measured on the form already open, with the counter and the clock started
        // anew, so nothing of the opening is in it.
        f->FiltrarTipo();
        f->Q_Fretes->Last();
        atualizacao.push_back(Ms(t0, Clock::now()));
        viagensAtualizacao = DatabaseRoundTrips() - a;
        linhas = f->Q_Fretes->RecordCount();
        f->Free();
    }
    // The count stays 0 when no round was completed, so that case ends here too.
    if (falhou || linhas < kFretes) {
        std::fprintf(stderr, "bench_fretes_ctrc: %d bills read\n", linhas);
        return 1;
    }
    std::printf("freight bill register over %d bills of one year, %d rounds\n", linhas, kRounds);
    std::printf("  opening (show and list): median %.1f ms, %lld round trips\n", bench::Median(abertura), viagensAbertura);
    std::printf("  refresh of the list:     median %.1f ms, %lld round trips\n", bench::Median(atualizacao),
                viagensAtualizacao);

    // Printing 200 bills with the built-in layout: the page model, then the printer bytes.
    {
        // One form serves all the printing rounds, and its opening is outside the measured time;
        // only the print job is new in each round.
        auto* f = CreateForm<TF_Fretes_CTRC>(Application);
        f->editar_frete = true;
        f->DBLookupComboBox1->SetKeyValue(Variant(89901));
        f->AdrockDateTimeEdit1->SetDate(std::floor(Now()) - 365);
        f->AdrockDateTimeEdit2->SetDate(std::floor(Now()));
        f->Show();
        std::vector<double> modelo, bytes;
        qsizetype tamanho = 0;
        for (int i = 0; i < kRounds; ++i) {
            TRDprint rd;
            ConfiguraRDprintCTRC(rd);
            auto t0 = Clock::now();
            rd.Abrir();
            int n = 0;
            // Each round goes back to the first bill and stops after 200 or at the end of the
            // list, whichever comes first.
            for (f->Q_Fretes->First(); !f->Q_Fretes->Eof() && n < 200; f->Q_Fretes->Next(), ++n) {
                // The page break goes between bills and not before the first one: 200 bills make
                // 199 breaks.
                if (n) rd.Novapagina();
                ImprimeCTRC(rd, f->Q_Fretes, QStringLiteral("Cuiaba"), nullptr, nullptr);
            }
            modelo.push_back(Ms(t0, Clock::now()));
            // The clock restarts here so that turning the finished pages into printer bytes is
            // timed apart from building them.
            t0 = Clock::now();
            tamanho = rd.EscP().size();
            bytes.push_back(Ms(t0, Clock::now()));
            rd.Descarta();
        }
        std::printf("  printing 200 bills: page model median %.1f ms, ESC/P bytes median %.1f ms (%lld bytes)\n",
                    bench::Median(modelo), bench::Median(bytes), static_cast<long long>(tamanho));
        f->Free();
    }

    // Generation for a load list of 100 notes of 3 items each, by hand.
    {
        // The register's bills were inserted with explicit numbers 1 to 5000, which do not advance
        // the sequence; moving it to 100000 keeps generated bills clear of them. The integer
        // division shares 300 items among the notes: items 1 to 3 go to the first note, item 4 to
        // the second, item 300 to the hundredth.
        Exec(raw, "SELECT setval('kaldo_pec.sq_frete_ctrc', 100000);"
                  "INSERT INTO kaldo_ven.romaneio (sequencial_romaneio, codigo_empresa, frete, sequencial_transportadora)"
                  " VALUES (89901, 89901, 'E', NULL);"
                  "INSERT INTO kaldo_ven.pedido (sequencial_pedido, sequencial_romaneio, codigo_empresa)"
                  " SELECT 89900000 + g, 89901, 89901 FROM generate_series(1, 100) g;"
                  "INSERT INTO kaldo_fin.cliente (codigo_cliente, id_entidade) VALUES (89901, 89902);"
                  "INSERT INTO kaldo_mat.nota_saida (sequencial_nota_saida, nota_saida, serie, codigo_empresa,"
                  " sequencial_romaneio, sequencial_pedido, codigo_cliente, situacao, data_emissao, valor_total)"
                  " SELECT 89900000 + g, g, '1', 89901, 89901, 89900000 + g, 89901, 'I', CURRENT_DATE, 1000 + g"
                  " FROM generate_series(1, 100) g;"
                  "INSERT INTO kaldo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida,"
                  " quantidade, peso) SELECT 89900000 + g, 89900000 + (g - 1) / 3 + 1, 2, 100 + g % 7"
                  " FROM generate_series(1, 300) g;"
                  "INSERT INTO kaldo_pec.preco_frete (id_preco_frete, codigo_empresa, complemento_cidade, tipo_frete,"
                  " valor_frete) VALUES (89901, 89901, 'Bancada', '1', 150)");
        // The generation screen gets its load list through this hook, so it is set before the
        // first form is created. Note and order carry the same number in the seed, hence the equal
        // values in each pair, 89900001 to 89900100.
        OrigemGeracaoFrete() = [] {
            TOrigemGeracaoFrete o;
            o.sequencial_romaneio = 89901;
            o.frete = QStringLiteral("E");
            o.codigo_empresa = 89901;
            for (int g = 1; g <= 100; ++g) o.notas.push_back({89900000.0 + g, 89900000.0 + g});
            return o;
        };
        std::vector<double> abre, gera;
        long long viagensAbre = 0, viagensGera = 0;
        int contas = 0;
        for (int i = 0; i < kRounds && !falhou; ++i) {
            // Removes what the previous round generated, so that 100 bills are made anew each
            // time; the links to the notes go before the bills. The register's 5,000 bills have no
            // note number and are not touched by the range.
            Exec(raw, "DELETE FROM kaldo_pec.frete_ctrc_nota WHERE sequencial_nota_saida BETWEEN 89900001 AND 89900100;"
                      "DELETE FROM kaldo_pec.frete_ctrc WHERE sequencial_nota_saida BETWEEN 89900001 AND 89900100");
            auto* g = CreateForm<TF_GerarFrete>(Application);
            long long a = DatabaseRoundTrips();
            auto t0 = Clock::now();
            g->Show();
            abre.push_back(Ms(t0, Clock::now()));
            viagensAbre = DatabaseRoundTrips() - a;
            // The field is filled and left between the two measured parts, so its cost is in
            // neither.
            g->NumEdit2->SetValue(89901);
            g->NumEdit2Exit(g->NumEdit2);
            // The generation ends in the register shown as a modal dialog, and the click below
            // returns only when that closes. The queued step closes it, so the measured time also
            // includes the register's opening and closing.
            ui.ExpectModal<TF_Fretes_CTRC>([&](TF_Fretes_CTRC& r) { ui.robot.Click(r.B_Sair); });
            a = DatabaseRoundTrips();
            t0 = Clock::now();
            g->SpeedButton1Click(g->SpeedButton1);
            gera.push_back(Ms(t0, Clock::now()));
            viagensGera = DatabaseRoundTrips() - a;
            g->Free();
            PGresult* r = PQexec(raw, "SELECT count(*) FROM kaldo_pec.frete_ctrc WHERE sequencial_nota_saida "
                                      "BETWEEN 89900001 AND 89900100");
            contas = std::atoi(PQgetvalue(r, 0, 0));
            PQclear(r);
        }
        // The hook is cleared before the check, so the early return leaves it empty as well.
        OrigemGeracaoFrete() = nullptr;
        // Counted after the last round, when exactly one bill per note must exist; duplicates fail
        // as missing bills do.
        if (falhou || contas != 100) {
            std::fprintf(stderr, "bench_fretes_ctrc: %d bills generated\n", contas);
            return 1;
        }
        std::printf("  generation for 100 notes: opening median %.1f ms, %lld round trips; \"Gerar Frete\" up to the"
                    " register median %.1f ms, %lld round trips (%d bills)\n",
                    bench::Median(abre), viagensAbre, bench::Median(gera), viagensGera, contas);
    }
    // Detaching the handle comes first, as the library's database must not keep a connection that
    // is about to be closed.
    DataModule_Library->Database1->SetHandle(nullptr);
    PQfinish(conn);
    PQfinish(raw);
    return 0;
}

// 500 duplicatas and 500 boletos of 250 FRIG invoices (company 60001, one
// load list, two titles each): the Quenida duplicata run (500 blocks, each
// title marked) to the printer bytes, and the Banco do Brasil boleto run
// (500 pages, each title numbered and committed) over the document dialog's
// kind of dataset. Wall time and database round trips, median of 3 rounds.
// Runs headless with the scripted UI.
//
// Environment as for the test suites (KALDO_PG_HOST, KALDO_PG_PORT,
// KALDO_PG_ADMIN, KALDO_PG_TEMPLATE); a private database is cloned for the run.
#include "bench/BenchScreen.h"
#include "bench/BenchSupport.h"
#include "bench/NotasFaturadasBench.h"
#include "core/U_KALDO_SQL.h"
#include "layouts/outgoing/U_Boletos_Nota_Saida.h"
#include "layouts/outgoing/U_Duplicata_Quenida.h"
#include "platform/print/PrinterSink.h"
#include "platform/print/RDprint.h"
#include "platform/print/RDprintForms.h"
#include "platform/sys/Settings.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ScriptedUi.h"

#include <QApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>
#include <vector>

using namespace vcl;
using namespace kaldo;
using bench::Clock;
using bench::Exec;
using bench::Ms;

namespace {

// Prints the same 500 titles by two paths in each round, first as duplicatas and then as boletos,
// and times each path on its own. Linhas seeds the rows over one connection; main then binds a
// second one to the library, opens the invoice form and resets the titles at the head of each
// round. Both paths end in one printer sink that keeps a single byte count, so the count is copied
// out after each path. A failure noted by the scripted UI ends the rounds and suppresses the
// report.
constexpr int kNotas = 250;
// Used for the per-title averages and the heading, while the seed SQL spells out its own 250 and
// 2. All of them must change together, or the averages divide by the wrong count.
constexpr int kTitulos = 500;
constexpr int kRounds = 3;

// Each title key is 600000 + k * 10 + p, so the step of ten leaves room for the part number p:
// invoice 250, part 2 becomes 602502, numbered '250-2' and worth 1002. Invoice and order keys are
// both 60000 + k, which lets the link table be filled from the same two series without a lookup.
void Linhas(PGconn* c) {
    // The configuration table is emptied first so that the METODO_C row is the one row left,
    // matching the method C select that main hands to the duplicata run. Country 55 may already
    // exist and is then kept; the other inserts carry no such clause and expect a database without
    // these keys.
    Exec(c, "DELETE FROM kaldo.config_kaldo;"
            "INSERT INTO kaldo.config_kaldo (calculo_faturamento, controla_formulario) VALUES ('METODO_C', 0);"
            "INSERT INTO kaldo_fis.pais (codigo_pais, nome) VALUES (55, 'Brasil') ON CONFLICT DO NOTHING;"
            "INSERT INTO kaldo_fis.empresa (codigo_empresa, razao_social, ramo_atividade, codigo_pais, uf, cgc)"
            " VALUES (60001, 'Bancada', 'FRIG', 55, 'MT', '60.001.000/0001-01');"
            "INSERT INTO kaldo_ven.parametros (codigo_empresa, utiliza_selo_fiscal) VALUES (60001, 0);"
            "INSERT INTO kaldo_ven.entidade (id_entidade, ativa, nome, tipo_entidade)"
            " VALUES (60001, 1, 'Cliente da bancada', 'C');"
            "INSERT INTO kaldo_fin.cidade (codigo_cidade, nome, uf) VALUES (60001, 'Sinop', 'MT');"
            "INSERT INTO kaldo_fin.cliente (codigo_cliente, id_entidade, razao_social, nome_cliente, tipo_pessoa, cgc,"
            " uf, cidade, codigo_cidade, endereco, numero, bairro, cep)"
            " VALUES (60001, 60001, 'Cliente da bancada', 'Cliente da bancada', 'J', '60001000000101', 'MT', 'Sinop',"
            " 60001, 'Rua da Bancada', '1', 'Centro', '78550-000');"
            "INSERT INTO kaldo_ven.romaneio (sequencial_romaneio, codigo_empresa, situacao, distribuir)"
            " VALUES (60001, 60001, 'F', 'N');"
            "INSERT INTO kaldo_fin.especie_cobranca (id_especie_cobranca, descricao, tipo, impressao_vencimento_fat)"
            " VALUES (60001, 'Carteira', 'CA', 'V'), (60002, 'Cobrança', 'CO', 'V');"
            "INSERT INTO kaldo_ven.pedido (sequencial_pedido, numero_pedido, sequencial_romaneio, codigo_empresa,"
            " codigo_cliente) SELECT 60000 + k, 60000 + k, 60001, 60001, 60001 FROM generate_series(1, 250) k;"
            "INSERT INTO kaldo_mat.nota_saida (sequencial_nota_saida, nota_saida, sequencial_pedido,"
            " sequencial_romaneio, codigo_empresa, codigo_cliente, origem, situacao, serie, especie, data_emissao,"
            " valor_total) SELECT 60000 + k, k, 60000 + k, 60001, 60001, 60001, 'R', 'I', '1', 'NF',"
            " timestamp '2026-03-05', 2000 FROM generate_series(1, 250) k;"
            "INSERT INTO kaldo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, valor, id_especie_cobranca,"
            " codigo_cliente, codigo_empresa, data_emissao, data_vencimento, situacao_duplicata, mora_diaria)"
            " SELECT 600000 + k * 10 + p, concat(k, '-', p), 1000 + p, 60001, 60001, 60001, timestamp '2026-03-05',"
            " timestamp '2026-04-05', 'G', 1.5 FROM generate_series(1, 250) k, generate_series(1, 2) p;"
            "INSERT INTO kaldo_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida,"
            " sequencial_pedido, titulo_adiantamento)"
            " SELECT 600000 + k * 10 + p, 60000 + k, 60000 + k, 0 FROM generate_series(1, 250) k, generate_series(1, 2) p;");
}

// The columns the Banco do Brasil form reads, over the 500 titles.
const char* const kBoletos = R"(select cast(:numero_primeiro_boleto as numeric) numero_primeiro_boleto,
       t.sequencial_titulo_receber, t.data_emissao, t.numero_titulo, t.data_vencimento, t.valor, t.mora_diaria,
       e.cgc cnpj, concat(c.razao_social, ', ', c.cgc) nome_cgc_cliente, concat(c.codigo_cliente, '/1')
       codigo_cliente_representante, concat(c.endereco, ', ', c.numero) endereco, c.bairro, c.cep, ci.nome cidade
  from kaldo_fin.titulo_receber t
  join kaldo_fin.cliente c on c.codigo_cliente = t.codigo_cliente
  join kaldo_fis.empresa e on e.codigo_empresa = t.codigo_empresa
  left join kaldo_fin.cidade ci on ci.codigo_cidade = c.codigo_cidade
 where t.codigo_empresa = 60001 order by t.numero_titulo)";

} // namespace

int main(int argc, char** argv) {
    // Qt reads the platform when QApplication is constructed, so this has to come first. The last
    // argument 0 keeps a platform already set in the environment.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    QTemporaryDir dir;
    // Points the settings at a temporary folder before the first write, so the run leaves the
    // user's own settings alone. The folder goes when dir is destroyed.
    SetSettingsFileName(dir.filePath(QStringLiteral("kaldo.ini")));
    // Both printer names lead to the same queue, so either one ends in the sink set below.
    WriteSetting(kRDprintDestinos, QStringLiteral("LPT1"), QStringLiteral("fila:bancada"));
    WriteSetting(kRDprintDestinos, QStringLiteral("PRN"), QStringLiteral("fila:bancada"));
    qsizetype bytes = 0;
    // The sink assigns rather than adds: bytes holds the size of the latest delivery, and a second
    // one replaces the first.
    SetPrinterByteSink([&](const TPrinterTarget&, const QByteArray& b, const QString&, int) { bytes = b.size(); });

    // Seeding has its own connection, and the rows are in place before the library connects and
    // the form opens on them.
    PGconn* raw = kaldo::test::Connect();
    Linhas(raw);
    PGconn* conn = bench::LigaBibliotecaEmpresa60001();
    vcl::test::ScriptedUi ui;
    bool falhou = false;
    bench::AnotaFalhas(ui, "bench_duplicatas_boletos", falhou);
    const auto [f, n] = bench::MostraNotasFaturadasRomaneio60001();

    // Held by unique_ptr so that query and printer can be released by hand before the connection
    // is closed at the end.
    auto q = std::make_unique<TQuery>();
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    q->SQL().SetText(QString::fromLatin1(kBoletos));
    auto rd = std::make_unique<TRDprint>();
    rd->SetTamanhoQteLinhas(24);
    rd->SetTamanhoQteColunas(82);

    std::vector<double> dup, bol;
    long long viagensDup = 0, viagensBol = 0;
    qsizetype bytesDup = 0, bytesBol = 0;
    // The flag is tested between rounds, so a round in which something fails still runs to its end
    // before the loop stops.
    for (int r = 0; r < kRounds && !falhou; ++r) {
        // Both runs change the titles they print. Putting state and bank number back gives every
        // round the same 500 unprinted titles, and it happens before any counter or clock is read.
        Exec(conn, "update kaldo_fin.titulo_receber set situacao_duplicata = 'G', situacao = 'G',"
                   " numero_titulo_banco = null where codigo_empresa = 60001");
        // List 0 is cleared and then filled with the 250 invoice keys, 60001 to 60250, so keys do
        // not pile up from round to round. The keys are passed as double, which holds integers of
        // this size exactly.
        LimpaClausulaIn(0);
        for (int k = 1; k <= kNotas; ++k) InsereClausulaIn(0, static_cast<double>(60000 + k));
        n->sql_impressao_duplicata = n->Q_Impressao_Duplicata_MetodoC->SQL().Text();
        // The round-trip counter is cumulative, so the cost of a run is the difference of two
        // readings. It is read before the clock to keep the reading out of the time.
        long long antes = DatabaseRoundTrips();
        auto t0 = Clock::now();
        Impressao_Duplicata_Quenida(&F_Nota_Faturada);
        dup.push_back(Ms(t0, Clock::now()));
        // Overwritten each round: the report shows the trips and bytes of the last round beside
        // the median time of all rounds.
        viagensDup = DatabaseRoundTrips() - antes;
        bytesDup = bytes;

        // An open dataset would still hold the rows of the previous round; closing it makes the
        // next open read the titles just reset.
        q->Close();
        q->ParamByName(QStringLiteral("numero_primeiro_boleto")).SetAsFloat(100000);
        // The answer to the printer setup dialog must be registered before the call that shows it,
        // because the modal dialog runs inside that call. Its handling is therefore part of the
        // measured time.
        ui.ExpectModal<TRDprintSetup>([&](TRDprintSetup& s) { ui.robot.Click(s.B_OK); });
        // The print function takes the addresses of the pointers. Passing local copies leaves
        // ownership with q and rd, whatever is written to the copies.
        TQuery* d = q.get();
        TRDprint* p = rd.get();
        antes = DatabaseRoundTrips();
        t0 = Clock::now();
        Imprime_Boletos_Nota_Saida_Banco_do_Brasil(&d, &p);
        bol.push_back(Ms(t0, Clock::now()));
        viagensBol = DatabaseRoundTrips() - antes;
        bytesBol = bytes;
    }
    if (falhou) return 1;
    std::printf("Duplicatas and boletos over %d titles of %d invoices, %d rounds\n", kTitulos, kNotas, kRounds);
    // The cast makes the average a real division: 750 trips over 500 titles print as 1.50, not 1.
    std::printf("  Quenida duplicatas: median %.1f ms, %lld round trips (%.2f per title), %lld bytes\n",
                bench::Median(dup), viagensDup, double(viagensDup) / kTitulos, static_cast<long long>(bytesDup));
    // The page count comes from the job still held by rd, so this must stay ahead of its reset.
    std::printf("  Banco do Brasil boletos: median %.1f ms, %lld round trips (%.2f per title), %lld bytes, %zu pages\n",
                bench::Median(bol), viagensBol, double(viagensBol) / kTitulos, static_cast<long long>(bytesBol),
                rd->Trabalho().Paginas.size());
    // Query, printer and form go while the connection is still open. The sink refers to a local of
    // main and is removed, then the library lets go of its handle before PQfinish frees it.
    q.reset();
    rd.reset();
    f->Free();
    SetPrinterByteSink({});
    DataModule_Library->Database1->SetHandle(nullptr);
    PQfinish(conn);
    PQfinish(raw);
    return 0;
}

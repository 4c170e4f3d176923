// The freight platform screen (TF_MultiCTe) on a load list of 50 authorised
// notes of two items each, against the fake platform on loopback: "Envia"
// (50 orders added, the last closing the load) and "Resolve" (50 NF-e
// uploaded and integrated, the CT-e and the MDF-e collected), each from a
// fresh state, 3 rounds: median wall time, platform calls and database round
// trips, headless.
//
// Environment as for the test suites (KALDO_PG_HOST, KALDO_PG_PORT,
// KALDO_PG_ADMIN, KALDO_PG_TEMPLATE); a private database is cloned for the run.
#include "bench/BenchScreen.h"
#include "core/U_SegredosInstalacao.h"
#include "bench/BenchSupport.h"
#include "freight/U_MultiCTe.h"
#include "platform/db/db.h"
#include "platform/ui/ScriptedUi.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ui.h"
#include "tests/support/FakeMultiCTe.h"
#include "platform/sys/Settings.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>
#include <QTemporaryDir>

using namespace vcl;
using namespace kaldo;
using bench::Clock;
using bench::Exec;
using bench::Ms;

namespace {

// The SQL of Linhas writes the same amount as literals, 50 notes and 100 items, so this constant
// cannot be changed alone; the final check would then fail.
constexpr int kNotas = 50;
constexpr int kRounds = 3;

// Seeds the load list with its carrier, vehicles and driver, and 50 clients, orders and notes
// whose keys all follow 92000 + g. The address stored for the integration is the url passed in,
// which sends the screen's calls to the fake server.
void Linhas(PGconn* c, const std::string& url) {
    // The text is joined into a temporary string that lives until the end of the whole statement,
    // so the pointer from c_str stays valid while Exec runs. Each note stores a text of 6,000
    // characters, 15 repeated 400 times, to give the upload some volume. The item series uses
    // integer division, (g + 1) / 2: items 1 and 2 go to note 92001, items 99 and 100 to note
    // 92050.
    Exec(c, ("INSERT INTO kaldo_fis.empresa (codigo_empresa, razao_social, cnpj, cep, tipo_pessoa) VALUES "
             "(9201, 'Bancada', '92000000000192', '78005000', 'J');"
             "INSERT INTO kaldo_mat.integracao_api (id_integracao_api, nome, url) VALUES (9201, 'MultiCTe', '" +
             url + "');"
                   "INSERT INTO kaldo_mat.integracao_recurso (id_integracao_api, nome_recurso) SELECT 9201, r FROM "
                   "unnest(ARRAY['AdicionarCarga', 'EnviarArquivoXMLNFe', 'IntegrarNotasFiscais', 'BuscarCTesPorCarga', "
                   "'BuscarMDFesPorCarga']) r;"
                   "INSERT INTO kaldo_ven.parametros (codigo_empresa, id_integracao_api_multi_cte, "
                   "codigo_filial_integ_multi_cte) VALUES (9201, 9201, 1);"
                   "INSERT INTO kaldo_ven.transportadora (sequencial_transportadora, razao_social, cnpj, rntrc) VALUES "
                   "(9201, 'Transportes', '92111111000111', '123');"
                   "INSERT INTO kaldo_fro.tipo_frota (id_tipo_frota, codigo_modelo_veicular) VALUES (9201, 'CAV'), (9202, 'CAR');"
                   "INSERT INTO kaldo_fro.equipamento (codigo_equipamento, numero_placa, codigo_tipo) VALUES "
                   "(9201, 'BEN1C01', 9201), (9202, 'BEN2C02', 9202);"
                   "INSERT INTO kaldo_ven.entidade (id_entidade, nome, cpf_cnpj) VALUES (9200, 'Motorista', '1');"
                   "INSERT INTO kaldo_rh.funcionario (username, codigo_funcionario, id_entidade) VALUES ('MOTB', 9201, 9200);"
                   "INSERT INTO kaldo_ven.romaneio (sequencial_romaneio, codigo_empresa, sequencial_transportadora, "
                   "placa_veiculo, placa_carreta, codigo_motorista, tipo_transporte) VALUES (92001, 9201, 9201, 'BEN1C01', "
                   "'BEN2C02', 9201, 'PR');"
                   "INSERT INTO kaldo_ven.entidade (id_entidade, nome, cpf_cnpj, tipo_pessoa) SELECT 92000 + g, "
                   "concat('Cliente ', g), '1', 'J' FROM generate_series(1, 50) g;"
                   "INSERT INTO kaldo_ven.pedido (sequencial_pedido, sequencial_romaneio, ordem_carregamento) SELECT "
                   "92000 + g, 92001, g FROM generate_series(1, 50) g;"
                   "INSERT INTO kaldo_nfe.nota_fiscal (id_nota_fiscal, situacao, numero_documento, id_entidade_dest, "
                   "peso_bruto, peso_liquido, arquivo_nfe) SELECT 92000 + g, 'A', g, 92000 + g, 1000, 990, "
                   "repeat('<det>item</det>', 400) FROM generate_series(1, 50) g;"
                   "INSERT INTO kaldo_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, sequencial_romaneio, "
                   "sequencial_pedido, codigo_empresa) SELECT 92000 + g, 92000 + g, 92001, 92000 + g, 9201 FROM "
                   "generate_series(1, 50) g;"
                   "INSERT INTO kaldo_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, codigo_produto, "
                   "quantidade, valor_unitario) SELECT 920000 + g, 92000 + (g + 1) / 2, g, 'P', 10, 2 FROM "
                   "generate_series(1, 100) g;")
                      .c_str());
}

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    // The token given here has to be the same as the one written to the settings below.
    kaldo::test::FakeMultiCTe fake(QStringLiteral("tok"));
    // The platform's token is the installation's, in a settings file of the run.
    QTemporaryDir ajustes;
    // Points the settings at a temporary file before anything is written, so the run leaves the
    // user's own settings alone. The file vanishes with the directory object, which therefore has
    // to live until main ends.
    vcl::SetSettingsFileName(ajustes.filePath(QStringLiteral("kaldo.ini")));
    // The entry name carries the integration's key from Linhas, 9201, so the two must change
    // together.
    vcl::WriteSetting(QString::fromLatin1(kaldo::kChaveTokenIntegracao), QStringLiteral("Api9201"), QStringLiteral("tok"));
    // The server has to be up before Linhas runs, because its address goes into the seeded rows.
    // If it cannot start, the program ends before it opens any database connection.
    if (!fake.Start()) return 1;
    // Kept open for the whole run: besides the seeding it resets the state before each round and
    // reads the result after it, so neither goes through the connection the screen uses.
    PGconn* raw = kaldo::test::Connect();
    Linhas(raw, fake.Url().toStdString());
    bench::LigaBiblioteca();

    vcl::test::ScriptedUi ui;
    bool falhou = false;
    bench::AnotaFalhas(ui, "bench_multicte", falhou);

    std::vector<double> envio, resolucao;
    long long idasEnvio = 0, idasResolucao = 0;
    qsizetype chamadasEnvio = 0, chamadasResolucao = 0;
    int itens = 0;
    for (int i = 0; i < kRounds && !falhou; ++i) {
        // Removes what the previous round stored about the platform, so that Envia again finds 50
        // orders to send instead of a load already closed.
        Exec(raw, "DELETE FROM kaldo_ven.item_multicte WHERE sequencial_romaneio = 92001;"
                  "DELETE FROM kaldo_ven.romaneio_multicte WHERE sequencial_romaneio = 92001;");
        auto* f = CreateForm<TF_MultiCTe>(Application);
        f->SequencialRomaneio = 92001;
        // Loads the list before the clock starts, which keeps the search out of the figures for
        // both buttons.
        f->B_LocalizaClick(nullptr);
        // Emptying the record of calls before each of the two clicks makes the size read
        // afterwards the count of that click alone.
        fake.Limpa();
        long long a = DatabaseRoundTrips();
        auto t0 = Clock::now();
        // The click returns only when its handler has finished, so the time covers all the calls
        // to the platform and the writes to the database.
        f->btnEnviarNFe->Click();
        envio.push_back(Ms(t0, Clock::now()));
        idasEnvio = DatabaseRoundTrips() - a;
        chamadasEnvio = fake.Chamadas().size();
        fake.Limpa();
        a = DatabaseRoundTrips();
        t0 = Clock::now();
        // Works on what Envia has just stored in this same round, so the two clicks cannot be
        // swapped or measured on their own.
        f->btnResolveNFe->Click();
        resolucao.push_back(Ms(t0, Clock::now()));
        idasResolucao = DatabaseRoundTrips() - a;
        chamadasResolucao = fake.Chamadas().size();
        // Asks the database itself whether the work was done: an order counts only if it is marked
        // as integrated and has a CT-e number above zero. The query comes after both measurements,
        // so it adds nothing to them.
        PGresult* r = PQexec(raw, "SELECT count(*) FROM kaldo_ven.item_multicte WHERE sequencial_romaneio = 92001 "
                                  "AND integrado = 1 AND cte_numero > 0");
        // libpq returns the count as text, hence the conversion. The value is replaced in each
        // round, so the check after the loop judges the last round that ran.
        itens = std::atoi(PQgetvalue(r, 0, 0));
        PQclear(r);
        f->Free();
    }
    // Placed ahead of the check so that the server is stopped on the failing exit as well as on
    // the normal one.
    fake.Stop();
    // Fewer than 50 finished orders would make both buttons look faster than they are, so no times
    // are printed in that case.
    if (falhou || itens != kNotas) {
        std::fprintf(stderr, "bench_multicte: %d of %d orders integrated with their CT-e\n", itens, kNotas);
        return 1;
    }
    // Times are medians over the rounds, while calls and round trips are those of the last round.
    // The call counts are cast because the width of qsizetype depends on the platform and the
    // format expects a long long.
    std::printf("freight platform, load list of %d notes (2 items each), %d rounds\n", kNotas, kRounds);
    std::printf("  Envia:   median %.1f ms, %lld platform calls, %lld database round trips\n", bench::Median(envio),
                static_cast<long long>(chamadasEnvio), idasEnvio);
    std::printf("  Resolve: median %.1f ms, %lld platform calls, %lld database round trips\n", bench::Median(resolucao),
                static_cast<long long>(chamadasResolucao), idasResolucao);
    return 0;
}

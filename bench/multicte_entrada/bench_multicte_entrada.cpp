// The freight platform screen (TF_MultiCTe) entering the CT-e of a load list
// of 20 authorised notes as incoming freight notes: after "Envia" and a
// "Resolve" that collected the 20 CT-e (with automatic incoming taxes off, so
// nothing was entered), the entry stage alone from a fresh state, 3 rounds:
// median wall time and database round trips, headless.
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

// Tied to the literal 20 in the generate_series calls of Linhas. The closing check compares both
// the collected and the entered CT-e with this constant, so changing one place alone makes the run
// end with code 1.
constexpr int kNotas = 20;
// With three times the median is the middle one, so a single slow round does not become the
// printed figure.
constexpr int kRounds = 3;

void Linhas(PGconn* c, const std::string& url) {
    // All rows hang on load 92001 of company 9201. Order, recipient and note share the id 92000 +
    // g, so note 92007 belongs to order 92007. The 40 items fall two to a note by the integer
    // division (g + 1) / 2: g = 1 and 2 give note 92001, g = 39 and 40 give note 92020. The url
    // stored here is how the screen finds the platform.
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
                   "concat('Cliente ', g), '1', 'J' FROM generate_series(1, 20) g;"
                   "INSERT INTO kaldo_ven.pedido (sequencial_pedido, sequencial_romaneio, ordem_carregamento) SELECT "
                   "92000 + g, 92001, g FROM generate_series(1, 20) g;"
                   "INSERT INTO kaldo_nfe.nota_fiscal (id_nota_fiscal, situacao, numero_documento, id_entidade_dest, "
                   "peso_bruto, peso_liquido, arquivo_nfe) SELECT 92000 + g, 'A', g, 92000 + g, 1000, 990, "
                   "repeat('<det>item</det>', 400) FROM generate_series(1, 20) g;"
                   "INSERT INTO kaldo_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, sequencial_romaneio, "
                   "sequencial_pedido, codigo_empresa) SELECT 92000 + g, 92000 + g, 92001, 92000 + g, 9201 FROM "
                   "generate_series(1, 20) g;"
                   "INSERT INTO kaldo_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, codigo_produto, "
                   "quantidade, valor_unitario) SELECT 920000 + g, 92000 + (g + 1) / 2, g, 'P', 10, 2 FROM "
                   "generate_series(1, 40) g;")
                      .c_str());
}


// The company's entry setting: category, "FRETE" parameter, CFOP mapping,
// account with cost centres and cost object, the carrier as supplier.
void Entrada(PGconn* c) {
    // Must run after Linhas, because the UPDATE needs the parametros row inserted there. The
    // supplier carries the same CNPJ, 92111111000111, as the carrier and as the issuer set on the
    // fake server. The account parameter holds 92010, the value of the column conta, while the
    // account's own key is 9201.
    Exec(c, "UPDATE kaldo_ven.parametros SET multicte_categoria = 9201, multicte_conta_contabil = 92010, "
            "multicte_objeto_custo = 9201 WHERE codigo_empresa = 9201;"
            "INSERT INTO kaldo_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao, "
            "possui_centro_custo) VALUES (9201, 9201, '92010', 'Fretes', 1);"
            "INSERT INTO kaldo_ger.objeto_custo (codigo_objeto_custo, descricao) VALUES (9201, 'Expedição');"
            "INSERT INTO kaldo_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao) VALUES (9201, 'Frete');"
            "INSERT INTO kaldo_mat.parametro_import_xml_cte (id_parametro_import_xml_cte, sequencial_categoria_entrada, "
            "material_descricao_de, codigo_material, unidade_medida, cst_icms, aliquota_icms, cst_ipi, aliquota_ipi, "
            "cst_pis_cofins, aliquota_pis, aliquota_cofins) VALUES (9201, 9201, 'FRETE', 9201, 'SV', 90, 12, 3, 0, 50, 1.65, 7.6);"
            "INSERT INTO kaldo_mat.depara_natureza_operacao (sequencial_categoria_entrada, codigo_natureza_operacao_de, "
            "codigo_natureza_operacao_para) VALUES (9201, 5353, 1353);"
            "INSERT INTO kaldo_ven.entidade (id_entidade, nome, cpf_cnpj, ativa) VALUES (9202, 'Transportes', "
            "'92111111000111', 1);"
            "INSERT INTO kaldo_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, cgc) VALUES (9201, 9202, "
            "'Transportes', '92111111000111');"
            "INSERT INTO kaldo_nfe.parametros (codigo_empresa) VALUES (9201);");
}

int Conta(PGconn* c, const char* sql) {
    PGresult* r = PQexec(c, sql);
    // The query must return a row, as a count(*) does. The number is converted before PQclear,
    // since the text belongs to the result and goes away with it.
    const int n = std::atoi(PQgetvalue(r, 0, 0));
    PQclear(r);
    return n;
}

} // namespace

// Prepares in a fixed order: server, rows, library connection, form, then sending and collecting,
// and only then the timed rounds. The raw connection seeds, resets and counts, apart from the work
// done through the form.
int main(int argc, char** argv) {
    // The last argument 0 keeps a platform already chosen in the environment. It has to come
    // before QApplication, which reads the variable when it is built.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    // The same token "tok" is written to the settings below; the two have to stay equal.
    kaldo::test::FakeMultiCTe fake(QStringLiteral("tok"));
    // The platform's token is the installation's, in a settings file of the run.
    QTemporaryDir ajustes;
    // Comes before WriteSetting, so that the token lands in the temporary folder, which is deleted
    // at exit, and not in another settings file.
    vcl::SetSettingsFileName(ajustes.filePath(QStringLiteral("kaldo.ini")));
    vcl::WriteSetting(QString::fromLatin1(kaldo::kChaveTokenIntegracao), QStringLiteral("Api9201"), QStringLiteral("tok"));
    fake.cnpjEmitenteCTe = QStringLiteral("92111111000111");
    fake.nomeEmitenteCTe = QStringLiteral("Transportes");
    // Started before the rows are inserted, because Linhas stores the server's address in the
    // integration row.
    if (!fake.Start()) return 1;
    PGconn* raw = kaldo::test::Connect();
    Linhas(raw, fake.Url().toStdString());
    Entrada(raw);
    // The INSERT adds a row only when the table is empty, so that the UPDATE has one to change.
    // The NULL start date keeps the collection below from entering the notes already.
    Exec(raw, "INSERT INTO kaldo.config_kaldo (ativa_log_auditoria) SELECT 0 WHERE NOT EXISTS (SELECT 1 FROM "
              "kaldo.config_kaldo);"
              "UPDATE kaldo.config_kaldo SET inicio_imposto_entrada_auto = NULL");
    bench::LigaBiblioteca();

    vcl::test::ScriptedUi ui;
    bool falhou = false;
    bench::AnotaFalhas(ui, "bench_multicte_entrada", falhou);

    auto* f = CreateForm<TF_MultiCTe>(Application);
    // The load number is set before the locate handler runs; sending and resolving then work on
    // that load, in this order.
    f->SequencialRomaneio = 92001;
    f->B_LocalizaClick(nullptr);
    f->btnEnviarNFe->Click();
    f->btnResolveNFe->Click();
    // Counts the authorised CT-e that have their XML. The result is checked only at the end, where
    // a shortfall is printed with the logged errors.
    const int ctes = Conta(raw, "SELECT count(*) FROM kaldo_ven.item_multicte WHERE sequencial_romaneio = 92001 AND "
                                "cte_situacao = 'A' AND cte_xml IS NOT NULL");
    // Replaces the NULL with a date long past, after the collection is over, so that the entry is
    // left for the timed call.
    Exec(raw, "UPDATE kaldo.config_kaldo SET inicio_imposto_entrada_auto = '2000-01-01'");
    std::vector<double> tempos;
    long long idas = 0;
    int notas = 0;
    // A failure noted during sending or collecting skips the rounds altogether, and notas then
    // stays 0.
    for (int i = 0; i < kRounds && !falhou; ++i) {
        // Puts each round back to the state before entry. Cost objects and items are found through
        // nota_entrada, so the notes go after them; deleted first, they would leave those
        // subqueries empty.
        Exec(raw, "DELETE FROM kaldo_fin.titulo_pagar WHERE codigo_empresa = 9201;"
                  "DELETE FROM kaldo_mat.objeto_custo_item_entrada WHERE sequencial_nota_entrada IN (SELECT "
                  "sequencial_nota_entrada FROM kaldo_mat.nota_entrada WHERE codigo_empresa = 9201);"
                  "DELETE FROM kaldo_mat.item_entrada WHERE sequencial_nota_entrada IN (SELECT sequencial_nota_entrada "
                  "FROM kaldo_mat.nota_entrada WHERE codigo_empresa = 9201);"
                  "DELETE FROM kaldo_mat.nota_entrada WHERE codigo_empresa = 9201;"
                  "DELETE FROM kaldo_fis.mde_consultaretorno WHERE codigo_empresa = 9201;");
        // Counter and clock are read after the deletes, which keeps the reset out of both figures.
        const long long a = DatabaseRoundTrips();
        const auto t0 = Clock::now();
        f->EntraCTesNotaEntrada();
        tempos.push_back(Ms(t0, Clock::now()));
        // Overwritten in each round: the round trips printed are those of the last round, while
        // the time is the median of all rounds.
        idas = DatabaseRoundTrips() - a;
        // The join drops a note without a title and counts a note with two titles twice, so the
        // expected 20 stands for one title per note.
        notas = Conta(raw, "SELECT count(*) FROM kaldo_mat.nota_entrada n JOIN kaldo_fin.titulo_pagar t USING "
                           "(sequencial_nota_entrada) WHERE n.codigo_empresa = 9201");
    }
    f->Free();
    fake.Stop();
    if (falhou || ctes != kNotas || notas != kNotas) {
        std::fprintf(stderr, "bench_multicte_entrada: %d CT-e collected, %d of %d entered with their title\n", ctes, notas,
                     kNotas);
        // DISTINCT shows an error shared by all 20 CT-e just once. With nothing logged the
        // aggregate is NULL, which libpq hands over as an empty string.
        PGresult* r = PQexec(raw, "SELECT string_agg(DISTINCT cte_log_erros, ' / ') FROM kaldo_ven.item_multicte WHERE "
                                  "sequencial_romaneio = 92001");
        std::fprintf(stderr, "  %s\n", PQgetvalue(r, 0, 0));
        PQclear(r);
        return 1;
    }
    std::printf("freight platform, entry of the %d CT-e of one load as incoming notes, %d rounds\n", kNotas, kRounds);
    // The cast keeps the fraction: 310 round trips over 20 CT-e print as 15.5.
    std::printf("  entry stage: median %.1f ms, %lld database round trips (%.1f per CT-e)\n", bench::Median(tempos), idas,
                static_cast<double>(idas) / kNotas);
    return 0;
}

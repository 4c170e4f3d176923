// Return invoices continued over forms: 50 returns of company 1 with 100
// item rows each (five forms a return, with the carried totals), in one run
// (one job) of the Dorphane form, each return marked printed. The wall
// time and the database round trips of the run to the printer's ESC/P bytes,
// and the time of the same job written as PDF.
//
// Environment as for the test suites (KALDO_PG_HOST, KALDO_PG_PORT,
// KALDO_PG_ADMIN, KALDO_PG_TEMPLATE); a private database is cloned for the run.
#include "bench/BenchMatricial.h"
#include "layouts/returns/U_Devolucao_Hospedeiro.h"
#include "layouts/returns/U_Impressao_Nota_Devolucao_Nastrel_Dorphane.h"
#include "platform/print/ReportOutput.h"

#include <QApplication>

using namespace vcl;
using namespace kaldo;
using bench::Clock;
using bench::Exec;
using bench::Ms;

namespace {

// Loads the returns once, prints the whole selection in repeated rounds and reports medians.
// BancadaMatricial is given Linhas for the loading and holds the connection, the temporary folder
// and the failure flag; the host form is opened on the first return and handed to the print
// routine. A round resets the returns, selects their keys, prints through Imprime and writes the
// document as PDF. The page count of the last round decides whether any figures come out.
constexpr int kDevolucoes = 50;
// The SQL in Linhas spells the two counts out as generate_series(1, 50) and generate_series(1,
// 100), and the update in main ends at 1115050, so a new count has to be changed there too.
constexpr int kItens = 100;
constexpr int kRounds = 3;
// Four forms hold 24 + 3 * 23 = 93 rows, so 100 rows need a fifth form for the last 7.
constexpr int kFormas = 5;             // 24 rows, then 23 a form

// Return k has the key 1115000 + k and points through devolucao_cliente_nota to invoice 11150000 +
// k. Item keys are the parent key times 100 plus g: invoice 1 ends at 1115000200 and invoice 2
// starts at 1115000201, so 100 items is the most this numbering takes. The header amounts agree
// with the rows: 100 * weight 10 * 25.5 = 25500, and 12 percent of that is 3060.
void Linhas(PGconn* c) {
    // The delete leaves a single configuration row, with calculo_faturamento null. A state 'MT'
    // already in the database is kept, so the tax rule reads its region from the table instead of
    // assuming 1.
    Exec(c, "DELETE FROM kaldo.config_kaldo;"
            "INSERT INTO kaldo.config_kaldo (calculo_faturamento) VALUES (NULL);"
            "INSERT INTO kaldo_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota) VALUES (1, 0)"
            " ON CONFLICT (codigo_empresa) DO NOTHING;"
            "INSERT INTO kaldo_ven.categoria_pedido (sequencial_categoria_pedido, descricao) VALUES (111501, 'Venda');"
            "INSERT INTO kaldo_mat.estado (uf, codigo_regiao_uf) VALUES ('MT', 1) ON CONFLICT (uf) DO NOTHING;"
            "INSERT INTO kaldo_ven.grupo_icms (sequencial_grupo_icms) VALUES (111501);"
            "INSERT INTO kaldo_ven.item_grupo_icms (sequencial_item_grupo_icms, sequencial_grupo_icms,"
            " sequencial_categoria_pedido, destino, codigo_situacao_tributaria, aliquota)"
            " SELECT 111501, 111501, 111501, codigo_regiao_uf, '000', 12 FROM kaldo_mat.estado WHERE uf = 'MT';"
            "INSERT INTO kaldo_ven.entidade (id_entidade, codigo_entidade, nome, uf)"
            " VALUES (111501, 111501, 'Cliente da bancada', 'MT');"
            "INSERT INTO kaldo_fin.cliente (codigo_cliente, id_entidade, tipo_pessoa, cgc, uf, endereco, numero, cidade)"
            " VALUES (111501, 111501, 'J', '11150100000101', 'MT', 'Rua A', '1', 'Cuiabá');"
            "INSERT INTO kaldo_ven.produto (sequencial_produto, codigo_produto, descricao_faturamento,"
            " codigo_unidade_medida, classificacao_fiscal, sequencial_grupo_icms)"
            " SELECT 111500 + g, (111500 + g)::text, concat('Corte bovino resfriado ', g), 'KG', '02013000', 111501"
            " FROM generate_series(1, 100) g;"
            "INSERT INTO kaldo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, codigo_cliente,"
            " sequencial_categoria_pedido, data_emissao)"
            " SELECT 11150000 + k, k, 1, 111501, 111501, timestamp '2026-02-02' FROM generate_series(1, 50) k;"
            "INSERT INTO kaldo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida,"
            " sequencial_produto, quantidade, valor_unitario, desconto)"
            " SELECT (11150000 + k) * 100 + g, 11150000 + k, 111500 + g, 1, 25.5, 0"
            " FROM generate_series(1, 50) k, generate_series(1, 100) g;"
            "INSERT INTO kaldo_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, codigo_empresa, codigo_cliente,"
            " data_emissao, data_entrada, total_produtos, valor_total, frete, tipo_frete, observacoes)"
            " SELECT 1115000 + k, k, 1, 111501, timestamp '2026-03-05', timestamp '2026-03-05', 25500, 25500, 0, 'F', NULL"
            " FROM generate_series(1, 50) k;"
            "INSERT INTO kaldo_mat.tributacao_entrada (sequencial_tributacao_entrada, sequencial_nota_entrada, codigo_tipo_imposto,"
            " codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo, aliquota, imposto_creditado)"
            " SELECT 1115000 + k, 1115000 + k, 1, 1, 1202, 25500, 12, 3060 FROM generate_series(1, 50) k;"
            "INSERT INTO kaldo_ven.devolucao_cliente (id_devolucao_cliente, sequencial_nota_entrada, situacao)"
            " SELECT 1115000 + k, 1115000 + k, 'G' FROM generate_series(1, 50) k;"
            "INSERT INTO kaldo_ven.devolucao_cliente_nota (id_devolucao_cliente_nota, id_devolucao_cliente,"
            " sequencial_nota_saida) SELECT 1115000 + k, 1115000 + k, 11150000 + k FROM generate_series(1, 50) k;"
            "INSERT INTO kaldo_ven.devolucao_cliente_item (id_devolucao_cliente_item, id_devolucao_cliente_nota,"
            " sequencial_produto, quantidade, peso, valor_unitario)"
            " SELECT (1115000 + k) * 100 + g, 1115000 + k, 111500 + g, 1, 10, 25.5"
            " FROM generate_series(1, 50) k, generate_series(1, 100) g;"
            // Statistics of the freshly loaded tables, as a live database has them.
            "ANALYZE;");
}

} // namespace

int main(int argc, char** argv) {
    // Has to come before QApplication, which picks the platform when constructed; the 0 keeps a
    // value already set in the environment.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    bench::BancadaMatricial b("bench_devolucao_dorphane", QStringLiteral("LPT1"), Linhas);
    // Declared after b, so it is destroyed while b still exists.
    TF_Devolucao_Nota_Saida tela(Application);
    bench::AbreDevolucao(tela, 1115001);

    bench::Medida escp;
    std::vector<double> pdf;
    std::size_t paginas = 0;
    for (int r = 0; r < kRounds && !b.falhou; ++r) {
        // Printing marks the returns as printed, so without this reset the later rounds would not
        // start from the state the first one had.
        Exec(b.conn, "update kaldo_ven.devolucao_cliente set situacao = 'G'"
                     " where id_devolucao_cliente between 1115001 and 1115050");
        // Base and count have to match the ids reset above: 1115000 with 50 returns goes with
        // 1115001 to 1115050.
        bench::Chaves(1115000, kDevolucoes);
        paginas = b.Imprime(
            escp, [&](TRDprint& rd) { Impressao_Nota_Devolucao_Nastrel_Dorphane(&tela, &rd); }, false,
            [&](TRDprint& rd) {
                // The PDF has its own clock and its own list, so its time is reported apart from
                // the ESC/P figure.
                const auto t1 = Clock::now();
                WriteReportPdf(rd.Documento(), b.dir.filePath(QStringLiteral("devolucoes_dorphane.pdf")));
                pdf.push_back(Ms(t1, Clock::now()));
            });
    }
    // Expects 50 * 5 = 250 pages. A short run would look fast, so it ends with an error and no
    // timings; paginas is overwritten in every round, so the count tested is that of the last one.
    if (b.falhou || paginas != kDevolucoes * kFormas) {
        std::fprintf(stderr, "bench_devolucao_dorphane: %zu pages\n", paginas);
        return 1;
    }
    std::printf("Dorphane returns: %d returns of %d rows in one run, %d rounds\n", kDevolucoes, kItens, kRounds);
    b.LinhaEscp(escp, kDevolucoes, "return", paginas);
    std::printf("  the job to PDF: median %.1f ms\n", bench::Median(pdf));
    return 0;
}

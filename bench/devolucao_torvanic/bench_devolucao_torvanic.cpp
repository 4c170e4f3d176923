// Return invoices on the Torvanic form: 50 returns of company 1184 with 100
// rows each (98 products billed through their order items, an 'SF' discount
// line and the customer's SUFRAMA line), in one run (one job) of seven pages
// a return, each return marked printed. The wall time and the database round
// trips of the run to the printer's ESC/P bytes (the preview printed).
//
// Environment as for the test suites (KALDO_PG_HOST, KALDO_PG_PORT,
// KALDO_PG_ADMIN, KALDO_PG_TEMPLATE); a private database is cloned for the run.
#include "bench/BenchMatricial.h"
#include "layouts/returns/U_Devolucao_Hospedeiro.h"
#include "layouts/returns/U_Impressao_Nota_Devolucao_Torvanic.h"

#include <QApplication>

using namespace vcl;
using namespace kaldo;
using bench::Exec;

namespace {

// Loads one chain of order, invoice and return per k, then prints all the returns in one job per
// round. BancadaMatricial is given Linhas for the loading, and the host form is opened on the
// first return before any timing. A round puts the returns back to 'G', selects their keys and
// prints through Imprime, which adds to the measurements and gives the page count. Timings are
// reported only if the pages and the bytes sent bear out a complete run.
constexpr int kDevolucoes = 50;
// Linhas does not read these constants: its SQL has 50 and 98 written out, and the update in main
// ends at 1184050. All of them have to change together.
constexpr int kProdutos = 98;        // and a discount line and a SUFRAMA line: 100 rows
constexpr int kRounds = 3;

// For the same k the order and the invoice share the key 11840000 + k, and the return has 1184000
// + k. Items add two digits for the product: with k = 2 and g = 3 both the invoice item and the
// order item are 1184000203, and the return item is 118400203. Two digits are enough for 98
// products. Product keys and printed codes differ on purpose of the data: key 118401 has the code
// '18401'.
void Linhas(PGconn* c) {
    // The single configuration row has calculo_faturamento null. The tax rule takes its region
    // from the stored 'AM' row, because an existing state is left as it is by ON CONFLICT. The
    // rule's operation 118401 has 1202 as its reverse, the same code the entry taxation rows
    // carry. The customer's SUFRAMA registration runs to the end of 2027, after the dates of both
    // the invoices and the returns. Order items with an even g are billed in 'CX' and the odd ones
    // have no billing unit, so a return mixes 49 of each.
    Exec(c, "DELETE FROM kaldo.config_kaldo;"
            "INSERT INTO kaldo.config_kaldo (calculo_faturamento) VALUES (NULL);"
            "INSERT INTO kaldo_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota) VALUES (1184, 0)"
            " ON CONFLICT (codigo_empresa) DO NOTHING;"
            "INSERT INTO kaldo_ven.categoria_pedido (sequencial_categoria_pedido, descricao, valida_suframa)"
            " VALUES (118401, 'Venda ZFM', 1);"
            "INSERT INTO kaldo_mat.estado (uf, codigo_regiao_uf) VALUES ('AM', 1) ON CONFLICT (uf) DO NOTHING;"
            "INSERT INTO kaldo_mat.natureza_operacao (codigo_natureza_operacao, nome, codigo_natureza_reversa)"
            " VALUES (118401, 'Venda ZFM', 1202);"
            "INSERT INTO kaldo_ven.grupo_icms (sequencial_grupo_icms) VALUES (118401);"
            "INSERT INTO kaldo_ven.item_grupo_icms (sequencial_item_grupo_icms, sequencial_grupo_icms,"
            " sequencial_categoria_pedido, destino, codigo_situacao_tributaria, aliquota, codigo_natureza_operacao)"
            " SELECT 118401, 118401, 118401, codigo_regiao_uf, '000', 12, 118401 FROM kaldo_mat.estado WHERE uf = 'AM';"
            "INSERT INTO kaldo_ven.entidade (id_entidade, codigo_entidade, nome, uf)"
            " VALUES (118401, 118401, 'Cliente da bancada', 'AM');"
            "INSERT INTO kaldo_fin.cliente (codigo_cliente, id_entidade, tipo_pessoa, cgc, uf, endereco, numero, cidade,"
            " suframa, data_validade_suframa)"
            " VALUES (118401, 118401, 'J', '11840100000101', 'AM', 'Rua A', '1', 'Manaus', '200118401', timestamp '2027-12-31');"
            "INSERT INTO kaldo_ven.transportadora (sequencial_transportadora, razao_social, cgc)"
            " VALUES (118401, 'Transportes da bancada', '11840500000150');"
            "INSERT INTO kaldo_ven.produto (sequencial_produto, codigo_produto, descricao_faturamento,"
            " codigo_unidade_medida, sequencial_grupo_icms)"
            " SELECT 118400 + g, (18400 + g)::text, concat('Corte bovino congelado ', g), 'KG', 118401"
            " FROM generate_series(1, 98) g;"
            "INSERT INTO kaldo_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, sequencial_categoria_pedido)"
            " SELECT 11840000 + k, 1184, 118401, 118401 FROM generate_series(1, 50) k;"
            "INSERT INTO kaldo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, codigo_cliente,"
            " sequencial_pedido, sequencial_categoria_pedido, data_emissao)"
            " SELECT 11840000 + k, k, 1184, 118401, 11840000 + k, 118401, timestamp '2026-02-02' FROM generate_series(1, 50) k;"
            "INSERT INTO kaldo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida,"
            " sequencial_produto, quantidade, valor_unitario, desconto)"
            " SELECT (11840000 + k) * 100 + g, 11840000 + k, 118400 + g, 1, 18.4, 0"
            " FROM generate_series(1, 50) k, generate_series(1, 98) g;"
            "INSERT INTO kaldo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto,"
            " unidade_medida_faturamento)"
            " SELECT (11840000 + k) * 100 + g, 11840000 + k, 118400 + g, CASE WHEN g % 2 = 0 THEN 'CX' END"
            " FROM generate_series(1, 50) k, generate_series(1, 98) g;"
            "INSERT INTO kaldo_mat.nota_saida_desconto (id_nota_saida_desconto, sequencial_nota_saida, tipo,"
            " percentual, valor) SELECT 11840000 + k, 11840000 + k, 'SF', 7, 120.5 FROM generate_series(1, 50) k;"
            "INSERT INTO kaldo_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, codigo_empresa, codigo_cliente,"
            " data_emissao, data_entrada, total_produtos, valor_total, frete, tipo_frete, sequencial_transportadora)"
            " SELECT 1184000 + k, k, 1184, 118401, timestamp '2026-03-05', timestamp '2026-03-05', 9000, 9000, 0, 'F', 118401"
            " FROM generate_series(1, 50) k;"
            "INSERT INTO kaldo_mat.tributacao_entrada (sequencial_tributacao_entrada, sequencial_nota_entrada, codigo_tipo_imposto,"
            " codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo, aliquota, imposto_creditado)"
            " SELECT 1184000 + k, 1184000 + k, 1, 1, 1202, 9000, 12, 1080 FROM generate_series(1, 50) k;"
            "INSERT INTO kaldo_ven.devolucao_cliente (id_devolucao_cliente, sequencial_nota_entrada, situacao)"
            " SELECT 1184000 + k, 1184000 + k, 'G' FROM generate_series(1, 50) k;"
            "INSERT INTO kaldo_ven.devolucao_cliente_nota (id_devolucao_cliente_nota, id_devolucao_cliente,"
            " sequencial_nota_saida) SELECT 1184000 + k, 1184000 + k, 11840000 + k FROM generate_series(1, 50) k;"
            "INSERT INTO kaldo_ven.devolucao_cliente_item (id_devolucao_cliente_item, id_devolucao_cliente_nota,"
            " sequencial_produto, quantidade, peso, valor_unitario)"
            " SELECT (1184000 + k) * 100 + g, 1184000 + k, 118400 + g, 1, 10, 18.4"
            " FROM generate_series(1, 50) k, generate_series(1, 98) g;"
            "ANALYZE");
}

} // namespace

int main(int argc, char** argv) {
    // Set before QApplication is constructed, since Qt reads it then; a platform already chosen in
    // the environment wins because of the 0.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    // The rows have to be loaded by the time AbreDevolucao looks for return 1184001, so the bench
    // object comes before the form. It also outlives the form, as locals are destroyed in reverse
    // order.
    bench::BancadaMatricial b("bench_devolucao_torvanic", QStringLiteral("LPT1"), Linhas);
    TF_Devolucao_Nota_Saida tela(Application);
    bench::AbreDevolucao(tela, 1184001);

    bench::Medida escp;
    std::size_t paginas = 0;
    // A failure noted in b ends the rounds early, and the check after the loop then reports it.
    for (int r = 0; r < kRounds && !b.falhou; ++r) {
        // The run changes the state of the returns it prints; setting all 50 back gives every
        // round the same work.
        Exec(b.conn, "update kaldo_ven.devolucao_cliente set situacao = 'G'"
                     " where id_devolucao_cliente between 1184001 and 1184050");
        // 1184000 and 50 stand for the same returns as the range 1184001 to 1184050 in the update,
        // and the two have to stay in step.
        bench::Chaves(1184000, kDevolucoes);
        // The routine prints from the open form tela onto the printer object that Imprime passes
        // in. The page count replaces that of the round before.
        paginas = b.Imprime(escp, [&](TRDprint& rd) { Impressao_Nota_Devolucao_Torvanic(&tela, &rd); }, true);
    }
    // 100 rows take seven pages of 15.
    if (b.falhou || paginas != kDevolucoes * 7 || b.bytes == 0) {
        // Reached when the count is not 50 * 7 = 350 pages, as six pages would hold only 90 of the
        // 100 rows, or when no bytes were recorded although the pages were counted. Both numbers
        // go to stderr to tell the cases apart.
        std::fprintf(stderr, "bench_devolucao_torvanic: %zu pages, %lld bytes\n", paginas, static_cast<long long>(b.bytes));
        return 1;
    }
    // The 2 added to kProdutos are the discount line and the SUFRAMA line, which have no product
    // row of their own.
    std::printf("Torvanic returns: %d returns of %d rows in one run, %d rounds\n", kDevolucoes, kProdutos + 2, kRounds);
    b.LinhaEscp(escp, kDevolucoes, "return", paginas);
    return 0;
}

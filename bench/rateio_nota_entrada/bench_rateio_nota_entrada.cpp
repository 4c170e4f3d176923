// The incoming-invoice detail screen's recomputation after the header's
// discount changes, on a note of 200 items each with two cost-object rows:
// 5 rounds after a warm-up, median wall time and database round trips,
// headless.
//
// Environment as for the test suites (KALDO_PG_HOST, KALDO_PG_PORT,
// KALDO_PG_ADMIN, KALDO_PG_TEMPLATE); a private database is cloned for the run.
#include "bench/BenchScreen.h"
#include "bench/BenchSupport.h"
#include "incoming/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "incoming/invoices/list/U_Nota_Entrada_Novo.h"
#include "platform/db/db.h"
#include "platform/ui/ScriptedUi.h"
#include "platform/ui/ui.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

using namespace vcl;
using namespace kaldo;

namespace {

// Used for the printed text, while the SQL has its own 200 and the note total 20100, which is 200
// * 201 / 2. All three depend on each other.
constexpr int kItens = 200;
constexpr int kRounds = 5;

// Seeds one note whose item g has quantity g at price 1, so its value is g and its tax g * 0.12.
// The item values add up to the header's 20100. Each item gets two cost-object rows of g / 2,
// which together make its value; their keys 940000 + g * 2 + k do not meet, as g = 1 takes 940002
// and 940003 and g = 2 the next two. ANALYZE refreshes the planner's statistics after the bulk
// insert.
void Linhas(PGconn* c) {
    bench::Exec(c,
        "INSERT INTO kaldo.config_kaldo (ativa_log_auditoria, ativa_nota_entrada_unificada) SELECT 1, 1 WHERE NOT EXISTS "
        "(SELECT 1 FROM kaldo.config_kaldo);"
        "INSERT INTO kaldo_fis.pais (codigo_pais, id_pais, nome) VALUES (55, 55, 'Brasil');"
        "INSERT INTO kaldo_fis.empresa (codigo_empresa, razao_social, cgc, uf, id_pais) VALUES "
        "(9401, 'Bancada Rateio', '94010000000100', 'SP', 55);"
        "INSERT INTO kaldo.empresas_permitidas_dados (usuario, codigo_empresa) VALUES (upper(session_user), 9401);"
        "INSERT INTO kaldo_mat.nota_entrada_parametros (codigo_empresa, utiliza_console_divergencia) VALUES (9401, 1);"
        "INSERT INTO kaldo_ven.parametros (codigo_empresa, utiliza_nfe, identificacao_ambiente_nfe, fluxo_entrada) "
        "VALUES (9401, 1, 2, 'EN');"
        "INSERT INTO kaldo_mat.natureza_operacao (codigo_natureza_operacao, nome, tipo_natureza, operacao) "
        "VALUES (1102, 'Compra', 'DE', 'E');"
        "INSERT INTO kaldo_ven.entidade (id_entidade, ativa, nome, cpf_cnpj, tipo_entidade) VALUES (940001, 1, 'Fornecedor', "
        "'94000100000100', 'F');"
        "INSERT INTO kaldo_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, cgc, uf, situacao) VALUES "
        "(940001, 940001, 'Fornecedor', '94000100000100', 'SP', 'A');"
        "INSERT INTO kaldo_fis.modelo_documento_efd (id_modelo_documento_efd, codigo, descricao) VALUES (9455, '55', 'NF-e');"
        "INSERT INTO kaldo_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, id_modelo_documento_efd, "
        "devolucao) VALUES (9401, 'Compra', 9455, 0);"
        "INSERT INTO kaldo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie, "
        "data_emissao, data_entrada, codigo_fornecedor, sequencial_categoria_entrada, id_modelo_documento_efd, situacao, "
        "origem, valor_total, total_produtos, descontos, despesas_acessorias, valor_servico) VALUES (940001, 9401, 1, '1', "
        "'NF', date_trunc('day', LOCALTIMESTAMP(0)), date_trunc('day', LOCALTIMESTAMP(0)), 940001, 9401, 9455, 'A', 'M', "
        "20100, 20100, 0, 0, 0);"
        "INSERT INTO kaldo_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, quantidade, "
        "quantidade_und, valor_unitario, valor_total, valor_mercadoria, codigo_natureza_operacao, icms, base_calculo_icms, "
        "aliquota_icms_nfe, valor_icms_nfe, codigo_tipo_tributacao, tributacao_alterada_manual, nao_considera_desconto, "
        "desconto_nota, despesas_acessorias, acrescimo_nota) SELECT 940000 + g, 940001, 940000 + g, g, g, 1, g, g, 1102, 12, "
        "g, 12, g * 0.12, 1, 0, 0, 0, 0, 0 FROM generate_series(1, 200) g;"
        "INSERT INTO kaldo_mat.objeto_custo_item_entrada (id_objeto_custo_item_entrada, sequencial_nota_entrada, "
        "codigo_material, valor) SELECT 940000 + g * 2 + k, 940001, 940000 + g, g / 2.0 FROM generate_series(1, 200) g, "
        "generate_series(0, 1) k;"
        "ANALYZE;");
}

} // namespace

int main(int argc, char** argv) {
    // Leaves a platform set in the environment alone, and must precede QApplication.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    PGconn* raw = kaldo::test::Connect();
    Linhas(raw);
    PGconn* sessao = bench::LigaBiblioteca();
    // Sent on sessao, the connection LigaBiblioteca returned, and not on raw, which serves for
    // seeding. It comes before the forms are created and shown.
    PQclear(PQexec(sessao, "SELECT kaldo_pkg_kaldo.set_empresa(9401)"));

    vcl::test::ScriptedUi ui;
    bool falhou = false;
    bench::AnotaFalhas(ui, "bench_rateio_nota_entrada", falhou);

    // FormShow is called by hand to load the list. The detail form is not created here: its global
    // pointer is read once the list form exists.
    auto* f = CreateForm<TF_Nota_Entrada_Novo>(Application);
    f->FormShow(f);
    TF_Nota_Entrada_Detalhe_Novo* d = F_Nota_Entrada_Detalhe_Novo;
    // The detail screen works on the list's own query, so the header edited below and the one it
    // sees are the same record. It has to be set before d->FormShow.
    d->MainTable = f->Q_Nota_Entrada;
    // Without the seeded note as current record the edits below would hit another row or none, so
    // the run ends here.
    if (!f->Q_Nota_Entrada->Locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), 940001.0)) {
        std::fprintf(stderr, "bench_rateio_nota_entrada: the note is not listed\n");
        return 1;
    }
    // A dataset takes field values just in edit or insert state, so Edit comes before the first
    // SetAsFloat.
    f->Q_Nota_Entrada->Edit();
    d->FormShow(d);
    bench::Medida recalcula;
    // Matches the discount of 0 the note was seeded with, the old value of the first pass.
    double desconto = 0;
    // Six passes because of <=: pass 0 to warm up and five that count.
    for (int i = 0; i <= kRounds && !falhou; ++i) {
        // Runs from 10.01 to 15.01 in steps of 1, so each pass has a real change to spread over
        // the items.
        const double novo = 10.01 + i;
        f->Q_Nota_Entrada->FieldByName(QStringLiteral("DESCONTOS"))->SetAsFloat(novo);
        // The old value is the one the pass before applied: 0 to 10.01, then 10.01 to 11.01. Both
        // are set before the call, as is the header field.
        d->old_descontos = desconto;
        d->new_descontos = novo;
        bench::Mede(recalcula, [&] { d->RecalculaImpostoItens(); });
        // Drops the warm-up time, so the median covers passes 1 to 5.
        if (i == 0) recalcula.ms.clear();
        desconto = novo;
    }
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    // Adds up the shares stored in the items, to be compared with the last discount applied.
    q.SQL().SetText(QStringLiteral("SELECT round(sum(desconto_nota), 2) FROM kaldo_mat.item_entrada WHERE sequencial_nota_entrada = 940001"));
    q.Open();
    const double repartido = q.Fields()[0]->AsFloat();
    // Gives up the header edit, which was not posted, before the form is freed.
    f->Q_Nota_Entrada->Cancel();
    f->Free();
    // A fast but wrong result must not pass as a figure. The sum is rounded to cents, so after the
    // last pass 15.00 or 15.02 fails against 15.01; the 0.001 just absorbs the inexactness of
    // doubles.
    if (falhou || repartido < desconto - 0.001 || repartido > desconto + 0.001) {
        std::fprintf(stderr, "bench_rateio_nota_entrada: %.2f of the %.2f discount apportioned\n", repartido, desconto);
        return 1;
    }
    std::printf("reapportionment of the discount over a note of %d items, %d rounds\n", kItens, kRounds);
    std::printf("  recomputation: median %.1f ms, %lld database round trips\n", recalcula.Mediana(), recalcula.viagens);
    return 0;
}

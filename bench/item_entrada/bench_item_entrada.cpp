// Opening the incoming item editor ("Detalhes Item Entrada") from the items
// tab's "Modifica" on a stored item of a note of 20 items (the whole show:
// category, configuration, batches, assets, distribution), then leaving it:
// median wall time and database round trips of the opening, headless.
//
// Environment as for the test suites (KALDO_PG_HOST, KALDO_PG_PORT,
// KALDO_PG_ADMIN, KALDO_PG_TEMPLATE); a private database is cloned for the run.
#include "bench/BenchScreen.h"
#include "bench/BenchSupport.h"
#include "incoming/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "incoming/invoices/list/U_Nota_Entrada_Novo.h"
#include "incoming/items/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "platform/db/db.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ScriptedUi.h"
#include "platform/ui/ui.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

using namespace vcl;
using namespace kaldo;

namespace {

// Note 931001 is seeded with its items, and the time from the call of the "Modifica" handler to
// the moment the scripted UI reaches the item editor is measured. The list and detail forms are
// joined by hand: the note is located, handed to the detail as its main table and put in edit
// before the detail's show handler runs. In each round the modal callback stops the clock, counts
// the opening and leaves the editor without saving, so the data stay the same for the next round.
// Figures are printed only if every opening took place.
constexpr int kRounds = 10;

// The amounts agree with each other: 20 items of 30 make the note's total of 600, and the 30
// batches of quantity 1 add up to the quantity of 30 on their item. All the batches belong to item
// 931001, the lowest key; the other 19 items have none. Keep these sums in step when changing a
// series.
void Linhas(PGconn* c) {
    bench::Exec(c,
        "INSERT INTO kaldo.config_kaldo (ativa_log_auditoria, ativa_nota_entrada_unificada) SELECT 1, 1 WHERE NOT EXISTS "
        "(SELECT 1 FROM kaldo.config_kaldo);"
        "INSERT INTO kaldo_fis.pais (codigo_pais, id_pais, nome) VALUES (55, 55, 'Brasil');"
        "INSERT INTO kaldo_fis.empresa (codigo_empresa, razao_social, cgc, uf, id_pais) VALUES "
        "(9311, 'Bancada Itens', '93110000000100', 'SP', 55);"
        "INSERT INTO kaldo.empresas_permitidas_dados (usuario, codigo_empresa) VALUES (upper(session_user), 9311);"
        "INSERT INTO kaldo_mat.nota_entrada_parametros (codigo_empresa, utiliza_console_divergencia) VALUES (9311, 1);"
        "INSERT INTO kaldo_ven.parametros (codigo_empresa, utiliza_nfe, identificacao_ambiente_nfe, fluxo_entrada) "
        "VALUES (9311, 1, 2, 'EN');"
        "INSERT INTO kaldo_mat.estado (uf, nome, codigo_orgao_sefaz) VALUES ('SP', 'São Paulo', 35) ON CONFLICT (uf) DO NOTHING;"
        "INSERT INTO kaldo_ven.entidade (id_entidade, ativa, nome, cpf_cnpj, tipo_entidade) VALUES (931001, 1, 'Fornecedor', "
        "'93100100000100', 'J');"
        "INSERT INTO kaldo_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, cgc, uf, situacao) VALUES "
        "(931001, 931001, 'Fornecedor', '93100100000100', 'SP', 'A');"
        "INSERT INTO kaldo_fis.modelo_documento_efd (id_modelo_documento_efd, codigo, descricao) VALUES (9355, '55', 'NF-e');"
        "INSERT INTO kaldo_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, id_modelo_documento_efd, devolucao, "
        "atualiza_estoque_entrada) VALUES (9311, 'Compra', 9355, 0, 'S');"
        "INSERT INTO kaldo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie, data_emissao, "
        "data_entrada, codigo_fornecedor, sequencial_categoria_entrada, id_modelo_documento_efd, situacao, origem, valor_total) "
        "VALUES (931001, 9311, 1, '1', 'NFE', date_trunc('day', LOCALTIMESTAMP(0)), date_trunc('day', LOCALTIMESTAMP(0)), 931001, "
        "9311, 9355, 'A', 'M', 600);"
        "INSERT INTO kaldo_mat.material (codigo_material, nome, codigo_unidade_medida, utiliza_lote_validade) "
        "VALUES (931001, 'Material de Bancada', 'UN', 'S');"
        "INSERT INTO kaldo_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, descricao) VALUES (9311, 9311, 'Central');"
        "INSERT INTO kaldo_mat.estoque (codigo_material, codigo_almoxarifado, ativo) VALUES (931001, 9311, 1);"
        "INSERT INTO kaldo_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao) VALUES (1102, 'COMPRA', 'E');"
        "INSERT INTO kaldo_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, codigo_tipo_tributacao) "
        "VALUES ('000', 'Tributada', 1);"
        "INSERT INTO kaldo_ven.produto (sequencial_produto, codigo_material, descricao, codigo_unidade_medida, quantidade_caixa) "
        "VALUES (931001, 931001, 'Unidade', 'UN', 1);"
        "INSERT INTO kaldo_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, "
        "codigo_almoxarifado, quantidade, quantidade_und, quantidade_conversao, codigo_unidade_medida, valor_unitario_item, "
        "valor_unitario, valor_mercadoria, valor_total, codigo_natureza_operacao, codigo_situacao_tributaria, icms) "
        "SELECT 931000 + g, 931001, 931001, 9311, 30, 30, 30, 'UN', 1, 1, 30, 30, 1102, '000', 12 FROM generate_series(1, 20) g;"
        "INSERT INTO kaldo_mat.lote_validade (id_lote_validade, sequencial_item_entrada, codigo_material, sequencial_produto, "
        "quantidade) SELECT 931000 + g, 931001, 931001, 931001, 1 FROM generate_series(1, 30) g;"
        "ANALYZE;");
}

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    PGconn* raw = kaldo::test::Connect();
    Linhas(raw);
    PGconn* sessao = bench::LigaBiblioteca();
    PQclear(PQexec(sessao, "SELECT kaldo_pkg_kaldo.set_empresa(9311)"));

    vcl::test::ScriptedUi ui;
    bool falhou = false;
    bench::AnotaFalhas(ui, "bench_item_entrada", falhou);

    auto* f = CreateForm<TF_Nota_Entrada_Novo>(Application);
    // The show handler is called directly, without showing the form. The detail form's global
    // pointer is read only after it.
    f->FormShow(f);
    TF_Nota_Entrada_Detalhe_Novo* d = F_Nota_Entrada_Detalhe_Novo;
    // Makes the note the current row, which is what the detail works on through MainTable. Without
    // it there is nothing to open, so the run ends before any measurement.
    if (!f->Q_Nota_Entrada->Locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), 931001.0)) {
        std::fprintf(stderr, "bench_item_entrada: the note is not listed\n");
        return 1;
    }
    d->MainTable = f->Q_Nota_Entrada;
    // The note stays in edit state through all the rounds and is cancelled after the loop, so the
    // header is never posted from here.
    f->Q_Nota_Entrada->Edit();
    d->FormShow(d);
    d->Estoque = 1;
    bench::Medida abre;
    int abertos = 0;
    // Eleven passes for ten measurements, the first being the warm-up.
    for (int i = 0; i <= kRounds && !falhou; ++i) {
        const long long antes = DatabaseRoundTrips();
        const auto t0 = bench::Clock::now();
        // The callback uses this pass's antes and t0 by reference. That holds because the editor
        // opens and closes inside the handler call below, before they go out of scope.
        ui.ExpectModal<TF_Nota_Entrada_Detalhe_Item_Novo>([&](TF_Nota_Entrada_Detalhe_Item_Novo& e) {
            // The clock is read first thing in the callback, so leaving the editor is not timed.
            // Pass 0 adds no time.
            if (i > 0) abre.ms.push_back(bench::Ms(t0, bench::Clock::now()));
            // Overwritten in each pass, so the figure printed is that of the last opening, not a
            // sum or a median.
            abre.viagens = DatabaseRoundTrips() - antes;
            ++abertos;
            // Queued before the click on B_Sair, which raises the question. Answering No keeps the
            // stored item unchanged, so later rounds open the same data.
            ui.ExpectConfirm(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
            ui.robot.Click(e.B_Sair);
        });
        // Goes back to the first row so that each round opens the same item.
        d->Q_Item_Entrada->First();
        // Enabled by hand, whatever state the detail form left the button in, before it is passed
        // to the handler as the sender.
        d->b_modifica_item->SetEnabled(true);
        d->b_modifica_itemClick(d->b_modifica_item);
    }
    f->Q_Nota_Entrada->Cancel();
    f->Free();
    // The warm-up counts as an opening too, hence kRounds + 1, that is 11. This catches a handler
    // that returns without showing the editor, which would otherwise only leave fewer times in the
    // median.
    if (falhou || abertos != kRounds + 1) {
        std::fprintf(stderr, "bench_item_entrada: the editor opened %d of %d times\n", abertos, kRounds + 1);
        return 1;
    }
    std::printf("incoming item editor opened on a stored item (note of 20 items, 30 batches), %d rounds\n", kRounds);
    std::printf("  opening (Modifica to the shown editor): median %.1f ms, %lld database round trips\n", abre.Mediana(),
                abre.viagens);
    return 0;
}

// The incoming-invoice list (TF_Nota_Entrada_Novo) shown over 10,000 notes of
// one company in the period, each with a supplier or client, category, model,
// carrier, electronic document and manifest history to look up: the show (the
// whole first opening of the list) and a search by document number, 5 rounds
// after a warm-up, and the save of one purchase note through the header
// checks (its value changed, posted, applied and committed), the show of
// the detail screen on a note of 50 items, 200 items posted one after another
// on the items tab (checks, write, tax lines and header totals each) and the
// unit-cost run over them: median wall time and database round trips,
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
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ui.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

using namespace vcl;
using namespace kaldo;

namespace {

// Used only to check and print the result. The rows come from the literal 10000 in Linhas, so both
// must change together or the run ends with exit code 1.
constexpr int kNotas = 10000;
// The measuring loops run from 0 to kRounds inclusive, that is six passes, of which the first is
// thrown away.
constexpr int kRounds = 5;

void Linhas(PGconn* c) {
    // First the rows that the notes refer to. Entities 930001 to 930100 belong to the suppliers
    // and 930101 to 930200 to the clients, so the two ranges don't overlap. An existing
    // configuration row is kept; one is inserted only when there is none.
    bench::Exec(c,
        "INSERT INTO kaldo.config_kaldo (ativa_log_auditoria, ativa_nota_entrada_unificada) SELECT 1, 1 WHERE NOT EXISTS "
        "(SELECT 1 FROM kaldo.config_kaldo);"
        "INSERT INTO kaldo_fis.pais (codigo_pais, id_pais, nome) VALUES (55, 55, 'Brasil');"
        "INSERT INTO kaldo_fis.empresa (codigo_empresa, razao_social, cgc, uf, id_pais) VALUES "
        "(9301, 'Bancada Entradas', '93010000000100', 'SP', 55);"
        "INSERT INTO kaldo.empresas_permitidas_dados (usuario, codigo_empresa) VALUES (upper(session_user), 9301);"
        "INSERT INTO kaldo_mat.nota_entrada_parametros (codigo_empresa, utiliza_console_divergencia) VALUES (9301, 1);"
        "INSERT INTO kaldo_ven.parametros (codigo_empresa, utiliza_nfe, identificacao_ambiente_nfe, fluxo_entrada) "
        "VALUES (9301, 1, 2, 'EN');"
        "INSERT INTO kaldo_mat.estado (uf, nome, codigo_orgao_sefaz) VALUES ('SP', 'São Paulo', 35) ON CONFLICT (uf) DO NOTHING;"
        "INSERT INTO kaldo_ven.entidade (id_entidade, ativa, nome, cpf_cnpj, tipo_entidade) SELECT 930000 + g, 1, "
        "concat('Entidade ', g), lpad(g::text, 14, '0'), 'F' FROM generate_series(1, 200) g;"
        "INSERT INTO kaldo_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, cgc, uf, situacao) SELECT "
        "930000 + g, 930000 + g, concat('Fornecedor ', g), lpad(g::text, 14, '0'), 'SP', 'A' FROM generate_series(1, 100) g;"
        "INSERT INTO kaldo_fin.cliente (codigo_cliente, id_entidade, razao_social, cgc, uf) SELECT 930100 + g, "
        "930100 + g, concat('Cliente ', g), NULL, 'SP' FROM generate_series(1, 100) g;"
        "INSERT INTO kaldo_fis.modelo_documento_efd (id_modelo_documento_efd, codigo, descricao) VALUES (9355, '55', 'NF-e');"
        "INSERT INTO kaldo_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, id_modelo_documento_efd, "
        "devolucao) VALUES (9301, 'Compra', 9355, 0), (9302, 'Devolução', 9355, 1);"
        "INSERT INTO kaldo_ven.entidade (id_entidade, ativa, nome) VALUES (930999, 1, 'Transportes');"
        "INSERT INTO kaldo_ven.transportadora (sequencial_transportadora, razao_social, id_entidade) VALUES (9301, 'Transportes', 930999);"
        "INSERT INTO kaldo_nfe.nota_fiscal (id_nota_fiscal, situacao, emitente, forma_emissao, usuario_criacao, "
        "data_criacao) SELECT 930000 + g, 'A', g % 2, 1, 'BENCH', LOCALTIMESTAMP(0) FROM generate_series(1, 10000) g;");
    // Every tenth note has a client and the return category 9302, the others a supplier and
    // category 9301. Note g = 20 gets client 930100 + 20 + 1 = 930121, and g = 11 gets supplier
    // 930012 and status 'V', the second of the array. Dates go back 0 to 49 days. In the manifest
    // rows g / 2 is an integer division, so g = 2 and g = 3 share the key built from 2. ANALYZE
    // comes last so that the planner has statistics for the rows just loaded.
    bench::Exec(c,
        "INSERT INTO kaldo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie, "
        "data_emissao, data_entrada, codigo_fornecedor, codigo_cliente, sequencial_categoria_entrada, "
        "id_modelo_documento_efd, chave_acesso_nfe, situacao, origem, valor_total, sequencial_transportadora, "
        "id_nota_fiscal, importada) SELECT 930000 + g, 9301, g, '1', 'NFE', date_trunc('day', LOCALTIMESTAMP(0)) - "
        "(g % 50) * interval '1 day', date_trunc('day', LOCALTIMESTAMP(0)) - (g % 50) * interval '1 day', "
        "CASE WHEN g % 10 <> 0 THEN 930000 + g % 100 + 1 END, CASE WHEN g % 10 = 0 THEN 930100 + g % 100 + 1 END, "
        "CASE WHEN g % 10 = 0 THEN 9302 ELSE 9301 END, 9355, lpad(g::text, 44, '3'), "
        "(ARRAY['A','V','D','O','L'])[g % 5 + 1], 'M', g * 1.5, 9301, 930000 + g, g % 2 FROM generate_series(1, 10000) g;"
        "INSERT INTO kaldo_nfe.historico_manifesto (id_historico_manifesto, chave_acesso, evento) SELECT 930000 + g, "
        "lpad((g / 2 + 1)::text, 44, '3'), CASE WHEN g % 2 = 0 THEN '2' ELSE '1' END FROM generate_series(1, 10000) g;"
        "INSERT INTO kaldo_mat.material (codigo_material, nome, codigo_unidade_medida, utiliza_lote_validade) "
        "VALUES (930001, 'Material de Bancada', 'UN', 'N');"
        "INSERT INTO kaldo_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, descricao) VALUES (9301, 9301, 'Central');"
        "INSERT INTO kaldo_mat.estoque (codigo_material, codigo_almoxarifado, ativo) VALUES (930001, 9301, 1);"
        "INSERT INTO kaldo_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao) VALUES (1102, 'COMPRA', 'E');"
        "INSERT INTO kaldo_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, codigo_tipo_tributacao) "
        "VALUES ('000', 'Tributada', 1);"
        "INSERT INTO kaldo_fis.situacao_tributaria_ipi (codigo_situacao_ipi, descricao, codigo_tipo_tributacao, operacao) "
        "VALUES ('50', 'Tributada', 1, 'E');"
        "INSERT INTO kaldo_fis.situacao_tributaria_pis_cofins (codigo_situacao_pis_cofins, descricao, codigo_tipo_tributacao, "
        "operacao) VALUES ('70', 'Sem crédito', 2, 'E');"
        "INSERT INTO kaldo_fis.base_credito_pis_cofins (codigo_credito, descricao) VALUES (1, 'Revenda');"
        "INSERT INTO kaldo_fis.base_credito_cfop (codigo_base_credito, codigo_natureza_operacao) VALUES (1, 1102);"
        "INSERT INTO kaldo_fis.tipo_credito_pis_cofins (codigo_credito, descricao) VALUES (1, 'Básica');"
        "INSERT INTO kaldo_fis.tipo_credito_cfop (codigo_tipo_credito, codigo_natureza_operacao) VALUES (1, 1102);"
        "INSERT INTO kaldo_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, "
        "codigo_almoxarifado, quantidade, valor_unitario, valor_total, codigo_natureza_operacao) SELECT 930000 + g, 930011, "
        "930001, 9301, g, 1.5, g * 1.5, 1102 FROM generate_series(1, 50) g;"
        "ANALYZE;");
}

} // namespace

int main(int argc, char** argv) {
    // Must precede QApplication, which reads the variable when constructed; a value already set
    // wins.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    PGconn* raw = kaldo::test::Connect();
    Linhas(raw);
    PGconn* sessao = bench::LigaBiblioteca();
    // The company is chosen on the connection that LigaBiblioteca returned, not on raw, and before
    // a form is created. It must be the 9301 that Linhas seeded. PQclear frees the result, which
    // nothing else uses.
    PQclear(PQexec(sessao, "SELECT kaldo_pkg_kaldo.set_empresa(9301)"));

    vcl::test::ScriptedUi ui;
    bool falhou = false;
    bench::AnotaFalhas(ui, "bench_notas_entrada", falhou);

    auto* f = CreateForm<TF_Nota_Entrada_Novo>(Application);
    bench::Medida abre, pesquisa;
    int linhas = 0;
    // Pass 0 warms up and its times are cleared, leaving five for each median. A noted failure
    // stops the loop before the next pass.
    for (int i = 0; i <= kRounds && !falhou; ++i) {
        bench::Medida& m = abre;
        bench::Mede(m, [&] { f->FormShow(f); });
        if (i == 0) m.ms.clear();   // the warm-up
        // Counted between the show and the search, because the search narrows the same query. The
        // value of the last pass is checked against kNotas at the end.
        linhas = f->Q_Nota_Entrada->RecordCount();
        // The printed label calls this search "Documento" containing 12, so positions 0 and 6 must
        // keep pointing at that field and that operator. If the order of either combo changes, the
        // benchmark measures something else.
        f->ComboCampo->SetItemIndex(0);
        f->ComboOperador->SetItemIndex(6);
        f->Word_Search->SetText(QStringLiteral("12"));
        bench::Mede(pesquisa, [&] { f->btnLocalizaClick(f); });
        if (i == 0) pesquisa.ms.clear();
        // Empties the box so that the text 12 is not still there when the next pass shows the
        // list.
        f->Word_Search->SetText(QString());
    }
    // One header save of a purchase note (supplier, category, a model without
    // key), through the detail screen's save.
    bench::Medida grava;
    f->btnLocalizaClick(f);   // every note again: the searches left only those of "12"
    TF_Nota_Entrada_Detalhe_Novo* d = F_Nota_Entrada_Detalhe_Novo;
    // The detail screen works on the list's own query, so moving or editing the list's current row
    // sets what the screen saves and shows.
    d->MainTable = f->Q_Nota_Entrada;
    for (int i = 0; i <= kRounds && !falhou; ++i) {
        // Note 930011 is g = 11, which is not a multiple of ten, so it has a supplier and the
        // purchase category. It is also the note that holds the 50 seeded items.
        f->Q_Nota_Entrada->Locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), 930011.0);
        f->Q_Nota_Entrada->Edit();
        // The value differs in every pass, 100 to 105, and from the seeded 11 * 1.5 = 16.5, so
        // each save has a real change to write.
        f->Q_Nota_Entrada->FieldByName(QStringLiteral("VALOR_TOTAL"))->SetAsFloat(100 + i);
        bench::Mede(grava, [&] { d->Grava(); });
        if (i == 0) grava.ms.clear();
    }
    // The detail screen shown on the note, now of 50 items.
    bench::Medida mostra;
    int itens = 0;
    for (int i = 0; i <= kRounds && !falhou; ++i) {
        // If the note is not found, itens stays at what it was, 0 on the first pass, and the check
        // for 50 items below ends the run with exit code 1.
        if (!f->Q_Nota_Entrada->Locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), 930011.0)) break;
        // The screen is shown with the row in edit state. Cancel at the end of the pass drops that
        // edit, so the next one starts from the stored note again.
        f->Q_Nota_Entrada->Edit();
        bench::Mede(mostra, [&] { d->FormShow(d); });
        if (i == 0) mostra.ms.clear();
        itens = d->Q_Item_Entrada->RecordCount();
        f->Q_Nota_Entrada->Cancel();
    }
    // 200 items posted one after another on another note, then their unit cost.
    bench::Medida posta, custo;
    constexpr int kItens = 200;
    int postados = 0;
    // Note 930012 also has a supplier, but no seeded items, so the 200 posted here are the only
    // ones added to it. If it can't be found, postados stays 0 and the run fails below.
    if (!falhou && f->Q_Nota_Entrada->Locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), 930012.0)) {
        f->Q_Nota_Entrada->Edit();
        d->FormShow(d);
        TQuery* q = d->Q_Item_Entrada;
        // One measurement covers the whole loop, so its median is simply the total time. That is
        // why the report divides it by kItens.
        bench::Mede(posta, [&] {
            for (int i = 0; i < kItens && !falhou; ++i) {
                q->Insert();
                // The amounts agree with each other: 10 units at 2 make 20, 12% of 20 is 2.4 and
                // 5% of 20 is 1. Material, store, operation and credit codes are those Linhas
                // created. The tax situation is passed as text because a number would lose the
                // zeros of "000".
                for (auto [campo, valor] : std::initializer_list<std::pair<const char*, Variant>>{
                         {"CODIGO_MATERIAL", 930001}, {"CODIGO_ALMOXARIFADO", 9301}, {"QUANTIDADE_UND", 10},
                         {"QUANTIDADE_CONVERSAO", 10}, {"VALOR_UNITARIO_ITEM", 2}, {"VALOR_MERCADORIA", 20}, {"VALOR_TOTAL", 20},
                         {"CODIGO_NATUREZA_OPERACAO", 1102}, {"CODIGO_BASE_CREDITO", 1}, {"CODIGO_TIPO_CREDITO", 1},
                         {"CODIGO_SITUACAO_TRIBUTARIA", QStringLiteral("000")}, {"ICMS", 12}, {"VALOR_ICMS_NFE", 2.4},
                         {"SITUACAO_TRIBUTARIA_IPI", 50}, {"IPI", 5}, {"VALOR_IPI_NFE", 1}})
                    q->FieldByName(QString::fromLatin1(campo))->SetValue(valor);
                q->Post();
                // Counted after Post returns, so a post that doesn't complete is not included in
                // the total compared with kItens.
                ++postados;
            }
        });
        // Runs before Cancel, while the detail screen still has the note and its new items open.
        bench::Mede(custo, [&] { d->atualizaDadosCustoMedioUnitario(); });
        f->Q_Nota_Entrada->Cancel();
    }
    f->Free();
    // The counters were copied out of the queries earlier, so they can be checked after the form
    // is freed. Each of the three checks returns before anything is printed.
    if (postados != kItens) {
        std::fprintf(stderr, "bench_notas_entrada: %d of %d items posted\n", postados, kItens);
        return 1;
    }
    if (itens != 50) {
        std::fprintf(stderr, "bench_notas_entrada: the detail screen showed %d of 50 items\n", itens);
        return 1;
    }
    // Open, warnings, divergent, awaiting analysis and analysed: every note.
    if (falhou || linhas != kNotas) {
        std::fprintf(stderr, "bench_notas_entrada: %d of %d notes listed\n", linhas, kNotas);
        return 1;
    }
    std::printf("incoming-invoice list over %d notes with their look-ups, %d rounds\n", kNotas, kRounds);
    std::printf("  show (first opening): median %.1f ms, %lld database round trips\n", abre.Mediana(), abre.viagens);
    std::printf("  search \"Documento\" containing 12: median %.1f ms, %lld round trips\n", pesquisa.Mediana(),
                pesquisa.viagens);
    std::printf("  one header save of a purchase note: median %.1f ms, %lld round trips\n", grava.Mediana(), grava.viagens);
    std::printf("  detail screen shown on a note of 50 items: median %.1f ms, %lld round trips\n", mostra.Mediana(),
                mostra.viagens);
    // With a single measurement the total is divided by 200: 1000 ms would print as 5.0 ms per
    // item. The cast keeps the fraction of the round trips, which an integer division would drop.
    std::printf("  200 items posted one after another: %.1f ms, %.1f ms and %.1f round trips per item\n", posta.Mediana(),
                posta.Mediana() / kItens, static_cast<double>(posta.viagens) / kItens);
    std::printf("  unit cost of the 200 items: %.1f ms, %lld round trips\n", custo.Mediana(), custo.viagens);
    return 0;
}

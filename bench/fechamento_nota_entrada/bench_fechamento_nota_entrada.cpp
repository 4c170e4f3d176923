// "&Fechar Nota" and "&Reabrir Nota" of the incoming-invoice detail screen on
// a note of 200 items with a physical reception of every item and a payable
// title: 5 rounds of close and reopen after a warm-up, median wall time and
// the database round trips of the last round, headless.
//
// Environment as for the test suites (KALDO_PG_HOST, KALDO_PG_PORT,
// KALDO_PG_ADMIN, KALDO_PG_TEMPLATE); a private database is cloned for the run.
#include "bench/BenchScreen.h"
#include "bench/BenchSupport.h"
#include "incoming/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "incoming/invoices/list/U_Nota_Entrada_Novo.h"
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

// Used for the printed line; the seed repeats 200 in its generate_series calls and derives the
// note's total from it, so a change here has to be made there too.
constexpr int kItens = 200;
constexpr int kRounds = 5;

// The rows agree with one another so that the note can close. Item g has quantity g at unit price
// 1, so the items add up to 200 * 201 / 2 = 20100, the total written on the note, and the
// reception holds the same quantity g for the product of that material. Changing the number of
// items means recomputing that total. The configuration row is added only when the table is empty,
// so one that already exists is kept.
void Linhas(PGconn* c) {
    bench::Exec(c,
        "INSERT INTO kaldo.config_kaldo (ativa_log_auditoria, ativa_nota_entrada_unificada) SELECT 1, 1 WHERE NOT EXISTS "
        "(SELECT 1 FROM kaldo.config_kaldo);"
        "INSERT INTO kaldo_fis.pais (codigo_pais, id_pais, nome) VALUES (55, 55, 'Brasil');"
        "INSERT INTO kaldo_fis.empresa (codigo_empresa, razao_social, cgc, uf, id_pais) VALUES "
        "(9402, 'Bancada Fechamento', '94020000000100', 'SP', 55);"
        "INSERT INTO kaldo.empresas_permitidas_dados (usuario, codigo_empresa) VALUES (upper(session_user), 9402);"
        "INSERT INTO kaldo_mat.nota_entrada_parametros (codigo_empresa, utiliza_console_divergencia) VALUES (9402, 1);"
        "INSERT INTO kaldo_ven.parametros (codigo_empresa, utiliza_nfe, identificacao_ambiente_nfe, fluxo_entrada) "
        "VALUES (9402, 1, 2, 'EN');"
        "INSERT INTO kaldo_mat.natureza_operacao (codigo_natureza_operacao, nome, tipo_natureza, operacao) "
        "VALUES (1102, 'Compra', 'DE', 'E');"
        "INSERT INTO kaldo_ven.entidade (id_entidade, ativa, nome, cpf_cnpj, tipo_entidade) VALUES (940201, 1, 'Fornecedor', "
        "'94020100000100', 'F');"
        "INSERT INTO kaldo_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, cgc, uf, situacao) VALUES "
        "(940201, 940201, 'Fornecedor', '94020100000100', 'SP', 'A');"
        "INSERT INTO kaldo_fis.modelo_documento_efd (id_modelo_documento_efd, codigo, descricao) VALUES (9455, '55', 'NF-e');"
        "INSERT INTO kaldo_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, id_modelo_documento_efd, "
        "devolucao, atualiza_estoque_entrada) VALUES (9402, 'Compra', 9455, 0, 'S');"
        "INSERT INTO kaldo_mat.material (codigo_material, nome, codigo_unidade_medida) SELECT 940200 + g, 'Material ' || g, 'KG' "
        "FROM generate_series(1, 200) g;"
        "INSERT INTO kaldo_ven.produto (sequencial_produto, codigo_material, descricao, apuracao_quantidade_expedida, "
        "percentual_tolerancia_recepcao) SELECT 940200 + g, 940200 + g, 'Produto ' || g, 1, 5 FROM generate_series(1, 200) g;"
        "INSERT INTO kaldo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie, "
        "data_emissao, data_entrada, codigo_fornecedor, sequencial_categoria_entrada, id_modelo_documento_efd, situacao, "
        "origem, valor_total, total_produtos, descontos, despesas_acessorias, valor_servico) VALUES (940201, 9402, 1, '1', "
        "'NF', date_trunc('day', LOCALTIMESTAMP(0)), date_trunc('day', LOCALTIMESTAMP(0)), 940201, 9402, 9455, 'A', 'M', "
        "20100, 20100, 0, 0, 0);"
        "INSERT INTO kaldo_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, quantidade, "
        "valor_unitario, valor_total, codigo_natureza_operacao) SELECT 940200 + g, 940201, 940200 + g, g, 1, g, 1102 "
        "FROM generate_series(1, 200) g;"
        "INSERT INTO kaldo_ven.recepcao_produto (id_recepcao_produto, numero_nota_entrada, serie, id_entidade) "
        "VALUES (940201, 1, '1', 940201);"
        "INSERT INTO kaldo_ven.item_recepcao_produto (id_item_recepcao_produto, id_recepcao_produto, sequencial_produto, "
        "quantidade, peso) SELECT 940200 + g, 940201, 940200 + g, g, g FROM generate_series(1, 200) g;"
        "INSERT INTO kaldo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, sequencial_nota_entrada, observacao) "
        "VALUES (940201, 9402, 940201, 'Boleto');"
        "ANALYZE;");
}

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    PGconn* raw = kaldo::test::Connect();
    Linhas(raw);
    PGconn* sessao = bench::LigaBiblioteca();
    // Runs on the library's connection and not on raw, since that is the session the two screens
    // work through.
    PQclear(PQexec(sessao, "SELECT kaldo_pkg_kaldo.set_empresa(9402)"));

    // No answer is queued in this run: closing and reopening the seeded note are expected to go
    // through without a question.
    vcl::test::ScriptedUi ui;
    bool falhou = false;
    bench::AnotaFalhas(ui, "bench_fechamento_nota_entrada", falhou);

    auto* f = CreateForm<TF_Nota_Entrada_Novo>(Application);
    f->FormShow(f);
    // The detail form is not created here but taken from its global pointer once the list has been
    // shown. Pointing MainTable at the list's query makes both forms work on the same record,
    // which is why the situation can be read from the list afterwards.
    TF_Nota_Entrada_Detalhe_Novo* d = F_Nota_Entrada_Detalhe_Novo;
    d->MainTable = f->Q_Nota_Entrada;
    if (!f->Q_Nota_Entrada->Locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), 940201.0)) {
        std::fprintf(stderr, "bench_fechamento_nota_entrada: the note is not listed\n");
        return 1;
    }
    // The note is located and put in edit state before the detail screen is shown, so that screen
    // starts on the right row, already being edited.
    f->Q_Nota_Entrada->Edit();
    d->FormShow(d);
    bench::Medida fecha, reabre;
    QString situacoes;
    // The bound is inclusive: six passes, of which pass 0 is the warm-up and the other five are
    // measured.
    for (int i = 0; i <= kRounds && !falhou; ++i) {
        // The same button does both jobs, closing an open note and reopening a closed one, so the
        // two calls must stay in this order and in pairs.
        bench::Mede(fecha, [&] { d->b_conferir_notaClick(d->b_conferir_nota); });
        situacoes += f->Q_Nota_Entrada->FieldByName(QStringLiteral("SITUACAO"))->AsString();
        bench::Mede(reabre, [&] { d->b_conferir_notaClick(d->b_conferir_nota); });
        situacoes += f->Q_Nota_Entrada->FieldByName(QStringLiteral("SITUACAO"))->AsString();
        // Only the times of the warm-up are dropped; its situations stay in the string and are
        // checked with the rest.
        if (i == 0) {
            fecha.ms.clear();
            reabre.ms.clear();
        }
    }
    // An edit still pending on the list's query is given up before the form that owns it is freed.
    if (f->Q_Nota_Entrada->State() == dsEdit) f->Q_Nota_Entrada->Cancel();
    f->Free();
    // Six passes must leave "FA" six times, twelve letters in all. A click that changed nothing
    // would repeat a letter, as in "AA", and a run stopped early would give a shorter string, so
    // fast but idle clicks cannot pass as a result.
    if (falhou || situacoes != QStringLiteral("FA").repeated(kRounds + 1)) {
        std::fprintf(stderr, "bench_fechamento_nota_entrada: situations %s\n", qPrintable(situacoes));
        return 1;
    }
    std::printf("close and reopen of an incoming note of %d items with its reception, %d rounds\n", kItens, kRounds);
    std::printf("  close:  median %.1f ms, %lld database round trips\n", fecha.Mediana(), fecha.viagens);
    std::printf("  reopen: median %.1f ms, %lld database round trips\n", reabre.Mediana(), reabre.viagens);
    return 0;
}

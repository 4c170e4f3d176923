// Saving the header of an order of 100 items (the list filtered to the
// order, the detail in edit over its row): every check of the gate runs,
// the row is written with its remarks. Median wall time and database round
// trips of one save. Runs headless.
//
// Environment as for the test suites (KALDO_PG_HOST, KALDO_PG_PORT,
// KALDO_PG_ADMIN, KALDO_PG_TEMPLATE); a private database is cloned for the run.
#include "bench/BenchScreen.h"
#include "bench/BenchSupport.h"
#include "core/U_KALDO_Consultas.h"
#include "core/U_KALDO_SQL.h"
#include "library/Kaldo.h"
#include "library/U_Datamodule_Library.h"
#include "orders/list/U_DigitacaoPedido.h"
#include "orders/detail/U_DigitacaoPedidoDetalhe.h"
#include "platform/db/db.h"
#include "platform/ui/ScriptedUi.h"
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

// Seeded item count, and the minimum the detail must still hold after the saves.
constexpr int kItens = 100;
constexpr int kRounds = 7;

// Seeds order 8000001 together with the links around it: client to representative, representative
// to region, client situation to payment condition, and representative to collection kind and to
// both categories. Categories 80001 and 80002 have the same settings and each has an ICMS group
// row for destination 81, the region code given to state 'ZY', because the rounds switch the order
// between the two. Dropping a row for one category would make the rounds unequal. An existing 'ZY'
// state row is kept as it is.
void Linhas(PGconn* c) {
    Exec(c, "INSERT INTO kaldo_rh.funcionario (username, visualizar_pedidos, visualizar_regioes, visualiza_pedidos_usuario)"
            " VALUES (upper(session_user), 1, 1, 0) ON CONFLICT (username) DO UPDATE SET visualizar_pedidos = 1,"
            " visualizar_regioes = 1, visualiza_pedidos_usuario = 0;"
            "INSERT INTO kaldo_fis.empresa (codigo_empresa, razao_social) VALUES (80001, 'Bancada');"
            "INSERT INTO kaldo_ven.parametros (codigo_empresa, filtro_digitacao_pedido, filtro_categoria_pedido,"
            " busca_especie_cobranca_venda, dias_maximo_entrega) VALUES (80001, 'R', 0, 0, 10);"
            "INSERT INTO kaldo_fin.regiao_venda (sequencial_regiao_venda, nome) VALUES (80001, 'Regiao');"
            "INSERT INTO kaldo_mat.estado (uf, codigo_regiao_uf) VALUES ('ZY', 81) ON CONFLICT DO NOTHING;"
            "INSERT INTO kaldo_fin.cidade (codigo_cidade, nome, uf, codigo_municipio_ibge) VALUES (80001, 'Lages', 'ZY', '1');"
            "INSERT INTO kaldo_fin.cep (cep, codigo_cidade) VALUES ('80100-000', 80001);"
            "INSERT INTO kaldo_ven.entidade (id_entidade, codigo_entidade, nome, ativa, cep, uf) VALUES"
            " (80001, 80001, 'Cliente', 1, '80100-000', 'ZY'), (80002, 80002, 'Agente', 1, NULL, 'ZY');"
            "INSERT INTO kaldo_fin.cliente (codigo_cliente, id_entidade, razao_social, cep, sequencial_regiao_venda,"
            " sequencial_situacao_cliente, tipo_pessoa, uf) VALUES (80001, 80001, 'Cliente', '80100-000', 80001, 80001, 'J', 'ZY');"
            "INSERT INTO kaldo_fin.representante (codigo_representante, id_entidade, razao_social) VALUES (80001, 80002, 'A');"
            "INSERT INTO kaldo_fin.cliente_representante (codigo_cliente, codigo_representante) VALUES (80001, 80001);"
            "INSERT INTO kaldo_fin.regiao_representante (codigo_representante, sequencial_regiao_venda) VALUES (80001, 80001);"
            "INSERT INTO kaldo_ven.tabela_preco (sequencial_tabela_preco, numero_tabela, descricao, tipo_preco,"
            " variacao_unidade_vendida) VALUES (80001, 80001, 'Tabela', 'UN', 0);"
            "INSERT INTO kaldo_ven.condicao_pagamento (sequencial_condicao_pagamento, codigo_condicao_pagamento, descricao)"
            " VALUES (80001, 'B1', 'A vista');"
            "INSERT INTO kaldo_ven.parcela_condicao (sequencial_parcela_condicao, sequencial_condicao_pagamento,"
            " quantidade_dias, percentual) VALUES (80001, 80001, 0, 100);"
            "INSERT INTO kaldo_fin.condicao_situacao (sequencial_situacao_cliente, sequencial_condicao_pagamento) VALUES"
            " (80001, 80001);"
            "INSERT INTO kaldo_fin.especie_cobranca (id_especie_cobranca, descricao, tipo) VALUES (80001, 'Boleto', 'BO');"
            "INSERT INTO kaldo_fin.especie_cobranca_repres (codigo_representante, id_especie_cobranca, pedido_minimo)"
            " VALUES (80001, 80001, 0);"
            "INSERT INTO kaldo_ven.categoria_pedido (sequencial_categoria_pedido, descricao, ativa, permissao_empresa,"
            " consulta_sit_cliente_sefaz) VALUES (80001, 'Venda', 1, 0, 0), (80002, 'Venda 2', 1, 0, 0);"
            "INSERT INTO kaldo_ven.categoria_pedido_representante (sequencial_categoria_pedido, codigo_representante)"
            " VALUES (80001, 80001), (80002, 80001);"
            "INSERT INTO kaldo_ven.grupo_icms (sequencial_grupo_icms, codigo_grupo) VALUES"
            " (80001, 'G');"
            "INSERT INTO kaldo_ven.item_grupo_icms (sequencial_item_grupo_icms, sequencial_grupo_icms,"
            " sequencial_categoria_pedido, destino) VALUES (80001, 80001, 80001, 81), (80002, 80001, 80002, 81);"
            "INSERT INTO kaldo_ven.produto (sequencial_produto, codigo_produto, descricao, peso_liquido,"
            " codigo_unidade_medida, sequencial_grupo_icms) VALUES (80001, 1, 'Produto', 2, 'KG', 80001);"
            "INSERT INTO kaldo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente,"
            " codigo_representante, sequencial_categoria_pedido, sequencial_tabela_preco, sequencial_condicao_pagamento,"
            " id_especie_cobranca, sequencial_regiao_venda, data_emissao, situacao, fechado, codigo_modalidade_frete,"
            " cobrar_frete_venda, distribuicao_rede) VALUES (8000001, 1, 80001, 80001, 80001, 80001, 80001, 80001, 80001,"
            " 80001, date_trunc('day', LOCALTIMESTAMP(0)), 'E', 0, 0, 0, 0);");
    char sql[600];
    // Item keys run from 80000001 to 80000100. All items share product 80001 and so the one ICMS
    // group, 80001.
    std::snprintf(sql, sizeof sql,
                  "INSERT INTO kaldo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto,"
                  " tipo_unidade_medida, quantidade, valor_unitario) SELECT 80000000 + g, 8000001, 80001, 'P', 10, 5"
                  " FROM generate_series(1, %d) g",
                  kItens);
    Exec(c, sql);
    // Refreshes the planner's statistics after the bulk insert, so the saves are not planned on
    // figures from before it.
    Exec(c, "ANALYZE kaldo_ven.pedido; ANALYZE kaldo_ven.item_pedido");
}

} // namespace

int main(int argc, char** argv) {
    // Must precede the QApplication, which picks its platform when built; a value already in the
    // environment wins.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);

    PGconn* raw = kaldo::test::Connect();
    Linhas(raw);
    // The seeding uses the raw connection and is finished before the library gets its own, so the
    // forms find the rows in place from their first query.
    PGconn* conn = bench::LigaBiblioteca();

    vcl::test::ScriptedUi ui;
    bool falhou = false;
    // Failures reported through the scripted interface reach the loop through falhou; a refused
    // save sets the same flag in the catch below.
    bench::AnotaFalhas(ui, "bench_pedido_gravacao", falhou);

    // The forms are created once and stay open over all the rounds, so none of this preparation is
    // in the measured times.
    auto* lista = CreateForm<TF_DigitacaoPedido>(Application);
    F_DigitacaoPedido = lista;
    lista->origem = QStringLiteral("CA");
    lista->ComboEmpresa->SetKeyValue(80001);
    // A parameter takes effect when the query is opened, so the query is closed, given the company
    // and opened again. The combo is set to the same company just before.
    lista->Q_Parametros->Close();
    lista->Q_Parametros->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsInteger(80001);
    lista->Q_Parametros->Open();
    // The same value as in the seeded parameter row. It is assigned directly because the list's
    // search is not run here.
    lista->vFiltro_digitacao_pedido = QStringLiteral("R");
    TQuery* m = lista->MainTable;
    m->Close();
    // The order number is written into the text as a literal, so this filter adds no parameter to
    // set. The replacement comes before the query is opened, which leaves the list with the single
    // order to be edited.
    SubstituiNoSQL(*m, QStringLiteral("/*FILTRO_PEDIDO*/"), QStringLiteral(" AND PEDIDO.SEQUENCIAL_PEDIDO = 8000001 "));
    for (const char* p : {"SOMENTE_AGUARDANDO_LIBERACAO", "REGIAO_VENDA", "CODIGO_EQUIPE_VENDA", "CONSULTA"})
        m->ParamByName(QString::fromLatin1(p)).SetAsInteger(0);
    m->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsInteger(80001);
    // Cuts the time of day off the server's clock, so both ends of the period are the same
    // midnight as the seeded issue date.
    const TDateTime hoje = std::floor(DataHoraServidor());
    m->ParamByName(QStringLiteral("DATA")).SetAsDateTime(hoje);
    m->ParamByName(QStringLiteral("DATA_FINAL")).SetAsDateTime(hoje);
    m->Open();
    auto* d = CreateForm<TF_DigitacaoPedidoDetalhe>(Application);
    F_DigitacaoPedidoDetalhe = d;
    // List and detail share one dataset: what the loop writes to a field of m is what the detail
    // saves. It must be in edit before the form is shown.
    d->MainTable = m;
    m->Edit();
    d->Show();

    std::vector<double> tempos;
    long long viagens = 0;
    // The order is seeded with category 80001 and round 0 sets 80002, so even the first save is a
    // real change; round 1 goes back to 80001, and so on up to round 6, which ends on 80002.
    // Starting with 80001 would make the first save one without a change of category. The field is
    // set before the clock starts, and the dataset has to be in edit at that point.
    for (int i = 0; i < kRounds && !falhou; ++i) {
        // Each save changes the category, so the ICMS groups of every item are checked.
        m->FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"))->SetAsInteger(i % 2 ? 80001 : 80002);
        const long long a = DatabaseRoundTrips();
        const auto t0 = Clock::now();
        try {
            // A refusal arrives as an exception. The break then leaves before the time and the
            // round trips are stored, so a refused save adds no sample and the run ends with exit
            // code 1.
            d->Grava();
        } catch (const Exception& e) {
            std::fprintf(stderr, "bench_pedido_gravacao: save refused: %s\n", qPrintable(e.Message()));
            falhou = true;
            break;
        }
        tempos.push_back(Ms(t0, Clock::now()));
        viagens = DatabaseRoundTrips() - a;
        // Puts the row back in edit for the next round's field change and save. It comes after
        // both measurements, so its cost is not counted.
        m->Edit();
    }
    // Read while the detail still exists, since the item query belongs to it.
    const int itens = d->Q_Item_Pedido->RecordCount();
    // The detail uses the list's query, so it is freed before the list.
    d->Free();
    lista->Free();
    // An empty or short item load would make the save look cheap, so fewer than 100 items counts
    // as a failure even when no save was refused.
    if (falhou || itens < kItens) {
        std::fprintf(stderr, "bench_pedido_gravacao: %d items read\n", itens);
        return 1;
    }
    std::printf("header save of one order with %d items (category changed each time), %d rounds\n", itens, kRounds);
    std::printf("  save (gate, row, remarks, commit): median %.1f ms, %lld round trips\n", bench::Median(tempos), viagens);
    // The handle is cleared first, so the library no longer holds the connection when PQfinish
    // frees it.
    DataModule_Library->Database1->SetHandle(nullptr);
    PQfinish(conn);
    PQfinish(raw);
    return 0;
}

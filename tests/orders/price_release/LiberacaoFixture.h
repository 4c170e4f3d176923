// The price release screens on a small set of rows: company 7301 (permitted
// to the session's user) and 7302 (not), a client (entity 73010) of
// situation 7301 and its agent (entity 73020), a second agent (73021), the
// conditions "30" (main) and "60" of the situation and "90" outside it, the
// tables 1 "CA" (conditions 30 and 60), 2 "UN", 3 "CA" priced by quantity,
// 4 "CO" (condition 60), 5 "CA" cancelled, and the product "7301" on them.
#pragma once

#include "core/U_KALDO_Consultas.h"
#include "orders/price_release/U_LiberacaoPreco.h"
#include "orders/price_release/U_LiberacaoPrecoDetalhe.h"
#include "platform/db/db.h"
#include "platform/ui/ui.h"
#include "tests/support/ScreenFixture.h"

namespace liberacao {

using namespace vcl;
using namespace kaldo;

// Drives the price release screen against rows that InsertRows lays down, with helpers for what
// varies from test to test. InsertRows leaves the user's percentage bands, the user's permission
// row and the releases themselves empty, so a test adds those with Faixa, Permissao and Liberacao.
// M and D then read the screens, and Valor reads the database directly.
class LiberacaoTest : public kaldo::test::ScreenTest<TF_LiberacaoPreco> {
protected:
    // Clears first and inserts afterwards, so rows left by an earlier run cannot collide with the
    // fixed keys or change a result. The inserts go from companies and entities down to prices,
    // each row coming after the ones whose keys it carries.
    void InsertRows() override {
        // These tables are emptied completely, not just in the 7300 range, so a test can count or
        // search releases and bands without meeting foreign rows. Rows that point to others go
        // first: the user's link before the band, quantity bands before items, and all of them
        // before the tables, products and clients deleted below.
        for (const char* t : {"kaldo_ven.liberacao_preco", "kaldo_ven.liberacao_preco_produto",
                              "kaldo_ven.faixa_liberacao_preco_user", "kaldo_ven.faixa_liberacao_preco",
                              "kaldo_ven.item_preco_faixa", "kaldo_ven.item_preco", "kaldo_ven.tabela_preco_condicao",
                              "kaldo_ven.tabela_preco_representante", "kaldo_fin.cliente_tabela_preco",
                              "kaldo_fin.condicao_situacao", "kaldo_fin.cliente_representante"})
            Run(QStringLiteral("delete from %1").arg(QString::fromLatin1(t)));
        Run(QStringLiteral("delete from kaldo_ven.tabela_preco where sequencial_tabela_preco between 7300 and 7399"));
        Run(QStringLiteral("delete from kaldo_ven.condicao_pagamento where sequencial_condicao_pagamento between 7300 and 7399"));
        Run(QStringLiteral("delete from kaldo_ven.produto where sequencial_produto between 7300 and 7399"));
        Run(QStringLiteral("delete from kaldo_fin.cliente where codigo_cliente between 7300 and 7399"));
        Run(QStringLiteral("delete from kaldo_fin.representante where codigo_representante between 7300 and 7399"));
        Run(QStringLiteral("delete from kaldo_ven.entidade where id_entidade between 73000 and 73999"));
        // With this row gone the session's user has no permission record at all, a state distinct
        // from a record holding 0. Permissao adds one when a test needs it.
        Run(QStringLiteral("delete from kaldo_rh.funcionario where username = upper(session_user)"));
        Run(QStringLiteral("delete from kaldo.empresas_permitidas_dados where codigo_empresa in (7301, 7302)"));
        Run(QStringLiteral("delete from kaldo_ven.parametros where codigo_empresa in (7301, 7302)"));
        Run(QStringLiteral("delete from kaldo_fis.empresa where codigo_empresa in (7301, 7302)"));
        // There is no where clause, so every configuration row loses its value and the tests do
        // not depend on how the database was set up.
        Run(QStringLiteral("update kaldo.config_kaldo set calculo_faturamento = null"));

        Insert(QStringLiteral("kaldo_fis.empresa"), {{"codigo_empresa", 7301}, {"razao_social", "FRIGORÍFICO LIBERAÇÃO"}});
        Insert(QStringLiteral("kaldo_fis.empresa"), {{"codigo_empresa", 7302}, {"razao_social", "OUTRA EMPRESA"}});
        // Written as raw SQL because the user name has to be computed by the server; it is stored
        // in upper case, and the deletes above compare it the same way.
        Run(QStringLiteral("insert into kaldo.empresas_permitidas_dados values (upper(session_user), 7301)"));
        Insert(QStringLiteral("kaldo_ven.parametros"), {{"codigo_empresa", 7301}, {"tabela_preco_descentralizada", 0}});
        // The false makes the setting last for the whole session instead of ending with the
        // current transaction, so it still holds when the screen runs its queries.
        Run(QStringLiteral("select set_config('kaldo.empresa', '7301', false)"));

        entidade(73010, "AÇOUGUE BOM CORTE", 1);
        entidade(73011, "CLIENTE INATIVO", 0);
        entidade(73020, "AGENTE NORTE", 1);
        entidade(73021, "AGENTE SUL", 1);
        Insert(QStringLiteral("kaldo_fin.cliente"),
               {{"codigo_cliente", 7301}, {"id_entidade", 73010}, {"sequencial_situacao_cliente", 7301}});
        // Shares the situation of client 7301 but belongs to the inactive entity and gets no
        // agent, so only the entity's flag and the missing link tell the two apart.
        Insert(QStringLiteral("kaldo_fin.cliente"),
               {{"codigo_cliente", 7302}, {"id_entidade", 73011}, {"sequencial_situacao_cliente", 7301}});
        Insert(QStringLiteral("kaldo_fin.representante"), {{"codigo_representante", 7301}, {"id_entidade", 73020}});
        Insert(QStringLiteral("kaldo_fin.representante"), {{"codigo_representante", 7302}, {"id_entidade", 73021}});
        Insert(QStringLiteral("kaldo_fin.cliente_representante"), {{"codigo_cliente", 7301}, {"codigo_representante", 7301}});

        condicao(7301, "30", "30 DIAS");
        condicao(7302, "60", "60 DIAS");
        condicao(7303, "90", "90 DIAS");
        // Condition 7303 gets no row here, which is what places "90" outside the situation.
        Insert(QStringLiteral("kaldo_fin.condicao_situacao"),
               {{"sequencial_situacao_cliente", 7301}, {"sequencial_condicao_pagamento", 7301}, {"principal", 1}});
        Insert(QStringLiteral("kaldo_fin.condicao_situacao"),
               {{"sequencial_situacao_cliente", 7301}, {"sequencial_condicao_pagamento", 7302}, {"principal", 0}});

        // The first argument is the internal key and the second the visible number: key 7303 is
        // table number 3. Prices, conditions and releases all refer to the key.
        tabela(7301, 1, "TABELA CONDIÇÃO", "CA", 0, 0);
        tabela(7302, 2, "TABELA ÚNICA", "UN", 0, 0);
        tabela(7303, 3, "TABELA QUANTIDADE", "CA", 1, 0);
        tabela(7304, 4, "TABELA ITEM", "CO", 0, 0);
        tabela(7305, 5, "TABELA CANCELADA", "CA", 0, 1);
        // Only the "CA" tables get conditions here, two each, six rows in all. The cancelled table
        // 7305 is included, so it differs from 7301 in its flag and prices, not in a lack of
        // conditions. Table 7304 carries its condition on the item instead.
        for (double t : {7301.0, 7303.0, 7305.0})
            for (double c : {7301.0, 7302.0})
                Insert(QStringLiteral("kaldo_ven.tabela_preco_condicao"),
                       {{"sequencial_tabela_preco", t}, {"sequencial_condicao_pagamento", c}, {"acrescimo", 0},
                        {"limite_desconto", 0}, {"precisao", 2}});

        Insert(QStringLiteral("kaldo_ven.produto"),
               {{"sequencial_produto", 7301}, {"codigo_produto", "7301"}, {"descricao", "PICANHA BOVINA"}});
        Insert(QStringLiteral("kaldo_ven.produto"),
               {{"sequencial_produto", 7302}, {"codigo_produto", "7302"}, {"descricao", "FRALDINHA"}});
        // Product 7302 is never priced, so it exists in the product list but in no table.
        preco(7301, 7301, 10, 6);
        preco(7302, 7301, 8, 5);
        preco(7305, 7301, 9, 5);
        // Inserted directly because preco() sets no discount columns and always writes
        // venda_liberada as 0.
        Insert(QStringLiteral("kaldo_ven.item_preco"),
               {{"sequencial_tabela_preco", 7303}, {"sequencial_produto", 7301}, {"preco", 20}, {"preco_custo", 12},
                {"permite_desconto", 1}, {"desconto", 10}, {"venda_liberada", 1}});
        // Each band stores only its upper quantity, so a band's start follows from the one before:
        // band 2 ends at 20 and follows band 1, which ends at 10. The values 0, -1 and -2 are
        // stored as negative amounts.
        faixa(7303, 7301, 1, 10, 0);
        faixa(7303, 7301, 2, 20, -1);
        faixa(7303, 7301, 3, 30, -2);
        Insert(QStringLiteral("kaldo_ven.item_preco"),
               {{"sequencial_tabela_preco", 7304}, {"sequencial_produto", 7301}, {"preco", 7},
                {"sequencial_condicao_pagamento", 7302}});
    }

    // The id also serves as the code. The name is the trade name plus " LTDA", so a test can tell
    // which of the two a screen shows.
    void entidade(double id, const char* fantasia, int ativa) {
        Insert(QStringLiteral("kaldo_ven.entidade"), {{"id_entidade", id}, {"codigo_entidade", id},
                                                      {"fantasia", QString::fromUtf8(fantasia)},
                                                      {"nome", QString::fromUtf8(fantasia) + QStringLiteral(" LTDA")},
                                                      {"ativa", ativa}});
    }
    void condicao(double seq, const char* codigo, const char* descricao) {
        Insert(QStringLiteral("kaldo_ven.condicao_pagamento"),
               {{"sequencial_condicao_pagamento", seq}, {"codigo_condicao_pagamento", codigo}, {"descricao", descricao}});
    }
    void tabela(double seq, double numero, const char* descricao, const char* tipo, int variacao, int cancelado) {
        Insert(QStringLiteral("kaldo_ven.tabela_preco"),
               {{"sequencial_tabela_preco", seq}, {"numero_tabela", numero}, {"descricao", QString::fromUtf8(descricao)},
                {"tipo_preco", tipo}, {"variacao_unidade_vendida", variacao}, {"cancelado", cancelado},
                {"codigo_empresa", 7301}});
    }
    void preco(double tabela, double produto, double valor, double custo) {
        Insert(QStringLiteral("kaldo_ven.item_preco"), {{"sequencial_tabela_preco", tabela}, {"sequencial_produto", produto},
                                                        {"preco", valor}, {"preco_custo", custo}, {"venda_liberada", 0}});
    }
    void faixa(double tabela, double produto, int n, double qtde, double valor) {
        Insert(QStringLiteral("kaldo_ven.item_preco_faixa"), {{"sequencial_tabela_preco", tabela}, {"sequencial_produto", produto},
                                                              {"faixa", n}, {"quantidade_maxima", qtde}, {"valor_desconto", valor}});
    }
    // One band of the session's user.
    void Faixa(int id, double minimo, double maximo, const char* tipo) {
        Insert(QStringLiteral("kaldo_ven.faixa_liberacao_preco"), {{"id_faixa_liberacao_preco", id}, {"percentual_minimo", minimo},
                                                                  {"percentual_maximo", maximo}, {"tipo_faixa", tipo}});
        Run(QStringLiteral("insert into kaldo_ven.faixa_liberacao_preco_user values (%1, upper(session_user))").arg(id));
    }
    // Adds a row and never updates one, so call it at most once per test.
    void Permissao(int valor) {
        Run(QStringLiteral("insert into kaldo_rh.funcionario (username, permite_prec_fora_fx_liberacao) "
                           "values (upper(session_user), %1)")
                .arg(valor));
    }
    // A release of the company 7301 for the client and agent, product 7301.
    void Liberacao(double id, double tabela, const Variant& condicao, const char* data, double anterior, double liberado,
                   const Variant& item = Variant()) {
        Insert(QStringLiteral("kaldo_ven.liberacao_preco"),
               {{"id_liberacao_preco", id}, {"codigo_empresa", 7301}, {"codigo_representante", 7301},
                {"codigo_cliente", 7301}, {"sequencial_tabela_preco", tabela}, {"sequencial_condicao_pagamento", condicao},
                {"sequencial_produto", 7301}, {"preco_anterior", anterior}, {"preco_liberado", liberado},
                {"data_vencimento", QString::fromLatin1(data)}, {"comissao", 3}, {"altera_comissao", 0},
                {"preco_custo_anterior", 6}, {"preco_custo_liberado", 5}, {"altera_preco_custo", 1},
                {"venda_liberada", 0}, {"liberado_preco_fora_alcada", 0}, {"rede", 0},
                {"sequencial_item_pedido", item}});
    }
    // Returns the first column of the first row, so a query that can match several rows needs its
    // own ordering. The marker keeps "no row" apart from a row whose value is null or empty.
    QString Valor(const QString& sql) {
        TQuery q;
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        q.SQL().SetText(sql);
        q.Open();
        return q.IsEmpty() ? QStringLiteral("<nenhuma>") : q.Fields()[0]->AsString();
    }
    TF_LiberacaoPreco* CreateScreen() override {
        auto* f = CreateForm<TF_LiberacaoPreco>(Application);
        // Points the unit's global at the new screen, so code that reaches the form through it
        // works on the same instance as the test.
        F_LiberacaoPreco = f;
        return f;
    }
    // Reads the current record of the main table, so position the table first. An unknown field
    // name raises an exception instead of returning null.
    TField* M(const char* campo) { return form->MainTable->FieldByName(QString::fromUtf8(campo)); }
    // Reads the global on each call, so a detail screen opened later in the test is picked up; do
    // not keep the pointer across openings.
    TF_LiberacaoPrecoDetalhe* D() { return F_LiberacaoPrecoDetalhe; }
};

} // namespace liberacao

// The Nastrel, Quelmo and Tonskelfarn layouts over the family's fixture note
// 32011: extra titles, discounts, items and fiscal list prices in keys 38000
// to 38299, removed before and after each test so the other layouts' tests
// never see them.
#pragma once

#include "platform/print/RDprint.h"
#include "tests/layouts/outgoing/LeiauteFixture.h"

namespace kaldo::test {

class LeiauteNastrel : public LeiauteNota {
protected:
    void InsertRows() override {
        LeiauteNota::InsertRows();
        Limpa();
        // The fiscal list: products 101 and 102 listed above their prices of 10 and 20.
        Run(QStringLiteral("insert into kaldo_ven.item_tabela_preco (id_item_tabela_preco, sequencial_tabela_preco,"
                           " sequencial_produto, preco) values (38001, 38001, 32001, 15.5), (38002, 38001, 32002, 21)"));
        Config(QStringLiteral("tabela_pauta"), QStringLiteral("38001"));
    }
    void TearDown() override {
        if (db) Limpa();
        LeiauteNota::TearDown();
    }
    void Limpa() {
        for (const char* t : {"kaldo_fin.relacionamento_titulo_receber where sequencial_titulo_receber",
                              "kaldo_fin.titulo_receber where sequencial_titulo_receber",
                              "kaldo_ven.item_saida_produto_lote where id_item_saida_produto_lote",
                              "kaldo_ven.item_saida_produto where id_item_saida_produto",
                              "kaldo_mat.nota_saida_desconto where id_nota_saida_desconto",
                              "kaldo_ven.item_tabela_preco where id_item_tabela_preco"})
            Run(QStringLiteral("delete from %1 between 38000 and 38299").arg(QString::fromLatin1(t)));
    }
    // Titles 3 to n of note 32011 ("900-3" ...), due on 01/05/2026.
    void Titulos(int n, double valor = 10) {
        Run(QStringLiteral("delete from kaldo_fin.relacionamento_titulo_receber where sequencial_titulo_receber between 38000 and 38099"));
        Run(QStringLiteral("delete from kaldo_fin.titulo_receber where sequencial_titulo_receber between 38000 and 38099"));
        Run(QStringLiteral("insert into kaldo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, valor,"
                           " data_vencimento) select 38000 + g, concat('900-', g), %2, timestamp '2026-05-01'"
                           " from generate_series(3, %1) g").arg(n).arg(valor, 0, 'f', 2));
        Run(QStringLiteral("insert into kaldo_fin.relacionamento_titulo_receber (sequencial_titulo_receber,"
                           " sequencial_nota_saida, sequencial_pedido, titulo_adiantamento)"
                           " select 38000 + g, 32011, 32011, 0 from generate_series(3, %1) g").arg(n));
    }
    // n discount rows on note 32011, one body line each.
    void Descontos(int n) {
        Run(QStringLiteral("delete from kaldo_mat.nota_saida_desconto where id_nota_saida_desconto between 38200 and 38299"));
        Run(QStringLiteral("insert into kaldo_mat.nota_saida_desconto (id_nota_saida_desconto,"
                           " sequencial_nota_saida, tipo, percentual, valor) select 38200 + g, 32011, 'DC', 1, -1"
                           " from generate_series(1, %1) g").arg(n));
    }
    // Note 32011 with n items of product 101 (1 unit, 5 kg at 10) instead of its two.
    void Itens(int n) {
        Run(QStringLiteral("delete from kaldo_ven.item_saida_produto where sequencial_nota_saida = 32011"));
        Run(QStringLiteral("insert into kaldo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida,"
                           " sequencial_produto, quantidade, valor_unitario, peso)"
                           " select 38100 + g, 32011, 32001, 1, 10, 5 from generate_series(1, %1) g").arg(n));
        Run(QStringLiteral("insert into kaldo_ven.item_saida_produto_lote (id_item_saida_produto_lote,"
                           " id_item_saida_produto, peso, lote) select 38100 + g, 38100 + g, 5, 'L'"
                           " from generate_series(1, %1) g").arg(n));
    }
    // The note printed again from the start: generated, the sequence back at 905.
    void Volta() {
        Run(QStringLiteral("update kaldo_mat.nota_saida set situacao = 'G', nota_saida = 900 where sequencial_nota_saida = 32011"));
        Run(QStringLiteral("update kaldo_mat.nota_saida_sequencia set sequencia_nota = 905 where codigo_empresa = 32001"));
    }
};

} // namespace kaldo::test

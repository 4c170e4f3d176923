// The payable-title detail's conversion and advance views, on titles of the
// modality fixture (company 7520, supplier 7520).
#include "payables/titles/U_Titulo_Pagar_Detalhe.h"
#include "tests/payables/banks/ModalidadeFixture.h"

#include "platform/db/db.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/cxCanvas.h"

using namespace vcl;
using namespace kaldo;
using kaldo::test::Q;
using kaldo::test::Titulo;

namespace {

// Checks the conversion lists, the balance of an advance and the payments made with advances. Each
// test inserts its rows, then calls Mostra, which opens the title and loads those views; rows
// changed afterwards need another Mostra to be seen. Adiantamento builds the advances, and the
// expected figures are compared as displayed text, with a comma for decimals. These deletes run
// before and after a test, and their ranges must cover the ids that the tests use.
const char* const kLimpa[] = {
    "DELETE FROM kaldo_fin.item_conversao_pagar WHERE sequencial_item_conversao BETWEEN 7530 AND 7539",
    "DELETE FROM kaldo_fin.conversao_titulo_pagar WHERE sequencial_conversao BETWEEN 7530 AND 7539",
    "DELETE FROM kaldo_fin.pagamento_tit_com_adiantamento WHERE id_pagamento_tit_com_adiant BETWEEN 7530 AND 7539",
    "DELETE FROM kaldo_fin.custo_titulo_pagar WHERE sequencial_titulo_pagar BETWEEN 753000 AND 753099",
    "DELETE FROM kaldo_mat.nota_entrada WHERE sequencial_nota_entrada BETWEEN 7530 AND 7539",
    "DELETE FROM kaldo_ger.empenho WHERE codigo_empenho = 7530",
};

class Conversao : public kaldo::test::ModalidadeTest {
protected:
    void InsertRows() override {
        kaldo::test::ModalidadeTest::InsertRows();
        for (const char* s : kLimpa) Run(Q(s));
        // Must follow the deletes, since kLimpa also removes this row. Distribution lines written
        // by Adiantamento refer to it.
        Run(Q("INSERT INTO kaldo_ger.empenho (codigo_empenho, descricao) VALUES (7530, 'Adiantamentos')"));
    }
    void TearDown() override {
        for (const char* s : kLimpa) Run(Q(s));
        // Removes the titles saved by Adiantamento, once the cost and payment rows naming them are
        // gone.
        Run(Q("DELETE FROM kaldo_fin.titulo_pagar WHERE sequencial_titulo_pagar BETWEEN 753010 AND 753019"));
        kaldo::test::ModalidadeTest::TearDown();
    }
    TF_Titulo_Pagar_Detalhe* d() { return F_Titulo_Pagar_Detalhe; }
    void Mostra(int chave) {
        AbreTitulo(chave);
        d()->AbreConversaoAdiantamentos();
    }
    // An advance of `valor` with a distribution line (or none) and an invoice of `nota` (0: none).
    void Adiantamento(int chave, double valor, bool distribuida, double nota) {
        Titulo t{chave};
        t.valor = valor;
        // Origin "A" is what marks the title as an advance.
        t.origem = "A";
        Grava(t);
        if (distribuida)
            Run(QStringLiteral("INSERT INTO kaldo_fin.custo_titulo_pagar (sequencial_titulo_pagar, valor, codigo_empenho)"
                               " VALUES (%1, %2, 7530)").arg(chave).arg(valor));
        if (nota > 0) {
            // The invoice number follows the title's: 753011 gives 753011 - 753010 + 7530 = 7531.
            // Keys from 753010 to 753019 therefore stay within the ranges cleaned up.
            Run(QStringLiteral("INSERT INTO kaldo_mat.nota_entrada (sequencial_nota_entrada, valor_total) VALUES (%1, %2)")
                    .arg(chave - 753010 + 7530)
                    .arg(nota));
            Run(QStringLiteral("UPDATE kaldo_fin.titulo_pagar SET sequencial_nota_entrada = %1 WHERE sequencial_titulo_pagar = %2")
                    .arg(chave - 753010 + 7530)
                    .arg(chave));
        }
    }
};

} // namespace

TEST_F(Conversao, TheViewedTitleStandsOutInEitherList) {
    // One conversion holds both titles: 753001 as origin with its own amount of 600, and 753002 as
    // destination with a NULL amount.
    Run(Q("INSERT INTO kaldo_fin.conversao_titulo_pagar (sequencial_conversao, codigo_empresa, data) VALUES (7530, 7520, '2026-12-01')"));
    Run(Q("INSERT INTO kaldo_fin.item_conversao_pagar (sequencial_item_conversao, sequencial_conversao, sequencial_titulo_origem,"
          " sequencial_titulo_destino, valor) VALUES (7530, 7530, 753001, NULL, 600), (7531, 7530, NULL, 753002, NULL)"));
    Mostra(753001);
    EXPECT_TRUE(d()->tbs_Conversao->TabVisible());
    ASSERT_EQ(d()->Q_ConversaoOrigem->RecordCount(), 1);
    ASSERT_EQ(d()->Q_ConversaoDestino->RecordCount(), 1);
    // The converted amount, not the title's value.
    EXPECT_EQ(d()->Q_ConversaoOrigem->FieldByName(Q("Valor"))->DisplayText(), Q("600,00"));
    // The item has no amount, so the title's value is shown instead.
    EXPECT_EQ(d()->Q_ConversaoDestino->FieldByName(Q("Valor"))->DisplayText(), Q("500,00"));
    // Samples the same cell position in either grid, so the two styles can be compared directly.
    auto estilo = [](TDBGrid* g) { return g->CellStyle(0, 2); };
    EXPECT_EQ(estilo(d()->dbg_Origem).FontColor, clNavy);
    EXPECT_TRUE(estilo(d()->dbg_Origem).FontStyle.Contains(fsBold));
    EXPECT_EQ(estilo(d()->dbg_Destino).FontColor, clBlack);
    EXPECT_FALSE(estilo(d()->dbg_Destino).FontStyle.Contains(fsBold));
    // Same conversion seen from the other title: the rows stay, but the highlight moves to the
    // destination list.
    Mostra(753002);
    EXPECT_EQ(estilo(d()->dbg_Origem).FontColor, clBlack);
    EXPECT_EQ(estilo(d()->dbg_Destino).FontColor, clNavy);
    EXPECT_TRUE(estilo(d()->dbg_Destino).FontStyle.Contains(fsBold));
    // A title outside any conversion has no tab.
    Run(Q("DELETE FROM kaldo_fin.item_conversao_pagar WHERE sequencial_item_conversao BETWEEN 7530 AND 7539"));
    Mostra(753001);
    EXPECT_FALSE(d()->tbs_Conversao->TabVisible());
}

TEST_F(Conversao, AnAdvancesBalanceFollowsItsInvoice) {
    struct Caso {
        int chave;
        bool distribuida;
        double nota;
        const char* compensado;   // null: no balance row
        const char* saldo;
    };
    // The invoice compensates the advance of 1000 up to its full value: 800 leaves 200, 1200 is
    // capped at 1000 and leaves 0, and no invoice leaves the whole 1000. Without a distribution
    // line there is no balance row, whatever the invoice.
    for (const Caso& c : {Caso{753010, true, 800, "800,00", "200,00"}, Caso{753011, true, 1200, "1.000,00", "0,00"},
                          Caso{753012, false, 800, nullptr, nullptr}, Caso{753013, true, 0, "0,00", "1.000,00"}}) {
        // Adds the title's key to failure messages, since all cases share the same checks.
        SCOPED_TRACE(c.chave);
        Adiantamento(c.chave, 1000, c.distribuida, c.nota);
        Mostra(c.chave);
        EXPECT_TRUE(d()->p_Total->Visible());
        EXPECT_TRUE(d()->gbTipoBaixa->Visible());
        EXPECT_EQ(d()->TabSheet6->Caption(), Q("Compensação"));
        TDataSet* total = d()->Q_Total;
        if (!c.compensado) {
            // The panel is still visible here, as checked above; only its data is empty.
            EXPECT_TRUE(total->IsEmpty());
            continue;
        }
        ASSERT_EQ(total->RecordCount(), 1);
        EXPECT_EQ(total->FieldByName(Q("VALOR_ADIANTAMENTO"))->DisplayText(), Q("1.000,00"));
        EXPECT_EQ(total->FieldByName(Q("T_COMPENSADO"))->DisplayText(), Q(c.compensado));
        EXPECT_EQ(total->FieldByName(Q("T_RESARCIDO"))->DisplayText(), Q("0,00"));
        EXPECT_EQ(total->FieldByName(Q("SALDO"))->DisplayText(), Q(c.saldo));
    }
    // Another title has no balance panel.
    Mostra(753001);
    EXPECT_FALSE(d()->p_Total->Visible());
    EXPECT_FALSE(d()->gbTipoBaixa->Visible());
    EXPECT_EQ(d()->TabSheet6->Caption(), Q("Nota Entrada"));
}

TEST_F(Conversao, TwoAdvancesPayATitleAndTheAdvanceListsWhatItPaid) {
    // Neither advance has an invoice, so any compensation found below can come only from the
    // payments.
    Adiantamento(753010, 1000, true, 0);
    Adiantamento(753011, 500, true, 0);
    Run(Q("INSERT INTO kaldo_fin.pagamento_tit_com_adiantamento (id_pagamento_tit_com_adiant, sequencial_titulo_pagar,"
          " sequencial_titulo_adiantamento, valor_pago, codigo_fornecedor) VALUES (7530, 753001, 753010, 300, 7520),"
          " (7531, 753001, 753011, 450.5, 7520)"));
    Mostra(753001);
    EXPECT_TRUE(d()->tabTitulosAdiantamento->TabVisible());
    ASSERT_EQ(d()->Q_TitulosAdiantamento->RecordCount(), 2);
    // Sum over both advances: 300 + 450.5 = 750.50.
    EXPECT_EQ(d()->DBText_TotalPago->Caption(), Q("750,50"));
    // The advance: what it paid, and the payment compensates it.
    Mostra(753010);
    EXPECT_FALSE(d()->tabTitulosAdiantamento->TabVisible());
    // The payment of 450.5 belongs to advance 753011, so it must not be listed or counted here.
    ASSERT_EQ(d()->Q_TipoBaixa->RecordCount(), 1);
    EXPECT_EQ(d()->Q_TipoBaixa->FieldByName(Q("SEQUENCIAL_TITULO_PAGAR"))->AsInteger(), 753001);
    EXPECT_EQ(d()->L_TotalTipoBaixa->Caption(), Q("300,00"));
    EXPECT_EQ(d()->Q_Total->FieldByName(Q("T_COMPENSADO"))->DisplayText(), Q("300,00"));
    // The advance of 1000 less the 300 it paid leaves 700.
    EXPECT_EQ(d()->Q_Total->FieldByName(Q("SALDO"))->DisplayText(), Q("700,00"));
}

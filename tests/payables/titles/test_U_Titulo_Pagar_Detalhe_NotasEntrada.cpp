// The payable-title detail's "Nota Entrada" tab and the due-dates dialog, on
// titles of the modality fixture.
#include "payables/titles/U_Titulo_Pagar_Detalhe.h"
#include "payables/titles/U_Titulo_Pagar_Detalhe_Anexos.h"
#include "payables/titles/U_Titulo_Pagar_Vencimentos_Notas_Entrada.h"
#include "tests/payables/banks/ModalidadeFixture.h"

#include "platform/db/db.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/StdCtrls.h"

using namespace vcl;
using namespace kaldo;
using kaldo::test::Q;
using kaldo::test::Titulo;

namespace {

// Deletes in order of dependence: instalments and the payment first, then the titles, then the
// invoices. The id ranges are the test's own and must cover the rows inserted below.
const char* const kLimpa[] = {
    "DELETE FROM kaldo_mat.vencimentos_nota WHERE id_vencimentos_nota BETWEEN 7530 AND 7539",
    "DELETE FROM kaldo_fin.pagamento_titulo WHERE id_pagamento_titulo = 753010",
    "DELETE FROM kaldo_fin.titulo_pagar WHERE sequencial_titulo_pagar BETWEEN 753010 AND 753019",
    "DELETE FROM kaldo_mat.nota_entrada WHERE sequencial_nota_entrada BETWEEN 7530 AND 7539",
};

// Adds invoices, instalments and further titles to the modality fixture. The cleanup runs at both
// ends: in TearDown, and again before a test so that rows left by an interrupted run do not
// collide with the new ones.
class NotasEntrada : public kaldo::test::ModalidadeTest {
protected:
    void InsertRows() override {
        kaldo::test::ModalidadeTest::InsertRows();
        for (const char* s : kLimpa) Run(Q(s));
    }
    void TearDown() override {
        for (const char* s : kLimpa) Run(Q(s));
        kaldo::test::ModalidadeTest::TearDown();
    }
    TF_Titulo_Pagar_Detalhe* d() { return F_Titulo_Pagar_Detalhe; }
};

} // namespace

// Splits an invoice of 900 into three titles of 300 and settles the first. The dialog must list
// all three, whichever of them is open.
TEST_F(NotasEntrada, AnInvoiceWithInstalmentsListsEveryTitleWithOpenAndSettledAmounts) {
    Run(Q("INSERT INTO kaldo_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, valor_total) VALUES (7530, 4455, 900)"));
    // Titles 753010 to 753012 fall due at 10, 20 and 30, and instalments 7530 to 7532 link them to
    // the invoice.
    for (int i = 0; i < 3; ++i) {
        Titulo t{753010 + i};
        t.valor = 300;
        t.origem = "M";
        t.vencimento = 10 * (i + 1);
        if (i == 0) t.baixa = 0;   // settled
        Grava(t);
        if (i == 0)
            Run(Q("INSERT INTO kaldo_fin.pagamento_titulo (id_pagamento_titulo, sequencial_titulo_pagar, data, valor, juros, desconto)"
                  " VALUES (753010, 753010, CURRENT_DATE, 300, 0, 0)"));
        Run(QStringLiteral("INSERT INTO kaldo_mat.vencimentos_nota (id_vencimentos_nota, sequencial_titulo_pagar, valor, valor_pago,"
                           " sequencial_nota_entrada) VALUES (%1, %2, 300, %3, 7530)")
                .arg(7530 + i)
                .arg(753010 + i)
                .arg(i == 0 ? 300 : 0));
    }
    // The middle title is opened, so the dialog has to go through the invoice to find the other
    // two.
    AbreTitulo(753011);
    d()->ReabreNotaEntrada();
    ASSERT_EQ(d()->Q_NotaEntrada->RecordCount(), 1);
    EXPECT_TRUE(d()->btnAnexosNota->Enabled());
    // The first instalment has 300 paid, yet the total reads 0,00: it goes by the open title's
    // instalment and not by the whole invoice.
    EXPECT_EQ(d()->L_TotalValorPago->Caption(), Q("0,00"));
    ui.ExpectModal<TF_Titulo_Pagar_Vencimentos_Notas_Entrada>([&](TF_Titulo_Pagar_Vencimentos_Notas_Entrada& f) {
        EXPECT_EQ(f.Caption(), Q("Vencimentos da Nota de Entrada"));
        EXPECT_EQ(f.pb_Sequencial_Nota_Entrada, 7530);
        TDataSet* q = f.Q_VencimentosNotaEntrada;
        QStringList linhas;
        for (q->First(); !q->Eof(); q->Next())
            linhas << q->FieldByName(Q("SEQUENCIAL_TITULO_PAGAR"))->AsString() + Q(":") + q->FieldByName(Q("ORIGEM"))->AsString() + Q(":") +
                          q->FieldByName(Q("VALOR_ABERTO"))->DisplayText() + Q(":") + q->FieldByName(Q("VALOR_LIQUIDADO"))->DisplayText();
        // The settled title shows 0,00 open and 300,00 settled, the others the reverse. The origin
        // stored as "M" appears as its description.
        EXPECT_EQ(linhas, (QStringList{Q("753010:Notas de Entradas:0,00:300,00"), Q("753011:Notas de Entradas:300,00:0,00"),
                                       Q("753012:Notas de Entradas:300,00:0,00")}));
        f.Close();
    });
    d()->btnVencimentosClick(d()->btnVencimentos);
    // The global pointer is back to null once the dialog has closed.
    EXPECT_EQ(F_Titulo_Pagar_Vencimentos_Notas_Entrada, nullptr);
    // " &Anexos" follows the grid: the invoice's list, here without files.
    ui.ExpectMessage(mtWarning, Q("ATENÇÃO! A Nota Fiscal selecionada não possue anexos."));
    d()->btnAnexosNotaClick(d()->btnAnexosNota);
    // A title without invoice lists none: both commands do nothing.
    AbreTitulo(753001);
    d()->ReabreNotaEntrada();
    EXPECT_TRUE(d()->Q_NotaEntrada->IsEmpty());
    EXPECT_FALSE(d()->btnAnexosNota->Enabled());
    // No dialog or message is announced for these two clicks, as neither may open anything without
    // an invoice.
    d()->btnVencimentosClick(d()->btnVencimentos);
    d()->btnAnexosNotaClick(d()->btnAnexosNota);
}

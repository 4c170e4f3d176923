// The payable-title detail's payment history tab, on title 753001 of the
// modality fixture (value 1000).
#include "payables/titles/U_Titulo_Pagar_Detalhe.h"
#include "tests/payables/banks/ModalidadeFixture.h"

#include "platform/db/db.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/cxCanvas.h"

#include <QImage>
#include <QWidget>

using namespace vcl;
using namespace kaldo;
using kaldo::test::Q;

namespace {

// Adds payment and reversal rows to the shared modality fixture and looks at the history tab while
// the detail dialog is up. A test writes its rows with SQL, then calls Mostra, whose callback runs
// inside the modal dialog, so the expectations belong in that callback.
class Historico : public kaldo::test::ModalidadeTest {
protected:
    // The reversal's title row goes before the reversal it points to, and the added rows go before
    // the base fixture removes its own data.
    void TearDown() override {
        Run(Q("DELETE FROM kaldo_fin.estorno_pagamento_titulo WHERE id_estorno_pagamento_titulo = 753001"));
        Run(Q("DELETE FROM kaldo_fin.estorno_pagamento WHERE id_estorno_pagamento = 753001"));
        Run(Q("DELETE FROM kaldo_fin.pagamento_titulo WHERE sequencial_titulo_pagar = 753001"));
        kaldo::test::ModalidadeTest::TearDown();
    }
    // Title 753001 shown for change; `olha` runs while it is up.
    void Mostra(const std::function<void(TF_Titulo_Pagar_Detalhe&)>& olha) {
        // The modal handler has to be registered before B_AlteraClick, because that call returns
        // only when the dialog has closed. By then olha has already run.
        Abre(753001);
        ui.ExpectModal<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe& e) {
            olha(e);
            // A title still in edit is cancelled before the exit button is clicked, so closing
            // finds the dataset in browse state with no pending change.
            if (form->Q_TituloPagar->State() != dsBrowse) form->Q_TituloPagar->Cancel();
            e.AtivaOuDesativa = false;
            ui.robot.Click(e.B_Sair);
        });
        form->B_AlteraClick(nullptr);
    }
};

} // namespace

// The open amount is compared with the updated amount and with the literal 1.000,00, so two labels
// that were wrong in the same way would still fail.
TEST_F(Historico, WithoutPaymentsTheOpenAmountIsTheUpdatedOneAndNothingPrints) {
    Mostra([&](TF_Titulo_Pagar_Detalhe& e) {
        EXPECT_TRUE(e.TabSheet3->TabVisible());
        EXPECT_TRUE(e.Q_Baixa->IsEmpty());
        EXPECT_FALSE(e.b_imprimir->Enabled());
        EXPECT_EQ(e.L_Original->Caption(), Q("1.000,00"));
        EXPECT_EQ(e.L_EmAberto->Caption(), e.L_Atualizado->Caption());
        EXPECT_EQ(e.L_EmAberto->Caption(), Q("1.000,00"));
    });
}

TEST_F(Historico, AReversalIsListedTwiceOnceInRed) {
    // The payment is 9 days old and both dates of the reversal, 5 and 4 days back, are later. The
    // expected list starts with the payment.
    Run(Q("INSERT INTO kaldo_fin.pagamento_titulo (id_pagamento_titulo, sequencial_titulo_pagar, data, valor, juros, desconto)"
          " VALUES (753001, 753001, CURRENT_DATE - 9, 100, 0, 0)"));
    Run(Q("INSERT INTO kaldo_fin.estorno_pagamento (id_estorno_pagamento, data, usuario) VALUES (753001, CURRENT_DATE - 4, 'OUTRO')"));
    Run(Q("INSERT INTO kaldo_fin.estorno_pagamento_titulo (id_estorno_pagamento_titulo, id_estorno_pagamento, sequencial_titulo_pagar,"
          " data, valor, data_criacao) VALUES (753001, 753001, 753001, CURRENT_DATE - 5, 30, CURRENT_DATE - 5)"));
    Mostra([&](TF_Titulo_Pagar_Detalhe& e) {
        TQuery* b = e.Q_Baixa;
        // An assertion that stops the callback, since the loop below reads rows 0 to 2.
        ASSERT_EQ(b->RecordCount(), 3);
        EXPECT_TRUE(e.b_imprimir->Enabled());
        QStringList cores;
        for (int linha = 0; linha < 3; ++linha) {
            TPeekScope olha(*b, linha);
            const TGridCellStyle estilo = e.DBGrid1->CellStyle(linha, 7);
            // Joins reversal flag, net value and font colour into one text per row, such as
            // "1:30,00:red". A failure then shows the three rows side by side.
            cores << b->FieldByName(Q("ESTORNO"))->AsString() + Q(":") + b->FieldByName(Q("VALOR_LIQUIDO"))->DisplayText() + Q(":") +
                         (estilo.FontColor == clRed ? Q("red") : estilo.FontColor == clBlack ? Q("black") : Q("other"));
        }
        // The first row is the focused grid's selection only when the grid has the focus.
        EXPECT_EQ(cores, (QStringList{Q("0:100,00:black"), Q("0:30,00:black"), Q("1:30,00:red")}));
        // The reversal takes back what its reversed row settled: 100 + 30 - 30.
        EXPECT_DOUBLE_EQ(b->FieldByName(Q("VALOR_LIQUIDADO"))->AsFloat(), 100);
        // Label and field must show the same formatted text, which ties the label to the query's
        // own open amount.
        EXPECT_EQ(e.L_EmAberto->Caption(), b->FieldByName(Q("VALOR_ABERTO"))->DisplayText());
        // The history page is made active first so that the saved picture shows it.
        e.PageControl1->SetActivePage(e.TabSheet3);
        kaldo::test::SalvaImagem(e.Widget()->grab().toImage(), Q("titulo_pagar_historico.png"));
    });
}

// The card-transaction history dialog: the order's rows in date order, the
// operation and status texts ("Chargeback" for any other code), the value
// as ",0.00" and the reason's meaning.
#include "integrations/U_HistoricoTransacaoPagamento.h"

#include "platform/ui/cxGrid.h"
#include "platform/ui/ui.h"
#include "tests/support/ScreenFixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QWidget>

using namespace vcl;
using namespace kaldo;

namespace {

// The rows are inserted straight into the tables and read back through the grid's display texts,
// so the tests cover the query, its order and the formatting together. Order 7 holds the detailed
// cases, order 8 a single row to prove the filter, and order 9 the remaining status codes.
class Historico : public kaldo::test::ScreenTest<TF_HistoricoTransacaoPagamento> {
protected:
    void InsertRows() override {
        // Both tables are emptied whole, so a reason or history row left by another test cannot
        // clash with the fixed keys below.
        Run("DELETE FROM kaldo_ven.historico_transacao_cartao");
        Run("DELETE FROM kaldo_ven.motivo_autorizacao_pagamento");
        Run("INSERT INTO kaldo_ven.motivo_autorizacao_pagamento VALUES ('57', 'Transação não permitida para o cartão')");
        // id, order, operation, date, event, value, status, reason
        Run("INSERT INTO kaldo_ven.historico_transacao_cartao (id_historico_transacao_cartao, sequencial_pedido, "
            "operacao, data, data_evento, vigencia_autorizacao, valor, status, motivo) VALUES "
            "(1, 7, 'A', '2026-12-01 09:00:00', '2026-12-01 09:00:00', '2026-12-16 09:00:00', 1234.5, 1, NULL),"
            "(2, 7, 'C', '2026-12-03 10:00:00', '2026-12-03 10:00:00', NULL, NULL, 5, '57'),"
            "(3, 7, 'P', '2026-12-02 08:00:00', '2026-12-02 08:30:00', NULL, 1234.5, 2, NULL),"
            "(4, 7, 'F', '2026-12-02 08:00:00', '2026-12-02 08:10:00', NULL, 1234.5, 7, NULL),"
            "(5, 7, 'V', '2026-12-04 10:00:00', '2026-12-04 10:00:00', NULL, 1000, 9, NULL),"
            "(6, 8, 'A', '2026-12-01 09:00:00', '2026-12-01 09:00:00', NULL, 5, 1, NULL)");
        // Order 9: the other statuses, one minute apart.
        int id = 10, minuto = 0;
        // The rising minute fixes the row order, so the status texts come out in the order of this
        // list. The minute is padded to two digits, from 10:00 to 10:04.
        for (int status : {3, 4, 6, 8, 0})
            Run(QStringLiteral("INSERT INTO kaldo_ven.historico_transacao_cartao (id_historico_transacao_cartao, "
                               "sequencial_pedido, operacao, data, status) VALUES (%1, 9, 'P', "
                               "'2026-12-05 10:%2:00', %3)")
                    .arg(id++)
                    .arg(minuto++, 2, 10, QLatin1Char('0'))
                    .arg(status));
    }
    // Reads one row as shown on screen, column by column, in the order of the titles checked in
    // the test.
    QStringList Linha(int r) {
        auto* dc = form->cxGrid1DBTableView1->DataController();
        QStringList c;
        for (int i = 0; i < form->cxGrid1DBTableView1->ColumnCount(); ++i) c << dc->DisplayTexts(r, i);
        return c;
    }
};

} // namespace

TEST_F(Historico, TheOrdersRowsWithTheirTextsInDateOrder) {
    EXPECT_EQ(form->Caption(), QStringLiteral("Histórico Transação Pagamento"));
    // The order number is set before Show, and the later parts of the test repeat Close, set, Show
    // to load another order.
    form->SetSequencialPedido(7);
    form->Show();
    auto* v = form->cxGrid1DBTableView1;
    QStringList titulos;
    for (int i = 0; i < v->ColumnCount(); ++i) titulos << v->Columns(i)->Caption();
    EXPECT_EQ(titulos, (QStringList{"Operação", "Data", "Data Evento", "Vigência", "Valor", "Status", "Motivo"}));
    EXPECT_FALSE(v->OptionsData()->Editing());
    ASSERT_EQ(v->DataController()->RecordCount(), 5);
    // The number 1234.5 shows as "1.234,50", and a missing reason as an empty text.
    EXPECT_EQ(Linha(0), (QStringList{"Pré-Autorização Crédito", "01/12/2026 09:00:00", "01/12/2026 09:00:00",
                                     "16/12/2026 09:00:00", "1.234,50", "Pendente", ""}));
    // Same date: the earlier event first.
    EXPECT_EQ(Linha(1)[0], "Consulta Faturamento");
    EXPECT_EQ(Linha(1)[5], "Autorizado");
    EXPECT_EQ(Linha(2)[0], "Consulta Pré-Autorização");
    EXPECT_EQ(Linha(2)[5], "Pago");
    // Row 2 has neither validity nor value, and both cells stay empty rather than showing a zero.
    // Its reason '57' is replaced by the text from the reasons table.
    EXPECT_EQ(Linha(3), (QStringList{"Cancelamento", "03/12/2026 10:00:00", "03/12/2026 10:00:00", "", "",
                                     "Cancelado", "Transação não permitida para o cartão"}));
    EXPECT_EQ(Linha(4)[0], "Captura de Valor");
    EXPECT_EQ(Linha(4)[4], "1.000,00");
    EXPECT_EQ(Linha(4)[5], "Chargeback");
    if (const QString dir = qEnvironmentVariable("KALDO_SCREENSHOT_DIR"); !dir.isEmpty()) {
        QCoreApplication::processEvents();
        EXPECT_TRUE(form->Widget()->grab().toImage().save(QDir(dir).filePath("historico_transacao_pagamento.png")));
    }
    // Another order, shown again: its own rows only.
    form->Close();
    form->SetSequencialPedido(8);
    form->Show();
    EXPECT_EQ(v->DataController()->RecordCount(), 1);
    form->Close();
    form->SetSequencialPedido(9);
    form->Show();
    QStringList status;
    for (int r = 0; r < v->DataController()->RecordCount(); ++r) status << Linha(r)[5];
    // Codes 3, 4 and 6 have texts of their own, while 8 and 0 fall to the default, as 9 did for
    // order 7.
    EXPECT_EQ(status, (QStringList{"Negado", "Expirado", "Não Finalizado", "Chargeback", "Chargeback"}));
}


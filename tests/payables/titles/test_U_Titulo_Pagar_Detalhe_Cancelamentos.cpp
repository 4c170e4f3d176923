// The payable-title detail's cancellation histories, on title 753001 of the
// modality fixture.
#include "payables/titles/U_Titulo_Pagar_Detalhe.h"
#include "tests/payables/banks/ModalidadeFixture.h"

#include "platform/db/db.h"
#include "platform/ui/ComCtrls.h"

using namespace vcl;
using namespace kaldo;
using kaldo::test::Q;

namespace {

// Checks how the detail form loads a title's two cancellation histories. AbreCancelamentos runs
// first with no rows and again after the inserts, so the second call must reread both queries and
// update the tab's visibility. TearDown deletes the history rows before the payment row they name,
// and leaves the title to the base fixture.
class Cancelamentos : public kaldo::test::ModalidadeTest {
protected:
    void TearDown() override {
        Run(Q("DELETE FROM kaldo_fin.historico_cancelamento_pagfor WHERE sequencial_titulo_pagar = 753001"));
        Run(Q("DELETE FROM kaldo_fin.historico_cancelamento_liquida WHERE id_documento = 753001"));
        Run(Q("DELETE FROM kaldo_fin.pagamento_eletronico WHERE sequencial_pagamento = 7530"));
        kaldo::test::ModalidadeTest::TearDown();
    }
    TF_Titulo_Pagar_Detalhe* d() { return F_Titulo_Pagar_Detalhe; }
};

} // namespace

TEST_F(Cancelamentos, BothHistoriesListNewestFirstAndThePagforTabShowsOnlyWithRows) {
    AbreTitulo(753001);
    d()->AbreCancelamentos();
    EXPECT_FALSE(d()->TabSheet7->TabVisible());
    EXPECT_TRUE(d()->Q_HistoricoCancelamento->IsEmpty());
    Pagamento(753101, 753001, 237, "01");
    Run(Q("INSERT INTO kaldo_fin.pagamento_eletronico (sequencial_pagamento, numero_pagamento) VALUES (7530, 42)"));
    // Ids, insertion order and dates disagree on purpose: newest first gives 2, 3, 1, 4. Rows 3
    // and 4 lack a modality, and row 4 also lacks a payment, so an inner join would lose them.
    Run(Q("INSERT INTO kaldo_fin.historico_cancelamento_pagfor (id_historico_cancelamento_pagfor, sequencial_titulo_pagar,"
          " sequencial_pagamento, id_titulo_pagar_modalidade, retorno, usuario_cancelamento, data_cancelamento) VALUES"
          " (1, 753001, 7530, 753101, 'E', 'ANA', '2026-12-01 10:00'), (2, 753001, 7530, 753101, 'R', 'BIA', '2026-12-03 10:00'),"
          " (3, 753001, 7530, NULL, 'O', 'CAIO', '2026-12-02 10:00'), (4, 753001, NULL, NULL, 'F', 'DANI', '2026-11-30 10:00')"));
    // Row 3 has the same document number but tipo 'R'. It must be filtered out, which leaves two
    // rows.
    Run(Q("INSERT INTO kaldo_fin.historico_cancelamento_liquida (id_historico_cancelamento_liquida, tipo, id_documento, data, valor,"
          " usuario, data_criacao) VALUES (1, 'P', 753001, '2026-11-20', 1234.5, 'ANA', '2026-11-21 08:00'),"
          " (2, 'P', 753001, '2026-11-22', 10, 'BIA', '2026-11-23 08:00'), (3, 'R', 753001, '2026-11-22', 99, 'X', '2026-11-24 08:00')"));
    d()->AbreCancelamentos();
    EXPECT_TRUE(d()->TabSheet7->TabVisible());
    TDataSet* p = d()->Q_HistoricoCancelamentoPagFor;
    QStringList linhas;
    for (p->First(); !p->Eof(); p->Next())
        linhas << p->FieldByName(Q("USUARIO_CANCELAMENTO"))->AsString() + Q(":") + p->FieldByName(Q("RETORNO"))->AsString() + Q(":") +
                      p->FieldByName(Q("NUMERO_PAGAMENTO"))->AsString() + Q(":") + p->FieldByName(Q("MODALIDADE_PAGAMENTO"))->AsString();
    // The one-letter codes appear as words, and missing links appear as empty text between the
    // colons.
    EXPECT_EQ(linhas, (QStringList{Q("BIA:Rejeitado:42:01"), Q("CAIO:OK:42:"), Q("ANA:Enviado:42:01"), Q("DANI:Finalizado::")}));
    TDataSet* b = d()->Q_HistoricoCancelamento;
    ASSERT_EQ(b->RecordCount(), 2);
    b->First();
    EXPECT_EQ(b->FieldByName(Q("USUARIO"))->AsString(), Q("BIA"));
    b->Next();
    // The older row comes second, so this is the 1234.5 entry.
    EXPECT_EQ(b->FieldByName(Q("VALOR"))->DisplayText(), Q("1.234,50"));
}

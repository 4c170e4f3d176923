// What the detail screen lends the XML import's save: the imported key, the
// list narrowed to the new note, and the hooks gone with the screen.
#include "incoming/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "incoming/invoices/list/U_Nota_Entrada_Novo.h"
#include "incoming/xml_import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "platform/db/db.h"
#include "tests/incoming/NotaEntradaFixture.h"
#include "tests/support/ScreenFixture.h"

using namespace vcl;
using namespace kaldo;

using kaldo::test::ListaNotas;
using kaldo::test::Q;

TEST_F(ListaNotas, TheImportFindsTheDetailNarrowsTheListToItsNoteAndLosesTheHooksWithTheScreen) {
    Mostra();
    TEntregaNotaImportada& e = EntregaNotaImportada();
    ASSERT_TRUE(e.ListaAberta && e.MostraNaLista && e.ChaveImportada && e.FechaNota && e.AbreDetalhe);
    EXPECT_TRUE(e.ListaAberta());
    TF_Nota_Entrada_Detalhe_Novo* d = F_Nota_Entrada_Detalhe_Novo;
    ASSERT_NE(d, nullptr);
    e.ChaveImportada(136016);
    EXPECT_EQ(d->SequenceNotaEntradaImportacao, 136016);
    // A closed note out of the period, which the default boxes leave out, is the only row.
    TQuery* q = form->Q_Nota_Entrada;
    EXPECT_FALSE(q->Locate(Q("SEQUENCIAL_NOTA_ENTRADA"), 136016));
    e.MostraNaLista(136016, 1360);
    EXPECT_EQ(q->RecordCount(), 1);
    EXPECT_EQ(q->FieldByName(Q("SEQUENCIAL_NOTA_ENTRADA"))->AsInteger(), 136016);
    EXPECT_EQ(d->MainTable, q);
    EXPECT_FALSE(d->fechamentoPelaImportacao);
    form->Free();
    form = nullptr;
    EXPECT_FALSE(EntregaNotaImportada().ListaAberta);
    EXPECT_FALSE(EntregaNotaImportada().FechaNota);
}

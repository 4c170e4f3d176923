// The MDFe tab of the centre: the entry point from the invoicing screen, the
// grid, the MDF-e modes and the selection of the ticked manifests.
#include "tests/edoc/MDFeFixture.h"

using namespace vcl;

namespace kaldo::test {
namespace {

// Tests here either enter through gerenciarMDFe, which shows the form modally, or through
// AbreMDFe, which sets up the same tab without the modal loop so the test can call the form's
// methods directly. Manifests and their list entries have to be inserted before the tab's query is
// opened.
class CentroMDFe : public MDFeTest {
protected:
    // The MDFe tab open on key 16 without showing the form.
    TF_eDoc* AbreMDFe() {
        TF_eDoc* f = Form();
        // Just one tab stays visible, the same state the entry test checks after gerenciarMDFe.
        for (int i = 0; i < f->PageControl1->PageCount(); ++i)
            f->PageControl1->Pages(i)->SetTabVisible(f->PageControl1->Pages(i) == f->TabSheetMDFe);
        f->PageControl1->SetActivePage(f->TabSheetMDFe);
        f->Q_MDFe->Open();
        return f;
    }
    static void Marca(TcxGridDBTableView* v, int numero) {
        TcxGridDBDataController* dc = v->DataController();
        TcxGridColumn* n = dc->GetItemByFieldName(QStringLiteral("NUMERO_MDFE"));
        // The loop index is a position in the filtered view. It is translated to a record index to
        // read the value, but the click takes the view position itself.
        for (int i = 0; i < dc->FilteredRecordCount(); ++i)
            if (dc->Values(dc->FilteredRecordIndex(i), n->Index()).toInt() == numero) {
                v->UserClickCell(i, dc->GetItemByFieldName(QStringLiteral("SEL")));
                return;
            }
        ADD_FAILURE() << "MDF-e " << numero << " not in the grid";
    }
    static QList<int> Selecionados(TQuery* q) {
        QList<int> out;
        // The walk leaves the query at its end, so a caller that needs a certain row has to Locate
        // it again afterwards.
        for (q->First(); !q->Eof(); q->Next()) out << q->FieldByName("NUMERO_MDFE")->AsInteger();
        return out;
    }
};

} // namespace

TEST_F(CentroMDFe, EntryShowsTheClosedManifestsOfKey16OnTheirOwnTab) {
    // 7102 is inserted before 7101, yet 311 is expected first, so the order comes from the query
    // and not from the insertion. The totals 2 and 3 give the 5 documents checked below.
    Manifesto(7102, 312, "A", "total_quantidade_cte = 2, total_quantidade_nfe = 3, total_valor_mercadoria_transp = 1234567.8");
    Manifesto(7101, 311, "D");
    Manifesto(7103, 313, "D", "situacao_fechamento = 'A'");   // still open
    Manifesto(7104, 314, "D");                                // not in the key
    for (int id : {7101, 7102, 7103}) Lista(16, id);
    // The expectation is registered before the call because gerenciarMDFe blocks while the form is
    // shown. The checks run inside that modal loop, and Close at their end lets the call return.
    ui.ExpectModal<TF_eDoc>([&](TF_eDoc& f) {
        QStringList abas;
        for (int i = 0; i < f.PageControl1->PageCount(); ++i)
            if (f.PageControl1->Pages(i)->TabVisible()) abas << f.PageControl1->Pages(i)->Name();
        EXPECT_EQ(abas, QStringList{"TabSheetMDFe"});
        EXPECT_TRUE(f.abaMDFeAtiva());
        EXPECT_EQ(f.queryAbaAtiva(), f.Q_MDFe);
        EXPECT_EQ(Selecionados(f.Q_MDFe), (QList<int>{311, 312}));
        ASSERT_TRUE(f.Q_MDFe->Locate("ID_MDFE", 7102));
        EXPECT_EQ(f.Q_MDFe->FieldByName("SEL")->AsInteger(), 1);
        EXPECT_EQ(f.Q_MDFe->FieldByName("ESPECIE")->AsString(), "MDF");
        EXPECT_EQ(f.Q_MDFe->FieldByName("DESCRICAO_SITUACAO")->AsString(), "Autorizada");
        EXPECT_EQ(f.Q_MDFe->FieldByName("MODO")->AsString(), "Normal");
        EXPECT_EQ(f.Q_MDFe->FieldByName("DESCRICAO_TIPO_EMITENTE")->AsString(), "Transportador de Carga Própria");
        EXPECT_EQ(f.Q_MDFe->FieldByName("TOTAL_QUANTIDADE_DOC")->DisplayText(), "5");
        EXPECT_EQ(f.Q_MDFe->FieldByName("TOTAL_VALOR_MERCADORIA_TRANSP")->DisplayText(), "1.234.567,80");
        EXPECT_EQ(f.LblDanfeDacte->Caption(), "DAMDFE");
        EXPECT_EQ(f.LblDanfeDacte->Left(), 273);
        EXPECT_EQ(f.btnImprime->Left(), 274);
        EXPECT_EQ(f.btnPreview->Left(), 352);
        EXPECT_LE(f.btnEncerra->Left() + f.btnEncerra->Width(), f.btnEnvia->Left());
        for (TControl* c : std::initializer_list<TControl*>{f.Panel4, f.btnEncerra, f.btnPreview, f.btnExporta})
            EXPECT_TRUE(c->Visible()) << c->Name().toStdString();
        for (TControl* c : std::initializer_list<TControl*>{f.btnInserirCondutor, f.btnComprovante, f.btnInutiliza,
                                                            f.btnDocumentos, f.btnTermoCompromisso, f.BtnCertificados})
            EXPECT_FALSE(c->Visible()) << c->Name().toStdString();
        EXPECT_EQ(f.comboModo->Items()->ToStringList(), (QStringList{"Normal", "Contingência"}));
        EXPECT_FALSE(f.ServerURL.isEmpty());
        FotoMDFe(f, "F_eDoc_mdfe.png");
        ExpectButtonsApart(f, "MDF-e tab");
        EXPECT_TRUE(f.CheckUtilizaImpressaoEdoc->Visible());
        f.ComboBoxImpressoras->SetVisible(true);
        ExpectButtonsApart(f, "MDF-e tab, printer list shown");
        // A ready-made reply goes straight to the reader, with no request. The contingency mode
        // brings up the reason box, so the buttons are checked for overlap once more in that
        // layout.
        f.lerStatusServicoMDFe(FakeEdocServer::StatusReply(QStringLiteral("Produção"), QStringLiteral("Contingência Offline")));
        EXPECT_TRUE(f.GroupBoxMotivoContingencia->Visible());
        ExpectButtonsApart(f, "MDF-e tab, contingency");
        f.Close();
    });
    Form()->gerenciarMDFe();
    // Done fails when an expected dialog never came. The transcript then shows what did happen.
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
}

TEST_F(CentroMDFe, EntryWithoutClosedManifestsWarnsAndShowsNothing) {
    Manifesto(7103, 313, "D", "situacao_fechamento = 'A'");
    // The key does hold a manifest, but an open one, so the warning depends on the closing state
    // and not on an empty list.
    Lista(16, 7103);
    ui.ExpectMessage(mtWarning, "Nenhum documento eletrônico (Próprio) a ser gerenciado");
    Form()->gerenciarMDFe();
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
}

TEST_F(CentroMDFe, SelectionTakesTheTickedRowsOnlyAndTheButtonsMarkAllNoneOrInvert) {
    for (int i = 0; i < 3; ++i) Manifesto(7201 + i, 321 + i);
    for (int i = 0; i < 3; ++i) Lista(16, 7201 + i);
    TF_eDoc* f = AbreMDFe();
    EXPECT_EQ(Selecionados(f->selecionarMDFe()), (QList<int>{321, 322, 323}));
    // The focused row is unticked: it is not selected.
    Marca(f->cxGridDBTVMDFe, 322);
    // Puts the cursor back on the unticked row, so that a selection which also took the focused
    // row would return 322 and fail.
    ASSERT_TRUE(f->Q_MDFe->Locate("NUMERO_MDFE", 322));
    EXPECT_EQ(Selecionados(f->selecionarMDFe()), (QList<int>{321, 323}));
    EXPECT_EQ(ContaLista(1), 2);
    // Ticked were 321 and 323, so inverting leaves 322 alone.
    f->b_InverterSelecaoClick(nullptr);
    EXPECT_EQ(Selecionados(f->selecionarMDFe()), (QList<int>{322}));
    f->b_DesmarcarTodosClick(nullptr);
    EXPECT_TRUE(Selecionados(f->selecionarMDFe()).isEmpty());
    f->b_SelecionarTodosClick(nullptr);
    EXPECT_EQ(Selecionados(f->selecionarMDFe()), (QList<int>{321, 322, 323}));
    // Nothing of it reaches the database.
    EXPECT_EQ(f->Q_MDFe->UpdatesPending(), true);
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
}

TEST_F(CentroMDFe, ModesOfAManifestAndTheBatchNumber) {
    TF_eDoc* f = Form();
    // The modes have to be loaded first, because the loop picks them by their index in the combo.
    f->carregarModosEmissaoMDFe();
    TFormaEmissao forma;
    const struct {
        int indice;
        short codigo;
        const char* descricao;
    } casos[] = {{0, 1, "NORMAL"}, {1, 2, "CONTINGENCIA"}};
    for (const auto& c : casos) {
        f->comboModo->SetItemIndex(c.indice);
        f->lerFormaEmissaoMDFe(forma);
        EXPECT_EQ(forma.codigo, c.codigo);
        EXPECT_EQ(forma.descricao, c.descricao);
    }
    // Each call hands out the next number, so calling it just to look at the number uses one up.
    const double lote = f->gerarLoteMDFe();
    EXPECT_EQ(f->gerarLoteMDFe(), lote + 1);
}

} // namespace kaldo::test

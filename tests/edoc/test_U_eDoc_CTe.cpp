// The CT-e tabs of the centre: the two entry points, the trip of a load list,
// the tab change to Viagem, the selection buttons and the small CT-e helpers.
#include "tests/edoc/EdocFixture.h"

#include <QCoreApplication>
#include <QImage>
#include <QWidget>

#include <algorithm>
#include <string>

using namespace vcl;

namespace kaldo::test {
namespace {

// The tests fill the CT-e, trip and category tables, put ids in the key list with Lista (key 15
// for CT-e, key 14 for trips or load lists) and open the centre's form on them. Some go through
// the entry points with a modal handler; others set the tabs and open the queries themselves,
// without showing the form. Ticks are made through the grid as a user would make them, and the
// selection is read back through selecionarCTe.
class CentroCTe : public EdocTest {
protected:
    void SetUp() override {
        EdocTest::SetUp();
        // Emptied for each test because the tests reuse the same ids, such as 601 and trip 70, and
        // compare exact record counts.
        Exec("TRUNCATE kaldo_fis.cte, kaldo_fis.categoria_cte, kaldo_fis.cte_viagem, kaldo_fis.cte_viagem_pedido, "
             "kaldo_fis.cte_seguro");
        // Category 1 is not manual and has a NULL outside-system flag, 2 is manual but issued in
        // the system, and 3 is manual and issued outside it. The tick at open, the enabled buttons
        // and cteEmitidoForaSistema depend on these differences.
        Exec("INSERT INTO kaldo_fis.categoria_cte (id_categoria_cte, descricao, documento_manual, "
             "documento_emitido_fora_sistema) VALUES (1, 'Normal', 0, NULL), (2, 'Manual', 1, 0), (3, 'Terceiros', 1, 1)");
    }
    // One CT-e of company 1.
    void CTe(int id, const std::string& especie, const std::string& situacao, int categoria = 1, int fechado = 1) {
        // The id is also used as the document number, so "CTe 602" in a message is the row with id
        // 602.
        Exec("INSERT INTO kaldo_fis.cte (id_cte, codigo_empresa, id_categoria_cte, especie, serie, numero_documento, "
             "situacao, forma_emissao, fechado, valor_prestacao_servico_total, valor_total_carga) VALUES (" +
             std::to_string(id) + ", 1, " + std::to_string(categoria) + ", '" + especie + "', '1', " +
             std::to_string(id) + ", '" + situacao + "', 1, " + std::to_string(fechado) + ", 1234.5, 98765.43)");
    }
    // Trip `viagem` carrying the order of note `nota` (EdocTest::Notas) with CT-e `cte`.
    void Viagem(int viagem, int nota, int cte) {
        // Several CT-e may be put on one trip, so a second call for the same trip must leave the
        // existing row alone.
        Exec("INSERT INTO kaldo_fis.cte_viagem (id_cte_viagem, codigo_empresa) VALUES (" + std::to_string(viagem) +
             ", 1) ON CONFLICT DO NOTHING");
        // The link's id comes from the CT-e and the order number from the note: CT-e 601 with note
        // 1 gives link 6010 and order 200001. A CT-e can therefore be linked once per test without
        // repeating an id.
        Exec("INSERT INTO kaldo_fis.cte_viagem_pedido (id_cte_viagem_pedido, id_cte_viagem, sequencial_pedido, id_cte) "
             "VALUES (" + std::to_string(cte * 10) + ", " + std::to_string(viagem) + ", " +
             std::to_string(nota + 200000) + ", " + std::to_string(cte) + ")");
    }
    // The Viagem tab open on trip key 14 without showing the form.
    TF_eDoc* AbreViagem(int viagem) {
        // The key is stored before the query opens, because the query reads its trips from it.
        Lista(14, viagem);
        TF_eDoc* f = Form();
        for (int i = 0; i < f->PageControl1->PageCount(); ++i)
            f->PageControl1->Pages(i)->SetTabVisible(f->PageControl1->Pages(i) == f->TabSheetViagem);
        // The active page is set before the query opens, since the selection and button code works
        // on the query of the active tab.
        f->PageControl1->SetActivePage(f->TabSheetViagem);
        f->Q_Viagem->Open();
        return f;
    }
    // Ticks or unticks the grid row of one CT-e as the user does.
    static void Marca(TcxGridDBTableView* v, int id_cte) {
        // Two numberings are in play: `i` is the row as the grid shows it, which UserClickCell
        // takes, and FilteredRecordIndex turns it into the record index that Values needs. Passing
        // one for the other would tick the wrong CT-e once the grid is sorted or filtered. The
        // click toggles, so a second call for the same id takes the tick off.
        TcxGridDBDataController* dc = v->DataController();
        TcxGridColumn* id = dc->GetItemByFieldName(QStringLiteral("ID_CTE"));
        for (int i = 0; i < dc->FilteredRecordCount(); ++i)
            if (dc->Values(dc->FilteredRecordIndex(i), id->Index()).toInt() == id_cte) {
                v->UserClickCell(i, dc->GetItemByFieldName(QStringLiteral("SEL")));
                return;
            }
        // Records a failure but lets the test go on, so the selection checks that follow may fail
        // as well.
        ADD_FAILURE() << "CT-e " << id_cte << " not in the grid";
    }
    // The CT-e ids the grid hands on as selected (key 1), in id order.
    static QList<int> Selecionados(TF_eDoc* f) {
        // The ids are sorted here so that the expected lists do not depend on the order in which
        // the query returns them.
        TQuery* q = f->selecionarCTe();
        QList<int> out;
        for (q->First(); !q->Eof(); q->Next()) out << static_cast<int>(q->FieldByName("id_cte")->AsInteger());
        std::sort(out.begin(), out.end());
        return out;
    }
    // Select all, none and invert on one CT-e tab, over the rows its grid shows.
    void Selecao(bool viagem) {
        CTe(601, "CTe", "D");      // ticked at open
        CTe(602, "CTe", "D", 2);   // manual category: not ticked
        CTe(603, "CTe", "A");      // not ticked
        TF_eDoc* f = nullptr;
        if (viagem) {
            // The Viagem tab reaches the three CT-e through trip 70 and orders 200001 to 200003;
            // the CTe tab gets their ids directly under key 15. From here on both tabs run the
            // same steps.
            for (int i : {1, 2, 3}) Viagem(70, i, 600 + i);
            f = AbreViagem(70);
        } else {
            for (int id : {601, 602, 603}) Lista(15, id);
            f = Form();
            for (int i = 0; i < f->PageControl1->PageCount(); ++i)
                f->PageControl1->Pages(i)->SetTabVisible(f->PageControl1->Pages(i) == f->TabSheetCTe);
            f->PageControl1->SetActivePage(f->TabSheetCTe);
            f->Q_Cte->Open();
        }
        // Query and grid view must belong to the same tab, because the ticks are made in the view
        // and the pending updates are checked on the query.
        TQuery* q = viagem ? f->Q_Viagem : f->Q_Cte;
        TcxGridDBTableView* v = viagem ? f->cxGridDBTViagem : f->cxGridDBTCTeAvulso;
        // At open the tick goes to 601 alone, which is in D and of a category that is not manual.
        EXPECT_EQ(Selecionados(f), QList<int>{601});
        Marca(v, 603);
        EXPECT_EQ(Selecionados(f), (QList<int>{601, 603}));
        // Invert keeps the rows as they are and flips each.
        f->b_InverterSelecaoClick(nullptr);
        // Flipping {601, 603} over the three rows leaves 602.
        EXPECT_EQ(Selecionados(f), QList<int>{602});
        f->b_DesmarcarTodosClick(nullptr);
        EXPECT_TRUE(Selecionados(f).isEmpty());
        f->b_SelecionarTodosClick(nullptr);
        // Selecting all also takes the manual 602 and the authorised 603, which the opening of the
        // query had left without a tick.
        EXPECT_EQ(Selecionados(f), (QList<int>{601, 602, 603}));
        // Select all reopens first: a tick taken off is ticked again.
        Marca(v, 602);
        EXPECT_EQ(Selecionados(f), (QList<int>{601, 603}));
        f->b_SelecionarTodosClick(nullptr);
        EXPECT_EQ(Selecionados(f), (QList<int>{601, 602, 603}));
        // The marks stay in the grid's query.
        EXPECT_TRUE(q->UpdatesPending());
        EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
    }
    // Lists the captions of the enabled buttons in the fixed order of this array, so a test can
    // compare the whole strip at once. Visibility is not looked at: a hidden button that is
    // enabled is listed too.
    static QStringList Ligados(TF_eDoc& f) {
        QStringList out;
        for (TBitBtn* b : {f.btnEnvia, f.btnResolve, f.btnCancela, f.btnImprime, f.btnPreview, f.btnReenvia,
                           f.btnExporta, f.btnInutiliza, f.btnEncerra, f.btnDocumentos, f.BtnCertificados})
            if (b->Enabled()) out << b->Caption();
        return out;
    }
};

// Does nothing unless KALDO_SCREENSHOT_DIR is set. Pending events are processed first so the
// picture shows the painted form, and a file that cannot be saved counts as a test failure.
void Foto(TForm& f, const QString& nome) {
    const QString dir = qEnvironmentVariable("KALDO_SCREENSHOT_DIR");
    if (dir.isEmpty()) return;
    QCoreApplication::processEvents();
    const QImage img = f.Widget()->grab().toImage();
    EXPECT_TRUE(img.save(QDir(dir).filePath(nome))) << nome.toStdString();
}

// Gives the page names in page order, so a comparison also fails when an extra tab is visible.
QStringList AbasVisiveis(TF_eDoc& f) {
    QStringList out;
    for (int i = 0; i < f.PageControl1->PageCount(); ++i)
        if (f.PageControl1->Pages(i)->TabVisible()) out << f.PageControl1->Pages(i)->Name();
    return out;
}

} // namespace

TEST_F(CentroCTe, CTeTabShowsTheClosedCTeOfKey15WithTheCTeModes) {
    CTe(501, "CTe", "D");
    CTe(502, "CTe", "A");
    CTe(503, "CTe", "D", 1, 0);   // not closed
    CTe(504, "CTe", "D");         // not in the key
    // 503 is in the key but not closed, and 504 is closed but not in the key. Each fails one
    // condition, which leaves two records.
    for (int id : {501, 502, 503}) Lista(15, id);
    // The handler is registered before gerenciarCTe is called below, and its checks run while the
    // form is shown modally.
    ui.ExpectModal<TF_eDoc>([&](TF_eDoc& f) {
        EXPECT_EQ(AbasVisiveis(f), QStringList{"TabSheetCTe"});
        EXPECT_EQ(f.PageControl1->ActivePage(), f.TabSheetCTe);
        EXPECT_EQ(f.Q_Cte->RecordCount(), 2);
        EXPECT_TRUE(f.Q_Cte->Locate("ID_CTE", 501));
        // The CT-e in D comes ticked and the one in A does not.
        EXPECT_EQ(f.Q_Cte->FieldByName("SEL")->AsInteger(), 1);
        EXPECT_TRUE(f.Q_Cte->Locate("ID_CTE", 502));
        EXPECT_EQ(f.Q_Cte->FieldByName("SEL")->AsInteger(), 0);
        EXPECT_EQ(f.LblDanfeDacte->Caption(), "DACTE");
        EXPECT_FALSE(f.btnComprovante->Visible());
        EXPECT_FALSE(f.ServerURL.isEmpty());
        EXPECT_EQ(f.comboModo->Items()->ToStringList(), (QStringList{"Normal", "FS-DA", "SVC-RS", "SVC-SP"}));
        EXPECT_EQ(f.queryAbaAtiva(), f.Q_Cte);
        EXPECT_TRUE(f.abaCTeAtiva());
        // At show the server is asked for the CT-e mode and status, never the NF-e's.
        QStringList caminhos;
        for (const FakeEdocRequest& r : fake.Requests()) caminhos << r.path;
        EXPECT_TRUE(caminhos.contains("/DorivezOZUZud/cte/modo")) << caminhos.join(' ').toStdString();
        EXPECT_TRUE(caminhos.contains("/DorivezOZUZud/cte/status")) << caminhos.join(' ').toStdString();
        EXPECT_FALSE(caminhos.contains("/DorivezOZUZud/nfe/modo"));
        EXPECT_FALSE(f.pnlStatusComunicacaoManager->Visible());
        EXPECT_FALSE(f.FSemControle);
        Foto(f, "F_eDoc_cte.png");
        // Ends the modal form; gerenciarCTe returns after this.
        f.Close();
    });
    Form()->gerenciarCTe();
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
}

TEST_F(CentroCTe, EntryPointsWithoutRowsTellSoAndShowNothing) {
    CTe(503, "CTe", "D", 1, 0);
    // The key holds a CT-e, but one that is not closed, so the entry point finds no row to manage.
    Lista(15, 503);
    ui.ExpectMessage(mtInformation, "Nenhum documento eletrônico (Próprio) a ser gerenciado");
    Form()->gerenciarCTe();
    // No trip 9 exists. No modal handler is registered in this test, since a message is expected
    // in place of the form.
    Lista(14, 9);
    ui.ExpectMessage(mtInformation, "Nenhum documento eletrônico a ser gerenciado");
    Form()->gerenciarViagem();
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
}

TEST_F(CentroCTe, TripEntryListsTheCTeOfTheTripsOfKey14WithTheirInsurance) {
    Notas(1001, 1, 1, 3);
    CTe(601, "CTe", "D");
    CTe(602, "CTe", "A");
    CTe(603, "CTe", "D");
    Viagem(70, 1, 601);
    Viagem(70, 2, 602);
    Viagem(71, 3, 603);
    // Responsibility 4 is the one the tab looks at. CT-e 602 has three rows: the first is of
    // responsibility 0 and is passed over, the second supplies 123456, and the third must not
    // replace it. CT-e 601 has a row with neither status nor number.
    Exec("INSERT INTO kaldo_fis.cte_seguro (id_cte_seguro, id_cte, responsavel_seguro, situacao_averbacao, "
         "numero_averbacao) VALUES (1, 602, 0, 'C', 'X'), (2, 602, 4, 'A', '123456'), (3, 602, 4, 'P', 'Y'), "
         "(4, 601, 4, NULL, NULL)");
    // Trip 71 stays out of the key, so its CT-e 603 is not listed and two records remain.
    Lista(14, 70);
    ui.ExpectModal<TF_eDoc>([&](TF_eDoc& f) {
        EXPECT_EQ(AbasVisiveis(f), QStringList{"TabSheetViagem"});
        EXPECT_EQ(f.Q_Viagem->RecordCount(), 2);
        ASSERT_TRUE(f.Q_Viagem->Locate("ID_CTE", 602));
        // The first row of the issuer's responsibility.
        EXPECT_EQ(f.Q_Viagem->FieldByName("NUMERO_AVERBACAO")->AsString(), "123456");
        // The stored A is shown as "Aut".
        EXPECT_EQ(f.Q_Viagem->FieldByName("SITUACAO_AVERBACAO")->AsString(), "Aut");
        ASSERT_TRUE(f.Q_Viagem->Locate("ID_CTE", 601));
        // A NULL status is shown as "Proc", the text for a registration not yet answered.
        EXPECT_EQ(f.Q_Viagem->FieldByName("SITUACAO_AVERBACAO")->AsString(), "Proc");
        EXPECT_EQ(f.queryAbaAtiva(), f.Q_Viagem);
        EXPECT_EQ(f.comboModo->Items()->ToStringList(), (QStringList{"Normal", "FS-DA", "SVC-RS", "SVC-SP"}));
        f.Close();
    });
    Form()->gerenciarViagem();
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
}

// Two visible buttons of the action panel that share pixels: one covers the other.
QStringList BotoesSobrepostos(TF_eDoc& f) {
    // Only the panel's direct children of type TBitBtn are compared, and hidden ones are skipped
    // because buttons of different tabs may share a place.
    std::vector<TControl*> v;
    for (int i = 0; i < f.Panel1->ControlCount(); ++i)
        if (auto* b = dynamic_cast<TBitBtn*>(f.Panel1->Controls(i)); b && b->Visible()) v.push_back(b);
    QStringList r;
    // Starting j after i compares each pair once and no button with itself.
    for (size_t i = 0; i < v.size(); ++i)
        for (size_t j = i + 1; j < v.size(); ++j) {
            // Buttons that merely touch do not count: with Left 0 and Width 10, the next one may
            // start at 10.
            const QRect a(v[i]->Left(), v[i]->Top(), v[i]->Width(), v[i]->Height());
            const QRect b(v[j]->Left(), v[j]->Top(), v[j]->Width(), v[j]->Height());
            if (a.intersects(b)) r << v[i]->Name() + QStringLiteral("/") + v[j]->Name();
        }
    return r;
}

TEST_F(CentroCTe, LoadListWhoseTripHasCTeShowsTheViagemTabAndItsRowSetsTheCTeStrip) {
    Notas(1001, 1, 1, 2);
    Notas(1002, 1, 3, 1);
    CTe(601, "CTe", "D");
    CTe(602, "CTe", "P");
    Viagem(70, 1, 601);
    Viagem(70, 2, 602);
    // Both load lists are in the key, but 1001 alone has orders on a trip.
    Lista(14, 1001);
    Lista(14, 1002);
    ui.ExpectModal<TF_eDoc>([&](TF_eDoc& f) {
        EXPECT_EQ(AbasVisiveis(f), (QStringList{"TabSheetRomaneio", "TabSheetViagem"}));
        // The form keeps the trip together with the load list it was found through, and both come
        // from the first row, 1001.
        EXPECT_EQ(f.v_id_viagem_romaneio, 70);
        EXPECT_EQ(f.v_sequencial_romaneio_viagem, 1001);
        EXPECT_EQ(f.queryAbaAtiva(), f.Q_Romaneio);
        EXPECT_FALSE(f.abaCTeAtiva());
        // The user opens the Viagem tab.
        f.btnEncerra->SetVisible(true);
        f.btnDocumentos->SetVisible(false);   // as the MDF-e tab leaves it
        f.TimerAtualizaStatusTimer(nullptr);   // the status button is free again
        // Requests made while the form was being shown are dropped, so the paths checked below
        // belong to the change of tab.
        fake.ClearRequests();
        f.PageControl1->SetActivePage(f.TabSheetViagem);
        // The tab update is called here directly, after the page is set, because it reads the
        // active page to choose query, modes and buttons.
        f.atualizarAbaAtiva(f.PageControl1);
        EXPECT_TRUE(f.abaCTeAtiva());
        EXPECT_EQ(f.queryAbaAtiva(), f.Q_Viagem);
        EXPECT_EQ(f.Q_Viagem->RecordCount(), 2);
        EXPECT_EQ(f.LblDanfeDacte->Caption(), "DACTE");
        // These two positions pin the label and the print button on this tab; the overlap check
        // further down covers the other visible buttons of the panel.
        EXPECT_EQ(f.LblDanfeDacte->Left(), 273);
        EXPECT_EQ(f.btnImprime->Left(), 274);
        for (TBitBtn* b : {f.btnDocumentos, f.btnPreview, f.btnExporta, f.btnInutiliza})
            EXPECT_TRUE(b->Visible()) << b->Name().toStdString();
        for (TBitBtn* b : {f.btnComprovante, f.btnTermoCompromisso, f.btnEncerra, f.BtnCertificados})
            EXPECT_FALSE(b->Visible()) << b->Name().toStdString();
        EXPECT_EQ(f.comboModo->Items()->ToStringList(), (QStringList{"Normal", "FS-DA", "SVC-RS", "SVC-SP"}));
        QStringList caminhos;
        for (const FakeEdocRequest& r : fake.Requests()) caminhos << r.path;
        EXPECT_TRUE(caminhos.contains("/DorivezOZUZud/cte/status")) << caminhos.join(' ').toStdString();
        // With a CT-e tab active, the status question must go to the CT-e service and not to the
        // NF-e one.
        EXPECT_FALSE(caminhos.contains("/DorivezOZUZud/nfe/status"));
        EXPECT_TRUE(BotoesSobrepostos(f).isEmpty()) << BotoesSobrepostos(f).join(u' ').toStdString();
        Foto(f, "F_eDoc_viagem.png");
        // Back on the Romaneio tab its six buttons come back, whatever the
        // tab before hid.
        for (TBitBtn* b : {f.btnComprovante, f.btnDocumentos, f.btnTermoCompromisso, f.btnPreview, f.btnExporta,
                           f.btnInutiliza})
            b->SetVisible(false);
        f.PageControl1->SetActivePage(f.TabSheetRomaneio);
        f.atualizarAbaAtiva(f.PageControl1);
        for (TBitBtn* b : {f.btnComprovante, f.btnDocumentos, f.btnTermoCompromisso, f.btnPreview, f.btnExporta,
                           f.btnInutiliza})
            EXPECT_TRUE(b->Visible()) << b->Name().toStdString();
        // These two belong to neither tab of this form, although btnEncerra was made visible
        // earlier in the test.
        for (TBitBtn* b : {f.btnEncerra, f.BtnCertificados}) EXPECT_FALSE(b->Visible()) << b->Name().toStdString();
        EXPECT_TRUE(BotoesSobrepostos(f).isEmpty()) << BotoesSobrepostos(f).join(u' ').toStdString();
        EXPECT_EQ(f.LblDanfeDacte->Caption(), "DANFE");
        f.Close();
    });
    Form()->gerenciarRomaneio();
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
}

TEST_F(CentroCTe, ScrollingToALoadListWithoutCTeKeepsTheTripAnotherLoadListsTripReplacesIt) {
    Notas(1001, 1, 1, 1);
    Notas(1002, 1, 2, 1);
    Notas(1003, 1, 3, 1);
    CTe(601, "CTe", "D");
    CTe(603, "CTe", "D");
    Viagem(70, 1, 601);
    Viagem(72, 3, 603);
    // The middle load list, 1002, has no CT-e; 1001 leads to trip 70 and 1003 to trip 72.
    for (int r : {1001, 1002, 1003}) Lista(14, r);
    TF_eDoc* f = Form();
    // The tabs are set by hand, so the entry point's own check of the first load list does not run
    // and the trip starts at 0.
    for (int i = 0; i < f->PageControl1->PageCount(); ++i)
        f->PageControl1->Pages(i)->SetTabVisible(f->PageControl1->Pages(i) == f->TabSheetRomaneio);
    f->PageControl1->SetActivePage(f->TabSheetRomaneio);
    f->Q_Romaneio->Open();   // first row 1001: stored at open, checked by the entry point
    EXPECT_FALSE(f->TabSheetViagem->TabVisible());
    // Locate moves the current row, and that scroll is what triggers the search for the load
    // list's trip.
    ASSERT_TRUE(f->Q_Romaneio->Locate("SEQUENCIAL_ROMANEIO", 1002));
    EXPECT_EQ(f->v_sequencial_romaneio_selecionado, 1002);
    // Without a CT-e on its orders, 1002 neither shows the tab nor sets a trip.
    EXPECT_FALSE(f->TabSheetViagem->TabVisible());
    EXPECT_EQ(f->v_id_viagem_romaneio, 0);
    ASSERT_TRUE(f->Q_Romaneio->Locate("SEQUENCIAL_ROMANEIO", 1003));
    EXPECT_TRUE(f->TabSheetViagem->TabVisible());
    EXPECT_EQ(f->v_id_viagem_romaneio, 72);
    EXPECT_EQ(f->v_sequencial_romaneio_viagem, 1003);
    ASSERT_TRUE(f->Q_Romaneio->Locate("SEQUENCIAL_ROMANEIO", 1002));
    EXPECT_EQ(f->v_id_viagem_romaneio, 72);   // a load list without CT-e keeps the last trip
    // The trip's query stays open on the kept trip too: its one row is still CT-e 603.
    EXPECT_EQ(f->Q_Viagem->RecordCount(), 1);
    EXPECT_EQ(f->Q_Viagem->FieldByName("ID_CTE")->AsInteger(), 603);
}

TEST_F(CentroCTe, TheLastSelectedRowDecidesTheButtons) {
    CTe(601, "CTe", "A");
    CTe(602, "CT", "A", 2);
    CTe(603, "CT", "A", 3);   // a paper bill of a category issued outside the system
    // Each CT-e goes with the note of its last digit, so 603 is on the order of note 3.
    for (int c : {601, 602, 603}) Viagem(70, c - 600, c);
    TF_eDoc* f = AbreViagem(70);
    TcxGridDBTableView* v = f->cxGridDBTViagem;
    // Shown on purpose, so that the check after the loop proves that changing the selection hides
    // it.
    f->btnTermoCompromisso->SetVisible(true);
    const QStringList todos{"Envia", "Resolve", "Cancela", "Imprime", "Preview", "Reenvia Email", "Exporta XML",
                            "Inutiliza", "Encerra", "Documentos", "Certificados"};
    // Each step toggles one row and builds on the ticks left by the step before, so the order
    // matters. 601 has the whole strip enabled; 602, a paper bill, leaves Imprime and Preview;
    // 603, of a category issued outside the system, has Cancela as well. With nothing selected, no
    // button of the strip is enabled.
    const struct {
        int id;
        QStringList ligados;
    } passos[] = {
        {601, todos},
        {602, {"Imprime", "Preview"}},                 // 601 and 602: the paper one is last
        {601, {"Imprime", "Preview"}},                 // 602 alone
        {602, {}},                                     // nothing selected
        {603, {"Cancela", "Imprime", "Preview"}},
    };
    for (const auto& p : passos) {
        Marca(v, p.id);
        EXPECT_EQ(Ligados(*f), p.ligados) << "after ticking " << p.id;
    }
    EXPECT_FALSE(f->btnTermoCompromisso->Visible());
    // Of the five clicks, just the last tick is left, so key 1 holds one id.
    EXPECT_EQ(ContaLista(1), 1);
    // The fields below are read from the current record, so the test stops here if there is not
    // exactly one.
    ASSERT_EQ(f->selecionarCTe()->RecordCount(), 1);
    EXPECT_EQ(f->Q_CTeSelecionado->FieldByName("ID_CTE")->AsInteger(), 603);
    EXPECT_EQ(f->Q_CTeSelecionado->FieldByName("DOCUMENTO_MANUAL")->AsInteger(), 1);
}

TEST_F(CentroCTe, OutsideSystemFlagAndCancellationEventCut) {
    CTe(601, "CTe", "A", 1);
    CTe(602, "CTe", "A", 3);
    // Category 9 does not exist; the flag must then come back as 0, as it does for the NULL of
    // category 1.
    CTe(604, "CTe", "A", 9);   // no category row
    EXPECT_EQ(Form()->cteEmitidoForaSistema(601), 0);
    EXPECT_EQ(Form()->cteEmitidoForaSistema(602), 1);
    EXPECT_EQ(Form()->cteEmitidoForaSistema(604), 0);
    // The first nine characters are dropped and the text is cut after the first closing tag, so
    // "trailer" and the second tag go. Without a closing tag, fifteen characters after the ninth
    // are returned, as in "sem o marcador ". A text shorter than nine characters, such as "curto",
    // gives an empty string.
    const struct {
        const char* retorno;
        const char* xml;
    } casos[] = {
        {"123456789<procEventoCTe a=\"1\"><x/></procEventoCTe>trailer</procEventoCTe>",
         "<procEventoCTe a=\"1\"><x/></procEventoCTe>"},
        {"123456789sem o marcador de fim", "sem o marcador "},
        {"curto", ""},
    };
    for (const auto& c : casos)
        EXPECT_EQ(Form()->extrairEventoCancelamentoCTe(QString::fromUtf8(c.retorno)), QString::fromUtf8(c.xml)) << c.retorno;
}

TEST_F(CentroCTe, SelectAllNoneAndInvertOnTheCTeTab) { Selecao(false); }
TEST_F(CentroCTe, SelectAllNoneAndInvertOnTheViagemTab) { Selecao(true); }

TEST_F(CentroCTe, SendRefusesCTeWhoseLoadListNotesAreNotAuthorised) {
    Notas(1001, 1, 1, 3);
    // Only note 1 becomes authorised, so CT-e 601 may be sent while 602 and 603 are held back by
    // notes 2 and 3.
    Exec("UPDATE kaldo_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal = 1");
    CTe(601, "CTe", "D");
    CTe(602, "CTe", "D");
    CTe(603, "CTe", "D");
    for (int i : {1, 2, 3}) Viagem(70, i, 600 + i);
    Lista(14, 1001);
    TF_eDoc* f = Form();
    for (int i = 0; i < f->PageControl1->PageCount(); ++i)
        f->PageControl1->Pages(i)->SetTabVisible(f->PageControl1->Pages(i) == f->TabSheetRomaneio);
    f->PageControl1->SetActivePage(f->TabSheetRomaneio);
    f->Q_Romaneio->Open();
    f->verificarViagemRomaneio(1001);   // as the entry point does for the first load list
    ASSERT_TRUE(f->TabSheetViagem->TabVisible());
    f->comboModo->SetItemIndex(0);
    // Only the CT-e whose notes are not authorised are named.
    ASSERT_EQ(Selecionados(f), (QList<int>{601, 602, 603}));
    ui.ExpectMessage(mtWarning, "Atenção! O(s) CTe(s) possuem NFe(s) que ainda não foram Autorizadas!\rVerifique: \r"
                                "CTe 602 - NFe 2, CTe 603 - NFe 3");
    // A single CT-e with a note in another state refuses the whole send, 601 included.
    EXPECT_FALSE(f->verificarSelecaoCTe("E"));
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
    // With every note authorised the send goes on; resolve never asks about the notes.
    Exec("UPDATE kaldo_nfe.nota_fiscal SET situacao = 'A'");
    EXPECT_TRUE(f->verificarSelecaoCTe("E"));
    // Note 2 leaves A again, the state that stopped the send before, so a true result for "R"
    // shows that the notes are not consulted.
    Exec("UPDATE kaldo_nfe.nota_fiscal SET situacao = 'D' WHERE id_nota_fiscal = 2");
    Exec("UPDATE kaldo_fis.cte SET situacao = 'P'");
    EXPECT_TRUE(f->verificarSelecaoCTe("R"));
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
}

} // namespace kaldo::test

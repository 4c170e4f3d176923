// The centre's frame: the three NF-e entry points, the selection lists, the
// selection buttons, button enabling, the log, and the look-ups of the NF-e
// side. With KALDO_SCREENSHOT_DIR set, the pictures of the centre on a load
// list, of the failure panel and of the print-only layout are written there.
#include "tests/edoc/EdocFixture.h"

#include "platform/ui/cxGrid.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <cstdio>

using namespace vcl;
using namespace kaldo;
using namespace kaldo::test;

namespace {

// Expected from gerenciarNFe and gerenciarOrdemCompra when they find no row; gerenciarRomaneio
// stays silent in that case.
const QString kNenhum = QStringLiteral("Nenhum documento eletrônico (Próprio) a ser gerenciado");

// Does nothing unless the folder is set in the environment, so ordinary runs write no files. The
// folder must already exist, since it is not created here, and a picture that cannot be saved
// fails the test.
void Foto(TForm& f, const QString& nome) {
    const QString dir = qEnvironmentVariable("KALDO_SCREENSHOT_DIR");
    if (dir.isEmpty()) return;
    // Lets pending layout and paint events run first, so that the picture shows the form's settled
    // state.
    QCoreApplication::processEvents();
    const QImage img = f.Widget()->grab().toImage();
    EXPECT_TRUE(img.save(QDir(dir).filePath(nome))) << nome.toStdString();
}

// Names of the pages whose tab is visible, in page order. Comparing the whole list with a single
// name also proves that the other tabs are hidden.
QStringList AbasVisiveis(TF_eDoc& f) {
    QStringList out;
    for (int i = 0; i < f.PageControl1->PageCount(); ++i)
        if (f.PageControl1->Pages(i)->TabVisible()) out << f.PageControl1->Pages(i)->Name();
    return out;
}

class Centro : public EdocTest {
protected:
    // Reads the selection mark of one note. It goes through the query and not the grid, so it also
    // reaches rows that a grid filter hides. It moves the cursor of Q_Romaneio and leaves it on
    // that note; for an unknown note the check fails but the mark of the current row is still
    // returned.
    int Sel(int id) {
        TQuery* q = Form()->Q_Romaneio;
        EXPECT_TRUE(q->Locate("ID_NOTA_FISCAL", id)) << id;
        return static_cast<int>(q->FieldByName("SEL")->AsInteger());
    }
};

} // namespace

TEST_F(Centro, LoadListShowsItsTabServerPanelAndStateAndClearsKey14) {
    Notas(1001, 1, 1, 3);
    // This load has a note too but is not put on list 14, so the record count of 3 below shows
    // that only listed loads are read.
    Notas(1002, 1, 4, 1);
    Lista(14, 1001);
    FakeEdocEmpresa e = Empresa();
    // Computed from the database clock at run time, so the caption that counts 30 days holds on
    // whatever day the test runs.
    e.vencimentoCertificado = QString::fromStdString(
        Sql1("SELECT to_char(LOCALTIMESTAMP + interval '30 days', 'DD/MM/YYYY HH24:MI:SS')"));
    fake.SetEmpresa(e);
    // Both counters are running totals, so the figures printed below are differences from these
    // starting values.
    const long long http0 = TIdHTTP::RequestsSent(), db0 = DatabaseRoundTrips();
    QElapsedTimer relogio;
    relogio.start();
    // The handler is registered first and runs when gerenciarRomaneio shows the form modally. It
    // has to close the form, or the call below would not return.
    ui.ExpectModal<TF_eDoc>([&](TF_eDoc& f) {
        // First paint: the figures of the opening.
        f.Widget()->repaint();
        // The figures are printed only; no limit is asserted on them.
        std::printf("gerenciarRomaneio -> first paint: %lld ms, %lld HTTP requests, %lld database round trips\n",
                    static_cast<long long>(relogio.elapsed()), TIdHTTP::RequestsSent() - http0, DatabaseRoundTrips() - db0);
        EXPECT_EQ(AbasVisiveis(f), QStringList{"TabSheetRomaneio"});
        EXPECT_EQ(f.PageControl1->ActivePage(), f.TabSheetRomaneio);
        EXPECT_EQ(f.Height(), 600);
        EXPECT_TRUE(f.Panel1->Visible());
        EXPECT_TRUE(f.pnlVerificaCertificado->Visible());
        EXPECT_FALSE(f.Pnl_Impressao->Visible());
        EXPECT_FALSE(f.pnlStatusComunicacaoManager->Visible());
        EXPECT_FALSE(f.pnlAlerta->Visible());
        EXPECT_EQ(f.Q_Romaneio->RecordCount(), 3);
        EXPECT_EQ(f.v_sequencial_romaneio_selecionado, 1001);
        EXPECT_EQ(f.lblAmbiente->Caption(), "Homologação");
        EXPECT_EQ(f.lblSefaz->Caption(), "Serviço em Operação");
        EXPECT_EQ(f.comboModo->Items()->ToStringList(), (QStringList{"Normal", "FS-DA", "SVC-AN", "EPEC"}));
        EXPECT_EQ(f.comboModo->Style(), csDropDownList);
        // With FS-DA permitted its entry has the same text colour as its neighbour, unlike in the
        // next test.
        EXPECT_EQ(f.comboModo->ItemColors(1, false).font, f.comboModo->ItemColors(2, false).font);
        EXPECT_EQ(f.comboModo->ItemIndex(), 0);
        EXPECT_EQ(f.lblInfoDataCertificado->Caption(), e.vencimentoCertificado);
        EXPECT_EQ(f.lblInfoCertificado->Caption(), "Faltam 30 Dia(s) para vencer o Certificado Digital!");
        EXPECT_EQ(f.ComboBoxMotivoContingencia->Items()->ToStringList(), (QStringList{"Falha SEFAZ", "Queda de energia"}));
        EXPECT_TRUE(f.btnAtualizaStatus->Visible());
        EXPECT_TRUE(f.btnEnvia->Visible());
        EXPECT_TRUE(f.btnResolve->Visible());
        EXPECT_FALSE(f.btnAtualizaStatus->Enabled());   // until the timer fires
        EXPECT_TRUE(f.btnTermoCompromisso->Visible());
        // The list still has its row while the form is open; the count after the call shows that
        // it is emptied by the time gerenciarRomaneio returns.
        EXPECT_EQ(ContaLista(14), 1);
        Foto(f, "F_eDoc_romaneio.png");
        f.Close();
    });
    Form()->gerenciarRomaneio();
    EXPECT_EQ(ContaLista(14), 0);
    // No preference row: one is written at close with the flag off.
    EXPECT_EQ(Sql1("SELECT concat(utiliza_impressao_edoc, '/', id_entidade, '/', impressora) FROM kaldo.usuario_preferencias"),
              "0/77/");
}

TEST_F(Centro, FsdaNotPermittedIsMarkedFromTheFirstShowOnAndRefused) {
    Notas(1001, 1, 1, 3);
    Lista(14, 1001);
    Exec("UPDATE kaldo_ven.parametros SET permite_contigencia_fsda = 0 WHERE codigo_empresa = 1");
    ui.ExpectModal<TF_eDoc>([&](TF_eDoc& f) {
        EXPECT_FALSE(f.vPermiteContigenciaFSDA);
        EXPECT_EQ(f.comboModo->Items()->ToStringList(), (QStringList{"Normal", "FS-DA (Desabilitado)", "SVC-AN", "EPEC"}));
        // Owner-drawn: FS-DA in grey (on white when selected), the others
        // white on the selection and black otherwise.
        EXPECT_EQ(f.comboModo->Style(), csOwnerDrawFixed);
        // Both selection states of the disabled entry are listed, because its grey has to survive
        // the highlight. Entries 0 and 3 stand for the permitted modes.
        const struct {
            int indice;
            bool selecionado;
            TColor fonte, fundo;
        } cores[] = {{1, false, clGray, clWindow}, {1, true, clGray, clWhite}, {0, false, clBlack, clWindow},
                     {0, true, clWhite, clHighlight}, {3, false, clBlack, clWindow}};
        for (const auto& c : cores) {
            const TCustomComboBox::TItemColors cor = f.comboModo->ItemColors(c.indice, c.selecionado);
            EXPECT_EQ(cor.font, c.fonte) << c.indice << c.selecionado;
            EXPECT_EQ(cor.brush, c.fundo) << c.indice << c.selecionado;
        }
        // Choosing the disabled entry is played in two steps: the index is set, then the select
        // handler is called directly.
        f.comboModo->SetItemIndex(1);
        ui.ExpectMessage(mtWarning, "O Modo \"FS-DA\" está desabilitado nos Parâmetros Comerciais.");
        f.comboModoSelect(nullptr);
        // The refusal does not leave the forbidden mode standing; the box goes back to "Normal".
        EXPECT_EQ(f.comboModo->ItemIndex(), 0);
        f.Close();
    });
    Form()->gerenciarRomaneio();
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
}

TEST_F(Centro, APrintOnlyCompanyNeverAsksTheServer) {
    // Company 2 is the print-only one here; the other tests of this suite that open the form use
    // company 1.
    Notas(1003, 2, 10, 2);
    Lista(14, 1003);
    ui.ExpectModal<TF_eDoc>([&](TF_eDoc& f) {
        EXPECT_FALSE(f.Panel1->Visible());
        EXPECT_FALSE(f.pnlVerificaCertificado->Visible());
        EXPECT_TRUE(f.Pnl_Impressao->Visible());
        EXPECT_EQ(f.Height(), 607 - 124);   // shrinks by the hidden server panel
        EXPECT_FALSE(f.BtnCancelaFormulario->Enabled());
        EXPECT_FALSE(f.pnlStatusComunicacaoManager->Visible());
        Foto(f, "F_eDoc_impressao.png");
        f.Close();
    });
    Form()->gerenciarRomaneio();
    // Counted over the whole run, opening and closing included, so a single status or certificate
    // request would fail the test.
    EXPECT_EQ(fake.RequestCount(), 0);
    EXPECT_EQ(ContaLista(14), 0);
}

TEST_F(Centro, KeyFourteenIsClearedWhenNothingShowsAndWhenTheRunFails) {
    Lista(14, 999);
    // No dialog is registered beforehand, in contrast to the unknown note and the unknown purchase
    // order, where a warning is expected.
    Form()->gerenciarRomaneio();   // no rows: nothing shown, no warning
    EXPECT_EQ(ContaLista(14), 0);

    Notas(1001, 1, 1, 1);
    Lista(14, 1001);
    ui.ExpectModal<TF_eDoc>([&](TF_eDoc& f) {
        f.Close();
        // Thrown from inside the modal run, after the form was told to close. It has to travel out
        // through gerenciarRomaneio, and list 14 must be empty even so, which means the clearing
        // cannot depend on a normal return.
        throw Exception("falha no meio");
    });
    EXPECT_THROW(Form()->gerenciarRomaneio(), Exception);
    EXPECT_EQ(ContaLista(14), 0);
}

TEST_F(Centro, ACompanyWithoutHostShowsTheSettingsMessageAndTheFailurePanel) {
    Exec("UPDATE kaldo_nfe.parametros SET edoc_host = NULL");
    Notas(1001, 1, 1, 1);
    Lista(14, 1001);
    // The settings error appears as a message box before the form; the form still opens
    // afterwards, with its failure panel.
    ui.ExpectMessageBox("Ocorreu um erro ao configurar os Parâmetros do eDoc. Segue abaixo o erro retornado.\r"
                        "Atenção! Host não configurado!",
                        "Gerenciador e-Doc", IDOK);
    ui.ExpectModal<TF_eDoc>([&](TF_eDoc& f) {
        EXPECT_TRUE(f.FSemControle);
        EXPECT_TRUE(f.pnlStatusComunicacaoManager->Visible());
        EXPECT_TRUE(f.MemoMensagemFalhaComunicacao->Lines()->Text().contains(
            "Atenção! Falha de comunicação com o Manager eDoc! Verifique se ele está ativo."));
        // The server's group boxes give way to the failure panel. Sending is off, while the load's
        // remarks button stays usable.
        EXPECT_FALSE(f.GroupBoxEdoc->Visible());
        EXPECT_FALSE(f.GroupBoxProgresso->Visible());
        EXPECT_FALSE(f.btnEnvia->Enabled());
        EXPECT_TRUE(f.btnObservacoesRomaneio->Enabled());
        Foto(f, "F_eDoc_falha.png");
        f.Close();
    });
    Form()->gerenciarRomaneio();
    // Without a host nothing may be sent, not even to the fake server that is running.
    EXPECT_EQ(fake.RequestCount(), 0);
}

TEST_F(Centro, ServerDownAtShowRefusesSendingAndShowsThePanel) {
    Notas(1001, 1, 1, 1);
    Lista(14, 1001);
    // The settings are complete here, unlike in the test before, so the failure arises only when
    // the form tries to reach the server.
    fake.Stop();
    // The socket's own text follows the certificate message after a carriage return, and both have
    // to arrive in one dialog.
    ui.ExpectMessage(mtError, "Não foi possível localizar o certificado digital. Favor verifique o cadastro no Manager "
                              "eDoc!\rSocket Error # 10061\nConnection refused.");
    ui.ExpectModal<TF_eDoc>([&](TF_eDoc& f) {
        EXPECT_TRUE(f.FSemControle);
        EXPECT_TRUE(f.pnlStatusComunicacaoManager->Visible());
        f.Close();
    });
    Form()->gerenciarRomaneio();
}

TEST_F(Centro, OneNoteShowsItsTabAndTheCancellationGroupOnlyWhenCancelled) {
    // The last argument is the notes' situation. The protocol and its date are then filled in by
    // SQL, because the caption checked below is built from them.
    Notas(1001, 1, 1, 1, "C");
    Exec("UPDATE kaldo_nfe.nota_fiscal SET protocolo_cancelamento = '1352', data_cancelamento = TIMESTAMP '2026-12-02 09:30:00'");
    ui.ExpectModal<TF_eDoc>([&](TF_eDoc& f) {
        EXPECT_EQ(AbasVisiveis(f), QStringList{"TabSheetNFe"});
        EXPECT_EQ(f.Height(), 605);
        EXPECT_TRUE(f.GroupCancelamento->Visible());
        // Protocol and time are joined by a dash and the date is turned round to day first:
        // 2026-12-02 becomes 02/12/2026.
        EXPECT_EQ(f.lblProtocoloCancelamento->Caption(), "1352 - 02/12/2026 09:30:00");
        EXPECT_FALSE(f.btnTermoCompromisso->Visible());
        f.Close();
    });
    // The result is read after the form has closed and describes the note that was shown.
    const TNFe r = Form()->gerenciarNFe(1);
    EXPECT_EQ(r.id_nota, 1);
    EXPECT_EQ(r.situacao, "C");
    EXPECT_EQ(r.descricao_situacao, "Cancelada");

    ui.ExpectMessage(mtWarning, kNenhum);
    // An unknown note gives the warning and an empty result, with id 0 and no situation, rather
    // than an exception. Callers can therefore tell the case by the id.
    const TNFe vazio = Form()->gerenciarNFe(424242);
    EXPECT_EQ(vazio.id_nota, 0);
    EXPECT_TRUE(vazio.situacao.isEmpty());
}

TEST_F(Centro, AnImportedReceivedDocumentOpensViewOnlyOnItsOwnTab) {
    Notas(1001, 1, 1, 1, "A");
    // Emptied first, so that the rows with fixed ids inserted below are the only ones in these
    // tables.
    Exec("TRUNCATE kaldo_mat.nota_entrada, kaldo_fis.mde_xmlnfe");
    // A transport document (model 57 in the key) whose XML was imported.
    const std::string chave = "35261200000000000191" "57" "0010000000011000000010";
    // An access key has 44 digits: the first 20 are state, year and month, and the issuer's CNPJ,
    // and the next two are the model. The literal is split around those two, which decide the
    // "CTe" and "DACTE" captions checked below. Both inserts must use the same key, as it links
    // the received note to its XML.
    Exec("INSERT INTO kaldo_mat.nota_entrada (sequencial_nota_entrada, id_nota_fiscal, codigo_empresa, chave_acesso_nfe, "
         "nota_entrada) VALUES (1, 1, 1, '" + chave + "', 77)");
    Exec("INSERT INTO kaldo_fis.mde_xmlnfe (id_mde_xmlnfe, chave, codigo_empresa) VALUES (1, '" + chave + "', 1)");
    // Set before the form opens. Together with the imported XML it takes the note to the received
    // documents' tab, where gerenciarNFe otherwise opens the NFe tab.
    Form()->vIdentificador = QStringLiteral("Ex_F_Nota_Entrada_Novo");
    ui.ExpectModal<TF_eDoc>([&](TF_eDoc& f) {
        EXPECT_EQ(AbasVisiveis(f), QStringList{"TabSheetDFe"});
        EXPECT_EQ(f.queryAbaAtiva(), f.Q_NotasDestinadas);
        EXPECT_EQ(f.TabSheetDFe->Caption(), " CTe ");
        EXPECT_EQ(f.LblDanfeDacte->Caption(), "DACTE");
        EXPECT_TRUE(f.LblDanfeDacte->Visible());
        EXPECT_EQ(f.LblDanfeDacte->Left(), 14);
        EXPECT_FALSE(f.comboModo->Enabled());
        EXPECT_FALSE(f.GroupBoxEdoc->Visible());
        EXPECT_EQ(f.Height(), 531);
        for (TBitBtn* b : {f.btnPreview, f.btnImprime, f.btnExporta}) EXPECT_TRUE(b->Visible()) << b->Name().toStdString();
        // With the other buttons hidden, the three that remain close up into one row: left edges
        // at 11, 90 and 169, in steps of 79. The last one ends at 169 + 75 = 244.
        EXPECT_EQ(f.btnPreview->Left(), 11);
        EXPECT_EQ(f.btnImprime->Left(), 90);
        EXPECT_EQ(f.btnExporta->Left(), 169);
        EXPECT_EQ(f.btnExporta->Width(), 75);
        for (TBitBtn* b : {f.btnEnvia, f.btnResolve, f.btnCancela, f.btnReenvia, f.btnInutiliza, f.btnEncerra})
            EXPECT_FALSE(b->Visible()) << b->Name().toStdString();
        f.Close();
    });
    const TNFe r = Form()->gerenciarNFe(1);
    EXPECT_EQ(r.id_nota, 1);
    EXPECT_EQ(r.situacao, "A");
}

// Builds the whole chain behind the two flags: acerto 1 ties order 500 to notes 1 and 2 and to lot
// 9, and lot 9 belongs to SIGSIF clearance 1, which is closed. The guide flag rests on the
// company's parameter and on the guide row of order 500.
TEST_F(Centro, PurchaseOrderKeepsTheSigsifAndGuideFlagsWhileOpenAndResetsThem) {
    Notas(1001, 1, 1, 2);
    Exec("INSERT INTO kaldo_pec.acerto VALUES (1, 500, 'F')");
    Exec("INSERT INTO kaldo_pec.acerto_nota_fiscal VALUES (1, 1), (1, 2)");
    Exec("INSERT INTO kaldo_pec.lote_abate VALUES (9, TIMESTAMP '2026-12-01 00:00:00')");
    Exec("INSERT INTO kaldo_pec.acerto_lote VALUES (1, 9)");
    Exec("INSERT INTO kaldo_pcp.sigsif_apuracao_abate VALUES (1, TIMESTAMP '2026-12-01 00:00:00', TIMESTAMP '2026-12-03 00:00:00', 'F')");
    Exec("INSERT INTO kaldo_pcp.sigsif_apuracao_abate_lote VALUES (1, 9)");
    Exec("INSERT INTO kaldo_pec.parametro_ordem_compra_gado VALUES (1, 1)");
    Exec("INSERT INTO kaldo_pec.ordem_compra_guia_rec_icms VALUES (500, 'G-1')");
    ui.ExpectModal<TF_eDoc>([&](TF_eDoc& f) {
        EXPECT_EQ(AbasVisiveis(f), QStringList{"TabSheetOrdemCompra"});
        EXPECT_EQ(f.V_ValidaSigSifApuracaoFechamentoAbate, 1);
        EXPECT_EQ(f.V_ExistGuiaRecolhimento, 1);
        EXPECT_TRUE(f.pnlSelecao->Visible());
        // The grid has this column, or the look-up by field name would find nothing to ask; it is
        // merely not shown.
        EXPECT_FALSE(f.DBTVOrdemCompra->DataController()->GetItemByFieldName("ID_NOTA_FISCAL")->Visible());
        f.Close();
    });
    Form()->gerenciarOrdemCompra(500);
    // Both flags are fields of the form and would otherwise carry over to the next document opened
    // with it.
    EXPECT_EQ(Form()->V_ValidaSigSifApuracaoFechamentoAbate, 0);
    EXPECT_EQ(Form()->V_ExistGuiaRecolhimento, 0);
    // A clearance in situation "A" is not closed.
    Exec("UPDATE kaldo_pcp.sigsif_apuracao_abate SET situacao = 'A'");
    EXPECT_FALSE(Form()->possuiApuracaoSIGSIFFechada(500));
    // The situation goes back to "F" and only the closing date is missing, so the clearance counts
    // as closed only when both are in order.
    Exec("UPDATE kaldo_pcp.sigsif_apuracao_abate SET situacao = 'F', fechamento_data = NULL");
    EXPECT_FALSE(Form()->possuiApuracaoSIGSIFFechada(500));

    ui.ExpectMessage(mtWarning, kNenhum);
    // An order without notes opens no form and gives the same warning as an unknown note.
    Form()->gerenciarOrdemCompra(501);
}

TEST_F(Centro, GuideAndCompanyLookUps) {
    Notas(1001, 1, 1, 1);
    EXPECT_FALSE(Form()->possuiGuiaRecolhimentoICMS(500, 1));   // no parameter row
    // Company 1 has the flag set and company 2 has a row with a null flag, which differs from the
    // missing row tested above.
    Exec("INSERT INTO kaldo_pec.parametro_ordem_compra_gado VALUES (1, 1), (2, NULL)");
    Exec("INSERT INTO kaldo_pec.ordem_compra_guia_rec_icms VALUES (500, NULL), (600, 'G-9')");
    EXPECT_FALSE(Form()->possuiGuiaRecolhimentoICMS(500, 1));   // a null number is not counted
    EXPECT_TRUE(Form()->possuiGuiaRecolhimentoICMS(600, 1));
    // Order 600 has a guide, as the line before shows, so the answer here depends on the company's
    // parameter alone.
    EXPECT_FALSE(Form()->possuiGuiaRecolhimentoICMS(600, 2));   // flag null reads 0
    EXPECT_EQ(Form()->empresaNotaFiscal(1), 1);
    // An unknown note gives 0 instead of raising.
    EXPECT_EQ(Form()->empresaNotaFiscal(999), 0);
}

// Starts from three notes, of which 2 and 3 have an open re-delivery. Note 3 is then unticked, so
// two notes are selected and only one of them is a re-delivery.
TEST_F(Centro, SelectionFillsKeyOneCountsRedeliveriesAndClearsKeyTen) {
    AbreRomaneio(3);
    Exec("INSERT INTO kaldo_ven.controle_reentrega VALUES (1, 200002, 1001, 'A'), (2, 200003, 1001, 'A')");
    // A leftover entry, put there so that the count of 0 after the selection proves the list is
    // emptied.
    Lista(10, 77);
    TQuery* q = Form()->Q_Romaneio;
    // The re-delivery rows were inserted after the list had been opened, so it is read again
    // before use.
    q->Close();
    q->Open();
    ASSERT_TRUE(q->Locate("ID_NOTA_FISCAL", 3));
    // The mark is changed and posted through the dataset, as selecionarNFe takes the selection
    // from what is posted there.
    q->Edit();
    q->FieldByName("SEL")->SetAsInteger(0);
    q->Post();
    TQuery* sel = Form()->selecionarNFe();
    EXPECT_EQ(ContaLista(1), 2);
    EXPECT_EQ(ContaLista(10), 0);
    EXPECT_EQ(Form()->V_QtdeReentradaSelecionado, 1);
    EXPECT_EQ(sel->RecordCount(), 2);
    // A closed re-delivery control takes its note off the list.
    Exec("UPDATE kaldo_ven.controle_reentrega SET situacao = 'F' WHERE id_controle_reentrega = 2");
    // Control 2 belongs to the order of note 3, so closing it leaves notes 1 and 2.
    q->Close();
    q->Open();
    EXPECT_EQ(q->RecordCount(), 2);
}

// Numbers above 10 leave 60 of the 70 rows in view. "Yes" must count its fifty within that view,
// not from the top of the table.
TEST_F(Centro, SelectAllYesOnASixtyRowFilteredViewMarksTheFirstFifty) {
    AbreRomaneio(70);
    TcxGridDBTableView* v = Form()->DBTVRomaneio;
    auto* numero = v->DataController()->GetItemByFieldName("NUMERO_DOCUMENTO");
    v->DataController()->Filter()->Root()->AddItem(numero, foGreater, 10, "10");
    // The condition was only added to the filter above; it has to be switched on before the view
    // shrinks to 60 rows.
    v->DataController()->Filter()->SetActive(true);
    ASSERT_EQ(v->DataController()->FilteredRecordCount(), 60);
    ui.ExpectMessageBox("Deseja selecionar apenas as 50 primeiras NFe´s ?", "Atenção", IDYES)
        .WithFlags(MB_YESNO | MB_ICONQUESTION);
    Form()->b_SelecionarTodosClick(nullptr);
    // The view holds notes 11 to 70 and the first fifty of them are 11 to 60. Notes 1 to 10 are
    // outside the view and notes 61 to 70 come after the limit, so both groups must read 0.
    for (int id = 1; id <= 70; ++id) EXPECT_EQ(Sel(id), id > 10 && id <= 60 ? 1 : 0) << id;

    ui.ExpectMessageBox("Deseja selecionar apenas as 50 primeiras NFe´s ?", "Atenção", IDNO);
    // Answering "No" drops the limit but does not cancel: notes 61 and 70, left out before, are
    // now marked as well.
    Form()->b_SelecionarTodosClick(nullptr);
    for (int id : {11, 61, 70}) EXPECT_EQ(Sel(id), 1) << id;
    Form()->b_DesmarcarTodosClick(nullptr);
    for (int id : {1, 11, 70}) EXPECT_EQ(Sel(id), id <= 10 ? 1 : 0) << id;   // outside the view: as read
    // Inverting works on the view alone. Notes 11 and 70 go from 0 to 1, while note 1, outside the
    // view, keeps its 1 instead of turning to 0.
    Form()->b_InverterSelecaoClick(nullptr);
    for (int id : {1, 11, 70}) EXPECT_EQ(Sel(id), 1) << id;
}

TEST_F(Centro, DisablingKeepsTheFiveExtraButtons) {
    // The first argument switches the buttons as a group; the second decides whether five of them
    // stay enabled while the rest are off.
    Form()->habilitarBotoes(false, true);
    TF_eDoc* f = Form();
    for (TBitBtn* b : {f->btnEnvia, f->btnResolve, f->btnCancela, f->btnImprime, f->btnPreview, f->btnReenvia,
                       f->btnExporta, f->btnInutiliza, f->btnEncerra, f->btnAtualizaStatus})
        EXPECT_FALSE(b->Enabled()) << b->Name().toStdString();
    for (TBitBtn* b : {f->btnObservacoesRomaneio, f->btnDocumentos, f->btnTermoCompromisso,
                       f->btnObservacoesCompraGado, f->btnComprovante})
        EXPECT_TRUE(b->Enabled()) << b->Name().toStdString();
    // With the second argument false as well, the extra buttons go off with the others.
    f->habilitarBotoes(false, false);
    EXPECT_FALSE(f->btnComprovante->Enabled());
    f->habilitarBotoes(true, false);
    EXPECT_TRUE(f->btnEnvia->Enabled());
}

// Red lines come out bold and black ones do not.
TEST_F(Centro, LogLinesTakeTheirColourAndCountry5860SeesEachNonEmptyLine) {
    TF_eDoc* f = Form();
    f->exibirLog("passo", clBlack);
    f->exibirLog("erro", clRed);
    EXPECT_EQ(f->RichProgresso->LineAttributes(0).Color(), clBlack);
    EXPECT_FALSE(f->RichProgresso->LineAttributes(0).Style().Contains(fsBold));
    EXPECT_EQ(f->RichProgresso->LineAttributes(1).Color(), clRed);
    EXPECT_TRUE(f->RichProgresso->LineAttributes(1).Style().Contains(fsBold));
    Exec("UPDATE kaldo.config_kaldo SET codigo_pais_empresa = 5860");
    ui.ExpectMessage(mtWarning,
                     "Ocorreu um erro ao tentar executar o processo solicitado. Segue abaixo o erro retornado.\rpasso 2");
    // Under country 5860 the line is also raised as a warning, with the log text appended to the
    // standard introduction. The empty line that follows has no dialog registered, because it must
    // raise none.
    f->exibirLog("passo 2", clBlack);
    f->exibirLog("", clBlack);
    // Two lines from before the country change and two after it: the empty line raises no warning
    // but is still written to the log.
    EXPECT_EQ(f->RichProgresso->Lines()->Count(), 4);
}

TEST_F(Centro, TheSelectionCarriesTheCompanysPrintFlagsAndTheReaderItemCount) {
    AbreRomaneio(2);
    // The two flags get opposite values, so a selection that mixed them up would fail.
    Exec("UPDATE kaldo_ven.parametros SET nfe_tarja_cancelada = 1, imprime_documento_pdf = 0 WHERE codigo_empresa = 1");
    // Order of note 1: two items through the reader, one in boxes; note 2's order none.
    Exec("INSERT INTO kaldo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, modo_embarque) VALUES "
         "(1, 200001, 'L'), (2, 200001, 'L'), (3, 200001, 'B'), (4, 200002, 'B')");
    TQuery* sel = Form()->selecionarNFe();
    ASSERT_EQ(sel->RecordCount(), 2);
    ASSERT_TRUE(sel->Locate("ID_NOTA_FISCAL", 1));
    // Items with mode "L" are counted and the one with "B" is not: three items on the order, two
    // through the reader.
    EXPECT_EQ(sel->FieldByName("QTD_ITENS_LEITOR")->AsInteger(), 2);
    EXPECT_EQ(sel->FieldByName("NFE_TARJA_CANCELADA")->AsInteger(), 1);
    EXPECT_EQ(sel->FieldByName("IMPRIME_DOCUMENTO_PDF")->AsInteger(), 0);
    // Reading a null field as an integer also gives 0, so the value alone could not tell a stored
    // 0 from a missing one.
    EXPECT_FALSE(sel->FieldByName("IMPRIME_DOCUMENTO_PDF")->IsNull());
    ASSERT_TRUE(sel->Locate("ID_NOTA_FISCAL", 2));
    // An order with no reader item gives 0, and its note stays in the selection instead of
    // dropping out.
    EXPECT_EQ(sel->FieldByName("QTD_ITENS_LEITOR")->AsInteger(), 0);
}

namespace {

// "Envia" lay under "Certificados" and "Atualiza" on the box's edge: every
// state of the centre keeps its buttons apart, with the trip-monitoring
// button shown too (a company that monitors its trips shows it on any tab).
TEST_F(Centro, NoButtonLiesOnAnotherInAnyStateOfTheCentre) {
    // An authorised stand-alone note on the NFe tab: "Certificados" and "Comprovantes".
    Notas(1001, 1, 1, 1, "A");
    Exec("UPDATE kaldo_nfe.nota_fiscal SET origem = 'A'");
    ui.ExpectModal<TF_eDoc>([&](TF_eDoc& f) {
        EXPECT_TRUE(f.BtnCertificados->Visible());
        EXPECT_TRUE(f.btnComprovante->Visible());
        ExpectButtonsApart(f, "NFe tab");
        // Shown by hand, which spares the test from setting up a company that monitors its trips.
        f.BtnMonitoramento->SetVisible(true);
        ExpectButtonsApart(f, "NFe tab, trips monitored");
        // A server in contingency shows the reason's box.
        EXPECT_EQ(f.validarStatus(FakeEdocServer::StatusReply("Homologação", "FSDA")), "FSDA");
        // validarStatus works on a reply text handed to it and updates the form as well as
        // returning the mode, so the contingency layout can be reached without changing the
        // server.
        EXPECT_TRUE(f.GroupBoxMotivoContingencia->Visible());
        ExpectButtonsApart(f, "NFe tab, contingency");
        Foto(f, "F_eDoc_nfe_contingencia.png");
        // The fullest state of this tab: the reason's box, the monitoring button and the printer
        // list are all visible together.
        f.ComboBoxImpressoras->SetVisible(true);
        ExpectButtonsApart(f, "NFe tab, contingency, printer list shown");
        EXPECT_EQ(f.validarStatus(FakeEdocServer::StatusReply("Homologação", "Normal")), "Normal");
        // Going back to "Normal" has to hide the box again, and the buttons must still be apart
        // after the layout has moved twice.
        EXPECT_FALSE(f.GroupBoxMotivoContingencia->Visible());
        ExpectButtonsApart(f, "NFe tab, back to normal");
        f.Close();
    });
    Form()->gerenciarNFe(1);
    // The next part needs a form that has not been laid out for the NFe tab. The fixture's pointer
    // and the global one are both cleared, since either would otherwise point at the deleted form;
    // the later call to Form() then has to build a new one.
    delete form;
    form = nullptr;
    F_eDoc = nullptr;

    // The load list's tab, as shown and after a tab change laid it out again.
    Exec("UPDATE kaldo_nfe.nota_fiscal SET situacao = 'D', origem = 'F'");
    // Adds notes 2 and 3 to the load, next to note 1 from the first part.
    Notas(1001, 1, 2, 2);
    Lista(14, 1001);
    ui.ExpectModal<TF_eDoc>([&](TF_eDoc& f) {
        ExpectButtonsApart(f, "Romaneio tab");
        // Called directly, with no sender, to run the same layout code as a change of tab. It
        // makes more buttons visible, so the spacing is checked again.
        f.atualizarAbaAtiva(nullptr);
        EXPECT_TRUE(f.btnTermoCompromisso->Visible());
        EXPECT_TRUE(f.btnInutiliza->Visible());
        ExpectButtonsApart(f, "Romaneio tab after a tab change");
        f.BtnMonitoramento->SetVisible(true);
        ExpectButtonsApart(f, "Romaneio tab, trips monitored");
        // The printer list shows while "Utilizar Gerenciador eDoc" is ticked.
        EXPECT_TRUE(f.CheckUtilizaImpressaoEdoc->Visible());
        f.ComboBoxImpressoras->SetVisible(true);
        ExpectButtonsApart(f, "Romaneio tab, printer list shown");
        // Another contingency mode than on the NFe tab, checked while the monitoring button and
        // the printer list are still showing.
        f.validarStatus(FakeEdocServer::StatusReply("Homologação", "SVCAN"));
        ExpectButtonsApart(f, "Romaneio tab, contingency");
        f.Close();
    });
    Form()->gerenciarRomaneio();
    // Checks that no registered dialog is left waiting; the transcript is printed on failure to
    // show which ones did appear.
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
}

} // namespace

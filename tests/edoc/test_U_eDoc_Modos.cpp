// The server state strip: status readers and modes, the mode change, FS-DA
// permission, the EPEC watch and count, the refresh timer, certificate
// validity, the failure panel and the printer preference.
#include "tests/edoc/EdocFixture.h"

using namespace vcl;
using namespace kaldo;
using namespace kaldo::test;

namespace {

class Estado : public EdocTest {
protected:
    // The configuration has to be in place before the list is loaded, since loading also reads
    // whether FS-DA is permitted.
    void Modos() {
        Configura();
        Form()->carregarModosEmissaoNFe();
    }
    // The date is computed by the database clock and formatted as the server sends it. A negative
    // number of days gives a past date: -3 becomes the interval '-3 days'.
    QString Data(int dias) {
        return QString::fromStdString(Sql1("SELECT to_char(LOCALTIMESTAMP + interval '" + std::to_string(dias) +
                                           " days', 'DD/MM/YYYY HH24:MI:SS')"));
    }
};

} // namespace

TEST_F(Estado, TheCanonicalReplyFillsEveryReaderInEveryMode) {
    Modos();
    TF_eDoc* f = Form();
    // The NF-e list holds Normal, FS-DA, SVC-AN and EPEC. Several server words share an entry: FS
    // falls on FS-DA, SVCRS on SVC-AN, and DPEC, SCAN and an unknown word on the last one. The
    // status codes are a separate numbering, where SVCAN and EPEC are both 4.
    struct {
        const char* modo;
        int indice;        // of the NF-e list
        int modoStatus;    // of TStatusNFCe, -1 untouched
    } const casos[] = {
        {"Normal", 0, 0}, {"FSDA", 1, 1}, {"FS", 1, 1}, {"SVCAN", 2, 4}, {"SVCRS", 2, 5},
        {"EPEC", 3, 4},   {"DPEC", 3, 2}, {"SCAN", 3, 3}, {"OUTRO", 3, -1},
    };
    for (const auto& c : casos) {
        const QString r = FakeEdocServer::StatusReply("Homologação", c.modo);
        // One call does two things: it returns the mode word and updates the list, the reason box
        // and the labels checked below.
        EXPECT_EQ(f->validarStatus(r), c.modo);
        EXPECT_EQ(f->comboModo->ItemIndex(), c.indice) << c.modo;
        EXPECT_EQ(f->GroupBoxMotivoContingencia->Visible(), c.indice != 0) << c.modo;
        EXPECT_EQ(f->lblAmbiente->Caption(), "Homologação");
        EXPECT_EQ(f->lblScan->Caption(), "Serviço em Operação");
        EXPECT_EQ(f->lblSefaz->Caption(), "Serviço em Operação");
        TStatusNFCe antes;
        // 9 is not a code of any case, so finding it again after the call shows that an unknown
        // word leaves the mode as it was passed in.
        antes.Modo = 9;
        const TStatusNFCe s = f->ValidarStatusNFeParametros(r, antes);
        EXPECT_EQ(s.Ambiente, "Homologação");
        EXPECT_EQ(s.SitScan, "Serviço em Operação");
        EXPECT_EQ(s.SitSefaz, "Serviço em Operação");
        EXPECT_EQ(s.Modo, c.modoStatus < 0 ? 9 : c.modoStatus) << c.modo;
    }
    // The status query through the server ends on its mode with the log cleared.
    f->btnAtualizaStatus->SetEnabled(true);
    f->comboModo->SetItemIndex(0);
    f->consultarStatusNFe();
    EXPECT_EQ(f->comboModo->ItemIndex(), 0);
    EXPECT_EQ(f->RichProgresso->Lines()->Count(), 0);
    QString resultado;
    // This variant hands back the server's reply as it came, so it is compared with the whole text
    // and not with a mode.
    EXPECT_EQ(f->ConsultarStatusNFeParametros(resultado), FakeEdocServer::StatusReply("Homologação", "Normal"));
}

TEST_F(Estado, TheCanonicalReplyThroughTheCteReader) {
    TF_eDoc* f = Form();
    f->carregarModosEmissaoCTe();
    struct {
        const char* modo;
        int indice;
    } const casos[] = {{"Normal", 0}, {"FSDA", 1}, {"SVCRS", 2}, {"SVCSP", 3}};
    // The CT-e list has other entries from position 2 on: SVC-RS and SVC-SP. The reason box also
    // follows another rule, showing for FS-DA alone, while on the NF-e list each mode but Normal
    // shows it.
    for (const auto& c : casos) {
        f->lerStatusServicoCTe(FakeEdocServer::StatusReply("Homologação", c.modo));
        EXPECT_EQ(f->comboModo->ItemIndex(), c.indice) << c.modo;
        EXPECT_EQ(f->GroupBoxMotivoContingencia->Visible(), c.indice == 1) << c.modo;
        EXPECT_EQ(f->lblAmbiente->Caption(), "Homologação");
        EXPECT_EQ(f->lblScan->Caption(), "Serviço em Operação");
        EXPECT_EQ(f->lblSefaz->Caption(), "Serviço em Operação");
    }
}

TEST_F(Estado, TheCteModeAtShowReadsContingencyFromTheConfiguration) {
    Configura();
    TF_eDoc* f = Form();
    f->carregarModosEmissaoCTe();
    // The marker shows that in normal mode the labels are left alone; only the contingency answer
    // below fills them.
    f->lblAmbiente->SetCaption("antes");
    EXPECT_EQ(f->retornaModoCTe(), "NORMAL");
    EXPECT_EQ(f->lblAmbiente->Caption(), "antes");
    FakeEdocEmpresa e = Empresa();
    e.modoCTe = "FSDA";
    fake.SetEmpresa(e);
    EXPECT_EQ(f->retornaModoCTe(), "CONTINGENCIA");
    // The mode comes from the configuration request and not from a status query, yet the labels
    // and the list are updated as if a status had been read.
    EXPECT_EQ(fake.LastRequest().query, "getconfig");
    EXPECT_EQ(f->lblAmbiente->Caption(), "Homologação");
    EXPECT_EQ(f->comboModo->ItemIndex(), 1);
    EXPECT_TRUE(f->GroupBoxMotivoContingencia->Visible());
}

TEST_F(Estado, TheStatusDispatchOnTheMdfeTabReadsTheMdfeService) {
    Configura();
    TF_eDoc* f = Form();
    f->TabSheetMDFe->SetTabVisible(true);
    // The dispatch chooses the service by the active tab, and the tab has to be visible before it
    // can be made active.
    f->PageControl1->SetActivePage(f->TabSheetMDFe);
    f->carregarModosEmissaoMDFe();
    f->btnAtualizaStatus->SetEnabled(true);
    f->consultarStatusServicoFacade();
    EXPECT_EQ(fake.LastRequest().path, "/DorivezOZUZud/mdfe/status");
    EXPECT_EQ(f->comboModo->ItemIndex(), 0);
    // A query switches the refresh button off, so a test that wants a second query has to switch
    // it on again first.
    EXPECT_FALSE(f->btnAtualizaStatus->Enabled());
}

TEST_F(Estado, SvcAnGoesAsSvcanAndAsksForTheReason) {
    Modos();
    TF_eDoc* f = Form();
    f->comboModo->SetItemIndex(2);
    // Expected dialogs are declared before the call that opens them: first the confirmation, then
    // the success message.
    ui.ExpectConfirm("Deseja realmente mudar o Modo de Transmissão?", mrYes);
    ui.ExpectMessage(mtInformation, "Modo de Emissão alterado com sucesso para Contingência SVC-AN\rInforme o Motivo da Contingência.");
    f->comboModoSelect(nullptr);
    // That the last request is still the mode change shows that no status query follows it; the
    // reason is asked for instead.
    EXPECT_EQ(fake.LastRequest().path, "/DorivezOZUZud/nfe/modo");
    EXPECT_EQ(fake.LastRequest().query, "Modo=SVCAN");
    EXPECT_EQ(fake.Empresa("11222333000181").modoNFe, "SVCAN");
    EXPECT_TRUE(f->GroupBoxMotivoContingencia->Visible());
    EXPECT_TRUE(f->RichProgresso->Lines()->Text().contains("Modo de emissão alterado para SVCAN"));

    // Answering No keeps the list on the server's mode.
    f->comboModo->SetItemIndex(3);
    // The server is in SVC-AN since the first half of the test, so a refusal has to take the list
    // from 3 back to 2, not to Normal.
    ui.ExpectConfirm("Deseja realmente mudar o Modo de Transmissão?", mrNo);
    f->comboModoSelect(nullptr);
    EXPECT_EQ(f->comboModo->ItemIndex(), 2);
}

TEST_F(Estado, AFailedChangeShowsTheErrorAndReReadsTheStatus) {
    Modos();
    TF_eDoc* f = Form();
    f->btnAtualizaStatus->SetEnabled(false);   // as after a status query
    f->comboModo->SetItemIndex(2);
    ui.ExpectMessage(mtError, "Problemas ao alterar Modo! Verifique a mensagem em vermelho no campo Progresso!\r"
                              "EspdManModoInvalidoException Modo de emissão inválido: SVC-XX");
    // Clearing first makes the count exact: one request for the mode change and one for the
    // status. The second has to go out although the refresh button is off.
    fake.ClearRequests();
    f->alterarModoNFe("SVC-XX");
    const auto reqs = fake.Requests();
    ASSERT_EQ(reqs.size(), 2);
    EXPECT_EQ(reqs[1].path, "/DorivezOZUZud/nfe/status");
    EXPECT_EQ(f->comboModo->ItemIndex(), 0);   // back on the server's Normal
}

TEST_F(Estado, ThePublicModeChangeReadsTheReplyBeforeReportingSuccess) {
    Configura();
    TF_eDoc* f = Form();
    // The server refuses this mode inside its reply text, so the reply has to be examined before
    // success may be announced.
    ui.ExpectMessage(mtError, "Problemas ao alterar Modo!\rEspdManModoInvalidoException Modo de emissão inválido: Contingência X");
    f->AlterarModoNFeParametros("Contingência X");
    // The text is encoded as UTF-8 before it goes into the address: ê becomes %C3%AA and the space
    // %20. A known mode such as FS-DA is sent as its word without the hyphen.
    EXPECT_EQ(fake.LastRequest().query, "Modo=Conting%C3%AAncia%20X");
    ui.ExpectMessage(mtInformation, "Modo de Emissão alterado com sucesso para Contingência FS-DA\r");
    f->AlterarModoNFeParametros("FS-DA");
    EXPECT_EQ(fake.LastRequest().query, "Modo=FSDA");
    f->AlterarModoNFeParametros("");   // nothing
    // The query is still that of the FS-DA change, which shows that the empty mode sent nothing.
    EXPECT_EQ(fake.LastRequest().query, "Modo=FSDA");
}

TEST_F(Estado, FsdaNotPermittedIsMarkedOnceAndRefused) {
    Configura();
    TF_eDoc* f = Form();
    EXPECT_TRUE(f->permiteContingenciaFSDA(1));    // null: permitted
    EXPECT_FALSE(f->permiteContingenciaFSDA(9));   // no row: not permitted
    Exec("UPDATE kaldo_ven.parametros SET permite_contigencia_fsda = 0 WHERE codigo_empresa = 1");
    f->carregarModosEmissaoNFe();
    EXPECT_FALSE(f->vPermiteContigenciaFSDA);
    // The list was already marked when it was loaded. Marking the entry again and then reloading
    // the list must not add the suffix a second time, as the exact texts below check.
    f->desabilitarItemModoEmissao(f->comboModo, 1, true);
    f->carregarModosEmissaoNFe();
    EXPECT_EQ(f->comboModo->Items()->ToStringList(), (QStringList{"Normal", "FS-DA (Desabilitado)", "SVC-AN", "EPEC"}));
    f->carregarModosEmissaoCTe();
    EXPECT_EQ(f->comboModo->Items()->ToStringList(), (QStringList{"Normal", "FS-DA (Desabilitado)", "SVC-RS", "SVC-SP"}));
    f->comboModo->SetItemIndex(1);
    ui.ExpectMessage(mtWarning, "O Modo \"FS-DA\" está desabilitado nos Parâmetros Comerciais.");
    f->comboModoSelect(nullptr);
    EXPECT_EQ(f->comboModo->ItemIndex(), 0);
    // With the server in SVC-SP (the tag the status read keeps), the refusal goes back there, not to Normal.
    f->comboModo->SetItemIndex(3);
    // The tag remembers the mode the server is in while the item index is what the user picked. On
    // refusal the index is set from the tag, so 1 goes back to 3.
    f->comboModo->SetTag(3);
    f->comboModo->SetItemIndex(1);
    ui.ExpectMessage(mtWarning, "O Modo \"FS-DA\" está desabilitado nos Parâmetros Comerciais.");
    f->comboModoSelect(nullptr);
    EXPECT_EQ(f->comboModo->ItemIndex(), 3);
    EXPECT_EQ(fake.LastRequest().query, QString());   // nothing asked of the server
}

TEST_F(Estado, EpecWatchIntervalAndPendingCount) {
    Configura();
    TF_eDoc* f = Form();
    Exec("UPDATE kaldo_nfe.parametros SET ativa_controle_epec = 1, controle_epec_intervalo = 5");
    QString chave(44, '3');
    // The model sits at digits 21 and 22 of the key, offset 20 counting from zero. The other
    // digits do not matter for the count.
    chave.replace(20, 2, "55");
    QString chave57 = chave;
    chave57.replace(20, 2, "57");
    // Only 901, 902 and 903 count. Each other row breaks one condition: 904 belongs to company 2,
    // 905 has model 57, 906 has situation A and 907 has no key. That gives the 3 in the caption.
    Exec("INSERT INTO kaldo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, forma_emissao, chave_acesso) VALUES "
         "(901, 1, 'P', 4, '" + chave.toStdString() + "'), (902, 1, 'P', 4, '" + chave.toStdString() + "'), "
         "(903, 1, 'P', 4, '" + chave.toStdString() + "'), (904, 2, 'P', 4, '" + chave.toStdString() + "'), "
         "(905, 1, 'P', 4, '" + chave57.toStdString() + "'), (906, 1, 'A', 4, '" + chave.toStdString() + "'), "
         "(907, 1, 'P', 4, NULL)");
    // The parameters query may still hold the row as it was before the update. Closing it makes
    // the next use read the table again.
    f->Q_Parametros->Close();
    f->HabilitarControleContingenciaEPEC(true);
    EXPECT_TRUE(f->TimerStandBy->Enabled());
    // The interval is stored in minutes and the timer counts milliseconds: 5 x 60 x 1000 = 300000.
    EXPECT_EQ(f->TimerStandBy->Interval(), 300000);

    TFormaEmissao normal;
    // A default form of emission counts as normal, the mode in which the pending documents can be
    // transmitted, so the panel appears with the count.
    f->TrataIndicadoresContingencia(normal);
    EXPECT_EQ(f->lblTextoDocumentosPendentes->Caption(), "Documentos em Contingência não Autorizados: 3 (Transmitir)");
    EXPECT_TRUE(f->pnlAlerta->Visible());
    TFormaEmissao epec;
    epec.codigo = 4;
    epec.descricao = "EPEC";
    f->lblTextoDocumentosPendentes->SetCaption("antes");
    // While the mode is still EPEC the caption is not refreshed, so the marker stays.
    f->TrataIndicadoresContingencia(epec);
    EXPECT_EQ(f->lblTextoDocumentosPendentes->Caption(), "antes");
    // A tick reads the screen's mode and counts again.
    f->comboModo->SetItemIndex(0);
    // The handler is given no mode and has to take it from the list, which is why the list is set
    // to Normal first.
    EXPECT_TRUE(ui.robot.FireTimer(f->TimerStandBy).Ok());
    EXPECT_EQ(f->lblTextoDocumentosPendentes->Caption(), "Documentos em Contingência não Autorizados: 3 (Transmitir)");

    Exec("UPDATE kaldo_nfe.parametros SET controle_epec_intervalo = 0");
    f->Q_Parametros->Close();
    ui.ExpectMessage(mtWarning, "Intervalo para o Controle de Contingência EPEC não configurado nos Parametros da NFe. Por favor Verique!");
    // An interval of zero is refused with a warning and a silent abort. The timer started earlier
    // in the test must not keep running with its old interval.
    EXPECT_THROW(f->HabilitarControleContingenciaEPEC(true), EAbort);
    EXPECT_FALSE(f->TimerStandBy->Enabled());

    Exec("UPDATE kaldo_nfe.parametros SET ativa_controle_epec = 0, controle_epec_intervalo = 5");
    f->Q_Parametros->Close();
    // With the control turned off in the parameters, asking for it is no error: there is no
    // message, and the timer stays off even though the interval is valid.
    f->HabilitarControleContingenciaEPEC(true);
    EXPECT_FALSE(f->TimerStandBy->Enabled());
}

TEST_F(Estado, TheRefreshButtonComesBackAfterATick) {
    Modos();
    TF_eDoc* f = Form();
    f->btnAtualizaStatus->SetEnabled(true);
    // Starting with the timer off shows that the click itself starts it. The 180000 ms checked
    // below are three minutes.
    f->TimerAtualizaStatus->SetEnabled(false);
    f->btnAtualizaStatusClick(nullptr);
    EXPECT_FALSE(f->btnAtualizaStatus->Enabled());
    EXPECT_TRUE(f->TimerAtualizaStatus->Enabled());
    EXPECT_EQ(f->TimerAtualizaStatus->Interval(), 180000);
    // Counted just before the second click, so the comparison shows that this click sends nothing,
    // whatever the first one sent.
    const int pedidos = fake.RequestCount();
    f->btnAtualizaStatusClick(nullptr);   // refused while the timer waits
    EXPECT_EQ(fake.RequestCount(), pedidos);
    EXPECT_TRUE(ui.robot.FireTimer(f->TimerAtualizaStatus).Ok());
    EXPECT_TRUE(f->btnAtualizaStatus->Enabled());
    EXPECT_FALSE(f->TimerAtualizaStatus->Enabled());
    // A failed query brings the button back with the timer too.
    fake.SetFault(FakeEdocServer::Fault::Http500);
    // After a failed query the timer still has to run, because its tick is what enables the button
    // again; otherwise the button would stay off.
    f->btnAtualizaStatusClick(nullptr);
    EXPECT_TRUE(f->RichProgresso->Lines()->Text().contains("HTTP/1.1 500"));
    EXPECT_TRUE(f->TimerAtualizaStatus->Enabled());
}

TEST_F(Estado, CertificateValidityAgainstTheNoticeWindow) {
    Configura();
    TF_eDoc* f = Form();
    // The notice begins below 50 days: 50 is silent and 49 warns. Zero has a text of its own, so a
    // certificate that ends today is neither counted in days nor reported as expired.
    struct {
        int dias;
        const char* aviso;
        bool vermelho;
    } const casos[] = {
        {50, "", false},
        {49, "Faltam 49 Dia(s) para vencer o Certificado Digital!", true},
        {0, "O Certificado Digital Vence Hoje!", true},
        {-3, "O Certificado Digital expirou!", true},
    };
    for (const auto& c : casos) {
        FakeEdocEmpresa e = Empresa();
        e.vencimentoCertificado = Data(c.dias);
        fake.SetEmpresa(e);
        // The colour is reset for each case, so red can only come from the call under test and not
        // from the case before it.
        f->lblInfoDataCertificado->Font()->SetColor(clNavy);
        f->VerificaVencimentoCertificado("nfe");
        EXPECT_EQ(f->lblInfoCertificado->Caption(), c.aviso) << c.dias;
        EXPECT_EQ(f->lblInfoDataCertificado->Caption(), e.vencimentoCertificado);
        EXPECT_EQ(f->lblInfoDataCertificado->Font()->Color() == clRed, c.vermelho) << c.dias;
    }
    EXPECT_EQ(fake.LastRequest().query, "GETVENCIMENTOCERTIFICADO&Grupo=G1&CNPJ=11222333000181");
    // The default company carries no expiry date, which gives a message of its own and not the one
    // for an expired certificate.
    fake.SetEmpresa(Empresa());   // no certificate known
    f->VerificaVencimentoCertificado("nfe");
    EXPECT_EQ(f->lblInfoCertificado->Caption(), "Data de Validade do Certificado não encontrada!");
    // The group name has a space and an ampersand on purpose: sent as it is, the ampersand would
    // end the Grupo parameter early. The query checked below has %20 and %26 in their place.
    Exec("UPDATE kaldo_nfe.parametros SET edoc_grupo = 'Outro & grupo'");
    f->Q_Parametros->Close();
    ui.ExpectMessage(mtError, "Não foi possível localizar o certificado digital. Favor verifique o cadastro no Manager eDoc!\r"
                              "EspdManCertificadoException Grupo ou CNPJ sem certificado");
    f->VerificaVencimentoCertificado("nfe");
    EXPECT_EQ(fake.LastRequest().query, "GETVENCIMENTOCERTIFICADO&Grupo=Outro%20%26%20grupo&CNPJ=11222333000181");
}

TEST_F(Estado, FailurePanelTextsLongSmallShortLargeAndAnExpiredCertificate) {
    TF_eDoc* f = Form();
    // One text is clearly long and the other clearly short. The exact length at which the layout
    // changes is not fixed by this test.
    const QString longo(120, 'x'), curto(50, 'y');
    f->exibirFalhaComunicacao(true, longo);
    EXPECT_TRUE(f->pnlStatusComunicacaoManager->Visible());
    EXPECT_FALSE(f->GroupBoxProgresso->Visible());
    EXPECT_FALSE(f->GroupBoxEdoc->Visible());
    EXPECT_EQ(f->MemoMensagemFalhaComunicacao->Alignment(), taLeftJustify);
    EXPECT_EQ(f->MemoMensagemFalhaComunicacao->Font()->Size(), 8);
    EXPECT_FALSE(f->MemoMensagemFalhaComunicacao->Font()->Style().Contains(fsBold));
    EXPECT_EQ(f->MemoMensagemFalhaComunicacao->Lines()->ToStringList().value(0), longo);
    f->exibirFalhaComunicacao(true, curto);
    EXPECT_EQ(f->MemoMensagemFalhaComunicacao->Alignment(), taCenter);
    EXPECT_EQ(f->MemoMensagemFalhaComunicacao->Font()->Size(), 12);
    EXPECT_TRUE(f->MemoMensagemFalhaComunicacao->Font()->Style().Contains(fsBold));
    // A short message gets two empty lines above it, while the long one starts on the first line.
    EXPECT_EQ(f->MemoMensagemFalhaComunicacao->Lines()->ToStringList(), (QStringList{"", "", curto}));
    // Turning the panel off has to undo what turning it on hid, and leave the send button usable.
    f->exibirFalhaComunicacao(false, QString());
    EXPECT_TRUE(f->GroupBoxEdoc->Visible());
    EXPECT_TRUE(f->btnEnvia->Enabled());

    Modos();
    FakeEdocEmpresa e = Empresa();
    e.vencimentoCertificado = Data(-2);
    fake.SetEmpresa(e);
    // The status query needs the refresh button on. It then finds the certificate two days past
    // its date and shows the failure panel.
    f->btnAtualizaStatus->SetEnabled(true);
    f->consultarStatusNFe();
    EXPECT_TRUE(f->pnlStatusComunicacaoManager->Visible());
    // The date text has 19 characters, so taking the first 20 keeps all of it, time included.
    EXPECT_TRUE(f->MemoMensagemFalhaComunicacao->Lines()->Text().contains(
        "Atenção! Certificado vencido em " + e.vencimentoCertificado.left(20)));
}

TEST_F(Estado, PrinterPreferenceSelectsTheSavedThirdNameAndSavesOnClose) {
    Exec("UPDATE kaldo_nfe.parametros SET impressoras_edoc = 'Primeira; ;Segunda;Terceira'");
    // The insert names no columns, so it depends on their order in the table: the row's id, the
    // use flag, the printer and the user.
    Exec("INSERT INTO kaldo.usuario_preferencias VALUES (5, 1, 'Terceira', 77)");
    Configura();
    TF_eDoc* f = Form();
    Exec("UPDATE kaldo_nfe.parametros SET impressoras_edoc = 'Primeira;Segunda;Terceira'");
    f->Q_Parametros->Close();
    f->Q_Parametros->Open();
    f->carregarPreferenciasImpressao();
    EXPECT_TRUE(f->CheckUtilizaImpressaoEdoc->Checked());
    EXPECT_TRUE(f->ComboBoxImpressoras->Visible());
    EXPECT_EQ(f->ComboBoxImpressoras->Items()->ToStringList(), (QStringList{"Primeira", "Segunda", "Terceira"}));
    // The saved printer is found by name: Terceira is third in the list, which is position 2.
    EXPECT_EQ(f->ComboBoxImpressoras->ItemIndex(), 2);
    EXPECT_EQ(f->impressoraEscolhida(), "Terceira");
    f->ComboBoxImpressoras->SetItemIndex(1);
    // Setting the index from code does not raise the close-up event, so the handler that takes
    // over the new choice is called by hand.
    f->ComboBoxImpressorasCloseUp(nullptr);
    f->gravarPreferenciasImpressao();
    // The id is still 5, so saving updated the existing row and did not replace it with a new one.
    EXPECT_EQ(Sql1("SELECT concat(id_usuario_preferencias, '/', utiliza_impressao_edoc, '/', impressora) FROM kaldo.usuario_preferencias"),
              "5/1/Segunda");
    f->carregarPreferenciasImpressao();
    f->CheckUtilizaImpressaoEdoc->SetChecked(false);
    EXPECT_FALSE(f->ComboBoxImpressoras->Visible());
    f->gravarPreferenciasImpressao();
    // In PostgreSQL concat skips nulls, so without coalesce a null printer and an empty one would
    // both read as 0/.
    EXPECT_EQ(Sql1("SELECT concat(utiliza_impressao_edoc, '/', coalesce(impressora, 'null')) FROM kaldo.usuario_preferencias"),
              "0/null");
}

TEST_F(Estado, AutomaticNumberingIsReadFromEachKindsConfiguration) {
    Configura();
    TF_eDoc* f = Form();
    FakeEdocEmpresa e = Empresa();
    e.numeroAutomatico = "1";
    fake.SetEmpresa(e);
    struct {
        const char* tipo;
        const char* caminho;
    } const casos[] = {{"NFCE", "/DorivezOZUZud/nfce/modo"},
                       {"NFE", "/DorivezOZUZud/nfe/modo"},
                       {"MDFE", "/DorivezOZUZud/mdfe/modo"},
                       {"CTE", "/DorivezOZUZud/cte/modo"}};
    for (const auto& c : casos) {
        // Starting from a marker shows that the method writes the output itself; an untouched
        // variable would still say antes.
        QString valor = "antes";
        f->numeracaoAutomaticaServidor(c.tipo, valor);
        EXPECT_EQ(valor, "1") << c.tipo;
        EXPECT_EQ(fake.LastRequest().path, c.caminho);
        // The configuration is asked for at the same path that changes the mode. With GetConfig in
        // the query the request only reads.
        EXPECT_EQ(fake.LastRequest().query, "GetConfig=1");
    }
    e.numeroAutomatico = "0";
    fake.SetEmpresa(e);
    QString valor;
    f->numeracaoAutomaticaServidor("NFE", valor);
    // A configured 0 must come back as 0. It is a real answer, different from the empty text that
    // stands for no answer.
    EXPECT_EQ(valor, "0");

    // Another kind asks nothing and answers empty.
    fake.ClearRequests();
    valor = "antes";
    f->numeracaoAutomaticaServidor("NFSE", valor);
    EXPECT_TRUE(valor.isEmpty());
    EXPECT_EQ(fake.RequestCount(), 0);

    // A reply without the line answers empty; a failed request raises.
    fake.SetFault(FakeEdocServer::Fault::NoMarker);
    valor = "antes";
    f->numeracaoAutomaticaServidor("CTE", valor);
    EXPECT_TRUE(valor.isEmpty());
    fake.SetFault(FakeEdocServer::Fault::Http500);
    // A failed request has to be told apart from a reply without the setting: the first raises,
    // the second returns an empty text.
    EXPECT_THROW(f->numeracaoAutomaticaServidor("CTE", valor), Exception);
    fake.SetFault(FakeEdocServer::Fault::None);
}

TEST_F(Estado, TheCteStatusQueryReadsTheServerOnlyWhileTheRefreshIsOn) {
    Configura();
    TF_eDoc* f = Form();
    f->carregarModosEmissaoCTe();
    FakeEdocEmpresa e = Empresa();
    e.modoCTe = "SVCSP";
    fake.SetEmpresa(e);
    // The button doubles as the permission to query, so it has to be on. The timer starts off to
    // show that the query itself starts it.
    f->btnAtualizaStatus->SetEnabled(true);
    f->TimerAtualizaStatus->SetEnabled(false);
    f->consultarStatusServicoCTe();
    EXPECT_EQ(fake.LastRequest().path, "/DorivezOZUZud/cte/status");
    // The configured SVCSP has position 3 in the CT-e list, after Normal, FS-DA and SVC-RS.
    EXPECT_EQ(f->comboModo->ItemIndex(), 3);
    EXPECT_EQ(f->lblSefaz->Caption(), "Serviço em Operação");
    EXPECT_EQ(f->RichProgresso->Lines()->Count(), 0);
    EXPECT_FALSE(f->btnAtualizaStatus->Enabled());
    EXPECT_TRUE(f->TimerAtualizaStatus->Enabled());

    // The button off: nothing asked.
    fake.ClearRequests();
    f->consultarStatusServicoCTe();
    EXPECT_EQ(fake.RequestCount(), 0);

    // An error reply raises before the reader; the timer still brings the button back.
    f->btnAtualizaStatus->SetEnabled(true);
    f->TimerAtualizaStatus->SetEnabled(false);
    // The marker would be overwritten if the reader ran, so finding it afterwards shows that the
    // error was raised before the labels were filled.
    f->lblSefaz->SetCaption("antes");
    fake.SetFault(FakeEdocServer::Fault::LowerException);
    // Caught by hand because the text matters as well: it has to be the server's own message.
    try {
        f->consultarStatusServicoCTe();
        ADD_FAILURE() << "an exception reply passed";
    } catch (const Exception& x) {
        EXPECT_EQ(x.Message(), "EspdManFalhaException falha simulada");
    }
    fake.SetFault(FakeEdocServer::Fault::None);
    EXPECT_EQ(f->lblSefaz->Caption(), "antes");
    EXPECT_TRUE(f->TimerAtualizaStatus->Enabled());

    // An expired certificate shows the panel and reads nothing.
    e.vencimentoCertificado = Data(-2);
    // The fault is gone by now, so only the expired certificate can stop the reading. The caption
    // still holds the marker set before the failed query.
    fake.SetEmpresa(e);
    f->btnAtualizaStatus->SetEnabled(true);
    f->consultarStatusServicoCTe();
    EXPECT_TRUE(f->pnlStatusComunicacaoManager->Visible());
    EXPECT_TRUE(f->MemoMensagemFalhaComunicacao->Lines()->Text().contains("Certificado vencido em"));
    EXPECT_EQ(f->lblSefaz->Caption(), "antes");
}

TEST_F(Estado, TheCteModeChangeSendsTheWordAndReadsTheReplyBeforeSuccess) {
    Configura();
    TF_eDoc* f = Form();
    f->carregarModosEmissaoCTe();
    f->btnAtualizaStatus->SetEnabled(true);

    // SVC-SP: the word without hyphens, then the status re-read.
    f->comboModo->SetItemIndex(3);
    // Loading the list and the configuration may have sent requests of their own. Clearing them
    // makes the two counted below those of the mode change alone.
    fake.ClearRequests();
    ui.ExpectMessage(mtInformation, "Modo de Emissão alterado com sucesso para SVC-SP");
    f->alterarModoCTe("SVC-SP");
    auto reqs = fake.Requests();
    ASSERT_EQ(reqs.size(), 2);
    EXPECT_EQ(reqs[0].path, "/DorivezOZUZud/cte/modo");
    EXPECT_EQ(reqs[0].query, "Modo=SVCSP");
    EXPECT_EQ(reqs[1].path, "/DorivezOZUZud/cte/status");
    EXPECT_EQ(fake.Empresa("11222333000181").modoCTe, "SVCSP");
    EXPECT_EQ(f->comboModo->ItemIndex(), 3);
    // SVC-SP is a contingency mode too, but on the CT-e tab it asks for no reason; only FS-DA
    // does.
    EXPECT_FALSE(f->GroupBoxMotivoContingencia->Visible());

    // FS-DA: no status query, the reason asked for.
    f->btnAtualizaStatus->SetEnabled(true);
    f->comboModo->SetItemIndex(1);
    fake.ClearRequests();
    ui.ExpectMessage(mtInformation, "Modo de Emissão alterado com sucesso para Contingência FS-DA\rInforme o Motivo da Contingência.");
    f->alterarModoCTe("FS-DA");
    reqs = fake.Requests();
    // The refresh button is on, so a status query would have been possible. The single request
    // shows that the FS-DA path does not make one.
    ASSERT_EQ(reqs.size(), 1);
    EXPECT_EQ(reqs[0].query, "Modo=FSDA");
    EXPECT_TRUE(f->GroupBoxMotivoContingencia->Visible());
    EXPECT_TRUE(f->RichProgresso->Lines()->Text().contains("Modo de emissão alterado para FSDA"));

    // A refused mode: the error, never the success, and the list back on the server's FS-DA.
    f->comboModo->SetItemIndex(2);
    fake.ClearRequests();
    ui.ExpectMessage(mtError, "Problemas ao alterar Modo! Verifique a mensagem em vermelho no campo Progresso!\r"
                              "EspdManModoInvalidoException Modo de emissão inválido: SVCXX");
    f->alterarModoCTe("SVC-XX");
    reqs = fake.Requests();
    ASSERT_EQ(reqs.size(), 2);
    EXPECT_EQ(reqs[1].path, "/DorivezOZUZud/cte/status");
    // The user had picked position 2. The status read after the refusal brings back 1, since the
    // server never left FSDA.
    EXPECT_EQ(f->comboModo->ItemIndex(), 1);
    EXPECT_EQ(fake.Empresa("11222333000181").modoCTe, "FSDA");
    EXPECT_TRUE(f->RichProgresso->Lines()->Text().contains("Modo de emissão inválido"));
    // The value of kSenha must not appear in the progress log, not even when the log quotes a
    // refusal.
    EXPECT_FALSE(f->RichProgresso->Lines()->Text().contains(kSenha));

    // Chosen through the list on the CT-e tab: the CT-e list's mode goes, SVC-SP included.
    for (int i = 0; i < f->PageControl1->PageCount(); ++i)
        f->PageControl1->Pages(i)->SetTabVisible(f->PageControl1->Pages(i) == f->TabSheetCTe);
    f->PageControl1->SetActivePage(f->TabSheetCTe);
    f->btnAtualizaStatus->SetEnabled(true);
    f->comboModo->SetItemIndex(3);
    fake.ClearRequests();
    ui.ExpectConfirm("Deseja realmente mudar o Modo de Transmissão?", mrYes);
    ui.ExpectMessage(mtInformation, "Modo de Emissão alterado com sucesso para SVC-SP");
    f->comboModoSelect(nullptr);
    reqs = fake.Requests();
    // Guards the access to the first request. Their number is left open, as this part only checks
    // that the mode change goes first.
    ASSERT_FALSE(reqs.empty());
    EXPECT_EQ(reqs[0].path, "/DorivezOZUZud/cte/modo");
    EXPECT_EQ(reqs[0].query, "Modo=SVCSP");
    EXPECT_EQ(fake.Empresa("11222333000181").modoCTe, "SVCSP");
    EXPECT_EQ(f->comboModo->ItemIndex(), 3);
}

// Sending and resolving manifests against the fake document server, the
// MDF-e service status and mode, and the situation written back.
#include "tests/edoc/MDFeFixture.h"

using namespace vcl;

namespace kaldo::test {
namespace {

// Each test writes manifests to the database, sets how the fake server will answer for their
// access keys, and then runs the form's send, resolve or status method. Results are read from
// three places: the mdfe row, the form's log lines and the requests or events the server recorded.
class EnvioMDFe : public MDFeTest {
protected:
    // The MDFe tab open on the manifests of key 16, settings loaded.
    TF_eDoc* Abre() {
        TF_eDoc* f = Form();
        for (int i = 0; i < f->PageControl1->PageCount(); ++i)
            f->PageControl1->Pages(i)->SetTabVisible(f->PageControl1->Pages(i) == f->TabSheetMDFe);
        f->PageControl1->SetActivePage(f->TabSheetMDFe);
        f->Q_MDFe->Open();
        // The company's settings supply ServerURL. It is checked at once, because without it a
        // later failure would look like a fault of the send.
        f->configurarParametrosEDoc(Variant(QStringLiteral("11222333000181")));
        EXPECT_FALSE(f->ServerURL.isEmpty());
        // The text is split at the semicolon, so index 0 is "Falha SEFAZ" and index 1 "Queda de
        // energia".
        f->carregarMotivosContingencia(QStringLiteral("Falha SEFAZ;Queda de energia"));
        f->carregarModosEmissaoMDFe();
        return f;
    }
    // The column text goes into the SELECT unchanged, so it can be any SQL expression:
    // "contingencia_data IS NULL" returns "t".
    std::string Coluna(int id, const std::string& coluna) {
        return Sql1("SELECT " + coluna + " FROM kaldo_fis.mdfe WHERE id_mdfe = " + std::to_string(id));
    }
    QStringList Log() { return Form()->RichProgresso->Lines()->ToStringList(); }
    QStringList Caminhos() {
        QStringList out;
        // Keeps what follows the third slash. For a path such as /x/mdfe/status the parts are "",
        // "x", "mdfe" and "status", and part 3 is "status".
        for (const FakeEdocRequest& r : fake.Requests()) out << r.path.section(QLatin1Char('/'), 3);
        return out;
    }
    // Returns a copy. Changing it has no effect on the server until SetEmpresa is called, which is
    // what Ajusta does.
    FakeEdocEmpresa Servidor() { return fake.Empresa(QStringLiteral("11222333000181")); }
    // Reads the whole company state, changes it and writes it all back, so settings made by
    // earlier calls are kept.
    void Ajusta(const std::function<void(FakeEdocEmpresa&)>& mudar) {
        FakeEdocEmpresa e = Servidor();
        mudar(e);
        fake.SetEmpresa(e);
    }
    // A manifest the server holds in `situacao` (its word).
    void NoServidor(int id, int numero, const QString& situacao) {
        // A situation other than the two below keeps the defaults of FakeMDFe. A sent manifest has
        // its protocol and authorisation date cleared, since it has no result yet.
        Ajusta([&](FakeEdocEmpresa& e) {
            FakeMDFe m;
            m.situacao = situacao;
            if (situacao == QLatin1String("REJEITADA")) {
                m.cstat = QStringLiteral("228");
                m.motivo = QStringLiteral("Rejeição: Data de Emissão muito atrasada");
            } else if (situacao == QLatin1String("ENVIADA")) {
                m.cstat = QStringLiteral("103");
                m.motivo = QStringLiteral("Lote recebido com sucesso");
                m.protocolo.clear();
                m.dtAutorizacao.clear();
            }
            m.numero = QString::number(numero);
            m.serie = QStringLiteral("1");
            // Stored under the access key built from id and number, so the same pair has to be
            // given to Manifesto or the server will not find it.
            e.mdfes[QString::fromStdString(Chave(id, numero))] = m;
        });
    }
};

} // namespace

TEST_F(EnvioMDFe, SendAuthorisesReadingTheConsultationByTheFieldsItAskedFor) {
    Manifesto(7301, 331);
    Manifesto(7302, 332);
    Lista(16, 7301);
    Lista(16, 7302);
    TF_eDoc* f = Abre();
    f->transmitirMDFe(f->selecionarMDFe());
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
    for (int id : {7301, 7302}) {
        EXPECT_EQ(Coluna(id, "situacao_mdfe"), "A") << Log().join('\n').toStdString();
        EXPECT_EQ(Coluna(id, "numero_protocolo"), "151260000012345");
        EXPECT_EQ(Coluna(id, "to_char(data_autorizacao, 'DD/MM/YYYY HH24:MI:SS')"), "10/12/2026 08:35:00");
        EXPECT_EQ(Coluna(id, "forma_emissao"), "1");
        // The number follows the id: for 7302 it is 331 + 7302 - 7301 = 332.
        EXPECT_EQ(Coluna(id, "arquivo_mdfe"), "<mdfeProc><MDFe Id=\"MDFe" + Chave(id, 331 + id - 7301) + "\"/></mdfeProc>");
    }
    // One batch of both, accepted by the server's structure check.
    ASSERT_EQ(Servidor().tx2MDFe.size(), 1);
    // The marker appears once for each manifest, so two of them in a single stored text prove that
    // both travelled in one batch.
    EXPECT_EQ(Servidor().tx2MDFe[0].count("incluirenviMDFe"), 2);
    // The send's consultation asks for no status code: the line shows none.
    EXPECT_TRUE(Log().contains("MDFe: 331 : Resultado:   Autorizado o uso do MDF-e")) << Log().join('\n').toStdString();
    // The manifests stay ticked.
    EXPECT_EQ(f->selecionarMDFe()->RecordCount(), 2);
    f->Show();
    FotoMDFe(*f, "F_eDoc_log_mdfe.png");
    f->Close();
}

TEST_F(EnvioMDFe, ALoadListNoteInProcessingRefusesTheSendAContingencyNoteInTypingDoesNot) {
    Manifesto(7303, 333, "D", "sequencial_romaneio = 1001");
    // The note belongs to load list 1001, the one the manifest points to. Its situation P is what
    // blocks the send.
    Notas(1001, 1, 1, 1, "P");
    Lista(16, 7303);
    TF_eDoc* f = Abre();
    ui.ExpectMessage(mtWarning, "Atenção! Não foi possível transmitir MDFe: Documento 333\rPossui nota(s) em que a "
                                "situação não está Autorizada, Cancelada ou Contingência.");
    // This refusal leaves by EAbort, so the caller has to expect the exception. The selection
    // checks in the next test return normally instead.
    EXPECT_THROW(f->transmitirMDFe(f->selecionarMDFe()), EAbort);
    EXPECT_EQ(Coluna(7303, "situacao_mdfe"), "D");
    // No request at all: the notes are checked before even the service status is asked for.
    EXPECT_EQ(fake.RequestCount(), 0);
    // A note in typing passes when its emission form is 2, so the same manifest can now be sent
    // without reopening the form.
    Exec("UPDATE kaldo_nfe.nota_fiscal SET situacao = 'D', forma_emissao = 2");
    f->transmitirMDFe(f->selecionarMDFe());
    EXPECT_EQ(Coluna(7303, "situacao_mdfe"), "A");
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
}

TEST_F(EnvioMDFe, SelectionChecksStopTheSendBeforeAnythingIsWritten) {
    Manifesto(7304, 334);
    // One authorised manifest refuses the whole selection, so 7304, which is in typing, is not
    // sent either.
    Manifesto(7305, 335, "A");
    Lista(16, 7304);
    Lista(16, 7305);
    TF_eDoc* f = Abre();
    ui.ExpectMessage(mtWarning, "Atenção! Somente é permitido enviar MDFe em Digitação!\rUtilize o botão resolver caso "
                                "tenha MDFe em Processamento.");
    f->transmitirMDFe(f->selecionarMDFe());
    // Contingency without a reason.
    Exec("DELETE FROM kaldo_fis.mdfe WHERE id_mdfe = 7305");
    f->comboModo->SetItemIndex(1);
    f->ComboBoxMotivoContingencia->SetItemIndex(-1);
    ui.ExpectMessage(mtWarning, "Atenção! Informe o motivo da Contingência para prosseguir! ");
    f->transmitirMDFe(f->selecionarMDFe());
    EXPECT_EQ(Coluna(7304, "situacao_mdfe"), "D");
    // The status may have been asked for, but no batch reached the server and 7304 is still in
    // typing.
    EXPECT_TRUE(Servidor().tx2MDFe.isEmpty());
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
}

TEST_F(EnvioMDFe, ContingencyLineIsKeyedByItsFirstFieldAndTheManifestKeepsNoContingencyDateOrReason) {
    Manifesto(7306, 336, "D", "contingencia_data = TIMESTAMP '2026-01-02 03:04:05', contingencia_justificativa = 'Antiga'");
    Lista(16, 7306);
    // The outcome is set per access key. The send then reports contingency for this manifest
    // instead of authorising it.
    Ajusta([&](FakeEdocEmpresa& e) { e.desfechosMDFe[QString::fromStdString(Chave(7306, 336))] = "CONTINGENCIA"; });
    // The status read before the send sets the mode from the server's.
    Ajusta([&](FakeEdocEmpresa& e) { e.modoMDFe = QStringLiteral("Contingência Offline"); });
    TF_eDoc* f = Abre();
    // A reason has to be chosen before the send, because the mode read from the server turns to
    // contingency and a missing reason would stop it.
    f->ComboBoxMotivoContingencia->SetItemIndex(1);
    f->transmitirMDFe(f->selecionarMDFe());
    EXPECT_EQ(f->comboModo->ItemIndex(), 1);
    // A manifest issued in contingency stays in processing, with form 2 written. The old date and
    // reason from the insert are cleared.
    EXPECT_EQ(Coluna(7306, "situacao_mdfe"), "P");
    EXPECT_EQ(Coluna(7306, "forma_emissao"), "2");
    // Only an emission form 5 keeps them, and a manifest has forms 1 and 2.
    EXPECT_EQ(Coluna(7306, "contingencia_justificativa IS NULL"), "t");
    EXPECT_EQ(Coluna(7306, "contingencia_data IS NULL"), "t");
    EXPECT_TRUE(Log().contains("MDFe: 336 : Resultado: MDFe emitido em Contingência")) << Log().join('\n').toStdString();
    // The consultation asked for the key the line began with.
    EXPECT_TRUE(Caminhos().contains("consulta")) << Caminhos().join(',').toStdString();
}

TEST_F(EnvioMDFe, TheReselectionRollsBackATransactionLeftOpen) {
    Manifesto(7390, 390);
    Lista(16, 7390);
    TF_eDoc* f = Abre();
    TDatabase* db = DatabaseByName(QStringLiteral("Data_Base"));
    // The transaction is opened on the database object the form finds by the same name, which is
    // why the reselection can see it and end it.
    db->StartTransaction();
    {
        TQuery q;
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        q.SQL().SetText(QStringLiteral("UPDATE KALDO_FIS.MDFE SET SITUACAO_MDFE = 'X' WHERE ID_MDFE = 7390"));
        q.ExecSQL();
    }
    // The rollback undoes the 'X', so the row reads 'D' again, and the manifest is still ticked in
    // the reopened grid.
    f->reselecionarMDFe(f->selecionarMDFe());
    EXPECT_FALSE(db->InTransaction());
    // Runs only when the check above failed. An open transaction would go on holding its lock on
    // the manifest's row.
    if (db->InTransaction()) db->Commit();
    EXPECT_EQ(Coluna(7390, "situacao_mdfe"), "D");
    EXPECT_EQ(f->Q_MDFe->FieldByName(QStringLiteral("SEL"))->AsInteger(), 1);
}

TEST_F(EnvioMDFe, AFailedSendLeavesTheManifestInProcessingAndLogsInRed) {
    // A key one digit short: the server refuses the batch after the manifest went to processing.
    Manifesto(7307, 337, "D", "chave_acesso = left(chave_acesso, 43)");
    Lista(16, 7307);
    TF_eDoc* f = Abre();
    f->transmitirMDFe(f->selecionarMDFe());
    EXPECT_EQ(Coluna(7307, "situacao_mdfe"), "P");
    EXPECT_EQ(Coluna(7307, "usuario_transmissao"), Sql1("SELECT upper(session_user)"));
    EXPECT_TRUE(Log().join('\n').contains("manifesto sem id_3")) << Log().join('\n').toStdString();
    // A rejected manifest: the send writes no D, it stays for the resolve.
    Exec("DELETE FROM kaldo.clausula_in_dados");
    Manifesto(7308, 338);
    Lista(16, 7308);
    Ajusta([&](FakeEdocEmpresa& e) { e.desfechosMDFe[QString::fromStdString(Chave(7308, 338))] = "REJEITADA"; });
    // The open query still holds the old list, so it is closed and opened to pick up 7308.
    f->Q_MDFe->Close();
    f->Q_MDFe->Open();
    f->btnAtualizaStatus->SetEnabled(true);
    f->transmitirMDFe(f->selecionarMDFe());
    // The rejection is logged, but the row stays at P. Only the resolve moves a rejected manifest
    // back to typing, as the next test shows.
    EXPECT_EQ(Coluna(7308, "situacao_mdfe"), "P");
    EXPECT_TRUE(Log().contains("MDFe: 338 : Resultado:   Rejeição: Data de Emissão muito atrasada"))
        << Log().join('\n').toStdString();
}

TEST_F(EnvioMDFe, ResolveByWhatTheServerHolds) {
    struct Caso {
        const char* servidor;   // the server's word
        const char* falha;      // the resolve's error class
        const char* situacao;   // what the manifest becomes
        bool resolve, descarta;
    };
    // A sent manifest goes through the resolve, and the error class decides the rest. When the
    // handle is not found it returns to typing without a discard, a failure returns it to typing
    // with one, and no error leads to a second consultation that finds it authorised.
    const Caso casos[] = {
        {"AUTORIZADA", "", "A", false, false},
        {"REJEITADA", "", "D", false, true},   // rejected: back to typing and discarded without a resolve
        {"ENVIADA", "EspdManCTeHandleNotFoundException", "D", true, false},
        {"ENVIADA", "EspdManFalhaException", "D", true, true},
        {"ENVIADA", "", "A", true, false},     // resolved and consulted again
    };
    int id = 7310;
    for (const Caso& c : casos) {
        ++id;
        const int numero = id - 7000;
        // Each round works with a single manifest. Entries left from an earlier round would join
        // the selection, and some of those are no longer in processing.
        Exec("DELETE FROM kaldo.clausula_in_dados");
        Manifesto(id, numero, "P");
        Lista(16, id);
        NoServidor(id, numero, QString::fromLatin1(c.servidor));
        Ajusta([&](FakeEdocEmpresa& e) {
            // An empty class makes the resolve succeed. The events are cleared so that the checks
            // below see this round alone.
            e.falhaResolveMDFe = QString::fromLatin1(c.falha);
            e.eventosMDFe.clear();
        });
        TF_eDoc* f = Abre();
        f->Q_MDFe->Close();
        f->Q_MDFe->Open();
        f->resolverMDFe(f->selecionarMDFe());
        EXPECT_EQ(Coluna(id, "situacao_mdfe"), c.situacao) << c.servidor << c.falha << Log().join('\n').toStdString();
        const QStringList eventos = Servidor().eventosMDFe;
        const QString chave = QString::fromStdString(Chave(id, numero));
        // Both events are compared as true or false, so a resolve or discard that should not have
        // happened fails the case too.
        EXPECT_EQ(eventos.contains("resolve|" + chave), c.resolve) << c.falha;
        EXPECT_EQ(eventos.contains("descarta|" + chave), c.descarta) << c.falha;
        // Drops the form so that Form() builds a new one for the next case, with an empty log and
        // no open query. The pointer has to be cleared, or the deleted form would be used again.
        delete form;
        form = nullptr;
    }
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
}

TEST_F(EnvioMDFe, ResolveOnlyInNormalModeAndOnlyManifestsInProcessing) {
    Manifesto(7320, 320, "D");
    Lista(16, 7320);
    TF_eDoc* f = Abre();
    // The manifest is in typing, so both conditions are broken here. The warning about the mode is
    // the one that appears, which shows that the mode is checked first.
    f->comboModo->SetItemIndex(1);
    ui.ExpectMessage(mtWarning, "Atenção! Somente é possível utilizar o Resolve no modo Normal!");
    f->resolverMDFe(f->selecionarMDFe());
    f->comboModo->SetItemIndex(0);
    ui.ExpectMessage(mtWarning, "Atenção! Somente é permitido resolver MDFe em Processamento!\rUtilize o botão enviar "
                                "caso tenha MDFe em Digitação.");
    f->resolverMDFe(f->selecionarMDFe());
    // Neither refusal contacted the server.
    EXPECT_EQ(fake.RequestCount(), 0);
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
}

TEST_F(EnvioMDFe, StatusReplyAndModeChange) {
    Manifesto(7321, 321);
    Lista(16, 7321);
    TF_eDoc* f = Abre();
    // Goes through the server, whose mode is normal at this point: index 0 and no reason box.
    f->consultarStatusServicoMDFe();
    EXPECT_EQ(f->lblAmbiente->Caption(), "Homologação");
    EXPECT_EQ(f->lblSefaz->Caption(), "Serviço em Operação");
    EXPECT_EQ(f->comboModo->ItemIndex(), 0);
    EXPECT_FALSE(f->GroupBoxMotivoContingencia->Visible());
    // A canonical reply whose mode word is "Contingência Offline".
    f->lerStatusServicoMDFe(FakeEdocServer::StatusReply(QStringLiteral("Produção"), QStringLiteral("Contingência Offline")));
    EXPECT_EQ(f->lblAmbiente->Caption(), "Produção");
    EXPECT_EQ(f->comboModo->ItemIndex(), 1);
    EXPECT_TRUE(f->GroupBoxMotivoContingencia->Visible());
    ui.ExpectMessage(mtInformation, "Modo de Emissão alterado com sucesso para Contingência \rInforme o Motivo da Contingência.");
    // The form's word is CONTINGENCIA, while the server stores "Contingência Offline", so the two
    // are translated into each other. The message also asks for the reason, which the return to
    // normal does not.
    f->alterarModoMDFe(QStringLiteral("CONTINGENCIA"));
    EXPECT_EQ(Servidor().modoMDFe, "Contingência Offline");
    ui.ExpectMessage(mtInformation, "Modo de Emissão alterado com sucesso para Normal");
    f->alterarModoMDFe(QStringLiteral("NORMAL"));
    EXPECT_FALSE(f->GroupBoxMotivoContingencia->Visible());
    EXPECT_EQ(Servidor().modoMDFe, "Normal");
    // The status button of the tab goes to the MDF-e service.
    f->btnAtualizaStatus->SetEnabled(true);
    // Forgets the requests of the mode changes, so the list compared below holds the status
    // request alone.
    fake.ClearRequests();
    f->consultarStatusServicoFacade();
    EXPECT_EQ(Caminhos(), QStringList{"status"});
    EXPECT_TRUE(fake.LastRequest().path.contains("/mdfe/"));
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
}

// The line has 14 values in the order the request named them. The third is the motivo, since no
// cstat was asked for. The result has cstat inserted empty as its third value, so "Autorizado"
// moves to the fourth, and nlote, here 7, is dropped because the reader's order has no place for
// it. It needs neither form nor database.
TEST(LinhaMDFe, AFieldIsTakenByTheNameTheRequestAskedFor) {
    // The send asks without cstat: the reader's order gets it empty.
    const QString linha = QStringLiteral("P1|K|Autorizado|AUTORIZADA|0||||10|1||||7");
    EXPECT_EQ(LinhaMDFeNaOrdemDaConsulta(linha, "|",
                                         "nprotenvio,chave,motivo,situacao,envemail,email,dtCancelamento,dtAutorizacao,"
                                         "nmdf,serie,nprotcanc,dtEncerramento,nprotenc,nlote"),
              "P1|K||Autorizado|AUTORIZADA|0||||10|1|||");
}

// A batch of twenty manifests: one send, and per manifest the send's
// consultation and the XML's (bench/mdfe times it).
TEST_F(EnvioMDFe, ABatchOfTwentyIsOneSendAndTwoConsultationsEach) {
    for (int i = 0; i < 20; ++i) {
        Manifesto(7501 + i, 551 + i);
        Lista(16, 7501 + i);
    }
    TF_eDoc* f = Abre();
    TQuery* selecao = f->selecionarMDFe();
    // Clears whatever opening the tab and selecting requested, so the counts belong to the send
    // alone.
    fake.ClearRequests();
    f->transmitirMDFe(selecao);
    EXPECT_EQ(Sql1("SELECT count(*) FROM kaldo_fis.mdfe WHERE situacao_mdfe = 'A'"), "20") << Log().join('\n').toStdString();
    EXPECT_EQ(Caminhos().count("envia"), 1);
    // The count grows with the number of manifests while the batch stays one, so an extra
    // consultation per manifest would show here as 60.
    EXPECT_EQ(Caminhos().count("consulta"), 20 + 20);
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
}

} // namespace kaldo::test

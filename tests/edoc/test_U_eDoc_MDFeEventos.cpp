// The events of authorised manifests against the fake document server:
// cancellation, closing, driver inclusion, e-mail, XML export and remarks;
// and the manifests of a load list or trip, the trip-monitoring hand-off.
#include "tests/edoc/MDFeFixture.h"

#include "edoc/dialogs/U_eDocCancelamento.h"
#include "edoc/dialogs/U_eDocObservacao.h"
#include "forms/base/C_PesquisaGlobal5.h"
#include "integrations/U_IntegracaoMonitoramentoViagens.h"

#include <QDir>
#include <QFile>

using namespace vcl;

namespace kaldo::test {
namespace {

// Each test starts from manifests that are authorised in the database and also known to the
// server, runs one event through the form's facade or button handler, and then compares the mdfe
// row with the event text the server recorded. Dialogs are registered before the call that opens
// them, in the order they will appear.
class EventosMDFe : public MDFeTest {
protected:
    void SetUp() override {
        MDFeTest::SetUp();
        // The tests insert load lists with fixed numbers from this range, so rows already there
        // would collide with them.
        Exec("DELETE FROM kaldo_ven.romaneio WHERE sequencial_romaneio BETWEEN 1001 AND 1009");
    }
    TF_eDoc* Abre() {
        TF_eDoc* f = Form();
        for (int i = 0; i < f->PageControl1->PageCount(); ++i)
            f->PageControl1->Pages(i)->SetTabVisible(f->PageControl1->Pages(i) == f->TabSheetMDFe);
        f->PageControl1->SetActivePage(f->TabSheetMDFe);
        // Reads the list as it is now. A test that changes manifests or the list afterwards has to
        // close and open the query again.
        f->Q_MDFe->Open();
        f->configurarParametrosEDoc(Variant(QStringLiteral("11222333000181")));
        f->carregarModosEmissaoMDFe();
        return f;
    }
    std::string Coluna(int id, const std::string& coluna) {
        return Sql1("SELECT " + coluna + " FROM kaldo_fis.mdfe WHERE id_mdfe = " + std::to_string(id));
    }
    QStringList Log() { return Form()->RichProgresso->Lines()->ToStringList(); }
    FakeEdocEmpresa Servidor() { return fake.Empresa(QStringLiteral("11222333000181")); }
    void Ajusta(const std::function<void(FakeEdocEmpresa&)>& mudar) {
        FakeEdocEmpresa e = Servidor();
        mudar(e);
        fake.SetEmpresa(e);
    }
    // An authorised manifest the server holds too.
    void Autorizado(int id, int numero, const std::string& situacao = "A") {
        // The protocol is a fixed prefix followed by the id: 7401 gives 15126000007401. The event
        // texts are checked against that number, so a protocol taken from the wrong manifest
        // shows.
        Manifesto(id, numero, situacao, "numero_protocolo = '1512600000" + std::to_string(id) + "', "
                                        "data_autorizacao = TIMESTAMP '2026-12-10 08:35:00'");
        Lista(16, id);
        Ajusta([&](FakeEdocEmpresa& e) {
            FakeMDFe m;
            m.numero = QString::number(numero);
            m.serie = QStringLiteral("1");
            // The text after the closing tag is there on purpose: the cancellation test checks
            // that it is cut off.
            m.xmlCancelamento = QStringLiteral("<procCancMDFe><x/></procCancMDFe>lixo depois");
            // The server finds the manifest by this key, so it is built from the same id and
            // number as the database row.
            e.mdfes[QString::fromStdString(Chave(id, numero))] = m;
        });
    }
    QStringList Eventos(const QString& tipo) {
        QStringList out;
        // Events are recorded as type, bar and content. The bar is part of the comparison, so a
        // type that merely begins with the same letters does not match, and only the content is
        // returned.
        for (const QString& e : Servidor().eventosMDFe)
            if (e.startsWith(tipo + "|")) out << e.mid(tipo.size() + 1);
        return out;
    }
    // A button's handler as the guarded dispatch runs it: a refusal ends it quietly.
    template <class F>
    void Botao(F&& f) {
        // Only EAbort is swallowed. Other exceptions leave the helper and fail the test.
        try {
            f();
        } catch (const EAbort&) {
        }
    }
    // Only registers the dialog's answer; the typing happens when the form opens it. It therefore
    // has to be called after the confirmation is registered and before the event is started.
    void Justifica(const QString& texto) {
        ui.ExpectModal<TF_eDocCancelamento>([this, texto](TF_eDocCancelamento& d) {
            ui.robot.Type(d.MemoJustificativaCancelamento, texto);
            EXPECT_TRUE(ui.robot.Click(d.B_Sair).Ok());
        });
    }
};

const QString kJustificativa = QStringLiteral("Carga devolvida antes da saída do veículo");

} // namespace

TEST_F(EventosMDFe, CancellationRefusesTheClosedOneAndCancelsTheAuthorised) {
    Autorizado(7401, 401);
    Autorizado(7402, 402, "E");
    TF_eDoc* f = Abre();
    ui.ExpectMessage(mtConfirmation, "Deseja realmente Cancelar esta(s) MDFe(s)?").Answer(mrYes);
    Justifica(kJustificativa);
    // The second manifest is closed, and its warning comes after the justification was given and
    // the first one was cancelled. That cancellation stays, so a selection can end partly done.
    ui.ExpectMessage(mtWarning, "Atenção! Somente é permitido cancelar uma MDFe na situação \"Autorizada\"!");
    Botao([&] { f->cancelarFacade(); });
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
    EXPECT_EQ(Coluna(7401, "situacao_mdfe"), "C") << Log().join('\n').toStdString();
    EXPECT_EQ(Coluna(7401, "numero_protocolo_cancelamento"), "151260000077777");
    EXPECT_EQ(Coluna(7401, "justificativa_cancelamento"), kJustificativa.toStdString());
    EXPECT_EQ(Coluna(7402, "situacao_mdfe"), "E");
    const QStringList cancela = Eventos("cancela");
    // One event only: the closed manifest was refused before a request went out for it.
    ASSERT_EQ(cancela.size(), 1);
    // The comparison stops at DHEvento= because the value that follows is the time of the run.
    EXPECT_TRUE(cancela[0].startsWith("ChaveNota=" + QString::fromStdString(Chave(7401, 401)) + "&Justificativa=" +
                                      kJustificativa + "&DHEvento="))
        << cancela[0].toStdString();
    EXPECT_TRUE(Log().contains("Evento registrado e vinculado a MDF-e")) << Log().join('\n').toStdString();
}

TEST_F(EventosMDFe, ARefusedCancellationRaisesItsTextAndLeavesProcessing) {
    Autorizado(7403, 403);
    // Makes the server answer the cancellation with a refusal code in place of the one for a
    // registered event.
    Ajusta([](FakeEdocEmpresa& e) { e.cancelaMDFeCodigo = "101"; });
    TF_eDoc* f = Abre();
    ui.ExpectMessage(mtConfirmation, "Deseja realmente Cancelar esta(s) MDFe(s)?").Answer(mrYes);
    Justifica(kJustificativa);
    Botao([&] { f->cancelarFacade(); });
    // The row was set to processing before the request, and the refusal does not set it back to
    // authorised. No cancellation protocol is written.
    EXPECT_EQ(Coluna(7403, "situacao_mdfe"), "P");
    EXPECT_EQ(Coluna(7403, "numero_protocolo_cancelamento IS NULL"), "t");
    EXPECT_TRUE(Log().contains("Rejeição: Cancelamento não permitido")) << Log().join('\n').toStdString();
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
}

TEST_F(EventosMDFe, CancelledAtTheServerKeepsTheXmlUpToItsClosingTag) {
    Autorizado(7404, 404);
    Ajusta([&](FakeEdocEmpresa& e) {
        // A reference into the map of the copied state. The change reaches the server when Ajusta
        // writes the copy back.
        FakeMDFe& m = e.mdfes[QString::fromStdString(Chave(7404, 404))];
        m.situacao = "CANCELADA";
        m.dtCancelamento = "11/12/2026 09:10:11";
    });
    TF_eDoc* f = Abre();
    // Called directly, with key and id, so neither a selection nor a dialog is involved.
    f->setarSituacaoMDFeCancelado(QString::fromStdString(Chave(7404, 404)), 7404);
    EXPECT_EQ(Coluna(7404, "situacao_mdfe"), "C");
    EXPECT_EQ(Coluna(7404, "xml_cancelamento"), "<procCancMDFe><x/></procCancMDFe>");
    // Day 11 and month 12 differ, so a date read with the two swapped would come back as 12/11 and
    // fail.
    EXPECT_EQ(Coluna(7404, "to_char(data_cancelamento, 'DD/MM/YYYY HH24:MI:SS')"), "11/12/2026 09:10:11");
}

TEST_F(EventosMDFe, ClosingWritesEOnlyWhenTheServerReportsIt) {
    for (bool encerra : {false, true}) {
        const int id = encerra ? 7406 : 7405;
        // The manifest of the first round would otherwise still be in the list and be closed along
        // with the second.
        Exec("DELETE FROM kaldo.clausula_in_dados");
        Autorizado(id, id - 7000);
        // In the first round the server takes the event but does not report the manifest as
        // closed, so the row has to stay at A.
        Ajusta([&](FakeEdocEmpresa& e) { e.encerraMDFeSemEncerrar = !encerra; });
        TF_eDoc* f = Abre();
        // Form() can return the form of the first round with its query still open, so the query is
        // reopened to show this round's manifest.
        f->Q_MDFe->Close();
        f->Q_MDFe->Open();
        f->btnAtualizaStatus->SetEnabled(true);
        ui.ExpectMessage(mtConfirmation, "Deseja realmente Encerrar esta(s) MDFe(s)?").Answer(mrYes);
        Botao([&] { f->encerrarFacade(); });
        EXPECT_EQ(Coluna(id, "situacao_mdfe"), encerra ? "E" : "A") << Log().join('\n').toStdString();
        if (encerra) {
            EXPECT_EQ(Coluna(id, "numero_protocolo_encerramento"), "151260000099999");
            EXPECT_EQ(Coluna(id, "usuario_encerramento"), Sql1("SELECT upper(session_user)"));
        }
        const QStringList linhas = Eventos("encerra");
        // The server keeps the events of both rounds, which is why the last one is examined. An
        // event is sent in the first round too, although nothing is written then.
        ASSERT_FALSE(linhas.isEmpty());
        // Closed in the emitter's own state and town.
        EXPECT_TRUE(linhas.last().contains("&NumProtocolo=1512600000" + QString::number(id) +
                                           "&SequenciaEvento=1&DataEncerramento="))
            << linhas.last().toStdString();
        EXPECT_TRUE(linhas.last().endsWith("&CodUfEncerramento=51&CodMunicipioEncerramento=5103403")) << linhas.last().toStdString();
    }
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
}

TEST_F(EventosMDFe, DriverInclusionPostsOneEventPerManifestAndStopsAtANonAuthorisedOne) {
    // Function 7 marks the drivers. Pedro has it and Ana has 3, so the search dialog is expected
    // to offer one employee.
    Exec("UPDATE kaldo.config_kaldo SET codigo_funcao_motorista = 7");
    Exec("INSERT INTO kaldo_ven.entidade (id_entidade, razao_social, cpf_cnpj, tipo_pessoa) VALUES "
         "(900, 'Pedro Condutor', '987.654.321-00', 'F'), (901, 'Ana Caixa', '111.222.333-44', 'F')");
    Exec("INSERT INTO kaldo_rh.funcionario (username, id_entidade, codigo_funcionario, codigo_funcao) VALUES "
         "('PEDRO', 900, 55, 7), ('ANA', 901, 56, 3)");
    Autorizado(7407, 407);
    Autorizado(7408, 408);
    TF_eDoc* f = Abre();
    // Registers the answer to one search dialog. It is called before each click on the button,
    // because each click opens the dialog again.
    auto escolhe = [this] {
        ui.ExpectModal<TF_PesquisaGlobal5>([this](TF_PesquisaGlobal5& p) {
            // Only the employees of the driver function.
            EXPECT_EQ(p.Query->RecordCount(), 1);
            ui.robot.Click(p.B_OK);
        });
    };
    escolhe();
    f->btnInserirCondutorClick(f->btnInserirCondutor);
    const QStringList eventos = Eventos("inccond");
    ASSERT_EQ(eventos.size(), 2);
    // Ids and numbers rise together: i = 1 stands for manifest 7408 with number 408. The CPF
    // 987.654.321-00 is sent and stored as digits only.
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(eventos[i].startsWith("ChaveNota=" + QString::fromStdString(Chave(7407 + i, 407 + i)) + "&DHEvento="));
        EXPECT_TRUE(eventos[i].endsWith("&NumProtocolo=1512600000" + QString::number(7407 + i) +
                                        "&SequenciaEvento=1&Documento=ICO&NomeCondutor=Pedro Condutor&CPFCondutor=98765432100"))
            << eventos[i].toStdString();
    }
    EXPECT_EQ(Sql1("SELECT string_agg(id_mdfe || ':' || nome || ':' || cpf, ',' ORDER BY id_mdfe) FROM kaldo_fis.mdfe_motorista"),
              "7407:Pedro Condutor:98765432100,7408:Pedro Condutor:98765432100");
    // A manifest in typing first in the selection stops the loop before any event.
    Exec("UPDATE kaldo_fis.mdfe SET situacao_mdfe = 'D', numero_mdfe = 400 WHERE id_mdfe = 7408");
    f->Q_MDFe->Close();
    f->Q_MDFe->Open();
    escolhe();
    ui.ExpectMessage(mtWarning, "Atenção! Somente é permitido inserir um novo condutor para uma MDFe na situação \"Autorizada\"!");
    f->btnInserirCondutorClick(f->btnInserirCondutor);
    // Still the two events of the first click.
    EXPECT_EQ(Eventos("inccond").size(), 2);
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
}

TEST_F(EventosMDFe, EmailGoesToEveryFAAddressOfThePartiesAndTypingIsRefused) {
    // A cancelled manifest may be mailed too, so this also covers the second permitted situation.
    Autorizado(7409, 409, "C");
    Exec("INSERT INTO kaldo_ven.entidade (id_entidade, razao_social) VALUES (500, 'Empresa Um'), (610, 'Cliente Campinas')");
    // Of the four addresses, the one of type CO is left out, so three mails are expected.
    Exec("INSERT INTO kaldo_ven.entidade_email (id_entidade, email, tipo_mail, id_cliente_mail) VALUES "
         "(610, 'fiscal@cliente.com.br', 'FA', 1), (610, 'compras@cliente.com.br', 'FA', 2), "
         "(610, 'diretoria@cliente.com.br', 'CO', 3), (500, 'mdfe@um.com.br', 'FA', 4)");
    Exec("INSERT INTO kaldo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, id_entidade_dest) VALUES (950, 1, 'A', 610)");
    // Ties note 950 to the manifest. Its recipient, entity 610, is how the customer's addresses
    // are found.
    Documento(7409, 3, 3, "id_nota_fiscal", "950");
    TF_eDoc* f = Abre();
    ui.ExpectMessage(mtConfirmation, "Deseja reenviar o email da MDFe?").Answer(mrYes);
    Botao([&] { f->reenviarEmailFacade(); });
    const QStringList emails = Eventos("email");
    ASSERT_EQ(emails.size(), 3) << Log().join('\n').toStdString();
    // The mail request separates its fields with line breaks, unlike the other events, which use
    // an ampersand.
    EXPECT_EQ(emails[0], "EmailDestinatario=mdfe@um.com.br\r\nChaveNota=" + QString::fromStdString(Chave(7409, 409)) +
                             "\r\nEmailCCo=\r\nEmailCC=\r\nAssunto=Envio de Manifesto Eletrônico de Documentos Fiscais\r\n"
                             "Texto=Segue em anexo o XML e o PDF do Manifesto Eletrônico de Documentos Fiscais\r\nAnexaPDF=1");
    EXPECT_TRUE(Log().contains("Email enviado com sucesso! MDFe: 409 ! Destinatário :fiscal@cliente.com.br"))
        << Log().join('\n').toStdString();
    Exec("UPDATE kaldo_fis.mdfe SET situacao_mdfe = 'D'");
    // The grid still shows the old situation, so the query is reopened before the refusal is
    // tried.
    f->Q_MDFe->Close();
    f->Q_MDFe->Open();
    ui.ExpectMessage(mtWarning, "Para a(s) mdfe(s) 409 selecionada(s) não é permitido envio de email! Somente é permitido "
                                "enviar e-mail de MDFes Autorizadas ou Canceladas! ");
    Botao([&] { f->reenviarEmailFacade(); });
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
}

TEST_F(EventosMDFe, XmlExportSavesTheServersXmlByKeyAndInvalidationIsNotDeveloped) {
    Autorizado(7410, 410);
    QTemporaryDir pasta;
    TF_eDoc* f = Abre();
    ui.ExpectMessage(mtConfirmation, "Deseja realmente Exportar o XML?").Answer(mrYes);
    // Registered after the confirmation, since the folder is asked for only once the question is
    // answered with yes.
    ui.ExpectFolder(pasta.path());
    Botao([&] { f->exportarXmlFacade(); });
    const QString chave = QString::fromStdString(Chave(7410, 410));
    QFile x(QDir(pasta.path()).filePath(chave + ".xml"));
    ASSERT_TRUE(x.open(QIODevice::ReadOnly)) << Log().join('\n').toStdString();
    // Compared as bytes: the file holds the server's XML as it came, with nothing added before or
    // after.
    EXPECT_EQ(x.readAll(), ("<mdfeProc><MDFe Id=\"MDFe" + chave + "\"/></mdfeProc>").toUtf8());
    EXPECT_TRUE(Log().contains("Xml gerado com Sucesso no caminho: " + pasta.path()));
    ui.ExpectMessage(mtInformation, "Falta Desenvolver!");
    f->inutilizarFacade();
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
}

TEST_F(EventosMDFe, RemarksOfTwoManifestsInTypingAreWrittenToBoth) {
    Manifesto(7411, 411);
    Manifesto(7412, 412, "D", "informacao_complementar = 'Antiga'");
    Lista(16, 7411);
    Lista(16, 7412);
    TF_eDoc* f = Abre();
    ui.ExpectModal<TF_eDocObservacao>([this](TF_eDocObservacao& d) {
        ui.robot.Focus(d.DBMemo1);
        // Selects the whole memo, so that the typed text replaces the remark already in it and is
        // not added to it.
        ui.robot.PressKey(d.DBMemo1, 'A', TShiftState() << ssCtrl);
        ui.robot.Type(d.DBMemo1, QStringLiteral("Descarga pela doca 3"));
        // The question appears during the click on B_Grava, while the dialog is still open, so it
        // has to be registered here before that click.
        ui.ExpectMessageBox(QStringLiteral("Atenção! Existe mais de uma MDFe selecionada. Esta observação será aplicada em "
                                           "todas MDFe´s selecionadas.\rCofirma a operação?"),
                            QStringLiteral("Atenção"), IDYES);
        EXPECT_TRUE(ui.robot.Click(d.B_Grava).Ok());
    });
    Botao([&] { f->btnObservacaoMDFeClick(f->btnObservacaoMDFe); });
    // Both rows get the new text, and the 'Antiga' of the second one is gone.
    EXPECT_EQ(Sql1("SELECT string_agg(informacao_complementar, ',' ORDER BY id_mdfe) FROM kaldo_fis.mdfe"),
              "Descarga pela doca 3,Descarga pela doca 3");
    // One authorised manifest is enough to refuse the edit for the whole selection, so just the
    // warning is expected and no dialog.
    Exec("UPDATE kaldo_fis.mdfe SET situacao_mdfe = 'A' WHERE id_mdfe = 7412");
    ui.ExpectMessage(mtWarning, "Somente é permitido alterar observações de MDFe em digitaçao!");
    Botao([&] { f->btnObservacaoMDFeClick(f->btnObservacaoMDFe); });
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
}

// ---------------------------------------------------------------- load lists and trips
TEST_F(EventosMDFe, ManifestsOfALoadListOrTripAppearOnTheTab) {
    // 1002 is the transhipment, with 1001 as its master. 1003 has no manifest and serves the last
    // step.
    Exec("INSERT INTO kaldo_ven.romaneio (sequencial_romaneio, codigo_empresa, sequencial_romaneio_mestre) VALUES "
         "(1001, 1, NULL), (1002, 1, 1001), (1003, 1, NULL)");
    Manifesto(7413, 413, "D", "sequencial_romaneio = 1001");
    Manifesto(7414, 414, "D", "id_cte_viagem = 70");
    Manifesto(7415, 415, "D", "sequencial_romaneio = 1001, situacao_fechamento = 'A'");
    TF_eDoc* f = Form();
    // A transhipment load list shows its master's manifests, unticked.
    f->verificarMDFeViagem(1002, 70);
    EXPECT_TRUE(f->TabSheetMDFe->TabVisible());
    QList<int> ids;
    for (f->Q_MDFe->First(); !f->Q_MDFe->Eof(); f->Q_MDFe->Next()) {
        ids << f->Q_MDFe->FieldByName("ID_MDFE")->AsInteger();
        EXPECT_EQ(f->Q_MDFe->FieldByName("SEL")->AsInteger(), 0);
    }
    EXPECT_EQ(ids, (QList<int>{7413, 7414}));
    // A load list without manifests leaves the tab as it was.
    f->verificarMDFeViagem(1003, 0);
    EXPECT_TRUE(f->TabSheetMDFe->TabVisible());
    EXPECT_EQ(f->Q_MDFe->RecordCount(), 2);
}

TEST_F(EventosMDFe, ScrollingTheRowsOfOneTripLooksItsManifestsUpOnce) {
    Manifesto(7416, 416, "D", "id_cte_viagem = 70");
    TF_eDoc* f = Form();
    Exec("DELETE FROM kaldo.clausula_in_dados");
    // The Viagem grid's rows: three of trip 70, one of trip 71.
    f->Q_Viagem->SQL().SetText(QStringLiteral("SELECT x AS id_cte, CASE WHEN x < 4 THEN 70 ELSE 71 END AS id_cte_viagem, "
                                              "1 AS codigo_empresa FROM generate_series(1, 4) x ORDER BY x"));
    for (int i = 0; i < f->PageControl1->PageCount(); ++i)
        f->PageControl1->Pages(i)->SetTabVisible(f->PageControl1->Pages(i) == f->TabSheetViagem);
    int consultas = 0;
    // Counts the look-ups by hooking the query that makes them. It is set before Q_Viagem opens,
    // because the first row can already cause one.
    f->Q_VerificaFatVia_MDFe->AfterOpen = [&](TDataSet*) { ++consultas; };
    f->Q_Viagem->Open();
    // The body is empty because moving the cursor is what sets off the look-up.
    for (f->Q_Viagem->First(); !f->Q_Viagem->Eof(); f->Q_Viagem->Next()) {
    }
    // Four rows but two trips: a look-up happens only when the trip differs from the one
    // remembered. Once per row would give at least 4.
    EXPECT_EQ(consultas, 2);
    EXPECT_EQ(f->v_sequencial_viagem_selecionada, 71);
}

TEST_F(EventosMDFe, HandOffTakesTheMonitoredLoadListsWithoutNotesInGeneration) {
    Exec("UPDATE kaldo_ven.parametros SET utiliza_monitoramento_viagem = 1, layout_integracao = 'T' WHERE codigo_empresa = 1");
    // 1002 is a transhipment under master 1009, a number that needs no row of its own here.
    Exec("INSERT INTO kaldo_ven.romaneio (sequencial_romaneio, codigo_empresa, sequencial_romaneio_mestre, transbordo_carga) "
         "VALUES (1001, 1, NULL, 0), (1002, 1, 1009, 1), (1003, 1, NULL, 0)");
    Notas(1001, 1, 1, 1);
    Notas(1002, 1, 2, 1);
    Notas(1003, 1, 3, 1);
    // The note of 1003 is in generation, which keeps that load list out although it is on the list
    // with the other two.
    Exec("UPDATE kaldo_mat.nota_saida SET situacao = CASE WHEN sequencial_romaneio = 1003 THEN 'G' ELSE 'I' END");
    for (int r : {1001, 1002, 1003}) Lista(14, r);
    TF_eDoc* f = Form();
    f->enviarIntegracaoMonitoramentoViagem();
    // Two load lists handed over (the transhipment under its master), none by the one with a note in generation.
    // The centre hands over no company here (no grid row in focus), so the screen stops at the login look-up;
    // its log text comes back to the centre's log.
    const QString kLogin = QStringLiteral("Atenção, recurso login não parametrizado no Console de Integração");
    const QString kRecurso =
        QStringLiteral("Atenção, recurso Authenticate não parametrizado na API 0, verifique no console de Integração.");
    // The pair of login and resource errors comes twice, once for each load list handed over. A
    // third pair would mean that 1003 had been taken as well.
    EXPECT_EQ(Log(), (QStringList{"Iniciando Integração Trafegus", " ",
                                  "Erro: " + kLogin, kRecurso, "", " ", "Erro: " + kLogin, kRecurso, ""}));
    ASSERT_NE(F_IntegracaoMonitoramentoViagens, nullptr);
    // The last one handed over was 1002, and it carries the number of its master.
    EXPECT_EQ(F_IntegracaoMonitoramentoViagens->vSequencialRomaneio, 1009);
}

} // namespace kaldo::test

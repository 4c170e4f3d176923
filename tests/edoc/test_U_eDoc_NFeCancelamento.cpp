// The centre's NF-e cancellation, e-mail re-send and XML export against the
// fake document server, from the Romaneio tab.
#include "tests/edoc/CancelamentoFixture.h"

#include "platform/ui/cxGridRobot.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QScrollBar>
#include <QTextEdit>

#include <cstdio>

using namespace vcl;
using namespace kaldo;
using namespace kaldo::test;

namespace {

// Has neither a line break nor an ampersand, so it passes the dialog's check and reaches the
// server exactly as typed. Tests that compare the server's record rely on that.
const QString kJustificativa = QStringLiteral("Cliente desistiu da compra");

// Tests here run in a fixed order: Prepara seeds the database and the fake server, the expected
// dialogs are queued on ui, and then Cancela, Reenvia or Exporta runs the handler. Dialogs open
// inside that call, so an expectation queued afterwards comes too late. Results are then read back
// from three places: the tables through Col, the server's record through Servidor, and the
// progress log through Log.
class CentroCancela : public CancelamentoTest {
protected:
    void TearDown() override {
        if (contando_) {
            // The counting wrapper has to go first. It holds the name and argument types that the
            // renamed original takes back in the next statement.
            Exec("DROP FUNCTION kaldo_nfe_pkg_nota_fiscal.cancelar_nfe(numeric, numeric, text, timestamp without time zone, "
                 "text, numeric, numeric)");
            Exec("ALTER FUNCTION kaldo_nfe_pkg_nota_fiscal.cancelar_nfe_real(numeric, numeric, text, timestamp without time zone, "
                 "text, numeric, numeric) RENAME TO cancelar_nfe");
            Exec("DROP TABLE public.teste_chamadas_cancelar_nfe");
        }
        CancelamentoTest::TearDown();
    }
    // The notes known to the server as authorised; the Romaneio tab open on
    // them with `marcadas` ticked; the settings loaded.
    void Prepara(int n, const std::vector<int>& marcadas, const std::vector<int>& leitor = {}, int exige = 0) {
        // The reader notes and the requirement flag are passed straight on to Notas. With the
        // defaults no note is a reader note.
        Notas(n, leitor, exige);
        Exec("UPDATE kaldo_nfe.nota_fiscal SET id_entidade_dest = 60, data_emissao = TIMESTAMP '2026-12-15 09:00:00'");
        Exec("INSERT INTO kaldo_ven.entidade (id_entidade, razao_social) VALUES (60, 'Mercado Sessenta')");
        FakeEdocEmpresa e = fake.Empresa(Empresa().cnpj);
        for (int i = 1; i <= n; ++i) e.chavesNFe.insert(Chave(i));
        // e is a copy, so the keys added above reach the fake server only when the company is
        // stored again. Tests that change the server's behaviour follow the same read, change and
        // store pattern.
        fake.SetEmpresa(e);
        Lista(14, 1001);
        TF_eDoc* f = Form();
        for (int i = 0; i < f->PageControl1->PageCount(); ++i)
            f->PageControl1->Pages(i)->SetTabVisible(f->PageControl1->Pages(i) == f->TabSheetRomaneio);
        f->PageControl1->SetActivePage(f->TabSheetRomaneio);
        f->Q_Romaneio->Open();
        // Tests that change a company setting read by this call must call it again, as the boleto
        // test does.
        f->configurarParametrosEDoc(Variant());
        // A failed ASSERT leaves Prepara but not the test that called it. The test body would then
        // go on with no note ticked.
        ASSERT_FALSE(f->ServerURL.isEmpty());
        f->carregarModosEmissaoNFe();
        Marca(marcadas);
    }
    // Needs Q_Romaneio open, because Locate searches its rows. It sets ticks and never clears one,
    // so a second call adds to the selection already there.
    void Marca(const std::vector<int>& notas) {
        TQuery* q = Form()->Q_Romaneio;
        for (int id : notas) {
            ASSERT_TRUE(q->Locate(QStringLiteral("id"), id)) << id;
            q->Edit();
            q->FieldByName(QStringLiteral("sel"))->SetAsInteger(1);
            q->Post();
        }
    }
    // Pads the id on the left with threes to the 44 characters of an access key. For id 2 that is
    // 43 threes followed by 2, and for id 12 it is 42 threes followed by 12.
    static QString Chave(int id) { return QString(44 - QString::number(id).size(), QLatin1Char('3')) + QString::number(id); }
    // The column text is pasted into the SELECT, so an expression works as well as a name:
    // "situacao IS NULL" comes back as "t" when true. Another table can be named as long as it has
    // an id_nota_fiscal column.
    std::string Col(int id, const std::string& coluna, const std::string& tabela = "kaldo_nfe.nota_fiscal") {
        return Sql1("SELECT " + coluna + " FROM " + tabela + " WHERE id_nota_fiscal = " + std::to_string(id));
    }
    QStringList Log() { return Form()->RichProgresso->Lines()->ToStringList(); }
    FakeEdocEmpresa Servidor() { return fake.Empresa(Empresa().cnpj); }
    // Compares the end of the path, so "cancela" matches a request ending in /nfe/cancela whatever
    // comes before it. A count of zero shows that a refusal came before the server was asked to
    // cancel.
    int Pedidos(const QString& op) {
        int n = 0;
        for (const auto& r : fake.Requests())
            if (r.path.endsWith(QStringLiteral("/nfe/") + op)) ++n;
        return n;
    }
    // The confirmation, then the dialog confirmed with the justification.
    void Confirma(const QString& justificativa = kJustificativa) {
        ui.ExpectConfirm(QStringLiteral("Deseja realmente Cancelar esta(s) NFe(s)?"), mrYes);
        // This lambda runs later, when the handler opens the dialog and Confirma has long
        // returned. The justification is therefore captured by value, since a reference would
        // dangle.
        ui.ExpectModal<TF_eDocCancelamento>([this, justificativa](TF_eDocCancelamento& d) {
            ui.robot.Type(d.MemoJustificativaCancelamento, justificativa);
            EXPECT_TRUE(ui.robot.Click(d.B_Sair).Ok());
        });
    }
    // A button's handler as the guarded dispatch runs it: a refusal ends it quietly.
    template <class F>
    void Botao(F&& f) {
        // Only EAbort is swallowed. Another exception leaves the handler and fails the test.
        try {
            f();
        } catch (const EAbort&) {
        }
    }
    void Cancela() { Botao([this] { Form()->btnCancelaClick(nullptr); }); }
    void Reenvia() { Botao([this] { Form()->btnReenviaClick(nullptr); }); }
    void Exporta() { Botao([this] { Form()->btnExportaClick(nullptr); }); }
    // Counts the calls of the database cancellation from here on.
    void ContaCancelarNFe() {
        Exec("CREATE TABLE public.teste_chamadas_cancelar_nfe (id numeric)");
        // The original must give up its name before the wrapper is created, as both have the same
        // argument types. The wrapper then calls it under the new name.
        Exec("ALTER FUNCTION kaldo_nfe_pkg_nota_fiscal.cancelar_nfe(numeric, numeric, text, timestamp without time zone, text, "
             "numeric, numeric) RENAME TO cancelar_nfe_real");
        // The row is written in the caller's transaction, before the real function runs. If that
        // transaction rolls back, the row goes with it, so the count is of calls whose work was
        // kept.
        Exec("CREATE FUNCTION kaldo_nfe_pkg_nota_fiscal.cancelar_nfe(a numeric, b numeric, c text, d timestamp without time zone, "
             "e text, f numeric, g numeric) RETURNS void LANGUAGE plpgsql AS $$ BEGIN "
             "INSERT INTO public.teste_chamadas_cancelar_nfe VALUES (a); "
             "PERFORM kaldo_nfe_pkg_nota_fiscal.cancelar_nfe_real(a, b, c, d, e, f, g); END $$");
        contando_ = true;
    }
    // Call ContaCancelarNFe first, since the table read here does not exist without it.
    int ChamadasCancelarNFe() { return std::stoi(Sql1("SELECT count(*) FROM public.teste_chamadas_cancelar_nfe")); }

    // Tells TearDown that the wrapper stands in place of cancelar_nfe and must be removed. It is
    // set after the last statement of the swap.
    bool contando_ = false;
};

// ---------------------------------------------------------------- selection checks

TEST_F(CentroCancela, OnlyAuthorisedNotesMayBeCancelled) {
    Prepara(2, {1, 2});
    // The status changes after Prepara has opened the query, so the refusal depends on a status
    // read later than that. Note 1 stays authorised, yet the zero requests below show that one bad
    // note stops the whole selection.
    Exec("UPDATE kaldo_nfe.nota_fiscal SET situacao = 'P' WHERE id_nota_fiscal = 2");
    ui.ExpectMessage(mtWarning, QStringLiteral("Não é permitido o cancelamento da(s) nota(s) 2 pois somente é permitido o cancelamento de notas fiscais Autorizadas! "));
    Cancela();
    EXPECT_EQ(Pedidos(QStringLiteral("cancela")), 0);
    EXPECT_TRUE(Form()->btnCancela->Enabled());
}

TEST_F(CentroCancela, AProcessWithoutControlCancelsNothing) {
    Prepara(1, {1});
    // The note is authorised and ticked, so this flag is the one thing that can stop the cancel.
    Form()->FSemControle = true;
    ui.ExpectMessage(mtWarning, QStringLiteral("Atenção! \"Não poder ser efetuado o Cancelamento do Documento Fiscal\"! Processo sem Controle."));
    Cancela();
    EXPECT_EQ(Col(1, "situacao"), "A");
}

TEST_F(CentroCancela, ANoteWithAReturnOccurrenceIsSkipped) {
    Prepara(2, {1});
    // The occurrence is tied to note 1 through the order number 200001, not through the note's id.
    Exec("INSERT INTO kaldo_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, sequencial_pedido) VALUES (1, 200001)");
    Exec("INSERT INTO kaldo_ven.boletim_ocorrencia_dev_item (id_boletim_ocorrencia_dev, sequencial_pedido) VALUES (1, 200001)");
    const QString aviso = QStringLiteral("Nota fiscal [00000001] \rcontem Ocorrencia de Devolução não podendo ser cancelada!");
    ui.ExpectMessage(mtInformation, aviso);
    // Note 1 was the whole selection. Once it is skipped nothing is left, and this second message
    // follows the notice.
    ui.ExpectMessage(mtWarning, QStringLiteral("Atenção! Selecione uma nota para prosseguir! "));
    Cancela();
    // With an authorised note beside it, only that one is cancelled.
    Marca({2});
    // Note 1 is still ticked, so its notice appears again before the confirmation for note 2.
    ui.ExpectMessage(mtInformation, aviso);
    Confirma();
    Cancela();
    EXPECT_EQ(Col(1, "situacao"), "A");
    EXPECT_EQ(Col(2, "situacao"), "C");
    // The server records key, bar and justification for a cancel. Comparing the whole list also
    // proves that note 1 was never sent.
    EXPECT_EQ(Servidor().cancelamentosNFe, QStringList{Chave(2) + QStringLiteral("|") + kJustificativa});
}

TEST_F(CentroCancela, ScanSigsifAndGuideSelectionsAreRefused) {
    // Each case changes one condition after Prepara has built a selection that could otherwise be
    // cancelled. The message therefore identifies the check that refused it.
    struct Caso {
        const char* nome;
        std::function<void(TF_eDoc&)> prepara;
        const char* mensagem;
    } const casos[] = {
        {"SCAN", [this](TF_eDoc&) { Exec("UPDATE kaldo_nfe.nota_fiscal SET forma_emissao = 3"); },
         "Atenção! Para prosseguir altere o modo de emissão para SCAN, pois existe NFe selecionada transmitida em Contigência SCAN "},
        {"SIGSIF", [](TF_eDoc& f) { f.V_ValidaSigSifApuracaoFechamentoAbate = 1; },
         "Atenção! Operação não permitida, Data de Abate está fechada na Apuração do Mapa de Abate SIGSIF. Caso seja necessário reabra a apuração.!"},
        {"guia", [](TF_eDoc& f) { f.V_ExistGuiaRecolhimento = 1; },
         "Atenção! Operação não permitida, Nota(s) de Entrada de Acerto selecionada(s) possui(em) Guia(s) de Recolhimento de ICMS vinculada(s). Deverá excluir todas as Guia Recolhimento ICMS Antes de prosseguir com o cancelamento."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Every case seeds note 1 anew and may set a flag on the form, so the loop starts over
        // before each one.
        Reinicia();
        Prepara(1, {1});
        c.prepara(*Form());
        ui.ExpectMessage(mtWarning, QString::fromUtf8(c.mensagem));
        Cancela();
        EXPECT_EQ(Col(1, "situacao"), "A");
    }
    EXPECT_EQ(Pedidos(QStringLiteral("cancela")), 0);
}

TEST_F(CentroCancela, ALiveManifestRefusesTheNote) {
    Prepara(1, {1});
    // Note 1 is in two manifests, one in state C and one in state A. The warning names the
    // authorised one, so a cancelled manifest beside it must not hide it.
    Exec("INSERT INTO kaldo_fis.mdfe (id_mdfe, situacao_mdfe) VALUES (9001, 'C'), (9002, 'A')");
    Exec("INSERT INTO kaldo_fis.mdfe_documento (id_mdfe, id_nota_fiscal) VALUES (9001, 1), (9002, 1)");
    // This check comes after the justification dialog, unlike the selection checks above. The
    // dialogs are therefore queued first and the warning last.
    Confirma();
    ui.ExpectMessage(mtWarning, QStringLiteral("Atenção! A Nota Fiscal não poderá ser cancelada pois está ligada a um MDFe que está com a situação \"Autorizada\"!"));
    Cancela();
    EXPECT_EQ(Col(1, "situacao"), "A");
    EXPECT_EQ(Pedidos(QStringLiteral("cancela")), 0);
    // A manifest typed or cancelled does not hold the note.
    Exec("UPDATE kaldo_fis.mdfe SET situacao_mdfe = 'D' WHERE id_mdfe = 9002");
    // The two manifests are now in states C and D, so one false answer covers both harmless
    // states.
    EXPECT_FALSE(Form()->documentoEmMDFeAtivo(0, 1));
}

// ---------------------------------------------------------------- the cancel

TEST_F(CentroCancela, AConfirmedCancelWritesTheNoteOnceWithProtocolDateAndXml) {
    Prepara(1, {1});
    ContaCancelarNFe();
    // From the centre on screen, as the user does it (its log is the picture).
    ui.ExpectModal<TF_eDoc>([&](TF_eDoc& f) {
        // Queued from inside the centre's own modal handler, because these dialogs open during the
        // click on the next line. The line break in the text is there for the two comparisons at
        // the end of the test.
        Confirma(QStringLiteral("Cliente desistiu\nda compra toda"));
        EXPECT_TRUE(ui.robot.Click(f.btnCancela).Ok());
        EXPECT_TRUE(f.btnCancela->Enabled());
        const QStringList log = Log();
        EXPECT_TRUE(log.contains(QStringLiteral("Configurando Cancelamento...")));
        EXPECT_TRUE(log.contains(QStringLiteral("Evento registrado e vinculado a NF-e"))) << log.join('\n').toStdString();
        // The text edit may be a child of the control's widget or the widget itself, so both are
        // tried. Scrolling to the end puts the latest log lines in the picture.
        if (auto* te = f.RichProgresso->Widget()->findChild<QTextEdit*>())
            te->verticalScrollBar()->setValue(te->verticalScrollBar()->maximum());
        else if (auto* te2 = qobject_cast<QTextEdit*>(f.RichProgresso->Widget()))
            te2->verticalScrollBar()->setValue(te2->verticalScrollBar()->maximum());
        FotoTela(f, QStringLiteral("F_eDoc_log_cancelamento.png"));
        // Without this the ShowModal below would not return.
        f.Close();
    });
    Form()->ShowModal();
    EXPECT_TRUE(ui.Done()) << ui.Failures().join('\n').toStdString();
    EXPECT_EQ(Col(1, "situacao"), "C");
    EXPECT_EQ(Col(1, "numero_protocolo_cancelamento"), "135260000099999");
    EXPECT_EQ(Col(1, "to_char(data_cancelamento, 'DD/MM/YYYY HH24:MI:SS')"), "17/12/2026 11:20:00");
    EXPECT_EQ(Col(1, "xml_cancelamento"), "<procCancNFe><chNFe>" + Chave(1).toStdString() + "</chNFe></procCancNFe>");
    // One typed line break is stored as CR LF in the database, while the server receives a blank
    // in its place.
    EXPECT_EQ(Col(1, "justificativa_cancelamento"), "Cliente desistiu\r\nda compra toda");
    // The cancel has to reach two tables: the electronic note checked above and the outgoing note
    // checked here.
    EXPECT_EQ(Col(1, "situacao", "kaldo_mat.nota_saida"), "C");
    EXPECT_EQ(Col(1, "motivo_cancelamento", "kaldo_mat.nota_saida"), "D");
    EXPECT_EQ(Col(1, "id_recepcao_produto IS NULL", "kaldo_mat.nota_saida"), "t");
    EXPECT_EQ(ChamadasCancelarNFe(), 1);
    // The justification's lines joined by a blank in the server's line.
    EXPECT_EQ(Servidor().cancelamentosNFe, QStringList{Chave(1) + QStringLiteral("|Cliente desistiu da compra toda")});
}

TEST_F(CentroCancela, AReplyThatLeavesTheNoteAuthorisedRollsBackAndKeepsItInProcessing) {
    Prepara(1, {1});
    FakeEdocEmpresa e = Servidor();
    // The server answers without an exception but leaves the note uncancelled, so the handler has
    // to judge by the resulting status and not by the mere arrival of a reply.
    e.cancelaNFe = FakeEdocEmpresa::CancelaNFe::SemCancelar;
    fake.SetEmpresa(e);
    Confirma();
    Cancela();
    // The note started as A and ends as P, while the justification and the outgoing note are empty
    // again. The P must therefore be stored apart from the work that is rolled back.
    EXPECT_EQ(Col(1, "situacao"), "P");
    EXPECT_EQ(Col(1, "justificativa_cancelamento IS NULL"), "t");
    EXPECT_EQ(Col(1, "situacao IS NULL", "kaldo_mat.nota_saida"), "t");
    EXPECT_TRUE(Log().contains(QStringLiteral("Rejeição: NF-e já está inutilizada")));
}

TEST_F(CentroCancela, AServerExceptionShowsTheErrorRollsBackAndLogsItInRed) {
    Prepara(1, {1});
    FakeEdocEmpresa e = Servidor();
    e.cancelaNFe = FakeEdocEmpresa::CancelaNFe::Excecao;
    fake.SetEmpresa(e);
    Confirma();
    // The text sends the user to the line in red, which is why the colour of the last log line is
    // checked below and not just its wording.
    ui.ExpectMessage(mtError, QStringLiteral("Ocorreu um erro durante o cancelamento da NFe.\rVerifique a mensagem destacada em vermelho no campo \"Progresso\" !"));
    Cancela();
    EXPECT_EQ(Col(1, "situacao"), "P");
    EXPECT_EQ(Col(1, "situacao IS NULL", "kaldo_mat.nota_saida"), "t");
    TRichEdit* r = Form()->RichProgresso;
    const int ultima = r->Lines()->Count() - 1;
    // With an empty log the index would be -1, so the test stops here before reading a line.
    ASSERT_GE(ultima, 0);
    EXPECT_EQ(r->Lines()->Strings(ultima),
              QStringLiteral("EspdManCancelamentoException Rejeição: Prazo de Cancelamento superior ao previsto na Legislação"));
    EXPECT_EQ(r->LineAttributes(ultima).Color(), clRed);
}

TEST_F(CentroCancela, AnAmpersandInTheJustificationIsRefusedBeforeAnythingIsWritten) {
    Prepara(1, {1});
    // Confirma cannot be used here, because it expects the click on B_Sair to succeed.
    ui.ExpectConfirm(QStringLiteral("Deseja realmente Cancelar esta(s) NFe(s)?"), mrYes);
    ui.ExpectModal<TF_eDocCancelamento>([this](TF_eDocCancelamento& d) {
        ui.robot.Type(d.MemoJustificativaCancelamento, QStringLiteral("Erro de preço & CNPJ=1"));
        ui.ExpectMessage(mtError, QStringLiteral("A justificativa não pode conter o caractere &."));
        // The refused click aborts and leaves the dialog open. The second button then closes it
        // without confirming, so that the handler can return.
        EXPECT_TRUE(ui.robot.Click(d.B_Sair).Aborted());
        EXPECT_TRUE(ui.robot.Click(d.SpeedButton3).Ok());
    });
    Cancela();
    // The status is still A and not P, so the refusal comes before the step that puts a note in
    // processing.
    EXPECT_EQ(Col(1, "situacao"), "A");
    EXPECT_EQ(Pedidos(QStringLiteral("cancela")), 0);
}

TEST_F(CentroCancela, SeveralReaderNotesTakeTheirOwnReceptions) {
    Prepara(3, {1, 2, 3}, {1, 3}, 1);
    // The receptions are linked by the outgoing note's number, here 100000 plus the note's id: 710
    // belongs to note 1 and 730 to note 3.
    Exec("INSERT INTO kaldo_ven.recepcao_produto (id_recepcao_produto, codigo_empresa, tipo_recepcao, sequencial_nota_saida, "
         "data_recepcao, data_encerramento) VALUES "
         "(710, 1, 'N', 100001, TIMESTAMP '2026-12-11 00:00:00', TIMESTAMP '2026-12-12 00:00:00'), "
         "(730, 1, 'N', 100003, TIMESTAMP '2026-12-11 00:00:00', TIMESTAMP '2026-12-12 00:00:00')");
    Exec("INSERT INTO kaldo_ven.item_recepcao_produto (id_recepcao_produto, quantidade) VALUES (710, 1), (730, 1)");
    ui.ExpectConfirm(QStringLiteral("Deseja realmente Cancelar esta(s) NFe(s)?"), mrYes);
    ui.ExpectModal<TF_eDocCancelamento>([this](TF_eDocCancelamento& d) {
        ui.robot.Type(d.MemoJustificativaCancelamento, kJustificativa);
        EXPECT_TRUE(EditCell(ui.robot, d.cxGrid2Level1NotasFat, 0, d.colRecepcaoFisica, QStringLiteral("710")).Ok());
        // Row 1 of this grid is note 3 and not note 2, because the grid lists the reader notes.
        // The checks below confirm that 730 lands on note 3.
        EXPECT_TRUE(EditCell(ui.robot, d.cxGrid2Level1NotasFat, 1, d.colRecepcaoFisica, QStringLiteral("730")).Ok());
        EXPECT_TRUE(ui.robot.Click(d.B_Sair).Ok());
    });
    Cancela();
    EXPECT_EQ(Col(1, "id_recepcao_produto", "kaldo_mat.nota_saida"), "710");
    // Note 2 is cancelled with the others but must not pick up a reception from its neighbours.
    EXPECT_EQ(Col(2, "id_recepcao_produto IS NULL", "kaldo_mat.nota_saida"), "t");
    EXPECT_EQ(Col(3, "id_recepcao_produto", "kaldo_mat.nota_saida"), "730");
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(Col(i, "situacao"), "C") << i;
}

TEST_F(CentroCancela, ACompanyWithoutNFeCancelsThePrintedNoteInTheDatabase) {
    Prepara(1, {1});
    // Set after Prepara has loaded the settings, so the test passes only if the cancel sees the
    // value as it is now.
    Exec("UPDATE kaldo_ven.parametros SET utiliza_nfe = 0 WHERE codigo_empresa = 1");
    Confirma();
    Cancela();
    EXPECT_EQ(Col(1, "situacao"), "C");
    EXPECT_EQ(Col(1, "situacao", "kaldo_mat.nota_saida"), "C");
    EXPECT_EQ(Pedidos(QStringLiteral("cancela")), 0);
}

// ---------------------------------------------------------------- e-mail

TEST_F(CentroCancela, EMailGoesToEachInvoiceAddressWithTheWholeFieldList) {
    Prepara(2, {1, 2});
    // Note 2 moves to a recipient that gets no address, so one run covers both a sent and an
    // unsent e-mail.
    Exec("UPDATE kaldo_nfe.nota_fiscal SET id_entidade_dest = 61 WHERE id_nota_fiscal = 2");
    Exec("INSERT INTO kaldo_ven.entidade (id_entidade, razao_social) VALUES (61, 'Padaria Sessenta e Um')");
    // The third address has type FI and must receive nothing: three addresses, two e-mails
    // expected.
    Exec("INSERT INTO kaldo_ven.entidade_email (id_entidade, email, tipo_mail) VALUES "
         "(60, 'compras@mercado.com.br', 'FA'), (60, 'fiscal@mercado.com.br', 'FA'), (60, 'diretoria@mercado.com.br', 'FI')");
    ui.ExpectConfirm(QStringLiteral("Deseja reenviar o email da nota Fiscal eletrônica?"), mrYes);
    Reenvia();
    // The fields after the recipient line, identical for both e-mails. Their order, the empty
    // copies and the CR LF endings are all part of the comparison.
    const QString base = QStringLiteral("ChaveNota=") + Chave(1) +
                         QStringLiteral("\r\nEmailCCo=\r\nEmailCC=\r\nAssunto=NOTA FISCAL ELETRÔNICA : 1\r\n"
                                        "Texto=Segue em anexo o XML e o PDF da Nota Fiscal Eletrônica\r\nAnexaPDF=1\r\n");
    EXPECT_EQ(Servidor().emailsNFe, QStringList({QStringLiteral("EmailDestinatario=compras@mercado.com.br\r\n") + base,
                                                 QStringLiteral("EmailDestinatario=fiscal@mercado.com.br\r\n") + base}));
    EXPECT_TRUE(Log().contains(QStringLiteral("Email enviado com sucesso! Nota: 1 ! Destinatário :Mercado Sessenta")));
    TRichEdit* r = Form()->RichProgresso;
    // The comparison is exact, so the double blank after the first word matters.
    const QString semEmail = QStringLiteral("Não  existe email cadastrado para destinatário: Padaria Sessenta e Um, nota :2");
    bool achou = false;
    // Goes by index because the colour is read by line number, which a plain search of the text
    // would not give.
    for (int i = 0; i < r->Lines()->Count(); ++i)
        if (r->Lines()->Strings(i) == semEmail) {
            achou = true;
            EXPECT_EQ(r->LineAttributes(i).Color(), clRed);
        }
    EXPECT_TRUE(achou) << Log().join('\n').toStdString();
    EXPECT_TRUE(Form()->btnReenvia->Enabled());
}

TEST_F(CentroCancela, TheBoletoQuestionComesOnlyWhenTheCompanySendsBoletos) {
    Prepara(1, {1});
    Exec("INSERT INTO kaldo_ven.entidade_email (id_entidade, email, tipo_mail) VALUES (60, 'compras@mercado.com.br', 'FA')");
    ui.ExpectConfirm(QStringLiteral("Deseja reenviar o email da nota Fiscal eletrônica?"), mrNo);
    Reenvia();
    // Shows that the one queued question was asked before the setting changes and the second round
    // is queued.
    EXPECT_TRUE(ui.Done());
    Exec("INSERT INTO kaldo_fin.parametros (codigo_empresa, enviar_email_boleto) VALUES (1, 1)");
    // The form must load its settings again before the second question can appear.
    Form()->configurarParametrosEDoc(Variant());
    ui.ExpectConfirm(QStringLiteral("Deseja reenviar o email da nota Fiscal eletrônica?"), mrNo);
    ui.ExpectConfirm(QStringLiteral("Deseja reenviar o email dos boletos das nota Fiscal eletrônica?"), mrNo);
    Reenvia();
    // All the questions were answered with no, so nothing may have been sent in either round.
    EXPECT_TRUE(Servidor().emailsNFe.isEmpty());
}

// ---------------------------------------------------------------- XML export

TEST_F(CentroCancela, ExportWritesTheServersBytesForAuthorisedAndCancelledNotes) {
    // Note 3 exists but is left unticked, ready for the refusal at the end.
    Prepara(3, {1, 2});
    Exec("UPDATE kaldo_nfe.nota_fiscal SET situacao = 'C' WHERE id_nota_fiscal = 2");
    QTemporaryDir pasta;
    ui.ExpectConfirm(QStringLiteral("Deseja realmente Exportar o XML?"), mrYes);
    ui.ExpectFolder(pasta.path());
    Exporta();
    for (int i : {1, 2}) {
        QFile f(QDir(pasta.path()).filePath(Chave(i) + QStringLiteral(".xml")));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << i;
        // Compares raw bytes, so a changed encoding, an added header or a trailing line break
        // would fail.
        EXPECT_EQ(f.readAll(), (QStringLiteral("<nfeProc><NFe Id=\"NFe") + Chave(i) + QStringLiteral("\"/></nfeProc>")).toUtf8());
    }
    EXPECT_TRUE(Log().contains(QStringLiteral("Xml gerado com Sucesso no caminho: ") + pasta.path()));
    // A note in typing is refused before anything is asked.
    Marca({3});
    // No confirmation or folder choice is queued for this run, since the warning has to come
    // before both.
    Exec("UPDATE kaldo_nfe.nota_fiscal SET situacao = 'D' WHERE id_nota_fiscal = 3");
    ui.ExpectMessage(mtWarning, QStringLiteral("A(s) nota(s) 3 selecionada(s) não podem ser exportadas! Somente é permitido exportar XML de notas fiscais Autorizadas ou Canceladas! "));
    Exporta();
    // Still the two files of the first export: the refused run added none.
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files).size(), 2);
}

// ---------------------------------------------------------------- figures

// Cancelling 50 notes and re-sending their e-mails to two addresses each:
// the time and the HTTP and database round trips (printed for the note).
TEST_F(CentroCancela, BenchmarkFiftyCancelsAndTheirEMails) {
    std::vector<int> todas;
    for (int i = 1; i <= 50; ++i) todas.push_back(i);
    Prepara(50, todas);
    Exec("INSERT INTO kaldo_ven.entidade_email (id_entidade, email, tipo_mail) VALUES "
         "(60, 'compras@mercado.com.br', 'FA'), (60, 'fiscal@mercado.com.br', 'FA')");
    Confirma();
    // Both counters keep running, so their starting values are subtracted. If HTTP stood at 10,
    // then 60 after the cancels and 160 after the e-mails, the figures would be 50 and 160 - 10 -
    // 50 = 100.
    const long long http0 = TIdHTTP::RequestsSent();
    const long long sql0 = DatabaseRoundTrips();
    QElapsedTimer t;
    t.start();
    Cancela();
    // restart returns the time so far and sets the clock back to zero, so the e-mail time starts
    // here.
    const qint64 msCancela = t.restart();
    const long long httpCancela = TIdHTTP::RequestsSent() - http0;
    const long long sqlCancela = DatabaseRoundTrips() - sql0;
    // Ticking the notes again happens after the clock and the database count were taken, so its
    // cost falls within the e-mail figures.
    Marca(todas);
    ui.ExpectConfirm(QStringLiteral("Deseja reenviar o email da nota Fiscal eletrônica?"), mrYes);
    Reenvia();
    const qint64 msEmail = t.elapsed();
    const long long httpEmail = TIdHTTP::RequestsSent() - http0 - httpCancela;
    const long long sqlEmail = DatabaseRoundTrips() - sql0 - sqlCancela;
    // Runs after the last figure was read, so this query is not counted in it.
    EXPECT_EQ(std::stoi(Sql1("SELECT count(*) FROM kaldo_nfe.nota_fiscal WHERE situacao = 'C'")), 50);
    EXPECT_EQ(Servidor().emailsNFe.size(), 100);
    // The figures are printed and not checked against a limit. A slower run still passes if the 50
    // cancels and 100 e-mails are there.
    std::printf("[figures] cancel 50 notes: %lld ms, %lld HTTP, %lld database round trips; "
                "e-mails 50 x 2: %lld ms, %lld HTTP, %lld database round trips\n",
                static_cast<long long>(msCancela), httpCancela, sqlCancela, static_cast<long long>(msEmail), httpEmail,
                sqlEmail);
}

} // namespace

// The title's boleto dialog on the boleto run's database: the send button,
// the checks, "Valor Atualizado", the two roads by the account's remittance
// type, the our-number, batch mode, the send and the enabling routines.
#include "receivables/U_Titulo_Receber_Novo_Detalhe_Boleto.h"

#include "receivables/U_Titulo_Receber_Novo.h"
#include "receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "tests/invoicing/FaturamentoFixture.h"
#include "tests/receivables/PlugBoletoFixture.h"

#include "core/U_KALDO_Consultas.h"
#include "platform/ui/ExtEdits.h"

#include <nlohmann/json.hpp>

#include <QImage>
#include <QWidget>

using namespace vcl;
using namespace kaldo;
using kaldo::test::PlugBoletoTest;

namespace {

// Decodes the literal as UTF-8, so that accented texts such as "ATENÇÃO" compare equal to the
// QString texts of the dialog.
QString Q(const char* s) { return QString::fromUtf8(s); }

// Holds one dialog at a time in dlg. Dialogo() overwrites the pointer without freeing what it
// held, so a test that opens a second dialog must first free the old one and null dlg.
class DialogoBoletoTest : public PlugBoletoTest {
protected:
    // The base set-up must come first, as the rows go into the database it prepares. The UPDATE
    // needs no WHERE because there is one title: 35201, of note 35101 (number 900), worth 100. Its
    // our-number '77' is already real, so only the test that writes '.' exercises the numbering.
    void SetUp() override {
        PlugBoletoTest::SetUp();
        Nota(35101, 900);
        Titulo(35201, 35101, 100);
        Exec("UPDATE kaldo_fin.titulo_receber SET sequencial_conta_corrente = 35001, numero_titulo_banco = '77'");
    }
    // The dialog goes before the base fixture takes down what it works on. The null test covers
    // tests that freed it themselves; a test cut short by a failed ASSERT still gets it freed
    // here.
    void TearDown() override {
        if (dlg) dlg->Free();
        dlg = nullptr;
        PlugBoletoTest::TearDown();
    }
    // The global pointer and the title's key are set before Show, so that code run on showing
    // already finds title 35201.
    TF_Titulo_Receber_Novo_Detalhe_Boleto* Dialogo(bool mostra = true) {
        dlg = CreateForm<TF_Titulo_Receber_Novo_Detalhe_Boleto>(nullptr);
        F_Titulo_Receber_Novo_Detalhe_Boleto = dlg;
        dlg->setSequencialTitulo(35201);
        if (mostra) dlg->Show();
        return dlg;
    }
    // Text read back from the memo ends in a line break, which is why the stored and handed-over
    // justifications below are expected with "\r\n".
    void Justifica(const QString& t) { dlg->mmJustificativa->Lines()->SetText(t); }
    // A null pointer writes SQL NULL and "" an empty string, two separate cases for the choice of
    // road. The inner test also keeps std::string from being built from a null pointer, which is
    // undefined.
    void Remessa(const char* tipo) {
        Exec(std::string("UPDATE kaldo_fin.conta_corrente SET tipo_remessa = ") + (tipo ? "'" + std::string(tipo) + "'" : "NULL"));
    }
    int Boletos() { return Conta("kaldo_fin.titulo_receber_boleto"); }
    // Counts what the fake service received since its list was last cleared; requests with other
    // methods are left out.
    int Posts() {
        int n = 0;
        for (const auto& r : fake.Requests()) n += r.method == QLatin1String("POST");
        return n;
    }
    // DateOf drops the time of day, since the dates compared with it carry none.
    TDateTime Hoje() { return DateOf(DataHoraServidor()); }
    TF_Titulo_Receber_Novo_Detalhe_Boleto* dlg = nullptr;
};

// The parameter is written before each dialog is created, and each pass uses a fresh one, so the
// button's state comes from the setting and not from the pass before.
TEST_F(DialogoBoletoTest, TheSendButtonFollowsTheCompanysEmailSettingAndTheToolbarItsOrder) {
    for (int envia : {0, 1}) {
        Exec("UPDATE kaldo_fin.parametros SET enviar_email_boleto = " + std::to_string(envia));
        Dialogo();
        EXPECT_EQ(dlg->B_Envia->Visible(), envia == 1);
        EXPECT_EQ(dlg->B_Envia->Enabled(), envia == 1);
        QStringList ordem;
        // Walks the buttons in toolbar order and skips the hidden ones, so one list checks both
        // order and visibility.
        for (int i = 0; i < dlg->ToolBar1->ButtonCount(); ++i)
            if (dlg->ToolBar1->Buttons(i)->Visible()) ordem << dlg->ToolBar1->Buttons(i)->Name();
        EXPECT_EQ(ordem, envia ? QStringList({Q("B_Visualiza"), Q("B_Imprime"), Q("B_Envia"), Q("ToolButton1"), Q("B_Sair")})
                               : QStringList({Q("B_Visualiza"), Q("B_Imprime"), Q("ToolButton1"), Q("B_Sair")}));
        EXPECT_EQ(dlg->edtDataBase->Date(), Hoje());
        EXPECT_EQ(dlg->rdgValorDocumento->ItemIndex(), 0);
        // The pointer is nulled after Free, or TearDown would free the same dialog again.
        dlg->Free();
        dlg = nullptr;
    }
}

TEST_F(DialogoBoletoTest, ViewAsksForADateAndTenCharactersUnlessTheDateIsReadOnly) {
    Remessa("SM");
    Dialogo();
    // The justification is valid here, so the empty date is the one thing that can be refused.
    dlg->edtDataBase->Clear();
    Justifica(Q("0123456789"));
    ui.ExpectMessage(mtWarning, Q("ATENÇÃO: É necessário informar a Data Base. Por favor verifique."));
    EXPECT_THROW(dlg->B_VisualizaClick(nullptr), EAbort);
    dlg->edtDataBase->SetDate(Hoje());
    // Nine characters, one short of the limit. The memo's line break cannot be part of the count:
    // 9 + 2 would be 11 and would pass.
    Justifica(Q("012345678"));
    ui.ExpectMessage(mtWarning, Q("ATENÇÃO: A justificativa deverá conter ao menos dez (10) caracteres. Por favor verifique."));
    EXPECT_THROW(dlg->B_VisualizaClick(nullptr), EAbort);
    EXPECT_EQ(Boletos(), 0);
    Justifica(Q("0123456789"));
    dlg->B_VisualizaClick(nullptr);
    EXPECT_EQ(Boletos(), 1);
    EXPECT_TRUE(dlg->getNovoBoletoGerado());
    EXPECT_FALSE(dlg->rdgValorDocumento->Enabled());
    // Read-only: no checks for view and print; send still checks.
    dlg->Free();
    dlg = nullptr;
    Exec("DELETE FROM kaldo_fin.titulo_receber_boleto");
    Dialogo();
    // This empties the date and makes it read-only, and the new dialog's justification is empty
    // too. Print still generates a boleto, because the read-only date switches both checks off.
    dlg->HabilitaDesabilitaComponentes(false);
    EXPECT_TRUE(dlg->edtDataBase->ReadOnly());
    EXPECT_TRUE(dlg->edtDataBase->IsEmpty());
    dlg->B_ImprimeClick(nullptr);
    EXPECT_EQ(Boletos(), 1);
    // With the flag left on, send would go on with the boleto just printed; clearing it makes send
    // start as if none had been generated.
    dlg->NovoBoletoGerado = false;
    Exec("UPDATE kaldo_fin.parametros SET enviar_email_boleto = 1");
    // The parameter changed after this dialog was shown, so the button is enabled by hand;
    // B_EnviaClick does nothing while it is disabled.
    dlg->B_Envia->SetEnabled(true);
    ui.ExpectMessage(mtWarning, Q("ATENÇÃO: É necessário informar a Data Base. Por favor verifique."));
    // Send shows its warning and returns, whereas view raises EAbort, so no EXPECT_THROW belongs
    // here.
    dlg->B_EnviaClick(nullptr);
    dlg->edtDataBase->SetDate(Hoje());
    ui.ExpectMessage(mtWarning, Q("ATENÇÃO: Ajustificativa deverá conter ao menos dez (10) caracteres. Por favor verifique."));
    dlg->B_EnviaClick(nullptr);
    EXPECT_EQ(Boletos(), 1);
}

// The earliest base date is the later of the due date and today, and the message tells which of
// the two was broken. Due in 10 days: today + 10 is proposed and today + 9 refused. Due 10 days
// ago: today is proposed and yesterday refused.
TEST_F(DialogoBoletoTest, UpdatedValueProposesTheDueDateOrTodayAndRefusesAnEarlierBaseDate) {
    Remessa("SM");
    struct Caso {
        int dias;   // original due date from today
        const char* recusa;
    } casos[] = {{10, "A Data Base não pode ser menor que a data de vencimento!"},
                 {-10, "A Data Base não pode ser menor que a data corrente!"}};
    for (const Caso& c : casos) {
        Exec("UPDATE kaldo_fin.titulo_receber SET data_vencimento_original = CURRENT_DATE + " + std::to_string(c.dias));
        Dialogo();
        Justifica(Q("Cliente pediu segunda via"));
        // Choosing item 2 is enough to move the date; no handler is called by hand.
        dlg->rdgValorDocumento->SetItemIndex(2);
        const TDateTime proposta = c.dias > 0 ? Hoje() + c.dias : Hoje();
        EXPECT_EQ(dlg->edtDataBase->Date(), proposta);
        dlg->edtDataBase->SetDate(proposta - 1);
        ui.ExpectMessage(mtInformation, Q(c.recusa));
        EXPECT_THROW(dlg->B_VisualizaClick(nullptr), EAbort);
        EXPECT_EQ(Boletos(), 0);
        dlg->Free();
        dlg = nullptr;
    }
}

// Only "PM" and "PA" go to the service; "SM", NULL, empty and an unknown type take the local road.
// There the second view reuses the first boleto. On the service road each view repeats its three
// posts and stores a boleto, so two views give 6 posts and 2 boletos.
TEST_F(DialogoBoletoTest, TheAccountsRemittanceTypeChoosesTheRoadAndViewTwiceGeneratesOnce) {
    struct Caso {
        const char* tipo;
        bool servico;
    } casos[] = {{"SM", false}, {nullptr, false}, {"", false}, {"XX", false}, {"PM", true}, {"PA", true}};
    for (const Caso& c : casos) {
        // Clears what the last case left: its boletos, the service's id on the title and the
        // recorded requests. With the id back to NULL, the "PB77" found below must come from this
        // case.
        Exec("DELETE FROM kaldo_fin.titulo_receber_boleto; UPDATE kaldo_fin.titulo_receber SET id_integracao_plugboleto = NULL");
        fake.ClearRequests();
        Remessa(c.tipo);
        Dialogo();
        Justifica(Q("Cliente pediu segunda via"));
        dlg->B_VisualizaClick(nullptr);
        dlg->B_VisualizaClick(nullptr);
        const std::string nome = c.tipo ? c.tipo : "null";
        if (c.servico) {
            EXPECT_EQ(Posts(), 6) << nome;   // register, print request, batch print request; twice
            EXPECT_EQ(Boletos(), 2) << nome;
            EXPECT_EQ(Valor("SELECT id_integracao_plugboleto FROM kaldo_fin.titulo_receber"), "PB77");
        } else {
            EXPECT_EQ(Posts(), 0) << nome;
            EXPECT_EQ(Boletos(), 1) << nome;
        }
        dlg->Free();
        dlg = nullptr;
    }
}

TEST_F(DialogoBoletoTest, ThePointOurNumberIsNumberedFirstAndPrintStoresManualWithTheJustification) {
    Remessa("PM");
    // A lone point stands for "not numbered yet". The road must store a real number before it
    // builds the request, as the same number is compared in both places.
    Exec("UPDATE kaldo_fin.titulo_receber SET numero_titulo_banco = '.'");
    Dialogo();
    Justifica(Q("Cliente pediu segunda via"));
    ui.shellCalls.clear();
    dlg->B_ImprimeClick(nullptr);
    const std::string numero = Valor("SELECT numero_titulo_banco FROM kaldo_fin.titulo_receber");
    EXPECT_NE(numero, ".");
    QString enviado;
    // The last request to this path wins. Its body is a JSON array, one element for each title, so
    // element 0 is this one.
    for (const auto& r : fake.Requests())
        if (r.path == QLatin1String("/api/v1/boletos/lote")) enviado = r.texto;
    EXPECT_EQ(LeJson(enviado).at(0).value("TituloNossoNumero", ""), numero);
    EXPECT_EQ(Valor("SELECT origem || '|' || justificativa FROM kaldo_fin.titulo_receber_boleto"),
              "M|Cliente pediu segunda via\r\n");
    ASSERT_EQ(ui.shellCalls.size(), 1u);
    EXPECT_EQ(ui.shellCalls[0].operation, Q("print"));
    EXPECT_EQ(esperas, std::vector<int>({5000, 6000}));
}

// In batch mode the dialog passes its inputs to the list form, does its own title and hides
// itself. A failure becomes a row for the title instead of a message, so that a run over several
// titles need not stop for an answer.
TEST_F(DialogoBoletoTest, BatchModeHandsTheInputsOverAndRecordsAnErrorAsTheTitlesInconsistency) {
    Remessa("PM");
    // Creating the list form also fills the global of the detail form. The dialog writes to both,
    // so they must exist before it opens.
    auto* lista = CreateForm<TF_Titulo_Receber_Novo>(nullptr);
    ASSERT_EQ(F_Titulo_Receber_Novo, lista);
    ASSERT_NE(F_Titulo_Receber_Novo_Detalhe, nullptr);
    // Both flags start as true so that a later false proves the dialog cleared them:
    // vMostrouTelaImpressaoBoleto on opening, vErroHomologacao during the view.
    F_Titulo_Receber_Novo_Detalhe->vErroHomologacao = true;
    F_Titulo_Receber_Novo_Detalhe->vMostrouTelaImpressaoBoleto = true;
    Dialogo();
    EXPECT_FALSE(F_Titulo_Receber_Novo_Detalhe->vMostrouTelaImpressaoBoleto);
    dlg->ImpressaoBoletoPelaTelaTituloReceber = true;
    dlg->HabilitaDesabilitaComponentes(true);
    Justifica(Q("Lote de boletos"));
    dlg->B_VisualizaClick(nullptr);
    EXPECT_EQ(lista->ImprimeVisualiza, "V");
    EXPECT_EQ(lista->ImpressaoBoletoJustificativa, "Lote de boletos\r\n");
    EXPECT_EQ(lista->ImpressaoBoletoDataBase, Hoje());
    EXPECT_EQ(lista->ImpressaoBoletoValorDocumento, 0);
    EXPECT_FALSE(F_Titulo_Receber_Novo_Detalhe->vErroHomologacao);
    EXPECT_FALSE(dlg->Visible());
    EXPECT_EQ(Boletos(), 1);
    // An error of the service: recorded, the dialog closed, nothing shown.
    dlg->Show();
    dlg->HabilitaDesabilitaComponentes(true);
    Justifica(Q("Lote de boletos"));
    // With the fake stopped the requests fail. No message is expected, so the failure must show up
    // only as the inconsistency row.
    fake.Stop();
    dlg->B_ImprimeClick(nullptr);
    EXPECT_EQ(lista->ImprimeVisualiza, "I");
    EXPECT_EQ(Conta("kaldo_fin.titulo_receb_inconsistencia WHERE sequencial_titulo_receber = 35201"), 1);
    EXPECT_FALSE(dlg->Visible());
    // The dialog goes first, since it writes to fields of the list form.
    dlg->Free();
    dlg = nullptr;
    lista->Free();
}

TEST_F(DialogoBoletoTest, SendQueuesTheNotificationWithOrWithoutABoletoMadeBefore) {
    Remessa("SM");
    // Comes before Dialogo(), because B_Envia takes its state when the dialog opens.
    EnviaEmail();
    Dialogo();
    ASSERT_TRUE(dlg->B_Envia->Enabled());
    Justifica(Q("Cliente pediu por e-mail"));
    ui.ExpectMessage(mtInformation, Q("Notificação de Envio de E-mail gerado com sucesso!"));
    dlg->B_EnviaClick(nullptr);
    EXPECT_EQ(Boletos(), 1);
    // The run queues one with its send flag and the dialog one more (kept).
    EXPECT_EQ(Conta("kaldo.notificacao"), 2);
    ui.ExpectMessage(mtInformation, Q("Notificação de Envio de E-mail gerado com sucesso!"));
    // The boleto of the first send is reused, so the run queues nothing and only the dialog's own
    // notification is added: 2 becomes 3.
    dlg->B_EnviaClick(nullptr);
    EXPECT_EQ(Boletos(), 1);
    EXPECT_EQ(Conta("kaldo.notificacao"), 3);
    // Disabled: nothing.
    dlg->B_Envia->SetEnabled(false);
    dlg->B_EnviaClick(nullptr);
    EXPECT_EQ(Conta("kaldo.notificacao"), 3);
}

TEST_F(DialogoBoletoTest, TheTwoEnablingRoutinesSetTheDateTheValueGroupAndTheJustification) {
    Dialogo();
    // Here true switches the value group off and empties the date, and false brings both back with
    // today's date. The date turns grey and leaves the tab order but does not become read-only.
    dlg->habilitaOpcaoValorDocumento(true);
    EXPECT_TRUE(dlg->edtDataBase->IsEmpty());
    EXPECT_FALSE(dlg->edtDataBase->ReadOnly());
    EXPECT_FALSE(dlg->edtDataBase->TabStop());
    EXPECT_EQ(dlg->edtDataBase->Color(), clBtnFace);
    EXPECT_FALSE(dlg->rdgValorDocumento->Enabled());
    Justifica(Q("Cliente pediu segunda via"));
    ui.ExpectMessage(mtWarning, Q("ATENÇÃO: É necessário informar a Data Base. Por favor verifique."));
    // Since the date is empty yet not read-only, the checks still apply and view is refused.
    EXPECT_THROW(dlg->B_VisualizaClick(nullptr), EAbort);
    dlg->habilitaOpcaoValorDocumento(false);
    EXPECT_EQ(dlg->edtDataBase->Date(), Hoje());
    EXPECT_TRUE(dlg->edtDataBase->TabStop());
    EXPECT_EQ(dlg->edtDataBase->Color(), clWindow);
    EXPECT_TRUE(dlg->rdgValorDocumento->Enabled());
    // The argument works the other way round from the routine above: false disables. This one also
    // covers the justification and sets ReadOnly, which lifts the checks for view and print.
    dlg->HabilitaDesabilitaComponentes(false);
    EXPECT_TRUE(dlg->edtDataBase->ReadOnly());
    EXPECT_FALSE(dlg->mmJustificativa->Enabled());
    EXPECT_EQ(dlg->mmJustificativa->Color(), clBtnFace);
    EXPECT_FALSE(dlg->rdgValorDocumento->Enabled());
    dlg->HabilitaDesabilitaComponentes(true);
    EXPECT_FALSE(dlg->edtDataBase->ReadOnly());
    EXPECT_EQ(dlg->edtDataBase->Date(), Hoje());
    EXPECT_TRUE(dlg->mmJustificativa->Enabled());
    EXPECT_EQ(dlg->mmJustificativa->Color(), clWindow);
    EXPECT_TRUE(dlg->rdgValorDocumento->Enabled());
}

TEST_F(DialogoBoletoTest, TheTitlesQueryDerivesTheValueTheDueDateTheAbatementAndTheConstants) {
    Exec("INSERT INTO kaldo_fin.instrucao_cobranca (codigo_instrucao_cobranca, campo_modificacao, tipo_complemento) VALUES "
         "(1, 'A', 'N'), (2, 'A', 'N'), (3, 'A', 'N')");
    Exec("INSERT INTO kaldo_fin.instrucao_banco (codigo_banco, codigo_instrucao_cobranca, nao_enviar) VALUES (341, 3, 1)");
    // Traces the abatement: ' 12,50 ' is trimmed and its comma read as a decimal, type 'I' adds it
    // and 'S' subtracts 2.5. Instruction 3 is left out because bank 341 has nao_enviar = 1 for it.
    // The result is 12.5 - 2.5 = 10.
    Exec("INSERT INTO kaldo_fin.instrucao_titulo (sequencial_titulo_receber, codigo_instrucao_cobranca, complemento, "
         "tipo_modificacao) VALUES (35201, 1, ' 12,50 ', 'I'), (35201, 2, '2.5', 'S'), (35201, 3, '99', 'I')");
    Exec("UPDATE kaldo_fin.conta_corrente SET tipo_impressao_plugboleto = 2 WHERE sequencial_conta_corrente = 35001");
    Dialogo();
    TQuery* q = dlg->Q_ParametrosPlugBoleto;
    // The query takes its option and date from the dialog's controls, so they are set first and
    // the query is reopened to read them.
    auto abre = [&](int opcao, TDateTime data) {
        dlg->rdgValorDocumento->SetItemIndex(opcao);
        dlg->edtDataBase->SetDate(data);
        q->Close();
        q->Open();
        EXPECT_EQ(q->RecordCount(), 1);
    };
    abre(0, EncodeDate(2027, 3, 1));
    EXPECT_DOUBLE_EQ(q->FieldByName(Q("VALOR"))->AsFloat(), 100);
    EXPECT_EQ(q->FieldByName(Q("DATA_VENCIMENTO"))->AsDateTime(), EncodeDate(2027, 1, 15));
    EXPECT_DOUBLE_EQ(q->FieldByName(Q("DESCONTO_ABATIMENTO"))->AsFloat(), 10);
    EXPECT_EQ(q->FieldByName(Q("CNPJ_CLIENTE"))->AsString(), Q("12345678000195"));
    EXPECT_EQ(q->FieldByName(Q("SacadoEnderecoPais"))->AsString(), Q("Brasil"));
    EXPECT_EQ(q->FieldByName(Q("TIPO_IMPRESSAO_PLUGBOLETO"))->AsInteger(), 2);
    EXPECT_EQ(q->FieldByName(Q("NOTA_SAIDA"))->AsString(), Q("900"));
    EXPECT_DOUBLE_EQ(q->FieldByName(Q("VALOR_MULTA"))->AsFloat(), 2);
    // Option 2 turns the base date into the due date, while option 0 above ignored the same base
    // date and kept 15 January.
    abre(2, EncodeDate(2027, 3, 1));
    EXPECT_EQ(q->FieldByName(Q("DATA_VENCIMENTO"))->AsDateTime(), EncodeDate(2027, 3, 1));
    // Settled: no row.
    Exec("UPDATE kaldo_fin.titulo_receber SET data_baixa = LOCALTIMESTAMP(0)");
    q->Close();
    q->Open();
    EXPECT_TRUE(q->IsEmpty());
}

// Only a null image fails here; the look of the dialog is left to whoever opens the two saved
// files.
TEST_F(DialogoBoletoTest, ScreenshotsWithAndWithoutTheSendButton) {
    for (int envia : {1, 0}) {
        Exec("UPDATE kaldo_fin.parametros SET enviar_email_boleto = " + std::to_string(envia));
        Dialogo();
        Justifica(Q("Cliente solicitou a segunda via do boleto."));
        dlg->rdgValorDocumento->SetItemIndex(1);
        const QImage imagem = dlg->Widget()->grab().toImage();
        EXPECT_FALSE(imagem.isNull());
        kaldo::test::SalvaImagem(imagem, envia ? Q("boleto_titulo_envia.png") : Q("boleto_titulo.png"));
        dlg->Free();
        dlg = nullptr;
    }
}

} // namespace

// The write-off of an incoming note's divergences, its approval workflow, the
// sending to analysis, the payment protocol and the reclassification webhook,
// on the demo's notes of company 1364: 136301 (clean; a warning once its
// category asks for titles), 136303 (an obligatory divergence), 136304
// (closed) and 3701 (136701, at the purchasing console).
#include "core/U_SegredosInstalacao.h"
#include "forms/base/U_Login_Confirmacao.h"
#include "forms/base/U_Preview.h"
#include "incoming/invoices/detail/U_Consulta_Divergencia_Baixar.h"
#include "incoming/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "platform/db/db.h"
#include "platform/print/Report.h"
#include "platform/sys/Formats.h"
#include "platform/sys/Settings.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "tests/incoming/NotaEntradaFixture.h"
#include "tests/support/FakeWebhooks.h"
#include "tests/support/SegundoLogin.h"

#include <QDir>
#include <QImage>
#include <QWidget>

#include <unistd.h>

using namespace vcl;
using namespace kaldo;
using namespace kaldo::test;

namespace {

// Used to create the role as well as to type the login. It is pasted between single quotes in the
// CREATE ROLE statement, so it must not contain one.
const QString kSenhaBaixa = QStringLiteral("Baixa.Divergencia-46");
// Roles belong to the whole database server, not to one database, so the process id keeps test
// processes running at the same time from dropping each other's role. The name is lower case
// because it is used unquoted in SQL, where PostgreSQL folds it to lower case.
std::string PapelBaixa() { return "kt_baixa_div_" + std::to_string(getpid()); }

// Base of the fixtures for the payment protocol and the webhook as well. They add their rows after
// this InsertRows and remove them before this TearDown.
class BaixaNota : public ListaNotas {
protected:
    // Runs once per test suite, and again for the suites of the derived fixtures, which inherit
    // it. The DROP first clears a role left by an interrupted run that had the same process id.
    static void SetUpTestSuite() {
        Exec("DROP ROLE IF EXISTS " + PapelBaixa());
        Exec("CREATE ROLE " + PapelBaixa() + " LOGIN PASSWORD '" + kSenhaBaixa.toStdString() + "'");
        Exec("GRANT kaldo_user TO " + PapelBaixa());
    }
    static void TearDownTestSuite() { Exec("DROP ROLE IF EXISTS " + PapelBaixa()); }
    void InsertRows() override {
        ListaNotas::InsertRows();
        CarregaDemo("empresa_1364_conferencia_nota_entrada.sql");
        Run(Q("INSERT INTO kaldo.empresas_permitidas_dados (usuario, codigo_empresa) VALUES (upper(session_user), 1364)"));
        Run(Q("SELECT kaldo_pkg_kaldo.set_empresa(1364)"));
    }
    void TearDown() override {
        Run(Q("UPDATE kaldo_mat.nota_entrada SET situacao = 'A', situacao_anterior = NULL, usuario_baixa_divergencia = NULL, "
              "data_baixa_divergencia = NULL, justificativa_baixa_divergen = NULL WHERE sequencial_nota_entrada IN (136301, 136303)"));
        // This note's resting state is D, unlike the two above, which go back to A. Its
        // divergences are not touched here, so a case that changes them must restore them itself.
        Run(Q("UPDATE kaldo_mat.nota_entrada SET situacao = 'D', situacao_anterior = NULL WHERE sequencial_nota_entrada = 136701"));
        Run(Q("DELETE FROM kaldo_mat.nota_entrada_divergencia WHERE sequencial_nota_entrada IN (136301, 136303)"));
        Run(Q("DELETE FROM kaldo_mat.aprovacao_divergencia_workflow WHERE sequencial_nota_entrada IN (136301, 136303)"));
        Run(Q("DELETE FROM kaldo_mat.parametro_materiais_usuario_cp WHERE codigo_empresa = 1364"));
        // These switches belong to the whole company or installation, not to a note. Left on, they
        // would change what later cases meet: a second login, the workflow panel, or a warning
        // about missing titles.
        Run(Q("UPDATE kaldo_mat.parametro_materiais SET permite_baixar_divergencia_ne = 0 WHERE codigo_empresa = 1364"));
        Run(Q("UPDATE kaldo_mat.nota_entrada_parametros SET forma_baixar_divergencia = 0 WHERE codigo_empresa = 1364"));
        Run(Q("UPDATE kaldo_mat.categoria_nota_entrada SET obrigatorio_titulo_pagar = NULL WHERE sequencial_categoria_entrada = 136001"));
        Run(Q("UPDATE kaldo.config_kaldo SET versao_controle_estoque = NULL"));
        Run(Q("DELETE FROM kaldo.empresas_permitidas_dados WHERE codigo_empresa = 1364"));
        Run(Q("SELECT kaldo_pkg_kaldo.set_empresa(1360)"));
        ListaNotas::TearDown();
    }
    void Altera(int chave, std::function<void(TF_Nota_Entrada_Detalhe_Novo&)> script) {
        Mostra();
        form->CkbFechadas->SetChecked(true);
        form->btnLocalizaClick(form);
        ASSERT_TRUE(form->Q_Nota_Entrada->Locate(Q("SEQUENCIAL_NOTA_ENTRADA"), chave)) << chave;
        ui.ExpectModal<TF_Nota_Entrada_Detalhe_Novo>([&, script](TF_Nota_Entrada_Detalhe_Novo& d) {
            script(d);
            // An edit still open is cancelled first, so leaving does not ask about saving and the
            // SITUACAO read next is not an unsaved one.
            if (form->Q_Nota_Entrada->State() == dsEdit) form->Q_Nota_Entrada->Cancel();
            // Leaving a note in D brings up a question of its own. It depends on the state after
            // the script, so a script that moves the note out of or back into D needs no special
            // exit.
            if (form->Q_Nota_Entrada->FieldByName(Q("SITUACAO"))->AsString() == Q("D"))
                ui.ExpectConfirm(Q("Ainda possue(m) divergência(s) para esta nota. Deseja realmente sair?"), mrYes);
            ui.robot.Click(d.B_Sair);
        });
        EXPECT_TRUE(ui.robot.Click(form->B_Altera).Ok());
        ASSERT_TRUE(ui.Done()) << ui.Failures().join(u'\n').toStdString();
    }
    QString Guardado(int nota, const char* colunas) {
        // The second parameter is pasted in as an SQL select list, so expressions work too:
        // "data_baixa_divergencia::date = current_date" comes back as t or f. concat_ws leaves
        // NULLs out, so a column that may be null needs a coalesce to keep its place.
        return Valor(Q("SELECT concat_ws('|', %1) FROM kaldo_mat.nota_entrada WHERE sequencial_nota_entrada = %2").arg(Q(colunas)).arg(nota));
    }
    // Note 136301 left with one warning: its category asks for titles it has not.
    void Advertencia() {
        // Both updates are needed. The category's demand makes a new validation find the warning
        // again, and V is the situation that closing the note with this warning would have left.
        Run(Q("UPDATE kaldo_mat.categoria_nota_entrada SET obrigatorio_titulo_pagar = 1 WHERE sequencial_categoria_entrada = 136001"));
        Run(Q("UPDATE kaldo_mat.nota_entrada SET situacao = 'V' WHERE sequencial_nota_entrada = 136301"));
    }
    // A button of the conference tab, the tab in view.
    vcl::test::ActionResult Clica(TF_Nota_Entrada_Detalhe_Novo& d, TSpeedButton* b) {
        // The tab is selected only when it is not in view, because a tab change is itself an event
        // that applies the workflow's locks. The click's result goes back to the caller: in these
        // cases a refusal is Aborted, a completed or cancelled action Ok.
        if (d.PageControl1->ActivePage() != d.TabSheetConferencia) {
            EXPECT_TRUE(ui.robot.SelectTab(d.TabSheetConferencia).Ok());
        }
        return ui.robot.Click(b);
    }
    void Justifica(const QString& texto) {
        // This only announces the dialog, so it must come before the click that opens it. The text
        // is captured by value because the script runs after Justifica has returned.
        ui.ExpectModal<TF_Consulta_Divergencia_Baixar>([texto, this](TF_Consulta_Divergencia_Baixar& j) {
            EXPECT_EQ(j.Caption(), Q("Informe uma Justificativa..."));
            ui.robot.Type(j.Memo1, texto);
            ui.robot.Click(j.B_OK);
        });
    }
};

TEST_F(BaixaNota, AJustificationClosesAWarnedNoteAndEveryRefusalChangesNothing) {
    Advertencia();
    const QString permissao = Q("ATENÇÃO! Usuário sem permissão para Baixar Divergência!\rVerifique em Parâmetros de Materiais, "
                                "aba Compras, sub-aba Usuários!");
    // A physical-reception divergence under stock control 2.
    Run(Q("INSERT INTO kaldo_mat.nota_entrada_divergencia (id_nota_entrada_divergencia, sequencial_nota_entrada, tipo, "
          "tipo_divergencia, situacao, descricao) VALUES (136391, 136301, 'A', 'RF', 'R', 'Recepção')"));
    Run(Q("UPDATE kaldo.config_kaldo SET versao_controle_estoque = 2"));
    // Neither a login nor a justification is announced here: the refusal of the reception
    // divergence comes before either dialog.
    Altera(136301, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        EXPECT_TRUE(d.b_baixar->Enabled());
        ui.ExpectMessage(mtWarning, Q("Não é possível baixar divergências do tipo Recepção Física."));
        EXPECT_TRUE(Clica(d, d.b_baixar).Aborted());
    });
    // With stock control 1 the same divergence no longer blocks the write-off. The row stays in
    // the table and is used again at the end of the case.
    Run(Q("UPDATE kaldo.config_kaldo SET versao_controle_estoque = 1"));
    // The second login: only the typed right password gets through; then the list decides.
    Run(Q("UPDATE kaldo_mat.parametro_materiais SET permite_baixar_divergencia_ne = 1 WHERE codigo_empresa = 1364"));
    // The role is not on the company's user list yet, so no round closes the note. Where c.entra
    // holds, the login passes and the permission warning follows; otherwise the mismatch error
    // appears. The click ends Aborted in both situations and the note must still be V.
    for (const auto& c : CasosSegundoLogin(kSenhaBaixa)) {
        SCOPED_TRACE(c.nome);
        SenhaGuardada guardada(c.onde, PapelBaixa(), kSenhaBaixa);
        Altera(136301, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
            ui.ExpectModal<TF_Login_Confirmacao>([&](TF_Login_Confirmacao& l) {
                // TypeOver replaces whatever the field already holds, so a prefilled user name
                // does not end up in front of the role's name.
                ui.robot.TypeOver(l.Usuario, QString::fromStdString(PapelBaixa()));
                if (!c.digitada.isEmpty()) ui.robot.Type(l.Senha, c.digitada);
                if (!c.entra) ui.ExpectMessage(mtError, Q("Senha e usuário não combinam !"));
                ui.robot.Click(l.B_OK);
                // A wrong password leaves the login dialog open, so it has to be cancelled. After
                // a right one OK has already closed it.
                if (!c.entra) ui.robot.Click(l.B_Cancela);
            });
            if (c.entra) ui.ExpectMessage(mtWarning, permissao);
            EXPECT_TRUE(Clica(d, d.b_baixar).Aborted());
            // The global pointer must be null again after a refused login as well as after an
            // accepted one, so no dialog object is left behind by the aborted click.
            EXPECT_EQ(F_Login_Confirmacao, nullptr);
        });
        EXPECT_EQ(Guardado(136301, "situacao"), Q("V"));
    }
    // The list stores the user in upper case while the login below types it in lower case, so the
    // check must not depend on case.
    Run(Q("INSERT INTO kaldo_mat.parametro_materiais_usuario_cp (codigo_empresa, usuario) VALUES (1364, upper('%1'))")
            .arg(QString::fromStdString(PapelBaixa())));
    // Announces a single login. It is called before each click on the button, because an earlier
    // confirmation in the same screen is not remembered.
    auto entra = [&] {
        ui.ExpectModal<TF_Login_Confirmacao>([&](TF_Login_Confirmacao& l) {
            ui.robot.TypeOver(l.Usuario, QString::fromStdString(PapelBaixa()).toLower());
            ui.robot.Type(l.Senha, kSenhaBaixa);
            ui.robot.Click(l.B_OK);
        });
    };
    Altera(136301, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        // An empty justification keeps the dialog; Cancel changes nothing.
        entra();
        ui.ExpectModal<TF_Consulta_Divergencia_Baixar>([&](TF_Consulta_Divergencia_Baixar& j) {
            // The error appears while the justification dialog is open, so it is announced inside
            // that dialog's script and before the OK that triggers it.
            ui.ExpectMessage(mtError, Q("Justificativa inválida !"));
            ui.robot.Click(j.B_OK);
            EXPECT_TRUE(j.Visible());
            ui.robot.Click(j.B_Cancela);
        });
        // Cancelling the justification ends the click normally, unlike the refusals, which come
        // back Aborted. The unchanged V in the dataset is therefore the real check.
        EXPECT_TRUE(Clica(d, d.b_baixar).Ok());
        EXPECT_EQ(F_Consulta_Divergencia_Baixar, nullptr);
        EXPECT_EQ(form->Q_Nota_Entrada->FieldByName(Q("SITUACAO"))->AsString(), Q("V"));
        // The justification closes it, recorded under the session's user.
        entra();
        // Queued after the login because the dialogs open in that order.
        Justifica(Q("Títulos lançados pelo financeiro"));
        EXPECT_TRUE(Clica(d, d.b_baixar).Ok());
        // Just the flags are checked here; what a close really posts is covered by the WebhookNota
        // case, where a fake service is listening.
        EXPECT_EQ(d.Tipo_Operacao, Q("I"));
        EXPECT_TRUE(d.EnviaWebHooks);
        EXPECT_EQ(d.b_conferir_nota->Caption(), Q("&Reabrir Nota"));
    });
    // The expected row reads F, the user, the text, t. The user is the one who owns the session,
    // not the role that confirmed in the second login; the final t says that the write-off is
    // dated today.
    EXPECT_EQ(Guardado(136301, "situacao, usuario_baixa_divergencia, justificativa_baixa_divergen, "
                               "data_baixa_divergencia::date = current_date"),
              Q("F|%1|Títulos lançados pelo financeiro|t").arg(Valor(Q("SELECT upper(session_user)"))));
    // Any obligatory divergence, even a resolved one, keeps the justification from closing.
    Run(Q("UPDATE kaldo_mat.parametro_materiais SET permite_baixar_divergencia_ne = 0 WHERE codigo_empresa = 1364"));
    // The previous step left the note at F, so it is put back to V to make the button usable
    // again.
    Run(Q("UPDATE kaldo_mat.nota_entrada SET situacao = 'V' WHERE sequencial_nota_entrada = 136301"));
    // Turns the reception row of the first step into an obligatory one. Its situation stays R, as
    // inserted, which makes it the resolved divergence that must still block.
    Run(Q("UPDATE kaldo_mat.nota_entrada_divergencia SET tipo = 'O', tipo_divergencia = 'QT' WHERE id_nota_entrada_divergencia = 136391"));
    Altera(136301, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        ui.ExpectMessage(mtInformation, Q("É necessário resolver todas as divergências do tipo \"Obrigatório!\""));
        EXPECT_TRUE(Clica(d, d.b_baixar).Aborted());
    });
    EXPECT_EQ(Guardado(136301, "situacao"), Q("V"));
}

TEST_F(BaixaNota, TheWorkflowTakesWarningsOnlyAndItsNewestSubmissionLocksOrUnlocksTheScreen) {
    // Setting 1 swaps the panels: Panel36 disappears, pnlWorkflow takes its place, and b_baixar
    // submits the note for approval instead of closing it.
    Run(Q("UPDATE kaldo_mat.nota_entrada_parametros SET forma_baixar_divergencia = 1 WHERE codigo_empresa = 1364"));
    // Obligatory divergences are refused with the workflow's text.
    Run(Q("UPDATE kaldo_mat.nota_entrada SET situacao = 'D' WHERE sequencial_nota_entrada = 136303"));
    Altera(136303, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        EXPECT_FALSE(d.Panel36->Visible());
        EXPECT_TRUE(d.pnlWorkflow->Visible());
        ui.ExpectMessage(mtInformation, Q("Para baixar divergências pelo workflow é necessário resolver todas as divergências do tipo "
                                          "\"Obrigatório!\""));
        EXPECT_TRUE(Clica(d, d.b_baixar).Aborted());
    });
    // The refusal must come before the submission is written, so the workflow table stays empty
    // for this note.
    EXPECT_EQ(Valor(Q("SELECT count(*) FROM kaldo_mat.aprovacao_divergencia_workflow WHERE sequencial_nota_entrada = 136303")), Q("0"));
    // Warnings go to the workflow: one pending row, the note stays V and locks.
    Advertencia();
    Altera(136301, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        // DBEdit7 stands for the ordinary fields throughout this case: it is read before the
        // submission as a reference and again after each change of the workflow.
        EXPECT_TRUE(d.DBEdit7->Enabled());
        Justifica(Q("Aguardando o financeiro"));
        EXPECT_TRUE(Clica(d, d.b_baixar).Ok());
        EXPECT_EQ(d.DBEditSituacaoWorkflow->Text(), Q("Pendente"));
        EXPECT_FALSE(d.DBEdit7->Enabled());
        EXPECT_EQ(d.DBEdit7->Color(), clMenu);
        // The lock is not total. Saving, leaving and reopening stay available, while b_baixar goes
        // off so that a pending note is not submitted twice.
        EXPECT_TRUE(d.B_Grava->Enabled());
        EXPECT_TRUE(d.B_Sair->Enabled());
        EXPECT_TRUE(d.b_reabrir->Enabled());
        EXPECT_FALSE(d.b_baixar->Enabled());
        EXPECT_FALSE(d.FecharNota1->Enabled());
        EXPECT_TRUE(d.ReabrirDivergncias1->Enabled());
    });
    EXPECT_EQ(Guardado(136301, "situacao, justificativa_baixa_divergen"), Q("V|Aguardando o financeiro"));
    EXPECT_EQ(Valor(Q("SELECT string_agg(concat_ws('|', situacao, usuario = upper(session_user)), ',') "
                      "FROM kaldo_mat.aprovacao_divergencia_workflow WHERE sequencial_nota_entrada = 136301")),
              Q("P|t"));
    // The newest row decides: seen locks, rejected unlocks but the header keys, approved leaves it as it was.
    const struct {
        // The pending row from the first part stays in the table, so the screen has to choose
        // between two rows.
        const char* nova;   // the newer row's situation, after the pending one
        bool trava;
    } casos[] = {{"V", true}, {"R", false}, {"A", false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nova);
        // Removes the previous round's row and keeps the pending one. In the second round, for
        // example, V is deleted and R inserted, leaving P and R with R the newer. The sequence
        // gives the new row a higher key even if both carry the same time, since the timestamp
        // keeps whole seconds.
        Run(Q("DELETE FROM kaldo_mat.aprovacao_divergencia_workflow WHERE sequencial_nota_entrada = 136301 AND situacao <> 'P'"));
        Run(Q("INSERT INTO kaldo_mat.aprovacao_divergencia_workflow (id_aprovacao_diverg_workflow, sequencial_nota_entrada, data, usuario, "
              "situacao) VALUES (nextval('kaldo_mat.sq_aprovacao_diverg_workflow'), 136301, LOCALTIMESTAMP(0), 'APROVADOR', '%1')")
                .arg(Q(c.nova)));
        Altera(136301, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
            // Every tab change applies the workflow last.
            ASSERT_TRUE(ui.robot.SelectTab(d.TabSheetConferencia).Ok());
            EXPECT_EQ(d.DBEdit7->Enabled(), !c.trava);
            // Reopening is offered exactly while the screen is locked, so its expected value is
            // the opposite of the field's above.
            EXPECT_EQ(d.ReabrirDivergncias1->Enabled(), c.trava);
            if (Q(c.nova) == Q("R")) {
                // A rejected note can be edited and submitted again, but these two header keys
                // stay locked. That is the one difference from a screen that was never submitted.
                EXPECT_FALSE(d.DBEdit5->Enabled());
                EXPECT_FALSE(d.DBEdit4->Enabled());
                EXPECT_TRUE(d.b_baixar->Enabled());
                EXPECT_FALSE(d.b_reabrir->Enabled());
            }
        });
    }
    // "Rea&brir Divergências" validates again and applies the newest row.
    Run(Q("UPDATE kaldo_mat.aprovacao_divergencia_workflow SET situacao = 'P' WHERE sequencial_nota_entrada = 136301"));
    Altera(136301, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        ASSERT_TRUE(ui.robot.SelectTab(d.TabSheetConferencia).Ok());
        EXPECT_FALSE(d.DBEdit7->Enabled());
        // Changed in the database while the screen is open and locked. The screen does not know
        // about it until b_reabrir reads the workflow again, which is what unlocks DBEdit7 on the
        // next lines.
        Run(Q("UPDATE kaldo_mat.aprovacao_divergencia_workflow SET situacao = 'R' WHERE sequencial_nota_entrada = 136301"));
        EXPECT_TRUE(Clica(d, d.b_reabrir).Ok());
        EXPECT_TRUE(d.DBEdit7->Enabled());
        EXPECT_FALSE(d.DBEdit5->Enabled());
    });
}

TEST_F(BaixaNota, SendingToAnalysisKeepsTheSituationAndAStartedResolutionRefusesTheUndo) {
    Altera(136701, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        // The purchasing sheet sits inside the conference tab, so the outer tab is selected before
        // the inner one.
        ASSERT_TRUE(ui.robot.SelectTab(d.TabSheetConferencia).Ok());
        ASSERT_TRUE(ui.robot.SelectTab(d.tbsDivergenciaCompra).Ok());
        ui.ExpectConfirm(Q("Confirma o envio das divergências da Nota Fiscal de Entrada para Análise?"), mrYes);
        EXPECT_TRUE(ui.robot.Click(d.b_EnviarAnalise).Ok());
        EXPECT_EQ(d.b_EnviarAnalise->Caption(), Q("Desfazer Envio"));
        EXPECT_EQ(d.b_conferir_nota->Caption(), Q("&Fechar Nota"));
        // Sending moves the note from D to O. The old letter goes to situacao_anterior, as the
        // check for "O|D" below shows, and the undo restores the situation from there.
        EXPECT_EQ(form->Q_Nota_Entrada->FieldByName(Q("SITUACAO"))->AsString(), Q("O"));
        // The tabs but the items, the conference and its purchasing sheet are locked.
        EXPECT_FALSE(d.TabSheetCusto->Enabled());
        EXPECT_TRUE(d.TabSheetItens->Enabled());
        EXPECT_TRUE(d.TabSheetConferencia->Enabled());
        EXPECT_TRUE(d.b_EnviarAnalise->Enabled());
        // Saving is locked along with the other tabs, but b_EnviarAnalise must stay enabled, or
        // the sending could not be undone from this screen.
        EXPECT_FALSE(d.B_Grava->Enabled());
        // A divergence past "pending" at the console refuses the undo.
        ui.ExpectConfirm(Q("Deseja \"desfazer\" o envio das divergências da Nota Fiscal de Entrada para Análise?"), mrYes);
        ui.ExpectMessage(mtError, Q("É necessário desfazer a Resolução no Console de Divergências Compras Suprimentos antes de "
                                    "Desfazer o Envio!"));
        // The user confirms first and is refused afterwards, so the question and the error are
        // both announced, in that order.
        EXPECT_TRUE(ui.robot.Click(d.b_EnviarAnalise).Aborted());
        EXPECT_EQ(Guardado(136701, "situacao, situacao_anterior"), Q("O|D"));
        // Puts the console's divergence back to pending, the condition under which the same click
        // now succeeds.
        Run(Q("UPDATE kaldo_mat.nota_entrada_divergencia SET situacao = 'P' WHERE id_nota_entrada_divergencia = 136702"));
        ui.ExpectConfirm(Q("Deseja \"desfazer\" o envio das divergências da Nota Fiscal de Entrada para Análise?"), mrYes);
        EXPECT_TRUE(ui.robot.Click(d.b_EnviarAnalise).Ok());
        EXPECT_EQ(d.b_EnviarAnalise->Caption(), Q("Enviar para Análise"));
        EXPECT_TRUE(d.TabSheetCusto->Enabled());
        EXPECT_TRUE(d.B_Grava->Enabled());
    });
    // Restores the divergence by hand, because TearDown deletes divergences of notes 136301 and
    // 136303 and leaves this note's alone.
    Run(Q("UPDATE kaldo_mat.nota_entrada_divergencia SET situacao = 'R' WHERE id_nota_entrada_divergencia = 136702"));
    // The undo returns the note to D and empties the remembered situation. Without the coalesce a
    // null would vanish from the text and "D" alone would come back.
    EXPECT_EQ(Guardado(136701, "situacao, coalesce(situacao_anterior, '-')"), Q("D|-"));
}

} // namespace

namespace {

// Closed note 3004 (136304) with a title of its own to the supplier and one
// of its instalments to payee 136201, who has a bank account and a
// salesperson; a supplier advance stays out.
class ProtocoloNota : public BaixaNota {
protected:
    void InsertRows() override {
        BaixaNota::InsertRows();
        // The bank may already be there and TearDown does not remove it, so the insert must
        // tolerate an existing row.
        Run(Q("INSERT INTO kaldo_fin.banco (codigo_banco, nome) VALUES (237, 'Banco Bradesco') ON CONFLICT DO NOTHING"));
        Run(Q("UPDATE kaldo_mat.fornecedor SET codigo_banco = 237, codigo_agencia = '1234', digito_agencia = '5', "
              "conta_corrente_fornecedor = '98765', digito_conta_corrente = '4', nome_vendedor = 'Carlos Mendes' WHERE codigo_fornecedor = 136201"));
        // The advance 136394 is due on 5 January, before both other titles. If it were not
        // filtered out it would print as the first block, so its absence cannot be missed.
        Run(Q("INSERT INTO kaldo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, sequencial_nota_entrada, numero_titulo, "
              "data_emissao, data_vencimento, valor, origem, observacao) VALUES "
              "(136392, 1364, 136304, '3004', date '2026-12-01', date '2027-01-10', 320, 'M', 'Primeira parcela'), "
              "(136394, 1364, 136304, '3004A', date '2026-12-01', date '2027-01-05', 50, 'A', 'Adiantamento')"));
        // This title names no note. It reaches the protocol only through the instalment inserted
        // below, which ties it to 136304, and it brings the payee 136201 with it.
        Run(Q("INSERT INTO kaldo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_favorecido, numero_titulo, "
              "data_emissao, data_vencimento, valor, origem) VALUES (136393, 1364, 136201, '3004/2', date '2026-12-01', "
              "date '2027-02-10', 320, 'M')"));
        Run(Q("INSERT INTO kaldo_mat.vencimentos_nota (id_vencimentos_nota, sequencial_titulo_pagar, valor, sequencial_nota_entrada) "
              "VALUES (136393, 136393, 320, 136304)"));
    }
    void TearDown() override {
        Run(Q("DELETE FROM kaldo_mat.vencimentos_nota WHERE id_vencimentos_nota = 136393"));
        Run(Q("DELETE FROM kaldo_fin.titulo_pagar WHERE sequencial_titulo_pagar IN (136392, 136393, 136394)"));
        Run(Q("UPDATE kaldo_mat.fornecedor SET codigo_banco = NULL, nome_vendedor = NULL WHERE codigo_fornecedor = 136201"));
        Run(Q("UPDATE kaldo.config_kaldo SET codigo_pais_empresa = NULL"));
        BaixaNota::TearDown();
    }
    // The texts the elements named print, band by band, "|" between bands.
    static QString Impresso(const TReportDocument& doc, const char* nome) {
        QStringList r;
        // The texts come in printing order, but a block where the element is empty contributes
        // nothing. One value for a two-block page therefore means that the other block left it
        // blank, not that a block is missing.
        for (const TDisplayItem* i : doc.FindAll(QString::fromLatin1(nome))) r << i->Text;
        return r.join(u'|');
    }
};

TEST_F(ProtocoloNota, APaymentBlockPerTitleByDueDateWithThePayeesBankAndOneCutLine) {
    // A note without titles has nothing to print.
    Run(Q("UPDATE kaldo_mat.nota_entrada SET situacao = 'F' WHERE sequencial_nota_entrada = 136301"));
    // The button is enabled because the note is closed. With no titles the click ends normally
    // after the warning and must leave the query closed, just as it does after a real print.
    Altera(136301, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        EXPECT_TRUE(d.btnProtocolo->Enabled());
        ui.ExpectMessage(mtWarning, Q("Não existe Protocolo a ser impresso!"));
        EXPECT_TRUE(ui.robot.Click(d.btnProtocolo).Ok());
        EXPECT_FALSE(d.Q_Protocolo->Active());
    });
    Altera(136304, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        ui.ExpectModal<TF_Preview>([&](TF_Preview& p) {
            const TReportDocument& doc = d.ppProtocolo->Document();
            // Two blocks share one page, so the heading must occur twice on it.
            ASSERT_EQ(doc.PageCount(), 1);
            EXPECT_EQ(doc.Page(1).Texts().count(Q("Protocolo de Pagamento")), 2);
            // Title 136392 is due on 10 January and 136393 on 10 February, hence this order. The
            // advance 136394 does not appear.
            EXPECT_EQ(Impresso(doc, "ppDBCHAVE"), Q("136392|136393"));
            EXPECT_EQ(Impresso(doc, "ppDBTITULO"), Q("3004|3004/2"));
            EXPECT_EQ(Impresso(doc, "ppDBDATA_VENCIMENTO"), Q("10/01/2027|10/02/2027"));
            EXPECT_EQ(Impresso(doc, "ppDBVALOR_TITULO"), Q("320,00|320,00"));
            // The note's value is printed in full on both blocks, while the title's value above is
            // 320 each.
            EXPECT_EQ(Impresso(doc, "ppDBVALOR_NOTA"), Q("640,00|640,00"));
            EXPECT_EQ(Impresso(doc, "ppDBRAZAO_SOCIAL_FORNECEDOR"),
                      Q("136001 - Fornecedora de Embalagens Ltda|136001 - Fornecedora de Embalagens Ltda"));
            EXPECT_EQ(Impresso(doc, "ppDBCNPJ_FORNECEDOR"), Q("12.345.678/0001-95|12.345.678/0001-95"));
            // The second title was inserted without an observation, so just the first block's text
            // is found.
            EXPECT_EQ(Impresso(doc, "ppDBOBSERVACAO"), Q("Primeira parcela"));
            // Only the payee with a bank shows its bank data and salesperson.
            EXPECT_EQ(Impresso(doc, "ppDBBANCO_FAV"), Q("237 - Banco Bradesco"));
            // ... in the block's right column, on the page.
            const auto banco = doc.FindAll(Q("ppDBBANCO_FAV"));
            ASSERT_EQ(banco.size(), 1u);
            // The text must lie between 6.35 + 114 = 120.35 and 210 - 6.35 = 203.65, measured on a
            // page 210 wide. It is thus in the right half and does not run off the edge.
            EXPECT_GT(banco[0]->Rect.left(), 6.35 + 114);
            EXPECT_LT(banco[0]->Rect.right(), 210 - 6.35);
            EXPECT_EQ(Impresso(doc, "ppDBCONTA_CORRENTE_FORNECEDOR_FAV"), Q("98765"));
            EXPECT_EQ(Impresso(doc, "ppDBNOME_VENDEDOR_FAV"), Q("Carlos Mendes"));
            // The cut line hidden under the second block.
            const auto cortes = doc.FindAll(Q("ppLinhaCorte"));
            // One line for two blocks: it separates them and is not repeated at the end. Its top
            // must be above 6.35 + 94.742 = 101.092, which places it under the first block.
            ASSERT_EQ(cortes.size(), 1u);
            EXPECT_EQ(cortes[0]->PenStyle, TPenStyle::Dash);
            EXPECT_LT(cortes[0]->Rect.top(), 6.35 + 94.742);
            EXPECT_EQ(d.ppDBTextTitulo->DisplayFormat(), Q("#;0;"));
            ui.robot.Click(p.B_Sair);
        });
        EXPECT_TRUE(ui.robot.Click(d.btnProtocolo).Ok());
        EXPECT_FALSE(d.Q_Protocolo->Active());
    });
    // Paraguay's note and title numbers.
    Run(Q("UPDATE kaldo.config_kaldo SET codigo_pais_empresa = 5860"));
    // The list form keeps this query open with the values it read earlier, so it is closed and
    // opened again to pick up the new country code before the detail screen uses it.
    form->Q_ConfigKaldo->Close();
    form->Q_ConfigKaldo->Open();
    Altera(136304, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        ui.ExpectModal<TF_Preview>([&](TF_Preview& p) {
            EXPECT_EQ(d.ppDBTextNota->DisplayFormat(), Q("000-###-#######;0;_"));
            EXPECT_EQ(d.ppDBTextTitulo->DisplayFormat(), Q("000-###-#######-#;0;"));
            // The number appears on both blocks and section takes the first. The expected text is
            // built with the same mask, so this checks that the mask reaches the printed page and
            // not only the component.
            EXPECT_EQ(Impresso(d.ppProtocolo->Document(), "ppDBNOTA_ENTRADA").section(u'|', 0, 0),
                      FormatFloat(Q("000-###-#######;0;_"), 3004));
            ui.robot.Click(p.B_Sair);
        });
        EXPECT_TRUE(ui.robot.Click(d.btnProtocolo).Ok());
    });
}

// Note 136301 with a composite-item stock entry (trays of its boxes) and a
// reception of the trays, and the webhooks API registered at a fake.
class WebhookNota : public BaixaNota {
protected:
    void InsertRows() override {
        BaixaNota::InsertRows();
        // The fake must be running before the API row is written, because its address goes into
        // that row's url.
        ASSERT_TRUE(fake.Start());
        Run(Q("INSERT INTO kaldo_fis.tipo_item_efd (id_tipo_item_efd) VALUES (136391) ON CONFLICT DO NOTHING"));
        Run(Q("UPDATE kaldo_mat.material SET id_tipo_item_efd = 136391 WHERE codigo_material = 136605"));
        Run(Q("UPDATE kaldo_ven.produto SET percentual_tolerancia_recepcao = 100 WHERE sequencial_produto = 136602"));
        Run(Q("INSERT INTO kaldo_mat.conta_corrente_estoque (sequencial_estoque) VALUES (136391)"));
        Run(Q("INSERT INTO kaldo_mat.item_entrada_composto (id_item_entrada_composto, sequencial_nota_entrada, sequencial_item_entrada, "
              "codigo_material, quantidade, sequencial_estoque) VALUES (136391, 136301, 136301, 136605, 2, 136391)"));
        // The reception is matched by note number 3001, series and supplier, not by the note's
        // key, so these values have to agree with note 136301.
        Run(Q("INSERT INTO kaldo_ven.recepcao_produto (id_recepcao_produto, numero_nota_entrada, serie, id_entidade) "
              "VALUES (136391, 3001, '1', 136001)"));
        Run(Q("INSERT INTO kaldo_ven.item_recepcao_produto (id_item_recepcao_produto, id_recepcao_produto, sequencial_produto, "
              "quantidade, peso, codigo_almoxarifado) VALUES (136391, 136391, 136605, 20, 2, 136601)"));
        Run(Q("INSERT INTO kaldo_mat.integracao_api (id_integracao_api, nome, url, usuario) VALUES (136391, 'VerantisWebhooks', '%1', "
              "'integrador')").arg(fake.BaseUrl()));
        // The password is kept in the settings and not in the table. The entry's name ends in the
        // API row's id, 136391, and its value has to equal the one the fake is built with.
        vcl::WriteSetting(QString::fromLatin1(kChaveSenhaIntegracao), QStringLiteral("Api136391"), QStringLiteral("s3nh@"));
        // This row is what connects the reclassification to the service. The case deletes it at
        // the end to show that without it nothing is called.
        Run(Q("INSERT INTO kaldo_mat.integracao_recurso (id_integracao_api, nome_recurso, stored_procedure) "
              "VALUES (136391, 'Reclassificacao', '%1')").arg(Q(FakeWebhooks::kServico)));
    }
    void TearDown() override {
        Run(Q("DELETE FROM kaldo_mat.integracao_log"));
        Run(Q("DELETE FROM kaldo_mat.integracao_recurso WHERE id_integracao_api = 136391"));
        Run(Q("DELETE FROM kaldo_mat.integracao_api WHERE id_integracao_api = 136391"));
        Run(Q("DELETE FROM kaldo_ven.item_recepcao_produto WHERE id_item_recepcao_produto = 136391"));
        Run(Q("DELETE FROM kaldo_ven.recepcao_produto WHERE id_recepcao_produto = 136391"));
        Run(Q("DELETE FROM kaldo_mat.item_entrada_composto WHERE id_item_entrada_composto = 136391"));
        Run(Q("DELETE FROM kaldo_mat.conta_corrente_estoque WHERE sequencial_estoque = 136391"));
        Run(Q("UPDATE kaldo_ven.produto SET percentual_tolerancia_recepcao = 0 WHERE sequencial_produto = 136602"));
        Run(Q("UPDATE kaldo_mat.material SET id_tipo_item_efd = NULL WHERE codigo_material = 136605"));
        fake.Stop();
        BaixaNota::TearDown();
    }
    int Operacoes(const char* operacao) {
        int n = 0;
        // Both fragments must be in the same document, and they are matched as compact JSON, so a
        // space after a colon in the sent text would make the count 0.
        for (const QString& d : fake.Documentos())
            if (d.contains(Q("\"operacao\":\"%1\"").arg(Q(operacao))) && d.contains(Q("\"id_integracao\":136301"))) ++n;
        return n;
    }
    // The user name has to match the one in the integracao_api row, and the password the one
    // written to the settings in InsertRows.
    FakeWebhooks fake{QStringLiteral("integrador"), QStringLiteral("s3nh@")};
};

TEST_F(WebhookNota, TheCloseAndTheReopenPostTheReclassificationInsideTheSave) {
    // One button does both jobs: it closes an open note and reopens a closed one. The argument is
    // therefore not an order but the situation expected afterwards, F after a close and A after a
    // reopening.
    auto fecha = [&](const char* situacao) {
        Altera(136301, [&](TF_Nota_Entrada_Detalhe_Novo& d) { EXPECT_TRUE(ui.robot.Click(d.b_conferir_nota).Ok()); });
        EXPECT_EQ(Guardado(136301, "situacao"), Q(situacao));
    };
    // Closing to F posts "insert"; reopening "delete".
    fecha("F");
    EXPECT_EQ(Operacoes("insert"), 1);
    fecha("A");
    EXPECT_EQ(Operacoes("delete"), 1);
    // Closing with a warning posts nothing.
    Run(Q("UPDATE kaldo_mat.categoria_nota_entrada SET obrigatorio_titulo_pagar = 1 WHERE sequencial_categoria_entrada = 136001"));
    Altera(136301, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        // The warning is announced as type and description. The note then stops at V, which does
        // not count as closed for the webhook.
        ExpectDivergencias({Q("A|Categoria exige títulos a pagar e a nota não possui nenhum")});
        EXPECT_TRUE(ui.robot.Click(d.b_conferir_nota).Ok());
    });
    EXPECT_EQ(Guardado(136301, "situacao"), Q("V"));
    // Still the insert and the delete from above, so the close that ended in V added no document.
    EXPECT_EQ(fake.Documentos().size(), 2);
    Run(Q("UPDATE kaldo_mat.categoria_nota_entrada SET obrigatorio_titulo_pagar = NULL WHERE sequencial_categoria_entrada = 136001"));
    // A refused answer rolls the save back: the note keeps its situation.
    Run(Q("UPDATE kaldo_mat.nota_entrada SET situacao = 'A' WHERE sequencial_nota_entrada = 136301"));
    // The HTTP code is 200 although the service refuses. The refusal is in the body's status, so
    // checking the code alone would take this for a success.
    fake.Responde(200, R"({"status":"Erro","mensagem":"Produto sem cadastro"})");
    Altera(136301, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        ui.ExpectMessageBox(Q("Erro ao comunicar com o WebHooks Produto sem cadastro."), QString());
        EXPECT_FALSE(ui.robot.Click(d.b_conferir_nota).Ok());
        // The flag is down again after the failed save, so the refused post is not left waiting
        // for a later one.
        EXPECT_FALSE(d.EnviaWebHooks);
    });
    // Read from the database and not from the screen: the situation was changed in the same
    // transaction as the call and has to go back with it.
    EXPECT_EQ(Guardado(136301, "situacao"), Q("A"));
    fake.Responde(200, R"({"status":"OK","message":"Reclassificação recebida"})");
    // Without composite-item entries, or without the registered resource, nothing is called.
    Run(Q("DELETE FROM kaldo_mat.item_entrada_composto WHERE id_item_entrada_composto = 136391"));
    // Counts requests and not documents, so a call that carried no document would be noticed too.
    // Two closes and a reopening follow, and the number must not move.
    const int antes = fake.peer.RequestCount();
    fecha("F");
    fecha("A");
    // The composite item is put back before the resource is removed, so that the last close has
    // one reason not to call and not two.
    Run(Q("INSERT INTO kaldo_mat.item_entrada_composto (id_item_entrada_composto, sequencial_nota_entrada, sequencial_item_entrada, "
          "codigo_material, quantidade, sequencial_estoque) VALUES (136391, 136301, 136301, 136605, 2, 136391)"));
    Run(Q("DELETE FROM kaldo_mat.integracao_log"));
    Run(Q("DELETE FROM kaldo_mat.integracao_recurso WHERE id_integracao_api = 136391"));
    fecha("F");
    EXPECT_EQ(fake.peer.RequestCount(), antes);
}

} // namespace

namespace {

TEST_F(BaixaNota, ScreenshotOfTheJustificationDialog) {
    const QByteArray dir = qgetenv("KALDO_SCREENSHOT_DIR");
    // Leaves the case before any note is changed; pictures are an extra and not a check.
    if (dir.isEmpty()) GTEST_SKIP() << "pictures only with KALDO_SCREENSHOT_DIR (tools/shot nota-entrada-baixa-divergencias)";
    QDir().mkpath(QString::fromLocal8Bit(dir));
    Advertencia();
    Altera(136301, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        // With the second login and the workflow both switched off, the click goes straight to the
        // justification dialog.
        ui.ExpectModal<TF_Consulta_Divergencia_Baixar>([&](TF_Consulta_Divergencia_Baixar& j) {
            ui.robot.Type(j.Memo1, Q("Títulos serão lançados pelo financeiro após a conferência do boleto."));
            EXPECT_TRUE(j.Widget()->grab().toImage().save(QString::fromLocal8Bit(dir) + Q("/nota_entrada_baixa_divergencias.png")));
            // Cancelled after the picture is taken, so no justification is stored.
            ui.robot.Click(j.B_Cancela);
        });
        EXPECT_TRUE(Clica(d, d.b_baixar).Ok());
    });
}

TEST_F(ProtocoloNota, PdfOfTheProtocolOfATwoTitleNote) {
    const QByteArray dir = qgetenv("KALDO_SCREENSHOT_DIR");
    if (dir.isEmpty()) GTEST_SKIP() << "files only with KALDO_SCREENSHOT_DIR (tools/shot nota-entrada-protocolo)";
    QDir().mkpath(QString::fromLocal8Bit(dir));
    Altera(136304, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        ui.ExpectModal<TF_Preview>([&](TF_Preview& p) {
            // Exported while the preview is open, when the document has already been laid out. The
            // picture takes page 1, pages being counted from 1 as in the case above.
            d.ppProtocolo->ExportToPdf(QString::fromLocal8Bit(dir) + Q("/nota_entrada_protocolo.pdf"));
            EXPECT_TRUE(d.ppProtocolo->PageImage(1, 96).save(QString::fromLocal8Bit(dir) + Q("/nota_entrada_protocolo.png")));
            ui.robot.Click(p.B_Sair);
        });
        EXPECT_TRUE(ui.robot.Click(d.btnProtocolo).Ok());
    });
}

} // namespace

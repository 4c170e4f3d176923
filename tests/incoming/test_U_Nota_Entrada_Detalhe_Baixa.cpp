// The write-off of an incoming note's divergences, its approval workflow, the
// sending to analysis, the payment protocol and the reclassification webhook,
// on the demo's notes of company 1364: 136301 (clean; a warning once its
// category asks for titles), 136303 (an obligatory divergence), 136304
// (closed) and 3701 (136701, at the purchasing console).
#include "forms/base/U_Login_Confirmacao.h"
#include "incoming/invoices/detail/U_Consulta_Divergencia_Baixar.h"
#include "incoming/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "platform/db/db.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "tests/incoming/NotaEntradaFixture.h"
#include "tests/support/SegundoLogin.h"

#include <unistd.h>

using namespace vcl;
using namespace kaldo;
using namespace kaldo::test;

namespace {

const QString kSenhaBaixa = QStringLiteral("Baixa.Divergencia-46");
std::string PapelBaixa() { return "kt_baixa_div_" + std::to_string(getpid()); }

class BaixaNota : public ListaNotas {
protected:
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
        Run(Q("UPDATE kaldo_mat.nota_entrada SET situacao = 'D', situacao_anterior = NULL WHERE sequencial_nota_entrada = 136701"));
        Run(Q("DELETE FROM kaldo_mat.nota_entrada_divergencia WHERE sequencial_nota_entrada IN (136301, 136303)"));
        Run(Q("DELETE FROM kaldo_mat.aprovacao_divergencia_workflow WHERE sequencial_nota_entrada IN (136301, 136303)"));
        Run(Q("DELETE FROM kaldo_mat.parametro_materiais_usuario_cp WHERE codigo_empresa = 1364"));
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
            if (form->Q_Nota_Entrada->State() == dsEdit) form->Q_Nota_Entrada->Cancel();
            if (form->Q_Nota_Entrada->FieldByName(Q("SITUACAO"))->AsString() == Q("D"))
                ui.ExpectConfirm(Q("Ainda possue(m) divergência(s) para esta nota. Deseja realmente sair?"), mrYes);
            ui.robot.Click(d.B_Sair);
        });
        EXPECT_TRUE(ui.robot.Click(form->B_Altera).Ok());
        ASSERT_TRUE(ui.Done()) << ui.Failures().join(u'\n').toStdString();
    }
    QString Guardado(int nota, const char* colunas) {
        return Valor(Q("SELECT concat_ws('|', %1) FROM kaldo_mat.nota_entrada WHERE sequencial_nota_entrada = %2").arg(Q(colunas)).arg(nota));
    }
    // Note 136301 left with one warning: its category asks for titles it has not.
    void Advertencia() {
        Run(Q("UPDATE kaldo_mat.categoria_nota_entrada SET obrigatorio_titulo_pagar = 1 WHERE sequencial_categoria_entrada = 136001"));
        Run(Q("UPDATE kaldo_mat.nota_entrada SET situacao = 'V' WHERE sequencial_nota_entrada = 136301"));
    }
    // A button of the conference tab, the tab in view.
    vcl::test::ActionResult Clica(TF_Nota_Entrada_Detalhe_Novo& d, TSpeedButton* b) {
        if (d.PageControl1->ActivePage() != d.TabSheetConferencia) {
            EXPECT_TRUE(ui.robot.SelectTab(d.TabSheetConferencia).Ok());
        }
        return ui.robot.Click(b);
    }
    void Justifica(const QString& texto) {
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
    Altera(136301, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        EXPECT_TRUE(d.b_baixar->Enabled());
        ui.ExpectMessage(mtWarning, Q("Não é possível baixar divergências do tipo Recepção Física."));
        EXPECT_TRUE(Clica(d, d.b_baixar).Aborted());
    });
    Run(Q("UPDATE kaldo.config_kaldo SET versao_controle_estoque = 1"));
    // The second login: only the typed right password gets through; then the list decides.
    Run(Q("UPDATE kaldo_mat.parametro_materiais SET permite_baixar_divergencia_ne = 1 WHERE codigo_empresa = 1364"));
    for (const auto& c : CasosSegundoLogin(kSenhaBaixa)) {
        SCOPED_TRACE(c.nome);
        SenhaGuardada guardada(c.onde, PapelBaixa(), kSenhaBaixa);
        Altera(136301, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
            ui.ExpectModal<TF_Login_Confirmacao>([&](TF_Login_Confirmacao& l) {
                ui.robot.TypeOver(l.Usuario, QString::fromStdString(PapelBaixa()));
                if (!c.digitada.isEmpty()) ui.robot.Type(l.Senha, c.digitada);
                if (!c.entra) ui.ExpectMessage(mtError, Q("Senha e usuário não combinam !"));
                ui.robot.Click(l.B_OK);
                if (!c.entra) ui.robot.Click(l.B_Cancela);
            });
            if (c.entra) ui.ExpectMessage(mtWarning, permissao);
            EXPECT_TRUE(Clica(d, d.b_baixar).Aborted());
            EXPECT_EQ(F_Login_Confirmacao, nullptr);
        });
        EXPECT_EQ(Guardado(136301, "situacao"), Q("V"));
    }
    Run(Q("INSERT INTO kaldo_mat.parametro_materiais_usuario_cp (codigo_empresa, usuario) VALUES (1364, upper('%1'))")
            .arg(QString::fromStdString(PapelBaixa())));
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
            ui.ExpectMessage(mtError, Q("Justificativa inválida !"));
            ui.robot.Click(j.B_OK);
            EXPECT_TRUE(j.Visible());
            ui.robot.Click(j.B_Cancela);
        });
        EXPECT_TRUE(Clica(d, d.b_baixar).Ok());
        EXPECT_EQ(F_Consulta_Divergencia_Baixar, nullptr);
        EXPECT_EQ(form->Q_Nota_Entrada->FieldByName(Q("SITUACAO"))->AsString(), Q("V"));
        // The justification closes it, recorded under the session's user.
        entra();
        Justifica(Q("Títulos lançados pelo financeiro"));
        EXPECT_TRUE(Clica(d, d.b_baixar).Ok());
        EXPECT_EQ(d.Tipo_Operacao, Q("I"));
        EXPECT_TRUE(d.EnviaWebHooks);
        EXPECT_EQ(d.b_conferir_nota->Caption(), Q("&Reabrir Nota"));
    });
    EXPECT_EQ(Guardado(136301, "situacao, usuario_baixa_divergencia, justificativa_baixa_divergen, "
                               "data_baixa_divergencia::date = current_date"),
              Q("F|%1|Títulos lançados pelo financeiro|t").arg(Valor(Q("SELECT upper(session_user)"))));
    // Any obligatory divergence, even a resolved one, keeps the justification from closing.
    Run(Q("UPDATE kaldo_mat.parametro_materiais SET permite_baixar_divergencia_ne = 0 WHERE codigo_empresa = 1364"));
    Run(Q("UPDATE kaldo_mat.nota_entrada SET situacao = 'V' WHERE sequencial_nota_entrada = 136301"));
    Run(Q("UPDATE kaldo_mat.nota_entrada_divergencia SET tipo = 'O', tipo_divergencia = 'QT' WHERE id_nota_entrada_divergencia = 136391"));
    Altera(136301, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        ui.ExpectMessage(mtInformation, Q("É necessário resolver todas as divergências do tipo \"Obrigatório!\""));
        EXPECT_TRUE(Clica(d, d.b_baixar).Aborted());
    });
    EXPECT_EQ(Guardado(136301, "situacao"), Q("V"));
}

TEST_F(BaixaNota, TheWorkflowTakesWarningsOnlyAndItsNewestSubmissionLocksOrUnlocksTheScreen) {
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
    EXPECT_EQ(Valor(Q("SELECT count(*) FROM kaldo_mat.aprovacao_divergencia_workflow WHERE sequencial_nota_entrada = 136303")), Q("0"));
    // Warnings go to the workflow: one pending row, the note stays V and locks.
    Advertencia();
    Altera(136301, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        EXPECT_TRUE(d.DBEdit7->Enabled());
        Justifica(Q("Aguardando o financeiro"));
        EXPECT_TRUE(Clica(d, d.b_baixar).Ok());
        EXPECT_EQ(d.DBEditSituacaoWorkflow->Text(), Q("Pendente"));
        EXPECT_FALSE(d.DBEdit7->Enabled());
        EXPECT_EQ(d.DBEdit7->Color(), clMenu);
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
        const char* nova;   // the newer row's situation, after the pending one
        bool trava;
    } casos[] = {{"V", true}, {"R", false}, {"A", false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nova);
        Run(Q("DELETE FROM kaldo_mat.aprovacao_divergencia_workflow WHERE sequencial_nota_entrada = 136301 AND situacao <> 'P'"));
        Run(Q("INSERT INTO kaldo_mat.aprovacao_divergencia_workflow (id_aprovacao_diverg_workflow, sequencial_nota_entrada, data, usuario, "
              "situacao) VALUES (nextval('kaldo_mat.sq_aprovacao_diverg_workflow'), 136301, LOCALTIMESTAMP(0), 'APROVADOR', '%1')")
                .arg(Q(c.nova)));
        Altera(136301, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
            // Every tab change applies the workflow last.
            ASSERT_TRUE(ui.robot.SelectTab(d.TabSheetConferencia).Ok());
            EXPECT_EQ(d.DBEdit7->Enabled(), !c.trava);
            EXPECT_EQ(d.ReabrirDivergncias1->Enabled(), c.trava);
            if (Q(c.nova) == Q("R")) {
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
        Run(Q("UPDATE kaldo_mat.aprovacao_divergencia_workflow SET situacao = 'R' WHERE sequencial_nota_entrada = 136301"));
        EXPECT_TRUE(Clica(d, d.b_reabrir).Ok());
        EXPECT_TRUE(d.DBEdit7->Enabled());
        EXPECT_FALSE(d.DBEdit5->Enabled());
    });
}

TEST_F(BaixaNota, SendingToAnalysisKeepsTheSituationAndAStartedResolutionRefusesTheUndo) {
    Altera(136701, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        ASSERT_TRUE(ui.robot.SelectTab(d.TabSheetConferencia).Ok());
        ASSERT_TRUE(ui.robot.SelectTab(d.tbsDivergenciaCompra).Ok());
        ui.ExpectConfirm(Q("Confirma o envio das divergências da Nota Fiscal de Entrada para Análise?"), mrYes);
        EXPECT_TRUE(ui.robot.Click(d.b_EnviarAnalise).Ok());
        EXPECT_EQ(d.b_EnviarAnalise->Caption(), Q("Desfazer Envio"));
        EXPECT_EQ(d.b_conferir_nota->Caption(), Q("&Fechar Nota"));
        EXPECT_EQ(form->Q_Nota_Entrada->FieldByName(Q("SITUACAO"))->AsString(), Q("O"));
        // The tabs but the items, the conference and its purchasing sheet are locked.
        EXPECT_FALSE(d.TabSheetCusto->Enabled());
        EXPECT_TRUE(d.TabSheetItens->Enabled());
        EXPECT_TRUE(d.TabSheetConferencia->Enabled());
        EXPECT_TRUE(d.b_EnviarAnalise->Enabled());
        EXPECT_FALSE(d.B_Grava->Enabled());
        // A divergence past "pending" at the console refuses the undo.
        ui.ExpectConfirm(Q("Deseja \"desfazer\" o envio das divergências da Nota Fiscal de Entrada para Análise?"), mrYes);
        ui.ExpectMessage(mtError, Q("É necessário desfazer a Resolução no Console de Divergências Compras Suprimentos antes de "
                                    "Desfazer o Envio!"));
        EXPECT_TRUE(ui.robot.Click(d.b_EnviarAnalise).Aborted());
        EXPECT_EQ(Guardado(136701, "situacao, situacao_anterior"), Q("O|D"));
        Run(Q("UPDATE kaldo_mat.nota_entrada_divergencia SET situacao = 'P' WHERE id_nota_entrada_divergencia = 136702"));
        ui.ExpectConfirm(Q("Deseja \"desfazer\" o envio das divergências da Nota Fiscal de Entrada para Análise?"), mrYes);
        EXPECT_TRUE(ui.robot.Click(d.b_EnviarAnalise).Ok());
        EXPECT_EQ(d.b_EnviarAnalise->Caption(), Q("Enviar para Análise"));
        EXPECT_TRUE(d.TabSheetCusto->Enabled());
        EXPECT_TRUE(d.B_Grava->Enabled());
    });
    Run(Q("UPDATE kaldo_mat.nota_entrada_divergencia SET situacao = 'R' WHERE id_nota_entrada_divergencia = 136702"));
    EXPECT_EQ(Guardado(136701, "situacao, coalesce(situacao_anterior, '-')"), Q("D|-"));
}

} // namespace

// The payable title's financial distribution: who may touch it, the checks a
// line passes before it is stored (classic and unified chart), the invoice
// lock, the proposed values, and the lines generated from the incoming
// invoice or a distribution table; the line dialog's account rules.
//
// Rows (keys 7530-7539): employee 7530 is the session user; commitments 7531
// (group "D"), 7532 (group "R"), 7533 (group "I", linked to nothing); cost
// objects 7531 and 7532 are the user's, 7533 is not; commitment 7531 takes
// 7531 and 7533 in company 7520. Unified chart: account "7531" of company
// 7520 with cost centre and the one cost object 7531, account "7533" of the
// head 7539 of branch 7520 with cost objects 7531 and 7532, account "7532"
// without cost centre.
#include "tests/payables/TituloPagarFixture.h"

#include "payables/titles/U_Titulo_Pagar_Detalhe.h"
#include "payables/titles/U_Titulo_Pagar_Detalhe_Custo.h"
#include "forms/base/C_PesquisaGlobal5.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"

#include <QWidget>
#include <functional>

using namespace vcl;
using namespace kaldo;
using kaldo::test::Q;
using kaldo::test::Titulo;

namespace {

// Drives the financial distribution of a payable title through the detail form and its line
// dialog, and checks the messages, fields and rows that result. SetUp clears with kLimpa and fills
// with kDados; a test then stores its title with Grava and runs a script inside the modal detail
// through Altera. Posta tries one line and takes it back, while generated lines are read from the
// database with Um. Both lists depend on their order: kLimpa deletes referring rows before the
// rows they refer to, and kDados inserts the other way round. The last statement of kLimpa resets
// the configuration the tests switch.
const char* const kLimpa[] = {
    "DELETE FROM kaldo_fin.custo_titulo_pagar WHERE sequencial_titulo_pagar BETWEEN 752000 AND 752999",
    "DELETE FROM kaldo_mat.nota_entrada_custo WHERE sequencial_nota_entrada BETWEEN 7530 AND 7539",
    "DELETE FROM kaldo_mat.nota_entrada WHERE sequencial_nota_entrada BETWEEN 7530 AND 7539",
    "DELETE FROM kaldo_ger.tabela_rateio_item WHERE id_tabela_rateio = 7530",
    "DELETE FROM kaldo_ger.tabela_rateio WHERE id_tabela_rateio = 7530",
    "DELETE FROM kaldo_fin.parametros_empenho WHERE id_parametro = 7530",
    "DELETE FROM kaldo_fis.historico WHERE id_historico BETWEEN 7530 AND 7539",
    "DELETE FROM kaldo_fis.parametro_contabil WHERE nome = 'p$_visualiza_historico_titulo_pagar'",
    "DELETE FROM kaldo_fis.conta_contabil_objeto_custo WHERE codigo_conta_contabil BETWEEN 7530 AND 7539",
    "DELETE FROM kaldo_fis.conta_contabil WHERE codigo_conta_contabil BETWEEN 7530 AND 7539",
    "DELETE FROM kaldo_fis.filial WHERE codigo_empresa = 7539",
    "DELETE FROM kaldo_ger.empenho_conta WHERE codigo_empenho BETWEEN 7530 AND 7539",
    "DELETE FROM kaldo_ger.objeto_custo_funcionario WHERE codigo_funcionario = 7530",
    "DELETE FROM kaldo_ger.objeto_custo WHERE codigo_objeto_custo BETWEEN 7530 AND 7539",
    "DELETE FROM kaldo_ger.empenho WHERE codigo_empenho BETWEEN 7530 AND 7539",
    "DELETE FROM kaldo_ger.grupo_empenho WHERE codigo_grupo_empenho BETWEEN 7530 AND 7539",
    "UPDATE kaldo.config_kaldo SET plano_contas_unificado = 0, calculo_faturamento = NULL, data_sistema_custo_ne = NULL",
};

// The first statement is an UPDATE, so the session user's employee row must exist by then; its
// code 7530 is what the cost objects are tied to. Cost object 7533 is linked to commitment 7531
// but not to the user, and commitment 7533 has no link at all, so that a line can be built to fail
// one chosen check. The group keys 7530 to 7532 overlap the commitment keys but belong to another
// table.
const char* const kDados[] = {
    "UPDATE kaldo_rh.funcionario SET codigo_funcionario = 7530, permite_excluir_distrib_fin = 1 WHERE username = upper(session_user)",
    "INSERT INTO kaldo_ger.grupo_empenho (codigo_grupo_empenho, descricao, tipo) VALUES (7530, 'Despesas', 'D'),"
    " (7531, 'Receitas', 'R'), (7532, 'Não Operacionais', 'I')",
    "INSERT INTO kaldo_ger.empenho (codigo_empenho, descricao, codigo_grupo_empenho) VALUES (7531, 'Material', 7530),"
    " (7532, 'Vendas', 7531), (7533, 'Multas', 7532)",
    "INSERT INTO kaldo_ger.objeto_custo (codigo_objeto_custo, descricao) VALUES (7531, 'Oficina'), (7532, 'Frota'), (7533, 'Diretoria')",
    "INSERT INTO kaldo_ger.objeto_custo_funcionario (codigo_objeto_custo, codigo_funcionario) VALUES (7531, 7530), (7532, 7530)",
    "INSERT INTO kaldo_ger.empenho_conta (codigo_empenho, codigo_empresa, codigo_objeto_custo) VALUES (7531, 7520, 7531),"
    " (7531, 7520, 7532), (7531, 7520, 7533), (7532, 7520, 7531)",
    "INSERT INTO kaldo_fis.filial (codigo_empresa, codigo_empresa_filial) VALUES (7539, 7520)",
    "INSERT INTO kaldo_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao, possui_centro_custo) VALUES"
    " (7531, 7520, '7531', 'Material de consumo', 1), (7533, 7539, '7533', 'Multas e juros', 1), (7532, 7520, '7532', 'Vendas', 0)",
    "INSERT INTO kaldo_fis.conta_contabil_objeto_custo (codigo_conta_contabil, codigo_objeto_custo) VALUES (7531, 7531), (7533, 7531),"
    " (7533, 7532)",
    "INSERT INTO kaldo_fis.historico (id_historico, codigo_historico, descricao) VALUES (7531, 41, 'Pagamento de fornecedor')",
};

// The fixture stores no title itself. A test has to Grava one before Altera, which otherwise stops
// at its check for an empty query.
class DistribuicaoTest : public kaldo::test::TituloPagarTest {
protected:
    // The clean-up also runs before the data goes in, so rows left by an interrupted run do not
    // collide with the fixed keys. Abre comes last, when the configuration is back at its defaults
    // and the data is there.
    void SetUp() override {
        TituloPagarTest::SetUp();
        for (const char* s : kLimpa) Run(Q(s));
        for (const char* s : kDados) Run(Q(s));
        Abre();
    }
    void TearDown() override {
        // The distribution lines of titles 752000 to 752999 go before the base TearDown, as they
        // refer to those titles.
        for (const char* s : kLimpa) Run(Q(s));
        TituloPagarTest::TearDown();
    }
    TDataSet* T() { return form->Q_TituloPagar; }
    // Runs script while the detail is open on title chave. B_AlteraClick returns only after the
    // form has closed, so what script captures by reference stays valid. An edit left open on the
    // title is cancelled, so a changed title reaches the database only if something stored it
    // during the script.
    void Altera(int chave, std::function<void(TF_Titulo_Pagar_Detalhe&)> script) {
        Abre(chave);
        // A key that finds no title ends Altera here, without opening the form.
        ASSERT_FALSE(T()->IsEmpty());
        ui.ExpectModal<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe& e) {
            script(e);
            if (T()->State() == dsEdit || T()->State() == dsInsert) T()->Cancel();
            e.AtivaOuDesativa = false;
            ui.robot.Click(e.B_Sair);
        });
        form->B_AlteraClick(nullptr);
    }
    // A line typed into the distribution and posted (not applied): the
    // refusal's message, or "" when it is stored.
    std::string Posta(TF_Titulo_Pagar_Detalhe& e, double empenho, double objeto, TMsgDlgType tipo = mtWarning, const char* msg = "") {
        TQuery* c = e.Q_Custo_Titulo_Pagar;
        c->Insert();
        c->FieldByName(Q("CODIGO_EMPENHO"))->SetAsFloat(empenho);
        // The dialog looks the account up when the commitment is entered; the cost object is typed after.
        if (dialogo) dialogo->verifica_conta_contabil(empenho);
        // 0 stands for no cost object: the field is left alone instead of being set to 0.
        if (objeto) c->FieldByName(Q("CODIGO_OBJETO_CUSTO"))->SetAsFloat(objeto);
        // The message comes up during Post, so it has to be announced before that call.
        if (*msg) ui.ExpectMessage(tipo, Q(msg));
        std::string r;
        try {
            c->Post();
        } catch (const EAbort&) {
            // EAbort is the VCL's silent exception, so the returned text is the expected one.
            // Comparing it with the message shown is left to ExpectMessage.
            r = msg;
        }
        // A refused Post leaves the dataset in dsInsert, and the row has to be cancelled. An
        // accepted one waits in the cached updates, where CancelUpdates drops it, so the next call
        // starts from the lines of the database. Other unapplied changes made before the call are
        // dropped with it.
        if (c->State() == dsInsert) c->Cancel();
        c->CancelUpdates();
        return r;
    }
    // Null except in the test of the unified chart's checks, and while it is null Posta skips the
    // account look-up. The fixture does not own the dialog it points to.
    TF_Titulo_Pagar_Detalhe_Custo* dialogo = nullptr;
};

// ===================================================================== permission

TEST_F(DistribuicaoTest, OnlyAUserWithTheRightTouchesTheLinesAndApprovedTitlesNeedTheSecondRight) {
    Grava(Titulo{752301});
    // The first right is needed whatever the title's status: "0,1" is refused on a title in "N".
    // The second right matters for a title in "A" or "V" of origin "D"; the case of origin "P"
    // passes in "A" without it.
    struct Caso {
        const char* linha;   // the user's row: permite_excluir_distrib_fin, alterar_distribuicao ("-": no row)
        const char* situacao;
        const char* origem;
        // 0 adds, 1 changes and 2 deletes, as the verbs of the messages show.
        int operacao;
        const char* recusa;   // "" allows
    } casos[] = {
        {"-", "N", "D", 0, "Usuário não possui permissão para adicionar a Distribuição Financeira !"},
        {"0,1", "N", "D", 2, "Usuário não possui permissão para excluir a Distribuição Financeira !"},
        {"1,1", "A", "D", 1, ""},
        {"1,0", "N", "D", 1, ""},
        {"1,0", "A", "D", 1, "Usuário não possui permissão para alterar a Distribuição Financeira de Títulos Aprovados ou Vistados !"},
        {"1,0", "V", "D", 0, "Usuário não possui permissão para adicionar a Distribuição Financeira de Títulos Aprovados ou Vistados !"},
        {"1,0", "A", "P", 2, ""},
        // An empty second right counts as 0.
        {"1,NULL", "V", "D", 2, "Usuário não possui permissão para excluir a Distribuição Financeira de Títulos Aprovados ou Vistados !"},
        {"1,1", "V", "D", 0, ""},
    };
    Altera(752301, [&](TF_Titulo_Pagar_Detalhe& e) {
        for (const Caso& c : casos) {
            SCOPED_TRACE(std::string(c.linha) + " " + c.situacao + " " + c.origem);
            // The user's row is replaced while the form is open, so the check has to read the
            // rights anew at each call. For "-" the delete alone makes the case.
            Run(Q("DELETE FROM kaldo_rh.funcionario WHERE username = upper(session_user)"));
            if (std::string(c.linha) != "-")
                Run(QStringLiteral("INSERT INTO kaldo_rh.funcionario (username, permite_excluir_distrib_fin, alterar_distribuicao)"
                                   " VALUES (upper(session_user), %1)")
                        .arg(QString::fromLatin1(c.linha)));
            // Status and origin are set only in the title's buffer, from which the check has to
            // take them. Altera cancels them at the end.
            T()->FieldByName(Q("SITUACAO_APROVACAO"))->SetAsString(Q(c.situacao));
            T()->FieldByName(Q("ORIGEM"))->SetAsString(Q(c.origem));
            if (*c.recusa) {
                ui.ExpectMessage(mtInformation, Q(c.recusa));
                // A refusal shows its message and then aborts; it does not come back as false.
                EXPECT_THROW(e.VerificaPermissaoDistribuicao(c.operacao), EAbort);
            } else {
                EXPECT_TRUE(e.VerificaPermissaoDistribuicao(c.operacao));
            }
        }
    });
}

// ===================================================================== checks before store

TEST_F(DistribuicaoTest, TheClassicChartsChecksRefuseInTheirOrder) {
    Grava(Titulo{752302});
    Altera(752302, [&](TF_Titulo_Pagar_Detalhe& e) {
        // The line that passes every check comes first: commitment and cost object are linked in
        // company 7520, the object is the user's and the group is of type 'D'. The lines after it
        // change one thing each.
        EXPECT_EQ(Posta(e, 7531, 7531), "");
        EXPECT_EQ(Posta(e, 7533, 7531, mtWarning, "Empenho Inexistente ou não permitido para o usuário!"),
                  "Empenho Inexistente ou não permitido para o usuário!");
        EXPECT_EQ(Posta(e, 7531, 7533, mtWarning, "Objeto Custo Inexistente ou não permitido para o usuário!"),
                  "Objeto Custo Inexistente ou não permitido para o usuário!");
        // An empty cost object is not stopped by the cost object's own check. It is refused one
        // step later, because commitment 7531 has no link without an object.
        EXPECT_EQ(Posta(e, 7531, 0, mtWarning, "Empenho não cadastrado ou não permitido para o objeto de custo!"),
                  "Empenho não cadastrado ou não permitido para o objeto de custo!");
        const char* grupo = "O empenho deve pertencer a um grupo de empenho do tipo 'Despesas' ou 'Não Operacionais' !";
        // Commitment 7532 is linked to cost object 7531, which is the user's, so only its group of
        // type 'R' stands against it.
        EXPECT_EQ(Posta(e, 7532, 7531, mtError, grupo), grupo);
        // "METODO_C" skips only the user's commitment and cost object.
        Run(Q("UPDATE kaldo.config_kaldo SET calculo_faturamento = 'METODO_C'"));
        // The two lines refused at the start now get further and meet other messages. 7533 fails
        // because it has no link in company 7520; 7531 with 7533 is linked, but the cost object is
        // not the user's.
        EXPECT_EQ(Posta(e, 7533, 7531, mtWarning, "Empenho não cadastrado ou não permitido para o objeto de custo!"),
                  "Empenho não cadastrado ou não permitido para o objeto de custo!");
        EXPECT_EQ(Posta(e, 7531, 7533, mtWarning, "Objeto Custo não cadastrado ou não permitido para o usuário!"),
                  "Objeto Custo não cadastrado ou não permitido para o usuário!");
    });
}

// The commitment's own minimum replaces the company's, both ways.
TEST_F(DistribuicaoTest, ACommitmentsMinimumTermReplacesTheCompanysForItsLines) {
    // The company's parameters get the known key 7530 so that the commitment's row can refer to
    // them. The title's 13 days satisfy the company's 5 but not the 20 of commitment 7531.
    Run(Q("UPDATE kaldo_fin.parametros SET id_parametro = 7530, dias_minimo_vencimento = 5 WHERE codigo_empresa = 7520"));
    Run(Q("INSERT INTO kaldo_fin.parametros_empenho (id_parametro, codigo_empenho, dias_minimo_vencimento) VALUES (7530, 7531, 20)"));
    Grava(Titulo{752303});   // 13 days from emission to due date
    Altera(752303, [&](TF_Titulo_Pagar_Detalhe& e) {
        EXPECT_EQ(Posta(e, 7531, 7531, mtInformation, "O prazo de vencimento deve ser maior que 20 dias!"),
                  "O prazo de vencimento deve ser maior que 20 dias!");
        // Now the other way round: the company's 30 would refuse the 13 days, but the commitment's
        // 0 takes its place. A 0 therefore counts as a minimum that is set, not as a missing one.
        Run(Q("UPDATE kaldo_fin.parametros_empenho SET dias_minimo_vencimento = 0"));
        Run(Q("UPDATE kaldo_fin.parametros SET dias_minimo_vencimento = 30 WHERE codigo_empresa = 7520"));
        EXPECT_EQ(Posta(e, 7531, 7531), "");
    });
}

// Unified chart: an account with at most one cost object passes steps 1-4
// whoever the user is; its cost object must be the account's; an account
// without cost centre loses the line's cost object; a branch sees its head's accounts.
TEST_F(DistribuicaoTest, TheUnifiedChartsChecksFollowTheAccount) {
    Run(Q("UPDATE kaldo.config_kaldo SET plano_contas_unificado = 1"));
    Grava(Titulo{752304});
    Altera(752304, [&](TF_Titulo_Pagar_Detalhe& e) {
        // The line dialog is reached through its global pointer without being shown. Its chart
        // flag is therefore set by hand, and once dialogo is set Posta runs the account look-up on
        // it as well.
        TF_Titulo_Pagar_Detalhe_Custo* c = F_Titulo_Pagar_Detalhe_Custo;
        ASSERT_NE(c, nullptr);
        c->plano_contas_unificado = 1;
        dialogo = c;
        // With no cost object left to the user, a line can pass only where the user's rights are
        // not asked.
        Run(Q("DELETE FROM kaldo_ger.objeto_custo_funcionario WHERE codigo_funcionario = 7530"));
        // One cost object: no user rights asked, and the store's own look-up makes it the account's.
        EXPECT_EQ(Posta(e, 7531, 7531), "");
        EXPECT_EQ(Posta(e, 7531, 7532), "");
        // Two cost objects (an account of the head company): now the user's rights count.
        EXPECT_EQ(Posta(e, 7533, 7532, mtWarning, "Conta Contábil Inexistente ou não permitida para o usuário!"),
                  "Conta Contábil Inexistente ou não permitida para o usuário!");
        // The count belongs to account 7533, the one looked up last, with cost objects 7531 and
        // 7532.
        ASSERT_EQ(c->ObjetosDaConta(), 2);
        // The user gets cost object 7533 too, so that its refusal below can only come from the
        // account, which does not have it.
        Run(Q("INSERT INTO kaldo_ger.objeto_custo_funcionario (codigo_objeto_custo, codigo_funcionario) VALUES (7531, 7530), (7532, 7530),"
              " (7533, 7530)"));
        EXPECT_EQ(Posta(e, 7533, 7532), "");
        const char* fora = "Objeto Custo não permitido para o usuário ou Objeto de Custo não configurado para a conta, verifique no "
                           "Plano de Contas Unificado, aba Objeto Custo!";
        EXPECT_EQ(Posta(e, 7533, 7533, mtWarning, fora), fora);
        // No cost centre: stored without its cost object.
        TQuery* q = e.Q_Custo_Titulo_Pagar;
        // Written out instead of calling Posta, which would drop the line before its cost object
        // could be read.
        q->Insert();
        q->FieldByName(Q("CODIGO_EMPENHO"))->SetAsFloat(7532);
        c->verifica_conta_contabil(7532);
        q->FieldByName(Q("CODIGO_OBJETO_CUSTO"))->SetAsFloat(7531);
        const char* grupo = "O empenho deve pertencer a um grupo de empenho do tipo 'Despesas' ou 'Não Operacionais' !";
        ui.ExpectMessage(mtError, Q(grupo));
        // Commitment 7532 is still in the group of type 'R', so the group check holds in the
        // unified chart too.
        EXPECT_THROW(q->Post(), EAbort);
        q->Cancel();
        // Group 7530 is of type 'D', which clears that refusal. The dialog's look-up is not called
        // this time, so it is the store itself that has to empty the cost object 7531.
        Run(Q("UPDATE kaldo_ger.empenho SET codigo_grupo_empenho = 7530 WHERE codigo_empenho = 7532"));
        q->Insert();
        q->FieldByName(Q("CODIGO_EMPENHO"))->SetAsFloat(7532);
        q->FieldByName(Q("CODIGO_OBJETO_CUSTO"))->SetAsFloat(7531);
        q->Post();
        EXPECT_TRUE(q->FieldByName(Q("CODIGO_OBJETO_CUSTO"))->IsNull());
        q->CancelUpdates();
    });
}

// ===================================================================== invoice lock, values

TEST_F(DistribuicaoTest, AnInvoiceWithItsOwnDistributionAllowsOnlyValueChanges) {
    // The invoice came in yesterday, after the distribution date set 30 days back, and the title
    // of origin "M" is tied to it below. This is the state in which the form locks the title's
    // lines.
    Run(Q("INSERT INTO kaldo_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, codigo_empresa, valor_total, origem, data_entrada)"
          " VALUES (7530, 9901, 7520, 100, 'M', CURRENT_DATE - 1)"));
    Run(Q("UPDATE kaldo.config_kaldo SET data_sistema_custo_ne = CURRENT_DATE - 30"));
    Titulo t{752305};
    t.origem = "M";
    Grava(t);
    Run(Q("UPDATE kaldo_fin.titulo_pagar SET sequencial_nota_entrada = 7530 WHERE sequencial_titulo_pagar = 752305"));
    Run(Q("INSERT INTO kaldo_fin.custo_titulo_pagar (sequencial_titulo_pagar, codigo_empenho, codigo_objeto_custo, valor)"
          " VALUES (752305, 7531, 7531, 100)"));
    const char* trava = "Operação não permitida ! Para ajustar a Distribuição Financeira de Títulos originados de Notas de Entrada, "
                        "é necessário ajustar a Distribuição Financeira da Nota!";
    Altera(752305, [&](TF_Titulo_Pagar_Detalhe& e) {
        TQuery* q = e.Q_Custo_Titulo_Pagar;
        ASSERT_EQ(q->RecordCount(), 1);
        // Only VALOR differs here, so the line is accepted without a message.
        q->Edit();
        q->FieldByName(Q("VALOR"))->SetAsFloat(90);
        q->Post();
        q->Edit();
        // Cost object 7532 is the user's and is linked to commitment 7531, so the refusal comes
        // from the lock and not from the line's own checks.
        q->FieldByName(Q("CODIGO_OBJETO_CUSTO"))->SetAsFloat(7532);
        ui.ExpectMessage(mtError, Q(trava));
        EXPECT_THROW(q->Post(), EAbort);
        q->Cancel();
        // A new line that would pass those checks is refused as well. Posta's CancelUpdates also
        // takes back the 90 posted above, so the delete below meets the line as it is stored.
        EXPECT_EQ(Posta(e, 7531, 7531, mtError, trava), trava);
        ui.ExpectMessage(mtError, Q(trava));
        EXPECT_THROW(q->Delete(), EAbort);
        q->CancelUpdates();
    });
}

TEST_F(DistribuicaoTest, ANewLineProposesTheRemainderAndDeletingTheLastWarnsWithTheTitlesValue) {
    Grava(Titulo{752306});   // value 100
    Run(Q("INSERT INTO kaldo_fin.custo_titulo_pagar (sequencial_titulo_pagar, codigo_empenho, codigo_objeto_custo, valor)"
          " VALUES (752306, 7531, 7531, 60)"));
    Altera(752306, [&](TF_Titulo_Pagar_Detalhe& e) {
        TQuery* q = e.Q_Custo_Titulo_Pagar;
        EXPECT_EQ(e.L_Distribuido->Caption(), Q("60,00"));
        EXPECT_EQ(e.L_ADistribuir->Caption(), Q("40,00"));
        // 60 of the title's 100 are distributed, so the new line proposes 40. It is cancelled
        // again because the deletion below is meant for the stored line.
        q->Insert();
        EXPECT_EQ(q->FieldByName(Q("VALOR"))->AsFloat(), 40);
        q->Cancel();
        // The question comes before the deletion and the warning after it. The warning gives the
        // amount as a bare 100, unlike the labels with their two decimals.
        ui.ExpectConfirm(Q("Deseja excluir registro?"), mrYes);
        ui.ExpectMessage(mtWarning, Q("Atenção! Faltam 100 a serem distribuídos na apuração dos custos!!!"));
        e.b_excluiClick(nullptr);
        // b_excluiClick writes the deletion at once, so the row is gone from the table while the
        // form is still open.
        EXPECT_EQ(Um(Q("SELECT count(*) FROM kaldo_fin.custo_titulo_pagar WHERE sequencial_titulo_pagar = 752306")), "0");
        EXPECT_EQ(e.L_ADistribuir->Caption(), Q("100,00"));
        q->Insert();
        EXPECT_EQ(q->FieldByName(Q("VALOR"))->AsFloat(), 100);
        q->Cancel();
    });
}

// ===================================================================== generated lines

TEST_F(DistribuicaoTest, ADistributionTableReplacesTheLinesOnYesTheLastTakingTheRest) {
    Run(Q("INSERT INTO kaldo_ger.tabela_rateio (id_tabela_rateio, descricao) VALUES (7530, 'Oficina e Frota')"));
    // Each percentage of 100 rounds to 33.33, the last one too, which would add up to 99.99. The
    // last line takes what is left instead: 100 - 66.66 = 33.34.
    Run(Q("INSERT INTO kaldo_ger.tabela_rateio_item (id_tabela_rateio_item, id_tabela_rateio, codigo_empenho, codigo_objeto_custo,"
          " percentual) VALUES (75301, 7530, 7531, 7531, 33.333), (75302, 7530, 7531, 7532, 33.333), (75303, 7530, 7531, 7533, 33.334)"));
    Grava(Titulo{752307});   // value 100
    Run(Q("INSERT INTO kaldo_fin.custo_titulo_pagar (sequencial_titulo_pagar, codigo_empenho, valor) VALUES (752307, 7531, 100)"));
    // Reads the stored amounts in key order, so the last number is the line generated last. It is
    // called while the form is open, and so shows that generated lines are written at once.
    auto linhas = [&] {
        return Um(Q("SELECT string_agg(valor::text, ' ' ORDER BY id_custo_titulo_pagar) FROM kaldo_fin.custo_titulo_pagar"
                    " WHERE sequencial_titulo_pagar = 752307"));
    };
    Altera(752307, [&](TF_Titulo_Pagar_Detalhe& e) {
        e.Edit2->SetText(Q("7530"));
        // Setting the text from code does not leave the edit, so its exit handler is called to
        // look up the table's name, which the question below repeats.
        e.Edit2Exit(e.Edit2);
        EXPECT_EQ(e.Label44->Caption(), Q("Oficina e Frota"));
        ui.ExpectConfirm(Q("Deseja incluir a Distribuição Financeira com base na Tabela Oficina e Frota?"), mrNo);
        e.SpeedButton5Click(nullptr);
        EXPECT_EQ(linhas(), "100");
        // The three lines replace the stored line of 100 instead of joining it. The third one has
        // cost object 7533, which the user may not type into a line, so generated lines are not
        // held to that right.
        ui.ExpectConfirm(Q("Deseja incluir a Distribuição Financeira com base na Tabela Oficina e Frota?"), mrYes);
        e.SpeedButton5Click(nullptr);
        EXPECT_EQ(linhas(), "33.33 33.33 33.34");
        EXPECT_EQ(e.Q_Custo_Titulo_Pagar->RecordCount(), 3);
    });
}

// The invoice's lines in proportion to the title's value, the last taking
// the cents, once the title's emission is on or after the distribution date.
TEST_F(DistribuicaoTest, AnInvoicesTitleTakesTheInvoicesDistributionInProportion) {
    Run(Q("INSERT INTO kaldo_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, codigo_empresa, valor_total, origem, data_entrada)"
          " VALUES (7531, 9902, 7520, 1000, 'M', CURRENT_DATE - 3)"));
    // The title's 100 is a tenth of the invoice's 1000, so 333.33 becomes 33.33 twice and the last
    // line gets the remaining 33.34.
    Run(Q("INSERT INTO kaldo_mat.nota_entrada_custo (id_nota_entrada_custo, sequencial_nota_entrada, codigo_empenho, codigo_objeto_custo,"
          " valor) VALUES (753101, 7531, 7531, 7531, 333.33), (753102, 7531, 7531, 7532, 333.33), (753103, 7531, 7531, 7533, 333.34)"));
    Titulo t{752308};
    t.origem = "M";
    Grava(t);
    Run(Q("UPDATE kaldo_fin.titulo_pagar SET sequencial_nota_entrada = 7531 WHERE sequencial_titulo_pagar = 752308"));
    auto linhas = [&] {
        return Um(Q("SELECT string_agg(valor::text, ' ' ORDER BY id_custo_titulo_pagar) FROM kaldo_fin.custo_titulo_pagar"
                    " WHERE sequencial_titulo_pagar = 752308"));
    };
    Altera(752308, [&](TF_Titulo_Pagar_Detalhe& e) {
        Run(Q("UPDATE kaldo.config_kaldo SET data_sistema_custo_ne = CURRENT_DATE"));
        e.GeraCustoTituloPagar();
        EXPECT_EQ(linhas(), "<none>");
        Run(Q("UPDATE kaldo.config_kaldo SET data_sistema_custo_ne = CURRENT_DATE - 3"));
        e.GeraCustoTituloPagar();
        EXPECT_EQ(linhas(), "33.33 33.33 33.34");
        // Lines there and the value unchanged: nothing again.
        e.GeraCustoTituloPagar();
        EXPECT_EQ(Um(Q("SELECT count(*) FROM kaldo_fin.custo_titulo_pagar WHERE sequencial_titulo_pagar = 752308")), "3");
        // A new value is stored first and shared anew.
        T()->FieldByName(Q("VALOR"))->SetAsFloat(200);
        e.GeraCustoTituloPagar();
        EXPECT_EQ(Um(Q("SELECT valor FROM kaldo_fin.titulo_pagar WHERE sequencial_titulo_pagar = 752308")), "200");
        EXPECT_EQ(linhas(), "66.67 66.67 66.66");
        EXPECT_EQ(e.Q_Custo_Titulo_Pagar->RecordCount(), 3);
    });
}

// The generation after the line dialog follows a stored line only. The
// title is stored (and its generation tried) before the dialog opens; the
// distribution date is set while the dialog is up, so only a run after a
// cancelled dialog could generate.
TEST_F(DistribuicaoTest, ACancelledLineDialogGeneratesNothing) {
    Run(Q("INSERT INTO kaldo_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, codigo_empresa, valor_total, origem, data_entrada)"
          " VALUES (7532, 9903, 7520, 1000, 'M', CURRENT_DATE - 3)"));
    // The invoice has a single line for its whole 1000, so a generation would show up as one line
    // on the title, where the test expects none.
    Run(Q("INSERT INTO kaldo_mat.nota_entrada_custo (id_nota_entrada_custo, sequencial_nota_entrada, codigo_empenho, codigo_objeto_custo,"
          " valor) VALUES (753201, 7532, 7531, 7531, 1000)"));
    Titulo t{752309};
    t.origem = "M";
    Grava(t);
    Run(Q("UPDATE kaldo_fin.titulo_pagar SET sequencial_nota_entrada = 7532 WHERE sequencial_titulo_pagar = 752309"));
    Altera(752309, [&](TF_Titulo_Pagar_Detalhe& e) {
        if (T()->State() != dsEdit) T()->Edit();
        ui.ExpectModal<TF_Titulo_Pagar_Detalhe_Custo>([&](TF_Titulo_Pagar_Detalhe_Custo& d) {
            Run(Q("UPDATE kaldo.config_kaldo SET data_sistema_custo_ne = CURRENT_DATE - 3"));
            // Closing with an unsaved line asks this question, and No drops the line. Both
            // expectations are needed: the dialog's script and, inside it, the answer.
            ui.ExpectConfirm(Q("Dados alterados. Deseja gravar o registro?"), mrNo);
            ui.robot.CloseWindow(&d);
        });
        e.b_adicionaClick(nullptr);
        // Asked before the lines are counted, so a dialog that never came up is not mistaken for
        // one that generated nothing.
        EXPECT_TRUE(ui.Done());
        EXPECT_EQ(Um(Q("SELECT count(*) FROM kaldo_fin.custo_titulo_pagar WHERE sequencial_titulo_pagar = 752309")), "0");
        EXPECT_TRUE(e.Q_Custo_Titulo_Pagar->IsEmpty());
    });
}

// ===================================================================== the line dialog

TEST_F(DistribuicaoTest, TheLineDialogFollowsTheAccountsCostObjects) {
    Run(Q("UPDATE kaldo.config_kaldo SET plano_contas_unificado = 1"));
    Grava(Titulo{752309});
    // One dialog goes through account 7531 with one cost object, 7533 with two and 7532 without a
    // cost centre. Each look-up therefore has to undo the locking or filling left by the one
    // before.
    Altera(752309, [&](TF_Titulo_Pagar_Detalhe& e) {
        ui.ExpectModal<TF_Titulo_Pagar_Detalhe_Custo>([&](TF_Titulo_Pagar_Detalhe_Custo& c) {
            TDataSet* l = e.Q_Custo_Titulo_Pagar;
            EXPECT_EQ(c.plano_contas_unificado, 1);
            EXPECT_EQ(c.Label_Empenho->Caption(), Q("Conta Contábil"));
            EXPECT_FALSE(c.L_Conta_Contabil->Visible());
            EXPECT_FALSE(c.Panelhistorico->Visible());
            EXPECT_EQ(l->FieldByName(Q("VALOR"))->AsFloat(), 100);
            // One cost object: filled and locked.
            c.verifica_conta_contabil(7531);
            EXPECT_EQ(l->FieldByName(Q("CODIGO_OBJETO_CUSTO"))->AsFloat(), 7531);
            EXPECT_FALSE(c.b_objeto->Enabled());
            EXPECT_TRUE(c.DBEdit2->ReadOnly());
            // Several: free again, and only those offered.
            c.verifica_conta_contabil(7533);
            EXPECT_TRUE(c.b_objeto->Enabled());
            EXPECT_FALSE(c.DBEdit2->ReadOnly());
            // The look-up got the account as an argument, so the line's own field is filled here
            // before the search opens. The cost object is cleared so that the value checked
            // afterwards can only come from the search.
            l->FieldByName(Q("CODIGO_EMPENHO"))->SetAsFloat(7533);
            l->FieldByName(Q("CODIGO_OBJETO_CUSTO"))->Clear();
            ui.ExpectModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& p) {
                QStringList codigos;
                // Column 1 holds the code, after the description in column 0. The list is sorted
                // because the order in which the search offers its rows does not matter here.
                for (p.Query->First(); !p.Query->Eof(); p.Query->Next()) codigos << p.Query->Fields()[1]->AsString();
                codigos.sort();
                EXPECT_EQ(codigos, (QStringList{Q("7531"), Q("7532")}));
                ASSERT_TRUE(p.Query->Locate(Q("Código"), 7532));
                ui.robot.Click(p.B_OK);
            });
            c.b_objetoClick(nullptr);
            EXPECT_EQ(l->FieldByName(Q("CODIGO_OBJETO_CUSTO"))->AsFloat(), 7532);
            EXPECT_EQ(l->FieldByName(Q("DESCRICAO_OBJETO_CUSTO"))->AsString(), Q("Frota"));
            // No cost centre: emptied.
            c.verifica_conta_contabil(7532);
            EXPECT_TRUE(l->FieldByName(Q("CODIGO_OBJETO_CUSTO"))->IsNull());
            EXPECT_FALSE(c.b_objeto->Enabled());
            // Saving without a commitment.
            l->FieldByName(Q("CODIGO_EMPENHO"))->Clear();
            l->FieldByName(Q("CODIGO_OBJETO_CUSTO"))->SetAsFloat(7531);
            ui.ExpectMessage(mtInformation, Q("Cadastre um empenho válido!"));
            EXPECT_TRUE(ui.robot.Click(c.B_Grava).Aborted());
            l->Cancel();
            ui.robot.Click(c.B_Sair);
        });
        e.b_adicionaClick(nullptr);
    });
}

TEST_F(DistribuicaoTest, ALineOfAnAdvanceKeepsItsDestinationAndTheHistoryShowsByParameter) {
    // Without this row the history panel stays hidden, as
    // TheLineDialogFollowsTheAccountsCostObjects expects; valor_n 1 brings it up. kLimpa removes
    // the row again.
    Run(Q("INSERT INTO kaldo_fis.parametro_contabil (nome, valor_n) VALUES ('p$_visualiza_historico_titulo_pagar', 1)"));
    Grava(Titulo{752310});
    Run(Q("INSERT INTO kaldo_fin.custo_titulo_pagar (sequencial_titulo_pagar, codigo_empenho, codigo_objeto_custo, valor, origem)"
          " VALUES (752310, 7531, 7531, 100, 'A')"));
    Altera(752310, [&](TF_Titulo_Pagar_Detalhe& e) {
        ui.ExpectModal<TF_Titulo_Pagar_Detalhe_Custo>([&](TF_Titulo_Pagar_Detalhe_Custo& c) {
            EXPECT_EQ(c.Label_Empenho->Caption(), Q("Empenho"));
            EXPECT_TRUE(c.Panelhistorico->Visible());
            // Commitment and cost object are disabled together with their search buttons because
            // the line has origin 'A'. The history can still be filled in below.
            for (TControl* x : std::initializer_list<TControl*>{c.DBEdit2, c.b_objeto, c.DBEdit3, c.b_empenho}) EXPECT_FALSE(x->Enabled());
            // The name is that of account 7531 in conta_contabil; the commitment with the same
            // number is just 'Material'.
            EXPECT_EQ(c.L_Conta_Contabil->Caption(), Q("7531 - Material de consumo"));
            TDataSet* l = e.Q_Custo_Titulo_Pagar;
            l->FieldByName(Q("CODIGO_HISTORICO"))->SetAsFloat(41);
            // The exit handler looks up the typed code 41 and fills in the description. What gets
            // stored is not 41 but the key 7531 of that history row, as the end of the test
            // checks.
            c.DBEdit4Exit(c.DBEdit4);
            EXPECT_EQ(l->FieldByName(Q("DESCRICAO_HISTORICO"))->AsString(), Q("Pagamento de fornecedor"));
            l->FieldByName(Q("VALOR"))->SetAsFloat(100);
            ui.robot.Click(c.B_Grava);
        });
        e.b_modificaClick(nullptr);
    });
    // Read after the form has closed: B_Grava has written the line, and cancelling the title's
    // edit in Altera does not take it back.
    EXPECT_EQ(Um(Q("SELECT id_historico FROM kaldo_fin.custo_titulo_pagar WHERE sequencial_titulo_pagar = 752310")), "7531");
}

} // namespace

namespace {

// The distribution table row and the account's column title belong to the
// unified chart; the totals show in both.
TEST_F(DistribuicaoTest, TheTableRowAndTheAccountColumnFollowTheChart) {
    Grava(Titulo{752321});
    // The chart is switched before the form opens, and the same title is opened once for each
    // setting.
    for (int unificado : {1, 0}) {
        SCOPED_TRACE(unificado);
        Run(QStringLiteral("UPDATE kaldo.config_kaldo SET plano_contas_unificado = %1").arg(unificado));
        Altera(752321, [&](TF_Titulo_Pagar_Detalhe& e) {
            EXPECT_EQ(e.Panel12->Visible(), unificado == 1);
            // Columns count from 0, so this is the third one.
            EXPECT_EQ(e.DBGrid2->Columns()->Items(2)->Title()->Caption(), unificado ? Q("Conta Contábil") : Q("Empenho"));
            EXPECT_TRUE(e.L_ADistribuir->Parent()->Visible());
            // The totals have a parent other than Panel12, so hiding the table row leaves them on
            // the screen.
            EXPECT_NE(e.L_ADistribuir->Parent(), e.Panel12);
        });
    }
}

// The commitment search titles its two columns by the chart; the choice
// reaches the line through the commitment's exit.
TEST_F(DistribuicaoTest, TheCommitmentSearchTitlesItsColumnsByTheChart) {
    // The description comes from the commitment in both charts: 7533 is 'Multas' there, while the
    // account of that number is called 'Multas e juros'.
    struct Caso {
        int unificado;
        const char* codigo;
        double escolhido;
        const char* descricao;
    };
    const Caso casos[] = {
        {1, "Conta Contábil", 7533, "(7533) Multas"},
        {0, "Código Empenho", 7531, "(7531) Material"},
    };
    Grava(Titulo{752322});
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.unificado);
        Run(QStringLiteral("UPDATE kaldo.config_kaldo SET plano_contas_unificado = %1").arg(c.unificado));
        Altera(752322, [&](TF_Titulo_Pagar_Detalhe& e) {
            ui.ExpectModal<TF_Titulo_Pagar_Detalhe_Custo>([&](TF_Titulo_Pagar_Detalhe_Custo& d) {
                // The scripts are nested like the dialogs: the search is announced inside the line
                // dialog's script, before the click on b_empenho that opens it.
                ui.ExpectModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& p) {
                    ASSERT_EQ(p.Query->Fields().Count(), 2);
                    EXPECT_EQ(p.Query->Fields()[0]->FieldName(), Q("Descrição"));
                    EXPECT_EQ(p.Query->Fields()[1]->FieldName(), Q(c.codigo));
                    EXPECT_EQ(p.ComboBox1->Items()->Strings(0), Q("Descrição"));
                    EXPECT_EQ(p.ComboBox1->Items()->Strings(1), Q(c.codigo));
                    // The query's field names are the titles the user sees, so the code has to be
                    // located under the title of the current chart.
                    ASSERT_TRUE(p.Query->Locate(Q(c.codigo), c.escolhido));
                    ui.robot.Click(p.B_OK);
                });
                ASSERT_TRUE(ui.robot.Click(d.b_empenho).Ok());
                TDataSet* l = e.Q_Custo_Titulo_Pagar;
                // The code arrives together with its description although the test calls no exit
                // handler itself.
                EXPECT_EQ(l->FieldByName(Q("CODIGO_EMPENHO"))->AsFloat(), c.escolhido);
                EXPECT_EQ(l->FieldByName(Q("DESCRICAO_EMPENHO"))->AsString(), Q(c.descricao));
                l->Cancel();
                ui.robot.Click(d.B_Sair);
            });
            e.b_adicionaClick(nullptr);
        });
    }
}

TEST_F(DistribuicaoTest, ScreenshotsOfTheTabWithItsTotalsAndTheLineDialogOfTheUnifiedChart) {
    Run(Q("INSERT INTO kaldo_ger.tabela_rateio (id_tabela_rateio, descricao) VALUES (7530, 'Oficina e Frota')"));
    Titulo t{752320, 7520, 20, 1234.56};
    Grava(t);
    // 600 + 400.5 makes 1.000,50 distributed, and 1234.56 less that leaves the 234,06 still to
    // distribute.
    Run(Q("INSERT INTO kaldo_fin.custo_titulo_pagar (sequencial_titulo_pagar, codigo_empenho, codigo_objeto_custo, valor) VALUES"
          " (752320, 7531, 7531, 600), (752320, 7531, 7532, 400.5)"));
    Altera(752320, [&](TF_Titulo_Pagar_Detalhe& e) {
        e.PageControl1->SetActivePage(e.TabSheet2);
        e.Edit2->SetText(Q("7530"));
        e.Edit2Exit(e.Edit2);
        EXPECT_EQ(e.L_ValorTitulo->Caption(), Q("1.234,56"));
        EXPECT_EQ(e.L_Distribuido->Caption(), Q("1.000,50"));
        EXPECT_EQ(e.L_ADistribuir->Caption(), Q("234,06"));
        const QImage aba = e.Widget()->grab().toImage();
        EXPECT_FALSE(aba.isNull());
        kaldo::test::SalvaImagem(aba, Q("titulo_pagar_distribuicao.png"));
        // The tab's picture has been taken under the classic chart. The switch comes before
        // b_adicionaClick, so the line dialog opens under the unified one.
        Run(Q("UPDATE kaldo.config_kaldo SET plano_contas_unificado = 1"));
        ui.ExpectModal<TF_Titulo_Pagar_Detalhe_Custo>([&](TF_Titulo_Pagar_Detalhe_Custo& c) {
            e.Q_Custo_Titulo_Pagar->FieldByName(Q("CODIGO_EMPENHO"))->SetAsFloat(7533);
            // The account was set from code, so the exit handler is called to fetch its
            // description before the picture is taken.
            c.DBEdit3Exit(c.DBEdit3);
            EXPECT_EQ(e.Q_Custo_Titulo_Pagar->FieldByName(Q("DESCRICAO_EMPENHO"))->AsString(), Q("(7533) Multas"));
            e.Q_Custo_Titulo_Pagar->FieldByName(Q("OBSERVACAO"))->SetAsString(Q("Rateio da manutenção"));
            const QImage linha = c.Widget()->grab().toImage();
            EXPECT_FALSE(linha.isNull());
            kaldo::test::SalvaImagem(linha, Q("titulo_pagar_distribuicao_linha.png"));
            // The line is cancelled before B_Sair, so the dialog has no unsaved line left to ask
            // about.
            e.Q_Custo_Titulo_Pagar->Cancel();
            ui.robot.Click(c.B_Sair);
        });
        e.b_adicionaClick(nullptr);
    });
}

} // namespace

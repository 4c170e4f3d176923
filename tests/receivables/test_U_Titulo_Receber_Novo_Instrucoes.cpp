// The title editor's instructions tab with its detail and remark dialogs, the
// approval button with the title sheet, and the instalment generator, on the
// stand-in database.
#include "receivables/U_Acompanhamento_Titulo_Receber.h"
#include "receivables/U_GerarParcelasContasReceber.h"
#include "receivables/U_Titulo_Receber_Novo.h"
#include "receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "receivables/U_Titulo_Receber_Novo_Detalhe_Instrucao.h"
#include "receivables/U_Titulo_Receber_Novo_Observacao_Instrucao.h"

#include "core/U_KALDO.h"
#include "forms/base/C_PesquisaGlobal.h"
#include "forms/base/U_Preview.h"
#include "platform/print/Report.h"
#include "platform/print/ReportOutput.h"
#include "platform/db/db.h"
#include "platform/sys/Formats.h"
#include "platform/sys/Shell.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/cxEditors.h"
#include "tests/invoicing/FaturamentoFixture.h"
#include "tests/support/ScreenFixture.h"

#include <QDir>
#include <QImage>
#include <QWidget>

using namespace vcl;
using namespace kaldo;

namespace {

// Literals pass through UTF-8 because the messages, captions and names compared here carry accents
// such as "Exclusão Não Permitida". Comparing against a Latin-1 conversion would fail on those. Fd
// uses fromLatin1 instead, which is enough for its plain ASCII column names.
QString Q(const char* s) { return QString::fromUtf8(s); }

using Editor = TF_Titulo_Receber_Novo_Detalhe;
using DetInstrucao = TF_Titulo_Receber_Novo_Detalhe_Instrucao;
using Parcelas = TF_GerarParcelasContasReceber;

// Fixture shared by the tests below, with `form` as the title screen under test and `ui` as the
// script of expected dialogs plus the robot that clicks and types. A modal dialog blocks the call
// that opens it, so its script has to be registered with ExpectModal, ExpectConfirm or
// ExpectMessage before the click that triggers it. Nested dialogs follow the same rule: the inner
// expectation is registered inside the outer dialog's script.
class InstrucoesTest : public kaldo::test::ScreenTest<TF_Titulo_Receber_Novo> {
protected:
    // Puts the database in a known state: leftovers are removed first, then the base rows shared
    // by the tests are inserted. Several tables are emptied completely rather than by key, and
    // that lets some tests count rows without a filter, for instance the zero expected in
    // instrucao_titulo after the refused saves.
    void InsertRows() override {
        // The order matters: rows that point to others go before their targets, such as
        // instruction rows before instructions, remittances and returns, conversion items before
        // conversions, and all of these before the titles. Rows inserted with ON CONFLICT DO
        // NOTHING keep values already in the table. The company's parametros row is written with
        // DO UPDATE instead, so the approval flag 1 and the separator '-' hold whatever was there.
        // An instruction with no row in instrucao_cobranca_usuario is open to this user; number 9
        // is listed for 'OUTRO' alone and so is denied.
        for (const char* s : {
                 "DELETE FROM kaldo_fin.instrucao_titulo", "DELETE FROM kaldo_fin.instrucao_cobranca_usuario",
                 "DELETE FROM kaldo_fin.instrucao_cobranca", "DELETE FROM kaldo_fin.titulo_pagar_aprovacao",
                 "DELETE FROM kaldo_fin.titulo_receber_anexo", "DELETE FROM kaldo_fin.remessa", "DELETE FROM kaldo_fin.retorno",
                 "DELETE FROM kaldo_fin.item_conversao_receber", "DELETE FROM kaldo_fin.conversao_titulo_receber",
                 "DELETE FROM kaldo_fin.conta_corrente_agente", "DELETE FROM kaldo_fin.bordero",
                 "DELETE FROM kaldo_fin.carteira_atual", "DELETE FROM kaldo_fin.serasa_pefin_item_documento",
                 "DELETE FROM kaldo_fin.serasa_pefin_item",
                 "DELETE FROM kaldo_fin.relacionamento_titulo_receber WHERE sequencial_titulo_receber BETWEEN 69000 AND 69999",
                 "DELETE FROM kaldo_fin.titulo_receber WHERE codigo_empresa = 69001 OR sequencial_titulo_receber BETWEEN 69000 AND 69999",
                 "DELETE FROM kaldo.config_kaldo",
                 "DELETE FROM kaldo_rh.funcionario WHERE username = upper(session_user)",
                 "INSERT INTO kaldo_rh.funcionario (username, visualizar_titulo_receber, alterar_titulo, permite_excluir_instrucoes)"
                 " VALUES (upper(session_user), 1, '0', 1)",
                 "INSERT INTO kaldo.config_kaldo (moeda_nacional, plano_contas_unificado, utiliza_empresa_local, utiliza_academico,"
                 " conta_corrente_titulo_receber, aprovacao_pagamento) VALUES (1, 0, 0, 0, 0, 0)",
                 "INSERT INTO kaldo.empresas_permitidas_dados (usuario, codigo_empresa) VALUES (upper(session_user), 69001)"
                 " ON CONFLICT DO NOTHING",
                 "INSERT INTO kaldo_fis.empresa (codigo_empresa, razao_social, codigo_indice) VALUES (69001, 'Kaldo Cobrança', 1)"
                 " ON CONFLICT DO NOTHING",
                 "INSERT INTO kaldo_fin.indice (codigo_indice, descricao, cifra) VALUES (1, 'Real', 'R$') ON CONFLICT DO NOTHING",
                 "INSERT INTO kaldo_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES"
                 " (69001, 'DM', 'Duplicata Mercantil') ON CONFLICT DO NOTHING",
                 "INSERT INTO kaldo_ger.grupo_empenho (codigo_grupo_empenho, descricao, tipo) VALUES (69001, 'Receitas', 'R')"
                 " ON CONFLICT DO NOTHING",
                 "INSERT INTO kaldo_ger.empenho (codigo_empenho, descricao, codigo_grupo_empenho) VALUES (6901, 'Vendas', 69001)"
                 " ON CONFLICT DO NOTHING",
                 "INSERT INTO kaldo_fin.parametros (codigo_empresa, codigo_especie_cobranca, obrigatorio_objeto_custo,"
                 " obrig_aprov_receber_manuais, separador_sufixo_parcela) VALUES (69001, 1, 0, 1, '-')"
                 " ON CONFLICT (codigo_empresa) DO UPDATE SET obrig_aprov_receber_manuais = 1, separador_sufixo_parcela = '-'",
                 "INSERT INTO kaldo_ven.entidade (id_entidade, nome, ativa) VALUES (69001, 'Ativa', 1) ON CONFLICT DO NOTHING",
                 "INSERT INTO kaldo_fin.cliente (codigo_cliente, id_entidade, razao_social, cgc) VALUES"
                 " (69001, 69001, 'Mercado Bom Preço', '12.345.678/0001-90') ON CONFLICT DO NOTHING",
                 // The instructions: 1 updates the abatement, 2 to 5 by complement type, 6 needs approval,
                 // 7 changes the collection kind, 8 not for receivable titles, 9 denied to this user.
                 "INSERT INTO kaldo_fin.instrucao_cobranca (codigo_instrucao_cobranca, descricao, campo_modificacao, tipo_complemento,"
                 " complemento, visivel_titulo_receber, necessita_aprovacao, atualiza_titulo) VALUES"
                 " (1, 'Conceder abatimento', 'A', 'N', 1, 1, 0, 1), (2, 'Protestar em', 'N', 'D', 1, 1, 0, 0),"
                 " (3, 'Mensagem', 'N', 'C', 1, 1, 0, 0), (4, 'Baixar valor', 'N', 'V', 1, 1, 0, 0),"
                 " (5, 'Sustar protesto', 'N', NULL, 0, 1, 0, 0), (6, 'Prorrogar vencimento', 'N', 'D', 1, 1, 1, 0),"
                 " (7, 'Alterar espécie', 'I', NULL, 0, 1, 0, 0), (8, 'Interna', 'N', NULL, 0, 0, 0, 0),"
                 " (9, 'Negada', 'N', NULL, 0, 1, 0, 0)",
                 "INSERT INTO kaldo_fin.instrucao_cobranca_usuario (codigo_instrucao_cobranca, usuario) VALUES (9, 'OUTRO')",
                 "INSERT INTO kaldo_fin.remessa (sequencial_remessa, numero_remessa, data) VALUES (69001, 15, '2025-01-12')",
                 "INSERT INTO kaldo_fin.retorno (sequencial_retorno, data) VALUES (69001, '2025-01-13')",
             })
            Run(Q(s));
        // Selects company 69001 for the session, after the loop has stored both the company and
        // this user's permission for it.
        Run(Q("SELECT kaldo_pkg_kaldo.set_empresa(69001)"));
    }
    // The editor works on this same dataset of the form, so a test can read or change the title
    // through T() while the editor is open, and can see there whether the record is in browse,
    // edit or insert state.
    TQuery* T() { return form->Q_Titulo_Receber; }
    TField* Fd(const char* c) { return T()->FieldByName(QString::fromLatin1(c)); }
    // Runs a query of its own and joins the first column of the rows with commas. No rows and a
    // single NULL both give an empty string. Numbers arrive with a decimal comma, so "12,5" is one
    // value of 12.5 here and not two rows; queries that may return several rows need an ORDER BY
    // to compare reliably.
    QString Valor(const QString& sql) {
        auto q = std::make_unique<TQuery>();
        q->SetDatabaseName(QStringLiteral("Data_Base"));
        q->SQL().SetText(sql);
        q->Open();
        QStringList r;
        for (q->First(); !q->Eof(); q->Next()) r << q->Fields()[0]->AsString();
        return r.join(QLatin1Char(','));
    }
    // Opens the form's title query on one key. The dataset is closed first so that the new
    // parameter values take effect at the next Open.
    void Abre(double chave) {
        T()->Close();
        T()->ParamByName(Q("CHAVE")).SetAsFloat(chave);
        T()->ParamByName(Q("EMPRESA")).SetAsFloat(0);
        // All three state flags are set to 'S', so a title is found whether it is open, settled or
        // overdue. The test of the settled title depends on this, because it opens a title that
        // has a settlement date.
        for (const char* p : {"ABERTO", "LIQUIDADO", "VENCIDO"}) T()->ParamByName(Q(p)).SetAsString(Q("S"));
        T()->Open();
    }
    // A manual "Diversos" title of value 100, due 10/01/2025.
    void Titulo(int chave, const char* numero = nullptr, const char* situacao = "P") {
        // The situation is placed in the statement either as a quoted literal or as the bare word
        // NULL, so the quotes belong to the argument and not to the template. A null `situacao`
        // therefore stores a real NULL, which the test of the panel colours needs. Without a
        // number the title takes its key as number: Titulo(69002) is numbered '69002'.
        Run(QStringLiteral("INSERT INTO kaldo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, codigo_empresa,"
                           " codigo_empresa_local, sequencial_especie_titulo, codigo_empenho, codigo_cliente, valor, origem, manual,"
                           " data_emissao, data_vencimento_original, data_vencimento, codigo_indice, situacao_aprovacao, data_criacao,"
                           " usuario_criacao) VALUES (%1, '%2', 69001, 69001, 69001, 6901, 69001, 100, 'D', 1, '2025-01-02',"
                           " '2025-01-10', '2025-01-10', 1, %3, '2025-01-02 09:30:00', 'MARIA')")
                .arg(chave)
                .arg(numero ? Q(numero) : QString::number(chave))
                .arg(situacao ? QStringLiteral("'%1'").arg(Q(situacao)) : Q("NULL")));
    }
    void Instrucao(int chave, int titulo, int codigo, const char* complemento, const char* criacao, const char* extra = "",
                   const char* valores = "") {
        // `extra` and `valores` extend the column list and the value list, so they must match in
        // count and order and each must begin with a comma, as in ", sequencial_remessa" with ",
        // 69001". Qt's arg() fills the lowest marker number first, so %6 may stand before %1 in
        // the text although it is the sixth argument. One timestamp serves both data and
        // data_criacao, and the creation order of the rows is therefore set by `criacao`.
        Run(QStringLiteral("INSERT INTO kaldo_fin.instrucao_titulo (sequencial_instrucao_receber, sequencial_titulo_receber,"
                           " codigo_instrucao_cobranca, complemento, data, data_criacao%6) VALUES (%1, %2, %3, %4, '%5', '%5'%7)")
                .arg(chave)
                .arg(titulo)
                .arg(codigo)
                .arg(complemento ? QStringLiteral("'%1'").arg(Q(complemento)) : Q("NULL"))
                .arg(Q(criacao))
                .arg(Q(extra))
                .arg(Q(valores)));
    }
    // Opens the editor on the title; the script acts, then the editor closes unsaved.
    void NoEditor(double chave, const std::function<void(Editor&)>& script) {
        Abre(chave);
        // Only registers the script; it runs when the click handler below shows the editor. The
        // instructions tab is selected first, so a test about another tab has to select that tab
        // itself.
        ui.ExpectModal<Editor>([&](Editor& d) {
            ui.robot.SelectTab(d.tsInstrucoes);
            script(d);
            // A script may leave the title in edit or insert state. Cancelling brings the dataset
            // back to browse before the exit button is clicked, so field changes made only in the
            // dataset are dropped. What the dialogs have already written to the database stays,
            // and the tests read it afterwards with Valor.
            if (T()->State() != dsBrowse) T()->Cancel();
            ui.robot.Click(d.B_Sair);
        });
        // The handler is called directly and returns only after the editor has closed, so the
        // statements after NoEditor see the finished state. The check on Done() then makes sure
        // that no expected dialog is still waiting, which would otherwise go unnoticed when a
        // dialog failed to appear.
        form->B_AlteraClick(nullptr);
        EXPECT_TRUE(ui.Done());
    }
};

} // namespace

// ====================================================================== instruction list

TEST_F(InstrucoesTest, TheScrollRuleFollowsRemittanceReturnAndTheApprovalSetting) {
    // Five instructions cover the states the button rule distinguishes: free, sent in a
    // remittance, received in a return, approved ('A') and awaiting approval ('N'). The timestamps
    // rise with the keys, so the rows are met in this order. The second title has no instructions
    // and serves for the empty list.
    Titulo(69001);
    Instrucao(69101, 69001, 3, "livre", "2025-01-03 10:00:00");
    Instrucao(69102, 69001, 3, "remetida", "2025-01-03 11:00:00", ", sequencial_remessa", ", 69001");
    Instrucao(69103, 69001, 3, "retornada", "2025-01-03 12:00:00", ", sequencial_retorno", ", 69001");
    Instrucao(69104, 69001, 6, "20/01/2025", "2025-01-03 13:00:00", ", situacao_aprovacao", ", 'A'");
    Instrucao(69105, 69001, 6, "21/01/2025", "2025-01-03 14:00:00", ", situacao_aprovacao", ", 'N'");
    Titulo(69002);
    // Each pair of digits in `esperado` is one row, 1 for an enabled button. In "11,01,01,10,11"
    // the remitted and returned rows can be modified but not deleted, and the approved row can be
    // deleted but not modified. Only that fourth pair depends on the setting: it becomes "11" when
    // the setting is 0.
    struct Caso {
        const char* aprovacao;  // APROVACAO_PAGAMENTO
        const char* esperado;   // per row: delete, modify
    };
    // An unset configuration is not 0: the approved instruction stays locked.
    for (const Caso& c : {Caso{"0", "11,01,01,11,11"}, Caso{"1", "11,01,01,10,11"}, Caso{"NULL", "11,01,01,10,11"}}) {
        SCOPED_TRACE(c.aprovacao);
        // The setting is written before the editor opens, and each case opens a new editor, so
        // each case works with its own value. The statement needs no WHERE because InsertRows
        // leaves a single configuration row.
        Run(QStringLiteral("UPDATE kaldo.config_kaldo SET aprovacao_pagamento = %1").arg(Q(c.aprovacao)));
        NoEditor(69001, [&](Editor& d) {
            EXPECT_TRUE(d.tsInstrucoes->TabVisible());
            QStringList estados;
            // Moving the cursor is what refreshes the buttons, so their state is read after each
            // move, while the row is current.
            for (d.Q_Instrucao->First(); !d.Q_Instrucao->Eof(); d.Q_Instrucao->Next())
                estados << QStringLiteral("%1%2").arg(int(d.b_del_instrucao->Enabled())).arg(int(d.b_mod_Instrucao->Enabled()));
            EXPECT_EQ(estados.join(QLatin1Char(',')), Q(c.esperado));
            // After the loop the dataset is at its end with the last row still current, so this
            // reads the instruction created at 14:00. The display format leaves out the seconds.
            EXPECT_EQ(d.Q_Instrucao->FieldByName(Q("DATA"))->DisplayText(), Q("03/01/2025 14:00"));
        });
    }
    // With no current instruction there is nothing to act on, so the delete button, its menu item
    // and the modify button must all be off.
    NoEditor(69002, [&](Editor& d) {
        EXPECT_FALSE(d.b_del_instrucao->Enabled());
        EXPECT_FALSE(d.ExcluiInstrucao1->Enabled());
        EXPECT_FALSE(d.b_mod_Instrucao->Enabled());
    });
}

TEST_F(InstrucoesTest, ApprovalColumnsShowTheLatestSeenAndApprovedEvents) {
    // Two 'V' events and one 'A' event hang on the same instruction. The seen columns must come
    // from the later 'V' row, JOAO on 05/01 and not ANA on 04/01, and the approval columns from
    // the 'A' row. User and date are checked together, since both have to come from the same
    // event.
    Titulo(69001);
    Instrucao(69101, 69001, 6, "20/01/2025", "2025-01-03 10:00:00", ", situacao_aprovacao", ", 'A'");
    Run(Q("INSERT INTO kaldo_fin.titulo_pagar_aprovacao (sequencial_instrucao_receber, tipo, usuario, data) VALUES"
          " (69101, 'V', 'ANA', '2025-01-04 08:00:00'), (69101, 'V', 'JOAO', '2025-01-05 09:15:00'),"
          " (69101, 'A', 'CARLOS', '2025-01-06 10:30:45')"));
    NoEditor(69001, [&](Editor& d) {
        TQuery* q = d.Q_Instrucao;
        EXPECT_EQ(q->FieldByName(Q("USUARIO_VISTO"))->AsString(), Q("JOAO"));
        EXPECT_EQ(q->FieldByName(Q("DATA_VISTO"))->AsString(), Q("05/01/2025 09:15:00"));
        EXPECT_EQ(q->FieldByName(Q("USUARIO_APROVACAO"))->AsString(), Q("CARLOS"));
        EXPECT_EQ(q->FieldByName(Q("DATA_APROVACAO"))->AsString(), Q("06/01/2025 10:30:45"));
    });
}

TEST_F(InstrucoesTest, TitleUpdatingInstructionsAreDeletedLatestFirstAndGiveBackTheirAbatement) {
    // Instructions 1 and 2 are of the kind that updates the title's abatement, while the third is
    // a plain message and is the newest. That arrangement shows that the deletion order counts
    // only title-updating instructions: the newer message does not stop the second one from being
    // deleted.
    Titulo(69001);
    Instrucao(69101, 69001, 1, "5", "2025-01-03 10:00:00");
    Instrucao(69102, 69001, 1, "7,50", "2025-01-04 10:00:00");
    Instrucao(69103, 69001, 3, "texto", "2025-01-05 10:00:00");
    // The rows were inserted by plain SQL with no screen involved, so the sum 5 + 7,50 = 12,5 is
    // kept by the database itself. The screen only has to read the title again after a deletion.
    EXPECT_EQ(Valor(Q("SELECT abatimento FROM kaldo_fin.titulo_receber WHERE sequencial_titulo_receber = 69001")), Q("12,5"));
    NoEditor(69001, [&](Editor& d) {
        d.Q_Instrucao->First();   // the earlier one
        // The refusal comes after the user has confirmed, so both dialogs are expected, in this
        // order. The click ends as aborted and the count that follows shows that all three rows
        // are still there.
        ui.ExpectConfirm(Q("Deseja excluir registro?"), mrYes);
        ui.ExpectMessage(mtError, Q("Exclusão Não Permitida! As instruções que estão configuradas para atualizar dados do titulo "
                                    "devem ser excluídas de acordo com a ordem de criação das mesmas, a última criada deverá ser "
                                    "a primeira a ser excluída."));
        EXPECT_TRUE(ui.robot.Click(d.b_del_instrucao).Aborted());
        EXPECT_EQ(Valor(Q("SELECT count(1) FROM kaldo_fin.instrucao_titulo WHERE sequencial_titulo_receber = 69001")), Q("3"));
        // The later updating instruction may go first. Removing its 7,50 leaves an abatement of
        // 12,5 - 7,5 = 5 and an updated value of 100 - 5 = 95, both read from the title shown in
        // the editor, which must therefore have been refreshed. After that the 5 is the latest one
        // left and may be deleted too, bringing the abatement to 0.
        ASSERT_TRUE(d.Q_Instrucao->Locate(Q("SEQUENCIAL_INSTRUCAO_RECEBER"), 69102));
        ui.ExpectConfirm(Q("Deseja excluir registro?"), mrYes);
        EXPECT_TRUE(ui.robot.Click(d.b_del_instrucao).Ok());
        EXPECT_EQ(Fd("ABATIMENTO")->AsFloat(), 5);
        EXPECT_EQ(Fd("VALOR_ATUALIZADO")->AsFloat(), 95);
        ASSERT_TRUE(d.Q_Instrucao->Locate(Q("SEQUENCIAL_INSTRUCAO_RECEBER"), 69101));
        ui.ExpectConfirm(Q("Deseja excluir registro?"), mrYes);
        EXPECT_TRUE(ui.robot.Click(d.b_del_instrucao).Ok());
        EXPECT_EQ(Fd("ABATIMENTO")->AsFloat(), 0);
    });
    // Only the message remains, and the stored abatement is 0, so the database agrees with what
    // the editor displayed.
    EXPECT_EQ(Valor(Q("SELECT sequencial_instrucao_receber FROM kaldo_fin.instrucao_titulo WHERE sequencial_titulo_receber = 69001")),
              Q("69103"));
    EXPECT_EQ(Valor(Q("SELECT abatimento FROM kaldo_fin.titulo_receber WHERE sequencial_titulo_receber = 69001")), Q("0"));
}

TEST_F(InstrucoesTest, AFinancialReturnInstructionCannotBeSavedOrDeletedAndRightsGuardTheDelete) {
    // The same text is expected when saving and when deleting, so it is kept once. The instruction
    // counts as coming from a financial return because its id_boletim_ocorrencia_dev is filled,
    // here with 77.
    const QString devolucao = Q("Esta instrução foi gerada através da uma devolução financeira, utilize este programa "
                                "(Devolução Financeira) para efetuar a manutenção da instrução.");
    Titulo(69001);
    Instrucao(69101, 69001, 3, "texto", "2025-01-03 10:00:00", ", id_boletim_ocorrencia_dev", ", 77");
    Instrucao(69102, 69001, 9, ".", "2025-01-04 10:00:00");
    NoEditor(69001, [&](Editor& d) {
        d.Q_Instrucao->First();
        // The dialog opens even for a protected instruction and accepts typing in the remark; the
        // refusal comes at the save. The aborted save leaves the record in edit, so it is
        // cancelled before the exit button is clicked. The code field is disabled because an
        // existing instruction is being modified.
        ui.ExpectModal<DetInstrucao>([&](DetInstrucao& i) {
            EXPECT_FALSE(i.DBEdit1->Enabled());
            ui.robot.Type(i.DBMemo1, Q("nova observação"));
            ui.ExpectMessage(mtError, devolucao);
            EXPECT_TRUE(ui.robot.Click(i.B_Grava).Aborted());
            i.MainTable->Cancel();
            ui.robot.Click(i.B_Sair);
        });
        ui.robot.Click(d.b_mod_Instrucao);
        // For the financial return the question comes first and the refusal second. The two
        // refusals further down show no question at all, so expecting one there would leave it
        // unanswered and fail the test.
        ui.ExpectConfirm(Q("Deseja excluir registro?"), mrYes);
        ui.ExpectMessage(mtError, devolucao);
        EXPECT_TRUE(ui.robot.Click(d.b_del_instrucao).Aborted());
        // The instruction denied to this user.
        d.Q_Instrucao->Last();
        // Here the message names the user but not the instruction, unlike the one shown by the
        // instruction dialog, which also quotes "Negada". The two texts have to be kept apart.
        ui.ExpectMessage(mtInformation, QStringLiteral("Operação não permitida! Usuário: \"%1\", não tem permissão na instrução de "
                                                       "cobrança.  Por favor, verifique!").arg(UsuarioAtual()));
        EXPECT_TRUE(ui.robot.Click(d.b_del_instrucao).Aborted());
        // Without the employee's right.
        Run(Q("UPDATE kaldo_rh.funcionario SET permite_excluir_instrucoes = 0 WHERE username = upper(session_user)"));
        // The cursor is still on the instruction denied to this user, yet the message about the
        // employee's right appears. This shows that the general right is checked before the
        // permission on the single instruction.
        ui.ExpectMessage(mtInformation, Q("Usuário não possui permissão para excluir a Instrução !"));
        EXPECT_TRUE(ui.robot.Click(d.b_del_instrucao).Aborted());
    });
    // The empty result stands for a NULL remark: the text typed in the dialog did not reach the
    // table. Both instructions are also still present after the three refused deletions.
    EXPECT_EQ(Valor(Q("SELECT observacao FROM kaldo_fin.instrucao_titulo WHERE sequencial_instrucao_receber = 69101")), QString());
    EXPECT_EQ(Valor(Q("SELECT count(1) FROM kaldo_fin.instrucao_titulo WHERE sequencial_titulo_receber = 69001")), Q("2"));
}

TEST_F(InstrucoesTest, ANewInstructionIsRefusedWithoutCodePermissionComplementOrForAKindChange) {
    // One dialog goes through the refusals in turn, each case correcting the previous one. As each
    // save is aborted, the same new record stays open throughout and is cancelled at the end.
    Titulo(69001);
    NoEditor(69001, [&](Editor& d) {
        ui.ExpectModal<DetInstrucao>([&](DetInstrucao& i) {
            TField* codigo = i.MainTable->FieldByName(Q("CODIGO_INSTRUCAO_COBRANCA"));
            // With no code the save stops and puts the focus on the code field, so the user lands
            // where the entry is missing.
            ui.ExpectMessage(mtError, Q("É necessário informar uma instrução de cobrança! Por Favor verifique! ."));
            EXPECT_TRUE(ui.robot.Click(i.B_Grava).Aborted());
            EXPECT_EQ(i.ActiveControl(), i.DBEdit1);
            // Denied: at the code's exit, and again before the post.
            ui.robot.TypeOver(i.DBEdit1, Q("9"));
            const QString negada = QStringLiteral("Operação não permitida! Usuário: \"%1\", não tem permissão na instrução de "
                                                  "cobrança: \"Negada\".  Por favor, verifique")
                                       .arg(UsuarioAtual());
            ui.ExpectMessage(mtInformation, negada);
            EXPECT_TRUE(ui.robot.Focus(i.DBMemo1).Aborted());
            EXPECT_EQ(i.ActiveControl(), i.DBEdit1);
            // An empty code may be left freely, which moves the focus to the remark. Setting 9
            // directly in the field afterwards fires no exit event, so the message that follows
            // can come only from the check made by the save itself.
            codigo->Clear();
            EXPECT_TRUE(ui.robot.Focus(i.DBMemo1).Ok());
            codigo->SetAsFloat(9);
            ui.ExpectMessage(mtInformation, negada);
            EXPECT_TRUE(ui.robot.Click(i.B_Grava).Aborted());
            // A kind change belongs to its own screen.
            ui.robot.TypeOver(i.DBEdit1, Q("7"));
            EXPECT_TRUE(ui.robot.Focus(i.DBMemo1).Ok());
            ui.ExpectMessageBox(Q("ATENÇÃO: Instrução que altera a espécie de cobrança do titulo deverá ser cadastrada a partir do "
                                  "programa específico para inclusão de instruções -> \"Cadastro de Instruções\""),
                                Q(".:: Atenção ::."))
                .WithFlags(MB_ICONINFORMATION);
            EXPECT_TRUE(ui.robot.Click(i.B_Grava).Aborted());
            // A text complement left empty.
            ui.robot.TypeOver(i.DBEdit1, Q("3"));
            EXPECT_TRUE(ui.robot.Focus(i.DBMemo1).Ok());
            i.MainTable->FieldByName(Q("COMPLEMENTO"))->Clear();
            ui.ExpectMessage(mtError, Q("É necessário preencher o complemento para esta instrução! Por Favor verifique! ."));
            EXPECT_TRUE(ui.robot.Click(i.B_Grava).Aborted());
            i.MainTable->Cancel();
            ui.robot.Click(i.B_Sair);
        });
        ui.robot.Click(d.b_add_instrucao);
    });
    // No filter is needed because InsertRows empties the table. A zero shows that none of the
    // refused saves left a row behind.
    EXPECT_EQ(Valor(Q("SELECT count(1) FROM kaldo_fin.instrucao_titulo")), Q("0"));
}

TEST_F(InstrucoesTest, AnAbatementInstructionIsStoredAndTheRowShowsTheNewAbatementAndAWholeOneMarksTheSearch) {
    Titulo(69001);
    int pesquisas = 0;
    // Replaces the search button's handler with a counter, so the test can see when the editor
    // asks for a new search without running a real one.
    form->B_Pesquisa->OnClick = [&](TObject*) { ++pesquisas; };
    // Adds one abatement instruction through the dialog. Focusing the complement makes the code
    // field's exit run, which looks up the description and prepares the complement, so it has to
    // come before the complement is typed. A successful save closes the dialog by itself, so no
    // click on its exit button follows.
    auto adiciona = [&](Editor& d, const char* complemento) {
        ui.ExpectModal<DetInstrucao>([&](DetInstrucao& i) {
            EXPECT_TRUE(i.AdrockDBDateTimeEdit1->Enabled() == false);   // the title is being edited
            ui.robot.TypeOver(i.DBEdit1, Q("1"));
            EXPECT_TRUE(ui.robot.Focus(i.DBEdit2).Ok());
            EXPECT_EQ(i.DBText3->Caption(), Q("Conceder abatimento"));
            ui.robot.TypeOver(i.DBEdit2, Q(complemento));
            ui.robot.Type(i.DBMemo1, Q("combinado com o cliente"));
            EXPECT_TRUE(ui.robot.Click(i.B_Grava).Ok());
        });
        EXPECT_TRUE(ui.robot.Click(d.b_add_instrucao).Ok());
    };
    NoEditor(69001, [&](Editor& d) {
        // The abatement of 30 leaves 100 - 30 = 70. The row shows it at once while the title stays
        // in edit, so adding an instruction does not end the user's editing. The flag stays 0
        // because something is still open.
        adiciona(d, "30");
        EXPECT_EQ(Fd("ABATIMENTO")->AsFloat(), 30);
        EXPECT_EQ(Fd("VALOR_ATUALIZADO")->AsFloat(), 70);
        EXPECT_EQ(d.gerou_abatimento_integral, 0);
        EXPECT_EQ(T()->State(), dsEdit);
        // The second abatement brings the total to 30 + 70 = 100 and the updated value to 0, which
        // sets the flag for a whole abatement. The search must not run yet, since the editor is
        // still open on this record.
        adiciona(d, "70");
        EXPECT_EQ(Fd("VALOR_ATUALIZADO")->AsFloat(), 0);
        EXPECT_EQ(d.gerou_abatimento_integral, 1);
        EXPECT_EQ(d.Q_Instrucao->RecordCount(), 2);
        EXPECT_EQ(pesquisas, 0);
    });
    // Closing the editor with the flag set runs the search exactly once, after the script has
    // ended.
    EXPECT_EQ(pesquisas, 1);
    // The last part compares the creation user with the session user, and PostgreSQL's concat
    // writes a true comparison as "t". The ordering by key gives the two instructions in the order
    // they were added.
    EXPECT_EQ(Valor(Q("SELECT concat(codigo_instrucao_cobranca, ' ', complemento, ' ', observacao, ' ', usuario_criacao = upper(session_user))"
                      " FROM kaldo_fin.instrucao_titulo ORDER BY sequencial_instrucao_receber")),
              Q("1 30 combinado com o cliente t,1 70 combinado com o cliente t"));
    // The 100 is stored although NoEditor cancelled the title's own edit. The abatement is
    // therefore written along with the instructions and does not depend on the title being saved.
    EXPECT_EQ(Valor(Q("SELECT abatimento FROM kaldo_fin.titulo_receber WHERE sequencial_titulo_receber = 69001")), Q("100"));
}

TEST_F(InstrucoesTest, ADoubleClickShowsTheWholeRemarkReadOnly) {
    // The second remark is built in the database with repeat(), giving 600 characters, well over
    // the 250 the grid column holds.
    Titulo(69001);
    Instrucao(69101, 69001, 3, "sem", "2025-01-03 10:00:00");
    Instrucao(69102, 69001, 3, "com", "2025-01-04 10:00:00", ", observacao", ", repeat('x', 600)");
    NoEditor(69001, [&](Editor& d) {
        d.Q_Instrucao->First();
        // No modal dialog is registered for this double click, so one that opened for a missing
        // remark would make the test fail.
        EXPECT_TRUE(ui.robot.DblClick(d.DBGrid2).Ok());   // nothing to show
        d.Q_Instrucao->Last();
        // The grid's column is cut at 250 characters while the dialog must show all 600. Comparing
        // the two lengths proves that the dialog reads the full remark and not the shortened
        // column.
        EXPECT_EQ(d.Q_Instrucao->FieldByName(Q("OBSERVACAO_MOSTRAR"))->AsString().size(), 250);
        ui.ExpectModal<TF_Titulo_Receber_Novo_Observacao_Instrucao>([&](TF_Titulo_Receber_Novo_Observacao_Instrucao& o) {
            EXPECT_EQ(o.Caption(), Q("Observação Instrução"));
            EXPECT_TRUE(o.DBMemo1->ReadOnly());
            EXPECT_EQ(o.DBMemo1->Text().size(), 600);
            EXPECT_EQ(o.DBMemo1->ScrollBars(), ssVertical);
            EXPECT_FALSE(o.B_Cancela->Visible());
            ui.robot.Click(o.B_OK);
        });
        EXPECT_TRUE(ui.robot.DblClick(d.DBGrid2).Ok());
    });
    // The dialog's global pointer has to be null again after closing, so that no later code
    // reaches a dialog that is gone.
    EXPECT_EQ(F_Titulo_Receber_Novo_Observacao_Instrucao, nullptr);
}

// ====================================================================== instruction dialog

TEST_F(InstrucoesTest, TheCodeExitChecksTheInstructionAndSetsTheComplementByItsType) {
    Titulo(69001);
    NoEditor(69001, [&](Editor& d) {
        ui.ExpectModal<DetInstrucao>([&](DetInstrucao& i) {
            // 999 does not exist and 8 exists but is marked as not visible for receivable titles.
            // Both give the same message, keep the focus on the code and leave the typed text in
            // place for correction.
            for (const char* codigo : {"999", "8"}) {
                SCOPED_TRACE(codigo);
                ui.robot.TypeOver(i.DBEdit1, Q(codigo));
                ui.ExpectMessage(mtError, Q("A instrução de cobrança informada não é válida."));
                EXPECT_FALSE(ui.robot.Focus(i.DBMemo1).Ok());
                EXPECT_EQ(i.ActiveControl(), i.DBEdit1);
                EXPECT_EQ(i.DBEdit1->Text(), Q(codigo));
            }
            struct Caso {
                const char* codigo;
                const char* complemento;   // after the exit
                bool habilitado, somenteLeitura;
                TColor cor;
                const char* mascara;
            };
            // One case for each complement type. Type D gets a date mask and type C free text. No
            // complement type (instruction 5) disables the field and fills in "." so that it is
            // not left empty. Type V also gets ".", but the field stays enabled and read-only. The
            // mask has to go away again after the date case, which the second case checks.
            const Caso casos[] = {{"2", "", true, false, clWindow, "99/99/0000"},
                                  {"3", "", true, false, clWindow, ""},
                                  {"5", ".", false, false, clMenu, ""},
                                  {"4", ".", true, true, clWindow, ""}};
            for (const Caso& c : casos) {
                SCOPED_TRACE(c.codigo);
                // The complement is cleared before each code so that the value found afterwards
                // was set by this code's exit and not left by the previous case.
                i.MainTable->FieldByName(Q("COMPLEMENTO"))->Clear();
                ui.robot.TypeOver(i.DBEdit1, Q(c.codigo));
                EXPECT_TRUE(ui.robot.Focus(i.DBMemo1).Ok());
                EXPECT_EQ(i.MainTable->FieldByName(Q("COMPLEMENTO"))->AsString(), Q(c.complemento));
                EXPECT_EQ(i.DBEdit2->Enabled(), c.habilitado);
                EXPECT_EQ(i.DBEdit2->ReadOnly(), c.somenteLeitura);
                EXPECT_EQ(i.DBEdit2->Color(), c.cor);
                EXPECT_EQ(i.DBEdit2->EditMask(), Q(c.mascara));
            }
            // After instruction 4 the complement holds ".". Emptying the code and leaving the
            // field must raise no message and must end with a NULL complement, so no remainder of
            // the former instruction is kept.
            i.MainTable->FieldByName(Q("CODIGO_INSTRUCAO_COBRANCA"))->Clear();
            ui.robot.Focus(i.DBEdit1);
            EXPECT_TRUE(ui.robot.Focus(i.DBMemo1).Ok());
            EXPECT_TRUE(i.MainTable->FieldByName(Q("COMPLEMENTO"))->IsNull());
            i.MainTable->Cancel();
            ui.robot.Click(i.B_Sair);
        });
        ui.robot.Click(d.b_add_instrucao);
    });
}

TEST_F(InstrucoesTest, TheInstructionSearchListsTheVisibleInstructionsThisUserMayUse) {
    // The search dialog is a shared global form, so it is created only when no earlier test has
    // done so.
    if (!F_PesquisaGlobal) F_PesquisaGlobal = CreateForm<TF_PesquisaGlobal>(Application);
    Titulo(69001);
    NoEditor(69001, [&](Editor& d) {
        ui.ExpectModal<DetInstrucao>([&](DetInstrucao& i) {
            ui.ExpectModal<TF_PesquisaGlobal>([&](TF_PesquisaGlobal& p) {
                // The list comes in the database's order: the search gives none.
                EXPECT_FALSE(p.Query->SQL().Text().contains(Q("ORDER BY"), Qt::CaseInsensitive));
                QStringList linhas;
                for (p.Query->First(); !p.Query->Eof(); p.Query->Next())
                    linhas << p.Query->FieldByName(Q("Código"))->AsString() + Q(" ") + p.Query->FieldByName(Q("Descrição"))->AsString();
                // The query gives no order, so the rows are sorted here before comparing. A plain
                // text sort is enough because the codes have a single digit. Instruction 8 is
                // absent because it is not visible for receivable titles, and 9 because this user
                // is denied it.
                linhas.sort();
                EXPECT_EQ(linhas.join(Q(",")), Q("1 Conceder abatimento,2 Protestar em,3 Mensagem,4 Baixar valor,"
                                                 "5 Sustar protesto,6 Prorrogar vencimento,7 Alterar espécie"));
                ui.robot.Click(p.B_Cancela);
            });
            // The search is cancelled, and the click must still count as normal: giving up a
            // search is not an error.
            EXPECT_TRUE(ui.robot.Click(i.b_instrucao).Ok());
            i.MainTable->Cancel();
            ui.robot.Click(i.B_Sair);
        });
        ui.robot.Click(d.b_add_instrucao);
    });
}

TEST_F(InstrucoesTest, AReturnTitlesNewInstructionTakesTheServerDateLocked) {
    // The editor receives only the address of this flag, so the variable has to outlive the
    // editor's use of it. It is declared outside the script for that reason, and the pointer is
    // set back to null before the editor closes.
    bool devolucao = true;
    T()->Close();
    Abre(0);
    // This test does not use NoEditor, because the title has to be a new one, opened by the
    // new-title button's handler. The flag is set before the instruction dialog opens, so the
    // dialog already finds it when it prepares its fields.
    ui.ExpectModal<Editor>([&](Editor& d) {
        d.titulo_devolucao = &devolucao;
        ui.robot.SelectTab(d.tsInstrucoes);
        ui.ExpectModal<DetInstrucao>([&](DetInstrucao& i) {
            // Only the date is locked: the code and its search button stay usable and the focus
            // starts on the code. The date must be the server's date without its time part, hence
            // DateOf on the server's timestamp.
            EXPECT_EQ(T()->State(), dsInsert);
            EXPECT_FALSE(i.AdrockDBDateTimeEdit1->Enabled());
            EXPECT_TRUE(i.DBEdit1->Enabled());
            EXPECT_TRUE(i.b_instrucao->Enabled());
            const TDateTime data = i.MainTable->FieldByName(Q("DATA"))->AsDateTime();
            EXPECT_EQ(data, DateOf(DataHoraServidor()));
            EXPECT_EQ(i.ActiveControl(), i.DBEdit1);
            i.MainTable->Cancel();
            ui.robot.Click(i.B_Sair);
        });
        ui.robot.Click(d.b_add_instrucao);
        d.titulo_devolucao = nullptr;
        T()->Cancel();
        ui.robot.Click(d.B_Sair);
    });
    form->B_NovoClick(nullptr);
    EXPECT_TRUE(ui.Done());
}

// ====================================================================== approval

TEST_F(InstrucoesTest, TheApprovalPanelsColoursFollowTheSituation) {
    struct Caso {
        const char* situacao;
        TColor fundo, texto;
        const char* rotulo;
        const char* botao;
    };
    // Only 'P' offers to send the title; the other situations offer to return it to editing. A
    // NULL situation shares the blue panel of 'P' but not its caption, so colour and caption have
    // to be decided separately. 'R' is the one case that also changes the label, to "Reprovação".
    const Caso casos[] = {{nullptr, RGBColor(43, 120, 228), clWhite, "Aprovação", "Retornar Edição"},
                          {"P", RGBColor(43, 120, 228), clWhite, "Aprovação", "Enviar Aprovação"},
                          {"N", clYellow, clBlack, "Aprovação", "Retornar Edição"},
                          {"A", RGBColor(0, 158, 15), clWhite, "Aprovação", "Retornar Edição"},
                          {"R", clRed, clWhite, "Reprovação", "Retornar Edição"}};
    int chave = 69001;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.situacao ? c.situacao : "null");
        Titulo(chave, nullptr, c.situacao);
        // The key is passed before it is incremented, so the editor opens the title just created
        // and the next case gets a key of its own. The titles stay in the table, and 69001 is used
        // again below.
        NoEditor(chave++, [&](Editor& d) {
            EXPECT_TRUE(d.B_EnviarAprovacao->Visible());
            EXPECT_TRUE(d.pnlSituacaoAprovacao->Visible());
            EXPECT_EQ(d.pnlSituacaoAprovacao->Color(), c.fundo);
            EXPECT_EQ(d.DBTextSituacaoAprovacao->Font()->Color(), c.texto);
            EXPECT_EQ(d.Label36->Caption(), Q(c.rotulo));
            EXPECT_EQ(d.B_EnviarAprovacao->Caption(), Q(c.botao));
        });
    }
    // Without the company's setting, or for a title that is not manual, both are hidden.
    Run(Q("UPDATE kaldo_fin.parametros SET obrig_aprov_receber_manuais = 0 WHERE codigo_empresa = 69001"));
    NoEditor(69001, [&](Editor& d) {
        EXPECT_FALSE(d.B_EnviarAprovacao->Visible());
        EXPECT_FALSE(d.pnlSituacaoAprovacao->Visible());
    });
}

TEST_F(InstrucoesTest, SendingStoresTheSheetAndReturningAnApprovedTitleMakesNone) {
    Titulo(69001, "501-1", "P");
    Titulo(69002, "502-1", "A");
    // Notes which sheet files are already in the temporary folder. Comparing with this list later,
    // and not with an empty one, keeps files left by other runs from spoiling the check.
    const QStringList antes = QDir(PrivateTempFolder()).entryList({Q("TR*")});
    NoEditor(69001, [&](Editor& d) {
        EXPECT_EQ(d.B_EnviarAprovacao->Caption(), Q("Enviar Aprovação"));
        EXPECT_EQ(Fd("SITUACAO_APROVACAO")->AsString(), Q("P"));
        ui.ExpectConfirm(Q("Deseja Enviar para Aprovação o Título à Receber?"), mrYes);
        // The click changes the button, the description, the colour and the edit profile at once,
        // without reopening the editor. The stored situation is read while the editor is still
        // open, so 'N' must be in the table before the user leaves.
        EXPECT_TRUE(ui.robot.Click(d.B_EnviarAprovacao).Ok());
        EXPECT_EQ(d.B_EnviarAprovacao->Caption(), Q("Retornar Edição"));
        EXPECT_EQ(d.B_EnviarAprovacao->Hint(), Q("Retornar Enviar Título Edição"));
        EXPECT_EQ(Fd("DESCRICAO_SITUACAO_APROVACAO")->AsString(), Q("Aguardando Aprovação"));
        EXPECT_EQ(d.pnlSituacaoAprovacao->Color(), clYellow);
        EXPECT_TRUE(d.DBEdit4->ReadOnly());   // the locked profile
        EXPECT_EQ(Valor(Q("SELECT situacao_aprovacao FROM kaldo_fin.titulo_receber WHERE sequencial_titulo_receber = 69001")), Q("N"));
        // The same button now stands for returning the title, and this is refused while the
        // approval is pending. There is no question first, only the error, and the click is
        // aborted.
        ui.ExpectMessage(mtError, Q("Existem Solicitações Pendentes de Aprovação para este Título! Aguarde passar pelo processo de "
                                    "Aprovação para Reabrir e realizar novas alterações!."));
        EXPECT_TRUE(ui.robot.Click(d.B_EnviarAprovacao).Aborted());
    });
    // The doubled backslash reaches SQL as \_, which makes LIKE match a real underscore, so the
    // name must begin with "TR69001_". The stored content is checked by its first five characters,
    // %PDF-, the signature of a PDF file.
    EXPECT_EQ(Valor(Q("SELECT concat(nome_relatorio LIKE 'TR69001\\_%.PDF', ' ', substr(encode(relatorio_aprovacao, 'escape'), 1, 5))"
                      " FROM kaldo_fin.titulo_receber_anexo")),
              Q("t %PDF-"));
    // The sheet passes through a file on its way to the database. An unchanged list shows that the
    // file was removed again.
    EXPECT_EQ(QDir(PrivateTempFolder()).entryList({Q("TR*")}), antes);
    // The sheet's row has its own key from the sequence; sending again rewrites that row.
    const QString anexo = Valor(Q("SELECT id_titulo_receber_anexo FROM kaldo_fin.titulo_receber_anexo"
                                  " WHERE sequencial_titulo_receber = 69001"));
    EXPECT_FALSE(anexo.isEmpty());
    // The name is overwritten with a marker and the title is put back to 'P', so a second sending
    // is possible and its effect can be seen. If the sending skipped the sheet, the marker would
    // still be there.
    Run(Q("UPDATE kaldo_fin.titulo_receber_anexo SET nome_relatorio = 'anterior' WHERE sequencial_titulo_receber = 69001"));
    Run(Q("UPDATE kaldo_fin.titulo_receber SET situacao_aprovacao = 'P' WHERE sequencial_titulo_receber = 69001"));
    NoEditor(69001, [&](Editor& d) {
        ui.ExpectConfirm(Q("Deseja Enviar para Aprovação o Título à Receber?"), mrYes);
        EXPECT_TRUE(ui.robot.Click(d.B_EnviarAprovacao).Ok());
    });
    // One row, the same key and a new name together prove that the row was rewritten. A deletion
    // followed by an insertion would give another key, and a plain insertion would give a count of
    // 2.
    EXPECT_EQ(Valor(Q("SELECT concat(count(1), ' ', min(id_titulo_receber_anexo), ' ', min(nome_relatorio) LIKE 'TR69001\\_%.PDF')"
                      " FROM kaldo_fin.titulo_receber_anexo WHERE sequencial_titulo_receber = 69001")),
              Q("1 ") + anexo + Q(" t"));
    NoEditor(69002, [&](Editor& d) {
        // Answering no leaves the stored 'A' in place and counts as a normal click, not as an
        // abort. The question is asked again at the next click, and yes takes the title back to
        // 'P' with the fields open for editing.
        ui.ExpectConfirm(Q("Título a Receber já Aprovado! Deseja Deseja remover a aprovação?"), mrNo);
        EXPECT_TRUE(ui.robot.Click(d.B_EnviarAprovacao).Ok());
        EXPECT_EQ(Valor(Q("SELECT situacao_aprovacao FROM kaldo_fin.titulo_receber WHERE sequencial_titulo_receber = 69002")), Q("A"));
        ui.ExpectConfirm(Q("Título a Receber já Aprovado! Deseja Deseja remover a aprovação?"), mrYes);
        EXPECT_TRUE(ui.robot.Click(d.B_EnviarAprovacao).Ok());
        EXPECT_EQ(d.B_EnviarAprovacao->Caption(), Q("Enviar Aprovação"));
        EXPECT_EQ(Fd("SITUACAO_APROVA")->AsString(), Q("P"));
        EXPECT_FALSE(d.DBEdit4->ReadOnly());   // the open profile
    });
    // concat skips NULLs, so the result "P" alone means that neither an approval date nor an
    // approval user is stored. The sheet table has no row for this title either, since returning a
    // title produces no sheet.
    EXPECT_EQ(Valor(Q("SELECT concat(situacao_aprovacao, data_aprovacao, usuario_aprovacao) FROM kaldo_fin.titulo_receber"
                      " WHERE sequencial_titulo_receber = 69002")),
              Q("P"));
    EXPECT_EQ(Valor(Q("SELECT count(1) FROM kaldo_fin.titulo_receber_anexo WHERE sequencial_titulo_receber = 69002")), Q("0"));
}

TEST_F(InstrucoesTest, ASettledTitleIsRefusedAndASheetFailureKeepsTheSentSituation) {
    Titulo(69001);
    Titulo(69002);
    // The settlement date is what marks the title as settled. The refusal comes before the
    // question about sending, so only the error is expected.
    Run(Q("UPDATE kaldo_fin.titulo_receber SET data_baixa = '2025-01-05' WHERE sequencial_titulo_receber = 69002"));
    NoEditor(69002, [&](Editor& d) {
        ui.ExpectMessage(mtError, Q("Operação não permitida! O Título já foi baixado."));
        EXPECT_TRUE(ui.robot.Click(d.B_EnviarAprovacao).Aborted());
    });
    // A trigger that raises an error on insertion simulates a failure at the moment the sheet is
    // stored. Its function lives in pg_temp and belongs to this database session, while the
    // trigger sits on a shared table and has to be dropped by the test.
    Run(Q("CREATE FUNCTION pg_temp.falha_anexo() RETURNS trigger LANGUAGE plpgsql AS"
          " $$BEGIN RAISE EXCEPTION 'anexo indisponível'; END$$"));
    Run(Q("CREATE TRIGGER falha_anexo BEFORE INSERT ON kaldo_fin.titulo_receber_anexo FOR EACH ROW EXECUTE FUNCTION pg_temp.falha_anexo()"));
    NoEditor(69001, [&](Editor& d) {
        ui.ExpectConfirm(Q("Deseja Enviar para Aprovação o Título à Receber?"), mrYes);
        // The message joins a fixed beginning with the database's own text, whose remaining
        // details are not fixed. It is therefore matched by its start and by the text raised in
        // the trigger, and not by equality.
        ui.ExpectMessage(mtError, QString()).TextMatching([](const QString& t) {
            return t.startsWith(Q("Falha ao enviar o Título à Receber para Aprovação. Erro: ")) && t.contains(Q("anexo indisponível"));
        });
        // The failure is reported but does not abort the click. The button keeps the caption for
        // sending, although the check below finds the title already stored as 'N': the situation
        // is saved before the sheet and is not taken back.
        EXPECT_TRUE(ui.robot.Click(d.B_EnviarAprovacao).Ok());
        EXPECT_EQ(d.B_EnviarAprovacao->Caption(), Q("Enviar Aprovação"));
    });
    // Dropped before the final checks, so that other tests can store sheets again.
    Run(Q("DROP TRIGGER falha_anexo ON kaldo_fin.titulo_receber_anexo"));
    EXPECT_EQ(Valor(Q("SELECT situacao_aprovacao FROM kaldo_fin.titulo_receber WHERE sequencial_titulo_receber = 69001")), Q("N"));
    EXPECT_EQ(Valor(Q("SELECT count(id_titulo_receber_anexo) FROM kaldo_fin.titulo_receber_anexo")), Q("0"));
}

// ====================================================================== instalments

namespace {
struct ParcelaCaso {
    const char* numero;
    int dias;                 // 0: "Fixo"
    const char* esperado;     // numbers and due dates of the new titles
};
} // namespace

TEST_F(InstrucoesTest, TheInstalmentsNumberFromTheTitleAndFallDueByTheRule) {
    // Starting from 10/01/2025, steps of 30 days give 09/02, 11/03 and 10/04. With "12345-1",
    // "12345/1" and "12345-01-A" the part after the separator is the instalment, so the numbering
    // goes on with 02 to 04 behind the prefix 12345. "12345" has no separator and is itself
    // counted on, giving "-12346" with an empty prefix. "ABC" has no number to continue and starts
    // at 01. With 0 days the three titles keep the original due date.
    const ParcelaCaso casos[] = {
        {"12345-1", 30, "12345-02 09/02/2025,12345-03 11/03/2025,12345-04 10/04/2025"},
        {"12345/1", 30, "12345-02 09/02/2025,12345-03 11/03/2025,12345-04 10/04/2025"},
        {"12345-01-A", 30, "12345-02 09/02/2025,12345-03 11/03/2025,12345-04 10/04/2025"},
        {"12345", 30, "-12346 09/02/2025,-12347 11/03/2025,-12348 10/04/2025"},
        {"ABC", 30, "-01 09/02/2025,-02 11/03/2025,-03 10/04/2025"},
        {"12345-1", 0, "12345-02 10/01/2025,12345-03 10/01/2025,12345-04 10/01/2025"},
    };
    int chave = 69001;
    for (const ParcelaCaso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.numero << " " << c.dias);
        // Removes the titles of the previous case, instalments included. Otherwise the same
        // numbers would be refused as duplicates, and the final list would mix the cases.
        Run(Q("DELETE FROM kaldo_fin.titulo_receber WHERE codigo_empresa = 69001"));
        Titulo(chave, c.numero);
        // Key 33 is where the generator notes the titles it creates, so it is emptied to let the
        // count at the end cover this case only.
        Run(Q("DELETE FROM kaldo.clausula_in WHERE chave = 33"));
        double nova = 0;
        Abre(chave);
        ui.ExpectModal<Editor>([&](Editor& d) {
            ui.ExpectModal<Parcelas>([&](Parcelas& p) {
                // The dialog must open with the title's due date and value, one instalment and the
                // second rule (index 1) chosen. The fixed rule, index 0, shows the date and hides
                // the field for the interval.
                EXPECT_EQ(p.Label3->Caption(), Q("10/01/2025"));
                EXPECT_EQ(p.Label7->Caption(), Q("100,00"));
                EXPECT_EQ(p.Edit1->Text(), Q("1"));
                EXPECT_EQ(p.AdrockRadioGroup1->ItemIndex(), 1);
                EXPECT_FALSE(p.Label5->Visible());
                if (c.dias == 0) {
                    ui.robot.Select(p.AdrockRadioGroup1, 0);
                    EXPECT_TRUE(p.Label3->Visible());
                    EXPECT_FALSE(p.Edit2->Visible());
                }
                ui.robot.TypeOver(p.Edit1, Q("3"));
                ui.ExpectMessage(mtInformation, Q("Confirma a criação das parcelas?")).WithButtons(mbYesNo).Answer(mrYes);
                ui.ExpectMessage(mtWarning, Q("Parcelas geradas com sucesso !"));
                EXPECT_TRUE(ui.robot.Click(p.B_OK).Ok());
                // The key is copied while the dialog still exists. It is compared afterwards with
                // the title on which the editor reopens.
                nova = p.v_new_sequencial;
                ui.robot.Click(p.B_Sair);
            });
            d.b_parcela->SetEnabled(true);   // the browse enables it for the titles it inserts
            EXPECT_TRUE(ui.robot.Click(d.b_parcela).Ok());
            // After the generator closes, the editor has moved from the original title to the last
            // instalment created, alone in the query and already in edit. The flag tells the
            // editor that instalments were generated; the test resets it and cancels the edit
            // before leaving.
            EXPECT_EQ(T()->RecordCount(), 1);
            EXPECT_EQ(Fd("CHAVE")->AsFloat(), nova);
            EXPECT_EQ(T()->State(), dsEdit);
            EXPECT_EQ(d.gerou_parcela, 1);
            T()->Cancel();
            d.gerou_parcela = 0;
            ui.robot.Click(d.B_Sair);
        });
        form->B_AlteraClick(nullptr);
        EXPECT_TRUE(ui.Done());
        // The filter also demands the value 100 and equal original and current due dates. An
        // instalment with a wrong value or only one of the dates set would be missing from the
        // list, so one comparison covers number, dates and value.
        EXPECT_EQ(Valor(QStringLiteral("SELECT concat(numero_titulo, ' ', to_char(data_vencimento, 'dd/mm/yyyy'))"
                                       " FROM kaldo_fin.titulo_receber WHERE codigo_empresa = 69001 AND sequencial_titulo_receber <> %1"
                                       " AND valor = 100 AND data_vencimento_original = data_vencimento"
                                       " ORDER BY sequencial_titulo_receber").arg(chave)),
                  Q(c.esperado));
        // Joining the noted keys with the titles counts only entries that belong to existing
        // titles, so 3 means that each of the three instalments was noted.
        EXPECT_EQ(Valor(QStringLiteral("SELECT count(1) FROM kaldo.clausula_in c JOIN kaldo_fin.titulo_receber t"
                                       " ON t.sequencial_titulo_receber = c.numero WHERE c.chave = 33")),
                  Q("3"));
        ++chave;
    }
}

TEST_F(InstrucoesTest, AnInstalmentOfACompanyWithoutParametersStartsAtOne) {
    // Without its company's parameters row the number cannot be split: no prefix, instalment 1.
    Run(Q("DELETE FROM kaldo_fin.parametros WHERE codigo_empresa = 69001"));
    // With the parameters row this number would continue as 12345-02. Here it gives "-01", and the
    // direct call of the database function with an empty prefix and instalment 1 shows that the
    // format is the same.
    Titulo(69001, "12345-1");
    Abre(69001);
    ui.ExpectModal<Editor>([&](Editor& d) {
        ui.ExpectModal<Parcelas>([&](Parcelas& p) {
            ui.robot.TypeOver(p.Edit1, Q("1"));
            ui.ExpectMessage(mtInformation, Q("Confirma a criação das parcelas?")).Answer(mrYes);
            ui.ExpectMessage(mtWarning, Q("Parcelas geradas com sucesso !"));
            EXPECT_TRUE(ui.robot.Click(p.B_OK).Ok());
            ui.robot.Click(p.B_Sair);
        });
        d.b_parcela->SetEnabled(true);
        EXPECT_TRUE(ui.robot.Click(d.b_parcela).Ok());
        T()->Cancel();
        d.gerou_parcela = 0;
        ui.robot.Click(d.B_Sair);
    });
    form->B_AlteraClick(nullptr);
    EXPECT_TRUE(ui.Done());
    EXPECT_EQ(Valor(Q("SELECT kaldo_fin_pkg_titulo_receber.formatanumerotituloreceber(69001, '', 1, '', '')")), Q("-01"));
    EXPECT_EQ(Valor(Q("SELECT numero_titulo FROM kaldo_fin.titulo_receber WHERE codigo_empresa = 69001"
                      " AND sequencial_titulo_receber <> 69001")),
              Q("-01"));
}

TEST_F(InstrucoesTest, ADuplicateStopsAfterTheEarlierRoundsAndCountZeroOrNoCreateNothing) {
    Titulo(69001, "12345-1");
    // This title takes the number that the second instalment would receive: starting from 12345-1,
    // the first round creates 12345-02 and the second one meets 12345-03.
    Titulo(69002, "12345-03");
    // Lists the titles created by the generator, leaving out the two inserted by the test, so it
    // can be asked again after each run.
    auto novos = [this] {
        return Valor(Q("SELECT numero_titulo FROM kaldo_fin.titulo_receber WHERE codigo_empresa = 69001"
                       " AND sequencial_titulo_receber NOT IN (69001, 69002) ORDER BY 1"));
    };
    Abre(69001);
    ui.ExpectModal<Editor>([&](Editor& d) {
        ui.ExpectModal<Parcelas>([&](Parcelas& p) {
            const QString duplicado = Q("Operação não permitida! Já existe um título a receber com este mesmo número, cliente, "
                                        "data emissão, espécie e empresa!");
            ui.robot.TypeOver(p.Edit1, Q("3"));
            // The duplicate ends the run with a warning, but the instalment created in the round
            // before it stays. The click itself counts as normal.
            ui.ExpectMessage(mtInformation, Q("Confirma a criação das parcelas?")).Answer(mrYes);
            ui.ExpectMessage(mtWarning, duplicado);
            EXPECT_TRUE(ui.robot.Click(p.B_OK).Ok());
            EXPECT_EQ(novos(), Q("12345-02"));
            // A second run starts from the same title again.
            ui.ExpectMessage(mtInformation, Q("Confirma a criação das parcelas?")).Answer(mrYes);
            ui.ExpectMessage(mtWarning, duplicado);
            EXPECT_TRUE(ui.robot.Click(p.B_OK).Ok());
            // A count of zero runs no round and still ends with the success message.
            ui.robot.TypeOver(p.Edit1, Q("0"));
            ui.ExpectMessage(mtInformation, Q("Confirma a criação das parcelas?")).Answer(mrYes);
            ui.ExpectMessage(mtWarning, Q("Parcelas geradas com sucesso !"));
            EXPECT_TRUE(ui.robot.Click(p.B_OK).Ok());
            ui.robot.TypeOver(p.Edit1, Q("2"));
            ui.ExpectMessage(mtInformation, Q("Confirma a criação das parcelas?")).Answer(mrNo);
            EXPECT_TRUE(ui.robot.Click(p.B_OK).Ok());
            // The text is set directly because the field has to be truly empty. The check for a
            // missing count comes before the confirmation, so only the error is expected.
            p.Edit1->SetText(QString());
            ui.ExpectMessage(mtError, Q("Digite a quantidade de parcelas !"));
            EXPECT_TRUE(ui.robot.Click(p.B_OK).Ok());
            // The last title created, whatever the later runs did.
            EXPECT_EQ(QString::number(p.v_new_sequencial),
                      Valor(Q("SELECT sequencial_titulo_receber FROM kaldo_fin.titulo_receber WHERE numero_titulo = '12345-02'")));
            ui.robot.Click(p.B_Sair);
        });
        d.b_parcela->SetEnabled(true);
        EXPECT_TRUE(ui.robot.Click(d.b_parcela).Ok());
        // The editor still moves to a generated title, because the first run did create one even
        // though it ended in a warning.
        EXPECT_EQ(Fd("NUMERO_TITULO")->AsString(), Q("12345-02"));
        EXPECT_EQ(T()->RecordCount(), 1);
        T()->Cancel();
        d.gerou_parcela = 0;
        ui.robot.Click(d.B_Sair);
    });
    form->B_AlteraClick(nullptr);
    EXPECT_TRUE(ui.Done());
    EXPECT_EQ(novos(), Q("12345-02"));
}

// ====================================================================== pictures

TEST_F(InstrucoesTest, ScreenshotsOfTheInstructionsTabAndTheInstalmentGenerator) {
    Titulo(69001, "501-1", "N");
    // Two instructions fill the grid with varied columns: one has a remark, the other a remittance
    // and a date complement.
    Instrucao(69101, 69001, 1, "10", "2025-01-03 10:00:00", ", observacao, usuario_criacao",
              ", 'Abatimento combinado com o cliente', 'MARIA'");
    Instrucao(69102, 69001, 2, "20/01/2025", "2025-01-04 11:30:00", ", sequencial_remessa, usuario_criacao", ", 69001, 'JOAO'");
    Abre(69001);
    ui.ExpectModal<Editor>([&](Editor& d) {
        ui.robot.SelectTab(d.tsInstrucoes);
        // The picture is taken inside the dialog's script, while the window is on screen. The
        // generator is only photographed and closed, so it creates no titles.
        kaldo::test::SalvaImagem(d.Widget()->grab().toImage(), Q("titulo_receber_instrucoes.png"));
        ui.ExpectModal<Parcelas>([&](Parcelas& p) {
            kaldo::test::SalvaImagem(p.Widget()->grab().toImage(), Q("gerar_parcelas.png"));
            ui.robot.Click(p.B_Sair);
        });
        d.b_parcela->SetEnabled(true);
        ui.robot.Click(d.b_parcela);
        T()->Cancel();
        d.gerou_parcela = 0;
        ui.robot.Click(d.B_Sair);
    });
    form->B_AlteraClick(nullptr);
    EXPECT_TRUE(ui.Done());
}

TEST_F(InstrucoesTest, TheTitleSheetShowsTheTitleOnALetterPageAndWithoutARowSaysSo) {
    Titulo(69001, "501-1");
    // Gives the sheet's fields values that are easy to tell apart. With an abatement of 10 the
    // sheet must show 90,00 beside the 100,00, and the daily interest of 0.33 appears with four
    // decimals as 0,3300. The remark includes an accent to check the text output.
    Run(Q("UPDATE kaldo_fin.titulo_receber SET abatimento = 10, multa = 2, mora_diaria = 0.33, desconto = 5,"
          " data_desconto = '2025-01-08', observacao = 'Venda de queijos à vista' WHERE sequencial_titulo_receber = 69001"));
    ui.ExpectModal<TF_Preview>([&](TF_Preview& p) { ui.robot.CloseWindow(&p); });
    // The reference date of 05/01/2025 lies before both the discount date and the due date, so
    // nothing has been added for delay and the updated value stays at 100 - 10 = 90.
    form->GeraRelatorio(69001, EncodeDate(2025, 1, 5), 2);   // a preview through the seam
    EXPECT_TRUE(ui.Done());
    // The report's query has to be closed when the preview ends. The later calls for other titles
    // open it again.
    EXPECT_FALSE(form->Q_RelatorioTituloReceber->Active());
    // Prepares the report again to get its pages as a document that can be searched, since the
    // preview was closed without being read. Each text only has to appear somewhere in it; its
    // position is not checked.
    const TReportDocument& doc = form->ppReport_Ocorrencia->Prepare();
    ASSERT_EQ(doc.PageCount(), 1);
    for (const char* texto : {"Título a Receber Manual", "(69) Kaldo Cobrança", "DM - Duplicata Mercantil", "69001 - Mercado Bom Preço",
                              "6901 - Vendas", "10/01/2025", "100,00", "10,00", "90,00", "0,3300", "%        Até", "08/01/2025",
                              "VERANTIS Software", "Venda de queijos à vista"}) {
        SCOPED_TRACE(texto);
        EXPECT_FALSE(doc.PagesWithText(Q(texto)).empty());
    }
    EXPECT_FALSE(doc.PagesWithText(QStringLiteral("Usuário: ") + UsuarioAtual()).empty());
    const QByteArray dir = qgetenv("KALDO_SCREENSHOT_DIR");
    kaldo::test::SalvaImagem(RenderReportPage(doc.Page(1), 96), Q("titulo_receber_folha.png"));
    // The PDF is written only when the environment variable names a folder, so a normal run leaves
    // no such file.
    if (!dir.isEmpty()) form->ppReport_Ocorrencia->ExportToPdf(QString::fromLocal8Bit(dir) + Q("/titulo_receber_folha.pdf"));
    // Key 69999 has no title. Mode 0 informs the user, while mode 1 must stay silent, and the
    // check on Done() follows both calls.
    ui.ExpectMessage(mtInformation, Q("Não Existe dados para ser impresso."));
    form->GeraRelatorio(69999, EncodeDate(2025, 1, 5), 0);
    form->GeraRelatorio(69999, EncodeDate(2025, 1, 5), 1);   // nothing, not even a message
    EXPECT_TRUE(ui.Done());
}

// The sheet's updated value: the two foreign currencies are kept by the
// title's own routine as the national one is; any other index multiplies the
// open value by the index of the day.
TEST_F(InstrucoesTest, TheTitleSheetIndexesOnlyTitlesInACurrencyOtherThanTheThreeOfTheInstallation) {
    // The two foreign currencies get rates of 5 and 6, so applying them by mistake would give a
    // clearly different value. Index 69004 has a rate of 2 and is none of the installation's three
    // currencies.
    for (const char* s : {
             "INSERT INTO kaldo_fin.indice (codigo_indice, descricao, cifra) VALUES (69002, 'Dólar', 'US$'), (69003, 'Euro', '€'),"
             " (69004, 'IGP-M', 'IGP') ON CONFLICT DO NOTHING",
             "UPDATE kaldo.config_kaldo SET moeda_estrangeira1 = 69002, moeda_estrangeira2 = 69003",
             "DELETE FROM kaldo_fin.indice_valor WHERE codigo_indice IN (69002, 69003, 69004)",
             "INSERT INTO kaldo_fin.indice_valor (codigo_indice, data, valor) VALUES (69002, '2025-01-01', 5), (69003, '2025-01-01', 6),"
             " (69004, '2025-01-01', 2)",
         })
        Run(Q(s));
    Titulo(69001, "501-1");
    Run(Q("UPDATE kaldo_fin.titulo_receber SET abatimento = 10 WHERE sequencial_titulo_receber = 69001"));
    struct Caso {
        int indice;
        const char* atualizado;
    };
    // In the first three cases the sheet shows 100 - 10 = 90,00 and ignores the rates. With index
    // 69004 it shows 200,00, which is 100 × 2: the rate multiplies the 100 and not the 90 left
    // after the abatement.
    for (const Caso& c : {Caso{1, "90,00"}, Caso{69002, "90,00"}, Caso{69003, "90,00"}, Caso{69004, "200,00"}}) {
        SCOPED_TRACE(c.indice);
        Run(Q("UPDATE kaldo_fin.titulo_receber SET codigo_indice = %1 WHERE sequencial_titulo_receber = 69001").arg(c.indice));
        ui.ExpectModal<TF_Preview>([&](TF_Preview& p) { ui.robot.CloseWindow(&p); });
        form->GeraRelatorio(69001, EncodeDate(2025, 1, 5), 2);
        EXPECT_TRUE(ui.Done());
        const TReportDocument& doc = form->ppReport_Ocorrencia->Prepare();
        EXPECT_FALSE(doc.PagesWithText(Q(c.atualizado)).empty());
    }
}

// ====================================================================== remarks and comments

TEST_F(InstrucoesTest, ACooperativesRemarkWithoutDayOrValueIsNotKept) {
    Titulo(69001);
    // The remarks tab exists only for an installation with a cooperative code, so the code is set
    // before the editor opens. Setting it back to NULL at the end hides the tab again.
    Run(Q("UPDATE kaldo.config_kaldo SET codigo_cooperativa = 7"));
    NoEditor(69001, [&](Editor& d) {
        ASSERT_TRUE(d.tsObservacoes->TabVisible());
        ui.robot.SelectTab(d.tsObservacoes);
        EXPECT_TRUE(ui.robot.Click(d.b_add_observacao).Ok());
        // Day and note number are filled but the value is missing. Posting must succeed and then
        // drop the row, because a remark is kept only with both day and value.
        d.Q_Observacao->FieldByName(Q("DIA"))->SetAsString(Q("15"));
        d.Q_Observacao->FieldByName(Q("N_NOTA"))->SetAsString(Q("4411"));
        d.Q_Observacao->Post();   // no value: gone
        EXPECT_EQ(d.Q_Observacao->RecordCount(), 0);
        EXPECT_TRUE(ui.robot.Click(d.b_add_observacao).Ok());
        // Day and value together are enough, even without a note number. GravaObservacoes then
        // writes the rows to the table, where the day lands in observacao1 and the value in
        // observacao4, as the text that was typed: "1.250,00".
        d.Q_Observacao->FieldByName(Q("DIA"))->SetAsString(Q("16"));
        d.Q_Observacao->FieldByName(Q("VALOR"))->SetAsString(Q("1.250,00"));
        d.GravaObservacoes();
    });
    EXPECT_EQ(Valor(Q("SELECT concat(observacao1, ' ', observacao4) FROM kaldo_fin.titulo_receber_observacao")), Q("16 1.250,00"));
    Run(Q("UPDATE kaldo.config_kaldo SET codigo_cooperativa = NULL"));
    NoEditor(69001, [&](Editor& d) { EXPECT_FALSE(d.tsObservacoes->TabVisible()); });
}

TEST_F(InstrucoesTest, OnlyTheAuthorChangesACommentAndTheSalesParametersDecideWhoDeletes) {
    Titulo(69001);
    // The parameters row must exist, because each case changes it with an UPDATE, which would do
    // nothing on a missing row.
    Run(Q("INSERT INTO kaldo_ven.parametros (codigo_empresa) VALUES (69001) ON CONFLICT DO NOTHING"));
    const QString alterar = Q("Não foi possível alterar o comentário. Apenas o usuário de criação poderá altera-lo!");
    const QString excluir = Q("Não foi possível excluir o comentário. Por favor, verifique os parametros de \"Crédito e "
                              "Cobrança\" nos Parâmetros de Vendas!");
    struct Caso {
        bool proprio;   // the comment is the session user's
        int usuario, outros;
        bool cobranca;  // the session user is a collection user of the company
        bool exclui;
    };
    // The six cases fit one rule: a comment may be deleted if it is the user's own and
    // bo_permite_usuario_excluir is 1, or if bo_permite_outros_excluir is 1 and the user is a
    // collection user of the company. The fifth case has both flags on but is refused, because the
    // comment is someone else's and the user is not a collection user. The sixth lets an author
    // delete through the second condition alone.
    const Caso casos[] = {{true, 1, 0, false, true},  {true, 0, 0, true, false}, {false, 1, 0, true, false},
                          {false, 0, 1, true, true},  {false, 1, 1, false, false}, {true, 0, 1, true, true}};
    int id = 69201;
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.proprio << c.usuario << c.outros << c.cobranca);
        Run(Q("DELETE FROM kaldo_fin.comentario_titulo_receber"));
        Run(Q("DELETE FROM kaldo_ven.parametros_usuario_cobranca"));
        // The author is placed either as an SQL expression or as a quoted name, so the comparison
        // with the session user works under whatever account runs the tests.
        Run(QStringLiteral("INSERT INTO kaldo_fin.comentario_titulo_receber (id_comentario_titulo_receber, sequencial_titulo_receber,"
                           " data_ocorrencia, comentario, usuario) VALUES (%1, 69001, '2025-01-04 10:00:00', 'Cliente pediu prazo', %2)")
                .arg(id++)
                .arg(c.proprio ? Q("upper(session_user)") : Q("'MARIA'")));
        Run(QStringLiteral("UPDATE kaldo_ven.parametros SET bo_permite_usuario_excluir = %1, bo_permite_outros_excluir = %2"
                           " WHERE codigo_empresa = 69001").arg(c.usuario).arg(c.outros));
        if (c.cobranca)
            Run(Q("INSERT INTO kaldo_ven.parametros_usuario_cobranca (codigo_empresa, usuario) VALUES (69001, upper(session_user))"));
        NoEditor(69001, [&](Editor& d) {
            ui.robot.SelectTab(d.tsComentarios);
            ASSERT_EQ(d.Q_Comentario->RecordCount(), 1);
            // Changing follows authorship alone and ignores the parameters. Another user's comment
            // gives a message box in place of the dialog, and in both cases the click ends
            // normally.
            if (c.proprio) {
                ui.ExpectModal<TF_Acompanhamento_Titulo_Receber>([&](TF_Acompanhamento_Titulo_Receber& a) { ui.robot.Click(a.B_Sair); });
            } else {
                ui.ExpectMessageBox(alterar, Q("Mensagem do Sistema")).WithFlags(MB_ICONINFORMATION);
            }
            EXPECT_TRUE(ui.robot.Click(d.b_mod_comentario).Ok());
            // A refused deletion shows its reason without asking first. The final count has to
            // agree with the case, so a deletion that is confirmed but not carried out would also
            // be noticed.
            if (c.exclui) ui.ExpectConfirm(Q("Deseja excluir registro?"), mrYes);
            else ui.ExpectMessageBox(excluir, Q("Mensagem do Sistema")).WithFlags(MB_ICONINFORMATION);
            EXPECT_TRUE(ui.robot.Click(d.b_del_comentario).Ok());
        });
        EXPECT_EQ(Valor(Q("SELECT count(1) FROM kaldo_fin.comentario_titulo_receber")), c.exclui ? Q("0") : Q("1"));
    }
}

TEST_F(InstrucoesTest, ANewCommentTakesItsAuthorAndTheNextDateBoxFollowsTheDate) {
    Titulo(69001);
    NoEditor(69001, [&](Editor& d) {
        ui.robot.SelectTab(d.tsComentarios);
        ui.ExpectModal<TF_Acompanhamento_Titulo_Receber>([&](TF_Acompanhamento_Titulo_Receber& a) {
            EXPECT_EQ(a.Caption(), Q("Acompanhamento de Cobrança"));
            // A new comment has no next date, so the box starts unticked and the date field is
            // disabled and grey. Ticking the box enables the field and gives it the normal colour,
            // and only then is a date set.
            EXPECT_FALSE(a.cbProxAcompanhamento->Checked());
            EXPECT_FALSE(a.DBEDATA_PROX_OCORRENCIA->Enabled());
            EXPECT_EQ(a.DBEDATA_PROX_OCORRENCIA->Color(), clBtnFace);
            ui.robot.Type(a.DBRichEdit1, Q("Ligar na segunda-feira"));
            ui.robot.Click(a.cbProxAcompanhamento);
            EXPECT_TRUE(a.DBEDATA_PROX_OCORRENCIA->Enabled());
            EXPECT_EQ(a.DBEDATA_PROX_OCORRENCIA->Color(), clWindow);
            a.MainTable->FieldByName(Q("DATA_PROX_OCORRENCIA"))->SetAsDateTime(EncodeDate(2025, 1, 20));
            EXPECT_TRUE(ui.robot.Click(a.B_Grava).Ok());
        });
        EXPECT_TRUE(ui.robot.Click(d.b_add_comentario).Ok());
        // This script serves the double click further down, which opens the comment just saved.
        // The stored next date makes the box start ticked.
        ui.ExpectModal<TF_Acompanhamento_Titulo_Receber>([&](TF_Acompanhamento_Titulo_Receber& a) {
            EXPECT_TRUE(a.cbProxAcompanhamento->Checked());
            EXPECT_TRUE(a.DBEDATA_PROX_OCORRENCIA->Enabled());
            ui.robot.Click(a.cbProxAcompanhamento);   // unchecking keeps the date typed
            EXPECT_FALSE(a.DBEDATA_PROX_OCORRENCIA->Enabled());
            EXPECT_FALSE(a.MainTable->FieldByName(Q("DATA_PROX_OCORRENCIA"))->IsNull());
            a.MainTable->Cancel();
            ui.robot.Click(a.B_Sair);
        });
        EXPECT_TRUE(ui.robot.DblClick(d.DBGridComentario).Ok());
    });
    EXPECT_EQ(Valor(Q("SELECT concat(comentario, ' ', to_char(data_prox_ocorrencia, 'dd/mm/yyyy'), ' ', usuario = upper(session_user))"
                      " FROM kaldo_fin.comentario_titulo_receber")),
              Q("Ligar na segunda-feira 20/01/2025 t"));
}

// ====================================================================== settlement history

TEST_F(InstrucoesTest, TheHistoryListsEverySettlementKindTheWorkflowAndAPlainSettledTitle) {
    Titulo(69001);
    Titulo(69002);
    // The second title is settled only by the fields of the title itself, with no receipt row in
    // another table. It covers the plain entry that the history has to build from the title.
    Run(Q("UPDATE kaldo_fin.titulo_receber SET data_baixa = '2025-01-10', usuario_baixa = 'MARIA', valor_recebido = 100"
          " WHERE sequencial_titulo_receber = 69002"));
    // Builds one receipt of each kind for the first title: 50 through the bank, 30 by cheque,
    // invoices of 20 and 10, and two workflow entries, 5 still pending ('P') and 7 already
    // approved ('A'). Receipts left from earlier runs are deleted first because they would add
    // rows to the list.
    for (const char* s : {
             "DELETE FROM kaldo_fin.recebimento_titulo WHERE sequencial_titulo_receber = 69001",
             "DELETE FROM kaldo_fin.recebimento_fatura WHERE sequencial_titulo_receber = 69001",
             "DELETE FROM kaldo_fin.recebimento_titulo_cheque WHERE sequencial_titulo_receber = 69001",
             "DELETE FROM kaldo_ger.recebimento_fatura_wf WHERE sequencial_titulo_receber = 69001",
             "INSERT INTO kaldo_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo) VALUES (69001, 'Banco', 'B'),"
             " (69002, 'Dinheiro', 'D'), (69003, 'Cheque', 'C') ON CONFLICT DO NOTHING",
             "INSERT INTO kaldo_fin.banco (codigo_banco, nome) VALUES (69341, 'Banco Itaú') ON CONFLICT DO NOTHING",
             "INSERT INTO kaldo_fin.agencia (codigo_banco, codigo_agencia, nome) VALUES (69341, '0691', 'Centro') ON CONFLICT DO NOTHING",
             "INSERT INTO kaldo_fin.conta_corrente (sequencial_conta_corrente, numero_conta, codigo_banco, codigo_agencia, nome,"
             " codigo_empresa) VALUES (69001, '6901', 69341, '0691', 'Itaú Cobrança', 69001) ON CONFLICT DO NOTHING",
             "INSERT INTO kaldo_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, codigo_especie_movimento,"
             " documento, data) VALUES (69001, 69001, 'DEP', '778', '2025-01-06') ON CONFLICT DO NOTHING",
             "INSERT INTO kaldo_fin.recebimento_titulo (sequencial_movimento_bancario, sequencial_titulo_receber, codigo_tipo_baixa, data,"
             " valor_bruto, valor_liquido, acrescimo1, desconto2, moeda_recebimento) VALUES (69001, 69001, 69001, '2025-01-05', 52, 50, 1, 3, 1)",
             "INSERT INTO kaldo_fin.cheque_pre (sequencial_cheque_pre, numero_cheque, codigo_banco, codigo_agencia, numero_conta)"
             " VALUES (69001, '000123', 237, '1234', '55501') ON CONFLICT DO NOTHING",
             "INSERT INTO kaldo_fin.recebimento_titulo_cheque (id_recebimento_titulo_cheque, sequencial_titulo_receber, codigo_tipo_baixa,"
             " data, valor_bruto, valor_liquido) VALUES (69001, 69001, 69003, '2025-01-06', 30, 30)",
             "INSERT INTO kaldo_fin.link_recebimento_cheque (id_recebimento_titulo_cheque, sequencial_cheque_pre) VALUES (69001, 69001)"
             " ON CONFLICT DO NOTHING",
             "INSERT INTO kaldo_fin.recebimento_fatura (sequencial_recebimento_fatura, sequencial_titulo_receber, codigo_tipo_baixa, data,"
             " valor_bruto, valor_liquido, numero_fatura, observacao) VALUES (69001, 69001, 69002, '2025-01-07', 20, 20, 'F-1', 'parcial'),"
             " (69002, 69001, 69003, '2025-01-08', 10, 10, 'F-2', NULL)",
             "INSERT INTO kaldo_ger.recebimento_fatura_wf (id_recebimento_fatura_wf, sequencial_titulo_receber, codigo_tipo_baixa, data,"
             " valor_bruto, valor_liquido, situacao) VALUES (69001, 69001, 69002, '2025-01-09', 5, 5, 'P'),"
             " (69002, 69001, 69002, '2025-01-09', 7, 7, 'A')",
         })
        Run(Q(s));
    // Joins six columns per row. An empty column still adds its separating blank, so the cheque
    // row, which has no transaction number, shows two blanks before "Aprovação". The loop leaves
    // the cursor on the last row, which the checks after it read.
    auto linhas = [](TQuery* q) {
        QStringList r;
        for (q->First(); !q->Eof(); q->Next())
            r << QStringList{q->FieldByName(Q("ESPECIE"))->AsString(), q->FieldByName(Q("DOCUMENTO"))->AsString(),
                             q->FieldByName(Q("BANCO"))->AsString(), q->FieldByName(Q("VALOR_LIQUIDO"))->DisplayText(),
                             q->FieldByName(Q("ID_TRANSACAO_LIQUIDACAO"))->AsString(), q->FieldByName(Q("SITUACAO"))->AsString()}
                     .join(QLatin1Char(' '));
        return r.join(QLatin1Char('|'));
    };
    for (int controla : {0, 1}) {
        SCOPED_TRACE(controla);
        Run(QStringLiteral("UPDATE kaldo.config_kaldo SET controla_lucro_perda = %1").arg(controla));
        NoEditor(69001, [&](Editor& d) {
            EXPECT_TRUE(d.tsHistorico->TabVisible());
            // The letter before the transaction number is the kind's tipo: B for the bank, D for
            // cash and C for cheque. The pending workflow entry is listed as awaiting approval,
            // while the approved one of 7 does not appear.
            EXPECT_EQ(linhas(d.Q_Baixa), Q("DEP 778 69341 50,00 B-69001 Aprovação|PRE 000123 237 30,00  Aprovação|"
                                           "FAT 69001 0 20,00 D-69001 Aprovação|FAT 69001 0 10,00 C-69001 Aprovação|"
                                           "FAT 69001 0 5,00 D-69001 Aguardando Aprovação"));
            // With the setting at 1 the total is 50 + 30 + 20 + 10 = 110, without the pending 5.
            // With the setting at 0 it is 10 lower. The listed rows are the same in both cases, so
            // the setting changes the total only.
            EXPECT_EQ(d.Q_Baixa->FieldByName(Q("VALOR_RECEBIDO"))->AsFloat(), controla == 0 ? 100 : 110);
            EXPECT_FALSE(d.b_indice->Enabled());   // settled rows lock the currency
            if (controla == 1) {
                ui.robot.SelectTab(d.tsHistorico);
                kaldo::test::SalvaImagem(d.Widget()->grab().toImage(), Q("titulo_receber_historico.png"));
            }
        });
    }
    NoEditor(69002, [&](Editor& d) {
        // A title without receipt rows gets a single line made from its own settlement: its key as
        // document, the received value of 100 and a number beginning with BAI.
        EXPECT_EQ(linhas(d.Q_Baixa), Q("BAI 69002 0 100,00 BAI-69002 Aprovação"));
        EXPECT_EQ(d.Q_Baixa->FieldByName(Q("USUARIO"))->AsString(), Q("MARIA"));
    });
}

TEST_F(InstrucoesTest, CancelledSettlementsAreListedAndTheProfitAndLossTabFollowsTheSetting) {
    Titulo(69001);
    Titulo(69002);
    // Two cancellations belong to the first title and one to the second, so the list must be
    // filtered by title. The value 1250.5 checks the thousands point and the two decimals.
    Run(Q("INSERT INTO kaldo_fin.historico_cancelamento_receber (id_historico_cancelamento, sequencial_titulo_receber,"
          " data_cancelamento, usuario, data_baixa, valor) VALUES (69001, 69001, '2025-01-11 09:00:00', 'JOAO', '2025-01-05', 1250.5),"
          " (69002, 69001, '2025-01-12 09:00:00', 'MARIA', '2025-01-06', 10), (69003, 69002, '2025-01-12', 'ANA', '2025-01-06', 7)"));
    for (int controla : {0, 1}) {
        SCOPED_TRACE(controla);
        Run(QStringLiteral("UPDATE kaldo.config_kaldo SET controla_lucro_perda = %1").arg(controla));
        NoEditor(69001, [&](Editor& d) {
            EXPECT_TRUE(d.tsHistCancelamento->TabVisible());
            QStringList r;
            for (d.Q_HistCancelamentoBaixa->First(); !d.Q_HistCancelamentoBaixa->Eof(); d.Q_HistCancelamentoBaixa->Next())
                r << d.Q_HistCancelamentoBaixa->FieldByName(Q("USUARIO"))->AsString() + Q(" ") +
                         d.Q_HistCancelamentoBaixa->FieldByName(Q("VALOR"))->DisplayText();
            EXPECT_EQ(r.join(Q("|")), Q("JOAO 1.250,50|MARIA 10,00"));
            // The profit and loss tab and its query go together: with the setting off the query is
            // not even opened. The tab of the cancellations is visible under both settings.
            EXPECT_EQ(d.tsLucroPerda->TabVisible(), controla == 1);
            EXPECT_EQ(d.Q_IndiceLucroPerda->Active(), controla == 1);
        });
    }
    NoEditor(69002, [&](Editor& d) { EXPECT_EQ(d.Q_HistCancelamentoBaixa->RecordCount(), 1); });
}

TEST_F(InstrucoesTest, TheReceiptSummaryAddsNationalForeignAndReceiptCurrencies) {
    for (const char* s : {
             "INSERT INTO kaldo_fin.indice (codigo_indice, descricao, cifra) VALUES (69002, 'Dólar', 'US$'), (69003, 'Euro', '€')"
             " ON CONFLICT DO NOTHING",
             "UPDATE kaldo.config_kaldo SET moeda_estrangeira1 = 69002, moeda_estrangeira2 = 69003",
             "DELETE FROM kaldo_fin.movimento_contrato_cambio WHERE id_movimento_contrato_cambio BETWEEN 69000 AND 69999",
             "DELETE FROM kaldo_fin.contrato_cambio WHERE id_contrato_cambio BETWEEN 69000 AND 69999",
             "DELETE FROM kaldo_fin.recebimento_titulo WHERE sequencial_titulo_receber BETWEEN 69000 AND 69999",
             "DELETE FROM kaldo_fin.recebimento_titulo_cheque WHERE sequencial_titulo_receber BETWEEN 69000 AND 69999",
             "DELETE FROM kaldo_fin.recebimento_fatura WHERE sequencial_titulo_receber BETWEEN 69000 AND 69999",
             "DELETE FROM kaldo_ger.recebimento_fatura_wf WHERE sequencial_titulo_receber BETWEEN 69000 AND 69999",
         })
        Run(Q(s));
    Titulo(69001);
    Titulo(69002);
    Titulo(69003);
    // The three titles separate the cases of the summary: national receipts only, a dollar title
    // with one of its two invoices tied to an exchange contract, and a national title received in
    // euros.
    for (const char* s : {
             "UPDATE kaldo_fin.titulo_receber SET codigo_indice = 69002 WHERE sequencial_titulo_receber = 69002",
             // national: bank 50, cheque 30, invoice 20
             "INSERT INTO kaldo_fin.recebimento_titulo (sequencial_movimento_bancario, sequencial_titulo_receber, data, valor_bruto,"
             " valor_liquido, moeda_recebimento) VALUES (69001, 69001, '2025-01-05', 50, 50, 1)",
             "INSERT INTO kaldo_fin.recebimento_titulo_cheque (id_recebimento_titulo_cheque, sequencial_titulo_receber, data, valor_bruto,"
             " valor_liquido, moeda_recebimento) VALUES (69001, 69001, '2025-01-06', 30, 30, 1)",
             "INSERT INTO kaldo_fin.recebimento_fatura (sequencial_recebimento_fatura, sequencial_titulo_receber, data, valor_bruto, valor_liquido)"
             " VALUES (69001, 69001, '2025-01-07', 20, 20)",
             // foreign (dollar) title: an invoice at quote 5 and one through an exchange movement of 40 at 5.1
             "INSERT INTO kaldo_fin.recebimento_fatura (sequencial_recebimento_fatura, sequencial_titulo_receber, data, valor_bruto, valor_liquido,"
             " valor_cotacao) VALUES (69002, 69002, '2025-01-07', 500, 500, 5), (69003, 69002, '2025-01-08', 204, 204, 5.1)",
             "INSERT INTO kaldo_fin.contrato_cambio (id_contrato_cambio, numero_contrato, codigo_indice, valor, taxa_cambio)"
             " VALUES (69001, 'CC-69001', 69002, 40, 5.1)",
             "INSERT INTO kaldo_fin.movimento_contrato_cambio (id_movimento_contrato_cambio, id_recebimento_fatura, id_contrato_cambio,"
             " valor, taxa_conversao) VALUES (69001, 69003, 69001, 40, 5.1)",
             // national title received in euros at the bank
             "INSERT INTO kaldo_fin.recebimento_titulo (sequencial_movimento_bancario, sequencial_titulo_receber, data, valor_bruto,"
             " valor_liquido, moeda_recebimento) VALUES (69002, 69003, '2025-01-05', 70, 70, 69003)",
         })
        Run(Q(s));
    struct Caso {
        int titulo, conta;
        const char* esperado;   // N E1 E2 DOLAR, receipt currencies
        const char* layout;     // foreign panels; the two foreign "Liquidado" rows; the "Em Aberto" row's top
    };
    // The first title adds 50 + 30 + 20 = 100. For the dollar title the foreign column is 500 +
    // 204 = 704, the national column 204, which equals 40 × 5,1, and the dollar column 100, which
    // equals 500 / 5. The 70 received in euros stands in both foreign columns when
    // conta_moeda_internacional is 0 and only in the first when it is 1.
    for (const Caso& c : {Caso{69001, 0, "100,00 0,00 0,00 100,00 /", "-|Liquidado (US$) |Liquidado (€) |87"},
                          Caso{69002, 0, "204,00 704,00 0,00 100,00 /", "US$|Liquidado (US$) |Liquidado (€) |87"},
                          Caso{69003, 0, "0,00 70,00 70,00 0,00 69003/", "-|Liquidado (€) |-|73"},
                          Caso{69003, 1, "0,00 70,00 0,00 0,00 69003/", "-|Liquidado (€) |-|73"}}) {
        SCOPED_TRACE(c.titulo * 10 + c.conta);
        Run(QStringLiteral("UPDATE kaldo.config_kaldo SET conta_moeda_internacional = %1").arg(c.conta));
        NoEditor(c.titulo, [&](Editor& d) {
            ASSERT_TRUE(d.Q_Resumo->Active());
            ASSERT_EQ(d.Q_Resumo->RecordCount(), 1);
            QStringList r;
            for (const char* f : {"VALOR_LIQUIDO_N", "VALOR_LIQUIDO_E1", "VALOR_LIQUIDO_E2", "VALOR_LIQUIDO_DOLAR"})
                r << d.Q_Resumo->FieldByName(Q(f))->DisplayText();
            // The receipt currency comes from the configuration query and not from the summary. It
            // is filled only for the title received in a currency of its own, which gives
            // "69003/"; otherwise just the slash remains.
            r << d.Q_ConfigKaldo->FieldByName(Q("MOEDA_INTERNACIONAL1"))->AsString() + Q("/") +
                     d.Q_ConfigKaldo->FieldByName(Q("MOEDA_INTERNACIONAL2"))->AsString();
            EXPECT_EQ(r.join(Q(" ")), Q(c.esperado));
            // The layout is checked along with the figures because it follows the currencies. With
            // a single receipt currency the second foreign row is hidden and the "Em Aberto" row
            // moves up from 87 to 73 to close the gap.
            const auto& n = d.ResumoNacional;
            const QStringList layout{d.pnlResumoEstrangeiro->Visible() ? d.lbMoedaEstrangeira->Caption() : Q("-"),
                                     n.lbLiquidadoE1->Visible() ? n.lbLiquidadoE1->Caption() : Q("-"),
                                     n.lbLiquidadoE2->Visible() ? n.lbLiquidadoE2->Caption() : Q("-"),
                                     QString::number(n.lbEmAberto->Top())};
            EXPECT_EQ(layout.join(Q("|")), Q(c.layout));
            EXPECT_EQ(d.lbMoedaNacional->Caption(), Q("Moeda Nacional (R$) "));
        });
    }
}

// The quote reads the contract-settled part of the invoices and the summary's
// foreign amounts; a fully received title in edit shows quote 0 at a tab change.
TEST_F(InstrucoesTest, TheQuoteTakesTheContractsAndTheSummaryAndAFullyReceivedTitleShowsQuoteZero) {
    for (const char* s : {
             "INSERT INTO kaldo_fin.indice (codigo_indice, descricao, cifra) VALUES (69002, 'Dólar', 'US$'), (69003, 'Euro', '€')"
             " ON CONFLICT DO NOTHING",
             "UPDATE kaldo.config_kaldo SET moeda_estrangeira1 = 69002, moeda_estrangeira2 = 69003, conta_moeda_internacional = 0",
             "DELETE FROM kaldo_fin.indice_valor WHERE codigo_indice IN (69002, 69003)",
             "DELETE FROM kaldo_fin.movimento_contrato_cambio WHERE id_movimento_contrato_cambio BETWEEN 69000 AND 69999",
             "DELETE FROM kaldo_fin.contrato_cambio WHERE id_contrato_cambio BETWEEN 69000 AND 69999",
             "DELETE FROM kaldo_fin.recebimento_titulo WHERE sequencial_titulo_receber BETWEEN 69000 AND 69999",
             "DELETE FROM kaldo_fin.recebimento_titulo_cheque WHERE sequencial_titulo_receber BETWEEN 69000 AND 69999",
             "DELETE FROM kaldo_fin.recebimento_fatura WHERE sequencial_titulo_receber BETWEEN 69000 AND 69999",
             "DELETE FROM kaldo_ger.recebimento_fatura_wf WHERE sequencial_titulo_receber BETWEEN 69000 AND 69999",
             // the dollar is 5,2 from 01/01/2025; the euro is 0 then and 6,1 from yesterday
             "INSERT INTO kaldo_fin.indice_valor (codigo_indice, data, valor) VALUES (69002, '2025-01-01', 5.2), (69003, '2025-01-01', 0),"
             " (69003, CURRENT_DATE - 1, 6.1)",
         })
        Run(Q(s));
    Titulo(69002);
    for (const char* s : {
             "UPDATE kaldo_fin.titulo_receber SET codigo_indice = 69002 WHERE sequencial_titulo_receber = 69002",
             // invoices of 500 and 204 dollars; 40 + 15 of the second settled through two contracts
             "INSERT INTO kaldo_fin.recebimento_fatura (sequencial_recebimento_fatura, sequencial_titulo_receber, data, valor_bruto, valor_liquido,"
             " valor_cotacao) VALUES (69002, 69002, '2025-01-07', 500, 500, 5), (69003, 69002, '2025-01-08', 204, 204, 5.1)",
             "INSERT INTO kaldo_fin.contrato_cambio (id_contrato_cambio, numero_contrato, codigo_indice, valor, taxa_cambio)"
             " VALUES (69001, 'CC-69001', 69002, 40, 5.1), (69002, 'CC-69002', 69002, 15, 5.3)",
             "INSERT INTO kaldo_fin.movimento_contrato_cambio (id_movimento_contrato_cambio, id_recebimento_fatura, id_contrato_cambio,"
             " valor, taxa_conversao) VALUES (69001, 69003, 69001, 40, 5.1), (69002, 69003, 69002, 15, 5.3)",
         })
        Run(Q(s));
    struct Caso {
        int indice;
        const char* origem;
        const char* esperado;   // settled, open, settled at the quote, E1, E2 at the quote, exchange, quote
    };
    // The contracts settle 40 + 15 = 55, which leaves 100 - 55 = 45 open. At the quote of 5 set in
    // the title the open part gives 45 × 5 = 225 and the received 704 gives 704 × 5 = 3.520. The
    // exchange for origin D is the rate in force since 01/01/2025, 5,20 for the dollar and 0 for
    // the euro, while the last column takes the current rate, 5,20 or 6,10. Origin F shows 100,00
    // as exchange.
    for (const Caso& c : {Caso{69002, "D", "55,00 45,00 225,00 3.520,00 0,00 5,20 5,20"},
                          Caso{69002, "F", "55,00 45,00 225,00 3.520,00 0,00 100,00 5,20"},
                          Caso{69003, "D", "55,00 45,00 225,00 3.520,00 0,00 0,00 6,10"}}) {
        SCOPED_TRACE(testing::Message() << c.indice << c.origem);
        NoEditor(69002, [&](Editor& d) {
            ASSERT_TRUE(d.Q_Resumo->Active());
            ASSERT_EQ(d.Q_Resumo->FieldByName(Q("VALOR_LIQUIDO_E1"))->AsFloat(), 704);
            // The fields are changed only in the open dataset, and NoEditor cancels them, so the
            // cases can share one stored title. The quote of 5 differs on purpose from the stored
            // rates, which shows which columns use it.
            T()->Edit();
            T()->FieldByName(Q("CODIGO_INDICE"))->SetAsFloat(c.indice);
            T()->FieldByName(Q("ORIGEM"))->SetAsString(Q(c.origem));
            T()->FieldByName(Q("COTACAO_HOJE"))->SetAsFloat(5);
            // Confirms the total from which the open value is derived. If it were not 100, the
            // expected 45 and 225 would fail for a reason outside the quote.
            ASSERT_EQ(T()->FieldByName(Q("VALOR_TOTAL_CONVERTIDO"))->AsFloat(), 100);
            d.AbreCotacao();
            QStringList r;
            for (const char* f : {"VALOR_LIQUIDADO_CONVERSAO", "VALOR_ABERTO_CONVERSAO", "VALOR_LIQUIDADO", "VALOR_LIQE1_CONVERSAO",
                                  "VALOR_LIQE2_CONVERSAO", "VALOR_CAMBIO", "COTACAO_HOJE"})
                r << d.Q_Cotacao->FieldByName(Q(f))->DisplayText();
            EXPECT_EQ(r.join(Q(" ")), Q(c.esperado));
        });
    }
    // Received in full (nothing open) the quote becomes 0 at the tab change; with an open value it stays.
    for (const double aberto : {0.0, 10.0}) {
        SCOPED_TRACE(aberto);
        NoEditor(69002, [&](Editor& d) {
            T()->Edit();
            T()->FieldByName(Q("VALOR_ABERTO"))->SetAsFloat(aberto);
            T()->FieldByName(Q("COTACAO_HOJE"))->SetAsFloat(5);
            ui.robot.SelectTab(d.tsHistorico);
            EXPECT_EQ(T()->FieldByName(Q("COTACAO_HOJE"))->AsFloat(), aberto == 0 ? 0 : 5);
        });
    }
}

// ====================================================================== conversions and commissions

TEST_F(InstrucoesTest, TheConversionTabListsEveryConversionInKey50AndTheLastOnesDestinations) {
    // The six titles are numbered NF-1 to NF-6, so a number tells its key. The temporary byte
    // array behind constData() lives until the end of the full statement, long enough for Titulo
    // to read it.
    for (int c = 69001; c <= 69006; ++c) Titulo(c, QStringLiteral("NF-%1").arg(c - 69000).toUtf8().constData());
    Run(Q("INSERT INTO kaldo_fin.relacionamento_titulo_receber (sequencial_titulo_receber)"
          " SELECT generate_series(69001, 69006)"));
    Run(Q("UPDATE kaldo_fin.titulo_receber SET valor = 250.5 WHERE sequencial_titulo_receber = 69006"));
    // The two kinds differ in gerar_estorno_comissao, 2 against 1, which decides about the
    // commission panel further down. DO UPDATE makes sure of these values even when another test
    // has already created kinds 69001 and 69002 under the same keys.
    Run(Q("INSERT INTO kaldo_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, gerar_estorno_comissao) VALUES"
          " (69001, 'Conversão com comissão', 'V', 2), (69002, 'Conversão', 'V', 1)"
          " ON CONFLICT (codigo_tipo_baixa) DO UPDATE SET gerar_estorno_comissao = EXCLUDED.gerar_estorno_comissao"));
    // 69001 origin of 69001 (with 69002, to 69003) and 69002 (to 69004, 69005); destination of 69003 (from 69006).
    Run(Q("INSERT INTO kaldo_fin.conversao_titulo_receber (sequencial_conversao, data, codigo_cliente, codigo_tipo_baixa) VALUES"
          " (69001, '2025-01-03', 69001, 69001), (69002, '2025-01-04', 69001, 69002), (69003, '2025-01-05', 69001, 69001)"));
    // Each item fills either the origin or the destination, so a conversion is the set of its
    // items. The first title is an origin twice and a destination once, which makes the tab look
    // in both directions.
    Run(Q("INSERT INTO kaldo_fin.item_conversao_receber (sequencial_item_conversao, sequencial_conversao, sequencial_titulo_origem,"
          " sequencial_titulo_destino) VALUES (1, 69001, 69001, NULL), (2, 69001, 69002, NULL), (3, 69001, NULL, 69003),"
          " (4, 69002, 69001, NULL), (5, 69002, NULL, 69004), (6, 69002, NULL, 69005),"
          " (7, 69003, 69006, NULL), (8, 69003, NULL, 69001)"));
    // A list left in key 50 by another title is replaced.
    Run(Q("INSERT INTO kaldo.clausula_in (chave, numero) VALUES (50, 99)"));
    auto linhas = [](TDataSet* ds, const char* a, const char* b) {
        QStringList r;
        for (ds->First(); !ds->Eof(); ds->Next())
            r << ds->FieldByName(Q(a))->AsString() + Q(" ") + ds->FieldByName(Q(b))->DisplayText();
        return r.join(Q("|"));
    };
    NoEditor(69001, [&](Editor& d) {
        // The conversion query is still closed when the editor opens; selecting the tab loads it.
        // That also fills key 50 with the conversions of this title, and the stray 99 must be
        // gone.
        EXPECT_FALSE(d.Q_Conversao->Active());
        ui.robot.SelectTab(d.tsConversao);
        EXPECT_EQ(Valor(Q("SELECT numero FROM kaldo.clausula_in WHERE chave = 50 ORDER BY numero")), Q("69001,69002,69003"));
        // Origins are listed for all the conversions, so the title appears twice, once for each
        // conversion it entered. The total counts both: 100 + 100 + 100 + 250,50 = 550,50.
        EXPECT_EQ(linhas(d.Q_Origem, "SEQUENCIAL_TITULO_RECEBER", "VALOR"),
                  Q("69001 100,00|69002 100,00|69001 100,00|69006 250,50"));
        EXPECT_EQ(d.lbTotalOrigem->Caption(), Q("550,50"));
        // The list ends on conversion 69003, whose destination is the title itself.
        EXPECT_EQ(linhas(d.Q_Destino, "SEQUENCIAL_TITULO_RECEBER", "NUMERO_TITULO"), Q("69001 NF-1"));
        EXPECT_EQ(d.lbTotalDestino->Caption(), Q("100,00"));
        kaldo::test::SalvaImagem(d.Widget()->grab().toImage(), Q("titulo_receber_conversao.png"));
    });
    // Seen from a destination, only conversion 69002 is found. Its list shows both destinations,
    // the title itself and its sibling, with the single origin 69001.
    NoEditor(69004, [&](Editor& d) {
        ui.robot.SelectTab(d.tsConversao);
        EXPECT_EQ(Valor(Q("SELECT numero FROM kaldo.clausula_in WHERE chave = 50 ORDER BY numero")), Q("69002"));
        EXPECT_EQ(linhas(d.Q_Destino, "SEQUENCIAL_TITULO_RECEBER", "NUMERO_TITULO"), Q("69004 NF-4|69005 NF-5"));
        EXPECT_EQ(d.Q_Origem->RecordCount(), 1);
    });
    // The commission moves only through the conversion whose settlement kind says so.
    NoEditor(69001, [&](Editor& d) {
        ui.robot.SelectTab(d.tsComissao);
        EXPECT_EQ(d.Pnl_ComissaoConversao->Align(), alClient);
        EXPECT_TRUE(d.Pnl_ComissaoConversao->Visible());
        EXPECT_EQ(d.lbTitulosComissao->Caption(), Q("NF-3, chave 69003"));
        // Leaving the commission tab must undo the panel completely, with alignment, height and
        // visibility all back, so that it takes no room on the other tabs.
        ui.robot.SelectTab(d.tsHistorico);
        EXPECT_EQ(d.Pnl_ComissaoConversao->Align(), alNone);
        EXPECT_EQ(d.Pnl_ComissaoConversao->Height(), 0);
        EXPECT_FALSE(d.Pnl_ComissaoConversao->Visible());
    });
    // A destination only: nothing moved from it.
    NoEditor(69004, [&](Editor& d) {
        ui.robot.SelectTab(d.tsComissao);
        EXPECT_EQ(d.Pnl_ComissaoConversao->Height(), 0);
    });
}

TEST_F(InstrucoesTest, TheCommissionEntriesOpenWithTheRecordAndFollowIt) {
    Titulo(69001);
    Titulo(69002);
    Run(Q("INSERT INTO kaldo_fin.especie_comissao (sequencial_especie_comissao, nome, operacao) VALUES (69001, 'Venda', 'C')"
          " ON CONFLICT DO NOTHING"));
    Run(Q("INSERT INTO kaldo_fin.titulo_pagar (sequencial_titulo_pagar, numero_titulo, data_emissao, data_vencimento) VALUES"
          " (69001, 'CP-1', '2025-02-01', '2025-02-10') ON CONFLICT DO NOTHING"));
    // The first entry has an instruction and a payable title, the second has neither, and the
    // third belongs to another title. Together they check the optional lookups and the filter by
    // title.
    Run(Q("INSERT INTO kaldo_fin.conta_corrente_agente (id_conta_corrente_agente, codigo_empresa, data_criacao, status,"
          " sequencial_especie_comissao, valor_base, aliquota_comissao, valor, operacao, codigo_instrucao_cobranca,"
          " sequencial_titulo_receber, sequencial_titulo_pagar) VALUES"
          " (69001, 69001, '2025-01-05 08:00:00', 'L', 69001, 12500, 10, 1250.5, 'C', 1, 69001, 69001),"
          " (69002, 69001, '2025-01-06 08:00:00', 'A', 69001, 100, 5, 5, 'D', NULL, 69001, NULL),"
          " (69003, 69001, '2025-01-06 08:00:00', 'A', 69001, 70, 10, 7, 'C', NULL, 69002, NULL)"));
    NoEditor(69001, [&](Editor& d) {
        // No tab is selected for this: the commission entries have to be loaded as soon as the
        // editor opens on the record.
        ASSERT_TRUE(d.Q_Comissao->Active());
        QStringList r;
        for (d.Q_Comissao->First(); !d.Q_Comissao->Eof(); d.Q_Comissao->Next())
            r << QStringList{d.Q_Comissao->FieldByName(Q("VALOR_BASE"))->DisplayText(),
                             d.Q_Comissao->FieldByName(Q("VALOR_COMISSAO"))->DisplayText(),
                             d.Q_Comissao->FieldByName(Q("DESCRICAO_ESPECIE_COMISSAO"))->AsString(),
                             d.Q_Comissao->FieldByName(Q("DESCRICAO_INSTRUCAO"))->AsString(),
                             d.Q_Comissao->FieldByName(Q("DATA_VENCIMENTO_TITULO_PAGAR"))->DisplayText()}
                      .join(Q(";"));
        // The second row must still be listed although its instruction and payable title are
        // missing; the two columns are then simply empty. An inner join would lose this row.
        EXPECT_EQ(r.join(Q("|")), Q("12.500,00;1.250,50;Venda;Conceder abatimento;10/02/2025|100,00;5,00;Venda;;"));
    });
    NoEditor(69002, [&](Editor& d) { EXPECT_EQ(d.Q_Comissao->RecordCount(), 1); });
}

// ====================================================================== bordero

TEST_F(InstrucoesTest, TheNegotiationTabShowsTheBorderoOnlyWhileThePortfolioExistsAndTicksItsKind) {
    Run(Q("INSERT INTO kaldo_fin.banco (codigo_banco, nome) VALUES (69001, 'Banco Cobrança') ON CONFLICT DO NOTHING"));
    Run(Q("INSERT INTO kaldo_fin.carteira (codigo_banco, carteira, descricao) VALUES (69001, '17', 'Descontada')"
          " ON CONFLICT (codigo_banco, carteira) DO UPDATE SET descricao = EXCLUDED.descricao"));
    Run(Q("INSERT INTO kaldo_fin.factoring (codigo_factoring, razao_social) VALUES (69001, 'Fomento Sul') ON CONFLICT DO NOTHING"));
    Run(Q("INSERT INTO kaldo_fin.produto_financeiro (id_produto_financeiro, descricao) VALUES (69001, 'Desconto de duplicatas')"
          " ON CONFLICT DO NOTHING"));
    struct Caso {
        const char* banco; const char* factoring; const char* coligada; const char* carteira;
        bool visivel, rbBanco, rbFactoring;
    };
    // A bank ticks the bank even when a factoring is filled too, and the factoring is ticked only
    // without a bank. A linked company leaves both unticked although bank and factoring are
    // filled. Portfolio 99 is not registered, so in the last case the tab is hidden and nothing is
    // ticked.
    const Caso casos[] = {{"69001", "69001", "NULL", "17", true, true, false},
                          {"NULL", "69001", "NULL", "17", true, false, true},
                          {"69001", "69001", "3", "17", true, false, false},
                          {"69001", "NULL", "NULL", "99", false, false, false}};
    Titulo(69001);
    Titulo(69002);
    // Both titles belong to the same bordero, which gives the quantity of 2 below. Only the first
    // receives a current portfolio, so the second serves to show that the bordero alone is not
    // enough for the tab.
    Run(Q("UPDATE kaldo_fin.titulo_receber SET sequencial_bordero = 69001, retornado_carteira_cobranca = 1"
          " WHERE sequencial_titulo_receber IN (69001, 69002)"));
    int retornado = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.banco << c.factoring << c.coligada << c.carteira);
        // The value alternates 1, 0, 1, 0 over the cases. A check box that kept its state from an
        // earlier case would therefore be noticed.
        retornado = 1 - retornado;   // the check box follows the title, case by case
        Run(QStringLiteral("UPDATE kaldo_fin.titulo_receber SET retornado_carteira_cobranca = %1"
                           " WHERE sequencial_titulo_receber = 69001").arg(retornado));
        Run(Q("DELETE FROM kaldo_fin.bordero"));
        Run(Q("DELETE FROM kaldo_fin.carteira_atual"));
        // This form of arg() replaces the three markers in one pass. The values stand without
        // quotes in the template, so the word NULL becomes a real NULL. The net value is left NULL
        // on purpose.
        Run(QStringLiteral("INSERT INTO kaldo_fin.bordero (sequencial_bordero, data, taxa, codigo_banco, codigo_factoring,"
                           " codigo_empresa_coligada, id_produto_financeiro, valor_bruto, valor_juros, valor_liquido)"
                           " VALUES (69001, '2025-01-05', 1.5, %1, %2, %3, 69001, 1200, 35.25, NULL)")
                .arg(Q(c.banco), Q(c.factoring), Q(c.coligada)));
        Run(QStringLiteral("INSERT INTO kaldo_fin.carteira_atual (sequencial_titulo_receber, codigo_banco, carteira)"
                           " VALUES (69001, 69001, '%1')").arg(Q(c.carteira)));
        NoEditor(69001, [&](Editor& d) {
            EXPECT_EQ(d.tsNegociacao->TabVisible(), c.visivel);
            EXPECT_EQ(d.rbBanco->Checked(), c.rbBanco);
            EXPECT_EQ(d.rbFactoring->Checked(), c.rbFactoring);
            // Returns from the script only; NoEditor still closes the editor. A hidden tab has no
            // bordero to compare.
            if (!c.visivel) return;
            TDataSet* b = d.Q_Bordero;
            EXPECT_EQ(b->FieldByName(Q("CARTEIRA"))->AsString(), Q("17 Descontada"));
            EXPECT_EQ(b->FieldByName(Q("QTD_TITULOS"))->AsInteger(), 2);
            EXPECT_EQ(b->FieldByName(Q("PRODUTO_FINANCEIRO"))->AsString(), Q("69001 - Desconto de duplicatas"));
            // A bordero without a factoring gives a single blank, the separator between the
            // missing code and name, whereas the missing bank account gives an empty text. The
            // NULL net value is displayed as 0,00.
            EXPECT_EQ(b->FieldByName(Q("FACTORING"))->AsString(), QString::fromLatin1(c.factoring) == Q("NULL") ? Q(" ") : Q("69001 Fomento Sul"));
            EXPECT_EQ(b->FieldByName(Q("CONTA_CORRENTE"))->AsString(), QString());
            EXPECT_EQ(b->FieldByName(Q("VALOR_JUROS"))->DisplayText(), Q("35,25"));
            EXPECT_EQ(b->FieldByName(Q("VALOR_LIQUIDO"))->DisplayText(), Q("0,00"));
            ui.robot.SelectTab(d.tsNegociacao);
            EXPECT_EQ(d.cbRetornadoCarteira->Checked(), retornado == 1);
        });
    }
    // Another title of the bordero without a current portfolio.
    NoEditor(69002, [&](Editor& d) { EXPECT_FALSE(d.tsNegociacao->TabVisible()); });
}

// ====================================================================== PEFIN origin

TEST_F(InstrucoesTest, ThePefinTabListsTheTitlesOfTheNoticeWithBoletoThatCoversTheTitle) {
    for (int c = 69001; c <= 69004; ++c) Titulo(c);
    Run(Q("UPDATE kaldo_fin.titulo_receber SET valor = 1200.4 WHERE sequencial_titulo_receber = 69003"));
    // Item 1 (a boleto notice) covers 69003 and 69001; item 2 (another kind) covers 69001 and 69004.
    Run(Q("INSERT INTO kaldo_fin.serasa_pefin_item (id_serasa_pefin_item, indicador_tipo_comunicado) VALUES (69001, 'B'), (69002, 'C')"));
    // The document of 69003 is stored before that of 69001, while the list is expected by title
    // key, so the order has to come from the query. Title 69001 is also covered by the second
    // item, whose other document, 69004, must not show up.
    Run(Q("INSERT INTO kaldo_fin.serasa_pefin_item_documento (id_serasa_pefin_item_documento, id_serasa_pefin_item,"
          " sequencial_titulo_receber) VALUES (1, 69001, 69003), (2, 69001, 69001), (3, 69002, 69001), (4, 69002, 69004)"));
    // The tuples deduce their types by value, so both string literals become const char* and the
    // two entries have the same type despite different lengths. For 69001 the total is 100 +
    // 1.200,40 = 1.300,40. Title 69004 is covered only by the notice of kind 'C', so its list is
    // empty and the total must read 0,00.
    for (auto [titulo, esperado, total] : {std::tuple{69001, "69001 100,00|69003 1.200,40", "1.300,40"},
                                           std::tuple{69004, "", "0,00"}}) {
        SCOPED_TRACE(titulo);
        // The script uses structured bindings through its capture, which the language allows from
        // C++20 on.
        NoEditor(titulo, [&](Editor& d) {
            ui.robot.SelectTab(d.tsSerasa);
            QStringList r;
            for (d.Q_OrigemSerasa->First(); !d.Q_OrigemSerasa->Eof(); d.Q_OrigemSerasa->Next())
                r << d.Q_OrigemSerasa->FieldByName(Q("SEQUENCIAL_TITULO_RECEBER"))->AsString() + Q(" ") +
                         d.Q_OrigemSerasa->FieldByName(Q("VALOR"))->DisplayText();
            EXPECT_EQ(r.join(Q("|")), Q(esperado));
            EXPECT_EQ(d.lbTotalOrigemSerasa->Caption(), Q(total));
        });
    }
}

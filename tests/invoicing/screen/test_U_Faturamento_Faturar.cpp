// The invoice command and the invoice run on company 24's load lists: the
// command's refusals and paths, the run's checks, its one transaction and
// what a failure at its end leaves, the boleto, manifest and webhook steps,
// the billing files and the ICMS-ST retained check.
#include "forms/base/C_PesquisaGlobal5.h"
#include "invoicing/screen/U_FaturamentoAntecipadoContainer.h"
#include "invoicing/screen/U_Faturamento_Consulta_Pedidos.h"
#include "invoicing/weighing/U_VerificaPeso.h"
#include "core/U_SegredosInstalacao.h"
#include "core/U_KALDO_SQL.h"
#include "platform/sys/Formats.h"
#include "invoicing/expedition/U_ConsultaClienteSefaz.h"
#include "tests/invoicing/FaturarFixture.h"
#include "tests/invoicing/RegistroFake.h"
#include "tests/support/FakeWebhooks.h"
#include "platform/sys/Settings.h"

#include <QThread>
#include <QWidget>

using namespace vcl;
using namespace kaldo;
using vcl::test::ActionResult;
using kaldo::test::BoletoFalso;
using kaldo::test::Executa;
using kaldo::test::HojeServidor;
using kaldo::test::SalvaImagem;
using kaldo::test::SefazFalsa;
using kaldo::test::Valor;
using kaldo::test::WebhookFalso;

namespace {

using Faturar = kaldo::test::Faturar;

// Tests answer this question with mrNo when they need to know just that the checks passed. The
// question comes after the refusals and the weight check, so reaching it proves the load list was
// accepted, and a No ends the command as Ok, not as Aborted, with nothing invoiced.
const QString kConfirma = QStringLiteral("Confirma a geração do Faturamento ?");
// Expected as the last message of a run that went through. A test that does not queue it is
// stating that the run was refused, failed or was declined.
const QString kConcluido = QStringLiteral("Processamento Concluído!");

// Returns one situacao letter per order, joined in order number, for a load list and its children.
// For 24002, which has child 24003, "FA" means the master's order 24201 is invoiced and the
// child's 24301 is still approved. The COALESCE maps a child to its master, so passing a child's
// own number finds no orders and gives an empty text.
QString Situacoes(int romaneio) {
    return Valor(QStringLiteral("SELECT string_agg(p.situacao, '' ORDER BY p.sequencial_pedido) FROM kaldo_ven.pedido p "
                                "JOIN kaldo_ven.romaneio r ON r.sequencial_romaneio = p.sequencial_romaneio "
                                "WHERE COALESCE(r.sequencial_romaneio_mestre, r.sequencial_romaneio) = %1").arg(romaneio));
}

// Counts the notes of a load list and its children by the same master rule as Situacoes. The count
// goes by the load list written on the note, so buyers' notes of a distribution are included as
// well as the orders' own.
int Notas(int romaneio) {
    return Valor(QStringLiteral("SELECT count(*) FROM kaldo_mat.nota_saida n JOIN kaldo_ven.romaneio r "
                                "ON r.sequencial_romaneio = n.sequencial_romaneio "
                                "WHERE COALESCE(r.sequencial_romaneio_mestre, r.sequencial_romaneio) = %1").arg(romaneio))
        .toInt();
}

} // namespace

// ------------------------------------------------------------------ command

// A refusal leaves the refresh timer as it was (off); only a finished
// command re-arms it.
TEST_F(Faturar, NoneOrTwoTickedAreRefusedAndTheTimerStaysOffUntilARunEnds) {
    // The automatic refresh parameter is set before the screen is opened, so that the screen
    // starts with it in force. Without it the timer's state after a run would prove nothing.
    Parametro(24, QStringLiteral("pesquisa_automatica_romaneio"), QStringLiteral("1"));
    AbreEmpresa24();
    // The timer is switched off by hand so that its state after each click tells which path the
    // command took: still off means it was refused, on again means it ran to its end.
    f->Timer1->SetEnabled(false);
    Marca({});
    ui.ExpectMessage(mtWarning, QStringLiteral("Não foi selecionado um romaneio para gerar as notas fiscais."));
    EXPECT_TRUE(ui.robot.Click(f->b_faturar).Aborted());
    EXPECT_FALSE(f->Timer1->Enabled());
    Marca({24001, 24004});
    ui.ExpectMessage(mtWarning, QStringLiteral("É permitido selecionar apenas 1 romaneio para gerar as notas fiscais."));
    // The second refusal goes through Faturar1 instead of b_faturar, which shows that both
    // controls lead to the same checks and leave the timer alone in the same way.
    EXPECT_TRUE(ui.robot.Click(f->Faturar1).Aborted());
    EXPECT_FALSE(f->Timer1->Enabled());
    // A run re-arms it, with the list left as it is (the timer refreshes it).
    f->Timer1->SetEnabled(false);
    Marca({24001});
    ui.ExpectConfirm(kConfirma, mrYes);
    ui.ExpectMessage(mtInformation, kConcluido);
    EXPECT_TRUE(ui.robot.Click(f->b_faturar).Ok());
    EXPECT_TRUE(f->Timer1->Enabled());
    EXPECT_EQ(Situacoes(24001), QStringLiteral("FF"));
}

// The command's checks are met one after another on load list 24001: first the departure time,
// then the remittance departure time, then the invoicing date. Each update fixes just the point
// refused before, so the next message proves that the command moved on to the next check. No step
// here invoices, because the one click that passes every check is answered No.
TEST_F(Faturar, DepartureTimeAptStateAndTheInvoicingDate) {
    Parametro(24, QStringLiteral("hora_saida_faturamento"), QStringLiteral("1"));
    // A zero with blanks around it counts as a time that was not filled in. A check for an empty
    // column alone would let this value through, and the expected refusal would not come.
    Executa(QStringLiteral("UPDATE kaldo_ven.romaneio SET horario_saida = ' 0 ' WHERE sequencial_romaneio = 24001"));
    AbreEmpresa24();
    Marca({24001});
    ui.ExpectMessage(mtWarning, QStringLiteral("O horário de saída deve ser preenchido manualmente no Romaneio antes de "
                                               "faturar\"."));
    EXPECT_TRUE(ui.robot.Click(f->b_faturar).Aborted());
    // With 07:30 the first time is satisfied, and exportacao = 1 makes the second one mandatory.
    // The refusal that follows is therefore about the remittance time, which is still missing.
    Executa(QStringLiteral("UPDATE kaldo_ven.romaneio SET horario_saida = '07:30', exportacao = 1 "
                           "WHERE sequencial_romaneio = 24001"));
    PesquisaTudo();
    Marca({24001});
    ui.ExpectMessage(mtWarning, QStringLiteral("O horário de saída \"Simples Remessa\" deve ser preenchido manualmente no "
                                               "Romaneio antes de faturar\"."));
    EXPECT_TRUE(ui.robot.Click(f->b_faturar).Aborted());
    Executa(QStringLiteral("UPDATE kaldo_ven.romaneio SET horario_saida_remessa = '08:00' WHERE sequencial_romaneio = 24001"));

    // Date control: never opened, closed, open.
    Parametro(24, QStringLiteral("ativar_controle_dt_faturamento"), QStringLiteral("1"));
    // The date control parameter was changed while the screen was open, so the screen is destroyed
    // and opened again to take it. The pointer is cleared in between because Free leaves it
    // pointing at a destroyed form, and AbreEmpresa24 sets it anew.
    f->Free();
    f = nullptr;
    AbreEmpresa24();
    ASSERT_EQ(f->parametroControleDataFaturamento(), 1);
    // The date comes from the server, as does the date_trunc of the row inserted below. Taking the
    // workstation's clock here could put the two on different days and turn the closed and open
    // cases into "not opened".
    f->AdrockDateTimeEdit3_new->SetDate(HojeServidor());
    // Each case is one state of the date's control row with the refusal it must give. A missing
    // row and a row in state P give the same "not opened" message, F gives the "closed" one, and A
    // has no message because the command must go on.
    const struct {
        const char* situacao;   // nullptr: no row
        const char* mensagem;
    } casos[] = {{nullptr, "Operação não permitida! A Data de Faturamento escolhida não foi aberta!"},
                 {"P", "Operação não permitida! A Data de Faturamento escolhida não foi aberta!"},
                 {"F", "Operação não permitida! A Data de Faturamento escolhida está Fechada!"},
                 {"A", nullptr}};
    for (const auto& c : casos) {
        // The row of the previous case is removed first, so each case sees its own state and the
        // first one sees no row at all.
        Executa(QStringLiteral("DELETE FROM kaldo_fis.controle_data_faturamento WHERE codigo_empresa = 24"));
        if (c.situacao)
            Executa(QStringLiteral("INSERT INTO kaldo_fis.controle_data_faturamento (codigo_empresa, data_faturamento, "
                                   "situacao) VALUES (24, date_trunc('day', LOCALTIMESTAMP(0)), '%1')")
                        .arg(QLatin1String(c.situacao)));
        Marca({24001});
        if (c.mensagem) {
            ui.ExpectMessage(mtWarning, QString::fromUtf8(c.mensagem));
            EXPECT_TRUE(ui.robot.Click(f->b_faturar).Aborted()) << (c.situacao ? c.situacao : "none");
        } else {
            // An open date is proved by the confirmation appearing. The answer is No so that the
            // load list stays uninvoiced.
            ui.ExpectConfirm(kConfirma, mrNo);
            EXPECT_TRUE(ui.robot.Click(f->b_faturar).Ok());
        }
    }
    Executa(QStringLiteral("DELETE FROM kaldo_fis.controle_data_faturamento WHERE codigo_empresa = 24"));
    // Both orders are still approved after every refusal and after the declined confirmation, so
    // none of these paths wrote to the orders.
    EXPECT_EQ(Situacoes(24001), QStringLiteral("AA"));
}

TEST_F(Faturar, UnderAllCompaniesTheLoadListsCompanyRulesAndAnUnfitListIsRefused) {
    Abre();
    // Company 0 selects all companies. The screen then lists load lists of several companies while
    // its own parameters are those of company 1, which is the situation this test needs.
    EscolheEmpresa(0);
    PesquisaTudo();
    Marca({1001});   // company 1, pending
    ui.ExpectMessage(mtWarning, QStringLiteral("Para faturar o Romaneio deve estar com a situação \"Apto a Faturar\"."));
    EXPECT_TRUE(ui.robot.Click(f->b_faturar).Aborted());
    // Company 24's limits apply to its load list even though the screen is on
    // company 1's parameters: 24001 is inside its band and goes on.
    Marca({24001});
    ui.ExpectConfirm(kConfirma, mrNo);
    EXPECT_TRUE(ui.robot.Click(f->b_faturar).Ok());
    // The weight check stores its result before the confirmation is asked, so the 0 is there
    // although the answer was No. It shows that the difference fell inside company 24's band.
    EXPECT_EQ(Valor(QStringLiteral("SELECT diferenca_peso FROM kaldo_ven.romaneio WHERE sequencial_romaneio = 24001")),
              QStringLiteral("0"));
    // The screen is back on its own parameters.
    EXPECT_EQ(f->Q_Parametros->ParamByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat(), 1.0);
}

// The consultation of the customers' taxpayer status has three outcomes before the run: a blocked
// customer refuses at once, orders that could not be consulted lead to a question, and a missing
// consultation service raises an error. The switches of SefazFalsa choose the outcome, and the
// category must have the consultation turned on for the step to happen.
TEST_F(Faturar, TaxpayerStatusBlockedUnconsultedAndNotInThisVersion) {
    Guarda(QStringLiteral("kaldo_ven.categoria_pedido"), QStringLiteral("consulta_sit_cliente_sefaz"),
           QStringLiteral("sequencial_categoria_pedido = 1"));
    Executa(QStringLiteral("UPDATE kaldo_ven.categoria_pedido SET consulta_sit_cliente_sefaz = 1 "
                           "WHERE sequencial_categoria_pedido = 1"));
    AbreEmpresa24();
    SefazFalsa::bloqueia = true;
    Marca({24001});
    ui.ExpectMessage(mtError, QStringLiteral("OPERAÇÃO NÃO PERMITIDA! O Romaneio (24001) possui Cliente(s) Bloqueado(s). "
                                             "\r24001"));
    EXPECT_TRUE(ui.robot.Click(f->b_faturar).Aborted());
    SefazFalsa::bloqueia = false;
    // With orders left unconsulted the user is asked whether to release the load list, and the
    // answer alone does not decide. No aborts, Yes with libera false aborts as well, and Yes with
    // libera true goes on to the confirmation.
    SefazFalsa::naoConsultados = 2;
    const QString pergunta = QStringLiteral("Existem pedidos que não puderam ser consultados na Sefaz. Deseja Liberar o "
                                            "Romaneio para Faturar?");
    ui.ExpectConfirm(pergunta, mrNo);
    EXPECT_TRUE(ui.robot.Click(f->b_faturar).Aborted());
    SefazFalsa::libera = false;
    ui.ExpectConfirm(pergunta, mrYes);
    EXPECT_TRUE(ui.robot.Click(f->b_faturar).Aborted());
    SefazFalsa::libera = true;
    ui.ExpectConfirm(pergunta, mrYes);
    ui.ExpectConfirm(kConfirma, mrNo);
    EXPECT_TRUE(ui.robot.Click(f->b_faturar).Ok());
    // One consultation for each of the four clicks so far: the blocked one, the No, the Yes
    // without release and the Yes with it. A higher count would mean that the command consults
    // more than once per click.
    EXPECT_EQ(SefazFalsa::consultas, 4);
    // With no factory the command must not skip the check. It raises an error, so the outcome is
    // ExceptionHandled and not Aborted, and the expected error has to be announced through
    // EsperaErro before the click.
    FabricaConsultaClienteSefaz() = nullptr;
    Marca({24001});
    EsperaErro(QStringLiteral("Consulta Cliente Sefaz não disponível nesta versão"));
    const ActionResult r = ui.robot.Click(f->b_faturar);
    EXPECT_EQ(r.outcome, ActionResult::ExceptionHandled);
    EXPECT_EQ(r.message, QStringLiteral("Consulta Cliente Sefaz não disponível nesta versão"));
}

// The same check as in the previous test, now through the real consultation dialog with
// RegistroFake answering for the registry. The first click finds customer 24002 blocked, the
// second finds it enabled, and the call counts show when the registry was really asked.
TEST_F(Faturar, TheRegistryOfTheDocumentServerBlocksOrPassesTheCustomer) {
    Guarda(QStringLiteral("kaldo_ven.categoria_pedido"), QStringLiteral("consulta_sit_cliente_sefaz"),
           QStringLiteral("sequencial_categoria_pedido = 1"));
    // Both columns of both customers are kept before the statement below overwrites them. Keeping
    // them after the change would preserve the test's values.
    for (const char* c : {"24001", "24002"}) {
        const QString onde = QStringLiteral("codigo_cliente = ") + QLatin1String(c);
        Guarda(QStringLiteral("kaldo_fin.cliente"), QStringLiteral("cgc"), onde);
        Guarda(QStringLiteral("kaldo_fin.cliente"), QStringLiteral("tipo_pessoa"), onde);
    }
    // The first text makes the change and the second undoes it. The undo also deletes block
    // history and customer occurrences, rows which this text does not insert but which the
    // consultation may leave for these two customers.
    Muda(QStringLiteral("UPDATE kaldo_ven.categoria_pedido SET consulta_sit_cliente_sefaz = 1 "
                        "WHERE sequencial_categoria_pedido = 1;"
                        "UPDATE kaldo_fin.cliente SET cgc = cnpj, tipo_pessoa = 'J' WHERE codigo_cliente IN (24001, 24002)"),
         QStringLiteral("DELETE FROM kaldo_fin.historico_bloqueio_cliente WHERE codigo_cliente IN (24001, 24002);"
                        "DELETE FROM kaldo_fin.ocorrencia_cliente WHERE codigo_cliente IN (24001, 24002)"));
    // The real consultation, not the fixture's stand-in.
    FabricaConsultaClienteSefaz() = nullptr;
    // Installing the services after clearing the factory puts the program's own consultation in
    // place. The webhook test further down uses the same pair of steps for its own factory.
    InstalaServicosFaturamento();
    kaldo::test::RegistroFake reg;
    // An answer of 1 blocks the customer with this registration and 0, given further down, lets it
    // pass. The other customer gets no programmed answer, and the first message names 24002 alone.
    reg.Responde(QStringLiteral("24222333000102"), 1);
    AbreEmpresa24();
    Marca({24001});
    // The consultation shows its own window, which has to be closed before the command can report
    // the result. The expectations are queued in the order in which the windows appear.
    ui.ExpectModal<TF_FaturamentoConsultaClienteSefaz>([](TF_FaturamentoConsultaClienteSefaz& d) { d.Close(); });
    ui.ExpectMessage(mtError, QStringLiteral("OPERAÇÃO NÃO PERMITIDA! O Romaneio (24001) possui Cliente(s) Bloqueado(s). "
                                             "\r24002\r"));
    EXPECT_TRUE(ui.robot.Click(f->b_faturar).Aborted());
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
    // Two calls, one for each of the load list's two customers.
    EXPECT_EQ(reg.Chamadas(), 2);
    // Enabled now: the block lifted by hand, the answer no longer cached.
    Executa(QStringLiteral("DELETE FROM kaldo_fin.historico_bloqueio_cliente WHERE codigo_cliente = 24002;"
                           "DELETE FROM kaldo.cache_cadastro"));
    reg.Responde(QStringLiteral("24222333000102"), 0);
    Marca({24001});
    ui.ExpectModal<TF_FaturamentoConsultaClienteSefaz>([](TF_FaturamentoConsultaClienteSefaz& d) { d.Close(); });
    ui.ExpectConfirm(kConfirma, mrNo);
    EXPECT_TRUE(ui.robot.Click(f->b_faturar).Ok());
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
    // Two more calls, so 2 + 2 = 4. Both customers are asked again because the cached answers were
    // deleted; with the cache left in place the count would be lower and the new answer for 24002
    // might not be seen.
    EXPECT_EQ(reg.Chamadas(), 4);
}

// Before the run, the command produces the billing files of orders that are already invoiced. A
// command name it does not know gives an error message for each such order but does not stop the
// load list from being invoiced.
TEST_F(Faturar, AnUnknownBillingRoutineIsShownOncePerInvoicedOrderAndTheRunGoesOn) {
    // Orders 24301 and 24302, both in child list 24003, are marked as invoiced, while the master's
    // order 24201 stays approved; that makes two messages. The gross weight of 30000 brings the
    // weighing to a difference of zero, because otherwise the release dialog would come before the
    // confirmation.
    Executa(QStringLiteral("INSERT INTO kaldo_ven.arquivo_faturamento (id_arquivo_faturamento, comando) VALUES "
                           "(24001, ' ex_exporta_pedidos_atacadao ') ON CONFLICT DO NOTHING;"
                           "UPDATE kaldo_fin.cliente SET id_arquivo_faturamento = 24001 WHERE codigo_cliente IN (24001, 24002);"
                           "UPDATE kaldo_ven.pedido SET situacao = 'F' WHERE sequencial_pedido = 24301;"
                           "INSERT INTO kaldo_ven.pedido (sequencial_pedido, sequencial_romaneio, codigo_empresa, "
                           "codigo_cliente, situacao) VALUES (24302, 24003, 24, 24001, 'F');"
                           "UPDATE kaldo_pec.pesagem SET peso_bruto = 30000 WHERE id_pesagem = 24002;"
                           "INSERT INTO kaldo_ven.envio_arquivo_faturamento (sequencial_pedido, situacao_envio) VALUES "
                           "(24201, 0), (24301, 1)"));
    restaura_.push_back(QStringLiteral("DELETE FROM kaldo_ven.arquivo_faturamento WHERE id_arquivo_faturamento = 24001"));
    AbreEmpresa24();
    Marca({24002});
    // Child 24003's order counts too; the pending 24001 orders of other lists do not.
    for (int i = 0; i < 2; ++i)
        ui.ExpectMessage(mtError, QStringLiteral("Não foi possível gerar os arquivos de Exportação de Pedido!"));
    // The confirmation follows the two errors, which shows that a failed export is reported and
    // then left behind.
    ui.ExpectConfirm(kConfirma, mrNo);
    EXPECT_TRUE(ui.robot.Click(f->b_faturar).Ok());
    // The unsent request of the load list is dropped, the sent one kept.
    EXPECT_EQ(Valor(QStringLiteral("SELECT string_agg(sequencial_pedido || ':' || situacao_envio, ',') FROM "
                                   "kaldo_ven.envio_arquivo_faturamento WHERE sequencial_pedido IN (24201, 24301)")),
              QStringLiteral("24301:1"));
}

// The retained ICMS-ST check compares what the load list needs with what incoming notes brought
// in. If that is too little the user is asked, a No aborts without a trace, and a Yes is recorded
// in the audit log before the run goes on.
TEST_F(Faturar, IcmsStRetainedAsksLogsOnceAndCountsOnlyTheLoadListItself) {
    AbreEmpresa24();
    // The function looks at the items of the given load list and not at those of its children.
    // List 24002 gives 0 although 24003, its child, gives 1 when asked for directly.
    EXPECT_EQ(f->UtilizaICMSSTRet(24006), 1);
    EXPECT_EQ(f->UtilizaICMSSTRet(24002), 0);   // its child 24003 holds such an item
    EXPECT_EQ(f->UtilizaICMSSTRet(24003), 1);
    const QString pergunta = QStringLiteral(
        "O Romaneio selecionado possui ítens configurados para calcular o ICMS-ST Retido Anteriormente, porém não foi "
        "encontrado quantidade suficiente destes produtos nas Notas de Entrada! Deseja continuar?");
    // The search is by the start of the text, so it counts the log rows of this load list and this
    // check. The count from before is taken as the base, since rows of earlier runs may already be
    // there.
    const QString logs = QStringLiteral("SELECT count(*) FROM kaldo.log_kaldo WHERE observacao LIKE "
                                        "'SEQUENCIAL_ROMANEIO 24006 - ICMS-ST Retido Anteriormente%'");
    const int antes = Valor(logs).toInt();
    Marca({24006});
    ui.ExpectConfirm(pergunta, mrNo);
    EXPECT_TRUE(ui.robot.Click(f->b_faturar).Aborted());
    EXPECT_EQ(Valor(logs).toInt(), antes);
    // The Yes lets the command continue, so two questions come in a row: this one and the run's
    // own confirmation. The log row is written even though the second is answered No.
    ui.ExpectConfirm(pergunta, mrYes);
    ui.ExpectConfirm(kConfirma, mrNo);
    EXPECT_TRUE(ui.robot.Click(f->b_faturar).Ok());
    EXPECT_EQ(Valor(logs).toInt(), antes + 1);
    Marca({24006});
    // The log row carries the form's name and the action, and its field column is null, which the
    // COALESCE shows as "-".
    EXPECT_EQ(Valor(QStringLiteral("SELECT concat(form, '|', action, '|', COALESCE(campo, '-')) FROM kaldo.log_kaldo "
                                   "WHERE observacao LIKE 'SEQUENCIAL_ROMANEIO 24006 %' LIMIT 1")),
              QStringLiteral("F_Faturamento|Insert|-"));
    // With the audit log off nothing is written and the run goes on.
    Guarda(QStringLiteral("kaldo.config_kaldo"), QStringLiteral("ativa_log_auditoria"), QStringLiteral("TRUE"));
    // The value 1 is the one under which no row is added: the question is still asked and the run
    // still goes on, but the count further down remains at antes + 1.
    Executa(QStringLiteral("UPDATE kaldo.config_kaldo SET ativa_log_auditoria = 1"));
    Marca({24006});
    ui.ExpectConfirm(pergunta, mrYes);
    ui.ExpectConfirm(kConfirma, mrNo);
    EXPECT_TRUE(ui.robot.Click(f->b_faturar).Ok());
    EXPECT_EQ(Valor(logs).toInt(), antes + 1);
    // An incoming stock of exactly the quantity passes without a question.
    Executa(QStringLiteral("INSERT INTO kaldo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa) VALUES (24001, 24);"
                           "INSERT INTO kaldo_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, "
                           "codigo_material, quantidade, valor_icms_st_retido, base_calculo_icms_st_retido) VALUES "
                           "(24001, 24001, 24003, 300, 10, 100), (24002, 24001, 24003, 200, 5, 50), "
                           "(24003, 24001, 24003, 900, 0, 100)"));
    restaura_.push_back(QStringLiteral("DELETE FROM kaldo_mat.item_entrada WHERE sequencial_item_entrada BETWEEN 24001 AND 24003;"
                                       "DELETE FROM kaldo_mat.nota_entrada WHERE sequencial_nota_entrada = 24001"));
    // The load list needs 500, and 300 + 200 = 500 covers it exactly. The third incoming item of
    // 900 has no retained value and must not count: with it the total would be 1400 and the
    // request for 500.001 on the next line would wrongly pass.
    EXPECT_TRUE(f->VerificaICMSRetido(24006));
    EXPECT_FALSE(f->ExisteQtdSuficiente(500.001, 24003, 24));
    EXPECT_FALSE(f->ExisteQtdSuficiente(1, 24003, 1));   // another company's stock
    Marca({24006});
    // No question about the retained tax is queued here. If the check still asked, the command
    // would meet a window the test does not expect.
    ui.ExpectConfirm(kConfirma, mrNo);
    EXPECT_TRUE(ui.robot.Click(f->b_faturar).Ok());
}

// Shows which window the command opens when more than one applies. A load list for advance
// invoicing opens its own dialog even under forma_faturamento P, any other load list opens the
// order list under P, and under R the command goes straight to the run.
TEST_F(Faturar, AdvanceWinsOverTheOrderListWhichWinsOverTheRun) {
    Guarda(QStringLiteral("kaldo.config_kaldo"), QStringLiteral("forma_faturamento"), QStringLiteral("TRUE"));
    Executa(QStringLiteral("UPDATE kaldo.config_kaldo SET forma_faturamento = 'P'"));
    AbreEmpresa24();
    Marca({24005});
    // Load list 24005 gets the advance dialog although P is set. Leaving it with B_Sair chooses no
    // note and ends the command as Ok.
    ui.ExpectModal<TF_FaturamentoAntecipadoContainer>([&](TF_FaturamentoAntecipadoContainer& d) {
        EXPECT_EQ(d.SequencialNotaFiscalAntecipada, 0);
        EXPECT_TRUE(ui.robot.Click(d.B_Sair).Ok());
    });
    EXPECT_TRUE(ui.robot.Click(f->b_faturar).Ok());
    Marca({24002});
    // The expectations nested in this block belong to the order list while it is open. They are
    // queued just before the click that causes them, since the weight dialog opens on top of this
    // one.
    ui.ExpectModal<TF_Faturamento_Consulta_Pedidos>([&](TF_Faturamento_Consulta_Pedidos& d) {
        // The master's order and its child's.
        EXPECT_EQ(d.Q_Pedidos->RecordCount(), 2);
        EXPECT_TRUE(d.Q_Pedidos->Locate(QStringLiteral("SEQUENCIAL_PEDIDO"), 24301));
        // The dataset shows the status as a word. Its raw value for this order is the letter A.
        EXPECT_EQ(d.Q_Pedidos->FieldByName(QStringLiteral("SITUACAO"))->AsString(), QStringLiteral("Aprovado"));
        SalvaImagem(d.Widget()->grab().toImage(), QStringLiteral("faturamento_pedidos.png"));
        // A run that stops keeps the list open.
        ui.ExpectModal<TF_VerificaPeso>([&](TF_VerificaPeso& v) { EXPECT_TRUE(ui.robot.Click(v.B_Sair).Ok()); });
        // The weighing of 24002 is left as the demo data has it, which is outside the limits, so
        // the release dialog appears. Leaving that dialog aborts the run that was started from the
        // list, but the abort must not close the list itself.
        EXPECT_TRUE(ui.robot.Click(d.B_Faturar).Aborted());
        EXPECT_TRUE(d.Visible());
        EXPECT_TRUE(ui.robot.Click(d.B_Sair).Ok());
    });
    // The outer click is Ok even though the run inside the list was aborted: the command opened
    // the list, and the list was closed in the normal way.
    EXPECT_TRUE(ui.robot.Click(f->b_faturar).Ok());
    Executa(QStringLiteral("UPDATE kaldo.config_kaldo SET forma_faturamento = 'R'"));
    Marca({24001});
    ui.ExpectConfirm(kConfirma, mrNo);
    EXPECT_TRUE(ui.robot.Click(f->b_faturar).Ok());
}

// Invoices load list 24005 against a note issued in advance. The note is found by typing its
// number, the confirmation binds it to the order, and the order becomes invoiced. A second pass
// confirms with no note chosen and must leave the order as it was.
TEST_F(Faturar, AdvanceInvoiceOfAContainer) {
    AbreEmpresa24();
    Marca({24005});
    // Tied notes and typed numbers outside the look-up's period.
    ui.ExpectModal<TF_FaturamentoAntecipadoContainer>([&](TF_FaturamentoAntecipadoContainer& d) {
        // The company as the invoicing screen's company dataset gives it.
        EXPECT_EQ(d.lblRazaoSocial->Caption(), QStringLiteral("(24) Frigorífico Demonstração Filial Sinop Ltda"));
        // The number is looked up when the field loses the focus, so the warning is queued first,
        // then the number is typed and the focus is moved. After a number that is not found the
        // dialog holds 0 as the note's key.
        ui.ExpectMessage(mtWarning, QStringLiteral("ATENÇÃO! Nota Fiscal não localizada. Por favor verifique."));
        EXPECT_TRUE(ui.robot.TypeOver(d.edtNotaFiscal, QStringLiteral("23991")).Ok());
        EXPECT_TRUE(ui.robot.Focus(d.edtDataInicial).Ok());
        EXPECT_EQ(d.SequencialNotaFiscalAntecipada, 0);
        EXPECT_TRUE(ui.robot.TypeOver(d.edtNotaFiscal, QStringLiteral("23950")).Ok());
        EXPECT_TRUE(ui.robot.Focus(d.edtDataInicial).Ok());
        // The dialog keeps the note's key, 24001, and not the typed number 23950. The key is what
        // the confirmation uses further down to bind the note to the order.
        EXPECT_EQ(d.SequencialNotaFiscalAntecipada, 24001);
        EXPECT_EQ(d.lblDescricaoNota->Caption().left(6), QStringLiteral("23950-"));
        // With the period in force and its dates empty, the look-up button asks for both dates and
        // opens no list. The click still counts as Ok, because a warning inside the dialog aborts
        // nothing.
        ui.ExpectMessage(mtWarning, QStringLiteral("ATENÇÃO! É necessário preencher a Data Inicial e a Data Final. Por "
                                                   "favor verifique."));
        EXPECT_TRUE(ui.robot.Click(d.btnNotaFiscal).Ok());
        SalvaImagem(d.Widget()->grab().toImage(), QStringLiteral("faturamento_antecipado.png"));
        EXPECT_TRUE(ui.robot.Click(d.B_Confirmar).Ok());
    });
    EXPECT_TRUE(ui.robot.Click(f->b_faturar).Ok());
    // The advance note now points to order 24501, the order of this load list.
    EXPECT_EQ(Valor(QStringLiteral("SELECT sequencial_pedido_faturado FROM kaldo_mat.nota_saida "
                                   "WHERE sequencial_nota_saida = 24001")),
              QStringLiteral("24501"));
    EXPECT_EQ(Situacoes(24005), QStringLiteral("F"));
    // Confirming with no note invoices nothing.
    Executa(QStringLiteral("UPDATE kaldo_ven.pedido SET situacao = 'A' WHERE sequencial_pedido = 24501"));
    PesquisaTudo();
    Marca({24005});
    ui.ExpectModal<TF_FaturamentoAntecipadoContainer>([&](TF_FaturamentoAntecipadoContainer& d) {
        EXPECT_TRUE(ui.robot.Click(d.B_Confirmar).Ok());
    });
    // This message comes after the dialog has closed, hence it is queued after the modal. The
    // command ends as Ok and the order stays at A, so the user can simply start again.
    ui.ExpectMessage(mtError, QStringLiteral("ATENÇÃO! Nota Fiscal Antecipada não informada. O Faturamento será abortado."));
    EXPECT_TRUE(ui.robot.Click(f->b_faturar).Ok());
    EXPECT_EQ(Situacoes(24005), QStringLiteral("A"));
}

// The same dialog as in the previous test, this time choosing the note from the search window. It
// is opened twice: cancelling must leave the key at 0, and choosing a row must give the same key
// that typing the number gives.
TEST_F(Faturar, TheAdvanceNoteLookUpListsTheNewestExitFirst) {
    AbreEmpresa24();
    Marca({24005});
    ui.ExpectModal<TF_FaturamentoAntecipadoContainer>([&](TF_FaturamentoAntecipadoContainer& d) {
        // Without a period every eligible note of the load list's customers is offered;
        // the empty number field is left on the way.
        ui.ExpectMessage(mtWarning, QStringLiteral("ATENÇÃO! Nota Fiscal não localizada. Por favor verifique."));
        // Clicking the period box switches the period off, so the look-up no longer demands dates.
        // The click also takes the focus from the number field, and that sets off the search for
        // an empty number.
        EXPECT_TRUE(ui.robot.Click(d.cbPeriodo).Ok());
        // Two columns under their own headings; the note's key stays hidden.
        auto visiveis = [](TF_PesquisaGlobal5& p) {
            // Collects the headings of the visible columns from left to right. Hidden columns are
            // skipped, so a key column that became visible would add a heading and fail the
            // comparison.
            QStringList titulos;
            for (int i = 0; i < p.DBGrid1->Columns()->Count(); ++i)
                if (p.DBGrid1->Columns()->Items(i)->Visible()) titulos << p.DBGrid1->Columns()->Items(i)->Title()->Caption();
            return titulos;
        };
        ui.ExpectModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& p) {
            QStringList notas;
            for (p.Query->First(); !p.Query->Eof(); p.Query->Next())
                notas << p.Query->FieldByName(QStringLiteral("Nota Saída"))->AsString();
            // Note 23990 comes before 23950. The rows are read in the order the query delivers
            // them, so this checks the query's own sorting.
            EXPECT_EQ(notas.join(u','), QStringLiteral("23990,23950"));
            EXPECT_EQ(visiveis(p), (QStringList{"Nota Saída", "Data Saída"}));
            EXPECT_TRUE(ui.robot.Click(p.B_Cancela).Ok());
        });
        EXPECT_TRUE(ui.robot.Click(d.btnNotaFiscal).Ok());
        EXPECT_EQ(d.SequencialNotaFiscalAntecipada, 0);
        // The chosen row gives its hidden key.
        ui.ExpectModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& p) {
            // The row is found by the visible number, and after OK the dialog holds key 24001,
            // which stands in a column the user does not see.
            EXPECT_TRUE(p.Query->Locate(QStringLiteral("Nota Saída"), 23950));
            EXPECT_TRUE(ui.robot.Click(p.B_OK).Ok());
        });
        EXPECT_TRUE(ui.robot.Click(d.btnNotaFiscal).Ok());
        EXPECT_EQ(d.SequencialNotaFiscalAntecipada, 24001);
        EXPECT_EQ(d.lblDescricaoNota->Caption().left(6), QStringLiteral("23950-"));
        EXPECT_TRUE(ui.robot.Click(d.B_Sair).Ok());
    });
    EXPECT_TRUE(ui.robot.Click(f->b_faturar).Ok());
}

// ---------------------------------------------------------------------- run

TEST_F(Faturar, RunChecksRefuseBeforeAnythingIsWritten) {
    // The value is kept before any case changes it. One case makes the weighing mandatory in a
    // category that is outside the rows that Reinicia puts back.
    Guarda(QStringLiteral("kaldo_ven.categoria_pedido"), QStringLiteral("obriga_conferencia_pesagem"),
           QStringLiteral("sequencial_categoria_pedido = 1"));
    // The old value is read as a piece of SQL text, with NULL spelled out, so it can be pasted
    // unquoted into the UPDATE that restores it after each case.
    const QString obriga = Valor(QStringLiteral("SELECT COALESCE(obriga_conferencia_pesagem::text, 'NULL') FROM "
                                                "kaldo_ven.categoria_pedido WHERE sequencial_categoria_pedido = 1"));
    AbreEmpresa24();
    // One refusal per case: the SQL that provokes it, the kind of window, its text and the load
    // list to tick. The text is null for the last case because it contains the day's date and is
    // put together in the loop.
    struct Caso {
        const char* nome;
        const char* preparo;
        TMsgDlgType tipo;
        const char* mensagem;   // ShowMessage when tipo is mtCustom
        int romaneio;
    } casos[] = {
        {"export mismatch",
         "INSERT INTO kaldo_ven.item_pedido_exportacao VALUES (24001, 24101, 11000)", mtWarning,
         "ATENÇÃO! O produto: Quarto traseiro bovino, possui a quantidade a faturar de ( 11800 ) e a quantidade "
         "exportada de ( 11000 ) !", 24001},
        {"export item not shipped in bulk",
         "INSERT INTO kaldo_ven.item_pedido_exportacao VALUES (24001, 24101, 11800);"
         "UPDATE kaldo_ven.item_pedido SET modo_embarque = 'C' WHERE sequencial_item_pedido = 24101",
         mtWarning, "ATENÇÃO! Produto : Quarto traseiro bovino, não encontrato para o Faturamento!", 24001},
        {"freight value", "UPDATE kaldo_ven.parametros SET fechamento_frete_faturamento = 1 WHERE codigo_empresa = 24;"
                          "UPDATE kaldo_ven.romaneio SET frete = 'E', valor_frete = 0 WHERE sequencial_romaneio = 24001",
         mtWarning, "ATENÇÃO! Valor do Frete não informado no Romaneio.", 24001},
        {"freight not closed", "UPDATE kaldo_ven.parametros SET fechamento_frete_faturamento = 1 WHERE codigo_empresa = 24",
         mtWarning,
         "ATENÇÃO! É necessário calcular o frete na tela de fechamento, antes de realizar o faturamento do Romaneio: 24001",
         24001},
        {"no distribution", "UPDATE kaldo_ven.romaneio SET distribuir = 'C' WHERE sequencial_romaneio = 24001", mtCustom,
         "É necessário fazer a distribuição! ", 24001},
        {"weighing required",
         "UPDATE kaldo_ven.categoria_pedido SET obriga_conferencia_pesagem = 1 WHERE sequencial_categoria_pedido = 1",
         mtError,
         "Atenção! Para este romaneio é obrigatório a pesagem do caminhão. Por favor, informe a pesagem para continuar "
         "com o faturamento!", 24004},
        {"no gross weight", "UPDATE kaldo_ven.romaneio SET id_pesagem = 24003 WHERE sequencial_romaneio = 24001",
         mtWarning, nullptr, 24001},
    };
    // Each case must be refused for its own reason, so the preparation changes just what that
    // check looks at. The two freight cases show the order of the checks: with a value of zero the
    // missing value is reported, and with the value left as it is the run gets as far as the
    // missing freight closing.
    for (const Caso& c : casos) {
        Executa(QString::fromUtf8(c.preparo));
        // The list is searched again after the preparation, because the screen would otherwise
        // tick and check the values it had loaded before.
        PesquisaTudo();
        Marca({c.romaneio});
        QString mensagem = c.mensagem ? QString::fromUtf8(c.mensagem) : QString();
        if (!c.mensagem)
            mensagem = QStringLiteral("ATENÇÃO! A Pesagem número 24003 do dia ") +
                       FormatDateTime(QStringLiteral("dd/mm/yyyy"), HojeServidor()) +
                       QStringLiteral(" não possui \"Peso Bruto\" informado!");
        if (c.tipo == mtCustom) ui.ExpectShowMessage(mensagem);
        else ui.ExpectMessage(c.tipo, mensagem);
        // Besides the message, each refusal must abort the command, leave the timer off and leave
        // no note. The case's name is added to the output, since all cases share these lines.
        EXPECT_TRUE(ui.robot.Click(f->b_faturar).Aborted()) << c.nome;
        EXPECT_FALSE(f->Timer1->Enabled()) << c.nome;
        EXPECT_EQ(Notas(c.romaneio), 0) << c.nome;
        // Each case alone: the demo rows back, the category as it was.
        Executa(QStringLiteral("UPDATE kaldo_ven.categoria_pedido SET obriga_conferencia_pesagem = %1 "
                               "WHERE sequencial_categoria_pedido = 1").arg(obriga));
        Reinicia();
    }
}

// The difference is the gross weight minus the expected 30000. Both limits are inclusive, and
// inside them the stored difference is 0 and not the real one; outside them the real difference is
// stored and a release is asked for.
TEST_F(Faturar, WeightDifferenceAtTheLimitWritesZeroBeyondItAsksForARelease) {
    AbreEmpresa24();
    const QString diferenca = QStringLiteral("SELECT diferenca_peso FROM kaldo_ven.romaneio WHERE sequencial_romaneio = 24001");
    // Loaded 20000 kg; the company band is 50 above and 50 below.
    for (const char* bruto : {"30050", "29950"}) {
        // 30050 gives +50 and 29950 gives -50, each exactly on the limit of 50. Both must go on to
        // the confirmation and store 0.
        Executa(QStringLiteral("UPDATE kaldo_pec.pesagem SET peso_bruto = %1 WHERE id_pesagem = 24001").arg(QLatin1String(bruto)));
        PesquisaTudo();
        Marca({24001});
        ui.ExpectConfirm(kConfirma, mrNo);
        EXPECT_TRUE(ui.robot.Click(f->b_faturar).Ok()) << bruto;
        EXPECT_EQ(Valor(diferenca), QStringLiteral("0")) << bruto;
    }
    // One kilogram past the lower limit: 29949 - 30000 = -51. This is the value expected in the
    // column below.
    Executa(QStringLiteral("UPDATE kaldo_pec.pesagem SET peso_bruto = 29949 WHERE id_pesagem = 24001"));
    PesquisaTudo();
    Marca({24001});
    ui.ExpectModal<TF_VerificaPeso>([&](TF_VerificaPeso& v) { EXPECT_TRUE(ui.robot.Click(v.B_Sair).Ok()); });
    EXPECT_TRUE(ui.robot.Click(f->b_faturar).Aborted());
    // The difference is kept (committed by itself), the run stopped.
    EXPECT_EQ(kaldo::test::OutraSessao(diferenca).toDouble(), -51.0);
    EXPECT_EQ(Notas(24001), 0);
    // A load list without a weighing writes 0 for weighing 0 and goes on.
    Executa(QStringLiteral("UPDATE kaldo_ven.romaneio SET id_pesagem = NULL WHERE sequencial_romaneio = 24001"));
    PesquisaTudo();
    Marca({24001});
    ui.ExpectConfirm(kConfirma, mrNo);
    EXPECT_TRUE(ui.robot.Click(f->b_faturar).Ok());
}

// A load list whose orders are all pending ends without the confirmation question. Unlike the
// refusals above, the command ends as Ok and not as Aborted, and the test expects no "concluded"
// message.
TEST_F(Faturar, AllPendingEndsTheRunWithAMessage) {
    AbreEmpresa24();
    Marca({24004});
    ui.ExpectMessage(mtWarning, QStringLiteral("Todos os pedidos deste romaneio estão com a situação Pendente. \rPara "
                                               "faturar é necessário que haja pelo menos um pedido Aprovado."));
    EXPECT_TRUE(ui.robot.Click(f->b_faturar).Ok());
    EXPECT_EQ(Notas(24004), 0);
}

// Compares the run of two lines of business on the same master and child. Company 24's own line
// invoices both lists and uses the date chosen on the screen, while the other line invoices the
// ticked list and leaves the child's order approved.
TEST_F(Faturar, FrigInvoicesTheMasterWithItsChildrenOnTheChosenDateOtherLinesOnlyTheList) {
    Executa(QStringLiteral("UPDATE kaldo_pec.pesagem SET peso_bruto = 30000 WHERE id_pesagem = 24002"));
    AbreEmpresa24();
    const TDateTime ontem = HojeServidor() - 1;
    // A date other than today's is chosen, so the notes below can show that the date came from the
    // screen and not from the server's clock.
    f->AdrockDateTimeEdit3->SetDate(ontem);
    Marca({24002});
    ui.ExpectConfirm(kConfirma, mrYes);
    ui.ExpectMessage(mtInformation, kConcluido);
    EXPECT_TRUE(ui.robot.Click(f->b_faturar).Ok());
    EXPECT_EQ(Situacoes(24002), QStringLiteral("FF"));
    EXPECT_EQ(Notas(24002), 2);
    // DISTINCT folds equal dates into one. A second date, such as today's on the child's note,
    // would show up as two dates joined by a comma and fail the comparison.
    EXPECT_EQ(Valor(QStringLiteral("SELECT string_agg(DISTINCT to_char(n.data_saida, 'DD/MM/YYYY'), ',') FROM "
                                   "kaldo_mat.nota_saida n WHERE n.sequencial_romaneio IN (24002, 24003)")),
              FormatDateTime(QStringLiteral("dd/mm/yyyy"), ontem));
    // Titles take the note number; the manifest of each list by the company's own carrier.
    EXPECT_EQ(Valor(QStringLiteral("SELECT string_agg((t.numero_titulo = concat(n.numero_nota, '-1'))::text, ',') FROM "
                                   "kaldo_mat.nota_saida n JOIN kaldo_fin.titulo_receber t ON t.sequencial_nota_saida = "
                                   "n.sequencial_nota_saida WHERE n.sequencial_romaneio IN (24002, 24003)")),
              QStringLiteral("true,true"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM kaldo_fis.mdfe WHERE sequencial_romaneio IN (24002, 24003)")),
              QStringLiteral("2"));
    // Read through another session, so the two notes count only if the run has really committed
    // them.
    EXPECT_EQ(kaldo::test::OutraSessao(QStringLiteral("SELECT count(*) FROM kaldo_mat.nota_saida WHERE "
                                                            "sequencial_romaneio IN (24002, 24003)")),
              QStringLiteral("2"));
    EXPECT_FALSE(f->LblMensagem->Visible());
    SalvaImagem(f->Widget()->grab().toImage(), QStringLiteral("faturamento_concluido.png"));

    // Another line of business: one call for the list, with no date.
    Reinicia();
    // Reinicia puts the demo rows back, so the weight has to be set again along with the new line
    // of business.
    Executa(QStringLiteral("UPDATE kaldo_pec.pesagem SET peso_bruto = 30000 WHERE id_pesagem = 24002;"
                           "UPDATE kaldo_fis.empresa SET ramo_atividade = 'AGRI' WHERE codigo_empresa = 24"));
    PesquisaTudo();
    Marca({24002});
    ui.ExpectConfirm(kConfirma, mrYes);
    ui.ExpectMessage(mtInformation, kConcluido);
    EXPECT_TRUE(ui.robot.Click(f->b_faturar).Ok());
    // F for the master's order and A for the child's.
    EXPECT_EQ(Situacoes(24002), QStringLiteral("FA"));
}

// Follows the boleto step of the run through four situations: homologated accounts, an account
// that rules the step out, no homologation, and no boleto module. In the first three the invoice
// is made in any case; in the last one the error undoes it.
TEST_F(Faturar, DigitableLinesOnlyWithHomologatedAccountsAndNoPartnerRemittance) {
    Executa(QStringLiteral("UPDATE kaldo_ven.parametros SET incluir_linha_digitavel_danfe = 1 WHERE codigo_empresa = 24"));
    AbreEmpresa24();
    Marca({24001});
    ui.ExpectConfirm(kConfirma, mrYes);
    ui.ExpectMessage(mtInformation, kConcluido);
    EXPECT_TRUE(ui.robot.Click(f->b_faturar).Ok());
    // One call serves the whole load list, and its list carries two entries separated by a comma.
    // The ASSERT stops the test here, because the other recorded values mean nothing without a
    // call.
    ASSERT_EQ(BoletoFalso::chamadas, 1);
    EXPECT_TRUE(BoletoFalso::somenteLinha);
    EXPECT_EQ(BoletoFalso::lista9.split(QLatin1Char(',')).size(), 2);
    // The lines reach the notes, and the lists are empty again.
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM kaldo_nfe.nota_fiscal nf JOIN kaldo_mat.nota_saida n ON "
                                   "n.id_nota_fiscal = nf.id_nota_fiscal WHERE n.sequencial_romaneio = 24001 AND "
                                   "nf.linha_digitavel LIKE '00190.00009 %'")),
              QStringLiteral("2"));
    // The lists 7 and 9 in clausula_in hand keys to the queries of this step. Rows left behind
    // would be picked up by the next query that reads the same list.
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM kaldo.clausula_in WHERE chave IN (7, 9)")), QStringLiteral("0"));

    // One order bound to a "PM" account: nothing for the whole load list.
    Reinicia();
    // Just order 24102 is moved to the other account, but the first order's boleto is dropped as
    // well: the step is decided for the load list as a whole.
    Executa(QStringLiteral("UPDATE kaldo_ven.parametros SET incluir_linha_digitavel_danfe = 1 WHERE codigo_empresa = 24;"
                           "UPDATE kaldo_ven.pedido SET id_especie_cobranca = 24002 WHERE sequencial_pedido = 24102"));
    PesquisaTudo();
    Marca({24001});
    ui.ExpectConfirm(kConfirma, mrYes);
    ui.ExpectMessage(mtInformation, kConcluido);
    EXPECT_TRUE(ui.robot.Click(f->b_faturar).Ok());
    // Zero, although the first part of the test counted one call, since Reinicia also resets the
    // counter.
    EXPECT_EQ(BoletoFalso::chamadas, 0);

    // No homologated pair: warned, no boleto, the run goes on.
    Reinicia();
    Executa(QStringLiteral("UPDATE kaldo_ven.parametros SET incluir_linha_digitavel_danfe = 1 WHERE codigo_empresa = 24;"
                           "DELETE FROM kaldo_fin.homologacao_boleto WHERE sequencial_conta_corrente = 24001"));
    PesquisaTudo();
    Marca({24001});
    ui.ExpectConfirm(kConfirma, mrYes);
    // This warning comes through a message box with its own title, so it is expected in another
    // way than the usual messages. It names the account and the collection type that have no
    // homologation, and the run concludes after it.
    ui.ExpectMessageBox(QStringLiteral("ATENÇÃO: Não está homologada a impressão de boleto para a conta 24001-7, "
                                       "espécie de cobrança 24001  e não será possível a emissão do boleto, por "
                                       "favor, contacte o administrador do sistema!"),
                        QStringLiteral(".:: Advertência ::."));
    ui.ExpectMessage(mtInformation, kConcluido);
    EXPECT_TRUE(ui.robot.Click(f->b_faturar).Ok());
    EXPECT_EQ(BoletoFalso::chamadas, 0);

    // Without the boleto subsystem the step refuses and the run is undone.
    Reinicia();
    Executa(QStringLiteral("UPDATE kaldo_ven.parametros SET incluir_linha_digitavel_danfe = 1 WHERE codigo_empresa = 24"));
    // The missing module is noticed in the middle of the run, when the notes already exist in its
    // transaction. The count of 0 below therefore shows a rollback and not an early refusal.
    FabricaGeracaoBoleto() = nullptr;
    PesquisaTudo();
    Marca({24001});
    ui.ExpectConfirm(kConfirma, mrYes);
    EsperaErro(QStringLiteral("Geração de boletos não disponível nesta versão"));
    const ActionResult r = ui.robot.Click(f->b_faturar);
    EXPECT_EQ(r.message, QStringLiteral("Geração de boletos não disponível nesta versão"));
    EXPECT_EQ(Notas(24001), 0);
}

// The manifest and the webhook come late in the run, inside its single transaction. When either
// fails, the orders go back to approved and neither notes nor manifest remain, so the same load
// list can be invoiced again afterwards.
TEST_F(Faturar, AFailureAtTheManifestOrTheWebhookLeavesNothingOfTheInvoice) {
    AbreEmpresa24();
    // The manifest refuses a load list without a plate.
    Executa(QStringLiteral("UPDATE kaldo_ven.romaneio SET placa_veiculo = NULL, numero_lacre = 'L24001', "
                           "codigo_modalidade_frete = 9 WHERE sequencial_romaneio = 24001"));
    PesquisaTudo();
    Marca({24001});
    ui.ExpectConfirm(kConfirma, mrYes);
    EsperaErro(QStringLiteral("O romaneio 24001 não possui placa de veículo para o MDF-e."));
    ActionResult r = ui.robot.Click(f->b_faturar);
    EXPECT_EQ(r.outcome, ActionResult::ExceptionHandled);
    EXPECT_TRUE(r.message.contains(QStringLiteral("não possui placa de veículo para o MDF-e"))) << r.message.toStdString();
    // AA and no notes together show a full undo. Either one alone would pass if the run had undone
    // just half of its work.
    EXPECT_EQ(Situacoes(24001), QStringLiteral("AA"));
    EXPECT_EQ(Notas(24001), 0);

    // The webhook of a load list with lots of typed materials.
    Reinicia();
    // The step needs all of this to have something to send: a material with an item type, an
    // account linked to the product, that account on the order item, a lot for the item, and the
    // integration with its resource.
    Executa(QStringLiteral(
        "INSERT INTO kaldo_fis.tipo_item_efd (id_tipo_item_efd) VALUES (24001) ON CONFLICT DO NOTHING;"
        "UPDATE kaldo_mat.material SET id_tipo_item_efd = 24001 WHERE codigo_material = 24001;"
        "INSERT INTO kaldo_ven.conta_corrente_produto (sequencial_conta_corrente, sequencial_produto) VALUES (24001, 24001) "
        "ON CONFLICT DO NOTHING;"
        "UPDATE kaldo_ven.item_pedido SET seq_conta_corrente_entrada = 24001 WHERE sequencial_item_pedido = 24101;"
        "INSERT INTO kaldo_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, sequencial_produto, "
        "lote) VALUES (24001, 24101, 24001, 'L-24') ON CONFLICT DO NOTHING;"
        "INSERT INTO kaldo_mat.integracao_api (id_integracao_api, nome, url) VALUES (24001, 'VerantisWebhooks', "
        "'http://127.0.0.1:9/') ON CONFLICT DO NOTHING;"
        "INSERT INTO kaldo_mat.integracao_recurso (id_integracao_api, nome_recurso) VALUES (24001, 'Reclassificacao')"));
    // The rows are deleted in this order because the resource belongs to the integration and would
    // otherwise point to a row that is gone.
    restaura_.push_back(QStringLiteral(
        "DELETE FROM kaldo_mat.integracao_recurso WHERE id_integracao_api = 24001;"
        "DELETE FROM kaldo_mat.integracao_api WHERE id_integracao_api = 24001;"
        "DELETE FROM kaldo_ven.item_pedido_lote WHERE id_item_pedido_lote = 24001;"
        "DELETE FROM kaldo_ven.conta_corrente_produto WHERE sequencial_conta_corrente = 24001"));
    // An answer other than "OK" counts as a failure, and its text is shown after a fixed heading.
    WebhookFalso::resposta = QStringLiteral("Recurso indisponível (503)");
    PesquisaTudo();
    Marca({24001});
    ui.ExpectConfirm(kConfirma, mrYes);
    EsperaErro(QStringLiteral("Erro ao comunicar com o WebHooks \rRecurso indisponível (503)"));
    r = ui.robot.Click(f->b_faturar);
    EXPECT_EQ(r.message, QStringLiteral("Erro ao comunicar com o WebHooks \rRecurso indisponível (503)"));
    // Exactly one call with these arguments was recorded. A repeated or differently composed call
    // would change the list.
    EXPECT_EQ(WebhookFalso::chamadas, QStringList{QStringLiteral("24001|I|FAT|N")});
    EXPECT_EQ(Situacoes(24001), QStringLiteral("AA"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM kaldo_fis.mdfe WHERE sequencial_romaneio = 24001")),
              QStringLiteral("0"));
    // Not in this version: named, and undone the same way.
    FabricaReclassificacao() = nullptr;
    // The load list is not ticked again: the failed run left the list and its tick as they were,
    // so the user can repeat the command directly.
    ui.ExpectConfirm(kConfirma, mrYes);
    EsperaErro(QStringLiteral("Erro ao comunicar com o WebHooks \rReclassificação não disponível nesta versão"));
    r = ui.robot.Click(f->b_faturar);
    EXPECT_EQ(r.message, QStringLiteral("Erro ao comunicar com o WebHooks \rReclassificação não disponível nesta versão"));
    EXPECT_EQ(Notas(24001), 0);
    // Answered "OK": invoiced.
    FabricaReclassificacao() = [] { return std::make_unique<WebhookFalso>(); };
    WebhookFalso::resposta = QStringLiteral("OK");
    ui.ExpectConfirm(kConfirma, mrYes);
    ui.ExpectMessage(mtInformation, kConcluido);
    EXPECT_TRUE(ui.robot.Click(f->b_faturar).Ok());
    EXPECT_EQ(Situacoes(24001), QStringLiteral("FF"));
}

// The webhook step with this version's module: a real post to the webhooks
// API, logged; a refusal stops the run with the API's text.
TEST_F(Faturar, TheWebhookStepPostsTheLoadListAndStopsOnTheApisText) {
    // Starts a small server that stands for the webhooks API. Its address is written into the
    // integration row below, so it must be running before that row is made.
    kaldo::test::FakeWebhooks fake(QStringLiteral("integrador"), QStringLiteral("s3nh@"));
    ASSERT_TRUE(fake.Start());
    FabricaReclassificacao() = nullptr;
    InstalaServicosFaturamento();
    AbreEmpresa24();
    // The lot refers to product 24002, whose code becomes P24002 here; that is the code the
    // refusal text names. The server's address is inserted between the two halves of the
    // statement.
    Executa(QStringLiteral(
        "INSERT INTO kaldo_fis.tipo_item_efd (id_tipo_item_efd) VALUES (24001) ON CONFLICT DO NOTHING;"
        "UPDATE kaldo_mat.material SET id_tipo_item_efd = 24001 WHERE codigo_material = 24001;"
        "UPDATE kaldo_ven.produto SET codigo_produto = concat('P', sequencial_produto) "
        " WHERE sequencial_produto IN (24001, 24002);"
        "INSERT INTO kaldo_ven.conta_corrente_produto (sequencial_conta_corrente, sequencial_produto) VALUES (24001, 24001) "
        "ON CONFLICT DO NOTHING;"
        "UPDATE kaldo_ven.item_pedido SET seq_conta_corrente_entrada = 24001 WHERE sequencial_item_pedido = 24101;"
        "INSERT INTO kaldo_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, sequencial_produto, "
        "lote, peso, codigo_almoxarifado) VALUES (24001, 24101, 24002, 'L-24', 11800, 1) ON CONFLICT DO NOTHING;"
        "INSERT INTO kaldo_mat.integracao_api (id_integracao_api, nome, url, usuario) VALUES (24001, "
        "'VerantisWebhooks', '") + fake.BaseUrl() + QStringLiteral("', 'integrador') ON CONFLICT DO NOTHING;"
        "INSERT INTO kaldo_mat.integracao_recurso (id_integracao_api, nome_recurso, stored_procedure) "
        "VALUES (24001, 'Reclassificacao', 'webhooks/reclassificacao')"));
    // The integration row holds the user but not the password, which is read from the settings
    // under a name ending in the integration's number.
    vcl::WriteSetting(QString::fromLatin1(kaldo::kChaveSenhaIntegracao), QStringLiteral("Api24001"), QStringLiteral("s3nh@"));
    restaura_.push_back(QStringLiteral(
        "DELETE FROM kaldo_mat.integracao_log WHERE id_integracao_recurso IN (SELECT id_integracao_recurso "
        "  FROM kaldo_mat.integracao_recurso WHERE id_integracao_api = 24001);"
        "DELETE FROM kaldo_mat.integracao_recurso WHERE id_integracao_api = 24001;"
        "DELETE FROM kaldo_mat.integracao_api WHERE id_integracao_api = 24001;"
        "DELETE FROM kaldo_ven.item_pedido_lote WHERE id_item_pedido_lote = 24001;"
        "DELETE FROM kaldo_ven.conta_corrente_produto WHERE sequencial_conta_corrente = 24001"));
    // The HTTP status is 200 and the refusal is in the body. The run has to go by the status field
    // of the answer, or it would take this reply for a success.
    fake.Responde(200, R"({"status":"Erro","message":"Produto P24002 sem cadastro"})");
    PesquisaTudo();
    Marca({24001});
    ui.ExpectConfirm(kConfirma, mrYes);
    EsperaErro(QStringLiteral("Erro ao comunicar com o WebHooks \rProduto P24002 sem cadastro"));
    ActionResult r = ui.robot.Click(f->b_faturar);
    EXPECT_EQ(r.message, QStringLiteral("Erro ao comunicar com o WebHooks \rProduto P24002 sem cadastro"));
    EXPECT_EQ(Notas(24001), 0);
    ASSERT_EQ(fake.Documentos().size(), 1);
    // The posted document is named by the load list: ROM followed by 24001.
    EXPECT_TRUE(fake.Documentos()[0].contains(QStringLiteral(R"("documento":"ROM24001")")));
    // The call log stays although the run was undone.
    EXPECT_EQ(kaldo::test::OutraSessao(QStringLiteral("SELECT count(*) FROM kaldo_mat.integracao_log WHERE chave = '24001'")),
              QStringLiteral("2"));

    fake.Responde(200, R"({"status":"OK","message":"Reclassificação recebida"})");
    ui.ExpectConfirm(kConfirma, mrYes);
    ui.ExpectMessage(mtInformation, kConcluido);
    EXPECT_TRUE(ui.robot.Click(f->b_faturar).Ok());
    EXPECT_EQ(Situacoes(24001), QStringLiteral("FF"));
    // The server has now received one document for each of the two runs.
    EXPECT_EQ(fake.Documentos().size(), 2);
}

// Distribution by hand splits the run in two. Up to the dialog everything is one transaction; it
// is committed before the dialog opens, so that other sessions can see the notes, and the manifest
// and webhook come after. Later failures can then no longer be rolled back and have to be undone
// by a separate step.
TEST_F(Faturar, DistributionByHandCommitsTheInvoiceBeforeItsDialogAndReportsALaterFailure) {
    // The list asks for distribution and the company does it by hand, so the user gets a question.
    // With the list's flag alone, as in the case "no distribution" above, the run refuses.
    Executa(QStringLiteral("UPDATE kaldo_ven.parametros SET distribuicao_marchant = 'M' WHERE codigo_empresa = 24;"
                           "UPDATE kaldo_ven.romaneio SET distribuir = 'C' WHERE sequencial_romaneio = 24001"));
    AbreEmpresa24();
    Marca({24001});
    // Not in this version: refused, nothing kept.
    ui.ExpectConfirm(kConfirma, mrYes);
    ui.ExpectConfirm(QStringLiteral("Deseja distribuir?"), mrYes);
    // Nothing has been put into ExibeGeraNotaSaida yet, so a Yes cannot be carried out. The error
    // comes before the commit, which is why no note remains.
    EsperaErro(QStringLiteral("Distribuição não disponível nesta versão"));
    ActionResult r = ui.robot.Click(f->b_faturar);
    EXPECT_EQ(r.message, QStringLiteral("Distribuição não disponível nesta versão"));
    EXPECT_EQ(Notas(24001), 0);
    // No: the invoice without buyers' notes.
    ui.ExpectConfirm(kConfirma, mrYes);
    ui.ExpectConfirm(QStringLiteral("Deseja distribuir?"), mrNo);
    ui.ExpectMessage(mtInformation, kConcluido);
    EXPECT_TRUE(ui.robot.Click(f->b_faturar).Ok());
    // After a No the run concludes in its normal way, and distribuido tells the rest of the screen
    // that no distribution took place.
    EXPECT_FALSE(f->distribuido);
    EXPECT_EQ(Notas(24001), 2);

    // Yes: the dialog sees the invoice committed; the manifest comes after it.
    Reinicia();
    Executa(QStringLiteral("UPDATE kaldo_ven.parametros SET distribuicao_marchant = 'M' WHERE codigo_empresa = 24;"
                           "UPDATE kaldo_ven.romaneio SET distribuir = 'C' WHERE sequencial_romaneio = 24001"));
    QString vistoPeloDialogo;
    // Starts as true so that the check below also fails if the dialog was never called, and not
    // just if it was called inside a transaction.
    bool transacaoAberta = true;
    // Takes the dialog's place and records what it finds: whether the screen's connection still
    // has a transaction open, and how many notes another session can see at that moment.
    ExibeGeraNotaSaida() = [&](TF_Faturamento* dono) {
        transacaoAberta = dono->Q_Romaneio->Database()->InTransaction();
        vistoPeloDialogo = kaldo::test::OutraSessao(
            QStringLiteral("SELECT count(*) FROM kaldo_mat.nota_saida WHERE sequencial_romaneio = 24001"));
    };
    PesquisaTudo();
    Marca({24001});
    ui.ExpectConfirm(kConfirma, mrYes);
    ui.ExpectConfirm(QStringLiteral("Deseja distribuir?"), mrYes);
    ui.ExpectMessage(mtInformation, kConcluido);
    EXPECT_TRUE(ui.robot.Click(f->b_faturar).Ok());
    EXPECT_FALSE(transacaoAberta);
    EXPECT_EQ(vistoPeloDialogo, QStringLiteral("2"));
    EXPECT_TRUE(f->distribuido);
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM kaldo_fis.mdfe WHERE sequencial_romaneio = 24001")),
              QStringLiteral("1"));

    // The dialog undid the invoice: the run stops before the manifest.
    Reinicia();
    Executa(QStringLiteral("UPDATE kaldo_ven.parametros SET distribuicao_marchant = 'M' WHERE codigo_empresa = 24;"
                           "UPDATE kaldo_ven.romaneio SET distribuir = 'C' WHERE sequencial_romaneio = 24001"));
    // Here the dialog itself returns the orders to approved, as a user might do from it. The run
    // has to look at the orders again after the dialog, or it would write a manifest for a load
    // list that is no longer invoiced.
    ExibeGeraNotaSaida() = [&](TF_Faturamento*) {
        Executa(QStringLiteral("UPDATE kaldo_ven.pedido SET situacao = 'A' WHERE sequencial_romaneio = 24001"));
    };
    PesquisaTudo();
    Marca({24001});
    ui.ExpectConfirm(kConfirma, mrYes);
    ui.ExpectConfirm(QStringLiteral("Deseja distribuir?"), mrYes);
    ui.ExpectMessage(mtWarning, QStringLiteral("O faturamento do Romaneio 24001 foi desfeito. O MDFe e a reclassificação "
                                               "não foram gerados."));
    // A warning and an abort, not an error: the undo was wanted, and there is nothing left for the
    // run to reverse.
    EXPECT_TRUE(ui.robot.Click(f->b_faturar).Aborted());
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM kaldo_fis.mdfe WHERE sequencial_romaneio = 24001")),
              QStringLiteral("0"));

    // A failure after the dialog is reported as such, never as done, and
    // leaves neither the invoicing nor its notes.
    Reinicia();
    Executa(QStringLiteral("UPDATE kaldo_ven.parametros SET distribuicao_marchant = 'M' WHERE codigo_empresa = 24;"
                           "UPDATE kaldo_ven.romaneio SET distribuir = 'C' WHERE sequencial_romaneio = 24001"));
    // Removing the plate while the dialog is open makes the manifest fail after the commit. The
    // plate was there when the run started, so no earlier step could have noticed.
    ExibeGeraNotaSaida() = [&](TF_Faturamento*) {
        Executa(QStringLiteral("UPDATE kaldo_ven.romaneio SET placa_veiculo = NULL WHERE sequencial_romaneio = 24001"));
    };
    PesquisaTudo();
    Marca({24001});
    ui.ExpectConfirm(kConfirma, mrYes);
    ui.ExpectConfirm(QStringLiteral("Deseja distribuir?"), mrYes);
    EsperaErro(QStringLiteral("Problemas ao gerar o MDFe e a reclassificação do Romaneio 24001 (o faturamento foi "
                              "desfeito):\rO romaneio 24001 não possui placa de veículo para o MDF-e."));
    r = ui.robot.Click(f->b_faturar);
    EXPECT_EQ(r.outcome, ActionResult::ExceptionHandled);
    EXPECT_TRUE(r.message.startsWith(QStringLiteral("Problemas ao gerar o MDFe e a reclassificação do Romaneio 24001")))
        << r.message.toStdString();
    // The notes had been committed, so their absence shows that the run removed them in a separate
    // undo. The orders are approved again as well.
    EXPECT_EQ(Notas(24001), 0);
    EXPECT_EQ(Situacoes(24001), QStringLiteral("AA"));
}

// After a Yes to the distribution the invoice is committed: a later failure
// is undone and said so, or, when the undo cannot run, the user learns that
// the invoice stays and which notes it holds; no undo is claimed that did not run.
TEST_F(Faturar, AfterTheDistributionDialogEveryFailureIsUndoneOrNamedAsKept) {
    // Kept as a function because Reinicia puts both values back, so each part of the test has to
    // set them again.
    const auto distribuicaoManual = [] {
        Executa(QStringLiteral("UPDATE kaldo_ven.parametros SET distribuicao_marchant = 'M' WHERE codigo_empresa = 24;"
                               "UPDATE kaldo_ven.romaneio SET distribuir = 'C' WHERE sequencial_romaneio = 24001"));
    };
    // Lists the committed note numbers in ascending order with ", " between them, the same form in
    // which the message shows them. Another session is used so that the list shows what is really
    // stored.
    const auto notasGravadas = [] {
        return kaldo::test::OutraSessao(QStringLiteral(
            "SELECT string_agg(n.numero_nota::text, ', ' ORDER BY n.numero_nota) FROM kaldo_mat.nota_saida n "
            "JOIN kaldo_ven.romaneio r ON r.sequencial_romaneio = n.sequencial_romaneio "
            "WHERE COALESCE(r.sequencial_romaneio_mestre, r.sequencial_romaneio) = 24001"));
    };
    // Puts together the full message for an invoice that stays: the step that failed, its error,
    // the error of the undo, and the notes still stored. It has to be called while the message is
    // on show, because the note numbers do not exist before the run.
    const auto mantido = [&](const QString& etapa, const QString& erro, const QString& erroDesfazer) {
        return etapa + QStringLiteral("24001:\r") + erro + QStringLiteral("\rNão foi possível desfazer o faturamento:\r") +
               erroDesfazer + QStringLiteral("\rO faturamento do Romaneio 24001 continua gravado sem o MDFe e a "
                                             "reclassificação (notas ") +
               notasGravadas() + QStringLiteral("). Desfaça-o na tela \"Notas Faturadas\".");
    };
    const QString kMdfe = QStringLiteral("Problemas ao gerar o MDFe e a reclassificação do Romaneio ");

    // The dialog itself fails: the invoice is undone and the failure named.
    distribuicaoManual();
    // The exception comes out of the dialog, after the commit. The message names the distribution
    // and not the manifest as the failed step, and the invoice is undone all the same.
    ExibeGeraNotaSaida() = [](TF_Faturamento*) { throw Exception(QStringLiteral("Falha na tela de distribuição.")); };
    AbreEmpresa24();
    Marca({24001});
    ui.ExpectConfirm(kConfirma, mrYes);
    ui.ExpectConfirm(QStringLiteral("Deseja distribuir?"), mrYes);
    EsperaErro(QStringLiteral("Problemas na distribuição do Romaneio 24001 (o faturamento foi desfeito):\r"
                              "Falha na tela de distribuição."));
    ActionResult r = ui.robot.Click(f->b_faturar);
    EXPECT_EQ(r.outcome, ActionResult::ExceptionHandled);
    EXPECT_EQ(Notas(24001), 0);
    EXPECT_EQ(Situacoes(24001), QStringLiteral("AA"));

    // The manifest fails and so does the undo: both errors, and the invoice
    // named as kept.
    Reinicia();
    distribuicaoManual();
    // The trigger refuses to delete any note, which makes the undo fail after the manifest has
    // failed. The undo text drops the trigger before its function, since the function cannot be
    // dropped while the trigger uses it.
    Muda(QStringLiteral("CREATE FUNCTION public.teste_recusa_exclusao() RETURNS trigger LANGUAGE plpgsql AS "
                        "$$BEGIN RAISE EXCEPTION 'Exclusão de nota recusada.'; END$$;"
                        "CREATE TRIGGER teste_recusa_exclusao BEFORE DELETE ON kaldo_mat.nota_saida "
                        "FOR EACH ROW EXECUTE FUNCTION public.teste_recusa_exclusao()"),
         QStringLiteral("DROP TRIGGER teste_recusa_exclusao ON kaldo_mat.nota_saida;"
                        "DROP FUNCTION public.teste_recusa_exclusao()"));
    ExibeGeraNotaSaida() = [](TF_Faturamento*) {
        Executa(QStringLiteral("UPDATE kaldo_ven.romaneio SET placa_veiculo = NULL WHERE sequencial_romaneio = 24001"));
    };
    PesquisaTudo();
    Marca({24001});
    ui.ExpectConfirm(kConfirma, mrYes);
    ui.ExpectConfirm(QStringLiteral("Deseja distribuir?"), mrYes);
    QString mostrado;
    // The text cannot be given in advance because it contains the new note numbers. It is compared
    // when the box appears, and a copy is kept for the checks after the click.
    ui.ExpectMessageBox(QString(), Application->Title()).TextMatching([&](const QString& t) {
        mostrado = t;
        return t == mantido(kMdfe, QStringLiteral("O romaneio 24001 não possui placa de veículo para o MDF-e."),
                            QStringLiteral("Exclusão de nota recusada."));
    });
    r = ui.robot.Click(f->b_faturar);
    EXPECT_EQ(r.outcome, ActionResult::ExceptionHandled);
    // This word stands in the messages that report a completed undo. Here the undo failed, so it
    // must not appear; the advice at the end of the message uses other forms of the verb.
    EXPECT_FALSE(mostrado.contains(QStringLiteral("desfeito"))) << mostrado.toStdString();
    // The stored data must agree with the message: both notes remain and both orders are still
    // invoiced.
    EXPECT_EQ(Notas(24001), 2);
    EXPECT_EQ(Situacoes(24001), QStringLiteral("FF"));
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
}

// The hardest failure after the commit: the connection itself is gone, so neither the manifest nor
// the undo can run on it. The message must still name the notes that stay, although the session
// that made them can no longer be asked.
TEST_F(Faturar, AConnectionLostAtTheManifestAfterTheDistributionNamesTheNotesThatStay) {
    Executa(QStringLiteral("UPDATE kaldo_ven.parametros SET distribuicao_marchant = 'M' WHERE codigo_empresa = 24;"
                           "UPDATE kaldo_ven.romaneio SET distribuir = 'C' WHERE sequencial_romaneio = 24001"));
    // The server ends the session that writes the manifest.
    // As its owner: the session runs as the application role, which may not end a superuser's backend.
    Muda(QStringLiteral("CREATE FUNCTION public.teste_encerra_sessao() RETURNS trigger LANGUAGE plpgsql SECURITY DEFINER AS "
                        "$$BEGIN PERFORM pg_terminate_backend(pg_backend_pid()); RETURN NEW; END$$;"
                        "CREATE TRIGGER teste_encerra_sessao BEFORE INSERT ON kaldo_fis.mdfe "
                        "FOR EACH ROW EXECUTE FUNCTION public.teste_encerra_sessao()"),
         QStringLiteral("DROP TRIGGER teste_encerra_sessao ON kaldo_fis.mdfe;"
                        "DROP FUNCTION public.teste_encerra_sessao()"));
    // A dialog that does nothing is enough: the Yes alone causes the commit, and the failure comes
    // from the trigger.
    ExibeGeraNotaSaida() = [](TF_Faturamento*) {};
    AbreEmpresa24();
    Marca({24001});
    ui.ExpectConfirm(kConfirma, mrYes);
    ui.ExpectConfirm(QStringLiteral("Deseja distribuir?"), mrYes);
    QString mostrado;
    // Any text is accepted here, because the wording of a lost connection comes from the database
    // library. The parts the program writes itself are checked one by one after the click.
    ui.ExpectMessageBox(QString(), Application->Title()).TextMatching([&](const QString& t) {
        mostrado = t;
        return true;
    });
    const ActionResult r = ui.robot.Click(f->b_faturar);
    EXPECT_EQ(r.outcome, ActionResult::ExceptionHandled);
    // The numbers are read through another session, as the screen's own was ended. The ASSERT on
    // the result guards the check of the message's ending, which would have no numbers to compare
    // without it.
    const QString notas = kaldo::test::OutraSessao(QStringLiteral(
        "SELECT string_agg(numero_nota::text, ', ' ORDER BY numero_nota) FROM kaldo_mat.nota_saida "
        "WHERE sequencial_romaneio = 24001"));
    ASSERT_FALSE(notas.isEmpty());
    EXPECT_TRUE(mostrado.startsWith(QStringLiteral("Problemas ao gerar o MDFe e a reclassificação do Romaneio 24001:\r")))
        << mostrado.toStdString();
    EXPECT_TRUE(mostrado.contains(QStringLiteral("\rNão foi possível desfazer o faturamento:\r"))) << mostrado.toStdString();
    EXPECT_TRUE(mostrado.endsWith(QStringLiteral("\rO faturamento do Romaneio 24001 continua gravado sem o MDFe e a "
                                                 "reclassificação (notas ") +
                                  notas + QStringLiteral("). Desfaça-o na tela \"Notas Faturadas\".")))
        << mostrado.toStdString();
    EXPECT_FALSE(mostrado.contains(QStringLiteral("desfeito"))) << mostrado.toStdString();
    // What the message says is what is stored.
    EXPECT_EQ(kaldo::test::OutraSessao(QStringLiteral(
                  "SELECT string_agg(situacao, '' ORDER BY sequencial_pedido) FROM kaldo_ven.pedido "
                  "WHERE sequencial_romaneio = 24001")),
              QStringLiteral("FF"));
    // The insert of the manifest went down with the session, so the message is right in saying
    // that the invoice stands without it.
    EXPECT_EQ(kaldo::test::OutraSessao(QStringLiteral("SELECT count(*) FROM kaldo_fis.mdfe WHERE sequencial_romaneio = 24001")),
              QStringLiteral("0"));
}

// With the distribution already recorded, the list's flag leads to buyers' notes without a
// question and without a dialog. The run concludes in one go and still sets distribuido.
TEST_F(Faturar, CarcassBuyersNotesOfAnAutomaticDistribution) {
    // One buyer, customer 24002, takes 10 units at 300 from order 24101, which gives the note's
    // value of 3000. The weight of 2400 is there to show that it does not enter the value.
    Executa(QStringLiteral(
        "UPDATE kaldo_ven.romaneio SET distribuir = 'C' WHERE sequencial_romaneio = 24001;"
        "INSERT INTO kaldo_ven.distribuicao_marchant (id_distribuicao_marchant, sequencial_pedido, codigo_cliente) "
        "VALUES (24001, 24101, 24002);"
        "INSERT INTO kaldo_ven.distribuicao_marchant_item (id_distribuicao_marchant_item, id_distribuicao_marchant, "
        "sequencial_produto, quantidade, valor_unitario, peso_marchant) VALUES (24001, 24001, 24001, 10, 300, 2400)"));
    AbreEmpresa24();
    Marca({24001});
    ui.ExpectConfirm(kConfirma, mrYes);
    ui.ExpectMessage(mtInformation, kConcluido);
    EXPECT_TRUE(ui.robot.Click(f->b_faturar).Ok());
    EXPECT_TRUE(f->distribuido);
    // The buyer's note, valued at its items' unit prices, with its payable
    // title; the renumbering takes the load list's first note (the order's
    // own), which has no payable title.
    EXPECT_EQ(Valor(QStringLiteral("SELECT concat(n.codigo_cliente, '|', tp.numero_titulo, '|', n.valor_total::float8) "
                                   "FROM kaldo_mat.nota_saida n "
                                   "JOIN kaldo_fin.titulo_pagar tp ON tp.sequencial_nota_saida = n.sequencial_nota_saida "
                                   "WHERE n.sequencial_romaneio = 24001 AND n.origem = 'M'")),
              QStringLiteral("24002|24101-1|3000"));
}

// Undoing an invoice also has to settle the note numbers it used. Numbers at the end of the
// sequence are given back; once a later number has been taken elsewhere they cannot be, so they
// are recorded for invalidation and named in the message.
TEST_F(Faturar, AnUndoAfterTheDialogGivesItsNumbersBackOrKeepsThemForInvalidation) {
    // The counter stands at 24000 and the two notes take 24001 and 24002. In the first case it
    // returns to 24000. In the second another station has taken 24003, so setting it back would
    // issue that number twice; it stays, and 24001 to 24002 is recorded as one range of series 1.
    const struct {
        bool outraEstacao;   // another workstation numbers a note while the dialog is open
        const char* contador;
        const char* inutilizar;
        const char* mensagem;
    } casos[] = {
        {false, "24000", "", ""},
        {true, "24003", "1:24001-24002",
         "\rNúmeros de NF-e não utilizados, registrados para inutilização: 24001, 24002"},
    };
    AbreEmpresa24();
    for (const auto& c : casos) {
        Reinicia();
        Executa(QStringLiteral("UPDATE kaldo_ven.parametros SET distribuicao_marchant = 'M' WHERE codigo_empresa = 24;"
                               "UPDATE kaldo_ven.romaneio SET distribuir = 'C' WHERE sequencial_romaneio = 24001"));
        ExibeGeraNotaSaida() = [&](TF_Faturamento*) {
            // A boleto stored for each title, then the manifest is made to fail.
            Executa(QStringLiteral(
                "INSERT INTO kaldo_fin.titulo_receber_boleto (id_titulo_receber_boleto, sequencial_titulo_receber, "
                "nome_arquivo, origem) SELECT nextval('kaldo_fin.sq_titulo_receber_boleto'), t.sequencial_titulo_receber, "
                "'boleto.pdf', 'F' FROM kaldo_fin.titulo_receber t JOIN kaldo_mat.nota_saida n ON "
                "n.sequencial_nota_saida = t.sequencial_nota_saida WHERE n.sequencial_romaneio = 24001;"
                "UPDATE kaldo_ven.romaneio SET placa_veiculo = NULL WHERE sequencial_romaneio = 24001"));
            // Takes the next number as another station would, 24003, without making a note of it.
            // This happens after the commit and before the undo.
            if (c.outraEstacao)
                Executa(QStringLiteral("SELECT kaldo_ven_pkg_nota_saida.proximo_numero_nota(24)"));
        };
        PesquisaTudo();
        Marca({24001});
        ui.ExpectConfirm(kConfirma, mrYes);
        ui.ExpectConfirm(QStringLiteral("Deseja distribuir?"), mrYes);
        // The error ends with the line about unused numbers in the second case and with nothing
        // more in the first, as the case's text is then empty.
        EsperaErro(QStringLiteral("Problemas ao gerar o MDFe e a reclassificação do Romaneio 24001 (o faturamento foi "
                                  "desfeito):\rO romaneio 24001 não possui placa de veículo para o MDF-e.") +
                   QString::fromUtf8(c.mensagem));
        const ActionResult r = ui.robot.Click(f->b_faturar);
        EXPECT_EQ(r.outcome, ActionResult::ExceptionHandled) << c.outraEstacao;
        EXPECT_EQ(Notas(24001), 0);
        EXPECT_EQ(Valor(QStringLiteral("SELECT ultimo_numero FROM kaldo_mat.contador_numero_nfe WHERE codigo_empresa = 24 "
                                       "AND tipo = 'NS'")),
                  QString::fromLatin1(c.contador))
            << c.outraEstacao;
        // Each open range is written as series, first number and last number. With no range the
        // aggregate is null and is compared as an empty text.
        EXPECT_EQ(Valor(QStringLiteral("SELECT string_agg(concat(serie, ':', numero_inicial, '-', numero_final), ' ' ORDER BY "
                                       "numero_inicial) FROM kaldo_mat.inutilizacao_nfe WHERE codigo_empresa = 24 AND "
                                       "numero_protocolo IS NULL AND indicador_operacao = 1")),
                  QString::fromLatin1(c.inutilizar))
            << c.outraEstacao;
        // The titles went, and their stored boletos with them.
        EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM kaldo_fin.titulo_receber_boleto b WHERE NOT EXISTS (SELECT 1 "
                                       "FROM kaldo_fin.titulo_receber t WHERE t.sequencial_titulo_receber = "
                                       "b.sequencial_titulo_receber)")),
                  QStringLiteral("0"));
    }
    // A boleto row needs its title.
    EXPECT_ANY_THROW(Executa(QStringLiteral(
        "INSERT INTO kaldo_fin.titulo_receber_boleto (id_titulo_receber_boleto, sequencial_titulo_receber) VALUES "
        "(nextval('kaldo_fin.sq_titulo_receber_boleto'), -24001)")));
}

// After the notes are made, the receivable titles are given the note's number in place of their
// first one. Whether that happens depends on the environment in the company's parameters, and the
// payable titles are renumbered by a rule of their own.
TEST_F(Faturar, TitleNumbersFollowTheParametersEnvironmentAndTheFirstNoteOfAnyOrigin) {
    const QString titulos = QStringLiteral(
        "SELECT string_agg(t.numero_titulo, ' ' ORDER BY t.sequencial_pedido) FROM kaldo_fin.titulo_receber t "
        "JOIN kaldo_mat.nota_saida n ON n.sequencial_nota_saida = t.sequencial_nota_saida WHERE n.sequencial_romaneio = 24001");
    // Homologation in the company's parameters (production in the company row): not renumbered.
    Executa(QStringLiteral("UPDATE kaldo_ven.parametros SET identificacao_ambiente_nfe = 2 WHERE codigo_empresa = 24"));
    AbreEmpresa24();
    Marca({24001});
    ui.ExpectConfirm(kConfirma, mrYes);
    ui.ExpectMessage(mtInformation, kConcluido);
    EXPECT_TRUE(ui.robot.Click(f->b_faturar).Ok());
    // The titles keep the numbers they were created with.
    EXPECT_EQ(Valor(titulos), QStringLiteral("94101-1 94102-1"));

    Reinicia();
    PesquisaTudo();
    Marca({24001});
    ui.ExpectConfirm(kConfirma, mrYes);
    ui.ExpectMessage(mtInformation, kConcluido);
    EXPECT_TRUE(ui.robot.Click(f->b_faturar).Ok());
    // Reinicia has put the parameter back, so now each title takes its note's number and keeps the
    // "-1": the notes are 24001 and 24002.
    EXPECT_EQ(Valor(titulos), QStringLiteral("24001-1 24002-1"));
    // Payable titles of the first note (an invoice note, not a buyer's):
    // with "-" digits, number, suffix; without it the digits, number, "-", row.
    Executa(QStringLiteral("INSERT INTO kaldo_fin.titulo_pagar (sequencial_titulo_pagar, numero_titulo, sequencial_nota_saida) "
                           "SELECT 24900 + x.k, x.numero, n.sequencial_nota_saida FROM kaldo_mat.nota_saida n, "
                           "(VALUES (1, 'X24101-3'), (2, 'AB77')) x(k, numero) WHERE n.sequencial_pedido = 24101"));
    // The function is called for what it does to the titles. Its result is not used, and the outer
    // SELECT 1 just gives Valor something to read.
    Valor(QStringLiteral("SELECT 1 FROM (SELECT kaldo.atualiza_nr_titulo_marchant(24001)) x"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT string_agg(numero_titulo, ' ' ORDER BY sequencial_titulo_pagar) FROM "
                                   "kaldo_fin.titulo_pagar WHERE sequencial_titulo_pagar BETWEEN 24901 AND 24902")),
              QStringLiteral("2410124001-3 7724001-2"));
}

TEST_F(Faturar, FinancialDocumentsOfTheNotesCarcassBuyersAndCollectionType) {
    AbreEmpresa24();
    Marca({24001});
    ui.ExpectConfirm(kConfirma, mrYes);
    ui.ExpectMessage(mtInformation, kConcluido);
    EXPECT_TRUE(ui.robot.Click(f->b_faturar).Ok());
    // Order 24101's agent becomes its customer under composition 'R'; its
    // collection type is left to the note's.
    Muda(QStringLiteral("INSERT INTO kaldo_fin.tipo_comissao (id_tipo_comissao, composicao) VALUES (24001, 'R');"
                        "INSERT INTO kaldo_fin.representante (codigo_representante, razao_social, id_entidade, "
                        "id_tipo_comissao) VALUES (24001, 'Atacadão Norte (marchant)', 24101, 24001);"
                        "UPDATE kaldo_ven.pedido SET codigo_representante = 24001, tipo_cobranca = NULL "
                        "WHERE sequencial_pedido = 24101;"
                        "UPDATE kaldo_mat.nota_saida SET tipo_cobranca = 'CA' WHERE sequencial_pedido = 24101"),
         QStringLiteral("DELETE FROM kaldo_fin.representante WHERE codigo_representante = 24001;"
                        "DELETE FROM kaldo_fin.tipo_comissao WHERE id_tipo_comissao = 24001"));
    // List 7 is emptied before it is filled, since leftover keys would add other documents to the
    // result. It is emptied again after reading, so that nothing remains for the next query that
    // uses the list.
    LimpaClausulaIn(7);
    for (const QString& nf : Valor(QStringLiteral("SELECT string_agg(id_nota_fiscal::text, ',') FROM kaldo_mat.nota_saida "
                                                  "WHERE sequencial_romaneio = 24001"))
                                 .split(QLatin1Char(',')))
        InsereClausulaIn(7, Variant(nf.toDouble()));
    TQuery* q = f->Q_Documentos_Financeiros;
    // The query reads its keys from the list when it is opened. Closing it first makes sure it
    // runs again with the keys just inserted.
    q->Close();
    q->Open();
    QStringList linhas;
    for (q->First(); !q->Eof(); q->Next())
        linhas << q->FieldByName(QStringLiteral("MARCHANT"))->AsString() + QLatin1Char('|') +
                      q->FieldByName(QStringLiteral("DUPLICATA"))->AsString();
    LimpaClausulaIn(7);
    // One row for each of the two notes, in the form MARCHANT|DUPLICATA.
    EXPECT_EQ(linhas.join(u' '), QStringLiteral("1|S 1|S"));
}

// Looks at the two sides of the weight check: which items make up the expected weight, and whose
// limits apply. A truck with a fleet type brings its own limits, and any other truck falls under
// the company's.
TEST_F(Faturar, WeighingCountsOnlyExpeditedItemsAndTheTrucksFleetLimits) {
    AbreEmpresa24();
    const QString diferenca = QStringLiteral("SELECT diferenca_peso FROM kaldo_ven.romaneio WHERE sequencial_romaneio = %1");
    // 24001 (truck without fleet type), 30 kg over; an item still in expedition weighs nothing.
    Executa(QStringLiteral("INSERT INTO kaldo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, "
                           "quantidade_faturar, quantidade, quantidade_peso, quantidade_expedido, peso_bruto, valor_unitario, "
                           "modo_embarque, expedido) VALUES (24109, 24101, 24001, 0, 0, 0, 0, 5000, 21.9, 'B', 0)"));
    PesquisaTudo();
    Marca({24001});
    ui.ExpectConfirm(kConfirma, mrNo);
    EXPECT_TRUE(ui.robot.Click(f->b_faturar).Ok());
    EXPECT_EQ(Valor(diferenca.arg(24001)), QStringLiteral("0"));
    EXPECT_EQ(f->Q_PesoRomaneios->FieldByName(QStringLiteral("PESO_TOTAL_EXPEDIDO"))->AsFloat(), 20000.0);
    // 24002 and its child on a truck whose fleet type allows 120 above and 80 below.
    const struct {
        const char* bruto;
        bool libera;
    } casos[] = {{"30120", false}, {"29920", false}, {"30121", true}, {"29919", true}};
    for (const auto& c : casos) {
        Executa(QStringLiteral("UPDATE kaldo_pec.pesagem SET peso_bruto = %1 WHERE id_pesagem = 24002").arg(QLatin1String(c.bruto)));
        PesquisaTudo();
        Marca({24002});
        if (c.libera)
            ui.ExpectModal<TF_VerificaPeso>([&](TF_VerificaPeso& v) { EXPECT_TRUE(ui.robot.Click(v.B_Sair).Ok()); });
        else
            ui.ExpectConfirm(kConfirma, mrNo);
        const ActionResult r = ui.robot.Click(f->b_faturar);
        EXPECT_TRUE(c.libera ? r.Aborted() : r.Ok()) << c.bruto;
        // The stored difference must be 0 exactly when no release was asked for, so the one
        // comparison covers both kinds of case.
        EXPECT_EQ(Valor(diferenca.arg(24002)) == QStringLiteral("0"), !c.libera) << c.bruto;
        // The column is cleared between the cases, for both lists of the weighing, so that a 0
        // left by one case cannot pass for the result of the next.
        Executa(QStringLiteral("UPDATE kaldo_ven.romaneio SET diferenca_peso = NULL WHERE id_pesagem = 24002"));
    }
}

// The monitoring column of the list is worked out from ids spread over the load list, its orders,
// its notes and their items. It reads "Enviada" when none of these levels lacks its id, so the
// test fills them in one at a time.
TEST_F(Faturar, RavexStatusIsSentOnlyWhenOrdersNotesAndItemsCarryTheirIds) {
    Executa(QStringLiteral("UPDATE kaldo_ven.parametros SET layout_integracao = 'X' WHERE codigo_empresa = 24;"
                           "UPDATE kaldo_ven.romaneio SET id_integracao_ravex = 71, id_viagem_monitoramento = 72 "
                           "WHERE sequencial_romaneio = 24001"));
    // Nothing is changed here. The call is made for its second text, which removes the note item
    // that a later step inserts.
    Muda(QStringLiteral("SELECT 1"), QStringLiteral("DELETE FROM kaldo_nfe.item_nota WHERE id_item_nota = 24901"));
    AbreEmpresa24();
    // The steps build on one another, as the data is not put back between them. One of the two ids
    // is enough for an order: 24101 gets one kind and 24102 the other. Adding a note without an id
    // then turns the result back to "Pendente", until both the note and its item have theirs.
    const struct {
        const char* passo;
        const char* sql;
        const char* monitoramento;
    } passos[] = {
        {"only the list's ids", "SELECT 1", "Pendente"},
        {"an order with neither id", "UPDATE kaldo_ven.pedido SET id_entrega_monitoramento = 81 WHERE sequencial_pedido = 24101",
         "Pendente"},
        {"every order with one of them",
         "UPDATE kaldo_ven.pedido SET id_integracao_ravex = 82 WHERE sequencial_pedido = 24102", "Enviada"},
        {"a note without its id",
         "INSERT INTO kaldo_nfe.nota_fiscal (id_nota_fiscal, situacao) VALUES (24901, 'A');"
         "INSERT INTO kaldo_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, sequencial_romaneio, codigo_empresa, "
         "sequencial_pedido, numero_nota, origem, situacao) VALUES (24901, 24901, 24001, 24, 24101, 24901, 'A', 'G');"
         "INSERT INTO kaldo_nfe.item_nota (id_item_nota, id_nota_fiscal) VALUES (24901, 24901)",
         "Pendente"},
        {"its item without its id", "UPDATE kaldo_nfe.nota_fiscal SET id_integracao_monitoramento = 91 WHERE id_nota_fiscal = 24901",
         "Pendente"},
        {"all sent", "UPDATE kaldo_nfe.item_nota SET id_integracao_monitoramento = 92 WHERE id_item_nota = 24901", "Enviada"},
    };
    for (const auto& p : passos) {
        Executa(QString::fromUtf8(p.sql));
        PesquisaTudo();
        // The search reloads the list, which is what makes the column be worked out again. Without
        // the ASSERT a failed Locate would leave the check on some other load list.
        ASSERT_TRUE(f->Q_Romaneio->Locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), 24001)) << p.passo;
        EXPECT_EQ(f->Q_Romaneio->FieldByName(QStringLiteral("MONITORAMENTO"))->AsString(),
                  QString::fromLatin1(p.monitoramento))
            << p.passo;
    }
}

// Two workstations invoice one load list at once: the second run waits for
// the first and then finds its orders invoiced, so every order keeps one note
// (and one number). The first session holds its run open while the second
// starts.
TEST_F(Faturar, TwoSessionsInvoicingOneLoadListAtOnceMakeOneNoteAnOrder) {
    // Two plain connections are used instead of the screen, because the two runs must overlap and
    // the screen's call would not return until its run had ended.
    PGconn* a = kaldo::test::Connect();
    PGconn* b = kaldo::test::Connect();
    // Runs a statement and waits for it. Commands such as BEGIN and queries that return rows
    // report different success codes, so both are accepted, and the result is freed in either
    // case.
    auto exec = [](PGconn* c, const char* sql) {
        PGresult* r = PQexec(c, sql);
        const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK || PQresultStatus(r) == PGRES_TUPLES_OK;
        EXPECT_TRUE(ok) << sql << ": " << PQresultErrorMessage(r);
        PQclear(r);
    };
    const QString contador = QStringLiteral(
        "SELECT ultimo_numero FROM kaldo_mat.contador_numero_nfe WHERE codigo_empresa = 24 AND tipo = 'NS'");
    // The counter is read before the first run, so the final check can say how many numbers were
    // used whatever the starting value is.
    const int antes = Valor(contador).toInt();
    exec(a, "BEGIN");
    exec(a, "SELECT kaldo_ven_pkg_nota_saida.faturamento(24001)");
    exec(b, "BEGIN");
    // The query is sent without waiting for its answer. A waiting call would block this thread,
    // and the commit of the first session, which is what releases the second, could then never be
    // reached.
    ASSERT_EQ(PQsendQuery(b, "SELECT kaldo_ven_pkg_nota_saida.faturamento(24001)"), 1);
    // The second run is waiting for a lock of the first before the first commits.
    PGconn* olha = kaldo::test::Connect();
    // Asks the server whether the second session's process is waiting for a lock. This shows that
    // the runs really overlap; a commit made too early would let them run one after the other and
    // the test would prove nothing.
    const std::string espera = "SELECT count(*) FROM pg_stat_activity WHERE pid = " + std::to_string(PQbackendPID(b)) +
                               " AND wait_event_type = 'Lock'";
    auto esperando = [&] {
        PGresult* r = PQexec(olha, espera.c_str());
        const bool sim = PQresultStatus(r) == PGRES_TUPLES_OK && std::string(PQgetvalue(r, 0, 0)) == "1";
        PQclear(r);
        return sim;
    };
    bool bloqueada = false;
    // Asks up to 5000 times with a pause of a millisecond, so the wait is at least five seconds
    // before it gives up. The loop ends as soon as the lock is seen, and the flag keeps the last
    // answer.
    for (int i = 0; i < 5000 && !(bloqueada = esperando()); ++i) QThread::msleep(1);
    PQfinish(olha);
    ASSERT_TRUE(bloqueada);
    exec(a, "COMMIT");
    bool falhou = false;
    // The results of the sent query are read until there are none left, because the connection
    // accepts no further command before that. A single failed result is enough to set the flag.
    while (PGresult* r = PQgetResult(b)) {
        falhou = falhou || PQresultStatus(r) != PGRES_TUPLES_OK;
        PQclear(r);
    }
    EXPECT_FALSE(falhou) << PQerrorMessage(b);
    exec(b, "COMMIT");
    PQfinish(a);
    PQfinish(b);
    // Two orders, two notes and two titles, and the counter has moved by two. A second run that
    // did not see the first one's work would have doubled the notes and titles and moved the
    // counter by four.
    EXPECT_EQ(Situacoes(24001), QStringLiteral("FF"));
    EXPECT_EQ(Notas(24001), 2);
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM kaldo_fin.titulo_receber t JOIN kaldo_ven.pedido p "
                                   "ON p.sequencial_pedido = t.sequencial_pedido WHERE p.sequencial_romaneio = 24001")),
              QStringLiteral("2"));
    EXPECT_EQ(Valor(contador).toInt(), antes + 2);
}

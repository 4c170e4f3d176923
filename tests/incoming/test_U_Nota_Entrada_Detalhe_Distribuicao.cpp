// The cost distribution of an incoming note on the demo of company 1490:
// the balance, the origin of a line, the cost-system date, the rights, the
// checks before a line is stored, the line dialog and the apportionment table.
#include "core/U_KALDO.h"
#include "forms/base/C_PesquisaGlobal.h"
#include "forms/base/C_PesquisaGlobal2.h"
#include "incoming/invoices/detail/U_Nota_Entrada_Detalhe_Dialogos.h"
#include "incoming/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "incoming/invoices/list/U_Nota_Entrada_Novo.h"
#include "platform/db/db.h"
#include "platform/sys/SysUtils.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ui.h"
#include "tests/incoming/NotaEntradaFixture.h"

#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QWidget>

using namespace vcl;
using namespace kaldo;
using namespace kaldo::test;

namespace {

using Detalhe = TF_Nota_Entrada_Detalhe_Novo;
using Linha = TF_Nota_Entrada_Detalhe_Custo_Novo;

// The SQL texts below write the number out, so changing this constant alone does not move the
// cases to another note. 149001 is also the key of a cost line, a commitment, a cost object, an
// account and a supplier; the column next to it tells which one is meant.
constexpr int kNota = 149001;   // 1.000,00 over lines 149001 (600,00) and 149002 (400,00)

// Fixture for the cost distribution: it loads the demo of company 1490, gives the session's user
// an employee record with both distribution rights and two cost objects, and rebuilds the note's
// lines after each case. Altera runs a script inside the note's detail screen, Custos shows what
// is stored in the database, and Pendente shows the balance on the screen.
class DistribuicaoNota : public ListaNotas {
protected:
    void InsertRows() override {
        ListaNotas::InsertRows();
        CarregaDemo("empresa_1490_titulos_nota_entrada.sql");
        // The user gets an employee row only if there is none yet; the UPDATE after it then sets
        // the code 149900 and both rights in either case. The cost objects are granted to that
        // code, so the grants have to come after it.
        RunAll("INSERT INTO kaldo.empresas_permitidas_dados (usuario, codigo_empresa) VALUES (upper(session_user), 1490);"
               "INSERT INTO kaldo_fin.especie_titulo_usuario (id_especie_titulo, usuario) VALUES (149001, upper(session_user));"
               "DELETE FROM kaldo_rh.funcionario WHERE codigo_funcionario = 149900;"
               "INSERT INTO kaldo_rh.funcionario (username, codigo_funcionario, nome, permite_excluir_distrib_fin, alterar_distribuicao)"
               " SELECT upper(session_user), 149900, 'Usuário dos testes', 1, 1"
               "  WHERE NOT EXISTS (SELECT 1 FROM kaldo_rh.funcionario WHERE username = upper(session_user));"
               "UPDATE kaldo_rh.funcionario SET codigo_funcionario = 149900, permite_excluir_distrib_fin = 1, alterar_distribuicao = 1"
               " WHERE username = upper(session_user);"
               "INSERT INTO kaldo_ger.objeto_custo_funcionario VALUES (149001, 149900), (149002, 149900);"
               "SELECT kaldo_pkg_kaldo.set_empresa(1490)");
    }
    // The cases store their changes for real, through the screen or by SQL, so the two lines are
    // deleted and written again as 600 and 400 instead of being corrected. The configuration goes
    // back as well: the cost-system date five days in the past, the chart not unified and the
    // payment approval empty. Changes to tables that are not named here have to be undone by the
    // case that makes them.
    void TearDown() override {
        RunAll("DELETE FROM kaldo_mat.nota_entrada_custo WHERE sequencial_nota_entrada = 149001;"
               "INSERT INTO kaldo_mat.nota_entrada_custo (id_nota_entrada_custo, sequencial_nota_entrada, codigo_empenho, codigo_objeto_custo,"
               " valor, origem) VALUES (149001, 149001, 149001, 149001, 600, 'M'), (149002, 149001, 149001, 149002, 400, 'M');"
               "UPDATE kaldo_mat.nota_entrada SET valor_total = 1000, situacao = 'A' WHERE sequencial_nota_entrada = 149001;"
               "DELETE FROM kaldo_fin.titulo_pagar WHERE sequencial_titulo_pagar BETWEEN 149040 AND 149049;"
               "DELETE FROM kaldo_mat.objeto_custo_item_entrada WHERE sequencial_nota_entrada = 149001;"
               "DELETE FROM kaldo_ger.objeto_custo_funcionario WHERE codigo_funcionario = 149900;"
               "DELETE FROM kaldo_rh.funcionario WHERE codigo_funcionario = 149900;"
               "DELETE FROM kaldo_fin.especie_titulo_usuario WHERE usuario = upper(session_user);"
               "DELETE FROM kaldo.empresas_permitidas_dados WHERE codigo_empresa = 1490 AND usuario = upper(session_user);"
               "UPDATE kaldo.config_kaldo SET data_sistema_custo_ne = date_trunc('day', LOCALTIMESTAMP(0)) - interval '5 days',"
               " plano_contas_unificado = 0, aprovacao_pagamento = NULL;"
               "SELECT kaldo_pkg_kaldo.set_empresa(1360)");
        ListaNotas::TearDown();
    }
    // The text is cut at every semicolon, also inside quotes, so a statement that contains one has
    // to go through Run. Empty parts are skipped, which makes an empty text a valid step that does
    // nothing.
    void RunAll(const char* sql) {
        for (const QString& s : Q(sql).split(u';', Qt::SkipEmptyParts)) Run(s);
    }
    // The header belongs to the list form's query, and the detail screen edits that same dataset.
    // A value set through this field therefore shows up in the open dialog at once.
    TField* Campo(const char* nome) { return form->Q_Nota_Entrada->FieldByName(Q(nome)); }
    // Opens the detail of the note with key chave on the cost tab, runs script in it, drops any
    // open edit of the header and leaves. It returns after the dialog has closed, so a case can
    // call it several times and change the tables in between.
    void Altera(int chave, std::function<void(Detalhe&)> script) {
        Mostra();
        // Closed notes listed too; what the previous case changed read again.
        form->Q_Nota_Entrada->Close();
        // The parameter is set while the query is closed, so the Open that follows runs with it.
        form->Q_Nota_Entrada->ParamByName(Q("FECHADA")).SetAsString(Q("S"));
        form->Q_Nota_Entrada->Open();
        ASSERT_TRUE(form->Q_Nota_Entrada->Locate(Q("SEQUENCIAL_NOTA_ENTRADA"), chave)) << chave;
        ui.ExpectModal<Detalhe>([&](Detalhe& d) {
            EXPECT_TRUE(ui.robot.SelectTab(d.TabSheetCusto).Ok());
            script(d);
            if (form->Q_Nota_Entrada->State() == dsEdit) form->Q_Nota_Entrada->Cancel();
            ui.robot.Click(d.B_Sair);
        });
        EXPECT_TRUE(ui.robot.Click(form->B_Altera).Ok());
        ASSERT_TRUE(ui.Done()) << ui.Failures().join(u'\n').toStdString();
    }
    // Joins the first column of every row with blanks. It uses a query of its own, so it sees what
    // is stored and not what a dataset of the screen holds unsaved; no rows give an empty string.
    QString Linhas(const QString& sql) {
        TQuery q;
        q.SetDatabaseName(Q("Data_Base"));
        q.SQL().SetText(sql);
        q.Open();
        QStringList r;
        for (; !q.Eof(); q.Next()) r << q.Fields()[0]->AsString();
        return r.join(u' ');
    }
    // The note's lines: commitment|cost object|value|origin.
    QString Custos() {
        // concat_ws leaves NULL values out, so a missing cost object is written as 0 to keep the
        // four parts in place. The number mask holds up to four digits before the point: 600
        // becomes "600.00".
        return Linhas(Q("SELECT concat_ws('|', codigo_empenho, COALESCE(codigo_objeto_custo, 0), to_char(valor, 'FM9990.00'), origem)"
                        "  FROM kaldo_mat.nota_entrada_custo WHERE sequencial_nota_entrada = 149001 ORDER BY id_nota_entrada_custo"));
    }
    // This is the displayed text, hence the comma and the thousands point in the expected values.
    QString Pendente(Detalhe& d) { return d.Q_Total_Custo->FieldByName(Q("A_DISTRIBUIR"))->DisplayText(); }
    // The dialog left without saving.
    void Desiste(Linha& l) {
        // Meant for a dialog whose line was changed, because only then is the question expected;
        // an untouched line is left by clicking B_Sair directly. Answering no means the line is
        // not stored.
        ui.ExpectConfirm(Q("Dados alterados. Deseja gravar o registro?"), mrNo);
        ui.robot.Click(l.B_Sair);
    }
};

// Three openings of the screen with three balances: 1.000 fully distributed and then exceeded, 400
// still pending, and a note whose total is 0.
TEST_F(DistribuicaoNota, TheBalanceDecidesTheAddAndTheTitleButtonsWaitForIt) {
    Altera(kNota, [&](Detalhe& d) {
        ASSERT_TRUE(d.GrCusto->Visible());
        EXPECT_EQ(d.Q_DistribuicaoCusto->RecordCount(), 2);
        EXPECT_GE(d.GrCusto->Height(), 115);
        EXPECT_EQ(Pendente(d), Q("0,00"));
        EXPECT_EQ(d.DBTextDistribuido->Caption(), Q("1.000,00"));
        EXPECT_TRUE(d.b_add_vencimento->Enabled());
        // Everything distributed: nothing more to add.
        ui.ExpectMessage(mtWarning, Q("Não há mais Saldo a ser Distribuído!!!"));
        // The handler stops at the warning, so no line dialog is expected to open.
        EXPECT_TRUE(ui.robot.Click(d.b_AdicionaCusto).Aborted());
        // A line raised above the total leaves a negative balance and the title buttons off.
        ASSERT_TRUE(d.Q_DistribuicaoCusto->Locate(Q("ID_NOTA_ENTRADA_CUSTO"), 149001));
        ui.ExpectModal<Linha>([&](Linha& l) {
            EXPECT_EQ(l.MainTable->State(), dsEdit);
            l.MainTable->FieldByName(Q("VALOR"))->SetAsFloat(700);
            EXPECT_TRUE(ui.robot.Click(l.B_Grava).Ok());
            // The dialog may still be open after saving, so it is only left by hand if it is.
            if (l.Visible()) ui.robot.Click(l.B_Sair);
        });
        EXPECT_TRUE(ui.robot.Click(d.b_ModificaCusto).Ok());
        // The raised line is already in the database although the lines now exceed the note. The
        // excess shows as a negative balance: 1.000 - (700 + 400) = -100.
        EXPECT_EQ(Custos(), Q("149001|149001|700.00|M 149001|149002|400.00|M"));
        EXPECT_EQ(Pendente(d), Q("-100,00"));
        EXPECT_FALSE(d.b_add_vencimento->Enabled());
        EXPECT_FALSE(d.b_modifica_vencimento->Enabled());
        EXPECT_FALSE(d.Adiciona2->Enabled());
        // "Valor Nota" is the note's value as typed, before it is saved.
        EXPECT_EQ(d.DBTextValorNota->Caption(), Q("1.000,00"));
        // Edit is only called if the header is not in edit mode already.
        if (form->Q_Nota_Entrada->State() != dsEdit) form->Q_Nota_Entrada->Edit();
        Campo("VALOR_TOTAL")->SetAsFloat(1234.56);
        EXPECT_EQ(d.DBTextValorNota->Caption(), Q("1.234,56"));
        // The balance still follows the saved total. With the typed 1.234,56 it would have been
        // 134,56.
        EXPECT_EQ(Pendente(d), Q("-100,00"));
    });
    // A new line starts with what is pending.
    Run(Q("DELETE FROM kaldo_mat.nota_entrada_custo WHERE id_nota_entrada_custo = 149002"));
    // With the second line deleted and the first back at 600, 400 of the 1.000 are pending, and
    // this is the value the new line has to propose.
    Run(Q("UPDATE kaldo_mat.nota_entrada_custo SET valor = 600 WHERE id_nota_entrada_custo = 149001"));
    Altera(kNota, [&](Detalhe& d) {
        // A balance above zero disables the title button just as the negative one did; only a
        // balance of exactly 0,00 was seen to enable it.
        EXPECT_FALSE(d.b_add_vencimento->Enabled());
        ui.ExpectModal<Linha>([&](Linha& l) {
            EXPECT_EQ(l.MainTable->State(), dsInsert);
            EXPECT_DOUBLE_EQ(l.MainTable->FieldByName(Q("VALOR"))->AsFloat(), 400);
            EXPECT_EQ(l.MainTable->FieldByName(Q("ORIGEM"))->AsString(), Q("M"));
            EXPECT_EQ(l.MainTable->FieldByName(Q("SEQUENCIAL_NOTA_ENTRADA"))->AsInteger(), kNota);
            EXPECT_EQ(l.Caption(), Q("Detalhes Distribuição Financeira"));
            // The proposed line is refused, so the next part does not find an additional row.
            Desiste(l);
        });
        EXPECT_TRUE(ui.robot.Click(d.b_AdicionaCusto).Ok());
    });
    // A note of 0 without lines may still get a line of 0.
    Run(Q("DELETE FROM kaldo_mat.nota_entrada_custo WHERE sequencial_nota_entrada = 149001"));
    // Both totals go to 0, so the pending value is 0 as it was in the fully distributed note. The
    // difference is that no line exists yet, and then adding is allowed.
    Run(Q("UPDATE kaldo_mat.nota_entrada SET valor_total = 0, total_produtos = 0 WHERE sequencial_nota_entrada = 149001"));
    Altera(kNota, [&](Detalhe& d) {
        ui.ExpectModal<Linha>([&](Linha& l) {
            EXPECT_DOUBLE_EQ(l.MainTable->FieldByName(Q("VALOR"))->AsFloat(), 0);
            Desiste(l);
        });
        EXPECT_TRUE(ui.robot.Click(d.b_AdicionaCusto).Ok());
    });
    // TearDown writes valor_total back but not total_produtos, so this case restores it itself.
    Run(Q("UPDATE kaldo_mat.nota_entrada SET total_produtos = 1000 WHERE sequencial_nota_entrada = 149001"));
}

// Two ways for a line to belong to the items: its own origin 'A', and an item's cost object with
// the same commitment even though the line's origin is 'M'. Each has its own message.
TEST_F(DistribuicaoNota, ALineOfTheItemsIsNeitherChangedNorDeletedHere) {
    Run(Q("UPDATE kaldo_mat.nota_entrada_custo SET origem = 'A' WHERE id_nota_entrada_custo = 149002"));
    Altera(kNota, [&](Detalhe& d) {
        // The buttons follow the line under the cursor, so the position has to be set before they
        // are checked. Delete is disabled for this line, while modify can be clicked and refuses
        // with a message.
        ASSERT_TRUE(d.Q_DistribuicaoCusto->Locate(Q("ID_NOTA_ENTRADA_CUSTO"), 149002));
        EXPECT_FALSE(d.b_ExcluiCusto->Enabled());
        EXPECT_FALSE(d.MenuItem5->Enabled());
        ui.ExpectMessage(mtInformation, Q("Não é permitido alterar esta Distribuição Financeira pois ela é proveniente da distribuição do item.\n"
                                          "Caso deseje alterá-lo, verifique as configurações de Conta Contábil e Objeto de Custo do Material!"));
        EXPECT_TRUE(ui.robot.Click(d.b_ModificaCusto).Aborted());
        ASSERT_TRUE(d.Q_DistribuicaoCusto->Locate(Q("ID_NOTA_ENTRADA_CUSTO"), 149001));
        // Moving to a line of origin 'M' enables delete again.
        EXPECT_TRUE(d.b_ExcluiCusto->Enabled());
        // An item's cost object of the same commitment takes the line to the item.
        Run(Q("INSERT INTO kaldo_mat.objeto_custo_item_entrada (id_objeto_custo_item_entrada, sequencial_nota_entrada, codigo_empenho, valor)"
              " VALUES (149001, 149001, 149001, 10)"));
        ui.ExpectMessage(mtInformation, Q("Não é permitido alterar esta Distribuição Financeira pois ela é proveniente da distribuição do item. "
                                          "Por favor, altere a distribuição pelo item !"));
        EXPECT_TRUE(ui.robot.Click(d.b_ModificaCusto).Aborted());
    });
}

// The handlers are run through the robot instead of clicking the buttons, so the refusals seen
// here come from the handlers themselves and do not depend on whether a button is enabled.
TEST_F(DistribuicaoNota, BeforeTheCostSystemAddAndApplyAreRefusedModifyAndDeleteStillWork) {
    // The date is set to tomorrow, which puts a note entered up to today before the cost system.
    Run(Q("UPDATE kaldo.config_kaldo SET data_sistema_custo_ne = date_trunc('day', LOCALTIMESTAMP(0)) + interval '1 day'"));
    Altera(kNota, [&](Detalhe& d) {
        const QString texto = Q("Data de Entrada menor que a Data do Sistema de Custo!!!");
        ui.ExpectMessage(mtWarning, texto);
        EXPECT_TRUE(ui.robot.Run(d.PageControl1, [&] { d.b_AdicionaCustoClick(d.b_AdicionaCusto); }).Aborted());
        // The code of the apportionment table has to be filled in first, so that the date is the
        // reason for the refusal and not a missing table.
        d.Edit2->SetText(Q("149001"));
        ui.ExpectMessage(mtWarning, texto);
        EXPECT_TRUE(ui.robot.Run(d.PageControl1, [&] { d.SpeedButton3Click(d.SpeedButton3); }).Aborted());
        ASSERT_TRUE(d.Q_DistribuicaoCusto->Locate(Q("ID_NOTA_ENTRADA_CUSTO"), 149002));
        ui.ExpectModal<Linha>([&](Linha& l) { ui.robot.Click(l.B_Sair); });
        EXPECT_TRUE(ui.robot.Run(d.PageControl1, [&] { d.b_ModificaCustoClick(d.b_ModificaCusto); }).Ok());
        // The line is located again after the dialog, so the deletion hits 149002 wherever the
        // cursor was left.
        ASSERT_TRUE(d.Q_DistribuicaoCusto->Locate(Q("ID_NOTA_ENTRADA_CUSTO"), 149002));
        ui.ExpectConfirm(Q("Deseja excluir registro?"), mrYes);
        EXPECT_TRUE(ui.robot.Run(d.PageControl1, [&] { d.b_ExcluiCustoClick(d.b_ExcluiCusto); }).Ok());
        EXPECT_EQ(Custos(), Q("149001|149001|600.00|M"));
    });
}

// Each case starts from the same rights and the same two unapproved titles, changes one thing
// through prepara, and then tries modify and delete in one opening of the screen.
TEST_F(DistribuicaoNota, TheRightsToChangeAndDeleteLines) {
    struct Caso {
        const char* nome;
        // Run after the titles have been inserted, because some of these statements update title
        // 149041.
        const char* prepara;
        const char* modifica;   // nullptr: allowed
        // With nullptr the delete question is expected, and it is answered no so that the line
        // survives.
        const char* exclui;
    };
    // The right permite_excluir_distrib_fin governs both actions: at 0 modifying is refused too,
    // although alterar_distribuicao is still 1. An approved title only blocks when
    // alterar_distribuicao is 0, and a title of origin 'P' does not block even then.
    const Caso casos[] = {
        {"no employee row", "UPDATE kaldo_rh.funcionario SET username = 'OUTRO_149' WHERE codigo_funcionario = 149900",
         "Usuário não possui permissão para alterar a Distribuição Financeira !",
         "Usuário não possui permissão para excluir a Distribuição Financeira !"},
        {"delete right 0", "UPDATE kaldo_rh.funcionario SET permite_excluir_distrib_fin = 0 WHERE codigo_funcionario = 149900",
         "Usuário não possui permissão para alterar a Distribuição Financeira !",
         "Usuário não possui permissão para excluir a Distribuição Financeira !"},
        // The approved title is the later one; the grid's cursor is on the first.
        {"an approved title, right 0",
         "UPDATE kaldo_rh.funcionario SET alterar_distribuicao = 0 WHERE codigo_funcionario = 149900;"
         "UPDATE kaldo_fin.titulo_pagar SET situacao_aprovacao = 'A' WHERE sequencial_titulo_pagar = 149041",
         "Usuário não possui permissão para alterar a Distribuição Financeira de Títulos Aprovados ou Vistados !",
         "Usuário não possui permissão para excluir a Distribuição Financeira de Títulos Aprovados ou Vistados !"},
        {"an approved forecast, right 0",
         "UPDATE kaldo_rh.funcionario SET alterar_distribuicao = 0 WHERE codigo_funcionario = 149900;"
         "UPDATE kaldo_fin.titulo_pagar SET situacao_aprovacao = 'V', origem = 'P' WHERE sequencial_titulo_pagar = 149041",
         nullptr, nullptr},
        {"an approved title, right 1", "UPDATE kaldo_fin.titulo_pagar SET situacao_aprovacao = 'A' WHERE sequencial_titulo_pagar = 149041",
         nullptr, nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The titles are deleted and inserted again because the previous case may have changed
        // their approval or origin. Both start with 'N', so a case has an approved title only if
        // its own prepara makes one.
        RunAll("UPDATE kaldo.config_kaldo SET aprovacao_pagamento = 1;"
               "DELETE FROM kaldo_fin.titulo_pagar WHERE sequencial_titulo_pagar BETWEEN 149040 AND 149049;"
               "INSERT INTO kaldo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, codigo_fornecedor, numero_titulo,"
               " origem, sequencial_especie_titulo, codigo_indice, data_vencimento, valor, sequencial_nota_entrada, situacao_aprovacao) VALUES"
               " (149040, 1490, 1490, 149001, '9001-1', 'M', 149001, 1, CURRENT_DATE + 10, 500, 149001, 'N'),"
               " (149041, 1490, 1490, 149001, '9001-2', 'M', 149001, 1, CURRENT_DATE + 20, 500, 149001, 'N')");
        RunAll(c.prepara);
        Altera(kNota, [&](Detalhe& d) {
            // The cursor is put on title 149040, which is never the approved one. The check after
            // the two clicks expects it there still, so looking through the titles must not move
            // the grid.
            d.Q_Titulo_Pagar->First();
            ASSERT_TRUE(d.Q_DistribuicaoCusto->Locate(Q("ID_NOTA_ENTRADA_CUSTO"), 149002));
            if (c.modifica) ui.ExpectMessage(mtInformation, Q(c.modifica));
            else ui.ExpectModal<Linha>([&](Linha& l) { ui.robot.Click(l.B_Sair); });
            const vcl::test::ActionResult m = ui.robot.Click(d.b_ModificaCusto);
            // An abort is expected exactly when a message is; otherwise the line dialog has opened
            // and been left unchanged.
            EXPECT_EQ(m.Aborted(), c.modifica != nullptr) << m.Describe().toStdString();
            if (c.exclui) ui.ExpectMessage(mtInformation, Q(c.exclui));
            else ui.ExpectConfirm(Q("Deseja excluir registro?"), mrNo);
            ui.robot.Click(d.b_ExcluiCusto);
            // Refused, left unchanged or answered with no: in each case both lines must still be
            // stored as before.
            EXPECT_EQ(Custos(), Q("149001|149001|600.00|M 149001|149002|400.00|M"));
            EXPECT_EQ(d.Q_Titulo_Pagar->FieldByName(Q("SEQUENCIAL_TITULO_PAGAR"))->AsInteger(), 149040);
        });
        // The row is found by its code, because the first case has taken the user's name off it.
        // The name must be back before the next case looks the user up.
        RunAll("UPDATE kaldo_rh.funcionario SET username = upper(session_user), permite_excluir_distrib_fin = 1, alterar_distribuicao = 1"
               " WHERE codigo_funcionario = 149900");
    }
}

// The line is edited directly in the grid's dataset and posted, without the line dialog. All cases
// run in one opening of the screen, so each one has to leave the dataset as it found it.
TEST_F(DistribuicaoNota, TheChecksBeforeALineIsStored) {
    struct Caso {
        const char* nome;
        int unificado;
        const char* empenho;
        const char* objeto;
        const char* conta;
        // Only used when a message is expected; a case that is stored ignores it.
        TMsgDlgType tipo;
        const char* mensagem;   // nullptr: stored
    };
    // An empty text stands for a field without value. The same pair of codes can pass in one mode
    // and fail in the other, because with the unified chart the commitment's code is read as an
    // account and that account decides which cost objects are taken.
    const Caso casos[] = {
        {"a pair of the company", 0, "149001", "149002", "", mtWarning, nullptr},
        {"a pair not configured", 0, "149002", "149001", "", mtWarning,
         "Objeto Custo e Empenho não cadastrados ou não permitido para o usuário!"},
        {"a commitment of an operating group", 0, "149003", "", "", mtError,
         "O empenho deve pertencer a um grupo de empenho do tipo 'Despesas' ou 'Não Operacionais' !"},
        {"an unknown account", 0, "149001", "149001", "9.9.9", mtError, "Conta Contábil inválida !"},
        {"an account with children", 0, "149001", "149001", "1490", mtError, "Conta Contábil não é do último nível !"},
        {"an account of the last level", 0, "149001", "149001", "149002", mtError, nullptr},
        {"unified: the account's cost object", 1, "149001", "149001", "", mtError, nullptr},
        {"unified: a line without one of the account's cost objects", 1, "149004", "", "", mtError,
         "Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! "},
        {"unified: an account without cost object", 1, "149002", "149001", "", mtError,
         "Objeto de Custo não Permitido! A Conta Contábil 149002 não requer Objeto de Custo! Verifique o Cadastro de Plano de Contas !"},
        {"unified: a commitment that is no account", 1, "149003", "", "", mtError,
         "O empenho deve pertencer a um grupo de empenho do tipo 'Despesas' ou 'Não Operacionais' !"},
    };
    Altera(kNota, [&](Detalhe& d) {
        TQuery* c = d.Q_DistribuicaoCusto;
        for (const Caso& k : casos) {
            SCOPED_TRACE(k.nome);
            // The detail screen and the line dialog each keep their own copy of the flag. Both are
            // set, so that the checks do not run with two different modes.
            d.plano_contas_unificado = k.unificado;
            F_Nota_Entrada_Detalhe_Custo_Novo->plano_contas_unificado = k.unificado;
            ASSERT_TRUE(c->Locate(Q("ID_NOTA_ENTRADA_CUSTO"), 149002));
            c->Edit();
            // An empty text clears the field to NULL instead of storing an empty string.
            auto poe = [&](const char* campo, const char* v) {
                if (*v) c->FieldByName(Q(campo))->SetAsString(Q(v));
                else c->FieldByName(Q(campo))->Clear();
            };
            poe("CODIGO_EMPENHO", k.empenho);
            poe("CODIGO_OBJETO_CUSTO", k.objeto);
            poe("CONTA", k.conta);
            if (k.mensagem) ui.ExpectMessage(k.tipo, Q(k.mensagem));
            // Post runs inside the robot, which reports the abort of a refused line as a result
            // instead of letting it end the script.
            const vcl::test::ActionResult r = ui.robot.Run(d.grd_DistribuicaoCusto, [&] { c->Post(); });
            EXPECT_EQ(r.Aborted(), k.mensagem != nullptr) << r.Describe().toStdString();
            // Only the account's text was entered, so storing the line must have looked up its
            // key. QLatin1String compares the characters, where == on two char pointers would
            // compare addresses.
            if (!k.mensagem && QLatin1String(k.conta) == QLatin1String("149002")) {
                EXPECT_EQ(c->FieldByName(Q("CODIGO_CONTA_CONTABIL"))->AsInteger(), 149002);
            }
            // A refused Post leaves the dataset in edit mode, which Cancel ends. An accepted one
            // has left edit mode and is taken back by CancelUpdates, so the next case starts from
            // the original line.
            if (c->State() == dsEdit) c->Cancel();
            c->CancelUpdates();
            // Checked within the loop, so an unexpected or missing message is reported under the
            // name of its own case.
            ASSERT_TRUE(ui.Done()) << ui.Failures().join(u'\n').toStdString();
        }
    });
}

TEST_F(DistribuicaoNota, TheLineDialogFollowsTheAccountOfTheUnifiedChart) {
    // The mode comes from the configuration here, set before the screen opens, because the
    // captions and hidden columns are part of what is checked.
    Run(Q("UPDATE kaldo.config_kaldo SET plano_contas_unificado = 1"));
    Run(Q("DELETE FROM kaldo_mat.nota_entrada_custo WHERE id_nota_entrada_custo = 149002"));
    Run(Q("INSERT INTO kaldo_ger.objeto_custo (codigo_objeto_custo, descricao) VALUES (149003, 'Logística')"));
    // Cost object 149003 is granted to the user but is not one of those account 149004 takes. It
    // serves to tell the user's rights from the account's rules further down.
    Run(Q("INSERT INTO kaldo_ger.objeto_custo_funcionario VALUES (149003, 149900)"));
    Altera(kNota, [&](Detalhe& d) {
        // The grid names the commitment an account and hides the account's own columns.
        EXPECT_EQ(d.view_DistribuicaoCusto->GetColumnByFieldName(Q("DESCRICAO_EMPENHO"))->Caption(), Q("Conta Contábil"));
        EXPECT_FALSE(d.view_DistribuicaoCusto->GetColumnByFieldName(Q("CONTA"))->Visible());
        EXPECT_FALSE(d.view_DistribuicaoCusto->GetColumnByFieldName(Q("DESCRICAO_CONTA_CONTABIL"))->Visible());
        EXPECT_EQ(d.L_Empenho->Caption(), Q("Conta Contábil"));
        ui.ExpectModal<Linha>([&](Linha& l) {
            TDataSet* t = l.MainTable;
            EXPECT_EQ(l.Label2->Caption(), Q("Conta Contábil"));
            EXPECT_FALSE(l.Panel1->Visible());
            // One cost object configured: filled and locked on a new line.
            t->FieldByName(Q("CODIGO_EMPENHO"))->SetAsInteger(149001);
            // The account is set in the dataset and the method is called directly, so this step
            // needs no typing and no change of focus.
            l.verifica_conta_contabil(149001);
            EXPECT_EQ(t->FieldByName(Q("CODIGO_OBJETO_CUSTO"))->AsInteger(), 149001);
            EXPECT_EQ(t->FieldByName(Q("CONTA"))->AsString(), Q("149001"));
            EXPECT_TRUE(l.DBEdit1->ReadOnly());
            EXPECT_FALSE(l.b_ObjetoCusto->Enabled());
            // None required: cleared and locked.
            t->FieldByName(Q("CODIGO_EMPENHO"))->SetAsInteger(149002);
            l.verifica_conta_contabil(149002);
            // The cost object filled in for account 149001 must not stay behind when the account
            // changes to one that requires none.
            EXPECT_TRUE(t->FieldByName(Q("CODIGO_OBJETO_CUSTO"))->IsNull());
            EXPECT_TRUE(l.DBEdit1->ReadOnly());
            // Several: the user chooses.
            t->FieldByName(Q("CODIGO_EMPENHO"))->SetAsInteger(149004);
            // With several cost objects to choose from, the edit and the search button that the
            // two previous accounts had locked are released again.
            l.verifica_conta_contabil(149004);
            EXPECT_FALSE(l.DBEdit1->ReadOnly());
            EXPECT_TRUE(l.b_ObjetoCusto->Enabled());
            // ... among the account's own: a cost object of the user the account does not take is refused.
            t->FieldByName(Q("CODIGO_OBJETO_CUSTO"))->SetAsInteger(149003);
            ui.ExpectMessage(mtWarning, Q("Objeto Custo não cadastrado ou não permitido para o usuário!"));
            EXPECT_TRUE(ui.robot.Run(l.DBEdit1, [&] { l.DBEdit1Exit(l.DBEdit1); }).Aborted());
            // The second exit uses a cost object the account does take, which shows that the
            // refusal before it was about 149003 and not about the field as such.
            t->FieldByName(Q("CODIGO_OBJETO_CUSTO"))->SetAsInteger(149002);
            EXPECT_TRUE(ui.robot.Run(l.DBEdit1, [&] { l.DBEdit1Exit(l.DBEdit1); }).Ok());
            Desiste(l);
        });
        EXPECT_TRUE(ui.robot.Click(d.b_AdicionaCusto).Ok());
        // An unchanged existing line keeps its stored cost object.
        Run(Q("UPDATE kaldo_mat.nota_entrada_custo SET codigo_objeto_custo = 149002 WHERE id_nota_entrada_custo = 149001"));
        // The cost object was changed directly in the table, so the dataset is opened again to
        // read it.
        d.Q_DistribuicaoCusto->Close();
        d.Q_DistribuicaoCusto->Open();
        ui.ExpectModal<Linha>([&](Linha& l) {
            // Account 149001 has the single cost object 149001, which a new line would get filled
            // in. The existing line is opened with 149002 and keeps it, although the field is
            // locked.
            EXPECT_EQ(l.MainTable->FieldByName(Q("CODIGO_OBJETO_CUSTO"))->AsInteger(), 149002);
            EXPECT_TRUE(l.DBEdit1->ReadOnly());
            ui.robot.Click(l.B_Sair);
        });
        EXPECT_TRUE(ui.robot.Click(d.b_ModificaCusto).Ok());
    });
    // The grant goes before the cost object it refers to. TearDown does not delete the cost
    // object.
    Run(Q("DELETE FROM kaldo_ger.objeto_custo_funcionario WHERE codigo_objeto_custo = 149003"));
    Run(Q("DELETE FROM kaldo_ger.objeto_custo WHERE codigo_objeto_custo = 149003"));
}

TEST_F(DistribuicaoNota, NotUnifiedTheCommitmentsOwnAccountIsProposedAndAClosedNoteOpensReadOnly) {
    Run(Q("UPDATE kaldo_ger.empenho SET codigo_conta_contabil = 149002 WHERE codigo_empenho = 149001"));
    Altera(kNota, [&](Detalhe& d) {
        ASSERT_TRUE(d.Q_DistribuicaoCusto->Locate(Q("ID_NOTA_ENTRADA_CUSTO"), 149002));
        ui.ExpectModal<Linha>([&](Linha& l) {
            EXPECT_TRUE(l.Panel1->Visible());
            EXPECT_EQ(l.Label2->Caption(), Q("Empenho"));
            // Leaving the commitment field is what proposes the account, here together with the
            // descriptions of account and commitment.
            EXPECT_TRUE(ui.robot.Run(l.DBEdit2, [&] { l.DBEdit2Exit(l.DBEdit2); }).Ok());
            EXPECT_EQ(l.MainTable->FieldByName(Q("CONTA"))->AsString(), Q("149002"));
            EXPECT_EQ(l.MainTable->FieldByName(Q("DESCRICAO_CONTA_CONTABIL"))->AsString(), Q("Despesas Financeiras"));
            EXPECT_EQ(l.MainTable->FieldByName(Q("DESCRICAO_EMPENHO"))->AsString(), Q("Despesas Administrativas"));
            // A commitment the company pairs with no cost object of the user is refused.
            l.MainTable->FieldByName(Q("CODIGO_EMPENHO"))->SetAsInteger(149002);
            ui.ExpectMessage(mtWarning, Q("Este empenho pode não estar cadastrado ou então não permitido para o usuário, pode não estar ativo "
                                          "ou não ser um empenho financeiro! Verifique no cadastro de empenho!"));
            // The refused commitment stays in the line, so the dialog is left with changes and has
            // to be abandoned.
            EXPECT_TRUE(ui.robot.Run(l.DBEdit2, [&] { l.DBEdit2Exit(l.DBEdit2); }).Aborted());
            Desiste(l);
        });
        EXPECT_TRUE(ui.robot.Click(d.b_ModificaCusto).Ok());
    });
    // Without one, the account of the commitment's pairing with the line's cost object.
    Run(Q("UPDATE kaldo_ger.empenho SET codigo_conta_contabil = NULL WHERE codigo_empenho = 149001"));
    Run(Q("UPDATE kaldo_ger.empenho_conta SET codigo_conta_contabil = 149002 WHERE codigo_empenho = 149001 AND codigo_objeto_custo = 149002"));
    Altera(kNota, [&](Detalhe& d) {
        ASSERT_TRUE(d.Q_DistribuicaoCusto->Locate(Q("ID_NOTA_ENTRADA_CUSTO"), 149002));
        ui.ExpectModal<Linha>([&](Linha& l) {
            // This time it is leaving the cost object field that proposes the account.
            EXPECT_TRUE(ui.robot.Run(l.DBEdit1, [&] { l.DBEdit1Exit(l.DBEdit1); }).Ok());
            EXPECT_EQ(l.MainTable->FieldByName(Q("CONTA"))->AsString(), Q("149002"));
            EXPECT_EQ(l.MainTable->FieldByName(Q("CODIGO_CONTA_CONTABIL"))->AsInteger(), 149002);
            Desiste(l);
        });
        EXPECT_TRUE(ui.robot.Click(d.b_ModificaCusto).Ok());
    });
    // Resets the pairing before the closed note is tried; neither this table nor the commitment's
    // is put back by TearDown.
    Run(Q("UPDATE kaldo_ger.empenho_conta SET codigo_conta_contabil = NULL WHERE codigo_empenho = 149001"));
    // Situation 'F' is the closed note. The list still finds it because Altera asks for closed
    // notes too, and TearDown sets the note back to 'A'.
    Run(Q("UPDATE kaldo_mat.nota_entrada SET situacao = 'F' WHERE sequencial_nota_entrada = 149001"));
    Altera(kNota, [&](Detalhe& d) {
        ASSERT_TRUE(d.Q_DistribuicaoCusto->Locate(Q("ID_NOTA_ENTRADA_CUSTO"), 149002));
        ui.ExpectModal<Linha>([&](Linha& l) {
            EXPECT_FALSE(l.B_Grava->Enabled());
            EXPECT_FALSE(l.B_Novo->Enabled());
            EXPECT_TRUE(l.DBEdit4->ReadOnly());
            EXPECT_TRUE(l.DBEdit2->ReadOnly());
            EXPECT_FALSE(l.b_empenho->Enabled());
            ui.robot.Click(l.B_Sair);
        });
        // The result of the handler is not looked at; the checks of this part are those inside the
        // dialog.
        ui.robot.Run(d.PageControl1, [&] { d.b_ModificaCustoClick(d.b_ModificaCusto); });
    });
}

TEST_F(DistribuicaoNota, NotUnifiedANoteRelatingAnotherIsProposedOnlyAnAccountOfTheRelatedNotesLines) {
    // The commitment's own account is 149002; the related note 149002 distributes to account 149001.
    RunAll("UPDATE kaldo_ger.empenho SET codigo_conta_contabil = 149002 WHERE codigo_empenho = 149001;"
           "UPDATE kaldo_mat.categoria_nota_entrada SET relacionar_documentos = 1 WHERE sequencial_categoria_entrada = 149001;"
           "UPDATE kaldo_mat.nota_entrada_custo SET codigo_conta_contabil = 149001 WHERE id_nota_entrada_custo = 149003;"
           "INSERT INTO kaldo_mat.nota_entrada_documentos (sequencial_nota_entrada, tipo, nota_entrada_relacionada) VALUES (149001, 'E', 149002)");
    struct Caso {
        const char* nome;
        const char* prepara;
        const char* conta;
    };
    // The cases build on each other: the first uses the relation created above, the second deletes
    // it, and the third creates it again but switches it off in the category. Their order
    // therefore matters.
    const Caso casos[] = {
        {"related", "", "149001"},
        {"relation deleted", "DELETE FROM kaldo_mat.nota_entrada_documentos WHERE sequencial_nota_entrada = 149001", "149002"},
        {"tab hidden by the category",
         "INSERT INTO kaldo_mat.nota_entrada_documentos (sequencial_nota_entrada, tipo, nota_entrada_relacionada) VALUES (149001, 'E', 149002);"
         "UPDATE kaldo_mat.categoria_nota_entrada SET relacionar_documentos = 0 WHERE sequencial_categoria_entrada = 149001",
         "149002"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        // The first case has an empty text and runs no statement.
        RunAll(k.prepara);
        Altera(kNota, [&](Detalhe& d) {
            ASSERT_TRUE(d.Q_DistribuicaoCusto->Locate(Q("ID_NOTA_ENTRADA_CUSTO"), 149002));
            ui.ExpectModal<Linha>([&](Linha& l) {
                EXPECT_TRUE(ui.robot.Run(l.DBEdit2, [&] { l.DBEdit2Exit(l.DBEdit2); }).Ok());
                // With an active relation the account 149001 of the related note's line wins over
                // the commitment's own 149002. Without one, or with the relation switched off by
                // the category, the commitment's own account is proposed again.
                EXPECT_EQ(l.MainTable->FieldByName(Q("CONTA"))->AsString(), Q(k.conta));
                Desiste(l);
            });
            EXPECT_TRUE(ui.robot.Click(d.b_ModificaCusto).Ok());
        });
    }
    RunAll("DELETE FROM kaldo_mat.nota_entrada_documentos WHERE sequencial_nota_entrada = 149001;"
           "UPDATE kaldo_mat.nota_entrada_custo SET codigo_conta_contabil = NULL WHERE id_nota_entrada_custo = 149003;"
           "UPDATE kaldo_mat.categoria_nota_entrada SET relacionar_documentos = 0 WHERE sequencial_categoria_entrada = 149001;"
           "UPDATE kaldo_ger.empenho SET codigo_conta_contabil = NULL WHERE codigo_empenho = 149001");
}

// All lines are deleted first, so the whole 1.000 is pending and the table's shares can be read
// directly from the stored values.
TEST_F(DistribuicaoNota, AnApportionmentTableAddsItsLinesOverWhatIsPending) {
    Run(Q("DELETE FROM kaldo_mat.nota_entrada_custo WHERE sequencial_nota_entrada = 149001"));
    // Empty if the variable is not set. The case then still runs all its checks and only leaves
    // out the pictures.
    const QString dir = QString::fromLocal8Bit(qgetenv("KALDO_SCREENSHOT_DIR"));
    Altera(kNota, [&](Detalhe& d) {
        EXPECT_EQ(Pendente(d), Q("1.000,00"));
        d.Edit2->SetText(Q("149001"));
        // The exit is called directly, since setting the text in code does not leave the field. It
        // looks up the table's name, which the question further down repeats.
        d.Edit2Exit(d.Edit2);
        EXPECT_EQ(d.Label39->Caption(), Q("Rateio Administrativo"));
        // Runs the apply button's handler. The answer to its question has to be registered before
        // each call.
        auto aplica = [&] { return ui.robot.Run(d.PageControl1, [&] { d.SpeedButton3Click(d.SpeedButton3); }); };
        ui.ExpectConfirm(Q("Deseja incluir a Distribuição Financeira com base na Tabela Rateio Administrativo?"), mrNo);
        EXPECT_TRUE(aplica().Ok());
        // After a no nothing has been written, so the query has no rows and gives an empty string.
        EXPECT_EQ(Custos(), QString());
        ui.ExpectConfirm(Q("Deseja incluir a Distribuição Financeira com base na Tabela Rateio Administrativo?"), mrYes);
        EXPECT_TRUE(aplica().Ok());
        // The pending 1.000 is split into 600 and 400, that is 60% and 40%. The new lines carry
        // origin 'M', the same as lines entered by hand.
        EXPECT_EQ(Custos(), Q("149001|149001|600.00|M 149001|149002|400.00|M"));
        EXPECT_EQ(d.Q_DistribuicaoCusto->RecordCount(), 2);
        EXPECT_EQ(Pendente(d), Q("0,00"));
        EXPECT_TRUE(d.b_add_vencimento->Enabled());
        if (!dir.isEmpty()) {
            QDir().mkpath(dir);
            // The window is taken to its normal state before it gets a fixed size, so the pictures
            // come out the same size in every run.
            d.SetWindowState(wsNormal);
            d.SetClientWidth(1180);
            d.SetClientHeight(880);
            EXPECT_TRUE(d.Widget()->grab().toImage().save(dir + Q("/nota_entrada_financeiro.png")));
            ui.ExpectModal<Linha>([&](Linha& l) {
                EXPECT_TRUE(l.Widget()->grab().toImage().save(dir + Q("/nota_entrada_custo_linha.png")));
                ui.robot.Click(l.B_Sair);
            });
            EXPECT_TRUE(ui.robot.Click(d.b_ModificaCusto).Ok());
        }
    });
}

// Each case leaves the same field twice with the same code, once while the record is active and
// once after one flag has been taken away, so the flag alone explains the refusal.
TEST_F(DistribuicaoNota, TheHeadersDestinationRefusesADisabledOrNonFinancialCommitmentAndAnInactiveCostObject) {
    struct Caso {
        const char* nome;
        int unificado;
        const char* prepara;
        // true leaves the cost object's field, false the commitment's.
        bool objeto;   // the cost object's exit, else the commitment's
        const char* mensagem;
    };
    const Caso casos[] = {
        {"disabled", 0, "UPDATE kaldo_ger.empenho SET ativo = 0 WHERE codigo_empenho = 149001", false, "Empenho Desativado!!"},
        {"disabled, unified", 1, "UPDATE kaldo_ger.empenho SET ativo = 0 WHERE codigo_empenho = 149001", false, "Conta Contábil Desativada!!"},
        {"not financial", 0, "UPDATE kaldo_ger.empenho SET tipo_empenho_financeiro = 0 WHERE codigo_empenho = 149001", false,
         "Empenho não ativado para Financeiro!!"},
        {"not financial, unified", 1, "UPDATE kaldo_ger.empenho SET tipo_empenho_financeiro = 0 WHERE codigo_empenho = 149001", false,
         "Conta Contábil não ativada para Financeiro!!"},
        {"an inactive cost object", 0, "UPDATE kaldo_ger.objeto_custo SET ativo = 0 WHERE codigo_objeto_custo = 149001", true,
         "Objeto de Custo não esta Ativo!!"},
        {"an inactive cost object, unified", 1, "UPDATE kaldo_ger.objeto_custo SET ativo = 0 WHERE codigo_objeto_custo = 149001", true,
         "Objeto de Custo não esta Ativo!!"},
    };
    Altera(kNota, [&](Detalhe& d) {
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.nome);
            d.plano_contas_unificado = c.unificado;
            // The first refused case may leave the header in edit mode, so Edit is only called
            // when it is needed.
            if (form->Q_Nota_Entrada->State() != dsEdit) form->Q_Nota_Entrada->Edit();
            Campo("CODIGO_EMPENHO")->SetAsInteger(149001);
            Campo("CODIGO_OBJETO_CUSTO")->SetAsInteger(149001);
            // Accepted while active.
            EXPECT_TRUE(ui.robot.Run(d.PageControl1, [&] { c.objeto ? d.DBEdit24Exit(d.DBEdit24) : d.DBEdit23Exit(d.DBEdit23); }).Ok());
            // The flag changes in the database while the screen is open and the code has already
            // been accepted, so the exit has to read the record again.
            RunAll(c.prepara);
            ui.ExpectMessage(mtWarning, Q(c.mensagem));
            EXPECT_TRUE(ui.robot.Run(d.PageControl1, [&] { c.objeto ? d.DBEdit24Exit(d.DBEdit24) : d.DBEdit23Exit(d.DBEdit23); }).Aborted());
            // The refusal does not empty the description: it was filled in by the accepted exit
            // and is still shown.
            EXPECT_EQ(Campo(c.objeto ? "DESCRICAO_OBJETO_CUSTO" : "DESCRICAO_EMPENHO")->AsString(),
                      Q(c.objeto ? "Administração" : "Despesas Administrativas"));
            // Both tables are reset after each case, whichever one it changed, because the next
            // case begins with an accepted exit.
            RunAll("UPDATE kaldo_ger.empenho SET ativo = 1, tipo_empenho_financeiro = 1 WHERE codigo_empenho = 149001;"
                   "UPDATE kaldo_ger.objeto_custo SET ativo = 1 WHERE codigo_objeto_custo = 149001");
            ASSERT_TRUE(ui.Done()) << ui.Failures().join(u'\n').toStdString();
        }
    });
}

// The unified chart's account of a line of a note related to other documents:
// 1, an account a related incoming note already distributes to; 2, the
// stock expense account of an item's material group.
TEST_F(DistribuicaoNota, TheReferencedInvoiceFilterNarrowsTheAccountsOfTheUnifiedChart) {
    // Both refusals share this text. The blank at its end belongs to the message and has to stay
    // for the comparison.
    const char* invalida = "Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É necessário configurá-la "
                           "no cadastro de Plano de Contas! ";
    struct Caso {
        const char* nome;
        const char* prepara;
        const char* empenho;
        const char* objeto;
        const char* mensagem;
    };
    // The order matters, since a case with an empty prepara keeps the setting of the one before
    // it. The two accounts change places: 149001 is the accepted one through the related note and
    // 149002 is refused; through the item's material group it is the other way round.
    const Caso casos[] = {
        {"1: the related note's account", "INSERT INTO kaldo_mat.nota_entrada_documentos (sequencial_nota_entrada, tipo, nota_entrada_relacionada)"
                                          " VALUES (149001, 'E', 149002)",
         "149001", "149001", nullptr},
        {"1: another account", "", "149002", "", invalida},
        {"2: the item group's expense account",
         "DELETE FROM kaldo_mat.nota_entrada_documentos WHERE sequencial_nota_entrada = 149001;"
         "INSERT INTO kaldo_mat.nota_entrada_documentos (sequencial_nota_entrada, tipo, nota_saida_relacionada) VALUES (149001, 'S', 1);"
         "INSERT INTO kaldo_mat.material (codigo_material, nome, codigo_unidade_medida, codigo_familia, codigo_grupo)"
         " VALUES (149001, 'Papel A4', 'UN', 149, 1);"
         "INSERT INTO kaldo_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, codigo_almoxarifado, valor_total,"
         " quantidade) VALUES (149001, 149001, 149001, 136601, 10, 1);"
         "INSERT INTO kaldo_mat.grupo_conta_contabil VALUES (149, 1, 1490, '149002')",
         "149002", "", nullptr},
        {"2: another account", "", "149001", "149001", invalida},
    };
    Run(Q("UPDATE kaldo_mat.nota_entrada_custo SET codigo_conta_contabil = 149001 WHERE id_nota_entrada_custo = 149003"));
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        RunAll(k.prepara);
        Altera(kNota, [&](Detalhe& d) {
            TQuery* c = d.Q_DistribuicaoCusto;
            // As in the checks before a line is stored, the flag is set on both the detail screen
            // and the line dialog.
            d.plano_contas_unificado = 1;
            F_Nota_Entrada_Detalhe_Custo_Novo->plano_contas_unificado = 1;
            ASSERT_TRUE(c->Locate(Q("ID_NOTA_ENTRADA_CUSTO"), 149002));
            c->Edit();
            c->FieldByName(Q("CODIGO_EMPENHO"))->SetAsString(Q(k.empenho));
            // The accounts tried with an empty text get no cost object at all, so the field is
            // cleared instead of filled.
            if (*k.objeto) c->FieldByName(Q("CODIGO_OBJETO_CUSTO"))->SetAsString(Q(k.objeto));
            else c->FieldByName(Q("CODIGO_OBJETO_CUSTO"))->Clear();
            if (k.mensagem) ui.ExpectMessage(mtError, Q(k.mensagem));
            const vcl::test::ActionResult r = ui.robot.Run(d.grd_DistribuicaoCusto, [&] { c->Post(); });
            EXPECT_EQ(r.Aborted(), k.mensagem != nullptr) << r.Describe().toStdString();
            // Whether the line was refused or accepted, it is taken back, so nothing of it is
            // stored before the next case opens the note.
            if (c->State() == dsEdit) c->Cancel();
            c->CancelUpdates();
        });
    }
    // The item goes before the material it names. The related note's line gets its empty account
    // back, because TearDown only rebuilds the lines of note 149001.
    RunAll("DELETE FROM kaldo_mat.nota_entrada_documentos WHERE sequencial_nota_entrada = 149001;"
           "DELETE FROM kaldo_mat.item_entrada WHERE sequencial_item_entrada = 149001;"
           "DELETE FROM kaldo_mat.material WHERE codigo_material = 149001;"
           "DELETE FROM kaldo_mat.grupo_conta_contabil WHERE codigo_empresa = 1490;"
           "UPDATE kaldo_mat.nota_entrada_custo SET codigo_conta_contabil = NULL WHERE id_nota_entrada_custo = 149003");
}

TEST_F(DistribuicaoNota, TheLineSearchesOfferThePairsOfTheCompanyGrantedToTheUser) {
    // One of the two cost objects is taken from the user, so a search that ignored the grants
    // would show more than one row. The next InsertRows grants both again.
    Run(Q("DELETE FROM kaldo_ger.objeto_custo_funcionario WHERE codigo_funcionario = 149900 AND codigo_objeto_custo = 149002"));
    Altera(kNota, [&](Detalhe& d) {
        ASSERT_TRUE(d.Q_DistribuicaoCusto->Locate(Q("ID_NOTA_ENTRADA_CUSTO"), 149002));
        ui.ExpectModal<Linha>([&](Linha& l) {
            // Commitments paired in the company with a cost object of the user: 149001 only.
            ui.ExpectModal<TF_PesquisaGlobal2>([&](TF_PesquisaGlobal2& p) {
                // Only one row is offered, so OK takes that one without a choice having to be
                // made.
                EXPECT_EQ(p.Query->RecordCount(), 1);
                EXPECT_TRUE(ui.robot.Click(p.B_OK).Ok());
            });
            // Each search window's script is registered before the button that opens it, inside
            // the script of the line dialog, which stays open underneath.
            EXPECT_TRUE(ui.robot.Click(l.b_empenho).Ok());
            EXPECT_EQ(l.MainTable->FieldByName(Q("CODIGO_EMPENHO"))->AsInteger(), 149001);
            EXPECT_EQ(l.MainTable->FieldByName(Q("DESCRICAO_EMPENHO"))->AsString(), Q("Despesas Administrativas"));
            // The commitment's cost objects granted to the user: 149001, not 149002.
            ui.ExpectModal<TF_PesquisaGlobal2>([&](TF_PesquisaGlobal2& p) {
                EXPECT_EQ(p.Query->RecordCount(), 1);
                EXPECT_TRUE(ui.robot.Click(p.B_OK).Ok());
            });
            EXPECT_TRUE(ui.robot.Click(l.b_ObjetoCusto).Ok());
            EXPECT_EQ(l.MainTable->FieldByName(Q("CODIGO_OBJETO_CUSTO"))->AsInteger(), 149001);
            EXPECT_EQ(l.MainTable->FieldByName(Q("DESCRICAO_OBJETO_CUSTO"))->AsString(), Q("Administração"));
            // Accounts of the last level only: not "1490".
            ui.ExpectModal<TF_PesquisaGlobal2>([&](TF_PesquisaGlobal2& p) {
                EXPECT_FALSE(p.Query->Locate(Q("Conta"), Q("1490")));
                // Locate also puts the search's cursor on the account that OK then returns, so
                // this has to be a fatal check.
                ASSERT_TRUE(p.Query->Locate(Q("Conta"), Q("149002")));
                EXPECT_TRUE(ui.robot.Click(p.B_OK).Ok());
            });
            EXPECT_TRUE(ui.robot.Click(l.b_ContaContabil).Ok());
            // The search shows the account's text, while the line receives its key as well.
            EXPECT_EQ(l.MainTable->FieldByName(Q("CODIGO_CONTA_CONTABIL"))->AsInteger(), 149002);
            Desiste(l);
        });
        EXPECT_TRUE(ui.robot.Click(d.b_ModificaCusto).Ok());
    });
}

// The header's searches: the single-column search, returning the code
// (column 2), without word search.
TEST_F(DistribuicaoNota, TheHeadersSearchesReturnTheChosenCodeWithoutWordSearch) {
    Altera(kNota, [&](Detalhe& d) {
        d.plano_contas_unificado = 0;
        // The header uses TF_PesquisaGlobal, while the line dialog's searches open
        // TF_PesquisaGlobal2.
        ui.ExpectModal<TF_PesquisaGlobal>([&](TF_PesquisaGlobal& p) {
            EXPECT_FALSE(p.WordSearch);
            EXPECT_EQ(p.ResultField, 2);
            // The column is located by its title in the search. The cursor's row is the one OK
            // returns.
            ASSERT_TRUE(p.Query->Locate(Q("Código"), 149002));
            EXPECT_TRUE(ui.robot.Click(p.B_OK).Ok());
        });
        EXPECT_TRUE(ui.robot.Run(d.PageControl1, [&] { d.b_empenhoClick(d.b_empenho); }).Ok());
        // Both the code and its description arrive in the header's dataset. They are never saved,
        // because Altera cancels the open edit before it leaves.
        EXPECT_EQ(Campo("CODIGO_EMPENHO")->AsInteger(), 149002);
        EXPECT_EQ(Campo("DESCRICAO_EMPENHO")->AsString(), Q("Despesas Financeiras"));
        ui.ExpectModal<TF_PesquisaGlobal>([&](TF_PesquisaGlobal& p) {
            EXPECT_FALSE(p.WordSearch);
            EXPECT_EQ(p.ResultField, 2);
            ASSERT_TRUE(p.Query->Locate(Q("Código"), 149002));
            EXPECT_TRUE(ui.robot.Click(p.B_OK).Ok());
        });
        EXPECT_TRUE(ui.robot.Run(d.PageControl1, [&] { d.b_objeto_custoClick(d.b_objeto_custo); }).Ok());
        EXPECT_EQ(Campo("CODIGO_OBJETO_CUSTO")->AsInteger(), 149002);
        EXPECT_EQ(Campo("DESCRICAO_OBJETO_CUSTO")->AsString(), Q("Comercial"));
        ASSERT_TRUE(ui.Done()) << ui.Failures().join(u'\n').toStdString();
    });
}

// An account whose active flag is not set is no active account: the line
// dialog's search leaves it out and its exit refuses it.
TEST_F(DistribuicaoNota, TheLineAcceptsOnlyAnAccountMarkedActive) {
    // The flag is set to NULL and not to 0. In SQL a comparison with NULL is not true, so a
    // condition that asks for active accounts leaves this one out.
    Run(Q("UPDATE kaldo_fis.conta_contabil SET ativa = NULL WHERE codigo_conta_contabil = 149002"));
    Altera(kNota, [&](Detalhe& d) {
        ASSERT_TRUE(d.Q_DistribuicaoCusto->Locate(Q("ID_NOTA_ENTRADA_CUSTO"), 149002));
        ui.ExpectModal<Linha>([&](Linha& l) {
            ui.ExpectModal<TF_PesquisaGlobal2>([&](TF_PesquisaGlobal2& p) {
                // The account that is still active is found in the same search, so the missing
                // 149002 is due to its flag and not to an empty list.
                EXPECT_TRUE(p.Query->Locate(Q("Conta"), Q("149001")));
                EXPECT_FALSE(p.Query->Locate(Q("Conta"), Q("149002")));
                // The search is left without a choice, so the account tried next is the one set by
                // hand.
                EXPECT_TRUE(ui.robot.Click(p.B_Cancela).Ok());
            });
            EXPECT_TRUE(ui.robot.Click(l.b_ContaContabil).Ok());
            // The abandoned search may have left the line in browse or edit mode, so Edit is only
            // called when it is needed.
            if (l.MainTable->State() != dsEdit) l.MainTable->Edit();
            l.MainTable->FieldByName(Q("CONTA"))->SetAsString(Q("149002"));
            ui.ExpectMessage(mtWarning, Q("Conta contábil não cadastrada ou inativa!"));
            EXPECT_TRUE(ui.robot.Run(l.DBEdit3, [&] { l.DBEdit3Exit(l.DBEdit3); }).Aborted());
            Desiste(l);
        });
        EXPECT_TRUE(ui.robot.Click(d.b_ModificaCusto).Ok());
    });
    // TearDown does not touch the accounts, and other cases here need 149002 active.
    Run(Q("UPDATE kaldo_fis.conta_contabil SET ativa = 1 WHERE codigo_conta_contabil = 149002"));
}

// A header that cannot be saved: the error is shown, the header's changes
// dropped, and the line dialog opens anyway.
TEST_F(DistribuicaoNota, AFailedHeaderSaveShowsTheErrorAndStillOpensTheLine) {
    // The function's body contains semicolons, which RunAll would cut apart, so it goes through
    // Run. The quotes inside the body are doubled because the body itself is a quoted text.
    Run(Q("CREATE FUNCTION kaldo.teste_recusa_nota_149() RETURNS trigger LANGUAGE plpgsql AS"
          " 'BEGIN RAISE EXCEPTION ''nota bloqueada para o teste''; END'"));
    // The trigger only objects to a change of the remarks of note 149001. Other updates of the
    // table pass, and so do those that leave the remarks alone.
    RunAll("CREATE TRIGGER teste_recusa_nota_149 BEFORE UPDATE ON kaldo_mat.nota_entrada FOR EACH ROW"
           " WHEN (OLD.sequencial_nota_entrada = 149001 AND NEW.observacoes IS DISTINCT FROM OLD.observacoes)"
           " EXECUTE FUNCTION kaldo.teste_recusa_nota_149()");
    Altera(kNota, [&](Detalhe& d) {
        ASSERT_TRUE(d.Q_DistribuicaoCusto->Locate(Q("ID_NOTA_ENTRADA_CUSTO"), 149002));
        if (form->Q_Nota_Entrada->State() != dsEdit) form->Q_Nota_Entrada->Edit();
        // This is the change the trigger refuses when the header is saved on the way to the line.
        Campo("OBSERVACOES")->SetAsString(Q("alterada"));
        // Only a part of the text is compared, so whatever the database or the screen adds around
        // the trigger's message does not matter.
        ui.ExpectMessageBox(QString(), Q("Atenção"), IDOK).WithFlags(MB_OK | MB_ICONWARNING).TextMatching([](const QString& t) {
            return t.contains(Q("nota bloqueada para o teste"));
        });
        ui.ExpectModal<Linha>([&](Linha& l) {
            EXPECT_EQ(l.MainTable->State(), dsEdit);
            ui.robot.Click(l.B_Sair);
        });
        ui.robot.Run(d.PageControl1, [&] { d.b_ModificaCustoClick(d.b_ModificaCusto); });
        // After the dialog the header is in edit mode again, but without the typed remark: the
        // failed change has been dropped and is not tried a second time.
        EXPECT_EQ(form->Q_Nota_Entrada->State(), dsEdit);
        EXPECT_TRUE(Campo("OBSERVACOES")->AsString().isEmpty());
    });
    // The trigger has to go first, since PostgreSQL refuses to drop a function that a trigger
    // still uses. Both are schema objects that TearDown does not remove.
    RunAll("DROP TRIGGER teste_recusa_nota_149 ON kaldo_mat.nota_entrada;"
           "DROP FUNCTION kaldo.teste_recusa_nota_149()");
}

} // namespace

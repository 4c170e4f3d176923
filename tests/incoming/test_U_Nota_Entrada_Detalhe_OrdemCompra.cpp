// The purchase orders an incoming note delivers, on the detail screen, on the
// demo of company 1470: the link through the order dialog with its checks
// (one order per note, supplier group, emission), the search of open orders,
// the items and header totals the orders give, the requester, and the
// history of an order item.
#include "core/U_KALDO.h"
#include "forms/base/C_PesquisaGlobal.h"
#include "incoming/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "incoming/invoices/detail/U_Nota_Entrada_Detalhe_Ordem_Novo.h"
#include "incoming/invoices/list/U_Nota_Entrada_Novo.h"
#include "platform/db/db.h"
#include "platform/sys/SysUtils.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/cxGrid.h"
#include "platform/ui/cxGridRobot.h"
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
using Ordem = TF_Nota_Entrada_Detalhe_Ordem_Novo;

// Both guards against a second order are expected to show this same text: the add button and the
// check that runs when a link row is posted.
const char* kUmaOrdem = "Operação não permitida! Está configurado nos Parâmetros Nota Entrada que não permite Várias Ordens de Compra "
                        "para a mesma nota fiscal. Por favor verifique.";

// Works on notes 147009, 147010 and 147011 of the demo rows, with settings each test changes
// through SQL before it opens a screen. The tests drive the list, the detail screen and the order
// dialog through the robot, then read the outcome back from the tables or from the header's
// dataset. A test that touches another setting or note column needs a matching reset in TearDown.
class OrdensCompraNota : public ListaNotas {
protected:
    // The base rows go in first and the demo script of company 1470 on top of them. TearDown takes
    // the reverse way: it clears this fixture's rows and settings before it calls the base.
    void InsertRows() override {
        ListaNotas::InsertRows();
        CarregaDemo("empresa_1470_documentos_nota_entrada.sql");
        Run(Q("INSERT INTO kaldo.empresas_permitidas_dados (usuario, codigo_empresa) VALUES (upper(session_user), 1470)"));
        Run(Q("SELECT kaldo_pkg_kaldo.set_empresa(1470)"));
        // The baseline is that linking an order generates no items. The test of the generating
        // save raises this to 1 for itself, and TearDown puts it to NULL, not 0.
        Run(Q("UPDATE kaldo.config_kaldo SET gerar_item_entrada = 0"));
    }
    // Runs after a failed assertion too, so one broken test does not leave its links, items or
    // settings to the next. The company goes back to 1360 before the base cleans up.
    void TearDown() override {
        Run(Q("DELETE FROM kaldo.empresas_permitidas_dados WHERE codigo_empresa = 1470"));
        Run(Q("DELETE FROM kaldo_mat.ordem_compra_entregue WHERE sequencial_nota_entrada IN (147009, 147010, 147011)"));
        Run(Q("DELETE FROM kaldo_mat.item_entrada WHERE sequencial_nota_entrada IN (147009, 147010, 147011)"));
        Run(Q("DELETE FROM kaldo_mat.nota_entrada_divergencia WHERE sequencial_nota_entrada IN (147009, 147010, 147011)"));
        // These updates undo what single tests switch: several orders per note, the company's
        // discount, the item generation, the workflow and the category's optional order.
        Run(Q("UPDATE kaldo_mat.nota_entrada_parametros SET permite_varias_ordens_compra = 0 WHERE codigo_empresa = 1470"));
        Run(Q("UPDATE kaldo_mat.parametro_materiais SET considera_desc_oc_ne = 1 WHERE codigo_empresa = 1470"));
        Run(Q("UPDATE kaldo.config_kaldo SET gerar_item_entrada = NULL"));
        Run(Q("UPDATE kaldo_ger.grupo_workflow SET ativo = 0 WHERE id_tabela_base = 1"));
        Run(Q("UPDATE kaldo_mat.categoria_nota_entrada SET obrigatorio_ordem_compra = NULL WHERE sequencial_categoria_entrada = 147002"));
        // The header columns are written straight by SQL in the requester test, where the products
        // total and the value become 100, so leaving the screen without saving would not restore
        // them.
        Run(Q("UPDATE kaldo_mat.nota_entrada SET codigo_funcionario = NULL, descontos = NULL, despesas_acessorias = NULL,"
              " total_produtos = 0, valor_total = 0, situacao = 'A', valor_servico = NULL, valor_ipi = NULL WHERE sequencial_nota_entrada IN (147009, 147010, 147011)"));
        Run(Q("SELECT kaldo_pkg_kaldo.set_empresa(1360)"));
        ListaNotas::TearDown();
    }
    // Reads the list form's header query, which the open detail screen works on too. The tests can
    // therefore set and read header values inside a script before anything is saved.
    TField* Campo(const char* nome) { return form->Q_Nota_Entrada->FieldByName(Q(nome)); }
    // A null comes back as "<nulo>", so it can't be mistaken for an empty text or a zero in the
    // comparisons.
    QString Texto(const char* nome) { return Campo(nome)->IsNull() ? Q("<nulo>") : Campo(nome)->AsString(); }
    // An existing note; the screen is left without saving.
    void Altera(int chave, std::function<void(Detalhe&)> script) {
        Mostra();
        ASSERT_TRUE(form->Q_Nota_Entrada->Locate(Q("SEQUENCIAL_NOTA_ENTRADA"), chave)) << chave;
        // Expectations are registered before the click that triggers them, because the click on
        // B_Altera returns after the modal has been handled. The same order holds for every dialog
        // and message in these tests.
        ui.ExpectModal<Detalhe>([&](Detalhe& d) {
            script(d);
            // The question about saving is expected just when the script left the header modified.
            // Answering No drops the header's changes, while links and generated items already
            // written stay in their tables until TearDown.
            if (form->Q_Nota_Entrada->Modified()) ui.ExpectConfirm(Q("Dados alterados. Deseja gravar o registro?"), mrNo);
            ui.robot.Click(d.B_Sair);
        });
        EXPECT_TRUE(ui.robot.Click(form->B_Altera).Ok());
        ASSERT_TRUE(ui.Done()) << ui.Failures().join(u'\n').toStdString();
    }
    // The dialog as the add button shows it: `numero` typed into the order
    // edit, then `fim` (which saves or leaves).
    void AdicionaOrdem(Detalhe& d, const char* numero, std::function<void(Ordem&)> fim) {
        ui.ExpectModal<Ordem>([&, numero](Ordem& o) {
            if (numero) {
                o.DBEdit1->SetText(Q(numero));
                // The exit handler is called directly after the text is set. It looks the number
                // up and fills the row and the edits beside it, or warns when no order fits.
                o.DBEdit1Exit(o.DBEdit1);
            }
            fim(o);
        });
        EXPECT_TRUE(ui.robot.Click(d.b_add_ordem).Ok());
    }
    // Saves the dialog's row through the close's question.
    void GravaAoFechar(Ordem& o) {
        ui.ExpectConfirm(Q("Dados alterados. Deseja gravar o registro?"), mrYes);
        EXPECT_TRUE(ui.robot.Click(o.B_Grava).Ok());
    }
    // Reads the table and not the screen's dataset, so it shows what was really written. Orders
    // come sorted by number, as in "2026/147003,2026/147008"; a note without links gives an empty
    // text.
    QString Links(int nota) {
        return Valor(Q("SELECT string_agg(concat(ano_ordem_compra, '/', numero_ordem_compra), ',' ORDER BY numero_ordem_compra)"
                       " FROM kaldo_mat.ordem_compra_entregue WHERE sequencial_nota_entrada = %1")
                         .arg(nota));
    }
    // One entry per item, sorted by material: "147001|3|50.00|150.00|147001" is material 147001, 3
    // units at 50.00, 150.00 in total, into warehouse 147001. concat_ws leaves nulls out, so a
    // missing value would shorten the entry instead of showing an empty place.
    QString Itens(int nota) {
        return Valor(Q("SELECT string_agg(concat_ws('|', codigo_material, quantidade, valor_unitario, valor_total, codigo_almoxarifado),"
                       " ',' ORDER BY codigo_material) FROM kaldo_mat.item_entrada WHERE sequencial_nota_entrada = %1")
                         .arg(nota));
    }
    // Takes the totals from the header's dataset, not from the table, because they are checked
    // while the note is still unsaved. The order is products, services, IPI, discount, additions.
    QString Totais() {
        return Q("%1|%2|%3|%4|%5").arg(Texto("TOTAL_PRODUTOS"), Texto("VALOR_SERVICO"), Texto("VALOR_IPI"), Texto("DESCONTOS"),
                                       Texto("DESPESAS_ACESSORIAS"));
    }
};

// The number is typed as "OC-147002" although the search shows the order's document as "
// OC-147002 ", with blanks around it; the lookup has to find it all the same.
TEST_F(OrdensCompraNota, AnOrderOfTheSupplierIsLinkedByItsNumberWithoutBlanksAndASecondOneIsRefused) {
    Altera(147009, [&](Detalhe& d) {
        EXPECT_TRUE(d.b_add_ordem->Enabled());
        AdicionaOrdem(d, "OC-147002", [&](Ordem& o) {
            // The order's date, process and value in the note's currency.
            EXPECT_EQ(o.Edit1->Text(), QDate::currentDate().addDays(-7).toString(Q("dd/MM/yyyy")));
            EXPECT_EQ(o.Edit2->Text(), Q("2026/147001"));
            EXPECT_EQ(o.Edit4->Text(), Q("230,00"));
            GravaAoFechar(o);
        });
        // The link is in the table as soon as the dialog has closed, before the note itself is
        // saved.
        EXPECT_EQ(Links(147009), Q("2026/147002"));
        // Without GERAR_ITEM_ENTRADA nothing is generated.
        EXPECT_EQ(Itens(147009), QString());
        ASSERT_EQ(d.Q_Ordem_Compra_Entregue->RecordCount(), 1);
        EXPECT_EQ(d.Q_Ordem_Compra_Entregue->FieldByName(Q("PRAZO_PAGAMENTO"))->AsString(), Q("30/60 dias"));

        // The button refuses a second order of the note...
        ui.ExpectMessage(mtError, Q(kUmaOrdem));
        // The refusal ends the click with an abort after its message, so the result is Aborted and
        // the order dialog does not open.
        EXPECT_TRUE(ui.robot.Click(d.b_add_ordem).Aborted());
        // ...and so does the link check, for a row added another way.
        TQuery* links = d.Q_Ordem_Compra_Entregue;
        // Inserting into the detail's own link query goes round both the button and the dialog,
        // which leaves the check at Post as the one that must refuse.
        links->Insert();
        links->FieldByName(Q("NUMERO_ORDEM"))->SetAsString(Q("OC-147004"));
        ui.ExpectMessage(mtError, Q(kUmaOrdem));
        EXPECT_THROW(links->Post(), EAbort);
        // The failed Post leaves the row in insertion. It has to be cancelled before the query can
        // move to the stored link below.
        links->Cancel();
        EXPECT_EQ(Links(147009), Q("2026/147002"));

        // Removing the link.
        ASSERT_TRUE(links->Locate(Q("NUMERO_ORDEM_COMPRA"), 147002));
        ui.ExpectConfirm(Q("Deseja excluir registro?"), mrYes);
        EXPECT_TRUE(ui.robot.Click(d.b_exclui_ordem).Ok());
        EXPECT_EQ(Links(147009), QString());
    });
}

// Several orders per note are allowed before the screen opens; otherwise the add button would
// refuse from the second dialog on, and the supplier checks would not be reached.
TEST_F(OrdensCompraNota, TheSupplierGroupTakesABranchsOrderAndRefusesAnotherSuppliers) {
    Run(Q("UPDATE kaldo_mat.nota_entrada_parametros SET permite_varias_ordens_compra = 1 WHERE codigo_empresa = 1470"));
    Altera(147009, [&](Detalhe& d) {
        // The branch's order, paid by its payment forms.
        AdicionaOrdem(d, "OC-147003", [&](Ordem& o) { GravaAoFechar(o); });
        // Another supplier's order is not offered to the typed number...
        AdicionaOrdem(d, nullptr, [&](Ordem& o) {
            ui.ExpectMessage(mtWarning, Q("Ordem de Compra não cadastrada ou já baixada!"));
            o.DBEdit1->SetText(Q("OC-147005"));
            o.DBEdit1Exit(o.DBEdit1);
            EXPECT_TRUE(o.MainTable->FieldByName(Q("NUMERO_ORDEM"))->IsNull());
            // ...nor taken by the check when it reaches the row.
            o.MainTable->FieldByName(Q("NUMERO_ORDEM"))->SetAsString(Q("OC-147005"));
            ui.ExpectMessage(mtError, Q("Ordem compra inexistente ou não pertence ao mesmo fornecedor da nota !"));
            EXPECT_THROW(o.MainTable->Post(), EAbort);
            // After the cancel nothing is pending, so B_Sair closes without a question. In the
            // next dialog the row is not cancelled, and there the question is expected.
            o.MainTable->Cancel();
            EXPECT_TRUE(ui.robot.Click(o.B_Sair).Ok());
        });
        // A written-off order is not found either; an empty number gives both messages.
        AdicionaOrdem(d, nullptr, [&](Ordem& o) {
            ui.ExpectMessage(mtWarning, Q("Ordem de Compra não cadastrada ou já baixada!"));
            o.DBEdit1->SetText(Q("OC-147006"));
            o.DBEdit1Exit(o.DBEdit1);
            o.DBEdit1->SetText(QString());
            ui.ExpectMessage(mtWarning, Q("Ordem de Compra não cadastrada ou já baixada!"));
            // The empty number is looked up like any other and warns on exit. The save then adds
            // its own message, but without an abort: the click ends Ok and the dialog stays open.
            o.DBEdit1Exit(o.DBEdit1);
            EXPECT_TRUE(o.MainTable->FieldByName(Q("NUMERO_ORDEM"))->IsNull());
            ui.ExpectMessage(mtInformation, Q("Ordem de Compra inválida!"));
            EXPECT_TRUE(ui.robot.Click(o.B_Grava).Ok());
            EXPECT_TRUE(o.Visible());
            ui.ExpectConfirm(Q("Dados alterados. Deseja gravar o registro?"), mrNo);
            EXPECT_TRUE(ui.robot.Click(o.B_Sair).Ok());
        });
        // The refused attempts left no trace; the branch's order is still the one link.
        EXPECT_EQ(Links(147009), Q("2026/147003"));
        ASSERT_EQ(d.Q_Ordem_Compra_Entregue->RecordCount(), 1);
        // This order shows its payment forms in the place where order 147002 shows its term,
        // "30/60 dias".
        EXPECT_EQ(d.Q_Ordem_Compra_Entregue->FieldByName(Q("PRAZO_PAGAMENTO"))->AsString(), Q("Boleto, Depósito"));
        // The typed number and the check know no company: another company's order of the group is taken.
        AdicionaOrdem(d, "OC-147008", [&](Ordem& o) { GravaAoFechar(o); });
        EXPECT_EQ(Links(147009), Q("2026/147003,2026/147008"));
    });
}

// The order was emitted 3 days ago and note 147010 10 days ago, so the order is 7 days too late
// for it. Both dates are counted from today and go into the expected message. Note 147011 takes
// the same order because its category does not ask for the check.
TEST_F(OrdensCompraNota, AnOrderEmittedAfterTheNoteIsRefusedOnlyWhenTheCategoryChecksIt) {
    const QString antes = QDate::currentDate().addDays(-3).toString(Q("dd/MM/yyyy"));
    const QString nota = QDate::currentDate().addDays(-10).toString(Q("dd/MM/yyyy"));
    Altera(147010, [&](Detalhe& d) {
        ASSERT_TRUE(d.validar_emissao_compra());
        AdicionaOrdem(d, "OC-147004", [&](Ordem& o) {
            // The question comes first and its Yes starts the save, which then fails on the
            // emission. GravaAoFechar does not fit here, since it expects the click to end Ok.
            ui.ExpectConfirm(Q("Dados alterados. Deseja gravar o registro?"), mrYes);
            ui.ExpectMessage(mtError, Q("A emissão da ordem compra (%1) não pode ser maior que a emissão da nota (%2) !").arg(antes, nota));
            EXPECT_TRUE(ui.robot.Click(o.B_Grava).Aborted());
            // The refused row stays in the open dialog.
            EXPECT_TRUE(o.Visible());
            // Drops the refused row, so that leaving does not offer to save it again.
            o.MainTable->Cancel();
            EXPECT_TRUE(ui.robot.Click(o.B_Sair).Ok());
        });
        EXPECT_EQ(Links(147010), QString());
    });
    Altera(147011, [&](Detalhe& d) {
        ASSERT_FALSE(d.validar_emissao_compra());
        AdicionaOrdem(d, "OC-147004", [&](Ordem& o) { GravaAoFechar(o); });
        EXPECT_EQ(Links(147011), Q("2026/147004"));
    });
}

// The rows are compared as one list, so their order counts as well as their content. The document
// column keeps its blanks, while the two value columns are trimmed.
TEST_F(OrdensCompraNota, TheSearchOffersTheGroupsOpenOrdersOfTheCompanyWithTheirValues) {
    // Order 147001 is linked to an open note, 147005 another supplier's, 147006 written off.
    Altera(147009, [&](Detalhe& d) {
        ui.ExpectModal<Ordem>([&](Ordem& o) {
            ui.ExpectModal<TF_PesquisaGlobal>([&](TF_PesquisaGlobal& p) {
                EXPECT_EQ(p.Width(), 750);
                QStringList linhas;
                TQuery* q = p.Query;
                for (q->First(); !q->Eof(); q->Next())
                    linhas << Q("%1|%2|%3|%4|%5|%6|%7")
                                  .arg(q->FieldByName(Q("Ordem Compra"))->AsString(), q->FieldByName(Q("Documento"))->AsString(),
                                       q->FieldByName(Q("Processo Compra"))->AsString(), q->FieldByName(Q("Atraso"))->AsString(),
                                       q->FieldByName(Q("Valor"))->AsString().trimmed(), q->FieldByName(Q("Vr.Pendente"))->AsString().trimmed(),
                                       q->FieldByName(Q("Prazo Pagamento"))->AsString());
                // The 230,00 of the first order are its goods and its service, 3 x 50,00 + 1 x
                // 80,00, without IPI, discount or additions. Value and pending value are equal in
                // all three rows.
                EXPECT_EQ(linhas, (QStringList{Q("2026/147002|  OC-147002 |2026/147001|2|230,00|230,00|30/60 dias"),
                                               Q("2026/147003|OC-147003||0|50,00|50,00|Boleto, Depósito"),
                                               Q("2026/147004|OC-147004||0|40,00|40,00|")}));
                ASSERT_TRUE(q->Locate(Q("Ordem Compra"), Q("2026/147003")));
                EXPECT_TRUE(ui.robot.Click(p.B_OK).Ok());
            });
            EXPECT_TRUE(ui.robot.Click(o.b_pesquisa).Ok());
            // The chosen row fills the dialog as a typed number does: the order's key goes into
            // the row and its value into the edit.
            EXPECT_EQ(o.MainTable->FieldByName(Q("NUMERO_ORDEM_COMPRA"))->AsInteger(), 147003);
            EXPECT_EQ(o.Edit4->Text(), Q("50,00"));
            GravaAoFechar(o);
        });
        EXPECT_TRUE(ui.robot.Click(d.b_add_ordem).Ok());
        EXPECT_EQ(Links(147009), Q("2026/147003"));
    });
}

// With generation on, saving the dialog writes the link and the items in one go, and the header's
// dataset receives the totals while the note is still open.
TEST_F(OrdensCompraNota, SavingWithItemGenerationGivesTheOrdersItemsAndTheHeaderItsTotals) {
    Run(Q("UPDATE kaldo.config_kaldo SET gerar_item_entrada = 1"));
    Altera(147009, [&](Detalhe& d) {
        AdicionaOrdem(d, "OC-147002", [&](Ordem& o) { EXPECT_TRUE(ui.robot.Click(o.B_Grava).Ok()); });
        EXPECT_EQ(Links(147009), Q("2026/147002"));
        // The open quantities at the items' values, services too, in the company's warehouse.
        EXPECT_EQ(Itens(147009), Q("147001|3|50.00|150.00|147001,147003|1|80.00|80.00|147001"));
        EXPECT_EQ(d.Q_Item_Entrada->RecordCount(), 2);
        // Goods, services, IPI, the discount the company counts and the additions.
        EXPECT_EQ(Totais(), Q("150|80|12|15|5"));
    });
}

// GERAR_ITEM_ENTRADA stays at the fixture's 0 here, so the items can come just from the dialog's
// B_Novo, which saves the current row and opens a new one.
TEST_F(OrdensCompraNota, TheDialogsNewGeneratesTheSavedOrdersItemsWhateverTheSetting) {
    Run(Q("UPDATE kaldo_mat.parametro_materiais SET considera_desc_oc_ne = 0 WHERE codigo_empresa = 1470"));
    Altera(147009, [&](Detalhe& d) {
        // A discount other than zero goes in beforehand; without it the rewrite to 0 checked below
        // could not be told from an untouched field.
        Campo("DESCONTOS")->SetAsFloat(7);
        AdicionaOrdem(d, "OC-147002", [&](Ordem& o) {
            EXPECT_TRUE(ui.robot.Click(o.B_Novo).Ok());
            EXPECT_EQ(o.MainTable->State(), dsInsert);
            EXPECT_TRUE(o.MainTable->FieldByName(Q("NUMERO_ORDEM"))->IsNull());
            // The fresh row counts as changed although no number was typed, so leaving asks. No
            // discards it, and the note keeps its single link.
            ui.ExpectConfirm(Q("Dados alterados. Deseja gravar o registro?"), mrNo);
            EXPECT_TRUE(ui.robot.Click(o.B_Sair).Ok());
        });
        EXPECT_EQ(Links(147009), Q("2026/147002"));
        EXPECT_EQ(Itens(147009), Q("147001|3|50.00|150.00|147001,147003|1|80.00|80.00|147001"));
        // Without the company's discount, a service value still rewrites the discount, with 0.
        EXPECT_EQ(Totais(), Q("150|80|12|0|5"));
    });
}

// Calls the database routine directly, with links inserted by SQL, so neither the screen's checks
// nor the GERAR_ITEM_ENTRADA setting take part.
TEST_F(OrdensCompraNota, TheRoutineGivesANoteWithoutItemsTheItemsOfEachLinkedOrderOnce) {
    Run(Q("INSERT INTO kaldo_mat.ordem_compra_entregue (sequencial_nota_entrada, ano_ordem_compra, numero_ordem_compra)"
          " VALUES (147011, 2026, 147003), (147011, 2026, 147004), (147011, 2026, 147002)"));
    Run(Q("SELECT kaldo_mat_pkg_item_entrada.gera_item_entrada(147011)"));
    // Order 147004's material came with order 147003 already.
    const QString esperado = Q("147001|3|50.00|150.00|147001,147002|10|5.00|50.00|147001,147003|1|80.00|80.00|147001");
    EXPECT_EQ(Itens(147011), esperado);
    // A second run has to leave the items as they are, since the note has items by now.
    Run(Q("SELECT kaldo_mat_pkg_item_entrada.gera_item_entrada(147011)"));
    EXPECT_EQ(Itens(147011), esperado);
    // The order's payment forms, none for an order without.
    EXPECT_EQ(Valor(Q("SELECT kaldo_mat_pkg_ordem_compra.concatena_forma_pagamento(147003, 2026)")), Q("Boleto, Depósito"));
    // COALESCE turns the null into a visible text, so the check tells a null result from an empty
    // one.
    EXPECT_EQ(Valor(Q("SELECT COALESCE(kaldo_mat_pkg_ordem_compra.concatena_forma_pagamento(147002, 2026), '<nulo>')")), Q("<nulo>"));
}

TEST_F(OrdensCompraNota, TheRequesterMustBeActiveAndIsRequiredWithoutAnOrderWhileItsPanelShows) {
    // With the workflow on, a category whose order is optional asks for the requester.
    Run(Q("UPDATE kaldo_ger.grupo_workflow SET ativo = 1 WHERE id_tabela_base = 1"));
    Run(Q("UPDATE kaldo_mat.categoria_nota_entrada SET obrigatorio_ordem_compra = 0 WHERE sequencial_categoria_entrada = 147002"));
    // A products total without items keeps the note divergent, so the save's check runs.
    Run(Q("UPDATE kaldo_mat.nota_entrada SET total_produtos = 100, valor_total = 100 WHERE sequencial_nota_entrada = 147009"));
    Altera(147009, [&](Detalhe& d) {
        ASSERT_TRUE(d.panel_Solicitante->Visible());
        // The header may be in edit already, and the field assignments below need it to be.
        if (form->Q_Nota_Entrada->State() != dsEdit) form->Q_Nota_Entrada->Edit();
        ExpectDivergencias({Q("O|Valor total dos itens difere do valor dos produtos e serviços da nota")});
        ui.ExpectMessage(mtError, Q("Informe o solicitante da ordem de compra!"));
        EXPECT_TRUE(ui.robot.Click(d.B_Grava).Aborted());

        // The aborted save leaves the screen open, so the script goes on with an inactive
        // employee. The exit handler is called directly here, so its abort arrives as an exception
        // and not as a click result.
        Campo("CODIGO_FUNCIONARIO")->SetAsInteger(147002);
        ui.ExpectMessage(mtError, Q("Atenção! Esse Solicitante encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "));
        EXPECT_THROW(d.DBEdit11Exit(d.DBEdit11), EAbort);
        // The name is filled in although the code was refused.
        EXPECT_EQ(Texto("NOME"), Q("Bruno Desligado"));
        // The search lists the employees with an entity by name and takes the code.
        ui.ExpectModal<TF_PesquisaGlobal>([&](TF_PesquisaGlobal& p) {
            ASSERT_TRUE(p.Query->Locate(Q("Código"), 147001));
            EXPECT_TRUE(ui.robot.Click(p.B_OK).Ok());
        });
        Word f3 = VK_F3;
        d.DBEdit11KeyDown(d.DBEdit11, f3, TShiftState());
        EXPECT_EQ(Texto("CODIGO_FUNCIONARIO") + u'|' + Texto("NOME"), Q("147001|Ana Compradora"));
        // An unknown code clears the name.
        Campo("CODIGO_FUNCIONARIO")->SetAsInteger(147999);
        d.DBEdit11Exit(d.DBEdit11);
        EXPECT_EQ(Texto("NOME"), Q("<nulo>"));
        // Answered after the script has ended, when Altera clicks B_Sair: the note still has its
        // divergence, so the screen asks before it lets go.
        ui.ExpectConfirm(Q("Ainda possue(m) divergência(s) para esta nota. Deseja realmente sair?"), mrYes);
    });
}

// Uses note 147003, which already has an order item, and just reads it; TearDown does not reset
// this note. The 7003 in the history is the note's number, not its sequential.
TEST_F(OrdensCompraNota, TheHistoryListsTheNotesOfTheOrderItemWithTheirSums) {
    Altera(147003, [&](Detalhe& d) {
        ASSERT_TRUE(d.Q_Item_Entrada->Locate(Q("CODIGO_MATERIAL"), 147001));
        ASSERT_TRUE(d.b_Historico_OC->Visible());
        ui.ExpectModal<TF_Nota_Entrada_Detalhe_OC_Novo>([&](TF_Nota_Entrada_Detalhe_OC_Novo& h) {
            EXPECT_EQ(h.lblMaterial->Caption(), Q("147001 - Óleo Hidráulico 20L"));
            EXPECT_FALSE(h.B_Novo->Visible());
            EXPECT_FALSE(h.B_Grava->Visible());
            TQuery* itens = d.Q_ItensOrdemCompra;
            // The detail screen's own query of order items is read while the history is open, and
            // has to hold just the order item of the located material.
            ASSERT_EQ(itens->RecordCount(), 1);
            EXPECT_EQ(itens->FieldByName(Q("ANO_NUMERO_ORDEM_COMPRA"))->AsString(), Q("2026/147001"));
            EXPECT_EQ(itens->FieldByName(Q("VALOR_IMPOSTOS"))->DisplayText(), Q("4,00"));
            EXPECT_EQ(itens->FieldByName(Q("QUANTIDADE_SALDO"))->DisplayText(), Q("2,0000 UN"));
            ASSERT_EQ(h.Q_Notas->RecordCount(), 1);
            EXPECT_EQ(h.Q_Notas->FieldByName(Q("NOTA_ENTRADA"))->AsInteger(), 7003);
            EXPECT_EQ(h.Q_Notas->FieldByName(Q("SITUACAO"))->AsString(), Q("ABERTA"));
            TcxDataSummary* s = h.view_Notas->DataController()->Summary();
            EXPECT_EQ(s->FooterSummaryTexts(0), Q("2,0000"));
            EXPECT_EQ(s->FooterSummaryTexts(1), Q("200,00"));
            h.Close();
        });
        EXPECT_TRUE(ui.robot.Click(d.b_Historico_OC).Ok());
        // The global pointer of the history form is null again once the modal is done, so no
        // closed form stays reachable through it.
        EXPECT_EQ(F_Nota_Entrada_Detalhe_OC_Novo, nullptr);
        // The order items unfold under the item; folding the row up again hides the history button.
        TcxGridViewData* linhas = d.view_ItensEntrada->ViewData();
        // Looks for the focused row in the grid, since Locate moved the dataset and not a known
        // row index. If no row is focused, -1 stops the script at the assertion.
        int linha = -1;
        for (int i = 0; i < linhas->RowCount(); ++i)
            if (linhas->Rows(i).Focused()) linha = i;
        ASSERT_GE(linha, 0);
        ASSERT_TRUE(vcl::test::ToggleGroup(ui.robot, d.view_ItensEntrada, linha).Ok());
        ASSERT_TRUE(linhas->Rows(linha).Expanded());
        EXPECT_TRUE(d.b_Historico_OC->Visible());
        // The same index still fits, because the unfolded rows come below the item's own row.
        ASSERT_TRUE(vcl::test::ToggleGroup(ui.robot, d.view_ItensEntrada, linha).Ok());
        EXPECT_FALSE(d.b_Historico_OC->Visible());
    });
}

} // namespace

namespace {

// The whole path runs with or without a picture directory, so its expectations count in both
// cases; the directory just decides whether files are written.
TEST_F(OrdensCompraNota, ScreenshotsOfTheOrderSearchAndTheUnfoldedOrderItems) {
    const QByteArray dir = qgetenv("KALDO_SCREENSHOT_DIR");
    if (!dir.isEmpty()) QDir().mkpath(QString::fromLocal8Bit(dir));
    // Renders the form's widget into an image file in the directory, and does nothing when the
    // variable is unset or empty.
    auto grava = [&](TForm& f, const char* arquivo) {
        if (!dir.isEmpty()) {
            EXPECT_TRUE(f.Widget()->grab().toImage().save(QString::fromLocal8Bit(dir) + u'/' + Q(arquivo)));
        }
    };
    Altera(147009, [&](Detalhe& d) {
        ui.ExpectModal<Ordem>([&](Ordem& o) {
            ui.ExpectModal<TF_PesquisaGlobal>([&](TF_PesquisaGlobal& p) {
                EXPECT_EQ(p.Query->RecordCount(), 3);
                grava(p, "nota_entrada_ordens_pesquisa.png");
                EXPECT_TRUE(ui.robot.Click(p.B_Cancela).Ok());
            });
            EXPECT_TRUE(ui.robot.Click(o.b_pesquisa).Ok());
            // Cancelling the search leaves the dialog with its new row, which counts as changed
            // even without an order.
            ui.ExpectConfirm(Q("Dados alterados. Deseja gravar o registro?"), mrNo);
            EXPECT_TRUE(ui.robot.Click(o.B_Sair).Ok());
        });
        EXPECT_TRUE(ui.robot.Click(d.b_add_ordem).Ok());
    });
    Altera(147003, [&](Detalhe& d) {
        ASSERT_TRUE(d.Q_Item_Entrada->Locate(Q("CODIGO_MATERIAL"), 147001));
        ui.ExpectModal<TF_Nota_Entrada_Detalhe_OC_Novo>([&](TF_Nota_Entrada_Detalhe_OC_Novo& h) { h.Close(); });
        EXPECT_TRUE(ui.robot.Click(d.b_Historico_OC).Ok());
        // The order items unfold under the item of their material.
        TcxGridViewData* linhas = d.view_ItensEntrada->ViewData();
        bool aberta = false;
        for (int i = 0; i < linhas->RowCount(); ++i) {
            const TcxGridRow r = linhas->Rows(i);
            // Takes just top-level rows that can unfold. The grid's row index and the record index
            // can differ, so the material is read through RecordIndex and the column is found by
            // its field name.
            if (r.Level() == 0 && r.Expandable() &&
                d.view_ItensEntrada->DataController()->Values(r.RecordIndex(), d.view_ItensEntrada->IndexOfColumn(
                                                                                     d.view_ItensEntrada->DataController()->GetItemByFieldName(
                                                                                         Q("CODIGO_MATERIAL")))) == Variant(147001)) {
                r.Expand(false);
                aberta = true;
                // Unfolding changes the number of rows, so the loop ends at the first match.
                break;
            }
        }
        EXPECT_TRUE(aberta);
        // The window leaves any maximized state before it gets a fixed size, so the picture comes
        // out with the same dimensions each time.
        d.SetWindowState(wsNormal);
        d.SetClientWidth(1180);
        d.SetClientHeight(720);
        grava(d, "nota_entrada_ordens_itens.png");
    });
    // Skipping at the end marks the run as one without pictures; an expectation that failed
    // earlier still makes the test fail.
    if (dir.isEmpty()) GTEST_SKIP() << "pictures only with KALDO_SCREENSHOT_DIR (tools/shot nota-entrada-ordens)";
}

} // namespace

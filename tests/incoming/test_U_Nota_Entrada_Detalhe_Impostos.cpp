// The taxes tab of the incoming-invoice detail screen on the demo's company
// 1364 (São Paulo): the CFOP checks and search, "Processar", the manual
// ICMS/IPI lines and their dialog, the delete button, the default
// observation and the removal of the rate-difference titles.
#include "core/U_KALDO.h"
#include "forms/base/C_PesquisaGlobal5.h"
#include "incoming/invoices/detail/U_Nota_Entrada_Detalhe_Dialogos.h"
#include "incoming/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "incoming/invoices/detail/U_Nota_Entrada_Detalhe_Tributacao_Novo.h"
#include "incoming/invoices/list/U_Nota_Entrada_Novo.h"
#include "incoming/xml_import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "platform/db/db.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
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

// Fixture for the tax tests on company 1364. InsertRows adds that company to the base rows, Altera
// opens one note in the modal detail screen and runs the test's script inside it, and Sai ends the
// script. Many tests write straight to the database, outside the edit that Sai cancels, so
// TearDown and the ends of the tests put the rows back by hand.
class ImpostosNota : public ListaNotas {
protected:
    // The base rows come first. The session user is then allowed company 1364 before the session
    // switches to it; TearDown takes back both and returns to company 1360.
    void InsertRows() override {
        ListaNotas::InsertRows();
        Run(Q("INSERT INTO kaldo.empresas_permitidas_dados (usuario, codigo_empresa) VALUES (upper(session_user), 1364)"));
        Run(Q("SELECT kaldo_pkg_kaldo.set_empresa(1364)"));
    }
    // GoogleTest also runs this after a failed assertion, so the global NotaGeradaPorXml is
    // lowered here too. Left true, it would send the next test's "Processar" to an imported note
    // instead of the one on screen. The fixture's own rows go before the base class cleans up.
    void TearDown() override {
        NotaGeradaPorXml = false;
        Run(Q("DELETE FROM kaldo_mat.tributacao_entrada WHERE sequencial_nota_entrada IN (136301, 136307)"));
        Run(Q("DELETE FROM kaldo.empresas_permitidas_dados WHERE codigo_empresa = 1364"));
        Run(Q("SELECT kaldo_pkg_kaldo.set_empresa(1360)"));
        ListaNotas::TearDown();
    }
    // Opens the note with key chave from the list and runs script inside the modal screen. The
    // note must be in the list as it is filtered at that moment, otherwise Locate fails and
    // nothing is opened. The script has to close the screen itself, normally through Sai, because
    // the click on B_Altera returns only after the modal ends.
    void Altera(int chave, std::function<void(TF_Nota_Entrada_Detalhe_Novo&)> script) {
        Mostra();
        ASSERT_TRUE(form->Q_Nota_Entrada->Locate(Q("SEQUENCIAL_NOTA_ENTRADA"), chave)) << chave;
        // The script is registered before the click: the click blocks while the modal is open, so
        // nothing after it could drive the screen.
        ui.ExpectModal<TF_Nota_Entrada_Detalhe_Novo>(std::move(script));
        EXPECT_TRUE(ui.robot.Click(form->B_Altera).Ok());
        ASSERT_TRUE(ui.Done()) << ui.Failures().join(u'\n').toStdString();
    }
    // Field of the list's current row. The detail screen edits this same dataset, so a value set
    // here is what the open screen sees, without going through a control.
    TField* Campo(const char* nome) { return form->Q_Nota_Entrada->FieldByName(Q(nome)); }
    // Runs a query of its own and joins the first column of each row with line breaks, so that a
    // whole result can be compared as one string. No rows give an empty string. Further columns
    // are ignored, which is why callers pack theirs with concat_ws.
    QString Linhas(const QString& sql) {
        TQuery q;
        q.SetDatabaseName(Q("Data_Base"));
        q.SQL().SetText(sql);
        q.Open();
        QStringList r;
        for (; !q.Eof(); q.Next()) r << q.Fields()[0]->AsString();
        return r.join(u'\n');
    }
    // The note's tax lines as text in a fixed order, for example "1|1|1102|2500.00|A" for tax type
    // 1, taxation type 1, CFOP 1102, base 2500.00 and origin A. concat_ws skips nulls, so a line
    // without origin ends after the base, with no trailing bar.
    QString LinhasNota(int nota) {
        return Linhas(Q("SELECT concat_ws('|', codigo_tipo_imposto, codigo_tipo_tributacao, codigo_natureza_operacao, "
                        "round(base_calculo, 2), origem) FROM kaldo_mat.tributacao_entrada WHERE sequencial_nota_entrada = %1 "
                        "ORDER BY codigo_tipo_imposto, codigo_tipo_tributacao, codigo_natureza_operacao")
                          .arg(nota));
    }
    // Leaves the note without saving what the test changed on its row.
    void Sai(TF_Nota_Entrada_Detalhe_Novo& d) {
        // Campo leaves the list's row in edit state. Cancelling it first drops those values, so
        // the exit button finds no changed record to ask about. Rows already written with Run are
        // not affected.
        if (form->Q_Nota_Entrada->State() == dsEdit) form->Q_Nota_Entrada->Cancel();
        EXPECT_TRUE(ui.robot.Click(d.B_Sair).Ok());
    }
};

// The first digit of an entry CFOP tells where the goods come from: 1 the same state, 2 another
// state, 3 abroad. The table sets it against the party's state for a company in SP, with EX
// standing for abroad. So 2102 is refused for SP and for EX but accepted for RJ, and 1102 the
// other way round for SP and RJ.
TEST_F(ImpostosNota, TheCfopIsCheckedAgainstTheStateOfTheParty) {
    const struct {
        const char* cfop;
        const char* ufParte;
        int frete;
        int pais;
        const char* mensagem;   // nullptr: accepted
        // Whether "Processar" is enabled after the exit. This does not follow from the refusal:
        // the refused 2102 and even the unknown 9999 leave it enabled, while "0" disables it.
        bool processar;
    } casos[] = {
        {"1102", "SP", 0, 55, nullptr, true},
        {"2102", "SP", 0, 55, "Não pode utilizar esta CFOP, pois não é de Dentro do Estado!", true},
        {"2102", "EX", 0, 55, "Não pode utilizar esta CFOP, pois não é Exportação/Importação !", true},
        {"3102", "EX", 0, 55, nullptr, true},
        {"1102", "RJ", 0, 55, "Não pode utilizar esta CFOP, pois não é Fora do Estado!", true},
        {"2102", "RJ", 0, 55, nullptr, true},
        {"2102", "SP", 1, 55, nullptr, true},     // a freight note skips the checks
        {"2102", "SP", 0, 5860, nullptr, true},   // so does a company of country 5860
        {"9999", "SP", 0, 55, "CFOP inexistente !", true},
        {"0", "SP", 0, 55, "CFOP inexistente !", false},
    };
    Altera(136301, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        d.PageControl1->SetActivePage(d.TabSheetImpostos);
        for (const auto& c : casos) {
            SCOPED_TRACE(std::string(c.cfop) + " " + c.ufParte);
            // The country belongs to the configuration table and not to the note, so it is written
            // to the database for each case and must be put back at the end; cancelling the note's
            // edit would not undo it.
            Run(Q("UPDATE kaldo.config_kaldo SET codigo_pais_empresa = %1").arg(c.pais));
            Campo("UF_CLIENTE_FORNECEDOR")->SetAsString(Q(c.ufParte));
            Campo("EH_FRETE")->SetAsInteger(c.frete);
            // The flag and the name label are cleared before each exit, so that what is checked
            // below was set by this case and not left by the one before.
            d.encontrouDivergencia = false;
            d.Label32->SetCaption(QString());
            d.Edit1->SetText(Q(c.cfop));
            if (c.mensagem) ui.ExpectMessage(mtError, Q(c.mensagem));
            // The exit handler is called inside the robot's Run, which turns an abort into a
            // result to be checked. A refusal has to both abort and raise encontrouDivergencia.
            const vcl::test::ActionResult r = ui.robot.Run(d.Edit1, [&] { d.Edit1Exit(d.Edit1); });
            EXPECT_EQ(r.Aborted(), c.mensagem != nullptr) << r.Describe().toStdString();
            EXPECT_EQ(d.encontrouDivergencia, c.mensagem != nullptr);
            EXPECT_EQ(d.b_gera_tributacao->Enabled(), c.processar);
            if (!c.mensagem) {
                // An accepted code shows its name beside the field. The expected text is read from
                // the CFOP table, so the case does not depend on the wording of the demo data.
                EXPECT_EQ(d.Label32->Caption(), Linhas(Q("SELECT nome FROM kaldo_mat.natureza_operacao "
                                                         "WHERE codigo_natureza_operacao = %1").arg(Q(c.cfop))));
            }
            ASSERT_TRUE(ui.Done()) << ui.Failures().join(u'\n').toStdString();
        }
        // An empty text only disables "Processar".
        d.Edit1->SetText(QString());
        // Here the exit must finish normally: an empty field is no error, unlike "0", which aborts
        // with a message.
        EXPECT_TRUE(ui.robot.Run(d.Edit1, [&] { d.Edit1Exit(d.Edit1); }).Ok());
        EXPECT_FALSE(d.b_gera_tributacao->Enabled());
        Run(Q("UPDATE kaldo.config_kaldo SET codigo_pais_empresa = 55"));
        Campo("UF_CLIENTE_FORNECEDOR")->SetAsString(Q("SP"));
        Campo("EH_FRETE")->SetAsInteger(0);
        d.encontrouDivergencia = false;
        Sai(d);
    });
}

// The search applies the same rule as the check on exit: an SP party gets codes starting with 1,
// RJ those with 2 and EX those with 3. A freight note gets the union of the three lists, 1102,
// 1933, 2102 and 3102.
TEST_F(ImpostosNota, TheCfopSearchListsTheEntryCfopsOfThePartysStateExceptOnFreightNotes) {
    const struct {
        const char* ufParte;
        int frete;
        const char* lista;
    } casos[] = {
        {"SP", 0, "1102 1933"},
        {"RJ", 0, "2102"},
        {"EX", 0, "3102"},
        {"SP", 1, "1102 1933 2102 3102"},
    };
    Altera(136301, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        d.PageControl1->SetActivePage(d.TabSheetImpostos);
        for (const auto& c : casos) {
            SCOPED_TRACE(c.ufParte);
            Campo("UF_CLIENTE_FORNECEDOR")->SetAsString(Q(c.ufParte));
            Campo("EH_FRETE")->SetAsInteger(c.frete);
            // The expectation is set again for each case because F3 opens a new search window each
            // time. The script reads the whole result and then cancels, so no code is chosen while
            // the lists are compared.
            ui.ExpectModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& p) {
                QStringList codigos;
                for (p.Query->First(); !p.Query->Eof(); p.Query->Next())
                    codigos << p.Query->FieldByName(Q("Código"))->AsString();
                // Sorted as text, so the comparison does not depend on the order in which the
                // search shows its rows.
                codigos.sort();
                EXPECT_EQ(codigos.join(u' '), Q(c.lista));
                ui.robot.Click(p.B_Cancela);
            });
            EXPECT_TRUE(ui.robot.PressKey(d.Edit1, VK_F3).Ok());
            ASSERT_TRUE(ui.Done()) << ui.Failures().join(u'\n').toStdString();
        }
        // A chosen code goes into the field and is checked.
        Campo("UF_CLIENTE_FORNECEDOR")->SetAsString(Q("SP"));
        Campo("EH_FRETE")->SetAsInteger(0);
        ui.ExpectModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& p) {
            ASSERT_TRUE(p.Query->Locate(Q("Código"), 1933));
            ui.robot.Click(p.B_OK);
        });
        // The button opens the same search as F3. That the label shows the name of 1933 proves
        // that the choice also ran the check, since nothing here calls the exit handler.
        EXPECT_TRUE(ui.robot.Click(d.SpeedButton1).Ok());
        EXPECT_EQ(d.Edit1->Text(), Q("1933"));
        EXPECT_EQ(d.Label32->Caption(), Q("Aquisição de serviço tributado pelo ISSQN"));
        Sai(d);
    });
}

// The note starts with a manual line of base 10 and two lines of base 1, one with origin A and one
// without origin. After "Processar" the manual line is still there with 10.00, and both lines of
// base 1 have given way to generated ones: a line without origin is treated as automatic. The
// expected text holds seven automatic lines and the manual one.
TEST_F(ImpostosNota, ProcessarRegeneratesTheImportedNotesLinesKeepsManualOnesAndAFailureKeepsTheFormerLines) {
    Run(Q("INSERT INTO kaldo_mat.tributacao_entrada (sequencial_tributacao_entrada, sequencial_nota_entrada, codigo_tipo_imposto, "
          "codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo, origem) VALUES "
          "(136491, 136301, 1, 2, 1102, 10, 'M'), (136492, 136301, 1, 1, 1102, 1, 'A'), (136493, 136301, 2, 1, 1102, 1, NULL)"));
    const QString geradas = Q("1|1|1102|2500.00|A\n1|1|2102|500.00|A\n1|2|1102|10.00|M\n1|4|2102|500.00|A\n"
                              "2|1|1102|2500.00|A\n2|1|2102|500.00|A\n3|1|1102|2500.00|A\n4|1|1102|2500.00|A");
    // The list shows note 136307 while the XML import has just generated 136301.
    Altera(136307, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        d.PageControl1->SetActivePage(d.TabSheetImpostos);
        // With the flag raised, "Processar" works on the note in SequenceNotaEntradaImportacao and
        // not on the list's row. The checks below show both sides: 136301 gets the lines and
        // 136307, the note on screen, gets none.
        NotaGeradaPorXml = true;
        d.SequenceNotaEntradaImportacao = 136301;
        d.Edit1->SetText(Q("1102"));
        const vcl::test::ActionResult gerou = ui.robot.Run(d.b_gera_tributacao, [&] { d.b_gera_tributacaoClick(d.b_gera_tributacao); });
        EXPECT_TRUE(gerou.Ok()) << gerou.Describe().toStdString();
        EXPECT_EQ(LinhasNota(136301), geradas);
        EXPECT_EQ(LinhasNota(136307), QString());
        // A generation that fails leaves the lines as they were.
        Run(Q("ALTER TABLE kaldo_mat.tributacao_entrada ADD CONSTRAINT teste_sem_automaticas CHECK (origem <> 'A') NOT VALID"));
        // The constraint was added as NOT VALID, so PostgreSQL accepts the automatic lines already
        // stored but rejects new ones. The generation therefore fails at its first automatic
        // insert, when the former lines may already be deleted, and only a rollback can bring them
        // back.
        ui.ExpectMessageBox(Q("new row for relation \"tributacao_entrada\" violates check constraint \"teste_sem_automaticas\"."),
                            QString());
        const vcl::test::ActionResult r = ui.robot.Run(d.b_gera_tributacao, [&] { d.b_gera_tributacaoClick(d.b_gera_tributacao); });
        // Dropped right after the run and before the results are checked, so the table has its
        // normal rules again whatever the checks find.
        Run(Q("ALTER TABLE kaldo_mat.tributacao_entrada DROP CONSTRAINT teste_sem_automaticas"));
        // Failed, not Aborted: the database error reaches the robot as a real exception, while the
        // screen's own refusals end in a silent abort.
        EXPECT_TRUE(r.Failed()) << r.Describe().toStdString();
        EXPECT_EQ(LinhasNota(136301), geradas);
        NotaGeradaPorXml = false;
        Sai(d);
    });
}

// Adds one line through the dialog and follows it to the table. The observation is looked up again
// each time the tax type or the taxation type changes, so the stored text belongs to the last
// choice, an IPI line, and not to the ICMS exemption shown at first.
TEST_F(ImpostosNota, AManualLineIsAnExemptOrOtherIcmsOrIpiLineWithItsDefaultObservation) {
    Altera(136301, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        d.PageControl1->SetActivePage(d.TabSheetImpostos);
        // In the VCL, setting the active page from code does not fire the change event, so the
        // handler that prepares the tab is called by hand.
        d.PageControl1Change(d.PageControl1);
        d.Edit1->SetText(Q("1102"));
        // The pop-up item works through this button, which has to be enabled for the click to open
        // the dialog.
        d.b_adiciona_tributacao->SetEnabled(true);
        ui.ExpectModal<TF_Nota_Entrada_Detalhe_Tributacao_Novo>([&](TF_Nota_Entrada_Detalhe_Tributacao_Novo& t) {
            EXPECT_EQ(t.Caption(), Q("Nota Entrada Tributação Detalhe "));
            EXPECT_EQ(t.rtipoimposto->Value(), Q("1"));
            EXPECT_EQ(t.cx->Value(), Q("2"));
            QList<bool> opcoes;
            for (int i = 0; i < 5; ++i) opcoes << t.cx->Buttons(i)->Enabled();
            EXPECT_EQ(opcoes, (QList<bool>{false, true, true, false, false}));
            EXPECT_TRUE(t.DBEdit1->Enabled());
            EXPECT_FALSE(t.DBEdit2->Enabled());
            EXPECT_FALSE(t.DBEdit3->Enabled());
            EXPECT_EQ(t.DBEdit2->Color(), clMenu);
            EXPECT_TRUE(t.DBEdit4->Enabled());
            t.MainTable->FieldByName(Q("BASE_CALCULO"))->SetAsFloat(180);
            // The company's observation stands before the general one.
            t.cxExit(t.cx);
            EXPECT_EQ(t.MainTable->FieldByName(Q("OBSERVACOES"))->AsString(),
                      Q("Isenção do ICMS da empresa (art. 36 do regulamento)"));
            // "Outras" of an IPI line has only the general observation.
            t.MainTable->FieldByName(Q("CODIGO_TIPO_IMPOSTO"))->SetAsInteger(2);
            t.MainTable->FieldByName(Q("CODIGO_TIPO_TRIBUTACAO"))->SetAsInteger(3);
            t.cxExit(t.cx);
            EXPECT_EQ(t.MainTable->FieldByName(Q("OBSERVACOES"))->AsString(), Q("IPI de outras entradas"));
            EXPECT_TRUE(ui.robot.Click(t.B_Grava).Ok());
        });
        // The tab hides the add and delete buttons: the grid's pop-up clicks them.
        const vcl::test::ActionResult adicionou = ui.robot.Click(d.MenuItem1);
        EXPECT_TRUE(adicionou.Ok()) << adicionou.Describe().toStdString();
        ASSERT_TRUE(ui.Done()) << ui.Failures().join(u'\n').toStdString();
        // The values can be traced through the dialog: tax type 2 and taxation type 3 set on the
        // dataset, CFOP 1102 as typed on the tab, base 180, no credited tax, and origin M, which
        // marks the line as manual and makes later generations keep it.
        EXPECT_EQ(Linhas(Q("SELECT concat_ws('|', codigo_tipo_imposto, codigo_tipo_tributacao, codigo_natureza_operacao, "
                           "round(base_calculo, 2), round(imposto_creditado, 2), origem, observacoes) "
                           "FROM kaldo_mat.tributacao_entrada WHERE sequencial_nota_entrada = 136301 AND origem = 'M'")),
                  Q("2|3|1102|180.00|0.00|M|IPI de outras entradas"));
        // Without an observation configured the line gets none.
        EXPECT_EQ(d.Observacao_Imposto(Q("2102"), 1, 2, 1364).toString(), QString());
        // The same CFOP and types as in the dialog, but for company 1, which has no text of its
        // own: the general observation is returned where company 1364 got its own.
        EXPECT_EQ(d.Observacao_Imposto(Q("1102"), 1, 2, 1).toString(), Q("Isenção do ICMS conforme o regulamento"));
        Sai(d);
    });
}

// Whether a line may be deleted is decided each time the grid's dataset moves to a row, from the
// row's origin and from whether the items tab is visible. The test therefore moves with Locate
// before each check. The second opening uses a note without tax lines to reach the empty grid.
TEST_F(ImpostosNota, AutomaticLinesCannotBeDeletedWhileTheItemsTabShowsAndAnEmptyGridRefusesTheDelete) {
    // The automatic lines are made by the database procedure before the screen opens, so the grid
    // already holds both kinds of line when it is first loaded.
    Run(Q("SELECT kaldo_mat_pkg_tributacao_entrada.gera_tributacao_item(136301)"));
    Run(Q("INSERT INTO kaldo_mat.tributacao_entrada (sequencial_tributacao_entrada, sequencial_nota_entrada, codigo_tipo_imposto, "
          "codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo, origem) VALUES (136494, 136301, 2, 2, 1102, 10, 'M'), "
          "(136495, 136301, 2, 3, 1102, 5, NULL)"));
    Altera(136301, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        TQuery* q = d.Q_Grid_Tributacao;
        ASSERT_TRUE(q->Locate(Q("ORIGEM"), Q("A")));
        EXPECT_FALSE(d.b_exclui_tributacao->Enabled());
        ASSERT_TRUE(q->Locate(Q("ORIGEM"), Q("M")));
        EXPECT_TRUE(d.b_exclui_tributacao->Enabled());
        // A line without origin is an automatic one.
        ASSERT_TRUE(q->Locate(Q("SEQUENCIAL_TRIBUTACAO_ENTRADA"), 136495));
        EXPECT_FALSE(d.b_exclui_tributacao->Enabled());
        // Without the items tab the same automatic line may be deleted. The dataset is moved again
        // after the change because the move is what evaluates the button.
        d.TabSheetItens->SetTabVisible(false);
        ASSERT_TRUE(q->Locate(Q("ORIGEM"), Q("A")));
        EXPECT_TRUE(d.b_exclui_tributacao->Enabled());
        d.TabSheetItens->SetTabVisible(true);
        Sai(d);
    });
    Altera(136307, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        // Items derived from the tax lines: without any line both buttons open.
        d.TabSheetItens->SetTabVisible(false);
        // An empty grid has no row to move to, so the query is closed and reopened to make the
        // buttons follow the hidden items tab.
        d.Q_Grid_Tributacao->Close();
        d.Q_Grid_Tributacao->Open();
        EXPECT_TRUE(d.b_adiciona_tributacao->Enabled());
        EXPECT_TRUE(d.MenuItem3->Enabled());
        ui.ExpectMessageBox(Q("Não existe Tributação gerada para ser removida!"), Q(".:: Advertência ::."));
        // The delete stays clickable on an empty grid, so the refusal has to come from the click
        // itself: it shows the message and aborts.
        const vcl::test::ActionResult excluiu = ui.robot.Click(d.MenuItem3);
        EXPECT_TRUE(excluiu.Aborted()) << excluiu.Describe().toStdString();
        d.TabSheetItens->SetTabVisible(true);
        Sai(d);
    });
}

// Two titles hang on the note: 136491 on its taxation type 4 line, the rate difference, and 136492
// on an ordinary type 1 line. With the company's parameter unset the removal does nothing. With it
// at 1 only 136491 goes, which shows that the line's type is checked and not just the note.
TEST_F(ImpostosNota, TheRateDifferenceTitlesGoOnlyWhenTheCompanyMakesThem) {
    Run(Q("SELECT kaldo_mat_pkg_tributacao_entrada.gera_tributacao_item(136301)"));
    // The key is fixed, so the SELECT must return a single row. It does, because the generation
    // gives this note just one line of taxation type 4.
    Run(Q("INSERT INTO kaldo_fin.titulo_pagar (sequencial_titulo_pagar, sequencial_nota_entrada, sequencial_tributacao_entrada) "
          "SELECT 136491, 136301, sequencial_tributacao_entrada FROM kaldo_mat.tributacao_entrada "
          "WHERE sequencial_nota_entrada = 136301 AND codigo_tipo_tributacao = 4"));
    // The note has six automatic lines of taxation type 1. min() reduces them to one row; without
    // it the fixed key 136492 would be inserted six times.
    Run(Q("INSERT INTO kaldo_fin.titulo_pagar (sequencial_titulo_pagar, sequencial_nota_entrada, sequencial_tributacao_entrada) "
          "SELECT 136492, 136301, min(sequencial_tributacao_entrada) FROM kaldo_mat.tributacao_entrada "
          "WHERE sequencial_nota_entrada = 136301 AND codigo_tipo_tributacao = 1"));
    const QString titulos = Q("SELECT string_agg(sequencial_titulo_pagar::text, ',' ORDER BY 1) FROM kaldo_fin.titulo_pagar "
                              "WHERE sequencial_titulo_pagar IN (136491, 136492)");
    Altera(136301, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        d.excluiTitulosDifal(1364, 136301);
        EXPECT_EQ(Linhas(titulos), Q("136491,136492"));
        Run(Q("UPDATE kaldo_mat.parametro_materiais SET gerar_titulo_pagar_difal = 1 WHERE codigo_empresa = 1364"));
        d.excluiTitulosDifal(1364, 136301);
        EXPECT_EQ(Linhas(titulos), Q("136492"));
        Run(Q("UPDATE kaldo_mat.parametro_materiais SET gerar_titulo_pagar_difal = NULL WHERE codigo_empresa = 1364"));
        Sai(d);
    });
    // The titles go before TearDown deletes the tax lines they refer to.
    Run(Q("DELETE FROM kaldo_fin.titulo_pagar WHERE sequencial_titulo_pagar IN (136491, 136492)"));
}

} // namespace

namespace {

// Fixture for sharing a header discount over the two items of note 136308, of 250.00 and 50.00.
// The first item's cost is split over two cost object rows, 150 and 100; the second has one row of
// 50. Recalcula starts the recomputation, while Partes and Objetos read what it wrote to the items
// and to their cost rows.
class RateioNota : public ImpostosNota {
protected:
    // The recomputation writes to the items, the cost rows, the header and the tax lines, so all
    // four are set back. The cost rows return to 150, 100 and 50, which add up to the 300 of the
    // header. The tax lines of 136308 are deleted here because the base class clears only those of
    // 136301 and 136307.
    void TearDown() override {
        Run(Q("UPDATE kaldo_mat.item_entrada SET desconto_nota = 0, despesas_acessorias = 0, acrescimo_nota = 0, "
              "tributacao_alterada_manual = 0, valor_unitario = valor_total / quantidade_und WHERE sequencial_nota_entrada = 136308"));
        Run(Q("UPDATE kaldo_mat.objeto_custo_item_entrada SET valor = CASE id_objeto_custo_item_entrada WHEN 136481 THEN 150 "
              "WHEN 136482 THEN 100 ELSE 50 END WHERE sequencial_nota_entrada = 136308"));
        Run(Q("UPDATE kaldo_mat.nota_entrada SET total_produtos = 300, descontos = 0.03 WHERE sequencial_nota_entrada = 136308"));
        Run(Q("DELETE FROM kaldo_mat.tributacao_entrada WHERE sequencial_nota_entrada = 136308"));
        ImpostosNota::TearDown();
    }
    // Discount share of each item, one "item|share" line each, rounded to cents.
    QString Partes() {
        return Linhas(Q("SELECT concat_ws('|', sequencial_item_entrada, round(desconto_nota, 2)) FROM kaldo_mat.item_entrada "
                        "WHERE sequencial_nota_entrada = 136308 ORDER BY 1"));
    }
    // Value of each cost object row, one "row|value" line each. Together with Partes it shows
    // whether the costs moved by the same amount as the items.
    QString Objetos() {
        return Linhas(Q("SELECT concat_ws('|', id_objeto_custo_item_entrada, round(valor, 2)) FROM kaldo_mat.objeto_custo_item_entrada "
                        "WHERE sequencial_nota_entrada = 136308 ORDER BY 1"));
    }
    // The discount exit of the header: the new values, then the recomputation.
    vcl::test::ActionResult Recalcula(TF_Nota_Entrada_Detalhe_Novo& d, double descontos) {
        // The old value is set to 0 whatever the note has stored, so that the new discount counts
        // as a change. The dataset gets the same value as new_descontos, as if it had been typed
        // in the header.
        d.old_descontos = 0;
        d.new_descontos = descontos;
        Campo("DESCONTOS")->SetAsFloat(descontos);
        return ui.robot.Run(d.PageControl1, [&] { d.RecalculaImpostoItens(); });
    }
};

// The cost rows must follow the item to the cent. The first item's rows end at 149.99 and 99.98,
// together 249.97, which is its 250.00 less the whole share of 0.03. The second item has no share,
// so its row stays at 50.00.
TEST_F(RateioNota, TheMissingCentGoesToTheLargestItemAndItsHighestCostObjectRow) {
    Altera(136308, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        d.PageControl1->SetActivePage(d.TabSheetImpostos);
        EXPECT_TRUE(Recalcula(d, 0.03).Ok());
        // 0.03 × 249.99 / 300 rounds to 0.02 and 0.03 × 49.99 / 300 to 0.00:
        // the cent left goes to the 250.00 item.
        EXPECT_EQ(Partes(), Q("136481|0.03\n136482|0.00"));
        // Its rows moved by the 0.02 share in proportion (0.01 each), then the
        // highest row took the cent the adjustment added.
        EXPECT_EQ(Objetos(), Q("136481|149.99\n136482|99.98\n136483|50.00"));
        // After a completed recomputation the old value catches up with the new one, so the same
        // discount no longer counts as a change.
        EXPECT_EQ(d.old_descontos, 0.03);
        // The tax lines were regenerated from the recomputed items.
        EXPECT_EQ(Linhas(Q("SELECT count(*) FROM kaldo_mat.tributacao_entrada WHERE sequencial_nota_entrada = 136308 "
                           "AND origem = 'A'")), Q("1"));
        Sai(d);
    });
}

// The header says 400 while the items add up to 300. The shares then add up to 0.02 of the 0.03,
// and the last cent is left out: it is given to an item only when the items match the note's
// total.
TEST_F(RateioNota, ItemsApartFromTheNotesTotalGetNoAdjustment) {
    Run(Q("UPDATE kaldo_mat.nota_entrada SET total_produtos = 400 WHERE sequencial_nota_entrada = 136308"));
    Altera(136308, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        EXPECT_TRUE(Recalcula(d, 0.03).Ok());
        // Read only to be printed if the check fails, to show how the 0.02 was split.
        const QString partes = Partes();
        EXPECT_EQ(Linhas(Q("SELECT round(sum(desconto_nota), 2)::text FROM kaldo_mat.item_entrada WHERE sequencial_nota_entrada = 136308")),
                  Q("0.02"))
            << partes.toStdString();
        Sai(d);
    });
}

// The manual change flag has three states that matter here. Null on every item means there is
// nothing to recompute, and the call ends normally without touching anything. A 1 on any item
// makes the screen ask first. The other tests run with 0 and recompute without a question.
TEST_F(RateioNota, NothingIsRecomputedWithoutFlagsAndNoKeepsTheHeader) {
    Run(Q("UPDATE kaldo_mat.item_entrada SET tributacao_alterada_manual = NULL WHERE sequencial_nota_entrada = 136308"));
    Altera(136308, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        EXPECT_TRUE(Recalcula(d, 0.03).Ok());
        EXPECT_EQ(Partes(), Q("136481|0.00\n136482|0.00"));
        // The old value stays at 0, so a change that was not distributed is not recorded as done.
        EXPECT_EQ(d.old_descontos, 0);
        Sai(d);
    });
    // Written between the two openings, so the second one loads the items with their new flags:
    // one changed by hand, the other not.
    Run(Q("UPDATE kaldo_mat.item_entrada SET tributacao_alterada_manual = CASE sequencial_item_entrada WHEN 136481 THEN 1 ELSE 0 END "
          "WHERE sequencial_nota_entrada = 136308"));
    Altera(136308, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        d.old_total_produtos = 300;
        ui.ExpectMessage(mtWarning, Q("Existem tributações que foram alteradas manualmente, devido a essa alteração as tributações "
                                      "serão reprocessadas e as alterações manuais serão perdidas, deseja continuar?"))
            .Answer(mrNo);
        // Answering no ends the call normally and not with an abort, so the caller carries on. The
        // checks below therefore look for the undone header: the field and new_descontos both
        // return to the 0 that Recalcula put in old_descontos.
        EXPECT_TRUE(Recalcula(d, 0.03).Ok());
        EXPECT_EQ(Campo("DESCONTOS")->AsFloat(), 0);
        EXPECT_EQ(d.new_descontos, 0);
        EXPECT_EQ(Partes(), Q("136481|0.00\n136482|0.00"));
        Sai(d);
    });
}

// Expenses are shared in proportion to the products, so a product total of zero leaves nothing to
// share them over. The call must stop with an abort before it distributes anything.
TEST_F(RateioNota, ExpensesWithoutProductsAreRefused) {
    Altera(136308, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        d.new_despesas_acessorias = 10;
        d.new_total_produtos = 0;
        ui.ExpectMessage(mtError, Q("Para informar despesas acessórias o campo Valor Produtos deve ser maior que zero!"));
        EXPECT_TRUE(ui.robot.Run(d.PageControl1, [&] { d.RecalculaImpostoItens(); }).Aborted());
        Sai(d);
    });
}

// Taking 1 off one cost row of each item leaves 249 against 250.00 and 49 against 50.00. Both
// items must be named in a single message, so the check may not stop at the first. The message
// uses other numbers than the item keys 136481 and 136482 that Partes shows.
TEST_F(RateioNota, TheDivergenceCheckListsEveryItemWhoseDistributionDiffers) {
    Run(Q("UPDATE kaldo_mat.objeto_custo_item_entrada SET valor = valor - 1 WHERE id_objeto_custo_item_entrada IN (136481, 136483)"));
    Run(Q("UPDATE kaldo_mat.nota_entrada SET descontos = 0 WHERE sequencial_nota_entrada = 136308"));
    Altera(136308, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        ui.ExpectMessage(mtInformation, Q("Existem os itens (136302,136303) com divergência de rateio de custo. Necessário ajustar "
                                          "antes de adicionar os títulos a pagar!"));
        EXPECT_TRUE(ui.robot.Run(d.PageControl1, [&] { d.verificaDivergenciaRateioItem(); }).Aborted());
        // The rows are corrected behind the open screen and the same call then passes, so the
        // check reads the database each time and not what the screen loaded.
        Run(Q("UPDATE kaldo_mat.objeto_custo_item_entrada SET valor = valor + 1 WHERE id_objeto_custo_item_entrada IN (136481, 136483)"));
        EXPECT_TRUE(ui.robot.Run(d.PageControl1, [&] { d.verificaDivergenciaRateioItem(); }).Ok());
        Sai(d);
    });
}

} // namespace

namespace {

// Checks how the lines are divided between the two grids and takes a picture on request. The tax
// grid gets the seven generated lines and the manual one, eight in all; the other grid gets the
// two withheld ones, types 12 and 13.
TEST_F(ImpostosNota, ScreenshotOfTheTaxesTabWithAutomaticManualAndWithheldLines) {
    Run(Q("SELECT kaldo_mat_pkg_tributacao_entrada.gera_tributacao_item(136301)"));
    Run(Q("INSERT INTO kaldo_mat.tributacao_entrada (sequencial_tributacao_entrada, sequencial_nota_entrada, codigo_tipo_imposto, "
          "codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo, aliquota, imposto_creditado, observacoes, origem) "
          "VALUES (136495, 136301, 1, 2, 1102, 180, 0, 0, 'Isenção do ICMS da empresa (art. 36 do regulamento)', 'M')"));
    Run(Q("INSERT INTO kaldo_mat.tributacao_entrada (sequencial_tributacao_entrada, sequencial_nota_entrada, codigo_tipo_imposto, "
          "codigo_tipo_tributacao, base_calculo, aliquota, imposto_creditado, destacado, id_tipo_retencao_irrf) VALUES "
          "(136499, 136301, 12, 1, 1000, 1.5, 15, 0, 136401), (136500, 136301, 13, 1, 1000, 11, 110, 0, NULL)"));
    // The note under a copy of its category that keeps a tax book and debits
    // an account, so the tab row shows "Imp&ostos".
    Run(Q("CREATE TEMP TABLE categoria_livro AS SELECT * FROM kaldo_mat.categoria_nota_entrada "
          "WHERE sequencial_categoria_entrada = 136001"));
    // Copying the row through a temporary table lets the key be changed without listing the
    // category's columns, so the copy still works when the table gains a column.
    Run(Q("UPDATE categoria_livro SET sequencial_categoria_entrada = 136009, descricao = 'Compra com Livro Fiscal', "
          "livro_fiscal = 1, conta_debito = 1"));
    Run(Q("INSERT INTO kaldo_mat.categoria_nota_entrada SELECT * FROM categoria_livro"));
    Run(Q("DROP TABLE categoria_livro"));
    Run(Q("UPDATE kaldo_mat.nota_entrada SET sequencial_categoria_entrada = 136009 WHERE sequencial_nota_entrada = 136301"));
    // Without the variable the tab and its counts are still checked; only the picture is left out.
    const QByteArray dir = qgetenv("KALDO_SCREENSHOT_DIR");
    Altera(136301, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        EXPECT_TRUE(d.TabSheetImpostos->TabVisible());
        d.PageControl1->SetActivePage(d.TabSheetImpostos);
        d.PageControl1Change(d.PageControl1);
        EXPECT_EQ(d.Q_Grid_Tributacao->RecordCount(), 8);
        EXPECT_EQ(d.Q_Outra_Tributacao->RecordCount(), 2);
        // The hand-typed line in view.
        EXPECT_TRUE(d.Q_Grid_Tributacao->Locate(Q("ORIGEM"), Q("M")));
        if (!dir.isEmpty()) {
            // QImage::save does not create directories, so the path is made first.
            QDir().mkpath(QString::fromLocal8Bit(dir));
            // The window goes back to its normal state before it is sized, so that the fixed
            // client size applies and the pictures have the same dimensions on every screen.
            d.SetWindowState(wsNormal);
            d.SetClientWidth(1180);
            d.SetClientHeight(880);
            EXPECT_TRUE(d.Widget()->grab().toImage().save(QString::fromLocal8Bit(dir) + Q("/nota_entrada_impostos.png")));
        }
        Sai(d);
    });
    // The note returns to its own category before the copy is deleted, because until then it
    // refers to the copy.
    Run(Q("UPDATE kaldo_mat.nota_entrada SET sequencial_categoria_entrada = 136001 WHERE sequencial_nota_entrada = 136301"));
    Run(Q("DELETE FROM kaldo_mat.categoria_nota_entrada WHERE sequencial_categoria_entrada = 136009"));
    // GTEST_SKIP leaves the test at once, so it comes after the checks and the clean-up. The run
    // is reported as skipped although everything above it was executed.
    if (dir.isEmpty()) GTEST_SKIP() << "pictures only with KALDO_SCREENSHOT_DIR (tools/shot nota-entrada-impostos)";
}

} // namespace

namespace {

// Fixture for the second grid of the tab, which holds withheld and other taxes. Posta posts lines
// without the dialog, so the checks on the dataset can be tested apart from those of the window.
class OutrosImpostos : public ImpostosNota {
protected:
    // Also covers the closed note 136304 and the title flag of tax type 14, which one test sets to
    // 0. The base class then deletes the lines of 136301 a second time, which does no harm.
    void TearDown() override {
        Run(Q("DELETE FROM kaldo_mat.tributacao_entrada WHERE sequencial_nota_entrada IN (136301, 136304)"));
        Run(Q("UPDATE kaldo_fis.tipo_imposto SET gera_titulo_pagar = 1 WHERE codigo_tipo_imposto = 14"));
        ImpostosNota::TearDown();
    }
    // Posts a line straight on the dataset: the checks run whichever path posts.
    vcl::test::ActionResult Posta(TF_Nota_Entrada_Detalhe_Novo& d, int tipo, double base, const char* codigo) {
        TQuery* q = d.Q_Outra_Tributacao;
        // A refused post aborts inside the robot's Run and comes back as a result. The dataset
        // then stays in insert state with the refused line, so the caller has to cancel before it
        // posts again. A null codigo leaves the retention code unset and not empty.
        return ui.robot.Run(d.PageControl1, [&] {
            q->Insert();
            q->FieldByName(Q("CODIGO_TIPO_IMPOSTO"))->SetAsInteger(tipo);
            q->FieldByName(Q("BASE_CALCULO"))->SetAsFloat(base);
            if (codigo) q->FieldByName(Q("CODIGO_RETENCAO"))->SetAsString(Q(codigo));
            q->Post();
        });
    }
};

// The note's total is 3150.00, and the cases lie close to it: 3150.004 rounds to 3150.00 and
// passes, 3150.01 is one cent too much. Code 1708 is allowed for type 12 and gives the line its
// retention type 136401, while 5952 is refused for the same type.
TEST_F(OutrosImpostos, TheSaveChecksTypeRetentionCodeAndBaseAgainstTheNote) {
    const struct {
        int tipo;
        double base;
        const char* codigo;
        int frete;
        const char* mensagem;   // nullptr: saved
        // Read only when mensagem is set; the accepted cases carry a value just to fill the
        // column.
        TMsgDlgType tipoMensagem;
        const char* linha;      // DESTACADO|ID_TIPO_RETENCAO_IRRF of a saved line
    } casos[] = {
        {12, 3150.00, "1708", 0, nullptr, mtWarning, "0|136401"},
        {12, 3150.004, "1708", 0, nullptr, mtWarning, "0|136401"},   // the same after rounding to cents
        {12, 3150.01, "1708", 0, "ATENÇÃO: a base de cálculo informada (3150,01) está maior que o total da nota (3150,00)",
         mtWarning, nullptr},
        {13, 5000.00, nullptr, 0, nullptr, mtWarning, "0|"},   // a cumulative base may pass the total
        {12, 100.00, "5952", 0, "Atenção! Este tipo de retenção não é permitido para este imposto! Verifique o cadastro de Tipo Imposto!",
         mtWarning, nullptr},
        {3, 100.00, nullptr, 0, "Tipo imposto inválido !", mtError, nullptr},
        {99, 100.00, nullptr, 0, "Tipo imposto inválido !", mtError, nullptr},
        {3, 100.00, nullptr, 1, "Tipo imposto inválido !", mtError, nullptr},   // PIS of a freight note of country 55
        {11, 100.00, nullptr, 1, nullptr, mtWarning, "1|"},                       // its ISS is accepted
    };
    Altera(136301, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        for (const auto& c : casos) {
            SCOPED_TRACE(testing::Message() << c.tipo << " " << c.base << " frete " << c.frete);
            Campo("EH_FRETE")->SetAsInteger(c.frete);
            if (c.mensagem) ui.ExpectMessage(c.tipoMensagem, Q(c.mensagem));
            const vcl::test::ActionResult r = Posta(d, c.tipo, c.base, c.codigo);
            EXPECT_EQ(r.Aborted(), c.mensagem != nullptr) << r.Describe().toStdString();
            if (c.linha) {
                TQuery* q = d.Q_Outra_Tributacao;
                EXPECT_EQ(q->FieldByName(Q("DESTACADO"))->AsString() + Q("|") + q->FieldByName(Q("ID_TIPO_RETENCAO_IRRF"))->AsString(),
                          Q(c.linha));
            }
            // Cancel leaves the insert that a refused post keeps open, and CancelUpdates drops the
            // lines held in the cache. Each case thus starts without the lines of the former ones.
            d.Q_Outra_Tributacao->Cancel();
            d.Q_Outra_Tributacao->CancelUpdates();
            ASSERT_TRUE(ui.Done()) << ui.Failures().join(u'\n').toStdString();
        }
        Campo("EH_FRETE")->SetAsInteger(0);
        Sai(d);
    });
}

// The condition is a piece of SQL that names its columns through the alias TI, so whoever uses it
// must give the table that alias. An ordinary note is offered the withheld types 12, 13 and 14; a
// freight note is offered these and also 3, 4, 8 and 11.
TEST_F(OutrosImpostos, TheTypeSearchOffersWhatTheNoteMayTake) {
    const struct {
        int frete;
        const char* codigos;
    } casos[] = {{0, "12 13 14"}, {1, "3 4 8 11 12 13 14"}};
    Altera(136301, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        for (const auto& c : casos) {
            Campo("EH_FRETE")->SetAsInteger(c.frete);
            TQuery q;
            q.SetDatabaseName(Q("Data_Base"));
            q.SQL().SetText(Q("SELECT string_agg(TI.CODIGO_TIPO_IMPOSTO::text, ' ' ORDER BY TI.CODIGO_TIPO_IMPOSTO) "
                              "FROM KALDO_FIS.TIPO_IMPOSTO TI WHERE ") +
                            d.CondicaoTiposImposto(false));
            q.Open();
            EXPECT_EQ(q.Fields()[0]->AsString(), Q(c.codigos)) << c.frete;
        }
        Campo("EH_FRETE")->SetAsInteger(0);
        Sai(d);
    });
}

// Values are set on the dataset, which never moves the focus, so the exit handlers of the fields
// are called by hand. The order follows a user: type, retention code, rate, base, value. Each exit
// depends on what the earlier ones left.
TEST_F(OutrosImpostos, TheDialogFollowsTheTypeAndRecomputesTheValueUnlessItIsTyped) {
    Altera(136301, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        d.PageControl1->SetActivePage(d.TabSheetImpostos);
        d.PageControl1Change(d.PageControl1);
        ui.ExpectModal<TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo>([&](TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo& o) {
            TDataSet* q = o.MainTable;
            EXPECT_EQ(o.Caption(), Q("Detalhes Imposto"));
            // A type that needs a retention code shows its panel; one that
            // does not hides it and drops the code typed.
            q->FieldByName(Q("CODIGO_TIPO_IMPOSTO"))->SetAsInteger(12);
            // Leaving the type field looks up the type: it fills in the name and decides whether
            // the retention code panel shows and whether the rate may be typed.
            o.DBEdit4Exit(o.DBEdit4);
            EXPECT_TRUE(o.PanelCodigoRetencao->Visible());
            EXPECT_EQ(q->FieldByName(Q("NOME_IMPOSTO"))->AsString(), Q("IRRF"));
            q->FieldByName(Q("BASE_CALCULO"))->SetAsFloat(100);
            ui.ExpectMessage(mtWarning, Q("Atenção! É obrigatório informar o Código de Retenção. Por favor verifique."));
            EXPECT_TRUE(ui.robot.Run(o.B_Grava, [&] { q->Post(); }).Aborted());
            // The refused post keeps the line in insert state, so the code can be filled in and
            // the same line saved, as the next steps do.
            EXPECT_EQ(q->State(), dsInsert);
            q->FieldByName(Q("CODIGO_RETENCAO"))->SetAsString(Q("1708"));
            o.DBEdit5Exit(o.DBEdit5);
            EXPECT_EQ(q->FieldByName(Q("DESCRICAO_CODIGO_RETENCAO"))->AsString(), Q("Remuneração de serviços profissionais"));
            q->FieldByName(Q("CODIGO_TIPO_IMPOSTO"))->SetAsInteger(14);
            o.DBEdit4Exit(o.DBEdit4);
            EXPECT_FALSE(o.PanelCodigoRetencao->Visible());
            EXPECT_TRUE(q->FieldByName(Q("CODIGO_RETENCAO"))->IsNull());
            // A fixed rate comes from the type and locks the field.
            q->FieldByName(Q("CODIGO_TIPO_IMPOSTO"))->SetAsInteger(13);
            o.DBEdit4Exit(o.DBEdit4);
            EXPECT_FALSE(o.DBEdit2->Enabled());
            EXPECT_EQ(q->FieldByName(Q("ALIQUOTA"))->AsFloat(), 11);
            q->FieldByName(Q("BASE_CALCULO"))->SetAsFloat(1000);
            o.DBEdit1Exit(o.DBEdit1);
            // 1000 at the type's fixed rate of 11 per cent gives 110.
            EXPECT_DOUBLE_EQ(q->FieldByName(Q("IMPOSTO_CREDITADO"))->AsFloat(), 110);
            // Ticked, the typed value stays; a new base unticks and recomputes.
            o.chkLiberadoImposto->SetChecked(true);
            o.chkLiberadoImpostoClick(o.chkLiberadoImposto);
            EXPECT_EQ(q->FieldByName(Q("LIBERADO_IMPOSTO_CREDITADO"))->AsInteger(), 1);
            EXPECT_EQ(o.DBEdit3->Color(), static_cast<TColor>(0x0080FFFF));
            q->FieldByName(Q("IMPOSTO_CREDITADO"))->SetAsFloat(99);
            o.DBEdit1Exit(o.DBEdit1);
            // The base is still 1000, so leaving the field keeps the typed 99. What releases the
            // typed value is a changed base, not the exit itself.
            EXPECT_DOUBLE_EQ(q->FieldByName(Q("IMPOSTO_CREDITADO"))->AsFloat(), 99);
            q->FieldByName(Q("BASE_CALCULO"))->SetAsFloat(2000);
            o.DBEdit1Exit(o.DBEdit1);
            EXPECT_FALSE(o.chkLiberadoImposto->Checked());
            // 2000 at 11 per cent gives 220, which replaces the typed 99 once the box is unticked.
            EXPECT_DOUBLE_EQ(q->FieldByName(Q("IMPOSTO_CREDITADO"))->AsFloat(), 220);
            EXPECT_TRUE(ui.robot.Click(o.B_Grava).Ok());
        });
        EXPECT_TRUE(ui.robot.Click(d.Adiciona5).Ok());
        ASSERT_TRUE(ui.Done()) << ui.Failures().join(u'\n').toStdString();
        // Saved without an origin, the line is a manual one; the post regenerated the automatic lines.
        EXPECT_EQ(Linhas(Q("SELECT concat_ws('|', codigo_tipo_imposto, round(base_calculo, 2), round(aliquota, 2), "
                           "round(imposto_creditado, 2), destacado, origem) FROM kaldo_mat.tributacao_entrada "
                           "WHERE sequencial_nota_entrada = 136301 AND codigo_tipo_imposto = 13")),
                  Q("13|2000.00|11.00|220.00|0|M"));
        // The test generated no automatic lines itself, so these seven come from saving the
        // dialog. It is the same number that "Processar" makes for this note.
        EXPECT_EQ(Linhas(Q("SELECT count(*) FROM kaldo_mat.tributacao_entrada WHERE sequencial_nota_entrada = 136301 "
                           "AND origem = 'A'")), Q("7"));
        // The withholding is no automatic line: "Processar" keeps it.
        d.Edit1->SetText(Q("1102"));
        EXPECT_TRUE(ui.robot.Run(d.PageControl1, [&] { d.b_gera_tributacaoClick(d.b_gera_tributacao); }).Ok());
        EXPECT_EQ(Linhas(Q("SELECT count(*) FROM kaldo_mat.tributacao_entrada WHERE sequencial_nota_entrada = 136301 "
                           "AND codigo_tipo_imposto = 13")), Q("1"));
        Sai(d);
    });
}

TEST_F(OutrosImpostos, AClosedNoteOpensItsLinesReadOnly) {
    Run(Q("INSERT INTO kaldo_mat.tributacao_entrada (sequencial_tributacao_entrada, sequencial_nota_entrada, codigo_tipo_imposto, "
          "codigo_tipo_tributacao, base_calculo, aliquota, imposto_creditado, destacado) VALUES (136496, 136304, 14, 1, 640, 1, 6.40, 0)"));
    // The default list leaves closed notes out, so the box is ticked and the search run again
    // before Altera looks for 136304 in the widened list.
    Mostra();
    form->CkbFechadas->SetChecked(true);
    form->btnLocalizaClick(form);
    Altera(136304, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        ASSERT_EQ(d.Q_Outra_Tributacao->RecordCount(), 1);
        // The modify button stays enabled on a closed note because it is the only way to see a
        // line's details; the dialog itself locks the fields and the save button. Deleting is
        // blocked already on the tab.
        EXPECT_TRUE(d.b_modifica_tributacao->Enabled());
        EXPECT_FALSE(d.b_del_tributacao->Enabled());
        ui.ExpectModal<TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo>([&](TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo& o) {
            EXPECT_FALSE(o.B_Grava->Enabled());
            EXPECT_FALSE(o.DBEdit1->Enabled());
            EXPECT_FALSE(o.DBEdit4->Enabled());
            EXPECT_FALSE(o.chkLiberadoImposto->Enabled());
            // An edit begun when the dialog opened is dropped first, so the exit has no change to
            // ask about.
            o.MainTable->Cancel();
            EXPECT_TRUE(ui.robot.Click(o.B_Sair).Ok());
        });
        d.PageControl1->SetActivePage(d.TabSheetImpostos);
        EXPECT_TRUE(ui.robot.Click(d.Modifica5).Ok());
        Sai(d);
    });
}

// Tax type 12 has title settings for company 1364 and type 14 has none, so at first only 14-CSLL
// is named. Once the settings of 12 are deleted, both types stand in one message, one per line and
// in order of their codes.
TEST_F(OutrosImpostos, TheTitleSettingsCheckNamesEveryWithheldTypeWithoutThem) {
    Run(Q("INSERT INTO kaldo_mat.tributacao_entrada (sequencial_tributacao_entrada, sequencial_nota_entrada, codigo_tipo_imposto, "
          "codigo_tipo_tributacao, base_calculo, aliquota, imposto_creditado, destacado) VALUES "
          "(136497, 136301, 12, 1, 1000, 1.5, 15, 0), (136498, 136301, 14, 1, 1000, 1, 10, 0)"));
    Altera(136301, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        ui.ExpectMessageBox(Q("Configure os parâmetros para Geração do Título a Pagar Em Detalhes do Cadastro Tipo Imposto!\n"
                              "Tipo Imposto: \n14-CSLL"),
                            Q("Atenção"));
        // This check answers with false and does not abort, so it can be called without the robot
        // and the caller has to act on the result.
        EXPECT_FALSE(d.Valida_GeracaoTitPagar_ImpostosRetidos(136301));
        // Every type without settings is named.
        Run(Q("DELETE FROM kaldo_fis.tipo_imposto_titulo WHERE codigo_tipo_imposto = 12"));
        ui.ExpectMessageBox(Q("Configure os parâmetros para Geração do Título a Pagar Em Detalhes do Cadastro Tipo Imposto!\n"
                              "Tipo Imposto: \n12-IRRF\n14-CSLL"),
                            Q("Atenção"));
        EXPECT_FALSE(d.Valida_GeracaoTitPagar_ImpostosRetidos(136301));
        // The test puts the settings of type 12 back itself, since TearDown restores only the flag
        // of type 14. With them back, type 14 alone decides the next result.
        Run(Q("INSERT INTO kaldo_fis.tipo_imposto_titulo (codigo_tipo_imposto, codigo_empresa) VALUES (12, 1364)"));
        // A withheld type that makes no title never blocks.
        Run(Q("UPDATE kaldo_fis.tipo_imposto SET gera_titulo_pagar = 0 WHERE codigo_tipo_imposto = 14"));
        EXPECT_TRUE(d.Valida_GeracaoTitPagar_ImpostosRetidos(136301));
        // A note to which this test gave no withheld line passes as well, without a message.
        EXPECT_TRUE(d.Valida_GeracaoTitPagar_ImpostosRetidos(136303));
        Sai(d);
    });
}

} // namespace

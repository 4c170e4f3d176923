// The incoming-invoice detail screen, opened from the list on the demo's
// notes of company 1364: what each show sets again, the number-change audit,
// the tab changes that derive tax lines and freight costs, the lower page
// control, the close questions, and the database routines behind the tabs.
#include "core/U_KALDO.h"
#include "incoming/invoices/detail/U_Nota_Entrada_Detalhe_Dialogos.h"
#include "incoming/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "incoming/invoices/list/U_Nota_Entrada_Novo.h"
#include "incoming/items/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "incoming/xml_import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "platform/db/db.h"
#include "platform/sys/Formats.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ui.h"
#include "tests/incoming/NotaEntradaFixture.h"

#include <QDate>
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QWidget>

using namespace vcl;
using namespace kaldo;
using namespace kaldo::test;

namespace {

// Fixture for the detail screen: it adds to the list fixture the permission and session company
// needed to work on company 1364, and helpers that open a note and read back what was stored.
// Tests change shared demo rows, so each one puts back what TearDown does not cover, such as note
// numbers, configuration values and generated lines.
class DetalheNota : public ListaNotas {
protected:
    // The base rows go in first. The permission is stored under upper(session_user), so it belongs
    // to whichever database user runs the tests, and the session is then switched to company 1364.
    void InsertRows() override {
        ListaNotas::InsertRows();
        Run(Q("INSERT INTO kaldo.empresas_permitidas_dados (usuario, codigo_empresa) VALUES (upper(session_user), 1364)"));
        Run(Q("SELECT kaldo_pkg_kaldo.set_empresa(1364)"));
    }
    // Undoes InsertRows in reverse: the rows of this fixture go and the session returns to company
    // 1360 before the base cleans up. Reopened here are 136301 and 136303, the notes whose status
    // a save in these tests can change.
    void TearDown() override {
        // A save validates the note: the demo's open notes are open again.
        Run(Q("UPDATE kaldo_mat.nota_entrada SET situacao = 'A' WHERE sequencial_nota_entrada IN (136301, 136303)"));
        Run(Q("DELETE FROM kaldo_mat.nota_entrada_divergencia WHERE sequencial_nota_entrada IN (136301, 136303, 136305)"));
        Run(Q("DELETE FROM kaldo.empresas_permitidas_dados WHERE codigo_empresa = 1364"));
        Run(Q("SELECT kaldo_pkg_kaldo.set_empresa(1360)"));
        ListaNotas::TearDown();
    }
    TF_Nota_Entrada_Detalhe_Novo* Detalhe() { return F_Nota_Entrada_Detalhe_Novo; }
    // Opens the note with "&Altera" and runs the script on the screen.
    void Altera(int chave, std::function<void(TF_Nota_Entrada_Detalhe_Novo&)> script) {
        // A fatal assertion leaves this helper but not the calling test, so after a failed Locate
        // the test goes on without its script having run. The key has to be in the list as
        // currently filtered.
        ASSERT_TRUE(form->Q_Nota_Entrada->Locate(Q("SEQUENCIAL_NOTA_ENTRADA"), chave)) << chave;
        // The script is registered before the click because the click is what opens the modal
        // screen. Each script must end by closing the screen itself, with B_Sair or a B_Grava that
        // closes it.
        ui.ExpectModal<TF_Nota_Entrada_Detalhe_Novo>(std::move(script));
        EXPECT_TRUE(ui.robot.Click(form->B_Altera).Ok());
        ASSERT_TRUE(ui.Done()) << ui.Failures().join(u'\n').toStdString();
    }
    // The detail screen edits the list's own dataset, so scripts type into the note and check its
    // state through the list's query instead of through a copy in the screen.
    TField* Campo(const char* nome) { return form->Q_Nota_Entrada->FieldByName(Q(nome)); }
    // Returns the first column of each row, joined by line breaks, and an empty string when there
    // are no rows. Callers pack a row into one column with concat_ws, which skips nulls: a null
    // value disappears together with its separator instead of leaving an empty slot.
    QString Linhas(const QString& sql) {
        TQuery q;
        q.SetDatabaseName(Q("Data_Base"));
        q.SQL().SetText(sql);
        q.Open();
        QStringList r;
        for (; !q.Eof(); q.Next()) r << q.Fields()[0]->AsString();
        return r.join(u'\n');
    }
    // Audit rows carry the form name without the "_Novo" suffix of the class. Sorting by the text
    // keeps the result stable if there are several rows.
    QString LinhasAuditoria() {
        return Linhas(Q("SELECT concat_ws('|', usuario, action, observacao) FROM kaldo.log_kaldo "
                        "WHERE form = 'F_Nota_Entrada_Detalhe' ORDER BY observacao"));
    }
};

TEST_F(DetalheNota, EachShowSetsTheNoteAgainAndOnlyAChangedNumberOfAnExistingNoteIsAudited) {
    Run(Q("UPDATE kaldo.config_kaldo SET ativa_log_auditoria = 0"));
    // The log is emptied so that the rows counted below come from this test alone. With
    // ativa_log_auditoria at 0, the number change of note 136303 is still expected in the log.
    Run(Q("DELETE FROM kaldo.log_kaldo"));
    Mostra();
    const QString usuario = Valor(Q("SELECT upper(session_user)"));
    const QString hoje = QDate::currentDate().toString(Q("dd/MM/yyyy"));
    Altera(136301, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        // auxT is 1 for an existing note and 0 for a new one, as the third visit below shows.
        // numero_antigo keeps the number found on opening, the value a changed number is later
        // audited against.
        EXPECT_EQ(d.auxT, 1);
        EXPECT_EQ(d.numero_antigo, 3001);
        EXPECT_EQ(d.WindowState(), wsMaximized);
        EXPECT_EQ(d.vCGCFornecedorold, Q("136001"));
        EXPECT_EQ(d.old_total_produtos, 3000);
        EXPECT_EQ(d.GERAR_ITEM_ENTRADA, 1);
        EXPECT_TRUE(d.V_Carrega_CPF_CNPJ);
        EXPECT_EQ(d.PageControl1->ActivePage(), d.TabSheetItens);
        EXPECT_EQ(d.Q_Parametros->FieldByName(Q("VERSAO_XML_NFE"))->AsString(), Q("3.10"));
        EXPECT_FALSE(d.DBEdit28->Enabled());
        // Items lock the identity fields.
        EXPECT_FALSE(d.DBEdit4->Enabled());
        EXPECT_FALSE(d.DBEdtCNPJPessoa->Enabled());
        // State an earlier note's tabs leave behind.
        d.v_nf_importacao_cat108 = true;
        d.contrato_despesa = 1;
        d.solicita_boletim_ocorrencia = 1;
        d.valor_total_invoice = 3150.0;
        d.v_credito_icms_ativo_permanente = 1;
        // Items matching its products: the save's validation closes it, and a
        // closed note skips the close and the audit of its number.
        Campo("NOTA_ENTRADA")->SetAsInteger(3901);
        ui.robot.Click(d.B_Grava);
    });
    // The number went from 3001 to 3901 and was saved, yet no audit row exists, because validation
    // left the note at status F.
    EXPECT_EQ(LinhasAuditoria(), QString());
    EXPECT_EQ(Valor(Q("SELECT concat_ws('|', nota_entrada, situacao) FROM kaldo_mat.nota_entrada WHERE sequencial_nota_entrada = 136301")),
              Q("3901|F"));
    Altera(136303, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        // The five members dirtied in the first visit must be back at their empty values. The
        // invoice total must be a null variant, not 0.
        EXPECT_FALSE(d.v_nf_importacao_cat108);
        EXPECT_EQ(d.contrato_despesa, 0);
        EXPECT_EQ(d.solicita_boletim_ocorrencia, 0);
        EXPECT_EQ(d.v_credito_icms_ativo_permanente, 0);
        EXPECT_TRUE(VarIsNull(d.valor_total_invoice));
        EXPECT_EQ(d.numero_antigo, 3003);
        EXPECT_EQ(d.old_total_produtos, 800);
        // No items nor titles: the identity fields are free.
        EXPECT_TRUE(d.DBEdtCNPJPessoa->Enabled());
        EXPECT_TRUE(d.DBEdit25->Enabled());
        // No items for its products: the save's validation and the close it
        // presses each list the divergence, and the note stays divergent.
        Campo("NOTA_ENTRADA")->SetAsInteger(3903);
        const QStringList divergencia{Q("O|Valor total dos itens difere do valor dos produtos e serviços da nota")};
        ExpectDivergencias(divergencia);
        ExpectDivergencias(divergencia);
        ui.ExpectConfirm(Q("Ainda possue(m) divergência(s) para esta nota. Deseja realmente sair?"), mrYes);
        ui.robot.Click(d.B_Grava);
    });
    // %1 appears twice, as the user column and inside the text. The two-argument arg fills both
    // places in one pass, so a percent sign in a user name would not be replaced again.
    EXPECT_EQ(LinhasAuditoria(), Q("%1|update|(Alteração) Numero Antigo da Nota: 3003 - Numero Novo da Nota: 3903 - Usuário: %1 - "
                                   "Data: %2").arg(usuario, hoje));
    EXPECT_EQ(Valor(Q("SELECT concat_ws('|', nota_entrada, situacao) FROM kaldo_mat.nota_entrada WHERE sequencial_nota_entrada = 136303")),
              Q("3903|D"));
    // A new note, typed on the Uruguayan company whose notes need no key.
    Run(Q("UPDATE kaldo_fis.empresa SET id_pais = 598 WHERE codigo_empresa = 1364"));
    double chave = 0;
    // This is a global flag, so it is set just for the time the new note is open and cleared right
    // after the click. Left on, it would carry over into later tests.
    NotaGeradaPorXml = true;
    // A new note has no key to locate, so this visit bypasses Altera and registers its own script
    // before B_Novo is clicked.
    ui.ExpectModal<TF_Nota_Entrada_Detalhe_Novo>([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        EXPECT_EQ(d.auxT, 0);
        EXPECT_EQ(d.numero_antigo, 0);
        EXPECT_EQ(d.old_total_produtos, 0);
        EXPECT_EQ(d.vCGCFornecedorold, QString());
        EXPECT_TRUE(d.DBEdit28->Enabled());
        EXPECT_EQ(d.DBEdit28->Color(), clWindow);
        // The key is already assigned when the screen opens. It is kept outside the script because
        // the saved row has to be found and deleted after the screen has closed.
        chave = Campo("SEQUENCIAL_NOTA_ENTRADA")->AsFloat();
        Campo("NOTA_ENTRADA")->SetAsInteger(3950);
        Campo("SEQUENCIAL_CATEGORIA_ENTRADA")->SetAsInteger(136005);
        Campo("ID_MODELO_DOCUMENTO_EFD")->SetAsInteger(136001);
        Campo("CODIGO_MODELO_DOCUMENTO")->SetAsString(Q("01"));
        Campo("CODIGO_FORNECEDOR")->SetAsInteger(0);
        Campo("CODIGO_CLIENTE")->SetAsInteger(136002);
        ui.robot.Click(d.B_Grava);
    });
    EXPECT_TRUE(ui.robot.Click(form->B_Novo).Ok());
    NotaGeradaPorXml = false;
    ASSERT_TRUE(ui.Done()) << ui.Failures().join(u'\n').toStdString();
    // The key is held as a double, so it is printed with format 'f' and no decimals. The default
    // format keeps six significant digits and would turn 1234567 into 1.23457e+06, which matches
    // no row.
    EXPECT_EQ(Valor(Q("SELECT nota_entrada FROM kaldo_mat.nota_entrada WHERE sequencial_nota_entrada = %1").arg(chave, 0, 'f', 0)),
              Q("3950"));
    // The one row is still that of note 136303: typing 3950 into a new note, whose old number is
    // 0, adds no audit.
    EXPECT_EQ(Valor(Q("SELECT count(*) FROM kaldo.log_kaldo WHERE form = 'F_Nota_Entrada_Detalhe'")), Q("1"));
    Run(Q("DELETE FROM kaldo_mat.nota_entrada WHERE sequencial_nota_entrada = %1").arg(chave, 0, 'f', 0));
    Run(Q("UPDATE kaldo_fis.empresa SET id_pais = 55 WHERE codigo_empresa = 1364"));
    // TearDown resets the status of these notes but not their numbers, so 3901 and 3903 must go
    // back to 3001 and 3003 here for the tests that follow.
    Run(Q("UPDATE kaldo_mat.nota_entrada SET nota_entrada = 3001 WHERE sequencial_nota_entrada = 136301"));
    Run(Q("UPDATE kaldo_mat.nota_entrada SET nota_entrada = 3003 WHERE sequencial_nota_entrada = 136303"));
    Run(Q("UPDATE kaldo.config_kaldo SET ativa_log_auditoria = 1"));
}

TEST_F(DetalheNota, TheTaxesTabDerivesTheLinesOfANoteWithoutAnyOnceFromItsItems) {
    Mostra();
    // Rounding to two decimals and a full sort order give the lines one fixed text form, so the
    // whole set can be compared as a single string.
    const QString linhas = Q("SELECT concat_ws('|', codigo_tipo_imposto, codigo_tipo_tributacao, codigo_natureza_operacao, "
                             "round(aliquota, 2), round(base_calculo, 2), round(imposto_creditado, 2), origem) "
                             "FROM kaldo_mat.tributacao_entrada WHERE sequencial_nota_entrada = 136301 "
                             "ORDER BY codigo_tipo_imposto, codigo_tipo_tributacao, codigo_natureza_operacao");
    // ICMS, IPI, PIS and COFINS per CFOP and rate, summed over the items; the
    // differential of the third item as ICMS of taxation 4.
    const QString esperadas = Q("1|1|1102|12.00|2500.00|300.00|A\n"
                                "1|1|2102|7.00|500.00|35.00|A\n"
                                "1|4|2102|5.00|500.00|25.00|A\n"
                                "2|1|1102|5.00|2500.00|125.00|A\n"
                                "2|1|2102|5.00|500.00|25.00|A\n"
                                "3|1|1102|1.65|2500.00|41.25|A\n"
                                "4|1|1102|7.60|2500.00|190.00|A");
    Altera(136301, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        d.PageControl1->SetActivePage(d.TabSheetImpostos);
        // The handler is called by hand because in the VCL assigning the active page from code
        // raises no change event. A page set without this call, as in the later return to the
        // items tab, runs none of the tab's work.
        d.PageControl1Change(d.PageControl1);
        EXPECT_EQ(Linhas(linhas), esperadas);
        // The order of the CFOP list is not part of the check, so a copy is sorted for comparison.
        // The selected text is compared with the first entry of the unsorted list.
        QStringList cfops;
        for (int i = 0; i < d.Edit1->Items()->Count(); ++i) cfops << d.Edit1->Items()->Strings(i);
        cfops.sort();
        EXPECT_EQ(cfops, (QStringList{Q("1102"), Q("2102")}));
        EXPECT_EQ(d.Edit1->Text(), d.Edit1->Items()->Strings(0));
        // A second entry finds lines and derives nothing again.
        Run(Q("UPDATE kaldo_mat.item_entrada SET valor_icms_nfe = 999 WHERE sequencial_item_entrada = 136301"));
        d.PageControl1->SetActivePage(d.TabSheetItens);
        d.PageControl1->SetActivePage(d.TabSheetImpostos);
        d.PageControl1Change(d.PageControl1);
        EXPECT_EQ(Linhas(linhas), esperadas);
        ui.robot.Click(d.B_Sair);
    });
    Run(Q("UPDATE kaldo_mat.item_entrada SET valor_icms_nfe = 240 WHERE sequencial_item_entrada = 136301"));
    Run(Q("DELETE FROM kaldo_mat.tributacao_entrada WHERE sequencial_nota_entrada = 136301"));
}

TEST_F(DetalheNota, TheFinancialTabSavesAnOpenHeaderAndSharesTheFreightOnlyFromTheCostSystemsDate) {
    Mostra();
    const QString custos = Q("SELECT concat_ws('|', codigo_conta_contabil, valor) FROM kaldo_mat.nota_entrada_custo "
                             "WHERE sequencial_nota_entrada = 136302 AND origem = 'A' ORDER BY codigo_conta_contabil");
    // The limit includes the day itself: a cost system date of five days ago or today shows the
    // cost box and shares a freight of 300.00 as 200.00 and 100.00. With tomorrow's date or none
    // the box stays hidden and no line is written, so the expected text is empty.
    struct Caso {
        const char* desde;   // the cost system's date against today's entry
        bool mostra;
        const char* linhas;
    } casos[] = {
        {"date_trunc('day', LOCALTIMESTAMP(0)) - interval '5 days'", true, "136301|200.00\n136302|100.00"},
        {"date_trunc('day', LOCALTIMESTAMP(0))", true, "136301|200.00\n136302|100.00"},
        {"date_trunc('day', LOCALTIMESTAMP(0)) + interval '1 day'", false, ""},
        {"NULL", false, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.desde);
        // desde is pasted in as an SQL expression, not as a quoted value, so the database works
        // out the date. The list was opened once before the loop, so the new setting must take
        // effect without reopening it.
        Run(Q("UPDATE kaldo.config_kaldo SET data_sistema_custo_ne = %1").arg(Q(c.desde)));
        // Lines shared in the previous case would otherwise satisfy this one, or wrongly appear in
        // the cases that expect none.
        Run(Q("DELETE FROM kaldo_mat.nota_entrada_custo WHERE sequencial_nota_entrada = 136302"));
        Altera(136302, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
            // Each case types a different text, so finding it in the table proves that this
            // visit's tab change saved the header, whether or not freight is shared.
            Campo("OBSERVACOES")->SetAsString(Q(c.desde));
            d.PageControl1->SetActivePage(d.TabSheetCusto);
            d.PageControl1Change(d.PageControl1);
            EXPECT_EQ(d.GrCusto->Visible(), c.mostra);
            EXPECT_EQ(Linhas(custos), Q(c.linhas));
            EXPECT_EQ(Valor(Q("SELECT observacoes FROM kaldo_mat.nota_entrada WHERE sequencial_nota_entrada = 136302")), Q(c.desde));
            // The save by the tab must leave the note in edit so that the user can go on typing.
            // With the text already stored, closing is expected to ask nothing.
            EXPECT_EQ(form->Q_Nota_Entrada->State(), dsEdit);
            ui.robot.Click(d.B_Sair);
        });
    }
    // A closed note is not saved by the tab.
    form->CkbFechadas->SetChecked(true);
    form->btnLocalizaClick(form);
    Altera(136304, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        Campo("OBSERVACOES")->SetAsString(Q("fechada"));
        d.PageControl1->SetActivePage(d.TabSheetCusto);
        d.PageControl1Change(d.PageControl1);
        // coalesce gives a null a visible word, so that an untouched column can be told apart from
        // one saved as an empty text.
        EXPECT_EQ(Valor(Q("SELECT coalesce(observacoes, 'nulo') FROM kaldo_mat.nota_entrada WHERE sequencial_nota_entrada = 136304")),
                  Q("nulo"));
        ui.ExpectConfirm(Q("Dados alterados. Deseja gravar o registro?"), mrNo);
        ui.robot.Click(d.B_Sair);
    });
    Run(Q("UPDATE kaldo.config_kaldo SET data_sistema_custo_ne = date_trunc('day', LOCALTIMESTAMP(0)) - interval '5 days'"));
    Run(Q("UPDATE kaldo_mat.nota_entrada SET observacoes = NULL WHERE sequencial_nota_entrada = 136302"));
    Run(Q("DELETE FROM kaldo_mat.nota_entrada_custo WHERE sequencial_nota_entrada = 136302"));
}

TEST_F(DetalheNota, TheLowerPageControlShowsWhenAnyOfItsThreeTabsDoes) {
    // The method is called directly on the existing screen object; no note is opened and the list
    // is not shown.
    TF_Nota_Entrada_Detalhe_Novo* d = Detalhe();
    ASSERT_NE(d, nullptr);
    // The three low bits of m cover the eight combinations of visible tabs. For example, m = 5
    // shows transport (1) and energy (4) but not accounting (2), and the panel must be visible;
    // only m = 0 hides it.
    for (int m = 0; m < 8; ++m) {
        SCOPED_TRACE(m);
        d->tbsTransporte->SetTabVisible(m & 1);
        d->tbsContabil->SetTabVisible(m & 2);
        d->tbsEnergia->SetTabVisible(m & 4);
        d->exibePageControlInferior();
        EXPECT_EQ(d->pnlPageControl2->Visible(), m != 0);
    }
}

TEST_F(DetalheNota, APurchaseCompanyOfParaguayCaptionsTheTaxBoxAndTheItemTotalIva) {
    // The captions follow the country in the general configuration, which is set before the list
    // opens. This is a different field from the company's id_pais used for the new note above.
    Run(Q("UPDATE kaldo.config_kaldo SET codigo_pais_empresa = 5860"));
    Mostra();
    Altera(136301, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        EXPECT_EQ(d.GrIcmsIpi->Caption(), Q("IVA"));
        EXPECT_EQ(d.view_ItensEntradaVALOR_TOTAL->Caption(), Q("IVA"));
        ui.robot.Click(d.B_Sair);
    });
    Run(Q("UPDATE kaldo.config_kaldo SET codigo_pais_empresa = 1058"));
}

TEST_F(DetalheNota, TheScreenOwnsItsTenDialogs) {
    EXPECT_NE(F_Nota_Entrada_Frete_Novo, nullptr);
    EXPECT_NE(F_Nota_Entrada_Detalhe_Ordem_Novo, nullptr);
    EXPECT_NE(F_Nota_Entrada_Detalhe_Item_Novo, nullptr);
    EXPECT_NE(F_Nota_Entrada_Detalhe_Outra_Tributacao_Novo, nullptr);
    EXPECT_NE(F_Consulta_Divergencia_Detalhe_Novo, nullptr);
    EXPECT_NE(F_Nota_Entrada_Detalhe_Custo_Novo, nullptr);
    EXPECT_NE(F_Nota_Entrada_Detalhe_Historico_Equipamento_Novo, nullptr);
    EXPECT_NE(F_Nota_Entrada_Detalhe_Tributacao_Novo, nullptr);
    EXPECT_NE(F_Nota_Entrada_Detalhe_Documentos_Novo, nullptr);
    EXPECT_NE(F_Nota_Entrada_Detalhe_Anexos_Novo, nullptr);
    // The item dialog has no owner, so no owner chain frees it. Its pointer turning null after the
    // list is freed shows that it is still released together with the screen.
    EXPECT_EQ(F_Nota_Entrada_Detalhe_Item_Novo->Owner(), nullptr);
    form->Free();
    // Cleared at once so that the fixture does not hold a pointer to the freed list.
    form = nullptr;
    EXPECT_EQ(F_Nota_Entrada_Frete_Novo, nullptr);
    EXPECT_EQ(F_Nota_Entrada_Detalhe_Item_Novo, nullptr);
    EXPECT_EQ(F_Nota_Entrada_Detalhe_Anexos_Novo, nullptr);
}

TEST_F(DetalheNota, CloseAsksAboutTheInvoicesSumAndOpenDivergencesAndReopensTheListOnlyWhenItCloses) {
    // The invoices tab shows for a category that uses invoices.
    Run(Q("UPDATE kaldo_mat.categoria_nota_entrada SET utiliza_invoice = 1 WHERE sequencial_categoria_entrada = 136001"));
    Mostra();
    Altera(136301, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        d.valor_total_invoice = 3000.0;   // the note's total is 3150
        ui.ExpectConfirm(Q("A soma das despesas por Invoices deverá ser igual ao Valor total da Nota! Deseja continuar?"), mrNo);
        ui.robot.Click(d.B_Sair);
        EXPECT_TRUE(d.Visible());
        d.valor_total_invoice = 3150.0;
        ui.robot.Click(d.B_Sair);   // equal: no question
    });
    Altera(136305, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        Run(Q("UPDATE kaldo_mat.nota_entrada SET observacoes = 'gravada por outro' WHERE sequencial_nota_entrada = 136305"));
        // Cancel takes the dataset out of edit, so the dsEdit found after the refused close can
        // only have been set again by that close.
        form->Q_Nota_Entrada->Cancel();
        ui.ExpectConfirm(Q("Ainda possue(m) divergência(s) para esta nota. Deseja realmente sair?"), mrNo);
        ui.robot.Click(d.B_Sair);
        EXPECT_TRUE(d.Visible());
        EXPECT_EQ(form->Q_Nota_Entrada->State(), dsEdit);
        EXPECT_TRUE(Campo("OBSERVACOES")->IsNull());   // the list was not reopened
        ui.ExpectConfirm(Q("Ainda possue(m) divergência(s) para esta nota. Deseja realmente sair?"), mrYes);
        ui.robot.Click(d.B_Sair);
    });
    // The accepted close reopened the list, so the note is located again before reading. The text
    // written straight to the table now shows, which proves that the rows were fetched anew.
    ASSERT_TRUE(form->Q_Nota_Entrada->Locate(Q("SEQUENCIAL_NOTA_ENTRADA"), 136305));
    EXPECT_EQ(Campo("OBSERVACOES")->AsString(), Q("gravada por outro"));
    Run(Q("UPDATE kaldo_mat.nota_entrada SET observacoes = NULL WHERE sequencial_nota_entrada = 136305"));
    Run(Q("UPDATE kaldo_mat.categoria_nota_entrada SET utiliza_invoice = 0 WHERE sequencial_categoria_entrada = 136001"));
}

TEST_F(DetalheNota, SaveAsksForTheRequesterOfAWorkflowNoteWithoutOrdersAndNewKeepsADivergentNote) {
    Run(Q("UPDATE kaldo_ger.grupo_workflow SET ativo = 1 WHERE id_grupo_workflow = 136301"));
    // The requester is asked only where the category does not demand orders.
    Run(Q("UPDATE kaldo_mat.categoria_nota_entrada SET obrigatorio_ordem_compra = 0 WHERE sequencial_categoria_entrada = 136001"));
    // Energy codes as this screen saves them: the show leaves the notes unchanged.
    Run(Q("UPDATE kaldo_mat.nota_entrada SET codigo_tipo_ligacao = 0, codigo_grupo_tensao = 0 "
          "WHERE sequencial_nota_entrada IN (136303, 136305)"));
    Mostra();
    Altera(136303, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        EXPECT_TRUE(d.panel_Solicitante->Visible());
        // Moved away from the first page so that the refused save can be seen to bring the user
        // back to it. The change handler is not called, so the tab itself saves nothing.
        d.PageControl1->SetActivePage(d.TabSheetCusto);
        // The save validates first: the note is divergent before it is refused.
        ExpectDivergencias({Q("O|Valor total dos itens difere do valor dos produtos e serviços da nota")});
        ui.ExpectMessage(mtError, Q("Informe o solicitante da ordem de compra!"));
        EXPECT_TRUE(ui.robot.Click(d.B_Grava).Aborted());
        EXPECT_EQ(d.PageControl1->ActivePageIndex(), 0);
        EXPECT_EQ(form->Q_Nota_Entrada->State(), dsEdit);
        // The status D exists just in the pending edit: after the user declines to save, the table
        // still holds A, as checked once the screen is closed.
        EXPECT_EQ(Campo("SITUACAO")->AsString(), Q("D"));
        ui.ExpectConfirm(Q("Ainda possue(m) divergência(s) para esta nota. Deseja realmente sair?"), mrYes);
        ui.ExpectConfirm(Q("Dados alterados. Deseja gravar o registro?"), mrNo);
        ui.robot.Click(d.B_Sair);
    });
    EXPECT_EQ(Valor(Q("SELECT situacao FROM kaldo_mat.nota_entrada WHERE sequencial_nota_entrada = 136303")), Q("A"));
    Run(Q("UPDATE kaldo_ger.grupo_workflow SET ativo = 0 WHERE id_grupo_workflow = 136301"));
    Run(Q("UPDATE kaldo_mat.categoria_nota_entrada SET obrigatorio_ordem_compra = NULL WHERE sequencial_categoria_entrada = 136001"));
    // "&Novo" on a note still divergent keeps it on screen, in edit.
    Altera(136305, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        EXPECT_FALSE(d.panel_Solicitante->Visible());
        ExpectDivergencias({Q("O|Valor total dos itens difere do valor dos produtos e serviços da nota")});
        // New first validates the current note. As the divergence remains, the click is aborted
        // before another record is started, and 136305 stays the current row.
        EXPECT_TRUE(ui.robot.Click(d.B_Novo).Aborted());
        EXPECT_EQ(form->Q_Nota_Entrada->State(), dsEdit);
        EXPECT_EQ(Campo("SEQUENCIAL_NOTA_ENTRADA")->AsInteger(), 136305);
        ui.ExpectConfirm(Q("Ainda possue(m) divergência(s) para esta nota. Deseja realmente sair?"), mrYes);
        ui.robot.Click(d.B_Sair);
    });
    Run(Q("UPDATE kaldo_mat.nota_entrada SET codigo_tipo_ligacao = NULL, codigo_grupo_tensao = NULL "
          "WHERE sequencial_nota_entrada IN (136303, 136305)"));
}

TEST_F(DetalheNota, AClosedNoteWithoutItemsStillGetsThemOnTheItemsTabWithoutSavingItsHeader) {
    // One typed tax line, 640 at 12% giving 76.80, is what the single item is derived from; the
    // closed note starts without any item.
    Run(Q("INSERT INTO kaldo_mat.tributacao_entrada (sequencial_tributacao_entrada, sequencial_nota_entrada, codigo_tipo_imposto, "
          "codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo, aliquota, imposto_creditado, origem) "
          "VALUES (136392, 136304, 1, 1, 1102, 640, 12, 76.80, 'M')"));
    Mostra();
    form->CkbFechadas->SetChecked(true);
    form->btnLocalizaClick(form);
    Altera(136304, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        EXPECT_TRUE(d.Q_Item_Entrada->IsEmpty());
        Campo("OBSERVACOES")->SetAsString(Q("fechada"));
        // Passing through the taxes page without calling its handler makes the items page a real
        // change of tab, and only the items handler runs.
        d.PageControl1->SetActivePage(d.TabSheetImpostos);
        d.PageControl1->SetActivePage(d.TabSheetItens);
        d.PageControl1Change(d.PageControl1);
        EXPECT_EQ(d.Q_Item_Entrada->RecordCount(), 1);
        EXPECT_EQ(d.ContaItensSelecionados(), 0);
        EXPECT_EQ(Valor(Q("SELECT coalesce(observacoes, 'nulo') FROM kaldo_mat.nota_entrada WHERE sequencial_nota_entrada = 136304")),
                  Q("nulo"));
        ui.ExpectConfirm(Q("Dados alterados. Deseja gravar o registro?"), mrNo);
        ui.robot.Click(d.B_Sair);
    });
    Run(Q("DELETE FROM kaldo_mat.item_entrada WHERE sequencial_nota_entrada = 136304"));
    Run(Q("DELETE FROM kaldo_mat.tributacao_entrada WHERE sequencial_nota_entrada = 136304"));
}

// The same fixture under its own name, for tests that call the database routines directly and
// never open the screen.
class RotinasNotaEntrada : public DetalheNota {};

TEST_F(RotinasNotaEntrada, HandTypedTaxLinesSurviveTheDerivationAndItemsAreDerivedOnceFromTaxLines) {
    Run(Q("INSERT INTO kaldo_mat.tributacao_entrada (sequencial_tributacao_entrada, sequencial_nota_entrada, codigo_tipo_imposto, "
          "codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo, aliquota, imposto_creditado, origem) "
          "VALUES (136390, 136301, 1, 2, 1102, 10, 0, 0, 'M')"));
    const QString contagem = Q("SELECT concat_ws('|', count(*) FILTER (WHERE origem = 'A'), count(*) FILTER (WHERE origem = 'M')) "
                               "FROM kaldo_mat.tributacao_entrada WHERE sequencial_nota_entrada = 136301");
    // The routine is run twice with a typed line present. It must yield the seven derived lines
    // both times, not fourteen, and leave the typed line in place.
    Run(Q("SELECT kaldo_mat_pkg_tributacao_entrada.gera_tributacao_item(136301)"));
    EXPECT_EQ(Valor(contagem), Q("7|1"));
    Run(Q("SELECT kaldo_mat_pkg_tributacao_entrada.gera_tributacao_item(136301)"));
    EXPECT_EQ(Valor(contagem), Q("7|1"));
    Run(Q("DELETE FROM kaldo_mat.tributacao_entrada WHERE sequencial_nota_entrada = 136301"));

    // Items from the ISS line of a note without items, then nothing more; a
    // note with items gets none.
    const QString itens = Q("SELECT string_agg(concat_ws('|', codigo_material, valor_total, codigo_natureza_operacao, valor_iss), ',') "
                            "FROM kaldo_mat.item_entrada WHERE sequencial_nota_entrada = %1");
    Run(Q("SELECT kaldo_mat_pkg_item_entrada.gera_item_entrada(136303)"));
    // The leading 136301 is a material code, not the note of the same number. The ISS value of
    // 40.00 is 5% of 800.00. string_agg puts the items into one text, so a second item would show
    // after a comma.
    EXPECT_EQ(Valor(itens.arg(136303)), Q("136301|800.00|1933|40.00"));
    Run(Q("SELECT kaldo_mat_pkg_item_entrada.gera_item_entrada(136303)"));
    EXPECT_EQ(Valor(itens.arg(136303)), Q("136301|800.00|1933|40.00"));
    // Note 136301 is given a tax line so that there is something to derive from. Its item count
    // must still stay at 3, because it already has items.
    Run(Q("INSERT INTO kaldo_mat.tributacao_entrada (sequencial_tributacao_entrada, sequencial_nota_entrada, codigo_tipo_imposto, "
          "base_calculo, origem) VALUES (136391, 136301, 1, 5, 'M')"));
    Run(Q("SELECT kaldo_mat_pkg_item_entrada.gera_item_entrada(136301)"));
    EXPECT_EQ(Valor(Q("SELECT count(*) FROM kaldo_mat.item_entrada WHERE sequencial_nota_entrada = 136301")), Q("3"));
    Run(Q("DELETE FROM kaldo_mat.item_entrada WHERE sequencial_nota_entrada = 136303"));
    Run(Q("DELETE FROM kaldo_mat.tributacao_entrada WHERE sequencial_tributacao_entrada = 136391"));
}

TEST_F(RotinasNotaEntrada, ReferencedNotesAreIncomingOutgoingOrNone) {
    const QString verifica = Q("SELECT kaldo_mat_pkg_nota_entrada.verificanotareferenciada(136301)");
    EXPECT_EQ(Valor(verifica), Q("0"));
    Run(Q("INSERT INTO kaldo_mat.nota_entrada_documentos (sequencial_nota_entrada, tipo, nota_saida_relacionada) "
          "VALUES (136301, 'S', 99)"));
    EXPECT_EQ(Valor(verifica), Q("2"));
    // The outgoing reference is still there when the incoming one is added, so the result 1 also
    // shows that an incoming reference takes precedence over an outgoing one.
    Run(Q("INSERT INTO kaldo_mat.nota_entrada_documentos (sequencial_nota_entrada, tipo, nota_entrada_relacionada) "
          "VALUES (136301, 'E', 136303)"));
    EXPECT_EQ(Valor(verifica), Q("1"));
    Run(Q("DELETE FROM kaldo_mat.nota_entrada_documentos WHERE sequencial_nota_entrada = 136301"));
}

} // namespace

namespace {

TEST_F(DetalheNota, ScreenshotOfAnOpenNoteWithItems) {
    Mostra();
    const QByteArray dir = qgetenv("KALDO_SCREENSHOT_DIR");
    Altera(136301, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        EXPECT_EQ(d.Q_Item_Entrada->RecordCount(), 3);
        if (!dir.isEmpty()) {
            QDir().mkpath(QString::fromLocal8Bit(dir));
            // The screen opens maximized, so it is set to normal first; the fixed client size then
            // makes the picture independent of the monitor.
            d.SetWindowState(wsNormal);
            d.SetClientWidth(1180);
            d.SetClientHeight(720);
            EXPECT_TRUE(d.Widget()->grab().toImage().save(QString::fromLocal8Bit(dir) + Q("/nota_entrada_detalhe.png")));
        }
        ui.robot.Click(d.B_Sair);
    });
    // The skip comes last because it leaves the test at once: without the variable the screen is
    // still opened and its three items checked, and just the picture is left out.
    if (dir.isEmpty()) GTEST_SKIP() << "pictures only with KALDO_SCREENSHOT_DIR (tools/shot nota-entrada-detalhe)";
}

} // namespace

namespace {

TEST_F(RotinasNotaEntrada, TheDifferentialLineStaysOutOfTheIcmsSumsOfTheOlderReaders) {
    Run(Q("SELECT kaldo_mat_pkg_tributacao_entrada.gera_tributacao_item(136301)"));
    // ICMS of the two CFOPs, without the differential's 25.00.
    EXPECT_EQ(Valor(Q("SELECT kaldo_mat.f_valor_icms(136301)::text")), Q("335.00"));
    Run(Q("DELETE FROM kaldo_mat.tributacao_entrada WHERE sequencial_nota_entrada = 136301"));
}

} // namespace

namespace {

// The note's readers by taxation type: own ICMS and IPI are the taxed lines
// (1); exempt (2), other (3) and rate-difference (4) lines add nothing;
// substitution is taxation 5 and only 5.
TEST_F(RotinasNotaEntrada, TheNoteTaxReadersCountEachTaxationTypeWhereItBelongs) {
    Run(Q("INSERT INTO kaldo_mat.tributacao_entrada (sequencial_tributacao_entrada, sequencial_nota_entrada, codigo_tipo_imposto, "
          "codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo, aliquota, imposto_creditado, origem) VALUES "
          "(136381, 136301, 1, 1, 1102, 1000, 12, 120, 'M'), (136382, 136301, 1, 1, 2102, 500, 7, 35, 'M'), "
          "(136383, 136301, 1, 2, 1102, 300, 0, 0, 'M'), (136384, 136301, 1, 3, 1102, 200, 0, 0, 'M'), "
          "(136385, 136301, 1, 4, 2102, 500, 5, 25, 'M'), (136386, 136301, 1, 5, 1102, 400, 18, 72, 'M'), "
          "(136387, 136301, 2, 1, 1102, 1000, 5, 50, 'M'), (136388, 136301, 2, 2, 1102, 200, 0, 0, 'M'), "
          "(136389, 136301, 3, 1, 1102, 1000, 1.65, 16.5, 'M')"));
    const struct {
        const char* funcao;
        const char* esperado;
    } casos[] = {
        {"kaldo_mat.f_base_icms", "1500.00"},
        {"kaldo_mat.f_valor_icms", "155.00"},
        {"kaldo_mat.f_aliquota_icms", "12.00"},
        {"kaldo_mat.f_valor_ipi", "50.00"},
        {"kaldo_fis.base_icms_substituicao_entr", "400.00"},
        {"kaldo_fis.valor_icms_substituicao_entr", "72.00"},
        {"kaldo_mat.f_natureza_operacao", "2102.00"},
    };
    // to_char brings amounts, rates and codes to one text form, so 12 reads 12.00 and 2102 reads
    // 2102.00; FM removes the padding blanks.
    for (const auto& c : casos)
        EXPECT_EQ(Valor(Q("SELECT to_char(%1(136301), 'FM999990.00')").arg(Q(c.funcao))), Q(c.esperado)) << c.funcao;
    // Without any substitution line the note has no substitution.
    Run(Q("DELETE FROM kaldo_mat.tributacao_entrada WHERE sequencial_tributacao_entrada = 136386"));
    // The reader returns null here, not 0, and coalesce makes that difference visible.
    EXPECT_EQ(Valor(Q("SELECT coalesce(kaldo_fis.base_icms_substituicao_entr(136301)::text, 'nulo')")), Q("nulo"));
    Run(Q("DELETE FROM kaldo_mat.tributacao_entrada WHERE sequencial_nota_entrada = 136301"));
}

} // namespace

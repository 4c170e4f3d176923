// The payable titles browse: the search by state, field and operator, the
// company change, the user's own titles, the change gate, the PagFor boxes,
// the row colours and the listing.
#include "tests/payables/TituloPagarFixture.h"

#include "core/U_KALDO_Auditoria.h"
#include "forms/base/U_Preview.h"
#include "platform/print/Report.h"
#include "platform/sys/Formats.h"
#include "platform/ui/Menus.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/StdCtrls.h"

#include <QDir>
#include <QWidget>

using namespace vcl;
using namespace kaldo;
using kaldo::test::Q;
using kaldo::test::SalvaImagem;
using kaldo::test::Titulo;

namespace {

// Adds the seeding and search helpers to the shared fixture. The tests call the form's handlers
// directly or click through the robot, then compare Chaves(), the listed keys joined by commas in
// ascending order.
class ListaTest : public kaldo::test::TituloPagarTest {
protected:
    // 752501 open, due in 10 days; 752502 open, 5 days overdue; 752503 settled,
    // due in 3 days; 752504 settled, due 8 days ago; 752505 of company 7521,
    // open; 752506 open of another user; 752507 forbidden company.
    void Titulos() {
        // The values are key, company, days from today to the due date, and amount; a fifth one is
        // given for the two settled titles. Many expected lists below depend on these exact
        // figures.
        Grava(Titulo{752501, 7520, 10, 100});
        Grava(Titulo{752502, 7520, -5, 200});
        Grava(Titulo{752503, 7520, 3, 300, -1});
        Grava(Titulo{752504, 7520, -8, 400, -2});
        Grava(Titulo{752505, 7521, 12, 500});
        Titulo outro{752506, 7520, 20, 600};
        // The owner is set apart from the braces, and it is what makes 752506 disappear when the
        // user may see just his own titles.
        outro.usuario = "OUTRO";
        Grava(outro);
        Grava(Titulo{752507, 7522, 20, 700});
    }
    // Takes three characters for open, settled and overdue, in that order; anything but 'S' clears
    // the box. No search is run and the PagFor box is left as it is, so a caller must search
    // afterwards.
    void Caixas(const char* sln) {
        form->CheckBox1->SetChecked(sln[0] == 'S');
        form->CheckBox2->SetChecked(sln[1] == 'S');
        form->CheckBox3->SetChecked(sln[2] == 'S');
    }
    // Runs a whole search as a user would: field, operator, text, button. The boxes and the
    // letter-case radio keep whatever the caller set before.
    void Busca(int campo, const char* operador, const char* texto) {
        form->ComboBox1->SetItemIndex(campo);
        // The change handler refills the operator list and goes back to its first entry, so it has
        // to run before the operator is picked; in the other order the choice would be lost.
        form->ComboBox1Change(nullptr);
        form->ComboBox2->SetItemIndex(form->ComboBox2->Items()->IndexOf(Q(operador)));
        form->Word_Search->SetText(Q(texto));
        form->B_PesquisaClick(nullptr);
    }
};

TEST_F(ListaTest, TheShowListsOpenTitlesNotYetDueOfEveryPermittedCompany) {
    // The titles must exist before Show, because the first list is read while showing and no
    // search button is pressed here.
    Titulos();
    form->Show();
    EXPECT_EQ(form->Combo_Empresa->Text(), Q("<Todas>"));
    // 752502 is overdue, 752503 and 752504 are settled, and 752507 belongs to the forbidden
    // company, which leaves three keys.
    EXPECT_EQ(Chaves(), "752501,752505,752506");
    EXPECT_EQ(form->v_origem, Q("T"));
    EXPECT_FALSE(form->B_Recibo->Visible());
    EXPECT_FALSE(form->B_SolicitacaoCheque->Visible());
}

TEST_F(ListaTest, TheStateBoxesFollowTheEightRowTable) {
    Titulos();
    form->Show();
    struct Caso {
        const char* sln;
        const char* chaves;
    };
    // Settled together with overdue means past due whether paid or not: NSS gives 752502 and
    // 752504 but drops 752503, which is settled and due in 3 days. With no box checked the state
    // does not filter, so NNN lists the same six titles as SSS. 752507 stays out in each row.
    const Caso casos[] = {
        {"SNN", "752501,752505,752506"},
        {"SSN", "752501,752503,752504,752505,752506"},
        {"SNS", "752501,752502,752505,752506"},
        {"NSN", "752503,752504"},
        {"NSS", "752502,752504"},
        {"NNS", "752502"},
        {"SSS", "752501,752502,752503,752504,752505,752506"},
        {"NNN", "752501,752502,752503,752504,752505,752506"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.sln);
        Caixas(c.sln);
        form->B_PesquisaClick(nullptr);
        EXPECT_EQ(Chaves(), c.chaves);
    }
}

TEST_F(ListaTest, EachFieldOffersItsOperatorsAndTheSearchBindsByPosition) {
    Titulos();
    // The two numbers differ in letter case and in their last letter, so the same pair can tell
    // apart the case radios and the three LIKE operators.
    Run(Q("UPDATE kaldo_fin.titulo_pagar SET numero_titulo = 'ab12x' WHERE sequencial_titulo_pagar = 752501"));
    Run(Q("UPDATE kaldo_fin.titulo_pagar SET numero_titulo = 'AB12Y' WHERE sequencial_titulo_pagar = 752505"));
    form->Show();
    const QString todos = Q("Contendo,Iniciado,Finalizado,=,<,<=,>,>=,<>");
    const QString comparar = Q("=,<,<=,>,>=,<>");
    for (int i = 0; i < 11; ++i) {
        SCOPED_TRACE(i);
        form->ComboBox1->SetItemIndex(i);
        form->ComboBox1Change(nullptr);
        // Fields 1 and 6 to 9 offer comparisons without the LIKE operators. Field 10 offers the
        // full list although its code is a number, which is why it gets its own cases further
        // down.
        const bool compara = i == 1 || (i >= 6 && i <= 9);
        // The list text has line breaks between its items; carriage returns are dropped and the
        // lines joined with commas, so one comparison checks both the operators and their order.
        EXPECT_EQ(form->ComboBox2->Items()->Text().remove(QLatin1Char(0x0d)).split(QLatin1Char('\n'), Qt::SkipEmptyParts).join(QLatin1Char(',')),
                  compara ? comparar : todos);
        // After a field change the first operator is selected: "Contendo" where the LIKE operators
        // exist, "=" elsewhere. Later tests rely on this default.
        EXPECT_EQ(form->ComboBox2->ItemIndex(), 0);
    }
    Caixas("SSS");
    struct Caso {
        int campo;
        const char* operador;
        const char* texto;
        TRadioButton* caixa;
        const char* chaves;
    };
    // The stored text is not folded: "ab" finds 'ab12x' but not 'AB12Y', and "Fornecedor" matches
    // just with its exact capitals. An empty text applies no filter, as field 7 with "<" shows.
    // Amounts accept a decimal comma, so "200,00" finds the 200 of 752502.
    const Caso casos[] = {
        {0, "Contendo", "12", form->RadioMaiuscula, "752501,752505"},
        {0, "Contendo", "ab", form->RadioMinuscula, "752501"},
        {0, "Iniciado", "AB", form->RadioIdentico, "752505"},
        {0, "Finalizado", "2x", form->RadioIdentico, "752501"},
        {1, ">=", "752504", form->RadioMaiuscula, "752504,752505,752506"},
        {2, "=", "dup", form->RadioMaiuscula, "752501,752502,752503,752504,752505,752506"},
        {4, "Iniciado", "fornecedor", form->RadioMaiuscula, ""},
        {4, "Iniciado", "Fornecedor", form->RadioIdentico, "752501,752502,752503,752504,752505,752506"},
        {7, "<", "", form->RadioMaiuscula, "752501,752502,752503,752504,752505,752506"},
        {9, ">", "450", form->RadioMaiuscula, "752505,752506"},
        {9, "=", "200,00", form->RadioMaiuscula, "752502"},
        {10, "=", "7520", form->RadioMaiuscula, "752501,752502,752503,752504,752505,752506"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.campo) + c.operador + c.texto);
        // The radio must be set before the search, since the search handler is what applies the
        // letter case to the typed text.
        c.caixa->SetChecked(true);
        Busca(c.campo, c.operador, c.texto);
        EXPECT_EQ(Chaves(), c.chaves);
    }
    // A date as typed in the short format.
    form->RadioMaiuscula->SetChecked(true);
    // The temporary byte array lives until the full call ends, so the pointer stays valid
    // throughout Busca. Titles due 5 and 8 days ago come back, settled or not, since "SSS" is
    // still in force.
    Busca(7, "<", FormatDateTime(Q("dd/mm/yyyy"), Date()).toUtf8().constData());
    EXPECT_EQ(Chaves(), "752502,752504");
    // Supplier 10 beside 7520: the code compares as a number ('10' sorts
    // before '5' as text), and as text under the LIKE operators.
    kaldo::test::Titulo dez{752508};
    dez.fornecedor = 10;
    Grava(dez);
    // Numbers and text give opposite answers here. Compared as text, '10' < '5' would list 752508,
    // and > '9' would list nothing, as both '10' and '7520' sort before '9'. Under LIKE, "1"
    // matches the start of 10 but not of 7520. The case radio stays as set before the date search.
    const Caso fornecedores[] = {
        {10, "<", "5", form->RadioMaiuscula, ""},
        {10, ">", "9", form->RadioMaiuscula, "752501,752502,752503,752504,752505,752506,752508"},
        {10, "<", "7520", form->RadioMaiuscula, "752508"},
        {10, "Contendo", "0", form->RadioMaiuscula, "752501,752502,752503,752504,752505,752506,752508"},
        {10, "Iniciado", "1", form->RadioMaiuscula, "752508"},
    };
    for (const Caso& c : fornecedores) {
        SCOPED_TRACE(std::to_string(c.campo) + c.operador + c.texto);
        Busca(c.campo, c.operador, c.texto);
        EXPECT_EQ(Chaves(), c.chaves);
    }
    // A typed non-number under a comparison fails before the open, as the key does.
    form->ComboBox2->SetItemIndex(form->ComboBox2->Items()->IndexOf(Q("=")));
    form->Word_Search->SetText(Q("abc"));
    EXPECT_ANY_THROW(form->B_PesquisaClick(nullptr));
}

// The operator is written into the query text in place of the "=" it was designed with. A
// reopening must start from that state correctly, or a second replacement would corrupt the
// condition.
TEST_F(ListaTest, AnOperatorIsKeptAfterACompanyChangeAndAppliedToTheDesignEqualsOnly) {
    Titulos();
    form->Show();
    Caixas("SSS");
    Busca(1, ">=", "752503");
    EXPECT_EQ(Chaves(), "752503,752504,752505,752506");
    // Moving the company query to 7520 stands for the user's choice in the combo; the close-up
    // handler then reopens the list without the search button. 752505 drops out because it belongs
    // to 7521.
    ASSERT_TRUE(form->Q_Empresa->Locate(Q("CODIGO_EMPRESA"), Variant(7520), TLocateOptions()));
    form->Combo_EmpresaCloseUp(nullptr);
    EXPECT_EQ(Chaves(), "752503,752504,752506");
    // Reopened twice more (a second company change), still ">=", never ">= =" or worse.
    form->Combo_EmpresaCloseUp(nullptr);
    EXPECT_EQ(Chaves(), "752503,752504,752506");
    // The keys alone could hide a changed condition, so the text of the query is checked for the
    // exact operator and parameter.
    EXPECT_TRUE(form->Q_TituloPagar->SQL().Text().contains(Q("T.SEQUENCIAL_TITULO_PAGAR >= :CHAVE")));
}

TEST_F(ListaTest, AUserWithoutTheRightSeesOnlyHisOwnTitles) {
    Titulos();
    struct Caso {
        const char* nome;
        const char* sql;
    };
    // A missing employee row must count as no right, just like a zero. The cases run in this order
    // because the second deletes the row that the first one updates.
    const Caso casos[] = {
        {"right 0", "UPDATE kaldo_rh.funcionario SET visualizar_titulo_pagar = 0 WHERE username = upper(session_user)"},
        {"no row", "DELETE FROM kaldo_rh.funcionario WHERE username = upper(session_user)"},
    };
    // The form is shown before the right is taken away, so the lists below are correct only if the
    // search looks the right up again.
    form->Show();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Run(Q(c.sql));
        // The restriction has to hold beside different state filters, because 752506 is open and
        // would otherwise appear under SNN and SSS.
        for (const char* sln : {"SNN", "SSS", "NSN"}) {
            SCOPED_TRACE(sln);
            Caixas(sln);
            form->B_PesquisaClick(nullptr);
            EXPECT_EQ(Chaves().find("752506"), std::string::npos);
        }
        Caixas("SNN");
        form->B_PesquisaClick(nullptr);
        EXPECT_EQ(Chaves(), "752501,752505");
    }
}

// Each case creates its own title, gives it approval events and a company setting, then opens it
// from the list and checks whether the detail allows the change.
TEST_F(ListaTest, TheChangeGateOpensSeenOrApprovedTitlesOnlyWhereTheCompanyAllows) {
    struct Caso {
        const char* eventos;
        const char* altera;   // ALTERA_TITULO_PAGAR of the title's company; null: no parameter row
        bool edita;
    };
    // A title without events is open to change even at "0". 'V' or 'A' closes it unless the
    // company has "1", a missing parameter row closes it just as "0" does, and 'R' does not close
    // it.
    const Caso casos[] = {
        {"", "0", true}, {"V", "0", false}, {"V", "1", true}, {"A", "0", false},
        {"A", "1", true}, {"V", nullptr, false}, {"R", "0", true},
    };
    int chave = 752600;
    form->Show();
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.eventos) + "/" + (c.altera ? c.altera : "none"));
        // A fresh key per case, 752601 onwards, keeps the events of one case from reaching the
        // next. The other values are the defaults, which the log text below spells out: due in 10
        // days, amount 100.
        Grava(Titulo{++chave});
        // Walks the string up to its terminator and inserts one row per letter, so an empty string
        // inserts none.
        for (const char* e = c.eventos; *e; ++e)
            Run(QStringLiteral("INSERT INTO kaldo_fin.titulo_pagar_aprovacao (sequencial_titulo_pagar, tipo, usuario, data)"
                               " VALUES (%1, '%2', 'OUTRO', LOCALTIMESTAMP(0))").arg(chave).arg(QLatin1Char(*e)));
        // The row is deleted first in each case, so the insert below never meets the previous
        // setting and the null case really has no row.
        Run(Q("DELETE FROM kaldo_fin.parametros WHERE codigo_empresa = 7520"));
        if (c.altera)
            Run(QStringLiteral("INSERT INTO kaldo_fin.parametros (codigo_empresa, codigo_empresa_local_tit_pagar, altera_titulo_pagar)"
                               " VALUES (7520, 7521, %1)").arg(Q(c.altera)));
        Caixas("SSS");
        // Searching by the exact key leaves one title in the list, which makes it the current
        // record that the change button opens.
        Busca(1, "=", std::to_string(chave).c_str());
        ASSERT_EQ(Chaves(), std::to_string(chave));
        // The expectation is registered before the click, because B_AlteraClick does not return
        // until the dialog closes; the checks inside run while it is open.
        ui.ExpectModal<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe& d) {
            EXPECT_EQ(d.AtivaOuDesativa, c.edita);
            // A view too is in edit: the national currency drops the exchange closing.
            EXPECT_EQ(d.MainTable->State(), dsEdit);
            // Ends the pending edit before leaving, so that the exit button has no unsaved change
            // to deal with.
            if (d.MainTable->State() == dsEdit) d.MainTable->Cancel();
            ui.robot.Click(d.B_Sair);
        });
        form->B_AlteraClick(nullptr);
        // The detail is read through its global pointer after the dialog has closed, so both the
        // form and its totals query must outlive the modal call.
        TF_Titulo_Pagar_Detalhe* d = F_Titulo_Pagar_Detalhe;
        EXPECT_TRUE(d->Q_Total->Active());
        EXPECT_EQ(d->Q_Total->ParamByName(Q("Chave")).AsFloat(), chave);
        // The audit text is compared just for titles that may be changed; for a view nothing is
        // stated about the log.
        if (c.edita) {
            EXPECT_EQ(form->Log, QStringLiteral("Chave: %1; Emissao: %2; Vencimento: %3; Valor: 100,00; Baixa: ; Valor Pago: 0,00;"
                                                " Local de cobrança: 7520")
                                     .arg(chave)
                                     .arg(FormatDateTime(Q("dd/mm/yyyy"), Date() - 3))
                                     .arg(FormatDateTime(Q("dd/mm/yyyy"), Date() + 10)));
        }
    }
}

TEST_F(ListaTest, PagForChecksOpenAndOverdueAndListsTitlesWaitingForTheReturn) {
    Titulos();
    // Three different situations: 752502 is overdue and waits for a return, 752501 already has its
    // return, and 752504 waits but is settled. The boxes must leave the first one alone.
    Run(Q("INSERT INTO kaldo_fin.item_pagamento_eletronico (id_item_pagamento_eletronico, sequencial_titulo_pagar, retorno) VALUES"
          " (752501, 752502, NULL), (752502, 752501, 'OK'), (752503, 752504, NULL)"));
    form->Show();
    // A robot click rather than SetChecked, since the point is how the boxes react to one another
    // when the user clicks.
    ui.robot.Click(form->CheckBox4);
    EXPECT_TRUE(form->CheckBox1->Checked());
    EXPECT_TRUE(form->CheckBox3->Checked());
    EXPECT_FALSE(form->CheckBox2->Checked());
    form->B_PesquisaClick(nullptr);
    EXPECT_EQ(Chaves(), "752502");
    // RETORNO in the list is a computed flag, not the stored column: it is 1 here although the
    // stored value is NULL.
    EXPECT_EQ(form->Q_TituloPagar->FieldByName(Q("RETORNO"))->AsFloat(), 1);
    // Settled titles do not fit the PagFor search, so checking that box must release PagFor while
    // keeping the user's own click.
    ui.robot.Click(form->CheckBox2);
    EXPECT_FALSE(form->CheckBox4->Checked());
    EXPECT_TRUE(form->CheckBox2->Checked());
}

TEST_F(ListaTest, RowsAreRedWhenOverdueBlueWhenOpenAndPlainWhenSettled) {
    Titulos();
    Run(Q("INSERT INTO kaldo_fin.item_pagamento_eletronico (id_item_pagamento_eletronico, sequencial_titulo_pagar, retorno) VALUES"
          " (752501, 752501, NULL)"));
    form->Show();
    Caixas("SSS");
    form->B_PesquisaClick(nullptr);
    ASSERT_EQ(Chaves(), "752501,752502,752503,752504,752505,752506");
    int pagfor = -1;
    // The column is looked up by field name and its position then asserted, so a reordered grid
    // fails here instead of in the drawing checks.
    for (int i = 0; i < form->DBGrid1->Columns()->Count(); ++i)
        if (form->DBGrid1->Columns()->Items(i)->FieldName() == Q("RETORNO")) pagfor = i;
    ASSERT_EQ(pagfor, 10);
    EXPECT_EQ(form->DBGrid1->Columns()->Count(), 22);
    // One colour per row in key order. 752504 is 8 days past due but settled, so it stays plain:
    // settlement takes precedence over the due date.
    const TColor esperado[] = {clBlue, clRed, clWindowText, clWindowText, clBlue, clBlue};
    for (int r = 0; r < 6; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(form->DBGrid1->CellStyle(r, 1).FontColor, esperado[r]);
    }
    // The mark is drawn, not held as cell text, so it is taken from the recorded drawing
    // operations; the last text drawn wins, and an empty string means none was drawn.
    auto marca = [&](int r) {
        QString texto;
        for (const auto& op : form->DBGrid1->CellStyle(r, pagfor).Ops)
            if (op.kind == TGridCanvas::Op::Text) texto = op.text;
        return texto;
    };
    // Row 0 is 752501, whose payment item waits for its return; row 1 is 752502, which has no item
    // and gets the hollow mark.
    EXPECT_EQ(marca(0), Q("●"));
    EXPECT_EQ(marca(1), Q("○"));
}

TEST_F(ListaTest, ANonNumericKeyFailsBeforeTheOpenAndTheNextSearchWorks) {
    Titulos();
    form->Show();
    Caixas("SSS");
    form->ComboBox1->SetItemIndex(1);
    // The change handler leaves "=" selected, so no operator has to be chosen for either search.
    form->ComboBox1Change(nullptr);
    form->Word_Search->SetText(Q("abc"));
    EXPECT_ANY_THROW(form->B_PesquisaClick(nullptr));
    // The failed search must leave the query closed and the cursor restored, otherwise the form
    // would keep a busy cursor or a stale list after the error.
    EXPECT_FALSE(form->Q_TituloPagar->Active());
    EXPECT_EQ(Screen->Cursor(), crDefault);
    form->Word_Search->SetText(Q("752502"));
    form->B_PesquisaClick(nullptr);
    EXPECT_EQ(Chaves(), "752502");
}

// Enter leaves the grid for the next control, as everywhere else in the browse.
TEST_F(ListaTest, EnterMovesFromTheGridToTheNextControl) {
    Titulos();
    form->Show();
    // The focus is confirmed first; without that, the later inequality could pass with the grid
    // never having been the active control.
    ASSERT_TRUE(ui.robot.Focus(form->DBGrid1).Ok());
    ASSERT_EQ(form->ActiveControl(), form->DBGrid1);
    ASSERT_TRUE(ui.robot.PressKey(form->DBGrid1, VK_RETURN).Ok());
    EXPECT_NE(form->ActiveControl(), form->DBGrid1);
    EXPECT_NE(form->ActiveControl(), nullptr);
}

// The audit row follows "ativa_log_auditoria" alone: written and the text
// emptied at 0 (with the library's audit switch off), nothing at 1.
TEST_F(ListaTest, TheAuditRowIsWrittenWheneverTheConfigurationIsZero) {
    // The switch is global to the process, so its value is kept and put back at the end for the
    // tests that follow.
    const bool chave = HabilitaLogAuditoria;
    HabilitaLogAuditoria = false;
    // Runs the count again at each call, and the observation in the condition ties it to the row
    // of this test.
    const auto linhas = [this] {
        return Um(Q("SELECT count(*) FROM kaldo.log_kaldo WHERE form = 'F_Titulo_Pagar' AND observacao = 'Número: PG1'"));
    };
    Run(Q("DELETE FROM kaldo.log_kaldo WHERE form = 'F_Titulo_Pagar'"));
    struct Caso {
        int ativa;
        const char* linhas;
        const char* resta;
    };
    // The order matters: the table is emptied once, before the loop, so the case expecting no row
    // must precede the one that writes it.
    for (const Caso& c : {Caso{1, "0", "Número: PG1"}, Caso{0, "1", ""}}) {
        SCOPED_TRACE(c.ativa);
        Run(QStringLiteral("UPDATE kaldo.config_kaldo SET ativa_log_auditoria = %1").arg(c.ativa));
        QString log = Q("Número: PG1");
        // The text goes in as a variable because the call may empty it; what remains in it
        // afterwards is part of the check.
        form->Registra_Log_Kaldo(log, Q("Exclui"), Q("F_Titulo_Pagar"));
        EXPECT_EQ(linhas(), c.linhas);
        EXPECT_EQ(log, Q(c.resta));
    }
    Run(Q("DELETE FROM kaldo.log_kaldo WHERE form = 'F_Titulo_Pagar'"));
    Run(Q("UPDATE kaldo.config_kaldo SET ativa_log_auditoria = NULL"));
    HabilitaLogAuditoria = chave;
}

TEST_F(ListaTest, NewAndDeleteGoThroughTheDetailAndRecordTheirAuditText) {
    Titulos();
    form->Show();
    Caixas("SSS");
    Busca(1, "=", "752501");
    ui.ExpectConfirm(Q("Deseja excluir registro?"), mrYes);
    form->B_ExcluiClick(nullptr);
    // Deletion has its own text: it starts with the number instead of the key and has no
    // collection place. It must be gathered while the title still exists, as the row is gone by
    // the next check.
    EXPECT_EQ(form->Log, QStringLiteral("Número: PG752501; Emissao: %1; Vencimento: %2; Valor: 100,00; Baixa: ; Valor Pago: 0,00")
                             .arg(FormatDateTime(Q("dd/mm/yyyy"), Date() - 3))
                             .arg(FormatDateTime(Q("dd/mm/yyyy"), Date() + 10)));
    EXPECT_EQ(Um(Q("SELECT count(*) FROM kaldo_fin.titulo_pagar WHERE sequencial_titulo_pagar = 752501")), "0");
    ui.ExpectModal<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe& d) {
        EXPECT_EQ(d.MainTable->State(), dsInsert);
        EXPECT_TRUE(d.b_parcela->Enabled());
        d.MainTable->FieldByName(Q("NUMERO_TITULO"))->SetAsString(Q("PG-NOVO"));
        d.MainTable->FieldByName(Q("CODIGO_FORNECEDOR"))->SetAsFloat(7520);
        // Assigning the field in code does not move the focus out of the edit, so its exit handler
        // is called by hand to do the work that follows a typed supplier.
        d.DBEdit2->OnExit(nullptr);
        d.MainTable->FieldByName(Q("DATA_VENCIMENTO"))->SetAsDateTime(Date() + 3);
        d.MainTable->FieldByName(Q("VALOR"))->SetAsFloat(75.5);
        EXPECT_TRUE(ui.robot.Click(d.B_Grava).Ok());
        ui.robot.Click(d.B_Sair);
    });
    form->B_NovoClick(nullptr);
    // Origin, both companies and the kind were never entered above, so they show the values filled
    // in by the form. Joining them gives one comparison, and a null in any of them would make the
    // whole result null.
    EXPECT_EQ(Um(Q("SELECT origem || ':' || codigo_empresa || ':' || codigo_empresa_local || ':' || valor || ':' ||"
                   " sequencial_especie_titulo FROM kaldo_fin.titulo_pagar WHERE numero_titulo = 'PG-NOVO'")),
              "D:7520:7521:75.5:75201");
    // Nothing selected in the grid: the receipts ask for a selection.
    ui.ExpectMessage(mtInformation, Q("ATENÇÃO: É necessário selecionar o(s) Título(s) !"));
    form->B_ReciboClick(nullptr);
}

// The listing: the search's boxes, the chosen company, one line per listed
// title and the totals of the listed rows only.
TEST_F(ListaTest, TheListingShowsTheBoxesTheCompanyTheRowsAndTheirTotals) {
    Titulos();
    form->Show();
    Caixas("SNS");
    ASSERT_TRUE(form->Q_Empresa->Locate(Q("CODIGO_EMPRESA"), Variant(7520), TLocateOptions()));
    // The query position and the combo's key are set separately, because the combo's text is
    // printed on the listing and must name the same company.
    form->Combo_Empresa->SetKeyValue(7520);
    form->B_PesquisaClick(nullptr);
    ASSERT_EQ(Chaves(), "752501,752502,752506");
    // The handler looks at its sender: called for another control it must return before creating
    // the report, which the null pointer proves.
    form->B_PrintClick(form->Imprime1);   // only the button prints
    EXPECT_EQ(form->ppRelatorio, nullptr);
    // The preview is modal, so its closing is arranged before the print call; the report object is
    // still there afterwards and can be prepared and searched.
    ui.ExpectModal<TF_Preview>([&](TF_Preview& p) { ui.robot.Click(p.B_Sair); });
    form->B_PrintClick(form->B_Print);
    const TReportDocument& doc = form->ppRelatorio->Prepare();
    ASSERT_EQ(doc.PageCount(), 1);
    const TDisplayPage& p = doc.Page(1);
    EXPECT_TRUE(p.HasText(Q("Listagem de Títulos a Pagar")));
    EXPECT_EQ(p.Find(Q("ppLabelEmpresa"))->Text, form->Combo_Empresa->Text());
    EXPECT_TRUE(form->Combo_Empresa->Text().endsWith(Q(") Pagadora Um")));
    EXPECT_TRUE(p.HasText(Q("Total")));
    EXPECT_TRUE(p.HasText(Q("900,00")));   // 100 + 200 + 600
    EXPECT_TRUE(p.HasText(Q("Usuário: ") + Um(Q("SELECT upper(session_user)")).c_str()));
    // Three printed keys match the three listed titles, so a row missing or repeated in the
    // listing would show here.
    EXPECT_EQ(p.FindAll(Q("ppSEQUENCIAL_TITULO_PAGAR")).size(), 3u);
    EXPECT_TRUE(p.Find(Q("myCheckBox1"))->Checked);
    EXPECT_FALSE(p.Find(Q("myCheckBox2"))->Checked);
    EXPECT_TRUE(p.Find(Q("myCheckBox3"))->Checked);
    EXPECT_FALSE(p.Find(Q("myCheckBox4"))->Checked);
    // The paid total is zero because SNS leaves out the settled titles.
    EXPECT_EQ(p.Find(Q("ppTotalPago"))->Text, Q("0,00"));
}

// The pictures: the browse with red, blue and PagFor rows, and the listing.
TEST_F(ListaTest, ScreenshotsOfTheBrowseAndItsListing) {
    Titulos();
    // A title in another currency, 1500 at index 2, is added so that the pictures also show a
    // converted amount.
    Titulo dolar{752508, 7520, 30, 1500};
    dolar.indice = 2;
    Grava(dolar);
    Run(Q("INSERT INTO kaldo_fin.item_pagamento_eletronico (id_item_pagamento_eletronico, sequencial_titulo_pagar, retorno) VALUES"
          " (752501, 752501, NULL)"));
    // The event row and the status on the title are two separate pieces of data; both are written
    // so that 752505 appears as seen.
    Run(Q("INSERT INTO kaldo_fin.titulo_pagar_aprovacao (sequencial_titulo_pagar, tipo, usuario, data) VALUES"
          " (752505, 'V', 'OUTRO', LOCALTIMESTAMP(0))"));
    Run(Q("UPDATE kaldo_fin.titulo_pagar SET situacao_aprovacao = 'V' WHERE sequencial_titulo_pagar = 752505"));
    form->Show();
    form->SetBounds(0, 0, 1280, 420);
    Caixas("SSS");
    form->B_PesquisaClick(nullptr);
    ASSERT_EQ(Chaves(), "752501,752502,752503,752504,752505,752506,752508");
    ASSERT_TRUE(form->Q_TituloPagar->Locate(Q("SEQUENCIAL_TITULO_PAGAR"), Variant(752508), TLocateOptions()));
    EXPECT_EQ(form->Q_TituloPagar->FieldByName(Q("CIFRA"))->AsString(), Q("US$"));
    // The list shows the converted value: 1500 at a rate of 5.25 gives 7875, while the symbol
    // stays that of the title's currency.
    EXPECT_DOUBLE_EQ(form->Q_TituloPagar->FieldByName(Q("VALOR_TITULO"))->AsFloat(), 1500 * 5.25);
    // Returns to the first row after the Locate, so the picture starts at the top of the list.
    form->Q_TituloPagar->First();
    SalvaImagem(form->Widget()->grab().toImage(), Q("titulos_pagar.png"));
    ui.ExpectModal<TF_Preview>([&](TF_Preview& p) { ui.robot.Click(p.B_Sair); });
    form->B_PrintClick(form->B_Print);
    const QByteArray dir = qgetenv("KALDO_SCREENSHOT_DIR");
    // The PDF is written only when the variable names a directory; without it the rest of the test
    // still runs.
    if (!dir.isEmpty()) form->ppRelatorio->ExportToPdf(QString::fromLocal8Bit(dir) + Q("/titulos_pagar_listagem.pdf"));
    EXPECT_TRUE(form->ppRelatorio->Document().Page(1).HasText(Q("Total")));
}

} // namespace

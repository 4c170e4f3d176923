// The incoming-invoice list: its configuration switch, situation boxes and
// colours, the search of the notes tab, new, alter and delete through the
// detail screen, the document centre, tab changes and the export. The rows
// are the demo's file of companies 1360 (permitted) and 1361 (not).
#include "core/U_KALDO.h"
#include "edoc/U_eDoc.h"
#include "incoming/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "incoming/invoices/list/U_Nota_Entrada_Novo.h"
#include "incoming/xml_import/U_Danfe_Nota_Entrada.h"
#include "incoming/xml_import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "platform/db/db.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/cxCanvas.h"
#include "platform/ui/cxEditors.h"
#include "platform/ui/cxGrid.h"
#include "platform/ui/ui.h"
#include "tests/incoming/NotaEntradaFixture.h"
#include "tests/support/ScreenFixture.h"
#include "tests/support/SpreadsheetReader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QWidget>

using namespace vcl;
using namespace kaldo;

using kaldo::test::ListaNotas;
using kaldo::test::Q;

// ====================================================================== switch and boxes

class ListaDesligada : public ListaNotas {
protected:
    // The switch is turned off after the base rows are in. The message is expected already here
    // because the list is created after the rows, during the setup, and complains at that moment;
    // by the time a test body starts it has been shown.
    void InsertRows() override {
        ListaNotas::InsertRows();
        Run(Q("UPDATE kaldo.config_kaldo SET ativa_nota_entrada_unificada = 0"));
        ui.ExpectMessage(mtError, Q("É necessário configurar o sistema para ativar a utilização da tela! Ative o "
                                    "parâmetro \"Ativa Nota de Entrada Unificada\" nas Configurações do Sistema!\" "));
    }
    // The switch lives in a configuration table that the other tests read too, so it is turned on
    // again before the base cleanup. The update has no WHERE, like the one that turned it off.
    void TearDown() override {
        Run(Q("UPDATE kaldo.config_kaldo SET ativa_nota_entrada_unificada = 1"));
        ListaNotas::TearDown();
    }
};

// Counts the round trips to the database from just before the show until after the form is freed.
// With the switch off, that whole stretch must cost none.
TEST_F(ListaDesligada, ShowsTheMessageOnceClosesItselfAndTouchesNoTableOnShowOrDestroy) {
    ASSERT_TRUE(ui.Done());
    EXPECT_FALSE(form->vAtivaCadNotaEntrada);
    EXPECT_EQ(F_Nota_Entrada_Detalhe_Novo, nullptr);
    // The counter already includes the setup, so only its difference from this value means
    // anything.
    const long long antes = DatabaseRoundTrips();
    form->Show();
    EXPECT_TRUE(form->Visible());
    // Show leaves the form visible and only queues its closing. The messages have to be processed
    // before it can be seen to disappear.
    Application->ProcessMessages();   // the queued close
    EXPECT_FALSE(form->Visible());
    form->Free();
    form = nullptr;
    EXPECT_EQ(DatabaseRoundTrips() - antes, 0);
    EXPECT_TRUE(ui.Done());
}

// The divergence console setting of company 1360 decides the layout. With it on, the closed box
// stands at 1079 and both analysis boxes show; with it off, the box moves left to 897 and they are
// hidden.
TEST_F(ListaNotas, TheFirstCompanysDivergenceConsolePlacesTheClosedBoxAndTheAnalysisBoxes) {
    EXPECT_EQ(form->CkbFechadas->Left(), 1079);
    EXPECT_TRUE(form->ChkAgAnalise->Visible());
    EXPECT_TRUE(form->ChkAnalisado->Visible());
    form->Free();
    // The parameter takes effect when the list is created, so the form is freed first and a new
    // one is made after the update. The fixture's pointer then refers to the new list.
    Run(Q("UPDATE kaldo_mat.nota_entrada_parametros SET utiliza_console_divergencia = 0 WHERE codigo_empresa = 1360"));
    form = CreateForm<TF_Nota_Entrada_Novo>(Application);
    EXPECT_EQ(form->CkbFechadas->Left(), 897);
    EXPECT_FALSE(form->ChkAgAnalise->Visible());
    EXPECT_FALSE(form->ChkAnalisado->Visible());
}

TEST_F(ListaNotas, ShowSetsThePeriodTheBoxesFromTheProcedureAndSupplyModeAndListsTheDefaultSituations) {
    Mostra();
    // The expected dates come from the database server's clock, cut to the day, so the test agrees
    // with the list even if the local machine has another time.
    const TDateTime hoje = DateOf(DataHoraServidor());
    // The notes tab opens with the last sixty days, while the date fields of the two other tabs
    // checked below start at today.
    EXPECT_EQ(form->DataInicialEd->Date(), hoje - 60);
    EXPECT_EQ(form->DataFinalEd->Date(), hoje);
    EXPECT_EQ(form->cxDataInicial->Date(), hoje);
    EXPECT_EQ(form->cxDataFinalMultiCTE->Date(), hoje);
    EXPECT_EQ(form->CkbAbertas->Caption(), Q("* Abertas"));
    EXPECT_EQ(form->CkbDivergentes->Caption(), Q("* Divergentes"));
    EXPECT_EQ(form->CkbAbertas->Font()->Color(), clWindowText);
    EXPECT_EQ(form->CkbDivergentes->Font()->Color(), clRed);
    EXPECT_EQ(form->ChkAnalisado->Font()->Color(), 6956042);
    // The supply mode is a setting of the database session. The second argument makes
    // current_setting return null instead of failing when it was never set.
    EXPECT_EQ(Valor(Q("SELECT current_setting('kaldo.nota_suprimento', true)")), Q("1"));
    EXPECT_EQ(form->vFluxoEntrada, Q("EN"));
    EXPECT_EQ(form->utiliza_nfe, 1);
    EXPECT_EQ(form->tipo_ambiente, 2);
    EXPECT_FALSE(form->tsMultiCte->TabVisible());
    // A code longer than two digits shows whole (the two-digit mask would print "##").
    ASSERT_TRUE(form->Q_Empresa->Locate(Q("CODIGO_EMPRESA"), 1360));
    EXPECT_EQ(form->Q_Empresa->FieldByName(Q("RAZAO_SOCIAL"))->AsString(), Q("(1360) Frigorífico Demonstração Entradas"));
    // Open, warnings, divergent, awaiting analysis and analysed; not the
    // cancelled, denied, closed, nor the written-off divergent one? It is
    // divergent, so it lists too.
    EXPECT_EQ(Chaves(), (QList<int>{136011, 136012, 136013, 136017, 136018, 136019}));
    // Leaving the list takes the session out of supply mode.
    form->Free();
    // Cleared because the form is gone. The query below then reads the same session without the
    // list.
    form = nullptr;
    EXPECT_EQ(Valor(Q("SELECT current_setting('kaldo.nota_suprimento', true)")), Q("0"));
}

TEST_F(ListaNotas, RowsTakeTheirBoxColourAndTheSelectedRowIsWhiteOnNavy) {
    Mostra();
    // The default boxes list six notes. Closed, cancelled and denied add one each, which gives the
    // nine rows this test needs.
    form->CkbFechadas->SetChecked(true);
    form->CkbCanceladas->SetChecked(true);
    form->CkbDenegadas->SetChecked(true);
    form->btnLocalizaClick(form);
    // Nine rows are a precondition for the rest: the test addresses rows 0 to 8, and the last of
    // them becomes the selected one.
    ASSERT_EQ(Chaves().size(), 9);
    TcxGridDBTableView* v = form->view_NotasEntrada;
    TcxGridColumn* doc = v->GetColumnByFieldName(Q("NOTA_ENTRADA"));
    // Eight notes with the colour their situation gives them. The ninth, 136019, is missing
    // because its row is the selected one, whose white on navy replaces the situation's colour.
    struct Caso {
        int chave;
        TColor cor;
    } casos[] = {{136011, clWindowText}, {136012, 0x0080FF}, {136013, clRed},    {136014, clGray},
                 {136015, clMaroon},     {136016, clBlue},   {136017, clFuchsia}, {136018, 6956042}};
    v->Controller()->SetFocusedRowIndex(8);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.chave);
        // The row is looked up by key at each step, so the cases do not depend on the order in
        // which they are written.
        const int linha = Chaves().indexOf(c.chave);
        EXPECT_EQ(v->CellStyle(linha, doc).FontColor, c.cor);
    }
    const TGridCellStyle selecionada = v->CellStyle(8, doc);
    EXPECT_EQ(selecionada.FontColor, clWhite);
    EXPECT_EQ(selecionada.BrushColor, clNavy);
    // The written-off divergent note reads closed.
    form->Q_Nota_Entrada->Locate(Q("SEQUENCIAL_NOTA_ENTRADA"), 136019);
    EXPECT_EQ(form->Q_Nota_Entrada->FieldByName(Q("DESCRICAO_SITUACAO"))->AsString(), Q("FECHADA"));
    // The manifest cell's button: the imported note (confirmed too) only.
    for (int r = 0; r < 9; ++r) {
        // The grid asks for the cell's properties row by row, and a null answer means a plain cell
        // without a button.
        const bool botao = form->view_NotasEntradaULTIMO_EVENTOGetProperties(r) != nullptr;
        // Within this scope the query's fields answer for row r, so the key belongs to the row
        // whose button was just asked for.
        TPeekScope p(*form->Q_Nota_Entrada, r);
        // Comparing the two booleans checks both directions: 136016 must have the button, and each
        // of the other eight rows must lack it.
        EXPECT_EQ(botao, form->Q_Nota_Entrada->FieldByName(Q("SEQUENCIAL_NOTA_ENTRADA"))->AsInteger() == 136016) << r;
    }
    form->Q_Nota_Entrada->Locate(Q("SEQUENCIAL_NOTA_ENTRADA"), 136016);
    EXPECT_EQ(form->Q_Nota_Entrada->FieldByName(Q("ULTIMO_EVENTO"))->AsString(), Q("Confirmação da Operação"));
    EXPECT_EQ(form->Q_Nota_Entrada->FieldByName(Q("MDE"))->AsString(), Q("Sim/Confirmado"));
}

// ====================================================================== search

TEST_F(ListaNotas, AKeyTypedWithDotsAndDashesFindsTheNoteByItsDigitsWhateverThePeriodAndSituations) {
    Mostra();
    // The note is moved out of reach of the filters: 400 days back is far outside the sixty-day
    // period, and the cancelled situation is not among the default boxes. Only a search that
    // ignores both can find it.
    Run(Q("UPDATE kaldo_mat.nota_entrada SET data_entrada = data_entrada - interval '400 days', situacao = 'C' "
          "WHERE sequencial_nota_entrada = 136011"));
    form->ComboCampo->SetItemIndex(1);
    // Setting the index in code does not close the drop-down, so its handler is called by hand to
    // make the screen adapt to the chosen field.
    form->ComboCampoCloseUp(form);
    // Without its punctuation the text is the 44-digit key: 35, 2401, 12345678000195, 55, 001,
    // 000000123, 100000001 and 1, which is 2+4+14+2+3+9+9+1 digits. Typing it is also what greys
    // out the filters checked next.
    form->Word_Search->SetText(Q("35-2401-12.345.678/0001-95-55-001-000000123-100000001-1"));
    for (TControl* c : std::initializer_list<TControl*>{form->CkbAbertas, form->CkbFechadas, form->CkbDenegadas,
                                                        form->DataInicialEd, form->cxDataFinal, form->cxDataFinalMultiCTE,
                                                        form->lblSituacao, form->lblPeriodoEntrada, form->lblPeriodoEmissaoXML})
        EXPECT_FALSE(c->Enabled()) << c->Name().toStdString();
    EXPECT_TRUE(form->ChkAgAnalise->Enabled());
    form->btnLocalizaClick(form);
    EXPECT_EQ(Chaves(), QList<int>{136011});
    // Emptying the search text is enough to give the filters back; no new search is run.
    form->Word_Search->SetText(QString());
    EXPECT_TRUE(form->CkbAbertas->Enabled());
    // Puts the note back to open and entered today, since later searches expect to find it in the
    // default list.
    Run(Q("UPDATE kaldo_mat.nota_entrada SET data_entrada = date_trunc('day', LOCALTIMESTAMP(0)), situacao = 'A' "
          "WHERE sequencial_nota_entrada = 136011"));
}

TEST_F(ListaNotas, DocumentIssuerAndCompanySearches) {
    Mostra();
    // Note 136016 is closed and would be left out of the default list, so the box is ticked for
    // the searches below that count it.
    form->CkbFechadas->SetChecked(true);
    Pesquisa(0, "Contendo", "12");   // 123, 124, 1125, 128 and 1129; not 1130, 1131
    EXPECT_EQ(Chaves(), (QList<int>{136011, 136012, 136013, 136016, 136017}));
    Pesquisa(0, "=", "1125");
    EXPECT_EQ(Chaves(), QList<int>{136013});
    // A number field refuses text and leaves the list closed.
    ui.ExpectMessageBox(Q("Conteúdo digitado é inválido para pesquisar o campo \"Documento\"."), Q("Informação"));
    form->ComboCampo->SetItemIndex(0);
    form->Word_Search->SetText(Q("12a"));
    // The refusal ends the click by an abort, and the check after it shows that the query stays
    // closed instead of keeping the previous result on screen.
    EXPECT_TRUE(ui.robot.Click(form->btnLocaliza).Aborted());
    EXPECT_FALSE(form->Q_Nota_Entrada->Active());
    // The issuer's code shows its name and the narrow box.
    form->ComboCampo->SetItemIndex(2);
    form->ComboCampoCloseUp(form);
    EXPECT_TRUE(form->lbEmitente->Visible());
    EXPECT_EQ(form->Word_Search->Width(), 50);
    EXPECT_EQ(form->ComboOperador->Text(), Q("="));
    form->Word_Search->SetText(Q("136001"));
    // The issuer's name is looked up when the field is left, so the exit handler has to run before
    // the label can be read.
    form->Word_SearchExit(form);
    EXPECT_EQ(form->lbEmitente->Caption(), Q("Fornecedora de Embalagens Ltda"));
    form->btnLocalizaClick(form);
    EXPECT_EQ(Chaves(), (QList<int>{136011, 136016, 136017, 136018, 136019}));
    // The name defaults to "Contendo"; the client's name counts for a return.
    form->ComboCampo->SetItemIndex(4);
    form->ComboCampoCloseUp(form);
    EXPECT_EQ(form->ComboOperador->Text(), Q("Contendo"));
    EXPECT_FALSE(form->lbEmitente->Visible());
    form->Word_Search->SetText(Q("Mercado"));
    form->btnLocalizaClick(form);
    EXPECT_EQ(Chaves(), (QList<int>{136012, 136013}));
    // "<Todas>" lists the permitted companies only (1361 is not one).
    form->Word_Search->SetText(QString());
    form->Combo_Empresa->SetKeyValue(0);
    form->Combo_EmpresaCloseUp(form);
    // Key 0 is the "<Todas>" entry, so 0 here means all companies and not a missing selection.
    EXPECT_EQ(form->EmpresaSelecionada(), 0);
    EXPECT_FALSE(Chaves().contains(136031));
    // Goes through the whole result, so a note of company 1361 would be caught even if its key
    // were not the one tested above.
    for (form->Q_Nota_Entrada->First(); !form->Q_Nota_Entrada->Eof(); form->Q_Nota_Entrada->Next())
        EXPECT_NE(form->Q_Nota_Entrada->FieldByName(Q("CODIGO_EMPRESA"))->AsInteger(), 1361);
    // The other tabs refuse it and return to the session company.
    form->pgPrincipal->SetActivePage(form->tsImportacaoXML);
    ui.ExpectMessageBox(Q("Empresa não foi selecionada."), Q("Informação"));
    EXPECT_TRUE(ui.robot.Click(form->btnLocaliza).Aborted());
    // The refusal also changes the selection: the combo goes from all companies back to the
    // session's 1360.
    EXPECT_EQ(form->EmpresaSelecionada(), 1360);
    EXPECT_TRUE(ui.Done());
}

// ====================================================================== new, alter, delete

TEST_F(ListaNotas, ANewNoteTakesTheDefaultsAndTheInsertRulesStoreThem) {
    // The company's country is changed before the list is shown, and set back to 55 at the end
    // because the other tests share this company.
    Run(Q("UPDATE kaldo_fis.empresa SET id_pais = 598 WHERE codigo_empresa = 1360"));
    Mostra();
    // Works out the next sequence number without using it up, as nextval would. If the last value
    // was 41 and has been handed out, the next is 42; a sequence not yet called still gives its
    // last value itself.
    const QString senha = Valor(Q("SELECT CASE WHEN is_called THEN last_value + 1 ELSE last_value END FROM kaldo_mat.sq_senha_nota"));
    double chave = 0;
    // A customer return handed over by a mapping screen: no party check, the
    // supplier typed as 0.
    NotaGeradaPorXml = true;
    // The handler plays the user in the detail: it checks the defaults of the inserted record,
    // fills in the note and saves. List and detail share Q_Nota_Entrada, so the fields are read
    // and set through the list's query.
    ui.ExpectModal<TF_Nota_Entrada_Detalhe_Novo>([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        TQuery* q = form->Q_Nota_Entrada;
        EXPECT_EQ(q->State(), dsInsert);
        EXPECT_TRUE(d.DBEdit5->Enabled());
        EXPECT_EQ(d.Label1->Caption(), Q("Fornecedor"));
        EXPECT_EQ(q->FieldByName(Q("SERIE"))->AsString(), Q("A"));
        EXPECT_EQ(q->FieldByName(Q("CODIGO_EMPRESA"))->AsInteger(), 1360);
        EXPECT_EQ(q->FieldByName(Q("SITUACAO"))->AsString(), Q("A"));
        EXPECT_EQ(q->FieldByName(Q("TIPO_FRETE"))->AsString(), Q("C"));
        EXPECT_EQ(q->FieldByName(Q("SENHA"))->AsString(), senha);
        // The key is already assigned while the record is being inserted. It is kept here to find
        // the stored row, and to delete it, once the detail is closed.
        chave = q->FieldByName(Q("SEQUENCIAL_NOTA_ENTRADA"))->AsFloat();
        q->FieldByName(Q("NOTA_ENTRADA"))->SetAsInteger(7001);
        q->FieldByName(Q("SEQUENCIAL_CATEGORIA_ENTRADA"))->SetAsInteger(136005);
        q->FieldByName(Q("ID_MODELO_DOCUMENTO_EFD"))->SetAsInteger(136001);
        q->FieldByName(Q("CODIGO_MODELO_DOCUMENTO"))->SetAsString(Q("01"));
        // A supplier of 0 must be stored as NULL. The query below wraps it in coalesce and expects
        // "nulo", because concat_ws would silently skip a null and shift the fields after it.
        q->FieldByName(Q("CODIGO_FORNECEDOR"))->SetAsInteger(0);
        q->FieldByName(Q("CODIGO_CLIENTE"))->SetAsInteger(136002);
        q->FieldByName(Q("CGC_CLIENTE"))->SetAsString(Q("98765432000198"));   // the party edits agree
        // Both fields are emptied on purpose: the stored row must still read 0 for the discounts
        // and N for the check, values that can then only come from the insert.
        q->FieldByName(Q("DESCONTOS"))->Clear();
        q->FieldByName(Q("CONFERIDA"))->Clear();
        ui.robot.Click(d.B_Grava);
    });
    EXPECT_TRUE(ui.robot.Click(form->B_Novo).Ok());
    // The flag is global and would otherwise carry over into the tests that run after this one.
    NotaGeradaPorXml = false;
    ASSERT_TRUE(ui.Done()) << ui.Failures().join(u'\n').toStdString();
    // The category's model "01" has no default series: the new note's "A" goes with it.
    EXPECT_EQ(Valor(Q("SELECT concat_ws('|', nota_entrada, coalesce(serie, 'nula'), situacao, origem, conferida, descontos, senha, "
                      "coalesce(codigo_fornecedor::text, 'nulo'), codigo_cliente, tipo_frete) "
                      "FROM kaldo_mat.nota_entrada WHERE sequencial_nota_entrada = %1").arg(chave, 0, 'f', 0)),
              Q("7001|nula|F|M|N|0|") + senha + Q("|nulo|136002|C"));
    Run(Q("UPDATE kaldo_fis.empresa SET id_pais = 55 WHERE codigo_empresa = 1360"));
    // The note is removed by its key, printed without decimals or exponent so that the double
    // reads as a whole number in the SQL.
    Run(Q("DELETE FROM kaldo_mat.nota_entrada WHERE sequencial_nota_entrada = %1").arg(chave, 0, 'f', 0));
}

// A new note needs one company to belong to. With all of them selected the click is refused and
// aborted, and the selection falls back to 1360.
TEST_F(ListaNotas, NewRefusesAllCompanies) {
    Mostra();
    form->Combo_Empresa->SetKeyValue(0);
    form->Combo_EmpresaCloseUp(form);
    ui.ExpectMessageBox(Q("Empresa não foi selecionada."), Q("Informação"));
    EXPECT_TRUE(ui.robot.Click(form->B_Novo).Aborted());
    EXPECT_EQ(form->EmpresaSelecionada(), 1360);
}

TEST_F(ListaNotas, AlterKeepsTheStoredKeyOfAnImportedOrPrintingNoteAndClearsTheXmlFlag) {
    // Both notes are opened first. The closed 136016 would not be in the default list, and the
    // Locate in the loop would not find it.
    Run(Q("UPDATE kaldo_mat.nota_entrada SET situacao = 'A' WHERE sequencial_nota_entrada IN (136012, 136016)"));
    Mostra();
    // One row for each kind of note: a typed one accepts the new key, while an imported one and a
    // return that prints its own note keep the stored key despite the edit.
    struct Caso {
        int chave;
        const char* nova;   // another valid key of the same note
        bool guarda;        // the stored key stays
    } casos[] = {
        {136011, "35240112345678000195550010000001231000000020", false},   // typed
        {136016, "35240112345678000195550010000001281000000026", true},    // imported
        {136012, "35240198765432000198550010000001241000000025", true},    // a return printing its note
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.chave);
        const QString antes = Valor(Q("SELECT chave_acesso_nfe FROM kaldo_mat.nota_entrada WHERE sequencial_nota_entrada = %1").arg(c.chave));
        ASSERT_TRUE(form->Q_Nota_Entrada->Locate(Q("SEQUENCIAL_NOTA_ENTRADA"), c.chave));
        // Raised on purpose before the click: the detail must find it already lowered, so a flag
        // left over from an XML import cannot affect an ordinary change.
        NotaGeradaPorXml = true;
        ui.ExpectModal<TF_Nota_Entrada_Detalhe_Novo>([&](TF_Nota_Entrada_Detalhe_Novo& d) {
            EXPECT_FALSE(NotaGeradaPorXml);
            // The opposite of a new note, where this edit is enabled: on an existing one it is
            // greyed out.
            EXPECT_FALSE(d.DBEdit5->Enabled());
            EXPECT_EQ(d.DBEdit5->Color(), clMenu);
            EXPECT_EQ(d.PageControl1->ActivePage(), d.TabSheetItens);
            EXPECT_EQ(d.Label1->Caption(), c.chave == 136012 ? Q("Cliente") : Q("Fornecedor"));
            EXPECT_EQ(d.DBEdit1->DataField(), c.chave == 136012 ? Q("CODIGO_CLIENTE") : Q("CODIGO_FORNECEDOR"));
            // The new key is written to the record in all three cases. Whether it survives is
            // decided on the save, so the database is compared afterwards and not the field.
            form->Q_Nota_Entrada->FieldByName(Q("CHAVE_ACESSO_NFE"))->SetAsString(Q(c.nova));
            // Products without items: the save's validation and its close list
            // the divergence, and the divergent note asks before it leaves.
            const QStringList divergencia{Q("O|Valor total dos itens difere do valor dos produtos e serviços da nota")};
            ExpectDivergencias(divergencia);
            ExpectDivergencias(divergencia);
            ui.ExpectConfirm(Q("Ainda possue(m) divergência(s) para esta nota. Deseja realmente sair?"), mrYes);
            ui.robot.Click(d.B_Grava);
        });
        EXPECT_TRUE(ui.robot.Click(form->B_Altera).Ok());
        ASSERT_TRUE(ui.Done()) << ui.Failures().join(u'\n').toStdString();
        const QString depois = Valor(Q("SELECT chave_acesso_nfe FROM kaldo_mat.nota_entrada WHERE sequencial_nota_entrada = %1").arg(c.chave));
        EXPECT_EQ(depois, c.guarda ? antes : Q(c.nova));
        // Restores the key for the next case and for other tests. NULLIF turns an empty text back
        // into NULL, so a note that had no key gets none.
        Run(Q("UPDATE kaldo_mat.nota_entrada SET chave_acesso_nfe = NULLIF('%1', '') WHERE sequencial_nota_entrada = %2").arg(antes).arg(c.chave));
    }
    // The saves left all three notes divergent, which reads as DDD in key order.
    EXPECT_EQ(Valor(Q("SELECT string_agg(situacao, '' ORDER BY sequencial_nota_entrada) FROM kaldo_mat.nota_entrada "
                      "WHERE sequencial_nota_entrada IN (136011, 136012, 136016)")),
              Q("DDD"));
    // The situations go back to what the demo had, A, V and F, and the divergences recorded by the
    // saves are deleted, since other tests count on both.
    Run(Q("UPDATE kaldo_mat.nota_entrada SET situacao = 'A' WHERE sequencial_nota_entrada = 136011"));
    Run(Q("UPDATE kaldo_mat.nota_entrada SET situacao = 'V' WHERE sequencial_nota_entrada = 136012"));
    Run(Q("UPDATE kaldo_mat.nota_entrada SET situacao = 'F' WHERE sequencial_nota_entrada = 136016"));
    Run(Q("DELETE FROM kaldo_mat.nota_entrada_divergencia WHERE sequencial_nota_entrada IN (136011, 136012, 136016)"));
}

TEST_F(ListaNotas, DeleteAsksFirstAndTheAnswerDecides) {
    // The test deletes a note of its own so that no demo row is lost. It is open and entered
    // today, which puts it in the default list, and it is inserted before the list is shown.
    Run(Q("INSERT INTO kaldo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, situacao, origem, "
          "data_entrada) VALUES (136090, 1360, 9090, 'A', 'M', date_trunc('day', LOCALTIMESTAMP(0)))"));
    Mostra();
    ASSERT_TRUE(form->Q_Nota_Entrada->Locate(Q("SEQUENCIAL_NOTA_ENTRADA"), 136090));
    ui.ExpectConfirm(Q("Deseja excluir registro?"), mrNo);
    EXPECT_TRUE(ui.robot.Click(form->B_Exclui).Ok());
    // Answering No must leave the row in the database. The cursor stays on it as well, so the
    // second click below needs no new Locate.
    EXPECT_EQ(Valor(Q("SELECT count(*) FROM kaldo_mat.nota_entrada WHERE sequencial_nota_entrada = 136090")), Q("1"));
    ui.ExpectConfirm(Q("Deseja excluir registro?"), mrYes);
    EXPECT_TRUE(ui.robot.Click(form->B_Exclui).Ok());
    EXPECT_EQ(Valor(Q("SELECT count(*) FROM kaldo_mat.nota_entrada WHERE sequencial_nota_entrada = 136090")), Q("0"));
    EXPECT_TRUE(ui.Done());
}

// ====================================================================== eDoc, tabs, export

TEST_F(ListaNotas, EDocNeedsTheNotesElectronicDocument) {
    // The current note is linked to no electronic document, so the click ends with the message and
    // an abort, and the centre does not open.
    Mostra();
    ui.ExpectMessage(mtInformation, Q("Nenhum Documento Selecionado ou Documento Não Possui Uma NFe Correspondente!"));
    EXPECT_TRUE(ui.robot.Click(form->BtneDoc).Aborted());
    EXPECT_TRUE(ui.Done());
}

TEST_F(ListaNotas, EDocOpensTheCentreAsAnIncomingNotesAndReopensTheList) {
    // A print-only company: the centre shows without asking the server.
    Run(Q("UPDATE kaldo_ven.parametros SET utiliza_nfe = 0 WHERE codigo_empresa = 1360"));
    Run(Q("INSERT INTO kaldo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, emitente, usuario_criacao, data_criacao) "
          "VALUES (136011, 1360, 'A', 1, 'ANA', TIMESTAMP '2026-12-20 14:35:00')"));
    // The link from the incoming note to the electronic document is what the button needs. Both
    // are in place before the list is shown, so its query already reads them.
    Run(Q("UPDATE kaldo_mat.nota_entrada SET id_nota_fiscal = 136011 WHERE sequencial_nota_entrada = 136011"));
    Mostra();
    ASSERT_TRUE(form->Q_Nota_Entrada->Locate(Q("SEQUENCIAL_NOTA_ENTRADA"), 136011));
    // Its creation: the user and the time in minutes.
    EXPECT_EQ(form->Q_Nota_Entrada->FieldByName(Q("CRIACAO"))->AsString(), Q("ANA 20/12/2026 14:35"));
    ui.ExpectModal<TF_eDoc>([&](TF_eDoc& e) {
        EXPECT_EQ(e.vIdentificador, Q("Ex_F_Nota_Entrada_Novo"));
        // What the centre changes shows once the list reopens.
        Run(Q("UPDATE kaldo_mat.nota_entrada SET situacao = 'V' WHERE sequencial_nota_entrada = 136011"));
        e.Close();
    });
    EXPECT_TRUE(ui.robot.Click(form->BtneDoc).Ok());
    ASSERT_TRUE(ui.Done()) << ui.Failures().join(u'\n').toStdString();
    // The global pointer must be cleared once the centre has closed, so nobody can reach the
    // finished form through it.
    EXPECT_EQ(F_eDoc, nullptr);
    // The list was reopened after the centre closed, so the note is located again before its new
    // situation is read.
    ASSERT_TRUE(form->Q_Nota_Entrada->Locate(Q("SEQUENCIAL_NOTA_ENTRADA"), 136011));
    EXPECT_EQ(form->Q_Nota_Entrada->FieldByName(Q("DESCRICAO_SITUACAO"))->AsString(), Q("ADVERTÊNCIAS"));
    // The note is unlinked before the document is deleted in the next statement, so that at no
    // point does it refer to a missing row.
    Run(Q("UPDATE kaldo_mat.nota_entrada SET situacao = 'A', id_nota_fiscal = NULL WHERE sequencial_nota_entrada = 136011"));
    Run(Q("DELETE FROM kaldo_nfe.nota_fiscal WHERE id_nota_fiscal = 136011"));
    Run(Q("UPDATE kaldo_ven.parametros SET utiliza_nfe = 1 WHERE codigo_empresa = 1360"));
}

TEST_F(ListaNotas, OnlyTheNotesTabEnablesTheFiveButtons) {
    Mostra();
    TControl* botoes[] = {form->B_Novo, form->B_Altera, form->B_Exclui, form->B_Filtro, form->BtneDoc};
    form->pgPrincipal->SetActivePage(form->tsImportacaoXML);
    // The change handler is called by hand after the page is set, so the button states are brought
    // up to date within the test.
    form->pgPrincipalChange(form);
    for (TControl* b : botoes) EXPECT_FALSE(b->Enabled()) << b->Name().toStdString();
    form->pgPrincipal->SetActivePage(form->tsNotasEntrada);
    form->pgPrincipalChange(form);
    for (TControl* b : botoes) EXPECT_TRUE(b->Enabled()) << b->Name().toStdString();
    EXPECT_TRUE(form->Q_Nota_Entrada->Active());
}

// Exports the list, reads the file back and compares the documents with the query in the same
// order. An empty list must then produce neither a file dialog nor a message.
TEST_F(ListaNotas, TheExportWritesTheListAndNothingWhenItIsEmpty) {
    Mostra();
    QTemporaryDir dir;
    const QString arquivo = dir.filePath(Q("notas.xlsx"));
    // Both dialogs are queued before the click: the file name handed to the save dialog, and the
    // message that ends the export.
    ui.ExpectSaveFile(arquivo);
    ui.ExpectMessage(mtInformation, Q("Exportação do grid concluída."));
    EXPECT_TRUE(ui.robot.Click(form->btn_ExportaExcelNotaEntrada).Ok());
    EXPECT_TRUE(ui.Done());
    // Read back: a heading row with the grid's captions, then one row per listed note.
    const auto lido = kaldo::test::LePlanilha(arquivo);
    ASSERT_TRUE(lido.ok) << lido.erro.toStdString();
    ASSERT_FALSE(lido.rows.isEmpty());
    QStringList cabecalho;
    for (const auto& c : lido.rows.first().toArray()) cabecalho << c.toObject().value(Q("s")).toString();
    // The column is found by its caption, so the test does not depend on the position of
    // "Documento" in the grid. A missing heading gives -1, which the next check catches before it
    // is used as an index.
    const int coluna = cabecalho.indexOf(Q("Documento"));
    ASSERT_GE(coluna, 0) << cabecalho.join(u'|').toStdString();
    QStringList documentos;
    // Starts at 1 because row 0 holds the captions.
    for (qsizetype i = 1; i < lido.rows.size(); ++i) {
        const QJsonObject c = lido.rows[i].toArray().at(coluna).toObject();
        // A cell may come back as a number or as text. Numbers are printed without decimals, so
        // 123 reads "123" and matches the expected list, which is formatted the same way.
        documentos << (c.contains(Q("n")) ? QString::number(c.value(Q("n")).toDouble(), 'f', 0) : c.value(Q("s")).toString());
    }
    QStringList esperados;
    form->Q_Nota_Entrada->First();
    while (!form->Q_Nota_Entrada->Eof()) {
        esperados << QString::number(form->Q_Nota_Entrada->FieldByName(Q("NOTA_ENTRADA"))->AsFloat(), 'f', 0);
        form->Q_Nota_Entrada->Next();
    }
    // Two empty lists would compare as equal, so the comparison counts only if the query has rows.
    ASSERT_FALSE(esperados.isEmpty());
    EXPECT_EQ(documentos, esperados);
    // No note has this number, so the search leaves the list open and empty. Nothing is queued for
    // the next click, so a dialog would show up as a failure.
    Pesquisa(0, "=", "999999");
    ASSERT_TRUE(form->Q_Nota_Entrada->IsEmpty());
    EXPECT_TRUE(ui.robot.Click(form->btn_ExportaExcelNotaEntrada).Ok());   // no dialog
    EXPECT_TRUE(ui.Done());
}

// ====================================================================== picture

TEST_F(ListaNotas, ScreenshotOfTheListWithEverySituation) {
    Mostra();
    for (TCheckBox* c : {form->CkbFechadas, form->CkbCanceladas, form->CkbDenegadas}) c->SetChecked(true);
    form->btnLocalizaClick(form);
    // Checked before the environment is looked at, so the nine situations are tested even where no
    // picture is wanted.
    ASSERT_EQ(Chaves().size(), 9);
    const QByteArray dir = qgetenv("KALDO_SCREENSHOT_DIR");
    // GTEST_SKIP returns from the test at once, so the lines below run only with a target
    // directory.
    if (dir.isEmpty()) GTEST_SKIP() << "pictures only with KALDO_SCREENSHOT_DIR (tools/shot notas-entrada)";
    QDir().mkpath(QString::fromLocal8Bit(dir));
    EXPECT_TRUE(form->Widget()->grab().toImage().save(QString::fromLocal8Bit(dir) + Q("/notas_entrada.png")));
}

TEST_F(ListaNotas, TheOpenListLendsItsDocumentServerConnectionToTheDanfe) {
    // The list has not been shown yet, so creating it is enough to register the function that
    // lends its connection.
    ASSERT_TRUE(ClienteDocumentosLista());
    form->ServerURL = Q("https://edoc.example:8443");
    // The first pair of brackets fetches the registered function and the second calls it. The
    // server address was set after the registration and still comes through, so it is read at the
    // time of the call.
    const TClienteDocumentos c = ClienteDocumentosLista()();
    // The same object is handed out and not a copy. It belongs to the list, so the borrowed
    // connection must not be used after the list is freed.
    EXPECT_EQ(c.http, form->IdHTTP1);
    EXPECT_EQ(c.servidor, Q("https://edoc.example:8443"));
    form->Free();
    form = nullptr;
    // Freeing the list withdraws the function, so a caller has to test it before calling, as it is
    // empty when no list is open.
    EXPECT_FALSE(ClienteDocumentosLista());
}

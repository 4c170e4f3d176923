// The invoicing screen on the demo rows: showing, the load-list and manifest
// searches, company switch and invoicing-date control, status panels and
// their drill-down, the selection routines and the delivery-order print.
#include "core/U_KALDO_SQL.h"
#include "forms/base/U_Preview.h"
#include "invoicing/screen/U_DocumentosInconsistentes.h"
#include "invoicing/screen/U_Faturamento_Impressao_Parametros.h"
#include "invoiced_notes/U_Nota_Faturada.h"
#include "platform/print/print.h"
#include "platform/sys/Formats.h"
#include "tests/invoicing/FaturamentoFixture.h"

#include <QBuffer>
#include <QWidget>

#include <cmath>

using namespace vcl;
using namespace kaldo;
using kaldo::test::Executa;
using kaldo::test::HojeServidor;
using kaldo::test::SalvaImagem;
using kaldo::test::Valor;

namespace {

using Faturamento = kaldo::test::Faturamento;

bool BlocoAtivo(const QString& sql, const QString& bloco) {
    return sql.contains(QStringLiteral("/*") + bloco + QStringLiteral("(I)*/"));
}

// A closed dataset gives -1, so it cannot be taken for a search that found nothing. A check for 0
// rows therefore also proves that the list is open.
int Linhas(TDataSet* ds) { return ds->Active() ? ds->RecordCount() : -1; }

} // namespace

// ------------------------------------------------------------------ showing

TEST_F(Faturamento, ShowsTheInvoicingTabOrTheExpeditionOnlyLayout) {
    // First half: company 1's parameters as the demo has them. The expedition and manifest-loading
    // tabs are hidden, the opening search has already run, and the refresh timer is off because no
    // automatic search was asked for.
    Abre();
    EXPECT_EQ(f->Caption(), QStringLiteral("Faturamento de Saída"));
    EXPECT_FALSE(f->tbsExpedicao->TabVisible());
    EXPECT_FALSE(f->tbsRomaneio->TabVisible());
    EXPECT_EQ(f->pgcPrincipal->ActivePage(), f->tbsFaturamento);
    EXPECT_EQ(f->ActiveControl(), f->cxGrid1);   // the search ran and focused the list
    EXPECT_TRUE(f->Q_Romaneio->Active());
    EXPECT_FALSE(f->Timer1->Enabled());
    EXPECT_EQ(f->RamoAtividade(), QStringLiteral("FRIG"));
    EXPECT_FALSE(f->b_ordem_entrega->Visible());
    // The invoiced-notes form and the print dialog live with the screen.
    ASSERT_NE(F_Nota_Faturada, nullptr);
    EXPECT_EQ(F_Nota_Faturada->Caption(), QStringLiteral("Notas Faturadas"));
    ASSERT_NE(F_Faturamento_Impressao_Parametros, nullptr);
    EXPECT_EQ(F_Faturamento, f);
    SalvaImagem(f->Widget()->grab().toImage(), QStringLiteral("faturamento_principal.png"));
    // Freeing the screen must take its two companion forms along and clear all three global
    // pointers. The fixture's f is set to null by hand, as it would otherwise still point to the
    // destroyed form when the second half opens the screen again.
    f->Free();
    f = nullptr;
    EXPECT_EQ(F_Nota_Faturada, nullptr);
    EXPECT_EQ(F_Faturamento_Impressao_Parametros, nullptr);
    EXPECT_EQ(F_Faturamento, nullptr);

    // Second half: both parameters are written before the screen opens, since the test looks at
    // what opening makes of them. The automatic search is switched on too, yet the timer must stay
    // off and the list closed: the expedition layout takes precedence over it.
    Parametro(1, QStringLiteral("expedicao_manual_simplificada"), QStringLiteral("1"));
    Parametro(1, QStringLiteral("pesquisa_automatica_romaneio"), QStringLiteral("1"));
    Abre();
    EXPECT_TRUE(f->tbsExpedicao->TabVisible());
    EXPECT_TRUE(f->tbsRomaneio->TabVisible());
    EXPECT_EQ(f->pgcPrincipal->ActivePage(), f->tbsExpedicao);
    EXPECT_EQ(f->ActiveControl(), f->edtPedidoExpedicao);
    EXPECT_FALSE(f->Timer1->Enabled());
    EXPECT_FALSE(f->Q_Romaneio->Active());
    SalvaImagem(f->Widget()->grab().toImage(), QStringLiteral("faturamento_expedicao.png"));
}

TEST_F(Faturamento, APeriodChosenWithTheMouseSetsTheDatesAndSearches) {
    Abre();
    // The list is closed and the dates are moved 20 and 19 days back, so the starting state
    // differs from the expected one in every point. A choice that did not move the dates or did
    // not search could not pass by accident.
    f->Q_Romaneio->Close();
    f->DataInicial->SetDate(HojeServidor() - 20);
    f->DataFinal->SetDate(HojeServidor() - 19);
    // "Ontem" from the drop-down list: the dates follow and the list is searched.
    ASSERT_TRUE(ui.robot.ChooseFromList(f->ComboPeriodo, 1).Ok());
    EXPECT_EQ(f->ComboPeriodo->ItemIndex(), 1);
    EXPECT_EQ(f->DataInicial->Date(), HojeServidor() - 1);
    EXPECT_EQ(f->DataFinal->Date(), HojeServidor() - 1);
    EXPECT_FALSE(f->pnData->Visible());
    EXPECT_TRUE(f->Q_Romaneio->Active());
    // "Periodo Personalizado" opens the dates and does not search.
    f->Q_Romaneio->Close();
    ASSERT_TRUE(ui.robot.ChooseFromList(f->ComboPeriodo, 6).Ok());
    EXPECT_TRUE(f->pnData->Visible());
    EXPECT_FALSE(f->Q_Romaneio->Active());
    EXPECT_TRUE(ui.Transcript().empty());
}

TEST_F(Faturamento, F9SearchesTheActiveTabAndTheLaterCommandsAreInert) {
    Abre();
    f->Q_Romaneio->Close();
    // The key is sent to the period box and not to the grid or the search button, so the shortcut
    // has to work while an input field has the focus. The list was closed just before, which makes
    // the reopened list the proof of the search.
    ASSERT_TRUE(ui.robot.PressKey(f->ComboPeriodo, VK_F9).Ok());
    EXPECT_TRUE(f->Q_Romaneio->Active());
    // Changing the tab is enough to fill the manifest list here; no search button is clicked
    // between this line and the next.
    ASSERT_TRUE(ui.robot.SelectTab(f->tbsMDFe).Ok());
    EXPECT_TRUE(f->Q_MDFe->Active());
    // Commands of later issues: hidden, and their keys and menu items do nothing.
    for (TSpeedButton* b : {f->b_frete, f->b_distribuir, f->b_MultiCTe, f->b_Monitoramento})
        EXPECT_FALSE(b->Visible()) << b->Name().toStdString();
    // The invoice command, the orders and the hand-overs are live.
    for (TSpeedButton* b : {f->b_faturar, f->b_eDoc, f->b_eDocMDFe, f->b_GerarMDFe, f->b_Pedidos})
        EXPECT_TRUE(b->Visible()) << b->Name().toStdString();
    // F5 concludes an expedition: with no order called up there is nothing to ask.
    EXPECT_TRUE(ui.robot.PressKey(f->grdMDFe, VK_F5).Ok());
    EXPECT_TRUE(ui.Transcript().empty());
}

TEST_F(Faturamento, ExpeditionItemPostRefusesNegativeOrMissingQuantities) {
    Abre();
    TQuery* q = f->Q_Item_Pedido;
    // The query is replaced by a single row of constants, so the checks made on posting can be
    // tried without any order in the database. The casts to numeric matter: the unchecked
    // static_cast to TNumericField below relies on the column having that type.
    q->SQL().SetText(QStringLiteral("SELECT 1 SEQUENCIAL_ITEM_PEDIDO, CAST(5 AS numeric) QUANTIDADE_EXPEDIDO, "
                                    "CAST(10 AS numeric) QUANTIDADE_PESO"));
    q->Open();
    EXPECT_EQ(static_cast<TNumericField*>(q->FieldByName(QStringLiteral("QUANTIDADE_PESO")))->DisplayFormat(),
              QStringLiteral(",0.000"));
    // Each row breaks one rule. With nulo set, valor is ignored and the field is cleared instead,
    // which shows that a missing quantity is refused with the same message as a negative one.
    const struct {
        const char* campo;
        double valor;
        bool nulo;
        const char* mensagem;
    } casos[] = {{"QUANTIDADE_EXPEDIDO", -1, false, "A \"quantidade\" não pode ser menor que zero!"},
                 {"QUANTIDADE_EXPEDIDO", 0, true, "A \"quantidade\" não pode ser menor que zero!"},
                 {"QUANTIDADE_PESO", -0.5, false, "O \"peso\" não pode ser menor zero!"}};
    for (const auto& c : casos) {
        q->Edit();
        if (c.nulo) q->FieldByName(QString::fromLatin1(c.campo))->Clear();
        else q->FieldByName(QString::fromLatin1(c.campo))->SetAsFloat(c.valor);
        ui.ExpectMessage(mtWarning, QString::fromUtf8(c.mensagem));
        // Run catches the abort raised by Post and reports it as a result. The row must still be
        // in edit state afterwards, so that the user can correct the value.
        EXPECT_TRUE(ui.robot.Run(f, [&] { q->Post(); }).Aborted()) << c.mensagem;
        EXPECT_EQ(q->State(), dsEdit);
        // Cancel brings back 5 and 10 before the next case. Without it the second case's empty
        // quantity would still be in the row when the third case posts its weight of -0.5, and the
        // quantity message could come up in place of the weight message.
        q->Cancel();
    }
}

TEST_F(Faturamento, AutomaticSearchComesWithTheTimerOnlyForFrigAndNotWhileNotesAreShown) {
    Parametro(1, QStringLiteral("pesquisa_automatica_romaneio"), QStringLiteral("1"));
    // Company 2 gets the same parameter as company 1. When its timer tick later does not search,
    // the reason can then only be its line of business, AGRI, and not a parameter that is switched
    // off.
    Parametro(2, QStringLiteral("pesquisa_automatica_romaneio"), QStringLiteral("1"));
    Abre();
    // With the automatic search on, the screen opens with the list closed and leaves the first
    // search to the timer. The interval of 60000 is in milliseconds, that is one tick a minute.
    EXPECT_FALSE(f->Q_Romaneio->Active());
    EXPECT_TRUE(f->Timer1->Enabled());
    EXPECT_EQ(f->Timer1->Interval(), 60000);

    // The date is emptied so that the tick has something to fill in. The same is done for company
    // 2 further down, where the tick must renew the date although it does not search.
    f->AdrockDateTimeEdit3->Clear();
    ASSERT_TRUE(ui.robot.FireTimer(f->Timer1).Ok());
    EXPECT_TRUE(f->Q_Romaneio->Active());
    EXPECT_EQ(f->AdrockDateTimeEdit3->Date(), HojeServidor());   // the date is read again

    f->Q_Romaneio->Close();
    // While the notes of a panel are being shown, a tick must not replace them with the ordinary
    // search. This is the same flag that the panel's "Exibir Notas" sets to 1.
    f->SetexibindoNotasPaineis(1);
    ASSERT_TRUE(ui.robot.FireTimer(f->Timer1).Ok());
    EXPECT_FALSE(f->Q_Romaneio->Active());
    // Back to 0 before the company changes. If the flag stayed at 1, the list would remain closed
    // in the AGRI part for the wrong reason.
    f->SetexibindoNotasPaineis(0);

    EscolheEmpresa(2);   // AGRI: the switch searches once, the tick never
    EXPECT_EQ(f->RamoAtividade(), QStringLiteral("AGRI"));
    // The company switch has just searched by itself, so the list has to be closed again before
    // the tick can show whether it searches.
    f->Q_Romaneio->Close();
    f->AdrockDateTimeEdit3->Clear();
    ASSERT_TRUE(ui.robot.FireTimer(f->Timer1).Ok());
    EXPECT_FALSE(f->Q_Romaneio->Active());
    EXPECT_EQ(f->AdrockDateTimeEdit3->Date(), HojeServidor());
}

TEST_F(Faturamento, AllCompaniesUseTheConnectionsCompanyForParametersAndEmpresa) {
    Abre();
    EscolheEmpresa(0);
    // The company box stands on 0, "all companies", but Empresa() must still return a real
    // company: the one of the connection, here 1. Code that needs a single company's settings
    // depends on this.
    EXPECT_DOUBLE_EQ(f->Empresa(), 1.0);
    // Company 1's parameters (date control on), not company 0's empty ones.
    EXPECT_EQ(f->Q_Parametros->FieldByName(QStringLiteral("ATIVAR_CONTROLE_DT_FATURAMENTO"))->AsInteger(), 1);
    PesquisaTudo();
    const auto listados = Listados();
    EXPECT_TRUE(listados.count(1002) && listados.count(2001));   // both companies
    // The parameters are checked a second time after a search from the button, because a search
    // must not reload them for company 0 either.
    ASSERT_TRUE(ui.robot.Click(f->b_executa).Ok());
    EXPECT_EQ(f->Q_Parametros->FieldByName(QStringLiteral("ATIVAR_CONTROLE_DT_FATURAMENTO"))->AsInteger(), 1);
}

// A company is offered only to a user it is permitted to: without company 2's
// row the user gets no company 2 in the list, so no search of its load lists.
TEST_F(Faturamento, ACompanyTheUserIsNotPermittedIsNotOfferedNorSearched) {
    Executa(QStringLiteral("DELETE FROM kaldo.empresas_permitidas_dados WHERE usuario = upper(session_user) "
                           "AND codigo_empresa = 2"));
    // The reverse statement is queued in restaura_ and not run at the end of the body, where a
    // failed ASSERT, which returns from the test at once, would skip it.
    restaura_.push_back(QStringLiteral("INSERT INTO kaldo.empresas_permitidas_dados (usuario, codigo_empresa) "
                                       "VALUES (upper(session_user), 2)"));
    // The screen opens after the row is gone, so its company list is read without it. Entry 0,
    // "all companies", must remain on offer even though company 2 is missing.
    Abre();
    EXPECT_TRUE(f->Q_Empresa->Locate(QStringLiteral("CODIGO_EMPRESA"), 1));
    EXPECT_TRUE(f->Q_Empresa->Locate(QStringLiteral("CODIGO_EMPRESA"), 0));
    EXPECT_FALSE(f->Q_Empresa->Locate(QStringLiteral("CODIGO_EMPRESA"), 2));
    EscolheEmpresa(1);
    PesquisaTudo();
    const auto l = Listados();
    EXPECT_TRUE(l.count(1002));
    EXPECT_FALSE(l.count(2001));
}

// ------------------------------------------------------------- load-list search

TEST_F(Faturamento, ClassifiesLoadListsAndNeverListsReturnedCancelledOrTranshipment) {
    const double ontem = HojeServidor() - 1;
    (void)ontem;
    // Extra load lists of the cases the demo does not hold.
    Executa(QStringLiteral(
        "INSERT INTO kaldo_ven.romaneio (sequencial_romaneio, codigo_empresa, data, situacao, placa_veiculo, uf_placa,"
        " numero_lacre, codigo_modalidade_frete, usuario_liberacao_faturamento) VALUES"
        " (9001, 1, LOCALTIMESTAMP(0), 'A', NULL, 'MT', '1', 0, NULL),"
        " (9002, 1, LOCALTIMESTAMP(0), 'A', 'AAA1A11', NULL, '1', 0, NULL),"
        " (9003, 1, LOCALTIMESTAMP(0), 'A', NULL, NULL, NULL, 0, 'SUPERVISOR'),"
        " (9004, 1, LOCALTIMESTAMP(0), 'A', NULL, NULL, NULL, 9, NULL);"
        "INSERT INTO kaldo_ven.pedido (sequencial_pedido, sequencial_romaneio, codigo_empresa, codigo_cliente, situacao)"
        " SELECT 90000 + s, s, 1, 1, 'A' FROM unnest(ARRAY[9001, 9002, 9003, 9004]) s;"
        "INSERT INTO kaldo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, quantidade_faturar)"
        " SELECT 90000 + s, 90000 + s, 10 FROM unnest(ARRAY[9001, 9002, 9003, 9004]) s"));
    // The screen opens after the inserts, so the search meets the demo rows and the four extra
    // ones together. Every extra load list has one order with one item of quantity 10, and the
    // four differ in plate, state, seal, freight modality and release.
    Abre();
    PesquisaTudo();
    const auto l = Listados();
    // Expected class per load list. The neighbouring rows differ in one condition each: 9001 lacks
    // the plate and 9002 the plate's state, and both stay pending, while 1002 has plate, state and
    // seal and is ready. 9003 has none of them but was released by a user, which is enough. With
    // modality 9 the seal alone decides: 1015 has one, 9004 has not.
    const struct {
        int romaneio;
        const char* tipo;   // nullptr: never listed
    } casos[] = {
        {1001, "P"},  // seal missing
        {9001, "P"},  // plate missing
        {9002, "P"},  // plate state missing
        {1002, "A"},  // plate, state and seal
        {9003, "A"},  // released for invoicing, not invoiced
        {1015, "A"},  // no transport (modality 9) with a seal
        {9004, "P"},  // modality 9 without a seal
        {1003, "F"},  // invoiced, notes not printed
        {1004, "I"},  // every note printed
        {1006, "A"},  // master: its child's order counts here
        {1005, nullptr}, {1007, nullptr}, {1008, nullptr}, {1009, nullptr},
    };
    for (const auto& c : casos) {
        if (c.tipo) {
            // The ASSERT has to come before at(), which throws when the key is missing. A load
            // list that is not found is then reported with its number.
            ASSERT_TRUE(l.count(c.romaneio)) << c.romaneio;
            EXPECT_EQ(l.at(c.romaneio), QString::fromLatin1(c.tipo)) << c.romaneio;
        } else {
            EXPECT_FALSE(l.count(c.romaneio)) << c.romaneio;
        }
    }
    ASSERT_TRUE(f->Q_Romaneio->Locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), 1006));
    EXPECT_EQ(f->Q_Romaneio->FieldByName(QStringLiteral("PEDIDOS"))->AsInteger(), 2);
    EXPECT_EQ(f->Q_Romaneio->FieldByName(QStringLiteral("RM"))->AsInteger(), 1);
    EXPECT_EQ(f->Q_Romaneio->FieldByName(QStringLiteral("MARCHANT"))->AsInteger(), 1);
    ASSERT_TRUE(f->Q_Romaneio->Locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), 1004));
    EXPECT_EQ(f->Q_Romaneio->FieldByName(QStringLiteral("QTD_CTE"))->AsInteger(), 1);
    EXPECT_EQ(f->Q_Romaneio->FieldByName(QStringLiteral("QTD_CTE_AUTORIZADOS"))->AsInteger(), 1);

    // Each class box keeps its class; none ticked lists nothing.
    const struct {
        // Pairs each box with the class letter it lets through. The loop sets all four boxes for
        // every case, so a case does not depend on what the one before it left ticked.
        TCheckBox* caixa;
        const char* tipo;
    } caixas[] = {{f->cbPendentes, "P"}, {f->cbAptosFaturar, "A"}, {f->cbFaturados, "F"}, {f->cbAutorizados, "I"}};
    for (const auto& c : caixas) {
        for (const auto& o : caixas) ASSERT_TRUE(ui.robot.Check(o.caixa, o.caixa == c.caixa).Ok());
        const auto so = Listados();
        // An empty list would satisfy the loop on the next line without checking anything, so each
        // class must first have at least one load list.
        EXPECT_FALSE(so.empty()) << c.tipo;
        for (const auto& [romaneio, tipo] : so) EXPECT_EQ(tipo, QString::fromLatin1(c.tipo)) << romaneio;
    }
    // The loop ended with this box alone ticked, so unticking it leaves no class at all. Nobody
    // clicks the search button here: the box itself has to refresh the list, which must then be
    // open and empty (0 and not -1).
    ASSERT_TRUE(ui.robot.Check(f->cbAutorizados, false).Ok());
    EXPECT_EQ(Linhas(f->Q_Romaneio), 0);
    // The order and item numbers were built as 90000 + load list, so 9001 gave 99001 and 9004 gave
    // 99004, the bounds used here. Items go first, then orders, then load lists, so that no row is
    // left pointing to one already deleted.
    Executa(QStringLiteral("DELETE FROM kaldo_ven.item_pedido WHERE sequencial_item_pedido BETWEEN 99001 AND 99004;"
                           "DELETE FROM kaldo_ven.pedido WHERE sequencial_pedido BETWEEN 99001 AND 99004;"
                           "DELETE FROM kaldo_ven.romaneio WHERE sequencial_romaneio BETWEEN 9001 AND 9004"));
}

TEST(PeriodoDaPesquisa, BoundsAreAFunctionOfTheDay) {
    // The day is passed in, so these cases do not depend on the date of the run. 4 March 2024 is a
    // Monday and 10 March the Sunday that ends the same week; together they pin the rule that a
    // week runs from Monday to Sunday. The other two days test the change of year and a month of
    // 31 days.
    const TDateTime segunda = EncodeDate(2024, 3, 4), domingo = EncodeDate(2024, 3, 10),
                    janeiro = EncodeDate(2025, 1, 15), dia31 = EncodeDate(2024, 5, 31);
    // Indexes follow the period box: 0 today, 1 yesterday, 2 this week up to today, 3 last week, 4
    // this month up to today, 5 the previous month. The last case starts from 31 March and must
    // end on 29 February, as 2024 is a leap year; January 2025 must lead back to December 2024.
    const struct {
        int indice;
        TDateTime hoje, inicial, final;
    } casos[] = {
        {0, segunda, segunda, segunda},
        {1, segunda, EncodeDate(2024, 3, 3), EncodeDate(2024, 3, 3)},
        {2, segunda, segunda, segunda},                                            // a single day
        {2, domingo, segunda, domingo},
        {3, segunda, EncodeDate(2024, 2, 26), EncodeDate(2024, 3, 3)},             // Monday to Sunday
        {3, domingo, EncodeDate(2024, 2, 26), EncodeDate(2024, 3, 3)},
        {4, dia31, EncodeDate(2024, 5, 1), dia31},
        {5, janeiro, EncodeDate(2024, 12, 1), EncodeDate(2024, 12, 31)},           // the whole previous month
        {5, EncodeDate(2024, 3, 31), EncodeDate(2024, 2, 1), EncodeDate(2024, 2, 29)},
    };
    for (const auto& c : casos) {
        TDateTime i = 0, fim = 0;
        ASSERT_TRUE(PeriodoDaPesquisa(c.indice, c.hoje, i, fim)) << c.indice;
        // The dates are compared as formatted text, so a time of day in the result would not
        // matter and a failure prints readable dates instead of day numbers.
        EXPECT_EQ(FormatDateTime("dd/mm/yyyy", i), FormatDateTime("dd/mm/yyyy", c.inicial)) << c.indice;
        EXPECT_EQ(FormatDateTime("dd/mm/yyyy", fim), FormatDateTime("dd/mm/yyyy", c.final)) << c.indice;
    }
    TDateTime i = 0, fim = 0;
    // Index 6 is the custom period: the function returns false because there are no bounds to work
    // out, and the dates typed by the user apply.
    EXPECT_FALSE(PeriodoDaPesquisa(6, segunda, i, fim));
}

TEST_F(Faturamento, NotesBoxFollowsTheFocusedLoadList) {
    Abre();
    PesquisaTudo();
    TcxGridDBTableView* v = f->cxGrid1DBTableView1;
    // Looks the load list up among the rows of the view and clicks it there, since a row's
    // position in the grid need not match its position in the query. If it is not listed,
    // ADD_FAILURE records that without stopping the test, so the checks after the call still run.
    auto focaRomaneio = [&](int romaneio) {
        for (int i = 0; i < v->ViewData()->RowCount(); ++i)
            if (v->ViewData()->Rows(i)->Values(f->Romaneio->Index()).toInt() == romaneio) {
                EXPECT_TRUE(ui.robot.Run(f->cxGrid1, [&] { v->UserClickCell(i, f->Romaneio); }).Ok());
                return;
            }
        ADD_FAILURE() << "not listed: " << romaneio;
    };
    // 1002 has a note for invoicing and 1004 has none. Going from the first to the second proves
    // that the box is also hidden again, not just shown.
    focaRomaneio(1002);
    EXPECT_TRUE(f->gpbObservacoesFaturamento->Visible());
    EXPECT_EQ(f->Q_ObservacaoFaturamento->FieldByName(QStringLiteral("OBSERVACAO_NOTA"))->AsString(),
              QStringLiteral("Cliente exige etiqueta SIF na caixa"));
    focaRomaneio(1004);
    EXPECT_FALSE(f->gpbObservacoesFaturamento->Visible());
}

TEST_F(Faturamento, DateMessagesLeaveTheListClosed) {
    Abre();
    // The list has to be open at the start, as the test is about the refusals closing it. A
    // refused search must not leave old rows under dates they do not belong to.
    ASSERT_TRUE(f->Q_Romaneio->Active());
    // Index 6 makes the typed dates count. With a named period the dates are worked out from the
    // day, and the cleared field would not come into play.
    f->ComboPeriodo->SetItemIndex(6);
    f->DataInicial->Clear();
    ui.ExpectMessage(mtWarning, QStringLiteral("Data Inicial e Data Final não podem ser nulas !"));
    EXPECT_TRUE(ui.robot.Click(f->b_executa).Aborted());
    EXPECT_FALSE(f->Q_Romaneio->Active());
    // The focus goes to the empty field, so the user can type the date at once.
    EXPECT_EQ(f->ActiveControl(), f->DataInicial);

    f->DataInicial->SetDate(HojeServidor());
    f->DataFinal->SetDate(HojeServidor() - 1);
    ui.ExpectMessage(mtWarning, QStringLiteral("Data inicial não pode ser maior que a final !"));
    EXPECT_TRUE(ui.robot.Click(f->b_executa).Aborted());
    EXPECT_FALSE(f->Q_Romaneio->Active());
}

TEST_F(Faturamento, RowColoursFollowTheClassBoxes) {
    Abre();
    PesquisaTudo();
    TcxGridDBTableView* v = f->cxGrid1DBTableView1;
    TcxGridColumn* tipo = v->GetColumnByFieldName(QStringLiteral("TIPO_ROMANEIO"));
    QSet<QString> vistos;
    // The focused row is painted white on its own background whatever its class, so it is checked
    // separately and left out of the classes seen.
    const int focada = v->Controller()->FocusedRowIndex();
    for (int i = 0; i < v->ViewData()->RowCount(); ++i) {
        const QString t = VarToStr(v->ViewData()->Rows(i)->Values(tipo->Index()));
        const TGridCellStyle s = v->CellStyle(i, f->Romaneio);
        if (i == focada) {
            EXPECT_EQ(s.FontColor, clWhite);
            EXPECT_EQ(s.BrushColor, RGBColor(10, 36, 106));
            continue;
        }
        vistos << t;
        // The expected colour is read from the font of the class box and not written out here,
        // because the boxes serve as the legend for the rows. The final branch stands for class I,
        // the one letter left after A, P and F.
        const TColor esperada = t == "A" ? f->cbAptosFaturar->Font()->Color()
                                : t == "P" ? f->cbPendentes->Font()->Color()
                                : t == "F" ? f->cbFaturados->Font()->Color()
                                           : f->cbAutorizados->Font()->Color();
        EXPECT_EQ(s.FontColor, esperada) << t.toStdString();
    }
    EXPECT_GE(vistos.size(), 3);   // every class but, at most, the focused row's
    SalvaImagem(f->Widget()->grab().toImage(), QStringLiteral("faturamento_cores.png"));
}

// ------------------------------------------------------------------ manifests

TEST_F(Faturamento, ManifestFiltersAndLoadListsWithoutManifestOnlyForAChosenCompany) {
    // A cancelled load list whose notes are authorised still reaches the manifests.
    restaura_.push_back(QStringLiteral("UPDATE kaldo_ven.romaneio SET situacao = 'A' WHERE sequencial_romaneio = 1014"));
    Executa(QStringLiteral("UPDATE kaldo_ven.romaneio SET situacao = 'C' WHERE sequencial_romaneio = 1014"));
    Abre();
    ASSERT_TRUE(ui.robot.SelectTab(f->tbsMDFe).Ok());
    // The custom period covers yesterday and today. Nothing is searched at this line; ticking the
    // boxes in the loop below brings the rows.
    f->comboPeriodoMDfe->SetItemIndex(6);
    f->DataIniMDFe->SetDate(HojeServidor() - 1);
    f->DataFimMDFe->SetDate(HojeServidor());
    TCheckBox* caixas[] = {f->cbSemMDFe, f->cbMDFeAbertos, f->cbMDFeEmitidos, f->cbMDFeDenegados,
                           f->cbMDFeCancelados, f->cbMDFeEncerrados};
    // One load list per box with the manifest situation it must show. 1014 has no manifest, so its
    // situation is an empty text.
    const struct {
        TCheckBox* caixa;
        int romaneio;
        const char* situacao;
    } casos[] = {{f->cbSemMDFe, 1014, ""},         {f->cbMDFeAbertos, 1010, "D"}, {f->cbMDFeEmitidos, 1004, "A"},
                 {f->cbMDFeDenegados, 1011, "G"}, {f->cbMDFeCancelados, 1012, "C"}, {f->cbMDFeEncerrados, 1013, "E"}};
    for (const auto& c : casos) {
        for (TCheckBox* o : caixas) ASSERT_TRUE(ui.robot.Check(o, o == c.caixa).Ok());
        // Without a manifest: 1014 (cancelled) and 1005 (authorised; its return note does not matter here).
        if (c.caixa == f->cbSemMDFe) {
            ASSERT_EQ(Linhas(f->Q_MDFe), 2);
            ASSERT_TRUE(f->Q_MDFe->Locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), 1005));
            // This Locate also places the cursor on 1014, the load list named in the case, which
            // the shared checks after the branch read. With the two calls swapped they would read
            // 1005 and fail.
            ASSERT_TRUE(f->Q_MDFe->Locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), 1014));
        } else {
            ASSERT_EQ(Linhas(f->Q_MDFe), 1) << c.romaneio;
        }
        EXPECT_EQ(f->Q_MDFe->FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->AsInteger(), c.romaneio);
        EXPECT_EQ(f->Q_MDFe->FieldByName(QStringLiteral("SITUACAO_MDFE"))->AsString(), QString::fromLatin1(c.situacao));
        // The row's colour is its box's (the focused row is drawn white).
        EXPECT_EQ(f->CorMDFe(QString::fromLatin1(c.situacao),
                             f->Q_MDFe->FieldByName(QStringLiteral("CHAVE_ACESSO"))->AsString()),
                  c.caixa->Font()->Color());
    }
    for (TCheckBox* o : caixas) ASSERT_TRUE(ui.robot.Check(o, true).Ok());
    // Seven is the sum of the single boxes: two load lists without a manifest and one for each of
    // the five situations. A row that matched two boxes must not appear twice.
    EXPECT_EQ(Linhas(f->Q_MDFe), 7);
    SalvaImagem(f->Widget()->grab().toImage(), QStringLiteral("faturamento_mdfe.png"));
    const TGridCellStyle s = f->grdMDFeDBTableView1->CellStyle(0, f->DBTVSequencialRomaneio);
    EXPECT_EQ(s.FontColor, clWhite);
    EXPECT_EQ(s.BrushColor, static_cast<TColor>(6956042));

    EscolheEmpresa(0);   // the switch goes back to " Faturamento "
    ASSERT_TRUE(ui.robot.SelectTab(f->tbsMDFe).Ok());
    for (TCheckBox* o : caixas) ASSERT_TRUE(ui.robot.Check(o, o == f->cbSemMDFe).Ok());
    // The box that listed two load lists for company 1 lists none for "all companies". Open and
    // empty is required here, so a closed query would fail.
    EXPECT_EQ(Linhas(f->Q_MDFe), 0);
}

TEST_F(Faturamento, ManifestTabStartsOnLoadListsWithoutManifestAndShowsItsDatesOnlyForACustomPeriod) {
    Abre();
    EXPECT_TRUE(f->cbSemMDFe->Checked());
    for (TCheckBox* c : {f->cbMDFeAbertos, f->cbMDFeEmitidos, f->cbMDFeDenegados, f->cbMDFeCancelados,
                         f->cbMDFeEncerrados})
        EXPECT_FALSE(c->Checked()) << c->Name().toStdString();
    ASSERT_TRUE(ui.robot.SelectTab(f->tbsMDFe).Ok());
    // The panel is looked up by its component name. The dynamic_cast gives null if the name is
    // unknown or belongs to another kind of control, so the one ASSERT covers both before the
    // pointer is used. The two date fields must be its children, as hiding the panel is what hides
    // them.
    auto* datas = dynamic_cast<TPanel*>(f->FindComponent(QStringLiteral("pnDataMDFe")));
    ASSERT_NE(datas, nullptr);
    EXPECT_EQ(f->DataIniMDFe->Parent(), datas);
    EXPECT_EQ(f->DataFimMDFe->Parent(), datas);
    // "Periodo Personalizado" opens the dates on the first one and does not search.
    f->Q_MDFe->Close();
    ASSERT_TRUE(ui.robot.ChooseFromList(f->comboPeriodoMDfe, 6).Ok());
    EXPECT_TRUE(datas->Visible());
    EXPECT_EQ(f->ActiveControl(), f->DataIniMDFe);
    EXPECT_FALSE(f->Q_MDFe->Active());
    // A named period hides them again and searches.
    ASSERT_TRUE(ui.robot.ChooseFromList(f->comboPeriodoMDfe, 1).Ok());
    EXPECT_FALSE(datas->Visible());
    EXPECT_TRUE(f->Q_MDFe->Active());
    EXPECT_TRUE(ui.Transcript().empty());
}

// ------------------------------------------------- company switch and date control

TEST_F(Faturamento, CompanySwitchAppliesTheNewCompanysDateRule) {
    Abre();
    // Company 1 works with the invoicing-date control, so the panel with the day's state is shown
    // in a top bar of height 130. Company 2 does not: the plain date panel takes its place and the
    // bar shrinks to 68.
    EXPECT_EQ(f->parametroControleDataFaturamento(), 1);
    EXPECT_TRUE(f->pnl_DataFaturamento->Visible());
    EXPECT_FALSE(f->pnl_dataFaturamentoOriginal->Visible());
    EXPECT_EQ(f->pnlTopoPrincipalFaturamento->Height(), 130);
    EscolheEmpresa(2);
    EXPECT_EQ(f->parametroControleDataFaturamento(), 0);
    EXPECT_FALSE(f->pnl_DataFaturamento->Visible());
    EXPECT_TRUE(f->pnl_dataFaturamentoOriginal->Visible());
    EXPECT_EQ(f->pnlTopoPrincipalFaturamento->Height(), 68);
    EXPECT_EQ(f->AdrockDateTimeEdit3->Date(), HojeServidor());
    EXPECT_DOUBLE_EQ(f->Empresa(), 2.0);
    EXPECT_EQ(f->pgcPrincipal->ActivePage(), f->tbsFaturamento);
    // A row left over from company 1, such as 1002, would break this bound, while company 2's 2001
    // passes it.
    for (const auto& [romaneio, tipo] : Listados()) EXPECT_GE(romaneio, 2000) << romaneio;
    // Going back shows that the switch works in both directions and that the day's state is read
    // again, not just the panel made visible.
    EscolheEmpresa(1);
    EXPECT_EQ(f->parametroControleDataFaturamento(), 1);
    EXPECT_TRUE(f->pnl_DataFaturamento->Visible());
    EXPECT_EQ(f->pnl_EtiquetaSituacaoFat->Caption(), QStringLiteral("ABERTO"));
}

TEST(AgriCompany, ShowsTheDeliveryOrderButton) {
    // Covered with the session company switched to AGRI.
    kaldo::test::CarregaDemo();
    // This test does without the fixture and opens its own connection. The company is set by a
    // call to the package on that connection, and this has to happen before the form is created,
    // because the form decides on the button and the date panels while it opens.
    PGconn* c = kaldo::test::Connect();
    TDatabase db;
    db.SetDatabaseName(QStringLiteral("Data_Base"));
    db.SetHandle(c);
    db.Execute(QStringLiteral("SELECT kaldo_pkg_kaldo.set_empresa(2)"));
    vcl::test::TestUi ui;
    auto* f = CreateForm<TF_Faturamento>(Application);
    f->Show();
    EXPECT_TRUE(f->b_ordem_entrega->Visible());
    EXPECT_FALSE(f->pnl_DataFaturamento->Visible());
    EXPECT_TRUE(f->pnl_dataFaturamentoOriginal->Visible());
    EXPECT_EQ(f->pnlTopoPrincipalFaturamento->Height(), 68);
    // The order at the end matters: the form goes first because its queries use the connection,
    // then the database object lets go of the handle, and then the connection is closed. Otherwise
    // something would still hold a connection that no longer exists.
    f->Free();
    db.SetHandle(nullptr);
    PQfinish(c);
}

TEST_F(Faturamento, DateStateLabelAndButtonsFollowTheControlRow) {
    Abre();
    const TDateTime hoje = HojeServidor();
    const struct {
        // The two buttons are opposites in every case: an open day can be closed, and any other
        // day can be opened, including one in state 'P' or without a control row. Where etiqueta
        // is false the label is hidden, so texto and cor are fillers that are not compared.
        TDateTime dia;
        bool etiqueta;
        const char* texto;
        TColor cor;
        bool abrir, fechar;
    } casos[] = {{hoje, true, "ABERTO", clGreen, false, true},
                 {hoje - 1, true, "FECHADO", clGray, true, false},
                 {hoje - 2, false, "", 0, true, false},    // 'P'
                 {hoje - 30, false, "", 0, true, false}};  // no row
    for (const auto& c : casos) {
        f->AdrockDateTimeEdit3_new->SetDate(c.dia);
        f->AtualizaSituacaoDataFaturamento();
        EXPECT_EQ(f->pnl_EtiquetaSituacaoFat->Visible(), c.etiqueta) << c.texto;
        if (c.etiqueta) {
            EXPECT_EQ(f->pnl_EtiquetaSituacaoFat->Caption(), QString::fromLatin1(c.texto));
            EXPECT_EQ(f->pnl_EtiquetaSituacaoFat->Color(), c.cor);
        }
        EXPECT_EQ(f->btn_abrir->Enabled(), c.abrir) << c.texto;
        EXPECT_EQ(f->btn_Fechar->Enabled(), c.fechar) << c.texto;
    }
    // Back to today, so that the saved picture shows the open state named in its file.
    f->AdrockDateTimeEdit3_new->SetDate(hoje);
    f->AtualizaSituacaoDataFaturamento();
    SalvaImagem(f->pnlTopoPrincipalFaturamento->Widget()->grab().toImage(), QStringLiteral("faturamento_data_aberto.png"));
}

TEST_F(Faturamento, OpenAndCloseADayWithYesNoAndPackageErrors) {
    Abre();
    // A day 20 days back, for which the control table has no row yet. The count of 0 after the
    // first answer therefore shows that "No" writes nothing, and the 1 after the second that "Yes"
    // adds a single row.
    const TDateTime dia = HojeServidor() - 20;
    const QString texto = FormatDateTime("dd/mm/yyyy", dia);
    // Counts the rows directly in the table, so the result does not rest on the screen's own
    // label. The date goes in as yyyy-mm-dd, whereas the questions show the same day as
    // dd/mm/yyyy.
    const QString linhas = QStringLiteral("SELECT count(*) FROM kaldo_fis.controle_data_faturamento "
                                          "WHERE codigo_empresa = 1 AND data_faturamento = '%1'")
                               .arg(FormatDateTime("yyyy-mm-dd", dia));
    f->AdrockDateTimeEdit3_new->SetDate(dia);
    ui.ExpectConfirm(QStringLiteral("Deseja Abrir o Faturamento do dia ") + texto + QStringLiteral("?"), mrNo);
    ASSERT_TRUE(ui.robot.Click(f->btn_abrir).Ok());
    EXPECT_EQ(Valor(linhas), QStringLiteral("0"));

    ui.ExpectConfirm(QStringLiteral("Deseja Abrir o Faturamento do dia ") + texto + QStringLiteral("?"), mrYes);
    ASSERT_TRUE(ui.robot.Click(f->btn_abrir).Ok());
    EXPECT_EQ(Valor(linhas), QStringLiteral("1"));
    EXPECT_EQ(f->pnl_EtiquetaSituacaoFat->Caption(), QStringLiteral("ABERTO"));
    EXPECT_FALSE(f->btn_abrir->Enabled());

    // Opening it again: the package's error reaches the user as "Erro: ...".
    ui.ExpectConfirm(QStringLiteral("Deseja Abrir o Faturamento do dia ") + texto + QStringLiteral("?"), mrYes);
    // The error is expected as an information message and the handler ends normally, so the click
    // must not abort.
    ui.ExpectMessage(mtInformation, QStringLiteral("Erro: Faturamento do dia ") + texto + QStringLiteral(" já está aberto."));
    ASSERT_TRUE(ui.robot.Run(f, [&] { f->btn_abrirClick(f->btn_abrir); }).Ok());   // the button is disabled

    ui.ExpectConfirm(QStringLiteral("Deseja Fechar o Faturamento do dia ") + texto + QStringLiteral("?"), mrYes);
    ASSERT_TRUE(ui.robot.Click(f->btn_Fechar).Ok());
    EXPECT_EQ(f->pnl_EtiquetaSituacaoFat->Caption(), QStringLiteral("FECHADO"));
    // Removes the row created above. If it stayed, the first count of a later run on the same day
    // would be 1 and not 0.
    Executa(QStringLiteral("DELETE FROM kaldo_fis.controle_data_faturamento WHERE codigo_empresa = 1 "
                           "AND data_faturamento = '%1'").arg(FormatDateTime("yyyy-mm-dd", dia)));
}

TEST_F(Faturamento, ClosingADayWithContingencyNotesAsksOnce) {
    Abre();
    const QString texto = FormatDateTime("dd/mm/yyyy", HojeServidor());
    // Reads today's state from the control table. This shows that a refusal leaves the row itself
    // at 'A', not merely the label unchanged.
    const QString situacao = QStringLiteral("SELECT situacao FROM kaldo_fis.controle_data_faturamento "
                                            "WHERE codigo_empresa = 1 AND data_faturamento = date_trunc('day', LOCALTIMESTAMP(0))");
    const QString pergunta = QStringLiteral("Encontramos notas em contingência que não foram transmitidas ainda. "
                                            "Deseja continuar?");
    // Two questions are expected in this order: first the usual one about closing the day, then
    // the one about contingency notes. "No" to the second must stop the closing, although the
    // first was answered with "Yes".
    ui.ExpectConfirm(QStringLiteral("Deseja Fechar o Faturamento do dia ") + texto + QStringLiteral("?"), mrYes);
    ui.ExpectConfirm(pergunta, mrNo);
    ASSERT_TRUE(ui.robot.Click(f->btn_Fechar).Ok());
    EXPECT_EQ(Valor(situacao), QStringLiteral("A"));
    ui.ExpectConfirm(QStringLiteral("Deseja Fechar o Faturamento do dia ") + texto + QStringLiteral("?"), mrYes);
    ui.ExpectConfirm(pergunta, mrYes);
    ASSERT_TRUE(ui.robot.Click(f->btn_Fechar).Ok());
    EXPECT_EQ(Valor(situacao), QStringLiteral("F"));
    EXPECT_EQ(f->pnl_EtiquetaSituacaoFat->Caption(), QStringLiteral("FECHADO"));
    // Opens today again for company 1. Other tests of this screen expect the day to be "ABERTO"
    // when they start.
    Executa(QStringLiteral("UPDATE kaldo_fis.controle_data_faturamento SET situacao = 'A' WHERE codigo_empresa = 1 "
                           "AND data_faturamento = date_trunc('day', LOCALTIMESTAMP(0))"));
}

// ------------------------------------------------------- status panels and drill-down

namespace {

// The demo's notes are dated on the day the template database was built: the
// counters are read for that day, so a run that passes midnight reads the
// same rows.
TDateTime DiaDaDemo() {
    // Takes the departure date of load list 31501 as the demo's day. The query finds its
    // connection by the name Data_Base, so the database must already be open under that name when
    // this is called.
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(QStringLiteral("SELECT date_trunc('day', data_saida) D FROM kaldo_ven.romaneio WHERE sequencial_romaneio = 31501"));
    q.Open();
    // The whole part of a TDateTime counts the days and the fraction is the time. Dropping the
    // fraction makes the value comparable with == to the date fields and to the floored DATA
    // column in the "Exibir Notas" test.
    return std::floor(q.FieldByName(QStringLiteral("D"))->AsDateTime());
}

// The date has to be set before the refresh, because the counters are read for the day in this
// box.
void PainelDoDiaDaDemo(TF_Faturamento* f) {
    f->AdrockDateTimeEdit3_new->SetDate(DiaDaDemo());
    f->AtualizaPainel();
}

} // namespace

TEST_F(Faturamento, CountersEqualTheDemoRows) {
    Abre();
    PainelDoDiaDaDemo(f);
    const struct {
        // The expected numbers fit together: 5 authorised, 6 in typing, 1 in processing, 1 denied
        // and 1 cancelled make the 14 invoiced. The contingency note and the one from earlier days
        // are counted apart from these. A new demo note for this day therefore changes the total
        // and one of its parts.
        TDBText* texto;
        const char* campo;
        int esperado;
    // Load list 31501's three notes in typing leave today too, and so do load
    // list 68501's two (the demo of the steps after a send).
    } casos[] = {{f->DBTXT_Faturadas, "QTD_FATURADA", 14},    {f->DBTXT_Autorizadas, "QTD_AUTORIZADA", 5},
                 {f->DBTXT_Digitacao, "QTD_DIGITACAO", 6},    {f->DBTXT_Processamento, "QTD_PROCESSAMENTO", 1},
                 {f->DBTXT_Contingencia, "QTD_CONTINGENCIA", 1}, {f->DBTXT_Anteriores, "QTD_ANTERIORES", 1},
                 {f->DBTXT_Denegadas, "QTD_DENEGADA", 1},     {f->DBTXT_Canceladas, "QTD_CANCELADA", 1}};
    for (const auto& c : casos) {
        // The value in the query and the text on the panel are checked separately, so a label
        // bound to the wrong column is noticed even if the query is right.
        EXPECT_EQ(f->Q_Painel->FieldByName(QString::fromLatin1(c.campo))->AsInteger(), c.esperado) << c.campo;
        EXPECT_EQ(c.texto->Caption(), QString::number(c.esperado)) << c.campo;
    }
}

TEST_F(Faturamento, EachCounterTurnsOnItsBlocksAndListsItsDocuments) {
    Abre();
    PainelDoDiaDaDemo(f);
    const struct {
        // Each panel with the SQL blocks it must switch on and the number of documents it must
        // list. The row counts equal the counters of the previous test, so a panel and its list
        // cannot drift apart. The two contingency panels use the contingency emission block in
        // place of the normal one, and "anteriores" also replaces the departure-date block.
        TPanel* painel;
        QStringList blocos;
        int linhas;
    } casos[] = {
        {f->pnl_faturados, {"CRITERIO-DATA-SAIDA", "CRITERIO-EMISSAO-NORMAL"}, 14},
        {f->pnl_autorizadas, {"CRITERIO-DATA-SAIDA", "CRITERIO-EMISSAO-NORMAL", "CRITERIO-AUTORIZADO"}, 5},
        {f->pnl_digitacao, {"CRITERIO-DATA-SAIDA", "CRITERIO-EMISSAO-NORMAL", "CRITERIO-DIGITACAO"}, 6},
        {f->pnl_processamento, {"CRITERIO-DATA-SAIDA", "CRITERIO-EMISSAO-NORMAL", "CRITERIO-PROCESSAMENTO"}, 1},
        {f->pnl_contingencia,
         {"CRITERIO-DATA-SAIDA", "CRITERIO-CONTINGENCIA", "CRITERIO-EMISSAO-CONTINGENCIA", "CRITERIO-PROCESSAMENTO"}, 1},
        {f->pnl_anteriores,
         {"CRITERIO-CONTINGENCIA-ANTERIORES", "CRITERIO-CONTINGENCIA", "CRITERIO-EMISSAO-CONTINGENCIA",
          "CRITERIO-PROCESSAMENTO"},
         1},
        {f->pnl_Denegadas, {"CRITERIO-DATA-SAIDA", "CRITERIO-EMISSAO-NORMAL", "CRITERIO-DENEGADO"}, 1},
        {f->pnl_Canceladas, {"CRITERIO-DATA-SAIDA", "CRITERIO-EMISSAO-NORMAL", "CRITERIO-CANCELADA"}, 1},
    };
    for (const auto& c : casos) {
        // The handler is registered before the click because the click opens a modal window: the
        // checks run while that window is open, and it must be closed from inside the handler for
        // the click to return.
        ui.ExpectModal<TF_DocumentosInconsistentes>([&](TF_DocumentosInconsistentes& d) {
            const QString sql = d.Q_DocumentosInconsistentes->SQL().Text();
            // Goes through all known blocks and not just the expected ones, so a block that is
            // switched on by mistake, perhaps left over from the panel before, fails as well.
            for (const QString& b : BlocosDocumentosInconsistentes)
                EXPECT_EQ(BlocoAtivo(sql, b), c.blocos.contains(b)) << c.painel->Name().toStdString() << " " << b.toStdString();
            EXPECT_EQ(d.Q_DocumentosInconsistentes->RecordCount(), c.linhas) << c.painel->Name().toStdString();
            EXPECT_EQ(d.Caption(), QStringLiteral("Documentos Inconsistentes"));
            EXPECT_FALSE(d.b_detalhe->Visible());
            if (c.painel == f->pnl_faturados) SalvaImagem(d.Widget()->grab().toImage(), QStringLiteral("documentos_inconsistentes.png"));
            EXPECT_TRUE(ui.robot.Click(d.B_Sair).Ok());
        });
        ASSERT_TRUE(ui.robot.Click(c.painel).Ok()) << c.painel->Name().toStdString();
    }
    // A day without documents answers instead of opening the list.
    f->AdrockDateTimeEdit3_new->SetDate(DiaDaDemo() - 20);
    ui.ExpectMessage(mtInformation, QStringLiteral("Sem dados para exibir!"));
    // The click goes to the number itself this time, not to the panel around it; both must start
    // the drill-down.
    ASSERT_TRUE(ui.robot.Click(f->DBTXT_Autorizadas).Ok());
}

TEST_F(Faturamento, ThePrintedAgainstIssuedFilterComparesTheTotalsOfTheWholeResult) {
    Abre();
    PainelDoDiaDaDemo(f);
    // The invoiced documents of the demo day, with and without the filter.
    auto abre = [&](bool filtro) {
        std::unique_ptr<TF_DocumentosInconsistentes, TFormFree> d(
            CreateForm<TF_DocumentosInconsistentes>(static_cast<TComponent*>(nullptr)));
        TQuery* q = d->Q_DocumentosInconsistentes;
        // All blocks are switched off before the wanted ones are switched on, so the result does
        // not depend on how the query's text is set when the form is created.
        AtivaBlocosSQL(*q, BlocosDocumentosInconsistentes, false);
        QStringList blocos{QStringLiteral("CRITERIO-DATA-SAIDA"), QStringLiteral("CRITERIO-EMISSAO-NORMAL")};
        if (filtro) blocos << QStringLiteral("CRITERIO-FATURADO-02");
        AtivaBlocosSQL(*q, blocos, true);
        q->ParamByName(QStringLiteral("DATA_FATURAMENTO")).SetAsDate(DiaDaDemo());
        q->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(f->combo_empresas->KeyValue().toDouble());
        q->Open();
        struct {
            int linhas = 0, completas = 0;
            double fiscais = 0, impressas = 0;
        } r;
        // Counts the documents whose order has all its notes printed and keeps the totals of the
        // whole result. The totals are overwritten on each row, so the values of the last row
        // remain, and with no rows they stay 0.
        for (q->First(); !q->Eof(); q->Next()) {
            ++r.linhas;
            if (q->FieldByName(QStringLiteral("NOTAS_IMPRESSAS_PEDIDO"))->AsFloat() >=
                q->FieldByName(QStringLiteral("NOTAS_FISCAIS_PEDIDO"))->AsFloat())
                ++r.completas;
            r.fiscais = q->FieldByName(QStringLiteral("NOTAS_FISCAIS"))->AsFloat();
            r.impressas = q->FieldByName(QStringLiteral("NOTAS_IMPRESSAS"))->AsFloat();
        }
        return r;
    };
    const auto todas = abre(false);
    ASSERT_GT(todas.linhas, 0);
    // Some orders have every note printed, yet the day as a whole has not.
    ASSERT_GT(todas.completas, 0);
    // Together with the check before it, this makes the case a telling one: some orders are
    // completely printed although the day is not. Without such a mix, comparing per order and
    // comparing the totals would give the same list.
    ASSERT_LT(todas.impressas, todas.fiscais);
    const auto filtradas = abre(true);
    // With the filter on, nothing may drop out, because the day's printed total is below its
    // issued total. A filter that compared order by order would have removed the fully printed
    // ones and returned fewer rows.
    EXPECT_EQ(filtradas.linhas, todas.linhas);
    EXPECT_EQ(filtradas.fiscais, todas.fiscais);
    EXPECT_EQ(filtradas.impressas, todas.impressas);
}

TEST_F(Faturamento, ExibirNotasSendsEachDocumentsLoadListAndSearchesTheirPeriod) {
    Abre();
    PainelDoDiaDaDemo(f);
    // The period and one class box are set to something other than what "Exibir Notas" must leave
    // behind, so the later checks on them show a real change.
    f->ComboPeriodo->SetItemIndex(0);
    ASSERT_TRUE(ui.robot.Check(f->cbFaturados, false).Ok());
    ui.ExpectModal<TF_DocumentosInconsistentes>([&](TF_DocumentosInconsistentes& d) {
        EXPECT_EQ(d.B_Localiza->Caption(), QStringLiteral("Exibir Notas"));
        EXPECT_TRUE(ui.robot.Click(d.B_Localiza).Ok());
    });
    ASSERT_TRUE(ui.robot.Click(f->pnl_autorizadas).Ok());
    // Notes 5 and 6 share load list 1004: one entry per document.
    EXPECT_EQ(Valor("SELECT string_agg(numero::text, ',' ORDER BY numero) FROM kaldo.clausula_in WHERE chave = 99"),
              QStringLiteral("1004,1004,1005,1010,1014"));
    // The flag that keeps the timer tick from searching, so the notes shown from the panel stay on
    // the screen.
    EXPECT_EQ(f->exibindoNotasPaineis(), 1);
    EXPECT_EQ(f->ComboPeriodo->ItemIndex(), 6);
    EXPECT_EQ(f->DataInicial->Date(), DiaDaDemo());
    EXPECT_EQ(f->DataFinal->Date(), DiaDaDemo());
    for (TCheckBox* c : {f->cbPendentes, f->cbAptosFaturar, f->cbFaturados, f->cbAutorizados}) EXPECT_TRUE(c->Checked());
    const auto l = Listados();
    // 1005 is among the numbers sent but is not expected in the list: load lists with returned
    // notes are left out of this search even when a panel asks for them.
    for (int r : {1004, 1010, 1014}) EXPECT_TRUE(l.count(r)) << r;
    for (const auto& [romaneio, tipo] : l) {
        ASSERT_TRUE(f->Q_Romaneio->Locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), romaneio));
        // DATA carries a time of day, so it is cut down to the whole day before the comparison.
        EXPECT_EQ(std::floor(f->Q_Romaneio->FieldByName(QStringLiteral("DATA"))->AsDateTime()), DiaDaDemo()) << romaneio;
    }
}

// ------------------------------------------------------------------- selection

TEST_F(Faturamento, TicksKeepFilteredRowsInvertTwiceIsIdentityAndMarkAllIsNoSave) {
    Abre();
    PesquisaTudo();
    ASSERT_GT(Linhas(f->Q_Romaneio), 4);
    // Reads the marks of a whole list into a map from load list to mark, so that two states can be
    // compared regardless of row order. The controls are disabled while the cursor runs through
    // the rows, and the cursor does not return to where it was.
    auto marcas = [&](TDataSet* ds, const char* campo) {
        std::map<int, int> m;
        ds->DisableControls();
        for (ds->First(); !ds->Eof(); ds->Next())
            m[static_cast<int>(ds->FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->AsInteger())] =
                static_cast<int>(ds->FieldByName(QString::fromLatin1(campo))->AsInteger());
        ds->EnableControls();
        return m;
    };
    // Set to false by hand so that the checks below can show who sets it. Marking, unmarking and
    // inverting must leave it alone; a changed seal number must set it.
    f->grava_romaneio = false;
    ASSERT_TRUE(ui.robot.Click(f->b_SelecionarTodos).Ok());
    for (const auto& [r, v] : marcas(f->Q_Romaneio, "SELECAO_EDOC")) EXPECT_EQ(v, 1) << r;
    EXPECT_FALSE(f->grava_romaneio);
    // Untick two rows by hand, invert twice: back as they were.
    for (int r : {1002, 1004}) {
        ASSERT_TRUE(f->Q_Romaneio->Locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), r));
        f->Q_Romaneio->Edit();
        f->Q_Romaneio->FieldByName(QStringLiteral("SELECAO_EDOC"))->SetAsInteger(0);
        f->Q_Romaneio->Post();
    }
    // The starting point is a mixture of marked and unmarked rows. If all were marked, a button
    // that merely unmarks and marks everything would pass as well.
    const auto antes = marcas(f->Q_Romaneio, "SELECAO_EDOC");
    ASSERT_TRUE(ui.robot.Click(f->b_InverterSelecao).Ok());
    const auto invertidas = marcas(f->Q_Romaneio, "SELECAO_EDOC");
    // 1 - v turns 1 into 0 and 0 into 1, so every row must have changed, including the two
    // unticked by hand.
    for (const auto& [r, v] : antes) EXPECT_EQ(invertidas.at(r), 1 - v) << r;
    ASSERT_TRUE(ui.robot.Click(f->b_InverterSelecao).Ok());
    EXPECT_EQ(marcas(f->Q_Romaneio, "SELECAO_EDOC"), antes);
    EXPECT_FALSE(f->grava_romaneio);
    // A post that changes another column is a real save.
    f->Q_Romaneio->Edit();
    f->Q_Romaneio->FieldByName(QStringLiteral("NUMERO_LACRE"))->SetAsString(QStringLiteral("999"));
    f->Q_Romaneio->Post();
    EXPECT_TRUE(f->grava_romaneio);

    // Manifests: rows a grid filter hides keep their tick.
    ASSERT_TRUE(ui.robot.SelectTab(f->tbsMDFe).Ok());
    f->comboPeriodoMDfe->SetItemIndex(6);
    f->DataIniMDFe->SetDate(HojeServidor() - 1);
    f->DataFimMDFe->SetDate(HojeServidor());
    // The tab opens on "Sem MDFe" alone: every situation listed.
    for (TCheckBox* c : {f->cbMDFeAbertos, f->cbMDFeEmitidos, f->cbMDFeDenegados, f->cbMDFeCancelados,
                         f->cbMDFeEncerrados})
        ASSERT_TRUE(ui.robot.Check(c, true).Ok());
    ASSERT_EQ(Linhas(f->Q_MDFe), 7);
    TcxDataFilterCriteria* filtro = f->grdMDFeDBTableView1->DataController()->Filter();
    // The filter works in the grid and leaves the query's seven rows untouched; of these just
    // 1004, with situation A, remains visible. Marking must then reach that row alone.
    filtro->Root()->AddItem(f->DBTVSituacao_MDFE, foEqual, QStringLiteral("A"));
    filtro->SetActive(true);
    ASSERT_EQ(f->grdMDFeDBTableView1->ViewData()->RowCount(), 1);
    ASSERT_TRUE(ui.robot.Click(f->SpeedButton11).Ok());
    for (const auto& [r, v] : marcas(f->Q_MDFe, "SELECAO")) EXPECT_EQ(v, r == 1004 ? 1 : 0) << r;
    // Inverting under the filter takes the mark off 1004 and leaves the six hidden rows at 0, so
    // all are 0. Once the filter is off, the same button turns all seven to 1.
    ASSERT_TRUE(ui.robot.Click(f->SpeedButton9).Ok());
    for (const auto& [r, v] : marcas(f->Q_MDFe, "SELECAO")) EXPECT_EQ(v, 0) << r;
    filtro->SetActive(false);
    ASSERT_TRUE(ui.robot.Click(f->SpeedButton9).Ok());
    for (const auto& [r, v] : marcas(f->Q_MDFe, "SELECAO")) EXPECT_EQ(v, 1) << r;
    // The order grids have no rows yet: their buttons leave them as they are.
    EXPECT_TRUE(ui.robot.Run(f, [&] { f->MarcaPedidosRomaneio(1); f->InverteSelecaoPedidosExpedidos(); }).Ok());
}

TEST_F(Faturamento, MarkAllReopensAClosedList) {
    Abre();
    PesquisaTudo();
    const auto listados = Listados();
    ASSERT_GT(listados.size(), 1u);
    auto marcas = [&] {
        std::map<int, int> m;
        TQuery* q = f->Q_Romaneio;
        q->DisableControls();
        for (q->First(); !q->Eof(); q->Next())
            m[q->FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->AsInteger()] =
                q->FieldByName(QStringLiteral("SELECAO_EDOC"))->AsInteger();
        q->EnableControls();
        return m;
    };
    // A refused period closes the list but keeps the last search's parameters.
    for (const auto& [botao, valor] : {std::pair{f->b_SelecionarTodos, 1}, std::pair{f->b_DesmarcarTodos, 0}}) {
        // The date is kept because clearing it is what provokes the refusal. It is put back at the
        // end of the loop, so that the second button starts from the same situation as the first.
        const TDateTime inicio = f->DataInicial->Date();
        f->DataInicial->Clear();
        ui.ExpectMessage(mtWarning, QStringLiteral("Data Inicial e Data Final não podem ser nulas !"));
        ASSERT_TRUE(ui.robot.Click(f->b_executa).Aborted());
        ASSERT_FALSE(f->Q_Romaneio->Active());
        // The empty date is not read again: no second refusal.
        ASSERT_TRUE(ui.robot.Click(botao).Ok());
        ASSERT_TRUE(f->Q_Romaneio->Active()) << valor;
        // The reopened list must hold the same load lists and classes as before the refusal, so
        // the button repeats the last search and does not build a new one from the fields.
        EXPECT_EQ(Listados(), listados);
        for (const auto& [r, v] : marcas()) EXPECT_EQ(v, valor) << r;
        f->DataInicial->SetDate(inicio);
    }
}

// --------------------------------------------------------------------- printing

TEST_F(Faturamento, PrintDialogRefusals) {
    Abre();
    TF_Faturamento_Impressao_Parametros* d = F_Faturamento_Impressao_Parametros;
    const struct {
        // boletos decides whether the bank-slip fields take part. Without them just the range is
        // checked; with them dot-matrix needs a first slip number whose repetition matches (10 and
        // 11 do not), and laser needs a bank other than 0.
        bool boletos;
        int metodo;   // 0 dot-matrix, 1 laser
        double inicial, final, boleto1, boleto2, banco;
        TMsgDlgType tipo;
        const char* mensagem;   // nullptr: accepted
    } casos[] = {
        {false, 0, 0, 5, 0, 0, 0, mtError, "Romaneio inicial e/ou final deve ser maior que ZERO !"},
        {false, 0, 5, 0, 0, 0, 0, mtError, "Romaneio inicial e/ou final deve ser maior que ZERO !"},
        {false, 0, 9, 5, 0, 0, 0, mtError, "Romaneio inicial não pode ser maior que o final !"},
        {false, 0, -5, -1, 0, 0, 0, mtError, nullptr},   // negative numbers pass the zero check
        {true, 0, 1, 2, 0, 0, 0, mtError, "Digite o número do primeiro boleto!"},
        {true, 0, 1, 2, 10, 11, 0, mtWarning, "Número do boleto não confere! Digite novamente!"},
        {true, 1, 1, 2, 0, 0, 0, mtError, "Na Impressão a Laser não é permitido o banco 0!"},
        {true, 1, 1, 2, 0, 0, 341, mtError, nullptr},
    };
    bool primeira = true;
    for (const auto& c : casos) {
        // Has to be called before the dialog is shown. The same dialog object serves all cases, so
        // each one sets every field again.
        d->ExibeControlesBoleto(c.boletos);
        ui.ExpectModal<TF_Faturamento_Impressao_Parametros>([&](TF_Faturamento_Impressao_Parametros& p) {
            EXPECT_EQ(p.Caption(), QStringLiteral("Impressão"));
            if (c.boletos) {
                EXPECT_TRUE(ui.robot.Select(p.rgTipoImpressao, c.metodo).Ok());
                EXPECT_EQ(p.boleto_1->Enabled(), c.metodo == 0);
            }
            p.Romaneio_Inicial->SetValue(c.inicial);
            p.Romaneio_Final->SetValue(c.final);
            p.boleto_1->SetValue(c.boleto1);
            p.boleto_2->SetValue(c.boleto2);
            p.CurrencyEdit1->SetValue(c.banco);
            if (primeira) SalvaImagem(p.Widget()->grab().toImage(), QStringLiteral("impressao_parametros.png"));
            primeira = false;
            if (c.mensagem) {
                ui.ExpectMessage(c.tipo, QString::fromUtf8(c.mensagem));
                EXPECT_TRUE(ui.robot.Click(p.B_OK).Aborted()) << c.mensagem;
                // mrNone means that the dialog is still open after the refusal. That is why the
                // cancel button is needed next, and why ShowModal returns mrCancel for the refused
                // cases.
                EXPECT_EQ(p.ModalResult(), mrNone);
                EXPECT_TRUE(ui.robot.Click(p.B_Cancela).Ok());
            } else {
                EXPECT_TRUE(ui.robot.Click(p.B_OK).Ok());
            }
        });
        EXPECT_EQ(d->ShowModal(), c.mensagem ? mrCancel : mrOk) << (c.mensagem ? c.mensagem : "accepted");
        // After two numbers that differ, both fields are emptied, so the user has to type them
        // both again and cannot simply correct one to fit the other.
        if (c.boleto1 == 10) {
            EXPECT_TRUE(d->boleto_1->Text().isEmpty());
            EXPECT_TRUE(d->boleto_2->Text().isEmpty());
        }
        if (!c.mensagem) {
            // An accepted dialog hands the bank on in Banco: 0 for the case without slips and 341
            // for the laser case.
            EXPECT_DOUBLE_EQ(d->Banco, c.banco);
        }
    }
    // The last case leaves the dialog on laser. It is put back to the first item, and the click
    // handler is called so that the fields depending on the choice follow.
    d->rgTipoImpressao->SetItemIndex(0);
    d->rgTipoImpressaoClick(d);
}

TEST_F(Faturamento, EmptyRangeTellsAndRearmsTheRefreshTimer) {
    Parametro(1, QStringLiteral("pesquisa_automatica_romaneio"), QStringLiteral("1"));
    Abre();
    ASSERT_TRUE(f->Timer1->Enabled());
    ui.ExpectModal<TF_Faturamento_Impressao_Parametros>([&](TF_Faturamento_Impressao_Parametros& p) {
        // The delivery order has no bank slips, so the dialog must open without the slip fields,
        // unlike some cases of the test before.
        EXPECT_FALSE(p.boleto_1->Visible());
        EXPECT_FALSE(p.rgTipoImpressao->Visible());
        p.Romaneio_Inicial->SetValue(1001);
        p.Romaneio_Final->SetValue(1002);   // no note in 'G' or 'I'
        EXPECT_TRUE(ui.robot.Click(p.B_OK).Ok());
    });
    ui.ExpectMessage(mtInformation, QStringLiteral("Não há ordens de entrega a serem impressas !"));
    // The handler is called directly because the button is hidden for a FRIG company such as this
    // one.
    ASSERT_TRUE(ui.robot.Run(f, [&] { f->b_ordem_entregaClick(f->b_ordem_entrega); }).Ok());
    // Nothing was printed, yet the timer must be running again: a refresh that stays off after the
    // early exit would leave the list without further automatic searches. No note numbers may
    // remain under key 0 either.
    EXPECT_TRUE(f->Timer1->Enabled());
    EXPECT_EQ(Valor("SELECT count(*) FROM kaldo.clausula_in WHERE chave = 0"), QStringLiteral("0"));
}

TEST(DataPorExtenso, CityDayMonthNameAndYear) {
    // The day is written with two digits (05) and the month with its capitalised name. City and
    // date are passed in, so the result does not depend on the day of the run.
    EXPECT_EQ(DataPorExtenso(QStringLiteral("Cuiabá"), EncodeDate(2026, 3, 5)), QStringLiteral("Cuiabá, 05 de Março de 2026"));
    EXPECT_EQ(DataPorExtenso(QStringLiteral("Rondonópolis"), EncodeDate(2025, 12, 31)),
              QStringLiteral("Rondonópolis, 31 de Dezembro de 2025"));
}

TEST_F(Faturamento, DeliveryOrderOfTwoLoadLists) {
    // A logo for the company and lots on one item of load list 1004.
    QImage logo(40, 20, QImage::Format_RGB32);
    logo.fill(Qt::red);
    QByteArray png;
    QBuffer buf(&png);
    // The picture is made in memory: the buffer has to be open for writing before save, and the
    // bytes are then sent as hexadecimal text, which decode turns back into binary data for the
    // logo column.
    buf.open(QIODevice::WriteOnly);
    logo.save(&buf, "PNG");
    Executa(QStringLiteral("UPDATE kaldo_fis.empresa SET logotipo = decode('%1', 'hex') WHERE codigo_empresa = 1")
                .arg(QString::fromLatin1(png.toHex())));
    Executa(QStringLiteral("INSERT INTO kaldo_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido,"
                           " sequencial_produto, lote, volumes) VALUES (901, 10041, 1, 'C-77', 12)"));
    // The driver's CPF is his entity's, not the one on the employee row.
    const QString entidadeAntes = Valor(QStringLiteral(
        "SELECT COALESCE(id_entidade::text, 'NULL') FROM kaldo_rh.funcionario WHERE codigo_funcionario = 10"));
    Executa(QStringLiteral("INSERT INTO kaldo_ven.entidade (id_entidade, nome, ativa, cpf_cnpj)"
                           " VALUES (9101, 'João Batista da Silva', 1, '987.654.321-00');"
                           "UPDATE kaldo_rh.funcionario SET id_entidade = 9101 WHERE codigo_funcionario = 10"));
    // The logo, the lot and the driver's entity must be in place before this, so that the screen
    // and the report work with them from the start.
    Abre();
    // Two windows are expected one after the other: first the dialog with the range, then the
    // preview. Both handlers have to be registered before the print is started further down.
    ui.ExpectModal<TF_Faturamento_Impressao_Parametros>([&](TF_Faturamento_Impressao_Parametros& p) {
        p.Romaneio_Inicial->SetValue(1003);
        p.Romaneio_Final->SetValue(1004);
        EXPECT_TRUE(ui.robot.Click(p.B_OK).Ok());
    });
    ui.ExpectModal<TF_Preview>([&](TF_Preview& pv) {
        // The report is examined from inside the preview's handler, since its query is closed once
        // printing is over, as checked at the end.
        const TReportDocument& doc = f->RP_Ordem_Carregamento->Prepare();
        ASSERT_EQ(doc.PageCount(), 2);   // one page per load list
        const TDisplayPage& p1 = doc.Page(1);
        const TDisplayPage& p2 = doc.Page(2);
        const QString extenso = DataPorExtenso(QStringLiteral("Cuiabá"), HojeServidor());
        for (const TDisplayPage* p : {&p1, &p2}) {
            EXPECT_TRUE(p->HasText(QStringLiteral("Ordem de Entrega")));
            EXPECT_TRUE(p->HasText(extenso)) << p->Texts().join(" | ").toStdString();
            EXPECT_TRUE(p->HasText(QStringLiteral("Responsável pela Entrega")));
            const TDisplayItem* img = p->Find(QStringLiteral("imgLogotipo"));
            ASSERT_NE(img, nullptr);
            EXPECT_FALSE(img->Image.isNull());
        }
        EXPECT_TRUE(p1.HasText(QStringLiteral("1.003")));
        // Load list 1003 has four notes and 1004 has two. Together these are the six note numbers
        // that must be found under key 0 after the print.
        EXPECT_EQ(p1.FindAll(QStringLiteral("txtNota")).size(), 4u);
        EXPECT_TRUE(p2.HasText(QStringLiteral("1.004")));
        EXPECT_EQ(p2.FindAll(QStringLiteral("txtNota")).size(), 2u);
        // Lots are printed as "lot: volumes", here lot C-77 with the 12 volumes inserted above.
        EXPECT_TRUE(p2.HasText(QStringLiteral("C-77: 12")));
        EXPECT_TRUE(p2.HasText(QStringLiteral("João Batista da Silva")));
        EXPECT_TRUE(p2.HasText(QStringLiteral("987.654.321-00")));
        EXPECT_FALSE(p2.HasText(QStringLiteral("123.456.789-09")));
        EXPECT_EQ(f->imgLogotipo->Tag(), 1);   // the logo is read once
        SalvaImagem(f->RP_Ordem_Carregamento->PageImage(1), QStringLiteral("ordem_entrega_pagina1.png"));
        EXPECT_TRUE(ui.robot.Click(pv.B_Sair).Ok());
    });
    ASSERT_TRUE(ui.robot.Run(f, [&] { f->b_ordem_entregaClick(f->b_ordem_entrega); }).Ok());
    EXPECT_EQ(Valor("SELECT string_agg(numero::text, ',' ORDER BY numero) FROM kaldo.clausula_in WHERE chave = 0"),
              QStringLiteral("1,2,3,4,5,6"));
    EXPECT_FALSE(f->Q_Ordem_Carregamento->Active());
    // The employee gets his former entity back before entity 9101 is deleted, as he points to it
    // until then. entidadeAntes holds either a number or the word NULL and goes in without quotes,
    // so both forms give a valid statement.
    Executa(QStringLiteral("DELETE FROM kaldo_ven.item_pedido_lote WHERE id_item_pedido_lote = 901;"
                           "UPDATE kaldo_fis.empresa SET logotipo = NULL WHERE codigo_empresa = 1;"
                           "UPDATE kaldo_rh.funcionario SET id_entidade = %1 WHERE codigo_funcionario = 10;"
                           "DELETE FROM kaldo_ven.entidade WHERE id_entidade = 9101")
                .arg(entidadeAntes));
}

// ------------------------------------------------------------ query routines

TEST_F(Faturamento, RetornaMaterialAndPossuiItensLote) {
    Abre();
    EXPECT_DOUBLE_EQ(f->RetornaMaterial(2), 2.0);
    // An unknown number gives 0 and no error.
    EXPECT_DOUBLE_EQ(f->RetornaMaterial(999), 0.0);
    EXPECT_FALSE(f->PossuiItensLote(2002));
    // Builds the missing links for order 2002: a material of item type 4, and an account entry
    // tied to its item 20021. Before this the answer was no; afterwards it must be yes for 2002
    // and still no for 2001, so the result belongs to the order asked for.
    Executa(QStringLiteral("INSERT INTO kaldo_fis.tipo_item_efd (id_tipo_item_efd) VALUES (4);"
                           "UPDATE kaldo_mat.material SET id_tipo_item_efd = 4 WHERE codigo_material = 2;"
                           "INSERT INTO kaldo_ven.conta_corrente_produto (sequencial_conta_corrente, sequencial_produto) VALUES (1, 3);"
                           "UPDATE kaldo_ven.item_pedido SET seq_conta_corrente_entrada = 1 WHERE sequencial_item_pedido = 20021"));
    EXPECT_TRUE(f->PossuiItensLote(2002));
    EXPECT_FALSE(f->PossuiItensLote(2001));
    // Undone in the opposite direction: each reference is set to NULL before the row it points to
    // is deleted.
    Executa(QStringLiteral("UPDATE kaldo_ven.item_pedido SET seq_conta_corrente_entrada = NULL WHERE sequencial_item_pedido = 20021;"
                           "DELETE FROM kaldo_ven.conta_corrente_produto WHERE sequencial_conta_corrente = 1;"
                           "UPDATE kaldo_mat.material SET id_tipo_item_efd = NULL WHERE codigo_material = 2;"
                           "DELETE FROM kaldo_fis.tipo_item_efd WHERE id_tipo_item_efd = 4"));
}

// ----------------------------------------------------------------- first paint

TEST_F(Faturamento, FirstPaintOnTheDemoDataShowsTheListedLoadLists) {
    Abre();
    const QImage img = f->Widget()->grab().toImage();
    ASSERT_FALSE(img.isNull());
    // A painted screen, not an empty window.
    bool varia = false;
    // Compares every fourth pixel in both directions with the top left one and stops at the first
    // that differs. A window filled with a single colour never differs and fails.
    for (int y = 0; y < img.height() && !varia; y += 4)
        for (int x = 0; x < img.width() && !varia; x += 4) varia = img.pixel(x, y) != img.pixel(0, 0);
    EXPECT_TRUE(varia);
    EXPECT_EQ(f->pgcPrincipal->ActivePage(), f->tbsFaturamento);
    EXPECT_TRUE(f->cxGrid1->Visible());
    // The grid shows exactly the load lists the opening search found.
    TQuery* q = f->Q_Romaneio;
    ASSERT_TRUE(q->Active());
    QStringList doBanco, naGrade;
    for (q->First(); !q->Eof(); q->Next()) doBanco << q->FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->AsString();
    TcxGridDBDataController* dc = f->cxGrid1DBTableView1->DataController();
    // Reads the text as the grid shows it and compares it with the field's plain text, so the
    // column must display the load list number without thousands separators.
    for (int r = 0; r < dc->RecordCount(); ++r) naGrade << dc->DisplayTexts(r, f->Romaneio->Index());
    // Both lists are sorted because the grid may order its rows differently. Sorting as text is
    // fine here, as both sides hold the same kind of text, and comparing whole lists also catches
    // a row that is missing or shown twice.
    doBanco.sort();
    naGrade.sort();
    EXPECT_EQ(naGrade, doBanco);
}

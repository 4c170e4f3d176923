// The "Conferência" tab of the detail screen on the demo's note 3701 of
// company 1364 (empresa_1364_conferencia_nota_entrada.sql): 100 kg of material
// 136604 (2% tolerance) received as 95 kg in 4 pieces, 10 assembled trays of
// the composite 136701 (10% tolerance) received as 10 plus one loose-tray row;
// four divergences: 136701 open, 136702 resolved, 136703 in a pending
// occurrence, 136704 in a resolved one. Note 3702 (136702) has no composite item.
#include "incoming/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "library/U_Datamodule_Library.h"
#include "platform/db/db.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/cxCanvas.h"
#include "platform/ui/cxGrid.h"
#include "tests/incoming/NotaEntradaFixture.h"

#include <QDir>
#include <QImage>
#include <QWidget>

using namespace vcl;
using namespace kaldo;
using namespace kaldo::test;

namespace {

// Fixture for the conference tab: it adds the demo of company 1364 to the rows of ListaNotas,
// switches the session to that company, and supplies the two tools the cases share. Altera opens a
// note's detail screen through the list's own button and runs the case's checks while the dialog
// is open; Linhas turns a dataset into strings that can be compared in one go.
class ConferenciaNota : public ListaNotas {
protected:
    // The base's rows go in first and the demo on top of them; TearDown works the other way round,
    // clearing this fixture's own changes before it calls the base.
    void InsertRows() override {
        ListaNotas::InsertRows();
        CarregaDemo("empresa_1364_conferencia_nota_entrada.sql");
        // The grant for the session's user is written before set_empresa switches to company 1364.
        // TearDown withdraws it and goes back to company 1360.
        Run(Q("INSERT INTO kaldo.empresas_permitidas_dados (usuario, codigo_empresa) VALUES (upper(session_user), 1364)"));
        Run(Q("SELECT kaldo_pkg_kaldo.set_empresa(1364)"));
    }
    void TearDown() override {
        // The console case sets this parameter to 0 and later to 1. Setting it here as well covers
        // a run that stops while it is still 0.
        Run(Q("UPDATE kaldo_mat.nota_entrada_parametros SET utiliza_console_divergencia = 1 WHERE codigo_empresa = 1364"));
        Run(Q("DELETE FROM kaldo.empresas_permitidas_dados WHERE codigo_empresa = 1364"));
        Run(Q("SELECT kaldo_pkg_kaldo.set_empresa(1360)"));
        ListaNotas::TearDown();
    }
    // Opens the detail of the note with key chave, runs script inside it and leaves through
    // B_Sair. A fatal assertion in here or in the script only ends the function or lambda it
    // stands in, so the calling test goes on with its next statement.
    void Altera(int chave, std::function<void(TF_Nota_Entrada_Detalhe_Novo&)> script) {
        Mostra();
        form->CkbFechadas->SetChecked(true);
        form->btnLocalizaClick(form);
        ASSERT_TRUE(form->Q_Nota_Entrada->Locate(Q("SEQUENCIAL_NOTA_ENTRADA"), chave)) << chave;
        // The handler has to be registered before B_Altera is clicked, because the dialog is modal
        // and the click does not return until it has been closed. For the same reason the captured
        // references are still valid when the script runs.
        ui.ExpectModal<TF_Nota_Entrada_Detalhe_Novo>([&, script](TF_Nota_Entrada_Detalhe_Novo& d) {
            script(d);
            // An edit the script left open on the header is dropped, so the exit starts without
            // pending changes to the note.
            if (form->Q_Nota_Entrada->State() == dsEdit) form->Q_Nota_Entrada->Cancel();
            // A note in situation "D" still has divergences and asks before it closes. The answer
            // is registered ahead of the click, since the question comes up during it; for notes
            // in other situations no question is expected.
            if (form->Q_Nota_Entrada->FieldByName(Q("SITUACAO"))->AsString() == Q("D"))
                ui.ExpectConfirm(Q("Ainda possue(m) divergência(s) para esta nota. Deseja realmente sair?"), mrYes);
            ui.robot.Click(d.B_Sair);
        });
        EXPECT_TRUE(ui.robot.Click(form->B_Altera).Ok());
        ASSERT_TRUE(ui.Done()) << ui.Failures().join(u'\n').toStdString();
    }
    // The dataset's rows as shown, the named columns joined by "|".
    static QStringList Linhas(TDataSet* ds, const QStringList& colunas) {
        QStringList r;
        // A closed dataset gives an empty list, so a comparison with expected rows fails instead
        // of reading fields of a closed query.
        if (!ds->Active()) return r;
        // The walk uses the dataset's own cursor and leaves it at the end. Code that reads a field
        // afterwards has to position it again, as the reception case does with First().
        for (ds->First(); !ds->Eof(); ds->Next()) {
            QStringList l;
            for (const QString& c : colunas) l << ds->FieldByName(c)->DisplayText();
            r << l.join(u'|');
        }
        return r;
    }
};

TEST_F(ConferenciaNota, TheConsoleMovesDivergencesTakenIntoOccurrencesToTheirOwnTabs) {
    // With the console off all four divergences stay in the note's list. With it on, 136703 and
    // 136704 leave that list, because each belongs to an occurrence, while 136702 stays although
    // it is resolved.
    const struct {
        int console;
        QStringList nota;   // "Divergências Nota": id|TIPO
    } casos[] = {
        {0, {Q("136701|O"), Q("136702|A"), Q("136703|O"), Q("136704|A")}},
        {1, {Q("136701|O"), Q("136702|A")}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.console);
        // The parameter is written before the screen opens, and every pass opens the screen anew,
        // so each dialog starts with the value of its own case.
        Run(Q("UPDATE kaldo_mat.nota_entrada_parametros SET utiliza_console_divergencia = %1 WHERE codigo_empresa = 1364")
                .arg(c.console));
        Altera(136701, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
            ASSERT_TRUE(ui.robot.SelectTab(d.TabSheetConferencia).Ok());
            EXPECT_EQ(Linhas(d.Q_Compra, {Q("ID_NOTA_ENTRADA_DIVERGENCIA"), Q("TIPO")}), c.nota);
            // Every row of a divergent note is still pending.
            QStringList situacoes = Linhas(d.Q_Compra, {Q("SITUACAO")});
            // Collapsing the list to its distinct values lets one comparison cover every row. An
            // empty list would fail too, since exactly one "P" is expected.
            situacoes.removeDuplicates();
            EXPECT_EQ(situacoes, QStringList{Q("P")});
            EXPECT_EQ(d.tbsDivergenciaCompra->TabVisible(), c.console == 1);
            EXPECT_EQ(d.tbsDivergenciaResolvida->TabVisible(), c.console == 1);
            // This leaves only the script, not the test: Altera still closes the dialog and the
            // loop goes on. The steps below need the two tabs that are hidden without the console.
            if (c.console == 0) return;
            ASSERT_TRUE(ui.robot.SelectTab(d.tbsDivergenciaCompra).Ok());
            // The first number is the divergence and the second the occurrence that holds it. The
            // occurrence 136701 has nothing to do with the divergence of the same number, which
            // stays on the note's own tab.
            EXPECT_EQ(Linhas(d.Q_DivergenciaCompra, {Q("ID_NOTA_ENTRADA_DIVERGENCIA"), Q("ID_NOTA_ENTRADA_OCORRENCIA"),
                                                     Q("SITUACAO_OCORRENCIA")}),
                      QStringList{Q("136703|136701|Pendente")});
            EXPECT_EQ(d.DBTextIdOcorrencia->Caption(), Q("136701"));
            EXPECT_EQ(d.DBTextSituacaoOcorrencia->Caption(), Q("Pendente"));
            EXPECT_TRUE(d.b_EnviarAnalise->Enabled());
            EXPECT_EQ(d.b_EnviarAnalise->Caption(), Q("Enviar para Análise"));
            ASSERT_TRUE(ui.robot.SelectTab(d.tbsDivergenciaResolvida).Ok());
            EXPECT_EQ(Linhas(d.Q_ItensOcorencias, {Q("DIVERGENCIA"), Q("TIPO_DIVERGENCIA"), Q("OCORRENCIA"), Q("SITUACAO_ITEM"),
                                                   Q("SITUACAO_OCORRENCIA")}),
                      QStringList{Q("Prazo de pagamento diferente da ordem de compra|Nota Entrada x Ordem Compra|"
                                    "Aceite da diferença com o fornecedor|Aprovada|Resolvida")});
            // Back on the first tab the same rows are expected, so visiting the other two tabs
            // must not have changed what Q_Compra shows.
            ASSERT_TRUE(ui.robot.SelectTab(d.tbsDivergenciaNota).Ok());
            EXPECT_EQ(Linhas(d.Q_Compra, {Q("ID_NOTA_ENTRADA_DIVERGENCIA"), Q("TIPO")}), c.nota);
        });
    }
}

// Note 3701 shows the comparison with its reception, row by row and down to the colours; note 3702
// then shows the same tab for a note without one.
TEST_F(ConferenciaNota, TheReceptionIsComparedPerMaterialWithItsProductsUnder) {
    Altera(136701, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        // The conference grids wear the library's sheets: table, banded and the products' sub-grid.
        ASSERT_NE(DataModule_Library->SubGrid, nullptr);
        EXPECT_EQ(d.view_Conferencia->Styles()->StyleSheet(), DataModule_Library->Default);
        EXPECT_EQ(d.view_RecepcaoFisica->Styles()->StyleSheet(), DataModule_Library->Default2);
        EXPECT_EQ(d.view_RecepcaoFisicaDet->Styles()->StyleSheet(), DataModule_Library->SubGrid);
        ASSERT_TRUE(ui.robot.SelectTab(d.TabSheetConferencia).Ok());
        // Every master row is opened on its products and the first is focused.
        TcxGridViewData* linhas = d.view_RecepcaoFisica->ViewData();
        // A fatal check, because Rows(0) and Rows(1) are read right after it.
        ASSERT_EQ(linhas->RowCount(), 2);
        EXPECT_TRUE(linhas->Rows(0).Expanded());
        EXPECT_TRUE(linhas->Rows(1).Expanded());
        EXPECT_EQ(d.view_RecepcaoFisica->Controller()->FocusedRowIndex(), 0);

        // material|pieces and kg of the note|of the reception|differences|past the tolerance
        EXPECT_EQ(Linhas(d.Q_DivergenciaRecepcaoFisica,
                         {Q("CODIGO_MATERIAL"), Q("QTDE_NOTA"), Q("PESO_NOTA"), Q("QTDE_RECEPCAO"), Q("PESO_RECEPCAO"),
                          Q("DIFERENCA_QTDE"), Q("DIFERENCA_PESO"), Q("DIFERENCA_AJUSTE_MANUAL"), Q("TOLERANCIA_DESC")}),
                  (QStringList{Q("136604|100,00|100,0000|4,00|95,0000|-96,00|-5,0000|3|    2,00%"),
                               Q("136701|10,00|0,0000|11,00|0,0000|0,00|0,0000|0|   10,00%")}));
        // Linhas left the cursor at the end, so First() goes back to 136604. That material was
        // noted with 100 kg and received with 95: the difference is -5, the 2% tolerance covers 2
        // kg, and 3 remain past it. For 136701 the received quantity shows 11 while the difference
        // is 0,00, so that column cannot be recomputed from the two quantities beside it.
        d.Q_DivergenciaRecepcaoFisica->First();
        EXPECT_FALSE(d.Q_DivergenciaRecepcaoFisica->FieldByName(Q("COMO_RESOLVER"))->IsNull());
        // The loose trays count under the assembled ones; a product not sold by the kilogram weighs 0.
        EXPECT_EQ(Linhas(d.Q_DivergenciaRecepcaoFisicaDet, {Q("CODIGO_MATERIAL_PAI"), Q("PRODUTO"), Q("PESO_RECEPCAO"), Q("QTDE_RECEPCAO")}),
                  (QStringList{Q("136604|    136604 - Dianteiro Bovino|95,000|4,00"),
                               Q("136701|    136605 - Bandeja de Isopor|0,000|1,00"),
                               Q("136701|    136701 - Bandeja Montada com Tampa|0,000|10,00")}));
        EXPECT_TRUE(d.lvl_RecepcaoFisica2->Visible());
        // A weight shortfall is red and bold, the focused row white on dark blue.
        d.view_RecepcaoFisica->Controller()->SetFocusedRowIndex(0);
        // Row 0 holds the -5 kg. Reading it while it is focused shows that the focus colours
        // replace the red and bold of the shortfall.
        const TGridCellStyle focada = d.view_RecepcaoFisica->CellStyle(0, d.RecepcaoFisicaDBDifPeso);
        EXPECT_EQ(focada.FontColor, clWhite);
        EXPECT_EQ(focada.BrushColor, static_cast<TColor>(6956042));
        EXPECT_FALSE(focada.FontStyle.Contains(fsBold));
        const TGridCellStyle zero = d.view_RecepcaoFisica->CellStyle(1, d.RecepcaoFisicaDBDifPeso);
        EXPECT_EQ(zero.FontColor, clBlack);
        EXPECT_FALSE(zero.FontStyle.Contains(fsBold));
        // The focus moves to the other row so that row 0 shows its own style again.
        d.view_RecepcaoFisica->Controller()->SetFocusedRowIndex(1);
        const TGridCellStyle falta = d.view_RecepcaoFisica->CellStyle(0, d.RecepcaoFisicaDBDifPeso);
        EXPECT_EQ(falta.FontColor, clRed);
        EXPECT_TRUE(falta.FontStyle.Contains(fsBold));

        // The difference is converted to an integer before the sign is taken.
        const struct {
            Variant valor;
            bool vermelha;
        } diferencas[] = {{Variant(-0.6), true}, {Variant(-0.5), false}, {Variant(-0.4), false}, {Variant(-1.5), true},
                          {Variant(0.0), false}, {Variant(3.7), false}, {Variant(), false}};
        // -0.6 becomes -1 and counts as a shortfall, so the conversion rounds instead of cutting
        // off the decimals; -0.5 becomes 0 and does not count. An empty value is no shortfall
        // either.
        for (const auto& c : diferencas)
            EXPECT_EQ(TF_Nota_Entrada_Detalhe_Novo::DiferencaPesoNegativa(c.valor), c.vermelha) << VarToStr(c.valor).toStdString();

        // Obligatory divergences red, warnings black.
        d.view_Conferencia->Controller()->SetFocusedRowIndex(1);
        // The focus is on row 1 here and on row 0 further down, because a focused row would show
        // the focus colours instead of the colour of its divergence type.
        EXPECT_EQ(d.view_Conferencia->CellStyle(0, d.view_Conferencia->Columns(1)).FontColor, clRed);
        EXPECT_EQ(d.view_Conferencia->CellStyle(1, d.view_Conferencia->Columns(1)).BrushColor, static_cast<TColor>(6956042));
        d.view_Conferencia->Controller()->SetFocusedRowIndex(0);
        EXPECT_EQ(d.view_Conferencia->CellStyle(1, d.view_Conferencia->Columns(1)).FontColor, clBlack);
    });
    Altera(136702, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        ASSERT_TRUE(ui.robot.SelectTab(d.TabSheetConferencia).Ok());
        // Without reception the master row still shows, nothing is past the tolerance.
        EXPECT_EQ(Linhas(d.Q_DivergenciaRecepcaoFisica, {Q("CODIGO_MATERIAL"), Q("PESO_NOTA"), Q("DIFERENCA_AJUSTE_MANUAL")}),
                  QStringList{Q("136604|50,0000|0")});
        // Without received products the second level is hidden, where note 3701 shows it.
        EXPECT_FALSE(d.lvl_RecepcaoFisica2->Visible());
    });
}

// Each pass builds a whole note with its reception, lets the database's validar_nota judge it and
// reads back what was written; no screen is involved.
TEST_F(ConferenciaNota, TheValidationWritesAnObligatoryReceptionDivergencePastTheTolerance) {
    // A copy of note 3701 as number 3790 with a reception of 99 kg (within 2%) or 90 kg.
    for (const char* peso : {"99", "90"}) {
        SCOPED_TRACE(peso);
        Run(Q("INSERT INTO kaldo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, codigo_fornecedor, "
              "sequencial_categoria_entrada, situacao, total_produtos, valor_servico) VALUES (136790, 1364, 3790, '1', 136001, 136001, "
              "'A', 500, 0)"));
        Run(Q("INSERT INTO kaldo_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, quantidade, "
              "valor_total) VALUES (136790, 136790, 136604, 100, 500)"));
        // The reception does not carry the note's key 136790. It has the number 3790, the series
        // '1' and the entity 136001, the same values as the note's number, series and supplier.
        Run(Q("INSERT INTO kaldo_ven.recepcao_produto (id_recepcao_produto, numero_nota_entrada, serie, id_entidade) "
              "VALUES (136790, 3790, '1', 136001)"));
        // Only this weight differs between the passes. With 100 kg noted and 2% tolerance, 99 is 1
        // kg short and passes, while 90 is 10 kg short and does not.
        Run(Q("INSERT INTO kaldo_ven.item_recepcao_produto (id_item_recepcao_produto, id_recepcao_produto, sequencial_produto, "
              "quantidade, peso) VALUES (136790, 136790, 136604, 1, %1)").arg(Q(peso)));
        Run(Q("SELECT kaldo_mat_pkg_nota_entrada.validar_nota(136790)"));
        // Without divergence rows string_agg yields NULL, which is compared as an empty string.
        // Otherwise valor_a is the note's 100 and valor_b the received 90.
        const QString rf = Valor(Q("SELECT string_agg(concat_ws('|', tipo, tipo_divergencia, valor_a, valor_b), ',') "
                                   "FROM kaldo_mat.nota_entrada_divergencia WHERE sequencial_nota_entrada = 136790"));
        EXPECT_EQ(rf, Q(peso) == Q("90") ? Q("O|RF|100|90") : QString());
        // Both passes use the same keys, so everything is removed again, with the dependent rows
        // ahead of the note and the reception they belong to.
        Run(Q("DELETE FROM kaldo_mat.nota_entrada_divergencia WHERE sequencial_nota_entrada = 136790"));
        Run(Q("DELETE FROM kaldo_ven.item_recepcao_produto WHERE id_item_recepcao_produto = 136790"));
        Run(Q("DELETE FROM kaldo_ven.recepcao_produto WHERE id_recepcao_produto = 136790"));
        Run(Q("DELETE FROM kaldo_mat.item_entrada WHERE sequencial_item_entrada = 136790"));
        Run(Q("DELETE FROM kaldo_mat.nota_entrada WHERE sequencial_nota_entrada = 136790"));
    }
}

} // namespace

namespace {

TEST_F(ConferenciaNota, ScreenshotOfTheConferenceTabOfADivergentNote) {
    const QByteArray dir = qgetenv("KALDO_SCREENSHOT_DIR");
    // The skip stands before the category is changed, so a skipped run has nothing to put back.
    if (dir.isEmpty()) GTEST_SKIP() << "pictures only with KALDO_SCREENSHOT_DIR (tools/shot nota-entrada-conferencia)";
    // The category's flag decides whether the group of the physical reception is shown, which the
    // script checks before it takes pictures.
    Run(Q("UPDATE kaldo_mat.categoria_nota_entrada SET possui_recepcao_fisica = 1 WHERE sequencial_categoria_entrada = 136001"));
    Altera(136701, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        ASSERT_TRUE(ui.robot.SelectTab(d.TabSheetConferencia).Ok());
        EXPECT_TRUE(d.grpRecepcaoFisica->Visible());
        // mkpath also creates missing parent folders and accepts an existing one; saving an image
        // does not create its folder.
        QDir().mkpath(QString::fromLocal8Bit(dir));
        d.SetWindowState(wsNormal);
        d.SetClientWidth(1180);
        d.SetClientHeight(880);
        EXPECT_TRUE(d.Widget()->grab().toImage().save(QString::fromLocal8Bit(dir) + Q("/nota_entrada_conferencia.png")));
        ASSERT_TRUE(ui.robot.SelectTab(d.tbsDivergenciaCompra).Ok());
        EXPECT_TRUE(d.Widget()->grab().toImage().save(QString::fromLocal8Bit(dir) + Q("/nota_entrada_conferencia_compra.png")));
        ASSERT_TRUE(ui.robot.SelectTab(d.tbsDivergenciaResolvida).Ok());
        EXPECT_TRUE(d.Widget()->grab().toImage().save(QString::fromLocal8Bit(dir) + Q("/nota_entrada_conferencia_resolvidas.png")));
    });
    // This runs even when an assertion in the script has failed, since that only ends the script.
    Run(Q("UPDATE kaldo_mat.categoria_nota_entrada SET possui_recepcao_fisica = NULL WHERE sequencial_categoria_entrada = 136001"));
}

} // namespace

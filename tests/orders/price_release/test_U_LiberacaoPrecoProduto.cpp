// The release sheet and the default products: the header's choice, the rows
// of the choice and their writes, each committed on its own.
#include "forms/base/C_PesquisaGlobal5.h"
#include "library/U_Datamodule_Library.h"
#include "orders/price_release/U_LiberacaoPrecoProduto.h"
#include "tests/orders/price_release/LiberacaoFixture.h"
#include "platform/ui/cxGridRobot.h"

#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <libpq-fe.h>

using namespace vcl;
using namespace kaldo;
using liberacao::LiberacaoTest;

namespace {

// Sets up the sheet for company 7301 with client 73010. The helpers work on the sheet's current
// row, so a test calls Linha or NovaLinha before it reads or sets a field through P.
class PlanilhaTest : public LiberacaoTest {
protected:
    void InsertRows() override {
        LiberacaoTest::InsertRows();
        // Gives the agent one table, so that typing the client is enough for the sheet to propose
        // table 1.
        Insert(QStringLiteral("kaldo_ven.tabela_preco_representante"),
               {{"codigo_representante", 7301}, {"sequencial_tabela_preco", 7301}});
        // Product 7302 becomes a default product, which the sheet lists even when it has no
        // release in the period.
        Insert(QStringLiteral("kaldo_ven.liberacao_preco_produto"), {{"id_liberacao_preco_produto", 1}, {"sequencial_produto", 7302}});
    }
    void TearDown() override {
        // The sheet is freed before the base class takes down the form it was created with. The
        // pointer is null in tests that do not call Abre.
        if (sheet) sheet->Free();
        sheet = nullptr;
        LiberacaoTest::TearDown();
    }
    // The sheet shown for the 10th to the 12th of December, then the client
    // typed: the agent, his table and the situation's first condition follow.
    void Abre(const char* tabela = nullptr) {
        sheet = CreateForm<TF_LiberacaoPrecoProduto>(form);
        F_LiberacaoPrecoProduto = sheet;
        // Calls the handler without showing a window; tests that need the visible grid call Show
        // themselves.
        sheet->FormShow(nullptr);
        sheet->AdrockDateTimeEdit1->SetDate(EncodeDate(2026, 12, 10));
        sheet->AdrockDateTimeEdit2->SetDate(EncodeDate(2026, 12, 12));
        sheet->NumEdit2->SetValue(73010);
        sheet->NumEdit2Exit(nullptr);
        // Without a table the sheet keeps the one proposed from the client. With one, its number
        // is typed, its exit applied and the rows are listed again.
        if (tabela) {
            sheet->NumEdit3->SetText(QString::fromLatin1(tabela));
            sheet->NumEdit3Exit(nullptr);
            sheet->b_execute->Click();
        }
    }
    // Moves the current row as well as reporting whether the product is listed.
    bool Linha(const char* codigo) {
        return sheet->Q_Produtos->Locate(QStringLiteral("CODIGO_PRODUTO"), QString::fromLatin1(codigo));
    }
    TField* P(const char* campo) { return sheet->Q_Produtos->FieldByName(QString::fromLatin1(campo)); }
    // A new row of the product typed in the "Código" column.
    void NovaLinha(const char* codigo) {
        // Appends the row and calls the column's validation as the grid would, which fills in the
        // description and the previous price. An unknown product raises EAbort out of this helper.
        sheet->Q_Produtos->Append();
        Variant v = QString::fromLatin1(codigo);
        QString erro;
        bool falha = false;
        sheet->DTVProdutoCODIGO_PRODUTOPropertiesValidate(sheet->DTVProdutoCODIGO_PRODUTO, v, erro, falha);
    }
    QString Liberacoes(const char* produto) {
        // One text per release, in key order: company, condition (0 when null), price, period,
        // quantity, REDE and the out-of-band flag. For example, 7301|7301|8.5|10/12-12/12|0|0|0;
        // no release gives an empty text.
        return Valor(QStringLiteral("select string_agg(concat(codigo_empresa, '|', coalesce(sequencial_condicao_pagamento, 0), '|', "
                                    "preco_liberado::float8, '|', to_char(data_vencimento, 'dd/mm'), '-', "
                                    "to_char(data_vencimento_final, 'dd/mm'), '|', coalesce(peso_minimo_liberacao::text, 'null'), "
                                    "'|', rede, '|', liberado_preco_fora_alcada), ' ; ' order by id_liberacao_preco) "
                                    "from kaldo_ven.liberacao_preco where sequencial_produto = %1")
                         .arg(QString::fromLatin1(produto)));
    }
    void LiberacaoPeriodo(double id, double produto, const char* inicio, const char* fim, double preco) {
        // The minimum quantity is left out and stays null, so a release that the sheet has not
        // rewritten shows "null" in Liberacoes, while one it has written shows 0.
        Insert(QStringLiteral("kaldo_ven.liberacao_preco"),
               {{"id_liberacao_preco", id}, {"codigo_empresa", 7301}, {"codigo_representante", 7301},
                {"codigo_cliente", 7301}, {"sequencial_tabela_preco", 7301}, {"sequencial_condicao_pagamento", 7301},
                {"sequencial_produto", produto}, {"preco_anterior", 10}, {"preco_liberado", preco},
                {"data_vencimento", QString::fromLatin1(inicio)}, {"data_vencimento_final", QString::fromLatin1(fim)},
                {"comissao", 0}, {"altera_comissao", 0}, {"venda_liberada", 0}, {"rede", 0},
                {"liberado_preco_fora_alcada", 0}});
    }
    TF_LiberacaoPrecoProduto* sheet = nullptr;
};

} // namespace

TEST_F(PlanilhaTest, AReleaseCoveringBothDatesIsNarrowedAndOneCoveringASingleDateGetsANewRelease) {
    Faixa(1, 0, 50, "P");
    // The sheet's period is the 10th to the 12th. This release covers both ends, so it is the one
    // shown and later rewritten.
    LiberacaoPeriodo(10, 7301, "2026-12-01", "2026-12-31", 9);
    LiberacaoPeriodo(11, 7302, "2026-11-01", "2026-12-11", 8);   // covers the 10th, not the 12th
    Abre();
    EXPECT_EQ(sheet->Label5->Caption(), QStringLiteral("AÇOUGUE BOM CORTE"));
    EXPECT_EQ(sheet->NumEdit1->Value(), 73020);
    EXPECT_EQ(sheet->NumEdit3->Text(), QStringLiteral("1"));
    EXPECT_EQ(sheet->NumEdit4->Text(), QStringLiteral("30"));
    EXPECT_TRUE(sheet->cxGrid1->Enabled());
    ASSERT_TRUE(Linha("7301"));
    EXPECT_DOUBLE_EQ(P("PRECO_LIBERADO")->AsFloat(), 9);
    EXPECT_DOUBLE_EQ(P("PADRAO")->AsFloat(), 0);
    ASSERT_TRUE(Linha("7302"));   // the default product, without a release of the period
    EXPECT_DOUBLE_EQ(P("PADRAO")->AsFloat(), 1);
    EXPECT_DOUBLE_EQ(P("PRECO_LIBERADO")->AsFloat(), 0);
    EXPECT_DOUBLE_EQ(P("PRECO_ANTERIOR")->AsFloat(), 0);   // not on table 1

    ASSERT_TRUE(Linha("7301"));
    sheet->Q_Produtos->Edit();
    P("PRECO_LIBERADO")->SetAsFloat(8.5);
    sheet->Q_Produtos->Post();
    // The same release was updated: there is still one row, and its period has shrunk from the
    // whole of December to the sheet's three days.
    EXPECT_EQ(Liberacoes("7301"), QStringLiteral("7301|7301|8.5|10/12-12/12|0|0|0"));

    ASSERT_TRUE(Linha("7302"));
    sheet->Q_Produtos->Edit();
    P("PRECO_LIBERADO")->SetAsFloat(7);
    P("PRECO_ANTERIOR")->SetAsFloat(7.5);
    sheet->Q_Produtos->Post();
    // The release ending on the 11th keeps its price and dates, and a second one is added for the
    // sheet's period.
    EXPECT_EQ(Liberacoes("7302"), QStringLiteral("7301|7301|8|01/11-11/12|null|0|0 ; 7301|7301|7|10/12-12/12|0|0|0"));
}

TEST_F(PlanilhaTest, AZeroPriceWritesNothingButCommitsAndRedeStoresNoQuantity) {
    Permissao(1);
    Abre("1");
    // Something of the session pending: the block's commit takes it too.
    db->StartTransaction();
    Run(QStringLiteral("insert into kaldo_ven.liberacao_preco_produto values (99, 7301)"));
    ASSERT_TRUE(Linha("7302"));
    sheet->Q_Produtos->Edit();
    // The released price is left at 0, a discount of 100 %. No bands exist, so it is the
    // permission set above that lets the post pass.
    P("PRECO_ANTERIOR")->SetAsFloat(10);
    P("COMISSAO")->SetAsFloat(2);
    sheet->Q_Produtos->Post();   // a 100 % discount, accepted outside the bands
    EXPECT_DOUBLE_EQ(P("COMISSAO")->AsFloat(), 0);
    EXPECT_EQ(Liberacoes("7302"), QString());
    // A second connection sees committed rows only, so finding row 99 there proves that the post
    // committed the pending transaction although it wrote no release.
    PGconn* outra = kaldo::test::Connect();
    PGresult* r = PQexec(outra, "select count(1) from kaldo_ven.liberacao_preco_produto where id_liberacao_preco_produto = 99");
    EXPECT_STREQ(PQgetvalue(r, 0, 0), "1");
    PQclear(r);
    PQfinish(outra);
    if (db->InTransaction()) db->Commit();

    // With "Rede" checked the typed quantity of 5 is stored as null. The last 1 in the result is
    // the out-of-band flag, since 10 to 9 passes on the permission alone.
    sheet->CheckBox1->SetChecked(true);
    ASSERT_TRUE(Linha("7302"));
    sheet->Q_Produtos->Edit();
    P("PRECO_LIBERADO")->SetAsFloat(9);
    P("PESO_MINIMO_LIBERACAO")->SetAsFloat(5);
    sheet->Q_Produtos->Post();
    EXPECT_EQ(Liberacoes("7302"), QStringLiteral("7301|7301|9|10/12-12/12|null|1|1"));
}

TEST_F(PlanilhaTest, TheLastBandGroupDecidesTheRow) {
    Faixa(1, 0, 10, "P");
    // Both groups start at 0, so the higher key makes the value group the last one. It refuses
    // 1.50 and accepts 1.00, which lies on its upper bound.
    Faixa(2, 0, 1, "V");
    LiberacaoPeriodo(10, 7301, "2026-12-01", "2026-12-31", 20);
    Abre("1");
    ASSERT_TRUE(Linha("7301"));
    sheet->Q_Produtos->Edit();
    P("PRECO_ANTERIOR")->SetAsFloat(20);
    P("PRECO_LIBERADO")->SetAsFloat(18.5);   // 7.5 % is within 0-10, 1.50 is not within 0-1
    ui.ExpectMessage(mtWarning, QStringLiteral("Usuário não tem permissão de liberação de preço de R$ 18,5000"));
    EXPECT_THROW(sheet->Q_Produtos->Post(), EAbort);
    // The refused row stays in edit, so the corrected price can be posted without starting again.
    EXPECT_EQ(sheet->Q_Produtos->State(), dsEdit);
    P("PRECO_LIBERADO")->SetAsFloat(19);
    sheet->Q_Produtos->Post();
    EXPECT_EQ(Liberacoes("7301"), QStringLiteral("7301|7301|19|10/12-12/12|0|0|0"));
}

TEST_F(PlanilhaTest, AUnitTableListsAndWritesReleasesWithoutCondition) {
    Faixa(1, 0, 50, "P");
    Abre("2");
    EXPECT_FALSE(sheet->NumEdit4->Enabled());
    EXPECT_FALSE(sheet->SpeedButton4->Enabled());
    // The sheet keeps 0 for "no condition", while the release itself is stored with a null one;
    // Liberacoes shows that null as 0 too.
    EXPECT_EQ(sheet->v_sequencial_condicao_pagamento, 0);
    NovaLinha("7301");
    EXPECT_EQ(P("DESCRICAO")->AsString(), QStringLiteral("PICANHA BOVINA"));
    EXPECT_DOUBLE_EQ(P("PRECO_ANTERIOR")->AsFloat(), 8);
    P("PRECO_LIBERADO")->SetAsFloat(7.5);
    sheet->Q_Produtos->Post();
    EXPECT_EQ(Liberacoes("7301"), QStringLiteral("7301|0|7.5|10/12-12/12|0|0|0"));
    // Lists the rows again from the database. The release has to be found by its null condition,
    // which a plain equality in SQL would not match.
    sheet->b_execute->Click();
    ASSERT_TRUE(Linha("7301"));
    EXPECT_DOUBLE_EQ(P("PRECO_LIBERADO")->AsFloat(), 7.5);
}

TEST_F(PlanilhaTest, DeleteRemovesTheMatchingReleasesAndDefaultRowsCannotBeDeleted) {
    LiberacaoPeriodo(10, 7301, "2026-12-01", "2026-12-31", 9);
    LiberacaoPeriodo(11, 7301, "2026-12-10", "2026-12-12", 9);
    LiberacaoPeriodo(12, 7301, "2026-12-11", "2026-12-12", 9);   // does not cover the 10th: kept
    LiberacaoPeriodo(13, 7302, "2026-12-01", "2026-12-31", 9);   // the default product's
    Abre("1");
    // Product 7302 is on the sheet for being a default, not just for its release, so its row
    // offers no deletion.
    ASSERT_TRUE(Linha("7302"));
    EXPECT_FALSE(sheet->B_Exclui->Enabled());
    ASSERT_TRUE(Linha("7301"));
    EXPECT_TRUE(sheet->B_Exclui->Enabled());
    ui.ExpectConfirm(QStringLiteral("Deseja excluir registro?"), mrNo);
    sheet->B_ExcluiClick(nullptr);
    EXPECT_EQ(Valor(QStringLiteral("select count(1) from kaldo_ven.liberacao_preco")), QStringLiteral("4"));
    // A new row deleted before it was saved was never written: cancelling it
    // leaves the neighbouring stored rows' releases alone, a default one's too.
    for (const char* vizinha : {"7301", "7302"}) {
        SCOPED_TRACE(vizinha);
        ASSERT_TRUE(Linha(vizinha));
        // Insert places the new row next to the stored one. Deletion must be possible even beside
        // the default product, and must cancel the insert without touching the neighbour's
        // releases.
        sheet->Q_Produtos->Insert();
        ASSERT_TRUE(sheet->B_Exclui->Enabled());
        ui.ExpectConfirm(QStringLiteral("Deseja excluir registro?"), mrYes);
        sheet->B_ExcluiClick(nullptr);
        EXPECT_EQ(sheet->Q_Produtos->State(), dsBrowse);
        EXPECT_EQ(Valor(QStringLiteral("select count(1) from kaldo_ven.liberacao_preco")), QStringLiteral("4"));
    }
    ASSERT_TRUE(Linha("7301"));
    ui.ExpectConfirm(QStringLiteral("Deseja excluir registro?"), mrYes);
    sheet->B_ExcluiClick(nullptr);
    // Releases 10 and 11 cover both the 10th and the 12th and are deleted together. Release 12
    // begins on the 11th and 13 belongs to the other product, so both remain.
    EXPECT_EQ(Valor(QStringLiteral("select string_agg(id_liberacao_preco::text, ',' order by id_liberacao_preco) "
                                   "from kaldo_ven.liberacao_preco")),
              QStringLiteral("12,13"));
    EXPECT_FALSE(Linha("7301"));
}

// The product grid heads its rows with the new-item row: a click starts a
// product row, and Enter moves across the row's cells. Its view wears the
// library's "Windows Standard" sheet.
TEST_F(PlanilhaTest, TheNewItemRowStartsAProductRowAndEnterMovesAcrossItsCells) {
    Abre("1");
    ASSERT_NE(DataModule_Library->Default, nullptr);
    EXPECT_EQ(sheet->DTVProduto->Styles()->StyleSheet(), DataModule_Library->Default);
    sheet->Show();
    ASSERT_TRUE(sheet->cxGrid1->Enabled());
    // Taken before the click: the new-item row must be the first one shown, above the stored
    // products.
    const auto mostradas = sheet->cxGrid1->ShownRows();
    ASSERT_FALSE(mostradas.empty());
    EXPECT_EQ(mostradas.front().kind, TcxGrid::TShownRowKind::NewItem);
    EXPECT_EQ(mostradas.front().texts, QStringList{QStringLiteral("Clique aqui para incluir um novo registro")});
    const int linhas = sheet->Q_Produtos->RecordCount();
    ASSERT_TRUE(vcl::test::ClickNewItemRow(ui.robot, sheet->DTVProduto).Ok());
    EXPECT_EQ(sheet->Q_Produtos->State(), dsInsert);
    // The view counts the row being inserted, so it has one more than the dataset had before the
    // click.
    EXPECT_EQ(sheet->DTVProduto->ViewData()->RowCount(), linhas + 1);
    sheet->DTVProduto->Controller()->SetFocusedColumn(sheet->DTVProdutoCODIGO_PRODUTO);
    ASSERT_TRUE(ui.robot.PressKey(sheet->cxGrid1, VK_RETURN).Ok());
    EXPECT_EQ(sheet->DTVProduto->Controller()->FocusedColumn(), sheet->DTVProdutoDESCRICAO_PRODUTO);
    ASSERT_TRUE(ui.robot.PressKey(sheet->cxGrid1, VK_RETURN).Ok());
    EXPECT_EQ(sheet->DTVProduto->Controller()->FocusedColumn(), sheet->DTVProdutoPESO_MINIMO);
    // Cancelling the empty row must bring the count back, so a click by mistake adds nothing to
    // the sheet.
    sheet->Q_Produtos->Cancel();
    EXPECT_EQ(sheet->Q_Produtos->RecordCount(), linhas);
    EXPECT_TRUE(ui.Done());
}

TEST_F(PlanilhaTest, AConditionOutsideTheRulesForgetsTheTableAndAnUnknownProductDiscardsTheRow) {
    Abre("1");
    sheet->NumEdit4->SetText(QStringLiteral("90"));
    ui.ExpectMessage(mtWarning, QStringLiteral("Esta Condição de Pagamento não está cadastrada para a tabela de preço informada !"));
    // In the sheet a refused condition warns without raising an exception, and the table is
    // forgotten with it. Without a table, the next listing leaves the grid and the add button
    // disabled.
    sheet->NumEdit4Exit(nullptr);
    EXPECT_EQ(sheet->v_sequencial_tabela_preco, 0);
    EXPECT_EQ(sheet->Label9->Caption(), QString());
    sheet->b_execute->Click();
    EXPECT_FALSE(sheet->cxGrid1->Enabled());
    EXPECT_FALSE(sheet->B_Adiciona->Enabled());

    sheet->NumEdit4->SetText(QStringLiteral("77"));
    ui.ExpectMessageBox(QStringLiteral("Condição não informada ou não cadastrada!"), QStringLiteral("Atenção"));
    sheet->NumEdit4Exit(nullptr);

    // Types the table again because the refusal cleared it; a product row needs a complete choice.
    sheet->NumEdit3->SetText(QStringLiteral("1"));
    sheet->NumEdit3Exit(nullptr);
    const int linhas = sheet->Q_Produtos->RecordCount();
    ui.ExpectMessage(mtError, QStringLiteral("Produto não encontrado!"));
    // The row was already appended when the validation failed, so it must be discarded: the
    // dataset returns to browse with the same number of rows.
    EXPECT_THROW(NovaLinha("9999"), EAbort);
    EXPECT_EQ(sheet->Q_Produtos->State(), dsBrowse);
    EXPECT_EQ(sheet->Q_Produtos->RecordCount(), linhas);
}

TEST_F(PlanilhaTest, TheChosenCompanyIsWrittenAndAllCompaniesAreRefused) {
    Faixa(1, 0, 50, "P");
    Run(QStringLiteral("insert into kaldo.empresas_permitidas_dados values (upper(session_user), 7302)"));
    // Company 7302 gets a table of its own, linked to the same condition and agent, so that a
    // repeated choice in that company has exactly this table to find.
    Run(QStringLiteral("insert into kaldo_ven.tabela_preco values (7306, null, 1, 'OUTRA', 'CA', 0, 0, 7302)"));
    Run(QStringLiteral("insert into kaldo_ven.tabela_preco_condicao values (7306, 7301, 0, 0, 2)"));
    Run(QStringLiteral("insert into kaldo_ven.tabela_preco_representante values (7306, 7301)"));
    Abre();   // the session's company 7301
    sheet->dblEmpresa->SetKeyValue(7302);
    // Changing the combo is followed by the client's exit, which resolves the table again: 7306
    // replaces the 7301 chosen under the first company.
    sheet->NumEdit2Exit(nullptr);   // the choice again, in company 7302
    EXPECT_EQ(sheet->v_sequencial_tabela_preco, 7306);
    NovaLinha("7301");
    P("PRECO_LIBERADO")->SetAsFloat(1);
    P("PRECO_ANTERIOR")->SetAsFloat(1.5);
    sheet->Q_Produtos->Post();
    EXPECT_EQ(Valor(QStringLiteral("select string_agg(codigo_empresa::text, ',') from kaldo_ven.liberacao_preco")),
              QStringLiteral("7302"));

    // Key 0 stands for all companies. Rows can still be listed, but a release needs one company,
    // so the post is refused and the count stays at 1.
    sheet->dblEmpresa->SetKeyValue(0);
    sheet->b_execute->Click();
    ASSERT_TRUE(Linha("7302"));
    sheet->Q_Produtos->Edit();
    P("PRECO_LIBERADO")->SetAsFloat(1);
    ui.ExpectMessage(mtWarning, QStringLiteral("Selecione uma empresa para liberar preços."));
    EXPECT_THROW(sheet->Q_Produtos->Post(), EAbort);
    EXPECT_EQ(Valor(QStringLiteral("select count(1) from kaldo_ven.liberacao_preco")), QStringLiteral("1"));
}

TEST_F(PlanilhaTest, DefaultProductsAreAddedBySearchAndDeletedOnConfirmation) {
    auto* padrao = CreateForm<TF_LiberacaoPrecoProdutoPadrao>(form);
    padrao->FormShow(nullptr);
    EXPECT_EQ(padrao->Q_ProdutosPadrao->RecordCount(), 1);
    ui.ExpectModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& p) {
        // Product 7302 is already a default and is left out of the search, so the same product
        // cannot be picked twice.
        EXPECT_EQ(p.Query->RecordCount(), 1);   // only the product that is not default
        EXPECT_EQ(p.Query->FieldByName(QStringLiteral("Código"))->AsString(), QStringLiteral("7301"));
        EXPECT_TRUE(ui.robot.Click(p.B_OK).Ok());
    });
    padrao->B_AdicionaClick(nullptr);
    EXPECT_EQ(padrao->Q_ProdutosPadrao->RecordCount(), 2);
    ASSERT_TRUE(padrao->Q_ProdutosPadrao->Locate(QStringLiteral("CODIGO_PRODUTO"), QStringLiteral("7302")));
    ui.ExpectConfirm(QStringLiteral("Deseja excluir registro?"), mrYes);
    padrao->B_ExcluiClick(nullptr);
    EXPECT_EQ(Valor(QStringLiteral("select string_agg(sequencial_produto::text, ',') from kaldo_ven.liberacao_preco_produto")),
              QStringLiteral("7301"));
    padrao->Free();
}

namespace {

void SalvaImagem(TForm& f, const char* nome) {
    const QByteArray dir = qgetenv("KALDO_SCREENSHOT_DIR");
    // Without the variable no image is written, but the test still opens the forms and checks
    // their contents.
    if (dir.isEmpty()) return;
    QDir().mkpath(QString::fromLocal8Bit(dir));
    const QString arquivo = QString::fromLocal8Bit(dir) + QLatin1Char('/') + QString::fromLatin1(nome);
    EXPECT_TRUE(f.Widget()->grab().toImage().save(arquivo)) << nome;
}

} // namespace

// tools/shot liberacao-preco liberacao-preco-detalhe liberacao-preco-planilha liberacao-preco-padrao
TEST_F(PlanilhaTest, ScreenshotsOfTheListTheDetailAsTheOrderFillsItTheSheetAndTheDefaults) {
    Faixa(1, 0, 10, "P");
    LiberacaoPeriodo(10, 7301, "2026-12-01", "2026-12-31", 9.35);
    LiberacaoPeriodo(11, 7302, "2026-12-10", "2026-12-12", 1234.5);
    // A release on the unit table, with a null condition. The list must show it along with the two
    // that have one, hence the count of 3.
    Liberacao(12, 7302, Variant(), "2026-11-20", 8, 7.8);
    form->Show();
    EXPECT_EQ(form->MainTable->RecordCount(), 3);
    SalvaImagem(*form, "liberacao_preco.png");

    TLiberacaoTelaPedido item;
    item.CODIGO_CLIENTE = 73010;
    item.CODIGO_EMPRESA = 7301;
    item.CODIGO_REPRESENTANTE = 73020;
    // The table is given by its number alone, without its key; the price of 10,0000 shown in the
    // detail comes from resolving that number.
    item.NUMERO_TABELA = QStringLiteral("1");
    item.CODIGO_PRODUTO = 7301;
    item.PRECO_LIBERADO = 9.5;
    item.DATA = EncodeDate(2026, 12, 10);
    item.SEQUENCIAL_CONDICAO_PAGAMENTO = 7301;
    item.CODIGO_CONDICAO_PAGAMENTO = QStringLiteral("30");
    item.SEQUENCIAL_ITEM_PEDIDO = 7399;
    D()->vLiberacaoTelaPedido.assign(1, item);
    ui.ExpectModal<TF_LiberacaoPrecoDetalhe>([&](TF_LiberacaoPrecoDetalhe& d) {
        EXPECT_EQ(d.DBText4->Caption(), QStringLiteral("10,0000"));
        SalvaImagem(d, "liberacao_preco_detalhe.png");
        ui.ExpectConfirm(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
        EXPECT_TRUE(ui.robot.Click(d.B_Sair).Ok());
    });
    form->B_NovoClick(form->B_Novo);
    D()->vLiberacaoTelaPedido.clear();

    Abre("1");
    sheet->Show();
    // Show fires the form's show event again after Abre has already run the handler, so the period
    // is entered and the rows are listed once more before the picture.
    sheet->AdrockDateTimeEdit1->SetDate(EncodeDate(2026, 12, 10));
    sheet->AdrockDateTimeEdit2->SetDate(EncodeDate(2026, 12, 12));
    sheet->b_execute->Click();
    ASSERT_TRUE(Linha("7302"));
    // The stored 1234.5 is displayed with a dot for thousands, a decimal comma and two decimals.
    EXPECT_EQ(P("PRECO_LIBERADO")->DisplayText(), QStringLiteral("1.234,50"));
    sheet->DTVProduto->Controller()->SetFocusedColumn(sheet->DTVProdutoVENDA_LIBERADA);
    SalvaImagem(*sheet, "liberacao_preco_planilha.png");

    auto* padrao = CreateForm<TF_LiberacaoPrecoProdutoPadrao>(sheet);
    padrao->Show();
    SalvaImagem(*padrao, "liberacao_preco_padrao.png");
    // Created with the sheet as owner, so it is freed here, before TearDown frees the sheet.
    padrao->Free();
}

TEST_F(PlanilhaTest, AQuantityTablePricesTheTypedQuantityAndRedeLocksTheQuantityColumn) {
    // The company parameter opens the quantity column for editing on an ordinary table. It is set
    // before Abre so that the sheet finds it when it loads.
    Run(QStringLiteral("update kaldo_ven.parametros set liberar_preco_acordo_qtde_neg = 1 where codigo_empresa = 7301"));
    Abre("1");
    EXPECT_TRUE(sheet->DTVProdutoPESO_MINIMO->Options()->Editing());
    EXPECT_EQ(sheet->DTVProdutoPESO_MINIMO->Caption(), QStringLiteral("Peso Mínimo"));
    sheet->CheckBox1->SetChecked(true);
    // The handler is called explicitly after the box is set, to apply the lock to the column.
    sheet->CheckBox1Click(nullptr);
    EXPECT_FALSE(sheet->DTVProdutoPESO_MINIMO->Options()->Editing());

    sheet->NumEdit3->SetText(QStringLiteral("3"));
    sheet->NumEdit3Exit(nullptr);
    EXPECT_EQ(sheet->v_variacao_unidade_vendida, 1);
    EXPECT_TRUE(sheet->DTVProdutoPESO_MINIMO->Options()->Editing());   // the quantity table wins over "Rede"
    EXPECT_EQ(sheet->DTVProdutoPESO_MINIMO->Caption(), QStringLiteral("Qtde Prevista"));
    NovaLinha("7301");
    // With no quantity typed yet, the new row takes the first band's 18. Typing 15 moves it to the
    // second band, so the validation must replace the price with 17 as well as store the quantity.
    EXPECT_DOUBLE_EQ(P("PRECO_ANTERIOR")->AsFloat(), 18);
    Variant v = QStringLiteral("15");
    QString erro;
    bool falha = false;
    sheet->DTVProdutoPESO_MINIMOPropertiesValidate(sheet->DTVProdutoPESO_MINIMO, v, erro, falha);
    EXPECT_DOUBLE_EQ(P("PRECO_ANTERIOR")->AsFloat(), 17);
    EXPECT_DOUBLE_EQ(P("PESO_MINIMO_LIBERACAO")->AsFloat(), 15);
    sheet->Q_Produtos->Cancel();
}

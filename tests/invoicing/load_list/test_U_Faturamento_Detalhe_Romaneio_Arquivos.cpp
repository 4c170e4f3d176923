// The load-list detail screen's sub-records and files, opened through
// "F&echamento" on the demo's load list 25001 (orders 25101 and 25102).
#include "invoicing/load_list/U_Faturamento_Detalhe_Romaneio.h"

#include "forms/base/C_PesquisaGlobal5.h"
#include "invoicing/load_list/U_FaturamentoRemessaFormacaoLote.h"
#include "invoicing/load_list/U_Faturamento_Detalhe_RomaneioValePedagio.h"
#include "invoicing/load_list/U_Faturamento_Detalhe_Romaneio_Remessa.h"
#include "tests/invoicing/FaturamentoFixture.h"

#include "platform/ui/cxGrid.h"
#include "platform/ui/cxGridRobot.h"

#include <QFile>
#include <QTemporaryDir>
#include <QWidget>

using namespace vcl;
using namespace kaldo;
using namespace kaldo::test;
using namespace Qt::StringLiterals;
using vcl::test::ActionResult;

namespace {

using Detalhe = TF_Faturamento_Detalhe_Romaneio;

// Runs the load-list screen against load list 25001 and opens its detail screen as a modal dialog,
// inside which each test's script acts. A test first changes the database with Executa or Armazem,
// repeats the search so the screen sees the change, and then passes its script to Fechamento.
// Expected messages and dialogs are queued before the click that causes them. Results are read
// back with Valor, partly while the dialog is open and partly after it closes. Limpa resets the
// load list on both sides of a test, and Depois collects whatever else must be restored.
class DetalheArquivos : public Faturamento {
protected:
    void SetUp() override {
        Faturamento::SetUp();
        // The reset comes before the screen opens and searches, so the rows it loads are not those
        // an earlier run left behind.
        Limpa();
        Abre();
        PesquisaTudo();
    }
    void TearDown() override {
        Faturamento::TearDown();
        Limpa();
        // Restoring statements run last registered first, so a later change is undone before the
        // one it was built on.
        for (auto it = depois_.rbegin(); it != depois_.rend(); ++it) Executa(*it);
    }
    // Returns load list 25001 to its starting state and removes the 27501 to 27503 helper rows.
    // Only lots flagged importado_remessa = 1 are deleted, so lots of the same items that did not
    // come from a file survive. With local_expedicao back to 'L', the warehouse tab is hidden
    // again unless Armazem is called.
    static void Limpa() {
        Executa(u"DELETE FROM kaldo_ven.item_pedido_lote WHERE importado_remessa = 1"
                u" AND sequencial_item_pedido IN (25111, 25112, 25121);"
                u"DELETE FROM kaldo_ven.romaneio_divergencia WHERE sequencial_romaneio = 25001;"
                u"DELETE FROM kaldo_ven.layout_imp_campo WHERE id_layout_imp_registro = 27501;"
                u"DELETE FROM kaldo_ven.layout_imp_registro WHERE id_layout_imp_registro = 27501;"
                u"DELETE FROM kaldo_ven.armazem_exportacao WHERE id_armazem_exportacao = 27501;"
                u"DELETE FROM kaldo_mat.nota_entrada WHERE sequencial_nota_entrada BETWEEN 27501 AND 27503;"
                u"DELETE FROM kaldo_ven.romaneio_certificado WHERE sequencial_romaneio = 25001;"
                u"DELETE FROM kaldo_fis.romaneio_vale_pedagio WHERE sequencial_romaneio = 25001;"
                u"UPDATE kaldo_ven.romaneio SET arquivo_importado = NULL, local_expedicao = 'L',"
                u" id_armazem_exportacao = NULL, sequencial_nota_entrada = NULL, id_cte_pedido = NULL"
                u" WHERE sequencial_romaneio = 25001;"_s);
    }
    // For changes that Limpa does not cover. Register the restoring SQL before the first assertion
    // that can end the test, since TearDown runs even after a failed one.
    void Depois(const QString& sql) { depois_.push_back(sql); }

    // Marks load list 25001 as selected, then clicks the closing button, which shows the detail
    // screen and runs the script in it. The click returns only after the dialog has closed, so
    // capturing the script and the test's locals by reference is valid. A failed ASSERT inside a
    // script leaves only that script, not the whole test.
    ActionResult Fechamento(const std::function<void(Detalhe&)>& script) {
        TQuery* q = f->Q_Romaneio;
        EXPECT_TRUE(q->Locate(u"SEQUENCIAL_ROMANEIO"_s, 25001));
        // The selection has to be posted before the click; the button works on the marked row.
        q->Edit();
        q->FieldByName(u"SELECAO_EDOC"_s)->SetAsInteger(1);
        q->Post();
        ui.ExpectModal<Detalhe>([&](Detalhe& d) { script(d); });
        return ui.robot.Click(f->b_fechamento);
    }
    // After a change of the row (`alterado`) the close asks and is answered No.
    void Sai(Detalhe& d, bool alterado = false) {
        if (alterado) ui.ExpectConfirm(u"Dados alterados. Deseja gravar o registro?"_s, mrNo);
        EXPECT_TRUE(ui.robot.Click(d.B_Sair).Ok());
    }
    // Warehouse 27501 with a layout of order (6) and product (6): lines of 12.
    void Armazem() {
        // The layout cuts each line at fixed positions: characters 1 to 6 are the order and 7 to
        // 12 the product, so "025101025001" reads as order 25101, product 25001. Setting
        // local_expedicao to 'A' is what brings up the warehouse tab. The return note is filled in
        // as well, because the import refuses to start without one.
        Executa(u"INSERT INTO kaldo_ven.layout_imp_registro (id_layout_imp_registro, id_layout_integracao)"
                u" VALUES (27501, 27501);"
                u"INSERT INTO kaldo_ven.layout_imp_campo (id_layout_imp_campo, id_layout_imp_registro, nome,"
                u" posicao_inicial, tamanho) VALUES (27501, 27501, 'SEQUENCIAL_PEDIDO', 1, 6),"
                u" (27502, 27501, 'CODIGO_PRODUTO', 7, 6);"
                u"INSERT INTO kaldo_ven.armazem_exportacao (id_armazem_exportacao, id_layout_integracao_ret_fat,"
                u" id_entidade, descricao) VALUES (27501, 27501, 27501, 'Armazém Litoral');"
                u"INSERT INTO kaldo_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, data_emissao,"
                u" id_entidade_fornecedor) VALUES (27501, 7701, '2026-11-02', 27501);"
                u"UPDATE kaldo_ven.romaneio SET local_expedicao = 'A', id_armazem_exportacao = 27501,"
                u" sequencial_nota_entrada = 27501, id_cte_pedido = 25001 WHERE sequencial_romaneio = 25001;"_s);
        // The screen still holds the load list as it was at SetUp; without a new search the detail
        // would open on the old values.
        PesquisaTudo();
    }
    // Every call writes the same file name, and opening for writing truncates it, so a second call
    // replaces the first file. The local QFile closes on return, which flushes the bytes before
    // the import reads them. The text is passed as bytes so that line ends reach the reader
    // unchanged.
    QString Arquivo(const QByteArray& bytes) {
        const QString nome = dir.filePath(u"retorno.txt"_s);
        QFile a(nome);
        EXPECT_TRUE(a.open(QIODevice::WriteOnly));
        a.write(bytes);
        return nome;
    }

    QTemporaryDir dir;
    std::vector<QString> depois_;
};

} // namespace

// Follows one button through three clicks: import with divergences, undo, and import of a matching
// file. The first import records the file but creates no lots, the undo frees the load list again,
// and the last one creates its lot.
TEST_F(DetalheArquivos, AWarehouseFileWithMandatoryDivergencesStaysImportedUnappliedUntilUndone) {
    Armazem();
    EXPECT_TRUE(Fechamento([&](Detalhe& d) {
                    ASSERT_TRUE(d.TabExpedicaoArmazem->TabVisible());
                    EXPECT_EQ(d.B_importar->Caption(), u"&Importar"_s);
                    ASSERT_TRUE(ui.robot.SelectTab(d.TabExpedicaoArmazem).Ok());
                    EXPECT_EQ(d.DBTextArmazem->Caption(), u"Armazém Litoral"_s);
                    EXPECT_TRUE(d.DBEditNotaRetorno->Enabled());
                    EXPECT_GT(d.cxGridDBTableView2->DataController()->RecordCount(), 0);
                    // Enabled by hand so that the click reaches the handler whatever state the
                    // screen gave the button.
                    d.B_importar->SetEnabled(true);
                    // Order 25101 with a product it has, and one it does not.
                    ui.ExpectOpenFile(Arquivo("025101025001\n025101099999\n"));
                    // Both messages appear, in this order: divergences do not stop the file from
                    // counting as imported, only its lines from being applied.
                    ui.ExpectMessage(mtInformation, u"O Arquivo possui inconsistências. Por favor, verifique! "_s);
                    ui.ExpectMessage(mtInformation, u"Arquivo Importado com Sucesso! "_s);
                    EXPECT_TRUE(ui.robot.Click(d.B_importar).Ok());
                    // The caption tells which way the button works next; the same button now
                    // undoes the import.
                    EXPECT_EQ(d.B_importar->Caption(), u"Desfazer &Importar"_s);
                    EXPECT_TRUE(d.tbsInconsistencias->TabVisible());
                    // The details button shows the lots an import created, and here there are
                    // none.
                    EXPECT_FALSE(d.B_Detalhes->Enabled());
                    // While a file is imported its return note stays.
                    EXPECT_FALSE(d.DBEditNotaRetorno->Enabled());
                    EXPECT_EQ(d.DBEditNotaRetorno->Color(), clMenu);
                    EXPECT_FALSE(d.SpeedButton1->Enabled());
                    // The unknown product, and the order's totals that differ from what it shipped.
                    EXPECT_EQ(d.Q_Inconsistencias->RecordCount(), 2);
                    EXPECT_TRUE(ui.robot.SelectTab(d.tbsInconsistencias).Ok());
                    SalvaImagem(d.Widget()->grab().toImage(), u"detalhe_romaneio_armazem.png"_s);
                    // The items of both orders are checked, so a partial application of the valid
                    // first line would show up here too.
                    EXPECT_EQ(Valor(u"SELECT count(*) FROM kaldo_ven.item_pedido_lote WHERE importado_remessa = 1"
                                    u" AND sequencial_item_pedido IN (25111, 25112, 25121)"_s),
                              u"0"_s);
                    // The import's working table has to be empty again even when the lines were
                    // not applied.
                    EXPECT_EQ(Valor(u"SELECT count(*) FROM kaldo_ven.temp_remessa_armazenagem"_s), u"0"_s);

                    EXPECT_TRUE(ui.robot.Click(d.B_importar).Ok());   // undo
                    EXPECT_EQ(d.B_importar->Caption(), u"&Importar"_s);
                    EXPECT_FALSE(d.tbsInconsistencias->TabVisible());
                    EXPECT_TRUE(d.DBEditNotaRetorno->Enabled());
                    EXPECT_EQ(d.DBEditNotaRetorno->Color(), clWindow);
                    // The undo has to reach the database as well as the screen: the load list no
                    // longer names an imported file.
                    EXPECT_EQ(Valor(u"SELECT count(*) FROM kaldo_ven.romaneio WHERE sequencial_romaneio = 25001"
                                    u" AND arquivo_importado IS NULL"_s),
                              u"1"_s);

                    // A clean file is applied: its lines become boxes and "&Detalhes" opens.
                    ui.ExpectOpenFile(Arquivo("025101025001\n"));
                    ui.ExpectMessage(mtInformation, u"Arquivo Importado com Sucesso! "_s);
                    EXPECT_TRUE(ui.robot.Click(d.B_importar).Ok());
                    EXPECT_TRUE(d.B_Detalhes->Enabled());
                    ui.ExpectModal<TF_Faturamento_Detalhe_Romaneio_Remessa>(
                        [&](TF_Faturamento_Detalhe_Romaneio_Remessa& r) {
                            // The file has one line, so exactly one lot is listed.
                            EXPECT_EQ(r.Q_Item_Pedido_Lote->RecordCount(), 1);
                            EXPECT_TRUE(ui.robot.Click(r.B_Sair).Ok());
                        });
                    EXPECT_TRUE(ui.robot.Click(d.B_Detalhes).Ok());
                    // The import saved the load list first: nothing is pending.
                    EXPECT_TRUE(ui.robot.Click(d.B_Sair).Ok());
                }).Ok());
}

// The first line is valid and the second is not, which shows that a reading error discards the
// whole file and not just the bad line.
TEST_F(DetalheArquivos, AFileThatCannotBeReadLeavesNothingStoredAndTheImportCaption) {
    Armazem();
    EXPECT_TRUE(Fechamento([&](Detalhe& d) {
                    ASSERT_TRUE(ui.robot.SelectTab(d.TabExpedicaoArmazem).Ok());
                    d.B_importar->SetEnabled(true);
                    ui.ExpectOpenFile(Arquivo("025101025001\nABCDEF025001\n"));
                    ui.ExpectMessageBox(u"Arquivo de retorno, linha 2: campo SEQUENCIAL_PEDIDO inválido (\"ABCDEF\")."_s,
                                        QString());
                    // The error surfaces as a failed click, unlike a refusal by message, after
                    // which the click still ends Ok.
                    EXPECT_TRUE(ui.robot.Click(d.B_importar).Failed());
                    EXPECT_EQ(d.B_importar->Caption(), u"&Importar"_s);
                    // The error must not leave a transaction open, or later statements on this
                    // connection would silently join it.
                    EXPECT_FALSE(DatabaseByName(u"Data_Base"_s)->InTransaction());
                    EXPECT_EQ(Valor(u"SELECT count(*) FROM kaldo_ven.romaneio WHERE sequencial_romaneio = 25001"
                                    u" AND arquivo_importado IS NULL"_s),
                              u"1"_s);
                    // No confirmation is queued, so leaving must not find pending changes after
                    // the failed import.
                    EXPECT_TRUE(ui.robot.Click(d.B_Sair).Ok());
                }).Ok());
}

// Uses the load list as Limpa leaves it: shipped locally and without vouchers. That decides which
// tabs are visible and gives the alter and delete buttons an empty list to work on.
TEST_F(DetalheArquivos, EmptyVoucherListsAlterAndDeleteNothingAndTheLotTabNeedsAnExportCategory) {
    EXPECT_TRUE(Fechamento([&](Detalhe& d) {
                    EXPECT_TRUE(d.tbsValePedagio->TabVisible());
                    EXPECT_TRUE(d.tbsPagamentoFrete->TabVisible());
                    EXPECT_FALSE(d.tabRemessaFormacaoLote->TabVisible());
                    EXPECT_FALSE(d.TabExpedicaoArmazem->TabVisible());
                    EXPECT_TRUE(d.Q_CteValePedagio->IsEmpty());
                    ASSERT_TRUE(ui.robot.SelectTab(d.tbsTransporte).Ok());
                    ASSERT_TRUE(ui.robot.SelectTab(d.tbsValePedagio).Ok());
                    // No dialog and no message is queued for these two clicks, since on an empty
                    // list both have nothing to act on.
                    EXPECT_TRUE(ui.robot.Click(d.btnAlterarValePedagio).Ok());
                    EXPECT_TRUE(ui.robot.Click(d.btnExcluirValePedagio).Ok());
                    EXPECT_FALSE(d.B_ModPagFrete->Enabled());
                    // Importing weights stops the typing in the item grid.
                    EXPECT_TRUE(d.B_ImportarPesos->Visible());
                    EXPECT_FALSE(d.B_ImportarPesos->Enabled());
                    // The box is set and its handler is called directly inside Run, so the effect
                    // is checked without depending on a simulated mouse click.
                    ui.robot.Run(d.cbImportarPesos, [&] {
                        d.cbImportarPesos->SetChecked(true);
                        d.CheckBox1Click(d.cbImportarPesos);
                    });
                    EXPECT_TRUE(d.B_ImportarPesos->Enabled());
                    // Typed and imported weights exclude each other: ticking the box enables the
                    // import button and closes the grid for editing.
                    EXPECT_FALSE(d.grdFamiliaGrupoDBTableView1->OptionsData()->Editing());
                    Sai(d);
                }).Ok());
}

// Checks how a posted item turns quantity and gross weight into stored weights, and how the items'
// flags decide the flag of their order. It changes shared demo rows, so the old values are put
// back through Depois.
TEST_F(DetalheArquivos, ItemsWithoutReaderStoreTypedQuantityAndGrossWeightAndMarkTheirOrder) {
    // Read before the update below, because the restoring statement needs the original value.
    const QString ramo = Valor(u"SELECT ramo_atividade FROM kaldo_fis.empresa WHERE codigo_empresa = 1"_s);
    // Company branch 'OUTR' selects the Vordaline variant of the item tab; with the demo's own
    // value the plain TabPedidoSemLeitor is shown, as the weighing test asserts. Product 25002
    // gets a package weighing 0.5, which makes the net weight differ from the gross.
    Executa(u"UPDATE kaldo_fis.empresa SET ramo_atividade = 'OUTR' WHERE codigo_empresa = 1;"
            u"INSERT INTO kaldo_ven.embalagem (id_embalagem, peso) VALUES (27501, 0.5);"
            u"UPDATE kaldo_ven.produto SET id_embalagem = 27501 WHERE sequencial_produto = 25002;"_s);
    // The product lets go of package 27501 before the package is deleted. The quantities are
    // written back as fixed values because the posts below overwrite them.
    Depois(u"UPDATE kaldo_fis.empresa SET ramo_atividade = '%1' WHERE codigo_empresa = 1;"_s.arg(ramo) +
           u"UPDATE kaldo_ven.produto SET id_embalagem = NULL WHERE sequencial_produto = 25002;"
           u"DELETE FROM kaldo_ven.embalagem WHERE id_embalagem = 27501;"
           u"UPDATE kaldo_ven.pedido SET expedido = 1 WHERE sequencial_pedido IN (25101, 25102);"
           u"UPDATE kaldo_ven.item_pedido i SET quantidade_faturar = v.qtd, quantidade_expedido = v.exp,"
           u" quantidade_peso = v.peso, quantidade_peso_bruto = NULL, expedido = 1"
           u" FROM (VALUES (25111, 400, 40, 400), (25112, 100, 5, 100), (25121, 150, 7, 150)) v(item, qtd, exp, peso)"
           u" WHERE i.sequencial_item_pedido = v.item;"_s);
    // Confirms the new branch was really stored; otherwise the tab assertions below would fail for
    // a misleading reason.
    const QString antes = Valor(u"SELECT ramo_atividade FROM kaldo_fis.empresa WHERE codigo_empresa = 1"_s);
    ASSERT_EQ(antes, u"OUTR"_s);
    // Done before the detail opens, so that the screen finds one open item in order 25101 while
    // order 25102 has none.
    Executa(u"UPDATE kaldo_ven.item_pedido SET expedido = 0 WHERE sequencial_item_pedido = 25112"_s);
    EXPECT_TRUE(Fechamento([&](Detalhe& d) {
                    ASSERT_TRUE(d.TabPedidoSemLeitorVordaline->TabVisible());
                    EXPECT_FALSE(d.TabPedidoSemLeitor->TabVisible());
                    TQuery* q = d.Q_ItensSemLeitorVordaline;
                    ASSERT_EQ(q->RecordCount(), 3);
                    // One item of order 25101 is not expedited: the order is not.
                    EXPECT_EQ(Valor(u"SELECT expedido FROM kaldo_ven.pedido WHERE sequencial_pedido = 25101"_s), u"0"_s);
                    EXPECT_EQ(Valor(u"SELECT expedido FROM kaldo_ven.pedido WHERE sequencial_pedido = 25102"_s), u"1"_s);
                    // Without a gross weight the typed quantity serves as both weights: 12 and 0
                    // give "12/12". With one, the packages are subtracted: 10 packages of 0.5
                    // weigh 5, and 250 less 5 is 245, hence "245/250".
                    struct Caso {
                        int item;
                        double quantidade, bruto;
                        const char* gravado;
                    } casos[] = {{25111, 12, 0, "12/12"}, {25112, 10, 250, "245/250"}};
                    for (const Caso& c : casos) {
                        ASSERT_TRUE(q->Locate(u"SEQUENCIAL_ITEM_PEDIDO"_s, c.item));
                        q->Edit();
                        q->FieldByName(u"QUANTIDADE_EXPEDIDA"_s)->SetAsFloat(c.quantidade);
                        q->FieldByName(u"PESO_BRUTO"_s)->SetAsFloat(c.bruto);
                        q->Post();
                        EXPECT_EQ(Valor(u"SELECT quantidade_peso || '/' || quantidade_peso_bruto FROM kaldo_ven.item_pedido"
                                        u" WHERE sequencial_item_pedido = %1"_s.arg(c.item)),
                                  QString::fromLatin1(c.gravado));
                        // Storing must leave the cursor on the same item, or the user's next entry
                        // would land on another row.
                        EXPECT_EQ(q->FieldByName(u"SEQUENCIAL_ITEM_PEDIDO"_s)->AsFloat(), c.item);
                    }
                    // The cursor is still on item 25112, the last case: 10 times 0.5 gives 5.
                    EXPECT_EQ(q->FieldByName(u"PESO_EMBALAGEM"_s)->AsFloat(), 5);
                    ASSERT_TRUE(q->Locate(u"SEQUENCIAL_ITEM_PEDIDO"_s, 25111));
                    q->Edit();
                    q->FieldByName(u"QUANTIDADE_EXPEDIDA"_s)->SetAsFloat(0);
                    ui.ExpectMessage(mtWarning,
                                     u"Atenção! Quantidade não pode ser menor ou igual a zero. Por favor, verifique!"_s);
                    // The warning is followed by a silent abort that leaves the row in edit.
                    // Cancel is then needed, because moving the cursor with Locate would try to
                    // post the zero again.
                    EXPECT_THROW(q->Post(), EAbort);
                    q->Cancel();
                    // The flag is changed behind the screen's back. Posting item 25112 with
                    // nothing altered then makes the screen work out its order anew, and order
                    // 25101 becomes expedited now that no item is open.
                    Executa(u"UPDATE kaldo_ven.item_pedido SET expedido = 1 WHERE sequencial_item_pedido = 25112"_s);
                    ASSERT_TRUE(q->Locate(u"SEQUENCIAL_ITEM_PEDIDO"_s, 25112));
                    q->Edit();
                    q->Post();
                    EXPECT_EQ(Valor(u"SELECT expedido FROM kaldo_ven.pedido WHERE sequencial_pedido = 25101"_s), u"1"_s);
                    // Each item was stored by its own Post, so leaving raises no question about
                    // unsaved data.
                    Sai(d);
                }).Ok());
}

// The load list has no weighing, which is asserted first because the refusal depends on it.
TEST_F(DetalheArquivos, ObtainingTheWeightWithoutAWeighingIsRefused) {
    EXPECT_TRUE(Fechamento([&](Detalhe& d) {
                    ASSERT_TRUE(d.TabPedidoSemLeitor->TabVisible());
                    ASSERT_TRUE(d.MainTable->FieldByName(u"ID_PESAGEM"_s)->IsNull());
                    ui.ExpectMessage(mtError, u"Atenção: É necessário informar uma pesagem para poder obter o peso "
                                              u"correspondente. Por favor verifique!"_s);
                    // The refusal is only a message; the handler ends normally, so the click
                    // counts as Ok.
                    EXPECT_TRUE(ui.robot.Click(d.btnObterPeso).Ok());
                    Sai(d);
                }).Ok());
}

TEST_F(DetalheArquivos, TheReturnNoteIsChosenAmongTheWarehousesFreeNotesAndSavedWithTheLoadList) {
    Armazem();
    // 27502 is free, 27501 is taken by another load list, 27503 belongs to another entity.
    Executa(u"INSERT INTO kaldo_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, data_emissao,"
            u" id_entidade_fornecedor) VALUES (27502, 7702, '2026-11-03', 27501), (27503, 7703, '2026-11-04', 27999);"
            u"UPDATE kaldo_ven.romaneio SET sequencial_nota_entrada = NULL WHERE sequencial_romaneio = 25001;"
            u"INSERT INTO kaldo_ven.romaneio (sequencial_romaneio, codigo_empresa, situacao, sequencial_nota_entrada)"
            u" VALUES (27599, 1, 'C', 27501)"_s);
    // Load list 27599 lies outside what Limpa removes. It exists only to occupy note 27501.
    Depois(u"DELETE FROM kaldo_ven.romaneio WHERE sequencial_romaneio = 27599"_s);
    // Armazem searched while the note was still set; this search loads the load list without it.
    PesquisaTudo();
    EXPECT_TRUE(Fechamento([&](Detalhe& d) {
                    ASSERT_TRUE(ui.robot.SelectTab(d.TabExpedicaoArmazem).Ok());
                    d.B_importar->SetEnabled(true);
                    // The missing note is reported before any file is asked for, so no open-file
                    // answer is queued.
                    ui.ExpectMessage(mtError, u"É necessário informar a Nota de Retorno! "_s);
                    EXPECT_TRUE(ui.robot.Click(d.B_importar).Ok());
                    // Only the free note of the warehouse's entity is offered.
                    ui.ExpectModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& p) {
                        ASSERT_EQ(p.Query->RecordCount(), 1);
                        // Of the three notes only 27502 passes: load list 27599 holds 27501, and
                        // 27503 belongs to entity 27999 where the warehouse has 27501.
                        EXPECT_EQ(p.Query->Fields()[1]->AsFloat(), 27502);
                        EXPECT_TRUE(ui.robot.Click(p.B_OK).Ok());
                    });
                    EXPECT_TRUE(ui.robot.PressKey(d.DBEditNotaRetorno, VK_F3).Ok());
                    TDataSet* r = d.MainTable;
                    // Choosing a note fills three fields at once: its key, its number and its
                    // date, stored as 2026-11-03 and shown day first.
                    EXPECT_EQ(r->FieldByName(u"SEQUENCIAL_NOTA_ENTRADA"_s)->AsFloat(), 27502);
                    EXPECT_EQ(r->FieldByName(u"NOTA_ENTRADA"_s)->AsFloat(), 7702);
                    EXPECT_EQ(r->FieldByName(u"DATA_EMISSAO"_s)->AsString(), u"03/11/2026"_s);
                    // A key typed over it takes that note's number and date.
                    ASSERT_TRUE(ui.robot.TypeOver(d.DBEditNotaRetorno, u"27503"_s).Ok());
                    // Typing alone looks nothing up; moving the focus to the grid leaves the edit
                    // and triggers the search for the note.
                    ASSERT_TRUE(ui.robot.Focus(d.cxGrid2).Ok());
                    EXPECT_EQ(r->FieldByName(u"NOTA_ENTRADA"_s)->AsFloat(), 7703);
                    // Goes back to 27502, so that the save below stores the note the last
                    // assertion expects.
                    ASSERT_TRUE(ui.robot.TypeOver(d.DBEditNotaRetorno, u"27502"_s).Ok());
                    ASSERT_TRUE(ui.robot.Focus(d.cxGrid2).Ok());
                    EXPECT_EQ(r->FieldByName(u"NOTA_ENTRADA"_s)->AsFloat(), 7702);
                    EXPECT_TRUE(ui.robot.Click(d.B_Grava).Ok());
                }).Ok());
    EXPECT_EQ(Valor(u"SELECT sequencial_nota_entrada FROM kaldo_ven.romaneio WHERE sequencial_romaneio = 25001"_s),
              u"27502"_s);
}

// Takes certificate rows through the ways they can be stored (Enter on the last column, leaving
// the column, and saving the load list) and checks after each that rows without a number do not
// reach the table.
TEST_F(DetalheArquivos, CertificatesAreStoredOneByOneAndAnEmptyRowNever) {
    // Set before the detail opens, because the screen decides on the visibility of the certificate
    // tab while opening.
    Parametro(1, u"utiliza_controle_csn"_s, u"1"_s);
    // The carrier asks for a CT-e order when the load list is saved.
    Executa(u"UPDATE kaldo_ven.romaneio SET id_cte_pedido = 25001 WHERE sequencial_romaneio = 25001"_s);
    PesquisaTudo();
    // Lists the stored numbers in order of their key, so the text also shows the order of
    // insertion. With no rows the aggregate is null and the result is an empty string.
    auto guardados = [] {
        return Valor(u"SELECT string_agg(certificado_sanitario_nacional, ',' ORDER BY id_romaneio_certificado)"
                     u" FROM kaldo_ven.romaneio_certificado WHERE sequencial_romaneio = 25001"_s);
    };
    EXPECT_TRUE(Fechamento([&](Detalhe& d) {
                    ASSERT_TRUE(d.TabSheet3->TabVisible());
                    ASSERT_TRUE(ui.robot.SelectTab(d.TabSheet3).Ok());
                    TQuery* q = d.Q_Certificado;
                    ASSERT_TRUE(q->IsEmpty());
                    ui.ExpectMessageBox(u"Não existe nenhum registro para ser excluído!"_s, u".:: Advertência ::."_s);
                    EXPECT_TRUE(ui.robot.Click(d.Exclui1).Ok());
                    // With no row to alter, the menu entry is disabled, whereas deleting stays
                    // possible and answers with a message.
                    EXPECT_FALSE(d.Modifica1->Enabled());

                    // Leaving the column of an empty new row keeps it open and unstored.
                    EXPECT_TRUE(ui.robot.Click(d.Adiciona1).Ok());
                    EXPECT_EQ(q->State(), dsInsert);
                    // The exit handler is called directly, so the grid keeps its state and the row
                    // can be examined right after.
                    EXPECT_TRUE(ui.robot.Run(d.DBGrid2, [&] { d.DBGrid2ColExit(d.DBGrid2); }).Ok());
                    EXPECT_EQ(q->State(), dsInsert);
                    EXPECT_EQ(guardados(), QString());

                    // Enter on the last column stores the typed row and opens the next.
                    q->FieldByName(u"CERTIFICADO_SANITARIO_NACIONAL"_s)->SetAsString(u"CSN-0001"_s);
                    EXPECT_TRUE(ui.robot.PressKey(d.DBGrid2, VK_RETURN).Ok());
                    EXPECT_EQ(guardados(), u"CSN-0001"_s);
                    EXPECT_EQ(q->State(), dsInsert);
                    // The new row starts at the first column, ready for the next number.
                    EXPECT_EQ(d.DBGrid2->SelectedIndex(), 0);
                    // The column's exit stores what is typed as well.
                    q->FieldByName(u"CERTIFICADO_SANITARIO_NACIONAL"_s)->SetAsString(u"CSN-0002"_s);
                    EXPECT_TRUE(ui.robot.Run(d.DBGrid2, [&] { d.DBGrid2ColExit(d.DBGrid2); }).Ok());
                    EXPECT_EQ(guardados(), u"CSN-0001,CSN-0002"_s);
                    // The exit also opens the next empty row after storing, just as Enter does.
                    EXPECT_EQ(q->State(), dsInsert);

                    // Saving drops the empty new row and a stored row whose number was cleared.
                    q->Cancel();
                    ASSERT_TRUE(q->Locate(u"CERTIFICADO_SANITARIO_NACIONAL"_s, u"CSN-0002"_s));
                    q->Edit();
                    // The row is left in edit on purpose: the save has to post the pending change
                    // itself and then treat the emptied number as a deletion, leaving only
                    // CSN-0001.
                    q->FieldByName(u"CERTIFICADO_SANITARIO_NACIONAL"_s)->SetAsString(QString());
                    EXPECT_TRUE(ui.robot.Click(d.B_Grava).Ok());
                }).Ok());
    EXPECT_EQ(guardados(), u"CSN-0001"_s);
}

// Two vouchers are stored beforehand so that the total and the row chosen by the double click can
// be told apart from a single-row result.
TEST_F(DetalheArquivos, TheVoucherListTotalsItsValuesAndADoubleClickOpensTheVoucher) {
    Executa(u"INSERT INTO kaldo_fis.romaneio_vale_pedagio (id_romaneio_vale_pedagio, sequencial_romaneio,"
            u" fornecedor_cnpj, num_comprovante, responsavel_cnpj, valor) VALUES"
            u" (27501, 25001, '11222333000181', '1', '11222333000181', 350),"
            u" (27502, 25001, '11222333000181', '2', '11222333000181', 1234.5)"_s);
    EXPECT_TRUE(Fechamento([&](Detalhe& d) {
                    ASSERT_TRUE(ui.robot.SelectTab(d.tbsTransporte).Ok());
                    ASSERT_TRUE(ui.robot.SelectTab(d.tbsValePedagio).Ok());
                    TcxGridDBTableView* v = d.grdValePedagioDBTV;
                    // 350 plus 1234.5 is 1584.5, shown with a point for thousands, a comma for
                    // decimals and two places.
                    EXPECT_EQ(v->FooterText(v->Columns(3)), u"1.584,50"_s);
                    ui.ExpectModal<TF_Faturamento_Detalhe_RomaneioValePedagio>(
                        [&](TF_Faturamento_Detalhe_RomaneioValePedagio& p) {
                            // The dialog works on the detail screen's own query, so the cursor of
                            // that query shows which voucher was opened.
                            EXPECT_EQ(d.Q_CteValePedagio->FieldByName(u"NUM_COMPROVANTE"_s)->AsString(), u"2"_s);
                            EXPECT_TRUE(ui.robot.Click(p.B_Sair).Ok());
                        });
                    // Row indexes start at 0, so row 1 is the second voucher, the one numbered
                    // "2".
                    EXPECT_TRUE(vcl::test::DblClickCell(ui.robot, v, 1, v->Columns(1)).Ok());
                    Sai(d);
                }).Ok());
}

// The item editor's "Importação" tab on import note 168001 (the
// intermediary, the route, the exporter, the clearance state and the
// additions with their dialog), the trip expenses of "Despesa" and the
// storage remittance on note 136301, and the focus of the tax tabs.
#include "forms/base/C_PesquisaGlobal2.h"
#include "incoming/items/U_NotaEntradaDetalheItemAdicao_Novo.h"
#include "incoming/items/U_Nota_Entrada_Detalhe_Item_Despesa_Novo.h"
#include "platform/sys/SysUtils.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/cxGrid.h"
#include "platform/ui/ui.h"
#include "tests/incoming/ItemRetencaoFixture.h"

#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QWidget>

using namespace vcl;
using namespace kaldo;
using namespace kaldo::test;

namespace {

using Despesa = TF_Nota_Entrada_Detalhe_Item_Despesa_Novo;
using Adicao = TF_NotaEntradaDetalheItemAdicao_Novo;

// Adds to the base fixture the helpers for the expense dialog and the removal of rows that the
// tests insert with fixed keys. Checks go two ways: through the form's controls and datasets, and
// through SQL that reads the tables directly, which shows what was really stored and not just what
// the form displays.
class ImportacaoItem : public ItemRetencao {
protected:
    // Each statement names a fixed key, so it simply matches nothing when the test that ran did
    // not insert that row. The item line of note 168004 goes before the note whose key it carries.
    // The first update takes back the category switch made by TerceiraDespesa, and the base
    // fixture's own teardown comes last.
    void TearDown() override {
        Run(Q("UPDATE kaldo_mat.categoria_nota_entrada SET objeto_custo_item_nota_entrada = NULL WHERE sequencial_categoria_entrada = 136001"));
        Run(Q("DELETE FROM kaldo_fis.conta_contabil WHERE codigo_conta_contabil = 168090"));
        Run(Q("DELETE FROM kaldo_ger.empenho WHERE codigo_empenho = 168090"));
        Run(Q("DELETE FROM kaldo_mat.fornecedor WHERE codigo_fornecedor = 168093"));
        Run(Q("DELETE FROM kaldo_ven.item_saida_produto WHERE id_item_saida_produto = 168004"));
        Run(Q("DELETE FROM kaldo_mat.nota_saida WHERE sequencial_nota_saida = 168004"));
        ItemRetencao::TearDown();
    }
    // The expense ids the dialog offers, in its order.
    static QList<int> Despesas(Despesa& d) {
        QList<int> r;
        // Walks the dialog's own dataset, so the result reflects the last search that was run, and
        // the cursor is left past the last row. A caller that needs a particular row has to
        // position the dataset again afterwards.
        for (d.Q_ViagemDespesa->First(); !d.Q_ViagemDespesa->Eof(); d.Q_ViagemDespesa->Next())
            r << d.Q_ViagemDespesa->FieldByName(Q("ID_CTE_VIAGEM_DESPESA"))->AsInteger();
        return r;
    }
    // Only fills in the three search criteria; nothing is queried until btnLocalizar is clicked.
    // Column and operator are given by their captions in the combos, so renaming a caption in the
    // dialog means changing the callers too.
    static void Pesquisa(Despesa& d, const char* campo, const char* operador, const char* texto) {
        d.ComboCampo->SetItemIndex(d.ComboCampo->Items()->IndexOf(Q(campo)));
        d.ComboBox2->SetItemIndex(d.ComboBox2->Items()->IndexOf(Q(operador)));
        d.edPesquisa->SetText(Q(texto));
    }
    // SELECIONADO holds 1 or 0, so its sum is the number of marked rows. The loop runs over the
    // dataset and not over the grid's filtered view, so rows hidden by the grid filter are counted
    // as well.
    static int Selecionados(Despesa& d) {
        int n = 0;
        for (d.Q_ViagemDespesa->First(); !d.Q_ViagemDespesa->Eof(); d.Q_ViagemDespesa->Next())
            n += d.Q_ViagemDespesa->FieldByName(Q("SELECIONADO"))->AsInteger();
        return n;
    }
    // A third expense of the supplier on the company's account, with a quoted description of its account.
    // (The category distributes its items, so the distribution tab and "Despesa" show.)
    void TerceiraDespesa() {
        Run(Q("UPDATE kaldo_mat.categoria_nota_entrada SET objeto_custo_item_nota_entrada = 1 WHERE sequencial_categoria_entrada = 136001"));
        // Account, commitment and expense are inserted in this order because each names the key of
        // the one before. The doubled quotes are SQL escapes: the stored description is Pedágio
        // 'Rota 50%' Sul, with real quotes and a percent sign for the search cases to find.
        Run(Q("INSERT INTO kaldo_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao)"
              " VALUES (168090, 1364, '168090', 'Pedágio ''Rota 50%'' Sul') ON CONFLICT DO NOTHING"));
        Run(Q("INSERT INTO kaldo_ger.empenho (codigo_empenho, descricao, codigo_grupo_empenho, codigo_conta_contabil)"
              " VALUES (168090, 'Pedágios', 137901, 168090) ON CONFLICT DO NOTHING"));
        // This expense has no vehicle and a quantity of 0. A search by vehicle code 137901
        // therefore leaves it out, and its stored line has one part fewer than those of the other
        // two expenses.
        Run(Q("INSERT INTO kaldo_fis.cte_viagem_despesa (id_cte_viagem_despesa, id_cte_viagem, descricao, codigo_fornecedor,"
              " codigo_conta_contabil, quantidade, despesa_valor) VALUES (168090, 168001, 'Pedágio', 136001, 168090, 0, 12.80)"));
    }
};

TEST_F(ImportacaoItem, TheIntermediaryTheRouteTheExporterAndTheClearanceStateFollowTheirCodes) {
    Run(Q("INSERT INTO kaldo_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, situacao) VALUES (168093, 136002, 'Inativa', 'I')"
          " ON CONFLICT DO NOTHING"));
    NoEditor(168001, [&](Editor& e) {
        EXPECT_TRUE(e.TS_Importacao->TabVisible());
        ASSERT_TRUE(ui.robot.SelectTab(e.TS_Importacao).Ok());
        // The demo item: by account and order (2), by sea (1) with 25.00.
        EXPECT_EQ(e.rgTipoIntermediador->ItemIndex(), 1);
        // The radio groups count from 0 while the stored codes count from 1: code 2 shows as index
        // 1 and code 1 as index 0. The same shift holds when writing, so index 0 stores 1 below
        // and index 3 stores 4.
        EXPECT_TRUE(e.DBIntermediador->Visible());
        EXPECT_EQ(e.rgViaTransporteIntermediador->ItemIndex(), 0);
        EXPECT_TRUE(e.DBEValorAdicionalRenovacao->Visible());
        // An intermediary typed, then own account: hidden and both values cleared.
        ASSERT_TRUE(ui.robot.SelectTab(e.TS_Geral).Ok());
        // Writing to the field does not move the focus, so the exit handler that looks up the name
        // has to be called by hand. The same pair of steps, field then handler, is used for the
        // exporter, the clearance state, the maker and the remittance number.
        F(e, "IMPORT_ID_ENTIDADE_INTER")->SetAsInteger(168002);
        e.DBIntermediadorExit(e.DBIntermediador);
        EXPECT_EQ(F(e, "NOME_INTERMEDIADOR")->AsString(), Q("Trading Importadora"));
        EXPECT_TRUE(ui.robot.Select(e.rgTipoIntermediador, 0).Ok());
        EXPECT_FALSE(e.DBIntermediador->Visible());
        EXPECT_TRUE(F(e, "NOME_INTERMEDIADOR")->IsNull());
        EXPECT_TRUE(F(e, "IMPORT_ID_ENTIDADE_INTER")->IsNull());
        EXPECT_EQ(F(e, "IMPORT_TIPO_INTERMEDIADOR")->AsInteger(), 1);
        // "Aérea" after "Marítima": the additional value goes to 0 and hides.
        EXPECT_DOUBLE_EQ(F(e, "IMPORT_VALOR_ADICIONAL_RENOV")->AsFloat(), 25.00);
        EXPECT_TRUE(ui.robot.Select(e.rgViaTransporteIntermediador, 3).Ok());
        EXPECT_EQ(e.rgViaTransporteIntermediador->Items()->Strings(3), Q("Aérea"));
        // The additional value becomes 0 here, whereas the intermediary's fields above become
        // null. The check for 25.00 just before the selection makes sure that there was a value to
        // reset.
        EXPECT_DOUBLE_EQ(F(e, "IMPORT_VALOR_ADICIONAL_RENOV")->AsFloat(), 0);
        EXPECT_EQ(F(e, "TPVIA_TRANSPORTE_INTERMEDIARIO")->AsInteger(), 4);
        EXPECT_FALSE(e.DBEValorAdicionalRenovacao->Visible());
        // Exporter: an inactive supplier is cleared silently, an active one fills name and entity.
        struct Caso {
            int codigo;
            const char* razao;
            int entidade;   // 0: cleared
        } casos[] = {{168093, "", 0}, {136001, "Fornecedora de Embalagens Ltda", 136001}};
        // The inactive supplier comes first and must leave the name empty and the entity null; no
        // message is expected for it. The active supplier then shows that the same handler fills
        // both fields again after a refusal.
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.codigo);
            F(e, "CODIGO_FORNECEDOR_EXPORTADOR")->SetAsInteger(c.codigo);
            e.DBEdtExportadorExit(e.DBEdtExportador);
            EXPECT_EQ(F(e, "RAZAO_FORNECEDOR_EXPORTADOR")->AsString(), Q(c.razao));
            EXPECT_EQ(F(e, "ID_ENTIDADE_EXPORTADOR")->AsInteger(), c.entidade);
            // AsInteger gives 0 for a null field as well as for a stored 0, so the check above
            // can't tell them apart. This one demands a real null for the refused supplier and a
            // value for the accepted one.
            EXPECT_EQ(F(e, "ID_ENTIDADE_EXPORTADOR")->IsNull(), c.entidade == 0);
        }
        // The clearance state: the search leaves "EX" out, and "EX" typed has no name.
        ASSERT_TRUE(ui.robot.SelectTab(e.TabSheet3).Ok());
        // The handler is registered before the click that opens the dialog, and runs while that
        // click is still in progress. Registering it afterwards would be too late, since the modal
        // dialog has to be answered before the click can return. The other dialogs and messages in
        // these tests follow the same order.
        ui.ExpectModal<TF_PesquisaGlobal2>([&](TF_PesquisaGlobal2& p) {
            EXPECT_FALSE(p.Query->Locate(Q("UF"), Q("EX")));
            ASSERT_TRUE(p.Query->Locate(Q("UF"), Q("PR")));
            ui.robot.Click(p.B_OK);
        });
        EXPECT_TRUE(ui.robot.Click(e.B_UF_Desembaracao).Ok());
        EXPECT_EQ(F(e, "UF_DESEMBARACO_DESCRICAO")->AsString(), Q("Paraná"));
        // Typing the code goes around the search list, so the exit handler has to deal with "EX"
        // itself. The description still holds "Paraná" from the search at this point, which means
        // the empty result proves that the old name was removed.
        F(e, "UF_DESEMBARACO")->SetAsString(Q("EX"));
        e.DBEdit66Exit(e.DBEdit66);
        EXPECT_TRUE(F(e, "UF_DESEMBARACO_DESCRICAO")->AsString().isEmpty());
        Concluido();
    });
}

TEST_F(ImportacaoItem, AnAdditionNeedsItsNumberThenItsMakerAndIsStoredUnderTheItemSavedFirst) {
    NoEditor(168001, [&](Editor& e) {
        ASSERT_TRUE(ui.robot.SelectTab(e.TS_Importacao).Ok());
        ASSERT_TRUE(ui.robot.SelectTab(e.TS_Adicao).Ok());
        EXPECT_EQ(e.Q_Adicao->RecordCount(), 1);
        // Left as an unsaved change on the item. The SQL query inside the dialog can find this
        // text only if the click on the add button posted the item before opening the dialog.
        F(e, "LOCAL_DESEMBARACO")->SetAsString(Q("Porto de Paranaguá"));
        ui.ExpectModal<Adicao>([&](Adicao& a) {
            // The item was stored before the dialog opened.
            EXPECT_EQ(Valor(Q("SELECT local_desembaraco FROM kaldo_mat.item_entrada WHERE sequencial_item_entrada = 168001")),
                      Q("Porto de Paranaguá"));
            TDataSet* q = a.MainTable;
            EXPECT_EQ(q->State(), dsInsert);
            EXPECT_EQ(q->FieldByName(Q("SEQUENCIAL_ITEM_ENTRADA"))->AsInteger(), 168001);
            // The addition already has its own key while the dataset is still in insert state, so
            // the key is assigned when the dialog starts the row and not when it is saved.
            EXPECT_GT(q->FieldByName(Q("ID_ITEM_ENTRADA_ADICAO"))->AsFloat(), 0);
            // The checks run one at a time: without a number only the first message appears, and
            // once the number is 2 the maker's message takes its place. Both clicks end as
            // aborted, and the count of 1 afterwards confirms that neither attempt stored a row.
            ui.ExpectMessage(mtWarning, Q("O campo número adição deve ser informado!"));
            EXPECT_TRUE(ui.robot.Click(a.B_Grava).Aborted());
            q->FieldByName(Q("NUMERO_ADICAO"))->SetAsInteger(2);
            ui.ExpectMessage(mtWarning, Q("Código do Fabricante inválido ou não informado!"));
            EXPECT_TRUE(ui.robot.Click(a.B_Grava).Aborted());
            EXPECT_EQ(Valor(Q("SELECT count(*) FROM kaldo_mat.item_entrada_adicao WHERE sequencial_item_entrada = 168001")), Q("1"));
            q->FieldByName(Q("CODIGO_FORNECEDOR"))->SetAsInteger(136001);
            a.DBEdtCodFabricanteExit(a.DBEdtCodFabricante);
            EXPECT_EQ(q->FieldByName(Q("RAZAO_SOCIAL_FABRICANTE"))->AsString(), Q("Fornecedora de Embalagens Ltda"));
            q->FieldByName(Q("DESCONTO"))->SetAsFloat(7.5);
            ui.robot.Click(a.B_Grava);
        });
        // After the dialog closes, the table must hold both additions: number 1, which was there
        // before, and number 2 with the maker and discount just entered. The item itself must be
        // back in edit state, so that work on it can go on.
        EXPECT_TRUE(ui.robot.Click(e.SpeedButton12).Ok());
        EXPECT_EQ(Valor(Q("SELECT string_agg(numero_adicao || ':' || codigo_fabricante || ':' || desconto, ',' ORDER BY numero_adicao)"
                          " FROM kaldo_mat.item_entrada_adicao WHERE sequencial_item_entrada = 168001")),
                  Q("1:168002:12.50,2:136001:7.5"));
        EXPECT_EQ(e.MainTable->State(), dsEdit);
        // "Exclui" asks first; the addition goes at once.
        ASSERT_TRUE(e.Q_Adicao->Locate(Q("NUMERO_ADICAO"), 2));
        ui.ExpectConfirm(Q("Deseja excluir registro?"), mrYes);
        EXPECT_TRUE(ui.robot.Click(e.SpeedButton14).Ok());
        EXPECT_EQ(Valor(Q("SELECT count(*) FROM kaldo_mat.item_entrada_adicao WHERE sequencial_item_entrada = 168001")), Q("1"));
        Concluido();
    });
}

// The editor is one form for every item: an item opened on the import tab, with the distribution tab hidden,
// lists its own additions, not those of the item opened before it.
TEST_F(ImportacaoItem, TheNextItemOpenedOnTheImportTabListsItsOwnAdditions) {
    // The temporary table allows a full copy under a new key without listing the columns;
    // inserting the selected row directly would repeat key 168001. The additions live in a table
    // of their own and are not copied, so item 168009 starts with none.
    Run(Q("CREATE TEMP TABLE item_copia AS SELECT * FROM kaldo_mat.item_entrada WHERE sequencial_item_entrada = 168001"));
    Run(Q("UPDATE item_copia SET sequencial_item_entrada = 168009"));
    Run(Q("INSERT INTO kaldo_mat.item_entrada SELECT * FROM item_copia"));
    Run(Q("DROP TABLE item_copia"));
    // Returns the owning item's key for each addition listed, not the addition's own key. A list
    // left over from the previous item would therefore show up as 168001 in the second editor,
    // where an empty list is expected.
    auto adicoes = [](Editor& e) {
        QStringList r;
        for (e.Q_Adicao->First(); !e.Q_Adicao->Eof(); e.Q_Adicao->Next())
            r << e.Q_Adicao->FieldByName(Q("SEQUENCIAL_ITEM_ENTRADA"))->AsString();
        return r;
    };
    NaNota(168001, [&](Detalhe& d) {
        ui.ExpectModal<Editor>([&](Editor& e) {
            EXPECT_FALSE(e.TabSheet2->TabVisible());
            ASSERT_TRUE(ui.robot.SelectTab(e.TS_Importacao).Ok());
            ASSERT_TRUE(ui.robot.SelectTab(e.TS_Adicao).Ok());
            EXPECT_EQ(adicoes(e), QStringList({Q("168001")}));
            // Drops whatever edit is open before leaving, so that the editor closes with nothing
            // pending and the copied item stays as it was inserted.
            if (Editando(e.MainTable)) e.MainTable->Cancel();
            ui.robot.Click(e.B_Sair);
        });
        ASSERT_TRUE(d.Q_Item_Entrada->Locate(Q("SEQUENCIAL_ITEM_ENTRADA"), 168001));
        EXPECT_TRUE(ui.robot.Click(d.b_modifica_item).Ok());
        ui.ExpectModal<Editor>([&](Editor& e) {
            // The editor comes up on the page where the previous item was left. The test selects
            // no tab this time, so the list has to be loaded for the new item without relying on a
            // change of page.
            EXPECT_EQ(e.PageControl1->ActivePage(), e.TS_Importacao);
            EXPECT_EQ(adicoes(e), QStringList());
            if (Editando(e.MainTable)) e.MainTable->Cancel();
            ui.robot.Click(e.B_Sair);
        });
        ASSERT_TRUE(d.Q_Item_Entrada->Locate(Q("SEQUENCIAL_ITEM_ENTRADA"), 168009));
        EXPECT_TRUE(ui.robot.Click(d.b_modifica_item).Ok());
    });
    // TearDown does not name this copy, so the test removes it here. A failed ASSERT inside the
    // callbacks returns only from its own lambda, so this line is still reached after such a
    // failure.
    Run(Q("DELETE FROM kaldo_mat.item_entrada WHERE sequencial_item_entrada = 168009"));
}

TEST_F(ImportacaoItem, AnAdditionToANewItemStoresTheItemFirstAndTakesItsKey) {
    NaNota(168001, [&](Detalhe& d) {
        ui.ExpectModal<Editor>([&](Editor& e) {
            ASSERT_EQ(e.MainTable->State(), dsInsert);
            // The new item has its key while still in insert state. It is kept here because the
            // queries below use it to look for the item and its addition in the tables.
            const int chave = F(e, "SEQUENCIAL_ITEM_ENTRADA")->AsInteger();
            // Fills in the new item so that it can be stored when the addition is requested. The
            // amounts agree with one another: 5 units at 2 make the 10 used for the goods, the
            // total and the import base.
            for (auto [c, v] : std::initializer_list<std::pair<const char*, double>>{
                     {"CODIGO_MATERIAL", 136302}, {"CODIGO_ALMOXARIFADO", 136602}, {"QUANTIDADE_CONVERSAO", 5}, {"QUANTIDADE_UND", 5},
                     {"VALOR_UNITARIO_ITEM", 2}, {"VALOR_MERCADORIA", 10}, {"VALOR_TOTAL", 10}, {"CODIGO_BASE_CREDITO", 1},
                     {"CODIGO_TIPO_CREDITO", 1}, {"ID_ENTIDADE_EXPORTADOR", 136001}, {"BASE_CALCULO_IMPORTACAO", 10},
                     {"DESPESAS_ADUANEIRAS", 1}, {"IOF", 0.1}, {"CODIGO_NATUREZA_OPERACAO", 3102}})
                F(e, c)->SetAsFloat(v);
            for (auto [c, v] : std::initializer_list<std::pair<const char*, const char*>>{
                     {"CODIGO_UNIDADE_MEDIDA", "UN"}, {"CODIGO_SITUACAO_TRIBUTARIA", "040"}, {"SITUACAO_TRIBUTARIA_IPI", "49"},
                     {"SITUACAO_TRIBUTARIA_PIS", "70"}, {"NUMERO_DI", "2612345679"}, {"UF_DESEMBARACO", "SP"},
                     {"LOCAL_DESEMBARACO", "Porto de Santos"}})
                F(e, c)->SetAsString(Q(v));
            for (const char* c : {"DATA_REGISTRO_DI", "DATA_DESEMBARACO"}) F(e, c)->SetAsDateTime(EncodeDate(2026, 12, 1));
            ui.ExpectModal<Adicao>([&](Adicao& a) {
                // Run from inside the dialog, this finds the item's row before the addition has
                // been saved. It shows that the item is stored first, and the next check that the
                // addition carries that same key.
                EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM kaldo_mat.item_entrada WHERE sequencial_item_entrada = %1").arg(chave)),
                          Q("1"));
                EXPECT_EQ(a.MainTable->FieldByName(Q("SEQUENCIAL_ITEM_ENTRADA"))->AsInteger(), chave);
                a.MainTable->FieldByName(Q("NUMERO_ADICAO"))->SetAsInteger(1);
                a.MainTable->FieldByName(Q("CODIGO_FORNECEDOR"))->SetAsInteger(168002);
                a.DBEdtCodFabricanteExit(a.DBEdtCodFabricante);
                ui.robot.Click(a.B_Grava);
            });
            // The button's handler is called directly here; this test does not select the
            // additions tab, as the one above does before its robot click. Once it returns, the
            // item has gone from insert to edit state, and Cancel discards only changes made after
            // the item was stored.
            e.SpeedButton12Click(e.SpeedButton12);
            EXPECT_EQ(Valor(QStringLiteral("SELECT codigo_fabricante FROM kaldo_mat.item_entrada_adicao WHERE sequencial_item_entrada = %1")
                                .arg(chave)),
                      Q("168002"));
            EXPECT_EQ(e.MainTable->State(), dsEdit);
            e.MainTable->Cancel();
            ui.robot.Click(e.B_Sair);
        });
        // A foreign supplier, whose import CFOP the new item copies from the last one.
        d.MainTable->FieldByName(Q("UF_CLIENTE_FORNECEDOR"))->SetAsString(Q("EX"));
        EXPECT_TRUE(ui.robot.Click(d.b_add_item).Ok());
    });
    Concluido();
}

TEST_F(ImportacaoItem, SelectedExpensesBecomeLinesAndLeaveTheDialogAndTheSearchBindsItsValue) {
    TerceiraDespesa();
    NoEditor(136301, [&](Editor& e) {
        EXPECT_TRUE(e.btnDespesa->Enabled());
        ui.ExpectModal<Despesa>([&](Despesa& d) {
            // The supplier's free expenses of company 1364 only (168003 is of company 1361's account).
            EXPECT_EQ(Despesas(d), (QList<int>{168001, 168002, 168090}));
            EXPECT_EQ(d.ComboCampo->Text(), Q("Cód. Veiculo"));
            EXPECT_EQ(d.ComboBox2->Text(), Q("Contendo"));
            EXPECT_EQ(d.lblTotal->Caption(), Q("0.000.000.000,00"));
            // A numeric column refuses a text; quotes and "%" are matched literally.
            Pesquisa(d, "Cód. Veiculo", "=", "abc");
            ui.ExpectMessage(mtError, Q("Valor Inválido!"));
            EXPECT_TRUE(ui.robot.Click(d.btnLocalizar).Aborted());
            // The text is matched without regard to case and as plain characters. As a pattern,
            // "rota 5_%" would match "Rota 50%", yet it must find nothing; the text with "or" must
            // not widen the result either. "Valor Despesa" above 40 keeps 900.00 and 45.50 and
            // drops 12.80. An empty text lifts the condition, so that even the expense without a
            // vehicle comes back.
            struct Caso {
                const char* campo;
                const char* operador;
                const char* texto;
                QList<int> achadas;
            } casos[] = {{"Descrição Conta", "Contendo", "'rota 50%'", {168090}},
                         {"Descrição Conta", "Contendo", "rota 5_%", {}},
                         {"Descrição Conta", "Iniciado", "pedágio '", {168090}},
                         {"Descrição Conta", "=", "x' or '1'='1", {}},
                         {"Cód. Veiculo", "=", "137901", {168001, 168002}},
                         {"Valor Despesa", ">", "40", {168001, 168002}},
                         {"Cód. Veiculo", "Contendo", "", {168001, 168002, 168090}}};
            // Each search starts again from all the free expenses and does not narrow the previous
            // result. The last case has an empty text and brings back all three, which the
            // selection steps below depend on.
            for (const Caso& c : casos) {
                SCOPED_TRACE(c.texto);
                Pesquisa(d, c.campo, c.operador, c.texto);
                EXPECT_TRUE(ui.robot.Click(d.btnLocalizar).Ok());
                EXPECT_EQ(Despesas(d), c.achadas);
            }
            // "Inverter Seleção" under the grid's own filter turns only the rows shown.
            TcxGridDBDataController* dc = d.cxGrid1DBBandedTableView1->DataController();
            TcxGridColumn* conta = d.cxGrid1DBBandedTableView1->GetColumnByFieldName(Q("CONTA_CONTABIL"));
            dc->Filter()->Root()->AddItem(conta, foEqual, Q("137901"));
            dc->Filter()->SetActive(true);
            // Only expense 168001 is on account 137901, so inverting under the filter marks one
            // row, worth 900.00. With the filter removed, inverting again clears that row and
            // marks the other two, giving 2. Marking all then gives 3, whatever was marked before.
            EXPECT_EQ(dc->FilteredRecordCount(), 1);
            EXPECT_TRUE(ui.robot.Click(d.btnInverterTodosImportar).Ok());
            EXPECT_EQ(Selecionados(d), 1);
            EXPECT_EQ(d.lblTotal->Caption(), Q("00.000.900,00"));
            dc->Filter()->Clear();
            dc->Filter()->SetActive(false);
            EXPECT_TRUE(ui.robot.Click(d.btnInverterTodosImportar).Ok());
            EXPECT_EQ(Selecionados(d), 2);
            EXPECT_TRUE(ui.robot.Click(d.btnMarcarTodosImportar).Ok());
            EXPECT_EQ(Selecionados(d), 3);
            ui.robot.Click(d.btnGravar);
        });
        // The save also writes each new line's key back to its expense. The query below joins on
        // that link, so an expense left without one would be missing from the expected text, even
        // if its line had been created.
        EXPECT_TRUE(ui.robot.Click(e.btnDespesa).Ok());
        // Each line: expense, commitment of its account, cost object, value, vehicle, fuel, material, note (empty parts left out).
        EXPECT_EQ(Valor(Q("SELECT string_agg(concat_ws(':', d.id_cte_viagem_despesa, o.codigo_empenho, o.codigo_objeto_custo, round(o.valor, 2),"
                          " o.id_bem, round(o.quantidade_combustivel, 0), o.codigo_material, o.sequencial_nota_entrada), ','"
                          " ORDER BY d.id_cte_viagem_despesa)"
                          " FROM kaldo_fis.cte_viagem_despesa d JOIN kaldo_mat.objeto_custo_item_entrada o"
                          " ON o.id_objeto_custo_item_entrada = d.id_objeto_custo_item_entrada")),
                  Q("168001:137901:137901:900.00:137901:150:136302:136301,168002:137902:137902:45.50:137901:0:136302:136301,"
                    "168090:168090:12.80:0:136302:136301"));
        EXPECT_EQ(e.Q_Objeto_Custo_Empenho->RecordCount(), 3);
        // The next opening no longer offers them.
        ui.ExpectModal<Despesa>([&](Despesa& d) {
            EXPECT_TRUE(Despesas(d).isEmpty());
            ui.robot.Click(d.B_Sair);
        });
        EXPECT_TRUE(ui.robot.Click(e.btnDespesa).Ok());
        Concluido();
    });
}

// Saving several expenses must be all or nothing. The first line gets a free key and the second a
// key already taken, so the failure comes when part of the work is done, and that part has to be
// undone together with its link to the expense.
TEST_F(ImportacaoItem, AFailureInTheSecondLineLeavesNoLineAndNoLink) {
    TerceiraDespesa();
    NoEditor(136301, [&](Editor& e) {
        ui.ExpectModal<Despesa>([&](Despesa& d) {
            EXPECT_TRUE(ui.robot.Click(d.btnMarcarTodosImportar).Ok());
            // The key the second line will take is already in use.
            Run(Q("SELECT setval('kaldo_mat.sq_objeto_custo_item_entrada', 168500)"));
            // With the sequence set to 168500, the first line takes 168501 and the second 168502,
            // the key occupied here. The occupying row belongs to note 168001, so the later count
            // for note 136301 can still be expected to be 0.
            Run(Q("INSERT INTO kaldo_mat.objeto_custo_item_entrada (id_objeto_custo_item_entrada, sequencial_nota_entrada, codigo_material,"
                  " codigo_almoxarifado, codigo_empenho, valor) VALUES (168502, 168001, 136302, 136602, 137903, 1)"));
            // Calling the handler directly lets the database error reach this check as an
            // exception. The dialog then closes, and the tables are read afterwards.
            EXPECT_ANY_THROW(d.btnGravarClick(d.btnGravar));
        });
        EXPECT_TRUE(ui.robot.Click(e.btnDespesa).Ok());
        EXPECT_EQ(Valor(Q("SELECT count(*) FROM kaldo_mat.objeto_custo_item_entrada WHERE sequencial_nota_entrada = 136301")), Q("0"));
        EXPECT_EQ(Valor(Q("SELECT count(*) FROM kaldo_fis.cte_viagem_despesa WHERE id_objeto_custo_item_entrada IS NOT NULL")), Q("0"));
        Concluido();
    });
}

TEST_F(ImportacaoItem, TheRemittanceMustBeAStorageNoteOfTheSuppliersEntityWithTheMaterial) {
    // 168004 of the same party and material, but of a sales category.
    Run(Q("INSERT INTO kaldo_mat.nota_saida (sequencial_nota_saida, codigo_empresa, codigo_cliente, nota_saida, situacao, data_saida,"
          " sequencial_categoria_pedido) VALUES (168004, 1364, 168001, 16804, 'I', date '2026-12-03', 168002)"));
    Run(Q("INSERT INTO kaldo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, quantidade)"
          " VALUES (168004, 168004, 136602, 10)"));
    NoEditor(
        136301,
        [&](Editor& e) {
            EXPECT_TRUE(e.pnlNotaSaida->Visible());
            // The search must offer only note 16801. Note 16802 belongs to another supplier, and
            // 16804 has the right party and material but a sales category. Choosing a note fills
            // in its internal key, 168001, and not just the number shown.
            ui.ExpectModal<TF_PesquisaGlobal2>([&](TF_PesquisaGlobal2& p) {
                EXPECT_FALSE(p.Query->Locate(Q("Nota Saída"), 16802));
                EXPECT_FALSE(p.Query->Locate(Q("Nota Saída"), 16804));
                ASSERT_TRUE(p.Query->Locate(Q("Nota Saída"), 16801));
                ui.robot.Click(p.B_OK);
            });
            // F3 in the number opens the same search.
            EXPECT_TRUE(ui.robot.PressKey(e.edtNotaRemessa, 114).Ok());
            EXPECT_EQ(F(e, "SEQUENCIAL_NOTA_SAIDA")->AsInteger(), 168001);
            // Another supplier's, a sales note, and 16801 for another material: refused.
            F(e, "CODIGO_MATERIAL")->SetReadOnly(false);
            // Each case breaks one condition only. The third uses note 16801, which was accepted
            // just before, with material 136303 in place of 136302, so that the refusal can come
            // only from the material.
            struct Caso {
                int nota;
                int material;
            } casos[] = {{16802, 136302}, {16804, 136302}, {16801, 136303}};
            for (const Caso& c : casos) {
                SCOPED_TRACE(c.nota);
                F(e, "CODIGO_MATERIAL")->SetAsInteger(c.material);
                F(e, "NOTA_REMESSA")->SetAsInteger(c.nota);
                ui.ExpectMessage(mtInformation, Q("Atenção! Nota Remessa não localizada. Por favor verifique."));
                // A refusal shows the message, clears the note's key and raises EAbort. In the
                // first case the key still holds 168001 from the search, so the null check below
                // proves that an earlier choice does not survive a refused number.
                EXPECT_THROW(e.edtNotaRemessaExit(e.edtNotaRemessa), EAbort);
                EXPECT_TRUE(F(e, "SEQUENCIAL_NOTA_SAIDA")->IsNull());
            }
            F(e, "CODIGO_MATERIAL")->SetAsInteger(136302);
            F(e, "NOTA_REMESSA")->SetAsInteger(16801);
            e.edtNotaRemessaExit(e.edtNotaRemessa);
            EXPECT_EQ(F(e, "SEQUENCIAL_NOTA_SAIDA")->AsInteger(), 168001);
            // An empty number is not an error: the exit handler clears the key without a message
            // and without aborting.
            F(e, "NOTA_REMESSA")->Clear();
            e.edtNotaRemessaExit(e.edtNotaRemessa);
            EXPECT_TRUE(F(e, "SEQUENCIAL_NOTA_SAIDA")->IsNull());
            // Each tax tab focuses its first field when it can take it (the ST rate is off without ST credit).
            struct Aba {
                TTabSheet* aba;
                TWinControl* campo;
                bool foca;
            } abas[] = {{e.TabSheet12, e.DBEdit38, true}, {e.TSICMSST, e.edtALIQUOTA_ICMS_ST, false}, {e.TabSheet13, e.DBEdit51, true},
                        {e.TabSheet14, e.DBEdit58, true}, {e.TabSheet10, e.DBEdit20, true}};
            for (const Aba& a : abas) {
                SCOPED_TRACE(a.aba->Caption().toStdString());
                EXPECT_TRUE(ui.robot.SelectTab(a.aba).Ok());
                // The expected focus equals the enabled state in every case. For the ST tab both
                // must be false, so selecting the tab must not try to focus a disabled field.
                EXPECT_EQ(a.campo->Enabled(), a.foca);
                EXPECT_EQ(a.campo->Focused(), a.foca);
            }
            Concluido();
        },
        [](Detalhe& d) { d.vRealizaApontamentoRetornoNotaRemessa = 1; });
}

TEST_F(ImportacaoItem, ScreenshotsOfTheImportTabTheAdditionAndTheExpenses) {
    const QString dir = QString::fromLocal8Bit(qgetenv("KALDO_SCREENSHOT_DIR"));
    // Skips before any row is inserted when the variable is unset or empty, so an ordinary run
    // does no work here.
    if (dir.isEmpty()) GTEST_SKIP() << "pictures only with KALDO_SCREENSHOT_DIR (tools/shot item-entrada-importacao)";
    QDir().mkpath(dir);
    TerceiraDespesa();
    NoEditor(168001, [&](Editor& e) {
        ASSERT_TRUE(ui.robot.SelectTab(e.TS_Importacao).Ok());
        F(e, "NUMERO_ACDRAW")->SetAsString(Q("20260001234"));
        F(e, "CODIGO_FORNECEDOR_EXPORTADOR")->SetAsInteger(136001);
        e.DBEdtExportadorExit(e.DBEdtExportador);
        e.DBEdit66Exit(e.DBEdit66);
        EXPECT_TRUE(e.Widget()->grab().toImage().save(dir + Q("/item_entrada_importacao.png")));
        ASSERT_TRUE(ui.robot.SelectTab(e.TS_Adicao).Ok());
        ui.ExpectModal<Adicao>([&](Adicao& a) {
            EXPECT_TRUE(a.Widget()->grab().toImage().save(dir + Q("/adicao_importacao.png")));
            ui.robot.Click(a.B_Sair);
        });
        EXPECT_TRUE(ui.robot.Click(e.SpeedButton13).Ok());
        Concluido();
    });
    NoEditor(136301, [&](Editor& e) {
        ui.ExpectModal<Despesa>([&](Despesa& d) {
            d.Q_ViagemDespesa->First();
            // Nothing is marked when the dialog opens, so inverting marks every row. The first row
            // is then unmarked through the dataset, which gives a picture with both marked and
            // unmarked rows. Leaving by B_Sair instead of btnGravar creates no lines.
            EXPECT_TRUE(ui.robot.Click(d.btnInverterTodosImportar).Ok());
            d.Q_ViagemDespesa->First();
            d.Q_ViagemDespesa->Edit();
            d.Q_ViagemDespesa->FieldByName(Q("SELECIONADO"))->SetAsInteger(0);
            d.Q_ViagemDespesa->Post();
            EXPECT_TRUE(d.Widget()->grab().toImage().save(dir + Q("/despesa_viagem.png")));
            ui.robot.Click(d.B_Sair);
        });
        EXPECT_TRUE(ui.robot.Click(e.btnDespesa).Ok());
        Concluido();
    });
}

} // namespace

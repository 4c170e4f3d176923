// The items tab of the incoming-invoice detail on the demo notes of company
// 1364: ticks and marking all stay in the cache; the bulk delete of an
// imported note; the defaults of a new item; the write, tax regeneration and
// header sums after a post; the unit cost of all items over a complement
// chain; the note's weights and composite items.
#include "core/U_KALDO.h"
#include "incoming/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "incoming/invoices/list/U_Nota_Entrada_Novo.h"
#include "incoming/items/U_NotaEntradaRotinas.h"
#include "incoming/items/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "platform/db/db.h"
#include "platform/sys/Formats.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/cxGrid.h"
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
using Editor = TF_Nota_Entrada_Detalhe_Item_Novo;

// Opens the invoice detail from the list form and runs each test's script inside that modal
// window. The header row belongs to the list's query and the items to the detail's, which is why
// there are two field helpers. Several tests change stored rows and put them back themselves at
// their end.
class ItensNota : public ListaNotas {
protected:
    // The base rows go in first. Then the session's user gets a permission row for company 1364
    // and the session switches to it, since the notes used here belong to that company.
    void InsertRows() override {
        ListaNotas::InsertRows();
        Run(Q("INSERT INTO kaldo.empresas_permitidas_dados (usuario, codigo_empresa) VALUES (upper(session_user), 1364)"));
        Run(Q("SELECT kaldo_pkg_kaldo.set_empresa(1364)"));
    }
    // Mirrors InsertRows: the permission goes, the session returns to company 1360, and the base
    // class cleans up last.
    void TearDown() override {
        Run(Q("DELETE FROM kaldo.empresas_permitidas_dados WHERE codigo_empresa = 1364"));
        Run(Q("SELECT kaldo_pkg_kaldo.set_empresa(1360)"));
        ListaNotas::TearDown();
    }
    // Opens note `chave` for editing and runs `script` while the detail is on screen. The list
    // must already be shown, and the script must close the window itself, normally with Sai,
    // because the click returns when the modal ends. A failed assertion in here leaves this
    // helper, not the calling test.
    void Altera(int chave, std::function<void(Detalhe&)> script) {
        ASSERT_TRUE(form->Q_Nota_Entrada->Locate(Q("SEQUENCIAL_NOTA_ENTRADA"), chave)) << chave;
        // Registered before the click, since the modal loop runs inside the click and the script
        // could not be added later.
        ui.ExpectModal<Detalhe>(std::move(script));
        EXPECT_TRUE(ui.robot.Click(form->B_Altera).Ok());
        ASSERT_TRUE(ui.Done()) << ui.Failures().join(u'\n').toStdString();
    }
    // Field of the row the list currently stands on, which Altera has set to the opened note.
    // Writing to it changes the header the detail works with, not the stored row.
    TField* Cabecalho(const char* nome) { return form->Q_Nota_Entrada->FieldByName(Q(nome)); }
    static TField* Item(Detalhe& d, const char* nome) { return d.Q_Item_Entrada->FieldByName(Q(nome)); }
    // The close asks only when the header differs from what was read; a
    // field written with the value it had is no change.
    void Sai(Detalhe& d) {
        // Expects the question in two situations: posted changes waiting in the cache, or a
        // current row that differs from what was read. The answer is No, so header values changed
        // by a script are not stored on closing.
        if (d.MainTable && (d.MainTable->UpdatesPending() || RegistroAlterado(d.MainTable)))
            ui.ExpectConfirm(Q("Dados alterados. Deseja gravar o registro?"), mrNo);
        ui.robot.Click(d.B_Sair);
    }
    static void ForaDoEstado(Detalhe& d) {
        // Gives the partner a state that differs from the company's whatever that is: a company in
        // PR gets a partner in SC, any other gets PR.
        TField* parte = d.MainTable->FieldByName(Q("UF_CLIENTE_FORNECEDOR"));
        parte->SetAsString(d.MainTable->FieldByName(Q("UF_EMPRESA"))->AsString() == Q("PR") ? Q("SC") : Q("PR"));
    }
    // Sends a user's click to the tick column. Grid rows count from 0 and RecNo from 1, so row 0
    // is record 1.
    static void Tica(Detalhe& d, int linha) { d.view_ItensEntrada->UserClickCell(linha, d.view_ItensEntradaSELECIONADO); }
    // The argument is whatever follows FROM: a table with its WHERE, or a bracketed subquery with
    // an alias. The count comes back as text, so it is compared with strings such as "3".
    QString Conta(const QString& sql) { return Valor(Q("SELECT count(*) FROM ") + sql); }
};

// Shows that selection is purely a matter of the item dataset's cache: ticks make updates pending,
// yet the database gains no tax lines. The same open note then serves to check the search box.
TEST_F(ItensNota, ATickOrMarkingAllStaysInTheCacheAndTheSearchFindsByCodeOrName) {
    Mostra();
    Altera(136301, [&](Detalhe& d) {
        TQuery* q = d.Q_Item_Entrada;
        ASSERT_EQ(q->RecordCount(), 3);
        EXPECT_EQ(Item(d, "NOME_MATERIAL")->AsString(), Q("Caixa de Papelão 60x40"));
        EXPECT_EQ(Item(d, "CODIGO_MATERIAL_FORNECEDOR")->AsString(), Q("CX-6040"));
        EXPECT_EQ(Item(d, "ALMOXARIFADO")->AsString(), Q("136602 - Almoxarifado de Embalagens"));
        EXPECT_EQ(Item(d, "VALOR_TOTAL")->DisplayText(), Q("2.000,00"));
        // Starts on the last record so that a click on row 0 has to move the cursor; otherwise the
        // RecNo check below would prove nothing.
        q->SetRecNo(3);
        Tica(d, 0);
        EXPECT_EQ(d.ContaItensSelecionados(), 1);
        EXPECT_TRUE(q->UpdatesPending());
        EXPECT_EQ(q->RecNo(), 1);   // the click moved to the ticked row
        // Marking all walks through every item. Record 2 is neither the first nor the last, so
        // finding the cursor there afterwards shows that the walk restores it.
        q->SetRecNo(2);
        ui.robot.Click(d.b_MarcarTodos);
        EXPECT_EQ(d.ContaItensSelecionados(), 3);
        EXPECT_EQ(q->RecNo(), 2);
        EXPECT_FALSE(d.vSelecao);
        ui.robot.Click(d.b_DesmarcarTodos);
        EXPECT_EQ(d.ContaItensSelecionados(), 0);
        // Nothing was written, nor any tax line derived.
        EXPECT_EQ(Conta(Q("kaldo_mat.tributacao_entrada WHERE sequencial_nota_entrada = 136301")), Q("0"));

        // Field 0 searches by code and field 1 by name. Letters typed as a code are rejected, so
        // "abc" leaves the edit empty and the cursor where it was. In the name search "fita" finds
        // 136303 although it is written in lower case.
        struct Caso {
            int campo;
            const char* texto;
            int material;    // the row found, 0: the cursor stays
            const char* fica;   // what the search edit keeps
        } casos[] = {{0, "136303", 136303, "136303"}, {0, "abc", 0, ""}, {1, "caixa", 136302, "caixa"}, {1, "fita", 136303, "fita"}};
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.texto);
            // Puts the cursor back on material 136302 before each search; the check for a rejected
            // text relies on that starting row.
            q->First();
            d.cbCampoPesq->SetItemIndex(c.campo);
            // Setting the text is enough to run the search; no button is pressed.
            d.edtPesq->SetText(Q(c.texto));
            EXPECT_EQ(d.edtPesq->Text(), Q(c.fica));
            EXPECT_EQ(Item(d, "CODIGO_MATERIAL")->AsInteger(), c.material ? c.material : 136302);
        }
        Char tecla = u'x';
        // A handler that sets the key to 0 swallows it, so the combo box takes no typed text and
        // its field is changed by choosing from the list.
        d.cbCampoPesq->OnKeyPress(d.cbCampoPesq, tecla);
        EXPECT_EQ(tecla, Char(0));
        Sai(d);
    });
}

// Walks through the refusals before the one deletion that goes through: a partial selection, then
// a No halfway. The row counts after the No show that items and dependants stay or go together.
TEST_F(ItensNota, AnImportedNoteDeletesAllItsItemsOrNoneAndANoKeepsTheItemWithItsDependants) {
    // Each of the four tables gets one row for item 136601, the first of the note, so the deletion
    // has to clear all four.
    Run(Q("INSERT INTO kaldo_mat.item_entrada_adicao (id_item_entrada_adicao, sequencial_item_entrada) VALUES (136691, 136601)"));
    Run(Q("INSERT INTO kaldo_mat.item_entrada_bem (id_item_entrada_bem, sequencial_item_entrada) VALUES (136691, 136601)"));
    Run(Q("INSERT INTO kaldo_fis.localizacao_bem (id_localizacao_bem, sequencial_item_entrada) VALUES (136691, 136601)"));
    Run(Q("INSERT INTO kaldo_mat.item_entrada_bem_ciap (id_item_entrada_bem_ciap, sequencial_item_entrada) VALUES (136691, 136601)"));
    // UNION ALL keeps one row per dependant, so the count is 4 before and 0 after. A plain UNION
    // would merge the equal rows of the constant 1 into a single one.
    const QString dependentes = Q("(SELECT 1 FROM kaldo_mat.item_entrada_adicao WHERE sequencial_item_entrada = 136601 UNION ALL "
                                  "SELECT 1 FROM kaldo_mat.item_entrada_bem WHERE sequencial_item_entrada = 136601 UNION ALL "
                                  "SELECT 1 FROM kaldo_fis.localizacao_bem WHERE sequencial_item_entrada = 136601 UNION ALL "
                                  "SELECT 1 FROM kaldo_mat.item_entrada_bem_ciap WHERE sequencial_item_entrada = 136601) d");
    const QString itens = Q("kaldo_mat.item_entrada WHERE sequencial_nota_entrada = 136601");
    const QString selecione = Q("Atenção! \rSelecione Todos os itens para realizar a exclusão.\r"
                                "Não é permitido excluir itens individuais quando a Nota Fiscal for importada por XML");
    const QString etiquetas = Q("Atenção!Existem etiquetas impressas para o lote de validade!Se confirmar a exclusão as etiquetas "
                                "deverão ser substituídas!Deseja continuar?");
    Mostra();
    Altera(136601, [&](Detalhe& d) {
        ASSERT_EQ(d.Q_Item_Entrada->RecordCount(), 3);
        EXPECT_FALSE(d.DBEdtCNPJPessoa->Enabled());   // items lock the identity
        // Two of the three items are ticked, which is not enough for a note imported by XML: the
        // click shows the warning and aborts.
        Tica(d, 0);
        Tica(d, 1);
        ui.ExpectMessage(mtWarning, selecione);
        EXPECT_TRUE(ui.robot.Click(d.b_exclui_item).Aborted());
        ui.robot.Click(d.b_MarcarTodos);
        // No at the labels of the first item: nothing is lost and the walk stops.
        ui.ExpectConfirm(Q("Deseja excluir todos os registros selecionados?"), mrYes);
        // The No comes after the general question was already answered with Yes, so the deletion
        // has begun when it is stopped. The question about the reception adjustment is not
        // reached.
        ui.ExpectConfirm(etiquetas, mrNo);
        EXPECT_TRUE(ui.robot.Click(d.b_exclui_item).Aborted());
        // Counted in the database and not in the grid, so a partial deletion that was already
        // written would show up here.
        EXPECT_EQ(Conta(itens), Q("3"));
        EXPECT_EQ(Conta(dependentes), Q("4"));
        // Yes to both questions: the three items and the first one's dependants go.
        d.Q_Item_Entrada->CancelUpdates();
        // The ticks live in the cache and were dropped together with the cancelled updates, so the
        // items have to be marked again.
        ui.robot.Click(d.b_MarcarTodos);
        ui.ExpectConfirm(Q("Deseja excluir todos os registros selecionados?"), mrYes);
        ui.ExpectConfirm(etiquetas, mrYes);
        // This question follows the one about the labels, and the registered answers keep the
        // order in which the questions appear.
        ui.ExpectConfirm(Q("Atenção! Este item possui ajuste de recepção física, e caso seja excluído o ajuste será excluído também. "
                           "Deseja Continuar?"),
                         mrYes);
        EXPECT_TRUE(ui.robot.Click(d.b_exclui_item).Ok());
        EXPECT_EQ(Conta(itens), Q("0"));
        EXPECT_EQ(Conta(dependentes), Q("0"));
        EXPECT_TRUE(d.Q_Item_Entrada->IsEmpty());
        // The identity edits are locked while the note has items. With the last one gone,
        // recomputing the state of the controls must open them again.
        d.habilitaDesabilitaCampos();
        EXPECT_TRUE(d.DBEdtCNPJPessoa->Enabled());
        Sai(d);
    });
    // None ticked: told so.
    Altera(136301, [&](Detalhe& d) {
        ui.ExpectMessage(mtInformation, Q("Não há ítens selecionados!"));
        // Ends normally and not with an abort, unlike the refused partial selection: with nothing
        // ticked there is just the message.
        EXPECT_TRUE(ui.robot.Click(d.b_exclui_item).Ok());
        EXPECT_EQ(d.Q_Item_Entrada->RecordCount(), 3);
        Sai(d);
    });
}

// Adds an item without saving it and reads the defaults straight from the inserted row. One case
// copies from an existing item; the other two start on a note without items, where the countries
// decide the IPI CST.
TEST_F(ItensNota, ANewItemCopiesTheLastItemsCfopAndCstAndTakesTheCountrysIpiCst) {
    // The editor checks the IPI CST a new item of a foreign note takes: "003", kept as the number 3, is the
    // table's "03".
    Run(Q("INSERT INTO kaldo_fis.situacao_tributaria_ipi (codigo_situacao_ipi, descricao, codigo_tipo_tributacao, operacao) "
          "VALUES ('03', 'Entrada não tributada', 3, 'E')"));
    // ICMS gets 0 and IPI gets 1, so the checks below can tell a copied flag from one fixed value
    // for all of them.
    Run(Q("UPDATE kaldo_mat.categoria_nota_entrada SET credita_icms = 0, credita_ipi = 1, credita_diferencial_aliquota = 1 "
          "WHERE sequencial_categoria_entrada = 136001"));
    // Country 598 against the company's 55 makes the note foreign, which sets IPI CST 3; the
    // import flag adds TIPO_DI 0. In the last case the note's country is 55 and the company's own
    // country 5860 is what leads to CST 3. An empty expectation works for null because a null
    // field reads as an empty string.
    struct Caso {
        const char* nome;
        int nota, paisNota, paisEmpresa, importacao;
        const char* cfop;   // "" null
        const char* cst;
        const char* ipi;
        const char* tipoDi;
    } casos[] = {
        {"last item of the note", 136301, 55, 55, 0, "2102", "000", "", ""},
        {"first item, foreign note, import", 136303, 598, 55, 1, "", "", "3", "0"},
        {"first item, company of 5860", 136303, 55, 5860, 0, "", "", "3", ""},
    };
    Mostra();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Run(Q("UPDATE kaldo.config_kaldo SET codigo_pais_empresa = %1").arg(c.paisEmpresa));
        // The list form already holds the configuration row it read earlier; without closing and
        // opening the query the new country would go unnoticed.
        form->Q_ConfigKaldo->Close();
        form->Q_ConfigKaldo->Open();
        Altera(c.nota, [&](Detalhe& d) {
            // The copied CFOP 2102 is one of a supplier from another state.
            ForaDoEstado(d);
            // Both header values must be in place before the add button is clicked, since the
            // defaults are taken while the new row is created.
            Cabecalho("CODIGO_PAIS")->SetAsInteger(c.paisNota);
            Cabecalho("IMPORTACAO")->SetAsInteger(c.importacao);
            ui.ExpectModal<Editor>([&](Editor& e) {
                TQuery* i = d.Q_Item_Entrada;
                // The editor works on the items tab's own dataset, so Item(d, ...) reads the row
                // being inserted without going through the editor's controls.
                EXPECT_EQ(e.MainTable, i);
                EXPECT_EQ(i->State(), dsInsert);
                EXPECT_EQ(Item(d, "CODIGO_NATUREZA_OPERACAO")->AsString(), Q(c.cfop));
                EXPECT_EQ(Item(d, "CODIGO_SITUACAO_TRIBUTARIA")->AsString(), Q(c.cst));
                EXPECT_EQ(Item(d, "SITUACAO_TRIBUTARIA_IPI")->AsString(), Q(c.ipi));
                EXPECT_EQ(Item(d, "TIPO_DI")->AsString(), Q(c.tipoDi));
                EXPECT_EQ(Item(d, "SITUACAO_TRIBUTARIA_PIS")->AsInteger(), 70);
                // These two follow the category's flags set above, 0 for ICMS and 1 for IPI,
                // whichever of the three cases runs.
                EXPECT_EQ(Item(d, "CREDITA_ICMS")->AsInteger(), 0);
                EXPECT_EQ(Item(d, "CREDITA_IPI")->AsInteger(), 1);
                // The category's 1 is copied, but the editor's show unticks "DIF (+)": the
                // company does not mark it by itself and the new item has no rate difference.
                EXPECT_EQ(Item(d, "CREDITA_DIFERENCIAL_ALIQUOTA")->AsInteger(), 0);
                EXPECT_EQ(Item(d, "SEQUENCIAL_NOTA_ENTRADA")->AsInteger(), c.nota);
                // The key is assigned when the row is created, not when it is posted, so it can be
                // read while the insert is still open.
                EXPECT_GT(Item(d, "SEQUENCIAL_ITEM_ENTRADA")->AsFloat(), 0);
                EXPECT_TRUE(e.DBEdit1->Enabled());
                // Closing with the insert still open raises the question, and No discards the new
                // row. The next case therefore finds the note with its original items.
                ui.ExpectConfirm(Q("Dados alterados. Deseja gravar o registro?"), mrNo);
                e.Close();
            });
            EXPECT_TRUE(ui.robot.Click(d.b_add_item).Ok());
            Sai(d);
        });
    }
    // Configuration, category and IPI table are changed in the database, so they are put back here
    // and not left to the closing of the form.
    Run(Q("UPDATE kaldo.config_kaldo SET codigo_pais_empresa = NULL"));
    Run(Q("UPDATE kaldo_mat.categoria_nota_entrada SET credita_icms = NULL, credita_ipi = NULL, "
          "credita_diferencial_aliquota = NULL WHERE sequencial_categoria_entrada = 136001"));
    Run(Q("DELETE FROM kaldo_fis.situacao_tributaria_ipi WHERE codigo_situacao_ipi = '03'"));
}

// Follows one new item from the editor's save to three places: its own row, the note's tax lines
// and the header sums. The form is left without storing the header, so what the queries find
// afterwards was written by the save itself.
TEST_F(ItensNota, APostedItemIsWrittenAtOnceTheAutomaticLinesAreRegeneratedAndTheHeaderTakesTheItemSums) {
    // The lines differ in their origin, 'M' for manual and 'A' for automatic. The base of 999 fits
    // no item, which makes the automatic one clearly out of date.
    Run(Q("INSERT INTO kaldo_mat.tributacao_entrada (sequencial_tributacao_entrada, sequencial_nota_entrada, codigo_tipo_imposto, "
          "codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo, aliquota, imposto_creditado, origem) VALUES "
          "(136695, 136301, 1, 1, 1102, 1, 1, 1, 'M'), (136696, 136301, 1, 1, 1102, 999, 1, 9.99, 'A')"));
    // Costs are distributed only from tomorrow: the entry date is locked.
    Run(Q("UPDATE kaldo.config_kaldo SET data_sistema_custo_ne = date_trunc('day', LOCALTIMESTAMP(0)) + interval '1 day'"));
    Mostra();
    // Declared outside the script because the key is read in the open editor and still needed for
    // the queries and the cleanup after the form has closed.
    double chave = 0;
    Altera(136301, [&](Detalhe& d) {
        // The copied CFOP 2102 is one of a supplier from another state.
        ForaDoEstado(d);
        ui.ExpectModal<Editor>([&](Editor& e) {
            chave = Item(d, "SEQUENCIAL_ITEM_ENTRADA")->AsFloat();
            // The fields are filled directly, so no edit's exit handler works out dependent values
            // and the amounts have to agree by themselves: 10 x 3 = 30 for the goods, 12 % of 30 =
            // 3.60 for ICMS and 5 % of 30 = 1.50 for IPI.
            for (auto [campo, valor] : std::initializer_list<std::pair<const char*, Variant>>{
                     {"CODIGO_MATERIAL", 136303}, {"CODIGO_ALMOXARIFADO", 136601}, {"QUANTIDADE", 10}, {"QUANTIDADE_UND", 10},
                     {"QUANTIDADE_CONVERSAO", 10}, {"VALOR_UNITARIO_ITEM", 3}, {"VALOR_MERCADORIA", 30}, {"VALOR_TOTAL", 30},
                     {"CODIGO_NATUREZA_OPERACAO", 1102}, {"CODIGO_BASE_CREDITO", 1}, {"CODIGO_TIPO_CREDITO", 1},
                     {"ICMS", 12}, {"BASE_CALCULO_ICMS", 30}, {"VALOR_ICMS_NFE", 3.6}, {"SITUACAO_TRIBUTARIA_IPI", 50},
                     {"IPI", 5}, {"VALOR_IPI_NFE", 1.5}, {"VALOR_ICMS_ST", 4.5}, {"FORMATO_ICMS_ST_RETIDO", 1},
                     {"VALOR_ICMS_ST_RETIDO", 1}, {"VALOR_FRETE", 2}, {"VALOR_IMPOSTO_IMPORTACAO", 1}})
                Item(d, campo)->SetValue(valor);
            ui.robot.Click(e.B_Grava);
        });
        EXPECT_TRUE(ui.robot.Click(d.b_add_item).Ok());
        EXPECT_EQ(d.Q_Item_Entrada->RecordCount(), 4);
        EXPECT_FALSE(d.DBDateEdit1->Enabled());
        // The header in memory has the sum as soon as the editor closes. The new item is the one
        // with ICMS-ST, so the sum equals its 4.50.
        EXPECT_EQ(Cabecalho("SUBSTITUICAO_ICMS")->AsFloat(), 4.5);
        Sai(d);
    });
    // Written with format 'f' and no decimals: the default format keeps six significant digits and
    // would turn a longer key into exponent notation, which would match no row.
    const QString k = QString::number(chave, 'f', 0);
    // Some of these columns were not filled by the test, among them the ICMS rate of the invoice
    // and the unit cost of 3.2, which is separate from the typed price of 3. concat_ws leaves
    // nulls out, so a column that stayed null would shorten the text and fail the comparison.
    EXPECT_EQ(Valor(Q("SELECT concat_ws('|', codigo_material, codigo_almoxarifado, quantidade, valor_total, icms, aliquota_icms_nfe, "
                      "situacao_tributaria_icms, codigo_situacao_tributaria, valor_unitario, quantidade_conferida) "
                      "FROM kaldo_mat.item_entrada WHERE sequencial_item_entrada = %1").arg(k)),
              // The save totals goods and ICMS-ST (30 + 4.50).
              Q("136303|136601|10|34.5|12|12|0|000|3.2|0"));
    // The same sums in the stored header: ICMS-ST 4.50, freight 2 and import tax 1, as typed in
    // the new item.
    EXPECT_EQ(Valor(Q("SELECT concat_ws('|', substituicao_icms, frete, valor_imposto_importacao) FROM kaldo_mat.nota_entrada "
                      "WHERE sequencial_nota_entrada = 136301")),
              Q("4.5|2|1"));
    // The manual line stays, the stale automatic one is replaced by the derived ones.
    EXPECT_EQ(Conta(Q("kaldo_mat.tributacao_entrada WHERE sequencial_tributacao_entrada = 136695")), Q("1"));
    EXPECT_EQ(Conta(Q("kaldo_mat.tributacao_entrada WHERE sequencial_tributacao_entrada = 136696")), Q("0"));
    EXPECT_NE(Conta(Q("kaldo_mat.tributacao_entrada WHERE sequencial_nota_entrada = 136301 AND origem = 'A'")), Q("0"));

    Run(Q("DELETE FROM kaldo_mat.item_entrada WHERE sequencial_item_entrada = %1").arg(k));
    Run(Q("DELETE FROM kaldo_mat.tributacao_entrada WHERE sequencial_nota_entrada = 136301"));
    Run(Q("UPDATE kaldo_mat.nota_entrada SET substituicao_icms = 0, frete = 0, valor_imposto_importacao = 0, valor_total = 3150.00 "
          "WHERE sequencial_nota_entrada = 136301"));
    Run(Q("UPDATE kaldo.config_kaldo SET data_sistema_custo_ne = date_trunc('day', LOCALTIMESTAMP(0)) - interval '5 days'"));
}

// The run recomputes the unit cost when one of the first item's CSTs asks for it, and IPI, ICMS
// and PIS are each tried alone. A PIS CST flagged as taxed at rate zero does not count, while an
// IPI CST missing from the table does.
TEST_F(ItensNota, TheUnitCostOfAllItemsFollowsTheComplementChainWhenTheFirstItemsCstsAskForIt) {
    struct Caso {
        const char* nome;
        const char* ipi;
        const char* icms;
        const char* pis;
        int aliquotaZero;
        const char* custo;   // VALOR_UNITARIO after the run (0: not recomputed)
    } casos[] = {
        {"IPI taxed", "50", "040", "70", 0, "120"},
        {"ICMS taxed", "49", "000", "70", 0, "120"},
        {"ICMS with substitution", "49", "060", "70", 0, "120"},
        {"PIS taxed", "49", "040", "50", 0, "120"},
        {"PIS taxed at rate zero", "49", "040", "50", 1, "0"},
        {"no credit", "49", "040", "70", 0, "0"},
        {"an unknown IPI CST", "99", "040", "70", 0, "120"},
    };
    Mostra();
    // Each round resets the unit cost to 0, so a 0 afterwards means that the run left the item
    // alone and 120 that it was computed. The last placeholder fills the three ST columns at once.
    // Wrapping the CST in a QByteArray compares its text; two plain pointers would be compared by
    // address.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The ST CST brings its ST values; the others have none.
        Run(Q("UPDATE kaldo_mat.item_entrada SET situacao_tributaria_ipi = %1, codigo_situacao_tributaria = '%2', "
              "situacao_tributaria_pis = %3, valor_unitario = 0, base_calculo_icms_st = %4, aliquota_icms_st = %4, "
              "valor_icms_st = %4 WHERE sequencial_item_entrada = 136605")
                .arg(Q(c.ipi), Q(c.icms), Q(c.pis), Q(QByteArray(c.icms) == "060" ? "1" : "0")));
        // The flag sits on the shared row of PIS CST 50 and is written in every round, so the 1 of
        // the rate-zero case does not carry over to the next ones.
        Run(Q("UPDATE kaldo_fis.situacao_tributaria_pis_cofins SET tributado_aliquota_zero = %1 WHERE codigo_situacao_pis_cofins = '50'")
                .arg(c.aliquotaZero));
        Altera(136603, [&](Detalhe& d) {
            // A foreign note: the CST checks of the post (the item checks' own) stay out.
            Cabecalho("CODIGO_PAIS")->SetAsInteger(598);
            d.atualizaDadosCustoMedioUnitario();
            Sai(d);
        });
        // Rounding a numeric to four places prints as 120.0000; the cast to float8 drops the
        // zeros, so the result can be compared with a plain "120".
        EXPECT_EQ(Valor(Q("SELECT round(valor_unitario, 4)::float8 FROM kaldo_mat.item_entrada WHERE sequencial_item_entrada = 136605")),
                  Q(c.custo));
    }
    Run(Q("UPDATE kaldo_fis.situacao_tributaria_pis_cofins SET tributado_aliquota_zero = 0 WHERE codigo_situacao_pis_cofins = '50'"));
    // Two notes that complement each other: the walks end.
    Run(Q("UPDATE kaldo_mat.nota_entrada SET nota_complemento = 3603, serie_complemento = '1' WHERE sequencial_nota_entrada = 136602"));
    // IPI CST 50 asks for the computation and the cost starts at 0, so the run really has to walk
    // the circular chain to arrive at 120.
    Run(Q("UPDATE kaldo_mat.item_entrada SET situacao_tributaria_ipi = 50, valor_unitario = 0 WHERE sequencial_item_entrada = 136605"));
    Altera(136603, [&](Detalhe& d) {
        Cabecalho("CODIGO_PAIS")->SetAsInteger(598);
        // With 136602 and 136603 pointing at each other, a walk that did not notice the circle
        // would not return from this call.
        d.atualizaDadosCustoMedioUnitario();
        Sai(d);
    });
    EXPECT_EQ(Valor(Q("SELECT round(valor_unitario, 4)::float8 FROM kaldo_mat.item_entrada WHERE sequencial_item_entrada = 136605")),
              Q("120"));
    // Opens the circle again and takes the test's CSTs and ST values off the item, then removes
    // the tax lines of the note that was worked on.
    Run(Q("UPDATE kaldo_mat.nota_entrada SET nota_complemento = NULL, serie_complemento = NULL WHERE sequencial_nota_entrada = 136602"));
    Run(Q("UPDATE kaldo_mat.item_entrada SET valor_unitario = 0, codigo_situacao_tributaria = '000', situacao_tributaria_pis = 50, "
          "base_calculo_icms_st = NULL, aliquota_icms_st = NULL, valor_icms_st = NULL WHERE sequencial_item_entrada = 136605"));
    Run(Q("DELETE FROM kaldo_mat.tributacao_entrada WHERE sequencial_nota_entrada = 136603"));
}

// Checks the header weights and the two questions about composite items on four small notes made
// for the purpose. Materials without a product behind them, such as 136301, must add neither
// weight nor a composite item.
TEST_F(ItensNota, TheNoteWeightsCountProductsOnlyAndCompositeItemsNeedAProductAndAStockMovement) {
    Run(Q("INSERT INTO kaldo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie, data_emissao, "
          "data_entrada, codigo_fornecedor, sequencial_categoria_entrada, id_modelo_documento_efd, situacao, origem, conferida, "
          "valor_total, total_produtos, descontos, despesas_acessorias, frete, valor_ipi, substituicao_icms, valor_servico, senha, "
          "codigo_indice, tipo_frete, importada, tipo_documentos_relacionados, rateio_manual, voucher, voucher_utilizado) "
          "SELECT c.chave, 1364, c.chave - 133000, '1', 'NF', date_trunc('day', LOCALTIMESTAMP(0)), date_trunc('day', LOCALTIMESTAMP(0)), "
          "136001, 136001, 136001, 'A', 'M', 'N', 10, 10, 0, 0, 0, 0, 0, 0, c.chave - 136000, 1, 'C', 0, 'NE', 0, 0, 0 "
          "FROM (VALUES (136690), (136691), (136692), (136693)) c(chave)"));
    // The first note mixes a product in KG, the box product and a material that is no product. The
    // others hold one item each, so a wrong sum can be traced to its source. Item 136301 alone
    // must give 0.00 for both weights.
    Run(Q("INSERT INTO kaldo_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, codigo_almoxarifado, "
          "codigo_unidade_medida, quantidade, quantidade_caixa) VALUES "
          "(136690, 136690, 136604, 136601, 'KG', 10, 3), (136691, 136690, 136302, 136601, 'UN', 4, 2), "
          "(136692, 136690, 136301, 136601, 'UN', 5, NULL), (136693, 136691, 136301, 136601, 'UN', 5, NULL), "
          "(136694, 136692, 136604, 136601, 'KG', 1, NULL), (136695, 136693, 136302, 136601, 'UN', 4, 2)"));
    // This flag is what makes 136604 composite, and with it the two notes that contain the
    // material.
    Run(Q("UPDATE kaldo_ven.produto SET romaneio_composicao = 1 WHERE sequencial_produto = 136604"));
    Mostra();
    // 136693: the box product with a null shipped-quantity rule (not 0: the
    // quantity is the net weight, 4 + tare 2.30) and a null load-list flag
    // (not 0: its composition rows do not make it composite).
    struct Caso {
        // Gross minus net is the tare of the box product in both notes that have it: 13.30 - 11.00
        // and 6.30 - 4.00 are each 2.30. The last case must stay last, because its UPDATE nulls
        // the rules of a product that the first note also uses.
        int nota;
        const char* pesos;   // gross|net
        bool compostos;
        const char* produto = nullptr;
    } casos[] = {{136690, "13.30|11.00", true},
                 {136691, "0.00|0.00", false},
                 {136692, "1.00|1.00", true},
                 {136693, "6.30|4.00", false,
                  "UPDATE kaldo_ven.produto SET apuracao_quantidade_expedida = NULL, romaneio_composicao = NULL"
                  " WHERE sequencial_produto = 136602"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nota);
        // Runs before the note is opened, so that the detail works with the changed product from
        // the start.
        if (c.produto) Run(Q(c.produto));
        Altera(c.nota, [&](Detalhe& d) {
            d.PesoNota();
            // FormatFloat writes a decimal comma here, while the cases are written with a dot:
            // "13.30|11.00" is compared as "13,30|11,00".
            EXPECT_EQ(FormatFloat(Q("0.00"), Cabecalho("PESO_BRUTO")->AsFloat()) + u'|' +
                          FormatFloat(Q("0.00"), Cabecalho("PESO_LIQUIDO")->AsFloat()),
                      Q(c.pesos).replace(u'.', u','));
            EXPECT_EQ(d.existemItensCompostos(), c.compostos);
            // The weights are now part of the changed header, so closing may ask whether to store
            // them; Sai answers No and the stored note keeps its values.
            Sai(d);
        });
    }
    Run(Q("UPDATE kaldo_ven.produto SET apuracao_quantidade_expedida = 0, romaneio_composicao = 0 WHERE sequencial_produto = 136602"));
    // A composed entry counts once its stock movement exists.
    Run(Q("UPDATE kaldo_mat.material SET id_tipo_item_efd = 136601 WHERE codigo_material = 136605"));
    Run(Q("INSERT INTO kaldo_fis.tipo_item_efd (id_tipo_item_efd) VALUES (136601)"));
    // Names stock movement 136690, which does not exist yet, so the first check below must still
    // say no.
    Run(Q("INSERT INTO kaldo_mat.item_entrada_composto (id_item_entrada_composto, sequencial_nota_entrada, sequencial_item_entrada, "
          "codigo_material, quantidade, sequencial_estoque) VALUES (136690, 136690, 136691, 136605, 8, 136690)"));
    Altera(136690, [&](Detalhe& d) {
        EXPECT_FALSE(d.ExistemEntradasCompostas(136690));
        Run(Q("INSERT INTO kaldo_mat.conta_corrente_estoque (sequencial_estoque, codigo_material, quantidade) VALUES (136690, 136605, 8)"));
        // The second call sees the movement inserted a moment before while the form stays open, so
        // the answer is looked up anew and not remembered.
        EXPECT_TRUE(d.ExistemEntradasCompostas(136690));
        Sai(d);
    });
    Run(Q("DELETE FROM kaldo_mat.conta_corrente_estoque WHERE sequencial_estoque = 136690"));
    Run(Q("DELETE FROM kaldo_mat.item_entrada_composto WHERE id_item_entrada_composto = 136690"));
    Run(Q("UPDATE kaldo_mat.material SET id_tipo_item_efd = NULL WHERE codigo_material = 136605"));
    Run(Q("DELETE FROM kaldo_fis.tipo_item_efd WHERE id_tipo_item_efd = 136601"));
    Run(Q("UPDATE kaldo_ven.produto SET romaneio_composicao = 0 WHERE sequencial_produto = 136604"));
    // The items go before the notes they belong to, after the composed entry that refers to one of
    // them has been removed.
    Run(Q("DELETE FROM kaldo_mat.item_entrada WHERE sequencial_nota_entrada IN (136690, 136691, 136692, 136693)"));
    Run(Q("DELETE FROM kaldo_mat.nota_entrada WHERE sequencial_nota_entrada IN (136690, 136691, 136692, 136693)"));
}

// Calls the editor's calculation methods directly, without opening it as a window: the value of a
// single row, the rounding, the switch of the header discount, the CFOP check and the removal of
// CIAP instalments.
TEST_F(ItensNota, TheEditorsCostOfOneRowTheHeaderDiscountByItemsAndTheEntryCfop) {
    // Exists in the table but with operation 'S', so it passes the test for a known CFOP and fails
    // the one for an entry.
    Run(Q("INSERT INTO kaldo_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao) VALUES (5102, 'VENDA', 'S')"));
    Mostra();
    Altera(136301, [&](Detalhe& d) {
        // The global editor is usable while the detail is open, even though nothing shows it here;
        // the calculation takes the dataset as an argument.
        Editor* e = F_Nota_Entrada_Detalhe_Item_Novo;
        TQuery* i = d.Q_Item_Entrada;
        // Goods 1000.00 over 10, IPI 50.00; the header's totals as the copies of the row.
        struct Caso {
            // All start from 1000 + 50 = 1050. Credited ICMS takes off 12 % of 1000, giving 930; a
            // reduction of 100 % does not cancel that credit. The discount share is 100 x 1000 /
            // 2000 = 50, giving 1000. Retained ST adds 30 when there is no ST, but beside an ST of
            // 10 it is left out: 1060, not 1090.
            const char* nome;
            double totalNota, descontosNota, reducao, creditaIcms, st, stRetido, creditaSt;
            const char* valor;
        } casos[] = {
            {"nothing credited", 0, 0, 0, 0, 0, 0, 0, "1050,00"},
            {"ICMS 12% credited", 0, 0, 0, 1, 0, 0, 0, "930,00"},
            {"reduction of 100% falls back to the full base", 0, 0, 100, 1, 0, 0, 0, "930,00"},
            {"a share of the note's discount", 2000, 100, 0, 0, 0, 0, 0, "1000,00"},
            {"retained ST without ST", 0, 0, 0, 0, 0, 30, 1, "1080,00"},
            {"ST with retained ST", 0, 0, 0, 0, 10, 30, 1, "1060,00"},
        };
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.nome);
            // Every case fills the same fields, zeros included, and cancels the edit at the end,
            // so neither the stored row nor the case before it influences the result.
            i->Edit();
            for (auto [campo, valor] : std::initializer_list<std::pair<const char*, double>>{
                     {"VALOR_MERCADORIA", 1000}, {"QUANTIDADE_UND", 10}, {"VALOR_IPI", 50}, {"IPI", 5}, {"CREDITA_IPI", 0},
                     {"ICMS", 12}, {"REDUCAO_ICMS", c.reducao}, {"CREDITA_ICMS", c.creditaIcms}, {"CREDITA_PIS", 0},
                     {"CREDITA_COFINS", 0}, {"VALOR_FRETE", 0}, {"VALOR_ICMS_ST", c.st}, {"VALOR_ICMS_ST_RETIDO", c.stRetido},
                     {"CREDITA_ICMS_ST", c.creditaSt}, {"VALOR_DIFERENCIAL_ALIQUOTA", 0}, {"TOTAL_PRODUTOS_NOTA", c.totalNota},
                     {"DESCONTOS_NOTA", c.descontosNota}, {"DESPESAS_ACESSORIAS_NOTA", 0}})
                Item(d, campo)->SetAsFloat(valor);
            EXPECT_EQ(FormatFloat(Q("0.00"), e->CalculaValorItemNota(i)), Q(c.valor));
            i->Cancel();
        }
        // The number of decimals comes first, then the value. The half goes up to 2.35; rounding
        // to the even digit would give 2.34.
        EXPECT_EQ(e->Redonda(2, 2.345), 2.35);

        // Item discounts switch the header's discount edit off and become its value.
        Run(Q("UPDATE kaldo_mat.item_entrada SET valor_desconto_item = 10 WHERE sequencial_item_entrada = 136301"));
        // The discount of 10 was written to the database and not to the open dataset, so the
        // method has to read the stored items to find it.
        e->configurarCampoDesconto(Q("S"), 0, 0);
        EXPECT_FALSE(d.DBEdit8->Enabled());
        EXPECT_EQ(Cabecalho("DESCONTOS")->AsFloat(), 10);
        // The stored discount of 10 is still there at this point. The edit opens again because the
        // call names 136301, the one item that has a discount, together with "N".
        e->configurarCampoDesconto(Q("N"), 0, 136301);
        EXPECT_TRUE(d.DBEdit8->Enabled());
        Run(Q("UPDATE kaldo_mat.item_entrada SET valor_desconto_item = NULL WHERE sequencial_item_entrada = 136301"));

        struct Cfop {
            int cfop;
            const char* mensagem;   // "" accepted
        } cfops[] = {{1102, ""}, {9999, "É necessário informar um CFOP válido! Por favor verifique!"},
                     {5102, "O CFOP informado não é de Entrada! Por favor, verifique! "}};
        for (const Cfop& c : cfops) {
            SCOPED_TRACE(c.cfop);
            // An empty text marks an accepted CFOP: no message is expected, and the function must
            // return true. For the other two it must show the message and return false.
            if (*c.mensagem) ui.ExpectMessage(mtError, Q(c.mensagem));
            EXPECT_EQ(ValidaCFOPEntrada(c.cfop), !*c.mensagem);
        }
        // The item's CIAP instalments go, committed.
        Run(Q("INSERT INTO kaldo_mat.item_entrada_bem_ciap (id_item_entrada_bem_ciap, sequencial_item_entrada) VALUES (136699, 136302)"));
        e->excluirCiapItem(136302);
        EXPECT_EQ(Valor(Q("SELECT count(*) FROM kaldo_mat.item_entrada_bem_ciap WHERE sequencial_item_entrada = 136302")), Q("0"));
        Sai(d);
    });
    Run(Q("DELETE FROM kaldo_mat.natureza_operacao WHERE codigo_natureza_operacao = 5102"));
}

// The counterpart to the post that writes at once: with a price or goods value of 0 the post
// succeeds, but the row just waits in the cache and no tax lines are derived.
TEST_F(ItensNota, AnItemWithoutPriceOrGoodsValueStaysInTheCacheWithoutTaxLines) {
    Mostra();
    Altera(136301, [&](Detalhe& d) {
        TQuery* q = d.Q_Item_Entrada;
        for (const char* campo : {"VALOR_UNITARIO_ITEM", "VALOR_MERCADORIA"}) {
            SCOPED_TRACE(campo);
            q->First();
            q->Edit();
            Item(d, campo)->SetAsFloat(0);
            q->Post();
            EXPECT_TRUE(q->UpdatesPending());
            // Looks for a stored zero in the column under test. Finding none means that the
            // database still holds the old value although the post went through.
            EXPECT_EQ(Valor(Q("SELECT count(*) FROM kaldo_mat.item_entrada WHERE sequencial_item_entrada = 136301 AND %1 = 0")
                                .arg(Q(campo))),
                      Q("0"));
            EXPECT_EQ(Conta(Q("kaldo_mat.tributacao_entrada WHERE sequencial_nota_entrada = 136301")), Q("0"));
            // Restores the row before the next field is tried, so each zero is tested alone and
            // the form closes without pending items.
            q->CancelUpdates();
        }
        Sai(d);
    });
}

// The checks on the bands run in every environment; the picture alone depends on the environment
// variable.
TEST_F(ItensNota, ScreenshotOfTheItemsTabWithBandsAndASelection) {
    Mostra();
    const QByteArray dir = qgetenv("KALDO_SCREENSHOT_DIR");
    Altera(136301, [&](Detalhe& d) {
        Tica(d, 1);
        EXPECT_EQ(d.view_ItensEntrada->Bands()->Count(), 8);
        // Bands count from 0, so this is the third of the eight.
        EXPECT_EQ(d.view_ItensEntrada->Bands()->Items(2)->Caption(), Q("ICMS"));
        if (!dir.isEmpty()) {
            QDir().mkpath(QString::fromLocal8Bit(dir));
            // The window returns to its normal state before it is resized, because a maximised
            // window would not keep the given client size.
            d.SetWindowState(wsNormal);
            d.SetClientWidth(1180);
            d.SetClientHeight(720);
            EXPECT_TRUE(d.Widget()->grab().toImage().save(QString::fromLocal8Bit(dir) + Q("/nota_entrada_itens.png")));
        }
        // Drops the tick that was set for the picture, which would otherwise stay pending in the
        // item dataset.
        d.Q_Item_Entrada->CancelUpdates();
        Sai(d);
    });
    // Comes after the form has been closed, so the checks above have already run when the test is
    // reported as skipped.
    if (dir.isEmpty()) GTEST_SKIP() << "pictures only with KALDO_SCREENSHOT_DIR (tools/shot nota-entrada-itens)";
}

} // namespace

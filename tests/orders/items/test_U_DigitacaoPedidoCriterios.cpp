// The item editor's shipping criteria and export data: the criteria limited
// to the item's units (through the product's composition), the dates and the
// batch of a criterion, the FIFO and automatic rows, the export tab by the
// configuration and the order's category, the export rows with their note
// search and balance, and the check that the exported quantities make up the item.
#include "orders/detail/U_DigitacaoPedidoDetalhe.h"

#include "core/U_KALDO_Consultas.h"
#include "core/U_KALDO_SQL.h"
#include "forms/base/C_PesquisaGlobal5.h"
#include "orders/list/U_DigitacaoPedido.h"
#include "orders/items/U_DigitacaoPedidoDetalheProduto.h"
#include "orders/items/U_DigitacaoPedidoDetalheProdutoCriterioExpedicao.h"
#include "orders/items/U_DigitacaoPedidoDetalheProdutoExportacao.h"
#include "platform/db/db.h"
#include "platform/sys/Clock.h"
#include "platform/ui/ui.h"
#include "tests/support/PedidoAberto.h"
#include "tests/support/ScreenFixture.h"

#include <cmath>
#include <functional>

#include <QDir>
#include <QImage>
#include <QWidget>

using namespace vcl;
using namespace kaldo;

namespace {

// The literals of this file hold accented UTF-8 text. Decoding them explicitly keeps captions,
// messages and SQL independent of the system's code page, so the exact comparisons below hold.
QString Q(const char* t) { return QString::fromUtf8(t); }

using Editor = TF_DigitacaoPedidoDetalheProduto;
using Criterio = TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao;
using Exportacao = TF_DigitacaoPedidoDetalheProdutoExportacao;

// Company 882 with one client, one agent and two products priced on one
// table: 88201 a box of 2 kg, 88202 made of two 88201.
class CriteriosItem : public kaldo::test::ScreenTest<TF_DigitacaoPedidoDetalhe> {
protected:
    // Must be repeatable: the tests that loop over cases call it again for each case, and the
    // inserts use fixed keys. That is why it starts by deleting whatever an earlier case or an
    // interrupted run left.
    void InsertRows() override {
        Limpa();
        // Limpa does not touch the employee row of the current user, so it is deleted here by user
        // name before it is inserted again. The comparison is in upper case on both sides, so a
        // row stored with other casing is replaced too.
        const QString usuario = UsuarioAtual().toUpper();
        Run(Q("DELETE FROM kaldo_rh.funcionario WHERE upper(username) = '%1'").arg(usuario));
        Run(Q("INSERT INTO kaldo_rh.funcionario (username, codigo_funcionario, visualizar_pedidos, visualiza_pedidos_usuario, "
              "visualiza_pedido_equipe, visualiza_criterio_expedicao) VALUES ('%1', 88201, 1, 0, 1, 1)")
                .arg(usuario));
        // Parents come before the rows that name them. The kit 88202 weighs 4 kg, which agrees
        // with its composition of two boxes of 2 kg. Category 88203 carries the indirect-export
        // flag but has the sub-operation 'VEN', so a test with it shows that the flag alone does
        // not make an export.
        for (const char* s : {
                 "INSERT INTO kaldo_fis.empresa (codigo_empresa, razao_social) VALUES (882, 'Empresa Critérios')",
                 "INSERT INTO kaldo_ven.parametros (codigo_empresa, filtro_digitacao_pedido, frete_padrao, versao_xml_nfe) "
                 "VALUES (882, 'R', 1, '4.00')",
                 "INSERT INTO kaldo_ven.entidade (id_entidade, codigo_entidade, nome) VALUES (88201, 88201, 'Cliente'), "
                 "(88202, 88202, 'Agente')",
                 "INSERT INTO kaldo_fin.cliente (codigo_cliente, id_entidade, razao_social, uf) VALUES (88201, 88201, 'Cliente', 'SC')",
                 "INSERT INTO kaldo_fin.representante (codigo_representante, id_entidade, razao_social, nome_fantasia) "
                 "VALUES (88201, 88202, 'Agente', 'Agente')",
                 "INSERT INTO kaldo_ven.linha_representante (codigo_representante, sequencial_linha) VALUES (88201, 88201)",
                 "INSERT INTO kaldo_fin.especie_cobranca (id_especie_cobranca, descricao) VALUES (88201, 'Boleto')",
                 "INSERT INTO kaldo_fin.especie_cobranca_repres (codigo_representante, id_especie_cobranca, pedido_minimo) "
                 "VALUES (88201, 88201, 0)",
                 "INSERT INTO kaldo_mat.material (codigo_material, tipo_material) VALUES (88201, 'P'), (88202, 'P'), (88203, 'P')",
                 "INSERT INTO kaldo_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_material, sequencial_linha, "
                 "peso_liquido, codigo_unidade_medida, quantidade_embalagem) VALUES "
                 "(88201, '88201', 'Caixa', 88201, 88201, 2, 'KG', 1), (88202, '88202', 'Kit', 88202, 88201, 4, 'KG', 1)",
                 "INSERT INTO kaldo_ven.composicao (sequencial_produto, sequencial_produto_filho, quantidade) VALUES (88202, 88201, 2)",
                 "INSERT INTO kaldo_ven.tabela_preco (sequencial_tabela_preco, numero_tabela, descricao, tipo_preco, "
                 "variacao_unidade_vendida) VALUES (88201, 88201, 'Tabela', 'UN', 0)",
                 "INSERT INTO kaldo_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco, preco_minimo, "
                 "preco_minimo_tabela, preco_tabela) VALUES (88201, 88201, 10, 9.5, 9.4, 10), (88201, 88202, 10, 9.5, 9.4, 10)",
                 "INSERT INTO kaldo_ven.categoria_pedido (sequencial_categoria_pedido, descricao, sub_operacao, "
                 "venda_exportacao_indireta) VALUES (88201, 'Exportação indireta', 'EXP', 1), (88202, 'Exportação', 'EXP', 0), "
                 "(88203, 'Venda', 'VEN', 1)",
             })
            Run(Q(s));
        // The tests switch the export configuration with an UPDATE that has no WHERE, which would
        // change nothing on an empty table. A row is therefore added when there is none, and the
        // flag lets TearDown remove just the row made here. On a second call the row exists and
        // the flag keeps its value.
        TQuery q(nullptr);
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        q.SQL().SetText(Q("SELECT count(*) N FROM kaldo.config_kaldo"));
        q.Open();
        if (q.FieldByName(QStringLiteral("N"))->AsInteger() == 0) {
            Run(Q("INSERT INTO kaldo.config_kaldo (calculo_faturamento) VALUES (NULL)"));
            criouConfiguracao = true;
        }
    }
    // The forms are closed first, also when a failed assertion ended the test before its own
    // Fecha, so none is still open on rows that are being deleted. The base class is torn down
    // last because the statements before it still use the database.
    void TearDown() override {
        Fecha();
        Limpa();
        Run(Q("UPDATE kaldo.config_kaldo SET utiliza_exportacao = NULL"));
        if (criouConfiguracao) Run(Q("DELETE FROM kaldo.config_kaldo"));
        kaldo::test::ScreenTest<TF_DigitacaoPedidoDetalhe>::TearDown();
    }
    // Dependent rows go before the rows they name: criteria, boxes and export rows before items,
    // items before orders, products before materials. The ranges 88200 to 88299 also cover the
    // extra orders, notes and export rows that the ExportacaoItem tests add, so that fixture needs
    // no cleaning of its own. A new test should keep its keys inside these ranges.
    void Limpa() {
        for (const char* s : {
                 "DELETE FROM kaldo_ven.criterio_expedicao WHERE sequencial_item_pedido BETWEEN 88200 AND 88299",
                 "DELETE FROM kaldo_ven.item_pedido_lote WHERE sequencial_item_pedido BETWEEN 88200 AND 88299",
                 "DELETE FROM kaldo_ven.item_pedido_exportacao WHERE sequencial_item_pedido BETWEEN 88200 AND 88299",
                 "DELETE FROM kaldo_mat.item_nota_exportacao WHERE sequencial_item_nota_servico BETWEEN 88200 AND 88299",
                 "DELETE FROM kaldo_mat.item_nota_servico WHERE sequencial_item_nota_servico BETWEEN 88200 AND 88299",
                 "DELETE FROM kaldo_mat.nota_saida WHERE sequencial_nota_saida BETWEEN 88200 AND 88299",
                 "DELETE FROM kaldo_mat.item_entrada WHERE sequencial_item_entrada BETWEEN 88200 AND 88299",
                 "DELETE FROM kaldo_mat.nota_entrada WHERE sequencial_nota_entrada BETWEEN 88200 AND 88299",
                 "DELETE FROM kaldo_nfe.nota_fiscal WHERE id_nota_fiscal BETWEEN 88200 AND 88299",
                 "DELETE FROM kaldo_mat.fornecedor WHERE codigo_fornecedor = 88201",
                 "DELETE FROM kaldo_ven.item_pedido WHERE sequencial_pedido BETWEEN 88200 AND 88299",
                 "DELETE FROM kaldo_ven.pedido WHERE codigo_empresa = 882",
                 "DELETE FROM kaldo_ven.categoria_pedido WHERE sequencial_categoria_pedido BETWEEN 88201 AND 88203",
                 "DELETE FROM kaldo_ven.item_preco WHERE sequencial_tabela_preco = 88201",
                 "DELETE FROM kaldo_ven.tabela_preco WHERE sequencial_tabela_preco = 88201",
                 "DELETE FROM kaldo_ven.composicao WHERE sequencial_produto = 88202",
                 "DELETE FROM kaldo_ven.produto WHERE sequencial_produto BETWEEN 88200 AND 88299",
                 "DELETE FROM kaldo_mat.material WHERE codigo_material BETWEEN 88200 AND 88299",
                 "DELETE FROM kaldo_ven.linha_representante WHERE codigo_representante = 88201",
                 "DELETE FROM kaldo_fin.especie_cobranca_repres WHERE codigo_representante = 88201",
                 "DELETE FROM kaldo_fin.especie_cobranca WHERE id_especie_cobranca = 88201",
                 "DELETE FROM kaldo_fin.representante WHERE codigo_representante = 88201",
                 "DELETE FROM kaldo_fin.cliente WHERE codigo_cliente = 88201",
                 "DELETE FROM kaldo_ven.entidade WHERE id_entidade IN (88201, 88202)",
                 "DELETE FROM kaldo_ven.parametros WHERE codigo_empresa = 882",
                 "DELETE FROM kaldo_fis.empresa WHERE codigo_empresa = 882",
             })
            Run(Q(s));
    }
    // No screen is made in advance. Each test first writes its configuration, order and criteria
    // and then opens the forms through Abre, so that they load the finished data.
    TF_DigitacaoPedidoDetalhe* CreateScreen() override { return nullptr; }

    // An open order 88201 with one item 88201; `pedido` and `item` set further columns.
    void Pedido(const QString& pedido = QString(), const QString& item = QString()) {
        // The defaults are an open order issued today by the database's clock, with no category.
        // Tests of the export tab have to set the category through `pedido`.
        Run(Q("INSERT INTO kaldo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, "
              "codigo_representante, sequencial_tabela_preco, data_emissao, situacao, fechado, pedido_cliente, "
              "codigo_modalidade_frete, valor_frete, cobrar_frete_venda, id_especie_cobranca) VALUES (88201, 88201, 882, 88201, "
              "88201, 88201, date_trunc('day', LOCALTIMESTAMP(0)), 'A', 0, 'S/N', 1, 0, 0, 88201)"));
        // The argument is a raw SET list, so one call can change several columns, as in
        // "sequencial_categoria_pedido = 88201, fechado = 1". An empty text skips the UPDATE,
        // which would otherwise be invalid SQL.
        if (!pedido.isEmpty()) Run(Q("UPDATE kaldo_ven.pedido SET %1 WHERE sequencial_pedido = 88201").arg(pedido));
        // The item is 100 units of the 2 kg box, so 200 kg, and no criterion or export row comes
        // with it. The shipping mode starts as 'L', which makes a change to 'B' by the export tab
        // visible.
        Run(Q("INSERT INTO kaldo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, "
              "tipo_unidade_medida, quantidade, quantidade_original, valor_unitario, expedido, modo_embarque) "
              "VALUES (88201, 88201, 88201, 'U', 100, 100, 10, 0, 'L')"));
        if (!item.isEmpty()) Run(Q("UPDATE kaldo_ven.item_pedido SET %1 WHERE sequencial_item_pedido = 88201").arg(item));
    }
    // The list has to show just order 88201, even where company 882 has more orders, as after
    // Notas. The detail form is opened from that list, so `lista` must stay alive for as long as
    // `form` does.
    void Abre() {
        lista = kaldo::test::AbreListaPedido(882, 88201);
        ASSERT_EQ(lista->MainTable->RecordCount(), 1);
        form = kaldo::test::AbreDetalhePedido(lista);
    }
    // The detail goes before the list it was opened from. Clearing both pointers makes a second
    // call harmless: the tests close the forms themselves before they read the database, and
    // TearDown calls this again.
    void Fecha() {
        if (form) form->Free();
        form = nullptr;
        if (lista) lista->Free();
        lista = nullptr;
    }
    // Opens the editor on the stored item, runs `passo` and leaves it.
    void Edita(const std::function<void(Editor&)>& passo) {
        // The global pointer names the editor while it is in use and is cleared before the editor
        // is freed, so that it never points to a destroyed form.
        F_DigitacaoPedidoDetalheProduto = new Editor(form);
        Editor* e = F_DigitacaoPedidoDetalheProduto;
        // The handler has to be registered before AlteraRegistro, which shows the editor modally.
        // `passo` runs while the editor is open, and the code after AlteraRegistro runs once it
        // has been left.
        ui.ExpectModal<Editor>([&](Editor& ed) {
            passo(ed);
            // A step that saved successfully has already closed the editor, so there is nothing
            // more to click. Otherwise a pending edit is cancelled before leaving, so a refused or
            // unfinished change is not written and the modal call can return.
            if (ed.ModalResult() != mrNone) return;
            if (ed.MainTable->State() == dsEdit || ed.MainTable->State() == dsInsert) ed.MainTable->Cancel();
            ui.robot.Click(ed.B_Sair);
        });
        form->Q_Item_Pedido->First();
        e->AlteraRegistro(form->Q_Item_Pedido);
        F_DigitacaoPedidoDetalheProduto = nullptr;
        e->Free();
    }
    // Returns -1 both for no row and for NULL. An SQL sum over no rows gives one row holding NULL,
    // so an item without criteria reads as -1, not 0, and the case tables expect that value.
    double Numero(const QString& sql) {
        TQuery q(nullptr);
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        q.SQL().SetText(sql);
        q.Open();
        return q.IsEmpty() || q.Fields()[0]->IsNull() ? -1 : q.Fields()[0]->AsFloat();
    }
    // The marker "<null>" stands for no row or a NULL value and so differs from an empty text. In
    // SQL, joining text with a NULL gives NULL, so a column that may be NULL needs COALESCE in the
    // query or the whole line turns into the marker.
    QString Texto(const QString& sql) {
        TQuery q(nullptr);
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        q.SQL().SetText(sql);
        q.Open();
        return q.IsEmpty() || q.Fields()[0]->IsNull() ? QStringLiteral("<null>") : q.Fields()[0]->AsString();
    }
    // `valores` is one or more tuples in the column order of the INSERT. An empty text stores
    // nothing, which lets a case table include items without criteria. The item must exist
    // already, so call it after Pedido, and before Abre for the editor to show the rows.
    void Criterios(const char* valores) {
        if (*valores)
            Run(Q("INSERT INTO kaldo_ven.criterio_expedicao (id_criterio_expedicao, sequencial_item_pedido, data_inicial, data_final, "
                  "quantidade, automatico, numero_lote, criterio) VALUES %1")
                    .arg(Q(valores)));
    }
    // Writes a picture only when KALDO_SCREENSHOT_DIR is set; an ordinary run returns at once and
    // leaves no files. The folder is created when needed, and a picture that cannot be saved fails
    // the test.
    void Imagem(TForm* f, const char* nome) {
        const QByteArray dir = qgetenv("KALDO_SCREENSHOT_DIR");
        if (dir.isEmpty()) return;
        QDir().mkpath(QString::fromLocal8Bit(dir));
        EXPECT_TRUE(f->Widget()->grab().toImage().save(QString::fromLocal8Bit(dir) + QLatin1Char('/') + Q(nome))) << nome;
    }

    // Set by Abre and released by Fecha.
    TF_DigitacaoPedido* lista = nullptr;
    // True when the configuration table was empty and this fixture filled it, so an installation's
    // existing row is not deleted.
    bool criouConfiguracao = false;
};

// `total` is what the criteria would add up to with the refused row included, and `pedido` is the
// item's limit: for 60 stored and 41 typed they are 101 and 100. The line breaks belong to the
// message and are compared exactly.
QString Limite(const char* total, const char* pedido) {
    return Q("Quantidade do critério(") + Q(total) + Q(") deve ser menor ou igual a quantidade do Pedido(") + Q(pedido) +
           Q(")!!\r\rObs: Aqui é considerado a quantidade da composição do produto.");
}

// The criteria of an item sold by units may not exceed its units, counted
// through the product's composition; a changed row counts once; kilos are free.
TEST_F(CriteriosItem, TheCriteriaStayWithinTheItemsUnits) {
    struct Caso {
        const char* nome;
        const char* item;          // columns of the stored item
        bool gravado;              // a stored criterion of 60
        bool altera;               // change the stored 60 instead of adding
        const char* quantidade;    // typed in the dialog
        const char* recusa;        // the totals of the refusal; null: accepted
        const char* pedido;
        double soma;               // stored after it
    };
    // With 100 units, 60 + 40 = 100 just fits and 60 + 41 = 101 does not. Changing the stored 60
    // compares the new value alone, so 100 fits where 60 + 100 would not. Ten kits of two boxes
    // allow 10 x 2 = 20. By weight, 60 + 500 = 560 is stored against a quantity of 10. The sum -1
    // means that no criterion was stored.
    const Caso casos[] = {
        {"60 gravados, 40 aceitos", "", true, false, "40", nullptr, "", 100},
        {"60 gravados, 41 recusados", "", true, false, "41", "101", "100", 60},
        {"os 60 alterados para 100", "", true, true, "100", nullptr, "", 100},
        {"os 60 alterados para 101", "", true, true, "101", "101", "100", 60},
        {"composição de 2: 20 em 10", "sequencial_produto = 88202, quantidade = 10", false, false, "20", nullptr, "", 20},
        {"composição de 2: 21 em 10", "sequencial_produto = 88202, quantidade = 10", false, false, "21", "21", "20", -1},
        {"por quilo sem limite", "tipo_unidade_medida = 'P', quantidade = 10", true, false, "500", nullptr, "", 560},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Limpa();
        InsertRows();
        Pedido(QString(), Q(c.item));
        if (c.gravado) Criterios("(88201, 88201, date '2026-01-01', date '2026-01-31', 60, 0, NULL, 'P')");
        Abre();
        Edita([&](Editor& e) {
            // The item has no criterion unless the case stores one. That row has kind 'P', which
            // goes with the production-date choice expected below.
            ui.robot.SelectTab(e.TabSheet2);
            // With criteria the choice is the stored one and stays.
            EXPECT_EQ(e.RBDataProducao->Enabled(), !c.gravado);
            EXPECT_TRUE(e.RBDataProducao->Checked());
            // The dialog's handler is set up here, but it runs only when the add or change button
            // is clicked further down.
            ui.ExpectModal<Criterio>([&](Criterio& d) {
                EXPECT_TRUE(d.pnlData->Visible());
                ui.robot.TypeOver(d.edtQuantidade, Q(c.quantidade));
                if (c.recusa) ui.ExpectMessage(mtWarning, Limite(c.recusa, c.pedido));
                // An accepted save closes the dialog. A refused one aborts the click and leaves it
                // open with the row still pending, so the row is cancelled and the dialog left by
                // hand; otherwise the modal call would not return to the editor.
                const auto r = ui.robot.Click(d.B_Grava);
                if (!c.recusa) return;
                EXPECT_TRUE(r.Aborted()) << r.Describe().toStdString();
                EXPECT_EQ(d.ModalResult(), mrNone);
                d.MainTable->Cancel();
                ui.robot.Click(d.B_Sair);
            });
            ui.robot.Click(c.altera ? e.B_Altera : e.B_Adiciona);
            // Once the item has a criterion, stored before or accepted just now, the choice must
            // be locked. The case that starts empty and is refused, 21 in 10, passes here whatever
            // the button's state.
            EXPECT_FALSE(e.RBDataProducao->Enabled() && (c.gravado || !c.recusa));
        });
        Fecha();
        EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
        // Read from the table, not from the editor's dataset, so it proves what was really stored.
        // A refused change must leave the old 60.
        EXPECT_DOUBLE_EQ(Numero(Q("SELECT sum(quantidade) FROM kaldo_ven.criterio_expedicao WHERE sequencial_item_pedido = 88201")),
                         c.soma);
    }
}

// The dialog's dates or batch: both dates required, equal dates accepted, a
// final date before the initial refused; without a date choice the batch is
// required and the row keeps no dates.
TEST_F(CriteriosItem, ACriterionHasItsDatesOrItsBatch) {
    struct Caso {
        const char* nome;
        bool lote;              // neither radio checked
        const char* inicial;
        const char* final;
        const char* numero;
        const char* recusa;     // null: accepted
        const char* criterio;
    };
    const Caso casos[] = {
        {"datas iguais", false, "10/02/2026", "10/02/2026", "", nullptr, "P"},
        {"final antes da inicial", false, "10/02/2026", "09/02/2026", "", "Data Inicial Deve Ser Menor Que a Data Final", ""},
        {"sem data inicial", false, "", "09/02/2026", "", "Data Inicial Deve Ser Preenchida.", ""},
        {"sem data final", false, "10/02/2026", "", "", "Data Final Deve Ser Preenchida.", ""},
        {"lote em branco", true, "", "", "  ", "Número do Lote dev ser Preenchido.", ""},
        {"lote", true, "", "", "L-77", nullptr, "L"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Limpa();
        InsertRows();
        Pedido();
        Abre();
        Edita([&](Editor& e) {
            ui.robot.SelectTab(e.TabSheet2);
            // With neither radio checked the criterion goes by batch. The grid's columns are then
            // adjusted by a direct call: the third column appears and the first one is hidden.
            if (c.lote) {
                e.RBDataProducao->SetChecked(false);
                e.RbDataValidade->SetChecked(false);
                e.AjustaColunasCriterio();
                EXPECT_TRUE(e.DBGrid1->Columns()->Items(2)->Visible());
                EXPECT_FALSE(e.DBGrid1->Columns()->Items(0)->Visible());
            }
            ui.ExpectModal<Criterio>([&](Criterio& d) {
                // The date panel follows the radios of the editor behind the dialog, so it is
                // hidden when the criterion goes by batch.
                EXPECT_EQ(d.pnlData->Visible(), !c.lote);
                if (!c.lote) {
                    // A new row starts on today.
                    EXPECT_EQ(d.edtDataInicial->Date(), std::floor(Now()));
                    // An empty date is one the user cleared.
                    for (auto [edit, texto] : {std::pair{d.edtDataInicial, c.inicial}, {d.edtDataFinal, c.final}}) {
                        // A new row already holds today's date, so skipping an empty value would
                        // leave a valid date in the field. It has to be cleared for the "must be
                        // filled in" refusals to be reached.
                        if (*texto) ui.robot.TypeOver(edit, Q(texto));
                        else edit->Clear();
                    }
                }
                // The number is typed in the date cases too, as an empty text. Those rows must
                // still end with NULL in the batch column, which the expected line shows as '-'.
                ui.robot.TypeOver(d.edtNumeroLote, Q(c.numero));
                ui.robot.TypeOver(d.edtQuantidade, Q("10"));
                if (c.recusa) ui.ExpectMessage(mtInformation, Q(c.recusa));
                const auto r = ui.robot.Click(d.B_Grava);
                if (!c.recusa) return;
                EXPECT_TRUE(r.Aborted()) << r.Describe().toStdString();
                d.MainTable->Cancel();
                ui.robot.Click(d.B_Sair);
            });
            ui.robot.Click(e.B_Adiciona);
        });
        Fecha();
        EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
        // The whole row is compared as one text, such as "P|10/02/2026|10/02/2026|-|10|" followed
        // by the user. COALESCE turns only NULL into '-', so an empty text would not pass for it.
        // A refused case has no row and reads as "<null>".
        const QString linha = Texto(Q("SELECT criterio || '|' || COALESCE(to_char(data_inicial, 'DD/MM/YYYY'), '-') || '|' || "
                                      "COALESCE(to_char(data_final, 'DD/MM/YYYY'), '-') || '|' || COALESCE(numero_lote, '-') || '|' || "
                                      "quantidade || '|' || usuario_criacao FROM kaldo_ven.criterio_expedicao "
                                      "WHERE sequencial_item_pedido = 88201"));
        // A row by batch must have kind 'L' and both dates NULL, although a new row starts with a
        // date. Both kinds record the current user as their creator.
        const QString esperada = c.recusa ? Q("<null>")
                                 : c.lote ? Q("L|-|-|L-77|10|") + UsuarioAtual()
                                          : Q("P|10/02/2026|10/02/2026|-|10|") + UsuarioAtual();
        EXPECT_EQ(linha, esperada);
    }
}

// Rows of a FIFO campaign are written automatically: an item of a campaign
// takes no criterion by hand, an automatic row is neither changed nor deleted;
// deleting the last row by hand frees the production/validity choice.
TEST_F(CriteriosItem, FifoAndAutomaticRowsAreNotTouchedByHand) {
    struct Caso {
        const char* nome;
        const char* item;
        const char* criterio;
        int acao;               // 0 add, 1 change, 2 delete
        const char* recusa;     // null: deleted
    };
    // The two rows differ in the sixth value, `automatico`, and in the last, the kind: the first
    // is written by hand and goes by validity date, the second is automatic and goes by production
    // date.
    const char* validade = "(88201, 88201, date '2026-01-01', date '2026-01-31', 60, 0, NULL, 'V')";
    const char* automatico = "(88201, 88201, date '2026-01-01', date '2026-01-31', 60, 1, NULL, 'P')";
    const Caso casos[] = {
        {"campanha FIFO", "id_campanha_fifo = 7", "", 0, "Para a campanha FIFO o critério de Expedição será incluido automaticamente!"},
        {"automático alterado", "", automatico, 1, "Critério de Expedição incluido automaticamente, não será possível Alterar !"},
        {"automático excluído", "", automatico, 2, "Critério de Expedição incluido automaticamente, não será possível Excluir !"},
        {"excluído à mão", "", validade, 2, nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Limpa();
        InsertRows();
        Pedido(QString(), Q(c.item));
        Criterios(c.criterio);
        Abre();
        Edita([&](Editor& e) {
            ui.robot.SelectTab(e.TabSheet2);
            TButton* botao = c.acao == 0 ? e.B_Adiciona : c.acao == 1 ? e.B_Altera : e.B_Exclui;
            // The refusal comes from the editor's own button. No criterion dialog or delete
            // question is registered here, because the click must abort before either one opens.
            if (c.recusa) {
                ui.ExpectMessage(mtWarning, Q(c.recusa));
                EXPECT_TRUE(ui.robot.Click(botao).Aborted());
                return;
            }
            // The stored row of kind 'V' selects the validity choice and locks it. Deleting this
            // only row must unlock both radios, since no criterion depends on the choice any more.
            EXPECT_TRUE(e.RbDataValidade->Checked());
            EXPECT_FALSE(e.RbDataValidade->Enabled());
            ui.ExpectConfirm(Q("Deseja excluir registro?"), mrYes);
            ui.robot.Click(botao);
            EXPECT_TRUE(e.Q_CriterioExpedicao->IsEmpty());
            EXPECT_TRUE(e.RBDataProducao->Enabled());
            EXPECT_TRUE(e.RbDataValidade->Enabled());
        });
        Fecha();
        EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
        // One row is left only where a criterion was stored and the action refused, as in the two
        // automatic cases. The campaign case never had a row, and the one deleted by hand is gone.
        EXPECT_EQ(Numero(Q("SELECT count(*) FROM kaldo_ven.criterio_expedicao WHERE sequencial_item_pedido = 88201")),
                  *c.criterio && c.recusa ? 1 : 0);
    }
}

// The export tab as one table: only while the installation keeps export
// data (0) and the order's category is an export; an indirect export shows
// the notes group and ships manually.
TEST_F(CriteriosItem, TheExportTabFollowsTheConfigurationAndTheCategory) {
    struct Caso {
        const char* nome;
        const char* configuracao;
        int categoria;
        bool aba, grupo;
    };
    // The first two cases use the indirect-export category, so the configuration alone hides the
    // tab; NULL does not count as 0. The other three keep configuration 0, so the category
    // decides, and 88203 stays without the tab despite its indirect flag.
    const Caso casos[] = {
        {"sem configuração", "NULL", 88201, false, false}, {"configuração 1", "1", 88201, false, false},
        {"venda comum", "0", 88203, false, false},          {"exportação direta", "0", 88202, true, false},
        {"exportação indireta", "0", 88201, true, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Limpa();
        InsertRows();
        // This has to follow InsertRows, which makes sure there is a configuration row to update,
        // and come before the forms open. The value is put in as SQL text so that NULL can be one
        // of the cases.
        Run(Q("UPDATE kaldo.config_kaldo SET utiliza_exportacao = %1").arg(Q(c.configuracao)));
        Pedido(Q("sequencial_categoria_pedido = %1").arg(c.categoria));
        Abre();
        Edita([&](Editor& e) {
            EXPECT_EQ(e.TabSheetExport->TabVisible(), c.aba);
            EXPECT_EQ(e.gbExportacaoIndireta->Visible(), c.grupo);
            // The item is stored with 'L' in all cases, so 'B' can only come from opening the
            // editor on an indirect-export order. The user cannot change it back, because the
            // choice is disabled there.
            EXPECT_EQ(e.MainTable->FieldByName(Q("MODO_EMBARQUE"))->AsString(), Q(c.grupo ? "B" : "L"));
            if (c.grupo) {
                EXPECT_FALSE(e.AdrockDBRadioGroup2->Enabled());
            }
        });
        Fecha();
        EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
    }
}

// On an indirect-export order a new item ships manually: its product's own
// default ("L" here) does not replace what the export tab asks for.
TEST_F(CriteriosItem, ANewItemOfAnIndirectExportOrderShipsManually) {
    Run(Q("UPDATE kaldo.config_kaldo SET utiliza_exportacao = 0"));
    // The product gets a default that conflicts with the order. Without it the test could not tell
    // whether the product's default had been held back.
    Run(Q("UPDATE kaldo_ven.produto SET forma_expedicao_padrao = 'L' WHERE sequencial_produto = 88201"));
    Pedido(Q("sequencial_categoria_pedido = 88201"));
    Abre();
    // Edita is not used because it opens the stored item through AlteraRegistro. This test needs
    // NovoRegistro, with the same handling of the global pointer and the same order of registering
    // the handler first.
    F_DigitacaoPedidoDetalheProduto = new Editor(form);
    Editor* e = F_DigitacaoPedidoDetalheProduto;
    ui.ExpectModal<Editor>([&](Editor& ed) {
        ASSERT_TRUE(ed.gbExportacaoIndireta->Visible());
        ui.robot.TypeOver(ed.Codigo_Produto, Q("88201"));
        // Moving the focus off the product code completes the entry, which is when the product's
        // data would reach the item. Only after that does checking the mode for 'B' mean anything.
        ui.robot.Focus(ed.DBEdit2);
        EXPECT_EQ(ed.MainTable->FieldByName(Q("MODO_EMBARQUE"))->AsString(), Q("B"));
        // The new item is dropped, so leaving the editor stores nothing.
        ed.MainTable->Cancel();
        ui.robot.Click(ed.B_Sair);
    });
    e->NovoRegistro(form->Q_Item_Pedido);
    F_DigitacaoPedidoDetalheProduto = nullptr;
    e->Free();
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
}

// The action buttons by the item and the order: an expedited item keeps its
// criteria, a closed or derived order its export notes.
TEST_F(CriteriosItem, TheButtonsFollowTheExpeditionAndTheOrderState) {
    struct Caso {
        const char* nome;
        const char* pedido;
        bool lote;      // a box already read for the item
        bool criterios, notas;
    };
    // Each case changes one thing from the open order, and the two button groups must react
    // independently: a box read locks only the criteria, while a closed or derived order locks
    // only the export notes. The origin 88299 is just a filled column; no order with that key is
    // inserted.
    const Caso casos[] = {
        {"aberto", "", false, true, true},
        {"expedido", "", true, false, true},
        {"fechado", "fechado = 1", false, true, false},
        {"derivado", "sequencial_pedido_origem = 88299", false, true, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Limpa();
        InsertRows();
        Run(Q("UPDATE kaldo.config_kaldo SET utiliza_exportacao = 0"));
        Pedido(Q("sequencial_categoria_pedido = 88201") + (*c.pedido ? Q(", ") + Q(c.pedido) : QString()));
        // The item counts as expedited through this box row alone; its own `expedido` column stays
        // 0.
        if (c.lote)
            Run(Q("INSERT INTO kaldo_ven.item_pedido_lote (sequencial_item_pedido, sequencial_produto, volumes, peso, numero_caixa) "
                  "VALUES (88201, 88201, 1, 2, '88201-1')"));
        Abre();
        Edita([&](Editor& e) {
            for (TButton* b : {e.B_Adiciona, e.B_Altera, e.B_Exclui}) EXPECT_EQ(b->Enabled(), c.criterios) << b->Name().toStdString();
            EXPECT_EQ(e.pnlBotoesExportacao->Enabled(), c.notas);
        });
        Fecha();
        Run(Q("DELETE FROM kaldo_ven.item_pedido_lote WHERE sequencial_item_pedido = 88201"));
        EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
    }
}

// `sentido` is "menor" or "maior". The numbers are passed as the message shows them, so the
// exported quantity uses a decimal comma, as in "999,999".
QString Diferenca(const char* sentido, const char* exportada, const char* pedido) {
    return Q("Atenção! Na aba exportação, a quantidade informada que será exportada está ") + Q(sentido) +
           Q(" que a quantidade do item do Pedido! Quantidade exportada:") + Q(exportada) + Q(", Quantidade do pedido:") + Q(pedido) +
           Q(".  Por Favor verifique!");
}

// Saving an indirect-export item: the stored exported quantities, summed at
// three decimals, must make up the item's kilos (or units by their weight).
TEST_F(CriteriosItem, TheExportedQuantitiesMustMakeUpTheItem) {
    // `exportadas` lists the stored export quantities separated by commas, each with a decimal
    // point because it goes into SQL as it is. `recusa` packs the three parts of the message, as
    // in "menor|999,999|1000". `rotulo` and `quantidade` are the captions shown on the export tab.
    struct Caso {
        const char* nome;
        const char* item;
        const char* exportadas;
        const char* recusa;     // null: saved
        const char* rotulo;
        const char* quantidade;
        const char* digitada = nullptr;   // the quantity typed before
    };
    // 500 + 499.9996 = 999.9996 rounds to 1000.000 and passes; 999.999 is already exact at three
    // decimals and falls short. Units are turned into weight: 100 x 2 = 200 kg, or 100 x 2.5 = 250
    // kg when the item has an average stock weight, which takes precedence. With 120 typed the
    // target is 120 x 2 = 240, so 150 + 90 fits and 150 + 50 does not.
    const Caso casos[] = {
        {"1.000 kg com 999,9996", "tipo_unidade_medida = 'P', quantidade = 1000", "500, 499.9996", nullptr, "Quilos", "1.000,000"},
        {"1.000 kg com 999,999", "tipo_unidade_medida = 'P', quantidade = 1000", "500, 499.999",
         "menor|999,999|1000", "Quilos", "1.000,000"},
        {"1.000 kg com 1.000,5", "tipo_unidade_medida = 'P', quantidade = 1000", "500, 500.5", "maior|1000,5|1000", "Quilos",
         "1.000,000"},
        {"100 caixas de 2 kg", "", "150, 50", nullptr, "Unidade", "200,000"},
        {"100 caixas pela média do estoque", "peso_medio_estoque = 2.5", "200", "menor|200|250", "Unidade", "250,000"},
        {"100 caixas mudadas para 120", "", "150, 90", nullptr, "Unidade", "240,000", "120"},
        {"100 caixas mudadas para 120, notas de 200", "", "150, 50", "menor|200|240", "Unidade", "240,000", "120"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Limpa();
        InsertRows();
        Run(Q("UPDATE kaldo.config_kaldo SET utiliza_exportacao = 0"));
        Pedido(Q("sequencial_categoria_pedido = 88201"), Q(c.item));
        int n = 0;
        // Each quantity becomes its own row with keys from 88201 upwards, so the check has to add
        // them up. An empty list would insert no rows.
        for (const QString& q : Q(c.exportadas).split(u',', Qt::SkipEmptyParts))
            Run(Q("INSERT INTO kaldo_ven.item_pedido_exportacao (id_item_pedido_exportacao, sequencial_item_pedido, "
                  "codigo_material, quantidade_exportada, numero_re) VALUES (%1, 88201, 88201, %2, 'RE')")
                    .arg(88201 + n++)
                    .arg(q.trimmed()));
        Abre();
        Edita([&](Editor& e) {
            // Moving to the next field makes the typed quantity take effect before the tab is
            // read. The target must follow the new value, 240 kg for 120 boxes, and not the stored
            // 100.
            if (c.digitada) {
                ui.robot.TypeOver(e.DBEdit2, Q(c.digitada));
                ui.robot.Focus(e.DBEdit3);
            }
            ui.robot.SelectTab(e.TabSheetExport);
            EXPECT_EQ(e.lbTipoQuantidadeExportacao->Caption(), Q(c.rotulo));
            EXPECT_EQ(e.lbQuantidadeExportacao->Caption(), Q(c.quantidade));
            const QStringList r = Q(c.recusa ? c.recusa : "").split(u'|');
            if (c.recusa) {
                ui.ExpectMessage(mtError, Diferenca(r[0].toUtf8().constData(), r[1].toUtf8().constData(), r[2].toUtf8().constData()));
            }
            const auto clique = ui.robot.Click(e.B_Grava);
            // The editor closes only when the save is accepted. After a refusal it is still open,
            // and Edita cancels the edit and leaves it.
            EXPECT_EQ(e.ModalResult() != mrNone, c.recusa == nullptr) << clique.Describe().toStdString();
        });
        Fecha();
        EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
    }
}

// An export row: the R.E. and a positive quantity are required; F3 on the note
// key lists the incoming notes of the item's material under CFOP 1501 or 2501
// with their balance (purchase less invoiced export services and the items of
// orders not cancelled), and the row keeps the chosen note.
class ExportacaoItem : public CriteriosItem {
protected:
    // Call it after Pedido, because its last export row belongs to item 88201. Note 88201 offers
    // 600 - 100 - 200 = 300; the 300 on the outgoing note in situation 'C' is not taken off. Note
    // 88204 ends at 100 - 100 = 0. The CFOP of note 88202 is stored as 2501.01, so the search must
    // accept decimals after 2501.
    void Notas() {
        for (const char* s : {
                 "INSERT INTO kaldo_mat.fornecedor (codigo_fornecedor, razao_social) VALUES (88201, 'Frigorífico Sul')",
                 "INSERT INTO kaldo_nfe.nota_fiscal (id_nota_fiscal) VALUES (88201), (88202), (88203), (88204), (88205), (88206)",
                 // 88201: 600 less 100 invoiced and 200 of an open order; 88202: 50 (a cancelled order's 50 does not count);
                 // 88203 CFOP 5101; 88204 used up; 88205 another material; 88206 already on this item.
                 "INSERT INTO kaldo_mat.nota_entrada (sequencial_nota_entrada, id_nota_fiscal, codigo_fornecedor, nota_entrada, serie, "
                 "especie, data_entrada) VALUES (88201, 88201, 88201, 5001, '1', 'NFE', date '2026-03-02'), "
                 "(88202, 88202, 88201, 5002, '2', 'NFE', date '2026-03-03'), (88203, 88203, 88201, 5003, '1', 'NFE', date '2026-03-04'), "
                 "(88204, 88204, 88201, 5004, '1', 'NFE', date '2026-03-05'), (88205, 88205, 88201, 5005, '1', 'NFE', date '2026-03-06'), "
                 "(88206, 88206, 88201, 5006, '1', 'NFE', date '2026-03-07')",
                 "INSERT INTO kaldo_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, quantidade, "
                 "codigo_natureza_operacao, unidade_entrada) VALUES (88201, 88201, 88201, 600, 1501, 'KG'), "
                 "(88202, 88202, 88201, 50, 2501.01, 'KG'), (88203, 88203, 88201, 80, 5101, 'KG'), (88204, 88204, 88201, 100, 1501, 'KG'), "
                 "(88205, 88205, 88203, 90, 1501, 'KG'), (88206, 88206, 88201, 70, 1501, 'KG')",
                 "INSERT INTO kaldo_mat.nota_saida (sequencial_nota_saida, situacao) VALUES (88201, 'I'), (88202, 'C')",
                 "INSERT INTO kaldo_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, sequencial_produto) "
                 "VALUES (88201, 88201, 88201), (88202, 88202, 88201)",
                 "INSERT INTO kaldo_mat.item_nota_exportacao (sequencial_item_nota_servico, id_nota_fiscal_entrada, quantidade) "
                 "VALUES (88201, 88201, 100), (88202, 88201, 300)",
                 "INSERT INTO kaldo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, situacao) VALUES "
                 "(88202, 88202, 882, 'A'), (88203, 88203, 882, 'C')",
                 "INSERT INTO kaldo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade) VALUES "
                 "(88202, 88202, 88201, 300), (88203, 88203, 88201, 50)",
                 "INSERT INTO kaldo_ven.item_pedido_exportacao (id_item_pedido_exportacao, sequencial_item_pedido, "
                 "sequencial_nota_entrada, codigo_material, quantidade_exportada, numero_re) VALUES "
                 "(88211, 88202, 88201, 88201, 200, 'A'), (88212, 88202, 88204, 88201, 100, 'B'), (88213, 88203, 88202, 88201, 50, 'C'), "
                 "(88214, 88201, 88206, 88201, 10, 'D')",
             })
            Run(Q(s));
    }
};

TEST_F(ExportacaoItem, TheNoteSearchOffersTheBalanceAndTheRowKeepsItsNote) {
    Run(Q("UPDATE kaldo.config_kaldo SET utiliza_exportacao = 0"));
    Pedido(Q("sequencial_categoria_pedido = 88201"), Q("tipo_unidade_medida = 'P', quantidade = 1000, numero_drawnback = 'DB-2026-0042'"));
    Notas();
    Abre();
    Edita([&](Editor& e) {
        ui.robot.SelectTab(e.TabSheetExport);
        // The row already there is the 10 kg from note 88206 that Notas stored.
        ASSERT_EQ(e.Q_ItemPedidoExportacao->RecordCount(), 1);
        ui.ExpectModal<Exportacao>([&](Exportacao& d) {
            // The refusals before the row is posted, as one table.
            struct Recusa {
                const char* re;
                const char* quantidade;
                const char* mensagem;
            };
            const Recusa recusas[] = {
                {"", "5", "Atenção! É obrigatório informar o Número Registro de Exportação (R.E.)! Por favor verifique!"},
                {"RE-1", "0", "Atenção! A quantidade exportada deve ser maior que zero! Por favor verifique!"},
                {"RE-1", "-3", "Atenção! A quantidade exportada deve ser maior que zero! Por favor verifique!"},
            };
            // Each refusal leaves the dialog open on the same unsaved row, so both fields are
            // typed anew every time. The field is compared before the click to show that the R.E.
            // reached the row and that the message is about the value meant.
            for (const Recusa& r : recusas) {
                SCOPED_TRACE(r.mensagem);
                const auto re = ui.robot.TypeOver(d.edtNumeroRE, Q(r.re));
                const auto qt = ui.robot.TypeOver(d.edtQuantidadeExportada, Q(r.quantidade));
                EXPECT_TRUE(re.Ok() && qt.Ok()) << re.Describe().toStdString() << qt.Describe().toStdString();
                EXPECT_EQ(d.MainTable->FieldByName(Q("NUMERO_RE"))->AsString(), Q(r.re));
                ui.ExpectMessage(mtError, Q(r.mensagem));
                EXPECT_TRUE(ui.robot.Click(d.B_Grava).Aborted());
                EXPECT_EQ(d.ModalResult(), mrNone);
            }
            // A note outside CFOP 1501 and 2501 is refused when typed.
            ui.robot.TypeOver(d.edtSequencialNotaEntrada, Q("88203"));
            ui.ExpectMessage(mtWarning,
                             Q("Atenção, nota não encontrada no sistema ou já foi exportado todo o saldo deste item! Por favor verifique!"));
            // The note is checked when the focus leaves its field, so it is this move that aborts,
            // before any save.
            EXPECT_TRUE(ui.robot.Focus(d.edtQuantidadeExportada).Aborted());
            // Registered here and opened by the F3 key below, while the export dialog stays open
            // underneath.
            ui.ExpectModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& p) {
                QStringList saldos;
                // Each result becomes "key=balance" and the list is sorted, so the test does not
                // depend on the order of the search. The expected text also proves that the other
                // four notes are absent.
                for (p.Query->First(); !p.Query->Eof(); p.Query->Next())
                    saldos << p.Query->Fields()[0]->AsString() + u'=' + p.Query->FieldByName(Q("Saldo"))->AsString();
                saldos.sort();
                EXPECT_EQ(saldos.join(u' '), Q("88201=300 88202=50"));
                ASSERT_TRUE(p.Query->Locate(Q("Código"), 88201));
                EXPECT_TRUE(ui.robot.Click(p.B_OK).Ok());
            });
            ui.robot.PressKey(d.edtSequencialNotaEntrada, VK_F3);
            // Only the key was chosen; the note's number and the supplier, as code and name, must
            // be filled in from it.
            EXPECT_EQ(d.MainTable->FieldByName(Q("NOTA_ENTRADA"))->AsString(), Q("5001"));
            EXPECT_EQ(d.MainTable->FieldByName(Q("FORNECEDOR"))->AsString(), Q("88201 - Frigorífico Sul"));
            // 300 is the note's whole remaining balance, so using all of it must be accepted.
            ui.robot.TypeOver(d.edtQuantidadeExportada, Q("300"));
            EXPECT_TRUE(ui.robot.Click(d.B_Grava).Ok());
        });
        // This click opens the export dialog whose steps are registered above. The recount that
        // follows needs the editor to have reloaded its rows after the dialog closed.
        ui.robot.Click(e.btnincluiNEEXP);
        EXPECT_EQ(e.Q_ItemPedidoExportacao->RecordCount(), 2);
        ui.robot.SelectTab(e.TabSheetExport);
        // The picture is taken only if all checks so far have passed, so a wrong state is not kept
        // as the screen's image.
        if (!HasFailure()) Imagem(&e, "item_editor_exportacao.png");
        // The item's 1,000 kg are not made up by 310: the editor keeps it.
        ui.ExpectMessage(mtError, Diferenca("menor", "310", "1000"));
        ui.robot.Click(e.B_Grava);
    });
    Fecha();
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
    // The editor's save was refused and its edit cancelled, yet the row is stored: the export
    // dialog writes it on its own. The material was never typed, so it comes from the item or the
    // note. Row 88214, stored by Notas, is left out.
    EXPECT_EQ(Texto(Q("SELECT sequencial_nota_entrada || '|' || codigo_material || '|' || quantidade_exportada || '|' || numero_re "
                      "FROM kaldo_ven.item_pedido_exportacao WHERE sequencial_item_pedido = 88201 AND id_item_pedido_exportacao <> 88214")),
              Q("88201|88201|300|RE-1"));
}

// The picture of the criteria: a production-date range and a second one.
TEST_F(CriteriosItem, ScreenshotOfTheCriteria) {
    Pedido();
    // The two date ranges follow each other without overlapping and total 90 of the item's 100
    // units. The second row is automatic, so the picture shows both origins.
    Criterios("(88201, 88201, date '2026-02-01', date '2026-02-10', 60, 0, NULL, 'P'), "
              "(88202, 88201, date '2026-02-11', date '2026-02-20', 30, 1, NULL, 'P')");
    Abre();
    Edita([&](Editor& e) {
        ui.robot.SelectTab(e.TabSheet2);
        EXPECT_EQ(e.Q_CriterioExpedicao->RecordCount(), 2);
        Imagem(&e, "item_editor_criterios.png");
    });
    Fecha();
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
}

} // namespace

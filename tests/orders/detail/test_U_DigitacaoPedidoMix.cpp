// The order detail's negotiated mix over the hidden order list: the
// remainder of the forecast, the minimum price shown per row, "&Calcular",
// and a price release opened for the current item; then the items of a
// return bulletin, the composition of an item and the cut check.
#include "orders/detail/U_DigitacaoPedidoDetalhe.h"

#include "core/U_KALDO_Consultas.h"
#include "core/U_KALDO_SQL.h"
#include "orders/list/U_DigitacaoPedido.h"
#include "orders/cuts/U_DigitacaoPedidoCorteProduto.h"
#include "orders/reinvoicing/U_Refaturamento.h"
#include "orders/items/U_DigitacaoPedidoDetalheProduto.h"
#include "orders/price_release/U_LiberacaoPreco.h"
#include "orders/price_release/U_LiberacaoPrecoDetalhe.h"
#include "platform/db/db.h"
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

// The literals in these tests hold accented letters in UTF-8, so they are decoded as UTF-8. Read
// as Latin-1, "não" would become other characters and no longer equal the text the screens show.
QString Q(const char* t) { return QString::fromUtf8(t); }

// What the bulletin screen lends the order: rows in memory.
class BoletimTeste : public TContextoRefaturamento {
public:
    // Each table gets its field definitions first and its rows only after CreateDataSet. The
    // result is one pending bulletin, 88401, and one load list with just the first plate and its
    // state set; the other plates, the seal and the two codes stay null.
    BoletimTeste() {
        boletim.FieldDefs().Add(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV"), ftFloat);
        boletim.FieldDefs().Add(QStringLiteral("PENDENTE_REFATURAMENTO"), ftFloat);
        boletim.FieldDefs().Add(QStringLiteral("DESC_RAFATURAMENTO"), ftString, 10);
        boletim.CreateDataSet();
        for (const char* c : {"placa_veiculo", "uf_placa", "placa_carreta", "placa_carreta2", "numero_lacre"})
            romaneio.FieldDefs().Add(QString::fromLatin1(c), ftString, 10);
        for (const char* c : {"codigo_veiculo", "sequencial_transportadora"})
            romaneio.FieldDefs().Add(QString::fromLatin1(c), ftFloat);
        romaneio.CreateDataSet();
        romaneio.Append();
        romaneio.FieldByName(QStringLiteral("placa_veiculo"))->SetAsString(QStringLiteral("ABC1234"));
        romaneio.FieldByName(QStringLiteral("uf_placa"))->SetAsString(QStringLiteral("SC"));
        romaneio.Post();
        boletim.Append();
        boletim.FieldByName(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV"))->SetAsFloat(88401);
        boletim.FieldByName(QStringLiteral("PENDENTE_REFATURAMENTO"))->SetAsFloat(1);
        boletim.Post();
    }
    // The interface is const but hands out a mutable dataset, hence the cast. The caller gets a
    // pointer to this object's own table, so the table must outlive the screen that uses it.
    TDataSet* Boletim() const override { return const_cast<TMemTable*>(&boletim); }
    // The order screen lends its own order row.
    TDataSet* PedidoRefaturado() const override { return nullptr; }
    TDataSet* RomaneioDevolucao() const override { return const_cast<TMemTable*>(&romaneio); }
    bool MantemPendente() const override { return false; }
    // Both tables are public so that a test can spoil a row before the import, as the load list
    // failure does with the state of the plate.
    TMemTable boletim, romaneio;
};

// Works on real database rows of company 884 with fixed keys from 88400 to 88499. A test writes
// its order with Pedido and Item, opens it with Abre, and then compares the screen with what the
// queries read back. Because the keys are fixed, one order number can exist only once at a time.
class MixPedido : public kaldo::test::ScreenTest<TF_DigitacaoPedidoDetalhe> {
protected:
    // Cleans before it inserts, so rows left by an aborted run cannot collide with the fixed keys.
    // Several tests call it again between their cases to get the starting data back.
    void InsertRows() override {
        Limpa();
        const QString usuario = UsuarioAtual().toUpper();
        // Limpa does not touch the employee row, so it is replaced here. The row is found by the
        // upper-cased user name and carries the right to release sale prices.
        Run(Q("DELETE FROM kaldo_rh.funcionario WHERE upper(username) = '%1'").arg(usuario));
        Run(Q("INSERT INTO kaldo_rh.funcionario (username, codigo_funcionario, visualizar_pedidos, visualiza_pedidos_usuario, "
              "visualiza_pedido_equipe, permite_liberar_preco_venda) VALUES ('%1', 88401, 1, 0, 1, 1)")
                .arg(usuario));
        Run(Q("INSERT INTO kaldo_fis.empresa (codigo_empresa, razao_social) VALUES (884, 'Empresa Mix')"));
        Run(Q("INSERT INTO kaldo.empresas_permitidas_dados VALUES (upper(session_user), 884)"));
        Run(Q("INSERT INTO kaldo_ven.parametros (codigo_empresa, filtro_digitacao_pedido, frete_padrao, versao_xml_nfe, "
              "tabela_preco_descentralizada, corte_automatico_pedido) VALUES (884, 'R', 1, '4.00', 0, 1)"));
        // The agent's entity is 88402 while the representative who uses it is 88401. The two keys
        // differ on purpose of the checks: the price release must show 88402, whereas the client
        // has 88401 in both places.
        Run(Q("INSERT INTO kaldo_ven.entidade (id_entidade, codigo_entidade, nome, fantasia, ativa) VALUES "
              "(88401, 88401, 'Cliente Mix', 'CLIENTE MIX', 1), (88402, 88402, 'Agente Mix', 'AGENTE MIX', 1)"));
        Run(Q("INSERT INTO kaldo_fin.cliente (codigo_cliente, id_entidade, razao_social, uf) VALUES (88401, 88401, 'Cliente Mix', 'SC')"));
        Run(Q("INSERT INTO kaldo_fin.representante (codigo_representante, id_entidade, razao_social, nome_fantasia) "
              "VALUES (88401, 88402, 'Agente Mix', 'Agente Mix')"));
        Run(Q("INSERT INTO kaldo_ven.linha_representante (codigo_representante, sequencial_linha) VALUES (88401, 88401)"));
        Run(Q("INSERT INTO kaldo_fin.especie_cobranca (id_especie_cobranca, descricao) VALUES (88401, 'Boleto')"));
        Run(Q("INSERT INTO kaldo_fin.especie_cobranca_repres (codigo_representante, id_especie_cobranca, pedido_minimo) "
              "VALUES (88401, 88401, 0)"));
        Run(Q("INSERT INTO kaldo_mat.material (codigo_material, tipo_material) VALUES (88401, 'P')"));
        // 88401 and 88402 boxes of 2 kg on the mix table; 88403 without
        // weight; 88404 made of 88405 to 88407; 88408 priced on no table.
        Run(Q("INSERT INTO kaldo_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_material, sequencial_linha, "
              "peso_liquido, codigo_unidade_medida, quantidade_embalagem, permite_carregar_producao_dia) VALUES "
              "(88401, '88401', 'Picanha', 88401, 88401, 2, 'KG', 1, 0), (88402, '88402', 'Maminha', 88401, 88401, 2, 'KG', 1, 0), "
              "(88403, '88403', 'Sem peso', 88401, 88401, 0, 'KG', 1, 0), (88404, '88404', 'Kit churrasco', 88401, 88401, 2, 'KG', 1, 0), "
              "(88405, '88405', 'Fraldinha', 88401, 88401, 1, 'KG', 1, 1), (88406, '88406', 'Costela', 88401, 88401, 1, 'KG', 1, 0), "
              "(88407, '88407', 'Linguiça', 88401, 88401, 1, 'KG', 1, 0), (88408, '88408', 'Sem preço', 88401, 88401, 2, 'KG', 1, 0)"));
        // 88401: negotiated per order, the price falls with the sold units
        // (up to 50: 10, up to 100: 9, above: 8); 88402 a plain table.
        Run(Q("INSERT INTO kaldo_ven.tabela_preco (sequencial_tabela_preco, numero_tabela, descricao, tipo_preco, "
              "variacao_unidade_vendida, tipo_qtde_negociada, codigo_empresa) VALUES "
              "(88401, 88401, 'Mix', 'UN', 1, 'P', 884), (88402, 88402, 'Plana', 'UN', 0, NULL, 884)"));
        // Product 88408 is left out, so a lookup on the mix table finds no price for it. 88402 is
        // in the list although it also has a price on the plain table.
        for (int p : {88401, 88402, 88403, 88404, 88405, 88406, 88407}) {
            Run(Q("INSERT INTO kaldo_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco, preco_tabela, "
                  "peso_minimo_negociado) VALUES (88401, %1, 10, 10, 3)")
                    .arg(p));
            // The discount is added to the price of 10: up to 50 units gives 10 + 0, up to 100
            // gives 10 - 1 = 9, above that 10 - 2 = 8. The marker %1 appears three times and one
            // arg call fills all of them.
            Run(Q("INSERT INTO kaldo_ven.item_preco_faixa (sequencial_tabela_preco, sequencial_produto, faixa, quantidade_maxima, "
                  "valor_desconto) VALUES (88401, %1, 1, 50, 0), (88401, %1, 2, 100, -1), (88401, %1, 3, 99999, -2)")
                    .arg(p));
        }
        // Here the minimum, 7.25, is a column of its own and differs from the price of 8 and from
        // every price of the mix table. A row showing 7,2500 can therefore only have used this
        // table.
        Run(Q("INSERT INTO kaldo_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco, preco_minimo, preco_tabela) "
              "VALUES (88402, 88402, 8, 7.25, 8)"));
        Run(Q("INSERT INTO kaldo_ven.motivo_devolucao_venda (codigo_motivo_devolucao_venda, descricao) VALUES (88401, 'Avaria')"));
        Configuracao();
    }
    // The screens are closed before their rows are deleted, and the base class comes last. A test
    // that stops halfway is still cleaned up, because Fecha skips what is not open.
    void TearDown() override {
        Fecha();
        Limpa();
        // The delete has no condition and empties the table, so it runs only when this fixture put
        // the row there. A configuration that existed before the test is kept.
        if (criouConfiguracao) Run(Q("DELETE FROM kaldo.config_kaldo"));
        kaldo::test::ScreenTest<TF_DigitacaoPedidoDetalhe>::TearDown();
    }
    // The order of the statements matters: dependent rows go before the rows they refer to. The
    // batches must go before the items, since they are found through a subquery on the items and
    // would be missed once those are gone.
    void Limpa() {
        for (const char* s :
             {"DELETE FROM kaldo_ven.boletim_pedido_refaturado WHERE id_boletim_ocorrencia_dev BETWEEN 88400 AND 88499",
              "DELETE FROM kaldo_ven.boletim_ocorrencia_dev_item WHERE id_boletim_ocorrencia_dev BETWEEN 88400 AND 88499",
              "DELETE FROM kaldo_ven.boletim_ocorrencia_dev WHERE id_boletim_ocorrencia_dev BETWEEN 88400 AND 88499",
              "DELETE FROM kaldo_ven.motivo_devolucao_venda WHERE codigo_motivo_devolucao_venda = 88401",
              "DELETE FROM kaldo_ven.item_pedido_lote WHERE sequencial_item_pedido IN (SELECT sequencial_item_pedido "
              "FROM kaldo_ven.item_pedido WHERE sequencial_pedido BETWEEN 88400 AND 88499)",
              "DELETE FROM kaldo_ven.item_pedido WHERE sequencial_pedido BETWEEN 88400 AND 88499",
              "DELETE FROM kaldo_ven.pedido WHERE codigo_empresa = 884",
              "DELETE FROM kaldo_ven.romaneio WHERE codigo_empresa = 884",
              "DELETE FROM kaldo_ven.liberacao_preco WHERE codigo_empresa = 884",
              "DELETE FROM kaldo_ven.faixa_liberacao_preco_user WHERE id_faixa_liberacao_preco = 88401",
              "DELETE FROM kaldo_ven.faixa_liberacao_preco WHERE id_faixa_liberacao_preco = 88401",
              "DELETE FROM kaldo_ven.composicao WHERE sequencial_produto BETWEEN 88400 AND 88499",
              "DELETE FROM kaldo_ven.item_preco_faixa WHERE sequencial_tabela_preco BETWEEN 88400 AND 88499",
              "DELETE FROM kaldo_ven.item_preco WHERE sequencial_tabela_preco BETWEEN 88400 AND 88499",
              "DELETE FROM kaldo_ven.tabela_preco WHERE sequencial_tabela_preco BETWEEN 88400 AND 88499",
              "DELETE FROM kaldo_ven.produto WHERE sequencial_produto BETWEEN 88400 AND 88499",
              "DELETE FROM kaldo_mat.material WHERE codigo_material = 88401",
              "DELETE FROM kaldo_ven.linha_representante WHERE codigo_representante = 88401",
              "DELETE FROM kaldo_fin.especie_cobranca_repres WHERE codigo_representante = 88401",
              "DELETE FROM kaldo_fin.especie_cobranca WHERE id_especie_cobranca = 88401",
              "DELETE FROM kaldo_fin.representante WHERE codigo_representante = 88401",
              "DELETE FROM kaldo_fin.cliente WHERE codigo_cliente = 88401",
              "DELETE FROM kaldo_ven.entidade WHERE id_entidade IN (88401, 88402)",
              "DELETE FROM kaldo.empresas_permitidas_dados WHERE codigo_empresa = 884",
              "DELETE FROM kaldo_ven.parametros WHERE codigo_empresa = 884",
              "DELETE FROM kaldo_fis.empresa WHERE codigo_empresa = 884"})
            Run(QString::fromLatin1(s));
    }
    // The configuration is shared by the whole database, not by company 884, so a row is added
    // only when the table is empty. On a second call within a test the count is already 1 and the
    // flag keeps its value.
    void Configuracao() {
        if (Numero(Q("SELECT count(*) FROM kaldo.config_kaldo")) > 0) return;
        Run(Q("INSERT INTO kaldo.config_kaldo (calculo_faturamento) VALUES (NULL)"));
        criouConfiguracao = true;
    }
    // No screen is made in advance: the detail needs the order list behind it and an order that
    // each test writes first. Abre creates both when the rows are ready.
    TF_DigitacaoPedidoDetalhe* CreateScreen() override { return nullptr; }

    // An approved open order of company 884 on the mix table with a forecast.
    void Pedido(int seq, double prevista, const char* extra = "") {
        // The order starts open (fechado 0), issued today, with the same value as key and as
        // number. The client, the representative and the price table are fixed to 88401, and the
        // situation at SEFAZ is 'H'.
        Run(Q("INSERT INTO kaldo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, "
              "codigo_representante, sequencial_tabela_preco, data_emissao, situacao, fechado, pedido_cliente, "
              "codigo_modalidade_frete, valor_frete, cobrar_frete_venda, id_especie_cobranca, quantidade_prevista, "
              "situacao_sintegra) VALUES (%1, %1, 884, 88401, 88401, 88401, date_trunc('day', LOCALTIMESTAMP(0)), 'A', 0, "
              "'S/N', 1, 0, 0, 88401, %2, 'H')")
                .arg(seq)
                .arg(prevista));
        // `extra` is a piece of SQL for the SET clause, applied after the insert so that it can
        // override any default above. It goes through QString::arg before the key does, so it must
        // not contain a marker such as %2.
        if (*extra) Run(Q("UPDATE kaldo_ven.pedido SET %1 WHERE sequencial_pedido = %2").arg(Q(extra)).arg(seq));
    }
    // An item starts as a unit item ('U'), loose ('L') and not shipped, with the original quantity
    // equal to the quantity. Tests that need a weight item, a box or a price table of its own pass
    // that in `extra`.
    void Item(int item, int pedido, int produto, double quantidade, double unitario, const char* extra = "") {
        Run(Q("INSERT INTO kaldo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, "
              "tipo_unidade_medida, quantidade, quantidade_original, valor_unitario, expedido, modo_embarque) "
              "VALUES (%1, %2, %3, 'U', %4, %4, %5, 0, 'L')")
                .arg(item)
                .arg(pedido)
                .arg(produto)
                .arg(quantidade)
                .arg(unitario));
        if (*extra) Run(Q("UPDATE kaldo_ven.item_pedido SET %1 WHERE sequencial_item_pedido = %2").arg(Q(extra)).arg(item));
    }
    void Abre(int pedido, const char* origem = "CA") {
        // The previous pair must have been closed with Fecha, because both pointers are
        // overwritten here. The origin is "CA" by default; the bulletin tests pass "BO".
        lista = kaldo::test::AbreListaPedido(884, pedido, QString::fromLatin1(origem));
        // The list must hold exactly the requested order, as the detail opens from it. A failed
        // ASSERT leaves only this function, not the calling test, and no detail is opened then.
        ASSERT_EQ(lista->MainTable->RecordCount(), 1) << pedido;
        form = kaldo::test::AbreDetalhePedido(lista);
    }
    // The detail is freed before the list it was opened from. Setting both pointers to null makes
    // a second call harmless, which matters because TearDown calls this again after tests that
    // closed the screens themselves.
    void Fecha() {
        if (form) form->Free();
        form = nullptr;
        if (lista) lista->Free();
        lista = nullptr;
    }
    // Returns the first column of the first row, or -1 when there is no row or the value is null.
    // A stored 0 thus stays distinct from a missing value.
    double Numero(const QString& sql) {
        TQuery q(nullptr);
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        q.SQL().SetText(sql);
        q.Open();
        return q.IsEmpty() || q.Fields()[0]->IsNull() ? -1 : q.Fields()[0]->AsFloat();
    }
    // Like Numero but for text, with "<null>" for no row or a null. An aggregate such as
    // string_agg over no rows gives one null row, so an order without imported items reads as
    // "<null>".
    QString Texto(const QString& sql) {
        TQuery q(nullptr);
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        q.SQL().SetText(sql);
        q.Open();
        return q.IsEmpty() || q.Fields()[0]->IsNull() ? QStringLiteral("<null>") : q.Fields()[0]->AsString();
    }
    // Reads the header row as the screen holds it, including the remainder and changes not yet
    // posted. The stored values are checked separately with Numero and Texto.
    double Cabecalho(const char* campo) { return form->MainTable->FieldByName(QString::fromLatin1(campo))->AsFloat(); }
    // The minimum price text the grid shows on an item's row.
    QString MinimoNaGrade(int item) {
        // The item is searched by its key in the dataset, and the record position found is then
        // used as the grid's row. This holds as long as the grid shows the records in dataset
        // order.
        TcxGridDBDataController* dc = form->cxGridItensView->DataController();
        const int coluna = form->cxGridItensPRECO_MINIMO->Index();
        TQuery* i = form->Q_Item_Pedido;
        int linha = -1;
        for (int r = 0; r < dc->RecordCount() && linha < 0; ++r) {
            // The scope lets the dataset be read at row r and ends with each pass of the loop, so
            // the search does not work by moving through the rows with Next.
            TPeekScope p = TPeekScope::OtherRow(i, r);
            if (i->FieldByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"))->AsFloat() == item) linha = r;
        }
        return linha < 0 ? QStringLiteral("<sem linha>") : dc->DisplayTexts(linha, coluna);
    }
    // Writes each item as key=price/minimum, ordered by key, with "-" for a null minimum:
    // "88401=11/-" is a price of 11 with no minimum stored. The casts to float8 drop trailing
    // zeros, so 9.0000 reads as 9.
    QString Precos(int pedido) {
        return Texto(Q("SELECT string_agg(concat(sequencial_item_pedido, '=', valor_unitario::float8, '/', "
                       "COALESCE(valor_unitario_minimo::float8::text, '-')), ' ' ORDER BY sequencial_item_pedido) "
                       "FROM kaldo_ven.item_pedido WHERE sequencial_pedido = %1")
                         .arg(pedido));
    }

    // Owned by the fixture and freed in Fecha. The detail works on this list, so tests also set
    // its flags directly.
    TF_DigitacaoPedido* lista = nullptr;
    bool criouConfiguracao = false;
};

// The remainder is the forecast less the sold units rounded half to even,
// never negative; the rows' minimum is looked up for the greater of the
// forecast and the sold units.
TEST_F(MixPedido, TheRemainderAndTheMinimumOfTheRows) {
    // Forecast 100 in every case. 98.5 is the telling one: half to even gives 98 and a remainder
    // of 2, while rounding half up would give 99 and 1. With 60 + 60 the forecast is passed by 20,
    // so the remainder is 0 and 120 units reach the third band, 10 - 2 = 8.
    struct Caso {
        const char* nome;
        std::vector<double> quantidades;
        double restante;
        const char* minimo;   // shown on the first row
    } casos[] = {
        {"99,5 arredonda para 100", {99.5}, 0, "9,0000"},
        {"98,5 arredonda para 98", {98.5}, 2, "9,0000"},
        {"acima da previsão", {60, 60}, 0, "8,0000"},
        {"sem itens", {}, 100, nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Pedido(88401, 100);
        int n = 88401;
        for (double q : c.quantidades) Item(n++, 88401, 88401, q, 11);
        Abre(88401);
        EXPECT_TRUE(lista->vExibirQtdeNegociadaMixProduto);
        EXPECT_DOUBLE_EQ(Cabecalho("RESTANTE_MIX_PRODUTO"), c.restante);
        // Without items there is no first row to read, so that case checks the remainder alone.
        if (c.minimo) {
            EXPECT_EQ(MinimoNaGrade(88401), Q(c.minimo));
        }
        // Only shown: the item rows keep no minimum.
        EXPECT_EQ(Texto(Q("SELECT count(*) FROM kaldo_ven.item_pedido WHERE sequencial_pedido = 88401 AND "
                          "valor_unitario_minimo IS NOT NULL")),
                  Q("0"));
        // The next case writes order 88401 again, so the screens are closed, the rows removed and
        // the starting data put back.
        Fecha();
        Limpa();
        InsertRows();
    }
    // Only the sold units are rounded, not the forecast: 100.4 - 100 in binary floating point is
    // 0.4000000000000057. The long value is needed because it lies further from 0.4 than
    // EXPECT_DOUBLE_EQ tolerates.
    EXPECT_DOUBLE_EQ(TF_DigitacaoPedidoDetalhe::RestanteMix(100.4, 99.5), 0.4000000000000057);
    EXPECT_DOUBLE_EQ(TF_DigitacaoPedidoDetalhe::RestanteMix(10, 10.5), 0);
}

// A weight item of a product without weight counts one item, not a
// division by zero.
TEST_F(MixPedido, AWeightItemWithoutWeightCountsOne) {
    Pedido(88401, 100);
    // Product 88403 has a net weight of 0, and the extra clause turns the unit item into a weight
    // item. The 12 therefore counts as a weight that cannot be divided by the weight of one piece.
    Item(88401, 88401, 88403, 12, 11, "tipo_unidade_medida = 'P'");
    Abre(88401);
    EXPECT_DOUBLE_EQ(form->Q_Item_Pedido->FieldByName(Q("QUANTIDADE_ITEM"))->AsFloat(), 1);
}

// Leaving the forecast on a new order opens the first item once every
// header flag but the section's is set and the forecast is above 0.
TEST_F(MixPedido, LeavingTheForecastOnACompleteNewHeaderOpensTheFirstItem) {
    // Each case isolates one condition. The first opens the item although the section is missing,
    // the second has every flag but no forecast, and the third lacks just the client.
    struct Caso {
        const char* nome;
        double prevista;
        bool cliente, secao;
        bool abre;
    } casos[] = {
        {"completo", 50, true, false, true},
        {"previsão 0", 0, true, true, false},
        {"sem cliente", 50, false, true, false},
    };
    Pedido(88401, 100);
    Abre(88401);
    TDataSet* m = form->MainTable;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Drops the insert of the previous case so that each one starts from an empty new row. The
        // cancel after the loop does the same for the last case.
        m->Cancel();
        m->Insert();
        m->FieldByName(Q("QUANTIDADE_PREVISTA"))->SetAsFloat(c.prevista);
        lista->vExibirQtdeNegociadaMixProduto = true;   // as the new order's price table sets it
        form->Agente_OK = form->Categoria_OK = form->TabelaPreco_OK = form->CondicaoPagamento_OK =
            form->EspeciePagamento_OK = form->DataEntrega_OK = form->NotaDevolucao_Ok = true;
        form->Cliente_OK = c.cliente;
        form->Secao_OK = c.secao;
        int cliques = 0;
        // The click handler is replaced by a counter, so the test sees whether the first item
        // would be opened without opening its screen. It is set anew in each pass because it
        // refers to that pass's counter.
        form->B_Adiciona->OnClick = [&](TObject*) { ++cliques; };
        form->edtQuantidadePrevistaExit(form->edtQuantidadePrevista);
        EXPECT_EQ(cliques, c.abre ? 1 : 0);
        EXPECT_EQ(form->QuantidadePrevista_OK, c.prevista > 0);
        // A new order has sold nothing yet, so the remainder equals the whole forecast, also when
        // that is 0.
        EXPECT_DOUBLE_EQ(m->FieldByName(Q("RESTANTE_MIX_PRODUTO"))->AsFloat(), c.prevista);
    }
    m->Cancel();
}

// "&Calcular": No changes nothing; Yes raises the forecast to the sold units
// and prices every item at the minimum of the order's table for them, also
// an item with a table of its own (whose row shows its own table's minimum);
// a minimum of 0 keeps the price.
TEST_F(MixPedido, CalcularPricesTheItemsAtTheMinimumOfTheSoldUnits) {
    // Sold units are 30 + 40 + 5 = 75, so 25 of the forecast remain. Both 100 and 75 fall in the
    // band up to 100, which makes the minimum 9 before and after the recalculation.
    Pedido(88401, 100);
    Item(88401, 88401, 88401, 30, 11);
    Item(88402, 88401, 88402, 40, 11, "sequencial_tabela_preco = 88402");
    Item(88403, 88401, 88408, 5, 11);
    Abre(88401);
    ASSERT_DOUBLE_EQ(Cabecalho("RESTANTE_MIX_PRODUTO"), 25);
    ASSERT_TRUE(form->btnCalcular->Enabled());
    EXPECT_EQ(MinimoNaGrade(88401), Q("9,0000"));
    EXPECT_EQ(MinimoNaGrade(88402), Q("7,2500"));
    const QString texto = Q("ATENÇÃO! A Quantidade Prevista Negociada não foi atingida. Deseja atualizar a quantidade prevista "
                            "e prosseguir?\r\n(Obs: O Valor Unitário Mínimo será calculado com base na nova quantidade prevista).");
    ui.ExpectConfirm(texto, mrNo);
    ui.robot.Click(form->btnCalcular);
    // After No the prices, the missing minimums and the stored forecast are all as they were
    // inserted.
    EXPECT_EQ(Precos(88401), Q("88401=11/- 88402=11/- 88403=11/-"));
    EXPECT_DOUBLE_EQ(Numero(Q("SELECT quantidade_prevista FROM kaldo_ven.pedido WHERE sequencial_pedido = 88401")), 100);

    ui.ExpectConfirm(texto, mrYes);
    ui.robot.Click(form->btnCalcular);
    // Item 88402 takes 9 from the order's table although its own has a minimum of 7.25. Item 88403
    // holds product 88408, which has no price there, so its minimum is 0 and it stays at 11 with
    // nothing stored.
    EXPECT_EQ(Precos(88401), Q("88401=9/9 88402=9/9 88403=11/-"));
    // The item also takes over the table price of its band, 10 - 1 = 9, and the minimum negotiated
    // weight of 3 from the price row.
    EXPECT_EQ(Texto(Q("SELECT concat(valor_unitario_tabela::float8, '|', peso_minimo_negociado::float8) FROM "
                      "kaldo_ven.item_pedido WHERE sequencial_item_pedido = 88401")),
              Q("9|3"));
    EXPECT_DOUBLE_EQ(Numero(Q("SELECT quantidade_prevista FROM kaldo_ven.pedido WHERE sequencial_pedido = 88401")), 75);
    EXPECT_DOUBLE_EQ(Cabecalho("RESTANTE_MIX_PRODUTO"), 0);
    EXPECT_EQ(MinimoNaGrade(88402), Q("7,2500"));
    EXPECT_TRUE(form->Q_Item_Pedido->Active());
}

// An order that may no longer change (sealed) drops the header's pending
// changes and still rewrites the items; a closed order looks nothing up.
TEST_F(MixPedido, CalcularOnASealedOrderAndNothingOnAClosedOne) {
    // The seal number on the load list is what blocks changes to the order, which the test
    // confirms with alterarPedido before it goes on.
    Run(Q("INSERT INTO kaldo_ven.romaneio (sequencial_romaneio, codigo_empresa, numero_lacre) VALUES (88401, 884, 'L1')"));
    // Forecast and sold units are both 70, so no remainder is left and no question is expected
    // from the button.
    Pedido(88401, 70, "sequencial_romaneio = 88401");
    Item(88401, 88401, 88401, 70, 11);
    Abre(88401);
    ASSERT_FALSE(form->alterarPedido());
    form->MainTable->FieldByName(Q("PEDIDO_CLIENTE"))->SetAsString(Q("MUDOU"));
    // The button is enabled by hand so that its handler runs on an order that may not change. The
    // header edit made just above has to be gone afterwards, on the screen and in the table.
    form->btnCalcular->SetEnabled(true);
    ui.robot.Click(form->btnCalcular);
    EXPECT_EQ(Texto(Q("SELECT pedido_cliente FROM kaldo_ven.pedido WHERE sequencial_pedido = 88401")), Q("S/N"));
    EXPECT_EQ(form->MainTable->FieldByName(Q("PEDIDO_CLIENTE"))->AsString(), Q("S/N"));
    EXPECT_EQ(Precos(88401), Q("88401=9/9"));
    Fecha();

    // The first order is still in the database, so the second one needs other keys: order 88402
    // and item 88411. Here the button is left as the screen set it, disabled, and the click has no
    // effect.
    Pedido(88402, 70, "fechado = 1");
    Item(88411, 88402, 88401, 70, 11);
    Abre(88402);
    double minimo = 0;
    EXPECT_FALSE(form->PrecoMinimoExibido(88411, minimo));
    EXPECT_FALSE(form->btnCalcular->Enabled());
    ui.robot.Click(form->btnCalcular);
    EXPECT_EQ(Precos(88402), Q("88411=11/-"));
}

// The release of the current item: refused while a remainder is left; a
// release bound to the item opens in edit before an unbound one, an unbound
// one when none is bound; without one a new release opens filled from the
// order with its key fields locked. No order values are left afterwards.
TEST_F(MixPedido, TheReleaseOpensTheItemsOwnThenAFreeThenANewOne) {
    // With 30 of 100 units sold, 70 remain, so the button answers with the refusal and no dialog.
    // The cases below use a forecast of 30 instead, which leaves no remainder.
    Pedido(88401, 100);
    Item(88401, 88401, 88401, 30, 9.5);
    Abre(88401);
    ASSERT_TRUE(form->btnLiberarPrecoVenda->Visible());
    ui.ExpectMessage(mtError, Q("Não é permitido lançar Liberação de Preço enquanto a quantidade restante for maior que zero"));
    ui.robot.Click(form->btnLiberarPrecoVenda);
    Fecha();

    // A band of the session's user that holds the item's discount.
    Run(Q("INSERT INTO kaldo_ven.faixa_liberacao_preco (id_faixa_liberacao_preco, percentual_minimo, percentual_maximo, "
          "tipo_faixa) VALUES (88401, 0, 50, 'P')"));
    // The band from 0 to 50 percent is given to the session's user. For 30 units the table price
    // is 10, so an item at 9.5 has a discount of 5 percent, which lies inside it.
    Run(Q("INSERT INTO kaldo_ven.faixa_liberacao_preco_user VALUES (88401, upper(session_user))"));
    // The number 88499 stands for an item that is not in this order. A release bound to it must
    // not be used, even when it is the only one there, as in the last case.
    struct Caso {
        const char* nome;
        std::vector<std::pair<int, int>> liberacoes;   // key, bound item (0: none)
        int abre;                                      // 0: a new release
    } casos[] = {
        {"ligada ao item antes da livre", {{88402, 0}, {88401, 88401}}, 88401},
        {"livre quando a do item é de outro", {{88402, 0}, {88403, 88499}}, 88402},
        {"nenhuma", {{88404, 88499}}, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Run(Q("DELETE FROM kaldo_ven.liberacao_preco WHERE codigo_empresa = 884"));
        for (const auto& [id, item] : c.liberacoes)
            Run(Q("INSERT INTO kaldo_ven.liberacao_preco (id_liberacao_preco, codigo_empresa, codigo_representante, codigo_cliente, "
                  "sequencial_tabela_preco, sequencial_produto, preco_anterior, preco_liberado, data_vencimento, "
                  "peso_minimo_liberacao, sequencial_item_pedido, altera_comissao, altera_preco_custo, venda_liberada, rede) "
                  "VALUES (%1, 884, 88401, 88401, 88401, 88401, 10, 9, date_trunc('day', LOCALTIMESTAMP(0)), 30, %2, 0, 0, 0, 0)")
                    .arg(id)
                    .arg(item ? QString::number(item) : Q("NULL")));
        // Order and item are written again under the same keys for every case, so the old ones go
        // first, the item before its order.
        Run(Q("DELETE FROM kaldo_ven.item_pedido WHERE sequencial_pedido = 88401"));
        Run(Q("DELETE FROM kaldo_ven.pedido WHERE sequencial_pedido = 88401"));
        Pedido(88401, 30);
        Item(88401, 88401, 88401, 30, 9.5);
        Abre(88401);
        bool abriu = false;
        ui.ExpectModal<TF_LiberacaoPrecoDetalhe>([&](TF_LiberacaoPrecoDetalhe& d) {
            // Set before any assertion, because a failed ASSERT in here leaves only this callback.
            // The check after the click then still tells whether the dialog opened at all.
            abriu = true;
            TDataSet* l = d.MainTable;
            ASSERT_EQ(d.vLiberacaoTelaPedido.size(), 1u);
            // The existing releases were inserted with a released price of 9, yet the field shows
            // 9.5. The item's current price is thus filled in for a found release as well as for a
            // new one.
            EXPECT_DOUBLE_EQ(l->FieldByName(Q("Preço Liberado"))->AsFloat(), 9.5);
            if (c.abre) {
                EXPECT_EQ(l->State(), dsEdit);
                EXPECT_DOUBLE_EQ(l->FieldByName(Q("ID_LIBERACAO_PRECO"))->AsFloat(), c.abre);
            } else {
                EXPECT_EQ(l->State(), dsInsert);
                const TLiberacaoTelaPedido& e = d.vLiberacaoTelaPedido[0];
                EXPECT_DOUBLE_EQ(e.CODIGO_CLIENTE, 88401);
                // This is the agent's entity, 88402, and not the representative's own key 88401
                // that the order stores.
                EXPECT_DOUBLE_EQ(e.CODIGO_REPRESENTANTE, 88402);
                EXPECT_DOUBLE_EQ(e.SEQUENCIAL_TABELA_PRECO, 88401);
                EXPECT_EQ(e.NUMERO_TABELA, Q("88401"));
                EXPECT_DOUBLE_EQ(e.CODIGO_PRODUTO, 88401);
                EXPECT_DOUBLE_EQ(e.PESO_MINIMO_LIBERACAO, 30);
                EXPECT_DOUBLE_EQ(e.SEQUENCIAL_ITEM_PEDIDO, 88401);
                EXPECT_DOUBLE_EQ(e.PRECO_ANTERIOR, 0);
                // The server's clock gives date and time as one number with the time in the
                // fraction, so rounding down leaves the date alone.
                EXPECT_DOUBLE_EQ(e.DATA, std::floor(DataHoraServidor()));
                EXPECT_DOUBLE_EQ(l->FieldByName(Q("SEQUENCIAL_TABELA_PRECO"))->AsFloat(), 88401);
                for (TWinControl* w : std::initializer_list<TWinControl*>{d.DBEdit3, d.DBEdit1, d.DBEdit5, d.DBEdit2, d.DBEdit9,
                                                                           d.AdrockDBDateTimeEdit1})
                    EXPECT_FALSE(w->Enabled()) << w->Name().toStdString();
            }
            // The edit or insert is dropped before the dialog closes, so the test writes no
            // release and leaves no change pending.
            l->Cancel();
            ui.robot.Click(d.B_Sair);
        });
        ui.robot.Click(form->btnLiberarPrecoVenda);
        EXPECT_TRUE(abriu);
        // The dialog's global pointer is still set after it closes, so the values handed over by
        // the order have to be cleared. Otherwise a later opening would find those of this item.
        ASSERT_TRUE(F_LiberacaoPrecoDetalhe);
        EXPECT_TRUE(F_LiberacaoPrecoDetalhe->vLiberacaoTelaPedido.empty());
        EXPECT_TRUE(form->Q_Item_Pedido->Active());
        Fecha();
    }
}

// The bulletin of the tests: order 88490 sold the goods that came back;
// the re-invoicing order 88401 holds product 88406 already.
class BoletimPedido : public MixPedido {
protected:
    // The bulletin is company 884's; `semPedido` leaves out the order it came from.
    void Boletim(int rastreabilidade, const char* sefaz = "H", bool semPedido = false) {
        // The setting is changed before the order is opened. It belongs to company 884, which is
        // also stored on the bulletin itself, so it applies even when the bulletin names no order.
        Run(Q("UPDATE kaldo_ven.parametros SET rastreabilidade_refaturamento = %1 WHERE codigo_empresa = 884").arg(rastreabilidade));
        Pedido(88490, 0);
        // Returned items: a unit item boxed, a weight item loose, one by the unit.
        Item(88491, 88490, 88401, 10, 11, "modo_embarque = 'B', valor_unitario_tabela = 10.5");
        // This item keeps the default loose mode 'L', while 88491 is boxed. With traceability on,
        // that difference decides how each product comes into the new order.
        Item(88492, 88490, 88402, 8, 12, "tipo_unidade_medida = 'P', unidade_medida_faturamento = 'KG', "
                                         "quantidade_faturamento = 8, valor_unitario_faturamento = 12");
        Item(88493, 88490, 88405, 4, 13);
        Item(88494, 88490, 88406, 4, 13);
        Run(Q("INSERT INTO kaldo_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, codigo_empresa, sequencial_pedido, "
              "operacao, codigo_motivo_devolucao_venda, refaturamento, pendente_refaturamento) "
              "VALUES (88401, 884, %1, 'R', 88401, 1, 1)")
                .arg(semPedido ? Q("NULL") : Q("88490")));
        // Only two of the four rows can be imported. 88405 has a returned quantity of 0 and 88406
        // is already in the new order; 88401 brings 2.5 units and 88402, sold by weight, brings
        // 7.5 and not its quantity of 3.
        Run(Q("INSERT INTO kaldo_ven.boletim_ocorrencia_dev_item (id_boletim_ocorrencia_dev, sequencial_item_pedido, "
              "sequencial_produto, quantidade, peso, valor_unitario, codigo_unidade_medida) VALUES "
              "(88401, 88491, 88401, 2.5, 5, 11, 'UN'), (88401, 88492, 88402, 3, 7.5, 12, 'KG'), "
              "(88401, 88493, 88405, 0, 4, 13, 'UN'), (88401, 88494, 88406, 2, 4, 13, 'UN')"));
        // The converted text is a temporary that lives until the call returns, which is long
        // enough because Pedido does not keep the pointer.
        Pedido(88401, 0, Q("situacao_sintegra = '%1'").arg(Q(sefaz)).toUtf8().constData());
        Item(88481, 88401, 88406, 1, 13);
        Abre(88401, "BO");
        // The screen receives the address of a fixture member. TearDown closes the screen before
        // the fixture's members are destroyed, so the pointer stays valid while the screen is
        // open.
        form->DefineBoletimRefaturamento(&contexto, 88401);
    }
    // Item 88481 is left out because it was there before the import. concat_ws skips nulls, so
    // 88401 has eight parts and no billing quantity at the end, while 88402 has nine. In
    // "88401:U:2.5:B:0:3:5:1" the lock is 0, the shipped units 3 and the shipped weight 5.
    QString Itens() {
        return Texto(Q("SELECT string_agg(concat_ws(':', sequencial_produto, tipo_unidade_medida, quantidade::float8, modo_embarque, "
                       "trava_qtde_item_refaturado, quantidade_expedido::float8, quantidade_peso::float8, expedido, "
                       "quantidade_faturamento::float8), ' ' ORDER BY sequencial_produto) FROM kaldo_ven.item_pedido "
                       "WHERE sequencial_pedido = 88401 AND sequencial_item_pedido <> 88481"));
    }
    BoletimTeste contexto;
};

// Products the order holds or with nothing left are skipped; "P" takes the
// weight; traceability on: the boxed returned item comes boxed with its
// units shipped (2.5 stored as 3), the loose one loose with the lock and
// nothing shipped; off: everything boxed and the order shipped. The
// bulletin's own company decides, also for a bulletin without an order. A
// second click adds nothing.
TEST_F(BoletimPedido, TheBulletinsProductsBecomeItemsOnce) {
    // The two settings differ in product 88402. With traceability on it is loose, locked and has 0
    // units and 0 weight shipped; with it off it is boxed and unlocked with 3 units and 7.5 of
    // weight. The third case must equal the first.
    struct Caso {
        int rastreabilidade;
        bool semPedido;
        const char* itens;
        const char* expedido;
    } casos[] = {
        {1, false, "88401:U:2.5:B:0:3:5:1 88402:P:7.5:L:1:0:0:1:7.5", "0"},
        {0, false, "88401:U:2.5:B:0:3:5:1 88402:P:7.5:B:0:3:7.5:1:7.5", "1"},
        {1, true, "88401:U:2.5:B:0:3:5:1 88402:P:7.5:L:1:0:0:1:7.5", "0"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.rastreabilidade) + (c.semPedido ? " sem pedido" : ""));
        Boletim(c.rastreabilidade, "H", c.semPedido);
        const double total = form->MainTable->FieldByName(Q("VALOR_TOTAL"))->AsFloat();
        ui.robot.Click(form->B_AdicionaItens);
        EXPECT_EQ(Itens(), Q(c.itens));
        EXPECT_EQ(Texto(Q("SELECT COALESCE(expedido, 0) FROM kaldo_ven.pedido WHERE sequencial_pedido = 88401")), Q(c.expedido));
        EXPECT_EQ(Texto(Q("SELECT count(*) FROM kaldo_ven.boletim_pedido_refaturado WHERE sequencial_pedido = 88401 AND "
                          "id_boletim_ocorrencia_dev = 88401")),
                  Q("1"));
        // The total grows by 2.5 x 11 = 27.5 and 7.5 x 12 = 90, together 117.5. The weight item is
        // valued by its weight.
        EXPECT_DOUBLE_EQ(form->MainTable->FieldByName(Q("VALOR_TOTAL"))->AsFloat(), total + 2.5 * 11 + 7.5 * 12);
        // After the first click the order holds both products, so the rule that skips products
        // already in the order now covers them too.
        ui.robot.Click(form->B_AdicionaItens);
        EXPECT_EQ(Itens(), Q(c.itens));
        Fecha();
        Limpa();
        InsertRows();
    }
}

// The SEFAZ situation: "B" refuses, "N" asks (No stops, Yes marks "F");
// a per-order limit refusal stops the import after the items written, and
// so does a database error, which is shown; a failing load list undoes the
// order with its message.
TEST_F(BoletimPedido, RefusalsStopTheImport) {
    const QString pergunta = Q("Não foi possível consultar o Cliente na Sefaz.\rDeseja continuar a digitação do pedido?\r"
                               "Obs.: Pode ocasionar problema ao enviar a nota para a Sefaz caso o cliente tenha restrição.");
    // `antes` runs after the order is open and just before the click, so it can announce the
    // expected message or change the database at the last moment. `itens` is what must be stored
    // afterwards.
    struct Caso {
        const char* nome;
        const char* sefaz;
        std::function<void(MixPedido&)> antes;
        const char* itens;
    };
    std::vector<Caso> casos = {
        {"bloqueado", "B",
         [&](MixPedido&) { ui.ExpectMessage(mtError, Q("Operação não permitida! O Cliente está com a Situação Bloqueado na Sefaz.")); },
         "<null>"},
        {"não consultado, não", "N", [&](MixPedido&) { ui.ExpectMessageBox(pergunta, QString(), IDNO); }, "<null>"},
        {"não consultado, sim", "N", [&](MixPedido&) { ui.ExpectMessageBox(pergunta, QString(), IDYES); },
         "88401:U:2.5:B:0:3:5:1 88402:P:7.5:L:1:0:0:1:7.5"},
        {"limite por pedido", "H",
         [&](MixPedido&) {
             // The item already held is worth 13 and the first import adds 27.5, which makes 40.5
             // and stays below 50. Product 88402 would add 90 and bring the order to 130.5, so the
             // import stops with only 88401 written.
             Run(Q("UPDATE kaldo_fin.cliente SET limite_pedido = 50 WHERE codigo_cliente = 88401"));
             ui.ExpectMessageBox(Q("Valor do Pedido Ultrapassou o limite por Pedido do Cliente !"), Q(".:: Advertência ::."));
         },
         "88401:U:2.5:B:0:3:5:1"},
    };
    casos.push_back({"erro do banco", "H",
                     [&](MixPedido&) {
                         // The constraint makes the insert of product 88402 fail. NOT VALID is
                         // needed because order 88490 already has an item with that product, and a
                         // check of the existing rows would refuse the constraint.
                         Run(Q("ALTER TABLE kaldo_ven.item_pedido ADD CONSTRAINT teste_refaturado CHECK (sequencial_produto <> 88402) "
                               "NOT VALID"));
                         ui.ExpectMessage(mtError, QString()).TextMatching([](const QString& t) {
                             return t.contains(Q("teste_refaturado"));
                         });
                     },
                     "88401:U:2.5:B:0:3:5:1"});
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Boletim(1, c.sefaz);
        c.antes(*this);
        ui.robot.Click(form->B_AdicionaItens);
        // Removed right after the click and before the checks, since a changed table is not
        // restored by Limpa and would break the following cases. IF EXISTS is there because only
        // one case adds the constraint.
        Run(Q("ALTER TABLE kaldo_ven.item_pedido DROP CONSTRAINT IF EXISTS teste_refaturado"));
        EXPECT_EQ(Itens(), Q(c.itens));
        // The wrapped comparison looks at the text; two plain char pointers would be compared by
        // address.
        if (QByteArray(c.nome) == "não consultado, sim") {
            EXPECT_EQ(form->MainTable->FieldByName(Q("SITUACAO_SINTEGRA"))->AsString(), Q("F"));
        }
        Fecha();
        Limpa();
        InsertRows();
    }

    Boletim(1);
    contexto.romaneio.Edit();
    // The table in memory takes up to 10 characters, so the three-letter state is accepted here
    // and fails only when the load list is generated from it.
    contexto.romaneio.FieldByName(Q("uf_placa"))->SetAsString(Q("SCX"));
    contexto.romaneio.Post();
    ui.ExpectMessage(mtError, QString()).TextMatching([](const QString& t) {
        return t.startsWith(Q("Não foi possível incluir o pedido. \rProblemas ao Gerar o Romaneio!"));
    });
    ui.robot.Click(form->B_AdicionaItens);
    // The order itself is gone and so is item 88481, which it held before the click. The failure
    // undoes more than the imported rows.
    EXPECT_EQ(Texto(Q("SELECT count(*) FROM kaldo_ven.pedido WHERE sequencial_pedido = 88401")), Q("0"));
    EXPECT_EQ(Texto(Q("SELECT count(*) FROM kaldo_ven.item_pedido WHERE sequencial_pedido = 88401")), Q("0"));
}

// Without a bulletin lent by the bulletin screen there is nothing to import.
TEST_F(BoletimPedido, WithoutABulletinNothingIsImported) {
    // The order is opened without DefineBoletimRefaturamento, so no bulletin is known to the
    // screen. The button is enabled all the same, and the refusal comes from the click.
    Pedido(88401, 0);
    Abre(88401, "BO");
    ASSERT_TRUE(form->B_AdicionaItens->Enabled());
    ui.ExpectMessage(mtError, Q("Nenhum boletim de ocorrência foi informado para este pedido."));
    ui.robot.Click(form->B_AdicionaItens);
    EXPECT_EQ(Texto(Q("SELECT count(*) FROM kaldo_ven.boletim_pedido_refaturado WHERE sequencial_pedido = 88401")), Q("0"));
}

// Three components replace the item by three boxed items at 0 in the
// replaced item's unit; a product without components keeps the item; a
// failing insert keeps the original item and writes no component.
TEST_F(BoletimPedido, TheCompositionReplacesTheItemByItsComponents) {
    // Product 88401 has no row here and serves as the one without a composition. 88402 gets a
    // component 88499, which the test later makes impossible to insert.
    Run(Q("INSERT INTO kaldo_ven.composicao (sequencial_produto, sequencial_produto_filho, quantidade) VALUES "
          "(88404, 88405, 1), (88404, 88406, 2), (88404, 88407, 1), (88402, 88499, 1)"));
    Pedido(88401, 0);
    Item(88401, 88401, 88404, 3, 20, "tipo_unidade_medida = 'P'");
    Item(88402, 88401, 88402, 2, 20);
    Item(88403, 88401, 88401, 2, 20);
    Abre(88401, "BO");
    const auto itens = [&] {
        return Texto(Q("SELECT string_agg(concat_ws(':', sequencial_produto, tipo_unidade_medida, quantidade::float8, "
                       "valor_unitario::float8, modo_embarque, permite_carregar_producao_dia), ' ' ORDER BY sequencial_produto) "
                       "FROM kaldo_ven.item_pedido WHERE sequencial_pedido = 88401"));
    };
    // The composition button works on the current item, so the row is chosen by key before each
    // click.
    const auto foca = [&](int item) {
        ASSERT_TRUE(form->Q_Item_Pedido->Locate(Q("SEQUENCIAL_ITEM_PEDIDO"), item));
    };
    foca(88403);
    ui.ExpectMessage(mtInformation, Q("Este produto não possui composição!"));
    ui.robot.Click(form->b_Composicao);
    foca(88402);   // its second component's insert fails
    Run(Q("ALTER TABLE kaldo_ven.item_pedido ADD CONSTRAINT teste_componente CHECK (sequencial_produto <> 88499) NOT VALID"));
    Run(Q("INSERT INTO kaldo_ven.composicao (sequencial_produto, sequencial_produto_filho, quantidade) VALUES (88402, 88405, 1)"));
    // Taken after the setup and compared after the failure. Were the component 88405 left behind
    // or the original item removed, the two texts would differ.
    const QString antes = itens();
    // The handler is called directly so that the exception reaches the test, which expects it to
    // leave the handler.
    EXPECT_ANY_THROW(form->b_ComposicaoClick(form->b_Composicao));
    Run(Q("ALTER TABLE kaldo_ven.item_pedido DROP CONSTRAINT teste_componente"));
    EXPECT_EQ(itens(), antes);
    form->MainTable->Edit();
    foca(88401);
    ui.robot.Click(form->b_Composicao);
    // The components' own quantities, 1, 2 and 1, are not used: all three start at 0. The last
    // digit comes from each product, 1 for 88405 and 0 for the others; the untouched items have a
    // null there, which concat_ws leaves out.
    EXPECT_EQ(itens(), Q("88401:U:2:20:L 88402:U:2:20:L 88405:P:0:0:B:1 88406:P:0:0:B:0 88407:P:0:0:B:0"));
}

// An item with batches is in shipping and cannot be cut; one without opens
// the cut dialog, after which the items are read again.
TEST_F(MixPedido, TheCutCheckLooksAtTheBatches) {
    Pedido(88401, 0);
    Item(88401, 88401, 88401, 3, 20);
    Item(88402, 88401, 88402, 3, 20);
    // One batch row is enough to count the item as being in shipping. Item 88401 has none, so its
    // check passes without a message.
    Run(Q("INSERT INTO kaldo_ven.item_pedido_lote (sequencial_item_pedido) VALUES (88402)"));
    Abre(88401);
    EXPECT_TRUE(form->PermiteCortarItem(88401));
    ui.ExpectMessage(mtInformation, Q("ATENÇÃO: O produto 88402 - Maminha encontra-se em expedição! Não será possível realizar o "
                                      "corte de produtos."));
    EXPECT_FALSE(form->PermiteCortarItem(88402));
    ASSERT_TRUE(form->btnCortarProdutoPedido->Visible());
    form->btnCortarProdutoPedido->SetEnabled(true);
    // Item 88401 is made current before the click, because the other one would be refused with the
    // shipping message instead of opening the dialog.
    ASSERT_TRUE(form->Q_Item_Pedido->Locate(Q("SEQUENCIAL_ITEM_PEDIDO"), 88401));
    bool abriu = false;
    ui.ExpectModal<TF_DigitacaoPedidoCorteProduto>([&](TF_DigitacaoPedidoCorteProduto& d) {
        abriu = true;
        EXPECT_EQ(d.Caption(), Q("Cortar Produto do Pedido"));
        ui.robot.Click(d.B_Sair);
    });
    ui.robot.Click(form->btnCortarProdutoPedido);
    EXPECT_TRUE(abriu);
    // Unlike the release dialog, this one is gone after it closes and its global pointer is null
    // again.
    EXPECT_EQ(F_DigitacaoPedidoCorteProduto, nullptr);
    EXPECT_TRUE(form->Q_Item_Pedido->Active());
}

} // namespace

namespace {

// Without the environment variable no picture is written, and the tests that call this still run
// their own checks. With it, the folder is created when needed and a failed save counts as a test
// failure.
void Imagem(TForm* f, const QString& nome) {
    const QByteArray dir = qgetenv("KALDO_SCREENSHOT_DIR");
    if (dir.isEmpty()) return;
    QDir().mkpath(QString::fromLocal8Bit(dir));
    EXPECT_TRUE(f->Widget()->grab().toImage().save(QString::fromLocal8Bit(dir) + QLatin1Char('/') + nome)) << nome.toStdString();
}

// The mix order: the forecast group with the remainder and "&Calcular", the
// minimum of every row, a row under its minimum red with the panel.
TEST_F(MixPedido, ScreenshotOfTheMixOrder) {
    // Sold units are 30 + 40 + 12 = 82, below the forecast, so the minimum is looked up for 100
    // and is 9. Of the prices 11, 8.5 and 9.75 only the second lies under it.
    Pedido(88401, 100);
    Item(88401, 88401, 88401, 30, 11);
    Item(88402, 88401, 88402, 40, 8.5);
    Item(88403, 88401, 88405, 12, 9.75);
    Abre(88401);
    EXPECT_TRUE(form->gbQtdeNegociadaMixProduto->Visible());
    EXPECT_TRUE(form->cxGridItensPRECO_MINIMO->Visible());
    EXPECT_TRUE(form->btnLiberarPrecoVenda->Visible());
    // Here item 88402 has no price table of its own, so the order's table applies and the row
    // shows 9 and not 7.25.
    EXPECT_EQ(MinimoNaGrade(88402), Q("9,0000"));
    form->cxGridItensView->Refresh();
    // Rows count from 0, so row 1 is the second item, the one at 8.5.
    EXPECT_EQ(form->cxGridItensView->CellStyle(1, form->cxGridItensVALOR_UNITARIO).FontColor, clRed);
    EXPECT_TRUE(form->pnlMensagemGrid->Visible());
    Imagem(form, Q("pedido_mix.png"));
}

// The release detail opened from the order for an item without a release.
TEST_F(MixPedido, ScreenshotOfTheReleaseFromTheOrder) {
    Run(Q("INSERT INTO kaldo_ven.faixa_liberacao_preco (id_faixa_liberacao_preco, percentual_minimo, percentual_maximo, "
          "tipo_faixa) VALUES (88401, 0, 50, 'P')"));
    Run(Q("INSERT INTO kaldo_ven.faixa_liberacao_preco_user VALUES (88401, upper(session_user))"));
    // The forecast equals the 30 sold units; with a remainder the button would refuse instead of
    // opening the dialog.
    Pedido(88401, 30);
    Item(88401, 88401, 88401, 30, 9.5);
    Abre(88401);
    ui.ExpectModal<TF_LiberacaoPrecoDetalhe>([&](TF_LiberacaoPrecoDetalhe& d) {
        EXPECT_EQ(d.MainTable->State(), dsInsert);
        Imagem(&d, Q("liberacao_preco_pedido.png"));
        d.MainTable->Cancel();
        ui.robot.Click(d.B_Sair);
    });
    ui.robot.Click(form->btnLiberarPrecoVenda);
}

} // namespace

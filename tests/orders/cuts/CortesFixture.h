// The cut dialogs over an order detail opened as the invoicing screen opens
// it: company 83, client 8301 (entity 83010) and another client 8302; the
// current order 8301 and the client's other order 8302; products of material
// 830: "8301" sold by weight, "8302" per box, "8303" without stock, "8304" not
// in the current order; boxes of company 83 produced yesterday.
#pragma once

#include "core/U_KALDO_Consultas.h"
#include "core/U_KALDO_SQL.h"
#include "orders/list/U_DigitacaoPedido.h"
#include "orders/detail/U_DigitacaoPedidoDetalhe.h"
#include "platform/db/db.h"
#include "platform/ui/ui.h"
#include "tests/support/PedidoAberto.h"
#include "tests/support/ScreenFixture.h"

#include <ostream>

#include <QDir>
#include <QImage>
#include <QWidget>

#include <cmath>

// Builds a small set of rows for company 83 and gives the cut dialog tests the helpers to add
// items, cuts and stock, open the order detail and read the result back. A test first writes its
// rows with Item, Corte and Estoque, then calls Abre, which sets lista and form; Fecha frees both
// and has to run before Abre is called again. Limpa runs before the inserts and again at teardown.
// Valor reads over a connection of its own, so it sees committed data only. PrintTo stays in the
// global namespace with QString, where GoogleTest finds it by argument-dependent lookup.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace cortes_teste {

using namespace vcl;
using namespace kaldo;

// Decodes as UTF-8 because the expected messages carry accents, as in "à cortar"; a Latin-1
// conversion would garble them and no comparison would match.
inline QString Q(const char* t) { return QString::fromUtf8(t); }

// Saves a picture when KALDO_SCREENSHOT_DIR asks for them.
inline void Foto(TForm* f, const char* nome) {
    // With the variable unset or empty the function returns before it grabs anything, so the
    // screenshot tests still run their dialogs in a normal run. A picture that can't be saved
    // fails the test without stopping it.
    const QByteArray dir = qgetenv("KALDO_SCREENSHOT_DIR");
    if (dir.isEmpty()) return;
    QDir().mkpath(QString::fromLocal8Bit(dir));
    EXPECT_TRUE(f->Widget()->grab().toImage().save(QString::fromLocal8Bit(dir) + QLatin1Char('/') + QString::fromLatin1(nome)))
        << nome;
}

class CortesTest : public kaldo::test::ScreenTest<TF_DigitacaoPedidoDetalhe> {
protected:
    // Limpa goes first so that rows left by an interrupted run don't collide with these fixed
    // keys. The three orders are created without items: 8301 and 8302 belong to client 8301, 8303
    // to client 8302.
    void InsertRows() override {
        Limpa();
        Run(Q("INSERT INTO kaldo_rh.funcionario (username, codigo_funcionario, visualizar_pedidos, "
              "visualiza_pedidos_usuario, visualiza_pedido_equipe) VALUES (upper(session_user), 8301, 1, 0, 1)"));
        Run(Q("INSERT INTO kaldo_fis.empresa (codigo_empresa, razao_social) VALUES (83, 'Empresa Cortes')"));
        Run(Q("INSERT INTO kaldo_ven.parametros (codigo_empresa, filtro_digitacao_pedido, frete_padrao, versao_xml_nfe) "
              "VALUES (83, 'R', 1, '4.00')"));
        Run(Q("INSERT INTO kaldo_ven.entidade (id_entidade, codigo_entidade, nome) VALUES (83010, 83010, 'Cliente Cortes'), "
              "(83020, 83020, 'Agente'), (83030, 83030, 'Outro Cliente')"));
        Run(Q("INSERT INTO kaldo_fin.cliente (codigo_cliente, id_entidade, razao_social, tipo_limite_pedido) VALUES "
              "(8301, 83010, 'Cliente Cortes', 'P'), (8302, 83030, 'Outro Cliente', 'P')"));
        Run(Q("INSERT INTO kaldo_fin.representante (codigo_representante, id_entidade, razao_social) "
              "VALUES (8301, 83020, 'Agente')"));
        Run(Q("INSERT INTO kaldo_fin.especie_cobranca (id_especie_cobranca, descricao) VALUES (8301, 'Boleto')"));
        Run(Q("INSERT INTO kaldo_fin.especie_cobranca_cliente (codigo_cliente, id_especie_cobranca) VALUES (8301, 8301), "
              "(8302, 8301)"));
        Run(Q("INSERT INTO kaldo_mat.almoxarifado (codigo_almoxarifado, codigo_empresa) VALUES (8301, 83)"));
        Run(Q("INSERT INTO kaldo_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_material, "
              "codigo_unidade_medida, peso_liquido) VALUES (8301, '8301', 'PICANHA', 830, 'KG', 10), "
              "(8302, '8302', 'LINGUICA', 830, 'CX', 5), (8303, '8303', 'COSTELA', 830, 'KG', 10), "
              "(8304, '8304', 'FRALDINHA', 830, 'CX', 4)"));
        Pedido(8301, 8301);
        Pedido(8302, 8301);
        Pedido(8303, 8302);
    }
    // The forms go before the rows they have open, and both before the base class teardown. A test
    // frees its own dialog earlier, as the dialog works over the detail that Fecha frees.
    void TearDown() override {
        Fecha();
        Limpa();
        kaldo::test::ScreenTest<TF_DigitacaoPedidoDetalhe>::TearDown();
    }
    // Deletes rows that refer to others before the rows they refer to: items, then orders, then
    // products. Items are matched by order and lots by product, not by their own keys, because a
    // recovered item takes its key from the sequence and lot ids such as 8301001 lie outside 8300
    // to 8399. A new fixture row needs a key in these ranges or a line here.
    void Limpa() {
        for (const char* s : {"DELETE FROM kaldo_pcp.lote_entrada WHERE sequencial_produto BETWEEN 8300 AND 8399",
                              "DELETE FROM kaldo_ven.item_pedido WHERE sequencial_pedido BETWEEN 8300 AND 8399",
                              "DELETE FROM kaldo_ven.pedido WHERE sequencial_pedido BETWEEN 8300 AND 8399",
                              "DELETE FROM kaldo_ven.produto WHERE sequencial_produto BETWEEN 8300 AND 8399",
                              "DELETE FROM kaldo_mat.almoxarifado WHERE codigo_almoxarifado = 8301",
                              "DELETE FROM kaldo_fin.representante WHERE codigo_representante = 8301",
                              "DELETE FROM kaldo_fin.especie_cobranca_cliente WHERE codigo_cliente IN (8301, 8302)",
                              "DELETE FROM kaldo_fin.especie_cobranca WHERE id_especie_cobranca = 8301",
                              "DELETE FROM kaldo_fin.cliente WHERE codigo_cliente IN (8301, 8302)",
                              "DELETE FROM kaldo_ven.entidade WHERE id_entidade IN (83010, 83020, 83030)",
                              "DELETE FROM kaldo_ven.parametros WHERE codigo_empresa = 83",
                              "DELETE FROM kaldo_fis.empresa WHERE codigo_empresa = 83",
                              "DELETE FROM kaldo_rh.funcionario WHERE upper(username) = upper(session_user)"})
            Run(Q(s));
    }
    // The order number repeats the key, since arg() fills both %1 places at once. The order is
    // dated today at midnight, with situacao 'A', fechado 0 and a zero total.
    void Pedido(int seq, int cliente) {
        Run(Q("INSERT INTO kaldo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, "
              "codigo_representante, id_especie_cobranca, data_emissao, situacao, fechado, valor_total) VALUES (%1, %1, 83, %2, "
              "8301, 8301, "
              "date_trunc('day', LOCALTIMESTAMP(0)), 'A', 0, 0)")
                .arg(seq)
                .arg(cliente));
    }
    // An item; `extra`: further columns and values ("quantidade_corte, data_corte", "4, LOCALTIMESTAMP(0)").
    void Item(int item, int pedido, int produto, const char* tipo, double quantidade, double original,
              const char* colunas = "", const char* valores = "") {
        // Each arg() fills the lowest marker left, so the calls must keep the order %1 to %8.
        // Doubles are written with six significant digits: 1234.4 passes intact, 12345.67 would
        // become 12345.7. The fixed 12.5, 2.5, 'L' and 13 are relied on by the list tests: 7,5 kg
        // over the average weight 2.5 gives 3 boxes, and "12.5|L|13" is what a recovered item must
        // carry over.
        Run(Q("INSERT INTO kaldo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, "
              "tipo_unidade_medida, quantidade, quantidade_original, valor_unitario, peso_medio_estoque, modo_embarque, "
              "valor_unitario_tabela, expedido%1) VALUES (%2, %3, %4, '%5', %6, %7, 12.5, 2.5, 'L', 13, 0%8)")
                .arg(*colunas ? Q(", ") + Q(colunas) : QString())
                .arg(item)
                .arg(pedido)
                .arg(produto)
                .arg(Q(tipo))
                .arg(quantidade)
                .arg(original)
                .arg(*valores ? Q(", ") + Q(valores) : QString()));
    }
    // A pending cut of `quantidade` in the item's unit.
    void Corte(int item, int pedido, int produto, const char* tipo, double quantidade, int diasAtras = 1) {
        // A fully cut item: nothing left in quantidade, and the original equal to the cut. The
        // temporary byte array behind constData() lives until the end of this statement, long
        // enough for Item to read it; a pointer kept in a variable would dangle.
        Item(item, pedido, produto, tipo, 0, quantidade, "quantidade_corte, data_corte, usuario_corte, justificativa_corte",
             Q("%1, LOCALTIMESTAMP(0) - interval '%2 day', 'CORTADOR', 'Falta'").arg(quantidade).arg(diasAtras)
                 .toUtf8()
                 .constData());
    }
    // `caixas` boxes of `peso` kilos each of the product.
    void Estoque(int produto, int caixas, double peso) {
        // Lot ids are the product times 1000 plus a counter, so Estoque(8301, 10, 2.5) writes
        // 8301001 to 8301010, 25 kg in all. A second call for the same product would produce the
        // same ids again.
        Run(Q("INSERT INTO kaldo_pcp.lote_entrada (id_lote_entrada, sequencial_produto, peso, codigo_almoxarifado, "
              "data_producao) SELECT %1 * 1000 + g, %1, %2, 8301, LOCALTIMESTAMP(0) - interval '1 day' "
              "FROM generate_series(1, %3) g")
                .arg(produto)
                .arg(peso)
                .arg(caixas));
    }
    // As the invoicing screen: the list hidden and filtered to the order,
    // the detail in edit over its row, its items open.
    void Abre(int pedido) {
        lista = kaldo::test::AbreListaPedido(83, pedido);
        ASSERT_EQ(lista->MainTable->RecordCount(), 1) << pedido;
        form = kaldo::test::AbreDetalhePedido(lista);
        AbreItens();
    }
    void AbreItens() {
        TQuery* i = form->Q_Item_Pedido;
        // Closed first so that the new parameters count when the query is opened again. The order
        // key comes from the detail's current row, so MainTable must already be on the order.
        i->Close();
        i->ParamByName(QStringLiteral("V_INDICE_DOLAR")).SetAsFloat(0);
        i->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsFloat(form->MainTable->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->AsFloat());
        i->Open();
    }
    // Frees the detail before the list whose row it edits. The pointers are cleared so that a
    // second call does nothing, as happens when a test has closed the forms itself and TearDown
    // calls this again; the global is cleared here too.
    void Fecha() {
        if (form) form->Free();
        form = nullptr;
        F_DigitacaoPedidoDetalhe = nullptr;
        if (lista) lista->Free();
        lista = nullptr;
    }
    // What another session sees: the committed value.
    static QString Valor(const QString& sql) {
        PGconn* c = kaldo::test::Connect();
        PGresult* r = PQexec(c, sql.toUtf8().constData());
        const QString out = PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) > 0 && !PQgetisnull(r, 0, 0)
                                ? QString::fromUtf8(PQgetvalue(r, 0, 0))
                                : QStringLiteral("<none>");
        PQclear(r);
        PQfinish(c);
        return out;
    }
    // Returns no screen because the detail has to open after the test has inserted its items; Abre
    // sets form later.
    TF_DigitacaoPedidoDetalhe* CreateScreen() override { return nullptr; }
    TF_DigitacaoPedido* lista = nullptr;
};

} // namespace cortes_teste

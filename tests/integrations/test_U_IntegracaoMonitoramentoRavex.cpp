// Layout "X" of the trip-monitoring screen against the fake Ravex service:
// the value formats, the master data (state, city, reference point, product,
// vehicle type, carrier, vehicle) and the invoiced trip with its deliveries,
// invoices and items, its cancellation and the message bodies.
#include "integrations/U_IntegracaoMonitoramentoRavex.h"
#include "core/U_SegredosInstalacao.h"
#include "integrations/U_IntegracaoMonitoramentoViagens.h"

#include "platform/db/db.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Formats.h"
#include "platform/sys/Settings.h"
#include "platform/sys/SysUtils.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ui.h"
#include "tests/support/FakeRavex.h"
#include "tests/support/ScreenFixture.h"
#include "tests/support/TestDatabase.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPixmap>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <cstdio>

using namespace vcl;
using namespace kaldo;
using kaldo::test::FakeRavex;

namespace {

// The keys are shared between these constants and the SQL text below, which repeats 881, 8801 and
// 88101 to 88103 as literals, so a changed constant needs the same change in the inserts, the
// clean-up ranges and the queries. The load list numbers are double because that is how the form's
// key fields are filled.
constexpr int kEmpresa = 881, kApi = 8801;
constexpr double kRomaneio = 88101, kRomaneioOrdens = 88102, kRomaneioTransbordo = 88103;

// One line of the return memo with its colour. The defaulted comparison is memberwise, so an
// expected line matches when both text and colour agree; QList::contains and EXPECT_EQ on whole
// lists rely on it.
struct Linha {
    QString texto;
    TColor cor;
    bool operator==(const Linha&) const = default;
};
// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of Linha. Without it a failed list comparison would print the raw bytes of the struct instead of
// text and colour.
void PrintTo(const Linha& l, std::ostream* os) { *os << l.texto.toStdString() << " [" << l.cor << "]"; }

// Fixture that puts a fake HTTP service behind the real screen. The database rows hold the fake's
// address and resource paths, the form is driven through its buttons or its Ravex object, and the
// results are read back from three places: the memo lines, the requests the fake received and the
// ids stored in the database. The fake draws its new ids from one running counter, so an id's last
// digits tell when it was handed out: 7001, 7102 and 7103 were the first, second and third.
class Ravex : public kaldo::test::ScreenTest<TF_IntegracaoMonitoramentoViagens> {
protected:
    // The order matters. The peer must be listening before the base set-up, because InsertRows
    // writes its address into the integration's row, and the clock is replaced first so that the
    // screen already starts on the fixed time.
    void SetUp() override {
        ASSERT_TRUE(peer.Start());
        SetClockSource([this] { return agora; });
        ScreenTest::SetUp();
    }
    // The clock source captures this fixture, so it is dropped before the object goes away; a
    // later reading of the clock would otherwise go through a dangling pointer. The peer stops
    // last, after the screen that talks to it has been taken down.
    void TearDown() override {
        ScreenTest::TearDown();
        SetClockSource({});
        peer.Stop();
    }
    void InsertRows() override {
        // Rows of an earlier run may still be there, since the screen commits on its own. Clearing
        // first, rather than after a test, also covers a run that was cut short.
        Limpa();
        // The company row is left out of Limpa, so from the second run on it already exists and
        // the conflict clause lets the insert pass.
        Run("INSERT INTO kaldo_fis.empresa (codigo_empresa, razao_social) VALUES (881, 'Distribuidora Ravex') "
            "ON CONFLICT (codigo_empresa) DO NOTHING");
        Run(QStringLiteral("INSERT INTO kaldo_mat.integracao_api (id_integracao_api, nome, url, usuario) "
                           "VALUES (%1, 'Ravex', '%2', 'rvuser')")
                .arg(kApi)
                .arg(peer.BaseUrl()));
        // The password is kept as a setting whose name is derived from the integration's id, not
        // in the row inserted above. It has to equal the one given to the fake in the member
        // initialiser below, or authentication would be refused.
        vcl::WriteSetting(QString::fromLatin1(kaldo::kChaveSenhaIntegracao), kaldo::NomeSegredoIntegracao(kApi),
                          QStringLiteral("rv-senha"));
        // Registers the resources of the fake under their names, with the path stored in the row.
        // The screen finds a path by resource name, so tests can delete one row to make that
        // resource unregistered. The two-argument form of arg replaces both markers in a single
        // pass, so a percent sign inside a path is not taken for a marker.
        for (int r = 0; r < FakeRavex::kRecursos; ++r)
            Run(QStringLiteral("INSERT INTO kaldo_mat.integracao_recurso (id_integracao_api, nome_recurso, stored_procedure) "
                               "VALUES (%1, '%2', '%3')")
                    .arg(kApi)
                    .arg(QString::fromLatin1(FakeRavex::Nome(FakeRavex::Recurso(r))),
                         QString::fromLatin1(FakeRavex::Caminho(FakeRavex::Recurso(r)))));
        // Layout "X" selects this integration. The two ids come back in the message bodies: 11 as
        // "unidadeId" of trips and orders, 22 as "embarcadorId" of the trip and "remetenteId" of
        // an invoice.
        Run("INSERT INTO kaldo_ven.parametros (codigo_empresa, layout_integracao, id_api_ravex, id_empresa_ravex, "
            "id_embarcador_ravex) VALUES (881, 'X', 8801, 11, 22)");
        // One client type without an id and one with it. The first has to be sent before its
        // client can be, the second is already known and goes out by name only.
        Run("INSERT INTO kaldo_fin.tipo_cliente (sequencial_tipo_cliente, descricao, id_integracao_ravex) VALUES "
            "(8801, 'Supermercado', NULL), (8802, 'Atacado', 5555)");
        Run("INSERT INTO kaldo_ven.entidade (id_entidade, nome, fone) VALUES (8801, 'Mercado Cuiabá', '(65) 3322-1100')");
        // The two clients are opposites on purpose. Client 8801 has no ids at all, so state, city,
        // type and reference point must be obtained; client 8802 has all of them, so an order of
        // his skips those steps and carries the reference point 6666.
        Run("INSERT INTO kaldo_fin.cliente (codigo_cliente, id_entidade, razao_social, cgc, inscricao_estadual, e_mail, contato, "
            "endereco, numero, bairro, cep, cidade, uf, latitude, longitude, sequencial_tipo_cliente, id_integracao_ravex, "
            "id_uf_ravex, id_cidade_ravex) VALUES "
            "(8801, 8801, 'Mercado Cuiabá Ltda', '88001000000101', '131234567', 'compras@mercado.com', 'Ana', "
            "'Avenida Getúlio Vargas', '700', 'Centro', '78005-000', 'Cuiabá', 'MT', -15.6, -56.1, 8801, NULL, NULL, NULL), "
            "(8802, NULL, 'Atacado Várzea', '88002000000102', NULL, NULL, NULL, 'Rua Treze de Junho', NULL, NULL, "
            "'78110-200', 'Várzea Grande', 'MT', -15.65, -56.13, 8802, 6666, 51, 5108402)");
        // The delivery place lies in another state and city than its client, which shows whose
        // address a message or an id went to. It is used by order 88103.
        Run("INSERT INTO kaldo_fin.local_entrega (sequencial_local_entrega, endereco, numero, bairro, cidade, cep, uf, "
            "latitude, longitude, codigo_cliente) VALUES (8801, 'Rua Augusta', '15', 'Consolação', 'São Paulo', '01305-000', "
            "'SP', -23.55, -46.65, 8801)");
        // The fractions in 30.5 and 12000.5 are needed: with whole numbers the point and the comma
        // format would look the same in the messages.
        Run("INSERT INTO kaldo_fro.tipo_frota (id_tipo_frota, descricao, capacidade_m3, capacidade_kg, id_integracao_ravex) "
            "VALUES (8801, 'Truck', 30.5, 12000.5, NULL), (8802, 'Toco', 20, 8000, 8802)");
        // The second owner has no CNPJ, which is what makes the carrier look-up impossible for his
        // vehicle 8803.
        Run("INSERT INTO kaldo_fro.proprietario (codigo_proprietario, descricao, cnpj_cpf, id_integracao_ravex) VALUES "
            "(8801, 'Transportes Rota Ltda', '88111222000133', NULL), (8802, 'Frota Própria', NULL, NULL)");
        // Three starting points for the vehicle routines: 8801 has no id and goes as a new
        // vehicle, 8802 already has id 9999 and can be altered, and 8803 belongs to the owner who
        // cannot be looked up.
        Run("INSERT INTO kaldo_fro.equipamento (codigo_equipamento, numero_placa, numero_patrimonio, tara_kg, tipo_rodado, "
            "codigo_tipo, codigo_proprietario, id_integracao_ravex) VALUES "
            "(8801, 'RVX8A01', 'F-88', 1500.5, '02', 8801, 8801, NULL), (8802, 'RVX8A02', 'F-89', 1200, '01', 8801, 8801, "
            "9999), (8803, 'RVX8A03', 'F-90', 900, '03', 8802, 8802, NULL)");
        // One product sold by weight and one by box. The box has different net and gross weights,
        // 12 and 12.5, so that a computed weight reveals which of them was used.
        Run("INSERT INTO kaldo_ven.produto (sequencial_produto, codigo_produto, descricao, unidade_medida_indea, peso_liquido, "
            "peso_bruto, id_integracao_ravex) VALUES (8801, 'P881', 'Carne bovina', 'KG', 1, 1, 7701), "
            "(8802, 'P882', 'Caixa de frango', 'CX', 12, 12.5, 7702)");
        // The kilometres of list 88101 return as "kmEstimado". List 88103 differs from the other
        // two in its last column, the transshipment mark that keeps it out of the invoiced trip.
        Run("INSERT INTO kaldo_ven.romaneio (sequencial_romaneio, codigo_empresa, situacao, codigo_veiculo, placa_veiculo, "
            "data_saida, km_final, transbordo_carga) VALUES (88101, 881, 'F', 8801, 'RVX8A01', '2026-12-18 06:00:00', 350, 0), "
            "(88102, 881, 'F', 8801, 'RVX8A01', '2026-12-18 06:00:00', 120, 0), "
            "(88103, 881, 'F', 8801, 'RVX8A01', '2026-12-18 06:00:00', 90, 1)");
        // List 88101: two orders (loading orders 1 and 2); the second list
        // three orders for the delivery sequence; the third a transshipment.
        Run("INSERT INTO kaldo_ven.pedido (sequencial_pedido, sequencial_romaneio, codigo_empresa, codigo_cliente, "
            "sequencial_local_entrega, ordem_carregamento, situacao, valor_total) VALUES "
            "(88101, 88101, 881, 8801, NULL, 1, 'F', 100), (88102, 88101, 881, 8802, NULL, 2, 'F', 200), "
            "(88103, 88102, 881, 8801, 8801, 1, 'F', 10), (88104, 88102, 881, 8802, NULL, 2, 'F', 10), "
            "(88105, 88102, 881, 8802, NULL, 3, 'F', 10), (88106, 88103, 881, 8802, NULL, 1, 'F', 10)");
        // Two invoices on list 88101, one for each of its orders; their weights, values and
        // volumes add up to the trip's totals. List 88102 gets no invoice, since it serves the
        // delivery sequence alone.
        Run("INSERT INTO kaldo_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, sequencial_romaneio, sequencial_pedido, "
            "codigo_empresa, peso_bruto, peso_liquido, valor_total, quantidade_volumes) VALUES "
            "(88101, 88101, 88101, 88101, 881, 1250.5, 1200.25, 23450.75, 14), "
            "(88102, 88102, 88101, 88102, 881, 830, 800, 15980.4, 2), "
            "(88106, 88106, 88103, 88106, 881, 10, 10, 10, 1)");
        Run("INSERT INTO kaldo_nfe.nota_fiscal (id_nota_fiscal, situacao, codigo_empresa, numero_documento, serie, peso_bruto, "
            "peso_liquido, valor_total, quantidade_volumes, sequencial_romaneio) VALUES "
            "(88101, 'A', 881, 1001, '1', 1250.5, 1200.25, 23450.75, 14, 88101), "
            "(88102, 'A', 881, 1002, '1', 830, 800, 15980.4, 2, 88101), (88106, 'A', 881, 1006, '1', 10, 10, 10, 1, 88103)");
        // The first invoice has two items and the second has one, which is enough to tell whether
        // an item went under its own invoice.
        Run("INSERT INTO kaldo_nfe.item_nota (id_item_nota, id_nota_fiscal, codigo_produto, descricao, unidade_medida, "
            "quantidade, quantidade_volumes, valor_unitario) VALUES "
            "(88101, 88101, 'P881', 'Carne bovina', 'KG', 250.5, 10, 20.5), "
            "(88102, 88101, 'P882', 'Caixa de frango', 'CX', 4, 4, 110), "
            "(88103, 88102, 'P882', 'Caixa de frango', 'CX', 2, 2, 110), "
            "(88106, 88106, 'P882', 'Caixa de frango', 'CX', 1, 1, 110)");
        // The first order's CT-e.
        Run("INSERT INTO kaldo_fis.cte_viagem (id_cte_viagem, codigo_empresa) VALUES (8801, 881)");
        Run("INSERT INTO kaldo_fis.cte (id_cte, codigo_empresa, numero_documento, serie, situacao, data_emissao, "
            "valor_total_carga) VALUES (8801, 881, 5001, '1', 'A', '2026-12-18 07:30:00', 900.5)");
        // This row ties the CT-e to order 88101. Order 88102 has no such row, so its invoice goes
        // without the CT-e keys.
        Run("INSERT INTO kaldo_fis.cte_viagem_pedido (id_cte_viagem_pedido, id_cte_viagem, sequencial_pedido, id_cte) "
            "VALUES (8801, 8801, 88101, 8801)");
        // What the fake knows: two states, but a city for state 51 only. São Paulo is therefore
        // found as a state while its city is not, which is the mixed case the master data test
        // needs.
        ravex.PoeEstado(QStringLiteral("MT"), 51);
        ravex.PoeEstado(QStringLiteral("SP"), 35);
        ravex.PoeCidade(51, QStringLiteral("Cuiabá"), 5103403);
        ravex.PoeTransportadora(QStringLiteral("88111222000133"), 8877);
    }
    // Deletes by fixed ranges instead of by what a test remembers having inserted. A new test has
    // to take its keys inside these ranges, or its rows survive into the next run. Orders use two
    // of them: 88000 to 88499 for the rows of InsertRows and 88500 to 89999 for those added by the
    // order and route tests.
    void Limpa() {
        Run("DELETE FROM kaldo.clausula_in WHERE chave = 1");
        Run("DELETE FROM kaldo_ven.item_pedido WHERE sequencial_pedido BETWEEN 88000 AND 89999");
        Run("DELETE FROM kaldo_ven.pedido_integracao WHERE sequencial_pedido BETWEEN 88000 AND 89999");
        Run("DELETE FROM kaldo_ven.retorno_roteirizador_pedido WHERE codigo_empresa = 881");
        Run("DELETE FROM kaldo_ven.retorno_roteirizador_inconsis WHERE codigo_empresa = 881");
        Run("DELETE FROM kaldo_ven.retorno_roteirizador WHERE codigo_empresa = 881");
        // By company and not by number, because the route import creates load lists whose numbers
        // are not known beforehand.
        Run("DELETE FROM kaldo_ven.romaneio WHERE codigo_empresa = 881");
        // By number and not by company, since one test adds an order of company 882. The range
        // reaches far enough for the route benchmark, which uses 88700 to 89299.
        Run("DELETE FROM kaldo_ven.pedido WHERE sequencial_pedido BETWEEN 88500 AND 89999");
        // The log rows are found through the resource rows, so they must go before those are
        // deleted two statements further on. Afterwards the subquery would come out empty and the
        // log of an earlier run would stay.
        Run("DELETE FROM kaldo_mat.integracao_log WHERE id_integracao_recurso IN (SELECT id_integracao_recurso FROM "
            "kaldo_mat.integracao_recurso WHERE id_integracao_api = 8801)");
        Run("DELETE FROM kaldo_mat.integracao_recurso WHERE id_integracao_api = 8801");
        Run("DELETE FROM kaldo_mat.integracao_api WHERE id_integracao_api = 8801");
        Run("DELETE FROM kaldo_ven.parametros WHERE codigo_empresa = 881");
        Run("DELETE FROM kaldo_fis.cte_viagem_pedido WHERE id_cte_viagem_pedido = 8801");
        Run("DELETE FROM kaldo_fis.cte WHERE id_cte = 8801");
        Run("DELETE FROM kaldo_fis.cte_viagem WHERE id_cte_viagem = 8801");
        Run("DELETE FROM kaldo_nfe.item_nota WHERE id_nota_fiscal BETWEEN 88000 AND 88499");
        Run("DELETE FROM kaldo_nfe.nota_fiscal WHERE id_nota_fiscal BETWEEN 88000 AND 88499");
        Run("DELETE FROM kaldo_mat.nota_saida WHERE sequencial_nota_saida BETWEEN 88000 AND 88499");
        Run("DELETE FROM kaldo_ven.pedido WHERE sequencial_pedido BETWEEN 88000 AND 88499");
        Run("DELETE FROM kaldo_ven.romaneio WHERE sequencial_romaneio BETWEEN 88000 AND 88499");
        Run("DELETE FROM kaldo_ven.produto WHERE sequencial_produto BETWEEN 8800 AND 8849");
        Run("DELETE FROM kaldo_fro.equipamento WHERE codigo_equipamento BETWEEN 8800 AND 8849");
        Run("DELETE FROM kaldo_fro.proprietario WHERE codigo_proprietario BETWEEN 8800 AND 8849");
        Run("DELETE FROM kaldo_fro.tipo_frota WHERE id_tipo_frota BETWEEN 8800 AND 8849");
        Run("DELETE FROM kaldo_fin.local_entrega WHERE sequencial_local_entrega = 8801");
        Run("DELETE FROM kaldo_fin.cliente WHERE codigo_cliente IN (8801, 8802)");
        Run("DELETE FROM kaldo_ven.entidade WHERE id_entidade = 8801");
        Run("DELETE FROM kaldo_fin.tipo_cliente WHERE sequencial_tipo_cliente IN (8801, 8802)");
    }
    // Runs a query that yields one column and at most one row, and returns it as text whatever its
    // type. The statement is placed inside a scalar subquery, so a second row would be an SQL
    // error. A NULL reads as an empty string; callers that have to tell the two apart put "-" in
    // its place with coalesce.
    QString Valor(const QString& sql) {
        TQuery q;
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        q.SQL().SetText(QStringLiteral("SELECT CAST((") + sql + QStringLiteral(") AS text) V"));
        q.Open();
        return q.FieldByName(QStringLiteral("V"))->AsString();
    }
    // The trip-log rows: identifier | situation | resource, in order.
    QStringList Registros() {
        // One query joins the whole log into a single text, ordered by the log's key and therefore
        // by the order of writing. The rows are limited to the resources of integration 8801.
        const QString t = Valor(
            "SELECT string_agg(concat(l.identificador, ' | ', l.situacao, ' | ', r.nome_recurso), E'\\n' ORDER BY "
            "l.id_integracao_log) FROM kaldo_mat.integracao_log l JOIN kaldo_mat.integracao_recurso r ON "
            "r.id_integracao_recurso = l.id_integracao_recurso WHERE r.id_integracao_api = 8801");
        // Splitting an empty text would give a list with one empty entry, so an empty log is
        // returned as an empty list. Size checks depend on that.
        return t.isEmpty() ? QStringList() : t.split(QLatin1Char('\n'));
    }
    // Puts the form in the state its caller would leave it in and runs its show handler. It may be
    // called repeatedly in one test, as a dispatcher reopening the screen: the database ids and
    // the fake's counter go on, while the memo starts empty.
    void Abre(double romaneio = kRomaneio) {
        form->vCodigoEmpresa = kEmpresa;
        form->vSequencialRomaneio = romaneio;
        form->vForm = QStringLiteral("Faturamento");
        form->memoRetorno->Lines()->Clear();
        form->FormShow(form);
    }
    // Authenticated as every dispatcher is, for the routines called alone.
    void Autentica(double romaneio = kRomaneio) {
        Abre(romaneio);
        // The error flag is reset by hand because the dispatchers are bypassed here, and a flag
        // left over would make the state and city routines send nothing.
        form->vErro = false;
        // ASSERT_TRUE needs a function returning void, which is why this helper has no result.
        ASSERT_TRUE(form->Autenticacao(QStringLiteral("Authenticate"), kApi));
        // Clears the traces of the authentication, so that a test sees its own lines and requests
        // from index 0. The log row of the token stays, so Registros still begins with
        // "Atualização Token".
        form->memoRetorno->Lines()->Clear();
        peer.ClearRequests();
    }
    // Selects an order and opens its query again. The tests repeat the call between two routines
    // so that the second one reads the row as the first left it, for instance with the state's id
    // that goes into the city's path.
    void Pedido(double pedido) {
        form->vSequencialPedido = pedido;
        form->Ravex->openQuerys(QStringLiteral("EnviaPedidoRavex"));
    }
    // Takes text and colour by the same index, as the memo keeps the colour in the attributes of
    // the line and not in its text.
    QList<Linha> Linhas() {
        QList<Linha> l;
        const QStringList t = form->memoRetorno->Lines()->ToStringList();
        for (int i = 0; i < t.size(); ++i) l << Linha{t[i], form->memoRetorno->LineAttributes(i).Color()};
        return l;
    }
    bool Contem(const Linha& l) { return Linhas().contains(l); }
    // The paths of the requests for one resource in the order they arrived. The query string is
    // not part of it, and where percent-encoding matters the tests look at the request's target
    // instead.
    QStringList Caminhos(FakeRavex::Recurso r) {
        QStringList l;
        for (const auto& p : ravex.Pedidos(r)) l << p.path;
        return l;
    }
    void Cancela() {
        // The answer is registered before the click, because the question is asked while the click
        // handler runs.
        ui.ExpectConfirm("Atenção! Confirma o cancelamento?!", mrYes);
        form->btnCancelaClick(form);
    }
    // Joins the values v in the order of k, so the result follows the rows' keys and not the order
    // in which ids were given. string_agg leaves NULLs out, which would shift the positions; the
    // three helpers below turn them into "-" for that reason, as in "-,7305,7307" for a first item
    // without id.
    QString Ids(const QString& sql) { return Valor(QStringLiteral("SELECT string_agg(CAST(v AS text), ',' ORDER BY k) FROM (") + sql + ") x"); }
    QString IdsEntregas() {
        return Ids("SELECT sequencial_pedido k, coalesce(CAST(id_entrega_monitoramento AS text), '-') v FROM kaldo_ven.pedido "
                   "WHERE sequencial_romaneio = 88101");
    }
    QString IdsNotas() {
        return Ids("SELECT id_nota_fiscal k, coalesce(CAST(id_integracao_monitoramento AS text), '-') v FROM "
                   "kaldo_nfe.nota_fiscal WHERE sequencial_romaneio = 88101");
    }
    QString IdsItens() {
        return Ids("SELECT id_item_nota k, coalesce(CAST(id_integracao_monitoramento AS text), '-') v FROM kaldo_nfe.item_nota "
                   "WHERE id_nota_fiscal IN (88101, 88102)");
    }
    // An unsent or cancelled trip shows as "-", which keeps it apart from a query that found no
    // load list and returns an empty text.
    QString Viagem() {
        return Valor("SELECT coalesce(CAST(id_viagem_monitoramento AS text), '-') FROM kaldo_ven.romaneio WHERE "
                     "sequencial_romaneio = 88101");
    }

    // The fixed present of the tests, 18/12/2026 10:00. A date counts whole days and a time is the
    // fraction of one, so the sum is the moment. The route tests expect it in the window they ask
    // for and in the stored pointer.
    TDateTime agora = EncodeDate(2026, 12, 18) + EncodeTime(10, 0, 0, 0);
    // Members are initialised in the order of their declaration, and the fake takes the peer in
    // its initialiser, so the peer has to stand before it.
    kaldo::test::FakeRestPeer peer;
    FakeRavex ravex{peer, QStringLiteral("rvuser"), QStringLiteral("rv-senha")};
};

// Text that is not a JSON object gives an empty object, whose keys read as empty strings. A
// missing request therefore shows up as a failed comparison and not as a crash, but a key that is
// missing and one that is "" look alike through toString; where that matters the tests use
// contains or the full body.
QJsonObject Objeto(const QString& t) { return QJsonDocument::fromJson(t.toUtf8()).object(); }

// ------------------------------------------------------------------ formats
TEST(RavexFormatos, DotFieldsAndDates) {
    // Turns the decimal comma of the workstation format into a point. A number without a fraction
    // has nothing to replace and passes unchanged.
    EXPECT_EQ(TMonitoramentoRavex::Ponto(QStringLiteral("1500,5")), QStringLiteral("1500.5"));
    EXPECT_EQ(TMonitoramentoRavex::Ponto(QStringLiteral("12000")), QStringLiteral("12000"));
    // Single digits are padded and the milliseconds are kept. The hour stays 14 although the text
    // ends in "Z", so the value is written as it stands, without a time zone shift.
    EXPECT_EQ(TMonitoramentoRavex::DataIso(EncodeDate(2024, 3, 5) + EncodeTime(14, 7, 9, 123)),
              QStringLiteral("2024-03-05T14:07:09.123Z"));
    // Day zero of TDateTime is 30/12/1899, so an empty date gives this text. The order messages
    // further down carry it for a missing delivery or issue date.
    EXPECT_EQ(TMonitoramentoRavex::DataIso(0), QStringLiteral("1899-12-30T00:00:00.000Z"));
    // A reply counts as accepted when the status is exactly 200 and "success" is true, as a
    // boolean or as the string "true". A 201 with the same body is refused, and so are a reply
    // without the key and one that is no JSON.
    struct Caso {
        int status;
        const char* corpo;
        bool aceito;
    } casos[] = {{200, R"({"success":true,"data":1})", true}, {200, R"({"success":"true"})", true},
                 {201, R"({"success":true})", false},        {200, R"({"success":false})", false},
                 {200, R"({"data":1})", false},              {200, "sem json", false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.corpo);
        EXPECT_EQ(TMonitoramentoRavex::Aceito(c.status, QString::fromLatin1(c.corpo)), c.aceito);
    }
}

// The cancellation's reason code is a setting; 20020 without one.
TEST(RavexFormatos, TheReasonCodeIsASettingWithItsDefault) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Points the settings at an empty file in a temporary directory, so that the first check sees
    // a missing key whatever the machine has configured. The call at the end goes back to the
    // usual file, as the name is shared by the whole process.
    SetSettingsFileName(dir.filePath(QStringLiteral("kaldo.ini")));
    EXPECT_EQ(TMonitoramentoRavex::MotivoCancelamento(), 20020);
    WriteSetting(QStringLiteral("Software\\Kaldo\\Ravex"), QStringLiteral("MotivoCancelamento"), QStringLiteral("30030"));
    EXPECT_EQ(TMonitoramentoRavex::MotivoCancelamento(), 30030);
    SetSettingsFileName({});
}

// The fields as the vehicle and product messages carry them: "dot" fields
// with a point, the others in the workstation format.
TEST_F(Ravex, VehicleAndProductFieldsKeepTheirFormats) {
    Autentica();
    // Opens the vehicle once for the two routines after it. The vehicle goes before its type here,
    // so neither the type nor the carrier has an id yet and both keys are expected as "".
    form->Ravex->AbreVeiculo(8801);
    EXPECT_TRUE(form->Ravex->enviarVeiculoRavex(QStringLiteral("enviarVeiculo"), kApi));
    form->Ravex->enviarTipoVeiculo(QStringLiteral("enviarTipoVeiculo"), kApi);
    // The product routine works on the order's items, so order 88102 gets one, the items are
    // opened and the product is chosen by its key. Product 8802 is taken for its gross weight of
    // 12.5, which has a fraction to format.
    form->vSequencialPedido = 88102;
    Run("INSERT INTO kaldo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto) VALUES (88102, "
        "88102, 8802)");
    form->Ravex->AbreItensPedido();
    form->vSequencialProduto = 8802;
    EXPECT_TRUE(form->Ravex->enviarProdutos(QStringLiteral("enviarProdutos"), kApi));
    Run("DELETE FROM kaldo_ven.item_pedido WHERE sequencial_item_pedido = 88102");
    // value(0) gives an empty text when nothing was sent, so the table below would report the
    // difference instead of reading past the end of the list.
    const QJsonObject veiculo = Objeto(ravex.Corpos(FakeRavex::Veiculo).value(0));
    const QJsonObject tipo = Objeto(ravex.Corpos(FakeRavex::TipoVeiculo).value(0));
    const QJsonObject produto = Objeto(ravex.Corpos(FakeRavex::Produto).value(0));
    // The body is held by reference, so the three objects above must outlive the table. The same
    // figure may appear in two formats: the tare of 1500.5 kg goes as "1500.5" with the vehicle
    // and as "1500,5" with the vehicle type.
    struct Caso {
        const QJsonObject& corpo;
        const char* chave;
        const char* valor;
    } casos[] = {{veiculo, "tara", "1500.5"},  {veiculo, "peso", "30.5"},     {veiculo, "cubagem", "12000,5"},
                 {veiculo, "eixos", "2"},      {tipo, "peso", "30,5"},        {tipo, "cubagem", "12000,5"},
                 {tipo, "tara", "1500,5"},     {produto, "pesoBruto", "12,5"}, {produto, "unidade", "CX"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.chave);
        EXPECT_EQ(c.corpo.value(QLatin1String(c.chave)).toString(), QString::fromLatin1(c.valor));
    }
    // The comparison with the whole text also fixes the order of the keys and the JSON types, such
    // as the unquoted false, which the checks key by key cannot see.
    EXPECT_EQ(ravex.Corpos(FakeRavex::Veiculo).value(0),
              QStringLiteral(R"({"transportadoraId":"","tipoVeiculoId":"","frota":"F-88","placa":"RVX8A01","peso":"30.5",)"
                             R"("cubagem":"12000,5","tara":"1500.5","eixos":"2","spot":false,"estrangeiro":false})"));
    EXPECT_EQ(ravex.Corpos(FakeRavex::TipoVeiculo).value(0),
              QStringLiteral(R"({"nome":"Transportes Rota Ltda","peso":"30,5","cubagem":"12000,5","tara":"1500,5",)"
                             R"("descricao":"","ehCavalo":false})"));
    // Each id went back into its own row.
    EXPECT_EQ(Valor("SELECT id_integracao_ravex FROM kaldo_fro.equipamento WHERE codigo_equipamento = 8801"),
              QStringLiteral("901"));
    EXPECT_EQ(Valor("SELECT id_integracao_ravex FROM kaldo_fro.tipo_frota WHERE id_tipo_frota = 8801"), QStringLiteral("802"));
    EXPECT_EQ(Valor("SELECT id_integracao_ravex FROM kaldo_ven.produto WHERE sequencial_produto = 8802"), QStringLiteral("703"));
    // The first row is the token's, left by Autentica. The vehicle's row is the one that carries
    // the new id as its identifier, the others have a fixed text.
    EXPECT_EQ(Registros(), (QStringList{"Atualização Token INCLUSÃO | Integração Concluida | Authenticate",
                                        "901 INCLUSÃO | Integração Concluida | enviarVeiculo",
                                        "Envio de Tipo Veículo Concluído INCLUSÃO | Integração Concluida | enviarTipoVeiculo",
                                        "Envio de Produto Concluído INCLUSÃO | Integração Concluida | enviarProdutos"}));
}

// -------------------------------------------------------------- master data
TEST_F(Ravex, StateAndCityGoToTheDeliveryPlaceOrToTheClient) {
    Autentica();
    // An order whose delivery place holds the state: the ids go there.
    Pedido(88103);
    EXPECT_TRUE(form->Ravex->ObterEstado(QStringLiteral("obterEstado"), kApi));
    Pedido(88103);
    EXPECT_TRUE(form->Ravex->ObterCidade(QStringLiteral("obterCidade"), kApi));
    EXPECT_EQ(Caminhos(FakeRavex::Estado), QStringList{"/ravex/paises/Brasil/estados/SP"});
    // "São Paulo" percent-encoded, unknown to Ravex: highlighted, nothing stored.
    ASSERT_EQ(ravex.Pedidos(FakeRavex::Cidade).size(), 1);
    // The target is the request line as sent, so it shows "ã" as two encoded UTF-8 bytes and the
    // blank as %20. The 35 in it is the id stored by the state look-up just before.
    EXPECT_EQ(ravex.Pedidos(FakeRavex::Cidade).front().target, QStringLiteral("/ravex/estados/35/cidades/S%C3%A3o%20Paulo"));
    // concat treats NULL as empty, so "35/" means that the state was stored and the city was left
    // without an id.
    EXPECT_EQ(Valor("SELECT concat(id_uf_ravex, '/', id_cidade_ravex) FROM kaldo_fin.local_entrega WHERE "
                    "sequencial_local_entrega = 8801"),
              QStringLiteral("35/"));
    EXPECT_EQ(Linhas(), (QList<Linha>{{"Buscando Estado...", clBlack},
                                      {"Estado encontrado com sucesso...", clGreen},
                                      {"Buscando Cidade...", clBlack},
                                      {"Cidade não encontrada", clHighlight}}));
    // The reference point then goes with "cidadeId" "" and its type's id.
    Pedido(88103);
    EXPECT_TRUE(form->Ravex->enviarGrupoReferencia(QStringLiteral("enviarGrupoReferencia"), kApi));
    // The group is the client's type, here "Supermercado", which has no id yet. The fake answers
    // 501, and the reference point sent next carries it as "grupoReferenciaId".
    EXPECT_EQ(ravex.Corpos(FakeRavex::GrupoReferencia), QStringList{R"({"nome":"Supermercado"})"});
    Pedido(88103);
    EXPECT_TRUE(form->Ravex->enviarPontoReferencia(QStringLiteral("enviarPontoReferencia"), kApi));
    // The body mixes two sources: name, document, e-mail and contact come from the client, address
    // and coordinates from the delivery place. Phone and postal code are reduced to their digits,
    // "(65) 3322-1100" becoming "6533221100", and street and number are joined as "Rua Augusta,
    // 15".
    EXPECT_EQ(ravex.Corpos(FakeRavex::PontoReferencia).value(0),
              QStringLiteral(R"({"codigo":"8801","tipoPessoa":"F","cnPjCpf":"88001000000101","numeroIdentificacao":"131234567",)"
                             R"("nome":"Mercado Cuiabá Ltda","telefone":"6533221100","email":"compras@mercado.com",)"
                             R"("contato":"Ana","endereco":"Rua Augusta, 15","complemento":"","bairro":"Consolação",)"
                             R"("cep":"01305000","latitude":"-23,55","longitude":"-46,65","grupoReferenciaId":"501",)"
                             R"("cidadeId":""})"));
    // The id goes to the client even though the address was the delivery place's: 602, the second
    // one handed out after the group's 501.
    EXPECT_EQ(Valor("SELECT id_integracao_ravex FROM kaldo_fin.cliente WHERE codigo_cliente = 8801"), QStringLiteral("602"));

    // Without a delivery place: into the client.
    Pedido(88101);
    EXPECT_TRUE(form->Ravex->ObterEstado(QStringLiteral("obterEstado"), kApi));
    Pedido(88101);
    EXPECT_TRUE(form->Ravex->ObterCidade(QStringLiteral("obterCidade"), kApi));
    // Order 88101 has no delivery place, so both ids land on client 8801. This time the city is
    // known to the fake and both halves are filled.
    EXPECT_EQ(Valor("SELECT concat(id_uf_ravex, '/', id_cidade_ravex) FROM kaldo_fin.cliente WHERE codigo_cliente = 8801"),
              QStringLiteral("51/5103403"));
    // Four look-ups were made but three rows are expected: both states and Cuiabá. The city that
    // was not found leaves no row. The filter is case-sensitive and matches the "Obter" of the
    // identifier, not the resource name, which begins with a small letter.
    EXPECT_EQ(Registros().filter("Obter").size(), 3);
}

TEST_F(Ravex, LookUpsThatFindNothingGoOnAndAFlagSetBeforeSendsNothing) {
    Autentica();
    // The carrier answered 404, then "false": not found, no line, True.
    Run("UPDATE kaldo_fro.proprietario SET cnpj_cpf = '00999888000177' WHERE codigo_proprietario = 8801");
    form->Ravex->AbreVeiculo(8801);
    for (FakeRavex::Modo modo : {FakeRavex::Propria, FakeRavex::Falso}) {
        ravex.Responde(FakeRavex::Transportadora, modo);
        // Set to true before each call, so that the false checked afterwards must have been
        // written by the routine and is not a leftover.
        form->vExisteTransportadora = true;
        EXPECT_TRUE(form->Ravex->localizarTransportadora(QStringLiteral("localizarTransportadora"), kApi));
        EXPECT_FALSE(form->vExisteTransportadora);
    }
    EXPECT_EQ(Linhas(), (QList<Linha>{{"Localizando Transportadora...", clBlack}, {"Localizando Transportadora...", clBlack}}));
    EXPECT_EQ(Caminhos(FakeRavex::Transportadora).value(0), QStringLiteral("/ravex/transportadoras/00999888000177"));
    // A look-up without a result must leave the owner's id empty, since a stored id is what allows
    // a vehicle to be sent.
    EXPECT_EQ(Valor("SELECT coalesce(CAST(id_integracao_ravex AS text), '-') FROM kaldo_fro.proprietario WHERE "
                    "codigo_proprietario = 8801"),
              QStringLiteral("-"));
    // With vErro already set, state and city send nothing and return True.
    Pedido(88101);
    // The flag stands for a failure in an earlier step. Returning True without a request lets the
    // caller's chain run to its end quietly, and the flag itself tells it that something failed.
    form->vErro = true;
    peer.ClearRequests();
    EXPECT_TRUE(form->Ravex->ObterEstado(QStringLiteral("obterEstado"), kApi));
    EXPECT_TRUE(form->Ravex->ObterCidade(QStringLiteral("obterCidade"), kApi));
    EXPECT_EQ(peer.RequestCount(), 0);
    // A state refused: highlighted, nothing stored.
    form->vErro = false;
    ravex.Responde(FakeRavex::Estado, FakeRavex::NaoEncontrado);
    form->memoRetorno->Lines()->Clear();
    EXPECT_TRUE(form->Ravex->ObterEstado(QStringLiteral("obterEstado"), kApi));
    // Index 1 is the result; index 0 holds the line that announces the look-up.
    EXPECT_EQ(Linhas().value(1), (Linha{"Estado não encontrada", clHighlight}));
    EXPECT_EQ(Valor("SELECT coalesce(CAST(id_uf_ravex AS text), '-') FROM kaldo_fin.cliente WHERE codigo_cliente = 8801"),
              QStringLiteral("-"));
}

// Each routine's failure (a reply that is no object): its row state, its red
// line and its way out.
TEST_F(Ravex, EachMasterRoutineFailsAsItsTableSays) {
    // The three ways out of a failed routine. Aborta raises EAbort; Falso returns false and leaves
    // vErro alone; Erro returns false and sets vErro. The loop below derives all its checks from
    // this value.
    enum Saida { Aborta, Falso, Erro };
    struct Caso {
        FakeRavex::Recurso recurso;
        const char* nome;
        // The routines share one signature, so a pointer to member lets a single loop call them. A
        // new routine joins the table with one more entry.
        bool (TMonitoramentoRavex::*rotina)(const QString&, double);
        const char* identificador;
        const char* linha;
        Saida saida;
    } casos[] = {
        {FakeRavex::GrupoReferencia, "enviarGrupoReferencia", &TMonitoramentoRavex::enviarGrupoReferencia,
         "Envio de Grupo de Referência Pendente", "Atenção! Falha no Envio do Grupo de Referência - [\"sem objeto\"], verifique no console de integração", Aborta},
        {FakeRavex::Estado, "obterEstado", &TMonitoramentoRavex::ObterEstado, "Localiza ObterEstado Pendente",
         "Atenção! Falha no ObterEstado - [\"sem objeto\"], verifique no console de integração", Erro},
        {FakeRavex::PontoReferencia, "enviarPontoReferencia", &TMonitoramentoRavex::enviarPontoReferencia,
         "Envio de Ponto de Referência Pendente", "Atenção! Falha no Envio do Ponto de Referência - [\"sem objeto\"], verifique no console de integração", Aborta},
        {FakeRavex::AlteraPonto, "alterarPontoReferencia", &TMonitoramentoRavex::alterarPontoReferencia, "88101",
         "Atenção! Falha na Alteração do Ponto de Referência - [\"sem objeto\"]", Aborta},
        {FakeRavex::Produto, "enviarProdutos", &TMonitoramentoRavex::enviarProdutos, "Envio de Produto Pendente",
         "Atenção! Falha no Envio do Produto - [\"sem objeto\"], verifique no console de integração", Falso},
        {FakeRavex::TipoVeiculo, "enviarTipoVeiculo", &TMonitoramentoRavex::enviarTipoVeiculo, "Envio de Tipo Veículo Pendente",
         "Atenção! Falha no Envio do Tipo Veículo - [\"sem objeto\"], verifique no console de integração", Aborta},
        {FakeRavex::Transportadora, "localizarTransportadora", &TMonitoramentoRavex::localizarTransportadora,
         "Consulta de Transportadora Pendente", "Atenção! Falha na Consulta da Transportadora - [\"sem objeto\"], verifique no console de integração", Aborta},
        {FakeRavex::Veiculo, "enviarVeiculo", &TMonitoramentoRavex::enviarVeiculoRavex, "Envio de Veículo Pendente",
         "Atenção! Falha no Envio do Veículo - [\"sem objeto\"], verifique no console de integração", Aborta},
        {FakeRavex::AlteraVeiculo, "alterarVeiculo", &TMonitoramentoRavex::alterarVeiculoRavex, "Atualização de Veículo Pendente",
         "Atenção! Falha na Atualização do Veículo - [\"sem objeto\"], verifique no console de integração", Aborta},
    };
    Autentica();
    // Vehicle 8802 already has an id, which the alteration of a vehicle needs for its message. The
    // same opened row serves the three vehicle routines and the carrier's look-up.
    form->Ravex->AbreVeiculo(8802);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Pedido(88101);
        form->vErro = false;
        form->memoRetorno->Lines()->Clear();
        // Applies to the next request of this resource alone. The reply is a JSON array with
        // status 200, so it passes as HTTP and as JSON and fails for not being an object.
        ravex.Proxima(c.recurso, FakeRavex::NaoObjeto);
        // r starts as true and keeps that value when the call throws, so it is checked only for
        // the routines that are expected to return.
        bool aborto = false, r = true;
        try {
            r = (form->Ravex->*c.rotina)(QString::fromLatin1(c.nome), kApi);
        } catch (const EAbort&) {
            aborto = true;
        }
        EXPECT_EQ(aborto, c.saida == Aborta);
        if (c.saida != Aborta) {
            EXPECT_FALSE(r);
        }
        EXPECT_EQ(form->vErro, c.saida == Erro);
        // The identifier, the resource and the status stay in the form's fields after the failure,
        // and here they are read directly, because the routines were called without the button
        // that would write the log row.
        EXPECT_EQ(form->vIdentificador, QString::fromUtf8(c.identificador));
        EXPECT_EQ(form->vRecurso, QString::fromLatin1(c.nome));
        EXPECT_EQ(form->vStatusCode, 200);
        // The last line is the failure's. Its text quotes the reply, and the alteration of the
        // reference point differs from the others by naming the order 88101 as identifier and
        // ending without the hint about the console.
        EXPECT_EQ(Linhas().value(Linhas().size() - 1), (Linha{QString::fromUtf8(c.linha), clRed}));
    }
    // An unregistered resource: "vErro" style for the state, abort for the others.
    Run("DELETE FROM kaldo_mat.integracao_recurso WHERE id_integracao_api = 8801 AND nome_recurso IN ('obterEstado', "
        "'enviarVeiculo')");
    // From here on no request may arrive: a resource without its row has no path to call, so the
    // routine has to fail before it reaches the network.
    peer.ClearRequests();
    form->vErro = false;
    EXPECT_FALSE(form->Ravex->ObterEstado(QStringLiteral("obterEstado"), kApi));
    EXPECT_TRUE(form->vErro);
    // No row: the credentials' check fails first, as for every look-up.
    EXPECT_EQ(form->vIdentificador, QStringLiteral("Autenticação Pendente"));
    EXPECT_THROW(form->Ravex->enviarVeiculoRavex(QStringLiteral("enviarVeiculo"), kApi), EAbort);
    EXPECT_EQ(peer.RequestCount(), 0);
}

TEST_F(Ravex, TheLoadSendSendsTheVehicleOnlyWithAKnownCarrier) {
    // Found now: the carrier's id is stored and goes with the vehicle.
    Abre();
    // The whole chain through the button: type, carrier, vehicle. The order is needed because the
    // vehicle's body carries the ids of the other two, 801 and 8877, which this same click has
    // just obtained.
    form->btnEnviaCargaClick(form);
    EXPECT_EQ(Valor("SELECT id_integracao_ravex FROM kaldo_fro.proprietario WHERE codigo_proprietario = 8801"),
              QStringLiteral("8877"));
    ASSERT_EQ(ravex.Corpos(FakeRavex::Veiculo).size(), 1);
    EXPECT_EQ(Objeto(ravex.Corpos(FakeRavex::Veiculo).front()).value("transportadoraId").toString(), QStringLiteral("8877"));
    EXPECT_EQ(Objeto(ravex.Corpos(FakeRavex::Veiculo).front()).value("tipoVeiculoId").toString(), QStringLiteral("801"));
    EXPECT_EQ(Linhas(), (QList<Linha>{{"Enviando Tipo Veículo...", clBlack},
                                      {"Tipo Veículo enviado com sucesso...", clGreen},
                                      {"Localizando Transportadora...", clBlack},
                                      {"Atualização Transportadora enviado com sucesso...", clGreen},
                                      {"Enviando Veículo", clBlack},
                                      {"Veículo enviado com sucesso...", clGreen}}));
    // Sent again: everything is known, only the carrier is looked up.
    peer.ClearRequests();
    Abre();
    form->btnEnviaCargaClick(form);
    // Type and vehicle have their ids from the first click, so neither is sent again. The carrier
    // is still asked for although its id is stored, which is the single request expected below.
    EXPECT_EQ(ravex.Pedidos(FakeRavex::Veiculo).size() + ravex.Pedidos(FakeRavex::TipoVeiculo).size(), 0);
    EXPECT_EQ(ravex.Pedidos(FakeRavex::Transportadora).size(), 1);

    // An owner without CNPJ and no carrier id: not looked up, no vehicle.
    Run("UPDATE kaldo_ven.romaneio SET codigo_veiculo = 8803 WHERE sequencial_romaneio = 88101");
    peer.ClearRequests();
    Abre();
    form->btnEnviaCargaClick(form);
    // Vehicle 8803 has a type with an id, so no type is sent, and its owner has no CNPJ to search
    // by. With no carrier id either, the chain ends at the highlighted line and the vehicle stays
    // unsent.
    EXPECT_EQ(ravex.Pedidos(FakeRavex::Transportadora).size(), 0);
    EXPECT_EQ(ravex.Pedidos(FakeRavex::Veiculo).size(), 0);
    EXPECT_EQ(Linhas(), (QList<Linha>{{"Transportadora não localizada", clHighlight}}));
    // A failed vehicle send: red line (no 404 case for the load send) and its row.
    Run("UPDATE kaldo_fro.proprietario SET id_integracao_ravex = 8878 WHERE codigo_proprietario = 8802");
    // The owner now has an id of his own, which takes the chain past the carrier and up to the
    // vehicle, where the refusal is wanted.
    ravex.Responde(FakeRavex::Veiculo, 404, R"({"success":false})");
    Abre();
    form->btnEnviaCargaClick(form);
    // The failure leaves two lines, the message and an empty one, both in red.
    EXPECT_EQ(Linhas().mid(Linhas().size() - 2),
              (QList<Linha>{{R"(Atenção! Falha no Envio do Veículo - {"success":false}, verifique no console de integração)", clRed},
                            {"", clRed}}));
    EXPECT_EQ(Registros().value(Registros().size() - 1),
              QStringLiteral("Envio de Veículo Pendente INCLUSÃO | Integração Pendente (Cliente) | enviarVeiculo"));
}

// ------------------------------------------------------------ invoiced trip
TEST_F(Ravex, EnviaSendsTheTripItsDeliveriesInvoicesAndItems) {
    Abre();
    form->btn_EnviaClick(form);
    EXPECT_TRUE(form->vViagemFaturada);
    // Trip 7001; the order with loading order 2 is delivery 1.
    EXPECT_EQ(Viagem(), QStringLiteral("7001"));
    // The ids show the order of sending. Order 88102 has loading order 2 and is delivered first,
    // so it received 7102, and 88101 followed with 7103; listed by order number this reads
    // "7103,7102".
    EXPECT_EQ(IdsEntregas(), QStringLiteral("7103,7102"));
    // The jump from 7204 to 7207 is made by the first invoice's two items, 7305 and 7306, which go
    // before the second invoice is sent. An invoice is thus finished with its items before the
    // next one starts.
    EXPECT_EQ(IdsNotas(), QStringLiteral("7204,7207"));
    EXPECT_EQ(IdsItens(), QStringLiteral("7305,7306,7308"));
    // Each invoice to its own order's delivery, its items under its own id.
    EXPECT_EQ(Caminhos(FakeRavex::NotaFiscal), (QStringList{"/ravex/viagens-faturadas/7001/entregas/7103/notas-fiscais",
                                                           "/ravex/viagens-faturadas/7001/entregas/7102/notas-fiscais"}));
    EXPECT_EQ(Caminhos(FakeRavex::ItemNota),
              (QStringList{"/ravex/viagens-faturadas/7001/entregas/7103/notas-fiscais/7204/itens",
                           "/ravex/viagens-faturadas/7001/entregas/7103/notas-fiscais/7204/itens",
                           "/ravex/viagens-faturadas/7001/entregas/7102/notas-fiscais/7207/itens"}));
    EXPECT_EQ(Caminhos(FakeRavex::LocalizaViagem), QStringList{"/ravex/viagens-faturadas/identificador/88101"});
    // A delivery is looked up by the client's reference point. Client 8801 has none, so the second
    // path ends in an empty segment.
    EXPECT_EQ(Caminhos(FakeRavex::LocalizaEntrega), (QStringList{"/ravex/viagens-faturadas/7001/entregas/ponto/6666",
                                                                "/ravex/viagens-faturadas/7001/entregas/ponto/"}));
    // Golden bodies (key order and types); the estimates are the server's time.
    QString viagem = ravex.Corpos(FakeRavex::Viagem).value(0);
    // The two estimates depend on the moment of the run and not on the fixture's clock, so they
    // are checked by their form here and by their distance below.
    const QRegularExpression data(QStringLiteral(R"re("estimativa(Inicio|Fim)":"\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z")re"));
    EXPECT_EQ(viagem.count(data), 2);
    const QString inicio = Objeto(viagem).value("estimativaInicio").toString();
    const QString fim = Objeto(viagem).value("estimativaFim").toString();
    // The end is one day after the start to the second. left(19) cuts off the milliseconds and the
    // "Z", so both texts are handled as plain clock times.
    EXPECT_EQ(QDateTime::fromString(inicio.left(19), Qt::ISODate).addDays(1).toString(Qt::ISODate), fim.left(19));
    // The \1 in the replacement keeps "Inicio" or "Fim", so after it the rest of the body can be
    // compared literally.
    viagem.replace(data, QStringLiteral(R"("estimativa\1":"T")"));
    // The totals are the sums of the two invoices: 1250.5 + 830 = 2080.5 gross, 1200.25 + 800 =
    // 2000.25 net, 23450.75 + 15980.4 = 39431.15 in value and 14 + 2 = 16 boxes. They go as
    // strings with a decimal point.
    EXPECT_EQ(viagem, QStringLiteral(R"({"identificador":"88101","estimativaInicio":"T","estimativaFim":"T",)"
                                     R"("temperaturaMinima":"0","temperaturaMaxima":"0","produto":"","observacoes":"",)"
                                     R"("tipo":"DIS","pesoBrutoTotal":"2080.5","pesoLiquidoTotal":"2000.25",)"
                                     R"("valor":"39431.15","numeroOrdemCarregamento":"","kmEstimado":"350",)"
                                     R"("quantidadeCaixas":"16","possuiOrdemEspecial":false,"divisaoEmpresarial":"0",)"
                                     R"("computarIndicador":true,"origemId":"0","destinoId":"0","tabelaFreteId":"0",)"
                                     R"("motoristaId":"0","embarcadorId":"22","unidadeId":"11","cooperativaId":"",)"
                                     R"("transportadoraId":"","veiculoId":"","viagemPlanejadaId":"0","projetoId":"0"})"));
    // The first body belongs to order 88102, the first delivery. Its weights are those of its one
    // invoice and have a point, while the coordinates from the client have a comma. City and state
    // are joined in one field.
    EXPECT_EQ(ravex.Corpos(FakeRavex::Entrega).value(0),
              QStringLiteral(R"({"sequencia":"1","quantidadeEstimadaNotasFiscais":"1","latitude":"-15,65","longitude":"-56,13",)"
                             R"("dataEstimadaInicioEntrega":null,"dataEstimadaFimEntrega":null,"pesoBruto":"830",)"
                             R"("pesoLiquido":"800","cubagem":0,"tipoCliente":"Atacado","cidade":"Várzea Grande/MT",)"
                             R"("bairro":"","pontoReferenciaId":"6666","agendamentoDataHora":null})"));
    EXPECT_EQ(Objeto(ravex.Corpos(FakeRavex::Entrega).value(1)).value("sequencia").toString(), QStringLiteral("2"));
    EXPECT_EQ(Objeto(ravex.Corpos(FakeRavex::Entrega).value(1)).value("pesoBruto").toString(), QStringLiteral("1250.5"));
    // The first invoice has the CT-e, the second none of its three keys.
    EXPECT_EQ(ravex.Corpos(FakeRavex::NotaFiscal).value(0),
              QStringLiteral(R"({"sequencia":"1","numero":"1001","serie":"1","tipoOperacao":"E","estimativaInicio":null,)"
                             R"("estimativaFim":null,"pesoBruto":"1250.5","pesoLiquido":"1200.25","cubagem":0,)"
                             R"("valor":"23450.75","quantidadeCaixas":"14","observacoes":null,"numeroOrdem":null,)"
                             R"("ordemEspecial":false,"numeroCte":"5001","dataEmissaoCte":"2026-12-18T07:30:00.000Z",)"
                             R"("valorCte":"900.5","remetenteId":"22","quantidadeEstimadaItens":"14","gerenteId":0,)"
                             R"("supervisorId":0,"vendedorId":0,"numeroPedido":"7103"})"));
    const QJsonObject segunda = Objeto(ravex.Corpos(FakeRavex::NotaFiscal).value(1));
    // contains is used because the keys have to be absent. A null or an empty text in their place
    // would read the same through toString.
    EXPECT_FALSE(segunda.contains("numeroCte") || segunda.contains("dataEmissaoCte") || segunda.contains("valorCte"));
    EXPECT_EQ(segunda.value("numeroPedido").toString(), QStringLiteral("7102"));
    // "KG" 250,5: both weights the quantity; another unit the quantity times
    // the product's gross weight.
    EXPECT_EQ(ravex.Corpos(FakeRavex::ItemNota).value(0),
              QStringLiteral(R"({"sequencia":"1","referenciaItem":"P881","descricaoItem":"Carne bovina","unidade":"KG",)"
                             R"("valorUnitario":"20.5","quantidade":"10","pesoBruto":"250.5","pesoLiquido":"250.5",)"
                             R"("prioridade":"1","validoAte":null,"dataFabricacao":null,"produtoId":"7701"})"));
    // 4 boxes of 12.5 kg gross give 50 in both fields; with the net weight of 12 the second one
    // would be 48.
    const QJsonObject caixa = Objeto(ravex.Corpos(FakeRavex::ItemNota).value(1));
    EXPECT_EQ(caixa.value("pesoBruto").toString(), QStringLiteral("50"));
    EXPECT_EQ(caixa.value("pesoLiquido").toString(), QStringLiteral("50"));
    // The sequence of lines shows the structure of the send: look-up and send of a delivery
    // alternate, and the invoices begin after the last delivery. They need the delivery's id in
    // their path.
    EXPECT_EQ(Linhas(), (QList<Linha>{
                            {"Localizando Viagem Faturada", clBlack},
                            {"Viagem Faturada não encontrada", clHighlight},
                            {"Enviando Viagem Faturada", clBlack},
                            {"Viagem Faturada enviada com sucesso", clGreen},
                            {"Localizando Entrega: 88102", clBlack},
                            {"Entrega não encontrada", clHighlight},
                            {"Enviando Entrega", clBlack},
                            {"Entrega do pedido: 88102", clBlack},
                            {"Entrega enviada com sucesso", clGreen},
                            {"Localizando Entrega: 88101", clBlack},
                            {"Entrega não encontrada", clHighlight},
                            {"Enviando Entrega", clBlack},
                            {"Entrega do pedido: 88101", clBlack},
                            {"Entrega enviada com sucesso", clGreen},
                            {"Enviando Notas Fiscais", clBlack},
                            {"Nota Fiscal Documento: 1001 Série: 1", clBlack},
                            {"Nota Fiscal enviada com sucesso", clGreen},
                            {"Enviando Itens da Nota Fiscal", clBlack},
                            {"Item Nota Fiscal: 88101", clBlack},
                            {"Itens da Nota Fiscal enviado com sucesso...", clGreen},
                            {"Item Nota Fiscal: 88102", clBlack},
                            {"Itens da Nota Fiscal enviado com sucesso...", clGreen},
                            {"Nota Fiscal Documento: 1002 Série: 1", clBlack},
                            {"Nota Fiscal enviada com sucesso", clGreen},
                            {"Enviando Itens da Nota Fiscal", clBlack},
                            {"Item Nota Fiscal: 88103", clBlack},
                            {"Itens da Nota Fiscal enviado com sucesso...", clGreen},
                            {"Notas Fiscal Concluída", clGreen},
                        }));
    // Nine rows: the token, the trip, two deliveries, two invoices and three items. The three
    // look-ups found nothing and left none.
    EXPECT_EQ(Registros().size(), 9);
    EXPECT_EQ(Registros().value(1), QStringLiteral("Confirmação de Envio de Viagem Faturada Concluído INCLUSÃO | Integração "
                                                   "Concluida | enviarViagemFaturada"));
    // Runs only when the variable names a directory, so an ordinary run writes no file. The events
    // are processed between showing and grabbing so that the window has been laid out and painted.
    if (const QString shots = qEnvironmentVariable("KALDO_SCREENSHOT_DIR"); !shots.isEmpty()) {
        form->Show();
        QCoreApplication::processEvents();
        EXPECT_TRUE(form->Widget()->grab().toImage().save(QDir(shots).filePath("monitoramento_ravex.png")));
        form->Hide();
    }
}

TEST_F(Ravex, AListWithItsTripIdIsLookedUpAndOnlyItsMissingLevelsGo) {
    // The ids given by hand are in the 6000s and those of the fake in the 7000s, so a path shows
    // at a glance whether it used a stored id or a new one.
    Run("UPDATE kaldo_ven.romaneio SET id_viagem_monitoramento = 6001 WHERE sequencial_romaneio = 88101");
    Run("UPDATE kaldo_ven.pedido SET id_entrega_monitoramento = 6101 WHERE sequencial_pedido = 88101");
    Run("UPDATE kaldo_nfe.nota_fiscal SET id_integracao_monitoramento = 6201 WHERE id_nota_fiscal = 88101");
    Run("UPDATE kaldo_nfe.item_nota SET id_integracao_monitoramento = 6301 WHERE id_item_nota = 88101");
    // The trip look-up answered "false": the send goes on.
    ravex.Responde(FakeRavex::LocalizaViagem, FakeRavex::Falso);
    Abre();
    form->btn_EnviaClick(form);
    EXPECT_EQ(ravex.Pedidos(FakeRavex::Viagem).size(), 0);
    EXPECT_EQ(Caminhos(FakeRavex::Entrega), QStringList{"/ravex/viagens-faturadas/6001/entregas"});
    // The only new invoice is that of order 88102. It goes under the stored trip 6001 and the
    // delivery 7101 that was created a moment before.
    EXPECT_EQ(Caminhos(FakeRavex::NotaFiscal), QStringList{"/ravex/viagens-faturadas/6001/entregas/7101/notas-fiscais"});
    // The known invoice's missing item under its own id; the new invoice's item under the new one.
    EXPECT_EQ(Caminhos(FakeRavex::ItemNota),
              (QStringList{"/ravex/viagens-faturadas/6001/entregas/6101/notas-fiscais/6201/itens",
                           "/ravex/viagens-faturadas/6001/entregas/7101/notas-fiscais/7203/itens"}));
    // Read with the counter: delivery 7101, then item 7302 for the invoice that was already known,
    // then invoice 7203 and its item 7304. The stored 6301 is left untouched.
    EXPECT_EQ(IdsItens(), QStringLiteral("6301,7302,7304"));
    EXPECT_TRUE(Contem({"Viagem Faturada não encontrada", clHighlight}));
    EXPECT_TRUE(Contem({"Viagem já está integrado com Ravex", clHighlight}));
    EXPECT_TRUE(Contem({"Entrega do pedido: 88101 já está integrado com Ravex", clHighlight}));
    EXPECT_TRUE(Contem({"Nota Fiscal Documento: 1001 Série: 1 já está integrado com Ravex", clHighlight}));
    EXPECT_TRUE(Contem({"Item Nota Fiscal: 88101 já está integrado com Ravex", clHighlight}));
    EXPECT_TRUE(Contem({"Verificando Itens Pendentes de Nota Fiscal Integrada", clBlack}));
    // The flag is set although part of the levels were skipped: an item, invoice or delivery that
    // is already integrated counts as done.
    EXPECT_TRUE(form->vViagemFaturada);
}

TEST_F(Ravex, LoadingOrdersOneTwoThreeAreDeliveriesThreeTwoOne) {
    Abre(kRomaneioOrdens);
    form->Ravex->openQuerys(QStringLiteral("MonitoramentoRavex"));
    // The query numbers the deliveries in the reverse of the loading order, since what was loaded
    // last is unloaded first: of 1, 2, 3 the order with 3 becomes delivery 1.
    QStringList ordem;
    for (TQuery* q = form->Ravex->Q_Entregas; !q->Eof(); q->Next())
        ordem << q->FieldByName("SEQUENCIAL_PEDIDO")->AsString() + "=" + q->FieldByName("SEQUENCIA")->AsString();
    EXPECT_EQ(ordem, (QStringList{"88105=1", "88104=2", "88103=3"}));
    // The delivery place's city, state and district come before the client's.
    form->Ravex->Q_Entregas->Last();
    EXPECT_EQ(form->Ravex->Q_Entregas->FieldByName("CIDADE")->AsString(), QStringLiteral("São Paulo/SP"));
    EXPECT_EQ(form->Ravex->Q_Entregas->FieldByName("BAIRRO")->AsString(), QStringLiteral("Consolação"));
}

TEST_F(Ravex, ARefusedItemKeepsItsInvoiceSentAndGoesWithTheNextEnvia) {
    // Only the first item request is refused; the following ones get the fake's normal replies.
    ravex.Proxima(FakeRavex::ItemNota, FakeRavex::Falso);
    Abre();
    form->btn_EnviaClick(form);
    EXPECT_TRUE(Contem({R"({"message":"Recusado","success":false})", clRed}));
    // The refused item took no number from the counter. The invoice has 7204, its second item
    // 7305, and the second invoice 7206 instead of the 7207 of an undisturbed send.
    EXPECT_EQ(IdsNotas(), QStringLiteral("7204,7206"));
    // The refused item shows as "-", while the items after it went on. The missing id is what
    // marks it for the next send.
    EXPECT_EQ(IdsItens(), QStringLiteral("-,7305,7307"));
    EXPECT_TRUE(Contem({"Notas Fiscal Concluída", clGreen}));
    // The flag stays false although the green closing line appears, because one item is still
    // open.
    EXPECT_FALSE(form->vViagemFaturada);
    // The next "Envia" sends only that item, through the integrated path.
    peer.ClearRequests();
    Abre();
    form->btn_EnviaClick(form);
    // The item goes under the ids stored in the first run, delivery 7103 and invoice 7204, with no
    // invoice, delivery or trip sent again.
    EXPECT_EQ(Caminhos(FakeRavex::ItemNota),
              QStringList{"/ravex/viagens-faturadas/7001/entregas/7103/notas-fiscais/7204/itens"});
    EXPECT_EQ(ravex.Pedidos(FakeRavex::NotaFiscal).size() + ravex.Pedidos(FakeRavex::Entrega).size() +
                  ravex.Pedidos(FakeRavex::Viagem).size(),
              0);
    EXPECT_EQ(IdsItens(), QStringLiteral("7308,7305,7307"));
    EXPECT_TRUE(form->vViagemFaturada);
}

TEST_F(Ravex, FailuresStopTheSendWhereTheTablesSay) {
    // A refused trip: its reply in red, nothing else goes.
    ravex.Proxima(FakeRavex::Viagem, FakeRavex::Falso);
    Abre();
    form->btn_EnviaClick(form);
    EXPECT_TRUE(Contem({R"({"message":"Recusado","success":false})", clRed}));
    // Deliveries are addressed below the trip's id, so without one even their look-ups are left
    // out.
    EXPECT_EQ(ravex.Pedidos(FakeRavex::LocalizaEntrega).size(), 0);
    EXPECT_FALSE(form->vViagemFaturada);
    EXPECT_EQ(Viagem(), QStringLiteral("-"));
    // A refused delivery: the other deliveries are skipped, no invoice goes.
    ravex.Proxima(FakeRavex::Entrega, FakeRavex::Falso);
    peer.ClearRequests();
    Abre();
    form->btn_EnviaClick(form);
    EXPECT_EQ(ravex.Pedidos(FakeRavex::Entrega).size(), 1);
    // Both deliveries are still looked up, but after the refusal of the first the second is not
    // sent. That is why the two counts differ.
    EXPECT_EQ(ravex.Pedidos(FakeRavex::LocalizaEntrega).size(), 2);
    EXPECT_EQ(ravex.Pedidos(FakeRavex::NotaFiscal).size(), 0);
    EXPECT_FALSE(form->vViagemFaturada);
    // A failed invoice (no object): its red line, the next invoice does not go.
    ravex.Proxima(FakeRavex::NotaFiscal, FakeRavex::NaoObjeto);
    peer.ClearRequests();
    Abre();
    form->btn_EnviaClick(form);
    EXPECT_EQ(ravex.Pedidos(FakeRavex::NotaFiscal).size(), 1);
    EXPECT_TRUE(Contem({R"(Atenção! Falha no Envio de Notas Fiscais - ["sem objeto"], verique no console de integração)", clRed}));
    EXPECT_FALSE(Contem({"Notas Fiscal Concluída", clGreen}));
    EXPECT_EQ(form->vIdentificador, QStringLiteral("Envio de Notas Fiscais Pendente"));
    EXPECT_FALSE(form->vViagemFaturada);
    // An excluded list (transshipment): a red line, nothing is sent.
    peer.ClearRequests();
    Abre(kRomaneioTransbordo);
    form->btn_EnviaClick(form);
    // The list is turned down before a single request, the token's included.
    EXPECT_EQ(peer.RequestCount(), 0);
    EXPECT_EQ(Linhas(), (QList<Linha>{{"Romaneio 88103 não pode ser enviado como Viagem Faturada (transbordo, devolução ou "
                                       "outra empresa)",
                                       clRed}}));
}

// An item's resource missing: its abort fails the invoice send, which keeps
// its id; the operation stops before the next invoice, without a row for it.
TEST_F(Ravex, AnItemsAbortFailsItsInvoiceSend) {
    Run("DELETE FROM kaldo_mat.integracao_recurso WHERE id_integracao_api = 8801 AND nome_recurso = "
        "'enviarItensNotasFiscais'");
    Abre();
    form->btn_EnviaClick(form);
    // Two lines for one cause: the item routine reports the missing resource and aborts, then the
    // invoice's handler reports the exception, whose text "Operation aborted" stands where the
    // service's reply would be.
    EXPECT_EQ(Linhas().mid(Linhas().size() - 2),
              (QList<Linha>{{"Atenção, recurso login não parametrizado no Console de Integração", clRed},
                            {"Atenção! Falha no Envio de Notas Fiscais - Operation aborted, verique no console de integração",
                             clRed}}));
    EXPECT_EQ(form->vIdentificador, QStringLiteral("Envio de Notas Fiscais Pendente"));
    EXPECT_EQ(form->vRecurso, QStringLiteral("enviarNotasFiscais"));
    // The first invoice had been accepted and its id stored before its items were tried, so 7204
    // survives the abort. The second invoice was not reached.
    EXPECT_EQ(IdsNotas(), QStringLiteral("7204,-"));
    EXPECT_EQ(ravex.Pedidos(FakeRavex::ItemNota).size(), 0);
    EXPECT_FALSE(form->vViagemFaturada);
    // The failure leaves its identifier in the form's fields but no pending row in the log.
    EXPECT_TRUE(Registros().filter("Pendente").isEmpty());
}

TEST_F(Ravex, CancelClearsEveryIdAndTheNextEnviaBuildsANewTrip) {
    Abre();
    form->btn_EnviaClick(form);
    ASSERT_EQ(Viagem(), QStringLiteral("7001"));
    // Refused with "false": the reply in red, nothing changes; without the key: nothing shown.
    ravex.Proxima(FakeRavex::Cancela, FakeRavex::Falso);
    Abre();
    Cancela();
    EXPECT_EQ(Linhas().value(Linhas().size() - 1), (Linha{R"({"message":"Recusado","success":false})", clRed}));
    // A reply without "success" is not accepted and yet shows nothing, unlike the "false" above.
    // The memo ends with the announcing line and the trip keeps its id.
    ravex.Responde(FakeRavex::Cancela, 200, R"({"erro":"x"})");
    Abre();
    Cancela();
    EXPECT_EQ(Linhas(), (QList<Linha>{{"Cancelando Viagem Faturada", clBlack}}));
    EXPECT_EQ(Viagem(), QStringLiteral("7001"));
    // Takes back the fixed reply, so that the fake answers the third cancellation by its own
    // rules.
    ravex.Responde(FakeRavex::Cancela, FakeRavex::Propria);
    Abre();
    Cancela();
    // Index 2 is the third cancellation, as the requests have not been cleared since the start of
    // the test. The code 20020 is the default without a setting.
    EXPECT_EQ(ravex.Corpos(FakeRavex::Cancela).value(2), QStringLiteral(R"({"motivoId":20020})"));
    EXPECT_EQ(Caminhos(FakeRavex::Cancela).value(2), QStringLiteral("/ravex/viagens-faturadas/7001/cancelamento"));
    EXPECT_EQ(Linhas(), (QList<Linha>{{"Cancelando Viagem Faturada", clBlack},
                                      {"Viagem Faturada cancelada com sucesso", clGreen}}));
    // The ids of all four levels are cleared together. One left behind would make the next send
    // treat that level as already integrated and place it under a trip that no longer exists.
    EXPECT_EQ(Viagem() + "|" + IdsEntregas() + "|" + IdsNotas() + "|" + IdsItens(), QStringLiteral("-|-,-|-,-|-,-,-"));
    EXPECT_EQ(Registros().value(Registros().size() - 1),
              QStringLiteral("Cancelamento Viagem Faturada Concluído INCLUSÃO | Integração Concluida | cancelarViagemFaturada"));
    // Sent again: a new trip with new deliveries, invoices and items.
    peer.ClearRequests();
    Abre();
    form->btn_EnviaClick(form);
    EXPECT_EQ(ravex.Pedidos(FakeRavex::Viagem).size(), 1);
    EXPECT_EQ(ravex.Pedidos(FakeRavex::ItemNota).size(), 3);
    // The counter has moved on since the first trip, so a fresh trip must have another id.
    EXPECT_NE(Viagem(), QStringLiteral("7001"));
    EXPECT_TRUE(form->vViagemFaturada);
}

// 2 deliveries with 20 invoices of 40 items: requests, statements, time.
TEST_F(Ravex, BenchmarkOfATripOfTwentyInvoicesWithFortyItems) {
    // Adds 18 invoices to the two that exist. An odd g goes to order 88102 and an even one to
    // 88101, nine each, so both deliveries end up with ten invoices.
    Run("INSERT INTO kaldo_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, sequencial_romaneio, sequencial_pedido, "
        "codigo_empresa, peso_bruto) SELECT 88200 + g, 88200 + g, 88101, 88101 + (g % 2), 881, 10 FROM generate_series(1, 18) g");
    Run("INSERT INTO kaldo_nfe.nota_fiscal (id_nota_fiscal, situacao, codigo_empresa, numero_documento, serie, "
        "sequencial_romaneio) SELECT 88200 + g, 'A', 881, 2000 + g, '1', 88101 FROM generate_series(1, 18) g");
    // The three items of the base rows are removed so that the next insert gives exactly 40 items
    // to each of the 20 invoices.
    Run("DELETE FROM kaldo_nfe.item_nota WHERE id_nota_fiscal IN (88101, 88102)");
    // The cross join pairs the invoices of the list with 1 to 40. A key is 880000 + n * 100 + i,
    // so invoice 88101 begins with 9690101, and the factor 100 keeps the 40 keys of one invoice
    // clear of the next.
    Run("INSERT INTO kaldo_nfe.item_nota (id_item_nota, id_nota_fiscal, codigo_produto, descricao, unidade_medida, quantidade, "
        "quantidade_volumes, valor_unitario) SELECT 880000 + n * 100 + i, n, 'P882', 'Caixa', 'CX', 1, 1, 1 FROM "
        "(SELECT id_nota_fiscal n FROM kaldo_nfe.nota_fiscal WHERE sequencial_romaneio = 88101) x, generate_series(1, 40) i");
    Abre();
    QElapsedTimer t;
    t.start();
    form->btn_EnviaClick(form);
    const qint64 ms = t.elapsed();
    const QString registros = Valor("SELECT count(*) FROM kaldo_mat.integracao_log l JOIN kaldo_mat.integracao_recurso r ON "
                                    "r.id_integracao_recurso = l.id_integracao_recurso WHERE r.id_integracao_api = 8801");
    EXPECT_TRUE(form->vViagemFaturada);
    // Token, trip look-up and send, 2 look-ups and 2 deliveries, 20 invoices, 800 items.
    EXPECT_EQ(peer.RequestCount(), 1 + 2 + 4 + 20 + 800);
    EXPECT_EQ(Valor("SELECT count(*) FROM kaldo_nfe.item_nota i JOIN kaldo_nfe.nota_fiscal n ON n.id_nota_fiscal = "
                    "i.id_nota_fiscal WHERE n.sequencial_romaneio = 88101 AND i.id_integracao_monitoramento IS NOT NULL"),
              QStringLiteral("800"));
    // Token, trip, deliveries, invoices and items; the look-ups found nothing.
    EXPECT_EQ(registros, QStringLiteral("824"));
    std::printf("[ravex benchmark] requests=%d trip-log rows=%s time=%lld ms\n", peer.RequestCount(),
                qPrintable(registros), static_cast<long long>(ms));
    // The items go first, while their invoices still exist. The bound also covers the items the
    // benchmark gave to the two base invoices.
    Run("DELETE FROM kaldo_nfe.item_nota WHERE id_item_nota >= 880000");
    Run("DELETE FROM kaldo_nfe.nota_fiscal WHERE id_nota_fiscal BETWEEN 88201 AND 88218");
    Run("DELETE FROM kaldo_mat.nota_saida WHERE sequencial_nota_saida BETWEEN 88201 AND 88218");
}

// --------------------------------------------------------------- order send
class RavexPedidos : public Ravex {
protected:
    // An order of company 881 without a load list, listed under key 1.
    void NovoPedido(int pedido, int cliente, const QString& colunas = {}, const QString& valores = {}) {
        // Columns and values beyond the fixed ones are passed as SQL text, in the same order in
        // both arguments, with text values already quoted. Empty arguments add no comma. The
        // values are put in by the last arg call, so a percent sign in them is not mistaken for a
        // marker.
        Run(QStringLiteral("INSERT INTO kaldo_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, situacao, "
                           "valor_total, data_emissao, data_entrega%1) VALUES (%2, 881, %3, 'F', 100, '2026-12-17 08:15:30', "
                           "'2026-12-19 14:00:00'%4)")
                .arg(colunas.isEmpty() ? QString() : QStringLiteral(", ") + colunas)
                .arg(pedido)
                .arg(cliente)
                .arg(valores.isEmpty() ? QString() : QStringLiteral(", ") + valores));
        // This row is what makes the order part of the send: the button works through the numbers
        // listed here, and a test without such rows sends nothing.
        Run(QStringLiteral("INSERT INTO kaldo.clausula_in (chave, numero) VALUES (1, %1)").arg(pedido));
    }
    // Quantity and id are SQL text, so a caller can pass a fraction such as "3.5" or leave the id
    // NULL. An item with an id counts as already sent.
    void Item(int item, int pedido, int produto, const char* quantidade = "2", const char* id = "NULL") {
        Run(QStringLiteral("INSERT INTO kaldo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, "
                           "quantidade, valor_unitario, id_integracao_ravex) VALUES (%1, %2, %3, %4, 110.25, %5)")
                .arg(item)
                .arg(pedido)
                .arg(produto)
                .arg(QString::fromLatin1(quantidade), QString::fromLatin1(id)));
    }
    // Clears the memo but does not reopen the form, so a second run in the same test goes on with
    // the token it already has.
    void Envia() {
        form->memoRetorno->Lines()->Clear();
        form->btnEnviaPedidosClick(form);
    }
    // The order's mark: id/situation/state/file, one row per mark.
    QString Marca(int pedido) {
        // The mark's id is generated, so it is reduced to "id" or "-". Several marks of one order
        // would appear separated by commas, which lets a plain comparison also prove that there is
        // just one.
        return Valor(QStringLiteral("SELECT string_agg(concat(CASE WHEN id_pedido_integracao IS NULL THEN '-' ELSE 'id' END, '/', "
                                    "situacao_pedido, '/', situacao_integracao, '/', nome_arquivo), ',') FROM "
                                    "kaldo_ven.pedido_integracao WHERE sequencial_pedido = %1")
                         .arg(pedido));
    }
};

TEST_F(RavexPedidos, AnEmptyListSendsNothing) {
    Abre();
    form->btnEnviaPedidosClick(form);
    EXPECT_EQ(Linhas(), QList<Linha>{});
    // Compares the two counts instead of expecting a number: a token may or may not have been
    // requested, but nothing else may have been.
    EXPECT_EQ(Caminhos(FakeRavex::Token).size(), peer.RequestCount());
}

// Every record known: four lines, no call but the token's when it expired,
// and the mark written once (a mark of another state becomes "E").
TEST_F(RavexPedidos, AFullyKnownOrderShowsItsFourLinesAndIsMarkedOnce) {
    // Order, item, product 8801 and client 8802 all have ids, so there is nothing left to send and
    // the run consists of its lines and the mark.
    NovoPedido(88501, 8802, QStringLiteral("id_integracao_ravex"), QStringLiteral("9501"));
    Item(88501, 88501, 8801, "2", "9601");
    const QList<Linha> linhas{{"Integrando Pedido 88501...", clBlack},
                              {"Cidade e Estado já parametrizados...", clBlack},
                              {"Pedido 88501 integrado com sucesso...", clGreen},
                              {"....................................", clBlack}};
    Abre();
    Envia();
    EXPECT_EQ(Linhas(), linhas);
    EXPECT_EQ(peer.RequestCount(), 1);
    EXPECT_EQ(Caminhos(FakeRavex::Token).size(), 1);
    // Read as: an id was generated, the order's situation "F" was copied, the state is "E" and the
    // file name is "API".
    EXPECT_EQ(Marca(88501), QStringLiteral("id/F/E/API"));
    const QString id = Valor("SELECT id_pedido_integracao FROM kaldo_ven.pedido_integracao WHERE sequencial_pedido = 88501");
    // The token still valid: nothing at all goes; the "E" mark is left alone.
    peer.ClearRequests();
    Envia();
    EXPECT_EQ(Linhas(), linhas);
    EXPECT_EQ(peer.RequestCount(), 0);
    // The same id proves that the row was left alone; a mark deleted and written anew would have
    // received another one.
    EXPECT_EQ(Valor("SELECT id_pedido_integracao FROM kaldo_ven.pedido_integracao WHERE sequencial_pedido = 88501"), id);
    // A mark of an earlier kind (no id, another state) is set to "E".
    Run("UPDATE kaldo_ven.pedido_integracao SET id_pedido_integracao = NULL, situacao_integracao = 'R', situacao_pedido = 'X' "
        "WHERE sequencial_pedido = 88501");
    Envia();
    // Only the state was changed to "E". The missing id and the situation "X" stay as they were,
    // so the update does not rebuild the mark.
    EXPECT_EQ(Marca(88501), QStringLiteral("-/X/E/API"));
}

// Without items the order still goes and is marked; an empty date goes as day zero.
TEST_F(RavexPedidos, AnOrderWithoutItemsIsSentWithItsDatesAndMarked) {
    NovoPedido(88502, 8802, QStringLiteral("observacao"), QStringLiteral("'Entregar cedo'"));
    // Order 88502 loses its delivery date and order 88503 its issue date, so each of the two date
    // fields is seen once empty and once filled.
    Run("UPDATE kaldo_ven.pedido SET data_entrega = NULL, valor_total = 1234.5 WHERE sequencial_pedido = 88502");
    NovoPedido(88503, 8802);
    Run("UPDATE kaldo_ven.pedido SET data_emissao = NULL WHERE sequencial_pedido = 88503");
    Abre();
    Envia();
    const QStringList corpos = ravex.Corpos(FakeRavex::EnviaPedido);
    // ASSERT and not EXPECT, as the lines below index the list directly and a shorter one would be
    // read past its end.
    ASSERT_EQ(corpos.size(), 2);
    // Without items the weights are "0.00", not empty, and the value keeps its point. "unidadeId"
    // is the 11 of the parameters and "pontoReferenciaId" the 6666 of client 8802.
    EXPECT_EQ(corpos[0], QStringLiteral(R"({"numero":"88502","estimativaEntrega":"1899-12-30T00:00:00.000Z",)"
                                        R"("dataPedido":"2026-12-17T08:15:30.000Z","pesoBruto":"0.00","pesoLiquido":"0.00",)"
                                        R"("valorPedido":"1234.5","observacoes":"Entregar cedo","unidadeId":"11",)"
                                        R"("pontoReferenciaId":"6666"})"));
    const QJsonObject segundo = Objeto(corpos[1]);
    EXPECT_EQ(segundo.value("estimativaEntrega").toString(), QStringLiteral("2026-12-19T14:00:00.000Z"));
    EXPECT_EQ(segundo.value("dataPedido").toString(), QStringLiteral("1899-12-30T00:00:00.000Z"));
    EXPECT_EQ(Ids("SELECT sequencial_pedido k, id_integracao_ravex v FROM kaldo_ven.pedido WHERE sequencial_pedido IN "
                  "(88502, 88503)"),
              QStringLiteral("7401,7402"));
    EXPECT_EQ(Marca(88502), QStringLiteral("id/F/E/API"));
    EXPECT_EQ(Marca(88503), QStringLiteral("id/F/E/API"));
    EXPECT_EQ(Linhas().mid(0, 5), (QList<Linha>{{"Integrando Pedido 88502...", clBlack},
                                                {"Cidade e Estado já parametrizados...", clBlack},
                                                {"Enviando Pedido", clBlack},
                                                {"Pedido 88502 integrado com sucesso...", clGreen},
                                                {"....................................", clBlack}}));
    EXPECT_EQ(Registros().value(1),
              QStringLiteral("Confirmação de Envio do Pedido Concluído INCLUSÃO | Integração Concluida | enviarPedido"));
}

TEST_F(RavexPedidos, TwoItemsOfANewProductSendItOnceAndGoUnderTheOrdersId) {
    // Without its id the product must be sent before the items, whose bodies refer to it.
    Run("UPDATE kaldo_ven.produto SET id_integracao_ravex = NULL WHERE sequencial_produto = 8802");
    NovoPedido(88504, 8802);
    Item(88504, 88504, 8802, "2");
    Item(88505, 88504, 8802, "3.5");
    Abre();
    Envia();
    // The second item finds the id that the first one caused to be stored, so a product shared by
    // several items goes once.
    EXPECT_EQ(ravex.Pedidos(FakeRavex::Produto).size(), 1);
    EXPECT_EQ(Valor("SELECT id_integracao_ravex FROM kaldo_ven.produto WHERE sequencial_produto = 8802"), QStringLiteral("701"));
    // The product took 701, so the order is 7402 and the items are 7503 and 7504. Both paths
    // contain the order's new id, which is why the order has to go before its items.
    EXPECT_EQ(Caminhos(FakeRavex::ItensPedido), (QStringList{"/ravex/pedidos/7402/itens", "/ravex/pedidos/7402/itens"}));
    // Two formats in one body: the quantity goes with a comma, "3,5", and the unit price with a
    // point, "110.25".
    EXPECT_EQ(ravex.Corpos(FakeRavex::ItensPedido),
              (QStringList{R"({"quantidade":"2","valorUnitario":"110.25","produtoId":"701"})",
                           R"({"quantidade":"3,5","valorUnitario":"110.25","produtoId":"701"})"}));
    EXPECT_EQ(Ids("SELECT sequencial_item_pedido k, id_integracao_ravex v FROM kaldo_ven.item_pedido WHERE sequencial_pedido "
                  "= 88504"),
              QStringLiteral("7503,7504"));
    EXPECT_EQ(Linhas(), (QList<Linha>{{"Integrando Pedido 88504...", clBlack},
                                      {"Cidade e Estado já parametrizados...", clBlack},
                                      {"Enviando Produto: 8802", clBlack},
                                      {"Produto: 8802 enviado com sucesso!", clGreen},
                                      {"Enviando Pedido", clBlack},
                                      {"Enviando Item: 88504", clBlack},
                                      {"Itens do Pedido: 88504 enviado com sucesso...", clGreen},
                                      {"Enviando Item: 88505", clBlack},
                                      {"Itens do Pedido: 88505 enviado com sucesso...", clGreen},
                                      {"Pedido 88504 integrado com sucesso...", clGreen},
                                      {"....................................", clBlack}}));
    EXPECT_EQ(Registros().last(), QStringLiteral("Confirmação de Envio de Itens do Pedido Concluído INCLUSÃO | Integração "
                                                 "Concluida | enviarItensPedido"));
}

// A refused item ends the whole send quietly; the next run goes on from it.
TEST_F(RavexPedidos, ARefusedItemEndsTheRunUnmarkedAndLeavesTheNextOrders) {
    // Two orders are listed and the item of the first is refused, which shows whether the second
    // is still reached.
    NovoPedido(88506, 8802);
    Item(88506, 88506, 8801);
    NovoPedido(88507, 8802);
    ravex.Proxima(FakeRavex::ItensPedido, FakeRavex::Falso);
    Abre();
    Envia();
    // The refusal adds no line of its own, so the announcement of the item remains the last one,
    // and the loop below makes sure that nothing is red.
    EXPECT_EQ(Linhas().last(), (Linha{"Enviando Item: 88506", clBlack}));
    for (const Linha& l : Linhas()) EXPECT_NE(l.cor, clRed) << l.texto.toStdString();
    // The mark is written after the last item, so an order cut short has none and is picked up
    // again by the next run.
    EXPECT_EQ(Marca(88506), QString());
    EXPECT_EQ(ravex.Pedidos(FakeRavex::EnviaPedido).size(), 1);
    EXPECT_TRUE(Registros().filter("enviarItensPedido").isEmpty());
    Envia();
    // Two order messages over both runs: 88506 in the first, 88507 in the second. Order 88506 kept
    // its id and was not repeated.
    EXPECT_EQ(ravex.Pedidos(FakeRavex::EnviaPedido).size(), 2);
    // One item tried twice, refused and then accepted. Order 88507 has no items.
    EXPECT_EQ(ravex.Pedidos(FakeRavex::ItensPedido).size(), 2);
    EXPECT_EQ(Marca(88506), QStringLiteral("id/F/E/API"));
    EXPECT_EQ(Marca(88507), QStringLiteral("id/F/E/API"));
}

TEST_F(RavexPedidos, AStateNotFoundStillLooksTheCityUpWithAnEmptyStateId) {
    // Client 8801 has neither state nor city id, so the full chain runs: state, city, type,
    // reference point, order.
    NovoPedido(88508, 8801);
    ravex.Responde(FakeRavex::Estado, FakeRavex::Falso);
    Abre();
    Envia();
    EXPECT_TRUE(Contem({"Estado não encontrada", clHighlight}));
    ASSERT_EQ(ravex.Pedidos(FakeRavex::Cidade).size(), 1);
    // The empty state id leaves two slashes in a row. The look-up is made all the same, finds
    // nothing, and the reference point goes with an empty "cidadeId".
    EXPECT_EQ(ravex.Pedidos(FakeRavex::Cidade).front().target, QStringLiteral("/ravex/estados//cidades/Cuiab%C3%A1"));
    // Type, reference point and order went all the same.
    EXPECT_EQ(ravex.Pedidos(FakeRavex::GrupoReferencia).size(), 1);
    EXPECT_EQ(Objeto(ravex.Corpos(FakeRavex::PontoReferencia).value(0)).value("cidadeId").toString(), QString());
    EXPECT_EQ(Marca(88508), QStringLiteral("id/F/E/API"));
}

// The boxes and weights by product, and the order's weight their sum; an
// item with no weight to divide by counts one box.
TEST_F(RavexPedidos, OrderWeightsSumEveryProductAndAnItemWithoutWeightCountsOneBox) {
    Run("INSERT INTO kaldo_ven.produto (sequencial_produto, codigo_produto, descricao, peso_liquido, id_integracao_ravex) "
        "VALUES (8803, 'P883', 'Avulso', NULL, 7703)");
    NovoPedido(88509, 8802);
    // The items differ in the columns that decide boxes and weight. The two of product 8801 have
    // an expedited quantity of 0 and NULL, and both fall back to the ordered quantity. One has its
    // own weight and the other takes it from the average weight.
    Run("INSERT INTO kaldo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, expedido, "
        "modo_embarque, tipo_unidade_medida, quantidade, quantidade_expedido, quantidade_peso, peso_medio_estoque) VALUES "
        "(88509, 88509, 8801, 1, 'L', 'k', 7, 0, 12.345, NULL), "
        "(88510, 88509, 8801, 1, 'b', 'u', 3, NULL, NULL, 2.5), "
        "(88511, 88509, 8802, 0, 'L', 'k', 30, NULL, NULL, NULL), "
        "(88512, 88509, 8802, 0, 'L', 'k', 6, NULL, NULL, 12), "
        "(88513, 88509, 8803, 0, 'L', 'k', 5, NULL, NULL, NULL)");
    Abre();
    form->vSequencialPedido = 88509;
    // Opens the weight query on its own, before the send, so the figures by product can be checked
    // and not just their sum.
    form->Ravex->AbrePeso();
    QStringList pesos;
    for (TQuery* q = form->Ravex->Q_Peso; !q->Eof(); q->Next())
        pesos << q->FieldByName("CODIGO_PRODUTO")->AsString() + " " + q->FieldByName("QUANTIDADE_CAIXA")->AsString() + " " +
                     q->FieldByName("PESO_BRUTO")->AsString();
    // For P881 the boxes are 7 + 3 = 10 and the weight is 12.345 + 3 * 2.5 = 19.845, shown as
    // 19.85. P882 weighs 30 + 6 = 36. P883 has no unit weight to turn 5 into boxes, so it counts
    // one box and keeps the 5.
    EXPECT_EQ(pesos, (QStringList{"P881 10.00 19.85", "P882 4.00 36.00", "P883 1.00 5.00"}));
    Envia();
    const QJsonObject pedido = Objeto(ravex.Corpos(FakeRavex::EnviaPedido).value(0));
    // 19.85 + 36 + 5 = 60.85. The order sends the same sum as gross and as net weight.
    EXPECT_EQ(pedido.value("pesoBruto").toString(), QStringLiteral("60.85"));
    EXPECT_EQ(pedido.value("pesoLiquido").toString(), QStringLiteral("60.85"));
    EXPECT_EQ(Marca(88509), QStringLiteral("id/F/E/API"));
}

// ----------------------------------------------------------- planned routes
class RavexRotas : public Ravex {
protected:
    // Builds on the base rows, so the call to the parent comes first: the updates need the
    // vehicles and the resource row it inserts.
    void InsertRows() override {
        Ravex::InsertRows();
        // The plate look-up prefers active vehicles, and the base rows leave this column unset.
        Run("UPDATE kaldo_fro.equipamento SET ativo_inativo = 'A' WHERE codigo_equipamento BETWEEN 8800 AND 8849");
        // Stored with a blank, while the service sends the plate with a hyphen or without a
        // separator. A match therefore proves that both sides are normalised.
        Run("UPDATE kaldo_fro.equipamento SET numero_placa = 'RVX 8A01' WHERE codigo_equipamento = 8801");
        // The pointer is the start of the next window to ask for. A failed import must leave this
        // value in place, and the tests compare with it.
        Run("UPDATE kaldo_mat.integracao_recurso SET ponteiro_integracao = '2026-12-10 08:30:00' WHERE id_integracao_api = 8801 "
            "AND nome_recurso = 'obterRotas'");
        // Order 88602 has situation "R", which the import treats as cancelled. The others are free
        // to be linked.
        Run("INSERT INTO kaldo_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, situacao) VALUES "
            "(88601, 881, 8802, 'F'), (88602, 881, 8802, 'R'), (88603, 881, 8802, 'F'), (88604, 881, 8801, 'F')");
    }
    void Importa() {
        form->memoRetorno->Lines()->Clear();
        form->btnProcessaRetornoClick(form);
    }
    QString Ponteiro() {
        return Valor("SELECT to_char(ponteiro_integracao, 'dd/mm/yyyy hh24:mi:ss') FROM kaldo_mat.integracao_recurso WHERE "
                     "id_integracao_api = 8801 AND nome_recurso = 'obterRotas'");
    }
    // The orders of a route's load list with their loading orders.
    QString Vinculados(int rota) {
        // The left join keeps an order that is linked but has no return row; it would appear as
        // "88601=" with nothing after the sign.
        return Valor(QStringLiteral("SELECT string_agg(concat(p.sequencial_pedido, '=', rp.ordem_carregamento), ',' ORDER BY "
                                    "p.sequencial_pedido) FROM kaldo_ven.pedido p JOIN kaldo_ven.romaneio r ON "
                                    "r.sequencial_romaneio = p.sequencial_romaneio LEFT JOIN "
                                    "kaldo_ven.retorno_roteirizador_pedido rp ON rp.sequencial_pedido = p.sequencial_pedido "
                                    "AND rp.id_retorno_roteirizador = r.id_retorno_roteirizador WHERE r.id_integracao_ravex = %1")
                         .arg(rota));
    }
    // What another connection sees committed.
    static QString Outra(const char* sql) {
        // Opens a connection of its own, which sees no uncommitted work of the screen's session.
        // An error or an empty result gives "?", a value that no expectation contains. The text is
        // copied before PQclear, because PQgetvalue points into the result.
        PGconn* c = kaldo::test::Connect();
        PGresult* r = PQexec(c, sql);
        const QString v = PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) > 0 ? QString::fromUtf8(PQgetvalue(r, 0, 0))
                                                                                   : QStringLiteral("?");
        PQclear(r);
        PQfinish(c);
        return v;
    }
};

TEST_F(RavexRotas, AnEmptyWindowClosesAndMovesWhileAFailedListLeavesIt) {
    // One accepted case and four failures. The last two carry a body that says success, so they
    // fail by their status alone.
    struct Caso {
        const char* nome;
        FakeRavex::Modo modo;
        int status;
        bool aceita;
    } casos[] = {{"vazia", FakeRavex::Propria, 0, true},
                 {"false", FakeRavex::Falso, 0, false},
                 {"não objeto", FakeRavex::NaoObjeto, 0, false},
                 {"500", FakeRavex::Livre, 500, false},
                 {"401", FakeRavex::Livre, 401, false}};
    Abre();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The accepted first case moves the pointer, so it is put back for each case and the same
        // window can be expected throughout.
        Run("UPDATE kaldo_mat.integracao_recurso SET ponteiro_integracao = '2026-12-10 08:30:00' WHERE id_integracao_api = "
            "8801 AND nome_recurso = 'obterRotas'");
        // Livre marks the cases with a free status and body; the other modes are replies the fake
        // knows how to build.
        if (c.modo == FakeRavex::Livre) ravex.Responde(FakeRavex::ObterRotas, c.status, R"({"success":true,"data":[]})");
        else ravex.Responde(FakeRavex::ObterRotas, c.modo);
        peer.ClearRequests();
        Importa();
        ASSERT_EQ(ravex.Pedidos(FakeRavex::ObterRotas).size(), 1);
        // The window is one day long: it starts at the pointer, 10/12 08:30, and ends at the same
        // hour of 11/12.
        EXPECT_EQ(ravex.Pedidos(FakeRavex::ObterRotas).front().query,
                  QStringLiteral("pDataInicial=2026-12-10T08:30:00.000Z&pDataFinal=2026-12-11T08:30:00.000Z"));
        if (c.aceita) {
            EXPECT_EQ(Linhas(), (QList<Linha>{{"Localizando Rotas", clBlack},
                                              {"Nenhuma Roteirização Disponível...", clHighlight}}));
            // The two blanks after "id:" are where the route's number would stand; an empty list
            // has none to show.
            EXPECT_EQ(Registros().last(),
                      QStringLiteral("Roteirização id:  concluída... INCLUSÃO | Integração Concluida | obterRotas"));
            EXPECT_EQ(Ponteiro(), QStringLiteral("18/12/2026 10:00:00"));
        } else {
            EXPECT_EQ(Linhas(), (QList<Linha>{{"Localizando Rotas", clBlack},
                                              {"Atenção! Falha na Atualização de Rotas", clRed},
                                              {"Operation aborted", clBlack}}));
            // Beginning and end are compared separately because the situation between them is not
            // the same for all the failures.
            EXPECT_TRUE(Registros().last().startsWith(QStringLiteral("Atualização de Rotas Pendente INCLUSÃO | ")));
            EXPECT_TRUE(Registros().last().endsWith(QStringLiteral("| obterRotas")));
            // Mended: the failure row no longer moves the window on.
            EXPECT_EQ(Ponteiro(), QStringLiteral("10/12/2026 08:30:00"));
        }
        // The import opens transactions of its own. One left open would hold its locks and swallow
        // whatever the screen writes next.
        EXPECT_FALSE(db->InTransaction());
        EXPECT_EQ(Valor("SELECT count(*) FROM kaldo_ven.romaneio WHERE codigo_empresa = 881 AND id_integracao_ravex IS NOT NULL"),
                  QStringLiteral("0"));
    }
}

TEST_F(RavexRotas, PlatesCompareWithoutHyphensOrBlanks) {
    struct Normal {
        const char* placa;
        const char* normal;
    } normais[] = {{"RVX-8A01", "RVX8A01"}, {" RVX 8A01 ", "RVX8A01"}, {"RVX8A01", "RVX8A01"}, {"RVX - 8A01", "RVX8A01"},
                   {"", ""}};
    // Hyphens and blanks disappear wherever they are, so "RVX - 8A01" and " RVX 8A01 " both give
    // "RVX8A01". An empty plate stays empty.
    for (const Normal& n : normais)
        EXPECT_EQ(TMonitoramentoRavex::PlacaNormalizada(QString::fromLatin1(n.placa)), QString::fromLatin1(n.normal)) << n.placa;
    // Two vehicles now share a plate, 8803 inactive and 8804 active. The look-up must return the
    // active one.
    Run("UPDATE kaldo_fro.equipamento SET numero_placa = 'RVX-8A03', ativo_inativo = 'I' WHERE codigo_equipamento = 8803");
    Run("INSERT INTO kaldo_fro.equipamento (codigo_equipamento, numero_placa, ativo_inativo) VALUES (8804, 'RVX-8A03', 'A')");
    Abre();
    struct Caso {
        const char* placa;
        double equipamento;
    } casos[] = {{"RVX-8A01", 8801}, {"RVX8A01", 8801}, {"RVX-8A02", 8802}, {"RVX 8A02 ", 8802}, {"RVX8A03", 8804}};
    for (const Caso& c : casos)
        EXPECT_EQ(form->Ravex->ObterEquipamentoPlaca(QString::fromLatin1(c.placa), kEmpresa, 1), c.equipamento) << c.placa;
    // The look-up records an inconsistency for an unknown plate. These were all found, so none may
    // have been written.
    EXPECT_EQ(Valor("SELECT count(*) FROM kaldo_ven.retorno_roteirizador_inconsis WHERE codigo_empresa = 881"),
              QStringLiteral("0"));
}

// Each check refuses with its own line; a link to a load list that does not
// exist is no link.
TEST_F(RavexRotas, OrderChecksRefuseOtherCompaniesLinkedAndCancelledOrders) {
    // One order for each refusal that the base rows do not offer: another company, a link to a
    // load list that does not exist, and situation "C", which counts as cancelled just as "R"
    // does.
    Run("INSERT INTO kaldo_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, situacao, sequencial_romaneio) VALUES "
        "(88605, 882, 8802, 'F', NULL), (88606, 881, 8802, 'F', 999999), (88607, 881, 8802, 'C', NULL)");
    Abre();
    struct Caso {
        double pedido;
        bool empresa, romaneio, cancelado;
    } casos[] = {{88601, false, false, false}, {88605, true, false, false}, {88101, false, true, false},
                 {88606, false, false, false}, {88602, false, false, true},  {88607, false, false, true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.pedido);
        form->memoRetorno->Lines()->Clear();
        EXPECT_EQ(form->Ravex->VerificaPedidoEmpresa(kEmpresa, c.pedido), c.empresa);
        EXPECT_EQ(form->Ravex->VerificaPedidoRomaneio(kEmpresa, c.pedido), c.romaneio);
        EXPECT_EQ(form->Ravex->VerificaPedidoCancelado(kEmpresa, c.pedido), c.cancelado);
        // The expected lines are built in the order in which the three checks are called, and an
        // order that passes them all must leave the memo empty.
        QList<Linha> linhas;
        if (c.empresa) linhas << Linha{"Pedido não é da empresa corrente", clRed};
        if (c.romaneio) linhas << Linha{"Pedido já está vinculado a um romaneio", clRed};
        if (c.cancelado) linhas << Linha{"Pedido cancelado", clRed};
        EXPECT_EQ(Linhas(), linhas);
    }
}

// Of three orders one cancelled: the other two are linked in their loading
// order (a null one takes the order before it), and the routes after wait.
TEST_F(RavexRotas, ACancelledOrderIsRefusedTheOthersLinkedAndTheNextRoutesWait) {
    // The default freight of the parameters; it is expected back as the freight mode of the new
    // load list.
    Run("UPDATE kaldo_ven.parametros SET frete_padrao = 2 WHERE codigo_empresa = 881");
    ravex.PoeRotas(QJsonArray{FakeRavex::Rota("3101", "RVX-8A01", 15400), FakeRavex::Rota("3102", "RVX8A02", 15400.5)});
    // The arguments are the order and its loading order, and -1 makes the latter null.
    ravex.PoeItensRota("3101", QJsonArray{FakeRavex::ItemRota(88601, 1), FakeRavex::ItemRota(88602, 2),
                                          FakeRavex::ItemRota(88603, -1)});
    Abre();
    Importa();
    EXPECT_EQ(Linhas(), (QList<Linha>{{"Localizando Rotas", clBlack},
                                      {"Rotas Localizadas", clBlack},
                                      {"Iniciando Roteirização", clBlack},
                                      {"Localizando Ítens Rotas...", clBlack},
                                      {"Pedido cancelado", clRed},
                                      {"Roteirização id: 3101 concluída...", clGreen}}));
    // Order 88603 came without a loading order and received 2, the one of the refused order 88602
    // before it. A refused order thus still counts for the sequence.
    EXPECT_EQ(Vinculados(3101), QStringLiteral("88601=1,88603=2"));
    // One text checks the fixed values of a new load list together. The distance of 15400 became
    // 15.4 km, and the final "t" says that both dates and the user were filled.
    EXPECT_EQ(Valor("SELECT concat(codigo_veiculo, '|', km_final, '|', codigo_modalidade_frete, '|', tipo_transporte, '|', "
                    "local_expedicao, '|', frete, '|', liberado, '|', expedido, '|', valor_frete, '|', vale, '|', "
                    "(data IS NOT NULL AND data_saida IS NOT NULL AND usuario_visto IS NOT NULL)) FROM kaldo_ven.romaneio "
                    "WHERE id_integracao_ravex = 3101"),
              QStringLiteral("8801|15.4|2|PR|L|E|1|0|0|0|t"));
    // The return row keeps the plate as the service wrote it, with the hyphen, and not as the
    // vehicle's record has it.
    EXPECT_EQ(Valor("SELECT concat(rr.nome_arquivo, '|', rr.situacao, '|', rr.codigo_empresa, '|', rp.placa) FROM "
                    "kaldo_ven.romaneio r JOIN kaldo_ven.retorno_roteirizador rr ON rr.id_retorno_roteirizador = "
                    "r.id_retorno_roteirizador JOIN kaldo_ven.retorno_roteirizador_pedido rp ON rp.id_retorno_roteirizador = "
                    "rr.id_retorno_roteirizador AND rp.sequencial_pedido = 88601 WHERE r.id_integracao_ravex = 3101"),
              QStringLiteral("Retorno Integração RAVEX|F|881|RVX-8A01"));
    EXPECT_EQ(Caminhos(FakeRavex::ItensRota), QStringList{"/ravex/rotas/3101/itens"});
    EXPECT_EQ(Valor("SELECT count(*) FROM kaldo_ven.romaneio WHERE id_integracao_ravex = 3102"), QStringLiteral("0"));
    // One row per order of the route, "Pendente" for the refused one. mid(1) leaves out the
    // token's row.
    EXPECT_EQ(Registros().mid(1), (QStringList{
                                      "Atualização de Ítens Rotas Concluído INCLUSÃO | Integração Concluida | obterItensRota",
                                      "Atualização de Ítens Rotas Pendente INCLUSÃO | Integração Concluida | obterItensRota",
                                      "Atualização de Ítens Rotas Concluído INCLUSÃO | Integração Concluida | obterItensRota"}));
    // With a refused order the window is not finished. The pointer stays, so the next import asks
    // for the same day again.
    EXPECT_EQ(Ponteiro(), QStringLiteral("10/12/2026 08:30:00"));
    EXPECT_FALSE(db->InTransaction());
    // The two accepted orders are visible from outside although the import stopped early: they had
    // been committed before it did.
    EXPECT_EQ(Outra("SELECT count(*) FROM kaldo_ven.pedido p JOIN kaldo_ven.romaneio r ON r.sequencial_romaneio = "
                    "p.sequencial_romaneio WHERE r.id_integracao_ravex = 3101"),
              QStringLiteral("2"));
}

// Two routes: the distance in km as the service's number gives it, each
// accepted order committed at once, and a second import of the window skips
// the routes it already made.
TEST_F(RavexRotas, RoutesBecomeLoadListsOnceAndEachOrderIsCommittedAtOnce) {
    ravex.PoeRotas(QJsonArray{FakeRavex::Rota("3101", "RVX-8A01", 15400), FakeRavex::Rota("3102", "RVX8A02", 15400.5)});
    ravex.PoeItensRota("3101", QJsonArray{FakeRavex::ItemRota(88601, 1), FakeRavex::ItemRota(88603, 2)});
    // While the second route is asked for, another connection looks at the first.
    QString visto;
    // Replaces the fake's reply for the second route with a handler that runs in the middle of the
    // import. At that moment the other connection must already see the orders of route 3101.
    peer.Route("GET", "/ravex/rotas/3102/itens", [&](const kaldo::test::FakeRestRequest&) {
        visto = Outra("SELECT string_agg(CAST(p.sequencial_pedido AS text), ',' ORDER BY p.sequencial_pedido) FROM kaldo_ven.pedido p JOIN "
                      "kaldo_ven.romaneio r ON r.sequencial_romaneio = p.sequencial_romaneio WHERE r.id_integracao_ravex = "
                      "3101");
        return kaldo::test::FakeRestReply{200, QJsonDocument(QJsonObject{{"success", true},
                                                            {"data", QJsonArray{FakeRavex::ItemRota(88604, 1)}}})
                                      .toJson(QJsonDocument::Compact)};
    });
    Abre();
    Importa();
    EXPECT_EQ(visto, QStringLiteral("88601,88603"));
    EXPECT_EQ(Vinculados(3102), QStringLiteral("88604=1"));
    // 15400.5 m become 15.4005 km: the fraction is kept in full and not rounded to metres.
    EXPECT_EQ(Ids("SELECT id_integracao_ravex k, km_final v FROM kaldo_ven.romaneio WHERE codigo_empresa = 881 AND "
                  "id_integracao_ravex IS NOT NULL"),
              QStringLiteral("15.4,15.4005"));
    EXPECT_EQ(Linhas().last(), (Linha{"Roteirização id: 3102 concluída...", clGreen}));
    EXPECT_EQ(Registros().last(),
              QStringLiteral("Roteirização id: 3102 concluída... INCLUSÃO | Integração Concluida | obterRotas"));
    // Both routes went through without a refusal, so the pointer moves to the present of the
    // fixture.
    EXPECT_EQ(Ponteiro(), QStringLiteral("18/12/2026 10:00:00"));
    if (const QString shots = qEnvironmentVariable("KALDO_SCREENSHOT_DIR"); !shots.isEmpty()) {
        form->Show();
        QCoreApplication::processEvents();
        EXPECT_TRUE(form->Widget()->grab().toImage().save(QDir(shots).filePath("monitoramento_rotas.png")));
        form->Hide();
    }
    // The same routes again.
    const QString romaneios = Ids("SELECT sequencial_romaneio k, sequencial_romaneio v FROM kaldo_ven.romaneio WHERE "
                                  "codigo_empresa = 881 AND id_integracao_ravex IS NOT NULL");
    peer.ClearRequests();
    Importa();
    // The same load list numbers as before mean that nothing was created again. A mere count would
    // miss a list that was replaced by another.
    EXPECT_EQ(Ids("SELECT sequencial_romaneio k, sequencial_romaneio v FROM kaldo_ven.romaneio WHERE codigo_empresa = 881 AND "
                  "id_integracao_ravex IS NOT NULL"),
              romaneios);
    // A known route is recognised by its stored id before its orders are requested.
    EXPECT_TRUE(Caminhos(FakeRavex::ItensRota).isEmpty());
    // The fake returns the same routes whatever the window, so the second import gets them
    // although it asks from the moved pointer on.
    EXPECT_EQ(ravex.Pedidos(FakeRavex::ObterRotas).front().query,
              QStringLiteral("pDataInicial=2026-12-18T10:00:00.000Z&pDataFinal=2026-12-19T10:00:00.000Z"));
    const QStringList numeros = romaneios.split(QLatin1Char(','));
    ASSERT_EQ(numeros.size(), 2);
    // The skipped routes name their load lists. The numbers are in ascending order, so the first
    // belongs to 3101, which was made first.
    EXPECT_EQ(Linhas(), (QList<Linha>{{"Localizando Rotas", clBlack},
                                      {"Rotas Localizadas", clBlack},
                                      {"Iniciando Roteirização", clBlack},
                                      {"Roteirização id: 3101 já importada no romaneio " + numeros[0], clHighlight},
                                      {"Iniciando Roteirização", clBlack},
                                      {"Roteirização id: 3102 já importada no romaneio " + numeros[1], clHighlight}}));
    EXPECT_EQ(Registros().last(),
              QStringLiteral("Roteirização id: 3102 concluída... INCLUSÃO | Integração Concluida | obterRotas"));
}

TEST_F(RavexRotas, AnUnknownPlateIsRecordedOnceAndKeepsTheRoutesBefore) {
    // The unknown plate stands between two good ones. The route before it must stay, the one after
    // it must not be reached.
    ravex.PoeRotas(QJsonArray{FakeRavex::Rota("3101", "RVX-8A01", 1000), FakeRavex::Rota("3103", "ZZZ-9999", 2000),
                              FakeRavex::Rota("3104", "RVX8A02", 3000)});
    ravex.PoeItensRota("3101", QJsonArray{FakeRavex::ItemRota(88601, 1)});
    Abre();
    Importa();
    EXPECT_EQ(Linhas().mid(Linhas().size() - 5),
              (QList<Linha>{{"Roteirização id: 3101 concluída...", clGreen},
                            {"Iniciando Roteirização", clBlack},
                            {"Atenção! Veículo não cadastrado, verifique no console de integração", clRed},
                            {"Atenção! Falha na Atualização de Rotas", clRed},
                            {"Operation aborted", clBlack}}));
    EXPECT_FALSE(db->InTransaction());
    // Read from outside to prove that the record survived the abort. The last part checks that the
    // load list it names does not exist: the list was undone while the inconsistency was kept.
    EXPECT_EQ(Outra("SELECT concat(count(*), '|', min(placa), '|', min(descricao_inconsistencia), '|', min(sequencial_pedido), "
                    "'|', bool_and(NOT EXISTS (SELECT 1 FROM kaldo_ven.romaneio r WHERE r.sequencial_romaneio = "
                    "i.sequencial_romaneio))) FROM kaldo_ven.retorno_roteirizador_inconsis i WHERE codigo_empresa = 881"),
              QStringLiteral("1|ZZZ-9999|Veículo não cadastrado.|0|t"));
    // Order 88601 had its own commit, so the failure of a later route cannot take it back.
    EXPECT_EQ(Outra("SELECT string_agg(CAST(p.sequencial_pedido AS text), ',') FROM kaldo_ven.pedido p JOIN kaldo_ven.romaneio r "
                    "ON r.sequencial_romaneio = p.sequencial_romaneio WHERE r.id_integracao_ravex = 3101"),
              QStringLiteral("88601"));
    EXPECT_EQ(Valor("SELECT count(*) FROM kaldo_ven.romaneio WHERE id_integracao_ravex IN (3103, 3104)"), QStringLiteral("0"));
    // The button's row goes under the last look-up; the window waits.
    EXPECT_EQ(Registros().last(),
              QStringLiteral("Atualização de Rotas Pendente INCLUSÃO | Integração Concluida | obterItensRota"));
    EXPECT_EQ(Ponteiro(), QStringLiteral("10/12/2026 08:30:00"));
}

// A failure of a route's orders undoes what was not committed and ends the import.
TEST_F(RavexRotas, AFailedOrderListRollsBackItsRouteAndEndsTheImport) {
    // The reply for the orders has status 200 and success, but its item holds nothing besides the
    // order's number, and the routine rejects it as a failure.
    ravex.PoeRotas(QJsonArray{FakeRavex::Rota("3101", "RVX-8A01", 1000), FakeRavex::Rota("3102", "RVX8A02", 2000)});
    ravex.PoeItensRota("3101", QJsonArray{FakeRavex::ItemRota(88601, 1)});
    ravex.Responde(FakeRavex::ItensRota, 200, R"({"success":true,"data":[{"pedido":{"numero":88603}}]})");
    Abre();
    Importa();
    EXPECT_EQ(Linhas().mid(Linhas().size() - 3),
              (QList<Linha>{{"Atenção! Falha na Atualização de Ítens Rotas - {\"success\":true,\"data\":[{\"pedido\":{\"numero\":"
                             "88603}}]}, verifique no console de integração",
                             clRed},
                            {"Atenção! Falha na Atualização de Rotas", clRed},
                            {"Operation aborted", clBlack}}));
    EXPECT_FALSE(db->InTransaction());
    // Seen from another connection, so a list merely hidden in an open transaction could not pass.
    // The header of the return is undone with it.
    EXPECT_EQ(Outra("SELECT count(*) FROM kaldo_ven.romaneio WHERE codigo_empresa = 881 AND id_integracao_ravex IS NOT NULL"),
              QStringLiteral("0"));
    EXPECT_EQ(Valor("SELECT count(*) FROM kaldo_ven.retorno_roteirizador WHERE codigo_empresa = 881"), QStringLiteral("0"));
}

// ------------------------------------------------------------- cancellation
TEST_F(RavexRotas, CancellingARouteCallsBothOrWithoutARouteNothing) {
    Abre();
    form->btnCancelaRotaClick(form);
    EXPECT_EQ(Linhas(), (QList<Linha>{{"Atenção! Romaneio 88101 não possui roteirização Ravex para cancelar", clRed}}));
    // Without a route id on the load list nothing is sent apart from a possible token.
    EXPECT_EQ(peer.RequestCount(), Caminhos(FakeRavex::Token).size());

    Run("UPDATE kaldo_ven.romaneio SET id_integracao_ravex = 3101 WHERE sequencial_romaneio = 88101");
    Abre();
    form->btnCancelaRotaClick(form);
    EXPECT_EQ(Linhas(), (QList<Linha>{{"Cancelando Rota...", clBlack},
                                      {"Cancelando Pedidos...", clBlack},
                                      {"Roteirização Cancelada com sucesso...", clGreen}}));
    // Both addresses are built from the route's id, the route's own first and then that of its
    // orders.
    EXPECT_EQ(Caminhos(FakeRavex::CancelaRota), QStringList{"/ravex/roteiros/3101/cancelamento"});
    EXPECT_EQ(Caminhos(FakeRavex::CancelaPedido), QStringList{"/ravex/roteiros/3101/pedidos/cancelamento"});
    // The log runs opposite to the memo: the orders' cancellation is called from within the
    // route's, so its row is written first and the route's row after it returns.
    EXPECT_EQ(Registros().mid(Registros().size() - 2),
              (QStringList{"Pedidos do roteiro 3101 cancelados INCLUSÃO | Integração Concluida | cancelarPedido",
                           "Roteiro 3101 cancelado INCLUSÃO | Integração Concluida | cancelarRota"}));
    // The pattern needs an "o" after "cancelar", which takes in cancelarPedido and cancelarRota
    // and leaves out cancelarViagemFaturada. DISTINCT folds the rows into one value if they agree.
    EXPECT_EQ(Valor("SELECT string_agg(DISTINCT l.chave, ',') FROM kaldo_mat.integracao_log l JOIN kaldo_mat.integracao_recurso "
                    "r ON r.id_integracao_recurso = l.id_integracao_recurso WHERE r.nome_recurso LIKE 'cancelar%o%'"),
              QStringLiteral("8801"));

    // The orders' cancellation refused: both red lines, and the button's row.
    ravex.Proxima(FakeRavex::CancelaPedido, FakeRavex::Falso);
    Abre();
    form->btnCancelaRotaClick(form);
    // The abort of the orders' step passes through the route's step. That is why the second red
    // line quotes the route's own reply, which was an acceptance. mid(2) skips the two announcing
    // lines.
    EXPECT_EQ(Linhas().mid(2),
              (QList<Linha>{{"Atenção! Falha na Atualização do Veículo - {\"message\":\"Recusado\",\"success\":false}, "
                             "verifique no console de integração",
                             clRed},
                            {"Atenção! Falha no Cancelamento da Roteirização - {\"data\":\"Roteiro 3101 cancelado\","
                             "\"success\":true}, verifique no console de integração",
                             clRed},
                            {"Operation aborted", clBlack}}));
    EXPECT_TRUE(Registros().last().startsWith(QStringLiteral("Cancelamento da Roteirização Pendente INCLUSÃO")));
}

// 20 routes of 30 orders: statements, commits and time of one import.
TEST_F(RavexRotas, BenchmarkOfTwentyRoutesOfThirtyOrders) {
    // 600 free orders, 88700 to 89299, inside the range that Limpa deletes.
    Run("INSERT INTO kaldo_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, situacao) SELECT 88700 + g, 881, "
        "8802, 'F' FROM generate_series(0, 599) g");
    QJsonArray rotas;
    // Route r takes the 30 orders from 88700 + r * 30 on, so no order appears twice: route 4019
    // ends with 88700 + 19 * 30 + 29 = 89299. The plates alternate between two vehicles in two
    // spellings.
    for (int r = 0; r < 20; ++r) {
        const QString id = QString::number(4000 + r);
        rotas.append(FakeRavex::Rota(id, r % 2 ? QStringLiteral("RVX-8A02") : QStringLiteral("RVX 8A01"), 10000 + r));
        QJsonArray itens;
        for (int o = 0; o < 30; ++o) itens.append(FakeRavex::ItemRota(88700 + r * 30 + o, o + 1));
        ravex.PoeItensRota(id, itens);
    }
    ravex.PoeRotas(rotas);
    Abre();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray rastro = dir.filePath(QStringLiteral("rastro.txt")).toLocal8Bit();
    FILE* f = std::fopen(rastro.constData(), "w");
    ASSERT_NE(f, nullptr);
    // libpq writes every message of this connection to the file, which is how the commits are
    // counted without touching the code under test. The flags have to be set after PQtrace, and
    // without timestamps a line begins with its direction, "F" for the client's messages.
    PQtrace(conn, f);
    PQsetTraceFlags(conn, PQTRACE_SUPPRESS_TIMESTAMPS);
    // The counter runs for the whole process, so the import's share is a difference. It is read
    // inside the trace, right around the call.
    const long long ida0 = DatabaseRoundTrips();
    QElapsedTimer t;
    t.start();
    Importa();
    // The time includes the writing of the trace and is therefore printed for orientation and not
    // checked.
    const qint64 ms = t.elapsed();
    const long long idas = DatabaseRoundTrips() - ida0;
    // The trace is ended before the file is closed, as libpq would otherwise go on writing to a
    // closed stream. Closing also flushes the buffer, so the reading below sees the whole trace.
    PQuntrace(conn);
    std::fclose(f);
    QFile arquivo(QString::fromLocal8Bit(rastro));
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    const QByteArray texto = arquivo.readAll();
    // The COMMITs the client sent (the server's replies name them too).
    qsizetype commits = 0, comandos = 0;
    for (const QByteArray& linha : texto.split('\n')) {
        if (!linha.startsWith("F\t")) continue;
        // Statements, without the savepoints each one runs under.
        if ((linha.contains("\tQuery\t") || linha.contains("\tParse\t")) && !linha.contains("SAVEPOINT")) ++comandos;
        // The trace puts the statement's text in quotes, so the leading quote finds statements
        // that begin with COMMIT and not those that merely contain the word.
        if (linha.contains("\tQuery\t") && linha.contains("\"COMMIT")) ++commits;
    }
    EXPECT_EQ(Registros().last(),
              QStringLiteral("Roteirização id: 4019 concluída... INCLUSÃO | Integração Concluida | obterRotas"));
    EXPECT_EQ(Valor("SELECT count(*) FROM kaldo_ven.pedido p JOIN kaldo_ven.romaneio r ON r.sequencial_romaneio = "
                    "p.sequencial_romaneio WHERE r.id_integracao_ravex BETWEEN 4000 AND 4019"),
              QStringLiteral("600"));
    // One commit per accepted order and the closing one.
    EXPECT_EQ(commits, 601);
    std::printf("[ravex routes benchmark] routes=20 orders=600 requests=%d statements=%lld round-trips=%lld commits=%lld "
                "time=%lld ms\n",
                peer.RequestCount(), static_cast<long long>(comandos), idas, static_cast<long long>(commits),
                static_cast<long long>(ms));
}

} // namespace

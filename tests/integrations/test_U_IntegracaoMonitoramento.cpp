// The SOAP trip service against the fake .asmx peer: the parameter checks,
// the trip built from the loadings (deliveries, invoices, items), what is
// recorded on the romaneio, the cancellation and the XML copies.
#include "core/U_SegredosInstalacao.h"
#include "platform/sys/Settings.h"
#include "integrations/U_IntegracaoMonitoramento.h"

#include "platform/db/db.h"
#include "platform/sys/Formats.h"
#include "platform/sys/TimeZone.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ui.h"
#include "tests/support/DbFixture.h"
#include "tests/support/FakeMonitoramentoServer.h"

#include <gtest/gtest.h>

using namespace vcl;
using namespace kaldo;
using kaldo::test::FakeMonitoramentoServer;

namespace {

// The loading that Envia sends unless told otherwise. It lies inside the key range that Limpa
// deletes.
constexpr double kRomaneio = 5101;

// SetUp builds one company with two trips: 5101, a plain loading, and 5102, a master whose
// invoices hang on its child loadings. Tests either call MontaViagem to inspect the trip in
// memory, or send through Envia and compare the fake's log, the returned copies and the romaneio
// row. The parameters, including the service address, can be replaced midway through a test with
// Parametros.
class Monitoramento : public kaldo::test::DbTest {
protected:
    // The server starts before Parametros is called, because the stored address contains its URL.
    // Limpa runs before the inserts so that rows left by an interrupted run do not collide with
    // the fixed keys.
    void SetUp() override {
        DbTest::SetUp();
        ASSERT_TRUE(fake.Start());
        // A fixed offset of minus three hours makes the local times in the XML copies the same on
        // every machine.
        SetTimeZoneSource([](TDateTime) { return -3 * 3600; });
        Limpa();
        Run("INSERT INTO kaldo_fis.empresa (codigo_empresa, razao_social, cgc, cep) VALUES (51, 'Empresa 51', "
            "'51222333000181', '78005-510')");
        // The trip's origin is reached in steps: the company's postal code leads to city 5151,
        // whose IBGE code 5103403 becomes CodigoOrigem.
        Run("INSERT INTO kaldo_fin.cidade (codigo_cidade, nome, uf, codigo_municipio_ibge) VALUES (5151, 'Cuiabá', "
            "'MT', '5103403')");
        Run("INSERT INTO kaldo_fin.cep (cep, codigo_cidade) VALUES ('78005-510', 5151)");
        Run("INSERT INTO kaldo_fin.regiao_venda (sequencial_regiao_venda, nome) VALUES (5101, 'Baixada Cuiabana')");
        // The phone comes from this entity row and the driver's name from the employee row below.
        // The two names differ on purpose, so a test can tell which one was taken.
        Run("INSERT INTO kaldo_ven.entidade (id_entidade, nome, fone) VALUES (5101, 'Motorista', '65 99999-0000')");
        Run("INSERT INTO kaldo_rh.funcionario (username, codigo_funcionario, id_entidade, nome) VALUES ('MOT51', 5101, "
            "5101, 'José Motorista')");
        // The trip's weight must be this weighing's 18250.5, far from the sum of the invoice
        // weights, so the two sources cannot be confused.
        Run("INSERT INTO kaldo_pec.pesagem (id_pesagem, peso_bruto) VALUES (5101, 18250.5)");
        Parametros(QStringLiteral("1, 'R', '") + fake.Url() + "', 'kaldo', 's3nh@'");
        // The trip 5101 and the master 5102 with two loadings, one a transshipment.
        Run("INSERT INTO kaldo_ven.romaneio (sequencial_romaneio, codigo_empresa, sequencial_transportadora, "
            "sequencial_regiao_venda, codigo_motorista, id_pesagem, placa_veiculo, possui_romaneio_transbordo, "
            "status_monitoramento, protocolo_envio_moni) VALUES (5101, 51, 7, 5101, 5101, 5101, 'QBX1A23', 0, 'P', 99), "
            "(5102, 51, 7, 5101, NULL, NULL, 'QBX1A24', 1, NULL, NULL)");
        Run("INSERT INTO kaldo_ven.romaneio (sequencial_romaneio, codigo_empresa, sequencial_romaneio_mestre, "
            "transbordo_carga) VALUES (5103, 51, 5102, 1), (5104, 51, 5102, 0)");
        // The client has a latitude but no longitude, which lets a test see how a missing
        // coordinate is read.
        Run("INSERT INTO kaldo_fin.cliente (codigo_cliente, razao_social, cgc, endereco, numero, bairro, cidade, latitude) "
            "VALUES (5101, 'Mercado Bom Preço', '10200300000144', 'Rua A', '10', 'Centro', 'Cuiabá', -15.6)");
        Run("INSERT INTO kaldo_fin.local_entrega (sequencial_local_entrega, codigo_local, endereco, numero, bairro, cidade, "
            "latitude, longitude) VALUES (5101, 'L-51', 'Rua do Depósito', '200', 'Distrito', 'Várzea Grande', -15.7, -56.1)");
        Run("INSERT INTO kaldo_fin.representante (codigo_representante, razao_social, fone, e_mail) VALUES (5101, "
            "'Ana Vendas', '65 3333-0000', 'ana@example.com')");
        // Orders 1 and 2 without a place, 3 with one; 4 cancelled; 5 on the
        // transshipment loading, 6 on the other loading of the master.
        Run("INSERT INTO kaldo_ven.pedido (sequencial_pedido, sequencial_romaneio, codigo_cliente, sequencial_local_entrega, "
            "ordem_carregamento, situacao, codigo_representante, data_entrega) VALUES "
            "(5101, 5101, 5101, NULL, 2, 'F', 5101, '2026-12-20 08:00'), (5102, 5101, 5101, NULL, 3, 'F', 5101, NULL), "
            "(5103, 5101, 5101, 5101, 1, 'F', 5101, '2026-12-19 10:00'), (5104, 5101, 5101, NULL, 4, 'C', 5101, NULL), "
            "(5105, 5103, 5101, NULL, 1, 'F', NULL, NULL), (5106, 5104, 5101, NULL, 1, 'F', NULL, NULL)");
        // Two invoices must never reach a trip: 1004 is valid but its order is cancelled, and 1007
        // is itself cancelled on a live order. Their amounts, 9999 and 8888, would stand out in
        // any total that included them.
        Run("INSERT INTO kaldo_mat.nota_saida (sequencial_nota_saida, sequencial_pedido, nota_saida, serie, situacao, "
            "peso_bruto, peso_liquido, valor_total, data_saida, observacoes_corpo, observacoes_adicionais) VALUES "
            "(5101, 5101, 1001, '1', 'I', 100.25, 98, 1000.5, '2026-12-18 07:00', 'Corpo', 'Adicional'), "
            "(5102, 5102, 1002, '1', 'I', 50, 49, 234.06, '2026-12-18 07:00', NULL, NULL), "
            "(5103, 5103, 1003, '1', 'I', 10, 9, 10, '2026-12-18 07:00', NULL, NULL), "
            "(5104, 5104, 1004, '1', 'I', 1, 1, 9999, '2026-12-18 07:00', NULL, NULL), "
            "(5107, 5101, 1007, '1', 'C', 1, 1, 8888, '2026-12-18 07:00', NULL, NULL), "
            "(5105, 5105, 1005, '1', 'I', 5, 5, 55, '2026-12-18 07:00', NULL, NULL), "
            "(5106, 5106, 1006, '1', 'I', 6, 6, 66, '2026-12-18 07:00', NULL, NULL)");
    }
    // The time zone source is reset because it is set globally, not per fixture. The rows are
    // removed before the base class tears down what Run depends on.
    void TearDown() override {
        SetTimeZoneSource({});
        fake.Stop();
        Limpa();
        DbTest::TearDown();
    }
    // The fixture's rows (keys 5101-5199, 510000-529999, company 51), which
    // the other suites of this binary must not see.
    void Limpa() {
        // Rows go from the most dependent to the least: batch links and items first, then
        // invoices, orders and loadings, and last the master data they refer to.
        Run("DELETE FROM kaldo_ven.item_pedido_lote WHERE sequencial_item_pedido BETWEEN 510000 AND 529999");
        Run("DELETE FROM kaldo_ven.item_pedido WHERE sequencial_item_pedido BETWEEN 510000 AND 529999");
        Run("DELETE FROM kaldo_ven.item_saida_produto WHERE id_item_saida_produto BETWEEN 510000 AND 529999");
        Run("DELETE FROM kaldo_pcp.lote_entrada WHERE id_lote_entrada BETWEEN 5101 AND 5199");
        Run("DELETE FROM kaldo_ven.produto WHERE sequencial_produto BETWEEN 5101 AND 5199");
        Run("DELETE FROM kaldo_ven.embalagem WHERE id_embalagem BETWEEN 5101 AND 5199");
        Run("DELETE FROM kaldo_mat.unidade_medida WHERE codigo_unidade_medida IN ('KG', 'CX')");
        Run("DELETE FROM kaldo_mat.nota_saida WHERE sequencial_nota_saida BETWEEN 5101 AND 5199");
        Run("DELETE FROM kaldo_ven.pedido WHERE sequencial_pedido BETWEEN 5101 AND 5199");
        Run("DELETE FROM kaldo_ven.romaneio WHERE sequencial_romaneio BETWEEN 5101 AND 5199");
        Run("DELETE FROM kaldo_fin.representante WHERE codigo_representante BETWEEN 5101 AND 5199");
        Run("DELETE FROM kaldo_fin.local_entrega WHERE sequencial_local_entrega BETWEEN 5101 AND 5199");
        Run("DELETE FROM kaldo_fin.cliente WHERE codigo_cliente BETWEEN 5101 AND 5199");
        Run("DELETE FROM kaldo_pec.pesagem WHERE id_pesagem BETWEEN 5101 AND 5199");
        Run("DELETE FROM kaldo_rh.funcionario WHERE codigo_funcionario BETWEEN 5101 AND 5199");
        Run("DELETE FROM kaldo_ven.entidade WHERE id_entidade BETWEEN 5101 AND 5199");
        Run("DELETE FROM kaldo_fin.regiao_venda WHERE sequencial_regiao_venda BETWEEN 5101 AND 5199");
        Run("DELETE FROM kaldo_fin.cep WHERE cep = '78005-510'");
        Run("DELETE FROM kaldo_fin.cidade WHERE codigo_cidade = 5151");
        Run("DELETE FROM kaldo_ven.parametros WHERE codigo_empresa = 51");
        Run("DELETE FROM kaldo_fis.empresa WHERE codigo_empresa = 51");
    }
    // The last of `valores` is the password, which goes to the installation's
    // settings (the column stays empty).
    void Parametros(const QString& valores) {
        // Splits the SQL value list at its last ", ", so the password must come last and must not
        // contain that sequence. What stays on the left fills the first four columns after the
        // company.
        const qsizetype virgula = valores.lastIndexOf(QStringLiteral(", "));
        const QString senha = valores.mid(virgula + 2);
        // The word NULL removes the setting, which gives the missing-password case. Otherwise the
        // surrounding SQL quotes are cut off, so a literal of seven characters stores five.
        if (senha == QLatin1String("NULL")) vcl::DeleteSetting(QString::fromLatin1(kaldo::kChaveSenhaWebService), QStringLiteral("Empresa51"));
        else vcl::WriteSetting(QString::fromLatin1(kaldo::kChaveSenhaWebService), QStringLiteral("Empresa51"), senha.mid(1, senha.size() - 2));
        // Replacing the row lets a test call this again over the one made in SetUp.
        Run("DELETE FROM kaldo_ven.parametros WHERE codigo_empresa = 51");
        Run("INSERT INTO kaldo_ven.parametros (codigo_empresa, utiliza_monitoramento_viagem, layout_integracao, "
            "web_service_url, web_service_usuario, codigo_cancelamento, tipo_monitoramento, "
            "temperatura_minima, temperatura_maxima) VALUES (51, " + valores.left(virgula) + ", 'ANOM7', 'REFRIGERADO', -18, 4)");
    }
    // Returns the first column of the first row, or "<nenhuma>" when the query finds no row at
    // all.
    QString Valor(const QString& sql) {
        auto q = Query({sql});
        q->Open();
        return q->IsEmpty() ? QStringLiteral("<nenhuma>") : q->Fields()[0]->AsString();
    }
    // Gathers the output parameters of a send: the copies of request and reply, the text for the
    // user, and the code, which is the service's own Id or -1 when no send succeeded.
    struct Envio {
        QString envio, retorno, mensagem;
        int codigo = 0;
    };
    // The flag atualiza decides whether the outcome is written to the romaneio row.
    Envio Envia(double romaneio = kRomaneio, bool atualiza = true) {
        Envio e;
        EnviaViagemMonitoramento(e.envio, e.retorno, e.codigo, e.mensagem, atualiza, romaneio, 51);
        return e;
    }
    // Holds the same login that SetUp stores as parameters, so a normal send is made with matching
    // credentials.
    FakeMonitoramentoServer fake{QStringLiteral("kaldo"), QStringLiteral("s3nh@")};
};

} // namespace

// Each case supplies one parameter more than the message before it needs, which fixes the order of
// the checks: address, user, password. A switched-off integration or another layout gives -1 with
// an empty message, so a caller can tell "not in use" from "badly set up".
TEST_F(Monitoramento, ParametersAreCheckedInOrderAndNothingIsSentWithoutThem) {
    const QString url = "'" + fake.Url() + "'";
    const struct {
        QString valores;
        const char* mensagem;
    } casos[] = {
        {"0, 'R', " + url + ", 'kaldo', 's3nh@'", ""},
        {"1, 'T', " + url + ", 'kaldo', 's3nh@'", ""},
        {"1, 'R', NULL, NULL, NULL", "URL do webservice não está parametrizado!"},
        {"1, 'R', " + url + ", NULL, NULL", "O Usuário do webservice não está parametrizado!"},
        {"1, 'R', " + url + ", 'kaldo', NULL", "A Senha do webservice não está parametrizado!"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.valores.toStdString());
        Parametros(c.valores);
        const Envio e = Envia();
        EXPECT_EQ(e.codigo, -1);
        EXPECT_EQ(e.mensagem, QString::fromUtf8(c.mensagem));
        EXPECT_TRUE(e.envio.isEmpty() && e.retorno.isEmpty());
        QString m, retorno;
        int codigo = 0;
        // The cancellation must go through the same checks and give the same code and message as
        // the send.
        CancelaViagemMonitoramento(5, "5101", QString(), m, true, codigo, retorno, 51);
        EXPECT_EQ(codigo, -1);
        EXPECT_EQ(m, QString::fromUtf8(c.mensagem));
    }
    Run("DELETE FROM kaldo_ven.parametros WHERE codigo_empresa = 51");
    // A company with no parameter row counts as one that does not use the service, hence the empty
    // message.
    EXPECT_EQ(Envia().mensagem, QString());
    EXPECT_TRUE(fake.Pedidos().isEmpty());
    // "P99" is the status 'P' and protocol 99 from SetUp run together, so none of the attempts
    // touched the row.
    EXPECT_EQ(Valor("SELECT concat(status_monitoramento, protocolo_envio_moni) FROM kaldo_ven.romaneio WHERE "
                    "sequencial_romaneio = 5101"),
              QStringLiteral("P99"));
}

// MontaViagem is called directly, so no request is involved. The trip's value adds up the invoice
// lists of the deliveries, and an invoice listed under two deliveries counts twice: 1244.56 +
// 1234.56 = 2479.12, rounded to 2479.1.
TEST_F(Monitoramento, TheTripGroupsDeliveriesByPlaceOrClientOverTheLoadingsInvoices) {
    const Viagem v = MontaViagem(kRomaneio);
    EXPECT_EQ(v.Identificador, QStringLiteral("5101"));
    EXPECT_EQ(v.CNPJUnidade, QStringLiteral("51222333000181"));
    EXPECT_EQ(v.CodigoOrigem, QStringLiteral("5103403"));
    EXPECT_EQ(v.CodigoDestino, QStringLiteral("5101"));
    EXPECT_EQ(v.Destino, QStringLiteral("Baixada Cuiabana"));
    EXPECT_EQ(v.Motorista, QStringLiteral("José Motorista"));
    EXPECT_EQ(v.FoneMotorista, QStringLiteral("65 99999-0000"));
    EXPECT_EQ(v.IdTransportadora, 7);
    EXPECT_EQ(v.TemperaturaMinima, -18);
    EXPECT_EQ(v.Tipo, QStringLiteral("REFRIGERADO"));
    EXPECT_DOUBLE_EQ(*v.Peso, 18250.5);
    // The sum over the deliveries' invoice lists: 1244.56 + 1234.56.
    EXPECT_DOUBLE_EQ(*v.Valor, 2479.1);
    EXPECT_FALSE(v.NumeroOrdemCarregamento.has_value());
    ASSERT_TRUE(v.Entregas.has_value());
    ASSERT_EQ(v.Entregas->size(), 2);
    // By loading order: the place (order 1), then the client (orders 2 and 3).
    const Entrega& local = (*v.Entregas)[0];
    const Entrega& cliente = (*v.Entregas)[1];
    // A delivery to a place is identified by the place's own code, one to a client by the client's
    // tax number.
    EXPECT_EQ(local.Codigo, QStringLiteral("L-51"));
    EXPECT_EQ(local.Sequencia, 1);
    EXPECT_EQ(local.Endereco, QStringLiteral("Rua do Depósito 200"));
    EXPECT_DOUBLE_EQ(*local.Longitude, -56.1);
    EXPECT_EQ(cliente.Codigo, QStringLiteral("10200300000144"));
    // Orders 2 and 3 are merged into one delivery, which takes the higher loading order.
    EXPECT_EQ(cliente.Sequencia, 3);
    EXPECT_EQ(cliente.Endereco, QStringLiteral("Rua A 10"));
    // The client's missing longitude arrives as a set value of 0, not as an unset field.
    EXPECT_DOUBLE_EQ(*cliente.Longitude, 0);
    // Both the invoice list and each number are dereferenced unchecked, so this is for deliveries
    // known to have invoices.
    auto numeros = [](const Entrega& e) {
        QStringList r;
        for (const NotaFiscal& n : *e.NotasFiscais) r << *n.Numero;
        return r.join(u',');
    };
    // The place's delivery also lists the client's invoices without a place.
    EXPECT_EQ(numeros(local), QStringLiteral("1001,1002,1003"));
    // 1007 is absent because the invoice is cancelled, and 1004 because its order is.
    EXPECT_EQ(numeros(cliente), QStringLiteral("1001,1002"));
    // 1000.5 + 234.06 = 1234.56, sent with one decimal.
    EXPECT_DOUBLE_EQ(*cliente.Valor, 1234.6);
    // The gross weights are 100.25 + 50 = 150.25, rounded to one decimal like the value.
    EXPECT_DOUBLE_EQ(*cliente.Peso, 150.3);
    const NotaFiscal& n = (*cliente.NotasFiscais)[0];
    // The two note texts of the invoice are joined with a space.
    EXPECT_EQ(n.Observacoes, QStringLiteral("Corpo Adicional"));
    EXPECT_EQ(n.NomeVendedor, QStringLiteral("Ana Vendas"));
    EXPECT_EQ(n.EmailVendedor, QStringLiteral("ana@example.com"));
    // The series is stored as text and converted to a number for the service.
    EXPECT_EQ(n.Serie, 1);
    // The latest delivery date of the trip, the exit date for an order without one.
    const QString d = FormatDateTime("yyyy-mm-dd hh:nn", local.EstimativaInicio->Valor);
    // The place's own order is dated the 19th, yet its delivery shows the 20th, taken from an
    // order of the client.
    EXPECT_EQ(d, QStringLiteral("2026-12-20 08:00"));
    EXPECT_EQ(FormatDateTime("yyyy-mm-dd hh:nn", v.EstimativaFim->Valor), QStringLiteral("2026-12-20 08:00"));

    Run("UPDATE kaldo_mat.nota_saida SET situacao = 'C' WHERE sequencial_nota_saida = 5103");
    // With its one invoice cancelled, the place's delivery drops out. Had it stayed with the
    // client's two invoices, the total would be 2469.1 instead of 1234.6.
    EXPECT_DOUBLE_EQ(*MontaViagem(kRomaneio).Valor, 1234.6);

    // A master loading sends only its transshipment loadings' invoices.
    const Viagem m = MontaViagem(5102);
    // Invoice 1006 belongs to child loading 5104, which is not marked as a transshipment, so it
    // stays out.
    ASSERT_EQ(m.Entregas->size(), 1);
    EXPECT_EQ(numeros((*m.Entregas)[0]), QStringLiteral("1005"));
    // No header row: every field unset, no deliveries.
    const Viagem vazia = MontaViagem(5199);
    EXPECT_FALSE(vazia.Identificador.has_value());
    EXPECT_FALSE(vazia.Entregas.has_value());
}

// The three items of invoice 1003 take different routes to a gross weight: from batches, from the
// product's packaging figures, and from the weighed quantity alone. The second half sends enough
// items on one invoice to pass the limit of the sequence number.
TEST_F(Monitoramento, ItemsTakeTheirBatchFiguresAndTheSequenceWrapsAt256) {
    Run("INSERT INTO kaldo_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES ('KG', 'Quilograma'), "
        "('CX', 'Caixa')");
    Run("INSERT INTO kaldo_ven.embalagem (id_embalagem, peso) VALUES (5101, 0.5)");
    // The packaging figures are identical for the three products, so differences in the results
    // come from the batches and from the classification of the third.
    Run("INSERT INTO kaldo_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_unidade_medida, "
        "embalagem_individual, quantidade_embalagem, peso_embalagem, tara_producao, embalagem_coletiva, "
        "id_embalagem, tipo_classificacao) VALUES "
        "(5101, 'P1', 'Picanha', 'KG', 0.1, 10, 0.3, 0.2, 1, 5101, NULL), "
        "(5102, 'P2', 'Costela', 'KG', 0.1, 10, 0.3, 0.2, 1, 5101, NULL), "
        "(5103, 'P3', 'Cupim', 'KG', 0.1, 10, 0.3, 0.2, 1, 5101, 'CCO')");
    // The first item carries its own unit 'CX' although its product is in 'KG'; the others have
    // none and fall back to the product's unit.
    Run("INSERT INTO kaldo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, "
        "sequencial_produto, quantidade, valor_unitario, peso, codigo_unidade_medida) VALUES "
        "(510101, 5103, 5101, 2, 50, 20, 'CX'), (510102, 5103, 5102, 3, 30, 30, NULL), (510103, 5103, 5103, 1, 10, 5, NULL)");
    // The first item has zero quantities here, so its weight can come only from the batch links.
    Run("INSERT INTO kaldo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, modo_embarque, "
        "quantidade_peso_bruto, quantidade_peso, quantidade_faturar) VALUES "
        "(510101, 5103, 5101, 'P', 0, 0, 0), (510102, 5103, 5102, 'P', 0, 30, 2), (510103, 5103, 5103, 'P', 0, 5, 2)");
    // Each box is found by the batch link it went into (its id_item_pedido_lote); the links' barcode
    // texts (id_lote) are no box keys, and box 5103's key is one of them.
    Run("INSERT INTO kaldo_pcp.lote_entrada (id_lote_entrada, id_item_pedido_lote, data_producao, data_validade, tara_total) VALUES "
        "(5101, 51901, '2026-12-01', '2027-01-10', 1.5), (5102, 51902, '2026-11-30', '2027-01-20', 1), "
        "(5103, NULL, '2026-12-02', '2027-02-01', NULL)");
    // The two links give 10 + 11 = 21 of weight, and their boxes 1.5 + 1 = 2.5 of tare. The text
    // '5103' is a trap: matching boxes by it would bring in box 5103 with its later dates.
    Run("INSERT INTO kaldo_ven.item_pedido_lote (sequencial_item_pedido, sequencial_produto, id_item_pedido_lote, id_lote, peso, "
        "quantidade) VALUES (510101, 5101, 51901, '5103', 10, 2), (510101, 5101, 51902, '78910005102', 11, 3)");
    const Viagem v = MontaViagem(kRomaneio);
    // The first delivery is the place's, and its third invoice is 1003, as the number check below
    // confirms before the items are read.
    const NotaFiscal& n = (*(*v.Entregas)[0].NotasFiscais)[2];
    ASSERT_EQ(*n.Numero, QStringLiteral("1003"));
    ASSERT_EQ(n.Itens->size(), 3);
    const Item& a = (*n.Itens)[0];
    EXPECT_EQ(a.Sequencia, 1);
    EXPECT_EQ(a.Unidade, QStringLiteral("Caixa"));
    // Batch weight 21 plus the recorded tare 2.5.
    EXPECT_DOUBLE_EQ(*a.PesoTotalBruto, 23.5);
    // The earliest date is taken for each field separately: production from box 5102 and expiry
    // from box 5101, so the two dates need not belong to the same box.
    EXPECT_EQ(FormatDateTime("yyyy-mm-dd", a.FabricadoEm->Valor), QStringLiteral("2026-11-30"));
    EXPECT_EQ(FormatDateTime("yyyy-mm-dd", a.ValidoAte->Valor), QStringLiteral("2027-01-10"));
    const Item& b = (*n.Itens)[1];
    EXPECT_EQ(b.Unidade, QStringLiteral("Quilograma"));
    // No batch: weighed 30 plus 2 x (0.1 x 10 + 0.3 + 0.2).
    EXPECT_DOUBLE_EQ(*b.PesoTotalBruto, 33);
    // Without a batch there is no date to send, and the field stays unset.
    EXPECT_FALSE(b.ValidoAte.has_value());
    // Classification "CCO": the weighed quantity alone.
    EXPECT_DOUBLE_EQ(*(*n.Itens)[2].PesoTotalBruto, 5);
    // A batch without a recorded tare: the alternative one, 3 x 0.1 + 0.5 + 1.
    Run("UPDATE kaldo_pcp.lote_entrada SET tara_total = NULL");
    // This leaves one link, with weight 11 and quantity 3. Those three pieces, not the invoice
    // item's quantity of 2, enter the alternative tare of 0.3 + 0.5 + 1 = 1.8.
    Run("DELETE FROM kaldo_ven.item_pedido_lote WHERE id_item_pedido_lote = 51901");
    EXPECT_DOUBLE_EQ(*(*(*(*MontaViagem(kRomaneio).Entregas)[0].NotasFiscais)[2].Itens)[0].PesoTotalBruto, 11 + 1.8);

    // Puts 257 items on invoice 1005, the one sent for master loading 5102.
    Run("INSERT INTO kaldo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, "
        "sequencial_produto, quantidade, valor_unitario, peso) SELECT 520000 + g, 5105, 5102, 1, 1, 1 "
        "FROM generate_series(1, 257) g");
    const Viagem m = MontaViagem(5102);
    const QList<Item>& itens = *(*(*m.Entregas)[0].NotasFiscais)[0].Itens;
    ASSERT_EQ(itens.size(), 257);
    // The sequence keeps only the remainder of a division by 256: item 255 is still 255, item 256
    // becomes 0 and item 257 becomes 1. It is therefore not unique within a long invoice.
    EXPECT_EQ(itens[254].Sequencia, 255);
    EXPECT_EQ(itens[255].Sequencia, 0);
    EXPECT_EQ(itens[256].Sequencia, 1);
}

// The three sends run one after another on the same row, so each starts from what the previous one
// wrote: accepted, then refused, then accepted without the flag.
TEST_F(Monitoramento, AnAcceptedSendIsRecordedWithItsCopiesARefusedOneLeavesItPending) {
    // The Id in the reply decides the outcome: a positive one is an acceptance and is stored as
    // the protocol, while 0 is a refusal.
    fake.Responde(QStringLiteral("ImportarViagem"), 4711, QStringLiteral("Viagem importada"));
    const Envio e = Envia();
    EXPECT_EQ(e.codigo, 4711);
    EXPECT_EQ(e.mensagem, QStringLiteral("4711 - Viagem importada"));
    const auto pedidos = fake.Pedidos();
    ASSERT_EQ(pedidos.size(), 1);
    // The real request must carry the password; the copy checked further down must not.
    EXPECT_EQ(pedidos[0].partes.value(QStringLiteral("Senha")), QStringLiteral("s3nh@"));
    const QString corpo = QString::fromUtf8(pedidos[0].corpo);
    EXPECT_TRUE(corpo.contains(QStringLiteral("<Valor>1234.6</Valor>")));
    // Database date-times go to the service as UTC.
    EXPECT_TRUE(corpo.contains(QStringLiteral("<EstimativaInicio>2026-12-20T08:00:00Z</EstimativaInicio>")));
    // Unset fields are not sent.
    EXPECT_FALSE(corpo.contains(QStringLiteral("NumeroOrdemCarregamento")));
    // The whole row is compared as one text. The quotes in the XML are doubled to fit inside the
    // SQL literal, so the stored copy must equal the returned one character for character.
    EXPECT_EQ(Valor("SELECT concat_ws('|', status_monitoramento, protocolo_envio_moni, usuario_envio_monitoramento = "
                    "upper(session_user), data_envio_monitoramento IS NOT NULL, xml_envio_monitoramento = " +
                    QStringLiteral("'%1'").arg(QString(e.envio).replace("'", "''")) +
                    ", xml_retorno_monitoramento LIKE '%<Id>4711</Id>%') FROM kaldo_ven.romaneio WHERE sequencial_romaneio = 5101"),
              QStringLiteral("A|4711|t|t|t|t"));
    // The copy: no password, local times, every field.
    EXPECT_FALSE(e.envio.contains(QStringLiteral("s3nh@")));
    // The same instant that went out as 08:00Z is written here as 05:00, by the fixed offset of
    // minus three hours.
    EXPECT_TRUE(e.envio.contains(QStringLiteral("<EstimativaInicio>2026-12-20 05:00:00</EstimativaInicio>")));
    EXPECT_TRUE(e.envio.contains(QStringLiteral("<ImportarViagem xmlns=\"") + fake.Url() + "\">"));

    fake.Responde(QStringLiteral("ImportarViagem"), 0, QStringLiteral("Placa não cadastrada"));
    // A refusal returns 0 rather than -1, because the service did answer. It also undoes the
    // earlier acceptance: status back to 'P', protocol and user cleared, but the reply is kept.
    const Envio r = Envia();
    EXPECT_EQ(r.codigo, 0);
    EXPECT_EQ(r.mensagem, QStringLiteral("0 - Placa não cadastrada"));
    // The empty protocol is turned into -1, since concat_ws would otherwise skip it without a
    // trace.
    EXPECT_EQ(Valor("SELECT concat_ws('|', status_monitoramento, coalesce(protocolo_envio_moni, -1), "
                    "usuario_envio_monitoramento IS NULL, xml_retorno_monitoramento LIKE '%<Id>0</Id>%') FROM "
                    "kaldo_ven.romaneio WHERE sequencial_romaneio = 5101"),
              QStringLiteral("P|-1|t|t"));
    // Without the flag nothing is written.
    fake.Responde(QStringLiteral("ImportarViagem"), 12, QStringLiteral("ok"));
    // The service accepts this one with 12, yet the status stays at the 'P' left by the refusal.
    EXPECT_EQ(Envia(kRomaneio, false).codigo, 12);
    EXPECT_EQ(Valor("SELECT status_monitoramento FROM kaldo_ven.romaneio WHERE sequencial_romaneio = 5101"),
              QStringLiteral("P"));
}

// Unlike a refusal, which clears the protocol, a failed send leaves the row exactly as it was. The
// first failure is a SOAP fault, whose text is passed on, and the second a server that is no
// longer there.
TEST_F(Monitoramento, AFaultOrALostServiceIsAFailedSendThatChangesNothing) {
    fake.Falha(QStringLiteral("ImportarViagem"), QStringLiteral("Viagem já cadastrada"));
    Envio e = Envia();
    EXPECT_EQ(e.codigo, -1);
    EXPECT_EQ(e.mensagem, QStringLiteral("Falha no envio do XML. Erro: Viagem já cadastrada"));
    EXPECT_TRUE(e.retorno.isEmpty());
    // TearDown stops the fake again, so Stop has to bear a second call.
    fake.Stop();
    e = Envia();
    EXPECT_EQ(e.codigo, -1);
    // Only the prefix is compared, because the rest is the connection error's own wording.
    EXPECT_TRUE(e.mensagem.startsWith(QStringLiteral("Falha no envio do XML. Erro: "))) << e.mensagem.toStdString();
    EXPECT_EQ(Valor("SELECT concat(status_monitoramento, protocolo_envio_moni) FROM kaldo_ven.romaneio WHERE "
                    "sequencial_romaneio = 5101"),
              QStringLiteral("P99"));
}

// With no reply prepared, the fake confirms the cancellation and returns the trip's Id. The second
// half prepares an Id of 0, which must leave the loading uncancelled.
TEST_F(Monitoramento, AConfirmedCancelMarksTheLoadingAnUnconfirmedOneLeavesIt) {
    QString m, retorno;
    int codigo = 0;
    CancelaViagemMonitoramento(4711, QStringLiteral("5101"), QStringLiteral("51222333000181"), m, true, codigo, retorno, 51);
    EXPECT_EQ(codigo, 4711);
    EXPECT_EQ(m, QStringLiteral("4711 - Viagem cancelada"));
    const auto p = fake.Pedidos().last();
    EXPECT_EQ(p.operacao, QStringLiteral("CancelarViagem"));
    EXPECT_EQ(p.soapAction, fake.Url() + "/CancelarViagem");
    EXPECT_EQ(p.partes.value(QStringLiteral("IdViagem")), QStringLiteral("4711"));
    EXPECT_EQ(p.partes.value(QStringLiteral("Identificador")), QStringLiteral("5101"));
    EXPECT_EQ(p.partes.value(QStringLiteral("Cnpj")), QStringLiteral("51222333000181"));
    // The reason code is not an argument of the call; it comes from codigo_cancelamento in the
    // company's parameters.
    EXPECT_EQ(p.partes.value(QStringLiteral("Anomalia")), QStringLiteral("ANOM7"));
    EXPECT_TRUE(retorno.contains(QStringLiteral("<CancelarViagemResponse>")));
    EXPECT_EQ(Valor("SELECT concat_ws('|', status_monitoramento, data_cancelamento_moni IS NOT NULL, "
                    "usuario_cancelamento_moni = upper(session_user)) FROM kaldo_ven.romaneio WHERE sequencial_romaneio = 5101"),
              QStringLiteral("C|t|t"));
    // Puts the row back to the accepted state, so that an unconfirmed cancellation has something
    // to leave untouched.
    Run("UPDATE kaldo_ven.romaneio SET status_monitoramento = 'A', data_cancelamento_moni = NULL WHERE sequencial_romaneio = 5101");
    fake.Responde(QStringLiteral("CancelarViagem"), 0, QStringLiteral("Viagem em andamento"));
    CancelaViagemMonitoramento(4711, QStringLiteral("5101"), QString(), m, true, codigo, retorno, 51);
    // The same output variables are used for both calls, so 0 here also shows that the earlier
    // 4711 was overwritten.
    EXPECT_EQ(codigo, 0);
    EXPECT_EQ(m, QStringLiteral("0 - Viagem em andamento"));
    EXPECT_EQ(Valor("SELECT concat_ws('|', status_monitoramento, data_cancelamento_moni IS NULL) FROM kaldo_ven.romaneio "
                    "WHERE sequencial_romaneio = 5101"),
              QStringLiteral("A|t"));
}

// Needs neither database nor server: the copies are built from plain structures. A reply copy is
// asked for with a null trip and a false flag, a request copy with a null reply and a true one.
TEST(MonitoramentoCopia, TheReplyCopyNamesTheOperationTwiceAndTheRequestCopyCarriesNoPassword) {
    Retorno2 r;
    r.Id = 7;
    r.Mensagem = QStringLiteral("Viagem importada");
    // The full text is compared, so indentation and line ends are part of the rule. Identificador
    // was never set and still appears as an empty element.
    EXPECT_EQ(GeraXMLMonitoramento(nullptr, &r, QStringLiteral("kaldo"), QStringLiteral("ImportarViagem"), false,
                                   QStringLiteral("http://h:81/ws"))
                  .toStdString(),
              "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
              "<soap:Envelope xmlns:soap=\"schemas.xmlsoap.org/soap/envelope/\" xmlns:xsd=\"www.w3.org/2001/XMLSchema\" "
              "xmlns:xsi=\"www.w3.org/2001/XMLSchema-instance\">\n"
              "    <Body>\n"
              "        <ImportarViagemResponse xmlns=\"http://h:81/ws\">\n"
              "            <ImportarViagemResponse>\n"
              "                <Id>7</Id>\n"
              "                <Mensagem>Viagem importada</Mensagem>\n"
              "                <Identificador></Identificador>\n"
              "            </ImportarViagemResponse>\n"
              "        </ImportarViagemResponse>\n"
              "    </Body>\n"
              "</soap:Envelope>\n");
    // Few fields are set, which shows in one copy how a boolean, a decimal, a nested list and an
    // unset list are written.
    Viagem v;
    v.PossuiOrdemEspecial = true;
    v.Valor = 1234.6;
    Entrega e;
    e.Sequencia = 2;
    v.Entregas = QList<Entrega>{e};
    const QString c = GeraXMLMonitoramento(&v, nullptr, QStringLiteral("kaldo"), QStringLiteral("ImportarViagem"), true,
                                           QStringLiteral("http://h:81/ws"));
    // The Senha element is kept but empty, so the copy has the request's shape without its secret.
    EXPECT_TRUE(c.contains(QStringLiteral("<Login>kaldo</Login>\n            <Senha></Senha>\n            <Viagem>")))
        << c.toStdString();
    EXPECT_TRUE(c.contains(QStringLiteral("<PossuiOrdemEspecial>True</PossuiOrdemEspecial>")));
    EXPECT_TRUE(c.contains(QStringLiteral("<Valor>1234.6</Valor>")));
    EXPECT_TRUE(c.contains(QStringLiteral("<Entregas>\n                    <Entrega>\n                        <Sequencia>2</Sequencia>")));
    // The delivery's invoice list was never set and is written as a single closed element.
    EXPECT_TRUE(c.contains(QStringLiteral("<NotasFiscais/>")));
    // Scheme, host and port are kept. The login, the path and the query are dropped, and a fixed
    // path takes their place.
    EXPECT_EQ(NamespaceMonitoramento(QStringLiteral("https://u:p@ws.example:8443/x/y.asmx?wsdl")),
              QStringLiteral("https://ws.example:8443/sivirafull/Service.asmx"));
}

TEST(MonitoramentoLog, ALineTakesItsColourBoldUnlessBlack) {
    // The form owns the rich edit, which is why the test never deletes it.
    TForm f(nullptr);
    auto* log = new TRichEdit(&f);
    log->SetParent(&f);
    f.Show();
    AdicionaLinhaLogMonitoramento(log, QStringLiteral("Enviando"), clBlack);
    AdicionaLinhaLogMonitoramento(log, QStringLiteral("Erro: 0 - Placa"), clRed);
    ASSERT_EQ(log->Lines()->Count(), 2);
    EXPECT_EQ(log->Lines()->Strings(1), QStringLiteral("Erro: 0 - Placa"));
    // The style is read per line, so the bold of the second line must not spread back to the
    // first.
    EXPECT_EQ(log->LineAttributes(0).Style(), TFontStyles());
    EXPECT_EQ(log->LineAttributes(1).Color(), clRed);
    EXPECT_EQ(log->LineAttributes(1).Style(), TFontStyles() << fsBold);
}

// Layout "T" of the trip-monitoring screen against the fake Trafegus
// service: the master-data searches and insertions, the trip document, the
// trip insertion, its confirmation and cancellation, and the trip states by
// button (time zone -03:00, the test database).
#include "integrations/U_IntegracaoMonitoramentoViagens.h"
#include "core/U_SegredosInstalacao.h"

#include "platform/db/DBTables.h"
#include "platform/db/db.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Formats.h"
#include "platform/sys/Settings.h"
#include "platform/sys/TimeZone.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ui.h"
#include "tests/support/FakeTrafegus.h"
#include "tests/support/ScreenFixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <iostream>

using namespace vcl;
using namespace kaldo;
using kaldo::test::FakeTrafegus;
using T = kaldo::test::FakeTrafegus;

namespace {

// The fixture's SQL mostly repeats these ids as literals (871, 8701, 87101), so changing a
// constant here without the statements in InsertRows, Limpa, Valor and the tests makes the form
// look for rows that do not exist.
constexpr int kEmpresa = 871;
constexpr int kApi = 8701;
constexpr double kRomaneio = 87101;
// One value serves two ends: InsertRows stores it as the integration's password and the fake
// service is built with it, so the login matches only while both read this constant.
const char* kSenha = "trafegus-senha-871";
// Kept with its punctuation on purpose: the "/" inside it is what proves that a search key is
// percent-encoded when it is appended to an address.
const char* kCnpj = "12.345.678/0001-95";

// One line of the return memo with its colour. The defaulted equality lets whole lists be compared
// in one EXPECT_EQ, so a right text in the wrong colour also fails.
struct Linha {
    QString texto;
    TColor cor;
    bool operator==(const Linha&) const = default;
};
// GoogleTest finds this by argument-dependent lookup and uses it to print failed comparisons as
// text and colour rather than raw bytes.
void PrintTo(const Linha& l, std::ostream* os) { *os << l.texto.toStdString() << " [" << l.cor << "]"; }

// Fixture that opens the monitoring screen over its own settings file, a controlled clock and time
// zone, a local HTTP peer and a complete load list. Tests alter rows or programmed replies, drive
// the form through Abre, Envia or Cancela, and then read the outcome in four places: the memo, the
// log table, the load list's status and the requests the peer received.
class Trafegus : public kaldo::test::ScreenTest<TF_IntegracaoMonitoramentoViagens> {
protected:
    // The order matters: InsertRows writes a setting and stores the peer's address, so the
    // settings file must already be redirected and the peer listening before the rows go in. Clock
    // and time zone are replaced before the base class sets up the screen.
    void SetUp() override {
        ASSERT_TRUE(pasta.isValid());
        SetSettingsFileName(pasta.filePath(QStringLiteral("kaldo.ini")));
        // This is the application code the fake service expects in the X-App-Trafegus header; one
        // test deletes the setting to get the refusal.
        WriteSetting(QStringLiteral("Software\\Kaldo\\Trafegus"), QStringLiteral("AplicacaoTrafegus"), QStringLiteral("123"));
        ASSERT_TRUE(peer.Start());
        // The lambdas read the members at call time, so a test can change agora or offset between
        // two calls without installing the source again.
        SetClockSource([this] { return agora; });
        SetTimeZoneSource([this](TDateTime) { return offset; });
        ScreenTest::SetUp();
    }
    // Undoes SetUp after the screen is gone. The clock and time zone sources hold a pointer to
    // this fixture, so they have to be removed before it is destroyed.
    void TearDown() override {
        ScreenTest::TearDown();
        SetClockSource({});
        SetTimeZoneSource({});
        SetSettingsFileName({});
        peer.Stop();
    }
    // Builds one load list with its company, clients, crew, carrier, orders, notes and CT-e. It
    // starts by deleting what an earlier run or case left, so it can be called again within a
    // test, as the master-data cases do.
    void InsertRows() override {
        Limpa();
        Run(QStringLiteral("INSERT INTO kaldo_mat.integracao_api (id_integracao_api, nome, url, usuario) "
                           "VALUES (%1, 'Trafegus', '%2', 'tfuser')")
                .arg(kApi)
                .arg(peer.BaseUrl()));
        // The API row carries only the user name; the password goes to the settings, under a name
        // derived from the API id.
        vcl::WriteSetting(QString::fromLatin1(kaldo::kChaveSenhaIntegracao), kaldo::NomeSegredoIntegracao(kApi),
                          QString::fromLatin1(kSenha));
        Recurso("Authenticate", "/trafegus/login");
        const QString v = QString::fromLatin1(T::kVeiculo), m = QString::fromLatin1(T::kMotorista),
                      a = QString::fromLatin1(T::kAjudante), t = QString::fromLatin1(T::kTransportador),
                      g = QString::fromLatin1(T::kViagem);
        // Search paths end in "/" because the record's key is appended to them, while insertion
        // paths take the data in the body. Confirmation and cancellation share one path, with
        // :id_viagem replaced by the trip's code, and differ only in the status number they send.
        for (const auto& [nome, caminho] :
             QList<QPair<QString, QString>>{{"BuscarVeiculo", v + "/"}, {"EnviarVeiculo", v}, {"BuscarMotorista", m + "/"},
                                            {"EnviarMotorista", m}, {"BuscarAjudante", a + "/"}, {"EnviarAjudante", a},
                                            {"BuscarTransportador", t + "/"}, {"EnviarTransportador", t},
                                            {"InserirViagem", g}, {"AtualizarViagem", g + "/:id_viagem/status"},
                                            {"cancelarViagem", g + "/:id_viagem/status"}})
            Recurso(nome.toLatin1().constData(), caminho.toLatin1().constData());
        // Layout 'T' and the API id choose this integration for the company. The 55 comes back in
        // the trip document as viag_pgpg_codigo.
        Run("INSERT INTO kaldo_ven.parametros (codigo_empresa, layout_integracao, id_api_carga_trafegus, codigo_pgr_padrao) "
            "VALUES (871, 'T', 8701, 55)");
        // The company row is given no coordinates. Its CGC is the same as that of client 8709,
        // whose -15.5 and -56.1 are the ones the document's origin shows.
        Run("INSERT INTO kaldo_fis.empresa (codigo_empresa, nome_fantasia, endereco, cep, numero, bairro, cidade, uf, cgc) "
            "VALUES (871, 'Frigorífico Trafegus', 'Rodovia BR-364', '78000-000', 'km 5', 'Zona Rural', 'Cuiabá', 'MT', "
            "'87100000000187')");
        // The document uses both columns: deliveries and destination carry the IBGE code in
        // cida_descricao_ibge, while the origin carries the city's name.
        Run("INSERT INTO kaldo_fin.cidade (codigo_cidade, nome, uf, codigo_municipio_ibge) VALUES "
            "(8701, 'Cuiabá', 'MT', '5103403'), (8702, 'São Paulo', 'SP', '3550308')");
        Run("INSERT INTO kaldo_fin.tipo_cadastro (sequencial_tipo_cadastro, codigo) VALUES (8701, 'VAREJO-01')");
        // The values are picked to show the formatting. The name of 8701 comes out without accents
        // and cut to 30 characters, "ACOUGUE SAO JOAO DAS NACOES LT"; its latitude -15.6014123456
        // becomes "-15.601412"; and " 10 " is trimmed inside logradouro but kept as it is in
        // numero. Client 8703 has no city, CEP or coordinates.
        Run("INSERT INTO kaldo_fin.cliente (codigo_cliente, nome_fantazia, cgc, endereco, numero, bairro, uf, cep, "
            "codigo_cidade, latitude, longitude, sequencial_tipo_cadastro) VALUES "
            "(8701, 'AÇOUGUE SÃO JOÃO DAS NAÇÕES LTDA ME', '87010000000101', 'Rua das Flores', ' 10 ', 'Centro', 'MT', "
            "'78005-000', 8701, -15.6014123456, -56.0978123456, 8701), "
            "(8702, 'Mercado Bom Preço', '87020000000102', 'Rua Comendador Henrique Laage Esquina com Travessa São Bento', "
            "'123', 'Vila Mariana', 'SP', '04101-000', 8702, -23.5, -46.6, NULL), "
            "(8703, 'Importadora Exterior', '87030000000103', 'Calle Uno', '1', 'Centro', 'EX', NULL, NULL, NULL, NULL, NULL), "
            "(8709, 'Frigorífico Trafegus', '87100000000187', 'Rodovia BR-364', 'km 5', 'Zona Rural', 'MT', '78000-000', "
            "8701, -15.5, -56.1, NULL)");
        // The delivery place replaces the client's address but not its name. Address, comma and
        // number together are cut to 50 characters, so the street ends at "Quadra Doz," with the
        // comma kept even though the number is NULL. The district is cut to 30 characters, and
        // "78.098-100" becomes "78098100".
        Run("INSERT INTO kaldo_fin.local_entrega (sequencial_local_entrega, endereco, numero, bairro, cep, uf, latitude, "
            "longitude, codigo_cliente, codigo_cidade) VALUES (8701, 'Avenida Historiador Rubens de Mendonça Quadra Doze "
            "Lote Sete', NULL, 'Distrito Industrial Norte de Cuiabá', '78.098-100', 'MT', -15.55, -56.07, 8701, 8701)");
        // The plate is written with a hyphen here and with a space in the load list. Searches and
        // insertions send it as TRF1A23, while the trip document shows TRF-1A23.
        Run("INSERT INTO kaldo_fro.equipamento (codigo_equipamento, descricao, numero_placa, uf_placa, tipo_rodado) VALUES "
            "(8701, 'Cavalo mecânico', 'TRF-1A23', 'MT', '03')");
        // The documents in cpf_cnpj are the keys by which driver and assistant are searched, so
        // they must match those the tests register in the fake service.
        Run("INSERT INTO kaldo_ven.entidade (id_entidade, nome, cpf_cnpj) VALUES (8701, 'José Motorista', '11144477735'), "
            "(8702, 'Paulo Ajudante', '22255588846'), (8703, 'Rui Segundo', '33366699957')");
        // Entity 8702 has two employee rows, TRF8702 and TRF8704. A code returned for the
        // assistant is expected on both, which is why the cases compare with "701,701".
        Run("INSERT INTO kaldo_rh.funcionario (username, codigo_funcionario, id_entidade, nome) VALUES "
            "('TRF8701', 8701, 8701, 'José Motorista'), ('TRF8702', 8702, 8702, 'Paulo Ajudante'), "
            "('TRF8704', 8704, 8702, 'Paulo Ajudante (noturno)'), ('TRF8703', 8703, 8703, 'Rui Segundo')");
        Run(QStringLiteral("INSERT INTO kaldo_ven.transportadora (sequencial_transportadora, razao_social, cgc) VALUES "
                           "(8701, 'Transportes Rota Certa Ltda', '%1')")
                .arg(QString::fromLatin1(kCnpj)));
        // Vehicle, driver, two assistants and the carrier hang on this row. The status and trip
        // code are left out, so the list starts as not sent, and polyline_roteirizador is passed
        // on as coordenadas.
        Run("INSERT INTO kaldo_ven.romaneio (sequencial_romaneio, codigo_empresa, codigo_veiculo, codigo_motorista, "
            "codigo_entregador, codigo_entregador2, sequencial_transportadora, placa_veiculo, situacao, polyline_roteirizador) "
            "VALUES (87101, 871, 8701, 8701, 8702, 8703, 8701, 'TRF 1A23', 'F', 'abc~def')");
        // Client 8701 twice (through its delivery place, then to itself), 8702
        // first by loading order, 8703 abroad.
        Run("INSERT INTO kaldo_ven.pedido (sequencial_pedido, sequencial_romaneio, codigo_empresa, codigo_cliente, "
            "codigo_cliente_remessa, sequencial_local_entrega, ordem_carregamento) VALUES "
            "(87101, 87101, 871, 8709, 8701, 8701, 2), (87102, 87101, 871, 8702, NULL, NULL, 1), "
            "(87103, 87101, 871, 8703, NULL, NULL, 3), (87105, 87101, 871, 8701, NULL, NULL, 4), "
            "(87104, 87101, 871, 8702, NULL, NULL, 1)");
        // These numbers and values become vnfi_numero and vnfi_valor. Their sum, 1000 + 234.56,
        // gives viag_valor_carga "1234.56", written with a point, while the values inside the
        // deliveries use a comma, as in "234,56".
        Run("INSERT INTO kaldo_nfe.nota_fiscal (id_nota_fiscal, numero_documento, valor_total) VALUES "
            "(87101, 5001, 1000), (87102, 5002, 234.56)");
        // Notes 87103 and 87104 have no NF-e and a NULL or zero value, so they check that neither
        // disturbs the trip's value. Note 87101 belongs to client 8701, and its CT-e is listed
        // under both deliveries of that client, even though order 87105 has no note of its own.
        Run("INSERT INTO kaldo_mat.nota_saida (sequencial_nota_saida, sequencial_romaneio, codigo_empresa, codigo_cliente, "
            "sequencial_pedido, id_nota_fiscal, valor_total, uf, uf_dest) VALUES "
            "(87101, 87101, 871, 8701, 87101, 87101, 1000, 'MT', 'MT'), (87102, 87101, 871, 8702, 87102, 87102, 234.56, "
            "'MT', 'SP'), (87103, 87101, 871, 8703, 87103, NULL, NULL, 'MT', 'MT'), "
            "(87104, 87101, 871, 8702, 87104, NULL, 0, 'MT', 'MT')");
        // CT-e 9001 covers the note of 8701, 9002 that of 8702, 9004 a note
        // of 8702 without NF-e, 9003 is cancelled.
        Run("INSERT INTO kaldo_fis.cte_viagem (id_cte_viagem, codigo_empresa) VALUES (8701, 871), (8702, 871), (8703, 871), "
            "(8704, 871)");
        // Links 8702 and 8703 point to the same note, 87102. The cancelled CT-e 9003 would
        // therefore appear beside 9002 in the delivery of client 8702 if its situation were
        // ignored.
        Run("INSERT INTO kaldo_fis.cte_viagem_pedido (id_cte_viagem_pedido, id_cte_viagem, sequencial_nota_saida) VALUES "
            "(8701, 8701, 87101), (8702, 8702, 87102), (8703, 8703, 87102), (8704, 8704, 87104)");
        // 9001 is worth 1234.56, the same figure as the trip's total of notes but unrelated to it:
        // in the document the former reads "1234,56" and the latter "1234.56".
        Run("INSERT INTO kaldo_fis.cte (id_cte, codigo_empresa, numero_documento, valor_prestacao_servico_total, situacao, "
            "id_cte_viagem_pedido) VALUES (8701, 871, 9001, 1234.56, 'A', 8701), (8702, 871, 9002, 50, 'A', 8702), "
            "(8703, 871, 9003, 70, 'C', 8703), (8704, 871, 9004, 30.5, 'A', 8704)");
    }
    // Deletes the fixture's rows, dependents before the rows they refer to, roughly the reverse of
    // InsertRows. The ranges from 870000 up cover the rows of the benchmark. A test that inserts
    // ids outside these ranges leaves them behind for the next one.
    void Limpa() {
        // Log rows carry no API id and are found through their resource, so they have to go before
        // the resources are deleted.
        Run("DELETE FROM kaldo_mat.integracao_log WHERE id_integracao_recurso IN (SELECT id_integracao_recurso FROM "
            "kaldo_mat.integracao_recurso WHERE id_integracao_api = 8701)");
        Run("DELETE FROM kaldo_mat.integracao_recurso WHERE id_integracao_api = 8701");
        Run("DELETE FROM kaldo_mat.integracao_api WHERE id_integracao_api = 8701");
        Run("DELETE FROM kaldo_fis.cte WHERE id_cte BETWEEN 8700 AND 8799 OR id_cte >= 870000");
        Run("DELETE FROM kaldo_fis.cte_viagem_pedido WHERE id_cte_viagem_pedido BETWEEN 8700 AND 8799 OR "
            "id_cte_viagem_pedido >= 870000");
        Run("DELETE FROM kaldo_fis.cte_viagem WHERE id_cte_viagem BETWEEN 8700 AND 8799 OR id_cte_viagem >= 870000");
        Run("DELETE FROM kaldo_mat.nota_saida WHERE sequencial_nota_saida BETWEEN 87100 AND 87199 OR "
            "sequencial_nota_saida >= 870000");
        Run("DELETE FROM kaldo_nfe.nota_fiscal WHERE id_nota_fiscal BETWEEN 87100 AND 87199 OR id_nota_fiscal >= 870000");
        Run("DELETE FROM kaldo_ven.pedido WHERE sequencial_pedido BETWEEN 87100 AND 87199 OR sequencial_pedido >= 870000");
        Run("DELETE FROM kaldo_ven.romaneio WHERE sequencial_romaneio BETWEEN 87100 AND 87199");
        Run("DELETE FROM kaldo_ven.transportadora WHERE sequencial_transportadora = 8701");
        Run("DELETE FROM kaldo_rh.funcionario WHERE username LIKE 'TRF87%'");
        Run("DELETE FROM kaldo_ven.entidade WHERE id_entidade BETWEEN 8701 AND 8709");
        Run("DELETE FROM kaldo_fro.equipamento WHERE codigo_equipamento = 8701");
        Run("DELETE FROM kaldo_fin.local_entrega WHERE sequencial_local_entrega = 8701");
        Run("DELETE FROM kaldo_fin.cliente WHERE codigo_cliente BETWEEN 8701 AND 8709 OR codigo_cliente >= 870000");
        Run("DELETE FROM kaldo_fin.tipo_cadastro WHERE sequencial_tipo_cadastro = 8701");
        Run("DELETE FROM kaldo_fin.cidade WHERE codigo_cidade IN (8701, 8702)");
        Run("DELETE FROM kaldo_fis.empresa WHERE codigo_empresa = 871");
        Run("DELETE FROM kaldo_ven.parametros WHERE codigo_empresa = 871");
    }
    // Registers one resource of the API. The address path is kept in the column stored_procedure.
    void Recurso(const char* nome, const char* caminho) {
        Run(QStringLiteral("INSERT INTO kaldo_mat.integracao_recurso (id_integracao_api, nome_recurso, stored_procedure) "
                           "VALUES (%1, '%2', '%3')")
                .arg(kApi)
                .arg(QString::fromLatin1(nome), QString::fromLatin1(caminho)));
    }
    // Removes a resource so that a test can run without it. Its log rows go first because they
    // refer to it.
    void TiraRecurso(const char* nome) {
        const QString onde = QStringLiteral("id_integracao_api = 8701 AND nome_recurso = '%1'").arg(QString::fromLatin1(nome));
        Run("DELETE FROM kaldo_mat.integracao_log WHERE id_integracao_recurso IN (SELECT id_integracao_recurso FROM "
            "kaldo_mat.integracao_recurso WHERE " + onde + ")");
        Run("DELETE FROM kaldo_mat.integracao_recurso WHERE " + onde);
    }
    // Runs a query that yields a single value and returns it as text. The cast lets numbers, codes
    // and aggregates share one reader. The argument is placed in parentheses as a scalar subquery,
    // so it must select one column and at most one row.
    QString Valor(const QString& sql) {
        TQuery q;
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        q.SQL().SetText(QStringLiteral("SELECT CAST((") + sql + QStringLiteral(") AS text) V"));
        q.Open();
        return q.FieldByName(QStringLiteral("V"))->AsString();
    }
    // A NULL status reads as "0", so a list that was never sent and one put back to '0' look the
    // same to the tests.
    QString Status() {
        return Valor("SELECT coalesce(status_monitoramento, '0') FROM kaldo_ven.romaneio WHERE sequencial_romaneio = 87101");
    }
    // Both arguments go into the statement as raw SQL. A status must bring its own quotes, as in
    // "'1'", and leaving out the trip code clears it with NULL.
    void PoeStatus(const char* status, const char* viagem = "NULL") {
        Run(QStringLiteral("UPDATE kaldo_ven.romaneio SET status_monitoramento = %1, id_viagem_trafegus = %2 WHERE "
                           "sequencial_romaneio = 87101")
                .arg(QString::fromLatin1(status), QString::fromLatin1(viagem)));
    }
    // Trip-log rows of the given resources (all when empty):
    // identifier | situation | resource | key | message.
    QStringList Registros(const QStringList& recursos = {}) {
        // One row becomes one line in the order of insertion, so back() is the newest entry. A
        // returned message containing a line break would split into two entries.
        const QString t = Valor(
            "SELECT string_agg(concat(l.identificador, ' | ', l.situacao, ' | ', r.nome_recurso, ' | ', l.chave, ' | ', "
            "l.mensagem_retorno), E'\\n' ORDER BY l.id_integracao_log) FROM kaldo_mat.integracao_log l JOIN "
            "kaldo_mat.integracao_recurso r ON r.id_integracao_recurso = l.id_integracao_recurso WHERE "
            "r.id_integracao_api = 8701");
        // Splitting an empty text would give a list with one empty entry, so an empty log is
        // turned into an empty list explicitly.
        QStringList todos = t.isEmpty() ? QStringList() : t.split(QLatin1Char('\n')), escolhidos;
        // Section 2, counted from zero, is the resource name; the field order of the query above
        // and this index must change together.
        for (const QString& l : todos)
            if (recursos.isEmpty() || recursos.contains(l.section(QStringLiteral(" | "), 2, 2))) escolhidos << l;
        return escolhidos;
    }
    QString Registro(const char* coluna) {
        return Valor(QStringLiteral("SELECT %1 FROM kaldo_mat.integracao_log l JOIN kaldo_mat.integracao_recurso r ON "
                                    "r.id_integracao_recurso = l.id_integracao_recurso WHERE r.id_integracao_api = 8701 "
                                    "ORDER BY l.id_integracao_log DESC LIMIT 1")
                         .arg(QString::fromLatin1(coluna)));
    }
    // Shows the screen for the load list as if it had just been opened. One form serves a whole
    // test, so the memo is emptied here; otherwise Linhas would return lines of earlier sends.
    // Tests call it again after changing the list in the database or before pressing another
    // button.
    void Abre() {
        form->vCodigoEmpresa = kEmpresa;
        form->vSequencialRomaneio = kRomaneio;
        form->memoRetorno->Lines()->Clear();
        form->FormShow(form);
    }
    void Envia() {
        Abre();
        form->btn_EnviaClick(form);
    }
    // Pairs the memo's texts with their colours by line index.
    QList<Linha> Linhas() {
        QList<Linha> l;
        const QStringList t = form->memoRetorno->Lines()->ToStringList();
        for (int i = 0; i < t.size(); ++i) l << Linha{t[i], form->memoRetorno->LineAttributes(i).Color()};
        return l;
    }
    // The lines from the first one saying `inicio` on, `n` of them.
    QList<Linha> Trecho(const QString& inicio, int n) {
        // The starting text must match a whole line, and the first match wins. An unknown text
        // gives an empty list, and a memo that ends early gives a shorter one, so both show up as
        // a failed comparison.
        const QList<Linha> l = Linhas();
        for (int i = 0; i < l.size(); ++i)
            if (l[i].texto == inicio) return l.mid(i, n);
        return {};
    }
    // The answer to the confirmation has to be registered before the click, because the dialog
    // opens inside the click handler.
    void Cancela() {
        ui.ExpectConfirm("Atenção! Confirma o cancelamento?!", mrYes);
        form->btnCancelaClick(form);
    }

    // Holds the settings file, which goes away with the fixture.
    QTemporaryDir pasta;
    // The trip's dates are derived from this moment: the start is ten minutes later, 10:10 on the
    // same day, and the end one day later, 10:00 on the 19th.
    TDateTime agora = EncodeDate(2026, 12, 18) + EncodeTime(10, 0, 0, 0);
    // In seconds: -3 * 3600 is -10800, written as -03:00 in the document.
    int offset = -3 * 3600;
    // Must stay declared before trafegus, which is constructed with it; members are initialised in
    // declaration order.
    kaldo::test::FakeRestPeer peer;
    FakeTrafegus trafegus{peer, QStringLiteral("123"), QStringLiteral("tfuser"), QString::fromLatin1(kSenha)};
};

// ------------------------------------------------------------ master data
TEST_F(Trafegus, MasterDataByRecordAndOutcome) {
    // The beginnings of the log identifiers, compared to the letter. The assistant's search has no
    // space after "Romaneio:", unlike the others.
    const QString v = QStringLiteral("BuscarVeiculo Placa: TRF1A23"), e = QStringLiteral("EnviarVeiculo Placa: TRF1A23");
    const QString bm = QStringLiteral("BuscarMotorista Romaneio: 87101"), em = QStringLiteral("EnviarMotorista Romaneio: 87101");
    const QString ba = QStringLiteral("BuscarAjudante Romaneio:87101"), ea = QStringLiteral("EnviarAjudante Romaneio: 87101");
    const QString bt = QStringLiteral("BuscarTransportador Romaneio: 87101"),
                  et = QStringLiteral("EnviarTransportador Romaneio: 87101");
    const QString ok = QStringLiteral("Integração Concluida"), falha = QStringLiteral("Integração Pendente (Falha)");
    const QString cnpj = QString::fromLatin1(kCnpj);
    // These queries show a missing code as '-', so "nothing stored" is told apart from an empty
    // result. Those for people join the codes of the entity's employee rows in username order.
    const char* veiculo = "SELECT coalesce(id_integracao_trafegus::text, '-') FROM kaldo_fro.equipamento WHERE "
                          "codigo_equipamento = 8701";
    const char* motorista = "SELECT string_agg(coalesce(id_motorista_trafegus::text, '-'), ',' ORDER BY username) FROM "
                            "kaldo_rh.funcionario WHERE id_entidade = 8701";
    const char* ajudante = "SELECT string_agg(coalesce(id_motorista_trafegus::text, '-'), ',' ORDER BY username) FROM "
                           "kaldo_rh.funcionario WHERE id_entidade = 8702";
    // One send and what it must leave behind. codigo and esperado are null for the carrier, whose
    // code is not stored. msgRetorno is compared only when segue is false, and insercoes counts
    // the insertion requests for the record under test.
    struct Caso {
        const char* nome;
        std::function<void()> prepara;
        QStringList recursos;
        QList<Linha> linhas;   // from the record's progress line on
        QStringList registros;
        const char* codigo;    // query of the stored code
        const char* esperado;
        QString msgRetorno;
        bool segue;            // the trip is sent
        int insercoes;
    };
    const QStringList rv{"BuscarVeiculo", "EnviarVeiculo"}, rm{"BuscarMotorista", "EnviarMotorista"},
        ra{"BuscarAjudante", "EnviarAjudante"}, rt{"BuscarTransportador", "EnviarTransportador"};
    // Registers with the fake service the records its searches will find. A record left out is
    // reported as not found, which makes the form go on to insert it.
    auto conhecidos = [&](bool v_, bool m_, bool a_, bool t_) {
        if (v_) trafegus.Conhece(T::BuscaVeiculo, "TRF1A23", "501");
        if (m_) trafegus.Conhece(T::BuscaMotorista, "11144477735", "601");
        if (a_) trafegus.Conhece(T::BuscaAjudante, "22255588846", "701");
        if (t_) trafegus.Conhece(T::BuscaTransportador, cnpj, "801");
    };
    // Four outcomes for each of four records, in the order vehicle, driver, assistant, carrier.
    // The loop derives the request to count from a case's position, so a case added or moved
    // shifts that mapping. The key logged also varies: the vehicle uses 87101, or "Romaneio:
    // 87101" when refused, people use their employee code, and the carrier uses its CNPJ.
    const Caso casos[] = {
        {"vehicle found", [&] { conhecidos(true, true, true, true); }, rv,
         {{"Buscando veículo", clBlack}, {"Veículo encontrado, iniciando atualização do veículo", clGreen},
          {"Buscando motorista", clBlack}},
         {v + " CONSULTA | " + ok + " | BuscarVeiculo | 87101 | Sucesso"}, veiculo, "501", "Sucesso", true, 0},
        {"vehicle inserted",
         [&] {
             conhecidos(false, true, true, true);
             // The code is nested in "dados" here, at the top level for the driver, under another
             // field name for the assistant and inside an array for the carrier. Together the four
             // replies show that the code is found wherever it lies.
             trafegus.Responde(T::EnviaVeiculo, 200, R"({"dados":{"codigo_veiculo":"502"}})");
         },
         rv,
         {{"Buscando veículo", clBlack}, {"Veículo não encontrado, iniciando inclusão do veículo", clBlack},
          {"Enviando veículo", clBlack}, {"Veículo enviado com sucesso!", clGreen}},
         {e + " INCLUSÃO | " + ok + " | EnviarVeiculo | 87101 | Sucesso"}, veiculo, "502", "Sucesso", true, 1},
        {"vehicle refused",
         [&] { trafegus.Responde(T::EnviaVeiculo, 200, R"({"error":["Placa inválida"]})"); }, rv,
         {{"Buscando veículo", clBlack}, {"Veículo não encontrado, iniciando inclusão do veículo", clBlack},
          {"Enviando veículo", clBlack}, {R"(Falha! ["Placa inválida"])", clRed}},
         {e + " INCLUSÃO | " + falha + " | EnviarVeiculo | Romaneio: 87101 | Falha"}, veiculo, "-", "Falha", false, 1},
        {"vehicle failed", [&] { trafegus.Responde(T::BuscaVeiculo, 500, "erro interno"); }, rv,
         {{"Buscando veículo", clBlack}, {"Atenção! Falha na Busca de Veículo - erro interno", clRed},
          {"500 Internal Server Error", clRed}},
         {v + " INCLUSÃO | Integração Pendente (Servidor) | BuscarVeiculo | 87101 | Falha"}, veiculo, "-", "Falha", false, 0},
        {"driver found", [&] { conhecidos(true, true, true, true); }, rm,
         {{"Buscando motorista", clBlack}, {"Motorista encontrado, iniciando atualização do motorista", clGreen}},
         {bm + " CONSULTA | " + ok + " | BuscarMotorista | 8701 | Sucesso"}, motorista, "601", "Sucesso", true, 0},
        {"driver inserted",
         [&] {
             conhecidos(true, false, true, true);
             trafegus.Responde(T::EnviaMotorista, 200, R"({"codigo_motorista":"602"})");
         },
         rm,
         {{"Buscando motorista", clBlack}, {"Motorista não encontrado, iniciando inclusão do motorista", clBlack},
          {"Enviando Motorista", clBlack}, {"Motorista enviado com sucesso!", clGreen}},
         {em + " INCLUSÃO | " + ok + " | EnviarMotorista | 8701 | Sucesso"}, motorista, "602", "Sucesso", true, 1},
        {"driver refused",
         [&] {
             conhecidos(true, false, true, true);
             // The vehicle is refused with status 200 and the driver with 422, and both end as
             // "Integração Pendente (Falha)": an "error" in the reply to an insertion makes it a
             // refusal whatever the HTTP status. The detail is printed as compact JSON.
             trafegus.Responde(T::EnviaMotorista, 422, R"({"error":[{"cpf":"inválido"}]})");
         },
         rm,
         {{"Buscando motorista", clBlack}, {"Motorista não encontrado, iniciando inclusão do motorista", clBlack},
          {"Enviando Motorista", clBlack}, {R"(Falha! [{"cpf":"inválido"}])", clRed}},
         {em + " INCLUSÃO | " + falha + " | EnviarMotorista | 8701 | Falha"}, motorista, "-", "Falha", false, 1},
        {"driver failed",
         [&] {
             conhecidos(true, false, false, false);
             // Valid JSON, but not an object, so the search fails. The log's situation follows the
             // HTTP status (200 gives "Concluida", 404 "Cliente", 500 "Servidor"), which is why
             // this failed search is logged as concluded with the message "Falha".
             trafegus.Responde(T::BuscaMotorista, 200, "[1]");
         },
         rm,
         {{"Buscando motorista", clBlack}, {"Atenção! Falha na Busca de Motorista - [1]", clRed},
          {"A resposta não é um objeto JSON", clRed}},
         {bm + " INCLUSÃO | " + ok + " | BuscarMotorista | 87101 | Falha"}, motorista, "-", "Falha", false, 0},
        // The assistant's search row carries what the driver's step left.
        {"assistant found", [&] { conhecidos(true, true, true, true); }, ra,
         {{"Buscando Ajudante", clBlack}, {"Ajudante encontrado, iniciando atualização do ajudante", clBlack},
          {"Buscando Transportador", clBlack}},
         {ba + " CONSULTA | " + ok + " | BuscarAjudante | 8702 | Sucesso"}, ajudante, "701,701", "Sucesso", true, 0},
        {"assistant inserted",
         [&] {
             conhecidos(true, true, false, true);
             trafegus.Responde(T::EnviaAjudante, 200, R"({"codigo_embarcador":"702"})");
         },
         ra,
         {{"Buscando Ajudante", clBlack}, {"Ajudante não encontrado, iniciando inclusão do ajudante", clGreen},
          {"Enviando ajudante", clBlack}, {"Ajudante enviado com sucesso!", clGreen}},
         {ba + " CONSULTA | " + ok + " | BuscarAjudante | 8702 | Sucesso",
          ea + " INCLUSÃO | " + ok + " | EnviarAjudante | 8702 | Sucesso"},
         ajudante, "702,702", "Sucesso", true, 1},
        // A refused assistant: two rows, the send goes on; text "error" read by the finder.
        {"assistant refused",
         [&] {
             conhecidos(true, true, false, true);
             // Refusing the vehicle, driver or carrier stops the send; refusing the assistant does
             // not. No code is stored, the carrier's search still follows, and the trip is
             // inserted.
             trafegus.Responde(T::EnviaAjudante, 200, R"({"error":"CPF duplicado"})");
         },
         ra,
         {{"Buscando Ajudante", clBlack}, {"Ajudante não encontrado, iniciando inclusão do ajudante", clGreen},
          {"Enviando ajudante", clBlack}, {"Falha! CPF duplicado", clRed}, {"Buscando Transportador", clBlack}},
         {ba + " CONSULTA | " + ok + " | BuscarAjudante | 8702 | Sucesso",
          ea + " INCLUSÃO | " + ok + " | EnviarAjudante | 8702 | Sucesso",
          ea + " INCLUSÃO | " + falha + " | EnviarAjudante | 8702 | Sucesso"},
         ajudante, "-,-", "Sucesso", true, 1},
        // A 404 search inserts nothing.
        {"assistant failed",
         [&] {
             conhecidos(true, true, false, true);
             // The send stops here although vMsgRetorno still holds "Sucesso" from an earlier
             // step. That field alone does not tell whether a trip went out, so the loop also
             // counts the trip insertions.
             trafegus.Responde(T::BuscaAjudante, 404, R"({"mensagem":"rota"})");
         },
         ra,
         {{"Buscando Ajudante", clBlack}, {R"(Atenção! Falha na Busca do Ajudante - {"mensagem":"rota"})", clRed},
          {"Falha de Comunicação, verifique a URL no Cadastro de API", clRed}},
         {ba + " INCLUSÃO | Integração Pendente (Cliente) | BuscarAjudante | 87101 | Sucesso"}, ajudante, "-,-", "Sucesso",
         false, 0},
        {"carrier found", [&] { conhecidos(true, true, true, true); }, rt,
         {{"Buscando Transportador", clBlack}, {"Transportador encontrado", clGreen}, {"Enviando Viagem", clBlack}},
         {bt + " CONSULTA | " + ok + " | BuscarTransportador | " + cnpj + " | Sucesso"}, nullptr, nullptr, "Sucesso", true, 0},
        {"carrier inserted",
         [&] {
             conhecidos(true, true, true, false);
             trafegus.Responde(T::EnviaTransportador, 200, R"({"retorno":[{"codigo_transportador":"802"}]})");
         },
         rt,
         {{"Buscando Transportador", clBlack}, {"Transportador não encontrado, iniciando inclusão do transportador", clGreen},
          {"Enviando Transportador", clBlack}, {"Transportador enviado com sucesso!", clGreen}},
         {et + " INCLUSÃO | " + ok + " | EnviarTransportador | " + cnpj + " | Sucesso"}, nullptr, nullptr, "Sucesso", true, 1},
        // Text that is no JSON refuses with an empty detail.
        {"carrier refused",
         [&] {
             conhecidos(true, true, true, false);
             trafegus.Responde(T::EnviaTransportador, 200, "recusado");
         },
         rt,
         {{"Buscando Transportador", clBlack}, {"Transportador não encontrado, iniciando inclusão do transportador", clGreen},
          {"Enviando Transportador", clBlack}, {"Falha! ", clRed}},
         {et + " INCLUSÃO | " + falha + " | EnviarTransportador | " + cnpj + " | Falha"}, nullptr, nullptr, "Falha", false, 1},
        // An insertion's abort is caught by its search: the row describes the search.
        {"carrier failed",
         [&] {
             conhecidos(true, true, true, false);
             // The inner failure prints its own line first, then the search's handler prints
             // another. The {"codigo":""} in the second line is the reply to the search, whose
             // empty code means that the record was not found.
             trafegus.Responde(T::EnviaTransportador, 200, "[]");
         },
         rt,
         {{"Buscando Transportador", clBlack}, {"Transportador não encontrado, iniciando inclusão do transportador", clGreen},
          {"Enviando Transportador", clBlack}, {"Atenção! Falha no Envio do Transportador - ", clRed},
          {R"(Atenção! Falha na Busca do Transportador - {"codigo":""})", clRed}, {"", clRed}},
         {bt + " INCLUSÃO | Integração Concluida | BuscarTransportador | 87101 | Falha"}, nullptr, nullptr, "Falha", false, 1},
    };
    // The cases share one form and one fake service. Rows, requests and programmed replies are
    // renewed before each case, or a code stored by the previous one would hide a missing update.
    // prepara runs last before the send, so that the replies it sets are not cleared again.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Limpa();
        InsertRows();
        peer.ClearRequests();
        trafegus.Esquece();
        c.prepara();
        Envia();
        EXPECT_EQ(Trecho(c.linhas.front().texto, c.linhas.size()), c.linhas);
        // Only the rows of the record under test are compared; those of the other records in the
        // same send are filtered out.
        EXPECT_EQ(Registros(c.recursos), c.registros);
        if (c.codigo) {
            EXPECT_EQ(Valor(QString::fromLatin1(c.codigo)), QString::fromLatin1(c.esperado));
        }
        // Where the send stopped, the record's outcome; else the trip's.
        EXPECT_EQ(form->vMsgRetorno, c.segue ? QStringLiteral("Sucesso") : c.msgRetorno);
        EXPECT_EQ(trafegus.Pedidos(T::InsereViagem).size(), c.segue ? 1 : 0);
        // Case index divided by four picks the insertion: 0 to 3 the vehicle, 4 to 7 the driver, 8
        // to 11 the assistant, 12 to 15 the carrier. This relies on the four insertion values
        // being consecutive in the enumeration, in that order.
        const T::Chamada envio = T::Chamada(T::EnviaVeiculo + int(&c - casos) / 4);
        EXPECT_EQ(trafegus.Pedidos(envio).size(), c.insercoes);
    }
}

// Nothing is registered beforehand, so the four records are searched, not found and inserted,
// which gives one request of each kind to examine.
TEST_F(Trafegus, EveryRequestCarriesTheApplicationCodeAndTheBasicLogin) {
    Envia();
    const QList<kaldo::test::FakeRestRequest> pedidos = peer.Requests();
    // Four searches, four insertions, the trip and its confirmation already make ten. The fatal
    // assertion stops the test before front() is taken from an empty list.
    ASSERT_GE(pedidos.size(), 10);
    for (const auto& p : pedidos) {
        QString usuario, senha;
        EXPECT_EQ(p.Header("X-App-Trafegus"), QByteArray("123"));
        EXPECT_TRUE(p.BasicCredentials(usuario, senha) && usuario == "tfuser" && senha == kSenha);
    }
    // Insertion bodies: compact, string values, in field order.
    EXPECT_EQ(trafegus.Pedidos(T::EnviaVeiculo).front().Text(), R"({"veiculo":[{"placa":"TRF1A23","tipo_veiculo":"2"}]})");
    EXPECT_EQ(trafegus.Pedidos(T::EnviaMotorista).front().Text(),
              R"({"motorista":[{"cpf_motorista":"11144477735","nome":"José Motorista"}]})");
    // One entry, although two employee rows share this person.
    EXPECT_EQ(trafegus.Pedidos(T::EnviaAjudante).front().Text(),
              R"({"ajudante":[{"cpf_ajudante":"22255588846","nome":"Paulo Ajudante"}]})");
    // The body keeps the CNPJ's punctuation, and the single stored name fills both nome and
    // razao_social.
    EXPECT_EQ(trafegus.Pedidos(T::EnviaTransportador).front().Text(),
              QStringLiteral(R"({"transportador":[{"documento_transportador":"%1","tipo_pessoa":"pjur",)"
                             R"("nome":"Transportes Rota Certa Ltda","razao_social":"Transportes Rota Certa Ltda"}]})")
                  .arg(QString::fromLatin1(kCnpj)));
    // Keys appended as one path segment: the CNPJ's "/" is encoded.
    EXPECT_EQ(trafegus.Pedidos(T::BuscaTransportador).front().target, "/trafegus/transportadores/12.345.678%2F0001-95");
    EXPECT_EQ(trafegus.Pedidos(T::BuscaVeiculo).front().target, "/trafegus/veiculos/TRF1A23");
    // A finished send leaves the list at 2, where another Envia is refused before any request.
    // That is why the status is put back to 0 before the sends below.
    EXPECT_EQ(Status(), "2");
    // The carrier's code is never kept: the next send searches it again, and
    // finds the others by their stored documents.
    PoeStatus("'0'");
    peer.ClearRequests();
    Envia();
    EXPECT_EQ(trafegus.Pedidos(T::BuscaTransportador).size(), 1);
    EXPECT_EQ(trafegus.Pedidos(T::EnviaVeiculo).size(), 0);

    // Without the installation's code the service refuses.
    DeleteSetting(QStringLiteral("Software\\Kaldo\\Trafegus"), QStringLiteral("AplicacaoTrafegus"));
    PoeStatus("'0'");
    Envia();
    EXPECT_EQ(Linhas().back(), (Linha{"Acesso não Autorizado, verifique as Credenciais no Cadastro de API", clRed}));
}

TEST_F(Trafegus, AMissingDriverInsertionResourceAndOtherRecordEdges) {
    TiraRecurso("EnviarMotorista");
    // Code '03' gives tipo_veiculo "2"; '09' has no counterpart and gives an empty value, with the
    // field still present in the body.
    Run("UPDATE kaldo_fro.equipamento SET tipo_rodado = '09' WHERE codigo_equipamento = 8701");
    Envia();
    EXPECT_EQ(trafegus.Pedidos(T::EnviaVeiculo).front().Text(), R"({"veiculo":[{"placa":"TRF1A23","tipo_veiculo":""}]})");
    // The look-up stops at its first failed check: a missing row has no login.
    EXPECT_EQ(Trecho("Buscando motorista", 5),
              (QList<Linha>{{"Buscando motorista", clBlack},
                            {"Motorista não encontrado, iniciando inclusão do motorista", clBlack},
                            {"Enviando Motorista", clBlack},
                            {"Atenção, recurso login não parametrizado no Console de Integração", clRed},
                            {R"(Atenção! Falha na Busca de Motorista - {"codigo":""})", clRed}}));
    // The row belongs to the search that had succeeded with status 200, hence "Concluida", while
    // the message tells that the driver's step failed.
    EXPECT_EQ(Registros().back(), QStringLiteral("BuscarMotorista Romaneio: 87101 INCLUSÃO | Integração Concluida | "
                                                 "BuscarMotorista | 87101 | Falha"));

    // The search's own resource missing: the same first check stops it.
    TiraRecurso("BuscarMotorista");
    // The previous send stopped before the trip was inserted, so the list is still at 0 and can be
    // sent without resetting it.
    Envia();
    EXPECT_EQ(Linhas().mid(Linhas().size() - 3),
              (QList<Linha>{{"Buscando motorista", clBlack},
                            {"Atenção, recurso login não parametrizado no Console de Integração", clRed},
                            {"", clRed}}));
    EXPECT_EQ(form->vIdentificador, QStringLiteral("Autenticação Pendente"));

    // Only a second assistant: the bare address; none at all: no call.
    Run("INSERT INTO kaldo_mat.integracao_recurso (id_integracao_api, nome_recurso, stored_procedure) VALUES "
        "(8701, 'BuscarMotorista', '/trafegus/motoristas/'), (8701, 'EnviarMotorista', '/trafegus/motoristas')");
    // The second assistant alone is enough to trigger the search, but the key in the address comes
    // from the first, so it is empty.
    Run("UPDATE kaldo_ven.romaneio SET codigo_entregador = NULL WHERE sequencial_romaneio = 87101");
    peer.ClearRequests();
    Envia();
    ASSERT_EQ(trafegus.Pedidos(T::BuscaAjudante).size(), 1);
    EXPECT_EQ(trafegus.Pedidos(T::BuscaAjudante).front().target, "/trafegus/ajudantes/");
    // The status is reset in the same statement because a completed send would leave the list at
    // 2, and Envia would then do nothing.
    Run("UPDATE kaldo_ven.romaneio SET codigo_entregador2 = NULL, status_monitoramento = '0' WHERE sequencial_romaneio = 87101");
    peer.ClearRequests();
    Envia();
    EXPECT_EQ(trafegus.Pedidos(T::BuscaAjudante).size(), 0);
    // Without assistants that step is skipped, not failed: the send goes on to the carrier.
    EXPECT_EQ(trafegus.Pedidos(T::BuscaTransportador).size(), 1);
}

// ------------------------------------------------------------------- trip
const char* kDocumento = R"({
  "viagem": [
    {
      "viag_codigo_externo": "87101",
      "viag_ttra_codigo": "2",
      "viag_pgpg_codigo": "55",
      "documento_transportador": "12.345.678/0001-95",
      "viag_valor_carga": "1234.56",
      "veiculos": [
        {
          "placa": "TRF-1A23"
        }
      ],
      "motoristas": [
        {
          "cpf_moto": "11144477735"
        }
      ],
      "viag_previsao_inicio": "2026-12-18T10:10:00.000-03:00",
      "viag_previsao_fim": "2026-12-19T10:00:00.000-03:00",
      "coordenadas": "abc~def",
      "origem": {
        "vloc_descricao": "Frigorífico Trafegus",
        "logradouro": "Rodovia BR-364",
        "complemento": "",
        "cep": "78000-000",
        "numero": "km 5",
        "bairro": "Zona Rural",
        "cida_descricao_ibge": "Cuiabá",
        "sigla_estado": "MT",
        "pais": "",
        "refe_latitude": "-15.5",
        "refe_longitude": "-56.1"
      },
      "locais": [
        {
          "vloc_descricao": "Mercado Bom Preço",
          "logradouro": "Rua Comendador Henrique Laage Esquina com Trav,123",
          "complemento": "",
          "cep": "04101000",
          "numero": "123",
          "bairro": "Vila Mariana",
          "cida_descricao_ibge": "3550308",
          "sigla_estado": "SP",
          "pais": "",
          "refe_latitude": "-23.5",
          "refe_longitude": "-46.6",
          "conhecimentos": [
            {
              "vlco_numero": "9002",
              "vlco_valor": "50",
              "notas_fiscais": [
                {
                  "vnfi_numero": "5002",
                  "vnfi_pedido": "87102",
                  "vnfi_valor": "234,56"
                }
              ]
            },
            {
              "vlco_numero": "9004",
              "vlco_valor": "30,5",
              "notas_fiscais": []
            }
          ]
        },
        {
          "vloc_descricao": "ACOUGUE SAO JOAO DAS NACOES LT",
          "logradouro": "Avenida Historiador Rubens de Mendonça Quadra Doz,",
          "complemento": "",
          "cep": "78098100",
          "numero": "",
          "bairro": "Distrito Industrial Norte de C",
          "cida_descricao_ibge": "5103403",
          "sigla_estado": "MT",
          "pais": "",
          "refe_latitude": "-15.55",
          "refe_longitude": "-56.07",
          "conhecimentos": [
            {
              "vlco_numero": "9001",
              "vlco_valor": "1234,56",
              "notas_fiscais": [
                {
                  "vnfi_numero": "5001",
                  "vnfi_pedido": "87101",
                  "vnfi_valor": "1000"
                }
              ]
            }
          ]
        },
        {
          "vloc_descricao": "ACOUGUE SAO JOAO DAS NACOES LT",
          "logradouro": "Rua das Flores,10",
          "complemento": "",
          "cep": "78005000",
          "numero": " 10 ",
          "bairro": "Centro",
          "cida_descricao_ibge": "5103403",
          "sigla_estado": "MT",
          "pais": "",
          "refe_latitude": "-15.601412",
          "refe_longitude": "-56.097812",
          "conhecimentos": [
            {
              "vlco_numero": "9001",
              "vlco_valor": "1234,56",
              "notas_fiscais": [
                {
                  "vnfi_numero": "5001",
                  "vnfi_pedido": "87101",
                  "vnfi_valor": "1000"
                }
              ]
            }
          ]
        }
      ],
      "destino": {
        "vloc_descricao": "Mercado Bom Preço",
        "logradouro": "Rua Comendador Henrique Laage Esquina com Travessa São Bento",
        "complemento": "",
        "cep": "04101000",
        "numero": "123",
        "bairro": "Vila Mariana",
        "cida_descricao_ibge": "3550308",
        "sigla_estado": "SP",
        "pais": "",
        "refe_latitude": "-23.5",
        "refe_longitude": "-46.6",
        "conhecimentos": [
          {
            "vlco_numero": "9002",
            "vlco_valor": "50",
            "notas_fiscais": [
              {
                "vnfi_numero": "5002",
                "vnfi_pedido": "87102",
                "vnfi_valor": "234,56"
              }
            ]
          }
        ]
      }
    }
  ]
})";

// Compares the whole document, so the order of fields, indentation and number formats are all part
// of the expectation. Any change in the rows of InsertRows shows up here.
TEST_F(Trafegus, TheTripDocumentOfTheLoadList) {
    Abre();
    // Deliveries follow the loading order: 8702, then 8701 at its delivery place, then 8701 at its
    // own address; 8703 is left out. The two orders of 8702 form one delivery with CT-e 9002 and
    // 9004, the latter with an empty list of notes. The destination repeats 8702 with the street
    // uncut and only CT-e 9002.
    EXPECT_EQ(form->DocumentoViagemTrafegus(), QString::fromUtf8(kDocumento));
    // At offset zero the dates end in "Z".
    offset = 0;
    const QString utc = form->DocumentoViagemTrafegus();
    EXPECT_TRUE(utc.contains(R"("viag_previsao_inicio": "2026-12-18T10:10:00.000Z")")) << utc.toStdString();
    EXPECT_TRUE(utc.contains(R"("viag_previsao_fim": "2026-12-19T10:00:00.000Z")"));
    // A cancelled list gives one empty trip, still sent.
    Run("UPDATE kaldo_ven.romaneio SET situacao = 'C' WHERE sequencial_romaneio = 87101");
    Abre();
    // InserirViagem is called on its own here, without Envia before it, so the test logs in first.
    form->Autenticacao(QStringLiteral("Authenticate"), kApi);
    EXPECT_TRUE(form->InserirViagem(QStringLiteral("InserirViagem"), kApi));
    ASSERT_EQ(trafegus.Pedidos(T::InsereViagem).size(), 1);
    // The body is sent with the indentation of the built document, unlike the insertions of master
    // data, which are compact.
    EXPECT_EQ(trafegus.Pedidos(T::InsereViagem).front().Text(), "{\n  \"viagem\": [\n    {}\n  ]\n}");
}

// With no replies programmed, the fake service accepts each step, so this is the plain path from
// list at 0 to trip confirmed at 2.
TEST_F(Trafegus, EnviaInsertsAndConfirmsTheTrip) {
    Envia();
    EXPECT_EQ(Trecho("Enviando Viagem", 4), (QList<Linha>{{"Enviando Viagem", clBlack},
                                                          {"Viagem enviado com sucesso!", clGreen},
                                                          {"Efetivando Viagem", clBlack},
                                                          {"Viagem Efetivada com sucesso!", clGreen}}));
    EXPECT_EQ(Status(), "2");
    EXPECT_TRUE(form->vViagemFaturada);
    const QString codigo = trafegus.UltimaViagem();
    // The code given by the service must be stored, because the later confirmation and
    // cancellation build their address from it.
    EXPECT_EQ(Valor("SELECT id_viagem_trafegus FROM kaldo_ven.romaneio WHERE sequencial_romaneio = 87101"), codigo);
    ASSERT_EQ(trafegus.Pedidos(T::MudaStatus).size(), 1);
    EXPECT_EQ(trafegus.Pedidos(T::MudaStatus).front().target, "/trafegus/viagens/" + codigo + "/status");
    // The space before the brace is part of the body and is compared as such. Status 1 confirms a
    // trip and status 2 cancels it.
    EXPECT_EQ(trafegus.Pedidos(T::MudaStatus).front().Text(), R"( {"status_viagem": {"id_novo_status": 1}})");
    EXPECT_EQ(Registros({"InserirViagem", "AtualizarViagem"}),
              (QStringList{"InserirViagem Romaneio: 87101 INCLUSÃO | Integração Concluida | InserirViagem | 87101 | Sucesso",
                           "Efetivando viagem INCLUSÃO | Integração Concluida | AtualizarViagem | 87101 | Sucesso"}));
    // Runs only when the environment variable names a directory; an ordinary run skips it. The
    // events are processed before the grab so that the window has been laid out and painted.
    if (const QString shots = qEnvironmentVariable("KALDO_SCREENSHOT_DIR"); !shots.isEmpty()) {
        form->Show();
        QCoreApplication::processEvents();
        EXPECT_TRUE(form->Widget()->grab().toImage().save(QDir(shots).filePath("monitoramento_trafegus.png")));
        form->Hide();
    }
}

// Programs one reply to the trip insertion after another. After a rejected trip the list stays at
// 0 and the next Envia needs no reset; after the accepted one it has to be put back.
TEST_F(Trafegus, TripInsertionReplies) {
    // Refused: the "mensagem" text in red, 999, status 0, no confirmation.
    trafegus.Responde(T::InsereViagem, 200, R"({"mensagem":["Motorista bloqueado"]})");
    Envia();
    EXPECT_EQ(Linhas().back(), (Linha{R"(["Motorista bloqueado"])", clRed}));
    // The reply came with status 200, so it is the "mensagem" without a trip code that makes the
    // row pending.
    EXPECT_EQ(Registros({"InserirViagem"}).back(),
              QStringLiteral("InserirViagem Romaneio: 87101 INCLUSÃO | Integração Pendente (Falha) | InserirViagem | 87101 | "
                             "Falha"));
    EXPECT_EQ(Status(), "0");
    EXPECT_FALSE(form->vViagemFaturada);
    EXPECT_EQ(trafegus.Pedidos(T::MudaStatus).size(), 0);

    // A nested trip code counts; the confirmation goes to that code.
    trafegus.Responde(T::InsereViagem, 200, R"({"retorno":{"dados":{"cod_viagem":"4242"}}})");
    Envia();
    EXPECT_EQ(Status(), "2");
    EXPECT_TRUE(form->vViagemFaturada);
    EXPECT_EQ(trafegus.Pedidos(T::MudaStatus).back().target, "/trafegus/viagens/4242/status");

    // A code the load list cannot keep: the trip stays at Trafegus, the list at 0.
    PoeStatus("'0'");
    // The trip code column takes numbers such as 4242, not "V-9", so storing the code fails after
    // the service has accepted the trip.
    trafegus.Responde(T::InsereViagem, 200, R"({"cod_viagem":"V-9"})");
    Envia();
    EXPECT_EQ(Status(), "0");
    EXPECT_EQ(Trecho("Enviando Viagem", 2),
              (QList<Linha>{{"Enviando Viagem", clBlack}, {"Atenção! Falha no Envio de Viagem - ", clRed}}));
    // "Concluida" refers to the HTTP exchange, which went well; "Falha" refers to the step as a
    // whole.
    EXPECT_EQ(Registros().back(),
              QStringLiteral("InserirViagem Romaneio: 87101 INCLUSÃO | Integração Concluida | InserirViagem | 87101 | Falha"));
    EXPECT_FALSE(form->vViagemFaturada && Status() != "0");

    // A 4xx takes the transport message.
    trafegus.Responde(T::InsereViagem, 400, R"({"mensagem":["requisição inválida"]})");
    Envia();
    // With a 4xx the "mensagem" comes after the failure prefix and the transport message follows
    // on a line of its own, whereas with 200 the "mensagem" stood alone.
    EXPECT_EQ(Linhas().mid(Linhas().size() - 2),
              (QList<Linha>{{R"(Atenção! Falha no Envio de Viagem - ["requisição inválida"])", clRed},
                            {"Falha de Comunicação, verifique a URL no Cadastro de API", clRed}}));
}

// Walks one list through its states: 0 not sent, 1 inserted but unconfirmed, 2 confirmed, 3
// cancelled. The blocks depend on each other, since the cancellation at 2 uses the trip code 4242
// and the state left by the confirmation.
TEST_F(Trafegus, TripStatesByButton) {
    // Resolve at 1 confirms; 200 is not accepted but its row says concluded.
    PoeStatus("'1'", "4242");
    // Only the HTTP status is programmed. The body stays {"mensagem":"Status alterado"} whatever
    // the status, so the form's decision rests on the number alone.
    trafegus.Responde(T::MudaStatus, 200);
    Abre();
    form->btnCorrigeClick(form);
    EXPECT_EQ(Status(), "1");
    EXPECT_EQ(Linhas().back(), (Linha{R"({"mensagem":"Status alterado"})", clRed}));
    EXPECT_EQ(Registros().back(),
              QStringLiteral("Efetivando viagem INCLUSÃO | Integração Concluida | AtualizarViagem | 87101 | Falha"));
    // 201 is the status that counts as accepted, for the confirmation here and for the
    // cancellation below.
    trafegus.Responde(T::MudaStatus, 201);
    Abre();
    form->btnCorrigeClick(form);
    EXPECT_EQ(Status(), "2");

    // Cancela at 2: 400 and 200 change nothing and write no row; 201 cancels.
    const int antes = Registros().size();
    for (int s : {400, 200}) {
        trafegus.Responde(T::MudaStatus, s);
        Abre();
        Cancela();
        EXPECT_EQ(Status(), "2");
        EXPECT_EQ(Linhas().back(), (Linha{R"({"mensagem":"Status alterado"})", clRed}));
    }
    // Unlike the confirmation, which logs its rejected attempt too, a cancellation writes its row
    // only once it has been accepted.
    EXPECT_EQ(Registros().size(), antes);
    trafegus.Responde(T::MudaStatus, 201);
    Abre();
    Cancela();
    EXPECT_EQ(Status(), "3");
    EXPECT_EQ(trafegus.Pedidos(T::MudaStatus).back().Text(), R"( {"status_viagem": {"id_novo_status": 2}})");
    EXPECT_EQ(trafegus.Pedidos(T::MudaStatus).back().target, "/trafegus/viagens/4242/status");
    // Its message is what the last step left (the confirmation's "Sucesso").
    EXPECT_EQ(Registros().back(),
              QStringLiteral("Cancelamento viagem INCLUSÃO | Integração Concluida | cancelarViagem | 87101 | Sucesso"));

    // Cancela at 1 cancels too; at 0 it sends nothing.
    PoeStatus("'1'", "4243");
    Abre();
    Cancela();
    EXPECT_EQ(Status(), "3");
    PoeStatus("'0'");
    peer.ClearRequests();
    Abre();
    Cancela();
    // Not even a login is sent, since there is no trip to cancel.
    EXPECT_EQ(peer.RequestCount(), 0);

    // Envia refused at 1, 2 and 3 with the validation's lines.
    const struct {
        const char* status;
        const char* linha;
    } recusas[] = {{"'1'", "Atenção Viagem Agendada, utilize a opção resolve!"},
                   {"'2'", "Atenção Viagem Enviada!"},
                   {"'3'", "Atenção Viagem Cancelada"}};
    for (const auto& r : recusas) {
        PoeStatus(r.status, "4242");
        Envia();
        // The whole memo is compared, so a refusal prints its single line and nothing of the
        // send's progress.
        EXPECT_EQ(Linhas(), (QList<Linha>{{r.linha, clRed}}));
    }
    // Nothing has been cleared since the cancellation at 0, so this covers the three refusals too:
    // the status is checked before any request.
    EXPECT_EQ(peer.RequestCount(), 0);
}

// Measures building the document for a large list. Time and round trips are only printed, so a
// slow machine does not fail the test; the assertions check just the number of notes and CT-e.
TEST_F(Trafegus, BenchmarkTheTripDocumentOfAHundredDeliveries) {
    // 100 clients, one order each, 3 CT-e of 5 NF-e per client.
    Run("DELETE FROM kaldo_ven.pedido WHERE sequencial_romaneio = 87101");
    // The fixture's own orders and notes are removed so that only the generated ones are counted
    // below.
    Run("DELETE FROM kaldo_mat.nota_saida WHERE sequencial_romaneio = 87101");
    // The generated ids start above 870000, where Limpa deletes them.
    Run("INSERT INTO kaldo_fin.cliente (codigo_cliente, nome_fantazia, endereco, numero, uf, cep, codigo_cidade) "
        "SELECT 870000 + c, 'Cliente ' || c, 'Rua ' || c, c::text, 'MT', '78000-000', 8701 FROM generate_series(1, 100) c");
    Run("INSERT INTO kaldo_ven.pedido (sequencial_pedido, sequencial_romaneio, codigo_empresa, codigo_cliente, "
        "ordem_carregamento) SELECT 870000 + c, 87101, 871, 870000 + c, c FROM generate_series(1, 100) c");
    // Note n (1..1500): client (n-1)/15+1, CT-e (n-1)/5+1.
    Run("INSERT INTO kaldo_nfe.nota_fiscal (id_nota_fiscal, numero_documento, valor_total) SELECT 870000 + n, n, n * 1.5 "
        "FROM generate_series(1, 1500) n");
    // Integer division groups the notes: note 16 gives (16 - 1) / 15 + 1 = 2, so notes 1 to 15 go
    // to client 1 and 16 to 30 to client 2.
    Run("INSERT INTO kaldo_mat.nota_saida (sequencial_nota_saida, sequencial_romaneio, codigo_empresa, codigo_cliente, "
        "sequencial_pedido, id_nota_fiscal, valor_total, uf, uf_dest) SELECT 870000 + n, 87101, 871, 870000 + (n - 1) / "
        "15 + 1, 870000 + (n - 1) / 15 + 1, 870000 + n, n * 1.5, 'MT', 'MT' FROM generate_series(1, 1500) n");
    Run("INSERT INTO kaldo_fis.cte_viagem (id_cte_viagem, codigo_empresa) SELECT 870000 + t, 871 FROM generate_series(1, "
        "300) t");
    // Five notes share one cte_viagem: note 6 gives (6 - 1) / 5 + 1 = 2, so notes 6 to 10 belong
    // to the second.
    Run("INSERT INTO kaldo_fis.cte_viagem_pedido (id_cte_viagem_pedido, id_cte_viagem, sequencial_nota_saida) SELECT "
        "870000 + n, 870000 + (n - 1) / 5 + 1, 870000 + n FROM generate_series(1, 1500) n");
    // A CT-e refers only to the first link of its group: number 2 points to link (2 - 1) * 5 + 1 =
    // 6. Its other four notes are reached through the cte_viagem they share, which the count of
    // notes below verifies.
    Run("INSERT INTO kaldo_fis.cte (id_cte, codigo_empresa, numero_documento, valor_prestacao_servico_total, situacao, "
        "id_cte_viagem_pedido) SELECT 870000 + t, 871, t, t * 10, 'A', 870000 + (t - 1) * 5 + 1 FROM generate_series(1, "
        "300) t");
    Abre();
    // The counter is cumulative, so the value before the call is subtracted. Abre stays outside
    // both measurements.
    const long long antes = DatabaseRoundTrips();
    QElapsedTimer relogio;
    relogio.start();
    const QString documento = form->DocumentoViagemTrafegus();
    std::cout << "[ BENCH    ] Trafegus trip document of 100 deliveries, 3 CT-e of 5 NF-e each: " << relogio.elapsed()
              << " ms, " << DatabaseRoundTrips() - antes << " round trips, " << documento.size() << " characters"
              << std::endl;
    // The deliveries hold 1500 notes in 300 CT-e. The destination block repeats one CT-e with its
    // five notes, hence the 5 and the 1 added.
    EXPECT_EQ(documento.count(QStringLiteral("\"vnfi_numero\"")), 1500 + 5);
    EXPECT_EQ(documento.count(QStringLiteral("\"vlco_numero\"")), 300 + 1);
}

} // namespace

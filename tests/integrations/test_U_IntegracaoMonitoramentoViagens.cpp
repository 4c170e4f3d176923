// The trip-monitoring screen against the fake Pathfind service: validation,
// authentication with token reuse, the request pattern, the trip log, the
// JSON finder, the button handlers and the Pathfind trip states.
#include "integrations/U_IntegracaoMonitoramentoViagens.h"
#include "integrations/U_TokenIntegracao.h"
#include "core/U_SegredosInstalacao.h"

#include "platform/db/db.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Formats.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ui.h"
#include "tests/support/FakePathfind.h"
#include "tests/support/ScreenFixture.h"
#include "platform/sys/Settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <gtest/gtest.h>

using namespace vcl;
using namespace kaldo;
using kaldo::test::FakePathfind;
using kaldo::test::FakeRestReply;

namespace {

// Ids shared with the SQL below, which repeats most of them as plain digits. A new value here also
// has to change the literals in InsertRows, Limpa and the expected texts. 861 is set up with
// layout 'P' and API 8601, 862 with layout 'R' and no API id.
constexpr int kEmpresa = 861, kEmpresaR = 862;
constexpr int kApi = 8601, kApiRavex = 8602;
// Three trip lists of company 861: the first has three orders on route 77, the second has one
// order without a route id, the third has two orders on route 78 without a point.
constexpr double kRomaneio = 86101, kRomaneioSemRota = 86102, kRomaneioSemPoi = 86103;
// Stored as the secret of API 8601 and also handed to the fake service as the value it knows. The
// log checks search for its leading part, so a new text has to keep that part or change the LIKE
// patterns too; otherwise those checks would pass without looking for anything real.
const char* kUuid = "uuid-segredo-861";

// One memo line with its colour. The defaulted comparison lets EXPECT_EQ on two lists check text,
// colour, order and number of lines at once.
struct Linha {
    QString texto;
    TColor cor;
    bool operator==(const Linha&) const = default;
};
// GoogleTest finds this by argument-dependent lookup, so a failed comparison prints readable text
// and colour instead of raw bytes.
void PrintTo(const Linha& l, std::ostream* os) { *os << l.texto.toStdString() << " [" << l.cor << "]"; }

// Ties the screen to a local HTTP peer, a clock the test moves by hand and rows of its own. A
// typical test sets parameters or status, calls Abre, clicks a handler, then compares the memo
// (Linhas), the trip's state (Status), the log (Registros, Registro) and the requests the peer
// received.
class Viagens : public kaldo::test::ScreenTest<TF_IntegracaoMonitoramentoViagens> {
protected:
    // The order matters: InsertRows writes the peer's address into the API rows, so the peer has
    // to be listening before them. If it does not start, the fatal assertion skips the test body,
    // while TearDown still runs.
    void SetUp() override {
        ASSERT_TRUE(peer.Start());
        // The lambda reads the member at call time, so a test moves time by assigning agora. It
        // holds this, which is why TearDown has to remove it before the fixture is destroyed.
        SetClockSource([this] { return agora; });
        ScreenTest::SetUp();
        // A token left by an earlier test could spare the next one its login and shift the
        // expected request counts and log rows.
        kaldo::EsqueceTokens();
    }
    // The clock source and the centre's log hook are registered outside the fixture and would
    // outlive it. Clearing them here rather than in the test also covers a test that ends early on
    // an ASSERT.
    void TearDown() override {
        ScreenTest::TearDown();
        SetClockSource({});
        RegistraLogCentroDocumentos({});
        peer.Stop();
    }
    // Deletes before inserting, so rows left by an interrupted run do not collide with the fixed
    // ids.
    void InsertRows() override {
        Limpa();
        // Both APIs point at the same peer, since arg() fills each place where %2 occurs. The
        // blanks around the domain are deliberate input: the login body is expected to carry OP861
        // without them. The token column stays NULL because the credentials go into the settings
        // instead.
        Run(QStringLiteral("INSERT INTO kaldo_mat.integracao_api (id_integracao_api, nome, url, usuario, dominio, token) "
                           "VALUES (%1, 'Pathfind', '%2', 'pfuser', ' OP861 ', NULL), "
                           "(%3, 'Ravex', '%2', 'rvuser', NULL, NULL)")
                .arg(kApi).arg(peer.BaseUrl()).arg(kApiRavex));
        // Credentials are read from the settings under a name derived from the API id. For 8601
        // that name is Api8601, which the missing-credentials test deletes literally.
        vcl::WriteSetting(QString::fromLatin1(kaldo::kChaveSenhaIntegracao), kaldo::NomeSegredoIntegracao(kApi),
                          QString::fromLatin1(kUuid));
        vcl::WriteSetting(QString::fromLatin1(kaldo::kChaveSenhaIntegracao), kaldo::NomeSegredoIntegracao(kApiRavex),
                          QStringLiteral("rv-senha"));
        // The resource name is what the screen looks up and what the log rows join to; the path is
        // appended to the API's address, with :idRoute replaced by the route id. The names
        // consultarliberacaoViagem and consultaliberacaoViagem differ by one letter and are
        // separate rows.
        Recurso(kApi, "Authenticate", FakePathfind::kLogin);
        Recurso(kApi, "confirmarCarregamento", FakePathfind::kConfirmacao);
        Recurso(kApi, "consultarliberacaoViagem", "/pathfind/rotas/:idRoute/liberacao");
        Recurso(kApi, "liberarViagem", "/pathfind/rotas/:idRoute/liberacao");
        Recurso(kApi, "consultaliberacaoViagem", "/pathfind/rotas/:idRoute/liberacao");
        Recurso(kApi, "reverterliberacaoViagem", "/pathfind/reversoes/:idRoute");
        Recurso(kApiRavex, "Authenticate", "/ravex/token");
        // Company 861 starts with only its Pathfind API set, so tests that need the Trafegus or
        // Ravex branch add those ids through Layout. Company 862 has no API id in any column.
        Run(QStringLiteral("INSERT INTO kaldo_ven.parametros (codigo_empresa, layout_integracao, id_api_carga_pathfind, "
                           "id_api_carga_trafegus, codigo_pgr_padrao, id_api_ravex) VALUES (%1, 'P', %2, NULL, NULL, NULL), "
                           "(%3, 'R', NULL, NULL, NULL, NULL)")
                .arg(kEmpresa).arg(kApi).arg(kEmpresaR));
        Run("INSERT INTO kaldo_fro.equipamento (codigo_equipamento, numero_placa, tipo_rodado) VALUES (8601, 'PFD8A61', '03')");
        Run("INSERT INTO kaldo_ven.entidade (id_entidade, nome, cpf_cnpj) VALUES (8601, 'Motorista Pathfind', '12345678909')");
        Run("INSERT INTO kaldo_rh.funcionario (username, codigo_funcionario, id_entidade, nome) VALUES ('MOT861', 8601, 8601, "
            "'José da Estrada')");
        // The first list carries the plate with a blank, while the vehicle row has it without one.
        // The screen is expected to show PFD8A61.
        Run("INSERT INTO kaldo_ven.romaneio (sequencial_romaneio, codigo_empresa, codigo_veiculo, codigo_motorista, placa_veiculo, "
            "status_monitoramento) VALUES (86101, 861, 8601, 8601, 'PFD 8A61', NULL), (86102, 861, 8601, 8601, 'PFD8A61', NULL), "
            "(86103, 861, 8601, 8601, 'PFD8A61', NULL), (86201, 862, 8601, 8601, 'PFD8A61', NULL)");
        // Route 77: two points, one shared by two orders; the second list has
        // an order without route id, the third orders without points.
        Run("INSERT INTO kaldo_ven.pedido (sequencial_pedido, sequencial_romaneio, codigo_empresa, rota_monitoramento_id, "
            "rota_monitoramento_poi) VALUES (86101, 86101, 861, 77, 'POI-B'), (86102, 86101, 861, 77, 'POI-A'), "
            "(86103, 86101, 861, 77, 'POI-B'), (86104, 86102, 861, 77, 'POI-A'), (86105, 86102, 861, NULL, NULL), "
            "(86106, 86103, 861, 78, NULL), (86107, 86103, 861, 78, NULL), (86201, 86201, 862, 77, 'POI-A')");
    }
    // Log rows go first because they are found through their resource, and resources before APIs
    // for the same reason. In another order the subquery would find nothing and old log rows would
    // stay behind.
    void Limpa() {
        Run("DELETE FROM kaldo_mat.integracao_log WHERE id_integracao_recurso IN (SELECT id_integracao_recurso FROM "
            "kaldo_mat.integracao_recurso WHERE id_integracao_api IN (8601, 8602))");
        Run("DELETE FROM kaldo_mat.integracao_recurso WHERE id_integracao_api IN (8601, 8602)");
        Run("DELETE FROM kaldo_mat.integracao_api WHERE id_integracao_api IN (8601, 8602)");
        Run("DELETE FROM kaldo_ven.pedido WHERE sequencial_pedido BETWEEN 86100 AND 86299");
        Run("DELETE FROM kaldo_ven.romaneio WHERE sequencial_romaneio BETWEEN 86100 AND 86299");
        Run("DELETE FROM kaldo_ven.parametros WHERE codigo_empresa IN (861, 862)");
        Run("DELETE FROM kaldo_rh.funcionario WHERE username = 'MOT861'");
        Run("DELETE FROM kaldo_ven.entidade WHERE id_entidade = 8601");
        Run("DELETE FROM kaldo_fro.equipamento WHERE codigo_equipamento = 8601");
    }
    // The stored_procedure column holds the URL path here. No ponteiro_integracao is written, so a
    // test that needs a token to count as still valid has to set that column itself.
    void Recurso(int api, const char* nome, const char* caminho) {
        Run(QStringLiteral("INSERT INTO kaldo_mat.integracao_recurso (id_integracao_api, nome_recurso, stored_procedure) "
                           "VALUES (%1, '%2', '%3')")
                .arg(api)
                .arg(QString::fromLatin1(nome), QString::fromLatin1(caminho)));
    }
    // Runs the query as a scalar subquery cast to text, so counts, dates and strings come back the
    // same way. The query therefore has to give one column and at most one row. A NULL compares
    // equal to an empty string here.
    QString Valor(const QString& sql) {
        TQuery q;
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        q.SQL().SetText(QStringLiteral("SELECT CAST((") + sql + QStringLiteral(") AS text) V"));
        q.Open();
        return q.FieldByName(QStringLiteral("V"))->AsString();
    }
    // The id is a double, so it is formatted without decimals: 86101.0 goes into the SQL as 86101.
    // A NULL status and an empty one look alike in the result.
    QString Status(double romaneio = kRomaneio) {
        return Valor(QStringLiteral("SELECT status_monitoramento FROM kaldo_ven.romaneio WHERE sequencial_romaneio = %1")
                         .arg(romaneio, 0, 'f', 0));
    }
    // The status is pasted in as an SQL expression, so callers bring their own quotes: "'3'"
    // stores the character 3 and "NULL" clears the column.
    void PoeStatus(const char* status, double romaneio = kRomaneio) {
        Run(QStringLiteral("UPDATE kaldo_ven.romaneio SET status_monitoramento = %1 WHERE sequencial_romaneio = %2")
                .arg(QString::fromLatin1(status))
                .arg(romaneio, 0, 'f', 0));
    }
    // The trip-log rows of the screen's APIs: identifier | situation | resource, in order.
    QStringList Registros() {
        // Joins the rows into one string because Valor can return just one value. Ordering by id
        // keeps the writing order even though the test clock stands still and several rows share a
        // timestamp.
        const QString t = Valor(
            "SELECT string_agg(concat(l.identificador, ' | ', l.situacao, ' | ', r.nome_recurso), E'\\n' ORDER BY "
            "l.id_integracao_log) FROM kaldo_mat.integracao_log l JOIN kaldo_mat.integracao_recurso r ON "
            "r.id_integracao_recurso = l.id_integracao_recurso WHERE r.id_integracao_api IN (8601, 8602)");
        // Without log rows the aggregate is NULL and reads as empty. Splitting an empty string
        // would give a list with one empty entry, so that case returns an empty list.
        return t.isEmpty() ? QStringList() : t.split(QLatin1Char('\n'));
    }
    // Reads the newest row by id. The argument is any SQL expression over the log row, which is
    // how tests ask for length(json_retorno) or a formatted timestamp.
    QString Registro(const char* coluna) {
        return Valor(QStringLiteral("SELECT %1 FROM kaldo_mat.integracao_log l JOIN kaldo_mat.integracao_recurso r ON "
                                    "r.id_integracao_recurso = l.id_integracao_recurso WHERE r.id_integracao_api IN "
                                    "(8601, 8602) ORDER BY l.id_integracao_log DESC LIMIT 1")
                         .arg(QString::fromLatin1(coluna)));
    }
    // Sets the company and trip list before FormShow, which loads the screen from them. The memo
    // is emptied because one form serves several openings within a test, and Linhas should hold
    // just what follows this one.
    void Abre(double empresa = kEmpresa, double romaneio = kRomaneio) {
        form->vCodigoEmpresa = empresa;
        form->vSequencialRomaneio = romaneio;
        form->memoRetorno->Lines()->Clear();
        form->FormShow(form);
    }
    // Pairs each text with the colour of the same line index, turning the memo into values that
    // can be compared.
    QList<Linha> Linhas() {
        QList<Linha> l;
        const QStringList t = form->memoRetorno->Lines()->ToStringList();
        for (int i = 0; i < t.size(); ++i) l << Linha{t[i], form->memoRetorno->LineAttributes(i).Color()};
        return l;
    }
    // Takes the SET part of an UPDATE for company 861. The screen should be opened again
    // afterwards, as the callers do.
    void Layout(const QString& sets) {
        Run(QStringLiteral("UPDATE kaldo_ven.parametros SET %1 WHERE codigo_empresa = 861").arg(sets));
    }
    // The answer is queued before the click because the question is asked inside the handler.
    // Cancellations that the validation then refuses go through this question as well.
    void Cancela() {
        ui.ExpectConfirm("Atenção! Confirma o cancelamento?!", mrYes);
        form->btnCancelaClick(form);
    }

    // A fixed moment that the expected texts repeat as 18/12/2026 10:00:00. Changing it also
    // changes the token validity sums and the pointer values.
    TDateTime agora = EncodeDate(2026, 12, 18) + EncodeTime(10, 0, 0, 0);
    // Declared before pathfind, because members are built in declaration order and pathfind is
    // constructed from this peer.
    kaldo::test::FakeRestPeer peer;
    FakePathfind pathfind{peer, QStringLiteral("OP861"), QStringLiteral("pfuser"), QString::fromLatin1(kUuid)};
};

// The same text is expected for a missing Pathfind id, for the unknown layout X and for layout T
// without a Trafegus id.
const QString kSemApi = QStringLiteral("Atenção, API para comunicação com sistema de monitoramento não parametrizada. "
                                       "Verifique nos Parâmetros Comerciais, aba Sistema Monitoramento");

// ------------------------------------------------------------- validation
TEST_F(Viagens, ValidationRulesByLayoutButtonAndStatus) {
    // The first field is a SET fragment applied over the default parameters, the second an SQL
    // literal for the trip's status. The last two are the values expected in vRecurso and
    // vIdentificador after the click.
    struct Caso {
        const char* parametros;
        const char* status;
        double romaneio;
        const char* botao;
        QStringList linhas;
        const char* recurso;
        const char* identificador;
    };
    // A status digit means different things by layout: 3 is a released trip under P but a
    // cancelled one under T, and 2 is a release in progress under P but a sent trip under T.
    // Trailing blanks in the expected texts are part of the comparison. When two rules fail, as in
    // the first row, both lines appear and the fields show the later one.
    const Caso casos[] = {
        // Two failures in order: no API, then status 3 on "Envia".
        {"id_api_carga_pathfind = NULL", "'3'", kRomaneio, "Envia", {kSemApi, "Viagem Liberada"},
         "Validação Romaneio Pathfind", "86101"},
        {"layout_integracao = 'P'", "'1'", kRomaneio, "Cancela", {"Atenção viagem não liberada!"},
         "Validação Romaneio ", "Viagem não liberada"},
        // The letter written elsewhere reads as 0.
        {"layout_integracao = 'P'", "'P'", kRomaneio, "Cancela", {"Atenção viagem não liberada!"},
         "Validação Romaneio ", "Viagem não liberada"},
        {"layout_integracao = 'P'", "'0'", kRomaneio, "Resolve", {"Atenção, viagem não enviada, utilize o botão Envia"},
         "Validação Romaneio Pathfind", "86101"},
        {"layout_integracao = 'P'", "NULL", kRomaneio, "Resolve", {"Atenção, viagem não enviada, utilize o botão Envia"},
         "Validação Romaneio Pathfind", "86101"},
        {"layout_integracao = 'P'", "'2'", kRomaneio, "Envia", {"Viagem em Liberação, utilize a opção Resolve"},
         "Validação Romaneio Pathfind", "86101"},
        {"layout_integracao = 'P'", "'3'", kRomaneio, "Resolve", {"Viagem Liberada"}, "Validação Romaneio Pathfind",
         "86101"},
        // The route-id rule names the order; the POI rule then does not run.
        {"layout_integracao = 'P'", "NULL", kRomaneioSemRota, "Envia",
         {"Atenção, pedido 86105 não possui id de monitoramento informado "}, "Validação Romaneio",
         "Pedido sem id de monitoramento"},
        // Rule 12 names the first order of the list, unpadded.
        {"layout_integracao = 'P'", "NULL", kRomaneioSemPoi, "Envia",
         {"Atenção, pedido 86106 não possui poi de monitoramento informado "}, "Validação Romaneio",
         "Pedido sem poi de monitoramento"},
        {"layout_integracao = 'X'", "NULL", kRomaneio, "Envia", {kSemApi}, "Parametrização", "API não encontrada"},
        {"layout_integracao = 'T'", "NULL", kRomaneio, "Envia", {kSemApi}, "Parametrização", "API não encontrada"},
        {"layout_integracao = 'T', id_api_carga_trafegus = 8601", "NULL", kRomaneio, "Envia",
         {"Atenção, Código PGR Padrão para comunicação com sistema de monitoramento não parametrizada. Verifique nos "
          "Parâmetros Comerciais, aba Sistema Monitoramento"},
         "Parametrização", "Código PGR Padrão não encontrada"},
        {"layout_integracao = 'T', id_api_carga_trafegus = 8601, codigo_pgr_padrao = 5", "'1'", kRomaneio, "Envia",
         {"Atenção Viagem Agendada, utilize a opção resolve!"}, "Validação Romaneio Trafegus", "86101"},
        {"layout_integracao = 'T', id_api_carga_trafegus = 8601, codigo_pgr_padrao = 5", "'3'", kRomaneio, "Cancela",
         {"Atenção, Viagem Cancelada"}, "Validação Romaneio Trafegus", "86101"},
        {"layout_integracao = 'T', id_api_carga_trafegus = 8601, codigo_pgr_padrao = 5", "'3'", kRomaneio, "Resolve",
         {"Atenção Viagem Cancelada"}, "Validação Romaneio Trafegus", "86101"},
        {"layout_integracao = 'T', id_api_carga_trafegus = 8601, codigo_pgr_padrao = 5", "'2'", kRomaneio, "Envia",
         {"Atenção Viagem Enviada!"}, "Validação Romaneio Trafegus", "86101"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.parametros) + " / " + c.status + " / " + c.botao);
        // Puts the defaults back before each row; otherwise a PGR code or Trafegus id from an
        // earlier row would carry over and change which rule answers.
        Run("UPDATE kaldo_ven.parametros SET layout_integracao = 'P', id_api_carga_pathfind = 8601, "
            "id_api_carga_trafegus = NULL, codigo_pgr_padrao = NULL, id_api_ravex = NULL WHERE codigo_empresa = 861");
        Layout(QString::fromUtf8(c.parametros));
        PoeStatus(c.status, c.romaneio);
        Abre(kEmpresa, c.romaneio);
        const QString botao = QString::fromLatin1(c.botao);
        // The button called Resolve is handled by btnCorrigeClick; the last branch goes through
        // Cancela, which also answers the question.
        if (botao == QLatin1String("Envia")) form->btn_EnviaClick(form);
        else if (botao == QLatin1String("Resolve")) form->btnCorrigeClick(form);
        else Cancela();
        QList<Linha> esperadas;
        // Refusals are expected in red and as the whole output, so a progress line written before
        // the validation would fail the row.
        for (const QString& l : c.linhas) esperadas << Linha{l, clRed};
        EXPECT_EQ(Linhas(), esperadas);
        EXPECT_EQ(form->vRecurso, QString::fromUtf8(c.recurso));
        EXPECT_EQ(form->vIdentificador, QString::fromUtf8(c.identificador));
        // 999 marks a refusal by the screen itself rather than an HTTP answer. The trip log test
        // maps the same number to "Integração Pendente (Falha)".
        EXPECT_EQ(form->vStatusCode, 999);
        EXPECT_TRUE(form->vErro);
    }
    // Checked once after the loop: none of the refusals wrote a log row or reached the peer, so
    // the validation comes before authentication.
    EXPECT_EQ(Registros(), QStringList());
    EXPECT_EQ(peer.RequestCount(), 0);
}

// ---------------------------------------------------------- authentication
TEST_F(Viagens, ATokenIsReusedUpToItsValidityAndAskedForOneMinuteLater) {
    // The blanks around the stored token are input too: accessToken is expected without them.
    kaldo::GuardaToken(kApi, QStringLiteral(" T-ANTIGO "));
    // 08:00 plus 120 minutes is exactly 10:00, the test's present time, so the last valid minute
    // is covered. One minute later makes 121 and a new login is expected.
    Run("UPDATE kaldo_mat.integracao_recurso SET ponteiro_integracao = '2026-12-18 08:00:00' WHERE id_integracao_api = 8601 "
        "AND nome_recurso = 'Authenticate'");
    Abre();
    // Set by hand because Autenticacao is called directly here, not through a button handler.
    form->actionButton = QStringLiteral("Envia");
    ASSERT_TRUE(form->Autenticacao(QStringLiteral("Authenticate"), kApi));
    EXPECT_EQ(form->accessToken, QStringLiteral("T-ANTIGO"));
    EXPECT_EQ(pathfind.Pedidos(FakePathfind::Login).size(), 0);

    agora = agora + EncodeTime(0, 1, 0, 0);
    ASSERT_TRUE(form->Autenticacao(QStringLiteral("Authenticate"), kApi));
    // A fatal check, because front() on an empty list would crash instead of reporting the
    // failure.
    ASSERT_EQ(pathfind.Pedidos(FakePathfind::Login).size(), 1);
    const auto login = pathfind.Pedidos(FakePathfind::Login).front();
    EXPECT_EQ(login.Header("Content-Type"), QByteArray("application/json"));
    // Compares the exact text, so key order counts. The domain becomes operationCode, the user
    // becomes userCode and the stored secret becomes uuid.
    EXPECT_EQ(login.Text(), QStringLiteral(R"({"operationCode":"OP861","userCode":"pfuser","uuid":"uuid-segredo-861"})"));
    EXPECT_EQ(form->accessToken, pathfind.Token());
    kaldo::TTokenIntegracao guardado;
    ASSERT_TRUE(kaldo::TokenGuardado(kApi, guardado));
    EXPECT_EQ(guardado.Token, pathfind.Token());
    EXPECT_EQ(Registros(), QStringList{"Atualização Token INCLUSÃO | Integração Concluida | Authenticate"});
    // What was sent and what was logged differ on purpose: the row keeps the shape of the body but
    // masks the secret, and the reply's token likewise.
    EXPECT_EQ(Registro("json_envio"), QStringLiteral(R"({"operationCode":"OP861","userCode":"pfuser","uuid":"***"})"));
    EXPECT_EQ(Registro("json_retorno"), QStringLiteral(R"({"token":"***"})"));
    // The log key is the trip list that Abre put on the screen.
    EXPECT_EQ(Registro("chave"), QStringLiteral("86101"));
    // The row moved the pointer: the new token is good for 120 minutes.
    EXPECT_EQ(Valor("SELECT to_char(ponteiro_integracao, 'dd/mm/yyyy hh24:mi:ss') FROM kaldo_mat.integracao_recurso "
                    "WHERE id_integracao_api = 8601 AND nome_recurso = 'Authenticate'"),
              QStringLiteral("18/12/2026 10:01:00"));
    // Calls after it carry the bearer token.
    form->btn_EnviaClick(form);
    ASSERT_FALSE(pathfind.Pedidos(FakePathfind::Confirmacao).isEmpty());
    EXPECT_EQ(pathfind.Pedidos(FakePathfind::Confirmacao).front().Bearer(), pathfind.Token());
    // Still one login: the pointer now stands at 10:01, the present time, so the click finds a
    // token zero minutes old and reuses it.
    EXPECT_EQ(pathfind.Pedidos(FakePathfind::Login).size(), 1);
}

TEST_F(Viagens, MissingCredentialsAndMissingResourceShowBothLinesAndOnlyARegisteredResourceIsLogged) {
    // Leaves the API and its resources in place and removes just the credential. InsertRows writes
    // the setting again for the next test.
    vcl::DeleteSetting(QString::fromLatin1(kaldo::kChaveSenhaIntegracao), QStringLiteral("Api8601"));
    Abre();
    form->btn_EnviaClick(form);
    // The list is compared whole, so the closing empty red line is part of the expected output.
    EXPECT_EQ(Linhas(), (QList<Linha>{{"Atenção, recurso login não parametrizado no Console de Integração", clRed},
                                      {"", clRed}}));
    // The failure can be logged because the Authenticate resource still exists to hang the row on.
    // The second half removes it and expects a further line on the screen but no row.
    EXPECT_EQ(Registros(), QStringList{"Autenticação Pendente INCLUSÃO | Integração Pendente (Falha) | Authenticate"});

    // The log rows go first, both because they are found through the resource and so that the
    // later check starts from an empty log.
    Run("DELETE FROM kaldo_mat.integracao_log WHERE id_integracao_recurso IN (SELECT id_integracao_recurso FROM "
        "kaldo_mat.integracao_recurso WHERE id_integracao_api = 8601)");
    Run("DELETE FROM kaldo_mat.integracao_recurso WHERE id_integracao_api = 8601 AND nome_recurso = 'Authenticate'");
    Abre();
    form->btn_EnviaClick(form);
    EXPECT_EQ(Linhas(), (QList<Linha>{{"Atenção, recurso login não parametrizado no Console de Integração", clRed},
                                      {"Atenção, recurso Authenticate não parametrizado na API 8601, verifique no console de "
                                       "Integração.",
                                       clRed},
                                      {"", clRed}}));
    EXPECT_EQ(form->vIdentificador, QStringLiteral("Recurso Pendente"));
    EXPECT_EQ(Registros(), QStringList());
    // Covers both halves: with either the credential or the resource missing, no request leaves
    // the screen.
    EXPECT_EQ(peer.RequestCount(), 0);
}

TEST_F(Viagens, AFailedTokenRequestLogsItsFailureAndKeepsTheStoredToken) {
    // A token is stored, but the resource has no pointer giving its age, so it does not count as
    // valid and a login still goes out.
    kaldo::GuardaToken(kApi, QStringLiteral("T-ANTIGO"));
    // HTTP 200 without a token field counts as a failure: success depends on the body, not on the
    // status alone.
    pathfind.Responde(FakePathfind::Login, 200, R"({"erro":"sem token"})");
    Abre();
    form->btn_EnviaClick(form);
    EXPECT_EQ(Linhas(), (QList<Linha>{{R"(Erro ao executar {"erro":"sem token"})", clRed}}));
    EXPECT_EQ(form->vIdentificador, QStringLiteral("Validação Token Pendente"));
    EXPECT_EQ(form->vStatusCode, 200);
    // The situation is the one the log gives for 999, although vStatusCode keeps the 200 that the
    // service answered.
    EXPECT_EQ(Registros(), QStringList{"Atualização Token Falha INCLUSÃO | Integração Pendente (Falha) | Authenticate"});
    kaldo::TTokenIntegracao guardado;
    // The old token has to survive a failed renewal; it is replaced when a new one has actually
    // arrived.
    ASSERT_TRUE(kaldo::TokenGuardado(kApi, guardado));
    EXPECT_EQ(guardado.Token, QStringLiteral("T-ANTIGO"));
    EXPECT_EQ(pathfind.Pedidos(FakePathfind::Confirmacao).size(), 0);
    // No credential in what was recorded.
    EXPECT_EQ(Valor("SELECT count(*) FROM kaldo_mat.integracao_log WHERE concat(json_envio, json_retorno, mensagem_retorno) "
                    "LIKE '%uuid-segredo%'"),
              QStringLiteral("0"));
    // The copy of the request kept on the form is checked as well, not just the database row.
    EXPECT_FALSE(form->vJsonEnvio.contains(QString::fromLatin1(kUuid)));
}

TEST_F(Viagens, RavexAsksItsTokenWithAPasswordFormAndRecordsNoPassword) {
    peer.Route("POST", "/ravex/token", [](const kaldo::test::FakeRestRequest&) {
        return FakeRestReply{200, R"({"access_token":"rv-token-1","token_type":"bearer"})"};
    });
    // Layout X alone ends at the missing-API message in the validation table. With the Ravex id
    // set and the screen opened from Faturamento, the Ravex branch runs instead.
    Layout("layout_integracao = 'X', id_api_ravex = 8602");
    form->vForm = QStringLiteral("Faturamento");
    Abre();
    form->btn_EnviaClick(form);
    // The single request is the token login, so the refusal of the trip comes after authentication
    // but before any trip data is sent.
    ASSERT_EQ(peer.RequestCount(), 1);
    const auto r = peer.LastRequest();
    EXPECT_EQ(r.Header("Content-Type"), QByteArray("application/x-www-form-urlencoded"));
    // Unlike the Pathfind login this is a form body, not JSON, and the order of the fields is
    // compared too.
    EXPECT_EQ(r.Text(), QStringLiteral("password=rv-senha&username=rvuser&grant_type=password"));
    EXPECT_EQ(form->accessToken, QStringLiteral("rv-token-1"));
    // The list is no invoiced trip of its company: nothing more goes.
    EXPECT_EQ(Linhas(), (QList<Linha>{{"Romaneio 86101 não pode ser enviado como Viagem Faturada (transbordo, devolução ou "
                                       "outra empresa)",
                                       clRed}}));
    // The masking has to work on form text as well as on JSON: the password value is replaced
    // while the user name stays readable.
    EXPECT_EQ(Registro("json_envio"), QStringLiteral("password=***&username=rvuser&grant_type=password"));
    EXPECT_FALSE(Registro("json_retorno").contains(QStringLiteral("rv-token-1")));
}

TEST_F(Viagens, ALayoutWithoutBranchEndsAtTheResourceLookUp) {
    // Layout R is not refused by the validation as X is. No branch gives it an API, so vIdApi
    // stays 0 and the second message names API 0.
    Abre(kEmpresaR, 86201);
    EXPECT_EQ(form->vIdApi, 0);
    form->btn_EnviaClick(form);
    EXPECT_EQ(Linhas(), (QList<Linha>{{"Atenção, recurso login não parametrizado no Console de Integração", clRed},
                                      {"Atenção, recurso Authenticate não parametrizado na API 0, verifique no console de "
                                       "Integração.",
                                       clRed},
                                      {"", clRed}}));
}

// ---------------------------------------------------------- request pattern
TEST_F(Viagens, AHeldReplyAndA500LogStatusZeroAndARedirectIsFollowed) {
    // Shortened so that the held reply runs into the limit quickly instead of holding up the test.
    form->TempoLimite = 300;
    pathfind.Segura(FakePathfind::Confirmacao);
    Abre();
    form->btn_EnviaClick(form);
    // Comes after the click, which has to give up by itself first; the held answer is then let go
    // before the next request.
    peer.Release();
    EXPECT_EQ(form->vStatusCode, 0);
    // Index 1 because the token row comes first. A timeout leaves no HTTP status, so 0 is logged
    // and reads as an unknown error.
    EXPECT_EQ(Registros().value(1), QStringLiteral("Confirmação de Careregamento Pendente INCLUSÃO | ERRO DESCONHECIDO | "
                                                   "confirmarCarregamento"));
    EXPECT_EQ(Status(), QString());

    // A 500 from the service also ends as status 0, hence the unknown-error text and not the
    // server one that the log gives for 503.
    pathfind.Responde(FakePathfind::Confirmacao, 500, R"({"message":"falhou"})");
    Abre();
    form->btn_EnviaClick(form);
    EXPECT_EQ(form->vStatusCode, 0);
    // One token row and two confirmation rows: the clock has not moved, so the second click reuses
    // the token.
    EXPECT_EQ(Registros().size(), 3);
    EXPECT_EQ(Registro("situacao"), QStringLiteral("ERRO DESCONHECIDO"));

    // The release query answered through a redirect.
    PoeStatus("'2'");
    // Takes over the status query for the route and answers with a redirect. Status 3 below can
    // come about only if the client goes to the new address and reads DONE there.
    peer.Route("GET", "/pathfind/rotas/*", [](const kaldo::test::FakeRestRequest&) {
        return FakeRestReply{302, "", "text/plain", false, {{"Location", "/pathfind/destino/77"}}};
    });
    peer.Reply("GET", "/pathfind/destino/77", FakeRestReply{200, R"({"status":"DONE"})"});
    Abre();
    form->btnCorrigeClick(form);
    EXPECT_EQ(Status(), QStringLiteral("3"));
}

// ------------------------------------------------------------------ trip log
TEST_F(Viagens, TripLogSituationsTextsAndPointer) {
    // Registered in this test alone, as the resource whose pointer must not move. It is added
    // before the UPDATE so that it receives the old date as well.
    Recurso(kApi, "obterRotas", "/pathfind/rotas");
    Run("UPDATE kaldo_mat.integracao_recurso SET ponteiro_integracao = '2026-01-01 00:00:00' WHERE id_integracao_api = 8601");
    Abre();
    // Codes on either side of the limits: 414 is still a client error while 415 is unknown, and
    // 204 counts as concluded. The third field is the expected resolve_integracao, 0 for the
    // concluded code and 1 for the others.
    struct Caso {
        int status;
        const char* situacao;
        const char* resolve;
    } casos[] = {{414, "Integração Pendente (Cliente)", "1"}, {415, "ERRO DESCONHECIDO", "1"},
                 {999, "Integração Pendente (Falha)", "1"},   {204, "Integração Concluida", "0"},
                 {0, "ERRO DESCONHECIDO", "1"},               {503, "Integração Pendente (Servidor)", "1"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.status);
        // The second argument chooses the word after the text: 0 gives INCLUSÃO, 1 ALTERAÇÃO, 2
        // CONSULTA and 4 PATCH.
        form->GravaLogIntegracao(QStringLiteral("liberarViagem"), 2, QStringLiteral("Teste"), QStringLiteral("r"),
                                 QStringLiteral("e"), QStringLiteral("86101"), c.status, kApi);
        EXPECT_EQ(Registro("situacao"), QString::fromUtf8(c.situacao));
        EXPECT_EQ(Registro("resolve_integracao"), QString::fromLatin1(c.resolve));
        EXPECT_EQ(Registro("identificador"), QStringLiteral("Teste CONSULTA"));
    }
    EXPECT_EQ(Registro("to_char(timestamp_log, 'dd/mm/yyyy hh24:mi:ss')"), QStringLiteral("18/12/2026 10:00:00"));
    // Longer than the message column's limit: the reply is kept at its full 2500 characters while
    // mensagem_retorno is cut to 2000.
    const QString longo(2500, QLatin1Char('x'));
    // With an empty text the identifier is the bare word PATCH, without a leading blank.
    form->GravaLogIntegracao(QStringLiteral("obterRotas"), 4, QString(), longo, QStringLiteral("e"), QStringLiteral("k"), 200,
                             kApi);
    EXPECT_EQ(Registro("identificador"), QStringLiteral("PATCH"));
    EXPECT_EQ(Registro("length(json_retorno)"), QStringLiteral("2500"));
    EXPECT_EQ(Registro("length(mensagem_retorno)"), QStringLiteral("2000"));
    // The name as a failure row writes it, in upper case.
    form->GravaLogIntegracao(QStringLiteral("OBTERROTAS"), 0, QStringLiteral("Atualização de Rotas Pendente"), QString(),
                             QStringLiteral("{}"), QStringLiteral("k"), 0, kApi);
    EXPECT_EQ(Registro("identificador"), QStringLiteral("Atualização de Rotas Pendente INCLUSÃO"));
    // The pointer moves, but not for "obterRotas" in any case.
    EXPECT_EQ(Valor("SELECT string_agg(concat(nome_recurso, '=', to_char(ponteiro_integracao, 'dd/mm hh24:mi')), ',' ORDER BY "
                    "nome_recurso) FROM kaldo_mat.integracao_recurso WHERE id_integracao_api = 8601 AND nome_recurso IN "
                    "('liberarViagem', 'obterRotas')"),
              QStringLiteral("liberarViagem=18/12 10:00,obterRotas=01/01 00:00"));
    // Layout "T" stores the short outcome; an unregistered resource writes nothing.
    Layout("layout_integracao = 'T'");
    // Opened again after the layout change. The short outcome in vMsgRetorno is then expected as
    // the message, in place of the 2500 characters passed as the reply.
    Abre();
    form->vMsgRetorno = QStringLiteral("Sucesso");
    form->GravaLogIntegracao(QStringLiteral("liberarViagem"), 1, QStringLiteral("T"), longo, QString(), QString(), 200, kApi);
    EXPECT_EQ(Registro("mensagem_retorno"), QStringLiteral("Sucesso"));
    EXPECT_EQ(Registro("identificador"), QStringLiteral("T ALTERAÇÃO"));
    // Counts the whole table, because Registros joins through the resource and could not show a
    // row written for an unknown one.
    const QString antes = Valor("SELECT count(*) FROM kaldo_mat.integracao_log");
    form->GravaLogIntegracao(QStringLiteral("naoExiste"), 0, QString(), QString(), QString(), QString(), 200, kApi);
    EXPECT_EQ(Valor("SELECT count(*) FROM kaldo_mat.integracao_log"), antes);
}

// The finder takes members in document order, goes into nested objects and ignores the case of the
// key. An array is entered through its first element only: if that is an object without the key,
// the search moves on to the next member, which gives 9. An empty array or one of plain numbers
// ends the search with an empty result, even though an id follows.
TEST(ViagensJson, FinderCases) {
    struct Caso {
        // Further rules in the table: a key whose value is an object or array gives an empty
        // string, as do a top-level array, plain text and an absent key. Blanks around a key are
        // ignored, and a letter outside ASCII comes back as a question mark.
        const char* json;
        const char* chave;
        const char* valor;
    } casos[] = {
        {R"({"status":"DONE"})", "STATUS", "DONE"},
        {R"({"a":{"id":7},"id":9})", "id", "7"},
        {R"({"lista":[],"id":9})", "id", ""},
        {R"({"lista":[1,2],"id":9})", "id", ""},
        {R"({"lista":[{"x":1},{"id":5}],"id":9})", "id", "9"},
        {R"({"lista":[{"id":"primeiro"}],"id":9})", "id", "primeiro"},
        {R"({"id":{"x":1},"outro":2})", "id", ""},
        {R"({"id":[{"x":1}]})", "id", ""},
        {R"({" nome ":"José"})", "nome", "Jos?"},
        {R"([{"id":1}])", "id", ""},
        {"texto", "id", ""},
        {R"({"ok":true,"nada":null})", "ok", "true"},
        {R"({"a":1})", "b", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(TF_IntegracaoMonitoramentoViagens::getCamposJsonString(QString::fromUtf8(c.json), QString::fromLatin1(c.chave)),
                  QString::fromUtf8(c.valor));
    }
}

// The function either throws with the message for the status or returns quietly; nullptr marks the
// codes for which it has to return. 418 shows the general text for a 4xx code without one of its
// own.
TEST(ViagensFalhas, TransportFailureMessages) {
    struct Caso {
        int status;
        const char* mensagem;
    } casos[] = {{400, "Falha de Comunicação, verifique a URL no Cadastro de API"},
                 {401, "Acesso não Autorizado, verifique as Credenciais no Cadastro de API"},
                 {403, "Falha de Comunicação, verifique as regras de Acesso a Internet"},
                 {404, "Falha de Comunicação, verifique a URL no Cadastro de API"},
                 {418, "Falha de Comunicação"},
                 {500, nullptr},
                 {200, nullptr}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.status);
        try {
            TF_IntegracaoMonitoramentoViagens::MensagemFalhaComunicacao(c.status);
            // Reached when nothing was thrown, so a row that expects a message fails here. The
            // reverse case, an unexpected exception, fails at the ASSERT in the handler.
            EXPECT_EQ(c.mensagem, nullptr);
        } catch (const Exception& e) {
            ASSERT_NE(c.mensagem, nullptr);
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.mensagem));
        }
    }
}

// ------------------------------------------------------------- the buttons
TEST_F(Viagens, EnviaAfterA404ShowsTheUrlMessageAndResolveKeepsTheAbortInBlack) {
    pathfind.Responde(FakePathfind::Confirmacao, 404, R"({"message":"nada aqui"})");
    Abre();
    form->btn_EnviaClick(form);
    const QList<Linha> l = Linhas();
    ASSERT_FALSE(l.isEmpty());
    EXPECT_EQ(l.back(), (Linha{"Falha de Comunicação, verifique a URL no Cadastro de API", clRed}));
    // value() returns a default line if the index is out of range, so a memo that is too short
    // fails the comparison instead of crashing.
    EXPECT_EQ(l.value(l.size() - 2),
              (Linha{R"(Atenção! Falha na Confirmação do Carregamento de Pedidos - {"message":"nada aqui"}, verique no console de integração)",
                     clRed}));
    EXPECT_EQ(Registros().back(), QStringLiteral("Confirmação de Careregamento Pendente INCLUSÃO | Integração Pendente "
                                                 "(Cliente) | confirmarCarregamento"));
    // After a transport failure the row stores the message shown to the user, not the service's
    // body, which appears in the line on the screen.
    EXPECT_EQ(Registro("json_retorno"), QStringLiteral("Falha de Comunicação, verifique a URL no Cadastro de API"));
    EXPECT_EQ(Registro("json_envio"), QStringLiteral(R"([{"idRoute":"77","pois":["POI-A","POI-B"]}])"));

    // Status 1 means the loading is confirmed but the release is not, so Resolve sends the release
    // again. The 404 is therefore set on that call.
    PoeStatus("'1'");
    pathfind.Responde(FakePathfind::Liberacao, 404, R"({"message":"rota?"})");
    Abre();
    form->btnCorrigeClick(form);
    EXPECT_EQ(Linhas().back(), (Linha{"Operation aborted", clBlack}));
    EXPECT_EQ(Registros().back(), QStringLiteral("Liberação de Viagem Pendente INCLUSÃO | Integração Pendente (Cliente) | "
                                                 "liberarViagem"));
    // A failed release is logged with the words "Apenas url: " before the address; a successful
    // one logs the address alone.
    EXPECT_EQ(Registro("json_envio"), QStringLiteral("Apenas url: ") + peer.BaseUrl() + "/pathfind/rotas/77/liberacao");
    EXPECT_EQ(Status(), QStringLiteral("1"));
}

TEST_F(Viagens, WithTheCentreVisibleEveryLineGoesToItsLog) {
    QList<Linha> centro;
    // Two functions are registered: whether the centre is visible, and where a line goes. While
    // the first says yes, the memo stays empty.
    RegistraLogCentroDocumentos({[] { return true; }, [&](const QString& t, TColor c) { centro << Linha{t, c}; }});
    Abre();
    form->btn_EnviaClick(form);
    EXPECT_TRUE(form->memoRetorno->Lines()->ToStringList().isEmpty());
    // The same five lines that a full Envia writes on the screen; fatal because front() needs at
    // least one.
    ASSERT_EQ(centro.size(), 5);
    EXPECT_EQ(centro.front(), (Linha{"Integração Monitoramento de Viagens..", clBlack}));
    // A centre that does not show leaves the lines on the screen.
    RegistraLogCentroDocumentos({[] { return false; }, [&](const QString& t, TColor c) { centro << Linha{t, c}; }});
    // A released trip is refused with a single line, which makes it easy to see that the output
    // now lands in the memo and that the centre's count stays at 5.
    PoeStatus("'3'");
    Abre();
    form->btn_EnviaClick(form);
    EXPECT_EQ(centro.size(), 5);
    EXPECT_EQ(Linhas(), (QList<Linha>{{"Viagem Liberada", clRed}}));
}

// ----------------------------------------------------------------- Pathfind
TEST_F(Viagens, EnviaConfirmsTheLoadingAndRequestsTheRelease) {
    // The full path with the fake's normal answers: login, confirmation of the loading, then the
    // release, with one log row for each.
    Abre();
    EXPECT_EQ(form->dbRomaneio->Caption(), QStringLiteral("86101"));
    EXPECT_EQ(form->dbCodTransportador->Caption(), QStringLiteral("8601"));
    EXPECT_EQ(form->dbTransportador->Caption(), QStringLiteral("José da Estrada"));
    EXPECT_EQ(form->dbPlaca->Caption(), QStringLiteral("PFD8A61"));
    form->btn_EnviaClick(form);
    // Black marks a step in progress, green a finished one and the highlight colour something that
    // is still waiting for the monitoring system.
    EXPECT_EQ(Linhas(), (QList<Linha>{
                            {"Integração Monitoramento de Viagens..", clBlack},
                            {"Enviando Carregamento dos Pedidos", clBlack},
                            {"Carregamento de Pedidos confirmado", clGreen},
                            {"Enviando Liberação de Viagem", clBlack},
                            {"Liberação de Viagem enviada, utilize o botão Resolve para verificar se a Viagem foi Liberada pelo "
                             "sistema de monitoramento",
                             clHighlight},
                        }));
    ASSERT_EQ(pathfind.Pedidos(FakePathfind::Confirmacao).size(), 1);
    // Route 77 with two points, the shared one once, as strings.
    EXPECT_EQ(pathfind.Pedidos(FakePathfind::Confirmacao).front().Text(),
              QStringLiteral(R"([{"idRoute":"77","pois":["POI-A","POI-B"]}])"));
    ASSERT_EQ(pathfind.Pedidos(FakePathfind::Liberacao).size(), 1);
    EXPECT_EQ(pathfind.Pedidos(FakePathfind::Liberacao).front().path, QStringLiteral("/pathfind/rotas/77/liberacao"));
    EXPECT_EQ(pathfind.Pedidos(FakePathfind::Liberacao).front().Text(), QStringLiteral("{}"));
    // Envia ends at 2, release requested. Resolve later queries the service and moves the trip to
    // 3.
    EXPECT_EQ(Status(), QStringLiteral("2"));
    // A successful release is logged under consultarliberacaoViagem, while the failed ones in the
    // other tests appear under liberarViagem.
    EXPECT_EQ(Registros(), (QStringList{"Atualização Token INCLUSÃO | Integração Concluida | Authenticate",
                                        "Confirmação de Careregamento Concluído INCLUSÃO | Integração Concluida | "
                                        "confirmarCarregamento",
                                        "Liberação de Viagem Concluído INCLUSÃO | Integração Concluida | consultarliberacaoViagem"}));
    EXPECT_EQ(Registro("json_envio"), peer.BaseUrl() + "/pathfind/rotas/77/liberacao");
    // Runs only when the variable names a folder. Events are processed after Show so that the form
    // is painted before it is grabbed. The folder has to exist, since saving does not create it
    // and a failed save fails the test.
    if (const QString shots = qEnvironmentVariable("KALDO_SCREENSHOT_DIR"); !shots.isEmpty()) {
        form->Show();
        QCoreApplication::processEvents();
        EXPECT_TRUE(form->Widget()->grab().toImage().save(QDir(shots).filePath("monitoramento_viagens.png")));
        form->Hide();
    }
}

// A 2xx code is not enough. The confirmation is accepted with 200 but not with 201, and the
// release is rejected when its body says PENDING even under 200.
TEST_F(Viagens, OnlyTheirOwnStatusesCountForConfirmationAndRelease) {
    pathfind.Responde(FakePathfind::Confirmacao, 201, R"({"ok":1})");
    Abre();
    form->btn_EnviaClick(form);
    // Uses coalesce because Valor gives the same empty text for NULL and for an empty status, and
    // here the column must still be NULL.
    EXPECT_EQ(Valor("SELECT coalesce(status_monitoramento, 'nulo') FROM kaldo_ven.romaneio WHERE sequencial_romaneio = 86101"),
              QStringLiteral("nulo"));
    EXPECT_EQ(pathfind.Pedidos(FakePathfind::Liberacao).size(), 0);

    pathfind.Responde(FakePathfind::Confirmacao, 200);
    pathfind.Responde(FakePathfind::Liberacao, 200, R"({"status":"PENDING"})");
    Abre();
    form->btn_EnviaClick(form);
    // The confirmation went through and the release did not, so the trip stays at 1, from where
    // Resolve can repeat the release alone.
    EXPECT_EQ(Status(), QStringLiteral("1"));
    EXPECT_EQ(Linhas().value(Linhas().size() - 2),
              (Linha{R"(Atenção! Falha na Liberação da Viagem - {"status":"PENDING"})", clRed}));
    // The two parts of the row have different sources: "Pendente" reflects the refused outcome,
    // while "Concluida" follows from HTTP 200.
    EXPECT_EQ(Registros().back(), QStringLiteral("Liberação de Viagem Pendente INCLUSÃO | Integração Concluida | liberarViagem"));
}

// One trip list goes from 1 to 2, 3 and 0. Each block starts from the state the previous one left,
// so the blocks cannot be reordered or run alone.
TEST_F(Viagens, TripStatesByButton) {
    // The release resource's address names the route twice.
    Run("UPDATE kaldo_mat.integracao_recurso SET stored_procedure = '/pathfind/rotas/:idRoute/liberacao?rota=:idRoute' "
        "WHERE id_integracao_api = 8601 AND nome_recurso = 'liberarViagem'");
    PoeStatus("'1'");
    Abre();
    form->btnCorrigeClick(form);
    EXPECT_EQ(Status(), QStringLiteral("2"));
    // Both places where the address names the route are filled in, in the path and in the query
    // string.
    EXPECT_EQ(pathfind.Pedidos(FakePathfind::Liberacao).back().target, QStringLiteral("/pathfind/rotas/77/liberacao?rota=77"));

    // "done" in lower case stays pending and writes nothing.
    pathfind.Responde(FakePathfind::Consulta, 200, R"({"status":"done"})");
    // Taken before the click so that the pending answer can be shown to add no row.
    const int registros = Registros().size();
    Abre();
    form->btnCorrigeClick(form);
    EXPECT_EQ(Status(), QStringLiteral("2"));
    EXPECT_EQ(Linhas().back(), (Linha{"Processo de Liberação Viagem pendente no Pathfind", clHighlight}));
    EXPECT_EQ(Registros().size(), registros);

    pathfind.Responde(FakePathfind::Consulta, 200);
    Abre();
    form->btnCorrigeClick(form);
    EXPECT_EQ(Status(), QStringLiteral("3"));
    EXPECT_EQ(Linhas().back(), (Linha{"Processo de Liberação de Viagem Concluído", clGreen}));

    // A reversal answered otherwise, or malformed, leaves 3 and writes no row.
    pathfind.Responde(FakePathfind::Reversao, 200, R"({"status":"RECUSADO"})");
    Abre();
    Cancela();
    EXPECT_EQ(Linhas().back(), (Linha{R"(statuscode: 200 error: {"status":"RECUSADO"})", clRed}));
    // A body that is not JSON takes another path than a valid refusal: it gives the general
    // failure message with the raw text, where the refusal shows the status code and body.
    pathfind.Responde(FakePathfind::Reversao, 200, "nada");
    Abre();
    Cancela();
    EXPECT_EQ(Linhas().back(), (Linha{"Atenção! Falha no Cancelamento da Liberação da Viagem - nada", clRed}));
    EXPECT_EQ(Status(), QStringLiteral("3"));
    // Counted after the two failed reversals, so the next one has to account for exactly one new
    // row.
    const int antes = Registros().size();

    // "REVERTED" under HTTP 400 still reverts and logs 400.
    pathfind.Responde(FakePathfind::Reversao, 400, R"({"status":"REVERTED"})");
    Abre();
    Cancela();
    // The word in the body decides the trip's state, while the log's situation comes from the HTTP
    // code. So the trip returns to 0 and the row still reads as a client error.
    EXPECT_EQ(Status(), QStringLiteral("0"));
    EXPECT_EQ(Linhas().back(), (Linha{"Liberação de Viagem Cancelada", clGreen}));
    ASSERT_EQ(Registros().size(), antes + 1);
    EXPECT_EQ(Registros().back(), QStringLiteral("Processo de Cancelamento da Liberação de Viagem Concluído INCLUSÃO | "
                                                 "Integração Pendente (Cliente) | reverterliberacaoViagem"));

    // Refusals of the validation: Cancela at 0.
    Abre();
    // The reversal left the trip at 0, where there is no release to cancel.
    Cancela();
    EXPECT_EQ(Linhas(), (QList<Linha>{{"Atenção viagem não liberada!", clRed}}));
}

// Takes a trip through Envia and Resolve, so that login, confirmation, release and query have had
// their chance to write rows before the log is searched.
TEST_F(Viagens, TheServicesCredentialsAndTokensNeverReachTheLog) {
    Abre();
    form->btn_EnviaClick(form);
    // Sets the state that Resolve needs directly, so the second half does not depend on how Envia
    // ended.
    PoeStatus("'2'");
    Abre();
    form->btnCorrigeClick(form);
    EXPECT_EQ(Status(), QStringLiteral("3"));
    const QString token = pathfind.Token();
    // An empty token would turn the pattern into '%%', which matches each row, and the count would
    // then say nothing about the token.
    ASSERT_FALSE(token.isEmpty());
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM kaldo_mat.integracao_log WHERE concat(identificador, json_envio, "
                                   "json_retorno, mensagem_retorno) LIKE '%uuid-segredo%' OR concat(json_envio, json_retorno, "
                                   "mensagem_retorno) LIKE '%") +
                        token + "%'"),
              QStringLiteral("0"));
}

} // namespace

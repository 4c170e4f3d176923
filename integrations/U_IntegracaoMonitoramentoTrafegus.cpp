// Layout "T" of the trip-monitoring screen: the Trafegus master data
// (vehicle, driver, first delivery assistant, carrier: searched by document,
// inserted when not found), the trip document, its insertion, confirmation
// and cancellation. Every request carries the installation's application
// code in "X-App-Trafegus" and the API's basic authentication.
#include "integrations/U_IntegracaoMonitoramentoViagens.h"
#include "core/U_SegredosInstalacao.h"

#include "platform/db/db.h"
#include "platform/net/Json.h"
#include "platform/net/REST.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Formats.h"
#include "platform/sys/Settings.h"
#include "platform/sys/TimeZone.h"
#include "platform/ui/ComCtrls.h"

#include <nlohmann/json.hpp>

#include <QUrl>

#include <cmath>

namespace kaldo {

using namespace vcl;

namespace {

// Sends one load list to the Trafegus web service as a chain of HTTP steps run by
// OperacaoEnviaTrafegus: four master records are searched and inserted when absent, then the trip
// is posted and confirmed. BuscaCadastro and EnviaCadastro serve the four records from a table of
// constants, and each request passes through ExecutaTrafegus, which reuses the screen's single
// REST client, request and response. The queries are created once by CriaConsultasTrafegus and
// must be opened by AbreConsultasTrafegus before the chain starts. Steps report in three ways: a
// return value, the shared flag vErro for a refused reply, and an exception for a failed call. The
// codes Trafegus returns are written to the database, and confirmation and cancellation read the
// trip's code back from there.
const char* kDataBase = "Data_Base";

// The query is created under the given owner but not opened; its parameters get their values
// later, in Reabre.
TQuery* Consulta(TComponent* dono, const char* nome, const QString& sql) {
    auto* q = Make<TQuery>(dono, QString::fromLatin1(nome));
    q->SetDatabaseName(QString::fromLatin1(kDataBase));
    q->SQL().SetText(sql);
    return q;
}

// Runs one write statement on a temporary query. The SQL text is set before binds is called
// because the callback looks its parameters up by name, and those names come from the text.
void Grava(const QString& sql, const std::function<void(TQuery&)>& binds) {
    TQuery q;
    q.SetDatabaseName(QString::fromLatin1(kDataBase));
    q.SQL().SetText(sql);
    binds(q);
    q.ExecSQL();
}

// Reads the current row, and gives an empty string for a closed query as well as for one without
// rows. Callers therefore can't tell "not opened" from "nothing found".
QString Campo(TQuery* q, const char* campo) {
    return q->Active() && !q->IsEmpty() ? q->FieldByName(QString::fromLatin1(campo))->AsString() : QString();
}

// Closing first makes the new parameter values take effect, since a dataset that is already open
// would keep its old rows. The values are bound as floating point, which is how the screen holds
// its company and load list numbers.
void Reabre(TQuery* q, const std::initializer_list<std::pair<const char*, double>>& params) {
    q->Close();
    for (const auto& [nome, valor] : params) q->ParamByName(QString::fromLatin1(nome)).SetAsFloat(valor);
    q->Open();
}

// A value put into an address as one path segment: letters, digits, "." and
// "-" pass, everything else (a "/" of a stored CNPJ included) is encoded.
QString Segmento(const QString& v) { return QString::fromLatin1(QUrl::toPercentEncoding(v, QByteArray(), "_~")); }

// The reply as a JSON value: `json` false when the text is no JSON at all.
TJson LeResposta(const QString& texto, bool& json) {
    // Only the parse error is turned into the flag. Each caller then decides whether text that is
    // not JSON is a failure (the trip, the vehicle and driver insertions) or may pass on to the
    // later checks (the searches, confirmation and cancellation).
    try {
        TJson j = LeJson(texto);
        json = true;
        return j;
    } catch (const EJSONException&) {
        json = false;
        return TJson();
    }
}

// An array, a bare string or a number is valid JSON but can't hold the expected keys, so it is
// sent down the caller's failure path. Callers that tolerate plain text call this only after the
// parse succeeded.
void ExigeObjeto(const TJson& j) {
    if (!j.is_object()) throw EJSONException(QStringLiteral("A resposta não é um objeto JSON"));
}

// "yyyy-mm-ddThh:nn:ss.zzz" and the workstation's offset ("Z" at zero).
QString DataIso(TDateTime local) {
    // The offset is looked up twice because the time at hand is local. The first result is an
    // estimate, used to move the time to UTC, and the second is taken at that corrected moment,
    // which matters close to a clock change. With an offset of -10800 seconds, 12:00 local is
    // looked up again as 15:00.
    const int estimativa = UtcOffsetAt(local);
    const int offset = UtcOffsetAt(local - estimativa / 86400.0);
    QString texto = FormatDateTime(QStringLiteral("yyyy-mm-dd\"T\"hh:nn:ss.zzz"), local);
    if (offset == 0) return texto + QLatin1Char('Z');
    // The sign is dropped before dividing and put back from the offset itself, so hours and
    // minutes are both positive. For -12600 seconds this gives 210 minutes, 210 / 60 = 3 and 210 %
    // 60 = 30, written as "-03:30".
    const int minutos = std::abs(offset) / 60;
    return texto + (offset < 0 ? QLatin1Char('-') : QLatin1Char('+')) +
           QStringLiteral("%1:%2").arg(minutos / 60, 2, 10, QLatin1Char('0')).arg(minutos % 60, 2, 10, QLatin1Char('0'));
}

// The installation's Trafegus application code (three digits).
QString AplicacaoTrafegus() {
    // Read again for each request, because ExecutaTrafegus calls this whenever it fills the
    // header.
    return ReadSetting(QStringLiteral("Software\\Kaldo\\Trafegus"), QStringLiteral("AplicacaoTrafegus")).trimmed();
}

// nlohmann::json keeps its strings as UTF-8 std::string, which is what toStdString produces, so
// accented names survive the trip into the request body.
std::string S(const QString& t) { return t.toStdString(); }

// The delivery query; the destination takes the first row with the street alone.
QString SqlEntregas(bool destino) {
    // The delivery place's street wins whenever the order has such a place, even if that street is
    // empty; the client's street is used only when there is no place. Only the capital letters Ç,
    // Ã and Õ are replaced.
    const QString rua = QStringLiteral(
        "REPLACE(REPLACE(REPLACE(TRIM(CASE WHEN LE.SEQUENCIAL_LOCAL_ENTREGA IS NOT NULL THEN LE.ENDERECO ELSE C.ENDERECO END), "
        "'Ç', 'C'), 'Ã', 'A'), 'Õ', 'O')");
    // The COALESCE matters because joining text with NULL gives NULL in SQL: a missing number
    // would otherwise wipe out the whole address. Without a number the address ends in a bare
    // comma. With a street of 60 characters and number "1234", the street is cut to 49 - 4 = 45,
    // and 45 + 1 + 4 gives 50.
    const QString numero = QStringLiteral(
        "TRIM(COALESCE(CASE WHEN LE.SEQUENCIAL_LOCAL_ENTREGA IS NOT NULL THEN LE.NUMERO ELSE C.NUMERO END, ''))");
    // Street and number within 50: the street cut to min(len, 49) - len(number).
    const QString endereco =
        destino ? rua
                : QStringLiteral("CASE WHEN LENGTH(%1) + LENGTH(',' || %2) > 50 THEN LEFT(%1, LEAST(LENGTH(%1), 49) - "
                                 "LENGTH(%2)) ELSE %1 END || ',' || %2")
                      .arg(rua, numero);
    // The grouping folds orders that share client, place and loading order into one delivery,
    // while the same client under two loading orders stays as two. Places in state 'EX' are left
    // out, and the COALESCE there keeps rows whose state is NULL, which a plain comparison would
    // drop. Coordinates are cut as text to ten characters, sign and point included: "-23.5505199"
    // becomes "-23.550519". Both placeholders are filled by one arg call, so inserted SQL is not
    // scanned for further placeholders.
    return QStringLiteral(R"(SELECT CODIGO_CLIENTE, NOME_FANTASIA, ENDERECO, NUMERO, BAIRRO, ESTADO, CEP, LATITUDE, LONGITUDE,
       CODIGO_MUNICIPIO_IBGE, MUNICIPIO, CNPJ
  FROM (SELECT COALESCE(P.CODIGO_CLIENTE_REMESSA, P.CODIGO_CLIENTE) CODIGO_CLIENTE,
               P.ORDEM_CARREGAMENTO,
               LEFT(TC.CODIGO, 5) TIPO_CADASTRO,
               P.SEQUENCIAL_LOCAL_ENTREGA,
               COALESCE(LE.CODIGO_CIDADE, C.CODIGO_CIDADE) CODIGO_CIDADE,
               LEFT(REPLACE(REPLACE(REPLACE(C.NOME_FANTAZIA, 'Ç', 'C'), 'Ã', 'A'), 'Õ', 'O'), 30) NOME_FANTASIA,
               %1 ENDERECO,
               CASE WHEN LE.SEQUENCIAL_LOCAL_ENTREGA IS NOT NULL THEN LE.NUMERO ELSE C.NUMERO END NUMERO,
               LEFT(CASE WHEN LE.SEQUENCIAL_LOCAL_ENTREGA IS NOT NULL THEN LE.BAIRRO ELSE C.BAIRRO END, 30) BAIRRO,
               COALESCE(CASE WHEN LE.SEQUENCIAL_LOCAL_ENTREGA IS NOT NULL THEN LE.UF ELSE C.UF END, '') ESTADO,
               KALDO.SO_NUMERO(CASE WHEN LE.SEQUENCIAL_LOCAL_ENTREGA IS NOT NULL THEN LE.CEP ELSE C.CEP END) CEP,
               LEFT(CAST(CASE WHEN LE.SEQUENCIAL_LOCAL_ENTREGA IS NOT NULL THEN LE.LATITUDE ELSE C.LATITUDE END AS varchar), 10) LATITUDE,
               LEFT(CAST(CASE WHEN LE.SEQUENCIAL_LOCAL_ENTREGA IS NOT NULL THEN LE.LONGITUDE ELSE C.LONGITUDE END AS varchar), 10) LONGITUDE,
               CI.CODIGO_MUNICIPIO_IBGE,
               CASE WHEN LE.SEQUENCIAL_LOCAL_ENTREGA IS NOT NULL THEN LE.CIDADE ELSE C.CIDADE END MUNICIPIO,
               C.CGC CNPJ
          FROM KALDO_VEN.ROMANEIO R
          JOIN KALDO_VEN.PEDIDO P ON P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO
          JOIN KALDO_FIN.CLIENTE C ON C.CODIGO_CLIENTE = COALESCE(P.CODIGO_CLIENTE_REMESSA, P.CODIGO_CLIENTE)
          LEFT JOIN KALDO_FIN.TIPO_CADASTRO TC ON TC.SEQUENCIAL_TIPO_CADASTRO = C.SEQUENCIAL_TIPO_CADASTRO
          LEFT JOIN KALDO_FIN.LOCAL_ENTREGA LE ON LE.SEQUENCIAL_LOCAL_ENTREGA = P.SEQUENCIAL_LOCAL_ENTREGA
          LEFT JOIN KALDO_FIN.CIDADE CI
                 ON CI.CODIGO_CIDADE = CASE WHEN LE.SEQUENCIAL_LOCAL_ENTREGA IS NOT NULL THEN LE.CODIGO_CIDADE ELSE C.CODIGO_CIDADE END
         WHERE R.CODIGO_EMPRESA = :codigo_empresa
           AND R.SEQUENCIAL_ROMANEIO = :sequencial_romaneio
           AND UPPER(COALESCE(CASE WHEN LE.SEQUENCIAL_LOCAL_ENTREGA IS NOT NULL THEN LE.UF ELSE C.UF END, '')) <> 'EX') E
 GROUP BY CODIGO_CLIENTE, ORDEM_CARREGAMENTO, TIPO_CADASTRO, SEQUENCIAL_LOCAL_ENTREGA, CODIGO_CIDADE, NOME_FANTASIA,
          ENDERECO, NUMERO, BAIRRO, ESTADO, CEP, LATITUDE, LONGITUDE, CODIGO_MUNICIPIO_IBGE, MUNICIPIO, CNPJ
 ORDER BY ORDEM_CARREGAMENTO, CODIGO_CLIENTE, SEQUENCIAL_LOCAL_ENTREGA%2)")
        .arg(endereco, destino ? QStringLiteral("\n LIMIT 1") : QString());
}

// A CT-e covers the invoices of every order of its trip.
const char* kCteNotas = R"(  FROM KALDO_FIS.CTE C
  JOIN KALDO_FIS.CTE_VIAGEM_PEDIDO VP ON VP.ID_CTE_VIAGEM_PEDIDO = C.ID_CTE_VIAGEM_PEDIDO
  JOIN KALDO_FIS.CTE_VIAGEM V ON V.ID_CTE_VIAGEM = VP.ID_CTE_VIAGEM
  JOIN KALDO_FIS.CTE_VIAGEM_PEDIDO VN ON VN.ID_CTE_VIAGEM = V.ID_CTE_VIAGEM
  JOIN KALDO_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_NOTA_SAIDA = VN.SEQUENCIAL_NOTA_SAIDA
  JOIN KALDO_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = N.SEQUENCIAL_ROMANEIO
)";

} // namespace

// What tells the four master-data records apart.
struct TF_IntegracaoMonitoramentoViagens::CadastroTrafegus {
    // These names are looked up in the integration's parameters, and the search name also goes
    // into vRecurso when a search fails. BuscaCadastro passes envio on itself when it has to
    // insert.
    const char *busca, *envio;              // the resource names
    const char *linhaBusca, *linhaEnvio;    // progress lines
    const char *achado, *naoAchado;         // lines of the search's outcome
    // The colours are kept per record because they differ: the assistant's pair is the reverse of
    // the vehicle's and driver's, and the carrier uses green for both outcomes.
    TColor corAchado, corNaoAchado;
    const char *identBusca, *identEnvio;    // identifiers, followed by the plate or N
    bool porPlaca;                          // identifier carries the plate (vehicle)
    const char *chaveEnvio, *campoDoc, *campoNome;   // insertion body: outer key, document field
    // The insertion counts as accepted only when the reply carries a value under the key sucesso;
    // the HTTP status does not decide it.
    const char *sucesso, *enviado;          // success key and its green line
    const char *falhaBusca, *falhaEnvio;    // red lines of the failure paths
    // The assistant is read from its own query, has its search logged whether found or not, and a
    // refused insertion does not raise vErro, so the trip goes on without it. The carrier is read
    // from the trip query, and no Trafegus code is stored for it.
    bool ajudante, transportador;           // the delivery assistant's and carrier's deviations
};

// Has to run before any other Trafegus method, since the query pointers they use are set here. The
// screen owns the queries, and nothing is read from the database yet.
void TF_IntegracaoMonitoramentoViagens::CriaConsultasTrafegus() {
    // The LEFT JOINs keep the load list's row when it has no assistant, carrier, driver or
    // vehicle. POSSUI_ENTREGADOR comes back as 0 or 1, and OperacaoEnviaTrafegus tests it to
    // decide whether the assistant step runs at all.
    Q_BuscaAjudanteRomaneio = Consulta(this, "Q_BuscaAjudanteRomaneio", QStringLiteral(R"(SELECT CASE WHEN R.CODIGO_ENTREGADOR IS NULL AND R.CODIGO_ENTREGADOR2 IS NULL THEN 0 ELSE 1 END POSSUI_ENTREGADOR,
       F1.ID_ENTIDADE ID_ENTIDADE_ENTREGADOR, E1.CPF_CNPJ CPF_CNPJ_ENTREGADOR, F1.NOME ENTREGADOR_NOME,
       F2.ID_ENTIDADE ID_ENTIDADE_ENTREGADOR2, E2.CPF_CNPJ CPF_CNPJ_ENTREGADOR2, F2.NOME ENTREGADOR_NOME2,
       T.RAZAO_SOCIAL, FM.NOME MOTORISTA_NOME,
       -- Stands in for KALDO_FRO.DESCRICAO_EQUIPAMENTO: the vehicle's description.
       LEFT(EQ.DESCRICAO, 100) VEICULO_DESCRICAO
  FROM KALDO_VEN.ROMANEIO R
  LEFT JOIN KALDO_RH.FUNCIONARIO F1 ON F1.CODIGO_FUNCIONARIO = R.CODIGO_ENTREGADOR
  LEFT JOIN KALDO_VEN.ENTIDADE E1 ON E1.ID_ENTIDADE = F1.ID_ENTIDADE
  LEFT JOIN KALDO_RH.FUNCIONARIO F2 ON F2.CODIGO_FUNCIONARIO = R.CODIGO_ENTREGADOR2
  LEFT JOIN KALDO_VEN.ENTIDADE E2 ON E2.ID_ENTIDADE = F2.ID_ENTIDADE
  LEFT JOIN KALDO_VEN.TRANSPORTADORA T ON T.SEQUENCIAL_TRANSPORTADORA = R.SEQUENCIAL_TRANSPORTADORA
  LEFT JOIN KALDO_RH.FUNCIONARIO FM ON FM.CODIGO_FUNCIONARIO = R.CODIGO_MOTORISTA
  LEFT JOIN KALDO_FRO.EQUIPAMENTO EQ ON EQ.CODIGO_EQUIPAMENTO = R.CODIGO_VEICULO
 WHERE R.CODIGO_EMPRESA = :codigo_empresa
   AND R.SEQUENCIAL_ROMANEIO = :sequencial_romaneio
 LIMIT 1)"));
    // Gives no row when the load list has no carrier, has SITUACAO 'C' or has no outgoing invoice,
    // and the trip document is then sent without trip data. VIAG_TTRA_CODIGO is '2' as soon as one
    // invoice goes to a state other than its issuing state, otherwise '1'. A company parameter of
    // 0 matches any company. The COALESCE keeps load lists whose SITUACAO is NULL.
    Q_InserirViagemTrafegus = Consulta(this, "Q_InserirViagemTrafegus", QStringLiteral(R"(SELECT R.SEQUENCIAL_ROMANEIO VIAG_CODIGO_EXTERNO,
       CASE WHEN EXISTS (SELECT 1 FROM KALDO_MAT.NOTA_SAIDA N WHERE N.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO
                            AND N.UF_DEST <> N.UF) THEN '2' ELSE '1' END VIAG_TTRA_CODIGO,
       PA.CODIGO_PGR_PADRAO VIAG_PGPG_CODIGO,
       T.CGC DOCUMENTO_TRANSPORTADOR,
       T.RAZAO_SOCIAL,
       T.ID_ENTIDADE,
       ROUND((SELECT SUM(COALESCE(N.VALOR_TOTAL, 0)) FROM KALDO_MAT.NOTA_SAIDA N
               WHERE N.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO), 2) VIAG_VALOR_CARGA
  FROM KALDO_VEN.ROMANEIO R
  JOIN KALDO_VEN.TRANSPORTADORA T ON T.SEQUENCIAL_TRANSPORTADORA = R.SEQUENCIAL_TRANSPORTADORA
  LEFT JOIN KALDO_VEN.PARAMETROS PA ON PA.CODIGO_EMPRESA = R.CODIGO_EMPRESA
 WHERE R.SEQUENCIAL_ROMANEIO = :sequencial_romaneio
   AND (R.CODIGO_EMPRESA = :codigo_empresa OR :codigo_empresa = 0)
   AND COALESCE(R.SITUACAO, ' ') <> 'C'
   AND EXISTS (SELECT 1 FROM KALDO_MAT.NOTA_SAIDA N WHERE N.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO))"));
    // The inner join yields no row for a load list without a registered vehicle, and the trip then
    // carries an empty "veiculos" list.
    Q_VeiculoTrafegus = Consulta(this, "Q_VeiculoTrafegus", QStringLiteral(R"(SELECT E.NUMERO_PLACA PLACA, E.UF_PLACA
  FROM KALDO_VEN.ROMANEIO R
  JOIN KALDO_FRO.EQUIPAMENTO E ON E.CODIGO_EQUIPAMENTO = R.CODIGO_VEICULO
 WHERE R.CODIGO_EMPRESA = :codigo_empresa
   AND R.SEQUENCIAL_ROMANEIO = :sequencial_romaneio)"));
    // Needs both the employee and the linked entity, because the document number is stored on the
    // entity. If either is absent, the trip's "motoristas" list is empty.
    Q_MotoristaTrafegus = Consulta(this, "Q_MotoristaTrafegus", QStringLiteral(R"(SELECT EN.CPF_CNPJ CPF_MOTO, F.NOME MOTORISTA_NOME
  FROM KALDO_VEN.ROMANEIO R
  JOIN KALDO_RH.FUNCIONARIO F ON F.CODIGO_FUNCIONARIO = R.CODIGO_MOTORISTA
  JOIN KALDO_VEN.ENTIDADE EN ON EN.ID_ENTIDADE = F.ID_ENTIDADE
 WHERE R.CODIGO_EMPRESA = :codigo_empresa
   AND R.SEQUENCIAL_ROMANEIO = :sequencial_romaneio)"));
    // Coordinates as the database writes numbers (decimal point).
    Q_OrigemEmpresaTrafegus = Consulta(this, "Q_OrigemEmpresaTrafegus", QStringLiteral(R"(SELECT E.NOME_FANTASIA, E.ENDERECO, E.CEP, E.NUMERO, E.BAIRRO, E.CIDADE, E.UF,
       CAST(C.LATITUDE AS varchar) REFE_LATITUDE, CAST(C.LONGITUDE AS varchar) REFE_LONGITUDE
  FROM KALDO_VEN.ROMANEIO R
  JOIN KALDO_FIS.EMPRESA E ON E.CODIGO_EMPRESA = R.CODIGO_EMPRESA
  LEFT JOIN KALDO_FIN.CLIENTE C ON C.CGC = E.CGC
 WHERE R.CODIGO_EMPRESA = :codigo_empresa
   AND R.SEQUENCIAL_ROMANEIO = :sequencial_romaneio
 ORDER BY C.CODIGO_CLIENTE
 LIMIT 1)"));
    // The two delivery queries share one SQL builder so that the destination is formed from the
    // same columns as the stops. The destination is the first row in loading order, and its
    // address holds the street without the number.
    Q_LocalEntregaTrafegus = Consulta(this, "Q_LocalEntregaTrafegus", SqlEntregas(false));
    Q_ClienteUltimaEntregaTrafegus = Consulta(this, "Q_ClienteUltimaEntregaTrafegus", SqlEntregas(true));
    // DISTINCT is needed because kCteNotas joins a CT-e to the invoices of its whole trip, which
    // repeats the CT-e once per invoice. A CT-e covering three invoices of this client would
    // otherwise be sent three times.
    Q_ConhecimentosTrafegus = Consulta(this, "Q_ConhecimentosTrafegus",
                                       QStringLiteral("SELECT DISTINCT C.NUMERO_DOCUMENTO, C.VALOR_PRESTACAO_SERVICO_TOTAL, C.ID_CTE\n") +
                                           QString::fromLatin1(kCteNotas) + QStringLiteral(R"( WHERE C.SITUACAO = 'A'
   AND R.CODIGO_EMPRESA = :codigo_empresa
   AND R.SEQUENCIAL_ROMANEIO = :sequencial_romaneio
   AND N.CODIGO_CLIENTE = :codigo_cliente
 ORDER BY C.ID_CTE)"));
    // Lists the invoices of one CT-e. The company and load list conditions are repeated on the
    // invoice itself, since the CT-e's trip may also hold invoices from another load list.
    Q_NFeConhecimentosTrafegus = Consulta(
        this, "Q_NFeConhecimentosTrafegus",
        QStringLiteral("SELECT NF.NUMERO_DOCUMENTO VNFI_NUMERO, N.SEQUENCIAL_PEDIDO VNFI_PEDIDO, NF.VALOR_TOTAL VNFI_VALOR\n") +
            QString::fromLatin1(kCteNotas) + QStringLiteral(R"(  JOIN KALDO_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL
 WHERE C.ID_CTE = :id_cte
   AND C.SITUACAO = 'A'
   AND N.CODIGO_EMPRESA = :codigo_empresa
   AND N.SEQUENCIAL_ROMANEIO = :sequencial_romaneio
 ORDER BY N.SEQUENCIAL_NOTA_SAIDA)"));
    // Picks a single CT-e for the destination: the one whose order has the lowest loading order,
    // and among equals the lowest ID_CTE. That ordering is the reason the order table is joined
    // here.
    Q_ConhecimentoUltimaEntregaTrafegus = Consulta(
        this, "Q_ConhecimentoUltimaEntregaTrafegus",
        QStringLiteral("SELECT C.NUMERO_DOCUMENTO, C.VALOR_PRESTACAO_SERVICO_TOTAL, C.ID_CTE\n") +
            QString::fromLatin1(kCteNotas) + QStringLiteral(R"(  JOIN KALDO_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL
  JOIN KALDO_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO
 WHERE C.SITUACAO = 'A'
   AND N.CODIGO_EMPRESA = :codigo_empresa
   AND N.SEQUENCIAL_ROMANEIO = :sequencial_romaneio
 ORDER BY P.ORDEM_CARREGAMENTO, C.ID_CTE
 LIMIT 1)"));
}

// Must run for the current load list before OperacaoEnviaTrafegus. That method reads
// POSSUI_ENTREGADOR through Campo, which answers empty on a closed query, and the assistant step
// would then be skipped without a message.
void TF_IntegracaoMonitoramentoViagens::AbreConsultasTrafegus() {
    Reabre(Q_BuscaAjudanteRomaneio, {{"codigo_empresa", vCodigoEmpresa}, {"sequencial_romaneio", vSequencialRomaneio}});
    Reabre(Q_InserirViagemTrafegus, {{"sequencial_romaneio", vSequencialRomaneio}, {"codigo_empresa", vCodigoEmpresa}});
}

// ------------------------------------------------------------ the request
void TF_IntegracaoMonitoramentoViagens::ExecutaTrafegus(const QString& metodo, const QString& endereco,
                                                        const QString& corpo, int& status, QString& texto) {
    // The authenticator is set aside and put back after the resets, so the request carries its
    // basic authentication whatever the reset clears. The same goes for the links between request,
    // client and response, which are made again below.
    TCustomAuthenticator* autenticador = restClient->Authenticator;
    restClient->ResetToDefaults();
    restRequest->ResetToDefaults();
    restResponse->ResetToDefaults();
    restRequest->Client = restClient;
    restRequest->Response = restResponse;
    restClient->Authenticator = autenticador;
    // One limit serves both phases, so a call can last about twice TempoLimite: once while
    // connecting and once while waiting for data.
    restClient->ConnectTimeout = restClient->ReadTimeout = TempoLimite;
    restClient->BaseURL = endereco;
    restRequest->AddHeader(QStringLiteral("X-App-Trafegus"), AplicacaoTrafegus());
    // Any name other than POST or PUT falls through to GET, so a new verb needs its own branch
    // here.
    if (metodo == QLatin1String("POST")) restRequest->Method = TRESTRequestMethod::rmPOST;
    else if (metodo == QLatin1String("PUT")) restRequest->Method = TRESTRequestMethod::rmPUT;
    else restRequest->Method = TRESTRequestMethod::rmGET;
    // The body is attached for every method; the searches pass "{}" with their GET.
    restRequest->AddBody(corpo, QStringLiteral("application/json"));
    // Cleared before the call so that a caller's failure path can't show the status or text of an
    // earlier request.
    status = 0;
    texto.clear();
    try {
        restRequest->Execute();
    } catch (...) {
        // A raised 500 keeps its reply; a transport failure has none.
        status = restResponse->StatusCode();
        texto = restResponse->Content();
        // The two output arguments are already filled at this point. Callers build their red line
        // and failure state from them in their own catch blocks, so they must be assigned before
        // the exception leaves.
        throw;
    }
    status = restResponse->StatusCode();
    texto = restResponse->Content();
}

// ------------------------------------------------------------ master data
namespace {
// The initialisers go by position, and many neighbouring fields have the same type, so two swapped
// texts would still compile. BuscaCadastro and EnviaCadastro recognise the vehicle and the driver
// by the address of these constants: a copy passed in their place would be handled as the carrier.
const TF_IntegracaoMonitoramentoViagens::CadastroTrafegus kVeiculo{
    "BuscarVeiculo", "EnviarVeiculo", "Buscando veículo", "Enviando veículo",
    "Veículo encontrado, iniciando atualização do veículo", "Veículo não encontrado, iniciando inclusão do veículo",
    clGreen, clBlack, "BuscarVeiculo Placa: ", "EnviarVeiculo Placa: ", true, "veiculo", "placa", "tipo_veiculo",
    "codigo_veiculo", "Veículo enviado com sucesso!", "Atenção! Falha na Busca de Veículo - ",
    "Atenção! Falha no Envio de Veículo - ", false, false};
const TF_IntegracaoMonitoramentoViagens::CadastroTrafegus kMotorista{
    "BuscarMotorista", "EnviarMotorista", "Buscando motorista", "Enviando Motorista",
    "Motorista encontrado, iniciando atualização do motorista",
    "Motorista não encontrado, iniciando inclusão do motorista", clGreen, clBlack, "BuscarMotorista Romaneio: ",
    "EnviarMotorista Romaneio: ", false, "motorista", "cpf_motorista", "nome", "codigo_motorista",
    "Motorista enviado com sucesso!", "Atenção! Falha na Busca de Motorista - ", "Atenção! Falha no Envio do Motorista - ",
    false, false};
// Here the insertion is confirmed by "codigo_embarcador", not by a key named after the record as
// in the other three.
const TF_IntegracaoMonitoramentoViagens::CadastroTrafegus kAjudante{
    "BuscarAjudante", "EnviarAjudante", "Buscando Ajudante", "Enviando ajudante",
    "Ajudante encontrado, iniciando atualização do ajudante", "Ajudante não encontrado, iniciando inclusão do ajudante",
    clBlack, clGreen, "BuscarAjudante Romaneio:", "EnviarAjudante Romaneio: ", false, "ajudante", "cpf_ajudante", "nome",
    "codigo_embarcador", "Ajudante enviado com sucesso!", "Atenção! Falha na Busca do Ajudante - ",
    "Atenção! Falha no Envio do Ajudante - ", true, false};
// Its found line announces no update, unlike the others.
const TF_IntegracaoMonitoramentoViagens::CadastroTrafegus kTransportador{
    "BuscarTransportador", "EnviarTransportador", "Buscando Transportador", "Enviando Transportador",
    "Transportador encontrado", "Transportador não encontrado, iniciando inclusão do transportador", clGreen, clGreen,
    "BuscarTransportador Romaneio: ", "EnviarTransportador Romaneio: ", false, "transportador",
    "documento_transportador", "nome", "codigo_transportador", "Transportador enviado com sucesso!",
    "Atenção! Falha na Busca do Transportador - ", "Atenção! Falha no Envio do Transportador - ", false, true};
} // namespace

// These eight methods only bind a record's constant to the shared search or insertion. A change to
// the common behaviour belongs in BuscaCadastro or EnviaCadastro.
bool TF_IntegracaoMonitoramentoViagens::BuscarVeiculoTrafegus(const QString& r, double id) { return BuscaCadastro(kVeiculo, r, id); }
bool TF_IntegracaoMonitoramentoViagens::EnviarVeiculoTrafegus(const QString& r, double id) { return EnviaCadastro(kVeiculo, r, id); }
bool TF_IntegracaoMonitoramentoViagens::BuscarMotorista(const QString& r, double id) { return BuscaCadastro(kMotorista, r, id); }
bool TF_IntegracaoMonitoramentoViagens::EnviarMotorista(const QString& r, double id) { return EnviaCadastro(kMotorista, r, id); }
bool TF_IntegracaoMonitoramentoViagens::BuscarAjudante(const QString& r, double id) { return BuscaCadastro(kAjudante, r, id); }
bool TF_IntegracaoMonitoramentoViagens::EnviarAjudante(const QString& r, double id) { return EnviaCadastro(kAjudante, r, id); }
bool TF_IntegracaoMonitoramentoViagens::BuscarTransportador(const QString& r, double id) {
    return BuscaCadastro(kTransportador, r, id);
}
bool TF_IntegracaoMonitoramentoViagens::EnviarTransportador(const QString& r, double id) {
    return EnviaCadastro(kTransportador, r, id);
}

namespace {
// The record's document, name, trip-log key and the entity whose code is kept.
struct DadosCadastro {
    QString documento, nome, chave, entidade;
};
} // namespace

// Searches one record by its document and either stores the code found or goes on to insert the
// record. Not finding it is a normal outcome; only a failed call or an unusable reply leaves by
// exception.
bool TF_IntegracaoMonitoramentoViagens::BuscaCadastro(const CadastroTrafegus& c, const QString& ARecurso, double AIdAPI) {
    const QString N = Romaneio();
    const bool veiculo = &c == &kVeiculo, motorista = &c == &kMotorista;
    // The carrier's document comes from the trip query, which is reopened for the current load
    // list. EnviaCadastro later reads the same query without reopening it, so it relies on this
    // line.
    if (c.transportador) Reabre(Q_InserirViagemTrafegus, {{"sequencial_romaneio", vSequencialRomaneio}, {"codigo_empresa", vCodigoEmpresa}});
    QString documento, chave;
    // Reads row 0 whichever row the screen's query stands on, and gives an empty string when the
    // query is closed or empty.
    auto primeira = [&](TQuery* q, const char* campo) {
        if (!q->Active() || q->IsEmpty()) return QString();
        TPeekScope p(*q, 0);
        return q->FieldByName(QString::fromLatin1(campo))->AsString();
    };
    if (veiculo) {
        documento = primeira(Q_Romaneio, "PLACA_VEICULO");
        chave = N;
    } else if (motorista) {
        documento = primeira(Q_Romaneio, "CPF_CNPJ_MOTORISTA");
        // For the driver and the assistant the key is the entity id, used twice: as the key of the
        // trip log and in the WHERE of the update that stores the Trafegus code.
        chave = primeira(Q_Romaneio, "ID_ENTIDADE_MOTORISTA");
    } else if (c.ajudante) {
        documento = Campo(Q_BuscaAjudanteRomaneio, "CPF_CNPJ_ENTREGADOR");
        chave = Campo(Q_BuscaAjudanteRomaneio, "ID_ENTIDADE_ENTREGADOR");
    } else {
        documento = Campo(Q_InserirViagemTrafegus, "DOCUMENTO_TRANSPORTADOR");
        chave = documento;
    }
    const QString identificador = QString::fromUtf8(c.identBusca) + (veiculo ? documento : N);
    if (motorista) {
        // Its missing resource is an ordinary error, shown by the button handler.
        exibirLog(QString::fromUtf8(c.linhaBusca), clBlack);
        Q_ParametrosIntegracao->Close();
        Q_ParametrosIntegracao->ParamByName(QStringLiteral("id_integracao_api")).SetAsFloat(AIdAPI);
        Q_ParametrosIntegracao->ParamByName(QStringLiteral("nome_recurso")).SetAsString(ARecurso);
        Q_ParametrosIntegracao->Open();
        // The order of the tests matters: the user field is read only once the query is known to
        // have a row. A missing row, a NULL user or an empty password all count as no login.
        const bool semLogin = Q_ParametrosIntegracao->IsEmpty() ||
                              Q_ParametrosIntegracao->FieldByName(QStringLiteral("USUARIO"))->IsNull() ||
                              SenhaIntegracao(AIdAPI).isEmpty();
        // Set before the checks so that either failure below already names the resource and does
        // not carry the previous request's body.
        vRecurso = QString::fromLatin1(c.busca);
        vJsonEnvio.clear();
        // The look-up's first failed check ends it, as everywhere but the authentication.
        if (semLogin) {
            vStatusCode = 999;
            vIdentificador = QStringLiteral("Autenticação Pendente");
            exibirLog(QStringLiteral("Atenção, recurso login não parametrizado no Console de Integração"), clRed);
            Abort();
        }
        // The query's name is compared with the upper-case form of the requested one, so
        // "BuscarMotorista" matches only a row holding "BUSCARMOTORISTA". A row that carries the
        // login but another resource name ends up here.
        if (Campo(Q_ParametrosIntegracao, "NOME_RECURSO") != ARecurso.toUpper()) {
            vStatusCode = 999;
            vIdentificador = QStringLiteral("Recurso Pendente");
            throw Exception(QStringLiteral("Atenção, recurso ") + ARecurso + QStringLiteral(" não parametrizado na API ") +
                            QString::number(AIdAPI, 'f', 0) + QStringLiteral(", verifique no console de Integração."));
        }
    } else {
        BuscaRecurso(QString::fromUtf8(c.linhaBusca), ARecurso, AIdAPI, QString::fromLatin1(c.busca));
    }
    // The document is appended directly to the configured address, which therefore has to end with
    // its own separator. A slash inside the document is sent as %2F and can't add a path segment.
    const QString endereco = Campo(Q_ParametrosIntegracao, "RECURSO") + Segmento(documento);
    int status = 0;
    QString retorno;
    try {
        ExecutaTrafegus(QStringLiteral("GET"), endereco, QStringLiteral("{}"), status, retorno);
        bool json = false;
        const TJson r = LeResposta(retorno, json);
        if (json) ExigeObjeto(r);
        // The status is examined before the code is looked for. If this raises, control goes to
        // the catch below and no insertion is attempted for a record that may well exist.
        MensagemFalhaComunicacao(status);
        // The assistant is logged here for both outcomes. The other records are logged further
        // down, and only when found.
        if (c.ajudante) GravaLogIntegracao(ARecurso, 2, identificador, retorno, endereco, chave, status, AIdAPI);
        const QString codigo = getCamposJsonString(retorno, QStringLiteral("codigo"));
        if (codigo.isEmpty()) {
            exibirLog(QString::fromUtf8(c.naoAchado), c.corNaoAchado);
            // The insertion runs inside this try block, so its Abort also passes through the catch
            // below. The log then shows the insertion's red line followed by the search's, and the
            // failure state names the search as the failed step.
            const bool r2 = EnviaCadastro(c, QString::fromLatin1(c.envio), AIdAPI);
            // A refused insertion also returns true, so the caller has to test vErro as well.
            return veiculo ? r2 : true;
        }
        exibirLog(QString::fromUtf8(c.achado), c.corAchado);
        if (!c.ajudante) {
            vMsgRetorno = QStringLiteral("Sucesso");
            GravaLogIntegracao(ARecurso, 2, identificador, retorno, endereco, chave, status, AIdAPI);
        }
        if (veiculo)
            Grava(QStringLiteral("UPDATE KALDO_FRO.EQUIPAMENTO SET ID_INTEGRACAO_TRAFEGUS = CAST(:codigo AS numeric) "
                                 "WHERE CODIGO_EQUIPAMENTO = CAST(:codigo_veiculo AS numeric)"),
                  [&](TQuery& q) {
                      // The code is bound as text and cast by the database, so a code that is not
                      // a number makes the update fail and lands in the catch below.
                      q.ParamByName(QStringLiteral("codigo")).SetAsString(codigo);
                      q.ParamByName(QStringLiteral("codigo_veiculo")).SetAsString(primeira(Q_Romaneio, "CODIGO_VEICULO"));
                  });
        else if (!c.transportador)
            Grava(QStringLiteral("UPDATE KALDO_RH.FUNCIONARIO SET ID_MOTORISTA_TRAFEGUS = CAST(:codigo AS numeric) "
                                 "WHERE ID_ENTIDADE = CAST(:id_entidade AS numeric)"),
                  [&](TQuery& q) {
                      q.ParamByName(QStringLiteral("codigo")).SetAsString(codigo);
                      // Driver and assistant are both employees, so their codes go to the same
                      // column, ID_MOTORISTA_TRAFEGUS, and the row is chosen by entity id.
                      q.ParamByName(QStringLiteral("id_entidade")).SetAsString(chave);
                  });
        return true;
    } catch (...) {
        // The response object is shared between requests. If the nested insertion made its own
        // call, the vehicle's state records the status of that later call, while the other records
        // keep the status of the search.
        vStatusCode = veiculo ? restResponse->StatusCode() : status;
        vRecurso = QString::fromLatin1(c.busca);
        vJsonEnvio = c.ajudante || c.transportador ? QStringLiteral("{}") : QString();
        vIdentificador = identificador;
        if (!c.ajudante) vMsgRetorno = QStringLiteral("Falha");
        exibirLog(QString::fromUtf8(c.falhaBusca) + retorno, clRed);
        // Rethrown unchanged, so the rest of the chain does not run and the caller still sees the
        // original error.
        throw;
    }
}

// Builds the insertion body for one record, posts it and stores the returned code. A refusal
// returns true after logging, with vErro raised except for the assistant; a failed call ends in
// Abort.
bool TF_IntegracaoMonitoramentoViagens::EnviaCadastro(const CadastroTrafegus& c, const QString& ARecurso, double AIdAPI) {
    const QString N = Romaneio();
    const bool veiculo = &c == &kVeiculo, motorista = &c == &kMotorista;
    // Comes before the address is read below: the parameters query still holds the search's
    // resource until this look-up replaces it.
    BuscaRecurso(QString::fromUtf8(c.linhaEnvio), ARecurso, AIdAPI, QString::fromLatin1(c.envio));
    auto primeira = [&](TQuery* q, const char* campo) {
        if (!q->Active() || q->IsEmpty()) return QString();
        TPeekScope p(*q, 0);
        return q->FieldByName(QString::fromLatin1(campo))->AsString();
    };
    TJson item = TJson::object();
    QString chave, codigoVeiculo, plate;
    if (veiculo) {
        plate = primeira(Q_Romaneio, "PLACA_VEICULO");
        item["placa"] = S(plate);
        item["tipo_veiculo"] = S(primeira(Q_Romaneio, "TIPO_RODADO"));
        chave = N;
        // Kept for the later update, which finds the vehicle by its code, whereas Trafegus is
        // given the plate.
        codigoVeiculo = primeira(Q_Romaneio, "CODIGO_VEICULO");
    } else if (motorista) {
        item["cpf_motorista"] = S(primeira(Q_Romaneio, "CPF_CNPJ_MOTORISTA"));
        item["nome"] = S(primeira(Q_Romaneio, "NOME"));
        chave = primeira(Q_Romaneio, "ID_ENTIDADE_MOTORISTA");
    } else if (c.ajudante) {
        item["cpf_ajudante"] = S(Campo(Q_BuscaAjudanteRomaneio, "CPF_CNPJ_ENTREGADOR"));
        item["nome"] = S(Campo(Q_BuscaAjudanteRomaneio, "ENTREGADOR_NOME"));
        chave = Campo(Q_BuscaAjudanteRomaneio, "ID_ENTIDADE_ENTREGADOR");
    } else {
        const QString razao = Campo(Q_InserirViagemTrafegus, "RAZAO_SOCIAL");
        // The carrier's document serves both as the log key and as the value sent. The query was
        // reopened by BuscaCadastro just before.
        chave = Campo(Q_InserirViagemTrafegus, "DOCUMENTO_TRANSPORTADOR");
        item["documento_transportador"] = S(chave);
        item["tipo_pessoa"] = "pjur";
        item["nome"] = S(razao);
        item["razao_social"] = S(razao);
    }
    TJson documento = TJson::object();
    // The service takes a list even for one record, for example {"veiculo": [{"placa": "...",
    // "tipo_veiculo": "..."}]}.
    documento[c.chaveEnvio] = TJson::array({item});
    const QString corpo = JsonTexto(documento);
    const QString identificador = QString::fromUtf8(c.identEnvio) + (veiculo ? plate : N);
    // Declared outside the try block so that the handlers at the end can still show what the
    // service answered.
    QString detalhe;
    try {
        int status = 0;
        QString retorno;
        ExecutaTrafegus(QStringLiteral("POST"), Campo(Q_ParametrosIntegracao, "RECURSO"), corpo, status, retorno);
        bool json = false;
        const TJson r = LeResposta(retorno, json);
        // Two reply rules apply. Assistant and carrier accept text that is not JSON and just read
        // "error" from it, while vehicle and driver demand a JSON object in which "error", when
        // present, is a list.
        if (c.ajudante || c.transportador) {
            if (json) ExigeObjeto(r);
            detalhe = getCamposJsonString(retorno, QStringLiteral("error"));
        } else {
            if (!json) throw EJSONException(QStringLiteral("A resposta não é JSON"));
            ExigeObjeto(r);
            if (const auto it = r.find("error"); it != r.end()) {
                // The detail is saved before the list check, so the red line still shows the
                // service's text when that check throws.
                detalhe = JsonTexto(*it);
                if (!it->is_array()) throw EJSONException(QStringLiteral("\"error\" não é uma lista"));
            }
        }
        // The assistant's reply is logged with its real status before the outcome is known. A
        // refusal adds a second entry below with status 999.
        if (c.ajudante) GravaLogIntegracao(ARecurso, 0, identificador, retorno, corpo, chave, status, AIdAPI);
        const QString codigo = getCamposJsonString(retorno, QString::fromLatin1(c.sucesso));
        if (codigo.isEmpty()) {
            exibirLog(QStringLiteral("Falha! ") + detalhe, clRed);
            // Raising vErro is what stops the chain, since this path returns true. The assistant
            // is exempt, so a refusal there leaves the trip free to continue.
            if (!c.ajudante) {
                vErro = true;
                vMsgRetorno = QStringLiteral("Falha");
            }
            // A refusal is logged as 999 whatever the HTTP status was, so it can be told from an
            // accepted reply that came with the same status. The vehicle's key gets the prefix
            // "Romaneio: " here, while its success entry uses the bare number.
            GravaLogIntegracao(ARecurso, 0, identificador, retorno, corpo, veiculo ? QStringLiteral("Romaneio: ") + N : chave,
                               999, AIdAPI);
            return true;
        }
        // Stores the code under the same rules as a successful search: by vehicle code for the
        // vehicle, by entity id for driver and assistant. The carrier's branch doesn't call it.
        auto guarda = [&] {
            if (veiculo)
                Grava(QStringLiteral("UPDATE KALDO_FRO.EQUIPAMENTO SET ID_INTEGRACAO_TRAFEGUS = CAST(:codigo AS numeric) "
                                     "WHERE CODIGO_EQUIPAMENTO = CAST(:codigo_veiculo AS numeric)"),
                      [&](TQuery& q) {
                          q.ParamByName(QStringLiteral("codigo")).SetAsString(codigo);
                          q.ParamByName(QStringLiteral("codigo_veiculo")).SetAsString(codigoVeiculo);
                      });
            else
                Grava(QStringLiteral("UPDATE KALDO_RH.FUNCIONARIO SET ID_MOTORISTA_TRAFEGUS = CAST(:codigo AS numeric) "
                                     "WHERE ID_ENTIDADE = CAST(:id_entidade AS numeric)"),
                      [&](TQuery& q) {
                          q.ParamByName(QStringLiteral("codigo")).SetAsString(codigo);
                          q.ParamByName(QStringLiteral("id_entidade")).SetAsString(chave);
                      });
        };
        const QString enviado = QString::fromUtf8(c.enviado);
        if (veiculo) {
            // The code is stored before the green line and the success entry. If the update
            // throws, the handlers below show the failure line and no success has been reported.
            guarda();
            vMsgRetorno = QStringLiteral("Sucesso");
            GravaLogIntegracao(ARecurso, 0, identificador, retorno, corpo, chave, status, AIdAPI);
            exibirLog(enviado, clGreen);
        } else if (motorista) {
            guarda();
            exibirLog(enviado, clGreen);
            vMsgRetorno = QStringLiteral("Sucesso");
            GravaLogIntegracao(ARecurso, 0, identificador, retorno, corpo, chave, status, AIdAPI);
        } else if (c.ajudante) {
            // No log entry here, because the assistant's reply was already logged above with its
            // status.
            guarda();
            exibirLog(enviado, clGreen);
        } else {
            exibirLog(enviado, clGreen);
            vMsgRetorno = QStringLiteral("Sucesso");
            GravaLogIntegracao(ARecurso, 0, identificador, retorno, corpo, chave, status, AIdAPI);
        }
        return true;
    } catch (const Exception&) {
        exibirLog(QString::fromUtf8(c.falhaEnvio) + detalhe, clRed);
        // Replaces the error with a silent abort, as the red line has already told the user. An
        // exception thrown inside a handler is not caught by the next handler of the same try, so
        // the line appears once.
        Abort();
    } catch (const std::exception&) {
        exibirLog(QString::fromUtf8(c.falhaEnvio) + detalhe, clRed);
        Abort();
    }
}

// ------------------------------------------------------------------- trip
QString TF_IntegracaoMonitoramentoViagens::DocumentoViagemTrafegus() {
    // Company and load list are copied once and used for every query below, so all parts of the
    // document describe the same load list.
    const double e = vCodigoEmpresa, r = vSequencialRomaneio;
    Reabre(Q_InserirViagemTrafegus, {{"sequencial_romaneio", r}, {"codigo_empresa", e}});
    for (TQuery* q : {Q_VeiculoTrafegus, Q_MotoristaTrafegus, Q_OrigemEmpresaTrafegus, Q_ClienteUltimaEntregaTrafegus})
        Reabre(q, {{"codigo_empresa", e}, {"sequencial_romaneio", r}});
    // Values go out as JSON strings, numbers included, because each one is read as text.
    auto texto = [](TQuery* q, const char* campo) { return S(q->FieldByName(QString::fromLatin1(campo))->AsString()); };
    // Builds one CT-e with its invoices. The invoice query is shared and reopened for each CT-e,
    // so the list has to be read completely before the next call; a CT-e without invoices gets an
    // empty list.
    auto conhecimento = [&](TQuery* cte) {
        TJson o = TJson::object();
        o["vlco_numero"] = texto(cte, "NUMERO_DOCUMENTO");
        o["vlco_valor"] = texto(cte, "VALOR_PRESTACAO_SERVICO_TOTAL");
        Reabre(Q_NFeConhecimentosTrafegus,
               {{"codigo_empresa", e}, {"sequencial_romaneio", r}, {"id_cte", cte->FieldByName(QStringLiteral("ID_CTE"))->AsFloat()}});
        TJson notas = TJson::array();
        for (Q_NFeConhecimentosTrafegus->First(); !Q_NFeConhecimentosTrafegus->Eof(); Q_NFeConhecimentosTrafegus->Next()) {
            TJson n = TJson::object();
            n["vnfi_numero"] = texto(Q_NFeConhecimentosTrafegus, "VNFI_NUMERO");
            n["vnfi_pedido"] = texto(Q_NFeConhecimentosTrafegus, "VNFI_PEDIDO");
            n["vnfi_valor"] = texto(Q_NFeConhecimentosTrafegus, "VNFI_VALOR");
            notas.push_back(std::move(n));
        }
        o["notas_fiscais"] = std::move(notas);
        return o;
    };
    // One shape for both the stops and the destination, which works because the two queries return
    // the same columns.
    auto local = [&](TQuery* q) {
        TJson o = TJson::object();
        o["vloc_descricao"] = texto(q, "NOME_FANTASIA");
        o["logradouro"] = texto(q, "ENDERECO");
        o["complemento"] = "";
        o["cep"] = texto(q, "CEP");
        o["numero"] = texto(q, "NUMERO");
        o["bairro"] = texto(q, "BAIRRO");
        o["cida_descricao_ibge"] = texto(q, "CODIGO_MUNICIPIO_IBGE");
        o["sigla_estado"] = texto(q, "ESTADO");
        o["pais"] = "";
        o["refe_latitude"] = texto(q, "LATITUDE");
        o["refe_longitude"] = texto(q, "LONGITUDE");
        return o;
    };
    TJson viagens = TJson::array();
    TQuery* v = Q_InserirViagemTrafegus;
    // Without a trip row the document still has its list, holding one empty object: {"viagem":
    // [{}]}. The loop below then doesn't run.
    if (v->IsEmpty()) viagens.push_back(TJson::object());
    for (v->First(); !v->Eof(); v->Next()) {
        TJson t = TJson::object();
        t["viag_codigo_externo"] = texto(v, "VIAG_CODIGO_EXTERNO");
        t["viag_ttra_codigo"] = texto(v, "VIAG_TTRA_CODIGO");
        t["viag_pgpg_codigo"] = texto(v, "VIAG_PGPG_CODIGO");
        t["documento_transportador"] = texto(v, "DOCUMENTO_TRANSPORTADOR");
        QString valor = v->FieldByName(QStringLiteral("VIAG_VALOR_CARGA"))->AsString();
        // Changes the decimal comma of the local number format to a point: "1234,56" becomes
        // "1234.56". Only the first comma is replaced, so the text must come without thousands
        // separators.
        const int virgula = valor.indexOf(QLatin1Char(','));
        if (virgula >= 0) valor[virgula] = QLatin1Char('.');
        t["viag_valor_carga"] = S(valor);
        TJson veiculos = TJson::array();
        for (Q_VeiculoTrafegus->First(); !Q_VeiculoTrafegus->Eof(); Q_VeiculoTrafegus->Next())
            veiculos.push_back(TJson::object({{"placa", texto(Q_VeiculoTrafegus, "PLACA")}}));
        t["veiculos"] = std::move(veiculos);
        TJson motoristas = TJson::array();
        for (Q_MotoristaTrafegus->First(); !Q_MotoristaTrafegus->Eof(); Q_MotoristaTrafegus->Next())
            motoristas.push_back(TJson::object({{"cpf_moto", texto(Q_MotoristaTrafegus, "CPF_MOTO")}}));
        t["motoristas"] = std::move(motoristas);
        // The clock is read once so that both forecasts start from the same instant. The start is
        // 600 seconds later, written as a fraction of a day, and the end is exactly one day after
        // that instant.
        const TDateTime agora = Now();
        t["viag_previsao_inicio"] = S(DataIso(agora + 600.0 / 86400.0));
        t["viag_previsao_fim"] = S(DataIso(agora + 1.0));
        QString linha;
        // The route line comes from row 0 of the screen's query. When that query is closed or
        // empty, "coordenadas" is still sent, as an empty string.
        if (Q_Romaneio->Active() && !Q_Romaneio->IsEmpty()) {
            TPeekScope p(*Q_Romaneio, 0);
            linha = Q_Romaneio->FieldByName(QStringLiteral("POLYLINE_ROTEIRIZADOR"))->AsString();
        }
        t["coordenadas"] = S(linha);
        TJson origem = TJson::object();
        TQuery* o = Q_OrigemEmpresaTrafegus;
        // Keeps all the origin keys in the document with empty values when the company row is
        // missing.
        auto oc = [&](const char* campo) { return o->IsEmpty() ? std::string() : texto(o, campo); };
        origem["vloc_descricao"] = oc("NOME_FANTASIA");
        origem["logradouro"] = oc("ENDERECO");
        origem["complemento"] = "";
        origem["cep"] = oc("CEP");
        origem["numero"] = oc("NUMERO");
        origem["bairro"] = oc("BAIRRO");
        origem["cida_descricao_ibge"] = oc("CIDADE");
        origem["sigla_estado"] = oc("UF");
        origem["pais"] = "";
        origem["refe_latitude"] = oc("REFE_LATITUDE");
        origem["refe_longitude"] = oc("REFE_LONGITUDE");
        t["origem"] = std::move(origem);
        TJson locais = TJson::array();
        Reabre(Q_LocalEntregaTrafegus, {{"codigo_empresa", e}, {"sequencial_romaneio", r}});
        for (Q_LocalEntregaTrafegus->First(); !Q_LocalEntregaTrafegus->Eof(); Q_LocalEntregaTrafegus->Next()) {
            TJson l = local(Q_LocalEntregaTrafegus);
            // Looks for CT-es by the client of this stop, so two stops of the same client receive
            // the same list.
            Reabre(Q_ConhecimentosTrafegus,
                   {{"codigo_empresa", e},
                    {"sequencial_romaneio", r},
                    {"codigo_cliente", Q_LocalEntregaTrafegus->FieldByName(QStringLiteral("CODIGO_CLIENTE"))->AsFloat()}});
            // A stop without CT-es has no "conhecimentos" key at all, rather than an empty list.
            if (!Q_ConhecimentosTrafegus->IsEmpty()) {
                TJson ctes = TJson::array();
                for (Q_ConhecimentosTrafegus->First(); !Q_ConhecimentosTrafegus->Eof(); Q_ConhecimentosTrafegus->Next())
                    ctes.push_back(conhecimento(Q_ConhecimentosTrafegus));
                l["conhecimentos"] = std::move(ctes);
            }
            locais.push_back(std::move(l));
        }
        t["locais"] = std::move(locais);
        TJson destino = TJson::object();
        // Stays an empty object when there is no delivery row. The CT-e below is looked up on its
        // own, so the destination may then hold "conhecimentos" alone.
        if (!Q_ClienteUltimaEntregaTrafegus->IsEmpty()) destino = local(Q_ClienteUltimaEntregaTrafegus);
        Reabre(Q_ConhecimentoUltimaEntregaTrafegus, {{"codigo_empresa", e}, {"sequencial_romaneio", r}});
        if (!Q_ConhecimentoUltimaEntregaTrafegus->IsEmpty())
            destino["conhecimentos"] = TJson::array({conhecimento(Q_ConhecimentoUltimaEntregaTrafegus)});
        t["destino"] = std::move(destino);
        viagens.push_back(std::move(t));
    }
    TJson documento = TJson::object();
    documento["viagem"] = std::move(viagens);
    return JsonTexto(documento, true);
}

// Posts the trip and stores its Trafegus code. As with the master records, a refusal returns true
// with vErro raised, and a failed call leaves by exception.
bool TF_IntegracaoMonitoramentoViagens::InserirViagem(const QString& ARecurso, double AIdAPI) {
    const QString N = Romaneio();
    BuscaRecurso(QStringLiteral("Enviando Viagem"), ARecurso, AIdAPI, QStringLiteral("InserirViagem"));
    const QString endereco = Campo(Q_ParametrosIntegracao, "RECURSO");
    // Built before the try block: an error while reading the data goes straight to the caller,
    // without the failure state and red line of a failed send.
    const QString corpo = DocumentoViagemTrafegus();
    const QString identificador = QStringLiteral("InserirViagem Romaneio: ") + N;
    QString mensagem;
    try {
        vMsgRetorno.clear();
        int status = 0;
        QString retorno;
        ExecutaTrafegus(QStringLiteral("POST"), endereco, corpo, status, retorno);
        bool json = false;
        const TJson r = LeResposta(retorno, json);
        if (!json) throw EJSONException(QStringLiteral("A resposta não é JSON"));
        ExigeObjeto(r);
        // The service's message is taken before the status is examined, so the catch can show it
        // when the status check raises. The list check comes afterwards, which lets a
        // communication failure take precedence over a malformed message.
        if (const auto it = r.find("mensagem"); it != r.end()) mensagem = JsonTexto(*it);
        MensagemFalhaComunicacao(status);
        if (const auto it = r.find("mensagem"); it != r.end() && !it->is_array())
            throw EJSONException(QStringLiteral("\"mensagem\" não é uma lista"));
        const QString codigo = getCamposJsonString(retorno, QStringLiteral("cod_viagem"));
        if (!codigo.isEmpty()) {
            vStatusCode = status;
            // Status and trip code are written in one statement, so the load list can't be marked
            // '1' without the code that AtualizarViagem and CancelarViagem need.
            Grava(QStringLiteral("UPDATE KALDO_VEN.ROMANEIO SET STATUS_MONITORAMENTO = '1', "
                                 "ID_VIAGEM_TRAFEGUS = CAST(:id_viagem_trafegus AS numeric) "
                                 "WHERE SEQUENCIAL_ROMANEIO = :sequencial_romaneio"),
                  [&](TQuery& q) {
                      q.ParamByName(QStringLiteral("id_viagem_trafegus")).SetAsString(codigo);
                      q.ParamByName(QStringLiteral("sequencial_romaneio")).SetAsFloat(vSequencialRomaneio);
                  });
            exibirLog(QStringLiteral("Viagem enviado com sucesso!"), clGreen);
            vMsgRetorno = QStringLiteral("Sucesso");
            vViagemFaturada = true;
            GravaLogIntegracao(ARecurso, 0, identificador, retorno, corpo, N, status, AIdAPI);
            return true;
        }
        exibirLog(mensagem, clRed);
        // Keeps OperacaoEnviaTrafegus from confirming a trip that was not created.
        vErro = true;
        vMsgRetorno = QStringLiteral("Falha");
        GravaLogIntegracao(ARecurso, 0, identificador, retorno, corpo, N, 999, AIdAPI);
        return true;
    } catch (...) {
        vStatusCode = restResponse->StatusCode();
        vRecurso = QStringLiteral("InserirViagem");
        vJsonEnvio = corpo;
        vIdentificador = identificador;
        vMsgRetorno = QStringLiteral("Falha");
        exibirLog(QStringLiteral("Atenção! Falha no Envio de Viagem - ") + mensagem, clRed);
        // The original exception goes on to the caller, unlike in AtualizarViagem, which replaces
        // it with an abort.
        throw;
    }
}

namespace {
// Confirmation and cancellation send the same document to a trip's address and differ only in the
// new status, 1 or 2. These are the service's numbers; the load list's own status is set
// separately, to 2 or 3.
const char* kCorpoEfetiva = R"( {"status_viagem": {"id_novo_status": 1}})";
const char* kCorpoCancela = R"( {"status_viagem": {"id_novo_status": 2}})";
} // namespace

bool TF_IntegracaoMonitoramentoViagens::AtualizarViagem(const QString& ARecurso, double AIdAPI) {
    BuscaRecurso(QStringLiteral("Efetivando Viagem"), ARecurso, AIdAPI, QStringLiteral("AtualizarViagem"));
    // Reopened because InserirViagem wrote the trip code directly to the table, and rows fetched
    // before that don't have it.
    Reabre(Q_Romaneio, {{"codigo_empresa", vCodigoEmpresa}, {"sequencial_romaneio", vSequencialRomaneio}});
    QString viagem = Campo(Q_Romaneio, "ID_VIAGEM_TRAFEGUS");
    // Without a stored trip code the address gets "0", which keeps the path segment from being
    // empty.
    if (viagem.isEmpty()) viagem = QStringLiteral("0");
    QString endereco = Campo(Q_ParametrosIntegracao, "RECURSO");
    endereco.replace(QStringLiteral(":id_viagem"), Segmento(viagem));
    const QString corpo = QString::fromLatin1(kCorpoEfetiva);
    vMsgRetorno.clear();
    int status = 0;
    QString retorno;
    try {
        ExecutaTrafegus(QStringLiteral("PUT"), endereco, corpo, status, retorno);
        bool json = false;
        const TJson r = LeResposta(retorno, json);
        if (json) ExigeObjeto(r);
        // Only 201 counts as confirmed. Any other status that arrives without an exception, 200
        // included, takes the red branch and leaves the load list's status alone.
        if (status == 201) {
            vStatusCode = 201;
            AtualizaStatus(2);
            exibirLog(QStringLiteral("Viagem Efetivada com sucesso!"), clGreen);
            vMsgRetorno = QStringLiteral("Sucesso");
        } else {
            exibirLog(retorno, clRed);
            vMsgRetorno = QStringLiteral("Falha");
        }
        // Both outcomes are logged with the real status. A refusal here returns true and does not
        // raise vErro, so callers can tell it only by vMsgRetorno.
        GravaLogIntegracao(ARecurso, 0, QStringLiteral("Efetivando viagem"), retorno, corpo, Romaneio(), status, AIdAPI);
        return true;
    } catch (...) {
        // Holds the status of the reply when there was one, because ExecutaTrafegus fills it
        // before rethrowing.
        vStatusCode = status;
        vRecurso = QStringLiteral("AtualizarViagem");
        vJsonEnvio = corpo;
        vIdentificador = QStringLiteral("Efetivando viagem Pendente");
        vMsgRetorno = QStringLiteral("Falha");
        exibirLog(QStringLiteral("Atenção! Falha na efetivação da viagem - ") + retorno, clRed);
        // The error has been shown in red and recorded for the pending entry, so the operation
        // ends without a second message.
        Abort();
    }
}

// Follows the same steps as AtualizarViagem but handles failure differently: the exception is
// swallowed and reported as false, so the caller has to check the result.
bool TF_IntegracaoMonitoramentoViagens::CancelarViagem(const QString& ARecurso, double AIdAPI) {
    BuscaRecurso(QStringLiteral("CancelarViagem"), ARecurso, AIdAPI, QStringLiteral("CancelarViagem"));
    // The trip code is read afresh, so a trip sent since the screen loaded its rows can be
    // cancelled too.
    Reabre(Q_Romaneio, {{"codigo_empresa", vCodigoEmpresa}, {"sequencial_romaneio", vSequencialRomaneio}});
    QString viagem = Campo(Q_Romaneio, "ID_VIAGEM_TRAFEGUS");
    if (viagem.isEmpty()) viagem = QStringLiteral("0");
    QString endereco = Campo(Q_ParametrosIntegracao, "RECURSO");
    endereco.replace(QStringLiteral(":id_viagem"), Segmento(viagem));
    const QString corpo = QString::fromLatin1(kCorpoCancela);
    int status = 0;
    QString retorno;
    try {
        ExecutaTrafegus(QStringLiteral("PUT"), endereco, corpo, status, retorno);
        bool json = false;
        const TJson r = LeResposta(retorno, json);
        if (json) ExigeObjeto(r);
        if (status == 201) {
            vStatusCode = 201;
            AtualizaStatus(3);
            exibirLog(QStringLiteral("Viagem Cancelada com sucesso!"), clGreen);
            // Only an accepted cancellation is logged here. A refusal shows the reply in red and
            // still returns true, so true means that the call was completed, not that the trip was
            // cancelled.
            GravaLogIntegracao(ARecurso, 0, QStringLiteral("Cancelamento viagem"), retorno, corpo, Romaneio(), 201, AIdAPI);
        } else {
            exibirLog(retorno, clRed);
        }
        return true;
    } catch (...) {
        vStatusCode = status;
        vRecurso = QStringLiteral("CancelarViagem");
        vJsonEnvio = corpo;
        vIdentificador = QStringLiteral("Cancelamento viagem Pendente");
        exibirLog(QStringLiteral("Atenção! Falha no cancelamento da viagem - ") + retorno +
                      QStringLiteral(", verique no console de integração"),
                  clRed);
        return false;
    }
}

// ---------------------------------------------------------------- dispatch
bool TF_IntegracaoMonitoramentoViagens::OperacaoEnviaTrafegus(double AIdAPI) {
    // Each step is tested twice because a refused insertion returns true and is visible only in
    // vErro. The flag is not cleared here, so one left over from an earlier operation ends the
    // chain after the first search. Failed calls leave by exception and skip the remaining steps.
    if (!BuscarVeiculoTrafegus(QStringLiteral("BuscarVeiculo"), AIdAPI) || vErro) return false;
    if (!BuscarMotorista(QStringLiteral("BuscarMotorista"), AIdAPI) || vErro) return false;
    // Runs only for a load list with an assistant; otherwise the chain goes straight to the
    // carrier.
    if (Campo(Q_BuscaAjudanteRomaneio, "POSSUI_ENTREGADOR") == QLatin1String("1") &&
        (!BuscarAjudante(QStringLiteral("BuscarAjudante"), AIdAPI) || vErro))
        return false;
    if (!BuscarTransportador(QStringLiteral("BuscarTransportador"), AIdAPI) || vErro) return false;
    // The trip comes after the master records it refers to by plate and document, and before the
    // confirmation, which needs the trip code stored by this step.
    if (!InserirViagem(QStringLiteral("InserirViagem"), AIdAPI) || vErro) return false;
    return AtualizarViagem(QStringLiteral("AtualizarViagem"), AIdAPI);
}

} // namespace kaldo

/*
 * Sends a load list to an external trip monitoring service, follows it up there and cancels it,
 * with the service chosen by a layout letter: P, T or X. Showing the form reads the company's
 * parameters, picks the API id for the layout and loads the load list. A click runs one operation
 * through ExecutaBotao; Envia, Resolve and Cancela first validate, then authenticate, then call
 * the service, with the X work handed to the Ravex object. Requests share one REST client, request
 * and response, and failing steps leave their details in members such as vStatusCode and
 * vIdentificador, from which ExecutaBotao writes the log row. The status stored with the load list
 * decides which button may act next.
 */
#include "integrations/U_IntegracaoMonitoramentoViagens.h"
#include "integrations/U_TokenIntegracao.h"
#include "core/U_SegredosInstalacao.h"

#include "integrations/U_IntegracaoMonitoramentoRavex.h"

#include "platform/db/db.h"
#include "platform/net/Json.h"
#include "platform/net/REST.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Formats.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ui.h"

#include <nlohmann/json.hpp>

#include <QUrl>

#include <cmath>

namespace kaldo {

using namespace vcl;

// The destructor sets this back to null when it still points at the form being destroyed, so it
// can be tested before use.
TF_IntegracaoMonitoramentoViagens* F_IntegracaoMonitoramentoViagens = nullptr;

namespace {

// The function-local static is built on first use, so a registration made during start-up finds it
// ready whatever the initialisation order. The reference lets RegistraLogCentroDocumentos replace
// the content in place.
TLogCentroDocumentos& LogCentro() {
    static TLogCentroDocumentos log;
    return log;
}

const char* kDataBase = "Data_Base";
// ExecutaBotao compares this with the exception text to tell a deliberate Abort from a real error,
// so it has to match the message Abort raises.
const char* kAbortado = "Operation aborted";
// Here nn stands for minutes and mm for the month, while the SQL masks write minutes as mi. The
// text built with this format is parsed by TO_TIMESTAMP with 'dd/mm/yyyy hh24:mi:ss', so the two
// must change together.
const char* kFormatoPonteiro = "dd/mm/yyyy hh:nn:ss";

// The query comes back closed, with its text set; the caller binds the parameters before opening
// it.
TQuery* Consulta(TComponent* dono, const char* nome, const QString& sql) {
    auto* q = Make<TQuery>(dono, QString::fromLatin1(nome));
    q->SetDatabaseName(QString::fromLatin1(kDataBase));
    q->SQL().SetText(sql);
    return q;
}

// One statement on the shared session (no transaction of its own).
void Grava(const QString& sql, const std::function<void(TQuery&)>& binds) {
    TQuery q;
    q.SetDatabaseName(QString::fromLatin1(kDataBase));
    q.SQL().SetText(sql);
    // The parameters are named in the statement, so they are bound after the text is set and
    // before it runs.
    binds(q);
    q.ExecSQL();
}

QString Texto(TQuery* q, const char* campo) { return q->FieldByName(QString::fromLatin1(campo))->AsString(); }
bool Nulo(TQuery* q, const char* campo) { return q->FieldByName(QString::fromLatin1(campo))->IsNull(); }

// Calls in this unit pass 0, so their log identifiers end in INCLUSÃO. A code outside 0 to 3 reads
// as PATCH, not as an error.
QString PalavraOperacao(int codigo) {
    switch (codigo) {
    case 0: return QStringLiteral("INCLUSÃO");
    case 1: return QStringLiteral("ALTERAÇÃO");
    case 2: return QStringLiteral("CONSULTA");
    case 3: return QStringLiteral("EXCLUSÃO");
    default: return QStringLiteral("PATCH");
    }
}

QString Agora() { return FormatDateTime(QString::fromLatin1(kFormatoPonteiro), Now()); }

// The pointer refers into j, so it is valid only while j lives and that entry stays in place. Null
// means that j is no object or lacks the key; a key holding a JSON null still gives a pointer.
const TJson* ObjetoDe(const TJson& j, const char* chave) {
    if (!j.is_object()) return nullptr;
    auto it = j.find(chave);
    return it == j.end() ? nullptr : &*it;
}

// The text of a plain JSON value as the finder gives it.
QString ValorTexto(const TJson& v) {
    // Strings are taken out directly because dump would keep their quotes. Other values use their
    // JSON form: 12 becomes "12" and true becomes "true".
    if (v.is_string()) return QString::fromStdString(v.get<std::string>());
    if (v.is_null()) return QString();
    return QString::fromStdString(v.dump());
}

// Searches depth first and stops at the first match, so for "b" in {"a":{"b":1},"b":2} it finds 1.
// Names are compared trimmed and without regard to case. A key whose value is an object or array
// is not matched itself; the search just goes into that value. On false, achado is left untouched.
bool BuscaChave(const TJson& o, const QString& chave, QString& achado) {
    for (auto it = o.begin(); it != o.end(); ++it) {
        const TJson& v = it.value();
        if (v.is_object()) {
            if (BuscaChave(v, chave, achado)) return true;
        } else if (v.is_array()) {
            // Only the first element of an array is searched, and it must be an object. An empty
            // array or a list such as [5] ends the whole search by exception, even if the key
            // comes later; getCamposJsonString turns that into an empty result.
            if (v.empty() || !v.front().is_object()) throw EJSONException(QStringLiteral("array"));
            if (BuscaChave(v.front(), chave, achado)) return true;
        } else if (QString::fromStdString(it.key()).trimmed().compare(chave, Qt::CaseInsensitive) == 0) {
            achado = ValorTexto(v);
            return true;
        }
    }
    return false;
}

} // namespace

// Replaces both callbacks at once. exibirLog looks them up for each message, so the change holds
// from the next message on.
void RegistraLogCentroDocumentos(TLogCentroDocumentos log) { LogCentro() = std::move(log); }

// The order matters: the REST objects and queries exist before the labels are bound to them and
// before Ravex receives the form.
TF_IntegracaoMonitoramentoViagens::TF_IntegracaoMonitoramentoViagens(TComponent* owner) : TF_Single_Form(owner) {
    SetName(QStringLiteral("F_IntegracaoMonitoramentoViagens"));
    SetCaption(QStringLiteral("Integração Monitoramento de Viagens"));
    SetClientWidth(640);
    SetClientHeight(420);
    SetPosition(poScreenCenter);

    pnlRomaneio = Make<TPanel>(this, this, QStringLiteral("pnlRomaneio"));
    pnlRomaneio->SetAlign(alTop);
    pnlRomaneio->SetHeight(34);
    pnlRomaneio->SetCaption(QString());
    dbRomaneio = Make<TDBText>(this, pnlRomaneio, QStringLiteral("dbRomaneio"), {8, 9, 90, 17});
    dbCodTransportador = Make<TDBText>(this, pnlRomaneio, QStringLiteral("dbCodTransportador"), {104, 9, 70, 17});
    dbTransportador = Make<TDBText>(this, pnlRomaneio, QStringLiteral("dbTransportador"), {180, 9, 340, 17});
    dbPlaca = Make<TDBText>(this, pnlRomaneio, QStringLiteral("dbPlaca"), {528, 9, 100, 17});

    pnlOperacoes = Make<TGroupBox>(this, this, QStringLiteral("pnlOperacoes"));
    pnlOperacoes->SetAlign(alBottom);
    pnlOperacoes->SetHeight(56);
    pnlOperacoes->SetCaption(QStringLiteral("Operações"));
    // Captions are read as UTF-8 to keep any accents, whereas component names are plain Latin-1
    // text.
    auto botao = [&](const char* nome, const char* caption, TBounds r, bool visivel) {
        auto* b = Make<TButton>(this, pnlOperacoes, QString::fromLatin1(nome), r);
        b->SetCaption(QString::fromUtf8(caption));
        b->SetVisible(visivel);
        return b;
    };
    btn_Envia = botao("btn_Envia", "Envia", {6, 20, 75, 25}, true);
    btnCorrige = botao("btnCorrige", "Resolve", {81, 20, 75, 25}, true);
    btnCancela = botao("btnCancela", "Cancela", {156, 20, 75, 25}, true);
    // Created hidden: nothing in the system shows them.
    btnEnviaCarga = botao("btnEnviaCarga", "Envia Carga", {240, 20, 95, 25}, false);
    btnEnviaPedidos = botao("btnEnviaPedidos", "Envia Pedidos", {336, 20, 95, 25}, false);
    btnProcessaRetorno = botao("btnProcessaRetorno", "Processa Retorno", {432, 20, 105, 25}, false);
    btnCancelaRota = botao("btnCancelaRota", "Cancelar Rotas", {538, 20, 95, 25}, false);

    gbProgresso = Make<TGroupBox>(this, this, QStringLiteral("gbProgresso"));
    gbProgresso->SetAlign(alClient);
    gbProgresso->SetCaption(QStringLiteral("Progresso"));
    memoRetorno = Make<TRichEdit>(this, gbProgresso, QStringLiteral("memoRetorno"));
    memoRetorno->SetAlign(alClient);
    // Read-only for the user; exibirLog still appends to it from code.
    memoRetorno->SetReadOnly(true);
    memoRetorno->SetScrollBars(ssVertical);

    restClient = Make<TRESTClient>(this, QStringLiteral("restClient"));
    restResponse = Make<TRESTResponse>(this, QStringLiteral("restResponse"));
    restRequest = Make<TRESTRequest>(this, QStringLiteral("restRequest"));
    restRequest->Client = restClient;
    restRequest->Response = restResponse;
    // Both authenticators live as long as the form. Autenticacao fills one of them and attaches it
    // to restClient: the bearer token for layouts P and X, user and password otherwise.
    HTTPBasicAuthenticator = Make<THTTPBasicAuthenticator>(this, QStringLiteral("HTTPBasicAuthenticator"));
    OAuth2Authenticator = Make<TOAuth2Authenticator>(this, QStringLiteral("OAuth2Authenticator"));
    OAuth2Authenticator->TokenType = TOAuth2TokenType::ttBEARER;

    // A company may have no row here. Layout then gives an empty text, FormShow keeps API id 0 and
    // ValidaParametrizacao treats the parameters as missing.
    Q_Parametros = Consulta(this, "Q_Parametros", QStringLiteral(R"(SELECT P.LAYOUT_INTEGRACAO, P.ID_API_CARGA_PATHFIND, P.ID_API_CARGA_TRAFEGUS, P.CODIGO_PGR_PADRAO,
       P.ID_API_RAVEX, P.ID_EMPRESA_RAVEX, P.ID_EMBARCADOR_RAVEX
  FROM KALDO_VEN.PARAMETROS P
 WHERE P.CODIGO_EMPRESA = :codigo_empresa)"));
    // Two resources of one name: the first by key, always the same.
    Q_ParametrosIntegracao = Consulta(this, "Q_ParametrosIntegracao", QStringLiteral(R"(SELECT A.ID_INTEGRACAO_API,
       A.NOME INTEGRACAO,
       TRIM(A.DOMINIO) OPERADOR,
       A.USUARIO,
       UPPER(R.NOME_RECURSO) NOME_RECURSO,
       CONCAT(A.URL, R.STORED_PROCEDURE) RECURSO,
       R.ID_INTEGRACAO_RECURSO,
       TO_CHAR(R.PONTEIRO_INTEGRACAO, 'dd/mm/yyyy hh24:mi:ss') "dataInicial"
  FROM KALDO_MAT.INTEGRACAO_API A
  JOIN KALDO_MAT.INTEGRACAO_RECURSO R ON R.ID_INTEGRACAO_API = A.ID_INTEGRACAO_API
 WHERE A.ID_INTEGRACAO_API = :id_integracao_api
   AND UPPER(R.NOME_RECURSO) = UPPER(:nome_recurso)
 ORDER BY R.ID_INTEGRACAO_RECURSO
 LIMIT 1)"));
    // VALIDADE_TOKEN is the resource's pointer plus 120 minutes, so a pointer at 10:00:00 gives
    // 12:00:00. Passing the pointer through text and back drops fractions of a second, which keeps
    // it comparable with the time from Agora. GravaLogIntegracao moves the pointer, and the filter
    // and ordering match those of Q_ParametrosIntegracao so that both read the same resource row.
    Q_ValidaToken = Consulta(this, "Q_ValidaToken", QStringLiteral(R"(SELECT R.PONTEIRO_INTEGRACAO PONTEIRO,
       TO_CHAR(TO_TIMESTAMP(TO_CHAR(R.PONTEIRO_INTEGRACAO, 'dd/mm/yyyy hh24:mi:ss'), 'dd/mm/yyyy hh24:mi:ss')
               + INTERVAL '120 minutes', 'dd/mm/yyyy hh24:mi:ss') VALIDADE_TOKEN,
       R.FREQUENCIA
  FROM KALDO_MAT.INTEGRACAO_API A
  JOIN KALDO_MAT.INTEGRACAO_RECURSO R ON R.ID_INTEGRACAO_API = A.ID_INTEGRACAO_API
 WHERE A.ID_INTEGRACAO_API = :id_integracao_api
   AND UPPER(R.NOME_RECURSO) = UPPER(:nome_recurso)
 ORDER BY R.ID_INTEGRACAO_RECURSO
 LIMIT 1)"));
    // Gives one row per order, lowest order first; Endereco and the validation message rely on
    // that first row. The vehicle and order joins are inner, so a load list lacking either yields
    // nothing, while a missing driver just leaves nulls. A missing route reads as 0, and
    // ROTA_MONITORAMENTO_PENDENTE tells it from a stored one. Order numbers are padded to 15
    // digits, so 123 becomes 000000000000123. A TIPO_RODADO outside the six listed codes gives
    // null.
    Q_Romaneio = Consulta(this, "Q_Romaneio", QStringLiteral(R"(SELECT COALESCE(R.ID_VIAGEM_TRAFEGUS, 0) ID_VIAGEM_TRAFEGUS,
       COALESCE(P.ROTA_MONITORAMENTO_ID, 0) ROTA_MONITORAMENTO_ID,
       LPAD(CAST(P.SEQUENCIAL_PEDIDO AS varchar), 15, '0') SEQUENCIAL_PEDIDO,
       COALESCE(R.STATUS_MONITORAMENTO, '0') STATUS_MONITORAMENTO,
       R.SEQUENCIAL_ROMANEIO,
       CASE WHEN P.ROTA_MONITORAMENTO_ID IS NULL THEN 1 ELSE 0 END ROTA_MONITORAMENTO_PENDENTE,
       R.CODIGO_VEICULO,
       R.CODIGO_MOTORISTA,
       REPLACE(R.PLACA_VEICULO, ' ', '') PLACA_VEICULO,
       CASE E.TIPO_RODADO WHEN '00' THEN 1 WHEN '03' THEN 2 WHEN '01' THEN 3
                          WHEN '04' THEN 5 WHEN '05' THEN 6 WHEN '02' THEN 7 END TIPO_RODADO,
       EN.CPF_CNPJ CPF_CNPJ_MOTORISTA,
       F.NOME,
       F.ID_ENTIDADE ID_ENTIDADE_MOTORISTA,
       F.ID_MOTORISTA_TRAFEGUS,
       R.POLYLINE_ROTEIRIZADOR
  FROM KALDO_VEN.ROMANEIO R
  JOIN KALDO_FRO.EQUIPAMENTO E ON E.CODIGO_EQUIPAMENTO = R.CODIGO_VEICULO
  JOIN KALDO_VEN.PEDIDO P ON P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO
  LEFT JOIN KALDO_RH.FUNCIONARIO F ON F.CODIGO_FUNCIONARIO = R.CODIGO_MOTORISTA
  LEFT JOIN KALDO_VEN.ENTIDADE EN ON EN.ID_ENTIDADE = F.ID_ENTIDADE
 WHERE R.CODIGO_EMPRESA = :codigo_empresa
   AND R.SEQUENCIAL_ROMANEIO = :sequencial_romaneio
 ORDER BY P.SEQUENCIAL_PEDIDO)"));
    // Kept apart from Q_Romaneio so that the validation can read the current status on a click
    // without reloading the displayed rows. A null status counts as '0', not sent.
    Q_ValidaStatusRomaneio = Consulta(this, "Q_ValidaStatusRomaneio", QStringLiteral(R"(SELECT COALESCE(R.STATUS_MONITORAMENTO, '0') STATUS_MONITORAMENTO
  FROM KALDO_VEN.ROMANEIO R
 WHERE R.CODIGO_EMPRESA = :codigo_empresa
   AND R.SEQUENCIAL_ROMANEIO = :sequencial_romaneio)"));
    // Lists just the orders that lack a route id, so an empty result is the good outcome.
    Q_ValidaRotaIdRomaneio = Consulta(this, "Q_ValidaRotaIdRomaneio", QStringLiteral(R"(SELECT P.ROTA_MONITORAMENTO_ID, P.SEQUENCIAL_PEDIDO
  FROM KALDO_VEN.ROMANEIO R
  JOIN KALDO_VEN.PEDIDO P ON P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO
 WHERE R.CODIGO_EMPRESA = :codigo_empresa
   AND R.SEQUENCIAL_ROMANEIO = :sequencial_romaneio
   AND P.ROTA_MONITORAMENTO_ID IS NULL
 ORDER BY P.SEQUENCIAL_PEDIDO)"));
    // DISTINCT makes orders that share a route and point count once. Sorting by route first means
    // that ConfirmarCarregamento, which takes the route from the current row, starts with the
    // lowest one.
    Q_ValidaRotaMonitoramentoPOI = Consulta(this, "Q_ValidaRotaMonitoramentoPOI", QStringLiteral(R"(SELECT DISTINCT P.ROTA_MONITORAMENTO_ID, P.ROTA_MONITORAMENTO_POI
  FROM KALDO_VEN.ROMANEIO R
  JOIN KALDO_VEN.PEDIDO P ON P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO
 WHERE R.CODIGO_EMPRESA = :codigo_empresa
   AND R.SEQUENCIAL_ROMANEIO = :sequencial_romaneio
   AND P.ROTA_MONITORAMENTO_POI IS NOT NULL
 ORDER BY P.ROTA_MONITORAMENTO_ID, P.ROTA_MONITORAMENTO_POI)"));

    CriaConsultasTrafegus();

    DS_Romaneio = Make<TDataSource>(this, QStringLiteral("DS_Romaneio"));
    DS_Romaneio->SetDataSet(Q_Romaneio);
    // The four labels follow the current row of Q_Romaneio. CarregaDadosRomaneio rebinds the
    // driver labels for layout P.
    for (auto [c, campo] : {std::pair{dbRomaneio, "SEQUENCIAL_ROMANEIO"}, {dbCodTransportador, "ID_ENTIDADE_MOTORISTA"},
                            {dbTransportador, "NOME"}, {dbPlaca, "PLACA_VEICULO"}}) {
        c->SetDataSource(DS_Romaneio);
        c->SetDataField(QString::fromLatin1(campo));
    }

    OnShow = Method(this, &TF_IntegracaoMonitoramentoViagens::FormShow);
    btn_Envia->OnClick = Method(this, &TF_IntegracaoMonitoramentoViagens::btn_EnviaClick);
    btnCorrige->OnClick = Method(this, &TF_IntegracaoMonitoramentoViagens::btnCorrigeClick);
    btnCancela->OnClick = Method(this, &TF_IntegracaoMonitoramentoViagens::btnCancelaClick);
    btnEnviaCarga->OnClick = Method(this, &TF_IntegracaoMonitoramentoViagens::btnEnviaCargaClick);
    btnEnviaPedidos->OnClick = Method(this, &TF_IntegracaoMonitoramentoViagens::btnEnviaPedidosClick);
    btnProcessaRetorno->OnClick = Method(this, &TF_IntegracaoMonitoramentoViagens::btnProcessaRetornoClick);
    btnCancelaRota->OnClick = Method(this, &TF_IntegracaoMonitoramentoViagens::btnCancelaRotaClick);
    // A plain pointer owned by this form and released in the destructor.
    Ravex = new TMonitoramentoRavex(this);
}

TF_IntegracaoMonitoramentoViagens::~TF_IntegracaoMonitoramentoViagens() {
    if (F_IntegracaoMonitoramentoViagens == this) F_IntegracaoMonitoramentoViagens = nullptr;
    // Ravex was given a pointer to this form, so it is deleted in the destructor body, before the
    // base class part of the form is torn down.
    delete Ravex;
}

QString TF_IntegracaoMonitoramentoViagens::Layout() const {
    // Safe to call before FormShow has opened the parameters: the result is then an empty text,
    // which equals none of the layout letters.
    return Q_Parametros->Active() && !Q_Parametros->IsEmpty() ? Texto(Q_Parametros, "LAYOUT_INTEGRACAO") : QString();
}

// The number is held as a double. Format 'f' with no decimals writes 1234567 in full, where the
// default would give 1.23457e+06.
QString TF_IntegracaoMonitoramentoViagens::Romaneio() const { return QString::number(vSequencialRomaneio, 'f', 0); }

// This is the status as read by the last ValidaParametrizacao. AtualizaStatus does not refresh it,
// so the operations read it right after validating and before changing anything.
QString TF_IntegracaoMonitoramentoViagens::StatusValidado() const {
    return Q_ValidaStatusRomaneio->Active() && !Q_ValidaStatusRomaneio->IsEmpty()
               ? Texto(Q_ValidaStatusRomaneio, "STATUS_MONITORAMENTO")
               : QString();
}

// ------------------------------------------------------------------ loading
void TF_IntegracaoMonitoramentoViagens::FormShow(TObject* Sender) {
    TF_Single_Form::FormShow(Sender);
    Q_Parametros->Close();
    // vCodigoEmpresa, vSequencialRomaneio and vForm must be filled in before the form is shown,
    // since loading depends on them.
    Q_Parametros->ParamByName(QStringLiteral("codigo_empresa")).SetAsFloat(vCodigoEmpresa);
    Q_Parametros->Open();
    const QString layout = Layout();
    // Cleared first because the form can be shown again; a layout other than P, T or X then ends
    // with 0 rather than the id of an earlier showing.
    vIdApi = 0;
    auto id = [&](const char* campo) { return Q_Parametros->IsEmpty() ? 0 : Q_Parametros->FieldByName(QString::fromLatin1(campo))->AsInteger(); };
    if (layout == QLatin1String("P")) vIdApi = id("ID_API_CARGA_PATHFIND");
    else if (layout == QLatin1String("T")) vIdApi = id("ID_API_CARGA_TRAFEGUS");
    else if (layout == QLatin1String("X")) vIdApi = id("ID_API_RAVEX");
    // Layout X loads the load list only when vForm is "Faturamento"; the other layouts load it in
    // any case.
    if (!(layout == QLatin1String("X") && vForm != QLatin1String("Faturamento")))
        CarregaDadosRomaneio(vCodigoEmpresa, vSequencialRomaneio);
}

// Both arguments are unnamed and unused: the rows loaded are those of vCodigoEmpresa and
// vSequencialRomaneio, whatever the caller passes.
void TF_IntegracaoMonitoramentoViagens::CarregaDadosRomaneio(double, double) {
    Q_Romaneio->Close();
    Q_Romaneio->ParamByName(QStringLiteral("codigo_empresa")).SetAsFloat(vCodigoEmpresa);
    Q_Romaneio->ParamByName(QStringLiteral("sequencial_romaneio")).SetAsFloat(vSequencialRomaneio);
    Q_Romaneio->Open();
    // Layout P shows the driver's own code in place of the entity id bound in the constructor. The
    // test needs Q_Parametros open, which FormShow sees to.
    if (Layout() == QLatin1String("P")) {
        dbCodTransportador->SetDataField(QStringLiteral("CODIGO_MOTORISTA"));
        dbTransportador->SetDataField(QStringLiteral("NOME"));
    }
    if (Layout() == QLatin1String("T")) AbreConsultasTrafegus();
}

// --------------------------------------------------------------- validation
bool TF_IntegracaoMonitoramentoViagens::ValidaParametrizacao(const QString& AIntegracao, double) {
    // Reopened on each validation, because an earlier click may have changed the stored status.
    // The operations later get this same value through StatusValidado.
    Q_ValidaStatusRomaneio->Close();
    Q_ValidaStatusRomaneio->ParamByName(QStringLiteral("codigo_empresa")).SetAsFloat(vCodigoEmpresa);
    Q_ValidaStatusRomaneio->ParamByName(QStringLiteral("sequencial_romaneio")).SetAsFloat(vSequencialRomaneio);
    Q_ValidaStatusRomaneio->Open();
    const QString status = StatusValidado();
    const QString N = Romaneio();
    // ExecutaBotao sets actionButton before the operation starts. The comparisons below use its
    // exact texts, "Envia", "Resolve" and "Cancela", so renaming an action there switches off its
    // checks here.
    const QString& botao = actionButton;
    const bool P = AIntegracao == QLatin1String("P"), T = AIntegracao == QLatin1String("T"),
               X = AIntegracao == QLatin1String("X");
    bool ok = true;
    // Records and displays a failure but does not stop the method, so one pass can show several
    // messages; the members then hold the details of the last one.
    auto falha = [&](const QString& recurso, const QString& identificador, const QString& mensagem) {
        // 999 is not an HTTP status but the marker for failures found on this side, which
        // SituacaoLog words as "Integração Pendente (Falha)".
        vStatusCode = 999;
        vRecurso = recurso;
        vJsonEnvio.clear();
        vIdentificador = identificador;
        exibirLog(mensagem, clRed);
        vErro = true;
        ok = false;
    };
    const bool vazio = Q_Parametros->IsEmpty();
    // Tests for a missing row first, so a company without parameters counts as having every field
    // null.
    auto nulo = [&](const char* campo) { return vazio || Nulo(Q_Parametros, campo); };
    const QString semApi = QStringLiteral("Atenção, API para comunicação com sistema de monitoramento não parametrizada. "
                                          "Verifique nos Parâmetros Comerciais, aba Sistema Monitoramento");
    const QString parametrizacao = QStringLiteral("Parametrização"), apiNaoEncontrada = QStringLiteral("API não encontrada");
    if (P) {
        if (nulo("ID_API_CARGA_PATHFIND")) {
            falha(parametrizacao, apiNaoEncontrada, semApi);
        } else {
            // The status may hold the letter "P" written elsewhere: a text that
            // is no number reads as 0 rather than failing.
            bool numero = false;
            // " 3 " reads as 3 after trimming. For layout P, 3 means released, and only such a
            // trip may be cancelled; 0, 1, 2 or a text are refused for Cancela.
            int s = status.trimmed().toInt(&numero);
            if (!numero) s = 0;
            if (s != 3 && botao == QLatin1String("Cancela"))
                falha(QStringLiteral("Validação Romaneio "), QStringLiteral("Viagem não liberada"),
                      QStringLiteral("Atenção viagem não liberada!"));
        }
    }
    if (X && nulo("ID_API_RAVEX")) falha(parametrizacao, apiNaoEncontrada, semApi);
    if (T) {
        if (nulo("ID_API_CARGA_TRAFEGUS")) falha(parametrizacao, apiNaoEncontrada, semApi);
        else if (nulo("CODIGO_PGR_PADRAO"))
            falha(parametrizacao, QStringLiteral("Código PGR Padrão não encontrada"),
                  QStringLiteral("Atenção, Código PGR Padrão para comunicação com sistema de monitoramento não "
                                 "parametrizada. Verifique nos Parâmetros Comerciais, aba Sistema Monitoramento"));
        // The same digits mean different things per layout: for T, 1 is a scheduled trip and 3 a
        // cancelled one, while for P, 3 is a released one. Keep the two sets of rules apart when
        // changing either.
        if (status == QLatin1String("1") && botao == QLatin1String("Envia"))
            falha(QStringLiteral("Validação Romaneio Trafegus"), N,
                  QStringLiteral("Atenção Viagem Agendada, utilize a opção resolve!"));
        if (status == QLatin1String("3") && botao == QLatin1String("Cancela"))
            falha(QStringLiteral("Validação Romaneio Trafegus"), N, QStringLiteral("Atenção, Viagem Cancelada"));
    }
    const QString validacao = P ? QStringLiteral("Validação Romaneio Pathfind") : QStringLiteral("Validação Romaneio Trafegus");
    // Resolve continues a trip that was already sent, so status 0 sends the user to Envia instead.
    // Layout X is exempt from this check.
    if (!X && status == QLatin1String("0") && botao == QLatin1String("Resolve"))
        falha(validacao, N, QStringLiteral("Atenção, viagem não enviada, utilize o botão Envia"));
    if (P || T) {
        // Status 3 is final for both layouts as far as Envia and Resolve go; only the wording
        // differs, released for P and cancelled for T.
        if (status == QLatin1String("3") && (botao == QLatin1String("Envia") || botao == QLatin1String("Resolve")))
            falha(validacao, N, P ? QStringLiteral("Viagem Liberada") : QStringLiteral("Atenção Viagem Cancelada"));
        // Status 2 means that the request is already with the service, so a second Envia is
        // refused. With status 1, layout P may still use Envia, and ConfirmarCarregamento then
        // runs again.
        if (status == QLatin1String("2") && botao == QLatin1String("Envia"))
            falha(validacao, N,
                  P ? QStringLiteral("Viagem em Liberação, utilize a opção Resolve") : QStringLiteral("Atenção Viagem Enviada!"));
    }
    if (P) {
        // Both queries are closed and rebound even if just the first gets opened below. That way
        // the point query cannot keep rows of an earlier load list for ConfirmarCarregamento to
        // send.
        for (TQuery* q : {Q_ValidaRotaIdRomaneio, Q_ValidaRotaMonitoramentoPOI}) {
            q->Close();
            q->ParamByName(QStringLiteral("codigo_empresa")).SetAsFloat(vCodigoEmpresa);
            q->ParamByName(QStringLiteral("sequencial_romaneio")).SetAsFloat(vSequencialRomaneio);
        }
        Q_ValidaRotaIdRomaneio->Open();
        // One order without a route id is enough to refuse the whole load list; the message names
        // the lowest such order.
        if (!Q_ValidaRotaIdRomaneio->IsEmpty())
            falha(QStringLiteral("Validação Romaneio"), QStringLiteral("Pedido sem id de monitoramento"),
                  QStringLiteral("Atenção, pedido ") + Texto(Q_ValidaRotaIdRomaneio, "SEQUENCIAL_PEDIDO") +
                      QStringLiteral(" não possui id de monitoramento informado "));
        // Opened only if nothing has failed so far, so a user with an earlier problem does not
        // also get the message about points.
        if (ok) {
            Q_ValidaRotaMonitoramentoPOI->Open();
            // Fails only when no order of the load list has a point. With three orders and a point
            // on one of them, the check passes.
            if (Q_ValidaRotaMonitoramentoPOI->IsEmpty()) {
                // The rule concerns the whole load list: it names its first order, unpadded.
                QString pedido;
                if (Q_Romaneio->Active() && !Q_Romaneio->IsEmpty()) {
                    TPeekScope p(*Q_Romaneio, 0);
                    // Reading the padded text as a number drops the zeros: 000000000000123 is
                    // shown as 123.
                    pedido = QString::number(Q_Romaneio->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->AsFloat(), 'f', 0);
                }
                falha(QStringLiteral("Validação Romaneio"), QStringLiteral("Pedido sem poi de monitoramento"),
                      QStringLiteral("Atenção, pedido ") + pedido + QStringLiteral(" não possui poi de monitoramento informado "));
            }
        }
    }
    return ok;
}

// ----------------------------------------------------------- authentication
bool TF_IntegracaoMonitoramentoViagens::Autenticacao(const QString& ARecurso, double AIdAPI) {
    // There are three ways out: true with restClient carrying the right authenticator, false after
    // a token request that failed and was logged here, or Abort when the user, password or
    // resource is not configured.
    const QString N = Romaneio();
    Q_ParametrosIntegracao->Close();
    Q_ParametrosIntegracao->ParamByName(QStringLiteral("id_integracao_api")).SetAsFloat(AIdAPI);
    Q_ParametrosIntegracao->ParamByName(QStringLiteral("nome_recurso")).SetAsString(ARecurso);
    Q_ParametrosIntegracao->Open();
    bool falhou = false;
    // Only notes the failure, so that both checks below can report before the single Abort.
    auto falha = [&](const QString& identificador, const QString& mensagem) {
        vStatusCode = 999;
        vRecurso = QStringLiteral("Authenticate");
        vJsonEnvio.clear();
        vIdentificador = identificador;
        exibirLog(mensagem, clRed);
        vErro = true;
        falhou = true;
    };
    // The password is not a column of the query; SenhaIntegracao supplies it by API id.
    if (Nulo(Q_ParametrosIntegracao, "USUARIO") || SenhaIntegracao(AIdAPI).isEmpty())
        falha(QStringLiteral("Autenticação Pendente"),
              QStringLiteral("Atenção, recurso login não parametrizado no Console de Integração"));
    // The query returns the name in upper case, so the requested one is raised too: "Authenticate"
    // is compared as "AUTHENTICATE".
    if (Texto(Q_ParametrosIntegracao, "NOME_RECURSO") != ARecurso.toUpper())
        falha(QStringLiteral("Recurso Pendente"), QStringLiteral("Atenção, recurso ") + ARecurso +
                                                      QStringLiteral(" não parametrizado na API ") +
                                                      QString::number(AIdAPI, 'f', 0) +
                                                      QStringLiteral(", verifique no console de Integração."));
    // Leaves by exception rather than with false, so ExecutaBotao writes the failure to the log
    // from the members set above.
    if (falhou) Abort();

    const QString layout = Layout();
    const QString usuario = Texto(Q_ParametrosIntegracao, "USUARIO"), senha = SenhaIntegracao(AIdAPI);
    // The remaining layouts, T among them, use basic authentication. Nothing is sent at this
    // point, so wrong credentials show up only with the first real request.
    if (layout != QLatin1String("P") && layout != QLatin1String("X")) {
        HTTPBasicAuthenticator->Username = usuario;
        HTTPBasicAuthenticator->Password = senha;
        restClient->Authenticator = HTTPBasicAuthenticator;
        return true;
    }
    const bool ravex = layout == QLatin1String("X");

    Q_ValidaToken->Close();
    Q_ValidaToken->ParamByName(QStringLiteral("id_integracao_api")).SetAsFloat(AIdAPI);
    Q_ValidaToken->ParamByName(QStringLiteral("nome_recurso")).SetAsString(ARecurso);
    Q_ValidaToken->Open();
    bool valido = false;
    // The token lives in this workstation's memory, never in the table.
    TTokenIntegracao guardado;
    // Reuse needs a resource row, a token held in memory for this API and a pointer to date it by.
    // TokenGuardado fills guardado while the condition is evaluated, so the block may read it.
    if (!Q_ValidaToken->IsEmpty() && TokenGuardado(AIdAPI, guardado) && !Nulo(Q_ValidaToken, "VALIDADE_TOKEN")) {
        TDateTime validade;
        // Both sides to the second: the pointer keeps no fraction.
        const TDateTime agora = StrToDateTime(Agora());
        // The limit itself still counts as valid: with a pointer at 10:00:00 the token is used at
        // 12:00:00, and a new one is requested at 12:00:01.
        if (TryStrToDateTime(Texto(Q_ValidaToken, "VALIDADE_TOKEN"), validade) && !(agora > validade)) {
            accessToken = guardado.Token;
            valido = true;
        }
    }
    if (!valido) {
        // RECURSO is the API's base address joined to the resource's own path, as built by the
        // query.
        const QString endereco = Texto(Q_ParametrosIntegracao, "RECURSO");
        // What is recorded never carries the password (or uuid) nor the token.
        QString envio, envioRegistrado;
        if (ravex) {
            // The values are percent-encoded because & and = separate the fields of a form body; a
            // password a&b travels as a%26b instead of being split.
            envio = QStringLiteral("password=") + QString::fromLatin1(QUrl::toPercentEncoding(senha)) +
                    QStringLiteral("&username=") + QString::fromLatin1(QUrl::toPercentEncoding(usuario)) +
                    QStringLiteral("&grant_type=password");
            envioRegistrado = QStringLiteral("password=***&username=") +
                              QString::fromLatin1(QUrl::toPercentEncoding(usuario)) + QStringLiteral("&grant_type=password");
        } else {
            TJson j = TJson::object();
            j["operationCode"] = Texto(Q_ParametrosIntegracao, "OPERADOR").toStdString();
            j["userCode"] = usuario.toStdString();
            j["uuid"] = senha.toStdString();
            envio = JsonTexto(j);
            // Masked only after envio was built from the same object, so the request keeps the
            // real value and the recorded text does not.
            j["uuid"] = "***";
            envioRegistrado = JsonTexto(j);
        }
        // The two services name the token field differently in their answers.
        const char* chave = ravex ? "access_token" : "token";
        int status = 0;
        QString retorno;
        bool lido = false;
        QString token, retornoRegistrado;
        // Executa returning true means that an answer came. The request counts as successful only
        // if that answer is a JSON object holding the token key.
        if (Executa(QStringLiteral("POST"), endereco, envio,
                    ravex ? QStringLiteral("application/x-www-form-urlencoded") : QStringLiteral("application/json"),
                    status, retorno)) {
            try {
                TJson r = LeJson(retorno);
                const TJson* v = ObjetoDe(r, chave);
                if (v) {
                    // The token is copied out before the mask is written, because v points into r
                    // and would otherwise read "***".
                    token = ValorTexto(*v);
                    r[chave] = "***";
                    retornoRegistrado = JsonTexto(r);
                    lido = true;
                }
            } catch (const Exception&) {
            }
        }
        // One path serves a failed transmission, an answer that is not JSON and an answer without
        // the token key; retorno holds the error or the body to display.
        if (!lido) {
            vStatusCode = status;
            vRecurso = QStringLiteral("Authenticate");
            vJsonEnvio = envioRegistrado;
            vIdentificador = QStringLiteral("Validação Token Pendente");
            exibirLog(QStringLiteral("Erro ao executar ") + retorno, clRed);
            vErro = true;
            // Logged here because returning false raises no exception, so the catch in
            // ExecutaBotao does not run. The row gets 999 whatever HTTP status arrived, which
            // marks it as pending.
            GravaLogIntegracao(QStringLiteral("Authenticate"), 0, QStringLiteral("Atualização Token Falha"), retorno,
                               envioRegistrado, N, 999, AIdAPI);
            return false;
        }
        accessToken = token;
        GuardaToken(AIdAPI, token);
        // More than a record: GravaLogIntegracao also moves the resource's pointer to the current
        // time, and that starts the 120 minutes for which the token just stored may be reused.
        // Without this call the new token would be judged by the old pointer.
        GravaLogIntegracao(QStringLiteral("Authenticate"), 0, QStringLiteral("Atualização Token"), retornoRegistrado,
                           envioRegistrado, N, status, AIdAPI);
    }
    // Reached with a stored token as well as a new one; accessToken is set on both paths.
    OAuth2Authenticator->AccessToken = accessToken;
    OAuth2Authenticator->TokenType = TOAuth2TokenType::ttBEARER;
    restClient->Authenticator = OAuth2Authenticator;
    return true;
}

// ---------------------------------------------------------- request pattern
bool TF_IntegracaoMonitoramentoViagens::Executa(const QString& metodo, const QString& endereco, const QString& corpo,
                                                const QString& tipo, int& status, QString& texto) {
    // Set aside because the client is reset next; putting it back afterwards lets the login made
    // by Autenticacao survive into each request.
    TCustomAuthenticator* autenticador = restClient->Authenticator;
    restClient->ResetToDefaults();
    restRequest->ResetToDefaults();
    restResponse->ResetToDefaults();
    restRequest->Client = restClient;
    restRequest->Response = restResponse;
    restClient->Authenticator = autenticador;
    // Set after the reset, which would otherwise undo it. The same limit applies to connecting and
    // to waiting for the answer.
    restClient->ConnectTimeout = restClient->ReadTimeout = TempoLimite;
    restClient->BaseURL = endereco;
    // A method name outside the four tested here is sent as GET, so a misspelled one raises no
    // error.
    if (metodo == QLatin1String("POST")) restRequest->Method = TRESTRequestMethod::rmPOST;
    else if (metodo == QLatin1String("PUT")) restRequest->Method = TRESTRequestMethod::rmPUT;
    else if (metodo == QLatin1String("DELETE")) restRequest->Method = TRESTRequestMethod::rmDELETE;
    else if (metodo == QLatin1String("PATCH")) restRequest->Method = TRESTRequestMethod::rmPATCH;
    else restRequest->Method = TRESTRequestMethod::rmGET;
    // The body is attached for each method, GET included; ConsultarLiberacaoViagem sends "{}" that
    // way.
    restRequest->AddBody(corpo, tipo);
    try {
        restRequest->Execute();
        status = restResponse->StatusCode();
        texto = restResponse->Content();
        // True says that the service answered, not that it agreed. Callers compare the status
        // themselves: 200 in ConfirmarCarregamento, 202 in LiberarViagem.
        return true;
    } catch (const Exception& e) {
        // Raised before a status is known (or a 500 raised): status 0.
        status = 0;
        // A body sent by the service is preferred to the exception text, which serves when nothing
        // was received.
        texto = restResponse->Content().isEmpty() ? e.Message() : restResponse->Content();
        return false;
    }
}

// Leaves Q_ParametrosIntegracao on the row of ARecurso, where Endereco then reads the address, so
// it must run before Endereco and after Autenticacao, which leaves the query on "Authenticate". It
// returns only if the resource is usable. nomeFalha is the name recorded on failure and may differ
// from ARecurso: OperacaoEnvia releases a trip under another resource name, yet failures are
// recorded as "liberarViagem".
void TF_IntegracaoMonitoramentoViagens::BuscaRecurso(const QString& progresso, const QString& ARecurso, double AIdAPI,
                                                     const QString& nomeFalha) {
    exibirLog(progresso, clBlack);
    Q_ParametrosIntegracao->Close();
    Q_ParametrosIntegracao->ParamByName(QStringLiteral("id_integracao_api")).SetAsFloat(AIdAPI);
    Q_ParametrosIntegracao->ParamByName(QStringLiteral("nome_recurso")).SetAsString(ARecurso);
    Q_ParametrosIntegracao->Open();
    // The first failed check ends the look-up (only the authentication makes both).
    auto falha = [&](const QString& identificador, const QString& mensagem) {
        vStatusCode = 999;
        vRecurso = nomeFalha;
        vJsonEnvio.clear();
        vIdentificador = identificador;
        exibirLog(mensagem, clRed);
        Abort();
    };
    if (Nulo(Q_ParametrosIntegracao, "USUARIO") || SenhaIntegracao(AIdAPI).isEmpty())
        falha(QStringLiteral("Autenticação Pendente"),
              QStringLiteral("Atenção, recurso login não parametrizado no Console de Integração"));
    if (Texto(Q_ParametrosIntegracao, "NOME_RECURSO") != ARecurso.toUpper())
        falha(QStringLiteral("Recurso Pendente"), QStringLiteral("Atenção, recurso ") + ARecurso +
                                                      QStringLiteral(" não parametrizado na API ") +
                                                      QString::number(AIdAPI, 'f', 0) +
                                                      QStringLiteral(", verifique no console de Integração."));
}

// Puts the route of the load list's first order into the resource address: with route 42,
// "trips/:idRoute/x" becomes "trips/42/x". An address without the marker is returned unchanged,
// and with no rows loaded the marker is replaced by nothing.
QString TF_IntegracaoMonitoramentoViagens::Endereco() const {
    QString rota;
    if (Q_Romaneio->Active() && !Q_Romaneio->IsEmpty()) {
        TPeekScope p(*Q_Romaneio, 0);
        rota = Texto(Q_Romaneio, "ROTA_MONITORAMENTO_ID");
    }
    QString endereco = Texto(Q_ParametrosIntegracao, "RECURSO");
    // Encoded so that a character such as / in the route id cannot change the structure of the
    // address.
    endereco.replace(QStringLiteral(":idRoute"), QString::fromLatin1(QUrl::toPercentEncoding(rota)));
    return endereco;
}

// For layout P the values are 1 after the load is confirmed, 2 after the release is requested, 3
// once released and 0 after a reversal. The value is bound as text because the column is compared
// with texts such as '0'.
void TF_IntegracaoMonitoramentoViagens::AtualizaStatus(int status) {
    Grava(QStringLiteral("UPDATE KALDO_VEN.ROMANEIO SET STATUS_MONITORAMENTO = :status_monitoramento "
                           "WHERE SEQUENCIAL_ROMANEIO = :sequencial_romaneio"),
            [&](TQuery& q) {
                q.ParamByName(QStringLiteral("status_monitoramento")).SetAsString(QString::number(status));
                q.ParamByName(QStringLiteral("sequencial_romaneio")).SetAsFloat(vSequencialRomaneio);
            });
}

// ------------------------------------------------------------------ buttons
void TF_IntegracaoMonitoramentoViagens::ExecutaBotao(const QString& acao, Operacao operacao) {
    // Set before the operation runs, since ValidaParametrizacao picks its rules by this text.
    actionButton = acao;
    // Emptied so that a failure on this click is not logged with the resource, body or identifier
    // of an earlier one.
    vRecurso.clear();
    vJsonEnvio.clear();
    vJsonRetorno.clear();
    vIdentificador.clear();
    try {
        (this->*operacao)(Layout(), vIdApi);
    } catch (const Exception& e) {
        // Any failure raised inside an operation ends up here, Abort included. Operations that
        // return normally, even after a refused validation, skip this block and its log row.
        vJsonRetorno = e.Message();
        const bool envia = acao == QLatin1String("Envia"), carga = acao == QLatin1String("Envia Carga");
        if (envia || carga) {
            // This is the status of the last request made through the shared response. For Envia,
            // 404 and 400 both point to the address; for Envia Carga only 400 does, and a 404
            // keeps the exception's own text.
            const int s = restResponse->StatusCode();
            if ((envia && s == 404) || s == 400)
                vJsonRetorno = QStringLiteral("Falha de Comunicação, verifique a URL no Cadastro de API");
            else if (s == 403)
                vJsonRetorno = QStringLiteral("Falha de Comunicação, verifique as regras de Acesso a Internet");
            else if (s == 401)
                vJsonRetorno = QStringLiteral("Acesso não Autorizado, verifique as Credenciais no Cadastro de API");
            else if (vJsonRetorno.compare(QLatin1String(kAbortado), Qt::CaseInsensitive) == 0)
                vJsonRetorno.clear();
            // After an Abort the text is empty by now, because the step that aborted has already
            // shown its own message.
            exibirLog(vJsonRetorno, clRed);
        } else {
            exibirLog(vJsonRetorno, clBlack);
        }
        // Envia records the name that the failing step left in vRecurso. The other buttons use
        // whichever resource the query is on, which comes in upper case; that still finds its row
        // because GravaLogIntegracao looks names up without regard to case.
        const QString recurso = envia ? vRecurso
                                      : (Q_ParametrosIntegracao->Active() && !Q_ParametrosIntegracao->IsEmpty()
                                             ? Texto(Q_ParametrosIntegracao, "NOME_RECURSO")
                                             : QString());
        GravaLogIntegracao(recurso, 0, vIdentificador, vJsonRetorno, vJsonEnvio, Romaneio(), vStatusCode, vIdApi);
    }
}

void TF_IntegracaoMonitoramentoViagens::btn_EnviaClick(TObject*) {
    ExecutaBotao(QStringLiteral("Envia"), &TF_IntegracaoMonitoramentoViagens::OperacaoEnvia);
}
void TF_IntegracaoMonitoramentoViagens::btnCorrigeClick(TObject*) {
    ExecutaBotao(QStringLiteral("Resolve"), &TF_IntegracaoMonitoramentoViagens::OperacaoResolve);
}
void TF_IntegracaoMonitoramentoViagens::btnCancelaClick(TObject*) {
    // Declining leaves everything as it was: no status is read and no request is made.
    if (MessageDlg(QStringLiteral("Atenção! Confirma o cancelamento?!"), mtConfirmation, mbYesNo) != mrYes) return;
    ExecutaBotao(QStringLiteral("Cancela"), &TF_IntegracaoMonitoramentoViagens::OperacaoCancela);
}
void TF_IntegracaoMonitoramentoViagens::btnEnviaCargaClick(TObject*) {
    ExecutaBotao(QStringLiteral("Envia Carga"), &TF_IntegracaoMonitoramentoViagens::OperacaoEnviaCarga);
}
void TF_IntegracaoMonitoramentoViagens::btnEnviaPedidosClick(TObject*) {
    // This action text matches neither "Envia" nor "Envia Carga", so a failure is shown with its
    // original message in black instead of a translated one in red.
    ExecutaBotao(QStringLiteral("Envia Pedido"), &TF_IntegracaoMonitoramentoViagens::OperacaoEnviaPedido);
}
void TF_IntegracaoMonitoramentoViagens::btnProcessaRetornoClick(TObject*) {
    ExecutaBotao(QStringLiteral("Processa Retorno"), &TF_IntegracaoMonitoramentoViagens::OperacaoRoteirizadorRetorno);
}
void TF_IntegracaoMonitoramentoViagens::btnCancelaRotaClick(TObject*) {
    ExecutaBotao(QStringLiteral("Cancela Rota"), &TF_IntegracaoMonitoramentoViagens::OperacaoRoteirizadorCancelaRotas);
}

// -------------------------------------------------------------- dispatchers
QString TF_IntegracaoMonitoramentoViagens::OperacaoEnvia(const QString& AIntegracao, double AIdAPI) {
    // Cleared on each run, because the methods below only ever set it; an old failure would
    // otherwise block the next attempt.
    vErro = false;
    vViagemFaturada = false;
    // Validation comes first so that a refused trip costs no token request. Both methods have
    // shown their message by the time they return false.
    if (!ValidaParametrizacao(AIntegracao, AIdAPI) || vErro) return QString();
    if (!Autenticacao(QStringLiteral("Authenticate"), AIdAPI) || vErro) return QString();
    if (AIntegracao == QLatin1String("P")) {
        exibirLog(QStringLiteral("Integração Monitoramento de Viagens.."), clBlack);
        // Two steps, each with its own stored status: confirming the load sets 1, requesting the
        // release sets 2. If the second fails, the status stays at 1 and Resolve can pick up from
        // there without confirming again.
        if (ConfirmarCarregamento(QStringLiteral("confirmarCarregamento"), AIdAPI))
            LiberarViagem(QStringLiteral("consultarliberacaoViagem"), AIdAPI);
    } else if (AIntegracao == QLatin1String("T")) {
        OperacaoEnviaTrafegus(AIdAPI);
    } else if (AIntegracao == QLatin1String("X")) {
        Ravex->Envia(AIdAPI);
    }
    return QString();
}

QString TF_IntegracaoMonitoramentoViagens::OperacaoResolve(const QString& AIntegracao, double AIdAPI) {
    vErro = false;
    if (!ValidaParametrizacao(AIntegracao, AIdAPI) || vErro) return QString();
    if (!Autenticacao(QStringLiteral("Authenticate"), AIdAPI) || vErro) return QString();
    const QString status = StatusValidado();
    if (AIntegracao == QLatin1String("P")) {
        // Continues from the stored status: 1 means confirmed but release not yet requested, 2
        // means requested and waiting for the result. Validation has already refused 0 and 3.
        if (status == QLatin1String("1")) LiberarViagem(QStringLiteral("liberarViagem"), AIdAPI);
        else if (status == QLatin1String("2")) ConsultarLiberacaoViagem(QStringLiteral("consultaliberacaoViagem"), AIdAPI);
    } else if (AIntegracao == QLatin1String("T") && status == QLatin1String("1")) {
        AtualizarViagem(QStringLiteral("AtualizarViagem"), AIdAPI);
    }
    return QString();
}

QString TF_IntegracaoMonitoramentoViagens::OperacaoCancela(const QString& AIntegracao, double AIdAPI) {
    vErro = false;
    if (!ValidaParametrizacao(AIntegracao, AIdAPI) || vErro) return QString();
    if (!Autenticacao(QStringLiteral("Authenticate"), AIdAPI) || vErro) return QString();
    const QString status = StatusValidado();
    if (AIntegracao == QLatin1String("P")) {
        // Validation lets Cancela through for layout P only with status 3, so no further test is
        // needed here.
        ReverterLiberacaoViagem(QStringLiteral("reverterliberacaoViagem"), AIdAPI);
    } else if (AIntegracao == QLatin1String("T")) {
        // Validation has refused 3 for Cancela, but 0 passes it and ends here without any request,
        // as there is nothing to cancel.
        if (status == QLatin1String("1") || status == QLatin1String("2"))
            CancelarViagem(QStringLiteral("cancelarViagem"), AIdAPI);
    } else if (AIntegracao == QLatin1String("X")) {
        Ravex->cancelarViagemFaturada(QStringLiteral("cancelarViagemFaturada"), AIdAPI);
    }
    return QString();
}

QString TF_IntegracaoMonitoramentoViagens::OperacaoEnviaCarga(const QString& AIntegracao, double AIdAPI) {
    // The four hidden-button operations go straight to Ravex whatever the layout, without the
    // validation and authentication made by the operations above.
    return Ravex->OperacaoEnviaCarga(AIntegracao, AIdAPI);
}
QString TF_IntegracaoMonitoramentoViagens::OperacaoEnviaPedido(const QString& AIntegracao, double AIdAPI) {
    return Ravex->OperacaoEnviaPedido(AIntegracao, AIdAPI);
}
QString TF_IntegracaoMonitoramentoViagens::OperacaoRoteirizadorRetorno(const QString& AIntegracao, double AIdAPI) {
    return Ravex->OperacaoRoteirizadorRetorno(AIntegracao, AIdAPI);
}
QString TF_IntegracaoMonitoramentoViagens::OperacaoRoteirizadorCancelaRotas(const QString& AIntegracao, double AIdAPI) {
    return Ravex->OperacaoRoteirizadorCancelaRotas(AIntegracao, AIdAPI);
}

// ------------------------------------------------------ Pathfind trip release
bool TF_IntegracaoMonitoramentoViagens::ConfirmarCarregamento(const QString& ARecurso, double AIdAPI) {
    BuscaRecurso(QStringLiteral("Enviando Carregamento dos Pedidos"), ARecurso, AIdAPI,
                 QStringLiteral("confirmarCarregamento"));
    const QString endereco = Endereco();
    // The points of interest from the validation's current row to the end,
    // under the current row's route.
    TJson pois = TJson::array();
    QString rota;
    if (Q_ValidaRotaMonitoramentoPOI->Active() && !Q_ValidaRotaMonitoramentoPOI->IsEmpty()) {
        // Read before the loop, which moves the query to its end. The next validation reopens it,
        // so a further click finds the points again.
        rota = Texto(Q_ValidaRotaMonitoramentoPOI, "ROTA_MONITORAMENTO_ID");
        for (; !Q_ValidaRotaMonitoramentoPOI->Eof(); Q_ValidaRotaMonitoramentoPOI->Next())
            pois.push_back(Texto(Q_ValidaRotaMonitoramentoPOI, "ROTA_MONITORAMENTO_POI").toStdString());
    }
    TJson item = TJson::object();
    item["idRoute"] = rota.toStdString();
    item["pois"] = pois;
    // The service receives a list with a single route, its ids as strings:
    // [{"idRoute":"42","pois":["7","9"]}]. The explicit array call keeps the outer brackets around
    // the one item.
    const QString corpo = JsonTexto(TJson::array({item}));
    int status = 0;
    QString retorno;
    const bool respondeu = Executa(QStringLiteral("POST"), endereco, corpo, QStringLiteral("application/json"), status, retorno);
    // Only 200 counts as confirmation; any other answer, like no answer at all, takes the failure
    // path below.
    if (respondeu && status == 200) {
        vStatusCode = 200;
        AtualizaStatus(1);
        GravaLogIntegracao(ARecurso, 0, QStringLiteral("Confirmação de Careregamento Concluído"), retorno, corpo,
                           Romaneio(), 200, AIdAPI);
        exibirLog(QStringLiteral("Carregamento de Pedidos confirmado"), clGreen);
        return true;
    }
    // These members are what ExecutaBotao writes to the log once the Abort below reaches it.
    vStatusCode = status;
    vRecurso = QStringLiteral("confirmarCarregamento");
    vJsonEnvio = corpo;
    vIdentificador = QStringLiteral("Confirmação de Careregamento Pendente");
    exibirLog(QStringLiteral("Atenção! Falha na Confirmação do Carregamento de Pedidos - ") + retorno +
                  QStringLiteral(", verique no console de integração"),
              clRed);
    // Abort leaves by exception, so this method either returns true or does not return, and
    // OperacaoEnvia cannot go on to the release after a failure.
    Abort();
}

bool TF_IntegracaoMonitoramentoViagens::LiberarViagem(const QString& ARecurso, double AIdAPI) {
    BuscaRecurso(QStringLiteral("Enviando Liberação de Viagem"), ARecurso, AIdAPI, QStringLiteral("liberarViagem"));
    const QString endereco = Endereco();
    int status = 0;
    QString retorno;
    const bool respondeu =
        Executa(QStringLiteral("POST"), endereco, QStringLiteral("{}"), QStringLiteral("application/json"), status, retorno);
    // 202 is HTTP's "accepted": the request was taken but its result is still open. That is why
    // the status becomes 2 and not 3, and why the user is told to check with Resolve.
    if (respondeu && status == 202) {
        vStatusCode = 202;
        AtualizaStatus(2);
        exibirLog(QStringLiteral("Liberação de Viagem enviada, utilize o botão Resolve para verificar se a Viagem foi "
                                 "Liberada pelo sistema de monitoramento"),
                  clHighlight);
        // The body is just {}, so the address is recorded as what was sent; it carries the route
        // id.
        GravaLogIntegracao(ARecurso, 0, QStringLiteral("Liberação de Viagem Concluído"), retorno, endereco, Romaneio(),
                           202, AIdAPI);
        return true;
    }
    vStatusCode = status;
    vRecurso = QStringLiteral("liberarViagem");
    vJsonEnvio = QStringLiteral("Apenas url: ") + endereco;
    vIdentificador = QStringLiteral("Liberação de Viagem Pendente");
    exibirLog(QStringLiteral("Atenção! Falha na Liberação da Viagem - ") + retorno, clRed);
    Abort();
}

// Sends an empty object and reads the "status" word from the answer into situacao; the int status
// is the HTTP code. True requires a JSON object with that key, whatever the HTTP code. On false,
// retorno still holds the answer or error text for the caller's message.
bool TF_IntegracaoMonitoramentoViagens::LeSituacao(const QString& metodo, const QString& endereco, int& status,
                                                    QString& retorno, QString& situacao) {
    if (!Executa(metodo, endereco, QStringLiteral("{}"), QStringLiteral("application/json"), status, retorno)) return false;
    try {
        const TJson r = LeJson(retorno);
        if (const TJson* v = ObjetoDe(r, "status")) {
            situacao = ValorTexto(*v);
            return true;
        }
    } catch (const Exception&) {
    }
    return false;
}

bool TF_IntegracaoMonitoramentoViagens::ConsultarLiberacaoViagem(const QString& ARecurso, double AIdAPI) {
    BuscaRecurso(QStringLiteral("Consultando Liberação de Viagem"), ARecurso, AIdAPI,
                 QStringLiteral("ConsultarLiberacaoViagem"));
    const QString endereco = Endereco();
    int status = 0;
    QString retorno;
    QString situacao;
    if (!LeSituacao(QStringLiteral("GET"), endereco, status, retorno, situacao)) {
        vStatusCode = status;
        vRecurso = QStringLiteral("ConsultarLiberacaoViagem");
        vJsonEnvio = QStringLiteral("Apenas url: ") + endereco;
        vIdentificador = QStringLiteral("Processo de Liberação de Viagem Pendente");
        exibirLog(QStringLiteral("Atenção! Falha na Liberação da Viagem - ") + retorno, clRed);
        // Ends the operation with the stored status still at 2, so Resolve can be tried again.
        Abort();
    }
    // Only the exact word DONE completes the release. Any other word leaves the status at 2 and
    // writes no log row, so the user can simply ask again later.
    if (situacao == QLatin1String("DONE")) {
        vStatusCode = status;
        AtualizaStatus(3);
        exibirLog(QStringLiteral("Processo de Liberação de Viagem Concluído"), clGreen);
        GravaLogIntegracao(ARecurso, 0, QStringLiteral("Processo de Liberação de Viagem Concluído"), retorno, endereco,
                           Romaneio(), status, AIdAPI);
    } else {
        exibirLog(QStringLiteral("Processo de Liberação Viagem pendente no Pathfind"), clHighlight);
    }
    return true;
}

bool TF_IntegracaoMonitoramentoViagens::ReverterLiberacaoViagem(const QString& ARecurso, double AIdAPI) {
    BuscaRecurso(QStringLiteral("Cancelando Liberação de Viagem"), ARecurso, AIdAPI,
                 QStringLiteral("ReverterLiberacaoViagem"));
    const QString endereco = Endereco();
    int status = 0;
    QString retorno;
    QString situacao;
    if (!LeSituacao(QStringLiteral("POST"), endereco, status, retorno, situacao)) {
        vStatusCode = status;
        vRecurso = QStringLiteral("ReverterLiberacaoViagem");
        vJsonEnvio = QStringLiteral("Apenas url: ") + endereco;
        vIdentificador = QStringLiteral("Processo de Cancelamento da Liberação de Viagem Pendente");
        exibirLog(QStringLiteral("Atenção! Falha no Cancelamento da Liberação da Viagem - ") + retorno, clRed);
        // Returns instead of aborting, unlike ConsultarLiberacaoViagem, so ExecutaBotao sees no
        // exception. The stored status is unchanged and the cancellation can be repeated.
        return false;
    }
    if (situacao == QLatin1String("REVERTED")) {
        vStatusCode = status;
        // Back to 0, as if never sent: Envia is accepted again, while Resolve and Cancela are
        // refused.
        AtualizaStatus(0);
        exibirLog(QStringLiteral("Liberação de Viagem Cancelada"), clGreen);
        GravaLogIntegracao(ARecurso, 0, QStringLiteral("Processo de Cancelamento da Liberação de Viagem Concluído"), retorno,
                           endereco, Romaneio(), status, AIdAPI);
    } else {
        exibirLog(QStringLiteral("statuscode: ") + QString::number(status) + QStringLiteral(" error: ") + retorno, clRed);
    }
    return true;
}

// ------------------------------------------------------------- progress log
void TF_IntegracaoMonitoramentoViagens::exibirLog(const QString& texto, TColor cor) {
    const TLogCentroDocumentos& centro = LogCentro();
    // Another window takes over the messages only if both callbacks are set and it reports itself
    // visible; the memo then receives nothing.
    if (centro.Visivel && centro.Exibe && centro.Visivel()) {
        centro.Exibe(texto, cor);
        return;
    }
    // The attributes apply to text inserted afterwards, so they are set before the line is added.
    // Black is the plain progress colour, and any other colour is also shown in bold.
    memoRetorno->SelAttributes()->SetColor(cor);
    memoRetorno->SelAttributes()->SetStyle(cor != clBlack ? TFontStyles() << fsBold : TFontStyles());
    memoRetorno->Lines()->Add(texto);
    // Lets the memo repaint while an operation keeps the main thread busy. It also dispatches
    // other waiting events, so their handlers may run inside this call.
    Application->ProcessMessages();
}

// ----------------------------------------------------------------- trip log
QString TF_IntegracaoMonitoramentoViagens::SituacaoLog(int s) {
    // The ranges leave gaps: 404 is a client failure and 503 a server one, but 422 and the 0 that
    // Executa gives when it gets no status fall to the last line.
    if (s >= 200 && s <= 299) return QStringLiteral("Integração Concluida");
    if (s >= 300 && s <= 414) return QStringLiteral("Integração Pendente (Cliente)");
    if (s >= 500 && s <= 511) return QStringLiteral("Integração Pendente (Servidor)");
    if (s == 999) return QStringLiteral("Integração Pendente (Falha)");
    return QStringLiteral("ERRO DESCONHECIDO");
}

void TF_IntegracaoMonitoramentoViagens::GravaLogIntegracao(const QString& ARecurso, int AOperacao,
                                                           const QString& AIdentificador, const QString& AJsonRetorno,
                                                           const QString& AJsonEnvio, const QString& AChave,
                                                           int AStatusCode, double AIdAPI) {
    const QString palavra = PalavraOperacao(AOperacao);
    // The operation word is appended: "Atualização Token" with 0 is stored as "Atualização Token
    // INCLUSÃO". With no identifier the word stands alone.
    const QString identificador = AIdentificador.isEmpty() ? palavra : AIdentificador + QLatin1Char(' ') + palavra;
    const QString situacao = SituacaoLog(AStatusCode);
    // 0 marks a row that needs nothing more, 1 one that is still to be resolved; only the 2xx
    // codes give 0.
    const int resolve = AStatusCode >= 200 && AStatusCode <= 299 ? 0 : 1;
    // Moves the shared query to the resource being logged. A caller that still needs the address
    // or name of another resource must have copied it beforehand.
    Q_ParametrosIntegracao->Close();
    Q_ParametrosIntegracao->ParamByName(QStringLiteral("id_integracao_api")).SetAsFloat(AIdAPI);
    Q_ParametrosIntegracao->ParamByName(QStringLiteral("nome_recurso")).SetAsString(ARecurso);
    Q_ParametrosIntegracao->Open();
    // Without a configured resource there is no id to attach the row to, so neither the log nor
    // the pointer is written.
    if (Q_ParametrosIntegracao->IsEmpty()) return;
    const double recurso = Q_ParametrosIntegracao->FieldByName(QStringLiteral("ID_INTEGRACAO_RECURSO"))->AsFloat();
    // Layout T stores its own prepared message. The others store the first 2000 characters of the
    // answer here, while JSON_RETORNO is given the whole text.
    const QString mensagem = Layout() == QLatin1String("T") ? vMsgRetorno : AJsonRetorno.left(2000);
    const double id = Sequence(QStringLiteral("KALDO_MAT.SQ_INTEGRACAO_LOG"));
    // Taken once, so the log row and the resource pointer carry the same time.
    const QString agora = Agora();
    Grava(QStringLiteral(R"(INSERT INTO KALDO_MAT.INTEGRACAO_LOG
  (ID_INTEGRACAO_LOG, ID_INTEGRACAO_RECURSO, TIMESTAMP_LOG, IDENTIFICADOR, CHAVE, SITUACAO,
   JSON_ENVIO, JSON_RETORNO, MENSAGEM_RETORNO, RESOLVE_INTEGRACAO)
VALUES (:id_integracao_log, :id_integracao_recurso, TO_TIMESTAMP(:timestamp_log, 'dd/mm/yyyy hh24:mi:ss'),
   :identificador, :chave, :situacao, :json_envio, :json_retorno, :mensagem_retorno, :resolve_integracao))"),
            [&](TQuery& q) {
                q.ParamByName(QStringLiteral("id_integracao_log")).SetAsFloat(id);
                q.ParamByName(QStringLiteral("id_integracao_recurso")).SetAsFloat(recurso);
                q.ParamByName(QStringLiteral("timestamp_log")).SetAsString(agora);
                q.ParamByName(QStringLiteral("identificador")).SetAsString(identificador);
                q.ParamByName(QStringLiteral("chave")).SetAsString(AChave);
                q.ParamByName(QStringLiteral("situacao")).SetAsString(situacao);
                q.ParamByName(QStringLiteral("json_envio")).SetAsString(AJsonEnvio);
                q.ParamByName(QStringLiteral("json_retorno")).SetAsString(AJsonRetorno);
                q.ParamByName(QStringLiteral("mensagem_retorno")).SetAsString(mensagem);
                q.ParamByName(QStringLiteral("resolve_integracao")).SetAsInteger(resolve);
            });
    // The route import moves its window itself, after a whole import: no row
    // of it does, whatever the case of the name (the button's failure row
    // names the resource in upper case).
    if (ARecurso.compare(QLatin1String("obterRotas"), Qt::CaseInsensitive) != 0)
        Grava(QStringLiteral("UPDATE KALDO_MAT.INTEGRACAO_RECURSO SET PONTEIRO_INTEGRACAO = "
                               "TO_TIMESTAMP(:ponteiro_integracao, 'dd/mm/yyyy hh24:mi:ss') "
                               "WHERE ID_INTEGRACAO_RECURSO = :id_integracao_recurso"),
                [&](TQuery& q) {
                    // For "Authenticate" this is the time from which Q_ValidaToken counts the 120
                    // minutes of the token.
                    q.ParamByName(QStringLiteral("ponteiro_integracao")).SetAsString(agora);
                    q.ParamByName(QStringLiteral("id_integracao_recurso")).SetAsFloat(recurso);
                });
}

// --------------------------------------------------------------- JSON finder
QString TF_IntegracaoMonitoramentoViagens::getCamposJsonString(const QString& json, const QString& value) {
    // Works on a copy in which each non-ASCII character becomes a question mark, so an accented
    // value comes back altered: "São" is returned as "S?o". Names searched for should therefore be
    // plain ASCII.
    QString ascii = json;
    for (QChar& c : ascii)
        if (c.unicode() > 127) c = QLatin1Char('?');
    try {
        const TJson j = LeJson(ascii);
        // The search starts from an object; a document whose outermost level is an array gives an
        // empty result.
        if (!j.is_object()) return QString();
        QString achado;
        // An absent key, a null value and unreadable JSON all give an empty text, so the caller
        // cannot tell them apart.
        return BuscaChave(j, value, achado) ? achado : QString();
    } catch (const Exception&) {
        return QString();
    } catch (const std::exception&) {
        return QString();
    }
}

void TF_IntegracaoMonitoramentoViagens::MensagemFalhaComunicacao(int s) {
    // Throws for the 4xx codes and returns quietly for the rest, such as 200, 500 or 0. The
    // specific codes are tested before the general range, which would otherwise catch them with a
    // vaguer message.
    if (s == 400 || s == 404) throw Exception(QStringLiteral("Falha de Comunicação, verifique a URL no Cadastro de API"));
    if (s == 401) throw Exception(QStringLiteral("Acesso não Autorizado, verifique as Credenciais no Cadastro de API"));
    if (s == 403) throw Exception(QStringLiteral("Falha de Comunicação, verifique as regras de Acesso a Internet"));
    if (s >= 400 && s <= 499) throw Exception(QStringLiteral("Falha de Comunicação"));
}

double TF_IntegracaoMonitoramentoViagens::Sequence(const QString& ANome_Sequence) {
    const QString nome = ANome_Sequence.trimmed();
    try {
        // The name is bound, never pasted into the statement.
        TQuery q;
        q.SetDatabaseName(QString::fromLatin1(kDataBase));
        // The cast makes PostgreSQL resolve the text to an existing object and fail on an unknown
        // name. Numbers drawn with nextval are not given back on a rollback, so gaps in the log
        // ids are normal.
        q.SQL().SetText(QStringLiteral("SELECT nextval(CAST(:nome AS regclass)) SEQUENCIAL"));
        q.ParamByName(QStringLiteral("nome")).SetAsString(nome);
        q.Open();
        return q.FieldByName(QStringLiteral("SEQUENCIAL"))->AsFloat();
    } catch (const Exception&) {
        // Any database error in the block, a lost connection included, is reported with this text.
        throw Exception(QStringLiteral("Sequence ") + nome + QStringLiteral(" não existe!"));
    }
}

} // namespace kaldo

#include "integrations/Cielo.API.Checkout.h"
#include "integrations/U_TokenIntegracao.h"

#include "core/U_KALDO_Texto.h"
#include "integrations/VerantisCheckout.API.Conn.h"
#include "platform/db/db.h"
#include "platform/net/Json.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Formats.h"

#include <nlohmann/json.hpp>

#include <QDateTime>

#include <memory>
#include <optional>

namespace kaldo {

namespace {

// Amounts as digit strings in hundredths (weight in thousandths). The
// description's group, decimal and currency symbols are the session's
// Brazilian ones ("1.200,00", "R$"), written out here so that the server's
// locale never changes them.
constexpr const char* kPedido = R"(SELECT P.NUMERO_PEDIDO, P.SEQUENCIAL_PEDIDO, P.ID_LINK, P.ORDER_NUMBER_LINK, P.SITUACAO,
       P.CARTAO_SITUACAO, EC.PREC_ACRESC_PRE_AUTORIZADO, EC.TIPO_INTEGRACAO_API, EC.ID_INTEGRACAO_API,
       EC.ID_AUTO_TEXTO_INTEGRACAO,
       REPLACE(TO_CHAR(ROUND(E.VALOR_ENVIADO, 2), 'FM999999999990.00'), '.', '') VALOR_ENVIADO,
       REPLACE(TO_CHAR(ROUND(COALESCE(N.VALOR_TOTAL_NOTA, E.VALOR_ENVIADO), 2), 'FM999999999990.00'), '.', '')
         VALOR_TOTAL_NOTA,
       SUBSTR(REPLACE(IT.DESCRICAO_PRODUTOS, '|,', '|'), 1, 512) DESCRICAO_PRODUTOS,
       REPLACE(TO_CHAR(ROUND(COALESCE(KALDO_VEN_PKG_PEDIDO.BUSCA_VALOR_PRE_AUTORIZACAO(P.SEQUENCIAL_PEDIDO), 0), 2),
                       'FM999999999990.00'), '.', '') VALOR_TOTAL,
       REPLACE(TO_CHAR(ROUND(COALESCE(IT.PESO, 0), 3), 'FM999999999990.000'), '.', '') PESO,
       PC.PARCELAS
  FROM KALDO_VEN.PEDIDO P
  LEFT JOIN KALDO_FIN.ESPECIE_COBRANCA EC ON EC.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA
  CROSS JOIN LATERAL (SELECT COALESCE((SELECT H.VALOR
                                         FROM KALDO_VEN.HISTORICO_TRANSACAO_CARTAO H
                                        WHERE H.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO
                                        ORDER BY H.ID_HISTORICO_TRANSACAO_CARTAO DESC
                                        LIMIT 1), 0) VALOR_ENVIADO) E
  CROSS JOIN LATERAL (SELECT SUM(T.VALOR) VALOR_TOTAL_NOTA
                        FROM KALDO_FIN.RELACIONAMENTO_TITULO_RECEBER R
                        JOIN KALDO_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER
                       WHERE R.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO) N
  CROSS JOIN LATERAL (SELECT STRING_AGG(RPAD(SUBSTR(COALESCE(PR.DESCRICAO, ''), 1, 20), 20) || ' - ' ||
                                        TRANSLATE(TO_CHAR(KALDO_VEN_PKG_PEDIDO.PESO_ITEM(I, PR, TRUE), '9,999.000'), ',.', '.,') ||
                                        '(KG) - ' ||
                                        TRANSLATE(TO_CHAR(KALDO_VEN_PKG_PEDIDO.VALOR_ITEM(I, PR), '"R$"999,999.00'), ',.', '.,') || '|',
                                        ',' ORDER BY I.SEQUENCIAL_ITEM_PEDIDO) DESCRICAO_PRODUTOS,
                             SUM(KALDO_VEN_PKG_PEDIDO.PESO_ITEM(I, PR, FALSE)) PESO
                        FROM KALDO_VEN.ITEM_PEDIDO I
                        LEFT JOIN KALDO_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
                       WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO) IT
  CROSS JOIN LATERAL (SELECT COUNT(*) PARCELAS
                        FROM KALDO_VEN.PARCELA_CONDICAO PAR
                        LEFT JOIN KALDO_VEN.CONDICAO_PAGAMENTO CP
                          ON CP.SEQUENCIAL_CONDICAO_PAGAMENTO = PAR.SEQUENCIAL_CONDICAO_PAGAMENTO
                       WHERE PAR.SEQUENCIAL_CONDICAO_PAGAMENTO = P.SEQUENCIAL_CONDICAO_PAGAMENTO
                         AND (CP.TIPO_PAGAMENTO IS DISTINCT FROM 'D'
                              OR EXTRACT(DAY FROM P.DATA_EMISSAO) BETWEEN PAR.EMISSAO_INICIAL AND PAR.EMISSAO_FINAL)) PC
 WHERE P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO)";

constexpr const char* kDadosAPI = R"(SELECT ID_INTEGRACAO_API, NOME, TRIM(USUARIO) USUARIO
  FROM KALDO_MAT.INTEGRACAO_API
 WHERE ID_INTEGRACAO_API = :id_integracao_api)";

constexpr const char* kVigencia = R"(SELECT CASE WHEN COALESCE(MAX(H.VIGENCIA_AUTORIZACAO), MAX(P.DATA_ENTREGA)) >= LOCALTIMESTAMP
            THEN 1 ELSE 0 END VIGENTE
  FROM KALDO_VEN.HISTORICO_TRANSACAO_CARTAO H
  JOIN KALDO_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = H.SEQUENCIAL_PEDIDO
 WHERE H.SEQUENCIAL_PEDIDO = :pedido
   AND H.OPERACAO = 'A'
HAVING COUNT(*) > 0)";

constexpr const char* kInsereHistorico = R"(INSERT INTO KALDO_VEN.HISTORICO_TRANSACAO_CARTAO
  (ID_HISTORICO_TRANSACAO_CARTAO, SEQUENCIAL_PEDIDO, OPERACAO, DATA, DATA_EVENTO, VIGENCIA_AUTORIZACAO, VALOR,
   STATUS, BANDEIRA, CODIGO_AUTORIZACAO, LINK_PREAUTORIZACAO)
VALUES (NEXTVAL('KALDO_VEN.SQ_HISTORICO_TRANSACAO_CARTAO'), :pedido, :operacao, :data, :data_evento, :vigencia,
        :valor, :status, :bandeira, :codigo_autorizacao, :link))";

constexpr double kHoras360 = 15.0;   // 360 hours, in days

const QString kVazio = QStringLiteral("Retorno da API vazio. Por favor verifique.");

// One history row; a null optional is written as null.
struct Historico {
    QString operacao;
    std::optional<vcl::TDateTime> evento, vigencia;
    std::optional<double> valor;
    int status = 0;
    QString bandeira, codigoAutorizacao, link;
};

vcl::TQuery* Consulta(vcl::TComponent* dono, const char* sql) {
    auto* q = new vcl::TQuery(dono);
    q->SQL().SetText(QString::fromUtf8(sql));
    return q;
}

void Data(vcl::TParam& p, const std::optional<vcl::TDateTime>& v) {
    p.SetDataType(vcl::ftDateTime);
    if (v)
        p.SetAsDateTime(*v);
    else
        p.Clear();
}

void InsereHistorico(vcl::TDatabase* db, double pedido, const Historico& h) {
    vcl::TQuery q;
    q.SetDatabaseName(db->DatabaseName());
    q.SQL().SetText(QString::fromUtf8(kInsereHistorico));
    const vcl::TDateTime agora = vcl::Now();
    q.ParamByName(QStringLiteral("pedido")).SetAsFloat(pedido);
    q.ParamByName(QStringLiteral("operacao")).SetAsString(h.operacao);
    q.ParamByName(QStringLiteral("data")).SetAsDateTime(agora);
    Data(q.ParamByName(QStringLiteral("data_evento")), h.evento);
    Data(q.ParamByName(QStringLiteral("vigencia")), h.vigencia);
    auto& valor = q.ParamByName(QStringLiteral("valor"));
    valor.SetDataType(vcl::ftFloat);
    if (h.valor)
        valor.SetAsFloat(*h.valor);
    else
        valor.Clear();
    q.ParamByName(QStringLiteral("status")).SetAsInteger(h.status);
    q.ParamByName(QStringLiteral("bandeira")).SetAsString(h.bandeira);
    q.ParamByName(QStringLiteral("codigo_autorizacao")).SetAsString(h.codigoAutorizacao);
    q.ParamByName(QStringLiteral("link")).SetAsString(h.link);
    q.ExecSQL();
}

void Roda(vcl::TDatabase* db, const QString& sql, const QList<QPair<QString, vcl::Variant>>& params) {
    vcl::TQuery q;
    q.SetDatabaseName(db->DatabaseName());
    q.SQL().SetText(sql);
    for (const auto& p : params) q.ParamByName(p.first).SetValue(p.second);
    q.ExecSQL();
}

// A date of the service (ISO 8601): a zone given is taken to UTC; null
// for an empty text.
std::optional<vcl::TDateTime> DataISO(const QString& texto) {
    if (texto.trimmed().isEmpty()) return std::nullopt;
    QDateTime d = QDateTime::fromString(texto.trimmed(), Qt::ISODateWithMs);
    if (!d.isValid()) throw vcl::EConvertError(QStringLiteral("'%1' is not a valid date and time").arg(texto));
    if (d.timeSpec() != Qt::LocalTime) d = d.toUTC();
    return vcl::QDateTimeToDateTime(d);
}

// The member `nome` of an object, its name compared case-insensitively.
const vcl::TJson* Membro(const vcl::TJson& j, const char* nome) {
    if (!j.is_object()) return nullptr;
    const QString alvo = QString::fromLatin1(nome);
    for (auto it = j.begin(); it != j.end(); ++it)
        if (QString::fromStdString(it.key()).trimmed().compare(alvo, Qt::CaseInsensitive) == 0) return &it.value();
    return nullptr;
}

QString TextoJson(const vcl::TJson* j) {
    if (!j || j->is_null()) return QString();
    if (j->is_string()) return QString::fromStdString(j->get<std::string>());
    return vcl::JsonTexto(*j);
}

// Assigns each text its letter.
void Valores(QString& a, const char* va, QString& b, const char* vb) {
    a = QString::fromLatin1(va);
    b = QString::fromLatin1(vb);
}
void Valores(QString& a, const char* va, QString& b, const char* vb, QString& c, const char* vc) {
    Valores(a, va, b, vb);
    c = QString::fromLatin1(vc);
}

struct FalhaBusca {};

// Depth-first search of getCamposJsonString; throws FalhaBusca where the
// search cannot go on.
QString Busca(const vcl::TJson& objeto, const QString& nome) {
    if (!objeto.is_object()) throw FalhaBusca{};
    for (auto it = objeto.begin(); it != objeto.end(); ++it) {
        const vcl::TJson& v = it.value();
        if (QString::fromStdString(it.key()).trimmed().compare(nome, Qt::CaseInsensitive) == 0)
            return TextoJson(&v);   // the first match ends this object
        QString achado;
        if (v.is_object()) {
            achado = Busca(v, nome);
        } else if (v.is_array()) {
            if (v.empty() || !v.front().is_object()) throw FalhaBusca{};
            achado = Busca(v.front(), nome);
        }
        if (!achado.isEmpty()) return achado;
    }
    return QString();
}

} // namespace

TCieloCheckout::TCieloCheckout(vcl::TComponent* owner) : vcl::TComponent(owner) {
    TPedido = Consulta(this, kPedido);
    TDadosAPI = Consulta(this, kDadosAPI);
}

TCieloCheckout::~TCieloCheckout() = default;

int TCieloCheckout::CodigoStatus(const QString& texto) {
    static const QList<QPair<int, QStringList>> tabela = {
        {1, {QStringLiteral("PENDENTE"), QStringLiteral("PENDING")}},
        {2, {QStringLiteral("PAGO"), QStringLiteral("PAID")}},
        {3, {QStringLiteral("NEGADO"), QStringLiteral("DENIED")}},
        {4, {QStringLiteral("EXPIRADO"), QStringLiteral("EXPIRED")}},
        {5, {QStringLiteral("CANCELADO"), QStringLiteral("CANCELED"), QStringLiteral("ANULADO"),
             QStringLiteral("VOIDED")}},
        {6, {QStringLiteral("NÃO FINALIZADO"), QStringLiteral("NOT FINISHED")}},
        {7, {QStringLiteral("AUTORIZADO"), QStringLiteral("AUTHORIZED")}},
        {8, {QStringLiteral("CHARGEBACK")}},
    };
    const QString t = texto.toUpper();
    for (const auto& [codigo, textos] : tabela)
        if (textos.contains(t)) return codigo;
    return 0;
}

QString TCieloCheckout::getCamposJsonString(const QString& json, const QString& value) {
    QString ascii = json;
    for (QChar& c : ascii)
        if (c.unicode() > 127) c = QLatin1Char('?');
    try {
        return Busca(vcl::LeJson(ascii), value.trimmed());
    } catch (const FalhaBusca&) {
        return QString();
    } catch (const vcl::Exception&) {
        return QString();
    }
}

QString TCieloCheckout::CriarLinkPagamento(const QString& AIdPedido, QString& AJsonRetorno) {
    return Executa(Operacao::Criar, AIdPedido, AJsonRetorno);
}
QString TCieloCheckout::AtualizarLinkPagamento(const QString& AIdPedido, QString& AJsonRetorno) {
    return Executa(Operacao::Atualizar, AIdPedido, AJsonRetorno);
}
QString TCieloCheckout::ConsultarLinkPagamento(const QString& AIdPedido, QString& AJsonRetorno) {
    return Executa(Operacao::Consultar, AIdPedido, AJsonRetorno);
}
QString TCieloCheckout::ExcluirLinkPagamento(const QString& AIdPedido, QString& AJsonRetorno) {
    return Executa(Operacao::Excluir, AIdPedido, AJsonRetorno);
}
QString TCieloCheckout::ConsultarPagamentoIDLink(const QString& AIdPedido, QString& AJsonRetorno) {
    return Executa(Operacao::PagamentoIDLink, AIdPedido, AJsonRetorno);
}
QString TCieloCheckout::ConsultarPagamentoCheckoutOrderNumber(const QString& AIdPedido, QString& AJsonRetorno) {
    return Executa(Operacao::PagamentoOrderNumber, AIdPedido, AJsonRetorno);
}
QString TCieloCheckout::CapturarTransacao(const QString& AIdPedido, QString& AJsonRetorno) {
    return Executa(Operacao::Capturar, AIdPedido, AJsonRetorno);
}
QString TCieloCheckout::CancelarTransacao(const QString& AIdPedido, QString& AJsonRetorno) {
    return Executa(Operacao::Cancelar, AIdPedido, AJsonRetorno);
}

QString TCieloCheckout::Executa(Operacao op, const QString& AIdPedido, QString& AJsonRetorno) {
    struct Definicao {
        const char* recurso;
        const char* letra;
    };
    static const Definicao definicoes[] = {
        {"CriarLinkPagamento", "I"},       {"AtualizarLinkPagamento", "U"},
        {"ConsultarLinkPagamento", "G"},   {"ExcluirLinkPagamento", "D"},
        {"ConsultarPagamentoIDLink", "G"}, {"ConsultarPagamentoCheckoutOrderNumber", "G"},
        {"CapturarTransacao", "U"},        {"CancelarTransacao", "U"},
    };
    const Definicao& def = definicoes[static_cast<int>(op)];
    const QString recurso = QString::fromLatin1(def.recurso);
    const QString letra = QString::fromLatin1(def.letra);
    const double pedido = static_cast<double>(vcl::StrToIntDef(AIdPedido, 0));
    QString resultado = QStringLiteral("OK");

    auto conn = std::make_unique<TVerantisCheckoutConn>();
    TPedido->SetDatabaseName(conn->NomeConexao());
    TDadosAPI->SetDatabaseName(conn->NomeConexao());
    try {
        vcl::TDatabase* db = conn->FDConnection();
        if (op == Operacao::Criar && !AIdPedido.isEmpty() && AIdPedido != QLatin1String("0"))
            Roda(db, QStringLiteral("SELECT KALDO_VEN_PKG_PEDIDO.ATUALIZA_PERC_PRE_AUTORIZACAO(:pedido)"),
                    {{QStringLiteral("pedido"), pedido}});

        TPedido->Close();
        TPedido->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsFloat(pedido);
        TPedido->Open();
        auto campo = [this](const char* nome) { return TPedido->FieldByName(QString::fromLatin1(nome)); };
        if (TPedido->IsEmpty()) throw vcl::Exception(QStringLiteral("Pedido não foi encontrado, Verifique."));
        if (campo("TIPO_INTEGRACAO_API")->AsInteger() != 1)
            throw vcl::Exception(
                QStringLiteral("Espécie de Cobrança não configurada para Checkout Cielo, Verifique."));

        const QString idLink = campo("ID_LINK")->AsString();
        const QString orderNumber = campo("ORDER_NUMBER_LINK")->AsString();
        const QString enviado = campo("VALOR_ENVIADO")->AsString();
        const QString totalNota = campo("VALOR_TOTAL_NOTA")->AsString();
        switch (op) {
        case Operacao::Atualizar:
        case Operacao::Consultar:
        case Operacao::Excluir:
        case Operacao::PagamentoIDLink:
            if (idLink.trimmed().isEmpty())
                throw vcl::Exception(QStringLiteral("ID Link Checkout Cielo não localizado, Verifique."));
            break;
        case Operacao::PagamentoOrderNumber:
            if (orderNumber.isEmpty())
                throw vcl::Exception(QStringLiteral("Order Number Link não gerado para o pedido, Verifique."));
            break;
        default:
            break;
        }
        if (op == Operacao::Cancelar && campo("CARTAO_SITUACAO")->AsString() == QLatin1String("C"))
            throw vcl::Exception(QStringLiteral("A Transação já está cancelado no sistema Cielo, Verifique."));
        if ((op == Operacao::Capturar || op == Operacao::Cancelar) &&
            vcl::StrToInt(enviado) < vcl::StrToInt(totalNota))
            throw vcl::Exception(QStringLiteral("O Valor Total da Nota Fiscal é maior que o Valor enviado para "
                                                "Pagamento Cartão de Crédito, Verifique."));

        const QString idApi = campo("ID_INTEGRACAO_API")->AsString();
        if (conn->RecursoHabilitado(idApi, recurso)) {
            GaranteToken(*conn, idApi);
            const QString servico = conn->RetornaNomeServico(idApi, recurso);
            vcl::TJson corpo = vcl::TJson::object();
            if (op == Operacao::Criar || op == Operacao::Atualizar) {
                const std::string numero = campo("NUMERO_PEDIDO")->AsString().toStdString();
                corpo["Type"] = "Asset";
                corpo["name"] = "Pedido (" + numero + ")";
                corpo["description"] = campo("DESCRICAO_PRODUTOS")->AsString().toStdString();
                if (op == Operacao::Criar) corpo["showDescription"] = "true";
                corpo["price"] = campo("VALOR_TOTAL")->AsString().toStdString();
                corpo["weight"] = campo("PESO")->AsString().toStdString();
                corpo["shipping"] = vcl::TJson::object({{"type", "Free"}});
                corpo["SoftDescriptor"] = "Pedido" + numero;
            }
            // Ids and order numbers of the service are percent-encoded in the path.
            QString parametro;
            switch (op) {
            case Operacao::Criar:
                break;
            case Operacao::Atualizar:
            case Operacao::Consultar:
            case Operacao::Excluir:
                parametro = CodificaURL(idLink);
                break;
            case Operacao::PagamentoIDLink:
                parametro = CodificaURL(idLink) + QStringLiteral("/payments");
                break;
            case Operacao::PagamentoOrderNumber:
                parametro = CodificaURL(orderNumber);
                break;
            case Operacao::Capturar:
            case Operacao::Cancelar:
                parametro = CodificaURL(orderNumber) +
                            (op == Operacao::Capturar ? QStringLiteral("/capture") : QStringLiteral("/void"));
                if (vcl::StrToInt(enviado) != vcl::StrToInt(totalNota))
                    parametro += QStringLiteral("?amount=") + totalNota;
                break;
            }
            const bool verifica = op == Operacao::PagamentoIDLink;
            const bool vigente = verifica ? LinkVigente(db, pedido) : true;
            int status = 0;
            resultado = conn->RequestJson(idApi, letra, servico, recurso, AIdPedido, corpo, parametro, status,
                                          AJsonRetorno, letra, TAutenticacao::OAUTH2, verifica, vigente);
        }
        if (resultado == QLatin1String("OK")) ProcessaRetorno(op, db, pedido, AJsonRetorno);
    } catch (const vcl::Exception& e) {
        resultado = e.Message();
    } catch (const std::exception& e) {
        resultado = QString::fromUtf8(e.what());
    }
    TPedido->Close();
    TDadosAPI->Close();
    return resultado;
}

void TCieloCheckout::GaranteToken(TVerantisCheckoutConn& conn, const QString& idApi) {
    TDadosAPI->Close();
    TDadosAPI->ParamByName(QStringLiteral("id_integracao_api")).SetAsFloat(vcl::StrToFloatDef(idApi, 0));
    TDadosAPI->Open();
    // The token lives in this workstation's memory, never in the table.
    TTokenIntegracao guardado;
    if (!TDadosAPI->IsEmpty() && TokenGuardado(vcl::StrToFloatDef(idApi, 0), guardado) && guardado.Validade != 0 &&
        vcl::Now() < guardado.Validade)
        return;

    bool renovado = false;
    try {
        if (conn.RecursoHabilitado(idApi, QStringLiteral("Token"))) {
            int status = 0;
            QString retorno;
            const QString r = conn.RequestJson(idApi, QStringLiteral("I"),
                                               conn.RetornaNomeServico(idApi, QStringLiteral("Token")), QString(),
                                               QString(), vcl::TJson::object(), QString(), status, retorno,
                                               QStringLiteral("I"), TAutenticacao::BASIC, false, true);
            if (r == QLatin1String("OK") && status >= 200 && status <= 299) {
                const vcl::TJson j = vcl::LeJson(retorno);
                const vcl::TJson* token = Membro(j, "access_token");
                const vcl::TJson* expira = Membro(j, "expires_in");
                long long segundos = 0;
                if (token && token->is_string() && expira &&
                    (expira->is_number_integer() || (expira->is_string() && vcl::TryStrToInt(TextoJson(expira), segundos)))) {
                    if (expira->is_number_integer()) segundos = expira->get<long long>();
                    GuardaToken(vcl::StrToFloatDef(idApi, 0), QString::fromStdString(token->get<std::string>()),
                                vcl::Now() + static_cast<double>(segundos) / 86400.0);
                    renovado = true;
                }
            }
        }
    } catch (const vcl::Exception&) {
        renovado = false;
    }
    TDadosAPI->Close();
    if (!renovado) throw vcl::Exception(QStringLiteral("Falha ao gerar novo token."));
}

bool TCieloCheckout::LinkVigente(vcl::TDatabase* db, double pedido) {
    vcl::TQuery q;
    q.SetDatabaseName(db->DatabaseName());
    q.SQL().SetText(QString::fromUtf8(kVigencia));
    q.ParamByName(QStringLiteral("pedido")).SetAsFloat(pedido);
    q.Open();
    return !q.IsEmpty() && q.FieldByName(QStringLiteral("VIGENTE"))->AsInteger() == 1;
}

void TCieloCheckout::ProcessaRetorno(Operacao op, vcl::TDatabase* db, double pedido, const QString& retorno) {
    const vcl::TDateTime agora = vcl::Now();
    const QString atualizaPedido = QStringLiteral("UPDATE KALDO_VEN.PEDIDO SET %1 WHERE SEQUENCIAL_PEDIDO = :pedido");

    if (op == Operacao::Excluir) {
        // The reply is not read: the link is gone at the service, or was never sent.
        vcl::TTransaction t(db);
        Roda(db, atualizaPedido.arg(QStringLiteral("ID_LINK = NULL, URL_LINK = NULL, CARTAO_SITUACAO = 'C'")),
                {{QStringLiteral("pedido"), pedido}});
        Historico h;
        h.operacao = QStringLiteral("C");
        h.evento = agora;
        h.status = 5;
        InsereHistorico(db, pedido, h);
        t.Commit();
        return;
    }
    if (retorno.isEmpty()) throw vcl::Exception(kVazio);

    switch (op) {
    case Operacao::Criar:
    case Operacao::Atualizar:
    case Operacao::Consultar: {
        const QString id = getCamposJsonString(retorno, QStringLiteral("id"));
        const QString url = getCamposJsonString(retorno, QStringLiteral("shortUrl"));
        const long long preco = vcl::StrToInt(getCamposJsonString(retorno, QStringLiteral("price")));
        const auto expira = DataISO(getCamposJsonString(retorno, QStringLiteral("expirationDate")));
        vcl::TTransaction t(db);
        Roda(db,
                atualizaPedido.arg(
                    QStringLiteral("ID_LINK = :id, URL_LINK = :url, SITUACAO = 'E', CARTAO_SITUACAO = 'P'")),
                {{QStringLiteral("id"), id}, {QStringLiteral("url"), url}, {QStringLiteral("pedido"), pedido}});
        Historico h;
        h.operacao = QStringLiteral("A");
        h.evento = agora;
        h.vigencia = expira ? *expira : agora + kHoras360;
        h.valor = static_cast<double>(preco) / 100.0;
        h.status = 1;
        h.link = url;
        InsereHistorico(db, pedido, h);
        Roda(db, QStringLiteral("SELECT KALDO_VEN_PKG_PEDIDO.INSERIR_NOTIFICACAO_LINK_PGTO(:pedido)"),
                {{QStringLiteral("pedido"), pedido}});
        t.Commit();
        return;
    }
    case Operacao::PagamentoIDLink: {
        const vcl::TJson j = vcl::LeJson(retorno);
        const vcl::TJson* pedidos = Membro(j, "orders");
        if (!pedidos || !pedidos->is_array() || pedidos->empty()) return;
        const vcl::TJson& primeiro = pedidos->front();
        const QString numero = TextoJson(Membro(primeiro, "orderNumber"));
        const vcl::TJson* pagamento = Membro(primeiro, "payment");
        const vcl::TJson vazio = vcl::TJson::object();
        const vcl::TJson& pg = pagamento ? *pagamento : vazio;
        const int codigo = CodigoStatus(TextoJson(Membro(pg, "status")));
        QString situacao, cartao, operacao;
        switch (codigo) {
        case 3: Valores(situacao, "C", cartao, "R", operacao, "C"); break;
        case 4: case 5: case 8: Valores(situacao, "C", cartao, "C", operacao, "C"); break;
        case 2: case 7: Valores(situacao, "A", cartao, "A", operacao, "P"); break;
        default: return;   // 0, 1 and 6 write nothing
        }
        Historico h;
        h.operacao = operacao;
        h.evento = DataISO(TextoJson(Membro(pg, "createdDate")));
        h.vigencia = agora + kHoras360;
        h.valor = static_cast<double>(vcl::StrToInt(TextoJson(Membro(pg, "price")))) / 100.0;
        h.status = codigo;
        vcl::TTransaction t(db);
        Roda(db, QStringLiteral("SELECT KALDO_PKG_RPL.ENABLE_REPLICATION_MODE()"), {});
        {
            vcl::TQuery q;
            q.SetDatabaseName(db->DatabaseName());
            q.SQL().SetText(atualizaPedido.arg(QStringLiteral(
                "ORDER_NUMBER_LINK = COALESCE(CAST(:numero AS VARCHAR), ORDER_NUMBER_LINK), SITUACAO = :situacao,"
                " CARTAO_SITUACAO = :cartao, DATA_ALTERACAO = :agora")));
            q.ParamByName(QStringLiteral("numero")).SetAsString(numero);
            q.ParamByName(QStringLiteral("situacao")).SetAsString(situacao);
            q.ParamByName(QStringLiteral("cartao")).SetAsString(cartao);
            q.ParamByName(QStringLiteral("agora")).SetAsDateTime(agora);
            q.ParamByName(QStringLiteral("pedido")).SetAsFloat(pedido);
            q.ExecSQL();
        }
        InsereHistorico(db, pedido, h);
        t.Commit();
        Roda(db, QStringLiteral("SELECT KALDO_PKG_RPL.DISABLE_REPLICATION_MODE()"), {});
        return;
    }
    case Operacao::PagamentoOrderNumber: {
        const vcl::TJson j = vcl::LeJson(retorno);
        const vcl::TJson vazio = vcl::TJson::object();
        const vcl::TJson* pagamento = Membro(j, "payment");
        const vcl::TJson& pg = pagamento ? *pagamento : vazio;
        const int codigo = CodigoStatus(TextoJson(Membro(pg, "status")));
        QString cartao, operacao;
        switch (codigo) {
        case 3: Valores(cartao, "R", operacao, "C"); break;
        case 4: case 5: case 8: Valores(cartao, "C", operacao, "C"); break;
        case 2: case 7: Valores(cartao, "A", operacao, "F"); break;
        default: return;
        }
        // The first item's unit price; an empty item list fails like a bad number.
        const vcl::TJson* carrinho = Membro(j, "cart");
        const vcl::TJson* itens = carrinho ? Membro(*carrinho, "items") : nullptr;
        QString preco;
        if (itens && itens->is_array() && !itens->empty()) {
            const vcl::TJson* unitario = Membro(itens->front(), "unitPrice");
            preco = unitario ? TextoJson(unitario) : QStringLiteral("0");
        }
        Historico h;
        h.operacao = operacao;
        h.valor = static_cast<double>(vcl::StrToInt(preco)) / 100.0;
        h.evento = DataISO(TextoJson(Membro(pg, "createdDate")));
        const auto fim = DataISO(TextoJson(Membro(pg, "finishedDate")));
        if (fim) h.vigencia = *fim + kHoras360;
        h.status = codigo;
        h.codigoAutorizacao = TextoJson(Membro(pg, "authorizationCode"));
        h.bandeira = TextoJson(Membro(pg, "brand"));
        vcl::TTransaction t(db);
        if (TPedido->FieldByName(QStringLiteral("CARTAO_SITUACAO"))->AsString() != cartao)
            Roda(db, atualizaPedido.arg(QStringLiteral("CARTAO_SITUACAO = :cartao")),
                    {{QStringLiteral("cartao"), cartao}, {QStringLiteral("pedido"), pedido}});
        InsereHistorico(db, pedido, h);
        t.Commit();
        return;
    }
    case Operacao::Capturar:
    case Operacao::Cancelar: {
        const int status = static_cast<int>(vcl::StrToInt(getCamposJsonString(retorno, QStringLiteral("status"))));
        if (op == Operacao::Capturar) {
            QString motivo;
            switch (status) {
            case 1: case 6: motivo = QStringLiteral("Transação em processamento"); break;
            case 3: motivo = QStringLiteral("Transação não autorizada"); break;
            case 4: motivo = QStringLiteral("Transação expirada"); break;
            case 5: motivo = QStringLiteral("Transação cancelada pelo logista"); break;
            case 8: motivo = QStringLiteral("Transação cancelada pelo cliente"); break;
            default: break;
            }
            if (!motivo.isEmpty()) throw vcl::Exception(QStringLiteral("Erro ao capturar a transação: ") + motivo);
        }
        if (status < 1 || status > 8) return;
        const bool captura = op == Operacao::Capturar;
        Historico h;
        h.operacao = captura ? QStringLiteral("V") : QStringLiteral("C");
        h.evento = agora;
        h.valor = static_cast<double>(vcl::StrToInt(TPedido->FieldByName(QStringLiteral("VALOR_TOTAL_NOTA"))->AsString())) / 100.0;
        h.status = status;
        vcl::TTransaction t(db);
        Roda(db, atualizaPedido.arg(QStringLiteral("CARTAO_SITUACAO = :cartao")),
                {{QStringLiteral("cartao"), captura ? QStringLiteral("A") : QStringLiteral("C")},
                 {QStringLiteral("pedido"), pedido}});
        InsereHistorico(db, pedido, h);
        t.Commit();
        return;
    }
    case Operacao::Excluir:
        break;
    }
}

} // namespace kaldo

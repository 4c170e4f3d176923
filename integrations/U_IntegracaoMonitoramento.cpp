#include "integrations/U_IntegracaoMonitoramento.h"
#include "core/U_SegredosInstalacao.h"

#include "core/U_KALDO_Consultas.h"
#include "platform/db/db.h"
#include "platform/net/SOAP.h"
#include "platform/sys/Clock.h"
#include "platform/sys/TimeZone.h"
#include "platform/sys/Formats.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ui.h"

#include <QUrl>
#include <QXmlStreamWriter>

#include <cmath>
#include <memory>

namespace kaldo {

using namespace vcl;

namespace {

const QString kFalhaEnvio = QStringLiteral("Falha no envio do XML. Erro: ");

std::unique_ptr<TQuery> NovaQuery(const QString& sql) {
    auto q = std::make_unique<TQuery>();
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    q->SQL().SetText(sql);
    return q;
}

// A value with one decimal place, as the original's "0.0" text read back.
double UmaCasa(double v) { return StrToFloat(FormatFloat(QStringLiteral("0.0"), v)); }

// ------------------------------------------------------------ field visits

template <class V>
void Visita(const Item& x, V& v) {
    v("Sequencia", x.Sequencia);
    v("Codigo", x.Codigo);
    v("Descricao", x.Descricao);
    v("Unidade", x.Unidade);
    v("Quantidade", x.Quantidade);
    v("ValorUnitario", x.ValorUnitario);
    v("PesoUnitario", x.PesoUnitario);
    v("PesoTotalBruto", x.PesoTotalBruto);
    v("PesoTotalLiquido", x.PesoTotalLiquido);
    v("PesoLiquidoUnitario", x.PesoLiquidoUnitario);
    v("CubagemUnitaria", x.CubagemUnitaria);
    v("Lote", x.Lote);
    v("ValidoAte", x.ValidoAte);
    v("FabricadoEm", x.FabricadoEm);
    v("DiasValidade", x.DiasValidade);
}

template <class V>
void Visita(const NotaFiscal& x, V& v) {
    v("Sequencia", x.Sequencia);
    v("Numero", x.Numero);
    v("Serie", x.Serie);
    v("TipoOperacao", x.TipoOperacao);
    v("Referencia", x.Referencia);
    v("EstimativaInicio", x.EstimativaInicio);
    v("EstimativaFim", x.EstimativaFim);
    v("Peso", x.Peso);
    v("PesoLiquido", x.PesoLiquido);
    v("Cubagem", x.Cubagem);
    v("Valor", x.Valor);
    v("Observacoes", x.Observacoes);
    v("CodigoVendedor", x.CodigoVendedor);
    v("CodigoPromotor", x.CodigoPromotor);
    v("CodigoSupervisor", x.CodigoSupervisor);
    v("CodigoGerente", x.CodigoGerente);
    v("IdVendedor", x.IdVendedor);
    v("NomeVendedor", x.NomeVendedor);
    v("FoneVendedor", x.FoneVendedor);
    v("EmailVendedor", x.EmailVendedor);
    v("NomeSupervisor", x.NomeSupervisor);
    v("FoneSupervisor", x.FoneSupervisor);
    v("EmailSupervisor", x.EmailSupervisor);
    v("IdPromotor", x.IdPromotor);
    v("NomePromotor", x.NomePromotor);
    v("FonePromotor", x.FonePromotor);
    v("EmailPromotor", x.EmailPromotor);
    v("IdGerente", x.IdGerente);
    v("NomeGerente", x.NomeGerente);
    v("FoneGerente", x.FoneGerente);
    v("EmailGerente", x.EmailGerente);
    v("Itens", x.Itens);
    v("DivisaoEmpresarial", x.DivisaoEmpresarial);
    v("NumeroOrdem", x.NumeroOrdem);
    v("QtdCaixas", x.QtdCaixas);
    v("OrdemEspecial", x.OrdemEspecial);
    v("NumeroPedido", x.NumeroPedido);
}

template <class V>
void Visita(const Entrega& x, V& v) {
    v("Sequencia", x.Sequencia);
    v("Codigo", x.Codigo);
    v("Referencia", x.Referencia);
    v("Latitude", x.Latitude);
    v("Longitude", x.Longitude);
    v("EstimativaInicio", x.EstimativaInicio);
    v("EstimativaFim", x.EstimativaFim);
    v("Peso", x.Peso);
    v("Cubagem", x.Cubagem);
    v("Valor", x.Valor);
    v("Endereco", x.Endereco);
    v("Bairro", x.Bairro);
    v("Cidade", x.Cidade);
    v("TipoCliente", x.TipoCliente);
    v("NotasFiscais", x.NotasFiscais);
    v("QtdCaixas", x.QtdCaixas);
    v("TempoEntrega", x.TempoEntrega);
    v("IniRecebManha", x.IniRecebManha);
    v("FimRecebManha", x.FimRecebManha);
    v("IniRecebTarde", x.IniRecebTarde);
    v("FimRecebTarde", x.FimRecebTarde);
}

template <class V>
void Visita(const Viagem& x, V& v) {
    v("Identificador", x.Identificador);
    v("EstimativaInicio", x.EstimativaInicio);
    v("EstimativaFim", x.EstimativaFim);
    v("IdCliente", x.IdCliente);
    v("IdEmbarcador", x.IdEmbarcador);
    v("IdUnidade", x.IdUnidade);
    v("CNPJUnidade", x.CNPJUnidade);
    v("IdCooperativa", x.IdCooperativa);
    v("IdTransportadora", x.IdTransportadora);
    v("CodigoOrigem", x.CodigoOrigem);
    v("Origem", x.Origem);
    v("CodigoDestino", x.CodigoDestino);
    v("Destino", x.Destino);
    v("TemperaturaMinima", x.TemperaturaMinima);
    v("TemperaturaMaxima", x.TemperaturaMaxima);
    v("Produto", x.Produto);
    v("Observacoes", x.Observacoes);
    v("Motorista", x.Motorista);
    v("Placa", x.Placa);
    v("FoneMotorista", x.FoneMotorista);
    v("Tipo", x.Tipo);
    v("Peso", x.Peso);
    v("Valor", x.Valor);
    v("Cubagem", x.Cubagem);
    v("ViagemPrioritaria", x.ViagemPrioritaria);
    v("Entregas", x.Entregas);
    v("NumeroOrdemCarregamento", x.NumeroOrdemCarregamento);
    v("QtdCaixas", x.QtdCaixas);
    v("PossuiOrdemEspecial", x.PossuiOrdemEspecial);
    v("InicioCarregamento", x.InicioCarregamento);
    v("FimCarregamento", x.FimCarregamento);
    v("InicioPreFrio", x.InicioPreFrio);
}

template <class V>
void Visita(const Retorno2& x, V& v) {
    v("Id", x.Id);
    v("Mensagem", x.Mensagem);
    v("Identificador", x.Identificador);
}

const char* NomeTipo(const Item*) { return "Item"; }
const char* NomeTipo(const NotaFiscal*) { return "NotaFiscal"; }
const char* NomeTipo(const Entrega*) { return "Entrega"; }

// The SOAP message: set fields only, XML Schema's texts, instants in UTC.
struct ParaSoap {
    TSOAPNode* no;
    void Texto(const char* nome, const QString& t) { no->Add(QString::fromLatin1(nome), t); }
    void operator()(const char* nome, const Campo<QString>& c) {
        if (c) Texto(nome, *c);
    }
    void operator()(const char* nome, const Campo<int>& c) {
        if (c) Texto(nome, QString::number(*c));
    }
    void operator()(const char* nome, const Campo<long long>& c) {
        if (c) Texto(nome, QString::number(*c));
    }
    void operator()(const char* nome, const Campo<double>& c) {
        if (c) Texto(nome, SOAPDecimal(*c));
    }
    void operator()(const char* nome, const Campo<bool>& c) {
        if (c) Texto(nome, SOAPBoolean(*c));
    }
    void operator()(const char* nome, const Campo<DataHora>& c) {
        if (c) Texto(nome, SOAPDateTime(DateTimeToQDateTime(c->Valor)));
    }
    template <class T>
    void operator()(const char* nome, const Campo<QList<T>>& c) {
        if (!c) return;
        TSOAPNode& lista = no->Add(QString::fromLatin1(nome));
        for (const T& e : *c) {
            TSOAPNode& filho = lista.Add(QString::fromLatin1(NomeTipo(&e)));
            ParaSoap v{&filho};
            Visita(e, v);
        }
    }
};

template <class T>
TSOAPNode NoSoap(const QString& nome, const T& x) {
    TSOAPNode n(nome);
    ParaSoap v{&n};
    Visita(x, v);
    return n;
}

// The XML copy: every field, unset ones empty; instants as local time.
struct ParaCopia {
    QXmlStreamWriter* w;
    void Texto(const char* nome, const QString& t) { w->writeTextElement(QString::fromLatin1(nome), t); }
    void operator()(const char* nome, const Campo<QString>& c) { Texto(nome, c.value_or(QString())); }
    void operator()(const char* nome, const Campo<int>& c) { Texto(nome, c ? QString::number(*c) : QString()); }
    void operator()(const char* nome, const Campo<long long>& c) { Texto(nome, c ? QString::number(*c) : QString()); }
    void operator()(const char* nome, const Campo<double>& c) { Texto(nome, c ? SOAPDecimal(*c) : QString()); }
    void operator()(const char* nome, const Campo<bool>& c) {
        Texto(nome, c ? (*c ? QStringLiteral("True") : QStringLiteral("False")) : QString());
    }
    void operator()(const char* nome, const Campo<DataHora>& c) {
        Texto(nome, c ? FormatDateTime(QStringLiteral("yyyy-mm-dd hh:nn:ss"), UtcToLocal(c->Valor)) : QString());
    }
    template <class T>
    void operator()(const char* nome, const Campo<QList<T>>& c) {
        w->writeStartElement(QString::fromLatin1(nome));
        if (c)
            for (const T& e : *c) {
                w->writeStartElement(QString::fromLatin1(NomeTipo(&e)));
                Visita(e, *this);
                w->writeEndElement();
            }
        w->writeEndElement();
    }
};

template <class T>
void SerializaObjetoXML(QXmlStreamWriter& w, const QString& nome, const T& x) {
    w.writeStartElement(nome);
    ParaCopia v{&w};
    Visita(x, v);
    w.writeEndElement();
}

Retorno2 LeRetorno(const TSOAPNode& resposta, const QString& operacao) {
    const TSOAPNode* r = resposta.Child(operacao + QStringLiteral("Result"));
    if (!r) throw ESOAPReadError(QStringLiteral("Resposta sem ") + operacao + QStringLiteral("Result."));
    Retorno2 x;
    bool ok = false;
    const long long id = r->ChildText(QStringLiteral("Id")).trimmed().toLongLong(&ok);
    if (!ok) throw EConvertError(QStringLiteral("'") + r->ChildText(QStringLiteral("Id")) +
                                 QStringLiteral("' is not a valid integer value"));
    x.Id = id;
    if (const TSOAPNode* m = r->Child(QStringLiteral("Mensagem"))) x.Mensagem = m->Text;
    if (const TSOAPNode* i = r->Child(QStringLiteral("Identificador"))) x.Identificador = i->Text;
    return x;
}

struct Parametros {
    bool ativo = false;
    QString url, usuario, senha, codigoCancelamento, tipo;
    Campo<long long> temperaturaMinima, temperaturaMaxima;
};

Campo<long long> Inteiro(TField* f) {
    if (f->IsNull()) return std::nullopt;
    return static_cast<long long>(std::llround(f->AsFloat()));
}

// Steps 1 to 3 of both operations: the parameters and their messages.
bool LeParametros(double CodigoEmpresa, Parametros& p, QString& Mensagem) {
    auto q = NovaQuery(QStringLiteral(R"(SELECT UTILIZA_MONITORAMENTO_VIAGEM,
       LAYOUT_INTEGRACAO,
       WEB_SERVICE_HOST,
       WEB_SERVICE_URL,
       WEB_SERVICE_USUARIO,
       CODIGO_CANCELAMENTO,
       CAMINHO_EXPORTACAO_XML,
       TIPO_MONITORAMENTO,
       TEMPERATURA_MINIMA,
       TEMPERATURA_MAXIMA
  FROM KALDO_VEN.PARAMETROS
 WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA)"));
    q->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(CodigoEmpresa);
    q->Open();
    if (q->IsEmpty()) return false;
    p.ativo = q->FieldByName(QStringLiteral("UTILIZA_MONITORAMENTO_VIAGEM"))->AsFloat() == 1 &&
              q->FieldByName(QStringLiteral("LAYOUT_INTEGRACAO"))->AsString() == QLatin1String("R");
    if (!p.ativo) return false;
    p.url = q->FieldByName(QStringLiteral("WEB_SERVICE_URL"))->AsString();
    p.usuario = q->FieldByName(QStringLiteral("WEB_SERVICE_USUARIO"))->AsString();
    p.senha = SegredoInstalacao(kChaveSenhaWebService, NomeSegredoEmpresa(CodigoEmpresa));
    p.codigoCancelamento = q->FieldByName(QStringLiteral("CODIGO_CANCELAMENTO"))->AsString();
    p.tipo = q->FieldByName(QStringLiteral("TIPO_MONITORAMENTO"))->AsString();
    p.temperaturaMinima = Inteiro(q->FieldByName(QStringLiteral("TEMPERATURA_MINIMA")));
    p.temperaturaMaxima = Inteiro(q->FieldByName(QStringLiteral("TEMPERATURA_MAXIMA")));
    if (p.url.isEmpty()) Mensagem = QStringLiteral("URL do webservice não está parametrizado!");
    else if (p.usuario.isEmpty()) Mensagem = QStringLiteral("O Usuário do webservice não está parametrizado!");
    else if (p.senha.isEmpty()) Mensagem = QStringLiteral("A Senha do webservice não está parametrizado!");
    return Mensagem.isEmpty();
}

std::unique_ptr<TSOAPClient> Cliente(const QString& url) {
    auto c = std::make_unique<TSOAPClient>();
    c->URL = url;
    c->Namespace = NamespaceMonitoramento(url);
    c->Style = TSOAPStyle::Document;
    return c;
}

// The invoices of the trip: situation "I", order not cancelled, on the
// romaneio itself (without transshipment) or on its transshipment loadings.
const char* const kNotasDaViagem = R"(NS.SITUACAO = 'I'
   AND COALESCE(PE.SITUACAO, ' ') <> 'C'
   AND PE.SEQUENCIAL_ROMANEIO IN (SELECT RT.SEQUENCIAL_ROMANEIO
                                    FROM KALDO_VEN.ROMANEIO RT
                                   WHERE (RT.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
                                          AND COALESCE(RT.POSSUI_ROMANEIO_TRANSBORDO, 0) = 0)
                                      OR (RT.SEQUENCIAL_ROMANEIO_MESTRE = :SEQUENCIAL_ROMANEIO
                                          AND RT.TRANSBORDO_CARGA = 1)))";

Campo<DataHora> Data(TField* f) {
    if (f->IsNull()) return std::nullopt;
    return DataHora{f->AsDateTime()};
}

QString Texto(TQuery& q, const char* campo) { return q.FieldByName(QString::fromLatin1(campo))->AsString(); }
double Numero(TQuery& q, const char* campo) { return q.FieldByName(QString::fromLatin1(campo))->AsFloat(); }

} // namespace

QString NamespaceMonitoramento(const QString& url) {
    const QUrl u(url);
    return u.adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo)
               .toString(QUrl::StripTrailingSlash) +
           QStringLiteral("/sivirafull/Service.asmx");
}

Viagem MontaViagem(double SequencialRomaneio) {
    Viagem v;
    auto cab = NovaQuery(QStringLiteral(R"(SELECT R.SEQUENCIAL_ROMANEIO,
       R.SEQUENCIAL_TRANSPORTADORA,
       R.SEQUENCIAL_REGIAO_VENDA,
       R.PLACA_VEICULO,
       E.CGC,
       CI.CODIGO_MUNICIPIO_IBGE,
       RV.NOME NOME_REGIAO,
       F.NOME NOME_MOTORISTA,
       EN.FONE FONE_MOTORISTA,
       PS.PESO_BRUTO,
       PV.TIPO_MONITORAMENTO,
       PV.TEMPERATURA_MINIMA,
       PV.TEMPERATURA_MAXIMA
  FROM KALDO_VEN.ROMANEIO R
  JOIN KALDO_FIS.EMPRESA E ON E.CODIGO_EMPRESA = R.CODIGO_EMPRESA
  JOIN KALDO_FIN.CEP C ON C.CEP = E.CEP
  JOIN KALDO_FIN.CIDADE CI ON CI.CODIGO_CIDADE = C.CODIGO_CIDADE
  JOIN KALDO_FIN.REGIAO_VENDA RV ON RV.SEQUENCIAL_REGIAO_VENDA = R.SEQUENCIAL_REGIAO_VENDA
  LEFT JOIN KALDO_RH.FUNCIONARIO F ON F.CODIGO_FUNCIONARIO = R.CODIGO_MOTORISTA
  LEFT JOIN KALDO_VEN.ENTIDADE EN ON EN.ID_ENTIDADE = F.ID_ENTIDADE
  LEFT JOIN KALDO_PEC.PESAGEM PS ON PS.ID_PESAGEM = R.ID_PESAGEM
  JOIN KALDO_VEN.PARAMETROS PV ON PV.CODIGO_EMPRESA = R.CODIGO_EMPRESA
 WHERE R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO)"));
    cab->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).SetAsFloat(SequencialRomaneio);
    cab->Open();
    if (cab->IsEmpty()) return v;
    TQuery& c = *cab;
    v.Identificador = Texto(c, "SEQUENCIAL_ROMANEIO");
    v.IdCliente = 0;
    v.IdEmbarcador = 0;
    v.IdUnidade = 0;
    v.CNPJUnidade = Texto(c, "CGC");
    v.IdCooperativa = 0;
    v.IdTransportadora = Inteiro(c.FieldByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA")));
    v.CodigoOrigem = Texto(c, "CODIGO_MUNICIPIO_IBGE");
    v.Origem = QStringLiteral(" ");
    v.CodigoDestino = Texto(c, "SEQUENCIAL_REGIAO_VENDA");
    v.Destino = Texto(c, "NOME_REGIAO");
    v.TemperaturaMinima = Inteiro(c.FieldByName(QStringLiteral("TEMPERATURA_MINIMA")));
    v.TemperaturaMaxima = Inteiro(c.FieldByName(QStringLiteral("TEMPERATURA_MAXIMA")));
    v.Produto = QStringLiteral(" ");
    v.Observacoes = QStringLiteral(" ");
    v.Motorista = Texto(c, "NOME_MOTORISTA");
    v.Placa = Texto(c, "PLACA_VEICULO");
    v.FoneMotorista = Texto(c, "FONE_MOTORISTA");
    v.Tipo = Texto(c, "TIPO_MONITORAMENTO");
    v.Peso = Numero(c, "PESO_BRUTO");
    v.Cubagem = 0;
    v.ViagemPrioritaria = 0;

    auto ent = NovaQuery(QStringLiteral(R"(SELECT CASE WHEN PE.SEQUENCIAL_LOCAL_ENTREGA IS NULL
            THEN concat('C', PE.CODIGO_CLIENTE)
            ELSE CAST(PE.SEQUENCIAL_LOCAL_ENTREGA AS varchar) END LOCAL_ENTREGA,
       MAX(PE.ORDEM_CARREGAMENTO) ORDEM_CARREGAMENTO,
       MAX(PE.SEQUENCIAL_LOCAL_ENTREGA) SEQUENCIAL_LOCAL_ENTREGA,
       MAX(PE.CODIGO_CLIENTE) CODIGO_CLIENTE,
       MAX(CASE WHEN PE.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN CL.CGC ELSE LE.CODIGO_LOCAL END) CODIGO,
       MAX(CL.RAZAO_SOCIAL) RAZAO_SOCIAL,
       MAX(COALESCE(CASE WHEN PE.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN CL.LATITUDE ELSE LE.LATITUDE END, 0)) LATITUDE,
       MAX(COALESCE(CASE WHEN PE.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN CL.LONGITUDE ELSE LE.LONGITUDE END, 0)) LONGITUDE,
       MAX(CASE WHEN PE.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN concat(CL.ENDERECO, ' ', CL.NUMERO)
                ELSE concat(LE.ENDERECO, ' ', LE.NUMERO) END) ENDERECO,
       MAX(CASE WHEN PE.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN CL.BAIRRO ELSE LE.BAIRRO END) BAIRRO,
       MAX(CASE WHEN PE.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN CL.CIDADE ELSE LE.CIDADE END) CIDADE,
       MAX(MAX(COALESCE(PE.DATA_ENTREGA, NS.DATA_SAIDA))) OVER () DATA_ENTREGA
  FROM KALDO_MAT.NOTA_SAIDA NS
  JOIN KALDO_VEN.PEDIDO PE ON PE.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO
  JOIN KALDO_FIN.CLIENTE CL ON CL.CODIGO_CLIENTE = PE.CODIGO_CLIENTE
  LEFT JOIN KALDO_FIN.LOCAL_ENTREGA LE ON LE.SEQUENCIAL_LOCAL_ENTREGA = PE.SEQUENCIAL_LOCAL_ENTREGA
 WHERE )") + QString::fromLatin1(kNotasDaViagem) + QStringLiteral(R"(
 GROUP BY 1
 ORDER BY 2, 1)"));
    ent->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).SetAsFloat(SequencialRomaneio);
    ent->Open();

    auto nf = NovaQuery(QStringLiteral(R"(SELECT NS.SEQUENCIAL_NOTA_SAIDA,
       NS.SEQUENCIAL_PEDIDO,
       NS.NOTA_SAIDA,
       NS.SERIE,
       NS.PESO_BRUTO,
       NS.PESO_LIQUIDO,
       NS.VALOR_TOTAL,
       concat(NS.OBSERVACOES_CORPO, ' ', NS.OBSERVACOES_ADICIONAIS) OBSERVACOES,
       PE.ORDEM_CARREGAMENTO,
       PE.CODIGO_REPRESENTANTE,
       CL.RAZAO_SOCIAL,
       RE.RAZAO_SOCIAL NOME_VENDEDOR,
       RE.FONE FONE_VENDEDOR,
       RE.E_MAIL EMAIL_VENDEDOR,
       MAX(COALESCE(PE.DATA_ENTREGA, NS.DATA_SAIDA)) OVER () DATA_ENTREGA
  FROM KALDO_MAT.NOTA_SAIDA NS
  JOIN KALDO_VEN.PEDIDO PE ON PE.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO
  JOIN KALDO_FIN.CLIENTE CL ON CL.CODIGO_CLIENTE = PE.CODIGO_CLIENTE
  LEFT JOIN KALDO_FIN.REPRESENTANTE RE ON RE.CODIGO_REPRESENTANTE = PE.CODIGO_REPRESENTANTE
 WHERE )") + QString::fromLatin1(kNotasDaViagem) + QStringLiteral(R"(
   AND (PE.SEQUENCIAL_LOCAL_ENTREGA = :SEQUENCIAL_LOCAL_ENTREGA
        OR (PE.CODIGO_CLIENTE = :CODIGO_CLIENTE AND PE.SEQUENCIAL_LOCAL_ENTREGA IS NULL))
 ORDER BY NS.SEQUENCIAL_NOTA_SAIDA)"));

    // Per product of the invoice's order: the batch figures (an item with
    // several batches counts once per batch).
    auto it = NovaQuery(QStringLiteral(R"(SELECT P.CODIGO_PRODUTO,
       P.DESCRICAO,
       COALESCE(UI.DESCRICAO, UP.DESCRICAO) UNIDADE,
       I.QUANTIDADE,
       I.VALOR_UNITARIO,
       I.PESO,
       L.DATA_PRODUCAO,
       L.DATA_VALIDADE,
       COALESCE(L.PESO_LOTE, 0) PESO_LOTE,
       L.TARA_LOTE,
       COALESCE(L.TARA_ALTERNATIVA, 0) TARA_ALTERNATIVA,
       COALESCE(L.PESO_EXPEDIDO, 0) PESO_EXPEDIDO
  FROM KALDO_VEN.ITEM_SAIDA_PRODUTO I
  JOIN KALDO_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA
  JOIN KALDO_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
  LEFT JOIN KALDO_MAT.UNIDADE_MEDIDA UI ON UI.CODIGO_UNIDADE_MEDIDA = I.CODIGO_UNIDADE_MEDIDA
  LEFT JOIN KALDO_MAT.UNIDADE_MEDIDA UP ON UP.CODIGO_UNIDADE_MEDIDA = P.CODIGO_UNIDADE_MEDIDA
  LEFT JOIN LATERAL (
       SELECT MIN(LE.DATA_PRODUCAO) DATA_PRODUCAO,
              MIN(LE.DATA_VALIDADE) DATA_VALIDADE,
              SUM(IPL.PESO) PESO_LOTE,
              SUM(LE.TARA_TOTAL) TARA_LOTE,
              SUM(COALESCE(IPL.QUANTIDADE, 0) * COALESCE(PR.EMBALAGEM_INDIVIDUAL, 0)
                  + COALESCE(EM.PESO, 0) + COALESCE(PR.EMBALAGEM_COLETIVA, 0)) TARA_ALTERNATIVA,
              SUM(CASE WHEN IP.MODO_EMBARQUE = 'B' THEN COALESCE(IP.QUANTIDADE_PESO_BRUTO, 0)
                       ELSE COALESCE(IP.QUANTIDADE_PESO, 0)
                            + CASE WHEN PR.TIPO_CLASSIFICACAO = 'CCO' THEN 0
                                   ELSE COALESCE(IP.QUANTIDADE_FATURAR, 0)
                                        * (COALESCE(PR.EMBALAGEM_INDIVIDUAL, 0) * COALESCE(PR.QUANTIDADE_EMBALAGEM, 0)
                                           + COALESCE(PR.PESO_EMBALAGEM, 0) + COALESCE(PR.TARA_PRODUCAO, 0)) END
                  END) PESO_EXPEDIDO
         FROM KALDO_VEN.ITEM_PEDIDO IP
         JOIN KALDO_VEN.PEDIDO PD ON PD.SEQUENCIAL_PEDIDO = IP.SEQUENCIAL_PEDIDO
         LEFT JOIN KALDO_VEN.ITEM_PEDIDO_LOTE IPL ON IPL.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO
         LEFT JOIN KALDO_PCP.LOTE_ENTRADA LE ON LE.ID_ITEM_PEDIDO_LOTE = IPL.ID_ITEM_PEDIDO_LOTE
         JOIN KALDO_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO
         LEFT JOIN KALDO_VEN.EMBALAGEM EM ON EM.ID_EMBALAGEM = PR.ID_EMBALAGEM
        WHERE IP.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO
          AND IP.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
          AND COALESCE(PD.SITUACAO, ' ') <> 'C') L ON TRUE
 WHERE I.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA
   AND NS.SITUACAO = 'I'
 ORDER BY I.ID_ITEM_SAIDA_PRODUTO)"));

    const TDateTime agora = DataHoraServidor();
    QList<Entrega> entregas;
    double valorViagem = 0;
    Campo<DataHora> inicio, fim;
    for (ent->First(); !ent->Eof(); ent->Next()) {
        TQuery& e = *ent;
        Entrega x;
        x.Sequencia = static_cast<std::int16_t>(std::llround(Numero(e, "ORDEM_CARREGAMENTO")));
        x.Codigo = Texto(e, "CODIGO");
        x.Referencia = Texto(e, "RAZAO_SOCIAL");
        x.Latitude = Numero(e, "LATITUDE");
        x.Longitude = Numero(e, "LONGITUDE");
        x.EstimativaInicio = Data(e.FieldByName(QStringLiteral("DATA_ENTREGA")));
        x.EstimativaFim = x.EstimativaInicio;
        x.Cubagem = 0;
        x.Endereco = Texto(e, "ENDERECO");
        x.Bairro = Texto(e, "BAIRRO");
        x.Cidade = Texto(e, "CIDADE");
        nf->Close();
        nf->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).SetAsFloat(SequencialRomaneio);
        nf->ParamByName(QStringLiteral("SEQUENCIAL_LOCAL_ENTREGA")).SetAsString(Texto(e, "SEQUENCIAL_LOCAL_ENTREGA"));
        nf->ParamByName(QStringLiteral("CODIGO_CLIENTE")).SetAsString(Texto(e, "CODIGO_CLIENTE"));
        nf->Open();
        QList<NotaFiscal> notas;
        double peso = 0, valor = 0;
        for (nf->First(); !nf->Eof(); nf->Next()) {
            TQuery& n = *nf;
            NotaFiscal y;
            y.Sequencia = static_cast<std::int16_t>(std::llround(Numero(n, "ORDEM_CARREGAMENTO")));
            y.Numero = Texto(n, "NOTA_SAIDA");
            bool serieOk = false;
            const long long serie = Texto(n, "SERIE").trimmed().toLongLong(&serieOk);
            if (serieOk) y.Serie = serie;
            y.TipoOperacao = QStringLiteral("E");
            y.Referencia = Texto(n, "RAZAO_SOCIAL");
            y.EstimativaInicio = Data(n.FieldByName(QStringLiteral("DATA_ENTREGA")));
            y.EstimativaFim = y.EstimativaInicio;
            y.Peso = Numero(n, "PESO_BRUTO");
            y.PesoLiquido = Numero(n, "PESO_LIQUIDO");
            y.Cubagem = 0;
            y.Valor = Numero(n, "VALOR_TOTAL");
            y.Observacoes = Texto(n, "OBSERVACOES");
            y.CodigoVendedor = Texto(n, "CODIGO_REPRESENTANTE");
            const QString branco = QStringLiteral(" ");
            y.CodigoPromotor = y.CodigoSupervisor = y.CodigoGerente = branco;
            y.NomeVendedor = Texto(n, "NOME_VENDEDOR");
            y.FoneVendedor = Texto(n, "FONE_VENDEDOR");
            y.EmailVendedor = Texto(n, "EMAIL_VENDEDOR");
            y.NomeSupervisor = y.FoneSupervisor = y.EmailSupervisor = branco;
            y.NomePromotor = y.FonePromotor = y.EmailPromotor = branco;
            y.NomeGerente = y.FoneGerente = y.EmailGerente = branco;
            y.DivisaoEmpresarial = 1;
            it->Close();
            it->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).SetAsFloat(Numero(n, "SEQUENCIAL_NOTA_SAIDA"));
            it->Open();
            QList<Item> itens;
            int linha = 0;
            for (it->First(); !it->Eof(); it->Next()) {
                TQuery& i = *it;
                Item z;
                z.Sequencia = static_cast<std::uint8_t>(++linha);
                z.Codigo = Texto(i, "CODIGO_PRODUTO");
                z.Descricao = Texto(i, "DESCRICAO");
                z.Unidade = Texto(i, "UNIDADE");
                z.Quantidade = Numero(i, "QUANTIDADE");
                z.ValorUnitario = Numero(i, "VALOR_UNITARIO");
                z.PesoUnitario = Numero(i, "PESO");
                const double pesoLote = Numero(i, "PESO_LOTE");
                TField* tara = i.FieldByName(QStringLiteral("TARA_LOTE"));
                z.PesoTotalBruto = pesoLote == 0 ? Numero(i, "PESO_EXPEDIDO")
                                                 : pesoLote + (tara->IsNull() ? Numero(i, "TARA_ALTERNATIVA")
                                                                              : tara->AsFloat());
                z.PesoTotalLiquido = Numero(i, "PESO");
                z.PesoLiquidoUnitario = 0;
                z.CubagemUnitaria = 0;
                z.Lote = QStringLiteral(" ");
                z.ValidoAte = Data(i.FieldByName(QStringLiteral("DATA_VALIDADE")));
                z.FabricadoEm = Data(i.FieldByName(QStringLiteral("DATA_PRODUCAO")));
                z.DiasValidade = z.ValidoAte ? static_cast<long long>(std::trunc(z.ValidoAte->Valor - agora)) : 0;
                itens.append(z);
            }
            y.Itens = itens;
            peso += *y.Peso;
            valor += *y.Valor;
            notas.append(y);
        }
        x.NotasFiscais = notas;
        x.Peso = UmaCasa(peso);
        x.Valor = UmaCasa(valor);
        valorViagem += valor;
        if (x.EstimativaInicio && (!inicio || x.EstimativaInicio->Valor < inicio->Valor)) inicio = x.EstimativaInicio;
        if (x.EstimativaFim && (!fim || x.EstimativaFim->Valor > fim->Valor)) fim = x.EstimativaFim;
        entregas.append(x);
    }
    v.Entregas = entregas;
    v.Valor = UmaCasa(valorViagem);
    v.EstimativaInicio = inicio;
    v.EstimativaFim = fim;
    return v;
}

QString GeraXMLMonitoramento(const Viagem* viagem, const Retorno2* retorno, const QString& Login,
                             const QString& Operacao, bool Requisicao, const QString& Namespace) {
    QString out;
    QXmlStreamWriter w(&out);
    w.setAutoFormatting(true);
    w.writeStartDocument(QStringLiteral("1.0"));
    w.writeStartElement(QStringLiteral("soap:Envelope"));
    w.writeAttribute(QStringLiteral("xmlns:soap"), QStringLiteral("schemas.xmlsoap.org/soap/envelope/"));
    w.writeAttribute(QStringLiteral("xmlns:xsd"), QStringLiteral("www.w3.org/2001/XMLSchema"));
    w.writeAttribute(QStringLiteral("xmlns:xsi"), QStringLiteral("www.w3.org/2001/XMLSchema-instance"));
    w.writeStartElement(QStringLiteral("Body"));
    const QString operacao = Requisicao ? Operacao : Operacao + QStringLiteral("Response");
    w.writeStartElement(operacao);
    w.writeAttribute(QStringLiteral("xmlns"), Namespace);
    if (Requisicao) {
        w.writeTextElement(QStringLiteral("Login"), Login);
        w.writeTextElement(QStringLiteral("Senha"), QString());
        if (viagem) SerializaObjetoXML(w, QStringLiteral("Viagem"), *viagem);
    } else if (retorno) {
        SerializaObjetoXML(w, operacao, *retorno);
    }
    w.writeEndDocument();
    const int fim = out.indexOf(QStringLiteral("?>"));
    if (out.startsWith(QStringLiteral("<?xml")) && fim > 0)
        out.replace(0, fim + 2, QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>"));
    return out;
}

void AtualizaEnvioMonitoramento(const QString& XMLEnvio, const QString& XMLRetorno, int Codigo,
                                double SequencialRomaneio) {
    auto q = NovaQuery(QStringLiteral(R"(UPDATE KALDO_VEN.ROMANEIO
   SET STATUS_MONITORAMENTO = :STATUS_MONITORAMENTO,
       DATA_ENVIO_MONITORAMENTO = :DATA_ENVIO_MONITORAMENTO,
       USUARIO_ENVIO_MONITORAMENTO = :USUARIO_ENVIO_MONITORAMENTO,
       PROTOCOLO_ENVIO_MONI = :PROTOCOLO_ENVIO_MONI,
       XML_ENVIO_MONITORAMENTO = :XML_ENVIO_MONITORAMENTO,
       XML_RETORNO_MONITORAMENTO = :XML_RETORNO_MONITORAMENTO
 WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO)"));
    if (Codigo > 0) {
        q->ParamByName(QStringLiteral("STATUS_MONITORAMENTO")).SetAsString(QStringLiteral("A"));
        q->ParamByName(QStringLiteral("DATA_ENVIO_MONITORAMENTO")).SetAsDateTime(DataHoraServidor());
        q->ParamByName(QStringLiteral("USUARIO_ENVIO_MONITORAMENTO")).SetAsString(UsuarioAtual());
        q->ParamByName(QStringLiteral("PROTOCOLO_ENVIO_MONI")).SetAsInteger(Codigo);
    } else {
        q->ParamByName(QStringLiteral("STATUS_MONITORAMENTO")).SetAsString(QStringLiteral("P"));
        q->ParamByName(QStringLiteral("DATA_ENVIO_MONITORAMENTO")).Clear();
        q->ParamByName(QStringLiteral("USUARIO_ENVIO_MONITORAMENTO")).Clear();
        q->ParamByName(QStringLiteral("PROTOCOLO_ENVIO_MONI")).Clear();
    }
    q->ParamByName(QStringLiteral("XML_ENVIO_MONITORAMENTO")).SetAsString(XMLEnvio);
    q->ParamByName(QStringLiteral("XML_RETORNO_MONITORAMENTO")).SetAsString(XMLRetorno);
    q->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).SetAsFloat(SequencialRomaneio);
    q->ExecSQL();
}

void AtualizaCancelamentoMonitoramento(int Codigo, double SequencialRomaneio) {
    // An unconfirmed cancellation leaves the loading as it was.
    if (Codigo <= 0) return;
    auto q = NovaQuery(QStringLiteral(R"(UPDATE KALDO_VEN.ROMANEIO
   SET STATUS_MONITORAMENTO = :STATUS_MONITORAMENTO,
       DATA_CANCELAMENTO_MONI = :DATA_CANCELAMENTO_MONI,
       USUARIO_CANCELAMENTO_MONI = :USUARIO_CANCELAMENTO_MONI
 WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO)"));
    q->ParamByName(QStringLiteral("STATUS_MONITORAMENTO")).SetAsString(QStringLiteral("C"));
    q->ParamByName(QStringLiteral("DATA_CANCELAMENTO_MONI")).SetAsDateTime(DataHoraServidor());
    q->ParamByName(QStringLiteral("USUARIO_CANCELAMENTO_MONI")).SetAsString(UsuarioAtual());
    q->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).SetAsFloat(SequencialRomaneio);
    q->ExecSQL();
}

void EnviaViagemMonitoramento(QString& XMLEnvio, QString& XMLRetorno, int& Codigo, QString& Mensagem,
                              bool AtualizaRomaneio, double SequencialRomaneio, double CodigoEmpresa) {
    XMLEnvio.clear();
    XMLRetorno.clear();
    Mensagem.clear();
    Codigo = -1;
    Parametros p;
    try {
        if (!LeParametros(CodigoEmpresa, p, Mensagem)) return;
        auto cliente = Cliente(p.url);
        const Viagem viagem = MontaViagem(SequencialRomaneio);
        XMLEnvio = GeraXMLMonitoramento(&viagem, nullptr, p.usuario, QStringLiteral("ImportarViagem"), true, p.url);
        const TSOAPNode resposta = cliente->Call(
            QStringLiteral("ImportarViagem"),
            {TSOAPNode(QStringLiteral("Login"), p.usuario), TSOAPNode(QStringLiteral("Senha"), p.senha),
             NoSoap(QStringLiteral("Viagem"), viagem)});
        const Retorno2 r = LeRetorno(resposta, QStringLiteral("ImportarViagem"));
        XMLRetorno = GeraXMLMonitoramento(nullptr, &r, p.usuario, QStringLiteral("ImportarViagem"), false, p.url);
        Codigo = static_cast<int>(*r.Id);
        Mensagem = QString::number(*r.Id) + QStringLiteral(" - ") + r.Mensagem.value_or(QString());
        if (AtualizaRomaneio) AtualizaEnvioMonitoramento(XMLEnvio, XMLRetorno, Codigo, SequencialRomaneio);
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& e) {
        Codigo = -1;
        Mensagem = kFalhaEnvio + e.Message();
    }
}

void CancelaViagemMonitoramento(int IdViagem, const QString& Identificador, const QString& Cnpj, QString& Mensagem,
                                bool AtualizaRomaneio, int& Codigo, QString& XMLRetorno, double CodigoEmpresa) {
    XMLRetorno.clear();
    Mensagem.clear();
    Codigo = -1;
    Parametros p;
    try {
        if (!LeParametros(CodigoEmpresa, p, Mensagem)) return;
        auto cliente = Cliente(p.url);
        const TSOAPNode resposta = cliente->Call(
            QStringLiteral("CancelarViagem"),
            {TSOAPNode(QStringLiteral("Login"), p.usuario), TSOAPNode(QStringLiteral("Senha"), p.senha),
             TSOAPNode(QStringLiteral("IdViagem"), QString::number(IdViagem)),
             TSOAPNode(QStringLiteral("Identificador"), Identificador), TSOAPNode(QStringLiteral("Cnpj"), Cnpj),
             TSOAPNode(QStringLiteral("Anomalia"), p.codigoCancelamento)});
        const Retorno2 r = LeRetorno(resposta, QStringLiteral("CancelarViagem"));
        XMLRetorno = GeraXMLMonitoramento(nullptr, &r, p.usuario, QStringLiteral("CancelarViagem"), false, p.url);
        Codigo = static_cast<int>(*r.Id);
        Mensagem = QString::number(*r.Id) + QStringLiteral(" - ") + r.Mensagem.value_or(QString());
        if (AtualizaRomaneio) AtualizaCancelamentoMonitoramento(Codigo, StrToFloat(Identificador));
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& e) {
        Codigo = -1;
        Mensagem = kFalhaEnvio + e.Message();
    }
}

void AdicionaLinhaLogMonitoramento(TCustomRichEdit* Log, const QString& Linha, TColor Cor) {
    Log->SelAttributes()->SetColor(Cor);
    Log->SelAttributes()->SetStyle(Cor == clBlack ? TFontStyles() : TFontStyles() << fsBold);
    Log->Lines()->Add(Linha);
    if (Log->CanFocus()) Log->SetFocus();
    Log->Repaint();
    Application->ProcessMessages();
}

} // namespace kaldo

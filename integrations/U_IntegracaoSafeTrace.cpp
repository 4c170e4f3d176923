#include "integrations/U_IntegracaoSafeTrace.h"

#include "core/U_KALDO.h"
#include "platform/db/db.h"
#include "platform/sys/Codec1252.h"
#include "platform/sys/DynLib.h"
#include "platform/ui/ui.h"

#include <QDir>
#include <QFileInfo>

#include <memory>

namespace kaldo {

using namespace vcl;

namespace {
// The library's entry point: four zero-terminated 8-bit texts in, one out
// (the library keeps it; it is copied, never freed here).
using TEnvioXML = const char* (*)(const char*, const char*, const char*, const char*);
} // namespace

namespace {

// Writes elements in field order; an empty text gives an empty element.
class TEscritor {
public:
    void Texto(const char* nome, const QString& valor) {
        const QString n = QString::fromLatin1(nome);
        if (valor.isEmpty()) {
            out_ += QLatin1Char('<') + n + QStringLiteral("/>");
            return;
        }
        out_ += QLatin1Char('<') + n + QLatin1Char('>') + valor.toHtmlEscaped().replace(QStringLiteral("&quot;"), QStringLiteral("\""))
                + QStringLiteral("</") + n + QLatin1Char('>');
    }
    void Numero(const char* nome, qint64 valor) { Texto(nome, QString::number(valor)); }
    void Abre(const char* nome) { out_ += QLatin1Char('<') + QString::fromLatin1(nome) + QLatin1Char('>'); }
    // An element left without content closes as an empty one, as a document model writes it.
    void Fecha(const char* nome) {
        const QString aberto = QLatin1Char('<') + QString::fromLatin1(nome) + QLatin1Char('>');
        if (out_.endsWith(aberto)) {
            out_.chop(1);
            out_ += QStringLiteral("/>");
            return;
        }
        out_ += QStringLiteral("</") + QString::fromLatin1(nome) + QLatin1Char('>');
    }
    QString out_;
};

void SerializaObjetoSafeTrace(TEscritor& w, const caixa& c) {
    w.Abre("caixa");
    w.Numero("codigoArquivo", c.codigoArquivo);
    w.Texto("numeroPedido", c.numeroPedido);
    w.Numero("codigoProduto", c.codigoProduto);
    w.Texto("nomeProduto", c.nomeProduto);
    w.Texto("pesoLiquidoProduto", c.pesoLiquidoProduto);
    w.Texto("idCaixa", c.idCaixa);
    w.Texto("dataDesossa", c.dataDesossa);
    w.Abre("loteDesossa");
    w.Texto("inter", c.loteDesossa_.inter);
    w.Fecha("loteDesossa");
    w.Texto("sifFrigorifico", c.sifFrigorifico);
    w.Texto("numeroNota", c.numeroNota);
    w.Texto("palete", c.palete);
    w.Numero("cnpjDestino", c.cnpjDestino);
    w.Fecha("caixa");
}

void SerializaObjetoSafeTrace(TEscritor& w, const entrada& e) {
    w.Abre("entrada");
    w.Numero("codigoArquivo", e.codigoArquivo);
    w.Texto("numeroPedido", e.numeroPedido);
    w.Texto("dataAbate", e.dataAbate);
    w.Texto("loteAbate", e.loteAbate);
    w.Texto("sequencialAbateLote", e.sequencialAbateLote);
    w.Texto("sexo", e.sexo);
    w.Texto("idBanda", e.idBanda);
    w.Numero("qtdeDentes", e.qtdeDentes);
    w.Texto("acabamento", e.acabamento);
    w.Texto("pesoCarcacaQuente", e.pesoCarcacaQuente);
    w.Texto("dataDesossa", e.dataDesossa);
    w.Texto("loteDesossa", e.loteDesossa);
    w.Texto("nomeQuarto", e.nomeQuarto);
    w.Texto("sifFrigorifico", e.sifFrigorifico);
    w.Texto("razaosocialFrigorifico", e.razaosocialFrigorifico);
    w.Numero("cnpjFrigorifico", e.cnpjFrigorifico);
    w.Texto("ufFrigorifico", e.ufFrigorifico);
    w.Texto("municipioFrigorifico", e.municipioFrigorifico);
    w.Texto("nomePropriedade", e.nomePropriedade);
    w.Texto("razaoSocialPropriedade", e.razaoSocialPropriedade);
    w.Numero("cnpjPropriedade", e.cnpjPropriedade);
    w.Texto("ufPropriedade", e.ufPropriedade);
    w.Texto("municipioPropriedade", e.municipioPropriedade);
    w.Texto("nirfPropriedade", e.nirfPropriedade);
    w.Texto("latitudePropriedade", e.latitudePropriedade);
    w.Texto("longitudePropriedade", e.longitudePropriedade);
    w.Texto("CAR", e.CAR);
    w.Texto("codPropriedade", e.codPropriedade);
    w.Texto("nfPropriedade", e.nfPropriedade);
    w.Texto("GTA", e.GTA);
    w.Texto("sifDesossa", e.sifDesossa);
    w.Fecha("entrada");
}

void SerializaObjetoSafeTrace(TEscritor& w, const pedido& p) {
    w.Abre("pedido");
    w.Texto("tipoProteina", p.tipoProteina);
    w.Texto("numeroPedido", p.numeroPedido);
    w.Texto("emailRetorno", p.emailRetorno);
    w.Texto("sifFrigorifico", p.sifFrigorifico);
    w.Texto("siglaWebService", p.siglaWebService);
    w.Abre("entradas");
    for (const auto& e : p.entradas) SerializaObjetoSafeTrace(w, e);
    w.Fecha("entradas");
    w.Abre("caixas");
    for (const auto& c : p.caixas) SerializaObjetoSafeTrace(w, c);
    w.Fecha("caixas");
    w.Fecha("pedido");
}

void SerializaObjetoSafeTrace(TEscritor& w, const romaneio& r) {
    w.Abre("romaneio");
    w.Abre("pedidos");
    for (const auto& p : r.pedidos) SerializaObjetoSafeTrace(w, p);
    w.Fecha("pedidos");
    w.Fecha("romaneio");
}

// The first occurrence of each piece, in this order, is removed.
QString CortaEnvelope(QString texto) {
    for (const char* corte : {"<Envelope><Body><romaneio>", "</romaneio></Body></Envelope>", "<Envelope><Body>",
                              "</Body></Envelope>"}) {
        const QString c = QString::fromLatin1(corte);
        const qsizetype i = texto.indexOf(c);
        if (i >= 0) texto.remove(i, c.size());
    }
    return texto;
}

template <class T>
QString GeraXML(const T& objeto) {
    TEscritor w;
    w.out_ = QStringLiteral("<?xml version=\"1.0\"?>");
    w.Abre("Envelope");
    w.Abre("Body");
    SerializaObjetoSafeTrace(w, objeto);
    w.Fecha("Body");
    w.Fecha("Envelope");
    return CortaEnvelope(w.out_);
}

} // namespace

QString GeraXMLSafeTrace(const romaneio& objeto) { return GeraXML(objeto); }
QString GeraXMLSafeTrace(const pedido& objeto) { return GeraXML(objeto); }

QString ChamaDLLSafeTrace(const QString& url, const QString& xml, const QString& usuario, const QString& senha) {
    const QString caminho = QDir(QFileInfo(HostFolder()).absoluteFilePath()).absoluteFilePath(QStringLiteral("DLLSafeTrace.so"));
    if (!QFileInfo::exists(caminho))
        throw Exception(QStringLiteral("DLLSafeTrace não localizada na raiz da aplicação! Por favor verifique."));
    TDynLibrary biblioteca(caminho);   // the system's text when it cannot be loaded
    try {
        const auto envioXML = biblioteca.Function<TEnvioXML>("envioXML");
        const QByteArray u = ToWindows1252(url), x = ToWindows1252(xml), us = ToWindows1252(usuario),
                         s = ToWindows1252(senha);
        const char* resposta = envioXML(u.constData(), x.constData(), us.constData(), s.constData());
        return resposta ? FromWindows1252(QByteArray(resposta)) : QString();
    } catch (const Exception& e) {
        throw Exception(QStringLiteral("Falha na comunicação com o WebService Safe Trace ") + e.Message());
    }
}

namespace {

std::unique_ptr<TQuery> Consulta(const QString& sql) {
    auto q = std::make_unique<TQuery>();
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    q->SQL().SetText(sql);
    return q;
}

void Situacao(const QString& situacao, double sequencialRomaneio, bool envio) {
    auto q = Consulta(envio ? QStringLiteral(R"(UPDATE KALDO_VEN.SAFETRACE
   SET SITUACAO = :SITUACAO, DATA_ENVIO = LOCALTIMESTAMP(0), USUARIO_ENVIO = TRIM(upper(session_user))
 WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO)")
                            : QStringLiteral(R"(UPDATE KALDO_VEN.SAFETRACE
   SET SITUACAO = :SITUACAO
 WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO)"));
    q->ParamByName(QStringLiteral("SITUACAO")).SetAsString(situacao);
    q->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).SetAsFloat(sequencialRomaneio);
    q->ExecSQL();
}

} // namespace

void AtualizaEnvioSafeTrace(const QString& situacao, double sequencialRomaneio) {
    Situacao(situacao, sequencialRomaneio, true);
}

void AtualizaSituacaoSafeTrace(const QString& situacao, double sequencialRomaneio) {
    Situacao(situacao, sequencialRomaneio, situacao == QLatin1String("E"));
}

void GeraNotificacaoFalhaSafeTrace(const QString& destinatario, const QString& resposta, double codigoEmpresa,
                                   double idAutoTexto, double sequencialRomaneio) {
    QString remetente, assunto, mensagem;
    double processo = 0, idSafeTrace = 0;
    {
        auto q = Consulta(QStringLiteral(R"(SELECT P.REMETENTE_DEFAULT, A.ID_PROCESSO_NOTIFICACAO, A.ASSUNTO, A.MENSAGEM
  FROM KALDO.AUTO_TEXTO A
  LEFT JOIN KALDO.PROCESSO_NOTIFICACAO P ON P.ID_PROCESSO_NOTIFICACAO = A.ID_PROCESSO_NOTIFICACAO
 WHERE A.ID_AUTO_TEXTO = :ID_AUTO_TEXTO)"));
        q->ParamByName(QStringLiteral("ID_AUTO_TEXTO")).SetAsFloat(idAutoTexto);
        q->Open();
        if (!q->IsEmpty()) {
            remetente = q->FieldByName(QStringLiteral("REMETENTE_DEFAULT"))->AsString();
            processo = q->FieldByName(QStringLiteral("ID_PROCESSO_NOTIFICACAO"))->AsFloat();
            assunto = q->FieldByName(QStringLiteral("ASSUNTO"))->AsString();
            mensagem = q->FieldByName(QStringLiteral("MENSAGEM"))->AsString();
        }
    }
    {
        auto q = Consulta(QStringLiteral(R"(SELECT S.ID_SAFETRACE FROM KALDO_VEN.SAFETRACE S
 WHERE S.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
 ORDER BY S.ID_SAFETRACE)"));
        q->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).SetAsFloat(sequencialRomaneio);
        q->Open();
        if (!q->IsEmpty()) idSafeTrace = q->FieldByName(QStringLiteral("ID_SAFETRACE"))->AsFloat();
    }
    if (mensagem.isEmpty())
        mensagem = QStringLiteral("Falha ao enviar o XML de Integração Safe Trace para o romanenio <SEQUENCIAL_ROMANEIO>.");
    mensagem += resposta;
    mensagem.replace(QStringLiteral("<SEQUENCIAL_ROMANEIO>"), QString::number(static_cast<qlonglong>(sequencialRomaneio)), Qt::CaseInsensitive);
    if (assunto.isEmpty()) assunto = QStringLiteral("Falha envio/estrutura Integração Safe Trace");
    TDatabase* banco = DatabaseByName(QStringLiteral("Data_Base"));
    const bool propria = !banco->InTransaction();
    try {
        const double id = ProximoSequencial(QStringLiteral("KALDO.SQ_NOTIFICACAO"));
        if (propria) banco->StartTransaction();
        auto q = Consulta(QStringLiteral(R"(INSERT INTO KALDO.NOTIFICACAO (ID_NOTIFICACAO, ID_PROCESSO_NOTIFICACAO, DATA_CRIACAO,
       USUARIO_CRIACAO, TIPO, REMETENTE, DESTINATARIO, ASSUNTO, MENSAGEM, ENVIADO, TABELA, CHAVE, CODIGO_EMPRESA)
VALUES (:ID_NOTIFICACAO, :ID_PROCESSO_NOTIFICACAO, CURRENT_DATE, TRIM(upper(session_user)), 'E', :REMETENTE,
        :DESTINATARIO, :ASSUNTO, :MENSAGEM, 0, 'KALDO_VEN.SAFETRACE', :CHAVE, :CODIGO_EMPRESA))"));
        q->ParamByName(QStringLiteral("ID_NOTIFICACAO")).SetAsFloat(id);
        q->ParamByName(QStringLiteral("ID_PROCESSO_NOTIFICACAO")).SetAsFloat(processo);
        q->ParamByName(QStringLiteral("REMETENTE")).SetAsString(remetente);
        q->ParamByName(QStringLiteral("DESTINATARIO")).SetAsString(destinatario);
        q->ParamByName(QStringLiteral("ASSUNTO")).SetAsString(assunto);
        q->ParamByName(QStringLiteral("MENSAGEM")).SetAsString(mensagem);
        q->ParamByName(QStringLiteral("CHAVE")).SetAsString(QString::number(static_cast<qlonglong>(idSafeTrace)));
        q->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(codigoEmpresa);
        q->ExecSQL();
        if (propria) banco->Commit();
    } catch (const Exception& e) {
        if (propria && banco->InTransaction()) banco->Rollback();
        MessageDlg(QStringLiteral("Erro ao gerar Notificação. Erro: ") + e.Message(), mtError, mbOKOnly);
    }
}

} // namespace kaldo

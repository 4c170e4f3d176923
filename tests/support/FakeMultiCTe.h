// The freight platform's WCF-style SOAP 1.2 services ("Cargas.svc",
// "NFe.svc", "CTe.svc", "MDFe.svc" under one base path) on a FakeRestPeer.
// Every call is checked as WCF would: the content type with its action, the
// operation element in the service namespace, the header Token in the
// namespace "Token" holding the right token, the list items in their data
// contracts; a call that fails a check gets a Fault naming the check. The
// answers follow a state of loads, orders, tokens and documents, with the
// CodigoMensagem of each operation scripted (200 when nothing is scripted).
// Tests and kaldo-servicos-fake share it.
#pragma once

#include "tests/support/FakeRestPeer.h"

#include <QMap>
#include <QStringList>

#include <mutex>

namespace kaldo::test {

// One element of a request, as read.
struct FakeMultiCTeNo {
    QString ns, nome, texto;
    QList<FakeMultiCTeNo> filhos;
    const FakeMultiCTeNo* Filho(const QString& n) const;
    QString Texto(const QString& n) const;   // a child's text; empty without it
};

struct FakeMultiCTeChamada {
    QString servico, operacao, acao, contentType;
    QByteArray corpo;         // the request as received
    FakeMultiCTeNo operacaoNo;   // the Body's operation element
    QByteArray arquivo;       // EnviarArquivoXMLNFe: the decoded stream body
};

// A scripted answer: CodigoMensagem and Mensagem, or a Fault.
struct FakeMultiCTeResposta {
    int codigo = 200;
    QString mensagem;
    bool falha = false;   // a SOAP Fault (HTTP 500) with mensagem as its reason
};

struct FakeMultiCTeDocumento {
    int numero = 0, serie = 1;
    QString chave, dataEmissao, situacao, xml;
    QList<int> protocolos;   // CT-e: the order protocols it covers
    QByteArray pdf;
};

struct FakeMultiCTeCancelamento {
    QString situacao = QStringLiteral("Cancelada"), data, usuario, motivo, rejeicao;
};

class FakeMultiCTe {
public:
    static constexpr const char* kBase = "/multicte";
    explicit FakeMultiCTe(QString token);
    FakeMultiCTe(FakeRestPeer& compartilhado, QString token);

    bool Start(int port = 0) { return peer.Start(port); }
    void Stop() { peer.Stop(); }
    // The base address the integration register keeps (no trailing "/").
    QString Url() const { return peer.BaseUrl() + QLatin1String(kBase); }

    // The answers of an operation, in order; the last one repeats.
    void Script(const QString& operacao, const QList<FakeMultiCTeResposta>& respostas);
    // The load's situation BuscarSituacaoCarga answers (empty: an empty list).
    void PoeSituacaoCarga(const QString& situacao);
    // Documents answered in place of those made for the integrated orders;
    // total < 0 counts the list.
    void PoeCTes(const QList<FakeMultiCTeDocumento>& docs, int total = -1);
    void PoeMDFes(const QList<FakeMultiCTeDocumento>& docs, int total = -1);
    void PoeCancelamento(const FakeMultiCTeCancelamento& c);

    // The platform's protocol of an order (by NumeroPedidoEmbarcador) and of
    // a load (by NumeroCarga); 0 before it was added.
    int ProtocoloPedido(const QString& pedido) const;
    int ProtocoloCarga(const QString& carga) const;

    QList<FakeMultiCTeChamada> Chamadas() const;
    QStringList Operacoes() const;
    void Limpa();

    // A small valid PDF of one page with the text.
    static QByteArray Pdf(const QString& texto);
    // A processed CT-e (cteProc) of the layout version: one freight value, its
    // ICMS at 12 % and one invoice of the whole value; dhEmi as the XML writes it.
    static QString XmlCTe(const QString& versao, const QString& chave, int numero, int serie, const QString& dhEmi,
                          const QString& valor, const QString& cnpjEmitente, const QString& nomeEmitente);
    // The issuer of the CT-e made for the integrated orders.
    QString cnpjEmitenteCTe = QStringLiteral("91987654000110"), nomeEmitenteCTe = QStringLiteral("Transportes Rota Noventa Ltda");
    QString valorCTe = QStringLiteral("1250.00");

private:
    FakeRestPeer proprio_;

public:
    FakeRestPeer& peer;

private:
    FakeRestReply Responde(const QString& servico, const FakeRestRequest& r);
    FakeMultiCTeResposta Proxima(const QString& operacao);
    QByteArray Objeto(const FakeMultiCTeChamada& c, const FakeMultiCTeResposta& resposta);
    mutable std::mutex mutex_;
    QString token_;
    QMap<QString, QList<FakeMultiCTeResposta>> script_;
    QList<FakeMultiCTeChamada> chamadas_;
    QMap<QString, int> pedidos_, cargas_;
    QMap<int, int> cargaDoPedido_;   // order protocol -> load protocol
    int proximaCarga_ = 0, proximoPedido_ = 0;
    QList<int> integrados_;          // order protocols whose NF-e was integrated
    int tokens_ = 0;
    QString situacao_ = QStringLiteral("AgNFe");
    bool ctesPostos_ = false, mdfesPostos_ = false;
    QList<FakeMultiCTeDocumento> ctes_, mdfes_;
    int totalCTe_ = -1, totalMDFe_ = -1;
    bool cancelamentoPosto_ = false;
    FakeMultiCTeCancelamento cancelamento_;
    QString motivoPedido_, usuarioPedido_;
};

} // namespace kaldo::test

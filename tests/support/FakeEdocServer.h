// A fake electronic-document server on loopback: the wire format the centre
// speaks (fixed headers, the credentials cookie, raw form bodies, replies cut
// by the company's delimiter), per-company state, a record of every request
// and scripted faults. Tests and kaldo-edoc-fake share it.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>

#include "tests/support/FakeSatServer.h"

namespace kaldo::test {

class FakeXmlDbServer;

// What the authority answers for one NF-e (by access key).
struct FakeNFeDesfecho {
    enum Tipo { Autorizada, Rejeitada, Denegada, Recebida, EmProcessamento, Duplicidade, Cancelada };
    Tipo tipo = Autorizada;
    QString codigo = QStringLiteral("225");
    QString motivo = QStringLiteral("Rejeição: Falha no Schema XML da NFe");
    bool xmlNaConsulta = true;   // the batch line carries the XML; else xml?ChaveNota gives it
    bool xmlErro = false;        // xml?ChaveNota answers an error reply
};

// One RPS the server holds (table TspdNFSe of the server).
struct FakeNFSe {
    QString handle, idintegracao, nrps, serie;
    QString situacao = QStringLiteral("AUTORIZADA");
    QString motivo = QStringLiteral("RPS convertido em NFS-e");
    QString protocolo = QStringLiteral("NFSE0001"), dtAutorizacao = QStringLiteral("17/12/2026 10:00:00");
    QString dtCancelamento, protocoloCancelamento;
};

// The NFS-e side of one company at the server.
struct FakeNFSeEstado {
    QList<FakeNFSe> registros;
    int proximoHandle = 500;
    // What a sent RPS becomes when it is resolved.
    QString situacaoResolvida = QStringLiteral("AUTORIZADA");
    // Reply lines of nfse/envia used as they are; empty: one handle line per new RPS.
    QStringList respostaEnvia;
    QStringList lotes;                 // every decoded send text
    QStringList resolvidos;            // "NomeCidade|Handle"
    QStringList descartados;           // "NomeCidade|handle", both decoded
    QStringList consultas;             // every Filtro asked for
    QStringList emails;                // decoded e-mail requests
    QStringList cancelamentos;         // "IDIntegracao|NumRPS|SerieRPS|NomeCidade"
    bool cancelaExcecao = false;
    QStringList exportacoes;           // decoded export requests
    QString xml = QStringLiteral("<CompNfse><Numero>1</Numero><Prestador>São Paulo</Prestador></CompNfse>");
    QString enderecoXml;               // the address exportaxml answers; empty: the fake's own
    // Invalidations (nfe/inutiliza and nfse/inutiliza): the path and fields
    // of each, and the reply; empty: "<protocolo>|102|Inutilizacao de numero homologado".
    QStringList inutilizacoes;
    QString respostaInutiliza;
};

// One manifest the server holds, by access key: what its consultation tells.
struct FakeMDFe {
    QString situacao = QStringLiteral("AUTORIZADA");   // the server's word
    QString cstat = QStringLiteral("100");
    QString motivo = QStringLiteral("Autorizado o uso do MDF-e");
    QString protocolo = QStringLiteral("151260000012345");
    QString dtAutorizacao = QStringLiteral("10/12/2026 08:35:00");
    QString dtCancelamento, protocoloCancelamento, dtEncerramento, protocoloEncerramento;
    QString numero, serie, lote;
    QString xmlCancelamento;   // what Campos=xmlcancdestinatario answers after its nine characters
};

// What the server does with one coupon (NFC-e, or the point of sale's NF-e)
// by access key: the outcome its consultation shows after the send, and the
// faults its send and resolve answer with.
struct FakeNFCeDesfecho {
    enum Tipo {
        Autorizada,        // 100
        ForaDoPrazo,       // 150
        Rejeitada,         // `codigo`, `motivo`
        Denegada,          // 302
        Duplicidade,       // a rejection whose motive names the duplicity
        Offline,           // REGISTRADA with 999: accepted in offline contingency
        EmProcessamento,   // ENVIADA until resolved; then `aposResolver`
    };
    Tipo tipo = Autorizada;
    QString codigo = QStringLiteral("225");
    QString motivo = QStringLiteral("Rejeição: Falha no Schema XML da NFC-e");
    Tipo aposResolver = Autorizada;
    // An error class (and text) the send or the resolve answers with:
    // "EspdManNFCeStandByException", "EspdManNFCeHandleNotFoundException", ...
    QString falhaEnvia, falhaResolve, textoFalha = QStringLiteral("Falha simulada");
    // An error class the discard answers with instead of discarding.
    QString falhaDescarta;
    // What nfce/cancela does with the key: cancels it, answers a rejection
    // and keeps it authorised, or answers an error reply.
    enum class Cancela { Cancelar, Recusar, Excecao };
    Cancela cancela = Cancela::Cancelar;
    // The protocol the cancel reply carries first (the consultation's stays
    // the authority's 151260000088888).
    QString protocoloCancela = QStringLiteral("151260000088888");
    // The consultation's situation word as it stands, when set (before a resolve).
    QString situacaoConsulta;
};

// The point-of-sale side of one company at the server (nfce/ paths, and the
// nfe/ paths for the keys a point-of-sale NF-e send brought).
struct FakeNFCeEstado {
    QString modo = QStringLiteral("Normal");
    QMap<QString, FakeNFCeDesfecho> desfechos;
    QSet<QString> chaves;              // keys held
    QSet<QString> resolvidas;          // keys the server resolved
    QStringList tx2;                   // every decoded send text
    QStringList consultas;             // every consultation's raw query
    QStringList pedidosResolve, descartes, impressoes, emails;
    QSet<QString> canceladas;          // keys cancelled at the server
    QStringList cancelamentos;         // "key|justification" of every cancel request
    // Invalidations: the status the server answers (102 accepted) and every
    // request's fields as "Ano|Serie|NFIni|NFFin|CNPJ|Justificativa".
    QString codigoInutilizacao = QStringLiteral("102");
    QStringList inutilizacoes;
    // nfce/modo: every switch's decoded modo= value (the mode becomes it).
    QStringList modos;
    // The print manager (POST printmanager): every body; e-mail: the reply
    // of nfce/email (empty: "Email enviado com sucesso").
    QStringList printmanager;
    QString respostaEmail;
};

struct FakeEdocEmpresa {
    QString cnpj, grupo, usuario, senha;
    QString delimitador = QStringLiteral("|");
    QString ambiente = QStringLiteral("Homologação");
    QString modoNFe = QStringLiteral("Normal");
    QString modoCTe = QStringLiteral("Normal");
    // Empty: the server knows no certificate for the company.
    QString vencimentoCertificado;
    QString numeroAutomatico = QStringLiteral("0");

    // NF-e: scripted outcomes and faults.
    QMap<QString, FakeNFeDesfecho> desfechosNFe;
    bool loteNFeSemResposta = false;       // batches kept, their consultation answers nothing
    bool certificadoVencidoResolve = false;
    QString falhaResolve;                  // an error class the resolve answers with
    QStringList chavesEstranhasConsulta;   // lines of keys outside the batch
    bool linhasLixoConsulta = false;       // lines without fields
    // NF-e: what the server holds.
    QSet<QString> chavesNFe;
    QMap<long long, QStringList> lotesNFe;
    QMap<QString, QPair<QString, QString>> numeroSerieNFe;   // key: number, series
    QStringList resolvidasNFe, descartadasNFe;
    QStringList tx2Recebidos;             // every decoded send text
    QSet<QString> resolvidasPeloServidor;
    // NF-e cancellation: the answer to nfe/cancela, and what each asked for
    // ("key|justification", the fields as the body carried them).
    enum class CancelaNFe { Aceita, Excecao, SemCancelar };
    CancelaNFe cancelaNFe = CancelaNFe::Aceita;
    QStringList cancelamentosNFe;
    // Every decoded e-mail request of nfe/email.
    QStringList emailsNFe;
    // Registry consultation (nfe/conscad): the answer text by "CNPJ/UF" of the
    // taxpayer consulted; one not listed answers cadastroPadrao, when empty
    // cStat 259.
    QMap<QString, QString> cadastro;
    QString cadastroPadrao;
    // The received NF-e's XML by key (nfe/xml with basic credentials and the
    // "encode", "cnpj" and "grupo" headers, as the XML source dialog asks);
    // a key of xmlNFeExcecao answers that exception text instead, any other
    // key the not-found exception. Every query asked for is kept.
    QMap<QString, QString> xmlNFe, xmlNFeExcecao;
    QStringList pedidosXmlNFe;
    FakeNFSeEstado nfse;

    // MDF-e: the mode, the outcome of each key a send carries ("AUTORIZADA",
    // "REJEITADA", "CONTINGENCIA" for a 999 line, "FALHA" for no line), the
    // manifests held and what each event asked for.
    QString modoMDFe = QStringLiteral("Normal");
    QMap<QString, QString> desfechosMDFe;
    QMap<QString, FakeMDFe> mdfes;
    QStringList tx2MDFe;
    QString falhaResolveMDFe;            // an error class the resolve answers with
    QString cancelaMDFeCodigo = QStringLiteral("135");
    bool encerraMDFeSemEncerrar = false;   // encerra answers, the manifest stays A
    QStringList eventosMDFe;             // "op|decoded body" of cancela, encerra, inccond, email, descarta, resolve

    // CT-e (cte/): the outcomes by key (the NF-e kinds), what the server holds
    // and what it was asked.
    QMap<QString, FakeNFeDesfecho> desfechosCTe;
    QString falhaResolveCTe;               // an error class the resolve answers with
    QString respostaResolveCTe;            // a whole reply the resolve answers with
    bool descartaCTeNaoEncontrada = false; // the discard answers "não foi encontrada"
    QSet<QString> chavesCTe;
    QMap<long long, QStringList> lotesCTe;
    QMap<QString, QString> numeroCTe;      // key: number
    QStringList tx2RecebidosCTe, resolvidasCTe, descartadasCTe;
    QSet<QString> resolvidasPeloServidorCTe;
    // CT-e cancellation: the status code cte/cancela answers ("101", "135":
    // the CT-e is cancelled at the server; any other a refusal), and what each
    // asked for ("key|justification|zone|CNPJ|group"); the decoded e-mail requests.
    QString cancelaCTeCodigo = QStringLiteral("135");
    QStringList cancelamentosCTe, emailsCTe;

    // Point of sale (nfce/, and nfe/ for its NF-e).
    FakeNFCeEstado nfce;
    // The company's SAT (answered by a server in SAT mode).
    FakeSatEstado sat;

    // Printing (imprime of every kind): "tipo|raw query" of each request, the
    // documents (key, or RPS number for NFS-e) whose print is refused with an
    // exception, and the last nfe/modo?ImprimirUnidadeTributada value.
    QStringList impressoes;
    QSet<QString> impressaoRecusada;
    QString imprimirUnidadeTributada;
    // Non-empty: the address a print request with "Url=1" answers instead of
    // the document's PDF ("%porta%" becomes the fake's port); the fake serves
    // a page that is no PDF under /DorivezOZUZud/html/.
    QString enderecoImpressao;
};

// A one-page PDF showing `texto`: what the fake serves for a document.
QByteArray FakePdf(const QString& texto);

// A retConsCad answer: status, reason and the infCad elements given whole.
QString FakeRetConsCad(const QString& cStat, const QString& xMotivo, const QStringList& infCad = {});
// One infCad element; cep empty leaves the address out.
QString FakeInfCad(const QString& cnpj, const QString& ie, const QString& uf, const QString& cSit, const QString& nome,
                   const QString& municipio = QStringLiteral("Cuiab%C3%A1"), const QString& cep = QStringLiteral("78005000"),
                   const QString& cMun = QStringLiteral("5103403"));

struct FakeEdocRequest {
    QString method, path, query;   // query: the raw text after '?'
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;
    QList<QPair<QString, QString>> fields;   // body split at '&' and the first '='
    QByteArray Header(const QByteArray& name) const;
    QString Field(const QString& name) const;
    // The field's Base64 decoded, whitespace ignored.
    QString Base64Field(const QString& name) const;
};

// The point-of-sale side: null when the request is not one of its own (on
// the nfe/ paths only the point-of-sale NF-e's requests are). `porta`: the
// fake's port, for the PDF addresses it hands out.
QString FakeResponderNFCe(const FakeEdocRequest& r, FakeEdocEmpresa& e, const QString& tipo, const QString& op, int& status,
                          int porta);
// The structure check of a point-of-sale send text ("Formato=tx2",
// "NumLote=", one document whose ID_A03 is `prefixo` + a 44-digit key, its
// items and parts, then the options after "SALVAR"); empty when sound.
QString FakeValidarTx2NFCe(const QString& texto, const QString& prefixo, QString* chave = nullptr);

// The MDF-e side of the fake server: null when `op` is not one of its operations.
QString FakeResponderMDFe(const FakeEdocRequest& r, FakeEdocEmpresa& e, const QString& op, int& status);

class FakeEdocServer {
public:
    enum class Fault {
        None,
        Hold,            // no reply until Release()
        Http500,
        Redirect,        // 302 to another path of the fake
        EmptyBody,
        NoMarker,        // a body without any of the expected keys
        LowerException,  // "exception" + delimiter + class + delimiter + text
        Huge,            // an 8 MiB body, chunked (no length announced)
        Trickle,         // one byte each 50 ms, 100 in all: never silent for long
    };
    static constexpr qint64 kHugeBytes = 8 * 1024 * 1024;

    // certFile/keyFile given: https with that certificate.
    explicit FakeEdocServer(const QString& certFile = QString(), const QString& keyFile = QString());
    ~FakeEdocServer();
    FakeEdocServer(const FakeEdocServer&) = delete;
    FakeEdocServer& operator=(const FakeEdocServer&) = delete;

    // Listens on 127.0.0.1 and a free port (or `port`); false when it cannot.
    bool Start(int port = 0);
    void Stop();
    int Port() const;

    // SAT mode: the server answers as a terminal's SAT (nfce/ paths of the
    // CF-e client) from each company's `sat`.
    void SetModoSat(bool sat);
    void AddEmpresa(const FakeEdocEmpresa& e);
    FakeEdocEmpresa Empresa(const QString& cnpj) const;
    void SetEmpresa(const FakeEdocEmpresa& e) { AddEmpresa(e); }

    // Until cleared; ClearFault releases a held request.
    void SetFault(Fault f);
    void Release();
    QList<FakeEdocRequest> Requests() const;
    int RequestCount() const;
    FakeEdocRequest LastRequest() const;
    void ClearRequests();
    // Requests whose path is the redirect's target (never expected).
    int RedirectTargetHits() const;
    // PDFs fetched from the fake (paths /DorivezOZUZud/pdf/...).
    int PdfDownloads() const;

    // The structure check of a send text: empty when sound, else the first
    // fault and its line ("Linha 7: ...").
    static QString ValidarTx2(const QString& texto, QStringList* chaves = nullptr, bool* ignorarModo = nullptr,
                              QMap<QString, QPair<QString, QString>>* numeros = nullptr);
    // The same for a CT-e send: the enviCTe header before the layout 4.00
    // (its batch number in `lote`, else 0), "Formato=tx2", then CT-e whose
    // tags are read without regard to case.
    static QString ValidarTx2CTe(const QString& texto, QStringList* chaves = nullptr, long long* lote = nullptr,
                                 QMap<QString, QString>* numeros = nullptr);
    // The canonical status reply for an environment and mode word.
    static QString StatusReply(const QString& ambiente, const QString& modo);
    // A port on loopback where nothing listens.
    static int ClosedPort();

    // The received-document synchronisation (nfe/envia whose one field
    // arquivo is "Documento=dfe" URL-encoded, once or twice): the replies in
    // turn, the last repeating (none: "137" + delimiter + a text);
    // kDerrubaConexao drops the connection instead. A login the server does
    // not know gets the authentication exception.
    static constexpr const char* kDerrubaConexao = "<derruba a conexao>";
    void SetRespostasDfe(const QStringList& respostas);
    QList<FakeEdocRequest> PedidosDfe() const;
    // Serves this XML-document service on its path too (not owned).
    void ServeServicoXml(FakeXmlDbServer* servico);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace kaldo::test

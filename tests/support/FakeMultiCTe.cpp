/*
 * Plays four SOAP 1.2 services for loads, invoices, CT-e and MDF-e on the routes of a
 * FakeRestPeer. Responde parses each request into a tree of FakeMultiCTeNo, records it, checks
 * action, token and item namespaces, takes the next scripted answer and lets Objeto write the
 * reply. The operations build on each other: adding a load creates the protocols, integrating
 * invoices marks its orders, and the document queries then make documents for those orders. Tests
 * may put their own documents, status or cancellation in place of the made ones. One mutex guards
 * the script, the call log and the protocol maps.
 */
#include "tests/support/FakeMultiCTe.h"

#include <QDateTime>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace kaldo::test {

namespace {

const QString kEnv = QStringLiteral("http://www.w3.org/2003/05/soap-envelope");
const QString kTempuri = QStringLiteral("http://tempuri.org/");
const QString kDc = QStringLiteral("http://schemas.datacontract.org/2004/07/");
const QByteArray kTipo = "application/soap+xml; charset=utf-8";

// Data contract namespaces share one prefix, and callers give only the .NET namespace that follows
// it.
QString Dc(const char* nome) { return kDc + QString::fromLatin1(nome); }

// The reader must stand on a start tag and is left on the matching end tag. Each nested call
// consumes its child's end tag, so the end tag seen by this loop is its own.
FakeMultiCTeNo Le(QXmlStreamReader& r) {
    FakeMultiCTeNo n{r.namespaceUri().toString(), r.name().toString(), {}, {}};
    while (!r.atEnd()) {
        const auto t = r.readNext();
        if (t == QXmlStreamReader::StartElement) n.filhos.append(Le(r));
        else if (t == QXmlStreamReader::Characters) n.texto += r.text();
        else if (t == QXmlStreamReader::EndElement) break;
    }
    // An element with children keeps no text, which drops the indentation between them.
    if (!n.filhos.isEmpty()) n.texto.clear();
    return n;
}

// Envelope, its Header and its Body's first element.
bool LeEnvelope(const QByteArray& corpo, FakeMultiCTeNo& cabecalho, FakeMultiCTeNo& operacao) {
    QXmlStreamReader r(corpo);
    // Moves past the XML declaration and comments to the root. If the input ends first, the name
    // test below fails.
    while (!r.atEnd() && r.readNext() != QXmlStreamReader::StartElement) {
    }
    if (r.namespaceUri() != kEnv || r.name() != u"Envelope") return false;
    const FakeMultiCTeNo env = Le(r);
    // Le returns a partial tree when the XML breaks off, so the error is checked before the tree
    // is used.
    if (r.hasError()) return false;
    for (const FakeMultiCTeNo& f : env.filhos) {
        if (f.ns != kEnv) return false;
        // A missing Header is not an error here; the node stays empty and the token check in
        // Responde refuses the call.
        if (f.nome == QLatin1String("Header")) cabecalho = f;
        else if (f.nome == QLatin1String("Body") && !f.filhos.isEmpty()) operacao = f.filhos.first();
    }
    return !operacao.nome.isEmpty();
}

// The first list item found in a namespace other than its contract's.
QString ItemForaDoLugar(const FakeMultiCTeNo& n, const QString& pai) {
    // The key is parent and child name, such as "Produtos/Produto". Only the listed pairs are
    // checked, because an item with the right name in the wrong namespace would otherwise go
    // unnoticed: Filho looks at names alone.
    const QMap<QString, QString> esperado = {{QStringLiteral("Produtos/Produto"), Dc("Dominio.ObjetosDeValor.Embarcador.Pedido")},
                                             {QStringLiteral("Motoristas/Motorista"), Dc("Dominio.ObjetosDeValor.Embarcador.Carga")},
                                             {QStringLiteral("Reboques/Veiculo"), Dc("Dominio.ObjetosDeValor.Embarcador.Frota")},
                                             {QStringLiteral("TokensXMLNotasFiscais/TokenNF"), Dc("Dominio.ObjetosDeValor.Embarcador.NFe")}};
    const QString chave = pai + QLatin1Char('/') + n.nome;
    if (esperado.contains(chave) && esperado.value(chave) != n.ns) return n.nome + QStringLiteral(" em ") + n.ns;
    // Depth first, passing the current name down as the parent, so the first misplaced item in
    // document order is reported.
    for (const FakeMultiCTeNo& f : n.filhos) {
        const QString e = ItemForaDoLugar(f, n.nome);
        if (!e.isEmpty()) return e;
    }
    return QString();
}

// Builds a SOAP 1.2 fault; the code is Sender for a bad request and Receiver for a scripted
// failure.
QByteArray Falha(const QString& codigo, const QString& texto) {
    QByteArray out;
    QXmlStreamWriter w(&out);
    w.writeStartDocument();
    w.writeNamespace(kEnv, QStringLiteral("s"));
    w.writeStartElement(kEnv, QStringLiteral("Envelope"));
    w.writeStartElement(kEnv, QStringLiteral("Body"));
    w.writeStartElement(kEnv, QStringLiteral("Fault"));
    w.writeStartElement(kEnv, QStringLiteral("Code"));
    // The code is a qualified name written as text, so its "s:" must match the prefix declared for
    // the envelope namespace above.
    w.writeTextElement(kEnv, QStringLiteral("Value"), QStringLiteral("s:") + codigo);
    w.writeEndElement();
    w.writeStartElement(kEnv, QStringLiteral("Reason"));
    w.writeTextElement(kEnv, QStringLiteral("Text"), texto);
    w.writeEndDocument();
    return out;
}

// Gives the interface name that stands in the SOAP action. The last return covers MDFe.svc, the
// only other service with a route.
QString Contrato(const QString& servico) {
    if (servico == QLatin1String("Cargas.svc")) return QStringLiteral("ICargas");
    if (servico == QLatin1String("NFe.svc")) return QStringLiteral("INFe");
    if (servico == QLatin1String("CTe.svc")) return QStringLiteral("ICTe");
    return QStringLiteral("IMDFe");
}

QString Agora() { return QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")); }

// Writes the document list of a CT-e or MDF-e query into the open Objeto element. The children are
// in alphabetical order, the default order of a WCF data contract, and a new field should be
// placed accordingly.
void Documentos(QXmlStreamWriter& w, const QList<FakeMultiCTeDocumento>& docs, int total, bool cte) {
    const QString ns = cte ? Dc("Dominio.ObjetosDeValor.WebService.CTe") : Dc("Dominio.ObjetosDeValor.WebService.MDFe");
    const QString sgt = Dc("SGT.WebService");
    w.writeStartElement(sgt, QStringLiteral("Itens"));
    for (const FakeMultiCTeDocumento& d : docs) {
        w.writeStartElement(ns, cte ? QStringLiteral("CTe") : QStringLiteral("MDFe"));
        w.writeTextElement(ns, QStringLiteral("Chave"), d.chave);
        w.writeTextElement(ns, QStringLiteral("DataEmissao"), d.dataEmissao);
        w.writeTextElement(ns, QStringLiteral("Numero"), QString::number(d.numero));
        w.writeTextElement(ns, QStringLiteral("PDF"), QString::fromLatin1(d.pdf.toBase64()));
        if (cte) {
            w.writeStartElement(ns, QStringLiteral("ProtocolosDePedidos"));
            // The numbers are items of a plain int array, which has its own serialization
            // namespace instead of the document's.
            for (int p : d.protocolos)
                w.writeTextElement(QStringLiteral("http://schemas.microsoft.com/2003/10/Serialization/Arrays"),
                                   QStringLiteral("int"), QString::number(p));
            w.writeEndElement();
        }
        w.writeTextElement(ns, QStringLiteral("Serie"), QString::number(d.serie));
        w.writeTextElement(ns, cte ? QStringLiteral("SituacaoCTeSefaz") : QStringLiteral("StatusMDFe"), d.situacao);
        if (cte) w.writeTextElement(ns, QStringLiteral("XML"), d.xml);
        w.writeEndElement();
    }
    w.writeEndElement();
    // A negative total means the size of the list. Any other value is sent as given, so a reply
    // can announce more documents than it carries.
    w.writeTextElement(sgt, QStringLiteral("NumeroTotalDeRegistro"), QString::number(total < 0 ? docs.size() : total));
}

} // namespace

// Compares the local name only and returns the first match. The pointer leads into this node's
// list and is valid while the node lives unchanged.
const FakeMultiCTeNo* FakeMultiCTeNo::Filho(const QString& n) const {
    for (const FakeMultiCTeNo& f : filhos)
        if (f.nome == n) return &f;
    return nullptr;
}

// A missing child gives a null string, which callers turn into 0 when they read a number.
QString FakeMultiCTeNo::Texto(const QString& n) const {
    const FakeMultiCTeNo* f = Filho(n);
    return f ? f->texto : QString();
}

FakeMultiCTe::FakeMultiCTe(QString token) : FakeMultiCTe(proprio_, std::move(token)) {}

FakeMultiCTe::FakeMultiCTe(FakeRestPeer& compartilhado, QString token) : peer(compartilhado), token_(std::move(token)) {
    // One handler for all services: the name is captured by value, since the loop variable is gone
    // when a request arrives.
    for (const char* s : {"Cargas.svc", "NFe.svc", "CTe.svc", "MDFe.svc"}) {
        const QString servico = QString::fromLatin1(s);
        peer.Route(QStringLiteral("POST"), QLatin1String(kBase) + QLatin1Char('/') + servico,
                   [this, servico](const FakeRestRequest& r) { return Responde(servico, r); });
    }
}

// Replaces whatever was still queued for the operation; Proxima describes how the list is used up.
void FakeMultiCTe::Script(const QString& operacao, const QList<FakeMultiCTeResposta>& respostas) {
    std::lock_guard<std::mutex> l(mutex_);
    script_[operacao] = respostas;
}

// An empty status makes the query reply leave out the CargaSituacao element.
void FakeMultiCTe::PoeSituacaoCarga(const QString& situacao) {
    std::lock_guard<std::mutex> l(mutex_);
    situacao_ = situacao;
}

// The flag records that a test has chosen the documents, so an empty list means "no CT-e" instead
// of asking Objeto to make some.
void FakeMultiCTe::PoeCTes(const QList<FakeMultiCTeDocumento>& docs, int total) {
    std::lock_guard<std::mutex> l(mutex_);
    ctesPostos_ = true;
    ctes_ = docs;
    totalCTe_ = total;
}

void FakeMultiCTe::PoeMDFes(const QList<FakeMultiCTeDocumento>& docs, int total) {
    std::lock_guard<std::mutex> l(mutex_);
    mdfesPostos_ = true;
    mdfes_ = docs;
    totalMDFe_ = total;
}

// Once set, this cancellation is returned as it stands, and the reason and user of the
// cancellation request are no longer copied into the details.
void FakeMultiCTe::PoeCancelamento(const FakeMultiCTeCancelamento& c) {
    std::lock_guard<std::mutex> l(mutex_);
    cancelamentoPosto_ = true;
    cancelamento_ = c;
}

// Returns 0 for an order that was never added or whose load has been cancelled.
int FakeMultiCTe::ProtocoloPedido(const QString& pedido) const {
    std::lock_guard<std::mutex> l(mutex_);
    return pedidos_.value(pedido);
}

int FakeMultiCTe::ProtocoloCarga(const QString& carga) const {
    std::lock_guard<std::mutex> l(mutex_);
    return cargas_.value(carga);
}

QList<FakeMultiCTeChamada> FakeMultiCTe::Chamadas() const {
    std::lock_guard<std::mutex> l(mutex_);
    return chamadas_;
}

QStringList FakeMultiCTe::Operacoes() const {
    std::lock_guard<std::mutex> l(mutex_);
    QStringList r;
    for (const FakeMultiCTeChamada& c : chamadas_) r << c.operacao;
    return r;
}

// Clears only the call log; scripts, protocols, integrated orders and documents stay.
void FakeMultiCTe::Limpa() {
    std::lock_guard<std::mutex> l(mutex_);
    chamadas_.clear();
}

// The last answer is repeated for good: a script of A and B gives A, B, B, B. With nothing
// scripted a default-constructed answer is used. The caller must hold the mutex, since the queue
// is changed here.
FakeMultiCTeResposta FakeMultiCTe::Proxima(const QString& operacao) {
    QList<FakeMultiCTeResposta>& fila = script_[operacao];
    if (fila.isEmpty()) return {};
    if (fila.size() == 1) return fila.first();
    return fila.takeFirst();
}

// Builds a one-page PDF by hand with the text as its only line. The text is written as Latin-1, so
// characters outside it are not preserved.
QByteArray FakeMultiCTe::Pdf(const QString& texto) {
    QString limpo = texto;
    // Backslashes are escaped first; done last, the ones just added before the parentheses would
    // be doubled.
    limpo.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('('), QLatin1String("\\(")).replace(QLatin1Char(')'), QLatin1String("\\)"));
    const QByteArray conteudo = "BT /F1 18 Tf 72 720 Td (" + limpo.toLatin1() + ") Tj ET";
    // The position in the list gives the object number, the first being 1, and references such as
    // "3 0 R" depend on it. Reordering the entries means renumbering them.
    const QList<QByteArray> objetos = {
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Resources << /Font << /F1 4 0 R >> >> /Contents 5 0 R >>",
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>",
        "<< /Length " + QByteArray::number(conteudo.size()) + " >>\nstream\n" + conteudo + "\nendstream",
    };
    QByteArray pdf = "%PDF-1.4\n";
    QList<qsizetype> posicoes;
    for (int i = 0; i < objetos.size(); ++i) {
        // The offset is taken before the object is appended, because the cross-reference table
        // needs the byte where each object begins.
        posicoes << pdf.size();
        pdf += QByteArray::number(i + 1) + " 0 obj\n" + objetos[i] + "\nendobj\n";
    }
    const qsizetype xref = pdf.size();
    // The count is one more than the objects, 6 for these 5, because entry 0 is the head of the
    // free list.
    pdf += "xref\n0 " + QByteArray::number(objetos.size() + 1) + "\n0000000000 65535 f \n";
    // Each entry must be exactly 20 bytes: ten digits of offset plus the ten characters that
    // follow, including the space before the line break.
    for (qsizetype p : posicoes) pdf += QByteArray::number(p).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<< /Size " + QByteArray::number(objetos.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
           QByteArray::number(xref) + "\n%%EOF\n";
    return pdf;
}

// Writes the reply and also carries out the operation, changing protocols, integrated orders and
// cancellation data on the way. It takes no lock itself, so the mutex must be held by the caller.
QByteArray FakeMultiCTe::Objeto(const FakeMultiCTeChamada& c, const FakeMultiCTeResposta& resposta) {
    const QString sgt = Dc("SGT.WebService");
    const QString carga = Dc("Dominio.ObjetosDeValor.WebService.Carga");
    QByteArray out;
    QXmlStreamWriter w(&out);
    w.writeStartDocument();
    w.writeNamespace(kEnv, QStringLiteral("s"));
    w.writeStartElement(kEnv, QStringLiteral("Envelope"));
    w.writeStartElement(kEnv, QStringLiteral("Body"));
    w.writeStartElement(c.operacao + QStringLiteral("Response"));
    w.writeDefaultNamespace(kTempuri);
    w.writeStartElement(c.operacao + QStringLiteral("Result"));
    w.writeNamespace(sgt, QStringLiteral("a"));
    w.writeTextElement(sgt, QStringLiteral("CodigoMensagem"), QString::number(resposta.codigo));
    w.writeTextElement(sgt, QStringLiteral("DataRetorno"), Agora());
    w.writeTextElement(sgt, QStringLiteral("Mensagem"), resposta.mensagem);
    w.writeStartElement(sgt, QStringLiteral("Objeto"));
    const FakeMultiCTeNo& op = c.operacaoNo;
    const QString& nome = c.operacao;
    if (nome == QLatin1String("AdicionarCarga")) {
        const FakeMultiCTeNo* ci = op.Filho(QStringLiteral("cargaIntegracao"));
        const QString numeroCarga = ci ? ci->Texto(QStringLiteral("NumeroCarga")) : QString();
        const QString pedido = ci ? ci->Texto(QStringLiteral("NumeroPedidoEmbarcador")) : QString();
        // A load or order number already known keeps its protocol, so sending it again gives the
        // same pair. Several orders can share a load, and each new one takes its own number from
        // the counter.
        if (!cargas_.contains(numeroCarga)) cargas_[numeroCarga] = 7001 + proximaCarga_++;
        if (!pedidos_.contains(pedido)) pedidos_[pedido] = 5001 + proximoPedido_++;
        // This link from order protocol to load protocol is what later finds the orders of a load,
        // for its documents and for its cancellation.
        cargaDoPedido_[pedidos_[pedido]] = cargas_[numeroCarga];
        w.writeTextElement(carga, QStringLiteral("protocoloIntegracaoCarga"), QString::number(cargas_[numeroCarga]));
        w.writeTextElement(carga, QStringLiteral("protocoloIntegracaoPedido"), QString::number(pedidos_[pedido]));
    } else if (nome == QLatin1String("BuscarSituacaoCarga")) {
        if (!situacao_.isEmpty()) {
            w.writeStartElement(carga, QStringLiteral("CargaSituacao"));
            w.writeTextElement(carga, QStringLiteral("SituacaoCarga"), situacao_);
            w.writeEndElement();
        }
    } else if (nome == QLatin1String("EnviarArquivoXMLNFe")) {
        w.writeCharacters(QStringLiteral("TOKEN-NF-") + QString::number(++tokens_));
    } else if (nome == QLatin1String("IntegrarNotasFiscais")) {
        const FakeMultiCTeNo* p = op.Filho(QStringLiteral("protocolo"));
        const int pedido = p ? p->Texto(QStringLiteral("protocoloIntegracaoPedido")).toInt() : 0;
        // Only an answer in the 200 range marks the order, and only once, so a scripted refusal
        // leads to no CT-e and a repeat does not lead to two.
        if (resposta.codigo >= 200 && resposta.codigo <= 299 && !integrados_.contains(pedido)) integrados_ << pedido;
        w.writeCharacters(QStringLiteral("true"));
    } else if (nome == QLatin1String("SolicitarCancelamentoDaCarga")) {
        // Reason and user are kept even when the answer is a refusal; the details query returns
        // them unless a test has set its own cancellation.
        motivoPedido_ = op.Texto(QStringLiteral("motivoDoCancelamento"));
        // A load asked to be cancelled is gone: sending it again makes a new load with new orders.
        if (resposta.codigo >= 200 && resposta.codigo <= 299) {
            const int protocolo = op.Texto(QStringLiteral("protocoloIntegracaoCarga")).toInt();
            // erase returns the next position, so the iterator is advanced only when the entry
            // stays.
            for (auto it = cargas_.begin(); it != cargas_.end();) it = it.value() == protocolo ? cargas_.erase(it) : std::next(it);
            // An order is dropped when its load is the cancelled one. The link map and the
            // integrated list are left alone, so the documents of the old protocol can still be
            // queried.
            for (auto it = pedidos_.begin(); it != pedidos_.end();)
                it = cargaDoPedido_.value(it.value()) == protocolo ? pedidos_.erase(it) : std::next(it);
        }
        usuarioPedido_ = op.Texto(QStringLiteral("usuarioERPSolicitouCancelamento"));
        w.writeCharacters(QStringLiteral("EmCancelamento"));
    } else if (nome == QLatin1String("ConsultarDetalhesCancelamentoDaCarga")) {
        FakeMultiCTeCancelamento cc = cancelamento_;
        if (!cancelamentoPosto_) {
            cc.data = Agora();
            cc.usuario = usuarioPedido_;
            cc.motivo = motivoPedido_;
        }
        w.writeTextElement(carga, QStringLiteral("DataCancelamento"), cc.data);
        w.writeTextElement(carga, QStringLiteral("MotivoCancelamento"), cc.motivo);
        w.writeTextElement(carga, QStringLiteral("MotivoRejeicaoCancelamento"), cc.rejeicao);
        w.writeTextElement(carga, QStringLiteral("SituacaoCancelamento"), cc.situacao);
        w.writeTextElement(carga, QStringLiteral("UsuarioERP"), cc.usuario);
    } else if (nome == QLatin1String("BuscarCTesPorCarga") || nome == QLatin1String("BuscarMDFesPorCarga")) {
        const bool cte = nome == QLatin1String("BuscarCTesPorCarga");
        const int protocolo = op.Texto(QStringLiteral("protocoloIntegracaoCarga")).toInt();
        QList<FakeMultiCTeDocumento> docs = cte ? ctes_ : mdfes_;
        // The flag is tested, not the list, so that documents put by a test win even when there
        // are none.
        if (!(cte ? ctesPostos_ : mdfesPostos_)) {
            // Made for the integrated orders of the load: one CT-e each, one MDF-e.
            QList<int> daCarga;
            // Links integrated orders to the requested load; orders added but never integrated get
            // no document.
            for (int p : integrados_)
                if (cargaDoPedido_.value(p) == protocolo) daCarga << p;
            const QString data = Agora();
            if (cte) {
                for (int i = 0; i < daCarga.size(); ++i) {
                    FakeMultiCTeDocumento d;
                    // Order protocol 5001 gives number 3101. Protocols that are 1000 apart would
                    // give the same number.
                    d.numero = 3100 + daCarga[i] % 1000;
                    // The fixed part has 25 digits and the number is padded to 19, which makes the
                    // 44 digits of an access key; 3101 ends it as 0000000000000003101.
                    d.chave = QStringLiteral("5126121234567800019557001%1").arg(d.numero, 19, 10, QLatin1Char('0'));
                    d.dataEmissao = data;
                    d.situacao = QStringLiteral("Autorizada");
                    // The order's protocol goes back with the CT-e, so the client can tell which
                    // order it covers.
                    d.protocolos = {daCarga[i]};
                    d.xml = XmlCTe(QStringLiteral("4.00"), d.chave, d.numero, d.serie,
                                   QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) +
                                       QStringLiteral("-04:00"),
                                   valorCTe, cnpjEmitenteCTe, nomeEmitenteCTe);
                    d.pdf = Pdf(QStringLiteral("DACTE %1").arg(d.numero));
                    docs << d;
                }
            } else if (!daCarga.isEmpty()) {
                FakeMultiCTeDocumento d;
                d.numero = 800 + protocolo % 100;
                d.chave = QStringLiteral("5126121234567800019558001%1").arg(d.numero, 19, 10, QLatin1Char('0'));
                d.dataEmissao = data;
                d.situacao = QStringLiteral("Autorizado");
                d.pdf = Pdf(QStringLiteral("DAMDFE %1").arg(d.numero));
                docs << d;
            }
        }
        Documentos(w, docs, cte ? totalCTe_ : totalMDFe_, cte);
    }
    w.writeEndElement();   // Objeto
    // Follows the same 200 to 299 range that decides whether invoices are integrated and loads
    // cancelled, so the flag and the state agree.
    w.writeTextElement(sgt, QStringLiteral("Status"), resposta.codigo >= 200 && resposta.codigo <= 299 ? "true" : "false");
    w.writeEndDocument();
    return out;
}

// Fills a small authorised CT-e with one amount used as total, amount receivable, tax base and
// invoice value. The amount is inserted as text, so it should already have the form the XML needs,
// with a point and two decimals.
QString FakeMultiCTe::XmlCTe(const QString& versao, const QString& chave, int numero, int serie, const QString& dhEmi,
                            const QString& valor, const QString& cnpjEmitente, const QString& nomeEmitente) {
    // The tax is 12 percent, matching the pICMS in the text: "1000.00" gives 120.00. Text that is
    // not a number counts as 0.
    const double v = valor.toDouble();
    return QStringLiteral(
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
               "<cteProc xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"%1\"><CTe><infCte Id=\"CTe%2\" versao=\"%1\">"
               "<ide><cUF>51</cUF><CFOP>5353</CFOP><natOp>PRESTACAO DE SERVICO DE TRANSPORTE</natOp><mod>57</mod>"
               "<serie>%3</serie><nCT>%4</nCT><dhEmi>%5</dhEmi><cMunIni>5103403</cMunIni><cMunFim>5103403</cMunFim></ide>"
               "<emit><CNPJ>%6</CNPJ><xNome>%7</xNome><enderEmit><UF>MT</UF></enderEmit></emit>"
               "<vPrest><vTPrest>%8</vTPrest><vRec>%8</vRec></vPrest>"
               "<imp><ICMS><ICMS00><CST>00</CST><vBC>%8</vBC><pICMS>12.00</pICMS><vICMS>%9</vICMS></ICMS00></ICMS></imp>"
               "<infCTeNorm><cobr><fat><nFat>%4</nFat><vOrig>%8</vOrig><vLiq>%8</vLiq></fat></cobr></infCTeNorm>"
               "</infCte></CTe><protCTe versao=\"%1\"><infProt><chCTe>%2</chCTe><cStat>100</cStat></infProt></protCTe>"
               "</cteProc>")
        .arg(versao, chave)
        .arg(serie)
        .arg(numero)
        .arg(dhEmi, cnpjEmitente, nomeEmitente.toHtmlEscaped(), valor, QString::number(v * 0.12, 'f', 2));
}

// Every call is recorded, even one that cannot be parsed. The checks then run from the envelope
// inwards, and the first that fails decides the reply.
FakeRestReply FakeMultiCTe::Responde(const QString& servico, const FakeRestRequest& r) {
    FakeMultiCTeChamada c;
    c.servico = servico;
    c.corpo = r.body;
    c.contentType = QString::fromUtf8(r.Header("Content-Type"));
    FakeMultiCTeNo cabecalho;
    const bool lido = LeEnvelope(r.body, cabecalho, c.operacaoNo);
    c.operacao = c.operacaoNo.nome;
    // In SOAP 1.2 the action is a parameter of Content-Type. The header must have exactly this
    // form; otherwise acao stays empty and the call gets a 415.
    const QString prefixo = QStringLiteral("application/soap+xml; charset=utf-8; action=\"");
    if (c.contentType.startsWith(prefixo) && c.contentType.endsWith(QLatin1Char('"')))
        c.acao = c.contentType.mid(prefixo.size(), c.contentType.size() - prefixo.size() - 1);
    // The file is decoded into the record, so a test can compare its bytes without decoding the
    // request again.
    if (c.operacao == QLatin1String("EnviarArquivoXMLNFe"))
        c.arquivo = QByteArray::fromBase64(c.operacaoNo.Texto(QStringLiteral("arquivo")).toLatin1());
    // Parsing needs no shared state and is done before the lock. From here to the end the lock is
    // held, as Proxima and Objeto require.
    std::lock_guard<std::mutex> l(mutex_);
    chamadas_.append(c);
    if (!lido) return {400, Falha("Sender", "Envelope SOAP 1.2 inválido"), kTipo};
    if (c.acao.isEmpty()) return {415, Falha("Sender", "Content-Type sem action SOAP 1.2: " + c.contentType), kTipo};
    // The action must name both the interface of the service called and the operation in the body:
    // AdicionarCarga on Cargas.svc needs kTempuri followed by ICargas/AdicionarCarga. Calling it
    // through another service is refused.
    if (c.acao != kTempuri + Contrato(servico) + QLatin1Char('/') + c.operacao || c.operacaoNo.ns != kTempuri)
        return {500, Falha("Sender", "Ação desconhecida: " + c.acao), kTipo};
    const FakeMultiCTeNo* token = cabecalho.Filho(QStringLiteral("Token"));
    if (!token || token->ns != QLatin1String("Token") || token->texto != token_)
        return {500, Falha("Sender", QStringLiteral("Token de acesso inválido.")), kTipo};
    const QString fora = ItemForaDoLugar(c.operacaoNo, QString());
    if (!fora.isEmpty()) return {500, Falha("Sender", QStringLiteral("Item fora do seu contrato: ") + fora), kTipo};
    // Taken only after all checks have passed, so a refused call does not use up a scripted
    // answer.
    const FakeMultiCTeResposta resposta = Proxima(c.operacao);
    // A scripted failure returns before Objeto runs, so no protocol, token or cancellation
    // changes.
    if (resposta.falha) return {500, Falha("Receiver", resposta.mensagem), kTipo};
    return {200, Objeto(c, resposta), kTipo};
}

} // namespace kaldo::test

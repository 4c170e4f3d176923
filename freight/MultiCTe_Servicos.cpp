/*
 * Holds the fixed names a SOAP client needs for four services and turns their answers into plain
 * structures. For a request, the address, contract, namespaces and enumeration names come from
 * here, and AjustaRequisicao patches the serialised envelope. For an answer, LeRetorno checks the
 * wrapper and takes out code, message and object, Sucesso judges a code by operation, and the
 * other readers pick fields from a node. LetraCTe and LetraMDFe finally reduce a status name to
 * one letter. The functions share no changing state.
 */
#include "freight/MultiCTe_Servicos.h"

#include "platform/sys/Codec1252.h"

namespace kaldo::multicte {

using vcl::TSOAPNode;

const char* const kServiceNS = "http://tempuri.org/";

// The switch has no default, so a value outside the enumeration falls out of it and gives an empty
// name. A new service needs a case here and in Contrato.
QString ArquivoServico(TServico s) {
    switch (s) {
    case svCargas: return QStringLiteral("Cargas.svc");
    case svNFe: return QStringLiteral("NFe.svc");
    case svCTe: return QStringLiteral("CTe.svc");
    case svMDFe: return QStringLiteral("MDFe.svc");
    }
    return QString();
}

// The slash is added here, so `base` must come without one at its end.
QString URLServico(const QString& base, TServico s) { return base + QLatin1Char('/') + ArquivoServico(s); }

QString Contrato(TServico s) {
    switch (s) {
    case svCargas: return QStringLiteral("ICargas");
    case svNFe: return QStringLiteral("INFe");
    case svCTe: return QStringLiteral("ICTe");
    case svMDFe: return QStringLiteral("IMDFe");
    }
    return QString();
}

// The prefix is the one .NET data contracts use by default, followed by the type's CLR namespace.
// XML namespaces are compared as exact strings, so a different letter or capital makes another
// namespace.
QString DataContract(const QString& nome) { return QStringLiteral("http://schemas.datacontract.org/2004/07/") + nome; }
QString NsCarga() { return DataContract(QStringLiteral("Dominio.ObjetosDeValor.WebService.Carga")); }
QString NsPessoas() { return DataContract(QStringLiteral("Dominio.ObjetosDeValor.Embarcador.Pessoas")); }
QString NsLocalidade() { return DataContract(QStringLiteral("Dominio.ObjetosDeValor.Embarcador.Localidade")); }
QString NsObjetos() { return DataContract(QStringLiteral("Dominio.ObjetosDeValor")); }
QString NsFilial() { return DataContract(QStringLiteral("Dominio.ObjetosDeValor.Embarcador.Filial")); }
QString NsCargaEmb() { return DataContract(QStringLiteral("Dominio.ObjetosDeValor.Embarcador.Carga")); }
QString NsPedido() { return DataContract(QStringLiteral("Dominio.ObjetosDeValor.Embarcador.Pedido")); }
QString NsNFe() { return DataContract(QStringLiteral("Dominio.ObjetosDeValor.Embarcador.NFe")); }
QString NsFrota() { return DataContract(QStringLiteral("Dominio.ObjetosDeValor.Embarcador.Frota")); }
QString NsCTe() { return DataContract(QStringLiteral("Dominio.ObjetosDeValor.WebService.CTe")); }
QString NsSGT() { return DataContract(QStringLiteral("SGT.WebService")); }
QString NsEnumeradores() { return DataContract(QStringLiteral("Dominio.ObjetosDeValor.Embarcador.Enumeradores")); }
// Lists of simple values use the serialiser's own namespace, which does not follow the
// DataContract pattern.
QString NsArrays() { return QStringLiteral("http://schemas.microsoft.com/2003/10/Serialization/Arrays"); }

// In this and the following lists the position is the ordinal NomeEnum looks up, so names may be
// appended but not reordered or removed. The first entry is also the fallback.
const QStringList& TipoRodado() {
    static const QStringList n = {"NaoAplicavel", "Truck", "Toco", "CavaloMecanico", "VAN", "Utilitario", "Outros"};
    return n;
}
const QStringList& TipoCarroceria() {
    static const QStringList n = {"NaoAplicavel", "Aberta",    "FechadaBau", "Graneleira",
                                  "PortaContainer", "Utilitario", "Sider",      "Todos"};
    return n;
}
const QStringList& TipoModeloVeicularCarga() {
    static const QStringList n = {"SemModeloVeicular", "Todos", "Geral", "Reboque", "Tracao"};
    return n;
}
// Counting starts at 0, so ordinal 4 is "AgNFe" and 10 is "Encerrada"; an unknown ordinal reads as
// "NaLogistica".
const QStringList& SituacaoCarga() {
    static const QStringList n = {"NaLogistica", "Nova",         "CalculoFrete", "AgTransportador", "AgNFe",
                                  "PendeciaDocumentos", "AgImpressaoDocumentos", "ProntoTransporte", "EmTransporte",
                                  "LiberadoPagamento", "Encerrada", "Cancelada", "AgIntegracao", "EmTransbordo",
                                  "Anulada", "Todas", "PermiteCTeManual"};
    return n;
}

// NomeEnum(TipoRodado(), 9) gives "NaoAplicavel", as a negative ordinal does. value(0) instead of
// an index keeps an empty list from failing: it returns an empty string.
QString NomeEnum(const QStringList& nomes, int ordinal) {
    if (ordinal < 0 || ordinal >= nomes.size()) return nomes.value(0);
    return nomes[ordinal];
}

// Works on the raw bytes and matches only bare tags, without attributes. A replaced tag no longer
// matches, so a second pass changes nothing.
void AjustaRequisicao(QByteArray& xml) {
    xml.replace("<SOAP-ENV:Token>", "<Token xmlns=\"Token\">");
    // The closing tag must lose its prefix along with the opening one, or the two names would
    // differ and the XML would not be well formed.
    xml.replace("</SOAP-ENV:Token>", "</Token>");
    // A default namespace is inherited by the unprefixed elements inside, so the children need no
    // change, and a closing tag carries no declaration.
    xml.replace("<Produto>", "<Produto xmlns=\"" + NsPedido().toUtf8() + "\">");
    xml.replace("<Motorista>", "<Motorista xmlns=\"" + NsCargaEmb().toUtf8() + "\">");
}

QByteArray TextoParaBytes(const QString& texto) {
    // The trip through Windows-1252 and back limits the text to what that code page can hold
    // before it is written as UTF-16.
    const QString ansi = vcl::FromWindows1252(vcl::ToWindows1252(texto));
    QByteArray out;
    out.reserve(ansi.size() * 2);
    for (QChar c : ansi) {
        // Low byte first: "A" becomes 41 00 and the euro sign, U+20AC, becomes AC 20. No byte
        // order mark is written.
        out.append(char(c.unicode() & 0xFF));
        out.append(char(c.unicode() >> 8));
    }
    return out;
}

// The accepted range depends on the operation. Code 0 is a success for the searches and for
// EnviarArquivoXMLNFe but not for AdicionarCarga, and 500 passes only for the three sending
// operations. A name not listed gets the strict 200 to 299 rule.
bool Sucesso(const QString& op, int c) {
    const bool de200 = c >= 200 && c <= 299, de0 = c >= 0 && c <= 299;
    if (op == u"AdicionarCarga" || op == u"IntegrarNotasFiscais") return de200 || c == 500;
    if (op == u"EnviarArquivoXMLNFe") return de0 || c == 500;
    if (op == u"BuscarCTesPorCarga" || op == u"BuscarMDFesPorCarga" || op == u"BuscarSituacaoCarga") return de0;
    return de200;   // the two cancellation operations
}

// The element names are derived from the operation, so an answer to another operation is refused
// before anything is read from it. A missing Objeto is no error: the member keeps its default.
TRetorno LeRetorno(const TSOAPNode& corpo, const QString& operacao) {
    if (corpo.Name != operacao + QStringLiteral("Response"))
        throw vcl::ESOAPReadError(QStringLiteral("Resposta inesperada: ") + corpo.Name);
    const TSOAPNode* r = corpo.Child(operacao + QStringLiteral("Result"));
    if (!r) throw vcl::ESOAPReadError(QStringLiteral("Resposta sem ") + operacao + QStringLiteral("Result"));
    TRetorno ret;
    bool ok = false;
    ret.CodigoMensagem = r->ChildText(QStringLiteral("CodigoMensagem")).trimmed().toInt(&ok);
    // A missing or non-numeric code must not pass as 0, which Sucesso accepts for several
    // operations.
    if (!ok) throw vcl::ESOAPReadError(QStringLiteral("Resposta sem CodigoMensagem válido."));
    ret.Mensagem = r->ChildText(QStringLiteral("Mensagem"));
    if (const TSOAPNode* o = r->Child(QStringLiteral("Objeto"))) ret.Objeto = *o;
    return ret;
}

namespace {
// Lenient, unlike the reading of CodigoMensagem: a missing or malformed number becomes 0.
int Inteiro(const TSOAPNode& n, const char* nome) { return n.ChildText(QString::fromLatin1(nome)).trimmed().toInt(); }
} // namespace

TProtocolos LeProtocolos(const TSOAPNode& o) {
    return {Inteiro(o, "protocoloIntegracaoCarga"), Inteiro(o, "protocoloIntegracaoPedido")};
}

QString LeSituacaoCarga(const TSOAPNode& o) {
    // Only the first entry counts, even when several come back; with none the result is empty.
    const QList<const TSOAPNode*> itens = o.ChildrenNamed(QStringLiteral("CargaSituacao"));
    if (itens.isEmpty()) return QString();
    return itens.first()->ChildText(QStringLiteral("SituacaoCarga")).trimmed();
}

TCancelamento LeCancelamento(const TSOAPNode& o) {
    // The values are matched to the structure by position, so their order must follow its
    // declaration.
    return {o.ChildText(QStringLiteral("DataCancelamento")), o.ChildText(QStringLiteral("MotivoCancelamento")),
            o.ChildText(QStringLiteral("MotivoRejeicaoCancelamento")),
            o.ChildText(QStringLiteral("SituacaoCancelamento")).trimmed(), o.ChildText(QStringLiteral("UsuarioERP"))};
}

QList<TDocumento> LePagina(const TSOAPNode& o, bool cte) {
    QList<TDocumento> docs;
    // A missing total reads as 0 and yields an empty page even when items are present.
    const int total = Inteiro(o, "NumeroTotalDeRegistro");
    const TSOAPNode* itens = o.Child(QStringLiteral("Itens"));
    if (!itens) return docs;
    const QList<const TSOAPNode*> lista = itens->ChildrenNamed(cte ? QStringLiteral("CTe") : QStringLiteral("MDFe"));
    // Bounded by both the announced total and the items received: a total of 5 with 3 items reads
    // 3, and the last page of a long result ends the same way.
    for (int i = 0; i < total && i < lista.size(); ++i) {
        const TSOAPNode& d = *lista[i];
        TDocumento doc;
        doc.Chave = d.ChildText(QStringLiteral("Chave"));
        doc.DataEmissao = d.ChildText(QStringLiteral("DataEmissao"));
        doc.Numero = Inteiro(d, "Numero");
        doc.Serie = Inteiro(d, "Serie");
        doc.PDF = d.ChildText(QStringLiteral("PDF"));
        doc.XML = d.ChildText(QStringLiteral("XML"));
        // Trimmed because LetraCTe and LetraMDFe compare whole names; the element's name differs
        // between the two kinds of document.
        doc.Situacao = d.ChildText(cte ? QStringLiteral("SituacaoCTeSefaz") : QStringLiteral("StatusMDFe")).trimmed();
        if (const TSOAPNode* p = d.Child(QStringLiteral("ProtocolosDePedidos")))
            for (const TSOAPNode& c : p->Children) doc.ProtocolosDePedidos.append(c.Text.trimmed().toInt());
        docs.append(doc);
    }
    return docs;
}

// The match is exact and case-sensitive, and an unknown status gives an empty string. Close names
// can part ways: "AnuladoGerencialmente" is C, "Anulado" is R.
QString LetraCTe(const QString& s) {
    static const QList<QPair<const char*, QStringList>> t = {
        {"A", {"Autorizada"}},
        {"C", {"Cancelada", "Inutilizada", "AnuladoGerencialmente"}},
        {"G", {"Denegada"}},
        {"R", {"Rejeitada", "Anulado"}},
        {"P",
         {"Pendente", "EmCancelamento", "EmInutilizacao", "AguardandoAssinatura", "AguardandoAssinaturaCancelamento",
          "AguardandoAssinaturaInutilizacao", "AguardandoEmissaoEmail", "AguardandoNFSe", "ContingenciaFSDA"}},
        {"T", {"Enviada"}},
        {"I", {"EmDigitacao"}},
    };
    for (const auto& [letra, nomes] : t)
        if (nomes.contains(s)) return QString::fromLatin1(letra);
    return QString();
}

// The letters do not mean the same as for a CT-e: a rejection is D here, together with a document
// still being typed, and a closed manifest counts as A.
QString LetraMDFe(const QString& s) {
    static const QList<QPair<const char*, QStringList>> t = {
        {"A", {"Autorizado", "Encerrado"}},
        {"C", {"Cancelado"}},
        {"D", {"EmDigitacao", "Rejeicao"}},
        {"P",
         {"Todos", "Pendente", "Enviado", "EmEncerramento", "EmCancelamento", "EmitidoContingencia",
          "AguardandoCompraValePedagio", "EventoInclusaoMotoristaEnviado"}},
    };
    // No name stands under two letters, so the order of the rows does not affect the result.
    for (const auto& [letra, nomes] : t)
        if (nomes.contains(s)) return QString::fromLatin1(letra);
    return QString();
}

} // namespace kaldo::multicte

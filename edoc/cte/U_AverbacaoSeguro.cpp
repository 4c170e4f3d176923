// The insurer's registration service: the CT-e's insurance data from the
// database, the SOAP call and the reading of its reply.
#include "edoc/cte/U_AverbacaoSeguro.h"
#include "core/U_SegredosInstalacao.h"

#include "platform/db/db.h"
#include "platform/net/SOAP.h"
#include "platform/sys/Settings.h"

#include <QXmlStreamReader>

#include <memory>

namespace kaldo {

using namespace vcl;

namespace {

// The reply's elements as a tree of names and texts.
TSOAPNode LeElemento(QXmlStreamReader& r, int profundidade) {
    // Limits the recursion, and with it the stack, on a deeply nested reply. The root is depth 0,
    // so depth 64 is still read and depth 65 raises.
    if (profundidade > 64) throw Exception(QStringLiteral("Retorno da averbação com aninhamento excessivo"));
    // name() gives the local name without its prefix, so a reply that qualifies its elements is
    // searched by the same names.
    TSOAPNode n(r.name().toString());
    while (!r.atEnd()) {
        switch (r.readNext()) {
        // The nested call reads up to the child's own end tag. The next EndElement seen in this
        // loop therefore belongs to this element.
        case QXmlStreamReader::StartElement: n.Children.append(LeElemento(r, profundidade + 1)); break;
        // Text can arrive in several pieces, for instance around child elements, so it is appended
        // here and trimmed once at the end tag.
        case QXmlStreamReader::Characters: n.Text += r.text(); break;
        case QXmlStreamReader::EndElement: n.Text = n.Text.trimmed(); return n;
        default: break;
        }
    }
    // Reached when the reader stops before the end tag, through an error or cut-off input. The
    // node is then incomplete, and Documento rejects it by testing hasError.
    return n;
}

// Skips the prolog and reads the first element as the root; what follows the root is not read.
// Malformed XML leaves the loop for the throw below with the parser's message, and input without
// any element gets its own text.
TSOAPNode Documento(const QString& xml) {
    QXmlStreamReader r(xml);
    while (!r.atEnd()) {
        if (r.readNext() == QXmlStreamReader::StartElement) {
            TSOAPNode raiz = LeElemento(r, 0);
            if (r.hasError()) break;
            return raiz;
        }
    }
    throw Exception(QStringLiteral("Retorno da averbação inválido: ") + (r.hasError() ? r.errorString() : QStringLiteral("sem elementos")));
}

// Returns a reference to a node of the tree, not a copy, so the tree must outlive its use.
// LerRetornoAverbacao keeps the root in a local variable for that reason.
const TSOAPNode& Filho(const TSOAPNode& n, const char* nome) {
    const TSOAPNode* c = n.Child(QString::fromLatin1(nome));
    if (!c) throw Exception(QStringLiteral("Retorno da averbação sem o elemento ") + QLatin1String(nome));
    return *c;
}

// An element that is present but empty gives an empty string; only a missing one raises.
QString Texto(const TSOAPNode& n, const char* nome) { return Filho(n, nome).Text; }

// PROTOCOLO is looked up under the node passed in: the AVERBADO or TESTE element, or ERRODETALHE
// for the error that counts as a registration.
void Protocolo(const TSOAPNode& n, TXMLAverbacao& x) {
    const TSOAPNode& p = Filho(n, "PROTOCOLO");
    x.DataAverbacao = Texto(p, "DATA");
    x.HoraAverbacao = Texto(p, "HORA");
    x.ProtocoloAverbacao = Texto(p, "PROTOCOLONUMERO");
}

} // namespace

// A CT-e may have several insurance rows; they come in id order and only the first is read. With
// no matching row the defaults stay, retorno -1 and utilizaWebService false, which AverbarCTe
// reports as trNaoPossuiSeguradora.
TEnvioAverbacao CarregarDadosAverbacao(double id_cte) {
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetLines({QStringLiteral("SELECT cte.arquivo_cte, cte.xml_cancelamento, seg.utiliza_web_service, seg.codigo_atm,"),
                      QStringLiteral("       seg.usuario_web_service, seg.id_seguradora"),
                      QStringLiteral("  FROM KALDO_FIS.CTE cte"),
                      QStringLiteral("  JOIN KALDO_FIS.CTE_SEGURO cte_s ON cte_s.id_cte = cte.id_cte"),
                      QStringLiteral("  JOIN KALDO_FIS.SEGURADORA seg ON seg.id_seguradora = cte_s.id_seguradora"),
                      QStringLiteral(" WHERE cte.id_cte = :id_cte"),
                      QStringLiteral("   AND cte.tipo_cte = 0"),
                      QStringLiteral("   AND cte_s.responsavel_seguro = 4"),
                      QStringLiteral("   AND COALESCE(cte_s.situacao_averbacao, 'P') <> 'C'"),
                      QStringLiteral(" ORDER BY cte_s.id_cte_seguro")});
    q.ParamByName(QStringLiteral("id_cte")).SetAsFloat(id_cte);
    q.Open();
    TEnvioAverbacao e;
    if (q.IsEmpty()) return e;
    e.utilizaWebService = q.FieldByName(QStringLiteral("utiliza_web_service"))->AsInteger() == 1;
    e.usuario = q.FieldByName(QStringLiteral("usuario_web_service"))->AsString();
    // The password is not a column of the query but is looked up per insurer: id 12 asks for the
    // name "Seguradora12".
    e.senha = SegredoInstalacao(kChaveSenhaSeguradora,
                                QStringLiteral("Seguradora") + q.FieldByName(QStringLiteral("id_seguradora"))->AsString());
    e.codAtm = q.FieldByName(QStringLiteral("codigo_atm"))->AsString();
    e.xmlCte = q.FieldByName(QStringLiteral("arquivo_cte"))->AsString();
    e.xmlCteCancel = q.FieldByName(QStringLiteral("xml_cancelamento"))->AsString();
    e.retorno = e.utilizaWebService ? 1 : 0;
    return e;
}

TXMLAverbacao LerRetornoAverbacao(const QString& retorno) {
    TXMLAverbacao x;
    x.XML = retorno;
    // The upper-case copy serves only to choose the kind of reply; the parser gets the original
    // text. A reply with neither of the two tags is taken as ERRO, and raises below if it has no
    // such element.
    const QString maiusculo = retorno.toUpper();
    const char* tipo = maiusculo.contains(QLatin1String("<AVERBADO>")) ? "AVERBADO"
                       : maiusculo.contains(QLatin1String("<TESTE>"))  ? "TESTE"
                                                                        : "ERRO";
    const TSOAPNode raiz = Documento(retorno);
    const TSOAPNode& n = Filho(raiz, tipo);
    // These four are required in every kind of reply, so they are read before the kinds part ways.
    x.NumDoc = Texto(n, "NUMDOC");
    x.SerieDoc = Texto(n, "SERIEDOC");
    x.FilialDoc = Texto(n, "FILIALDOC");
    x.CNPJEmissor = Texto(n, "CNPJEMISSOR");
    // `tipo` is a char pointer, so its text is compared with qstrcmp; == would compare addresses.
    if (qstrcmp(tipo, "ERRO") != 0) {
        Protocolo(n, x);
        x.tipoRetorno = qstrcmp(tipo, "AVERBADO") == 0 ? trAverbado : trTeste;
        return x;
    }
    const TSOAPNode& d = Filho(n, "ERRODETALHE");
    x.CodigoErro = Texto(d, "CODIGO");
    x.ValorEnviado = Texto(d, "VALORENVIADO");
    x.ValorEsperado = Texto(d, "VALORESPERADO");
    x.Limite = Texto(d, "LIMITE");
    x.DescCompletaErro = Texto(d, "DESCCOMPLETA");
    x.tipoRetorno = trErroAverbacao;
    // The service's error 001 counts as a registration.
    if (x.CodigoErro == QLatin1String("001")) {
        // For this error the protocol lies inside ERRODETALHE. The error fields stay filled beside
        // trAverbado, so the outcome must be read from tipoRetorno and not from an empty
        // CodigoErro.
        Protocolo(d, x);
        x.tipoRetorno = trAverbado;
    }
    return x;
}

QString AverbaCTe20(const QString& usuario, const QString& senha, const QString& codatm, const QString& xmlCTe) {
    // Our reading of the published interface: rpc style in namespace
    // "ATMWebSvr", four string parts, the result string the reply's one part.
    TSOAPClient c;
    // Read from the settings at each call, so a changed endpoint is used by the next one. An empty
    // value raises before anything is sent.
    c.URL = ReadSetting(QStringLiteral("Software\\Kaldo\\eDoc"), QStringLiteral("AverbacaoURL"));
    if (c.URL.isEmpty())
        throw Exception(QStringLiteral("Atenção! Endereço da averbação não configurado (Software\\Kaldo\\eDoc, AverbacaoURL)!"));
    c.Namespace = QStringLiteral("ATMWebSvr");
    c.Style = TSOAPStyle::Rpc;
    const TSOAPNode r = c.Call(QStringLiteral("averbaCTe20"),
                               {TSOAPNode(QStringLiteral("usuario"), usuario, QStringLiteral("xsd:string")),
                                TSOAPNode(QStringLiteral("senha"), senha, QStringLiteral("xsd:string")),
                                TSOAPNode(QStringLiteral("codatm"), codatm, QStringLiteral("xsd:string")),
                                TSOAPNode(QStringLiteral("xmlCTe"), xmlCTe, QStringLiteral("xsd:string"))});
    // An answer without parts raises, as there would be no first child to read. A part with empty
    // text passes here and fails later in Documento, which finds no element.
    if (r.Children.isEmpty()) throw ESOAPReadError(QStringLiteral("Resposta de averbaCTe20 sem resultado."));
    return r.Children.first().Text;
}

// `resultado` is assigned only at the end or for an unknown operation, so after an exception the
// caller's record holds what it held before.
void AverbarCTe(int operacao, TXMLAverbacao& resultado, double id_cte) {
    if (operacao != 0 && operacao != 1) {
        resultado = TXMLAverbacao();
        return;
    }
    const TEnvioAverbacao e = CarregarDadosAverbacao(id_cte);
    TXMLAverbacao x;
    if (e.utilizaWebService) {
        try {
            // Registration and cancellation go through the same service call; only the XML sent
            // tells them apart.
            x = LerRetornoAverbacao(AverbaCTe20(e.usuario, e.senha, e.codAtm, operacao == 0 ? e.xmlCte : e.xmlCteCancel));
        } catch (const EAbort&) {
            throw;
        } catch (const Exception& erro) {
            // The password goes only into the request: a reply that echoes it is not shown.
            QString m = erro.Message();
            // The test for an empty password is needed because QString::replace with an empty
            // search text would insert the mask around every character. The rethrown error is a
            // plain Exception, so a more specific class such as ESOAPReadError is lost here.
            if (!e.senha.isEmpty()) m.replace(e.senha, QStringLiteral("****"));
            throw Exception(m);
        }
    } else
        x.tipoRetorno = e.retorno == -1 ? trNaoPossuiSeguradora : trNaoUtilizaWebService;
    resultado = x;
}

} // namespace kaldo

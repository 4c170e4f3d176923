/*
 * Extracts instalments and carried documents from a parsed NF-e or CT-e by walking fixed element
 * paths and copying their text into plain structs. Only the emission date of an infNF is
 * reformatted, through DataXMLTexto. Neither reader keeps state, so they can be called in either
 * order.
 */
#include "incoming/xml_import/U_Nota_Entrada_DE_PARA_Produtos_V2_Leitura.h"

#include "incoming/xml_import/U_Nota_Entrada_DE_PARA_Produtos_V3_Leitura.h"
#include "incoming/xml_import/XMLDocument.h"

namespace kaldo {

namespace {

QString T(const QDomElement& e, const char* caminho) { return TextoXML(e, QString::fromLatin1(caminho)); }

// Qt leaves localName() empty on elements parsed without namespace processing, so the tag name
// stands in for it.
QString Local(const QDomElement& e) { return e.localName().isEmpty() ? e.tagName() : e.localName(); }

} // namespace

QList<TParcelaXMLV2> LeParcelasXMLV2(const QDomElement& raiz, bool nfe) {
    QList<TParcelaXMLV2> r;
    if (nfe) {
        for (const QDomElement& p : ElementosDesdeXML(InfNFeXML(raiz), QStringLiteral("cobr/dup")))
            r << TParcelaXMLV2{T(p, "nDup"), T(p, "dVenc"), T(p, "vDup")};
        return r;
    }
    // ElementosDesdeXML also hands back the siblings that follow, whatever their tag, hence the
    // test by name.
    for (const QDomElement& p : ElementosDesdeXML(InfCteXML(raiz), QStringLiteral("infCTeNorm/cobr/fat")))
        if (Local(p) == QLatin1String("fat")) r << TParcelaXMLV2{QString(), QString(), T(p, "vOrig")};
    return r;
}

QList<TDocumentoTransportadoXML> LeDocumentosTransportadosXML(const QDomElement& raiz) {
    QList<TDocumentoTransportadoXML> r;
    const QDomElement doc = ElementoXML(InfCteXML(raiz), QStringLiteral("infCTeNorm/infDoc"));
    if (doc.isNull()) return r;
    for (const QDomElement& n : FilhosXML(doc, QStringLiteral("infNF"))) {
        TDocumentoTransportadoXML d;
        d.DataEmissao = DataXMLTexto(T(n, "dEmi"));
        d.Serie = T(n, "serie");
        d.Numero = T(n, "nDoc");
        d.Modelo = T(n, "mod");
        d.Valor = T(n, "vNF");
        r << d;
    }
    for (const QDomElement& n : FilhosXML(doc, QStringLiteral("infNFe"))) {
        TDocumentoTransportadoXML d;
        // The flag tells the two kinds apart; here only the key is filled.
        d.NFe = true;
        d.Chave = T(n, "chave");
        r << d;
    }
    return r;
}

} // namespace kaldo

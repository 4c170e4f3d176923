/*
 * Turns elements of an NF-e or CT-e into plain texts, leaving the conversion of amounts to its
 * callers: the documents a CT-e refers to, an item's ICMS and a padded IPI code. The ICMS reader
 * lets the shared version-3 reader fill the record first and then replaces at most one field of
 * it. Nothing is kept between calls.
 */
#include "incoming/xml_import/U_Nota_Entrada_DE_PARA_Produtos_Leitura.h"

#include "incoming/xml_import/XMLDocument.h"

#include <QDomElement>

namespace kaldo {

namespace {

QString T(const QDomElement& e, const char* caminho) { return TextoXML(e, QString::fromLatin1(caminho)); }

} // namespace

QString EspecieModeloXML(const QString& mod) {
    if (mod == QLatin1String("01") || mod == QLatin1String("1")) return QStringLiteral("NF");
    if (mod == QLatin1String("04") || mod == QLatin1String("4")) return QStringLiteral("NFP");
    return QString();
}

QList<TDocumentoRelacionadoXML> DocumentosRelacionadosXML(const QDomElement& infCte) {
    QList<TDocumentoRelacionadoXML> r;
    const QDomElement rem = FilhoXML(infCte, QStringLiteral("rem"));
    QDomElement nf = FilhoXML(rem, QStringLiteral("infNF"));
    if (nf.isNull()) nf = FilhoXML(FilhoXML(infCte, QStringLiteral("infCTeNorm")), QStringLiteral("infNF"));
    // When neither place holds a note the loop starts on a null element and adds nothing.
    for (QDomElement e = nf; !e.isNull(); e = e.nextSiblingElement(e.tagName())) {
        TDocumentoRelacionadoXML d;
        d.DataEmissao = DataXMLTexto(T(e, "dEmi"));
        d.Serie = T(e, "serie");
        d.Nota = T(e, "nDoc");
        d.Mod = T(e, "mod");
        d.Valor = T(e, "vNF");
        d.Especie = EspecieModeloXML(d.Mod);
        r << d;
    }
    const QDomElement nfe = FilhoXML(rem, QStringLiteral("infNFe"));
    for (QDomElement e = nfe; !e.isNull(); e = e.nextSiblingElement(e.tagName())) {
        TDocumentoRelacionadoXML d;
        d.NFe = true;
        d.Chave = T(e, "chave");
        d.Especie = d.Mod = QStringLiteral("NFe");
        r << d;
    }
    return r;
}

void lerIcmsNFe200(const QDomElement& ICMS, TIcmsXML& r) {
    lerIcmsNFe(ICMS, r);
    // The first listed group with a CST ends the search, and ICMS40 alone changes the result: an
    // ICMS00 with a CST leaves r.Valor as lerIcmsNFe set it.
    for (const char* g : {"ICMS00", "ICMS10", "ICMS20", "ICMS30", "ICMS40"}) {
        const QDomElement e = FilhoXML(ICMS, QString::fromLatin1(g));
        if (e.isNull() || T(e, "CST").isEmpty()) continue;
        if (QLatin1String(g) == QLatin1String("ICMS40")) r.Valor = T(e, "vICMS");
        return;
    }
}

QString SituacaoIpiDePara(const QString& cst) {
    // Padding never cuts: "5.0" becomes "050", while a longer code keeps its length.
    return QString(cst).remove(QLatin1Char('.')).rightJustified(3, QLatin1Char('0'));
}

} // namespace kaldo

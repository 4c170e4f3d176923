/*
 * Finds the layout version of an invoice XML, by text search for one kind and by parsing for the
 * others.
 */
#include "incoming/invoices/list/VersaoXml.h"

#include "incoming/xml_import/XMLDocument.h"

#include <QDomElement>

namespace kaldo {

void LeVersaoXml(const QString& xml, const QString& especie, TXMLDocument& documento, QString& versao) {
    if (especie != QLatin1String("NFE")) {
        // The document is closed while its text is replaced; activating it again parses the new
        // text, so DocumentElement must be read after that.
        documento.SetActive(false);
        documento.XML().clear();
        documento.XML() << xml;
        documento.SetActive(true);
        const QDomElement raiz = documento.DocumentElement();
        if (raiz.hasAttribute(QStringLiteral("versao"))) versao = raiz.attribute(QStringLiteral("versao"));
        return;
    }
    if (xml.contains(QLatin1String("versao=\"2.00\""))) {
        versao = QStringLiteral("2.00");
        return;
    }
    if (xml.contains(QLatin1String("versao=\"3.10\""))) versao = QStringLiteral("3.10");
    if (xml.contains(QLatin1String("versao=\"4.00\""))) versao = QStringLiteral("4.00");
}

} // namespace kaldo

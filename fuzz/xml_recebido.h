// What the three XML fuzz targets share: the received-document check run first.
#pragma once

#include "incoming/xml_import/U_Nota_Entrada_DE_PARA_Produtos_V3_Leitura.h"
#include "incoming/xml_import/U_XML_Recebido.h"
#include "incoming/xml_import/XMLDocument.h"
#include "platform/sys/SysUtils.h"

#include <QDomElement>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace kaldo::fuzz {

// The check every received document passes before a screen reads it: the
// bytes are refused or decoded, the document refused or accepted; what it
// accepts parses and holds no more items than the layout's 990.
inline void VerificaRecebido(const std::uint8_t* data, std::size_t size) {
    QString texto;
    try {
        texto = DecodificaXMLRecebido(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)),
                                      QStringLiteral("do arquivo"));
    } catch (const vcl::Exception&) {
        return;
    }
    for (bool nfe : {true, false}) {
        try {
            VerificaXMLRecebido(texto, nfe, QStringLiteral("do arquivo"));
        } catch (const vcl::Exception&) {
            continue;
        }
        TXMLDocument xml;
        xml.XML() << texto;
        xml.SetActive(true);
        if (nfe && FilhosXML(InfNFeXML(xml.DocumentElement()), QStringLiteral("det")).size() > kItemMaximoNFe) std::abort();
    }
}

} // namespace kaldo::fuzz

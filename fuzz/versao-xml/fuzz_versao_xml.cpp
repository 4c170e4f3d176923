// Random bytes as a received document, read as an NF-e and as a CT-e. The
// NF-e search never fails and gives one of its three versions or leaves the
// value; the CT-e reading refuses text that is no XML with vcl::Exception and
// otherwise gives the root's versao attribute or leaves the value.
#include "incoming/invoices/list/VersaoXml.h"
#include "incoming/xml_import/XMLDocument.h"
#include "platform/sys/SysUtils.h"

#include <QDomElement>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace kaldo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString texto = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString antes = QStringLiteral("antes");
    TXMLDocument xml;
    QString versao = antes;
    LeVersaoXml(texto, QStringLiteral("NFE"), xml, versao);
    if (versao != antes && versao != QLatin1String("2.00") && versao != QLatin1String("3.10") && versao != QLatin1String("4.00"))
        std::abort();
    if (versao == antes && (texto.contains(QLatin1String("versao=\"4.00\"")) || texto.contains(QLatin1String("versao=\"2.00\""))))
        std::abort();
    versao = antes;
    try {
        LeVersaoXml(texto, QStringLiteral("CTE"), xml, versao);
    } catch (const vcl::Exception&) {
        if (versao != antes) std::abort();
        return 0;
    }
    if (versao != antes && versao != xml.DocumentElement().attribute(QStringLiteral("versao"))) std::abort();
    return 0;
}

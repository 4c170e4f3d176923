// Random bytes as the XML-document service's ConsultaNotasDestinadas reply:
// the envelope reader refuses with ESOAPReadError or ESOAPFault; what it
// reads gives at most one document per element of the answer's array, each
// key and situation the element's own text.
#include "incoming/invoices/U_QTV.h"
#include "platform/net/SOAP.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    vcl::TSOAPNode n;
    try {
        n = vcl::ReadSOAPReply(bytes);
    } catch (const vcl::ESOAPFault&) {
        return 0;
    } catch (const vcl::ESOAPReadError&) {
        return 0;
    }
    const QList<kaldo::NFeStruct> itens = kaldo::LeNotasDestinadas(n);
    const qsizetype elementos = n.Children.isEmpty() ? 0 : n.Children.first().Children.size();
    if (itens.size() != elementos) std::abort();
    for (qsizetype i = 0; i < itens.size(); ++i)
        if (itens[i].chave != n.Children.first().Children[i].ChildText(QStringLiteral("chave"))) std::abort();
    return 0;
}

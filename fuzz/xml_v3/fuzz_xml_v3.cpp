// Random bytes as a received NF-e or CT-e. Text that is no XML is refused with
// vcl::Exception; any document reads whatever it holds (absent elements as
// empty texts), as an NF-e and as a CT-e, and never gives more instalments
// than the parent of its first one has elements.
#include "incoming/xml_import/U_Nota_Entrada_DE_PARA_Produtos_V3_Leitura.h"
#include "fuzz/xml_recebido.h"
#include "incoming/xml_import/U_XML_Recebido.h"
#include "incoming/xml_import/XMLDocument.h"
#include "platform/sys/SysUtils.h"

#include <QDomElement>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace kaldo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kaldo::fuzz::VerificaRecebido(data, size);
    TXMLDocument xml;
    xml.XML() << QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    try {
        xml.SetActive(true);
    } catch (const vcl::Exception&) {
        return 0;
    }
    const QDomElement raiz = xml.DocumentElement();
    for (bool nfe : {true, false}) {
        const TDocumentoXML d = LeDocumentoXML(raiz, nfe);
        const QDomElement inf = nfe ? InfNFeXML(raiz) : InfCteXML(raiz);
        const QDomElement primeira =
            ElementoXML(inf, nfe ? QStringLiteral("cobr/dup") : QStringLiteral("infCTeNorm/cobr/fat"));
        if (d.Parcelas.size() > (primeira.isNull() ? 0 : primeira.parentNode().childNodes().size())) std::abort();
        if (d.DataEmissao.size() < 2) std::abort();
        TIcmsXML icms;
        TTributoXML t;
        lerIcmsCTe(FilhoXML(inf, QStringLiteral("imp")), icms);
        for (const QDomElement& det : FilhosXML(inf, QStringLiteral("det"))) {
            const QDomElement imposto = FilhoXML(det, QStringLiteral("imposto"));
            lerIcmsNFe(FilhoXML(imposto, QStringLiteral("ICMS")), icms);
            lerIpiNFe(FilhoXML(imposto, QStringLiteral("IPI")), t);
            lerPisNFe(FilhoXML(imposto, QStringLiteral("PIS")), t);
            lerCofinsNFe(FilhoXML(imposto, QStringLiteral("COFINS")), t);
        }
    }
    return 0;
}

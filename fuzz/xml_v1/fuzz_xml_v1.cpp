// Random bytes as a received NF-e 2.00 or CT-e 1.04. Text that is no XML is
// refused with vcl::Exception; any document reads whatever it holds (absent
// elements as empty texts): the header as an NF-e and as a CT-e, the CT-e's
// referenced documents (never more than the sender's children and the normal
// CT-e's together), every item's taxes and the IPI key of the memory (always
// three characters or more, without points).
#include "incoming/xml_import/U_Nota_Entrada_DE_PARA_Produtos_Leitura.h"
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
    for (bool nfe : {true, false}) (void)LeDocumentoXML(raiz, nfe);
    const QDomElement cte = InfCteXML(raiz);
    const int filhos = FilhoXML(cte, QStringLiteral("rem")).childNodes().size() +
                       FilhoXML(cte, QStringLiteral("infCTeNorm")).childNodes().size();
    const QList<TDocumentoRelacionadoXML> docs = DocumentosRelacionadosXML(cte);
    if (docs.size() > filhos) std::abort();
    for (const TDocumentoRelacionadoXML& d : docs)
        if (d.NFe != (d.Especie == QLatin1String("NFe"))) std::abort();
    TIcmsXML icms;
    TTributoXML t;
    lerIcmsCTe(FilhoXML(cte, QStringLiteral("imp")), icms);
    for (const QDomElement& det : FilhosXML(InfNFeXML(raiz), QStringLiteral("det"))) {
        const QDomElement imposto = FilhoXML(det, QStringLiteral("imposto"));
        lerIcmsNFe200(FilhoXML(imposto, QStringLiteral("ICMS")), icms);
        lerIpiNFe(FilhoXML(imposto, QStringLiteral("IPI")), t);
        const QString ipi = SituacaoIpiDePara(t.CST);
        if (ipi.size() < 3 || ipi.contains(QLatin1Char('.'))) std::abort();
        lerPisNFe(FilhoXML(imposto, QStringLiteral("PIS")), t);
        lerCofinsNFe(FilhoXML(imposto, QStringLiteral("COFINS")), t);
    }
    return 0;
}

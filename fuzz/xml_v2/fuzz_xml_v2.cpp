// Random bytes as the XML server's answer to an NF-e key and as a received
// NF-e 3.10 or CT-e 2.00. The answer is an error exactly when it says
// "exception" in any case, and then keeps no XML; no "|" survives; its
// version opens a screen or is refused, never both. A document that parses
// gives no more instalments or carried documents than it has elements.
#include "incoming/xml_import/U_Dados_XML_Leitura.h"
#include "incoming/xml_import/U_Nota_Entrada_DE_PARA_Produtos_V2_Leitura.h"
#include "incoming/xml_import/U_Nota_Entrada_DE_PARA_Produtos_V3_Leitura.h"
#include "fuzz/xml_recebido.h"
#include "incoming/xml_import/U_XML_Recebido.h"
#include "incoming/xml_import/XMLDocument.h"
#include "platform/sys/Formats.h"
#include "platform/sys/SysUtils.h"

#include <QDomElement>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace kaldo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kaldo::fuzz::VerificaRecebido(data, size);
    const QString texto = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    for (const QString& d : {QStringLiteral("|"), QStringLiteral("#"), QString()}) {
        const TRespostaXmlNFe r = LeRespostaXmlNFe(texto, d);
        const bool excecao = QString(texto).remove(QLatin1Char('|')).toUpper().contains(QLatin1String("EXCEPTION"));
        if (r.Erro != excecao || (r.Erro && !r.Texto.isEmpty()) || (r.NaoEncontrada && !r.Erro)) std::abort();
        if (r.Texto.contains(QLatin1Char('|')) || r.MensagemErro.size() > texto.size()) std::abort();
    }
    const QString versao = VersaoNFeTexto(texto);
    if (!versao.isEmpty() && versao != QLatin1String("2.00") && versao != QLatin1String("3.10") &&
        versao != QLatin1String("4.00"))
        std::abort();
    if ((TelaDaVersaoXML(true, versao) == TTelaXML::Recusada) != versao.isEmpty()) std::abort();
    if (TelaDaVersaoXML(false, texto.left(8)) == TTelaXML::Recusada) std::abort();

    TXMLDocument xml;
    xml.XML() << texto;
    try {
        xml.SetActive(true);
    } catch (const vcl::Exception&) {
        return 0;
    }
    const QDomElement raiz = xml.DocumentElement();
    for (bool nfe : {true, false}) {
        const QList<TParcelaXMLV2> parcelas = LeParcelasXMLV2(raiz, nfe);
        const QDomElement inf = nfe ? InfNFeXML(raiz) : InfCteXML(raiz);
        const QDomElement primeira =
            ElementoXML(inf, nfe ? QStringLiteral("cobr/dup") : QStringLiteral("infCTeNorm/cobr/fat"));
        if (parcelas.size() > (primeira.isNull() ? 0 : primeira.parentNode().childNodes().size())) std::abort();
    }
    // The CT-e's invoice and the elements after it, as the screen's titles take them: no more
    // than the billing group holds, each value a number or a conversion error.
    const QList<QDomElement> fatura = ElementosDesdeXML(InfCteXML(raiz), QStringLiteral("infCTeNorm/cobr/fat"));
    const QDomElement fat = ElementoXML(InfCteXML(raiz), QStringLiteral("infCTeNorm/cobr/fat"));
    if (fatura.size() > (fat.isNull() ? 0 : fat.parentNode().childNodes().size())) std::abort();
    for (const QDomElement& e : fatura) {
        double v = 0;
        vcl::TryStrToFloat(TextoXML(e, QStringLiteral("vOrig")).replace(QLatin1Char('.'), QLatin1Char(',')), v);
    }
    const QList<TDocumentoTransportadoXML> docs = LeDocumentosTransportadosXML(raiz);
    const QDomElement infDoc = ElementoXML(InfCteXML(raiz), QStringLiteral("infCTeNorm/infDoc"));
    if (docs.size() > (infDoc.isNull() ? 0 : infDoc.childNodes().size())) std::abort();
    for (const TDocumentoTransportadoXML& d : docs)
        if (!d.NFe && !d.Chave.isEmpty()) std::abort();
    return 0;
}

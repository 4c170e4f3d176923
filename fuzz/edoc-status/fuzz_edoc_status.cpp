// Random replies to the readers of the document server's state: the NF-e,
// NFC-e and CT-e status replies, the CT-e mode settings, the certificate
// notice, the automatic numbering setting, a mode change's answer and the
// XML of a consultation. Whatever they read must come from the reply itself
// (at the place its marker names); a crash or an exception is a fault.
#include "edoc/U_eDoc_Retornos.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace kaldo;

namespace {

void Exige(bool condicao) {
    if (!condicao) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString r = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));

    const TStatusServico nfe = LerStatusNFe(r);
    for (const QString* s : {&nfe.ambiente, &nfe.modo, &nfe.scan, &nfe.sefaz})
        Exige(!s->contains(QLatin1Char('|')) && !s->contains(QLatin1Char(';')) && *s == s->trimmed());
    const TStatusNFCe nfce = LerStatusNFCe(r);
    Exige(nfce.Modo >= 0 && nfce.Modo <= 5);
    const TStatusCTe cte = LerStatusCTe(r);
    Exige(cte.modo >= -1 && cte.modo <= 3);

    const QString aviso = AvisoCertificadoVencido(r);
    if (!aviso.isEmpty())
        Exige(aviso.startsWith(QLatin1String("CERTIFICADO VENCIDO EM"), Qt::CaseInsensitive) && r.contains(aviso) &&
              aviso.size() <= 43);
    else
        Exige(!r.contains(QLatin1String("CERTIFICADO VENCIDO EM"), Qt::CaseInsensitive));

    if (const std::optional<QString> ambiente = AmbienteContingenciaCTe(r); ambiente && !ambiente->isEmpty())
        Exige(r.contains(QLatin1String("AMBIENTE=") + *ambiente, Qt::CaseInsensitive));

    const QString numero = NumeroAutomaticoResposta(r);
    if (!numero.isEmpty()) Exige(r.contains(QLatin1Char('=') + numero));

    for (const char* d : {"|", "#@"}) {
        const QString m = MensagemModo(r, QLatin1String(d));
        Exige(r.contains(m));
    }
    const QString xml = XmlDaResposta(r, QStringLiteral("</nfeProc>"));
    Exige(r.mid(9).startsWith(xml));
    return 0;
}

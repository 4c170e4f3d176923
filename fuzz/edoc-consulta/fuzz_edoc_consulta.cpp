// Random replies to the reader of the document server's consultation lines
// (what a send, a resolve or a look-up by key answers). The first byte picks
// the company's delimiter and the tab that asked; the rest is the reply. A
// line is read whole or refused with an Exception naming the missing field,
// the record untouched; a read record whose fields do not give back the
// line's start, an exception of another kind or a crash is a fault.
#include "edoc/U_eDoc_Retornos.h"

#include "platform/sys/SysUtils.h"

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
    if (size == 0)
        return 0;
    static const char* const delimitadores[] = {"|", ";", "#@", ""};
    const QString d = QString::fromLatin1(delimitadores[data[0] % 4]);
    const TAbaConsulta aba = static_cast<TAbaConsulta>((data[0] / 4) % 3);
    const QString resposta = QString::fromUtf8(reinterpret_cast<const char*>(data) + 1, static_cast<qsizetype>(size - 1));

    if (RespostaComExcecao(resposta)) (void)MensagemExcecao(resposta, d);
    for (const QString& linha : LinhasResposta(resposta)) {
        Exige(!linha.trimmed().isEmpty() && !linha.contains(QLatin1Char('\n')));
        TRetornoManager r;
        r.id_documento = 7;
        r.situacao = QStringLiteral("antes");
        try {
            LerLinhaConsulta(linha, d, aba, r);
        } catch (const vcl::Exception& e) {
            Exige(e.Message().contains(QLatin1String("(falta o campo ")));
            Exige(r.situacao == QLatin1String("antes") && r.protocolo.isEmpty() && r.retorno_completo.isEmpty() &&
                  r.id_documento == 7);
            continue;
        }
        Exige(!d.isEmpty());
        Exige(r.retorno_completo == linha && r.id_documento == 7);
        Exige(linha.startsWith(r.protocolo + d + r.chaveAcesso + d + r.codigoRetorno + d + r.descricaoRetorno + d));
        Exige(ChaveLinhaConsulta(linha, d) == r.chaveAcesso);
        Exige(r.digitoChaveAcesso == r.chaveAcesso.right(1) && r.modeloDocumento.size() <= 2);
        if (aba == TAbaConsulta::MDFe) Exige(r.xmlDestinatario.isEmpty());
    }
    return 0;
}

// Random bytes to the CNAB return readers. The first byte picks the road:
// the file object (layout and bank from the first line, then the report of
// what was read), or one bank's reader directly. A refusal is a
// vcl::Exception; anything else escaping, or a crash, is a fault.
#include "boleto/TgbCobranca.h"
#include "boleto/TgbRegraBanco.h"

#include <cstddef>
#include <cstdint>

using namespace kaldo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data) + 1, static_cast<qsizetype>(size - 1));
    TgbCobranca cobranca;
    cobranca.SetNomeArquivo(QStringLiteral("fuzz.ret"));
    try {
        switch (data[0] % 4) {
        case 0:
            cobranca.LerRetornoDe(bytes);
            break;
        default: {
            static const char* const bancos[] = {"TgbBanco341", "TgbBanco653", "TgbBanco104"};
            QStringList linhas = CarregarLinhas(bytes);
            ProcurarClasseBanco(QString::fromLatin1(bancos[data[0] % 4 - 1]))()->LerRetorno(cobranca, linhas);
            break;
        }
        }
    } catch (const vcl::Exception&) {
    }
    try {
        (void)cobranca.GerarRelatorio();
    } catch (const vcl::Exception&) {
    }
    return 0;
}

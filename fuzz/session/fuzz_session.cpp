// Random session rows to the reader DBSync runs on what the host left in
// KALDO_SESSION. The bytes are rows split by 0x1e, each NAME 0x1f C_VALUE.
// A refusal is a vcl::Exception; lines that do not read back as exactly the
// rows given (one parameter each, its own name) are a fault.
#include "core/U_KALDO_Consultas.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace kaldo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString texto = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    std::vector<LinhaSessao> linhas;
    if (!texto.isEmpty())
        for (const QString& registro : texto.split(QChar(0x1e))) {
            const qsizetype sep = registro.indexOf(QChar(0x1f));
            linhas.push_back({sep < 0 ? registro : registro.left(sep), sep < 0 ? QString() : registro.mid(sep + 1)});
        }
    QString lido;
    try {
        lido = LinhasSessaoBDE(linhas);
    } catch (const vcl::Exception&) {
        return 0;
    }
    // As DBSync splits them into the database parameters.
    QStringList params = lido.split(QLatin1Char('\n'));
    if (!params.isEmpty() && params.last().isEmpty())
        params.removeLast();
    if (params.size() != static_cast<qsizetype>(linhas.size()))
        std::abort();
    for (qsizetype i = 0; i < params.size(); ++i) {
        QString nome = linhas[static_cast<std::size_t>(i)].nome;
        nome.remove(QStringLiteral("*BDE*"));
        if (params[i].left(params[i].indexOf(u'=')) != nome ||
            params[i].mid(params[i].indexOf(u'=') + 1) != linhas[static_cast<std::size_t>(i)].valor)
            std::abort();
    }
    return 0;
}

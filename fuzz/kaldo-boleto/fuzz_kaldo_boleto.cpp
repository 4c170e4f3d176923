// Random input to the kaldo-boleto command. The first byte picks the road:
// the whole argument list (the rest split at NUL bytes), or one field's text
// (amount, due date, a digits-only field) beside otherwise sound arguments,
// which reaches the engine. Exit 2 must say why; any other code than 0, 1, 2,
// an exception escaping or a crash is a fault.
#include "cli/kaldo-boleto/KaldoBoleto.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace kaldo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const QString resto = QString::fromUtf8(reinterpret_cast<const char*>(data) + 1, static_cast<qsizetype>(size - 1));
    QStringList argumentos;
    static const char* const campos[] = {"--valor", "--vencimento", "--nosso-numero", "--agencia"};
    const unsigned via = data[0] % 5;
    if (via == 0) {
        argumentos = resto.split(QChar(0));
    } else {
        argumentos = QStringList{QStringLiteral("--banco"), QStringLiteral("341"), QStringLiteral("--agencia"),
                                 QStringLiteral("0057"), QStringLiteral("--conta"), QStringLiteral("12345"),
                                 QStringLiteral("--carteira"), QStringLiteral("109"), QStringLiteral("--nosso-numero"),
                                 QStringLiteral("12345678")};
        argumentos << QString::fromLatin1(campos[via - 1]) << resto;
    }
    QString saida, erros;
    QTextStream s(&saida), e(&erros);
    const int codigo = ExecutarKaldoBoleto(argumentos, s, e);
    s.flush();
    e.flush();
    if (codigo < 0 || codigo > 2 || (codigo != 0 && !erros.startsWith(QLatin1String("kaldo-boleto: "))))
        std::abort();
    return 0;
}

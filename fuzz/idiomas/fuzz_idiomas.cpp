// Random bytes to the language inputs. The first byte picks the road: the
// translation file of the grid texts, or the session's parameter lines
// (split at line breaks) with their "LANGUAGE". A file is read as far as it
// can be, never refused; a language number that the value does not hold, a
// section list out of step with its texts, or a crash is a fault.
#include "library/U_Idiomas.h"

#include "platform/sys/Formats.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>

using namespace kaldo;

namespace {

void Exige(bool condicao) {
    if (!condicao) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data) + 1, static_cast<qsizetype>(size - 1));
    if (data[0] % 2 == 0) {
        const TTraducoes t = LeTraducoes(bytes);
        Exige(t.idiomas.size() == t.textos.size());
        for (const QString& idioma : t.idiomas) Exige(idioma == idioma.trimmed());
        for (const auto& textos : t.textos)
            for (auto it = textos.cbegin(); it != textos.cend(); ++it)
                Exige(!it.key().isEmpty() && it.key() == it.key().trimmed() && !it.key().contains(QLatin1Char('=')) &&
                      !it.value().contains(QLatin1Char('\n')));
        return 0;
    }
    const QStringList linhas = QString::fromUtf8(bytes).split(QLatin1Char('\n'));
    const int idioma = IdiomaDosParametros(linhas);
    int esperado = 1;
    for (const QString& l : linhas) {
        if (!l.startsWith(QLatin1String("LANGUAGE="), Qt::CaseInsensitive)) continue;
        long long n = 0;
        if (vcl::TryStrToInt(l.mid(9), n) && n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max())
            esperado = static_cast<int>(n);
        break;
    }
    Exige(idioma == esperado);
    return 0;
}

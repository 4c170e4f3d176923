/*
 * Parses language settings and translation text already held in memory; nothing here opens a file
 * or the session. Bad input never raises an error: it falls back to a default or the line is
 * skipped.
 */
#include "library/U_Idiomas.h"

#include "platform/sys/Codec1252.h"
#include "platform/sys/Formats.h"

#include <QStringDecoder>

#include <limits>

namespace kaldo {

int IdiomaDosParametros(const QStringList& params) {
    for (const QString& linha : params) {
        const qsizetype eq = linha.indexOf(QLatin1Char('='));
        // The first LANGUAGE line decides: a bad value there returns 1 at once and later lines are
        // not read. With "language=3" the result is 3.
        if (eq < 0 || linha.left(eq).compare(QLatin1String("LANGUAGE"), Qt::CaseInsensitive) != 0) continue;
        long long n = 0;
        // A number past 32 bits is no language: cut down, it could name one.
        if (!vcl::TryStrToInt(linha.mid(eq + 1), n) || n < std::numeric_limits<int>::min() ||
            n > std::numeric_limits<int>::max())
            return 1;
        return static_cast<int>(n);
    }
    return 1;
}

TTraducoes LeTraducoes(const QByteArray& bytes) {
    // The whole file goes through one call, so a sequence cut off at the end is not held back for
    // a next one.
    auto decoder = QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString texto = decoder(bytes);
    if (decoder.hasError()) texto = vcl::FromWindows1252(bytes);
    if (texto.startsWith(QChar(0xFEFF))) texto.remove(0, 1);
    TTraducoes t;
    for (const QString& bruta : texto.split(QLatin1Char('\n'))) {
        const QString linha = bruta.trimmed();
        if (linha.isEmpty() || linha.startsWith(QLatin1Char(';'))) continue;
        if (linha.startsWith(QLatin1Char('[')) && linha.endsWith(QLatin1Char(']'))) {
            t.idiomas << linha.mid(1, linha.size() - 2).trimmed();
            // Grows together with idiomas, so the same index gives a language and its texts.
            t.textos << QHash<QString, QString>();
            continue;
        }
        const qsizetype eq = linha.indexOf(QLatin1Char('='));
        if (eq <= 0 || t.textos.isEmpty()) continue;
        const QString chave = linha.left(eq).trimmed();
        // Only the first "=" splits the line: "a=b=c" stores "b=c" under "a".
        if (!t.textos.last().contains(chave)) t.textos.last().insert(chave, linha.mid(eq + 1));
    }
    return t;
}

} // namespace kaldo

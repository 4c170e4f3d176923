/*
 * Encodes the whole text first and cuts the result afterwards, so 60 input bytes give 80
 * characters, in lines of 76 and 4.
 */
#include "core/U_Base64.h"

#include <QByteArray>

namespace kaldo {

QString CodificaBase64(const QString& texto) {
    const QByteArray b64 = texto.toUtf8().toBase64();
    QString out;
    out.reserve(b64.size() + b64.size() / 76 * 2);
    for (qsizetype i = 0; i < b64.size(); i += 76) {
        if (i > 0) out += QStringLiteral("\r\n");
        out += QString::fromLatin1(b64.mid(i, 76));
    }
    return out;
}

} // namespace kaldo

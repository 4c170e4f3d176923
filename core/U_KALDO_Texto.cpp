/*
 * Percent-encodes text for a URL and decides, without any network look-up, whether a string is a
 * bare IP address or host name.
 */
#include "core/U_KALDO_Texto.h"

#include <QHostAddress>
#include <QRegularExpression>
#include <QUrl>

namespace kaldo {

QString CodificaURL(const QString& texto) { return QString::fromLatin1(QUrl::toPercentEncoding(texto)); }

bool HostValido(const QString& host) {
    static const QRegularExpression nome(
        QStringLiteral("^[A-Za-z0-9]([A-Za-z0-9-]{0,61}[A-Za-z0-9])?(\\.[A-Za-z0-9]([A-Za-z0-9-]{0,61}[A-Za-z0-9])?)*$"));
    if (host.isEmpty() || host.size() > 253) return false;
    // QHostAddress also reads "1" or "10.1" as IPv4 addresses: only dotted quads count.
    const QHostAddress endereco(host);
    if (!endereco.isNull()) {
        if (endereco.protocol() == QAbstractSocket::IPv6Protocol) return !host.contains(u'%');
        // "10.1" has one dot and ends here; the name pattern below would have taken it.
        return host.count(u'.') == 3;
    }
    return nome.match(host).hasMatch();
}

} // namespace kaldo

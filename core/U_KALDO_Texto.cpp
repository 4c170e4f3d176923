#include "core/U_KALDO_Texto.h"

#include <QUrl>

namespace kaldo {

QString CodificaURL(const QString& texto) { return QString::fromLatin1(QUrl::toPercentEncoding(texto)); }

} // namespace kaldo

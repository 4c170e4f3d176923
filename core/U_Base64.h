// Standard Base64 of a text.
#pragma once

#include <QString>

namespace kaldo {

// RFC 4648 Base64 of the UTF-8 bytes of the text, '=' padded, a CR LF
// between every 76 output characters (none after the last line).
QString CodificaBase64(const QString& texto);

} // namespace kaldo

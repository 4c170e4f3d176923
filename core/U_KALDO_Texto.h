// U_KALDO: text routines shared with the integrations.
#pragma once

#include <QString>

namespace kaldo {

// Standard percent-encoding of the text's UTF-8 bytes: letters, digits and
// "-._~" stay, everything else (the blank too) becomes "%XX" in upper case.
QString CodificaURL(const QString& texto);

// A server's address as a setting may give it: an IP address, or a host name
// of dot-separated labels (letters, digits and inner hyphens, 63 at most each).
// Nothing else (no blanks, slashes, user part, port or path).
bool HostValido(const QString& host);

} // namespace kaldo

// U_KALDO: text routines shared with the integrations.
#pragma once

#include <QString>

namespace kaldo {

// Standard percent-encoding of the text's UTF-8 bytes: letters, digits and
// "-._~" stay, everything else (the blank too) becomes "%XX" in upper case.
QString CodificaURL(const QString& texto);

} // namespace kaldo

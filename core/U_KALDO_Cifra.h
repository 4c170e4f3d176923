// U_KALDO: the system's reversible text cipher. It only obscures stored
// values (a chained XOR with a known key); it is not encryption and must not
// protect secrets.
#pragma once

#include <QString>

namespace kaldo {

// Installation setting holding the fixed key (same on every installation
// that shares stored values); the built-in default applies when it is absent.
inline constexpr const char* kChaveCifraChave = "Software\\Kaldo\\Cifra";
inline constexpr const char* kChaveCifraNome = "ChaveFixa";

// The fixed key: the installation setting, else the built-in default.
QString ChaveFixaCifra();

// modo "E": a random seed byte then one chained byte per character, as
// upper-case hex pairs; modo "D": the reverse. The key is chaveChamador
// followed by the fixed key. Any other modo gives the empty text.
// EConvertError on a pair that is not hex, or a text of the seed alone.
QString CifraTexto(const QString& modo, const QString& texto, const QString& chaveChamador);

} // namespace kaldo

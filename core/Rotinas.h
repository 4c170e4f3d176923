// Rotinas: plain routines of the print layouts, the bank code and the
// electronic documents: fixed-width text, accents, check digits, digests.
// None touches the database.
#pragma once

#include "platform/sys/SysUtils.h"

#include <QString>
#include <array>
#include <cstdint>

namespace kaldo {

// Months 1 to 12.
extern const std::array<QString, 12> NomesMeses;

// ---- Text shaping (only the blank ' ' counts as a space) ----
QString SoNumeros(const QString& texto);
QString TiraEspacos(const QString& texto);
QString TiraEspacosDireita(const QString& texto);
QString TiraEspacosEsquerda(const QString& texto);
// Pads by (tamanho - length of the untrimmed text); never cuts.
QString AlinhaDireita(const QString& texto, int tamanho);
QString AlinhaEsquerda(const QString& texto, int tamanho);
QString ZerosEsquerda(const QString& texto, int tamanho);
QString ReplicaCaracter(QChar caracter, int quantidade);
QString ReplicaTexto(const QString& texto, int quantidade);
QString Espacos(int quantidade);
QString TrocaCaracter(const QString& texto, QChar de, QChar para);
// Removes quantidade characters from the 1-based posicao (Delphi's Delete).
QString ApagaTrecho(const QString& texto, int posicao, int quantidade);
QString MesPorExtenso(std::uint8_t mes);  // 1 to 12 only

struct TDataHoraDecomposta {
    std::uint16_t Ano = 0, Mes = 0, Dia = 0, Hora = 0, Minuto = 0, Segundo = 0, Milissegundo = 0;
};
void DecompoeDataHora(TDataHoraDecomposta& registro, vcl::TDateTime data);
vcl::TDateTime PrimeiroDiaMes(vcl::TDateTime data);
vcl::Variant NvlVariant(const vcl::Variant& valor, const vcl::Variant& padrao);

// With a decimal comma: drops every '.' and converts; padrao when that fails.
double TextoParaValor(const QString& texto, double padrao);
// valor * 10^casas rounded half to even, divided back.
double Arredonda(std::uint8_t casas, double valor);
// The digits as a number of at least 15 digits, leading zeros.
QString InscricaoQuinzeDigitos(const QString& texto);
// Full path of the module (library or program) holding this code.
QString CaminhoModulo();

QString RemoveAcentos(const QString& texto);
// The text made printable on a plain printer (the printer's accent table).
QString RemoveAcentosImpressao(const QString& texto);

// ---- Check digits ----
// Modulo 10 (weights 2,1,...; product digits added) or 11 (weights 2..9);
// non-digits are skipped. Any other modulo gives 0.
int DigitoModulo10ou11(const QString& numero, int modulo);
// Weights 2..pesoMaximo from the right; with resto the remainder of the sum by
// 11, else 11 - remainder ("0" for 0 or 1). EConvertError on a non-digit.
QString DigitoModulo11(const QString& numero, int pesoMaximo = 9, bool resto = false);
// Agency and account digit of bank 237 suppliers.
QString DigitoAgenciaConta(const QString& numero);
// General check digit (the fifth) of a 44-digit boleto barcode. False for
// another length; EConvertError on a non-digit.
bool ValidaCodigoBarras(const QString& codigoBarras);
// The three field digits of a 47-digit digitable line. False for another
// length; EConvertError on a non-digit.
bool ValidaLinhaDigitavel(const QString& linhaDigitavel);

// ---- Digests and encodings (one byte per character: the low 8 bits) ----
using TDigestSHA1 = std::array<std::uint8_t, 20>;
void HashSHA1(const QString& texto, TDigestSHA1& digest);
QString DigestHex(const TDigestSHA1& digest);  // 40 lower-case hex digits
// Six-bit groups over "0-9A-Za-z+/", last group zero-filled, no padding.
QString CodificaBase64Propria(const QString& texto);

} // namespace kaldo

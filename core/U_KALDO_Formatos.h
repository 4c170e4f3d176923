// U_KALDO: document formats, masks and checks that need no database.
#pragma once

#include "platform/sys/SysUtils.h"

#include <QString>
#include <array>

namespace kaldo {

// Months 1 to 12.
extern const std::array<QString, 12> MesesAno;

// Digits of texto in the CNPJ mask "99.999.999/9999-99" (at least 14 digits,
// leading zeros; the mask takes the first 14). Both arguments receive the
// masked text. EConvertError when texto holds no digit.
void FormataCNPJ(QString& texto, QString& resultado);
// The same for a CPF: "999.999.999-99".
void FormataCPF(QString& texto, QString& resultado);

// Checks a 44-digit NF-e access key against the typed invoice data; mensagens
// is empty when the key is accepted, else one CR LF ended line per problem.
// EConvertError where a non-digit is read as a number.
void ValidaChaveAcesso(const QString& chave, int codigoUF, const QString& cnpjCpf, QString& mensagens,
                       const QString& outroCnpjCpf, int numero, int serie, int modelo,
                       vcl::TDateTime dataEmissao);

// The cheque reader's line without "!", ":", "<", ">", "?", "Ç" and "ç".
QString RetiraSeparadoresCMC7(const QString& texto);
// Characters a file name cannot hold replaced by "-".
QString NomeArquivoValido(const QString& texto);
QString NomeMes(int mes);  // 1 to 12 only
// valor at four decimals (a currency amount): the integer part, plus one
// when the fraction is at least .5; negative values are truncated.
long long ArredondaInteiro(double valor);

} // namespace kaldo

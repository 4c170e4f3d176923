// Boleto and collection codes as FEBRABAN publishes them, without any screen:
// the checks of a boleto barcode (44 digits) and digitable line (47), a
// boleto line turned back into its barcode, and a collection barcode (44
// digits beginning with 8) cut into the four 12-digit blocks of its line,
// with its value and the due date of its free field.
//
// Every code here is text typed, pasted or sent by a serial reader: nothing
// reads past its end, and a character that is no digit is a refusal, never
// an exception.
#pragma once

#include "platform/sys/SysUtils.h"

#include <QString>

namespace kaldo {

// A parsed collection barcode.
struct TCodBarFEBRABAN {
    QString codigoBarra;
    QString linhaDigitavelBloco1;   // digits 1-11 and their check digit
    QString linhaDigitavelBloco2;   // digits 12-22 and their check digit
    QString linhaDigitavelBloco3;   // digits 23-33 and their check digit
    QString linhaDigitavelBloco4;   // digits 34-44 and their check digit
    vcl::TDateTime DataVencimento = 0;   // 0: none in the free field
    double Valor = 0;
};

namespace codbar {

// What a check found; each refusal has the message of its layout.
enum class TResultado { Ok, Tamanho, Incorreto };

// A boleto barcode: exactly 44 digits with its general check digit.
TResultado VerificaCodigoBarrasBoleto(const QString& codigo);
// A boleto digitable line: exactly 47 digits with its three field digits.
TResultado VerificaLinhaDigitavelBoleto(const QString& linha);

// The barcode of a 47-digit boleto line: bank, currency, general digit, due
// factor and value, then the free field without the field digits. A line of
// another length gives what its characters allow (no position past the end).
QString LinhaDigitavelParaCodigoBarras(const QString& linha);

// Modulus of a collection code: 10 when the value identifier (the third
// character) is 6 or 7, else 11.
int ModuloArrecadacao(const QString& codigo);

// The due date of a collection barcode's free field (from character 24 when
// the segment is "6", else from character 20), when it is a valid date not
// before `emissao` (0: no lower bound); 0 otherwise. Not 44 characters: 0.
vcl::TDateTime VencimentoArrecadacao(const QString& codigo, vcl::TDateTime emissao);

// Checks and cuts a collection barcode: Tamanho unless it has 44
// characters, Incorreto for a non-digit or a general check digit that does
// not match. `registro` is filled only on Ok.
TResultado DecompoeArrecadacao(const QString& codigo, vcl::TDateTime emissao, TCodBarFEBRABAN& registro);

// One 12-digit block of a collection line against the modulus of block 1:
// Tamanho unless 12 characters, Incorreto for a non-digit or a check digit
// that does not match.
TResultado VerificaBlocoArrecadacao(const QString& bloco, int modulo);

// The 44-digit barcode of the four blocks (their check digits dropped);
// empty unless the four have 48 characters together.
QString BlocosParaCodigoBarras(const QString& b1, const QString& b2, const QString& b3, const QString& b4);

} // namespace codbar
} // namespace kaldo

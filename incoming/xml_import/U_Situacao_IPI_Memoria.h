// How the mapping screens search the IPI situation table for a line's IPI
// situation: the category's mapping memory keeps the code padded to three
// digits ("049") while the table keeps its own ("49"), so the check compares
// both padded the way the memory pads them.
#pragma once

#include "incoming/xml_import/U_Nota_Importada_Gravacao.h"

#include <QString>

namespace kaldo {

// The table's code (alias S) padded to three digits, for "<this> = :CODIGO".
inline constexpr const char kCodigoSituacaoIpiTresDigitos[] = "LPAD(S.CODIGO_SITUACAO_IPI, 3, '0')";

// The line's code as bound against that: trimmed and padded; an empty code stays empty and finds nothing.
inline QString CodigoSituacaoIpiTresDigitos(const QString& codigo) {
    const QString c = codigo.trimmed();
    return c.isEmpty() ? c : ZerosEsquerda3(c);
}

} // namespace kaldo

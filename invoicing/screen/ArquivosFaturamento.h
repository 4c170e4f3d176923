// The customers' billing-file routines: routines of this library that export
// an invoiced order, looked up by the name configured for the customer
// (KALDO_VEN.ARQUIVO_FATURAMENTO.COMANDO). Each takes the open dataset of the
// billing-file command, positioned on the order's row.
#pragma once

#include <QString>

#include <span>

namespace vcl {
class TDataSet;
}

namespace kaldo {

using TRotinaArquivoFaturamento = void (*)(vcl::TDataSet* dados);

struct TArquivoFaturamentoRotina {
    const char* Nome;
    TRotinaArquivoFaturamento Rotina;
};

// The registered routines (none is part of this version).
std::span<const TArquivoFaturamentoRotina> RotinasArquivoFaturamento();

// Runs the routine of that name (exact, trimmed) with the dataset. The
// ErroCarregandoDll of an empty or unknown name is caught here and answered
// false; anything the routine raises reaches the caller.
bool ExecutaArquivoFaturamento(const QString& nome, vcl::TDataSet* dados);

} // namespace kaldo

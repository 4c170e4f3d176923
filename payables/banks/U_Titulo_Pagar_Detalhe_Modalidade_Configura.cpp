// The set-up of the bank page for the row's form of posting.
#include "payables/banks/U_Titulo_Pagar_Detalhe_Modalidade.h"

namespace kaldo {

void TF_Titulo_Pagar_Detalhe_Modalidade::ConfiguraModalidadeBanco() {}

void TF_Titulo_Pagar_Detalhe_Modalidade::AplicaFormaLancamentoBB() {}

} // namespace kaldo

// The incoming-invoice detail as the payable-title screens see it.
#include "incoming/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"

#include "platform/db/db.h"

namespace kaldo {

TF_Nota_Entrada_Detalhe_Novo::RegistroTitulosPagar::RegistroTitulosPagar(TF_Nota_Entrada_Detalhe_Novo* tela) {
    hospede.MainTable = [tela]() -> vcl::TDataSet* { return tela->MainTable; };
    hospede.flag = [tela] { return tela->flag; };
    hospede.InsereDataVencimentoTitulo = [tela] { return tela->InsereDataVencimentoTitulo; };
    RegistraNotaEntradaHospede(&hospede);
}

TF_Nota_Entrada_Detalhe_Novo::RegistroTitulosPagar::~RegistroTitulosPagar() {
    if (NotaEntradaHospede() == &hospede) RegistraNotaEntradaHospede(nullptr);
}

} // namespace kaldo

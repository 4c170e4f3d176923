// TF_Titulo_Pagar_Vencimentos_Notas_Entrada: every payable title of one
// incoming invoice (its own titles and its instalments' titles) with what is
// open and settled of each; the opener sets pb_Sequencial_Nota_Entrada.
#pragma once

#include "forms/base/C_Form5.h"

namespace vcl {
class TDataSource;
class TDBGrid;
class TQuery;
} // namespace vcl

namespace kaldo {

class TF_Titulo_Pagar_Vencimentos_Notas_Entrada : public TF_Single_Form5 {
    VCL_CLASS(TF_Titulo_Pagar_Vencimentos_Notas_Entrada, TF_Single_Form5)
public:
    explicit TF_Titulo_Pagar_Vencimentos_Notas_Entrada(vcl::TComponent* owner);
    ~TF_Titulo_Pagar_Vencimentos_Notas_Entrada() override;

    int pb_Sequencial_Nota_Entrada = 0;
    vcl::TQuery* Q_VencimentosNotaEntrada = nullptr;
    vcl::TDataSource* DS_VencimentosNotaEntrada = nullptr;
    vcl::TDBGrid* DBGrid1 = nullptr;

    void FormShow(vcl::TObject* Sender);
};

extern TF_Titulo_Pagar_Vencimentos_Notas_Entrada* F_Titulo_Pagar_Vencimentos_Notas_Entrada;

} // namespace kaldo

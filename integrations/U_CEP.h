// TF_CEP (unit U_CEP): the postal-code look-up ("Pesquisa CEP") at the
// maker's postal-code service.
#pragma once

#include "forms/base/C_Form.h"

namespace kaldo {

struct TDadosCEP {
    double IDCidade = 0;
    QString CodigoMunicipio;
    QString CEP;   // "99999-999"
    QString Endereco;
    QString UF;
    QString Municipio;
    QString Bairro;
};

class TF_CEP : public TF_Single_Form {
    VCL_CLASS(TF_CEP, TF_Single_Form)
public:
    explicit TF_CEP(vcl::TComponent* owner);

    TDadosCEP Dados;

    // 0 found, -1 not found or not written "99999-999", 9 a failure.
    int Consulta(const QString& pCEP);
    void Inicializa();
};

} // namespace kaldo

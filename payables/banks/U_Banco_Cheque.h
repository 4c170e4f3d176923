// The print positions of a bank's cheque, one small dialog per part of the
// cheque, each on the bank row being edited (F_Banco.DS_Banco): its line and
// column, and for the year its digit count, for the "good for" date its text.
#pragma once

#include "forms/base/C_Form.h"

namespace vcl {
class TDataSource;
class TDBEdit;
class TDBSpinEdit;
class TDBLookupComboBox;
class TQuery;
}

namespace kaldo {

// What the seven dialogs share: "Linha", "Coluna" and "&Sair", which first
// writes the value being typed into the bank row.
class TF_Detalhe_Banco_Cheque : public TF_Single_Form {
    VCL_CLASS(TF_Detalhe_Banco_Cheque, TF_Single_Form)
public:
    TF_Detalhe_Banco_Cheque(vcl::TComponent* owner, const char* nome, const char* titulo, const char* linha, const char* coluna);

    vcl::TDBSpinEdit* edtLinha = nullptr;
    vcl::TDBSpinEdit* edtColuna = nullptr;

    void FormShow(vcl::TObject* Sender);
    void B_SairClick(vcl::TObject* Sender);

protected:
    vcl::TDataSource* Banco() const;
};

#define KALDO_CHEQUE_DIALOGO(Classe)                                                                                   \
    class Classe : public TF_Detalhe_Banco_Cheque {                                                                    \
        VCL_CLASS(Classe, TF_Detalhe_Banco_Cheque)                                                                     \
    public:                                                                                                            \
        explicit Classe(vcl::TComponent* owner);                                                                       \
    };

KALDO_CHEQUE_DIALOGO(TF_Detalhe_Banco_Cheque_Valores)
KALDO_CHEQUE_DIALOGO(TF_Detalhe_Banco_Cheque_Extenso)
KALDO_CHEQUE_DIALOGO(TF_Detalhe_Banco_Cheque_Extenso2)
KALDO_CHEQUE_DIALOGO(TF_Detalhe_Banco_Cheque_Nominal)
KALDO_CHEQUE_DIALOGO(TF_Detalhe_Banco_Cheque_Data)
#undef KALDO_CHEQUE_DIALOGO

class TF_Detalhe_Banco_Cheque_Ano : public TF_Detalhe_Banco_Cheque {
    VCL_CLASS(TF_Detalhe_Banco_Cheque_Ano, TF_Detalhe_Banco_Cheque)
public:
    explicit TF_Detalhe_Banco_Cheque_Ano(vcl::TComponent* owner);
    vcl::TDBLookupComboBox* cmbQuantidadeCasas = nullptr;   // ANO_QUANTIDADE_CASAS
    vcl::TQuery* Q_QuantidadeCasas = nullptr;
    vcl::TDataSource* DS_QuantidadeCasas = nullptr;
    void FormShowAno(vcl::TObject* Sender);
};

class TF_Detalhe_Banco_Cheque_Vencimento : public TF_Detalhe_Banco_Cheque {
    VCL_CLASS(TF_Detalhe_Banco_Cheque_Vencimento, TF_Detalhe_Banco_Cheque)
public:
    explicit TF_Detalhe_Banco_Cheque_Vencimento(vcl::TComponent* owner);
    vcl::TDBEdit* edtDescricao = nullptr;   // DESCRICAO_VENCIMENTO
};

} // namespace kaldo

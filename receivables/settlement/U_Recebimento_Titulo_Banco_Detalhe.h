// TF_Recebimento_Titulo_Banco_Detalhe: "Detalhes Recebimento Título", the
// settlement line dialog. Edits the current work row of the settlement
// screen's Q_Recebimento_Titulo (gross or net, two additions and two
// discounts with their ledger accounts, date, remark) through AlteraRegistro;
// Tag tells the caller whether it was saved (1) or left (0).
#pragma once

#include "forms/base/C_DetailGrid2.h"

namespace vcl {
class TDBEdit;
class TDBMemo;
class TDBText;
class TDBDateEdit;
class TLabel;
class TRadioButton;
class TButton;
class TEdit;
}

namespace kaldo {

class TF_Recebimento_Titulo_Banco_Detalhe : public TF_DetailGrid2 {
    VCL_CLASS(TF_Recebimento_Titulo_Banco_Detalhe, TF_DetailGrid2)
public:
    explicit TF_Recebimento_Titulo_Banco_Detalhe(vcl::TComponent* owner);
    ~TF_Recebimento_Titulo_Banco_Detalhe() override;

    vcl::TDBText* DBText1 = nullptr;
    vcl::TDBText* DBText2 = nullptr;
    vcl::TDBText* DBText3 = nullptr;
    vcl::TDBText* DBText4 = nullptr;
    vcl::TDBText* DBText5 = nullptr;
    vcl::TRadioButton* Radio_Bruto = nullptr;
    vcl::TRadioButton* Radio_Liquido = nullptr;
    vcl::TDBEdit* DBEdit1 = nullptr;    // VALOR_BRUTO
    vcl::TDBEdit* DBEdit6 = nullptr;    // VALOR_LIQUIDO
    vcl::TDBEdit* DBEdit7 = nullptr;    // ACRESCIMO1
    vcl::TDBEdit* DBEdit8 = nullptr;    // ACRESCIMO2
    vcl::TDBEdit* DBEdit9 = nullptr;    // DESCONTO1
    vcl::TDBEdit* DBEdit10 = nullptr;   // DESCONTO2
    vcl::TDBEdit* DBEdit11 = nullptr;   // CONTA_CA1
    vcl::TDBEdit* DBEdit12 = nullptr;   // CONTA_CA2
    vcl::TDBEdit* DBEdit13 = nullptr;   // CONTA_CD1
    vcl::TDBEdit* DBEdit14 = nullptr;   // CONTA_CD2
    vcl::TButton* b_ca1 = nullptr;
    vcl::TButton* b_ca2 = nullptr;
    vcl::TButton* b_cd1 = nullptr;
    vcl::TButton* b_cd2 = nullptr;
    vcl::TLabel* Label22 = nullptr;
    vcl::TLabel* Label1 = nullptr;
    vcl::TLabel* Label2 = nullptr;
    vcl::TLabel* Label3 = nullptr;
    vcl::TDBDateEdit* AdrockDBDateTimeEdit1 = nullptr;
    vcl::TDBMemo* DBMemo1 = nullptr;

    void Atualiza_Valor();
    void Verifica_Opcao(vcl::TObject* Sender);

    void FormShowDetalhe(vcl::TObject* Sender);
    void ValorExit(vcl::TObject* Sender);
    void ContaExit(vcl::TObject* Sender);
    void ContaKeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
    void b_contaClick(vcl::TObject* Sender);
    void B_GravaDetalheClick(vcl::TObject* Sender);
    void B_SairDetalheClick(vcl::TObject* Sender);
    void FormCloseDetalhe(vcl::TObject* Sender, vcl::TCloseAction& Action);

private:
    struct Conta {
        vcl::TDBEdit* edit;
        vcl::TButton* botao;
        vcl::TLabel* descricao;
        vcl::TDBEdit* valor;
        const char* campo;
        const char* campoValor;
        const char* falta;
    };
    Conta contas_[4];
    const Conta* ContaDe(vcl::TObject* Sender) const;
    void MostraDescricao(const Conta& c);
};

extern TF_Recebimento_Titulo_Banco_Detalhe* F_Recebimento_Titulo_Banco_Detalhe;

} // namespace kaldo

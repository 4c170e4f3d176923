// TF_GerarFrete ("Gerar Frete"): the freight bills of the notes selected on
// the invoiced-notes screen for the invoicing screen's load list. The user
// confirms the sender, the price or the freight type, the cargo nature, the
// payer, the carrier, the weight and a remark; the database makes the bills,
// then the register shows them.
#pragma once

#include "forms/base/C_Form.h"
#include "freight/TelasFrete.h"

namespace vcl {
class TcxRadioGroup;
class TEdit;
class TGroupBox;
class TLabel;
class TMemo;
class TNumEdit;
class TQuery;
class TRadioGroup;
}

namespace kaldo {

class TF_GerarFrete : public TF_Single_Form {
    VCL_CLASS(TF_GerarFrete, TF_Single_Form)
public:
    explicit TF_GerarFrete(vcl::TComponent* owner);
    ~TF_GerarFrete() override;

    // "Remetente"
    vcl::TGroupBox* GroupBox1 = nullptr;
    vcl::TNumEdit* NumEdit1 = nullptr;   // sender entity
    vcl::TSpeedButton* b_Entidade_Remetente = nullptr;
    vcl::TLabel* lbNomeRemetente = nullptr;
    vcl::TLabel* lbUFRemetente = nullptr;
    // "Composição do Frete", manual
    vcl::TGroupBox* GroupBox3 = nullptr;
    vcl::TRadioGroup* AdrockRadioGroup1 = nullptr;   // 0 "Pago", 1 "A Pagar"
    vcl::TNumEdit* NumEdit2 = nullptr;               // price
    vcl::TSpeedButton* B_Cidade_Destino = nullptr;
    vcl::TLabel* lbPrecoFrete = nullptr;
    vcl::TLabel* lbTipoFrete = nullptr;
    vcl::TNumEdit* NumEdit6 = nullptr;   // value per tonne
    vcl::TNumEdit* NumEdit3 = nullptr;   // cargo nature
    vcl::TSpeedButton* B_NaturezaCarga = nullptr;
    vcl::TLabel* lbNaturezaCarga = nullptr;
    vcl::TNumEdit* NumEdit4 = nullptr;   // notes' weight
    vcl::TNumEdit* NumEdit7 = nullptr;   // items
    vcl::TNumEdit* NumEdit5 = nullptr;   // weight to bill
    vcl::TEdit* Edit1 = nullptr;         // carrier, as text
    vcl::TSpeedButton* b_transportadora = nullptr;
    vcl::TLabel* lbTransportadora = nullptr;
    // "Composição do Frete", automatic
    vcl::TGroupBox* GroupBox4 = nullptr;
    vcl::TcxRadioGroup* cxRadioGroup1 = nullptr;   // "Carne", "Farinha", "Sebo"
    vcl::TNumEdit* NumEdit9 = nullptr;             // cargo nature
    vcl::TSpeedButton* SpeedButton4 = nullptr;
    vcl::TLabel* lbNaturezaCargaAutomatica = nullptr;
    // "Observações"
    vcl::TGroupBox* GroupBox5 = nullptr;
    vcl::TMemo* Memo1 = nullptr;
    vcl::TSpeedButton* B_InsereObservacao = nullptr;
    vcl::TSpeedButton* SpeedButton2 = nullptr;
    // Tool bar
    vcl::TSpeedButton* SpeedButton1 = nullptr;   // "Gerar Frete"

    vcl::TQuery* Q_Parametros = nullptr;
    vcl::TQuery* Q_Peso = nullptr;
    vcl::TQuery* Q_FretePedidoAutomatico = nullptr;
    vcl::TQuery* Q_Transportadora = nullptr;
    vcl::TQuery* Q_Observacao = nullptr;
    vcl::TQuery* Q_Observacao_CTRC = nullptr;

    void FormShow(vcl::TObject* Sender);
    void SpeedButton1Click(vcl::TObject* Sender);
    void NumEdit1Exit(vcl::TObject* Sender);
    void NumEdit2Exit(vcl::TObject* Sender);
    void NumEdit3Exit(vcl::TObject* Sender);
    void NumEdit9Exit(vcl::TObject* Sender);
    void Edit1Exit(vcl::TObject* Sender);
    void b_Entidade_RemetenteClick(vcl::TObject* Sender);
    void B_Cidade_DestinoClick(vcl::TObject* Sender);
    void B_NaturezaCargaClick(vcl::TObject* Sender);
    void SpeedButton4Click(vcl::TObject* Sender);
    void b_transportadoraClick(vcl::TObject* Sender);
    void B_InsereObservacaoClick(vcl::TObject* Sender);
    void SpeedButton2Click(vcl::TObject* Sender);

    // CALCULA_FRETE_AUTOMATICO as the opening read it.
    bool Automatico() const { return automatico_; }
    // The carrier field as a number: empty is none (0); other text that is
    // not a number raises the conversion error.
    double Transportadora() const;

private:
    TOrigemGeracaoFrete Origem() const;
    void Empilha();
    void Natureza(vcl::TNumEdit* campo, vcl::TLabel* rotulo);
    void PesquisaNatureza(vcl::TNumEdit* campo, void (TF_GerarFrete::*saida)(vcl::TObject*));
    bool automatico_ = false;
    double empresa_ = 0;
    double romaneio_ = 0;
};

extern TF_GerarFrete* F_GerarFrete;

// The call, by name, with its eleven arguments.
extern const char* const kSQLGerarFrete;

// Registers TF_GerarFrete as the generation the invoiced notes open.
void InstalaGerarFrete();

} // namespace kaldo

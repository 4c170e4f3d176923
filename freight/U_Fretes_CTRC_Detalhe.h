// TF_Fretes_CTRC_Detalhe: the editor of one freight bill, on the register's
// own list dataset (Q_Fretes of TF_Fretes_CTRC): parties, route, vehicle,
// cargo, insurance, remarks, and the composition of the freight with its
// ICMS, CFOP and total. Saving runs the register's checks before post.
#pragma once

#include "forms/base/C_DetailGrid2.h"

namespace vcl {
class TDataSet;
class TDataSource;
class TDBCheckBox;
class TDBEdit;
class TDBGrid;
class TDBLookupComboBox;
class TDBMemo;
class TDBNumEdit;
class TDBRadioGroup;
class TDBText;
class TGroupBox;
class TLabel;
class TPageControl;
class TTabSheet;
class TWinControl;
class TUpdateSQL;
}

namespace kaldo {

class TF_Fretes_CTRC;

class TF_Fretes_CTRC_Detalhe : public TF_DetailGrid2 {
    VCL_CLASS(TF_Fretes_CTRC_Detalhe, TF_DetailGrid2)
public:
    explicit TF_Fretes_CTRC_Detalhe(vcl::TComponent* owner);
    ~TF_Fretes_CTRC_Detalhe() override;

    vcl::TPageControl* PageControl1 = nullptr;
    vcl::TTabSheet* tsCTRC = nullptr;
    vcl::TTabSheet* tsAdicionais = nullptr;
    vcl::TTabSheet* tsNota = nullptr;

    // header
    vcl::TDBEdit* DBEdit1 = nullptr;   // Chave
    vcl::TDBEdit* DBEdit2 = nullptr;   // N.° do CTRC
    vcl::TDBText* DBTextFormulario = nullptr;
    vcl::TDBEdit* DBEdit5 = nullptr;   // Série
    vcl::TDBEdit* DBDateEdit1 = nullptr;   // emission
    vcl::TDBEdit* DBDateEdit2 = nullptr;   // return
    vcl::TDBEdit* DBDateEdit3 = nullptr;   // expected delivery
    vcl::TDBRadioGroup* rgFrete = nullptr;
    vcl::TDBRadioGroup* rgTipoFrete = nullptr;
    vcl::TDBRadioGroup* rgTipoViagem = nullptr;
    vcl::TDBRadioGroup* rgTipoServico = nullptr;
    // sender
    vcl::TGroupBox* gbRemetente = nullptr;
    vcl::TDBNumEdit* DBNumEdit6 = nullptr;
    vcl::TSpeedButton* b_Entidade_Remetente = nullptr;
    vcl::TLabel* lbNomeRemetente = nullptr;
    vcl::TLabel* lbEnderecoRemetente = nullptr;
    vcl::TLabel* lbCidadeRemetente = nullptr;
    vcl::TLabel* lbUFRemetente = nullptr;
    vcl::TLabel* lbCNPJRemetente = nullptr;
    vcl::TLabel* lbIERemetente = nullptr;
    vcl::TDBCheckBox* cbRuralRemetente = nullptr;
    vcl::TDBEdit* DBEdit3 = nullptr;
    vcl::TSpeedButton* B_PropriedadeRemet = nullptr;
    // recipient
    vcl::TGroupBox* gbDestinatario = nullptr;
    vcl::TDBNumEdit* DBNumEdit8 = nullptr;
    vcl::TSpeedButton* b_Entidade_Destinatario = nullptr;
    vcl::TLabel* lbNomeDestinatario = nullptr;
    vcl::TDBEdit* DBEdit14 = nullptr;   // address
    vcl::TDBEdit* DBEdit15 = nullptr;   // city
    vcl::TDBEdit* DBEdit16 = nullptr;   // state
    vcl::TLabel* lbCNPJDestinatario = nullptr;
    vcl::TLabel* lbIEDestinatario = nullptr;
    vcl::TDBCheckBox* cbRuralDestinatario = nullptr;
    vcl::TDBEdit* DBEdit4 = nullptr;
    vcl::TSpeedButton* B_PropriedadeDest = nullptr;
    // vehicle
    vcl::TGroupBox* gbVeiculo = nullptr;
    vcl::TDBEdit* DBEdit22 = nullptr;
    vcl::TSpeedButton* b_veiculo = nullptr;
    vcl::TDBText* DBTextVeiculo = nullptr;
    vcl::TDBEdit* DBEdit10 = nullptr;   // make
    vcl::TDBEdit* DBEdit11 = nullptr;   // plate
    vcl::TDBEdit* DBEdit9 = nullptr;    // plate state
    vcl::TSpeedButton* SpeedButton3 = nullptr;
    vcl::TDBEdit* DBEdit17 = nullptr;   // trailer plate
    vcl::TDBEdit* DBEdit8 = nullptr;    // plate city
    vcl::TSpeedButton* b_Cidade_Veiculo = nullptr;
    vcl::TLabel* lbCidadePlaca = nullptr;
    vcl::TDBEdit* DBEdit7 = nullptr;    // carrier
    vcl::TSpeedButton* b_transportadora = nullptr;
    vcl::TDBText* DBTextTransportadora = nullptr;
    vcl::TDBEdit* DBEdit12 = nullptr;   // driver
    vcl::TSpeedButton* b_Motorista = nullptr;
    vcl::TDBText* DBTextMotorista = nullptr;
    vcl::TDBEdit* DBEdit13 = nullptr;   // trip
    vcl::TSpeedButton* SpeedButton6 = nullptr;
    // composition of the freight
    vcl::TGroupBox* gbComposicao = nullptr;
    vcl::TDBNumEdit* DBNumEdit10 = nullptr;   // weight
    vcl::TDBNumEdit* DBNumEdit7 = nullptr;    // price code
    vcl::TSpeedButton* B_Cidade_Destino = nullptr;
    vcl::TLabel* lbPrecoFrete = nullptr;
    vcl::TLabel* lbValorTonelada = nullptr;
    vcl::TDBNumEdit* DBNumEdit11 = nullptr;   // subtotal
    vcl::TDBNumEdit* DBNumEdit12 = nullptr;   // Sec/Cat
    vcl::TDBNumEdit* DBNumEdit13 = nullptr;   // expenses
    vcl::TDBNumEdit* DBNumEdit14 = nullptr;   // toll
    vcl::TDBNumEdit* DBNumEdit19 = nullptr;   // others
    vcl::TDBEdit* DBEdit23 = nullptr;         // tax situation
    vcl::TSpeedButton* bPesquisaSituacao = nullptr;
    vcl::TDBNumEdit* DBNumEdit17 = nullptr;   // base
    vcl::TDBNumEdit* DBNumEdit16 = nullptr;   // rate
    vcl::TDBNumEdit* DBNumEdit15 = nullptr;   // ICMS value
    vcl::TDBNumEdit* DBNumEdit22 = nullptr;   // reduction rate
    vcl::TDBNumEdit* DBNumEdit18 = nullptr;   // total
    vcl::TDBEdit* DBEdit24 = nullptr;         // CFOP
    vcl::TSpeedButton* b_buscaCFOP = nullptr;
    // consignee
    vcl::TGroupBox* gbConsignatario = nullptr;
    vcl::TDBEdit* DBEdit28 = nullptr;
    vcl::TSpeedButton* b_entidadeConsignatario = nullptr;
    vcl::TDBText* DBTextConsignatario = nullptr;
    vcl::TDBEdit* DBEdit29 = nullptr;
    vcl::TDBEdit* DBEdit30 = nullptr;
    vcl::TDBEdit* DBEdit31 = nullptr;
    vcl::TDBText* DBTextCNPJConsignatario = nullptr;
    vcl::TDBText* DBTextIEConsignatario = nullptr;
    // transported goods and notes
    vcl::TGroupBox* gbMercadoria = nullptr;
    vcl::TDBNumEdit* DBNumEdit9 = nullptr;    // cargo nature
    vcl::TSpeedButton* B_NaturezaCarga = nullptr;
    vcl::TLabel* lbNaturezaCarga = nullptr;
    vcl::TDBNumEdit* DBNumEdit23 = nullptr;   // volumes
    vcl::TDBLookupComboBox* cbUnidadeMedida = nullptr;
    vcl::TDBEdit* DBEdit25 = nullptr;         // kind
    vcl::TDBNumEdit* DBNumEdit24 = nullptr;   // weight of the goods
    vcl::TDBEdit* DBEdit26 = nullptr;         // M3 / L
    vcl::TDBNumEdit* DBNumEdit25 = nullptr;   // value of the goods
    vcl::TGroupBox* gbNotas = nullptr;
    vcl::TDBGrid* DBGridNotas = nullptr;
    vcl::TSpeedButton* B_Adiciona = nullptr;
    vcl::TSpeedButton* B_Altera = nullptr;
    vcl::TSpeedButton* B_Exclui = nullptr;
    // additional data
    vcl::TDBNumEdit* DBNumEdit20 = nullptr;   // collection city
    vcl::TSpeedButton* b_Cidade_Coleta = nullptr;
    vcl::TLabel* lbCidadeColeta = nullptr;
    vcl::TDBNumEdit* DBNumEdit21 = nullptr;   // delivery city
    vcl::TSpeedButton* b_Cidade_Entrega = nullptr;
    vcl::TLabel* lbCidadeEntrega = nullptr;
    vcl::TDBMemo* DBMemo1 = nullptr;
    vcl::TSpeedButton* bObservacaoPadrao = nullptr;
    vcl::TSpeedButton* bCondicoesEspeciais = nullptr;
    vcl::TGroupBox* gbSeguradora = nullptr;
    vcl::TDBEdit* DBEdit32 = nullptr;
    vcl::TDBEdit* DBEdit33 = nullptr;
    vcl::TDBEdit* DBEdit34 = nullptr;
    vcl::TDBEdit* DBEdit35 = nullptr;
    vcl::TDBLookupComboBox* cbResponsavelSeguro = nullptr;

    vcl::TQuery* Q_UnidadeMedida = nullptr;
    vcl::TQuery* Q_ResponsavelSeguro = nullptr;
    vcl::TQuery* Q_FreteCTRCNota = nullptr;
    vcl::TUpdateSQL* UpdFreteCTRCNota = nullptr;
    vcl::TDataSource* DS_Frete_CTRC_Nota = nullptr;
    vcl::TQuery* Q_PrecoFrete = nullptr;
    vcl::TQuery* Q_NaturezaOperacaoFrete = nullptr;
    vcl::TQuery* Q_ProdutosTransportados = nullptr;

    double v_old_natureza_carga = 0;
    double v_new_natureza_carga = 0;

    void FormShow(vcl::TObject* Sender);
    // The transported notes: the note screen on Q_FreteCTRCNota, then the list again.
    void B_AdicionaClick(vcl::TObject* Sender);
    void B_AlteraClick(vcl::TObject* Sender);
    void B_ExcluiClick(vcl::TObject* Sender);
    void Q_FreteCTRCNotaAfterInsert(vcl::TDataSet* DataSet);
    void Q_FreteCTRCNotaBeforePost(vcl::TDataSet* DataSet);
    // Q_FreteCTRCNota closed and opened for the bill.
    void AbreNotas();
    void HabilitaBotoesVeiculo(bool habilita);
    void EscolhePropriedade(vcl::TObject* Sender);
    void Calcula_Total();
    void Frete_Natureza_Operacao(int QuemPaga, const QString& UF_Remetente, const QString& UF_Destinatario);

    // Exits and entries, as the user (or the opening) runs them.
    void DBNumEdit6Exit(vcl::TObject* Sender);   // sender
    void DBNumEdit8Exit(vcl::TObject* Sender);   // recipient
    void DBEdit28Exit(vcl::TObject* Sender);     // consignee
    void DBEdit3Exit(vcl::TObject* Sender);      // sender's property
    void DBEdit4Exit(vcl::TObject* Sender);      // recipient's property
    void RuralClick(vcl::TObject* Sender);
    void DBEdit22Exit(vcl::TObject* Sender);     // vehicle
    void DBEdit9Exit(vcl::TObject* Sender);      // plate state
    void CidadeExit(vcl::TObject* Sender);       // plate, collection and delivery cities
    void DBNumEdit9Exit(vcl::TObject* Sender);   // cargo nature
    void DBEdit12Exit(vcl::TObject* Sender);     // driver
    void DBEdit7Exit(vcl::TObject* Sender);      // carrier
    void DBDateEdit1Exit(vcl::TObject* Sender);  // emission date
    void DBNumEdit7Enter(vcl::TObject* Sender);
    void DBNumEdit7Exit(vcl::TObject* Sender);
    void DBNumEdit11Enter(vcl::TObject* Sender);
    void DBNumEdit16Exit(vcl::TObject* Sender);
    void DBEdit23Exit(vcl::TObject* Sender);
    void ObservacaoPadrao();
    void CondicoesEspeciais();

    // The register's post check: that page to the front, the field focused.
    void MostraCampo(int pagina, const QString& coluna);
    double AliquotaReducao() const;
    double ValorFrete() const { return Valor_Frete; }
    bool Inicializando() const { return InicForm; }
    // The sender state the CFOP choice takes ("-" before any sender shown).
    QString UFRemetente() const;

private:
    TF_Fretes_CTRC* Registro() const;
    vcl::TDataSet* Row() const;
    bool Inserindo() const;
    void Pesquisa2(vcl::TWinControl* campo, const QString& sql, int resultado, int coluna,
                   void (TF_Fretes_CTRC_Detalhe::*saida)(vcl::TObject*));

    bool InicForm = false;
    double Valor_Frete = 0;
    double v_old_id_preco_frete = 0;
    // What the opening read, to tell a changed party or property.
    vcl::Variant destinatarioLido_, consignatarioLido_, propriedadeDestLida_;
    vcl::TDataSource* ds_ = nullptr;
};

extern TF_Fretes_CTRC_Detalhe* F_Fretes_CTRC_Detalhe;

} // namespace kaldo

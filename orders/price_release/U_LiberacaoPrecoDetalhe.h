// TF_LiberacaoPrecoDetalhe: the dialog one price release is created or
// changed in ("Detalhes da Liberação de Preço"), on the list's DS_MainTable.
// It looks up what the user types, proposes table and condition, refreshes
// the table price, warns at once about a price beyond the user's bands, and
// fills itself from the order record the order detail prepares.
#pragma once

#include "forms/base/C_DetailGrid5.h"

#include <vector>

namespace vcl {
class TDataSet;
class TDataSource;
class TDBCheckBox;
class TDBEdit;
class TDBText;
class TDBDateEdit;
class TLabel;
class TPanel;
class TSpeedButton;
class TcxDBCheckBox;
}

namespace kaldo {

// Controls only.
class TCF_LiberacaoPrecoDetalhe : public TF_DetailGrid5 {
    VCL_CLASS(TCF_LiberacaoPrecoDetalhe, TF_DetailGrid5)
public:
    explicit TCF_LiberacaoPrecoDetalhe(vcl::TComponent* owner, vcl::TDataSource* ds);

    vcl::TPanel* Panel1 = nullptr;
    vcl::TLabel* Label3 = nullptr;
    vcl::TDBEdit* DBEdit3 = nullptr;
    vcl::TSpeedButton* SpeedButton2 = nullptr;
    vcl::TDBText* DBText3 = nullptr;
    vcl::TLabel* Label1 = nullptr;
    vcl::TDBEdit* DBEdit1 = nullptr;
    vcl::TSpeedButton* SpeedButton8 = nullptr;
    vcl::TDBText* DBText1 = nullptr;
    vcl::TDBCheckBox* ckhLiberarRede = nullptr;
    vcl::TLabel* Label5 = nullptr;
    vcl::TDBEdit* DBEdit5 = nullptr;
    vcl::TSpeedButton* SpeedButton3 = nullptr;
    vcl::TDBText* DBText5 = nullptr;
    vcl::TLabel* Label7 = nullptr;
    vcl::TDBEdit* DBEdit6 = nullptr;
    vcl::TSpeedButton* SpeedButton4 = nullptr;
    vcl::TDBText* DBText6 = nullptr;
    vcl::TLabel* Label2 = nullptr;
    vcl::TDBEdit* DBEdit2 = nullptr;
    vcl::TSpeedButton* SpeedButton1 = nullptr;
    vcl::TDBText* DBText2 = nullptr;
    vcl::TLabel* Label9 = nullptr;
    vcl::TDBDateEdit* AdrockDBDateTimeEdit1 = nullptr;
    vcl::TPanel* Panel2 = nullptr;
    vcl::TLabel* Label10 = nullptr;
    vcl::TDBEdit* DBEdit9 = nullptr;
    vcl::TPanel* Panel3 = nullptr;
    vcl::TLabel* Label4 = nullptr;
    vcl::TDBText* DBText4 = nullptr;
    vcl::TLabel* Label6 = nullptr;
    vcl::TDBEdit* DBEdit4 = nullptr;
    vcl::TDBCheckBox* DBChk_VendaLiberada = nullptr;
    vcl::TLabel* Label8 = nullptr;
    vcl::TDBText* DBText8 = nullptr;
    vcl::TLabel* Label11 = nullptr;
    vcl::TDBEdit* DBEdit8 = nullptr;
    vcl::TcxDBCheckBox* cxDBCheckBox1 = nullptr;
    vcl::TLabel* Label12 = nullptr;
    vcl::TDBEdit* DBEdit7 = nullptr;
    vcl::TDBCheckBox* AdrockDBCheckBox1 = nullptr;
    vcl::TLabel* Label13 = nullptr;
    vcl::TDBText* DBText7 = nullptr;
    vcl::TQuery* Q_Entidade = nullptr;
};

// The order item a release is made for, as the order detail fills it.
struct TLiberacaoTelaPedido {
    double CODIGO_CLIENTE = 0;   // the client's entity code
    double CODIGO_EMPRESA = 0;
    double CODIGO_REPRESENTANTE = 0;   // the representative's entity code
    double SEQUENCIAL_TABELA_PRECO = 0;
    QString NUMERO_TABELA;
    double CODIGO_PRODUTO = 0;
    double PRECO_ANTERIOR = 0;
    double PRECO_LIBERADO = 0;
    vcl::TDateTime DATA = 0;
    double COMISSAO = 0;
    double ALTERA_COMISSAO = 0;
    double PRECO_CUSTO_ANTERIOR = 0;
    double PRECO_CUSTO_LIBERADO = 0;
    double ALTERA_PRECO_CUSTO = 0;
    double VENDA_LIBERADA = 0;
    double LIBERADO_PRECO_FORA_ALCADA = 0;
    double PESO_MINIMO_LIBERACAO = 0;
    double SEQUENCIAL_CONDICAO_PAGAMENTO = 0;
    QString CODIGO_CONDICAO_PAGAMENTO;
    double SEQUENCIAL_ITEM_PEDIDO = 0;
};

class TF_LiberacaoPrecoDetalhe : public TCF_LiberacaoPrecoDetalhe {
    VCL_CLASS(TF_LiberacaoPrecoDetalhe, TCF_LiberacaoPrecoDetalhe)
public:
    TF_LiberacaoPrecoDetalhe(vcl::TComponent* owner, vcl::TDataSource* ds);
    ~TF_LiberacaoPrecoDetalhe() override;

    std::vector<TLiberacaoTelaPedido> vLiberacaoTelaPedido;
    // The quantity-pricing flag of the list and detail pair.
    bool QuantidadeAtiva = true;
    bool CondicaoAtiva = true;
    bool Ativo = false;

    void FormShow(vcl::TObject* Sender);
    void FormClose(vcl::TObject* Sender, vcl::TCloseAction& Action);
    void DBEdit3Exit(vcl::TObject* Sender);
    void DBEdit1Exit(vcl::TObject* Sender);
    void DBEdit5Exit(vcl::TObject* Sender);
    void DBEdit6Exit(vcl::TObject* Sender);
    void DBEdit2Exit(vcl::TObject* Sender);
    void AdrockDBDateTimeEdit1Exit(vcl::TObject* Sender);
    void DBEdit9Exit(vcl::TObject* Sender);
    void DBEdit4Exit(vcl::TObject* Sender);
    // F3 clicks the edit's search button while it is enabled.
    void DBEdit3KeyDown(vcl::TObject*, vcl::Word& Key, vcl::TShiftState) { TeclaPesquisa(SpeedButton2, Key); }
    void DBEdit1KeyDown(vcl::TObject*, vcl::Word& Key, vcl::TShiftState) { TeclaPesquisa(SpeedButton8, Key); }
    void DBEdit5KeyDown(vcl::TObject*, vcl::Word& Key, vcl::TShiftState) { TeclaPesquisa(SpeedButton3, Key); }
    void DBEdit6KeyDown(vcl::TObject*, vcl::Word& Key, vcl::TShiftState) { TeclaPesquisa(SpeedButton4, Key); }
    void DBEdit2KeyDown(vcl::TObject*, vcl::Word& Key, vcl::TShiftState) { TeclaPesquisa(SpeedButton1, Key); }
    void SpeedButton2Click(vcl::TObject* Sender);
    void SpeedButton8Click(vcl::TObject* Sender);
    void SpeedButton3Click(vcl::TObject* Sender);
    void SpeedButton4Click(vcl::TObject* Sender);
    void SpeedButton1Click(vcl::TObject* Sender);
    void AdrockDBCheckBox1Click(vcl::TObject* Sender);
    void cxDBCheckBox1Click(vcl::TObject* Sender);

    void PreencheDadosPedido();
    void SugereTabelaCondicao();
    void SugereTabelaPreco();
    void SugereCondicaoPagamento();
    void HabilitaCondicao(bool Ativa);
    void HabilitaQuantidade(bool Ativa);

private:
    void TeclaPesquisa(vcl::TSpeedButton* botao, vcl::Word Key);
    vcl::TDataSet* Liberacao() const;
    void Edicao();
    void ChecaPar(vcl::TDBCheckBox* check, vcl::TDBEdit* edit, const QString& campo);
    // A search of the global dialog with the release's keys bound; puts the
    // choice into the field and runs the edit's exit.
    void Pesquisa(vcl::TDBEdit* edit, const QString& campo, const QString& sql,
                  const std::vector<std::pair<QString, double>>& parametros, int resultado, int campoPadrao,
                  int operador, void (TF_LiberacaoPrecoDetalhe::*saida)(vcl::TObject*));
};

extern TF_LiberacaoPrecoDetalhe* F_LiberacaoPrecoDetalhe;

} // namespace kaldo

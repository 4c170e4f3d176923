// TF_LiberacaoPreco: the price release list ("Liberação de Preço"). It holds
// the release dataset, the company box, the sales parameters and the user's
// out-of-band permission; its detail (TF_LiberacaoPrecoDetalhe) is the screen
// a user edits a release in. The order detail keeps the list hidden and opens
// a release for an item through it. Here too the rules the detail and the
// sheet share: the payment condition rules, the table price and the bands.
#pragma once

#include "forms/base/C_EntryGrid5.h"

namespace vcl {
class TDBGrid;
class TDBLookupComboBox;
class TLabel;
class TPanel;
class TSpeedButton;
}

namespace kaldo {

// Controls only: the grid, the company box and the sheet's button.
class TCF_LiberacaoPreco : public TF_EntryGrid5 {
    VCL_CLASS(TCF_LiberacaoPreco, TF_EntryGrid5)
public:
    explicit TCF_LiberacaoPreco(vcl::TComponent* owner);

    vcl::TPanel* Panel1 = nullptr;
    vcl::TLabel* Label1 = nullptr;
    vcl::TDBLookupComboBox* DBLookupComboBox1 = nullptr;
    vcl::TDBGrid* DBGrid1 = nullptr;
    vcl::TPanel* Panel2 = nullptr;
    vcl::TSpeedButton* SpeedButton1 = nullptr;
    vcl::TQuery* Q_Empresa = nullptr;
    vcl::TDataSource* DS_Empresa = nullptr;
    vcl::TQuery* Q_Parametros = nullptr;
    vcl::TQuery* Q_PermissaoUsuario = nullptr;
};

// The table price P of a product for a condition and a quantity; found is
// false when the product is not on the table.
struct TPrecoTabela {
    bool found = false;
    double PRECO = 0;
    double PRECO_CUSTO = 0;
    vcl::Variant VENDA_LIBERADA;
};
TPrecoTabela PrecoTabela(double tabela, double produto, double condicao, double unidade);

// Rules S and T together: the condition is allowed to the client's situation
// and registered for the table.
bool CondicaoPermitida(double cliente, double tabela, double condicao);

// The band check's outcome.
enum class TFaixaLiberacao { SemDesconto, DentroFaixa, ForaFaixa, Recusada };

// Who may release how much: a table price above the released price is a
// discount the session user's bands must hold, else his out-of-band
// permission (read afresh from Permissao) accepts it or the refusal is
// shown as a warning. The list takes the first band that holds (Agrupada
// false); the sheet groups the bands by type and lets the last group decide.
TFaixaLiberacao DecideFaixaLiberacao(vcl::TQuery* Permissao, double precoAnterior, double precoLiberado, bool Agrupada);

class TF_LiberacaoPreco : public TCF_LiberacaoPreco {
    VCL_CLASS(TF_LiberacaoPreco, TCF_LiberacaoPreco)
public:
    explicit TF_LiberacaoPreco(vcl::TComponent* owner);
    ~TF_LiberacaoPreco() override;

    void FormCreate(vcl::TObject* Sender);
    void FormShow(vcl::TObject* Sender);
    void FormDestroy(vcl::TObject* Sender);
    void B_LocalizaClick(vcl::TObject* Sender);
    void DBLookupComboBox1CloseUp(vcl::TObject* Sender);
    void B_NovoClick(vcl::TObject* Sender);
    void DBGrid1TitleClick(vcl::TColumn* Column);
    void B_PrintClick(vcl::TObject* Sender);
    void MainTableAfterOpen(vcl::TDataSet* DataSet);
    void MainTableAfterInsert(vcl::TDataSet* DataSet);
    void MainTableBeforePost(vcl::TDataSet* DataSet);
    void SpeedButton1Click(vcl::TObject* Sender);

    // The band check of the current release: in save mode (Gravando) a
    // refusal aborts and an acceptance writes the user (and the out-of-band
    // flag); in warning mode a refusal only warns.
    TFaixaLiberacao VerificaFaixa(bool Gravando);
    TFaixaLiberacao DecideFaixa(double precoAnterior, double precoLiberado, bool Agrupada) {
        return DecideFaixaLiberacao(Q_PermissaoUsuario, precoAnterior, precoLiberado, Agrupada);
    }
    // The company of the company list's current row.
    double EmpresaSelecionada() const;

private:
    // The company box's key, when it is one of the list's companies, moves
    // the list there; any other key leaves it where it is.
    void SincronizaEmpresa();
    void AbreParametros();
    double empresaParametros_ = -1;
};

extern TF_LiberacaoPreco* F_LiberacaoPreco;

} // namespace kaldo

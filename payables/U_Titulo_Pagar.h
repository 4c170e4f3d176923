// TF_Titulo_Pagar: the payable titles of a company (Q_TituloPagar, by company
// and key) as the screens that create one hold it, with its detail
// TF_Titulo_Pagar_Detalhe, the editor of one TITULO_PAGAR row. A merchandise
// return opens them hidden (utiliza_devolucao) to credit its client.
#pragma once

#include "forms/base/C_DetailGrid2.h"
#include "forms/base/C_EntryGrid2.h"

namespace vcl {
class TButton;
class TDataSource;
class TDBEdit;
class TDBGrid;
class TDBMemo;
class TLabel;
class TQuery;
class TUpdateSQL;
}

namespace kaldo {

class TF_Titulo_Pagar_Detalhe;

class TF_Titulo_Pagar : public TF_EntryGrid2 {
    VCL_CLASS(TF_Titulo_Pagar, TF_EntryGrid2)
public:
    explicit TF_Titulo_Pagar(vcl::TComponent* owner);
    ~TF_Titulo_Pagar() override;

    // The permitted companies with "<Todas>" (0).
    vcl::TQuery* Q_Empresa = nullptr;
    vcl::TDataSource* DS_Empresa = nullptr;
    // Parameters empresa (0: any) and Chave (0: any title).
    vcl::TQuery* Q_TituloPagar = nullptr;
    vcl::TUpdateSQL* UPD_TituloPagar = nullptr;
    vcl::TDataSource* DS_TituloPagar = nullptr;
    vcl::TDBGrid* DBGrid1 = nullptr;

    // A merchandise return's title: company, supplier and value preset.
    bool utiliza_devolucao = false;
    double v_EmpresaDevolucao = 0;
    double v_ClienteDevolucao = 0;
    double v_ValorDevolucao = 0;

    void B_NovoClick(vcl::TObject* Sender);
    void B_AlteraClick(vcl::TObject* Sender);
    void Q_TituloPagarNewRecord(vcl::TDataSet* DataSet);
};

class TF_Titulo_Pagar_Detalhe : public TF_DetailGrid2 {
    VCL_CLASS(TF_Titulo_Pagar_Detalhe, TF_DetailGrid2)
public:
    TF_Titulo_Pagar_Detalhe(vcl::TComponent* owner, TF_Titulo_Pagar* browse);
    ~TF_Titulo_Pagar_Detalhe() override;

    vcl::TDBEdit* DBEdit_Numero = nullptr;
    vcl::TDBEdit* DBEdit_Empresa = nullptr;
    vcl::TDBEdit* DBEdit_Fornecedor = nullptr;
    vcl::TLabel* Lb_Fornecedor = nullptr;
    vcl::TDBEdit* DBEdit_Emissao = nullptr;
    vcl::TDBEdit* DBEdit_Vencimento = nullptr;
    vcl::TDBEdit* DBEdit_Valor = nullptr;
    vcl::TDBMemo* DBMemo_Observacao = nullptr;
    vcl::TButton* b_parcela = nullptr;

    // True: the title may be edited (new or change); False: view only.
    bool AtivaOuDesativa = true;
    // The last showing ended without storing the row.
    bool nao_gravou = true;

    void FormShow(vcl::TObject* Sender);
    void Grava() override;

private:
    TF_Titulo_Pagar* browse_;
};

extern TF_Titulo_Pagar* F_Titulo_Pagar;
extern TF_Titulo_Pagar_Detalhe* F_Titulo_Pagar_Detalhe;

} // namespace kaldo

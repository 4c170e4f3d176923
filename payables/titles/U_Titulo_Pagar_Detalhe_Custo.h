// TF_Titulo_Pagar_Detalhe_Custo: the editor of one distribution line of a
// payable title, over the detail's Q_Custo_Titulo_Pagar. The detail creates
// it once (owner the application) and drives it through NovoRegistro,
// AlteraRegistro and ExcluiRegistro; for a title of the return wizard it
// shows it modally over a line it put into insert or edit itself.
#pragma once

#include "forms/base/C_DetailGrid2.h"

namespace vcl {
class TDataSet;
class TDBEdit;
class TDBMemo;
class TDBText;
class TGroupBox;
class TLabel;
class TPanel;
class TQuery;
class TSpeedButton;
} // namespace vcl

namespace kaldo {

class TF_Titulo_Pagar_Detalhe;

class TF_Titulo_Pagar_Detalhe_Custo : public TF_DetailGrid2 {
    VCL_CLASS(TF_Titulo_Pagar_Detalhe_Custo, TF_DetailGrid2)
public:
    TF_Titulo_Pagar_Detalhe_Custo(vcl::TComponent* owner, TF_Titulo_Pagar_Detalhe* detalhe);
    ~TF_Titulo_Pagar_Detalhe_Custo() override;

    vcl::TLabel* L_Distribuido = nullptr;
    vcl::TLabel* L_ADistribuir = nullptr;
    vcl::TDBEdit* DBEdit1 = nullptr;   // VALOR
    vcl::TGroupBox* GroupBox1 = nullptr;   // "Destino"
    vcl::TLabel* Label_Objeto = nullptr;
    vcl::TDBEdit* DBEdit2 = nullptr;   // CODIGO_OBJETO_CUSTO
    vcl::TSpeedButton* b_objeto = nullptr;
    vcl::TDBText* L_Objeto = nullptr;   // DESCRICAO_OBJETO_CUSTO
    vcl::TLabel* Label_Empenho = nullptr;   // "Empenho" / "Conta Contábil"
    vcl::TDBEdit* DBEdit3 = nullptr;   // CODIGO_EMPENHO
    vcl::TSpeedButton* b_empenho = nullptr;
    vcl::TDBText* L_Empenho = nullptr;   // DESCRICAO_EMPENHO
    vcl::TLabel* L_Conta_Contabil = nullptr;
    vcl::TDBMemo* DBMemo1 = nullptr;   // OBSERVACAO
    vcl::TPanel* Panelhistorico = nullptr;
    vcl::TDBEdit* DBEdit4 = nullptr;   // CODIGO_HISTORICO
    vcl::TSpeedButton* btn_historico = nullptr;
    vcl::TDBText* L_Historico = nullptr;   // DESCRICAO_HISTORICO
    vcl::TQuery* Q_ContaContabil = nullptr;

    // 1: unified chart of accounts (the commitment is a ledger account); read at every show.
    int plano_contas_unificado = 0;

    void FormShow(vcl::TObject* Sender);
    void FormClose(vcl::TObject* Sender, vcl::TCloseAction& Action);
    void verifica_conta_contabil(double codigo_empenho);
    void b_empenhoClick(vcl::TObject* Sender);
    void DBEdit3Exit(vcl::TObject* Sender);
    void b_objetoClick(vcl::TObject* Sender);
    void DBEdit2Exit(vcl::TObject* Sender);
    void btn_historicoClick(vcl::TObject* Sender);
    void DBEdit4Exit(vcl::TObject* Sender);
    void B_GravaClick(vcl::TObject* Sender);
    // The number of cost objects the current ledger account allows (0 when none found).
    int ObjetosDaConta() const;

private:
    vcl::TDataSet* Linha() const;
    double Empresa() const;
    bool Devolucao() const;
    void MostraContaContabil();
    TF_Titulo_Pagar_Detalhe* detalhe_;
};

extern TF_Titulo_Pagar_Detalhe_Custo* F_Titulo_Pagar_Detalhe_Custo;

} // namespace kaldo

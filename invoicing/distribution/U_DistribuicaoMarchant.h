// TF_DistribuicaoMarchant: shares the order of a carcass-buyer agent's load
// list among the agent's buyers, one distribution (payment condition and
// product lines) per buyer. TF_DistribuicaoMarchantDetalhe: its line editor.
#pragma once

#include "forms/base/C_DetailGrid2.h"
#include "forms/base/C_Form.h"

namespace vcl {
class TDataSet;
class TDataSource;
class TDBEdit;
class TEdit;
class TLabel;
class TQuery;
class TUpdateSQL;
class TcxGrid;
class TcxGridDBTableView;
class TcxGridTableView;
}

namespace kaldo {

class TF_Faturamento;
class TF_DistribuicaoMarchant;

class TF_DistribuicaoMarchantDetalhe : public TF_DetailGrid2 {
    VCL_CLASS(TF_DistribuicaoMarchantDetalhe, TF_DetailGrid2)
public:
    TF_DistribuicaoMarchantDetalhe(vcl::TComponent* owner, TF_DistribuicaoMarchant* tela);

    TF_DistribuicaoMarchant* F_DistribuicaoMarchant = nullptr;
    vcl::TDBEdit *DBEdit1 = nullptr, *DBEdit2 = nullptr, *DBEdit3 = nullptr;
    vcl::TQuery* Q_Disponivel = nullptr;
    vcl::TQuery* Q_ValorUnitario = nullptr;
    // The product code the editor was shown with.
    static inline QString produtoMostrado;

    void FormShowDetalhe(vcl::TObject* Sender);
    void DBEdit1Exit(vcl::TObject* Sender);
    void DBEdit2Exit(vcl::TObject* Sender);
    // The editor's availability of a product code in the order.
    void AbreDisponivel(const QString& codigo);
};

class TF_DistribuicaoMarchant : public TF_Single_Form {
    VCL_CLASS(TF_DistribuicaoMarchant, TF_Single_Form)
public:
    explicit TF_DistribuicaoMarchant(vcl::TComponent* owner);

    TF_Faturamento* F_Faturamento = nullptr;
    vcl::TEdit *Edit_Cliente = nullptr, *Edit_Condicao = nullptr, *Edit_Distribuicao = nullptr;
    vcl::TLabel *Label_Cliente = nullptr, *Label_Condicao = nullptr;
    vcl::TLabel* Label_Distribuicao = nullptr;   // "Distribuição", beside the number field
    vcl::TSpeedButton *b_cliente = nullptr, *b_Condicao = nullptr, *b_distribuicao = nullptr, *b_executa = nullptr,
                      *b_desfaz = nullptr, *b_adiciona = nullptr, *b_modifica = nullptr, *b_exclui = nullptr;
    vcl::TcxGrid *grdProduto = nullptr, *grdItem = nullptr;
    // "A Distribuir" is a banded view on the by-weight screen.
    vcl::TcxGridTableView* viewProduto = nullptr;
    vcl::TcxGridDBTableView* viewItem = nullptr;
    vcl::TQuery *Q_Pedido = nullptr, *Q_Produto = nullptr, *Q_Distribuicao = nullptr, *Q_ItemDistribuicao = nullptr;
    vcl::TUpdateSQL *Upd_Distribuicao = nullptr, *Upd_ItemDistribuicao = nullptr;
    vcl::TDataSource *DS_Produto = nullptr, *DS_ItemDistribuicao = nullptr;
    TF_DistribuicaoMarchantDetalhe* F_DistribuicaoMarchantDetalhe = nullptr;

    double quantidade = 0, sequencial_condicao = 0, sequencial_distribuicao = 0;

    void FormShow(vcl::TObject* Sender);
    void FormClose(vcl::TObject* Sender, vcl::TCloseAction& Action);
    void B_SairClick(vcl::TObject* Sender);
    void Edit_ClienteExit(vcl::TObject* Sender);
    void Edit_CondicaoExit(vcl::TObject* Sender);
    void Edit_DistribuicaoExit(vcl::TObject* Sender);
    virtual void b_executaClick(vcl::TObject* Sender);
    void b_desfazClick(vcl::TObject* Sender);
    void b_adicionaClick(vcl::TObject* Sender);
    void b_modificaClick(vcl::TObject* Sender);
    void b_excluiClick(vcl::TObject* Sender);
    virtual void Grava();
    // The line editor of the item actions.
    virtual TF_DetailGrid2* Editor() const { return F_DistribuicaoMarchantDetalhe; }

    double Pedido() const;
    double Cliente() const;
    double Distribuicao() const;

protected:
    void AbreProduto();
    void AbreCabecalho(double distribuicao);
    void AbreItens(double distribuicao);
    // Reopens the order's products, the typed distribution and its lines.
    void Atualiza();
    // Shows a found distribution of the customer (its number and condition).
    void MostraDistribuicao(vcl::TDataSet* d);
    // Appends a new header of the order with its next number.
    void NovoCabecalho();
    void VerificaItens();
    // The payment condition of a typed code, 0 when there is none.
    double SequenciaCondicao(const QString& codigo) const;
    void Executa(const char* texto, double distribuicao);
    // Saves the header in edit or insert, in one transaction.
    void GravaCabecalho();
};

} // namespace kaldo

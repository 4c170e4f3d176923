// TF_Gera_Nota_Saida: the buyers' notes of a carcass-buyer load list. The
// user creates note headers for customers of the load list's representatives
// one after the other and fills each with the load list's shipped products;
// each item takes its weight from the carcass pieces it is given.
// TF_Gera_Nota_Saida_Produto: the item editor of those notes.
#pragma once

#include "forms/base/C_DetailGrid2.h"
#include "forms/base/C_Form.h"

#include <vector>

namespace vcl {
class TCheckBox;
class TDataSet;
class TDataSource;
class TDateEdit;
class TDBEdit;
class TEdit;
class TLabel;
class TQuery;
class TUpdateSQL;
class TcxGrid;
class TcxGridDBTableView;
}

namespace kaldo {

class TF_Faturamento;
class TF_Gera_Nota_Saida;

class TF_Gera_Nota_Saida_Produto : public TF_DetailGrid2 {
    VCL_CLASS(TF_Gera_Nota_Saida_Produto, TF_DetailGrid2)
public:
    TF_Gera_Nota_Saida_Produto(vcl::TComponent* owner, TF_Gera_Nota_Saida* nota);

    TF_Gera_Nota_Saida* F_Gera_Nota_Saida = nullptr;
    vcl::TDBEdit *DBEdit1 = nullptr, *DBEdit2 = nullptr, *DBEdit3 = nullptr, *DBEdit4 = nullptr;
    vcl::TLabel* Label_Descricao = nullptr;
    vcl::TSpeedButton* b_cliente = nullptr;
    vcl::TQuery *Q_Produto = nullptr, *Q_Produto_Nota = nullptr, *Q_ValorPauta = nullptr;
    bool sair = false;

    void FormShowProduto(vcl::TObject* Sender);
    void B_SairProdutoClick(vcl::TObject* Sender);
    void b_clienteClick(vcl::TObject* Sender);
    void DBEdit1Exit(vcl::TObject* Sender);
    void DBEdit1KeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
    void DBEdit3Exit(vcl::TObject* Sender);
    void Valor_Total();
    // Opens Q_Produto and Q_Produto_Nota for a product key.
    void AbreProduto(double produto);
};

class TF_Gera_Nota_Saida : public TF_Single_Form {
    VCL_CLASS(TF_Gera_Nota_Saida, TF_Single_Form)
public:
    explicit TF_Gera_Nota_Saida(vcl::TComponent* owner);
    ~TF_Gera_Nota_Saida() override;

    // The invoicing screen the dialog works for (its owner).
    TF_Faturamento* F_Faturamento = nullptr;

    vcl::TEdit *Edit2 = nullptr, *Edit3 = nullptr;
    vcl::TSpeedButton *b_cliente = nullptr, *b_categoria = nullptr;
    vcl::TLabel *Label4 = nullptr, *Label7 = nullptr, *Label8 = nullptr, *Label_Peso = nullptr;
    vcl::TDateEdit *AdrockDateTimeEdit1 = nullptr, *AdrockDateTimeEdit2 = nullptr;
    vcl::TCheckBox* CheckBox1 = nullptr;
    vcl::TSpeedButton *b_executa = nullptr, *SpeedButton1 = nullptr, *SpeedButton2 = nullptr,
                      *SpeedButton3 = nullptr, *b_Detalhe = nullptr;
    vcl::TcxGrid *DBGrid1 = nullptr, *DBGrid2 = nullptr;
    vcl::TcxGridDBTableView *viewItemPedido = nullptr, *viewItemSaida = nullptr;

    vcl::TQuery *Q_Pedido = nullptr, *Q_Item_Pedido = nullptr, *Q_Item_Saida = nullptr, *Q_Peso_Romaneio = nullptr,
                *Q_Parametros = nullptr, *Q_CategoriaPedido = nullptr, *Q_NumeroNFe = nullptr,
                *Q_BkpItemPedidoLote = nullptr, *Q_ItemLoteDistribuir = nullptr, *Q_Composicao = nullptr,
                *Q_Item_Pedido_Lote = nullptr, *Q_ExisteComposicao = nullptr, *Q_ExisteSimilar = nullptr,
                *Q_GrupoIcms = nullptr, *Q_Totais = nullptr, *Q_Representante = nullptr;
    vcl::TUpdateSQL* Upd_Item_Saida = nullptr;
    vcl::TDataSource *DS_Item_Pedido = nullptr, *DS_Item_Saida = nullptr;

    double nota_saida = 0, item_saida = 0, item_saida_produto = 0, peso_liquido = 0, peso_bruto = 0;
    double utiliza_nfe = 0, tipo_ambiente = 0;
    // The notes this dialog made: leaving deletes only those left empty, never
    // the open notes of other workstations on the same load list.
    std::vector<double> notasGeradas;
    // The item editor while "&Adiciona" or "&Remove" runs.
    TF_Gera_Nota_Saida_Produto* F_Gera_Nota_Saida_Produto = nullptr;

    void FormShow(vcl::TObject* Sender);
    void FormClose(vcl::TObject* Sender, vcl::TCloseAction& Action);
    void b_executaClick(vcl::TObject* Sender);
    void SpeedButton1Click(vcl::TObject* Sender);
    void SpeedButton2Click(vcl::TObject* Sender);
    void SpeedButton3Click(vcl::TObject* Sender);
    void b_DetalheClick(vcl::TObject* Sender);
    void b_clienteClick(vcl::TObject* Sender);
    void b_categoriaClick(vcl::TObject* Sender);
    void Edit2Exit(vcl::TObject* Sender);
    void Edit3Exit(vcl::TObject* Sender);
    void Q_Item_SaidaAfterInsert(vcl::TDataSet* DataSet);
    void Q_Item_SaidaBeforePost(vcl::TDataSet* DataSet);
    void Q_Item_SaidaAfterPost(vcl::TDataSet* DataSet);
    void AtivaQuery();
    void Atualiza_Totais();
    void Atualiza_Pesos();

    double Romaneio() const;
    bool Distribuir() const;
    // The invoicing date by the screen's date-control rule.
    vcl::TDateTime DataFaturamento() const;
    // The pieces chosen for the item being saved (every component's).
    std::vector<double> pecas;
    // Marks or frees the pieces of an item inside the editor's transaction.
    void MarcaPecas();
    void LiberaPecas(double item);

private:
    void Tributa(double nota);
    double LotePecas(vcl::TQuery* q, double& embalagem);
};

// The dialog while it lives; the invoiced-notes screen only asks whether it exists.
extern TF_Gera_Nota_Saida* F_Gera_Nota_Saida;

} // namespace kaldo

// TF_Faturamento_Nota_Saida_Item (unit U_Faturamento_Nota_Saida_Item): the
// modal editor of one product item of an outgoing note, over the note
// editor's Q_Item_Saida, with the item's weighings (batches and weights).
#pragma once

#include "forms/base/C_DetailGrid2.h"

#include <QString>

namespace vcl {
class TDataSet;
class TDataSource;
class TDBEdit;
class TDBGrid;
class TDBRadioGroup;
class TDBText;
class TGroupBox;
class TLabel;
class TUpdateSQL;
}

namespace kaldo {

class TF_Faturamento_Nota_Saida_Item : public TF_DetailGrid2 {
    VCL_CLASS(TF_Faturamento_Nota_Saida_Item, TF_DetailGrid2)
public:
    explicit TF_Faturamento_Nota_Saida_Item(vcl::TComponent* owner);
    ~TF_Faturamento_Nota_Saida_Item() override;

    vcl::TPanel* Panel1 = nullptr;
    vcl::TLabel *Label1 = nullptr, *Label3 = nullptr, *Label2 = nullptr, *Label4 = nullptr, *Label5 = nullptr,
                *Label6 = nullptr, *Label7 = nullptr, *Label8 = nullptr;
    vcl::TDBEdit *DBEdit1 = nullptr, *DBEdit3 = nullptr, *DBEdit2 = nullptr, *DBEdit4 = nullptr, *DBEdit5 = nullptr;
    vcl::TSpeedButton* b_produto = nullptr;
    vcl::TDBText *DBText2 = nullptr, *DBText3 = nullptr, *DBText1 = nullptr;
    vcl::TDBRadioGroup* AdrockDBRadioGroup1 = nullptr;

    // "Pesagens"
    vcl::TGroupBox* GroupBox1 = nullptr;
    vcl::TDBGrid* DBGrid1 = nullptr;
    vcl::TSpeedButton *B_Adiciona = nullptr, *B_Modifica = nullptr, *B_Exclui = nullptr;
    vcl::TQuery* Q_Item_Lote = nullptr;
    vcl::TUpdateSQL* Upd_Item_Lote = nullptr;
    vcl::TDataSource* DS_Item_Lote = nullptr;

    void FormShow(vcl::TObject* Sender);
    void FormClose(vcl::TObject* Sender, vcl::TCloseAction& Action);
    void B_NovoClick(vcl::TObject* Sender);
    void b_produtoClick(vcl::TObject* Sender);
    void DBEdit1Exit(vcl::TObject* Sender);
    void DBEdit1KeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
    void DBEdit3Exit(vcl::TObject* Sender);
    void DBEdit4Exit(vcl::TObject* Sender);
    void DBEdit5Exit(vcl::TObject* Sender);
    void AdrockDBRadioGroup1Click(vcl::TObject* Sender);
    void B_AdicionaClick(vcl::TObject* Sender);
    void B_ModificaClick(vcl::TObject* Sender);
    void B_ExcluiClick(vcl::TObject* Sender);
    void Adiciona1Click(vcl::TObject* Sender);
    void Exclui1Click(vcl::TObject* Sender);
    void Q_Item_LoteAfterOpen(vcl::TDataSet* DataSet);
    void Q_Item_LoteAfterInsert(vcl::TDataSet* DataSet);
    void Q_Item_LoteBeforePost(vcl::TDataSet* DataSet);
    void Q_Item_LoteAfterPost(vcl::TDataSet* DataSet);

    void Valor_Total();
    void Verifica_Pesagens();

    // The item total: amount less the discount percent, in cents with halves to even.
    static double TotalItem(bool frig, const QString& tipoUnidade, bool unidadeSelecionada, double quantidade,
                            double peso, double valorUnitario, double desconto);
    // The weighing check: empty when the weighings agree with the quantity,
    // otherwise the mismatch message.
    static QString ConfereItem(bool porUnidade, int pesagens, double somaPesos, double quantidade);

private:
    vcl::TDataSet* Item() const;
    vcl::TDataSet* Nota() const;
    bool Frigorifico() const;
    // The weight of the weighing being posted as it was read (0 for a new one).
    double pesoAnterior_ = 0;
};

extern TF_Faturamento_Nota_Saida_Item* F_Faturamento_Nota_Saida_Item;

} // namespace kaldo

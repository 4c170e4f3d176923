// TF_Nota_Entrada_Detalhe_Item_Novo: the item editor of an incoming note,
// opened from the detail screen's items tab on the note's Q_Item_Entrada.
// So far it holds its public state and its controls; the item tabs give
// them their behaviour.
#pragma once

#include "forms/base/C_DetailGrid2.h"

namespace vcl {
class TDataSet;
class TDBEdit;
class TDBRadioGroup;
class TDBText;
class TEdit;
class TLabel;
class TQuery;
class TRadioGroup;
class TSpeedButton;
class TWinControl;
class TPageControl;
class TTabSheet;
} // namespace vcl

namespace kaldo {

class TF_Nota_Entrada_Detalhe_Item_Novo : public TF_DetailGrid2 {
    VCL_CLASS(TF_Nota_Entrada_Detalhe_Item_Novo, TF_DetailGrid2)
public:
    explicit TF_Nota_Entrada_Detalhe_Item_Novo(vcl::TComponent* owner);

    // Set when the editor was opened by "Adiciona" of the items tab.
    bool ClickAdiciona = false;
    // The material's fixed-asset control and the operation it asks for.
    int controle_patrimonial = 0;
    QString vOperacaoControlePatrimonial;

    vcl::TPageControl* PageControl1 = nullptr;
    vcl::TTabSheet* TabSheetItem = nullptr;
    vcl::TDBEdit* DBEdit1 = nullptr;    // CODIGO_MATERIAL
    vcl::TDBEdit* DBEdit12 = nullptr;   // the item's discount
    vcl::TDBEdit* DBEdit17 = nullptr;   // the item's discount in percent

    // The header's discount edit by the items' discounts (write flag "S"/"N",
    // item discount, item key): enabled only while no item has a discount;
    // with "S" the note's DESCONTOS becomes the items' discounts.
    void configurarCampoDesconto(const QString& gravarValor, double descontoItem, double sequencialItemEntrada);

    // ---- the item as the detail screen's items tab edits it
    // The note header row (the list's Q_Nota_Entrada) and its discount edit,
    // which the detail screen hands over when it opens its items.
    vcl::TDataSet* Cabecalho = nullptr;
    vcl::TWinControl* EdicaoDescontoNota = nullptr;
    vcl::TSpeedButton* b_fornecedor = nullptr;     // material search
    vcl::TDBEdit* DBEdit11 = nullptr;              // CODIGO_ALMOXARIFADO
    vcl::TSpeedButton* b_almoxarifado = nullptr;
    vcl::TDBEdit* DBEdit13 = nullptr;              // QUANTIDADE_CONVERSAO
    vcl::TDBEdit* DBEdit18 = nullptr;              // CODIGO_NATUREZA_OPERACAO
    vcl::TEdit* Edit1 = nullptr;                   // the supplier's product code
    vcl::TDBRadioGroup* cxDBRadioGroup2 = nullptr; // TIPO_DI
    vcl::TRadioGroup* rgTipoIntermediador = nullptr;
    vcl::TLabel* lbIntermediador = nullptr;
    vcl::TDBEdit* DBIntermediador = nullptr;       // IMPORT_ID_ENTIDADE_INTER
    vcl::TSpeedButton* b_Intermediador = nullptr;
    vcl::TDBText* DBTxtIntermediador = nullptr;
    // The complement chain of the unit cost, and the item's asset units.
    vcl::TQuery *Q_NF_Complementar = nullptr, *Q_NF_Origem = nullptr, *Q_NF_Item = nullptr;
    vcl::TQuery* Q_SeriePlaca = nullptr;
    double Custo_medio_unit_old = 0, Custo_medio_unit_new = 0;

    // The CFOP's exit: the CFOP must be an entry CFOP.
    void DBEdit18Exit(vcl::TObject* Sender);
    // The unit cost VALOR_UNITARIO of the current item, over the chain of
    // complementary notes of the same party and material.
    void Valor_Unitario(vcl::TObject* Sender);
    // The value an item row adds to the cost (sets the divisor to its stock quantity).
    double CalculaValorItemNota(vcl::TDataSet* item);
    // The server's rounding (halves away from zero).
    double Redonda(int casasDecimais, double VR);
    // Deletes the item's CIAP instalments and commits.
    void excluirCiapItem(double sequencialItemEntrada);

private:
    double quantidadeCusto_ = 0;
};

extern TF_Nota_Entrada_Detalhe_Item_Novo* F_Nota_Entrada_Detalhe_Item_Novo;

} // namespace kaldo

// TF_Nota_Entrada_Detalhe_Item_Novo: the item editor of an incoming note,
// opened from the detail screen's items tab on the note's Q_Item_Entrada.
// So far it holds its public state and its controls; the item tabs give
// them their behaviour.
#pragma once

#include "forms/base/C_DetailGrid2.h"

#include <array>

namespace vcl {
class TDataSet;
class TDBEdit;
class TDBRadioGroup;
class TCheckBox;
class TDataSource;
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

    // ---- what the item checks of the detail screen read and focus
    // The editor's controls show the item row (its MainTable).
    vcl::TDataSource* DS_Item = nullptr;
    // The note's entry category: its behaviour flags (parameter sequencial_categoria_entrada).
    vcl::TQuery* Q_Categoria = nullptr;
    // The item's validity batches: QUANTIDADE, their total (parameter SEQUENCIAL_ITEM_ENTRADA).
    vcl::TQuery* Q_TotalLote = nullptr;
    vcl::TQuery* Q_Bem = nullptr;                   // an asset by CODIGO_BEM
    vcl::TQuery* Q_Objeto_Custo_Empenho = nullptr;  // the item's cost objects
    vcl::TQuery* Q_CiapBem = nullptr;               // the item's CIAP instalments
    vcl::TDBEdit* DBEdit29 = nullptr;               // CODIGO_BEM
    vcl::TSpeedButton* b_bem = nullptr;
    vcl::TDBText *DBText14 = nullptr, *DBText15 = nullptr;   // credit base and type descriptions
    vcl::TDBEdit *edtICMS = nullptr, *edtVALOR_ICMS_NFE = nullptr, *edtIPI = nullptr, *edtVALOR_IPI_NFE = nullptr,
                 *edtALIQUOTA_PERCENTUAL_PIS = nullptr, *edtVALOR_PIS_NFE = nullptr, *edtALIQUOTA_PERCENTUAL_COFINS = nullptr,
                 *edtVALOR_COFINS_NFE = nullptr, *edtREDUCAO_ICMS = nullptr, *edtALIQUOTA_ICMS_INTERNO = nullptr,
                 *edtNOTA_REMESSA = nullptr;
    vcl::TTabSheet* TabSheetImpostosItem = nullptr;
    vcl::TPageControl* PageControl2 = nullptr;      // of the import tab
    vcl::TTabSheet *TS_Importacao = nullptr, *TabSheet3 = nullptr, *TabSheet11 = nullptr, *TSICMSST = nullptr;
    vcl::TDBEdit *edtTIPO_DI = nullptr, *edtNUMERO_DI = nullptr, *edtDATA_REGISTRO_DI = nullptr,
                 *edtCODIGO_FORNECEDOR_EXPORTADOR = nullptr, *edtUF_DESEMBARACO = nullptr, *edtLOCAL_DESEMBARACO = nullptr,
                 *edtDATA_DESEMBARACO = nullptr, *edtBASE_CALCULO_IMPORTACAO = nullptr, *edtDESPESAS_ADUANEIRAS = nullptr,
                 *edtIOF = nullptr;
    vcl::TDBEdit *edtBASE_CALCULO_ICMS_ST = nullptr, *edtALIQUOTA_ICMS_ST = nullptr, *edtVALOR_ICMS_ST = nullptr,
                 *edtFORMATO_ICMS_ST_RETIDO = nullptr, *edtBASE_CALCULO_ICMS_ST_RETIDO = nullptr,
                 *edtALIQUOTA_ICMS_ST_RETIDO = nullptr, *edtVALOR_ICMS_ST_RETIDO = nullptr;
    // Reopens Q_Categoria for the category.
    void AbreCategoria(double sequencialCategoriaEntrada);
    // A CIAP item's instalments exist, are as many as given and sum to its credit.
    bool validaSomaParcelaCIAPBem();
    // Recomputes the asked bases and values from the three CSTs; with every
    // flag false (how the item checks call it) it recomputes nothing.
    void verifica_situacao(const QString& cstIcms, const QString& cstIpi, const QString& cstPisCofins, bool pergunta,
                           const std::array<bool, 11>& atualiza);
    // The asset records of a new item, and the asset row of an edited one.
    bool GerarBem();
    void atualizaDadosBemPatrimonio();

private:
    double quantidadeCusto_ = 0;
};

extern TF_Nota_Entrada_Detalhe_Item_Novo* F_Nota_Entrada_Detalhe_Item_Novo;

} // namespace kaldo

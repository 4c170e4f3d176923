// The purchase-order dialogs of the incoming-invoice detail screen: the link
// of an order to the note ("Detalhes Ordem Compra"), which may generate the
// note's items from the order, and the history of the notes that received an
// order item.
#pragma once

#include "forms/base/C_DetailGrid2.h"
#include "forms/base/C_DetailGrid5.h"

namespace vcl {
class TcxGrid;
class TcxGridDBTableView;
class TDataSource;
class TDBEdit;
class TDBText;
class TEdit;
class TGroupBox;
class TLabel;
class TMenuItem;
class TPanel;
class TPopupMenu;
class TQuery;
class TSpeedButton;
} // namespace vcl

namespace kaldo {

class TF_Nota_Entrada_Detalhe_Ordem_Novo : public TF_DetailGrid2 {
    VCL_CLASS(TF_Nota_Entrada_Detalhe_Ordem_Novo, TF_DetailGrid2)
public:
    explicit TF_Nota_Entrada_Detalhe_Ordem_Novo(vcl::TComponent* owner);
    vcl::TDataSource* DS_Ordem = nullptr;     // the link row (MainTable)
    vcl::TDBEdit* DBEdit1 = nullptr;          // NUMERO_ORDEM
    vcl::TPopupMenu* PopupMenuOrdem = nullptr;
    vcl::TMenuItem* Enter1 = nullptr;
    vcl::TSpeedButton* b_pesquisa = nullptr;
    vcl::TEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit4 = nullptr;   // date, purchase process, value
    void FormShow(vcl::TObject* Sender);
    void DBEdit1KeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
    void Enter1Click(vcl::TObject* Sender);
    void b_pesquisaClick(vcl::TObject* Sender);
    void DBEdit1Exit(vcl::TObject* Sender);
    void B_NovoClick(vcl::TObject* Sender);
    void B_GravaClick(vcl::TObject* Sender);
    // The order's items into the note, when the screen generates items.
    void GeraItemEntrada();
    // The header's goods, services, IPI, discount and additions from the linked orders.
    void atualizaDados();

private:
    void LimpaRotulos();
    // Runs the item generation of one order, committing it.
    void ExecutaGeracao(const vcl::Variant& nota, const vcl::Variant& ano, const vcl::Variant& ordem);
};

// "Notas de Entrada vinculadas ao Item da Ordem de Compra".
class TF_Nota_Entrada_Detalhe_OC_Novo : public TF_DetailGrid5 {
    VCL_CLASS(TF_Nota_Entrada_Detalhe_OC_Novo, TF_DetailGrid5)
public:
    // `itens`: the detail screen's DS_ItensOrdemCompra, which the top panel shows.
    TF_Nota_Entrada_Detalhe_OC_Novo(vcl::TComponent* owner, vcl::TDataSource* itens);
    vcl::TPanel* pnTopo = nullptr;
    vcl::TLabel* lblMaterial = nullptr;       // code " - " name of the material
    vcl::TGroupBox* gbQuantidades = nullptr;
    vcl::TQuery* Q_Notas = nullptr;
    vcl::TDataSource* DS_Notas = nullptr;
    vcl::TcxGrid* grd_Notas = nullptr;
    vcl::TcxGridDBTableView* view_Notas = nullptr;
    // Reopens Q_Notas for one order item.
    void AbreNotas(const vcl::Variant& ano, const vcl::Variant& numero, const vcl::Variant& material);
};

extern TF_Nota_Entrada_Detalhe_OC_Novo* F_Nota_Entrada_Detalhe_OC_Novo;

} // namespace kaldo

// TF_AprovacaoTituloPagarDetalhe ("Detalhes da Devolução"): what a
// merchandise return behind a payable title was, read-only: the return
// order, its invoices and agent, the collection instructions of the
// customer's receivable title, the returned items with a discount and the
// agent's commission account of the order. "&Título Receber" shows the
// receivable title itself in its editor, read-only.
//
// The opener sets titulo_historico, hands over both keys with Abre (the
// receivable title and the return order) and shows the form modally; the
// show reopens the queries with the same keys.
#pragma once

#include "forms/base/C_Consult_Form.h"
#include "platform/sys/SysUtils.h"

namespace vcl {
class TDataSource;
class TDBGrid;
class TDBText;
class TLabel;
class TMenuItem;
class TPageControl;
class TPanel;
class TPopupMenu;
class TQuery;
class TTabSheet;
}

namespace kaldo {

class TF_AprovacaoTituloPagarDetalhe : public TF_Consult_Form {
    VCL_CLASS(TF_AprovacaoTituloPagarDetalhe, TF_Consult_Form)
public:
    explicit TF_AprovacaoTituloPagarDetalhe(vcl::TComponent* owner);
    ~TF_AprovacaoTituloPagarDetalhe() override;

    bool titulo_historico = false;
    vcl::Variant sequencial_titulo_receber;
    vcl::Variant sequencial_pedido;

    vcl::TPanel* Panel1 = nullptr;   // the header
    vcl::TDBText* DBText1 = nullptr;   // order
    vcl::TDBText* DBText2 = nullptr;   // invoice
    vcl::TDBText* DBText3 = nullptr;   // agent
    vcl::TDBText* DBText4 = nullptr;   // title
    vcl::TPageControl* PageControl1 = nullptr;
    vcl::TTabSheet* TabSheet1 = nullptr;   // "Instruções"
    vcl::TTabSheet* TabSheet2 = nullptr;   // "Itens Devolvidos"
    vcl::TTabSheet* TabSheet3 = nullptr;   // "Conta Corrente"
    vcl::TDBGrid* DBGrid1 = nullptr;
    vcl::TDBGrid* DBGrid2 = nullptr;
    vcl::TDBGrid* DBGrid3 = nullptr;
    vcl::TPanel* Panel2 = nullptr;   // the totals
    vcl::TDBText* DBText5 = nullptr;   // "Total Valor Base"
    vcl::TDBText* DBText6 = nullptr;   // "Comissão"
    vcl::TDBText* DBText7 = nullptr;   // "Extorno Comissão"
    vcl::TPopupMenu* PopupMenu1 = nullptr;
    vcl::TMenuItem* TituloReceber1 = nullptr;
    vcl::TMenuItem* Pedido1 = nullptr;

    vcl::TQuery* Q_Detalhes = nullptr;
    vcl::TQuery* Q_Instrucao = nullptr;
    vcl::TQuery* Q_Comissao = nullptr;
    vcl::TQuery* Q_ContaCorrente = nullptr;
    vcl::TDataSource* DS_Detalhes = nullptr;
    vcl::TDataSource* DS_Instrucao = nullptr;
    vcl::TDataSource* DS_Comissao = nullptr;
    vcl::TDataSource* DS_ContaCorrente = nullptr;

    // Keeps both keys and opens the four queries with them.
    void Abre(const vcl::Variant& tituloReceber, const vcl::Variant& pedido);
    void FormShow(vcl::TObject* Sender);
    void b_detalheClick(vcl::TObject* Sender);

private:
    void AbreConsultas();
};

extern TF_AprovacaoTituloPagarDetalhe* F_AprovacaoTituloPagarDetalhe;

// As the return order entry opens it: owned by `owner`, with the receivable
// title of the return and the return order, shown modally and released.
void MostraDetalhesDevolucao(vcl::TComponent* owner, const vcl::Variant& tituloReceber, const vcl::Variant& pedido);

} // namespace kaldo

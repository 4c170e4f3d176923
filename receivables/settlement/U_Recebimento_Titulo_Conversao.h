// TF_Recebimento_Titulo_Conversao: "Detalhes Recebimento", the conversion of
// the settlement screen's work rows (open titles of one client) into new
// titles, usually promissory notes ("NPR"), worth the same. The notes are
// saved one by one through the note detail; OK records the conversion with
// its origin and destination items and one RECEBIMENTO_FATURA row per origin
// title carrying the conversion key, so the origin titles close.
#pragma once

#include "forms/base/C_Filter.h"

namespace vcl {
class TButton;
class TDataSet;
class TDataSource;
class TDBGrid;
class TGroupBox;
class TLabel;
class TMenuItem;
class TPopupMenu;
class TQuery;
class TUpdateSQL;
}

namespace kaldo {

class TF_Recebimento_Titulo_Conversao : public TFilter {
    VCL_CLASS(TF_Recebimento_Titulo_Conversao, TFilter)
public:
    explicit TF_Recebimento_Titulo_Conversao(vcl::TComponent* owner);
    ~TF_Recebimento_Titulo_Conversao() override;

    vcl::TLabel* lbCliente = nullptr;
    vcl::TGroupBox* GroupBox1 = nullptr;   // "Origem"
    vcl::TDBGrid* DBGrid1 = nullptr;
    vcl::TButton* b_exclui_origem = nullptr;
    vcl::TLabel* lbTotalOrigem = nullptr;
    vcl::TGroupBox* GroupBox2 = nullptr;   // "Destino"
    vcl::TDBGrid* DBGrid2 = nullptr;
    vcl::TButton* b_adiciona = nullptr;
    vcl::TButton* b_modifica = nullptr;
    vcl::TButton* b_exclui = nullptr;
    vcl::TButton* B_Imprime = nullptr;
    vcl::TLabel* lbTotalTitulo = nullptr;
    vcl::TPopupMenu* PopupMenu1 = nullptr;
    vcl::TMenuItem* ExcluiOrigem1 = nullptr;
    vcl::TPopupMenu* PopupMenu2 = nullptr;
    vcl::TMenuItem* Adiciona1 = nullptr;
    vcl::TMenuItem* Modifica1 = nullptr;
    vcl::TMenuItem* Exclui1 = nullptr;

    vcl::TQuery* Q_Total = nullptr;
    vcl::TQuery* Q_Titulo_Destino = nullptr;
    vcl::TUpdateSQL* Upd_Titulo_Destino = nullptr;
    vcl::TDataSource* DS_Titulo_Destino = nullptr;

    double valor_novo_titulo = 0;
    // The conversion was written: OK and Cancel only close from then on.
    bool gravado = false;

    void FormShow(vcl::TObject* Sender);
    void b_exclui_origemClick(vcl::TObject* Sender);
    void b_adicionaClick(vcl::TObject* Sender);
    void b_modificaClick(vcl::TObject* Sender);
    void b_excluiClick(vcl::TObject* Sender);
    void B_ImprimeClick(vcl::TObject* Sender);
    void B_OKClick(vcl::TObject* Sender);
    void B_CancelaClick(vcl::TObject* Sender);
    void Q_Titulo_DestinoNovo(vcl::TDataSet* DataSet);
    void Q_Titulo_DestinoAfterInsert(vcl::TDataSet* DataSet);
    void Q_Titulo_DestinoBeforePost(vcl::TDataSet* DataSet);
    // The sum of the destination values into lbTotalTitulo.
    void Total_Titulo();
    // Deletes the work rows from the cache and the saved notes from the database.
    void Cancelar_Operacao();
    double TotalDestino();
};

extern TF_Recebimento_Titulo_Conversao* F_Recebimento_Titulo_Conversao;

} // namespace kaldo

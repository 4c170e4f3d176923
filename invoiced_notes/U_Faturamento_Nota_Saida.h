// TF_Faturamento_Nota_Saida (unit U_Faturamento_Nota_Saida): the modal editor
// of one outgoing note of the load list being invoiced. The invoiced-notes
// screen creates it with itself as owner and opens it through the record
// editor protocol on its own Q_Nota_Fiscal; the header and the tabs are
// bound to that screen's DS_Nota_Fiscal. Items, discounts and titles live
// in the editor's own cached-update queries.
#pragma once

#include "forms/base/C_DetailGrid2.h"

#include <QString>

#include <vector>

namespace vcl {
class TControl;
class TDataSet;
class TDataSource;
class TDBDateEdit;
class TDBEdit;
class TDBGrid;
class TDBMemo;
class TDBRadioGroup;
class TDBText;
class TEdit;
class TGroupBox;
class TLabel;
class TNumEdit;
class TPageControl;
class TTabSheet;
class TUpdateSQL;
}

namespace kaldo {

class TF_Nota_Faturada;

class TF_Faturamento_Nota_Saida : public TF_DetailGrid2 {
    VCL_CLASS(TF_Faturamento_Nota_Saida, TF_DetailGrid2)
public:
    explicit TF_Faturamento_Nota_Saida(vcl::TComponent* owner);
    ~TF_Faturamento_Nota_Saida() override;

    // Header
    vcl::TPanel* Panel1 = nullptr;
    vcl::TLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr,
                *Label11 = nullptr, *Label6 = nullptr, *Label7 = nullptr, *Label15 = nullptr, *Label17 = nullptr;
    vcl::TDBEdit *DBEdit1 = nullptr, *DBEdit2 = nullptr, *DBEdit3 = nullptr, *DBEdit4 = nullptr, *DBEdit5 = nullptr,
                 *DBEdit11 = nullptr, *DBEdit15 = nullptr, *DBEdit16 = nullptr, *DBEdit17 = nullptr;
    vcl::TSpeedButton *b_pedido = nullptr, *b_cliente = nullptr, *b_categoria = nullptr;
    vcl::TDBText *DBText2 = nullptr, *DBText9 = nullptr;
    vcl::TDBDateEdit *AdrockDBDateTimeEdit1 = nullptr, *AdrockDBDateTimeEdit2 = nullptr;

    vcl::TPageControl* PageControl1 = nullptr;
    vcl::TTabSheet *TabSheet1 = nullptr, *TabSheet2 = nullptr, *TabSheet3 = nullptr, *TabSheet4 = nullptr;
    // Hidden tab switches of the tool-bar menu
    vcl::TMenuItem *Itens1 = nullptr, *Transporte1 = nullptr, *Valores1 = nullptr, *Ttulos1 = nullptr;

    // "&Itens"
    vcl::TDBGrid* DBGrid1 = nullptr;
    vcl::TPanel* Panel4 = nullptr;
    vcl::TSpeedButton *B_Adiciona = nullptr, *B_Modifica = nullptr, *B_Exclui = nullptr;

    // "Trans&porte"
    vcl::TLabel *Label12 = nullptr, *Label13 = nullptr, *Label14 = nullptr, *Label16 = nullptr;
    vcl::TDBEdit *DBEdit12 = nullptr, *DBEdit13 = nullptr, *DBEdit14 = nullptr;
    vcl::TSpeedButton* b_transportadora = nullptr;
    vcl::TDBText* DBText4 = nullptr;
    vcl::TDBRadioGroup* AdrockDBRadioGroup1 = nullptr;

    // "&Valores"
    vcl::TGroupBox *GroupBox1 = nullptr, *GroupBox2 = nullptr, *GroupBox3 = nullptr, *GroupBox4 = nullptr;
    vcl::TLabel *Label18 = nullptr, *Label19 = nullptr, *Label20 = nullptr, *Label21 = nullptr;
    vcl::TDBText *DBText5 = nullptr, *DBText6 = nullptr, *DBText7 = nullptr, *DBText8 = nullptr;
    vcl::TDBEdit* DBEdit18 = nullptr;
    vcl::TDBGrid *DBGrid2 = nullptr, *DBGrid3 = nullptr;
    vcl::TSpeedButton* b_gerar = nullptr;
    vcl::TPanel* Panel5 = nullptr;
    vcl::TSpeedButton *b_adiciona_desconto = nullptr, *b_modifica_desconto = nullptr, *b_exclui_desconto = nullptr;
    vcl::TDBMemo* DBMemo1 = nullptr;

    // "Tít&ulos"
    vcl::TPanel *Panel8 = nullptr, *Panel9 = nullptr;
    vcl::TLabel *Label22 = nullptr, *Label23 = nullptr, *Label26 = nullptr, *Label24 = nullptr, *Label25 = nullptr,
                *Label27 = nullptr;
    vcl::TNumEdit* Edit1 = nullptr;   // collection kind, a whole number
    vcl::TNumEdit* Edit2 = nullptr;   // sales agent, a whole number
    vcl::TEdit* Edit3 = nullptr;
    vcl::TSpeedButton *b_especie_cobranca = nullptr, *b_agente = nullptr, *b_condicao = nullptr;
    vcl::TDBGrid* DBGrid4 = nullptr;
    vcl::TSpeedButton *b_GerarTitulo = nullptr, *b_adicionartitulo = nullptr, *b_modificartitulo = nullptr;

    // Datasets
    vcl::TQuery *Q_Tributacao_Saida = nullptr, *Q_ValidaPedido = nullptr, *Q_Item_Saida = nullptr,
                *Q_Totais = nullptr, *Q_Desconto_Nota = nullptr, *Q_Total_Desconto = nullptr, *Q_Titulos = nullptr;
    vcl::TUpdateSQL *Upd_Item_Saida = nullptr, *Upd_Desconto_Nota = nullptr;
    vcl::TDataSource *DS_Tributacao_Saida = nullptr, *DS_Item_Saida = nullptr, *DS_Totais = nullptr,
                     *DS_Desconto_Nota = nullptr, *DS_Total_Desconto = nullptr, *DS_Titulos = nullptr;
    // The other texts of the items and totals, taken for FRIG and SOAP companies.
    QString Q_Item_Saida_MetodoC, Q_Totais_MetodoC;

    // Fields, in declaration order
    double item_saida = 0;
    QString Log_Kaldo;
    QString numero_pedido;
    int plano_contas_unificado = 0;

    void FormCreate(vcl::TObject* Sender);
    void FormDestroy(vcl::TObject* Sender);
    void FormShow(vcl::TObject* Sender);
    void FormClose(vcl::TObject* Sender, vcl::TCloseAction& Action);
    void DesabilitaAlteracoes();
    // What DesabilitaAlteracoes disables, in its order.
    std::vector<vcl::TControl*> ControlesTravados() const;

    void b_pedidoClick(vcl::TObject* Sender);
    void DBEdit4Exit(vcl::TObject* Sender);
    void b_clienteClick(vcl::TObject* Sender);
    void DBEdit5Exit(vcl::TObject* Sender);
    void b_categoriaClick(vcl::TObject* Sender);
    void DBEdit11Exit(vcl::TObject* Sender);
    void b_transportadoraClick(vcl::TObject* Sender);
    void DBEdit12Exit(vcl::TObject* Sender);
    void DBEdit13Exit(vcl::TObject* Sender);
    void b_gerarClick(vcl::TObject* Sender);
    void PageControl1Change(vcl::TObject* Sender);
    void Itens1Click(vcl::TObject* Sender);
    void Transporte1Click(vcl::TObject* Sender);
    void Valores1Click(vcl::TObject* Sender);
    void Ttulos1Click(vcl::TObject* Sender);
    // Discounts
    void b_adiciona_descontoClick(vcl::TObject* Sender);
    void b_modifica_descontoClick(vcl::TObject* Sender);
    void b_exclui_descontoClick(vcl::TObject* Sender);
    void Q_Desconto_NotaAfterInsert(vcl::TDataSet* DataSet);
    void Q_Desconto_NotaBeforePost(vcl::TDataSet* DataSet);
    void Q_Desconto_NotaAfterPost(vcl::TDataSet* DataSet);
    // Titles
    void b_GerarTituloClick(vcl::TObject* Sender);
    void b_adicionartituloClick(vcl::TObject* Sender);
    void b_modificartituloClick(vcl::TObject* Sender);
    void b_especie_cobrancaClick(vcl::TObject* Sender);
    void b_agenteClick(vcl::TObject* Sender);
    void b_condicaoClick(vcl::TObject* Sender);
    void Edit1Exit(vcl::TObject* Sender);
    void Edit2Exit(vcl::TObject* Sender);
    void Edit3Exit(vcl::TObject* Sender);
    void Q_TitulosAfterOpen(vcl::TDataSet* DataSet);
    vcl::TPopupMenu* PopupMenu3 = nullptr;
    vcl::TMenuItem *Adiciona3 = nullptr, *Modifica3 = nullptr, *Exclui3 = nullptr;
    vcl::TPopupMenu* PopupMenu4 = nullptr;
    vcl::TMenuItem *GerarTitulos1 = nullptr, *AdicionarTitulos1 = nullptr, *ModificarTitulos1 = nullptr;
    QString Q_Titulos_MetodoC;
    void Q_Tributacao_SaidaAfterOpen(vcl::TDataSet* DataSet);

    // Items and totals
    void B_AdicionaClick(vcl::TObject* Sender);
    void B_ModificaClick(vcl::TObject* Sender);
    void B_ExcluiClick(vcl::TObject* Sender);
    void Q_Item_SaidaAfterOpen(vcl::TDataSet* DataSet);
    void Q_Item_SaidaAfterInsert(vcl::TDataSet* DataSet);
    void Q_Item_SaidaBeforePost(vcl::TDataSet* DataSet);
    void Q_Item_SaidaAfterPost(vcl::TDataSet* DataSet);
    void Q_Item_SaidaAfterDelete(vcl::TDataSet* DataSet);
    void Atualiza_Totais();

    // Whether the customer's latest blocking row blocks it.
    static bool ClienteBloqueado(const vcl::Variant& codigoCliente);

private:
    // The invoiced-notes screen that owns the editor (its global otherwise).
    TF_Nota_Faturada* Tela() const;
    TF_Nota_Faturada* tela_ = nullptr;
    vcl::Variant chaveAberta_;   // the note the editor was shown on
    void CriaCabecalho();
    void CriaItens();
    void CriaTransporte();
    void CriaValores();
    void CriaTitulos();
    vcl::TDataSet* Nota() const;
    void EditaNota();
    bool Frigorifico() const;
    QString Usuario() const;
    void GravaLog(const QString& acao);
    // The note saved (Grava) and put back in edit, when it is being edited.
    void GravaNotaSeEditando();
    void CalculaPesoB();
    void ReabreNotasMetodoB();
    // The item query's texts: the load-list one and the FRIG/SOAP one.
    QString textoItens_, textoTotais_, textoTitulos_;
    // Creates the title browse through the registered factory, runs the
    // detail editor on it and releases it; the list is read again.
    void EditaTitulo(bool novo);
};

extern TF_Faturamento_Nota_Saida* F_Faturamento_Nota_Saida;

} // namespace kaldo

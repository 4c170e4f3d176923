// TF_Recebimento_Titulo: "Liquidação de Títulos". Gathers open receivable
// titles of one local company by a criterion, prepares the settlement in the
// session's work table (one row per title) and posts cash, payroll-discount
// and cancellation settlements through the settlement line dialog; bank,
// cheque and conversion settlements go to the screens of their kind. In
// return mode (devolucao) the merchandise return wizard opens it on the
// client of the return in progress and keeps the commit to itself.
#pragma once

#include "forms/base/C_Form.h"

#include <QString>

namespace vcl {
class TButton;
class TComboBox;
class TDataSet;
class TDataSource;
class TDateEdit;
class TDBGrid;
class TDBLookupComboBox;
class TEdit;
class TLabel;
class TPageControl;
class TPanel;
class TSpeedButton;
class TQuery;
class TTabSheet;
class TUpdateSQL;
}

namespace kaldo {

class TDevolucaoEmAndamento;

class TF_Recebimento_Titulo : public TF_Single_Form {
    VCL_CLASS(TF_Recebimento_Titulo, TF_Single_Form)
public:
    explicit TF_Recebimento_Titulo(vcl::TComponent* owner);
    ~TF_Recebimento_Titulo() override;

    vcl::TPageControl* PageControl1 = nullptr;
    vcl::TTabSheet* TabSheet1 = nullptr;
    vcl::TTabSheet* TabSheet2 = nullptr;
    vcl::TPanel* Panel1 = nullptr;
    vcl::TLabel* Label1 = nullptr;
    vcl::TDBLookupComboBox* DBLookupComboBox1 = nullptr;   // "&Local"
    vcl::TLabel* Label7 = nullptr;
    vcl::TDBLookupComboBox* DBLookupComboBox3 = nullptr;   // "&Empresa"
    vcl::TLabel* Label8 = nullptr;
    vcl::TDateEdit* DataBase = nullptr;
    vcl::TLabel* Label3 = nullptr;
    vcl::TComboBox* ComboBox1 = nullptr;                   // "&Critério"
    vcl::TEdit* Edit1 = nullptr;                           // key
    vcl::TEdit* Edit4 = nullptr;                           // number, bank number
    vcl::TEdit* Edit2 = nullptr;                           // client, representative
    vcl::TButton* b_cliente = nullptr;
    vcl::TLabel* Label2 = nullptr;
    vcl::TLabel* Label6 = nullptr;
    vcl::TEdit* Edit_Mes = nullptr;
    vcl::TDateEdit* DateEdit1 = nullptr;
    vcl::TDateEdit* DateEdit2 = nullptr;
    vcl::TButton* b_executa = nullptr;
    vcl::TDBGrid* DBGrid3 = nullptr;
    vcl::TLabel* Label5 = nullptr;
    vcl::TEdit* Edit3 = nullptr;                           // "T&ipo Baixa"
    vcl::TButton* b_tipobaixa = nullptr;
    vcl::TLabel* Label4 = nullptr;
    vcl::TButton* b_baixar = nullptr;
    vcl::TButton* b_detalhes = nullptr;
    vcl::TButton* B_Imprime = nullptr;                     // the settled tab's
    vcl::TPopupMenu* PopupMenu1 = nullptr;
    vcl::TMenuItem* InsereTitulos1 = nullptr;
    vcl::TMenuItem* ExecutaConsulta1 = nullptr;

    // "Títulos Liquidados": the settled movements of a period.
    vcl::TPanel* Panel2 = nullptr;
    vcl::TLabel* Label9 = nullptr;
    vcl::TDateEdit* AdrockDateTimeEdit1 = nullptr;
    vcl::TDateEdit* AdrockDateTimeEdit2 = nullptr;
    vcl::TLabel* Label10 = nullptr;
    vcl::TDBLookupComboBox* DBLookupComboBox2 = nullptr;   // "Tipo Baixa"
    vcl::TSpeedButton* SpeedButton1 = nullptr;
    vcl::TLabel* Label11 = nullptr;
    vcl::TDBGrid* DBGrid1 = nullptr;                       // "Movimento"
    vcl::TButton* b_cancelar = nullptr;
    vcl::TLabel* Label12 = nullptr;
    vcl::TLabel* Label13 = nullptr;                        // QUANTIDADE_TOTAL
    vcl::TLabel* Label14 = nullptr;
    vcl::TLabel* Label15 = nullptr;                        // VALOR_TOTAL
    vcl::TLabel* Label16 = nullptr;
    vcl::TDBGrid* DBGrid2 = nullptr;                       // "Detalhes do Movimento"
    vcl::TSpeedButton* SpeedButton2 = nullptr;
    vcl::TButton* b_modifica = nullptr;
    vcl::TPopupMenu* PopupMenu2 = nullptr;
    vcl::TMenuItem* Sair1 = nullptr;
    vcl::TMenuItem* ExecutaConsulta2 = nullptr;

    vcl::TQuery* Q_Tipo_Baixa = nullptr;
    vcl::TDataSource* DS_Tipo_Baixa = nullptr;
    vcl::TQuery* Q_Baixa = nullptr;
    vcl::TDataSource* DS_Baixa = nullptr;
    vcl::TQuery* Q_Recebimento = nullptr;
    vcl::TDataSource* DS_Recebimento = nullptr;
    vcl::TQuery* Q_Recebimento_Titulo_Cheque = nullptr;
    vcl::TDataSource* DS_Recebimento_Titulo_Cheque = nullptr;
    vcl::TQuery* Q_Recebimento_Fatura = nullptr;
    vcl::TDataSource* DS_Recebimento_Fatura = nullptr;
    vcl::TQuery* Q_Recebimento_Conversao = nullptr;
    vcl::TDataSource* DS_Recebimento_Conversao = nullptr;
    vcl::TQuery* Q_Soma_Liquido = nullptr;
    vcl::TUpdateSQL* Upd_Recebimento_Titulo2 = nullptr;
    vcl::TUpdateSQL* Upd_Recebimento_Titulo3 = nullptr;
    vcl::TUpdateSQL* Upd_Recebimento_Titulo4 = nullptr;

    vcl::TQuery* Q_Recebimento_Titulo = nullptr;
    vcl::TUpdateSQL* Upd_Recebimento_Titulo = nullptr;
    vcl::TDataSource* DS_Recebimento_Titulo = nullptr;
    vcl::TQuery* Q_Local = nullptr;
    vcl::TDataSource* DS_Local = nullptr;
    vcl::TQuery* Q_Empresa = nullptr;
    vcl::TDataSource* DS_Empresa = nullptr;
    vcl::TQuery* Q_Titulo_Aberto = nullptr;
    vcl::TDataSource* DS_Titulo_Aberto = nullptr;
    vcl::TQuery* Q_Cheque_Pre = nullptr;
    vcl::TUpdateSQL* UpdateSQL3 = nullptr;
    vcl::TDataSource* DS_Cheque_Pre = nullptr;
    vcl::TQuery* Q_Movimento = nullptr;
    vcl::TUpdateSQL* Upd_Movimento = nullptr;
    vcl::TDataSource* DS_Movimento = nullptr;

    bool devolucao = false;
    bool devolucao_integral = false;
    double v_total_cheques_inserido = 0;

    // The return wizard's opening: return mode on the client of the return
    // in progress, whole-return mode by its kind and extent, the criterion
    // fixed at "Cliente" and the controls that choose it locked.
    void PreparaDevolucao(const TDevolucaoEmAndamento& d);
    // Refresh of the open titles (after postings and cancellations, and
    // when the base date changes).
    void Reativa_Sql();
    // The local company of a title look-up: the Local list's, or in return
    // mode the current open title's.
    double EmpresaConsulta();
    // The company of the Local list.
    double EmpresaLocal();

    void FormShow(vcl::TObject* Sender);
    void ComboBox1Change(vcl::TObject* Sender);
    void Edit1Exit(vcl::TObject* Sender);
    void Edit4Exit(vcl::TObject* Sender);
    void Edit2Exit(vcl::TObject* Sender);
    void Edit_MesExit(vcl::TObject* Sender);
    void Edit3Exit(vcl::TObject* Sender);
    void DataBaseEnter(vcl::TObject* Sender);
    void DataBaseExit(vcl::TObject* Sender);
    void DBLookupComboBox1Exit(vcl::TObject* Sender);
    void b_clienteClick(vcl::TObject* Sender);
    void b_tipobaixaClick(vcl::TObject* Sender);
    void b_executaClick(vcl::TObject* Sender);
    void b_baixarClick(vcl::TObject* Sender);
    void b_detalhesClick(vcl::TObject* Sender);
    void InsereTitulos1Click(vcl::TObject* Sender);
    void ExecutaConsulta1Click(vcl::TObject* Sender);
    void Q_Recebimento_TituloBeforePost(vcl::TDataSet* DataSet);
    void Q_Titulo_AbertoAfterOpen(vcl::TDataSet* DataSet);
    void Q_Cheque_PreBeforeInsert(vcl::TDataSet* DataSet);
    void Q_Cheque_PreAfterInsert(vcl::TDataSet* DataSet);
    void Q_Cheque_PreBeforePost(vcl::TDataSet* DataSet);

    void TabSheet1Show(vcl::TObject* Sender);
    void TabSheet2Show(vcl::TObject* Sender);
    void SpeedButton1Click(vcl::TObject* Sender);
    void Q_BaixaAfterOpen(vcl::TDataSet* DataSet);
    void Q_BaixaAfterScroll(vcl::TDataSet* DataSet);
    void b_cancelarClick(vcl::TObject* Sender);
    void SpeedButton2Click(vcl::TObject* Sender);
    void b_modificaClick(vcl::TObject* Sender);
    void B_ImprimeClick(vcl::TObject* Sender);

private:
    QString sql_anterior;
    QString sql_anterior_titulo;
    QString sql_anterior_cheque;
    QString clausula_in_titulo;
    double v_data_base = 0;
    QString v_tipo_baixa;
    int permite_cancelar = 0;

    void ReconstroiLista(double empresaConsulta);
    void InsereLinhaTrabalho(const QStringList& contas, vcl::TDataSet* parametros, bool direta);
    void BaixaDireta(vcl::TDataSet* parametros);
    void BaixaVarios(vcl::TDataSet* parametros);
    void AbreTrabalho(const QString& condicao, const QStringList& chaves);
    void VoltaTextoTrabalho();
    // Puts the work table's text back and reopens the lists when a settlement
    // dialog ends, however it ends.
    struct VoltaTrabalho {
        TF_Recebimento_Titulo* f;
        ~VoltaTrabalho();
    };
    void AjustaDetalhes();
    // The settled tab: its controls (built with the form) and the list.
    void CriaAbaLiquidados();
    void AbreBaixa();
    bool tipo_baixa_aberto = false;
};

extern TF_Recebimento_Titulo* F_Recebimento_Titulo;

} // namespace kaldo

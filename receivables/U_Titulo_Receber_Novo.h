// TF_Titulo_Receber_Novo: the receivable titles form. Held hidden by the
// screens that work on one title, it owns the title record (Q_Titulo_Receber
// with its update object), the rules every title obeys when it is inserted,
// changed or saved, and the title editor it creates.
#pragma once

#include "forms/base/C_EntryGrid2.h"
#include "platform/sys/SysUtils.h"

#include <memory>

namespace vcl {
class TButton;
class TCheckBox;
class TcxGrid;
class TcxButtonEditProperties;
class TcxGridColumn;
class TcxGridDBBandedTableView;
class TcxStyle;
class TMenuItem;
class TPanel;
class TReportCheckBox;
class TReportLabel;
class TComboBox;
class TDataSource;
class TDBLookupComboBox;
class TEdit;
class TRadioButton;
class TReport;
class TReportImage;
class TUpdateSQL;
}

namespace kaldo {

class TF_Titulo_Receber_Novo_Detalhe;

class TF_Titulo_Receber_Novo : public TF_EntryGrid2 {
    VCL_CLASS(TF_Titulo_Receber_Novo, TF_EntryGrid2)
public:
    explicit TF_Titulo_Receber_Novo(vcl::TComponent* owner);
    ~TF_Titulo_Receber_Novo() override;

    vcl::TQuery* Q_Titulo_Receber = nullptr;
    vcl::TUpdateSQL* Upd_Titulo_Receber = nullptr;
    vcl::TDataSource* DSQ_Titulo_Receber = nullptr;
    vcl::TQuery* Q_Empresa = nullptr;
    vcl::TDataSource* DSQ_Empresa = nullptr;
    // The search of the window: company box, status flags, field, operator,
    // text and its case options.
    vcl::TDBLookupComboBox* DBLookupComboBox1 = nullptr;
    vcl::TCheckBox* CheckBox1 = nullptr;   // "Abertos"
    vcl::TCheckBox* CheckBox2 = nullptr;   // "Liquidados"
    vcl::TCheckBox* CheckBox3 = nullptr;   // "Vencidos"
    vcl::TComboBox* ComboBox1 = nullptr;
    vcl::TComboBox* ComboBox2 = nullptr;
    vcl::TEdit* Word_Search = nullptr;
    vcl::TRadioButton* RadioButton1 = nullptr;   // "&Maiúsculas"
    vcl::TRadioButton* RadioButton2 = nullptr;   // "Minúsc&ulas"
    vcl::TRadioButton* RadioButton3 = nullptr;   // "I&dêntico"
    vcl::TSpeedButton* B_Pesquisa = nullptr;
    vcl::TPanel* Panel1 = nullptr;   // the filter panel

    // The browse window: toolbar additions, the banded grid with its marks
    // and the selection buttons below it, and the list report.
    vcl::TSpeedButton* b_reabertura = nullptr;
    vcl::TSpeedButton* b_exportar = nullptr;
    vcl::TSpeedButton* b_Boleto = nullptr;
    vcl::TMenuItem* Exportar1 = nullptr;
    vcl::TcxGrid* grd_TituloReceber = nullptr;
    vcl::TcxGridDBBandedTableView* view_TituloReceber = nullptr;
    vcl::TcxGridColumn* view_TituloReceberGerar = nullptr;
    vcl::TcxGridColumn* view_TituloReceberGerado = nullptr;
    vcl::TcxGridColumn* view_TituloReceberEmpenho = nullptr;
    vcl::TcxStyle* stlLinhaPar = nullptr;
    vcl::TcxStyle* stlLinhaImpar = nullptr;
    vcl::TPanel* pnlBottom = nullptr;
    vcl::TButton* b_SelecionarTodos = nullptr;
    vcl::TButton* b_DesmarcarTodos = nullptr;
    vcl::TButton* b_InverterSelecao = nullptr;
    vcl::TReport* ppRelatorio = nullptr;
    vcl::TReportCheckBox* ppCheckAbertos = nullptr;
    vcl::TReportCheckBox* ppCheckLiquidados = nullptr;
    vcl::TReportCheckBox* ppCheckVencidos = nullptr;
    vcl::TReportLabel* ppLabelUsuario = nullptr;
    vcl::TReportLabel* ppLabelEmpresa = nullptr;
    vcl::TReportLabel* ppTotalOriginal = nullptr;
    vcl::TReportLabel* ppTotalRecebido = nullptr;
    vcl::TReportLabel* ppTotalAtualizado = nullptr;

    // State public to the editor, the boleto dialogs and the holders.
    QString sql_anterior;
    bool vSelecao = false;
    bool avulsa = false;
    bool cte = false;
    double id_cte = 0;
    bool consulta = false;
    int plano_contas_unificado = 0;
    double id_adiantamento_fornecedor = 0;
    bool AdiantamentoFornecedorDetalhe = false;
    double telaAdiantamentoFornecedor = 0;
    double vSeqNotaSaida = 0;
    double vSeqPedido = 0;
    bool ConsultaParametrosCobranca = false;
    QString CALCULO_FATURAMENTO;
    QString ImprimeVisualiza;
    vcl::TDateTime ImpressaoBoletoDataBase;
    QString ImpressaoBoletoJustificativa;
    int ImpressaoBoletoValorDocumento = 0;
    int BoletosNovos = 0;

    void FormCreate(vcl::TObject* Sender);
    void FormDestroy(vcl::TObject* Sender);
    void B_NovoClick(vcl::TObject* Sender);
    void B_AlteraClick(vcl::TObject* Sender);
    void B_ExcluiClick(vcl::TObject* Sender);
    void ComboBox1Change(vcl::TObject* Sender);
    void FormShow(vcl::TObject* Sender);
    void FormKeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
    void B_PesquisaClick(vcl::TObject* Sender);
    void DBLookupComboBox1Click(vcl::TObject* Sender);
    void CheckBoxClick(vcl::TObject* Sender);
    void b_BoletoClick(vcl::TObject* Sender);
    void b_exportarClick(vcl::TObject* Sender);
    void B_PrintClick(vcl::TObject* Sender);
    void b_reaberturaClick(vcl::TObject* Sender);
    // Every row's mark: 1 (Selecionar Todos), 0 (Desmarcar Todos) or the
    // opposite (-1, Inverter Seleção).
    void MarcaTodos(int marca);
    // The inconsistency dialog of the current row, modal, released after.
    void MostraInconsistencias();
    // The list as CSV into `arquivo` (".csv" appended): Windows-1252, CR LF.
    void ExportaCSV(const QString& arquivo);

    void Q_Titulo_ReceberBeforeOpen(vcl::TDataSet* DataSet);
    void Q_Titulo_ReceberAfterOpen(vcl::TDataSet* DataSet);
    void Q_Titulo_ReceberAfterInsert(vcl::TDataSet* DataSet);
    void Q_Titulo_ReceberAfterEdit(vcl::TDataSet* DataSet);
    void Q_Titulo_ReceberBeforePost(vcl::TDataSet* DataSet);
    void Q_Titulo_ReceberAfterPost(vcl::TDataSet* DataSet);

    // One problem of a title's boletos; no commit; database errors propagate.
    void InsereInconsistencia(double sequencial_titulo_receber, const QString& msg);
    // Whether the editor may change the issue date of the row.
    bool habilitarDataEmissao(vcl::TDataSet* dataSet);

    // The title sheet of one title: a PDF stored in its anexo row
    // (GeraArquivo 1) or a preview; the query and the report are made on
    // the first call and the logo is loaded once per form.
    void GeraRelatorio(double Chave, vcl::TDateTime Data, int GeraArquivo);
    vcl::TQuery* Q_RelatorioTituloReceber = nullptr;
    vcl::TReport* ppReport_Ocorrencia = nullptr;
    vcl::TReportImage* ppImageLogo = nullptr;

    // Hooks of what later screens fill: the editor's commission and
    // cancelled-settlement lists open with the record.
    std::function<void()> AbreListasEditor;

private:
    void CriaJanela();
    void MontaListagem();
    void LigaNotaTitulo(double titulo, double nota, const vcl::Variant& pedido, bool atualizaPedido);
    bool fechando_ = false;
    // The button "Gerado" shows on the rows that have problems.
    std::unique_ptr<vcl::TcxButtonEditProperties> botaoInconsistencias_;
};

extern TF_Titulo_Receber_Novo* F_Titulo_Receber_Novo;

} // namespace kaldo

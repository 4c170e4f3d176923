// TF_Titulo_Pagar: the payable titles browse ("Título a Pagar"). Its query
// Q_TituloPagar is the payable title record: every title any screen creates,
// changes or deletes passes through it, so the record's rules are the query's
// handlers here. TF_Titulo_Pagar_Detalhe edits the current row.
//
// Other screens hold the browse without showing it:
//   - the merchandise-return wizard: opens Q_Empresa, sets `empresa` (the
//     first company row) and `Chave` := 0 on Q_TituloPagar and opens it, sets
//     utiliza_devolucao, v_EmpresaDevolucao, v_ClienteDevolucao and
//     v_ValorDevolucao, switches the detail's AtivaOuDesativa on and its
//     b_parcela off, appends to Q_TituloPagar, shows the detail modally and
//     reads SEQUENCIAL_TITULO_PAGAR unless the detail's nao_gravou is set;
//   - the incoming-invoice detail: calls RegistraNotaEntradaDetalhe with its
//     MainTable while it exists (a title inserted meanwhile is taken from
//     that invoice row), sets SQL_INICIAL_Filtro := the SQL text of
//     Q_TituloPagar, opens Q_Empresa, sets `chave` (1 for an empty list, or
//     the key of the title to change or delete), `empresa` := 0, `Usuario`
//     and `aberto`, `liquidado`, `vencido` := "S", opens Q_TituloPagar; to
//     create sets titulo := true and inserts; to delete one of its titles sets
//     v_origem := "O" first and deletes through the detail's ExcluiRegistro.
#pragma once

#include "forms/base/C_DetailGrid2.h"
#include "forms/base/C_EntryGrid2.h"
#include "payables/titles/U_Titulo_Pagar_NotaEntrada.h"
#include "platform/ui/DBGrids.h"

namespace vcl {
class TButton;
class TCheckBox;
class TComboBox;
class TDataSource;
class TDBEdit;
class TDBGrid;
class TDBLookupComboBox;
class TDBMemo;
class TDBRadioGroup;
class TEdit;
class TImage;
class TLabel;
class TPanel;
class TQuery;
class TRadioButton;
class TReport;
class TReportCheckBox;
class TReportImage;
class TReportLabel;
class TSpeedButton;
class TUpdateSQL;
}

namespace kaldo {

class TF_Titulo_Pagar_Detalhe;

// The incoming-invoice detail's invoice row while that screen exists: it
// registers its MainTable when it is created and null when it goes.
// A registration of the row alone stands for the whole screen with an empty
// flag (see U_Titulo_Pagar_NotaEntrada.h for the screen's own).
void RegistraNotaEntradaDetalhe(vcl::TDataSet* mainTable);
vcl::TDataSet* NotaEntradaDetalhe();
// Whether the incoming-invoice detail exists (either registration).
bool NotaEntradaExiste();

class TF_Titulo_Pagar : public TF_EntryGrid2 {
    VCL_CLASS(TF_Titulo_Pagar, TF_EntryGrid2)
public:
    explicit TF_Titulo_Pagar(vcl::TComponent* owner);
    ~TF_Titulo_Pagar() override;

    // ---- the search panel
    vcl::TPanel* Panel1 = nullptr;
    vcl::TLabel* Label1 = nullptr;
    vcl::TDBLookupComboBox* Combo_Empresa = nullptr;
    vcl::TLabel* Label2 = nullptr;
    vcl::TComboBox* ComboBox1 = nullptr;   // the search field
    vcl::TLabel* Label3 = nullptr;
    vcl::TComboBox* ComboBox2 = nullptr;   // the operator
    vcl::TLabel* Label4 = nullptr;
    vcl::TEdit* Word_Search = nullptr;
    vcl::TRadioButton* RadioMaiuscula = nullptr;
    vcl::TRadioButton* RadioMinuscula = nullptr;
    vcl::TRadioButton* RadioIdentico = nullptr;
    vcl::TCheckBox* CheckBox1 = nullptr;   // "Abertos"
    vcl::TCheckBox* CheckBox2 = nullptr;   // "Liquidados"
    vcl::TCheckBox* CheckBox3 = nullptr;   // "Vencidos"
    vcl::TCheckBox* CheckBox4 = nullptr;   // "PagFor"
    vcl::TSpeedButton* B_Pesquisa = nullptr;
    vcl::TSpeedButton* B_Recibo = nullptr;
    vcl::TSpeedButton* B_SolicitacaoCheque = nullptr;   // hidden, as designed
    vcl::TImage* Image1 = nullptr;   // PagFor mark: no return pending
    vcl::TImage* Image2 = nullptr;   // PagFor mark: waiting for the return
    vcl::TDBGrid* DBGrid1 = nullptr;

    // ---- datasets
    vcl::TQuery* Q_Empresa = nullptr;
    vcl::TDataSource* DSEmpresa = nullptr;
    vcl::TQuery* Q_TituloPagar = nullptr;
    vcl::TUpdateSQL* UpdateSQL1 = nullptr;
    vcl::TDataSource* DS_TituloPagar = nullptr;
    vcl::TQuery* Q_BloqueiaAlteracaoTitulo = nullptr;
    vcl::TQuery* Q_Ocorrencias = nullptr;
    vcl::TQuery* Q_ValidaEmpresa = nullptr;

    // ---- the listing
    vcl::TReport* ppRelatorio = nullptr;
    vcl::TReportImage* ppImage1 = nullptr;
    vcl::TReportCheckBox* myCheckBox1 = nullptr;
    vcl::TReportCheckBox* myCheckBox2 = nullptr;
    vcl::TReportCheckBox* myCheckBox3 = nullptr;
    vcl::TReportCheckBox* myCheckBox4 = nullptr;
    vcl::TReportLabel* ppLabelEmpresa = nullptr;
    vcl::TReportLabel* ppLabelUsuario = nullptr;
    vcl::TReportLabel* ppTotalValor = nullptr;
    vcl::TReportLabel* ppTotalAberto = nullptr;
    vcl::TReportLabel* ppTotalAtualizado = nullptr;
    vcl::TReportLabel* ppTotalPago = nullptr;

    // ---- public fields read and written by the detail and other screens
    QString Log;
    QString sql_titulo_pagar;
    QString v_origem = QStringLiteral("O");
    bool titulo = false;
    // Kept a bool for the return wizard; the record treats it as 0 / 1.
    bool utiliza_devolucao = false;
    double v_EmpresaDevolucao = 0;
    double v_ClienteDevolucao = 0;
    double v_ValorDevolucao = 0;
    bool v_CadastroContrato = false;
    double v_ValorContrato = 0;
    bool vCapitalGiro = false;
    bool v_atualiza_modalidade = false;

    void FormShow(vcl::TObject* Sender);
    void FormKeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
    void B_PesquisaClick(vcl::TObject* Sender);
    void Combo_EmpresaCloseUp(vcl::TObject* Sender);
    void ComboBox1Change(vcl::TObject* Sender);
    void CheckBox2Click(vcl::TObject* Sender);
    void CheckBox4Click(vcl::TObject* Sender);
    void B_NovoClick(vcl::TObject* Sender);
    void B_AlteraClick(vcl::TObject* Sender);
    void B_ExcluiClick(vcl::TObject* Sender);
    void B_PrintClick(vcl::TObject* Sender);
    void B_ReciboClick(vcl::TObject* Sender);
    void DBGrid1DrawColumnCell(vcl::TObject* Sender, const vcl::TRect& Rect, int DataCol, vcl::TColumn* Column,
                               vcl::TGridDrawState State);

    // ---- the record's rules
    void Q_TituloPagarBeforeOpen(vcl::TDataSet* DataSet);
    void Q_TituloPagarAfterOpen(vcl::TDataSet* DataSet);
    void Q_TituloPagarAfterInsert(vcl::TDataSet* DataSet);
    void Q_TituloPagarBeforePost(vcl::TDataSet* DataSet);
    void Q_TituloPagarAfterPost(vcl::TDataSet* DataSet);
    void Q_TituloPagarAfterEdit(vcl::TDataSet* DataSet);
    void Q_TituloPagarBeforeDelete(vcl::TDataSet* DataSet);
    // A new "Outras Despesas" row whose emission date the user may type.
    bool habilitarDataEmissao(vcl::TDataSet* dataSet);

    // Writes `log` to the audit log (through the library's audit writer) when
    // the audit is on, then empties it; nothing of this screen calls it yet.
    void Registra_Log_Kaldo(QString& log, const QString& action, const QString& form);

private:
    void MontaListagem();
    void AjustaOrigens();
};

extern TF_Titulo_Pagar* F_Titulo_Pagar;

} // namespace kaldo

#include "payables/titles/U_Titulo_Pagar_Detalhe.h"

// TF_LayoutNotaFiscal ("Layout Nota Fiscal"): the pre-printed invoice
// layouts, the paper form of the printer (SetCustomForm, SetFormToPrinter),
// and TF_LayoutNotaFiscalDetalhe ("Detalhes Layout Nota Fiscal"), whose
// "A&brir Arquivo" opens the template designer on the layout with the note,
// item and withholding-receipt pipelines the centre prints with.
#pragma once

#include "forms/base/C_DetailGrid5.h"
#include "forms/base/C_EntryGrid5.h"

namespace vcl {
class TDataSource;
class TDBEdit;
class TDBText;
class TGroupBox;
class TLabel;
class TReport;
class TReportDesigner;
class TUpdateSQL;
}

namespace kaldo {

class TF_LayoutNotaFiscalDetalhe : public TF_DetailGrid5 {
    VCL_CLASS(TF_LayoutNotaFiscalDetalhe, TF_DetailGrid5)
public:
    TF_LayoutNotaFiscalDetalhe(vcl::TComponent* owner, vcl::TDataSource* lista);

    vcl::TLabel* Label1 = nullptr;
    vcl::TDBText* DBTextCodigo = nullptr;
    vcl::TLabel* Label2 = nullptr;
    vcl::TDBEdit* DBEditDescricao = nullptr;
    vcl::TGroupBox* GroupBox1 = nullptr;
    vcl::TButton* B_AbrirArquivo = nullptr;
    vcl::TQuery* ppQ_Reports = nullptr;
    vcl::TUpdateSQL* ppUPD_Reports = nullptr;
    vcl::TQuery* Q_NotaFiscal = nullptr;
    vcl::TDataSource* DS_NotaFiscal = nullptr;
    vcl::TQuery* Q_ItemNota = nullptr;
    vcl::TDataSource* DS_ItemNota = nullptr;
    vcl::TQuery* Q_Imprime_Comprovante_Retencao = nullptr;
    vcl::TDataSource* DS_Imprime_Comprovante_Retencao = nullptr;
    vcl::TReport* CurrentReport = nullptr;
    vcl::TReportDesigner* RB_Designer = nullptr;

    void B_AbrirArquivoClick(vcl::TObject* Sender);
    void DesignReport();
    void LoadReport();
    void NewReport();
    void DestroiFonteDados();
    void AtualizaQuerysReport();
    void DesignerClose(vcl::TReportDesigner* Sender, bool& CanClose);

    // The printer the layouts are designed for: setting "ImpressoraLayout" of
    // [Software\Kaldo\Impressao], default "Epson LX-300".
    static QString ImpressoraLayout();

private:
    vcl::TDataSource* lista_;
};

class TF_LayoutNotaFiscal : public TF_EntryGrid5 {
    VCL_CLASS(TF_LayoutNotaFiscal, TF_EntryGrid5)
public:
    explicit TF_LayoutNotaFiscal(vcl::TComponent* owner);
    ~TF_LayoutNotaFiscal() override;

    vcl::TDBGrid* DBGrid1 = nullptr;

    // Width and height in whole centimetres.
    void SetCustomForm(const QString& FormName, int width, int height);
    void SetFormToPrinter(const QString& FormName);

    void FormCreateLayout(vcl::TObject* Sender);
    void FormShowLayout(vcl::TObject* Sender);
    void MainTableAfterInsert(vcl::TDataSet* DataSet);
};

extern TF_LayoutNotaFiscal* F_LayoutNotaFiscal;
extern TF_LayoutNotaFiscalDetalhe* F_LayoutNotaFiscalDetalhe;

} // namespace kaldo

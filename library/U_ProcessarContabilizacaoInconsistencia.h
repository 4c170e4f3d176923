// TF_ProcessarContabilizacaoInconsistencia: the list of the session's failed
// on-line accounting postings that the error handler shows, with its report.
#pragma once

#include "forms/base/C_Form5.h"

#include <memory>

namespace vcl {
class TcxGrid;
class TcxGridDBColumn;
class TcxGridDBTableView;
class TDataSource;
class TQuery;
class TReport;
class TReportBand;
class TReportBody;
class TReportLabel;
// Only declared here, which is enough for a unique_ptr member as long as the destructor is defined
// where the type is complete.
class TReportPipeline;
}

namespace kaldo {

// The raw pointers are components created with an owner, the form or one of its parts, which frees
// them; do not delete them by hand.
class TF_ProcessarContabilizacaoInconsistencia : public TF_Single_Form5 {
    VCL_CLASS(TF_ProcessarContabilizacaoInconsistencia, TF_Single_Form5)
public:
    explicit TF_ProcessarContabilizacaoInconsistencia(vcl::TComponent* owner);
    // Defined in the .cpp, where TReportPipeline is complete; a destructor defaulted here would
    // not compile.
    ~TF_ProcessarContabilizacaoInconsistencia() override;

    vcl::TSpeedButton* B_Imprime = nullptr;
    vcl::TcxGrid* cxGrid1 = nullptr;
    vcl::TcxGridDBTableView* cxGrid1DBTableView1 = nullptr;
    vcl::TcxGridDBColumn* cxGrid1DBTableView1CODIGO_EMPRESA = nullptr;
    vcl::TcxGridDBColumn* cxGrid1DBTableView1DATA = nullptr;
    vcl::TcxGridDBColumn* cxGrid1DBTableView1CHAVE = nullptr;
    vcl::TcxGridDBColumn* cxGrid1DBTableView1ESPECIE = nullptr;
    vcl::TcxGridDBColumn* cxGrid1DBTableView1DOCUMENTO = nullptr;
    vcl::TcxGridDBColumn* cxGrid1DBTableView1DESCRICAO = nullptr;
    vcl::TDataSource* DS_Inconsistencia = nullptr;
    vcl::TQuery* Q_Inconsistencia = nullptr;
    vcl::TReport* Relatorio = nullptr;
    // The one member the form owns through a smart pointer; the report merely points to it.
    std::unique_ptr<vcl::TReportPipeline> Q_Relatorio;
    vcl::TReportLabel* pplbEmpresa = nullptr;
    vcl::TReportLabel* pplbPeriodo = nullptr;

    // Header texts of the report, read at each print; they do not restrict the rows.
    QString sEmpresaContabil;
    QString sPeriodoContabil;

    void FormCreate(vcl::TObject* Sender);
    void FormShow(vcl::TObject* Sender);
    void B_ImprimeClick(vcl::TObject* Sender);
    void RelatorioBeforePrint(vcl::TReportBody* Sender);

private:
    // Called once, by the constructor, after DS_Inconsistencia has its dataset.
    void MontaRelatorio();
};

extern TF_ProcessarContabilizacaoInconsistencia* F_ProcessarContabilizacaoInconsistencia;

} // namespace kaldo

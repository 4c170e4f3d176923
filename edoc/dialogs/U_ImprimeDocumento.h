// TF_ImprimeDocumento ("Impressão de Documentos"): a document model the user
// reaches, its parameters as controls built at run time, and the document
// viewed or printed: report models through the band engine (our template
// format), word-processor models (.odt, .docx; .doc and .rtf converted
// first) through our placeholder merge, one document per record.
#pragma once

#include "forms/base/C_Print_Form5.h"

#include <vector>

namespace vcl {
class TDataSource;
class TEdit;
class TGroupBox;
class TImageList;
class TLabel;
class TParams;
class TQuery;
class TReport;
class TSpeedButton;
class TWinControl;
}

namespace kaldo {

class TF_ImprimeDocumento : public TF_Print_Form5 {
    VCL_CLASS(TF_ImprimeDocumento, TF_Print_Form5)
public:
    explicit TF_ImprimeDocumento(vcl::TComponent* owner);
    ~TF_ImprimeDocumento() override;

    vcl::TLabel* Label1 = nullptr;
    vcl::TEdit* edtDocumento = nullptr;
    vcl::TSpeedButton* btnDocumento = nullptr;
    vcl::TLabel* lblDocumento = nullptr;
    vcl::TGroupBox* gbParametros = nullptr;
    vcl::TQuery* qryParametros = nullptr;
    vcl::TQuery* Q_Reports = nullptr;
    vcl::TDataSource* ppDS_Reports = nullptr;
    vcl::TImageList* ImageList1 = nullptr;

    QString NovoDocumento;
    QString AntigoDocumento;
    QString DiretorioTemp;
    vcl::TReport* CurrentReport = nullptr;
    // The documents of the last word-processor run, in order (our stand-in of
    // the automation's document arrays).
    std::vector<QString> DocOpenOffice;

    void ImprimeDocumentoSemTela(vcl::TParams& Params, vcl::TObject* Sender, double ID);
    void VisualizaDocumentoSemTela(vcl::TParams& Params, vcl::TObject* Sender, double ID);

    void FormClose(vcl::TObject* Sender, vcl::TCloseAction& Action);
    void btnDocumentoClick(vcl::TObject* Sender);
    void edtDocumentoChange(vcl::TObject* Sender);
    void edtDocumentoEnter(vcl::TObject* Sender);
    void edtDocumentoExit(vcl::TObject* Sender);
    void edtDocumentoKeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
    void gbParametrosEnter(vcl::TObject* Sender);
    void B_VisualizaClick(vcl::TObject* Sender);
    void PesquisaParametroClick(vcl::TObject* Sender);
    void PesquisaListaClick(vcl::TObject* Sender);
    void ParametroExit(vcl::TObject* Sender);
    void ParametroKeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
    void ParametroListaKeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);

    void CriarParametros(const QString& modelo);
    void LimparParametros();
    QString SQLPesquisaParametro(const QString& modelo, const QString& parametro);
    void CriarConsultas(const QString& tipo, const QString& modelo);
    void LiberarConsultas(const QString& modelo);
    void CarregarParametrosConsultas(const QString& modelo);
    void CriarRelatorio();
    void VisualizarRelatorio(const QString& modelo);
    void ImprimirRelatorio(const QString& modelo);
    QString DetectarEditor();
    void VisualizarDocumento(vcl::TObject* Sender, const QString& modelo);
    void ImprimirDocumento(vcl::TObject* Sender, const QString& modelo);
    bool GerarDocumentoOpenOffice(vcl::TObject* Sender, const QString& modelo);
    void ImprimirOpenOffice(vcl::TObject* Sender, const QString& modelo);
    void MesclarDocumento(const QString& arquivo, const QString& editor);
    void FecharEditores();

    // The names of the run-time datasets of the current model's data queries.
    QStringList NomesConsultas() const { return nomesConsultas_; }

private:
    void Executar(vcl::TObject* Sender);
    void SemTela(vcl::TParams& Params, vcl::TObject* Sender, double ID);
    // The parameter values that a search SQL names, as binds.
    void VinculaParametros(vcl::TQuery& q, const QString& exceto);
    void AjustaAltura(int acrescimo);
    vcl::TWinControl* ControleParametro(const QString& nome) const;
    QString ArquivoModelo() const;
    QStringList nomesConsultas_;
    std::vector<vcl::TComponent*> controles_;
    int topoParametro_ = 0;
};

extern TF_ImprimeDocumento* F_ImprimeDocumento;

// A document model's stored file name without any folder part; empty when
// nothing valid is left.
QString NomeArquivoModelo(const QString& nome);

// Writes a model's bytes to `arquivo` and answers the file the merge reads:
// a .doc or .rtf model turned into .docx in `pasta`. Empty when such a model
// finds no converter, which the user is told.
QString GravarModeloOffice(const QByteArray& modelo, const QString& arquivo, const QString& pasta);

} // namespace kaldo

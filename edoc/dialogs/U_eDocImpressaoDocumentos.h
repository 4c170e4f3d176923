// TF_eDocImpressaoDocumentos ("Impressão de Documentos"): the documents that
// go with the CT-e the centre put into KALDO.CLAUSULA_IN key 16: the
// contract of service provision and the carrier's declaration (document
// models filled per CT-e, key 17), the freight letter and the trip's fuel
// orders (reports of the centre).
#pragma once

#include "forms/base/C_Print_Form5.h"

#include <vector>

namespace vcl {
class TCheckBox;
class TDataSet;
class TQuery;
class TReport;
}

namespace kaldo {

class TF_eDocImpressaoDocumentos : public TF_Print_Form5 {
    VCL_CLASS(TF_eDocImpressaoDocumentos, TF_Print_Form5)
public:
    explicit TF_eDocImpressaoDocumentos(vcl::TComponent* owner);
    ~TF_eDocImpressaoDocumentos() override;

    vcl::TCheckBox* chkCartaFrete = nullptr;
    vcl::TCheckBox* chkAbastecimento = nullptr;
    vcl::TCheckBox* chkContrato = nullptr;
    vcl::TCheckBox* chkDeclaracao = nullptr;
    vcl::TQuery* ppQ_Reports = nullptr;

    QString Software;   // "OPENOFFICE" (our placeholder merge) or "NENHUM"
    int cont = 0;       // documents produced in the current run
    QString DiretorioTemp;
    vcl::TReport* CurrentReport = nullptr;
    // The documents of the run, in order.
    std::vector<QString> DocOpenOffice;

    void FormShow(vcl::TObject* Sender);
    void FormClose(vcl::TObject* Sender, vcl::TCloseAction& Action);
    void B_VisualizaClick(vcl::TObject* Sender);
    QString DetectarEditor();
    void IniciarOpenOffice();
    void CriarConsultas(const QString& tipo, const QString& modelo);
    void LiberarConsultas(const QString& modelo);
    void AtualizarDetalhes(vcl::TDataSet* DataSet);
    void VisualizarRelatorio(const QString& modelo);
    void ImprimirRelatorio(const QString& modelo);
    void VisualizarDocumento(vcl::TObject* Sender, const QString& modelo);
    void ImprimirDocumento(vcl::TObject* Sender, const QString& modelo);
    bool GerarDocumentoOpenOffice(vcl::TObject* Sender, const QString& modelo);
    void MesclarDocumento(const QString& arquivo, const QString& modelo);
    void ImprimirOpenOffice(vcl::TObject* Sender, const QString& modelo);
    void FecharEditores();

    // The run-time data queries of the current model ("RBspd_" + name).
    QStringList NomesConsultas() const { return nomesConsultas_; }

private:
    void CarregaModelo(const QString& modelo);
    QString ArquivoModelo() const;
    QStringList nomesConsultas_;
};

extern TF_eDocImpressaoDocumentos* F_eDocImpressaoDocumentos;

} // namespace kaldo

// TF_eDocContingenciaEPEC: the NF-e issued in EPEC contingency that the
// authority has not authorised yet, transmitted again through the centre's
// resolve (optionally rebuilt from their origin first).
#pragma once

#include "forms/base/C_DetailGrid5.h"

namespace vcl {
class TBitBtn;
class TcxGrid;
class TcxGridDBTableView;
class TDataSource;
class TLabel;
class TPanel;
class TQuery;
class TRichEdit;
class TSpeedButton;
class TDataSet;
}

namespace kaldo {

class TF_eDocContingenciaEPEC : public TF_DetailGrid5 {
    VCL_CLASS(TF_eDocContingenciaEPEC, TF_DetailGrid5)
public:
    explicit TF_eDocContingenciaEPEC(vcl::TComponent* owner);
    ~TF_eDocContingenciaEPEC() override;

    vcl::TQuery* Q_Nota = nullptr;
    vcl::TDataSource* DS_Nota = nullptr;
    vcl::TcxGrid* cxGridNFe = nullptr;
    vcl::TcxGridDBTableView* cxGridNFeTB = nullptr;
    vcl::TPanel* pnlBotoes = nullptr;
    vcl::TLabel* lblTransm = nullptr;
    vcl::TLabel* lblTransmQTD = nullptr;
    vcl::TLabel* lblAutorizados = nullptr;
    vcl::TLabel* lblAutorizadosQTD = nullptr;
    vcl::TLabel* lblErros = nullptr;
    vcl::TLabel* lblErrosQTD = nullptr;
    vcl::TBitBtn* btnLocaliza = nullptr;
    vcl::TBitBtn* btnTransmitir = nullptr;
    vcl::TBitBtn* btnResolver = nullptr;
    vcl::TBitBtn* btnExportarExcel = nullptr;
    vcl::TSpeedButton* b_SelecionarTodos = nullptr;
    vcl::TSpeedButton* b_DesmarcarTodos = nullptr;
    vcl::TSpeedButton* b_InverterSelecao = nullptr;
    vcl::TRichEdit* RichProgresso = nullptr;

    bool vEnviandoSefaz = false;
    int qtdEnvio = 0;
    // The centre's company: the list shows only its notes.
    double codigoEmpresa = 0;

    void FormCreate(vcl::TObject* Sender);
    void FormShow(vcl::TObject* Sender);
    void Q_NotaAfterOpen(vcl::TDataSet* DataSet);
    void Q_NotaAfterScroll(vcl::TDataSet* DataSet);
    void btnLocalizaClick(vcl::TObject* Sender);
    void btnTransmitirClick(vcl::TObject* Sender);
    void btnResolverClick(vcl::TObject* Sender);
    void B_GravaEPECClick(vcl::TObject* Sender);
    void B_SairEPECClick(vcl::TObject* Sender);
    void btnExportarExcelClick(vcl::TObject* Sender);
    void b_SelecionarTodosClick(vcl::TObject* Sender);
    void b_DesmarcarTodosClick(vcl::TObject* Sender);
    void b_InverterSelecaoClick(vcl::TObject* Sender);
    // Rebuilds one note and its items from their origin.
    void regerarNota(double id_nota_fiscal);

private:
    void transmitir(bool regerar);
    void marcar(int modo);   // 1 all, 0 none, -1 invert
    void atualizarContadores();
};

extern TF_eDocContingenciaEPEC* F_eDocContingenciaEPEC;

} // namespace kaldo

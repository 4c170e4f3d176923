// TF_Inutilizacao_CTe ("Inutilização CTe"): invalidates a range of CT-e
// numbers of one series for a chosen company and issuer (a carrier entity
// that issues transport documents) through the document server, and keeps
// the accepted ranges in KALDO_FIS.CTE_INUTILIZACAO. The connection, the
// reply's reading and the storing are those of the NF-e screen.
#pragma once

#include "forms/base/C_DetailGrid5.h"

namespace vcl {
class TDataSet;
class TcxGrid;
class TcxGridDBTableView;
class TDataSource;
class TDBEdit;
class TDBLookupComboBox;
class TIdHTTP;
class TLabel;
class TNumEdit;
class TPanel;
class TSpeedButton;
class TUpdateSQL;
}

namespace kaldo {

class TF_Inutilizacao_CTe : public TF_DetailGrid5 {
    VCL_CLASS(TF_Inutilizacao_CTe, TF_DetailGrid5)
public:
    explicit TF_Inutilizacao_CTe(vcl::TComponent* owner);
    ~TF_Inutilizacao_CTe() override;

    vcl::TPanel* Panel1 = nullptr;
    vcl::TDBEdit* DBEdit1 = nullptr;   // SERIE
    vcl::TDBEdit* DBEdit2 = nullptr;   // NUMERO_INICIAL
    vcl::TDBEdit* DBEdit3 = nullptr;   // NUMERO_FINAL
    vcl::TDBEdit* DBEdit4 = nullptr;   // MOTIVO
    vcl::TDBLookupComboBox* DBLookupComboBox1 = nullptr;   // the company
    vcl::TNumEdit* edtEmitente = nullptr;                  // the issuer's entity code
    vcl::TSpeedButton* sbEmitente = nullptr;
    vcl::TLabel* lblEmitente = nullptr;
    vcl::TcxGrid* cxGrid1 = nullptr;
    vcl::TcxGridDBTableView* cxGrid1DBTableView1 = nullptr;
    vcl::TQuery* Q_Empresa = nullptr;
    vcl::TDataSource* DS_Empresa = nullptr;
    vcl::TQuery* Q_inutilizacaoCTe = nullptr;
    vcl::TDataSource* DS_inutilizacaoCTe = nullptr;
    vcl::TUpdateSQL* upd_inutilizacaoCTe = nullptr;
    vcl::TQuery* Q_Inutilizacoes = nullptr;
    vcl::TDataSource* DS_Inutilizacoes = nullptr;
    vcl::TQuery* Q_BuscaEntidade = nullptr;
    vcl::TIdHTTP* IdHTTP1 = nullptr;
    QString ServerURL;
    // The issuer the centre hands over (FEmitente_CTe); 0: the company's own.
    double emitenteInicial = 0;

    void FormShow(vcl::TObject* Sender);
    void B_GravaClick(vcl::TObject* Sender);
    void inutiliza();
    void inutilizarFaixaCTe(const QString& inicial, const QString& final_, double empresa, const QString& serie,
                            const QString& motivo);
    void validaException(const QString& retorno);
    void validaRetornoInutilizacao(const QString& retorno);
    void setarEmitenteDefault();
    void atualizaGrid();
    void Q_inutilizacaoCTeAfterInsert(vcl::TDataSet* DataSet);
    void Q_inutilizacaoCTeBeforePost(vcl::TDataSet* DataSet);
    void sbEmitenteClick(vcl::TObject* Sender);
    void edtEmitenteExit(vcl::TObject* Sender);
    void edtEmitenteKeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
    void DBLookupComboBox1CloseUp(vcl::TObject* Sender);
    void gerenciaChamadaInutilizacao(double codigoEmpresa, double id_entidade);

    // The unit's values: the default issuer of the chosen company (0: none),
    // the last protocol and reply text.
    static double emitenteDefault();
    static QString protocolo();
    static QString retorno();
};

extern TF_Inutilizacao_CTe* F_Inutilizacao_CTe;

} // namespace kaldo

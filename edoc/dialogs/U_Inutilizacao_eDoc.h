// TF_Inutilizacao_eDoc ("Inutilização"): invalidates a range of NF-e or NFS-e
// numbers of one series at the tax authority through the document server,
// with its own client and its own copy of the company's server settings, and
// keeps the accepted ranges in KALDO_MAT.INUTILIZACAO_NFE.
#pragma once

#include "forms/base/C_DetailGrid5.h"

namespace vcl {
class TComboBox;
class TDataSet;
class TcxGrid;
class TcxGridDBTableView;
class TDataSource;
class TDBEdit;
class TIdHTTP;
class TLabel;
class TPanel;
class TUpdateSQL;
}

namespace kaldo {

class TF_Inutilizacao_eDoc : public TF_DetailGrid5 {
    VCL_CLASS(TF_Inutilizacao_eDoc, TF_DetailGrid5)
public:
    explicit TF_Inutilizacao_eDoc(vcl::TComponent* owner);
    ~TF_Inutilizacao_eDoc() override;

    vcl::TPanel* Panel1 = nullptr;
    vcl::TLabel* Label1 = nullptr;
    vcl::TLabel* Label2 = nullptr;
    vcl::TLabel* Label3 = nullptr;
    vcl::TLabel* Label4 = nullptr;
    vcl::TLabel* Label5 = nullptr;
    vcl::TDBEdit* DBEdit1 = nullptr;   // SERIE
    vcl::TDBEdit* DBEdit2 = nullptr;   // NUMERO_INICIAL
    vcl::TDBEdit* DBEdit3 = nullptr;   // NUMERO_FINAL
    vcl::TDBEdit* DBEdit4 = nullptr;   // MOTIVO
    vcl::TComboBox* cmbOperacao = nullptr;
    vcl::TcxGrid* cxGrid1 = nullptr;
    vcl::TcxGridDBTableView* cxGrid1DBTableView1 = nullptr;
    vcl::TQuery* Q_Inutilizacoes = nullptr;
    vcl::TDataSource* DS_Inutilizacoes = nullptr;
    vcl::TQuery* Q_inutilizacaoEdoc = nullptr;
    vcl::TDataSource* DS_inutilizacaoEdoc = nullptr;
    vcl::TUpdateSQL* upd_inutilizacaoEdoc = nullptr;
    vcl::TIdHTTP* IdHTTP1 = nullptr;
    QString ServerURL;

    void setarTipoInutilizacao(double pnota_servico_eletronica);
    void FormShow(vcl::TObject* Sender);
    void B_GravaClick(vcl::TObject* Sender);
    void inutiliza();
    void inutilizarFaixa(const QString& inicial, const QString& final_, double empresa, const QString& serie,
                         const QString& motivo);
    void validaException(const QString& retorno);
    void validaRetornoInutilizacao(const QString& retorno);
    void setarProtocolo(const QString& numero_protocolo);
    void setarRetorno(const QString& retorno_edoc);
    void Q_inutilizacaoEdocAfterInsert(vcl::TDataSet* DataSet);
    void cmbOperacaoKeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
    void cmbOperacaoKeyPress(vcl::TObject* Sender, vcl::Char& Key);

    // The unit's values: the NFS-e flag, the last protocol and reply text.
    static double notaServicoEletronica();
    static QString protocolo();
    static QString retorno();
};

extern TF_Inutilizacao_eDoc* F_Inutilizacao_eDoc;

} // namespace kaldo

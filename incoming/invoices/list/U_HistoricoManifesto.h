// TF_HistoricoManifesto: "Histórico de Manifestação do Destinatário", the
// manifest events of one access key with the server's answer of each; read
// only, "&Sincronizar" reads the history again.
#pragma once

#include "forms/base/C_DetailGrid5.h"

namespace vcl {
class TcxGrid;
class TcxGridDBTableView;
class TDataSource;
class TDBMemo;
class TUpdateSQL;
} // namespace vcl

namespace kaldo {

class TF_HistoricoManifesto : public TF_DetailGrid5 {
    VCL_CLASS(TF_HistoricoManifesto, TF_DetailGrid5)
public:
    explicit TF_HistoricoManifesto(vcl::TComponent* owner);
    ~TF_HistoricoManifesto() override;

    QString chave;
    vcl::TQuery* Q_Historico = nullptr;
    vcl::TUpdateSQL* Upd_Historico = nullptr;   // never applied
    vcl::TDataSource* DS_Historico = nullptr;
    vcl::TcxGrid* cxGrid1 = nullptr;
    vcl::TcxGridDBTableView* cxGrid1DBTableView1 = nullptr;
    vcl::TDBMemo* DBMemo1 = nullptr;   // webservice_retorno

    void B_GravaClick(vcl::TObject* Sender);
};

extern TF_HistoricoManifesto* F_HistoricoManifesto;

} // namespace kaldo

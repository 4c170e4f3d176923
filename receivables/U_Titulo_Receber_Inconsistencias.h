// TF_Titulo_Receber_Inconsistencias ("Detalhes Inconsistência"): the
// problems recorded for one receivable title while its boletos were being
// generated, in the order they were recorded. It shows the titles browse's
// current row.
#pragma once

#include "forms/base/C_DetailGrid7.h"

namespace vcl {
class TcxGrid;
class TcxGridDBBandedTableView;
class TcxGridColumn;
class TDataSource;
class TQuery;
}

namespace kaldo {

class TF_Titulo_Receber_Inconsistencias : public TCF_DetailGrid7 {
    VCL_CLASS(TF_Titulo_Receber_Inconsistencias, TCF_DetailGrid7)
public:
    explicit TF_Titulo_Receber_Inconsistencias(vcl::TComponent* owner);
    ~TF_Titulo_Receber_Inconsistencias() override;

    vcl::TcxGrid* grd_Inconsistencias = nullptr;
    vcl::TcxGridDBBandedTableView* view_Inconsistencias = nullptr;
    vcl::TcxGridColumn* view_InconsistenciasMENSAGEM = nullptr;
    vcl::TcxGridColumn* view_InconsistenciasID_TITULO_RECEB_INCONSISTENCIA = nullptr;
    vcl::TcxGridColumn* view_InconsistenciasSEQUENCIAL_TITULO_RECEBER = nullptr;
    vcl::TQuery* Q_Inconsistencias = nullptr;
    vcl::TDataSource* DS_Inconsistencias = nullptr;

    void FormShow(vcl::TObject* Sender);
};

extern TF_Titulo_Receber_Inconsistencias* F_Titulo_Receber_Inconsistencias;

} // namespace kaldo

// The conference DANFE's layout, shared by the NF-e text run (TF_NFe) and the
// electronic-document centre: one group (and page) per note, its items in the
// detail band and its instalments in the group header.
#pragma once

#include <QString>

namespace vcl {
class TDataSet;
class TReport;
class TReportBand;
class TReportGroup;
class TReportImage;
}

namespace kaldo {

struct TDanfeConferencia {
    vcl::TReportImage* logo = nullptr;      // 27 x 25 mm frame of the page header
    vcl::TReportBand* cabecalho = nullptr;  // page header
    vcl::TReportGroup* grupo = nullptr;     // on ID_NOTA_FISCAL, a new page per note
    vcl::TReportBand* detalhe = nullptr;    // holds the items sub-report
};

// The select list and joins of the note query (VW_NFE2 and our header view),
// without its WHERE: callers add the selection list they read.
QString DanfeConferenciaColunas();

// Builds the bands on `relatorio` (paper, margins and pipeline are the
// caller's): `nf` one row per note with DanfeConferenciaColunas' columns,
// `itens` and `fatura` the current note's items and instalments.
TDanfeConferencia MontaDanfeConferencia(vcl::TReport* relatorio, vcl::TDataSet* nf, vcl::TDataSet* itens,
                                        vcl::TDataSet* fatura);

} // namespace kaldo

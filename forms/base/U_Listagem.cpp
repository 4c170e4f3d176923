/*
 * Prints a browse grid as a listing: the constructor prepares a header band and a detail band, and
 * CriaRelatorio describes the grid's visible columns for MontaColunasListagem to lay out on them.
 * The columns must be built before the report is shown or printed.
 */
#include "forms/base/U_Listagem.h"

#include "platform/ui/DBGrids.h"

namespace kaldo {

using namespace vcl;

TF_Listagem* F_Listagem = nullptr;

TF_Listagem::TF_Listagem(TComponent* owner) : TF_Relatorio_Default(owner) {
    SetName(QStringLiteral("F_Listagem"));
    ColumnHeaderBand1 = new TReportBand(this, TBandKind::ColumnHeader);
    ColumnHeaderBand1->SetName(QStringLiteral("ColumnHeaderBand1"));
    ColumnHeaderBand1->SetHeight(6);
    ColumnHeaderBand1->SetColor(QColor(192, 192, 192));
    DetailBand1 = new TReportBand(this, TBandKind::Detail);
    DetailBand1->SetName(QStringLiteral("DetailBand1"));
    DetailBand1->SetHeight(5);
    QRShape1->SetEnabled(false);
    QRShape2->SetEnabled(false);
}

TF_Listagem::~TF_Listagem() {
    // Cleared only when it points at this object, so destroying one listing does not lose another.
    if (F_Listagem == this) F_Listagem = nullptr;
}

void TF_Listagem::CriaRelatorio(TDBGrid* Grid) {
    std::vector<TColunaListagem> colunas;
    for (int i = 0; i < Grid->Columns()->Count(); ++i) {
        TColumn* c = Grid->Columns()->Items(i);
        if (!c->Visible()) continue;
        // Title and cells keep their separate alignments; the last value, the display format,
        // stays empty.
        colunas.push_back({c->Title()->Caption(), c->Width(), c->FieldName(),
                           AlinhamentoRelatorio(c->Title()->Alignment()), AlinhamentoRelatorio(c->Alignment()), QString()});
    }
    MontaColunasListagem(this, ColumnHeaderBand1, DetailBand1, Grid->DataSet(), colunas,
                         {QRLabel5, QRSysData1, QRLabel6, QRSysData2});
}

} // namespace kaldo

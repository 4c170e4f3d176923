/*
 * Turns three kinds of grid into the same printed listing. Each CriaRelatorio overload gathers
 * column descriptions, from a plain grid directly or from a view through DaVisao, and hands them
 * with the grid's data set to MontaColunasListagem. Alignment comes from the field's data type and
 * not from the grid's own settings. The bands made in the constructor are shared by the overloads.
 */
#include "forms/base/U_Listagem5.h"

#include "forms/base/U_Relatorio_Default.h"

#include "platform/ui/DBGrids.h"
#include "platform/ui/cxGrid.h"

namespace kaldo {

using namespace vcl;

TF_Listagem5* F_Listagem5 = nullptr;

namespace {

bool Numerico(TFieldType t) {
    switch (t) {
    case ftSmallint: case ftInteger: case ftWord: case ftFloat: case ftCurrency: case ftBCD: case ftLargeint:
        return true;
    default:
        return false;
    }
}

// The flag daVisao widens the right-aligned set: an ftString column gives Right from a view but
// Left from a plain grid, while an ftInteger column gives Right from both. A column without a
// field falls back to Left.
TTextAlign Alinhamento(const TField* f, bool daVisao) {
    if (!f) return TTextAlign::Left;
    const TFieldType t = f->DataType();
    if (Numerico(t)) return TTextAlign::Right;
    // A date column reads as ftDate: it counts among the date-time fields.
    if (daVisao && (t == ftString || t == ftWideString || t == ftDateTime || t == ftDate)) return TTextAlign::Right;
    return TTextAlign::Left;
}

// Appends to colunas in view order without clearing it, so callers pass an empty vector.
void DaVisao(TcxCustomGridTableView* v, bool soVisiveis, std::vector<TColunaListagem>& colunas) {
    for (int i = 0; i < v->ColumnCount(); ++i) {
        TcxGridColumn* c = v->Columns(i);
        if (soVisiveis && !c->Visible()) continue;
        const TTextAlign a = Alinhamento(c->DataBinding()->Field(), true);
        QString formato;
        // The format is taken from the column's editor: currency is tried first, then date, and
        // with another editor it stays empty.
        if (auto* p = c->PropertiesAs<TcxCurrencyEditProperties>()) formato = p->DisplayFormat();
        else if (auto* d = c->PropertiesAs<TcxDateEditProperties>()) formato = d->DisplayFormat();
        colunas.push_back({c->Caption(), c->Width(), c->DataBinding()->FieldName(), a, a, formato});
    }
}

} // namespace

TF_Listagem5::TF_Listagem5(TComponent* owner) : TF_Relatorio_Default5(owner) {
    SetName(QStringLiteral("F_Listagem5"));
    DetailBand1 = new TReportBand(this, TBandKind::Detail);
    DetailBand1->SetName(QStringLiteral("DetailBand1"));
    DetailBand1->SetHeight(5);
    ColumnHeaderBand1 = new TReportBand(this, TBandKind::ColumnHeader);
    ColumnHeaderBand1->SetName(QStringLiteral("ColumnHeaderBand1"));
    ColumnHeaderBand1->SetHeight(6);
}

TF_Listagem5::~TF_Listagem5() {
    if (F_Listagem5 == this) F_Listagem5 = nullptr;
}

void TF_Listagem5::CriaRelatorio(TDBGrid* Grid) {
    std::vector<TColunaListagem> colunas;
    for (int i = 0; i < Grid->Columns()->Count(); ++i) {
        TColumn* c = Grid->Columns()->Items(i);
        // Title and cells share this one alignment, so a heading stands over its values.
        const TTextAlign a = Alinhamento(c->Field(), false);
        colunas.push_back({c->Title()->Caption(), c->Width(), c->FieldName(), a, a, QString()});
    }
    MontaColunasListagem(this, ColumnHeaderBand1, DetailBand1, Grid->DataSet(), colunas,
                         {QRLabel5, QRSysData1, QRLabel6, QRSysData2});
}

void TF_Listagem5::CriaRelatorio(TcxGridDBTableView* cxGridTV) {
    std::vector<TColunaListagem> colunas;
    // With false, hidden columns are listed too; the banded overload passes true and leaves them
    // out.
    DaVisao(cxGridTV, false, colunas);
    MontaColunasListagem(this, ColumnHeaderBand1, DetailBand1, cxGridTV->DataController()->DataSet(), colunas,
                         {QRLabel5, QRSysData1, QRLabel6, QRSysData2});
}

void TF_Listagem5::CriaRelatorio(TcxGridDBBandedTableView* cxGridBDTV) {
    std::vector<TColunaListagem> colunas;
    DaVisao(cxGridBDTV, true, colunas);
    MontaColunasListagem(this, ColumnHeaderBand1, DetailBand1, cxGridBDTV->DataController()->DataSet(), colunas,
                         {QRLabel5, QRSysData1, QRLabel6, QRSysData2});
}

} // namespace kaldo

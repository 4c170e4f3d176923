// The grid export of U_KALDO (U_KALDO_Arquivos.h). Kept apart from the other
// file routines: only what exports a grid needs the spreadsheet writers.
#include "core/U_KALDO_Arquivos.h"

#include "platform/sys/Spreadsheet.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/cxGrid.h"

#include <QDateTime>
#include <QFileInfo>

#include <cmath>

namespace kaldo {

namespace {

// Values keep their type, numbers and dates included; a column whose cells
// show something else than the value (a tick, a text of the screen's own)
// exports what it shows.
vcl::SpreadsheetCell Celula(const vcl::TcxGridRow& linha, vcl::TcxGridColumn* coluna) {
    using vcl::SpreadsheetCell;
    const bool mostraOutroTexto =
        coluna->OnGetDisplayText || coluna->PropertiesAs<vcl::TcxCheckBoxProperties>() != nullptr;
    if (mostraOutroTexto) return SpreadsheetCell::Txt(linha->DisplayTexts(coluna->Index()));
    const vcl::Variant v = linha->Values(coluna->Index());
    if (vcl::VarIsNull(v)) return {};
    switch (v.metaType().id()) {
    case QMetaType::QDateTime:
    case QMetaType::QDate: {
        const vcl::TDateTime d = v.metaType().id() == QMetaType::QDate ? vcl::QDateToDateTime(v.toDate())
                                                                      : vcl::QDateTimeToDateTime(v.toDateTime());
        // The spreadsheets' day numbers start on 1900-03-01 (serial 61).
        if (d >= 61) return SpreadsheetCell::Dat(d);
        return SpreadsheetCell::Txt(linha->DisplayTexts(coluna->Index()));
    }
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Double:
    case QMetaType::Float: {
        const double n = v.toDouble();
        if (std::isfinite(n)) return SpreadsheetCell::Num(n);
        return SpreadsheetCell::Txt(linha->DisplayTexts(coluna->Index()));
    }
    case QMetaType::QString:
        return SpreadsheetCell::Txt(v.toString());
    default:
        return SpreadsheetCell::Txt(linha->DisplayTexts(coluna->Index()));
    }
}

// Opens every group of a view for the export and, when it goes, closes again
// those the user had closed, so the screen stays as he left it. Each closed
// row is opened on its own as the walk reaches it: rows before it never move,
// so the indexes noted are those of the fully open view, and closing them
// from the last keeps the states of the groups hidden under a closed one.
class TExpandeParaExportar {
public:
    explicit TExpandeParaExportar(vcl::TcxCustomGridTableView* view) : view_(view) {
        vcl::TcxGridViewData* dados = view_->ViewData();
        foco_ = view_->Controller()->FocusedRowIndex();
        for (int i = 0; i < dados->RowCount(); ++i) {
            const vcl::TcxGridRow linha = dados->Rows(i);
            if (!linha->Expandable() || linha->Expanded()) continue;
            fechadas_.push_back(i);
            linha->Expand(false);
        }
    }
    ~TExpandeParaExportar() {
        vcl::TcxGridViewData* dados = view_->ViewData();
        for (auto i = fechadas_.rbegin(); i != fechadas_.rend(); ++i) dados->Rows(*i)->Collapse(false);
        if (view_->Controller()->FocusedRowIndex() != foco_) view_->Controller()->SetFocusedRowIndex(foco_);
    }
    TExpandeParaExportar(const TExpandeParaExportar&) = delete;
    TExpandeParaExportar& operator=(const TExpandeParaExportar&) = delete;

private:
    vcl::TcxCustomGridTableView* view_;
    std::vector<int> fechadas_;
    int foco_ = -1;
};

// The active view as a sheet: the captions of the shown columns, then every
// row the view holds with its groups expanded, a group row as its caption.
vcl::Spreadsheet PlanilhaDoGrid(vcl::TcxGrid* grid) {
    vcl::Spreadsheet planilha;
    vcl::TcxCustomGridTableView* view = grid ? grid->ActiveView() : nullptr;
    if (!view) return planilha;
    const std::vector<vcl::TcxGridColumn*> colunas = view->DisplayColumns();
    std::vector<vcl::SpreadsheetCell> titulos;
    for (vcl::TcxGridColumn* c : colunas) titulos.push_back(vcl::SpreadsheetCell::Txt(c->Caption()));
    planilha.rows.push_back(std::move(titulos));

    const TExpandeParaExportar expandida(view);
    for (int i = 0; i < view->ViewData()->RowCount(); ++i) {
        const vcl::TcxGridRow linha = view->ViewData()->Rows(i);
        std::vector<vcl::SpreadsheetCell> celulas;
        if (!linha->IsData()) {
            celulas.push_back(vcl::SpreadsheetCell::Txt(linha->GroupText()));
        } else {
            for (vcl::TcxGridColumn* c : colunas) celulas.push_back(Celula(linha, c));
        }
        planilha.rows.push_back(std::move(celulas));
    }
    return planilha;
}

} // namespace

void ExportaGridExcel(vcl::TcxGrid* grid) {
    QString nome;
    EscolheArquivoExportacao(nome);
    if (nome.isEmpty()) return;
    const QString extensao = QFileInfo(nome).suffix().toUpper();
    if (extensao == QLatin1String("XLS")) {
        vcl::WriteXlsFile(nome, PlanilhaDoGrid(grid));
    } else if (extensao == QLatin1String("XLSX")) {
        vcl::WriteXlsxFile(nome, PlanilhaDoGrid(grid));
    } else {
        throw vcl::Exception(QStringLiteral("Extensão de arquivo não suportada!"));
    }
    vcl::MessageDlg(QStringLiteral("Exportação do grid concluída."), vcl::mtInformation, vcl::mbOKOnly);
}

} // namespace kaldo

/*
 * Builds the smaller dialogs of the invoice screen and defines the global pointers through which
 * the screen reaches them. The freight and cost forms leave their controls to a builder method,
 * while the divergence form is put together here as a query, a data source and a read-only grid
 * linked in that order. Abre has to run with the note's key for the divergences to appear; showing
 * the form loads nothing and just moves the focus to the grid.
 */
#include "incoming/invoices/detail/U_Nota_Entrada_Detalhe_Dialogos.h"

#include "platform/db/db.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/cxCanvas.h"
#include "platform/ui/ui.h"

namespace kaldo {

using namespace vcl;

// Null until assigned. Q_DistribuicaoCustoBeforePost tests the cost dialog's pointer and, when it
// is null, goes without a control to focus and without the check that runs through the dialog.
TF_Nota_Entrada_Frete_Novo* F_Nota_Entrada_Frete_Novo = nullptr;
TF_Nota_Entrada_Detalhe_Ordem_Novo* F_Nota_Entrada_Detalhe_Ordem_Novo = nullptr;
TF_Consulta_Divergencia_Detalhe_Novo* F_Consulta_Divergencia_Detalhe_Novo = nullptr;
TF_Nota_Entrada_Detalhe_Custo_Novo* F_Nota_Entrada_Detalhe_Custo_Novo = nullptr;
TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo* F_Nota_Entrada_Detalhe_Historico_Equipamento_Novo = nullptr;
TF_Nota_Entrada_Detalhe_Documentos_Novo* F_Nota_Entrada_Detalhe_Documentos_Novo = nullptr;
TF_Nota_Entrada_Detalhe_Anexos_Novo* F_Nota_Entrada_Detalhe_Anexos_Novo = nullptr;

TF_Nota_Entrada_Frete_Novo::TF_Nota_Entrada_Frete_Novo(TComponent* owner) : TF_DetailGrid2(owner) {
    SetName(QStringLiteral("F_Nota_Entrada_Frete_Novo"));
    SetCaption(QString::fromUtf8("Rateio de Frete"));
    CriaControles();
}

TF_Consulta_Divergencia_Detalhe_Novo::TF_Consulta_Divergencia_Detalhe_Novo(TComponent* owner) : TF_Single_Form(owner) {
    SetName(QStringLiteral("F_Consulta_Divergencia_Detalhe_Novo"));
    SetCaption(QString::fromUtf8("Detalhes Divergências"));
    SetClientWidth(720);
    SetClientHeight(320);
    Q_Compra = Make<TQuery>(this, QStringLiteral("Q_Compra"));
    Q_Compra->SetDatabaseName(QStringLiteral("Data_Base"));
    // COALESCE keeps divergences that have no SITUACAO: NULL <> 'R' is not true in SQL, so without
    // it those rows would drop out.
    Q_Compra->SQL().SetText(QStringLiteral(R"(SELECT /*PRG #1754*/ D.TIPO, D.DESCRICAO AS OCORRENCIA, D.VALOR_A, D.VALOR_B
  FROM KALDO_MAT.NOTA_ENTRADA_DIVERGENCIA D
 WHERE D.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND COALESCE(D.SITUACAO, ' ') <> 'R'
   AND NOT EXISTS (SELECT 1 FROM KALDO_MAT.NOTA_ENTRADA_OCORR_ITEM O
                    WHERE O.ID_NOTA_ENTRADA_DIVERGENCIA = D.ID_NOTA_ENTRADA_DIVERGENCIA)
 ORDER BY D.ID_NOTA_ENTRADA_DIVERGENCIA)"));
    DS_Compra = Make<TDataSource>(this, QStringLiteral("DS_Compra"));
    DS_Compra->SetDataSet(Q_Compra);
    grdDivergencias = Make<TDBGrid>(this, this, QStringLiteral("grdDivergencias"), {0, 0, 720, 320});
    grdDivergencias->SetAlign(alClient);
    grdDivergencias->SetDataSource(DS_Compra);
    // A read-only list whose focused row shows as a whole row.
    TDBGridOptions opcoes = kDefaultDBGridOptions;
    opcoes >> dgEditing << dgRowSelect << dgAlwaysShowSelection;
    grdDivergencias->SetOptions(opcoes);
    // The widths add up to 700, which leaves 20 of the 720 client width for the grid's indicator
    // and scroll bar.
    const struct {
        const char* campo;
        const char* titulo;
        int largura;
    } colunas[] = {{"TIPO", "Tipo", 40}, {"OCORRENCIA", "Ocorrência", 460}, {"VALOR_A", "Valor A", 100}, {"VALOR_B", "Valor B", 100}};
    for (const auto& c : colunas) {
        TColumn* col = grdDivergencias->Columns()->Add();
        col->SetFieldName(QString::fromLatin1(c.campo));
        col->Title()->SetCaption(QString::fromUtf8(c.titulo));
        col->SetWidth(c.largura);
    }
    // The focused row white on dark blue; the others red when obligatory.
    grdDivergencias->OnDrawColumnCell = [this](TObject*, const TRect& r, int col, TColumn* c, TGridDrawState s) {
        TGridCanvas* cv = grdDivergencias->Canvas();
        if (s.Contains(gdFocused) || s.Contains(gdSelected)) {
            // TColor keeps blue in the high byte: 6956042 is 0x6A240A, that is red 10, green 36,
            // blue 106.
            cv->Brush()->SetColor(static_cast<TColor>(6956042));
            cv->Font()->SetColor(clWhite);
        } else {
            // TIPO is read from the query's current record, which the grid moves to the row being
            // painted.
            cv->Font()->SetColor(Q_Compra->FieldByName(QStringLiteral("TIPO"))->AsString() == QLatin1String("O") ? clRed : clBlack);
        }
        // Comes last because the default drawing uses the brush and font set above.
        grdDivergencias->DefaultDrawColumnCell(r, col, c, s);
    };
    OnShow = Method(this, &TF_Consulta_Divergencia_Detalhe_Novo::FormShow);
}

void TF_Consulta_Divergencia_Detalhe_Novo::Abre(double nota) {
    // The parameter is changed while the query is closed, so the Open below runs for the new note
    // and not on the rows of the last one.
    Q_Compra->Close();
    Q_Compra->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).SetAsFloat(nota);
    Q_Compra->Open();
    // The formats follow Open, when the fields exist. A missing or non-numeric field gives a null
    // cast and is passed over.
    for (const char* c : {"VALOR_A", "VALOR_B"})
        if (auto* f = dynamic_cast<TNumericField*>(Q_Compra->FindField(QString::fromLatin1(c)))) f->SetDisplayFormat(QStringLiteral("#,##0.00"));
}

void TF_Consulta_Divergencia_Detalhe_Novo::FormShow(TObject* Sender) {
    TF_Single_Form::FormShow(Sender);
    if (grdDivergencias->CanFocus()) grdDivergencias->SetFocus();
}

TF_Nota_Entrada_Detalhe_Custo_Novo::TF_Nota_Entrada_Detalhe_Custo_Novo(TComponent* owner) : TF_DetailGrid2(owner) {
    SetName(QStringLiteral("F_Nota_Entrada_Detalhe_Custo_Novo"));
    SetCaption(QString::fromUtf8("Detalhes Distribuição Financeira"));
    CriaLinhaCusto();
}

TF_Nota_Entrada_Detalhe_Documentos_Novo::TF_Nota_Entrada_Detalhe_Documentos_Novo(TComponent* owner) : TF_DetailGrid5(owner) {
    SetName(QStringLiteral("F_Nota_Entrada_Detalhe_Documentos_Novo"));
    SetCaption(QString::fromUtf8("Documentos"));
}

} // namespace kaldo

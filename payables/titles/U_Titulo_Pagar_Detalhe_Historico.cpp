// The payable-title detail's "Histórico Pagamento": every settlement, invoice
// payment, pending workflow payment and reversal of the title (reversals in
// red), with the title's original, updated and open amounts below.
#include "payables/titles/U_Titulo_Pagar.h"
#include "payables/titles/U_Titulo_Pagar_Detalhe.h"

#include "forms/base/C_Global_Form.h"
#include "platform/db/db.h"
#include "platform/sys/Formats.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/KeyMap.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/cxCanvas.h"

namespace kaldo {

using namespace vcl;

// Builds the payment history tab: the summary panel, the grid over Q_Baixa, its popup menu and the
// handlers that keep them current. Nothing here opens the query; each opening of Q_Baixa runs the
// AfterOpen handler, which sets the number formats, enables the print button and fills the three
// amounts. The title's own figures come from Titulo(), so that data set has to be open by then for
// the amounts to change. Q_Baixa, TabSheet3 and b_imprimir are used without being made here and
// must exist before the call.
void TF_Titulo_Pagar_Detalhe::CriaHistorico() {
    DS_Baixa = Make<TDataSource>(this, QStringLiteral("DS_Baixa"));
    DS_Baixa->SetDataSet(Q_Baixa);
    TWinControl* aba = TabSheet3;
    pnlResumo = Make<TPanel>(this, aba, QStringLiteral("pnlResumo"), {0, 250, 1000, 83});
    pnlResumo->SetAlign(alBottom);
    pnlResumo->SetCaption(QString());
    // Names go through fromLatin1 and captions through fromUtf8, because the captions carry
    // accented text such as "Liquidação" while the component names are plain ASCII.
    auto rotulo = [this](const char* nome, const char* texto, int x, int y, int w, TColor cor = clBlack, bool negrito = false) {
        auto* l = Make<TLabel>(this, pnlResumo, QString::fromLatin1(nome), {x, y, w, 13});
        l->SetCaption(QString::fromUtf8(texto));
        l->Font()->SetColor(cor);
        if (negrito) l->Font()->SetStyle(TFontStyles() << fsBold);
        return l;
    };
    rotulo("Label_Legenda", "Legenda", 8, 8, 80, clBlack, true);
    rotulo("Label_Liquidacao", "Liquidação", 8, 28, 80);
    rotulo("Label_Estorno", "Estorno", 8, 48, 80, clRed, true);
    // The settled lines between "Atualizado" and "Em Aberto" belong to the summary.
    lbMoedaNacional = rotulo("lbMoedaNacional", "Moeda Nacional", 200, 2, 200, clBlack, true);
    rotulo("Label_Original", "Original", 200, 29, 90);
    rotulo("Label_Atualizado", "Atualizado", 200, 42, 90);
    // The lines are 13 pixels apart (29, 42, 55, 68), which leaves 55 free between "Atualizado"
    // and this one.
    lbEmAberto = rotulo("Label_EmAberto", "Em Aberto", 200, 68, 90);
    L_Original = rotulo("L_Original", "", 300, 29, 110);
    L_Atualizado = rotulo("L_Atualizado", "", 300, 42, 110);
    L_EmAberto = rotulo("L_EmAberto", "", 300, 68, 110);
    for (TLabel* l : {L_Original, L_Atualizado, L_EmAberto}) {
        // Right alignment needs a fixed width: an auto-sized label would shrink to its text and
        // lose the common right edge at 300 + 110 = 410.
        l->SetAutoSize(false);
        l->SetAlignment(taRightJustify);
    }

    b_imprimir->SetParent(aba);
    b_imprimir->OnClick = Method(this, &TF_Titulo_Pagar_Detalhe::b_imprimirClick);
    DBGrid1 = Make<TDBGrid>(this, aba, QStringLiteral("DBGrid1"), {0, 36, 1000, 210});
    DBGrid1->SetDataSource(DS_Baixa);
    DBGrid1->SetReadOnly(true);
    struct Coluna {
        const char* campo;
        const char* titulo;
        int largura;
    };
    for (const Coluna& c : {Coluna{"CONCILIADO", "Conc.", 35}, Coluna{"DATA", "Data", 75}, Coluna{"CODIGO_TIPO_BAIXA", "Tipo", 40},
                            Coluna{"CIFRA", "Moeda", 45}, Coluna{"VALOR_BRUTO", "Bruto", 90}, Coluna{"ACRESCIMOS", "Acréscimos", 80},
                            Coluna{"DESCONTOS", "Descontos", 80}, Coluna{"VALOR_LIQUIDO", "Líquido", 90},
                            Coluna{"VALOR_COTACAO", "Cotação", 70}, Coluna{"CODIGO_BANCO", "Banco", 45},
                            Coluna{"CODIGO_AGENCIA", "Agência", 55}, Coluna{"NUMERO_CONTA", "Conta", 75},
                            Coluna{"SITUACAO", "Situação", 140}, Coluna{"DOCUMENTO", "Documento", 150},
                            Coluna{"OBSERVACAO", "Observações", 150}, Coluna{"USUARIO", "Usuário", 90},
                            Coluna{"DATA_CRIACAO", "Data Criação", 120}}) {
        TColumn* col = DBGrid1->Columns()->Add();
        col->SetFieldName(QString::fromLatin1(c.campo));
        col->Title()->SetCaption(QString::fromUtf8(c.titulo));
        col->SetWidth(c.largura);
    }
    // The selected row of the focused grid white; reversals red, the rest black.
    DBGrid1->OnDrawColumnCell = [this](TObject*, const TRect& r, int col, TColumn* c, TGridDrawState s) {
        TGridCanvas* canvas = DBGrid1->Canvas();
        if (s.Contains(gdSelected) && DBGrid1->Focused()) canvas->Font()->SetColor(clWhite);
        else {
            // The grid makes the row being painted the current record, so this reads that row's
            // own flag. The Active and IsEmpty tests come first because a closed or empty query
            // has no record to read.
            const bool estorno = Q_Baixa->Active() && !Q_Baixa->IsEmpty() && Q_Baixa->FieldByName(QStringLiteral("ESTORNO"))->AsInteger() == 1;
            canvas->Font()->SetColor(estorno ? clRed : clBlack);
        }
        DBGrid1->DefaultDrawColumnCell(r, col, c, s);
    };
    PopupMenuBaixa = Make<TPopupMenu>(this, QStringLiteral("PopupMenuBaixa"));
    Imprime1 = NovoItemMenu(this, PopupMenuBaixa, QStringLiteral("Imprime1"), QStringLiteral("Imprime"), scCtrl | 'P');
    Imprime1->OnClick = [this](TObject*) {
        // Ctrl+P reaches the same handler as the button and obeys its enabled state, so the
        // shortcut does nothing over an empty history.
        if (b_imprimir->Enabled()) b_imprimir->Click();
    };
    DBGrid1->SetPopupMenu(PopupMenuBaixa);
    // Formats, the print and the amounts below follow every opening.
    Q_Baixa->AfterOpen = [this](TDataSet* d) {
        const QString mascara = QStringLiteral("##,###,##0.00");
        // FindField gives null for a column the query lacks, and the cast gives null for one that
        // is not numeric; either is skipped without an error.
        for (const char* c : {"ACRESCIMOS", "DESCONTOS", "VALOR_LIQUIDO", "VALOR_BRUTO", "DESCONTO_DIARIO", "VALOR_ABERTO", "VALOR_COTACAO",
                              "VALOR_LIQUIDADO"})
            if (auto* f = dynamic_cast<TNumericField*>(d->FindField(QString::fromLatin1(c)))) f->SetDisplayFormat(mascara);
        TDataSet* t = Titulo();
        b_imprimir->SetEnabled(!d->IsEmpty());
        // With the title closed the amounts keep their earlier captions; the print button has
        // already been updated by then.
        if (!t->Active()) return;
        L_Original->SetCaption(FormatFloat(mascara, t->FieldByName(QStringLiteral("VALOR_TITULO"))->AsFloat()));
        L_Atualizado->SetCaption(FormatFloat(mascara, t->FieldByName(QStringLiteral("VALOR_ATUALIZADO"))->AsFloat()));
        // With no history row the whole updated value is still open. Otherwise the text is the
        // field's own, which looks like the other two amounts only because the mask was set on
        // VALOR_ABERTO earlier in this handler.
        L_EmAberto->SetCaption(d->IsEmpty() ? FormatFloat(mascara, t->FieldByName(QStringLiteral("VALOR_ATUALIZADO"))->AsFloat())
                                            : d->FieldByName(QStringLiteral("VALOR_ABERTO"))->DisplayText());
    };
}

} // namespace kaldo

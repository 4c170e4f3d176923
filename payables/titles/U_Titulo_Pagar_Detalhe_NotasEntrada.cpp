// The payable-title detail's "Nota Entrada" tab: the incoming invoices
// behind the title, the due dates of one invoice and its attachments.
#include "payables/titles/U_Titulo_Pagar.h"
#include "payables/titles/U_Titulo_Pagar_Detalhe.h"
#include "payables/titles/U_Titulo_Pagar_Detalhe_Anexos.h"
#include "payables/titles/U_Titulo_Pagar_Vencimentos_Notas_Entrada.h"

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

namespace kaldo {

using namespace vcl;

// Builds the tab's controls in code and wires their events. Q_NotaEntrada, gbNotaEntrada and
// dbg_TipoBaixa are used here without being created, so they must exist before this runs.
void TF_Titulo_Pagar_Detalhe::CriaNotasEntrada() {
    DS_NotaEntrada = Make<TDataSource>(this, QStringLiteral("DS_NotaEntrada"));
    DS_NotaEntrada->SetDataSet(Q_NotaEntrada);
    auto* botoes = Make<TPanel>(this, gbNotaEntrada, QStringLiteral("pnlBotoesNotaEntrada"), {0, 0, 1000, 28});
    botoes->SetAlign(alTop);
    botoes->SetCaption(QString());
    btnVencimentos = Make<TSpeedButton>(this, botoes, QStringLiteral("btnVencimentos"), {4, 3, 95, 22});
    btnVencimentos->SetCaption(QStringLiteral("&Vencimentos"));
    btnAnexosNota = Make<TSpeedButton>(this, botoes, QStringLiteral("btnAnexosNota"), {104, 3, 95, 22});
    btnAnexosNota->SetCaption(QStringLiteral(" &Anexos"));
    auto* rodape = Make<TPanel>(this, gbNotaEntrada, QStringLiteral("pnlTotalNotaEntrada"), {0, 100, 1000, 22});
    rodape->SetAlign(alBottom);
    rodape->SetCaption(QString());
    L_TotalValorPago = Make<TLabel>(this, rodape, QStringLiteral("L_TotalValorPago"), {640, 3, 100, 16});
    L_TotalValorPago->SetAlignment(taRightJustify);
    L_TotalValorPago->SetCaption(QString());
    // The grid takes alClient, so it fills what the button panel at the top and the total panel at
    // the bottom leave free.
    dbg_NotaEntrada = Make<TDBGrid>(this, gbNotaEntrada, QStringLiteral("dbg_NotaEntrada"));
    dbg_NotaEntrada->SetAlign(alClient);
    dbg_NotaEntrada->SetDataSource(DS_NotaEntrada);
    dbg_NotaEntrada->SetReadOnly(true);
    struct Coluna {
        const char* campo;
        const char* titulo;
        int largura;
    };
    // Field names are plain ASCII and go through fromLatin1, while the titles carry accents and
    // need fromUtf8. With fromLatin1, "Espécie" would show as garbled letters.
    for (const Coluna& c : {Coluna{"NOTA_ENTRADA", "Nota Entrada", 85}, Coluna{"ESPECIE", "Espécie", 55}, Coluna{"SERIE", "Série", 45},
                            Coluna{"DATA_ENTRADA", "Data Entrada", 80}, Coluna{"DATA_EMISSAO", "Data Emissão", 80},
                            Coluna{"DESC_CATEGORIA", "Categoria", 160}, Coluna{"VALOR_TOTAL", "Valor Total", 95},
                            Coluna{"VALOR_PAGO", "Valor Pago", 95}, Coluna{"ADIANTAMENTO", "Valor Adiantamento", 115},
                            Coluna{"ORDEM_COMPRA", "Ordem Compra", 160}}) {
        TColumn* col = dbg_NotaEntrada->Columns()->Add();
        col->SetFieldName(QString::fromLatin1(c.campo));
        col->Title()->SetCaption(QString::fromUtf8(c.titulo));
        col->SetWidth(c.largura);
    }
    PopupMenuNotaEntrada = Make<TPopupMenu>(this, QStringLiteral("PopupMenuNotaEntrada"));
    Vencimentos1 = NovoItemMenu(this, PopupMenuNotaEntrada, QStringLiteral("Vencimentos1"), QStringLiteral("&Vencimentos"), scAlt | 'V');
    // The menu item and its Alt+V shortcut do not follow the button's state by themselves, so the
    // state is tested here before the shared handler runs.
    Vencimentos1->OnClick = [this](TObject* s) {
        if (btnVencimentos->Enabled()) btnVencimentosClick(s);
    };
    dbg_NotaEntrada->SetPopupMenu(PopupMenuNotaEntrada);
    btnVencimentos->OnClick = Method(this, &TF_Titulo_Pagar_Detalhe::btnVencimentosClick);
    btnAnexosNota->OnClick = Method(this, &TF_Titulo_Pagar_Detalhe::btnAnexosNotaClick);
    // A double click on either grid of the tab changes the current attachment.
    auto modifica = [this](TObject* s) {
        // The grids call the handler directly, so a disabled B_ModificaAnexos has to be honoured
        // here.
        if (B_ModificaAnexos->Enabled()) B_ModificaAnexosClick(s);
    };
    dbg_NotaEntrada->OnDblClick = modifica;
    dbg_TipoBaixa->OnDblClick = modifica;
    // " &Anexos" follows the grid: enabled exactly while it lists an invoice.
    auto segue = [this](TDataSet* d) { btnAnexosNota->SetEnabled(d->Active() && !d->IsEmpty()); };
    // Keeps the handler already set on AfterOpen, so the new one can run it first instead of
    // replacing it. A handler assigned after this point would drop both the total and the button
    // update.
    const TDataSetNotifyEvent abre = Q_NotaEntrada->AfterOpen;
    Q_NotaEntrada->AfterOpen = [this, abre, segue](TDataSet* d) {
        if (abre) abre(d);
        segue(d);
        double soma = 0;
        // Each pass reads VALOR_PAGO under a TPeekScope made for row i, which ends with the pass.
        // Two invoices paid 100.00 and 50.50 give 150.50.
        for (int i = 0; i < d->RecordCount(); ++i) {
            TPeekScope linha(*d, i);
            soma += d->FieldByName(QStringLiteral("VALOR_PAGO"))->AsFloat();
        }
        // The three sections serve positive, negative and zero totals. Since zero has its own
        // section, an empty list shows a formatted zero and not a blank label.
        L_TotalValorPago->SetCaption(FormatFloat(QStringLiteral(",0.00;,0.00;,0.00"), soma));
    };
    Q_NotaEntrada->AfterScroll = segue;
}

// Shows the due dates of the invoice on the current row, and does nothing when no invoice is
// listed or its number is below 1.
void TF_Titulo_Pagar_Detalhe::btnVencimentosClick(TObject*) {
    TDataSet* q = Q_NotaEntrada;
    if (!q->Active() || q->IsEmpty()) return;
    const int nota = q->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))->AsInteger();
    if (nota < 1) return;
    auto* f = CreateForm<TF_Titulo_Pagar_Vencimentos_Notas_Entrada>(Application);
    F_Titulo_Pagar_Vencimentos_Notas_Entrada = f;
    // Frees the form on every way out of the method, including an exception thrown from ShowModal.
    struct Solta {
        TF_Titulo_Pagar_Vencimentos_Notas_Entrada* f;
        ~Solta() { f->Free(); }
    } solta{f};
    // Must be set before ShowModal, which returns only once the form has closed.
    f->pb_Sequencial_Nota_Entrada = nota;
    f->ShowModal();
}

void TF_Titulo_Pagar_Detalhe::btnAnexosNotaClick(TObject*) {
    // The dataset is tested as well as the button, because the field read below needs an open
    // query with a current row.
    if (!btnAnexosNota->Enabled() || !Q_NotaEntrada->Active() || Q_NotaEntrada->IsEmpty()) return;
    MostraAnexosNotaEntrada(Q_NotaEntrada->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))->Value());
}

} // namespace kaldo

/*
 * Builds a small dialog that picks one already issued note for a load list, either by its typed
 * number or through the search window. SequencialRomaneio is the input, taken from the invoicing
 * screen's current row if still 0 on showing, and SequencialNotaFiscalAntecipada is the result,
 * with 0 for no note. Both ways of choosing share one eligibility condition and end in LeNota,
 * which reads the note again and fills the number, the key and the description together. The
 * caller reads the key once the dialog has closed.
 */
#include "invoicing/screen/U_FaturamentoAntecipadoContainer.h"

#include "core/U_KALDO_Controles.h"
#include "forms/base/C_Global_Form.h"
#include "forms/base/C_PesquisaGlobal5.h"
#include "invoicing/screen/U_Faturamento.h"
#include "platform/db/db.h"
#include "platform/sys/Formats.h"
#include "platform/ui/ui.h"

#include <cmath>

namespace kaldo {

using namespace vcl;

namespace {

// The notes that may be chosen for a load list (`:ROMANEIO`): authorised, or
// typed outside the normal emission, of a customer of its orders, tied to
// no invoiced order and to no order with a container.
const char* kElegiveis = R"( FROM KALDO_MAT.NOTA_SAIDA NS
  JOIN KALDO_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL
 WHERE (NF.SITUACAO = 'A' OR (NF.SITUACAO = 'D' AND COALESCE(NF.FORMA_EMISSAO, 0) <> 1))
   AND NS.CODIGO_CLIENTE IN (SELECT P.CODIGO_CLIENTE FROM KALDO_VEN.PEDIDO P
                              WHERE P.SEQUENCIAL_ROMANEIO = :ROMANEIO)
   AND NS.SEQUENCIAL_PEDIDO_FATURADO IS NULL
   AND NOT EXISTS (SELECT 1 FROM KALDO_VEN.CONTAINER C WHERE C.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO))";

TLabel* Rotulo(TForm* f, const QString& nome, const QString& caption, int l, int t) {
    auto* r = Make<TLabel>(f, f, nome);
    r->SetCaption(caption);
    r->SetLeft(l);
    r->SetTop(t);
    return r;
}

// Year-month-day order, so that a DATE literal such as '2026-03-05' is read the same whatever date
// style the database session uses.
QString DataSql(TDateTime d) { return FormatDateTime(QStringLiteral("yyyy-mm-dd"), d); }

} // namespace

TF_FaturamentoAntecipadoContainer::TF_FaturamentoAntecipadoContainer(TComponent* owner) : TF_Single_Form5(owner) {
    SetName(QStringLiteral("F_FaturamentoAntecipadoContainer"));
    SetCaption(QStringLiteral("Faturamento Antecipado"));
    SetClientWidth(460);
    SetClientHeight(190);
    SetPosition(poScreenCenter);

    B_Confirmar = NovoBotaoToolBar5(this, ToolBar1, QStringLiteral("B_Confirmar"), QStringLiteral("&Confirmar"),
                                    QStringLiteral("Confirmar Faturamento Antecipado"), 75);
    // Both tags are set before OrganizaToolBar lays out the bar, so it finds the buttons already
    // numbered.
    B_Confirmar->SetTag(0);
    B_Sair->SetTag(1);
    OrganizaToolBar(ToolBar1);
    B_Confirmar->OnClick = Method(this, &TF_FaturamentoAntecipadoContainer::B_ConfirmarClick);
    B_Sair->OnClick = Method(this, &TF_FaturamentoAntecipadoContainer::B_SairClick);

    lblEmpresa = Rotulo(this, QStringLiteral("lblEmpresa"), QStringLiteral("Empresa"), 12, 52);
    lblRazaoSocial = Rotulo(this, QStringLiteral("lblRazaoSocial"), QString(), 80, 52);
    // Must be off for the label to keep a font of its own; with it on, the label follows the
    // form's font and the bold is lost.
    lblRazaoSocial->SetParentFont(false);
    lblRazaoSocial->Font()->SetStyle(TFontStyles() << fsBold);
    cbPeriodo = Make<TCheckBox>(this, this, QStringLiteral("cbPeriodo"), {12, 82, 70, 17});
    cbPeriodo->SetCaption(QStringLiteral("Período"));
    // Ticked before OnClick is attached and before the date edits exist. cbPeriodoClick writes to
    // both edits, so a click event at this point would reach null pointers.
    cbPeriodo->SetChecked(true);
    cbPeriodo->SetTabStop(true);
    cbPeriodo->OnClick = Method(this, &TF_FaturamentoAntecipadoContainer::cbPeriodoClick);
    edtDataInicial = Make<TDateEdit>(this, this, QStringLiteral("edtDataInicial"), {90, 80, 100, 21});
    edtDataFinal = Make<TDateEdit>(this, this, QStringLiteral("edtDataFinal"), {200, 80, 100, 21});
    lblNotaFiscal = Rotulo(this, QStringLiteral("lblNotaFiscal"), QStringLiteral("Nota Fiscal"), 12, 116);
    edtNotaFiscal = Make<TCurrencyEdit>(this, this, QStringLiteral("edtNotaFiscal"), {90, 112, 100, 21});
    edtNotaFiscal->SetDecimalPlaces(0);
    edtNotaFiscal->SetDisplayFormat(QStringLiteral("0"));
    edtNotaFiscal->SetTabStop(true);
    edtNotaFiscal->OnExit = Method(this, &TF_FaturamentoAntecipadoContainer::edtNotaFiscalExit);
    edtNotaFiscal->OnKeyDown = Method(this, &TF_FaturamentoAntecipadoContainer::edtNotaFiscalKeyDown);
    btnNotaFiscal = Make<TSpeedButton>(this, this, QStringLiteral("btnNotaFiscal"), {192, 111, 23, 23});
    btnNotaFiscal->SetCaption(QStringLiteral("..."));
    btnNotaFiscal->OnClick = Method(this, &TF_FaturamentoAntecipadoContainer::btnNotaFiscalClick);
    lblDescricaoNota = Rotulo(this, QStringLiteral("lblDescricaoNota"), QString(), 222, 116);
    lblDescricaoNota->SetParentFont(false);
    lblDescricaoNota->Font()->SetColor(clNavy);

    OnShow = Method(this, &TF_FaturamentoAntecipadoContainer::FormShow);
}

void TF_FaturamentoAntecipadoContainer::FormShow(TObject* Sender) {
    TF_Single_Form5::FormShow(Sender);
    // Drops the note of an earlier showing, so the result never starts out with an old choice.
    SequencialNotaFiscalAntecipada = 0;
    if (TF_Faturamento* f = F_Faturamento) {
        if (f->Q_Empresa->Active() && !f->Q_Empresa->IsEmpty())
            lblRazaoSocial->SetCaption(f->Q_Empresa->FieldByName(QStringLiteral("RAZAO_SOCIAL"))->AsString());
        // A key set by the caller wins: 15 stays 15 even if the screen stands on load list 20.
        // Only 0 is replaced by the current row, and it remains 0 if there is none.
        if (SequencialRomaneio == 0 && f->Q_Romaneio->Active() && !f->Q_Romaneio->IsEmpty())
            SequencialRomaneio = f->Q_Romaneio->FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->AsFloat();
    }
    // Called directly to bring the edits' colour and read-only state in line with the box, since
    // showing the form raises no click.
    cbPeriodoClick(this);
    if (edtNotaFiscal->CanFocus()) edtNotaFiscal->SetFocus();
}

// Ends the modal loop and nothing else; the choice itself is in the note's key.
void TF_FaturamentoAntecipadoContainer::B_ConfirmarClick(TObject*) { SetModalResult(mrOk); }

// The key is zeroed before closing, so leaving by this button discards a note already found.
void TF_FaturamentoAntecipadoContainer::B_SairClick(TObject*) {
    SequencialNotaFiscalAntecipada = 0;
    Close();
}

void TF_FaturamentoAntecipadoContainer::cbPeriodoClick(TObject*) {
    const bool periodo = cbPeriodo->Checked();
    for (TDateEdit* d : {edtDataInicial, edtDataFinal}) {
        d->SetReadOnly(!periodo);
        d->SetColor(periodo ? clWindow : clBtnFace);
        // Emptying both edits makes comDatas false in the search, which then runs without a date
        // filter.
        if (!periodo) d->Clear();
    }
}

void TF_FaturamentoAntecipadoContainer::edtNotaFiscalKeyDown(TObject*, Word& Key, TShiftState) {
    if (Key == VK_F3) btnNotaFiscal->Click();
}

void TF_FaturamentoAntecipadoContainer::btnNotaFiscalClick(TObject*) {
    // F3 reaches this handler through Click() called by code, which does not depend on the button
    // being enabled, hence the test here.
    if (!btnNotaFiscal->Enabled()) return;
    // An empty date edit reads as 0. A period needs both ends; with one of them missing it counts
    // as not given.
    const bool comDatas = edtDataInicial->Date() != 0 && edtDataFinal->Date() != 0;
    if (cbPeriodo->Checked() && !comDatas) {
        MessageDlg(QStringLiteral("ATENÇÃO! É necessário preencher a Data Inicial e a Data Final. Por favor verifique."),
                   mtWarning, mbOKOnly);
        if (edtDataInicial->CanFocus()) edtDataInicial->SetFocus();
        return;
    }
    if (edtNotaFiscal->CanFocus()) edtNotaFiscal->SetFocus();
    // The search takes a statement text: the load list and the dates are
    // numbers and dates written by this code, never typed text.
    // The note's key goes as the search's hidden row id.
    QString sql = QStringLiteral("SELECT NS.NUMERO_NOTA \"Nota Saída\", NS.DATA_SAIDA \"Data Saída\", "
                                 "NS.SEQUENCIAL_NOTA_SAIDA \"ROWID\"") +
                  QString::fromUtf8(kElegiveis);
    // Rounding to a whole number gives plain digits: 1234567 stays "1234567", where the default
    // text of a double would be "1.23457e+06".
    sql.replace(QStringLiteral(":ROMANEIO"), QString::number(static_cast<long long>(std::llround(SequencialRomaneio))));
    // Cutting the exit time to the day keeps the whole final day in the range: a note that left on
    // 2026-03-05 at 17:30 compares as midnight and still falls within a period ending on
    // 2026-03-05.
    if (comDatas)
        sql += QStringLiteral("\n   AND date_trunc('day', NS.DATA_SAIDA) BETWEEN DATE '") + DataSql(edtDataInicial->Date()) +
               QStringLiteral("' AND DATE '") + DataSql(edtDataFinal->Date()) + QStringLiteral("'");
    // Newest exit first: the search's own order column only ascends.
    sql += QStringLiteral("\n ORDER BY NS.DATA_SAIDA DESC, NS.SEQUENCIAL_NOTA_SAIDA DESC");
    // The search window is shared through a global pointer: created at its first use, then reused.
    if (!F_PesquisaGlobal5) F_PesquisaGlobal5 = CreateForm<TF_PesquisaGlobal5>(Application);
    const Variant escolhida = F_PesquisaGlobal5->Open(sql, 3, 1, 1, pgSingle);
    // Nothing was picked, so an earlier choice stays as it was.
    if (VarIsNull(escolhida)) return;
    // Has to be stored before LeNota(true), which takes the key to look for from this field.
    SequencialNotaFiscalAntecipada = escolhida.toDouble();
    LeNota(true);
}

void TF_FaturamentoAntecipadoContainer::edtNotaFiscalExit(TObject*) { LeNota(false); }

// Looks the note up by its key after a search, or by its number after typing, and applies the
// eligibility condition in both cases. Where several notes carry the typed number, the first row,
// with the lowest key, is taken.
void TF_FaturamentoAntecipadoContainer::LeNota(bool porSequencia) {
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(QStringLiteral("SELECT NS.SEQUENCIAL_NOTA_SAIDA, NS.NUMERO_NOTA NOTA_SAIDA, NS.DATA_SAIDA") +
                    QString::fromUtf8(kElegiveis) +
                    (porSequencia ? QStringLiteral("\n   AND NS.SEQUENCIAL_NOTA_SAIDA = :CHAVE")
                                  : QStringLiteral("\n   AND NS.NUMERO_NOTA = :CHAVE")) +
                    QStringLiteral("\n ORDER BY NS.SEQUENCIAL_NOTA_SAIDA"));
    q.ParamByName(QStringLiteral("ROMANEIO")).SetAsFloat(SequencialRomaneio);
    // Separates an empty box from a typed 0, as Value() alone gives no such distinction. An empty
    // box skips the query and goes straight to the not-found branch; the short-circuit below then
    // never asks an unopened query whether it is empty.
    const bool vazio = !porSequencia && edtNotaFiscal->Text().trimmed().isEmpty();
    q.ParamByName(QStringLiteral("CHAVE")).SetAsFloat(porSequencia ? SequencialNotaFiscalAntecipada : edtNotaFiscal->Value());
    if (!vazio) q.Open();
    if (vazio || q.IsEmpty()) {
        // Key, box and description are cleared together, so no key of an earlier note survives
        // behind an empty box.
        SequencialNotaFiscalAntecipada = 0;
        edtNotaFiscal->Clear();
        lblDescricaoNota->SetCaption(QString());
        MessageDlg(QStringLiteral("ATENÇÃO! Nota Fiscal não localizada. Por favor verifique."), mtWarning, mbOKOnly);
        return;
    }
    // All three values come from the same row, so after a search by key the box shows the matching
    // number. The description of note 1523 that left on 5 March 2026 reads "1523-05/03/2026".
    edtNotaFiscal->SetValue(q.FieldByName(QStringLiteral("NOTA_SAIDA"))->AsFloat());
    SequencialNotaFiscalAntecipada = q.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))->AsFloat();
    lblDescricaoNota->SetCaption(q.FieldByName(QStringLiteral("NOTA_SAIDA"))->AsString() + QStringLiteral("-") +
                                 FormatDateTime(QStringLiteral("dd/mm/yyyy"), q.FieldByName(QStringLiteral("DATA_SAIDA"))->AsDateTime()));
}

} // namespace kaldo

// The item editor's manual tax values: the seven release boxes, one handler
// told apart by the box's data field. A checked box frees its value for
// typing; unchecking it by a click recomputes the value at once.
#include "incoming/items/U_Nota_Entrada_Detalhe_Item_Novo.h"

#include "incoming/items/U_NotaEntradaRotinas.h"
#include "platform/db/db.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ui.h"

namespace kaldo {

using namespace vcl;

namespace {

// A value edit locked and greyed, or free for typing.
void Trava(TDBEdit* e) {
    // Read-only and grey but still enabled. Branches of the handler undo the read-only state
    // themselves before they call the validation routines.
    e->SetReadOnly(true);
    e->SetColor(clBtnFace);
    e->Font()->SetColor(clGray);
}


} // namespace

// Most branches follow one pattern: store the box's state, refuse the release when the tax has
// nothing to work on, unlock the edit, then focus it if checked or recompute if the user unchecked
// it.
void TF_Nota_Entrada_Detalhe_Item_Novo::chkLiberadoICMSClick(TObject* Sender) {
    TDataSet* i = MainTable;
    if (!i || (i->State() != dsEdit && i->State() != dsInsert)) return;
    // The boxes follow their fields while the invoice screen fills a row the editor does not show.
    if (!Showing() && !EmExibicao) return;
    // A sender that is not a check box releases nothing; the call then only reapplies the
    // automatic-tax state.
    auto* caixa = dynamic_cast<TDBCheckBox*>(Sender);
    if (!caixa) {
        verificaImpostoEntradaAutomatico();
        return;
    }
    // A box unchecked by code re-enters here; only the user's click recomputes.
    const bool clicou = ActiveControl() == caixa;
    auto f = [i](const char* c) { return i->FieldByName(QString::fromLatin1(c)); };
    auto estado = [f](TDBCheckBox* c, const char* campo) { f(campo)->SetAsInteger(c->Checked() ? 1 : 0); };
    auto recalcula = [&](std::initializer_list<TAtualiza> quais) {
        // The array starts all false, so only the listed bases and values are rewritten and other
        // typed amounts survive. The single PIS situation serves COFINS as well.
        std::array<bool, kAtualizaCount> a{};
        for (TAtualiza q : quais) a[q] = true;
        verifica_situacao(f("CODIGO_SITUACAO_TRIBUTARIA")->AsString(), f("SITUACAO_TRIBUTARIA_IPI")->AsString(),
                          f("SITUACAO_TRIBUTARIA_PIS")->AsString(), false, a);
    };
    auto flag = [this](const char* c) {
        return Q_Categoria->Active() && !Q_Categoria->IsEmpty() ? Q_Categoria->FieldByName(QString::fromLatin1(c))->AsFloat() : 0.0;
    };
    const QString categoria = Cabecalho ? Cabecalho->FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA"))->AsString() : QString();
    // Upper-cased to match the literals below. A field that matches none of them falls through to
    // the final call.
    const QString campo = caixa->DataField().toUpper();

    if (campo == QLatin1String("LIBERADO_VALOR_ICMS_NFE1")) {
        estado(caixa, "LIBERADO_VALOR_ICMS_NFE1");
        const QString cst = f("CODIGO_SITUACAO_TRIBUTARIA")->AsString().trimmed();
        // Without a situation there is no ICMS to release. Unchecking the box by code re-enters
        // this handler, which stores the 0 in its field.
        if (cst.isEmpty()) {
            caixa->SetChecked(false);
            Trava(DBEdit44);
            return;
        }
        DBEdit44->SetReadOnly(false);
        ValidaSituacaoTributariaICMS(cst, false, DBEdit4, flag("NOTA_TRANSFERENCIA_ICMS"), DBEdit44, caixa, categoria,
                                     flag("POSSUI_REGIME_ESPECIAL"));
        if (caixa->Checked()) Foca(DBEdit44);
        else if (clicou) recalcula({atualiza_valor_imposto});
    } else if (campo == QLatin1String("TRIBUTACAO_ALTERADA_MANUAL")) {
        estado(caixa, "TRIBUTACAO_ALTERADA_MANUAL");
        HabilitaValorLiberado(DBEdit43, caixa);
        if (caixa->Checked()) Foca(DBEdit43);
        if (clicou) {
            // The ICMS value is about to be recomputed from the new base, so a manual value can no
            // longer stand.
            if (chkLiberadoICMS->Checked()) chkLiberadoICMS->SetChecked(false);
            // A checked box means the user types the base, so only the value follows. Unchecking
            // it asks for the base again, and for the PIS/COFINS base and values with it.
            if (caixa->Checked())
                recalcula({atualiza_valor_imposto});
            else
                recalcula({atualiza_valor_imposto, atualiza_base, atualiza_base_pis_cofins, atualiza_valor_pis, atualiza_valor_cofins});
        }
    } else if (campo == QLatin1String("LIBERA_VALOR_DESONERACAO1")) {
        estado(caixa, "LIBERA_VALOR_DESONERACAO1");
        HabilitaValorLiberado(Edt_ValorDesoneracao, caixa);
        if (f("CODIGO_SITUACAO_TRIBUTARIA")->AsString().trimmed().isEmpty()) {
            caixa->SetChecked(false);
            Trava(Edt_ValorDesoneracao);
            return;
        }
        Edt_ValorDesoneracao->SetReadOnly(false);
        // This request takes effect in verifica_situacao only when the category has
        // POSSUI_REGIME_ESPECIAL set to 1.
        if (caixa->Checked()) Foca(Edt_ValorDesoneracao);
        else if (clicou) recalcula({atualiza_valor_desoneracao});
        Edt_ValorDesoneracao->SetEnabled(caixa->Checked());
        HabilitaValorLiberado(Edt_ValorDesoneracao, caixa);
    } else if (campo == QLatin1String("LIBERADO_VALOR_IPI_NFE1")) {
        estado(caixa, "LIBERADO_VALOR_IPI_NFE1");
        const QString cst = f("SITUACAO_TRIBUTARIA_IPI")->AsString().trimmed();
        if (cst.isEmpty()) {
            caixa->SetChecked(false);
            Trava(DBEdit5);
            return;
        }
        DBEdit5->SetReadOnly(false);
        ValidaSituacaoTributariaIPI(cst, false, DBEdit5, edtVALOR_IPI_NFE, caixa);
        if (caixa->Checked()) {
            Foca(edtVALOR_IPI_NFE);
            verificaImpostoEntradaAutomatico();
            return;
        }
        if (clicou) recalcula({atualiza_valor_ipi});
    } else if (campo == QLatin1String("LIBERADO_VALOR_PIS_NFE1") || campo == QLatin1String("LIBERADO_VALOR_COFINS_NFE1")) {
        // Both states are stored whichever box was clicked, because the two taxes share one
        // situation and are refused or validated together.
        estado(chkLiberadoPIS, "LIBERADO_VALOR_PIS_NFE1");
        estado(chkLiberadoCOFINS, "LIBERADO_VALOR_COFINS_NFE1");
        const bool pis = caixa == chkLiberadoPIS;
        const QString cst = f("SITUACAO_TRIBUTARIA_PIS")->AsString().trimmed();
        if (cst.isEmpty()) {
            chkLiberadoPIS->SetChecked(false);
            chkLiberadoCOFINS->SetChecked(false);
            Trava(edtVALOR_PIS_NFE);
            Trava(edtVALOR_COFINS_NFE);
            return;
        }
        edtVALOR_PIS_NFE->SetReadOnly(false);
        edtVALOR_COFINS_NFE->SetReadOnly(false);
        ValidaSituacaoTributariaPisCofins(cst, false, edtALIQUOTA_PERCENTUAL_PIS, edtVALOR_PIS_NFE, edtALIQUOTA_PERCENTUAL_COFINS,
                                          edtVALOR_COFINS_NFE, chkLiberadoPIS, chkLiberadoCOFINS);
        // Only the clicked tax is focused or recomputed, so unchecking PIS leaves a typed COFINS
        // value in place.
        if (caixa->Checked()) Foca(pis ? edtVALOR_PIS_NFE : edtVALOR_COFINS_NFE);
        else if (clicou) recalcula({pis ? atualiza_valor_pis : atualiza_valor_cofins});
    } else if (campo == QLatin1String("LIBERADO_VALOR_ISS1")) {
        estado(caixa, "LIBERADO_VALOR_ISS1");
        // ISS has no situation code here; a positive base and rate take its place. A base of 920
        // with a rate of 0 refuses the release and locks the edit.
        if (f("BASE_CALCULO_ISS")->AsFloat() <= 0 || f("ALIQUOTA_ISS")->AsFloat() <= 0) {
            caixa->SetChecked(false);
            Trava(edtVALOR_ISS);
            return;
        }
        edtVALOR_ISS->SetReadOnly(false);
        HabilitaValorLiberadoISS(edtBASE_CALCULO_ISS, edtALIQUOTA_ISS, edtVALOR_ISS, caixa);
        if (caixa->Checked()) {
            Foca(edtVALOR_ISS);
            verificaImpostoEntradaAutomatico();
            return;
        }
        if (clicou) recalcula({atualiza_valor_iss});
    }
    // Comes last so that automatic mode has the final say over edits the branches just unlocked.
    // The refused releases return earlier and keep the lock from Trava.
    verificaImpostoEntradaAutomatico();
}

} // namespace kaldo

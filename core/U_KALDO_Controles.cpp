/*
 * Puts groups of screen controls into an editable or a read-only state, choosing the treatment by
 * class name. Two separate walks do this: Percorre hands every control to AplicaTabela, while
 * LiberaEdicaoControles recurses by itself and passes editors to LiberaEdicaoControle, which also
 * sets colour and tab stop. SomenteLeitura and Pinta cover the difference between DevExpress
 * editors and the others. The remaining routines focus a control through its pages, lay out a tool
 * bar and switch the deferral edit, which may need a database look-up.
 */
#include "core/U_KALDO_Controles.h"

#include "core/U_KALDO_Consultas.h"
#include "platform/db/DB.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/cxEditors.h"

#include <initializer_list>
#include <string_view>

namespace kaldo {

using namespace vcl;

namespace {

// A descendant matches too, so TCustomEdit takes in classes that no list names; ExatamenteDe below
// accepts the class itself alone.
bool DeClasse(const TControl* c, std::initializer_list<std::string_view> classes) {
    for (std::string_view cls : classes)
        if (c->InheritsFrom(cls)) return true;
    return false;
}

bool ExatamenteDe(const TControl* c, std::initializer_list<std::string_view> classes) {
    for (std::string_view cls : classes)
        if (c->ClassNameIs(cls)) return true;
    return false;
}

// The controls that are only enabled or disabled.
bool DeHabilitar(const TControl* c) {
    return DeClasse(c, {"TButton", "TSpeedButton", "TCustomRadioGroup", "TCheckBox", "TDBCheckBox", "TcxRadioGroup",
                        "TcxDBRadioGroup", "TcxDateEdit", "TcxDBDateEdit", "TDBLookupComboBox", "TcxDBCurrencyEdit",
                        "TcxGrid", "TcxDBCheckBox"});
}

// DevExpress editors keep read-only in their Properties and the colour in their Style.
void SomenteLeitura(TControl* c, bool v) {
    if (auto* cx = dynamic_cast<TcxEditorParts*>(c)) cx->EditProperties()->SetReadOnly(v);
    else if (auto* e = dynamic_cast<TCustomEdit*>(c)) e->SetReadOnly(v);
    else if (auto* l = dynamic_cast<TDBLookupComboBox*>(c)) l->SetReadOnly(v);
    else if (auto* cb = dynamic_cast<TDBComboBox*>(c)) cb->SetReadOnly(v);
    else if (auto* rg = dynamic_cast<TDBRadioGroup*>(c)) rg->SetReadOnly(v);
}

void Pinta(TControl* c, TColor cor) {
    if (auto* cx = dynamic_cast<TcxEditorParts*>(c)) cx->Style()->SetColor(cor);
    else c->SetColor(cor);
}

// The table of HabilitaControles for one control (the first line that matches).
void AplicaTabela(TControl* c, bool habilita) {
    // TEdit and TDBEdit have to be tested before TCustomEdit, their ancestor: the other way round
    // they would be disabled instead of made read-only.
    if (DeClasse(c, {"TEdit", "TDBEdit"})) SomenteLeitura(c, !habilita);
    else if (DeClasse(c, {"TCustomEdit"}) || DeHabilitar(c)) c->SetEnabled(habilita);
}

bool TemControles(const TControl* c) {
    auto* w = dynamic_cast<const TWinControl*>(c);
    return w && w->ControlCount() > 0;
}

template <class F>
void Percorre(TWinControl* container, const F& trata) {
    for (int i = 0; i < container->ControlCount(); ++i) {
        TControl* c = container->Controls(i);
        // TemControles has already proved c to be a TWinControl, so the static_cast holds.
        // Children are treated before their container, which is then handed to trata as well.
        if (TemControles(c)) Percorre(static_cast<TWinControl*>(c), trata);
        trata(c);
    }
}

} // namespace

void HabilitaControles(TWinControl* container, bool habilita) {
    Percorre(container, [habilita](TControl* c) { AplicaTabela(c, habilita); });
}

void HabilitaControlesTag(TWinControl* container, bool habilita, long long tag) {
    Percorre(container, [habilita, tag](TControl* c) {
        if (!habilita) {
            // Enabled is read before AplicaTabela changes it. The mark replaces the Tag the
            // control had, also on controls AplicaTabela leaves alone, such as panels, so Tag
            // cannot carry another meaning in such a container.
            if (c->Enabled()) c->SetTag(tag);
            AplicaTabela(c, false);
        } else if (c->Tag() == tag) {
            AplicaTabela(c, true);
        }
    });
}

void LiberaEdicaoControles(TWinControl* container, int modo) {
    for (int i = 0; i < container->ControlCount(); ++i) {
        TControl* c = container->Controls(i);
        auto* w = dynamic_cast<TWinControl*>(c);
        if (w && w->ControlCount() > 1) {
            LiberaEdicaoControles(w, modo);
        } else if (DeClasse(c, {"TEdit", "TDBEdit", "TCustomEdit"})) {
            LiberaEdicaoControle(c, modo == 1);
        } else if (DeClasse(c, {"TButton", "TSpeedButton", "TCustomRadioGroup", "TCheckBox", "TDBCheckBox",
                                "TcxRadioGroup"})) {
            c->SetEnabled(modo == 1);
        } else if (DeClasse(c, {"TcxDBRadioGroup"})) {
            // Only modo 0 touches this group; any other modo leaves its read-only state as it was.
            if (modo == 0) SomenteLeitura(c, true);
        } else if (DeClasse(c, {"TcxDateEdit", "TcxDBDateEdit", "TDBLookupComboBox", "TcxDBCalcEdit", "TDBComboBox"})) {
            LiberaEdicaoControle(c, modo == 1);
        }
    }
}

void LiberaEdicaoControle(TControl* controle, bool editavel) {
    if (!controle || !ExatamenteDe(controle, {"TEdit", "TDBEdit", "TMemo", "TDBMemo", "TcxDateEdit", "TcxDBDateEdit",
                                              "TDBLookupComboBox", "TDBDateEdit", "TcxDBCalcEdit", "TDBComboBox",
                                              "TcxDBMemo"}))
        return;
    // TcxDBMemo gets just the read-only state and the colour; its Enabled and TabStop stay as they
    // were.
    const bool cxMemo = controle->ClassNameIs("TcxDBMemo");
    auto* w = dynamic_cast<TWinControl*>(controle);
    // Nothing in this routine disables a control: one that is not editable is held by read-only
    // alone.
    if (editavel && !cxMemo) controle->SetEnabled(true);
    SomenteLeitura(controle, !editavel);
    if (w && !cxMemo) {
        const bool memo = ExatamenteDe(controle, {"TMemo", "TDBMemo"});
        w->SetTabStop(editavel || memo);
    }
    Pinta(controle, editavel ? clWhite : clMenu);
}

void LiberaEdicao(TControl* controle, bool editavel) { LiberaEdicaoControle(controle, editavel); }

void FocaControle(TControl* controle) {
    if (!controle) return;
    TForm* form = controle->ParentForm();
    std::vector<TControl*> caminho;
    // Collected from the control outwards, stopping below the form: edit, panel, sheet, page
    // control. The loop below runs it backwards.
    for (TControl* c = controle; c && c != static_cast<TControl*>(form) && c->Parent(); c = c->Parent()) caminho.push_back(c);
    for (auto it = caminho.rbegin(); it != caminho.rend(); ++it) {
        if (auto* folha = dynamic_cast<TTabSheet*>(*it))
            if (auto* paginas = dynamic_cast<TPageControl*>(folha->Parent())) paginas->SetActivePage(folha);
        // The pages further out are active by now, so CanFocus is asked of a control whose page
        // shows. Focus moves inwards and rests on the last one that accepts it.
        if (auto* w = dynamic_cast<TWinControl*>(*it))
            if (w->CanFocus()) w->SetFocus();
    }
}

void OrganizaToolBar(TToolBar* toolBar) {
    const int n = toolBar->ControlCount();
    int esquerda = 0;
    // Tags from 0 to n - 1 are looked for, and a missing one leaves no gap. With widths 20 and 30
    // on tags 0 and 2 and a hidden control on tag 1, the Lefts become 0 and 20.
    for (int tag = 0; tag < n; ++tag) {
        for (int i = 0; i < n; ++i) {
            TControl* c = toolBar->Controls(i);
            if (c->Tag() != tag) continue;
            if (c->Visible()) {
                // The tool bar orders its controls by the Left set from code.
                toolBar->MoveControl(c, esquerda);
                esquerda += c->Width();
            }
            // The first control with the tag is taken. The next tag searches from 0 again, so a
            // control order changed by MoveControl does no harm.
            break;
        }
    }
}

void HabilitaDiferimento(const QString& codigoSituacaoTributaria, TWinControl* edit, int diferimento) {
    // With -1 and an empty code nothing is looked up, and the -1 ends in the disabling branch.
    if (diferimento == -1 && !codigoSituacaoTributaria.isEmpty()) {
        const Variant v = BuscaValorCampo(QStringLiteral("KALDO_FIS.Situacao_Tributaria"), QStringLiteral("diferimento"),
                                          QStringLiteral("codigo_situacao_tributaria"), codigoSituacaoTributaria);
        bool ok = false;
        const double d = v.toDouble(&ok);
        // A Null or non-numeric value raises here, before the edit has been touched.
        if (VarIsNull(v) || !ok)
            throw EVariantError(QStringLiteral("Could not convert variant of type (Null) into type (Integer)"));
        diferimento = static_cast<int>(d);
    }
    if (diferimento == 1) {
        edit->SetEnabled(true);
        Pinta(edit, clWhite);
    } else {
        edit->SetEnabled(false);
        // The zero goes to the bound field, not to the edit's text; an edit of another class or
        // without a field keeps its content.
        if (auto* e = dynamic_cast<TDBEdit*>(edit))
            if (TField* f = e->Field()) f->SetAsFloat(0);
        Pinta(edit, clMenu);
    }
}

} // namespace kaldo

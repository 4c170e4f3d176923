// The item editor's IVA tab of a company of country 5860: the tax heading,
// rate, base and tax kept in the item's ICMS columns.
#include "incoming/items/U_Nota_Entrada_Detalhe_Item_Novo.h"

#include "core/U_KALDO_Consultas.h"
#include "forms/base/C_PesquisaGlobal2.h"
#include "platform/db/db.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ui.h"

namespace kaldo {

using namespace vcl;

namespace {

// Gives the codigo_tipo_tributacao of a heading as text. A null lookup becomes an empty string, so
// DBEditRubroExit can compare with "1" without a null test, and a heading that is not found counts
// as any type other than "1".
QString TipoTributacao(const QString& rubro) {
    const Variant t = BuscaValorCampo(QStringLiteral("KALDO_FIS.Situacao_tributaria"), QStringLiteral("codigo_tipo_tributacao"),
                                      QStringLiteral("codigo_situacao_tributaria"), rubro);
    return VarIsNull(t) ? QString() : t.toString();
}

} // namespace

void TF_Nota_Entrada_Detalhe_Item_Novo::B_RubroClick(TObject* Sender) {
    Foca(DBEditRubro);
    if (!F_PesquisaGlobal2) F_PesquisaGlobal2 = CreateForm<TF_PesquisaGlobal2>(Application);
    const Variant v = F_PesquisaGlobal2->Open(QStringLiteral("SELECT /*PRG #1757*/ Descricao \"Descrição\", Codigo_situacao_tributaria \"Código\""
                                                             " FROM KALDO_FIS.Situacao_Tributaria ORDER BY Descricao"),
                                              2, 1, 1, pgWordSearch);
    if (VarIsNull(v)) return;
    // The row must be in edit or insert state before SetValue; a row already being edited is left
    // as it is, so earlier changes stay pending.
    if (MainTable->State() != dsEdit && MainTable->State() != dsInsert) MainTable->Edit();
    MainTable->FieldByName(QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA"))->SetValue(v);
    // The pick takes the same path as a typed code. The exit handler compares it with
    // sit_trib_Old, so that field must still hold the heading from before the search.
    DBEditRubroExit(Sender);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEditRubroKeyDown(TObject*, Word& Key, TShiftState) {
    // Going through the button's Click, with its Enabled test, means a disabled button turns the
    // key off too.
    if (Key == 114 && B_Rubro->Enabled()) B_Rubro->Click();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEditRubroEnter(TObject*) {
    sit_trib_Old = MainTable->FieldByName(QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA"))->AsString();
}

// Applies a new tax heading in a fixed order: description, remark box, then the tax recalculation
// and the unit value. It relies on DBEditRubroEnter having stored the heading that was there
// before.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEditRubroExit(TObject*) {
    TDataSet* i = MainTable;
    auto f = [i](const char* c) { return i->FieldByName(QString::fromLatin1(c)); };
    // 1
    const QString rubro = f("CODIGO_SITUACAO_TRIBUTARIA")->AsString();
    // FindField gives null where the dataset lacks this column, so the description is optional,
    // while the fields read through f must exist.
    TField* descricao = i->FindField(QStringLiteral("DESCRICAO_SITUACAO_TRIBUTARIA"));
    if (rubro.trimmed().isEmpty()) {
        if (descricao) descricao->Clear();
        // Abort raises a silent exception, so a blank heading skips all the steps below and the
        // taxes stay as they were.
        Abort();
    }
    // 2, 3
    const Variant d = BuscaValorCampo(QStringLiteral("KALDO_FIS.Situacao_tributaria"), QStringLiteral("descricao"),
                                      QStringLiteral("codigo_situacao_tributaria"), rubro);
    if (descricao) descricao->SetAsString(VarIsNull(d) ? QString() : d.toString());
    sit_trib_New = rubro;
    const QString antigo = sit_trib_Old;
    const bool mudou = sit_trib_New != sit_trib_Old;
    // 4: the book remark box.
    if (Cabecalho->FieldByName(QStringLiteral("SITUACAO"))->AsString().left(1) != QLatin1String("F")) {
        // The remark box can be changed just when the rate edit is disabled.
        dbCheckImprimeObsLivros->SetEnabled(!DBEditAliquotaIVA->Enabled());
        if (mudou) {
            if (antigo.trimmed().isEmpty()) {
                dbCheckImprimeObsLivrosClick(dbCheckImprimeObsLivros);
            } else {
                // Only a move into or out of type "1" touches the box. From type "2" to "1" it is
                // checked if the rate edit is disabled; from "1" to "2" the click handler decides;
                // from "2" to "3" nothing happens.
                const QString de = TipoTributacao(antigo), para = TipoTributacao(rubro);
                if (de != QLatin1String("1") && para == QLatin1String("1")) dbCheckImprimeObsLivros->SetChecked(!DBEditAliquotaIVA->Enabled());
                else if (de == QLatin1String("1") && para != QLatin1String("1")) dbCheckImprimeObsLivrosClick(dbCheckImprimeObsLivros);
            }
        }
    } else {
        dbCheckImprimeObsLivros->SetEnabled(false);
    }
    // 5
    std::array<bool, kAtualizaCount> a{};
    // The flags start out false. Base and tax are requested together when the heading changed, or
    // even without a change while DBEditInciso can take the focus.
    if (mudou || DBEditInciso->CanFocus()) a[atualiza_base] = a[atualiza_valor_imposto] = true;
    verifica_situacao(rubro, f("SITUACAO_TRIBUTARIA_IPI")->AsString(), f("SITUACAO_TRIBUTARIA_PIS")->AsString(), false, a);
    // 6
    Valor_Unitario(DBEditRubro);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEditAliquotaIVAEnter(TObject*) { aliq_Old = MainTable->FieldByName(QStringLiteral("ICMS"))->AsFloat(); }

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEditAliquotaIVAExit(TObject*) {
    TDataSet* i = MainTable;
    // The typed rate is read before Valor_Unitario runs, so the comparison below uses what the
    // user left in the edit.
    aliq_New = i->FieldByName(QStringLiteral("ICMS"))->AsFloat();
    Valor_Unitario(DBEditAliquotaIVA);
    std::array<bool, kAtualizaCount> a{};
    // Going from 21 to 10.5 requests both base and tax; leaving 21 as 21 still calls
    // verifica_situacao, but with no recalculation flag set.
    if (aliq_New != aliq_Old) a[atualiza_base] = a[atualiza_valor_imposto] = true;
    verifica_situacao(i->FieldByName(QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA"))->AsString(),
                      i->FieldByName(QStringLiteral("SITUACAO_TRIBUTARIA_IPI"))->AsString(),
                      i->FieldByName(QStringLiteral("SITUACAO_TRIBUTARIA_PIS"))->AsString(), false, a);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEditBaseIVAEnter(TObject*) {
    base_Old = MainTable->FieldByName(QStringLiteral("BASE_CALCULO_ICMS"))->AsFloat();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEditBaseIVAExit(TObject*) {
    TDataSet* i = MainTable;
    // An emptied base reads as 0.
    base_New = i->FieldByName(QStringLiteral("BASE_CALCULO_ICMS"))->AsFloat();
    std::array<bool, kAtualizaCount> a{};
    const bool mudou = base_New != base_Old;
    // Only the tax is requested. Asking for atualiza_base as well would put the base the user has
    // just typed up for recalculation.
    if (mudou) a[atualiza_valor_imposto] = true;
    verifica_situacao(i->FieldByName(QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA"))->AsString(),
                      i->FieldByName(QStringLiteral("SITUACAO_TRIBUTARIA_IPI"))->AsString(),
                      i->FieldByName(QStringLiteral("SITUACAO_TRIBUTARIA_PIS"))->AsString(), false, a);
    // A base changed from 1000 to 900 marks the item as altered by hand. The mark is set to 1 here
    // and not taken back if the old base is typed again later.
    if (mudou) i->FieldByName(QStringLiteral("TRIBUTACAO_ALTERADA_MANUAL"))->SetAsInteger(1);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEditImpostoIVAEnter(TObject*) {
    valor_icms_old = MainTable->FieldByName(QStringLiteral("VALOR_ICMS_NFE"))->AsFloat();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEditImpostoIVAExit(TObject*) {
    valor_icms_new = MainTable->FieldByName(QStringLiteral("VALOR_ICMS_NFE"))->AsFloat();
    // A tax typed by hand is marked but no recalculation is requested, so the typed amount stands
    // when the edit is left.
    if (valor_icms_new != valor_icms_old) MainTable->FieldByName(QStringLiteral("TRIBUTACAO_ALTERADA_MANUAL"))->SetAsInteger(1);
}

} // namespace kaldo

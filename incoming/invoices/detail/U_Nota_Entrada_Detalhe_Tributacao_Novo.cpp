/*
 * Builds the tax-line dialog in code and keeps its controls in step with the state of MainTable,
 * which they reach through DS_Tributacao once FormShow has attached it. FormShow fills in a
 * missing tax type and then lets HabilitaDesabilita decide which controls are open; a click on the
 * tax type makes the same decision again. The exit handlers derive the tax value and the
 * observation text, and leaving the panel saves the line. The freight flag, the company and the
 * observation text come from the detail screen through the global F_Nota_Entrada_Detalhe_Novo.
 */
#include "incoming/invoices/detail/U_Nota_Entrada_Detalhe_Tributacao_Novo.h"
#include "incoming/invoices/detail/U_Nota_Entrada_Detalhe_Controles.h"
#include "incoming/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "platform/db/db.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ui.h"

namespace kaldo {

using namespace vcl;
using detalhe_nota::Campo;
using detalhe_nota::Estado;
using detalhe_nota::Rotulo;

TF_Nota_Entrada_Detalhe_Tributacao_Novo* F_Nota_Entrada_Detalhe_Tributacao_Novo = nullptr;

namespace {

} // namespace

TF_Nota_Entrada_Detalhe_Tributacao_Novo::TF_Nota_Entrada_Detalhe_Tributacao_Novo(TComponent* owner) : TF_DetailGrid2(owner) {
    SetName(QStringLiteral("F_Nota_Entrada_Detalhe_Tributacao_Novo"));
    SetCaption(QString::fromUtf8("Nota Entrada Tributação Detalhe "));
    SetClientWidth(520);
    SetClientHeight(330);
    DS_Tributacao = Make<TDataSource>(this, QStringLiteral("DS_Tributacao"));
    PnlTributacao = Make<TPanel>(this, this, QStringLiteral("PnlTributacao"));
    PnlTributacao->SetAlign(alClient);
    PnlTributacao->SetCaption(QString());
    rtipoimposto = Campo<TDBRadioGroup>(this, PnlTributacao, "rtipoimposto", DS_Tributacao, "CODIGO_TIPO_IMPOSTO", {8, 8, 160, 64});
    rtipoimposto->SetCaption(QStringLiteral("Tipo Imposto"));
    for (const auto& [texto, valor] : {std::pair{"ICMS", "1"}, std::pair{"IPI", "2"}}) {
        rtipoimposto->Items()->Add(QString::fromLatin1(texto));
        rtipoimposto->Values()->Add(QString::fromLatin1(valor));
    }
    cx = Campo<TDBRadioGroup>(this, PnlTributacao, "cx", DS_Tributacao, "CODIGO_TIPO_TRIBUTACAO", {176, 8, 330, 112});
    cx->SetCaption(QStringLiteral("Tipo"));
    const char* const tipos[] = {"Tributado", "Isentas", "Outras", "Diferença", "Substituição Tributária"};
    // The stored code is the position plus one: "Isentas" at index 1 is saved as 2 and "Outras" at
    // index 2 as 3. Reordering the names would change what the saved codes mean.
    for (int i = 0; i < 5; ++i) {
        cx->Items()->Add(QString::fromUtf8(tipos[i]));
        cx->Values()->Add(QString::number(i + 1));
    }
    Rotulo(this, PnlTributacao, "Label1", "Base Cálculo", 8, 128);
    DBEdit1 = Campo<TDBEdit>(this, PnlTributacao, "DBEdit1", DS_Tributacao, "BASE_CALCULO", {8, 144, 120, 21});
    Rotulo(this, PnlTributacao, "Label2", "Alíquota %", 136, 128);
    DBEdit2 = Campo<TDBEdit>(this, PnlTributacao, "DBEdit2", DS_Tributacao, "ALIQUOTA", {136, 144, 90, 21});
    Rotulo(this, PnlTributacao, "Label3", "Valor Imposto", 234, 128);
    DBEdit3 = Campo<TDBEdit>(this, PnlTributacao, "DBEdit3", DS_Tributacao, "IMPOSTO_CREDITADO", {234, 144, 120, 21});
    Rotulo(this, PnlTributacao, "Label4", "Alíquota Correspondente %", 362, 128);
    DBEdit4 = Campo<TDBEdit>(this, PnlTributacao, "DBEdit4", DS_Tributacao, "ALIQUOTA_ICMS_CORRESP", {362, 144, 90, 21});
    Rotulo(this, PnlTributacao, "Label5", "Observações", 8, 174);
    DBEdit5 = Campo<TDBEdit>(this, PnlTributacao, "DBEdit5", DS_Tributacao, "OBSERVACOES", {8, 190, 498, 21});
    FirstTabField = DBEdit1;

    OnShow = Method(this, &TF_Nota_Entrada_Detalhe_Tributacao_Novo::FormShow);
    rtipoimposto->OnClick = [this](TObject*) { HabilitaDesabilita(); };
    DBEdit2->OnExit = Method(this, &TF_Nota_Entrada_Detalhe_Tributacao_Novo::DBEdit2Exit);
    cx->OnExit = Method(this, &TF_Nota_Entrada_Detalhe_Tributacao_Novo::cxExit);
    B_Novo->OnClick = Method(this, &TF_Nota_Entrada_Detalhe_Tributacao_Novo::B_NovoClick);
    PnlTributacao->OnExit = Method(this, &TF_Nota_Entrada_Detalhe_Tributacao_Novo::PnlTributacaoExit);
}

void TF_Nota_Entrada_Detalhe_Tributacao_Novo::FormShow(TObject* Sender) {
    DS_Tributacao->SetDataSet(MainTable);
    FirstTabField = DBEdit1;
    TF_DetailGrid2::FormShow(Sender);
    const int tipo = MainTable->FieldByName(QStringLiteral("CODIGO_TIPO_IMPOSTO"))->AsInteger();
    // A new line with neither type gets 1 and 1 here, and HabilitaDesabilita then changes its
    // taxation to 2 because the table is inserting; an existing line keeps 1 and 1. A row in
    // browse state has to enter edit first, so HabilitaDesabilita then sees it as being edited.
    if (tipo != 1 && tipo != 2) {
        if (MainTable->State() != dsEdit && MainTable->State() != dsInsert) MainTable->Edit();
        MainTable->FieldByName(QStringLiteral("CODIGO_TIPO_IMPOSTO"))->SetAsInteger(1);
        MainTable->FieldByName(QStringLiteral("CODIGO_TIPO_TRIBUTACAO"))->SetAsInteger(1);
    }
    HabilitaDesabilita();
}

void TF_Nota_Entrada_Detalhe_Tributacao_Novo::HabilitaDesabilita() {
    TF_Nota_Entrada_Detalhe_Novo* tela = F_Nota_Entrada_Detalhe_Novo;
    // Without a detail screen or its table the line counts as not belonging to a freight note.
    const bool frete = tela && tela->MainTable && tela->MainTable->FieldByName(QStringLiteral("EH_FRETE"))->AsInteger() == 1;
    const bool inserindo = MainTable->State() == dsInsert;
    const bool manual = MainTable->State() == dsEdit &&
                        MainTable->FieldByName(QStringLiteral("ORIGEM"))->AsString() == QLatin1String("M");
    if (!frete && (inserindo || manual)) {
        Estado(DBEdit1, true);
        rtipoimposto->SetEnabled(true);
        cx->SetEnabled(true);
        cx->SetReadOnly(false);
        // This runs again at each click on the tax type, so while inserting, a taxation chosen
        // before the click goes back to 2, "Isentas".
        if (inserindo) MainTable->FieldByName(QStringLiteral("CODIGO_TIPO_TRIBUTACAO"))->SetAsInteger(2);
        // Buttons go by position, not by stored code: positions 1 and 2 are the codes 2 and 3.
        for (int i = 0; i < 5; ++i) cx->Buttons(i)->SetEnabled(i == 1 || i == 2);
        Estado(DBEdit2, false);
        Estado(DBEdit3, false);
        Estado(DBEdit4, true);
        Estado(DBEdit5, true);
    } else {
        Estado(DBEdit1, false);
        rtipoimposto->SetEnabled(false);
        cx->SetEnabled(false);
        Estado(DBEdit2, false);
        Estado(DBEdit3, false);
        Estado(DBEdit4, false);
    }
}

void TF_Nota_Entrada_Detalhe_Tributacao_Novo::DBEdit2Exit(TObject*) {
    TField* base = MainTable->FieldByName(QStringLiteral("BASE_CALCULO"));
    TField* aliquota = MainTable->FieldByName(QStringLiteral("ALIQUOTA"));
    // A base of 250 at 12 percent gives 30; the result is stored without rounding.
    MainTable->FieldByName(QStringLiteral("IMPOSTO_CREDITADO"))->SetAsFloat(base->AsFloat() * aliquota->AsFloat() / 100);
}

void TF_Nota_Entrada_Detalhe_Tributacao_Novo::cxExit(TObject*) {
    // A line being edited keeps its observation; only one being inserted gets a text, looked up by
    // tax type, taxation, company and the text of the screen's Edit1.
    if (MainTable->State() != dsInsert) return;
    TF_Nota_Entrada_Detalhe_Novo* tela = F_Nota_Entrada_Detalhe_Novo;
    if (!tela) return;
    MainTable->FieldByName(QStringLiteral("OBSERVACOES"))
        ->SetValue(tela->Observacao_Imposto(tela->Edit1->Text(), rtipoimposto->Value(), cx->Value(),
                                            tela->MainTable->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->Value()));
}

void TF_Nota_Entrada_Detalhe_Tributacao_Novo::B_NovoClick(TObject* Sender) {
    TF_DetailGrid2::B_NovoClick(Sender);
    // This comes after the base handler so that the tax type ends up open whatever that call did
    // to it.
    rtipoimposto->SetEnabled(true);
}

void TF_Nota_Entrada_Detalhe_Tributacao_Novo::PnlTributacaoExit(TObject* Sender) {
    // Nothing is saved while the dialog is hidden or the row is only being viewed, so moving the
    // focus then has no effect on the table.
    if (gravando_ || !Visible() || !MainTable || (MainTable->State() != dsInsert && MainTable->State() != dsEdit)) return;
    gravando_ = true;
    // The destructor clears the flag also when B_GravaClick throws; otherwise later exits from the
    // panel would no longer save.
    struct Fim {
        bool& f;
        ~Fim() { f = false; }
    } fim{gravando_};
    B_GravaClick(Sender);
}

} // namespace kaldo

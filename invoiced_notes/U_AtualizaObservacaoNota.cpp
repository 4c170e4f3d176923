/*
 * Rewrites the body remarks of the generated notes selected in the invoiced-notes grid, either
 * with the memo's text alone or with that text added to what the note has. The list, its selection
 * and its current row are reached through the global F_Nota_Faturada, which must be set before
 * this form is shown. OK walks the selection, runs one statement per note and then lets the base
 * class finish.
 */
#include "invoiced_notes/U_AtualizaObservacaoNota.h"

#include "invoiced_notes/U_Nota_Faturada.h"
#include "invoiced_notes/U_Nota_Faturada_Acoes_SQL.h"
#include "platform/db/db.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/StdCtrls.h"

namespace kaldo {

using namespace vcl;
namespace sql = nota_faturada_acoes_sql;

TF_AtualizaObservacaoNota* F_AtualizaObservacaoNota = nullptr;

TF_AtualizaObservacaoNota::TF_AtualizaObservacaoNota(TComponent* owner) : TFilter(owner) {
    SetName(QStringLiteral("F_AtualizaObservacaoNota"));
    SetCaption(QStringLiteral("Atualizar Observação das Notas "));
    SetClientWidth(440);
    SetClientHeight(250);
    GroupBox1 = Make<TGroupBox>(this, this, QStringLiteral("GroupBox1"), {8, 44, 424, 140});
    GroupBox1->SetCaption(QStringLiteral("Observação Corpo"));
    Memo1 = Make<TMemo>(this, GroupBox1, QStringLiteral("Memo1"), {8, 18, 408, 114});
    Memo1->SetTabStop(true);
    GroupBox2 = Make<TGroupBox>(this, this, QStringLiteral("GroupBox2"), {8, 190, 424, 50});
    GroupBox2->SetCaption(QStringLiteral("Opção"));
    AdrockRadioButton1 = Make<TRadioButton>(this, GroupBox2, QStringLiteral("AdrockRadioButton1"), {16, 22, 120, 17});
    AdrockRadioButton1->SetCaption(QStringLiteral("Sobrepor"));
    AdrockRadioButton1->SetChecked(true);
    AdrockRadioButton2 = Make<TRadioButton>(this, GroupBox2, QStringLiteral("AdrockRadioButton2"), {160, 22, 120, 17});
    AdrockRadioButton2->SetCaption(QStringLiteral("Acrescentar"));
    B_OK->OnClick = Method(this, &TF_AtualizaObservacaoNota::B_OKClick);
    OnShow = Method(this, &TF_AtualizaObservacaoNota::FormShow);
}

TF_AtualizaObservacaoNota::~TF_AtualizaObservacaoNota() {
    // An instance that is no longer the current one must not clear the pointer to its successor.
    if (F_AtualizaObservacaoNota == this) F_AtualizaObservacaoNota = nullptr;
}

void TF_AtualizaObservacaoNota::FormShow(TObject*) {
    TField* corpo = F_Nota_Faturada->Q_Nota_Fiscal->FieldByName(QStringLiteral("observacoes_corpo"));
    // The memo starts from the list's current note only, whatever else is selected; a null remark
    // leaves it as it is.
    if (!corpo->IsNull()) Memo1->SetText(corpo->AsString());
}

void TF_AtualizaObservacaoNota::B_OKClick(TObject* Sender) {
    TF_Nota_Faturada* tela = F_Nota_Faturada;
    TQuery* notas = tela->Q_Nota_Fiscal;
    TBookmarkList* selecao = tela->DBGrid1->SelectedRows();
    // One statement at a time, each without an explicit transaction; only generated notes.
    for (int i = 0; i < selecao->Count(); ++i) {
        // This moves the screen's own cursor, and the field reads below depend on it.
        notas->GotoBookmark(selecao->Items(i));
        if (notas->FieldByName(QStringLiteral("SITUACAO"))->AsString() != QLatin1String("G")) continue;
        // With "Acrescentar", a note reading "A" and a memo reading "B" give "A B"; otherwise the
        // result is "B".
        const QString texto = AdrockRadioButton2->Checked()
                                  ? notas->FieldByName(QStringLiteral("OBSERVACOES_CORPO"))->AsString() +
                                        QLatin1Char(' ') + Memo1->Text()
                                  : Memo1->Text();
        TQuery q;
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        q.SQL().SetText(QString::fromUtf8(sql::AtualizaObservacaoCorpo));
        q.ParamByName(QStringLiteral("OBSERVACOES_CORPO")).SetAsString(texto);
        q.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))
            .SetValue(notas->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))->Value());
        q.ExecSQL();
    }
    // An exception in the loop leaves the handler before this call.
    TFilter::B_OKClick(Sender);
}

} // namespace kaldo

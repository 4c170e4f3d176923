/*
 * Edits the freight amounts and the justification of their change through controls bound straight
 * to F_Faturamento's DS_Romaneio, so typed values land in that dataset's current record and no
 * copy is kept here. The constructor builds and binds the controls; FormShow then adapts them to
 * the load-list detail screen, taking a caption and the permission flags from it. Leaving the
 * freight amount hands control back to that screen for its own check.
 */
#include "invoicing/freight/U_Faturamento_Detalhe_Romaneio_Frete.h"

#include "invoicing/screen/U_Faturamento.h"
#include "invoicing/load_list/U_Faturamento_Detalhe_Romaneio.h"
#include "platform/db/db.h"
#include "platform/ui/ui.h"

namespace kaldo {

using namespace vcl;

TF_Faturamento_Detalhe_Romaneio_Frete* F_Faturamento_Detalhe_Romaneio_Frete = nullptr;

TF_Faturamento_Detalhe_Romaneio_Frete::TF_Faturamento_Detalhe_Romaneio_Frete(TComponent* owner)
    : TF_DetailGrid2(owner) {
    SetName(QStringLiteral("F_Faturamento_Detalhe_Romaneio_Frete"));
    SetCaption(QStringLiteral("Valor Frete"));
    SetClientWidth(460);
    SetClientHeight(260);
    SetPosition(poScreenCenter);
    // The dialog works on the record the screen already stands on, so the inherited B_Novo is
    // disabled and hidden.
    B_Novo->SetEnabled(false);
    B_Novo->SetVisible(false);
    // Without F_Faturamento the controls get a null source; the binding is made once here and
    // FormShow does not renew it.
    TDataSource* ds = F_Faturamento ? F_Faturamento->DS_Romaneio : nullptr;
    auto rotulo = [this](const QString& texto, int l, int t) {
        auto* r = Make<TLabel>(this, this, QString(), TBounds{l, t, 140, 16});
        r->SetCaption(texto);
        return r;
    };
    auto edita = [this, ds](const char* nome, const char* campo, int l, int t) {
        auto* e = Make<TDBEdit>(this, this, QString::fromLatin1(nome), TBounds{l, t, 130, 21});
        e->SetDataSource(ds);
        e->SetDataField(QString::fromLatin1(campo));
        e->SetTabStop(true);
        return e;
    };
    LbValorFrete = rotulo(QStringLiteral("Valor Frete"), 12, 48);
    LbValorFrete->SetName(QStringLiteral("LbValorFrete"));
    edtValorFrete = edita("edtValorFrete", "VALOR_FRETE_TABELA", 12, 64);
    edtValorFrete->OnExit = Method(this, &TF_Faturamento_Detalhe_Romaneio_Frete::edtValorFreteExit);
    rotulo(QStringLiteral("Valor Descarga"), 160, 48);
    edtValorDescarga = edita("edtValorDescarga", "VALOR_DESCARGA", 160, 64);
    rotulo(QStringLiteral("Valor Pedágio"), 308, 48);
    edtValorPedagio = edita("edtValorPedagio", "VALOR_PEDAGIO", 308, 64);
    rotulo(QStringLiteral("Valor Seguro"), 12, 92);
    edtValorSeguro = edita("edtValorSeguro", "VALOR_SEGURO", 12, 108);
    rotulo(QStringLiteral("Despesa Adicional"), 160, 92);
    edtDespesaAdicional = edita("edtDespesaAdicional", "DESPESA_ADICIONAL_FRETE", 160, 108);
    rotulo(QStringLiteral("Justificativa"), 12, 136);
    mmJustificativa = Make<TDBMemo>(this, this, QStringLiteral("mmJustificativa"), TBounds{12, 152, 426, 90});
    mmJustificativa->SetDataSource(ds);
    mmJustificativa->SetDataField(QStringLiteral("JUSTIFICATIVA_ALTERACAO_FRETE"));
    mmJustificativa->SetTabStop(true);
    OnShow = Method(this, &TF_Faturamento_Detalhe_Romaneio_Frete::FormShow);
}

void TF_Faturamento_Detalhe_Romaneio_Frete::FormShow(TObject* Sender) {
    // Assigned before the base FormShow runs, so that the base handler already finds it set.
    FirstTabField = edtValorFrete;
    TF_DetailGrid2::FormShow(Sender);
    TF_Faturamento_Detalhe_Romaneio* tela = F_Faturamento_Detalhe_Romaneio;
    if (!tela) return;
    TQuery* valores = tela->Q_ValoresTelaAutomatico;
    // A closed or empty query, or a blank LABEL_FRETE, keeps the caption the label already has.
    if (valores && valores->Active() && !valores->IsEmpty()) {
        const QString rotulo = valores->FieldByName(QStringLiteral("LABEL_FRETE"))->AsString();
        if (!rotulo.isEmpty()) LbValorFrete->SetCaption(rotulo);
    }
    // The freight amount and the justification are not in this table, so no flag locks them here.
    const struct {
        TDBEdit* edit;
        bool permite;
    } campos[] = {{edtValorDescarga, tela->vPermiteAlterarDescarga},
                  {edtValorPedagio, tela->vPermiteAlterarPedagio},
                  {edtValorSeguro, tela->vPermiteAlterarSeguro},
                  {edtDespesaAdicional, tela->vPermiteAlterarDespAdic}};
    for (const auto& c : campos) {
        // Both properties are set in either case, because the flags may differ the next time the
        // form is shown.
        c.edit->SetReadOnly(!c.permite);
        c.edit->SetColor(c.permite ? clWindow : clBtnFace);
    }
}

void TF_Faturamento_Detalhe_Romaneio_Frete::edtValorFreteExit(TObject*) {
    if (F_Faturamento_Detalhe_Romaneio) F_Faturamento_Detalhe_Romaneio->validarFreteContainer(false);
}

} // namespace kaldo

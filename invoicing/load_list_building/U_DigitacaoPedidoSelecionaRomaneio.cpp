/*
 * Asks for a load-list number and hands it to the order-adding screen. Typing and searching both
 * rest on the query that Consulta returns, so confirming accepts just the load lists the search
 * offers. vFiltroDigitacaoPedido therefore has to be set before either button is used. After a
 * successful check the number goes into the adding screen chosen by the company's parameters, and
 * cancela tells the opener how the dialog ended.
 */
#include "invoicing/load_list_building/U_DigitacaoPedidoSelecionaRomaneio.h"

#include "forms/base/C_PesquisaGlobal5.h"
#include "invoicing/load_list_building/U_Adiciona_Pedido_Romaneio.h"
#include "invoicing/load_list_building/U_Adiciona_Pedido_Romaneio_Carregamento.h"
#include "orders/list/U_DigitacaoPedido.h"
#include "platform/db/db.h"
#include "platform/ui/ui.h"

#include <cmath>

namespace kaldo {

using namespace vcl;

TF_DigitacaoPedidoSelecionaRomaneio* F_DigitacaoPedidoSelecionaRomaneio = nullptr;

namespace {

// DISTINCT is needed because the join to the orders gives one row per order: a load list with five
// orders of one team would otherwise show five times. The text ends inside its WHERE clause, so
// B_SairClick can append one more AND.
const char* kEquipe = R"(SELECT DISTINCT /*PRG# 0274*/ r.sequencial_romaneio "Romaneio", r.data "Data", ev.descricao "Equipe de Venda"
  FROM kaldo_ven.romaneio r
  JOIN kaldo_ven.pedido p ON p.sequencial_romaneio = r.sequencial_romaneio
  JOIN kaldo_ven.equipe_venda ev ON ev.id_equipe_venda = p.id_equipe_venda
  JOIN kaldo_ven.equipe_venda_usuario evu ON evu.id_equipe_venda = ev.id_equipe_venda
                                         AND evu.username = r.usuario_visto
 WHERE r.numero_lacre        is null
   AND date_trunc('day', r.data) >= date_trunc('day', LOCALTIMESTAMP(0)) - interval '90 days')";

// Takes the region from the load list itself, so unlike the team query it also finds a list that
// has no orders yet. It too must end inside the WHERE clause.
const char* kRegiao = R"(SELECT DISTINCT /*PRG# 0274*/ r.sequencial_romaneio "Romaneio", r.data "Data", rv.nome "Região de Venda"
  FROM kaldo_ven.romaneio r
  JOIN kaldo_fin.regiao_venda rv ON rv.sequencial_regiao_venda = r.sequencial_regiao_venda
  JOIN kaldo_fin.regiao_usuario ru ON ru.sequencial_regiao_venda = rv.sequencial_regiao_venda
                                  AND ru.usuario = r.usuario_visto
 WHERE r.numero_lacre        is null
   AND date_trunc('day', r.data) >= date_trunc('day', LOCALTIMESTAMP(0)) - interval '90 days')";

} // namespace

TF_DigitacaoPedidoSelecionaRomaneio::TF_DigitacaoPedidoSelecionaRomaneio(TComponent* owner)
    : TF_Single_Form5(owner) {
    SetName(QStringLiteral("F_DigitacaoPedidoSelecionaRomaneio"));
    SetCaption(QStringLiteral("Selecione o Romaneio"));
    SetClientWidth(260);
    SetClientHeight(110);
    SetPosition(poScreenCenter);
    B_Sair->SetCaption(QStringLiteral("&Ok"));
    B_Sair->OnClick = Method(this, &TF_DigitacaoPedidoSelecionaRomaneio::B_SairClick);
    SpeedButton3 = Make<TSpeedButton>(this, B_Sair->Parent(), QStringLiteral("SpeedButton3"),
                                      {B_Sair->Left() + B_Sair->Width() + 2, B_Sair->Top(), 75, B_Sair->Height()});
    SpeedButton3->SetCaption(QStringLiteral("&Cancel"));
    SpeedButton3->SetHint(QStringLiteral("Sair do programa"));
    SpeedButton3->OnClick = Method(this, &TF_DigitacaoPedidoSelecionaRomaneio::SpeedButton3Click);
    if (Sair1) {
        // Enter confirms (the item clicks "&Ok").
        Sair1->SetCaption(QStringLiteral("C&onfirma"));
        Sair1->SetShortCut(ShortCut(VK_RETURN, TShiftState()));
    }
    Label1 = Make<TLabel>(this, this, QStringLiteral("Label1"), {16, 60, 60, 13});
    Label1->SetCaption(QStringLiteral("Romaneio"));
    NumEdit1 = Make<TCurrencyEdit>(this, this, QStringLiteral("NumEdit1"), {80, 56, 120, 21});
    NumEdit1->SetDecimalPlaces(0);
    NumEdit1->SetDisplayFormat(QStringLiteral(",0"));
    NumEdit1->SetTabStop(true);
    SpeedButton1 = Make<TSpeedButton>(this, this, QStringLiteral("SpeedButton1"), {204, 55, 23, 23});
    SpeedButton1->SetCaption(QStringLiteral("..."));
    SpeedButton1->OnClick = Method(this, &TF_DigitacaoPedidoSelecionaRomaneio::SpeedButton1Click);
}

TF_DigitacaoPedidoSelecionaRomaneio::~TF_DigitacaoPedidoSelecionaRomaneio() {
    if (F_DigitacaoPedidoSelecionaRomaneio == this) F_DigitacaoPedidoSelecionaRomaneio = nullptr;
}

QString TF_DigitacaoPedidoSelecionaRomaneio::Consulta() const {
    // Anything but exactly "R" gives the team query, an empty filter included.
    return QString::fromUtf8(vFiltroDigitacaoPedido != QStringLiteral("R") ? kEquipe : kRegiao);
}

void TF_DigitacaoPedidoSelecionaRomaneio::SpeedButton1Click(TObject*) {
    if (NumEdit1->CanFocus()) NumEdit1->SetFocus();
    // Created on first use and then kept, with Application as its owner.
    if (!F_PesquisaGlobal5) F_PesquisaGlobal5 = CreateForm<TF_PesquisaGlobal5>(Application);
    const Variant v = F_PesquisaGlobal5->Open(Consulta(), 1, 2, 3, pgWordSearch);
    // A search left without a choice keeps the number already typed.
    if (!v.isNull() && !v.toString().isEmpty()) NumEdit1->SetValue(v.toDouble());
}

void TF_DigitacaoPedidoSelecionaRomaneio::B_SairClick(TObject*) {
    const double numero = std::round(NumEdit1->Value());
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    // A list that is sealed, older than 90 days or of another team fails here just like an unknown
    // number; the return below then leaves the dialog open for a new entry.
    q.SQL().SetText(Consulta() + QStringLiteral("\n   AND r.sequencial_romaneio = :sequencial_romaneio"));
    q.ParamByName(QStringLiteral("sequencial_romaneio")).SetAsFloat(numero);
    q.Open();
    if (q.IsEmpty()) {
        MessageDlg(QStringLiteral("Atenção! Romaneio não encontrado."), mtInformation, mbOKOnly);
        return;
    }
    // Goes through an integer because QString::number on a double turns 1234567 into
    // "1.23457e+06".
    const QString texto = QString::number(static_cast<long long>(numero));
    // With the order screen gone or its parameters closed, the plain adding screen is taken.
    const bool carregamento =
        F_DigitacaoPedido && F_DigitacaoPedido->Q_Parametros->Active() &&
        F_DigitacaoPedido->Q_Parametros->FieldByName(QStringLiteral("utiliza_ordem_carregamento"))->AsFloat() != 0;
    TAdicionaPedidoRomaneio* tela = carregamento ? static_cast<TAdicionaPedidoRomaneio*>(F_AdicionaPedidoRomaneioCarregamento)
                                                 : static_cast<TAdicionaPedidoRomaneio*>(F_AdicionaPedidoRomaneio);
    if (tela) {
        tela->sequencial_romaneio = texto;
        tela->existe_romaneio = true;
    }
    // Set to false after the look-up has succeeded and on no other path.
    cancela = false;
    TF_Single_Form5::B_SairClick(this);
}

void TF_DigitacaoPedidoSelecionaRomaneio::SpeedButton3Click(TObject*) {
    // cancela starts as true, so a new dialog closed in another way also counts as cancelled; it
    // is set again for a form that was confirmed before.
    cancela = true;
    Close();
}

} // namespace kaldo

// The order detail screen: the client's credit figures ("Situação do
// Cliente "), their refresh and the three limit checks of the saving code.
#include "orders/detail/U_DigitacaoPedidoDetalhe.h"

#include <algorithm>

#include "core/U_HistoricoCredito.h"
#include "core/U_KALDO_Consultas.h"
#include "core/U_KALDO_SQL.h"
#include "orders/list/U_DigitacaoPedido.h"
#include "orders/detail/U_DigitacaoPedidoDetalhe_SQL.h"
#include "orders/credit/U_Solicita_Alteracao_Limite_Credito.h"
#include "platform/db/db.h"
#include "platform/ui/ui.h"

#include <QPixmap>

#include <cmath>

namespace kaldo {

using namespace vcl;
namespace sq = sql_digitacao_pedido_detalhe;

namespace {

// Decodes UTF-8, so captions with accents such as "Situação do Cliente " must go through here; the
// Latin-1 conversions below are for ASCII names only.
QString S(const char* t) { return QString::fromUtf8(t); }

// Yields null both for a null dataset and, by FindField's contract, for an unknown field, so
// callers may pass MainTable unchecked but must test the result.
TField* Campo(TDataSet* ds, const char* nome) { return ds ? ds->FindField(QString::fromLatin1(nome)) : nullptr; }

// A missing dataset, a missing field and a NULL value all read as 0. Callers cannot tell these
// apart from a stored zero, which is why the limit checks treat 0 as "no limit" rather than as a
// limit of nothing.
double Numero(TDataSet* ds, const char* nome) {
    TField* f = Campo(ds, nome);
    return f && !f->IsNull() ? f->AsFloat() : 0;
}

// The dynamic_cast turns both an absent field and a non-numeric one into null, so a list may name
// fields that only some of the queries return.
void Formata(TDataSet* ds, std::initializer_list<const char*> campos) {
    for (const char* c : campos)
        if (auto* f = dynamic_cast<TNumericField*>(Campo(ds, c))) f->SetDisplayFormat(QStringLiteral("#,###,###,##0.00"));
}

// Sets no visibility: the client and chain columns are both built here and
// ConfiguraPainelCreditoRede later picks which of them shows.
TDBText* Valor(TComponent* dono, TWinControl* pai, const char* nome, TDataSource* ds, const char* campo, TBounds r) {
    auto* t = Make<TDBText>(dono, pai, QString::fromLatin1(nome), r);
    t->SetDataSource(ds);
    t->SetDataField(QString::fromLatin1(campo));
    t->SetAlignment(taRightJustify);
    return t;
}

TLabel* Rotulo(TComponent* dono, TWinControl* pai, const QString& texto, TBounds r) {
    auto* l = Make<TLabel>(dono, pai, QString(), r);
    l->SetCaption(texto);
    return l;
}

// The 400 is only a starting top, since alTop gives the final place. Callers that add further
// panels then set tops of 500, 600 and 700, which fixes the stacking order below this one.
TPanel* Painel(TComponent* dono, TWinControl* pai, const char* nome, int altura) {
    auto* p = Make<TPanel>(dono, pai, QString::fromLatin1(nome), {0, 400, 250, altura});
    p->SetAlign(alTop);
    p->SetHeight(altura);
    p->SetBevelOuter(bvNone);
    p->SetCaption(QString());
    return p;
}

} // namespace

// Builds the whole credit group in code and wires it to Q_Credito_Cliente. The query objects and
// Panel_Abaixo_DbEdits must exist before the call, because they are used here without being
// created. The last step sizes the group, so it has to follow the creation of every panel and of
// B_SolicitaCredito.
void TF_DigitacaoPedidoDetalhe::CriaCredito() {
    DsQ_Credito_Cliente = Make<TDataSource>(this, QStringLiteral("DsQ_Credito_Cliente"));
    DsQ_Credito_Cliente->SetDataSet(Q_Credito_Cliente);
    // Q_CreditoCliente and Q_CreditoClienteRPL hold the two alternative statements;
    // AtualizaCreditoCliente copies the text of one into Q_Credito_Cliente, the query the controls
    // are bound to. The names differ by one underscore, so take care which one is opened.
    Q_CreditoCliente->SQL().SetText(S(sq::kCreditoCliente));
    Q_CreditoClienteRPL->SQL().SetText(S(sq::kCreditoClienteRPL));
    Q_Pedidos_Dia->SQL().SetText(S(sq::kPedidosDia));
    Q_LogoAnaliseCredito->SQL().SetText(S(sq::kLogoAnaliseCredito));
    // Each opening of Q_Credito_Cliente passes through this handler, so colours, logo and buttons
    // follow the figures without the callers doing anything.
    Q_Credito_Cliente->AfterOpen = Method(this, &TF_DigitacaoPedidoDetalhe::Q_Credito_ClienteAfterOpen);

    pnlSituacaoDireita = Make<TPanel>(this, Panel_Abaixo_DbEdits, QStringLiteral("pnlSituacaoDireita"));
    pnlSituacaoDireita->SetAlign(alRight);
    pnlSituacaoDireita->SetWidth(262);
    pnlSituacaoDireita->SetBevelOuter(bvNone);
    pnlSituacaoDireita->SetCaption(QString());
    gbSituacaoCliente = Make<TGroupBox>(this, pnlSituacaoDireita, QStringLiteral("gbSituacaoCliente"));
    gbSituacaoCliente->SetAlign(alTop);
    gbSituacaoCliente->SetHeight(168);
    gbSituacaoCliente->SetCaption(S("Situação do Cliente "));

    pnlSituacao = Painel(this, gbSituacaoCliente, "pnlSituacao", 116);
    lblColunaCliente = Rotulo(this, pnlSituacao, QStringLiteral("Cliente"), {112, 0, 66, 13});
    lblColunaCliente->SetAlignment(taRightJustify);
    lblColunaRede = Rotulo(this, pnlSituacao, QStringLiteral("Rede"), {182, 0, 66, 13});
    lblColunaRede->SetAlignment(taRightJustify);
    // One entry per row. The last two members are addresses of the form's own pointers, so the
    // loop can store each created control in its field. Apart from the first row, both columns
    // read the same database field, and only the column's visibility tells client from chain.
    const struct {
        const char* rotulo;
        const char *nomeC, *campoC, *nomeR, *campoR;
        TDBText **c, **r;
    } linhas[] = {
        {"Limite p/ Pedido", "dbLimitePedidoC", "VALOR_LIMITE_PEDIDO", "dbLimitePedidoR", "VALOR_LIMITE_PEDIDO_REDE",
         &dbLimitePedidoC, &dbLimitePedidoR},
        {"Limite Crédito", "dbLimiteCreditoC", "VALOR_CREDITO_TOTAL", "dbLimiteCreditoR", "VALOR_CREDITO_TOTAL",
         &dbLimiteCreditoC, &dbLimiteCreditoR},
        {"Tolerância Categ.", "dbTolLimiteCreditoC", "VALOR_TOLERANCIA_CTG", "dbTolLimiteCreditoR", "VALOR_TOLERANCIA_CTG",
         &dbTolLimiteCreditoC, &dbTolLimiteCreditoR},
        {"Débito", "dbDebitoC", "VALOR_DEBITO_FINANCEIRO", "dbDebitoR", "VALOR_DEBITO_FINANCEIRO", &dbDebitoC, &dbDebitoR},
        {"Pedidos Pendentes", "dbPedPendenteC", "VALOR_DEBITO_PED_EXIBICAO", "dbPedPendenteR", "VALOR_DEBITO_PED_EXIBICAO",
         &dbPedPendenteC, &dbPedPendenteR},
        {"Saldo", "dbSaldoC", "VALOR_DISPONIVEL_EXIBICAO", "dbSaldoR", "VALOR_DISPONIVEL_EXIBICAO", &dbSaldoC, &dbSaldoR},
    };
    // Six rows of 13 starting at 14 end at 14 + 6 * 13 = 92, where the "Situação Cliente" line
    // begins. That line and the next are 12 high each, giving 116, the height of pnlSituacao. A
    // seventh row would need those positions and the 116 in AjustaAlturaSituacaoCliente moved as
    // well.
    int y = 14;
    for (const auto& l : linhas) {
        // The first row's label is the only one kept in a member and given a name; the other
        // labels are reachable only through their parent.
        if (y == 14) {
            Label20 = Rotulo(this, pnlSituacao, S(l.rotulo), {4, y, 108, 13});
            Label20->SetName(QStringLiteral("Label20"));
        } else {
            Rotulo(this, pnlSituacao, S(l.rotulo), {4, y, 108, 13});
        }
        *l.c = Valor(this, pnlSituacao, l.nomeC, DsQ_Credito_Cliente, l.campoC, {112, y, 66, 13});
        *l.r = Valor(this, pnlSituacao, l.nomeR, DsQ_Credito_Cliente, l.campoR, {182, y, 66, 13});
        y += 13;
    }
    Rotulo(this, pnlSituacao, QStringLiteral("Situação Cliente"), {4, 92, 90, 12})->SetCaption(S("Situação Cliente"));
    dbSituacaoCliente = Make<TDBText>(this, pnlSituacao, QStringLiteral("dbSituacaoCliente"), {96, 92, 152, 12});
    dbSituacaoCliente->SetDataSource(DsQ_Credito_Cliente);
    dbSituacaoCliente->SetDataField(QStringLiteral("DESCRICAO_SITUACAO"));
    Rotulo(this, pnlSituacao, S("Mínimo Parcela"), {4, 104, 90, 12});
    dbMinimoParcela = Make<TDBText>(this, pnlSituacao, QStringLiteral("dbMinimoParcela"), {96, 104, 152, 12});
    dbMinimoParcela->SetDataField(QStringLiteral("DESCR_VALOR_MIN_PARCELA"));

    pnlVencimentos = Painel(this, gbSituacaoCliente, "pnlVencimentos", 35);
    // The tops 500, 600 and 700 are not lasting positions, as alignment overrides them. They keep
    // the panels in order: due dates, payment, then Panel5 at the bottom.
    pnlVencimentos->SetTop(500);
    Rotulo(this, pnlVencimentos, QStringLiteral("Vencimentos"), {4, 1, 64, 13});
    dbVencimentos = Make<TDBText>(this, pnlVencimentos, QStringLiteral("dbVencimentos"), {70, 1, 180, 13});
    dbVencimentos->SetDataSource(DsQ_Credito_Cliente);
    dbVencimentos->SetDataField(QStringLiteral("VENCIMENTOS"));
    B_SolicitaCredito = Make<TButton>(this, pnlVencimentos, QStringLiteral("B_SolicitaCredito"), {4, 14, 120, 21});
    B_SolicitaCredito->SetCaption(S("Solicitar &Crédito"));

    pnlSituacaoPagamento = Painel(this, gbSituacaoCliente, "pnlSituacaoPagamento", 40);
    pnlSituacaoPagamento->SetTop(600);
    Rotulo(this, pnlSituacaoPagamento, QStringLiteral("Situação Pagamento"), {4, 2, 110, 13});
    DBText10 = Make<TDBText>(this, pnlSituacaoPagamento, QStringLiteral("DBText10"), {4, 18, 190, 17});
    DBText10->SetDataField(QStringLiteral("DESCRICAO_CARTAO_SITUACAO"));
    btnSituacaoPagamento = Make<TButton>(this, pnlSituacaoPagamento, QStringLiteral("btnSituacaoPagamento"), {200, 12, 48, 23});
    btnSituacaoPagamento->SetCaption(QStringLiteral("..."));
    btnSituacaoPagamento->SetHint(S("Consultar Histórico das Transações de Pagamento"));
    btnSituacaoPagamento->SetShowHint(true);

    Panel5 = Painel(this, gbSituacaoCliente, "Panel5", 36);
    Panel5->SetTop(700);
    btnAtualizaLimiteCredito = Make<TButton>(this, Panel5, QStringLiteral("btnAtualizaLimiteCredito"), {4, 4, 26, 26});
    btnAtualizaLimiteCredito->SetCaption(QStringLiteral("↻"));
    btnAtualizaLimiteCredito->SetHint(S("Atualizar Situação do Cliente"));
    btnAtualizaLimiteCredito->SetShowHint(true);
    // Hidden until Q_Credito_ClienteAfterOpen finds vUtilizaLimiteCreditoRpl equal to 1.
    btnAtualizaLimiteCredito->SetVisible(false);
    // Shares the rectangle {34, 2, 214, 32} with dbObsAtualizacaoLimiteCredito, so the two must
    // not show together; Q_Credito_ClienteAfterOpen hides one whenever it shows the other.
    pnlLogoAnaliseCredito = Make<TPanel>(this, Panel5, QStringLiteral("pnlLogoAnaliseCredito"), {34, 2, 214, 32});
    pnlLogoAnaliseCredito->SetBevelOuter(bvNone);
    pnlLogoAnaliseCredito->SetCaption(QString());
    pnlLogoAnaliseCredito->SetVisible(false);
    imgFoto = Make<TImage>(this, pnlLogoAnaliseCredito, QStringLiteral("imgFoto"), {0, 0, 214, 32});
    imgFoto->SetStretch(true);
    dbObsAtualizacaoLimiteCredito = Make<TDBMemo>(this, Panel5, QStringLiteral("dbObsAtualizacaoLimiteCredito"), {34, 2, 214, 32});
    dbObsAtualizacaoLimiteCredito->SetDataSource(DsQ_Credito_Cliente);
    dbObsAtualizacaoLimiteCredito->SetDataField(QStringLiteral("OBSERVACAO_ATUALIZACAO"));
    dbObsAtualizacaoLimiteCredito->SetReadOnly(true);
    dbObsAtualizacaoLimiteCredito->SetVisible(false);

    B_SolicitaCredito->OnClick = Method(this, &TF_DigitacaoPedidoDetalhe::B_SolicitaCreditoClick);
    btnAtualizaLimiteCredito->OnClick = Method(this, &TF_DigitacaoPedidoDetalhe::btnAtualizaLimiteCreditoClick);
    // The payment panel shows for card orders only; the group is sized to
    // what it shows from the start.
    pnlSituacaoPagamento->SetVisible(false);
    AjustaAlturaSituacaoCliente();
}

// 1.
void TF_DigitacaoPedidoDetalhe::AtualizaCreditoCliente() {
    AjustaAlturaSituacaoCliente();
    TDataSet* m = MainTable;
    // Both queries are closed before any early return, so a missing table or an unknown client
    // leaves no figures of the previous client behind. The limit checks then see an inactive query
    // and work with 0.
    Q_Credito_Cliente->Close();
    Q_Cliente->Close();
    if (!m) return;
    // The client is looked up by entity and company; the CODIGO_CLIENTE found here, not the
    // order's own, feeds the credit query.
    Q_Cliente->ParamByName(QStringLiteral("CODIGO_ENTIDADE")).SetAsFloat(Numero(m, "CODIGO_ENTIDADE_CLIENTE"));
    Q_Cliente->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(Numero(m, "CODIGO_EMPRESA"));
    Q_Cliente->Open();
    if (Q_Cliente->IsEmpty()) return;
    const Variant cliente = Q_Cliente->FieldByName(QStringLiteral("CODIGO_CLIENTE"))->Value();
    // Holds a failure of the history update so that the credit query can still be opened; it is
    // raised again at the end.
    std::exception_ptr erro;
    if (vUtilizaLimiteCreditoRpl.toInt() != 1) {
        Q_Credito_Cliente->SQL().SetText(Q_CreditoCliente->SQL().Text());
    } else {
        Q_Credito_Cliente->SQL().SetText(Q_CreditoClienteRPL->SQL().Text());
        TField* entidade = Campo(m, "CODIGO_ENTIDADE_CLIENTE");
        // The history update runs once until the flag is cleared, and only for an order with an
        // entity filled in. It comes before the query opens, so the figures read afterwards can
        // reflect what it wrote.
        if (!vExecutouAtualizacaoLimiteCredCliente && entidade && !entidade->AsString().trimmed().isEmpty()) {
            try {
                AtualizaHistoricoCreditoCliente(*prcAtualizaHistCreditoCliente, *Q_Credito_Cliente->Database(), cliente,
                                                Campo(m, "CODIGO_EMPRESA")->Value());
            } catch (...) {
                erro = std::current_exception();
            }
            // Set after a failure too, so an update that fails is not attempted again at each
            // refresh. btnAtualizaLimiteCreditoClick clears it when the user asks for another run.
            vExecutouAtualizacaoLimiteCredCliente = true;
        }
    }
    Q_Credito_Cliente->ParamByName(QStringLiteral("CODIGO_CLIENTE")).SetValue(cliente);
    // The parameter is bound only if the statement in use mentions it. The search is case
    // sensitive, so the SQL text must keep the name in lower case.
    if (Q_Credito_Cliente->SQL().Text().contains(QLatin1String(":sequencial_pedido")))
        Q_Credito_Cliente->ParamByName(QStringLiteral("sequencial_pedido")).SetAsFloat(Numero(m, "SEQUENCIAL_PEDIDO"));
    // An order without a delivery date passes NULL. Leaving the parameter alone would risk keeping
    // the date of an earlier opening.
    TField* entrega = Campo(m, "DATA_ENTREGA");
    if (entrega && !entrega->IsNull())
        Q_Credito_Cliente->ParamByName(QStringLiteral("data_entrega")).SetAsDateTime(entrega->AsDateTime());
    else
        Q_Credito_Cliente->ParamByName(QStringLiteral("data_entrega")).Clear();
    Q_Credito_Cliente->ParamByName(QStringLiteral("sequencial_condicao_pagamento"))
        .SetAsFloat(Numero(m, "SEQUENCIAL_CONDICAO_PAGAMENTO"));
    Q_Credito_Cliente->ParamByName(QStringLiteral("codigo_empresa")).SetAsFloat(Numero(m, "CODIGO_EMPRESA"));
    Q_Credito_Cliente->ParamByName(QStringLiteral("sequencial_categoria_pedido"))
        .SetAsFloat(Numero(m, "SEQUENCIAL_CATEGORIA_PEDIDO"));
    Q_Credito_Cliente->Open();
    // Raised only now, with the figures already open and displayed; the caller still learns that
    // the update failed.
    if (erro) std::rethrow_exception(erro);
}

// 2.
void TF_DigitacaoPedidoDetalhe::Q_Credito_ClienteAfterOpen(TDataSet* DataSet) {
    // Fields the opened statement lacks are skipped, so one list serves both credit statements.
    Formata(DataSet, {"VALOR_LIMITE_PEDIDO_REDE", "VALOR_LIMITE_PEDIDO", "VALOR_DEBITO_TOTAL", "VALOR_CREDITO_TOTAL",
                      "VALOR_DISPONIVEL", "VALOR_DISPONIVEL_EXIBICAO", "VALOR_DEBITO_FINANCEIRO", "VALOR_TOLERANCIA_CTG",
                      "VALOR_DEBITO_PEDIDOS_PENDENTES", "VALOR_DEBITO_PED_EXIBICAO"});
    // A missing or NULL SITUACAO_ATUALIZACAO counts as 0 and therefore shows red.
    dbObsAtualizacaoLimiteCredito->Font()->SetColor(Numero(DataSet, "SITUACAO_ATUALIZACAO") != 0 ? clBlack : clRed);
    // A balance of exactly 0 is red as well. The colour follows VALOR_DISPONIVEL, the value the
    // limit check uses, while the labels print VALOR_DISPONIVEL_EXIBICAO.
    const TColor saldo = Numero(DataSet, "VALOR_DISPONIVEL") <= 0 ? clRed : clNavy;
    dbSaldoC->Font()->SetColor(saldo);
    dbSaldoR->Font()->SetColor(saldo);
    // With analysis form 2 the logo takes the place of the note, and both the refresh and the
    // request buttons go away. The early return matters: the code below would show them again.
    if (Numero(DataSet, "FORMA_ANALISE_CREDITO") == 2) {
        pnlLogoAnaliseCredito->SetVisible(true);
        dbObsAtualizacaoLimiteCredito->SetVisible(false);
        btnAtualizaLimiteCredito->SetVisible(false);
        B_SolicitaCredito->SetVisible(false);
        Q_LogoAnaliseCredito->Close();
        Q_LogoAnaliseCredito->ParamByName(QStringLiteral("CODIGO_CLIENTE")).SetAsFloat(Numero(DataSet, "CODIGO_CLIENTE"));
        Q_LogoAnaliseCredito->Open();
        // Cleared before loading, so an empty result or bytes that are not a readable image leave
        // a blank picture instead of the previous client's logo.
        imgFoto->Clear();
        if (!Q_LogoAnaliseCredito->IsEmpty()) {
            QPixmap logo;
            if (logo.loadFromData(Q_LogoAnaliseCredito->FieldByName(QStringLiteral("SUPPLIER_LOGOTIPO"))->AsBytes()))
                imgFoto->SetPixmap(logo);
        }
        return;
    }
    pnlLogoAnaliseCredito->SetVisible(false);
    Q_LogoAnaliseCredito->Close();
    // This block only shows the controls, it never hides them; they start hidden in CriaCredito
    // and are hidden again by the form 2 branch.
    if (vUtilizaLimiteCreditoRpl.toInt() == 1) {
        dbObsAtualizacaoLimiteCredito->SetVisible(true);
        btnAtualizaLimiteCredito->SetVisible(true);
    }
    Q_ValidaBotaoSolicitaCredito->Close();
    Q_ValidaBotaoSolicitaCredito->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(EmpresaAtual());
    Q_ValidaBotaoSolicitaCredito->Open();
    const bool vazio = Q_ValidaBotaoSolicitaCredito->IsEmpty();
    // Two separate settings: the first decides whether the button is seen, the second whether it
    // can be pressed. With 1 and 0 it is visible but greyed, and a company without a row gets no
    // button.
    B_SolicitaCredito->SetVisible(!vazio && Numero(Q_ValidaBotaoSolicitaCredito, "ATIVAR_CONTROLE_ANALI_CREDITO") == 1);
    B_SolicitaCredito->SetEnabled(!vazio && Numero(Q_ValidaBotaoSolicitaCredito, "SOLICITAR_CREDITO") == 1);
}

// 3.
void TF_DigitacaoPedidoDetalhe::ConfiguraPainelCreditoRede() {
    // The chain column needs an open client with a CGC_MATRIZ and without the setting that ignores
    // the head office's limit; with no client loaded the layout falls back to the client column.
    const bool aberto = Q_Cliente->Active() && !Q_Cliente->IsEmpty();
    const bool rede = aberto && !Q_Cliente->FieldByName(QStringLiteral("CGC_MATRIZ"))->IsNull() &&
                      Numero(Q_Cliente, "IGNORAR_LIMITE_CREDITO_MATRIZ") != 1;
    for (TDBText* t : {dbLimitePedidoR, dbLimiteCreditoR, dbTolLimiteCreditoR, dbDebitoR, dbPedPendenteR, dbSaldoR})
        t->SetVisible(rede);
    lblColunaRede->SetVisible(rede);
    for (TDBText* t : {dbLimiteCreditoC, dbTolLimiteCreditoC, dbSaldoC, dbLimitePedidoC, dbPedPendenteC}) t->SetVisible(!rede);
    if (rede) {
        // An order that came from another order cannot change its distribution box. A NULL or
        // absent origin field leaves it available.
        TField* origem = Campo(MainTable, "SEQUENCIAL_PEDIDO_ORIGEM");
        ckbDistribuicaoRede->SetEnabled(!origem || origem->IsNull());
    } else {
        // The tick is cleared before the box is disabled because ckbDistribuicaoRedeClick returns
        // at once on a disabled box. In the other order, a click event raised by the change would
        // leave the order's flag and the tab untouched.
        if (ckbDistribuicaoRede->Checked()) ckbDistribuicaoRede->SetChecked(false);
        ckbDistribuicaoRede->SetEnabled(false);
    }
}

// 4. In this layout the SEFAZ group sits beside the category rows, so only
// the client situation group changes height.
void TF_DigitacaoPedidoDetalhe::AjustaAlturaSituacaoCliente() {
    // Without the button only the text line remains: 35 - 21 = 14, which is also the top at which
    // the button sits.
    pnlVencimentos->SetHeight(B_SolicitaCredito->Visible() ? 35 : 35 - B_SolicitaCredito->Height());
    pnlSituacao->SetHeight(116);
    // 168 covers pnlSituacao (116) and Panel5 (36), leaving 16 for the frame and caption. The two
    // optional panels are added on top of that.
    int altura = 168;
    if (pnlSituacaoPagamento->Visible()) altura += pnlSituacaoPagamento->Height();
    if (pnlVencimentos->Visible()) altura += pnlVencimentos->Height();
    // The frame and caption line take what the style draws, which may be more
    // than the 168 leaves: the group is never shorter than its rows. The
    // first row lies right under the caption, its left edge is the frame's.
    int linhas = pnlSituacao->Top() + pnlSituacao->Left() + pnlSituacao->Height() + Panel5->Height();
    if (pnlSituacaoPagamento->Visible()) linhas += pnlSituacaoPagamento->Height();
    if (pnlVencimentos->Visible()) linhas += pnlVencimentos->Height();
    // Example with the payment panel hidden and due dates at 35: altura is 168 + 35 = 203. If the
    // style puts the first row at top 18 and left 2, linhas is 18 + 2 + 116 + 36 + 35 = 207, so
    // the group becomes 207 high.
    gbSituacaoCliente->SetHeight(std::max(altura, linhas));
}

// 5.
bool TF_DigitacaoPedidoDetalhe::UltrapassouLimiteCredito(double valorPendente, bool atualizaItem) {
    TDataSet* m = MainTable;
    // Orders with the collection type "CT" are exempt, and they leave before the item's
    // LIMITE_CREDITO_CLIENTE is written.
    if (m && m->FieldByName(QStringLiteral("TIPO_ESPECIE_COBRANCA"))->AsString() == QStringLiteral("CT")) return false;
    // With the setting at 0 the figures are fetched anew at each check. Otherwise an open query is
    // reused, so its balance is that of the last refresh.
    if (!Q_Credito_Cliente->Active() || vUtilizaLimiteCreditoRpl.toInt() == 0) AtualizaCreditoCliente();
    const double disponivel = Q_Credito_Cliente->Active() ? Numero(Q_Credito_Cliente, "VALOR_DISPONIVEL") : 0;
    // The available credit is recorded on the item whatever the outcome of the check. The item is
    // switched to edit mode first if needed and is left unposted, so the caller has to post it.
    if (atualizaItem && Q_Item_Pedido->Active()) {
        if (Q_Item_Pedido->State() != dsEdit && Q_Item_Pedido->State() != dsInsert) Q_Item_Pedido->Edit();
        if (TField* f = Campo(Q_Item_Pedido, "LIMITE_CREDITO_CLIENTE")) f->SetAsFloat(disponivel);
    }
    Q_Categoria->Close();
    Q_Categoria->ParamByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")).SetAsFloat(Numero(m, "SEQUENCIAL_CATEGORIA_PEDIDO"));
    Q_Categoria->Open();
    const bool bloqueiaCategoria = !Q_Categoria->IsEmpty() && Numero(Q_Categoria, "BLOQUEIO_POR_LIMITE") == 1;
    const bool bloqueiaCliente = Q_Credito_Cliente->Active() && Numero(Q_Credito_Cliente, "BLOQUEIO_LIMITE_CLIENTE") == 1;
    // All three conditions must hold, so either the category or the client can switch the block
    // off. Reaching the balance is allowed: with 500 available, 500 pending passes and 500.01 does
    // not. If the credit query could not be opened, bloqueiaCliente is false and nothing is
    // blocked.
    return bloqueiaCategoria && bloqueiaCliente && valorPendente > disponivel;
}

namespace {

// The per-order limit: the client's, else (0) the head office's; a negative
// client limit, or figures that cannot be read, mean none.
double LimitePedido(TQuery* credito) {
    try {
        if (!credito->Active() || credito->IsEmpty()) return 0;
        const double cliente = Numero(credito, "VALOR_LIMITE_PEDIDO");
        // Client 300 and head office 1000 give 300; 0 and 1000 give 1000; -1 and 1000 give 0,
        // which the callers read as no limit.
        if (cliente > 0) return cliente;
        const double rede = Numero(credito, "VALOR_LIMITE_PEDIDO_REDE");
        if (cliente == 0 && rede > 0) return rede;
        return 0;
    } catch (const EAbort&) {
        // EAbort descends from Exception, so this handler has to stand first; otherwise a
        // deliberate abort would be swallowed and turned into "no limit".
        throw;
    } catch (const Exception&) {
        return 0;
    }
}

} // namespace

// 6.
bool TF_DigitacaoPedidoDetalhe::UltrapassouLimitePedido(double valorPendente) {
    TDataSet* m = MainTable;
    if (m && m->FieldByName(QStringLiteral("TIPO_ESPECIE_COBRANCA"))->AsString() == QStringLiteral("CT")) return false;
    // Unlike the credit check, this one refreshes only when the query is closed, since it needs
    // the limit and not the current balance.
    if (!Q_Credito_Cliente->Active()) AtualizaCreditoCliente();
    const double limite = LimitePedido(Q_Credito_Cliente);
    // valorPendente is added to the order's stored total, so it must be the part not yet included
    // there. With a total of 900 and a limit of 1000, 100 more passes and 101 does not.
    return limite > 0 && Numero(m, "VALOR_TOTAL") + valorPendente > limite;
}

// 7.
bool TF_DigitacaoPedidoDetalhe::UltrapassouLimiteDia(double valorPendente) {
    TDataSet* m = MainTable;
    // Must come before the parameters below: this call also opens Q_Cliente, which supplies the
    // client code. There is no exemption for "CT" orders in this check.
    if (!Q_Credito_Cliente->Active()) AtualizaCreditoCliente();
    Q_Pedidos_Dia->Close();
    Q_Pedidos_Dia->ParamByName(QStringLiteral("P_CODIGO_CLIENTE"))
        .SetAsFloat(Q_Cliente->Active() && !Q_Cliente->IsEmpty() ? Numero(Q_Cliente, "CODIGO_CLIENTE") : 0);
    Q_Pedidos_Dia->ParamByName(QStringLiteral("P_SEQUENCIAL_PEDIDO")).SetAsFloat(Numero(m, "SEQUENCIAL_PEDIDO"));
    TField* emissao = Campo(m, "DATA_EMISSAO");
    // The whole part of a TDateTime is the day, so floor drops the time: 45000.75 becomes 45000.
    // An order without an issue date passes 0.
    Q_Pedidos_Dia->ParamByName(QStringLiteral("P_DATA_EMISSAO"))
        .SetAsDateTime(emissao && !emissao->IsNull() ? std::floor(emissao->AsDateTime()) : 0);
    Q_Pedidos_Dia->ParamByName(QStringLiteral("LIMITE_REDE"))
        .SetAsFloat(Q_Credito_Cliente->Active() ? Numero(Q_Credito_Cliente, "VALOR_LIMITE_PEDIDO_REDE") : 0);
    Q_Pedidos_Dia->Open();
    const double limite = LimitePedido(Q_Credito_Cliente);
    // The day's total from the query, this order's total and the pending value are compared
    // together with the same per-order limit: 600 + 300 + 150 = 1050 exceeds 1000.
    return limite > 0 && Numero(Q_Pedidos_Dia, "VALOR_TOTAL") + Numero(m, "VALOR_TOTAL") + valorPendente > limite;
}

// 8.
void TF_DigitacaoPedidoDetalhe::btnAtualizaLimiteCreditoClick(TObject*) {
    // Anything but Yes, closing the dialog included, leaves without touching the figures.
    if (MessageDlgCaption(S(".:: Atenção ::."),
                          S("Deseja sincronizar os dados do cliente (Informações de Crédito) de acordo com a Matriz?"),
                          mtWarning, mbYesNo) != mrYes)
        return;
    TField* cliente = Campo(MainTable, "CODIGO_CLIENTE");
    if (!cliente || cliente->AsString().trimmed().isEmpty()) {
        MessageDlgCaption(S(".:: Advertência ::."), S("É necessário informar o cliente para poder atualizar a Situação !!"),
                          mtWarning, mbOKOnly);
        // Focusing a control that cannot take it raises an error in the VCL, hence the CanFocus
        // tests; the panel is the fallback when the edit is unavailable.
        if (DBEdit4->CanFocus()) DBEdit4->SetFocus();
        else if (Panel_AgenteCliente->CanFocus()) Panel_AgenteCliente->SetFocus();
        return;
    }
    // Answering No here does not cancel: the figures are still read again below, only without
    // repeating the history update. Yes clears the flag, which lets AtualizaCreditoCliente run it
    // once more.
    if (vExecutouAtualizacaoLimiteCredCliente &&
        MessageDlgCaption(S(".:: Atenção ::."),
                          S("O cliente deste pedido já atualizou os dados recentemente. Deseja realmente atualizar os "
                            "dados novamente?"),
                          mtWarning, mbYesNo) == mrYes)
        vExecutouAtualizacaoLimiteCredCliente = false;
    AtualizaCreditoCliente();
}

// 9.
void TF_DigitacaoPedidoDetalhe::B_SolicitaCreditoClick(TObject*) {
    TField* entidade = Campo(MainTable, "CODIGO_ENTIDADE_CLIENTE");
    if (!entidade || entidade->IsNull()) {
        MessageDlg(S("É Necessário Selecionar um Cliente Para Solicitar Crédito"), mtInformation, mbOKOnly);
        if (DBEdit4->CanFocus()) DBEdit4->SetFocus();
        // Abort raises the silent exception, so code that called this handler stops too, with no
        // second message.
        Abort();
    }
    F_Solicita_Alteracao_Limite_Credito = CreateForm<TF_Solicita_Alteracao_Limite_Credito>(Application);
    try {
        // The client goes to the detail form through its own global pointer, which this method
        // does not set; only the outer form is created and freed here. An error frees that form
        // before it is passed on.
        F_Solicita_Alteracao_Limite_Credito_Detalhe->DadosCliente(QStringLiteral("PD"), Numero(MainTable, "CODIGO_CLIENTE"));
    } catch (...) {
        F_Solicita_Alteracao_Limite_Credito->Free();
        throw;
    }
    F_Solicita_Alteracao_Limite_Credito->Free();
}

// Formats a different set of names from those of Q_Credito_Cliente; a column added to one query
// does not get its format from the other's handler.
void TF_DigitacaoPedidoDetalhe::Q_Credito_RedeAfterOpen(TDataSet* DataSet) {
    Formata(DataSet, {"LIMITE_PEDIDO", "LIMITE_CREDITO", "LIMITE_DEBITO", "SALDO", "PEDIDOS_PENDENTES"});
}

} // namespace kaldo

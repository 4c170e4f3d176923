// The order detail screen: payment condition, billing species, the species'
// minimum order value and the order discounts.
#include "orders/detail/U_DigitacaoPedidoDetalhe.h"

#include "core/U_KALDO_SQL.h"
#include "forms/base/C_PesquisaGlobal5.h"
#include "orders/list/U_DigitacaoPedido.h"
#include "orders/detail/U_DigitacaoPedidoDetalhe_SQL.h"
#include "platform/db/db.h"
#include "platform/sys/Formats.h"
#include "platform/ui/ui.h"

namespace kaldo {

using namespace vcl;
namespace sq = sql_digitacao_pedido_detalhe;

namespace {

// Converts UTF-8 bytes, so accented messages and SQL text go through here, while the plain ASCII
// column names below use fromLatin1.
QString S(const char* t) { return QString::fromUtf8(t); }

// Returns null both for a null dataset and for a column that is not there. The small helpers below
// rely on this to treat the two cases alike.
TField* Campo(TDataSet* ds, const char* nome) { return ds ? ds->FindField(QString::fromLatin1(nome)) : nullptr; }

// A missing column, a null value and a real zero are indistinguishable here: each reads as 0. Code
// that must tell them apart has to look at the field itself, as DBEdit11Exit does.
double Numero(TDataSet* ds, const char* nome) {
    TField* f = Campo(ds, nome);
    return f && !f->IsNull() ? f->AsFloat() : 0;
}

QString Texto(TDataSet* ds, const char* nome) {
    TField* f = Campo(ds, nome);
    return f ? f->AsString() : QString();
}

bool Editando(TDataSet* ds) { return ds && (ds->State() == dsEdit || ds->State() == dsInsert); }

// The dataset must not be null: Editando answers false for null and Edit would then be called on
// it. A dataset already in insert state is left there, so a new record does not lose its state.
void Edita(TDataSet* ds) {
    if (!Editando(ds)) ds->Edit();
}

// Writes nothing when the column is absent. It does not open the record for editing either, so the
// dataset state is up to the caller.
void Atribui(TDataSet* ds, const char* nome, const Variant& v) {
    if (TField* f = Campo(ds, nome)) f->SetValue(v);
}

void Limpa(TDataSet* ds, const char* nome) {
    if (TField* f = Campo(ds, nome)) f->Clear();
}

// A statement of "Data_Base" with its parameters bound by name.
struct Leitura {
    TQuery q{nullptr};
    // Declaring a Leitura runs the statement at once: the constructor sets the database, then the
    // text, then the parameters, and opens the query. The text has to come before ParamByName,
    // because the parameters are taken from it.
    Leitura(const char* sql, std::initializer_list<std::pair<const char*, Variant>> parametros) {
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        q.SQL().SetText(S(sql));
        for (const auto& [nome, valor] : parametros) {
            TParam& p = q.ParamByName(QString::fromLatin1(nome));
            // A null or invalid value is bound as the number 0, not as SQL NULL, so an order
            // column that is still empty searches for key 0. Strings stay strings, and other types
            // are converted to double.
            if (VarIsNull(valor) || !valor.isValid()) p.SetAsFloat(0);
            else if (valor.typeId() == QMetaType::QString) p.SetAsString(valor.toString());
            else p.SetAsFloat(valor.toDouble());
        }
        q.Open();
    }
    // With no row the result is 0, which suits counts and yes/no columns compared with 1. Where a
    // missing row means something different from zero, callers test q.IsEmpty() first.
    double N(const char* c) { return q.IsEmpty() ? 0 : Numero(&q, c); }
};

// The condition key of the order: 0 when empty or not a number.
double Condicao(TDataSet* m) {
    TField* f = Campo(m, "SEQUENCIAL_CONDICAO_PAGAMENTO");
    if (!f || f->IsNull()) return 0;
    bool ok = false;
    // The key is read as text and converted, so the column may be text or numeric: "12 " gives 12,
    // while "abc" gives 0 and then counts as no condition.
    const double v = f->AsString().trimmed().toDouble(&ok);
    return ok ? v : 0;
}

void Mostra(std::initializer_list<TControl*> controles, bool visivel) {
    for (TControl* c : controles) c->SetVisible(visivel);
}

} // namespace

// Builds the discount controls on TabSheet1 and attaches the handlers. TabSheet1, the two edits,
// the buttons and Q_CondicaoDesconto are used here without being created, so they must exist
// before this runs.
void TF_DigitacaoPedidoDetalhe::CriaCondicao() {
    auto rotulo = [&](const char* nome, const QString& texto, TBounds r) {
        auto* l = Make<TLabel>(this, TabSheet1, QString::fromLatin1(nome), r);
        l->SetCaption(texto);
        return l;
    };
    auto edit = [&](const char* nome, const char* campo, TBounds r) {
        auto* e = Make<TDBEdit>(this, TabSheet1, QString::fromLatin1(nome), r);
        e->SetDataField(QString::fromLatin1(campo));
        return e;
    };
    Label14 = rotulo("Label14", QStringLiteral("Desconto Promocional"), {8, 10, 130, 13});
    DBEdit2 = edit("DBEdit2", "DESCONTO_PROMOCIONAL", {144, 6, 60, 21});
    Label19 = rotulo("Label19", QStringLiteral("%"), {208, 10, 12, 13});
    // Stays hidden until Visualiza_Descontos finds a Suframa registration still valid on the
    // order's issue date.
    Label34 = rotulo("Label34", S("* Desconto referênte ao Suframa"), {228, 10, 200, 13});
    Label34->SetVisible(false);
    Label15 = rotulo("Label15", QStringLiteral("Desconto Especial"), {8, 36, 130, 13});
    DBEdit7 = edit("DBEdit7", "DESCONTO_ESPECIAL", {144, 32, 60, 21});
    Label21 = rotulo("Label21", QStringLiteral("%"), {208, 36, 12, 13});
    Label16 = rotulo("Label16", QStringLiteral("Desconto Financeiro"), {8, 62, 130, 13});
    DBEdit8 = edit("DBEdit8", "DESCONTO_DUPLICATA", {144, 58, 60, 21});
    Label22 = rotulo("Label22", QStringLiteral("%"), {208, 62, 12, 13});

    B_CondicaoPagamento->OnClick = Method(this, &TF_DigitacaoPedidoDetalhe::B_CondicaoPagamentoClick);
    DBEdit6->OnKeyDown = Method(this, &TF_DigitacaoPedidoDetalhe::DBEdit6KeyDown);
    DBEdit6->OnExit = Method(this, &TF_DigitacaoPedidoDetalhe::DBEdit6Exit);
    B_EspeciePagamento->OnClick = Method(this, &TF_DigitacaoPedidoDetalhe::B_EspeciePagamentoClick);
    DBEdit11->OnKeyDown = Method(this, &TF_DigitacaoPedidoDetalhe::DBEdit11KeyDown);
    DBEdit11->OnExit = Method(this, &TF_DigitacaoPedidoDetalhe::DBEdit11Exit);
    btnHabilitaPedido->OnClick = Method(this, &TF_DigitacaoPedidoDetalhe::btnHabilitaPedidoClick);
    btnSituacaoPagamento->OnClick = Method(this, &TF_DigitacaoPedidoDetalhe::btnSituacaoPagamentoClick);
    Q_CondicaoDesconto->SQL().SetText(S(sq::kCondicaoDesconto));
    // Binding the parameters in BeforeOpen means that reopening the query picks up the order's
    // current values, with no need for the code that opens it to set them.
    Q_CondicaoDesconto->BeforeOpen = Method(this, &TF_DigitacaoPedidoDetalhe::Q_CondicaoDescontoBeforeOpen);
}

Variant TF_DigitacaoPedidoDetalhe::ParametroVenda(const char* nome) const {
    TQuery* par = F_DigitacaoPedido ? F_DigitacaoPedido->Q_Parametros : nullptr;
    TField* f = par && par->Active() ? par->FindField(QString::fromLatin1(nome)) : nullptr;
    return f ? f->Value() : Variant();
}

// 1. The condition may change only while the order has no items.
void TF_DigitacaoPedidoDetalhe::HabilitaCondicaoPagamento() {
    // The item count is queried from the database again on each call, so this has to be called
    // after items are added or removed for the edit and its button to follow.
    Leitura itens(sq::kItensPedido, {{"SEQUENCIAL_PEDIDO", Numero(MainTable, "SEQUENCIAL_PEDIDO")}});
    const bool livre = itens.N("QUANTIDADE") == 0;
    DBEdit6->SetEnabled(livre);
    B_CondicaoPagamento->SetEnabled(livre);
    DBEdit6->SetColor(livre ? clWindow : clMenu);
}

// 2.
void TF_DigitacaoPedidoDetalhe::B_CondicaoPagamentoClick(TObject*) {
    if (DBEdit6->CanFocus()) DBEdit6->SetFocus();
    // The search form is created on first use and then shared with the species search. Its query
    // may still hold the other search, which is why it is closed and given new text and parameters
    // before opening.
    if (!F_PesquisaGlobal5) F_PesquisaGlobal5 = CreateForm<TF_PesquisaGlobal5>(Application);
    TQuery* q = F_PesquisaGlobal5->Query;
    q->Close();
    q->SQL().SetText(S(sq::kPesquisaCondicao));
    q->ParamByName(QStringLiteral("CODIGO_CLIENTE")).SetAsFloat(Numero(MainTable, "CODIGO_CLIENTE"));
    q->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(Numero(MainTable, "CODIGO_EMPRESA"));
    q->ParamByName(QStringLiteral("NUMERO_TABELA")).SetAsFloat(Numero(MainTable, "NUMERO_TABELA"));
    const Variant v = F_PesquisaGlobal5->Open(S(sq::kPesquisaCondicao), 2, 1, 3, pgWordSearch);
    // Without a returned value the order is left as it was and is not even put into edit state.
    if (VarIsNull(v) || !v.isValid()) return;
    Edita(MainTable);
    Atribui(MainTable, "CODIGO_CONDICAO_PAGAMENTO", v);
    // The exit handler is called directly so that a code taken from the search gets the same
    // lookup and validation as a typed one.
    DBEdit6Exit(DBEdit6);
}

void TF_DigitacaoPedidoDetalhe::DBEdit6KeyDown(TObject*, Word& Key, TShiftState) {
    // F3 acts as the button, and is ignored while the button is disabled, so it cannot get round
    // the lock set by HabilitaCondicaoPagamento.
    if (Key == VK_F3 && B_CondicaoPagamento->Enabled()) B_CondicaoPagamento->Click();
}

// 3.
void TF_DigitacaoPedidoDetalhe::DBEdit6Exit(TObject*) {
    // Resolves the typed code to its description and key, validates it against client, company and
    // price table, and then refreshes what depends on the condition. It runs on leaving the edit
    // and also at the end of the search.
    TDataSet* m = MainTable;
    if (!m) return;
    const QString codigo = Texto(m, "CODIGO_CONDICAO_PAGAMENTO").trimmed();
    if (DBEdit6->Text().trimmed().isEmpty() && codigo.isEmpty()) {
        // Clearing needs edit or insert state. An order that is just being browsed is left
        // untouched instead of being opened for a change nobody made.
        if (Editando(m)) {
            Limpa(m, "DESCRICAO_CONDICAO_PAGAMENTO");
            Limpa(m, "SEQUENCIAL_CONDICAO_PAGAMENTO");
        }
        return;
    }
    Leitura cond(sq::kCondicaoPorCodigo, {{"CODIGO_CONDICAO_PAGAMENTO", Variant(codigo)}});
    if (codigo.isEmpty()) return;
    const bool conhecida = !cond.q.IsEmpty();
    // Code "0" without a matching condition passes silently: no message, no write, and
    // CondicaoPagamento_OK keeps its value.
    if (!conhecida && codigo == QStringLiteral("0")) return;
    // When RegistroAlterado answers false, the lookup result is not written and the authorisation
    // checks are not repeated.
    if (!RegistroAlterado(m)) return;
    Atribui(m, "DESCRICAO_CONDICAO_PAGAMENTO", conhecida ? cond.q.FieldByName(QStringLiteral("DESCRICAO"))->Value() : Variant(QString()));
    Atribui(m, "SEQUENCIAL_CONDICAO_PAGAMENTO",
            conhecida ? cond.q.FieldByName(QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"))->Value() : Variant());
    // An unknown code is validated with key -1. Passing the null key would have been bound as 0 by
    // Leitura.
    const double seq = conhecida ? cond.N("SEQUENCIAL_CONDICAO_PAGAMENTO") : -1;
    Leitura v(sq::kValidaCondicao, {{"CODIGO_CLIENTE", Numero(m, "CODIGO_CLIENTE")},
                                    {"CODIGO_EMPRESA", Numero(m, "CODIGO_EMPRESA")},
                                    {"NUMERO_TABELA", Numero(m, "NUMERO_TABELA")},
                                    {"SEQUENCIAL_CONDICAO_PAGAMENTO", seq},
                                    {"CODIGO_CONDICAO_PAGAMENTO", Variant(codigo)}});
    // The three flags are tested in order, so the user sees one message at a time. If the
    // statement returns no row, N gives 0 and this first check already refuses. Abort raises the
    // silent VCL exception, so nothing after it runs, but the description and key written above
    // remain in the record.
    if (v.N("SITUACAO") != 1) {
        MessageDlg(S("Esta Condição de Pagamento não é autorizada para este Cliente!"), mtError, mbOKOnly);
        Abort();
    }
    if (v.N("PARCELAS") != 1) {
        MessageDlg(S("Esta Condição de Pagamento não possui parcelas cadastradas !"), mtWarning, mbOKOnly);
        Abort();
    }
    if (v.N("TABELA") != 1) {
        MessageDlg(S("Esta Condição de Pagamento não está cadastrada para a tabela de preço informada !"), mtWarning, mbOKOnly);
        Abort();
    }
    // Reached only when the three checks have passed. Visualiza_Descontos reads the condition key
    // from the record, so it must come after the key has been written above.
    CondicaoPagamento_OK = true;
    CabecalhoCompleto();
    Visualiza_Descontos();
    AtualizaCreditoCliente();
}

// 4.
void TF_DigitacaoPedidoDetalhe::B_EspeciePagamentoClick(TObject*) {
    if (DBEdit11->CanFocus()) DBEdit11->SetFocus();
    // With this parameter on, the user gets the focus on the field but no search. The same
    // parameter also switches off the client and representative checks in DBEdit11Exit.
    if (ParametroVenda("BUSCA_ESPECIE_COBRANCA_VENDA").toInt() != 0) return;
    const double condicao = Condicao(MainTable);
    // One flag decides whether the permitted species come from the client or from the
    // representative. Statement, parameter name and key value must change together, since the name
    // in chave is both the order column read and the parameter bound.
    const bool doCliente = especie_pagamento_cliente != 0;
    const char* sql = doCliente ? sq::kPesquisaEspecieCliente : sq::kPesquisaEspecieRepresentante;
    const char* chave = doCliente ? "CODIGO_CLIENTE" : "CODIGO_REPRESENTANTE";
    const double dono = Numero(MainTable, chave);
    // The list is run once beforehand just to see whether it has rows, so that an empty one gives
    // an explanation instead of an empty search window.
    Leitura lista(sql, {{chave, dono}, {"SEQUENCIAL_CONDICAO_PAGAMENTO", condicao}});
    if (lista.q.IsEmpty()) {
        MessageDlg(doCliente ? S("As Espécies de Cobrança permitidas neste Cliente não estão cadastradas na Condição, verifique!")
                             : S("As Espécies de Cobrança permitidas neste Representante não estão cadastradas na Condição, "
                                 "verifique!"),
                   mtWarning, mbOKOnly);
        Abort();
    }
    if (!F_PesquisaGlobal5) F_PesquisaGlobal5 = CreateForm<TF_PesquisaGlobal5>(Application);
    TQuery* q = F_PesquisaGlobal5->Query;
    q->Close();
    q->SQL().SetText(S(sql));
    q->ParamByName(QString::fromLatin1(chave)).SetAsFloat(dono);
    q->ParamByName(QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO")).SetAsFloat(condicao);
    const Variant v = F_PesquisaGlobal5->Open(S(sql), 2, 1, 3, pgWordSearch);
    if (VarIsNull(v) || !v.isValid()) return;
    Edita(MainTable);
    Atribui(MainTable, "ID_ESPECIE_COBRANCA", v);
    DBEdit11Exit(DBEdit11);
}

void TF_DigitacaoPedidoDetalhe::DBEdit11KeyDown(TObject*, Word& Key, TShiftState) {
    if (Key == VK_F3 && B_EspeciePagamento->Enabled()) B_EspeciePagamento->Click();
}

// 5.
void TF_DigitacaoPedidoDetalhe::DBEdit11Exit(TObject*) {
    TDataSet* m = MainTable;
    // The handler can be entered again while still running: after a search the focus is on
    // DBEdit11, and moving it to CheckBox1 at the end fires the exit event once more. The flag
    // makes that second call return at once.
    if (!m || saindoEspecie_) return;
    saindoEspecie_ = true;
    struct Fim {
        bool& b;
        // Resetting in a destructor covers the early returns and the exception from Abort.
        // Otherwise one refused species would leave the flag set and the field would never be
        // validated again.
        ~Fim() { b = false; }
    } fim{saindoEspecie_};
    TField* especieCampo = Campo(m, "ID_ESPECIE_COBRANCA");
    // Both the visible text and the stored column must be empty. If just one of them is, the
    // handler goes on with the stored number.
    if (DBEdit11->Text().trimmed().isEmpty() && (!especieCampo || especieCampo->IsNull())) {
        if (Editando(m))
            for (const char* c : {"DESCRICAO_ESPECIE_COBRANCA", "TIPO_ESPECIE_COBRANCA", "DESCR_VALOR_MIN_PARCELA"}) Limpa(m, c);
        return;
    }
    const double especie = Numero(m, "ID_ESPECIE_COBRANCA");
    if (especie == 0 || !RegistroAlterado(m)) return;
    const double condicao = Condicao(m);
    // Without a condition there is nothing to match the species against, so description, type and
    // minimum are not filled in, yet the client or representative check below still applies.
    if (condicao > 0) {
        Leitura e(sq::kEspecieDaCondicao, {{"ID_ESPECIE_COBRANCA", especie}, {"SEQUENCIAL_CONDICAO_PAGAMENTO", condicao}});
        if (e.q.IsEmpty()) {
            MessageDlg(S("Essa Espécie Cobrança não localizada ou não permitida para a Condição de Pagamento!"), mtWarning,
                       mbOKOnly);
            Limpa(m, "DESCRICAO_ESPECIE_COBRANCA");
            Limpa(m, "DESCR_VALOR_MIN_PARCELA");
            Abort();
        }
        Atribui(m, "DESCRICAO_ESPECIE_COBRANCA", e.q.FieldByName(QStringLiteral("DESCRICAO"))->Value());
        Atribui(m, "TIPO_ESPECIE_COBRANCA", e.q.FieldByName(QStringLiteral("TIPO"))->Value());
        // The column holds display text, not a number: the formatted minimum when the species
        // validates instalments, otherwise a fixed phrase.
        Atribui(m, "DESCR_VALOR_MIN_PARCELA",
                Texto(&e.q, "VALIDA_MINIMO_PARCELAS") == QStringLiteral("1")
                    ? Variant(FormatFloat(QStringLiteral(",0.00"), e.N("VALOR_MINIMO_PARCELA")))
                    : Variant(S("Não há")));
    }
    if (ParametroVenda("BUSCA_ESPECIE_COBRANCA_VENDA").toInt() == 0) {
        // Same choice as in the search button, so a species typed by hand has to pass the same
        // ownership rule as one picked from the list.
        if (especie_pagamento_cliente != 0) {
            Leitura c(sq::kEspecieDoCliente, {{"CODIGO_CLIENTE", Numero(m, "CODIGO_CLIENTE")}, {"ID_ESPECIE_COBRANCA", especie}});
            if (c.N("QUANTIDADE") == 0) {
                MessageDlg(S("Essa Espécie Cobrança não é autorizada para este Cliente!"), mtWarning, mbOKOnly);
                Abort();
            }
        } else {
            Leitura r(sq::kEspecieDoRepresentante,
                      {{"CODIGO_REPRESENTANTE", Numero(m, "CODIGO_REPRESENTANTE")}, {"ID_ESPECIE_COBRANCA", especie}});
            if (r.N("QUANTIDADE") == 0) {
                MessageDlg(S("Essa Espécie Cobrança não é deste Representante!"), mtWarning, mbOKOnly);
                Abort();
            }
        }
    }
    EspeciePagamento_OK = true;
    // The type was written a few lines above when a condition is set; without one, the value
    // already in the record decides. "CT" shows the payment status panel and anything else hides
    // it.
    const bool cartao = Texto(m, "TIPO_ESPECIE_COBRANCA") == QStringLiteral("CT");
    pnlSituacaoPagamento->SetVisible(cartao);
    // The initial text is written only over a null, so a status already recorded is not reset by
    // passing through the field again.
    if (cartao && Editando(m) && Campo(m, "DESCRICAO_CARTAO_SITUACAO") && Campo(m, "DESCRICAO_CARTAO_SITUACAO")->IsNull())
        Atribui(m, "DESCRICAO_CARTAO_SITUACAO", Variant(S("Aguardando geração do link.")));
    // Called after the panel has been shown or hidden, as its visibility has just changed.
    AjustaAlturaSituacaoCliente();
    CabecalhoCompleto();
    if (CheckBox1->CanFocus()) CheckBox1->SetFocus();
}

// 6.
double TF_DigitacaoPedidoDetalhe::buscaEspecieCobrancaPadrao(double codigoEmpresa, double codigoCliente,
                                                             double codigoCategoria, double sequencialCondicaoPagamento) {
    // Looks in three places: the client's default for this condition, the species of the last
    // invoiced order, then the sales parameter. The result is 0 if none of them has one.
    double especie = 0;
    Leitura cliente(sq::kEspeciePadraoCliente,
                    {{"CODIGO_CLIENTE", codigoCliente}, {"SEQUENCIAL_CONDICAO_PAGAMENTO", sequencialCondicaoPagamento}});
    // The test is on the row, not on its value. A client row whose species is null gives 0 and
    // goes straight to the parameter: with a parameter of 7 the result is 7, and the last order is
    // not consulted.
    if (!cliente.q.IsEmpty()) {
        especie = cliente.N("ID_ESPECIE_COBRANCA");
    } else {
        Leitura ultimo(sq::kEspecieUltimoPedidoFaturado, {{"CODIGO_CLIENTE", codigoCliente},
                                                           {"SEQUENCIAL_CATEGORIA_PEDIDO", codigoCategoria},
                                                           {"CODIGO_EMPRESA", codigoEmpresa}});
        especie = ultimo.N("ID_ESPECIE_COBRANCA");
    }
    if (especie == 0) especie = ParametroVenda("ID_ESPECIE_COBRANCA_PADRAO").toDouble();
    return especie;
}

// 7.
void TF_DigitacaoPedidoDetalhe::ValidaPedidoMinimoEspecie() {
    // Decides whether the order may be saved or closed given the species' minimum. It reads
    // GravandoPedido, FechandoPedido and sair, and answers through permiteFechar and those same
    // flags, or by aborting.
    TDataSet* m = MainTable;
    qtd_item_expedido = 0;
    // Set back to false only at the very end, so it stays true after an early return or an Abort.
    exibeMensagem = true;
    // The minimum belongs to the species and representative pair, so it does not apply when
    // species are controlled by client.
    if (!m || especie_pagamento_cliente != 0) return;
    const double pedido = Numero(m, "SEQUENCIAL_PEDIDO");
    Leitura expedidos(sq::kItensExpedidosSemQuantidade, {{"SEQUENCIAL_PEDIDO", pedido}});
    qtd_item_expedido = static_cast<int>(expedidos.N("QUANTIDADE"));
    const double especie = Numero(m, "ID_ESPECIE_COBRANCA");
    Leitura repres(sq::kPedidoMinimoEspecie,
                   {{"ID_ESPECIE_COBRANCA", especie}, {"CODIGO_REPRESENTANTE", Numero(m, "CODIGO_REPRESENTANTE")}});
    const bool semItens = !Q_Item_Pedido->Active() || Q_Item_Pedido->IsEmpty();
    // With no minimum registered or no items there is nothing to compare, and permiteFechar is
    // left as it was. If the count in qtd_item_expedido is above zero the method goes on, but the
    // minimum test below then cannot succeed.
    if ((repres.q.IsEmpty() || semItens) && qtd_item_expedido == 0) return;
    const double minimo = repres.N("PEDIDO_MINIMO");
    const double total = semItens ? 0 : Numero(Q_Item_Pedido, "VALOR_TOTAL_GERAL_PEDIDO");
    // The comparison is strict and applies only while saving or closing. With a minimum of 500.00,
    // a total of 320.00 is refused and a total of exactly 500.00 passes.
    if (minimo > total && qtd_item_expedido == 0 && (GravandoPedido || FechandoPedido)) {
        const QString texto = S("O Valor do pedido está abaixo do valor mínimo ( ") +
                              FormatFloat(QStringLiteral("##,###,##0.00"), minimo) + S(" ) para a Espécie Pagamento ( ") +
                              QString::number(especie, 'f', 0) + S(" )!");
        if (!sair) {
            MessageDlg(texto, mtError, mbOKOnly);
            // The flags must be cleared before Abort, since the exception skips the rest. Left
            // set, they would make the next call believe a save or close is still under way.
            GravandoPedido = permiteFechar = FechandoPedido = false;
            Abort();
        }
        // OK means keep typing: sair is cleared too, so the leaving is cancelled. Any other answer
        // falls through to deleting the order's items.
        if (MessageDlg(texto + QLatin1Char('\r') + S("Deseja continuar digitando o pedido?"), mtError, mbOKCancel) == mrOk) {
            GravandoPedido = sair = permiteFechar = FechandoPedido = false;
            Abort();
        }
        TQuery exclui(nullptr);
        exclui.SetDatabaseName(QStringLiteral("Data_Base"));
        exclui.SQL().SetText(S(sq::kExcluiItensPedido));
        exclui.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsFloat(pedido);
        // The delete is committed before permiteFechar is set, so if the statement raises an error
        // the order is not released for closing by this call.
        TTransaction t(exclui.Database());
        exclui.ExecSQL();
        t.Commit();
        permiteFechar = true;
        FechandoPedido = false;
    } else {
        // Outside a refusal the open record is saved, and Edita then returns it to edit state if
        // Grava left it browsing, so the user can go on typing. When leaving, neither is done
        // here.
        if (Editando(m) && !sair) {
            Grava();
            Edita(m);
        }
        permiteFechar = true;
    }
    exibeMensagem = false;
}

// 8.
void TF_DigitacaoPedidoDetalhe::Visualiza_Descontos() {
    TDataSet* m = MainTable;
    if (!m) return;
    // The promotional column has no scale: shown with two places like the others.
    if (auto* f = dynamic_cast<TNumericField*>(Campo(m, "DESCONTO_PROMOCIONAL")))
        if (f->DisplayFormat().isEmpty()) f->SetDisplayFormat(QStringLiteral("#,##0.00"));
    // One row brings the limits, the fixed discounts, the representative's permissions and the
    // Suframa data. Without a row the numbers are 0 and the discount tab ends up hidden.
    Leitura d(sq::kDescontos, {{"E", Numero(m, "CODIGO_EMPRESA")},
                               {"R", Numero(m, "CODIGO_REPRESENTANTE")},
                               {"C", Numero(m, "CODIGO_CLIENTE")},
                               {"ESP", Numero(m, "ID_ESPECIE_COBRANCA")},
                               {"COND", Condicao(m)},
                               {"CATEGORIA", Numero(m, "SEQUENCIAL_CATEGORIA_PEDIDO")}});
    // For an order in situation "F" the controls are still arranged, but no discount is written
    // and the record is not put into edit.
    const bool grava = Texto(m, "SITUACAO") != QStringLiteral("F");
    auto escreve = [&](const char* campo, double valor) {
        if (!grava) return;
        Edita(m);
        Atribui(m, campo, Variant(valor));
    };
    promocional_ate = d.N("PROMOCIONAL_ATE");
    especial_ate = d.N("ESPECIAL_ATE");
    financeiro_ate = d.N("FINANCEIRO_ATE");
    const bool repPromocional = d.N("REP_PROMOCIONAL") == 1, repFinanceiro = d.N("REP_FINANCEIRO") == 1;
    const double promocional = d.N("PROMOCIONAL"), financeiro = d.N("FINANCEIRO"), especial = d.N("ESPECIAL");
    bool suframa = false;
    if (!d.q.IsEmpty() && !d.q.FieldByName(QStringLiteral("SUFRAMA"))->IsNull()) {
        TField* validade = d.q.FieldByName(QStringLiteral("DATA_VALIDADE_SUFRAMA"));
        TField* emissao = Campo(m, "DATA_EMISSAO");
        // The registration counts through its last day: an issue date equal to the validity date
        // still qualifies, while a missing date on either side does not.
        suframa = !validade->IsNull() && emissao && !emissao->IsNull() && emissao->AsDateTime() <= validade->AsDateTime();
    }
    const bool especialPermitido = d.N("PERMITIR_DESCONTO_ESPECIAL") == 1 && d.N("REP_ESPECIAL") == 1;
    // Nothing to show: the tab is hidden and the method leaves before any discount column is
    // written, so the values in the record stay as they are.
    if (!repPromocional && promocional <= 0 && !repFinanceiro && financeiro <= 0 && !suframa && !especialPermitido) {
        TabSheet1->SetTabVisible(false);
        return;
    }
    TabSheet1->SetTabVisible(true);
    // Promotional.
    Label34->SetVisible(false);
    // Suframa comes before the representative's permission: its rate is written and the field
    // locked even if the representative may give no promotional discount.
    if (suframa) {
        Mostra({Label14, DBEdit2}, true);
        DBEdit2->SetEnabled(false);
        Label34->SetVisible(true);
        escreve("DESCONTO_PROMOCIONAL", d.N("TAXA_SUFRAMA"));
    } else if (!repPromocional) {
        Mostra({Label14, DBEdit2, Label19}, false);
        // A discount the representative may not give is zeroed as well as hidden, so no unseen
        // value remains in the order.
        escreve("DESCONTO_PROMOCIONAL", 0);
    } else {
        Mostra({Label14, DBEdit2, Label19}, true);
        DBEdit2->SetEnabled(true);
    }
    // Runs last and therefore wins over the branches above: with a Suframa rate of 7 and a fixed
    // promotional discount of 5, the order ends with 5.
    if (promocional > 0) {
        escreve("DESCONTO_PROMOCIONAL", promocional);
        Mostra({Label14, DBEdit2, Label19}, true);
        DBEdit2->SetEnabled(false);
    }
    // Financial.
    if (!repFinanceiro) {
        Mostra({Label16, DBEdit8, Label22}, false);
        escreve("DESCONTO_DUPLICATA", 0);
    } else {
        Mostra({Label16, DBEdit8, Label22}, true);
    }
    // As with the promotional one, a fixed value overrides the zero written just above, shows the
    // controls again and locks the field.
    if (financeiro > 0) {
        escreve("DESCONTO_DUPLICATA", financeiro);
        Mostra({Label16, DBEdit8, Label22}, true);
        DBEdit8->SetEnabled(false);
    }
    // Special.
    if (!especialPermitido) {
        Mostra({Label15, DBEdit7, Label21}, false);
        escreve("DESCONTO_ESPECIAL", 0);
    } else {
        Mostra({Label15, DBEdit7, Label21}, true);
    }
    // A fixed special discount applies even when especialPermitido is false, because it is written
    // after the zero.
    if (especial > 0) {
        escreve("DESCONTO_ESPECIAL", especial);
        Mostra({Label15, DBEdit7, Label21}, true);
        DBEdit7->SetEnabled(false);
    }
}

void TF_DigitacaoPedidoDetalhe::Q_CondicaoDescontoBeforeOpen(TDataSet*) {
    TDataSet* m = MainTable;
    TQuery* empresa = F_DigitacaoPedido ? F_DigitacaoPedido->Q_Empresa : nullptr;
    // The company comes from the order list when its query is open and has the column, otherwise
    // from the order itself. The choice depends on the column existing, so a null company there is
    // bound as 0 and does not fall back.
    const double codigoEmpresa = empresa && empresa->Active() && empresa->FindField(QStringLiteral("CODIGO_EMPRESA"))
                                     ? Numero(empresa, "CODIGO_EMPRESA")
                                     : Numero(m, "CODIGO_EMPRESA");
    Q_CondicaoDesconto->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(codigoEmpresa);
    Q_CondicaoDesconto->ParamByName(QStringLiteral("CODIGO_CLIENTE")).SetAsFloat(Numero(m, "CODIGO_CLIENTE"));
    Q_CondicaoDesconto->ParamByName(QStringLiteral("CODIGO_REPRESENTANTE")).SetAsFloat(Numero(m, "CODIGO_REPRESENTANTE"));
    Q_CondicaoDesconto->ParamByName(QStringLiteral("ID_ESPECIE_COBRANCA")).SetAsFloat(Numero(m, "ID_ESPECIE_COBRANCA"));
    Q_CondicaoDesconto->ParamByName(QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO")).SetAsFloat(Condicao(m));
    Q_CondicaoDesconto->ParamByName(QStringLiteral("ID_SECAO_COMERCIAL")).SetAsFloat(Numero(m, "ID_SECAO_COMERCIAL"));
}

} // namespace kaldo

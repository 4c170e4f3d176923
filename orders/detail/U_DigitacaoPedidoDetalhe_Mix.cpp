// The order detail's negotiated mix: the remainder of the forecast, the
// minimum price shown on every item row, "&Calcular" pricing the items at
// the minimum of the negotiated quantity, and a price release opened for
// the current item through the hidden release list.
#include "orders/detail/U_DigitacaoPedidoDetalhe.h"

#include "core/U_KALDO_Consultas.h"
#include "orders/list/U_DigitacaoPedido.h"
#include "orders/shared/U_DigitacaoPedidoDetalhe_Campos.h"
#include "orders/detail/U_DigitacaoPedidoDetalhe_MixBoletim_SQL.h"
#include "orders/price_release/U_LiberacaoPreco.h"
#include "orders/price_release/U_LiberacaoPrecoDetalhe.h"
#include "platform/db/db.h"
#include "platform/sys/Formats.h"
#include "platform/ui/ui.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <vector>

namespace kaldo {

using namespace vcl;
using namespace campos_cabecalho;
namespace sq = sql_detalhe_mix_boletim;

namespace {

// A column the dataset lacks comes back as null instead of failing, so callers can bind the result
// to a query parameter without testing for the field first.
Variant Valor(TDataSet* ds, const char* campo) {
    TField* f = Campo(ds, campo);
    return f ? f->Value() : Null();
}

// Both a missing column and a null one give date zero, so callers get a plain number to work with
// and no null to handle.
TDateTime Data(TDataSet* ds, const char* campo) {
    TField* f = Campo(ds, campo);
    return f && !f->IsNull() ? f->AsDateTime() : TDateTime(0);
}

// What the look-ups need of one item row.
struct LinhaItem {
    // Keys stay Variants so that a null survives: a null tabela is what makes
    // AtualizaPrecoMinimoItens fall back to the order's own price table.
    Variant item, produto, linha, tabela, campanha;
    // fator is this row's own quantity, while total is used as the sold units of the whole order,
    // which is why a single row is enough to read it.
    double fator = 0, total = 0;
    QString codigo;
    double unitario = 0;
};

// Copies the values of whichever row the dataset presents at the moment: the current one, or the
// one a TPeekScope has put in view. Being a copy, the result stays usable after the dataset is
// closed and reopened.
LinhaItem LeLinha(TDataSet* d) {
    LinhaItem l;
    l.item = Valor(d, "SEQUENCIAL_ITEM_PEDIDO");
    l.produto = Valor(d, "SEQUENCIAL_PRODUTO");
    l.linha = Valor(d, "SEQUENCIAL_LINHA");
    l.tabela = Valor(d, "SEQUENCIAL_TABELA_PRECO");
    l.campanha = Valor(d, "ID_CAMPANHA_FIFO");
    l.fator = Numero(d, "QUANTIDADE_ITEM_FATOR");
    l.total = Numero(d, "TOTAL_QUANTIDADE_ITEM");
    l.codigo = Texto(d, "CODIGO_PRODUTO");
    l.unitario = Numero(d, "VALOR_UNITARIO");
    return l;
}

// Every row of the item dataset, read without moving its cursor (no
// scroll events for a loop over the items).
std::vector<LinhaItem> LinhasItens(TQuery* itens) {
    std::vector<LinhaItem> r;
    // A closed dataset counts as one without items, so callers get an empty list and need no test
    // of their own.
    if (!itens->Active()) return r;
    const int n = itens->RecordCount();
    r.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        // The scope lives for one pass of the loop, so the peek at row i ends before the next row
        // is opened for reading.
        TPeekScope p = TPeekScope::OtherRow(itens, i);
        r.push_back(LeLinha(itens));
    }
    return r;
}

// One row of a price look-up.
struct ConsultaLinha {
    // The caller chooses quantidade, the amount at which the minimum is looked up. The grid and
    // the button use different rules for it, and also for tabela and linha.
    Variant item, tabela, produto, linha, campanha;
    double quantidade = 0;
};

// minimo is a number so it can be tested against zero, while the other two stay Variants and a
// null passes unchanged into the item update.
struct PrecoMinimo {
    double minimo = 0;
    Variant minimoTabela, pesoNegociado;
};

// Null and unset values become a JSON null, not 0, so the statement can tell an absent table or
// campaign from a real key. Everything else is sent as a number, so this fits numeric keys but not
// text codes.
QJsonValue Json(const Variant& v) {
    if (!v.isValid() || VarIsNull(v)) return QJsonValue(QJsonValue::Null);
    return QJsonValue(v.toDouble());
}

// ConsultaPrecoTabela for many rows of the order in one statement (weight
// 0), by item key.
std::map<double, PrecoMinimo> PrecosMinimos(TDataSet* m, const Variant& empresa, const std::vector<ConsultaLinha>& linhas) {
    // Items the statement returns no row for are absent from the map, so callers must look them up
    // with find or loop over the result, not assume one entry per item.
    std::map<double, PrecoMinimo> r;
    if (linhas.empty()) return r;
    QJsonArray a;
    // One JSON object per item carries what differs between rows. What the order shares, such as
    // client, payment terms and issue date, is bound once below.
    for (const ConsultaLinha& l : linhas)
        a.append(QJsonObject{{QStringLiteral("item"), Json(l.item)},
                             {QStringLiteral("tabela"), Json(l.tabela)},
                             {QStringLiteral("produto"), Json(l.produto)},
                             {QStringLiteral("linha"), Json(l.linha)},
                             {QStringLiteral("quantidade"), QJsonValue(l.quantidade)},
                             {QStringLiteral("campanha"), Json(l.campanha)}});
    TQuery q(nullptr);
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(S(sq::kPrecosMinimos));
    // The whole list travels as a single text parameter, so the statement stays the same for one
    // item or for hundreds.
    q.ParamByName(QStringLiteral("LINHAS")).SetAsString(QString::fromUtf8(QJsonDocument(a).toJson(QJsonDocument::Compact)));
    // The company comes from the caller because the two uses differ: the grid passes the order's
    // own company, the button the selected one.
    q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(empresa);
    q.ParamByName(QStringLiteral("CODIGO_CLIENTE")).SetValue(Valor(m, "CODIGO_CLIENTE"));
    q.ParamByName(QStringLiteral("SEQ_CONDICAO_PAGAMENTO")).SetValue(Valor(m, "SEQUENCIAL_CONDICAO_PAGAMENTO"));
    q.ParamByName(QStringLiteral("DATA")).SetValue(Valor(m, "DATA_EMISSAO"));
    q.ParamByName(QStringLiteral("SEQUENCIAL_REGIAO_VENDA")).SetValue(Valor(m, "SEQUENCIAL_REGIAO_VENDA"));
    q.ParamByName(QStringLiteral("CODIGO_REPRESENTANTE")).SetValue(Valor(m, "CODIGO_REPRESENTANTE"));
    q.ParamByName(QStringLiteral("SEQ_ESPECIE_COBRANCA")).SetValue(Valor(m, "ID_ESPECIE_COBRANCA"));
    q.ParamByName(QStringLiteral("ID_SECAO_COMERCIAL")).SetValue(Valor(m, "ID_SECAO_COMERCIAL"));
    q.Open();
    for (q.First(); !q.Eof(); q.Next()) {
        PrecoMinimo p;
        p.minimo = Numero(&q, "PRECO_MINIMO");
        p.minimoTabela = Valor(&q, "PRECO_MINIMO_TABELA");
        p.pesoNegociado = Valor(&q, "PESO_MINIMO_NEGOCIADO");
        // Should the statement return an item twice, the later row replaces the earlier one.
        r[Numero(&q, "SEQUENCIAL_ITEM_PEDIDO")] = p;
    }
    return r;
}

} // namespace

// Binds the handlers, statements and layout for both the negotiated mix and the re-invoicing. It
// has to run before those buttons are used, because their queries get their SQL text here.
void TF_DigitacaoPedidoDetalhe::CriaMixRefaturamento() {
    btnCalcular->SetCaption(QStringLiteral("&Calcular"));
    btnCalcular->SetHint(S("Calcula Preço Mínimo para os itens do pedido"));
    btnCalcular->SetShowHint(true);
    btnCalcular->SetVisible(true);
    btnCalcular->OnClick = Method(this, &TF_DigitacaoPedidoDetalhe::btnCalcularClick);
    edtQuantidadePrevista->OnExit = Method(this, &TF_DigitacaoPedidoDetalhe::edtQuantidadePrevistaExit);
    btnLiberarPrecoVenda->OnClick = Method(this, &TF_DigitacaoPedidoDetalhe::btnLiberarPrecoVendaClick);
    Q_LiberacaoPreco->SQL().SetText(S(sq::kLiberacaoPreco));
    cxGridItensPRECO_MINIMO->SetWidth(90);
    // The column's text is replaced at display time from precoMinimoItens_, and the dataset field
    // is left alone. The handler is called for whichever record is being drawn, so it peeks at
    // that record and leaves the cursor where it is.
    cxGridItensPRECO_MINIMO->OnGetDisplayText = [this](TcxGridColumn*, TcxCustomGridRecord linha, QString& texto) {
        if (!Q_Item_Pedido->Active() || !linha) return;
        const int registro = linha.RecordIndex();
        if (registro < 0) return;
        double item = 0, v = 0;
        {
            // The inner block ends the peek as soon as the key is read, before the price is looked
            // up and formatted.
            TPeekScope p = TPeekScope::OtherRow(Q_Item_Pedido, registro);
            item = Numero(Q_Item_Pedido, "SEQUENCIAL_ITEM_PEDIDO");
        }
        // Without a looked-up price the text is left as it came, so the row goes on showing its
        // stored value.
        if (PrecoMinimoExibido(item, v)) texto = FormatFloat(QStringLiteral("###,##0.0000"), v);
    };

    Q_boletim_ocorrencia_dev_item->SQL().SetText(S(sq::kBoletimOcorrenciaDevItem));
    spQuantidadeRefaturar->SQL().SetText(S(sq::kQuantidadeRefaturar));
    Q_IncluirItemRefaturamento->SQL().SetText(S(sq::kIncluirItemRefaturamento));
    // With cached updates a posted row stays in memory until the AfterPost handler applies it
    // through UpdQ_Item_Refaturado, whose insert statement is set just below.
    Q_IncluirItemRefaturamento->SetCachedUpdates(true);
    Q_IncluirItemRefaturamento->SetUpdateObject(UpdQ_Item_Refaturado);
    UpdQ_Item_Refaturado->InsertSQL().SetText(S(sq::kInsereItemRefaturado));
    Q_IncluirItemRefaturamento->BeforePost = Method(this, &TF_DigitacaoPedidoDetalhe::Q_IncluirItemRefaturamentoBeforePost);
    Q_IncluirItemRefaturamento->AfterPost = Method(this, &TF_DigitacaoPedidoDetalhe::Q_IncluirItemRefaturamentoAfterPost);
    Q_Composicao->SQL().SetText(S(sq::kComposicao));
    B_AdicionaItens->SetCaption(S("Inclui Produto do Boletim de Ocorrência"));
    b_Composicao->SetCaption(S("Inclui Produto Composição"));
    B_AdicionaItens->OnClick = Method(this, &TF_DigitacaoPedidoDetalhe::B_AdicionaItensClick);
    b_Composicao->OnClick = Method(this, &TF_DigitacaoPedidoDetalhe::b_ComposicaoClick);
    // The menu entries share the buttons' handlers, and those handlers test the button's Enabled
    // state. Disabling the button therefore blocks the menu path as well.
    IncluirProdutodoBoletimOcorrncia1->OnClick = Method(this, &TF_DigitacaoPedidoDetalhe::B_AdicionaItensClick);
    IncluirProdutoComposio1->OnClick = Method(this, &TF_DigitacaoPedidoDetalhe::b_ComposicaoClick);
    btnCortarProdutoPedido->OnClick = Method(this, &TF_DigitacaoPedidoDetalhe::btnCortarProdutoPedidoClick);
    CortarProduto1->OnClick = Method(this, &TF_DigitacaoPedidoDetalhe::btnCortarProdutoPedidoClick);
    btnListaCortesProdutos->OnClick = Method(this, &TF_DigitacaoPedidoDetalhe::btnListaCortesProdutosClick);
    ListadeCortesdeProdutos1->OnClick = Method(this, &TF_DigitacaoPedidoDetalhe::btnListaCortesProdutosClick);
    // The item buttons wide enough for the bulletin's captions, the order's
    // weight under them and the bulletin's panel at the bottom.
    Panel2->SetWidth(222);
    // Six buttons at a step of 25 start at 4, 29, 54, 79, 104 and 129. The last ends at 153, just
    // above the weight label at 155, so another button here means moving everything below.
    int topo = 4;
    for (TButton* b : {B_Adiciona, B_Altera, B_Exclui, btnLiberarPrecoVenda, btnCortarProdutoPedido, btnListaCortesProdutos}) {
        b->SetBounds(8, topo, 206, 24);
        topo += 25;
    }
    // The label is found by its caption, so changing that text on the form would leave the label
    // at its old position without any error.
    for (int i = 0; i < Panel2->ControlCount(); ++i)
        if (auto* l = dynamic_cast<TLabel*>(Panel2->Controls(i)); l && l->Caption() == QStringLiteral("Peso do Pedido"))
            l->SetBounds(8, 155, 206, 13);
    DBTextPeso->SetBounds(8, 168, 206, 17);
    gbAdicionaItensBO->SetCaption(QString());
    gbAdicionaItensBO->SetBounds(4, 188, 214, 56);
    B_AdicionaItens->SetBounds(4, 6, 206, 22);
    b_Composicao->SetBounds(4, 29, 206, 22);
}

// The sold units are rounded to whole units before the subtraction, the forecast is not. A
// forecast of 100 with 80.4 sold leaves 100 - 80 = 20, and with 120 sold the -20 becomes 0, so the
// remainder is not negative.
double TF_DigitacaoPedidoDetalhe::RestanteMix(double prevista, double vendidas) {
    const double resto = prevista - ArredondaCasas(0, vendidas);
    return resto < 0 ? 0 : resto;
}

// Writes into the header row, so the caller must already have it in edit or insert state. With no
// items the sold total is 0 and the remainder equals the whole forecast.
void TF_DigitacaoPedidoDetalhe::AtualizaRestanteMix() {
    const bool comItens = Q_Item_Pedido->Active() && !Q_Item_Pedido->IsEmpty();
    const double vendidas = comItens ? Numero(Q_Item_Pedido, "TOTAL_QUANTIDADE_ITEM") : 0;
    Atribui(MainTable, "RESTANTE_MIX_PRODUTO", Variant(RestanteMix(Numero(MainTable, "QUANTIDADE_PREVISTA"), vendidas)));
}

// False means no price was looked up for the item, and valor is then left untouched. A stored
// price of zero still counts as found and is shown.
bool TF_DigitacaoPedidoDetalhe::PrecoMinimoExibido(double sequencialItemPedido, double& valor) const {
    const auto i = precoMinimoItens_.find(sequencialItemPedido);
    if (i == precoMinimoItens_.end()) return false;
    valor = i->second;
    return true;
}

void TF_DigitacaoPedidoDetalhe::edtQuantidadePrevistaExit(TObject*) {
    TDataSet* m = MainTable;
    // Leaving the field matters only while the order list has the negotiated-mix option switched
    // on; otherwise neither the remainder nor the prices are touched.
    if (!m || !m->Active() || !F_DigitacaoPedido || !F_DigitacaoPedido->vExibirQtdeNegociadaMixProduto) return;
    // 1.-3.
    if (m->State() == dsBrowse) m->Edit();
    // The row was put into edit state just above because this call assigns a header field.
    AtualizaRestanteMix();
    QuantidadePrevista_OK = Numero(m, "QUANTIDADE_PREVISTA") > 0;
    // 4.
    if (m->State() == dsInsert && Agente_OK && Cliente_OK && Categoria_OK && DataEntrega_OK && TabelaPreco_OK &&
        CondicaoPagamento_OK && EspeciePagamento_OK && NotaDevolucao_Ok && QuantidadePrevista_OK)
        B_Adiciona->Click();
    // 5.
    AtualizaPrecoMinimoItens();
}

// Rebuilds the map behind the minimum price column. The old prices are dropped before the new
// look-up, so if the query fails the rows fall back to their stored values rather than showing
// prices of an earlier forecast.
void TF_DigitacaoPedidoDetalhe::AtualizaPrecoMinimoItens() {
    TDataSet* m = MainTable;
    if (!m || !m->Active() || !Q_Item_Pedido->Active()) return;
    // 1. A closed order keeps what its rows show.
    if (Numero(m, "FECHADO") > 0) return;
    // 2.
    if (Numero(m, "VARIACAO_UNIDADE_VENDIDA") > 0) pnlMensagemGrid->SetVisible(false);
    // 3. The row's own values, not the texts the grid shows.
    const bool mix = F_DigitacaoPedido && F_DigitacaoPedido->vExibirQtdeNegociadaMixProduto;
    const double prevista = Numero(m, "QUANTIDADE_PREVISTA");
    precoMinimoItens_.clear();
    std::vector<ConsultaLinha> consulta;
    for (const LinhaItem& l : LinhasItens(Q_Item_Pedido)) {
        const bool semTabela = VarIsNull(l.tabela) || !l.tabela.isValid();
        // The item's own table wins, and the order's table fills in when it has none. With the mix
        // on, the larger of forecast and sold total sets the quantity: 500 forecast and 620 sold
        // asks at 620, 500 and 300 asks at 500. With the mix off, the row's own quantity is used.
        consulta.push_back({l.item, semTabela ? Valor(m, "SEQUENCIAL_TABELA_PRECO") : l.tabela, l.produto, l.linha, l.campanha,
                            mix ? std::max(prevista, l.total) : l.fator});
    }
    // 4. Only shown: nothing writes it.
    for (const auto& [item, preco] : PrecosMinimos(m, Valor(m, "CODIGO_EMPRESA"), consulta)) precoMinimoItens_[item] = preco.minimo;
    // The column reads the map while drawing, so the view is refreshed once the map has been
    // filled.
    cxGridItensView->Refresh();
}

// Unlike the grid column, this writes to the items. It settles the forecast first, then saves or
// drops the header, reads the rows, looks up their minimums and updates the stored items one by
// one.
void TF_DigitacaoPedidoDetalhe::btnCalcularClick(TObject*) {
    if (!btnCalcular->Enabled()) return;
    TDataSet* m = MainTable;
    // Saves the header when the order may still change, else drops its changes.
    const auto gravaOuCancela = [&] {
        if (alterarPedido()) Grava();
        else m->Cancel();
        // The header ends up in edit state on both paths, so the assignments that follow can rely
        // on it.
        m->Edit();
    };
    // 1.
    if (Numero(m, "RESTANTE_MIX_PRODUTO") > 0) {
        if (MessageDlg(S("ATENÇÃO! A Quantidade Prevista Negociada não foi atingida. Deseja atualizar a quantidade prevista e "
                         "prosseguir?\r\n(Obs: O Valor Unitário Mínimo será calculado com base na nova quantidade prevista)."),
                       mtConfirmation, TMsgDlgButtons() << mbYes << mbNo) != mrYes)
            return;
        // Changes already pending in the header are settled before the forecast is touched, so
        // they are saved or dropped apart from it. modifica_item is true for this save and false
        // for the later one.
        if (Editando(m)) {
            modifica_item = true;
            gravaOuCancela();
        }
        if (m->State() == dsBrowse) m->Edit();
        const double vendidas = Q_Item_Pedido->Active() && !Q_Item_Pedido->IsEmpty() ? Numero(Q_Item_Pedido, "TOTAL_QUANTIDADE_ITEM") : 0;
        // The forecast takes the rounded sold total: 500 forecast with 300 sold becomes 300, and
        // the remainder is set to 0 to match what RestanteMix(300, 300) would give.
        Atribui(m, "QUANTIDADE_PREVISTA", Variant(ArredondaCasas(0, vendidas)));
        Atribui(m, "RESTANTE_MIX_PRODUTO", Variant(0.0));
    }
    // 2. The raised forecast is saved here, or dropped on an order that may
    // no longer change.
    if (Editando(m)) {
        modifica_item = false;
        gravaOuCancela();
    }
    // 3.
    if (cxGridItens->CanFocus()) cxGridItens->SetFocus();
    // Unapplied item edits are discarded before the rows are read, so the look-up does not price
    // on values that were not saved.
    if (Q_Item_Pedido->UpdatesPending()) Q_Item_Pedido->CancelUpdates();
    const std::vector<LinhaItem> linhas = LinhasItens(Q_Item_Pedido);
    Q_Item_Pedido->DisableControls();
    // The destructor runs on every way out, exceptions included, and brings back the controls and
    // the freshly updated rows. Errors of the reopening are swallowed because an exception leaving
    // a destructor would end the program.
    struct Fim {
        TF_DigitacaoPedidoDetalhe* t;
        ~Fim() {
            t->Q_Item_Pedido->EnableControls();
            try {
                t->Q_Item_Pedido->Close();
                t->Q_Item_Pedido->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsFloat(Numero(t->MainTable, "SEQUENCIAL_PEDIDO"));
                t->Q_Item_Pedido->Open();
            } catch (...) {
            }
        }
    } fim{this};
    // The order's table for every item, at the order's total sold units.
    std::vector<ConsultaLinha> consulta;
    // Here the order's table and the form's current line apply to every item, in place of the
    // row's own values the grid look-up uses. The quantity is the sold total, which the forecast
    // was matched to above if it had not been reached.
    for (const LinhaItem& l : linhas)
        consulta.push_back({l.item, Valor(m, "SEQUENCIAL_TABELA_PRECO"), l.produto, Variant(sequencial_linha), l.campanha, l.total});
    const std::map<double, PrecoMinimo> precos = PrecosMinimos(m, Variant(EmpresaSelecionada()), consulta);
    TQuery atualiza(nullptr);
    atualiza.SetDatabaseName(QStringLiteral("Data_Base"));
    atualiza.SQL().SetText(S(sq::kPrecoMinimoItem));
    for (const LinhaItem& l : linhas) {
        const auto p = precos.find(l.item.toDouble());
        // An item without a result, or with a minimum of zero, keeps the prices it has.
        if (p != precos.end() && p->second.minimo > 0) {
            // The minimum becomes both the selling price and the recorded minimum, so a looked-up
            // 12.50 replaces whatever unit price the item carried.
            atualiza.ParamByName(QStringLiteral("VALOR_UNITARIO")).SetAsFloat(p->second.minimo);
            atualiza.ParamByName(QStringLiteral("VALOR_UNITARIO_MINIMO")).SetAsFloat(p->second.minimo);
            atualiza.ParamByName(QStringLiteral("PESO_MINIMO_NEGOCIADO")).SetValue(p->second.pesoNegociado);
            atualiza.ParamByName(QStringLiteral("VALOR_UNITARIO_TABELA")).SetValue(p->second.minimoTabela);
            atualiza.ParamByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).SetValue(l.item);
            atualiza.ExecSQL();
        }
        if (Q_Item_Pedido->UpdatesPending()) Q_Item_Pedido->CancelUpdates();
    }
}

void TF_DigitacaoPedidoDetalhe::btnLiberarPrecoVendaClick(TObject*) {
    TDataSet* m = MainTable;
    if (!m || !Q_Item_Pedido->Active() || Q_Item_Pedido->IsEmpty()) return;
    // 1.
    if (Numero(m, "RESTANTE_MIX_PRODUTO") > 0) {
        MessageDlg(S("Não é permitido lançar Liberação de Preço enquanto a quantidade restante for maior que zero"), mtError,
                   TMsgDlgButtons() << mbOK);
        return;
    }
    TF_LiberacaoPreco* lista = F_LiberacaoPreco;
    TF_LiberacaoPrecoDetalhe* detalhe = F_LiberacaoPrecoDetalhe;
    // This is raised before the clean-up object exists, so at this point there are no order values
    // to clear and the item query has not been touched.
    if (!lista || !detalhe) throw Exception(S("A tela de liberação de preço não está aberta."));
    // The item is copied up front, so the steps below do not depend on the item query still
    // standing on this row.
    const LinhaItem item = LeLinha(Q_Item_Pedido);
    // 8. Whatever happens: no order values left for other callers, items reopened.
    struct Fim {
        TF_DigitacaoPedidoDetalhe* t;
        TF_LiberacaoPrecoDetalhe* d;
        ~Fim() {
            // The global is compared first, so the values are cleared only while the same detail
            // form is still the registered one, not through a pointer to a form that has since
            // been replaced.
            if (F_LiberacaoPrecoDetalhe == d) d->vLiberacaoTelaPedido.clear();
            try {
                t->Q_Item_Pedido->Close();
                t->Q_Item_Pedido->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsFloat(Numero(t->MainTable, "SEQUENCIAL_PEDIDO"));
                t->Q_Item_Pedido->Open();
            } catch (...) {
            }
        }
    } fim{this, detalhe};
    // 2.
    Q_LiberacaoPreco->Close();
    auto p = [&](const char* n) -> TParam& { return Q_LiberacaoPreco->ParamByName(QString::fromLatin1(n)); };
    p("CODIGO_CLIENTE").SetAsFloat(Numero(m, "CODIGO_CLIENTE"));
    p("CODIGO_REPRESENTANTE").SetAsFloat(Numero(m, "CODIGO_REPRESENTANTE"));
    p("SEQUENCIAL_TABELA_PRECO").SetAsFloat(Numero(m, "SEQUENCIAL_TABELA_PRECO"));
    p("CODIGO_EMPRESA").SetAsFloat(Numero(m, "CODIGO_EMPRESA"));
    p("SEQUENCIAL_PRODUTO").SetValue(item.produto);
    // floor drops the time of day, so an issue date of 45000.75 is compared as 45000.
    p("DATA_VENCIMENTO").SetAsDateTime(std::floor(Data(m, "DATA_EMISSAO")));
    p("QUANTIDADE").SetAsFloat(Numero(m, "QUANTIDADE_PREVISTA"));
    p("SEQUENCIAL_ITEM_PEDIDO").SetValue(item.item);
    Q_LiberacaoPreco->Open();
    // 3.-5.
    lista->DBLookupComboBox1->SetKeyValue(Valor(m, "CODIGO_EMPRESA"));
    // Exactly one blank entry is created, and it must exist before the [0] accesses below. The
    // clean-up object empties the list again when the method ends.
    detalhe->vLiberacaoTelaPedido.assign(1, TLiberacaoTelaPedido{});
    lista->B_LocalizaClick(lista->B_Localiza);
    // 6. A release the list does not hold (another company's list) is not
    // edited in place of the list's current one: a new one is opened.
    if (!Q_LiberacaoPreco->IsEmpty() &&
        lista->MainTable->Locate(QStringLiteral("ID_LIBERACAO_PRECO"), Valor(Q_LiberacaoPreco, "ID_LIBERACAO_PRECO"))) {
        // An existing release gets just the item's current unit price. Passing B_Altera as the
        // sender is what sets this call apart from the new release at the end, which goes through
        // the same handler.
        detalhe->vLiberacaoTelaPedido[0].PRECO_LIBERADO = item.unitario;
        lista->B_NovoClick(lista->B_Altera);
        return;
    }
    // 7.
    TLiberacaoTelaPedido& e = detalhe->vLiberacaoTelaPedido[0];
    // The release screen is given the client's and representative's entity codes, while the query
    // above was bound to CODIGO_CLIENTE and CODIGO_REPRESENTANTE. The two pairs are not
    // interchangeable.
    e.CODIGO_CLIENTE = Numero(m, "CODIGO_ENTIDADE_CLIENTE");
    e.CODIGO_EMPRESA = Numero(m, "CODIGO_EMPRESA");
    e.CODIGO_REPRESENTANTE = Numero(m, "CODIGO_ENTIDADE_REPRESENTANTE");
    e.SEQUENCIAL_TABELA_PRECO = Numero(m, "SEQUENCIAL_TABELA_PRECO");
    e.NUMERO_TABELA = Texto(m, "NUMERO_TABELA");
    // The product code is text and is trimmed before conversion; a code that is not numeric turns
    // into 0.
    e.CODIGO_PRODUTO = item.codigo.trimmed().toDouble();
    e.PRECO_ANTERIOR = 0;
    e.PRECO_LIBERADO = item.unitario;
    e.DATA = Data(m, "DATA_EMISSAO");
    const QString tipo = Texto(m, "TIPO_QTDE_NEGOCIADA");
    // The negotiation type picks the minimum weight. With a forecast of 500 and an item quantity
    // of 20, "P" gives 500, "I" gives 20 and other types give 0.
    e.PESO_MINIMO_LIBERACAO = tipo == QStringLiteral("P")   ? Numero(m, "QUANTIDADE_PREVISTA")
                              : tipo == QStringLiteral("I") ? item.fator
                                                            : 0;
    e.SEQUENCIAL_CONDICAO_PAGAMENTO = Numero(m, "SEQUENCIAL_CONDICAO_PAGAMENTO");
    e.CODIGO_CONDICAO_PAGAMENTO = Texto(m, "CODIGO_CONDICAO_PAGAMENTO");
    e.SEQUENCIAL_ITEM_PEDIDO = item.item.toDouble();
    // The entry must be complete before this call, since it is emptied as soon as the method
    // returns.
    lista->B_NovoClick(lista->B_Novo);
}

} // namespace kaldo

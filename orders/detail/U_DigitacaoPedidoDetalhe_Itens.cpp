// The items of the order detail: the item dataset's events, the item
// buttons with the item editor, the enabling by the order's state, the
// grid's drawing and hint.
#include "orders/detail/U_DigitacaoPedidoDetalhe.h"

#include "core/U_KALDO_Consultas.h"
#include "core/U_KALDO_Controles.h"
#include "core/U_KALDO_SQL.h"
#include "forms/base/C_Global_Form.h"
#include "orders/list/U_DigitacaoPedido.h"
#include "orders/shared/U_DigitacaoPedidoDetalhe_Campos.h"
#include "orders/detail/U_DigitacaoPedidoDetalhe_SQL.h"
#include "orders/items/U_DigitacaoPedidoDetalheProduto.h"
#include "platform/db/db.h"
#include "platform/sys/Formats.h"
#include "platform/ui/ui.h"

#include <cmath>

namespace kaldo {

using namespace vcl;
using namespace campos_cabecalho;
namespace sq = sql_digitacao_pedido_detalhe;

namespace {

// A field that is missing or isn't numeric gives a null cast and is passed over, so one list of
// names can serve queries with different columns.
void Formato(TDataSet* d, const char* campo, const char* formato) {
    if (auto* f = dynamic_cast<TNumericField*>(d->FindField(QString::fromLatin1(campo))))
        f->SetDisplayFormat(QString::fromLatin1(formato));
}

// The click handler of a button, detached while one operation runs and put
// back at its end whatever happens; the editor of the operation is freed.
struct OperacaoItem {
    TButton* botao;
    TNotifyEvent handler;
    TF_DigitacaoPedidoDetalhe* tela;
    // The handler is copied in the initialiser list, before the body clears OnClick; the other way
    // round the destructor would put back an empty handler. The new editor goes into a global
    // because Q_Item_PedidoAfterPost looks for it there to read the stock.
    OperacaoItem(TButton* b, TF_DigitacaoPedidoDetalhe* t) : botao(b), handler(b->OnClick), tela(t) {
        botao->OnClick = nullptr;
        F_DigitacaoPedidoDetalheProduto = new TF_DigitacaoPedidoDetalheProduto(t);
    }
    ~OperacaoItem() {
        botao->OnClick = handler;
        // The global is emptied before the editor is freed, so code that runs during the freeing
        // finds null and not an editor half destroyed.
        if (TF_DigitacaoPedidoDetalheProduto* e = F_DigitacaoPedidoDetalheProduto) {
            F_DigitacaoPedidoDetalheProduto = nullptr;
            e->Free();
        }
    }
    // A copy would end the operation early: its destructor would put the handler back and free the
    // editor while it is still in use.
    OperacaoItem(const OperacaoItem&) = delete;
    OperacaoItem& operator=(const OperacaoItem&) = delete;
};

// The query is closed first so that Open runs it again with the new value; on an open query the
// old rows would stay.
void Reabre(TQuery* q, const char* parametro, double valor) {
    q->Close();
    q->ParamByName(QString::fromLatin1(parametro)).SetAsFloat(valor);
    q->Open();
}

} // namespace

// Ties the item dataset and the buttons to their methods. It has to run before Q_Item_Pedido is
// first opened, or that opening would miss its formats and minimum prices, which AfterOpen sets.
void TF_DigitacaoPedidoDetalhe::CriaItens() {
    Q_Item_Pedido->AfterOpen = Method(this, &TF_DigitacaoPedidoDetalhe::Q_Item_PedidoAfterOpen);
    Q_Item_Pedido->BeforeInsert = Method(this, &TF_DigitacaoPedidoDetalhe::Q_Item_PedidoBeforeInsert);
    Q_Item_Pedido->AfterInsert = Method(this, &TF_DigitacaoPedidoDetalhe::Q_Item_PedidoAfterInsert);
    Q_Item_Pedido->BeforePost = Method(this, &TF_DigitacaoPedidoDetalhe::Q_Item_PedidoBeforePost);
    Q_Item_Pedido->AfterPost = Method(this, &TF_DigitacaoPedidoDetalhe::Q_Item_PedidoAfterPost);
    Q_Item_Pedido->BeforeDelete = Method(this, &TF_DigitacaoPedidoDetalhe::Q_Item_PedidoBeforeDelete);
    Q_Item_Pedido->AfterDelete = Method(this, &TF_DigitacaoPedidoDetalhe::Q_Item_PedidoAfterDelete);
    Q_Item_Pedido->AfterScroll = Method(this, &TF_DigitacaoPedidoDetalhe::Q_Item_PedidoAfterScroll);
    Q_Peso->AfterOpen = Method(this, &TF_DigitacaoPedidoDetalhe::Q_PesoAfterOpen);
    // The item dataset keeps its changes in memory until ApplyUpdates, called in AfterPost and
    // AfterDelete; these three statements are what writes each kind of change to the table.
    UpdQ_Item_Pedido->InsertSQL().SetText(S(sq::kInsereItemPedido));
    UpdQ_Item_Pedido->ModifySQL().SetText(S(sq::kModificaItemPedido));
    UpdQ_Item_Pedido->DeleteSQL().SetText(S(sq::kExcluiItemPedido));
    Q_UpdateItemPedido->SQL().SetText(S(sq::kUpdateItemPedido));
    Q_VerificaExpedicao->SQL().SetText(S(sq::kVerificaExpedicao));
    Q_PPL_TABELA_PRECO->SQL().SetText(S(sq::kPPLTabelaPreco));
    Q_CALCULA_FATOR->SQL().SetText(S(sq::kCalculaFator));
    Q_Valor->SQL().SetText(S(sq::kValor));
    Q_TipoComissao->SQL().SetText(S(sq::kTipoComissao));
    B_Adiciona->OnClick = Method(this, &TF_DigitacaoPedidoDetalhe::B_AdicionaClick);
    B_Altera->OnClick = Method(this, &TF_DigitacaoPedidoDetalhe::B_AlteraClick);
    B_Exclui->OnClick = Method(this, &TF_DigitacaoPedidoDetalhe::B_ExcluiClick);
    // The second pair of controls shares the buttons' methods, so both ways of adding or deleting
    // follow the same steps.
    Adiciona2->OnClick = Method(this, &TF_DigitacaoPedidoDetalhe::B_AdicionaClick);
    Exclui2->OnClick = Method(this, &TF_DigitacaoPedidoDetalhe::B_ExcluiClick);
    cxGridItensView->OnDblClick = Method(this, &TF_DigitacaoPedidoDetalhe::cxGridItensDBTVDblClick);
    cxGridItensView->OnCustomDrawCell = [this](TcxCustomGridTableView* v, TGridCanvas* c, TcxGridTableDataCellViewInfo* i,
                                               bool& d) { cxGridItensDBTVCustomDrawCell(v, c, i, d); };
}

// Runs on every opening, and the item list is reopened after each add, change and delete, so
// whatever is set here is renewed each time.
void TF_DigitacaoPedidoDetalhe::Q_Item_PedidoAfterOpen(TDataSet* DataSet) {
    // 1.
    Formato(DataSet, "DESCONTO", "#,###,###,##0.00");
    for (const char* c : {"VALOR_UNITARIO", "VALOR_UNITARIO_FATURAMENTO"}) Formato(DataSet, c, "###,##0.0000");
    for (const char* c : {"PRECO_CUSTO", "PESO_MINIMO_EXPEDICAO", "VALOR_TOTAL_FATURAMENTO"}) Formato(DataSet, c, "###,##0.00");
    for (const char* c : {"QUANTIDADE_FATURAMENTO", "QUANTIDADE_AUXILIAR", "QUANTIDADE_EXPEDIDO", "PESO_ITEM"})
        Formato(DataSet, c, "###,###0.000");
    // The decimal shows only when there is one: 12 stays without a decimal part, 12.5 shows it.
    Formato(DataSet, "QUANTIDADE_ITEM", "###,##0.#");
    // 2.
    const bool indexado = BuscaConfiguracao(QStringLiteral("CODIGO_PAIS_EMPRESA")).toDouble() == 5860 &&
                          BuscaConfiguracao(QStringLiteral("MOEDA_ESTRANGEIRA1")).toDouble() == CodigoIndiceDolar;
    // Both settings must match for the totals to get three decimals, so 12.5 shows 500 after the
    // separator and not 50.
    Formato(DataSet, "VALOR_TOTAL", indexado ? "###,###0.000" : "#,###,###,##0.00");
    Formato(DataSet, "VALOR_TOTAL_GERAL_PEDIDO", indexado ? "###,##0.000" : "###,##0.00");
    // 3.
    if (F_DigitacaoPedido && F_DigitacaoPedido->vExibirQtdeNegociadaMixProduto && Editando(MainTable)) AtualizaRestanteMix();
    // 4.
    AtualizaPrecoMinimoItens();
}

void TF_DigitacaoPedidoDetalhe::Q_PesoAfterOpen(TDataSet* DataSet) { Formato(DataSet, "PESO_BRUTO", "#,###,###,##0.000"); }

// Saves the order, opens the editor on a new item and reloads the list, then locks the customer
// and representative fields if the order now has items.
void TF_DigitacaoPedidoDetalhe::B_AdicionaClick(TObject*) {
    TF_DigitacaoPedido& lista = Lista();
    // 1.
    const QString prevista = edtQuantidadePrevista->Text().trimmed();
    // Stops before the editor exists and before the handler is detached, so there is nothing to
    // undo on this return.
    if (lista.vExibirQtdeNegociadaMixProduto && (prevista.isEmpty() || prevista == QStringLiteral("0"))) {
        MessageDlg(S("Por favor Informe a Quantidade Prevista, não pode ser 0"), mtInformation, TMsgDlgButtons() << mbOK);
        return;
    }
    // 2.
    Visualiza_Descontos();
    {
        // 3.-4.
        OperacaoItem operacao(B_Adiciona, this);
        // Declared after operacao and so destroyed before it: the items are reloaded while the
        // editor still exists, and also when the editor ends in an exception. Errors of the reload
        // are swallowed because an exception leaving a destructor would end the program.
        struct Fim {
            TF_DigitacaoPedidoDetalhe* t;
            ~Fim() {
                try {
                    Reabre(t->Q_Item_Pedido, "SEQUENCIAL_PEDIDO", Numero(t->MainTable, "SEQUENCIAL_PEDIDO"));
                } catch (...) {
                }
            }
        } fim{this};
        // 5.
        if (B_Adiciona->Enabled()) {
            if (PedidoEditando()) {
                // Q_Item_PedidoAfterPost reads this flag: for a new item there is no earlier
                // quantity to give back to the stock.
                modifica_item = false;
                // The order is saved before the item is created, since the item row carries the
                // order's number. The header then returns to edit so that the user can go on.
                Grava();
                MainTable->Edit();
            }
            // Drops changes still held in memory from an earlier item, which would otherwise be
            // written together with the new one.
            Q_Item_Pedido->CancelUpdates();
            F_DigitacaoPedidoDetalheProduto->NovoRegistro(Q_Item_Pedido);
        }
        // 6.
        Reabre(Q_Peso, "sequencial_pedido", Numero(MainTable, "SEQUENCIAL_PEDIDO"));
    }
    // 8.
    const bool temItens = Q_Item_Pedido->Active() && !Q_Item_Pedido->IsEmpty();
    for (TDBEdit* e : {DBEdit1, DBEdit4}) {
        e->SetEnabled(!temItens);
        e->SetColor(temItens ? clMenu : clWindow);
    }
    // With items in the order the customer can no longer be picked; with the list empty again the
    // button comes back.
    B_Cliente->SetEnabled(!temItens);
    // Three cases: with items the representative is locked; under filter "E" with
    // vRepresentanteDigitando set, only types "S" and "G" may change it; otherwise it is free.
    if (temItens) b_representante->SetEnabled(false);
    else if (vFiltro_digitacao_pedido == QStringLiteral("E") && vRepresentanteDigitando)
        b_representante->SetEnabled(vTipoRepresentante == QStringLiteral("S") || vTipoRepresentante == QStringLiteral("G"));
    else b_representante->SetEnabled(true);
}

// The double click on the grid comes here too, so an empty or closed list is tested first, before
// an editor is created for nothing.
void TF_DigitacaoPedidoDetalhe::B_AlteraClick(TObject*) {
    // 1.
    if (!Q_Item_Pedido->Active() || Q_Item_Pedido->IsEmpty()) return;
    // 2.
    OperacaoItem operacao(B_Altera, this);
    // 3.
    if (B_Altera->Enabled()) {
        if (PedidoEditando()) {
            modifica_item = true;
            // When alterarPedido says no, the pending header changes are thrown away instead of
            // saved. Either way the row goes back to edit.
            if (alterarPedido()) Grava();
            else MainTable->Cancel();
            MainTable->Edit();
        }
        F_DigitacaoPedidoDetalheProduto->AlteraRegistro(Q_Item_Pedido);
        // Reads the items again so that the grid shows the rows as the database now holds them.
        Reabre(Q_Item_Pedido, "SEQUENCIAL_PEDIDO", Numero(MainTable, "SEQUENCIAL_PEDIDO"));
    }
    // 4.
    Reabre(Q_Peso, "sequencial_pedido", Numero(MainTable, "SEQUENCIAL_PEDIDO"));
}

void TF_DigitacaoPedidoDetalhe::cxGridItensDBTVDblClick(TObject* Sender) { B_AlteraClick(Sender); }

// The header is saved before the delete, and Q_Item_PedidoBeforeDelete saves it again with the
// reduced total. The item list and the weight are then read afresh.
void TF_DigitacaoPedidoDetalhe::B_ExcluiClick(TObject*) {
    // 1.
    if (!Q_Item_Pedido->Active() || Q_Item_Pedido->IsEmpty()) return;
    OperacaoItem operacao(B_Exclui, this);
    // 2.
    if (B_Exclui->Enabled()) {
        if (PedidoEditando()) {
            Grava();
            MainTable->Edit();
        }
        F_DigitacaoPedidoDetalheProduto->ExcluiRegistro(Q_Item_Pedido, true, 0);
        Reabre(Q_Item_Pedido, "SEQUENCIAL_PEDIDO", Numero(MainTable, "SEQUENCIAL_PEDIDO"));
    }
    // 3.
    Reabre(Q_Peso, "sequencial_pedido", Numero(MainTable, "SEQUENCIAL_PEDIDO"));
}

// Both refusals happen before the new row exists: the abort cancels the insert itself, so no key
// is drawn and there is no row to cancel.
void TF_DigitacaoPedidoDetalhe::Q_Item_PedidoBeforeInsert(TDataSet*) {
    if (Texto(MainTable, "SITUACAO_SINTEGRA") == QStringLiteral("B")) {
        MessageDlg(S("Operação não permitida! O Cliente está com a Situação Bloqueado na Sefaz"), mtError, TMsgDlgButtons() << mbOK);
        Abort();
    }
    // The planned quantity is taken from the order list's MainTable and not from this form's; null
    // reads as 0 and is refused as well.
    if (F_DigitacaoPedido && F_DigitacaoPedido->vExibirQtdeNegociadaMixProduto &&
        Numero(F_DigitacaoPedido->MainTable, "QUANTIDADE_PREVISTA") <= 0) {
        MessageDlg(S("Operação não permitida, foi utilizado Tabela de Preço que possui Quantidade Negociada por Pedido (Mix de "
                     "Produtos) e não foi informado a Quantidade Prevista!"),
                   mtError, TMsgDlgButtons() << mbOK);
        Abort();
    }
}

// Fills the values an item needs before the user types anything. They are set on the dataset, so
// each way of inserting a row gets them.
void TF_DigitacaoPedidoDetalhe::Q_Item_PedidoAfterInsert(TDataSet* DataSet) {
    // The key is taken at insert and not at post, so the row can be identified from the start.
    Atribui(DataSet, "SEQUENCIAL_ITEM_PEDIDO", Variant(ProximoSequencial(QStringLiteral("KALDO_VEN.SQ_ITEM_PEDIDO"))));
    Atribui(DataSet, "SEQUENCIAL_PEDIDO", Variant(Numero(MainTable, "SEQUENCIAL_PEDIDO")));
    Atribui(DataSet, "TIPO_UNIDADE_MEDIDA", Variant(QStringLiteral("U")));
    for (const char* c : {"DESCONTO", "PRECO_CUSTO", "DESATIVAR_CONTRATO"}) Atribui(DataSet, c, Variant(0));
    const bool simplificado = F_DigitacaoPedido && F_DigitacaoPedido->ProcessoSimplificadoExpedicaoManual;
    // The mode is "B" in the simplified process or with the return invoice panel visible, and "L"
    // in the other cases. It matters later: the stock warning in AfterPost looks at "L" items
    // only, and closing the order marks a bulletin only if there is a "B" item.
    Atribui(DataSet, "MODO_EMBARQUE",
            Variant(simplificado || pnlNotaDevolucao->Visible() ? QStringLiteral("B") : QStringLiteral("L")));
    Atribui(DataSet, "PERMITE_CARREGAR_PRODUCAO_DIA",
            Variant(BuscaConfiguracao(QStringLiteral("CALCULO_FATURAMENTO")).toString() == QStringLiteral("METODO_J") ? 1 : 0));
    // The state is read before Close, which would clear it. A credit query that was open is run
    // again, and one that was closed stays closed.
    const bool ativo = Q_Credito_Cliente->Active();
    Q_Credito_Cliente->Close();
    if (ativo) Q_Credito_Cliente->Open();
}

// Writes the posted item to the database and then brings up to date what depends on it: weight,
// payment terms, credit, the stock warning and the chain-store distribution.
void TF_DigitacaoPedidoDetalhe::Q_Item_PedidoAfterPost(TDataSet* DataSet) {
    const double item = Numero(DataSet, "SEQUENCIAL_ITEM_PEDIDO");
    const double quantidade = Numero(DataSet, "QUANTIDADE");
    // The old quantity has to be read here: after CommitUpdates the new value becomes the row's
    // original one and the former quantity is lost.
    const double anterior = Campo(DataSet, "QUANTIDADE") ? Campo(DataSet, "QUANTIDADE")->OldValue().toDouble() : 0;
    const QString tipo = Texto(DataSet, "TIPO_UNIDADE_MEDIDA");
    const QString modo = Texto(DataSet, "MODO_EMBARQUE");
    // 1.
    if (Q_Item_Pedido->UpdatesPending()) {
        Q_Item_Pedido->ApplyUpdates();
        Q_Item_Pedido->CommitUpdates();
    }
    // 2.
    Reabre(Q_Peso, "sequencial_pedido", Numero(MainTable, "SEQUENCIAL_PEDIDO"));
    // Cleared before AtualizaCreditoCliente, as in AfterDelete, because the item has just changed
    // the order's value.
    vExecutouAtualizacaoLimiteCredCliente = false;
    HabilitaCondicaoPagamento();
    AtualizaCreditoCliente();
    // 3.
    TF_DigitacaoPedidoDetalheProduto* editor = F_DigitacaoPedidoDetalheProduto;
    TDataSet* parametros = F_DigitacaoPedido ? F_DigitacaoPedido->Q_Parametros : nullptr;
    // The warning needs the setting switched on, an item in mode "L" and the editor open, as the
    // stock figures come from the editor's query.
    if (parametros && parametros->Active() && Numero(parametros, "CORTE_AUTOMATICO_PEDIDO") == 1 && modo == QStringLiteral("L") &&
        editor) {
        // Stays 0 when the stock query is closed or empty, so any positive quantity then brings up
        // the warning.
        double disponivel = 0;
        TQuery* estoque = editor->Q_Estoque_venda;
        if (estoque->Active() && !estoque->IsEmpty())
            disponivel = Numero(estoque, tipo == QStringLiteral("U") || tipo == QStringLiteral("UN") ? "DISPONIVEL_CAIXA"
                                                                                                   : "DISPONIVEL_PESO");
        // When an item is changed, its own earlier quantity counts as available. With 10 in stock,
        // an item going from 5 to 12 is compared with 15 and passes; a new item of 12 is compared
        // with 10 and warns. It is only a warning, since the item has already been written.
        if (modifica_item) disponivel += anterior;
        if (quantidade > disponivel)
            MessageDlg(S("Estoque disponível insuficiente, a quantidade remanescente será incluída no corte de pedidos!"),
                       mtInformation, TMsgDlgButtons() << mbOK);
    }
    // 4.
    if (Numero(MainTable, "DISTRIBUICAO_REDE") == 1) {
        TQuery q(nullptr);
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        q.SQL().SetText(S(sq::kDistribuicaoItem));
        q.ParamByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).SetAsFloat(item);
        q.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsFloat(Numero(MainTable, "SEQUENCIAL_PEDIDO"));
        q.ExecSQL();
    }
}

// Does what needs the row while it still exists: keeps its product, takes its value off the
// order's total and removes the records that hang on it.
void TF_DigitacaoPedidoDetalhe::Q_Item_PedidoBeforeDelete(TDataSet* DataSet) {
    // 1.
    old_sequencial_produto = Numero(DataSet, "SEQUENCIAL_PRODUTO");
    // 2.
    if (!Editando(MainTable)) MainTable->Edit();
    // An order of 500 losing an item of 120 is saved with 380. The row's own total can be read
    // only now, before it goes.
    Atribui(MainTable, "VALOR_TOTAL", Variant(Numero(MainTable, "VALOR_TOTAL") - Numero(DataSet, "VALOR_TOTAL")));
    if (PedidoEditando()) {
        Grava();
        MainTable->Edit();
    }
    // 3.-4.
    for (const char* sql : {sq::kExcluiExportacaoItem, sq::kExcluiDistribuicaoItem}) {
        // These dependent rows go first; the item's own delete is still in memory and reaches the
        // database in AfterDelete.
        TQuery q(nullptr);
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        q.SQL().SetText(S(sql));
        q.ParamByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).SetAsFloat(Numero(DataSet, "SEQUENCIAL_ITEM_PEDIDO"));
        q.ExecSQL();
    }
}

// Sends the delete held in memory to the database before the payment terms and the credit are
// worked out again, so that they no longer count the item.
void TF_DigitacaoPedidoDetalhe::Q_Item_PedidoAfterDelete(TDataSet*) {
    if (Q_Item_Pedido->UpdatesPending()) {
        Q_Item_Pedido->ApplyUpdates();
        Q_Item_Pedido->CommitUpdates();
    }
    HabilitaCondicaoPagamento();
    vExecutouAtualizacaoLimiteCredCliente = false;
    AtualizaCreditoCliente();
}

// Decides which item controls are on, from the order's state, two settings and the current item.
// It runs on each row change and is also called directly after closing or reopening, so it must
// give the right result from whatever state the controls are in.
void TF_DigitacaoPedidoDetalhe::Q_Item_PedidoAfterScroll(TDataSet*) {
    TDataSet* m = MainTable;
    if (!m || !m->Active()) return;
    auto grade = [&](bool v) { HabilitaControles(cxGridItens, v); };
    auto cortes = [&](bool v) {
        btnListaCortesProdutos->SetEnabled(v);
        btnCortarProdutoPedido->SetEnabled(v);
    };
    // Depends on the current row, which is why this belongs to the scroll event: moving from a
    // shipped item to an unshipped one can turn the delete button back on.
    const bool comLotes = Q_Item_Pedido->Active() && !Q_Item_Pedido->IsEmpty() && Numero(Q_Item_Pedido, "EXPEDIDO") > 0;
    const QString origem = Origem();
    const bool faturado = Texto(m, "SITUACAO_PED") == QStringLiteral("Faturado");
    const bool refaturado = Numero(m, "PEDIDO_REFATURADO") == 1;
    // 1.
    if (Numero(m, "FECHADO") == 1 || !Nulo(m, "SEQUENCIAL_PEDIDO_ORIGEM")) {
        B_Adiciona->SetEnabled(false);
        B_Exclui->SetEnabled(false);
        cortes(false);
        B_Altera->SetEnabled(true);
        grade(false);
        return;
    }
    // 2.
    if (BuscaConfiguracao(QStringLiteral("CALCULO_FATURAMENTO")).toString() == QStringLiteral("METODO_C")) return;
    if (BuscaConfiguracao(QStringLiteral("FORMA_FATURAMENTO")).toString() == QStringLiteral("R")) {
        // 3.
        if ((Nulo(m, "NUMERO_LACRE") && origem == QStringLiteral("CA")) ||
            (Numero(m, "MODO_EMBARQUE") > 0 && !faturado && !refaturado)) {
            B_Adiciona->SetEnabled(true);
            // Once part of the item has been shipped it can be changed but not deleted or cut; new
            // items may still be added.
            if (comLotes) {
                B_Altera->SetEnabled(true);
                B_Exclui->SetEnabled(false);
                grade(false);
                cortes(false);
            } else {
                HabilitaControles(Panel2, true);
                grade(true);
            }
        } else if (origem == QStringLiteral("BO") && !faturado) {
            B_Adiciona->SetEnabled(false);
            B_Altera->SetEnabled(true);
            B_Exclui->SetEnabled(true);
            cortes(false);
            grade(true);
        } else {
            // The add and delete buttons and the grid aren't touched in this case and keep the
            // state they had.
            B_Altera->SetEnabled(true);
            cortes(true);
        }
    } else {
        // 4.
        if (Texto(m, "CONDICAO_PEDIDO") == QStringLiteral("FATURADO") || (refaturado && origem != QStringLiteral("BO"))) {
            B_Adiciona->SetEnabled(false);
            B_Exclui->SetEnabled(false);
            cortes(false);
            grade(false);
        } else if (origem == QStringLiteral("BO")) {
            B_Adiciona->SetEnabled(false);
            B_Altera->SetEnabled(true);
            B_Exclui->SetEnabled(true);
            cortes(false);
            grade(true);
        } else if (comLotes) {
            B_Altera->SetEnabled(true);
            B_Exclui->SetEnabled(false);
            cortes(false);
        } else {
            HabilitaControles(Panel2, true);
            grade(true);
        }
    }
    // 5.
    if (F_DigitacaoPedido && F_DigitacaoPedido->vExibirQtdeNegociadaMixProduto)
        btnCalcular->SetEnabled(Q_Item_Pedido->Active() && !Q_Item_Pedido->IsEmpty());
}

void TF_DigitacaoPedidoDetalhe::cxGridItensDBTVCustomDrawCell(TcxCustomGridTableView*, TGridCanvas* ACanvas,
                                                              TcxGridTableDataCellViewInfo* AViewInfo, bool&) {
    // The row's own values, read from the dataset's record of the row.
    const int registro = AViewInfo->GridRecord().RecordIndex();
    // A grid row with no record behind it, or a closed query, is drawn with the default colours.
    if (registro < 0 || !Q_Item_Pedido->Active()) return;
    double quantidade = 0, corte = 0, unitario = 0, minimo = 0;
    bool cancelado = false, temMinimo = false;
    {
        // Reads the drawn row without making it the current one. The values are copied to locals
        // inside this block, as later drawing code would otherwise see the current row's fields.
        TPeekScope peek = TPeekScope::OtherRow(Q_Item_Pedido, registro);
        cancelado = Texto(Q_Item_Pedido, "ROTULO") == QStringLiteral("CANCELADO");
        quantidade = Numero(Q_Item_Pedido, "QUANTIDADE");
        corte = Numero(Q_Item_Pedido, "QUANTIDADE_CORTE");
        unitario = Numero(Q_Item_Pedido, "VALOR_UNITARIO");
        // The minimum shown on the row, else the column's display text
        // ("0.0000" until the minimum prices are filled, or pt-BR "1.234,5000").
        temMinimo = PrecoMinimoExibido(Numero(Q_Item_Pedido, "SEQUENCIAL_ITEM_PEDIDO"), minimo);
        if (!temMinimo) {
            QString texto = Texto(Q_Item_Pedido, "PRECO_MINIMO").trimmed();
            // Text with a comma is taken as Brazilian: "1.234,5000" loses its dot, the comma
            // becomes a dot and the result is 1234.5. Without a comma the dot is the decimal mark
            // and has to stay, or "12.5000" would be read as 125000.
            if (texto.contains(u',')) texto = texto.remove(u'.').replace(u',', u'.');
            bool ok = false;
            minimo = texto.toDouble(&ok);
            // Text that isn't a number means no known minimum, so the row isn't marked for its
            // price.
            temMinimo = ok;
        }
    }
    // The order of these lines is the priority, as each later colour replaces the earlier one:
    // black, red for cancelled, green for an item cut down to nothing, white when selected, and
    // last red for a price below the minimum.
    ACanvas->Font()->SetColor(clBlack);
    if (cancelado) ACanvas->Font()->SetColor(clRed);
    if (quantidade == 0 && corte > 0) ACanvas->Font()->SetColor(clGreen);
    if (AViewInfo->Selected()) {
        ACanvas->Brush()->SetColor(static_cast<TColor>(0x6A240A));
        ACanvas->Font()->SetColor(clWhite);
    }
    // A price equal to the minimum is accepted. The test is skipped while an item is being edited,
    // when its price may be only half typed.
    if (vPERMITE_LIBERAR_PRECO_VENDA && !Editando(Q_Item_Pedido) && temMinimo && unitario < minimo) {
        ACanvas->Font()->SetColor(clRed);
        // A single such row among those drawn is enough to show the message panel.
        pnlMensagemGrid->SetVisible(true);
    }
}

// The hint belongs to one column only; over any other column or outside the rows it is removed by
// the leave handler.
void TF_DigitacaoPedidoDetalhe::cxGridItensDBTVMouseMove(TObject*, TShiftState, int linha, TcxGridColumn* coluna) {
    if (linha >= 0 && coluna == cxGridItensQUANTIDADE_ITEM_FATOR) {
        // Moves within the same row change nothing, so the hint isn't set again on each mouse
        // event.
        if (linha == linhaHintItens) return;
        linhaHintItens = linha;
        cxGridItens->SetHint(S("Base de calculo para variação de preços por unidade vendida"));
        cxGridItens->SetShowHint(true);
        return;
    }
    cxGridItensDBTVMouseLeave(nullptr);
}

void TF_DigitacaoPedidoDetalhe::cxGridItensDBTVMouseLeave(TObject*) {
    // Rows count from 0, so -1 matches none and coming back to the same row shows the hint again.
    linhaHintItens = -1;
    cxGridItens->SetShowHint(false);
    cxGridItens->SetHint(QString());
}

double TF_DigitacaoPedidoDetalhe::QuantidadeItensPedido(double sequencialPedido) {
    Leitura q(sq::kQuantidadeItensPedido, {{"SEQUENCIAL_PEDIDO", sequencialPedido}});
    return q.N("QUANTIDADE");
}

// Despite its name it rounds to two decimals, going up when the third is 5 or more: 12.345 gives
// 12.35 and 12.344 gives 12.34. Negative values are cut toward zero, because their third digit
// comes out negative and doesn't reach 5.
double TF_DigitacaoPedidoDetalhe::Truncar(double valor) {
    const double inteiro = std::trunc(valor);
    // The 0.0001 makes up for binary fractions stored slightly low. 1.005 is held as 1.00499...,
    // so its part times 100 is 0.49999...; with the addition it is 0.5001, the third digit is 5
    // and the result is 1.01. Without it the digit would be 4 and the result 1.00.
    const double casas = std::trunc((valor - inteiro) * 100 + 0.0001);
    double resultado = inteiro + casas / 100;
    // What remains after the two decimals are taken off, times 10, gives the third digit: for
    // 12.345 that is 34.5001 less 34, or 5.001, cut to 5.
    const double terceira = std::trunc(((valor - inteiro) * 100 + 0.0001 - casas) * 10);
    if (terceira >= 5) resultado += 0.01;
    return resultado;
}

} // namespace kaldo

// The order detail's re-invoicing of a return bulletin's goods, the
// replacement of an item by its product's components, and the two cut
// buttons with their batch check.
#include "orders/detail/U_DigitacaoPedidoDetalhe.h"

#include "core/U_KALDO_Consultas.h"
#include "core/U_KALDO_SQL.h"
#include "orders/list/U_DigitacaoPedido.h"
#include "orders/cuts/U_DigitacaoPedidoCorteProduto.h"
#include "orders/shared/U_DigitacaoPedidoDetalhe_Campos.h"
#include "orders/detail/U_DigitacaoPedidoDetalhe_MixBoletim_SQL.h"
#include "orders/cuts/U_DigitacaoPedidoListaCortesProdutos.h"
#include "orders/reinvoicing/U_Refaturamento.h"
#include "platform/db/db.h"
#include "platform/ui/ui.h"

namespace kaldo {

using namespace vcl;
using namespace campos_cabecalho;
namespace sq = sql_detalhe_mix_boletim;

namespace {

// A column missing from the source dataset reads as null, so the item fields copied from the
// bulletin below need no test for each one.
Variant Valor(TDataSet* ds, const char* campo) {
    TField* f = Campo(ds, campo);
    return f ? f->Value() : Null();
}

// The lent bulletin with this screen's order row as the re-invoiced order.
class ContextoDoPedido : public TContextoRefaturamento {
public:
    // Nothing is copied or owned here: the lent context and the order dataset must both outlive
    // this object. It is therefore built as a local just for the generate and undo calls.
    ContextoDoPedido(const TContextoRefaturamento& base, TDataSet* pedido) : base_(base), pedido_(pedido) {}
    TDataSet* Boletim() const override { return base_.Boletim(); }
    TDataSet* PedidoRefaturado() const override { return pedido_; }
    TDataSet* RomaneioDevolucao() const override { return base_.RomaneioDevolucao(); }
    bool MantemPendente() const override { return base_.MantemPendente(); }

private:
    const TContextoRefaturamento& base_;
    TDataSet* pedido_;
};

// Runs a look-up in the product table on each call, so the loops below call it once per product
// row.
int PermiteCarregarProducaoDia(const Variant& produto) {
    return BuscaValorCampo(QStringLiteral("KALDO_VEN.PRODUTO"), QStringLiteral("PERMITE_CARREGAR_PRODUCAO_DIA"),
                           QStringLiteral("SEQUENCIAL_PRODUTO"), produto)
        .toInt();
}

// The query is closed first because a newly bound parameter takes effect at the next Open. Values
// go in as floats, so this suits numeric keys.
void Reabre(TQuery* q, const char* parametro, double valor) {
    q->Close();
    q->ParamByName(QString::fromLatin1(parametro)).SetAsFloat(valor);
    q->Open();
}

// The stored unit type of an item row ("UN"/"KG" as the grid shows them).
QString TipoGravado(const QString& tipo) {
    // "UN" becomes "U" and "KG" becomes "P". Other texts, including an already stored "U" or "P",
    // pass through unchanged, so applying this twice does no harm.
    if (tipo == QStringLiteral("UN")) return QStringLiteral("U");
    if (tipo == QStringLiteral("KG")) return QStringLiteral("P");
    return tipo;
}

} // namespace

// The context is kept as a bare pointer, so the caller must keep it alive while this screen can
// use it, or call again with null. A null context also resets the bulletin id to 0, so no old id
// stays behind without its context.
void TF_DigitacaoPedidoDetalhe::DefineBoletimRefaturamento(const TContextoRefaturamento* contexto, double idBoletim) {
    contextoRefaturamento_ = contexto;
    idBoletimRefaturamento_ = contexto ? idBoletim : 0;
}

// Runs in a fixed order: save the order and generate its return documents, check the client's tax
// status, import the bulletin's products one by one, then mark shipment and refresh. The import
// relies on the order already being stored, as its items refer to it by key.
void TF_DigitacaoPedidoDetalhe::B_AdicionaItensClick(TObject*) {
    TDataSet* m = MainTable;
    if (!m || !B_AdicionaItens->Enabled()) return;
    if (!contextoRefaturamento_) {
        MessageDlg(S("Nenhum boletim de ocorrência foi informado para este pedido."), mtError, TMsgDlgButtons() << mbOK);
        return;
    }
    const double pedido = Numero(m, "SEQUENCIAL_PEDIDO");
    // 1.
    if (Editando(m)) {
        // A refusal of the save has shown its message already; any other
        // error reaches the error window.
        try {
            Grava();
        } catch (const EAbort&) {
            return;
        }
        // The same wrapper serves both the generation and its undo, so both work on this screen's
        // order row and not on the one in the lent context.
        const ContextoDoPedido contexto(*contextoRefaturamento_, m);
        try {
            m->Edit();
            geraRomaneioRefaturamento(contexto, pedido, idBoletimRefaturamento_);
        } catch (const Exception& e) {
            // A failed generation is undone before the message appears, and the import is not
            // started.
            desfazPedidoRefaturamento(contexto, pedido);
            MessageDlg(S("Não foi possível incluir o pedido. \r") + e.Message(), mtError, TMsgDlgButtons() << mbOK);
            return;
        }
    }
    // 2.
    const QString sefaz = Texto(m, "SITUACAO_SINTEGRA");
    // "B" ends the import outright, while "N" leaves the decision to the user.
    if (sefaz == QStringLiteral("B")) {
        MessageDlg(S("Operação não permitida! O Cliente está com a Situação Bloqueado na Sefaz."), mtError, TMsgDlgButtons() << mbOK);
        return;
    }
    if (sefaz == QStringLiteral("N")) {
        if (Application->MessageBox(S("Não foi possível consultar o Cliente na Sefaz.\rDeseja continuar a digitação do pedido?\r"
                                      "Obs.: Pode ocasionar problema ao enviar a nota para a Sefaz caso o cliente tenha restrição."),
                                    QString(), MB_YESNO | MB_ICONQUESTION) != IDYES)
            return;
        if (m->State() == dsBrowse) m->Edit();
        // The user's consent is recorded as "F", so the question is not repeated while the order
        // keeps that value.
        Atribui(m, "SITUACAO_SINTEGRA", Variant(QStringLiteral("F")));
    }
    // 3.
    QString falha;
    if (B_AdicionaItens->Enabled()) {
        TQuery* bo = Q_boletim_ocorrencia_dev_item;
        bo->Close();
        // The bulletin's rows are read for this order's client as well as for the bulletin id.
        bo->ParamByName(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV")).SetAsFloat(idBoletimRefaturamento_);
        bo->ParamByName(QStringLiteral("CLIENTE_REFATURAMENTO")).SetValue(Valor(m, "CODIGO_CLIENTE"));
        bo->Open();
        TQuery existente(nullptr);
        existente.SetDatabaseName(QStringLiteral("Data_Base"));
        existente.SQL().SetText(S(sq::kItemDoProduto));
        TQuery* sp = spQuantidadeRefaturar;
        TQuery* inc = Q_IncluirItemRefaturamento;
        for (bo->First(); !bo->Eof(); bo->Next()) {
            const Variant produto = Valor(bo, "SEQUENCIAL_PRODUTO");
            // 3.1.-3.2. A product the order holds already is not added again.
            const int permite = PermiteCarregarProducaoDia(produto);
            bool tem = false;
            try {
                existente.Close();
                existente.ParamByName(QStringLiteral("SEQUENCIAL_PRODUTO")).SetValue(produto);
                existente.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsFloat(pedido);
                existente.Open();
                tem = !existente.IsEmpty();
            } catch (const Exception&) {
                // A look-up that fails counts as product not found, so the loop carries on with
                // this row.
                tem = false;
            }
            if (tem) continue;
            // 3.3.
            sp->Close();
            // The procedure is run afresh for each product and returns how much of it can be
            // re-invoiced, in units and in weight.
            sp->ParamByName(QStringLiteral("P_ID_BOLETIM_OCORRENCIA")).SetAsFloat(idBoletimRefaturamento_);
            sp->ParamByName(QStringLiteral("P_SEQUENCIAL_PRODUTO")).SetValue(produto);
            sp->ParamByName(QStringLiteral("P_SEQUENCIAL_PEDIDO_REFATURA")).SetAsFloat(0);
            sp->ParamByName(QStringLiteral("P_CLIENTE_DESTINO")).SetValue(Valor(bo, "CLIENTE_DESTINO_REFATURAMENTO"));
            sp->Open();
            const double unidades = Numero(sp, "P_QUANTIDADE_REFATURAR"), peso = Numero(sp, "P_PESO_REFATURAR");
            // Both amounts must be positive: a product with 10 units but weight 0 is skipped, and
            // the loop goes on to the next one.
            if (unidades <= 0 || peso <= 0) continue;
            // 3.4.-3.7.
            try {
                const double chave = ProximoSequencial(QStringLiteral("KALDO_VEN.SQ_ITEM_PEDIDO"));
                // The insert query is opened at the first product that gets this far and stays
                // open for the following ones, which are appended to the same dataset.
                if (!inc->Active()) Reabre(inc, "P_SEQUENCIAL_PEDIDO", pedido);
                if (inc->State() != dsInsert) inc->Append();
                auto set = [&](const char* c, const Variant& v) { Atribui(inc, c, v); };
                // The unit type decides which amount becomes the item's quantity: for 10 units
                // weighing 250, type "P" stores 250 and other types store 10.
                const QString tipo = Texto(bo, "TIPO_UNIDADE_MEDIDA");
                set("SEQUENCIAL_ITEM_PEDIDO", Variant(chave));
                set("SEQUENCIAL_PEDIDO", Variant(pedido));
                set("SEQUENCIAL_PRODUTO", produto);
                set("QUANTIDADE", Variant(tipo == QStringLiteral("P") ? peso : unidades));
                set("QUANTIDADE_PESO_BRUTO", Valor(sp, "P_QTDE_PESO_BRUTO_REFATURA"));
                set("VALOR_UNITARIO", Valor(bo, "VALOR_UNITARIO"));
                set("TIPO_UNIDADE_MEDIDA", Variant(tipo));
                set("PERMITE_CARREGAR_PRODUCAO_DIA", Variant(permite));
                set("VALOR_UNITARIO_TABELA", Valor(bo, "VALOR_UNITARIO_TABELA"));
                // Traceable goods whose shipping mode is not "B" start with nothing shipped and
                // their quantity locked. In the other cases the item is entered as already
                // shipped, with the full units and weight.
                if (Numero(bo, "RASTREABILIDADE_REFATURAMENTO") != 0 && Texto(bo, "MODO_EMBARQUE") != QStringLiteral("B")) {
                    // The goods go through shipping again.
                    set("MODO_EMBARQUE", Variant(QStringLiteral("L")));
                    set("TRAVA_QTDE_ITEM_REFATURADO", Variant(1));
                    set("QUANTIDADE_EXPEDIDO", Variant(0));
                    set("QUANTIDADE_PESO", Variant(0));
                } else {
                    set("MODO_EMBARQUE", Variant(QStringLiteral("B")));
                    set("TRAVA_QTDE_ITEM_REFATURADO", Variant(0));
                    set("QUANTIDADE_EXPEDIDO", Variant(unidades));
                    set("QUANTIDADE_PESO", Variant(peso));
                }
                set("UNIDADE_MEDIDA_FATURAMENTO", Valor(bo, "UNIDADE_MEDIDA_FATURAMENTO"));
                set("VALOR_UNITARIO_FATURAMENTO", Valor(bo, "VALOR_UNITARIO_FATURAMENTO"));
                set("SEQUENCIAL_PRODUTO_FATURAMENTO", Valor(bo, "SEQUENCIAL_PRODUTO_FATURAMENTO"));
                // QUANTIDADE_FATURAMENTO serves only as a null test. When it is filled, the amount
                // is taken from the bulletin's weight if the bulletin's unit is "KG", and from its
                // quantity otherwise.
                if (Nulo(bo, "QUANTIDADE_FATURAMENTO")) set("QUANTIDADE_FATURAMENTO", Null());
                else if (Texto(bo, "CODIGO_UNIDADE_MEDIDA_BO") != QStringLiteral("KG")) set("QUANTIDADE_FATURAMENTO", Valor(bo, "QUANTIDADE_BO"));
                else set("QUANTIDADE_FATURAMENTO", Valor(bo, "PESO_BO"));
                // Posting fires the credit check before and the database write after, so a refusal
                // or a failed insert of either handler arrives in the catch below.
                inc->Post();
            } catch (const Exception& e) {
                // The import stops after the items already written; a refusal
                // has shown its message.
                if (inc->State() == dsInsert) inc->Cancel();
                // A row that was posted but could not be written still sits in the cache, and
                // would otherwise go out with the next apply.
                if (inc->UpdatesPending()) inc->CancelUpdates();
                // An EAbort has already been explained to the user. Other errors are kept here and
                // shown after the grids have been refreshed.
                if (!dynamic_cast<const EAbort*>(&e)) falha = e.Message();
                Reabre(Q_Item_Pedido, "SEQUENCIAL_PEDIDO", pedido);
                break;
            }
        }
        // 4. Without traceability the whole order counts as shipped.
        if (bo->Active() && !bo->IsEmpty()) {
            // The loop has moved the cursor, so it goes back to the first row, whose traceability
            // flag then speaks for the whole bulletin.
            bo->First();
            if (Numero(bo, "RASTREABILIDADE_REFATURAMENTO") == 0) {
                TQuery q(nullptr);
                q.SetDatabaseName(QStringLiteral("Data_Base"));
                q.SQL().SetText(S(sq::kPedidoExpedido));
                q.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsFloat(pedido);
                q.ExecSQL();
            }
        }
    }
    // 5.
    Reabre(Q_Item_Pedido, "SEQUENCIAL_PEDIDO", pedido);
    Reabre(Q_Peso, "sequencial_pedido", pedido);
    // The message waits until items and weight are reloaded, so the user sees it over the items
    // that were really stored.
    if (!falha.isEmpty()) MessageDlg(falha, mtError, TMsgDlgButtons() << mbOK);
}

// Checks the client's limits for the row about to be posted, then adds its value to the order's
// total. A refusal leaves by exception before the addition, so a rejected item does not change the
// total.
void TF_DigitacaoPedidoDetalhe::Q_IncluirItemRefaturamentoBeforePost(TDataSet* DataSet) {
    TDataSet* m = MainTable;
    // 1.
    const double pendente = ArredondaCasas(2, Numero(DataSet, "QUANTIDADE") * Numero(DataSet, "VALOR_UNITARIO"));
    // 2. The caller cancels the refused insert.
    if (DataSet->State() == dsInsert && pendente > 0) {
        // The client is read again for each inserted item, with the order's entity and company
        // codes, so the limit type tested below belongs to this client.
        Q_Credito_Cliente->Close();
        Q_Cliente->Close();
        Q_Cliente->ParamByName(QStringLiteral("CODIGO_ENTIDADE")).SetAsFloat(Numero(m, "CODIGO_ENTIDADE_CLIENTE"));
        Q_Cliente->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(Numero(m, "CODIGO_EMPRESA"));
        Q_Cliente->Open();
        const auto recusa = [](const char* texto) {
            Application->MessageBox(S(texto), S(".:: Advertência ::."), MB_OK | MB_ICONWARNING);
            // Abort raises EAbort, which stops the Post and skips the remaining lines of this
            // handler, so one refusal gives one message.
            Abort();
        };
        if (UltrapassouLimiteCredito(pendente, true)) recusa("Valor do Pedido Ultrapassou o limite de Crédito do Cliente !");
        // The overall credit limit is tested first for every client. After it, type "D" is
        // measured against the daily limit and other types against the limit per order.
        if (Texto(Q_Cliente, "TIPO_LIMITE_PEDIDO") != QStringLiteral("D")) {
            if (UltrapassouLimitePedido(pendente)) recusa("Valor do Pedido Ultrapassou o limite por Pedido do Cliente !");
        } else if (UltrapassouLimiteDia(pendente)) {
            recusa("Valor do Pedido Ultrapassou o limite por Dia do Cliente !");
        }
    }
    // 3.
    if (m->State() == dsBrowse) m->Edit();
    // The rounded item value is added on top: 10 at 12.345 gives 123.45, so a total of 1000.00
    // becomes 1123.45. The header must be in edit state for this, hence the line above.
    Atribui(m, "VALOR_TOTAL", Variant(Numero(m, "VALOR_TOTAL") + pendente));
}

// Writes the posted row straight away, so items imported earlier remain stored when a later one
// fails. ApplyUpdates sends the insert and CommitUpdates then empties the cache; in the reverse
// order the row would be lost before it was sent.
void TF_DigitacaoPedidoDetalhe::Q_IncluirItemRefaturamentoAfterPost(TDataSet*) {
    if (Q_IncluirItemRefaturamento->UpdatesPending()) {
        Q_IncluirItemRefaturamento->ApplyUpdates();
        Q_IncluirItemRefaturamento->CommitUpdates();
    }
}

void TF_DigitacaoPedidoDetalhe::b_ComposicaoClick(TObject*) {
    TDataSet* m = MainTable;
    // A row still being inserted is refused, because the replacement below deletes the current
    // item and needs one that is already stored.
    if (!m || !b_Composicao->Enabled() || !Q_Item_Pedido->Active() || Q_Item_Pedido->IsEmpty() ||
        Q_Item_Pedido->State() == dsInsert)
        return;
    const double pedido = Numero(m, "SEQUENCIAL_PEDIDO");
    // 1.
    if (Editando(m)) {
        // The header is saved before the transaction starts and put back into edit state, so
        // pending changes do not get mixed with the exchange of items.
        Grava();
        m->Edit();
    }
    // 2.
    Reabre(Q_Composicao, "SEQUENCIAL_PRODUTO", Numero(Q_Item_Pedido, "SEQUENCIAL_PRODUTO"));
    // A product without components leaves the item as it was; otherwise the delete below would
    // remove it with nothing in its place.
    if (Q_Composicao->IsEmpty()) {
        MessageDlg(S("Este produto não possui composição!"), mtInformation, TMsgDlgButtons() << mbOK);
        return;
    }
    // 3.-4. The components are written first in one transaction, which the
    // item's delete then commits with the order row: a failed insert rolls
    // back and keeps the replaced item. The components take its unit type.
    const QString tipo = TipoGravado(Texto(Q_Item_Pedido, "TIPO_UNIDADE_MEDIDA"));
    TDatabase& db = *DatabaseByName(QStringLiteral("data_base"));
    {
        TTransaction t(db);
        TQuery insere(nullptr);
        insere.SetDatabaseName(QStringLiteral("Data_Base"));
        insere.SQL().SetText(S(sq::kInsereComponente));
        for (Q_Composicao->First(); !Q_Composicao->Eof(); Q_Composicao->Next()) {
            const Variant filho = Valor(Q_Composicao, "SEQUENCIAL_PRODUTO_FILHO");
            insere.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsFloat(pedido);
            insere.ParamByName(QStringLiteral("SEQUENCIAL_PRODUTO")).SetValue(filho);
            insere.ParamByName(QStringLiteral("TIPO_UNIDADE_MEDIDA")).SetAsString(tipo);
            // The flag is looked up for each component itself, not taken over from the replaced
            // product.
            insere.ParamByName(QStringLiteral("PERMITE_CARREGAR_PRODUCAO_DIA")).SetAsInteger(PermiteCarregarProducaoDia(filho));
            insere.ExecSQL();
        }
        // The item goes last, once every component insert has succeeded.
        Q_Item_Pedido->Delete();
        // The delete may already have ended the transaction, so the commit is made only if one is
        // still open.
        if (db.InTransaction()) t.Commit();
    }
    // 5.
    Reabre(Q_Item_Pedido, "SEQUENCIAL_PEDIDO", pedido);
    Reabre(Q_Peso, "sequencial_pedido", pedido);
}

// Cutting is refused once the item has been assigned to a shipping lot. No row, or a lot count of
// zero or less, lets it through; otherwise the user gets the message and the caller just stops.
bool TF_DigitacaoPedidoDetalhe::PermiteCortarItem(double sequencialItemPedido) {
    Leitura l(sq::kLotesItem, {{"SEQUENCIAL_ITEM_PEDIDO", sequencialItemPedido}});
    if (l.q.IsEmpty() || l.N("TEM_ITEM_LOTE") <= 0) return true;
    MessageDlg(S("ATENÇÃO: O produto ") + Texto(&l.q, "DESCRICAO") +
                   S(" encontra-se em expedição! Não será possível realizar o corte de produtos."),
               mtInformation, TMsgDlgButtons() << mbOK);
    return false;
}

namespace {

// Shows a cut dialog held in its global and, whatever ends it, frees it and
// brings the detail's items, weight and credit up to date.
template <class F>
void MostraCorte(TF_DigitacaoPedidoDetalhe* t, F*& global) {
    // The destructor does the closing work, so it also happens when the dialog fails with an
    // exception. The reloading errors are swallowed there, because an exception must not leave a
    // destructor.
    struct Fim {
        TF_DigitacaoPedidoDetalhe* t;
        // This is a reference to the global pointer itself, so the clean-up sees the dialog
        // assigned after this object was built and can reset it.
        F*& global;
        ~Fim() {
            if (F* f = global) {
                // The global is cleared before the form is freed, so code running during the
                // release finds no half-destroyed dialog through it.
                global = nullptr;
                f->Free();
            }
            try {
                const double pedido = Numero(t->MainTable, "SEQUENCIAL_PEDIDO");
                Reabre(t->Q_Item_Pedido, "SEQUENCIAL_PEDIDO", pedido);
                Reabre(t->Q_Peso, "sequencial_pedido", pedido);
                // The credit comes after items and weight; if either reload fails, it is skipped
                // along with the rest.
                t->AtualizaCreditoCliente();
            } catch (...) {
            }
        }
    } fim{t, global};
    // The clean-up object is already in place, so a failure while the dialog is created or shown
    // still refreshes the screen.
    global = new F(t);
    // The modal call returns when the dialog is closed, so the refresh that follows picks up the
    // cuts made in it.
    global->ShowModal();
}

} // namespace

void TF_DigitacaoPedidoDetalhe::btnCortarProdutoPedidoClick(TObject*) {
    // A cut applies to the current item, so an open query with at least one row is required before
    // the shipping check can read its key.
    if (!btnCortarProdutoPedido->Enabled() || !Q_Item_Pedido->Active() || Q_Item_Pedido->IsEmpty()) return;
    if (!PermiteCortarItem(Numero(Q_Item_Pedido, "SEQUENCIAL_ITEM_PEDIDO"))) return;
    MostraCorte(this, F_DigitacaoPedidoCorteProduto);
}

void TF_DigitacaoPedidoDetalhe::btnListaCortesProdutosClick(TObject*) {
    // The list of cuts is not tied to one item, so it opens on an order without items too and
    // skips the shipping check.
    if (!btnListaCortesProdutos->Enabled()) return;
    MostraCorte(this, F_DigitacaoPedidoListaCortesProdutos);
}

} // namespace kaldo

// The item save gate of the order detail (Q_Item_PedidoBeforePost): the
// sales rules an item must keep, the fields derived rather than typed, and
// the change of the item's value added to the order's total.
#include "orders/detail/U_DigitacaoPedidoDetalhe.h"

#include "core/U_KALDO_Consultas.h"
#include "core/U_KALDO_SQL.h"
#include "orders/list/U_DigitacaoPedido.h"
#include "orders/shared/U_DigitacaoPedidoDetalhe_Campos.h"
#include "orders/detail/U_DigitacaoPedidoDetalhe_SQL.h"
#include "orders/items/U_DigitacaoPedidoDetalheProduto.h"
#include "platform/db/db.h"
#include "platform/sys/Formats.h"
#include "platform/ui/ui.h"

#include <algorithm>
#include <cmath>

namespace kaldo {

using namespace vcl;
using namespace campos_cabecalho;
namespace sq = sql_digitacao_pedido_detalhe;

namespace {

// OldValue is the value the field had before the current edit, which lets the save gate compare
// what was stored with what is about to be stored. A missing column gives an empty Variant.
Variant Antigo(TDataSet* d, const char* campo) {
    TField* f = Campo(d, campo);
    return f ? f->OldValue() : Variant();
}

// Null and unset old values become 0, so they can be subtracted directly from the new value.
double NumeroAntigo(TDataSet* d, const char* campo) {
    const Variant v = Antigo(d, campo);
    return VarIsNull(v) || !v.isValid() ? 0 : v.toDouble();
}

// Going from null to a value, even to 0, is a change, and so is the reverse; null to null is not.
// Two real values are compared as text. A missing column counts as unchanged.
bool Mudou(TDataSet* d, const char* campo) {
    TField* f = Campo(d, campo);
    if (!f) return false;
    const Variant a = f->OldValue(), n = f->Value();
    const bool an = VarIsNull(a) || !a.isValid(), nn = VarIsNull(n) || !n.isValid();
    if (an || nn) return an != nn;
    return a.toString() != n.toString();
}

} // namespace

// Leaves its answer in the shared Q_PPL_TABELA_PRECO, which the caller reads afterwards; another
// call replaces that row. Identifiers travel as Variants so that a null can be bound as null. Most
// arguments have the same type, so the compiler won't notice two of them swapped.
void TF_DigitacaoPedidoDetalhe::ConsultaPrecoTabela(const Variant& tabela, const Variant& produto, const Variant& empresa,
                                                    const Variant& cliente, const Variant& condicao, const Variant& linha,
                                                    const Variant& regiao, const Variant& representante,
                                                    const Variant& especie, const Variant& secao, double peso,
                                                    double quantidade, const Variant& item, const Variant& campanha,
                                                    const Variant& data) {
    Q_PPL_TABELA_PRECO->Close();
    auto p = [&](const char* n) -> TParam& { return Q_PPL_TABELA_PRECO->ParamByName(QString::fromLatin1(n)); };
    p("SEQ_TABELA_PRECO").SetValue(tabela);
    p("SEQ_PRODUTO").SetValue(produto);
    p("CODIGO_EMPRESA").SetValue(empresa);
    p("CODIGO_CLIENTE").SetValue(cliente);
    p("SEQ_CONDICAO_PAGAMENTO").SetValue(condicao);
    p("DATA").SetValue(data);
    p("SEQUENCIAL_LINHA").SetValue(linha);
    p("SEQUENCIAL_REGIAO_VENDA").SetValue(regiao);
    p("CODIGO_REPRESENTANTE").SetValue(representante);
    p("SEQ_ESPECIE_COBRANCA").SetValue(especie);
    p("ID_SECAO_COMERCIAL").SetValue(secao);
    p("PESO").SetAsFloat(peso);
    p("QUANTIDADE_PREVISTA").SetAsFloat(quantidade);
    p("SEQUENCIAL_ITEM_PEDIDO").SetValue(item);
    p("ID_CAMPANHA_FIFO").SetValue(campanha);
    Q_PPL_TABELA_PRECO->Open();
}

// Runs just before the item is written, and any Abort or exception stops the write. Checks and
// derived fields are interleaved on purpose: step 10 settles the product, step 11 the quantity for
// pricing, step 12 fetches the price row, and steps 13 to 15 and 23 use it. Moving a step means
// checking which later ones read its result.
void TF_DigitacaoPedidoDetalhe::Q_Item_PedidoBeforePost(TDataSet* DataSet) {
    TDataSet* item = DataSet;
    TDataSet* m = MainTable;
    TF_DigitacaoPedido& lista = Lista();
    TF_DigitacaoPedidoDetalheProduto* ed = F_DigitacaoPedidoDetalheProduto;
    const bool novo = item->State() == dsInsert;
    const bool alterado = item->State() == dsEdit;
    const QString origem = Origem();
    // Hands control back to the item editor only if it is on screen; the gate also works without
    // an editor.
    const auto voltar = [&] {
        if (ed && ed->Visible()) ed->FocaEditAposMensagem();
    };
    // CanFocus is tested first because SetFocus on a hidden or disabled control raises an error of
    // its own.
    const auto foca = [&](TWinControl* c) {
        if (ed && c && c->CanFocus()) c->SetFocus();
    };
    // Never returns, as Abort throws. The code after a call can therefore take the checked
    // condition as met.
    const auto recusa = [&](const QString& texto, TMsgDlgType tipo = mtWarning) {
        MessageDlg(texto, tipo, TMsgDlgButtons() << mbOK);
        voltar();
        Abort();
    };
    const auto R4 = [](double v) { return ArredondaCasas(4, v); };
    const auto T4 = [](double v) { return TruncaCasas(4, v); };
    // Returns an open query owned by the calling block, which is released when that block ends.
    // Each pair must name a parameter that exists in the SQL.
    const auto consulta = [&](const char* sql, std::initializer_list<std::pair<const char*, Variant>> parametros) {
        auto q = std::make_unique<TQuery>(nullptr);
        q->SetDatabaseName(QStringLiteral("Data_Base"));
        q->SQL().SetText(S(sql));
        for (const auto& [nome, valor] : parametros) q->ParamByName(QString::fromLatin1(nome)).SetValue(valor);
        q->Open();
        return q;
    };
    // The order's price table, or an empty Variant if the column is absent. It applies to items
    // that have no table of their own.
    const Variant tabelaPedido = Campo(m, "SEQUENCIAL_TABELA_PRECO") ? Campo(m, "SEQUENCIAL_TABELA_PRECO")->Value() : Variant();

    // 1.
    Variant tabela = tabelaPedido;
    if (!Nulo(item, "SEQUENCIAL_TABELA_PRECO")) {
        tabela = Campo(item, "SEQUENCIAL_TABELA_PRECO")->Value();
        // An item table equal to the order's is cleared as redundant, while the local value keeps
        // the number. With order table 12, an item with 12 is saved without a table but still
        // priced by 12; an item with 15 keeps it and is validated by the editor.
        if (!VarIsNull(tabelaPedido) && Numero(item, "SEQUENCIAL_TABELA_PRECO") == Numero(m, "SEQUENCIAL_TABELA_PRECO"))
            Limpa(item, "SEQUENCIAL_TABELA_PRECO");
        if (ed && !Nulo(item, "SEQUENCIAL_TABELA_PRECO")) ed->validaTabelaPrecoItem(ed);
    }
    // 2.
    double media = 0;
    if (ed) {
        QString texto = ed->lbMedia->Caption();
        const QChar decimal = FormatSettings().DecimalSeparator;
        // The thousands separator is removed so that the text can be converted: with a decimal
        // comma, "1.234,50" becomes "1234,50". The caption itself is rewritten too.
        texto.remove(decimal == u',' ? u'.' : u',');
        ed->lbMedia->SetCaption(texto);
        // The number is whatever follows the last colon. Without a colon the index is -1 and the
        // whole text is taken; text that isn't a number gives 0.
        const qsizetype dois = texto.lastIndexOf(u':');
        media = StrToFloatDef(texto.mid(dois + 1).trimmed(), 0);
    }
    // 3.
    if (novo || (alterado && Mudou(item, "VALOR_TOTAL"))) vExecutouAtualizacaoLimiteCredCliente = false;
    // 4.
    if (limite_itens_pedido > 0 && novo && QuantidadeItensPedido(Numero(m, "SEQUENCIAL_PEDIDO")) >= limite_itens_pedido)
        recusa(S("Quantidade de itens maior que a quantidade permitida."));
    // 5.
    if (old_sequencial_produto == 0) old_sequencial_produto = Numero(item, "SEQUENCIAL_PRODUTO");
    // 6.
    if (alterado && Mudou(item, "MODO_EMBARQUE")) {
        // The query is reopened for this item, so the answer is current. A single row means goods
        // were already shipped, and the shipping mode can't change until that is reversed. The
        // refusal is raised as an exception carrying its own message.
        Q_VerificaExpedicao->Close();
        Q_VerificaExpedicao->ParamByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).SetAsFloat(Numero(item, "SEQUENCIAL_ITEM_PEDIDO"));
        Q_VerificaExpedicao->Open();
        if (!Q_VerificaExpedicao->IsEmpty()) {
            voltar();
            throw Exception(S("Existe Expedição efetuada para este item!\rFaça o estorno para poder alterar a \"Forma de Expedição\"!"));
        }
    }
    // 7.
    const double quantidade = Numero(item, "QUANTIDADE");
    if (quantidade <= 0)
        recusa(S("Valor inválido para o campo quantidade.\rValor informado: ") + FloatToStr(quantidade));
    // 8.
    {
        // The representative comes from the list form's row. An empty result means the product's
        // line isn't released to that representative.
        auto q = consulta(sq::kProdutoLinhaRepresentante,
                          {{"CODIGO_REPRESENTANTE", Campo(lista.MainTable, "CODIGO_REPRESENTANTE")->Value()},
                           {"CODIGO_PRODUTO", Variant(Texto(item, "CODIGO_PRODUTO").trimmed())}});
        if (q->IsEmpty())
            recusa(S("Este produto pertence a uma linha que não está liberada para o agente.\rVerifique as preferências do "
                     "cadastro do agente."));
    }
    // 9.
    const QString tipo = Texto(item, "TIPO_UNIDADE_MEDIDA");
    // "U" and "UN" mean the same, as do "P" and "KG". The long forms are replaced only in the last
    // step, so each test before it has to accept both.
    const bool porUnidade = tipo == QStringLiteral("U") || tipo == QStringLiteral("UN");
    // The typed quantity is either units or weight, and the editor supplies the other. With "U",
    // quantity 10 and MediaPeso 25, this gives 10 units and weight 25; with "KG" and quantity 25,
    // the weight is 25 and the units come from MediaQuantidade. Without an editor the other side
    // is 0.
    const double unidades = porUnidade ? quantidade : (ed ? ed->MediaQuantidade : 0);
    const double peso = porUnidade ? (ed ? ed->MediaPeso : 0) : quantidade;
    // 10.
    {
        auto q = consulta(sq::kProdutoMaterial, {{"CODIGO_PRODUTO", Variant(Texto(item, "CODIGO_PRODUTO").trimmed())}});
        if (!q->IsEmpty()) {
            // The product's key is set from its code here, before the local copy used by the later
            // queries is taken.
            Atribui(item, "SEQUENCIAL_PRODUTO", q->FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO"))->Value());
            // Material of type "S" is the one exception to the rule that a product must have a net
            // weight.
            if (Numero(q.get(), "PESO_LIQUIDO") <= 0 && Texto(q.get(), "TIPO_MATERIAL") != QStringLiteral("S"))
                recusa(S("Produto sem Peso Líquido Cadastrado!"));
        }
    }
    const Variant produto = Campo(item, "SEQUENCIAL_PRODUTO")->Value();
    // 11.
    double quantidadePreco = 0;
    if (lista.vExibirQtdeNegociadaMixProduto) {
        // With the mix agreement on, the larger quantity sets the price: an item of 40 in an order
        // planned for 100 is priced as 100.
        quantidadePreco = std::max(quantidade, Numero(m, "QUANTIDADE_PREVISTA"));
    } else if (novo || Mudou(item, "QUANTIDADE")) {
        // Weight types use the average read from the label in step 2, the others the typed
        // quantity. The query turns that base into the quantity used for pricing.
        const double base = tipo == QStringLiteral("KG") || tipo == QStringLiteral("P") ? media : quantidade;
        Q_CALCULA_FATOR->Close();
        Q_CALCULA_FATOR->ParamByName(QStringLiteral("sequencial_tabela_preco")).SetValue(tabela);
        Q_CALCULA_FATOR->ParamByName(QStringLiteral("sequencial_produto")).SetValue(produto);
        Q_CALCULA_FATOR->ParamByName(QStringLiteral("quantidade")).SetAsFloat(base);
        Q_CALCULA_FATOR->Open();
        quantidadePreco = Numero(Q_CALCULA_FATOR, "quantidade_fator");
    } else {
        // An edit that leaves the quantity alone reuses the stored factor quantity.
        quantidadePreco = Numero(item, "QUANTIDADE_ITEM_FATOR");
    }
    // 12.
    const auto H = [&](const char* c) { return Campo(m, c) ? Campo(m, c)->Value() : Variant(); };
    // The company comes from the list form, falling back to the order's when that field isn't
    // there. The price is asked for as of the order's issue date, with weight 0 and the quantity
    // from step 11.
    ConsultaPrecoTabela(tabela, produto, Campo(lista.Q_Empresa, "CODIGO_EMPRESA") ? Campo(lista.Q_Empresa, "CODIGO_EMPRESA")->Value()
                                                                                  : H("CODIGO_EMPRESA"),
                        H("CODIGO_CLIENTE"), H("SEQUENCIAL_CONDICAO_PAGAMENTO"), Variant(sequencial_linha),
                        H("SEQUENCIAL_REGIAO_VENDA"), H("CODIGO_REPRESENTANTE"), H("ID_ESPECIE_COBRANCA"),
                        H("ID_SECAO_COMERCIAL"), 0, quantidadePreco, Campo(item, "SEQUENCIAL_ITEM_PEDIDO")->Value(),
                        Campo(item, "ID_CAMPANHA_FIFO")->Value(), H("DATA_EMISSAO"));
    // The floors and table prices of the steps below are read from this one row. An empty result
    // or VENDA_LIBERADA other than 1 ends the save before they are used.
    TDataSet* pp = Q_PPL_TABELA_PRECO;
    const auto P = [&](const char* c) { return Numero(pp, c); };
    if (pp->IsEmpty() || P("VENDA_LIBERADA") != 1) recusa(S("Este produto não está liberado na tabela de preço ! "));
    // 13.
    const double campanha = Numero(item, "ID_CAMPANHA_FIFO");
    // Stays 0 when the item has no campaign, which switches off the test below. Step 23 uses the
    // same value again.
    double PF = 0;
    if (Numero(item, "CODIGO_PRODUTO") > 0 && campanha > 0) PF = P("PRECO_FIFO");
    // Both sides are compared at four decimals: 12.34996 against 12.35 becomes 12.3500 on each
    // side and isn't refused.
    if (PF > 0 && R4(Numero(item, "VALOR_UNITARIO")) < R4(PF)) {
        MessageDlg(S("Valor unitário não pode ser menor que o valor cadastrado na Campanha Fifo (R$ %1 ) !")
                       .arg(FormatFloat(QStringLiteral("0.0000"), PF)),
                   mtWarning, TMsgDlgButtons() << mbOK);
        // Quantity and price are both emptied, so the user has to enter the pair again.
        Limpa(item, "QUANTIDADE");
        Limpa(item, "VALOR_UNITARIO");
        voltar();
        Abort();
    }
    // 14.
    const double unitario = Numero(item, "VALOR_UNITARIO");
    const bool semFifo = campanha == 0;
    // Unlike recusa, this can return: it does nothing when the condition is false or the item
    // belongs to a campaign, whose floor was already tested in step 13. Code after a call must not
    // assume that the price passed.
    const auto falha = [&](bool condicao, double preco) {
        if (!condicao || !semFifo) return;
        MessageDlg(S("Valor unitário não pode ser menor que %1 !").arg(FormatFloat(QStringLiteral("0.0000"), preco)), mtWarning,
                   TMsgDlgButtons() << mbOK);
        if (ed) foca(ed->DBEdit3);
        Abort();
    };
    TDataSet* parametros = lista.Q_Parametros;
    // When the parameter permits prices below the table, only the table price is recorded and no
    // floor is tested. The branches after this one exclude each other, so exactly one policy
    // applies to an item.
    if (parametros->Active() && Numero(parametros, "ITEM_PEDIDO_ABAIXO_TABELA") != 0) {
        Atribui(item, "VALOR_UNITARIO_TABELA", Variant(P("PRECO_MINIMO_TABELA")));
    } else if (Numero(m, "CONDICAO_DESCONTO_ACRESCER") == 1) {
        // A released price above zero takes the place of the agreed price as the floor.
        if (P("PRECO_LIBERADO") > 0) {
            Atribui(item, "PESO_MINIMO_NEGOCIADO", pp->FieldByName(QStringLiteral("PESO_MINIMO_NEGOCIADO"))->Value());
            // The typed price is truncated before the comparison, so rounding can't lift it to the
            // floor: 9.99996 counts as 9.9999 and fails against 10.0000.
            falha(R4(P("PRECO_LIBERADO")) > R4(T4(unitario)), R4(P("PRECO_LIBERADO")));
        } else {
            falha(R4(P("PRECO_ACORDO")) > R4(T4(unitario)), R4(P("PRECO_ACORDO")));
        }
    } else if (ValidaTabelaPreco()) {
        if (P("TABELA_PRECO_BASE") != 0) {
            // When the table has a base table, the product must exist there too; otherwise there
            // is no base price to compare with.
            if (pp->FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO_BASE"))->IsNull()) {
                MessageDlg(QStringLiteral("O Produto ") + Texto(item, "CODIGO_PRODUTO") + S(" não está informado na Tabela Base ") +
                               Texto(pp, "NUMERO_TABELA_BASE") + QStringLiteral(" .Verifique!"),
                           mtWarning, TMsgDlgButtons() << mbOK);
                if (ed) foca(ed->Codigo_Produto);
                Abort();
            }
            // Falling below the base price isn't a refusal in itself; it only brings in the next
            // floors. With base 10, released 9 and typed 9.50, the item passes; without a release
            // or promotion and with table price 9.80, it is refused.
            if (R4(P("PRECO_BASE")) > R4(T4(unitario))) {
                if (P("PRECO_LIBERADO") > 0) {
                    Atribui(item, "PESO_MINIMO_NEGOCIADO", pp->FieldByName(QStringLiteral("PESO_MINIMO_NEGOCIADO"))->Value());
                    falha(R4(T4(P("PRECO_LIBERADO"))) > R4(T4(unitario)), R4(T4(P("PRECO_LIBERADO"))));
                } else {
                    // The promotion price is an additional floor, not a replacement: the table
                    // price is still tested after it. This comparison rounds the typed price
                    // without truncating it.
                    if (P("PRECO_PROMOCAO") > 0) falha(R4(P("PRECO_PROMOCAO")) > R4(unitario), R4(P("PRECO_PROMOCAO")));
                    falha(R4(P("PRECO_TABELA")) > R4(T4(unitario)), R4(P("PRECO_TABELA")));
                }
            }
            // The item's reference prices are stored only after the floors above have let it
            // through.
            Atribui(item, "PESO_MINIMO_NEGOCIADO", pp->FieldByName(QStringLiteral("PESO_MINIMO_NEGOCIADO"))->Value());
            Atribui(item, "VALOR_UNITARIO_TABELA", Variant(P("PRECO_MINIMO_TABELA")));
            Atribui(item, "VALOR_UNITARIO_MINIMO", Variant(P("PRECO_MINIMO")));
        } else {
            // Without a base table the minimum price is the single floor. The typed price is only
            // rounded here, so 9.99996 passes against 10.0000.
            falha(R4(P("PRECO_MINIMO")) > R4(unitario), R4(P("PRECO_MINIMO")));
            Atribui(item, "VALOR_UNITARIO_TABELA", Variant(P("PRECO_MINIMO_TABELA")));
            Atribui(item, "PESO_MINIMO_NEGOCIADO", pp->FieldByName(QStringLiteral("PESO_MINIMO_NEGOCIADO"))->Value());
            Atribui(item, "VALOR_UNITARIO_MINIMO", Variant(P("PRECO_MINIMO")));
        }
        // The upper limit is checked after the floors, and only under the price table policy.
        ValidaPrecoMaximo(R4(unitario), R4(P("PRECO_TABELA")), R4(P("PRECO_LIBERADO")), R4(P("PRECO_MAXIMO")));
    }
    // 15.
    {
        // This step may replace the table price stored in step 14, so it has to come after it. It
        // applies only to representatives whose commission composition is "O".
        Q_TipoComissao->Close();
        Q_TipoComissao->ParamByName(QStringLiteral("codigo_representante")).SetValue(H("CODIGO_REPRESENTANTE"));
        Q_TipoComissao->Open();
        if (!Q_TipoComissao->IsEmpty() && Texto(Q_TipoComissao, "COMPOSICAO") == QStringLiteral("O")) {
            // The setting "T" takes the table price from a separate query; any other value uses
            // the minimum table price of the row already fetched.
            if (BuscaConfiguracao(QStringLiteral("VALOR_UNITARIO_TABELA_PRECO")).toString() == QStringLiteral("T")) {
                auto q = consulta(sq::kValorUnitarioTabela,
                                  {{"SEQUENCIAL_TABELA_PRECO", tabela}, {"SEQUENCIAL_PRODUTO", produto},
                                   {"SEQUENCIAL_LINHA", Variant(sequencial_linha)},
                                   {"SEQUENCIAL_CONDICAO_PAGAMENTO", H("SEQUENCIAL_CONDICAO_PAGAMENTO")},
                                   {"CODIGO_CLIENTE", H("CODIGO_CLIENTE")}, {"SEQUENCIAL_REGIAO_VENDA", H("SEQUENCIAL_REGIAO_VENDA")}});
                Atribui(item, "VALOR_UNITARIO_TABELA", q->FieldByName(QStringLiteral("VALOR_TABELA"))->Value());
            } else {
                Atribui(item, "VALOR_UNITARIO_TABELA", Variant(P("PRECO_MINIMO_TABELA")));
            }
        }
    }
    // 16.
    const double D = alterado ? ArredondaCasas(2, Numero(item, "VALOR_TOTAL") - NumeroAntigo(item, "VALOR_TOTAL"))
                              : ArredondaCasas(2, Numero(item, "VALOR_TOTAL"));
    // 17.
    if (novo || (alterado && D > 0)) {
        // An edited item counts only by its difference: from 100 to 150 it is tested with 50,
        // while a reduction skips this step. The client is queried again so that the limits are
        // tested against current data.
        Q_Credito_Cliente->Close();
        Q_Cliente->Close();
        Q_Cliente->ParamByName(QStringLiteral("CODIGO_ENTIDADE")).SetAsFloat(Numero(m, "CODIGO_ENTIDADE_CLIENTE"));
        Q_Cliente->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(Numero(m, "CODIGO_EMPRESA"));
        Q_Cliente->Open();
        // Warns, returns to the editor and aborts, so the first limit exceeded is the only one
        // reported.
        const auto excede = [&](const char* texto) {
            Application->MessageBox(S(texto), S(".:: Advertência ::."), MB_OK | MB_ICONWARNING);
            voltar();
            Abort();
        };
        if (UltrapassouLimiteCredito(D, true)) excede("Valor do Pedido Ultrapassou o limite de Crédito do Cliente !");
        // The credit limit always comes first. After it, type "D" selects the limit per day; any
        // other type, or no client row, selects the limit per order.
        if (!Q_Cliente->IsEmpty() && Texto(Q_Cliente, "TIPO_LIMITE_PEDIDO") == QStringLiteral("D")) {
            if (UltrapassouLimiteDia(D)) excede("Valor do Pedido Ultrapassou o limite por Dia do Cliente !");
        } else if (UltrapassouLimitePedido(D)) {
            excede("Valor do Pedido Ultrapassou o limite por Pedido do Cliente !");
        }
    }
    // 18.
    if (m->State() == dsBrowse) m->Edit();
    // The difference may be negative: an order of 1000 whose item drops from 150 to 100 becomes
    // 950. The order must be in an edit state to take the value, hence the line before.
    Atribui(m, "VALOR_TOTAL", Variant(Numero(m, "VALOR_TOTAL") + D));
    // 19.
    {
        // The test uses the table chosen in step 1, so an item with its own table is checked
        // against that one and not the order's.
        auto q = consulta(sq::kProdutoNaTabela, {{"SEQUENCIAL_PRODUTO", produto}, {"SEQUENCIAL_TABELA_PRECO", tabela}});
        if (Numero(q.get(), "QUANTIDADE") == 0) recusa(S("Este produto não pertence à esta tabela! "));
    }
    // 20.
    if (origem != QStringLiteral("BO")) {
        // When lots exist, the shipped quantity, weight and mark come from them and replace what
        // the item held; without lots all three are zero. Items from "BO" are left out, as step 32
        // works out their shipped quantities.
        auto q = consulta(sq::kItemLotes, {{"SEQUENCIAL_ITEM_PEDIDO", Campo(item, "SEQUENCIAL_ITEM_PEDIDO")->Value()}});
        if (!q->IsEmpty() && Numero(q.get(), "LOTES") > 0) {
            Atribui(item, "QUANTIDADE_EXPEDIDO", q->FieldByName(QStringLiteral("QUANTIDADE_EXPEDIDO"))->Value());
            Atribui(item, "QUANTIDADE_PESO", q->FieldByName(QStringLiteral("QUANTIDADE_PESO"))->Value());
            Atribui(item, "EXPEDIDO_ITEM", q->FieldByName(QStringLiteral("EXPEDIDO"))->Value());
        } else {
            for (const char* c : {"QUANTIDADE_EXPEDIDO", "QUANTIDADE_PESO", "EXPEDIDO_ITEM"}) Atribui(item, c, Variant(0));
        }
    }
    // 21.
    if (ed && quantidade > ed->Quantidade) Atribui(item, "EXPEDIDO_ITEM", Variant(0));
    // 22.
    if (!lista.ProcessoSimplificadoExpedicaoManual) {
        // Builds on the mark left by steps 20 and 21. Mode "B" always sets it, "L" clears it only
        // when nothing was shipped, and other modes leave it alone.
        const QString modo = Texto(item, "MODO_EMBARQUE");
        if (modo == QStringLiteral("B")) Atribui(item, "EXPEDIDO_ITEM", Variant(1));
        else if (modo == QStringLiteral("L") && Numero(item, "QUANTIDADE_EXPEDIDO") == 0 && Numero(item, "QUANTIDADE_PESO") == 0)
            Atribui(item, "EXPEDIDO_ITEM", Variant(0));
    }
    // 23.
    if (campanha > 0 && unitario < PF) {
        // Step 13 already refused prices lower at four decimals, so only a finer remainder gets
        // here: 12.34996 is raised to the campaign price 12.35.
        Atribui(item, "VALOR_UNITARIO", Variant(PF));
    } else {
        Q_Valor->Close();
        // The typed price goes through the database, and the value that comes back is the one
        // stored.
        Q_Valor->ParamByName(QStringLiteral("valor")).SetAsFloat(unitario);
        Q_Valor->Open();
        Atribui(item, "VALOR_UNITARIO", Q_Valor->FieldByName(QStringLiteral("VALOR"))->Value());
    }
    // 24.
    if (Numero(item, "VALOR_UNITARIO") == 0) {
        // The field is tested again after step 23, so a price that became zero there is caught as
        // well.
        MessageDlg(S("O item está com o valor unitário zerado. Verifique!"), mtError, TMsgDlgButtons() << mbOK);
        if (ed && ed->Visible()) foca(ed->DBEdit3);
        Abort();
    }
    // 25.
    if (Nulo(item, "CODIGO_PRODUTO_FATURAMENTO")) {
        // The key follows the code: an empty code clears the key, a filled one looks it up. The
        // two can't end up pointing at different products.
        Limpa(item, "SEQUENCIAL_PRODUTO_FATURAMENTO");
    } else {
        Atribui(item, "SEQUENCIAL_PRODUTO_FATURAMENTO",
                BuscaValorCampo(QStringLiteral("KALDO_VEN.PRODUTO"), QStringLiteral("SEQUENCIAL_PRODUTO"),
                                QStringLiteral("CODIGO_PRODUTO"), Variant(Texto(item, "CODIGO_PRODUTO_FATURAMENTO").trimmed())));
    }
    // 26.
    if (!Texto(item, "UNIDADE_MEDIDA_FATURAMENTO").trimmed().isEmpty()) {
        // The unit must be registered for the invoicing product, or for the item's own product
        // when none is given. With no invoicing unit the step is skipped.
        QString codigo = Texto(item, "CODIGO_PRODUTO_FATURAMENTO").trimmed();
        if (codigo.isEmpty()) codigo = Texto(item, "CODIGO_PRODUTO").trimmed();
        auto q = consulta(sq::kUnidadeConversao,
                          {{"CODIGO_PRODUTO", Variant(codigo)}, {"UNIDADE", Variant(Texto(item, "UNIDADE_MEDIDA_FATURAMENTO").trimmed())}});
        if (q->IsEmpty())
            recusa(S("Unidade de Medida não permitida! É preciso cadastrar esta unidade de medida nas conversões de unidade do "
                     "cadastro de produto."));
    }
    // 27.
    if (ed && ed->vVisualizaCriterioFat == 1 && Texto(item, "UNIDADE_MEDIDA_FATURAMENTO") == ed->vUnidadeMedida) {
        // The unit is compared with the one held by the editor, so this rule applies only when an
        // editor exists and shows the invoicing criterion.
        MessageDlg(S("A unidade de medida do critério de faturamento tem que ser diferente da unidade de medida informada no folder "
                     "geral opção \"Tipo de Medida\"."),
                   mtError, TMsgDlgButtons() << mbOK);
        foca(ed->DBEdit6);
        Abort();
    }
    // 28.
    if (ed) ed->VerificaExpedicao();
    // 29.
    if (alterado && origem != QStringLiteral("BO") && ed && !ed->ValidaPermissaoUsuario(Numero(item, "COMISSAO"))) Abort();
    // 30.
    if (alterado) {
        // Collects whether anything that matters to grouping has changed, so an edit that touches
        // only other fields isn't held back by the grouping checks.
        bool mudou = false;
        for (const char* c : {"SEQUENCIAL_PRODUTO_FATURAMENTO", "UNIDADE_MEDIDA_FATURAMENTO", "QUANTIDADE_FATURAMENTO",
                              "VALOR_UNITARIO_FATURAMENTO", "SEQUENCIAL_PRODUTO", "QUANTIDADE"})
            mudou = mudou || Mudou(item, c);
        // A changed unit price counts only while the invoicing criterion is shown.
        if (ed && ed->vVisualizaCriterioFat == 1 && Mudou(item, "VALOR_UNITARIO")) mudou = true;
        if (mudou && BuscaConfiguracao(QStringLiteral("UTILIZA_PEDIDO_PLATAFORMA")).toString() == QStringLiteral("1")) {
            const Variant pedido(Numero(m, "SEQUENCIAL_PEDIDO"));
            // The two kinds of order are refused for different reasons: a platform order once it
            // has both a distribution and a note, any other order if it was itself produced by
            // grouping.
            if (Numero(m, "PEDIDO_PLATAFORMA") == 1) {
                auto q = consulta(sq::kAgrupamentoPlataforma, {{"SEQUENCIAL_PEDIDO", pedido}});
                if (Numero(q.get(), "TEM_DISTRIBUICAO") != 0 && Numero(q.get(), "TEM_NOTA") == 1)
                    recusa(S("Alteração não permitida! O Pedido já foi agrupado pelo programa de Agrupamento de Pedidos!"), mtError);
            } else {
                auto q = consulta(sq::kPedidoAgrupado, {{"SEQUENCIAL_PEDIDO", pedido}});
                if (Numero(q.get(), "QUANTIDADE") > 0)
                    recusa(S("Alteração não permitida! Este Pedido foi gerado pelo Agrupamento de Pedidos. É necessário Desfazer o "
                             "Agrupamento para efetuar a alteração!"),
                           mtError);
            }
        }
    }
    // 31.
    {
        // The situation is asked from the database and not read from the open row, so an invoice
        // issued while the screen was open is noticed.
        auto q = consulta(sq::kSituacaoPedido, {{"SEQUENCIAL_PEDIDO", Variant(Numero(m, "SEQUENCIAL_PEDIDO"))}});
        if (Texto(q.get(), "SITUACAO") == QStringLiteral("F")) recusa(S("Alteração não permitida! O Pedido já foi faturado!"), mtError);
    }
    // 32.
    if (origem == QStringLiteral("BO") && Mudou(item, "QUANTIDADE")) {
        const double pesoBruto = Numero(item, "PESO_BRUTO");
        double expedido = 0;
        if (tipo == QStringLiteral("P") || tipo == QStringLiteral("KG")) {
            Atribui(item, "QUANTIDADE_PESO", Variant(quantidade));
            // Weight is turned into whole packages: 100 with a gross weight of 20 gives 5. A gross
            // weight of zero gives 0 and avoids the division.
            expedido = pesoBruto != 0 ? ArredondaCasas(0, quantidade / pesoBruto) : 0;
            Atribui(item, "QUANTIDADE_EXPEDIDO", Variant(expedido));
        } else {
            expedido = quantidade;
            Atribui(item, "QUANTIDADE_EXPEDIDO", Variant(quantidade));
            const double embalagem = Numero(item, "QUANTIDADE_EMBALAGEM");
            // Here units are turned into weight. For 10 units with a gross weight of 20, unit "P"
            // gives 200; other units divide by the package quantity, so a package of 4 gives 50. A
            // package quantity of zero gives 0.
            Atribui(item, "QUANTIDADE_PESO",
                    Variant(Texto(item, "CODIGO_UNIDADE_MEDIDA") == QStringLiteral("P")
                                ? quantidade * pesoBruto
                                : (embalagem != 0 ? quantidade * pesoBruto / embalagem : 0.0)));
        }
        auto q = consulta(sq::kPesoBrutoProduto,
                          {{"SEQUENCIAL_PRODUTO", produto}, {"QUANTIDADE", Variant(quantidade)}, {"QUANTIDADE_EXPEDIDO", Variant(expedido)}});
        // The stored gross weight is replaced only by a positive result.
        if (Numero(q.get(), "QTDE_PESO_BRUTO") > 0)
            Atribui(item, "QUANTIDADE_PESO_BRUTO", q->FieldByName(QStringLiteral("QTDE_PESO_BRUTO"))->Value());
    }
    // 33.
    if (v_codigo_pais_empresa == 5860 && v_total_itens_nota > 0) {
        auto q = consulta(sq::kOutrosItensPedido, {{"SEQUENCIAL_PEDIDO", Variant(Numero(m, "SEQUENCIAL_PEDIDO"))},
                                                   {"SEQUENCIAL_ITEM_PEDIDO", Campo(item, "SEQUENCIAL_ITEM_PEDIDO")->Value()}});
        // The count covers the order's other items, and the 1 stands for this one. With a limit of
        // 10, nine others pass and ten are refused.
        if (Numero(q.get(), "QUANTIDADE") + 1 > v_total_itens_nota)
            recusa(QStringLiteral("Este pedido excedeu o total de ") + FloatToStr(v_total_itens_nota) +
                       QStringLiteral(" itens! Por favor, gere um novo pedido! "),
                   mtError);
    }
    // 34.
    if (vExigeInfPedidoCompraXML == 1) {
        // Zero and negative numbers count as not informed, and the focus goes to the field that is
        // lacking.
        if (Numero(item, "CODIGO_ITEM_PEDIDO_CLIENTE") <= 0) {
            MessageDlg(S("ATENÇÃO! É obrigatório informar o Item Pedido Cliente. Por favor verifique!"), mtWarning,
                       TMsgDlgButtons() << mbOK);
            if (ed) foca(ed->edtItemPedidoCliente);
            Abort();
        }
        // A code made only of spaces counts as empty.
        if (Texto(item, "CODIGO_PRODUTO_CLIENTE").trimmed().isEmpty()) {
            MessageDlg(S("ATENÇÃO! É obrigatório informar o Código Produto Cliente. Por favor verifique!"), mtWarning,
                       TMsgDlgButtons() << mbOK);
            if (ed) foca(ed->edtCodigoProdutoCliente);
            Abort();
        }
    }
    // 35.
    if (vExigeInfQtdeAuxiliar == 1 && Texto(item, "MODO_EMBARQUE") == QStringLiteral("B") && Numero(item, "QUANTIDADE_AUXILIAR") <= 0) {
        // The auxiliary quantity is required only for shipping mode "B", and only when the setting
        // asks for it.
        MessageDlg(S("ATENÇÃO! É obrigatório informar a Quantidade Auxiliar. Por favor verifique!"), mtWarning,
                   TMsgDlgButtons() << mbOK);
        if (ed) foca(ed->DBEdit10);
        Abort();
    }
    // 36.
    if ((tipo == QStringLiteral("P") || tipo == QStringLiteral("KG")) && ed) Atribui(item, "PESO_MEDIO_ESTOQUE", Variant(ed->xPeso));
    // Stores the units and weight worked out in step 9, when the type could still be "KG" or "UN".
    // They are written only here, after the refusals above.
    Atribui(item, "QUANTIDADE_ITEM", Variant(unidades));
    Atribui(item, "PESO_ITEM", Variant(peso));
    // 37.
    if (tipo == QStringLiteral("KG")) Atribui(item, "TIPO_UNIDADE_MEDIDA", Variant(QStringLiteral("P")));
    else if (tipo == QStringLiteral("UN")) Atribui(item, "TIPO_UNIDADE_MEDIDA", Variant(QStringLiteral("U")));
}

} // namespace kaldo

/*
 * Builds a read-only grid of the lot rows behind a load list's orders and fills it from one query.
 * The constructor creates the query, data source, grid and event links but does not open anything,
 * so SEQUENCIAL_ROMANEIO has to be bound and the query opened from outside. Opening it triggers
 * the number formats, and showing the form expands the groups that are loaded by then.
 */
#include "invoicing/load_list/U_Faturamento_Detalhe_Romaneio_Remessa.h"

#include "platform/db/db.h"
#include "platform/ui/cxGrid.h"
#include "platform/ui/ui.h"

namespace kaldo {

using namespace vcl;
using namespace Qt::StringLiterals;

TF_Faturamento_Detalhe_Romaneio_Remessa::TF_Faturamento_Detalhe_Romaneio_Remessa(TComponent* owner)
    : TF_Single_Form5(owner) {
    SetName(u"F_Faturamento_Detalhe_Romaneio_Remessa"_s);
    SetCaption(u"Detalhes Pedidos Remessa Armazenagem"_s);
    SetClientWidth(820);
    SetClientHeight(480);
    SetPosition(poScreenCenter);

    Q_Item_Pedido_Lote = Make<TQuery>(this, u"Q_Item_Pedido_Lote"_s);
    Q_Item_Pedido_Lote->SetDatabaseName(u"Data_Base"_s);
    // The window sums repeat the totals of the whole load list on each row, so no second query is
    // needed. Lots of 10 and 20 kg with quantities 2 and 3 give 30, 5 and an average of 6 on both
    // rows. Null amounts count as zero, and the CASE avoids a division by zero when no quantity is
    // stored. QUANTIDADE is the constant 1, so that each lot row counts as one box.
    Q_Item_Pedido_Lote->SQL().SetText(uR"(SELECT P.SEQUENCIAL_PEDIDO,
       L.ID_ITEM_PEDIDO_LOTE,
       L.ID_LOTE,
       L.PESO,
       L.NUMERO_CAIXA,
       L.DATA_PRODUCAO,
       L.ID_ITEM_RECEPCAO_PRODUTO,
       1 QUANTIDADE,
       PR.CODIGO_PRODUTO,
       CONCAT(PR.CODIGO_PRODUTO, ' - ', PR.DESCRICAO) DESC_PRODUTO,
       SUM(COALESCE(L.PESO, 0)) OVER () PESO_TOTAL,
       SUM(COALESCE(L.QUANTIDADE, 0)) OVER () QUANTIDADE_UNIDADE,
       CASE WHEN SUM(COALESCE(L.QUANTIDADE, 0)) OVER () = 0 THEN 0
            ELSE SUM(COALESCE(L.PESO, 0)) OVER () / SUM(COALESCE(L.QUANTIDADE, 0)) OVER () END MEDIA_PESO_UNIDADE
  FROM KALDO_VEN.ITEM_PEDIDO_LOTE L
  JOIN KALDO_VEN.ITEM_PEDIDO IP ON IP.SEQUENCIAL_ITEM_PEDIDO = L.SEQUENCIAL_ITEM_PEDIDO
  JOIN KALDO_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = IP.SEQUENCIAL_PEDIDO
  JOIN KALDO_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO
 WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
 ORDER BY P.SEQUENCIAL_PEDIDO, PR.CODIGO_PRODUTO, L.ID_ITEM_PEDIDO_LOTE DESC)"_s);
    DS_Item_Pedido_Lote = Make<TDataSource>(this, u"DS_Item_Pedido_Lote"_s);
    DS_Item_Pedido_Lote->SetDataSet(Q_Item_Pedido_Lote);

    grdLote = Make<TcxGrid>(this, this, u"grdLote"_s);
    grdLote->SetAlign(alClient);
    auto* v = grdLote->CreateView<TcxGridDBTableView>(u"grdLoteDBTableView1"_s);
    grdLoteDBTableView1 = v;
    v->DataController()->SetDataSource(DS_Item_Pedido_Lote);
    // The lot row's own id identifies a grid row; order and product repeat across lots.
    v->DataController()->SetKeyFieldNames(u"ID_ITEM_PEDIDO_LOTE"_s);
    v->OptionsView()->SetGroupByBox(false);
    v->OptionsView()->SetFooter(true);
    auto coluna = [v](const char* nome, const char* campo, const QString& caption, int largura) {
        TcxGridDBColumn* c = v->CreateColumn(QString::fromLatin1(nome));
        c->DataBinding()->SetFieldName(QString::fromLatin1(campo));
        c->SetCaption(caption);
        c->SetWidth(largura);
        c->Options()->SetEditing(false);
        return c;
    };
    TcxGridDBColumn* pedido = coluna("colPedido", "SEQUENCIAL_PEDIDO", u"Pedido"_s, 80);
    TcxGridDBColumn* produto = coluna("colProduto", "DESC_PRODUTO", u"Produto"_s, 260);
    coluna("colCodigoBarra", "ID_LOTE", u"Código Barra"_s, 300);
    coluna("colNumeroCaixa", "NUMERO_CAIXA", u"Número Caixa"_s, 110);
    coluna("colDataProducao", "DATA_PRODUCAO", u"Data Produção"_s, 120);
    TcxGridDBColumn* quantidade = coluna("colQuantidade", "QUANTIDADE", u"Quantidade"_s, 80);
    TcxGridDBColumn* peso = coluna("colPeso", "PESO", u"Peso"_s, 90);
    // The group levels follow the query's ORDER BY: order first, then product within it.
    pedido->SetGroupIndex(0);
    produto->SetGroupIndex(1);
    TcxDataSummary* s = v->DataController()->Summary();
    // Summing the constant 1 gives the number of boxes, not the stored lot quantity.
    s->FooterSummaryItems()->Add(quantidade, skSum, u"0"_s);
    s->FooterSummaryItems()->Add(peso, skSum, u",0.000"_s);

    // Linked in the constructor so that it is in place before the first open.
    Q_Item_Pedido_Lote->AfterOpen = Method(this, &TF_Faturamento_Detalhe_Romaneio_Remessa::Q_Item_Pedido_LoteAfterOpen);
    OnShow = Method(this, &TF_Faturamento_Detalhe_Romaneio_Remessa::FormShow);
}

void TF_Faturamento_Detalhe_Romaneio_Remessa::Q_Item_Pedido_LoteAfterOpen(TDataSet* DataSet) {
    // A field that is absent or not numeric makes the cast yield null and is skipped without an
    // error.
    auto formata = [DataSet](const char* campo, const char* formato) {
        if (auto* f = dynamic_cast<TNumericField*>(DataSet->FindField(QString::fromLatin1(campo))))
            f->SetDisplayFormat(QString::fromLatin1(formato));
    };
    formata("PESO", "0.000");
    formata("QUANTIDADE", "0");
    formata("PESO_TOTAL", ",0.000");
    formata("MEDIA_PESO_UNIDADE", ",0.000");
}

// The base form's own show step runs first. Expanding here affects only rows already loaded, so a
// query opened later would need its own expansion.
void TF_Faturamento_Detalhe_Romaneio_Remessa::FormShow(TObject* Sender) {
    TF_Single_Form5::FormShow(Sender);
    grdLoteDBTableView1->DataController()->Groups()->FullExpand();
}

} // namespace kaldo

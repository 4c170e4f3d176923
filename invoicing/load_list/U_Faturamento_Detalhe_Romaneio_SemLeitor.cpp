// TF_Faturamento_Detalhe_Romaneio: items shipped without the bar-code reader
// on the "Pedido Sem Leitor" page (quantity and gross weight typed per item,
// written at once) and the weight of the current item from the truck scale.
#include "invoicing/load_list/U_Faturamento_Detalhe_Romaneio.h"
#include "invoicing/shared/U_Faturamento_Detalhe_Romaneio_Ajudas.h"

#include "core/U_KALDO_Consultas.h"
#include "invoicing/screen/U_Faturamento.h"
#include "platform/db/db.h"
#include "platform/sys/Formats.h"
#include "platform/ui/ui.h"

namespace kaldo {

using namespace vcl;
using detalhe_romaneio::Formata;
using namespace Qt::StringLiterals;

namespace {

// Used twice: as the rows of the grid and, without its ordering, as the inner query of the shipped
// count. The gross weight is derived, not read from the stored column: a net weight of 48 with 4
// packages of 0.5 gives 2 of packaging and 50 gross. A product without packaging keeps its row
// through the LEFT JOIN and counts zero. Only items with MODO_EMBARQUE 'B' are listed.
const char* kItensSemLeitor = R"(SELECT IP.SEQUENCIAL_PEDIDO,
       IP.SEQUENCIAL_ITEM_PEDIDO,
       PR.CODIGO_PRODUTO,
       PR.DESCRICAO DESCRICAO_PRODUTO,
       IP.TIPO_UNIDADE_MEDIDA,
       CASE IP.TIPO_UNIDADE_MEDIDA WHEN 'P' THEN 'KG' WHEN 'U' THEN 'PC' WHEN 'L' THEN 'LT' ELSE '-' END
         DESCRICAO_TIPO_UNIDADE_MEDIDA,
       COALESCE(IP.QUANTIDADE, 0) QUANTIDADE_PEDIDO,
       COALESCE(IP.EXPEDIDO, 0) EXPEDIDO,
       COALESCE(IP.QUANTIDADE_EXPEDIDO, 0) QUANTIDADE_EXPEDIDA,
       COALESCE(IP.QUANTIDADE_PESO, 0) PESO_EXPEDIDO,
       COALESCE(IP.QUANTIDADE_EXPEDIDO, 0) * COALESCE(E.PESO, 0) PESO_EMBALAGEM,
       COALESCE(IP.QUANTIDADE_PESO, 0) + COALESCE(IP.QUANTIDADE_EXPEDIDO, 0) * COALESCE(E.PESO, 0) PESO_BRUTO
  FROM KALDO_VEN.ITEM_PEDIDO IP
  JOIN KALDO_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = IP.SEQUENCIAL_PEDIDO
  JOIN KALDO_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO
  LEFT JOIN KALDO_VEN.EMBALAGEM E ON E.ID_EMBALAGEM = PR.ID_EMBALAGEM
 WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
   AND IP.MODO_EMBARQUE = 'B'
 ORDER BY IP.SEQUENCIAL_ITEM_PEDIDO)";

} // namespace

// Creates the page's queries, grid, totals and button and links their events. Both tab pages and
// Q_TotalItem must already exist, as they are used here as parents and event source. Nothing is
// opened; CarregaItensSemLeitorVordaline does that.
void TF_Faturamento_Detalhe_Romaneio::CriaItensSemLeitor() {
    Q_ItensSemLeitorVordaline = Make<TQuery>(this, u"Q_ItensSemLeitorVordaline"_s);
    Q_ItensSemLeitorVordaline->SetDatabaseName(u"Data_Base"_s);
    Q_ItensSemLeitorVordaline->SQL().SetText(QString::fromLatin1(kItensSemLeitor));
    // The rows keep their edits in memory: the before-post step writes the item.
    Q_ItensSemLeitorVordaline->SetCachedUpdates(true);
    DS_ItensSemLeitorVordaline = Make<TDataSource>(this, u"DS_ItensSemLeitorVordaline"_s);
    DS_ItensSemLeitorVordaline->SetDataSet(Q_ItensSemLeitorVordaline);

    Q_VerificaItensSemLeitorVordaline = Make<TQuery>(this, u"Q_VerificaItensSemLeitorVordaline"_s);
    Q_VerificaItensSemLeitorVordaline->SetDatabaseName(u"Data_Base"_s);
    // Wraps the grid's own statement so that both work on the same set of items. The ordering is
    // removed by exact text match: if the ORDER BY line above is reworded, this text must change
    // with it. The inner query takes the load list and the outer one the order, so both parameters
    // must be bound.
    Q_VerificaItensSemLeitorVordaline->SQL().SetText(
        u"SELECT count(1) total,\n"
        u"sum(CASE v.expedido WHEN 1 THEN 1 ELSE 0 END) total_expedido \n"
        u"  FROM ("_s +
        QString::fromLatin1(kItensSemLeitor).replace(u"ORDER BY IP.SEQUENCIAL_ITEM_PEDIDO"_s, QString()) +
        u") v  \n WHERE v.sequencial_pedido = :sequencial_pedido"_s);

    Q_TotalItensVordaline = Make<TQuery>(this, u"Q_TotalItensVordaline"_s);
    Q_TotalItensVordaline->SetDatabaseName(u"Data_Base"_s);
    // Ordered amounts are summed from the items and shipped amounts from the lot rows in separate
    // subqueries. Joining the lots directly would count an item's ordered quantity once per lot,
    // so 10 ordered with 3 lots would show as 30. Type P goes to the weight total and other types,
    // null included, to the units total.
    Q_TotalItensVordaline->SQL().SetText(uR"(SELECT
       SUM(CASE WHEN IP.TIPO_UNIDADE_MEDIDA = 'P' THEN COALESCE(IP.QUANTIDADE, 0) ELSE 0 END) QUANTIDADE_PEDIDO_PESO,
       SUM(CASE WHEN IP.TIPO_UNIDADE_MEDIDA = 'P' THEN 0 ELSE COALESCE(IP.QUANTIDADE, 0) END) QUANTIDADE_PEDIDO_UND,
       COALESCE((SELECT SUM(L.PESO) FROM KALDO_VEN.ITEM_PEDIDO_LOTE L
                   JOIN KALDO_VEN.ITEM_PEDIDO I ON I.SEQUENCIAL_ITEM_PEDIDO = L.SEQUENCIAL_ITEM_PEDIDO
                   JOIN KALDO_VEN.PEDIDO PP ON PP.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO
                  WHERE PP.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO), 0) QUANTIDADE_EXPEDIDO_PESO,
       COALESCE((SELECT SUM(L.QUANTIDADE) FROM KALDO_VEN.ITEM_PEDIDO_LOTE L
                   JOIN KALDO_VEN.ITEM_PEDIDO I ON I.SEQUENCIAL_ITEM_PEDIDO = L.SEQUENCIAL_ITEM_PEDIDO
                   JOIN KALDO_VEN.PEDIDO PP ON PP.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO
                  WHERE PP.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO), 0) QUANTIDADE_EXPEDIDO_UND
  FROM KALDO_VEN.ITEM_PEDIDO IP
  JOIN KALDO_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = IP.SEQUENCIAL_PEDIDO
 WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
   AND IP.MODO_EMBARQUE = 'B')"_s);
    DS_TotalItensVordaline = Make<TDataSource>(this, u"DS_TotalItensVordaline"_s);
    DS_TotalItensVordaline->SetDataSet(Q_TotalItensVordaline);

    Q_Pedido = Make<TQuery>(this, u"Q_Pedido"_s);
    Q_Pedido->SetDatabaseName(u"Data_Base"_s);
    // The LEFT JOINs keep the order's row even when the client or representative is not found;
    // without that row the shipped mark could not be edited.
    Q_Pedido->SQL().SetText(uR"(SELECT P.SEQUENCIAL_PEDIDO, P.NUMERO_PEDIDO, P.ORDEM_CARREGAMENTO,
       C.RAZAO_SOCIAL NOME_CLIENTE,
       ER.NOME NOME_REPRESENTANTE,
       P.OBSERVACAO,
       CASE WHEN EXISTS (SELECT 1 FROM KALDO_VEN.CONTAINER CT
                          WHERE CT.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO
                            AND COALESCE(CT.FATURAMENTO_ANTECIPADO, 0) <> 0) THEN 'Sim' ELSE 'Não' END
         FATURADO_ANTECIPADO,
       (SELECT COUNT(1) FROM KALDO_VEN.ITEM_PEDIDO I WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO) QUANTIDADE_ITENS,
       (SELECT COUNT(1) FROM KALDO_VEN.ITEM_PEDIDO I
         WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO AND COALESCE(I.EXPEDIDO, 0) = 1) QUANTIDADE_ITENS_EXPEDIDOS,
       COALESCE(P.EXPEDIDO, 0) EXPEDIDO
  FROM KALDO_VEN.PEDIDO P
  LEFT JOIN KALDO_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE
  LEFT JOIN KALDO_FIN.REPRESENTANTE RP ON RP.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE
  LEFT JOIN KALDO_VEN.ENTIDADE ER ON ER.ID_ENTIDADE = RP.ID_ENTIDADE
 WHERE P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO)"_s);
    // Posting keeps the change in memory until ApplyUpdates sends it through the update statement
    // below. That statement is needed because the query joins tables and has computed columns; it
    // writes just the order's own columns.
    Q_Pedido->SetCachedUpdates(true);
    Upd_Pedido = Make<TUpdateSQL>(this, u"Upd_Pedido"_s);
    // The OLD_ parameter carries the key as it was read, so the row is found by its value before
    // the edit.
    Upd_Pedido->ModifySQL().SetText(uR"(UPDATE KALDO_VEN.PEDIDO
   SET SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO,
       NUMERO_PEDIDO = :NUMERO_PEDIDO,
       ORDEM_CARREGAMENTO = :ORDEM_CARREGAMENTO,
       OBSERVACAO = :OBSERVACAO,
       EXPEDIDO = :EXPEDIDO
 WHERE SEQUENCIAL_PEDIDO = :OLD_SEQUENCIAL_PEDIDO)"_s);
    Q_Pedido->SetUpdateObject(Upd_Pedido);

    dbgItensSemLeitorVordaline = Make<TDBGrid>(this, TabPedidoSemLeitorVordaline, u"dbgItensSemLeitorVordaline"_s);
    dbgItensSemLeitorVordaline->SetAlign(alClient);
    dbgItensSemLeitorVordaline->SetDataSource(DS_ItensSemLeitorVordaline);
    // The last element is the read-only flag: only the shipped quantity and the gross weight can
    // be typed.
    for (auto [campo, titulo, le] : {std::tuple{"SEQUENCIAL_PEDIDO", "Pedido", true}, {"CODIGO_PRODUTO", "Produto", true},
                                     {"DESCRICAO_PRODUTO", "Descrição", true},
                                     {"DESCRICAO_TIPO_UNIDADE_MEDIDA", "Und.", true},
                                     {"QUANTIDADE_PEDIDO", "Qtd. Pedido", true},
                                     {"QUANTIDADE_EXPEDIDA", "Quantidade", false},
                                     {"PESO_EMBALAGEM", "Peso Embalagem", true}, {"PESO_BRUTO", "Expedido (Kg)", false}}) {
        TColumn* c = dbgItensSemLeitorVordaline->Columns()->Add();
        c->SetFieldName(QString::fromLatin1(campo));
        // Titles contain accented letters and are decoded as UTF-8, unlike the plain ASCII field
        // names.
        c->Title()->SetCaption(QString::fromUtf8(titulo));
        c->SetReadOnly(le);
    }

    // The totals under the grid: ordered, then shipped, by units and by weight.
    auto* totais = Make<TPanel>(this, TabPedidoSemLeitorVordaline, u"pnlTotalItensVordaline"_s, {0, 330, 780, 24});
    totais->SetAlign(alBottom);
    totais->SetBevelOuter(bvNone);
    totais->SetCaption(QString());
    for (auto [nome, texto, l] : {std::tuple{"lblTotalVordaline", "Total", 8}, {"lblUndVordaline", "Und", 80},
                                  {"lblPesoVordaline", "Peso", 330}}) {
        auto* r = Make<TLabel>(this, totais, QString::fromLatin1(nome), {l, 4, 40, 14});
        r->SetCaption(QString::fromLatin1(texto));
    }
    for (auto [campo, l] : {std::pair{"QUANTIDADE_PEDIDO_UND", 115}, {"QUANTIDADE_EXPEDIDO_UND", 215},
                            {"QUANTIDADE_PEDIDO_PESO", 370}, {"QUANTIDADE_EXPEDIDO_PESO", 480}}) {
        auto* t = Make<TDBText>(this, totais, u"DBText"_s + QString::fromLatin1(campo), {l, 4, 95, 17});
        t->SetDataSource(DS_TotalItensVordaline);
        t->SetDataField(QString::fromLatin1(campo));
        t->SetAlignment(taRightJustify);
    }

    // In the items' footer beside the total, off the grid's column headers.
    auto* rodapeItens = dynamic_cast<TWinControl*>(FindComponent(u"pnlValorTotal"_s));
    // The button goes into the footer panel if one is found by name, otherwise onto the tab page,
    // so a missing panel does not leave it without a parent.
    btnObterPeso = Make<TSpeedButton>(this, rodapeItens ? rodapeItens : TabPedidoSemLeitor, u"btnObterPeso"_s,
                                      {220, 1, 90, 22});
    btnObterPeso->SetCaption(u"Obter Peso"_s);
    btnObterPeso->SetHint(u"Obter Peso Líquido da Pesagem Balanção informada"_s);
    btnObterPeso->SetShowHint(true);

    Q_ItensSemLeitorVordaline->AfterOpen =
        Method(this, &TF_Faturamento_Detalhe_Romaneio::Q_ItensSemLeitorVordalineAfterOpen);
    Q_ItensSemLeitorVordaline->BeforeInsert =
        Method(this, &TF_Faturamento_Detalhe_Romaneio::Q_ItensSemLeitorVordalineBeforeInsert);
    Q_ItensSemLeitorVordaline->BeforePost =
        Method(this, &TF_Faturamento_Detalhe_Romaneio::Q_ItensSemLeitorVordalineBeforePost);
    Q_ItensSemLeitorVordaline->AfterPost =
        Method(this, &TF_Faturamento_Detalhe_Romaneio::Q_ItensSemLeitorVordalineAfterPost);
    Q_TotalItensVordaline->AfterOpen = Method(this, &TF_Faturamento_Detalhe_Romaneio::Q_TotalItensVordalineAfterOpen);
    btnObterPeso->OnClick = Method(this, &TF_Faturamento_Detalhe_Romaneio::btnObterPesoClick);
    Q_TotalItem->AfterOpen = Method(this, &TF_Faturamento_Detalhe_Romaneio::Q_TotalItemAfterOpen);
}

// Runs inside each Open of the totals. AtualizaTotalItens sets its own format for VALOR_TOTAL
// right after opening, and that one prevails there.
void TF_Faturamento_Detalhe_Romaneio::Q_TotalItemAfterOpen(TDataSet* DataSet) {
    Formata(DataSet, {"QUANTIDADE_QUILOS", "QUANTIDADE_QUILOS_BRUTO"}, ",0.000");
    Formata(DataSet, {"VALOR_TOTAL"}, ",0.00");
}

// Loads the page for the current load list and then posts its items one by one. This means that
// loading also writes: each post goes through the before-post and after-post steps, which update
// the item and its order.
void TF_Faturamento_Detalhe_Romaneio::CarregaItensSemLeitorVordaline() {
    // With the page hidden, nothing is read and nothing is rewritten.
    if (!TabPedidoSemLeitorVordaline->TabVisible()) return;
    const double romaneio = Campo("SEQUENCIAL_ROMANEIO")->AsFloat();
    Q_ItensSemLeitorVordaline->Close();
    Q_ItensSemLeitorVordaline->ParamByName(u"SEQUENCIAL_ROMANEIO"_s).SetAsFloat(romaneio);
    Q_ItensSemLeitorVordaline->Open();
    Q_TotalItensVordaline->Close();
    Q_TotalItensVordaline->ParamByName(u"SEQUENCIAL_ROMANEIO"_s).SetAsFloat(romaneio);
    Q_TotalItensVordaline->Open();
    // Each item is rewritten and its order marked again (the after-post step
    // reopens the rows and comes back to the item it wrote).
    QList<double> itens;
    // The keys are collected before any post, because the after-post step closes and reopens this
    // query and would disturb a loop running over it.
    for (Q_ItensSemLeitorVordaline->First(); !Q_ItensSemLeitorVordaline->Eof(); Q_ItensSemLeitorVordaline->Next())
        itens << Q_ItensSemLeitorVordaline->FieldByName(u"SEQUENCIAL_ITEM_PEDIDO"_s)->AsFloat();
    for (double item : itens) {
        // An item that is gone after a reopen is passed over.
        if (!Q_ItensSemLeitorVordaline->Locate(u"SEQUENCIAL_ITEM_PEDIDO"_s, item)) continue;
        Q_ItensSemLeitorVordaline->Edit();
        Q_ItensSemLeitorVordaline->Post();
    }
    Q_TotalItensVordaline->First();
}

// Reads the rows again and returns to the same item. Closing drops the edits held in memory, which
// is fine because the before-post step has already written them to the database. The parameters
// keep their values, so they are not bound again.
void TF_Faturamento_Detalhe_Romaneio::AtualizaItensSemLeitorVordaline() {
    const double item = Q_ItensSemLeitorVordaline->FieldByName(u"SEQUENCIAL_ITEM_PEDIDO"_s)->AsFloat();
    Q_ItensSemLeitorVordaline->Close();
    Q_ItensSemLeitorVordaline->Open();
    Q_ItensSemLeitorVordaline->Locate(u"SEQUENCIAL_ITEM_PEDIDO"_s, item);
}

// The unit differs from row to row, so one display format on the field would not do. Type P shows
// three decimals and the others a whole number: 12 appears with three zeros for a weighed item and
// as plain 12 for pieces.
void TF_Faturamento_Detalhe_Romaneio::QuantidadePedidoGetText(TField* Sender, QString& Text, bool) {
    const bool peso = Sender->DataSet()->FieldByName(u"TIPO_UNIDADE_MEDIDA"_s)->AsString() == u"P"_s;
    Text = FormatFloat(peso ? u",0.000"_s : u",0"_s, Sender->AsFloat());
}

void TF_Faturamento_Detalhe_Romaneio::Q_ItensSemLeitorVordalineAfterOpen(TDataSet* DataSet) {
    Formata(DataSet, {"PESO_BRUTO", "PESO_EXPEDIDO", "PESO_EMBALAGEM"}, ",0.000");
    Formata(DataSet, {"QUANTIDADE_EXPEDIDA"}, ",0");
    DataSet->FieldByName(u"QUANTIDADE_PEDIDO"_s)->OnGetText =
        Method(this, &TF_Faturamento_Detalhe_Romaneio::QuantidadePedidoGetText);
}

// Raises the silent abort before the insert begins, so the grid cannot add a row.
void TF_Faturamento_Detalhe_Romaneio::Q_ItensSemLeitorVordalineBeforeInsert(TDataSet*) { Abort(); }

void TF_Faturamento_Detalhe_Romaneio::Q_TotalItensVordalineAfterOpen(TDataSet* DataSet) {
    Formata(DataSet, {"QUANTIDADE_PEDIDO_UND"}, ",0");
    Formata(DataSet, {"QUANTIDADE_PEDIDO_PESO", "QUANTIDADE_EXPEDIDO_PESO"}, ",0.000");
    Formata(DataSet, {"QUANTIDADE_EXPEDIDO_UND"}, ",0.00");
}

// Writes the typed quantity and gross weight straight to the item, since the rows' cached edits
// are not applied. An abort or a database error here stops the post, and the after-post step does
// not run.
void TF_Faturamento_Detalhe_Romaneio::Q_ItensSemLeitorVordalineBeforePost(TDataSet* DataSet) {
    const double peso = DataSet->FieldByName(u"PESO_BRUTO"_s)->AsFloat();
    DataSet->FieldByName(u"PESO_EXPEDIDO"_s)->SetAsFloat(peso);
    const double quantidade = DataSet->FieldByName(u"QUANTIDADE_EXPEDIDA"_s)->AsFloat();
    // Checked before anything is written, so a refused quantity leaves the stored item as it was.
    if (quantidade <= 0) {
        MessageDlg(u"Atenção! Quantidade não pode ser menor ou igual a zero. Por favor, verifique!"_s, mtWarning,
                   mbOKOnly);
        Abort();
    }
    // The packaging weight is read again per unit because the one in the row was computed from the
    // quantity stored at load time, not from the one just typed.
    TQuery e;
    e.SetDatabaseName(u"Data_Base"_s);
    e.SQL().SetText(uR"(SELECT COALESCE(E.PESO, 0) PESO
  FROM KALDO_VEN.ITEM_PEDIDO IP
  JOIN KALDO_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO
  LEFT JOIN KALDO_VEN.EMBALAGEM E ON E.ID_EMBALAGEM = PR.ID_EMBALAGEM
 WHERE IP.SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO)"_s);
    const double item = DataSet->FieldByName(u"SEQUENCIAL_ITEM_PEDIDO"_s)->AsFloat();
    e.ParamByName(u"SEQUENCIAL_ITEM_PEDIDO"_s).SetAsFloat(item);
    e.Open();
    // Packaging for the whole item, for example 4 units at 0.5 make 2; an item that returns no row
    // counts as having none.
    const double pesoEmbalagem = quantidade * (e.IsEmpty() ? 0 : e.FieldByName(u"PESO"_s)->AsFloat());
    TParams p;
    p.CreateParam(ftFloat, u"peso"_s, ptInput).SetAsFloat(peso);
    p.CreateParam(ftFloat, u"quantidade"_s, ptInput).SetAsFloat(quantidade);
    p.CreateParam(ftFloat, u"peso_embalagem"_s, ptInput).SetAsFloat(pesoEmbalagem);
    p.CreateParam(ftFloat, u"sequencial_item_pedido"_s, ptInput).SetAsFloat(item);
    // A typed weight is gross, so the packaging is taken off to get the net: 50 gross with 2 of
    // packaging stores 48 net and 50 gross. A weight of zero means none was typed, and the
    // quantity stands in for both weights, so 4 units store 4 and 4.
    DatabaseByName(u"Data_Base"_s)
        ->Execute(uR"(UPDATE kaldo_ven.item_pedido 
   SET quantidade_peso = CASE WHEN :peso = 0 THEN :quantidade ELSE (:peso - :peso_embalagem) END,
       quantidade_expedido = :quantidade,
       quantidade_faturar = :quantidade,
       quantidade_peso_bruto = CASE WHEN :peso = 0 THEN :quantidade ELSE :peso END
 WHERE sequencial_item_pedido = :sequencial_item_pedido)"_s,
                  &p);
    Q_TotalItensVordaline->Close();
    Q_TotalItensVordaline->Open();
}

// Marks the order as shipped or not from the state of its items, after the item itself has been
// written. The order number is read first, because the last step closes and reopens the rows.
void TF_Faturamento_Detalhe_Romaneio::Q_ItensSemLeitorVordalineAfterPost(TDataSet* DataSet) {
    const double pedido = DataSet->FieldByName(u"SEQUENCIAL_PEDIDO"_s)->AsFloat();
    Q_VerificaItensSemLeitorVordaline->Close();
    Q_VerificaItensSemLeitorVordaline->ParamByName(u"SEQUENCIAL_ROMANEIO"_s)
        .SetAsFloat(Campo("SEQUENCIAL_ROMANEIO")->AsFloat());
    Q_VerificaItensSemLeitorVordaline->ParamByName(u"sequencial_pedido"_s).SetAsFloat(pedido);
    Q_VerificaItensSemLeitorVordaline->Open();
    const double total = Q_VerificaItensSemLeitorVordaline->FieldByName(u"TOTAL"_s)->AsFloat();
    const double expedidos = Q_VerificaItensSemLeitorVordaline->FieldByName(u"TOTAL_EXPEDIDO"_s)->AsFloat();
    Q_Pedido->Close();
    Q_Pedido->ParamByName(u"SEQUENCIAL_PEDIDO"_s).SetAsFloat(pedido);
    Q_Pedido->Open();
    Q_Pedido->Edit();
    // The order counts as shipped when no listed item is left: 3 of 3 gives 1, 2 of 3 gives 0. A
    // later post can therefore also take the mark away again.
    Q_Pedido->FieldByName(u"EXPEDIDO"_s)->SetAsFloat(expedidos >= total ? 1 : 0);
    Q_Pedido->Post();
    TDatabase* db = DatabaseByName(u"Data_Base"_s);
    // Joins a transaction that is already running and then leaves commit and rollback to whoever
    // started it; otherwise it opens and ends its own.
    const bool abriu = !db->InTransaction();
    if (abriu) db->StartTransaction();
    try {
        Q_Pedido->ApplyUpdates();
        if (abriu) db->Commit();
    } catch (...) {
        // Undoes only a transaction started here, then passes the error on so that the caller
        // learns of the failure.
        if (abriu && db->InTransaction()) db->Rollback();
        throw;
    }
    // The cached change is cleared only after the database has accepted it; after an error this
    // line is not reached.
    Q_Pedido->CommitUpdates();
    AtualizaItensSemLeitorVordaline();
}

// Puts the net weight of the load list's weighing into the current item and derives the gross
// weight from it. The row stays in edit, so the value and credit checks happen later, when it is
// posted.
void TF_Faturamento_Detalhe_Romaneio::ObtemPesoPesagem() {
    if (!Q_Item_Pedido->Active() || Q_Item_Pedido->IsEmpty()) return;
    auto recusa = [this](const QString& texto) {
        MessageDlg(texto, mtError, mbOKOnly);
        // Takes the clerk back to the DBEdit13 box; the test matters because focusing a control
        // that is hidden or disabled raises an error.
        if (DBEdit13->CanFocus()) DBEdit13->SetFocus();
    };
    if (Campo("ID_PESAGEM")->IsNull()) {
        recusa(u"Atenção: É necessário informar uma pesagem para poder obter o peso correspondente. Por favor "
               u"verifique!"_s);
        return;
    }
    const Variant peso =
        BuscaValorCampo(u"KALDO_PEC.PESAGEM"_s, u"PESO_LIQUIDO"_s, u"ID_PESAGEM"_s, Campo("ID_PESAGEM")->Value());
    // A null result is treated as a weighing that was not found, and the item is left untouched.
    if (VarIsNull(peso)) {
        recusa(u"Atenção: A Pesagem informada não foi localizada. Por favor verifique!"_s);
        return;
    }
    // Starting the edit comes after both refusals, so a failed attempt does not leave the row in
    // edit.
    if (Q_Item_Pedido->State() != dsEdit && Q_Item_Pedido->State() != dsInsert) Q_Item_Pedido->Edit();
    Q_Item_Pedido->FieldByName(u"QUANTIDADE_PESO"_s)->SetValue(peso);
    // Must follow the assignment, because the gross weight is computed from QUANTIDADE_PESO in the
    // row.
    CalculaPesoBrutoItem();
}

void TF_Faturamento_Detalhe_Romaneio::btnObterPesoClick(TObject*) { ObtemPesoPesagem(); }

} // namespace kaldo

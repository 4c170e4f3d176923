/*
 * Supplies the working parts of the dialogs that pick stock for an order item. One inner statement
 * selects the free boxes, and the two public statements wrap it, either listing the boxes or
 * summing them per pallet and address. MontaSelecao builds the controls around such a statement
 * and hands them back in a struct, leaving the event handlers to the dialog. Pesquisa then binds
 * the product and opens the query, which has to happen before Marca can tick anything.
 */
#include "orders/items/U_DigitacaoPedidoDetalheReserva_Selecao.h"

#include "forms/base/C_DetailGrid5.h"
#include "orders/items/U_DigitacaoPedidoDetalheProduto.h"
#include "platform/db/db.h"
#include "platform/ui/ui.h"

#include <vector>

namespace kaldo::reserva_estoque {

using namespace vcl;

namespace {

QString S(const char* t) { return QString::fromUtf8(t); }

// A box is offered when it has incubated, is of a main product, lies on a
// pallet in stock in a chamber for sale (not the company's separation
// chamber), is neither expedited nor cancelled, its pallet has no open
// separation occurrence and neither it nor its pallet is reserved.
constexpr const char* kCaixasLivres = R"(SELECT L.ID_LOTE_ENTRADA, L.NUMERO_CAIXA, L.ID_PALLET, C.ID_CAMARA, C.DESCRICAO CAMARA,
       E.ID_ENDERECO_ALMOXARIFADO, E.DESCRICAO ENDERECO,
       COALESCE(L.DATA_IMPRESSA, L.DATA_ETIQUETA, L.DATA_PRODUCAO) DATA_PRODUCAO, L.DATA_VALIDADE,
       CASE WHEN PR.FORMA_MOVIMENTACAO = 'L' THEN COALESCE(L.QUANTIDADE, 0) ELSE 1 END QUANTIDADE
  FROM KALDO_PCP.LOTE_ENTRADA L
  JOIN KALDO_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = L.SEQUENCIAL_PRODUTO
  JOIN KALDO_PCP.PALLET PA ON PA.ID_PALLET = L.ID_PALLET
  JOIN KALDO_MAT.ENDERECO_ALMOXARIFADO E
    ON E.ID_ENDERECO_ALMOXARIFADO = COALESCE(PA.ID_ENDERECO_ALMOXARIFADO, L.ID_ENDERECO_ALMOXARIFADO)
  JOIN KALDO_MAT.CAMARA C ON C.ID_CAMARA = E.ID_CAMARA
  JOIN KALDO_MAT.ALMOXARIFADO A ON A.CODIGO_ALMOXARIFADO = C.CODIGO_ALMOXARIFADO
  JOIN KALDO_VEN.PARAMETROS PM ON PM.CODIGO_EMPRESA = A.CODIGO_EMPRESA
 WHERE L.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO
   AND COALESCE(L.DATA_IMPRESSA, L.DATA_ETIQUETA, L.DATA_PRODUCAO)
       <= LOCALTIMESTAMP(0) - COALESCE(PR.TEMPO_INCUBACAO, 0) * INTERVAL '1 hour'
   AND PR.PRINCIPAL = 1
   AND PA.SITUACAO IN ('C', 'I')
   AND COALESCE(C.NAO_DISPONIVEL_VENDA, 0) = 0
   AND C.ID_CAMARA IS DISTINCT FROM PM.ID_CAMARA_SEPARACAO
   AND COALESCE(L.EXPEDIDO, 0) = 0
   AND COALESCE(L.CANCELADO, 0) = 0
   AND NOT EXISTS (SELECT 1 FROM KALDO_VEN.LOTE_SEPARACAO_OCORRENCIA O
                    WHERE O.ID_PALLET = L.ID_PALLET AND O.DATA_ESTORNO IS NULL)
   AND NOT EXISTS (SELECT 1 FROM KALDO_VEN.ITEM_RESERVA_PALLET RP WHERE RP.ID_PALLET = L.ID_PALLET)
   AND NOT EXISTS (SELECT 1 FROM KALDO_VEN.ITEM_RESERVA_CAIXA RC WHERE RC.ID_LOTE_ENTRADA = L.ID_LOTE_ENTRADA)
   /*PESQUISA*/)";

} // namespace

// The column is named after the view plus the field, such as cxGrid1DBTableView1ID_PALLET, so a
// field can be added only once per view. Editing is switched off here, and a caller that wants an
// editable column must switch it back on.
TcxGridColumn* Coluna(TcxGridDBTableView* v, const char* campo, const char* titulo, int largura) {
    TcxGridColumn* c = v->CreateColumn(v->Name() + QString::fromLatin1(campo));
    c->DataBinding()->SetFieldName(QString::fromLatin1(campo));
    c->SetCaption(S(titulo));
    c->SetWidth(largura);
    c->Options()->SetEditing(false);
    return c;
}



// SELECIONADO is a constant 0, so every opening starts with nothing ticked. ID_LOTE_ENTRADA closes
// the sort and keeps the order stable among boxes of equal date and address.
QString SqlCaixas() {
    return S("SELECT 0 SELECIONADO, X.* FROM (") + S(kCaixasLivres) +
           S(") X\n ORDER BY X.DATA_PRODUCAO, X.ENDERECO, X.ID_LOTE_ENTRADA");
}

// DISPONIVEL sums what the inner statement gives per box: three boxes of 12.5 give 37.5 when
// FORMA_MOVIMENTACAO is 'L', and otherwise 3, one per box. A pallet without an address of its own
// takes those of its boxes, which is how it can come out on two rows.
QString SqlPallets() {
    return S("SELECT 0 SELECIONADO, X.ID_PALLET, X.CAMARA, X.ENDERECO, min(X.DATA_PRODUCAO) MENOR_DATA_PRODUCAO,\n"
             "       min(X.DATA_VALIDADE) MENOR_DATA_VALIDADE, sum(X.QUANTIDADE) DISPONIVEL\n  FROM (") +
           S(kCaixasLivres) +
           S(") X\n GROUP BY X.ID_PALLET, X.ID_CAMARA, X.CAMARA, X.ID_ENDERECO_ALMOXARIFADO, X.ENDERECO\n"
             " ORDER BY min(X.DATA_PRODUCAO), X.ENDERECO, X.ID_PALLET");
}

Selecao MontaSelecao(TF_DetailGrid5* f, const QString& sql, const char* pesquisa) {
    Selecao s;
    f->B_Grava->SetCaption(QStringLiteral("&Reservar"));
    f->B_Novo->SetVisible(false);
    f->Novo1->SetVisible(false);
    s.Q_Selecao = Make<TQuery>(f, QStringLiteral("Q_Selecao"));
    s.Q_Selecao->SetDatabaseName(QStringLiteral("Data_Base"));
    s.Q_Selecao->SQL().SetText(sql);
    s.Q_Selecao->SetCachedUpdates(true);
    // The ticks are the user's only: nothing is written back.
    s.Upd_Selecao = Make<TUpdateSQL>(f, QStringLiteral("Upd_Selecao"));
    s.Q_Selecao->SetUpdateObject(s.Upd_Selecao);
    s.DS_Selecao = Make<TDataSource>(f, QStringLiteral("DS_Selecao"));
    s.DS_Selecao->SetDataSet(s.Q_Selecao);

    auto* barra = Make<TPanel>(f, f, QStringLiteral("pnlPesquisa"));
    barra->SetAlign(alTop);
    barra->SetHeight(36);
    barra->SetBevelOuter(bvNone);
    barra->SetCaption(QString());
    s.Word_Search = Make<TEdit>(f, barra, QStringLiteral("Word_Search"), TBounds{8, 7, 200, 21});
    s.B_Pesquisa = Make<TButton>(f, barra, QStringLiteral("B_Pesquisa"), TBounds{214, 5, 120, 25});
    s.B_Pesquisa->SetCaption(S(pesquisa));
    s.b_SelecionarTodos = Make<TButton>(f, barra, QStringLiteral("b_SelecionarTodos"), TBounds{346, 5, 110, 25});
    s.b_SelecionarTodos->SetCaption(QStringLiteral("Selecionar Todos"));
    s.b_DesmarcarTodos = Make<TButton>(f, barra, QStringLiteral("b_DesmarcarTodos"), TBounds{460, 5, 110, 25});
    s.b_DesmarcarTodos->SetCaption(QStringLiteral("Desmarcar Todos"));

    s.cxGrid1 = new TcxGrid(f);
    s.cxGrid1->SetName(QStringLiteral("cxGrid1"));
    s.cxGrid1->SetParent(f);
    s.cxGrid1->SetAlign(alClient);
    s.cxGrid1DBTableView1 = s.cxGrid1->CreateView<TcxGridDBTableView>(QStringLiteral("cxGrid1DBTableView1"));
    s.cxGrid1DBTableView1->DataController()->SetDataSource(s.DS_Selecao);
    s.cxGrid1DBTableView1->OptionsView()->SetGroupByBox(false);
    // Coluna makes read-only columns, so the tick column needs its editing turned back on in the
    // next step.
    TcxGridColumn* marca = Coluna(s.cxGrid1DBTableView1, "SELECIONADO", "", 24);
    marca->Options()->SetEditing(true);
    auto* p = marca->SetPropertiesClass<TcxCheckBoxProperties>();
    p->SetValueChecked(1);
    p->SetValueUnchecked(0);
    // The tick is posted on the click itself rather than when the user leaves the row.
    p->SetImmediatePost(true);
    // Enter stays where it is: the dialog moves between controls only by the mouse and Tab.
    f->OnKeyPress = [](TObject*, Char&) {};
    return s;
}

TF_DigitacaoPedidoDetalheProduto* Editor(TF_DetailGrid5* dialogo) {
    // Gives null when the owner is of another type, so callers must test the result.
    return dynamic_cast<TF_DigitacaoPedidoDetalheProduto*>(dialogo->Owner());
}

void Pesquisa(TQuery* q, const QString& original, const QString& texto, const char* coluna, double produto) {
    q->Close();
    // For a blank text this is the final statement: the marker stays in it as an ordinary SQL
    // comment.
    q->SQL().SetText(original);
    const QString t = texto.trimmed();
    if (!t.isEmpty()) {
        QString sql = original;
        // The column expression becomes part of the statement, so it must be a constant from the
        // code; the typed text is only ever bound. Searching 12 binds %12%, which finds 12, 112
        // and 120. The empty ESCAPE makes a backslash an ordinary character, while % and _ typed
        // by the user still act as wildcards.
        sql.replace(QStringLiteral("/*PESQUISA*/"), QStringLiteral("AND %1 LIKE :PESQUISA ESCAPE ''").arg(QString::fromLatin1(coluna)));
        q->SQL().SetText(sql);
        q->ParamByName(QStringLiteral("PESQUISA")).SetAsString(u'%' + t + u'%');
    }
    // Bound after the text is final, because both forms of the statement carry this parameter.
    q->ParamByName(QStringLiteral("SEQUENCIAL_PRODUTO")).SetAsFloat(produto);
    q->Open();
}

void Marca(TcxGridDBTableView* v, TQuery* q, int valor) {
    if (!q->Active()) return;
    if (q->State() == dsEdit) q->Post();
    // Rows inside collapsed groups are not among the view's rows, so everything is expanded first.
    v->ViewData()->Expand(true);
    // By record, not by key: one pallet can show on two rows (two addresses).
    std::vector<int> registros;
    // The record numbers are gathered before any edit, so posting cannot disturb the walk over the
    // grid's rows. Group rows carry no record and are skipped.
    for (int i = 0; i < v->ViewData()->RowCount(); ++i) {
        TcxGridRow row = v->ViewData()->Rows(i);
        if (row->IsData()) registros.push_back(row->RecordIndex());
    }
    for (int r : registros) {
        // RecordIndex counts from 0 and RecNo from 1, so index 0 is record 1.
        q->SetRecNo(r + 1);
        q->Edit();
        q->FieldByName(QStringLiteral("SELECIONADO"))->SetAsInteger(valor);
        q->Post();
    }
}

} // namespace kaldo::reserva_estoque

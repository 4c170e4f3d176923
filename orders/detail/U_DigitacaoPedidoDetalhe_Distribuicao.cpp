// The chain-store distribution of the order detail: the check box, the
// "Distribuição Rede" tab with its banded grid of one quantity column per
// store column of the order, the store dialog's button and the quantity
// checks (no store gets more than the item's quantity in total).
#include "orders/detail/U_DigitacaoPedidoDetalhe.h"

#include "orders/list/U_DigitacaoPedido.h"
#include "orders/shared/U_DigitacaoPedidoDetalhe_Campos.h"
#include "orders/detail/U_DigitacaoPedidoDetalhesRedeLojas.h"
#include "platform/db/db.h"
#include "platform/sys/Formats.h"
#include "platform/ui/ui.h"

#include <vector>

namespace kaldo {

using namespace vcl;
using namespace campos_cabecalho;

namespace {

// Shared by the cell validation and the check before posting, so both refuse with the same words.
QString Excesso() {
    return S("Operação não permitida! A quantidade total distribuída não pode ultrapassar a quantidade do pedido. "
             "Por favor verifique.");
}

// The item rows of the order with their distribution row and product.
QString SqlItemDistribuicao() {
    // Five column lists grow in one loop and are joined in a fixed order below. Each entry except
    // those in total ends with a comma, so total has to come last, where the literal text supplies
    // its alias and comma.
    QString lojas, nomes, razoes, quantidades, total;
    for (int n = 1; n <= TF_DigitacaoPedidoDetalhe::kColunasDistribuicao; ++n) {
        lojas += QStringLiteral("       D.CODIGO_CLIENTE_%1,\n").arg(n);
        nomes += QStringLiteral("       (SELECT C.NOME_FANTAZIA FROM KALDO_FIN.CLIENTE C WHERE C.CODIGO_CLIENTE = D.CODIGO_CLIENTE_%1) "
                                "NOME_FANTASIA_%1,\n")
                     .arg(n);
        // The legal name is selected for the first 15 store columns only; code that reads
        // RAZAO_SOCIAL_n must not go past that.
        if (n <= 15)
            razoes += QStringLiteral("       (SELECT C.RAZAO_SOCIAL FROM KALDO_FIN.CLIENTE C WHERE C.CODIGO_CLIENTE = D.CODIGO_CLIENTE_%1) "
                                     "RAZAO_SOCIAL_%1,\n")
                          .arg(n);
        quantidades += QStringLiteral("       D.QUANTIDADE_%1,\n").arg(n);
        // The prefix is empty for the first term, giving COALESCE(D.QUANTIDADE_1, 0) +
        // COALESCE(D.QUANTIDADE_2, 0) and so on. Without the COALESCE a single empty store would
        // make the whole sum NULL.
        total += QStringLiteral("%1COALESCE(D.QUANTIDADE_%2, 0)").arg(n == 1 ? QString() : QStringLiteral(" + ")).arg(n);
    }
    // The LEFT JOIN keeps items that have no distribution row yet, with NULL stores and
    // quantities. For an unshipped item not sold by unit, QUANTIDADE_ITEM divides by the average
    // weight: 30 at 12 gives 2.5, while 5 at 12 gives less than 1 and is shown as 1. NULLIF turns
    // a zero weight into NULL, which avoids a division by zero and also ends in the ELSE 1.
    return QStringLiteral("SELECT D.ID_PEDIDO_DISTRIBUICAO_REDE,\n") + lojas + nomes + razoes + quantidades +
           QStringLiteral("       ") + total + QStringLiteral(R"( TOTAL_DISTRIBUIDO,
       P.CODIGO_PRODUTO, P.DESCRICAO,
       CASE WHEN I.EXPEDIDO = 1 THEN CASE WHEN COALESCE(I.QUANTIDADE_PESO, 0) = 0 THEN I.QUANTIDADE ELSE I.QUANTIDADE_PESO END
            WHEN I.TIPO_UNIDADE_MEDIDA = 'U' THEN I.QUANTIDADE * COALESCE(I.PESO_MEDIO_ESTOQUE, P.PESO_LIQUIDO, 0)
            ELSE COALESCE(I.QUANTIDADE, 0) END PESO_ITEM,
       CASE WHEN I.EXPEDIDO = 1 THEN CASE WHEN COALESCE(I.QUANTIDADE_EXPEDIDO, 0) = 0 THEN I.QUANTIDADE ELSE I.QUANTIDADE_EXPEDIDO END
            WHEN I.TIPO_UNIDADE_MEDIDA = 'U' THEN COALESCE(I.QUANTIDADE, 1)
            WHEN I.QUANTIDADE / COALESCE(NULLIF(I.PESO_MEDIO_ESTOQUE, 0), NULLIF(P.PESO_LIQUIDO, 0)) >= 1
            THEN I.QUANTIDADE / COALESCE(NULLIF(I.PESO_MEDIO_ESTOQUE, 0), NULLIF(P.PESO_LIQUIDO, 0))
            ELSE 1 END QUANTIDADE_ITEM,
       I.QUANTIDADE,
       CASE I.TIPO_UNIDADE_MEDIDA WHEN 'U' THEN 'UN' WHEN 'P' THEN 'KG' END TIPO_UNIDADE_MEDIDA,
       I.SEQUENCIAL_ITEM_PEDIDO
  FROM KALDO_VEN.ITEM_PEDIDO I
  JOIN KALDO_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
  LEFT JOIN KALDO_VEN.PEDIDO_DISTRIBUICAO_REDE D ON D.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO
 WHERE I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
 ORDER BY I.SEQUENCIAL_ITEM_PEDIDO)");
}

// Writes only the quantities. Store columns are changed by SqlColunaLoja, and TOTAL_DISTRIBUIDO is
// computed by the select, so neither belongs here. The OLD_ prefix binds the key as it was read.
QString SqlModificaDistribuicao() {
    QString s = QStringLiteral("UPDATE KALDO_VEN.PEDIDO_DISTRIBUICAO_REDE SET\n");
    for (int n = 1; n <= TF_DigitacaoPedidoDetalhe::kColunasDistribuicao; ++n)
        s += QStringLiteral("  QUANTIDADE_%1 = :QUANTIDADE_%1%2\n").arg(n).arg(n < TF_DigitacaoPedidoDetalhe::kColunasDistribuicao ? QStringLiteral(",") : QString());
    return s + QStringLiteral(" WHERE ID_PEDIDO_DISTRIBUICAO_REDE = :OLD_ID_PEDIDO_DISTRIBUICAO_REDE");
}

// Runs one statement on a query of its own, leaving the form's datasets alone. Pass loja only for
// SQL that contains :CODIGO_CLIENTE; when it is left out, that parameter is not looked up.
void Executa(const QString& sql, double pedido, const Variant& loja = Variant()) {
    TQuery q(nullptr);
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(sql);
    q.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsFloat(pedido);
    if (loja.isValid()) q.ParamByName(QStringLiteral("CODIGO_CLIENTE")).SetValue(loja);
    q.ExecSQL();
}

} // namespace

// Turns the store columns into rows by pairing each with its number: (D.CODIGO_CLIENTE_1, 1),
// (D.CODIGO_CLIENTE_2, 2) and so on. DISTINCT ON keeps one row per column, the one with the lowest
// distribution ID as the ORDER BY sets it: if rows 10 and 11 hold stores 301 and 405 in column 2,
// the result is 301. With porLoja the caller must also bind :CODIGO_CLIENTE.
QString SqlLocalizaColuna(bool porLoja) {
    QString valores;
    for (int n = 1; n <= TF_DigitacaoPedidoDetalhe::kColunasDistribuicao; ++n)
        valores += QStringLiteral("%1(D.CODIGO_CLIENTE_%2, %2)").arg(n == 1 ? QString() : QStringLiteral(", ")).arg(n);
    return QStringLiteral(R"(SELECT DISTINCT ON (X.COLUNA) X.CODIGO_CLIENTE, X.COLUNA
  FROM KALDO_VEN.PEDIDO_DISTRIBUICAO_REDE D
  JOIN KALDO_VEN.ITEM_PEDIDO I ON I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
 CROSS JOIN LATERAL (VALUES )") +
           valores + QStringLiteral(R"() X (CODIGO_CLIENTE, COLUNA)
 WHERE I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
   AND X.CODIGO_CLIENTE IS NOT NULL)") +
           (porLoja ? QStringLiteral("\n   AND X.CODIGO_CLIENTE = :CODIGO_CLIENTE") : QString()) +
           QStringLiteral("\n ORDER BY X.COLUNA, D.ID_PEDIDO_DISTRIBUICAO_REDE");
}

// NOT EXISTS makes the statement repeatable: a second run adds nothing, and existing rows keep
// their stores and quantities. New rows start with empty store columns, which
// CompletaLinhasDistribuicaoRede then fills.
QString SqlInsereLinhasDistribuicao() {
    return QStringLiteral(R"(INSERT INTO KALDO_VEN.PEDIDO_DISTRIBUICAO_REDE (ID_PEDIDO_DISTRIBUICAO_REDE, SEQUENCIAL_ITEM_PEDIDO)
SELECT nextval('KALDO_VEN.SQ_PEDIDO_DISTRIBUICAO_REDE'), I.SEQUENCIAL_ITEM_PEDIDO
  FROM KALDO_VEN.ITEM_PEDIDO I
 WHERE I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
   AND NOT EXISTS (SELECT 1 FROM KALDO_VEN.PEDIDO_DISTRIBUICAO_REDE D WHERE D.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO)
 ORDER BY I.SEQUENCIAL_ITEM_PEDIDO)");
}

// Store column `coluna` (1 to 50, a number of ours) set to :CODIGO_CLIENTE
// (or cleared) on every distribution row of the order; rows that hold it
// already are not rewritten.
QString SqlColunaLoja(int coluna, bool limpa) {
    return QStringLiteral(R"(UPDATE KALDO_VEN.PEDIDO_DISTRIBUICAO_REDE SET CODIGO_CLIENTE_%1 = %2
 WHERE SEQUENCIAL_ITEM_PEDIDO IN (SELECT I.SEQUENCIAL_ITEM_PEDIDO FROM KALDO_VEN.ITEM_PEDIDO I
                                   WHERE I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO)
   AND CODIGO_CLIENTE_%1 IS DISTINCT FROM %2)")
        .arg(coluna)
        .arg(limpa ? QStringLiteral("NULL") : QStringLiteral("CAST(:CODIGO_CLIENTE AS numeric)"));
}

// Prepares the queries, builds the tab's grid and connects the events. The tab, btnDestinos, the
// queries and the update object have to exist already. All store columns are created once and stay
// hidden; MontaGridDistribuicaoRede only shows, hides and captions them.
void TF_DigitacaoPedidoDetalhe::CriaDistribuicaoRede() {
    Q_ItemDistribuicaoRede->SQL().SetText(SqlItemDistribuicao());
    // Posts go to a local cache, and the joined select is written back through the update object's
    // SQL. Q_ItemDistribuicaoRedeAfterPost is what sends the change to the database.
    Q_ItemDistribuicaoRede->SetCachedUpdates(true);
    Q_ItemDistribuicaoRede->SetUpdateObject(UPD_ItemDistribuicaoRede);
    UPD_ItemDistribuicaoRede->ModifySQL().SetText(SqlModificaDistribuicao());
    Q_LocalizaColuna->SQL().SetText(SqlLocalizaColuna(false));
    DS_ItemDistribuicaoRede = Make<TDataSource>(this, QStringLiteral("DS_ItemDistribuicaoRede"));
    DS_ItemDistribuicaoRede->SetDataSet(Q_ItemDistribuicaoRede);
    // The order list's light-yellow content style of the editable cells.
    cxStyle1 = Make<TcxStyle>(this, QStringLiteral("cxStyle1"));
    cxStyle1->SetColor(static_cast<TColor>(8454143));

    pnlTopDistribuicaoRede = Make<TPanel>(this, tabDistribuicaoRede, QStringLiteral("pnlTopDistribuicaoRede"));
    pnlTopDistribuicaoRede->SetAlign(alTop);
    pnlTopDistribuicaoRede->SetHeight(40);
    pnlTopDistribuicaoRede->SetBevelOuter(bvNone);
    pnlTopDistribuicaoRede->SetCaption(QString());
    btnDestinos->SetParent(pnlTopDistribuicaoRede);
    btnDestinos->SetHint(S("Adicionar Clientes Distribuição"));
    btnDestinos->SetShowHint(true);

    cxGridDistribuicaoRede = new TcxGrid(this);
    cxGridDistribuicaoRede->SetName(QStringLiteral("cxGridDistribuicaoRede"));
    cxGridDistribuicaoRede->SetParent(tabDistribuicaoRede);
    cxGridDistribuicaoRede->SetAlign(alClient);
    auto* v = cxGridDistribuicaoRedeDBBTV =
        cxGridDistribuicaoRede->CreateView<TcxGridDBBandedTableView>(QStringLiteral("cxGridDistribuicaoRedeDBBTV"));
    v->DataController()->SetDataSource(DS_ItemDistribuicaoRede);
    v->OptionsView()->SetGroupByBox(false);
    v->OptionsView()->SetHeaderHeight(32);
    // Rows come from SqlInsereLinhasDistribuicao, one per order item, so the grid may neither add
    // nor remove any.
    v->OptionsData()->SetInserting(false);
    v->OptionsData()->SetDeleting(false);
    v->OptionsBehavior()->SetGoToNextCellOnEnter(true);
    v->OptionsBehavior()->SetFocusFirstCellOnNewRecord(true);
    v->DataController()->SetImmediatePost(true);
    TcxGridBand* produto = v->Bands()->Add();
    produto->SetFixedKind(fkLeft);
    // The sum of the fixed column widths below: 60 + 211 + 60 + 70 + 40 + 90 = 531. A change to
    // one of them belongs here and in MontaGridDistribuicaoRede too.
    produto->SetWidth(531);
    TcxGridBand* distribuicao = v->Bands()->Add();
    distribuicao->SetCaption(S("Distribuição"));
    // Wider than the window with many stores: the caption stays in sight.
    distribuicao->SetHeaderAlignmentHorz(taLeftJustify);
    // Band 0 holds the fixed product data and band 1 the quantities. Moving, filtering and
    // grouping are turned off for all the columns made here, so a column keeps the place that ties
    // it to its store number.
    const auto coluna = [v](const QString& nome, const char* campo, const QString& caption, int banda, int largura) {
        auto* c = static_cast<TcxGridBandedColumn*>(v->CreateColumn(nome));
        c->DataBinding()->SetFieldName(QString::fromLatin1(campo));
        c->SetCaption(caption);
        c->SetWidth(largura);
        c->Position()->SetBandIndex(banda);
        c->Options()->SetMoving(false);
        c->Options()->SetFiltering(false);
        c->Options()->SetGrouping(false);
        return c;
    };
    const QString base = QStringLiteral("cxGridDistribuicaoRedeDBBTV");
    const struct {
        const char* campo;
        const char* caption;
        int largura;
    } fixas[] = {{"CODIGO_PRODUTO", "Produto", 60},  {"DESCRICAO", "Descrição", 211},   {"QUANTIDADE_ITEM", "Qtde", 60},
                 {"PESO_ITEM", "Peso", 70},           {"TIPO_UNIDADE_MEDIDA", "Und.", 40}, {"TOTAL_DISTRIBUIDO", "Total   Distribuido", 90}};
    for (const auto& f : fixas) {
        auto* c = coluna(base + QString::fromLatin1(f.campo), f.campo, S(f.caption), 0, f.largura);
        c->Options()->SetEditing(false);
        c->Options()->SetHorzSizing(false);
    }
    cxGridDistribuicaoRedeDBBTVID_PEDIDO_DISTRIBUICAO_REDE =
        coluna(base + QStringLiteral("ID_PEDIDO_DISTRIBUICAO_REDE"), "ID_PEDIDO_DISTRIBUICAO_REDE", QStringLiteral("ID"), 1, 60);
    // The key is kept as a hidden column of the distribution band and cannot be edited.
    cxGridDistribuicaoRedeDBBTVID_PEDIDO_DISTRIBUICAO_REDE->SetVisible(false);
    cxGridDistribuicaoRedeDBBTVID_PEDIDO_DISTRIBUICAO_REDE->Options()->SetEditing(false);
    for (int n = 1; n <= kColunasDistribuicao; ++n) {
        // A named array, because coluna receives a bare pointer into it that has to stay valid
        // during the call.
        const QByteArray campo = QByteArrayLiteral("QUANTIDADE_") + QByteArray::number(n);
        auto* c = coluna(base + QString::fromLatin1(campo), campo.constData(), QString(), 1, 100);
        auto* p = c->SetPropertiesClass<TcxCurrencyEditProperties>();
        p->SetDisplayFormat(QStringLiteral(",0.000;-,0.000"));
        p->SetAlignment(taCenter);
        c->SetHeaderAlignmentHorz(taCenter);
        c->Styles()->SetContent(cxStyle1);
        // No store is known yet, so the caption is empty and the column hidden until the grid is
        // assembled for an order.
        c->SetVisible(false);
        // The event does not say which store column it concerns, so n is captured by value, one
        // copy per column. Capturing it by reference would leave the handlers with a dead loop
        // variable.
        p->OnValidate = [this, n](TObject* s, Variant& valor, QString& texto, bool& erro) {
            cxGridDistribuicaoRedeDBBTVQUANTIDADEPropertiesValidate(n, s, valor, texto, erro);
        };
        // Store numbers start at 1 and the array at 0; the same n - 1 is used when the columns are
        // shown.
        cxGridDistribuicaoRedeDBBTVQUANTIDADE[n - 1] = c;
    }
    // An empty band would still draw its header, so it stays hidden until at least one store has a
    // column.
    distribuicao->SetVisible(false);

    ckbDistribuicaoRede->OnClick = Method(this, &TF_DigitacaoPedidoDetalhe::ckbDistribuicaoRedeClick);
    btnDestinos->OnClick = Method(this, &TF_DigitacaoPedidoDetalhe::btnDestinosClick);
    Q_ItemDistribuicaoRede->AfterOpen = Method(this, &TF_DigitacaoPedidoDetalhe::Q_ItemDistribuicaoRedeAfterOpen);
    Q_ItemDistribuicaoRede->BeforePost = Method(this, &TF_DigitacaoPedidoDetalhe::Q_ItemDistribuicaoRedeBeforePost);
    Q_ItemDistribuicaoRede->AfterPost = Method(this, &TF_DigitacaoPedidoDetalhe::Q_ItemDistribuicaoRedeAfterPost);
    cxGridDistribuicaoRede->OnExit = Method(this, &TF_DigitacaoPedidoDetalhe::cxGridDistribuicaoRedeExit);
}

void TF_DigitacaoPedidoDetalhe::AbreItemDistribuicaoRede() {
    // Closed first because the parameter must be set before the query runs; opening it again also
    // reads the rows afresh for the current order.
    Q_ItemDistribuicaoRede->Close();
    Q_ItemDistribuicaoRede->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsFloat(Numero(MainTable, "SEQUENCIAL_PEDIDO"));
    Q_ItemDistribuicaoRede->Open();
}

void TF_DigitacaoPedidoDetalhe::MostraDistribuicaoRede() {
    // The order's flag is the source here and the box follows it. A NULL flag counts as not
    // distributed.
    const bool distribuida = Numero(MainTable, "DISTRIBUICAO_REDE") == 1;
    // Assigned only on a difference, so an unchanged box raises no click event and
    // ckbDistribuicaoRedeClick has no work to do.
    if (ckbDistribuicaoRede->Checked() != distribuida) ckbDistribuicaoRede->SetChecked(distribuida);
    if (distribuida) AbreItemDistribuicaoRede();
    tabDistribuicaoRede->SetTabVisible(distribuida);
}

void TF_DigitacaoPedidoDetalhe::HabilitaColunasDistribuicao(bool editaveis) {
    // Affects only the quantity columns; the product columns are read-only from their creation.
    for (TcxGridColumn* c : cxGridDistribuicaoRedeDBBTVQUANTIDADE) c->Options()->SetEditing(editaveis);
}

// The flag follows the box; the rows stay as they are.
void TF_DigitacaoPedidoDetalhe::ckbDistribuicaoRedeClick(TObject*) {
    // Programmatic changes can also arrive here, so the handler does nothing while the form is
    // being destroyed or while the box is disabled.
    if (Destroying() || !ckbDistribuicaoRede->Enabled()) return;
    const bool marcada = ckbDistribuicaoRede->Checked();
    // Outside edit mode the flag is not written, yet the tab still opens or closes with the box.
    if (PedidoEditando()) Atribui(MainTable, "DISTRIBUICAO_REDE", Variant(marcada ? 1 : 0));
    if (marcada) {
        tabDistribuicaoRede->SetTabVisible(true);
        AbreItemDistribuicaoRede();
    } else {
        Q_ItemDistribuicaoRede->Close();
        tabDistribuicaoRede->SetTabVisible(false);
    }
}

void TF_DigitacaoPedidoDetalhe::btnDestinosClick(TObject*) {
    // An order under edit goes through Grava before the dialog opens, then back to edit mode so
    // the user can carry on. An error in Grava leaves the method before any dialog is created.
    if (PedidoEditando()) {
        Grava();
        MainTable->Edit();
    }
    F_DigitacaoPedidoDetalhesRedeLojas = CreateForm<TF_DigitacaoPedidoDetalhesRedeLojas>(this);
    // The global is emptied before the form is freed, so nothing that checks it during the
    // destruction finds a form that is going away.
    const auto libera = [] {
        TF_DigitacaoPedidoDetalhesRedeLojas* d = F_DigitacaoPedidoDetalhesRedeLojas;
        F_DigitacaoPedidoDetalhesRedeLojas = nullptr;
        if (d) d->Free();
    };
    try {
        F_DigitacaoPedidoDetalhesRedeLojas->ShowModal();
    } catch (...) {
        // Released and rebuilt however the dialog ended; its error is the one reported.
        libera();
        // The inner try keeps an error of the rebuild from replacing the one the dialog raised;
        // the throw below then passes on the original.
        try {
            MontaGridDistribuicaoRede();
        } catch (...) {
        }
        throw;
    }
    libera();
    // After a normal close, an error of the rebuild is not swallowed but reaches the user.
    MontaGridDistribuicaoRede();
}

// Every item gets its row; the rows get the order's stores (not on a cancelled order).
void TF_DigitacaoPedidoDetalhe::CompletaLinhasDistribuicaoRede() {
    const double pedido = Numero(MainTable, "SEQUENCIAL_PEDIDO");
    // Comes before the search for stores, so that items added since the last run have a row that
    // the loop below can fill.
    Executa(SqlInsereLinhasDistribuicao(), pedido);
    Q_LocalizaColuna->Close();
    Q_LocalizaColuna->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsFloat(pedido);
    Q_LocalizaColuna->Open();
    // A cancelled order still gets its missing rows and an open Q_LocalizaColuna; only the copying
    // of stores is left out.
    if (Texto(MainTable, "SITUACAO") == QStringLiteral("C")) return;
    // The pairs are copied out first, so the updates do not run while the result they come from is
    // still being walked.
    std::vector<std::pair<Variant, int>> pares;
    for (Q_LocalizaColuna->First(); !Q_LocalizaColuna->Eof(); Q_LocalizaColuna->Next())
        pares.emplace_back(Q_LocalizaColuna->FieldByName(QStringLiteral("CODIGO_CLIENTE"))->Value(),
                           Q_LocalizaColuna->FieldByName(QStringLiteral("COLUNA"))->AsInteger());
    // Writes the store found for each column to the order's other rows. For example, store 301 in
    // column 2 of the first row also lands in column 2 of a row just inserted. The range test
    // matters because n becomes part of a column name in the SQL.
    for (const auto& [loja, n] : pares)
        if (n >= 1 && n <= kColunasDistribuicao) Executa(SqlColunaLoja(n, false), pedido, loja);
}

// One visible quantity column per store column in use, captioned from the first row.
void TF_DigitacaoPedidoDetalhe::MontaGridDistribuicaoRede() {
    // Has to run before the query is opened, since the captions come from the first row alone and
    // that row must already hold the order's stores.
    CompletaLinhasDistribuicaoRede();
    AbreItemDistribuicaoRede();
    TcxGridDBBandedTableView* v = cxGridDistribuicaoRedeDBBTV;
    // Holds back redrawing while columns are switched; the matching EndUpdate closes the method.
    v->BeginUpdate();
    // Starts from nothing visible, so the columns of a previous order or of a removed store do not
    // linger.
    for (TcxGridColumn* c : cxGridDistribuicaoRedeDBBTVQUANTIDADE) c->SetVisible(false);
    v->Bands()->Items(0)->SetWidth(531);
    v->Bands()->Items(1)->SetVisible(false);
    int visiveis = 0;
    if (Q_ItemDistribuicaoRede->Active() && !Q_ItemDistribuicaoRede->IsEmpty()) {
        Q_ItemDistribuicaoRede->First();
        for (int n = 1; n <= kColunasDistribuicao; ++n) {
            TField* loja = Q_ItemDistribuicaoRede->FieldByName(QStringLiteral("CODIGO_CLIENTE_%1").arg(n));
            // Stores need not fill the columns without gaps; with columns 1 and 3 in use, the
            // second stays hidden and the others keep their own numbers.
            if (loja->IsNull()) continue;
            const QString nome = Q_ItemDistribuicaoRede->FieldByName(QStringLiteral("NOME_FANTASIA_%1").arg(n))->AsString();
            TcxGridColumn* c = cxGridDistribuicaoRedeDBBTVQUANTIDADE[n - 1];
            // The carriage return puts the store code on the first header line and up to 11
            // characters of its trade name on the second; the header height of 32 leaves room for
            // both.
            c->SetCaption(loja->AsString() + QLatin1Char('\r') + nome.left(11));
            c->SetVisible(true);
            ++visiveis;
        }
    }
    if (visiveis > 0) {
        v->Bands()->Items(1)->SetVisible(true);
        v->OptionsView()->SetColumnAutoWidth(false);
        // Three visible stores give a band of 240. Automatic width is off so that many stores
        // scroll instead of being squeezed into the window.
        v->Bands()->Items(1)->SetWidth(80 * visiveis);
    }
    v->EndUpdate();
}

// The row total with column `coluna` taking `novoValor` (empty counts 0).
double TF_DigitacaoPedidoDetalhe::calculaTotalDistribuido(const Variant& novoValor, int coluna) {
    // Without an open, non-empty query there is no current row to add up, and 0 passes the check
    // against the item's quantity.
    if (!Q_ItemDistribuicaoRede->Active() || Q_ItemDistribuicaoRede->IsEmpty()) return 0;
    double novo = 0;
    if (novoValor.isValid() && !novoValor.isNull()) {
        const QString texto = novoValor.toString().trimmed();
        // The editor may hand over text or a number. Text is read by StrToFloat, and blank text is
        // left at 0 rather than passed to it.
        if (!texto.isEmpty()) novo = novoValor.typeId() == QMetaType::QString ? StrToFloat(texto) : novoValor.toDouble();
    }
    double total = 0;
    for (int n = 1; n <= kColunasDistribuicao; ++n) {
        // The column under edit still holds its old value in the dataset, so it is replaced rather
        // than added: with 10, 5 and 2 stored, entering 8 in column 2 gives 10 + 8 + 2 = 20.
        if (n == coluna) total += novo;
        else total += Numero(Q_ItemDistribuicaoRede, QStringLiteral("QUANTIDADE_%1").arg(n).toLatin1().constData());
    }
    return total;
}

// A total equal to the item's quantity is accepted.
void TF_DigitacaoPedidoDetalhe::cxGridDistribuicaoRedeDBBTVQUANTIDADEPropertiesValidate(int coluna, TObject*,
                                                                                       Variant& DisplayValue,
                                                                                       QString& ErrorText, bool& Error) {
    // The comparison uses the item's QUANTIDADE as stored, not the derived QUANTIDADE_ITEM shown
    // in the "Qtde" column. Setting Error rejects the cell's value with ErrorText as the message.
    if (calculaTotalDistribuido(DisplayValue, coluna) > Numero(Q_ItemDistribuicaoRede, "QUANTIDADE")) {
        ErrorText = Excesso();
        Error = true;
    }
}

void TF_DigitacaoPedidoDetalhe::Q_ItemDistribuicaoRedeAfterOpen(TDataSet* DataSet) {
    // The formats are applied at each opening, and a field that is absent or not numeric is
    // skipped by the cast.
    for (const char* c : {"TOTAL_DISTRIBUIDO", "PESO_ITEM"})
        if (auto* f = dynamic_cast<TNumericField*>(DataSet->FindField(QString::fromLatin1(c))))
            f->SetDisplayFormat(QStringLiteral("###,###0.000"));
    if (auto* f = dynamic_cast<TNumericField*>(DataSet->FindField(QStringLiteral("QUANTIDADE_ITEM"))))
        f->SetDisplayFormat(QStringLiteral("###,##0.#"));
}

// No row may distribute more than its item's quantity.
void TF_DigitacaoPedidoDetalhe::Q_ItemDistribuicaoRedeBeforePost(TDataSet* DataSet) {
    // Adds up the values in the record itself, so it also covers a post that did not come from a
    // validated cell, such as the one made when the grid loses focus.
    double total = 0;
    for (int n = 1; n <= kColunasDistribuicao; ++n)
        total += Numero(DataSet, QStringLiteral("QUANTIDADE_%1").arg(n).toLatin1().constData());
    if (Numero(DataSet, "QUANTIDADE") < total) {
        MessageDlg(Excesso(), mtError, TMsgDlgButtons() << mbOK);
        TcxGridTableController* c = cxGridDistribuicaoRedeDBBTV->Controller();
        // Moves the focus one column to the left, towards the quantity to correct; at the first
        // column it stays where it is.
        if (c->FocusedColumnIndex() > 0) c->SetFocusedColumnIndex(c->FocusedColumnIndex() - 1);
        // Stops the post silently after the message, so AfterPost does not run and nothing is sent
        // to the database. The row stays in edit.
        Abort();
    }
    // The sum shown was computed by the select and would be out of date; setting it here refreshes
    // the "Total   Distribuido" column without opening the query again.
    Atribui(DataSet, "TOTAL_DISTRIBUIDO", Variant(total));
}

void TF_DigitacaoPedidoDetalhe::Q_ItemDistribuicaoRedeAfterPost(TDataSet*) {
    // ApplyUpdates sends the cached change through the update object, and CommitUpdates then
    // empties the cache. The order matters: committing first would discard the pending change
    // unsent.
    Q_ItemDistribuicaoRede->ApplyUpdates();
    Q_ItemDistribuicaoRede->CommitUpdates();
}

void TF_DigitacaoPedidoDetalhe::cxGridDistribuicaoRedeExit(TObject*) {
    // A row still in edit is posted when the user leaves the grid, which runs the total check and
    // the write to the database. Outside edit mode a Post would be an error, hence the test.
    if (Q_ItemDistribuicaoRede->State() == dsEdit) Q_ItemDistribuicaoRede->Post();
}

} // namespace kaldo

/*
 * Shows the stores of the current order's chain with a checkbox each and, on confirmation, gives
 * ticked stores a numbered column in the order's distribution and takes it from unticked ones.
 * FormShow loads the list for the order open in F_DigitacaoPedidoDetalhe, with SELECIONADO and
 * OLD_SELECAO starting equal. Ticking changes only SELECIONADO in memory and the running count
 * qtdeAdicionada. Confirming posts the pending row, then GravaLojasSelecionadas compares the two
 * fields store by store and writes the differences in one transaction. The order screen must still
 * be open then, because PedidoAtual takes the order number from it.
 */
#include "orders/detail/U_DigitacaoPedidoDetalhesRedeLojas.h"

#include "forms/base/C_Global_Form.h"
#include "forms/base/C_Global_Form5.h"
#include "orders/detail/U_DigitacaoPedidoDetalhe.h"
#include "platform/db/db.h"
#include "platform/ui/ui.h"

#include <set>
#include <vector>

namespace kaldo {

using namespace vcl;

TF_DigitacaoPedidoDetalhesRedeLojas* F_DigitacaoPedidoDetalhesRedeLojas = nullptr;

namespace {

QString S(const char* t) { return QString::fromUtf8(t); }

// The stores of the order's chain (the clients of the order client's head
// office, or of the client itself when it is the head office) with the
// store column each holds and its blocking situation.
QString SqlRedesLojas() {
    // The raw string starts with the parenthesis that closes the COLUNAS block. A store may hold
    // several columns, so min() keeps it to one row. QTDE_ADICIONADA counts each store once,
    // includes stores outside the chain and is the same on every row. The latest history entry
    // decides the situation, and a store without history counts as 'D'. The sort puts stores that
    // hold a column before those that don't, which GravaLojasSelecionadas relies on to free
    // columns before it hands them out.
    return QStringLiteral("WITH COLUNAS AS (") + SqlLocalizaColuna(false) + QStringLiteral(R"()
SELECT CASE WHEN L.COLUNA IS NULL THEN 0 ELSE 1 END SELECIONADO,
       CASE WHEN L.COLUNA IS NULL THEN 0 ELSE 1 END OLD_SELECAO,
       (SELECT count(DISTINCT U.CODIGO_CLIENTE) FROM COLUNAS U) QTDE_ADICIONADA,
       L.COLUNA, C.CODIGO_CLIENTE, C.CGC, C.NOME_FANTAZIA, C.RAZAO_SOCIAL, S.SITUACAO_CLIENTE,
       CASE WHEN S.SITUACAO_CLIENTE = 'B' THEN 'Bloqueado' ELSE 'Desbloqueado' END DESCRICAO_SIT_CLIENTE
  FROM KALDO_VEN.PEDIDO P
  JOIN KALDO_FIN.CLIENTE CP ON CP.CODIGO_CLIENTE = P.CODIGO_CLIENTE
  JOIN KALDO_FIN.CLIENTE C ON C.CGC_MATRIZ = COALESCE(CP.CGC_MATRIZ, CP.CGC)
  LEFT JOIN (SELECT U.CODIGO_CLIENTE, min(U.COLUNA) COLUNA FROM COLUNAS U GROUP BY U.CODIGO_CLIENTE) L
         ON L.CODIGO_CLIENTE = C.CODIGO_CLIENTE
 CROSS JOIN LATERAL (SELECT COALESCE((SELECT H.TIPO FROM KALDO_FIN.HISTORICO_BLOQUEIO_CLIENTE H
                                       WHERE H.CODIGO_CLIENTE = C.CODIGO_CLIENTE
                                       ORDER BY H.DATA DESC NULLS LAST, H.ID_HISTORICO_BLOQUEIO DESC LIMIT 1), 'D')
                            SITUACAO_CLIENTE) S
 WHERE P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
 ORDER BY COALESCE(L.COLUNA, 9999), C.RAZAO_SOCIAL, C.CODIGO_CLIENTE)");
}

// Removes the distribution rows of every item of the order, for the case where no store is left.
const char* kExcluiDistribuicao = R"(DELETE FROM KALDO_VEN.PEDIDO_DISTRIBUICAO_REDE
 WHERE SEQUENCIAL_ITEM_PEDIDO IN (SELECT I.SEQUENCIAL_ITEM_PEDIDO FROM KALDO_VEN.ITEM_PEDIDO I
                                   WHERE I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO))";

// Runs one statement for the order. The store is optional: an invalid Variant, the default, leaves
// CODIGO_CLIENTE unbound, for statements that have no such parameter.
void Executa(const QString& sql, double pedido, const Variant& loja = Variant()) {
    TQuery q(nullptr);
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(sql);
    q.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsFloat(pedido);
    if (loja.isValid()) q.ParamByName(QStringLiteral("CODIGO_CLIENTE")).SetValue(loja);
    q.ExecSQL();
}

// Reads null as 0. For COLUNA this makes 0 mean "no column", which is unambiguous because assigned
// columns start at 1.
int Inteiro(TDataSet* d, const char* campo) {
    TField* f = d->FieldByName(QString::fromLatin1(campo));
    return f->IsNull() ? 0 : f->AsInteger();
}

// Raises an exception when the order screen or its table is absent, so a save stops before its
// transaction begins. FormShow tests the same condition first and so opens without the error.
double PedidoAtual() {
    if (!F_DigitacaoPedidoDetalhe || !F_DigitacaoPedidoDetalhe->MainTable)
        throw Exception(S("O pedido não está aberto."));
    return F_DigitacaoPedidoDetalhe->MainTable->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->AsFloat();
}

} // namespace

TF_DigitacaoPedidoDetalhesRedeLojas::TF_DigitacaoPedidoDetalhesRedeLojas(TComponent* owner) : TF_Single_Form5(owner) {
    SetName(QStringLiteral("F_DigitacaoPedidoDetalhesRedeLojas"));
    SetCaption(QStringLiteral("Redes Lojas"));
    SetClientWidth(999);
    SetClientHeight(459);
    SetPosition(poScreenCenter);
    ToolButton1 = NovoDivisorToolBar(this, ToolBar1, QStringLiteral("ToolButton1"));
    B_Adicionar = NovoBotaoToolBar5(this, ToolBar1, QStringLiteral("B_Adicionar"), QStringLiteral("&Confirmar"),
                                    QStringLiteral("Adicionar Lojas Selecionadas"), 75);
    B_Adicionar->Font()->SetColor(clNavy);
    B_Adicionar->Font()->SetStyle(TFontStyles() << fsBold);

    Q_RedesLojas = Make<TQuery>(this, QStringLiteral("Q_RedesLojas"));
    Q_RedesLojas->SetDatabaseName(QStringLiteral("Data_Base"));
    Q_RedesLojas->SQL().SetText(SqlRedesLojas());
    Q_RedesLojas->SetCachedUpdates(true);
    // No statements: the ticks stay in memory until "&Confirmar" writes them.
    UPD_RedesLojas = Make<TUpdateSQL>(this, QStringLiteral("UPD_RedesLojas"));
    Q_RedesLojas->SetUpdateObject(UPD_RedesLojas);
    DS_RedesLojas = Make<TDataSource>(this, QStringLiteral("DS_RedesLojas"));
    DS_RedesLojas->SetDataSet(Q_RedesLojas);
    Q_LocalizaColuna = Make<TQuery>(this, QStringLiteral("Q_LocalizaColuna"));
    Q_LocalizaColuna->SetDatabaseName(QStringLiteral("Data_Base"));
    // Looks up the column of a single store, so it also needs CODIGO_CLIENTE. The false form used
    // elsewhere lists the columns of all the order's stores.
    Q_LocalizaColuna->SQL().SetText(SqlLocalizaColuna(true));

    cxGridRedesLojas = new TcxGrid(this);
    cxGridRedesLojas->SetName(QStringLiteral("cxGridRedesLojas"));
    cxGridRedesLojas->SetParent(this);
    cxGridRedesLojas->SetAlign(alClient);
    auto* v = cxGridRedesLojasDBTV = cxGridRedesLojas->CreateView<TcxGridDBTableView>(QStringLiteral("cxGridRedesLojasDBTV"));
    v->DataController()->SetDataSource(DS_RedesLojas);
    v->OptionsView()->SetGroupByBox(false);
    v->OptionsView()->SetColumnAutoWidth(true);
    v->OptionsData()->SetInserting(false);
    v->OptionsData()->SetDeleting(false);
    // Columns are created read-only, fixed in place and without a filter; SELECIONADO alone gets
    // editing switched back on below. The grid column's name is the view's name followed by the
    // field's.
    const auto coluna = [v](const char* campo, const char* caption, int largura) {
        TcxGridColumn* c = v->CreateColumn(v->Name() + QString::fromLatin1(campo));
        c->DataBinding()->SetFieldName(QString::fromLatin1(campo));
        c->SetCaption(S(caption));
        c->SetWidth(largura);
        c->Options()->SetEditing(false);
        c->Options()->SetMoving(false);
        c->Options()->SetFiltering(false);
        return c;
    };
    cxGridRedesLojasDBTVSELECIONADO = coluna("SELECIONADO", "", 24);
    cxGridRedesLojasDBTVSELECIONADO->Options()->SetEditing(true);
    auto* marca = cxGridRedesLojasDBTVSELECIONADO->SetPropertiesClass<TcxCheckBoxProperties>();
    // These values must match the 1 and 0 that the query yields and that the change handler and
    // the save compare against.
    marca->SetValueChecked(1);
    marca->SetValueUnchecked(0);
    // The change handler reads the tick from the dataset field, not from the editor, so the value
    // has to reach the field at once.
    marca->SetImmediatePost(true);
    cxGridRedesLojasDBTVOLD_SELECAO = coluna("OLD_SELECAO", "OLD_SELECAO", 40);
    cxGridRedesLojasDBTVCOLUNA = coluna("COLUNA", "COLUNA", 40);
    cxGridRedesLojasDBTVSITUACAO_CLIENTE = coluna("SITUACAO_CLIENTE", "SITUACAO_CLIENTE", 40);
    for (TcxGridColumn* c : {cxGridRedesLojasDBTVOLD_SELECAO, cxGridRedesLojasDBTVCOLUNA, cxGridRedesLojasDBTVSITUACAO_CLIENTE})
        c->SetVisible(false);
    cxGridRedesLojasDBTVCODIGO_CLIENTE = coluna("CODIGO_CLIENTE", "Código", 70);
    cxGridRedesLojasDBTVCGC = coluna("CGC", "CNPJ", 130);
    cxGridRedesLojasDBTVNOME_FANTAZIA = coluna("NOME_FANTAZIA", "Fantasia", 250);
    cxGridRedesLojasDBTVRAZAO_SOCIAL = coluna("RAZAO_SOCIAL", "Razão Social", 350);
    cxGridRedesLojasDBTVDESCRICAO_SIT_CLIENTE = coluna("DESCRICAO_SIT_CLIENTE", "Situação", 100);

    marca->OnEditValueChanged = Method(this, &TF_DigitacaoPedidoDetalhesRedeLojas::cxGridRedesLojasDBTVSELECIONADOPropertiesChange);
    v->OnCustomDrawCell = [this](TcxCustomGridTableView* s, TcxCanvas* c, TcxGridTableDataCellViewInfo* i, bool& d) {
        cxGridRedesLojasDBTVCustomDrawCell(s, c, i, d);
    };
    B_Adicionar->OnClick = Method(this, &TF_DigitacaoPedidoDetalhesRedeLojas::B_AdicionarClick);
    OnShow = Method(this, &TF_DigitacaoPedidoDetalhesRedeLojas::FormShow);
}

TF_DigitacaoPedidoDetalhesRedeLojas::~TF_DigitacaoPedidoDetalhesRedeLojas() {
    // Clears the global only when it still points to this instance, so destroying one form can't
    // wipe the pointer to another.
    if (F_DigitacaoPedidoDetalhesRedeLojas == this) F_DigitacaoPedidoDetalhesRedeLojas = nullptr;
}

void TF_DigitacaoPedidoDetalhesRedeLojas::FormShow(TObject* Sender) {
    TF_Single_Form5::FormShow(Sender);
    ToolButton1->SetLeft(0);
    B_Adicionar->SetLeft(ToolButton1->Left() + ToolButton1->Width() + 1);
    B_Sair->SetLeft(B_Adicionar->Left() + B_Adicionar->Width() + 1);
    // Closing and reopening on each show drops ticks left from an earlier visit and picks up the
    // current order.
    Q_RedesLojas->Close();
    // Without the order screen the list is empty (and nothing can be confirmed).
    const bool pedido = F_DigitacaoPedidoDetalhe && F_DigitacaoPedidoDetalhe->MainTable;
    Q_RedesLojas->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsFloat(pedido ? PedidoAtual() : 0);
    Q_RedesLojas->Open();
    // Every row carries the same total, so the first row is enough. An empty list has no row to
    // read and starts at 0.
    qtdeAdicionada = Q_RedesLojas->IsEmpty() ? 0 : Inteiro(Q_RedesLojas, "QTDE_ADICIONADA");
}

// Counts the ticks and refuses blocked stores and a 51st; the new state is
// already in SELECIONADO.
void TF_DigitacaoPedidoDetalhesRedeLojas::cxGridRedesLojasDBTVSELECIONADOPropertiesChange(TObject*) {
    TField* selecionado = Q_RedesLojas->FieldByName(QStringLiteral("SELECIONADO"));
    // A cleared tick lowers the count and needs no further check; null leaves the count alone.
    if (selecionado->IsNull() || selecionado->AsInteger() != 1) {
        if (!selecionado->IsNull() && selecionado->AsInteger() == 0) --qtdeAdicionada;
        return;
    }
    // Abort raises a silent exception, so recusa never returns to its caller: a refused store
    // doesn't reach the next check or the increment.
    const auto recusa = [&](const char* texto) {
        MessageDlg(S(texto), mtError, TMsgDlgButtons() << mbOK);
        selecionado->SetAsInteger(0);
        Q_RedesLojas->Cancel();
        Abort();
    };
    if (Q_RedesLojas->FieldByName(QStringLiteral("SITUACAO_CLIENTE"))->AsString() == QStringLiteral("B"))
        recusa("ATENÇÃO! O Cliente está Bloqueado. Por favor verifique.");
    // The count doesn't yet include this store, hence the + 1: with 49 counted, 50 passes; with 50
    // counted, 51 is refused.
    if (qtdeAdicionada + 1 > TF_DigitacaoPedidoDetalhe::kColunasDistribuicao)
        recusa("ATENÇÃO! É permitido selecionar apenas 50 Lojas para a distribuição. Por favor verifique.");
    ++qtdeAdicionada;
}

void TF_DigitacaoPedidoDetalhesRedeLojas::B_AdicionarClick(TObject* Sender) {
    // A tick may still sit in a row being edited, so it is posted before the save reads the rows.
    // If the save raises an exception, the closing call is skipped and the form stays open with
    // its ticks.
    if (Q_RedesLojas->State() == dsEdit) Q_RedesLojas->Post();
    GravaLojasSelecionadas();
    B_SairClick(Sender);
}

// Writes the ticks in one transaction: a failure keeps the distribution as it
// was. A newly ticked store takes the first store column still free.
void TF_DigitacaoPedidoDetalhesRedeLojas::GravaLojasSelecionadas() {
    const double pedido = PedidoAtual();
    TTransaction t(DatabaseByName(QStringLiteral("Data_Base")));
    // The count started from all stores in the distribution, including any not listed, so zero
    // means none remains and the rows can go altogether.
    if (qtdeAdicionada == 0) {
        Executa(S(kExcluiDistribuicao), pedido);
        t.Commit();
        return;
    }
    Executa(SqlInsereLinhasDistribuicao(), pedido);
    // Columns in use, read inside the transaction and kept in step below as columns are freed and
    // taken.
    std::set<int> ocupadas;
    {
        TQuery q(nullptr);
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        q.SQL().SetText(SqlLocalizaColuna(false));
        q.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsFloat(pedido);
        q.Open();
        for (; !q.Eof(); q.Next()) ocupadas.insert(q.FieldByName(QStringLiteral("COLUNA"))->AsInteger());
    }
    struct Loja {
        Variant codigo;
        int antes, agora;
    };
    std::vector<Loja> lojas;
    // Copies each row's code and its before and after ticks, so the writing loop works on plain
    // values and not on the dataset.
    for (int i = 0; i < Q_RedesLojas->RecordCount(); ++i) {
        TPeekScope linha = TPeekScope::OtherRow(Q_RedesLojas, i);
        lojas.push_back({Q_RedesLojas->FieldByName(QStringLiteral("CODIGO_CLIENTE"))->Value(), Inteiro(Q_RedesLojas, "OLD_SELECAO"),
                         Inteiro(Q_RedesLojas, "SELECIONADO")});
    }
    // Queries afresh on each call, so it sees the changes made so far in this transaction; returns
    // 0 when the store has no column.
    const auto coluna = [&](const Variant& loja) {
        Q_LocalizaColuna->Close();
        Q_LocalizaColuna->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsFloat(pedido);
        Q_LocalizaColuna->ParamByName(QStringLiteral("CODIGO_CLIENTE")).SetValue(loja);
        Q_LocalizaColuna->Open();
        return Q_LocalizaColuna->IsEmpty() ? 0 : Inteiro(Q_LocalizaColuna, "COLUNA");
    };
    // Stores whose tick didn't change are skipped.
    for (const Loja& l : lojas) {
        if (l.antes == 1 && l.agora == 0) {
            // Its quantities stay in the column.
            for (int n = coluna(l.codigo); n > 0; n = coluna(l.codigo)) {
                // Repeats because a store may hold several columns: one in 3 and 7 is released
                // from both before coluna returns 0. The loop ends only because this statement
                // takes the store out of column n.
                Executa(SqlColunaLoja(n, true), pedido);
                ocupadas.erase(n);
            }
        } else if (l.antes == 0 && l.agora == 1 && coluna(l.codigo) == 0) {
            // Takes the lowest gap: with 1, 2 and 4 in use the store gets 3, and the next one gets
            // 5. The coluna test above keeps a store that gained a column since the list was
            // loaded from getting a second.
            int livre = 1;
            while (livre <= TF_DigitacaoPedidoDetalhe::kColunasDistribuicao && ocupadas.count(livre)) ++livre;
            // Still reachable after the check on ticking, which counts stores, not columns: a
            // store holding two columns counts once but uses up two.
            if (livre > TF_DigitacaoPedidoDetalhe::kColunasDistribuicao)
                throw Exception(S("ATENÇÃO! É permitido selecionar apenas 50 Lojas para a distribuição. Por favor verifique."));
            Executa(SqlColunaLoja(livre, false), pedido, l.codigo);
            ocupadas.insert(livre);
        }
    }
    t.Commit();
}

// Blocked stores in red; the selected row white on dark blue.
void TF_DigitacaoPedidoDetalhesRedeLojas::cxGridRedesLojasDBTVCustomDrawCell(TcxCustomGridTableView*, TcxCanvas* ACanvas,
                                                                             TcxGridTableDataCellViewInfo* AViewInfo, bool&) {
    const int registro = AViewInfo->GridRecord().RecordIndex();
    // A negative index means the cell has no data record behind it, so there is no situation to
    // look up.
    if (registro < 0 || !Q_RedesLojas->Active()) return;
    QString situacao;
    {
        // Reads the row being painted, which is usually not the current one; the peek ends with
        // this block, before any colour is set.
        TPeekScope peek = TPeekScope::OtherRow(Q_RedesLojas, registro);
        situacao = Q_RedesLojas->FieldByName(QStringLiteral("SITUACAO_CLIENTE"))->AsString();
    }
    ACanvas->Font()->SetColor(situacao == QStringLiteral("B") ? clRed : clBlack);
    // Comes last so that it overrides the red: a blocked store in the selected row is drawn white.
    if (AViewInfo->Selected()) {
        ACanvas->Brush()->SetColor(static_cast<TColor>(6956042));
        ACanvas->Font()->SetColor(clWhite);
    }
}

} // namespace kaldo

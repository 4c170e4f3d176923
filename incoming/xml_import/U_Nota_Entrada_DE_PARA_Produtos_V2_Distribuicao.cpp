// The version-2 screen's cost distribution: under the item grid, the lines of
// the current direct-application material over ledger accounts and cost
// objects, typed, searched or proposed from the purchase orders' splits.
#include "incoming/xml_import/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo.h"

#include "core/Rotinas.h"
#include "platform/db/db.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/cxGrid.h"

#include <cmath>
#include <memory>

namespace kaldo {

using namespace vcl;

namespace {

// Material codes are compared as whole numbers, not as text, so two spellings of one code, such as
// "0123" and "123", match. Any fraction is cut off by the cast.
long long Inteiro(const QString& texto) { return static_cast<long long>(TextoParaValor(texto, 0)); }

// Callers ask this before Edit, so a row that is already being inserted or edited keeps its state
// and what was typed so far.
bool Editando(TDataSet* d) { return d->State() == dsEdit || d->State() == dsInsert; }

// Ties to even.
double Par2(double v) { return std::nearbyint(v * 100.0) / 100.0; }

// The list's order items of the material by their requests' account and cost
// object, each group's share of the material's total.
const char* const kSqlRateioCusto = R"(SELECT G.*, G.VALOR_TOTAL / NULLIF(SUM(G.VALOR_TOTAL) OVER (), 0) RATEIO
  FROM (SELECT I.CODIGO_MATERIAL, COALESCE(S.CODIGO_EMPENHO, 0) CODIGO_EMPENHO, EM.DESCRICAO DESCRICAO_EMPENHO,
               S.CODIGO_OBJETO_CUSTO, OC.DESCRICAO DESCRICAO_OBJETO_CUSTO, SUM(I.VALOR_TOTAL) VALOR_TOTAL
          FROM KALDO_MAT.ITEM_COMPRA I
          LEFT JOIN KALDO_MAT.SOLICITACAO_COMPRA S ON S.ID_ITEM_COMPRA = I.ID_ITEM_COMPRA
          LEFT JOIN KALDO_GER.EMPENHO EM ON EM.CODIGO_EMPENHO = S.CODIGO_EMPENHO
          LEFT JOIN KALDO_GER.OBJETO_CUSTO OC ON OC.CODIGO_OBJETO_CUSTO = S.CODIGO_OBJETO_CUSTO
         WHERE CAST(I.ANO_ORDEM_COMPRA AS varchar) || '/' || CAST(I.NUMERO_ORDEM_COMPRA AS varchar)
               = ANY(string_to_array(:ORDENS, E'\n'))
           AND I.CODIGO_MATERIAL = :CODIGO_MATERIAL
         GROUP BY 1, 2, 3, 4, 5) G
 ORDER BY G.CODIGO_EMPENHO, G.CODIGO_OBJETO_CUSTO)";

} // namespace

// Binds the events of the distribution datasets and grid. The fields and columns are looked up by
// name, so both datasets and the grid's columns must exist before this runs.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::LigaDistribuicao() {
    RxMemoryData->AfterScroll = Method(this, &TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::RxMemoryDataAfterScroll);
    TRxMemoryData* d = RxMDistribuicaoCusto;
    d->FieldByName(QStringLiteral("CodigoContaContabil"))->OnChange =
        Method(this, &TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::RxMDistribuicaoCustoCodigoContaContabilChange);
    d->FieldByName(QStringLiteral("CodigoObjetoCusto"))->OnChange =
        Method(this, &TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::RxMDistribuicaoCustoCodigoObjetoCustoChange);
    // The working copy shares the handler of the grid's dataset, and that handler ignores which
    // field called it.
    RxMDistribuicaoCustoAux->FieldByName(QStringLiteral("CodigoObjetoCusto"))->OnChange =
        Method(this, &TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::RxMDistribuicaoCustoCodigoObjetoCustoChange);
    d->BeforePost = Method(this, &TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::RxMDistribuicaoCustoBeforePost);
    d->AfterOpen = Method(this, &TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::RxMDistribuicaoCustoAfterOpen);
    // Called by hand as well as bound, so that the display format is set even when the dataset was
    // opened before this point.
    RxMDistribuicaoCustoAfterOpen(d);
    d->OnFilterRecord = Method(this, &TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::RxMDistribuicaoCustoFilterRecord);
    RxMDistribuicaoCustoAux->OnFilterRecord =
        Method(this, &TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::RxMDistribuicaoCustoAuxFilterRecord);
    sbIncluiDistribuicao->SetCaption(QStringLiteral("Inclui Distribuição Financeira"));
    sbIncluiDistribuicao->SetWidth(170);
    sbExcluiDistribuicao->SetCaption(QStringLiteral("Exclui Distribuição Financeira"));
    sbExcluiDistribuicao->SetBounds(178, 2, 170, 24);
    sbIncluiDistribuicao->OnClick = Method(this, &TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::BIncluirDistribuicaoClick);
    sbExcluiDistribuicao->OnClick = Method(this, &TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::BExcluirDistribuicaoClick);
    // The footer adds up the Valor column, so the user can compare the distributed sum with the
    // item's value.
    TcxGridDBTableView* v = cxGrid5DBTableView1;
    v->DataController()->Summary()->FooterSummaryItems()->Add(v->GetColumnByFieldName(QStringLiteral("Valor")), skSum,
                                                              QStringLiteral("###,###,###,##0.00"));
    // Both descriptions are filled in by the change handlers of their codes. Typing or focusing
    // there is barred, so a description cannot drift from its code by hand.
    for (const char* f : {"ContaContabil", "ObjetoCusto"}) {
        v->GetColumnByFieldName(QString::fromLatin1(f))->Options()->SetEditing(false);
        v->GetColumnByFieldName(QString::fromLatin1(f))->Options()->SetFocusing(false);
    }
    v->GetColumnByFieldName(QStringLiteral("CodigoContaContabil"))->PropertiesAs<TcxButtonEditProperties>()->OnButtonClick =
        [this](TObject* s, int i) { cxGrid5DBCodigoContaContabilPropertiesButtonClick(s, i); };
    v->GetColumnByFieldName(QStringLiteral("CodigoObjetoCusto"))->PropertiesAs<TcxButtonEditProperties>()->OnButtonClick =
        [this](TObject* s, int i) { cxGrid5DBCodObjetoCustoPropertiesButtonClick(s, i); };
    // F3 on either code column opens the same search as the column's button. Other keys, other
    // columns and a grid with no focused column are left alone.
    v->OnKeyDown = [this, v](TObject*, Word& Key, TShiftState) {
        if (Key != VK_F3 || !v->Controller()->FocusedColumn()) return;
        const QString campo = v->Controller()->FocusedColumn()->DataBinding()->FieldName();
        if (campo == QLatin1String("CodigoContaContabil")) cxGrid5DBCodigoContaContabilPropertiesButtonClick(v, 0);
        else if (campo == QLatin1String("CodigoObjetoCusto")) cxGrid5DBCodObjetoCustoPropertiesButtonClick(v, 0);
    };
}

// Narrows the distribution to one material. The filter is switched off and on again because its
// answer depends on the item grid's current row: the lines have to be tested anew after that row
// changes. The material goes into the filter text as a whole number, so nothing but digits and a
// sign can get into the expression.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::FiltraDistribuicao(const QString& material) {
    TRxMemoryData* d = RxMDistribuicaoCusto;
    d->SetFiltered(false);
    d->OnFilterRecord = Method(this, &TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::RxMDistribuicaoCustoFilterRecord);
    d->SetFilter(QStringLiteral("ProdutoPara = '%1'").arg(Inteiro(material)));
    d->SetFiltered(true);
}

// Runs on each move in the item grid. A direct-application item (AplicacaoDireta = 1) gets its own
// lines filtered in before the box is shown; for other items the box is only hidden, and the
// filter stays as the last direct item left it.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::RxMemoryDataAfterScroll(TDataSet* DataSet) {
    if (DataSet->FieldByName(QStringLiteral("AplicacaoDireta"))->AsInteger() == 1) {
        FiltraDistribuicao(DataSet->FieldByName(QStringLiteral("ProdutoPara"))->AsString());
        GBDistribuicao->SetVisible(true);
    } else {
        GBDistribuicao->SetVisible(false);
    }
}

// Reads the material from the item grid's current row at the moment of the test, not from a stored
// value. Code that moves RxMemoryData and then relies on the filtered lines has to go through
// FiltraDistribuicao again.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::RxMDistribuicaoCustoFilterRecord(TDataSet* DataSet, bool& Accept) {
    Accept = Inteiro(DataSet->FieldByName(QStringLiteral("ProdutoPara"))->AsString()) ==
             Inteiro(RxMemoryData->FieldByName(QStringLiteral("ProdutoPara"))->AsString());
}

// The working copy follows CodigoProdutoAux instead of the item grid's current row, so that member
// must hold the material before the filter is applied.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::RxMDistribuicaoCustoAuxFilterRecord(TDataSet* DataSet, bool& Accept) {
    Accept = Inteiro(DataSet->FieldByName(QStringLiteral("ProdutoPara"))->AsString()) == static_cast<long long>(CodigoProdutoAux);
}

// Adds an empty line for the current item and posts it at once. The post gets past
// RxMDistribuicaoCustoBeforePost although Valor is 0, because that check only refuses a zero value
// once an account is filled in.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::BIncluirDistribuicaoClick(TObject*) {
    TRxMemoryData* d = RxMDistribuicaoCusto;
    TRxMemoryData* l = RxMemoryData;
    d->Append();
    d->FieldByName(QStringLiteral("Valor"))->SetAsFloat(0);
    d->FieldByName(QStringLiteral("id_item"))->SetAsInteger(l->FieldByName(QStringLiteral("id_item"))->AsInteger());
    // The filter accepts a line by its material, so without this copy the new line would not show
    // under the item.
    d->FieldByName(QStringLiteral("ProdutoPara"))->SetAsString(l->FieldByName(QStringLiteral("ProdutoPara"))->AsString());
    d->FieldByName(QStringLiteral("CodigoAlmoxarifado"))->SetValue(l->FieldByName(QStringLiteral("CodigoAlmoxarifado"))->Value());
    d->Post();
    // The account is the first thing the user has to supply, so the focus goes straight to it.
    cxGrid5DBTableView1->Controller()->SetFocusedColumn(
        cxGrid5DBTableView1->GetColumnByFieldName(QStringLiteral("CodigoContaContabil")));
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::BExcluirDistribuicaoClick(TObject*) {
    if (RxMDistribuicaoCusto->RecordCount() > 0) RxMDistribuicaoCusto->Delete();
}

// Shared by the column's button and F3. An empty answer from the search leaves the line untouched.
// Otherwise the code is written to the field, whose OnChange checks it and fills in the
// description; the row is left in edit, not posted.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::cxGrid5DBCodigoContaContabilPropertiesButtonClick(TObject*, int) {
    const QString conta = abrePesquisa(8);
    if (conta.isEmpty()) return;
    if (!Editando(RxMDistribuicaoCusto)) RxMDistribuicaoCusto->Edit();
    RxMDistribuicaoCusto->FieldByName(QStringLiteral("CodigoContaContabil"))->SetAsString(conta);
}

// Works as the account search does, with the cost object's own search and field.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::cxGrid5DBCodObjetoCustoPropertiesButtonClick(TObject*, int) {
    const QString objeto = abrePesquisa(9);
    if (objeto.isEmpty()) return;
    if (!Editando(RxMDistribuicaoCusto)) RxMDistribuicaoCusto->Edit();
    RxMDistribuicaoCusto->FieldByName(QStringLiteral("CodigoObjetoCusto"))->SetAsString(objeto);
}

// Checks the typed account and brings its description. An account is accepted when it belongs to
// the current company, or to a company that has the current one registered as a branch. If several
// match, the one with the lowest CODIGO_CONTA_CONTABIL gives the description.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::RxMDistribuicaoCustoCodigoContaContabilChange(TField* Sender) {
    // Clearing the code is allowed and makes no query; the description then stays as it was.
    if (Sender->AsString().trimmed().isEmpty()) return;
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(QStringLiteral(R"(SELECT C.DESCRICAO FROM KALDO_FIS.CONTA_CONTABIL C
 WHERE C.CONTA = :CONTA
   AND (C.CODIGO_EMPRESA = :EMPRESA
        OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM KALDO_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = :EMPRESA))
 ORDER BY C.CODIGO_CONTA_CONTABIL LIMIT 1)"));
    // Written without decimals or exponent, so a long account is sent as plain digits: 411010100
    // and not 4.1101e+08.
    q.ParamByName(QStringLiteral("CONTA")).SetAsString(QString::number(Sender->AsFloat(), 'f', 0));
    q.ParamByName(QStringLiteral("EMPRESA")).SetAsFloat(CodigoEmpresa);
    q.Open();
    if (q.IsEmpty()) Recusa(QStringLiteral("Conta Contábil não existe!"), QStringLiteral("Distribuição de Custo"));
    if (!Editando(RxMDistribuicaoCusto)) RxMDistribuicaoCusto->Edit();
    RxMDistribuicaoCusto->FieldByName(QStringLiteral("ContaContabil"))->SetAsString(q.FieldByName(QStringLiteral("DESCRICAO"))->AsString());
}

// Bound to the working copy too: it reads and writes the grid's line all the same.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::RxMDistribuicaoCustoCodigoObjetoCustoChange(TField*) {
    TRxMemoryData* d = RxMDistribuicaoCusto;
    const QString codigo = d->FieldByName(QStringLiteral("CodigoObjetoCusto"))->AsString().trimmed();
    // An empty code is allowed and ends here, before the database is asked.
    if (codigo.isEmpty()) return;
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(QStringLiteral("SELECT O.DESCRICAO FROM KALDO_GER.OBJETO_CUSTO O WHERE O.CODIGO_OBJETO_CUSTO = :CODIGO"));
    q.ParamByName(QStringLiteral("CODIGO")).SetAsFloat(TextoParaValor(codigo, 0));
    q.Open();
    if (q.IsEmpty()) Recusa(QStringLiteral("Objeto de Custo não existe!"), QStringLiteral("Distribuição de Custo"));
    if (!Editando(d)) d->Edit();
    // Cut to 19 characters, as rateiaCustoOrdemCompra also does, so typed and proposed lines show
    // the same text.
    d->FieldByName(QStringLiteral("ObjetoCusto"))->SetAsString(q.FieldByName(QStringLiteral("DESCRICAO"))->AsString().left(19));
}

// Refuses a line that has an account but no value. With Valor 0 and account 411 the post is
// stopped; with Valor 0 and no account it goes through, which BIncluirDistribuicaoClick needs for
// its blank line. Abort raises a silent exception, so the message above it is the only one the
// user sees and the row stays in edit.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::RxMDistribuicaoCustoBeforePost(TDataSet* DataSet) {
    if (DataSet->FieldByName(QStringLiteral("Valor"))->AsFloat() == 0 &&
        DataSet->FieldByName(QStringLiteral("CodigoContaContabil"))->AsFloat() > 0) {
        MessageDlg(QStringLiteral("É necessário informar o Valor! "), mtError, TMsgDlgButtons() << mbOK);
        Abort();
    }
}

// The cast leaves the field as it is if it is not numeric. The format groups thousands and shows
// two decimals, so 1234.5 appears as 1,234.50 with the locale's separators.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::RxMDistribuicaoCustoAfterOpen(TDataSet* DataSet) {
    if (auto* n = dynamic_cast<TNumericField*>(DataSet->FieldByName(QStringLiteral("Valor"))))
        n->SetDisplayFormat(QStringLiteral(",0.00"));
}

// Proposes the distribution of one item from the splits of its purchase orders, one line per
// account and cost object. RxMemoryData must stand on the item of this material, since the filter,
// id_item, store-room and amounts are all read from its current row. reprocessaItensOrdemCompra
// calls it for direct-application rows after restoring the position.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::rateiaCustoOrdemCompra(const QString& material) {
    // 1: lines the material already has are kept as they are.
    FiltraDistribuicao(material);
    TRxMemoryData* d = RxMDistribuicaoCusto;
    bool existe = false;
    for (d->First(); !d->Eof() && !existe; d->Next())
        existe = Inteiro(d->FieldByName(QStringLiteral("ProdutoPara"))->AsString()) == Inteiro(material);
    // One line is enough to stop: a distribution that was typed or proposed before is neither
    // replaced nor added to, so running this again does not double the lines.
    if (existe) return;
    // 2: the orders are one bound text, never part of the statement.
    QStringList ordens;
    // Blank lines are dropped and the rest trimmed, because the statement compares each entry as
    // exact text with "year/number".
    for (const QString& l : Memo_OrdemCompra->Lines()->ToStringList())
        if (!l.trimmed().isEmpty()) ordens << l.trimmed();
    TQuery* q = Q_RateioCusto;
    q->Close();
    // RATEIO is the group's total over the sum of all groups: totals of 300 and 100 give 0.75 and
    // 0.25. If the sum is 0, NULLIF turns the division into null instead of an error. The left
    // joins keep order items that have no request, and those fall under account 0.
    q->SQL().SetText(QString::fromUtf8(kSqlRateioCusto));
    q->ParamByName(QStringLiteral("ORDENS")).SetAsString(ordens.join(QLatin1Char('\n')));
    q->ParamByName(QStringLiteral("CODIGO_MATERIAL")).SetAsFloat(TextoParaValor(material, 0));
    q->Open();
    // Closes the shared query on every way out, including the exception that Abort raises when
    // BeforePost refuses a line.
    struct Fecha {
        TQuery* q;
        ~Fecha() { q->Close(); }
    } fecha{q};
    // 3
    TRxMemoryData* l = RxMemoryData;
    // Looks up the field on each call, so it gives the values of whatever row RxMemoryData is on;
    // the loop below must not move that dataset.
    auto item = [&](const char* c) { return l->FieldByName(QString::fromLatin1(c))->AsFloat(); };
    for (q->First(); !q->Eof(); q->Next()) {
        const double r = q->FieldByName(QStringLiteral("RATEIO"))->AsFloat();
        d->Append();
        d->FieldByName(QStringLiteral("Valor"))->SetAsFloat(0);
        d->FieldByName(QStringLiteral("id_item"))->SetAsInteger(l->FieldByName(QStringLiteral("id_item"))->AsInteger());
        // Stored as a plain whole number, whatever spelling the caller passed in.
        d->FieldByName(QStringLiteral("ProdutoPara"))->SetAsString(QString::number(Inteiro(material)));
        d->FieldByName(QStringLiteral("CodigoAlmoxarifado"))->SetValue(l->FieldByName(QStringLiteral("CodigoAlmoxarifado"))->Value());
        d->FieldByName(QStringLiteral("CodigoContaContabil"))->SetAsFloat(q->FieldByName(QStringLiteral("CODIGO_EMPENHO"))->AsFloat());
        // Comes after the code on purpose: assigning the code fires its OnChange, which writes
        // ContaContabil too, and this description from the query has to be the one that stays.
        d->FieldByName(QStringLiteral("ContaContabil"))->SetAsString(q->FieldByName(QStringLiteral("DESCRICAO_EMPENHO"))->AsString());
        // A group without a cost object leaves the field empty, so its change handler is not asked
        // to look up code 0.
        if (q->FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO"))->AsFloat() > 0)
            d->FieldByName(QStringLiteral("CodigoObjetoCusto"))
                ->SetAsString(QString::number(q->FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO"))->AsFloat(), 'f', 0));
        d->FieldByName(QStringLiteral("ObjetoCusto"))
            ->SetAsString(q->FieldByName(QStringLiteral("DESCRICAO_OBJETO_CUSTO"))->AsString().left(19));
        // Each part is multiplied by the share and rounded to cents on its own before they are
        // combined. With a share of 0.5, a value of 100, a discount of 10, expenses of 4 and
        // freight of 6, the line gets 50 - 5 + 2 + 3 = 50. It must be set before Post, where
        // BeforePost looks at it.
        d->FieldByName(QStringLiteral("Valor"))
            ->SetAsFloat(Par2(r * item("ProdutoValor")) - Par2(r * item("DescontoItem")) +
                         Par2(r * item("DespesasAcessorias")) + Par2(r * item("ValorFrete")));
        d->Post();
    }
}

} // namespace kaldo

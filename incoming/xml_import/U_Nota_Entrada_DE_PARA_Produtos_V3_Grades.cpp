// The titles and the cost distribution of the mapping screen: adding and
// removing rows, the supplier, account and cost-object checks and searches,
// and the advance rows that cannot be edited.
#include "incoming/xml_import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"

#include "core/Rotinas.h"
#include "platform/db/db.h"
#include "platform/sys/Formats.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/cxGrid.h"

#include <memory>

namespace kaldo {

using namespace vcl;

namespace {

// Binds the values by parameter name and opens the query before returning it, so the callers below
// can test IsEmpty at once. The caller owns the query, which lives until the unique_ptr leaves
// scope.
std::unique_ptr<TQuery> Abre(const QString& sql, std::initializer_list<std::pair<const char*, Variant>> valores) {
    auto q = std::make_unique<TQuery>();
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    q->SQL().SetText(sql);
    for (const auto& [nome, valor] : valores) q->ParamByName(QString::fromLatin1(nome)).SetValue(valor);
    q->Open();
    return q;
}

// Edit is asked for only when the row is neither being edited nor inserted, because the change
// handlers below also run in the middle of an Append or an Edit and must leave that state alone.
void EmEdicao(TDataSet* d) {
    if (d->State() != dsEdit && d->State() != dsInsert) d->Edit();
}

// "dd/mm/yyyy" as a date; 0 when it is not one.
TDateTime Data(const QString& texto) {
    // The parse is strict: an empty text or "31/02/2024" gives an invalid date and so 0, which
    // sbInserirTituloClick takes as "no date" and leaves the due date empty.
    const QDate d = QDate::fromString(texto, QStringLiteral("dd/MM/yyyy"));
    return d.isValid() ? QDateTimeToDateTime(QDateTime(d, QTime(0, 0), Qt::UTC)) : 0;
}

} // namespace

// Joins the two editable grids to their handlers and builds the controls that go with them. The
// memory tables must already have their fields, since handlers are hung on the field objects
// themselves. Run it once per form: another run would create a second hidden column, panel and
// pair of buttons.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::LigaGrades() {
    sbInserirTitulo->OnClick = Method(this, &TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::sbInserirTituloClick);
    sbExcluirTitulo->OnClick = Method(this, &TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::sbExcluirTituloClick);
    RxMTitulos->OnNewRecord = Method(this, &TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMTitulosNewRecord);
    // Hung on the field and not on the grid, so a supplier set by the search button or by
    // sbInserirTituloClick goes through the same lookup as a typed one.
    RxMTitulos->FieldByName(QStringLiteral("Fornecedor"))->OnChange =
        Method(this, &TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMTitulosfornecedorChange);
    // The memory table keeps no calculated fields: the note follows the flag as it changes.
    RxMTitulos->FieldByName(QStringLiteral("Adiantamento"))->OnChange = [this](TField*) { RxMTitulosCalcFields(RxMTitulos); };
    // "Aprovado" is the plan's or the advance's, never typed.
    if (TcxGridColumn* aprovado = cxGrid2DBTableView1->GetColumnByFieldName(QStringLiteral("Aprovado"))) {
        aprovado->SetVisible(false);
        aprovado->Options()->SetEditing(false);
    }
    // The column's editor is replaced by one with a button. The handler ignores its sender, so
    // nullptr is passed.
    if (TcxGridColumn* fornecedor = cxGrid2DBTableView1->GetColumnByFieldName(QStringLiteral("Fornecedor")))
        if (auto* p = fornecedor->SetPropertiesClass<TcxButtonEditProperties>())
            p->OnButtonClick = [this](TObject*, int) { cxGrid2DBTableView1FornedeorPropertiesButtonClick(nullptr); };
    cxGrid2DBTableView1->OnCustomDrawCell = Method(this, &TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::cxGrid2DBTableView1CustomDrawCell);
    // Whether the grid may be edited depends on the focused row, so it is worked out again
    // whenever the focus moves to another record.
    cxGrid2DBTableView1->OnFocusedRecordChanged = [this](TcxCustomGridTableView*, TcxCustomGridRecord, TcxCustomGridRecord,
                                                         bool) { cxGrid2DBTableView1InitEdit(cxGrid2DBTableView1); };

    // The not-found mark travels in a hidden column the drawing reads.
    auto* naoEncontrada = cxGrid3DBTableView1->CreateColumn(QStringLiteral("cxGrid3DBTableView1NotaEntradaNaoEncontrada"));
    naoEncontrada->DataBinding()->SetFieldName(QStringLiteral("NotaEntradaNaoEncontrada"));
    naoEncontrada->SetVisible(false);
    cxGrid3DBTableView1->OnCustomDrawCell = Method(this, &TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::cxGridDBTableView1CustomDrawCell);

    // Builds one small button of the distribution bar and ties it to the member function given.
    // The pointer returned is kept in the form's own button member.
    auto botao = [&](TWinControl* pai, const char* nome, const char* dica, TBounds r,
                     void (TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::*h)(TObject*)) {
        auto* b = Make<TSpeedButton>(this, pai, QString::fromLatin1(nome), r);
        // The caption comes from the first word of the hint: "Inclui Distribuição Financeira"
        // gives "+", "Exclui Distribuição Financeira" gives "-". Rewording a hint can therefore
        // change the sign on the button.
        b->SetCaption(QString::fromUtf8(dica).startsWith(QLatin1String("Inclui")) ? QStringLiteral("+") : QStringLiteral("-"));
        b->SetHint(QString::fromUtf8(dica));
        b->SetShowHint(true);
        b->OnClick = Method(this, h);
        return b;
    };
    auto* barra = Make<TPanel>(this, grpDistribuicao, QStringLiteral("pnlDistribuicaoBotoes"), {0, 0, 100, 26});
    // Top alignment stretches the panel over the width of the group, so of the bounds given above
    // only the height of 26 lasts.
    barra->SetAlign(alTop);
    barra->SetCaption(QString());
    barra->SetBevelOuter(bvNone);
    BIncluirDistribuicao = botao(barra, "BIncluirDistribuicao", "Inclui Distribuição Financeira", {4, 2, 23, 22},
                                 &TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::BIncluirDistribuicaoClick);
    BExcluirDistribuicao = botao(barra, "BExcluirDistribuicao", "Exclui Distribuição Financeira", {30, 2, 23, 22},
                                 &TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::BExcluirDistribuicaoClick);
    TRxMemoryData* d = RxMDistribuicaoCusto;
    // The two code fields look up their descriptions as they change, whether the code was typed or
    // came from a search.
    d->FieldByName(QStringLiteral("CodigoContaContabil"))->OnChange =
        Method(this, &TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMDistribuicaoCustoCodigoContaContabilChange);
    d->FieldByName(QStringLiteral("CodigoObjetoCusto"))->OnChange =
        Method(this, &TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMDistribuicaoCustoCodigoObjetoCustoChange);
    d->BeforePost = Method(this, &TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMDistribuicaoCustoBeforePost);
    // Moving between the lines of the note decides which distribution rows are seen, so the filter
    // is renewed on each scroll.
    RxMemoryData->AfterScroll = Method(this, &TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMemoryDataAfterScroll);
    for (const char* c : {"CodigoContaContabil", "CodigoObjetoCusto"})
        if (TcxGridColumn* col = cxGrid5DBTableView1->GetColumnByFieldName(QString::fromLatin1(c)))
            if (auto* p = col->SetPropertiesClass<TcxButtonEditProperties>()) {
                // Worked out here and copied into the handler, which runs long after the loop has
                // ended; each of the two columns keeps its own answer.
                const bool conta = QLatin1String(c) == QLatin1String("CodigoContaContabil");
                p->OnButtonClick = [this, conta](TObject*, int) {
                    if (conta)
                        cxGrid5DBCodigoContaContabilPropertiesButtonClick(nullptr);
                    else
                        cxGrid5DBCodObjetoCustoPropertiesButtonClick(nullptr);
                };
            }
}

// ---- titles

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::sbInserirTituloClick(TObject*) {
    // Titles are added and removed by hand only for a CTe; for another document type the click
    // does nothing.
    if (TipoDocumentoXML != QLatin1String("CTe")) return;
    TRxMemoryData* t = RxMTitulos;
    // Append fires RxMTitulosNewRecord, which marks the row as an ordinary title before the values
    // below are filled in.
    t->Append();
    t->FieldByName(QStringLiteral("Valor"))->SetAsFloat(0);
    t->FieldByName(QStringLiteral("NumeroDuplicata"))->SetAsString(QStringLiteral("0"));
    if (const TDateTime e = Data(DataEmissao); e != 0) t->FieldByName(QStringLiteral("DataVencimento"))->SetAsDateTime(e);
    // Setting the supplier fires RxMTitulosfornecedorChange, which may write the registered name
    // into RazaoSocial. The sender's caption is set afterwards so that it is the one that stays;
    // swapping the two lines would change the name shown.
    t->FieldByName(QStringLiteral("Fornecedor"))->SetAsFloat(codFornec);
    t->FieldByName(QStringLiteral("RazaoSocial"))->SetAsString(L_Remetente->Caption());
    t->Post();
    // VCL raises an error when a hidden or disabled control is asked to take the focus, hence both
    // tests.
    if (cxGrid2->Showing() && cxGrid2->CanFocus()) cxGrid2->SetFocus();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::sbExcluirTituloClick(TObject*) {
    if (TipoDocumentoXML != QLatin1String("CTe")) return;
    if (RxMTitulos->RecordCount() > 0) RxMTitulos->Delete();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMTitulosfornecedorChange(TField* Sender) {
    // With Confere off, values set by code pass without a database lookup. An empty supplier is
    // not looked up either.
    if (!Confere || Sender->AsString().trimmed().isEmpty()) return;
    auto q = Abre(QStringLiteral("SELECT F.RAZAO_SOCIAL FROM KALDO_MAT.FORNECEDOR F WHERE F.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR"),
                  {{"CODIGO_FORNECEDOR", Sender->AsFloat()}});
    // An unknown code is refused by an exception, before the name on the row is touched.
    if (q->IsEmpty()) throw Exception(QStringLiteral("Fornecedor não existe!"));
    EmEdicao(RxMTitulos);
    RxMTitulos->FieldByName(QStringLiteral("RazaoSocial"))->SetAsString(q->FieldByName(QStringLiteral("RAZAO_SOCIAL"))->AsString());
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::cxGrid2DBTableView1FornedeorPropertiesButtonClick(TObject*) {
    if (RxMTitulos->IsEmpty()) return;
    const QString escolha = pesquisaPara(6);
    // An empty choice leaves the row as it was and does not even put it in edit.
    if (escolha.isEmpty()) return;
    EmEdicao(RxMTitulos);
    // Writing the field fires its change handler, which checks the code and fills in the name, so
    // neither is repeated here.
    RxMTitulos->FieldByName(QStringLiteral("Fornecedor"))->SetAsFloat(TextoParaValor(escolha, 0));
}

// The reduction column of the current line's ICMS situation: shown for a taxed
// situation with a reduction kind, hidden (and zeroed while the gathered copy is
// being edited) for a taxed one without.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::AplicaSituacaoIcmsReducao() {
    const QString de = RxMemoryData->FieldByName(QStringLiteral("IcmsDe"))->AsString().trimmed();
    // An empty situation is searched as "0". When no row comes back both kinds below become 0,
    // which takes the first branch and hides the column.
    auto q = Abre(QStringLiteral("SELECT S.CODIGO_TIPO_TRIBUTACAO TIPO_TRIBUTACAO_ICMS, S.SUBSTITUICAO_TRIBUTARIA, "
                                 "S.CODIGO_TIPO_REDUCAO TIPO_REDUCAO_ICMS FROM KALDO_FIS.SITUACAO_TRIBUTARIA S "
                                 "WHERE S.CODIGO_SITUACAO_TRIBUTARIA = :CODIGO"),
                  {{"CODIGO", de.isEmpty() ? QStringLiteral("0") : de}});
    TcxGridColumn* reducao = cxGrid1DBBandedTableView1->GetColumnByFieldName(QStringLiteral("ReducaoIcms"));
    if (!reducao) return;
    const int tipo = q->IsEmpty() ? 0 : q->FieldByName(QStringLiteral("TIPO_TRIBUTACAO_ICMS"))->AsInteger();
    const int tipoReducao = q->IsEmpty() ? 0 : q->FieldByName(QStringLiteral("TIPO_REDUCAO_ICMS"))->AsInteger();
    // Visibility belongs to the whole column, not to a cell, so it follows the current line alone.
    // Taxation type 1 with reduction kind 2 shows it; type 1 with kind 0, or a type other than 1,
    // hides it.
    if (tipo != 1) {
        reducao->SetVisible(false);
    } else if (tipoReducao != 0) {
        reducao->SetVisible(true);
    } else {
        reducao->SetVisible(false);
        // The hidden percentage is cleared in both tables together, so that the line and its
        // gathered copy do not disagree.
        if (RxMemoryDataAux->State() == dsEdit || RxMemoryDataAux->State() == dsInsert) {
            EmEdicao(RxMemoryData);
            RxMemoryData->FieldByName(QStringLiteral("ReducaoIcms"))->SetAsFloat(0);
            RxMemoryDataAux->FieldByName(QStringLiteral("ReducaoIcms"))->SetAsFloat(0);
        }
    }
}

// Gives a new row its starting values. Setting Adiantamento also fires the field's change handler,
// which blanks the description through RxMTitulosCalcFields.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMTitulosNewRecord(TDataSet* DataSet) {
    DataSet->FieldByName(QStringLiteral("Adiantamento"))->SetAsInteger(0);
    DataSet->FieldByName(QStringLiteral("Sequencial"))->SetAsInteger(0);
}

// Turns the flag into the text of the note column. cxGrid2DBTableView1CustomDrawCell compares that
// exact text to choose its colour, so the two literals must stay the same.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMTitulosCalcFields(TDataSet* DataSet) {
    DataSet->FieldByName(QStringLiteral("AdiantamentoDescricao"))
        ->SetAsString(DataSet->FieldByName(QStringLiteral("Adiantamento"))->AsInteger() == 1 ? QStringLiteral("Adiantamento")
                                                                                              : QString());
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::cxGrid2DBTableView1CustomDrawCell(TcxCustomGridTableView*, TcxCanvas* ACanvas,
                                                                                 TcxGridTableDataCellViewInfo* AViewInfo,
                                                                                 bool&) {
    // The colours are set in order of rising priority: the normal text colour, then black on the
    // window colour for a selected cell, and last the blue of an advance, which therefore also
    // shows on a selected row.
    ACanvas->Font()->SetColor(clWindowText);
    if (AViewInfo->Selected()) {
        ACanvas->Font()->SetColor(clBlack);
        ACanvas->Brush()->SetColor(clWindow);
    }
    TcxGridColumn* obs = cxGrid2DBTableView1->GetColumnByFieldName(QStringLiteral("AdiantamentoDescricao"));
    if (obs && VarToStr(AViewInfo->GridRecord()->Values(obs->Index())) == QLatin1String("Adiantamento"))
        ACanvas->Font()->SetColor(clBlue);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::cxGrid2DBTableView1InitEdit(TObject*) {
    // An advance row is the supplier's own title: never edited here.
    const bool adiantamento = RxMTitulos->Active() && !RxMTitulos->IsEmpty() &&
                              RxMTitulos->FieldByName(QStringLiteral("Adiantamento"))->AsInteger() == 1;
    // Two conditions must hold: the focused row is not an advance, and the insert button is
    // enabled. An empty or closed table counts as having no advance.
    cxGrid2DBTableView1->OptionsData()->SetEditing(!adiantamento && sbInserirTitulo->Enabled());
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::cxGridDBTableView1CustomDrawCell(TcxCustomGridTableView*, TcxCanvas* ACanvas,
                                                                                TcxGridTableDataCellViewInfo* AViewInfo,
                                                                                bool&) {
    if (TipoDocumentoXML != QLatin1String("CTe")) return;
    TcxGridColumn* marca = cxGrid3DBTableView1->GetColumnByFieldName(QStringLiteral("NotaEntradaNaoEncontrada"));
    // The row's value is reached through the index of the hidden column made in LigaGrades;
    // without that column no row is marked.
    if (!marca || VarToStr(AViewInfo->GridRecord()->Values(marca->Index())) != QLatin1String("1")) return;
    ACanvas->Font()->SetColor(clRed);
    // The warning panel is switched on by the painting itself, the first time a marked row is
    // drawn, and nothing in this method hides it again.
    pnlDocRefNaoEncontrado->SetVisible(true);
}

// ---- cost distribution

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMemoryDataAfterScroll(TDataSet*) {
    if (!Confere) return;
    const bool direta = RxMemoryData->FieldByName(QStringLiteral("AplicacaoDireta"))->AsInteger() == 1;
    // The old filter is switched off before its predicate is replaced. For a line without direct
    // application it stays off, and the whole group is hidden instead.
    RxMDistribuicaoCusto->SetFiltered(false);
    if (direta) {
        // Both sides are compared as whole numbers, so the way the code is written as text does
        // not matter. The lambda holds its own copy, so the filter keeps this line's material
        // until the next scroll.
        const long long material = static_cast<long long>(TextoParaValor(RxMemoryData->FieldByName(QStringLiteral("ProdutoPara"))->AsString(), 0));
        // A typed predicate on the material, never filter text.
        RxMDistribuicaoCusto->OnFilterRecord = [material](TDataSet* d, bool& aceita) {
            aceita = static_cast<long long>(TextoParaValor(d->FieldByName(QStringLiteral("ProdutoPara"))->AsString(), 0)) == material;
        };
        RxMDistribuicaoCusto->SetFiltered(true);
    }
    grpDistribuicao->SetVisible(direta);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::BIncluirDistribuicaoClick(TObject*) {
    // A distribution row takes its item, material and warehouse from the current line, so without
    // one nothing can be added.
    if (RxMemoryData->IsEmpty()) return;
    TRxMemoryData* d = RxMDistribuicaoCusto;
    d->Append();
    d->FieldByName(QStringLiteral("Valor"))->SetAsFloat(0);
    d->FieldByName(QStringLiteral("id_item"))->SetAsInteger(RxMemoryData->FieldByName(QStringLiteral("id_item"))->AsInteger());
    // The filter set in RxMemoryDataAfterScroll matches on this field; without it the new row
    // would drop out of the grid for the line it belongs to.
    d->FieldByName(QStringLiteral("ProdutoPara"))->SetAsString(RxMemoryData->FieldByName(QStringLiteral("ProdutoPara"))->AsString());
    d->FieldByName(QStringLiteral("CodigoAlmoxarifado"))->SetValue(RxMemoryData->FieldByName(QStringLiteral("CodigoAlmoxarifado"))->Value());
    // The zero value passes RxMDistribuicaoCustoBeforePost because no account has been given yet.
    d->Post();
    if (cxGrid5->Showing() && cxGrid5->CanFocus()) cxGrid5->SetFocus();
    cxGrid5DBTableView1->Controller()->SetFocusedColumn(
        cxGrid5DBTableView1->GetColumnByFieldName(QStringLiteral("CodigoContaContabil")));
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::BExcluirDistribuicaoClick(TObject*) {
    if (RxMDistribuicaoCusto->RecordCount() > 0) RxMDistribuicaoCusto->Delete();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMDistribuicaoCustoCodigoContaContabilChange(TField* Sender) {
    if (!Confere || Sender->AsString().trimmed().isEmpty()) return;
    // The account may belong to the note's company or to a company that has it as a branch. When
    // several match, the one with the lowest CODIGO_CONTA_CONTABIL gives the description. The
    // number is bound as text, 1234 as "1234".
    auto q = Abre(QStringLiteral(R"(SELECT C.DESCRICAO FROM KALDO_FIS.CONTA_CONTABIL C
 WHERE C.CONTA = :CONTA
   AND (C.CODIGO_EMPRESA = :CODIGO_EMPRESA
        OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM KALDO_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA))
 ORDER BY C.CODIGO_CONTA_CONTABIL)"),
                  {{"CONTA", FloatToStr(Sender->AsFloat())}, {"CODIGO_EMPRESA", CodigoEmpresa}});
    if (q->IsEmpty()) throw Exception(QStringLiteral("Conta Contábil não existe!"));
    EmEdicao(RxMDistribuicaoCusto);
    RxMDistribuicaoCusto->FieldByName(QStringLiteral("ContaContabil"))->SetAsString(q->FieldByName(QStringLiteral("DESCRICAO"))->AsString());
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMDistribuicaoCustoCodigoObjetoCustoChange(TField*) {
    // The code is read from the table and not from the sender, which is why the parameter has no
    // name.
    TField* codigo = RxMDistribuicaoCusto->FieldByName(QStringLiteral("CodigoObjetoCusto"));
    if (!Confere || codigo->AsString().trimmed().isEmpty()) return;
    auto q = Abre(QStringLiteral("SELECT O.DESCRICAO FROM KALDO_GER.OBJETO_CUSTO O WHERE O.CODIGO_OBJETO_CUSTO = :CODIGO"),
                  {{"CODIGO", TextoParaValor(codigo->AsString(), 0)}});
    if (q->IsEmpty()) throw Exception(QStringLiteral("Objeto de Custo não existe!"));
    EmEdicao(RxMDistribuicaoCusto);
    // At most the first 19 characters of the description are kept.
    RxMDistribuicaoCusto->FieldByName(QStringLiteral("ObjetoCusto"))->SetAsString(q->FieldByName(QStringLiteral("DESCRICAO"))->AsString().left(19));
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMDistribuicaoCustoBeforePost(TDataSet* DataSet) {
    if (!Confere) return;
    // A zero value is refused only once an account is present: value 0 with no account is posted,
    // value 0 with account 1234 is not. This is what lets BIncluirDistribuicaoClick post an
    // unfinished row.
    if (DataSet->FieldByName(QStringLiteral("Valor"))->AsFloat() == 0 &&
        DataSet->FieldByName(QStringLiteral("CodigoContaContabil"))->AsFloat() > 0)
        throw Exception(QStringLiteral("É necessário informar o Valor! "));
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::cxGrid5DBCodigoContaContabilPropertiesButtonClick(TObject*) {
    const QString escolha = pesquisaPara(8);
    if (escolha.isEmpty()) return;
    EmEdicao(RxMDistribuicaoCusto);
    // The change handler of the field then checks the account against the company and fills in its
    // description.
    RxMDistribuicaoCusto->FieldByName(QStringLiteral("CodigoContaContabil"))->SetAsFloat(TextoParaValor(escolha, 0));
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::cxGrid5DBCodObjetoCustoPropertiesButtonClick(TObject*) {
    const QString escolha = pesquisaPara(9);
    if (escolha.isEmpty()) return;
    EmEdicao(RxMDistribuicaoCusto);
    // The cost object is stored as text, unlike the account above; its change handler turns it
    // into a number for the query.
    RxMDistribuicaoCusto->FieldByName(QStringLiteral("CodigoObjetoCusto"))->SetAsString(escolha);
}

} // namespace kaldo

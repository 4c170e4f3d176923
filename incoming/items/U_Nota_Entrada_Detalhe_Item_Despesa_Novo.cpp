/*
 * Lets the user tick a supplier's unlinked trip expenses and turns each ticked one into a cost
 * line of a note item. Ticks and edited values live in the query's cached updates until
 * btnGravarClick inserts the lines, links the expenses to them in one transaction and closes the
 * form. A search goes from btnLocalizarClick, which builds a condition and leaves its value in
 * valorPesquisa_, to AplicaFiltro, which rebuilds and reopens the query. Item supplies the note,
 * material and warehouse keys, and the supplier and company parameters must be set before the
 * query opens.
 */
#include "incoming/items/U_Nota_Entrada_Detalhe_Item_Despesa_Novo.h"

#include "core/U_KALDO_Consultas.h"
#include "forms/base/C_FiltroGlobal.h"
#include "forms/base/C_Global_Form.h"
#include "forms/base/C_PesquisaGlobal2.h"
#include "platform/db/db.h"
#include "platform/sys/Formats.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/cxGrid.h"
#include "platform/ui/ui.h"

#include <memory>

namespace kaldo {

using namespace vcl;

TF_Nota_Entrada_Detalhe_Item_Despesa_Novo* F_Nota_Entrada_Detalhe_Item_Despesa_Novo = nullptr;

namespace {

// An expense leaves this list once it has a cost line, which is what the IS NULL test checks. The
// company is matched through the expense's account. Expenses without a vehicle or cost object
// still appear thanks to the left joins. SELECIONADO is a constant 0, so each row arrives unticked
// and the mark has no table column behind it.
constexpr const char* kViagemDespesa = R"(SELECT /*PRG #1757*/ D.ID_CTE_VIAGEM, D.ID_CTE_VIAGEM_DESPESA, D.ID_OBJETO_CUSTO_ITEM_ENTRADA, D.QUANTIDADE,
       D.DESPESA_VALOR, D.ID_BEM, B.DESCRICAO DESCRICAO_BEM, D.CODIGO_CONTA_CONTABIL, CC.CONTA CONTA_CONTABIL,
       CC.DESCRICAO DESCRICAO_CONTA, D.CODIGO_OBJETO_CUSTO, OC.DESCRICAO DESCRICAO_OBJ_CUSTO, 0 SELECIONADO
  FROM KALDO_FIS.CTE_VIAGEM_DESPESA D
  JOIN KALDO_FIS.CONTA_CONTABIL CC ON CC.CODIGO_CONTA_CONTABIL = D.CODIGO_CONTA_CONTABIL
  LEFT JOIN KALDO_FIS.BEM B ON B.ID_BEM = D.ID_BEM
  LEFT JOIN KALDO_GER.OBJETO_CUSTO OC ON OC.CODIGO_OBJETO_CUSTO = D.CODIGO_OBJETO_CUSTO
 WHERE D.ID_OBJETO_CUSTO_ITEM_ENTRADA IS NULL
   AND D.CODIGO_FORNECEDOR = :codigo_fornecedor
   AND CC.CODIGO_EMPRESA = :codigo_empresa
 ORDER BY D.ID_CTE_VIAGEM_DESPESA)";

// The link is the only column written back. A value edited in the grid reaches the new cost line
// but leaves DESPESA_VALOR in the expense table as it was. The OLD_ prefix binds the key as it was
// fetched.
constexpr const char* kLigaDespesa = R"(UPDATE KALDO_FIS.CTE_VIAGEM_DESPESA SET ID_OBJETO_CUSTO_ITEM_ENTRADA = :ID_OBJETO_CUSTO_ITEM_ENTRADA
 WHERE ID_CTE_VIAGEM_DESPESA = :OLD_ID_CTE_VIAGEM_DESPESA)";

constexpr const char* kInsereLinha = R"(INSERT INTO KALDO_MAT.OBJETO_CUSTO_ITEM_ENTRADA /*PRG #1757*/
  (ID_OBJETO_CUSTO_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, CODIGO_OBJETO_CUSTO, CODIGO_EMPENHO,
   VALOR, ID_BEM, QUANTIDADE_COMBUSTIVEL)
VALUES (:ID_OBJETO_CUSTO_ITEM_ENTRADA, :SEQUENCIAL_NOTA_ENTRADA, :CODIGO_MATERIAL, :CODIGO_ALMOXARIFADO, :CODIGO_OBJETO_CUSTO,
        :CODIGO_EMPENHO, :VALOR, :ID_BEM, :QUANTIDADE_COMBUSTIVEL))";

// The first three are handled by name in Predicado and become LIKE patterns. The others go into
// the SQL as they stand, so an added entry must be a valid SQL operator or get its own branch
// there.
const char* const kOperadores[] = {"Contendo", "Iniciado", "Finalizado", "=", "<", "<=", ">", ">=", "<>"};

double N(TDataSet* d, const char* c) { return d->FieldByName(QString::fromLatin1(c))->AsFloat(); }

// A LIKE pattern that matches the text literally.
QString Literal(QString v) {
    // The backslash must be doubled first, or the ones added for % and _ would be doubled too. The
    // text 10%_a becomes 10\%\_a, which relies on LIKE taking the backslash as its escape.
    return v.replace(u'\\', QStringLiteral("\\\\")).replace(u'%', QStringLiteral("\\%")).replace(u'_', QStringLiteral("\\_"));
}

} // namespace

// Builds the query, the search bar, the selection bar and the grid in code. The handlers are
// attached at the end, when the controls they use exist.
TF_Nota_Entrada_Detalhe_Item_Despesa_Novo::TF_Nota_Entrada_Detalhe_Item_Despesa_Novo(TComponent* owner) : TF_EntryGrid2(owner) {
    using D = TF_Nota_Entrada_Detalhe_Item_Despesa_Novo;
    SetName(QStringLiteral("F_Nota_Entrada_Detalhe_Item_Despesa_Novo"));
    SetCaption(QStringLiteral("Distribuição Financiera de Despesa"));
    SetPosition(poScreenCenter);
    SetClientWidth(960);
    SetClientHeight(460);
    // Rows are neither created nor deleted here, so the inherited buttons for that are hidden.
    for (TSpeedButton* b : {B_Novo, B_Altera, B_Exclui, B_Filtro, B_Print}) b->SetVisible(false);
    ToolButton5->SetVisible(false);
    ToolButton6->SetVisible(false);
    btnGravar = NovoBotaoToolBar(this, ToolBar1, QStringLiteral("btnGravar"), QStringLiteral("&Grava"),
                                 QStringLiteral("Grava as despesas selecionadas"), 67);

    Q_ViagemDespesa = Make<TQuery>(this, QStringLiteral("Q_ViagemDespesa"));
    Q_ViagemDespesa->SetDatabaseName(QStringLiteral("Data_Base"));
    Q_ViagemDespesa->SQL().SetText(QString::fromUtf8(kViagemDespesa));
    // Ticks and edited values stay in memory until ApplyUpdates. Without the cache, posting a tick
    // would try to write to the table at once.
    Q_ViagemDespesa->SetCachedUpdates(true);
    Upd_ViagemDespesa = Make<TUpdateSQL>(this, QStringLiteral("Upd_ViagemDespesa"));
    Upd_ViagemDespesa->ModifySQL().SetText(QString::fromUtf8(kLigaDespesa));
    Q_ViagemDespesa->SetUpdateObject(Upd_ViagemDespesa);
    ds_ViagemDespesa = Make<TDataSource>(this, QStringLiteral("ds_ViagemDespesa"));
    ds_ViagemDespesa->SetDataSet(Q_ViagemDespesa);

    pnlPesquisa = Make<TPanel>(this, this, QStringLiteral("pnlPesquisa"), {0, 40, 960, 34});
    pnlPesquisa->SetAlign(alTop);
    pnlPesquisa->SetCaption(QString());
    ComboCampo = Make<TComboBox>(this, pnlPesquisa, QStringLiteral("ComboCampo"), {8, 6, 180, 21});
    ComboCampo->SetStyle(csDropDownList);
    ComboBox2 = Make<TComboBox>(this, pnlPesquisa, QStringLiteral("ComboBox2"), {194, 6, 100, 21});
    ComboBox2->SetStyle(csDropDownList);
    // The texts are compared again by name when a search runs, so they must match the literals
    // used there.
    for (const char* o : kOperadores) ComboBox2->Items()->Add(QString::fromUtf8(o));
    edPesquisa = Make<TEdit>(this, pnlPesquisa, QStringLiteral("edPesquisa"), {300, 6, 300, 21});
    btnLocalizar = Make<TSpeedButton>(this, pnlPesquisa, QStringLiteral("btnLocalizar"), {606, 4, 90, 25});
    btnLocalizar->SetCaption(QStringLiteral("&Localizar"));

    pnlSelecao = Make<TPanel>(this, this, QStringLiteral("pnlSelecao"), {0, 426, 960, 34});
    pnlSelecao->SetAlign(alBottom);
    pnlSelecao->SetCaption(QString());
    Make<TLabel>(this, pnlSelecao, QStringLiteral("Label1"), {8, 10, 0, 0})->SetCaption(QStringLiteral("Total Selecionado:"));
    lblTotal = Make<TLabel>(this, pnlSelecao, QStringLiteral("lblTotal"), {110, 10, 120, 0});
    lblTotal->Font()->SetStyle(TFontStyles() << fsBold);
    btnMarcarTodosImportar = Make<TSpeedButton>(this, pnlSelecao, QStringLiteral("btnMarcarTodosImportar"), {560, 4, 120, 25});
    btnMarcarTodosImportar->SetCaption(QStringLiteral("Selecionar Todos"));
    btnDesmarcarTodosImportar = Make<TSpeedButton>(this, pnlSelecao, QStringLiteral("btnDesmarcarTodosImportar"), {686, 4, 120, 25});
    btnDesmarcarTodosImportar->SetCaption(QStringLiteral("Desmarcar Todos"));
    btnInverterTodosImportar = Make<TSpeedButton>(this, pnlSelecao, QStringLiteral("btnInverterTodosImportar"), {812, 4, 120, 25});
    btnInverterTodosImportar->SetCaption(QStringLiteral("Inverter Seleção"));

    cxGrid1 = Make<TcxGrid>(this, this, QStringLiteral("cxGrid1"));
    cxGrid1->SetAlign(alClient);
    TcxGridDBBandedTableView* v = cxGrid1DBBandedTableView1 =
        cxGrid1->CreateView<TcxGridDBBandedTableView>(QStringLiteral("cxGrid1DBBandedTableView1"));
    v->DataController()->SetDataSource(ds_ViagemDespesa);
    v->DataController()->SetKeyFieldNames(QStringLiteral("ID_CTE_VIAGEM_DESPESA"));
    // Posts a cell's change to the dataset without waiting for the row to be left, so the selected
    // total can follow the ticks.
    v->DataController()->SetImmediatePost(true);
    v->OptionsData()->SetInserting(false);
    v->OptionsData()->SetDeleting(false);
    v->OptionsView()->SetGroupByBox(false);
    v->OptionsView()->SetBandHeaders(true);
    v->OptionsView()->SetFooter(true);
    // The position in this list is the banda number used by the columns below; inserting a band
    // shifts the ones after it.
    for (const char* banda : {"", "Veículo", "Conta contábil", "Objeto de Custo", ""}) v->Bands()->Add()->SetCaption(QString::fromUtf8(banda));
    // The order also feeds the search list, where FormShow preselects index 2. Titles must stay
    // unique, because btnLocalizarClick finds the column by its caption and takes the first match.
    const struct {
        int banda;
        const char* campo;
        const char* titulo;
        int largura;
        bool edita;
    } colunas[] = {{0, "SELECIONADO", "Selecionado", 70, true},
                   {0, "ID_CTE_VIAGEM", "Viagem", 60, false},
                   {1, "ID_BEM", "Cód. Veiculo", 80, false},
                   {1, "DESCRICAO_BEM", "Descrição Veiculo", 160, false},
                   {2, "CONTA_CONTABIL", "Conta", 80, false},
                   {2, "DESCRICAO_CONTA", "Descrição Conta", 160, false},
                   {3, "CODIGO_OBJETO_CUSTO", "Cód. Obj. Custo", 90, false},
                   {3, "DESCRICAO_OBJ_CUSTO", "Descrição Objeto Custo", 160, false},
                   {4, "DESPESA_VALOR", "Valor Despesa", 90, true}};
    for (const auto& c : colunas) {
        TcxGridColumn* col = v->CreateColumn(QStringLiteral("cxGrid1DBBandedTableView1") + QString::fromLatin1(c.campo));
        col->DataBinding()->SetFieldName(QString::fromLatin1(c.campo));
        col->SetCaption(QString::fromUtf8(c.titulo));
        col->SetWidth(c.largura);
        col->Options()->SetEditing(c.edita);
        static_cast<TcxGridBandedColumn*>(col)->Position()->SetBandIndex(c.banda);
        // Being editable in band 0 singles out SELECIONADO. A second editable column in that band
        // would replace colSelecionado and break the marking buttons.
        if (c.banda == 0 && c.edita) {
            colSelecionado = col;
            auto* tick = col->SetPropertiesClass<TcxCheckBoxProperties>();
            // The values 1 and 0 must agree with the constant in the query and with the tests for
            // 1 in Marca, the total and the saving loop.
            tick->SetValueChecked(1);
            tick->SetValueUnchecked(0);
            tick->SetImmediatePost(true);
        }
        // This footer sums the column whether rows are ticked or not; the ticked total is the one
        // in lblTotal.
        if (QLatin1String(c.campo) == QLatin1String("DESPESA_VALOR"))
            v->DataController()->Summary()->FooterSummaryItems()->Add(col, skSum, QStringLiteral(" ,0.00;- ,0.00"));
    }

    edPesquisa->OnExit = Method(this, &D::edPesquisaExit);
    btnLocalizar->OnClick = Method(this, &D::btnLocalizarClick);
    btnGravar->OnClick = Method(this, &D::btnGravarClick);
    btnMarcarTodosImportar->OnClick = Method(this, &D::btnMarcarTodosImportarClick);
    btnDesmarcarTodosImportar->OnClick = Method(this, &D::btnDesmarcarTodosImportarClick);
    btnInverterTodosImportar->OnClick = Method(this, &D::btnInverterTodosImportarClick);
    Q_ViagemDespesa->AfterOpen = Method(this, &D::Q_ViagemDespesaAfterOpen);
    ds_ViagemDespesa->OnUpdateData = Method(this, &D::ds_ViagemDespesaUpdateData);
    OnCreate = Method(this, &D::FormCreate);
    OnShow = Method(this, &D::FormShow);
}

void TF_Nota_Entrada_Detalhe_Item_Despesa_Novo::FormCreate(TObject* Sender) {
    TF_EntryGrid2::FormCreate(Sender);
    // Hands the query to the inherited form, and AplicaFiltro works through the same pointer.
    MainTable = Q_ViagemDespesa;
}

void TF_Nota_Entrada_Detalhe_Item_Despesa_Novo::FormShow(TObject* Sender) {
    TF_EntryGrid2::FormShow(Sender);
    ComboCampo->Items()->Clear();
    TcxGridDBBandedTableView* v = cxGrid1DBBandedTableView1;
    for (int c = 0; c < v->ColumnCount(); ++c) ComboCampo->Items()->Add(v->Columns(c)->Caption());
    // With the column order of the constructor, index 2 is the vehicle code. The operator below
    // starts at Contendo.
    ComboCampo->SetItemIndex(2);
    ComboBox2->SetItemIndex(0);
    lblTotal->SetCaption(FormatFloat(QStringLiteral(",0000000000.00"), 0));
}

void TF_Nota_Entrada_Detalhe_Item_Despesa_Novo::edPesquisaExit(TObject* Sender) {
    // Leaving an empty box does not search, so the current filter stays until the user presses the
    // button.
    if (!edPesquisa->Text().isEmpty()) btnLocalizarClick(Sender);
}

// Turns the chosen column, operator and text into one SQL condition with the value in a parameter,
// and passes it to AplicaFiltro. The column comes from the grid, so no typed text ends up in the
// statement.
void TF_Nota_Entrada_Detalhe_Item_Despesa_Novo::btnLocalizarClick(TObject*) {
    TcxGridDBBandedTableView* v = cxGrid1DBBandedTableView1;
    TcxGridColumn* coluna = nullptr;
    for (int c = 0; c < v->ColumnCount() && !coluna; ++c)
        if (v->Columns(c)->Caption() == ComboCampo->Text()) coluna = v->Columns(c);
    if (!coluna) return;
    TField* campo = Q_ViagemDespesa->FieldByName(coluna->DataBinding()->FieldName());
    const QString texto = edPesquisa->Text().trimmed();
    if (texto.isEmpty()) {
        valorPesquisa_ = Variant();
        // Blank text means no extra condition, so the list returns to what the remaining criteria
        // allow.
        AplicaFiltro(QString());
        return;
    }
    QString valor;
    if (campo->DataType() == ftString || campo->DataType() == ftWideString || campo->DataType() == ftMemo) {
        // The column side is wrapped in UPPER, so the value must be upper case too or lower-case
        // input would find nothing.
        valor = texto.toUpper();
    } else {
        bool ok = false;
        // A comma is accepted as the decimal sign: 12,5 is read as 12.5. A thousands separator is
        // not, since 1.234,50 becomes 1.234.50 and is refused.
        const double n = QString(texto).replace(u',', u'.').toDouble(&ok);
        if (!ok) {
            MessageDlg(QStringLiteral("Valor Inválido!"), mtError, TMsgDlgButtons() << mbOK);
            Abort();
        }
        // Writes the number back in a plain form, so 12,50 is searched as 12.5.
        valor = QString::number(n, 'g', 15);
    }
    const QString expressao = QStringLiteral("UPPER(CAST(") + NomeCampoSQL(campo->ServerFieldName()) + QStringLiteral(" AS varchar))");
    const QString op = ComboBox2->Text();
    // The three pattern operators compare as text even on numeric columns: Contendo with 12 on the
    // trip number finds 112 and 120, while = finds just 12.
    const bool comoTexto = op == QLatin1String("Contendo") || op == QLatin1String("Iniciado") || op == QLatin1String("Finalizado") ||
                           campo->DataType() == ftString || campo->DataType() == ftWideString || campo->DataType() == ftMemo;
    QString condicao;
    if (comoTexto) {
        // Predicado also sets valorPesquisa_, so it has to run before AplicaFiltro binds that
        // value.
        condicao = expressao + u' ' + Predicado(op, valor);
    } else {
        // Numbers are compared as numbers, so 9 is below 10; compared as text it would be above.
        valorPesquisa_ = valor;
        condicao = NomeCampoSQL(campo->ServerFieldName()) + u' ' + op + QStringLiteral(" CAST(:PESQUISA AS numeric)");
    }
    TAmpulheta ampulheta;
    AplicaFiltro(condicao);
}

// Returns the operator side of the condition and, as a side effect, stores the matching value in
// valorPesquisa_. With Contendo, AB% is stored as %AB\%% and finds texts holding a real percent
// sign.
QString TF_Nota_Entrada_Detalhe_Item_Despesa_Novo::Predicado(const QString& operador, const QString& valor) {
    const QString v = valor.trimmed();
    if (operador == QLatin1String("Contendo")) {
        valorPesquisa_ = QStringLiteral("%") + Literal(v) + QStringLiteral("%");
        return QStringLiteral("LIKE CAST(:PESQUISA AS varchar)");
    }
    if (operador == QLatin1String("Iniciado")) {
        valorPesquisa_ = Literal(v) + QStringLiteral("%");
        return QStringLiteral("LIKE CAST(:PESQUISA AS varchar)");
    }
    if (operador == QLatin1String("Finalizado")) {
        valorPesquisa_ = QStringLiteral("%") + Literal(v);
        return QStringLiteral("LIKE CAST(:PESQUISA AS varchar)");
    }
    valorPesquisa_ = v;
    // No LIKE is involved here, so the value is stored without escapes; escaping it would make =
    // miss texts with an underscore.
    return operador + QStringLiteral(" CAST(:PESQUISA AS varchar)");
}

// Builds the new statement from SQL_INICIAL_Filtro when there is one, so a search replaces the
// previous condition instead of adding to it. An empty Condicao removes it.
void TF_Nota_Entrada_Detalhe_Item_Despesa_Novo::AplicaFiltro(const QString& Condicao) {
    // Falls back to the form's own query while MainTable is not yet set.
    TQuery* q = MainTable ? MainTable : Q_ViagemDespesa;
    const QString inicial = SQL_INICIAL_Filtro.isEmpty() ? q->SQL().Text() : SQL_INICIAL_Filtro;
    // The builder works on the initial statement with the query's values; the
    // search value is no parameter of it (the proof runs it as null).
    TQuery base;
    base.SetDatabaseName(QStringLiteral("Data_Base"));
    base.SQL().SetText(inicial);
    for (int i = 0; i < base.ParamCount(); ++i) {
        TParam& b = base.Params().Items(i);
        // Parameters are matched by name, so the supplier and company values carry over to the
        // statement the builder works on.
        if (TParam* p = q->Params().FindParam(b.Name())) {
            b.SetDataType(p->DataType());
            b.SetValue(p->Value());
        }
    }
    // The filter form serves here as the statement builder. The smart pointer releases it on each
    // way out, the early return and exceptions included.
    std::unique_ptr<TF_FiltroGlobal, TFormFree> filtro(CreateForm<TF_FiltroGlobal>(Application));
    filtro->SQL_MAINTABLE = inicial;
    // The last criterion and ordering go back into the builder, so a search keeps them.
    filtro->MemoWhere->SetText(ULTIMO_CRITERIO_Filtro);
    filtro->ListFieldOrderSelect->Items()->SetCommaText(ULTIMO_ORDER_BY_Filtro);
    filtro->CONDICAO_EXTRA = Condicao;
    const QString novo = filtro->Filtro(&base, true);
    // Searching the same column with the same kind of condition gives identical SQL, since the
    // value travels as a parameter: Contendo with A and then B differ only in PESQUISA. The
    // comparison ignores case and outer blanks.
    if (novo.trimmed().compare(q->SQL().Text().trimmed(), Qt::CaseInsensitive) == 0) {
        // The same statement with another value: only the value changes.
        if (TParam* p = q->Params().FindParam(QStringLiteral("PESQUISA"))) {
            q->Close();
            p->SetValue(valorPesquisa_);
            q->Open();
        }
        return;
    }
    // Remembered for the next call, which feeds them to the builder again.
    ULTIMO_CRITERIO_Filtro = filtro->MemoWhere->Text();
    ULTIMO_ORDER_BY_Filtro = filtro->ListFieldOrderSelect->Items()->CommaText();
    ULTIMA_CONDICAO_EXTRA = Condicao;
    // Takes the first ParametersCount entries, held within the list's real size: with 5 entries, a
    // count of 3 copies 3, a count of 8 copies 5 and a count of -1 copies none.
    std::vector<TValorParametro> parametros(filtro->ParametersValues.begin(),
                                            filtro->ParametersValues.begin() +
                                                std::min<size_t>(filtro->ParametersValues.size(),
                                                                 static_cast<size_t>(std::max(filtro->ParametersCount, 0))));
    // Closing drops the cached rows, and the query brings SELECIONADO back as 0, so ticks made
    // before a search do not survive it.
    q->Close();
    // A new text rebuilds the parameter list, so the values have to be assigned after this line
    // and before Open.
    q->SQL().SetText(novo);
    for (const TValorParametro& p : parametros)
        if (TParam* param = q->Params().FindParam(p.Nome)) {
            param->SetDataType(static_cast<TFieldType>(p.Tipo));
            param->SetValue(p.Valor);
        }
    // Bound last, so the search value replaces whatever the builder recorded for PESQUISA.
    if (TParam* p = q->Params().FindParam(QStringLiteral("PESQUISA"))) p->SetValue(valorPesquisa_);
    q->Open();
}

// Sets the tick of the rows the grid currently shows: 1 ticks, 0 unticks and a negative value
// inverts. Rows hidden by a grid filter keep their state.
void TF_Nota_Entrada_Detalhe_Item_Despesa_Novo::Marca(int valor) {
    TcxGridDBDataController* dc = cxGrid1DBBandedTableView1->DataController();
    const int item = colSelecionado->Index();
    for (int r = 0; r < dc->FilteredRecordCount(); ++r) {
        // A position in the filtered list is not a record number, so it is translated before
        // values are read or written.
        const int registro = dc->FilteredRecordIndex(r);
        const int atual = dc->Values(registro, item).toInt();
        const int novo = valor < 0 ? (atual == 1 ? 0 : 1) : valor;
        // Skips rows that already have the wanted value, which saves needless edits and cached
        // changes.
        if (novo != atual) dc->SetValues(registro, item, novo);
    }
}

void TF_Nota_Entrada_Detalhe_Item_Despesa_Novo::btnMarcarTodosImportarClick(TObject*) { Marca(1); }
void TF_Nota_Entrada_Detalhe_Item_Despesa_Novo::btnDesmarcarTodosImportarClick(TObject*) { Marca(0); }
void TF_Nota_Entrada_Detalhe_Item_Despesa_Novo::btnInverterTodosImportarClick(TObject*) { Marca(-1); }

// Adds the total up afresh from all rows of the query on each data update, so it cannot drift from
// the ticks. Rows hidden by a grid filter count as well.
void TF_Nota_Entrada_Detalhe_Item_Despesa_Novo::ds_ViagemDespesaUpdateData(TObject*) {
    TQuery* q = Q_ViagemDespesa;
    double total = 0;
    for (int r = 0; r < q->RecordCount(); ++r) {
        // The loop does not step through the query; the scope makes row r the one that N reads and
        // ends with each pass.
        TPeekScope p = TPeekScope::OtherRow(q, r);
        if (N(q, "SELECIONADO") == 1) total += N(q, "DESPESA_VALOR");
    }
    lblTotal->SetCaption(FormatFloat(QStringLiteral(",00000000.00"), total));
}

void TF_Nota_Entrada_Detalhe_Item_Despesa_Novo::Q_ViagemDespesaAfterOpen(TDataSet*) {
    // Runs after each open because a search closes and reopens the query. A field that is missing
    // or not numeric is skipped.
    if (auto* f = dynamic_cast<TNumericField*>(Q_ViagemDespesa->FindField(QStringLiteral("DESPESA_VALOR"))))
        f->SetDisplayFormat(QStringLiteral("0.00"));
}

// For each ticked row inserts a cost line and notes its key on the expense, then sends the links
// and commits. The form closes whether this succeeds or fails.
void TF_Nota_Entrada_Detalhe_Item_Despesa_Novo::btnGravarClick(TObject*) {
    TQuery* q = Q_ViagemDespesa;
    // The destructor does the closing, so an exception cannot leave the grid frozen or the form
    // open. Being declared before the transaction, it runs after the transaction object is gone.
    struct Fecha {
        TF_Nota_Entrada_Detalhe_Item_Despesa_Novo* d;
        ~Fecha() {
            d->cxGrid1DBBandedTableView1->DataController()->EndUpdate();
            d->Close();
        }
    } fecha{this};
    // 1
    if (q->State() == dsEdit || q->State() == dsInsert) q->Post();
    // Holds back the grid while the loop moves through the rows and edits them.
    cxGrid1DBBandedTableView1->DataController()->BeginUpdate();
    q->First();
    // 2, 3: the lines and their expenses' links in one transaction, so a
    // failure leaves neither and no expense can be charged twice.
    TDatabase* db = DatabaseByName(QStringLiteral("Data_Base"));
    TTransaction t(db);
    try {
        // One statement serves all rows, so each pass must set every parameter, or a value from
        // the previous row would be inserted again.
        TQuery insere;
        insere.SetDatabaseName(QStringLiteral("Data_Base"));
        insere.SQL().SetText(QString::fromUtf8(kInsereLinha));
        for (; !q->Eof(); q->Next()) {
            if (N(q, "selecionado") != 1) continue;
            // The key is drawn before the insert because it is needed twice, for the new line and
            // for the link on the expense.
            const double chave = ProximoSequencial(QStringLiteral("KALDO_MAT.SQ_OBJETO_CUSTO_ITEM_ENTRADA"));
            // The commitment code is looked up through the expense's account, as the expense query
            // does not carry one.
            const Variant empenho = BuscaValorCampo(QStringLiteral("KALDO_GER.EMPENHO"), QStringLiteral("CODIGO_EMPENHO"),
                                                    QStringLiteral("CODIGO_CONTA_CONTABIL"), q->FieldByName(QStringLiteral("codigo_conta_contabil"))->Value());
            insere.ParamByName(QStringLiteral("ID_OBJETO_CUSTO_ITEM_ENTRADA")).SetAsFloat(chave);
            for (const char* c : {"SEQUENCIAL_NOTA_ENTRADA", "CODIGO_MATERIAL", "CODIGO_ALMOXARIFADO"})
                insere.ParamByName(QString::fromLatin1(c)).SetValue(Item ? Item->FieldByName(QString::fromLatin1(c))->Value() : Variant());
            insere.ParamByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).SetValue(q->FieldByName(QStringLiteral("codigo_objeto_custo"))->Value());
            insere.ParamByName(QStringLiteral("CODIGO_EMPENHO")).SetValue(empenho);
            // Takes the value as it stands in the grid, including a change by the user.
            insere.ParamByName(QStringLiteral("VALOR")).SetValue(q->FieldByName(QStringLiteral("despesa_valor"))->Value());
            insere.ParamByName(QStringLiteral("ID_BEM")).SetValue(q->FieldByName(QStringLiteral("id_bem"))->Value());
            insere.ParamByName(QStringLiteral("QUANTIDADE_COMBUSTIVEL")).SetValue(q->FieldByName(QStringLiteral("quantidade"))->Value());
            insere.ExecSQL();
            // With cached updates this Post stays in memory; the database sees the link at
            // ApplyUpdates.
            q->Edit();
            q->FieldByName(QStringLiteral("id_objeto_custo_item_entrada"))->SetAsFloat(chave);
            q->Post();
        }
        // The links go out inside the transaction, after the lines they point to. The cache is
        // cleared only after the commit, so that it does not forget changes the database has not
        // kept.
        q->ApplyUpdates();
        t.Commit();
        q->CommitUpdates();
    } catch (...) {
        // Puts the cached rows back to their fetched values, so no row keeps the key of a line
        // that was not saved, and then passes the error on.
        q->CancelUpdates();
        throw;
    }
}

} // namespace kaldo

/*
 * Shows and edits, in a grid, the suspension processes recorded for one entry item and type, each
 * with a value. The constructor only builds the controls and wires the events; FormShow binds the
 * stored item, type and company and opens the query. A new row is filled in three stages: the
 * after-insert handler gives it its keys, the search supplies the suspension, and the user types
 * the value. Posting passes through the before-post check and is then written to the database
 * straight away, so closing the form has no separate save step beyond posting a row still being
 * edited.
 */
#include "incoming/items/U_Nota_Entrada_Detalhe_Item_Processos.h"

#include "core/U_KALDO_Consultas.h"
#include "forms/base/C_PesquisaGlobal5.h"
#include "forms/base/C_PesquisaGlobal5Binds.h"
#include "platform/db/db.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/cxGrid.h"
#include "platform/ui/ui.h"

#include <memory>

namespace kaldo {

using namespace vcl;

namespace {

// The companies whose processes count for :codigo_empresa: the heads it is a
// branch of (not an associated company), or itself when it is no such branch.
#define KALDO_EMPRESAS_RELACIONADAS                                                                                           \
    "(SELECT FI.CODIGO_EMPRESA FROM KALDO_FIS.FILIAL FI\n"                                                                    \
    "         WHERE FI.CODIGO_EMPRESA_FILIAL = CAST(:codigo_empresa AS numeric) AND FI.COLIGADA = 0\n"                       \
    "        UNION\n"                                                                                                       \
    "        SELECT E.CODIGO_EMPRESA FROM KALDO_FIS.EMPRESA E\n"                                                              \
    "         WHERE E.CODIGO_EMPRESA = CAST(:codigo_empresa AS numeric)\n"                                                    \
    "           AND NOT EXISTS (SELECT 1 FROM KALDO_FIS.FILIAL FI\n"                                                            \
    "                            WHERE FI.CODIGO_EMPRESA_FILIAL = E.CODIGO_EMPRESA AND FI.COLIGADA = 0))"

// The left joins and the IS NULL test keep a row that has no suspension yet; an inner join would
// hide it. A row with a suspension appears only when its process belongs to one of the related
// companies. The columns from S, VI, P and VT are there for display, and the update statements
// write only the IP columns.
constexpr const char* kItemProcesso =
    "SELECT /*PRG #1757*/ IP.VALOR, IP.ID_ITEM_ENTRADA_PROCESSO, IP.ID_REINF_PROCESSO_SUSPENSAO, IP.TIPO, IP.SEQUENCIAL_ITEM_ENTRADA,\n"
    "       S.CODIGO_SUSPENSAO, S.CODIGO_INDICATIVO_SUSPENSAO, S.DATA_DECISAO, VI.DESCRICAO DESCRICAO_INDICATIVO_SUSPENSAO,\n"
    "       P.NUMERO_PROCESSO, P.CODIGO_TIPO_PROCESSO, VT.DESCRICAO DESCRICAO_TIPO_PROCESSO\n"
    "  FROM KALDO_MAT.ITEM_ENTRADA_PROCESSO IP\n"
    "  LEFT JOIN KALDO_FIS.REINF_PROCESSO_SUSPENSAO S ON S.ID_REINF_PROCESSO_SUSPENSAO = IP.ID_REINF_PROCESSO_SUSPENSAO\n"
    "  LEFT JOIN KALDO_FIS.V_REINF_INDICATIVO_SUSPENSAO VI ON VI.CODIGO = S.CODIGO_INDICATIVO_SUSPENSAO\n"
    "  LEFT JOIN KALDO_FIS.REINF_PROCESSO P ON P.ID_REINF_PROCESSO = S.ID_REINF_PROCESSO\n"
    "  LEFT JOIN KALDO_FIS.V_REINF_TIPO_PROCESSO VT ON VT.CODIGO = P.CODIGO_TIPO_PROCESSO\n"
    " WHERE IP.SEQUENCIAL_ITEM_ENTRADA = :sequencial_item_entrada AND IP.TIPO = :tipo\n"
    "   AND (IP.ID_REINF_PROCESSO_SUSPENSAO IS NULL OR P.CODIGO_EMPRESA IN " KALDO_EMPRESAS_RELACIONADAS ")\n"
    " ORDER BY IP.ID_ITEM_ENTRADA_PROCESSO";

// Each parameter carries the name of a query field, which is how the update object finds the value
// to bind. Renaming a column in kItemProcesso means renaming it here and in kAltera as well.
constexpr const char* kInsere = R"(INSERT INTO KALDO_MAT.ITEM_ENTRADA_PROCESSO (VALOR, ID_ITEM_ENTRADA_PROCESSO, ID_REINF_PROCESSO_SUSPENSAO, TIPO,
  SEQUENCIAL_ITEM_ENTRADA)
VALUES (:VALOR, :ID_ITEM_ENTRADA_PROCESSO, :ID_REINF_PROCESSO_SUSPENSAO, :TIPO, :SEQUENCIAL_ITEM_ENTRADA))";
// The OLD_ prefix binds the value the field had before the edit, so the right row is found even if
// the key itself were changed.
constexpr const char* kAltera = R"(UPDATE KALDO_MAT.ITEM_ENTRADA_PROCESSO SET VALOR = :VALOR, ID_ITEM_ENTRADA_PROCESSO = :ID_ITEM_ENTRADA_PROCESSO,
  ID_REINF_PROCESSO_SUSPENSAO = :ID_REINF_PROCESSO_SUSPENSAO, TIPO = :TIPO, SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA
 WHERE ID_ITEM_ENTRADA_PROCESSO = :OLD_ID_ITEM_ENTRADA_PROCESSO)";
// Deletes by the key alone, so one cached delete removes one process row and leaves the suspension
// it pointed to in place.
constexpr const char* kExclui = "DELETE FROM KALDO_MAT.ITEM_ENTRADA_PROCESSO WHERE ID_ITEM_ENTRADA_PROCESSO = :OLD_ID_ITEM_ENTRADA_PROCESSO";

// The suspensions with their process, of the related companies.
constexpr const char* kSuspensoes =
    "SELECT /*PRG #1757*/ S.ID_REINF_PROCESSO_SUSPENSAO \"ID\", P.NUMERO_PROCESSO \"Numero Processo\",\n"
    "       VI.DESCRICAO \"Indicativo Suspensão\",\n"
    "       CASE P.CODIGO_TIPO_PROCESSO WHEN 1 THEN 'Administrativo' WHEN 2 THEN 'Judicial' END \"Tipo Processo\",\n"
    "       P.DATA_INICIO_VALIDADE \"Inicio Validade\", P.DATA_FIM_VALIDADE \"Fim Validade\"\n"
    "  FROM KALDO_FIS.REINF_PROCESSO P\n"
    "  JOIN KALDO_FIS.REINF_PROCESSO_SUSPENSAO S ON S.ID_REINF_PROCESSO = P.ID_REINF_PROCESSO\n"
    "  LEFT JOIN KALDO_FIS.V_REINF_INDICATIVO_SUSPENSAO VI ON VI.CODIGO = S.CODIGO_INDICATIVO_SUSPENSAO\n"
    " WHERE P.CODIGO_EMPRESA IN " KALDO_EMPRESAS_RELACIONADAS;

// Reads one suspension by the ID picked in the search. The aliases must match the field names of
// kItemProcesso, because the button handler copies the values across under the same names.
constexpr const char* kSuspensao = R"(SELECT /*PRG #1757*/ P.NUMERO_PROCESSO, S.CODIGO_SUSPENSAO, S.DATA_DECISAO,
       VI.DESCRICAO DESCRICAO_INDICATIVO_SUSPENSAO, S.CODIGO_INDICATIVO_SUSPENSAO,
       CASE P.CODIGO_TIPO_PROCESSO WHEN 1 THEN 'Administrativo' WHEN 2 THEN 'Judicial' END DESCRICAO_TIPO_PROCESSO
  FROM KALDO_FIS.REINF_PROCESSO_SUSPENSAO S
  JOIN KALDO_FIS.REINF_PROCESSO P ON P.ID_REINF_PROCESSO = S.ID_REINF_PROCESSO
  LEFT JOIN KALDO_FIS.V_REINF_INDICATIVO_SUSPENSAO VI ON VI.CODIGO = S.CODIGO_INDICATIVO_SUSPENSAO
 WHERE S.ID_REINF_PROCESSO_SUSPENSAO = CAST(:ID AS numeric))";

#undef KALDO_EMPRESAS_RELACIONADAS

// True for a row being changed or newly inserted. Callers use it to decide whether there is
// something to post or cancel, and whether Edit must be called before a field is set.
bool Editando(TDataSet* d) { return d->State() == dsEdit || d->State() == dsInsert; }

} // namespace

// Stores the three arguments without touching the database. The handlers are assigned at the end,
// once the controls and the query they use exist, and the query stays closed until the form is
// shown.
TF_Nota_Entrada_Detalhe_Item_Processos::TF_Nota_Entrada_Detalhe_Item_Processos(TComponent* AOwner, double pSequencialItemEntrada,
                                                                               const QString& pTipo, double pCodigoEmpresa)
    : TF_Single_Form5(AOwner), FSequencialItemEntrada(pSequencialItemEntrada), FTipo(pTipo), FCodigoEmpresa(pCodigoEmpresa) {
    using P = TF_Nota_Entrada_Detalhe_Item_Processos;
    SetName(QStringLiteral("F_Nota_Entrada_Detalhe_Item_Processos"));
    SetCaption(QStringLiteral("Valores não retidos por Processos Administrativos/Judiciais"));
    SetPosition(poScreenCenter);
    SetClientWidth(820);
    SetClientHeight(300);

    qryItemProcesso = Make<TQuery>(this, QStringLiteral("qryItemProcesso"));
    qryItemProcesso->SetDatabaseName(QStringLiteral("Data_Base"));
    qryItemProcesso->SQL().SetText(QString::fromUtf8(kItemProcesso));
    // Posts go to a local cache and reach the database through updItemProcesso when ApplyUpdates
    // runs. The select joins several tables, so the three explicit statements say which table and
    // columns are written.
    qryItemProcesso->SetCachedUpdates(true);
    updItemProcesso = Make<TUpdateSQL>(this, QStringLiteral("updItemProcesso"));
    updItemProcesso->InsertSQL().SetText(QString::fromUtf8(kInsere));
    updItemProcesso->ModifySQL().SetText(QString::fromUtf8(kAltera));
    updItemProcesso->DeleteSQL().SetText(QString::fromUtf8(kExclui));
    qryItemProcesso->SetUpdateObject(updItemProcesso);
    dsItemProcesso = Make<TDataSource>(this, QStringLiteral("dsItemProcesso"));
    dsItemProcesso->SetDataSet(qryItemProcesso);

    auto* barra = Make<TPanel>(this, this, QStringLiteral("Panel1"), {0, 0, 820, 34});
    barra->SetAlign(alBottom);
    barra->SetCaption(QString());
    btnAdiciona = Make<TSpeedButton>(this, barra, QStringLiteral("btnAdiciona"), {8, 4, 90, 25});
    btnAdiciona->SetCaption(QStringLiteral("Adiciona"));
    btnExclui = Make<TSpeedButton>(this, barra, QStringLiteral("btnExclui"), {104, 4, 90, 25});
    btnExclui->SetCaption(QStringLiteral("Exclui   "));

    cxGrid1 = Make<TcxGrid>(this, this, QStringLiteral("cxGrid1"));
    cxGrid1->SetAlign(alClient);
    TcxGridDBTableView* v = cxGrid1DBTableView1 = cxGrid1->CreateView<TcxGridDBTableView>(QStringLiteral("cxGrid1DBTableView1"));
    v->DataController()->SetDataSource(dsItemProcesso);
    // The key lets the grid tell rows apart, so it has to be filled before the row is posted; the
    // after-insert handler does that.
    v->DataController()->SetKeyFieldNames(QStringLiteral("ID_ITEM_ENTRADA_PROCESSO"));
    v->OptionsView()->SetGroupByBox(false);
    v->OptionsView()->SetFooter(true);
    // Inserting and deleting inside the grid are switched off so that both go through the buttons.
    // btnAdicionaClick opens the suspension search together with the new row, which a plain grid
    // insert would not do.
    v->OptionsData()->SetInserting(false);
    v->OptionsData()->SetDeleting(false);
    const struct {
        const char* campo;
        const char* titulo;
        int largura;
    } colunas[] = {{"numero_processo", "Processo", 170},
                   {"descricao_tipo_processo", "Tipo", 100},
                   {"codigo_suspensao", "Código Indicativo", 100},
                   {"descricao_indicativo_suspensao", "Indicativo de Suspensão", 220},
                   {"data_decisao", "Data Decisão", 90},
                   {"valor", "Valor Retido", 110}};
    // Builds the columns in the order of the table above. Each component name is the view's name
    // plus the field name, such as cxGrid1DBTableView1valor.
    for (const auto& c : colunas) {
        TcxGridColumn* col = v->CreateColumn(QStringLiteral("cxGrid1DBTableView1") + QString::fromLatin1(c.campo));
        col->DataBinding()->SetFieldName(QString::fromLatin1(c.campo));
        col->SetCaption(QString::fromUtf8(c.titulo));
        col->SetWidth(c.largura);
        const bool valor = QLatin1String(c.campo) == QLatin1String("valor");
        // Only the value accepts typing; the other columns show data that comes from the chosen
        // suspension.
        col->Options()->SetEditing(valor);
        if (valor) {
            auto* estilo = Make<TcxStyle>(this, QStringLiteral("cxStyleValor"));
            estilo->SetColor(clInfoBk);
            col->Styles()->SetContent(estilo);
            // The footer adds up the column for display. valorTotalDosProcessos works out the same
            // kind of sum from the dataset for callers in code.
            v->DataController()->Summary()->FooterSummaryItems()->Add(col, skSum, QStringLiteral("R$ ,0.00"));
        }
        if (QLatin1String(c.campo) == QLatin1String("numero_processo")) {
            cxGrid1DBTableView1numero_processo = col;
            auto* botao = col->SetPropertiesClass<TcxButtonEditProperties>();
            botao->SetHideCursor(true);
            // A lambda is used because this event also passes the button index. It captures the
            // form, and the column belongs to a grid the form owns.
            botao->OnButtonClick = [this](TObject* s, int i) { cxGrid1DBTableView1numero_processoPropertiesButtonClick(s, i); };
        }
    }

    qryItemProcesso->AfterOpen = Method(this, &P::qryItemProcessoAfterOpen);
    qryItemProcesso->AfterInsert = Method(this, &P::qryItemProcessoAfterInsert);
    qryItemProcesso->BeforePost = Method(this, &P::qryItemProcessoBeforePost);
    qryItemProcesso->AfterPost = Method(this, &P::qryItemProcessoAfterPost);
    // A delete has to be flushed from the cache just as a post does, so both events share one
    // handler.
    qryItemProcesso->AfterDelete = Method(this, &P::qryItemProcessoAfterPost);
    btnAdiciona->OnClick = Method(this, &P::btnAdicionaClick);
    btnExclui->OnClick = Method(this, &P::btnExcluiClick);
    B_Sair->OnClick = Method(this, &P::B_SairClick);
    OnShow = Method(this, &P::FormShow);
}

// Walks the open dataset from first to last row and adds the values; rows of 100 and 50.5 give
// 150.5. A null value counts as 0, and so do an empty list and a closed query.
double TF_Nota_Entrada_Detalhe_Item_Processos::valorTotalDosProcessos() {
    double total = 0;
    if (!qryItemProcesso->Active()) return 0;
    for (qryItemProcesso->First(); !qryItemProcesso->Eof(); qryItemProcesso->Next())
        total += qryItemProcesso->FieldByName(QStringLiteral("valor"))->AsFloat();
    return total;
}

// Closes the query before binding so that every showing of the form reads the rows again with the
// stored item, company and type.
void TF_Nota_Entrada_Detalhe_Item_Processos::FormShow(TObject* Sender) {
    TF_Single_Form5::FormShow(Sender);
    TQuery* q = qryItemProcesso;
    q->Close();
    q->ParamByName(QStringLiteral("sequencial_item_entrada")).SetAsFloat(FSequencialItemEntrada);
    q->ParamByName(QStringLiteral("codigo_empresa")).SetAsFloat(FCodigoEmpresa);
    q->ParamByName(QStringLiteral("tipo")).SetAsString(FTipo);
    q->Open();
}

void TF_Nota_Entrada_Detalhe_Item_Processos::B_SairClick(TObject* Sender) {
    // Saves a row still being edited before the form closes. If the before-post check refuses it,
    // Abort raises an exception and the inherited close below is not reached, so the user stays on
    // the row.
    if (qryItemProcesso->Active() && Editando(qryItemProcesso)) qryItemProcesso->Post();
    TF_Single_Form5::B_SairClick(Sender);
}

void TF_Nota_Entrada_Detalhe_Item_Processos::btnAdicionaClick(TObject*) {
    // A pending row must be posted first, and if its value is refused the handler stops here and
    // nothing is appended. Append then fires the after-insert handler, so the new row has its keys
    // before the search opens.
    if (Editando(qryItemProcesso)) qryItemProcesso->Post();
    qryItemProcesso->Append();
    cxGrid1DBTableView1numero_processoPropertiesButtonClick(cxGrid1DBTableView1, 0);
}

void TF_Nota_Entrada_Detalhe_Item_Processos::btnExcluiClick(TObject*) {
    // Deleting from an empty dataset would raise an error. After a successful delete, the
    // after-delete event writes the change at once.
    if (qryItemProcesso->IsEmpty()) return;
    qryItemProcesso->Delete();
    if (cxGrid1->CanFocus()) cxGrid1->SetFocus();
}

// Lets the user pick a suspension and copies it into the current row. It serves both a row just
// appended by btnAdicionaClick and an existing row whose process is being replaced.
void TF_Nota_Entrada_Detalhe_Item_Processos::cxGrid1DBTableView1numero_processoPropertiesButtonClick(TObject*, int) {
    // The search form is shared through a global pointer and owned by Application, so it is
    // created on first use and kept for later searches.
    if (!F_PesquisaGlobal5) F_PesquisaGlobal5 = CreateForm<TF_PesquisaGlobal5>(Application);
    const double empresa = FCodigoEmpresa;
    Variant v;
    {
        // Supplies the company parameter that kSuspensoes needs when the search runs its SQL. The
        // surrounding block limits the binding to this one search.
        TBindsPesquisa5 binds([empresa](TQuery& q) { q.ParamByName(QStringLiteral("codigo_empresa")).SetAsFloat(empresa); });
        v = F_PesquisaGlobal5->Open(QString::fromUtf8(kSuspensoes), 1, 2, 3, pgWordSearch);
    }
    TQuery* q = qryItemProcesso;
    // Nothing was chosen. A row in insert or edit state is cancelled, which removes the one
    // btnAdicionaClick has just appended; a row that was only being viewed stays as it was.
    if (VarIsNull(v) || !v.isValid() || v.toString().isEmpty()) {
        if (Editando(q)) q->Cancel();
        return;
    }
    TQuery s;
    s.SetDatabaseName(QStringLiteral("Data_Base"));
    s.SQL().SetText(QString::fromUtf8(kSuspensao));
    s.ParamByName(QStringLiteral("ID")).SetAsFloat(v.toDouble());
    s.Open();
    // A row reached through the column button may still be in browse state, and its fields cannot
    // be set until it is in edit.
    if (!Editando(q)) q->Edit();
    // This ID is the part of the choice that gets saved. The fields copied below only let the grid
    // show the process without reopening the query, and they become null if the suspension is not
    // found.
    q->FieldByName(QStringLiteral("id_reinf_processo_suspensao"))->SetAsFloat(v.toDouble());
    for (const char* c : {"numero_processo", "descricao_tipo_processo", "codigo_suspensao", "descricao_indicativo_suspensao", "data_decisao"})
        q->FieldByName(QString::fromLatin1(c))->SetValue(s.IsEmpty() ? Variant() : s.FieldByName(QString::fromLatin1(c))->Value());
}

// Runs after each open because the formats belong to field objects, which are looked up once the
// query has its columns. A field that is absent or not numeric is skipped.
void TF_Nota_Entrada_Detalhe_Item_Processos::qryItemProcessoAfterOpen(TDataSet*) {
    if (TField* f = qryItemProcesso->FindField(QStringLiteral("numero_processo")))
        f->SetEditMask(QStringLiteral("9999999\\.99\\.9999\\.9\\.99\\.9999;0;_"));
    if (auto* f = dynamic_cast<TNumericField*>(qryItemProcesso->FindField(QStringLiteral("valor"))))
        f->SetDisplayFormat(QStringLiteral("R$ ,0.00"));
}

// Gives the new row its own key, then the item and type the form was opened for. Those two must
// equal the query's parameters, or the row would be missing the next time the list is read.
void TF_Nota_Entrada_Detalhe_Item_Processos::qryItemProcessoAfterInsert(TDataSet*) {
    TQuery* q = qryItemProcesso;
    q->FieldByName(QStringLiteral("id_item_entrada_processo"))->SetAsFloat(ProximoSequencial(QStringLiteral("KALDO_MAT.SQ_ITEM_ENTRADA_PROCESSO")));
    q->FieldByName(QStringLiteral("sequencial_item_entrada"))->SetAsFloat(FSequencialItemEntrada);
    q->FieldByName(QStringLiteral("tipo"))->SetAsString(FTipo);
}

void TF_Nota_Entrada_Detalhe_Item_Processos::qryItemProcessoBeforePost(TDataSet*) {
    TQuery* q = qryItemProcesso;
    // A null value reads as 0, so it is refused too. The check applies only once a suspension is
    // set: value 0 with a suspension stops here, while value 0 without one is posted.
    if (q->FieldByName(QStringLiteral("valor"))->AsFloat() <= 0 && !q->FieldByName(QStringLiteral("id_reinf_processo_suspensao"))->IsNull()) {
        MessageDlg(QStringLiteral("O valor retido não foi informado"), mtError, TMsgDlgButtons() << mbOK);
        // Raises a silent exception that cancels the post, so nothing enters the cache and the row
        // stays in edit for correction.
        Abort();
    }
}

void TF_Nota_Entrada_Detalhe_Item_Processos::qryItemProcessoAfterPost(TDataSet*) {
    // The order matters: ApplyUpdates sends the cached changes to the database, and CommitUpdates
    // then clears the cache. Clearing first would discard the changes unsent.
    qryItemProcesso->ApplyUpdates();
    qryItemProcesso->CommitUpdates();
}

} // namespace kaldo

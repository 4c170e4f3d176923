// The purchase orders an incoming note delivers, in the "Ordens de Compra"
// group of the detail screen: the links (through the order dialog), their
// checks, the requester of the purchase, and the order items of the current
// item's material with the history of the notes that received them.
#include "incoming/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "incoming/invoices/detail/U_Nota_Entrada_Detalhe_Controles.h"
#include "incoming/invoices/detail/U_Nota_Entrada_Detalhe_Dialogos.h"
#include "incoming/invoices/detail/U_Nota_Entrada_Detalhe_OrdemCompra_Comum.h"

#include "core/U_KALDO.h"
#include "core/U_KALDO_Consultas.h"
#include "forms/base/C_PesquisaGlobal.h"
#include "platform/db/db.h"
#include "platform/sys/Formats.h"
#include "platform/sys/SysUtils.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/cxGrid.h"
#include "platform/ui/ui.h"

namespace kaldo {

using namespace vcl;
using namespace sql_ordem_compra;

namespace {

// COALESCE turns a null flag into 0, so a company whose parameter was left blank reads as not
// permitting several orders. A company with no row at all gives an empty result, which
// PermiteVariasOrdensCompra handles the same way.
constexpr const char* kPermiteVarias = R"(SELECT /*PRG #1754*/ COALESCE(P.PERMITE_VARIAS_ORDENS_COMPRA, 0) PERMITE
  FROM KALDO_MAT.NOTA_ENTRADA_PARAMETROS P
 WHERE P.CODIGO_EMPRESA = :codigo_empresa)";

// The selected 1 is just a filler: Existe looks at whether a row came back, and LIMIT 1 lets the
// search stop at the first item.
constexpr const char* kTemItens = "SELECT /*PRG #1754*/ 1 FROM KALDO_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :nota LIMIT 1";

// This reads links already written to the database. A row still in the cached updates of
// Q_Ordem_Compra_Entregue isn't seen here, so a new link doesn't count itself while it is being
// posted.
constexpr const char* kTemOrdem = "SELECT /*PRG #1754*/ 1 FROM KALDO_MAT.V_ORDEM_COMPRA_ENTREGUE V"
                                  " WHERE V.SEQUENCIAL_NOTA_ENTRADA = :nota LIMIT 1";

// The order of the supplier group by its document number, blanks aside.
constexpr const char* kOrdemDoGrupo = R"(SELECT /*PRG #1754*/ O.NUMERO_ORDEM_COMPRA, O.ANO_ORDEM_COMPRA, O.CODIGO_EMPENHO, O.DATA_EMISSAO,
       %1 PRAZO_PAGAMENTO
  FROM KALDO_MAT.ORDEM_COMPRA O
 WHERE RTRIM(LTRIM(O.NUMERO_ORDEM)) = RTRIM(LTRIM(:numero_ordem))
   AND O.CODIGO_FORNECEDOR IN %2)";

// The column order matters: the name comes first and the code second, and b_solicitanteClick asks
// for result field 2. EXISTS leaves out employees with no entity in V_ENTIDADE.
constexpr const char* kSolicitantes = R"(SELECT /*PRG #1754*/ F.NOME "Nome", F.CODIGO_FUNCIONARIO "Código"
  FROM KALDO_RH.FUNCIONARIO F
 WHERE EXISTS (SELECT 1 FROM KALDO_VEN.V_ENTIDADE E WHERE E.ID_ENTIDADE = F.ID_ENTIDADE)
   and f.nome like :wordsearch ESCAPE ''
 ORDER BY F.NOME)";

bool EmEdicao(TDataSet* ds) { return ds->State() == dsEdit || ds->State() == dsInsert; }

// Runs a one-parameter query and tells whether it gave any row. The parameter name is passed
// without the colon, and the local query is released on return.
bool Existe(const char* sql, const char* parametro, const Variant& valor) {
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(QString::fromUtf8(sql));
    q.ParamByName(QString::fromLatin1(parametro)).SetValue(valor);
    q.Open();
    return !q.IsEmpty();
}

// A field that is missing from the dataset or isn't numeric is skipped without error, so one list
// can serve queries with different columns. Call it with the dataset open, when its fields exist.
void Formata(TDataSet* ds, std::initializer_list<const char*> campos, const QString& formato) {
    for (const char* c : campos)
        if (auto* f = dynamic_cast<TNumericField*>(ds->FindField(QString::fromLatin1(c)))) f->SetDisplayFormat(formato);
}

} // namespace

// Builds the controls of the group and wires datasets, grids and events together. GroupBox1, the
// popup menu and its items, panel_Solicitante, DBEdit11 and view_ItensOrdemCompra are used here
// without being created, so they must exist before this runs.
void TF_Nota_Entrada_Detalhe_Novo::CriaOrdensCompra() {
    TGroupBox* g = GroupBox1;
    g->SetHeight(148);
    b_add_ordem = Make<TSpeedButton>(this, g, QStringLiteral("b_add_ordem"), {6, 18, 23, 22});
    b_add_ordem->SetCaption(QStringLiteral("+"));
    b_add_ordem->SetHint(QStringLiteral("Adiciona registro "));
    b_add_ordem->SetShowHint(true);
    b_exclui_ordem = Make<TSpeedButton>(this, g, QStringLiteral("b_exclui_ordem"), {6, 41, 23, 22});
    b_exclui_ordem->SetCaption(QStringLiteral("-"));
    b_exclui_ordem->SetHint(QStringLiteral("Exclui registro "));
    b_exclui_ordem->SetShowHint(true);

    TQuery* q = Q_Ordem_Compra_Entregue;
    // The alias V goes into the payment term expression first, and the finished expression then
    // fills the marker in the select. BeforePost reuses the same expression with the alias O, so
    // the term is worked out alike in both queries.
    q->SQL().SetText(QString::fromUtf8(kOrdemCompraEntregue).arg(QString::fromUtf8(kPrazoPagamento).arg(QStringLiteral("V"))));
    // With cached updates a post or delete changes memory until ApplyUpdates sends it through the
    // statements of Upd_Ordem_Compra_Entregue. The AfterPost and AfterDelete handlers make that
    // call.
    q->SetCachedUpdates(true);
    Upd_Ordem_Compra_Entregue = Make<TUpdateSQL>(this, QStringLiteral("Upd_Ordem_Compra_Entregue"));
    Upd_Ordem_Compra_Entregue->InsertSQL().SetText(QString::fromUtf8(kInsereOrdem));
    Upd_Ordem_Compra_Entregue->ModifySQL().SetText(QString::fromUtf8(kAlteraOrdem));
    Upd_Ordem_Compra_Entregue->DeleteSQL().SetText(QString::fromUtf8(kExcluiOrdem));
    q->SetUpdateObject(Upd_Ordem_Compra_Entregue);
    q->AfterOpen = [](TDataSet* ds) { Formata(ds, {"VALOR_TOTAL"}, QStringLiteral("###,###,##0.00")); };
    // These handlers carry a new link from start to end: AfterInsert gives it the note's key,
    // BeforePost checks the typed number and fills in the order's own key, and AfterPost writes it
    // to the database.
    q->AfterInsert = Method(this, &TF_Nota_Entrada_Detalhe_Novo::Q_Ordem_Compra_EntregueAfterInsert);
    q->BeforePost = Method(this, &TF_Nota_Entrada_Detalhe_Novo::Q_Ordem_Compra_EntregueBeforePost);
    q->AfterPost = Method(this, &TF_Nota_Entrada_Detalhe_Novo::Q_Ordem_Compra_EntregueAfterPost);
    q->AfterDelete = Method(this, &TF_Nota_Entrada_Detalhe_Novo::Q_Ordem_Compra_EntregueAfterDelete);
    DS_Ordem_Compra_Entregue = Make<TDataSource>(this, QStringLiteral("DS_Ordem_Compra_Entregue"));
    DS_Ordem_Compra_Entregue->SetDataSet(q);

    grd_OC = Make<TcxGrid>(this, g, QStringLiteral("grd_OC"), {32, 18, 256, 96});
    grd_OC->SetPopupMenu(PopupMenu2);
    view_OC = grd_OC->CreateView<TcxGridDBTableView>(QStringLiteral("view_OC"));
    view_OC->DataController()->SetDataSource(DS_Ordem_Compra_Entregue);
    // The grid just displays the links; they are changed through the two buttons and the order
    // dialog, so that the checks in the click handlers are not bypassed.
    view_OC->OptionsData()->SetEditing(false);
    view_OC->OptionsView()->SetGroupByBox(false);
    const struct {
        const char* campo;
        const char* titulo;
        int largura;
    } colunas[] = {{"ANO_ORDEM_COMPRA", "Ano", 40},
                   {"NUMERO_ORDEM_COMPRA", "Número", 54},
                   {"CODIGO_EMPENHO", "Conta Contábil", 80},
                   {"PRAZO_PAGAMENTO", "Prazo Pagamento", 120}};
    // Each column is named after the view and its field, as in view_OCANO_ORDEM_COMPRA, which
    // keeps the names distinct. Captions go through fromUtf8 because they hold accents, as in
    // "Número"; the field names are plain ASCII.
    for (const auto& c : colunas) {
        TcxGridColumn* col = view_OC->CreateColumn(QStringLiteral("view_OC") + QString::fromLatin1(c.campo));
        col->DataBinding()->SetFieldName(QString::fromLatin1(c.campo));
        col->SetCaption(QString::fromUtf8(c.titulo));
        col->SetWidth(c.largura);
    }
    // The menu items press the buttons instead of repeating their work, so both ways in share one
    // handler. The lambdas reach the button at click time, so it doesn't matter that its OnClick
    // is assigned further down.
    Adiciona1->OnClick = [this](TObject*) { b_add_ordem->Click(); };
    Exclui1->SetCaption(QStringLiteral("Exclui"));
    Exclui1->OnClick = [this](TObject*) { b_exclui_ordem->Click(); };
    Modifica1->SetEnabled(false);
    Modifica1->SetVisible(false);
    b_add_ordem->OnClick = Method(this, &TF_Nota_Entrada_Detalhe_Novo::b_add_ordemClick);
    b_exclui_ordem->OnClick = Method(this, &TF_Nota_Entrada_Detalhe_Novo::b_exclui_ordemClick);

    // The requester on one line under the orders.
    panel_Solicitante->SetBounds(6, 118, 284, 26);
    // The label is looked up by name and may be absent or of another type; the cast then gives
    // null and the repositioning is skipped.
    if (auto* l = dynamic_cast<TLabel*>(FindComponent(QStringLiteral("lblSolicitante")))) {
        l->SetLeft(4);
        l->SetTop(6);
    }
    DBEdit11->SetBounds(64, 3, 56, 21);
    b_solicitante = detalhe_nota::Lupa(this, panel_Solicitante, "b_solicitante", 122, 2);
    // Shows the NOME field of the note, which DBEdit11Exit fills from the employee code.
    DBText16 = detalhe_nota::Campo<TDBText>(this, panel_Solicitante, "DBText16", fonte_, "NOME", {148, 6, 128, 17});
    b_solicitante->OnClick = Method(this, &TF_Nota_Entrada_Detalhe_Novo::b_solicitanteClick);
    DBEdit11->OnExit = Method(this, &TF_Nota_Entrada_Detalhe_Novo::DBEdit11Exit);
    DBEdit11->OnKeyDown = Method(this, &TF_Nota_Entrada_Detalhe_Novo::DBEdit11KeyDown);

    // The order items under each item of the grid, by material.
    Q_ItensOrdemCompra = Make<TQuery>(this, QStringLiteral("Q_ItensOrdemCompra"));
    Q_ItensOrdemCompra->SetDatabaseName(QStringLiteral("Data_Base"));
    Q_ItensOrdemCompra->SQL().SetText(QString::fromUtf8(kItensOrdemCompra));
    Q_ItensOrdemCompra->SetCachedUpdates(true);
    Q_ItensOrdemCompra->AfterScroll = Method(this, &TF_Nota_Entrada_Detalhe_Novo::Q_ItensOrdemCompraAfterScroll);
    DS_ItensOrdemCompra = Make<TDataSource>(this, QStringLiteral("DS_ItensOrdemCompra"));
    DS_ItensOrdemCompra->SetDataSet(Q_ItensOrdemCompra);
    TcxGridDBTableView* v = view_ItensOrdemCompra;
    v->DataController()->SetDataSource(DS_ItensOrdemCompra);
    v->DataController()->SetKeyFieldNames(QStringLiteral("ID_ITEM_COMPRA"));
    // The detail rows are matched to the note items by material code, not by an item key. Two
    // items of the note with the same material therefore match the same order rows.
    v->DataController()->SetDetailKeyFieldNames(QStringLiteral("CODIGO_MATERIAL"));
    v->DataController()->SetMasterKeyFieldNames(QStringLiteral("CODIGO_MATERIAL"));
    v->OptionsData()->SetEditing(false);
    v->OptionsView()->SetGroupByBox(false);
    const struct {
        const char* campo;
        const char* titulo;
        int largura;
        const char* formato;
    } itens[] = {{"ANO_ORDEM_COMPRA", "Ano", 40, nullptr},
                 {"ANO_NUMERO_ORDEM_COMPRA", "Ano/OC", 80, nullptr},
                 {"ID_ITEM_COMPRA", "Ítem OC", 60, nullptr},
                 {"CODIGO_MATERIAL", "Material", 60, nullptr},
                 {"DESCR_MATERIAL", "Nome", 200, nullptr},
                 {"QUANTIDADE", "Qtd. Solicitada", 90, ",0.0000;-,0.0000"},
                 {"QUANTIDADE_RECEBIDA", "Qtd. Recebida", 90, ",0.0000;-,0.0000"},
                 {"CODIGO_UNIDADE_MEDIDA", "Und.", 40, nullptr},
                 {"VALOR_UNITARIO", "Vl. Unitário", 100, ",0.0000000;-,0.0000000"},
                 {"FRETE", "Frete", 80, ",0.00;-,0.00"},
                 {"VALOR_IMPOSTOS", "Impostos", 80, ",0.00;-,0.00"},
                 {"DESCONTO_VALOR", "Desconto", 80, ",0.00;-,0.00"},
                 {"ACRESCIMO_VALOR", "Acréscimo", 80, ",0.00;-,0.00"},
                 {"VALOR_TOTAL", "Total", 90, ",0.00;-,0.00"}};
    for (const auto& c : itens) {
        TcxGridColumn* col = v->CreateColumn(QStringLiteral("view_ItensOrdemCompra") + QString::fromLatin1(c.campo));
        col->DataBinding()->SetFieldName(QString::fromLatin1(c.campo));
        col->SetCaption(QString::fromUtf8(c.titulo));
        col->SetWidth(c.largura);
        // A null format leaves the column with its default properties. The section after the
        // semicolon is for negative values: with ",0.00;-,0.00", -1234.5 shows as -1,234.50, using
        // the separators of the locale.
        if (c.formato) col->SetPropertiesClass<TcxCurrencyEditProperties>()->SetDisplayFormat(QString::fromLatin1(c.formato));
        // The year has its own column but stays hidden, since the Ano/OC column is the one shown.
        // QByteArray makes this a comparison of text; two bare char pointers would compare
        // addresses.
        if (QByteArray(c.campo) == "ANO_ORDEM_COMPRA") col->SetVisible(false);
    }
    b_Historico_OC->SetHint(QStringLiteral("Histórico OC"));
    b_Historico_OC->SetShowHint(true);
    b_Historico_OC->OnClick = Method(this, &TF_Nota_Entrada_Detalhe_Novo::b_Historico_OCClick);
}

// Reads the parameter of the note's company from the database at each call, so a changed setting
// takes effect at the next check. No row means not permitted.
bool TF_Nota_Entrada_Detalhe_Novo::PermiteVariasOrdensCompra() {
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(QString::fromUtf8(kPermiteVarias));
    q.ParamByName(QStringLiteral("codigo_empresa")).SetValue(Nota()->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->Value());
    q.Open();
    return !q.IsEmpty() && q.FieldByName(QStringLiteral("PERMITE"))->AsInteger() != 0;
}

// ---- links

void TF_Nota_Entrada_Detalhe_Novo::b_add_ordemClick(TObject*) {
    // The popup menu also ends up here through Click, so the state of the button is tested before
    // anything is asked or saved.
    if (!b_add_ordem->Enabled()) return;
    const QString recusa = QStringLiteral(
        "Operação não permitida! Está configurado nos Parâmetros Nota Entrada que não permite Várias Ordens de Compra para a mesma "
        "nota fiscal. Por favor verifique.");
    // 1
    if (Existe(kTemItens, "nota", Variant(ChaveNota())) &&
        MessageDlg(QStringLiteral("Atencão! Existem itens lançados na Nota de Entrada. Confirmar a Operação ?"), mtConfirmation,
                   TMsgDlgButtons() << mbYes << mbNo) == mrNo)
        Abort();
    // 2
    GravaCabecalho();
    // Taken after GravaCabecalho, so the check for an existing link and the reopened query both
    // use the key of the note as saved.
    const double nota = ChaveNota();
    // 3
    if (!PermiteVariasOrdensCompra() && Existe(kTemOrdem, "nota", Variant(nota))) {
        // Refuses before the dialog opens, sparing the user from typing a number in vain.
        // BeforePost repeats the test at the moment the link is posted.
        MessageDlg(recusa, mtError, TMsgDlgButtons() << mbOK);
        Abort();
    }
    // 4
    Q_Ordem_Compra_Entregue->Close();
    Q_Ordem_Compra_Entregue->ParamByName(QStringLiteral("sequencial_nota_entrada")).SetAsFloat(nota);
    Q_Ordem_Compra_Entregue->Open();
    // The dialog receives the dataset itself, so an insert and post it makes there fire the
    // handlers assigned in CriaOrdensCompra, with their checks and the write to the database.
    F_Nota_Entrada_Detalhe_Ordem_Novo->NovoRegistro(Q_Ordem_Compra_Entregue);
    // 5
    PesoNota();
    // The exit handlers are called by hand because no focus change takes place here. The header is
    // saved again after them, so that what they change on the note is stored too.
    DBEdit7Exit(DBEdit7);
    DBEdit29Exit(DBEdit29);
    GravaCabecalho();
}

void TF_Nota_Entrada_Detalhe_Novo::b_exclui_ordemClick(TObject*) {
    // Active is tested first, so IsEmpty is asked of an open query. With no links there is nothing
    // to delete and the click does nothing.
    if (!Q_Ordem_Compra_Entregue->Active() || Q_Ordem_Compra_Entregue->IsEmpty()) return;
    F_Nota_Entrada_Detalhe_Ordem_Novo->ExcluiRegistro(Q_Ordem_Compra_Entregue);
}

void TF_Nota_Entrada_Detalhe_Novo::Q_Ordem_Compra_EntregueAfterInsert(TDataSet* ds) {
    // The link gets its note here, on insertion, so the dialog doesn't have to supply the key.
    ds->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))->SetAsFloat(ChaveNota());
}

// Turns the document number the user typed into a link to a real order. The checks run in sequence
// and each Abort raises a silent exception that stops the post, so AfterPost doesn't run and
// nothing is written.
void TF_Nota_Entrada_Detalhe_Novo::Q_Ordem_Compra_EntregueBeforePost(TDataSet* ds) {
    TDataSet* n = Nota();
    // An empty number is left out of the several-orders test on purpose of order: it gets no
    // message and is stopped by the plain Abort of step 2, which also keeps the lookup below from
    // running with a null.
    TField* numero = ds->FieldByName(QStringLiteral("NUMERO_ORDEM"));
    // 1
    if (!PermiteVariasOrdensCompra() && Existe(kTemOrdem, "nota", Variant(ChaveNota())) && !numero->IsNull()) {
        MessageDlg(QStringLiteral("Operação não permitida! Está configurado nos Parâmetros Nota Entrada que não permite Várias Ordens "
                                  "de Compra para a mesma nota fiscal. Por favor verifique."),
                   mtError, TMsgDlgButtons() << mbOK);
        Abort();
    }
    // 2
    if (numero->IsNull()) Abort();
    // 3
    const QString matriz = n->FieldByName(QStringLiteral("CGC_MATRIZ"))->AsString();
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    // Both markers are filled in a single call: %1 with the payment term for alias O, %2 with the
    // supplier group. That group holds the fornecedor parameter set below.
    q.SQL().SetText(QString::fromUtf8(kOrdemDoGrupo)
                        .arg(QString::fromUtf8(kPrazoPagamento).arg(QStringLiteral("O")), QString::fromUtf8(kGrupoFornecedor)));
    // The query trims blanks on both sides, so " 123 " finds an order stored as "123". Leading
    // zeros still count: "0123" would not match it.
    q.ParamByName(QStringLiteral("numero_ordem")).SetAsString(numero->AsString());
    // The group is found from the head office's CGC when the note has one, otherwise from the
    // supplier's own. A value made of blanks counts as missing, hence the trim.
    q.ParamByName(QStringLiteral("fornecedor"))
        .SetAsString(!matriz.trimmed().isEmpty() ? matriz : n->FieldByName(QStringLiteral("CGC_FORNECEDOR"))->AsString());
    q.Open();
    if (q.IsEmpty()) {
        // One message covers both cases, because the query filters by number and supplier group
        // together and an empty result can't tell which of them failed.
        MessageDlg(QStringLiteral("Ordem compra inexistente ou não pertence ao mesmo fornecedor da nota !"), mtError,
                   TMsgDlgButtons() << mbOK);
        Abort();
    }
    // 4
    for (const char* c : {"NUMERO_ORDEM_COMPRA", "ANO_ORDEM_COMPRA", "CODIGO_EMPENHO", "PRAZO_PAGAMENTO"})
        ds->FieldByName(QString::fromLatin1(c))->SetValue(q.FieldByName(QString::fromLatin1(c))->Value());
    // 5
    TField* emissaoNota = n->FieldByName(QStringLiteral("DATA_EMISSAO"));
    TField* emissaoOrdem = q.FieldByName(QStringLiteral("DATA_EMISSAO"));
    // The dates are compared when the setting asks for it and both are filled; a missing date lets
    // the link pass. An order issued on the 12th is refused for a note issued on the 10th, while
    // equal dates are accepted.
    if (validar_emissao_compra() && !emissaoNota->IsNull() && !emissaoOrdem->IsNull() &&
        emissaoNota->AsDateTime() < emissaoOrdem->AsDateTime()) {
        MessageDlg(QStringLiteral("A emissão da ordem compra (") + FormatDateTime(QStringLiteral("dd/mm/yyyy"), emissaoOrdem->AsDateTime()) +
                       QStringLiteral(") não pode ser maior que a emissão da nota (") +
                       FormatDateTime(QStringLiteral("dd/mm/yyyy"), emissaoNota->AsDateTime()) + QStringLiteral(") !"),
                   mtError, TMsgDlgButtons() << mbOK);
        Abort();
    }
}

// The cache is cleared once the link is written: clearing it before would
// drop the new link unsaved.
void TF_Nota_Entrada_Detalhe_Novo::Q_Ordem_Compra_EntregueAfterPost(TDataSet*) {
    // If ApplyUpdates raises, CommitUpdates is not reached and the pending change stays in the
    // cache.
    Q_Ordem_Compra_Entregue->ApplyUpdates();
    Q_Ordem_Compra_Entregue->CommitUpdates();
}

// A deletion needs the same two steps: without ApplyUpdates the link would vanish from the grid
// but remain in the database.
void TF_Nota_Entrada_Detalhe_Novo::Q_Ordem_Compra_EntregueAfterDelete(TDataSet*) {
    Q_Ordem_Compra_Entregue->ApplyUpdates();
    Q_Ordem_Compra_Entregue->CommitUpdates();
}

// ---- requester

void TF_Nota_Entrada_Detalhe_Novo::b_solicitanteClick(TObject*) {
    // The search form is a shared global, so its query is closed and given this screen's SQL,
    // result column and search mode before each opening.
    TF_PesquisaGlobal* p = F_PesquisaGlobal;
    p->Query->Close();
    p->Query->SQL().SetText(QString::fromUtf8(kSolicitantes));
    p->ResultField = 2;
    p->WordSearch = true;
    const Variant v = p->Open();
    // A null result means no employee was chosen, and the note is left as it was, without being
    // put into edit.
    if (VarIsNull(v)) return;
    TDataSet* n = Nota();
    if (!EmEdicao(n)) n->Edit();
    n->FieldByName(QStringLiteral("codigo_funcionario"))->SetValue(v);
    // Setting the field from code doesn't fire the exit event, so the handler is called directly
    // to fetch the name and check that the requester is active.
    DBEdit11Exit(DBEdit11);
}

// Looks up the employee's name by code, copies it to NOME and then checks the entity behind the
// employee. An unknown or empty code clears the name and ends there, with no message.
void TF_Nota_Entrada_Detalhe_Novo::DBEdit11Exit(TObject*) {
    TDataSet* n = Nota();
    TField* codigo = n->FieldByName(QStringLiteral("CODIGO_FUNCIONARIO"));
    const Variant nome = codigo->IsNull() ? Variant()
                                          : BuscaValorCampo(QStringLiteral("KALDO_RH.funcionario"), QStringLiteral("nome"),
                                                            QStringLiteral("codigo_funcionario"), codigo->Value());
    // When the note is being browsed and the name already matches, nothing is touched, so merely
    // passing through the field doesn't put the note into edit. A null name is compared as an
    // empty string, so an empty NOME counts as equal to it.
    if (EmEdicao(n) || n->FieldByName(QStringLiteral("NOME"))->AsString() != (VarIsNull(nome) ? QString() : nome.toString())) {
        if (!EmEdicao(n)) n->Edit();
        n->FieldByName(QStringLiteral("NOME"))->SetValue(nome);
    }
    if (VarIsNull(nome) || nome.toString().isEmpty()) return;
    const Variant entidade = BuscaValorCampo(QStringLiteral("KALDO_RH.funcionario"), QStringLiteral("id_entidade"),
                                             QStringLiteral("codigo_funcionario"), codigo->Value());
    // An employee without an entity is checked with id 0. A result of 0 is treated as inactive:
    // the user is told and Abort ends the handler, including a call made from b_solicitanteClick.
    if (EntidadeAtiva(VarIsNull(entidade) ? 0 : entidade.toDouble()) == 0) {
        MessageDlg(QStringLiteral("Atenção! Esse Solicitante encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "),
                   mtError, TMsgDlgButtons() << mbOK);
        Abort();
    }
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit11KeyDown(TObject*, Word& Key, TShiftState) {
    // F3 does the same as the search button, and does nothing while that button is disabled.
    if (Key == VK_F3 && b_solicitante->Enabled()) b_solicitante->Click();
}

// ---- order items of the current item

void TF_Nota_Entrada_Detalhe_Novo::b_Historico_OCClick(TObject*) {
    // 1
    Q_ItensOrdemCompra->Close();
    // The query is closed first so that the new note and material take effect when it opens again.
    // The material comes from the current row of Q_Item_Entrada.
    Q_ItensOrdemCompra->ParamByName(QStringLiteral("sequencial_nota_entrada")).SetAsFloat(ChaveNota());
    Q_ItensOrdemCompra->ParamByName(QStringLiteral("codigo_material"))
        .SetValue(Q_Item_Entrada->FieldByName(QStringLiteral("CODIGO_MATERIAL"))->Value());
    Q_ItensOrdemCompra->Open();
    lvl_ItensOrdemCompra->SetVisible(true);
    // 2
    F_Nota_Entrada_Detalhe_OC_Novo = new TF_Nota_Entrada_Detalhe_OC_Novo(nullptr, DS_ItensOrdemCompra);
    // The form is created without an owner, so this guard frees it on every way out of the
    // function, including an exception raised while the notes are loaded, and resets the global
    // pointer so it isn't left dangling.
    struct Solta {
        ~Solta() {
            delete F_Nota_Entrada_Detalhe_OC_Novo;
            F_Nota_Entrada_Detalhe_OC_Novo = nullptr;
        }
    } solta;
    // Reads from the current order item, so the notes loaded by AbreNotas are those of that row's
    // order and material.
    auto valor = [this](const char* c) { return Q_ItensOrdemCompra->FieldByName(QString::fromLatin1(c))->Value(); };
    F_Nota_Entrada_Detalhe_OC_Novo->AbreNotas(valor("ANO_ORDEM_COMPRA"), valor("NUMERO_ORDEM_COMPRA"), valor("CODIGO_MATERIAL"));
    // 3
    Formata(Q_ItensOrdemCompra, {"VALOR_UNITARIO", "FRETE", "VALOR_IMPOSTOS", "ACRESCIMO_VALOR", "DESCONTO_VALOR", "VALOR_TOTAL"},
            QStringLiteral("#,###,###,##0.00"));
    // These formats sit on the dataset's fields, which the dialog shares through
    // DS_ItensOrdemCompra. A quantity of 12.5 reads as 12.5000 UN. QUANTIDADE_SALDO has no column
    // in the grid built above but is formatted as well.
    Formata(Q_ItensOrdemCompra, {"QUANTIDADE", "QUANTIDADE_RECEBIDA", "QUANTIDADE_SALDO"}, QStringLiteral("#,###,###,##0.0000 UN"));
    // 4
    F_Nota_Entrada_Detalhe_OC_Novo->lblMaterial->SetCaption(
        Q_ItensOrdemCompra->FieldByName(QStringLiteral("CODIGO_DESCRICAO_MATERIAL"))->AsString());
    // Blocks until the dialog is closed; only then does the guard delete the form.
    F_Nota_Entrada_Detalhe_OC_Novo->ShowModal();
}

// Scrolling includes the move to the first row when the query opens, so the history button is also
// brought up to date after b_Historico_OCClick reopens it.
void TF_Nota_Entrada_Detalhe_Novo::Q_ItensOrdemCompraAfterScroll(TDataSet*) { AtualizaVisibilidadeHistoricoOC(); }

} // namespace kaldo

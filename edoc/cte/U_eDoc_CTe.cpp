// The CT-e side of the centre: the CTe and Viagem tabs with their queries and
// grids, the two entry points, the CT-e selection and its buttons, and the
// trip of the load list shown on the Romaneio tab.
#include "edoc/U_eDoc.h"

#include "core/U_KALDO.h"
#include "platform/db/db.h"
#include "platform/ui/ui.h"

namespace kaldo {

using namespace vcl;

namespace {

// The column name is the view's name plus the field, which keeps names distinct between the two
// grids: SERIE becomes cxGridDBTViagemSERIE in one and cxGridDBTCTeAvulsoSERIE in the other.
// Without a mask the column keeps its default editor.
TcxGridDBColumn* Coluna(TcxGridDBTableView* v, const QString& campo, const QString& caption, int largura,
                        const QString& mascara = QString()) {
    TcxGridDBColumn* c = v->CreateColumn(v->Name() + campo);
    c->DataBinding()->SetFieldName(campo);
    c->SetCaption(caption);
    c->SetWidth(largura);
    if (!mascara.isEmpty()) c->SetPropertiesClass<TcxCurrencyEditProperties>()->SetDisplayFormat(mascara);
    return c;
}

// The grid columns of one CT-e row, shared by both tabs.
const char* kColunasCTe =
    "       c.id_cte, c.codigo_empresa, c.especie, c.serie, c.numero_documento, c.situacao, c.forma_emissao,"
    " c.chave_acesso, c.data_emissao, c.tipo_cte, c.valor_total_carga, c.valor_prestacao_servico_total,"
    " substr(KALDO_NFE.DESCRICAO_SITUACAO(c.situacao), 1, 100) situacao_cte,"
    " substr(KALDO_NFE.DESCRICAO_FORMA_EMISSAO(c.forma_emissao), 1, 100) modo,"
    " KALDO.SO_NUMERO(e.cgc) cnpj, cc.descricao categoria,"
    " (SELECT t.razao_social FROM KALDO_VEN.ENTIDADE t WHERE t.id_entidade = c.tomador_id_entidade) nome_tomador";

// P and D of a category that is not manual come selected.
const char* kSelCTe =
    "CASE WHEN c.situacao IN ('P', 'D') AND COALESCE(cc.documento_manual, 0) = 0 THEN 1 ELSE 0 END sel,";

// The first insurance row of the issuer's responsibility and its state.
const char* kSeguroCTe =
    "       s.numero_averbacao, CASE COALESCE(s.situacao_averbacao, 'P') WHEN 'A' THEN 'Aut' WHEN 'C' THEN 'Canc'"
    " ELSE 'Proc' END situacao_averbacao";
// LATERAL lets the subquery refer to the CT-e of the outer row, and LIMIT 1 keeps a CT-e with
// several insurance rows from appearing more than once. LEFT JOIN with ON true keeps a CT-e
// without insurance: its number is then null and the CASE in kSeguroCTe shows 'Proc'. The alias s
// must match the one used there.
const char* kJuncaoSeguro =
    "  LEFT JOIN LATERAL (SELECT cs.numero_averbacao, cs.situacao_averbacao FROM KALDO_FIS.CTE_SEGURO cs"
    " WHERE cs.id_cte = c.id_cte AND cs.responsavel_seguro = 4 ORDER BY cs.id_cte_seguro LIMIT 1) s ON true";

// `viagem` chooses between the two column sets. The trip, the number and the state of the
// insurance registration exist only in the trip queries, so they are added for that grid alone.
void ColunasGrade(TcxGridDBTableView* v, bool viagem) {
    if (viagem) Coluna(v, QStringLiteral("ID_CTE_VIAGEM"), QStringLiteral("Viagem"), 60);
    Coluna(v, QStringLiteral("ESPECIE"), QStringLiteral("Esp."), 45);
    Coluna(v, QStringLiteral("SERIE"), QStringLiteral("Série"), 40);
    Coluna(v, QStringLiteral("NUMERO_DOCUMENTO"), QStringLiteral("Documento"), 80);
    Coluna(v, QStringLiteral("SITUACAO_CTE"), QStringLiteral("Situação"), 110);
    Coluna(v, QStringLiteral("MODO"), QStringLiteral("Modo"), 70);
    Coluna(v, QStringLiteral("CATEGORIA"), QStringLiteral("Categoria"), 100);
    Coluna(v, QStringLiteral("NOME_TOMADOR"), QStringLiteral("Tomador"), 160);
    if (viagem) {
        Coluna(v, QStringLiteral("VALOR_TOTAL_CARGA"), QStringLiteral("Valor Carga"), 90, QStringLiteral("#,0.00"));
        Coluna(v, QStringLiteral("VALOR_PRESTACAO_SERVICO_TOTAL"), QStringLiteral("Valor Prestação"), 90,
               QStringLiteral("#,0.00"));
        Coluna(v, QStringLiteral("NUMERO_AVERBACAO"), QStringLiteral("Averbação"), 110);
        Coluna(v, QStringLiteral("SITUACAO_AVERBACAO"), QStringLiteral("Sit. Averb."), 65);
    } else {
        // This is the alias that Q_Cte adds for the service value, whereas the trip grid uses
        // VALOR_PRESTACAO_SERVICO_TOTAL from the shared columns. Renaming either one in the SQL
        // leaves its column without a field.
        Coluna(v, QStringLiteral("VALOR_PREST_SERVICO_TOTAL"), QStringLiteral("Valor Prestação"), 90,
               QStringLiteral("#,0.00"));
        Coluna(v, QStringLiteral("VALOR_TOTAL_CARGA"), QStringLiteral("Valor Carga"), 90, QStringLiteral("#,0.00"));
    }
    Coluna(v, QStringLiteral("CHAVE_ACESSO"), QStringLiteral("Chave de Acesso"), 290);
    // Hidden but required: SelecionarCTesDaGrade finds this column by its field name and takes the
    // ids of the ticked rows from it.
    Coluna(v, QStringLiteral("ID_CTE"), QStringLiteral("ID"), 60)->SetVisible(false);
}

// Builds the grid inside the tab, hands it back through `grid` and returns its view. The form is
// passed as owner of the grid. The tick column is created first, so it stands to the left of those
// added by ColunasGrade.
TcxGridDBTableView* GradeCTe(TF_eDoc* f, TTabSheet* aba, TcxGrid*& grid, const QString& nomeGrid,
                             const QString& nomeView, TDataSource* ds) {
    grid = new TcxGrid(f);
    grid->SetName(nomeGrid);
    grid->SetParent(aba);
    grid->SetAlign(alClient);
    auto* v = grid->CreateView<TcxGridDBTableView>(nomeView);
    v->DataController()->SetDataSource(ds);
    v->OptionsView()->SetGroupByBox(false);
    // Inserting and deleting are turned off but editing is not, because the tick in SEL is an edit
    // of the row.
    v->OptionsData()->SetInserting(false);
    v->OptionsData()->SetDeleting(false);
    auto* sel = v->CreateColumn(nomeView + QStringLiteral("Sel"));
    sel->DataBinding()->SetFieldName(QStringLiteral("SEL"));
    sel->SetCaption(QString());
    sel->SetWidth(25);
    auto* p = sel->SetPropertiesClass<TcxCheckBoxProperties>();
    // 1 and 0 are the values that kSelCTe computes for SEL, and SelecionarCTesDaGrade looks for
    // "1", so the three must change together.
    p->SetValueChecked(1);
    p->SetValueUnchecked(0);
    // The tick is passed on as soon as it is clicked, without leaving the cell, so the change
    // handler can act on it at once.
    p->SetImmediatePost(true);
    return v;
}

} // namespace

// Defines the queries, then the data sources, the grids and their handlers, in that order, since
// each step uses the one before. The rows are loaded later, by the entry points and the load list
// methods. Both tab sheets must already exist.
void TF_eDoc::montarCTe() {
    montarCTeTags();
    montarCTeCancelamento();
    montarCTeAverbacao();
    const QString colunas = QString::fromLatin1(kColunasCTe);
    // Shows only CT-e with fechado = 1 whose ids stand in key 15, so the key must hold them
    // whenever the query is opened. EnviarEmailTransportadora fills the same key with note ids.
    Q_Cte = Consulta(this, QStringLiteral("Q_Cte"), {
        QStringLiteral("SELECT ") + QString::fromLatin1(kSelCTe),
        colunas + QLatin1Char(','),
        QStringLiteral("       c.valor_prestacao_servico_total valor_prest_servico_total"),
        QStringLiteral("  FROM KALDO_FIS.CTE c"),
        QStringLiteral("  JOIN KALDO_FIS.EMPRESA e ON e.codigo_empresa = c.codigo_empresa"),
        QStringLiteral("  LEFT JOIN KALDO_FIS.CATEGORIA_CTE cc ON cc.id_categoria_cte = c.id_categoria_cte"),
        QStringLiteral(" WHERE c.id_cte IN (SELECT numero FROM KALDO.CLAUSULA_IN WHERE chave = 15)"),
        QStringLiteral("   AND c.fechado = 1"),
        QStringLiteral(" ORDER BY c.numero_documento, c.id_cte")});
    // SEL is computed by the SELECT and has no column behind it. Cached updates keep the posted
    // ticks in memory, and closing the query drops them, so a reopened query shows the default
    // ticks again.
    Q_Cte->SetCachedUpdates(true);
    // The CT-e of the trips of key 14.
    Q_Viagem = Consulta(this, QStringLiteral("Q_Viagem"), {
        QStringLiteral("SELECT ") + QString::fromLatin1(kSelCTe),
        colunas + QLatin1Char(','),
        QStringLiteral("       vp.id_cte_viagem, vp.id_cte_viagem_pedido,"),
        QString::fromLatin1(kSeguroCTe),
        QStringLiteral("  FROM KALDO_FIS.CTE_VIAGEM_PEDIDO vp"),
        QStringLiteral("  JOIN KALDO_FIS.CTE c ON c.id_cte = vp.id_cte"),
        QStringLiteral("  JOIN KALDO_FIS.EMPRESA e ON e.codigo_empresa = c.codigo_empresa"),
        QStringLiteral("  LEFT JOIN KALDO_FIS.CATEGORIA_CTE cc ON cc.id_categoria_cte = c.id_categoria_cte"),
        QString::fromLatin1(kJuncaoSeguro),
        QStringLiteral(" WHERE vp.id_cte_viagem IN (SELECT numero FROM KALDO.CLAUSULA_IN WHERE chave = 14)"),
        QStringLiteral(" ORDER BY vp.id_cte_viagem, c.numero_documento, c.id_cte")});
    // This query changes its text at run time: habilitaEdoc_Nfe_Cte replaces it with that of
    // Q_ViagemCteNfe. Both texts must therefore return every field that the trip grid and the
    // methods here read, such as cnpj and id_cte_viagem.
    Q_Viagem->SetCachedUpdates(true);
    // The CT-e of a load list's trip orders, through their outgoing notes.
    Q_ViagemCteNfe = Consulta(this, QStringLiteral("Q_ViagemCteNfe"), {
        QStringLiteral("SELECT ") + QString::fromLatin1(kSelCTe),
        colunas + QLatin1Char(','),
        QStringLiteral("       vp.id_cte_viagem, vp.id_cte_viagem_pedido, ns.sequencial_nota_saida,"),
        QString::fromLatin1(kSeguroCTe),
        QStringLiteral("  FROM KALDO_MAT.NOTA_SAIDA ns"),
        QStringLiteral("  JOIN KALDO_FIS.CTE_VIAGEM_PEDIDO vp ON vp.sequencial_pedido = ns.sequencial_pedido"),
        QStringLiteral("  JOIN KALDO_FIS.CTE c ON c.id_cte = vp.id_cte"),
        QStringLiteral("  JOIN KALDO_FIS.EMPRESA e ON e.codigo_empresa = c.codigo_empresa"),
        QStringLiteral("  LEFT JOIN KALDO_FIS.CATEGORIA_CTE cc ON cc.id_categoria_cte = c.id_categoria_cte"),
        QString::fromLatin1(kJuncaoSeguro),
        QStringLiteral(" WHERE ns.sequencial_romaneio = :sequencial_romaneio"),
        QStringLiteral(" ORDER BY vp.id_cte_viagem, c.numero_documento, c.id_cte")});
    // Details of the CT-e whose ids are in key 1, which SelecionarCTesDaGrade fills. It must be
    // reopened after each refill, or it still shows the earlier selection. The left joins keep a
    // CT-e whose company or category is missing, and COALESCE turns the flags of a missing
    // category into 0.
    Q_CTeSelecionado = Consulta(this, QStringLiteral("Q_CTeSelecionado"), {
        QStringLiteral("SELECT c.id_cte, c.numero_documento, c.serie, c.especie, c.situacao, c.chave_acesso, c.forma_emissao,"),
        QStringLiteral("       c.tomador_papel, c.tipo_cte, c.codigo_empresa, c.sequencial_nota_saida, c.id_categoria_cte,"),
        QStringLiteral("       c.emitente_id_entidade, c.remetente_id_entidade, c.destinatario_id_entidade, c.tomador_id_entidade,"),
        QStringLiteral("       c.expedidor_id_entidade, c.recebedor_id_entidade,"),
        QStringLiteral("       (SELECT t.razao_social FROM KALDO_VEN.ENTIDADE t WHERE t.id_entidade = c.expedidor_id_entidade) nome_expedidor,"),
        QStringLiteral("       (SELECT t.razao_social FROM KALDO_VEN.ENTIDADE t WHERE t.id_entidade = c.recebedor_id_entidade) nome_recebedor,"),
        QStringLiteral("       (SELECT t.razao_social FROM KALDO_VEN.ENTIDADE t WHERE t.id_entidade = c.remetente_id_entidade) nome_remetente,"),
        QStringLiteral("       (SELECT t.razao_social FROM KALDO_VEN.ENTIDADE t WHERE t.id_entidade = c.destinatario_id_entidade) nome_destinatario,"),
        QStringLiteral("       (SELECT t.razao_social FROM KALDO_VEN.ENTIDADE t WHERE t.id_entidade = c.tomador_id_entidade) nome_tomador,"),
        QStringLiteral("       substr(KALDO_NFE.DESCRICAO_SITUACAO(c.situacao), 1, 100) situacao_cte,"),
        QStringLiteral("       e.razao_social, KALDO.SO_NUMERO(e.cgc) cnpj,"),
        QStringLiteral("       COALESCE(cc.documento_manual, 0) documento_manual,"),
        QStringLiteral("       COALESCE(cc.documento_emitido_fora_sistema, 0) documento_emitido_fora_sistema,"),
        QStringLiteral("       CASE WHEN EXISTS (SELECT 1 FROM KALDO_FIS.CTE_CARTA_FRETE cf"),
        QStringLiteral("                           JOIN KALDO_FIS.CTE_CARTA_FRETE_EMISSAO ce ON ce.id_cte_carta_frete = cf.sequencial_carta_frete"),
        QStringLiteral("                          WHERE cf.id_cte = c.id_cte) THEN 1 ELSE 0 END impressa"),
        QStringLiteral("  FROM KALDO_FIS.CTE c"),
        QStringLiteral("  LEFT JOIN KALDO_FIS.EMPRESA e ON e.codigo_empresa = c.codigo_empresa"),
        QStringLiteral("  LEFT JOIN KALDO_FIS.CATEGORIA_CTE cc ON cc.id_categoria_cte = c.id_categoria_cte"),
        QStringLiteral(" WHERE c.id_cte IN (SELECT numero FROM KALDO.CLAUSULA_IN WHERE chave = 1)"),
        QStringLiteral(" ORDER BY c.numero_documento, c.id_cte")});
    // Goes from the load list to its outgoing notes, from their orders to the trip, and keeps only
    // orders that already have a CT-e. The order by trip matters, because verificarViagemRomaneio
    // uses only the first row.
    Q_VerificaFat_NFe_CTe = Consulta(this, QStringLiteral("Q_VerificaFat_NFe_CTe"), {
        QStringLiteral("SELECT vp.id_cte_viagem"),
        QStringLiteral("  FROM KALDO_FIS.CTE_VIAGEM_PEDIDO vp"),
        QStringLiteral("  JOIN KALDO_MAT.NOTA_SAIDA ns ON ns.sequencial_pedido = vp.sequencial_pedido"),
        QStringLiteral(" WHERE ns.sequencial_romaneio = :sequencial_romaneio"),
        QStringLiteral("   AND vp.id_cte IS NOT NULL"),
        QStringLiteral(" ORDER BY vp.id_cte_viagem")});
    DS_Cte = new TDataSource(this);
    DS_Cte->SetName(QStringLiteral("DS_Cte"));
    DS_Cte->SetDataSet(Q_Cte);
    DS_Viagem = new TDataSource(this);
    DS_Viagem->SetName(QStringLiteral("DS_Viagem"));
    DS_Viagem->SetDataSet(Q_Viagem);

    // GradeCTe must run before ColunasGrade, which needs its view, and sets the grid member
    // through the reference parameter.
    cxGridDBTCTeAvulso = GradeCTe(this, TabSheetCTe, cxGridCTeAvulso, QStringLiteral("cxGridCTeAvulso"),
                                  QStringLiteral("cxGridDBTCTeAvulso"), DS_Cte);
    ColunasGrade(cxGridDBTCTeAvulso, false);
    cxGridDBTViagem = GradeCTe(this, TabSheetViagem, cxGridViagem, QStringLiteral("cxGridViagem"),
                               QStringLiteral("cxGridDBTViagem"), DS_Viagem);
    ColunasGrade(cxGridDBTViagem, true);
    // The SEL column is found by its field, and its Properties are there because GradeCTe gave it
    // the check box class. Without this handler a tick would change the row but not the buttons.
    cxGridDBTViagem->DataController()->GetItemByFieldName(QStringLiteral("SEL"))->Properties()->OnEditValueChanged =
        Method(this, &TF_eDoc::cxGridDBTViagemSelPropertiesEditValueChanged);
    cxGridDBTCTeAvulso->DataController()->GetItemByFieldName(QStringLiteral("SEL"))->Properties()->OnEditValueChanged =
        Method(this, &TF_eDoc::cxGridDBTCTeAvulsoSelPropertiesEditValueChanged);
    // Both tabs start hidden. Their visibility is also state: selecionarCTe and marcarSelecaoCTe
    // use it to choose the grid, so a tab shown for another reason changes which rows they work
    // on.
    for (TTabSheet* t : {TabSheetCTe, TabSheetViagem}) t->SetTabVisible(false);
}

// The two tabs are tested differently because habilitaEdoc_Nfe_Cte can make the trip tab visible
// while the Romaneio tab is in use. Being visible is therefore not enough for it; abaMostrando has
// to confirm it.
bool TF_eDoc::abaCTeAtiva() const { return TabSheetCTe->TabVisible() || abaMostrando(TabSheetViagem); }

// The ids of a CT-e grid's ticked rows into key 1.
static void SelecionarCTesDaGrade(TcxGridDBTableView* v) {
    // Key 1 is emptied first, so unticked rows leave the selection. With nothing ticked it stays
    // empty and Q_CTeSelecionado returns no row.
    LimpaClausulaIn(1);
    TcxGridDBDataController* dc = v->DataController();
    // Values are addressed by column index, so both columns are looked up by field name; the user
    // or a code change may move them.
    TcxGridColumn* sel = dc->GetItemByFieldName(QStringLiteral("SEL"));
    TcxGridColumn* id = dc->GetItemByFieldName(QStringLiteral("ID_CTE"));
    for (int i = 0; i < dc->FilteredRecordCount(); ++i) {
        // Position i counts only the rows that pass the grid's filter and is turned into a record
        // index here. A ticked row hidden by the filter is not selected.
        const int r = dc->FilteredRecordIndex(i);
        // The tick is compared as text, so it matches whether the variant holds an integer or a
        // float, and a null counts as not ticked.
        if (VarToStr(dc->Values(r, sel->Index())) == QLatin1String("1")) InsereClausulaIn(1, dc->Values(r, id->Index()));
    }
}

// Refills key 1 from the grid of the visible tab and returns the form's own query, already open.
// The caller must not free it, and the next selection replaces its rows.
TQuery* TF_eDoc::selecionarCTe() {
    SelecionarCTesDaGrade(TabSheetCTe->TabVisible() ? cxGridDBTCTeAvulso : cxGridDBTViagem);
    Q_CTeSelecionado->Close();
    Q_CTeSelecionado->Open();
    return Q_CTeSelecionado;
}

// `modo` -1 inverts each tick; any other value is written to every row that passes the filter, so
// 1 ticks them and 0 clears them.
void TF_eDoc::marcarSelecaoCTe(int modo) {
    const bool viagem = TabSheetViagem->TabVisible();
    TQuery* q = viagem ? Q_Viagem : Q_Cte;
    TcxGridDBTableView* v = viagem ? cxGridDBTViagem : cxGridDBTCTeAvulso;
    // Reopening drops the cached ticks and reads the current state of the documents. An inversion
    // must skip it, because it needs the ticks as the user left them.
    if (modo != -1) {
        q->Close();
        q->Open();
    }
    // The grid's rows in view order, by their document number, before any post moves them.
    TcxGridDBDataController* dc = v->DataController();
    TcxGridColumn* numero = dc->GetItemByFieldName(QStringLiteral("NUMERO_DOCUMENTO"));
    QVariantList numeros;
    for (int i = 0; i < dc->FilteredRecordCount(); ++i) numeros << dc->Values(dc->FilteredRecordIndex(i), numero->Index());
    for (const QVariant& n : numeros) {
        // Moves the dataset to the row of this number; a number no longer found is skipped without
        // an error.
        if (!q->Locate(QStringLiteral("NUMERO_DOCUMENTO"), n)) continue;
        TField* sel = q->FieldByName(QStringLiteral("SEL"));
        // With -1 a tick of 1 becomes 0 and anything else becomes 1. With `modo` 1 the result is
        // 1, whatever the row held.
        const int novo = modo == -1 ? (sel->AsInteger() == 1 ? 0 : 1) : modo;
        q->Edit();
        sel->SetAsInteger(novo);
        q->Post();
    }
}

// Adds the certificates button to the common rule of habilitarBotoes. It is off only when both
// flags are false: (false, true) still leaves it enabled.
void TF_eDoc::habilitaBotoesAcao(bool Habilitar, bool ManterExtras) {
    habilitarBotoes(Habilitar, ManterExtras);
    BtnCertificados->SetEnabled(Habilitar || ManterExtras);
}

// Runs after each change of a tick and brings the selection and the buttons in line with it: post
// the row, refill key 1, reopen the query, then decide. The order is fixed, since each step reads
// the result of the one before.
void TF_eDoc::selecaoCTeAlterada(TcxGridDBTableView* view) {
    // The tick is read from the rows: the edited one first goes in.
    TDataSet* ds = view->DataController()->DataSource()->DataSet();
    if (ds->State() == dsEdit) ds->Post();
    SelecionarCTesDaGrade(view);
    Q_CTeSelecionado->Close();
    Q_CTeSelecionado->Open();
    // The last row decides.
    QString especie;
    // Set back to 0 on every call, so with an empty selection no flag of an earlier one enables
    // the cancel button.
    int foraSistema = 0;
    for (Q_CTeSelecionado->First(); !Q_CTeSelecionado->Eof(); Q_CTeSelecionado->Next()) {
        especie = Q_CTeSelecionado->FieldByName(QStringLiteral("especie"))->AsString();
        foraSistema = static_cast<int>(Q_CTeSelecionado->FieldByName(QStringLiteral("documento_emitido_fora_sistema"))->AsInteger());
    }
    // With nothing ticked `especie` stays empty and the last branch turns the actions off.
    if (especie == QLatin1String("CTe")) {
        habilitaBotoesAcao(true, true);
    } else if (especie == QLatin1String("CT")) {
        // For CT only printing and preview remain; the other buttons are disabled one by one
        // instead of through habilitaBotoesAcao.
        btnImprime->SetEnabled(true);
        btnPreview->SetEnabled(true);
        for (TBitBtn* b : {btnEnvia, btnResolve, btnCancela, btnEncerra, btnReenvia, btnExporta, btnInutiliza,
                           btnDocumentos, BtnCertificados})
            b->SetEnabled(false);
        btnTermoCompromisso->SetVisible(false);
    } else {
        habilitaBotoesAcao(false, false);
    }
    // Comes last so that it overrides the branches above: a CT with the flag set ends with print,
    // preview and cancel enabled.
    if (foraSistema == 1) btnCancela->SetEnabled(true);
}

// Each grid has its own handler, so the view is known without looking at the sender.
void TF_eDoc::cxGridDBTViagemSelPropertiesEditValueChanged(TObject*) { selecaoCTeAlterada(cxGridDBTViagem); }
void TF_eDoc::cxGridDBTCTeAvulsoSelPropertiesEditValueChanged(TObject*) { selecaoCTeAlterada(cxGridDBTCTeAvulso); }

// Returns the category's flag as a number. The inner join gives no row for a CT-e without a
// category or for an unknown id, and both count as 0.
double TF_eDoc::cteEmitidoForaSistema(double id_cte) {
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().Add(QStringLiteral("SELECT COALESCE(cc.documento_emitido_fora_sistema, 0) documento_emitido_fora_sistema"));
    q.SQL().Add(QStringLiteral("  FROM KALDO_FIS.CTE c"));
    q.SQL().Add(QStringLiteral("  JOIN KALDO_FIS.CATEGORIA_CTE cc ON cc.id_categoria_cte = c.id_categoria_cte"));
    q.SQL().Add(QStringLiteral(" WHERE c.id_cte = :id_cte"));
    q.ParamByName(QStringLiteral("id_cte")).SetAsFloat(id_cte);
    q.Open();
    return q.IsEmpty() ? 0 : q.FieldByName(QStringLiteral("documento_emitido_fora_sistema"))->AsFloat();
}

// Skips the first nine characters, then keeps everything through the closing tag and drops what
// follows. Text shorter than nine characters gives an empty string.
QString TF_eDoc::extrairEventoCancelamentoCTe(const QString& retorno) {
    static const QString fim = QStringLiteral("</procEventoCTe>");
    const QString resto = retorno.mid(9);
    const int p = static_cast<int>(resto.indexOf(fim));
    // The position found is that of the tag's start, so its 16 characters are added: found at 200,
    // the result has 216. Without the tag only the first 15 characters of the rest are returned,
    // so the result need not be XML.
    return p < 0 ? resto.left(15) : resto.left(p + static_cast<int>(fim.size()));
}

// ---------------------------------------------------------------- entry points
void TF_eDoc::gerenciarCTe() {
    // The tab is chosen first, since empresaAbaAtiva below and the selection methods depend on
    // which tab is active.
    mostrarSomenteAba(TabSheetCTe);
    btnExportaRomaneioExcel->SetVisible(false);
    btnTermoCompromisso->SetVisible(false);
    BtnCertificados->SetVisible(false);
    btnDocumentos->SetVisible(true);
    btnComprovante->SetVisible(false);
    LblDanfeDacte->SetCaption(QStringLiteral("DACTE"));
    // Reopened on each entry, so the list follows the current content of key 15 and starts with
    // the default ticks.
    Q_Cte->Close();
    Q_Cte->Open();
    // Leaves without showing the form; the tab and button changes above have already been made by
    // then.
    if (Q_Cte->IsEmpty()) {
        MessageDlg(QStringLiteral("Nenhum documento eletrônico (Próprio) a ser gerenciado"), mtInformation, mbOKOnly);
        return;
    }
    pnlSelecao->SetVisible(true);
    // The cnpj of the first row sets the parameters for the whole list.
    configurarParametrosEDoc(Q_Cte->FieldByName(QStringLiteral("cnpj"))->Value());
    // Tested after configurarParametrosEDoc and not before; with no server address the
    // certificate's expiry is not checked.
    if (!ServerURL.isEmpty()) VerificaVencimentoCertificado(QStringLiteral("cte"));
    abrirParametros(empresaAbaAtiva());
    // Q_Parametros is read only after abrirParametros. A company without parameters passes an
    // empty text instead of reading a field of an empty query.
    carregarMotivosContingencia(
        Q_Parametros->IsEmpty() ? QString() : Q_Parametros->FieldByName(QStringLiteral("edoc_motivos_contingencia"))->AsString());
    carregarModosEmissaoCTe();
    // Returns only when the form is closed, so all preparation has to come before it.
    ShowModal();
}

void TF_eDoc::gerenciarViagem() {
    // Follows the same steps as gerenciarCTe but on the trip grid, so a change to the preparation
    // usually belongs in both methods.
    mostrarSomenteAba(TabSheetViagem);
    btnExportaRomaneioExcel->SetVisible(false);
    btnTermoCompromisso->SetVisible(false);
    BtnCertificados->SetVisible(false);
    btnDocumentos->SetVisible(true);
    btnComprovante->SetVisible(false);
    LblDanfeDacte->SetCaption(QStringLiteral("DACTE"));
    Q_Viagem->Close();
    Q_Viagem->Open();
    if (Q_Viagem->IsEmpty()) {
        MessageDlg(QStringLiteral("Nenhum documento eletrônico a ser gerenciado"), mtInformation, mbOKOnly);
        return;
    }
    // One of the two arguments is given and the other is 0: here the trip of the first row, in
    // Q_RomaneioAfterScroll the load list.
    verificarMDFeViagem(0, Q_Viagem->FieldByName(QStringLiteral("id_cte_viagem"))->AsFloat());
    pnlSelecao->SetVisible(true);
    configurarParametrosEDoc(Q_Viagem->FieldByName(QStringLiteral("cnpj"))->Value());
    if (!ServerURL.isEmpty()) VerificaVencimentoCertificado(QStringLiteral("cte"));
    abrirParametros(empresaAbaAtiva());
    carregarMotivosContingencia(
        Q_Parametros->IsEmpty() ? QString() : Q_Parametros->FieldByName(QStringLiteral("edoc_motivos_contingencia"))->AsString());
    carregarModosEmissaoCTe();
    ShowModal();
}

// ---------------------------------------------------------------- the trip of a load list
void TF_eDoc::Q_RomaneioAfterScroll(TDataSet*) {
    // The event also comes while another tab is showing or the query is empty, when there is no
    // load list to look at.
    if (!abaMostrando(TabSheetRomaneio) || Q_Romaneio->IsEmpty()) return;
    const double romaneio = Q_Romaneio->FieldByName(QStringLiteral("sequencial_romaneio"))->AsFloat();
    // Scrolling can report the same load list again; the check spares the queries below.
    if (romaneio == v_sequencial_romaneio_selecionado) return;
    // Stored before the two calls, so a further scroll event to the same row during them returns
    // at once. If one of them raises, the same row is not tried again until another was selected.
    v_sequencial_romaneio_selecionado = romaneio;
    verificarViagemRomaneio(romaneio);
    verificarMDFeViagem(romaneio, 0);
}

// Looks for a trip of the load list and, if there is one, remembers it and loads its CT-e into the
// trip tab.
void TF_eDoc::verificarViagemRomaneio(double sequencial_romaneio) {
    Q_VerificaFat_NFe_CTe->Close();
    Q_VerificaFat_NFe_CTe->ParamByName(QStringLiteral("sequencial_romaneio")).SetAsFloat(sequencial_romaneio);
    Q_VerificaFat_NFe_CTe->Open();
    if (Q_VerificaFat_NFe_CTe->IsEmpty()) return;
    // When the load list is spread over several trips, the first row gives the lowest trip id.
    v_id_viagem_romaneio = Q_VerificaFat_NFe_CTe->FieldByName(QStringLiteral("id_cte_viagem"))->AsFloat();
    // A nonzero value here also tells atualizarAbaViagem that Q_Viagem now takes the load list as
    // its parameter.
    v_sequencial_romaneio_viagem = sequencial_romaneio;
    habilitaEdoc_Nfe_Cte(sequencial_romaneio);
}

void TF_eDoc::habilitaEdoc_Nfe_Cte(double sequencial_romaneio) {
    Q_Viagem->Close();
    // The text must be replaced before the parameter is set, because :sequencial_romaneio exists
    // only in the new one. Grid and data source stay bound to Q_Viagem, so nothing has to be
    // connected again.
    Q_Viagem->SQL().Assign(Q_ViagemCteNfe->SQL());
    Q_Viagem->ParamByName(QStringLiteral("sequencial_romaneio")).SetAsFloat(sequencial_romaneio);
    Q_Viagem->Open();
    // The trip tab appears only when there is something to list; this method does not hide it
    // again.
    if (!Q_Viagem->IsEmpty()) TabSheetViagem->SetTabVisible(true);
}

void TF_eDoc::atualizarAbaViagem() {
    // Only after the text was replaced does Q_Viagem have this parameter. With 0 the rows loaded
    // by gerenciarViagem stay as they are. The reopening brings current data and drops the ticks
    // the user had set.
    if (v_sequencial_romaneio_viagem != 0) {
        Q_Viagem->Close();
        Q_Viagem->ParamByName(QStringLiteral("sequencial_romaneio")).SetAsFloat(v_sequencial_romaneio_viagem);
        Q_Viagem->Open();
    }
    // Active is tested first, because the query may not have been opened yet.
    if (!Q_Viagem->Active() || Q_Viagem->IsEmpty()) return;
    for (TBitBtn* b : {btnDocumentos, btnPreview, btnExporta, btnInutiliza}) b->SetVisible(true);
    posicionarBotoesRomaneio();
    for (TBitBtn* b : {btnComprovante, btnTermoCompromisso, btnEncerra, BtnCertificados}) b->SetVisible(false);
    LblDanfeDacte->SetCaption(QStringLiteral("DACTE"));
    // Set after posicionarBotoesRomaneio, so these fixed positions are the ones that hold for the
    // label and the print button.
    LblDanfeDacte->SetLeft(273);
    btnImprime->SetLeft(274);
    configurarParametrosEDoc(Q_Viagem->FieldByName(QStringLiteral("cnpj"))->Value());
    carregarModosEmissaoCTe();
    // Comes last, when the issuer's parameters and the emission modes for CT-e have been set.
    consultarStatusServicoCTe();
}

} // namespace kaldo

// The "Conferência" tab: the note's divergences as the validation wrote them,
// the product-by-product comparison with its physical reception and the
// documents around it, and, for companies that resolve divergences at the
// purchasing console, the divergences taken into occurrences and those resolved.
#include "incoming/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "incoming/invoices/detail/U_Nota_Entrada_Detalhe_Controles.h"

#include "incoming/invoices/list/U_Nota_Entrada_Novo.h"
#include "platform/db/db.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/cxCanvas.h"
#include "platform/ui/cxGrid.h"
#include "platform/ui/ui.h"

#include <QFontMetrics>

#include <cmath>

namespace kaldo {

using namespace vcl;
using namespace kaldo::detalhe_nota;

namespace {

// Every divergence of the note with console 0; with console 1 only those not
// yet taken into a purchasing occurrence.
constexpr const char* kCompra = R"(SELECT /*PRG #1754*/ D.DESCRICAO AS OCORRENCIA, D.VALOR_A, D.VALOR_B, D.TIPO,
       D.ID_NOTA_ENTRADA_DIVERGENCIA, N.SITUACAO AS SITUACAO_NOTA, OI.ID_NOTA_ENTRADA_OCORR_ITEM,
       CASE WHEN N.SITUACAO IN ('F', 'C', 'R') THEN 'R' ELSE 'P' END AS SITUACAO
  FROM KALDO_MAT.NOTA_ENTRADA_DIVERGENCIA D
  JOIN KALDO_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = D.SEQUENCIAL_NOTA_ENTRADA
  LEFT JOIN KALDO_MAT.NOTA_ENTRADA_OCORR_ITEM OI ON OI.ID_NOTA_ENTRADA_DIVERGENCIA = D.ID_NOTA_ENTRADA_DIVERGENCIA
 WHERE D.SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota_entrada
   AND CAST(:console AS numeric) = 0
UNION ALL
SELECT /*PRG #1754*/ D.DESCRICAO AS OCORRENCIA, D.VALOR_A, D.VALOR_B, D.TIPO,
       D.ID_NOTA_ENTRADA_DIVERGENCIA, N.SITUACAO AS SITUACAO_NOTA, NULL AS ID_NOTA_ENTRADA_OCORR_ITEM,
       CASE WHEN N.SITUACAO IN ('F', 'C', 'R') THEN 'R' ELSE 'P' END AS SITUACAO
  FROM KALDO_MAT.NOTA_ENTRADA_DIVERGENCIA D
  JOIN KALDO_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = D.SEQUENCIAL_NOTA_ENTRADA
 WHERE D.SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota_entrada
   AND CAST(:console AS numeric) = 1
   AND NOT EXISTS (SELECT 1 FROM KALDO_MAT.NOTA_ENTRADA_OCORR_ITEM OI
                    WHERE OI.ID_NOTA_ENTRADA_DIVERGENCIA = D.ID_NOTA_ENTRADA_DIVERGENCIA)
 ORDER BY 5)";

// Divergences taken into an occurrence that is not resolved yet.
constexpr const char* kDivergenciaCompra = R"(SELECT /*PRG #1754*/ D.DESCRICAO AS OCORRENCIA, D.VALOR_A, D.VALOR_B, D.TIPO,
       D.ID_NOTA_ENTRADA_DIVERGENCIA, N.SITUACAO AS SITUACAO_NOTA, OI.ID_NOTA_ENTRADA_OCORR_ITEM,
       O.ID_NOTA_ENTRADA_OCORRENCIA,
       CASE O.SITUACAO WHEN 'A' THEN 'Aguardando Aprovação' WHEN 'R' THEN 'Resolvida' ELSE 'Pendente' END AS SITUACAO_OCORRENCIA
  FROM KALDO_MAT.NOTA_ENTRADA_DIVERGENCIA D
  JOIN KALDO_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = D.SEQUENCIAL_NOTA_ENTRADA
  JOIN KALDO_MAT.NOTA_ENTRADA_OCORR_ITEM OI ON OI.ID_NOTA_ENTRADA_DIVERGENCIA = D.ID_NOTA_ENTRADA_DIVERGENCIA
  JOIN KALDO_MAT.NOTA_ENTRADA_OCORRENCIA O ON O.ID_NOTA_ENTRADA_OCORRENCIA = OI.ID_NOTA_ENTRADA_OCORRENCIA
 WHERE D.SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota_entrada
   AND COALESCE(O.SITUACAO, ' ') <> 'R'
 ORDER BY D.ID_NOTA_ENTRADA_DIVERGENCIA)";

// The occurrence items of resolved occurrences, with their purchasing occurrence.
constexpr const char* kItensOcorencias = R"(SELECT /*PRG #1754*/ OI.ID_NOTA_ENTRADA_OCORR_ITEM, O.ID_NOTA_ENTRADA_OCORRENCIA,
       D.DESCRICAO AS DIVERGENCIA,
       CASE OI.TIPO WHEN 'NO' THEN 'Nota Entrada x Ordem Compra' WHEN 'NF' THEN 'Nota Entrada x Físico' END AS TIPO_DIVERGENCIA,
       CASE OI.SITUACAO WHEN 'P' THEN 'Pendente' WHEN 'N' THEN 'Aguardando Aprovação' WHEN 'A' THEN 'Aprovada'
                        WHEN 'R' THEN 'Reprovada' END AS SITUACAO_ITEM,
       OC.DESCRICAO AS OCORRENCIA, OC.NECESSITA_JUSTIFICATIVA, OC.NECESSITA_APROVACAO, OC.OPERACAO,
       OI.JUSTIFICATIVA,
       CASE O.SITUACAO WHEN 'A' THEN 'Aguardando Aprovação' WHEN 'R' THEN 'Resolvida' ELSE 'Pendente' END AS SITUACAO_OCORRENCIA,
       OI.USUARIO_CRIACAO, OI.DATA_CRIACAO, OI.USUARIO_APROVACAO, OI.DATA_APROVACAO
  FROM KALDO_MAT.NOTA_ENTRADA_OCORR_ITEM OI
  JOIN KALDO_MAT.NOTA_ENTRADA_DIVERGENCIA D ON D.ID_NOTA_ENTRADA_DIVERGENCIA = OI.ID_NOTA_ENTRADA_DIVERGENCIA
  JOIN KALDO_MAT.NOTA_ENTRADA_OCORRENCIA O ON O.ID_NOTA_ENTRADA_OCORRENCIA = OI.ID_NOTA_ENTRADA_OCORRENCIA
  LEFT JOIN KALDO_MAT.OCORRENCIAS_COMPRAS OC ON OC.ID_OCORRENCIAS_COMPRAS = OI.ID_OCORRENCIAS_COMPRAS
 WHERE D.SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota_entrada
   AND O.SITUACAO = 'R'
 ORDER BY O.ID_NOTA_ENTRADA_OCORRENCIA, OI.ID_NOTA_ENTRADA_OCORR_ITEM)";

// One row per invoice material, as the package function returns it; T.* passes its columns through
// under their own names, so the grid columns and COMO_RESOLVER depend on the function's result
// names. TOLERANCIA_DESC is text built for display: a tolerance of 2.5 becomes '2.50', then
// '2,50', then '2,50%', padded on the left to nine characters so the values line up. A null
// tolerance counts as 0 and gives '0,00%'.
constexpr const char* kRecepcaoFisica = R"(SELECT /*PRG #1754*/ T.*,
       SUBSTR(CONCAT(T.CODIGO_MATERIAL, ' - ', T.DESCRICAO_MATERIAL), 1, 255) AS PRODUTO,
       LPAD(CONCAT(REPLACE(TO_CHAR(COALESCE(T.TOLERANCIA, 0), 'FM9999990.00'), '.', ','), '%'), 9) AS TOLERANCIA_DESC
  FROM kaldo_mat_pkg_nota_entrada.ppl_divergencia_nota(CAST(:p_sequencial_nota_entrada AS numeric)) T
 ORDER BY T.CODIGO_MATERIAL)";

// Per product under each invoice material: the sums of its sources, kilograms
// only for products sold by the kilogram.
constexpr const char* kRecepcaoFisicaDet = R"(SELECT /*PRG #1754*/ F.CODIGO_MATERIAL_PAI,
       CONCAT('    ', COALESCE(P.CODIGO_PRODUTO, CAST(F.CODIGO_MATERIAL AS varchar)), ' - ', COALESCE(P.DESCRICAO, M.NOME)) AS PRODUTO,
       CASE WHEN COALESCE(P.UNIDADE, M.CODIGO_UNIDADE_MEDIDA) = 'KG' THEN SUM(F.PESO_NOTA) ELSE 0 END AS PESO_NOTA,
       SUM(F.QTDE_NOTA) AS QTDE_NOTA,
       CASE WHEN COALESCE(P.UNIDADE, M.CODIGO_UNIDADE_MEDIDA) = 'KG' THEN SUM(F.PESO_RECEPCAO) ELSE 0 END AS PESO_RECEPCAO,
       SUM(F.QTDE_RECEPCAO) AS QTDE_RECEPCAO,
       CASE WHEN COALESCE(P.UNIDADE, M.CODIGO_UNIDADE_MEDIDA) = 'KG' THEN SUM(F.PESO_REFATURAMENTO) ELSE 0 END AS PESO_REFATURAMENTO,
       SUM(F.QTDE_REFATURAMENTO) AS QTDE_REFATURAMENTO,
       CASE WHEN COALESCE(P.UNIDADE, M.CODIGO_UNIDADE_MEDIDA) = 'KG' THEN SUM(F.PESO_DEVOLUCAO) ELSE 0 END AS PESO_DEVOLUCAO,
       SUM(F.QTDE_DEVOLUCAO) AS QTDE_DEVOLUCAO,
       CASE WHEN COALESCE(P.UNIDADE, M.CODIGO_UNIDADE_MEDIDA) = 'KG' THEN SUM(F.PESO_COMPLEMENTO) ELSE 0 END AS PESO_COMPLEMENTO,
       SUM(F.QTDE_COMPLEMENTO) AS QTDE_COMPLEMENTO,
       SUM(F.QTDE_AJUSTE_ENTRADA) AS QTDE_AJUSTE_ENTRADA,
       SUM(F.QTDE_AJUSTE_SAIDA) AS QTDE_AJUSTE_SAIDA
  FROM kaldo_mat_pkg_nota_entrada.fontes_recepcao_nota(CAST(:p_sequencial_nota AS numeric)) F
  LEFT JOIN KALDO_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = F.SEQUENCIAL_PRODUTO
  LEFT JOIN KALDO_MAT.MATERIAL M ON M.CODIGO_MATERIAL = F.CODIGO_MATERIAL
 WHERE F.CODIGO_MATERIAL_PAI IS NOT NULL
 GROUP BY F.CODIGO_MATERIAL_PAI, F.SEQUENCIAL_PRODUTO, F.CODIGO_MATERIAL, P.CODIGO_PRODUTO, P.DESCRICAO, M.NOME,
          COALESCE(P.UNIDADE, M.CODIGO_UNIDADE_MEDIDA)
 ORDER BY F.CODIGO_MATERIAL_PAI, 2)";

// Background of the focused row in the hand-painted grids. Both draw handlers pair it with white
// text, which replaces the red or black they chose before.
constexpr TColor kAzulFoco = static_cast<TColor>(6956042);

// The statement is decoded as UTF-8 because some of the texts hold accented literals such as
// 'Aguardando Aprovação' that go straight to the screen; component names are plain ASCII. The
// query is returned closed, with its parameters still to be set.
TQuery* NovaConsulta(TComponent* f, const char* nome, const char* sql) {
    auto* q = Make<TQuery>(f, QString::fromLatin1(nome));
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    q->SQL().SetText(QString::fromUtf8(sql));
    return q;
}

TDataSource* NovaFonte(TComponent* f, const char* nome, TDataSet* ds) {
    auto* s = Make<TDataSource>(f, QString::fromLatin1(nome));
    s->SetDataSet(ds);
    return s;
}

// With banda left at -1 the column suits a plain table view. A value of 0 or more is an index into
// the view's bands, which must have been added before the column is created.
TcxGridColumn* NovaColuna(TcxCustomGridTableView* v, const QString& nome, const char* campo, const char* titulo, int largura,
                          int banda = -1) {
    TcxGridColumn* c = v->CreateColumn(nome);
    c->DataBinding()->SetFieldName(QString::fromLatin1(campo));
    c->SetCaption(QString::fromUtf8(titulo));
    c->SetWidth(largura);
    c->Options()->SetEditing(false);
    // The cast is unchecked: pass a band only for a column made by a banded view, otherwise this
    // reads the object as a type it is not.
    if (banda >= 0) static_cast<TcxGridBandedColumn*>(c)->Position()->SetBandIndex(banda);
    return c;
}

// Blocks changes at the level of the view, on top of the flag NovaColuna sets on each column, and
// hides the group-by box.
void SomenteLeitura(TcxCustomGridTableView* v) {
    v->OptionsData()->SetEditing(false);
    v->OptionsData()->SetInserting(false);
    v->OptionsData()->SetDeleting(false);
    v->OptionsView()->SetGroupByBox(false);
}

// A name that the dataset lacks, or whose field is not numeric, yields a null cast and is skipped
// without a message. A misspelt name therefore shows up only as an unformatted column.
void Formata(TDataSet* ds, std::initializer_list<const char*> campos, const char* formato) {
    for (const char* c : campos)
        if (auto* f = dynamic_cast<TNumericField*>(ds->FindField(QString::fromLatin1(c)))) f->SetDisplayFormat(QString::fromLatin1(formato));
}

// Each visible column as wide as its caption or its widest text.
void AjustaLarguras(TcxCustomGridTableView* v) {
    // Text is measured with the application's default font, so a grid drawn in a larger font would
    // need its own metrics here.
    const QFontMetrics fm{QFont()};
    v->BeginUpdate();
    // The index i serves both as column number and as the item number for DisplayTexts. Hidden
    // columns are skipped and keep the width they had.
    for (int i = 0; i < v->ColumnCount(); ++i) {
        TcxGridColumn* c = v->Columns(i);
        if (!c->Visible()) continue;
        int largura = fm.horizontalAdvance(c->Caption());
        // Reads the formatted text of each record, so display formats must be set before this
        // runs. The cost grows with records times visible columns. With no records the loop does
        // nothing and the caption alone decides the width.
        for (int r = 0; r < v->DataController()->RecordCount(); ++r)
            largura = std::max(largura, fm.horizontalAdvance(v->DataController()->DisplayTexts(r, i)));
        // The extra 16 pixels leave room around the text: a caption of 40 pixels over a widest
        // value of 74 gives a column of 90.
        c->SetWidth(largura + 16);
    }
    v->EndUpdate();
}

// Closing first matters: Open on a dataset that is already open does nothing, so the rows of the
// previous note would stay. Only the note's key is set here; any other parameter has to come from
// the query's BeforeOpen.
void Reabre(TQuery* q, const char* parametro, double nota) {
    q->Close();
    q->ParamByName(QString::fromLatin1(parametro)).SetAsFloat(nota);
    q->Open();
}

} // namespace

// Builds the controls, queries and event links of the tab, and opens none of its five queries
// itself; ReabreConferencia and pgcConferenciaChange do that later. The tab sheet, its page
// control, fonte_ and the buttons b_baixar and b_reabrir are used here without being created, so
// they must exist once CriaFechamento has returned.
void TF_Nota_Entrada_Detalhe_Novo::CriaConferencia() {
    CriaFechamento();
    // Three events divide the work: showing the outer tab decides which inner pages are visible,
    // changing the page reloads its data, and the OnShow of the first two pages sets or clears the
    // filter on Q_Compra.
    TabSheetConferencia->OnShow = Method(this, &TF_Nota_Entrada_Detalhe_Novo::TabSheetConferenciaShow);
    pgcConferencia->OnChange = Method(this, &TF_Nota_Entrada_Detalhe_Novo::pgcConferenciaChange);
    // Makes one inner page; the calls below follow the order in which the pages appear.
    auto aba = [this](const char* nome, const char* titulo) {
        auto* t = Make<TTabSheet>(this, pgcConferencia, QString::fromLatin1(nome));
        t->SetPageControl(pgcConferencia);
        t->SetCaption(QString::fromUtf8(titulo));
        return t;
    };
    tbsDivergenciaNota = aba("tbsDivergenciaNota", "Divergências Nota");
    tbsDivergenciaCompra = aba("tbsDivergenciaCompra", "Divergências Compra");
    tbsDivergenciaResolvida = aba("tbsDivergenciaResolvida", "Divergências Resolvidas");
    tbsDivergenciaNota->OnShow = Method(this, &TF_Nota_Entrada_Detalhe_Novo::tbsDivergenciaNotaShow);
    tbsDivergenciaCompra->OnShow = Method(this, &TF_Nota_Entrada_Detalhe_Novo::tbsDivergenciaCompraShow);

    // ---- "Divergências Nota": the write-off, the buttons, the divergences and the reception
    Q_Compra = NovaConsulta(this, "Q_Compra", kCompra);
    // The SQL also needs :console, which Reabre does not know. Hooking BeforeOpen supplies it on
    // each opening, whichever method asks for it.
    Q_Compra->BeforeOpen = Method(this, &TF_Nota_Entrada_Detalhe_Novo::Q_CompraBeforeOpen);
    DS_Compra = NovaFonte(this, "DS_Compra", Q_Compra);

    Panel36 = Make<TPanel>(this, tbsDivergenciaNota, QStringLiteral("Panel36"), {0, 0, 1160, 64});
    Panel36->SetAlign(alTop);
    Panel36->SetCaption(QString());
    Rotulo(this, Panel36, "lblDataBaixa", "Data da Baixa", 8, 4);
    DBEditDataBaixa = Campo<TDBEdit>(this, Panel36, "DBEditDataBaixa", fonte_, "DATA_BAIXA_DIVERGENCIA", {8, 20, 120, 21});
    Rotulo(this, Panel36, "lblUsuarioBaixa", "Usuário", 136, 4);
    DBEditUsuarioBaixa = Campo<TDBEdit>(this, Panel36, "DBEditUsuarioBaixa", fonte_, "USUARIO_BAIXA_DIVERGENCIA", {136, 20, 140, 21});
    Rotulo(this, Panel36, "lblJustificativaBaixa", "Justificativa", 284, 4);
    DBMemoJustificativaBaixa = Campo<TDBMemo>(this, Panel36, "DBMemoJustificativaBaixa", fonte_, "JUSTIFICATIVA_BAIXA_DIVERGEN",
                                              {284, 20, 560, 40});
    DBMemoJustificativaBaixa->SetReadOnly(true);
    // The write-off date and user are shown from the note's record, not typed here.
    for (TWinControl* c : {static_cast<TWinControl*>(DBEditDataBaixa), static_cast<TWinControl*>(DBEditUsuarioBaixa)})
        static_cast<TDBEdit*>(c)->SetReadOnly(true);
    // The workflow's state takes the write-off's place in workflow mode.
    pnlWorkflow = Make<TPanel>(this, tbsDivergenciaNota, QStringLiteral("pnlWorkflow"), {0, 64, 1160, 64});
    pnlWorkflow->SetAlign(alTop);
    pnlWorkflow->SetCaption(QString());
    // Starts hidden, so the top of the page shows the write-off panel alone.
    pnlWorkflow->SetVisible(false);
    Rotulo(this, pnlWorkflow, "lblDataWorkflow", "Data", 8, 4);
    Rotulo(this, pnlWorkflow, "lblUsuarioWorkflow", "Usuário", 136, 4);
    Rotulo(this, pnlWorkflow, "lblSituacaoWorkflow", "Situação", 284, 4);
    Rotulo(this, pnlWorkflow, "lblJustificativaWorkflow", "Justificativa", 412, 4);

    pnlConferenciaBotoes = Make<TPanel>(this, tbsDivergenciaNota, QStringLiteral("pnlConferenciaBotoes"), {0, 128, 1160, 30});
    pnlConferenciaBotoes->SetAlign(alTop);
    pnlConferenciaBotoes->SetCaption(QString());
    // The two buttons already exist on another parent and are moved here. The bounds set below are
    // relative to this panel, so the move and the new positions belong together.
    for (TSpeedButton* b : {b_baixar, b_reabrir}) b->SetParent(pnlConferenciaBotoes);
    b_baixar->SetBounds(4, 3, 150, 24);
    b_baixar->SetCaption(QString::fromUtf8("&Baixar Divergências"));
    b_baixar->SetHint(QString::fromUtf8("Baixa as divergências da nota"));
    b_reabrir->SetBounds(158, 3, 150, 24);
    b_reabrir->SetCaption(QString::fromUtf8("Rea&brir Divergências"));
    b_reabrir->SetHint(QString::fromUtf8("Liberar alteração nota"));
    // Both start disabled; nothing in this function decides whether the note's situation permits a
    // write-off or a reopening.
    for (TSpeedButton* b : {b_baixar, b_reabrir}) {
        b->SetShowHint(true);
        b->SetEnabled(false);
    }

    grpRecepcaoFisica = Make<TGroupBox>(this, tbsDivergenciaNota, QStringLiteral("grpRecepcaoFisica"), {0, 300, 1160, 260});
    grpRecepcaoFisica->SetAlign(alBottom);
    grpRecepcaoFisica->SetCaption(QString::fromUtf8("Detalhes da Recepção Física"));
    // While the box is hidden the divergence grid, which is aligned to the client area, takes its
    // space as well.
    grpRecepcaoFisica->SetVisible(false);

    grd_Conferencia = Make<TcxGrid>(this, tbsDivergenciaNota, QStringLiteral("grd_Conferencia"), {0, 158, 1160, 140});
    grd_Conferencia->SetAlign(alClient);
    view_Conferencia = grd_Conferencia->CreateView<TcxGridDBTableView>(QStringLiteral("view_Conferencia"));
    view_Conferencia->DataController()->SetDataSource(DS_Compra);
    view_Conferencia->DataController()->SetKeyFieldNames(QStringLiteral("ID_NOTA_ENTRADA_DIVERGENCIA"));
    SomenteLeitura(view_Conferencia);
    // Shared by the two divergence grids. The prefix keeps the column names distinct between them,
    // and the TIPO column must stay because view_ConferenciaCustomDrawCell looks it up by field
    // name to choose the colour.
    auto colunasDivergencia = [](TcxGridDBTableView* v, const QString& prefixo) {
        NovaColuna(v, prefixo + QStringLiteral("TIPO"), "TIPO", "Tipo", 40);
        NovaColuna(v, prefixo + QStringLiteral("OCORRENCIA"), "OCORRENCIA", "Ocorrência", 620);
        NovaColuna(v, prefixo + QStringLiteral("VALOR_A"), "VALOR_A", "Valor A", 110);
        NovaColuna(v, prefixo + QStringLiteral("VALOR_B"), "VALOR_B", "Valor B", 110);
    };
    colunasDivergencia(view_Conferencia, QStringLiteral("view_Conferencia"));
    view_Conferencia->OnCustomDrawCell = Method(this, &TF_Nota_Entrada_Detalhe_Novo::view_ConferenciaCustomDrawCell);

    // The reception comparison: a row per invoice material, under it its products.
    Q_DivergenciaRecepcaoFisica = NovaConsulta(this, "Q_DivergenciaRecepcaoFisica", kRecepcaoFisica);
    // Sets the display formats first and fits the column widths afterwards, each time the
    // comparison is opened.
    Q_DivergenciaRecepcaoFisica->AfterOpen = Method(this, &TF_Nota_Entrada_Detalhe_Novo::Q_DivergenciaRecepcaoFisicaAfterOpen);
    DS_DivergenciaRecepcaoFisica = NovaFonte(this, "DS_DivergenciaRecepcaoFisica", Q_DivergenciaRecepcaoFisica);
    Q_DivergenciaRecepcaoFisicaDet = NovaConsulta(this, "Q_DivergenciaRecepcaoFisicaDet", kRecepcaoFisicaDet);
    // Opens each material on its products after loading, which works only if the master query is
    // already open; ReabreConferencia keeps that order.
    Q_DivergenciaRecepcaoFisicaDet->AfterOpen = Method(this, &TF_Nota_Entrada_Detalhe_Novo::Q_DivergenciaRecepcaoFisicaDetAfterOpen);
    DS_DivergenciaRecepcaoFisicaDet = NovaFonte(this, "DS_DivergenciaRecepcaoFisicaDet", Q_DivergenciaRecepcaoFisicaDet);

    grpResolucaoDivergencia = Make<TGroupBox>(this, grpRecepcaoFisica, QStringLiteral("grpResolucaoDivergencia"), {2, 190, 1156, 66});
    grpResolucaoDivergencia->SetAlign(alBottom);
    grpResolucaoDivergencia->SetCaption(QString::fromUtf8(" Resolução da Divergência "));
    // Bound to the master query, so the memo shows the COMO_RESOLVER text of the material that is
    // current in the grid and changes as the focus moves between materials.
    mmResolucaoDivergecia = Campo<TDBMemo>(this, grpResolucaoDivergencia, "mmResolucaoDivergecia", DS_DivergenciaRecepcaoFisica,
                                           "COMO_RESOLVER", {2, 16, 1152, 48});
    mmResolucaoDivergecia->SetAlign(alClient);
    mmResolucaoDivergecia->SetReadOnly(true);

    grd_RecepcaoFisica = Make<TcxGrid>(this, grpRecepcaoFisica, QStringLiteral("grd_RecepcaoFisica"), {2, 16, 1156, 170});
    grd_RecepcaoFisica->SetAlign(alClient);
    view_RecepcaoFisica = grd_RecepcaoFisica->CreateView<TcxGridDBBandedTableView>(QStringLiteral("view_RecepcaoFisica"));
    // Takes over the level the grid already has after CreateView, and names it; the level for the
    // products is added beneath it further down.
    lvl_RecepcaoFisica = grd_RecepcaoFisica->Levels()->Items(0);
    lvl_RecepcaoFisica->SetName(QStringLiteral("lvl_RecepcaoFisica"));
    TcxGridDBBandedTableView* m = view_RecepcaoFisica;
    m->DataController()->SetDataSource(DS_DivergenciaRecepcaoFisica);
    m->DataController()->SetKeyFieldNames(QStringLiteral("CODIGO_MATERIAL"));
    SomenteLeitura(m);
    // The position in this list is the band index used by the column table below and by
    // AjustaGradeRecepcao, which addresses 6 (NF Saída), 7 (NF Compl.) and 8 (NF Dev.) by number.
    // A band inserted before them means changing both places.
    for (const char* banda : {"Produto", "Nota Fiscal", "Recepção", "Refaturamento", "Ajus.Entrada(-)", "Ajus.Saída(+)", "NF Saída",
                              "NF Compl.", "NF Dev.", "Diferença"})
        m->Bands()->Add()->SetCaption(QString::fromUtf8(banda));
    // Keeps code, product, tolerance and unit in view while the quantity bands scroll sideways.
    m->Bands()->Items(0)->SetFixedKind(fkLeft);
    // One row describes one column. The member pointer tells which field of the form receives the
    // created column; it is null where no method needs the column by name, as with the code and
    // the unit.
    const struct ColunaRecepcao {
        const char* nome;
        const char* campo;
        const char* titulo;
        int banda;
        int largura;
        TcxGridColumn* TF_Nota_Entrada_Detalhe_Novo::*membro;
    } mestre[] = {
        {"RecepcaoFisicaDBCodigo", "CODIGO_MATERIAL", "Código", 0, 60, nullptr},
        {"RecepcaoFisicaDBProduto", "DESCRICAO_MATERIAL", "Produto", 0, 193, &TF_Nota_Entrada_Detalhe_Novo::RecepcaoFisicaDBProduto},
        {"RecepcaoFisicaDBTolerancia", "TOLERANCIA_DESC", "Tolerância", 0, 70, &TF_Nota_Entrada_Detalhe_Novo::RecepcaoFisicaDBTolerancia},
        {"RecepcaoFisicaDBUnidade", "UNIDADE", "Und", 0, 36, nullptr},
        {"RecepcaoFisicaDBQtdeNota", "QTDE_NOTA", "Pç", 1, 60, nullptr},
        {"RecepcaoFisicaDBPesoNota", "PESO_NOTA", "Kg", 1, 90, nullptr},
        {"RecepcaoFisicaDBQtdeRecepcao", "QTDE_RECEPCAO", "Pç", 2, 60, nullptr},
        {"RecepcaoFisicaDBPesoRecepcao", "PESO_RECEPCAO", "Kg", 2, 90, nullptr},
        {"RecepcaoFisicaDBQtdeRefaturamento", "QTDE_REFATURAMENTO", "Pç", 3, 60, nullptr},
        {"RecepcaoFisicaDBPesoRefaturamento", "PESO_REFATURAMENTO", "Kg", 3, 90, nullptr},
        {"RecepcaoFisicaDBQtdeAjusteEntrada", "AJUSTE_ENTRADA_PC", "Pç", 4, 60, nullptr},
        {"RecepcaoFisicaDBPesoAjusteEntrada", "AJUSTE_ENTRADA", "Kg", 4, 90, nullptr},
        {"RecepcaoFisicaDBQtdeAjusteSaida", "AJUSTE_SAIDA_PC", "Pç", 5, 60, nullptr},
        {"RecepcaoFisicaDBPesoAjusteSaida", "AJUSTE_SAIDA", "Kg", 5, 90, nullptr},
        {"RecepcaoFisicaDBQtdeSaida", "QUANTIDADE_SAIDA", "Pç", 6, 60, &TF_Nota_Entrada_Detalhe_Novo::RecepcaoFisicaDBQtdeSaida},
        {"RecepcaoFisicaDBPesoSaida", "PESO_SAIDA", "Kg", 6, 90, &TF_Nota_Entrada_Detalhe_Novo::RecepcaoFisicaDBPesoSaida},
        {"RecepcaoFisicaDBQtdeCompl", "QTDE_NF_COMPLEMENTO", "Pç", 7, 60, &TF_Nota_Entrada_Detalhe_Novo::RecepcaoFisicaDBQtdeCompl},
        {"RecepcaoFisicaDBPesoCompl", "PESO_NF_COMPLEMENTO", "Kg", 7, 90, &TF_Nota_Entrada_Detalhe_Novo::RecepcaoFisicaDBPesoCompl},
        {"RecepcaoFisicaDBQtdeDev", "QTDE_NF_DEVOLUCAO", "Pç", 8, 60, &TF_Nota_Entrada_Detalhe_Novo::RecepcaoFisicaDBQtdeDev},
        {"RecepcaoFisicaDBPesoDev", "PESO_NF_DEVOLUCAO", "Kg", 8, 90, &TF_Nota_Entrada_Detalhe_Novo::RecepcaoFisicaDBPesoDev},
        {"RecepcaoFisicaDBDifQtde", "DIFERENCA_QTDE", "Pç", 9, 60, nullptr},
        {"RecepcaoFisicaDBDifPeso", "DIFERENCA_PESO", "Kg", 9, 90, &TF_Nota_Entrada_Detalhe_Novo::RecepcaoFisicaDBDifPeso},
    };
    // For the row of "RecepcaoFisicaDBProduto" this creates the column in band 0 with width 193
    // and stores it in the member of the same name, which AjustaGradeRecepcao later resizes.
    for (const ColunaRecepcao& c : mestre) {
        TcxGridColumn* col = NovaColuna(m, QString::fromLatin1(c.nome), c.campo, c.titulo, c.largura, c.banda);
        if (c.membro) this->*c.membro = col;
    }
    // Relies on the loop above having filled the member; clearing that row's pointer in the table
    // would leave nothing valid to attach the handler to.
    RecepcaoFisicaDBDifPeso->OnCustomDrawCell = Method(this, &TF_Nota_Entrada_Detalhe_Novo::RecepcaoFisicaDBDifPesoCustomDrawCell);

    // Created apart from the grid, with the form as owner, and then attached to the child level.
    // Until SetGridView is called it is not shown under any material.
    view_RecepcaoFisicaDet = new TcxGridDBBandedTableView(this);
    view_RecepcaoFisicaDet->SetName(QStringLiteral("view_RecepcaoFisicaDet"));
    lvl_RecepcaoFisica2 = lvl_RecepcaoFisica->Add(QStringLiteral("lvl_RecepcaoFisica2"));
    lvl_RecepcaoFisica2->SetGridView(view_RecepcaoFisicaDet);
    TcxGridDBBandedTableView* d = view_RecepcaoFisicaDet;
    d->DataController()->SetDataSource(DS_DivergenciaRecepcaoFisicaDet);
    // The detail query loads the products of the whole note at once and the grid shares them out
    // by key: material 1001 shows the rows whose CODIGO_MATERIAL_PAI is 1001. The query drops rows
    // without a parent code, since no master row could hold them.
    d->DataController()->SetDetailKeyFieldNames(QStringLiteral("CODIGO_MATERIAL_PAI"));
    d->DataController()->SetMasterKeyFieldNames(QStringLiteral("CODIGO_MATERIAL"));
    SomenteLeitura(d);
    // This list has no NF Saída and no Diferença band, so the numbers differ from the master's:
    // complements are band 6 and returns band 7 here, against 7 and 8 above.
    for (const char* banda : {"Produto", "Nota Fiscal", "Recepção", "Refaturamento", "Ajus.Entrada(-)", "Ajus.Saída(+)", "NF Compl.",
                              "NF Dev."})
        d->Bands()->Add()->SetCaption(QString::fromUtf8(banda));
    // Adjustments have a Pç column only, because the detail query returns no weight for them. No
    // column is kept in a member, so later code has to find them by field name.
    const struct {
        const char* campo;
        const char* titulo;
        int banda;
        int largura;
    } detalhe[] = {
        {"PRODUTO", "Produto", 0, 330},
        {"QTDE_NOTA", "Pç", 1, 60},          {"PESO_NOTA", "Kg", 1, 90},
        {"QTDE_RECEPCAO", "Pç", 2, 60},      {"PESO_RECEPCAO", "Kg", 2, 90},
        {"QTDE_REFATURAMENTO", "Pç", 3, 60}, {"PESO_REFATURAMENTO", "Kg", 3, 90},
        {"QTDE_AJUSTE_ENTRADA", "Pç", 4, 60}, {"QTDE_AJUSTE_SAIDA", "Pç", 5, 60},
        {"QTDE_COMPLEMENTO", "Pç", 6, 60},   {"PESO_COMPLEMENTO", "Kg", 6, 90},
        {"QTDE_DEVOLUCAO", "Pç", 7, 60},     {"PESO_DEVOLUCAO", "Kg", 7, 90},
    };
    // Names are the fixed prefix plus the field name, which stays unique as long as a field
    // appears once in the table.
    for (const auto& c : detalhe)
        NovaColuna(d, QStringLiteral("RecepcaoFisicaDet") + QString::fromLatin1(c.campo), c.campo, c.titulo, c.largura, c.banda);

    // ---- "Divergências Compra"
    Q_DivergenciaCompra = NovaConsulta(this, "Q_DivergenciaCompra", kDivergenciaCompra);
    DS_DivergenciaCompra = NovaFonte(this, "DS_DivergenciaCompra", Q_DivergenciaCompra);
    auto* topoCompra = Make<TPanel>(this, tbsDivergenciaCompra, QStringLiteral("pnlDivergenciaCompra"), {0, 0, 1160, 32});
    topoCompra->SetAlign(alTop);
    topoCompra->SetCaption(QString());
    b_EnviarAnalise = Make<TSpeedButton>(this, topoCompra, QStringLiteral("b_EnviarAnalise"), {4, 4, 140, 24});
    b_EnviarAnalise->SetCaption(QString::fromUtf8("Enviar para Análise"));
    // Disabled until a page event or habilitaTelaAnalise turns it on.
    b_EnviarAnalise->SetEnabled(false);
    Rotulo(this, topoCompra, "lblIdOcorrencia", "ID Ocorrência:", 160, 9);
    // Shows the occurrence of the current row of Q_DivergenciaCompra, so if the note has more than
    // one open occurrence the number and the situation beside it follow the selected divergence.
    DBTextIdOcorrencia = Campo<TDBText>(this, topoCompra, "DBTextIdOcorrencia", DS_DivergenciaCompra, "ID_NOTA_ENTRADA_OCORRENCIA",
                                        {250, 9, 80, 15});
    DBTextIdOcorrencia->Font()->SetColor(clBlue);
    Rotulo(this, topoCompra, "lblSituacaoOcorrencia", "     Situação ", 336, 9);
    DBTextSituacaoOcorrencia = Campo<TDBText>(this, topoCompra, "DBTextSituacaoOcorrencia", DS_DivergenciaCompra,
                                              "SITUACAO_OCORRENCIA", {420, 9, 180, 15});
    DBTextSituacaoOcorrencia->Font()->SetColor(clRed);
    grd_DivergenciaCompra = Make<TcxGrid>(this, tbsDivergenciaCompra, QStringLiteral("grd_DivergenciaCompra"), {0, 32, 1160, 300});
    grd_DivergenciaCompra->SetAlign(alClient);
    view_DivergenciaCompra = grd_DivergenciaCompra->CreateView<TcxGridDBTableView>(QStringLiteral("view_DivergenciaCompra"));
    view_DivergenciaCompra->DataController()->SetDataSource(DS_DivergenciaCompra);
    view_DivergenciaCompra->DataController()->SetKeyFieldNames(QStringLiteral("ID_NOTA_ENTRADA_DIVERGENCIA"));
    SomenteLeitura(view_DivergenciaCompra);
    colunasDivergencia(view_DivergenciaCompra, QStringLiteral("view_DivergenciaCompra"));
    // The same painting as in the first grid: the handler works on whichever view sent the event,
    // so both keep the same colours.
    view_DivergenciaCompra->OnCustomDrawCell = Method(this, &TF_Nota_Entrada_Detalhe_Novo::view_ConferenciaCustomDrawCell);

    // ---- "Divergências Resolvidas"
    Q_ItensOcorencias = NovaConsulta(this, "Q_ItensOcorencias", kItensOcorencias);
    DS_ItensOcorencias = NovaFonte(this, "DS_ItensOcorencias", Q_ItensOcorencias);
    grd_ItensOcorrencias = Make<TcxGrid>(this, tbsDivergenciaResolvida, QStringLiteral("grd_ItensOcorrencias"), {0, 0, 1160, 330});
    grd_ItensOcorrencias->SetAlign(alClient);
    // This grid uses bands because creation and approval both have a user and a date; the band
    // title tells the equal captions apart.
    view_ItensOcorencias = grd_ItensOcorrencias->CreateView<TcxGridDBBandedTableView>(QStringLiteral("view_ItensOcorencias"));
    view_ItensOcorencias->DataController()->SetDataSource(DS_ItensOcorencias);
    view_ItensOcorencias->DataController()->SetKeyFieldNames(QStringLiteral("ID_NOTA_ENTRADA_OCORR_ITEM"));
    SomenteLeitura(view_ItensOcorencias);
    for (const char* banda : {"Divergência", "Ocorrência de Resolução", "Criação", "Aprovação"})
        view_ItensOcorencias->Bands()->Add()->SetCaption(QString::fromUtf8(banda));
    const struct {
        const char* campo;
        const char* titulo;
        int banda;
    } resolvidas[] = {
        {"DIVERGENCIA", "Divergência", 0},     {"TIPO_DIVERGENCIA", "Tipo", 0},
        {"OCORRENCIA", "Ocorrência", 1},       {"JUSTIFICATIVA", "Justificativa", 1},
        {"SITUACAO_ITEM", "Situação", 1},      {"SITUACAO_OCORRENCIA", "Situação Ocorrência", 1},
        {"USUARIO_CRIACAO", "Usuário", 2},     {"DATA_CRIACAO", "Data", 2},
        {"USUARIO_APROVACAO", "Usuário", 3},   {"DATA_APROVACAO", "Data", 3},
    };
    // The width of 120 is provisional; pgcConferenciaChange fits the columns to their texts each
    // time the page is opened. The view name plus the field name keeps the two "Usuário" columns
    // distinct.
    for (const auto& c : resolvidas)
        NovaColuna(view_ItensOcorencias, QStringLiteral("view_ItensOcorencias") + QString::fromLatin1(c.campo), c.campo, c.titulo, 120,
                   c.banda);

    // The actions of the tab's buttons and the protocol of a closed note.
    CriaBaixaDivergencias();
    CriaProtocolo();
}

// Reads the parameter from the invoice list's form. If that form does not exist or its parameter
// query is closed the answer is 0, so the tab falls back to working without the console. Callers
// test for exactly 1, and the SQL of Q_Compra has a branch for 0 and one for 1; another value
// would match neither and return no rows.
int TF_Nota_Entrada_Detalhe_Novo::UtilizaConsoleDivergencia() const {
    if (!F_Nota_Entrada_Novo || !F_Nota_Entrada_Novo->Q_NotaEntradaParametro->Active()) return 0;
    return F_Nota_Entrada_Novo->Q_NotaEntradaParametro->FieldByName(QStringLiteral("utiliza_console_divergencia"))->AsInteger();
}

// Reloads the first page for one note. The queries of the two console pages are not opened here,
// since pgcConferenciaChange loads each one when its page is chosen; only the closing branch
// touches all five.
void TF_Nota_Entrada_Detalhe_Novo::ReabreConferencia(double nota) {
    // A negative key closes the tab's datasets (the screen is closing).
    if (nota < 0) {
        for (TQuery* q : {Q_Compra, Q_DivergenciaRecepcaoFisicaDet, Q_DivergenciaRecepcaoFisica, Q_DivergenciaCompra, Q_ItensOcorencias})
            q->Close();
        return;
    }
    // Opening also fires Q_CompraBeforeOpen, so the console setting is read again along with the
    // new note.
    Reabre(Q_Compra, "sequencial_nota_entrada", nota);
    // The products of the previous note are dropped before the materials change, so they never sit
    // under materials of the new one.
    Q_DivergenciaRecepcaoFisicaDet->Close();
    Reabre(Q_DivergenciaRecepcaoFisica, "p_sequencial_nota_entrada", nota);
    // Must come after the master: the AfterOpen of this query walks the rows of the material grid
    // and expands them, and before the master is open there is nothing to expand.
    Reabre(Q_DivergenciaRecepcaoFisicaDet, "p_sequencial_nota", nota);
    // The product level is worth showing only when the note has composed items; otherwise the
    // materials appear as a plain list.
    lvl_RecepcaoFisica2->SetVisible(existemItensCompostos());
}

// Switches the comparison between its two layouts and can be called repeatedly, because it sets
// each affected column in both cases instead of toggling it.
void TF_Nota_Entrada_Detalhe_Novo::AjustaGradeRecepcao() {
    // 4
    RecepcaoFisicaDBProduto->SetWidth(v_larguracoluna);
    // 5: a return's report compares with the out-note; an invoice with its complements and returns.
    const bool boletim = solicita_boletim_ocorrencia == 1 && PageControl1->ActivePage() == TabSheetConferencia;
    TcxGridBands* bandas = view_RecepcaoFisica->Bands();
    // The numbers are positions in the band list of CriaConferencia: 6 is NF Saída, 7 NF Compl.
    // and 8 NF Dev. Either the first is visible or the other two are.
    bandas->Items(6)->SetVisible(boletim);
    bandas->Items(7)->SetVisible(!boletim);
    bandas->Items(8)->SetVisible(!boletim);
    RecepcaoFisicaDBQtdeSaida->SetVisible(boletim);
    RecepcaoFisicaDBPesoSaida->SetVisible(boletim);
    auto* tolerancia = static_cast<TcxGridBandedColumn*>(RecepcaoFisicaDBTolerancia);
    if (boletim) {
        // The product column takes over the space of the tolerance column about to be hidden, so
        // the fixed band keeps its total width. With a base of 193 and a tolerance column of 70
        // the product gets 263.
        RecepcaoFisicaDBProduto->SetWidth(v_larguracoluna + RecepcaoFisicaDBTolerancia->Width());
        tolerancia->SetVisible(false);
    } else {
        tolerancia->SetVisible(true);
    }
    // The columns follow their bands. AlternaColunasRecepcaoMaterial also sets the visibility of
    // the two piece columns, so for those the method called last decides.
    for (TcxGridColumn* c : {RecepcaoFisicaDBQtdeCompl, RecepcaoFisicaDBPesoCompl, RecepcaoFisicaDBQtdeDev, RecepcaoFisicaDBPesoDev})
        c->SetVisible(!boletim);
}

// For a material note one figure per band is enough: the piece columns disappear and the weight
// columns are retitled "Quantidade". Passing false brings back both columns and the "Kg" title.
// Rebilling, adjustments and the out-note are left as they are.
void TF_Nota_Entrada_Detalhe_Novo::AlternaColunasRecepcaoMaterial(bool material) {
    static const char* const pares[][2] = {{"QTDE_NOTA", "PESO_NOTA"},
                                           {"QTDE_RECEPCAO", "PESO_RECEPCAO"},
                                           {"QTDE_NF_COMPLEMENTO", "PESO_NF_COMPLEMENTO"},
                                           {"QTDE_NF_DEVOLUCAO", "PESO_NF_DEVOLUCAO"},
                                           {"DIFERENCA_QTDE", "DIFERENCA_PESO"}};
    // Each pair holds the piece field and then the weight field. The columns found are used
    // without a null test, so a field renamed in the master table of CriaConferencia must be
    // renamed here too.
    for (const auto& p : pares) {
        view_RecepcaoFisica->GetColumnByFieldName(QString::fromLatin1(p[0]))->SetVisible(!material);
        view_RecepcaoFisica->GetColumnByFieldName(QString::fromLatin1(p[1]))
            ->SetCaption(material ? QStringLiteral("Quantidade") : QStringLiteral("Kg"));
    }
}

// Evaluated each time the tab is shown, because the parameter is read from another form that may
// not have been open when the controls were created.
void TF_Nota_Entrada_Detalhe_Novo::TabSheetConferenciaShow(TObject*) {
    const bool console = UtilizaConsoleDivergencia() == 1;
    tbsDivergenciaCompra->SetTabVisible(console);
    tbsDivergenciaResolvida->SetTabVisible(console);
}

// Loads the page just chosen, so the console pages show the state in the database at that moment
// and not the one from when the note was opened.
void TF_Nota_Entrada_Detalhe_Novo::pgcConferenciaChange(TObject*) {
    // Done before the console test, so a filter left by the purchasing page is lifted in either
    // mode.
    Q_Compra->SetFiltered(false);
    // Without the console the two other pages are hidden and the first keeps the rows loaded by
    // ReabreConferencia, so nothing has to be read again.
    if (UtilizaConsoleDivergencia() != 1) return;
    const double nota = ChaveNota();
    TTabSheet* pagina = pgcConferencia->ActivePage();
    if (pagina == tbsDivergenciaNota) {
        Reabre(Q_Compra, "sequencial_nota_entrada", nota);
    } else if (pagina == tbsDivergenciaCompra) {
        Reabre(Q_DivergenciaCompra, "sequencial_nota_entrada", nota);
        // With no divergence in an open occurrence there is nothing to send, so the button depends
        // on the rows just loaded.
        b_EnviarAnalise->SetEnabled(!Q_DivergenciaCompra->IsEmpty());
        // The button works both ways: in situation 'O' it offers to undo the sending, in the
        // others to send the note for analysis.
        b_EnviarAnalise->SetCaption(Situacao() == QLatin1String("O") ? QStringLiteral("Desfazer Envio")
                                                                      : QString::fromUtf8("Enviar para Análise"));
    } else if (pagina == tbsDivergenciaResolvida) {
        Reabre(Q_ItensOcorencias, "sequencial_nota_entrada", nota);
        // The outer pair keeps the grid from repainting between the fitting and the expansion;
        // AjustaLarguras opens and closes its own pair inside it. The widths are measured after
        // the reload because they depend on the loaded texts.
        view_ItensOcorencias->BeginUpdate();
        AjustaLarguras(view_ItensOcorencias);
        view_ItensOcorencias->ViewData()->Expand(true);
        view_ItensOcorencias->EndUpdate();
    }
}

// Removes both the filter and its text, so all the divergences that Q_Compra loaded can be seen
// again on the first page.
void TF_Nota_Entrada_Detalhe_Novo::tbsDivergenciaNotaShow(TObject*) {
    Q_Compra->SetFiltered(false);
    Q_Compra->SetFilter(QString());
}

void TF_Nota_Entrada_Detalhe_Novo::tbsDivergenciaCompraShow(TObject*) {
    // SITUACAO here is the column computed in the SQL, not the note's own code: it is 'R' for a
    // note in 'F', 'C' or 'R' and 'P' for the others. As it comes from the note, the rows of one
    // note pass together or not at all: a note in 'O' keeps its divergences, one in 'F' shows
    // none.
    Q_Compra->SetFilter(QStringLiteral("Situacao = 'P' "));
    Q_Compra->SetFiltered(true);
    b_EnviarAnalise->SetEnabled(true);
}

// The value picks the half of the UNION that returns rows. With 0 the first half lists the
// divergences with any occurrence item they have; with 1 the second half leaves out those already
// taken into an occurrence.
void TF_Nota_Entrada_Detalhe_Novo::Q_CompraBeforeOpen(TDataSet*) {
    Q_Compra->ParamByName(QStringLiteral("console")).SetAsInteger(UtilizaConsoleDivergencia());
}

// The number of decimals tells the kinds of figures apart: four for weights, three for the weight
// of the out-note, two for pieces. A weight of 12.5 is shown with four decimals, the same figure
// as pieces with two.
void TF_Nota_Entrada_Detalhe_Novo::Q_DivergenciaRecepcaoFisicaAfterOpen(TDataSet* DataSet) {
    Formata(DataSet,
            {"PESO_NOTA", "PESO_RECEPCAO", "PESO_REFATURAMENTO", "PESO_NF_DEVOLUCAO", "PESO_NF_COMPLEMENTO", "AJUSTE_ENTRADA",
             "AJUSTE_SAIDA", "DIFERENCA_PESO"},
            "#,###,###,##0.0000");
    Formata(DataSet, {"PESO_SAIDA"}, "#,###,###,##0.000");
    Formata(DataSet,
            {"QTDE_NOTA", "QTDE_RECEPCAO", "QTDE_REFATURAMENTO", "QTDE_NF_DEVOLUCAO", "QTDE_NF_COMPLEMENTO", "DIFERENCA_QTDE",
             "QUANTIDADE_SAIDA", "AJUSTE_SAIDA_PC", "AJUSTE_ENTRADA_PC"},
            "#,###,###,##0.00");
    // Comes after the formats because the fitting measures the formatted text; in the reverse
    // order the added decimals could be cut off. It also replaces the product width set by
    // AjustaGradeRecepcao if that ran earlier.
    view_RecepcaoFisica->BeginUpdate();
    AjustaLarguras(view_RecepcaoFisica);
    view_RecepcaoFisica->EndUpdate();
}

// The product rows have formats of their own: weights and adjustments with three decimals, pieces
// with two, rebilled pieces with none.
void TF_Nota_Entrada_Detalhe_Novo::Q_DivergenciaRecepcaoFisicaDetAfterOpen(TDataSet* DataSet) {
    Formata(DataSet,
            {"PESO_NOTA", "PESO_RECEPCAO", "PESO_REFATURAMENTO", "PESO_DEVOLUCAO", "PESO_COMPLEMENTO", "QTDE_AJUSTE_ENTRADA",
             "QTDE_AJUSTE_SAIDA"},
            "#,###,###,##0.000");
    Formata(DataSet, {"QTDE_NOTA", "QTDE_RECEPCAO", "QTDE_DEVOLUCAO", "QTDE_COMPLEMENTO"}, "#,###,###,##0.00");
    Formata(DataSet, {"QTDE_REFATURAMENTO"}, "#,###,###,##0");
    // Every master row opened on its products, then back to the first.
    TcxGridTableController* c = view_RecepcaoFisica->Controller();
    // Expansion goes through the focused row, so the focus travels down the grid and the
    // resolution memo, bound to the same master data, moves with it. The row count is read again
    // on each pass.
    for (int i = 0; i < view_RecepcaoFisica->ViewData()->RowCount(); ++i) {
        try {
            c->SetFocusedRowIndex(i);
            // The focus may not have landed on a row, so the index is read back and tested before
            // use. Without products, or with the master closed, no row is expanded. Passing false
            // opens the row itself and not the levels below it.
            if (Q_DivergenciaRecepcaoFisica->Active() && !DataSet->IsEmpty() && c->FocusedRowIndex() >= 0)
                view_RecepcaoFisica->ViewData()->Rows(c->FocusedRowIndex()).Expand(false);
        } catch (const EAbort&) {
            // EAbort is the silent exception for a deliberate cancel, so it must leave the loop.
            // Its handler stands before the general one, which swallows a failure on one row so
            // that the remaining rows are still expanded.
            throw;
        } catch (const std::exception&) {
        }
    }
    // Leaves the user on the first material, not on the last one the loop visited; the test avoids
    // focusing a row in an empty grid.
    if (view_RecepcaoFisica->ViewData()->RowCount() > 0) c->SetFocusedRowIndex(0);
}

void TF_Nota_Entrada_Detalhe_Novo::view_ConferenciaCustomDrawCell(TcxCustomGridTableView* Sender, TcxCanvas* ACanvas,
                                                                  TcxGridTableDataCellViewInfo* AViewInfo, bool&) {
    // Looked up on the sender because two views share this handler and their TIPO columns are
    // different objects. If there is no such column the text is simply black.
    TcxGridColumn* tipo = Sender->GetColumnByFieldName(QStringLiteral("TIPO"));
    // The type is read from the whole record, not from the cell being painted, so each cell of a
    // row of type 'O' turns red and not just the type column.
    const bool obrigatoria = tipo && VarToStr(AViewInfo->GridRecord()->Values(tipo->Index())) == QLatin1String("O");
    ACanvas->Font()->SetColor(obrigatoria ? clRed : clBlack);
    // Comes last so that the selected row stays legible: white on the focus colour, whatever the
    // type of the divergence.
    if (AViewInfo->GridRecord()->Focused()) {
        ACanvas->Brush()->SetColor(kAzulFoco);
        ACanvas->Font()->SetColor(clWhite);
    }
}

// Rounded, half to even, as a field converts a fraction to an integer.
bool TF_Nota_Entrada_Detalhe_Novo::DiferencaPesoNegativa(const Variant& v) {
    // A null or invalid value is not negative. Under the default rounding mode -0.4 and -0.5 both
    // round to zero and give false, -0.6 rounds to -1 and gives true, so a shortfall of up to half
    // a kilogram is not highlighted.
    return !VarIsNull(v) && v.isValid() && std::nearbyint(v.toDouble()) < 0;
}

void TF_Nota_Entrada_Detalhe_Novo::RecepcaoFisicaDBDifPesoCustomDrawCell(TcxCustomGridTableView*, TcxCanvas* ACanvas,
                                                                         TcxGridTableDataCellViewInfo* AViewInfo, bool&) {
    // Tests the value of the cell, not its text, so a difference of -0.4 is displayed with its
    // sign and still painted black.
    const bool negativa = DiferencaPesoNegativa(AViewInfo->Value());
    ACanvas->Font()->SetColor(negativa ? clRed : clBlack);
    // The style is set for both outcomes, so bold from a negative cell does not carry over to the
    // next one painted on the same canvas.
    ACanvas->Font()->SetStyle(negativa ? TFontStyles() << fsBold : TFontStyles());
    if (AViewInfo->GridRecord()->Focused()) {
        ACanvas->Brush()->SetColor(kAzulFoco);
        ACanvas->Font()->SetColor(clWhite);
        // On the focused row the bold is dropped together with the red, so a negative difference
        // looks like any other selected cell.
        ACanvas->Font()->SetStyle(TFontStyles());
    }
}

// Locks or unlocks the screen around the analysis of divergences. The lock falls on containers: a
// disabled page or group box stops input to the controls inside it without changing their own
// enabled state.
void TF_Nota_Entrada_Detalhe_Novo::habilitaTelaAnalise(bool habilita) {
    const QString situacao = Situacao();
    pnTopoEsquerdo->SetEnabled(habilita);
    B_Grava->SetEnabled(habilita);
    // Lifting the lock gives back only what the situation allows: no close of a
    // cancelled or denied note, no protocol of one that is not closed.
    b_conferir_nota->SetEnabled(habilita && situacao != QLatin1String("C") && situacao != QLatin1String("R"));
    btnProtocolo->SetEnabled(habilita && situacao == QLatin1String("F"));
    // Goes through the components the form owns, so pages and group boxes made later with the form
    // as owner are included without being listed here. Unlocking enables each one reached, even
    // one that was disabled for another reason.
    for (int i = 0; i < ComponentCount(); ++i) {
        TComponent* c = Components(i);
        if (auto* t = dynamic_cast<TTabSheet*>(c)) {
            // The conference tab, its purchasing page and the items tab are spared, so they can
            // still be used during the analysis. The other two inner pages are not in the
            // exception and follow the lock.
            if (t != TabSheetConferencia && t != tbsDivergenciaCompra && t != TabSheetItens) t->SetEnabled(habilita);
        } else if (auto* g = dynamic_cast<TGroupBox*>(c)) {
            g->SetEnabled(habilita);
        }
    }
    // Stays on in both directions: while the screen is locked this is the button that offers to
    // undo the sending, so disabling it would take away that way back.
    b_EnviarAnalise->SetEnabled(true);
}

} // namespace kaldo

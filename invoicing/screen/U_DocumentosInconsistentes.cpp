/*
 * Lists the outgoing documents behind one status counter of the invoicing screen and can send
 * their load lists back to that screen. The constructor builds the query and a read-only grid but
 * opens nothing: the opener first switches the optional SQL blocks, then binds company and date,
 * opens the query and shows the form. The query repeats the totals and the date range on every
 * row, and B_LocalizaClick relies on that when it returns the period to F_Faturamento.
 */
#include "invoicing/screen/U_DocumentosInconsistentes.h"

#include "core/U_KALDO_SQL.h"
#include "invoicing/screen/U_Faturamento.h"
#include "platform/db/db.h"
#include "platform/ui/ui.h"

namespace kaldo {

using namespace vcl;

// Has to name every optional block of the SQL text. The opener switches this whole list off and
// then turns on the few it needs, so a block added to the statement but not here would stay active
// and go on filtering.
const QStringList BlocosDocumentosInconsistentes = {
    QStringLiteral("CRITERIO-DATA-SAIDA"), QStringLiteral("CRITERIO-EMISSAO-NORMAL"),
    QStringLiteral("CRITERIO-FATURADO"), QStringLiteral("CRITERIO-FATURADO-02"),
    QStringLiteral("CRITERIO-AUTORIZADO"), QStringLiteral("CRITERIO-DIGITACAO"),
    QStringLiteral("CRITERIO-PROCESSAMENTO"), QStringLiteral("CRITERIO-CONTINGENCIA"),
    QStringLiteral("CRITERIO-CONTINGENCIA-ANTERIORES"), QStringLiteral("CRITERIO-EMISSAO-CONTINGENCIA"),
    QStringLiteral("CRITERIO-DENEGADO"), QStringLiteral("CRITERIO-CANCELADA")};

namespace {

// Every block starts active; the opener switches them.
// CRITERIO-FATURADO-02 compares the totals of the whole result, so it filters
// outside the level that sums them.
constexpr const char* kDocumentosInconsistentes = R"(SELECT Y.* FROM (
SELECT X.*,
       SUM(X.NOTAS_FISCAIS_PEDIDO) OVER () NOTAS_FISCAIS,
       SUM(X.NOTAS_IMPRESSAS_PEDIDO) OVER () NOTAS_IMPRESSAS,
       MIN(X.DATA_ROMANEIO) OVER () MENOR_DATA,
       MAX(X.DATA_ROMANEIO) OVER () MAIOR_DATA
  FROM (
SELECT COALESCE(MD.CODIGO, CP.CODIGO_MODELO) MODELO,
       NF.ESPECIE, NF.SERIE, NF.NUMERO_DOCUMENTO,
       NS.SEQUENCIAL_ROMANEIO,
       SUBSTR(KALDO_NFE.DESCRICAO_SITUACAO(NF.SITUACAO), 1, 100) SITUACAO_NOTA,
       SUBSTR(KALDO_NFE.DESCRICAO_FORMA_EMISSAO(NF.FORMA_EMISSAO), 1, 100) MODO,
       CASE WHEN COALESCE(P.REENTREGA, 0) = 1 THEN 'Sim' ELSE 'Não' END REENTREGA,
       NF.CODIGO_ENTIDADE_DEST, NF.NOME_DEST, NF.DATA_EMISSAO,
       date_trunc('day', R.DATA) DATA_ROMANEIO,
       (SELECT COUNT(*) FROM KALDO_MAT.NOTA_SAIDA N2
         WHERE N2.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO AND COALESCE(N2.ORIGEM, 'A') <> 'M') NOTAS_FISCAIS_PEDIDO,
       (SELECT COUNT(*) FROM KALDO_MAT.NOTA_SAIDA N2
         WHERE N2.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO AND COALESCE(N2.ORIGEM, 'A') <> 'M'
           AND (N2.SITUACAO IN ('C', 'R', 'I')
                OR (N2.SITUACAO = 'G' AND COALESCE(CP.GERA_DOC_SEM_VALIDADE_FISCAL, 0) <> 0)))
         NOTAS_IMPRESSAS_PEDIDO
  FROM KALDO_MAT.NOTA_SAIDA NS
  JOIN KALDO_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = NS.SEQUENCIAL_ROMANEIO
  JOIN KALDO_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL
  JOIN KALDO_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = COALESCE(NS.SQ_PEDIDO_REMESSA_CONTA_ORDEM, NS.SEQUENCIAL_PEDIDO)
  LEFT JOIN KALDO_VEN.CATEGORIA_PEDIDO CP ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO
  LEFT JOIN KALDO_FIS.MODELO_DOCUMENTO_EFD MD ON MD.ID_MODELO_DOCUMENTO_EFD = NF.ID_MODELO_DOCUMENTO
 WHERE NS.ORIGEM = 'A'
   AND NS.CODIGO_EMPRESA = :codigo_empresa
   /*CRITERIO-DATA-SAIDA(I)*/ AND date_trunc('day', NS.DATA_SAIDA) = :data_faturamento /*CRITERIO-DATA-SAIDA(F)*/
   /*CRITERIO-EMISSAO-NORMAL(I)*/ AND NF.FORMA_EMISSAO = 1 /*CRITERIO-EMISSAO-NORMAL(F)*/
   /*CRITERIO-FATURADO(I)*/ AND P.SITUACAO = 'F' /*CRITERIO-FATURADO(F)*/
   /*CRITERIO-AUTORIZADO(I)*/ AND NF.SITUACAO = 'A' /*CRITERIO-AUTORIZADO(F)*/
   /*CRITERIO-DIGITACAO(I)*/ AND NF.SITUACAO = 'D' /*CRITERIO-DIGITACAO(F)*/
   /*CRITERIO-PROCESSAMENTO(I)*/ AND NF.SITUACAO = 'P' /*CRITERIO-PROCESSAMENTO(F)*/
   /*CRITERIO-CONTINGENCIA(I)*/ AND NF.SITUACAO = 'P' /*CRITERIO-CONTINGENCIA(F)*/
   /*CRITERIO-EMISSAO-CONTINGENCIA(I)*/ AND NF.FORMA_EMISSAO IN (2, 3, 4, 5) /*CRITERIO-EMISSAO-CONTINGENCIA(F)*/
   /*CRITERIO-CONTINGENCIA-ANTERIORES(I)*/ AND date_trunc('day', NS.DATA_SAIDA) < :data_faturamento /*CRITERIO-CONTINGENCIA-ANTERIORES(F)*/
   /*CRITERIO-DENEGADO(I)*/ AND NF.SITUACAO = 'G' /*CRITERIO-DENEGADO(F)*/
   /*CRITERIO-CANCELADA(I)*/ AND NF.SITUACAO = 'C' /*CRITERIO-CANCELADA(F)*/
  ) X
  ) Y
 WHERE 1 = 1
   /*CRITERIO-FATURADO-02(I)*/ AND Y.NOTAS_IMPRESSAS < Y.NOTAS_FISCAIS /*CRITERIO-FATURADO-02(F)*/
 ORDER BY Y.NUMERO_DOCUMENTO)";

} // namespace

TF_DocumentosInconsistentes::TF_DocumentosInconsistentes(TComponent* owner) : TF_Consult_Form5(owner) {
    SetName(QStringLiteral("F_DocumentosInconsistentes"));
    SetCaption(QStringLiteral("Documentos Inconsistentes"));
    SetBounds(0, 0, 900, 480);
    SetPosition(poScreenCenter);
    B_Localiza->SetCaption(QStringLiteral("Exibir Notas"));
    B_Localiza->SetHint(QStringLiteral("Exibir as notas inconsistentes na tela principal"));
    B_Localiza->SetWidth(90);
    B_Localiza->OnClick = Method(this, &TF_DocumentosInconsistentes::B_LocalizaClick);
    // The inherited detail and print buttons are not used by this list.
    b_detalhe->SetVisible(false);
    b_imprime->SetVisible(false);

    Q_DocumentosInconsistentes = new TQuery(this);
    Q_DocumentosInconsistentes->SetName(QStringLiteral("Q_DocumentosInconsistentes"));
    Q_DocumentosInconsistentes->SetDatabaseName(QStringLiteral("Data_Base"));
    // With its blocks as written the statement finds nothing, since it asks for SITUACAO 'A', 'D',
    // 'P', 'G' and 'C' at once. It becomes usable after the opener has switched the blocks.
    Q_DocumentosInconsistentes->SQL().SetText(QString::fromUtf8(kDocumentosInconsistentes));
    DS_DocumentosInconsistentes = new TDataSource(this);
    DS_DocumentosInconsistentes->SetName(QStringLiteral("DS_DocumentosInconsistentes"));
    DS_DocumentosInconsistentes->SetDataSet(Q_DocumentosInconsistentes);

    cxGrid1 = new TcxGrid(this);
    cxGrid1->SetName(QStringLiteral("cxGrid1"));
    cxGrid1->SetParent(this);
    cxGrid1->SetAlign(alClient);
    cxGrid1DBTableView1 = cxGrid1->CreateView<TcxGridDBTableView>(QStringLiteral("cxGrid1DBTableView1"));
    cxGrid1DBTableView1->DataController()->SetDataSource(DS_DocumentosInconsistentes);
    cxGrid1DBTableView1->OptionsView()->SetGroupByBox(false);
    cxGrid1DBTableView1->OptionsData()->SetEditing(false);
    // Field names are plain ASCII and read as Latin-1; the titles carry accents and must be read
    // as UTF-8, or "Série" would come out garbled.
    const struct {
        const char* campo;
        const char* titulo;
        int largura;
    } colunas[] = {{"MODELO", "Mod", 40},           {"ESPECIE", "Esp", 45},
                   {"SERIE", "Série", 40},           {"NUMERO_DOCUMENTO", "Documento", 80},
                   {"SEQUENCIAL_ROMANEIO", "Romaneio", 70}, {"SITUACAO_NOTA", "Situação", 120},
                   {"MODO", "Modo", 120},            {"REENTREGA", "Reentrega", 65},
                   {"CODIGO_ENTIDADE_DEST", "Destinatário", 80}, {"NOME_DEST", "Razão Social", 220},
                   {"DATA_EMISSAO", "Emissão", 120}};
    for (const auto& c : colunas) {
        // View name plus field name keeps the component names unique, as in
        // cxGrid1DBTableView1MODELO.
        TcxGridDBColumn* col = cxGrid1DBTableView1->CreateColumn(QStringLiteral("cxGrid1DBTableView1") +
                                                                 QString::fromLatin1(c.campo));
        col->DataBinding()->SetFieldName(QString::fromLatin1(c.campo));
        col->SetCaption(QString::fromUtf8(c.titulo));
        col->SetWidth(c.largura);
    }
}

// Gathers the load lists of the documents shown, reads the period they span and starts the search
// on the invoicing screen before this dialog closes.
void TF_DocumentosInconsistentes::B_LocalizaClick(TObject* Sender) {
    TF_Consult_Form5::B_LocalizaClick(Sender);
    TQuery* q = Q_DocumentosInconsistentes;
    // Emptied first, so that numbers of an earlier use do not stay in list 99.
    LimpaClausulaIn(99);
    TDateTime menor = 0, maior = 0;
    // Keeps the grid from following the cursor through the whole result.
    q->DisableControls();
    // Taken before First moves the cursor, so the user's row can be restored below.
    const int posicao = q->RecNo();
    q->First();
    while (!q->Eof()) {
        // A load list with three documents is passed three times, because the result has one row
        // per document.
        InsereClausulaIn(99, q->FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->AsFloat());
        q->Next();
    }
    if (!q->IsEmpty()) {
        // The loop has left the cursor at the end, which does no harm here: MENOR_DATA and
        // MAIOR_DATA are window values over the whole result and equal on each row. With load
        // lists of the 3rd, 5th and 9th, any row gives the 3rd and the 9th. An empty result leaves
        // both dates at 0.
        menor = q->FieldByName(QStringLiteral("MENOR_DATA"))->AsDateTime();
        maior = q->FieldByName(QStringLiteral("MAIOR_DATA"))->AsDateTime();
        if (posicao > 0) q->SetRecNo(posicao);
    }
    q->EnableControls();
    if (F_Faturamento) F_Faturamento->ExibeNotasPainel(menor, maior);
    Close();
}

} // namespace kaldo

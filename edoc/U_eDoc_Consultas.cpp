// The centre's queries, its small look-ups and the printer preference.
#include "edoc/U_eDoc.h"

#include "core/U_KALDO.h"
#include "platform/db/db.h"
#include "platform/ui/ui.h"

namespace kaldo {

using namespace vcl;

namespace {

// The grid queries' columns shared by the three NF-e tabs.
const char* kColunasNota =
    "       nf.id_nota_fiscal, nf.codigo_empresa, nf.especie, nf.serie, nf.numero_documento, nf.situacao,"
    " nf.forma_emissao, nf.chave_acesso, nf.valor_total, nf.data_emissao, nf.data_saida_entrada, nf.origem,"
    " substr(KALDO_NFE.DESCRICAO_SITUACAO(nf.situacao), 1, 100) situacao_nota,"
    " substr(KALDO_NFE.DESCRICAO_FORMA_EMISSAO(nf.forma_emissao), 1, 100) modo";

} // namespace

// Builds the datasets in code, each owned by the form through `this`, so nothing here needs a
// matching delete. A query has to exist before the data source or update object that is tied to
// it, so keep each block's order. Names such as codigo_empresa after a colon are parameters that
// the opening methods fill just before Open.
void TF_eDoc::montarQueries() {
    // The inner join to EMPRESA means a company without that row gives an empty result, while the
    // left join to the finance parameters still gives a row, with enviar_email_boleto as 0. The
    // svc column is picked from the company's state: 'SP' is in the list and gives 'SVC-AN', while
    // 'BA' is not and gives 'SVC-RS', as does a null state. Null settings take the COALESCE
    // defaults, for example 50 notification days.
    Q_Parametros = Consulta(this, QStringLiteral("Q_Parametros"), {
        QStringLiteral("SELECT p.edoc_host, p.edoc_porta, p.edoc_grupo, p.edoc_usuario, p.edoc_delimitador,"),
        QStringLiteral("       p.edoc_serie_scan, p.edoc_motivos_contingencia, KALDO.SO_NUMERO(e.cgc) cnpj, p.impressoras_edoc,"),
        QStringLiteral("       p.versao_cte_modal,"),
        QStringLiteral("       CASE WHEN e.uf IN ('AC', 'AL', 'AP', 'DF', 'ES', 'MG', 'PB', 'RJ', 'RN', 'RO', 'RR', 'RS', 'SC', 'SE', 'SP', 'TO')"),
        QStringLiteral("            THEN 'SVC-AN' ELSE 'SVC-RS' END svc,"),
        QStringLiteral("       COALESCE(p.qtd_dias_notificacao, 50) qtd_dias_notificacao, e.cidade,"),
        QStringLiteral("       COALESCE(pf.enviar_email_boleto, 0) enviar_email_boleto, p.codigo_empresa,"),
        QStringLiteral("       COALESCE(p.identificacao_ambiente_nfe, 2) identificacao_ambiente_nfe, p.id_csrt_resp_tecnico,"),
        QStringLiteral("       COALESCE(p.envia_hash_resp_tecnico, 0) envia_hash_resp_tecnico,"),
        QStringLiteral("       COALESCE(p.ativa_controle_epec, 0) ativa_controle_epec,"),
        QStringLiteral("       COALESCE(p.controle_epec_intervalo, 0) controle_epec_intervalo"),
        QStringLiteral("  FROM KALDO_NFE.PARAMETROS p"),
        QStringLiteral("  JOIN KALDO_FIS.EMPRESA e ON e.codigo_empresa = p.codigo_empresa"),
        QStringLiteral("  LEFT JOIN KALDO_FIN.PARAMETROS pf ON pf.codigo_empresa = p.codigo_empresa"),
        QStringLiteral(" WHERE p.codigo_empresa = :codigo_empresa")});
    // UTILIZA_MONITORAMENTO_VIAGEM is not the raw column: it is 1 only when monitoring is on and
    // the integration layout is 'R'. With monitoring 1 and another layout it comes back as 0, and
    // abrirParametrosVendas relies on that combined value.
    Q_ParametrosVendas = Consulta(this, QStringLiteral("Q_ParametrosVendas"), {
        QStringLiteral("SELECT CASE WHEN p.UTILIZA_MONITORAMENTO_VIAGEM = 1 AND p.LAYOUT_INTEGRACAO = 'R' THEN 1 ELSE 0 END UTILIZA_MONITORAMENTO_VIAGEM,"),
        QStringLiteral("       p.IMPRIME_RECIBO_PGTO_ENTREGA, p.UTILIZA_NFE, p.INTEGRA_SAFE_TRACE, p.NAO_ENVIAR_TRANSP_OP_INTERMUN,"),
        QStringLiteral("       p.ID_DOCUMENTO_TERMO_COMPROMISSO, e.TIPO_PESSOA"),
        QStringLiteral("  FROM KALDO_VEN.PARAMETROS p"),
        QStringLiteral("  JOIN KALDO_FIS.EMPRESA e ON e.CODIGO_EMPRESA = p.CODIGO_EMPRESA"),
        QStringLiteral(" WHERE p.CODIGO_EMPRESA = :CODIGO_EMPRESA")});
    // kColunasNota ends without a comma, so one is added here because more columns follow. The
    // last condition lets a note through in two ways: the configured country is 5860, or the view
    // marks the note as visible. With no configuration row the country counts as 0, so visibility
    // alone decides.
    Q_NFe = Consulta(this, QStringLiteral("Q_NFe"), {
        QStringLiteral("SELECT 1 sel,") + QString::fromLatin1(kColunasNota) + QLatin1Char(','),
        QStringLiteral("       nf.tipo_documento, nf.sequencial_nota, v.cnpj_emit,"),
        QStringLiteral("       CASE WHEN nf.tipo_documento = 1 THEN 'Saída' ELSE 'Entrada' END tipo,"),
        QStringLiteral("       CASE WHEN nf.protocolo IS NOT NULL THEN concat(nf.protocolo, ' - ', to_char(nf.data_autorizacao, 'dd/mm/yyyy HH24:MI:SS')) END protocolo,"),
        QStringLiteral("       CASE WHEN nf.protocolo_cancelamento IS NOT NULL THEN concat(nf.protocolo_cancelamento, ' - ', to_char(nf.data_cancelamento, 'dd/mm/yyyy HH24:MI:SS')) END protocolo_cancelamento,"),
        QStringLiteral("       KALDO_NFE_PKG_NOTA_FISCAL.LINHA_DIGITAVEL_NOTA(nf.id_nota_fiscal) linha_digitavel"),
        QStringLiteral("  FROM KALDO_NFE.NOTA_FISCAL nf"),
        QStringLiteral("  JOIN KALDO_NFE.VW_NFE2 v ON v.id_nota_fiscal = nf.id_nota_fiscal"),
        QStringLiteral(" WHERE nf.id_nota_fiscal = :id_nota_fiscal"),
        QStringLiteral("   AND (COALESCE((SELECT c.codigo_pais_empresa FROM KALDO.CONFIG_KALDO c LIMIT 1), 0) = 5860 OR v.visualizar = 1)")});
    // The loads to show are not parameters: their numbers must already be in KALDO.CLAUSULA_IN
    // under key 14 when this opens, or no row comes back. The redelivery subquery has one row per
    // order, so the join does not multiply notes. An order with no redelivery is kept, with a
    // count of 0; one with redeliveries is kept only if at least one is in situation 'A'. For
    // example, two redeliveries with none in 'A' drop the note. Rows in 'P' or 'D' start selected.
    Q_Romaneio = Consulta(this, QStringLiteral("Q_Romaneio"), {
        QStringLiteral("SELECT CASE WHEN nf.situacao IN ('P', 'D') THEN 1 ELSE 0 END sel, nf.id_nota_fiscal ID,"),
        QString::fromLatin1(kColunasNota) + QLatin1Char(','),
        QStringLiteral("       nf.peso_bruto, ns.especie_cobranca, COALESCE(ns.marchant, 0) MARCHANT, ns.sequencial_romaneio,"),
        QStringLiteral("       ns.sequencial_pedido, ns.SEQUENCIAL_NOTA_SAIDA,"),
        QStringLiteral("       CASE WHEN re.qtde > 0 THEN 'Sim' ELSE 'Não' END REENTREGA, COALESCE(re.qtde, 0) QTDE_REENTREGA"),
        QStringLiteral("  FROM KALDO_MAT.NOTA_SAIDA ns"),
        QStringLiteral("  JOIN KALDO_NFE.NOTA_FISCAL nf ON nf.id_nota_fiscal = ns.id_nota_fiscal"),
        QStringLiteral("  LEFT JOIN (SELECT cr.sequencial_pedido, count(*) qtde,"),
        QStringLiteral("                    sum(CASE WHEN cr.situacao = 'A' THEN 1 ELSE 0 END) abertos"),
        QStringLiteral("               FROM KALDO_VEN.CONTROLE_REENTREGA cr"),
        QStringLiteral("              GROUP BY cr.sequencial_pedido) re ON re.sequencial_pedido = ns.sequencial_pedido"),
        QStringLiteral(" WHERE ns.sequencial_romaneio IN (SELECT numero FROM KALDO.CLAUSULA_IN WHERE chave = 14)"),
        QStringLiteral("   AND (re.qtde IS NULL OR re.abertos > 0)"),
        QStringLiteral(" ORDER BY nf.numero_documento, nf.id_nota_fiscal")});
    // The sel column is computed by the SELECT and has no table column behind it, so a changed
    // tick can live only in the cache.
    Q_Romaneio->SetCachedUpdates(true);
    Q_Romaneio->AfterOpen = Method(this, &TF_eDoc::Q_RomaneioAfterOpen);
    Q_Romaneio->AfterScroll = Method(this, &TF_eDoc::Q_RomaneioAfterScroll);
    // Both halves of the union must keep the same columns in the same order, which is why they
    // share kColunasNota. UNION ALL does not merge rows, so a note linked through both tables
    // appears twice, told apart by tipo. A note shows once its settlement is in 'F', or earlier if
    // the note itself is in 'A', 'C' or 'G'. Sorting by tipo puts 'Cancelada' before 'Nota'.
    Q_OrdemCompra = Consulta(this, QStringLiteral("Q_OrdemCompra"), {
        QStringLiteral("SELECT * FROM ("),
        QStringLiteral("SELECT CASE WHEN nf.situacao IN ('P', 'D') THEN 1 ELSE 0 END sel, 'Nota' tipo,"),
        QString::fromLatin1(kColunasNota),
        QStringLiteral("  FROM KALDO_PEC.ACERTO a"),
        QStringLiteral("  JOIN KALDO_PEC.ACERTO_NOTA_FISCAL an ON an.id_acerto = a.id_acerto"),
        QStringLiteral("  JOIN KALDO_NFE.NOTA_FISCAL nf ON nf.id_nota_fiscal = an.id_nota_fiscal"),
        QStringLiteral(" WHERE a.id_ordem_compra_gado = :id_ordem_compra_gado"),
        QStringLiteral("   AND (a.situacao = 'F' OR nf.situacao IN ('A', 'C', 'G'))"),
        QStringLiteral("UNION ALL"),
        QStringLiteral("SELECT CASE WHEN nf.situacao IN ('P', 'D') THEN 1 ELSE 0 END sel, 'Cancelada' tipo,"),
        QString::fromLatin1(kColunasNota),
        QStringLiteral("  FROM KALDO_PEC.ACERTO a"),
        QStringLiteral("  JOIN KALDO_PEC.ACERTO_NOTA_CANCELADA an ON an.id_acerto = a.id_acerto"),
        QStringLiteral("  JOIN KALDO_NFE.NOTA_FISCAL nf ON nf.id_nota_fiscal = an.id_nota_fiscal"),
        QStringLiteral(" WHERE a.id_ordem_compra_gado = :id_ordem_compra_gado"),
        QStringLiteral("   AND (a.situacao = 'F' OR nf.situacao IN ('A', 'C', 'G'))"),
        QStringLiteral(") x ORDER BY tipo, id_nota_fiscal")});
    Q_OrdemCompra->SetCachedUpdates(true);
    // The chosen notes are read from KALDO.CLAUSULA_IN under key 1, which must be filled before
    // opening. Left joins keep a note that has no company, sales parameters or outgoing record.
    // Without an outgoing record sequencial_pedido is null, so the item count is 0 and Reentrega
    // is 'Não', since a comparison with null matches no row.
    Q_NFeSelecionada = Consulta(this, QStringLiteral("Q_NFeSelecionada"), {
        QStringLiteral("SELECT nf.id_nota_fiscal, nf.serie, nf.especie, nf.numero_documento, nf.situacao,"),
        QStringLiteral("       substr(KALDO_NFE.DESCRICAO_SITUACAO(nf.situacao), 1, 100) situacao_nota,"),
        QStringLiteral("       substr(KALDO_NFE.DESCRICAO_FORMA_EMISSAO(nf.forma_emissao), 1, 100) modo,"),
        QStringLiteral("       nf.sequencial_nota, nf.tipo_documento, nf.forma_emissao, nf.codigo_empresa, nf.chave_acesso,"),
        QStringLiteral("       e.razao_social, concat(e.cidade, ' - ', e.uf) cidade_empresa,"),
        QStringLiteral("       e.razao_social nome_empresa, concat(e.cidade, ' - ', e.uf) cidade,"),
        QStringLiteral("       KALDO_NFE_PKG_NOTA_FISCAL.LINHA_DIGITAVEL_NOTA(nf.id_nota_fiscal) linha_digitavel,"),
        QStringLiteral("       vp.nfe_tarja_cancelada, vp.imprime_documento_pdf,"),
        QStringLiteral("       (SELECT count(*) FROM KALDO_VEN.ITEM_PEDIDO ip"),
        QStringLiteral("         WHERE ip.sequencial_pedido = ns.sequencial_pedido AND ip.modo_embarque = 'L') qtd_itens_leitor,"),
        QStringLiteral("       ns.sequencial_pedido,"),
        // Filled by the cancellation dialog in the cache, never written back.
        QStringLiteral("       0 id_recepcao_produto, 0 sequencial_pedido_destino, 0 finalizada_tranferencia_pedido,"),
        QStringLiteral("       0 botao_tranferencia_pedido, nf.id_entidade_dest,"),
        QStringLiteral("       (SELECT d.razao_social FROM KALDO_VEN.ENTIDADE d WHERE d.id_entidade = nf.id_entidade_dest) nome_destinatario,"),
        QStringLiteral("       CASE WHEN EXISTS (SELECT 1 FROM KALDO_VEN.CONTROLE_REENTREGA cr WHERE cr.sequencial_pedido = ns.sequencial_pedido)"),
        QStringLiteral("            THEN 'Sim' ELSE 'Não' END Reentrega"),
        QStringLiteral("  FROM KALDO_NFE.NOTA_FISCAL nf"),
        QStringLiteral("  LEFT JOIN KALDO_FIS.EMPRESA e ON e.codigo_empresa = nf.codigo_empresa"),
        QStringLiteral("  LEFT JOIN KALDO_VEN.PARAMETROS vp ON vp.codigo_empresa = nf.codigo_empresa"),
        QStringLiteral("  LEFT JOIN KALDO_MAT.NOTA_SAIDA ns ON ns.id_nota_fiscal = nf.id_nota_fiscal"),
        QStringLiteral(" WHERE nf.id_nota_fiscal IN (SELECT numero FROM KALDO.CLAUSULA_IN WHERE chave = 1)"),
        QStringLiteral(" ORDER BY nf.data_criacao, nf.serie, nf.especie, nf.numero_documento, nf.id_nota_fiscal")});
    // The GROUP BY names every selected column and there is no aggregate, so it only removes
    // identical rows.
    Q_email = Consulta(this, QStringLiteral("Q_email"), {
        QStringLiteral("SELECT id_entidade, email, tipo_mail, id_cliente_mail"),
        QStringLiteral("  FROM KALDO_VEN.ENTIDADE_EMAIL"),
        QStringLiteral(" WHERE id_entidade = :id_entidade"),
        QStringLiteral("   AND tipo_mail = 'FA'"),
        QStringLiteral(" GROUP BY id_entidade, email, tipo_mail, id_cliente_mail"),
        QStringLiteral(" ORDER BY email")});
    // The remark of one document from its source; edited in the cache.
    Q_Observacoes = Consulta(this, QStringLiteral("Q_Observacoes"), {
        QStringLiteral("SELECT 'ne' TIPO, CAST(ne.OBSERVACOES_ADICIONAIS AS text) OBSERVACOES, ne.ID_NOTA_FISCAL ID_DOCUMENTO"),
        QStringLiteral("  FROM KALDO_MAT.NOTA_ENTRADA ne WHERE ne.ID_NOTA_FISCAL = CAST(:ID_NOTA_FISCAL AS numeric)"),
        QStringLiteral("UNION ALL"),
        QStringLiteral("SELECT 'ns' TIPO, CAST(ns.OBSERVACOES_CORPO AS text), ns.ID_NOTA_FISCAL"),
        QStringLiteral("  FROM KALDO_MAT.NOTA_SAIDA ns WHERE ns.ID_NOTA_FISCAL = CAST(:ID_NOTA_FISCAL AS numeric)"),
        QStringLiteral("UNION ALL"),
        QStringLiteral("SELECT 'ct' TIPO, CAST(c.OBSERVACOES_GERAIS AS text), c.ID_CTE"),
        QStringLiteral("  FROM KALDO_FIS.CTE c WHERE c.ID_CTE = CAST(:ID_CTE AS numeric)"),
        QStringLiteral("UNION ALL"),
        QStringLiteral("SELECT 'mdf' TIPO, CAST(m.INFORMACAO_COMPLEMENTAR AS text), m.ID_MDFE"),
        QStringLiteral("  FROM KALDO_FIS.MDFE m WHERE m.ID_MDFE = CAST(:ID_MDFE AS numeric)")});
    // The rows come from a union over four tables, so an edit has no single table to go to and
    // stays in the cache.
    Q_Observacoes->SetCachedUpdates(true);
    DS_Observacoes = new TDataSource(this);
    DS_Observacoes->SetName(QStringLiteral("DS_Observacoes"));
    DS_Observacoes->SetDataSet(Q_Observacoes);
    // Live manifests first: the first row decides whether one carries the document.
    Q_MDFeDocumentos = Consulta(this, QStringLiteral("Q_MDFeDocumentos"), {
        QStringLiteral("SELECT m.ID_MDFE, m.SITUACAO_MDFE, KALDO_FIS_PKG_MDFE.DESCRICAO_SITUACAO(m.SITUACAO_MDFE) DESCRICAO_SITUACAO"),
        QStringLiteral("  FROM KALDO_FIS.MDFE m"),
        QStringLiteral("  JOIN KALDO_FIS.MDFE_DOCUMENTO d ON d.ID_MDFE = m.ID_MDFE"),
        QStringLiteral(" WHERE (CAST(:ID_CTE AS numeric) = 0 AND d.ID_NOTA_FISCAL = CAST(:ID_NOTA_FISCAL AS numeric))"),
        QStringLiteral("    OR (CAST(:ID_NOTA_FISCAL AS numeric) = 0 AND d.ID_CTE = CAST(:ID_CTE AS numeric))"),
        QStringLiteral(" ORDER BY CASE WHEN COALESCE(m.SITUACAO_MDFE, 'D') IN ('D', 'C') THEN 1 ELSE 0 END, m.ID_MDFE")});
    Q_UsuarioPreferencias = Consulta(this, QStringLiteral("Q_UsuarioPreferencias"), {
        QStringLiteral("SELECT id_usuario_preferencias, utiliza_impressao_edoc, impressora, id_entidade"),
        QStringLiteral("  FROM KALDO.USUARIO_PREFERENCIAS"),
        QStringLiteral(" WHERE id_entidade = :id_entidade")});
    // Supplies the statements that ApplyUpdates runs for the cached preference row. There is one
    // for changed rows and one for new rows, and none for deletion.
    UPD_UsuarioPreferencias = new TUpdateSQL(this);
    UPD_UsuarioPreferencias->SetName(QStringLiteral("UPD_UsuarioPreferencias"));
    // The OLD_ prefix takes the key as it was before the edit, so the WHERE finds the stored row.
    // id_entidade is absent from the SET list, so a preference row keeps the person it was
    // inserted for.
    UPD_UsuarioPreferencias->ModifySQL().SetLines({
        QStringLiteral("UPDATE KALDO.USUARIO_PREFERENCIAS"),
        QStringLiteral("   SET utiliza_impressao_edoc = :utiliza_impressao_edoc, impressora = :impressora"),
        QStringLiteral(" WHERE id_usuario_preferencias = :OLD_id_usuario_preferencias")});
    UPD_UsuarioPreferencias->InsertSQL().SetLines({
        QStringLiteral("INSERT INTO KALDO.USUARIO_PREFERENCIAS"),
        QStringLiteral("  (id_usuario_preferencias, utiliza_impressao_edoc, impressora, id_entidade)"),
        QStringLiteral("VALUES (:id_usuario_preferencias, :utiliza_impressao_edoc, :impressora, :id_entidade)")});
    // Post alone leaves the row in the cache. The AfterPost handler set below is what sends it to
    // the database, and the AfterInsert handler supplies the key that the INSERT needs.
    Q_UsuarioPreferencias->SetCachedUpdates(true);
    Q_UsuarioPreferencias->SetUpdateObject(UPD_UsuarioPreferencias);
    Q_UsuarioPreferencias->AfterInsert = Method(this, &TF_eDoc::Q_UsuarioPreferenciasAfterInsert);
    Q_UsuarioPreferencias->AfterPost = Method(this, &TF_eDoc::Q_UsuarioPreferenciasAfterPost);

    DS_NFe = new TDataSource(this);
    DS_NFe->SetName(QStringLiteral("DS_NFe"));
    DS_NFe->SetDataSet(Q_NFe);
    DS_Romaneio = new TDataSource(this);
    DS_Romaneio->SetName(QStringLiteral("DS_Romaneio"));
    DS_Romaneio->SetDataSet(Q_Romaneio);
    DS_OrdemCompra = new TDataSource(this);
    DS_OrdemCompra->SetName(QStringLiteral("DS_OrdemCompra"));
    DS_OrdemCompra->SetDataSet(Q_OrdemCompra);
}

// Gives the company of the current row in the active tab's query. A null Variant means there is no
// company to read: the tab has no query, or the query is closed or empty. Callers have to test for
// that before using the value as a number.
Variant TF_eDoc::empresaAbaAtiva() {
    TQuery* q = queryAbaAtiva();
    if (!q || !q->Active() || q->IsEmpty()) return Variant();
    return q->FieldByName(QStringLiteral("codigo_empresa"))->Value();
}

// Reopens the query for one company. The Close comes first because a new parameter value takes
// effect only on the next Open. carregarImpressorasEdoc reads its printer list from this result,
// so this should run before the printer preference is loaded.
void TF_eDoc::abrirParametros(const Variant& codigo_empresa) {
    Q_Parametros->Close();
    Q_Parametros->ParamByName(QStringLiteral("codigo_empresa")).SetValue(codigo_empresa);
    Q_Parametros->Open();
}

// Besides reopening the query, this copies two settings into form flags. The flags describe the
// company of the latest call, so call it again when the company changes.
void TF_eDoc::abrirParametrosVendas(const Variant& codigo_empresa) {
    Q_ParametrosVendas->Close();
    Q_ParametrosVendas->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(codigo_empresa);
    Q_ParametrosVendas->Open();
    utilizaSistemaMonitoramento =
        Q_ParametrosVendas->FieldByName(QStringLiteral("UTILIZA_MONITORAMENTO_VIAGEM"))->AsInteger() == 1;
    utilizaIntegracaoSafeTrace = Q_ParametrosVendas->FieldByName(QStringLiteral("INTEGRA_SAFE_TRACE"))->AsInteger() == 1;
}

// Answers in two steps: the company must have the guide option set to 1, and the purchase order
// must have at least one numbered guide. A missing parameter row or a null option ends in false
// without looking at the guides.
bool TF_eDoc::possuiGuiaRecolhimentoICMS(double id_ordem_compra_gado, double codigo_empresa) {
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().Add(QStringLiteral("SELECT COALESCE(INFORMAR_GUIA_RECOLHIMENTO, 0) INFORMAR_GUIA_RECOLHIMENTO"));
    q.SQL().Add(QStringLiteral("  FROM KALDO_PEC.PARAMETRO_ORDEM_COMPRA_GADO WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"));
    q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(codigo_empresa);
    q.Open();
    if (q.IsEmpty() || q.FieldByName(QStringLiteral("INFORMAR_GUIA_RECOLHIMENTO"))->AsInteger() != 1) return false;
    // The same query object runs the second statement, so it is closed and its old text cleared
    // first; otherwise the new lines would be appended to the first SELECT.
    q.Close();
    q.SQL().Clear();
    // COUNT over NUMERO_GUIA skips nulls. Three guide rows with one number filled count as 1 and
    // give true; three rows with none filled count as 0 and give false.
    q.SQL().Add(QStringLiteral("SELECT COUNT(NUMERO_GUIA) QTDE FROM KALDO_PEC.ORDEM_COMPRA_GUIA_REC_ICMS"));
    q.SQL().Add(QStringLiteral(" WHERE ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO"));
    q.ParamByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).SetAsFloat(id_ordem_compra_gado);
    q.Open();
    return q.FieldByName(QStringLiteral("QTDE"))->AsInteger() > 0;
}

// Returns 0 when the note does not exist, so callers must treat 0 as "no company" and not as a
// code.
double TF_eDoc::empresaNotaFiscal(double id_nota_fiscal) {
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().Add(QStringLiteral("SELECT CODIGO_EMPRESA FROM KALDO_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :NOTA"));
    q.ParamByName(QStringLiteral("NOTA")).SetAsFloat(id_nota_fiscal);
    q.Open();
    return q.IsEmpty() ? 0 : q.FieldByName(QStringLiteral("CODIGO_EMPRESA"))->AsFloat();
}

// Goes from the purchase order through its settlements and slaughter lots to the SIGSIF
// assessments, and asks whether one of them is closed. A lot counts only when its own date equals
// the assessment's slaughter date.
bool TF_eDoc::possuiApuracaoSIGSIFFechada(int ordem_compra) {
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    // Closed means a closing date is present and the situation is not 'A'. The COALESCE to a blank
    // matters: a null situation compared with 'A' would give null and drop the row, whereas here
    // it passes as "not A".
    q.SQL().SetLines({
        QStringLiteral("SELECT COUNT(SAL.ID_LOTE_ABATE) QTDE"),
        QStringLiteral("  FROM KALDO_PCP.SIGSIF_APURACAO_ABATE SA"),
        QStringLiteral("  JOIN KALDO_PCP.SIGSIF_APURACAO_ABATE_LOTE SAL ON SAL.ID_SIGSIF_APURACAO_ABATE = SA.ID_SIGSIF_APURACAO_ABATE"),
        QStringLiteral("  JOIN KALDO_PEC.LOTE_ABATE LA ON LA.ID_LOTE_ABATE = SAL.ID_LOTE_ABATE AND LA.DATA = SA.DATA_ABATE"),
        QStringLiteral("  JOIN KALDO_PEC.ACERTO_LOTE AL ON AL.ID_LOTE_ABATE = LA.ID_LOTE_ABATE"),
        QStringLiteral("  JOIN KALDO_PEC.ACERTO A ON A.ID_ACERTO = AL.ID_ACERTO"),
        QStringLiteral(" WHERE A.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO"),
        QStringLiteral("   AND SA.FECHAMENTO_DATA IS NOT NULL"),
        QStringLiteral("   AND COALESCE(SA.SITUACAO, ' ') <> 'A'")});
    q.ParamByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).SetAsInteger(ordem_compra);
    q.Open();
    // COUNT without GROUP BY returns one row even when nothing matches, so the field can be read
    // without an IsEmpty test.
    return q.FieldByName(QStringLiteral("QTDE"))->AsInteger() > 0;
}

// The two kinds of missing data give opposite answers. A company whose setting is null is allowed,
// because COALESCE turns it into 1, but a company with no parameter row at all is refused.
bool TF_eDoc::permiteContingenciaFSDA(double empresa) {
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().Add(QStringLiteral(" SELECT COALESCE(permite_contigencia_FSDA,1) permite_contigencia_FSDA ") +
                QStringLiteral("   FROM kaldo_ven.parametros where codigo_empresa = :codigo_empresa "));
    q.ParamByName(QStringLiteral("codigo_empresa")).SetAsFloat(empresa);
    q.Open();
    return !q.IsEmpty() && q.FieldByName(QStringLiteral("permite_contigencia_FSDA"))->AsInteger() == 1;
}

// ---------------------------------------------------------------- printer preference
void TF_eDoc::carregarPreferenciasImpressao() {
    ComboBoxImpressoras->Items()->Clear();
    TQuery ent;
    ent.SetDatabaseName(QStringLiteral("Data_Base"));
    ent.SQL().Add(QStringLiteral("SELECT id_entidade FROM KALDO_RH.FUNCIONARIO WHERE UPPER(username) = TRIM(upper(session_user))"));
    ent.Open();
    // A login with no matching employee gets entity 0, and the row is then searched for, and later
    // saved, under 0.
    entidadePreferencia_ = ent.IsEmpty() ? 0 : ent.FieldByName(QStringLiteral("id_entidade"))->AsFloat();
    Q_UsuarioPreferencias->Close();
    Q_UsuarioPreferencias->ParamByName(QStringLiteral("id_entidade")).SetAsFloat(entidadePreferencia_);
    Q_UsuarioPreferencias->Open();
    // Insert runs Q_UsuarioPreferenciasAfterInsert, which fills the new row's key. The row stays
    // pending until gravarPreferenciasImpressao posts it.
    if (Q_UsuarioPreferencias->IsEmpty()) Q_UsuarioPreferencias->Insert();
    else Q_UsuarioPreferencias->Edit();
    // Must be set before the box is touched below, because the click handler returns at once while
    // it is false and the printer list would stay empty.
    preferenciaCarregada_ = true;
    TField* flag = Q_UsuarioPreferencias->FieldByName(QStringLiteral("utiliza_impressao_edoc"));
    // Checking the box runs its click; when it already was, run it here.
    const bool marcar = !flag->IsNull() && flag->AsInteger() != 0;
    // Read before SetChecked, which overwrites it. If the stored flag is 1 and the box was clear,
    // the change itself runs the handler; if the box was already ticked nothing changes, so the
    // handler is called directly.
    const bool antes = CheckUtilizaImpressaoEdoc->Checked();
    CheckUtilizaImpressaoEdoc->SetChecked(marcar);
    if (marcar && antes) CheckUtilizaImpressaoEdocClick(CheckUtilizaImpressaoEdoc);
    // A box that was already clear raises no click either, so the list is hidden here. A null flag
    // counts as not ticked.
    if (!marcar) ComboBoxImpressoras->SetVisible(false);
}

// Takes the key from the sequence at insert time, since the INSERT statement writes it from this
// field. A row that is then abandoned uses up its number, so gaps in the keys are normal.
void TF_eDoc::Q_UsuarioPreferenciasAfterInsert(TDataSet*) {
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().Add(QStringLiteral("SELECT nextval('KALDO.SQ_USUARIO_PREFERENCIAS') id"));
    q.Open();
    Q_UsuarioPreferencias->FieldByName(QStringLiteral("id_usuario_preferencias"))->SetAsFloat(
        q.FieldByName(QStringLiteral("id"))->AsFloat());
}

// Runs as part of Post and writes the cached row in its own transaction. On failure the
// transaction is rolled back and the error is passed on, so whoever called Post sees it.
void TF_eDoc::Q_UsuarioPreferenciasAfterPost(TDataSet*) {
    Q_UsuarioPreferencias->Database()->StartTransaction();
    try {
        Q_UsuarioPreferencias->ApplyUpdates();
        Q_UsuarioPreferencias->Database()->Commit();
    } catch (...) {
        Q_UsuarioPreferencias->Database()->Rollback();
        throw;
    }
    // Reached only after a successful Commit. It clears the pending changes from the cache; doing
    // so earlier would lose them if the database refused the write.
    Q_UsuarioPreferencias->CommitUpdates();
}

// Keeps the flag field and the printer list in step with the box. Nothing is posted here, so the
// change is stored only by gravarPreferenciasImpressao.
void TF_eDoc::CheckUtilizaImpressaoEdocClick(TObject*) {
    if (!preferenciaCarregada_) return;
    // Fields can be written only in edit or insert state. A row already in either state is left
    // alone, so a pending insert is not disturbed.
    if (Q_UsuarioPreferencias->State() == dsBrowse) Q_UsuarioPreferencias->Edit();
    TField* flag = Q_UsuarioPreferencias->FieldByName(QStringLiteral("utiliza_impressao_edoc"));
    if (CheckUtilizaImpressaoEdoc->Checked()) {
        ComboBoxImpressoras->SetVisible(true);
        flag->SetAsInteger(1);
        // The printer name still held in the row is passed on so it can be selected again.
        // Unticking does not clear that field, so ticking again before saving brings back the
        // earlier choice.
        carregarImpressorasEdoc(ComboBoxImpressoras,
                                Q_UsuarioPreferencias->FieldByName(QStringLiteral("impressora"))->AsString());
    } else {
        ComboBoxImpressoras->Items()->Clear();
        ComboBoxImpressoras->SetVisible(false);
        flag->SetAsInteger(0);
    }
}

// Fills the list from the company's semicolon-separated printer names and selects the saved one.
// If Q_Parametros is closed or empty the list ends up empty. For "A;B;C" with "B" saved, the
// second entry is selected; a saved name that is not in the list falls back to the first entry.
void TF_eDoc::carregarImpressorasEdoc(TComboBox* lista, const QString& salva) {
    lista->Items()->Clear();
    const QString nomes = Q_Parametros->Active() && !Q_Parametros->IsEmpty()
                              ? Q_Parametros->FieldByName(QStringLiteral("impressoras_edoc"))->AsString()
                              : QString();
    int indice = 0;
    const QStringList segmentos = nomes.split(QLatin1Char(';'));
    for (int i = 0; i < segmentos.size(); ++i) {
        const QString nome = segmentos[i].trimmed();
        // Blank pieces, such as the one after a trailing semicolon, are not offered as printers.
        if (!nome.isEmpty()) lista->Items()->Add(nome);
        if (!salva.isEmpty() && segmentos[i].trimmed() == salva) indice = i;
    }
    lista->SetItemIndex(lista->Items()->Count() > 0 ? std::min(indice, lista->Items()->Count() - 1) : -1);
}

// Copies the choice into the row when the list closes. It stays in the pending edit until the
// preferences are saved.
void TF_eDoc::ComboBoxImpressorasCloseUp(TObject*) {
    if (!preferenciaCarregada_) return;
    if (Q_UsuarioPreferencias->State() == dsBrowse) Q_UsuarioPreferencias->Edit();
    Q_UsuarioPreferencias->FieldByName(QStringLiteral("impressora"))->SetAsString(ComboBoxImpressoras->Text());
}

// Moves the state of the controls into the row and posts it, which makes the AfterPost handler
// write it to the database. Without a loaded preference it does nothing, so it can be called when
// the preference was never opened.
void TF_eDoc::gravarPreferenciasImpressao() {
    if (!preferenciaCarregada_) return;
    // The row may have left edit state since loading, for instance after a save that failed in
    // AfterPost, so it is put back before the fields are written.
    if (Q_UsuarioPreferencias->State() == dsBrowse) {
        if (Q_UsuarioPreferencias->IsEmpty()) Q_UsuarioPreferencias->Insert();
        else Q_UsuarioPreferencias->Edit();
    }
    if (CheckUtilizaImpressaoEdoc->Checked()) {
        Q_UsuarioPreferencias->FieldByName(QStringLiteral("utiliza_impressao_edoc"))->SetAsInteger(1);
        // An empty text, as when the company lists no printers, leaves the stored printer as it
        // was instead of blanking it.
        if (!ComboBoxImpressoras->Text().isEmpty())
            Q_UsuarioPreferencias->FieldByName(QStringLiteral("IMPRESSORA"))->SetAsString(ComboBoxImpressoras->Text());
    } else {
        Q_UsuarioPreferencias->FieldByName(QStringLiteral("utiliza_impressao_edoc"))->SetAsInteger(0);
        // Saving with the box clear also forgets the printer, unlike merely unticking it.
        Q_UsuarioPreferencias->FieldByName(QStringLiteral("IMPRESSORA"))->Clear();
    }
    // Needed for a new row; for an existing one the UPDATE statement does not send this field.
    Q_UsuarioPreferencias->FieldByName(QStringLiteral("id_entidade"))->SetAsFloat(entidadePreferencia_);
    Q_UsuarioPreferencias->Post();
    // Ends the session: later clicks and a second save are ignored until the preference is loaded
    // again. If Post throws, this line is not reached, so the save can be tried again.
    preferenciaCarregada_ = false;
}

// Returns a name only when the box is ticked and an entry after the first is selected. With "A;B",
// choosing "B" gives "B", while index 0 gives an empty string, just as no selection (-1) does.
// Callers must be ready for the empty result.
QString TF_eDoc::impressoraEscolhida() {
    if (CheckUtilizaImpressaoEdoc->Checked() && ComboBoxImpressoras->ItemIndex() > 0) return ComboBoxImpressoras->Text();
    return QString();
}

} // namespace kaldo

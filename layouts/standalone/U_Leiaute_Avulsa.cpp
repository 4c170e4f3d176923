/*
 * Builds the queries of the stand-alone invoice forms, prints the blocks they share and drives the
 * print job over the selected notes. The Sql functions turn a TOpcoesConsultas into query text and
 * the printing functions read the columns back by name, so an option that drops or renames a
 * column concerns both sides. ExecutaAvulsa and ImprimeNotas are the two drivers: for each note
 * they mark the job, call the form's callback and then run the database call for a printed note.
 * TNotaAvulsa carries the printer, the queries, the options and the current line from block to
 * block.
 */
#include "layouts/standalone/U_Leiaute_Avulsa.h"

#include "core/Rotinas.h"
#include "core/U_KALDO_SQL.h"
#include "layouts/outgoing/U_Leiaute_Nota_Saida.h"
#include "platform/db/db.h"
#include "platform/print/RDprint.h"
#include "platform/sys/Formats.h"
#include "platform/ui/Dialogs.h"

namespace kaldo::avulsa {

using namespace vcl;
using leiaute::Moeda;
using leiaute::MoedaFrase;
using leiaute::Num;
using leiaute::Txt;

namespace {

// "SELECT" followed by the form's comment.
QString Select(const TOpcoesConsultas& o) {
    // The Sql functions start with this, so the comment ends up right after the first SELECT of
    // each query and the text that follows must begin with a column list.
    return o.comentario.isEmpty() ? QStringLiteral("SELECT ") : QStringLiteral("SELECT ") + o.comentario + u' ';
}

std::unique_ptr<TQuery> Consulta(const QString& sql) { return leiaute::Consulta(sql); }

} // namespace

// Puts blanks before the text up to `tamanho`. A longer text comes back whole, since the count of
// blanks is held at 0 or more.
QString CompletaEsquerda(const QString& texto, int tamanho) {
    return QString(std::max<qsizetype>(0, tamanho - texto.size()), QLatin1Char(' ')) + texto;
}

// MAX brings the selection down to one company: with notes of companies 2 and 5 in the list, 5
// decides.
QString SqlDespacho(const TOpcoesConsultas& o) {
    return Select(o) + QStringLiteral("max(codigo_empresa) codigo_empresa\n"
                                      "FROM kaldo_mat.nota_saida\n"
                                      "WHERE sequencial_nota_saida in (select numero from kaldo.clausula_in where chave = 0)");
}

// One row per selected note, ordered by its key. The options are put together piece by piece, so
// each optional column has to end with a comma and the join it needs must be added further down
// under the same option, as with `pagamento` and `tipoPessoaTransportadora`.
QString SqlCabecalho(const TOpcoesConsultas& o) {
    QString s = Select(o) + QStringLiteral(
        "NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA.NOTA_SAIDA, NOTA_SAIDA.SEQUENCIAL_PEDIDO,\n"
        "       NOTA_SAIDA.CODIGO_FORNECEDOR, NOTA_SAIDA.ESPECIE, NOTA_SAIDA.SERIE, NOTA_SAIDA.DATA_SAIDA,\n");
    // Without this column ImprimeCabecalho must get no position for the time, as it reads
    // HORA_SAIDA by name.
    if (!o.semHoraSaida) s += QStringLiteral("       TO_CHAR(LOCALTIMESTAMP(0), 'HH24:MI:SS') HORA_SAIDA,\n");
    // TIPO_FRETE leaves the query recoded: 'C' becomes '1' and anything else, NULL included, '2'.
    // ImprimeAreaItens and Totais test for these digits, not for the stored letter.
    s += QStringLiteral(
        "       NOTA_SAIDA.DATA_EMISSAO, NOTA_SAIDA.TOTAL_PRODUTOS, NOTA_SAIDA.VALOR_TOTAL, NOTA_SAIDA.OBSERVACOES,\n"
        "       NOTA_SAIDA.DESCONTO, NOTA_SAIDA.FRETE, NOTA_SAIDA.DESPESAS_ACESSORIAS, NOTA_SAIDA.OBSERVACOES_LIVROS_FISCAIS,\n"
        "       NOTA_SAIDA.OBSERVACOES_CORPO, NOTA_SAIDA.OBSERVACOES_CORPO OBSERVACAO_NOTA, NOTA_SAIDA.OBSERVACOES_ADICIONAIS,\n"
        "       NOTA_SAIDA.QUANTIDADE_VOLUMES, NOTA_SAIDA.ESPECIE_VOLUMES, NOTA_SAIDA.MARCA, NOTA_SAIDA.SITUACAO,\n"
        "       CASE NOTA_SAIDA.TIPO_FRETE WHEN 'C' THEN '1' ELSE '2' END TIPO_FRETE,\n"
        "       NOTA_SAIDA.PRORROGACAO_VENCIMENTO, NOTA_SAIDA.DESCONTO_VALOR, NOTA_SAIDA.SEQUENCIAL_ROMANEIO,\n"
        "       NOTA_SAIDA.SEQUENCIAL_LANCAMENTO, NOTA_SAIDA.PESO_BRUTO, NOTA_SAIDA.PESO_LIQUIDO, NOTA_SAIDA.CODIGO_EMPRESA,\n"
        "       NOTA_SAIDA.PLACA_VEICULO,\n");
    if (o.freteEPropriedade) s += QStringLiteral("       NOTA_SAIDA.ALIQUOTA_FRETE, NOTA_SAIDA.ID_PROPRIEDADE_RURAL,\n");
    if (!o.semEmpresa) s += QStringLiteral("       E.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA, E.SIF,\n");
    s += QStringLiteral(
        "       CLIENTE.CODIGO_CLIENTE, CLIENTE.SEQUENCIAL_MODELO_ROTULO, CLIENTE.SEQUENCIAL_REGIAO_VENDA,\n");
    // With the code the name reads like "15 - NAME"; CGC and the address columns are the same
    // either way.
    s += o.nomeSemCodigo ? QStringLiteral("       ENTIDADE.NOME NOME_CLIENTE,")
                         : QStringLiteral("       CONCAT(ENTIDADE.CODIGO_ENTIDADE, ' - ', ENTIDADE.NOME) NOME_CLIENTE,");
    s += QStringLiteral(" CLIENTE.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE,\n"
        "       CLIENTE.NOME_FANTAZIA,\n");
    // Oracle's NVL: an empty description or district counts as none.
    s += o.descricaoDaPropriedade
             ? QStringLiteral(
                   "       COALESCE(NULLIF(PROPRIEDADE_RURAL.DESCRICAO, ''), CONCAT(ENTIDADE.ENDERECO, ' ', ENTIDADE.NUMERO)) ENDERECO_CLIENTE,\n"
                   "       COALESCE(NULLIF(PROPRIEDADE_RURAL.BAIRRO, ''), ENTIDADE.BAIRRO) BAIRRO_CLIENTE,\n")
             : QStringLiteral(
        "       CASE WHEN PROPRIEDADE_RURAL.ID_PROPRIEDADE_RURAL IS NULL THEN CONCAT(ENTIDADE.ENDERECO, ' ', ENTIDADE.NUMERO)\n") +
               (o.nomeDaPropriedade ? QStringLiteral("            ELSE CONCAT(PROPRIEDADE_RURAL.NOME, '-', PROPRIEDADE_RURAL.ENDERECO) END ENDERECO_CLIENTE,\n")
                : o.propriedadeAgricola ? QStringLiteral("            ELSE PROPRIEDADE_RURAL.ENDERECO END ENDERECO_CLIENTE,\n")
                                      : QStringLiteral("            ELSE CONCAT(PROPRIEDADE_RURAL.ENDERECO, ' ', PROPRIEDADE_RURAL.NUMERO) END ENDERECO_CLIENTE,\n")) +
               QStringLiteral(
        "       CASE WHEN PROPRIEDADE_RURAL.ID_PROPRIEDADE_RURAL IS NULL THEN ENTIDADE.BAIRRO END BAIRRO_CLIENTE,\n");
    // Under 'METODO_C' the tax number comes from ENTIDADE and TRANSLATE drops dots, dashes and
    // slashes, as they have no counterpart in the second list: 12.345/6-7 becomes 1234567.
    // Otherwise CLIENTE.CGC goes through as stored. A state of 'EX' gives NULL in both cases. With
    // a rural property on the note, the registration is the property's own.
    s += QStringLiteral(
        "       CASE WHEN CONFIG_KALDO.CALCULO_FATURAMENTO = 'METODO_C'\n"
        "            THEN CASE WHEN ENTIDADE.UF = 'EX' THEN NULL\n"
        "                      ELSE TRANSLATE(ENTIDADE.CPF_CNPJ, '0123456789.-/', '0123456789') END\n"
        "            ELSE CASE WHEN CLIENTE.UF = 'EX' THEN NULL ELSE CLIENTE.CGC END END CGC_CLIENTE,\n"
        "       CASE WHEN PROPRIEDADE_RURAL.ID_PROPRIEDADE_RURAL IS NULL\n"
        "            THEN CASE WHEN ENTIDADE.UF = 'EX' THEN NULL ELSE ENTIDADE.RG_INSCRICAO END\n"
        "            ELSE PROPRIEDADE_RURAL.") + (o.propriedadeAgricola ? QStringLiteral("INSCRICAO_ESTADUAL") : QStringLiteral("INSCRICAO_PRODUTOR")) +
         QStringLiteral(" END ");
    // ImprimeCabecalho reads INSCRICAO_ESTADUAL_CLIENTE; a form that sets `freteEPropriedade` has
    // to read INSCRICAO_CLIENTE itself.
    s += o.freteEPropriedade ? QStringLiteral("INSCRICAO_CLIENTE,\n") : QStringLiteral("INSCRICAO_ESTADUAL_CLIENTE,\n");
    // City and state of a rural property are not taken from the property but looked up through its
    // CEP, so they come out NULL if that CEP is not in the table.
    s += QStringLiteral(
        "       CASE WHEN ENTIDADE.UF = 'EX' THEN NULL ELSE ENTIDADE.FONE END FONE_CLIENTE,\n"
        "       CLIENTE.FAX FAX_CLIENTE, CLIENTE.E_MAIL,\n"
        "       CASE WHEN PROPRIEDADE_RURAL.ID_PROPRIEDADE_RURAL IS NULL THEN ENTIDADE.CIDADE ELSE C.DESCRICAO END CIDADE_CLIENTE,\n"
        "       CASE WHEN PROPRIEDADE_RURAL.ID_PROPRIEDADE_RURAL IS NULL\n"
        "            THEN CASE WHEN ENTIDADE.UF = 'EX' THEN NULL ELSE ENTIDADE.CEP END\n"
        "            ELSE PROPRIEDADE_RURAL.CEP END CEP_CLIENTE,\n"
        "       CASE WHEN PROPRIEDADE_RURAL.ID_PROPRIEDADE_RURAL IS NULL\n"
        "            THEN CASE WHEN ENTIDADE.UF = 'EX' THEN NULL ELSE ENTIDADE.UF END\n"
        "            ELSE C.UF END UF_CLIENTE,\n"
        "       CONCAT(CLIENTE.ENDERECO_COBRANCA, ' ', CLIENTE.NUMERO_COBRANCA) ENDERECO_COBRANCA,\n"
        "       CLIENTE.CEP_COBRANCA, CLIENTE.CIDADE_COBRANCA, CLIENTE.CAIXA_POSTAL, CLIENTE.BAIRRO_COBRANCA,\n"
        "       CLIENTE.UF_COBRANCA, CLIENTE.E_MAIL_COBRANCA, CLIENTE.FONE_COBRANCA, CLIENTE.FAX_COBRANCA,\n"
        "       CLIENTE.CAIXA_POSTAL_COBRANCA, CLIENTE.TIPO_PESSOA, CLIENTE.CGC_MATRIZ, CLIENTE.CODIGO_CONTA_CONTABIL,\n"
        "       CLIENTE.SUFRAMA, CLIENTE.LIMITE_CREDITO, CLIENTE.PONTO_REFERENCIA, TIPO_CLIENTE.DESCRICAO RAMO_ATIVIDADE,\n"
        "       TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA,\n"
        "       CASE WHEN NOTA_SAIDA.SEQUENCIAL_TRANSPORTADORA IS NULL THEN ");
    // What stands in the carrier's name field when the note names no carrier: a single blank or 'O
    // PROPRIO'.
    s += o.transportadoraEmBranco ? QStringLiteral("' '\n") : QStringLiteral("'O PROPRIO'\n");
    s += QStringLiteral(
        "            ELSE TRANSPORTADORA.RAZAO_SOCIAL END RAZAO_SOCIAL_TRANSPORTADORA,\n"
        "       CONCAT(TRANSPORTADORA.ENDERECO, ' ', TRANSPORTADORA.NUMERO) ENDERECO_TRANSPORTADORA,\n"
        "       TRANSPORTADORA.BAIRRO BAIRRO_TRANSPORTADORA, TRANSPORTADORA.CIDADE CIDADE_TRANSPORTADORA,\n"
        "       TRANSPORTADORA.CEP CEP_TRANSPORTADORA, TRANSPORTADORA.UF UF_TRANSPORTADORA,\n"
        "       TRANSPORTADORA.CGC CGC_TRANSPORTADORA, TRANSPORTADORA.INSCRICAO_ESTADUAL INSCRICAO_ESTADUAL_TRANSP,\n"
        "       TRANSPORTADORA.TELEFONE FONE_TRANSPORTADORA, TRANSPORTADORA.FAX FAX_TRANSPORTADORA,\n");
    if (o.tipoPessoaTransportadora) s += QStringLiteral("       ENTIDADE_TRANSPORTADORA.TIPO_ENTIDADE TIPO_PESSOA_TRANSP,\n");
    s += QStringLiteral(
        "       CATEGORIA_PEDIDO.DESCRICAO DESCRICAO_CATEGORIA,\n");
    if (o.vendaOrgaoPublico) s += QStringLiteral("       CATEGORIA_PEDIDO.VENDA_ORGAO_PUBLICO,\n");
    if (o.pagamento)
        s += QStringLiteral("       CONDICAO_PAGAMENTO.DESCRICAO DESCRICAO_PAGAMENTO,\n"
                            "       ESPECIE_COBRANCA.DESCRICAO DESCRICAO_ESPECIE_COBRANCA,\n");
    s += QStringLiteral(
        "       KALDO_VEN.CODIGO_NATUREZA(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) CODIGO_NATUREZA_OPERACAO,\n"
        "       KALDO_VEN.DESCRICAO_NATUREZA(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) DESCRICAO_NATUREZA_OPERACAO,\n"
        "       KALDO_FIS.ALIQUOTA_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) ALIQUOTA_ICMS,\n");
    // With `baseSoComIcms` a note whose ICMS is 0 shows a base of 0 too, instead of the base on
    // record.
    s += o.baseSoComIcms
             ? QStringLiteral("       CASE WHEN KALDO_FIS.VALOR_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) = 0 THEN 0\n"
                              "            ELSE KALDO_FIS.BASE_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) END BASE_ICMS,\n")
             : QStringLiteral("       KALDO_FIS.BASE_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) BASE_ICMS,\n");
    s += QStringLiteral(
        "       KALDO_FIS.VALOR_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) IMPOSTO_ICMS,\n");
    // The value's column name comes from the options, and Totais reads it back under that same
    // name. If the two columns are left out, Totais prints 0,00 in their place.
    if (!o.semSubstituicao)
        s += QStringLiteral("       KALDO_FIS.BASE_ICMS_SUBSTITUICAO(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) BASE_ICMS_SUBSTITUICAO,\n"
                            "       KALDO_FIS.VALOR_ICMS_SUBSTITUICAO(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) ") +
             o.nomeValorIcmsSubstituicao + QStringLiteral(",\n");
    // The IPI on the note itself stands in when the tax function gives 0. A NULL from the function
    // is not equal to 0 and so stays NULL.
    s += QStringLiteral(
        "       CASE WHEN KALDO_FIS.VALOR_IPI(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) = 0 THEN NOTA_SAIDA.VALOR_IPI\n"
        "            ELSE KALDO_FIS.VALOR_IPI(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) END VALOR_TOTAL_IPI");
    // Works ISS out from the items as value times rate: 200,00 at 5 percent gives 10,00. Product
    // and service items are both summed.
    if (o.valorIss)
        s += QStringLiteral(",\n       (SELECT SUM(ISV.VALOR_TOTAL * ISV.ISS / 100) FROM KALDO_MAT.ITEM_NOTA_SERVICO ISV\n"
                            "         WHERE ISV.SEQUENCIAL_NOTA_SAIDA = NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) VALOR_ISS");
    // The inner joins decide which notes print at all: one without a matching customer, order
    // category or, unless `entidadeOpcional` is set, entity is missing from the result. The CROSS
    // JOIN counts on a single row in CONFIG_KALDO; a second row would bring each note twice.
    // Carrier, property and city are outer joins, since a note may do without them.
    s += QStringLiteral("\n"
        "  FROM KALDO_MAT.NOTA_SAIDA\n"
        "  JOIN KALDO_FIN.CLIENTE ON CLIENTE.CODIGO_CLIENTE = NOTA_SAIDA.CODIGO_CLIENTE\n"
        "  LEFT JOIN KALDO_VEN.TRANSPORTADORA ON TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA = NOTA_SAIDA.SEQUENCIAL_TRANSPORTADORA\n"
        "  LEFT JOIN KALDO_FIN.TIPO_CLIENTE ON CLIENTE.SEQUENCIAL_TIPO_CLIENTE = TIPO_CLIENTE.SEQUENCIAL_TIPO_CLIENTE\n"
        "  JOIN KALDO_VEN.CATEGORIA_PEDIDO\n"
        "    ON NOTA_SAIDA.SEQUENCIAL_CATEGORIA_PEDIDO = CATEGORIA_PEDIDO.SEQUENCIAL_CATEGORIA_PEDIDO\n"
        "  CROSS JOIN KALDO.CONFIG_KALDO\n"
        "  LEFT JOIN ") + (o.propriedadeAgricola ? QStringLiteral("KALDO_AGR") : QStringLiteral("KALDO_PEC")) + QStringLiteral(
        ".PROPRIEDADE_RURAL ON NOTA_SAIDA.ID_PROPRIEDADE_RURAL = PROPRIEDADE_RURAL.ID_PROPRIEDADE_RURAL\n"
        "  ") + (o.entidadeOpcional ? QStringLiteral("LEFT JOIN") : QStringLiteral("JOIN")) + QStringLiteral(
        " KALDO_VEN.ENTIDADE ON CLIENTE.ID_ENTIDADE = ENTIDADE.ID_ENTIDADE\n"
        "  LEFT JOIN KALDO_FIN.CEP CEP ON PROPRIEDADE_RURAL.CEP = CEP.CEP\n"
        "  LEFT JOIN KALDO_FIN.CIDADE C ON CEP.CODIGO_CIDADE = C.ID_CIDADE\n");
    if (o.tipoPessoaTransportadora)
        s += QStringLiteral("  LEFT JOIN KALDO_VEN.ENTIDADE ENTIDADE_TRANSPORTADORA\n"
                            "    ON TRANSPORTADORA.ID_ENTIDADE = ENTIDADE_TRANSPORTADORA.ID_ENTIDADE\n");
    if (o.pagamento)
        s += QStringLiteral("  LEFT JOIN KALDO_VEN.CONDICAO_PAGAMENTO\n"
                            "    ON NOTA_SAIDA.SEQUENCIAL_CONDICAO_PAGAMENTO = CONDICAO_PAGAMENTO.SEQUENCIAL_CONDICAO_PAGAMENTO\n"
                            "  LEFT JOIN KALDO_FIN.ESPECIE_COBRANCA ON NOTA_SAIDA.ID_ESPECIE_COBRANCA = ESPECIE_COBRANCA.ID_ESPECIE_COBRANCA\n");
    // An inner join as well: without `semEmpresa` a note whose company is not found drops out.
    if (!o.semEmpresa) s += QStringLiteral("  JOIN KALDO_FIS.EMPRESA E ON NOTA_SAIDA.CODIGO_EMPRESA = E.CODIGO_EMPRESA\n");
    // Key-list 0 holds the selection, and of that the notes with ORIGEM 'M' are taken; others in
    // the list are passed over without a message.
    s += QStringLiteral(
        " WHERE NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM KALDO.CLAUSULA_IN WHERE CHAVE = 0)\n"
        "   AND NOTA_SAIDA.ORIGEM = 'M'\n"
        " ORDER BY NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA");
    return s;
}

// The items of one note in the order of their key. Outer joins to product and classification keep
// free-text items, whose code matches no product.
QString SqlItens(const TOpcoesConsultas& o) {
    QString s = Select(o) + QStringLiteral(
        "NS.CODIGO_PRODUTO, NS.DESCRICAO,\n"
        "       CASE WHEN NS.CODIGO_UNIDADE_MEDIDA = '0' THEN 0 ELSE NS.QUANTIDADE END QUANTIDADE, NS.PESO,\n"
        "       CASE WHEN NS.CODIGO_UNIDADE_MEDIDA = '0' THEN 0 ELSE NS.VALOR_UNITARIO END VALOR_UNITARIO,\n"
        "       NS.VALOR_TOTAL, NS.INSS, NS.IRRF, NS.IPI, NS.IPI_VALOR, NS.ICMS, NS.CODIGO_SITUACAO_TRIBUTARIA,\n");
    // By default the product's weight unit comes before the unit on the item, which is used when
    // there is no product or it has no such unit.
    s += o.unidadePropria ? QStringLiteral("       NS.CODIGO_UNIDADE_MEDIDA,\n")
                          : QStringLiteral("       COALESCE(P.CODIGO_UNIDADE_PESO, NS.CODIGO_UNIDADE_MEDIDA) CODIGO_UNIDADE_MEDIDA,\n");
    if (o.tipoItem) s += QStringLiteral("       NS.TIPO,\n");
    s += QStringLiteral(
        "       CF.Codigo_Classificacao, P.Classificacao_Fiscal\n"
        "  FROM KALDO_MAT.ITEM_NOTA_SERVICO NS\n"
        "  LEFT JOIN KALDO_VEN.PRODUTO P ON P.Codigo_Produto = NS.Codigo_Produto\n"
        "  LEFT JOIN KALDO_FIS.CLASSIFICACAO_FISCAL CF ON CF.Id_Classificacao_Fiscal = P.Id_Classificacao_Fiscal\n"
        " WHERE NS.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA\n");
    if (o.somenteProdutos) s += QStringLiteral("   AND NS.TIPO = 'P'\n");
    s += QStringLiteral(" ORDER BY NS.SEQUENCIAL_ITEM_NOTA_SERVICO");
    return s;
}

// With 'O' in the configuration the original due date is printed, but the rows are still sorted by
// the current one, so the printed dates need not be in ascending order.
QString SqlParcelas(const TOpcoesConsultas& o) {
    return Select(o) + QStringLiteral(
        "CASE WHEN C.IMPRESSAO_VENCIMENTO_FAT = 'O' THEN T.DATA_VENCIMENTO_ORIGINAL ELSE T.DATA_VENCIMENTO END\n"
        "         data_vencimento, T.VALOR, T.NUMERO_TITULO numero_titulo\n"
        "  FROM KALDO.CONFIG_KALDO C, KALDO_MAT.NOTA_SAIDA N, KALDO_FIN.RELACIONAMENTO_TITULO_RECEBER R,\n"
        "       KALDO_FIN.TITULO_RECEBER T, KALDO_FIN.ESPECIE_TITULO ESP_TIT\n"
        " WHERE N.SEQUENCIAL_NOTA_SAIDA = R.SEQUENCIAL_NOTA_SAIDA\n"
        "   AND R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER\n"
        "   AND T.SEQUENCIAL_ESPECIE_TITULO = ESP_TIT.SEQUENCIAL_ESPECIE_TITULO\n"
        "   AND N.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA\n"
        " ORDER BY T.DATA_VENCIMENTO, T.SEQUENCIAL_TITULO_RECEBER");
}

// An observation counts if one item of the note matches it on four points: ICMS group, order
// category, region of the customer's state and tax situation. DISTINCT inside the subquery prints
// a text shared by several items once. With `regimeDecreto49113`, a text marked 1 goes just to
// customers who are marked 1 as well.
QString SqlObservacoesIcms(const TOpcoesConsultas& o) {
    // Oracle's RTRIM gives NULL for blanks only.
    return Select(o) + QStringLiteral(
        "V.OBSERVACAO FROM (\n"
        "SELECT DISTINCT ITEM_GRUPO_ICMS.OBSERVACAO\n"
        "  FROM KALDO_VEN.ITEM_GRUPO_ICMS, KALDO_VEN.GRUPO_ICMS, KALDO_MAT.ESTADO, KALDO_MAT.NOTA_SAIDA,\n"
        "       KALDO_MAT.ITEM_NOTA_SERVICO, KALDO_FIN.CLIENTE, KALDO_VEN.PRODUTO\n"
        " WHERE ESTADO.UF = CLIENTE.UF\n"
        "   AND GRUPO_ICMS.SEQUENCIAL_GRUPO_ICMS = PRODUTO.SEQUENCIAL_GRUPO_ICMS\n"
        "   AND ITEM_GRUPO_ICMS.SEQUENCIAL_GRUPO_ICMS = GRUPO_ICMS.SEQUENCIAL_GRUPO_ICMS\n"
        "   AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota\n"
        "   AND CLIENTE.CODIGO_CLIENTE = NOTA_SAIDA.CODIGO_CLIENTE\n"
        "   AND NOTA_SAIDA.SEQUENCIAL_CATEGORIA_PEDIDO = ITEM_GRUPO_ICMS.SEQUENCIAL_CATEGORIA_PEDIDO\n"
        "   AND ITEM_NOTA_SERVICO.SEQUENCIAL_NOTA_SAIDA = NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA\n"
        "   AND PRODUTO.CODIGO_PRODUTO = ITEM_NOTA_SERVICO.CODIGO_PRODUTO\n"
        "   AND ITEM_GRUPO_ICMS.DESTINO = ESTADO.CODIGO_REGIAO_UF\n"
        "   AND ITEM_GRUPO_ICMS.CODIGO_SITUACAO_TRIBUTARIA = ITEM_NOTA_SERVICO.CODIGO_SITUACAO_TRIBUTARIA\n"
        "   AND NULLIF(RTRIM(ITEM_GRUPO_ICMS.OBSERVACAO), '') IS NOT NULL\n") +
        (o.regimeDecreto49113 ? QStringLiteral("   AND (ITEM_GRUPO_ICMS.REGIME_RICMS_DECRETO_49113 = 0\n"
                                               "        OR (ITEM_GRUPO_ICMS.REGIME_RICMS_DECRETO_49113 = 1\n"
                                               "            AND CLIENTE.REGIME_RICMS_DECRETO_49113 = 1))\n")
                              : QString()) +
        QStringLiteral(") V\n"
                       " ORDER BY V.OBSERVACAO");
}

// Rows that agree in all five columns come out once. The observation is cut to 20 characters in
// the query, before DISTINCT compares it, so two texts that differ further on count as the same.
QString SqlTributacao(const TOpcoesConsultas& o) {
    return Select(o) + QStringLiteral(
        "DISTINCT CODIGO_NATUREZA_OPERACAO, BASE_CALCULO, ALIQUOTA, IMPOSTO_DEBITADO,\n"
        "       SUBSTR(OBSERVACOES, 1, 20) OBSERVACAO\n"
        "  FROM KALDO_FIS.TRIBUTACAO_SAIDA\n"
        " WHERE SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA\n"
        "   AND CODIGO_TIPO_IMPOSTO = 1\n"
        "   AND CODIGO_TIPO_TRIBUTACAO = 1\n"
        " ORDER BY 1, 2, 3, 4, 5");
}

// Each classification once, however many items of the note use it; ImprimeClassificacoes shows the
// first eight in this order.
QString SqlClassificacoes(const TOpcoesConsultas& o) {
    return Select(o) + QStringLiteral(
        "DISTINCT CF.Codigo_Classificacao Codigo_Classificacao, CF.codigo_ncm Classificacao_Fiscal\n"
        "  FROM KALDO_MAT.ITEM_NOTA_SERVICO NS\n"
        "  LEFT JOIN KALDO_VEN.PRODUTO P ON P.Codigo_Produto = NS.Codigo_Produto\n"
        "  LEFT JOIN KALDO_FIS.Classificacao_Fiscal CF ON CF.Id_Classificacao_Fiscal = P.Id_Classificacao_Fiscal\n"
        " WHERE NS.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA\n"
        " ORDER BY 1, 2");
}

// The call is written as a SELECT, so opening the query is what runs it. The form without sequence
// has no :empresa parameter, and ExecutaBlocoImpressao leaves it unbound under the same option.
QString SqlImprimiu(const TOpcoesConsultas& o) {
    if (o.semSequencia)
        return Select(o) + QStringLiteral("kaldo_mat_pkg_nota_avulsa.imprimiu_sem_sequencia(:nota, :sequencial_nota_saida)");
    return Select(o) + QStringLiteral("kaldo_mat_pkg_nota_avulsa.imprimiu(:nota, :empresa, :sequencial_nota_saida)");
}

// MAX gives one row even for an empty selection; its NULL becomes 0 here.
double EmpresaDaSelecao(const TOpcoesConsultas& o) {
    auto q = Consulta(SqlDespacho(o));
    q->Open();
    return q->Fields()[0]->IsNull() ? 0 : q->Fields()[0]->AsFloat();
}

// Hands the run over to another form's procedure when the selection's company is in `irmas`. After
// that procedure Abort leaves by exception, so the caller's own printing does not follow. When the
// function does return, no company matched and the result is false.
bool Despacha(TComponent* Owner, TRDprint* RD, const TOpcoesConsultas& sql,
              std::initializer_list<std::pair<int, TProcedimentoAvulsa>> irmas) {
    const double empresa = EmpresaDaSelecao(sql);
    for (const auto& [codigo, irma] : irmas)
        if (empresa == codigo) {
            irma(Owner, RD);
            Abort();
        }
    return false;
}

// One routine for counting and for printing, so that both passes come to the same number of lines:
// with `imprime` false nothing reaches the printer, but n.linha and n.linhas move as they would. A
// new block in here has to print through `put` and count its lines, or the limit check in
// ExecutaAvulsa and the printed page would part.
void ImprimeAreaItens(TNotaAvulsa& n, const TAreaItens& a, bool imprime) {
    TRDprint* rd = imprime ? &n.rd : nullptr;
    // A column of 0 or less means that the form has no such field.
    auto put = [rd](int linha, int coluna, const QString& texto) {
        if (rd && coluna > 0) rd->Imp(linha, coluna, texto);
    };
    // A right-aligned column goes without its padding, placed where its digits
    // start: the blanks would wipe out the end of the field before it (a full
    // description's last character under the quantity).
    auto direita = [&put](int linha, int coluna, const QString& texto) {
        // For example 12,50 padded to 10 has five blanks in front: given column 80, it is printed
        // without them at 85. The loop stops one short of the end, so a text of blanks alone keeps
        // one of them, and an empty text is left as it is.
        qsizetype brancos = 0;
        while (brancos < texto.size() - 1 && texto.at(brancos) == u' ') ++brancos;
        put(linha, coluna > 0 ? coluna + static_cast<int>(brancos) : coluna, texto.mid(brancos));
    };
    // The line before the first item, since each row moves down before it prints. Both counters
    // start afresh on each call, which lets the printing pass follow the counting pass.
    n.linha = a.linhaInicial;
    n.linhas = 0;
    TQuery* it = n.itens;
    for (it->First(); !it->Eof(); it->Next()) {
        ++n.linha;
        ++n.linhas;
        // With no width given the description goes out whole on one line, accents and line breaks
        // untouched, and is not continued below.
        const bool inteira = a.larguraDescricao <= 0;
        const QString descricao =
            inteira ? Txt(it, "DESCRICAO") : JuntaLinhas(RemoveAcentosImpressao(Txt(it, "DESCRICAO")));
        direita(n.linha, a.codigo, CompletaEsquerda(Txt(it, "CODIGO_PRODUTO"), a.larguraCodigo));
        put(n.linha, a.descricao, inteira ? descricao : descricao.left(a.larguraDescricao));
        direita(n.linha, a.quantidade, CompletaEsquerda(FormatFloat(QStringLiteral("00#.###"), Num(it, "QUANTIDADE")), 7));
        put(n.linha, a.classificacao, Txt(it, "Codigo_Classificacao").left(4));
        put(n.linha, a.situacao, Txt(it, "CODIGO_SITUACAO_TRIBUTARIA"));
        put(n.linha, a.unidade, Txt(it, "CODIGO_UNIDADE_MEDIDA").left(3));
        direita(n.linha, a.peso, CompletaEsquerda(FormatFloat(QStringLiteral("#####.00"), Num(it, "PESO")), 6));
        direita(n.linha, a.unitario,
            CompletaEsquerda(FormatFloat(QStringLiteral("###,###,##0.0000"), Num(it, "VALOR_UNITARIO")), a.larguraUnitario));
        direita(n.linha, a.total, CompletaEsquerda(Moeda(Num(it, "VALOR_TOTAL")), 10));
        put(n.linha, a.icms, FormatFloat(QStringLiteral("#0.0"), Num(it, "ICMS")));
        put(n.linha, a.ipi, FormatFloat(QStringLiteral("#0.0"), Num(it, "IPI")));
        // Up to three more lines under the item, for the description alone. With a width of 40, 95
        // characters give 40, 40 and 15, and the item counts as three lines; anything after the
        // 160th character is dropped.
        for (int p = 1; !inteira && p < 4 && descricao.size() > p * a.larguraDescricao; ++p) {
            ++n.linha;
            ++n.linhas;
            put(n.linha, a.descricao, descricao.mid(p * a.larguraDescricao, a.larguraDescricao));
        }
    }
    // Up to here n.linha was the last line written; from now on it is the next one free. This step
    // is not counted in n.linhas.
    ++n.linha;
    // Prints a text in at most `quantos` pieces, the first at `coluna` and the others at
    // `colunaSeguinte`. Empty pieces use no line; the others count in n.linhas, so long
    // observations can also bring a note over its limit.
    auto pedacos = [&](const QString& texto, int largura, int quantos, int coluna, int colunaSeguinte) {
        const QString linha = JuntaLinhas(texto);
        for (int p = 0; p < quantos; ++p) {
            const QString pedaco = linha.mid(p * largura, largura);
            if (pedaco.isEmpty()) continue;
            put(n.linha, p == 0 ? coluna : colunaSeguinte, pedaco);
            ++n.linha;
            ++n.linhas;
        }
    };
    pedacos(Txt(n.cabecalho, "OBSERVACOES_CORPO"), a.larguraCorpo, a.pedacosCorpo, a.colunaCorpo, a.colunaCorpo);
    // Queried anew on each call, hence twice for a note that is counted first.
    auto obs = Consulta(SqlObservacoesIcms(n.sql));
    obs->ParamByName(QStringLiteral("sequencial_nota")).SetAsFloat(Num(n.cabecalho, "SEQUENCIAL_NOTA_SAIDA"));
    obs->Open();
    for (; !obs->Eof(); obs->Next())
        pedacos(Txt(obs.get(), "OBSERVACAO"), a.larguraIcms, a.pedacosIcms, a.colunaIcms, a.colunaIcmsSeguinte);
    // Leaves a blank line before the freight clause as long as the area is not too full for it;
    // the blank line is not counted.
    if (n.linhas < a.linhaEmBranco) ++n.linha;
    // The clause is for freight type '1' with an amount above 0. Totais shows freight in its own
    // field for type '2' alone, so the amount appears in one place or the other. n.linha stays on
    // the clause's line.
    if (a.clausulaFrete && Txt(n.cabecalho, "TIPO_FRETE") == QLatin1String("1") && Num(n.cabecalho, "FRETE") > 0) {
        ++n.linhas;
        put(n.linha, a.colunaFrete,
            QStringLiteral("VENDA SOB. CLAUSULA CIF. FRETE INCLUSO NO VALOR DA MERCADORIA......FRETE R$ ") +
                MoedaFrase(Num(n.cabecalho, "FRETE")));
    }
}

// The caller owns the query, which comes back open on the first title, or at its end if the note
// has none.
std::unique_ptr<TQuery> AbreParcelas(const TNotaAvulsa& n) {
    auto q = Consulta(SqlParcelas(n.sql));
    q->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).SetAsFloat(Num(n.cabecalho, "SEQUENCIAL_NOTA_SAIDA"));
    q->Open();
    return q;
}

// Prints the row on which `parcela` stands and does not move it; the caller walks the titles. The
// three columns are for number, due date and value, in that order.
void ImprimeParcela(const TNotaAvulsa& n, TDataSet* parcela, int linha, const int (&colunas)[3]) {
    n.rd.Imp(linha, colunas[0], Txt(parcela, "numero_titulo"));
    n.rd.Imp(linha, colunas[1], leiaute::Data(parcela, "data_vencimento"));
    n.rd.Imp(linha, colunas[2], AlinhaDireita(Moeda(Num(parcela, "VALOR")), 10));
}

void ImprimeNumero(const TNotaAvulsa& n, TPosicao p) {
    n.rd.ImpF(p.linha, p.coluna, FormatFloat(QStringLiteral("000000"), n.numero), comp12);
}

// One column of the form per title, with number, due date and value below each other, each set to
// the right in 20 characters. Titles after the fourth are not printed.
void ImprimeParcelasEmColunas(const TNotaAvulsa& n, const int (&linhas)[3], const int (&colunas)[4]) {
    auto q = AbreParcelas(n);
    for (int slot = 0; slot < 4 && !q->Eof(); ++slot, q->Next()) {
        n.rd.Imp(linhas[0], colunas[slot], AlinhaDireita(Txt(q.get(), "numero_titulo"), 20));
        n.rd.Imp(linhas[1], colunas[slot], AlinhaDireita(leiaute::Data(q.get(), "data_vencimento"), 20));
        n.rd.Imp(linhas[2], colunas[slot], AlinhaDireita(Moeda(Num(q.get(), "VALOR")), 20));
    }
}

// Prints the customer block at the positions a form gives. Number, mark and time are treated
// apart: the number has its own style, and the mark and the time are skipped without a line, which
// also spares the read of HORA_SAIDA on forms whose query lacks it.
void ImprimeCabecalho(const TNotaAvulsa& n, const TPosicoesCabecalho& p) {
    TRDprint& rd = n.rd;
    TDataSet* c = n.cabecalho;
    const bool estrangeiro = Txt(c, "TIPO_PESSOA") == QLatin1String("E");
    rd.ImpF(p.numero.linha, p.numero.coluna, FormatFloat(QStringLiteral("000000"), n.numero), p.estiloNumero);
    if (p.marca.linha > 0) Imp(rd, p.marca, QStringLiteral("XX"));
    Imp(rd, p.natureza, Txt(c, "DESCRICAO_NATUREZA_OPERACAO").left(40), p.estiloNatureza);
    Imp(rd, p.cfop, leiaute::Cfop(Txt(c, "CODIGO_NATUREZA_OPERACAO")));
    Imp(rd, p.cliente, Txt(c, "NOME_CLIENTE"));
    Imp(rd, p.documento, n.documento);
    Imp(rd, p.emissao, leiaute::Data(c, "DATA_EMISSAO"));
    Imp(rd, p.endereco, Txt(c, "ENDERECO_CLIENTE"));
    Imp(rd, p.bairro, Txt(c, "BAIRRO_CLIENTE"));
    Imp(rd, p.cep, Txt(c, "CEP_CLIENTE"));
    Imp(rd, p.saida, leiaute::Data(c, "DATA_SAIDA"));
    Imp(rd, p.cidade, Txt(c, "CIDADE_CLIENTE"));
    Imp(rd, p.fone, Txt(c, "FONE_CLIENTE"));
    Imp(rd, p.uf, Txt(c, "UF_CLIENTE"));
    // A customer of type 'E' gets ISENTO in place of the registration.
    Imp(rd, p.inscricao, estrangeiro ? QStringLiteral("ISENTO") : Txt(c, "INSCRICAO_ESTADUAL_CLIENTE"));
    if (p.hora.linha > 0 && p.hora.coluna > 0) Imp(rd, p.hora, Txt(c, "HORA_SAIDA"));
}

namespace {

// Two rows of five fields. The first holds base and value of ICMS, the same pair for substitution,
// and the products; the second holds freight, a fixed 0,00, other expenses, IPI and the note's
// total. The column arrays follow this order.
void Totais(const TNotaAvulsa& n, int linha1, const int (&colunas1)[5], int linha2, const int (&colunas2)[5],
            bool semSubstituicao) {
    TRDprint& rd = n.rd;
    TDataSet* c = n.cabecalho;
    rd.Imp(linha1, colunas1[0], Moeda(Num(c, "BASE_ICMS")));
    rd.Imp(linha1, colunas1[1], Moeda(Num(c, "IMPOSTO_ICMS")));
    if (semSubstituicao) {
        rd.Imp(linha1, colunas1[2], QStringLiteral("0,00"));
        rd.Imp(linha1, colunas1[3], QStringLiteral("0,00"));
    } else {
        rd.Imp(linha1, colunas1[2], Moeda(Num(c, "BASE_ICMS_SUBSTITUICAO")));
        // The name is the alias that SqlCabecalho gave the column, so both must come from the same
        // options. The temporary byte array lives until the end of the whole statement, which
        // keeps the pointer valid during the read.
        rd.Imp(linha1, colunas1[3], Moeda(Num(c, n.sql.nomeValorIcmsSubstituicao.toLatin1().constData())));
    }
    rd.Imp(linha1, colunas1[4], Moeda(Num(c, "TOTAL_PRODUTOS")));
    // Freight of type '1' prints as 0,00, because its amount goes into the clause under the items.
    rd.Imp(linha2, colunas2[0],
           Txt(c, "TIPO_FRETE") == QLatin1String("2") ? Moeda(Num(c, "FRETE")) : QStringLiteral("0,00"));
    rd.Imp(linha2, colunas2[1], QStringLiteral("0,00"));
    rd.Imp(linha2, colunas2[2], Moeda(Num(c, "DESPESAS_ACESSORIAS")));
    rd.Imp(linha2, colunas2[3], Moeda(Num(c, "VALOR_TOTAL_IPI")));
    rd.Imp(linha2, colunas2[4], Moeda(Num(c, "VALOR_TOTAL")));
}

} // namespace

// For forms whose two rows share the same columns; whether substitution is shown follows the
// query's options, so a column that was not selected is not read.
void ImprimeTotais(const TNotaAvulsa& n, int linha1, int linha2, const int (&colunas)[5]) {
    Totais(n, linha1, colunas, linha2, colunas, n.sql.semSubstituicao);
}

void ImprimeTotais(const TNotaAvulsa& n, int linha1, const int (&colunas1)[5], int linha2, const int (&colunas2)[5]) {
    Totais(n, linha1, colunas1, linha2, colunas2, n.sql.semSubstituicao);
}

// Prints 0,00 for substitution even if the query does bring the amounts.
void ImprimeTotaisSemSubstituicao(const TNotaAvulsa& n, int linha1, int linha2, const int (&colunas)[5]) {
    Totais(n, linha1, colunas, linha2, colunas, true);
}

// Prints the carrier block at the form's positions. The plate goes in condensed type unless
// `placaPadrao` is set, and the weights are set to the right just when the form gives a width for
// them.
void ImprimeTransporte(const TNotaAvulsa& n, const TPosicoesTransporte& p) {
    TRDprint& rd = n.rd;
    TDataSet* c = n.cabecalho;
    Imp(rd, p.transportadora, Txt(c, "RAZAO_SOCIAL_TRANSPORTADORA"));
    Imp(rd, p.tipoFrete, Txt(c, "TIPO_FRETE"));
    Imp(rd, p.placa, Txt(c, "PLACA_VEICULO"), p.placaPadrao ? 0u : unsigned(comp12));
    Imp(rd, p.cgc, Txt(c, "CGC_TRANSPORTADORA"));
    Imp(rd, p.endereco, Txt(c, "ENDERECO_TRANSPORTADORA"));
    Imp(rd, p.cidade, Txt(c, "CIDADE_TRANSPORTADORA"));
    Imp(rd, p.uf, Txt(c, "UF_TRANSPORTADORA"));
    Imp(rd, p.inscricao, Txt(c, "INSCRICAO_ESTADUAL_TRANSP"));
    Imp(rd, p.volumes, Txt(c, "QUANTIDADE_VOLUMES"));
    Imp(rd, p.especie, Txt(c, "ESPECIE_VOLUMES"));
    auto peso = [&](const char* campo) {
        const QString texto = FormatFloat(p.mascaraPeso, Num(c, campo));
        return p.larguraPeso > 0 ? AlinhaDireita(texto, p.larguraPeso) : texto;
    };
    Imp(rd, p.pesoBruto, peso("PESO_BRUTO"));
    Imp(rd, p.pesoLiquido, peso("PESO_LIQUIDO"));
}

// Reads SIF and the company's name, which SqlCabecalho selects when `semEmpresa` is off; a form
// that sets it cannot use this line. A company without a SIF gives an empty text.
QString LinhaSif(const TNotaAvulsa& n) {
    TDataSet* c = n.cabecalho;
    if (c->FieldByName(QStringLiteral("SIF"))->IsNull()) return {};
    return QStringLiteral("MERCADORIA PRODUZIDA POR ") +
           leiaute::NomeProdutor(Num(c, "CODIGO_EMPRESA"), Txt(c, "RAZAO_SOCIAL_EMPRESA")) + QStringLiteral(" SIF ") +
           Txt(c, "SIF");
}

// Prints from n.linha downwards and leaves n.linha on the next free line; empty pieces take no
// line. Unlike the pieces in ImprimeAreaItens, these do not count in n.linhas. A text of 100
// characters in pieces of 60 gives 60 and 40, even if three pieces are allowed.
void ImprimePedacos(TNotaAvulsa& n, const QString& texto, int largura, int pedacos, int coluna) {
    const QString linha = JuntaLinhas(texto);
    for (int p = 0; p < pedacos; ++p) {
        const QString pedaco = linha.mid(p * largura, largura);
        if (pedaco.isEmpty()) continue;
        n.rd.Imp(n.linha, coluna, pedaco);
        ++n.linha;
    }
}

// `linha` is the line before the first row, and the result is the last line printed: 60 with two
// rows fills 61 and 62 and gives 62, while a note without rows gives back 60. The number of rows
// is not limited here, so the caller has to go on from the result.
int ImprimeTributacao(TNotaAvulsa& n, int linha, const int (&colunas)[5], bool semBrancos) {
    auto q = Consulta(SqlTributacao(n.sql));
    q->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).SetAsFloat(Num(n.cabecalho, "SEQUENCIAL_NOTA_SAIDA"));
    q->Open();
    for (; !q->Eof(); q->Next()) {
        ++linha;
        n.rd.Imp(linha, colunas[0], AlinhaDireita(Txt(q.get(), "CODIGO_NATUREZA_OPERACAO"), 7));
        // With `semBrancos` the two amounts are sent through ImpSemBrancos; their width of 12 is
        // the same in both cases.
        auto valor = [&](int coluna, const QString& texto) {
            if (semBrancos) leiaute::ImpSemBrancos(n.rd, linha, coluna, texto);
            else n.rd.Imp(linha, coluna, texto);
        };
        valor(colunas[1], AlinhaDireita(MoedaFrase(Num(q.get(), "BASE_CALCULO")), 12));
        n.rd.Imp(linha, colunas[2], AlinhaEsquerda(Txt(q.get(), "OBSERVACAO"), 22));
        valor(colunas[3], AlinhaDireita(MoedaFrase(Num(q.get(), "IMPOSTO_DEBITADO")), 12));
        n.rd.Imp(linha, colunas[4], FormatFloat(QStringLiteral("##0.00"), Num(q.get(), "ALIQUOTA")));
    }
    return linha;
}

// Eight slots on two lines of four: the sixth, slot 5, goes to the second line at colunas[1].
// Further classifications are left out.
void ImprimeClassificacoes(const TNotaAvulsa& n, int linha, const int (&colunas)[4]) {
    auto q = Consulta(SqlClassificacoes(n.sql));
    q->ParamByName(QStringLiteral("SEQ_NOTA")).SetAsFloat(Num(n.cabecalho, "SEQUENCIAL_NOTA_SAIDA"));
    q->Open();
    for (int slot = 0; slot < 8 && !q->Eof(); ++slot, q->Next())
        n.rd.Imp(linha + slot / 4, colunas[slot % 4],
                 Txt(q.get(), "Codigo_Classificacao") + u'-' + Txt(q.get(), "Classificacao_Fiscal"));
}

// Moves a long note on to the next page, and returns false without printing if no break is left. A
// positive `orcamento` is the number of breaks still allowed, so 2 gives two pages more; a
// negative one is not counted down and sets no limit. The carried total and the asterisks must go
// out before Novapagina, as they close the old page.
bool TContinuacaoAvulsa::Continua(TRDprint& rd, const std::function<void()>& cabecalho) {
    if (orcamento == 0) return false;
    if (orcamento > 0) --orcamento;
    // Formatted once, so that both pages show the same amount.
    const QString valor = FormatFloat(mascara, transportado.ToDouble());
    rd.Imp(transportar.onde.linha, transportar.onde.coluna, transportar.texto + valor);
    for (const TTexto& a : asteriscos) rd.Imp(a.onde.linha, a.onde.coluna, a.texto);
    rd.Novapagina();
    if (cabecalho) cabecalho();
    rd.Imp(transporte.onde.linha, transporte.onde.coluna, transporte.texto + valor);
    linhasNaPagina = 0;
    return true;
}

// Rounds up: 25 lines at 12 to a page make 3 pages. No lines still make one page, and a capacity
// of 0 or less is answered with 1 before the division.
int TContinuacaoAvulsa::Paginas(int linhas, int capacidade) {
    if (capacidade <= 0 || linhas <= capacidade) return 1;
    return (linhas + capacidade - 1) / capacidade;
}

// Expects `c` to stand on the note just composed, and the same options that built the query. Open
// carries out the database call, whose result is not read; the commit point follows once per note,
// not once at the end of the run.
void ExecutaBlocoImpressao(TDataSet* c, const TOpcoesConsultas& sql) {
    auto bloco = Consulta(SqlImprimiu(sql));
    bloco->ParamByName(QStringLiteral("nota")).SetAsFloat(Num(c, "NOTA_SAIDA"));
    if (!sql.semSequencia) bloco->ParamByName(QStringLiteral("empresa")).SetAsFloat(Num(c, "CODIGO_EMPRESA"));
    bloco->ParamByName(QStringLiteral("sequencial_nota_saida")).SetAsFloat(Num(c, "SEQUENCIAL_NOTA_SAIDA"));
    bloco->Open();
    bloco->Close();
    bloco->Database()->CommitPoint();
}

// Takes back what was placed since the last MarcaTrabalho, closes the job and tells the user.
// Abort has to come last, as it leaves by exception; the notes after this one are not printed
// either.
void RecusaNota(TRDprint& rd) {
    rd.DescartaDesdeMarca();
    rd.Fechar();
    MessageDlg(QStringLiteral("A nota possui mais itens que o permitido!"), mtInformation, mbOKOnly);
    Abort();
}

// For forms that set up and open the printer themselves; `c` must be open and is closed at the end
// along with the job. `compoe` runs with `c` on the note in turn. The database call is left out
// for a note in SITUACAO 'I' or when `escreve` is given and returns false; without `escreve` it
// runs.
void ImprimeNotas(TRDprint& rd, TQuery* c, const TOpcoesConsultas& sql, const std::function<void()>& compoe,
                  const std::function<bool()>& escreve) {
    bool primeira = true;
    for (c->First(); !c->Eof(); c->Next()) {
        // Set before the page change, so that discarding a failed note takes its new page away as
        // well.
        rd.MarcaTrabalho();
        try {
            if (!primeira) rd.Novapagina();
            primeira = false;
            compoe();
            // Comes after the composing, so a note that fails on the way is not recorded as
            // printed.
            if (Txt(c, "SITUACAO") != QLatin1String("I") && (!escreve || escreve())) ExecutaBlocoImpressao(c, sql);
        } catch (const EAbort&) {
            // Passed on untouched: RecusaNota, for one, has already discarded the pages and closed
            // the job before it aborts.
            throw;
        } catch (...) {
            // Takes back the failed note, then closes the job with the notes before it and passes
            // the error on. Aberto is asked first because the job may have been closed already.
            if (rd.Aberto()) {
                rd.DescartaDesdeMarca();
                rd.Fechar();
            }
            throw;
        }
    }
    c->Close();
    rd.Fechar();
}

// The complete run for forms with a plain item area: it opens the header query, sets up the
// printer and gives `compoe` a filled TNotaAvulsa per note. `area` serves just the counting here;
// printing the items is up to `compoe`.
void ExecutaAvulsa(TComponent* Owner, TRDprint* RD, const TPaginaAvulsa& pagina, const TOpcoesConsultas& sql,
                   const TAreaItens& area, const std::function<void(TNotaAvulsa&)>& compoe) {
    (void)Owner;
    if (!RD) throw Exception(QStringLiteral("Impressora não informada"));
    TRDprint& rd = *RD;
    auto cabecalho = Consulta(SqlCabecalho(sql));
    // Opened before the printer, so an error in the query leaves no open job behind.
    cabecalho->Open();
    rd.SetTamanhoQteLinhas(pagina.linhas);
    rd.SetTamanhoQteColunas(pagina.colunas);
    rd.SetTamanhoQteLPP(pagina.oitoLinhas ? Oito : Seis);
    rd.SetFonteTamanhoPadrao(static_cast<TFonteTamanho>(pagina.fonte));
    if (pagina.gerenciador) rd.SetUsaGerenciadorImpr(true);
    rd.Abrir();
    rd.Setup();   // the answer is not looked at
    bool primeira = true;
    TQuery* c = cabecalho.get();
    for (c->First(); !c->Eof(); c->Next()) {
        rd.MarcaTrabalho();
        try {
            if (!primeira) rd.Novapagina();
            primeira = false;
            // Belongs to this one note: TNotaAvulsa gets the bare pointer, which `compoe` must not
            // keep beyond its call.
            auto itens = Consulta(SqlItens(sql));
            itens->ParamByName(QStringLiteral("SEQ_NOTA")).SetAsFloat(Num(c, "SEQUENCIAL_NOTA_SAIDA"));
            itens->Open();
            TNotaAvulsa n{rd, c, itens.get(), sql, 0, 0, 0, QString()};
            n.numero = Num(c, "NOTA_SAIDA");
            n.documento = leiaute::NumeroFiscal(Txt(c, "CGC_CLIENTE"), Txt(c, "TIPO_PESSOA"));
            // Counted first, so a refused note places nothing.
            if (pagina.limite > 0) {
                ImprimeAreaItens(n, area, false);
                // A limit of 30 lets 30 lines through and refuses 31. Continued descriptions,
                // observations and the freight clause count too, not just the items. A limit of 0
                // skips the check.
                if (n.linhas > pagina.limite) RecusaNota(rd);
            }
            compoe(n);
            if (Txt(c, "SITUACAO") != QLatin1String("I")) ExecutaBlocoImpressao(c, sql);
        } catch (const EAbort&) {
            throw;
        } catch (...) {
            if (rd.Aberto()) {
                rd.DescartaDesdeMarca();
                rd.Fechar();
            }
            throw;
        }
    }
    cabecalho->Close();
    rd.Fechar();
}

} // namespace kaldo::avulsa

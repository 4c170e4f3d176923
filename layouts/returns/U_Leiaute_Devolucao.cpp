/*
 * Builds the statements that read a customer return and prints it on a preprinted form.
 * ExecutaDevolucao drives a run: it opens the header rows through AbreCabecalho, numbers each
 * return, opens its items, lets the caller's compoe lay out the page, then marks the return
 * printed. The TDocumento it passes carries the printer, both datasets and the line counters that
 * the Imprime routines share. TOpcoesConsultas decides which columns the statements have, so the
 * printing routines must run with the same options as the query. A document with too many lines
 * leaves through RecusaDocumento and Abort.
 */
#include "layouts/returns/U_Leiaute_Devolucao.h"

#include "core/Rotinas.h"
#include "core/U_KALDO_SQL.h"
#include "layouts/outgoing/U_Leiaute_Nota_Saida.h"
#include "layouts/returns/U_Devolucao_Ajudas.h"
#include "layouts/returns/U_Devolucao_Hospedeiro.h"
#include "platform/db/db.h"
#include "platform/print/RDprint.h"
#include "platform/sys/Formats.h"
#include "platform/ui/Dialogs.h"

namespace kaldo::devolucao {

using namespace vcl;
using leiaute::Consulta;
using leiaute::Moeda;
using leiaute::Num;
using leiaute::Txt;

namespace {

// The first keyword followed by the form's comment.
QString Palavra(const char* palavra, const TOpcoesConsultas& o) {
    // Both results end in a blank, so callers append the column list directly; with no comment
    // "SELECT" gives "SELECT ".
    const QString p = QString::fromLatin1(palavra);
    return o.comentario.isEmpty() ? p + u' ' : p + u' ' + o.comentario + u' ';
}

// Up to three 130-character pieces of each referenced note's body remarks;
// after the discount lines, the pieces of a note in order.
QString RamosObservacoesCorpo() {
    // Each branch must keep the column count and order of SqlItens, with the remark in column 16,
    // OBSERVACAO, and a null CODIGO_PRODUTO. The last column is the sort key: link id 57 gives
    // 1000000000571, 1000000000572 and 1000000000573, the factor of ten leaving a digit for the
    // piece number. Text past character 390 is not selected.
    QString s;
    const struct {
        int inicio;
        // The length tests keep a short remark from producing empty rows: 200 characters give
        // pieces of 130 and 70 and no third row.
        const char* condicao;
    } partes[] = {{1, ""}, {131, "   AND LENGTH(N.OBSERVACOES_CORPO) > 130\n"}, {261, "   AND LENGTH(N.OBSERVACOES_CORPO) > 260\n"}};
    for (int k = 0; k < 3; ++k)
        s += QStringLiteral("UNION ALL\n"
                            "SELECT 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, CAST(NULL AS varchar), CAST(NULL AS varchar),\n"
                            "       NULL, NULL, NULL, SUBSTR(N.OBSERVACOES_CORPO,%1,130), NULL, 0, 0, 0, 0,\n"
                            "       1000000000000 + DCN.ID_DEVOLUCAO_CLIENTE_NOTA * 10 + %2\n"
                            "  FROM KALDO_MAT.NOTA_SAIDA N, KALDO_VEN.DEVOLUCAO_CLIENTE_NOTA DCN\n"
                            " WHERE N.SEQUENCIAL_NOTA_SAIDA = DCN.SEQUENCIAL_NOTA_SAIDA\n"
                            "   AND DCN.ID_DEVOLUCAO_CLIENTE = :ID_DEVOLUCAO_CLIENTE\n"
                            "   AND N.OBSERVACOES_CORPO IS NOT NULL\n")
                 .arg(partes[k].inicio).arg(k + 1) + QString::fromLatin1(partes[k].condicao);
    return s;
}

} // namespace

// The link id fixes which note comes first, and EmpresaDaDevolucao reads only that first row, so
// the ORDER BY decides the company when the notes differ.
QString SqlEmpresa() {
    return QStringLiteral("SELECT NS.CODIGO_EMPRESA\n"
                          "  FROM KALDO_MAT.NOTA_SAIDA NS, KALDO_VEN.DEVOLUCAO_CLIENTE_NOTA DCN\n"
                          " WHERE NS.SEQUENCIAL_NOTA_SAIDA = DCN.SEQUENCIAL_NOTA_SAIDA\n"
                          "   AND DCN.ID_DEVOLUCAO_CLIENTE = :ID_DEVOLUCAO_CLIENTE\n"
                          " ORDER BY DCN.ID_DEVOLUCAO_CLIENTE_NOTA");
}

// Gives the same rows as SqlEmpresa under a tagged text; a change to the conditions or the order
// of one belongs in the other too.
QString SqlEmpresaMarcada() {
    return QStringLiteral(" SELECT /*PRG #7956*/ codigo_empresa\n"
                          "   FROM KALDO_MAT.NOTA_SAIDA NS, KALDO_VEN.DEVOLUCAO_CLIENTE_NOTA DCN\n"
                          "  WHERE NS.SEQUENCIAL_NOTA_SAIDA = DCN.SEQUENCIAL_NOTA_SAIDA\n"
                          "    AND DCN.ID_DEVOLUCAO_CLIENTE = :ID_DEVOLUCAO_CLIENTE\n"
                          "  ORDER BY DCN.ID_DEVOLUCAO_CLIENTE_NOTA");
}

// The COALESCE calls turn a null column into "0", so a property with gaps prints a zero there
// instead of a blank. The parameter is the property id that AbreCabecalho binds.
QString SqlPropriedade(const TOpcoesConsultas& o) {
    return Palavra("select", o) + QStringLiteral(
        "COALESCE(endereco,'0') endereco, COALESCE(bairro,'0') bairro, COALESCE(cidade,'0') cidade,\n"
        "       COALESCE(cep,'0') cep, COALESCE(uf,'0') uf, COALESCE(inscricao_produtor,'0') inscricao_produtor\n"
        "  from kaldo_coop.propriedade_rural\n"
        " where id_propriedade_rural = :propriedade");
}

// Assembles one row per return listed in CLAUSULA_IN under key 0, in id order. The pieces are
// joined as plain text, so each optional block has to leave the commas right for the next one. The
// joins to the entry note, customer and entity are inner: a return lacking one of them gives no
// row and is not printed. With comPropriedade the statement has six address parameters that must
// be bound before it is opened.
QString SqlCabecalho(const TOpcoesConsultas& o, bool comPropriedade) {
    QString s = Palavra("SELECT", o) + QStringLiteral(
        "DEVOLUCAO_CLIENTE.ID_DEVOLUCAO_CLIENTE, DEVOLUCAO_CLIENTE.SITUACAO SITUACAO_DEVOLUCAO,");
    // A numbered form takes this column set whatever semHoraTipo and observacaoDevolucao say: it
    // has neither TIPO_NOTA nor HORA_ENTRADA, and its remark column is OBSERVACAO.
    if (o.numerada) {
        s += QStringLiteral(
            " DEVOLUCAO_CLIENTE.NUMERO_NOTA_ENTRADA,\n"
            "       DEVOLUCAO_CLIENTE.OBSERVACAO, NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA.NOTA_ENTRADA,\n"
            "       NOTA_ENTRADA.CODIGO_EMPRESA, NOTA_ENTRADA.CODIGO_FORNECEDOR, NOTA_ENTRADA.ESPECIE, NOTA_ENTRADA.SERIE,\n"
            "       NOTA_ENTRADA.DATA_ENTRADA,\n");
    } else {
    // semHoraTipo drops two columns, TIPO_NOTA here and HORA_ENTRADA below; a form using it must
    // leave the hour position unset in ImprimeCabecalho.
    s += o.semHoraTipo ? QStringLiteral("\n") : QStringLiteral(" DEVOLUCAO_CLIENTE.TIPO_NOTA,\n");
    // The two sources come out under different names, OBSERVACAO and OBSERVACOES. ImprimeAreaItens
    // reads OBSERVACOES, so this choice also decides which layouts can use it.
    s += o.observacaoDevolucao ? QStringLiteral("       DEVOLUCAO_CLIENTE.OBSERVACAO,") : QStringLiteral("       NOTA_ENTRADA.OBSERVACOES,");
    s += QStringLiteral(
        " NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA.NOTA_ENTRADA,\n"
        "       NOTA_ENTRADA.CODIGO_EMPRESA, NOTA_ENTRADA.CODIGO_FORNECEDOR, NOTA_ENTRADA.ESPECIE, NOTA_ENTRADA.SERIE,\n");
    // HORA_ENTRADA is the database's clock when the query runs, not a stored time, so a reprint
    // shows a new hour.
    s += o.semHoraTipo ? QStringLiteral("       NOTA_ENTRADA.DATA_ENTRADA,\n")
                       : QStringLiteral("       NOTA_ENTRADA.DATA_ENTRADA, TO_CHAR(LOCALTIMESTAMP(0), 'HH24:MI:SS') HORA_ENTRADA,\n");
    }
    s += QStringLiteral(
        "       NOTA_ENTRADA.DATA_EMISSAO, NOTA_ENTRADA.TOTAL_PRODUTOS, NOTA_ENTRADA.VALOR_TOTAL,\n"
        "       NOTA_ENTRADA.DESCONTOS DESCONTO, NOTA_ENTRADA.FRETE, NOTA_ENTRADA.DESPESAS_ACESSORIAS,\n");
    // The volume count is the sum of the returned quantities over all the notes of the return; a
    // numbered form carries a constant 0 under the same name, so ImprimeTransporte can read it
    // either way.
    if (o.numerada)
        s += QStringLiteral("       0 QUANTIDADE_VOLUMES,\n");
    else
        s += QStringLiteral(
        "       (SELECT SUM(DCI.QUANTIDADE)\n"
        "          FROM KALDO_VEN.DEVOLUCAO_CLIENTE_ITEM DCI, KALDO_VEN.DEVOLUCAO_CLIENTE_NOTA DCN\n"
        "         WHERE DCI.ID_DEVOLUCAO_CLIENTE_NOTA = DCN.ID_DEVOLUCAO_CLIENTE_NOTA\n"
        "           AND DCN.ID_DEVOLUCAO_CLIENTE = DEVOLUCAO_CLIENTE.ID_DEVOLUCAO_CLIENTE) QUANTIDADE_VOLUMES,\n");
    // Freight type is reduced to the form's two digits: 'C' becomes '1', and any other value, null
    // included, becomes '2'. RAZAO_SOCIAL_CLIENTE holds the entity code and name together, as in
    // "15 - NAME".
    s += QStringLiteral(
        "       NOTA_ENTRADA.ESPECIE_VOLUMES, NOTA_ENTRADA.SITUACAO, NOTA_ENTRADA.SEQUENCIAL_LANCAMENTO,\n"
        "       NOTA_ENTRADA.PESO_BRUTO, NOTA_ENTRADA.PESO_LIQUIDO,\n"
        "       CASE NOTA_ENTRADA.TIPO_FRETE WHEN 'C' THEN '1' ELSE '2' END TIPO_FRETE,\n"
        "       CLIENTE.CODIGO_CLIENTE, CLIENTE.SEQUENCIAL_MODELO_ROTULO, CLIENTE.SEQUENCIAL_REGIAO_VENDA,\n"
        "       CONCAT(ENTIDADE.CODIGO_ENTIDADE, ' - ', ENTIDADE.NOME) RAZAO_SOCIAL_CLIENTE,\n"
        "       CLIENTE.NOME_FANTAZIA, CLIENTE.E_MAIL, CLIENTE.FONE FONE_CLIENTE, CLIENTE.FAX FAX_CLIENTE,\n"
        "       CLIENTE.CEP_COBRANCA, CLIENTE.CIDADE_COBRANCA, CLIENTE.CAIXA_POSTAL,\n"
        "       CONCAT(CLIENTE.ENDERECO_COBRANCA, ' ', CLIENTE.NUMERO_COBRANCA) ENDERECO_COBRANCA,\n"
        "       CLIENTE.BAIRRO_COBRANCA, CLIENTE.UF_COBRANCA, CLIENTE.E_MAIL_COBRANCA, CLIENTE.FONE_COBRANCA,\n"
        "       CLIENTE.FAX_COBRANCA, CLIENTE.CAIXA_POSTAL_COBRANCA, CLIENTE.TIPO_PESSOA, CLIENTE.CGC_MATRIZ,\n"
        "       CLIENTE.CODIGO_CONTA_CONTABIL, CLIENTE.SUFRAMA, CLIENTE.LIMITE_CREDITO, CLIENTE.ID_ENTIDADE,\n"
        "       CLIENTE.PONTO_REFERENCIA, TIPO_CLIENTE.DESCRICAO RAMO_ATIVIDADE,\n");
    // The address columns keep the same names in both variants, so the printing code does not know
    // whether they came from the property or from the customer.
    s += SqlEnderecoCliente(comPropriedade);
    // Under METODO_C the tax number comes from the entity with its punctuation removed: TRANSLATE
    // drops the characters that have no counterpart, so 12.345.678/0001-90 becomes 12345678000190.
    // Otherwise it is the customer's CGC as stored. State 'EX' gives null in both cases. An entry
    // note without a carrier prints 'O PROPRIO', and the other carrier columns are then null
    // through the left join.
    s += QStringLiteral(
        "       CASE WHEN CONFIG_KALDO.CALCULO_FATURAMENTO = 'METODO_C'\n"
        "            THEN CASE WHEN ENTIDADE.UF = 'EX' THEN NULL\n"
        "                      ELSE TRANSLATE(ENTIDADE.CPF_CNPJ, '0123456789.-/', '0123456789') END\n"
        "            ELSE CASE WHEN CLIENTE.UF = 'EX' THEN NULL ELSE CLIENTE.CGC END END CGC_CLIENTE,\n"
        "       TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA,\n"
        "       CASE WHEN NOTA_ENTRADA.SEQUENCIAL_TRANSPORTADORA IS NULL THEN 'O PROPRIO'\n"
        "            ELSE TRANSPORTADORA.RAZAO_SOCIAL END RAZAO_SOCIAL_TRANSPORTADORA,\n"
        "       CASE WHEN TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA IS NOT NULL\n"
        "            THEN CONCAT(TRANSPORTADORA.ENDERECO, ' ', TRANSPORTADORA.NUMERO) END ENDERECO_TRANSPORTADORA,\n"
        "       TRANSPORTADORA.BAIRRO BAIRRO_TRANSPORTADORA, TRANSPORTADORA.CIDADE CIDADE_TRANSPORTADORA,\n"
        "       TRANSPORTADORA.CEP CEP_TRANSPORTADORA, TRANSPORTADORA.UF UF_TRANSPORTADORA,\n"
        "       TRANSPORTADORA.CGC CGC_TRANSPORTADORA, TRANSPORTADORA.INSCRICAO_ESTADUAL INSCRICAO_ESTADUAL_TRANSP,\n"
        "       TRANSPORTADORA.FONE FONE_TRANSPORTADORA, TRANSPORTADORA.FAX FAX_TRANSPORTADORA,\n"
        "       TRANSPORTADORA.PLACA_VEICULO,\n");
    // This column needs the ENTIDADE_TRANSPORTADORA join added further down under the same option;
    // one without the other breaks the statement or joins for nothing.
    if (o.tipoPessoaTransportadora) s += QStringLiteral("       ENTIDADE_TRANSPORTADORA.TIPO_ENTIDADE TIPO_PESSOA_TRANSP,\n");
    // The last column here ends without a comma because the substitution columns are optional; the
    // next block brings its own leading comma.
    s += QStringLiteral(
        "       KALDO_MAT.F_NATUREZA_OPERACAO(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) CODIGO_NATUREZA_OPERACAO,\n"
        "       NATUREZA_OPERACAO.NOME DESCRICAO_NATUREZA_OPERACAO,\n"
        "       KALDO_MAT.F_ALIQUOTA_ICMS(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) ALIQUOTA_ICMS,\n"
        "       KALDO_MAT.F_BASE_ICMS(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) BASE_ICMS,\n"
        "       KALDO_MAT.F_VALOR_ICMS(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) IMPOSTO_ICMS,\n"
        "       KALDO_MAT.F_VALOR_IPI(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) VALOR_TOTAL_IPI");
    // With semSubstituicao these two columns do not exist at all, and ImprimeTotais tests the same
    // option before reading them.
    if (!o.semSubstituicao)
        s += QStringLiteral(
            ",\n       KALDO_FIS.BASE_ICMS_SUBSTITUICAO_ENTR(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) BASE_ICMS_SUBSTITUICAO,\n"
            "       KALDO_FIS.VALOR_ICMS_SUBSTITUICAO_ENTR(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) IMPOSTO_ICMS_SUBSTITUICAO");
    s += QStringLiteral(
        "\n  FROM KALDO_VEN.DEVOLUCAO_CLIENTE\n"
        "  JOIN KALDO_MAT.NOTA_ENTRADA ON NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA = DEVOLUCAO_CLIENTE.SEQUENCIAL_NOTA_ENTRADA\n"
        "  JOIN KALDO_FIN.CLIENTE ON CLIENTE.CODIGO_CLIENTE = NOTA_ENTRADA.CODIGO_CLIENTE\n"
        "  JOIN KALDO_VEN.ENTIDADE ON ENTIDADE.ID_ENTIDADE = CLIENTE.ID_ENTIDADE\n"
        "  LEFT JOIN KALDO_VEN.TRANSPORTADORA\n"
        "    ON TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA = NOTA_ENTRADA.SEQUENCIAL_TRANSPORTADORA\n");
    // Has to follow the TRANSPORTADORA join, whose ID_ENTIDADE it uses, and stays a left join so
    // that a return without a carrier is kept.
    if (o.tipoPessoaTransportadora)
        s += QStringLiteral("  LEFT JOIN KALDO_VEN.ENTIDADE ENTIDADE_TRANSPORTADORA\n"
                            "    ON TRANSPORTADORA.ID_ENTIDADE = ENTIDADE_TRANSPORTADORA.ID_ENTIDADE\n");
    // CONFIG_KALDO is cross-joined for its calculation method, so it must hold exactly one row: an
    // empty table would suppress every return and a second row would print each one twice.
    s += QStringLiteral(
        "  LEFT JOIN KALDO_FIN.TIPO_CLIENTE ON TIPO_CLIENTE.SEQUENCIAL_TIPO_CLIENTE = CLIENTE.SEQUENCIAL_TIPO_CLIENTE\n"
        "  LEFT JOIN KALDO_MAT.NATUREZA_OPERACAO\n"
        "    ON NATUREZA_OPERACAO.CODIGO_NATUREZA_OPERACAO = KALDO_MAT.NATUREZA_DEVOLUCAO(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA)\n"
        "  CROSS JOIN KALDO.CONFIG_KALDO\n"
        " WHERE DEVOLUCAO_CLIENTE.ID_DEVOLUCAO_CLIENTE IN (SELECT NUMERO FROM KALDO.CLAUSULA_IN WHERE CHAVE = 0)\n"
        " ORDER BY DEVOLUCAO_CLIENTE.ID_DEVOLUCAO_CLIENTE");
    return s;
}

// Both variants give the same six column names and end in a comma, since SqlCabecalho continues
// the list after them. The casts give the bound parameters a type, which a bare parameter in a
// select list lacks. For a customer in state 'EX' the registration, postal code and state come out
// null; the property variant has no such rule.
QString SqlEnderecoCliente(bool comPropriedade) {
    QString s;
    if (comPropriedade)
        s += QStringLiteral(
            "       CAST(:ENDERECO_PROPRIEDADE AS varchar) ENDERECO_CLIENTE, CAST(:BAIRRO_PROPRIEDADE AS varchar) BAIRRO_CLIENTE,\n"
            "       CAST(:INSCRICAO_PRODUTOR AS varchar) INSCRICAO_ESTADUAL_CLIENTE,\n"
            "       CAST(:CIDADE_PROPRIEDADE AS varchar) CIDADE_CLIENTE, CAST(:CEP_PROPRIEDADE AS varchar) CEP_CLIENTE,\n"
            "       CAST(:UF_PROPRIEDADE AS varchar) UF_CLIENTE,\n");
    else
        s += QStringLiteral(
            "       CONCAT(CLIENTE.ENDERECO, ' ', CLIENTE.NUMERO) ENDERECO_CLIENTE, CLIENTE.BAIRRO BAIRRO_CLIENTE,\n"
            "       CASE WHEN CLIENTE.UF = 'EX' THEN NULL ELSE CLIENTE.INSCRICAO_ESTADUAL END INSCRICAO_ESTADUAL_CLIENTE,\n"
            "       CLIENTE.CIDADE CIDADE_CLIENTE, CASE WHEN CLIENTE.UF = 'EX' THEN NULL ELSE CLIENTE.CEP END CEP_CLIENTE,\n"
            "       CASE WHEN CLIENTE.UF = 'EX' THEN NULL ELSE CLIENTE.UF END UF_CLIENTE,\n");
    return s;
}

namespace {

// The returned products' tables and conditions.
QString OrigemItens() {
    // Shared by SqlItens and SqlItensProdutos, whose select lists rely on these unaliased table
    // names. The tax data come from the ITEM_GRUPO_ICMS row matching the product's group, the
    // region of the customer's state and the order category of the outgoing note. All conditions
    // are inner, so a returned item without such a row does not appear among the items.
    return QStringLiteral(
        "  FROM KALDO_VEN.DEVOLUCAO_CLIENTE_ITEM, KALDO_VEN.DEVOLUCAO_CLIENTE_NOTA, KALDO_VEN.PRODUTO,\n"
        "       KALDO_VEN.ITEM_SAIDA_PRODUTO, KALDO_MAT.NOTA_SAIDA, KALDO_FIN.CLIENTE, KALDO_MAT.ESTADO,\n"
        "       KALDO_VEN.GRUPO_ICMS, KALDO_VEN.ITEM_GRUPO_ICMS\n"
        " WHERE DEVOLUCAO_CLIENTE_ITEM.ID_DEVOLUCAO_CLIENTE_NOTA = DEVOLUCAO_CLIENTE_NOTA.ID_DEVOLUCAO_CLIENTE_NOTA\n"
        "   AND DEVOLUCAO_CLIENTE_NOTA.ID_DEVOLUCAO_CLIENTE = :ID_DEVOLUCAO_CLIENTE\n"
        "   AND PRODUTO.SEQUENCIAL_PRODUTO = DEVOLUCAO_CLIENTE_ITEM.SEQUENCIAL_PRODUTO\n"
        "   AND ITEM_SAIDA_PRODUTO.SEQUENCIAL_NOTA_SAIDA = DEVOLUCAO_CLIENTE_NOTA.SEQUENCIAL_NOTA_SAIDA\n"
        "   AND ITEM_SAIDA_PRODUTO.SEQUENCIAL_PRODUTO = DEVOLUCAO_CLIENTE_ITEM.SEQUENCIAL_PRODUTO\n"
        "   AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA = DEVOLUCAO_CLIENTE_NOTA.SEQUENCIAL_NOTA_SAIDA\n"
        "   AND CLIENTE.CODIGO_CLIENTE = NOTA_SAIDA.CODIGO_CLIENTE\n"
        "   AND ESTADO.UF = CLIENTE.UF\n"
        "   AND GRUPO_ICMS.SEQUENCIAL_GRUPO_ICMS = PRODUTO.SEQUENCIAL_GRUPO_ICMS\n"
        "   AND ITEM_GRUPO_ICMS.SEQUENCIAL_GRUPO_ICMS = GRUPO_ICMS.SEQUENCIAL_GRUPO_ICMS\n"
        "   AND ITEM_GRUPO_ICMS.DESTINO = ESTADO.CODIGO_REGIAO_UF\n"
        "   AND ITEM_GRUPO_ICMS.SEQUENCIAL_CATEGORIA_PEDIDO = NOTA_SAIDA.SEQUENCIAL_CATEGORIA_PEDIDO\n");
}

} // namespace

// Unites product rows, discount rows and, on request, body remarks into one result that
// ImprimeAreaItens walks from top to bottom. The text rows have a null CODIGO_PRODUTO, which is
// how the printer tells them apart, and which sorts them after the products because PostgreSQL
// puts nulls last. Discounts of type 'ES' are left out. The return id appears in each branch under
// the same parameter name.
QString SqlItens(const TOpcoesConsultas& o) {
    // Column 22 (24 with the IPI columns) only orders the text rows.
    QString s = Palavra("SELECT", o) + QStringLiteral(
        "DEVOLUCAO_CLIENTE_ITEM.ID_DEVOLUCAO_CLIENTE_ITEM ID_DEVOLUCAO_CLIENTE_ITEM,\n"
        "       DEVOLUCAO_CLIENTE_ITEM.ID_DEVOLUCAO_CLIENTE_NOTA, DEVOLUCAO_CLIENTE_ITEM.SEQUENCIAL_PRODUTO,\n"
        "       DEVOLUCAO_CLIENTE_ITEM.QUANTIDADE, DEVOLUCAO_CLIENTE_ITEM.VALOR_UNITARIO,\n"
        "       DEVOLUCAO_CLIENTE_ITEM.CODIGO_ALMOXARIFADO, DEVOLUCAO_CLIENTE_ITEM.SEQUENCIAL_CONTA_CORRENTE,\n"
        "       DEVOLUCAO_CLIENTE_ITEM.PESO, DEVOLUCAO_CLIENTE_ITEM.SEQUENCIAL_CONTA_CORRENTE_CANC,\n"
        "       CASE WHEN PRODUTO.CODIGO_UNIDADE_MEDIDA = 'KG'\n"
        "            THEN DEVOLUCAO_CLIENTE_ITEM.PESO * DEVOLUCAO_CLIENTE_ITEM.VALOR_UNITARIO\n"
        "            ELSE DEVOLUCAO_CLIENTE_ITEM.QUANTIDADE * DEVOLUCAO_CLIENTE_ITEM.VALOR_UNITARIO END VALOR_TOTAL_PRODUTO,\n"
        "       PRODUTO.CODIGO_PRODUTO, PRODUTO.DESCRICAO_FATURAMENTO DESCRICAO_PRODUTO, PRODUTO.CODIGO_UNIDADE_MEDIDA,\n"
        "       PRODUTO.CLASSIFICACAO_FISCAL, ITEM_GRUPO_ICMS.CODIGO_SITUACAO_TRIBUTARIA, ITEM_GRUPO_ICMS.OBSERVACAO,\n"
        "       PRODUTO.EMBALAGEM, ITEM_SAIDA_PRODUTO.DESCONTO, ITEM_GRUPO_ICMS.ALIQUOTA ALIQUOTA_ICMS,\n"
        "       NOTA_SAIDA.NOTA_SAIDA, 0 VALOR_DESCONTO, 0 ORDEM_DESCONTO\n") +
        OrigemItens() + QStringLiteral(
        "UNION ALL\n"
        "SELECT 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, CAST(NULL AS varchar),\n"
        "       CONCAT(CASE NSD.TIPO WHEN 'PR' THEN 'DESCONTO PROMOCIONAL.....:  '\n"
        "                            WHEN 'CO' THEN 'DESCONTO CONCEDIDO.......:  ' END,\n"
        "              TRIM(TO_CHAR(NSD.PERCENTUAL, '990.00')), '%'),\n"
        "       NULL, NULL, NULL, NULL, NULL, 0, 0, 0, NSD.VALOR, NSD.ID_NOTA_SAIDA_DESCONTO\n"
        "  FROM KALDO_MAT.NOTA_SAIDA_DESCONTO NSD, KALDO_VEN.DEVOLUCAO_CLIENTE_NOTA DCN\n"
        " WHERE NSD.SEQUENCIAL_NOTA_SAIDA = DCN.SEQUENCIAL_NOTA_SAIDA\n"
        "   AND DCN.ID_DEVOLUCAO_CLIENTE = :ID_DEVOLUCAO_CLIENTE\n"
        "   AND NSD.TIPO <> 'ES'\n") + (o.observacoesCorpo ? RamosObservacoesCorpo() : QString());
    // The IPI columns are put in by text replacement, so the search strings must match the
    // templates above to the blank and line break. If one stopped matching, its branch would keep
    // 22 columns while the others had 24, and the UNION would fail.
    if (o.ipi) {
        // After ALIQUOTA_ICMS in every branch.
        s.replace(QStringLiteral("ITEM_GRUPO_ICMS.ALIQUOTA ALIQUOTA_ICMS,\n"),
                  QStringLiteral("ITEM_GRUPO_ICMS.ALIQUOTA ALIQUOTA_ICMS,\n"
                                 "       ITEM_SAIDA_PRODUTO.VALOR_IPI, PRODUTO.ALIQUOTA_IPI,\n"));
        // The values move along with the new columns: the discount amount goes from position 21 to
        // 23 and its sort key from 22 to 24, which is why the ORDER BY below depends on the
        // option.
        s.replace(QStringLiteral("NULL, NULL, NULL, NULL, NULL, 0, 0, 0, NSD.VALOR"),
                  QStringLiteral("NULL, NULL, NULL, NULL, NULL, 0, 0, 0 VALOR_IPI, 0 ALIQUOTA_IPI, 0, NSD.VALOR"));
        // Acts only on the remark branches, when observacoesCorpo added them; their run of four
        // zeros followed by a line break occurs nowhere else in the statement.
        s.replace(QStringLiteral("NULL, 0, 0, 0, 0,\n"), QStringLiteral("NULL, 0, 0, 0 VALOR_IPI, 0 ALIQUOTA_IPI, 0, 0,\n"));
    }
    // The numbers are column positions: product code, item id, then the text rows' key. Text rows
    // tie on the first two, null and 0, so only the key puts them in order. A column added before
    // the key shifts these positions.
    if (!o.contaItens) return s + (o.ipi ? QStringLiteral(" ORDER BY 11, 1, 24") : QStringLiteral(" ORDER BY 11, 1, 22"));
    // Binary order, as the forms' sessions sorted; ties by the row's key.
    return QStringLiteral("SELECT I.*,        COUNT(1) Over() QTD_ITENS   FROM(") + s +
           QStringLiteral(") I  ORDER BY DESCRICAO_PRODUTO COLLATE \"C\", ID_DEVOLUCAO_CLIENTE_NOTA,"
                          " ID_DEVOLUCAO_CLIENTE_ITEM, ORDEM_DESCONTO");
}

// Reads products only, without discount or remark rows, in the order the items were entered. The
// leading DEVOLUCAO_CLIENTE_ITEM.* also brings in that table's own columns, so a column added
// there reaches the result by itself.
QString SqlItensProdutos(const TOpcoesConsultas& o) {
    // By default a product measured in KG is charged by weight: 3 pieces of 12.5 kg in all at 4,00
    // total 50,00. With totalPelaQuantidade the same row totals 12,00.
    const QString total =
        o.totalPelaQuantidade
            ? QStringLiteral("       DEVOLUCAO_CLIENTE_ITEM.QUANTIDADE * DEVOLUCAO_CLIENTE_ITEM.VALOR_UNITARIO VALOR_TOTAL_PRODUTO,\n")
            : QStringLiteral(
                  "       CASE WHEN PRODUTO.CODIGO_UNIDADE_MEDIDA = 'KG'\n"
                  "            THEN DEVOLUCAO_CLIENTE_ITEM.PESO * DEVOLUCAO_CLIENTE_ITEM.VALOR_UNITARIO\n"
                  "            ELSE DEVOLUCAO_CLIENTE_ITEM.QUANTIDADE * DEVOLUCAO_CLIENTE_ITEM.VALOR_UNITARIO END VALOR_TOTAL_PRODUTO,\n");
    return Palavra("SELECT", o) + QStringLiteral("DEVOLUCAO_CLIENTE_ITEM.*,\n") + total + QStringLiteral(
        "       PRODUTO.CODIGO_PRODUTO, PRODUTO.DESCRICAO_FATURAMENTO DESCRICAO_PRODUTO, PRODUTO.CODIGO_UNIDADE_MEDIDA,\n"
        "       PRODUTO.CLASSIFICACAO_FISCAL, ITEM_GRUPO_ICMS.CODIGO_SITUACAO_TRIBUTARIA, ITEM_GRUPO_ICMS.OBSERVACAO,\n"
        "       PRODUTO.EMBALAGEM, ITEM_SAIDA_PRODUTO.DESCONTO, ITEM_GRUPO_ICMS.ALIQUOTA ALIQUOTA_ICMS,\n") +
           (o.ipiDoItem ? QStringLiteral("       ITEM_SAIDA_PRODUTO.ALIQUOTA_IPI, \n"
                                         "       ITEM_SAIDA_PRODUTO.VALOR_IPI, \n")
                        : QString()) +
           QStringLiteral("       NOTA_SAIDA.NOTA_SAIDA\n") +
           OrigemItens() +
           QStringLiteral(" ORDER BY DEVOLUCAO_CLIENTE_ITEM.ID_DEVOLUCAO_CLIENTE_ITEM, PRODUTO.DESCRICAO_FATURAMENTO ");
}

// Lists the outgoing notes a return refers to, in link order; ImprimeNotasReferenciadas prints
// them from the top and may stop before the end.
QString SqlNotasReferenciadas(const TOpcoesConsultas& o) {
    return u' ' + Palavra("SELECT", o) + QStringLiteral(
        "NS.NOTA_SAIDA, NS.DATA_EMISSAO\n"
        "  FROM KALDO_MAT.NOTA_SAIDA NS, KALDO_VEN.DEVOLUCAO_CLIENTE_NOTA DCN\n"
        " WHERE NS.SEQUENCIAL_NOTA_SAIDA = DCN.SEQUENCIAL_NOTA_SAIDA\n"
        "   AND DCN.ID_DEVOLUCAO_CLIENTE = :ID_DEVOLUCAO_CLIENTE\n"
        " ORDER BY DCN.ID_DEVOLUCAO_CLIENTE_NOTA");
}

// The update happens inside the database function, so the SELECT has to be opened to take effect
// although its result is not read.
QString SqlMarcaImpressa(const TOpcoesConsultas& o) {
    return Palavra("SELECT", o) +
           QStringLiteral("kaldo_ven_pkg_devolucao_impressa.marca_impressa(:id_devolucao_cliente, :nota, :empresa)");
}

// Looks up the rural property first, because whether it exists decides the text of the header
// statement. One property serves the whole run: the parameters are bound once and apply to every
// return in the result. The statement made by montaSql must contain the six address parameters
// exactly when it is called with true, as SqlEnderecoCliente does. The returned query is already
// open.
std::unique_ptr<TQuery> AbreCabecalho(TComponent* Owner, const TOpcoesConsultas& sql,
                                      const std::function<QString(bool)>& montaSql) {
    auto propriedade = Consulta(SqlPropriedade(sql));
    propriedade->ParamByName(QStringLiteral("propriedade")).SetAsFloat(PropriedadeRural(Owner));
    propriedade->Open();
    // No matching property is a normal case: the customer's own address is then used and there is
    // nothing to bind.
    const bool comPropriedade = !propriedade->IsEmpty();
    auto cabecalho = Consulta(montaSql(comPropriedade));
    if (comPropriedade) {
        // Bound, never written into the statement.
        const std::pair<const char*, const char*> colunas[] = {
            {"ENDERECO_PROPRIEDADE", "endereco"}, {"BAIRRO_PROPRIEDADE", "bairro"},
            {"INSCRICAO_PRODUTOR", "inscricao_produtor"}, {"CIDADE_PROPRIEDADE", "cidade"},
            {"CEP_PROPRIEDADE", "cep"}, {"UF_PROPRIEDADE", "uf"}};
        for (const auto& [parametro, campo] : colunas)
            cabecalho->ParamByName(QString::fromLatin1(parametro)).SetAsString(Txt(propriedade.get(), campo));
    }
    cabecalho->Open();
    return cabecalho;
}

// Takes any statement whose first column is the company and which has the ID_DEVOLUCAO_CLIENTE
// parameter, as SqlEmpresa and SqlEmpresaMarcada do. A return without notes, or a null company on
// the first one, gives 0.
double EmpresaDaDevolucao(const QString& sql, double idDevolucao) {
    auto q = Consulta(sql);
    q->ParamByName(QStringLiteral("ID_DEVOLUCAO_CLIENTE")).SetAsFloat(idDevolucao);
    q->Open();
    if (q->IsEmpty() || q->Fields()[0]->IsNull()) return 0;
    return q->Fields()[0]->AsFloat();
}

// Works on whatever return DevolucaoCorrente gives, so the short form of Despacha depends on that
// state and not on an argument.
double EmpresaDevolucaoCorrente() { return EmpresaDaDevolucao(SqlEmpresa(), DevolucaoCorrente()); }

bool Despacha(TComponent* Owner, TRDprint* RD, std::initializer_list<std::pair<int, TProcedimentoDevolucao>> irmas) {
    return Despacha(EmpresaDevolucaoCorrente(), Owner, RD, irmas);
}

// Hands the job to the layout registered for the company. When one matches, control does not come
// back to the caller: Abort raises EAbort after the layout has finished. A return value therefore
// always means false, no match, and the caller goes on with its own form.
bool Despacha(double empresa, TComponent* Owner, TRDprint* RD,
              std::initializer_list<std::pair<int, TProcedimentoDevolucao>> irmas) {
    for (const auto& [codigo, irma] : irmas)
        if (empresa == codigo) {
            // The sister layout does the complete print run before Abort, so the caller's
            // remaining code must not be needed for it.
            irma(Owner, RD);
            Abort();
        }
    return false;
}

// Rejects the document being composed: output goes back to the last MarcaTrabalho and the job is
// closed, so the returns already laid out remain. The printer is closed before the message waits
// for the user. Abort then carries control out through ExecutaDevolucao, past the marking as
// printed.
void RecusaDocumento(TRDprint& rd) {
    rd.DescartaDesdeMarca();
    rd.Fechar();
    MessageDlg(QStringLiteral("A nota possui mais itens que o permitido!"), mtInformation, mbOKOnly);
    Abort();
}

void ImprimeAreaItens(TDocumento& d, const TAreaItens& a) {
    TRDprint& rd = d.rd;
    int ultima = 0;
    // A column of 0 or less means the form has no such box. Skipped texts do not move ultima, so
    // it holds the last line really printed on, which can differ from d.linha.
    auto put = [&](int linha, int coluna, const QString& texto) {
        if (coluna <= 0) return;
        rd.Imp(linha, coluna, texto);
        ultima = std::max(ultima, linha);
    };
    d.linha = a.linhaInicial;
    d.linhas = 0;
    TQuery* it = d.itens;
    for (it->First(); !it->Eof(); it->Next()) {
        ++d.linha;
        ++d.linhas;
        // The order of the tests matters: product rows may also carry an OBSERVACAO from their tax
        // group, so the product code has to be tested before the remark.
        const bool produto = !it->FieldByName(QStringLiteral("CODIGO_PRODUTO"))->IsNull();
        if (produto) {
            // The mask is built to the width of the form's box: larguraCodigo 6 gives "######". A
            // code of 0 comes out empty under such a mask.
            put(d.linha, a.codigo,
                PreencheEsquerda(FormatFloat(QString(a.larguraCodigo, u'#'), Num(it, "CODIGO_PRODUTO")), a.larguraCodigo));
            put(d.linha, a.descricao, Txt(it, "DESCRICAO_PRODUTO").left(40));
            put(d.linha, a.quantidade, PreencheEsquerda(FormatFloat(QStringLiteral("00#.###"), Num(it, "QUANTIDADE")), 7));
            put(d.linha, a.classificacao, Txt(it, "CLASSIFICACAO_FISCAL").left(5));
            put(d.linha, a.situacao, Txt(it, "CODIGO_SITUACAO_TRIBUTARIA"));
            put(d.linha, a.unidade, Txt(it, "CODIGO_UNIDADE_MEDIDA").left(3));
            put(d.linha, a.peso, PreencheEsquerda(FormatFloat(QStringLiteral("#,###,###.000"), Num(it, "PESO")), 7));
            put(d.linha, a.unitario, PreencheEsquerda(Moeda(Num(it, "VALOR_UNITARIO")), 10));
            put(d.linha, a.total, PreencheEsquerda(Moeda(Num(it, "VALOR_TOTAL_PRODUTO")), 10));
            put(d.linha, a.aliquota, FormatFloat(QStringLiteral("#0.0"), Num(it, "ALIQUOTA_ICMS")));
        } else if (!it->FieldByName(QStringLiteral("OBSERVACAO"))->IsNull()) {
            // Does not go through put, so ultima has to be brought up to date by hand afterwards.
            ImprimeLinhasTexto(rd, a.observacao, Txt(it, "OBSERVACAO"), d.linha);
            ultima = std::max(ultima, d.linha);
        } else {
            put(d.linha, a.descricaoDesconto, Txt(it, "DESCRICAO_PRODUTO").left(40));
            const double valor = Num(it, "VALOR_DESCONTO");
            // Text rows without an amount have 0 here and print only their description.
            if (valor > 0) put(d.linha, a.valorDesconto, PreencheEsquerda(FormatFloat(QStringLiteral("#,0.00;0"), valor), 10));
        }
    }
    ++d.linha;
    // OBSERVACOES is in the header only when SqlCabecalho ran without numerada and
    // observacaoDevolucao.
    QString corpo = JuntaLinhas(Txt(d.cabecalho, "OBSERVACOES")).trimmed();
    // Cuts by width, not at words: 130 characters at larguraCorpo 60 give lines of 60, 60 and 10.
    // The width must be positive, since the loop ends only when the pieces have used up the text.
    // Lines count towards the limit even if the form has no remark column.
    while (!corpo.isEmpty()) {
        ++d.linha;
        ++d.linhas;
        put(d.linha, a.colunaCorpo, corpo.left(a.larguraCorpo));
        corpo = corpo.mid(a.larguraCorpo);
    }
    // Two limits apply: the number of lines, where 20 of 20 pass and 21 are refused, and the
    // lowest line printed on, which is checked only if ultimaLinha is set. Nothing after this call
    // may rely on running, as the refusal aborts.
    if (d.linhas > a.limite || (a.ultimaLinha > 0 && ultima > a.ultimaLinha)) RecusaDocumento(rd);
}

// With numeroGeral the number prints as it is; otherwise it is filled to six digits, 1234 becoming
// 001234. A longer number is not cut.
void ImprimeNumero(const TDocumento& d, TPosicao p) {
    d.rd.ImpF(p.linha, p.coluna, d.numeroGeral ? FloatToStr(d.numero) : FormatFloat(QStringLiteral("000000"), d.numero),
              expandido);
}

void ImprimeCabecalho(const TDocumento& d, const TPosicoesCabecalho& p) {
    TRDprint& rd = d.rd;
    TDataSet* c = d.cabecalho;
    auto Imp = [](TRDprint& rd, TPosicao p, const QString& texto, unsigned estilo = 0) {
        if (p.linha > 0) leiaute::Imp(rd, p, texto, estilo);
    };
    // The number is printed before or after the "XX" mark according to which stands higher, so the
    // output runs down the page; on the same line the mark goes first.
    if (p.numero.linha < p.marca.linha) ImprimeNumero(d, p.numero);
    Imp(rd, p.marca, QStringLiteral("XX"));
    if (p.numero.linha >= p.marca.linha) ImprimeNumero(d, p.numero);
    Imp(rd, p.natureza, Txt(c, "DESCRICAO_NATUREZA_OPERACAO").left(40), p.estiloNatureza);
    Imp(rd, p.cfop, Txt(c, "CODIGO_NATUREZA_OPERACAO"));
    Imp(rd, p.cliente, Txt(c, "RAZAO_SOCIAL_CLIENTE"));
    Imp(rd, p.documento, d.documento);
    Imp(rd, p.emissao, leiaute::Data(c, "DATA_EMISSAO"));
    Imp(rd, p.endereco, Txt(c, "ENDERECO_CLIENTE"));
    Imp(rd, p.bairro, Txt(c, "BAIRRO_CLIENTE"));
    Imp(rd, p.cep, Txt(c, "CEP_CLIENTE"));
    Imp(rd, p.entrada, leiaute::Data(c, "DATA_ENTRADA"));
    Imp(rd, p.cidade, Txt(c, "CIDADE_CLIENTE"));
    Imp(rd, p.fone, Txt(c, "FONE_CLIENTE"));
    Imp(rd, p.uf, Txt(c, "UF_CLIENTE"));
    Imp(rd, p.inscricao, Txt(c, "INSCRICAO_ESTADUAL_CLIENTE"));
    // The test is repeated outside Imp because the argument would be read before Imp could skip
    // it, and HORA_ENTRADA is missing under numerada or semHoraTipo.
    if (p.hora.linha > 0) Imp(rd, p.hora, Txt(c, "HORA_ENTRADA"));
}

// Fills two rows of five boxes, c1 and c2 giving the columns from left to right; the array
// references accept exactly five entries. All amounts come from the header, none is summed from
// the printed items.
void ImprimeTotais(const TDocumento& d, int linha1, int linha2, const int (&c1)[5], const int (&c2)[5]) {
    TRDprint& rd = d.rd;
    TDataSet* c = d.cabecalho;
    rd.Imp(linha1, c1[0], Moeda(Num(c, "BASE_ICMS")));
    rd.Imp(linha1, c1[1], Moeda(Num(c, "IMPOSTO_ICMS")));
    // d.sql must be the options the header was opened with: under semSubstituicao the two columns
    // were never selected, so a fixed zero is printed in their place.
    rd.Imp(linha1, c1[2], d.sql.semSubstituicao ? QStringLiteral("0,00") : Moeda(Num(c, "BASE_ICMS_SUBSTITUICAO")));
    rd.Imp(linha1, c1[3], d.sql.semSubstituicao ? QStringLiteral("0,00") : Moeda(Num(c, "IMPOSTO_ICMS_SUBSTITUICAO")));
    rd.Imp(linha1, c1[4], Moeda(Num(c, "TOTAL_PRODUTOS")));
    rd.Imp(linha2, c2[0], Moeda(Num(c, "FRETE")));
    // This box has no column behind it and is a constant on every form that uses the routine.
    rd.Imp(linha2, c2[1], QStringLiteral("0,00"));
    rd.Imp(linha2, c2[2], Moeda(Num(c, "DESPESAS_ACESSORIAS")));
    rd.Imp(linha2, c2[3], Moeda(Num(c, "VALOR_TOTAL_IPI")));
    rd.Imp(linha2, c2[4], Moeda(Num(c, "VALOR_TOTAL")));
}

// Prints the carrier block from the header. A return without a carrier shows 'O PROPRIO' and
// otherwise empty carrier boxes. Unlike ImprimeCabecalho, it passes each position on unchecked, so
// the form should set them all; the two weight positions matter only when pesos is true.
void ImprimeTransporte(const TDocumento& d, const TPosicoesTransporte& p, bool pesos) {
    TRDprint& rd = d.rd;
    TDataSet* c = d.cabecalho;
    using leiaute::Imp;
    Imp(rd, p.transportadora, Txt(c, "RAZAO_SOCIAL_TRANSPORTADORA"));
    Imp(rd, p.tipoFrete, Txt(c, "TIPO_FRETE"));
    Imp(rd, p.placa, Txt(c, "PLACA_VEICULO"), comp12);
    Imp(rd, p.cgc, Txt(c, "CGC_TRANSPORTADORA"));
    Imp(rd, p.endereco, Txt(c, "ENDERECO_TRANSPORTADORA"));
    Imp(rd, p.cidade, Txt(c, "CIDADE_TRANSPORTADORA"));
    Imp(rd, p.uf, Txt(c, "UF_TRANSPORTADORA"));
    Imp(rd, p.inscricao, Txt(c, "INSCRICAO_ESTADUAL_TRANSP"));
    Imp(rd, p.volumes, Txt(c, "QUANTIDADE_VOLUMES"));
    Imp(rd, p.especie, Txt(c, "ESPECIE_VOLUMES"));
    if (!pesos) return;
    Imp(rd, p.pesoBruto, AlinhaDireita(FormatFloat(QStringLiteral("#,##0.000"), Num(c, "PESO_BRUTO")), 9));
    Imp(rd, p.pesoLiquido, AlinhaDireita(FormatFloat(QStringLiteral("#,##0.000"), Num(c, "PESO_LIQUIDO")), 9));
}

// Prints a title and below it one line per note, returning the number of note lines so the caller
// knows how far the block reached. With five notes and maximo 3, lines +1 to +3 are used, 3 is
// returned and the other two notes are left out without notice. Without notes not even the title
// is printed.
int ImprimeNotasReferenciadas(const TDocumento& d, TPosicao titulo, int maximo) {
    auto q = Consulta(SqlNotasReferenciadas(d.sql));
    q->ParamByName(QStringLiteral("ID_DEVOLUCAO_CLIENTE")).SetAsFloat(Num(d.cabecalho, "ID_DEVOLUCAO_CLIENTE"));
    q->Open();
    if (q->IsEmpty()) return 0;
    d.rd.Imp(titulo.linha, titulo.coluna, QStringLiteral("ENTRADA DEVOLUCAO REFERENTE A:"));
    int n = 0;
    for (; n < maximo && !q->Eof(); q->Next()) {
        ++n;
        d.rd.Imp(titulo.linha + n, titulo.coluna,
                 QStringLiteral("NOTA FISCAL Nro. ") + Txt(q.get(), "NOTA_SAIDA") + QStringLiteral(" EMITIDA EM: ") +
                     leiaute::Data(q.get(), "DATA_EMISSAO"));
    }
    return n;
}

// The usual case, with the standard header statement; layouts with their own header pass a builder
// to the longer form.
std::unique_ptr<TQuery> AbreCabecalho(TComponent* Owner, const TOpcoesConsultas& sql) {
    return AbreCabecalho(Owner, sql, [&](bool comPropriedade) { return SqlCabecalho(sql, comPropriedade); });
}

// Neither looks at the return's situation nor commits; both are left to the caller, as
// ExecutaDevolucao does around its own marking. Numero is the number printed on the form.
void MarcaImpressa(TDataSet* c, const TOpcoesConsultas& sql, double numero) {
    auto marca = Consulta(SqlMarcaImpressa(sql));
    marca->ParamByName(QStringLiteral("id_devolucao_cliente")).SetAsFloat(Num(c, "ID_DEVOLUCAO_CLIENTE"));
    marca->ParamByName(QStringLiteral("nota")).SetAsFloat(numero);
    marca->ParamByName(QStringLiteral("empresa")).SetAsFloat(Num(c, "CODIGO_EMPRESA"));
    marca->Open();
    marca->Close();
}

// Runs a whole job of one or more returns, each ending in its own commit or confirmation, so a
// failure leaves the earlier ones marked. The printer settings come before Abrir. An empty numera
// means the entry note already has its number. compoe draws the page and may change the
// TDocumento; the datasets it points to live only for that turn of the loop.
void ExecutaDevolucao(TComponent* Owner, TRDprint* RD, const TPaginaDevolucao& pagina, const TOpcoesConsultas& sql,
                      const std::function<void(TDocumento&)>& compoe, const TNumeraDevolucao& numera) {
    if (!RD) throw Exception(QStringLiteral("Impressora não informada"));
    TRDprint& rd = *RD;
    rd.SetFonteTamanhoPadrao(S20cpp);
    rd.SetTamanhoQteLPP(pagina.seisLinhas ? Seis : Oito);
    if (pagina.gerenciador) rd.SetUsaGerenciadorImpr(true);
    rd.SetTamanhoQteLinhas(pagina.linhas);
    rd.SetTamanhoQteColunas(pagina.colunas);
    rd.Abrir();
    if (pagina.setup) rd.Setup();   // the answer is not looked at
    try {
        auto cabecalho = AbreCabecalho(Owner, sql, [&](bool comPropriedade) { return SqlCabecalho(sql, comPropriedade); });
        TQuery* c = cabecalho.get();
        bool primeira = true;
        for (c->First(); !c->Eof(); c->Next()) {
            // Sets the point to which RecusaDocumento and the handler below go back, so it has to
            // come before anything of this return is numbered or printed.
            rd.MarcaTrabalho();
            // Before the page: a failure here drops nothing of the documents before.
            std::optional<TReservaNumeroNota> reserva;
            // numera may fill reserva, which then decides how this return is finished; without it
            // the number is the entry note's own.
            const double numero = numera ? numera(rd, c, reserva) : Num(c, "NOTA_ENTRADA");
            // The form feed comes between documents, not before the first, and only once the
            // number is obtained, so a failed numbering leaves no blank form.
            if (!primeira) rd.Novapagina();
            primeira = false;
            auto itens = Consulta(SqlItens(sql));
            itens->ParamByName(QStringLiteral("ID_DEVOLUCAO_CLIENTE")).SetAsFloat(Num(c, "ID_DEVOLUCAO_CLIENTE"));
            itens->Open();
            TDocumento d{rd, c, itens.get(), sql, 0, 0, numero, QString()};
            // An 'E' customer's empty document prints the CPF mask.
            const QString tipo = Txt(c, "TIPO_PESSOA");
            d.documento = leiaute::NumeroFiscal(Txt(c, "CGC_CLIENTE"), tipo == QLatin1String("E") ? QStringLiteral("F") : tipo);
            compoe(d);
            // The situation is taken either from the entry note or from the return itself, as the
            // form requires; the header selects both under different names.
            const QString situacao = Txt(c, pagina.marcaPelaNota ? "SITUACAO" : "SITUACAO_DEVOLUCAO");
            // Situations 'I' and 'C' are left alone, so printing such a return again changes
            // nothing in the database here.
            if (situacao != QLatin1String("I") && situacao != QLatin1String("C")) {
                auto marca = Consulta(SqlMarcaImpressa(sql));
                marca->ParamByName(QStringLiteral("id_devolucao_cliente")).SetAsFloat(Num(c, "ID_DEVOLUCAO_CLIENTE"));
                // Uses d.numero and not numero, so a number changed by compoe is the one recorded.
                marca->ParamByName(QStringLiteral("nota")).SetAsFloat(d.numero);
                marca->ParamByName(QStringLiteral("empresa")).SetAsFloat(Num(c, "CODIGO_EMPRESA"));
                marca->Open();
                marca->Close();
                // Without a reservation the mark is committed here, before the next return starts.
                // With one, the commit is not made here and the work is finished by Confirma.
                if (!reserva) marca->Database()->CommitPoint();
            }
            // Runs also for a return that was not marked, and only after the page is composed; an
            // exception before this point leaves the reservation unconfirmed.
            if (reserva) reserva->Confirma();
        }
        c->Close();
    } catch (const EAbort&) {
        // An abort passes through without touching the printer, because RecusaDocumento has
        // already discarded the document and closed the job. Code in compoe that calls Abort
        // itself has to do the same first.
        throw;
    } catch (...) {
        // For any other error the unfinished document is dropped and the job closed with the
        // earlier ones in it; the test avoids closing a printer that is no longer open.
        if (rd.Aberto()) {
            rd.DescartaDesdeMarca();
            rd.Fechar();
        }
        throw;
    }
    rd.Fechar();
}

// Starts from the standard header without hour, note type and substitution columns and exchanges
// two pieces of its text. The remark is now the return's and comes out as OBSERVACAO, and the
// validity date of the SUFRAMA registration is added.
QString SqlCabecalhoSuframa(bool comPropriedade) {
    TOpcoesConsultas o;
    o.semHoraTipo = true;
    o.semSubstituicao = true;
    QString s = SqlCabecalho(o, comPropriedade);
    const QString observacoes = QStringLiteral("NOTA_ENTRADA.OBSERVACOES,");
    const QString suframa = QStringLiteral("CLIENTE.SUFRAMA,");
    // The replacements depend on the exact wording in SqlCabecalho. The assertion catches a
    // changed or repeated piece, but only in builds where Q_ASSERT is active.
    Q_ASSERT(s.count(observacoes) == 1 && s.count(suframa) == 1);
    s.replace(observacoes, QStringLiteral("DEVOLUCAO_CLIENTE.OBSERVACAO,"));
    s.replace(suframa, QStringLiteral("CLIENTE.SUFRAMA, CLIENTE.DATA_VALIDADE_SUFRAMA,"));
    return s;
}

// Variant of the item query that prefers the order's billing description and unit to the
// product's. DISTINCT covers only the product branch and removes identical rows when several order
// lines match the same product. The reverse nature code prints a decimal only if it has one: 1202
// stays 1202, 1202.5 keeps its digit. Discount amounts travel in VALOR_TOTAL_PRODUTO, with
// VALOR_DESCONTO 0, unlike SqlItens. A SUFRAMA line appears per note whose order category
// validates it and whose registration was still valid on the issue date.
QString SqlItensPedido() {
    // Columns 24 and 25 only order the text rows: discount lines, then SUFRAMA lines, each by key.
    return QStringLiteral(
        "SELECT DISTINCT DEVOLUCAO_CLIENTE_ITEM.ID_DEVOLUCAO_CLIENTE_ITEM, DEVOLUCAO_CLIENTE_ITEM.ID_DEVOLUCAO_CLIENTE_NOTA,\n"
        "       DEVOLUCAO_CLIENTE_ITEM.SEQUENCIAL_PRODUTO, DEVOLUCAO_CLIENTE_ITEM.QUANTIDADE, DEVOLUCAO_CLIENTE_ITEM.VALOR_UNITARIO,\n"
        "       DEVOLUCAO_CLIENTE_ITEM.CODIGO_ALMOXARIFADO, DEVOLUCAO_CLIENTE_ITEM.SEQUENCIAL_CONTA_CORRENTE,\n"
        "       DEVOLUCAO_CLIENTE_ITEM.PESO, DEVOLUCAO_CLIENTE_ITEM.SEQUENCIAL_CONTA_CORRENTE_CANC,\n"
        "       CASE WHEN COALESCE(ITEM_PEDIDO.UNIDADE_MEDIDA_FATURAMENTO, PRODUTO.CODIGO_UNIDADE_MEDIDA) = 'KG'\n"
        "            THEN DEVOLUCAO_CLIENTE_ITEM.PESO * DEVOLUCAO_CLIENTE_ITEM.VALOR_UNITARIO\n"
        "            ELSE DEVOLUCAO_CLIENTE_ITEM.QUANTIDADE * DEVOLUCAO_CLIENTE_ITEM.VALOR_UNITARIO END VALOR_TOTAL_PRODUTO,\n"
        "       PRODUTO.CODIGO_PRODUTO,\n"
        "       COALESCE(ITEM_PEDIDO.DESCRICAO_FATURAMENTO, PRODUTO.DESCRICAO_FATURAMENTO) DESCRICAO_PRODUTO,\n"
        "       COALESCE(ITEM_SAIDA_PRODUTO.CODIGO_UNIDADE_MEDIDA, PRODUTO.CODIGO_UNIDADE_MEDIDA) CODIGO_UNIDADE_MEDIDA,\n"
        "       CASE WHEN MOD(TRUNC(NA.CODIGO_NATUREZA_REVERSA * 10), 10) = 0\n"
        "            THEN TO_CHAR(NA.CODIGO_NATUREZA_REVERSA, '9999')\n"
        "            ELSE TO_CHAR(NA.CODIGO_NATUREZA_REVERSA, '9999.9') END CODIGO_NATUREZA_OPERACAO,\n"
        "       CF.CODIGO_CLASSIFICACAO CLASSIFICACAO_FISCAL, NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA,\n"
        "       ITEM_GRUPO_ICMS.CODIGO_SITUACAO_TRIBUTARIA, ITEM_GRUPO_ICMS.OBSERVACAO, ITEM_GRUPO_ICMS.ALIQUOTA ALIQUOTA_ICMS,\n"
        "       PRODUTO.EMBALAGEM, ITEM_SAIDA_PRODUTO.DESCONTO, NOTA_SAIDA.NOTA_SAIDA, 0 VALOR_DESCONTO,\n"
        "       0 ORDEM_TEXTO, 0 CHAVE_TEXTO\n"
        "  FROM KALDO_VEN.DEVOLUCAO_CLIENTE_ITEM\n"
        "  JOIN KALDO_VEN.DEVOLUCAO_CLIENTE_NOTA\n"
        "    ON DEVOLUCAO_CLIENTE_NOTA.ID_DEVOLUCAO_CLIENTE_NOTA = DEVOLUCAO_CLIENTE_ITEM.ID_DEVOLUCAO_CLIENTE_NOTA\n"
        "  JOIN KALDO_VEN.PRODUTO ON PRODUTO.SEQUENCIAL_PRODUTO = DEVOLUCAO_CLIENTE_ITEM.SEQUENCIAL_PRODUTO\n"
        "  JOIN KALDO_VEN.ITEM_SAIDA_PRODUTO\n"
        "    ON ITEM_SAIDA_PRODUTO.SEQUENCIAL_NOTA_SAIDA = DEVOLUCAO_CLIENTE_NOTA.SEQUENCIAL_NOTA_SAIDA\n"
        "   AND ITEM_SAIDA_PRODUTO.SEQUENCIAL_PRODUTO = DEVOLUCAO_CLIENTE_ITEM.SEQUENCIAL_PRODUTO\n"
        "  JOIN KALDO_MAT.NOTA_SAIDA ON NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA = DEVOLUCAO_CLIENTE_NOTA.SEQUENCIAL_NOTA_SAIDA\n"
        "  JOIN KALDO_FIN.CLIENTE ON CLIENTE.CODIGO_CLIENTE = NOTA_SAIDA.CODIGO_CLIENTE\n"
        "  JOIN KALDO_MAT.ESTADO ON ESTADO.UF = CLIENTE.UF\n"
        "  JOIN KALDO_VEN.GRUPO_ICMS ON GRUPO_ICMS.SEQUENCIAL_GRUPO_ICMS = PRODUTO.SEQUENCIAL_GRUPO_ICMS\n"
        "  JOIN KALDO_VEN.ITEM_GRUPO_ICMS\n"
        "    ON ITEM_GRUPO_ICMS.SEQUENCIAL_GRUPO_ICMS = GRUPO_ICMS.SEQUENCIAL_GRUPO_ICMS\n"
        "   AND ITEM_GRUPO_ICMS.DESTINO = ESTADO.CODIGO_REGIAO_UF\n"
        "   AND ITEM_GRUPO_ICMS.SEQUENCIAL_CATEGORIA_PEDIDO = NOTA_SAIDA.SEQUENCIAL_CATEGORIA_PEDIDO\n"
        "  JOIN KALDO_VEN.ITEM_PEDIDO\n"
        "    ON ITEM_PEDIDO.SEQUENCIAL_PEDIDO = NOTA_SAIDA.SEQUENCIAL_PEDIDO\n"
        "   AND COALESCE(ITEM_PEDIDO.SEQUENCIAL_PRODUTO_FATURAMENTO, ITEM_PEDIDO.SEQUENCIAL_PRODUTO) = ITEM_SAIDA_PRODUTO.SEQUENCIAL_PRODUTO\n"
        "  JOIN KALDO_MAT.NATUREZA_OPERACAO NA ON NA.CODIGO_NATUREZA_OPERACAO = ITEM_GRUPO_ICMS.CODIGO_NATUREZA_OPERACAO\n"
        "  LEFT JOIN KALDO_FIS.CLASSIFICACAO_FISCAL CF ON CF.ID_CLASSIFICACAO_FISCAL = PRODUTO.ID_CLASSIFICACAO_FISCAL\n"
        " WHERE DEVOLUCAO_CLIENTE_NOTA.ID_DEVOLUCAO_CLIENTE = :ID_DEVOLUCAO_CLIENTE\n"
        "UNION ALL\n"
        "SELECT NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NSD.VALOR, NULL,\n"
        "       CONCAT(CASE NSD.TIPO WHEN 'PR' THEN 'DESCONTO PROMOCIONAL.....:  '\n"
        "                            WHEN 'CO' THEN 'DESCONTO CONCEDIDO.......:  '\n"
        "                            WHEN 'SF' THEN 'DESCONTO DE ' END,\n"
        "              TRIM(CONCAT(TO_CHAR(NSD.PERCENTUAL, '990.00'), '% ',\n"
        "                          CASE WHEN NSD.TIPO = 'SF' THEN '(Art. 84 do anexo I do RICMS)' END))),\n"
        "       NULL, NULL, NULL, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, NSD.ID_NOTA_SAIDA_DESCONTO\n"
        "  FROM KALDO_MAT.NOTA_SAIDA_DESCONTO NSD\n"
        "  JOIN KALDO_VEN.DEVOLUCAO_CLIENTE_NOTA DCN ON DCN.SEQUENCIAL_NOTA_SAIDA = NSD.SEQUENCIAL_NOTA_SAIDA\n"
        " WHERE DCN.ID_DEVOLUCAO_CLIENTE = :ID_DEVOLUCAO_CLIENTE\n"
        "   AND NSD.TIPO <> 'ES'\n"
        "UNION ALL\n"
        "SELECT NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,\n"
        "       CONCAT('Cod. Suframa: ', C.SUFRAMA),\n"
        "       NULL, NULL, NULL, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 2, DCN.ID_DEVOLUCAO_CLIENTE_NOTA\n"
        "  FROM KALDO_VEN.DEVOLUCAO_CLIENTE_NOTA DCN\n"
        "  JOIN KALDO_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = DCN.SEQUENCIAL_NOTA_SAIDA\n"
        "  JOIN KALDO_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO\n"
        "  JOIN KALDO_FIN.CLIENTE C ON C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE\n"
        "  JOIN KALDO_VEN.CATEGORIA_PEDIDO CP ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO\n"
        " WHERE DCN.ID_DEVOLUCAO_CLIENTE = :ID_DEVOLUCAO_CLIENTE\n"
        "   AND CP.VALIDA_SUFRAMA = 1\n"
        "   AND C.SUFRAMA IS NOT NULL AND C.SUFRAMA <> ''\n"
        "   AND C.DATA_VALIDADE_SUFRAMA >= NS.DATA_EMISSAO\n"
        " ORDER BY 11, 1, 24, 25");
}

} // namespace kaldo::devolucao

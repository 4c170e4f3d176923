/*
 * Composes the SELECT texts for both grids: Pedidos lists orders that are in no load list yet,
 * PedidoRomaneio those of one load list. Both wrap an inner select in TMP, so that the outer level
 * can filter, sort and number by computed columns. The inner column list is glued from shared
 * fragments that end in a comma, and FreteLocalPeso, which has none, must close it right before
 * Juncoes adds the FROM part. The flags also decide which named parameters a text contains, so the
 * caller has to bind to match them.
 */
#include "invoicing/load_list_building/U_Adiciona_Pedido_Romaneio_SQL.h"

namespace kaldo::adiciona_pedido_sql {

namespace {

// The order's own columns the screens read (its stored VALOR_TOTAL gives way
// to the computed one).
const char* kColunasPedido =
    "PEDIDO.SEQUENCIAL_PEDIDO, PEDIDO.NUMERO_PEDIDO, PEDIDO.CODIGO_EMPRESA, PEDIDO.CODIGO_CLIENTE,\n"
    "       PEDIDO.CODIGO_REPRESENTANTE, PEDIDO.DATA_EMISSAO, PEDIDO.DATA_ENTREGA, PEDIDO.SITUACAO, PEDIDO.FECHADO,\n"
    "       PEDIDO.CODIGO_MODALIDADE_FRETE, PEDIDO.TIPO_FRETE, PEDIDO.SEQUENCIAL_REGIAO_VENDA,\n"
    "       PEDIDO.SEQUENCIAL_ROMANEIO, PEDIDO.ORDEM_CARREGAMENTO, PEDIDO.USUARIO_DIGITACAO, PEDIDO.ID_EQUIPE_VENDA,\n"
    "       PEDIDO.SEQUENCIAL_CATEGORIA_PEDIDO, PEDIDO.ID_ESPECIE_COBRANCA, PEDIDO.USUARIO_INCLUSAO_ROMANEIO,\n"
    "       PEDIDO.DATA_INCLUSAO_ROMANEIO,\n";

// Uses the table aliases that Juncoes defines, so a join removed there breaks these columns. The
// trailing comma requires another column after this fragment.
QString Descricoes() {
    return QStringLiteral(
        "       ENTIDADE.CPF_CNPJ CGC_CLIENTE, ENTIDADE.NOME RAZAO_SOCIAL_CLIENTE, ENTIDADE.FANTASIA, ENTIDADE.BAIRRO,\n"
        "       SITUACAO_CLIENTE.SEQUENCIAL_SITUACAO_CLIENTE, SITUACAO_CLIENTE.DESCRICAO DESCRICAO_SITUACAO_CLIENTE,\n"
        "       TABELA_PRECO.NUMERO_TABELA, TABELA_PRECO.DESCRICAO DESCRICAO_TABELA_PRECO,\n"
        "       CONDICAO_PAGAMENTO.CODIGO_CONDICAO_PAGAMENTO, CONDICAO_PAGAMENTO.DESCRICAO DESCRICAO_CONDICAO_PAGAMENTO,\n"
        "       REPRESENTANTE.RAZAO_SOCIAL RAZAO_SOCIAL_REPRESENTANTE, ESPECIE_COBRANCA.DESCRICAO DESCRICAO_ESPECIE_COBRANCA,\n"
        "       CATEGORIA_PEDIDO.DESCRICAO DESCRICAO_CATEGORIA, CEP.CEP, CIDADE.NOME CIDADE, CIDADE.UF,\n");
}

// The item value brought to 2 places. `unidade` is the product's unit test;
// `semQuantidadeExpedida` what an item without shipped quantity counts.
QString ValorTotal(const QString& unidade, const QString& semExpedido) {
    // Rounds each item before adding: two items of 1.006 give 2.02, not 2.01. For type 'U' with
    // unit KG, 3 pieces of 12.5 gross weight at 4.00 count 150.00. Other 'U' items count the
    // shipped quantity, and with none shipped the %2 fallback. With NULL as fallback SUM skips
    // such an item, and an order made up of them alone has a null VALOR_TOTAL.
    return QStringLiteral(
               "       (SELECT SUM(ROUND(CASE WHEN ITEM_PEDIDO.TIPO_UNIDADE_MEDIDA = 'U' THEN\n"
               "                           CASE WHEN %1 = 'KG'\n"
               "                                THEN ITEM_PEDIDO.QUANTIDADE * PRODUTO.PESO_BRUTO * ITEM_PEDIDO.VALOR_UNITARIO\n"
               "                                ELSE CASE WHEN COALESCE(ITEM_PEDIDO.QUANTIDADE_EXPEDIDO, 0) <> 0\n"
               "                                          THEN ITEM_PEDIDO.QUANTIDADE_EXPEDIDO\n"
               "                                          ELSE %2 END * ITEM_PEDIDO.VALOR_UNITARIO END\n"
               "                         ELSE ITEM_PEDIDO.QUANTIDADE * ITEM_PEDIDO.VALOR_UNITARIO END, 2))\n"
               "          FROM KALDO_VEN.ITEM_PEDIDO ITEM_PEDIDO\n"
               "          JOIN KALDO_VEN.PRODUTO PRODUTO ON PRODUTO.SEQUENCIAL_PRODUTO = ITEM_PEDIDO.SEQUENCIAL_PRODUTO\n"
               "         WHERE ITEM_PEDIDO.SEQUENCIAL_PEDIDO = PEDIDO.SEQUENCIAL_PEDIDO) VALOR_TOTAL,\n")
        .arg(unidade, semExpedido);
}

// A marchant order: its representative's commission is of composition "R"
// and the representative is its customer's own entity.
const char* kMarchant =
    "  JOIN KALDO_FIN.REPRESENTANTE MR ON MR.CODIGO_REPRESENTANTE = M.CODIGO_REPRESENTANTE\n"
    "  JOIN KALDO_FIN.TIPO_COMISSAO MT ON MT.ID_TIPO_COMISSAO = MR.ID_TIPO_COMISSAO\n"
    "  JOIN KALDO_FIN.CLIENTE MC ON MC.CODIGO_CLIENTE = M.CODIGO_CLIENTE\n";

// Last fragment of the column list, hence no comma at its end. The order's own delivery place wins
// when its row is found; otherwise the address comes from the customer's ENTIDADE. A TIPO_FRETE
// other than 'C' or 'F' leaves FRETE null.
QString FreteLocalPeso() {
    return QStringLiteral(
        "       CASE PEDIDO.TIPO_FRETE WHEN 'C' THEN 'CIF' WHEN 'F' THEN 'FOB' END FRETE,\n"
        "       CASE WHEN LOCAL_ENTREGA.SEQUENCIAL_LOCAL_ENTREGA IS NOT NULL\n"
        "            THEN concat(LOCAL_ENTREGA.ENDERECO, ' - ', LOCAL_ENTREGA.NUMERO, ' ,', LOCAL_ENTREGA.CIDADE)\n"
        "            ELSE concat(ENTIDADE.ENDERECO, ' - ', ENTIDADE.NUMERO, ' ,', ENTIDADE.CIDADE) END LOCAL_ENTREGA,\n"
        "       KALDO_VEN.CALCULA_PESO_ITENS_PEDIDO(PEDIDO.SEQUENCIAL_PEDIDO) PESO_TOTAL_PEDIDO\n");
}

// With internas an order lacking one of the switched rows drops out; without it the order stays
// with null descriptions. ESPECIE_COBRANCA and ENTIDADE are joined inner in both cases, so an
// order must have a billing kind and a customer with an entity to appear. The sequence matters, as
// each join may use only aliases before it: ENTIDADE needs CLIENTE, and CIDADE needs CEP, which
// needs ENTIDADE.
QString Juncoes(bool internas, bool equipe, bool situacaoInterna) {
    const QString j = internas ? QStringLiteral("  JOIN") : QStringLiteral("  LEFT JOIN");
    QString s = QStringLiteral("  FROM KALDO_VEN.PEDIDO PEDIDO\n");
    s += j + QStringLiteral(" KALDO_FIN.REPRESENTANTE REPRESENTANTE ON REPRESENTANTE.CODIGO_REPRESENTANTE = PEDIDO.CODIGO_REPRESENTANTE\n");
    s += j + QStringLiteral(" KALDO_VEN.TABELA_PRECO TABELA_PRECO ON TABELA_PRECO.SEQUENCIAL_TABELA_PRECO = PEDIDO.SEQUENCIAL_TABELA_PRECO\n");
    s += j + QStringLiteral(" KALDO_VEN.CONDICAO_PAGAMENTO CONDICAO_PAGAMENTO\n"
                            "    ON CONDICAO_PAGAMENTO.SEQUENCIAL_CONDICAO_PAGAMENTO = PEDIDO.SEQUENCIAL_CONDICAO_PAGAMENTO\n");
    s += j + QStringLiteral(" KALDO_VEN.CATEGORIA_PEDIDO CATEGORIA_PEDIDO\n"
                            "    ON CATEGORIA_PEDIDO.SEQUENCIAL_CATEGORIA_PEDIDO = PEDIDO.SEQUENCIAL_CATEGORIA_PEDIDO\n");
    s += QStringLiteral("  JOIN KALDO_FIN.ESPECIE_COBRANCA ESPECIE_COBRANCA ON ESPECIE_COBRANCA.ID_ESPECIE_COBRANCA = PEDIDO.ID_ESPECIE_COBRANCA\n");
    s += j + QStringLiteral(" KALDO_FIN.CLIENTE CLIENTE ON CLIENTE.CODIGO_CLIENTE = PEDIDO.CODIGO_CLIENTE\n");
    s += QStringLiteral("  JOIN KALDO_VEN.ENTIDADE ENTIDADE ON ENTIDADE.ID_ENTIDADE = CLIENTE.ID_ENTIDADE\n");
    // Joined just for the team list, whose filter reads CODIGO_EQUIPE_VENDA. In the region list
    // this inner join would drop orders without a team.
    if (equipe)
        s += QStringLiteral("  JOIN KALDO_VEN.EQUIPE_VENDA EQUIPE_VENDA ON EQUIPE_VENDA.ID_EQUIPE_VENDA = PEDIDO.ID_EQUIPE_VENDA\n");
    s += (situacaoInterna ? QStringLiteral("  JOIN") : QStringLiteral("  LEFT JOIN")) +
         QStringLiteral(" KALDO_FIN.SITUACAO_CLIENTE SITUACAO_CLIENTE\n"
                        "    ON SITUACAO_CLIENTE.SEQUENCIAL_SITUACAO_CLIENTE = CLIENTE.SEQUENCIAL_SITUACAO_CLIENTE\n");
    // These rows are optional: an order without postal code, city, delivery place or commission
    // type is kept with nulls in their columns.
    s += QStringLiteral(
        "  LEFT JOIN KALDO_FIN.CEP CEP ON CEP.CEP = ENTIDADE.CEP\n"
        "  LEFT JOIN KALDO_FIN.CIDADE CIDADE ON CIDADE.CODIGO_CIDADE = CEP.CODIGO_CIDADE\n"
        "  LEFT JOIN KALDO_FIN.LOCAL_ENTREGA LOCAL_ENTREGA ON LOCAL_ENTREGA.SEQUENCIAL_LOCAL_ENTREGA = PEDIDO.SEQUENCIAL_LOCAL_ENTREGA\n"
        "  LEFT JOIN KALDO_FIN.TIPO_COMISSAO TIPO_COMISSAO ON TIPO_COMISSAO.ID_TIPO_COMISSAO = REPRESENTANTE.ID_TIPO_COMISSAO\n");
    return s;
}

} // namespace

// Any familia other than Equipe takes the region branch. Bound in each text are :CODIGO_EMPRESA,
// the team or region parameter, :DATA and :DATA_FINAL; the others depend on filtroData and
// carregamento.
QString Pedidos(Familia familia, bool filtroData, bool carregamento) {
    const bool equipe = familia == Familia::Equipe;
    const QString prg = carregamento ? QStringLiteral("6544") : QStringLiteral("0231");
    QString s = QStringLiteral("SELECT /*PRG# %1*/ TMP.*\n  FROM (SELECT ").arg(prg);
    s += QString::fromLatin1(kColunasPedido);
    s += Descricoes();
    // The fallback decides how an unshipped order is valued: 10 units at 2.00, not weighed in KG,
    // give 20.00 without loading order and null with it. The outer minimum test lets the null
    // pass.
    s += carregamento ? ValorTotal(QStringLiteral("PRODUTO.CODIGO_UNIDADE_MEDIDA"), QStringLiteral("NULL"))
                      : ValorTotal(QStringLiteral("COALESCE(PRODUTO.CODIGO_UNIDADE_PESO, PRODUTO.CODIGO_UNIDADE_MEDIDA)"),
                                   QStringLiteral("ITEM_PEDIDO.QUANTIDADE"));
    // MAX gives a single value even with several rows for the representative and billing kind, and
    // no row at all means a minimum of 0.
    s += QStringLiteral(
        "       COALESCE((SELECT MAX(ECR.PEDIDO_MINIMO) FROM KALDO_FIN.ESPECIE_COBRANCA_REPRES ECR\n"
        "                  WHERE ECR.CODIGO_REPRESENTANTE = PEDIDO.CODIGO_REPRESENTANTE\n"
        "                    AND ECR.ID_ESPECIE_COBRANCA = PEDIDO.ID_ESPECIE_COBRANCA), 0) PEDIDO_MINIMO,\n"
        "       TIPO_COMISSAO.COMPOSICAO,\n");
    if (!carregamento)
        s += QStringLiteral("       CASE TIPO_COMISSAO.COMPOSICAO WHEN 'S' THEN 'Padrão' WHEN 'O' THEN 'Sobre Preço'\n"
                            "            WHEN 'R' THEN 'Repasse' WHEN 'M' THEN 'Margem' END DESCRICAO_COMPOSICAO,\n");
    // Counts, for each order row, the marchant orders of the same company and issue date that are
    // not cancelled and are in no load list. M is the counted order, PEDIDO the row being listed.
    s += QStringLiteral("       (SELECT COUNT(*) FROM KALDO_VEN.PEDIDO M\n") + QString::fromLatin1(kMarchant) +
         QStringLiteral("         WHERE M.CODIGO_EMPRESA = PEDIDO.CODIGO_EMPRESA AND M.DATA_EMISSAO = PEDIDO.DATA_EMISSAO\n"
                        "           AND M.SITUACAO <> 'C' AND M.SEQUENCIAL_ROMANEIO IS NULL\n"
                        "           AND MT.COMPOSICAO = 'R' AND MR.ID_ENTIDADE = MC.ID_ENTIDADE\n");
    // The count is narrowed to the row's team or region. Without loading order the delivery date
    // must match as well, for a team only under the date filter, for a region in both cases.
    if (equipe) {
        s += QStringLiteral("           AND M.ID_EQUIPE_VENDA = PEDIDO.ID_EQUIPE_VENDA\n");
        if (filtroData && !carregamento) s += QStringLiteral("           AND M.DATA_ENTREGA = PEDIDO.DATA_ENTREGA\n");
    } else {
        s += QStringLiteral("           AND M.SEQUENCIAL_REGIAO_VENDA = PEDIDO.SEQUENCIAL_REGIAO_VENDA\n");
        if (!carregamento) s += QStringLiteral("           AND M.DATA_ENTREGA = PEDIDO.DATA_ENTREGA\n");
    }
    s += QStringLiteral("       ) QTDE_MARCHANT,\n");
    s += FreteLocalPeso();
    s += Juncoes(true, equipe, equipe || carregamento);
    // An order leaves this list as soon as it has a load list, which keeps it from being offered
    // twice.
    s += QStringLiteral(" WHERE PEDIDO.SEQUENCIAL_PEDIDO > 0\n   AND PEDIDO.SEQUENCIAL_ROMANEIO IS NULL\n");
    s += carregamento ? QStringLiteral("   AND PEDIDO.SITUACAO <> 'C'\n")
                      : QStringLiteral("   AND PEDIDO.SITUACAO NOT IN ('C', 'R', 'E')\n   AND PEDIDO.FECHADO = 1\n");
    s += QStringLiteral("   AND PEDIDO.CODIGO_EMPRESA = :CODIGO_EMPRESA\n");
    // A parameter of 0 stands for all teams or regions. The team code is compared as text, the
    // region as a number. Even with '0' the team list holds just orders that have a team, because
    // of the inner join in Juncoes.
    s += equipe ? QStringLiteral("   AND (CAST(EQUIPE_VENDA.CODIGO_EQUIPE_VENDA AS varchar) = CAST(:CODIGO_EQUIPE_VENDA AS varchar)\n"
                                 "        OR CAST(:CODIGO_EQUIPE_VENDA AS varchar) = '0')\n")
                : QStringLiteral("   AND (PEDIDO.SEQUENCIAL_REGIAO_VENDA = CAST(:SEQUENCIAL_REGIAO_VENDA AS numeric)\n"
                                 "        OR CAST(:SEQUENCIAL_REGIAO_VENDA AS numeric) = 0)\n");
    // :FILTRAR_DATA exists only in the text without delivery filter and without loading order;
    // there 0 switches the issue period off. In the other texts the period applies regardless.
    // BETWEEN includes both ends.
    if (filtroData || carregamento)
        s += QStringLiteral("   AND PEDIDO.DATA_EMISSAO BETWEEN CAST(:DATA AS timestamp(0)) AND CAST(:DATA_FINAL AS timestamp(0))\n");
    else
        s += QStringLiteral("   AND (CAST(:FILTRAR_DATA AS numeric) = 0\n"
                            "        OR PEDIDO.DATA_EMISSAO BETWEEN CAST(:DATA AS timestamp(0)) AND CAST(:DATA_FINAL AS timestamp(0)))\n");
    // The delivery period comes on top of the issue period, so an order has to meet both.
    if (filtroData)
        s += QStringLiteral("   AND PEDIDO.DATA_ENTREGA BETWEEN CAST(:DATA_INICIAL_FILTRO AS timestamp(0))\n"
                            "                               AND CAST(:DATA_FINAL_FILTRO AS timestamp(0))\n");
    // With 0 the orders of all users are listed; otherwise those typed by the database session's
    // user, compared without regard to case.
    if (!carregamento)
        s += QStringLiteral("   AND (CAST(:VISUALIZA_PEDIDOS_USUARIO AS numeric) = 0\n"
                            "        OR upper(PEDIDO.USUARIO_DIGITACAO) = upper(session_user))\n");
    // The 'X' keeps orders whose SITUACAO_SINTEGRA is null: NULL NOT IN (...) is not true and
    // would drop them. Orders without items are left out by the EXISTS.
    s += QStringLiteral("   AND COALESCE(PEDIDO.SITUACAO_SINTEGRA, 'X') NOT IN ('N', 'B')\n"
                        "   AND EXISTS (SELECT 1 FROM KALDO_VEN.ITEM_PEDIDO I WHERE I.SEQUENCIAL_PEDIDO = PEDIDO.SEQUENCIAL_PEDIDO)\n");
    // As it stands this is an SQL comment without effect. Text put in its place lands at the end
    // of the inner WHERE, so it must start with AND and use inner aliases such as PEDIDO.
    if (!carregamento && !filtroData) s += QStringLiteral("/*FILTRO_PEDIDOS*/\n");
    // Tests the computed total, which the inner WHERE cannot refer to by its alias. With a minimum
    // of 100, a total of 80 stays only if the customer has exactly one billing kind; with none or
    // two it is dropped. A null total is replaced by the minimum and passes.
    s += QStringLiteral(
        "       ) TMP\n"
        " WHERE (COALESCE(TMP.VALOR_TOTAL, TMP.PEDIDO_MINIMO) >= TMP.PEDIDO_MINIMO\n"
        "        OR (SELECT COUNT(*) FROM KALDO_FIN.ESPECIE_COBRANCA_CLIENTE ECC\n"
        "             WHERE ECC.CODIGO_CLIENTE = TMP.CODIGO_CLIENTE) = 1)\n"
        "/* Clausula ORDER BY */\n"
        " ORDER BY TMP.SEQUENCIAL_PEDIDO, TMP.DATA_EMISSAO, TMP.VALOR_TOTAL, TMP.CODIGO_CLIENTE, TMP.FANTASIA, TMP.LOCAL_ENTREGA");
    return s;
}

// Needs :CODIGO_EMPRESA and :ROMANEIO. Unlike Pedidos it applies no status, date or minimum value
// test, so an order already in the load list is not hidden by them.
QString PedidoRomaneio(bool carregamento) {
    const QString prg = carregamento ? QStringLiteral("6544") : QStringLiteral("0231");
    // Orders without a loading position go last: with loading order that is null, without it 0,
    // which sorts as 9999. Positions 0, 2, 1 thus come out as 1, 2, 0.
    const QString ordem =
        carregamento ? QStringLiteral("TMP.ORDEM_CARREGAMENTO NULLS LAST, TMP.NUMERO_PEDIDO, TMP.DATA_EMISSAO, TMP.VALOR_TOTAL,\n"
                                      "          TMP.CODIGO_CLIENTE, TMP.FANTASIA, TMP.LOCAL_ENTREGA")
                     : QStringLiteral("CASE WHEN TMP.ORDEM_CARREGAMENTO = 0 THEN 9999 ELSE TMP.ORDEM_CARREGAMENTO END,\n"
                                      "          TMP.NUMERO_PEDIDO, TMP.DATA_EMISSAO, TMP.VALOR_TOTAL, TMP.CODIGO_CLIENTE,\n"
                                      "          TMP.LOCAL_ENTREGA");
    // POSICAO is numbered by the same expression that sorts the result, so it follows the rows as
    // listed. Changing one sort without the other would break that match.
    QString s = QStringLiteral("SELECT /*PRG# %1*/ TMP.*,\n"
                               "       ROW_NUMBER() OVER (ORDER BY %2) POSICAO,\n")
                    .arg(prg, ordem);
    // For orders with 2, 0 and 3 lot rows, the text with loading order returns 2, 0 and 3, each
    // order's own count. The other returns the list's total, 5, on each row.
    s += carregamento ? QStringLiteral("       TMP.ITEM_EXPEDIDO QDTE_EXPEDIDO\n")
                      : QStringLiteral("       SUM(TMP.ITEM_EXPEDIDO) OVER () QDTE_EXPEDIDO\n");
    s += QStringLiteral("  FROM (SELECT ") + QString::fromLatin1(kColunasPedido) + Descricoes();
    // Both variants use NULL for unshipped items here, so an order that Pedidos values by its
    // ordered quantity can show a smaller or null total in this list.
    s += carregamento ? ValorTotal(QStringLiteral("PRODUTO.CODIGO_UNIDADE_MEDIDA"), QStringLiteral("NULL"))
                      : ValorTotal(QStringLiteral("COALESCE(PRODUTO.CODIGO_UNIDADE_PESO, PRODUTO.CODIGO_UNIDADE_MEDIDA)"),
                                   QStringLiteral("NULL"));
    // ITEM_EXPEDIDO counts lot rows over the order's items, not quantities. QUANTIDADE_REGISTROS
    // repeats the number of listed orders on each row, and MARCHANT counts the marchant orders of
    // the whole load list.
    s += QStringLiteral(
        "       COALESCE((SELECT COUNT(*) FROM KALDO_VEN.ITEM_PEDIDO_LOTE L\n"
        "                   JOIN KALDO_VEN.ITEM_PEDIDO IL ON IL.SEQUENCIAL_ITEM_PEDIDO = L.SEQUENCIAL_ITEM_PEDIDO\n"
        "                  WHERE IL.SEQUENCIAL_PEDIDO = PEDIDO.SEQUENCIAL_PEDIDO), 0) ITEM_EXPEDIDO,\n"
        "       COUNT(*) OVER () QUANTIDADE_REGISTROS,\n"
        "       (SELECT COUNT(*) FROM KALDO_VEN.PEDIDO M\n") +
         QString::fromLatin1(kMarchant) +
         QStringLiteral("         WHERE M.SEQUENCIAL_ROMANEIO = PEDIDO.SEQUENCIAL_ROMANEIO\n"
                        "           AND MT.COMPOSICAO = 'R' AND MR.ID_ENTIDADE = MC.ID_ENTIDADE) MARCHANT,\n");
    s += FreteLocalPeso();
    // Left joins keep an order in its load list even when its representative, price table, payment
    // terms, category or customer status is not found.
    s += Juncoes(false, false, false);
    s += QStringLiteral(" WHERE PEDIDO.SEQUENCIAL_ROMANEIO > 0\n"
                        "   AND PEDIDO.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
                        "   AND PEDIDO.SEQUENCIAL_ROMANEIO = :ROMANEIO\n"
                        "       ) TMP\n"
                        "/* Clausula ORDER BY */\n"
                        " ORDER BY ") + ordem;
    return s;
}

} // namespace kaldo::adiciona_pedido_sql

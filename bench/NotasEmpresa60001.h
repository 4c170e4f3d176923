// The invoices the second family's benchmarks print: company 60001 ("FRIG")
// with one load list of 200 invoices of 14 items and two titles each, a fiscal
// list price and one ICMS row per invoice.
#pragma once

#include "bench/BenchSupport.h"

#include <libpq-fe.h>

// The ICMS group of company 60001's products for category 60001 and customers of
// MT, with the rule row of MT's region that the invoice forms read.
#define KALDO_BENCH_GRUPO_ICMS_60001                                                                        \
    "INSERT INTO kaldo_ven.grupo_icms (sequencial_grupo_icms) VALUES (60001);"                                \
    "INSERT INTO kaldo_mat.estado (uf, codigo_regiao_uf) VALUES ('MT', 5)"                                   \
    " ON CONFLICT (uf) DO UPDATE SET codigo_regiao_uf = COALESCE(kaldo_mat.estado.codigo_regiao_uf, 5);"     \
    "INSERT INTO kaldo_ven.item_grupo_icms (sequencial_item_grupo_icms, sequencial_grupo_icms,"              \
    " sequencial_categoria_pedido, destino, codigo_situacao_tributaria, aliquota, observacao)"                \
    " SELECT 60001, 60001, 60001, codigo_regiao_uf, '000', 12, 'Tributacao integral'"                        \
    " FROM kaldo_mat.estado WHERE uf = 'MT';"

namespace bench {

// The company and its 200 invoices, without their titles.
inline void NotasEmpresa60001SemTitulos(PGconn* c) {
    // One PQexec carries the whole text, so outside an open transaction it is applied entirely or
    // not at all. Order counts: the config row must exist before the UPDATE sets tabela_pauta,
    // which would otherwise change no row and raise no error. Item keys step by 20 per invoice,
    // leaving room for 14: invoice 1 ends at 600034, invoice 2 starts at 600041. The remainder by
    // 10 keeps products within 60001 to 60010, so item 14 takes 60005. Fourteen items of weight 10
    // at 10 make the 1400 total and 140 net weight, and 12 % of that is the 168 of tax.
    Exec(c, "DELETE FROM kaldo.config_kaldo;"
            "INSERT INTO kaldo.config_kaldo (calculo_faturamento, controla_formulario) VALUES ('METODO_C', 0);"
            "INSERT INTO kaldo_fis.pais (codigo_pais, nome) VALUES (55, 'Brasil') ON CONFLICT DO NOTHING;"
            "INSERT INTO kaldo_fis.empresa (codigo_empresa, razao_social, ramo_atividade, codigo_pais, uf)"
            " VALUES (60001, 'Bancada', 'FRIG', 55, 'MT');"
            "INSERT INTO kaldo_ven.parametros (codigo_empresa, utiliza_selo_fiscal, percentual_base, imprime_frete_nota, serie)"
            " VALUES (60001, 0, 0, 0, '1');"
            "INSERT INTO kaldo_ven.tabela_preco (sequencial_tabela_preco, descricao) VALUES (60001, 'Pauta');"
            "INSERT INTO kaldo_ven.item_tabela_preco (id_item_tabela_preco, sequencial_tabela_preco, sequencial_produto,"
            " preco) VALUES (60001, 60001, 60001, 12);"
            "UPDATE kaldo.config_kaldo SET tabela_pauta = 60001;"
            "INSERT INTO kaldo_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_classificacao, codigo_ncm)"
            " SELECT 60000 + g, chr(64 + g), lpad(g::text, 8, '0') FROM generate_series(1, 10) g;"
            "INSERT INTO kaldo_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota) VALUES (60001, 1000);"
            "INSERT INTO kaldo_ven.categoria_pedido (sequencial_categoria_pedido, descricao, serie, especie)"
            " VALUES (60001, 'Venda', '1', 'NF');"
            "INSERT INTO kaldo_ven.entidade (id_entidade, ativa, nome, tipo_entidade)"
            " VALUES (60001, 1, 'Cliente da bancada', 'C'), (60002, 1, 'Representante da bancada', 'R');"
            "INSERT INTO kaldo_fin.cliente (codigo_cliente, id_entidade, razao_social, nome_cliente, tipo_pessoa, cgc, uf)"
            " VALUES (60001, 60001, 'Cliente da bancada', 'Cliente da bancada', 'J', '60001000000101', 'MT');"
            "INSERT INTO kaldo_fin.representante (codigo_representante, id_entidade, id_tipo_comissao, nome_fantasia)"
            " VALUES (60001, 60002, 1, 'Rep. bancada');"
            "INSERT INTO kaldo_ven.romaneio (sequencial_romaneio, codigo_empresa, situacao, distribuir)"
            " VALUES (60001, 60001, 'F', 'N');"
            KALDO_BENCH_GRUPO_ICMS_60001
            "INSERT INTO kaldo_ven.produto (sequencial_produto, codigo_produto, descricao_faturamento,"
            " codigo_unidade_medida, sequencial_grupo_icms, id_classificacao_fiscal)"
            " SELECT 60000 + g, (60000 + g)::text, concat('Corte ', g), 'KG', 60001, 60000 + g"
            " FROM generate_series(1, 10) g;"
            "INSERT INTO kaldo_ven.pedido (sequencial_pedido, numero_pedido, sequencial_romaneio, codigo_empresa,"
            " codigo_cliente, codigo_representante, sequencial_categoria_pedido)"
            " SELECT 60000 + k, 60000 + k, 60001, 60001, 60001, 60001, 60001"
            " FROM generate_series(1, 200) k;"
            "INSERT INTO kaldo_mat.nota_saida (sequencial_nota_saida, nota_saida, sequencial_pedido,"
            " sequencial_romaneio, codigo_empresa, codigo_cliente, sequencial_categoria_pedido, origem, situacao,"
            " serie, especie, data_emissao, data_saida, frete, valor_total, total_produtos, peso_liquido, peso_bruto)"
            " SELECT 60000 + k, k, 60000 + k, 60001, 60001, 60001, 60001, 'R', 'G', '1', 'NF',"
            " timestamp '2026-03-05', timestamp '2026-03-05', 0, 1400, 1400, 140, 147 FROM generate_series(1, 200) k;"
            "INSERT INTO kaldo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida,"
            " sequencial_produto, quantidade, peso, valor_unitario)"
            " SELECT 600000 + k * 20 + g, 60000 + k, 60001 + g % 10, 1, 10, 10"
            " FROM generate_series(1, 200) k, generate_series(1, 14) g;"
            "INSERT INTO kaldo_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida, codigo_tipo_imposto,"
            " codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado, observacoes)"
            " SELECT 60000 + k, 60000 + k, 1, 1, 5101, 1400, 12, 168, 'Integral' FROM generate_series(1, 200) k;");
}

// The notes go in first because the title links name their keys. The two steps are separate PQexec
// calls, so unless the caller has a transaction open, the notes stay in the database when the
// titles fail and Exec ends the program. Call it once per database: the config row is replaced and
// existing country and state rows are tolerated, but the other inserts use fixed keys with no
// conflict clause. A benchmark that wants invoices without titles calls the first step directly;
// calling both would insert the notes twice.
inline void NotasEmpresa60001(PGconn* c) {
    NotasEmpresa60001SemTitulos(c);
    // Both inserts build the title key with the same formula, and they must stay alike for the
    // links to find their titles. Two keys per invoice never overlap: invoice 1 gets 600002 and
    // 600003, invoice 200 gets 600400 and 600401. The numbers '0-0' and '0-1' repeat on every
    // invoice, so only the key tells titles apart. Two titles of 700 add up to the invoice's 1400,
    // and they fall due on 2 and 30 April 2026, 28 and 56 days after the issue date. Changing the
    // invoice total or the count of 200 above means changing it here too.
    Exec(c, "INSERT INTO kaldo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, valor, data_vencimento)"
            " SELECT 600000 + k * 2 + t, concat('0-', t), 700, timestamp '2026-04-02' + t * interval '28 days'"
            " FROM generate_series(1, 200) k, generate_series(0, 1) t;"
            "INSERT INTO kaldo_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida,"
            " sequencial_pedido, titulo_adiantamento)"
            " SELECT 600000 + k * 2 + t, 60000 + k, 60000 + k, 0 FROM generate_series(1, 200) k, generate_series(0, 1) t;");
}

} // namespace bench

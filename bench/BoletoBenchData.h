// The company, bank account, portfolio, customer and open titles the boleto
// benchmarks print: `titulos` titles spread over `notas` notes (keys 35001...),
// on Itau account 35001.
#pragma once
#include "bench/BenchSupport.h"

#include <libpq-fe.h>
#include <string>

namespace bench {

// Inserts run from the company down to the title links, each under fixed keys, so a database takes
// this once. `notas` must be at least 1 when there are titles, because the last insert takes a
// remainder by it; a division by zero there would end the program through Exec. With `titulos` at
// 0 the series are empty and no title is written.
inline void InsereTitulosBoleto(PGconn* conn, int notas, int titulos) {
    Exec(conn, "INSERT INTO kaldo.config_kaldo (codigo_pais_empresa) VALUES (1058)");
    Exec(conn, "INSERT INTO kaldo_fis.empresa (codigo_empresa, razao_social, cgc, endereco, numero, bairro, cep, cidade, "
               "uf) VALUES (1, 'Frigorífico Kaldo Ltda', '11.222.333/0001-81', 'Rodovia BR 101', '1000', 'Distrito', "
               "'89010000', 'Blumenau', 'SC')");
    Exec(conn, "INSERT INTO kaldo_ven.parametros (codigo_empresa, desconto_abatimento_boleto) VALUES (1, 1)");
    Exec(conn, "INSERT INTO kaldo_fin.cep (cep, cidade, uf) VALUES ('01001000', 'São Paulo', 'SP')");
    // The words in angle brackets are stored as they stand; nothing here fills them in.
    Exec(conn, "INSERT INTO kaldo_fin.banco (codigo_banco, sequencial_conta_corrente, tipo_numeracao_boleto, "
               "observacao_boleto) VALUES (341, 35001, 'C', 'Nota <numero nota>. Pedido <numero pedido>. Multa de "
               "<percentual multa>%.')");
    Exec(conn, "INSERT INTO kaldo_fin.conta_corrente (sequencial_conta_corrente, codigo_banco, codigo_empresa, "
               "codigo_agencia, numero_conta, digito, nome, codigo_cedente, digito_cedente, numero_boleto) VALUES "
               "(35001, 341, 1, '0057', '12345', '7', 'Frigorífico Kaldo', '123456', '7', 35000)");
    Exec(conn, "INSERT INTO kaldo_fin.carteira (codigo_banco, carteira, carteira_impressao, especie_boleto, "
               "dias_protesto) VALUES (341, '109', '109', 'DM', 5)");
    // Carteira '109' matches the portfolio row above, and the titles point here through
    // id_especie_cobranca 35001.
    Exec(conn, "INSERT INTO kaldo_fin.especie_cobranca (id_especie_cobranca, tipo, carteira, multa, "
               "percentual_mora_diaria) VALUES (35001, 'CO', '109', 2, 1)");
    Exec(conn, "INSERT INTO kaldo_fin.cliente (codigo_cliente, razao_social, cnpj, tipo_pessoa, endereco, numero, "
               "bairro, cep) VALUES (35001, 'Açougue Bom Corte Ltda', '12.345.678/0001-95', 'J', 'Rua das Flores', "
               "'10', 'Centro', '01001000')");
    // PQexec takes no parameters, so the counts are spliced in as text; coming from ints, they
    // need no quoting.
    const std::string n = std::to_string(notas), t = std::to_string(titulos);
    Exec(conn, ("INSERT INTO kaldo_ven.pedido (sequencial_pedido, numero_pedido, codigo_representante) "
                "SELECT 35000 + g, 36000 + g, 12 FROM generate_series(1, " + n + ") g").c_str());
    // Note g belongs to order g: with `notas` 3, notes 35001 to 35003 sit on orders 35001 to 35003
    // and are numbered 37001 to 37003.
    Exec(conn, ("INSERT INTO kaldo_mat.nota_saida (sequencial_nota_saida, nota_saida, sequencial_pedido, "
                "codigo_empresa) SELECT 35000 + g, 37000 + g, 35000 + g, 1 FROM generate_series(1, " + n + ") g")
                   .c_str());
    // Values differ by title, 101 for the first and 150 for the fiftieth, while customer, bank and
    // due date are the same for all.
    Exec(conn, ("INSERT INTO kaldo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, parcela, "
                "codigo_empresa, codigo_empresa_local, codigo_cliente, codigo_banco, id_especie_cobranca, data_emissao, "
                "data_vencimento, valor, desconto, mora_diaria, multa) SELECT 100000 + g, 'T' || g, 1, 1, 1, 35001, "
                "341, 35001, TIMESTAMP '2026-12-01 00:00:00', TIMESTAMP '2027-01-15 00:00:00', 100 + g, 2, 0.5, 2 "
                "FROM generate_series(1, " + t + ") g").c_str());
    // Titles are dealt to the notes in turn: with `notas` 3, titles 1 to 4 go to notes 35001,
    // 35002, 35003 and 35001 again. The same expression gives note and order, which keeps each
    // pair in step with the note's own order. With fewer titles than notes, the last notes get
    // none.
    Exec(conn, ("INSERT INTO kaldo_fin.relacionamento_titulo_receber (sequencial_titulo_receber, "
                "sequencial_nota_saida, sequencial_pedido) SELECT 100000 + g, 35001 + (g - 1) % " + n +
                ", 35001 + (g - 1) % " + n + " FROM generate_series(1, " + t + ") g").c_str());
}

} // namespace bench

// CT-e rows for the centre's tests and benchmarks: company 1's CT-e settings,
// the parties, and a closed CT-e of any layout with every group.
#pragma once

#include "tests/edoc/EdocFixture.h"

#include <cstdio>
#include <string>

namespace kaldo::test {

// A 44-digit CT-e key of company 1, model 57, series 1.
inline std::string ChaveCTe(int numero) {
    // The prefix has 25 digits, followed by nine for the number, a 1, eight for the number again
    // and a last digit. For 37001 the tail is 000037001 1 00037001 1. The last digit is numero %
    // 10, not a computed check digit. Numbers must stay within eight digits, or the second field
    // widens and the key exceeds 44.
    char b[64];
    std::snprintf(b, sizeof b, "3526121122233300018157001%09d1%08d%d", numero, numero, numero % 10);
    return b;
}

// Shared so that a test can work out its expected value from the same text SetUp stores. The
// pointer itself isn't const, so `inline` is what lets several test files include this header.
inline const char* kCSRT = "G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO";

// Adds CT-e data on top of the base fixture. A test calls CTe for the main row, then Grupos with
// the same id for the rows beneath it; parties and component types come from SetUp.
class CTeTest : public EdocTest {
protected:
    void SetUp() override {
        // Must run first: the statements below need its connection, and the UPDATEs need company 1
        // to exist already. An UPDATE that matches no row succeeds without a word and would leave
        // the settings unset.
        EdocTest::SetUp();
        Exec("TRUNCATE kaldo_fis.cte, kaldo_fis.cte_documento, kaldo_fis.cte_servico_componente, "
             "kaldo_fis.cte_componente_transporte, kaldo_fis.cte_carga, kaldo_fis.cte_seguro, kaldo_fis.cte_veiculo, "
             "kaldo_fis.cte_motorista, kaldo_fis.cte_vale_pedagio, kaldo_fis.cte_complemento, "
             "kaldo_fis.cte_complemento_componente, kaldo_fis.cte_docanterior, kaldo_fis.viagem_pedido_docanterior, "
             "kaldo_fis.cte_viagem_pedido, kaldo_ven.entidade, kaldo_ven.entidade_email, kaldo_mat.material, kaldo_fis.pais");
        Exec("UPDATE kaldo_fis.empresa SET codigo_municipio = '3550308', inscricao_estadual = '111.222.333.444', "
             "endereco = 'Rua das Carnes', numero = '100', bairro = 'Centro', cep = '01001-000', regime_tributario = 3, "
             "nome_fantasia = 'Transportes Um', fone = '(11) 3333-4444' WHERE codigo_empresa = 1");
        // The technical contact is complete but envia_hash_resp_tecnico is 0, so the hash has to
        // be switched on by the test that wants it.
        Exec("UPDATE kaldo_nfe.parametros SET identificacao_ambiente_nfe = 1, versao_cte_modal = '3.00', "
             "cnpj_resp_tecnico = '99888777000166', nome_resp_tecnico = 'Kaldo Sistemas', "
             "email_resp_tecnico = 'suporte@kaldo.com.br', fone_resp_tecnico = '1133334444', id_csrt_resp_tecnico = 1, "
             "envia_hash_resp_tecnico = 0 WHERE codigo_empresa = 1");
        Exec("INSERT INTO kaldo_fis.pais (codigo_pais, nome) VALUES (1058, 'BRASIL')");
        // The four parties differ in what they lack. 37001 is complete; 37002 has no trade name
        // and ISENTO as its registration; 37003 has no registration; 37004 is a person with a CPF
        // and no postal code. CTe uses the first two, and tests bring in the others through
        // `extra`.
        Exec("INSERT INTO kaldo_ven.entidade (id_entidade, razao_social, fantasia, cpf_cnpj, inscricao_estadual, indicador_ie, "
             "endereco, numero, bairro, cidade, codigo_municipio, uf, cep, tipo_pessoa, fone) VALUES "
             "(37001, 'Frigorífico Remetente SA', 'Frigo Rem', '33.444.555/0001-02', '123.456.789.110', 1, 'Av. Paulista', "
             "'900', 'Bela Vista', 'São Paulo', '3550308', 'SP', '01310-100', 'J', '(11) 2222-1111'), "
             "(37002, 'Açougue Destino Ltda', NULL, '44.555.666/0001-03', 'ISENTO', 2, 'Rua Goiás', '12', 'Centro', "
             "'Uberaba', '3170107', 'MG', '38010-000', 'J', NULL), "
             "(37003, 'Atacado Tomador Ltda', 'Tomador', '55.666.777/0001-20', NULL, 9, 'Rod. Anhanguera', 'km 20', "
             "'Distrito', 'Campinas', '3509502', 'SP', '13000-000', 'J', NULL), "
             "(37004, 'José da Silva', NULL, '123.456.789-09', NULL, 9, 'Sítio Boa Vista', 'S/N', 'Zona Rural', "
             "'Uberaba', '3170107', 'MG', NULL, 'F', NULL)");
        // The addressee has two FA addresses and one CO, so a test can check both the joining of
        // several addresses and the choice by type.
        Exec("INSERT INTO kaldo_ven.entidade_email (id_entidade, email, tipo_mail, id_cliente_mail) VALUES "
             "(37002, 'fiscal@destino.com.br', 'FA', 1), (37002, 'compras@destino.com.br', 'FA', 2), "
             "(37002, 'diretoria@destino.com.br', 'CO', 3), (37001, 'cte@remetente.com.br', 'FA', 4)");
        Exec("INSERT INTO kaldo_mat.material (codigo_material, nome) VALUES (1, 'FRETE PESO CONFORME TABELA')");
        // No column list, so the values follow the table's column order. Grupos refers to these
        // two components by their keys 1 and 2.
        Exec("INSERT INTO kaldo_fis.cte_componente_transporte VALUES (1, 'Frete', 1), (2, 'Pedágio', NULL)");
        // This goes to the application's settings and not to the database, so the TRUNCATE above
        // doesn't clear it; it is written anew for each test.
        vcl::WriteSetting(QStringLiteral("Software\\Kaldo\\eDoc\\CSRT"), QStringLiteral("Empresa1"), QString::fromLatin1(kCSRT));
    }
    // A closed CT-e of company 1 in typing: sender 37001 to addressee 37002,
    // road transport São Paulo to Uberaba, CST 00; `extra` sets more.
    void CTe(int id, const std::string& versao, int tipo, const std::string& extra = std::string()) {
        // `id` is also the document number and the source of the access key, so different ids give
        // different keys. The amounts agree with each other: 12% of the 1250 base is the 150 of
        // tax. The addressee, 37002, is also stored as tomador_id_entidade.
        Exec("INSERT INTO kaldo_fis.cte (id_cte, codigo_empresa, especie, serie, numero_documento, situacao, forma_emissao, "
             "chave_acesso, tipo_cte, tipo_servico, tomador_papel, remetente_id_entidade, destinatario_id_entidade, "
             "tomador_id_entidade, data_emissao, valor_prestacao_servico_total, valor_receber, valor_total_carga, fechado, "
             "versao_modal, cfop, natureza_operacao, forma_pagamento, codigo_municipio_inicio, municipio_inicio, uf_inicio, "
             "codigo_municipio_fim, municipio_fim, uf_fim, retira, cst_icms, base_icms, perc_icms, valor_icms, "
             "produto_predominante, rntrc, data_prevista_entrega, lotacao) VALUES (" +
             std::to_string(id) + ", 1, 'CTe', '1', " + std::to_string(id) + ", 'D', 1, '" + ChaveCTe(id) + "', " +
             std::to_string(tipo) + ", 0, 3, 37001, 37002, 37002, TIMESTAMP '2026-12-17 08:30:00', 1250, 1250, 48500.5, 1, '" +
             versao + "', '6353', 'PRESTACAO DE SERVICO DE TRANSPORTE', 1, '3550308', 'São Paulo', 'SP', '3170107', 'Uberaba', "
             "'MG', 1, '00', 1250, 12, 150, 'CARNE BOVINA RESFRIADA', '12345678', TIMESTAMP '2026-12-19 00:00:00', 0)");
        // `extra` is the raw SET list of an UPDATE, such as "lotacao = 1, retira = 0". It runs
        // after the insert, so it overrides the defaults above, and it touches this CT-e alone.
        if (!extra.empty()) Exec("UPDATE kaldo_fis.cte SET " + extra + " WHERE id_cte = " + std::to_string(id));
    }
    // Documents, components, cargo, insurance, toll, two vehicles and a driver of CT-e `id`.
    void Grupos(int id, int veiculos = 2) {
        // Child keys are the id with a digit appended: CT-e 5 gets documents 51, 52 and 53. That
        // keeps the rows of different CT-es apart without a sequence.
        const std::string i = std::to_string(id);
        // One document of each shape: model 55 known by its access key alone, model 1 with amounts
        // and a separate pickup address, and model 99 with a description and a total.
        Exec("INSERT INTO kaldo_fis.cte_documento (id_cte_documento, id_cte, modelo, chave_acesso, serie, numero_documento, "
             "data_emissao, base_icms, valor_icms, valor_produtos, valor_total, cfop, descricao_outros, retirada_diferente, "
             "cnpj_retirada, nome_retirada, endereco_retirada, numero_retirada, bairro_retirada, codigo_municipio_retirada, "
             "municipio_retirada, uf_retirada) VALUES "
             "(" + i + "1, " + i + ", '55', '35261233444555000102550010000012341000012345', NULL, NULL, NULL, NULL, NULL, NULL, "
             "NULL, NULL, NULL, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL), "
             "(" + i + "2, " + i + ", '1', NULL, '2', '778', TIMESTAMP '2026-12-16 00:00:00', 1000, 120, 1000, 1000, '5102', NULL, "
             "1, '33444555000102', 'Depósito Remetente', 'Rua do Porto', '7', 'Porto', '3548500', 'Santos', 'SP'), "
             "(" + i + "3, " + i + ", '99', NULL, NULL, 'REC-9', TIMESTAMP '2026-12-15 00:00:00', NULL, NULL, NULL, 50, NULL, "
             "'RECIBO', 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL)");
        // The components, 1100 and 150, add up to the 1250 that CTe stores as the service total.
        // Change them together.
        Exec("INSERT INTO kaldo_fis.cte_servico_componente VALUES (" + i + "1, " + i + ", 1, 1100), (" + i + "2, " + i + ", 2, 150)");
        Exec("INSERT INTO kaldo_fis.cte_carga VALUES (" + i + "1, " + i + ", 'kg', NULL, 18250.125), (" + i + "2, " + i +
             ", 'CX', 'CAIXAS', 730)");
        // The first policy covers the same 48500.5 as the CT-e's cargo total; the second has no
        // endorsement number and a zero amount.
        Exec("INSERT INTO kaldo_fis.cte_seguro (id_cte_seguro, id_cte, responsavel_seguro, nome_seguradora, numero_apolice, "
             "numero_averbacao, valor_carga) VALUES (" + i + "1, " + i + ", 4, 'Seguradora Sul', 'AP-55', 'AV-1', 48500.5), (" +
             i + "2, " + i + ", 0, 'Seguradora Norte', 'AP-77', NULL, 0)");
        Exec("INSERT INTO kaldo_fis.cte_vale_pedagio VALUES (" + i + "1, " + i + ", '1234567000155', 'VP-1', '33444555000102', 85.4)");
        // generate_series makes one row per vehicle, and 0 makes none. Vehicle 1 has no tare
        // weight, vehicle 2 is the one of type T with an owner, and later ones resemble the first
        // but have a tare of 9000. Keys are id * 10 + g, so stay below ten vehicles: for CT-e 5,
        // an eleventh would get 61, the first key of CT-e 6.
        Exec("INSERT INTO kaldo_fis.cte_veiculo (id_cte_veiculo, id_cte, codigo_interno, renavam, placa, tara, capacidade_kg, "
             "capacidade_m3, tipo_propriedade, tipo_veiculo, tipo_rodado, tipo_carroceria, uf, cpf_proprietario, "
             "cnpj_proprietario, rntrc_proprietario, nome_proprietario, ie_proprietario, uf_proprietario, tipo_proprietario) "
             "SELECT " + i + " * 10 + g, " + i + ", 'V' || g, '1234567' || g, 'abc1d2' || g, CASE WHEN g = 1 THEN NULL ELSE 9000 END, "
             "30000, NULL, CASE WHEN g = 2 THEN 'T' ELSE 'P' END, CASE WHEN g = 1 THEN 0 ELSE 1 END, "
             "CASE WHEN g = 1 THEN '03' ELSE '00' END, '02', 'SP', NULL, CASE WHEN g = 2 THEN '66.777.888/0001-99' END, "
             "CASE WHEN g = 2 THEN '87654321' END, CASE WHEN g = 2 THEN 'Agregado Transportes' END, "
             "CASE WHEN g = 2 THEN '777888999' END, CASE WHEN g = 2 THEN 'PR' END, CASE WHEN g = 2 THEN 0 END "
             "FROM generate_series(1, " + std::to_string(veiculos) + ") g");
        Exec("INSERT INTO kaldo_fis.cte_motorista VALUES (" + i + "1, " + i + ", 'João Motorista', '987.654.321-00')");
    }
};

} // namespace kaldo::test

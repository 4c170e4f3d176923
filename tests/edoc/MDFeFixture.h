// The MDF-e side of the centre against this binary's database: manifests of
// company 1 with their towns, documents and detail rows.
#pragma once

#include "tests/edoc/EdocFixture.h"

#include <QCoreApplication>
#include <QImage>
#include <QWidget>

#include <string>

namespace kaldo::test {

// The form's picture into KALDO_SCREENSHOT_DIR (tools/shot), when set.
inline void FotoMDFe(vcl::TForm& f, const QString& nome) {
    const QString dir = qEnvironmentVariable("KALDO_SCREENSHOT_DIR");
    if (dir.isEmpty()) return;
    // Lets pending layout and paint events run first, so the picture shows the form's current
    // state. A picture that cannot be saved fails the test.
    QCoreApplication::processEvents();
    const QImage img = f.Widget()->grab().toImage();
    EXPECT_TRUE(img.save(QDir(dir).filePath(nome))) << nome.toStdString();
}

// Adds manifests to the base fixture. Manifesto writes the main row and Documento hangs rows on it
// by the same id, using the towns and the classification that SetUp inserts.
class MDFeTest : public EdocTest {
protected:
    void SetUp() override {
        EdocTest::SetUp();
        // CASCADE also empties tables that reference the listed ones, so rows a test needs in
        // those must be inserted after this point.
        Exec("TRUNCATE kaldo_fis.mdfe, kaldo_fis.mdfe_documento, kaldo_fis.mdfe_local_carregamento, "
             "kaldo_fis.mdfe_uf_percurso, kaldo_fis.mdfe_lacre, kaldo_fis.mdfe_ciot, kaldo_fis.mdfe_motorista, "
             "kaldo_fis.mdfe_vale_pedagio, kaldo_fis.mdfe_contratante, kaldo_fis.mdfe_seguro, "
             "kaldo_fis.mdfe_seguro_averbacao, kaldo_fis.mdfe_pagamento_frete, kaldo_fis.mdfe_componentes_pag_frete, "
             "kaldo_fis.mdfe_pagamento_prazo, kaldo_fis.cte, kaldo_fin.cidade, kaldo_fis.classificacao_fiscal, "
             "kaldo_pdv.vigencia_nota_tecnica, kaldo_ven.entidade CASCADE");
        // Ids 1 to 3 are the values to pass as Documento's `cidade`. Town 1 is in the state where
        // Manifesto starts its route; towns 2 and 3 share the state where it ends, so a test can
        // unload in two places there.
        Exec("INSERT INTO kaldo_fin.cidade (codigo_cidade, nome, uf, codigo_municipio_ibge) VALUES "
             "(1, 'Cuiabá', 'MT', '5103403'), (2, 'São Paulo', 'SP', '3550308'), (3, 'Campinas', 'SP', '3509502')");
        // Manifesto writes id 1 into id_classificacao_fiscal, so this row has to exist under that
        // id.
        Exec("INSERT INTO kaldo_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_ncm) VALUES (1, '0201.30.00')");
    }
    // The access key of manifest `id` numbered `numero`.
    static std::string Chave(int id, int numero) {
        char b[64];
        // Yields 44 digits: 27 fixed, 7 for the number, a 1, 8 for the id and a closing 9.
        // Manifest 3 numbered 12 ends in 0000012, 1, 00000003, 9. The last digit is fixed, not
        // calculated, and matches the 9 that Manifesto stores in chave_acesso_digito. A number
        // above 9999999 or an id above 99999999 would lengthen the key.
        std::snprintf(b, sizeof b, "512612112223330001815800100%07d1%08d9", numero, id);
        return b;
    }
    // One closed manifest of company 1 with its emitter, traction vehicle and
    // cargo; `extra` sets further columns ("col = value, ...").
    void Manifesto(int id, int numero, const std::string& situacao = "D", const std::string& extra = "") {
        // Columns and values are paired by position, so a new column needs its value at the same
        // place in the second list. The emission date agrees with the year and month inside the
        // key from Chave; changing one means changing the other.
        Exec("INSERT INTO kaldo_fis.mdfe (id_mdfe, codigo_empresa, numero_mdfe, serie, modelo_codigo_documento, "
             "situacao_mdfe, situacao_fechamento, forma_emissao, chave_acesso, chave_acesso_digito, tipo_ambiente, "
             "tipo_emitente, tipo_transportador, processo_emissao_versao, uf_inicio, uf_fim, data_emissao, rntrc, "
             "emitente_id_entidade, emitente_cnpj, emitente_ie, emitente_razao_social, emitente_nome_fantasia, "
             "emitente_logradouro, emitente_numero, emitente_bairro, emitente_municipio_codigo, "
             "emitente_municipio_descricao, emitente_cep, emitente_uf, emitente_uf_codigo_ibge, emitente_fone, "
             "emitente_email, veiculo1_codigo, veiculo1_placa, veiculo1_tara, veiculo1_capacidade_kg, "
             "veiculo1_tipo_rodado, veiculo1_tipo_carroceria, veiculo1_uf, tipo_carga, produto_predominante, "
             "id_classificacao_fiscal, cep_carregamento, cep_descarregamento, total_valor_mercadoria_transp, "
             "total_peso_bruto_carga, usuario_criacao) VALUES (" +
             std::to_string(id) + ", 1, " + std::to_string(numero) + ", '1', '58', '" + situacao + "', 'F', 1, '" +
             Chave(id, numero) + "', 9, 2, 2, 'ETC', '3.00', 'MT', 'SP', TIMESTAMP '2026-12-10 08:30:00', '1234567', "
             "500, '11222333000181', '131234567', 'Empresa Um', 'Um Alimentos', 'Avenida das Torres', '1500', "
             "'Distrito Industrial', '5103403', 'Cuiabá', '78098-000', 'MT', '51', '6533334444', 'fiscal@um.com.br', "
             "'V1', 'MDF1A23', 15000, 27000, '03', '02', 'MT', '5', 'Carne bovina', 1, '78098-000', '01001-000', "
             "152345.6, 21500.5, 'ANA')");
        // Runs as an update after the insert, so it can override a default above as well as fill a
        // column left out. The text goes into the statement as it is: "uf_fim = 'RJ'" needs its
        // own quotes.
        if (!extra.empty()) Exec("UPDATE kaldo_fis.mdfe SET " + extra + " WHERE id_mdfe = " + std::to_string(id));
    }
    // A document row of model `modelo` unloaded in town `cidade`.
    void Documento(int mdfe, int modelo, int cidade, const std::string& colunas = "", const std::string& valores = "") {
        // The joining commas are added here, so both arguments start without one, and they must
        // list the same number of items in the same order. With both empty, the row holds just the
        // manifest, model and town.
        Exec("INSERT INTO kaldo_fis.mdfe_documento (id_mdfe, modelo_tipo, municipio_descarregamento_id" +
             (colunas.empty() ? "" : ", " + colunas) + ") VALUES (" + std::to_string(mdfe) + ", " +
             std::to_string(modelo) + ", " + std::to_string(cidade) + (valores.empty() ? "" : ", " + valores) + ")");
    }
    // Technical note `nota` at `versao` from `dia` days after today (all companies).
    void NotaTecnica(const std::string& nota, const std::string& versao, int dia) {
        // Counted from midnight today on the database's clock: 0 is already in force, -1 started
        // yesterday and 1 starts tomorrow. `versao` is inserted unquoted and so must be a numeric
        // literal such as 1.10.
        Exec("INSERT INTO kaldo_pdv.vigencia_nota_tecnica (codigo_tecnico, versao, data_vigencia) VALUES ('" + nota +
             "', " + versao + ", date_trunc('day', LOCALTIMESTAMP) + " + std::to_string(dia) + " * INTERVAL '1 day')");
    }
};

} // namespace kaldo::test

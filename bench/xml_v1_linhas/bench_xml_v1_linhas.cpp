// The lines of a 500-item NF-e 2.00 on the first-version mapping screen: wall
// time and database round trips of leaving the category field (which loads
// them: per line the supplier's product code, the material with its warehouse
// and factor, and the four DE-PARA memories with their checks). Half the
// items are in the supplier's memory. Environment as for the test suites.
#include "bench/BenchScreen.h"
#include "bench/BenchXml.h"
#include "incoming/xml_import/U_Dados_XML_Novo.h"
#include "incoming/xml_import/U_Nota_Entrada_DE_PARA_Produtos.h"
#include "platform/db/MemTable.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "tests/support/ScreenFixture.h"


#include <cstdio>

using namespace vcl;
using namespace kaldo;

namespace {

// Measures how long the mapping screen takes to turn a 500-item note into lines when the category
// field is left. The fixture seeds the supplier, materials and translation rows for the look-ups.
// In each of three rounds a fresh screen receives the XML and the category code, and only the exit
// handler is timed. The line count and one converted quantity are then checked, so a load that
// stopped early cannot pass as a fast one.
constexpr int kItens = 500;

QString Nfe() { return bench::NfeComItens("nfe_200.xml", kItens, "CX", true); }

class BenchLinhasV1 : public kaldo::test::ScreenTest<TF_Nota_Entrada_DE_PARA_Produtos> {
protected:
    void InsertRows() override {
        // Materials and conversion factors cover all 500 items, but the supplier's codes use a
        // series with step 2, so only the odd ones are remembered: B-1, B-3 and so on up to B-499,
        // 250 in all. The limit 500 is written out in the SQL and must follow kItens.
        for (const char* sql : {
                 "insert into kaldo_fis.empresa (codigo_empresa, uf) values (169, 'SP')",
                 "insert into kaldo_ven.entidade (id_entidade, nome, cpf_cnpj, uf, ativa) values "
                 "(16901, 'Ferragens Itaúna Ltda', '12345678000195', 'SP', 1)",
                 "insert into kaldo_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, cgc, uf) "
                 "values (16901, 16901, 'Ferragens Itaúna Ltda', '12345678000195', 'SP')",
                 "insert into kaldo_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao) values (16910, 'Compras')",
                 "insert into kaldo_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, descricao) values (16901, 169, 'Central')",
                 "insert into kaldo_mat.material (codigo_material, nome, codigo_unidade_medida, situacao, codigo_almoxarifado, "
                 "aplicacao_direta) select 1695000 + g, 'Material ' || g, 'KG', 'D', 16901, 0 from generate_series(1, 500) g",
                 "insert into kaldo_mat.conversao_unidade (codigo_material, codigo_unidade_medida, fator) "
                 "select 1695000 + g, 'CX', 12 from generate_series(1, 500) g",
                 "insert into kaldo_mat.material_fornecedor (codigo_material, codigo_fornecedor, codigo_material_fornecedor) "
                 "select 1695000 + g, 16901, 'B-' || g from generate_series(1, 500, 2) g",
                 "insert into kaldo_mat.natureza_operacao (codigo_natureza_operacao, nome, tipo_natureza, operacao) values "
                 "(1901, 'Compra no estado', 'DE', 'E')",
                 "insert into kaldo_fis.situacao_tributaria (codigo_situacao_tributaria, descricao) values ('090', 'Outras')",
                 "insert into kaldo_fis.situacao_tributaria_ipi (codigo_situacao_ipi, descricao, operacao) "
                 "values ('49', 'Outras entradas', 'E')",
                 "insert into kaldo_fis.situacao_tributaria_pis_cofins (codigo_situacao_pis_cofins, descricao, operacao) "
                 "values ('70', 'Sem crédito', 'E')",
                 "insert into kaldo_mat.depara_natureza_operacao (sequencial_categoria_entrada, codigo_natureza_operacao_de, "
                 "codigo_natureza_operacao_para) values (16910, 5102, 1901)",
                 "insert into kaldo_mat.depara_situacao_tributaria (sequencial_categoria_entrada, codigo_st_de, codigo_st_para) "
                 "values (16910, '000', '090')",
                 "insert into kaldo_mat.depara_situacao_tributaria_ipi (sequencial_categoria_entrada, codigo_situacao_ipi_de, "
                 "codigo_situacao_ipi_para) values (16910, '050', '49')",
                 "insert into kaldo_mat.depara_st_pis_cofins (sequencial_categoria_entrada, codigo_st_pis_cofins_de, "
                 "codigo_st_pis_cofins_para) values (16910, '07', '70')",
                 "analyze"})
            Run(QString::fromUtf8(sql));
    }
};

TEST_F(BenchLinhasV1, FiveHundredLinesFromTheMemories) {
    // This form outlives the rounds, so the global pointer set from it stays valid while the
    // mapping screens are freed and rebuilt. Its company must be the seeded 169.
    std::unique_ptr<TF_Dados_XML_Novo, TFormFree> origem(CreateForm<TF_Dados_XML_Novo>(Application));
    F_Dados_XML_Novo = origem.get();
    origem->codEmpresa = 169;
    // The text is built once, so the rounds load the same document and building it is not timed.
    const QString texto = Nfe();
    bench::Medida m;
    for (int rodada = 0; rodada < 3; ++rodada) {
        form->Free();
        // A new screen starts each round, so the line count below can only come from this round's
        // load.
        form = CreateScreen();
        form->XMLDocument1->XML() << texto;
        form->ExecutaWS();
        form->FormShow(form);
        form->edt_CategoriaEntrada->SetText(QStringLiteral("16910"));
        // The category text is set outside the measurement, and the handler is called by hand
        // since no focus change happens.
        bench::Mede(m, [&] { form->edt_CategoriaEntradaExit(form->edt_CategoriaEntrada); });
        ASSERT_EQ(form->RxMemoryData->RecordCount(), kItens);
        form->RxMemoryData->First();
        // The seeded factor for CX is 12, so 24 stands for a document quantity of 2. A factor that
        // was not found or not applied would give another number.
        ASSERT_EQ(form->RxMemoryData->FieldByName(QStringLiteral("QuantidadeConvertida"))->AsFloat(), 24);
    }
    // The division by double(kItens) keeps the decimals of the trips per line, which integer
    // division would drop.
    std::printf("first-version lines: %d lines (half in the supplier's memory), median %.0f ms (%.2f ms per line), "
                "%lld round trips (%.1f per line)\n",
                kItens, m.Mediana(), m.Mediana() / kItens, m.viagens, m.viagens / double(kItens));
}

} // namespace

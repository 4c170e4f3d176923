// The lines of a 500-item NF-e 4.00 on the version-3 mapping screen, once with
// the category's DE-PARA memories and once with the automatic tax rules:
// wall time and database round trips of leaving the category field (which
// builds them). Environment as for the test suites.
#include "bench/BenchScreen.h"
#include "bench/BenchXml.h"
#include "incoming/xml_import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "platform/db/MemTable.h"
#include "platform/sys/Clock.h"
#include "platform/ui/ExtEdits.h"
#include "platform/ui/StdCtrls.h"
#include "tests/support/ScreenFixture.h"


#include <cstdio>

using namespace vcl;
using namespace kaldo;

namespace {

// Times how the mapping screen builds 500 invoice lines when the category field is left, first
// from the category's memories and then from the automatic tax rules. Both sources are seeded once
// for the same category, and a date in the configuration row decides which one the screen takes.
// Mede writes that date, prepares a fresh screen, times the exit of the field and checks the
// number of lines and the mode before it prints the figures.
constexpr int kItens = 500;

// Builds the XML anew on each call; Mede calls it ahead of the timed part, so its cost is not
// counted.
QString Nfe() { return bench::NfeComItens("nfe_400.xml", kItens, "UN", true); }

class BenchLinhas : public kaldo::test::ScreenTest<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo> {
protected:
    // Holds the data of both modes side by side for category 15910: the depara_ rows for the
    // memories, the parametro_imp_ent_ rows for the rules. All 500 materials share fiscal
    // classification 159001, so one rule row per tax serves every line. The config_kaldo row must
    // exist from the start, because Mede switches modes with an update, which would change nothing
    // in an empty table.
    void InsertRows() override {
        for (const char* sql : {
                 "insert into kaldo_fis.empresa (codigo_empresa, uf, aliq_pis_nao_cumulativo, aliq_cofins_nao_cumulativo) "
                 "values (159, 'MT', 1.65, 7.6)",
                 "insert into kaldo_ven.entidade (id_entidade, nome, cpf_cnpj, uf, ativa) values "
                 "(15901, 'Ferragens Itaúna Ltda', '12345678000195', 'SP', 1)",
                 "insert into kaldo_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, cgc, natureza_estabelecimento) "
                 "values (15901, 15901, 'Ferragens Itaúna Ltda', '12345678000195', 2)",
                 "insert into kaldo_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao) values (15910, 'Compras')",
                 "insert into kaldo_mat.material (codigo_material, nome, codigo_unidade_medida, situacao, id_classificacao_fiscal) "
                 "select 1595000 + g, 'Material ' || g, 'UN', 'D', 159001 from generate_series(1, 500) g",
                 "insert into kaldo_mat.conversao_unidade (codigo_material, codigo_unidade_medida, fator) "
                 "select 1595000 + g, 'UN', 1 from generate_series(1, 500) g",
                 "insert into kaldo_mat.material_fornecedor (codigo_material, codigo_fornecedor, codigo_material_fornecedor) "
                 "select 1595000 + g, 15901, 'B-' || g from generate_series(1, 500) g",
                 "insert into kaldo_mat.natureza_operacao (codigo_natureza_operacao, descricao, tipo_natureza, operacao) values "
                 "(1102, 'Compra no estado', 'DE', 'E')",
                 "insert into kaldo_fis.situacao_tributaria (codigo_situacao_tributaria, descricao) values ('000', 'Tributada')",
                 "insert into kaldo_fis.situacao_tributaria_ipi (codigo_situacao_ipi, descricao, codigo_tipo_tributacao, operacao) "
                 "values ('00', 'Entrada tributada', 1, 'E')",
                 "insert into kaldo_fis.situacao_tributaria_pis_cofins (codigo_situacao_pis_cofins, descricao, "
                 "codigo_tipo_tributacao, operacao) values ('50', 'Crédito', 1, 'E')",
                 "insert into kaldo_mat.depara_natureza_operacao (sequencial_categoria_entrada, codigo_natureza_operacao_de, "
                 "codigo_natureza_operacao_para) values (15910, 5102, 1102)",
                 "insert into kaldo_mat.depara_situacao_tributaria (sequencial_categoria_entrada, codigo_st_de, codigo_st_para) "
                 "values (15910, '000', '000')",
                 "insert into kaldo_mat.depara_situacao_tributaria_ipi (sequencial_categoria_entrada, codigo_situacao_ipi_de, "
                 "codigo_situacao_ipi_para) values (15910, '050', '00')",
                 "insert into kaldo_mat.depara_st_pis_cofins (sequencial_categoria_entrada, codigo_st_pis_cofins_de, "
                 "codigo_st_pis_cofins_para) values (15910, '07', '50')",
                 "insert into kaldo_fis.parametro_imp_ent_icms (id_parametro_imp_ent_icms, sequencial_categoria_entrada, "
                 "uf_origem, uf_destino, id_classificacao_fiscal, codigo_natureza_operacao, codigo_situacao_tributaria, aliquota) "
                 "values (159601, 15910, 'SP', 'MT', 159001, 1102, '000', 12)",
                 "insert into kaldo_fis.parametro_imp_ent_ipi (id_parametro_imp_ent_ipi, sequencial_categoria_entrada, "
                 "id_classificacao_fiscal, codigo_situacao_tributaria, aliquota) values (159601, 15910, 159001, '00', 5)",
                 "insert into kaldo_fis.parametro_imp_ent_piscofins (id_parametro_imp_ent_piscofins, "
                 "sequencial_categoria_entrada, id_classificacao_fiscal, codigo_situacao_tributaria, aliquota_pis, "
                 "aliquota_cofins) values (159601, 15910, 159001, '50', 1.65, 7.6)",
                 "insert into kaldo.config_kaldo (inicio_imposto_entrada_auto) values (NULL)",
                 "analyze"})
            Run(QString::fromUtf8(sql));
    }
    // Has to stay void, since ASSERT_ leaves the function with a plain return. A failed check
    // therefore skips the remaining rounds and the printout of this mode, while the test goes on
    // to its next call.
    void Mede(bool automatico, const char* rotulo) {
        bench::Medida m;
        for (int rodada = 0; rodada < 3; ++rodada) {
            form->Free();
            form = CreateScreen();
            // The mode is written after the screen is created, so it takes effect only if the
            // screen reads the setting later than that; the check of vImpostoEntradaAutomatico
            // below confirms it.
            Run(automatico ? QStringLiteral("update kaldo.config_kaldo set inicio_imposto_entrada_auto = '2024-01-01'")
                           : QStringLiteral("update kaldo.config_kaldo set inicio_imposto_entrada_auto = NULL"));
            form->CodigoEmpresa = 159;
            form->UfEmpresa = QStringLiteral("MT");
            form->nEspecie = QStringLiteral("NFE");
            form->XMLDocument1->XML() << Nfe();
            form->ExecutaWS(QStringLiteral("NFE"));
            form->CarregaDadosNotaFiscal();
            // With the start date 2024-01-01 this entry date falls inside the automatic period;
            // with NULL there is no period. It is set before the call that switches the mode.
            form->edt_Data->SetDate(EncodeDate(2024, 1, 16));
            form->HabilitaDesabilitaImpostoEntradaAutomatico();
            form->edt_CategoriaEntrada->SetText(QStringLiteral("15910"));
            // The namespace is needed: inside the class a bare Mede would find the member
            // function. Reading the XML and the header is done by now, so the figure covers the
            // building of the lines.
            bench::Mede(m, [&] { form->edt_CategoriaEntradaExit(form->edt_CategoriaEntrada); });
            // Guards the figures: a short list or the wrong tax source would give a time that
            // cannot be compared.
            ASSERT_EQ(form->RxMemoryData->RecordCount(), kItens);
            ASSERT_EQ(form->vImpostoEntradaAutomatico, automatico);
        }
        // The cast to double keeps the fraction of the trips per line: 1250 trips over 500 lines
        // print as 2.5, where integer division would give 2.
        std::printf("%s: %d lines, median %.0f ms (%.2f ms per line), %lld round trips (%.1f per line)\n", rotulo, kItens,
                    m.Mediana(), m.Mediana() / kItens, m.viagens, m.viagens / double(kItens));
    }
};

// One database for both modes: the rows are inserted once.
TEST_F(BenchLinhas, FiveHundredLinesFromTheDeParaMemoriesAndFromTheAutomaticTaxRules) {
    // The order of the two calls is free, because each one writes its own mode to the
    // configuration before it measures.
    Mede(false, "DE-PARA memories");
    Mede(true, "automatic tax rules");
}

} // namespace

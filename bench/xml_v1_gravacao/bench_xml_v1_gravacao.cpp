// The save of a 200-item NF-e 2.00 on the first-version mapping screen: wall
// time and database round trips of "&Grava" (header, supplier codes, the items
// with their situation look-ups, conversions and DE-PARA memories, tax lines,
// two titles, commit, XML copy). Every item is its own material, in the
// supplier's memory. Environment as for the test suites.
#include "bench/BenchScreen.h"
#include "bench/BenchXml.h"
#include "incoming/xml_import/U_Dados_XML_Novo.h"
#include "incoming/xml_import/U_Nota_Entrada_DE_PARA_Produtos.h"
#include "platform/db/MemTable.h"
#include "platform/sys/Clock.h"
#include "platform/sys/SysUtils.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/ExtEdits.h"
#include "platform/ui/StdCtrls.h"
#include "tests/support/ScreenFixture.h"


#include <cstdio>

using namespace vcl;
using namespace kaldo;

namespace {

// Saves the same 200-item note three times and reports the median time and the round trips of the
// save alone. The fixture first seeds the company, supplier, materials and translation rows for
// the document's lines. Each round then builds a fresh screen, gives it the XML, leaves the
// category field so that the lines load, and measures only the save click. The stored items are
// counted and deleted before the next round, so no save meets the rows of an earlier one.
constexpr int kItens = 200;

// The "CX" passed here is the code the conversion rows are seeded for, with factor 12, while the
// materials themselves are kept in KG.
QString Nfe() { return bench::NfeComItens("nfe_200.xml", kItens, "CX", true); }

// The codes 169 (company), 16901 (supplier and warehouse) and 16910 (entry category) tie the seed
// rows, the test and the clean-up together; a change to one must be made in all three.
class BenchGravacaoV1 : public kaldo::test::ScreenTest<TF_Nota_Entrada_DE_PARA_Produtos> {
protected:
    void InsertRows() override {
        // Company, supplier and materials go in before the rows that name their codes, and analyze
        // runs last so that the planner's statistics cover them all. The series run to a literal
        // 200, so kItens cannot grow without them. For g = 7 they give material 1697007, a stock
        // row in warehouse 16901, factor 12 for CX, and supplier code B-7.
        for (const char* sql : {
                 "insert into kaldo_fis.empresa (codigo_empresa, uf) values (169, 'SP')",
                 "insert into kaldo_ven.entidade (id_entidade, nome, cpf_cnpj, uf, ativa) values "
                 "(16901, 'Ferragens Itaúna Ltda', '12345678000195', 'SP', 1)",
                 "insert into kaldo_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, cgc, uf) "
                 "values (16901, 16901, 'Ferragens Itaúna Ltda', '12345678000195', 'SP')",
                 "insert into kaldo_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao) values (16910, 'Compras')",
                 "insert into kaldo_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, descricao) values (16901, 169, 'Central')",
                 "insert into kaldo_mat.unidade_medida (codigo_unidade_medida, descricao) values ('KG', 'Quilo')",
                 "insert into kaldo_mat.material (codigo_material, nome, codigo_unidade_medida, situacao, codigo_almoxarifado, "
                 "aplicacao_direta) select 1697000 + g, 'Material ' || g, 'KG', 'D', 16901, 0 from generate_series(1, 200) g",
                 "insert into kaldo_mat.estoque (codigo_material, codigo_almoxarifado) "
                 "select 1697000 + g, 16901 from generate_series(1, 200) g",
                 "insert into kaldo_mat.conversao_unidade (codigo_material, codigo_unidade_medida, fator) "
                 "select 1697000 + g, 'CX', 12 from generate_series(1, 200) g",
                 "insert into kaldo_mat.material_fornecedor (codigo_material, codigo_fornecedor, codigo_material_fornecedor) "
                 "select 1697000 + g, 16901, 'B-' || g from generate_series(1, 200) g",
                 "insert into kaldo_mat.natureza_operacao (codigo_natureza_operacao, nome, tipo_natureza, operacao) values "
                 "(1901, 'Compra no estado', 'DE', 'E')",
                 "insert into kaldo_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, codigo_tipo_tributacao) "
                 "values ('090', 'Tributada', 1)",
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
    // Items, tax lines and titles are found through the company's notes, so the notes must go
    // last; once they were gone the subquery would be empty and match nothing.
    void Apaga() {
        const char* const notas = "(select sequencial_nota_entrada from kaldo_mat.nota_entrada where codigo_empresa = 169)";
        for (const char* t : {"kaldo_mat.item_entrada", "kaldo_mat.tributacao_entrada", "kaldo_fin.titulo_pagar"})
            Run(QStringLiteral("delete from %1 where sequencial_nota_entrada in %2").arg(QString::fromLatin1(t), QString::fromLatin1(notas)));
        Run(QStringLiteral("delete from kaldo_mat.nota_entrada where codigo_empresa = 169"));
        // The save keeps the IPI situation with three digits, which this data's two-digit code is not.
        Run(QStringLiteral("update kaldo_mat.depara_situacao_tributaria_ipi set codigo_situacao_ipi_para = '49' "
                           "where sequencial_categoria_entrada = 16910"));
    }
};

TEST_F(BenchGravacaoV1, TwoHundredItemsSaved) {
    // The source form is held outside the rounds, so the global pointer stays valid while the
    // screens are rebuilt.
    std::unique_ptr<TF_Dados_XML_Novo, TFormFree> origem(CreateForm<TF_Dados_XML_Novo>(Application));
    F_Dados_XML_Novo = origem.get();
    origem->codEmpresa = 169;
    const QString texto = Nfe();
    bench::Medida m;
    for (int rodada = 0; rodada < 3; ++rodada) {
        // The fixture's own form member is replaced, so each round starts on a new screen and the
        // fixture is left holding the last one.
        form->Free();
        form = CreateScreen();
        form->XMLDocument1->XML() << texto;
        form->ExecutaWS();
        form->codigo_fornecedor = 16901;
        form->FormShow(form);
        form->edt_Data->SetDate(Date());
        form->edt_DataEmi->SetDate(EncodeDate(2012, 1, 20));
        form->edt_CategoriaEntrada->SetText(QStringLiteral("16910"));
        // The exit handler is called directly because nothing moves the focus here; the category
        // text must be set before it.
        form->edt_CategoriaEntradaExit(form->edt_CategoriaEntrada);
        // A save of fewer lines would look faster than it is, so the test stops here if the load
        // fell short.
        ASSERT_EQ(form->RxMemoryData->RecordCount(), kItens);
        ui.ExpectMessageBox(QStringLiteral("Dados Importados com sucesso."), QStringLiteral("Informação"));
        bench::Mede(m, [&] { form->B_GravaClick(form->B_Grava); });
        // The count is read back from the database, so it shows that the items were stored and not
        // just that the message appeared.
        TQuery q;
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        q.SQL().SetText(QStringLiteral("select count(*) from kaldo_mat.item_entrada i join kaldo_mat.nota_entrada n "
                                       "on n.sequencial_nota_entrada = i.sequencial_nota_entrada where n.codigo_empresa = 169"));
        q.Open();
        ASSERT_EQ(q.Fields()[0]->AsInteger(), kItens);
        Apaga();
    }
    // The trips are divided as a double to keep the fraction: 1,100 trips over 200 items give 5.5,
    // where integer division would give 5.
    std::printf("first-version save: %d items, median %.0f ms (%.2f ms per item), %lld round trips (%.1f per item)\n", kItens,
                m.Mediana(), m.Mediana() / kItens, m.viagens, m.viagens / double(kItens));
}

} // namespace

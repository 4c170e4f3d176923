// "&Importar" of a 5-item and a 500-item NF-e 4.00 on the version-3 mapping
// screen, from the category's DE-PARA memories, locally and through the
// latency proxy: wall time and database round trips of the save
// (the note, 500 items with their taxes, supplier codes and memories, cost
// lines and three titles in one transaction, the commit and the outcome
// message). Started from no list, so the note is not closed. Environment as
// for the test suites.
#include "bench/BenchNet.h"
#include "bench/BenchScreen.h"
#include "bench/BenchXml.h"
#include "incoming/xml_import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "platform/db/MemTable.h"
#include "platform/sys/Clock.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ExtEdits.h"
#include "platform/ui/StdCtrls.h"
#include "tests/support/ScreenFixture.h"


#include <cstdio>

using namespace vcl;
using namespace kaldo;

namespace {

// Times the save click of the mapping screen for invoices of 5 and 500 items on the networks in
// bench::kRedes. The seed rows give company 159 a supplier, 500 materials and the category
// memories that map the codes in the XML. A round clears what the last one wrote, builds a fresh
// screen, loads the XML and leaves the category field so that the lines are filled, and then
// measures the click. Counts taken after the click prove that the save wrote the whole note before
// its time is reported.
constexpr int kItens = 500;

// The fixture's NF-e with `itens` items of 20,00 and one instalment of the whole.
QString Nfe(int itens) {
    // The replacements below match literal text, and QString::replace changes nothing when the
    // text is absent, so the fixture must keep exactly these totals. With 5 items the total
    // becomes 100.00, with 500 it becomes 10000.00.
    QString t = bench::NfeComItens("nfe_400.xml", itens, "UN", false);
    const QString total = QString::number(20 * itens) + QStringLiteral(".00");
    t.replace(QStringLiteral("<vProd>1000.00</vProd>"), QStringLiteral("<vProd>%1</vProd>").arg(total));
    t.replace(QStringLiteral("<vIPI>25.00</vIPI>"), QStringLiteral("<vIPI>0.00</vIPI>"));
    t.replace(QStringLiteral("<vNF>1025.00</vNF>"), QStringLiteral("<vNF>%1</vNF>").arg(total));
    // The 7 is the length of "</cobr>", so the span from c to d takes in the closing tag. The
    // whole billing block is swapped for one with a single instalment, which is what the count of
    // one title after the save relies on.
    const int c = t.indexOf(QStringLiteral("<cobr>")), d = t.indexOf(QStringLiteral("</cobr>")) + 7;
    t.replace(c, d - c, QStringLiteral("<cobr><dup><nDup>001</nDup><dVenc>2024-02-14</dVenc><vDup>%1</vDup></dup></cobr>").arg(total));
    return t;
}

class BenchGravacao : public kaldo::test::ScreenTest<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo> {
protected:
    // Seeds 500 materials whatever the size of the invoice, so the 5-item and the 500-item runs
    // meet the same tables. Material 1595000 + g carries supplier code 'B-' || g: g = 7 gives
    // material 1595007 under 'B-7'. The closing "analyze" refreshes the planner's statistics after
    // the bulk inserts, so that query plans do not rest on the empty tables.
    void InsertRows() override {
        for (const char* sql : {
                 "insert into kaldo_fis.empresa (codigo_empresa, uf, aliq_pis_nao_cumulativo, aliq_cofins_nao_cumulativo) "
                 "values (159, 'MT', 1.65, 7.6)",
                 "insert into kaldo_ven.entidade (id_entidade, nome, cpf_cnpj, uf, ativa) values "
                 "(15901, 'Ferragens Itaúna Ltda', '12345678000195', 'SP', 1)",
                 "insert into kaldo_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, cgc, natureza_estabelecimento) "
                 "values (15901, 15901, 'Ferragens Itaúna Ltda', '12345678000195', 2)",
                 "insert into kaldo_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao) values (15910, 'Compras')",
                 "insert into kaldo_mat.unidade_medida (codigo_unidade_medida, descricao) values ('UN', 'Unidade') "
                 "on conflict do nothing",
                 "insert into kaldo_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, descricao) values (15901, 159, 'Central')",
                 "insert into kaldo_mat.material (codigo_material, nome, codigo_unidade_medida, situacao, codigo_almoxarifado) "
                 "select 1595000 + g, 'Material ' || g, 'UN', 'D', 15901 from generate_series(1, 500) g",
                 "insert into kaldo_mat.estoque (codigo_material, codigo_almoxarifado) "
                 "select 1595000 + g, 15901 from generate_series(1, 500) g",
                 "insert into kaldo_mat.conversao_unidade (codigo_material, codigo_unidade_medida, fator) "
                 "select 1595000 + g, 'UN', 1 from generate_series(1, 500) g",
                 "insert into kaldo_mat.material_fornecedor (sequencial_material_fornecedor, codigo_material, codigo_fornecedor, "
                 "codigo_material_fornecedor) select 1595000 + g, 1595000 + g, 15901, 'B-' || g from generate_series(1, 500) g",
                 "insert into kaldo_mat.natureza_operacao (codigo_natureza_operacao, descricao, tipo_natureza, operacao) values "
                 "(1102, 'Compra no estado', 'DE', 'E')",
                 "insert into kaldo_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, codigo_tipo_tributacao) "
                 "values ('000', 'Tributada', 1)",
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
                 "analyze"})
            Run(QString::fromUtf8(sql));
    }
    // What a round wrote, so that the next one imports the same document again.
    void Apaga() {
        // The items and their cost lines are found through the notes of company 159, so the notes
        // themselves have to go after them; once they are deleted this subquery returns nothing.
        // The cost lines of the titles depend on the titles in the same way.
        const char* notas = "(select sequencial_nota_entrada from kaldo_mat.nota_entrada where codigo_empresa = 159)";
        for (const QString& sql : {QStringLiteral("delete from kaldo_fin.custo_titulo_pagar where sequencial_titulo_pagar in "
                                                  "(select sequencial_titulo_pagar from kaldo_fin.titulo_pagar where codigo_empresa = 159)"),
                                   QStringLiteral("delete from kaldo_fin.titulo_pagar where codigo_empresa = 159"),
                                   QStringLiteral("delete from kaldo_mat.objeto_custo_item_entrada where sequencial_nota_entrada in %1").arg(QLatin1String(notas)),
                                   QStringLiteral("delete from kaldo_mat.item_entrada where sequencial_nota_entrada in %1").arg(QLatin1String(notas)),
                                   QStringLiteral("delete from kaldo_mat.nota_entrada where codigo_empresa = 159"),
                                   // The save keeps the IPI memory in three digits; the situations here have two.
                                   QStringLiteral("update kaldo_mat.depara_situacao_tributaria_ipi set codigo_situacao_ipi_para = '00' "
                                                  "where sequencial_categoria_entrada = 15910")})
            Run(sql);
    }
    // Returns the first column of the first row without testing for an empty result, so the
    // statement must yield a row, as count(*) does.
    int Conta(const char* sql) {
        TQuery q;
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        q.SQL().SetText(QString::fromUtf8(sql));
        q.Open();
        return q.Fields().Fields(0)->AsInteger();
    }
};

TEST_F(BenchGravacao, FiveHundredItemsSavedInOneTransaction) {
    // The two sizes separate fixed cost from cost per item: the difference between their results,
    // divided by 495, is what one more item costs.
    for (const bench::Rede& rede : bench::kRedes)
        for (const int itens : {5, kItens}) {
            // One measurement per network and size, declared outside the rounds so that they add
            // up in it.
            bench::Medida m;
            const QString xml = Nfe(itens);
            bench::NaRede(*db, rede, true, [&] {
                // Two rounds through the proxy, three without it.
                for (int rodada = 0; rodada < (rede.proxy ? 2 : 3); ++rodada) {
                    Apaga();
                    // Free destroys the screen and leaves the pointer stale until CreateScreen
                    // replaces it, so nothing may use form between the two lines.
                    form->Free();
                    form = CreateScreen();
                    form->CodigoEmpresa = 159;
                    form->UfEmpresa = QStringLiteral("MT");
                    form->nEspecie = QStringLiteral("NFE");
                    form->XMLDocument1->XML() << xml;
                    form->ExecutaWS(QStringLiteral("NFE"));
                    form->CarregaDadosNotaFiscal();
                    form->edt_Data->SetDate(EncodeDate(2024, 1, 16));
                    form->HabilitaDesabilitaImpostoEntradaAutomatico();
                    form->edt_CategoriaEntrada->SetText(QStringLiteral("15910"));
                    form->edt_CategoriaEntradaExit(form->edt_CategoriaEntrada);
                    // Confirms before the clock starts that leaving the category built a line for
                    // each item; otherwise a save of fewer lines would look fast. ASSERT_ returns
                    // from the enclosing function, which here is the lambda and not the test body.
                    ASSERT_EQ(form->RxMemoryData->RecordCount(), itens);
                    // The expected message is registered before the click, because the box comes
                    // up while the click is running.
                    ui.ExpectMessageBox(QStringLiteral("Documento 123 - Dados Importados com sucesso."), QStringLiteral("Informação"));
                    // Just the click is inside the measured lambda; loading the XML, filling the
                    // lines and the counts below stay out of the figures.
                    bench::Mede(m, [&] { form->B_GravaClick(form->B_Grava); });
                    ASSERT_TRUE(ui.Done()) << ui.Failures().join(QStringLiteral("; ")).toStdString();
                    // Apaga emptied the company's notes at the start of the round, so this count
                    // can come from this round's save alone.
                    ASSERT_EQ(Conta("select count(*) from kaldo_mat.item_entrada i join kaldo_mat.nota_entrada n using "
                                    "(sequencial_nota_entrada) where n.codigo_empresa = 159"),
                              itens);
                    ASSERT_EQ(Conta("select count(*) from kaldo_fin.titulo_pagar where codigo_empresa = 159"), 1);
                }
                // Swaps the screen that did the last save for a new one, so form points to a live,
                // unused screen when the lambda ends.
                form->Free();
                form = CreateScreen();
            });
            bench::Relata("V3 import save", itens, rede, m.Mediana(), m.viagens);
        }
    // Clears the rows of the last round, which no later round would remove.
    Apaga();
}

} // namespace

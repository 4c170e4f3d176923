// "&Importar" of a 5-item and a 500-item NF-e on the version-2 mapping screen,
// locally and through the latency proxy, its lines
// mapped as the load leaves them: wall time and database round trips of the
// save (the note, 500 items with their credits, supplier codes, conversions
// and memories, three titles in one transaction, the commit and the outcome
// message). Started from no list, so no detail opens. Environment as for the
// test suites.
#include "bench/BenchNet.h"
#include "bench/BenchScreen.h"
#include "incoming/xml_import/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo.h"
#include "incoming/xml_import/XMLDocument.h"
#include "platform/db/MemTable.h"
#include "platform/sys/Clock.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ExtEdits.h"
#include "platform/ui/StdCtrls.h"
#include "tests/support/ScreenFixture.h"

#include <cmath>
#include <cstdio>

using namespace vcl;
using namespace kaldo;

namespace {

// Times the save for two document sizes on each network setting, with the screen filled by hand
// instead of loaded from a real note. Prepara puts the header, the mapped lines and three titles
// straight into the form and its in-memory datasets, so the save click is the only step measured.
// Each round first deletes what the last one stored, rebuilds and fills the screen, saves, and
// then counts items and titles in the database. Every combination of network and size gets its own
// measurement and its own report line.
constexpr int kItens = 500;

class BenchGravacaoV2 : public kaldo::test::ScreenTest<TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo> {
protected:
    void InsertRows() override {
        // The statements with "on conflict do nothing" add general codes, such as unit UN or CFOP
        // 1102, that the database may already hold; the others use codes of this benchmark's own.
        // The 500 in the series is the largest document Prepara can fill, as it maps line i to
        // material 1585000 + i.
        for (const char* sql : {
                 "insert into kaldo_fis.empresa (codigo_empresa, uf) values (158, 'MT')",
                 "insert into kaldo_mat.parametro_materiais (codigo_empresa, sequencial_especie_default) values (158, 1)",
                 "insert into kaldo_ven.entidade (id_entidade, nome, ativa) values (15801, 'Ferragens Itaúna Ltda', 1)",
                 "insert into kaldo_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social) values (15801, 15801, "
                 "'Ferragens Itaúna Ltda')",
                 "insert into kaldo_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao) values (15810, 'Compras')",
                 "insert into kaldo_mat.unidade_medida (codigo_unidade_medida, descricao) values ('UN', 'Unidade') "
                 "on conflict do nothing",
                 "insert into kaldo_mat.material (codigo_material, nome, codigo_unidade_medida) "
                 "select 1585000 + g, 'Material ' || g, 'UN' from generate_series(1, 500) g",
                 "insert into kaldo_mat.estoque (codigo_material, codigo_almoxarifado) "
                 "select 1585000 + g, 15801 from generate_series(1, 500) g",
                 "insert into kaldo_mat.natureza_operacao (codigo_natureza_operacao, descricao, tipo_natureza, operacao) values "
                 "(1102, 'Compra no estado', 'DE', 'E') on conflict do nothing",
                 "insert into kaldo_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, codigo_tipo_tributacao) "
                 "values ('000', 'Tributada', 1) on conflict do nothing",
                 "insert into kaldo_fis.situacao_tributaria_ipi (codigo_situacao_ipi, descricao, codigo_tipo_tributacao, operacao) "
                 "values ('000', 'Entrada tributada', 1, 'E') on conflict do nothing",
                 "insert into kaldo_fis.situacao_tributaria_pis_cofins (codigo_situacao_pis_cofins, descricao, "
                 "codigo_tipo_tributacao, operacao) values ('50', 'Crédito', 1, 'E') on conflict do nothing",
                 "analyze"})
            Run(QString::fromUtf8(sql));
    }
    // What a round wrote, so that the next one saves the same document again.
    void Apaga() {
        const char* notas = "(select sequencial_nota_entrada from kaldo_mat.nota_entrada where codigo_empresa = 158)";
        // The order matters: cost rows are found through the titles and items through the notes,
        // so each parent is deleted after the rows that are looked up by it.
        for (const QString& sql : {QStringLiteral("delete from kaldo_fin.custo_titulo_pagar where sequencial_titulo_pagar in "
                                                  "(select sequencial_titulo_pagar from kaldo_fin.titulo_pagar where codigo_empresa = 158)"),
                                   QStringLiteral("delete from kaldo_fin.titulo_pagar where codigo_empresa = 158"),
                                   QStringLiteral("delete from kaldo_mat.item_entrada where sequencial_nota_entrada in %1").arg(QLatin1String(notas)),
                                   QStringLiteral("delete from kaldo_mat.nota_entrada where codigo_empresa = 158")})
            Run(sql);
    }
    // Stands in for the load: it expects a newly created screen and leaves it ready for the save
    // click. Lines are appended, so a second call on the same screen would add to the first.
    void Prepara(int itens) {
        TipoDocumentoXMLV2 = QStringLiteral("NFe");
        form->CodigoEmpresa = 158;
        form->XMLDocument1->XML() << QStringLiteral("<nfeProc><NFe><infNFe><transp><modFrete>0</modFrete></transp></infNFe></NFe></nfeProc>");
        form->XMLDocument1->SetActive(true);
        form->NumeroNota = QStringLiteral("123");
        form->Serie = QStringLiteral("1");
        form->Especie = QStringLiteral("55");
        // Each line is worth 20, so 5 items give "100.00" and 500 give "10000.00". This must agree
        // with ProdutoValor below and with the sum of the three titles.
        form->ValorTotal = form->TotalProdutos = QString::number(20 * itens) + QStringLiteral(".00");
        form->IdEntidade = 15801;
        form->codFornec = 15801;
        form->edt_Data->SetDate(EncodeDate(2024, 1, 16));
        form->edt_DataEmi->SetDate(EncodeDate(2024, 1, 15));
        form->edt_CategoriaEntrada->SetText(QStringLiteral("15810"));
        // The category's exit handler is not run here, so its query gets its parameter and is
        // opened by hand.
        form->q_CategoriaEntrada->ParamByName(QStringLiteral("sequencial_categoria_entrada")).SetAsFloat(15810);
        form->q_CategoriaEntrada->Open();
        TDataSet* d = form->RxMemoryData;
        // The field handlers are removed before any row is filled, so that SetValue stores the
        // value and starts no check or look-up of its own.
        for (int i = 0; i < d->FieldCount(); ++i) {
            d->Fields()[i]->OnChange = {};
            d->Fields()[i]->OnValidate = {};
        }
        for (int i = 1; i <= itens; ++i) {
            d->Append();
            // The figures agree with each other: 18% of the base of 20 is 3.6, and factor 1 turns
            // a quantity of 2 into 2.
            const std::pair<const char*, QVariant> campos[] = {
                {"id_item", i}, {"ProdutoDe", QStringLiteral("B-%1").arg(i)}, {"ProdutoPara", QString::number(1585000 + i)},
                {"DescricaoProdutoPara", QStringLiteral("Material %1").arg(i)}, {"CfopDe", "5102"}, {"CfopPara", "1102"},
                {"IcmsDe", "000"}, {"IcmsPara", "000"}, {"IpiDe", "50"}, {"IpiPara", "000"}, {"CofinsDe", "07"},
                {"CofinsPara", "50"}, {"ProdutoQtde", 2}, {"QuantidadeConvertida", 2}, {"ProdutoValor", 20},
                {"AliquotaIcms", 18}, {"ValorIcms", 3.6}, {"BaseCalculoIcms", 20}, {"UnidadeMedida", "UN"},
                {"UnidadeMaterial", "UN"}, {"UnidadeEstoque", "UN"}, {"FatorConversao", 1}, {"CodigoAlmoxarifado", 15801},
                {"AgruparMaterial", "False"}, {"AplicacaoDireta", 0}};
            for (const auto& [c, v] : campos) d->FieldByName(QString::fromLatin1(c))->SetValue(v);
            d->Post();
        }
        TDataSet* t = form->RxMTitulos;
        for (int n = 1; n <= 3; ++n) {
            t->Append();
            t->FieldByName(QStringLiteral("Fornecedor"))->SetAsFloat(15801);
            // Three instalments of the whole, the cents left over on the last.
            const double parte = std::floor(20.0 * itens * 100 / 3) / 100;
            // For 5 items the whole is 100.00: parte is 33.33 and the last title takes 100 - 66.66
            // = 33.34. For 500 items it is 3333.33 twice and 3333.34. The titles therefore add up
            // to ValorTotal.
            t->FieldByName(QStringLiteral("Valor"))->SetAsFloat(n < 3 ? parte : 20.0 * itens - 2 * parte);
            // Due on 16 February, March and April 2024, one month apart.
            t->FieldByName(QStringLiteral("DataVencimento"))->SetAsDateTime(EncodeDate(2024, 1 + n, 16));
            t->Post();
        }
    }
    // Returns the first column of the first row, so it needs a query that gives a row even when
    // nothing matches, as count(*) does.
    int Conta(const char* sql) {
        TQuery q;
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        q.SQL().SetText(QString::fromUtf8(sql));
        q.Open();
        return q.Fields().Fields(0)->AsInteger();
    }
};

TEST_F(BenchGravacaoV2, FiveHundredItemsSavedInOneTransaction) {
    for (const bench::Rede& rede : bench::kRedes)
        for (const int itens : {5, kItens}) {
            // A new measurement for each network and size keeps their medians apart.
            bench::Medida m;
            bench::NaRede(*db, rede, true, [&] {
                // Two rounds through the proxy, three without it.
                for (int rodada = 0; rodada < (rede.proxy ? 2 : 3); ++rodada) {
                    // Clearing comes first, so a round is not disturbed by rows left from the
                    // previous round, size or network. The last round's rows are removed by the
                    // call after the loops.
                    Apaga();
                    form->Free();
                    form = CreateScreen();
                    Prepara(itens);
                    ui.ExpectMessageBox(QStringLiteral("Documento 123 - Dados Importados com sucesso."), QStringLiteral("Informação"));
                    bench::Mede(m, [&] { form->B_GravaClick(form->B_Grava); });
                    // The message must have been shown before the rows are counted; the failure
                    // text lists what the scripted dialogs recorded.
                    ASSERT_TRUE(ui.Done()) << ui.Failures().join(QStringLiteral("; ")).toStdString();
                    ASSERT_EQ(Conta("select count(*) from kaldo_mat.item_entrada i join kaldo_mat.nota_entrada n using "
                                    "(sequencial_nota_entrada) where n.codigo_empresa = 158"),
                              itens);
                    ASSERT_EQ(Conta("select count(*) from kaldo_fin.titulo_pagar where codigo_empresa = 158"), 3);
                }
                // The screen used for the last save is replaced while the network setting still
                // applies, so it does not outlive it.
                form->Free();
                form = CreateScreen();
            });
            bench::Relata("V2 import save", itens, rede, m.Mediana(), m.viagens);
        }
    Apaga();
}

} // namespace

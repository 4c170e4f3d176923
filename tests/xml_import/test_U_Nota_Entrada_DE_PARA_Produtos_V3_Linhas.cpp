// The lines of the version-3 mapping screen built from an NF-e or a CT-e, and
// the refusals of "&Importar".
#include "incoming/xml_import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "tests/xml_import/CasosAlmoxarifadoOrdem.h"
#include "forms/base/C_PesquisaGlobal.h"
#include "forms/base/C_PesquisaGlobal5.h"
#include "forms/base/U_Preview.h"
#include "incoming/xml_import/U_Danfe_Nota_Entrada.h"
#include "platform/db/MemTable.h"
#include "platform/print/Report.h"
#include "platform/sys/Formats.h"
#include "platform/sys/Clock.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/ExtEdits.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/cxGrid.h"
#include "tests/support/ScreenFixture.h"

#include <QDir>
#include <QFile>
#include <QWidget>

#include <gtest/gtest.h>

using namespace vcl;
using namespace kaldo;

namespace {

// Turns a UTF-8 literal into a QString. The SQL and the expected messages contain accented
// letters, which a Latin-1 conversion would garble.
QString Q(const char* s) { return QString::fromUtf8(s); }

QString Fixture(const char* nome) {
    QFile f(QStringLiteral(KALDO_SOURCE_DIR "/tests/xml_import/fixtures/") + QLatin1String(nome));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nome;
    return QString::fromUtf8(f.readAll());
}

// An item: its code, CFOP, value and the inner text of its imposto group.
struct Item {
    // Becomes `cProd`. A-10 has a supplier memory that leads to material 159601; Z-99 has none, so
    // its line starts without a material.
    const char* codigo;
    // Written as it stands into `vProd`. Quantity and unit price stay at 2.0000 and 1.00 whatever
    // the value, so the three need not agree.
    const char* valor;
    const char* imposto;
    // Inserted inside `prod` right after `vProd`, for optional elements such as `vDesc`, `vOutro`
    // and `vFrete`.
    const char* extra = "";
};

// The fixture NF-e with other items (nItem 1, 2, ...).
QString Nfe(std::initializer_list<Item> itens) {
    QString t = Fixture("nfe_400.xml");
    QString dets;
    int n = 0;
    // The first `arg` fills both places of %1 with the running item number. The second takes four
    // strings at once and replaces %2 to %5 in a single pass, so a percent sign inside an item's
    // text would not be taken for a placeholder.
    for (const Item& i : itens)
        dets += QStringLiteral("<det nItem=\"%1\"><prod><cProd>%2</cProd><xProd>ITEM %1</xProd><CFOP>5102</CFOP><uCom>CX</uCom>"
                               "<qCom>2.0000</qCom><vUnCom>1.00</vUnCom><vProd>%3</vProd>%5</prod><imposto>%4</imposto></det>\n")
                    .arg(++n)
                    .arg(Q(i.codigo), Q(i.valor), Q(i.imposto), Q(i.extra));
    // Everything from the first `det` up to `total` is exchanged and the rest of the fixture
    // stays. The note therefore keeps its total of 1025.00, its instalments and its transport data
    // even when the items given add up to 100.00.
    const int a = t.indexOf(QStringLiteral("<det ")), b = t.indexOf(QStringLiteral("<total>"));
    t.replace(a, b - a, dets);
    return t;
}

// A fully taxed ICMS group: origin 0 and CST 00 read as "000", which both the situations and the
// memories of category 15910 know. It brings no IPI, PIS or COFINS.
const char* const kIcms00 = "<ICMS><ICMS00><orig>0</orig><CST>00</CST><vBC>100.00</vBC><pICMS>18.00</pICMS><vICMS>18.00</vICMS></ICMS00></ICMS>";

// Base of the screen tests: it seeds one company (159, in MT), two suppliers, two materials and
// two entry categories, 15910 for purchases and 15911 for freight, each with its DE/PARA memories.
// A test loads a document with `Carrega` and then leaves the category field with `Categoria`,
// which is the step that builds and maps the lines. `Campo` and `Valor` then read the current
// line.
class LinhasXmlV3 : public kaldo::test::ScreenTest<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo> {
protected:
    // The clean-up runs first as well as at the end, so rows left by an aborted run do not collide
    // with these inserts.
    void InsertRows() override {
        Limpa();
        // Parents come before the rows that name them. The unit CX is inserted with "on conflict
        // do nothing" because it may exist already and `Limpa` does not remove it. Supplier 15999
        // has no CNPJ and serves as the "other supplier" of the title tests. Material 159601 has a
        // fiscal classification and 159602 has none, which decides the tax rule chosen in
        // automatic mode.
        for (const char* sql : {
                 "insert into kaldo_fis.empresa (codigo_empresa, uf, aliq_pis_nao_cumulativo, aliq_cofins_nao_cumulativo, "
                 "aliq_pis_cumulativo, aliq_cofins_cumulativo) values (159, 'MT', 1.65, 7.6, 0.65, 3)",
                 "insert into kaldo_ven.entidade (id_entidade, nome, cpf_cnpj, uf, ativa) values "
                 "(15901, 'Ferragens Itaúna Ltda', '12345678000195', 'SP', 1), (15999, 'Outro Fornecedor', NULL, 'MT', 1)",
                 "insert into kaldo_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, cgc, natureza_estabelecimento) "
                 "values (15901, 15901, 'Ferragens Itaúna Ltda', '12345678000195', 2), (15999, 15999, 'Outro Fornecedor', NULL, 0)",
                 "insert into kaldo_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, frete, devolucao) values "
                 "(15910, 'Compras', 0, 0), (15911, 'Fretes', 1, 0)",
                 "insert into kaldo_mat.unidade_medida (codigo_unidade_medida, descricao) values ('CX', 'Caixa') "
                 "on conflict do nothing",
                 "insert into kaldo_mat.material (codigo_material, nome, codigo_unidade_medida, situacao, aplicacao_direta, "
                 "id_classificacao_fiscal) values (159601, 'Parafuso', 'UN', 'D', 0, 159001), "
                 "(159602, 'Frete', 'UN', 'D', 0, NULL)",
                 "insert into kaldo_mat.conversao_unidade (codigo_material, codigo_unidade_medida, fator) values "
                 "(159601, 'CX', 12), (159602, 'UN', 1)",
                 "insert into kaldo_mat.material_fornecedor (codigo_material, codigo_fornecedor, codigo_material_fornecedor) "
                 "values (159601, 15901, 'A-10')",
                 "insert into kaldo_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, descricao) values (15901, 159, 'Central')",
                 "insert into kaldo_mat.estoque (codigo_material, codigo_almoxarifado) values (159601, 15901), (159602, 15901)",
                 "insert into kaldo_mat.natureza_operacao (codigo_natureza_operacao, descricao, tipo_natureza, operacao) values "
                 "(1102, 'Compra no estado', 'DE', 'E'), (2102, 'Compra fora do estado', 'FE', 'E'), "
                 "(2353, 'Frete', 'FE', 'E')",
                 "insert into kaldo_fis.situacao_tributaria (codigo_situacao_tributaria, descricao) values "
                 "('000', 'Tributada'), ('090', 'Outras'), ('90', 'Outras (CT-e)')",
                 "insert into kaldo_fis.situacao_tributaria_ipi (codigo_situacao_ipi, descricao, codigo_tipo_tributacao, "
                 "operacao) values ('00', 'Entrada tributada', 1, 'E'), ('03', 'Entrada não tributada', 2, 'E')",
                 "insert into kaldo_fis.situacao_tributaria_pis_cofins (codigo_situacao_pis_cofins, descricao, "
                 "codigo_tipo_tributacao, operacao) values ('50', 'Crédito', 1, 'E'), ('70', 'Sem crédito', 2, 'E')",
                 "insert into kaldo_mat.depara_natureza_operacao (sequencial_categoria_entrada, codigo_natureza_operacao_de, "
                 "codigo_natureza_operacao_para) values (15910, 5102, 1102), (15911, 6353, 2353)",
                 "insert into kaldo_mat.depara_situacao_tributaria (sequencial_categoria_entrada, codigo_st_de, codigo_st_para) "
                 "values (15910, '000', '000'), (15911, '90', '090')",
                 "insert into kaldo_mat.depara_situacao_tributaria_ipi (sequencial_categoria_entrada, codigo_situacao_ipi_de, "
                 "codigo_situacao_ipi_para) values (15910, '050', '00'), (15910, '053', '03'), (15911, '053', '03')",
                 "insert into kaldo_mat.depara_st_pis_cofins (sequencial_categoria_entrada, codigo_st_pis_cofins_de, "
                 "codigo_st_pis_cofins_para) values (15910, '07', '50'), (15910, '01', '70')"})
            Run(Q(sql));
    }
    // The seeded rows are deleted before the base class is torn down, since `Limpa` works through
    // the fixture's own `Run`.
    void TearDown() override {
        Limpa();
        ScreenTest::TearDown();
    }
    // Deletes in the reverse order of the inserts, memories and parameters before their category
    // and items before their note. `config_kaldo` is emptied without a condition, so a start date
    // set by one test does not reach the next. Of the note items only those of note 159600 are
    // removed here; a test that writes other items deletes them itself or through `LimpaNotas`.
    void Limpa() {
        for (const char* sql :
             {"delete from kaldo.config_kaldo",
              "delete from kaldo_mat.depara_st_pis_cofins where sequencial_categoria_entrada in (15910, 15911)",
              "delete from kaldo_mat.depara_situacao_tributaria_ipi where sequencial_categoria_entrada in (15910, 15911)",
              "delete from kaldo_mat.depara_situacao_tributaria where sequencial_categoria_entrada in (15910, 15911)",
              "delete from kaldo_mat.depara_natureza_operacao where sequencial_categoria_entrada in (15910, 15911)",
              "delete from kaldo_mat.parametro_import_xml_cte where sequencial_categoria_entrada in (15910, 15911)",
              "delete from kaldo_fis.parametro_imp_ent_icms where sequencial_categoria_entrada in (15910, 15911)",
              "delete from kaldo_fis.parametro_imp_ent_ipi where sequencial_categoria_entrada in (15910, 15911)",
              "delete from kaldo_fis.parametro_imp_ent_piscofins where sequencial_categoria_entrada in (15910, 15911)",
              "delete from kaldo_fis.situacao_tributaria_pis_cofins where codigo_situacao_pis_cofins in ('50', '70')",
              "delete from kaldo_fis.situacao_tributaria_ipi where codigo_situacao_ipi in ('00', '03')",
              "delete from kaldo_fis.situacao_tributaria where codigo_situacao_tributaria in ('000', '090', '90')",
              "delete from kaldo_mat.natureza_operacao where codigo_natureza_operacao in (1102, 2102, 2353)",
              "delete from kaldo_mat.item_entrada where sequencial_nota_entrada = 159600",
              "delete from kaldo_fin.titulo_pagar where codigo_empresa = 159",
              "delete from kaldo_mat.nota_entrada where codigo_empresa = 159",
              "delete from kaldo_mat.material_fornecedor where codigo_fornecedor = 15901",
              "delete from kaldo_mat.estoque where codigo_almoxarifado = 15901",
              "delete from kaldo_mat.almoxarifado where codigo_almoxarifado = 15901",
              "delete from kaldo_mat.conversao_unidade where codigo_material in (159601, 159602)",
              "delete from kaldo_mat.material where codigo_material in (159601, 159602)",
              "delete from kaldo_mat.categoria_nota_entrada where sequencial_categoria_entrada in (15910, 15911)",
              "delete from kaldo_mat.fornecedor where codigo_fornecedor in (15901, 15999)",
              "delete from kaldo_ven.entidade where id_entidade in (15901, 15999)",
              "delete from kaldo_fis.empresa where codigo_empresa = 159"})
            Run(Q(sql));
    }
    // A fresh screen, as a new import opens one.
    void NovaTela() {
        // The old screen is freed, so a pointer taken from it earlier, such as
        // `form->RxMemoryData`, must be fetched again after this call.
        form->Free();
        form = CreateScreen();
    }
    // Loads a document as the screen would: company, state and species first, then the XML, then
    // the two loading steps. The XML component is switched off and cleared beforehand because `<<`
    // adds to what is there. The entry date is set last and fixed at 16/01/2024, so results that
    // depend on it, such as the start of the automatic taxes, do not vary with the day of the run.
    void Carrega(const QString& texto, const QString& especie = Q("NFE")) {
        form->CodigoEmpresa = 159;
        form->UfEmpresa = Q("MT");
        form->nEspecie = especie;
        form->XMLDocument1->SetActive(false);
        form->XMLDocument1->XML().clear();
        form->XMLDocument1->XML() << texto;
        form->ExecutaWS(especie == QLatin1String("NFE") ? especie : Q("CTE"));
        form->CarregaDadosNotaFiscal();
        form->edt_Data->SetDate(EncodeDate(2024, 1, 16));
    }
    // Setting the text does not leave the field, so the exit handler is called by hand. It looks
    // up the category and builds the lines, and an exception raised there reaches the caller.
    void Categoria(int c) {
        form->edt_CategoriaEntrada->SetText(QString::number(c));
        form->edt_CategoriaEntradaExit(form->edt_CategoriaEntrada);
    }
    // Reads the line under the cursor. Call `First` or `Locate` beforehand, because building the
    // lines is not relied on to leave the cursor at the first one.
    QString Campo(const char* c) { return form->RxMemoryData->FieldByName(Q(c))->AsString(); }
    double Valor(const char* c) { return form->RxMemoryData->FieldByName(Q(c))->AsFloat(); }
    // The rules of the automatic mode for one fiscal classification (0: rows without one).
    void Regras(int classificacao) {
        // A classification of 0 is stored as NULL. The row ids take its last two digits: 159001
        // gives 159601 and 0 gives 159600, so both sets of rules can exist side by side and a test
        // can tell from the id which one a line took.
        const Variant ncm = classificacao ? Variant(classificacao) : Variant();
        Insert(Q("kaldo_fis.parametro_imp_ent_icms"),
               {{"id_parametro_imp_ent_icms", 159600 + classificacao % 100}, {"sequencial_categoria_entrada", 15910},
                {"uf_origem", "SP"}, {"uf_destino", "MT"}, {"id_classificacao_fiscal", ncm},
                {"codigo_natureza_operacao", 1102}, {"codigo_situacao_tributaria", "090"}, {"aliquota", 12},
                {"aliquota_reducao", Variant()}, {"formato_icms_st_retido", 2}});
        Insert(Q("kaldo_fis.parametro_imp_ent_ipi"),
               {{"id_parametro_imp_ent_ipi", 159600 + classificacao % 100}, {"sequencial_categoria_entrada", 15910},
                {"id_classificacao_fiscal", ncm}, {"codigo_situacao_tributaria", "00"}, {"aliquota", 5}});
        Insert(Q("kaldo_fis.parametro_imp_ent_piscofins"),
               {{"id_parametro_imp_ent_piscofins", 159600 + classificacao % 100}, {"sequencial_categoria_entrada", 15910},
                {"id_classificacao_fiscal", ncm}, {"codigo_situacao_tributaria", "50"}, {"aliquota_pis", 1.65},
                {"aliquota_cofins", 7.6}});
    }
};

// Three items, two of them with the same code, must give three lines in the order of the document:
// nothing is merged at this stage. Gathering equal materials comes later, in `geraItensNota`.
TEST_F(LinhasXmlV3, AnNFeGivesOneLinePerItemInOrderMappedByTheCategorysMemories) {
    Carrega(Nfe({{"A-10", "100.00", kIcms00, "<vDesc>10.00</vDesc><vOutro>2.50</vOutro><vFrete>7.00</vFrete>"},
                 {"Z-99", "50.00", kIcms00},
                 {"A-10", "30.00", kIcms00}}));
    Categoria(15910);
    TRxMemoryData* l = form->RxMemoryData;
    ASSERT_EQ(l->RecordCount(), 3);
    QStringList linhas;
    // Each line is reduced to one string of item, product and DE/PARA pairs, so a single
    // comparison covers both order and mapping. For Z-99 the two blanks in a row mark the empty
    // product.
    for (l->First(); !l->Eof(); l->Next())
        linhas << QStringLiteral("%1 %2 %3 %4/%5 %6/%7").arg(Campo("id_item"), Campo("ProdutoDe"), Campo("ProdutoPara"),
                                                             Campo("CfopDe"), Campo("CfopPara"), Campo("IcmsDe"), Campo("IcmsPara"));
    EXPECT_EQ(linhas, (QStringList{Q("1 A-10 159601 5102/1102 000/000"), Q("2 Z-99  5102/1102 000/000"),
                                   Q("3 A-10 159601 5102/1102 000/000")}));
    l->First();
    // Net: value less discount plus other expenses; the freight is not in it.
    EXPECT_DOUBLE_EQ(Valor("ProdutoValorLiquido"), 92.5);
    EXPECT_DOUBLE_EQ(Valor("ValorFrete"), 7);
    EXPECT_EQ(Campo("DescricaoProdutoPara"), Q("Parafuso"));
    EXPECT_EQ(Campo("UnidadeMaterial"), Q("CX"));
    // The factor comes from the conversion of material 159601 for the document's unit: one CX
    // holds 12 of the stock unit.
    EXPECT_DOUBLE_EQ(Valor("FatorConversao"), 12);
    EXPECT_DOUBLE_EQ(Valor("AliquotaIcms"), 18);
    EXPECT_DOUBLE_EQ(Valor("BaseCalculoIcms"), 100);
    // No IPI group: the memory of three zeros is looked up, there is none.
    EXPECT_EQ(Campo("IpiDe"), QString());
    EXPECT_EQ(Campo("IpiPara"), QString());
    EXPECT_FALSE(form->btnVisualizaRegrasImpostos->Visible());
    EXPECT_EQ(form->old_Categoria, 15910);
    // Another category later keeps the lines.
    Run(Q("update kaldo_mat.depara_natureza_operacao set codigo_natureza_operacao_para = 2102 "
          "where sequencial_categoria_entrada = 15910"));
    // The memory now says 2102, yet the line keeps 1102: leaving the field again with lines
    // already built does not map the CFOP anew.
    Categoria(15910);
    EXPECT_EQ(Campo("CfopPara"), Q("1102"));
}

// Each case loads a one-item note on a new screen and runs its own checks on that line. The
// lambdas reach `form` through the test object when they are called, so they see the screen of
// their own case and not the one that existed when the table was built.
TEST_F(LinhasXmlV3, TheDeParaTaxStepsOfAnItem) {
    struct Caso {
        const char* nome;
        Item item;
        std::function<void()> confere;
    };
    const Caso casos[] = {
        {"a PIS/COFINS memory with the company's default rates: the net value is the base",
         {"A-10", "200.00", "<ICMS><ICMS00><orig>0</orig><CST>00</CST></ICMS00></ICMS><PIS><PISNT><CST>07</CST></PISNT></PIS>"
                            "<COFINS><COFINSNT><CST>07</CST></COFINSNT></COFINS>"},
         [&] {
             EXPECT_EQ(Campo("CofinsDe"), Q("07"));
             EXPECT_EQ(Campo("CofinsPara"), Q("50"));
             EXPECT_DOUBLE_EQ(Valor("AliquotaPis"), 1.65);
             // PISNT brings a situation and no amounts. The net value of 200 becomes the base and
             // the company's non-cumulative rates apply: 1.65% gives 3.30 and 7.6% gives 15.20.
             EXPECT_DOUBLE_EQ(Valor("BaseCalculoPIS"), 200);
             EXPECT_DOUBLE_EQ(Valor("ValorPIS"), 3.30);
             EXPECT_DOUBLE_EQ(Valor("ValorCofins"), 15.20);
             EXPECT_TRUE(form->permiteAlterarAliqPISCOFINS);
         }},
        {"the IPI value lifts the net value and a PIS base of the document",
         {"A-10", "100.00",
          "<ICMS><ICMS00><orig>0</orig><CST>00</CST></ICMS00></ICMS><IPI><IPITrib><CST>50</CST><vBC>100.00</vBC>"
          "<pIPI>5.00</pIPI><vIPI>5.00</vIPI></IPITrib></IPI><PIS><PISAliq><CST>01</CST><vBC>100.00</vBC><pPIS>0.65</pPIS>"
          "<vPIS>0.65</vPIS></PISAliq></PIS><COFINS><COFINSAliq><CST>01</CST><vBC>100.00</vBC><pCOFINS>3.00</pCOFINS>"
          "<vCOFINS>3.00</vCOFINS></COFINSAliq></COFINS>"},
         [&] {
             // The IPI of 5.00 is added twice over: to the net value, 100 + 5 = 105, and to the
             // PIS base that the document gives as 100.00.
             EXPECT_DOUBLE_EQ(Valor("ProdutoValorLiquido"), 105);
             EXPECT_DOUBLE_EQ(Valor("BaseCalculoPIS"), 105);
             EXPECT_EQ(Campo("IpiDe"), Q("50"));
             // The memory is keyed by three digits: the document's 50 is looked up as "050", which
             // leads to "00", while `IpiDe` keeps the two digits. The earlier purchase inserted
             // below has situation 3 and does not override an IPI group present in the XML.
             EXPECT_EQ(Campo("IpiPara"), Q("00"));
             EXPECT_DOUBLE_EQ(Valor("ValorIPI"), 5);
             EXPECT_EQ(Campo("CofinsPara"), Q("70"));
         }},
        {"an ST value written 0 leaves the retained format empty",
         {"A-10", "100.00",
          "<ICMS><ICMS10><orig>0</orig><CST>10</CST><vBC>100.00</vBC><pICMS>18.00</pICMS><vICMS>18.00</vICMS>"
          "<vBCST>0</vBCST><pICMSST>0</pICMSST><vICMSST>0</vICMSST></ICMS10></ICMS>" },
         [&] {
             // NULL is checked and not 0, since an empty format and a format 0 would read alike
             // through `AsFloat`.
             EXPECT_TRUE(form->RxMemoryData->FieldByName(Q("FORMATO_ICMS_ST_RETIDO"))->IsNull());
             EXPECT_EQ(Campo("IcmsDe"), Q("010"));
             // Origin 0 with CST 10 gives "010". The category has no memory for it, so the PARA
             // side stays empty for the user to fill.
             EXPECT_EQ(Campo("IcmsPara"), QString());
         }},
        {"an ST value of 12.34 sets the retained format 1 and its fields",
         {"A-10", "100.00",
          "<ICMS><ICMS10><orig>0</orig><CST>10</CST><vBC>100.00</vBC><pICMS>18.00</pICMS><vICMS>18.00</vICMS>"
          "<vBCST>120.00</vBCST><pICMSST>18.00</pICMSST><vICMSST>12.34</vICMSST><pRedBCST>10.00</pRedBCST></ICMS10></ICMS>"},
         [&] {
             // The ST amounts of the XML go into the withheld-ST fields as well, with the ST base
             // reduction of 10.00 as its own rate; the plain ST value keeps the same 12.34.
             EXPECT_DOUBLE_EQ(Valor("FORMATO_ICMS_ST_RETIDO"), 1);
             EXPECT_DOUBLE_EQ(Valor("VALOR_ICMS_ST_RETIDO"), 12.34);
             EXPECT_DOUBLE_EQ(Valor("BASE_CALCULO_ICMS_ST_RETIDO"), 120);
             EXPECT_DOUBLE_EQ(Valor("ALIQUOTA_RED_ICMS_ST_RETIDO"), 10);
             EXPECT_DOUBLE_EQ(Valor("ValorIcmsST"), 12.34);
         }},
        {"an item without IPI group takes an earlier purchase's IPI situation",
         {"A-10", "100.00", kIcms00},
         [&] { EXPECT_EQ(Campo("IpiPara"), Q("03")); }},
    };
    // An earlier purchase of material 159601 from the same supplier, with IPI situation 3. It is
    // in place for all the cases, and the last one shows it used as "03" when the XML has no IPI
    // group.
    Insert(Q("kaldo_mat.nota_entrada"), {{"sequencial_nota_entrada", 159600}, {"codigo_empresa", 159},
                                         {"codigo_fornecedor", 15901}, {"nota_entrada", "1"}});
    Insert(Q("kaldo_mat.item_entrada"), {{"sequencial_item_entrada", 159600}, {"sequencial_nota_entrada", 159600},
                                         {"codigo_material", 159601}, {"codigo_natureza_operacao", 1102},
                                         {"situacao_tributaria_ipi", 3}});
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        NovaTela();
        Carrega(Nfe({c.item}));
        Categoria(15910);
        ASSERT_EQ(form->RxMemoryData->RecordCount(), 1);
        form->RxMemoryData->First();
        c.confere();
    }
    // An earlier purchase without IPI situation leaves none, whatever the mapping of an empty one gives.
    Run(Q("insert into kaldo_mat.depara_situacao_tributaria_ipi (sequencial_categoria_entrada, codigo_situacao_ipi_de, "
          "codigo_situacao_ipi_para) values (15910, '000', '00')"));
    // The order of the passes matters: the first sets the item's situation to NULL and the second
    // deletes the item. With the purchase present the field stays empty; without it the new memory
    // gives "00".
    for (const bool anterior : {true, false}) {
        SCOPED_TRACE(anterior ? "earlier purchase without IPI situation" : "no earlier purchase");
        Run(Q(anterior ? "update kaldo_mat.item_entrada set situacao_tributaria_ipi = NULL where sequencial_item_entrada = 159600"
                       : "delete from kaldo_mat.item_entrada where sequencial_item_entrada = 159600"));
        NovaTela();
        Carrega(Nfe({{"A-10", "100.00", kIcms00}}));
        Categoria(15910);
        ASSERT_EQ(form->RxMemoryData->RecordCount(), 1);
        form->RxMemoryData->First();
        EXPECT_EQ(Campo("IpiPara"), anterior ? QString() : Q("00"));
    }
}

// Shows that building the lines in automatic mode is all or nothing, and that after a failure the
// category can simply be left again once the rules exist.
TEST_F(LinhasXmlV3, AutomaticTaxesTakeTheRulesAndAMissingOneEmptiesTheGrid) {
    // These rules cover classification 159001, which is that of material 159601. A-10 finds them;
    // Z-99 has no material, hence no classification, and finds none.
    Regras(159001);
    // The start equals the entry date set by `Carrega`, so the first day already counts as
    // automatic.
    Run(Q("insert into kaldo.config_kaldo (inicio_imposto_entrada_auto) values ('2024-01-16')"));
    Carrega(Nfe({{"A-10", "100.00", kIcms00}, {"Z-99", "50.00", kIcms00}}));
    // Called after `Carrega`, which sets the entry date that the start date is compared with.
    form->HabilitaDesabilitaImpostoEntradaAutomatico();
    ASSERT_TRUE(form->vImpostoEntradaAutomatico);
    try {
        Categoria(15910);
        ADD_FAILURE() << "accepted";
    } catch (const Exception& e) {
        // The message names the second item. It has no material code, so the product part starts
        // with a blank, and its missing classification reads "Nulo".
        EXPECT_EQ(e.Message().toStdString(),
                  Q("Ocorreu um erro ao buscar as Regras de Impostos de ICMS: \rNão foi encontrado uma Regra de impostos de "
                    "ICMS para entrada desse produto: \r Produto:  - ITEM 2\r Categoria: 15910 - Compras\r UF Origem: SP\r "
                    "UF Destino: MT\r Natureza: 2\r Enquadramento: Nulo\r Data Entrada: 16/01/2024").toStdString());
    }
    // The line of the first item had found its rules, but it goes too. `old_Categoria` stays 0, so
    // the next exit counts as the first one and builds the lines.
    EXPECT_TRUE(form->RxMemoryData->IsEmpty());
    EXPECT_EQ(form->old_Categoria, 0);
    // With the rules of items without classification the next exit builds both lines.
    Regras(0);
    Categoria(15910);
    ASSERT_EQ(form->RxMemoryData->RecordCount(), 2);
    form->RxMemoryData->First();
    EXPECT_EQ(Campo("CfopPara"), Q("1102"));
    EXPECT_EQ(Campo("IcmsPara"), Q("090"));
    // The rate is the rule's 12, not the 18.00 written in the XML; likewise "090" replaces the
    // "000" that the memory would give.
    EXPECT_DOUBLE_EQ(Valor("AliquotaIcms"), 12);
    // The rule's reduction is NULL and stays NULL on the line; it is not turned into 0.
    EXPECT_TRUE(form->RxMemoryData->FieldByName(Q("ReducaoIcms"))->IsNull());
    EXPECT_DOUBLE_EQ(Valor("FORMATO_ICMS_ST_RETIDO"), 2);
    EXPECT_EQ(Campo("IpiPara"), Q("00"));
    EXPECT_EQ(Campo("CofinsPara"), Q("50"));
    // 159600 + 159001 % 100 = 159601: the first line took the rules of its classification,
    // although those for no classification now exist too. The second line takes 159600.
    EXPECT_DOUBLE_EQ(Valor("id_parametro_imp_ent_ICMS"), 159601);
    // The rules give situations and rates only: the document's base stays out.
    EXPECT_DOUBLE_EQ(Valor("BaseCalculoIcms"), 0);
    EXPECT_TRUE(form->btnVisualizaRegrasImpostos->Visible());
    form->RxMemoryData->Next();
    EXPECT_DOUBLE_EQ(Valor("id_parametro_imp_ent_ICMS"), 159600);
}

// Walks a CT-e through three sources for its single line: the category's memories, then a
// parameter that names a material, then a parameter whose material does not exist, which falls
// back to the memories.
TEST_F(LinhasXmlV3, ACTeGivesOneFreightLineWhateverItsComponents) {
    Carrega(Fixture("cte_300.xml"), Q("CTE"));
    Categoria(15911);
    ASSERT_EQ(form->RxMemoryData->RecordCount(), 1);
    form->RxMemoryData->First();
    EXPECT_EQ(Campo("ProdutoDescricao"), Q("FRETE"));
    // The line carries the whole value of the service, 1000.00, not that of its first component,
    // which is 800.00 in this fixture.
    EXPECT_DOUBLE_EQ(Valor("ProdutoValor"), 1000);
    EXPECT_EQ(Campo("id_item"), Q("0"));
    // No parameter: the memories of the category, and IPI read as 053 from the next line on.
    EXPECT_EQ(Campo("CfopPara"), Q("2353"));
    EXPECT_EQ(Campo("IcmsDe"), Q("90"));
    EXPECT_EQ(Campo("IcmsPara"), Q("090"));
    // With the memories the document's ICMS base of 900.00 is kept; with a parameter, below, the
    // base is 0.
    EXPECT_DOUBLE_EQ(Valor("BaseCalculoIcms"), 900);
    EXPECT_EQ(Campo("IpiDe"), QString());
    EXPECT_EQ(Campo("CofinsPara"), QString());
    EXPECT_EQ(form->Ipi_.CST, Q("053"));

    // A parameter of the description, whatever its case: its material and situations.
    Run(Q("insert into kaldo_mat.parametro_import_xml_cte (id_parametro_import_xml_cte, sequencial_categoria_entrada, "
          "material_descricao_de, codigo_material, unidade_medida, cst_icms, aliquota_icms, cst_ipi, cst_pis_cofins, "
          "aliquota_pis) values (159600, 15911, 'frete', 159602, 'UN', 90, 12, NULL, 70, 0)"));
    // The parameter's rate stays with a taxed situation; one of another type takes it away.
    for (const int tipo : {1, 3}) {
        SCOPED_TRACE(tipo);
        Run(Q("update kaldo_fis.situacao_tributaria set codigo_tipo_tributacao = %1 where codigo_situacao_tributaria = '090'").arg(tipo));
        NovaTela();
        Carrega(Fixture("cte_300.xml"), Q("CTE"));
        Categoria(15911);
        form->RxMemoryData->First();
        EXPECT_EQ(Campo("ProdutoPara"), Q("159602"));
        // The parameter's description, then the material's name once the category refreshes the lines.
        EXPECT_EQ(Campo("DescricaoProdutoPara"), Q("Frete"));
        // The ICMS memory wins over the parameter's situation.
        EXPECT_EQ(Campo("IcmsPara"), Q("090"));
        EXPECT_DOUBLE_EQ(Valor("AliquotaIcms"), tipo == 1 ? 12 : 0);
        EXPECT_DOUBLE_EQ(Valor("BaseCalculoIcms"), 0);
    }
    // Back to NULL, as the row was seeded, so the last part differs from the first only by its
    // parameter.
    Run(Q("update kaldo_fis.situacao_tributaria set codigo_tipo_tributacao = NULL where codigo_situacao_tributaria = '090'"));

    // A parameter whose material is not registered is no parameter: the category's memories again.
    Run(Q("update kaldo_mat.parametro_import_xml_cte set codigo_material = 159699 where id_parametro_import_xml_cte = 159600"));
    NovaTela();
    Carrega(Fixture("cte_300.xml"), Q("CTE"));
    Categoria(15911);
    form->RxMemoryData->First();
    EXPECT_EQ(Campo("ProdutoPara"), QString());
    EXPECT_EQ(Campo("CfopPara"), Q("2353"));
    EXPECT_DOUBLE_EQ(Valor("BaseCalculoIcms"), 900);
}

// Both refusals come from assigning the field, before any `Post`, so the line is still in edit
// mode when the exception arrives and has to be cancelled.
TEST_F(LinhasXmlV3, AUnitWithoutConversionIsRefusedAndABlockedMaterialIsNone) {
    Carrega(Nfe({{"A-10", "100.00", kIcms00}}));
    Categoria(15910);
    TRxMemoryData* l = form->RxMemoryData;
    l->First();
    l->Edit();
    try {
        // Material 159601 has a conversion for CX and none for KG.
        l->FieldByName(Q("UnidadeMaterial"))->SetAsString(Q("KG"));
        ADD_FAILURE() << "accepted";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), Q("Unidade de Medida não cadastrada para este material!"));
    }
    // Cancel leaves edit mode and brings back the stored line; the check after it shows the unit
    // is CX again.
    l->Cancel();
    EXPECT_EQ(Campo("UnidadeMaterial"), Q("CX"));
    // Only the situation 'D' passes: a blocked one or none at all is no material.
    for (const char* situacao : {"'B'", "null"}) {
        SCOPED_TRACE(situacao);
        Run(Q("update kaldo_mat.material set situacao = %1 where codigo_material = 159601").arg(Q(situacao)));
        l->Edit();
        try {
            l->FieldByName(Q("ProdutoPara"))->SetAsString(Q("159601"));
            ADD_FAILURE() << "accepted";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), Q("Material não existe ou está bloqueado!"));
        }
        // Read before `Cancel`: the refused code is already gone from the field, so it cannot be
        // posted by accident. `Cancel` then restores the line for the next pass.
        EXPECT_EQ(Campo("ProdutoPara"), QString());
        l->Cancel();
    }
}

TEST_F(LinhasXmlV3, TheFirstCategoryRefreshesTheLinesMaterialsAlsoWithoutOrders) {
    // The supplier's memory maps A-10 to 159601; no order is listed. With the field checks off, the
    // lines' materials are still refreshed after the lines are built, and a blocked one refused.
    Carrega(Nfe({{"A-10", "100.00", kIcms00}}));
    // Makes sure the refresh checked below cannot have come from a listed purchase order.
    ASSERT_TRUE(form->Memo_OrdemCompra->Lines()->Text().trimmed().isEmpty());
    // Switched off after loading and before the category is left, so neither the description nor
    // the refusal can be owed to the field checks.
    form->Confere = false;
    Categoria(15910);
    form->RxMemoryData->First();
    EXPECT_EQ(Campo("DescricaoProdutoPara"), Q("Parafuso"));
    EXPECT_EQ(Campo("UnidadeEstoque"), Q("UN"));
    NovaTela();
    // The change comes before the new document is loaded. The supplier memory still leads A-10 to
    // 159601, and the refresh after the lines are built is what meets the blocked material.
    Run(Q("update kaldo_mat.material set situacao = 'B' where codigo_material = 159601"));
    Carrega(Nfe({{"A-10", "100.00", kIcms00}}));
    form->Confere = false;
    try {
        Categoria(15910);
        ADD_FAILURE() << "accepted";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), Q("Material não existe ou está bloqueado!"));
    }
}

TEST_F(LinhasXmlV3, TheStockQuantityFollowsTheCategorysFlag) {
    Run(Q("insert into kaldo_mat.conversao_unidade (codigo_material, codigo_unidade_medida, fator) values (159602, 'CX', 6)"));
    form->calcula_qtd = 0;
    // With the flag at 0 the quantity is multiplied by the factor: 3 × 6 = 18 for CX, found
    // although the unit is written in small letters, and 3 × 1 = 3 for UN. With the flag at 1 the
    // quantity handed in as third argument, 99, is returned unchanged.
    EXPECT_DOUBLE_EQ(form->retornaQtd(159602, 3, 99, Q("cx")), 18);
    EXPECT_DOUBLE_EQ(form->retornaQtd(159602, 3, 99, Q("UN")), 3);
    form->calcula_qtd = 1;
    EXPECT_DOUBLE_EQ(form->retornaQtd(159602, 3, 99, Q("cx")), 99);
}

// An item for which category 15910 has a memory in each tax: ICMS 000, IPI 050 and PIS/COFINS 07.
// Its line needs nothing from the user. The IPI amounts are 0, so the net value stays equal to the
// item's value.
const char* const kItemCompleto =
    "<ICMS><ICMS00><orig>0</orig><CST>00</CST><vBC>100.00</vBC><pICMS>18.00</pICMS><vICMS>18.00</vICMS></ICMS00></ICMS>"
    "<IPI><IPITrib><CST>50</CST><vBC>0</vBC><pIPI>0</pIPI><vIPI>0</vIPI></IPITrib></IPI>"
    "<PIS><PISNT><CST>07</CST></PISNT></PIS><COFINS><COFINSNT><CST>07</CST></COFINSNT></COFINS>";

// Tests of the save itself. `Pronta` gives a screen that would import, a case then spoils or
// alters one thing, and `Importa` presses the button and turns the outcome into text. The
// remaining helpers change the current line, the titles or the cost distribution and count what
// reached the database.
class RecusasV3 : public LinhasXmlV3 {
protected:
    // A screen whose NF-e passes every check: one mapped line, the XML's instalments.
    void Pronta() {
        // Each call opens a new screen, so changes a case made to the form are gone. Changes made
        // in the database are not, and have to be undone by the test. The cursor is left on the
        // single line, which `Linha` depends on.
        NovaTela();
        Carrega(Nfe({{"A-10", "100.00", kItemCompleto}}));
        Categoria(15910);
        form->RxMemoryData->First();
    }
    // An exception of the application is returned as its message, an abort included ("Operation
    // aborted"). Without one the marker "<importada>" is returned, which no message of the screen
    // can be mistaken for.
    QString Importa() {
        try {
            form->B_GravaClick(form->B_Grava);
        } catch (const Exception& e) {
            return e.Message();
        }
        return Q("<importada>");
    }
    // Gives the first field of the first row as text. No row and an empty value both come back as
    // an empty string, so queries that must tell them apart use `coalesce` or a count.
    QString Valor1(const QString& sql) {
        TQuery q;
        q.SetDatabaseName(Q("Data_Base"));
        q.SQL().SetText(sql);
        q.Open();
        return q.IsEmpty() ? QString() : q.Fields().Fields(0)->AsString();
    }
    // The imported notes of the company and what was written with them.
    void LimpaNotas() {
        // The dependent rows are found through the company's notes, so the notes themselves must
        // go last; deleted earlier, the subquery would return nothing and the items and documents
        // would stay behind.
        const QString notas = Q("(select sequencial_nota_entrada from kaldo_mat.nota_entrada where codigo_empresa = 159)");
        Run(Q("delete from kaldo_mat.objeto_custo_item_entrada where sequencial_nota_entrada in ") + notas);
        Run(Q("delete from kaldo_mat.nota_entrada_documentos where sequencial_nota_entrada in ") + notas);
        Run(Q("delete from kaldo_mat.item_entrada where sequencial_nota_entrada in ") + notas);
        Run(Q("delete from kaldo_fin.titulo_pagar where codigo_empresa = 159"));
        Run(Q("delete from kaldo_mat.nota_entrada where codigo_empresa = 159"));
    }
    int Notas() {
        TQuery q;
        q.SetDatabaseName(Q("Data_Base"));
        q.SQL().SetText(Q("select count(*) from kaldo_mat.nota_entrada where codigo_empresa = 159"));
        q.Open();
        return q.Fields().Fields(0)->AsInteger();
    }
    // Changes one field of the line under the cursor and posts it. A null Variant clears the
    // field, which is how a case takes away a PARA value.
    void Linha(const char* campo, const Variant& valor) {
        TRxMemoryData* l = form->RxMemoryData;
        l->Edit();
        if (valor.isNull())
            l->FieldByName(Q(campo))->Clear();
        else
            l->FieldByName(Q(campo))->SetValue(valor);
        l->Post();
    }
    // Adds one distribution row per amount, all for material 159601, the product of the line that
    // `Pronta` leaves current.
    void Distribuicao(std::initializer_list<double> valores) {
        for (double v : valores) {
            form->RxMDistribuicaoCusto->Append();
            form->RxMDistribuicaoCusto->FieldByName(Q("ProdutoPara"))->SetAsString(Q("159601"));
            form->RxMDistribuicaoCusto->FieldByName(Q("Valor"))->SetAsFloat(v);
            form->RxMDistribuicaoCusto->Post();
        }
    }
    // Replaces the instalments of the XML. The supplier is that of the note, so the question about
    // a different title supplier does not come up, and the due date lies after the entry date.
    void Titulos(std::initializer_list<double> valores) {
        TRxMemoryData* t = form->RxMTitulos;
        t->EmptyTable();
        for (double v : valores) {
            t->Append();
            t->FieldByName(Q("Fornecedor"))->SetAsFloat(15901);
            t->FieldByName(Q("Valor"))->SetAsFloat(v);
            t->FieldByName(Q("DataVencimento"))->SetAsDateTime(EncodeDate(2024, 2, 15));
            t->Post();
        }
    }
};

// Every case starts from a note that would pass, spoils it in one way and expects that refusal's
// exact text, no note in the table and no transaction left open.
TEST_F(RecusasV3, EachRefusalWritesNothing) {
    const TDateTime entrada = EncodeDate(2024, 1, 16);
    // The text serves both as trace label and as expected result. Refusals that begin with " -
    // Operação" or stand alone carry no note number; those of the later checks come prefixed with
    // "Erro ao importar nota 123 - ".
    struct Caso {
        const char* texto;
        std::function<void()> prepara;
    };
    const Caso casos[] = {
        {" - Operação não realizada! Data Entrada deve ser informada.", [&] { form->edt_Data->Clear(); }},
        {" - Operação não realizada! Data Entrada não pode ser superior a data atual.",
         [&] { form->edt_Data->SetDate(Date() + 1); }},
        {" - Operação não realizada! Data Emissão não pode ser superior a data atual ou Data Emissão não informada.",
         [&] { form->edt_DataEmi->Clear(); }},
        {" - Operação não realizada! Data Emissão não pode ser superior a data atual ou Data Emissão não informada.",
         [&] { form->edt_DataEmi->SetDate(Date() + 1); }},
        {" - Operação não realizada! Categoria de Entrada deve ser informada.",
         [&] { form->edt_CategoriaEntrada->SetText(Q("0")); }},
        {" - Operação não realizada! Ordem de Compra deve ser preenchida, pois na Categoria Informada é Obrigatório.",
         [&] {
             // The demand for an order needs both the category's flag and a visible order group;
             // the same flag with the group hidden passes in `WhatPassesTheRefusals`.
             Run(Q("update kaldo_mat.categoria_nota_entrada set obrigatorio_ordem_compra = 1 "
                   "where sequencial_categoria_entrada = 15910"));
             form->gbOrdemCompra->SetVisible(true);
         }},
        {" - Operação não realizada! Contrato de Despesa deve ser preenchido, pois na Categoria Informada é Obrigatório.",
         [&] {
             form->contrato_despesa = 1;
             // "1,5" is not a whole contract number and is treated like an empty field.
             form->edtContrato->SetText(Q("1,5"));
         }},
        {" - Operação não realizada! A data de entrada da nota não pode ser maior que a data de vencimento da parcela do "
         "título do contrato!",
         [&] {
             form->contrato_despesa = 1;
             form->edtContrato->SetText(Q("7"));
             // Due on 15/01 with entry on 16/01. The same day is accepted, as the next test shows.
             form->edtDataVencimento->SetDate(entrada - 1);
         }},
        {" - Operação não realizada! Uma Ordem de Compra de Animais deve ser informada, pois na Categoria Informada é "
         "Obrigatório.",
         [&] { form->ordem_compra_animais = 1; }},
        {" - Operação não realizada! Um Boletim de Ocorrência deve ser informado, pois na Categoria Informada é Obrigatório.",
         [&] { form->solicita_boletim_ocorrencia = 1; }},
        {" - Operação não realizada!",
         [&] {
             // The title under the cursor is the one compared, so the cursor is left on the
             // changed row. Answering No ends in the short refusal text, without a reason after
             // it.
             form->RxMTitulos->Last();
             form->RxMTitulos->Edit();
             form->RxMTitulos->FieldByName(Q("Fornecedor"))->SetAsFloat(15999);
             form->RxMTitulos->Post();
             ui.ExpectConfirm(Q("O Fornecedor informado no Título a Pagar é diferente do Fornecedor da Nota de Entrada.\r"
                                "Deseja realmente importar a nota, sendo o fornecedor do título diferente do fornecedor "
                                "da nota?"),
                              mrNo);
         }},
        {"Erro ao importar nota 123 -  - Existe campo Para do produto que deve ser informado.",
         [&] { Linha("ProdutoPara", Variant()); }},
        {"Erro ao importar nota 123 -  - Existe campo Para do CFOP que deve ser informado.",
         [&] { Linha("CfopPara", Variant()); }},
        {"Erro ao importar nota 123 -  - Existe campo Para do ICMS que deve ser informado.",
         [&] { Linha("IcmsPara", Variant()); }},
        {"Erro ao importar nota 123 -  - Existe campo Para do IPI que deve ser informado.",
         [&] { Linha("IpiPara", Variant()); }},
        {"Erro ao importar nota 123 -  - Existe campo Para do Pis/Cofins que deve ser informado.",
         [&] { Linha("CofinsPara", Variant()); }},
        {"Erro ao importar nota 123 -  - Existe campo Nota Remessa que deve ser informado.",
         [&] { form->vRealizaApontamentoRetornoNotaRemessa = 1; }},
        {"Erro ao importar nota 123 -  - Valor da Distribuição Financeira 100,5 não confere com os itens da nota. "
         "Item:159601 = 100,49",
         [&] {
             // The distribution is compared only for a line of direct application, hence the flag.
             // 100.50 against 100.49 shows that one cent of difference is enough, and the amounts
             // in the message use a decimal comma.
             Linha("AplicacaoDireta", 1);
             Linha("ProdutoValorLiquido", 100.49);
             Distribuicao({100.5});
         }},
        {"Erro ao importar nota 123 - Valor dos Títulos não confere com os itens da nota.",
         [&] { Titulos({1000, 25.006}); }},
        {"Erro ao importar nota 123 -  - Atenção! Para notas de entrada a entidade cadastrada deve ser um Fornecedor.",
         [&] { form->IdEntidade = 15998; }},
        {"Erro ao importar nota 123 -  - Atenção! Para notas de devolução a entidade cadastrada deve ser um Cliente.",
         [&] {
             Run(Q("update kaldo_mat.categoria_nota_entrada set devolucao = 1 where sequencial_categoria_entrada = 15910"));
             // The screen holds the category's row in an open query, so a change made in the table
             // is seen only after the query is opened again.
             form->q_CategoriaEntrada->Close();
             form->q_CategoriaEntrada->Open();
         }},
        {"Erro ao importar nota 123 -  - Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de "
         "Entidades!",
         [&] { Run(Q("update kaldo_ven.entidade set ativa = 0 where id_entidade = 15901")); }},
        {"Erro ao importar nota 123 - '' is not a valid date",
         [&] {
             // The message is that of a date conversion of an empty text, passed on behind the
             // usual prefix.
             form->RxMTitulos->Last();
             form->RxMTitulos->Edit();
             form->RxMTitulos->FieldByName(Q("DataVencimento"))->Clear();
             form->RxMTitulos->Post();
         }},
    };
    // `ui.Done()` also fails when an expected question was not asked. The two updates at the end
    // undo what a case may have changed in the category and the entity, because `Pronta` renews
    // the screen and not the database.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        Pronta();
        c.prepara();
        EXPECT_EQ(Importa(), Q(c.texto));
        EXPECT_EQ(Notas(), 0);
        EXPECT_FALSE(db->InTransaction());
        EXPECT_TRUE(ui.Done()) << ui.Pending().join(Q("; ")).toStdString() << ui.Failures().join(Q("; ")).toStdString();
        Run(Q("update kaldo_mat.categoria_nota_entrada set obrigatorio_ordem_compra = 0, devolucao = 0 "
              "where sequencial_categoria_entrada = 15910"));
        Run(Q("update kaldo_ven.entidade set ativa = 1 where id_entidade = 15901"));
    }
}

// The counterpart of the refusals: borderline values that must go through, each ending in the
// success box and exactly one note.
TEST_F(RecusasV3, WhatPassesTheRefusals) {
    const TDateTime entrada = EncodeDate(2024, 1, 16);
    struct Caso {
        const char* nome;
        std::function<void()> prepara;
    };
    const Caso casos[] = {
        {"a complete note", [] {}},
        {"an instalment due on the entry date", [&] {
             // Due date equal to entry date, the nearest value that is still accepted.
             form->contrato_despesa = 1;
             form->edtContrato->SetText(Q("7"));
             form->edtDataVencimento->SetDate(entrada);
         }},
        // No instalment chosen has no due date to compare.
        {"a contract without an instalment's due date", [&] {
             form->contrato_despesa = 1;
             form->edtContrato->SetText(Q("7"));
             form->edtDataVencimento->Clear();
         }},
        {"another title supplier, confirmed", [&] {
             form->RxMTitulos->Edit();
             form->RxMTitulos->FieldByName(Q("Fornecedor"))->SetAsFloat(15999);
             form->RxMTitulos->Post();
             ui.ExpectConfirm(Q("O Fornecedor informado no Título a Pagar é diferente do Fornecedor da Nota de Entrada.\r"
                                "Deseja realmente importar a nota, sendo o fornecedor do título diferente do fornecedor "
                                "da nota?"),
                              mrYes);
         }},
        {"another supplier on a title not under the cursor", [&] {
             // The last title gets the other supplier and the cursor then returns to the first. No
             // question is registered with `ui`, so asking one would fail the case.
             form->RxMTitulos->Last();
             form->RxMTitulos->Edit();
             form->RxMTitulos->FieldByName(Q("Fornecedor"))->SetAsFloat(15999);
             form->RxMTitulos->Post();
             form->RxMTitulos->First();
         }},
        {"grouped lines need no PARA fields", [&] {
             // A grouped line adds to another item and is saved without its own CFOP and
             // PIS/COFINS situations.
             Linha("AgruparMaterial", Q("True"));
             Linha("CfopPara", Variant());
             Linha("CofinsPara", Variant());
         }},
        {"a distribution of 0,1 and 0,2 against 0,3", [&] {
             // 0.1 + 0.2 is not exactly 0.3 in binary floating point, so this passes only if the
             // amounts are compared with rounding.
             Linha("AplicacaoDireta", 1);
             Linha("ProdutoValorLiquido", 0.3);
             Distribuicao({0.1, 0.2});
         }},
        {"titles of 100,004 against a note of 100.00", [&] {
             // 50 + 50.004 = 100.004 rounds to 100.00. The form's total is overwritten because the
             // fixture's is 1025.00.
             form->ValorTotal = Q("100.00");
             Titulos({50, 50.004});
         }},
        {"orders the category demands, with the group hidden", [&] {
             Run(Q("update kaldo_mat.categoria_nota_entrada set obrigatorio_ordem_compra = 1 "
                   "where sequencial_categoria_entrada = 15910"));
             form->gbOrdemCompra->SetVisible(false);
         }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Pronta();
        c.prepara();
        // The box has to be registered before the click, as the import shows it before returning.
        ui.ExpectMessageBox(Q("Documento 123 - Dados Importados com sucesso."), Q("Informação"));
        EXPECT_EQ(Importa(), Q("<importada>"));
        EXPECT_EQ(Notas(), 1);
        EXPECT_FALSE(db->InTransaction());
        // The note is deleted so that the next case again counts exactly one.
        LimpaNotas();
        // The import remembered the IPI situation in three digits; the next case loads the fixture's mapping.
        Run(Q("update kaldo_mat.depara_situacao_tributaria_ipi set codigo_situacao_ipi_para = '00' "
              "where sequencial_categoria_entrada = 15910 and codigo_situacao_ipi_de = '050'"));
        EXPECT_TRUE(ui.Done()) << ui.Pending().join(Q("; ")).toStdString() << ui.Failures().join(Q("; ")).toStdString();
        Run(Q("update kaldo_mat.categoria_nota_entrada set obrigatorio_ordem_compra = 0 "
              "where sequencial_categoria_entrada = 15910"));
    }
    // 100,006 rounds to another cent.
    Pronta();
    // 50 + 50.006 = 100.006 rounds to 100.01, against a total of 100.00: half a cent separates
    // this refusal from the accepted case above.
    form->ValorTotal = Q("100.00");
    Titulos({50, 50.006});
    EXPECT_EQ(Importa(), Q("Erro ao importar nota 123 - Valor dos Títulos não confere com os itens da nota."));
}

// The key is that of the first referenced document in the CT-e fixture. One case has no note with
// this key, the other has it in situation "A", which does not count as closed.
TEST_F(RecusasV3, ACTesReferencedNotesMustBeEnteredAndClosed) {
    const QString chave = Q("35231211222333000181550010000007771000007770");
    struct Caso {
        const char* situacao;
        QString texto;
    };
    const Caso casos[] = {
        {nullptr, Q("Atenção! Não foi encontrada a Nota de Entrada correspondente a Nota informada em \"Documentos "
                    "Referenciados\"!\rChave de acesso: ") +
                      chave + Q("\rÉ necessário fazer a entrada dessa nota primeiro.")},
        {"A", Q("Atenção! A Nota de Entrada correspondente a Nota informada em \"Documentos Referenciados\" não está "
                "\"FECHADA\"!\rChave de acesso: ") +
                  chave + Q("\rÉ necessário fechar essa nota primeiro.")},
    };
    for (const Caso& c : casos) {
        Run(Q("delete from kaldo_mat.nota_entrada where codigo_empresa = 159"));
        // A null situation means that no note is inserted at all.
        if (c.situacao)
            Insert(Q("kaldo_mat.nota_entrada"), {{"sequencial_nota_entrada", 159601}, {"codigo_empresa", 159},
                                                 {"nota_entrada", "777"}, {"situacao", c.situacao},
                                                 {"chave_acesso_nfe", chave}});
        // The number before the import is 0 in the first case and 1 in the second, so the
        // comparison afterwards still means "nothing added".
        const int antes = Notas();
        NovaTela();
        Carrega(Fixture("cte_300.xml"), Q("CTE"));
        Categoria(15911);
        ui.ExpectMessage(mtError, c.texto);
        const QString r = Importa();
        // The reason is shown in an error box and the save then ends in an abort; that is why the
        // returned text is the abort's own and the reason is checked through `ui`.
        EXPECT_EQ(r, Q("Operation aborted")) << c.situacao;
        EXPECT_EQ(Notas(), antes);
        EXPECT_FALSE(db->InTransaction());
        EXPECT_TRUE(ui.Done()) << ui.Pending().join(Q("; ")).toStdString() << ui.Failures().join(Q("; ")).toStdString();
    }
}

// Unattended nobody answers a box: what would ask or warn before the save is raised
// with the box's own text, and nothing is written.
TEST_F(RecusasV3, UnattendedAQuestionOrAWarningOfTheRefusalsIsRaisedWithItsText) {
    const QString chave = Q("35231211222333000181550010000007771000007770");
    struct Caso {
        const char* nome;
        std::function<void()> prepara;
        QString texto;
    };
    const Caso casos[] = {
        {"a title of another supplier",
         [&] {
             Pronta();
             form->RxMTitulos->Edit();
             form->RxMTitulos->FieldByName(Q("Fornecedor"))->SetAsFloat(15999);
             form->RxMTitulos->Post();
         },
         Q("O Fornecedor informado no Título a Pagar é diferente do Fornecedor da Nota de Entrada.\rDeseja realmente "
           "importar a nota, sendo o fornecedor do título diferente do fornecedor da nota?")},
        {"a CT-e whose related note was never entered",
         [&] {
             NovaTela();
             Carrega(Fixture("cte_300.xml"), Q("CTE"));
             Categoria(15911);
         },
         Q("Atenção! Não foi encontrada a Nota de Entrada correspondente a Nota informada em \"Documentos "
           "Referenciados\"!\rChave de acesso: ") +
             chave + Q("\rÉ necessário fazer a entrada dessa nota primeiro.")},
    };
    // Rules out a note carrying the referenced key, which would change the second case.
    Run(Q("delete from kaldo_mat.nota_entrada where codigo_empresa = 159"));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        c.prepara();
        QString r;
        {
            // The guard puts the screen in unattended mode for the lifetime of this block.
            // Preparing the next case and counting the notes happen outside it, in normal mode.
            TImportacaoAutomaticaGuard automatico;
            r = Importa();
        }
        EXPECT_EQ(r, c.texto) << r.toStdString();
        EXPECT_EQ(Notas(), 0);
        EXPECT_FALSE(db->InTransaction());
        EXPECT_TRUE(ui.Done()) << ui.Pending().join(Q("; ")).toStdString() << ui.Failures().join(Q("; ")).toStdString();
    }
}

// Adds what the search buttons of the screen look for: customers and orders with occurrence
// bulletins, cattle orders, and contracts. Most rows exist to be left out, each for one reason, so
// the expected lists show the filters.
class DocumentosV3 : public LinhasXmlV3 {
protected:
    // The base rows come first, because customers, farmer and contracts refer to its entity and
    // supplier. Customer 159602 has a CNPJ of its own and the issuer's as head office, which makes
    // it a branch; 159603 is unrelated.
    void InsertRows() override {
        LinhasXmlV3::InsertRows();
        for (const char* sql : {
                 "insert into kaldo_fin.cliente (codigo_cliente, id_entidade, razao_social, cgc, cgc_matriz) values "
                 "(159601, 15901, 'Ferragens Itaúna Ltda', '12345678000195', '12345678000195'), "
                 "(159602, NULL, 'Filial Itaúna', '12345678000276', '12345678000195'), "
                 "(159603, NULL, 'Outro cliente', '99888777000166', NULL)",
                 "insert into kaldo_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente) values "
                 "(159601, 159, 159601), (159602, 159, 159602), (159603, 159, 159603), (159604, 160, 159601), "
                 "(159605, 159, 159601), (159606, 159, 159601)",
                 // A bulletin names its own customer and company: 159604's order is of company 159 and the
                 // customer, the bulletin of company 160; 159608 has no order.
                 "insert into kaldo_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, sequencial_pedido, operacao, "
                 "nota_entrada, gera_recepcao_fisica, data_ocorrencia, data, codigo_cliente, codigo_empresa) values "
                 "(159601, 159601, 'P', 0, 1, '2024-01-10', '2024-01-09', 159601, 159), "
                 "(159602, 159602, 'I', 0, 0, '2024-01-11', '2024-01-11', 159602, 159), "
                 "(159603, 159603, 'I', 0, 0, '2024-01-11', '2024-01-11', 159603, 159), "
                 "(159604, 159605, 'I', 0, 0, '2024-01-11', '2024-01-11', 159601, 160), "
                 "(159605, 159605, 'R', 0, 0, '2024-01-11', '2024-01-11', 159601, 159), "
                 "(159606, 159606, 'I', 777, 0, '2024-01-11', '2024-01-11', 159601, 159), "
                 "(159607, 159602, 'I', 0, 0, '2024-01-12', '2024-01-12', 159602, 159), "
                 "(159608, NULL, 'I', 0, 0, NULL, '2024-01-13', 159601, 159)",
                 "insert into kaldo_ven.boletim_ocorrencia_dev_item (id_boletim_ocorrencia_dev, sequencial_pedido) values "
                 "(159601, 159601), (159602, 159602)",
                 "insert into kaldo_mat.nota_saida (sequencial_nota_saida, sequencial_pedido, nota_saida) values "
                 "(159601, 159601, 4321)",
                 "insert into kaldo_pec.pecuarista (id_pecuarista, id_entidade) values (159601, 15901)",
                 "insert into kaldo_pec.propriedade_rural (id_propriedade_rural, descricao, id_entidade) values "
                 "(159601, 'Fazenda Boa Vista', 15901)",
                 "insert into kaldo_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa, sequencial_propriedade, "
                 "valor_total, id_pecuarista, data_emissao) values (159601, 159, 159601, 123456.5, 159601, '2024-01-05'), "
                 "(159602, 159, 159601, 0, 159601, '2024-01-06'), (159603, 159, 159601, 10, 159601, '2024-01-07')",
                 "insert into kaldo_fin.tipo_contrato (id_tipo_contrato, descricao) values (159601, 'Serviços')",
                 "insert into kaldo_fin.contrato (id_contrato, descricao, id_tipo_contrato, codigo_fornecedor) values "
                 "(159601, 'Manutenção da frota', 159601, 15901), (159602, 'Vigilância', 159601, 15901), "
                 "(159603, 'Limpeza', 159601, 15902)"})
            Run(Q(sql));
    }
    void TearDown() override {
        for (const char* sql :
             {"delete from kaldo_mat.divergencia_xml where codigo_empresa = 159",
              "delete from kaldo_mat.divergencias_sefaz where codigo_retorno_sefaz in (101, 217)",
              "delete from kaldo_fin.titulo_pagar where sequencial_titulo_pagar between 159601 and 159604",
              "delete from kaldo_fin.contrato where id_contrato between 159601 and 159603",
              "delete from kaldo_fin.tipo_contrato where id_tipo_contrato = 159601",
              "delete from kaldo_pec.ordem_compra_gado where id_ordem_compra_gado between 159601 and 159603",
              "delete from kaldo_pec.propriedade_rural where id_propriedade_rural = 159601",
              "delete from kaldo_pec.pecuarista where id_pecuarista = 159601",
              "delete from kaldo_mat.nota_saida where sequencial_nota_saida = 159601",
              "delete from kaldo_ven.boletim_ocorrencia_dev_item where id_boletim_ocorrencia_dev between 159601 and 159608",
              "delete from kaldo_ven.boletim_ocorrencia_dev where id_boletim_ocorrencia_dev between 159601 and 159608",
              "delete from kaldo_ven.pedido where sequencial_pedido between 159601 and 159606",
              "delete from kaldo_fin.cliente where codigo_cliente between 159601 and 159603"})
            Run(Q(sql));
        // The callback is global and the contract test stores a lambda that refers to one of its
        // local variables. It must not outlive that test.
        NumeroTituloContratoLista() = nullptr;
        LinhasXmlV3::TearDown();
    }
    // Collects one column over all rows and leaves the query at its end. Code that then needs a
    // certain row has to locate it, as the search dialogs below do before OK.
    QStringList Coluna(TQuery* q, int c = 0) {
        QStringList r;
        for (q->First(); !q->Eof(); q->Next()) r << q->Fields().Fields(c)->AsString();
        return r;
    }
    // The names in order are the captions the user sees as column headings, so this pins both the
    // wording and the sequence.
    static QStringList Colunas(TQuery* q) {
        QStringList r;
        for (int i = 0; i < q->FieldCount(); ++i) r << q->Fields().Fields(i)->FieldName();
        return r;
    }
};

TEST_F(DocumentosV3, ABulletinOfTheIssuersCustomerOrHeadOffice) {
    Carrega(Nfe({{"A-10", "100.00", kItemCompleto}}));
    // Open, not refused, of the company, of the customer or a branch of its head office, with or without an order;
    // its date is the bulletin's.
    ui.ExpectModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& p) {
        // Left out are 159603 (another customer), 159604 (company 160), 159605 (a refusal, "R")
        // and 159606 (already tied to note 777). 159602 and 159607 belong to the branch, and
        // 159608 has no order.
        EXPECT_EQ(Coluna(p.Query), (QStringList{Q("159601"), Q("159602"), Q("159607"), Q("159608")}));
        EXPECT_EQ(Coluna(p.Query, 3), (QStringList{Q("Sim"), Q("Não"), Q("Não"), Q("Não")}));
        EXPECT_EQ(Colunas(p.Query),
                  (QStringList{Q("Número"), Q("Data"), Q("Pedido"), Q("Efetuar Devolução Física"), Q("Código"), Q("Cliente")}));
        // Bulletin 159601 has 10/01 as the date of the occurrence and 09/01 as its own date; the
        // list shows the latter.
        EXPECT_EQ(Coluna(p.Query, 1).first(), Q("09/01/2024"));
        ASSERT_TRUE(p.Query->Locate(Q("Número"), 159601));
        ui.robot.Click(p.B_OK);
    });
    form->btnAdicionaBOClick(form->btnAdicionaBO);
    TRxMemoryData* b = form->RxMemoryBO;
    ASSERT_EQ(b->RecordCount(), 1);
    // The number is that of the outgoing note of the bulletin's order, 159601. The operation "P"
    // reads "Parcial" and the flag for physical reception reads "Sim".
    EXPECT_EQ(b->FieldByName(Q("NF"))->AsString(), Q("4321"));
    EXPECT_EQ(b->FieldByName(Q("TIPO_DEVOLUCAO"))->AsString(), Q("Parcial"));
    EXPECT_EQ(b->FieldByName(Q("DESC_RECEPCAO_FISICA"))->AsString(), Q("Sim"));
    EXPECT_EQ(form->ClienteBOCodigo, 159601);
    // A bulletin without items is refused.
    ui.ExpectModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& p) {
        // 159607 is offered in the list but has no item rows; the refusal comes after it is
        // chosen, and the bulletin added before stays.
        ASSERT_TRUE(p.Query->Locate(Q("Número"), 159607));
        ui.robot.Click(p.B_OK);
    });
    ui.ExpectMessage(mtWarning, Q("Não foram encontrados itens para este B.O. selecionado ! Favor verificar este B.O. "));
    EXPECT_THROW(form->btnAdicionaBOClick(form->btnAdicionaBO), EAbort);
    EXPECT_EQ(b->RecordCount(), 1);
    // An issuer that is no customer.
    Run(Q("update kaldo_fin.cliente set id_entidade = NULL where codigo_cliente = 159601"));
    ui.ExpectMessage(mtWarning, Q("Cliente não encontrado! "));
    EXPECT_THROW(form->btnAdicionaBOClick(form->btnAdicionaBO), EAbort);
    EXPECT_EQ(form->ClienteBOCodigo, 0);
    EXPECT_EQ(form->ClienteBOCnpj, QString());
}

TEST_F(DocumentosV3, ACattleOrderWithItsFarmerPropertyAndTotal) {
    Carrega(Nfe({{"A-10", "100.00", kItemCompleto}}));
    // Two identical windows are registered in advance, one for each of the clicks that follow.
    for (int vez = 0; vez < 2; ++vez)
        ui.ExpectModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& p) {
            // Newest first, none without a total, amounts as the users write them.
            EXPECT_EQ(Coluna(p.Query), (QStringList{Q("159603"), Q("159601")}));
            EXPECT_EQ(Coluna(p.Query, 1), (QStringList{Q("10,00"), Q("123.456,50")}));
            ASSERT_TRUE(p.Query->Locate(Q("Número"), 159601));
            ui.robot.Click(p.B_OK);
        });
    form->btnAdicionaOcAnimaisClick(form->btnAdicionaOcAnimais);
    form->btnAdicionaOcAnimaisClick(form->btnAdicionaOcAnimais);
    TRxMemoryData* o = form->RxMemoryOcAnimais;
    // The same order may be added twice.
    ASSERT_EQ(o->RecordCount(), 2);
    EXPECT_EQ(o->FieldByName(Q("PECUARISTA"))->AsString(), Q("Ferragens Itaúna Ltda"));
    EXPECT_EQ(o->FieldByName(Q("PROPRIEDADE"))->AsString(), Q("Fazenda Boa Vista"));
    EXPECT_DOUBLE_EQ(o->FieldByName(Q("VALOR_TOTAL"))->AsFloat(), 123456.5);
}

// Follows the dependency between supplier, contract and instalment: each search needs the one
// before, and a search that cannot run also clears what an earlier choice had left.
TEST_F(DocumentosV3, TheSuppliersContractAndItsOpenInstalment) {
    Carrega(Nfe({{"A-10", "100.00", kItemCompleto}}));
    // After loading: the contract titles are no advances to offer.
    Run(Q("insert into kaldo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, "
          "numero_titulo, origem, valor, data_vencimento, id_contrato, data_baixa) values "
          "(159601, 159, 15901, 'CT-1', 'T', 1500.25, '2024-02-10', 159601, NULL), "
          "(159602, 159, 15901, 'CT-2', 'T', 1500.25, '2024-03-10', 159601, NULL), "
          "(159603, 159, 15901, 'VG-1', 'T', 900, '2024-02-10', 159602, '2024-01-02'), "
          "(159604, 159, 15902, 'LP-1', 'T', 300, '2024-02-10', 159603, NULL)"));
    QString lista;
    // Stands in for the list that wants to know the chosen title; it notes the number so that the
    // hand-over can be checked after the instalment is picked.
    NumeroTituloContratoLista() = [&](const QString& n) { lista = n; };
    // An instalment search without a contract.
    form->SeqTituloPagar = 5;
    ui.ExpectMessage(mtWarning, Q("É necessário informar o contrato antes de pesquisar a parcela!"));
    EXPECT_THROW(form->btnParcelaClick(form->btnParcela), EAbort);
    EXPECT_EQ(form->SeqTituloPagar, 0);
    // The supplier's contracts with something still to pay.
    ui.ExpectModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& p) {
        // Contract 159602 has its single title settled and 159603 belongs to supplier 15902. The
        // pending value is the sum of the two open titles: 2 × 1500.25 = 3000.50.
        EXPECT_EQ(Coluna(p.Query), QStringList{Q("159601")});
        EXPECT_EQ(Coluna(p.Query, 4), QStringList{Q("3.000,50")});
        EXPECT_EQ(Colunas(p.Query), (QStringList{Q("Contrato"), Q("Descrição"), Q("Tipo"), Q("Descrição Tipo"), Q("Valor Pendente")}));
        ui.robot.Click(p.B_OK);
    });
    form->btnContratoClick(form->btnContrato);
    EXPECT_EQ(form->edtContrato->Text(), Q("159601"));
    EXPECT_EQ(form->txtContrato->Caption(), Q("Manutenção da frota"));
    ui.ExpectModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& p) {
        // Latest due date first.
        EXPECT_EQ(Coluna(p.Query, 1), (QStringList{Q("CT-2"), Q("CT-1")}));
        // CT-2 is due on 10/03 and CT-1 on 10/02, so the wanted instalment is the second row and
        // has to be located.
        ASSERT_TRUE(p.Query->Locate(Q("Número Título"), Q("CT-1")));
        ui.robot.Click(p.B_OK);
    });
    form->btnParcelaClick(form->btnParcela);
    EXPECT_EQ(form->SeqTituloPagar, 159601);
    EXPECT_EQ(form->edtParcela->Text(), Q("CT-1"));
    EXPECT_EQ(form->NumeroTitulo, Q("CT-1"));
    EXPECT_EQ(form->txtValor->Caption(), Q("1.500,25"));
    EXPECT_EQ(form->edtDataVencimento->Date(), EncodeDate(2024, 2, 10));
    EXPECT_EQ(lista, Q("CT-1"));
    // Without the supplier nothing is searched.
    form->codFornec = 0;
    ui.ExpectMessage(mtWarning, Q("É necessário informar o fornecedor!"));
    EXPECT_THROW(form->btnContratoClick(form->btnContrato), EAbort);
    EXPECT_EQ(form->edtContrato->Text(), QString());
    EXPECT_TRUE(form->edtDataVencimento->IsEmpty());
}

TEST_F(DocumentosV3, TheDivergenceReportListsTodaysRowsOfTheCompany) {
    Run(Q("insert into kaldo_mat.divergencias_sefaz (codigo_retorno_sefaz, descricao_sefaz) values "
          "(101, 'Cancelamento de NF-e homologado'), (217, 'NF-e não consta na base de dados da SEFAZ')"));
    // The report filters by the current date, so the rows are inserted with today's; the third
    // one, dated 2024-01-01, must not appear.
    const QString hoje = FormatDateTime(Q("yyyy-mm-dd"), Date());
    Run(Q("insert into kaldo_mat.divergencia_xml (id_divergencia_xml, codigo_empresa, chave_nfe, data_importacao, "
          "usuario_importacao, codigo_retorno_sefaz) values "
          "(159601, 159, '35240112345678000195550010000001231000000011', '%1', 'MARIA', 217), "
          "(159602, 159, '35240112345678000195550010000001241000000012', '%1', 'MARIA', 101), "
          "(159603, 159, '35240112345678000195550010000001251000000013', '2024-01-01', 'MARIA', 217)")
            .arg(hoje));
    Run(Q("update kaldo_fis.empresa set razao_social = 'Metalúrgica Kaldo' where codigo_empresa = 159"));
    Carrega(Nfe({{"A-10", "100.00", kItemCompleto}}));
    // The check runs while the preview is open, since the query and the report's pages belong to
    // that moment.
    ui.ExpectModal<TF_Preview>([&](TF_Preview& p) {
        EXPECT_EQ(Coluna(form->Q_Divergencia, 2),
                  (QStringList{Q("35240112345678000195550010000001231000000011"),
                               Q("35240112345678000195550010000001241000000012")}));
        EXPECT_EQ(form->ppRDivergencia->Document().Pages.size(), 1u);
        // Optional: with the variable set, page 1 is also saved as a picture at 96 dpi. Without it
        // the test does not write files.
        if (const QString dir = qEnvironmentVariable("KALDO_SCREENSHOT_DIR"); !dir.isEmpty()) {
            QDir().mkpath(dir);
            EXPECT_TRUE(form->ppRDivergencia->PageImage(1, 96).save(QDir(dir).filePath(Q("xml_v3_divergencias.png"))));
        }
        ui.robot.Click(p.B_Sair);
    });
    form->B_NovoClick(form->B_Novo);
    EXPECT_TRUE(form->ppLabelUsuarioDivergencia->Caption().startsWith(Q("Usuário: ")));
}

TEST_F(DocumentosV3, Pictures) {
    const QString dir = qEnvironmentVariable("KALDO_SCREENSHOT_DIR");
    // GTEST_SKIP leaves the test at once, so without the variable neither the screen is loaded nor
    // a file written.
    if (dir.isEmpty()) GTEST_SKIP() << "pictures only with KALDO_SCREENSHOT_DIR (tools/shot xml-v3-linhas ...)";
    QDir().mkpath(dir);
    // Makes the freight category ask for a bulletin, so that its panel is visible in the second
    // picture. The category is deleted after the test, so nothing has to be set back.
    Run(Q("update kaldo_mat.categoria_nota_entrada set solicitar_boletim_ocorrencia = 1 "
          "where sequencial_categoria_entrada = 15911"));
    Carrega(Nfe({{"A-10", "500.00", kItemCompleto, "<vDesc>10.00</vDesc>"},
                 {"Z-99", "120.00", kIcms00},
                 {"A-10", "80.00", kItemCompleto}}));
    form->Show();
    Categoria(15910);
    EXPECT_TRUE(form->Widget()->grab().toImage().save(QDir(dir).filePath(Q("xml_v3_linhas.png"))));
    Categoria(15911);
    ui.ExpectModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& p) {
        ASSERT_TRUE(p.Query->Locate(Q("Número"), 159601));
        ui.robot.Click(p.B_OK);
    });
    form->btnAdicionaBOClick(form->btnAdicionaBO);
    EXPECT_TRUE(form->Widget()->grab().toImage().save(QDir(dir).filePath(Q("xml_v3_paineis.png"))));
    form->Close();
}

// Tests of the grids and their handlers. Each test inserts the accounts, cost objects or groups it
// needs; the common tear-down deletes them all, which has no effect for tests that added none.
class GradesV3 : public LinhasXmlV3 {
protected:
    void TearDown() override {
        for (const char* sql : {"delete from kaldo_ger.objeto_custo_funcionario where codigo_objeto_custo between 159601 and 159603",
                                "delete from kaldo_rh.funcionario where codigo_funcionario = 159601",
                                "delete from kaldo_fis.conta_contabil_objeto_custo where codigo_conta_contabil between 159601 and 159602",
                                "delete from kaldo_fis.conta_contabil where codigo_conta_contabil between 159601 and 159602",
                                "delete from kaldo_ger.objeto_custo where codigo_objeto_custo between 159601 and 159603",
                                "delete from kaldo_mat.grupo_objeto_empenho where codigo_familia = 1596",
                                "delete from kaldo_ger.empenho where codigo_empenho between 159601 and 159604",
                                "delete from kaldo_ger.grupo_empenho where codigo_grupo_empenho between 159601 and 159602",
                                "delete from kaldo_mat.grupo where codigo_familia = 1596"})
            Run(Q(sql));
        LinhasXmlV3::TearDown();
    }
    QStringList Coluna(TQuery* q, int c = 0) {
        QStringList r;
        for (q->First(); !q->Eof(); q->Next()) r << q->Fields().Fields(c)->AsString();
        return r;
    }
};

// Takes one title through its whole life: added with defaults, given another supplier, refused an
// unknown one, and removed. An advance row then shows when the grid locks.
TEST_F(GradesV3, ACTesTitlesAreAddedAndRemovedAndTheirSupplierChecked) {
    Carrega(Fixture("cte_300.xml"), Q("CTE"));
    TRxMemoryData* t = form->RxMTitulos;
    const int antes = t->RecordCount();
    form->sbInserirTituloClick(form->sbInserirTitulo);
    ASSERT_EQ(t->RecordCount(), antes + 1);
    EXPECT_EQ(t->FieldByName(Q("NumeroDuplicata"))->AsString(), Q("0"));
    // The new title is due on 20/01/2024, the CT-e's issue date, and starts with the document's
    // issuer as supplier.
    EXPECT_EQ(t->FieldByName(Q("DataVencimento"))->AsDateTime(), EncodeDate(2024, 1, 20));
    EXPECT_DOUBLE_EQ(t->FieldByName(Q("Fornecedor"))->AsFloat(), 15901);
    EXPECT_EQ(t->FieldByName(Q("RazaoSocial"))->AsString(), Q("Ferragens Itaúna Ltda"));
    EXPECT_EQ(t->FieldByName(Q("Adiantamento"))->AsInteger(), 0);
    EXPECT_EQ(t->FieldByName(Q("AdiantamentoDescricao"))->AsString(), QString());
    // Another supplier takes its name; an unknown one is refused.
    t->Edit();
    // Assigning the supplier fetches its name at once, before the row is posted. 15998 is no
    // supplier, so the assignment itself raises.
    t->FieldByName(Q("Fornecedor"))->SetAsFloat(15999);
    EXPECT_EQ(t->FieldByName(Q("RazaoSocial"))->AsString(), Q("Outro Fornecedor"));
    EXPECT_THROW(t->FieldByName(Q("Fornecedor"))->SetAsFloat(15998), Exception);
    // Drops the change of supplier; the row added above is still there and is the one removed
    // next.
    t->Cancel();
    form->sbExcluirTituloClick(form->sbExcluirTitulo);
    EXPECT_EQ(t->RecordCount(), antes);
    // An advance row is marked and not edited in the grid.
    t->Append();
    t->FieldByName(Q("Fornecedor"))->SetAsFloat(15901);
    t->FieldByName(Q("Adiantamento"))->SetAsInteger(1);
    t->Post();
    EXPECT_EQ(t->FieldByName(Q("AdiantamentoDescricao"))->AsString(), Q("Adiantamento"));
    // The handler decides for the current row each time an editor is about to open: locked on the
    // advance, unlocked again after moving to an ordinary title.
    form->cxGrid2DBTableView1InitEdit(nullptr);
    EXPECT_FALSE(form->cxGrid2DBTableView1->OptionsData()->Editing());
    t->First();
    form->cxGrid2DBTableView1InitEdit(nullptr);
    EXPECT_TRUE(form->cxGrid2DBTableView1->OptionsData()->Editing());
}

TEST_F(GradesV3, AnNFesTitlesStayAsTheXmlGaveThem) {
    Carrega(Nfe({{"A-10", "100.00", kItemCompleto}}));
    const int antes = form->RxMTitulos->RecordCount();
    form->sbInserirTituloClick(form->sbInserirTitulo);
    form->sbExcluirTituloClick(form->sbExcluirTitulo);
    EXPECT_EQ(form->RxMTitulos->RecordCount(), antes);
}

// Goes through the cost distribution of one line: which fields are taken over, what each
// assignment checks, what `Post` demands, and what happens when the cursor moves to a line that
// has no distribution.
TEST_F(GradesV3, TheDistributionOfADirectItemWithItsAccountAndCostObjectChecks) {
    Run(Q("insert into kaldo_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao) values "
          "(159601, 159, '159601', 'Manutenção'), (159602, 160, '159602', 'De outra empresa')"));
    Run(Q("insert into kaldo_ger.objeto_custo (codigo_objeto_custo, descricao) values "
          "(159601, 'Caminhão de entregas número sete')"));
    // Set before the category is left, because the lines take over the material's flag when they
    // are built. The second item, Z-99, has no material and so no direct application.
    Run(Q("update kaldo_mat.material set aplicacao_direta = 1 where codigo_material = 159601"));
    Carrega(Nfe({{"A-10", "100.00", kItemCompleto}, {"Z-99", "50.00", kItemCompleto}}));
    Categoria(15910);
    TRxMemoryData* l = form->RxMemoryData;
    l->First();
    EXPECT_TRUE(form->grpDistribuicao->Visible());
    form->BIncluirDistribuicaoClick(form->BIncluirDistribuicao);
    TRxMemoryData* d = form->RxMDistribuicaoCusto;
    ASSERT_EQ(d->RecordCount(), 1);
    // Product and item number tie the distribution row to its line; the filter and the comparison
    // of amounts depend on them.
    EXPECT_EQ(d->FieldByName(Q("ProdutoPara"))->AsString(), Q("159601"));
    EXPECT_EQ(d->FieldByName(Q("id_item"))->AsInteger(), 1);
    // The new line waits for its account.
    EXPECT_EQ(form->cxGrid5DBTableView1->Controller()->FocusedColumn(),
              form->cxGrid5DBTableView1->GetColumnByFieldName(Q("CodigoContaContabil")));
    d->Edit();
    // Account 159602 exists, but for company 160.
    EXPECT_THROW(d->FieldByName(Q("CodigoContaContabil"))->SetAsFloat(159602), Exception);
    d->FieldByName(Q("CodigoContaContabil"))->SetAsFloat(159601);
    EXPECT_EQ(d->FieldByName(Q("ContaContabil"))->AsString(), Q("Manutenção"));
    d->FieldByName(Q("CodigoObjetoCusto"))->SetAsString(Q("159601"));
    // The description is cut to its first 19 characters; with the "ã" that is 20 bytes in UTF-8.
    EXPECT_EQ(d->FieldByName(Q("ObjetoCusto"))->AsString(), Q("Caminhão de entrega"));
    try {
        // The row still has the value 0 while an account is filled in. After the refusal it
        // remains in edit mode, so the value can be set and the row posted below without a new
        // `Edit`.
        d->Post();
        ADD_FAILURE() << "a line of 0 with an account was posted";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), Q("É necessário informar o Valor! "));
    }
    d->FieldByName(Q("Valor"))->SetAsFloat(100);
    d->Post();
    try {
        d->Edit();
        d->FieldByName(Q("CodigoObjetoCusto"))->SetAsString(Q("159699"));
        ADD_FAILURE() << "an unknown cost object was taken";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), Q("Objeto de Custo não existe!"));
    }
    d->Cancel();
    // The second item is not of direct application: the group hides, the line stays.
    l->Next();
    // Moving the cursor to a line without direct application hides the group, without a click or
    // an exit in between.
    EXPECT_FALSE(form->grpDistribuicao->Visible());
    // The table is filtered to the current line. With the filter off, the row of the first line
    // can be counted, which shows it was hidden and not deleted.
    form->RxMDistribuicaoCusto->SetFiltered(false);
    EXPECT_EQ(form->RxMDistribuicaoCusto->RecordCount(), 1);
    form->BExcluirDistribuicaoClick(form->BExcluirDistribuicao);
    EXPECT_EQ(form->RxMDistribuicaoCusto->RecordCount(), 0);
}

TEST_F(GradesV3, TheAccountAndCostObjectSearchesOfTheDistribution) {
    // Group 1 of family 1596 lists the accounts 159602 and 159604. Of the four accounts, 159603
    // belongs to a revenue group and 159604 is inactive, so each search below can lose a row for
    // one known reason.
    for (const char* sql : {
             "insert into kaldo_ger.grupo_empenho (codigo_grupo_empenho, descricao, tipo) values "
             "(159601, 'Despesas', 'D'), (159602, 'Receitas', 'R')",
             "insert into kaldo_ger.empenho (codigo_empenho, descricao, codigo_grupo_empenho, ativo) values "
             "(159601, 'Manutenção', 159601, 1), (159602, 'Combustível', 159601, 1), (159603, 'Vendas', 159602, 1), "
             "(159604, 'Antiga', 159601, 0)",
             "insert into kaldo_mat.grupo (codigo_familia, codigo_grupo, descricao, codigo_empenho, "
             "permite_todas_contas_consumo) values (1596, 1, 'Peças', NULL, 0)",
             "insert into kaldo_mat.grupo_objeto_empenho (codigo_familia, codigo_grupo, codigo_empenho) values "
             "(1596, 1, 159602), (1596, 1, 159604)",
             "update kaldo_mat.material set codigo_familia = 1596, codigo_grupo = 1 where codigo_material = 159601",
             "insert into kaldo_ger.objeto_custo (codigo_objeto_custo, descricao, ativo) values "
             "(159601, 'Caminhão 7', 1), (159602, 'Caminhão 8', 1), (159603, 'Trator', 1)",
             "insert into kaldo_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao) values "
             "(159601, 159, '159601', 'Manutenção')",
             "insert into kaldo_fis.conta_contabil_objeto_custo (codigo_conta_contabil, codigo_objeto_custo) values "
             "(159601, 159601), (159601, 159603)"})
        Run(Q(sql));
    // The session's user, whatever its letter case, keeps objects 7 and 8 and the tractor.
    Run(Q("insert into kaldo_rh.funcionario (username, codigo_funcionario, nome) select lower(session_user), 159601, "
          "'Quem importa'"));
    Run(Q("insert into kaldo_ger.objeto_custo_funcionario (codigo_objeto_custo, codigo_funcionario) values "
          "(159601, 159601), (159602, 159601), (159603, 159601)"));
    Carrega(Nfe({{"A-10", "100.00", kItemCompleto}}));
    Categoria(15910);
    form->RxMemoryData->First();
    form->BIncluirDistribuicaoClick(form->BIncluirDistribuicao);
    // The group's list of accounts, active and of expense groups only.
    ui.ExpectModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& p) {
        // 159604 is on the group's list but inactive, and 159601 is active but not on the list.
        EXPECT_EQ(Coluna(p.Query), QStringList{Q("159602")});
        ui.robot.Click(p.B_Cancela);
    });
    form->cxGrid5DBCodigoContaContabilPropertiesButtonClick(nullptr);
    // With the flag set, the group's list no longer restricts the search: both active expense
    // accounts are offered, while the revenue and the inactive one stay out.
    Run(Q("update kaldo_mat.grupo set permite_todas_contas_consumo = 1 where codigo_familia = 1596"));
    ui.ExpectModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& p) {
        EXPECT_EQ(Coluna(p.Query), (QStringList{Q("159601"), Q("159602")}));
        ASSERT_TRUE(p.Query->Locate(Q("Conta Contábil"), 159601));
        ui.robot.Click(p.B_OK);
    });
    form->cxGrid5DBCodigoContaContabilPropertiesButtonClick(nullptr);
    EXPECT_EQ(form->RxMDistribuicaoCusto->FieldByName(Q("CodigoContaContabil"))->AsString(), Q("159601"));
    // The account names two cost objects: only those.
    ui.ExpectModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& p) {
        EXPECT_EQ(Coluna(p.Query), (QStringList{Q("159601"), Q("159603")}));
        ui.robot.Click(p.B_Cancela);
    });
    form->cxGrid5DBCodObjetoCustoPropertiesButtonClick(nullptr);
    // One linked object is left, 159601, and the search now offers the user's three objects again
    // instead of that one.
    Run(Q("delete from kaldo_fis.conta_contabil_objeto_custo where codigo_objeto_custo = 159603"));
    ui.ExpectModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& p) {
        EXPECT_EQ(Coluna(p.Query), (QStringList{Q("159601"), Q("159602"), Q("159603")}));
        ui.robot.Click(p.B_Cancela);
    });
    form->cxGrid5DBCodObjetoCustoPropertiesButtonClick(nullptr);
}

// The loading steps are called one by one instead of through `Carrega`, and the document is on a
// screen that has loaded nothing before, so no clearing is needed. Note 777, which the CT-e refers
// to, is not in the database.
TEST_F(GradesV3, ACTesReferencedDocumentNotFoundIsRedAndShowsTheWarning) {
    form->CodigoEmpresa = 159;
    form->UfEmpresa = Q("MT");
    form->nEspecie = Q("CTE");
    form->XMLDocument1->XML() << Fixture("cte_300.xml");
    form->ExecutaWS(Q("CTE"));
    form->Show();
    EXPECT_FALSE(form->pnlDocRefNaoEncontrado->Visible());
    // Painting the documents runs the cell drawing.
    form->cxGrid3->Widget()->grab();
    EXPECT_TRUE(form->pnlDocRefNaoEncontrado->Visible());
    form->Close();
}

TEST_F(GradesV3, TheFinancialRuleFollowsItsStartAsHeldAndF3NeedsAnEnabledButton) {
    Run(Q("insert into kaldo.config_kaldo (inicio_nova_dev_financeira) values ('2024-07-01')"));
    form->edt_Data->SetDate(EncodeDate(2024, 7, 1));
    EXPECT_TRUE(form->usaRegraFinanceira());
    form->edt_Data->SetDate(EncodeDate(2024, 6, 30));
    EXPECT_FALSE(form->usaRegraFinanceira());
    // With a time of 10:00 in the start, the entry date of the same day no longer qualifies: a
    // date alone stands for midnight, which is earlier. The start is compared as held and not cut
    // to its day.
    Run(Q("update kaldo.config_kaldo set inicio_nova_dev_financeira = '2024-07-01 10:00'"));
    form->edt_Data->SetDate(EncodeDate(2024, 7, 1));
    EXPECT_FALSE(form->usaRegraFinanceira());
    // F3 on the instalment with its button disabled searches nothing.
    form->btnParcela->SetEnabled(false);
    Word f3 = VK_F3;
    // No dialog is registered yet, so a search or a warning here would fail. With the button
    // enabled, the same key ends in the warning that the button itself gives without a contract.
    form->edtParcelaKeyDown(form->edtParcela, f3, TShiftState());
    form->btnParcela->SetEnabled(true);
    ui.ExpectMessage(mtWarning, Q("É necessário informar o contrato antes de pesquisar a parcela!"));
    EXPECT_THROW(form->edtParcelaKeyDown(form->edtParcela, f3, TShiftState()), EAbort);
}

// Five orders of which two may be offered: the issuer's own and that of a branch sharing its head
// office. The chosen one goes to the grid, and the hidden memo must repeat the grid's order
// numbers, since other parts of the screen read the orders from the memo.
TEST_F(GradesV3, TheIssuersOpenOrdersJoinTheGridAndTheMemoFollowsIt) {
    for (const char* sql : {
             "insert into kaldo_mat.fornecedor (codigo_fornecedor, razao_social, cgc, cgc_matriz) values "
             "(15997, 'Filial da emissora', '12345678000276', '12345678000195'), (15996, 'Sem relação', '99888777000166', NULL)",
             "insert into kaldo_mat.condicao_pagamento_compra (id_condicao_pagamento_compra, descricao) values "
             "(159601, '30/60 dias')",
             "insert into kaldo_mat.cotacao_compra (id_cotacao_compra, ano_processo, numero_processo) values (159601, 2024, 7)",
             "insert into kaldo_mat.cotacao_compra_fornecedor (id_cotacao_compra_fornecedor, id_cotacao_compra, codigo_fornecedor, "
             "id_condicao_pagamento_compra) values (159601, 159601, 15901, 159601)",
             // 15: the issuer's, in its process; 16: the branch's; 17 not sent; 18 of another supplier; 19 all received.
             "insert into kaldo_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra, numero_ordem, codigo_empresa, "
             "codigo_fornecedor, codigo_empenho, data_emissao, valor_total, enviada, aprovado, ano_processo, "
             "numero_processo) values "
             "(2024, 15, '2024/15', 159, 15901, 159001, '2024-01-02', 1234.5, 1, 'S', 2024, 7), "
             "(2024, 16, '2024/16', 159, 15997, NULL, '2024-01-03', 10, 1, 'S', NULL, NULL), "
             "(2024, 17, '2024/17', 159, 15901, NULL, '2024-01-04', 10, 0, 'S', NULL, NULL), "
             "(2024, 18, '2024/18', 159, 15996, NULL, '2024-01-05', 10, 1, 'S', NULL, NULL), "
             "(2024, 19, '2024/19', 159, 15901, NULL, '2024-01-06', 10, 1, 'S', NULL, NULL)",
             "insert into kaldo_mat.item_compra (id_item_compra, ano_ordem_compra, numero_ordem_compra, codigo_material, "
             "quantidade, quantidade_recebida, valor_unitario, aprovado) values "
             "(159601, 2024, 15, 159601, 10, 4, 100, 1), (159602, 2024, 16, 159601, 1, 0, 10, 1), "
             "(159603, 2024, 17, 159601, 1, 0, 10, 1), (159604, 2024, 18, 159601, 1, 0, 10, 1), "
             "(159605, 2024, 19, 159601, 1, 1, 10, 1)"})
        Run(Q(sql));
    Carrega(Nfe({{"A-10", "100.00", kItemCompleto}}));
    Categoria(15910);
    ui.ExpectModal<TF_PesquisaGlobal>([&](TF_PesquisaGlobal& p) {
        // Width, search mode and result column are set by the caller on the shared search window,
        // so they are checked here and not in the window's own behaviour.
        EXPECT_EQ(p.Width(), 750);
        EXPECT_FALSE(p.WordSearch);
        EXPECT_EQ(p.ResultField, 2);
        EXPECT_EQ(Coluna(p.Query), (QStringList{Q("2024/15"), Q("2024/16")}));
        // Pending: 6 of 10 at 100,00.
        EXPECT_EQ(Coluna(p.Query, 7).first().trimmed(), Q("600,00"));
        EXPECT_EQ(Coluna(p.Query, 6).first().trimmed(), Q("1.234,50"));
        EXPECT_EQ(Coluna(p.Query, 3).first(), Q("2024/7"));
        ASSERT_TRUE(p.Query->Locate(Q("Ordem Compra"), Q("2024/15")));
        ui.robot.Click(p.B_OK);
    });
    form->b_add_ordemClick(form->b_add_ordem);
    TRxMemoryData* o = form->RxMemoryOrdemCompra;
    ASSERT_EQ(o->RecordCount(), 1);
    EXPECT_EQ(o->FieldByName(Q("PRAZO_PAGAMENTO"))->AsString(), Q("30/60 dias"));
    EXPECT_EQ(o->FieldByName(Q("CODIGO_EMPENHO"))->AsString(), Q("159001"));
    // The memo holds one order number per line, in the form year/number.
    EXPECT_EQ(form->Memo_OrdemCompra->Lines()->ToStringList(), QStringList{Q("2024/15")});
    EXPECT_FALSE(form->Memo_OrdemCompra->Visible());
    // Removal asks; No keeps the order.
    ui.ExpectConfirm(Q("Confirma exclusão do registro selecionado?"), mrNo);
    form->b_exclui_ordemClick(form->b_exclui_ordem);
    EXPECT_EQ(o->RecordCount(), 1);
    ui.ExpectConfirm(Q("Confirma exclusão do registro selecionado?"), mrYes);
    form->b_exclui_ordemClick(form->b_exclui_ordem);
    EXPECT_EQ(o->RecordCount(), 0);
    EXPECT_TRUE(form->Memo_OrdemCompra->Lines()->ToStringList().isEmpty());
    // Orders, quotation and the two extra suppliers are not covered by the tear-down of the class,
    // so they are removed here, dependent rows first.
    for (const char* sql : {"delete from kaldo_mat.item_compra where id_item_compra between 159601 and 159605",
                            "delete from kaldo_mat.ordem_compra where ano_ordem_compra = 2024 and numero_ordem_compra between 15 and 19",
                            "delete from kaldo_mat.cotacao_compra_fornecedor where id_cotacao_compra = 159601",
                            "delete from kaldo_mat.cotacao_compra where id_cotacao_compra = 159601",
                            "delete from kaldo_mat.condicao_pagamento_compra where id_condicao_pagamento_compra = 159601",
                            "delete from kaldo_mat.fornecedor where codigo_fornecedor in (15996, 15997)"})
        Run(Q(sql));
}

TEST_F(GradesV3, AMaterialOfDirectApplicationShowsItsDistribution) {
    Run(Q("update kaldo_mat.material set aplicacao_direta = 1 where codigo_material = 159602"));
    // The item's unit is CX, and the screen refuses a material that has no conversion for the
    // unit.
    Run(Q("insert into kaldo_mat.conversao_unidade (codigo_material, codigo_unidade_medida, fator) values (159602, 'CX', 1)"));
    Carrega(Nfe({{"Z-99", "100.00", kItemCompleto}}));
    Categoria(15910);
    TRxMemoryData* l = form->RxMemoryData;
    l->First();
    EXPECT_FALSE(form->grpDistribuicao->Visible());
    l->Edit();
    l->FieldByName(Q("ProdutoPara"))->SetAsString(Q("159602"));
    // The handler of the product field may already have posted the line, and `Post` outside edit
    // mode would raise.
    if (l->State() == dsEdit) l->Post();
    EXPECT_EQ(l->FieldByName(Q("AplicacaoDireta"))->AsInteger(), 1);
    EXPECT_TRUE(form->grpDistribuicao->Visible());
    l->Edit();
    // Changing back to a material without direct application must undo both the flag on the line
    // and the visibility of the group.
    l->FieldByName(Q("ProdutoPara"))->SetAsString(Q("159601"));
    if (l->State() == dsEdit) l->Post();
    EXPECT_EQ(l->FieldByName(Q("AplicacaoDireta"))->AsInteger(), 0);
    EXPECT_FALSE(form->grpDistribuicao->Visible());
}

// Runs a table of cases kept in a shared header: the flag of the material and the text of the
// order memo go in, the direct application and the store room of the line come out.
TEST_F(GradesV3, ALinesStoreRoomAndDirectApplicationFollowTheListedOrders) {
    namespace ao = kaldo::test::almoxarifado_ordem;
    Carrega(Nfe({{"Z-99", "100.00", kItemCompleto}}));
    Categoria(15910);
    for (const QString& sql : ao::Dados(159)) Run(sql);
    // This screen accepts a purchase unit only with its conversion.
    Run(Q("insert into kaldo_mat.conversao_unidade (codigo_material, codigo_unidade_medida, fator) values (215001, 'UN', 1)"));
    TRxMemoryData* l = form->RxMemoryData;
    l->First();
    for (const ao::Caso& c : ao::Casos()) {
        SCOPED_TRACE(c.nome);
        Run(QStringLiteral("update kaldo_mat.material set aplicacao_direta = %1 where codigo_material = %2")
                .arg(c.materialDireta)
                .arg(ao::kMaterial));
        // The memo is written directly, without going through the order grid, as the line's lookup
        // reads the orders from there.
        form->Memo_OrdemCompra->Lines()->SetText(Q(c.ordem));
        l->Edit();
        // Every case assigns the same material. Clearing the field first makes each assignment a
        // real change from empty to filled, whatever the previous case left.
        l->FieldByName(Q("ProdutoPara"))->Clear();
        l->FieldByName(Q("ProdutoPara"))->SetAsString(QString::number(ao::kMaterial));
        if (l->State() != dsBrowse) l->Post();
        EXPECT_EQ(l->FieldByName(Q("AplicacaoDireta"))->AsInteger(), c.direta);
        EXPECT_EQ(l->FieldByName(Q("CodigoAlmoxarifado"))->AsFloat(), c.almoxarifado);
    }
    form->Memo_OrdemCompra->Lines()->Clear();
    Run(Q("delete from kaldo_mat.conversao_unidade where codigo_material = 215001"));
    for (const QString& sql : ao::Limpa()) Run(sql);
}

TEST_F(GradesV3, AMaterialTypedInTheGridRefreshesEveryLinesMaterial) {
    Carrega(Nfe({{"A-10", "100.00", kIcms00}, {"Z-99", "50.00", kIcms00}}));
    Categoria(15910);
    // Renamed after the lines were built, so the new name can reach the A-10 line only through a
    // refresh.
    Run(Q("update kaldo_mat.material set nome = 'Parafuso sextavado' where codigo_material = 159601"));
    TRxMemoryData* l = form->RxMemoryData;
    int linha = 0;
    // Counts the position of the Z-99 line, because the grid addresses its cells by row number and
    // not by the table's cursor.
    for (l->First(); !l->Eof() && Campo("ProdutoDe") != Q("Z-99"); l->Next()) ++linha;
    ASSERT_FALSE(l->Eof());
    TcxGridDBBandedTableView* v = form->cxGrid1DBBandedTableView1;
    // Enters the value through the grid as typing would. Assigning the field directly would pass
    // by the grid's own handler, which starts the refresh of the other lines.
    v->UserEditCell(linha, v->GetColumnByFieldName(Q("ProdutoPara")), Q("159602"));
    if (l->State() == dsEdit) l->Post();
    ASSERT_TRUE(l->Locate(Q("ProdutoDe"), Q("A-10")));
    EXPECT_EQ(Campo("DescricaoProdutoPara"), Q("Parafuso sextavado"));
    ASSERT_TRUE(l->Locate(Q("ProdutoDe"), Q("Z-99")));
    EXPECT_EQ(Campo("ProdutoPara"), Q("159602"));
    EXPECT_EQ(Campo("DescricaoProdutoPara"), Q("Frete"));
}

TEST_F(GradesV3, LeavingTheCategoryShowsTheReductionOnlyForATaxedSituationWithOne) {
    struct Caso {
        const char* tipo;
        const char* reducao;
        bool visivel;
    };
    // The reduction column needs both a taxed situation (type 1) and a reduction type of 1; each
    // of the other two cases lacks one of them. The values are written before the category is
    // left, where the visibility is decided.
    for (const Caso& c : {Caso{"1", "1", true}, Caso{"1", "0", false}, Caso{"2", "1", false}}) {
        Run(QStringLiteral("update kaldo_fis.situacao_tributaria set codigo_tipo_tributacao = %1, codigo_tipo_reducao = %2 "
                           "where codigo_situacao_tributaria = '000'")
                .arg(Q(c.tipo), Q(c.reducao)));
        NovaTela();
        Carrega(Nfe({{"A-10", "100.00", kItemCompleto}}));
        Categoria(15910);
        EXPECT_EQ(form->cxGrid1DBBandedTableView1->GetColumnByFieldName(Q("ReducaoIcms"))->Visible(), c.visivel)
            << c.tipo << "/" << c.reducao;
    }
}

TEST_F(GradesV3, ATitlesSupplierIsChosenInItsSearchAndItsApprovalIsNeverTyped) {
    Carrega(Fixture("cte_300.xml"), Q("CTE"));
    TcxGridColumn* aprovado = form->cxGrid2DBTableView1->GetColumnByFieldName(Q("Aprovado"));
    EXPECT_FALSE(aprovado->Visible());
    EXPECT_FALSE(aprovado->Options()->Editing());
    // The search changes the current title, so there has to be one.
    ASSERT_FALSE(form->RxMTitulos->IsEmpty());
    ui.ExpectModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& p) {
        ASSERT_TRUE(p.Query->Locate(Q("Código"), 15999));
        ui.robot.Click(p.B_OK);
    });
    form->cxGrid2DBTableView1FornedeorPropertiesButtonClick(nullptr);
    // Choosing may leave the row in edit mode; posting it completes the change before the name is
    // read.
    if (form->RxMTitulos->State() == dsEdit) form->RxMTitulos->Post();
    EXPECT_EQ(form->RxMTitulos->FieldByName(Q("RazaoSocial"))->AsString(), Q("Outro Fornecedor"));
}

// Calls the writing of the header alone and compares the row as one joined string. The cases
// change the form's fields directly between `Pronta` and the call, so no check of the import
// button stands in the way.
TEST_F(RecusasV3, TheHeaderOfTheImportedNote) {
    Insert(Q("kaldo_fis.modelo_documento_efd"), {{"id_modelo_documento_efd", 159655}, {"codigo", "55"}});
    Insert(Q("kaldo_fis.modelo_documento_efd"), {{"id_modelo_documento_efd", 159606}, {"codigo", "06"}});
    Insert(Q("kaldo_mat.parametro_materiais"), {{"codigo_empresa", 159}, {"codigo_tipo_ligacao", 3}, {"codigo_grupo_tensao", 4}});
    // `concat_ws` skips NULL columns, so an energy column or a transport modality appears in the
    // text only when it was written. The row is found through the key the form holds after
    // writing.
    auto linha = [&] {
        return Valor1(QStringLiteral(
            "select concat_ws('|', especie, tipo_frete, total_produtos, valor_servico, frete, peso_bruto, chave_acesso_nfe, "
            "id_modelo_documento_efd, codigo_tipo_ligacao, codigo_grupo_tensao, id_modalidade_transporte, codigo_fornecedor, "
            "situacao, importada, conferida) from kaldo_mat.nota_entrada where sequencial_nota_entrada = %1")
                          .arg(form->SequencialNotaEntrada, 0, 'f', 0));
    };
    // First case, in order: species NFe, freight C, products 80, service 0, freight value 7.25,
    // gross weight 22.75, the key without its "NFe" prefix, the row of model 55, supplier, then
    // open, imported and not yet checked. Model 06 adds 3 and 4, the connection type and voltage
    // group of the company's parameters.
    struct Caso {
        const char* nome;
        std::function<void()> prepara;
        const char* esperado;
    };
    const Caso casos[] = {
        {"an NF-e of model 55, freight by the issuer (0)", [] {},
         "NFe|C|80|0|7.25|22.75|35240112345678000195550010000001231000000011|159655|15901|A|1|N"},
        {"model 06 fills the energy columns", [&] { form->Especie = Q("06"); },
         "NF|C|80|0|7.25|22.75|35240112345678000195550010000001231000000011|159606|3|4|15901|A|1|N"},
        {"a species of no known model writes model 0", [&] { form->Especie = Q("99"); },
         "NF|C|80|0|7.25|22.75|35240112345678000195550010000001231000000011|0|15901|A|1|N"},
        {"a service category writes its products as service", [&] {
             form->vCategoriaServico = 1;
             form->vIdModalidadeTransporte = 2;
         },
         "NFe|C|0|80|7.25|22.75|35240112345678000195550010000001231000000011|159655|2|15901|A|1|N"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Pronta();
        // Fields that the import button's path fills are set by hand, since the header is written
        // without it.
        form->codFornec = 15901;
        form->TotalProdutos = Q("80.00");
        form->ValorFrete = Q("7.25");
        c.prepara();
        form->gravaCabecalhoNotaImportada();
        EXPECT_EQ(linha().toStdString(), std::string(c.esperado));
    }
    // modFrete 9 of the XML: the recipient's freight.
    NovaTela();
    QString nove = Nfe({{"A-10", "100.00", kItemCompleto}});
    // `modFrete` 0 gives "C" in the cases above and 9 gives "F".
    nove.replace(Q("<modFrete>0</modFrete>"), Q("<modFrete>9</modFrete>"));
    Carrega(nove);
    Categoria(15910);
    form->codFornec = 15901;
    form->gravaCabecalhoNotaImportada();
    EXPECT_TRUE(linha().startsWith(Q("NFe|F|")));
    // (NULL columns are left out of the joined text.)
    // A CT-e: "CTe", the carrier's freight, no products; a service category takes its service value.
    NovaTela();
    Carrega(Fixture("cte_300.xml"), Q("CTE"));
    Categoria(15911);
    form->codFornec = 15901;
    form->vCategoriaServico = 1;
    form->gravaCabecalhoNotaImportada();
    // Products 0, service 1000, freight 0: the CT-e's value is written as a service because the
    // category is one.
    EXPECT_TRUE(linha().startsWith(Q("CTe|C|0|1000|0|"))) << linha().toStdString();
    Run(Q("delete from kaldo_mat.parametro_materiais where codigo_empresa = 159"));
    Run(Q("delete from kaldo_mat.nota_entrada where codigo_empresa = 159"));
    Run(Q("delete from kaldo_fis.modelo_documento_efd where id_modelo_documento_efd in (159606, 159655)"));
}

// Two cattle orders and two bulletins are put in the screen's memory tables and must be tied to
// the note by the writing of the header itself; no further call is made.
TEST_F(RecusasV3, TheCattleOrdersAndBulletinsOfTheNote) {
    Run(Q("insert into kaldo_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, operacao, nota_entrada) values "
          "(159691, 'P', 0), (159692, 'R', 0)"));
    Pronta();
    form->codFornec = 15901;
    // Both flags are set by hand; they are the ones a category with cattle orders or bulletins
    // would raise.
    form->ordem_compra_animais = form->solicita_boletim_ocorrencia = 1;
    for (int id : {159601, 159602}) {
        form->RxMemoryOcAnimais->Append();
        form->RxMemoryOcAnimais->FieldByName(Q("ID_ORDEM_COMPRA_GADO"))->SetAsFloat(id);
        form->RxMemoryOcAnimais->Post();
    }
    for (int id : {159691, 159692}) {
        form->RxMemoryBO->Append();
        form->RxMemoryBO->FieldByName(Q("ID_BOLETIM_OCORRENCIA_DEV"))->SetAsFloat(id);
        form->RxMemoryBO->Post();
    }
    const double nota = form->gravaCabecalhoNotaImportada();
    // Format "f" with no decimals: the default form of a double would turn a key of more than six
    // digits into an exponent, which the SQL could not match.
    const QString n = QString::number(nota, 'f', 0);
    EXPECT_EQ(Valor1(Q("select string_agg(cast(id_ordem_compra_gado as text), ',' order by id_ordem_compra_gado) from "
                       "kaldo_mat.nota_entrada_ordem_compra_gado where sequencial_nota_entrada = ") + n),
              Q("159601,159602"));
    // A bulletin of a refusal ('R') stays unlinked.
    EXPECT_EQ(Valor1(Q("select string_agg(concat(id_boletim_ocorrencia_dev, ':', sequencial_nota_entrada, ':', nota_entrada), ',' "
                       "order by id_boletim_ocorrencia_dev) from kaldo_ven.boletim_ocorrencia_dev where id_boletim_ocorrencia_dev in (159691, 159692)")),
              Q("159691:") + n + Q(":1,159692::0"));
    Run(Q("delete from kaldo_mat.nota_entrada_ordem_compra_gado where sequencial_nota_entrada = ") + n);
    Run(Q("delete from kaldo_ven.boletim_ocorrencia_dev where id_boletim_ocorrencia_dev in (159691, 159692)"));
    Run(Q("delete from kaldo_mat.nota_entrada where codigo_empresa = 159"));
}

TEST_F(RecusasV3, AReturnOfACardSaleIsRefundedWhenTheCategoryShowsTheFinancialRule) {
    Run(Q("insert into kaldo_fin.especie_cobranca (id_especie_cobranca, tipo, descricao) values (159691, 'CT', 'Cartão'), "
          "(159692, 'CO', 'Boleto')"));
    Run(Q("insert into kaldo_ven.pedido (sequencial_pedido, codigo_empresa, id_especie_cobranca) values (159691, 159, 159691), "
          "(159692, 159, 159692)"));
    // One case for each outcome: a card sale with the rule shown is refunded, a boleto sale opens
    // the choice to the user, and with the rule hidden nothing is decided.
    struct Caso {
        const char* nome;
        int pedido;
        bool regraVisivel;
        const char* regra;   // the note's REGRA_FINANCEIRA_DEVOLUCAO
        bool habilitada;     // the rule's group afterwards
    };
    for (const Caso& c : {Caso{"a card sale", 159691, true, "R", false}, Caso{"a boleto sale", 159692, true, "", true},
                          Caso{"a card sale, no rule shown", 159691, false, "", false}}) {
        SCOPED_TRACE(c.nome);
        // The same bulletin number is used in each pass with another order, whose kind of
        // collection is what decides; it is deleted at the end of the pass.
        Run(Q("insert into kaldo_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, sequencial_pedido, operacao, "
              "nota_entrada) values (159693, %1, 'P', 0)").arg(c.pedido));
        Pronta();
        form->solicita_boletim_ocorrencia = 1;
        form->GRB_RegraFinanceira->SetVisible(c.regraVisivel);
        // Group disabled and index 1 are a starting point that differs from both outcomes: the
        // card sale moves the index to 0, the boleto sale enables the group, and the third case
        // must leave both as they are.
        form->GRB_RegraFinanceira->SetEnabled(false);
        form->GRB_RegraFinanceira->SetItemIndex(1);
        form->RxMemoryBO->Append();
        form->RxMemoryBO->FieldByName(Q("ID_BOLETIM_OCORRENCIA_DEV"))->SetAsFloat(159693);
        form->RxMemoryBO->Post();
        const double nota = form->gravaCabecalhoNotaImportada();
        EXPECT_EQ(Valor1(Q("select coalesce(regra_financeira_devolucao, '') from kaldo_mat.nota_entrada where "
                           "sequencial_nota_entrada = ") + QString::number(nota, 'f', 0)),
                  Q(c.regra));
        EXPECT_EQ(form->GRB_RegraFinanceira->Enabled(), c.habilitada);
        EXPECT_EQ(form->GRB_RegraFinanceira->ItemIndex(), QByteArray(c.regra) == "R" ? 0 : 1);
        Run(Q("delete from kaldo_ven.boletim_ocorrencia_dev where id_boletim_ocorrencia_dev = 159693"));
        Run(Q("delete from kaldo_mat.nota_entrada where codigo_empresa = 159"));
    }
    Run(Q("delete from kaldo_ven.pedido where sequencial_pedido in (159691, 159692)"));
    Run(Q("delete from kaldo_fin.especie_cobranca where id_especie_cobranca in (159691, 159692)"));
}

// Checks what an import stores for the next one: the supplier's product code, the unit factor and
// the DE/PARA pairs of the category. The writing methods are called directly, in the order
// supplier code first and then conversions and memories.
TEST_F(RecusasV3, TheImportRemembersSupplierCodesFactorsAndTheCategorysMappings) {
    Pronta();
    form->codFornec = 15901;
    // Sets the DE side and the factor with the field checks on, and the IPI situation with them
    // off, as its values would not all be accepted by the checks. `Confere` is switched on again,
    // so later changes are checked as usual.
    auto linha = [&](const char* de, const char* ipiDe, const char* ipiPara, const char* icmsDe, const char* cofinsDe) {
        TRxMemoryData* l = form->RxMemoryData;
        l->First();
        l->Edit();
        l->FieldByName(Q("ProdutoDe"))->SetAsString(Q(de));
        l->FieldByName(Q("IpiDe"))->SetAsString(Q(ipiDe));
        l->FieldByName(Q("IcmsDe"))->SetAsString(Q(icmsDe));
        l->FieldByName(Q("CofinsDe"))->SetAsString(Q(cofinsDe));
        l->FieldByName(Q("FatorConversao"))->SetAsFloat(10);
        // The factor's handler posts the line.
        if (l->State() == dsEdit) l->Post();
        // The PARA situations the memories are written with, past the field checks.
        form->Confere = false;
        l->Edit();
        l->FieldByName(Q("IpiPara"))->SetAsString(Q(ipiPara));
        l->Post();
        form->Confere = true;
    };
    // Lists the category's pairs as "de>para", sorted by the DE side, so that a changed, added or
    // doubled pair shows in one comparison.
    auto memoria = [&](const char* tabela, const char* de, const char* para) {
        return Valor1(QStringLiteral("select string_agg(concat(%2, '>', %3), ',' order by %2) from kaldo_mat.%1 "
                                     "where sequencial_categoria_entrada = 15910")
                          .arg(Q(tabela), Q(de), Q(para)));
    };
    // Removes the seeded code A-10, so whatever is found afterwards was written by the import.
    Run(Q("delete from kaldo_mat.material_fornecedor where codigo_fornecedor = 15901"));
    linha("AB-12", "49", "0", "", "");
    form->gravaMaterialFornecedor();
    form->gravaConversoesEMemorias();
    const QString codigos = Q("select string_agg(codigo_material_fornecedor, ',') from kaldo_mat.material_fornecedor "
                              "where codigo_fornecedor = 15901");
    // "AB-12" is remembered as "12", without the part before the dash.
    EXPECT_EQ(Valor1(codigos), Q("12"));
    // The seeded factor was 12; the line's 10 has replaced it.
    EXPECT_EQ(Valor1(Q("select fator from kaldo_mat.conversao_unidade where codigo_material = 159601 and codigo_unidade_medida = 'CX'")),
              Q("10"));
    // Both sides are stored with three digits: 49 to 0 becomes 049>000. The two pairs of other
    // situations are left as seeded.
    EXPECT_EQ(memoria("depara_situacao_tributaria_ipi", "codigo_situacao_ipi_de", "codigo_situacao_ipi_para"),
              Q("049>000,050>00,053>03"));
    EXPECT_EQ(memoria("depara_situacao_tributaria", "codigo_st_de", "codigo_st_para"), Q("000>000"));
    // The PIS/COFINS memories are untouched without a situation.
    EXPECT_EQ(memoria("depara_st_pis_cofins", "codigo_st_pis_cofins_de", "codigo_st_pis_cofins_para"), Q("01>70,07>50"));
    // The next import of the product from 100, then 200: one row, the last code; an empty IPI DE is 049.
    linha("100", "", "3", "", "07");
    form->gravaMaterialFornecedor();
    linha("200", "", "3", "", "07");
    form->gravaMaterialFornecedor();
    form->gravaConversoesEMemorias();
    // 100 was written first and 200 replaced it: one code is held per supplier and product.
    EXPECT_EQ(Valor1(codigos), Q("200"));
    EXPECT_EQ(memoria("depara_situacao_tributaria_ipi", "codigo_situacao_ipi_de", "codigo_situacao_ipi_para"),
              Q("049>003,050>00,053>03"));
    // A unit without conversion stops.
    form->RxMemoryData->Edit();
    // The unit is typed in small letters and comes back as KG in the message, so it is looked up
    // in capitals.
    form->RxMemoryData->FieldByName(Q("UnidadeMedida"))->SetAsString(Q("kg"));
    form->RxMemoryData->Post();
    try {
        form->gravaConversoesEMemorias();
        ADD_FAILURE() << "remembered";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), Q("Atenção! Para a conversão de unidade automática é necessário cadastrar o tipo de unidade KG "
                                 "ou informar manualmente um tipo de unidade já cadastrado."));
    }
    Run(Q("delete from kaldo_mat.material_fornecedor where codigo_fornecedor = 15901"));
}

// Checks how the lines of the screen are gathered into the items of the note, with lines made up
// by hand. The result is shown as product:quantity/value/unit price, then freight (f), discount
// (d), ICMS rate (i) and CFOP.
TEST_F(RecusasV3, TheMappedLinesGatherIntoItems) {
    struct L {
        const char* produto;
        double qtde, valor;
        bool agrupar;
        int remessa;
        double frete, desconto, icms;
    };
    auto itens = [&](std::initializer_list<L> linhas) {
        Pronta();
        // Switched off because the lines below are made of values that no document or material
        // lookup has produced.
        form->Confere = false;
        TRxMemoryData* l = form->RxMemoryData;
        l->EmptyTable();
        int n = 0;
        for (const L& x : linhas) {
            l->Append();
            l->FieldByName(Q("id_item"))->SetAsInteger(++n);
            l->FieldByName(Q("ProdutoPara"))->SetAsString(Q(x.produto));
            l->FieldByName(Q("ProdutoQtde"))->SetAsFloat(x.qtde);
            // Both quantities are equal, so the conversion factor has no part in the results.
            l->FieldByName(Q("QuantidadeConvertida"))->SetAsFloat(x.qtde);
            l->FieldByName(Q("ProdutoValor"))->SetAsFloat(x.valor);
            l->FieldByName(Q("AgruparMaterial"))->SetAsString(x.agrupar ? Q("True") : Q("False"));
            l->FieldByName(Q("SequencialNotaSaida"))->SetAsInteger(x.remessa);
            l->FieldByName(Q("ValorFrete"))->SetAsFloat(x.frete);
            l->FieldByName(Q("DescontoItem"))->SetAsFloat(x.desconto);
            l->FieldByName(Q("AliquotaIcms"))->SetAsFloat(x.icms);
            l->FieldByName(Q("CfopPara"))->SetAsString(x.agrupar ? QString() : Q("1102"));
            l->Post();
        }
        form->geraItensNota();
        QStringList r;
        TRxMemoryData* a = form->RxMemoryDataAux;
        for (a->First(); !a->Eof(); a->Next())
            r << QStringLiteral("%1:%2/%3/%4 f%5 d%6 i%7 %8")
                     .arg(a->FieldByName(Q("ProdutoPara"))->AsString(), FloatToStr(a->FieldByName(Q("ProdutoQtde"))->AsFloat()),
                          FloatToStr(a->FieldByName(Q("ProdutoValor"))->AsFloat()),
                          FormatFloat(Q("0.####"), a->FieldByName(Q("ProdutoUnitario"))->AsFloat()),
                          FloatToStr(a->FieldByName(Q("ValorFrete"))->AsFloat()),
                          FloatToStr(a->FieldByName(Q("DescontoItem"))->AsFloat()),
                          FloatToStr(a->FieldByName(Q("AliquotaIcms"))->AsFloat()), a->FieldByName(Q("CfopPara"))->AsString());
        return r.join(Q(" | "));
    };
    // Quantities and values add up: 5 + 3 = 8, 50 + 30 = 80, unit price 10. The discount adds up
    // as well, 1 + 2 = 3, but the freight (7, not 12) and the ICMS rate (18) are those of the last
    // line.
    EXPECT_EQ(itens({{"10", 5, 50, false, 0, 5, 1, 12}, {"10", 3, 30, false, 0, 7, 2, 18}}), Q("10:8/80/10 f7 d3 i18 1102"));
    // A grouped line adds its value, but its quantity takes the place of the one so far: 3 pieces
    // for 80, or 26.6667 each. The CFOP stays that of the first line.
    EXPECT_EQ(itens({{"10", 5, 50, false, 0, 0, 0, 0}, {"10", 3, 30, true, 0, 0, 0, 0}}), Q("10:3/80/26,6667 f0 d0 i0 1102"));
    // Lines that name an outgoing note are not gathered, not even the first and third, which share
    // both product and note.
    EXPECT_EQ(itens({{"10", 1, 10, false, 1, 0, 0, 0}, {"10", 1, 10, false, 2, 0, 0, 0}, {"10", 1, 10, false, 1, 0, 0, 0}}),
              Q("10:1/10/10 f0 d0 i0 1102 | 10:1/10/10 f0 d0 i0 1102 | 10:1/10/10 f0 d0 i0 1102"));
    // Both lines grouped: values add up to 20, the last quantity of 4 counts, hence 5 each. The
    // two freights of 5 do not appear in the item, and the CFOP is empty because a grouped line
    // has none.
    EXPECT_EQ(itens({{"10", 2, 10, true, 0, 5, 0, 0}, {"10", 4, 10, true, 0, 5, 0, 0}}), Q("10:4/20/5 f0 d0 i0 "));
    // An item without quantity stops the save, unless it is grouped.
    try {
        itens({{"10", 0, 10, false, 0, 0, 0, 0}});
        ADD_FAILURE() << "gathered";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), Q("Atenção! Existem itens sem quantidade informada!\r\nPara gravar o item é necessário que a "
                                 "quantidade esteja preenchida! Por Favor Verifique os itens!"));
    }
    // The quantity is 0 and so is the unit price: no division by zero takes place.
    EXPECT_EQ(itens({{"10", 0, 10, true, 0, 0, 0, 0}}), Q("10:0/10/0 f0 d0 i0 "));
}

// Follows one item from the XML to its row in `item_entrada`. Header, gathering and writing are
// called in that order, because the items need the key of the note and the table that
// `geraItensNota` fills.
TEST_F(RecusasV3, TheItemsAreWrittenWithTheirTaxesByTheMappedSituations) {
    struct Caso {
        const char* nome;
        const char* imposto;
        const char* ipiPara;
        // In order: goods, total, IPI credit, IPI rate, IPI base, IPI value, IPI value of the
        // note. Goods are 100 − 10 = 90 throughout. An IPI of 5 lifts the total to 95; a rate of
        // 10 without a base gives 10% of 90 = 9 in the last column alone, and the total stays at
        // 90.
        const char* esperado;
        bool retido = false;   // a withheld-ST base of 120.50 at 18.5%, no reduction
    };
    // Goods 100, discount 10; the fixture's IPI situations, kept with two digits as the table keeps
    // them: 00 taxed, 03 not taxed; 99 unknown.
    const Caso casos[] = {
        {"the XML's IPI of 5 lifts the total", "<IPI><IPITrib><CST>50</CST><vBC>90.00</vBC><pIPI>0</pIPI><vIPI>5.00</vIPI></IPITrib></IPI>",
         "00", "90|95|1|0|90|5|5"},
        {"a situation not taxed keeps the XML's rate and value, without credit",
         "<IPI><IPITrib><CST>50</CST><vBC>90.00</vBC><pIPI>5.00</pIPI><vIPI>4.50</vIPI></IPITrib></IPI>", "03",
         "90|94.5|0|0|0|4.5|4.5"},
        {"an unknown situation counts as taxed", "<IPI><IPITrib><CST>50</CST><vBC>90.00</vBC><pIPI>5.00</pIPI><vIPI>4.50</vIPI></IPITrib></IPI>",
         "99", "90|94.5|1|5|90|4.5|4.5"},
        {"a rate of 10 without base takes the rounded base", "<IPI><IPITrib><CST>50</CST><vBC>0</vBC><pIPI>10.00</pIPI><vIPI>0</vIPI></IPITrib></IPI>",
         "00", "90|90|1|10|90|0|9"},
        {"a withheld-ST base and rate with decimals are written as numbers",
         "<IPI><IPITrib><CST>50</CST><vBC>90.00</vBC><pIPI>0</pIPI><vIPI>5.00</vIPI></IPITrib></IPI>", "00", "90|95|1|0|90|5|5", true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        NovaTela();
        QString icms = Q(kIcms00);
        // The item holds a bare pointer into a temporary byte array. The temporary lives until the
        // end of this whole statement, and `Nfe` has copied the text into its result by then;
        // storing the item in a variable first would leave the pointer dangling.
        Carrega(Nfe({{"A-10", "100.00", (icms + Q(c.imposto) + Q("<PIS><PISNT><CST>07</CST></PISNT></PIS><COFINS><COFINSNT>"
                                                                 "<CST>07</CST></COFINSNT></COFINS>")).toUtf8().constData(),
                      "<vDesc>10.00</vDesc>"}}));
        Categoria(15910);
        // Needed for the case with situation 99, which is in no table.
        form->Confere = false;
        TRxMemoryData* l = form->RxMemoryData;
        l->First();
        l->Edit();
        l->FieldByName(Q("IpiPara"))->SetAsString(Q(c.ipiPara));
        if (c.retido) {
            // Decimals on purpose: the values must reach the SQL with a point, whatever separator
            // the screen uses. The cleared reduction has to arrive as NULL.
            l->FieldByName(Q("BASE_CALCULO_ICMS_ST_RETIDO"))->SetAsFloat(120.50);
            l->FieldByName(Q("ALIQUOTA_ICMS_ST_RETIDO"))->SetAsFloat(18.5);
            l->FieldByName(Q("ALIQUOTA_RED_ICMS_ST_RETIDO"))->Clear();
        }
        l->Post();
        form->codFornec = 15901;
        const double nota = form->gravaCabecalhoNotaImportada();
        form->geraItensNota();
        form->gravaItensNota(nota);
        EXPECT_EQ(Valor1(QStringLiteral("select concat_ws('|', valor_mercadoria, valor_total, credita_ipi, aliquota_ipi_nfe, "
                                        "base_calculo_ipi, valor_ipi, valor_ipi_nfe) from kaldo_mat.item_entrada "
                                        "where sequencial_nota_entrada = %1")
                             .arg(nota, 0, 'f', 0))
                      .toStdString(),
                  std::string(c.esperado));
        // ICMS and PIS values count as released, no outgoing note is tied (NULL, shown as -1), and
        // the store room and the unit come from the mapped line.
        EXPECT_EQ(Valor1(QStringLiteral("select concat_ws('|', liberado_valor_icms_nfe, liberado_valor_pis_nfe, "
                                        "coalesce(sequencial_nota_saida, -1), codigo_almoxarifado, codigo_unidade_medida) "
                                        "from kaldo_mat.item_entrada where sequencial_nota_entrada = %1")
                             .arg(nota, 0, 'f', 0)),
                  Q("1|1|-1|15901|CX"));
        if (c.retido) {
            // `coalesce` writes out the word null, since `concat_ws` would drop the column and
            // hide the difference.
            EXPECT_EQ(Valor1(QStringLiteral("select concat_ws('|', base_calculo_icms_st_retido, aliquota_icms_st_retido, "
                                            "coalesce(aliquota_red_icms_st_retido::text, 'null')) from kaldo_mat.item_entrada "
                                            "where sequencial_nota_entrada = %1")
                                 .arg(nota, 0, 'f', 0)),
                      Q("120.5|18.5|null"));
        }
        Run(QStringLiteral("delete from kaldo_mat.item_entrada where sequencial_nota_entrada = %1").arg(nota, 0, 'f', 0));
        Run(Q("delete from kaldo_mat.nota_entrada where codigo_empresa = 159"));
    }
}

// Four titles, given out of order, must be numbered by due date, with the advance taking part in
// the numbering although it is not written anew.
TEST_F(RecusasV3, TheTitlesAreNumberedByDueDateAndAdvancesTiedToTheNote) {
    Pronta();
    form->codFornec = 15901;
    const double nota = form->gravaCabecalhoNotaImportada();
    const QString n = QString::number(nota, 'f', 0);
    // The advance exists before the import as a title of origin "A"; the import has only to tie it
    // to the note.
    Insert(Q("kaldo_fin.titulo_pagar"), {{"sequencial_titulo_pagar", 159690}, {"codigo_empresa", 159}, {"codigo_fornecedor", 15901},
                                         {"numero_titulo", "AD-1"}, {"origem", "A"}, {"valor", 50},
                                         {"situacao_aprovacao", "A"}});
    TRxMemoryData* t = form->RxMTitulos;
    t->EmptyTable();
    struct T {
        int dia, mes;
        double valor;
        int adiantamento, aprovado;
    };
    // By due date these are the advance (05/01), then 100, 200 and 300, that is positions 1 to 4.
    // The new titles therefore start at 123-2.
    for (const T& x : {T{10, 3, 300, 0, 1}, T{10, 1, 100, 0, 0}, T{5, 1, 50, 1, 1}, T{10, 2, 200, 0, 0}}) {
        t->Append();
        t->FieldByName(Q("Fornecedor"))->SetAsFloat(15901);
        t->FieldByName(Q("DataVencimento"))->SetAsDateTime(EncodeDate(2024, x.mes, x.dia));
        t->FieldByName(Q("Valor"))->SetAsFloat(x.valor);
        t->FieldByName(Q("Adiantamento"))->SetAsInteger(x.adiantamento);
        t->FieldByName(Q("Aprovado"))->SetAsInteger(x.aprovado);
        // The key of the existing title is what lets the row be recognised as title 159690; the
        // new titles have none.
        if (x.adiantamento) t->FieldByName(Q("SequencialTitulo"))->SetAsFloat(159690);
        t->Post();
    }
    // The note's supplier is a carrier whose plan of several instalments
    // approves one of them: the only automatic approval there is.
    Run(Q("insert into kaldo_ven.transportadora (sequencial_transportadora, id_entidade, razao_social, "
          "id_transp_parametros_regras, criterio_aprovacao_parcelas) select codigo_fornecedor, id_entidade, razao_social, "
          "codigo_fornecedor, 'S' from kaldo_mat.fornecedor where codigo_fornecedor = 15901"));
    Run(Q("insert into kaldo_ven.transp_parametros_parcelas (id_transp_parametros_parcelas, id_transp_parametros_regras, numero, "
          "percentual, dias_vencimento) values (15991, 15901, 1, 50, 10), (15992, 15901, 2, 50, 20)"));
    // The sum of the four rows: 300 + 100 + 50 + 200.
    form->nValotTotalNF = 650;
    form->gravaTitulosPagar(nota);
    // The advance (due 05/01) is position 1 and tied; the new titles follow by due date.
    EXPECT_EQ(Valor1(Q("select string_agg(concat(numero_titulo, ':', valor, ':', coalesce(situacao_aprovacao, '-'), ':', "
                       "codigo_empresa_local), ',' order by data_vencimento) from kaldo_fin.titulo_pagar where origem = 'M' "
                       "and sequencial_nota_entrada = ") + n),
              Q("123-2:100:N:159,123-3:200:N:159,123-4:300:A:159"));
    EXPECT_EQ(Valor1(Q("select sequencial_nota_entrada from kaldo_fin.titulo_pagar where sequencial_titulo_pagar = 159690")), n);
    Run(Q("delete from kaldo_fin.custo_titulo_pagar where sequencial_titulo_pagar in (select sequencial_titulo_pagar "
          "from kaldo_fin.titulo_pagar where codigo_empresa = 159)"));
    Run(Q("delete from kaldo_fin.titulo_pagar where codigo_empresa = 159"));
    Run(Q("delete from kaldo_mat.nota_entrada where codigo_empresa = 159"));
    Run(Q("delete from kaldo_ven.transp_parametros_parcelas where id_transp_parametros_regras = 15901"));
    Run(Q("delete from kaldo_ven.transportadora where sequencial_transportadora = 15901"));
}

// Checks how a received quantity is spread over the open items of the orders in the memo, when an
// order counts as settled, and that from a configured date on the receipt is left to the closing
// of the note.
TEST_F(RecusasV3, TheMemosOrdersAreDeliveredAndReceivedUpToWhatIsOpen) {
    Run(Q("insert into kaldo_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra, numero_ordem, codigo_empresa, "
          "codigo_fornecedor) values (2024, 15, '2024/15', 159, 15901), (2024, 16, '2024/16', 159, 15901)"));
    Run(Q("insert into kaldo_mat.item_compra (id_item_compra, ano_ordem_compra, numero_ordem_compra, codigo_material, "
          "quantidade, quantidade_recebida) values (159601, 2024, 15, 159601, 10, 4), (159602, 2024, 15, 159601, 2, 0), "
          "(159603, 2024, 16, 159601, 5, 5)"));
    auto recebido = [&] {
        return Valor1(Q("select string_agg(concat(id_item_compra, ':', quantidade_recebida), ',' order by id_item_compra) "
                        "from kaldo_mat.item_compra where id_item_compra between 159601 and 159603"));
    };
    // Each call imports one more note with a single item of the given quantity. The item's id is
    // derived from it (7 gives 159697), so calls with different quantities do not collide. The
    // memo also names order 2024/99, which does not exist.
    auto entrega = [&](double quantidade) {
        Pronta();
        form->codFornec = 15901;
        form->Memo_OrdemCompra->Lines()->SetText(Q("2024/15\n2024/99"));
        const double nota = form->gravaCabecalhoNotaImportada();
        Insert(Q("kaldo_mat.item_entrada"), {{"sequencial_item_entrada", 159690 + static_cast<int>(quantidade)},
                                             {"sequencial_nota_entrada", nota}, {"codigo_material", 159601},
                                             {"quantidade", quantidade}});
        form->gravaOrdensCompraEntregues(nota);
        return nota;
    };
    const double nota = entrega(7);
    EXPECT_EQ(Valor1(QStringLiteral("select string_agg(concat(ano_ordem_compra, '/', numero_ordem_compra), ',') from "
                                    "kaldo_mat.ordem_compra_entregue where sequencial_nota_entrada = %1")
                         .arg(nota, 0, 'f', 0)),
              Q("2024/15"));
    // The first item has 6 of 10 open and takes 6 of the 7; the remaining 1 goes to the second
    // item. 159603 belongs to order 2024/16, which is not in the memo.
    EXPECT_EQ(recebido(), Q("159601:10,159602:1,159603:5"));
    // The second item still lacks 1 of its 2, so the order stays open.
    EXPECT_EQ(Valor1(Q("select count(*) from kaldo_mat.ordem_compra where data_baixa is not null")), Q("0"));
    // The rest received: the order is settled. A settlement deferred to the closing receives nothing.
    entrega(1);
    EXPECT_EQ(recebido(), Q("159601:10,159602:2,159603:5"));
    EXPECT_EQ(Valor1(Q("select concat(ano_ordem_compra, '/', numero_ordem_compra) from kaldo_mat.ordem_compra "
                       "where data_baixa is not null")),
              Q("2024/15"));
    // Opens the item again, so a receipt of 2 would be visible if it took place. The start date
    // set next lies before the entry date of 16/01/2024.
    Run(Q("update kaldo_mat.item_compra set quantidade_recebida = 0 where id_item_compra = 159602"));
    Run(Q("insert into kaldo.config_kaldo (inicio_baixa_oc_fechamento) values ('2024-01-01')"));
    entrega(2);
    EXPECT_EQ(recebido(), Q("159601:10,159602:0,159603:5"));
    for (const char* sql : {"delete from kaldo_mat.ordem_compra_entregue where ano_ordem_compra = 2024",
                            "delete from kaldo_mat.item_entrada where sequencial_item_entrada between 159690 and 159699",
                            "delete from kaldo_mat.item_compra where id_item_compra between 159601 and 159603",
                            "delete from kaldo_mat.ordem_compra where ano_ordem_compra = 2024",
                            "delete from kaldo_mat.nota_entrada where codigo_empresa = 159"})
        Run(Q(sql));
}

} // namespace

// The invoice screens as the save sees them: each hook records its call.
class EntregaV3 : public RecusasV3 {
protected:
    // The calls in the order they happen. The hooks append to it, and a test compares the whole
    // sequence, so a missing, doubled or misplaced call shows.
    QStringList chamadas;
    // The key last handed over; the list hook checks that it is asked for the same note.
    double chave = 0;
    // What closing and showing the list do in the current case. Both do nothing by default; a test
    // replaces them to raise.
    std::function<void()> fecha = [] {};
    std::function<void()> lista = [] {};
    // Installs the hooks in a structure shared by the whole program. The lambdas refer to this
    // test object, so `TearDown` has to remove them before the object goes.
    void Registra() {
        TEntregaNotaImportada& e = EntregaNotaImportada();
        e.ChaveImportada = [this](double n) {
            chave = n;
            chamadas << Q("chave");
        };
        // Says that the list screen is open, which makes the save go through the list step.
        e.ListaAberta = [] { return true; };
        e.MostraNaLista = [this](double n, double empresa) {
            EXPECT_EQ(n, chave);
            EXPECT_EQ(empresa, form->CodigoEmpresa);
            // Committed before the list reads it.
            EXPECT_FALSE(db->InTransaction());
            chamadas << Q("lista");
            lista();
        };
        e.FechaNota = [this](TObject*) {
            chamadas << Q("fecha");
            // The waiting panel covers the closing while a user watches and stays hidden when
            // unattended.
            EXPECT_EQ(form->pnlGerandoNota->Visible(), !ImportacaoAutomatica);
            // Called after the entry is recorded, so a close that raises still appears in the
            // sequence.
            fecha();
        };
        e.AbreDetalhe = [this] { chamadas << Q("detalhe"); };
    }
    void TearDown() override {
        // An empty structure replaces the hooks before the notes and the screen are cleaned up.
        EntregaNotaImportada() = TEntregaNotaImportada{};
        LimpaNotas();
        RecusasV3::TearDown();
    }
    // Answers S or N for whether the note's row holds the XML file, and an empty string when there
    // is no note.
    QString Xml() {
        return Valor1(Q("select case when length(arquivo_xml) > 0 then 'S' else 'N' end from kaldo_mat.nota_entrada "
                        "where codigo_empresa = 159"));
    }
};

// Closing may pass, raise, show an error or ask a question, with or without a user. In each case
// the note is already committed and must stay; what differs is the message, the flag for
// inconsistency and whether the detail opens.
TEST_F(EntregaV3, TheNoteIsNarrowedInTheListClosedToldAndOpened) {
    struct Caso {
        const char* nome;
        bool automatico;
        std::function<void()> fecha;
        // Null means no text is expected, which holds for the unattended import that closes
        // cleanly.
        const char* mensagem;   // the box shown, or the exception when unattended
        const char* legenda;
        bool inconsistente;
    };
    const Caso casos[] = {
        {"a close that passes", false, [] {}, "Documento 123 - Dados Importados com sucesso.", "Informação", false},
        {"a close that raises", false, [] { throw Exception(Q("Existe divergência")); },
         "Documento 123 - Importado com inconsistências!", "Atenção", true},
        {"unattended, closed", true, [] {}, nullptr, nullptr, false},
        {"unattended, not closed", true, [] { throw Exception(Q("Existe divergência")); },
         "Erro ao importar nota 123 - Multi CTe importado com inconsistências", nullptr, true},
        // Unattended, the close's dialogs are answered unseen: a refusal still stops it, a question is declined.
        {"unattended, a refusal of the close",
         true,
         [] {
             // The box is answered unseen in unattended mode and the abort that follows counts as
             // a failed close.
             MessageDlg(Q("Fornecedor inexistente ou inativo!"), mtError, TMsgDlgButtons() << mbOK);
             Abort();
         },
         "Erro ao importar nota 123 - Multi CTe importado com inconsistências", nullptr, true},
        {"unattended, a question of the close",
         true,
         [] {
             // Unattended, the question is answered with something other than Yes, so this close
             // ends in an abort too.
             if (MessageDlg(Q("Deseja realmente gravar essa Nota Fiscal?"), mtConfirmation, mbYesNo) != mrYes) Abort();
         },
         "Erro ao importar nota 123 - Multi CTe importado com inconsistências", nullptr, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Pronta();
        Registra();
        chamadas.clear();
        fecha = c.fecha;
        QString r;
        if (!c.automatico) {
            ui.ExpectMessageBox(Q(c.mensagem), Q(c.legenda));
            r = Importa();
        } else {
            // The unattended importers' own checks come before; the hand-over of a committed note is what differs.
            db->StartTransaction();
            const double nota = form->gravaCabecalhoNotaImportada();
            db->Commit();
            // Created after the commit: the guard covers the hand-over and lasts to the end of
            // this branch.
            TImportacaoAutomaticaGuard automatico;
            // Both globals are normally set on the way through the import button, which this
            // branch bypasses. They are set here so that a value from the previous case cannot
            // decide the checks below.
            NotaImportadaComInconsistencia = false;
            NotaGeradaPorXml = true;
            try {
                form->EntregaNotaGravada(nota, nullptr);
                r = Q("<importada>");
            } catch (const Exception& e) {
                r = e.Message();
            }
        }
        EXPECT_EQ(r, c.automatico && c.mensagem ? Q(c.mensagem) : Q("<importada>")) << r.toStdString();
        EXPECT_EQ(NotaImportadaComInconsistencia, c.inconsistente);
        EXPECT_TRUE(NotaGeradaPorXml);
        // The key is given as soon as it is taken, then again after the commit; the detail opens also unattended,
        // unless the unattended close failed and the save raised.
        EXPECT_EQ(chamadas, c.automatico && c.inconsistente
                                ? QStringList({Q("chave"), Q("chave"), Q("lista"), Q("fecha")})
                                : QStringList({Q("chave"), Q("chave"), Q("lista"), Q("fecha"), Q("detalhe")}));
        EXPECT_EQ(Notas(), 1);
        EXPECT_EQ(QString::number(chave), Valor1(Q("select sequencial_nota_entrada from kaldo_mat.nota_entrada "
                                                   "where codigo_empresa = 159")));
        EXPECT_EQ(Xml(), Q("S"));
        // Also holds after a close that raised: the waiting panel must not stay on the screen.
        EXPECT_FALSE(form->pnlGerandoNota->Visible());
        EXPECT_TRUE(ui.Done()) << ui.Pending().join(Q("; ")).toStdString() << ui.Failures().join(Q("; ")).toStdString();
        LimpaNotas();
        Run(Q("update kaldo_mat.depara_situacao_tributaria_ipi set codigo_situacao_ipi_para = '00' "
              "where sequencial_categoria_entrada = 15910 and codigo_situacao_ipi_de = '050'"));
    }
}

// Past the commit an error can no longer undo the note, so the message says that it was written
// and which step failed. The closing is not tried after the list has failed.
TEST_F(EntregaV3, AFailureAfterTheCommitKeepsTheNoteAndNamesTheStep) {
    Pronta();
    Registra();
    lista = [] { throw Exception(Q("sem conexão")); };
    EXPECT_EQ(Importa(), Q("Documento 123 gravado, mas houve falha ao abrir a lista de notas: sem conexão"));
    EXPECT_EQ(Notas(), 1);
    EXPECT_FALSE(db->InTransaction());
    EXPECT_FALSE(form->pnlGerandoNota->Visible());
    EXPECT_EQ(chamadas, QStringList({Q("chave"), Q("chave"), Q("lista")}));
    EXPECT_TRUE(ui.Done()) << ui.Failures().join(Q("; ")).toStdString();
}

TEST_F(EntregaV3, AFailureBeforeTheCommitLeavesNoRow) {
    Pronta();
    Registra();
    // A related document of an unreadable value fails after the items and titles: the whole note goes.
    Run(Q("update kaldo_mat.categoria_nota_entrada set relacionar_documentos = 1 where sequencial_categoria_entrada = 15910"));
    // The open query still holds the old flag and has to read the category again.
    form->q_CategoriaEntrada->Close();
    form->q_CategoriaEntrada->Open();
    TRxMemoryData* d = form->RxMemoryDocRelacionados;
    d->Append();
    d->FieldByName(Q("Mod"))->SetAsString(Q("04"));
    d->FieldByName(Q("Nota"))->SetAsFloat(77);
    // The value is text in this table and is read as a number only when the document is written,
    // near the end of the transaction.
    d->FieldByName(Q("Valor"))->SetAsString(Q("oitocentos"));
    d->Post();
    const QString r = Importa();
    // Set back before the checks, so a failing check does not get in between.
    Run(Q("update kaldo_mat.categoria_nota_entrada set relacionar_documentos = 0 where sequencial_categoria_entrada = 15910"));
    EXPECT_TRUE(r.startsWith(Q("Erro ao importar nota 123 - "))) << r.toStdString();
    EXPECT_EQ(Notas(), 0);
    EXPECT_FALSE(db->InTransaction());
    // The key is handed over once, when it is taken. The second hand-over belongs to the time
    // after the commit, which is not reached here.
    EXPECT_EQ(chamadas, QStringList({Q("chave")}));
}

// Five documents cover the ways of resolving one: an outgoing note, an incoming note, a note of
// another company, a document without key of model 04, and one of model 2D.
TEST_F(RecusasV3, TheRelatedDocumentsOfTheCategoryAreResolvedAgainstTheCompanysNotes) {
    const char* saida = "35240111222333000181550010000001011000001010";
    const char* entrada = "35240111222333000181550010000001021000001020";
    const char* outra = "35240111222333000181550010000001031000001030";
    // Document type 1 is an outgoing note and 0 an incoming one. The third note exists, but for
    // company 160, so the company's own search must not find it.
    Run(Q("insert into kaldo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, sequencial_nota, "
          "chave_acesso) values (159701, 159, 1, 159801, '%1'), (159702, 159, 0, 159802, '%2'), "
          "(159703, 160, 1, 159803, '%3')")
            .arg(QLatin1String(saida), QLatin1String(entrada), QLatin1String(outra)));
    Pronta();
    TRxMemoryData* d = form->RxMemoryDocRelacionados;
    auto doc = [&](const char* chave, const char* mod, const char* nota) {
        d->Append();
        d->FieldByName(Q("chaveacesso"))->SetAsString(Q(chave));
        d->FieldByName(Q("Mod"))->SetAsString(Q(mod));
        d->FieldByName(Q("Nota"))->SetAsString(Q(nota));
        d->FieldByName(Q("serie"))->SetAsString(Q("1"));
        d->FieldByName(Q("DataEmissao"))->SetAsString(Q("05/03/2024"));
        d->FieldByName(Q("Valor"))->SetAsString(Q("0"));
        d->Post();
    };
    doc(saida, "55", "101");
    doc(entrada, "55", "102");
    doc(outra, "55", "103");
    doc("", "04", "123");
    doc("", "2D", "9");
    // Writes header and documents inside a transaction, reads the result and rolls back. Both
    // calls thus begin without rows, and no clean-up of notes is needed.
    auto grava = [&] {
        db->StartTransaction();
        const double nota = form->gravaCabecalhoNotaImportada();
        form->gravaDocumentosRelacionados(nota);
        const QString r = Valor1(Q("select string_agg(concat_ws('|', tipo, nota_entrada_relacionada, "
                                   "nota_saida_relacionada, chave_acesso, modelo, numero_documento, serie, "
                                   "to_char(data_emissao, 'dd/mm/yyyy')), ' ; ' order by id_nota_entrada_documentos) "
                                   "from kaldo_mat.nota_entrada_documentos where sequencial_nota_entrada = ") +
                                 QString::number(nota));
        db->Rollback();
        return r;
    };
    // A category that does not relate documents writes none.
    EXPECT_EQ(grava(), QString());
    Run(Q("update kaldo_mat.categoria_nota_entrada set relacionar_documentos = 1 where sequencial_categoria_entrada = 15910"));
    form->q_CategoriaEntrada->Close();
    form->q_CategoriaEntrada->Open();
    // "S" and "E" carry the number of the note found. The other company's key is kept as "I"
    // without a note. Model 04 is written as NFP with number, series and date. The 2D document
    // leaves a row whose listed columns are all NULL, visible as the separator at the end.
    EXPECT_EQ(grava(), Q("S|159801|%1 ; E|159802|%2 ; I|%3 ; I|NFP|123|1|05/03/2024 ; ")
                           .arg(QLatin1String(saida), QLatin1String(entrada), QLatin1String(outra)));
    Run(Q("update kaldo_mat.categoria_nota_entrada set relacionar_documentos = 0 where sequencial_categoria_entrada = 15910"));
    Run(Q("delete from kaldo_nfe.nota_fiscal where id_nota_fiscal in (159701, 159702, 159703)"));
}

// The boxes are counted per material on the outgoing note and written to the matching items of the
// incoming one, provided the outgoing note belongs to a transfer's load list.
TEST_F(RecusasV3, TheBoxesOfATransfersOutgoingNoteGoToTheItemsOfTheSameMaterial) {
    // Everything is inserted in one transaction that is rolled back at the end, so these rows need
    // no deletes.
    db->StartTransaction();
    for (const char* sql :
         {"insert into kaldo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa) values (159901, 159), (159902, 159)",
          "insert into kaldo_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, "
          "quantidade_caixa) values (159911, 159901, 159601, NULL), (159912, 159901, 159602, 7), "
          "(159913, 159902, 159601, NULL)",
          "insert into kaldo_mat.nota_saida (sequencial_nota_saida, sequencial_romaneio) values (159921, 15931), "
          "(159922, 15932)",
          "insert into kaldo_pcp.ordem_transferencia (id_ordem_transferencia, transf_romaneio) values (15941, 15931)",
          // Note 159901 receives the transfer's note; note 159902 a note of a load list no transfer names.
          "insert into kaldo_mat.nota_entrada_documentos (sequencial_nota_entrada, tipo, nota_saida_relacionada) values "
          "(159901, 'S', 159921), (159902, 'S', 159922)",
          "insert into kaldo_ven.produto (sequencial_produto, codigo_material) values (159951, 159601)",
          "insert into kaldo_ven.item_saida_produto (id_item_saida_produto, "
          "sequencial_nota_saida, sequencial_produto) values (159961, 159921, 159951), "
          "(159962, 159922, 159951)",
          // Three boxes, one weighed twice; the other list's note has boxes too.
          "insert into kaldo_ven.item_saida_produto_lote (id_item_saida_produto_lote, "
          "id_item_saida_produto, numero_caixa) values "
          "(159971, 159961, 1), (159972, 159961, 2), "
          "(159973, 159961, 2), (159974, 159961, 3), "
          "(159975, 159962, 1)"})
        Run(Q(sql));
    for (double nota : {159901.0, 159902.0}) form->atualizaQuantidadeCaixasNota(nota);
    // Lots 1, 2, 2 and 3 are three different boxes, so item 159911 gets 3. Item 159912 is of
    // another material and keeps its 7. Note 159902 comes from load list 15932, which no transfer
    // names, so its item stays empty.
    EXPECT_EQ(Valor1(Q("select string_agg(concat(sequencial_item_entrada, ':', coalesce(quantidade_caixa::text, '-')), "
                       "' ' order by sequencial_item_entrada) from kaldo_mat.item_entrada "
                       "where sequencial_item_entrada between 159911 and 159913")),
              Q("159911:3 159912:7 159913:-"));
    db->Rollback();
}

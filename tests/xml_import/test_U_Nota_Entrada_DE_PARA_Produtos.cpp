/*
 * Drives the screen that turns an NF-e or CT-e XML into an entry note, against a real test
 * database and with scripted dialogs. The base fixture inserts a small company with suppliers, tax
 * mappings and materials, loads the XML through the source dialog, shows the screen and then
 * leaves the category field, which is what builds the lines. Derived fixtures add the carrier's
 * payment plan, the related documents, the save's refusals and finally the written rows. Expected
 * messages and modal dialogs are registered before the action that raises them. The document type
 * is shared static state, and rows use fixed codes around 169 and 16900, so each fixture deletes
 * what it and the screen wrote.
 */
#include "incoming/xml_import/U_Nota_Entrada_DE_PARA_Produtos.h"
#include "forms/base/C_PesquisaGlobal.h"
#include "forms/base/C_PesquisaGlobal5.h"
#include "forms/base/U_Preview.h"
#include "incoming/xml_import/U_Dados_XML_Novo.h"
#include "incoming/xml_import/U_Nota_Entrada_DE_PARA_Produtos_Leitura.h"
#include "incoming/xml_import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "platform/db/MemTable.h"
#include "platform/net/IdHTTP.h"
#include "platform/print/Report.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Formats.h"
#include "platform/sys/Shell.h"
#include "platform/sys/SysUtils.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/ExtEdits.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/cxGrid.h"
#include "tests/support/FakeEdocServer.h"
#include "tests/support/ScreenFixture.h"

#include <QDomElement>
#include <QDir>
#include <QFile>
#include <QWidget>

#include <gtest/gtest.h>

using namespace vcl;
using namespace kaldo;

namespace {

QString Q(const char* s) { return QString::fromUtf8(s); }

// This screen's kind of document (the version-3 screen keeps its own).
QString& TipoV1() { return kaldo::U_Nota_Entrada_DE_PARA_Produtos::TipoDocumentoXML; }

QString Fixture(const char* nome) {
    QFile f(QStringLiteral(KALDO_SOURCE_DIR "/tests/xml_import/fixtures/") + QLatin1String(nome));
    // A missing file is reported with its name but does not stop the test, since a fatal assertion
    // cannot be used in a function that returns a value.
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nome;
    return QString::fromUtf8(f.readAll());
}

QString Troca(QString t, const char* de, const char* para) {
    // The text to replace must be present: without this check a changed fixture would leave the
    // XML as it was and the case would test the ordinary document. Every occurrence is replaced,
    // so callers pass enough surrounding tags to hit just the element they mean.
    EXPECT_TRUE(t.contains(Q(de))) << de;
    return t.replace(Q(de), Q(para));
}

// Data of company 169: the NF-e issuer 16901 (SP, as the company), the
// carrier 16902 (PR), a third supplier 16903; category 16901 with its
// DE-PARA memories; materials 169001 (KG, CX of 12) and 169002 (freight),
// 169003 blocked; the saved freight parameters "FRETE PESO" and "FRETE".
class TelaV1 : public kaldo::test::ScreenTest<TF_Nota_Entrada_DE_PARA_Produtos> {
protected:
    void InsertRows() override {
        // The codes are fixed, so rows left by a run that ended before its TearDown are removed
        // before the same ones are inserted again.
        Limpa();
        Insert(Q("kaldo_fis.empresa"), {{"codigo_empresa", 169}, {"uf", "SP"}, {"razao_social", "Kaldo Agro"}});
        // Entity id and supplier code are the same number here. A test that has to tell which of
        // the two the screen uses adds its own pair, such as entity 16905 with supplier 16907.
        auto entidade = [&](int id, const char* nome, const char* cnpj, const char* uf) {
            Insert(Q("kaldo_ven.entidade"), {{"id_entidade", id}, {"nome", nome}, {"cpf_cnpj", cnpj}, {"uf", uf}, {"ativa", 1}});
            Insert(Q("kaldo_mat.fornecedor"),
                   {{"codigo_fornecedor", id}, {"id_entidade", id}, {"razao_social", nome}, {"cgc", cnpj}, {"uf", uf}});
        };
        entidade(16901, "Ferragens Itaúna Ltda", "12345678000195", "SP");
        entidade(16902, "Transportes Boa Viagem", "22333444000155", "PR");
        entidade(16903, "Comercial Outra Ltda", "55666777000188", "GO");
        Insert(Q("kaldo_mat.categoria_nota_entrada"), {{"sequencial_categoria_entrada", 16901}, {"descricao", "Compras XML"}});
        Insert(Q("kaldo_mat.categoria_nota_entrada"), {{"sequencial_categoria_entrada", 16902}, {"descricao", "Outras"}});
        // DE natures suit a supplier of the company's own state and FE natures one of another
        // state. Of the two FE ones, 2903 carries a default IPI and 2953 does not, so a test can
        // see both that the default is brought in and that its absence leaves the IPI alone.
        for (const auto& [codigo, tipo, ipi] : {std::tuple{1901, "DE", ""}, {1902, "DE", ""}, {2903, "FE", "50"}, {2953, "FE", ""}})
            Insert(Q("kaldo_mat.natureza_operacao"), {{"codigo_natureza_operacao", codigo}, {"tipo_natureza", tipo},
                                                      {"operacao", "E"}, {"nome", QStringLiteral("Natureza %1").arg(codigo)},
                                                      {"cst_padrao_ipi", Q(ipi)}});
        for (const char* c : {"090", "060", "020", "20", "102"})
            Insert(Q("kaldo_fis.situacao_tributaria"), {{"codigo_situacao_tributaria", c}, {"descricao", c}});
        for (const char* c : {"49", "03", "02", "50"})
            Insert(Q("kaldo_fis.situacao_tributaria_ipi"), {{"codigo_situacao_ipi", c}, {"descricao", c}, {"operacao", "E"}});
        for (const char* c : {"50", "70", "98"})
            Insert(Q("kaldo_fis.situacao_tributaria_pis_cofins"), {{"codigo_situacao_pis_cofins", c}, {"descricao", c}, {"operacao", "E"}});
        // The memories belong to category 16901 alone. Category 16902 has none, which lets a test
        // show that choosing it later does not remap the lines.
        for (const auto& [de, para] : {std::pair{5102, 1901}, {5405, 1902}, {6353, 2953}})
            Insert(Q("kaldo_mat.depara_natureza_operacao"), {{"sequencial_categoria_entrada", 16901},
                                                             {"codigo_natureza_operacao_de", de},
                                                             {"codigo_natureza_operacao_para", para}});
        // The three-digit keys serve the NF-e, whose code is the origin followed by the situation;
        // "00" serves the CT-e. "102" is left out on purpose of the mapping, so the NF-e's third
        // line starts with an empty ICMS.
        for (const auto& [de, para] : {std::pair{"000", "090"}, {"030", "060"}, {"00", "020"}})
            Insert(Q("kaldo_mat.depara_situacao_tributaria"),
                   {{"sequencial_categoria_entrada", 16901}, {"codigo_st_de", de}, {"codigo_st_para", para}});
        // Keys have three digits while the situations they lead to have two. An IPI of "50" in the
        // XML therefore has to be padded to "050" before it finds "49".
        for (const auto& [de, para] : {std::pair{"050", "49"}, {"000", "03"}, {"053", "02"}})
            Insert(Q("kaldo_mat.depara_situacao_tributaria_ipi"),
                   {{"sequencial_categoria_entrada", 16901}, {"codigo_situacao_ipi_de", de}, {"codigo_situacao_ipi_para", para}});
        // There is no entry for "04", the PIS situation of the NF-e's second line. That line still
        // gets "70" because the lookup goes by its COFINS situation, "06".
        for (const auto& [de, para] : {std::pair{"01", "50"}, {"06", "70"}, {"99", "98"}})
            Insert(Q("kaldo_mat.depara_st_pis_cofins"),
                   {{"sequencial_categoria_entrada", 16901}, {"codigo_st_pis_cofins_de", de}, {"codigo_st_pis_cofins_para", para}});
        Insert(Q("kaldo_mat.almoxarifado"), {{"codigo_almoxarifado", 16901}, {"codigo_empresa", 169}, {"descricao", "Central"}});
        Insert(Q("kaldo_mat.almoxarifado"), {{"codigo_almoxarifado", 16902}, {"codigo_empresa", 169}, {"descricao", "Oficina"}});
        Insert(Q("kaldo_mat.grupo"), {{"codigo_familia", 169}, {"codigo_grupo", 1}, {"descricao", "Fixação"}});
        auto material = [&](int codigo, const char* nome, const char* unidade, const char* situacao, int almoxarifado) {
            Insert(Q("kaldo_mat.material"), {{"codigo_material", codigo}, {"nome", nome}, {"codigo_unidade_medida", unidade},
                                             {"situacao", situacao}, {"codigo_almoxarifado", almoxarifado},
                                             {"aplicacao_direta", 0}, {"codigo_familia", 169}, {"codigo_grupo", 1}});
        };
        material(169001, "Parafuso sextavado 10 mm", "KG", "D", 16901);
        material(169002, "Frete sobre compras", "UN", "D", 16902);
        material(169003, "Material bloqueado", "UN", "B", 16901);
        // Gives the factor for the first line of the NF-e: 2 CX at 12 make 24 KG.
        Insert(Q("kaldo_mat.conversao_unidade"), {{"codigo_material", 169001}, {"codigo_unidade_medida", "CX"}, {"fator", 12}});
        // The one supplier code known beforehand. It maps the line PRF-10 to material 169001;
        // ARR-20 and POR-30 have no such row and come up without a material.
        Insert(Q("kaldo_mat.material_fornecedor"),
               {{"codigo_material", 169001}, {"codigo_fornecedor", 16901}, {"codigo_material_fornecedor", "PRF-10"}});
        int id = 16900;
        // "FRETE PESO" matches a component of the CT-e by name, and "FRETE" is the name the screen
        // gives the single line of a CT-e without components. Both lead to material 169002, with
        // ids 16901 and 16902 in this order.
        for (const char* descricao : {"FRETE PESO", "FRETE"})
            Insert(Q("kaldo_mat.parametro_import_xml_cte"),
                   {{"id_parametro_import_xml_cte", ++id}, {"sequencial_categoria_entrada", 16901},
                    {"material_descricao_de", descricao}, {"codigo_material", 169002}, {"unidade_medida", "UN"},
                    {"cst_icms", 20}, {"aliquota_icms", 12}, {"cst_ipi", 49}, {"aliquota_ipi", 0}, {"cst_pis_cofins", 70},
                    {"aliquota_pis", 1.65}, {"aliquota_cofins", 7.6}});
        // The company's own record of the NF-e that the CT-e fixture refers to. The
        // related-documents grid finds the number 456 and the issue date through this access key.
        Insert(Q("kaldo_nfe.nota_fiscal"), {{"id_nota_fiscal", 16901}, {"codigo_empresa", 169}, {"tipo_documento", 1},
                                            {"sequencial_nota", 16901}, {"especie", "NFe"}, {"serie", "1"},
                                            {"numero_documento", 456},
                                            {"chave_acesso", "35120112345678000195550010000004561000004568"},
                                            {"data_emissao", QDateTime(QDate(2012, 1, 20), QTime(0, 0))}});
    }
    // The source dialog is created by Prepara and not by the base fixture, so it is freed here.
    // The rows go before the base class tears down what it set up.
    void TearDown() override {
        if (origem) origem->Free();
        origem = nullptr;
        Limpa();
        ScreenTest::TearDown();
    }
    // Dependent rows go before the rows they point to, for example purchase items before orders
    // and materials before their group. Several deletes work by category, supplier or a range of
    // codes instead of a single id, so they also catch memories a save added during the test.
    void Limpa() {
        for (const char* sql :
             {"delete from kaldo_nfe.nota_fiscal where id_nota_fiscal = 16901",
              "delete from kaldo_mat.item_compra where id_item_compra between 16900 and 16999",
              "delete from kaldo_mat.ordem_compra where codigo_empresa = 169",
              "delete from kaldo_fin.indice_valor where codigo_indice = 16901",
              "delete from kaldo_fin.indice where codigo_indice = 16901",
              "delete from kaldo_mat.parametro_import_xml_cte where sequencial_categoria_entrada = 16901",
              "delete from kaldo_mat.material_fornecedor where codigo_fornecedor = 16901",
              "delete from kaldo_mat.conversao_unidade where codigo_material between 169001 and 169009",
              "delete from kaldo_mat.estoque where codigo_material between 169001 and 169009",
              "delete from kaldo_mat.material where codigo_material between 169001 and 169009",
              "delete from kaldo_mat.grupo where codigo_familia = 169",
              "delete from kaldo_mat.almoxarifado where codigo_empresa = 169",
              "delete from kaldo_mat.depara_natureza_operacao where sequencial_categoria_entrada = 16901",
              "delete from kaldo_mat.depara_situacao_tributaria where sequencial_categoria_entrada = 16901",
              "delete from kaldo_mat.depara_situacao_tributaria_ipi where sequencial_categoria_entrada = 16901",
              "delete from kaldo_mat.depara_st_pis_cofins where sequencial_categoria_entrada = 16901",
              "delete from kaldo_fis.situacao_tributaria where codigo_situacao_tributaria in ('090', '060', '020', '20', '102')",
              "delete from kaldo_fis.situacao_tributaria_ipi where codigo_situacao_ipi in ('49', '03', '02', '50')",
              "delete from kaldo_fis.situacao_tributaria_pis_cofins where codigo_situacao_pis_cofins in ('50', '70', '98')",
              "delete from kaldo_mat.natureza_operacao where codigo_natureza_operacao in (1901, 1902, 2903, 2953)",
              "delete from kaldo_mat.categoria_nota_entrada where sequencial_categoria_entrada in (16901, 16902)",
              "delete from kaldo_mat.fornecedor where codigo_fornecedor between 16901 and 16909",
              "delete from kaldo_ven.entidade where id_entidade between 16901 and 16909",
              "delete from kaldo_fis.empresa where codigo_empresa = 169"})
            Run(Q(sql));
    }
    // The source dialog and the creation protocol, then the show.
    void Abre(const QString& texto, bool cte, double fornecedor = 0) {
        Prepara(texto, cte, fornecedor);
        form->FormShow(form);
    }
    // Loads the document without showing the screen. It is kept apart from Abre for tests that
    // expect the show to be refused, or that need the window really shown. The supplier code 0
    // means that the issuer is looked up by its CNPJ.
    void Prepara(const QString& texto, bool cte, double fornecedor = 0) {
        if (!origem) origem = CreateForm<TF_Dados_XML_Novo>(Application);
        // The screen reaches its source dialog through this global; for instance it writes the
        // recipient's CNPJ into this same object on show.
        F_Dados_XML_Novo = origem;
        // The choice must stand before ExecutaWS runs, since that is where the screen takes over
        // the kind of document: item 1 is a CT-e, item 0 an NF-e.
        origem->RGPTIPO->SetItemIndex(cte ? 1 : 0);
        origem->codEmpresa = 169;
        // The document is deactivated while its text is replaced, and the old lines are cleared
        // first, since the insertion that follows appends to them.
        form->XMLDocument1->SetActive(false);
        form->XMLDocument1->XML().clear();
        form->XMLDocument1->XML() << texto;
        form->ExecutaWS();
        // Set after ExecutaWS and before the show, which reads it: a code other than 0 finds the
        // issuer by that code, even if the XML has another CNPJ.
        form->codigo_fornecedor = fornecedor;
    }
    // Setting the text alone does nothing; the lookup, the building of the lines and the freight
    // titles all hang on the exit handler. It is called directly, so the abort of an unknown
    // category reaches the caller.
    void Categoria(const char* texto) {
        form->edt_CategoriaEntrada->SetText(Q(texto));
        form->edt_CategoriaEntradaExit(form->edt_CategoriaEntrada);
    }
    // Reads the current row of the lines, so a test has to position it with SetRecNo first.
    TField* F(const char* nome) { return form->RxMemoryData->FieldByName(Q(nome)); }
    QString L(const char* nome) { return F(nome)->AsString(); }
    // Writes a PARA field as a grid edit does; the refusal's silent abort comes back.
    bool Escreve(const char* campo, const char* valor) {
        TDataSet* d = form->RxMemoryData;
        // A row may already be in edit, as the single line of a CT-e without components is after
        // loading, and then it is edited further as it stands.
        if (d->State() == dsBrowse) d->Edit();
        try {
            F(campo)->SetAsString(Q(valor));
        } catch (const EAbort&) {
            // Drops the whole edit, so after a refusal the row is back in browse and holds the
            // value it had before.
            d->Cancel();
            return false;
        }
        // Posted only if the row is still in edit. True means no abort, not that the value was
        // kept: a handler may have cleared the field on its own.
        if (d->State() != dsBrowse) d->Post();
        return true;
    }
    // Walks the query to its end and leaves it there, so a dialog script has to use Locate before
    // it confirms a choice.
    QStringList Linhas(TQuery* q, int coluna) {
        QStringList r;
        for (q->First(); !q->Eof(); q->Next()) r << q->Fields()[coluna]->AsString();
        return r;
    }
    // Two open orders of the issuer, one item each.
    void Ordens() {
        Insert(Q("kaldo_fin.indice"), {{"codigo_indice", 16901}, {"descricao", "Real"}});
        for (const auto& [numero, documento] : {std::pair{16901, "OC-A"}, {16902, "OC-B"}})
            Insert(Q("kaldo_mat.ordem_compra"), {{"ano_ordem_compra", 2012}, {"numero_ordem_compra", numero},
                                                 {"numero_ordem", documento}, {"codigo_empresa", 169},
                                                 {"codigo_fornecedor", 16901}, {"valor_total", 100}, {"direta", 0},
                                                 {"enviada", 1}, {"aprovado", "S"}, {"codigo_indice", 16901}});
        // Both orders are worth 100 but by different items: 10 x 10 of material 169002 in the
        // first, 5 x 20 of 169001 in the second. The order of the two materials is thus the
        // reverse of their codes, which shows whether a list is sorted by order or by material.
        Insert(Q("kaldo_mat.item_compra"), {{"id_item_compra", 16901}, {"ano_ordem_compra", 2012}, {"numero_ordem_compra", 16901},
                                            {"codigo_material", 169002}, {"quantidade", 10}, {"quantidade_recebida", 0},
                                            {"valor_unitario", 10}, {"valor_total", 100}, {"aprovado", 1},
                                            {"codigo_unidade_medida", "UN"}});
        Insert(Q("kaldo_mat.item_compra"), {{"id_item_compra", 16902}, {"ano_ordem_compra", 2012}, {"numero_ordem_compra", 16902},
                                            {"codigo_material", 169001}, {"quantidade", 5}, {"quantidade_recebida", 0},
                                            {"valor_unitario", 20}, {"valor_total", 100}, {"aprovado", 1},
                                            {"codigo_unidade_medida", "KG"}});
    }
    TF_Dados_XML_Novo* origem = nullptr;
};

// Shows an NF-e with supplier code 0, so the issuer is found by its CNPJ and its code is filled in
// afterwards. The key keeps its "NFe" prefix here, unlike a CT-e's. Confere is the sign that the
// show ran to its end; a refused show leaves it false.
TEST_F(TelaV1, AnNFeShowsItsHeaderIssuerAndTransportAndNoLinesBeforeTheCategory) {
    Abre(Fixture("nfe_200.xml"), false);
    EXPECT_EQ(TipoV1(), Q("NFe"));
    EXPECT_EQ(origem->FCNPJDestinatario, Q("98765432000110"));
    EXPECT_EQ(form->ChaveAcessoNFe, Q("NFe35120112345678000195550010000004561000004568"));
    EXPECT_EQ(form->L_Documento->Caption(), Q("456"));
    EXPECT_EQ(form->L_Valor->Caption(), Q("155.98"));
    EXPECT_EQ(form->L_Remetente->Caption(), Q("Ferragens Itaúna Ltda"));
    EXPECT_EQ(form->codFornec, 16901);
    EXPECT_EQ(form->codigo_fornecedor, 16901);
    EXPECT_EQ(form->UF, Q("SP"));
    EXPECT_EQ(form->Especie, Q("55"));
    EXPECT_EQ(form->DespesasAcessorias, Q("1.50"));
    EXPECT_EQ(form->ValorIPINota, Q("5.00"));
    EXPECT_EQ(form->SubstituicaoICMS, Q("6.48"));
    EXPECT_EQ(form->PlacaTransporte, Q("ABC1234"));
    EXPECT_EQ(form->UFTransportadora, Q("SP"));
    EXPECT_EQ(form->PesoBruto, Q("11.000"));
    // dEmi is not what the binding reads: the user types the issue date.
    EXPECT_EQ(form->DataEmissao, Q("//"));
    EXPECT_TRUE(form->edt_DataEmi->Enabled());
    EXPECT_TRUE(form->edt_DataEmi->IsEmpty());
    EXPECT_EQ(form->pgcItens->Height(), 347);
    EXPECT_FALSE(form->pTituloPagar->Visible());
    EXPECT_TRUE(form->btnPreview->Visible());
    EXPECT_TRUE(form->Memo_OrdemCompra->Visible());
    EXPECT_TRUE(form->tsItensCompra->TabVisible());
    EXPECT_FALSE(form->grpDocReferenciados->Visible());
    EXPECT_EQ(form->pgcItens->ActivePage(), form->tsItensNota);
    // The lines wait for the category because its memories decide every mapped field.
    EXPECT_TRUE(form->RxMemoryData->IsEmpty());
    EXPECT_TRUE(form->Confere);
}

TEST_F(TelaV1, EdgesOfTheFrame) {
    struct Caso {
        const char* nome;
        QString texto;
        bool cte;
        double fornecedor;
        // Called after the screen of the case has been shown. The functions read the form member
        // when they run, so they look at the newly created screen and not at the one that existed
        // when the table was built.
        std::function<void()> confere;
    };
    const QString nfe = Fixture("nfe_200.xml"), cte = Fixture("cte_104.xml");
    // Each volume has its own kind and weights, so the values found on the screen tell which of
    // the three was taken.
    const QString volumes = Troca(nfe, "<vol><qVol>1</qVol><esp>CAIXA</esp><pesoL>10.000</pesoL><pesoB>11.000</pesoB></vol>",
                                  "<vol><esp>CAIXA</esp><pesoL>1</pesoL><pesoB>2</pesoB></vol>"
                                  "<vol><esp>FARDO</esp><pesoL>3</pesoL><pesoB>4</pesoB></vol>"
                                  "<vol><esp>PALETE</esp><pesoL>5</pesoL><pesoB>6</pesoB></vol>");
    // Each entry changes one thing in a fixture and checks what depends on it. The key lengths
    // decide the last two: an Id of 47 characters is a prefix of three and a key of 44, so the
    // prefix is cut. Without its "e" the same Id has 46 characters and is left alone.
    const Caso casos[] = {
        {"a dhEmi fills and locks the issue date", Troca(nfe, "<dEmi>2012-01-20</dEmi>", "<dhEmi>2012-01-20T10:00:00</dhEmi>"),
         false, 0,
         [&] {
             EXPECT_EQ(form->DataEmissao, Q("20/01/2012"));
             EXPECT_FALSE(form->edt_DataEmi->Enabled());
             EXPECT_EQ(form->edt_DataEmi->Date(), EncodeDate(2012, 1, 20));
         }},
        {"three volumes keep the third", volumes, false, 0,
         [&] {
             EXPECT_EQ(form->EspVol, Q("PALETE"));
             EXPECT_EQ(form->PesoLiquido, Q("5"));
             EXPECT_EQ(form->PesoBruto, Q("6"));
         }},
        {"no volume leaves the weights empty",
         Troca(nfe, "<vol><qVol>1</qVol><esp>CAIXA</esp><pesoL>10.000</pesoL><pesoB>11.000</pesoB></vol>", ""), false, 0,
         [&] {
             EXPECT_TRUE(form->EspVol.isEmpty());
             EXPECT_TRUE(form->PesoBruto.isEmpty());
         }},
        {"a recipient with only a CPF hands the CPF", Troca(nfe, "<dest><CNPJ>98765432000110</CNPJ>", "<dest><CPF>12345678909</CPF>"),
         false, 0, [&] { EXPECT_EQ(origem->FCNPJDestinatario, Q("12345678909")); }},
        {"a supplier code finds the issuer even under another CNPJ", nfe, false, 16903,
         [&] {
             EXPECT_EQ(form->codFornec, 16903);
             EXPECT_EQ(form->L_Remetente->Caption(), Q("Comercial Outra Ltda"));
             EXPECT_EQ(form->UF, Q("GO"));
         }},
        {"a CT-e: the key without its prefix, transport zero, its frame", cte, true, 0,
         [&] {
             EXPECT_EQ(TipoV1(), Q("CTe"));
             EXPECT_EQ(form->ChaveAcessoNFe, Q("35120122333444000155570010000000781000000785"));
             EXPECT_EQ(form->Especie, Q("57"));
             EXPECT_EQ(form->valorServico, Q("300.00"));
             EXPECT_EQ(form->TotalProdutos, Q("0"));
             EXPECT_EQ(form->PesoBruto, Q("0"));
             EXPECT_TRUE(form->PlacaTransporte.isEmpty());
             EXPECT_EQ(form->codFornec, 16902);
             EXPECT_EQ(form->pgcItens->Height(), 135);
             EXPECT_TRUE(form->pTituloPagar->Visible());
             EXPECT_FALSE(form->btnPreview->Visible());
             EXPECT_FALSE(form->Memo_OrdemCompra->Visible());
             EXPECT_FALSE(form->tsItensCompra->TabVisible());
             EXPECT_TRUE(form->grpDocReferenciados->Visible());
             EXPECT_FALSE(form->edt_DataEmi->Enabled());
         }},
        {"a CT-e Id not of 47 characters is kept whole",
         Troca(cte, "Id=\"CTe35120122333444000155570010000000781000000785\"", "Id=\"CT35120122333444000155570010000000781000000785\""),
         true, 0, [&] { EXPECT_EQ(form->ChaveAcessoNFe, Q("CT35120122333444000155570010000000781000000785")); }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The screen is rebuilt for each case so that no field carries over from the previous
        // document. The source dialog is reused, since Prepara sets it again.
        if (form) form->Free();
        form = CreateForm<TF_Nota_Entrada_DE_PARA_Produtos>(Application);
        Abre(c.texto, c.cte, c.fornecedor);
        c.confere();
    }
}

TEST_F(TelaV1, AnIssuerThatIsNoEntityLeavesTheScreenEmpty) {
    // The CNPJ put in belongs to no row of the fixture's entities. Prepara is used so that the
    // expected abort is that of the show alone.
    Prepara(Troca(Fixture("nfe_200.xml"), "<emit><CNPJ>12345678000195</CNPJ>", "<emit><CNPJ>99888777000166</CNPJ>"), false);
    ui.ExpectMessageBox(Q("Entidade não cadastrada"), Q("Importação XML"));
    EXPECT_THROW(form->FormShow(form), EAbort);
    EXPECT_TRUE(form->L_Documento->Caption().isEmpty());
    EXPECT_TRUE(form->L_Remetente->Caption().isEmpty());
    EXPECT_TRUE(form->RxMTitulos->IsEmpty());
    // Aborting in the show leaves the header and titles empty, and this flag unset.
    EXPECT_FALSE(form->Confere);
}

TEST_F(TelaV1, ACTeListsItsSendersPaperNotesFirstThenItsNFe) {
    // The second paper note becomes model 2, for which the screen has no species, so that column
    // must stay empty while the model itself is shown.
    Abre(Troca(Fixture("cte_104.xml"), "<mod>4</mod>", "<mod>2</mod>"), true);
    TDataSet* d = form->RxMemoryDocRelacionados;
    QStringList r;
    // The seven fields of a row are joined with semicolons, so a missing value shows up as an
    // empty place and cannot shift the others. The NF-e row has no value: the XML gives just its
    // key, and number and date come from the company's own record.
    for (d->First(); !d->Eof(); d->Next())
        r << QStringList{d->FieldByName(Q("Nota"))->AsString(), d->FieldByName(Q("DataEmissao"))->AsString(),
                         d->FieldByName(Q("serie"))->AsString(), d->FieldByName(Q("Mod"))->AsString(),
                         d->FieldByName(Q("especie"))->AsString(), d->FieldByName(Q("Valor"))->AsString(),
                         d->FieldByName(Q("chaveacesso"))->AsString()}
                 .join(Q(";"));
    // Nota;DataEmissao;serie;Mod;especie;Valor;chaveacesso
    EXPECT_EQ(r, (QStringList{Q("321;18/01/2012;2;01;NF;500.00;"), Q("77;19/01/2012;1;2;;250.00;"),
                              Q("456;20/01/2012;1;NFe;NFe;;35120112345678000195550010000004561000004568")}));
    // Model 4 is a producer's note.
    EXPECT_EQ(EspecieModeloXML(Q("4")), Q("NFP"));
}

TEST_F(TelaV1, AnNFeKeyTheCompanyDoesNotHoldLeavesItsNumberEmpty) {
    Abre(Troca(Fixture("cte_104.xml"), "<chave>35120112345678000195550010000004561000004568</chave>",
               "<chave>35120199999999000199550010000000011000000010</chave>"),
         true);
    TDataSet* d = form->RxMemoryDocRelacionados;
    // The NF-e follows the two paper notes, so it is the last row. It is listed even though its
    // key leads to no record; just the data that would have come from there is empty.
    d->Last();
    EXPECT_TRUE(d->FieldByName(Q("Nota"))->IsNull());
    EXPECT_TRUE(d->FieldByName(Q("DataEmissao"))->AsString().isEmpty());
    EXPECT_EQ(d->FieldByName(Q("especie"))->AsString(), Q("NFe"));
}

TEST_F(TelaV1, TheCategoryLoadsTheNFeLinesOnceFromItsMemories) {
    Abre(Fixture("nfe_200.xml"), false);
    // Unknown: refused, and the next exit tries again.
    ui.ExpectMessageBox(Q("Categoria de entrada não cadastrada"), Q(".:: Informação ::."));
    EXPECT_THROW(Categoria("16999"), EAbort);
    // This field holds the category whose lines are loaded, and 0 means none yet. A refused code
    // must leave it at 0, or the valid category typed next would be taken for a later change and
    // load nothing.
    EXPECT_EQ(form->old_Categoria, 0);
    EXPECT_TRUE(form->RxMemoryData->IsEmpty());
    Categoria("16901");
    EXPECT_EQ(form->lblCategoria->Caption(), Q("Compras XML"));
    EXPECT_EQ(form->old_Categoria, 16901);
    TDataSet* d = form->RxMemoryData;
    ASSERT_EQ(d->RecordCount(), 3);
    // The loading posts its last row, so the grid is not left in the middle of an edit.
    EXPECT_EQ(d->State(), dsBrowse);
    struct Esperado {
        const char* campo;
        const char* linha1;
        const char* linha2;
        const char* linha3;
    };
    const Esperado esperados[] = {
        {"ProdutoDe", "PRF-10", "ARR-20", "POR-30"},
        {"ProdutoDescricao", "Parafuso sextavado galvanizado 10 mm cai", "Arruela lisa", "Porca sextavada"},
        {"ProdutoQtde", "2", "10", "4"},
        {"UnidadeMedida", "CX", "PC", "UN"},
        // The supplier memory: the material, its unit, factor and warehouse; none for the other codes.
        {"ProdutoPara", "169001", "", ""},
        {"DescricaoProdutoPara", "Parafuso sextavado 10 mm", "", ""},
        {"UnidadeMaterial", "KG", "", ""},
        {"FatorConversao", "12", "", ""},
        {"QuantidadeConvertida", "24", "", ""},
        {"CodigoAlmoxarifado", "16901", "", ""},
        {"AplicacaoDireta", "0", "", ""},
        {"CfopDe", "5102", "5405", "5102"},
        {"CfopPara", "1901", "1902", "1901"},
        {"IcmsDe", "000", "030", "102"},
        {"IcmsPara", "090", "060", ""},
        {"AliquotaIcms", "18", "", ""},
        {"BaseCalculoIcms", "100", "", ""},
        {"ValorIcms", "18", "", ""},
        {"AliquotaIcmsST", "", "18", ""},
        {"BaseCalculoIcmsST", "", "36", ""},
        {"ValorIcmsST", "", "6,48", ""},
        // IPI "50" is looked up as "050"; none as "000".
        {"IpiDe", "50", "", ""},
        {"IpiPara", "49", "03", "03"},
        {"AliquotaIPI", "5", "", ""},
        {"ValorIPI", "5", "", ""},
        // The PIS situation shown, the COFINS one mapped.
        {"CofinsDe", "01", "04", "99"},
        {"CofinsPara", "50", "70", "98"},
        {"AliquotaPis", "1,65", "", "0"},
        {"AliquotaCofins", "7,6", "", "0"},
        {"ValorFrete", "5", "", ""},
        {"DescontoItem", "2", "", ""},
        {"DespesasAcessorias", "", "1,5", ""},
    };
    for (const Esperado& e : esperados) {
        SCOPED_TRACE(e.campo);
        int n = 0;
        for (const char* v : {e.linha1, e.linha2, e.linha3}) {
            // Record numbers start at 1, hence the increment before the use; the same number names
            // the line in a failure.
            d->SetRecNo(++n);
            EXPECT_EQ(L(e.campo), Q(v)) << "line " << n;
        }
    }
    // A second category leaves the lines as they are.
    Escreve("IcmsPara", "020");
    Categoria("16902");
    EXPECT_EQ(d->RecordCount(), 3);
    EXPECT_EQ(form->old_Categoria, 16901);
    d->SetRecNo(3);
    EXPECT_EQ(L("IcmsPara"), Q("020"));
}

TEST_F(TelaV1, AnEmptyOrNonNumericQuantityPriceOrValueRaisesTheConversionError) {
    struct Caso {
        const char *de, *para, *erro;
    };
    // The values are broken in the XML and not on the screen. For the goods value the following
    // freight tag is part of the search text, which ties the replacement to the item.
    const Caso casos[] = {
        {"<qCom>2.0000</qCom>", "<qCom></qCom>", "'' is not a valid floating point value"},
        {"<vUnCom>50.0000</vUnCom>", "<vUnCom></vUnCom>", "'' is not a valid floating point value"},
        {"<vProd>100.00</vProd><vFrete>", "<vProd></vProd><vFrete>", "'' is not a valid floating point value"},
        {"<qCom>2.0000</qCom>", "<qCom>dois</qCom>", "'dois' is not a valid floating point value"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.para);
        form->Free();
        form = CreateForm<TF_Nota_Entrada_DE_PARA_Produtos>(Application);
        // The show must pass with the broken value: the numbers of an item are converted when the
        // category builds the lines. Each case needs a new screen because the lines are loaded
        // just once.
        Abre(Troca(Fixture("nfe_200.xml"), c.de, c.para), false);
        try {
            Categoria("16901");
            ADD_FAILURE() << "the line was built";
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message(), Q(c.erro));
        }
    }
}

// The component "Frete Peso" finds the saved parameter "FRETE PESO" regardless of case and takes
// material, unit, IPI and PIS/COFINS from it. "Pedagio" has no parameter and gets quantity 1, a
// value of 50 and what the category's memories can map.
TEST_F(TelaV1, ACTeLoadsItsFreightComponentsByTheSavedParameters) {
    Abre(Fixture("cte_104.xml"), true);
    Categoria("16901");
    TDataSet* d = form->RxMemoryData;
    ASSERT_EQ(d->RecordCount(), 2);
    struct Esperado {
        const char* campo;
        const char* comParametro;
        const char* semParametro;
    };
    // The toll line shows the way without a parameter: its IPI goes in as "053" and the memory
    // turns it into "02". For the line with a parameter the IPI "49" comes straight from there and
    // nothing is shown on the incoming side. CFOP 6353 becomes 2953 by the memory on both lines.
    const Esperado esperados[] = {
        {"ProdutoDescricao", "Frete Peso", "Pedagio"},
        {"ProdutoValor", "250", "50"},
        {"ProdutoQtde", "1", "1"},
        {"UnidadeMedida", "UN", ""},
        {"ProdutoPara", "169002", ""},
        {"DescricaoProdutoPara", "FRETE PESO", ""},
        {"CfopDe", "6353", "6353"},
        {"CfopPara", "2953", "2953"},
        // The category maps the CT-e's ICMS over the parameter's.
        {"IcmsDe", "00", "00"},
        {"IcmsPara", "020", "020"},
        {"AliquotaIcms", "12", "12"},
        {"IpiDe", "", "053"},
        {"IpiPara", "49", "02"},
        {"AliquotaIPI", "0", "0"},
        {"CofinsDe", "", ""},
        {"CofinsPara", "70", ""},
        {"AliquotaPis", "1,65", "0"},
        {"AliquotaCofins", "7,6", "0"},
    };
    for (const Esperado& e : esperados) {
        SCOPED_TRACE(e.campo);
        // Both columns of the table are read from the same field, first on the row with a
        // parameter and then on the row without.
        d->SetRecNo(1);
        EXPECT_EQ(L(e.campo), Q(e.comParametro));
        d->SetRecNo(2);
        EXPECT_EQ(L(e.campo), Q(e.semParametro));
    }
}

TEST_F(TelaV1, ACTeWithoutComponentsIsOneFreightLineUnderItsParameter) {
    QString t = Fixture("cte_104.xml");
    // With both components gone, the total of the service, 300, becomes the value of one line.
    // That line is named "FRETE" and looks up the parameter of that name.
    t = Troca(t, "<Comp><xNome>Frete Peso</xNome><vComp>250.00</vComp></Comp>", "");
    t = Troca(t, "<Comp><xNome>Pedagio</xNome><vComp>50.00</vComp></Comp>", "");
    Abre(t, true);
    Categoria("16901");
    TDataSet* d = form->RxMemoryData;
    ASSERT_EQ(d->RecordCount(), 1);
    // The last line of path A stays in edit.
    EXPECT_EQ(d->State(), dsEdit);
    EXPECT_EQ(L("ProdutoDescricao"), Q("FRETE"));
    EXPECT_EQ(F("ProdutoValor")->AsFloat(), 300);
    EXPECT_EQ(F("ProdutoQtde")->AsFloat(), 1);
    EXPECT_EQ(L("ProdutoPara"), Q("169002"));
    EXPECT_EQ(L("IcmsPara"), Q("020"));
    EXPECT_EQ(L("IpiPara"), Q("49"));
    EXPECT_EQ(L("CofinsPara"), Q("70"));
    EXPECT_EQ(L("CfopPara"), Q("2953"));
    EXPECT_EQ(F("AliquotaCofins")->AsFloat(), 7.6);
}

TEST_F(TelaV1, ThePARAChecksRefuseWhatTheTablesDoNotHold) {
    Abre(Fixture("nfe_200.xml"), false);
    Categoria("16901");
    TDataSet* d = form->RxMemoryData;
    d->SetRecNo(2);
    // A nature of type FE for a supplier of the company's own state.
    ui.ExpectMessageBox(Q("CFOP inválido."), Q("CFOP"));
    // Supplier and company are both in SP, so a nature of type FE does not fit. The write is
    // cancelled and the value mapped on loading, 1902, is back.
    EXPECT_FALSE(Escreve("CfopPara", "2953"));
    EXPECT_EQ(L("CfopPara"), Q("1902"));
    ui.ExpectMessageBox(Q("ICMS inválido."), Q("ICMS"));
    EXPECT_FALSE(Escreve("IcmsPara", "ZZ9"));
    ui.ExpectMessageBox(Q("IPI inválido."), Q("IPI"));
    EXPECT_FALSE(Escreve("IpiPara", "Z9"));
    // The category's memory keeps the situation padded to three digits: "049" is the table's "49".
    EXPECT_TRUE(Escreve("IpiPara", "049"));
    EXPECT_EQ(L("IpiPara"), Q("049"));
    ui.ExpectMessageBox(Q("PIS/Cofins inválido."), Q("PIS/COFINS"));
    EXPECT_FALSE(Escreve("CofinsPara", "Z1"));
    EXPECT_EQ(L("CofinsPara"), Q("70"));
    // Clearing passes.
    EXPECT_TRUE(Escreve("IcmsPara", ""));
    EXPECT_TRUE(L("IcmsPara").isEmpty());
    // Another state: FE is the right type, and the nature's default IPI comes with it.
    Run(Q("update kaldo_mat.fornecedor set uf = 'PR' where codigo_fornecedor = 16901"));
    EXPECT_TRUE(Escreve("CfopPara", "2903"));
    EXPECT_EQ(L("IpiPara"), Q("50"));
    // A nature without a default leaves IPI as it was.
    EXPECT_TRUE(Escreve("CfopPara", "2953"));
    EXPECT_EQ(L("IpiPara"), Q("50"));
}

TEST_F(TelaV1, TheMaterialOfALineBringsItsUnitFactorAndWarehouse) {
    Abre(Fixture("nfe_200.xml"), false);
    Categoria("16901");
    TDataSet* d = form->RxMemoryData;
    d->SetRecNo(2);
    // Not in the company's warehouse list: the lowest warehouse keeping it.
    Run(Q("update kaldo_mat.material set codigo_almoxarifado = null where codigo_material = 169002"));
    Insert(Q("kaldo_mat.estoque"), {{"codigo_material", 169002}, {"codigo_almoxarifado", 16902}});
    EXPECT_TRUE(Escreve("ProdutoPara", "169002"));
    EXPECT_EQ(L("DescricaoProdutoPara"), Q("Frete sobre compras"));
    EXPECT_EQ(L("UnidadeMaterial"), Q("UN"));
    EXPECT_EQ(L("CodigoAlmoxarifado"), Q("16902"));
    // No conversion from PC: the factor stays.
    EXPECT_TRUE(F("FatorConversao")->IsNull());
    // A blocked material is refused and cleared.
    ui.ExpectMessageBox(Q("Material não existe ou está bloqueado!"), Q("Material"));
    // The result is not checked, because this refusal does not abort: the row held 169002 before,
    // and a cancelled write would bring that back. The handler shows its message and empties the
    // material and its description itself.
    Escreve("ProdutoPara", "169003");
    EXPECT_TRUE(L("ProdutoPara").isEmpty());
    EXPECT_TRUE(L("DescricaoProdutoPara").isEmpty());
    // The factor: typed it recomputes (3 decimals, ties to even), emptied it does not.
    d->SetRecNo(1);
    EXPECT_EQ(F("QuantidadeConvertida")->AsFloat(), 24);
    // Here 0 stands for emptying the field, not for a factor of zero.
    auto fator = [&](double v) {
        d->Edit();
        if (v == 0)
            F("FatorConversao")->Clear();
        else
            F("FatorConversao")->SetAsFloat(v);
        if (d->State() != dsBrowse) d->Post();
    };
    // 2 CX x 1.03125 is 2.0625, exactly halfway between 2.062 and 2.063, so the result shows that
    // a tie goes to the even digit.
    fator(1.03125);
    EXPECT_DOUBLE_EQ(F("QuantidadeConvertida")->AsFloat(), 2.062);
    fator(1.5);
    EXPECT_DOUBLE_EQ(F("QuantidadeConvertida")->AsFloat(), 3);
    // Without a factor there is nothing to multiply by, and the 3 computed from 1.5 stays.
    fator(0);
    EXPECT_DOUBLE_EQ(F("QuantidadeConvertida")->AsFloat(), 3);
}

TEST_F(TelaV1, PurchaseOrdersListTheirItemsAndTheSearchWritesTheOrdersKey) {
    Ordens();
    // The index is worth 2 from the 10th: the values at the entry date.
    Insert(Q("kaldo_fin.indice_valor"), {{"codigo_indice", 16901}, {"data", QDateTime(QDate(2012, 1, 10), QTime(0, 0))}, {"valor", 2}});
    // With 4 of 10 received, 6 at 10 are pending: 60 in the order's index and 120 at the index
    // value of 2. The order's whole value goes from 100 to 200 in the same way.
    Run(Q("update kaldo_mat.item_compra set quantidade_recebida = 4 where id_item_compra = 16901"));
    Abre(Fixture("nfe_200.xml"), false);
    Categoria("16901");
    // The date decides which index value applies: on the 23rd the one of the 10th is in force.
    form->edt_Data->SetDate(EncodeDate(2012, 1, 23));
    // The older search: the key returned whole, the document number a column.
    ui.ExpectModal<TF_PesquisaGlobal>([&](TF_PesquisaGlobal& p) {
        EXPECT_EQ(p.Width(), 750);
        EXPECT_EQ(Linhas(p.Query, 0), (QStringList{Q("2012/16901"), Q("2012/16902")}));
        EXPECT_EQ(Linhas(p.Query, 1), (QStringList{Q("OC-A"), Q("OC-B")}));
        // Valor and Vr.Pendente times the index; Valor Índice the order's own.
        EXPECT_EQ(Linhas(p.Query, 6)[0].trimmed(), Q("200,00"));
        EXPECT_EQ(Linhas(p.Query, 7)[0].trimmed(), Q("120,00"));
        EXPECT_EQ(Linhas(p.Query, 9)[0].trimmed(), Q("100,00"));
        // Listing the columns left the query at its end, so the order to pick is looked up before
        // confirming.
        ASSERT_TRUE(p.Query->Locate(Q("Documento"), Q("OC-B")));
        ui.robot.Click(p.B_OK);
    });
    form->B_OrdemCompraClick(form->B_OrdemCompra);
    ui.ExpectModal<TF_PesquisaGlobal>([&](TF_PesquisaGlobal& p) {
        ASSERT_TRUE(p.Query->Locate(Q("Documento"), Q("OC-A")));
        ui.robot.Click(p.B_OK);
    });
    form->B_OrdemCompraClick(form->B_OrdemCompra);
    // The memo keeps the orders as they were picked, the second one first, and each as year and
    // number. The item list is sorted by order, whatever the sequence in the memo.
    EXPECT_EQ(form->Memo_OrdemCompra->Lines()->ToStringList(), (QStringList{Q("2012/16902"), Q("2012/16901")}));
    EXPECT_EQ(Linhas(form->qryItensCompra, 0), (QStringList{Q("2012/16901"), Q("2012/16902")}));
    EXPECT_EQ(Linhas(form->qryItensCompra, 1), (QStringList{Q("169002"), Q("169001")}));
    EXPECT_FALSE(form->ordemCompraDireta);
    // With orders, the material search lists their items first.
    TcxGridDBBandedTableView* v = form->cxGrid1DBBandedTableView1;
    ui.ExpectModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& p) {
        const QStringList codigos = Linhas(p.Query, 0), ordens = Linhas(p.Query, 1);
        // The first two rows are the orders' items in order sequence, and the plain material list
        // follows without an order. The blocked material 169003 is in neither part.
        EXPECT_EQ(codigos, (QStringList{Q("169002"), Q("169001"), Q("169001"), Q("169002")}));
        EXPECT_EQ(ordens, (QStringList{Q("2012/16901"), Q("2012/16902"), QString(), QString()}));
        ui.robot.Click(p.B_Cancela);
    });
    form->RxMemoryData->SetRecNo(2);
    // The search is cancelled, so the line must stay without a material.
    v->UserClickButton(1, v->GetColumnByFieldName(Q("ProdutoPara")));
    EXPECT_TRUE(L("ProdutoPara").isEmpty());
    // The order switch follows the listed orders.
    Run(Q("update kaldo_mat.ordem_compra set direta = 1 where numero_ordem_compra = 16901"));
    form->verificaOrdemCompraDireta();
    EXPECT_TRUE(form->ordemCompraDireta);
    form->B_LimpaOCClick(form->B_LimpaOC);
    EXPECT_TRUE(form->Memo_OrdemCompra->Lines()->ToStringList().isEmpty());
    EXPECT_TRUE(form->qryItensCompra->IsEmpty());
    // Asked again after the memo was emptied: without orders the switch goes back off, though the
    // order itself is still marked direct.
    form->verificaOrdemCompraDireta();
    EXPECT_FALSE(form->ordemCompraDireta);
}

TEST_F(TelaV1, F3RunsTheColumnsSearchOnAnNFeLineOnly) {
    Abre(Fixture("nfe_200.xml"), false);
    Categoria("16901");
    TcxGridDBBandedTableView* v = form->cxGrid1DBBandedTableView1;
    // The key handler goes by the focused column, so the focus decides that the IPI search opens.
    v->Controller()->SetFocusedColumn(v->GetColumnByFieldName(Q("IpiPara")));
    ui.ExpectModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& p) {
        ASSERT_TRUE(p.Query->Locate(Q("Código"), Q("02")));
        ui.robot.Click(p.B_OK);
    });
    Word f3 = VK_F3;
    v->OnKeyDown(v, f3, TShiftState());
    EXPECT_EQ(L("IpiPara"), Q("02"));
    // The choice is posted right away and does not leave the row in edit.
    EXPECT_EQ(form->RxMemoryData->State(), dsBrowse);
    // A CT-e line: nothing opens.
    TipoV1() = Q("CTe");
    v->OnKeyDown(v, f3, TShiftState());
    TipoV1() = Q("NFe");
}

TEST_F(TelaV1, Pictures) {
    const QByteArray dir = qgetenv("KALDO_SCREENSHOT_DIR");
    // The pictures are made on request, so an ordinary run skips this test before it inserts or
    // shows anything of its own.
    if (dir.isEmpty()) GTEST_SKIP() << "pictures only with KALDO_SCREENSHOT_DIR (tools/shot xml-v1-nfe ...)";
    QDir().mkpath(QString::fromLocal8Bit(dir));
    auto salva = [&](QWidget* w, const char* nome) {
        EXPECT_TRUE(w->grab().toImage().save(QString::fromLocal8Bit(dir) + QLatin1Char('/') + Q(nome)));
    };
    Ordens();
    Prepara(Fixture("nfe_200.xml"), false);
    // A real show, in place of the direct handler call in Abre, because the picture is taken from
    // the visible window.
    form->Show();
    form->edt_Data->SetDate(EncodeDate(2012, 1, 23));
    Categoria("16901");
    salva(form->Widget(), "xml_v1_nfe.png");
    for (const char* documento : {"OC-A", "OC-B"}) {
        // One dialog is announced per click; the two passes put both orders into the memo, so the
        // items page has something to show.
        ui.ExpectModal<TF_PesquisaGlobal>([&](TF_PesquisaGlobal& p) {
            ASSERT_TRUE(p.Query->Locate(Q("Documento"), Q(documento)));
            ui.robot.Click(p.B_OK);
        });
        form->B_OrdemCompraClick(form->B_OrdemCompra);
    }
    form->pgcItens->SetActivePage(form->tsItensCompra);
    salva(form->Widget(), "xml_v1_itens_compra.png");
    // The NF-e screen is replaced by a new one, since the frame for a CT-e is laid out when the
    // screen is shown.
    form->Free();
    form = CreateForm<TF_Nota_Entrada_DE_PARA_Produtos>(Application);
    Prepara(Fixture("cte_104.xml"), true);
    form->Show();
    Categoria("16901");
    salva(form->Widget(), "xml_v1_cte.png");
}

TEST_F(TelaV1, TheDivergenceReportListsTodaysKeysOfTheCompany) {
    Run(Q("insert into kaldo_mat.divergencias_sefaz (codigo_retorno_sefaz, descricao_sefaz) values "
          "(16901, 'NF-e não consta na base de dados da SEFAZ'), (16902, 'Cancelamento de NF-e homologado')"));
    const QString hoje = FormatDateTime(Q("yyyy-mm-dd"), Date());
    // Just the first row is of today and of company 169. The second differs by its day and the
    // third by its company, so each filter of the report has a row that it alone must keep out.
    // The placeholder occurs twice and both places take the same date.
    Run(Q("insert into kaldo_mat.divergencia_xml (id_divergencia_xml, codigo_empresa, chave_nfe, data_importacao, "
          "usuario_importacao, codigo_retorno_sefaz) values "
          "(16901, 169, '35120112345678000195550010000004561000004568', '%1', 'MARIA', 16901), "
          "(16902, 169, '35120112345678000195550010000004571000004579', '2012-01-02', 'MARIA', 16902), "
          "(16903, 1, '35120112345678000195550010000004581000004580', '%1', 'JOSE', 16902)")
            .arg(hoje));
    Abre(Fixture("nfe_200.xml"), false);
    ui.ExpectModal<TF_Preview>([&](TF_Preview& p) {
        // The report is inspected while its preview is open; the page width is compared in
        // millimetres with a small tolerance.
        const TReportDocument& d = form->ppRDivergencia->Document();
        ASSERT_EQ(d.PageCount(), 1);
        const TDisplayPage& pagina = d.Page(1);
        EXPECT_NEAR(pagina.Size.width(), 210, 0.5);
        for (const char* texto : {"RELATÓRIO DE DIVERGENCIAS DA IMPORTAÇÃO DO XML DA NFe - ENTRADA", "Kaldo Agro",
                                  "35120112345678000195550010000004561000004568", "NF-e não consta na base de dados da SEFAZ",
                                  "16901", "MARIA", "Sistemas Corporativos - KALDO"})
            EXPECT_TRUE(pagina.HasText(Q(texto))) << texto;
        // Another day's and another company's rows stay out.
        EXPECT_FALSE(pagina.HasText(Q("35120112345678000195550010000004571000004579")));
        EXPECT_FALSE(pagina.HasText(Q("JOSE")));
        ui.robot.Click(p.B_Sair);
    });
    form->B_NovoClick(form->B_Novo);
    EXPECT_TRUE(form->ppLabelUsuario->Caption().startsWith(Q("Usuário: ")));
    EXPECT_FALSE(form->B_Novo->Visible());
    // These two tables are not part of the common clean-up, so the test removes its rows itself,
    // the divergences before the codes they refer to.
    Run(Q("delete from kaldo_mat.divergencia_xml where id_divergencia_xml between 16901 and 16903"));
    Run(Q("delete from kaldo_mat.divergencias_sefaz where codigo_retorno_sefaz in (16901, 16902)"));
}

// Titles as "number due value supplier sequence approved".
QString Titulos(TDataSet* t) {
    QStringList r;
    for (t->First(); !t->Eof(); t->Next())
        r << QStringLiteral("%1 %2 %3 f%4 s%5 a%6")
                 .arg(t->FieldByName(Q("NumeroDuplicata"))->AsString(),
                      t->FieldByName(Q("DataVencimento"))->IsNull()
                          ? Q("-")
                          : FormatDateTime(Q("dd/mm/yyyy"), t->FieldByName(Q("DataVencimento"))->AsDateTime()),
                      QString::number(t->FieldByName(Q("Valor"))->AsFloat(), 'f', 2), t->FieldByName(Q("Fornecedor"))->AsString(),
                      t->FieldByName(Q("Sequencial"))->AsString(), t->FieldByName(Q("Aprovado"))->AsString());
    return r.join(Q(" | "));
}

// Adds what the carrier's plan needs: a freight category 16903, carrier 16902 tied to plan 169,
// and the setting that turns the freight closing on. The instalments themselves are set by each
// test with Plano.
class TitulosV1 : public TelaV1 {
protected:
    void InsertRows() override {
        TelaV1::InsertRows();
        Run(Q("delete from kaldo_ven.transp_parametros_parcelas where id_transp_parametros_regras = 169"));
        Run(Q("delete from kaldo_ven.transportadora where sequencial_transportadora = 16902"));
        Insert(Q("kaldo_mat.categoria_nota_entrada"),
               {{"sequencial_categoria_entrada", 16903}, {"descricao", "Fretes"}, {"frete", 1}});
        Insert(Q("kaldo_ven.transportadora"), {{"sequencial_transportadora", 16902}, {"id_entidade", 16902},
                                               {"razao_social", "Transportes Boa Viagem S/A"},
                                               {"id_transp_parametros_regras", 169}, {"criterio_aprovacao_parcelas", "S"}});
        TQuery q;
        q.SetDatabaseName(Q("Data_Base"));
        q.SQL().SetText(Q("select count(*), max(utiliza_fechamento_fin_frete) from kaldo.config_kaldo"));
        q.Open();
        // The setting is expected in a row that may not exist yet. Without it the update below
        // would change nothing and the plan would not come into force.
        if (q.Fields()[0]->AsInteger() == 0) Run(Q("insert into kaldo.config_kaldo (utiliza_fechamento_fin_frete) values (NULL)"));
        // Remembered because the setting belongs to the whole database and not to this company. An
        // empty text stands for NULL and is written back as such.
        fechamentoAntes = q.Fields()[1]->AsString();
        Run(Q("update kaldo.config_kaldo set utiliza_fechamento_fin_frete = 1"));
    }
    // This class's rows are deleted before the base clean-up runs, because that one does not cover
    // category 16903, the carrier or its plan.
    void TearDown() override {
        Run(Q("update kaldo.config_kaldo set utiliza_fechamento_fin_frete = %1").arg(fechamentoAntes.isEmpty() ? Q("NULL") : fechamentoAntes));
        Run(Q("delete from kaldo_ven.transp_parametros_parcelas where id_transp_parametros_regras = 169"));
        Run(Q("delete from kaldo_ven.transportadora where sequencial_transportadora = 16902"));
        Run(Q("delete from kaldo_mat.categoria_nota_entrada where sequencial_categoria_entrada = 16903"));
        TelaV1::TearDown();
    }
    // Replaces the whole plan with the given pairs of percentage and days. The instalments are
    // numbered from 1 in the order given.
    void Plano(std::initializer_list<std::pair<double, int>> parcelas) {
        Run(Q("delete from kaldo_ven.transp_parametros_parcelas where id_transp_parametros_regras = 169"));
        int n = 0;
        for (const auto& [percentual, dias] : parcelas) {
            ++n;
            Insert(Q("kaldo_ven.transp_parametros_parcelas"), {{"id_transp_parametros_parcelas", 16900 + n},
                                                                {"id_transp_parametros_regras", 169}, {"numero", n},
                                                                {"percentual", percentual}, {"dias_vencimento", dias}});
        }
    }
    QString fechamentoAntes;
};

TEST_F(TitulosV1, AnNFeTakesItsBillAsTheTitlesUnderTheIssuersSupplierCode) {
    const QString nfe = Fixture("nfe_200.xml");
    // The placeholder stands for both the number and the month, so 3 gives title "3" due on
    // 10/03/2012.
    const QString dup = Q("<dup><nDup>%1</nDup><dVenc>2012-0%1-10</dVenc><vDup>10.00</vDup></dup>");
    // Done in two steps: the fixture's bill is first swapped for one with a recognisable filler,
    // under Troca's check that it was there, and the filler then gives way to four titles.
    const QString quatro = Troca(nfe, "<cobr><dup><nDup>456-1</nDup><dVenc>2012-02-20</dVenc><vDup>77.99</vDup></dup>"
                                      "<dup><nDup>456-2</nDup><dVenc>2012-03-20</dVenc><vDup>77.99</vDup></dup></cobr>",
                                 "<cobr><fat><nFat>456</nFat></fat></cobr>")
                               .replace(Q("<fat><nFat>456</nFat></fat>"), dup.arg(1) + dup.arg(2) + dup.arg(3) + dup.arg(4));
    // An issuer whose supplier code is not its entity's id.
    Insert(Q("kaldo_ven.entidade"), {{"id_entidade", 16905}, {"nome", "Parafusos do Vale Ltda"}, {"cpf_cnpj", "77888999000111"}, {"uf", "SP"}});
    Insert(Q("kaldo_mat.fornecedor"), {{"codigo_fornecedor", 16907}, {"id_entidade", 16905}, {"razao_social", "Parafusos do Vale"},
                                       {"cgc", "77888999000111"}, {"uf", "SP"}});
    struct Caso {
        const char* nome;
        QString texto;
        const char* titulos;
    };
    // Sequence numbers start at 1 and no title is approved. The last case is the one where
    // supplier code and entity id differ, and the title must carry 16907 and not 16905.
    const Caso casos[] = {
        {"two dup", nfe, "456-1 20/02/2012 77.99 f16901 s1 a0 | 456-2 20/03/2012 77.99 f16901 s2 a0"},
        {"no bill", Troca(nfe, "<cobr><dup><nDup>456-1</nDup><dVenc>2012-02-20</dVenc><vDup>77.99</vDup></dup>"
                                "<dup><nDup>456-2</nDup><dVenc>2012-03-20</dVenc><vDup>77.99</vDup></dup></cobr>", ""), ""},
        {"four dup numbered 1 to 4", quatro,
         "1 10/01/2012 10.00 f16901 s1 a0 | 2 10/02/2012 10.00 f16901 s2 a0 | 3 10/03/2012 10.00 f16901 s3 a0 | "
         "4 10/04/2012 10.00 f16901 s4 a0"},
        {"the supplier code, not the entity", Troca(nfe, "<emit><CNPJ>12345678000195</CNPJ>", "<emit><CNPJ>77888999000111</CNPJ>"),
         "456-1 20/02/2012 77.99 f16907 s1 a0 | 456-2 20/03/2012 77.99 f16907 s2 a0"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        if (form) form->Free();
        form = CreateForm<TF_Nota_Entrada_DE_PARA_Produtos>(Application);
        Abre(c.texto, false);
        EXPECT_EQ(Titulos(form->RxMTitulos), Q(c.titulos));
        if (!form->RxMTitulos->IsEmpty()) {
            form->RxMTitulos->First();
            // For an NF-e the name on the title is the issuer's name as read from the XML.
            EXPECT_EQ(form->RxMTitulos->FieldByName(Q("RazaoSocial"))->AsString(), form->NomeEmitente);
        }
    }
    // The category leaves an NF-e's titles alone.
    Categoria("16901");
    // The screen is still that of the last case, hence supplier 16907. For an NF-e the category
    // builds lines but does not touch the titles, unlike for a CT-e.
    EXPECT_EQ(Titulos(form->RxMTitulos), Q("456-1 20/02/2012 77.99 f16907 s1 a0 | 456-2 20/03/2012 77.99 f16907 s2 a0"));
}

TEST_F(TitulosV1, ACTeTakesItsInvoiceThenTheCarriersPlanAtEveryCategory) {
    Plano({{30, 10}, {30, 20}, {30, 30}});
    // The service total is set to 100 while the invoice stays at 300, so the value of a title
    // tells whether it came from the invoice or from the plan.
    Abre(Troca(Fixture("cte_104.xml"), "<vTPrest>300.00</vTPrest>", "<vTPrest>100.00</vTPrest>"), true);
    // On show no category is in force: the invoice (not its dup), under the entity's name.
    EXPECT_EQ(Titulos(form->RxMTitulos), Q("78 22/01/2012 300.00 f16902 s1 a0"));
    EXPECT_EQ(form->RxMTitulos->FieldByName(Q("RazaoSocial"))->AsString(), Q("Transportes Boa Viagem"));
    EXPECT_TRUE(form->sbInserirTitulo->Enabled());
    // A hand-made title, then a freight category: the plan, the last taking the remainder.
    form->sbInserirTituloClick(form->sbInserirTitulo);
    EXPECT_EQ(form->RxMTitulos->RecordCount(), 2);
    Categoria("16903");
    // Due dates count from 22/01/2012: 10, 20 and 30 days give 01/02, 11/02 and 21/02. The first
    // two take 30 each, and the last takes what is left of 100, which is 40 and not its own 30 %.
    // The sequence starts at 0, the first title comes approved, and the title made by hand is
    // gone.
    EXPECT_EQ(Titulos(form->RxMTitulos), Q("78 01/02/2012 30.00 f16902 s0 a1 | 78 11/02/2012 30.00 f16902 s1 a0 | "
                                           "78 21/02/2012 40.00 f16902 s2 a0"));
    form->RxMTitulos->First();
    EXPECT_EQ(form->RxMTitulos->FieldByName(Q("RazaoSocial"))->AsString(), Q("Transportes Boa Viagem S/A"));
    // While the plan is in force its titles are not to be changed by hand: neither the insert
    // button nor the grid's editing is available.
    EXPECT_FALSE(form->sbInserirTitulo->Enabled());
    EXPECT_FALSE(form->cxGrid2DBTableView1->OptionsData()->Editing());
    // Another category without the plan: the invoice again, the carrier's name, counted from 0.
    Categoria("16901");
    EXPECT_EQ(Titulos(form->RxMTitulos), Q("78 22/01/2012 300.00 f16902 s0 a0"));
    EXPECT_EQ(form->RxMTitulos->FieldByName(Q("RazaoSocial"))->AsString(), Q("Transportes Boa Viagem S/A"));
    EXPECT_TRUE(form->sbExcluirTitulo->Enabled());
    form->sbExcluirTituloClick(form->sbExcluirTitulo);
    EXPECT_TRUE(form->RxMTitulos->IsEmpty());
}

TEST_F(TitulosV1, EdgesOfTheCarriersPlan) {
    struct Caso {
        const char* nome;
        std::initializer_list<std::pair<double, int>> plano;
        const char* titulos;
    };
    // The first case shows that a single instalment is not approved: 22/01 plus 15 days is 06/02.
    // In the second the skipped instalment takes the approval with it, so neither title has it. In
    // the third 33.335 becomes 33.34 twice, and the rest is 100 - 66.68 = 33.32.
    const Caso casos[] = {
        {"one instalment of 100 %: the total, not approved", {{100, 15}}, "78 06/02/2012 100.00 f16902 s0 a0"},
        {"an instalment of 0 makes no title nor moves the counter", {{0, 10}, {50, 20}, {50, 30}},
         "78 11/02/2012 50.00 f16902 s0 a0 | 78 21/02/2012 50.00 f16902 s1 a0"},
        {"thirds rounded half away from zero", {{33.335, 10}, {33.335, 20}, {33.33, 30}},
         "78 01/02/2012 33.34 f16902 s0 a1 | 78 11/02/2012 33.34 f16902 s1 a0 | 78 21/02/2012 33.32 f16902 s2 a0"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Plano(c.plano);
        if (form) form->Free();
        form = CreateForm<TF_Nota_Entrada_DE_PARA_Produtos>(Application);
        Abre(Troca(Fixture("cte_104.xml"), "<vTPrest>300.00</vTPrest>", "<vTPrest>100.00</vTPrest>"), true);
        Categoria("16903");
        EXPECT_EQ(Titulos(form->RxMTitulos), Q(c.titulos));
    }
}

TEST_F(TitulosV1, Pictures) {
    const QByteArray dir = qgetenv("KALDO_SCREENSHOT_DIR");
    if (dir.isEmpty()) GTEST_SKIP() << "pictures only with KALDO_SCREENSHOT_DIR (tools/shot xml-v1-titulos)";
    QDir().mkpath(QString::fromLocal8Bit(dir));
    Plano({{30, 10}, {30, 20}, {30, 30}});
    // Prepara with a real show, because the picture needs a visible window; the category then
    // replaces the invoice by the plan.
    Prepara(Fixture("cte_104.xml"), true);
    form->Show();
    Categoria("16903");
    EXPECT_TRUE(form->Widget()->grab().toImage().save(QString::fromLocal8Bit(dir) + Q("/xml_v1_titulos.png")));
}

TEST_F(TitulosV1, ATitlesSupplierMustExist) {
    Abre(Fixture("cte_104.xml"), true);
    TDataSet* t = form->RxMTitulos;
    // A title is edited as the grid does it. Writing the supplier code looks up the name at once,
    // and an unknown code aborts inside the write, so the edit is still open and has to be
    // cancelled.
    t->Edit();
    t->FieldByName(Q("Fornecedor"))->SetAsFloat(16903);
    EXPECT_EQ(t->FieldByName(Q("RazaoSocial"))->AsString(), Q("Comercial Outra Ltda"));
    ui.ExpectMessageBox(Q("Fornecedor não existe!"), Q("Títulos"));
    EXPECT_THROW(t->FieldByName(Q("Fornecedor"))->SetAsFloat(16999), EAbort);
    t->Cancel();
    // The supplier search writes its choice.
    ui.ExpectModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& p) {
        ASSERT_TRUE(p.Query->Locate(Q("Código"), 16901));
        ui.robot.Click(p.B_OK);
    });
    // The row was in browse after the cancel; the search has to put its choice into the title
    // itself, and the name follows as for a typed code.
    form->cxGrid2FornecedorButtonClick();
    EXPECT_EQ(t->FieldByName(Q("RazaoSocial"))->AsString(), Q("Ferragens Itaúna Ltda"));
    // An issuer without a supplier row stops the titles on show.
    if (form) form->Free();
    form = CreateForm<TF_Nota_Entrada_DE_PARA_Produtos>(Application);
    // The entity remains, so the issuer is still found. It is the step from entity to supplier
    // code that fails, and with it the whole show.
    Run(Q("update kaldo_mat.fornecedor set id_entidade = null where codigo_fornecedor = 16902"));
    ui.ExpectMessageBox(Q("Fornecedor não existe!"), Q("Títulos"));
    EXPECT_THROW(Abre(Fixture("cte_104.xml"), true), EAbort);
}

// The related documents a save writes, as "tipo modelo key entrada saida producer number series date".
class GravacaoV1 : public TelaV1 {
protected:
    void InsertRows() override {
        TelaV1::InsertRows();
        Limpa2();
        // The flag on this category is what makes the save write related documents; 16901 lacks it
        // and serves as the counterexample.
        Insert(Q("kaldo_mat.categoria_nota_entrada"),
               {{"sequencial_categoria_entrada", 16904}, {"descricao", "Fretes relacionados"}, {"relacionar_documentos", 1}});
        // Document type 0, against 1 for note 16901 of the base data. This difference decides
        // whether a related NF-e is written as "E" with the entry column filled or as "S" with the
        // exit column.
        Insert(Q("kaldo_nfe.nota_fiscal"), {{"id_nota_fiscal", 16902}, {"codigo_empresa", 169}, {"tipo_documento", 0},
                                            {"sequencial_nota", 16902}, {"numero_documento", 457},
                                            {"chave_acesso", "35120112345678000195550010000004571000004579"}});
        // Agrees with the CT-e's second paper note in number 77, series 1, day and value 250, so
        // that note can be found. The time of 10:00 shows that just the day has to agree.
        Insert(Q("kaldo_pec.nota_fiscal_produtor"), {{"id_nota_fiscal_produtor", 16901},
                                                     {"data_emissao", QDateTime(QDate(2012, 1, 19), QTime(10, 0))},
                                                     {"especie", "NFP"}, {"serie", "1"}, {"numero_nota_fiscal_produtor", 77},
                                                     {"valor_total", 250}});
    }
    void TearDown() override {
        Limpa2();
        TelaV1::TearDown();
    }
    // The documents go before the notes they may refer to. Note 16999 is a number the tests hand
    // in themselves.
    void Limpa2() {
        for (const char* sql : {"delete from kaldo_mat.nota_entrada_documentos where sequencial_nota_entrada = 16999",
                                "delete from kaldo_pec.nota_fiscal_produtor where id_nota_fiscal_produtor = 16901",
                                "delete from kaldo_nfe.nota_fiscal where id_nota_fiscal = 16902",
                                "delete from kaldo_mat.nota_entrada where sequencial_nota_entrada = 16999",
                                "delete from kaldo_mat.unidade_medida where codigo_unidade_medida = 'ZZK'",
                                "delete from kaldo_mat.categoria_nota_entrada where sequencial_categoria_entrada = 16904"})
            Run(Q(sql));
    }
    QStringList Gravados() {
        TQuery q;
        q.SetDatabaseName(Q("Data_Base"));
        // Each absent value becomes "-", because concat_ws leaves NULL out and the following
        // columns would move up. Sorting by id gives the order in which the rows were written.
        q.SQL().SetText(Q("select concat_ws(' ', tipo, coalesce(modelo, '-'), coalesce(chave_acesso, '-'), "
                          "coalesce(nota_entrada_relacionada::text, '-'), coalesce(nota_saida_relacionada::text, '-'), "
                          "coalesce(id_nota_fiscal_produtor::text, '-'), coalesce(numero_documento::text, '-'), "
                          "coalesce(serie, '-'), coalesce(to_char(data_emissao, 'DD/MM/YYYY'), '-')) "
                          "from kaldo_mat.nota_entrada_documentos where sequencial_nota_entrada = 16999 "
                          "order by id_nota_entrada_documentos"));
        q.Open();
        QStringList r;
        for (; !q.Eof(); q.Next()) r << q.Fields()[0]->AsString();
        return r;
    }
    // The one NF-e becomes three: one held by the company with type 1, one with type 0, and one
    // whose key no record has.
    QString Cte() {
        return Troca(Fixture("cte_104.xml"), "<infNFe><chave>35120112345678000195550010000004561000004568</chave></infNFe>",
                     "<infNFe><chave>35120112345678000195550010000004561000004568</chave></infNFe>"
                     "<infNFe><chave>35120112345678000195550010000004571000004579</chave></infNFe>"
                     "<infNFe><chave>35120199999999000199550010000000011000000010</chave></infNFe>");
    }
};

TEST_F(GravacaoV1, TheRelatedDocumentsAreWrittenByWhatEachOneIs) {
    // A category that does not relate documents writes nothing.
    Abre(Cte(), true);
    Categoria("16901");
    form->gravaDocumentosRelacionados(16999);
    EXPECT_TRUE(Gravados().isEmpty());
    // Starts again with a new screen so that 16904 is the first category chosen.
    if (form) form->Free();
    form = CreateForm<TF_Nota_Entrada_DE_PARA_Produtos>(Application);
    Abre(Cte(), true);
    Categoria("16904");
    form->gravaDocumentosRelacionados(16999);
    // "I" marks a document that was not found: a paper note then keeps its number, series and
    // date, but an unknown NF-e key leaves nothing else in the row. "R" points to the producer's
    // note, and "S" and "E" to the company's own note in the exit or the entry column. Paper notes
    // are written before the NF-e.
    EXPECT_EQ(Gravados(), (QStringList{
                              // The paper note not found, with its number; the producer's note by its value.
                              Q("I NF - - - - 321 2 18/01/2012"),
                              Q("R NFP - - - 16901 - - -"),
                              Q("S NFE 35120112345678000195550010000004561000004568 - 16901 - - - -"),
                              Q("E NFE 35120112345678000195550010000004571000004579 16902 - - - - -"),
                              Q("I - - - - - - - -"),
                          }));
}

TEST_F(GravacaoV1, AProducersNoteIsFoundByItsValueOnlyWhenTheValueIsNotZero) {
    struct Caso {
        const char* nome;
        const char* vNF;
        const char* esperado;
    };
    // The stored note is worth 250. With 251.00 it no longer fits and the row falls back to the
    // data of the paper note; with 0 the value is left out of the search and number, series and
    // date suffice.
    const Caso casos[] = {{"the value differs", "251.00", "I NFP - - - - 77 1 19/01/2012"},
                          {"a value of 0 is not compared", "0", "R NFP - - - 16901 - - -"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Both cases write under the same note number, so the first one's rows have to go before
        // the count of three below holds.
        Run(Q("delete from kaldo_mat.nota_entrada_documentos where sequencial_nota_entrada = 16999"));
        if (form) form->Free();
        form = CreateForm<TF_Nota_Entrada_DE_PARA_Produtos>(Application);
        // The temporary byte array lives until the end of the whole statement, so the pointer
        // handed to Troca stays valid during the call.
        Abre(Troca(Fixture("cte_104.xml"), "<vNF>250.00</vNF>", (QStringLiteral("<vNF>") + Q(c.vNF) + Q("</vNF>")).toUtf8().constData()), true);
        Categoria("16904");
        form->gravaDocumentosRelacionados(16999);
        ASSERT_EQ(Gravados().size(), 3);
        // The second row is the producer's note: the unfound paper note comes first and the NF-e
        // last.
        EXPECT_EQ(Gravados()[1], Q(c.esperado));
    }
}

TEST_F(GravacaoV1, TheXmlCopyTheWarehouseAndTheUnitChecks) {
    // The copy is stored in the header row, so that row has to exist before the call.
    Insert(Q("kaldo_mat.nota_entrada"), {{"sequencial_nota_entrada", 16999}, {"codigo_empresa", 169}});
    Abre(Fixture("nfe_200.xml"), false);
    // Well over 5,000 characters: kept whole.
    form->XMLDocument1->XML() << Q("<!-- %1 -->").arg(QString(6000, QLatin1Char('x')));
    form->gravaArquivoXML(16999);
    TQuery q;
    q.SetDatabaseName(Q("Data_Base"));
    q.SQL().SetText(Q("select arquivo_xml from kaldo_mat.nota_entrada where sequencial_nota_entrada = 16999"));
    q.Open();
    // The stored text is the document's lines joined with line feeds, the added comment included,
    // so nothing is cut or reformatted on the way.
    EXPECT_EQ(q.Fields()[0]->AsString(), form->XMLDocument1->XML().join(QLatin1Char('\n')));
    EXPECT_GT(q.Fields()[0]->AsString().size(), 6000);
    // Allows the material in warehouse 16901 alone; 16902 exists for the company but has no stock
    // row for it.
    Insert(Q("kaldo_mat.estoque"), {{"codigo_material", 169001}, {"codigo_almoxarifado", 16901}});
    EXPECT_TRUE(form->validaAlmoxarifadoMaterial(Q("16901"), Q("169001")));
    ui.ExpectMessage(mtInformation, Q("ATENÇÃO: O almoxarifado 16902 não está permitido para o material/produto 169001!\r\n"
                                      "Verifique no Cadastro de Materiais, aba Estoque, os almoxarifados permitidos."));
    EXPECT_FALSE(form->validaAlmoxarifadoMaterial(Q("16902"), Q("169001")));
    Insert(Q("kaldo_mat.unidade_medida"), {{"codigo_unidade_medida", "ZZK"}, {"descricao", "Teste"}});
    // A known unit passes without any message; none is announced here.
    form->validaUnidadeMedida(Q("ZZK"));
    ui.ExpectMessageBox(Q("Unidade de Medida informada não existe! Por Favor verifique!"), Q("Nota Entrada"));
    EXPECT_THROW(form->validaUnidadeMedida(Q("ZZQ")), EAbort);
}

// "&Grava": the refusals, in their order, and the note they let through.
// Adds the units and the warehouses the lines' materials are kept in.
class RecusasV1 : public TelaV1 {
protected:
    void InsertRows() override {
        TelaV1::InsertRows();
        LimpaNotas();
        // Units are common to the whole database, so existing ones are accepted and these are not
        // removed at the end.
        Run(Q("insert into kaldo_mat.unidade_medida (codigo_unidade_medida, descricao) values ('KG', 'Quilo'), "
              "('UN', 'Unidade') on conflict do nothing"));
        // The save checks that each line's warehouse is allowed for its material, and these rows
        // allow it.
        Insert(Q("kaldo_mat.estoque"), {{"codigo_material", 169001}, {"codigo_almoxarifado", 16901}});
        Insert(Q("kaldo_mat.estoque"), {{"codigo_material", 169002}, {"codigo_almoxarifado", 16902}});
    }
    void TearDown() override {
        LimpaNotas();
        TelaV1::TearDown();
    }
    // Every row a save of company 169 writes.
    void LimpaNotas() {
        const char* const notas = "(select sequencial_nota_entrada from kaldo_mat.nota_entrada where codigo_empresa = 169)";
        // The cost rows are reached through the titles, so they have to be deleted while the
        // titles still exist. The header comes after the tables that are selected through it.
        Run(Q("delete from kaldo_fin.custo_titulo_pagar where sequencial_titulo_pagar in (select sequencial_titulo_pagar "
              "from kaldo_fin.titulo_pagar where codigo_empresa = 169)"));
        for (const char* t : {"kaldo_mat.item_entrada", "kaldo_mat.objeto_custo_item_entrada", "kaldo_mat.ordem_compra_entregue",
                              "kaldo_mat.tributacao_entrada", "kaldo_mat.nota_entrada_documentos", "kaldo_fin.titulo_pagar"})
            Run(Q("delete from %1 where sequencial_nota_entrada in %2").arg(Q(t), Q(notas)));
        Run(Q("delete from kaldo_mat.nota_entrada where codigo_empresa = 169"));
        // A save records a conversion for each new unit of 169002. Left in place, the next screen
        // would find a row where it expects none.
        Run(Q("delete from kaldo_mat.conversao_unidade where codigo_material = 169002"));
        // The save keeps IPI codes of three digits ("03" as "003"), which this data's two-digit
        // situations do not hold: the fixture's memories again.
        Run(Q("delete from kaldo_mat.depara_situacao_tributaria_ipi where sequencial_categoria_entrada = 16901"));
        Run(Q("insert into kaldo_mat.depara_situacao_tributaria_ipi (sequencial_categoria_entrada, codigo_situacao_ipi_de, "
              "codigo_situacao_ipi_para) values (16901, '050', '49'), (16901, '000', '03'), (16901, '053', '02')"));
    }
    // The NF-e under category 16901, every line mapped, dated today.
    void Pronta(bool devolucao = false) {
        // Changed in the database before the screen looks the category up, so the screen reads the
        // new flag.
        if (devolucao) Run(Q("update kaldo_mat.categoria_nota_entrada set devolucao = 1 where sequencial_categoria_entrada = 16901"));
        if (form) form->Free();
        form = CreateForm<TF_Nota_Entrada_DE_PARA_Produtos>(Application);
        Abre(Fixture("nfe_200.xml"), false);
        // Today is the latest entry date the save accepts.
        form->edt_Data->SetDate(Date());
        form->edt_DataEmi->SetDate(EncodeDate(2012, 1, 20));
        Categoria("16901");
        TDataSet* d = form->RxMemoryData;
        for (int n = 1; n <= d->RecordCount(); ++n) {
            d->SetRecNo(n);
            for (const auto& [campo, valor] : {std::pair{"ProdutoPara", "169002"}, {"CfopPara", "1901"}, {"IcmsPara", "090"},
                                               {"IpiPara", "49"}, {"CofinsPara", "70"}})
                if (L(campo).isEmpty()) Escreve(campo, valor);
            // A unit the material does not convert: the user types the stock quantity.
            if (F("QuantidadeConvertida")->IsNull()) {
                d->Edit();
                F("QuantidadeConvertida")->SetAsFloat(F("ProdutoQtde")->AsFloat());
                d->Post();
            }
        }
    }
    // Takes the title's position counted from 1 in the table's present order.
    void Titulo(int n, double valor) {
        TDataSet* t = form->RxMTitulos;
        t->SetRecNo(n);
        t->Edit();
        t->FieldByName(Q("Valor"))->SetAsFloat(valor);
        t->Post();
    }
    int NotasDaEmpresa() {
        TQuery q;
        q.SetDatabaseName(Q("Data_Base"));
        q.SQL().SetText(Q("select count(*) from kaldo_mat.nota_entrada where codigo_empresa = 169"));
        q.Open();
        return q.Fields()[0]->AsInteger();
    }
    // A refusal has to end in the silent abort; the message that goes with it is announced by the
    // caller beforehand.
    void Grava() { EXPECT_THROW(form->B_GravaClick(form->B_Grava), EAbort); }
    void Passa() {
        ui.ExpectMessageBox(Q("Dados Importados com sucesso."), Q("Informação"));
        EXPECT_NO_THROW(form->B_GravaClick(form->B_Grava));
        EXPECT_EQ(NotasDaEmpresa(), 1);
        // The written note is removed at once, so a test can save several times on one screen and
        // count exactly one note each time.
        LimpaNotas();
    }
};

TEST_F(RecusasV1, EachRefusalStopsTheSaveBeforeAnythingIsWritten) {
    struct Caso {
        const char* nome;
        std::function<void()> prepara;
        const char* texto;
        const char* titulo;   // null: the error dialog
    };
    // The numbers in the names are the order of the checks. Each case spoils one thing in a note
    // that is otherwise ready, so the message it meets can come from that check alone. In case 10
    // the titles make 77.99 + 78.00 = 155.99 against a total of 155.98.
    const Caso casos[] = {
        {"1 no entry date", [&] { form->edt_Data->Clear(); }, "Operação não realizada! Data Entrada deve ser informada",
         ".:: Informação ::."},
        {"2 entry date tomorrow", [&] { form->edt_Data->SetDate(Date() + 1); },
         "Operação não realizada! Data Entrada não pode ser superior a data atual.", ".:: Informação ::."},
        {"3 no issue date", [&] { form->edt_DataEmi->Clear(); },
         "Operação não realizada! Data Emissão não pode ser superior a data atual ou Data Emissão não informada.", ".:: Informação ::."},
        {"3 issue date tomorrow", [&] { form->edt_DataEmi->SetDate(Date() + 1); },
         "Operação não realizada! Data Emissão não pode ser superior a data atual ou Data Emissão não informada.", ".:: Informação ::."},
        {"4 no category", [&] { form->edt_CategoriaEntrada->SetText(QString()); },
         "Operação não realizada! Categoria de Entrada deve ser informada.", ".:: Informação ::."},
        {"5 a line without material", [&] { form->RxMemoryData->SetRecNo(2); Escreve("ProdutoPara", ""); },
         "Existe campo Para do produto que deve ser informado.", "informação"},
        {"6 a mapped product without CFOP", [&] { form->RxMemoryData->SetRecNo(3); Escreve("CfopPara", ""); },
         "Existe campo Para do CFOP que deve ser informado.", "Informação"},
        {"7 no ICMS", [&] { form->RxMemoryData->SetRecNo(1); Escreve("IcmsPara", ""); },
         "Existe campo Para do ICMS que deve ser informado.", "Informação"},
        {"8 no IPI", [&] { form->RxMemoryData->SetRecNo(2); Escreve("IpiPara", ""); },
         "Existe campo Para do IPI que deve ser informado.", "Informação"},
        {"9 no PIS/COFINS", [&] { form->RxMemoryData->SetRecNo(3); Escreve("CofinsPara", ""); },
         "Existe campo Para do Pis/Cofins que deve ser informado.", "Informação"},
        {"10 titles a cent off the total", [&] { Titulo(2, 78.00); }, "Valor dos Títulos não confere com os itens da nota.",
         "Informação"},
        {"11 an issuer that is no supplier", [&] { Run(Q("update kaldo_mat.fornecedor set id_entidade = null where codigo_fornecedor = 16901")); },
         "Atenção! Para notas de entrada a entidade cadastrada deve ser um Fornecedor.", "Informação"},
        {"13 an inactive entity", [&] { Run(Q("update kaldo_ven.entidade set ativa = 0 where id_entidade = 16901")); },
         "Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ", nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Built anew for every case, after the one before has spoiled its lines, dates or titles.
        Pronta();
        c.prepara();
        if (c.titulo)
            ui.ExpectMessageBox(Q(c.texto), Q(c.titulo));
        else
            ui.ExpectMessage(mtError, Q(c.texto));
        Grava();
        EXPECT_EQ(NotasDaEmpresa(), 0);
        // Two of the cases change the supplier and the entity in the database, which a new screen
        // does not undo. Restoring both rows after each case keeps the cases independent.
        Run(Q("update kaldo_mat.fornecedor set id_entidade = 16901 where codigo_fornecedor = 16901"));
        Run(Q("update kaldo_ven.entidade set ativa = 1 where id_entidade = 16901"));
    }
    // 12: a return whose issuer is no customer.
    Pronta(true);
    ui.ExpectMessageBox(Q("Atenção! Para notas de devolução a entidade cadastrada deve ser um Cliente."), Q("Informação"));
    Grava();
    Run(Q("update kaldo_mat.categoria_nota_entrada set devolucao = 0 where sequencial_categoria_entrada = 16901"));
}

TEST_F(RecusasV1, TheTitlesAreComparedAtCentsWithTheNotesTotal) {
    // The fixture's titles equal its total, IPI, ST and freight included (not the goods' 140.00).
    Pronta();
    // Twice 77.99 makes 155.98, the total of the note, so the untouched document passes.
    Passa();
    EXPECT_EQ(form->codigo_fornecedor, 16901);
    // 60 and 40 against 100 pass; 60 and 40.01 do not.
    form->ValorTotal = Q("100.00");
    Titulo(1, 60);
    Titulo(2, 40);
    // The same screen saves again and again here: a successful save leaves the lines and titles in
    // place.
    Passa();
    Titulo(2, 40.01);
    ui.ExpectMessageBox(Q("Valor dos Títulos não confere com os itens da nota."), Q("Informação"));
    Grava();
    // No titles: no comparison.
    form->RxMTitulos->EmptyTable();
    Passa();
    // An issuer made a supplier after a refusal passes on the same screen.
    Run(Q("update kaldo_mat.fornecedor set id_entidade = null where codigo_fornecedor = 16901"));
    ui.ExpectMessageBox(Q("Atenção! Para notas de entrada a entidade cadastrada deve ser um Fornecedor."), Q("Informação"));
    Grava();
    // The refused save leaves no supplier code behind. The next save looks it up again, so a
    // supplier registered in between is found without reopening the screen.
    EXPECT_EQ(form->CodigoFornecedorNota, 0);
    Run(Q("update kaldo_mat.fornecedor set id_entidade = 16901 where codigo_fornecedor = 16901"));
    Passa();
    EXPECT_EQ(form->CodigoFornecedorNota, 16901);
    EXPECT_EQ(form->codigo_fornecedor, 16901);
}

// What a save writes. The fixture NF-e under category 16901: line 1 is
// material 169001 (CX of 12, warehouse 16901), lines 2 and 3 are mapped to
// 169002 (UN, warehouse 16902); its two titles of 77,99 make its total.
class GravacaoNotaV1 : public RecusasV1 {
protected:
    void TearDown() override {
        // Removes what this class's tests add beyond the base data. The trigger goes before the
        // function it calls, and both deletions tolerate that a test never created them.
        for (const char* sql : {"delete from kaldo_mat.item_compra_custo where id_item_compra between 16900 and 16999",
                                "delete from kaldo_mat.solicitacao_compra where id_solicitacao_compra between 16900 and 16999",
                                "delete from kaldo_fin.parametros where codigo_empresa = 169",
                                "delete from kaldo_mat.material_fornecedor where codigo_fornecedor = 16902",
                                "drop trigger if exists falha_no_commit on kaldo_mat.nota_entrada",
                                "drop function if exists kaldo_mat.falha_no_commit()"})
            Run(Q(sql));
        RecusasV1::TearDown();
    }
    // What a second session sees: the committed value.
    static std::string Comitado(const char* sql) {
        // Opens a connection of its own, so rows that the screen's transaction has not committed
        // are invisible to it. A failed query or an empty result gives "<error>", which matches no
        // expected value.
        PGconn* c = kaldo::test::Connect();
        PGresult* r = PQexec(c, sql);
        const std::string v = PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) > 0 ? PQgetvalue(r, 0, 0) : "<error>";
        PQclear(r);
        PQfinish(c);
        return v;
    }
    // Columns are joined by a space and rows by a bar. A NULL reads as an empty text, so in the
    // expected strings two spaces in a row mark an empty column.
    QString Valor(const QString& sql) {
        TQuery q;
        q.SetDatabaseName(Q("Data_Base"));
        q.SQL().SetText(sql);
        q.Open();
        QStringList r;
        for (; !q.Eof(); q.Next()) {
            QStringList campos;
            for (int i = 0; i < q.FieldCount(); ++i) campos << q.Fields()[i]->AsString();
            r << campos.join(QLatin1Char(' '));
        }
        return r.join(QStringLiteral(" | "));
    }
    // Limits the table to the notes of company 169, since the number of a saved note is not known
    // beforehand.
    QString DaNota(const char* colunas, const char* tabela, const char* ordem) {
        return Valor(Q("select %1 from %2 where sequencial_nota_entrada in (select sequencial_nota_entrada from "
                       "kaldo_mat.nota_entrada where codigo_empresa = 169) order by %3")
                         .arg(Q(colunas), Q(tabela), Q(ordem)));
    }
    // Writes straight into the fields, without Escreve's handling of refusals: an abort from a
    // field's check would end the test. Values may be of any type.
    void Linha(int n, std::initializer_list<std::pair<const char*, QVariant>> campos) {
        TDataSet* d = form->RxMemoryData;
        d->SetRecNo(n);
        d->Edit();
        for (const auto& [campo, valor] : campos) F(campo)->SetValue(valor);
        d->Post();
    }
    // The messages are announced in the order in which the save shows them; the second one appears
    // just when a line is marked for direct application.
    void Salva(bool aplicacaoDireta = false) {
        ui.ExpectMessageBox(Q("Dados Importados com sucesso."), Q("Informação"));
        if (aplicacaoDireta)
            ui.ExpectMessageBox(Q("No documento importado existem itens de aplicação direta.\rAntes de fechar esta nota de entrada "
                                  "deverá ser informado a distribuição de custos do item."),
                                Q("Importação XML"));
        ASSERT_NO_THROW(form->B_GravaClick(form->B_Grava));
    }
};

TEST_F(GravacaoNotaV1, AnNFeIsWrittenWithItsItemsTitlesAndMemoriesAndCommitted) {
    Pronta();
    // Filled in so that the check at the end can see the save clear it.
    origem->edt_ChaveAcesso->SetText(Q("35120112345678000195550010000004561000004568"));
    Salva();
    // Counted over a second connection, which proves that the note was committed and not just
    // written.
    EXPECT_EQ(Comitado("select count(*) from kaldo_mat.nota_entrada where codigo_empresa = 169"), "1");
    // Header: as the version-3 header, the company the source dialog's, a goods note's products total.
    EXPECT_EQ(Valor(Q("select codigo_fornecedor, codigo_cliente, nota_entrada, especie, total_produtos, valor_servico, "
                      "valor_total, valor_ipi, frete, tipo_frete, situacao, importada, sequencial_categoria_entrada, "
                      "arquivo_xml is not null from kaldo_mat.nota_entrada where codigo_empresa = 169")),
              Q("16901  456 NFe 140 0 155,98 5 5 C A 1 16901 True"));
    // Lines 2 and 3 (PC and UN of 169002) are one item.
    EXPECT_EQ(DaNota("codigo_material, quantidade, quantidade_conversao, valor_mercadoria, valor_total, codigo_unidade_medida, "
                     "unidade_entrada, codigo_almoxarifado, liberado_valor_icms_nfe",
                     "kaldo_mat.item_entrada", "codigo_material"),
              Q("169001 24 2 98 98 KG KG 16901 1 | 169002 14 14 40 40 UN UN 16902 1"));
    // Titles numbered by due date; the note's tax lines generated.
    EXPECT_EQ(DaNota("numero_titulo, valor, codigo_fornecedor, to_char(data_vencimento, 'DD/MM/YYYY')", "kaldo_fin.titulo_pagar",
                     "numero_titulo"),
              Q("456-1 77,99 16901 20/02/2012 | 456-2 77,99 16901 20/03/2012"));
    EXPECT_NE(DaNota("count(*)", "kaldo_mat.tributacao_entrada", "1"), Q("0"));
    // Memories: the supplier's last code of 169002 (digits only), a conversion for each new unit with
    // the line's factor (none here), the CFOP of line 2 and the IPI of a line without one under "049".
    EXPECT_EQ(Valor(Q("select codigo_material, codigo_material_fornecedor from kaldo_mat.material_fornecedor "
                      "where codigo_fornecedor = 16901 order by 1")),
              Q("169001 PRF-10 | 169002 30"));
    EXPECT_EQ(Valor(Q("select codigo_material, codigo_unidade_medida, fator, unidade_default from kaldo_mat.conversao_unidade "
                      "where codigo_material between 169001 and 169002 order by 1, 2")),
              Q("169001 CX 12 0 | 169002 PC  0 | 169002 UN  0"));
    EXPECT_EQ(Valor(Q("select codigo_natureza_operacao_para from kaldo_mat.depara_natureza_operacao "
                      "where sequencial_categoria_entrada = 16901 and codigo_natureza_operacao_de = 5405")),
              Q("1902"));
    EXPECT_EQ(Valor(Q("select codigo_situacao_ipi_para from kaldo_mat.depara_situacao_tributaria_ipi "
                      "where sequencial_categoria_entrada = 16901 and codigo_situacao_ipi_de = '049'")),
              Q("003"));
    // The source dialog's key is cleared.
    EXPECT_TRUE(origem->edt_ChaveAcesso->Text().isEmpty());
}

TEST_F(GravacaoNotaV1, RowsAreGatheredByProductAloneInTheirTextOrder) {
    // Inside this test the name means this row of input and hides the fixture's method of the same
    // name. The converted quantity is a text so that a row can leave it empty, which is not the
    // same as 0.
    struct Linha {
        const char *produto, *convertida;
        double quantidade, valor, icms, frete;
    };
    struct Caso {
        const char* nome;
        bool cte, complemento;
        std::vector<Linha> linhas;
        const char* itens;   // ProdutoPara ProdutoQtde QuantidadeConvertida ProdutoValor ProdutoUnitario AliquotaIcms ValorFrete
        const char* recusa;
    };
    const char* const semQuantidade = "Atenção! Existem itens sem quantidade informada!\r\nPara gravar o item é necessário que a "
                                      "quantidade esteja preenchida! Por Favor Verifique os itens!";
    // Quantities and values add up: 5 + 3 = 8 and 50 + 30 = 80, so the unit value is 80 / 8 = 10.
    // The freight is the last row's 2 and not the sum 3. As text "10" comes before "9". A quantity
    // of 0 is accepted in a complement, whose unit value is then 0, but an empty one is refused
    // there too.
    const Caso casos[] = {
        {"one product, the NF-e's last rate", false, false, {{"10", "5", 5, 50, 18, 1}, {"10", "3", 3, 30, 12, 2}},
         "10 8 8 80 10 12 2", nullptr},
        {"a CT-e takes the first rate", true, false, {{"10", "5", 5, 50, 18, 1}, {"10", "3", 3, 30, 12, 2}},
         "10 8 8 80 10 18 2", nullptr},
        {"10, 9, 10 sorted as text", false, false, {{"10", "1", 1, 10, 0, 0}, {"9", "1", 1, 9, 0, 0}, {"10", "1", 1, 10, 0, 0}},
         "10 2 2 20 10 0 0 | 9 1 1 9 9 0 0", nullptr},
        {"a complement with no quantity", false, true, {{"10", "0", 0, 50, 0, 0}}, "10 0 0 50 0 0 0", nullptr},
        {"no converted quantity", false, false, {{"10", "0", 1, 50, 0, 0}}, nullptr, semQuantidade},
        {"an empty one in a complement", false, true, {{"10", "", 1, 50, 0, 0}}, nullptr, semQuantidade},
    };
    Pronta();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TipoV1() = c.cte ? Q("CTe") : Q("NFe");
        // The flag sits in the category's row. The screen's query is closed and opened again so
        // that it sees the change.
        Run(Q("update kaldo_mat.categoria_nota_entrada set nota_complemento = %1 where sequencial_categoria_entrada = 16901")
                .arg(c.complemento ? 1 : 0));
        form->q_CategoriaEntrada->Close();
        form->q_CategoriaEntrada->Open();
        TDataSet* d = form->RxMemoryData;
        // Closing and opening empties the memory table, so each case starts without the rows of
        // the one before.
        d->Close();
        d->Open();
        for (const Linha& l : c.linhas) {
            d->Append();
            F("ProdutoPara")->SetAsString(Q(l.produto));
            // Skipped for an empty text, so the field stays NULL.
            if (*l.convertida) F("QuantidadeConvertida")->SetAsString(Q(l.convertida));
            F("ProdutoQtde")->SetAsFloat(l.quantidade);
            F("ProdutoValor")->SetAsFloat(l.valor);
            F("AliquotaIcms")->SetAsFloat(l.icms);
            F("ValorFrete")->SetAsFloat(l.frete);
            d->Post();
        }
        // The rows are sorted by product before the call, so that the two rows of product 10 stand
        // together even when 9 was entered between them.
        form->RxMemoryData->SortOnFields(Q("ProdutoPara"));
        if (c.recusa) {
            ui.ExpectMessageBox(Q(c.recusa), Q("Informação"));
            EXPECT_THROW(form->geraItensNota(), EAbort);
            // After a refusal there is no gathered result to compare.
            continue;
        }
        form->geraItensNota();
        QStringList itens;
        TDataSet* a = form->RxMemoryDataAux;
        for (a->First(); !a->Eof(); a->Next()) {
            QStringList v;
            for (const char* campo : {"ProdutoPara", "ProdutoQtde", "QuantidadeConvertida", "ProdutoValor", "ProdutoUnitario",
                                      "AliquotaIcms", "ValorFrete"})
                v << a->FieldByName(Q(campo))->AsString();
            itens << v.join(QLatin1Char(' '));
        }
        EXPECT_EQ(itens.join(Q(" | ")), Q(c.itens));
    }
    Run(Q("update kaldo_mat.categoria_nota_entrada set nota_complemento = 0 where sequencial_categoria_entrada = 16901"));
}

TEST_F(GravacaoNotaV1, AnItemsIpiIcmsAndBasesFollowItsMappedSituations) {
    // Line 1: goods 100, discount 2, freight 5, IPI 5 at 5 % on 100, ICMS 18 on 100.
    struct Caso {
        const char* nome;
        const char* ipi;
        const char* tipoIpi;   // the situation's CODIGO_TIPO_TRIBUTACAO
        const char* esperado;  // VALOR_IPI VALOR_IPI_NFE CREDITA_IPI ALIQUOTA_IPI_NFE BASE_CALCULO_IPI IPI VALOR_MERCADORIA VALOR_TOTAL
    };
    // When taxed, the IPI of 5 is a credit: it is kept out of the cost and the base is the XML's
    // 100. Otherwise the 5 goes into the cost, credit and rate are 0, and the base is the goods
    // less discount, 100 - 2 = 98. Type "null" leaves the column unset and counts as not taxed.
    const Caso casos[] = {
        {"taxed", "03", "1", "0 5 1 5 100 5 98 98"},
        {"not taxed keeps the IPI in the cost, base goods less discount", "49", "2", "5 5 0 0 98 5 98 98"},
        {"registered without a taxation type is not taxed", "02", "null", "5 5 0 0 98 5 98 98"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Pronta();
        form->RxMemoryData->SetRecNo(1);
        Escreve("IpiPara", c.ipi);
        // The table keeps the two-digit codes the memory pads to three. An unknown code cannot reach the
        // save: the screen's check refuses it first.
        Run(Q("update kaldo_fis.situacao_tributaria_ipi set codigo_tipo_tributacao = %2 where codigo_situacao_ipi = '%1'")
                .arg(Q(c.ipi), Q(c.tipoIpi)));
        Salva();
        // The limit at the end of the sort expression keeps the first item alone, material 169001,
        // which is the line changed above.
        EXPECT_EQ(DaNota("valor_ipi, valor_ipi_nfe, credita_ipi, aliquota_ipi_nfe, base_calculo_ipi, ipi, valor_mercadoria, valor_total",
                         "kaldo_mat.item_entrada", "codigo_material limit 1"),
                  Q(c.esperado));
        LimpaNotas();
        // Resets the whole table, because the next case must find its own situation alone with a
        // type.
        Run(Q("update kaldo_fis.situacao_tributaria_ipi set codigo_tipo_tributacao = null"));
    }
    // A taxed ICMS with substitution is credited; an ICMS base of 0 is the rounded base (expenses in),
    // any other base of 0 the goods less discount.
    Pronta();
    Run(Q("update kaldo_fis.situacao_tributaria set codigo_tipo_tributacao = 1, substituicao_tributaria = 1 "
          "where codigo_situacao_tributaria = '090'"));
    Salva();
    // Item 1 has ICMS 18 on 100 and no substitution base in the XML, so that base becomes 100 - 2
    // = 98. Item 2 has no ICMS base: it becomes 40 + 1,5 of expenses = 41,5, while its
    // substitution base of 36 comes from the XML. It has no ICMS value, and nothing is credited.
    EXPECT_EQ(DaNota("icms, aliquota_icms_nfe, valor_icms_nfe, credita_icms, credita_icms_st, base_calculo_icms, base_calculo_icms_st, "
                     "base_calculo_pis",
                     "kaldo_mat.item_entrada", "codigo_material"),
              Q("18 18 18 1 1 100 98 100 | 0 0 0 0 0 41,5 36 40"));
    Run(Q("update kaldo_fis.situacao_tributaria set codigo_tipo_tributacao = null, substituicao_tributaria = 0"));
}

TEST_F(GravacaoNotaV1, ADirectItemIsSplitByItsOrdersAndTheOrdersAreDelivered) {
    Ordens();
    // Both orders now hold the same material, worth 600 and 400, so the item has to be shared 60
    // to 40.
    Run(Q("update kaldo_mat.item_compra set codigo_material = 169001, valor_total = 600 where id_item_compra = 16901"));
    Run(Q("update kaldo_mat.item_compra set valor_total = 400 where id_item_compra = 16902"));
    // One requisition has cost object 0 and the other 7. The 0 is written as an empty column,
    // which the query below shows as "-".
    Insert(Q("kaldo_mat.solicitacao_compra"), {{"id_solicitacao_compra", 16901}, {"codigo_empenho", 169101}, {"codigo_objeto_custo", 0},
                                               {"id_item_compra", 16901}});
    Insert(Q("kaldo_mat.solicitacao_compra"), {{"id_solicitacao_compra", 16902}, {"codigo_empenho", 169102}, {"codigo_objeto_custo", 7},
                                               {"id_item_compra", 16902}});
    // A direct order splits by its items' own cost rows instead.
    Insert(Q("kaldo_mat.item_compra_custo"), {{"id_item_compra_custo", 16901}, {"id_item_compra", 16901}, {"codigo_empenho", 169103},
                                              {"codigo_objeto_custo", 8}, {"valor", 300}});
    Insert(Q("kaldo_mat.item_compra_custo"), {{"id_item_compra_custo", 16902}, {"id_item_compra", 16902}, {"codigo_empenho", 169103},
                                              {"codigo_objeto_custo", 8}, {"valor", 300}});
    struct Caso {
        const char* nome;
        int direta;
        const char* rateio;
    };
    // Goods 100, discount 2, freight 5: 60 % is 60 - 1,20 + 3 and 40 % 40 - 0,80 + 2.
    const Caso casos[] = {{"requisitions of 600 and 400", 0, "169001 16901 - 169101 61,8 | 169001 16901 7 169102 41,2"},
                          {"a direct order's cost rows", 1, "169001 16901 8 169103 103"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Run(Q("update kaldo_mat.ordem_compra set direta = %1 where codigo_empresa = 169").arg(c.direta));
        Pronta();
        // Writes the orders into the memo in the form the search leaves there, without going
        // through the dialog.
        form->Memo_OrdemCompra->Lines()->SetText(Q("2012/16901\n2012/16902"));
        Linha(1, {{"AplicacaoDireta", 1}});
        Salva(true);
        EXPECT_EQ(DaNota("codigo_material, codigo_almoxarifado, coalesce(codigo_objeto_custo::text, '-'), codigo_empenho, valor",
                         "kaldo_mat.objeto_custo_item_entrada", "codigo_empenho, codigo_objeto_custo"),
                  Q(c.rateio));
        // The orders are recorded as delivered in both cases, whichever way the cost was split.
        EXPECT_EQ(DaNota("ano_ordem_compra, numero_ordem_compra", "kaldo_mat.ordem_compra_entregue", "numero_ordem_compra"),
                  Q("2012 16901 | 2012 16902"));
        LimpaNotas();
    }
}

TEST_F(GravacaoNotaV1, TitlesAreNumberedByDueDateApprovedWhenMarkedUnderTheLocalCompany) {
    Pronta();
    // Gives the titles another local company, 170, than the one the note belongs to.
    Insert(Q("kaldo_fin.parametros"), {{"codigo_empresa", 169}, {"codigo_empresa_local_tit_pagar", 170}});
    // The note's supplier is a carrier whose plan of several instalments
    // approves one of them: the only automatic approval there is.
    Run(Q("insert into kaldo_ven.transportadora (sequencial_transportadora, id_entidade, razao_social, "
          "id_transp_parametros_regras, criterio_aprovacao_parcelas) select codigo_fornecedor, id_entidade, razao_social, "
          "codigo_fornecedor, 'S' from kaldo_mat.fornecedor where codigo_fornecedor = 16901"));
    Run(Q("insert into kaldo_ven.transp_parametros_parcelas (id_transp_parametros_parcelas, id_transp_parametros_regras, numero, "
          "percentual, dias_vencimento) values (16991, 16901, 1, 50, 10), (16992, 16901, 2, 50, 20)"));
    TDataSet* t = form->RxMTitulos;
    t->SetRecNo(1);
    t->Edit();
    // The first title now falls due after the second, so numbering by date has to swap them: the
    // one of 01/05 becomes 456-1, and the approved one of 10/05 becomes 456-2.
    t->FieldByName(Q("DataVencimento"))->SetAsDateTime(EncodeDate(2012, 5, 10));
    t->FieldByName(Q("Aprovado"))->SetAsInteger(1);
    t->Post();
    t->SetRecNo(2);
    t->Edit();
    t->FieldByName(Q("DataVencimento"))->SetAsDateTime(EncodeDate(2012, 5, 1));
    t->Post();
    Salva();
    EXPECT_EQ(DaNota("numero_titulo, to_char(data_vencimento, 'DD/MM'), coalesce(situacao_aprovacao, '-'), codigo_empresa_local",
                     "kaldo_fin.titulo_pagar", "numero_titulo"),
              Q("456-1 01/05 N 170 | 456-2 10/05 A 170"));
    // The common clean-up does not know this carrier or its plan; the instalments go first.
    Run(Q("delete from kaldo_ven.transp_parametros_parcelas where id_transp_parametros_regras = 16901"));
    Run(Q("delete from kaldo_ven.transportadora where sequencial_transportadora = 16901"));
}

TEST_F(GravacaoNotaV1, AFailingStepOrCommitRollsTheWholeNoteBack) {
    // A unit that does not exist, on the second item: its refusal comes back as it was, nothing stays.
    Pronta();
    // Both lines of material 169002 get the unknown unit, since they are gathered into one item.
    // The first item is in order, so the save is already under way when the second one fails.
    Linha(3, {{"UnidadeMaterial", Q("ZZQ")}});
    Linha(2, {{"UnidadeMaterial", Q("ZZQ")}});
    ui.ExpectMessageBox(Q("Unidade de Medida informada não existe! Por Favor verifique!"), Q("Nota Entrada"));
    EXPECT_THROW(form->B_GravaClick(form->B_Grava), EAbort);
    // One row is what the fixture inserted: the memory learned for the first item was taken back
    // along with the note.
    EXPECT_EQ(Comitado("select count(*) from kaldo_mat.material_fornecedor where codigo_fornecedor = 16901"), "1");
    EXPECT_EQ(NotasDaEmpresa(), 0);
    EXPECT_FALSE(db->InTransaction());
    // A title without due date: the conversion error, no title due on day 0.
    Pronta();
    form->RxMTitulos->SetRecNo(1);
    form->RxMTitulos->Edit();
    form->RxMTitulos->FieldByName(Q("DataVencimento"))->Clear();
    form->RxMTitulos->Post();
    // The silent abort is caught apart from the other errors: it would leave the user without an
    // explanation, whereas here the conversion error has to come through with its text.
    try {
        form->B_GravaClick(form->B_Grava);
        ADD_FAILURE() << "a title without due date was saved";
    } catch (const EAbort&) {
        ADD_FAILURE() << "silent stop";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), Q("'' is not a valid date"));
    }
    EXPECT_EQ(NotasDaEmpresa(), 0);
    EXPECT_EQ(Comitado("select count(*) from kaldo_fin.titulo_pagar where codigo_empresa = 169"), "0");
    EXPECT_FALSE(db->InTransaction());
    // A commit that fails: no success message, the database's error raised, no note.
    Run(Q("create function kaldo_mat.falha_no_commit() returns trigger language plpgsql as "
          "$$ begin raise exception 'nota recusada no commit'; end $$"));
    // Deferred to the end of the transaction, the trigger lets the insert pass and raises its
    // error at the commit, after all steps of the save have succeeded.
    Run(Q("create constraint trigger falha_no_commit after insert on kaldo_mat.nota_entrada deferrable initially deferred "
          "for each row execute function kaldo_mat.falha_no_commit()"));
    // No success message is announced, so one that appeared in spite of the failed commit would be
    // noticed.
    Pronta();
    try {
        form->B_GravaClick(form->B_Grava);
        ADD_FAILURE() << "the commit did not fail";
    } catch (const EDatabaseError& e) {
        EXPECT_TRUE(e.Message().contains(Q("nota recusada no commit"))) << e.Message().toStdString();
    }
    EXPECT_EQ(NotasDaEmpresa(), 0);
    EXPECT_FALSE(db->InTransaction());
}

TEST_F(GravacaoNotaV1, ACTeIsAServiceNoteAndKeepsOneFreightParameterALibraryLoad) {
    // The flag is static and may have been set by an earlier save; it has to start false for the
    // first round to record a parameter.
    U_Nota_Entrada_DE_PARA_Produtos::ParametroCteGravado = false;
    auto parametros = [&] {
        return Valor(Q("select string_agg(material_descricao_de, ',' order by id_parametro_import_xml_cte) "
                       "from kaldo_mat.parametro_import_xml_cte where sequencial_categoria_entrada = 16901"));
    };
    // The second round uses a new screen but the same static flag, which is what keeps it from
    // recording another parameter.
    for (int vez = 1; vez <= 2; ++vez) {
        SCOPED_TRACE(vez);
        if (form) form->Free();
        form = CreateForm<TF_Nota_Entrada_DE_PARA_Produtos>(Application);
        Abre(Fixture("cte_104.xml"), true, 16902);
        form->edt_Data->SetDate(Date());
        form->edt_DataEmi->SetDate(EncodeDate(2012, 1, 22));
        Categoria("16901");
        // The toll line has no parameter: mapped by hand.
        form->RxMemoryData->SetRecNo(2);
        for (const auto& [campo, valor] : {std::pair{"ProdutoPara", "169002"}, {"CofinsPara", "70"}})
            Escreve(campo, valor);
        // The comma first moves to row n and then looks at that row's quantity; a row without one
        // gets 1.
        for (int n = 1; n <= 2; ++n)
            if (form->RxMemoryData->SetRecNo(n), F("QuantidadeConvertida")->IsNull()) Linha(n, {{"QuantidadeConvertida", 1}});
        Salva();
        // The 300 of a CT-e goes into the service value, and its goods total is 0.
        EXPECT_EQ(Valor(Q("select especie, total_produtos, valor_servico, codigo_fornecedor, tipo_frete from kaldo_mat.nota_entrada "
                          "where codigo_empresa = 169")),
                  Q("CTe 0 300 16902 C"));
        // The freight lines teach the carrier's memory an empty code; the first load's save one parameter,
        // for the grid's current row, the second none.
        EXPECT_EQ(Valor(Q("select codigo_material, '[' || codigo_material_fornecedor || ']' from kaldo_mat.material_fornecedor "
                          "where codigo_fornecedor = 16902")),
                  Q("169002 []"));
        // The same list after both rounds: the toll line, on which the grid stands at the save, is
        // added once and in capital letters.
        EXPECT_EQ(parametros(), Q("FRETE PESO,FRETE,PEDAGIO"));
        LimpaNotas();
    }
    EXPECT_TRUE(U_Nota_Entrada_DE_PARA_Produtos::ParametroCteGravado);
}

TEST_F(GravacaoNotaV1, TheItemsUnitCostIsRefreshedAfterTheCommitOnlyWhenATaxWasCredited) {
    QStringList chamadas;
    // Takes the place of the cost update to record when it is called. At that moment the
    // transaction must be closed and the note already readable.
    EntregaNotaImportada().AtualizaCustoItens = [&](double nota, double empresa) {
        EXPECT_FALSE(db->InTransaction());
        EXPECT_EQ(Valor(Q("select count(*) from kaldo_mat.nota_entrada where sequencial_nota_entrada = %1").arg(nota)), Q("1"));
        chamadas << Q("%1").arg(empresa);
    };
    // One line's IPI situation taxed: credited, so the cost is refreshed.
    Run(Q("update kaldo_fis.situacao_tributaria_ipi set codigo_tipo_tributacao = 1 where codigo_situacao_ipi = '49'"));
    Pronta();
    Salva();
    EXPECT_EQ(chamadas, QStringList{Q("169")});
    LimpaNotas();
    // Every situation registered (two digits, as the table keeps them) and none taxed: nothing is credited, nothing refreshed.
    Run(Q("update kaldo_fis.situacao_tributaria_ipi set codigo_tipo_tributacao = 2"));
    Pronta();
    Salva();
    // Still the single call of the first save.
    EXPECT_EQ(chamadas.size(), 1);
    Run(Q("update kaldo_fis.situacao_tributaria_ipi set codigo_tipo_tributacao = null"));
    // The replacement captures this test's local list, so it is taken out before the test ends.
    EntregaNotaImportada() = TEntregaNotaImportada{};
}

TEST_F(GravacaoNotaV1, AReturnIsWrittenToItsCustomerAndAComplementKeepsItsWholeValue) {
    // A return: the issuer's customer code on the header, and no supplier memory (it has no supplier code).
    Insert(Q("kaldo_fin.cliente"), {{"codigo_cliente", 16951}, {"id_entidade", 16901}});
    Pronta(true);
    Salva();
    EXPECT_EQ(Valor(Q("select coalesce(codigo_fornecedor::text, '-'), codigo_cliente from kaldo_mat.nota_entrada "
                      "where codigo_empresa = 169")),
              Q("- 16951"));
    // Unchanged by the save: the row the fixture put there and none for material 169002.
    EXPECT_EQ(Valor(Q("select codigo_material, codigo_fornecedor, codigo_material_fornecedor from kaldo_mat.material_fornecedor "
                      "where codigo_material between 169001 and 169002")),
              Q("169001 16901 PRF-10"));
    LimpaNotas();
    Run(Q("delete from kaldo_fin.cliente where codigo_cliente = 16951"));
    Run(Q("update kaldo_mat.categoria_nota_entrada set devolucao = 0, nota_complemento = 1 where sequencial_categoria_entrada = 16901"));
    // A complement without quantities: its items' unit value is their whole value, not a division by zero.
    Pronta();
    // A quantity of 0 is accepted because the category is now a complement; elsewhere it is
    // refused.
    for (int n = 1; n <= 3; ++n) Linha(n, {{"QuantidadeConvertida", 0}});
    Salva();
    // With a quantity of 0 the unit value is the whole goods value, 100 and 40, before the
    // discount. The other unit value still goes by the quantity in the XML: 100 / 2 = 50 and 40 /
    // 14 = 2,857.
    EXPECT_EQ(DaNota("quantidade, valor_unitario, valor_unitario_item", "kaldo_mat.item_entrada", "codigo_material"),
              Q("0 100 50 | 0 40 2,85714285714286"));
    Run(Q("update kaldo_mat.categoria_nota_entrada set nota_complemento = 0 where sequencial_categoria_entrada = 16901"));
}

TEST_F(GravacaoNotaV1, ACTeWhoseEveryLineHadItsParameterStillRecordsOneForTheCurrentRow) {
    U_Nota_Entrada_DE_PARA_Produtos::ParametroCteGravado = false;
    QString t = Fixture("cte_104.xml");
    t = Troca(t, "<Comp><xNome>Frete Peso</xNome><vComp>250.00</vComp></Comp>", "");
    t = Troca(t, "<Comp><xNome>Pedagio</xNome><vComp>50.00</vComp></Comp>", "");
    Abre(t, true, 16902);
    form->edt_Data->SetDate(Date());
    form->edt_DataEmi->SetDate(EncodeDate(2012, 1, 22));
    Categoria("16901");
    // The single line of a CT-e is left in edit after loading and is posted before anything else
    // is done with it.
    if (form->RxMemoryData->State() != dsBrowse) form->RxMemoryData->Post();
    if (F("QuantidadeConvertida")->IsNull()) Linha(1, {{"QuantidadeConvertida", 1}});
    Salva();
    // One from the fixture and one from this save. That the line already had its parameter does
    // not keep the save from recording the current row.
    EXPECT_EQ(Valor(Q("select count(*) from kaldo_mat.parametro_import_xml_cte where sequencial_categoria_entrada = 16901 "
                      "and material_descricao_de = 'FRETE'")),
              Q("2"));
    EXPECT_TRUE(U_Nota_Entrada_DE_PARA_Produtos::ParametroCteGravado);
}

// Readers of the XML that need no screen.
TEST(LeituraV1, IcmsOfALayout200ItemAndTheIpiKeyOfTheMemory) {
    TXMLDocument x;
    x.XML() << Q("<ICMS><ICMS40><orig>1</orig><CST>40</CST><vICMS>7.10</vICMS><vICMSDeson>9.99</vICMSDeson></ICMS40></ICMS>");
    x.SetActive(true);
    TIcmsXML r;
    // The origin 1 in front of situation 40 gives "140". Of the two amounts it is vICMS that must
    // be taken and not the relieved one next to it.
    lerIcmsNFe200(x.DocumentElement(), r);
    EXPECT_EQ(r.CST, Q("140"));
    EXPECT_EQ(r.Valor, Q("7.10"));
    // The code is brought to three digits with zeros in front, so that an absent one becomes
    // "000". In "5.0" the point is dropped first, which makes it "50" and then "050"; "053" is
    // already complete.
    for (const auto& [de, para] : {std::pair{"50", "050"}, {"", "000"}, {"5.0", "050"}, {"053", "053"}})
        EXPECT_EQ(SituacaoIpiDePara(Q(de)), Q(para)) << de;
}

// The screen fixture with a document server beside it, for the preview button. This screen takes
// key and connection from its source dialog.
class DanfeV1 : public TelaV1 {
protected:
    void SetUp() override {
        TelaV1::SetUp();
        ASSERT_TRUE(servidor.Start());
        empresa.cnpj = Q("11222333000181");
        empresa.grupo = Q("G1");
        empresa.usuario = Q("u");
        empresa.senha = Q("s");
        servidor.AddEmpresa(empresa);
        // Records what would be opened and opens nothing. It captures the fixture and is therefore
        // reset before the fixture is torn down.
        SetShellLauncher([this](const QString& programa, const QStringList& argumentos) {
            abertos << programa + QLatin1Char(' ') + argumentos.join(QLatin1Char(' '));
            return true;
        });
    }
    void TearDown() override {
        SetShellLauncher(nullptr);
        TelaV1::TearDown();
    }
    kaldo::test::FakeEdocServer servidor;
    kaldo::test::FakeEdocEmpresa empresa;
    QStringList abertos;
};

TEST_F(DanfeV1, TheKeyOfTheSourceDialogIsFetchedAndAPathIsRefused) {
    Abre(Fixture("nfe_200.xml"), false);
    // The port is known once the server has started, so the address is set here, after the dialog
    // exists.
    origem->ServidorDocumentos = QStringLiteral("http://127.0.0.1:%1").arg(servidor.Port());
    TIdHTTP& http = *origem->IdHTTP1;
    http.Request.ContentType = Q("text/html");
    http.Request.ContentLanguage = Q("pt-br");
    http.Request.ContentEncoding = Q("UFT-8");
    http.Request.Accept = Q("*/*");
    // The cookie repeats the company, group, user and password that SetUp registered on the
    // server.
    http.CustomHeaders = {Q("Cookie: DorivezOZUZud=cnpj=11222333000181&grupo=G1&usuario=u&senha=s;")};
    const QString chave = Q("35120112345678000195550010000004561000004568");
    origem->edt_ChaveAcesso->SetText(chave);
    form->btnPreviewClick(form->btnPreview);
    ASSERT_EQ(abertos.size(), 1);
    EXPECT_TRUE(abertos[0].endsWith(chave + Q(".pdf"))) << abertos[0].toStdString();
    EXPECT_EQ(servidor.Empresa(empresa.cnpj).impressoes, QStringList{Q("nfe|ChaveNota=") + chave + Q("&Url=1")});
    // A file path in the key field never reaches the server.
    origem->edt_ChaveAcesso->SetText(Q("/tmp/notas/../nota.xml"));
    ui.ExpectMessage(mtInformation, Q("O DANFE só pode ser visto de uma nota importada pela chave de acesso."));
    EXPECT_THROW(form->btnPreviewClick(form->btnPreview), EAbort);
    // Both counts are still those of the first click: the refused text led to no request and to no
    // opened file.
    EXPECT_EQ(servidor.Empresa(empresa.cnpj).impressoes.size(), 1);
    EXPECT_EQ(abertos.size(), 1);
}

} // namespace

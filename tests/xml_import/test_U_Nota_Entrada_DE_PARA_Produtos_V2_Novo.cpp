/*
 * Drives the incoming-note import screen with fixture XML against a SQL database and checks its
 * header fields, in-memory datasets, columns and messages. The base fixture seeds one company, two
 * issuers and the tax tables; a test then loads a document, may set the entry date, and confirms a
 * category, which is the step that builds the item rows. Message boxes and modal dialogs are
 * queued on ui before the call that opens them, because that call does not return until they are
 * answered. Tests share fixed codes, so what a test inserts beyond the seed is removed at its end
 * or by its fixture's clean-up. Two derived fixtures add cost distribution data and units,
 * store-rooms and orders.
 */
#include "incoming/xml_import/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo.h"
#include "tests/xml_import/CasosAlmoxarifadoOrdem.h"
#include "core/U_KALDO_Consultas.h"
#include "forms/base/C_PesquisaGlobal.h"
#include "forms/base/C_PesquisaGlobal5.h"
#include "platform/ui/cxGridRobot.h"
#include "forms/base/U_Preview.h"
#include "incoming/xml_import/U_Danfe_Nota_Entrada.h"
#include "incoming/xml_import/U_Nota_Entrada_Detalhe_Item_RegrasImposto.h"
#include "platform/db/MemTable.h"
#include "platform/net/IdHTTP.h"
#include "platform/print/Report.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Formats.h"
#include "platform/sys/Shell.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/ExtEdits.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/cxGrid.h"
#include "tests/support/FakeEdocServer.h"
#include "tests/support/ScreenFixture.h"

#include <QBuffer>
#include <QDomDocument>
#include <QDomElement>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

using namespace vcl;
using namespace kaldo;

namespace {

// The literals hold accented text such as "Manutenção" that is compared with captions, messages
// and database values. Decoding them as UTF-8 keeps those comparisons exact; a Latin-1 decoding
// would split each accented letter into two characters.
QString Q(const char* s) { return QString::fromUtf8(s); }

// Reads a sample document from the source tree, whose root comes from a compile-time macro, so the
// working directory does not matter. A file that does not open is reported by a non-fatal check
// and the test goes on with empty text, so look at that first failure and not at the ones that
// follow it.
QString Fixture(const char* nome) {
    QFile f(QStringLiteral(KALDO_SOURCE_DIR "/tests/xml_import/fixtures/") + QLatin1String(nome));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nome;
    return QString::fromUtf8(f.readAll());
}

// Flattens the titles into one string so that a single comparison covers number, due date, value,
// approval and supplier of every title and their order. A null date or value prints as "-", which
// keeps a missing value apart from 0.00. One title reads "321 07/10/2023 100.00 a0 f17302".
QString Titulos(TDataSet* t) {
    QStringList r;
    // The walk moves the dataset's own cursor and leaves it at the end. A test that reads fields
    // of a title after calling this goes back with First().
    for (t->First(); !t->Eof(); t->Next())
        r << QStringLiteral("%1 %2 %3 a%4 f%5")
                 .arg(t->FieldByName(Q("NumeroDuplicata"))->AsString())
                 .arg(t->FieldByName(Q("DataVencimento"))->IsNull()
                          ? Q("-")
                          : FormatDateTime(Q("dd/mm/yyyy"), t->FieldByName(Q("DataVencimento"))->AsDateTime()))
                 .arg(t->FieldByName(Q("Valor"))->IsNull() ? Q("-") : QString::number(t->FieldByName(Q("Valor"))->AsFloat(), 'f', 2))
                 .arg(t->FieldByName(Q("Aprovado"))->AsInteger())
                 .arg(t->FieldByName(Q("Fornecedor"))->AsInteger());
    return r.join(Q(" | "));
}

// Base fixture for the screen's tests. The form under test and the ui helper that answers dialogs
// come from ScreenTest; this class supplies the rows, the clean-up and the steps that bring a
// document onto the form.
class TelaV2 : public kaldo::test::ScreenTest<TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo> {
protected:
    // The rows refer to one another by code: supplier and carrier carry id_entidade, and the
    // carrier's rule set 173 selects its instalments. The issuer's state is PR and the company's
    // MT, so goods from this issuer are interstate, which the CFOP checks and the tax rules depend
    // on.
    void InsertRows() override {
        // The inserts use fixed keys. Rows left by a run that ended before its TearDown would
        // collide with them, so the clean-up also runs first.
        Limpa();
        Insert(Q("kaldo_fis.empresa"), {{"codigo_empresa", 173}, {"uf", "MT"}, {"razao_social", "Cerealista Kaldo Ltda"},
                                        {"cgc", "11222333000181"}});
        // Entity 17301 is the issuer of the NF-e sample: its cpf_cnpj is the CNPJ the load is
        // expected to read as CNPJEmitente. Entity and supplier deliberately share the code 17301,
        // so codFornec and IdEntidade have the same expected number.
        Insert(Q("kaldo_ven.entidade"), {{"id_entidade", 17301}, {"nome", "Moinho Serra Azul S.A."},
                                         {"cpf_cnpj", "98765432000110"}, {"uf", "PR"}, {"ativa", 1}});
        Insert(Q("kaldo_mat.fornecedor"), {{"codigo_fornecedor", 17301}, {"id_entidade", 17301},
                                           {"razao_social", "Moinho Serra Azul S.A."}, {"cgc", "98765432000110"},
                                           {"uf", "PR"}, {"natureza_estabelecimento", 1}});
        // Entity 17302 issues the CT-e sample and is both a supplier and a carrier. Its
        // simples_nacional flag is what the load shows as "Simples Nacional"; entity 17301 has no
        // such flag and shows "Nulo".
        Insert(Q("kaldo_ven.entidade"), {{"id_entidade", 17302}, {"nome", "Transportes Vale do Iguaçu Ltda"},
                                         {"cpf_cnpj", "55444333000122"}, {"uf", "PR"}, {"ativa", 1}, {"simples_nacional", 1}});
        Insert(Q("kaldo_mat.fornecedor"), {{"codigo_fornecedor", 17302}, {"id_entidade", 17302},
                                           {"razao_social", "Transportes Vale do Iguaçu Ltda"}, {"cgc", "55444333000122"}});
        // The carrier links to rule set 173, which gives its freight an instalment plan. Without
        // this link and the rows below, a freight category would have no percentages to split by.
        Insert(Q("kaldo_ven.transportadora"), {{"sequencial_transportadora", 17302}, {"id_entidade", 17302},
                                               {"razao_social", "Transportes Vale do Iguaçu Ltda"},
                                               {"id_transp_parametros_regras", 173}, {"criterio_aprovacao_parcelas", "S"}});
        // Numbers the instalment keys 17301 to 17303, since it is incremented before use. The
        // percentages add up to 100 and the days count from the document's issue date: 07/10/2023
        // plus 30 days gives 06/11/2023.
        int id = 0;
        for (const auto& [numero, percentual, dias] : {std::tuple{1, 33.33, 30}, {2, 33.33, 60}, {3, 33.34, 90}})
            Insert(Q("kaldo_ven.transp_parametros_parcelas"), {{"id_transp_parametros_parcelas", 17300 + ++id},
                                                                {"id_transp_parametros_regras", 173},
                                                                {"numero", numero},
                                                                {"percentual", percentual},
                                                                {"dias_vencimento", dias}});
        // 17312 and 17315 are ordinary categories, used as a first and a second choice. 17320
        // carries the freight flag, which makes a CT-e's titles follow the carrier's plan.
        Insert(Q("kaldo_mat.categoria_nota_entrada"), {{"sequencial_categoria_entrada", 17312}, {"descricao", "Compras de Insumos"}});
        Insert(Q("kaldo_mat.categoria_nota_entrada"), {{"sequencial_categoria_entrada", 17315}, {"descricao", "Compras Diversas"}});
        Insert(Q("kaldo_mat.categoria_nota_entrada"),
               {{"sequencial_categoria_entrada", 17320}, {"descricao", "Fretes de Compra"}, {"frete", 1}});
        // The configuration table holds this one row, and the tests change it with updates that
        // have no where clause. The start date of the automatic tax rules is left null here, so
        // the rules are off until a test sets it.
        Run(Q("insert into kaldo.config_kaldo (utiliza_fechamento_fin_frete) values (1)"));
        // This stored note has the access key that the CT-e sample cites. The load finds it by
        // that key and takes series, number and issue date for the list of carried documents.
        Insert(Q("kaldo_nfe.nota_fiscal"), {{"id_nota_fiscal", 17301}, {"codigo_empresa", 173}, {"serie", "2"},
                                            {"numero_documento", "4567"}, {"especie", "NFe"},
                                            {"data_emissao", QDateTime(QDate(2023, 10, 5), QTime(9, 15))},
                                            {"chave_acesso", "41231098765432000110550020000045671000045670"}});
        // The entry natures and situations the grid's checks accept (tax type 1 taxed, 2 exempt).
        for (const auto& [codigo, tipo] : {std::pair{1102, "DE"}, {1353, "DE"}, {2102, "FE"}, {2353, "FE"}})
            Insert(Q("kaldo_mat.natureza_operacao"), {{"codigo_natureza_operacao", codigo}, {"tipo_natureza", tipo},
                                                      {"operacao", "E"}, {"nome", QStringLiteral("Natureza %1").arg(codigo)}});
        // Situations come in two widths. An NF-e's is the origin digit followed by the CST, as in
        // "100" for origin 1 and CST 00, while a CT-e has no origin and uses "00", "40" or "90".
        // The tax type decides whether a CT-e row keeps its rate or has it zeroed.
        for (const auto& [c, tipo] : {std::pair{"000", 1}, {"020", 1}, {"040", 2}, {"090", 3}, {"100", 1}, {"00", 1},
                                      {"40", 2}, {"90", 3}})
            Insert(Q("kaldo_fis.situacao_tributaria"),
                   {{"codigo_situacao_tributaria", c}, {"descricao", c}, {"codigo_tipo_tributacao", tipo}});
        // "3" is listed beside "03" because a CT-e parameter stores its IPI situation as the
        // number 3 and the row receives it as "3". Without this entry the IPI check would refuse
        // that row.
        for (const auto& [c, tipo] : {std::pair{"00", 1}, {"02", 2}, {"03", 2}, {"3", 2}})
            Insert(Q("kaldo_fis.situacao_tributaria_ipi"),
                   {{"codigo_situacao_ipi", c}, {"descricao", c}, {"operacao", "E"}, {"codigo_tipo_tributacao", tipo}});
        for (const auto& [c, tipo] : {std::pair{"50", 1}, {"70", 2}})
            Insert(Q("kaldo_fis.situacao_tributaria_pis_cofins"),
                   {{"codigo_situacao_pis_cofins", c}, {"descricao", c}, {"operacao", "E"}, {"codigo_tipo_tributacao", tipo}});
    }
    // The clock source is cleared before the rows go, because the divergence report test freezes
    // it and a fixed date would otherwise reach the tests that follow. The base's own tear-down
    // comes last, as Limpa still has statements to run.
    void TearDown() override {
        SetClockSource({});
        Limpa();
        ScreenTest::TearDown();
    }
    // Deletes by the codes reserved for these tests, referring rows before the rows they refer to,
    // such as instalments, carrier, supplier, entity and then company. kaldo.config_kaldo is
    // emptied whole, and the tax situations and natures are removed by their real codes, so the
    // database must be one kept for tests.
    void Limpa() {
        for (const char* sql :
             {"delete from kaldo_mat.divergencia_xml where codigo_empresa in (173, 174)",
              "delete from kaldo_mat.divergencias_sefaz where codigo_retorno_sefaz between 17300 and 17399",
              "delete from kaldo_nfe.nota_fiscal where id_nota_fiscal = 17301", "delete from kaldo.config_kaldo",
              "delete from kaldo_mat.categoria_nota_entrada where sequencial_categoria_entrada between 17300 and 17399",
              "delete from kaldo_ven.transp_parametros_parcelas where id_transp_parametros_regras = 173",
              "delete from kaldo_ven.transportadora where sequencial_transportadora = 17302",
              "delete from kaldo_mat.fornecedor where codigo_fornecedor between 17300 and 17399",
              "delete from kaldo_ven.entidade where id_entidade between 17300 and 17399",
              "delete from kaldo_fis.empresa where codigo_empresa in (173, 174)",
              "delete from kaldo_mat.natureza_operacao where codigo_natureza_operacao in (1102, 1353, 2102, 2353)",
              "delete from kaldo_fis.situacao_tributaria where codigo_situacao_tributaria in "
              "('000', '020', '040', '090', '100', '00', '40', '90')",
              "delete from kaldo_fis.situacao_tributaria_ipi where codigo_situacao_ipi in ('00', '02', '03', '3')",
              "delete from kaldo_fis.situacao_tributaria_pis_cofins where codigo_situacao_pis_cofins in ('50', '70')"})
            Run(Q(sql));
    }
    // What the creator does, then the load of the show event.
    void Prepara(const QString& texto, const QString& especie) {
        // Sets the company, its state, the kind and the access key that the load relies on. The
        // key is the NF-e's for both kinds of document; a CT-e's own key is read from its XML into
        // ChaveAcessoNFe.
        form->CodigoEmpresa = 173;
        form->UfEmpresa = Q("MT");
        form->nEspecie = especie;
        form->nChaveAcesso = Q("41231098765432000110550020000045671000045670");
        // The text is appended with <<, so the document is closed and its old text cleared first.
        // Some tests load twice on the same form, and without this the second document would be
        // added after the first.
        form->XMLDocument1->SetActive(false);
        form->XMLDocument1->XML().clear();
        form->XMLDocument1->XML() << texto;
        form->ExecutaWS(especie);
    }
    // Runs the load without showing the form. Tests that expect the load to stop call Prepara
    // themselves, so that they can queue the message and wrap only the loading step in
    // EXPECT_THROW.
    void Carrega(const QString& texto, const QString& especie) {
        Prepara(texto, especie);
        form->CarregaDadosNotaFiscal();
    }
    TcxGridColumn* Coluna(const char* campo) {
        return form->cxGrid1DBBandedTableView1->GetColumnByFieldName(QString::fromLatin1(campo));
    }
    // One item row so that the grid's buttons have a line to act on.
    void Linha() {
        // Puts a row in the grid without confirming a category. CfopDe 6102 marks it as an
        // interstate operation, which is what the PARA checks compare with. The material stays
        // empty, and the new row is the current one afterwards.
        form->RxMemoryData->Append();
        form->RxMemoryData->FieldByName(Q("ProdutoDe"))->SetAsString(Q("FT-01"));
        form->RxMemoryData->FieldByName(Q("CfopDe"))->SetAsString(Q("6102"));
        form->RxMemoryData->Post();
    }
};

// Enter and Tab go to the next focusable cell, and Shift with either goes back. The walk is 0 to 1
// with Enter, 1 to 2 with Tab, 2 to 1 with Shift+Tab and 1 to 0 with Shift+Enter.
TEST_F(TelaV2, EnterAndTabMoveToTheNextCellOfTheItemGrid) {
    Carrega(Fixture("nfe_310.xml"), Q("NFE"));
    form->Show();
    Linha();
    TcxGridDBBandedTableView* v = form->cxGrid1DBBandedTableView1;
    // Hidden or unfocusable columns are passed over by the keys, so positions are counted among
    // the focusable ones in display order and not by column index.
    std::vector<TcxGridColumn*> focaveis;
    for (TcxGridColumn* c : v->DisplayColumns())
        if (c->Options()->Focusing()) focaveis.push_back(c);
    // The steps below reach index 2, so fewer than three focusable columns must end the test here,
    // before the vector is read past its end.
    ASSERT_GE(focaveis.size(), 3u);
    const auto clique = vcl::test::ClickCell(ui.robot, v, 0, focaveis[0]);
    ASSERT_TRUE(clique.Ok()) << clique.message.toStdString();
    // One key press and the index in focaveis that must have the focus after it. Each step starts
    // where the one before it ended, so their order matters.
    struct Passo {
        Word tecla;
        TShiftState shift;
        size_t depois;
    };
    for (const Passo& p : {Passo{VK_RETURN, {}, 1}, Passo{VK_TAB, {}, 2}, Passo{VK_TAB, TShiftState(ssShift), 1},
                           Passo{VK_RETURN, TShiftState(ssShift), 0}}) {
        ASSERT_TRUE(ui.robot.PressKey(form->cxGrid1, p.tecla, p.shift).Ok());
        EXPECT_EQ(v->Controller()->FocusedColumn(), focaveis[p.depois]) << p.tecla << " -> " << p.depois;
    }
}

// Amounts are kept as the XML's own text with a decimal point, while the issue date is turned into
// dd/mm/yyyy. The figures agree with one another: products 400.00 less discount 10.00, plus IPI
// 8.00 and other charges 2.50, give the total of 400.50.
TEST_F(TelaV2, AnNFeFillsTheHeaderIssuerTransportAndTitles) {
    Carrega(Fixture("nfe_310.xml"), Q("NFE"));
    EXPECT_EQ(TipoDocumentoXMLV2, Q("NFe"));
    EXPECT_EQ(form->CNPJEmitente, Q("98765432000110"));
    EXPECT_EQ(form->CNPJDestinatario, Q("11222333000181"));
    // For an NF-e the Id keeps its "NFe" prefix in this field, unlike a CT-e, where just the 44
    // digits remain. Code that uses the field has to allow for both forms.
    EXPECT_EQ(form->ChaveAcessoNFe, Q("NFe41231098765432000110550020000045671000045670"));
    EXPECT_EQ(form->DataEmissao, Q("05/10/2023"));
    EXPECT_EQ(form->NumeroNota, Q("4567"));
    EXPECT_EQ(form->Serie, Q("2"));
    EXPECT_EQ(form->Especie, Q("55"));
    EXPECT_EQ(form->ValorTotal, Q("400.50"));
    EXPECT_EQ(form->DespesasAcessorias, Q("2.50"));
    EXPECT_EQ(form->Descontos, Q("10.00"));
    EXPECT_EQ(form->TotalProdutos, Q("400.00"));
    EXPECT_EQ(form->ValorIPINota, Q("8.00"));
    EXPECT_EQ(form->L_Documento->Caption(), Q("4567"));
    EXPECT_EQ(form->L_Valor->Caption(), Q("400.50"));
    EXPECT_EQ(form->L_Remetente->Caption(), Q("Moinho Serra Azul S.A."));
    // Three fields carry the same seeded code by different routes: the supplier twice and the
    // entity once. The supplier is reached through the entity that has the issuer's CNPJ, so a
    // missing entity and a missing supplier fail in different ways, as two tests below show.
    EXPECT_EQ(form->codFornec, 17301);
    EXPECT_EQ(form->codigo_fornecedor, 17301);
    EXPECT_EQ(form->IdEntidade, 17301);
    EXPECT_EQ(form->UF, Q("PR"));
    EXPECT_EQ(form->NaturezaEstabelecimentoDescricao, Q("Distribuidor"));
    EXPECT_EQ(form->EnquadramentoFornecedorDescricao, Q("Nulo"));
    // Two volumes: the second's weights and kind.
    EXPECT_EQ(form->PesoBruto, Q("104.200"));
    EXPECT_EQ(form->PesoLiquido, Q("100.000"));
    EXPECT_EQ(form->EspVol, Q("FARDO"));
    EXPECT_EQ(form->PlacaTransporte, Q("QRS4T56"));
    EXPECT_EQ(form->UFTransportadora, Q("PR"));
    // A date found in the XML fills the field and locks it. Without one the field stays enabled
    // for the user, which EdgesOfLoading checks.
    EXPECT_FALSE(form->edt_DataEmi->Enabled());
    EXPECT_EQ(form->edt_DataEmi->Date(), EncodeDate(2023, 10, 5));
    // The grid's height depends on the kind of document: 262 for an NF-e and 135 for a CT-e, where
    // the titles panel and the referenced documents are visible as well.
    EXPECT_EQ(form->cxGrid1->Height(), 262);
    EXPECT_FALSE(form->pTituloPagar->Visible());
    EXPECT_TRUE(form->btnPreview->Visible());
    EXPECT_TRUE(form->Memo_OrdemCompra->Visible());
    EXPECT_FALSE(form->grpDocReferenciados->Visible());
    EXPECT_TRUE(form->lbPreenchimento->Visible());
    // Loading fills the header and the titles but no item rows; those wait for the category.
    // Confere turns true at the end of a complete load and switches on the checks that run when a
    // PARA field changes.
    EXPECT_TRUE(form->RxMemoryData->IsEmpty());
    EXPECT_TRUE(form->Confere);
    // The two instalments of 200.25 add up to the note's 400.50, and their numbers and dates come
    // from the document. They are unapproved and belong to the issuer's supplier code.
    EXPECT_EQ(Titulos(form->RxMTitulos), Q("001 04/11/2023 200.25 a0 f17301 | 002 04/12/2023 200.25 a0 f17301"));
    // Titulos left the cursor after the last title, so the first one has to be made current before
    // its fields are read. Titles read from an NF-e are numbered from 1.
    form->RxMTitulos->First();
    EXPECT_EQ(form->RxMTitulos->FieldByName(Q("RazaoSocial"))->AsString(), Q("Moinho Serra Azul S.A."));
    EXPECT_EQ(form->RxMTitulos->FieldByName(Q("Sequencial"))->AsInteger(), 1);
}

// Loads the transport document, which fills the same fields as an NF-e but has no products,
// volumes or vehicle. Missing amounts read "0" while a missing plate is an empty string, so
// callers cannot treat the two alike.
TEST_F(TelaV2, ACTeReadsItsKeyFreightTitleAndTheDocumentsItCarries) {
    Carrega(Fixture("cte_200.xml"), Q("CTE"));
    EXPECT_EQ(TipoDocumentoXMLV2, Q("CTe"));
    // An Id of 47 keeps the 44 digits after "CTe".
    EXPECT_EQ(form->ChaveAcessoNFe, Q("41231055444333000122570010000003211000003210"));
    // The kind is held as the fiscal model number: 57 for a CT-e and 55 for an NF-e.
    EXPECT_EQ(form->Especie, Q("57"));
    EXPECT_EQ(form->NumeroNota, Q("321"));
    EXPECT_EQ(form->ValorTotal, Q("100.00"));
    EXPECT_EQ(form->valorServico, Q("100.00"));
    EXPECT_EQ(form->TotalProdutos, Q("0"));
    EXPECT_EQ(form->cMunicipioOrigem, Q("4106902"));
    EXPECT_EQ(form->cMunicipioDestino, Q("5103403"));
    EXPECT_EQ(form->PesoBruto, Q("0"));
    EXPECT_EQ(form->PlacaTransporte, QString());
    EXPECT_EQ(form->EnquadramentoFornecedorDescricao, Q("Simples Nacional"));
    EXPECT_EQ(form->cxGrid1->Height(), 135);
    EXPECT_TRUE(form->pTituloPagar->Visible());
    EXPECT_FALSE(form->btnPreview->Visible());
    EXPECT_TRUE(form->grpDocReferenciados->Visible());
    // No category yet: the fat's value, the note's number and issue date; its "dup" gives none.
    EXPECT_EQ(Titulos(form->RxMTitulos), Q("321 07/10/2023 100.00 a0 f17302"));
    // No freight category is set at this point, so the title did not come from a carrier's plan
    // and the user may still add others by hand.
    EXPECT_TRUE(form->sbInserirTitulo->Enabled());
    // infNF "01" is NF, "04" NFP, "55" nothing; the infNFe found among the company's notes.
    QStringList docs;
    // Each carried document becomes one line, with the access key in brackets so that an empty one
    // is visible. The double space in "55  2 77" is the empty kind of an unknown model, and the
    // one before the last bracket is the value a cited NF-e does not have.
    TDataSet* d = form->RxMemoryDocRelacionados;
    for (d->First(); !d->Eof(); d->Next())
        docs << QStringLiteral("%1 %2 %3 %4 %5 %6 [%7]")
                    .arg(d->FieldByName(Q("Mod"))->AsString(), d->FieldByName(Q("especie"))->AsString(),
                         d->FieldByName(Q("serie"))->AsString(), QString::number(d->FieldByName(Q("Nota"))->AsFloat()),
                         d->FieldByName(Q("DataEmissao"))->AsString(), d->FieldByName(Q("Valor"))->AsString(),
                         d->FieldByName(Q("chaveacesso"))->AsString());
    EXPECT_EQ(docs, (QStringList{Q("01 NF 1 881 02/10/2023 1000.00 []"), Q("04 NFP 3 42 03/10/2023 500.00 []"),
                                 Q("55  2 77 04/10/2023 250.00 []"),
                                 Q("NFe NFe 2 4567 05/10/2023  [41231098765432000110550020000045671000045670]")}));
}

// With a freight category known before the load, the titles follow the carrier's plan at once. The
// service is worth 100.00, so 33.33, 33.33 and 33.34 percent give the same figures as amounts, due
// 30, 60 and 90 days after 07/10/2023.
TEST_F(TelaV2, TheCarriersPlanSplitsTheFreightAndApprovesTheFirst) {
    // The category must be set before Carrega, because the load decides there which source the
    // titles come from. The test above loads without it and gets the single title of the invoice.
    form->SetSeqCategoriaEntrada(17320);
    Carrega(Fixture("cte_200.xml"), Q("CTE"));
    EXPECT_EQ(Titulos(form->RxMTitulos), Q("321 06/11/2023 33.33 a1 f17302 | 321 06/12/2023 33.33 a0 f17302 | "
                                           "321 05/01/2024 33.34 a0 f17302"));
    // Titles that come from the carrier's plan are not open to manual change, so both buttons are
    // off.
    EXPECT_FALSE(form->sbInserirTitulo->Enabled());
    EXPECT_FALSE(form->sbExcluirTitulo->Enabled());
}

// Covers two documents with a part missing. The date is assembled from its pieces, so a missing
// one leaves the two separators "//" and not an empty string.
TEST_F(TelaV2, EdgesOfLoading) {
    QString semData = Fixture("nfe_310.xml");
    semData.replace(Q("<dhEmi>2023-10-05T09:15:00-03:00</dhEmi>"), QString());
    Carrega(semData, Q("NFE"));
    EXPECT_EQ(form->DataEmissao, Q("//"));
    EXPECT_TRUE(form->edt_DataEmi->Enabled());
    EXPECT_TRUE(form->edt_DataEmi->IsEmpty());

    // An NF-e without cobr gives no titles.
    QString semCobr = Fixture("nfe_310.xml");
    // remove takes a start and a length, and the 7 is the length of "</cobr>", so the closing tag
    // goes too and the XML stays well formed. The date is still present in this copy; the billing
    // group alone is missing.
    semCobr.remove(semCobr.indexOf(Q("<cobr>")), semCobr.indexOf(Q("</cobr>")) + 7 - semCobr.indexOf(Q("<cobr>")));
    // The form is the one that loaded the first document, whose billing group was intact. An empty
    // list here therefore also needs the load to clear the titles it finds.
    Carrega(semCobr, Q("NFE"));
    EXPECT_TRUE(form->RxMTitulos->IsEmpty());
}

// The issuer is looked up by the entity's cpf_cnpj. The supplier row keeps its matching cgc in
// this test, and the load still stops, so that column is no fallback.
TEST_F(TelaV2, AnUnknownIssuerStopsTheLoadWithTheHeaderKept) {
    Run(Q("update kaldo_ven.entidade set cpf_cnpj = '00000000000000' where id_entidade = 17301"));
    Prepara(Fixture("nfe_310.xml"), Q("NFE"));
    // The box has to be queued before the load is called, because the load waits for its answer.
    // EAbort is the silent exception of the VCL: the message has been shown and the step is given
    // up without a second one.
    ui.ExpectMessageBox(Q("Entidade não cadastrada"), Q("Importação XML"));
    EXPECT_THROW(form->CarregaDadosNotaFiscal(), EAbort);
    EXPECT_EQ(form->NumeroNota, Q("4567"));
    EXPECT_EQ(form->ValorTotal, Q("400.50"));
    EXPECT_TRUE(form->RxMTitulos->IsEmpty());
    // The header is read before the issuer is looked up and stays filled, but the load did not
    // finish. Confere remains false, so the field checks are still off.
    EXPECT_FALSE(form->Confere);
}

// The entity still exists, so the load passes the issuer step and stops while giving a title its
// supplier. codFornec stays 0, which marks that no supplier was found.
TEST_F(TelaV2, ATitleOfAnEntityThatIsNoSupplierStopsTheLoad) {
    Run(Q("delete from kaldo_mat.fornecedor where codigo_fornecedor = 17301"));
    // The screen's messages begin with nNF, a field that Prepara does not fill. It is set here so
    // that the expected text starts with "4567 - ".
    form->nNF = Q("4567");
    Prepara(Fixture("nfe_310.xml"), Q("NFE"));
    ui.ExpectMessageBox(Q("4567 - Fornecedor não existe!"), Q("Títulos"));
    EXPECT_THROW(form->CarregaDadosNotaFiscal(), EAbort);
    EXPECT_EQ(form->codFornec, 0);
    EXPECT_FALSE(form->Confere);
}

// Writing the supplier code is enough to bring the name; the check runs before Post, so the work
// is done when the field changes and not when the title is saved.
TEST_F(TelaV2, TheSupplierOfATitleRefreshesItsName) {
    Carrega(Fixture("nfe_310.xml"), Q("NFE"));
    form->RxMTitulos->First();
    form->RxMTitulos->Edit();
    form->RxMTitulos->FieldByName(Q("Fornecedor"))->SetAsFloat(17302);
    EXPECT_EQ(form->RxMTitulos->FieldByName(Q("RazaoSocial"))->AsString(), Q("Transportes Vale do Iguaçu Ltda"));
    form->RxMTitulos->Post();
}

// old_Categoria is 0 until a category has been confirmed. The first success stores its code; a
// later one changes the label and leaves the stored code, the field behind SeqCategoriaEntrada and
// the open query on the first.
TEST_F(TelaV2, TheFirstConfirmedCategoryIsKeptAndALaterOneOnlyRelabels) {
    Carrega(Fixture("nfe_310.xml"), Q("NFE"));
    form->edt_Data->SetDate(EncodeDate(2023, 10, 6));
    form->edt_CategoriaEntrada->SetText(Q("17312"));
    form->edt_CategoriaEntradaExit(form->edt_CategoriaEntrada);
    EXPECT_EQ(form->lblCategoria->Caption(), Q("Compras de Insumos"));
    EXPECT_EQ(form->old_Categoria, 17312);
    EXPECT_EQ(form->SeqCategoriaEntrada().toDouble(), 17312);
    // The hint to fill in the category is visible after the load and goes away with the first
    // confirmed one.
    EXPECT_FALSE(form->lbPreenchimento->Visible());
    form->edt_CategoriaEntrada->SetText(Q("17315"));
    form->edt_CategoriaEntradaExit(form->edt_CategoriaEntrada);
    EXPECT_EQ(form->lblCategoria->Caption(), Q("Compras Diversas"));
    EXPECT_EQ(form->old_Categoria, 17312);
    EXPECT_EQ(form->SeqCategoriaEntrada().toDouble(), 17312);
    // The label shows the second category by now, while the lookup query still stands on the
    // first. Code that needs the category in force should read the stored one and not the label.
    EXPECT_EQ(form->q_CategoriaEntrada->FieldByName(Q("Código"))->AsInteger(), 17312);
}

// "0", an empty text and "abc" count as no category: the query is not even opened, no message
// appears and the hint stays. An unknown code such as 17399 is looked up, and then refused with a
// message.
TEST_F(TelaV2, ACategoryOfZeroEmptyOrUnknownLooksNothingUp) {
    Carrega(Fixture("nfe_310.xml"), Q("NFE"));
    form->edt_Data->SetDate(EncodeDate(2023, 10, 6));
    for (const char* texto : {"0", "", "abc"}) {
        form->edt_CategoriaEntrada->SetText(Q(texto));
        form->edt_CategoriaEntradaExit(form->edt_CategoriaEntrada);
        EXPECT_EQ(form->old_Categoria, 0) << texto;
        EXPECT_FALSE(form->q_CategoriaEntrada->Active()) << texto;
        EXPECT_TRUE(form->lbPreenchimento->Visible()) << texto;
    }
    form->nNF = Q("4567");
    form->edt_CategoriaEntrada->SetText(Q("17399"));
    ui.ExpectMessageBox(Q("4567 - Categoria de entrada não cadastrada"), Q(".:: Informação ::."));
    EXPECT_THROW(form->edt_CategoriaEntradaExit(form->edt_CategoriaEntrada), EAbort);
    // A refused code leaves old_Categoria at 0. That is what lets the next exit from the field
    // count as the first confirmation and build the rows.
    EXPECT_EQ(form->old_Categoria, 0);
    // The next exit tries again.
    form->edt_CategoriaEntrada->SetText(Q("17312"));
    form->edt_CategoriaEntradaExit(form->edt_CategoriaEntrada);
    EXPECT_EQ(form->old_Categoria, 17312);
}

// F3 in the field opens the search, and the chosen code is written and confirmed in one go, as the
// stored category shows without an Exit call in the test.
TEST_F(TelaV2, TheCategorySearchFillsTheFieldAndConfirmsIt) {
    Carrega(Fixture("nfe_310.xml"), Q("NFE"));
    // The callback runs while the dialog is open inside the handler below. It moves the dialog's
    // query to the wanted row and presses OK, so the result is the current row's code.
    ui.ExpectModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& p) {
        ASSERT_TRUE(p.Query->Locate(Q("Código"), 17315));
        ui.robot.Click(p.B_OK);
    });
    // The handler takes the key as VCL key events do, by reference, so that it can be changed. It
    // therefore needs a variable and not the constant.
    Word f3 = VK_F3;
    form->edt_CategoriaEntradaKeyDown(form->edt_CategoriaEntrada, f3, TShiftState());
    EXPECT_EQ(form->edt_CategoriaEntrada->Text(), Q("17315"));
    EXPECT_EQ(form->old_Categoria, 17315);
    // Only the button itself searches.
    form->b_PesquisaClick(nullptr);
    // Done holds when the queued dialogs have been used. The search above was the one expected;
    // the click without a sender must not have opened another.
    EXPECT_TRUE(ui.Done());
}

// Decides the rules by whole days. The start is 10:00 on 2024-03-01: 23:59 on 29 February is still
// outside, while midnight of 1 March is inside although it is ten hours earlier than the
// configured time.
TEST_F(TelaV2, TheAutomaticTaxesFollowTheWholeDayOfTheEntryDateAtEachChange) {
    Run(Q("update kaldo.config_kaldo set inicio_imposto_entrada_auto = '2024-03-01 10:00'"));
    Carrega(Fixture("nfe_310.xml"), Q("NFE"));
    struct Caso {
        TDateTime entrada;
        bool automatico;
    } casos[] = {{EncodeDate(2024, 2, 29) + EncodeTime(23, 59, 0, 0), false}, {EncodeDate(2024, 3, 1), true}};
    for (const Caso& c : casos) {
        form->edt_Data->SetDate(c.entrada);
        // The decision is made in the edit's change handler, which the test calls itself after
        // setting the date.
        form->edt_DataPropertiesEditValueChanged(form->edt_Data);
        EXPECT_EQ(form->vImpostoEntradaAutomatico, c.automatico);
        // One flag drives both the viewer button and which columns can be edited, so they have to
        // change together. With the rules in force the PARA values come from them and typing over
        // them is blocked.
        EXPECT_EQ(form->btnVisualizaRegrasImpostos->Visible(), c.automatico);
        // PARA and rates editable only without the rules; DE never.
        EXPECT_EQ(Coluna("CfopPara")->Options()->Editing(), !c.automatico);
        EXPECT_EQ(Coluna("AliquotaCofins")->Options()->Editing(), !c.automatico);
        EXPECT_FALSE(Coluna("IcmsDe")->Options()->Editing());
    }
    // Back before the start: the category exit decides again too.
    form->edt_Data->SetDate(EncodeDate(2024, 2, 10));
    form->edt_CategoriaEntrada->SetText(Q("17312"));
    // Leaving the category field decides again from the date on the screen. The change handler is
    // not called for 10 February, so the flag can have fallen back to false just through this
    // exit.
    form->edt_CategoriaEntradaExit(form->edt_CategoriaEntrada);
    EXPECT_FALSE(form->vImpostoEntradaAutomatico);
    EXPECT_FALSE(form->btnVisualizaRegrasImpostos->Visible());
    // No start configured: never.
    Run(Q("update kaldo.config_kaldo set inicio_imposto_entrada_auto = null"));
    form->edt_Data->SetDate(EncodeDate(2030, 1, 1));
    form->edt_DataPropertiesEditValueChanged(form->edt_Data);
    EXPECT_FALSE(form->vImpostoEntradaAutomatico);
}

// The rules and the kind of document restrict the searches separately: the rules stop the tax
// buttons, and the kind of document decides whether F3 does anything.
TEST_F(TelaV2, ThePARASearchesAreInertWithTheRulesAndF3ActsOnlyOnAnNFe) {
    Run(Q("update kaldo.config_kaldo set inicio_imposto_entrada_auto = '2024-03-01'"));
    Carrega(Fixture("cte_200.xml"), Q("CTE"));
    Linha();
    // A CT-e row: F3 does nothing (no search is expected).
    form->cxGrid1DBBandedTableView1->Controller()->SetFocusedColumn(Coluna("CfopPara"));
    Word f3 = VK_F3;
    // The focused column is CfopPara, which does have a search. The lack of a dialog is therefore
    // due to the CT-e and not to the column.
    form->cxGrid1DBBandedTableView1EditKeyDown(form->cxGrid1DBBandedTableView1, f3, TShiftState());
    // With the rules in force the PARA buttons stop, the store-room one does not.
    form->edt_Data->SetDate(EncodeDate(2024, 3, 5));
    form->edt_DataPropertiesEditValueChanged(form->edt_Data);
    ASSERT_TRUE(form->vImpostoEntradaAutomatico);
    for (const char* c : {"CfopPara", "IcmsPara", "IpiPara", "CofinsPara"})
        form->cxGrid1DBBandedTableView1->UserClickButton(0, Coluna(c));
    EXPECT_TRUE(ui.Done());
    // Without the rules the ICMS button searches and writes the choice.
    Run(Q("update kaldo.config_kaldo set inicio_imposto_entrada_auto = null"));
    // The date itself did not change, but the handler reads the configuration again and finds no
    // start, so the buttons work for the next step.
    form->edt_DataPropertiesEditValueChanged(form->edt_Data);
    Run(Q("insert into kaldo_fis.situacao_tributaria (codigo_situacao_tributaria, descricao) values ('17X', 'Situação 17X') "
          "on conflict do nothing"));
    ui.ExpectModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& p) {
        ASSERT_TRUE(p.Query->Locate(Q("Código"), Q("17X")));
        ui.robot.Click(p.B_OK);
    });
    // The click goes through the grid's view, as a user's would, and the column tells the handler
    // which search to open.
    form->cxGrid1DBBandedTableView1->UserClickButton(0, Coluna("IcmsPara"));
    EXPECT_EQ(form->RxMemoryData->FieldByName(Q("IcmsPara"))->AsString(), Q("17X"));
    // The choice is written and posted by the handler. A caller that wants to change the row
    // further has to call Edit first.
    EXPECT_EQ(form->RxMemoryData->State(), dsBrowse);
    Run(Q("delete from kaldo_fis.situacao_tributaria where codigo_situacao_tributaria = '17X'"));
}

// Choosing a material fills the row's code and its direct-application flag. The flag shows or
// hides the cost distribution group, so material 173001 with 1 shows it and 173002 with 0 hides it
// again.
TEST_F(TelaV2, TheMaterialSearchKeepsTheOrdersBoundAndShowsTheDistributionOfADirectMaterial) {
    Carrega(Fixture("nfe_310.xml"), Q("NFE"));
    Linha();
    Run(Q("insert into kaldo_mat.material (codigo_material, nome, situacao, aplicacao_direta) values "
          "(173001, 'Farinha especial', 'D', 1), (173002, 'Fubá', 'D', 0)"));
    // An order text that would break a statement it were spliced into.
    form->Memo_OrdemCompra->Lines()->Add(Q("2023/118') OR ('1'='1"));
    QStringList vistos;
    ui.ExpectModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& p) {
        // The search may list other materials of the database, so just the codes of this test are
        // collected. They are sorted before the comparison because their order is checked in
        // another test.
        for (p.Query->First(); !p.Query->Eof(); p.Query->Next())
            if (p.Query->Fields().Fields(0)->AsString().startsWith(Q("1730"))) vistos << p.Query->Fields().Fields(0)->AsString();
        ASSERT_TRUE(p.Query->Locate(Q("Código"), 173001));
        ui.robot.Click(p.B_OK);
    });
    form->cxGrid1DBBandedTableView1Column2PropertiesButtonClick(form->cxGrid1DBBandedTableView1, 0);
    vistos.sort();
    // Both materials are listed in spite of the quotes in the order text, which shows that the
    // text reaches the query as a value and does not alter its conditions.
    EXPECT_EQ(vistos, (QStringList{Q("173001"), Q("173002")}));
    EXPECT_EQ(form->RxMemoryData->FieldByName(Q("ProdutoPara"))->AsString(), Q("173001"));
    EXPECT_EQ(form->RxMemoryData->FieldByName(Q("AplicacaoDireta"))->AsInteger(), 1);
    EXPECT_TRUE(form->GBDistribuicao->Visible());
    // The distribution lines are filtered to those of the current item. Code that needs the lines
    // of the other items has to lift the filter first.
    EXPECT_TRUE(form->RxMDistribuicaoCusto->Filtered());
    form->RxMemoryData->Post();
    ui.ExpectModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& p) {
        ASSERT_TRUE(p.Query->Locate(Q("Código"), 173002));
        ui.robot.Click(p.B_OK);
    });
    form->cxGrid1DBBandedTableView1Column2PropertiesButtonClick(form->cxGrid1DBBandedTableView1, 0);
    EXPECT_EQ(form->RxMemoryData->FieldByName(Q("AplicacaoDireta"))->AsInteger(), 0);
    EXPECT_FALSE(form->GBDistribuicao->Visible());
    form->RxMemoryData->Post();
    Run(Q("delete from kaldo_mat.material where codigo_material in (173001, 173002)"));
}

// Runs a table of cases from the shared header: the text of the listed orders and the material's
// own flag go in, and the store-room and direct-application flag of the line come out. The rows
// they need come from the same header and are removed at the end.
TEST_F(TelaV2, ALinesStoreRoomAndDirectApplicationFollowTheListedOrders) {
    namespace ao = kaldo::test::almoxarifado_ordem;
    Carrega(Fixture("nfe_310.xml"), Q("NFE"));
    Linha();
    for (const QString& sql : ao::Dados(173)) Run(sql);
    TRxMemoryData* l = form->RxMemoryData;
    for (const ao::Caso& c : ao::Casos()) {
        SCOPED_TRACE(c.nome);
        Run(QStringLiteral("update kaldo_mat.material set aplicacao_direta = %1 where codigo_material = %2")
                .arg(c.materialDireta)
                .arg(ao::kMaterial));
        form->Memo_OrdemCompra->Lines()->SetText(Q(c.ordem));
        l->Edit();
        // The cases use one material, so the field is emptied before it is filled again. This way
        // every case assigns it to a field without a value, and the line is resolved under the new
        // order text.
        l->FieldByName(Q("ProdutoPara"))->Clear();
        l->FieldByName(Q("ProdutoPara"))->SetAsString(QString::number(ao::kMaterial));
        // Resolving the material may already have posted the row. Post is called just when the row
        // is still being edited.
        if (l->State() != dsBrowse) l->Post();
        EXPECT_EQ(l->FieldByName(Q("AplicacaoDireta"))->AsInteger(), c.direta);
        EXPECT_EQ(l->FieldByName(Q("CodigoAlmoxarifado"))->AsFloat(), c.almoxarifado);
    }
    form->Memo_OrdemCompra->Lines()->Clear();
    for (const QString& sql : ao::Limpa()) Run(sql);
}

// The material's own flag is 0, so a 1 on the row must come from the order. For 2023/901 the path
// is order, process 2023/77, request 173901 of type 2. For 2023/902 process 78 has no request and
// the material's 0 remains.
TEST_F(TelaV2, TheMaterialSearchFindsTheOrdersType2RequestByItsPurchaseProcess) {
    Carrega(Fixture("nfe_310.xml"), Q("NFE"));
    Linha();
    form->RxMemoryData->Edit();
    // The row's value equals the valor_total of 100 on both order items, and codFornec below is
    // the supplier of both orders. That leaves the process as the difference between the two
    // cases.
    form->RxMemoryData->FieldByName(Q("ProdutoValor"))->SetAsFloat(100);
    form->RxMemoryData->Post();
    form->codFornec = 17391;
    // Order 901's process 2023/77 has a type-2 request its item does not name (it names a type-1 one);
    // order 902's item names a type-2 request of another process, and its own process 2023/78 has none.
    for (const char* sql :
         {"insert into kaldo_mat.material (codigo_material, nome, situacao, aplicacao_direta) values (173002, 'Fubá', 'D', 0)",
          "insert into kaldo_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra, numero_ordem, codigo_fornecedor, "
          "ano_processo, numero_processo) values (2023, 901, '2023/901', 17391, 2023, 77), (2023, 902, '2023/902', 17391, 2023, 78)",
          "insert into kaldo_mat.solicitacao_compra (id_solicitacao_compra, tipo, ano_processo, numero_processo, id_item_compra) "
          "values (173901, 2, 2023, 77, null), (173902, 2, 2023, 99, 173902), (173903, 1, 2023, 77, 173901)",
          "update kaldo_mat.solicitacao_compra set codigo_empenho = 173901 where id_solicitacao_compra in (173902, 173903)",
          "insert into kaldo_ger.empenho (codigo_empenho, descricao) values (173901, 'Obras')",
          "insert into kaldo_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao) values "
          "(173901, 173, '173901', 'Obras')",
          "insert into kaldo_mat.item_compra (id_item_compra, ano_ordem_compra, numero_ordem_compra, codigo_material, "
          "valor_total, codigo_empenho) values (173901, 2023, 901, 173002, 100, 173901), "
          "(173902, 2023, 902, 173002, 100, 173901)"})
        Run(Q(sql));
    struct Caso {
        const char* ordem;
        int direta;
    };
    for (const Caso& c : {Caso{"2023/901", 1}, Caso{"2023/902", 0}}) {
        SCOPED_TRACE(c.ordem);
        form->Memo_OrdemCompra->Lines()->SetText(Q(c.ordem));
        // The order goes into the memo and into this dataset. Confirming a category would have
        // filled the dataset; here the test adds the line itself, and empties it after the case so
        // that 2023/901 does not take part in the second one.
        form->RxMemoryOrdemCompra->Append();
        form->RxMemoryOrdemCompra->FieldByName(Q("NUMERO_ORDEM_COMPRA"))->SetAsString(Q(c.ordem));
        form->RxMemoryOrdemCompra->Post();
        ui.ExpectModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& p) {
            ASSERT_TRUE(p.Query->Locate(Q("Código"), 173002));
            ui.robot.Click(p.B_OK);
        });
        form->cxGrid1DBBandedTableView1Column2PropertiesButtonClick(form->cxGrid1DBBandedTableView1, 0);
        EXPECT_EQ(form->RxMemoryData->FieldByName(Q("AplicacaoDireta"))->AsInteger(), c.direta);
        if (form->RxMemoryData->State() != dsBrowse) form->RxMemoryData->Post();
        form->RxMemoryOrdemCompra->EmptyTable();
    }
    for (const char* sql : {"delete from kaldo_mat.item_compra where id_item_compra in (173901, 173902)",
                            "delete from kaldo_mat.solicitacao_compra where id_solicitacao_compra in (173901, 173902, 173903)",
                            "delete from kaldo_mat.ordem_compra where ano_ordem_compra = 2023 and numero_ordem_compra in (901, 902)",
                            "delete from kaldo_fis.conta_contabil where codigo_conta_contabil = 173901",
                            "delete from kaldo_ger.empenho where codigo_empenho = 173901",
                            "delete from kaldo_mat.material where codigo_material = 173002"})
        Run(Q(sql));
}

// 173002 would come after 173001 by code. It is first because an item of the listed order 2023/119
// names it, and the extra column tells which order that was.
TEST_F(TelaV2, TheMaterialSearchListsTheOrdersItemsFirst) {
    Carrega(Fixture("nfe_310.xml"), Q("NFE"));
    Linha();
    Run(Q("insert into kaldo_mat.material (codigo_material, nome, situacao, aplicacao_direta) values "
          "(173001, 'Farinha especial', 'D', 0), (173002, 'Fubá', 'D', 0)"));
    Insert(Q("kaldo_mat.item_compra"), {{"id_item_compra", 17390}, {"ano_ordem_compra", 2023},
                                        {"numero_ordem_compra", 119}, {"codigo_material", 173002},
                                        {"quantidade", 10}, {"valor_unitario", 5}});
    form->Memo_OrdemCompra->Lines()->Add(Q("2023/119"));
    ui.ExpectModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& p) {
        p.Query->First();
        EXPECT_EQ(p.Query->FieldByName(Q("Código"))->AsString(), Q("173002"));
        EXPECT_EQ(p.Query->FieldByName(Q("Ordem Compra"))->AsString(), Q("2023/119"));
        ui.robot.Click(p.B_Cancela);
    });
    // Search kind 0 is the material search. A cancelled dialog gives back an empty string, which
    // is the same answer as for a kind that does not exist.
    EXPECT_EQ(form->abrePesquisa(0), QString());
    Run(Q("delete from kaldo_mat.item_compra where id_item_compra = 17390"));
    Run(Q("delete from kaldo_mat.material where codigo_material in (173001, 173002)"));
}

// Traces the cost object search. The row's code 17390 matches the text of conta for company 173,
// that row's key is 17391, and the objects linked to 17391 are 17391 and 17393. 17390 is therefore
// not the key of the account.
TEST_F(TelaV2, TheCostObjectSearchTakesTheObjectsOfTheCommitmentsLedgerAccount) {
    // The ledger account of commitment 17390 for the company is account 17391; it names two objects.
    for (const char* sql : {
             "insert into kaldo_ger.objeto_custo (codigo_objeto_custo, descricao, ativo) values "
             "(17391, 'Caminhão 7', 1), (17392, 'Caminhão 8', 1), (17393, 'Trator', 1)",
             "insert into kaldo_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao) values "
             "(17391, 173, '17390', 'Manutenção')",
             "insert into kaldo_fis.conta_contabil_objeto_custo (codigo_conta_contabil, codigo_objeto_custo) values "
             "(17391, 17391), (17391, 17393)",
             "insert into kaldo_rh.funcionario (username, codigo_funcionario, nome) select lower(session_user), 17391, "
             "'Quem importa'",
             "insert into kaldo_ger.objeto_custo_funcionario (codigo_objeto_custo, codigo_funcionario) values "
             "(17391, 17391), (17392, 17391), (17393, 17391)"})
        Run(Q(sql));
    Carrega(Fixture("nfe_310.xml"), Q("NFE"));
    // The row is just opened, not posted: the search reads the account from the row being edited.
    // Cancel drops it later, so no check for a saved line runs.
    form->RxMDistribuicaoCusto->Append();
    form->RxMDistribuicaoCusto->FieldByName(Q("CodigoContaContabil"))->SetAsFloat(17390);
    QStringList objetos;
    ui.ExpectModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& p) {
        for (p.Query->First(); !p.Query->Eof(); p.Query->Next()) objetos << p.Query->Fields().Fields(0)->AsString();
        ui.robot.Click(p.B_Cancela);
    });
    EXPECT_EQ(form->abrePesquisa(9), QString());
    // The database user is linked to an employee who has all three objects. 17392 is thus missing
    // because the account does not name it, not because the user lacks it.
    EXPECT_EQ(objetos, (QStringList{Q("17391"), Q("17393")}));
    form->RxMDistribuicaoCusto->Cancel();
    for (const char* sql : {"delete from kaldo_ger.objeto_custo_funcionario where codigo_funcionario = 17391",
                            "delete from kaldo_rh.funcionario where codigo_funcionario = 17391",
                            "delete from kaldo_fis.conta_contabil_objeto_custo where codigo_conta_contabil = 17391",
                            "delete from kaldo_fis.conta_contabil where codigo_conta_contabil = 17391",
                            "delete from kaldo_ger.objeto_custo where codigo_objeto_custo between 17391 and 17393"})
        Run(Q(sql));
}

// The kinds just above and below the known range give an empty string without a dialog or an
// exception.
TEST_F(TelaV2, TheSearchKindsOutsideTheTableGiveNothing) {
    Carrega(Fixture("nfe_310.xml"), Q("NFE"));
    EXPECT_EQ(form->abrePesquisa(10), QString());
    EXPECT_EQ(form->abrePesquisa(-1), QString());
    EXPECT_TRUE(ui.Done());
}

// Prints through the client that ClienteDocumentosLista hands out, with a local server in place of
// the real service. The server keeps the requests it got, which shows what the screen sent.
TEST_F(TelaV2, TheDanfeGoesThroughTheListsClientWithTheScreensKey) {
    kaldo::test::FakeEdocServer servidor;
    ASSERT_TRUE(servidor.Start());
    kaldo::test::FakeEdocEmpresa empresa;
    empresa.cnpj = Q("11222333000181");
    empresa.grupo = Q("G1");
    empresa.usuario = Q("u");
    empresa.senha = Q("s");
    servidor.AddEmpresa(empresa);
    TIdHTTP http;
    http.Request.ContentType = Q("text/html");
    http.Request.ContentLanguage = Q("pt-br");
    http.Request.ContentEncoding = Q("UFT-8");
    http.Request.Accept = Q("*/*");
    // The cookie carries the same company and login that were registered on the fake server, which
    // is how the request is matched to that company.
    http.CustomHeaders = {Q("Cookie: DorivezOZUZud=cnpj=11222333000181&grupo=G1&usuario=u&senha=s;")};
    const QString endereco = QStringLiteral("http://127.0.0.1:%1").arg(servidor.Port());
    // The client points at the local http object and captures the address by reference. The
    // function has to be taken away again before these locals end, and a screen used after that
    // must not find it.
    ClienteDocumentosLista() = [&] { return TClienteDocumentos{&http, endereco}; };
    QStringList abertos;
    // The launcher replaces the opening of a file in an outside program. It notes path and
    // arguments and answers true, so the screen goes on as if the viewer had started.
    SetShellLauncher([&](const QString& p, const QStringList& a) {
        abertos << p + QLatin1Char(' ') + a.join(QLatin1Char(' '));
        return true;
    });
    Carrega(Fixture("nfe_310.xml"), Q("NFE"));
    form->btnPreviewClick(form->btnPreview);
    ClienteDocumentosLista() = nullptr;
    SetShellLauncher(nullptr);
    // The request holds the form's nChaveAcesso, set by Prepara, without the "NFe" prefix that
    // ChaveAcessoNFe has. A single entry also shows that one click prints once.
    EXPECT_EQ(servidor.Empresa(empresa.cnpj).impressoes,
              QStringList{Q("nfe|ChaveNota=41231098765432000110550020000045671000045670&Url=1")});
    ASSERT_EQ(abertos.size(), 1);
    EXPECT_TRUE(abertos[0].endsWith(Q("41231098765432000110550020000045671000045670.pdf")));
    // A key that is no key is refused before any request.
    form->nChaveAcesso = Q("4123109876543200011055002000004567100004567X");
    ClienteDocumentosLista() = [&] { return TClienteDocumentos{&http, endereco}; };
    EXPECT_THROW(form->btnPreviewClick(form->btnPreview), Exception);
    ClienteDocumentosLista() = nullptr;
    // The count is still the one of the first print, so the exception came before the server was
    // reached.
    EXPECT_EQ(servidor.Empresa(empresa.cnpj).impressoes.size(), 1);
}

// The report takes the rows of the current day for the form's company. The midnight row of 9
// October is in, the one of 23:59 on the day before is out, and so is the row of company 174.
TEST_F(TelaV2, TheDivergenceReportListsTodaysRowsOfTheCompanyWithLogoAndUser) {
    // Fixes today at 9 October 2023, 16:00. Without it the selection by day would depend on when
    // the test runs. TearDown removes it.
    SetClockSource([] { return EncodeDate(2023, 10, 9) + EncodeTime(16, 0, 0, 0); });
    Insert(Q("kaldo_mat.divergencias_sefaz"), {{"codigo_retorno_sefaz", 17301}, {"descricao_sefaz", "Valor do ICMS diverge"}});
    Insert(Q("kaldo_mat.divergencias_sefaz"), {{"codigo_retorno_sefaz", 17302}, {"descricao_sefaz", "CFOP não confere"}});
    const char* chave = "41231098765432000110550020000045671000045670";
    int id = 17300;
    // Adds one divergence with the next key from 17301 on. The key, the user and the note's access
    // key stay the same kind of value, so the rows differ in code, time and company.
    auto linha = [&](int codigo, QDateTime quando, int empresa) {
        Insert(Q("kaldo_mat.divergencia_xml"), {{"id_divergencia_xml", ++id}, {"codigo_empresa", empresa}, {"chave_nfe", chave},
                                                {"codigo_retorno_sefaz", codigo}, {"data_importacao", quando},
                                                {"usuario_importacao", "MARIA"}});
    };
    // Today at any hour, yesterday, and another company's row of today.
    linha(17301, QDateTime(QDate(2023, 10, 9), QTime(8, 30)), 173);
    linha(17302, QDateTime(QDate(2023, 10, 9), QTime(0, 0)), 173);
    linha(17302, QDateTime(QDate(2023, 10, 8), QTime(23, 59)), 173);
    Insert(Q("kaldo_fis.empresa"), {{"codigo_empresa", 174}, {"razao_social", "Outra Empresa"}});
    linha(17301, QDateTime(QDate(2023, 10, 9), QTime(9, 0)), 174);
    // Builds a small picture in memory and stores it as the company's logo, so no image file is
    // needed. The PNG bytes travel as hex text because the statement is a string, and decode turns
    // them back.
    QImage logo(40, 20, QImage::Format_RGB32);
    logo.fill(Qt::blue);
    QByteArray png;
    QBuffer b(&png);
    // The buffer must be open for writing before save, which writes the picture through it into
    // png.
    b.open(QIODevice::WriteOnly);
    logo.save(&b, "PNG");
    Run(QStringLiteral("update kaldo_fis.empresa set logotipo = decode('%1', 'hex') where codigo_empresa = 173")
            .arg(QString::fromLatin1(png.toHex())));
    // The company is set for the database session as well as on the form. Both are 173 here.
    Run(Q("select kaldo_pkg_kaldo.set_empresa(173)"));
    form->CodigoEmpresa = 173;
    ui.ExpectModal<TF_Preview>([&](TF_Preview& p) {
        const TReportDocument& doc = form->ppRDivergencia->Document();
        // Stops the callback if the report has another number of pages, because the checks below
        // read Pages[0].
        ASSERT_EQ(doc.Pages.size(), 1u);
        QStringList codigos;
        for (const TDisplayItem* i : doc.Pages[0].FindAll(Q("ppCODIGO_RETORNO_SEFAZ"))) codigos << i->Text;
        // The 00:00 row with 17302 comes before the 08:30 row with 17301, although it was inserted
        // later.
        EXPECT_EQ(codigos, (QStringList{Q("17302"), Q("17301")}));
        const QStringList textos = doc.Pages[0].Texts();
        EXPECT_TRUE(textos.contains(Q("RELATÓRIO DE DIVERGENCIAS DA IMPORTAÇÃO DO XML DA NFe - ENTRADA")));
        EXPECT_TRUE(textos.contains(Q("Cerealista Kaldo Ltda")));
        EXPECT_TRUE(textos.contains(Q("CFOP não confere")));
        EXPECT_TRUE(textos.contains(Q("09/10/2023")));
        EXPECT_TRUE(textos.contains(Q("Sistemas Corporativos - KALDO")));
        EXPECT_TRUE(textos.contains(Q("Usuário: ") + UsuarioAtual()));
        EXPECT_FALSE(form->ppImageLogo->Picture().isNull());
        ui.robot.Click(p.B_Sair);
    });
    form->B_NovoClick(form->B_Novo);
    EXPECT_EQ(form->ppImageLogo->Tag(), 1);
    // The global pointer to the preview is null again once the dialog has closed, so nothing can
    // reach the closed preview through it.
    EXPECT_EQ(F_Preview, nullptr);
}

// The show handler does the load that Carrega does by hand elsewhere, and also sets the caption
// and maximises the window. Prepara is used here so that the document is not loaded beforehand.
TEST_F(TelaV2, ShowingLoadsAndTheRuleViewerOpensOnTheRowsRules) {
    Prepara(Fixture("nfe_310.xml"), Q("NFE"));
    form->FormShow(form);
    EXPECT_TRUE(form->Confere);
    EXPECT_EQ(form->L_Documento->Caption(), Q("4567"));
    EXPECT_EQ(form->Caption(), Q("Importação de XML CTe 2.00 e NFe 3.10"));
    EXPECT_EQ(form->WindowState(), wsMaximized);
    form->btnVisualizaRegrasImpostosClick(nullptr);   // no row: nothing
    // The viewer works on the current row. The row gets the key of an ICMS rule, and with that the
    // same click that did nothing on an empty grid opens the dialog.
    Linha();
    form->RxMemoryData->Edit();
    form->RxMemoryData->FieldByName(Q("id_parametro_imp_ent_ICMS"))->SetAsFloat(17391);
    form->RxMemoryData->Post();
    ui.ExpectModal<TF_Nota_Entrada_Detalhe_Item_RegrasImposto>(
        [&](TF_Nota_Entrada_Detalhe_Item_RegrasImposto& f) { ui.robot.Click(f.btnSair); });
    form->btnVisualizaRegrasImpostosClick(form->btnVisualizaRegrasImpostos);
    EXPECT_TRUE(ui.Done());
}

// The first item's net value of 92.50 equals 100.00 less the discount of 10.00 plus 2.50 of other
// charges. The 7.00 of freight added to the XML is in its own field and not in the net value.
TEST_F(TelaV2, TheFirstCategoryBuildsOneRowPerItemWithTheDocumentsValuesAndTheSuppliersMemory) {
    Run(Q("insert into kaldo_mat.material (codigo_material, nome, situacao, id_classificacao_fiscal) values "
          "(173101, 'Farinha de trigo tipo 1', 'D', 1731)"));
    // This link is the supplier's memory: supplier 17301 calls material 173101 "FT-01". Item 1 has
    // that code and gets its material filled in; the codes FT-02 and FT-03 are unknown and leave
    // the field empty.
    Run(Q("insert into kaldo_mat.material_fornecedor (codigo_material, codigo_fornecedor, codigo_material_fornecedor) "
          "values (173101, 17301, 'FT-01')"));
    // The flag belongs to the category and reaches the form as calcula_qtd. It needs no reset,
    // since the clean-up deletes the category.
    Run(Q("update kaldo_mat.categoria_nota_entrada set informar_qtde_aux_mov_estoque = 1 "
          "where sequencial_categoria_entrada = 17312"));
    // Freight on the first item, and its PIS situation other than its COFINS one.
    QString texto = Fixture("nfe_310.xml");
    texto.replace(Q("<vDesc>10.00</vDesc>"), Q("<vFrete>7.00</vFrete><vDesc>10.00</vDesc>"));
    texto.replace(Q("<PISAliq><CST>01</CST>"), Q("<PISAliq><CST>02</CST>"));
    Carrega(texto, Q("NFE"));
    form->edt_Data->SetDate(EncodeDate(2023, 10, 6));
    // A category that reads as 0 builds nothing.
    form->edt_CategoriaEntrada->SetText(Q("0"));
    form->buscaDeParaCategoria();
    EXPECT_TRUE(form->RxMemoryData->IsEmpty());
    form->edt_CategoriaEntrada->SetText(Q("17312"));
    form->edt_CategoriaEntradaExit(form->edt_CategoriaEntrada);
    EXPECT_EQ(form->calcula_qtd, 1);
    QStringList linhas;
    TDataSet* l = form->RxMemoryData;
    for (l->First(); !l->Eof(); l->Next())
        linhas << QStringLiteral("%1 %2 %3 %4 %5 %6 %7 [%8] %9 %10")
                      .arg(l->FieldByName(Q("id_item"))->AsInteger())
                      .arg(l->FieldByName(Q("ProdutoDe"))->AsString(), l->FieldByName(Q("UnidadeMedida"))->AsString())
                      .arg(l->FieldByName(Q("ProdutoQtde"))->AsFloat())
                      .arg(QString::number(l->FieldByName(Q("ProdutoValor"))->AsFloat(), 'f', 2),
                           QString::number(l->FieldByName(Q("ProdutoValorLiquido"))->AsFloat(), 'f', 2),
                           l->FieldByName(Q("CfopDe"))->AsString(), l->FieldByName(Q("ProdutoPara"))->AsString(),
                           l->FieldByName(Q("CofinsDe"))->AsString(),
                           QString::number(l->FieldByName(Q("ValorFrete"))->AsFloat(), 'f', 2));
    // Item 1's CofinsDe shows 02, the PIS situation put into the XML above, because the PIS is
    // read after the COFINS and fills the same column. The category's translation looks up the
    // COFINS situation instead, which a later test covers.
    EXPECT_EQ(linhas, (QStringList{Q("1 FT-01 SC 40 100.00 92.50 6102 [173101] 02 7.00"),
                                   Q("2 FT-02 FD 10 200.00 200.00 6102 [] 07 0.00"),
                                   Q("3 FT-03 UN 50 100.00 100.00 6102 [] 06 0.00")}));
    // The last item's memory: none, so no classification; its COFINS read before its PIS.
    EXPECT_EQ(form->IdClassificacaoFiscal, 0);
    EXPECT_EQ(form->CstCOFINS, Q("06"));
    EXPECT_EQ(form->CstPIS, Q("06"));
    // One item quotes an order, so there is one order row. It keeps the reference as the XML has
    // it.
    ASSERT_EQ(form->RxMemoryOrdemCompra->RecordCount(), 1);
    form->RxMemoryOrdemCompra->First();
    EXPECT_EQ(form->RxMemoryOrdemCompra->FieldByName(Q("NUMERO_ORDEM_COMPRA"))->AsString(), Q("2023/118"));
    // Another category afterwards keeps the rows.
    form->edt_CategoriaEntrada->SetText(Q("17315"));
    form->edt_CategoriaEntradaExit(form->edt_CategoriaEntrada);
    // Rows the user may have edited are not rebuilt when the category changes afterwards.
    EXPECT_EQ(form->RxMemoryData->RecordCount(), 3);
    EXPECT_EQ(form->RxMemoryOrdemCompra->RecordCount(), 1);
    Run(Q("delete from kaldo_mat.material_fornecedor where codigo_material = 173101"));
    Run(Q("delete from kaldo_mat.material where codigo_material = 173101"));
}

// Every item needs an ICMS, an IPI and a PIS/COFINS rule. Item 1 finds its ICMS rule by
// classification 1731, and item 2 has no material and no classification, so it finds none and the
// whole build is undone.
TEST_F(TelaV2, TheRulesGiveThePARASideAndAMissingOneEmptiesTheGridForTheNextConfirmation) {
    Run(Q("update kaldo.config_kaldo set inicio_imposto_entrada_auto = '2024-03-01'"));
    Run(Q("insert into kaldo_mat.material (codigo_material, nome, situacao, id_classificacao_fiscal) values "
          "(173101, 'Farinha de trigo tipo 1', 'D', 1731)"));
    Run(Q("insert into kaldo_mat.material_fornecedor (codigo_material, codigo_fornecedor, codigo_material_fornecedor) "
          "values (173101, 17301, 'FT-01')"));
    // ICMS only for the classified material; IPI and PIS/COFINS for every item.
    auto icms = [&](int id, Variant classificacao, const char* situacao, Variant reducao) {
        Insert(Q("kaldo_fis.parametro_imp_ent_icms"),
               {{"id_parametro_imp_ent_icms", id}, {"sequencial_categoria_entrada", 17312}, {"uf_origem", "PR"},
                {"uf_destino", "MT"}, {"natureza_estabelecimento", 1}, {"id_classificacao_fiscal", classificacao},
                {"codigo_natureza_operacao", 2102}, {"codigo_situacao_tributaria", situacao}, {"aliquota", 7},
                {"aliquota_reducao", reducao}, {"usuario_criacao", "KALDO_DEMO"},
                {"data_criacao", QDateTime(QDate(2024, 1, 2), QTime(9, 30))}});
    };
    icms(17301, 1731, "020", 33.33);
    Insert(Q("kaldo_fis.parametro_imp_ent_ipi"), {{"id_parametro_imp_ent_ipi", 17301}, {"sequencial_categoria_entrada", 17312},
                                                  {"codigo_situacao_tributaria", "03"}, {"aliquota", 0}});
    Insert(Q("kaldo_fis.parametro_imp_ent_piscofins"),
           {{"id_parametro_imp_ent_piscofins", 17301}, {"sequencial_categoria_entrada", 17312},
            {"codigo_situacao_tributaria", "50"}, {"aliquota_pis", 1.65}, {"aliquota_cofins", 7.6}});
    Carrega(Fixture("nfe_310.xml"), Q("NFE"));
    form->edt_Data->SetDate(EncodeDate(2024, 3, 5));
    form->edt_DataPropertiesEditValueChanged(form->edt_Data);
    ASSERT_TRUE(form->vImpostoEntradaAutomatico);
    form->edt_CategoriaEntrada->SetText(Q("17312"));
    // The product part has no code before the dash because item 2 has no material yet. The other
    // lines repeat the values the rule was searched by, which tells a user which rule to add.
    ui.ExpectMessage(mtWarning, Q("Não foi encontrado uma Regra de impostos de ICMS para entrada desse produto: \r Produto:  - "
                                  "FUBA MIMOSO 5KG\r Categoria: 17312 - Compras de Insumos\r UF Origem: PR\r UF Destino: MT\r "
                                  "Natureza: 1\r Enquadramento: Nulo\r Data Entrada: 05/03/2024"));
    // Item 1 had already been resolved when item 2 failed. Both datasets are emptied and the
    // stored category stays 0, so the same exit can be repeated without leaving half a document in
    // the grid.
    EXPECT_THROW(form->edt_CategoriaEntradaExit(form->edt_CategoriaEntrada), EAbort);
    EXPECT_TRUE(form->RxMemoryData->IsEmpty());
    EXPECT_TRUE(form->RxMemoryOrdemCompra->IsEmpty());
    EXPECT_EQ(form->old_Categoria, 0);
    // The second item stopped before its IPI step: the IPI read is still the first item's.
    EXPECT_EQ(form->CstIPI, Q("53"));
    // With a rule for the unclassified items the next confirmation builds every row.
    icms(17302, Variant(), "090", Variant());
    form->edt_CategoriaEntradaExit(form->edt_CategoriaEntrada);
    ASSERT_EQ(form->RxMemoryData->RecordCount(), 3);
    TDataSet* l = form->RxMemoryData;
    l->First();
    // The row keeps the key of the rule it used, which is what the rule viewer opens on. The DE
    // fields still show the document's situation beside the PARA ones from the rule.
    EXPECT_EQ(l->FieldByName(Q("id_parametro_imp_ent_ICMS"))->AsInteger(), 17301);
    EXPECT_EQ(l->FieldByName(Q("CfopPara"))->AsString(), Q("2102"));
    EXPECT_EQ(l->FieldByName(Q("IcmsDe"))->AsString(), Q("100"));
    EXPECT_EQ(l->FieldByName(Q("IcmsPara"))->AsString(), Q("020"));
    EXPECT_DOUBLE_EQ(l->FieldByName(Q("ReducaoIcms"))->AsFloat(), 33.33);
    EXPECT_EQ(l->FieldByName(Q("IpiDe"))->AsString(), Q("53"));
    EXPECT_EQ(l->FieldByName(Q("IpiPara"))->AsString(), Q("03"));
    EXPECT_EQ(l->FieldByName(Q("CofinsPara"))->AsString(), Q("50"));
    EXPECT_DOUBLE_EQ(l->FieldByName(Q("AliquotaCofins"))->AsFloat(), 7.6);
    // The document's bases and values stay out in rule mode.
    EXPECT_TRUE(l->FieldByName(Q("BaseCalculoIcms"))->IsNull());
    l->Next();
    EXPECT_EQ(l->FieldByName(Q("id_parametro_imp_ent_ICMS"))->AsInteger(), 17302);
    EXPECT_EQ(l->FieldByName(Q("IcmsDe"))->AsString(), Q("101"));
    EXPECT_TRUE(l->FieldByName(Q("ReducaoIcms"))->IsNull());
    EXPECT_TRUE(form->btnVisualizaRegrasImpostos->Visible());
    for (const char* sql : {"delete from kaldo_fis.parametro_imp_ent_icms where id_parametro_imp_ent_icms in (17301, 17302)",
                            "delete from kaldo_fis.parametro_imp_ent_ipi where id_parametro_imp_ent_ipi = 17301",
                            "delete from kaldo_fis.parametro_imp_ent_piscofins where id_parametro_imp_ent_piscofins = 17301",
                            "delete from kaldo_mat.material_fornecedor where codigo_material = 173101",
                            "delete from kaldo_mat.material where codigo_material = 173101"})
        Run(Q(sql));
}

// Nature 1102 is for entries from the same state, while the item's 6102 is interstate. A rule's
// value passes through the same check as a typed one, so a wrong rule is caught when it is
// applied.
TEST_F(TelaV2, ARuleValueThePARACheckRefusesShowsTheStepsErrorAndStopsTheLookUp) {
    Run(Q("update kaldo.config_kaldo set inicio_imposto_entrada_auto = '2024-03-01'"));
    // An in-state nature for an interstate item: the CFOP check refuses it.
    Insert(Q("kaldo_fis.parametro_imp_ent_icms"),
           {{"id_parametro_imp_ent_icms", 17303}, {"sequencial_categoria_entrada", 17312}, {"uf_origem", "PR"},
            {"uf_destino", "MT"}, {"natureza_estabelecimento", 1}, {"codigo_natureza_operacao", 1102},
            {"codigo_situacao_tributaria", "090"}, {"aliquota", 7}});
    Carrega(Fixture("nfe_310.xml"), Q("NFE"));
    form->edt_Data->SetDate(EncodeDate(2024, 3, 5));
    form->edt_DataPropertiesEditValueChanged(form->edt_Data);
    ASSERT_TRUE(form->vImpostoEntradaAutomatico);
    form->edt_CategoriaEntrada->SetText(Q("17312"));
    // The two messages come in this order: first the check explains the refusal, then the ICMS
    // step reports that it was aborted, with the text of EAbort after its own. The EAbort then
    // goes on to the caller.
    ui.ExpectMessage(mtWarning, Q("O CFOP informado 1102 está inválido para esta operação! Somente é permitido gravar CFOP de "
                                  "Entrada para utilização Fora do Estado! Por favor, verifique!"));
    ui.ExpectMessage(mtError, Q("Ocorreu um erro ao buscar as Regras de Impostos de ICMS: \rOperation aborted"));
    EXPECT_THROW(form->edt_CategoriaEntradaExit(form->edt_CategoriaEntrada), EAbort);
    EXPECT_TRUE(ui.Done());
    EXPECT_TRUE(form->RxMemoryData->IsEmpty());
    EXPECT_EQ(form->old_Categoria, 0);
    Run(Q("delete from kaldo_fis.parametro_imp_ent_icms where id_parametro_imp_ent_icms = 17303"));
}

// With no start date configured the document's own figures are copied and just the CFOP is
// translated, here 6102 to 2102 for category 17312.
TEST_F(TelaV2, WithoutTheRulesTheCFOPIsTranslatedAndTheDocumentsNumbersCopied) {
    Run(Q("insert into kaldo_mat.depara_natureza_operacao (sequencial_categoria_entrada, codigo_natureza_operacao_de, "
          "codigo_natureza_operacao_para) values (17312, 6102, 2102)"));
    Carrega(Fixture("nfe_310.xml"), Q("NFE"));
    form->edt_Data->SetDate(EncodeDate(2023, 10, 6));
    form->edt_CategoriaEntrada->SetText(Q("17312"));
    form->edt_CategoriaEntradaExit(form->edt_CategoriaEntrada);
    TDataSet* l = form->RxMemoryData;
    l->First();
    EXPECT_EQ(l->FieldByName(Q("CfopPara"))->AsString(), Q("2102"));
    EXPECT_DOUBLE_EQ(l->FieldByName(Q("AliquotaIcms"))->AsFloat(), 12);
    // The copied figures belong together: 92.50 at 12 percent is 11.10 of ICMS, and 92.50 at 7.6
    // percent is 7.03 of COFINS. They are taken from the XML, so a difference in a real document
    // would be copied too.
    EXPECT_DOUBLE_EQ(l->FieldByName(Q("BaseCalculoIcms"))->AsFloat(), 92.5);
    EXPECT_DOUBLE_EQ(l->FieldByName(Q("ValorIcms"))->AsFloat(), 11.1);
    EXPECT_DOUBLE_EQ(l->FieldByName(Q("AliquotaPis"))->AsFloat(), 1.65);
    EXPECT_DOUBLE_EQ(l->FieldByName(Q("ValorCofins"))->AsFloat(), 7.03);
    l->Next();
    EXPECT_EQ(l->FieldByName(Q("IcmsDe"))->AsString(), Q("101"));
    // SN101: the credit rate and value.
    EXPECT_DOUBLE_EQ(l->FieldByName(Q("AliquotaIcms"))->AsFloat(), 3.1);
    EXPECT_DOUBLE_EQ(l->FieldByName(Q("ValorIcms"))->AsFloat(), 6.2);
    EXPECT_EQ(l->FieldByName(Q("IpiDe"))->AsString(), Q("50"));
    EXPECT_DOUBLE_EQ(l->FieldByName(Q("ValorIPI"))->AsFloat(), 8);
    l->Next();
    // ICMS40 carries the relieved ICMS as its value.
    EXPECT_EQ(l->FieldByName(Q("IcmsDe"))->AsString(), Q("040"));
    EXPECT_DOUBLE_EQ(l->FieldByName(Q("ValorIcms"))->AsFloat(), 3);
    EXPECT_FALSE(form->btnVisualizaRegrasImpostos->Visible());
    Run(Q("delete from kaldo_mat.depara_natureza_operacao where sequencial_categoria_entrada = 17312"));
}

// A CT-e has no products, so each freight component is a row with quantity 1 and an id counted
// from 0. A component with a parameter for its category and name gets material, unit and taxes
// from it; the others get the defaults.
TEST_F(TelaV2, EachFreightComponentOfACTeIsARowByItsParameterOrTheDefaults) {
    Run(Q("insert into kaldo_mat.material (codigo_material, nome, situacao, id_classificacao_fiscal) values "
          "(173201, 'Frete sobre compras', 'D', 1732)"));
    // The name is written "Frete Peso" here and "FRETE PESO" in the XML. The row takes its PARA
    // description from this parameter and not from the material's name.
    Run(Q("insert into kaldo_mat.parametro_import_xml_cte (id_parametro_import_xml_cte, sequencial_categoria_entrada, "
          "material_descricao_de, codigo_material, unidade_medida, cst_icms, aliquota_icms, cst_ipi, aliquota_ipi, "
          "cst_pis_cofins, aliquota_pis, aliquota_cofins) values (173201, 17320, 'Frete Peso', 173201, 'SV', 90, 12, 3, 0, "
          "50, 1.65, 7.6)"));
    Run(Q("insert into kaldo_mat.depara_natureza_operacao (sequencial_categoria_entrada, codigo_natureza_operacao_de, "
          "codigo_natureza_operacao_para) values (17320, 6353, 2353)"));
    QString texto = Fixture("cte_200.xml");
    // Splits the toll of 20.00 into 12.50 and 7.50, so the total of 100.00 stays right. Two
    // components without a parameter are needed, because the second default row differs from the
    // first.
    texto.replace(Q("<Comp><xNome>PEDAGIO</xNome><vComp>20.00</vComp></Comp>"),
                  Q("<Comp><xNome>PEDAGIO</xNome><vComp>12.50</vComp></Comp><Comp><xNome>TAXA</xNome><vComp>7.50</vComp></Comp>"));
    Carrega(texto, Q("CTE"));
    form->edt_Data->SetDate(EncodeDate(2023, 10, 8));
    form->edt_CategoriaEntrada->SetText(Q("17320"));
    form->edt_CategoriaEntradaExit(form->edt_CategoriaEntrada);
    QStringList linhas;
    TDataSet* l = form->RxMemoryData;
    for (l->First(); !l->Eof(); l->Next())
        linhas << QStringLiteral("%1 %2 %3 q%4 [%5] %6>%7 icms %8>%9 %10 ipi %11>%12 cof %13>%14 %15")
                      .arg(l->FieldByName(Q("id_item"))->AsInteger())
                      .arg(l->FieldByName(Q("ProdutoDescricao"))->AsString(),
                           QString::number(l->FieldByName(Q("ProdutoValor"))->AsFloat(), 'f', 2))
                      .arg(l->FieldByName(Q("ProdutoQtde"))->AsFloat())
                      .arg(l->FieldByName(Q("ProdutoPara"))->AsString(), l->FieldByName(Q("CfopDe"))->AsString(),
                           l->FieldByName(Q("CfopPara"))->AsString(), l->FieldByName(Q("IcmsDe"))->AsString(),
                           l->FieldByName(Q("IcmsPara"))->AsString(),
                           QString::number(l->FieldByName(Q("ValorIcms"))->AsFloat(), 'f', 2),
                           l->FieldByName(Q("IpiDe"))->AsString(), l->FieldByName(Q("IpiPara"))->AsString())
                      .arg(l->FieldByName(Q("CofinsDe"))->AsString(), l->FieldByName(Q("CofinsPara"))->AsString(),
                           QString::number(l->FieldByName(Q("AliquotaCofins"))->AsFloat(), 'f', 2));
    // A description differing only in case finds its parameter; the others take the defaults,
    // the IPI situation "053" only from the second of them on. The CT-e's ICMS is copied only there.
    EXPECT_EQ(linhas, (QStringList{Q("0 FRETE PESO 80.00 q1 [173201] 6353>2353 icms 00>90 0.00 ipi >3 cof >50 7.60"),
                                   Q("1 PEDAGIO 12.50 q1 [] 6353>2353 icms 00> 12.00 ipi > cof > 0.00"),
                                   Q("2 TAXA 7.50 q1 [] 6353>2353 icms 00> 12.00 ipi 053> cof > 0.00")}));
    // The first row is the one with a parameter. Its unit and description are read apart, since
    // the long text above leaves them out.
    l->First();
    EXPECT_EQ(l->FieldByName(Q("UnidadeMedida"))->AsString(), Q("SV"));
    EXPECT_EQ(l->FieldByName(Q("DescricaoProdutoPara"))->AsString(), Q("Frete Peso"));
    // Material 173201 has classification 1732, but the last component has no material and the
    // working field ends at 0.
    EXPECT_EQ(form->IdClassificacaoFiscal, 0);
    Run(Q("delete from kaldo_mat.depara_natureza_operacao where sequencial_categoria_entrada = 17320"));
    Run(Q("delete from kaldo_mat.parametro_import_xml_cte where id_parametro_import_xml_cte = 173201"));
    Run(Q("delete from kaldo_mat.material where codigo_material = 173201"));
}

// Without components the whole service value of 100.00 becomes one row with the fixed description
// FRETE. The id is 0, as for a first component.
TEST_F(TelaV2, ACTeWithoutComponentsIsOneFreightRow) {
    QString texto = Fixture("cte_200.xml");
    texto.remove(Q("<Comp><xNome>FRETE PESO</xNome><vComp>80.00</vComp></Comp><Comp><xNome>PEDAGIO</xNome><vComp>20.00</vComp></Comp>"));
    Carrega(texto, Q("CTE"));
    form->edt_CategoriaEntrada->SetText(Q("17320"));
    form->edt_CategoriaEntradaExit(form->edt_CategoriaEntrada);
    ASSERT_EQ(form->RxMemoryData->RecordCount(), 1);
    form->RxMemoryData->First();
    EXPECT_EQ(form->RxMemoryData->FieldByName(Q("ProdutoDescricao"))->AsString(), Q("FRETE"));
    EXPECT_EQ(form->RxMemoryData->FieldByName(Q("id_item"))->AsInteger(), 0);
    EXPECT_DOUBLE_EQ(form->RxMemoryData->FieldByName(Q("ProdutoValor"))->AsFloat(), 100);
}

// The PARA situations of each row, "CFOP ICMS IPI PIS/COFINS" ("-" for empty).
QStringList Situacoes(TDataSet* l) {
    // Puts the four situations of each row into one string. Like Titulos it leaves the cursor at
    // the end, so callers go back to the first row before reading fields.
    QStringList r;
    auto t = [&](const char* c) {
        const QString v = l->FieldByName(QString::fromLatin1(c))->AsString();
        return v.isEmpty() ? Q("-") : v;
    };
    for (l->First(); !l->Eof(); l->Next())
        r << QStringList{t("CfopPara"), t("IcmsPara"), t("IpiPara"), t("CofinsPara")}.join(QLatin1Char(' '));
    return r;
}

// Without the rules, each tax is translated by a table of the category. A situation the table does
// not have leaves the PARA field empty, with no message, and the row is still built.
TEST_F(TelaV2, TheCategorysTranslationsGiveTheSituationsOrLeaveThemEmpty) {
    for (const char* sql :
         {"insert into kaldo_mat.depara_natureza_operacao (sequencial_categoria_entrada, codigo_natureza_operacao_de, "
          "codigo_natureza_operacao_para) values (17312, 6102, 2102)",
          // The ICMS by origin and CST as read; item 2's SN101 has none.
          "insert into kaldo_mat.depara_situacao_tributaria (sequencial_categoria_entrada, codigo_st_de, codigo_st_para) "
          "values (17312, '100', '090'), (17312, '040', '040'), (17315, '101', '000')",
          // IPI 50 is looked up as 050, no IPI group as 000; the 53 of item 1 has none.
          "insert into kaldo_mat.depara_situacao_tributaria_ipi (sequencial_categoria_entrada, codigo_situacao_ipi_de, "
          "codigo_situacao_ipi_para) values (17312, '050', '00'), (17312, '000', '03'), (17312, '53', '02')",
          // By the COFINS situation: item 1's PIS 02 is not what is looked up.
          "insert into kaldo_mat.depara_st_pis_cofins (sequencial_categoria_entrada, codigo_st_pis_cofins_de, "
          "codigo_st_pis_cofins_para) values (17312, '01', '50'), (17312, '02', '70')"})
        Run(Q(sql));
    // Gives item 1 a PIS situation of 02 while its COFINS stays 01. Both have a translation, 70
    // and 50, so the result tells which of them was used.
    QString texto = Fixture("nfe_310.xml");
    texto.replace(Q("<PISAliq><CST>01</CST>"), Q("<PISAliq><CST>02</CST>"));
    Carrega(texto, Q("NFE"));
    form->edt_Data->SetDate(EncodeDate(2023, 10, 6));
    form->edt_CategoriaEntrada->SetText(Q("17312"));
    form->edt_CategoriaEntradaExit(form->edt_CategoriaEntrada);
    // Row by row: 100 becomes 090, IPI 53 is looked up as 053 and not found, and 01 becomes 50.
    // Item 2's 101 is translated just for category 17315, and its IPI 50 becomes 00. Item 3 keeps
    // 040, and its missing IPI counts as 000 and becomes 03.
    EXPECT_EQ(Situacoes(form->RxMemoryData), (QStringList{Q("2102 090 - 50"), Q("2102 - 00 -"), Q("2102 040 03 -")}));
    // An NF-e's rates stay read-only whatever the situation; they show two decimals.
    for (TcxGridColumn* c : {form->cxGrid1DBBandedTableViewAliqICMS, form->cxGrid1DBBandedTableViewALIQIPI,
                             form->cxGrid1DBBandedTableViewAliqPIS, form->cxGrid1DBBandedTableView1ColumnALQCOFINS})
        EXPECT_TRUE(c->Properties()->ReadOnly());
    form->RxMemoryData->First();
    // The display text has two decimals and a comma, while the value behind it is the plain
    // number. Compare values through AsFloat and not through the text.
    EXPECT_EQ(form->RxMemoryData->FieldByName(Q("AliquotaIcms"))->DisplayText(), Q("12,00"));
    EXPECT_DOUBLE_EQ(form->RxMemoryData->FieldByName(Q("AliquotaIcms"))->AsFloat(), 12);
    for (const char* sql : {"delete from kaldo_mat.depara_natureza_operacao where sequencial_categoria_entrada = 17312",
                            "delete from kaldo_mat.depara_situacao_tributaria where sequencial_categoria_entrada in (17312, 17315)",
                            "delete from kaldo_mat.depara_situacao_tributaria_ipi where sequencial_categoria_entrada = 17312",
                            "delete from kaldo_mat.depara_st_pis_cofins where sequencial_categoria_entrada = 17312"})
        Run(Q(sql));
}

// Situation 999 is not in the table of situations. A translated value is checked like a typed one,
// so the look-up stops at item 2, and item 1's finished row goes with the rest.
TEST_F(TelaV2, ATranslationTheChecksRefuseStopsTheLookUpWithTheGridEmpty) {
    Run(Q("insert into kaldo_mat.depara_situacao_tributaria (sequencial_categoria_entrada, codigo_st_de, codigo_st_para) "
          "values (17312, '101', '999')"));
    Carrega(Fixture("nfe_310.xml"), Q("NFE"));
    form->nNF = Q("4567");
    form->edt_Data->SetDate(EncodeDate(2023, 10, 6));
    form->edt_CategoriaEntrada->SetText(Q("17312"));
    ui.ExpectMessageBox(Q("4567 - ICMS inválido."), Q("ICMS"));
    EXPECT_THROW(form->edt_CategoriaEntradaExit(form->edt_CategoriaEntrada), EAbort);
    EXPECT_TRUE(form->RxMemoryData->IsEmpty());
    EXPECT_TRUE(form->RxMemoryOrdemCompra->IsEmpty());
    EXPECT_EQ(form->old_Categoria, 0);
    // Mended, the next confirmation builds every row.
    Run(Q("update kaldo_mat.depara_situacao_tributaria set codigo_st_para = '000' where sequencial_categoria_entrada = 17312"));
    form->edt_CategoriaEntradaExit(form->edt_CategoriaEntrada);
    // Just item 2 has a translation in this test. The other fields are empty, which is allowed,
    // while a wrong value is not.
    EXPECT_EQ(Situacoes(form->RxMemoryData), (QStringList{Q("- - - -"), Q("- 000 - -"), Q("- - - -")}));
    Run(Q("delete from kaldo_mat.depara_situacao_tributaria where sequencial_categoria_entrada = 17312"));
}

// The translation of the category goes before the parameter: situation 00 becomes 40 although the
// parameter says 90. IPI and PIS/COFINS have no such translation on the first row and keep the
// parameter's 3 and 50.
TEST_F(TelaV2, ACTesICMSTranslationBeatsItsParameterAndTheDefaultsTakeTheIPITranslationOf053) {
    Run(Q("insert into kaldo_mat.material (codigo_material, nome, situacao) values (173201, 'Frete sobre compras', 'D')"));
    Run(Q("insert into kaldo_mat.parametro_import_xml_cte (id_parametro_import_xml_cte, sequencial_categoria_entrada, "
          "material_descricao_de, codigo_material, unidade_medida, cst_icms, aliquota_icms, cst_ipi, aliquota_ipi, "
          "cst_pis_cofins, aliquota_pis, aliquota_cofins) values (173201, 17320, 'FRETE PESO', 173201, 'SV', 90, 12, 3, 0, "
          "50, 1.65, 7.6)"));
    // A CT-e's situation has two digits, so the translation is stored under "00" and not under a
    // three-digit code with an origin.
    Run(Q("insert into kaldo_mat.depara_situacao_tributaria (sequencial_categoria_entrada, codigo_st_de, codigo_st_para) "
          "values (17320, '00', '40')"));
    Run(Q("insert into kaldo_mat.depara_situacao_tributaria_ipi (sequencial_categoria_entrada, codigo_situacao_ipi_de, "
          "codigo_situacao_ipi_para) values (17320, '053', '03')"));
    QString texto = Fixture("cte_200.xml");
    texto.replace(Q("<Comp><xNome>PEDAGIO</xNome><vComp>20.00</vComp></Comp>"),
                  Q("<Comp><xNome>PEDAGIO</xNome><vComp>12.50</vComp></Comp><Comp><xNome>TAXA</xNome><vComp>7.50</vComp></Comp>"));
    Carrega(texto, Q("CTE"));
    form->edt_Data->SetDate(EncodeDate(2023, 10, 8));
    form->edt_CategoriaEntrada->SetText(Q("17320"));
    form->edt_CategoriaEntradaExit(form->edt_CategoriaEntrada);
    // Path A: 40 over the parameter's 90; path B: the ICMS translation, and 053's IPI from the second such row.
    EXPECT_EQ(Situacoes(form->RxMemoryData), (QStringList{Q("- 40 3 50"), Q("- 40 - -"), Q("- 40 03 -")}));
    // Situacoes left the cursor at the end. The rest of the test edits the first row, the one
    // whose rates came from the parameter.
    TDataSet* l = form->RxMemoryData;
    l->First();
    // An exempt situation (type 2) on a CT-e zeroes its rate and locks the column.
    EXPECT_DOUBLE_EQ(l->FieldByName(Q("AliquotaIcms"))->AsFloat(), 0);
    EXPECT_TRUE(form->cxGrid1DBBandedTableViewAliqICMS->Properties()->ReadOnly());
    // A taxed one (type 1) opens it and keeps the rate.
    l->Edit();
    l->FieldByName(Q("AliquotaIcms"))->SetAsFloat(12);
    l->FieldByName(Q("IcmsPara"))->SetAsString(Q("00"));
    EXPECT_FALSE(form->cxGrid1DBBandedTableViewAliqICMS->Properties()->ReadOnly());
    EXPECT_DOUBLE_EQ(l->FieldByName(Q("AliquotaIcms"))->AsFloat(), 12);
    // PIS/COFINS: type 1 opens both columns; another type zeroes both rates.
    l->FieldByName(Q("CofinsPara"))->SetAsString(Q("50"));
    EXPECT_FALSE(form->cxGrid1DBBandedTableViewAliqPIS->Properties()->ReadOnly());
    EXPECT_DOUBLE_EQ(l->FieldByName(Q("AliquotaCofins"))->AsFloat(), 7.6);
    // 70 is of type 2. One situation serves PIS and COFINS, so both rates go to 0 and both columns
    // are locked together.
    l->FieldByName(Q("CofinsPara"))->SetAsString(Q("70"));
    EXPECT_TRUE(form->cxGrid1DBBandedTableView1ColumnALQCOFINS->Properties()->ReadOnly());
    EXPECT_DOUBLE_EQ(l->FieldByName(Q("AliquotaCofins"))->AsFloat(), 0);
    EXPECT_DOUBLE_EQ(l->FieldByName(Q("AliquotaPis"))->AsFloat(), 0);
    // IPI the same way, only once loaded.
    l->FieldByName(Q("AliquotaIPI"))->SetAsFloat(5);
    l->FieldByName(Q("IpiPara"))->SetAsString(Q("00"));
    EXPECT_FALSE(form->cxGrid1DBBandedTableViewALIQIPI->Properties()->ReadOnly());
    l->FieldByName(Q("IpiPara"))->SetAsString(Q("02"));
    EXPECT_DOUBLE_EQ(l->FieldByName(Q("AliquotaIPI"))->AsFloat(), 0);
    l->Post();
    for (const char* sql :
         {"delete from kaldo_mat.depara_situacao_tributaria where sequencial_categoria_entrada = 17320",
          "delete from kaldo_mat.depara_situacao_tributaria_ipi where sequencial_categoria_entrada = 17320",
          "delete from kaldo_mat.parametro_import_xml_cte where id_parametro_import_xml_cte = 173201",
          "delete from kaldo_mat.material where codigo_material = 173201"})
        Run(Q(sql));
}

// Writes PARA values straight into a row and checks which are refused. A refusal shows its message
// and raises EAbort from the assignment, and the field keeps what it had before.
TEST_F(TelaV2, TheCFOPAndSituationChecksRefuseWhatTheyDoNotFindOnceLoaded) {
    Carrega(Fixture("nfe_310.xml"), Q("NFE"));
    form->nNF = Q("4567");
    TRxMemoryData* l = form->RxMemoryData;
    l->Append();
    // A new row's rates start at 0.
    for (const char* c : {"AliquotaIPI", "AliquotaPis", "AliquotaCofins", "AliquotaIcms", "AliquotaIcmsST"})
        EXPECT_FALSE(l->FieldByName(Q(c))->IsNull()) << c;
    // The first digit of the document's CFOP gives the reach: 5 is a sale inside the state, so the
    // entry must begin with 1. 2102 is refused for that reason although it exists in the table.
    l->FieldByName(Q("CfopDe"))->SetAsString(Q("5102"));
    // Another reach: only the scope message, the value refused.
    ui.ExpectMessage(mtWarning, Q("O CFOP informado 2102 está inválido para esta operação! Somente é permitido gravar CFOP de "
                                  "Entrada para utilização Dentro do Estado! Por favor, verifique!"));
    EXPECT_THROW(l->FieldByName(Q("CfopPara"))->SetAsString(Q("2102")), EAbort);
    EXPECT_TRUE(l->FieldByName(Q("CfopPara"))->IsNull());
    // The right reach but no entry nature of that code.
    ui.ExpectMessage(mtWarning, Q("CFOP Inválido, ou não cadastrado!"));
    // 1999 has the right first digit but is not among the seeded natures, so the second message
    // appears. The two checks run in this order, and a wrong reach does not show both.
    EXPECT_THROW(l->FieldByName(Q("CfopPara"))->SetAsString(Q("1999")), EAbort);
    l->FieldByName(Q("CfopPara"))->SetAsString(Q("1102"));
    EXPECT_EQ(l->FieldByName(Q("CfopPara"))->AsString(), Q("1102"));
    // An entry CFOP in the XML: the natures of the supplier's and company's states (PR, MT: FE).
    l->FieldByName(Q("CfopDe"))->SetAsString(Q("1102"));
    l->FieldByName(Q("CfopPara"))->SetAsString(Q("2353"));
    ui.ExpectMessage(mtWarning, Q("CFOP Inválido, ou não cadastrado!"));
    EXPECT_THROW(l->FieldByName(Q("CfopPara"))->SetAsString(Q("1353")), EAbort);
    // The three situation checks work alike: a box titled with the tax, the note's number in front
    // of the text, and the field still null afterwards.
    for (const auto& [campo, valor, texto, titulo] :
         {std::tuple{"IcmsPara", "999", "4567 - ICMS inválido.", "ICMS"}, {"IpiPara", "99", "4567 - IPI inválido.", "IPI"},
          {"CofinsPara", "99", "4567 - PIS/Cofins inválido.", "PIS/Cofins"}}) {
        ui.ExpectMessageBox(Q(texto), Q(titulo));
        EXPECT_THROW(l->FieldByName(Q(campo))->SetAsString(Q(valor)), EAbort);
        EXPECT_TRUE(l->FieldByName(Q(campo))->IsNull()) << campo;
    }
    // An IPI situation of entry only.
    Run(Q("update kaldo_fis.situacao_tributaria_ipi set operacao = 'S' where codigo_situacao_ipi = '02'"));
    ui.ExpectMessageBox(Q("4567 - IPI inválido."), Q("IPI"));
    EXPECT_THROW(l->FieldByName(Q("IpiPara"))->SetAsString(Q("02")), EAbort);
    // The category's memory keeps the situation padded to three digits: "000" is the table's "00", "002" still refused.
    ui.ExpectMessageBox(Q("4567 - IPI inválido."), Q("IPI"));
    // "002" is compared as "02", which is for outgoing notes by now, so it fails. "000" is
    // compared as "00" and passes, and the field keeps the three digits as written.
    EXPECT_THROW(l->FieldByName(Q("IpiPara"))->SetAsString(Q("002")), EAbort);
    l->FieldByName(Q("IpiPara"))->SetAsString(Q("000"));
    EXPECT_EQ(l->FieldByName(Q("IpiPara"))->AsString(), Q("000"));
    // Before the load has filled the grid nothing is checked.
    form->Confere = false;
    l->FieldByName(Q("CfopPara"))->SetAsString(Q("2999"));
    l->FieldByName(Q("IcmsPara"))->SetAsString(Q("999"));
    l->FieldByName(Q("IpiPara"))->SetAsString(Q("02"));
    EXPECT_EQ(l->FieldByName(Q("IpiPara"))->AsString(), Q("02"));
    l->Post();
    EXPECT_TRUE(ui.Done());
}

// The titles with their order of generation and name.
QString TitulosGerados(TDataSet* t) {
    // Shows the sequence number and the supplier name, which Titulos leaves out. The two are used
    // together to compare a rebuilt list in full.
    QStringList r;
    for (t->First(); !t->Eof(); t->Next())
        r << QStringLiteral("s%1 %2 %3")
                 .arg(t->FieldByName(Q("Sequencial"))->AsInteger())
                 .arg(t->FieldByName(Q("RazaoSocial"))->AsString(), t->FieldByName(Q("NumeroDuplicata"))->AsString());
    return r.join(Q(" | "));
}

// On a CT-e each confirmed category rebuilds the titles, also after the first one, unlike the item
// rows. An ordinary category takes them from the document's invoice, and a freight category from
// the carrier's plan.
TEST_F(TelaV2, EachCategoryRebuildsACTesTitlesFromItsInvoiceOrItsCarriersRules) {
    QString texto = Fixture("cte_200.xml");
    texto.replace(Q("</dup></cobr>"), Q("</dup><dup><nDup>321-2</nDup><dVenc>2023-12-07</dVenc><vDup>50.00</vDup></dup></cobr>"));
    Carrega(texto, Q("CTE"));
    // Not a freight category: the invoice and the two elements after it, only the first with a value.
    form->RxMTitulos->Append();
    form->RxMTitulos->FieldByName(Q("Valor"))->SetAsFloat(1);
    form->RxMTitulos->Post();
    form->edt_CategoriaEntrada->SetText(Q("17315"));
    form->edt_CategoriaEntradaExit(form->edt_CategoriaEntrada);
    EXPECT_EQ(Titulos(form->RxMTitulos), Q("321 07/10/2023 100.00 a0 f17302 | 321 07/10/2023 - a0 f17302 | "
                                           "321 07/10/2023 - a0 f17302"));
    EXPECT_EQ(TitulosGerados(form->RxMTitulos),
              Q("s0 Transportes Vale do Iguaçu Ltda 321 | s1 Transportes Vale do Iguaçu Ltda 321 | "
                "s2 Transportes Vale do Iguaçu Ltda 321"));
    EXPECT_TRUE(form->sbInserirTitulo->Enabled());
    EXPECT_TRUE(form->cxGrid2DBTableView1->OptionsData()->Editing());
    // A freight category of a carrier with rules: the rules, the last taking the remainder.
    struct Caso {
        std::vector<double> percentuais;
        const char* criterio;
        const char* esperado;
    };
    // The last instalment gets what is left and not its own percentage. With 50, 30 and 30 it is
    // 100 - 80 = 20.00. With 60, 50 and 10 the rest is -10, so there is no third title.
    for (const Caso& c :
         {Caso{{33.33, 33.33, 33.34}, "S", "321 06/11/2023 33.33 a1 f17302 | 321 06/12/2023 33.33 a0 f17302 | 321 05/01/2024 33.34 a0 f17302"},
          // Its criterion is not consulted here.
          Caso{{50, 30, 30}, "T", "321 06/11/2023 50.00 a1 f17302 | 321 06/12/2023 30.00 a0 f17302 | 321 05/01/2024 20.00 a0 f17302"},
          // The last one's remainder is not above 0: none for it.
          Caso{{60, 50, 10}, "T", "321 06/11/2023 60.00 a1 f17302 | 321 06/12/2023 50.00 a0 f17302"},
          // Rules without instalments: one title of the total on the issue date.
          Caso{{}, "T", "321 07/10/2023 100.00 a0 f17302"}}) {
        // The plan is read from the database at each confirmation, so every case replaces the
        // instalments. An empty list leaves the carrier with a rule set that has no instalments,
        // which is the last case.
        Run(Q("delete from kaldo_ven.transp_parametros_parcelas where id_transp_parametros_regras = 173"));
        Run(QStringLiteral("update kaldo_ven.transportadora set criterio_aprovacao_parcelas = '%1' "
                           "where sequencial_transportadora = 17302").arg(QLatin1String(c.criterio)));
        int numero = 0;
        for (double p : c.percentuais) {
            ++numero;
            Insert(Q("kaldo_ven.transp_parametros_parcelas"), {{"id_transp_parametros_parcelas", 17300 + numero},
                                                                {"id_transp_parametros_regras", 173}, {"numero", numero},
                                                                {"percentual", p}, {"dias_vencimento", 30 * numero}});
        }
        form->edt_CategoriaEntrada->SetText(Q("17320"));
        form->edt_CategoriaEntradaExit(form->edt_CategoriaEntrada);
        EXPECT_EQ(Titulos(form->RxMTitulos), Q(c.esperado));
        // The buttons and the grid's editing are closed while the plan rules. They were open after
        // category 17315, so the state follows the category and is set again at each confirmation.
        EXPECT_FALSE(form->sbInserirTitulo->Enabled());
        EXPECT_FALSE(form->sbExcluirTitulo->Enabled());
        EXPECT_FALSE(form->cxGrid2DBTableView1->OptionsData()->Editing());
    }
    form->RxMTitulos->First();
    // Titles built by a category are numbered from 0, while those the load reads from an NF-e
    // start at 1.
    EXPECT_EQ(form->RxMTitulos->FieldByName(Q("Sequencial"))->AsInteger(), 0);
}

// The buttons, the menu entries and the automatic titles act on a CT-e. For an NF-e the same calls
// change nothing, as its titles are those of the document.
TEST_F(TelaV2, ACTesTitlesAreAddedRemovedAndGivenASupplierByHandAnNFesNot) {
    Carrega(Fixture("nfe_310.xml"), Q("NFE"));
    const QString antes = Titulos(form->RxMTitulos);
    form->geraTitulosAutomaticos();
    form->sbInserirTituloClick(form->sbInserirTitulo);
    form->sbExcluirTituloClick(form->sbExcluirTitulo);
    EXPECT_EQ(Titulos(form->RxMTitulos), antes);

    // The CT-e's issuer by its CNPJ, as a new screen would.
    form->codigo_fornecedor = 0;
    Carrega(Fixture("cte_200.xml"), Q("CTE"));
    form->sbExcluirTituloClick(form->sbExcluirTitulo);
    EXPECT_TRUE(form->RxMTitulos->IsEmpty());
    form->sbExcluirTituloClick(form->sbExcluirTitulo);   // nothing left: nothing happens
    // The menu entry adds a title with number 0, the issue date, value 0.00 and the CT-e's
    // supplier, and posts it at once. The user then edits the defaults.
    form->Adiciona1Click(form->Adiciona1);
    EXPECT_EQ(Titulos(form->RxMTitulos), Q("0 07/10/2023 0.00 a0 f17302"));
    EXPECT_EQ(form->RxMTitulos->FieldByName(Q("RazaoSocial"))->AsString(), Q("Transportes Vale do Iguaçu Ltda"));
    EXPECT_EQ(form->RxMTitulos->State(), dsBrowse);
    // The supplier search writes the code, whose change brings the name.
    ui.ExpectModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& p) {
        ASSERT_TRUE(p.Query->Locate(Q("Código"), 17301));
        ui.robot.Click(p.B_OK);
    });
    // The search is reached through the column of the field Fornecedor. The title is still being
    // edited afterwards, so the test posts it before adding the next one.
    form->cxGrid2DBTableView1->UserClickButton(0, form->cxGrid2DBTableView1->GetColumnByFieldName(Q("Fornecedor")));
    EXPECT_EQ(form->RxMTitulos->FieldByName(Q("Fornecedor"))->AsInteger(), 17301);
    EXPECT_EQ(form->RxMTitulos->FieldByName(Q("RazaoSocial"))->AsString(), Q("Moinho Serra Azul S.A."));
    form->RxMTitulos->Post();
    form->sbInserirTituloClick(form->sbInserirTitulo);
    EXPECT_EQ(form->RxMTitulos->RecordCount(), 2);
    form->Exclui1Click(form->Exclui1);
    EXPECT_EQ(form->RxMTitulos->RecordCount(), 1);
    EXPECT_TRUE(ui.Done());
}

// Three items quote orders in three ways. "2024/00123" and "2024-123" are read as year 2024 and
// number 123, so leading zeros and the separator do not matter, and both give the stored text
// "2024/123".
TEST_F(TelaV2, TheFirstCategoryMergesTheOrdersTheItemsQuoteIntoTheMemo) {
    // The orders belong to company 999 and not to the form's 173. They are still found, so the
    // reference is resolved by year and number without regard to the company.
    for (const auto& [numero, documento] : {std::pair{123, "2024/123"}, {77, "2024/77"}})
        Insert(Q("kaldo_mat.ordem_compra"), {{"ano_ordem_compra", 2024}, {"numero_ordem_compra", numero},
                                             {"numero_ordem", documento}, {"codigo_empresa", 999}});
    QString texto = Fixture("nfe_310.xml");
    texto.replace(Q("<xPed>2023/118</xPed>"), Q("<xPed>2024/00123</xPed>"));
    texto.replace(Q("<vProd>200.00</vProd></prod>"), Q("<vProd>200.00</vProd><xPed>2024-123</xPed></prod>"));
    texto.replace(Q("<vProd>100.00</vProd></prod>"), Q("<vProd>100.00</vProd><xPed>PED123</xPed></prod>"));
    Carrega(texto, Q("NFE"));
    form->Memo_OrdemCompra->Lines()->Add(Q("2024/77"));
    form->edt_Data->SetDate(EncodeDate(2023, 10, 6));
    form->edt_CategoriaEntrada->SetText(Q("17312"));
    form->edt_CategoriaEntradaExit(form->edt_CategoriaEntrada);
    // The dataset has one row for each quote, also for the one that cannot be read. Just the memo
    // is reduced to existing orders without repeats.
    EXPECT_EQ(form->RxMemoryOrdemCompra->RecordCount(), 3);
    // Both quotes of 2024/123 give it once, after the line already there; PED123 reads as year 0.
    EXPECT_EQ(form->Memo_OrdemCompra->Lines()->ToStringList(), (QStringList{Q("2024/77"), Q("2024/123")}));
    // Asks the reader directly. "PED123" has no year and "2024/9" is well formed but names no
    // stored order; both give an empty string, so a caller cannot tell the two apart.
    for (const auto& [referencia, esperado] : {std::pair{"2024/00123", "2024/123"}, {"2024-123", "2024/123"},
                                               {"PED123", ""}, {"2024/9", ""}})
        EXPECT_EQ(form->buscaNumeroOrdemCompra(Q(referencia)), Q(esperado)) << referencia;
    // "Limpar" empties the memo only.
    form->B_LimpaOCClick(form->B_LimpaOC);
    EXPECT_TRUE(form->Memo_OrdemCompra->Lines()->ToStringList().join(QString()).isEmpty());
    EXPECT_EQ(form->RxMemoryOrdemCompra->RecordCount(), 3);
    Run(Q("delete from kaldo_mat.ordem_compra where ano_ordem_compra = 2024 and numero_ordem_compra in (123, 77)"));
}

// Lists orders with something still to receive, of the issuer and of suppliers under the same head
// office. The seeded orders differ from a listed one in a single point each, so every condition is
// tested by one of them.
TEST_F(TelaV2, TheOrderSearchListsTheGroupsOpenOrdersAndAddsTheChoiceAsALine) {
    // Names the issuer's CNPJ as the head office of supplier 17302. This is what brings order 72
    // into a search made for supplier 17301.
    Run(Q("update kaldo_mat.fornecedor set cgc_matriz = '98765432000110' where codigo_fornecedor = 17302"));
    // Adds an order with one approved item of 10 units at 50. The amount received decides what is
    // pending: with 4 received it is (10 - 4) x 50 = 300, and with 0 it is 500.
    auto ordem = [&](int numero, int fornecedor, int empresa, int enviada, const char* aprovado, bool baixada,
                     double recebida) {
        Insert(Q("kaldo_mat.ordem_compra"),
               {{"ano_ordem_compra", 2023}, {"numero_ordem_compra", numero},
                {"numero_ordem", QStringLiteral("2023/%1").arg(numero)}, {"codigo_empresa", empresa},
                {"codigo_fornecedor", fornecedor}, {"enviada", enviada}, {"aprovado", aprovado}, {"valor_total", 500},
                {"data_emissao", QDateTime(QDate(2023, 9, 1), QTime(0, 0))},
                {"data_baixa", baixada ? Variant(QDateTime(QDate(2023, 9, 20), QTime(0, 0))) : Variant()}});
        Insert(Q("kaldo_mat.item_compra"), {{"id_item_compra", 17300 + numero}, {"ano_ordem_compra", 2023},
                                            {"numero_ordem_compra", numero}, {"codigo_material", 1},
                                            {"quantidade", 10}, {"quantidade_recebida", recebida}, {"aprovado", 1},
                                            {"valor_unitario", 50}});
    };
    ordem(71, 17301, 173, 1, "S", false, 4);    // open: 6 × 50 still to receive
    // Order 71's unapproved item and an item received beyond its quantity leave nothing pending.
    for (const auto& [id, quantidade, recebida, aprovado] : {std::tuple{17381, 10, 0, 0}, {17382, 2, 5, 1}})
        Insert(Q("kaldo_mat.item_compra"), {{"id_item_compra", id}, {"ano_ordem_compra", 2023}, {"numero_ordem_compra", 71},
                                            {"codigo_material", 1}, {"quantidade", quantidade},
                                            {"quantidade_recebida", recebida}, {"aprovado", aprovado}, {"valor_unitario", 50}});
    ordem(72, 17302, 173, 1, "S", false, 0);    // a branch of the issuer's head office
    ordem(73, 17301, 173, 1, "S", true, 0);     // closed by hand
    ordem(74, 17301, 173, 0, "S", false, 0);    // not sent
    ordem(75, 17301, 174, 1, "S", false, 0);    // another company
    ordem(76, 17301, 173, 1, "S", false, 10);   // all received
    Carrega(Fixture("nfe_310.xml"), Q("NFE"));
    form->edt_Data->SetDate(EncodeDate(2023, 10, 6));
    // Chooses the same order in two rounds. The search adds a line without looking for it in the
    // memo, whereas the merge of quoted orders leaves out repeats.
    for (int vez = 0; vez < 2; ++vez) {
        ui.ExpectModal<TF_PesquisaGlobal>([&](TF_PesquisaGlobal& p) {
            QStringList ordens;
            for (p.Query->First(); !p.Query->Eof(); p.Query->Next())
                ordens << p.Query->FieldByName(Q("Ordem Compra"))->AsString() + Q(" ") +
                              p.Query->FieldByName(Q("Vr.Pendente"))->AsString().trimmed();
            // The pending value is read as text because the query formats it, with a decimal comma
            // and padding, hence the trimmed().
            EXPECT_EQ(ordens, (QStringList{Q("2023/71 300,00"), Q("2023/72 500,00")}));
            // The oldest search dialog, 750 wide, without word search, answering the document column.
            EXPECT_EQ(p.Width(), 750);
            EXPECT_FALSE(p.WordSearch);
            EXPECT_EQ(p.ResultField, 2);
            ASSERT_TRUE(p.Query->Locate(Q("Ordem Compra"), Q("2023/71")));
            ui.robot.Click(p.B_OK);
        });
        form->B_OrdemCompraClick(form->B_OrdemCompra);
    }
    // The same order twice is two lines.
    EXPECT_EQ(form->Memo_OrdemCompra->Lines()->ToStringList(), (QStringList{Q("2023/71"), Q("2023/71")}));
    ui.ExpectModal<TF_PesquisaGlobal>([&](TF_PesquisaGlobal& p) { ui.robot.Click(p.B_Cancela); });
    form->B_OrdemCompraClick(form->B_OrdemCompra);
    EXPECT_EQ(form->Memo_OrdemCompra->Lines()->Count(), 2);
    // The item keys are 17300 plus the order number, 17371 to 17376, together with the two extra
    // items 17381 and 17382.
    Run(Q("delete from kaldo_mat.item_compra where id_item_compra between 17371 and 17382"));
    Run(Q("delete from kaldo_mat.ordem_compra where ano_ordem_compra = 2023 and numero_ordem_compra between 71 and 76"));
}

// For a return the issuer is treated as a customer. Customer 17301 is a final consumer, so
// category 17330 takes the rule for that framing and gives 020. The ordinary category ignores the
// customer and takes the general rule with 090.
TEST_F(TelaV2, AReturnCategoryTakesTheIssuersCustomerFraming) {
    Run(Q("update kaldo.config_kaldo set inicio_imposto_entrada_auto = '2024-03-01'"));
    Insert(Q("kaldo_fin.cliente"), {{"codigo_cliente", 17301}, {"id_entidade", 17301}, {"consumidor_final", 1}});
    Insert(Q("kaldo_mat.categoria_nota_entrada"),
           {{"sequencial_categoria_entrada", 17330}, {"descricao", "Devoluções"}, {"devolucao", 1}});
    // A rule for final consumers, and one for anyone.
    for (const auto& [id, enquadramento, situacao] : {std::tuple{17331, Variant(1), "020"}, {17332, Variant(), "090"}})
        for (int categoria : {17312, 17330})
            Insert(Q("kaldo_fis.parametro_imp_ent_icms"),
                   {{"id_parametro_imp_ent_icms", id * 10 + categoria % 10}, {"sequencial_categoria_entrada", categoria},
                    {"uf_origem", "PR"}, {"uf_destino", "MT"}, {"enquadramento_estabelecimento", enquadramento},
                    {"codigo_natureza_operacao", 2102}, {"codigo_situacao_tributaria", situacao}, {"aliquota", 7},
                    {"usuario_criacao", "KALDO_DEMO"}, {"data_criacao", QDateTime(QDate(2024, 1, 2), QTime(9, 30))}});
    // Counts the keys of the IPI and PIS/COFINS rules, 17331 and 17332. The build needs these for
    // each category, or it would stop before the ICMS result could be read.
    int id = 17330;
    for (int categoria : {17312, 17330}) {
        ++id;
        Insert(Q("kaldo_fis.parametro_imp_ent_ipi"), {{"id_parametro_imp_ent_ipi", id}, {"sequencial_categoria_entrada", categoria},
                                                      {"codigo_situacao_tributaria", "03"}, {"aliquota", 0}});
        Insert(Q("kaldo_fis.parametro_imp_ent_piscofins"),
               {{"id_parametro_imp_ent_piscofins", id}, {"sequencial_categoria_entrada", categoria},
                {"codigo_situacao_tributaria", "50"}, {"aliquota_pis", 1.65}, {"aliquota_cofins", 7.6}});
    }
    for (const auto& [categoria, esperado] : {std::pair{"17330", "020"}, {"17312", "090"}}) {
        // A form keeps its first confirmed category and its rows, so the second category needs a
        // new one. The fixture's pointer has to be replaced at once, as the old form is gone after
        // Free.
        form->Free();
        form = CreateForm<TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo>(Application);
        Carrega(Fixture("nfe_310.xml"), Q("NFE"));
        form->edt_Data->SetDate(EncodeDate(2024, 3, 5));
        form->edt_DataPropertiesEditValueChanged(form->edt_Data);
        form->edt_CategoriaEntrada->SetText(Q(categoria));
        form->edt_CategoriaEntradaExit(form->edt_CategoriaEntrada);
        ASSERT_EQ(form->RxMemoryData->RecordCount(), 3) << categoria;
        form->RxMemoryData->First();
        EXPECT_EQ(form->RxMemoryData->FieldByName(Q("IcmsPara"))->AsString(), Q(esperado)) << categoria;
    }
    for (const char* sql : {"delete from kaldo_fis.parametro_imp_ent_icms where id_parametro_imp_ent_icms between 173300 and 173329",
                            "delete from kaldo_fis.parametro_imp_ent_ipi where id_parametro_imp_ent_ipi in (17331, 17332)",
                            "delete from kaldo_fis.parametro_imp_ent_piscofins where id_parametro_imp_ent_piscofins in (17331, 17332)",
                            "delete from kaldo_fin.cliente where codigo_cliente = 17301"})
        Run(Q(sql));
}

// Calls the readers of the tax groups with small pieces of XML. They leave the results in the
// form's strings as the XML has them, and the later steps turn these into numbers.
TEST_F(TelaV2, TheTaxGroupReadersFillTheWorkingStrings) {
    auto grupo = [](const QString& xml) {
        QDomDocument d;
        d.setContent(xml);
        return d.documentElement();
    };
    struct Caso {
        const char* xml;
        bool cte;
        QStringList esperado;   // CST, rate, base, value, ST rate, ST base, ST value
    };
    // The cases share one form and run in order, so a reader must also clear what the case before
    // it left. The last CT-e case shows it: seven strings filled by ICMS90 are empty again.
    for (const Caso& c : {
             Caso{"<ICMS><ICMS00><orig>1</orig><CST>00</CST><vBC>100.00</vBC><pICMS>12.00</pICMS><vICMS>12.00</vICMS>"
                  "</ICMS00></ICMS>", false, {Q("100"), Q("12.00"), Q("100.00"), Q("12.00"), Q(""), Q(""), Q("")}},
             Caso{"<ICMS><ICMSSN101><orig>0</orig><CSOSN>101</CSOSN><pCredSN>3.10</pCredSN><vCredICMSSN>6.20</vCredICMSSN>"
                  "</ICMSSN101></ICMS>", false, {Q("101"), Q("3.10"), Q(""), Q("6.20"), Q(""), Q(""), Q("")}},
             // The retained ST base into the base, the retained ST value into the ST base.
             Caso{"<ICMS><ICMSSN500><orig>0</orig><CSOSN>500</CSOSN><vBCSTRet>50.00</vBCSTRet><vICMSSTRet>9.00</vICMSSTRet>"
                  "</ICMSSN500></ICMS>", false, {Q("500"), Q(""), Q("50.00"), Q(""), Q(""), Q("9.00"), Q("")}},
             Caso{"<imp><ICMS><ICMS45><CST>45</CST></ICMS45></ICMS></imp>", true,
                  {Q("45"), Q("0"), Q("0"), Q("0"), Q(""), Q(""), Q("")}},
             // The reduction travels in the ST rate, the base in both, the credit in the ST value.
             Caso{"<imp><ICMS><ICMS90><CST>90</CST><pRedBC>10.00</pRedBC><vBC>90.00</vBC><pICMS>12.00</pICMS>"
                  "<vICMS>10.80</vICMS><vCred>1.00</vCred></ICMS90></ICMS></imp>", true,
                  {Q("90"), Q("12.00"), Q("90.00"), Q("10.80"), Q("10.00"), Q("90.00"), Q("1.00")}},
             Caso{"<imp><ICMS><ICMSSN><indSN>1</indSN></ICMSSN></ICMS></imp>", true,
                  {Q(""), Q(""), Q(""), Q(""), Q(""), Q(""), Q("")}}}) {
        // The two readers expect different starting points: the CT-e reader gets the element
        // around the ICMS group, and the NF-e reader the group itself.
        if (c.cte) form->retornaIcmsCTe(grupo(Q(c.xml)));
        else form->retornaIcmsNFe(grupo(Q(c.xml)));
        EXPECT_EQ((QStringList{form->CstICMS, form->AliquotaICMS, form->BaseICMS, form->ValorICMS, form->AliquotaICMSST,
                               form->BaseICMSST, form->ValorICMSST}),
                  c.esperado) << c.xml;
    }
    // An untaxed IPI has a situation and nothing else. The other strings are empty and not "0",
    // and cEnq, which stands before the inner group, is passed over.
    form->retornaIpi(grupo(Q("<IPI><cEnq>999</cEnq><IPINT><CST>53</CST></IPINT></IPI>")));
    EXPECT_EQ((QStringList{form->CstIPI, form->AliquotaIPI, form->BaseIPI, form->ValorIPI}), (QStringList{Q("53"), Q(""), Q(""), Q("")}));
    // A PIS by quantity has its rate and base under other names, qBCProd and vAliqProd. These are
    // not taken over, so just the situation and the value are filled.
    form->retornaPis(grupo(Q("<PIS><PISQtde><CST>03</CST><qBCProd>10</qBCProd><vAliqProd>0.10</vAliqProd><vPIS>1.00</vPIS>"
                             "</PISQtde></PIS>")));
    EXPECT_EQ((QStringList{form->CstPIS, form->AliquotaPIS, form->BasePIS, form->ValorPIS}), (QStringList{Q("03"), Q(""), Q(""), Q("1.00")}));
    form->retornaCofins(grupo(Q("<COFINS><COFINSOutr><CST>99</CST><vBC>10.00</vBC><pCOFINS>7.60</pCOFINS><vCOFINS>0.76</vCOFINS>"
                                "</COFINSOutr></COFINS>")));
    EXPECT_EQ((QStringList{form->CstCOFINS, form->AliquotaCOFINS, form->BaseCOFINS, form->ValorCOFINS}),
              (QStringList{Q("99"), Q("7.60"), Q("10.00"), Q("0.76")}));
}

// Adds what the cost distribution needs: two accounts, a cost object, a material for direct use
// and one for stock, and an order whose two items share the cost.
class DistribuicaoV2 : public TelaV2 {
protected:
    void InsertRows() override {
        // The base rows come first because the accounts below belong to company 173. The own
        // clean-up follows before the inserts, for the same reason as in the base.
        TelaV2::InsertRows();
        LimpaDistribuicao();
        // The commitment and the ledger account get the same number, and conta holds it as text.
        // The distribution finds the account by that text for the company.
        for (const auto& [conta, nome] : {std::pair{17341, "Manutenção de máquinas"}, {17342, "Consumo da fábrica"}}) {
            Insert(Q("kaldo_ger.empenho"), {{"codigo_empenho", conta}, {"descricao", nome}});
            Insert(Q("kaldo_fis.conta_contabil"), {{"codigo_conta_contabil", conta}, {"codigo_empresa", 173},
                                                   {"conta", QString::number(conta)}, {"descricao", nome}});
        }
        Insert(Q("kaldo_ger.objeto_custo"), {{"codigo_objeto_custo", 17351}, {"descricao", "Linha de moagem número dois"}});
        Insert(Q("kaldo_mat.material"), {{"codigo_material", 173601}, {"nome", "Rolamento"}, {"situacao", "D"},
                                         {"aplicacao_direta", 1}});
        Insert(Q("kaldo_mat.material"), {{"codigo_material", 173602}, {"nome", "Farinha"}, {"situacao", "D"},
                                         {"aplicacao_direta", 0}});
        // The order's two items of the material split 60/40 by their requests' accounts.
        Insert(Q("kaldo_mat.solicitacao_compra"), {{"id_solicitacao_compra", 17341}, {"codigo_empenho", 17341},
                                                   {"codigo_objeto_custo", 17351}, {"id_item_compra", 17341}});
        Insert(Q("kaldo_mat.solicitacao_compra"), {{"id_solicitacao_compra", 17342}, {"codigo_empenho", 17342},
                                                   {"id_item_compra", 17342}});
        // 600 and 400 of one order for one material give shares of 60 and 40 percent.
        for (const auto& [id, valor] : {std::pair{17341, 600}, {17342, 400}})
            Insert(Q("kaldo_mat.item_compra"), {{"id_item_compra", id}, {"ano_ordem_compra", 2023}, {"numero_ordem_compra", 940},
                                                {"codigo_material", 173601}, {"valor_total", valor}});
    }
    // The own rows are deleted before the base removes the company that the accounts belong to.
    void TearDown() override {
        LimpaDistribuicao();
        TelaV2::TearDown();
    }
    void LimpaDistribuicao() {
        for (const char* sql : {"delete from kaldo_mat.item_compra where id_item_compra in (17341, 17342)",
                                "delete from kaldo_mat.solicitacao_compra where id_solicitacao_compra in (17341, 17342)",
                                "delete from kaldo_mat.material where codigo_material in (173601, 173602)",
                                "delete from kaldo_ger.objeto_custo where codigo_objeto_custo = 17351",
                                "delete from kaldo_fis.conta_contabil where codigo_conta_contabil in (17341, 17342)",
                                "delete from kaldo_ger.empenho where codigo_empenho in (17341, 17342)"})
            Run(Q(sql));
    }
    // An item row of the material, valued 1000 less 100 of discount.
    void Item(int id, const char* material, int direta) {
        TRxMemoryData* l = form->RxMemoryData;
        l->Append();
        l->FieldByName(Q("id_item"))->SetAsInteger(id);
        l->FieldByName(Q("ProdutoValor"))->SetAsFloat(1000);
        l->FieldByName(Q("DescontoItem"))->SetAsFloat(100);
        // Setting the material looks it up and may post the row, which is why Edit is called
        // again. The flag is written afterwards so that the argument has the last word over what
        // the lookup found.
        l->FieldByName(Q("ProdutoPara"))->SetAsString(Q(material));
        l->Edit();
        l->FieldByName(Q("AplicacaoDireta"))->SetAsInteger(direta);
        l->Post();
    }
    // Reads the lines through the dataset's filter, so it shows those of the current item. The
    // cursor of the distribution ends after the last line.
    QStringList Linhas() {
        QStringList r;
        TDataSet* d = form->RxMDistribuicaoCusto;
        for (d->First(); !d->Eof(); d->Next())
            r << QStringLiteral("%1 %2 %3 %4 %5 i%6")
                     .arg(d->FieldByName(Q("ProdutoPara"))->AsString(), d->FieldByName(Q("CodigoContaContabil"))->AsString(),
                          d->FieldByName(Q("ContaContabil"))->AsString(), d->FieldByName(Q("ObjetoCusto"))->AsString(),
                          QString::number(d->FieldByName(Q("Valor"))->AsFloat(), 'f', 2))
                     .arg(d->FieldByName(Q("id_item"))->AsInteger());
        return r;
    }
};

// The item's cost is its value less the discount, 1000 - 100 = 900. The shares of the order's
// items, 600 and 400 of 1000, make this 540.00 and 360.00.
TEST_F(DistribuicaoV2, TheOrdersSplitADirectItemsCostOnceAndTheGroupFollowsTheRow) {
    Carrega(Fixture("nfe_310.xml"), Q("NFE"));
    form->Memo_OrdemCompra->Lines()->Add(Q("2023/940"));
    Item(1, "173601", 1);
    form->rateiaCustoOrdemCompra(Q("173601"));
    // 60/40 of 1000 - 100; the cost object's description cut to 19.
    const QStringList esperado{Q("173601 17341 Manutenção de máquinas Linha de moagem núm 540.00 i1"),
                               Q("173601 17342 Consumo da fábrica  360.00 i1")};
    EXPECT_EQ(Linhas(), esperado);
    EXPECT_EQ(form->RxMDistribuicaoCusto->FieldByName(Q("Valor"))->DisplayText(), Q("360,00"));
    // Splitting the same item again must leave the two lines as they are. A second set would
    // double the item's cost.
    form->rateiaCustoOrdemCompra(Q("173601"));
    EXPECT_EQ(Linhas(), esperado);
    // A row of another material hides the group and shows none of these lines; they stay.
    Item(2, "173602", 0);
    EXPECT_FALSE(form->GBDistribuicao->Visible());
    // Moving to another row is enough to refresh the group and the filter; no other call is made
    // here.
    form->RxMemoryData->First();
    EXPECT_TRUE(form->GBDistribuicao->Visible());
    EXPECT_EQ(form->RxMDistribuicaoCusto->RecordCount(), 2);
    form->RxMDistribuicaoCusto->SetFiltered(false);
    EXPECT_EQ(form->RxMDistribuicaoCusto->RecordCount(), 2);
    EXPECT_TRUE(ui.Done());
}

// Follows one line from its creation to its removal. Unknown accounts and cost objects are refused
// when the field is set, and the value is checked when the line is posted, because it depends on
// whether there is an account.
TEST_F(DistribuicaoV2, ALineIsAddedRemovedAndCheckedForItsAccountCostObjectAndValue) {
    Carrega(Fixture("nfe_310.xml"), Q("NFE"));
    form->nNF = Q("4567");
    Item(3, "173601", 1);
    // Value 0 without an account is allowed.
    form->BIncluirDistribuicaoClick(form->sbIncluiDistribuicao);
    EXPECT_EQ(Linhas(), QStringList{Q("173601    0.00 i3")});
    // The account search's columns.
    ui.ExpectModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& p) {
        QStringList colunas;
        for (int i = 0; i < p.Query->FieldCount(); ++i) colunas << p.Query->Fields().Fields(i)->FieldName();
        EXPECT_EQ(colunas, (QStringList{Q("Conta Contábil"), Q("Descrição")}));
        ui.robot.Click(p.B_Cancela);
    });
    form->cxGrid5DBCodigoContaContabilPropertiesButtonClick(nullptr, 0);
    TRxMemoryData* d = form->RxMDistribuicaoCusto;
    d->Edit();
    ui.ExpectMessageBox(Q("4567 - Conta Contábil não existe!"), Q("Distribuição de Custo"));
    EXPECT_THROW(d->FieldByName(Q("CodigoContaContabil"))->SetAsFloat(99999), EAbort);
    // A known account brings its description, as a supplier code does on a title. The refused code
    // before it has not ended the edit, so no new Edit is needed.
    d->FieldByName(Q("CodigoContaContabil"))->SetAsFloat(17342);
    EXPECT_EQ(d->FieldByName(Q("ContaContabil"))->AsString(), Q("Consumo da fábrica"));
    ui.ExpectMessageBox(Q("4567 - Objeto de Custo não existe!"), Q("Distribuição de Custo"));
    EXPECT_THROW(d->FieldByName(Q("CodigoObjetoCusto"))->SetAsString(Q("999")), EAbort);
    // With an account the value is required.
    ui.ExpectMessage(mtError, Q("É necessário informar o Valor! "));
    // The value is still 0 and there is an account by now. Post is refused and the line stays in
    // edit, so the value can be added and Post repeated.
    EXPECT_THROW(d->Post(), EAbort);
    d->FieldByName(Q("Valor"))->SetAsFloat(-5);
    d->Post();
    EXPECT_EQ(Linhas(), QStringList{Q("173601 17342 Consumo da fábrica  -5.00 i3")});
    form->BExcluirDistribuicaoClick(form->sbExcluiDistribuicao);
    EXPECT_TRUE(form->RxMDistribuicaoCusto->IsEmpty());
    // The second removal finds no line and does nothing, without a message.
    form->BExcluirDistribuicaoClick(form->sbExcluiDistribuicao);
    EXPECT_TRUE(ui.Done());
}

// Draws the distribution group to a file when the environment names a folder, and is skipped
// otherwise. Apart from that it checks just that the group is visible and the picture was saved.
TEST_F(DistribuicaoV2, Picture) {
    const QByteArray dir = qgetenv("KALDO_SCREENSHOT_DIR");
    if (dir.isEmpty()) GTEST_SKIP() << "pictures only with KALDO_SCREENSHOT_DIR (tools/shot xml-v2-distribuicao)";
    QDir().mkpath(QString::fromLocal8Bit(dir));
    Prepara(Fixture("nfe_310.xml"), Q("NFE"));
    form->SetWindowState(wsNormal);
    form->SetClientWidth(1400);
    form->SetClientHeight(560);
    form->Show();
    form->Memo_OrdemCompra->Lines()->Add(Q("2023/940"));
    Item(1, "173601", 1);
    form->RxMemoryData->Edit();
    form->RxMemoryData->FieldByName(Q("ProdutoDescricao"))->SetAsString(Q("ROLAMENTO 6205"));
    form->RxMemoryData->Post();
    form->rateiaCustoOrdemCompra(Q("173601"));
    // The group follows the current item, so the row has to be current when the picture is taken.
    form->RxMemoryData->First();
    EXPECT_TRUE(form->GBDistribuicao->Visible());
    EXPECT_TRUE(form->Widget()->grab().toImage().save(QString::fromLocal8Bit(dir) + Q("/xml_v2_distribuicao.png")));
}

// Adds materials with different units, states and store-rooms, and orders of both kinds, to test
// what choosing a material brings to the row.
class GradeV2 : public TelaV2 {
protected:
    void InsertRows() override {
        TelaV2::InsertRows();
        LimpaGrade();
        Insert(Q("kaldo_mat.unidade_medida"), {{"codigo_unidade_medida", "CX"}, {"descricao", "Caixa"}});
        Insert(Q("kaldo_fis.empresa"), {{"codigo_empresa", 174}, {"uf", "SP"}, {"razao_social", "Outra"}});
        // Store-room 17303 belongs to company 174 and the others to 173. It is the own store-room
        // of material 173502, which makes the screen look for another one.
        for (const auto& [codigo, empresa] : {std::pair{17301, 173}, {17302, 173}, {17303, 174}, {17304, 173}})
            Insert(Q("kaldo_mat.almoxarifado"), {{"codigo_almoxarifado", codigo}, {"codigo_empresa", empresa},
                                                 {"descricao", QStringLiteral("Almox %1").arg(codigo)}});
        // The stock unit is KG for each material, so the tests differ through the conversions, the
        // state and the store-room.
        auto material = [&](int codigo, const char* situacao, int almox, int direta) {
            Insert(Q("kaldo_mat.material"), {{"codigo_material", codigo}, {"nome", QStringLiteral("Material %1").arg(codigo)},
                                             {"codigo_unidade_medida", "KG"}, {"situacao", situacao},
                                             {"codigo_almoxarifado", almox}, {"aplicacao_direta", direta}});
        };
        material(173501, "D", 17301, 0);   // KG with a CX conversion
        material(173502, "D", 17303, 1);   // KG only, its store-room another company's
        material(173503, "B", 17301, 0);   // blocked
        Insert(Q("kaldo_mat.conversao_unidade"), {{"codigo_material", 173501}, {"codigo_unidade_medida", "CX"}, {"fator", 12}});
        Insert(Q("kaldo_mat.conversao_unidade"), {{"codigo_material", 173502}, {"codigo_unidade_medida", "KG"}, {"fator", 1}});
        // The stock rows are inserted with 17304 before 17302. The expected 17302 is therefore the
        // lowest code and not the first row found.
        for (const auto& [almox, material] : {std::pair{17304, 173502}, {17302, 173502}})
            Insert(Q("kaldo_mat.estoque"), {{"codigo_material", material}, {"codigo_almoxarifado", almox}});
        // A direct order applying 173501 directly, an ordinary one whose request is of type 2.
        Insert(Q("kaldo_mat.ordem_compra"), {{"ano_ordem_compra", 2023}, {"numero_ordem_compra", 901}, {"direta", 1}});
        Insert(Q("kaldo_mat.ordem_compra"), {{"ano_ordem_compra", 2023}, {"numero_ordem_compra", 902}, {"direta", 0}});
        // This request names item 17302 of the ordinary order 902. Its type 2 means direct
        // application, and its store-room 17304 goes before the material's 17301.
        Insert(Q("kaldo_mat.solicitacao_compra"), {{"id_solicitacao_compra", 17301}, {"tipo", 2}, {"codigo_almoxarifado", 17304},
                                                   {"id_item_compra", 17302}});
        Insert(Q("kaldo_mat.item_compra"), {{"id_item_compra", 17301}, {"ano_ordem_compra", 2023}, {"numero_ordem_compra", 901},
                                            {"codigo_material", 173501}, {"tipo_aplicacao", "A"}});
        Insert(Q("kaldo_mat.item_compra"), {{"id_item_compra", 17302}, {"ano_ordem_compra", 2023}, {"numero_ordem_compra", 902},
                                            {"codigo_material", 173501}});
    }
    void TearDown() override {
        LimpaGrade();
        TelaV2::TearDown();
    }
    void LimpaGrade() {
        for (const char* sql : {"delete from kaldo_mat.item_compra where id_item_compra between 17300 and 17399",
                                "delete from kaldo_mat.solicitacao_compra where id_solicitacao_compra between 17300 and 17399",
                                "delete from kaldo_mat.ordem_compra where ano_ordem_compra = 2023 and numero_ordem_compra in (901, 902)",
                                "delete from kaldo_mat.estoque where codigo_material between 173500 and 173599",
                                "delete from kaldo_mat.conversao_unidade where codigo_material between 173500 and 173599",
                                "delete from kaldo_mat.material where codigo_material between 173500 and 173599",
                                "delete from kaldo_mat.almoxarifado where codigo_almoxarifado between 17300 and 17399",
                                "delete from kaldo_mat.unidade_medida where codigo_unidade_medida = 'CX'"})
            Run(Q(sql));
    }
    // One row of the XML's unit and quantity.
    void LinhaXml(const char* unidade, double quantidade) {
        // Adds a row with just the document's unit and quantity, which are what the conversion
        // starts from.
        TRxMemoryData* l = form->RxMemoryData;
        l->Append();
        l->FieldByName(Q("UnidadeMedida"))->SetAsString(Q(unidade));
        l->FieldByName(Q("ProdutoQtde"))->SetAsFloat(quantidade);
        l->Post();
    }
    // Assigns the material as the grid does. A successful lookup posts the row itself, while a
    // refused material leaves it in edit, so Post is called just in that case.
    void Material(const char* codigo) {
        form->RxMemoryData->Edit();
        form->RxMemoryData->FieldByName(Q("ProdutoPara"))->SetAsString(Q(codigo));
        if (form->RxMemoryData->State() == dsEdit) form->RxMemoryData->Post();
    }
    // Shows the resolved fields of the current row: purchase unit, stock unit, then f for the
    // factor, c for the quantity bought, e for the quantity converted, a for the store-room and d
    // for direct application. A letter with nothing after it is an empty field.
    QString Unidades() {
        TDataSet* l = form->RxMemoryData;
        auto f = [&](const char* c) { return l->FieldByName(Q(c)); };
        return QStringLiteral("%1 %2 %3 f%4 c%5 e%6 a%7 d%8")
            .arg(f("DescricaoProdutoPara")->AsString(), f("UnidadeMaterial")->AsString(), f("UnidadeEstoque")->AsString(),
                 f("FatorConversao")->AsString(), f("QuantidadeCompra")->AsString(), f("QuantidadeConvertida")->AsString(),
                 f("CodigoAlmoxarifado")->AsString(), f("AplicacaoDireta")->AsString());
    }
};

// The document's unit is used when the material has a conversion for it: 10 CX with factor 12 are
// 120 KG. Otherwise the material's own unit is used, and the factor comes from the conversion of
// that unit.
TEST_F(GradeV2, AMaterialBringsItsUnitsFactorQuantitiesAndStoreRoom) {
    Carrega(Fixture("nfe_310.xml"), Q("NFE"));
    form->nNF = Q("4567");
    // KG with a CX conversion, the XML in CX: bought in CX, counted in KG.
    LinhaXml("CX", 10);
    Material("173501");
    EXPECT_EQ(Unidades(), Q("Material 173501 CX KG f12 c10 e120 a17301 d0"));
    EXPECT_EQ(form->RxMemoryData->State(), dsBrowse);
    // The same XML unit for a material without CX: its own unit, the factor of its KG row, the
    // lowest of the company's store-rooms keeping it since its own is another company's.
    LinhaXml("CX", 10);
    Material("173502");
    EXPECT_EQ(Unidades(), Q("Material 173502 KG KG f1 c10 e10 a17302 d1"));
    // Without any conversion the factor stays as it was.
    Run(Q("delete from kaldo_mat.conversao_unidade where codigo_material = 173502"));
    form->RxMemoryData->Edit();
    form->RxMemoryData->FieldByName(Q("FatorConversao"))->SetAsFloat(2);
    Material("173502");
    EXPECT_EQ(Unidades(), Q("Material 173502 KG KG f2 c10 e20 a17302 d1"));
    // Three decimals, ties to even; a cleared factor changes nothing else.
    form->RxMemoryData->Edit();
    form->RxMemoryData->FieldByName(Q("FatorConversao"))->SetAsFloat(0.3333);
    // 10 x 0.3333 is 3.333. The converted quantity changes with the factor, before the row is
    // posted.
    EXPECT_DOUBLE_EQ(form->RxMemoryData->FieldByName(Q("QuantidadeConvertida"))->AsFloat(), 3.333);
    form->RxMemoryData->Edit();
    form->RxMemoryData->FieldByName(Q("FatorConversao"))->Clear();
    form->RxMemoryData->Post();
    EXPECT_EQ(Unidades(), Q("Material 173502 KG KG f c10 e3,333 a17302 d1"));
    // A blocked material counts as missing.
    ui.ExpectMessageBox(Q("4567 - Material não existe ou está bloqueado!"), Q("Material"));
    // A blocked material shows its box and empties the code and the description. Unlike the tax
    // checks it raises no exception, so the caller goes on and has to look at the field.
    Material("173503");
    EXPECT_EQ(form->RxMemoryData->FieldByName(Q("ProdutoPara"))->AsString(), QString());
    EXPECT_EQ(form->RxMemoryData->FieldByName(Q("DescricaoProdutoPara"))->AsString(), QString());
    EXPECT_TRUE(ui.Done());
}

// One row per case, resolved under one order or none. The order decides first, and the material's
// own data are used where the order says nothing about it.
TEST_F(GradeV2, TheStoreRoomAndDirectApplicationFollowTheOrders) {
    Carrega(Fixture("nfe_310.xml"), Q("NFE"));
    struct Caso {
        const char* ordens;
        const char* material;
        const char* esperado;
    };
    // Material 173502 keeps its own store-room 17303 in the last case, although that belongs to
    // company 174. Without an order the search for a store-room of the company would give 17302,
    // as the test above shows.
    for (const Caso& c : {Caso{"", "173501", "a17301 d0"},
                          // A direct order: the item's application, the material's store-room.
                          Caso{"2023/901", "173501", "a17301 d1"},
                          // A direct order without the material: both 0.
                          Caso{"2023/901", "173502", "a0 d0"},
                          // An ordinary order: the request's type and store-room.
                          Caso{"2023/902", "173501", "a17304 d1"},
                          // An ordinary order without the material: the material's own.
                          Caso{"2023/902", "173502", "a17303 d1"}}) {
        form->Memo_OrdemCompra->Lines()->Clear();
        if (*c.ordens) form->Memo_OrdemCompra->Lines()->Add(Q(c.ordens));
        LinhaXml("KG", 1);
        Material(c.material);
        EXPECT_TRUE(Unidades().endsWith(Q(c.esperado))) << c.ordens << " " << c.material << ": " << Unidades().toStdString();
        // The flag tells whether the listed order is a direct one. It is found again for each
        // material, so it goes back to 0 after the direct order.
        EXPECT_EQ(form->ordemCompraDireta, QLatin1String(c.ordens) == QLatin1String("2023/901") ? 1 : 0);
    }
}

// Adding an order may change store-room and direct application of rows already there, so all are
// resolved again. Of the three rows the second has no material and shows the box once.
TEST_F(GradeV2, AfterAnOrderEveryRowIsResolvedAgainAndAnEmptyOneShowsItsBox) {
    Carrega(Fixture("nfe_310.xml"), Q("NFE"));
    form->nNF = Q("4567");
    LinhaXml("KG", 1);
    Material("173501");
    LinhaXml("KG", 1);
    LinhaXml("KG", 1);
    Material("173502");
    form->Memo_OrdemCompra->Lines()->Add(Q("2023/902"));
    // The third row is made current to see that the walk over the rows returns to it.
    form->RxMemoryData->SetRecNo(3);
    ui.ExpectMessageBox(Q("4567 - Material não existe ou está bloqueado!"), Q("Material"));
    form->reprocessaItensOrdemCompra();
    EXPECT_TRUE(ui.Done());
    EXPECT_EQ(form->RxMemoryData->RecNo(), 3);
    form->RxMemoryData->First();
    EXPECT_TRUE(Unidades().endsWith(Q("a17304 d1"))) << Unidades().toStdString();
    // Nothing to do while the current row has no material.
    form->RxMemoryData->SetRecNo(2);
    form->reprocessaItensOrdemCompra();
    EXPECT_TRUE(ui.Done());
}

// The document's SC has no conversion and material 173501 has none for KG either, so factor and
// quantities stay empty. Choosing CX brings factor 12, and 4 x 12 gives 48.
TEST_F(GradeV2, TheUnitButtonChoosesAConvertedUnitAndItsFactor) {
    Carrega(Fixture("nfe_310.xml"), Q("NFE"));
    LinhaXml("SC", 4);
    Material("173501");
    EXPECT_EQ(Unidades(), Q("Material 173501 KG KG f c e a17301 d0"));
    ui.ExpectModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& p) {
        ASSERT_TRUE(p.Query->Locate(Q("Código"), Q("CX")));
        ui.robot.Click(p.B_OK);
    });
    form->cxGrid1DBBandedTableView1->UserClickButton(0, Coluna("UnidadeMaterial"));
    EXPECT_EQ(Unidades(), Q("Material 173501 CX KG f12 c4 e48 a17301 d0"));
    EXPECT_EQ(form->RxMemoryData->State(), dsBrowse);
}

// Takes a picture of the screen with each kind of document when a folder is given. The load is
// left to the show event, so Prepara is used and not Carrega.
TEST_F(TelaV2, Pictures) {
    const QByteArray dir = qgetenv("KALDO_SCREENSHOT_DIR");
    if (dir.isEmpty()) GTEST_SKIP() << "pictures only with KALDO_SCREENSHOT_DIR (tools/shot xml-v2-nfe xml-v2-cte)";
    QDir().mkpath(QString::fromLocal8Bit(dir));
    auto salva = [&](QWidget* w, const char* nome) {
        EXPECT_TRUE(w->grab().toImage().save(QString::fromLocal8Bit(dir) + QLatin1Char('/') + Q(nome)));
    };
    Prepara(Fixture("nfe_310.xml"), Q("NFE"));
    form->Show();
    salva(form->Widget(), "xml_v2_nfe.png");
    // The second document gets a new form, so nothing of the NF-e can be seen in its picture. The
    // freight category is set before the load, which makes the titles follow the carrier's plan.
    form->Free();
    form = CreateForm<TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo>(Application);
    form->SetSeqCategoriaEntrada(17320);
    Prepara(Fixture("cte_200.xml"), Q("CTE"));
    form->Show();
    salva(form->Widget(), "xml_v2_cte.png");
}

// Shows the filled item rows twice from the same data: translated by the category's tables and
// given by the tax rules. The rows for both ways are added before the loop.
TEST_F(TelaV2, PicturesOfTheRows) {
    const QByteArray dir = qgetenv("KALDO_SCREENSHOT_DIR");
    if (dir.isEmpty()) GTEST_SKIP() << "pictures only with KALDO_SCREENSHOT_DIR (tools/shot xml-v2-linhas)";
    QDir().mkpath(QString::fromLocal8Bit(dir));
    Run(Q("insert into kaldo_mat.material (codigo_material, nome, situacao, id_classificacao_fiscal, codigo_unidade_medida) "
          "values (173101, 'Farinha de trigo tipo 1', 'D', 1731, 'KG')"));
    // The IPI table has 053 here, the padded form under which item 1's situation 53 is looked up,
    // so its PARA field is filled in the picture.
    for (const char* sql :
         {"insert into kaldo_mat.unidade_medida (codigo_unidade_medida, descricao) values ('SC', 'Saco') on conflict do nothing",
          "insert into kaldo_mat.conversao_unidade (codigo_material, codigo_unidade_medida, fator) values (173101, 'SC', 25)",
          "insert into kaldo_mat.depara_situacao_tributaria (sequencial_categoria_entrada, codigo_st_de, codigo_st_para) "
          "values (17312, '100', '090'), (17312, '040', '040')",
          "insert into kaldo_mat.depara_situacao_tributaria_ipi (sequencial_categoria_entrada, codigo_situacao_ipi_de, "
          "codigo_situacao_ipi_para) values (17312, '050', '00'), (17312, '053', '03'), (17312, '000', '03')",
          "insert into kaldo_mat.depara_st_pis_cofins (sequencial_categoria_entrada, codigo_st_pis_cofins_de, "
          "codigo_st_pis_cofins_para) values (17312, '01', '50'), (17312, '06', '70')"})
        Run(Q(sql));
    Run(Q("insert into kaldo_mat.material_fornecedor (codigo_material, codigo_fornecedor, codigo_material_fornecedor) "
          "values (173101, 17301, 'FT-01')"));
    Run(Q("insert into kaldo_mat.depara_natureza_operacao (sequencial_categoria_entrada, codigo_natureza_operacao_de, "
          "codigo_natureza_operacao_para) values (17312, 6102, 2102)"));
    Insert(Q("kaldo_fis.parametro_imp_ent_icms"),
           {{"id_parametro_imp_ent_icms", 17302}, {"sequencial_categoria_entrada", 17312}, {"uf_origem", "PR"},
            {"uf_destino", "MT"}, {"codigo_natureza_operacao", 2102}, {"codigo_situacao_tributaria", "090"},
            {"aliquota", 7}, {"usuario_criacao", "KALDO_DEMO"}, {"data_criacao", QDateTime(QDate(2024, 1, 2), QTime(9, 30))}});
    Insert(Q("kaldo_fis.parametro_imp_ent_ipi"), {{"id_parametro_imp_ent_ipi", 17301}, {"sequencial_categoria_entrada", 17312},
                                                  {"codigo_situacao_tributaria", "03"}, {"aliquota", 0}});
    Insert(Q("kaldo_fis.parametro_imp_ent_piscofins"),
           {{"id_parametro_imp_ent_piscofins", 17301}, {"sequencial_categoria_entrada", 17312},
            {"codigo_situacao_tributaria", "50"}, {"aliquota_pis", 1.65}, {"aliquota_cofins", 7.6}});
    Run(Q("update kaldo.config_kaldo set inicio_imposto_entrada_auto = '2024-03-01'"));
    // The entry date selects the way: 6 October 2023 is before the start of the rules on 1 March
    // 2024, and 5 March 2024 is after it.
    for (const auto& [data, nome] : {std::pair{EncodeDate(2023, 10, 6), "xml_v2_linhas_depara.png"},
                                     std::pair{EncodeDate(2024, 3, 5), "xml_v2_linhas_regras.png"}}) {
        Prepara(Fixture("nfe_310.xml"), Q("NFE"));
        form->SetWindowState(wsNormal);
        form->SetClientWidth(1860);
        form->SetClientHeight(560);
        form->Show();
        form->edt_Data->SetDate(data);
        form->edt_DataPropertiesEditValueChanged(form->edt_Data);
        form->edt_CategoriaEntrada->SetText(Q("17312"));
        form->edt_CategoriaEntradaExit(form->edt_CategoriaEntrada);
        EXPECT_EQ(form->RxMemoryData->RecordCount(), 3);
        EXPECT_TRUE(form->Widget()->grab().toImage().save(QString::fromLocal8Bit(dir) + QLatin1Char('/') + Q(nome)));
        // The new form serves the next round, and after the last one it leaves the fixture a valid
        // form for its tear-down.
        form->Free();
        form = CreateForm<TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo>(Application);
    }
    for (const char* sql : {"delete from kaldo_fis.parametro_imp_ent_icms where id_parametro_imp_ent_icms = 17302",
                            "delete from kaldo_fis.parametro_imp_ent_ipi where id_parametro_imp_ent_ipi = 17301",
                            "delete from kaldo_fis.parametro_imp_ent_piscofins where id_parametro_imp_ent_piscofins = 17301",
                            "delete from kaldo_mat.depara_natureza_operacao where sequencial_categoria_entrada = 17312",
                            "delete from kaldo_mat.depara_situacao_tributaria where sequencial_categoria_entrada = 17312",
                            "delete from kaldo_mat.depara_situacao_tributaria_ipi where sequencial_categoria_entrada = 17312",
                            "delete from kaldo_mat.depara_st_pis_cofins where sequencial_categoria_entrada = 17312",
                            "delete from kaldo_mat.conversao_unidade where codigo_material = 173101",
                            "delete from kaldo_mat.material_fornecedor where codigo_material = 173101",
                            "delete from kaldo_mat.material where codigo_material = 173101"})
        Run(Q(sql));
}

} // namespace

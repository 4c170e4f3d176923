/*
 * Drives the entry-note screen, which turns an incoming NF-e or CT-e XML into header data,
 * instalments, lines and cost distribution, against database rows inserted for the test. A load
 * puts the XML text into the form, reads it with ExecutaWS and fills the memory tables in
 * CarregaDadosNotaFiscal; the tests then flatten those tables to strings and compare them. The
 * fixtures form a chain from TelaV3, where a derived one inserts its rows after its parent and
 * deletes them before it. Dialogs and messages must be announced through ui before the action that
 * opens them. The global TipoDocumentoXML and the form's Confere flag steer many checks, so tests
 * set them on purpose.
 */
#include "incoming/xml_import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "forms/base/C_PesquisaGlobal5.h"
#include "incoming/xml_import/U_Nota_Entrada_Detalhe_Item_RegrasImposto.h"
#include "incoming/xml_import/U_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3.h"
#include "platform/db/MemTable.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Formats.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/ExtEdits.h"
#include "platform/ui/Grids.h"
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

// Many captions and names compared here carry accents, such as "Itaúna" or "Alíquota". Decoding
// the literals as UTF-8 keeps them equal to the text that comes back from the database and the
// form.
QString Q(const char* s) { return QString::fromUtf8(s); }

// A file that does not open records a failure with its name, but EXPECT does not stop the test:
// the function goes on and returns an empty text, so later failures in the same test may merely
// follow from this one.
QString Fixture(const char* nome) {
    QFile f(QStringLiteral(KALDO_SOURCE_DIR "/tests/xml_import/fixtures/") + QLatin1String(nome));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nome;
    return QString::fromUtf8(f.readAll());
}

// The fixture NF-e with another total and instalments ("001:2024-02-14:250.00", ...).
QString Nfe(const char* total, std::initializer_list<const char*> dups) {
    QString t = Fixture("nfe_400.xml");
    // The total is swapped by plain text search. If the fixture no longer holds exactly this
    // element, nothing is replaced and the note silently keeps its own total, so the fixture and
    // this literal must change together.
    t.replace(QStringLiteral("<vNF>1025.00</vNF>"), QStringLiteral("<vNF>%1</vNF>").arg(Q(total)));
    QString cobr;
    for (const char* d : dups) {
        // An instalment is written as number, due date and value between colons.
        // "001:2024-02-14:250.00" gives "001", "2024-02-14" and "250.00"; the hyphens of the date
        // do not split. Fewer than three parts would read past the end of the list.
        const QStringList p = Q(d).split(QLatin1Char(':'));
        cobr += QStringLiteral("<dup><nDup>%1</nDup><dVenc>%2</dVenc><vDup>%3</vDup></dup>").arg(p[0], p[1], p[2]);
    }
    // The span runs from the first opening tag to the end of the last closing one, 6 being the
    // length of "</dup>". The fixture's own instalments therefore go in one cut, whatever their
    // count. With an empty list cobr is empty and the note is left without instalments, which the
    // advance dialog's tests rely on.
    const int a = t.indexOf(QStringLiteral("<dup>")), b = t.lastIndexOf(QStringLiteral("</dup>")) + 6;
    t.replace(a, b - a, cobr);
    return t;
}

// Flattens the instalments to one comparable line, in the table's own order, so an expectation
// checks count, order and content together. An instalment reads "001 14/02/2024 341.66 a0 adt0":
// number, due date, value, approved flag, advance flag. A null due date prints "-" and an empty
// table gives an empty string. The walk leaves the cursor at the end of the table, so reposition
// it before reading a field afterwards.
QString Titulos(TDataSet* t) {
    QStringList r;
    for (t->First(); !t->Eof(); t->Next())
        r << QStringLiteral("%1 %2 %3 a%4 adt%5")
                 .arg(t->FieldByName(Q("NumeroDuplicata"))->AsString())
                 .arg(t->FieldByName(Q("DataVencimento"))->IsNull()
                          ? Q("-")
                          : FormatDateTime(Q("dd/mm/yyyy"), t->FieldByName(Q("DataVencimento"))->AsDateTime()))
                 .arg(QString::number(t->FieldByName(Q("Valor"))->AsFloat(), 'f', 2))
                 .arg(t->FieldByName(Q("Aprovado"))->AsInteger())
                 .arg(t->FieldByName(Q("Adiantamento"))->AsInteger());
    return r.join(Q(" | "));
}

// Base of the fixtures here. It supplies one company in MT and one entity in SP that is both
// supplier and carrier, which is why the same issuer can serve the NF-e and the CT-e tests. Its
// keys are fixed numbers, so tests can name them directly and the cleaning can delete by key.
class TelaV3 : public kaldo::test::ScreenTest<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo> {
protected:
    void InsertRows() override {
        // Rows left behind by an interrupted run would meet the same fixed keys, so they are
        // cleared before the first insert and not just after the test.
        Limpa();
        Insert(Q("kaldo_fis.empresa"), {{"codigo_empresa", 159}, {"uf", "MT"}});
        Insert(Q("kaldo_ven.entidade"), {{"id_entidade", 15901}, {"nome", "Ferragens Itaúna Ltda"},
                                         {"cpf_cnpj", "12345678000195"}, {"uf", "SP"}, {"ativa", 1}});
        Insert(Q("kaldo_mat.fornecedor"), {{"codigo_fornecedor", 15901}, {"id_entidade", 15901},
                                           {"razao_social", "Ferragens Itaúna Ltda"}, {"cgc", "12345678000195"},
                                           {"natureza_estabelecimento", 2}});
        Insert(Q("kaldo_ven.transportadora"), {{"sequencial_transportadora", 15901}, {"id_entidade", 15901},
                                               {"razao_social", "Ferragens Itaúna Ltda"},
                                               {"id_transp_parametros_regras", 159}, {"criterio_aprovacao_parcelas", "S"}});
        int id = 0;
        // Three shares that add up to 100 (33.33 + 33.33 + 33.34), due after 30, 60 and 90 days.
        // The first element spells out std::tuple so that the list's type can be deduced; the
        // braces after it convert to that type. The running id gives the keys 15901 to 15903.
        for (const auto& [numero, percentual, dias] : {std::tuple{1, 33.33, 30}, {2, 33.33, 60}, {3, 33.34, 90}})
            Insert(Q("kaldo_ven.transp_parametros_parcelas"), {{"id_transp_parametros_parcelas", 15900 + ++id},
                                                                {"id_transp_parametros_regras", 159},
                                                                {"numero", numero},
                                                                {"percentual", percentual},
                                                                {"dias_vencimento", dias}});
        Insert(Q("kaldo_mat.categoria_nota_entrada"),
               {{"sequencial_categoria_entrada", 15901}, {"descricao", "Fretes"}, {"frete", 1}});
        // Later tests change this configuration with updates that have no where clause. They need
        // a row to exist, and Limpa empties the whole table beforehand so that there is exactly
        // this one.
        Run(Q("insert into kaldo.config_kaldo (utiliza_fechamento_fin_frete) values (1)"));
        Insert(Q("kaldo_fis.modelo_documento_efd"), {{"id_modelo_documento_efd", 15955}, {"codigo", "55"}});
        // Two tests depend on this note: the CT-e's first referenced document is found as number
        // 777 of model 55, and gravaArquivoXML stores the XML on its key 15901.
        Insert(Q("kaldo_mat.nota_entrada"), {{"sequencial_nota_entrada", 15901}, {"codigo_empresa", 159},
                                             {"nota_entrada", "777"}, {"serie", "1"}, {"especie", "NFe"},
                                             {"valor_total", 5000}, {"situacao", "F"},
                                             {"chave_acesso_nfe", "35231211222333000181550010000007771000007770"},
                                             {"id_modelo_documento_efd", 15955}});
    }
    void TearDown() override {
        Limpa();
        ScreenTest::TearDown();
    }
    // Titles and notes are deleted before the supplier, and carrier and supplier before the
    // entity, so in these cases the row that names another goes first. The keys 15902 and the
    // three tax rules are not inserted by this fixture but by single tests, which leave the
    // clearing to this method. A new test that adds rows with other keys has to delete them itself
    // or extend this list.
    void Limpa() {
        for (const char* sql :
             {"delete from kaldo_fin.titulo_pagar where codigo_empresa = 159",
              "delete from kaldo_mat.nota_entrada where codigo_empresa = 159",
              "delete from kaldo_fis.modelo_documento_efd where id_modelo_documento_efd = 15955",
              "delete from kaldo.config_kaldo", "delete from kaldo_mat.categoria_nota_entrada where sequencial_categoria_entrada = 15901",
              "delete from kaldo_ven.transp_parametros_parcelas where id_transp_parametros_regras = 159",
              "delete from kaldo_ven.transportadora where sequencial_transportadora = 15901",
              "delete from kaldo_mat.fornecedor where codigo_fornecedor in (15901, 15902)",
              "delete from kaldo_ven.entidade where id_entidade in (15901, 15902)",
              "delete from kaldo_fis.empresa where codigo_empresa = 159",
              "delete from kaldo_fis.parametro_imp_ent_icms where id_parametro_imp_ent_icms = 15901",
              "delete from kaldo_fis.parametro_imp_ent_ipi where id_parametro_imp_ent_ipi = 15901",
              "delete from kaldo_fis.parametro_imp_ent_piscofins where id_parametro_imp_ent_piscofins = 15901"})
            Run(Q(sql));
    }
    // An advance title of the issuer's supplier; settled unless told.
    void Adiantamento(int id, double valor, const char* vencimento, bool liquidado = true) {
        // The title number comes from the last two digits of the id: 159301 gives "AD-1", since
        // 159301 % 100 is 1, and 159201 gives "AD-1" as well. Ids used together in one test must
        // therefore differ in those digits. An unsettled title is one whose data_baixa is null.
        Insert(Q("kaldo_fin.titulo_pagar"),
               {{"sequencial_titulo_pagar", id}, {"codigo_empresa", 159}, {"codigo_fornecedor", 15901},
                {"numero_titulo", QStringLiteral("AD-%1").arg(id % 100)}, {"origem", "A"}, {"valor", valor},
                {"data_emissao", QDateTime(QDate(2024, 1, 2), QTime(0, 0))},
                {"data_vencimento", QDateTime(QDate::fromString(Q(vencimento), Q("yyyy-MM-dd")), QTime(0, 0))},
                {"data_baixa", liquidado ? Variant(QDateTime(QDate(2024, 1, 3), QTime(0, 0))) : Variant()},
                {"situacao_aprovacao", "A"}});
    }
    void Carrega(const QString& texto, const QString& especie) {
        Prepara(texto, especie);
        form->CarregaDadosNotaFiscal();
    }
    // The creator's part: what showing the screen then loads.
    void Prepara(const QString& texto, const QString& especie) {
        form->CodigoEmpresa = 159;
        form->UfEmpresa = Q("MT");
        form->nEspecie = especie;
        // The document is closed and its text cleared before the new one goes in, because some
        // tests load twice on the same form. Without the clear, the second text would be appended
        // to the first.
        form->XMLDocument1->SetActive(false);
        form->XMLDocument1->XML().clear();
        form->XMLDocument1->XML() << texto;
        // ExecutaWS receives "NFE" or "CTE", nothing else, while nEspecie keeps the value as
        // given. An empty kind thus reaches the form as empty and is still read as a CT-e, a case
        // EdgesOfLoading checks.
        form->ExecutaWS(especie == QLatin1String("NFE") ? especie : Q("CTE"));
    }
};

TEST_F(TelaV3, AnNFeFillsTheHeaderIssuerTransportAndInstalments) {
    Carrega(Fixture("nfe_400.xml"), Q("NFE"));
    EXPECT_EQ(TipoDocumentoXML, Q("NFe"));
    // For an NF-e the key keeps its "NFe" prefix, whereas a CT-e's key, checked in EdgesOfLoading,
    // is the digits alone. Code that compares keys must allow for both forms.
    EXPECT_EQ(form->ChaveAcessoNFe, Q("NFe35240112345678000195550010000001231000000011"));
    EXPECT_EQ(form->L_Documento->Caption(), Q("123"));
    EXPECT_EQ(form->L_Remetente->Caption(), Q("Ferragens Itaúna Ltda"));
    EXPECT_EQ(form->L_Valor->Caption(), Q("1025.00"));
    EXPECT_EQ(form->codFornec, 15901);
    EXPECT_EQ(form->IdEntidade, 15901);
    EXPECT_EQ(form->UF, Q("SP"));
    EXPECT_EQ(form->UfDestinatario, Q("MT"));
    // These two descriptions come from the database rows and not from the XML: the supplier's
    // natureza_estabelecimento 2 reads "Fabricante", and an entity without simples_nacional reads
    // "Nulo". The entity with simples_nacional 1 in EdgesOfLoading reads "Simples Nacional".
    EXPECT_EQ(form->NaturezaEstabelecimentoDescricao, Q("Fabricante"));
    EXPECT_EQ(form->EnquadramentoFornecedorDescricao, Q("Nulo"));
    EXPECT_EQ(form->nValotTotalNF, 1025.0);
    EXPECT_EQ(form->PesoBruto, Q("22.750"));
    EXPECT_TRUE(form->edt_DataEmi->ReadOnly());
    EXPECT_EQ(form->edt_DataEmi->Date(), EncodeDate(2024, 1, 15));
    EXPECT_TRUE(form->btnPreview->Visible());
    EXPECT_FALSE(form->grpDocReferenciados->Visible());
    EXPECT_FALSE(form->pTituloPagar->Visible());
    // The grid is 262 high on an NF-e and 210 on a CT-e, where the title panel is visible as well.
    // The height and the visibility of pTituloPagar change together.
    EXPECT_EQ(form->cxGrid1->Height(), 262);
    EXPECT_TRUE(form->lbPreenchimento->Visible());
    // Confere turns true once the load has ended. Field checks and computed quantities in later
    // tests depend on it, so a load that left it false would switch them off.
    EXPECT_TRUE(form->Confere);
    // The three instalments add up to the note's total: 341.66 + 341.67 + 341.67 = 1025.00. None
    // is approved and none is an advance, as the supplier has no advance title in this test.
    EXPECT_EQ(Titulos(form->RxMTitulos), Q("001 14/02/2024 341.66 a0 adt0 | 002 15/03/2024 341.67 a0 adt0 | "
                                           "003 14/04/2024 341.67 a0 adt0"));
}

TEST_F(TelaV3, EdgesOfLoading) {
    // A case may add rows in prepara, which runs after the form is created and before the load,
    // and states its expectations in confere. Both are lambdas that reach the form through the
    // fixture, so they see the form made for their own case even though they were written before
    // it existed.
    struct Caso {
        const char* nome;
        QString texto, especie;
        std::function<void()> prepara, confere;
    };
    QString semData = Fixture("nfe_400.xml");
    semData.replace(Q("<dhEmi>2024-01-15T10:20:30-03:00</dhEmi>"), QString());
    QString cpf = Fixture("nfe_400.xml");
    cpf.replace(Q("<emit><CNPJ>12345678000195</CNPJ>"), Q("<emit><CPF>12345678909</CPF>"));
    QString semTotal = Fixture("nfe_400.xml");
    semTotal.replace(Q("<vNF>1025.00</vNF>"), Q("<vNF></vNF>"));
    const Caso casos[] = {
        // An empty number is an empty field, not a text that fails to convert.
        {"an empty vNF reads 0 and the instalments still follow", semTotal, Q("NFE"), nullptr,
         [&] {
             EXPECT_EQ(form->nValotTotalNF, 0);
             EXPECT_EQ(form->RxMTitulos->RecordCount(), 3);
         }},
        {"the kind is nEspecie's alone: an empty one reads the CT-e", Fixture("cte_300.xml"), QString(), nullptr,
         [&] {
             EXPECT_EQ(TipoDocumentoXML, Q("CTe"));
             EXPECT_EQ(form->Especie, Q("57"));
             EXPECT_EQ(form->ChaveAcessoNFe, Q("35240112345678000195570010000000451000000029"));
             EXPECT_EQ(form->cxGrid1->Height(), 210);
             EXPECT_TRUE(form->pTituloPagar->Visible());
             EXPECT_FALSE(form->btnPreview->Visible());
         }},
        {"no dhEmi: '//' and an editable issue date", semData, Q("NFE"), nullptr,
         [&] {
             EXPECT_EQ(form->DataEmissao, Q("//"));
             EXPECT_FALSE(form->edt_DataEmi->ReadOnly());
             EXPECT_TRUE(form->edt_DataEmi->IsEmpty());
         }},
        {"an issuer with only a CPF is found by it", cpf, Q("NFE"),
         [&] {
             Insert(Q("kaldo_ven.entidade"), {{"id_entidade", 15902}, {"nome", "José Produtor"},
                                              {"cpf_cnpj", "12345678909"}, {"uf", "GO"}, {"simples_nacional", 1}});
         },
         [&] {
             EXPECT_EQ(form->CNPJEmitente, Q("12345678909"));
             EXPECT_EQ(form->IdEntidade, 15902);
             EXPECT_EQ(form->codFornec, 0);
             EXPECT_EQ(form->EnquadramentoFornecedorDescricao, Q("Simples Nacional"));
             EXPECT_EQ(form->UF, Q("GO"));
         }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // A new form for each case keeps header fields and memory tables of the previous load from
        // satisfying the next expectations. The result goes back into the fixture's own pointer,
        // because the lambdas read the form from there.
        if (form) form->Free();
        form = CreateForm<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo>(Application);
        if (c.prepara) c.prepara();
        Carrega(c.texto, c.especie);
        c.confere();
    }
}

// Fixes the order inside the load: the entity is looked up first, so a failure there leaves the
// recipient's state, the captions and the instalments untouched and Confere false. Moving a step
// ahead of the look-up would leave a half-filled screen after the error.
TEST_F(TelaV3, AnIssuerThatIsNoEntityStopsBeforeTheCompanyAndTheInstalments) {
    QString t = Fixture("nfe_400.xml");
    t.replace(Q("<emit><CNPJ>12345678000195</CNPJ>"), Q("<emit><CNPJ>99888777000166</CNPJ>"));
    form->CodigoEmpresa = 159;
    form->nEspecie = Q("NFE");
    form->XMLDocument1->XML() << t;
    form->ExecutaWS(Q("NFE"));
    // The message matters here as well as the throw, hence a try block instead of EXPECT_THROW.
    // ADD_FAILURE reports a load that went through, and the state checks below still run in either
    // case.
    try {
        form->CarregaDadosNotaFiscal();
        ADD_FAILURE() << "loaded";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), Q("Entidade não cadastrada"));
    }
    EXPECT_TRUE(form->UfDestinatario.isEmpty());
    EXPECT_TRUE(form->L_Documento->Caption().isEmpty());
    EXPECT_TRUE(form->RxMTitulos->IsEmpty());
    EXPECT_FALSE(form->Confere);
}

TEST_F(TelaV3, ACTeListsItsReferencedDocumentsFoundOrCutFromTheKey) {
    Carrega(Fixture("cte_300.xml"), Q("CTE"));
    TDataSet* d = form->RxMemoryDocRelacionados;
    ASSERT_EQ(d->RecordCount(), 2);
    d->First();
    // The first referenced key matches note 777 in the database, so its row carries the stored
    // number, model and sequence. The second has no note behind it: the flag is 1 and the values
    // are cut out of the key, where the number 000000009 reads as 9.
    EXPECT_EQ(d->FieldByName(Q("NotaEntradaNaoEncontrada"))->AsInteger(), 0);
    EXPECT_EQ(d->FieldByName(Q("Nota"))->AsFloat(), 777);
    EXPECT_EQ(d->FieldByName(Q("Mod"))->AsString(), Q("55"));
    EXPECT_EQ(d->FieldByName(Q("sequencial_nota_enbtrada"))->AsFloat(), 15901);
    d->Next();
    // 35231299888777000166 57 001 000000009 ...: model 21-22, series 23-25, number 26-34.
    EXPECT_EQ(d->FieldByName(Q("NotaEntradaNaoEncontrada"))->AsInteger(), 1);
    EXPECT_EQ(d->FieldByName(Q("Mod"))->AsString(), Q("57"));
    EXPECT_EQ(d->FieldByName(Q("serie"))->AsString(), Q("001"));
    EXPECT_EQ(d->FieldByName(Q("Nota"))->AsFloat(), 9);
    EXPECT_EQ(d->FieldByName(Q("especie"))->AsString(), Q("CTe"));
    // Without a category the carrier's plan is not used: the fat of the CT-e.
    EXPECT_EQ(Titulos(form->RxMTitulos), Q("45 20/01/2024 1000.00 a0 adt0"));

    // Every complemented CT-e is listed, in the document's order.
    QString dois = Fixture("cte_300.xml");
    dois.replace(Q("</infCteComp>"), Q("</infCteComp><infCteComp><chCTe>35231299888777000166570020000000121000000120</chCTe>"
                                       "<chCTe>35231299888777000166570030000000131000000130</chCTe></infCteComp>"));
    // The second load runs on the same form. The list afterwards holds the found document plus
    // three cut from keys, so the two rows of the first load must have been emptied; otherwise
    // mid(1) would return more than three.
    Carrega(dois, Q("CTE"));
    QStringList notas;
    for (d->First(); !d->Eof(); d->Next())
        notas << d->FieldByName(Q("serie"))->AsString() + u'/' + d->FieldByName(Q("Nota"))->AsString();
    EXPECT_EQ(notas.mid(1), QStringList({Q("001/9"), Q("002/12"), Q("003/13")}));
}

TEST_F(TelaV3, TheAdvancesAreTakenOffTheInstalmentsOnce) {
    struct Caso {
        const char* nome;
        QString texto;
        std::vector<std::pair<double, const char*>> adiantamentos;
        const char* esperado;
    };
    // The expected lines follow from taking the advance off in order of due date, not in the XML's
    // order. In the last case 300 uses up the 100 due on 14/02, which disappears, and the other
    // 200 turns the 400 due on 15/03 into 200. In the third, 100 comes off the instalment due
    // first, although it is written second: 250 becomes 150. An advance larger than the note is
    // entered at the note's total, so 900 becomes 500.
    const Caso casos[] = {
        {"900 on 500: one advance line of 500, nothing else", Nfe("500.00", {"001:2024-02-14:500.00"}),
         {{900, "2024-01-10"}}, "AD-1 10/01/2024 500.00 a1 adt1"},
        {"400 with an advance of 400: no instalment", Nfe("400.00", {"001:2024-02-14:400.00"}),
         {{400, "2024-01-10"}}, "AD-1 10/01/2024 400.00 a1 adt1"},
        {"two dups and 100: the first due less 100 only",
         Nfe("500.00", {"002:2024-03-15:250.00", "001:2024-02-14:250.00"}), {{100, "2024-01-10"}},
         "AD-1 10/01/2024 100.00 a1 adt1 | 002 15/03/2024 250.00 a0 adt0 | 001 14/02/2024 150.00 a0 adt0"},
        {"an advance beyond the first due goes on to the next",
         Nfe("500.00", {"001:2024-02-14:100.00", "002:2024-03-15:400.00"}), {{300, "2024-01-10"}},
         "AD-1 10/01/2024 300.00 a1 adt1 | 002 15/03/2024 200.00 a0 adt0"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The previous case's title must go, as a second advance would lead to the question about
        // several titles instead of the one expected here. The ids restart too, so the title is
        // "AD-1" in each case: 159201 % 100 is 1.
        Run(Q("delete from kaldo_fin.titulo_pagar where codigo_empresa = 159"));
        int id = 159200;
        for (const auto& [valor, vencimento] : c.adiantamentos) Adiantamento(++id, valor, vencimento);
        if (form) form->Free();
        form = CreateForm<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo>(Application);
        // The question is asked during the load itself, so the answer has to be registered before
        // Carrega. With exactly one advance the title is entered directly after "yes", with no
        // selection dialog.
        ui.ExpectConfirm(Q("Foi localizado um título de adiantamento lançado para esse fornecedor. Deseja adicionar "
                           "esse título na Nota Entrada?"),
                         mrYes);
        Carrega(c.texto, Q("NFE"));
        EXPECT_EQ(Titulos(form->RxMTitulos), Q(c.esperado));
    }
}

TEST_F(TelaV3, TheCarriersPlanMakesTheCTeInstalments) {
    struct Caso {
        const char* criterio;
        const char* esperado;
    };
    // The days count from 20/01/2024, the due date this CT-e has without a plan: 30 days later is
    // 19/02, 60 is 20/03 and 90 is 19/04, in a leap year. Of 1000.00 the shares are 333.30, 333.30
    // and 333.40. Under "S" the first instalment comes out approved (a1), under "T" none does.
    for (const Caso& c : {Caso{"S", "45 19/02/2024 333.30 a1 adt0 | 45 20/03/2024 333.30 a0 adt0 | "
                                    "45 19/04/2024 333.40 a0 adt0"},
                          Caso{"T", "45 19/02/2024 333.30 a0 adt0 | 45 20/03/2024 333.30 a0 adt0 | "
                                    "45 19/04/2024 333.40 a0 adt0"}}) {
        SCOPED_TRACE(c.criterio);
        Run(QStringLiteral("update kaldo_ven.transportadora set criterio_aprovacao_parcelas = '%1' "
                           "where sequencial_transportadora = 15901")
                .arg(Q(c.criterio)));
        if (form) form->Free();
        form = CreateForm<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo>(Application);
        Carrega(Fixture("cte_300.xml"), Q("CTE"));
        // The load by itself gives the CT-e's single instalment. The carrier's plan comes in once
        // a category with the freight flag is set and the titles are generated again, and the
        // button to insert a title by hand is then disabled.
        form->SetSeqCategoriaEntrada(15901);
        form->geraTitulosAutomaticos();
        EXPECT_EQ(Titulos(form->RxMTitulos), Q(c.esperado));
        EXPECT_FALSE(form->sbInserirTitulo->Enabled());
    }
    // The last instalment takes the remainder only under "S": with shares that miss the total by a cent.
    Run(Q("update kaldo_ven.transp_parametros_parcelas set percentual = 33.3 where id_transp_parametros_regras = 159"));
    // Three shares of 33.3 per cent make 333.00 each, or 999.00 of 1000.00. Under "S" the last one
    // becomes 1000.00 - 666.00 = 334.00 so that the sum meets the total; under "T" it stays
    // 333.00. The loop reuses the last form of the loop above, whose category is still set, so
    // generating again is enough to see the new shares.
    for (const auto& [criterio, ultima] : {std::pair{"S", "334.00"}, std::pair{"T", "333.00"}}) {
        Run(QStringLiteral("update kaldo_ven.transportadora set criterio_aprovacao_parcelas = '%1'").arg(Q(criterio)));
        form->geraTitulosAutomaticos();
        form->RxMTitulos->Last();
        EXPECT_EQ(QString::number(form->RxMTitulos->FieldByName(Q("Valor"))->AsFloat(), 'f', 2), Q(ultima)) << criterio;
    }
}

// Collects, for each round in the dialog, whether the click went through and which titles were
// still listed afterwards. The tests read both after the dialog has closed, because the form's
// query is driven from inside the modal callback.
class DialogoAdiantamento : public TelaV3 {
protected:
    // Opens the dialog from the load (two or more advances), marks the rows
    // whose titles are given and clicks "Adiciona no Vencimento" once per round.
    void Abre(const char* total, std::vector<std::vector<int>> rodadas,
              std::function<void(TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3&, int)> antes = nullptr) {
        // Both expectations must stand before Carrega, since the load asks the question and opens
        // the dialog on its own. The callback runs inside Carrega, so capturing this method's
        // parameters by reference works: they live until the call returns.
        ui.ExpectConfirm(Q("Foram localizados adiantamentos lançados para esse fornecedor. Deseja selecionar os "
                           "títulos para adicionar na Nota Entrada?"),
                         mrYes);
        ui.ExpectModal<TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3>([&](TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3& d) {
            EXPECT_EQ(d.rVALOR_TOTAL, QString::fromLatin1(total).toDouble());
            for (size_t r = 0; r < rodadas.size(); ++r) {
                TDataSet* q = form->Q_Titulo_Adiantamento;
                // A selection from the previous round would otherwise be added again. Rows are
                // marked by moving the query's cursor onto the wanted title and marking the
                // current row; an id that the query no longer lists is passed over without an
                // error.
                d.DBGrid1->SelectedRows()->Clear();
                for (int titulo : rodadas[r])
                    for (q->First(); !q->Eof(); q->Next())
                        if (q->FieldByName(Q("SEQUENCIAL_TITULO_PAGAR"))->AsInteger() == titulo)
                            d.DBGrid1->SelectedRows()->SetCurrentRowSelected(true);
                // Called after the marking and before the click. This is the place to announce the
                // message the click will show, or to change the query and the marks for a
                // particular round.
                if (antes) antes(d, static_cast<int>(r));
                resultados.push_back(ui.robot.Click(d.btnAdicionaVencimento).Ok());
                visiveis.push_back(VisiveisNoDialogo());
            }
            ui.robot.Click(d.B_Sair);
        });
        // The note has no instalments of its own, so whatever stands in RxMTitulos afterwards was
        // put there by the dialog.
        Carrega(Nfe(total, {}), Q("NFE"));
    }
    // Reads what the dialog's grid offers through the query behind it, as "AD-2,AD-3". It moves
    // that query's cursor to the end, so it is called after the click and before the next round
    // sets its own marks.
    QString VisiveisNoDialogo() {
        QStringList r;
        TDataSet* q = form->Q_Titulo_Adiantamento;
        for (q->First(); !q->Eof(); q->Next()) r << q->FieldByName(Q("NUMERO_TITULO"))->AsString();
        return r.join(Q(","));
    }
    std::vector<bool> resultados;
    std::vector<QString> visiveis;
};

// 300 + 400 = 700 exceeds the note's 500, and with two titles marked the whole choice is refused
// instead of being cut down. The table stays empty, so the sum has to be checked before the first
// line is written.
TEST_F(DialogoAdiantamento, TwoTitlesAboveTheNoteAreRefusedAndNothingIsAdded) {
    Adiantamento(159301, 300, "2024-01-10");
    Adiantamento(159302, 400, "2024-01-11");
    Abre("500.00", {{159301, 159302}}, [&](auto&, int) {
        ui.ExpectMessage(mtWarning, Q("Atenção! Não é possível adicionar título, pois a somatória dos títulos é superior "
                                      "ao valor total da nota!"));
    });
    EXPECT_EQ(resultados, std::vector<bool>{false});
    EXPECT_TRUE(form->RxMTitulos->IsEmpty());
}

// A single marked title is treated differently from several: 900 on a note of 500 is accepted and
// entered as 500. The entered title then disappears from the dialog's list, leaving AD-2.
TEST_F(DialogoAdiantamento, OneTitleAboveTheNoteIsCappedAndAddedTitlesLeaveTheGrid) {
    Adiantamento(159301, 900, "2024-01-10");
    Adiantamento(159302, 50, "2024-01-11");
    Abre("500.00", {{159301}});
    EXPECT_EQ(resultados, std::vector<bool>{true});
    EXPECT_EQ(visiveis, std::vector<QString>{Q("AD-2")});
    EXPECT_EQ(Titulos(form->RxMTitulos), Q("AD-1 10/01/2024 500.00 a1 adt1"));
}

// The marked titles are handled one after another in the list's order, and the pass is not undone
// on failure. AD-1 is entered, AD-2 has no settlement date and stops the pass, and AD-3 is never
// reached although it is settled.
TEST_F(DialogoAdiantamento, AnUnsettledTitleStopsThePassAndTheGridReloads) {
    Adiantamento(159301, 100, "2024-01-10");
    Adiantamento(159302, 200, "2024-01-11", false);
    Adiantamento(159303, 50, "2024-01-12");
    Abre("500.00", {{159301, 159302, 159303}}, [&](auto&, int) {
        ui.ExpectMessage(mtError, Q("O adiantamento não está liquidado! Efetue a liquidação deste título (AD-2) para "
                                    "poder inclui-lo nos Vencimentos desta Nota!"));
    });
    EXPECT_EQ(resultados, std::vector<bool>{false});
    // The line before the unsettled one stays; the list is read again (nothing excluded yet but the first).
    EXPECT_EQ(Titulos(form->RxMTitulos), Q("AD-1 10/01/2024 100.00 a1 adt1"));
    EXPECT_EQ(visiveis, std::vector<QString>{Q("AD-2,AD-3")});
}

TEST_F(DialogoAdiantamento, ATitleAlreadyInTheInstalmentsIsSkipped) {
    Adiantamento(159301, 100, "2024-01-10");
    Adiantamento(159302, 200, "2024-01-11");
    // The second round marks the first title again: it came back after key 1 was emptied.
    Abre("500.00", {{159301}, {159301, 159302}}, [&](TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3& d, int rodada) {
        // In the second round title 159301 is no longer listed, so the marking in Abre finds just
        // 159302. Emptying key 1 and reopening the query brings the first title back, and then
        // both are marked by hand.
        if (rodada != 1) return;
        Run(Q("delete from kaldo.clausula_in where chave = 1"));
        form->Q_Titulo_Adiantamento->Close();
        form->Q_Titulo_Adiantamento->Open();
        TDataSet* q = form->Q_Titulo_Adiantamento;
        for (q->First(); !q->Eof(); q->Next()) d.DBGrid1->SelectedRows()->SetCurrentRowSelected(true);
    });
    // Both clicks succeed: a title that is already among the instalments is passed over without a
    // message and without stopping the pass, so AD-1 appears once and AD-2 is added after it.
    EXPECT_EQ(resultados, (std::vector<bool>{true, true}));
    EXPECT_EQ(Titulos(form->RxMTitulos), Q("AD-1 10/01/2024 100.00 a1 adt1 | AD-2 11/01/2024 200.00 a1 adt1"));
}

TEST_F(DialogoAdiantamento, NothingMarkedIsAnError) {
    Adiantamento(159301, 100, "2024-01-10");
    Adiantamento(159302, 200, "2024-01-11");
    Abre("500.00", {{}}, [&](auto&, int) { ui.ExpectMessage(mtError, Q("ATENÇÃO: É necessário selecionar o(s) Titulo(s) !")); });
    EXPECT_EQ(resultados, std::vector<bool>{false});
}

TEST_F(TelaV3, TheAutomaticTaxesFollowTheWholeDayOfTheEntryDate) {
    // The start carries a time of day on purpose. An entry date has none, so 01/03 at midnight
    // lies before 10:00 and would count as too early in a plain comparison; the test requires the
    // first day to count as a whole.
    Run(Q("update kaldo.config_kaldo set inicio_imposto_entrada_auto = '2024-03-01 10:00'"));
    struct Caso {
        TDateTime entrada;
        bool ligado;
    };
    // Covers the day before the start, the start itself, the day after and an empty date (0),
    // which leaves the automatic taxes off. When they are on, the tax columns of the grid no
    // longer take the focus and the button to view the rules appears; these must switch together.
    for (const Caso& c : {Caso{EncodeDate(2024, 2, 29), false}, Caso{EncodeDate(2024, 3, 1), true},
                          Caso{EncodeDate(2024, 3, 2), true}, Caso{0, false}}) {
        form->edt_Data->SetDate(c.entrada);
        form->HabilitaDesabilitaImpostoEntradaAutomatico();
        EXPECT_EQ(form->vImpostoEntradaAutomatico, c.ligado) << c.entrada;
        EXPECT_EQ(form->btnVisualizaRegrasImpostos->Visible(), c.ligado) << c.entrada;
        EXPECT_EQ(form->cxGrid1DBBandedTableView1CfopPara->Options()->Focusing(), !c.ligado) << c.entrada;
        EXPECT_EQ(form->cxGrid1DBBandedTableView1CofinsDe->Options()->Focusing(), !c.ligado) << c.entrada;
    }
    // A date picked from the calendar switches them at once, the edit not left; a date half typed changes nothing.
    form->edt_Data->SetDate(EncodeDate(2024, 3, 2));
    EXPECT_TRUE(form->vImpostoEntradaAutomatico);
    EXPECT_TRUE(form->btnVisualizaRegrasImpostos->Visible());
    // "29/0" is not yet a date, so the last valid state remains. Switching on each keystroke would
    // make the columns flicker between locked and open while the user types.
    form->edt_Data->SetText(Q("29/0"));
    EXPECT_TRUE(form->vImpostoEntradaAutomatico);
    form->edt_Data->SetDate(EncodeDate(2024, 2, 29));
    EXPECT_FALSE(form->vImpostoEntradaAutomatico);
    EXPECT_FALSE(form->btnVisualizaRegrasImpostos->Visible());
    // Without a start date the automatic taxes stay off, whatever the entry date. The
    // configuration was changed after the form had been created, so the method is called
    // explicitly to take the new value into account.
    Run(Q("update kaldo.config_kaldo set inicio_imposto_entrada_auto = null"));
    form->edt_Data->SetDate(EncodeDate(2024, 3, 2));
    form->HabilitaDesabilitaImpostoEntradaAutomatico();
    EXPECT_FALSE(form->vImpostoEntradaAutomatico);
    EXPECT_FALSE(form->btnVisualizaRegrasImpostos->Visible());
}

TEST_F(TelaV3, TheViewerShowsTheThreeRulesAndItsFramingCaptionsDifferPerTax) {
    Insert(Q("kaldo_fis.parametro_imp_ent_icms"),
           {{"id_parametro_imp_ent_icms", 15901}, {"sequencial_categoria_entrada", 15901}, {"uf_origem", "SP"},
            {"uf_destino", "MT"}, {"enquadramento_estabelecimento", 1}, {"aliquota", 12}, {"difal_forma_calculo", "D"}});
    Insert(Q("kaldo_fis.parametro_imp_ent_ipi"),
           {{"id_parametro_imp_ent_ipi", 15901}, {"sequencial_categoria_entrada", 15901}, {"aliquota", 5}});
    Insert(Q("kaldo_fis.parametro_imp_ent_piscofins"),
           {{"id_parametro_imp_ent_piscofins", 15901}, {"sequencial_categoria_entrada", 15901},
            {"enquadramento_estabelecimento", 1}, {"id_entidade", 15901}, {"aliquota_pis", 1.65}});
    // Looks a caption up in the first column and returns the value beside it. The distinct text
    // for a missing row matters, because several expectations want an empty value and a caption
    // that is not there must not pass for one.
    auto valor = [](TStringGrid* g, const char* caption) {
        for (int r = 0; r < g->RowCount(); ++r)
            if (g->Cells(0, r) == Q(caption)) return g->Cells(1, r);
        return Q("<sem linha>");
    };
    TF_Nota_Entrada_Detalhe_Item_RegrasImposto* v = RegrasImpostoEntrada();
    ASSERT_EQ(v, F_Nota_Entrada_Detalhe_Item_RegrasImposto);
    ui.ExpectModal<TF_Nota_Entrada_Detalhe_Item_RegrasImposto>([&](TF_Nota_Entrada_Detalhe_Item_RegrasImposto& f) {
        // The same stored value 1 reads "Consumidor" in the ICMS rule and "Pessoa Jurídica" in the
        // PIS/COFINS rule, so the two must not share one table of captions. Codes are shown as
        // text ("D" becomes "Base Dupla (Por Dentro)") and rates with a decimal comma and two
        // places, 12 as "12,00".
        EXPECT_EQ(valor(f.vgICMS, "Enquadramento"), Q("Consumidor"));
        EXPECT_EQ(valor(f.vgICMS, "Alíquota"), Q("12,00"));
        EXPECT_EQ(valor(f.vgICMS, "Forma Cálculo"), Q("Base Dupla (Por Dentro)"));
        EXPECT_EQ(valor(f.vgICMS, "Categoria"), Q("Fretes"));
        EXPECT_EQ(valor(f.vgPISCOFINS, "Enquadramento"), Q("Pessoa Jurídica"));
        EXPECT_EQ(valor(f.vgPISCOFINS, "Razão Social"), Q("Ferragens Itaúna Ltda"));
        EXPECT_EQ(valor(f.vgPISCOFINS, "Alíquota PIS"), Q("1,65"));
        // An IPI rule without supplier: empty CNPJ and name.
        EXPECT_EQ(valor(f.vgIPI, "CNPJ"), QString());
        EXPECT_EQ(valor(f.vgIPI, "Razão Social"), QString());
        EXPECT_EQ(valor(f.vgIPI, "Alíquota"), Q("5,00"));
        EXPECT_EQ(f.vgICMS->RowCount(), 26);
        EXPECT_EQ(f.vgIPI->RowCount(), 15);
        EXPECT_EQ(f.vgPISCOFINS->RowCount(), 20);
        // A resize has to lay the groups out again: at a width of 1000 the ICMS and PIS/COFINS
        // groups are 300 wide each.
        f.SetWidth(1000);
        EXPECT_EQ(f.grpICMS->Width(), 300);
        EXPECT_EQ(f.grpPISCOFINS->Width(), 300);
        ui.robot.Click(f.btnSair);
    });
    v->ChamaTela(15901, 15901, 15901);
    // The hidden rows are kept.
    EXPECT_EQ(v->LinhasICMS.size(), 30);
    EXPECT_FALSE(v->LinhasICMS.last().Visivel);
    ui.ExpectModal<TF_Nota_Entrada_Detalhe_Item_RegrasImposto>([&](TF_Nota_Entrada_Detalhe_Item_RegrasImposto& f) {
        EXPECT_EQ(valor(f.vgICMS, "Código Regra"), QString());
        EXPECT_EQ(valor(f.vgIPI, "Código Regra"), QString());
        EXPECT_EQ(valor(f.vgPISCOFINS, "Enquadramento"), QString());
        ui.robot.Click(f.btnSair);
    });
    // With 0 there is no rule to show. The rows keep their captions and their values are empty,
    // which also proves that the values of the previous call do not linger in the shared window.
    v->ChamaTela(0, 0, 0);
    // The same window serves the next caller.
    EXPECT_EQ(RegrasImpostoEntrada(), v);
}

// Adds what a note's lines need: materials with units, two purchase orders and a purchase request.
// Order 2024/15 is direct and 2024/16 is not, a difference that decides how costs are split in the
// tests below.
class LinhasV3 : public TelaV3 {
protected:
    void InsertRows() override {
        TelaV3::InsertRows();
        // Material 159501 belongs to three order items worth 300, 100 and 100. Item 159003 has no
        // account of its own; the request that names it supplies account 159003 and cost object
        // 159007. Material 159502 is blocked (situation "B"), and its item of 900 must not enter
        // the shares of 159501. A box (CX) of 159501 holds 12 units.
        for (const char* sql :
             {"insert into kaldo_mat.material (codigo_material, nome, codigo_unidade_medida, situacao, aplicacao_direta) "
              "values (159501, 'Parafuso', 'UN', 'D', 1), (159502, 'Arruela', 'UN', 'B', 0)",
              "insert into kaldo_mat.conversao_unidade (codigo_material, codigo_unidade_medida, fator) values (159501, 'CX', 12)",
              "insert into kaldo_ger.empenho (codigo_empenho, descricao) values (159001, 'Manutenção'), "
              "(159002, 'Obras'), (159003, 'Frota')",
              "insert into kaldo_ger.objeto_custo (codigo_objeto_custo, descricao) values (159007, 'Caminhão 7')",
              "insert into kaldo_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra, numero_ordem, direta) values "
              "(2024, 15, '2024/15', 1), (2024, 16, '2024/16', 0)",
              "insert into kaldo_mat.solicitacao_compra (id_solicitacao_compra, tipo, codigo_empenho, codigo_objeto_custo, "
              "id_item_compra) values (159001, 2, 159003, 159007, 159003)",
              "insert into kaldo_mat.item_compra (id_item_compra, ano_ordem_compra, numero_ordem_compra, codigo_material, "
              "valor_total, codigo_empenho) values (159001, 2024, 15, 159501, 300, 159001), "
              "(159002, 2024, 16, 159501, 100, 159002), (159003, 2024, 16, 159501, 100, NULL), "
              "(159004, 2024, 16, 159502, 900, 159002)"})
            Run(Q(sql));
    }
    // The rows added here go first and the parent's cleaning follows, the reverse of InsertRows.
    // Within the list, items and requests are deleted before the orders and materials they refer
    // to.
    void TearDown() override {
        for (const char* sql : {"delete from kaldo_mat.item_compra where id_item_compra between 159001 and 159099",
                                "delete from kaldo_mat.solicitacao_compra where id_solicitacao_compra = 159001",
                                "delete from kaldo_mat.ordem_compra where ano_ordem_compra = 2024 and numero_ordem_compra in (15, 16)",
                                "delete from kaldo_ger.objeto_custo where codigo_objeto_custo = 159007",
                                "delete from kaldo_ger.empenho where codigo_empenho between 159001 and 159003",
                                "delete from kaldo_mat.conversao_unidade where codigo_material in (159501, 159502)",
                                "delete from kaldo_mat.material where codigo_material in (159501, 159502)"})
            Run(Q(sql));
        TelaV3::TearDown();
    }
    // The amounts are the base of the expected splits: 1000 less a discount of 10 plus expenses of
    // 5 is 995. After the post the new line stays the current one, so tests go on to read or edit
    // it without searching.
    void Linha(const char* material, const char* unidade) {
        TRxMemoryData* l = form->RxMemoryData;
        l->Append();
        l->FieldByName(Q("id_item"))->SetAsInteger(l->RecordCount() + 1);
        l->FieldByName(Q("ProdutoPara"))->SetAsString(Q(material));
        l->FieldByName(Q("UnidadeMedida"))->SetAsString(Q(unidade));
        l->FieldByName(Q("ProdutoValor"))->SetAsFloat(1000);
        l->FieldByName(Q("DescontoItem"))->SetAsFloat(10);
        l->FieldByName(Q("DespesasAcessorias"))->SetAsFloat(5);
        l->Post();
    }
    // Writes each distribution row as material/account/cost object=value. An empty code leaves its
    // place empty, so "159501//=507.50" is a row without account and cost object. Rows hidden by a
    // filter are left out, a point TheSavesProposalSeesTheLinesTheGridsFilterHides makes use of.
    QString Distribuicao() {
        QStringList r;
        TDataSet* d = form->RxMDistribuicaoCusto;
        for (d->First(); !d->Eof(); d->Next())
            r << QStringLiteral("%1/%2/%3=%4")
                     .arg(d->FieldByName(Q("ProdutoPara"))->AsString(), d->FieldByName(Q("CodigoContaContabil"))->AsString(),
                          d->FieldByName(Q("CodigoObjetoCusto"))->AsString(),
                          QString::number(d->FieldByName(Q("Valor"))->AsFloat(), 'f', 2));
        return r.join(Q(" "));
    }
};

TEST_F(LinhasV3, TheConversionFactorComesFromTheMaterialsUnitsInUpperCase) {
    Linha("159501", "cx");
    form->AtualizaFatorConversao(Q("159501"), Q("cx"));
    EXPECT_EQ(form->RxMemoryData->FieldByName(Q("FatorConversao"))->AsFloat(), 12);
    // The material has no conversion for KG, and the factor of 12 found before is kept, neither
    // cleared nor set to 1. A caller that changes the unit cannot take the factor alone as proof
    // that the new unit was found.
    form->AtualizaFatorConversao(Q("159501"), Q("KG"));
    EXPECT_EQ(form->RxMemoryData->FieldByName(Q("FatorConversao"))->AsFloat(), 12);
}

TEST_F(LinhasV3, TheOrdersCostSplitGivesOneDistributionRowPerAccountAndCostObject) {
    form->Memo_OrdemCompra->Lines()->SetText(Q("2024/15\n2024/16\n2024/16') or ('1' = '1"));
    Linha("159501", "UN");
    form->geraRateioCustoMaterial(159501);
    // Shares 300, 100 and 100 of 500: 1000 less 10 plus 5, each part rounded.
    EXPECT_EQ(Distribuicao(), Q("159501/159001/=597.00 159501/159002/=199.00 159501/159003/159007=199.00"));
    // Rows of the material already there: nothing more.
    form->geraRateioCustoMaterial(159501);
    EXPECT_EQ(form->RxMDistribuicaoCusto->RecordCount(), 3);
    // One direct order among those listed is enough to give 1. With just 2024/16 in the memo the
    // value goes back to 0, so the method sets it both ways and does not merely raise it.
    form->verificaOrdemCompraDireta();
    EXPECT_EQ(form->ordemCompraDireta, 1);
    form->Memo_OrdemCompra->Lines()->SetText(Q("2024/16"));
    form->verificaOrdemCompraDireta();
    EXPECT_EQ(form->ordemCompraDireta, 0);
}

// The save's proposal: direct orders split by their items' cost rows, other
// orders by the requests' account and cost object; IPI and the withheld ST
// are part of each share.
TEST_F(LinhasV3, TheSavesProposalSplitsDirectOrdersByTheirCostRowsAndOthersByTheRequest) {
    // The direct order's item of 300 gets two cost rows, 180 and 120, hence shares of 0.6 and 0.4.
    // They name other accounts than the item itself, so the expected result shows that the rows
    // are used in place of the item's account.
    Run(Q("insert into kaldo_mat.item_compra_custo (id_item_compra_custo, id_item_compra, codigo_empenho, codigo_objeto_custo, "
          "valor) values (159001, 159001, 159002, 159007, 180), (159002, 159001, 159003, NULL, 120)"));
    // The base is 1000 - 10 + 5 + 20 = 1015. The direct order gives 1015 x 0.6 = 609.00 and 1015 x
    // 0.4 = 406.00. For 2024/16 two items of 100 make halves of 507.50. Item 159002 has an account
    // of its own but no request, and its row still comes out without an account: here the request
    // alone supplies it, unlike in geraRateioCustoMaterial.
    const struct {
        const char* ordens;
        const char* esperado;
    } casos[] = {
        // Shares 0.6 and 0.4 of 1000 less 10 plus 5 plus an IPI of 20.
        {"2024/15", "159501/159002/159007=609.00 159501/159003/=406.00"},
        // Halves: the item without request has no account; the other takes its request's.
        {"2024/16", "159501/159003/159007=507.50 159501//=507.50"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.ordens);
        // Both tables are emptied for each case, as distribution rows already present keep new
        // ones from being proposed and a leftover line would add to the result.
        form->RxMDistribuicaoCusto->EmptyTable();
        form->RxMemoryData->EmptyTable();
        form->Memo_OrdemCompra->Lines()->SetText(Q(c.ordens));
        Linha("159501", "UN");
        form->RxMemoryData->Edit();
        form->RxMemoryData->FieldByName(Q("AplicacaoDireta"))->SetAsInteger(1);
        form->RxMemoryData->FieldByName(Q("ValorIPI"))->SetAsFloat(20);
        form->RxMemoryData->Post();
        form->geraDistribuicaoOrdemCompra();
        EXPECT_EQ(Distribuicao(), Q(c.esperado));
    }
    Run(Q("delete from kaldo_mat.item_compra_custo where id_item_compra_custo in (159001, 159002)"));
}

// The grid's filter, left on another line by the last scroll, does not hide
// the user's own lines from the proposal.
TEST_F(LinhasV3, TheSavesProposalSeesTheLinesTheGridsFilterHides) {
    // Sets up a user's row of 995 for the first material and then leaves the grid on the second,
    // so that the filter shows no distribution at all. Judging by the filtered view, the proposal
    // would take the table for empty and add rows beside the user's.
    form->Memo_OrdemCompra->Lines()->SetText(Q("2024/16"));
    Linha("159501", "UN");
    Linha("159502", "UN");
    TRxMemoryData* l = form->RxMemoryData;
    for (l->First(); !l->Eof(); l->Next()) {
        l->Edit();
        l->FieldByName(Q("AplicacaoDireta"))->SetAsInteger(1);
        l->Post();
    }
    TRxMemoryData* d = form->RxMDistribuicaoCusto;
    d->Append();
    d->FieldByName(Q("ProdutoPara"))->SetAsString(Q("159501"));
    d->FieldByName(Q("Valor"))->SetAsFloat(995);
    d->Post();
    // Scrolling filters the distribution by the current line just while Confere is on. First and
    // Last force the move to the second line, and the two assertions make sure the filter is
    // really hiding the row before the proposal is tried.
    form->Confere = true;
    l->First();
    l->Last();
    ASSERT_TRUE(d->Filtered());
    ASSERT_TRUE(d->IsEmpty());
    // Proposed lines would not be checked against the ledger accounts here.
    form->Confere = false;
    form->geraDistribuicaoOrdemCompra();
    // The filter is gone afterwards, and the user's row is the sole one: nothing was proposed for
    // either material.
    EXPECT_FALSE(d->Filtered());
    EXPECT_EQ(Distribuicao(), Q("159501//=995.00"));
}

// The multi-CT-e line: cents with halves to even, and the cost object's
// description whatever its code.
TEST_F(LinhasV3, TheMultiCTeLineRoundsHalvesToEvenAndNamesItsCostObject) {
    // The value 100.125 is exact in binary, so it is a true half: rounding to even gives 100.12
    // where rounding up would give 100.13. The line's discount and expenses do not enter this
    // amount. The cost object's code 0 is written as empty, while its description is kept.
    Linha("159501", "UN");
    form->RxMemoryData->Edit();
    form->RxMemoryData->FieldByName(Q("ProdutoValor"))->SetAsFloat(100.125);
    form->RxMemoryData->Post();
    form->MultiCte_CONTA = 159001;
    form->MultiCte_DESCR_CONTA_CONTABIL_MC = Q("Manutenção");
    form->MultiCte_OBJETO_CUSTO = 0;
    form->MultiCte_DESCR_OBJETO_CUSTO_MC = Q("Sem objeto");
    {
        // The guard marks the run as unattended for as long as it lives. The inner block ends it
        // right after the call, so the checks below run in the normal state.
        TImportacaoAutomaticaGuard automatico;
        form->geraDistribuicaoMultiCte();
    }
    EXPECT_EQ(Distribuicao(), Q("159501/159001/=100.12"));
    EXPECT_EQ(form->RxMDistribuicaoCusto->FieldByName(Q("ObjetoCusto"))->AsString(), Q("Sem objeto"));
}

TEST_F(LinhasV3, TheOrderMemoMergesTheListedOrdersAndRefreshesTheLines) {
    // An order number is returned as it stands when it has the form year/number, and text that
    // does not, such as "abcd/x", gives an empty string instead of an error.
    EXPECT_EQ(form->retornaNumeroOrdem(Q("2024/16")), Q("2024/16"));
    EXPECT_EQ(form->retornaNumeroOrdem(Q("abcd/x")), QString());
    form->RxMemoryOrdemCompra->Append();
    form->RxMemoryOrdemCompra->FieldByName(Q("NUMERO_ORDEM_COMPRA"))->SetAsString(Q("2024/16"));
    form->RxMemoryOrdemCompra->Post();
    // Posting an order rebuilds the memo from the grid; lines put in afterwards join the merge.
    form->Memo_OrdemCompra->Lines()->SetText(Q("2024/15\n\n2024/15"));
    Linha("159501", "CX");
    form->atualizaMemoOrdemCompra();
    EXPECT_EQ(form->Memo_OrdemCompra->Lines()->ToStringList(), (QStringList{Q("2024/15"), Q("2024/16")}));
    TDataSet* l = form->RxMemoryData;
    EXPECT_EQ(l->FieldByName(Q("DescricaoProdutoPara"))->AsString(), Q("Parafuso"));
    EXPECT_EQ(l->FieldByName(Q("UnidadeEstoque"))->AsString(), Q("UN"));
    EXPECT_EQ(l->FieldByName(Q("FatorConversao"))->AsFloat(), 12);
    EXPECT_EQ(l->FieldByName(Q("AplicacaoDireta"))->AsInteger(), 1);
    EXPECT_EQ(form->RxMDistribuicaoCusto->RecordCount(), 3);
    // A blocked material stops the refresh.
    Linha("159502", "UN");
    // Material 159502 exists but is blocked, and it raises the same message as a missing one. The
    // refresh works through the lines and an exception stops it, so a single blocked line is
    // enough to interrupt it.
    try {
        form->atualizaDadosMaterialLinhas();
        ADD_FAILURE() << "refreshed";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), Q("Material não existe ou está bloqueado!"));
    }
}

TEST_F(LinhasV3, TheEntryCfopMustMatchTheDirectionOfTheDocument) {
    // Stores an exception for the freight category and the state MT. On its own it changes
    // nothing: the two CT-e cases from SP with 6353 and 1353 differ just in the interstate flag,
    // and the flag is what makes the second acceptable.
    Run(Q("insert into kaldo_mat.categoria_excecao_uf_cfop (id_categoria_excecao_uf_cfop, uf, "
          "sequencial_categoria_entrada) values (15901, 'MT', 15901)"));
    const QString dentro = Q(" está inválido para esta operação! Somente é permitido gravar CFOP de Entrada para "
                             "utilização Dentro do Estado! Por favor, verifique!");
    const QString fora = Q(" está inválido para esta operação! Somente é permitido gravar CFOP de Entrada para "
                           "utilização Fora do Estado! Por favor, verifique!");
    const QString exportacao = Q(" está inválido para esta operação! Somente é permitido gravar CFOP de Entrada para "
                                 "utilização em Exportação! Por favor, verifique!");
    struct Caso {
        const char* tipo;
        const char* uf;   // the issuer's; the company is in MT
        int interestadual;
        const char* de;
        const char* para;
        QString recusa;   // empty: accepted
    };
    // A CFOP's first digit gives its direction: 5, 6 and 7 are outgoing within the state, to
    // another state and abroad, and 1, 2 and 3 the matching entries. On an NF-e the XML's CFOP
    // decides, not the issuer's state: 5102 from SP accepts 1102 and refuses 2102. With an entry
    // CFOP such as 1102 in the XML there is no direction to match, so 2102 is accepted.
    const Caso casos[] = {
        {"NFe", "SP", 0, "5102", "2102", Q(" - O CFOP informado 2102") + dentro},
        {"NFe", "SP", 0, "5102", "1102", QString()},
        {"NFe", "SP", 0, "6102", "1102", Q(" - O CFOP informado 1102") + fora},
        {"NFe", "SP", 0, "7102", "2102", Q(" - O CFOP informado 2102") + exportacao},
        {"NFe", "SP", 0, "1102", "2102", QString()},
        {"CTe", "SP", 0, "6353", "1353", Q(" - O CFOP informado 1353") + fora},
        {"CTe", "MT", 0, "5353", "2353", Q(" - O CFOP informado 2353") + dentro},
        {"CTe", "MT", 0, "5353", "1353", QString()},
        {"CTe", "SP", 1, "6353", "1353", QString()},
    };
    Linha("159501", "UN");
    form->SetSeqCategoriaEntrada(15901);
    form->UfDestinatario = Q("MT");
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3->%4").arg(Q(c.tipo), Q(c.uf), Q(c.de), Q(c.para)).toStdString());
        TipoDocumentoXML = Q(c.tipo);
        form->UF = Q(c.uf);
        form->vPermiteTrasporteInterestadual = c.interestadual;
        form->RxMemoryData->Edit();
        form->RxMemoryData->FieldByName(Q("CfopDe"))->SetAsString(Q(c.de));
        form->RxMemoryData->FieldByName(Q("CfopPara"))->SetAsString(Q(c.para));
        form->RxMemoryData->Post();
        // The text stays empty when nothing is thrown, so one comparison covers accepted and
        // refused cases and also catches a refusal with the wrong direction's message.
        QString recusa;
        try {
            form->validaCFOPEntrada();
        } catch (const Exception& e) {
            recusa = e.Message();
        }
        EXPECT_EQ(recusa, c.recusa);
    }
    // No fixture's cleaning covers this table, so the row is deleted here. EXPECT failures do not
    // end the test, so the line is still reached after a mismatch.
    Run(Q("delete from kaldo_mat.categoria_excecao_uf_cfop where id_categoria_excecao_uf_cfop = 15901"));
}

TEST_F(LinhasV3, AFactorGivesThePurchaseAndStockQuantitiesOnceLoaded) {
    Linha("159501", "UN");
    TRxMemoryData* l = form->RxMemoryData;
    // Writes quantity and factor and returns purchase and stock quantity as one text. Setting the
    // fields may already have taken the row out of edit state, hence the check before Post.
    auto fator = [&](double quantidade, double f) {
        l->Edit();
        l->FieldByName(Q("ProdutoQtde"))->SetAsFloat(quantidade);
        l->FieldByName(Q("FatorConversao"))->SetAsFloat(f);
        if (l->State() == dsEdit) l->Post();
        return QString::number(l->FieldByName(Q("QuantidadeCompra"))->AsFloat(), 'f', 3) + Q(" ") +
               QString::number(l->FieldByName(Q("QuantidadeConvertida"))->AsFloat(), 'f', 3);
    };
    // Before the loading has ended nothing is figured.
    form->Confere = false;
    EXPECT_EQ(fator(3, 0.5), Q("0.000 0.000"));
    form->Confere = true;
    // The purchase quantity is the document's own, and the stock quantity is that times the
    // factor, rounded to three places: 3 x 0.5 = 1.500, 2 x 0.3333 = 0.6666 gives 0.667 and 7 x
    // 0.3333 = 2.3331 gives 2.333.
    EXPECT_EQ(fator(3, 0.5), Q("3.000 1.500"));
    EXPECT_EQ(fator(2, 0.3333), Q("2.000 0.667"));
    EXPECT_EQ(fator(7, 0.3333), Q("7.000 2.333"));
}

TEST_F(LinhasV3, TheCategoryDemandsOrdersAndTheRemittanceColumnFollowsItsFlag) {
    Run(Q("update kaldo_mat.categoria_nota_entrada set obrigatorio_ordem_compra = 1 where sequencial_categoria_entrada = 15901"));
    EXPECT_TRUE(form->categoriaExigeOrdemCompra(15901));
    // A category that does not exist and one whose flag is null both count as not demanding an
    // order. The method answers false for them instead of raising.
    EXPECT_FALSE(form->categoriaExigeOrdemCompra(15999));
    Run(Q("update kaldo_mat.categoria_nota_entrada set obrigatorio_ordem_compra = null where sequencial_categoria_entrada = 15901"));
    EXPECT_FALSE(form->categoriaExigeOrdemCompra(15901));
    TcxGridColumn* c = form->cxGrid1DBBandedTableView1->GetColumnByFieldName(Q("NotaRemessa"));
    form->vRealizaApontamentoRetornoNotaRemessa = 1;
    form->HabilitaColunaNotaRemessa();
    EXPECT_TRUE(c->Visible());
    form->vRealizaApontamentoRetornoNotaRemessa = 0;
    form->HabilitaColunaNotaRemessa();
    EXPECT_FALSE(c->Visible());
}

// Adds one category per kind of document panel beside the parent's freight category 15901.
// Category 15905 carries both the bulletin flag and the cattle flag, to show which of the two
// wins.
class CategoriaV3 : public TelaV3 {
protected:
    void InsertRows() override {
        TelaV3::InsertRows();
        for (const char* sql :
             {"insert into kaldo_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, frete, "
              "solicitar_boletim_ocorrencia, contrato_despesa, exige_ordem_compra_animais) values "
              "(15902, 'Compras', 0, 0, 0, 0), (15903, 'Devoluções', 0, 1, 0, 0), (15904, 'Contratos', 0, 0, 1, 0), "
              "(15905, 'Gado', 0, 1, 0, 1)"})
            Run(Q(sql));
    }
    void TearDown() override {
        Run(Q("delete from kaldo_mat.categoria_nota_entrada where sequencial_categoria_entrada between 15902 and 15905"));
        TelaV3::TearDown();
    }
    // Setting the text in code does not leave the field, so the exit handler is called directly.
    // That handler is where the category takes effect: lines, titles and panels follow from it.
    void Categoria(int c) {
        form->edt_CategoriaEntrada->SetText(QString::number(c));
        form->edt_CategoriaEntradaExit(form->edt_CategoriaEntrada);
    }
    // Lists the visible panels by name in the fixed order of this list, not in screen order, so an
    // expectation with two names must keep to it.
    QString Paineis() {
        QStringList r;
        for (TWinControl* g : std::initializer_list<TWinControl*>{form->gbOrdemCompra, form->gbBoletimOcorrencia,
                                                                  form->GRB_RegraFinanceira, form->gbContratoDespesas,
                                                                  form->gbOrdemCompraAnimais})
            if (g->Visible()) r << g->Name();
        return r.join(Q(","));
    }
};

TEST_F(CategoriaV3, ALaterCategoryKeepsTheLinesEmptiesTheDocumentsAndRegeneratesTheCTeTitles) {
    Carrega(Fixture("cte_300.xml"), Q("CTE"));
    form->edt_Data->SetDate(EncodeDate(2024, 1, 22));
    Categoria(15901);
    // The first category creates the CT-e's single line, "FRETE", and is remembered in
    // old_Categoria. That field keeps the first choice: after the change to 15902 below it still
    // reads 15901, and the existing line is kept instead of being built again.
    ASSERT_EQ(form->RxMemoryData->RecordCount(), 1);
    EXPECT_EQ(form->RxMemoryData->FieldByName(Q("ProdutoDescricao"))->AsString(), Q("FRETE"));
    EXPECT_EQ(form->old_Categoria, 15901);
    EXPECT_EQ(form->RxMTitulos->RecordCount(), 3);   // the carrier's plan: the category carries freight
    EXPECT_FALSE(form->lbPreenchimento->Visible());
    EXPECT_EQ(form->lblCategoria->Caption(), Q("Fretes"));
    form->RxMemoryBO->Append();
    form->RxMemoryBO->FieldByName(Q("ID_BOLETIM_OCORRENCIA_DEV"))->SetAsFloat(7);
    form->RxMemoryBO->Post();
    Categoria(15902);
    EXPECT_EQ(form->old_Categoria, 15901);
    EXPECT_EQ(form->RxMemoryData->RecordCount(), 1);
    // Documents tied to the former category are dropped on the change. The titles are generated
    // anew as well: 15902 carries no freight flag, so the carrier's three instalments give way to
    // the CT-e's own one of 1000.00.
    EXPECT_TRUE(form->RxMemoryBO->IsEmpty());
    EXPECT_EQ(Titulos(form->RxMTitulos), Q("45 20/01/2024 1000.00 a0 adt0"));
    EXPECT_EQ(form->SeqCategoriaEntrada().toDouble(), 15902);
}

// A freight category's one line: the lines' total in cents, halves to even.
TEST_F(CategoriaV3, TheFreightLineRoundsHalvesToEven) {
    Carrega(Fixture("cte_300.xml"), Q("CTE"));
    form->edt_Data->SetDate(EncodeDate(2024, 1, 22));
    Categoria(15901);
    ASSERT_EQ(form->RxMemoryData->RecordCount(), 1);
    ASSERT_EQ(form->q_CategoriaEntrada->FieldByName(Q("FRETE"))->AsInteger(), 1);
    // As in the multi-CT-e test, 100.125 is an exact half and must become 100.12. The distribution
    // is emptied before the call so that the single row counted below is the one
    // geraDistribuicaoFrete has just made.
    form->RxMemoryData->Edit();
    form->RxMemoryData->FieldByName(Q("ProdutoValorLiquido"))->SetAsFloat(100.125);
    form->RxMemoryData->Post();
    form->RxMDistribuicaoCusto->EmptyTable();
    form->geraDistribuicaoFrete();
    ASSERT_EQ(form->RxMDistribuicaoCusto->RecordCount(), 1);
    EXPECT_DOUBLE_EQ(form->RxMDistribuicaoCusto->FieldByName(Q("Valor"))->AsFloat(), 100.12);
}

TEST_F(CategoriaV3, TheCategoryDecidesTheDocumentPanels) {
    Run(Q("update kaldo.config_kaldo set inicio_nova_dev_financeira = '2024-02-01'"));
    Carrega(Fixture("nfe_400.xml"), Q("NFE"));
    // The panels follow the category once there are lines; an NF-e has none yet here, so give it one.
    form->RxMemoryData->Append();
    form->RxMemoryData->FieldByName(Q("id_item"))->SetAsInteger(1);
    form->RxMemoryData->Post();
    // Makes the coming choice count as a later change of category, not the first one, so the line
    // just added by hand is kept.
    form->old_Categoria = 15902;
    struct Caso {
        int categoria;
        TDateTime entrada;
        const char* paineis;
        int boletim, contrato, animais;
    };
    // The financial rule's panel depends on the entry date as well: with a start of 01/02 it shows
    // on 01/02 and not on 31/01, so the start day counts. For 15905 the cattle flag takes
    // precedence: just the cattle order panel shows, and the bulletin flag is reset to 0 although
    // the category has it set.
    for (const Caso& c : {Caso{15902, EncodeDate(2024, 2, 1), "gbOrdemCompra", 0, 0, 0},
                          Caso{15903, EncodeDate(2024, 2, 1), "gbBoletimOcorrencia,GRB_RegraFinanceira", 1, 0, 0},
                          Caso{15903, EncodeDate(2024, 1, 31), "gbBoletimOcorrencia", 1, 0, 0},
                          Caso{15904, EncodeDate(2024, 2, 1), "gbContratoDespesas", 0, 1, 0},
                          Caso{15905, EncodeDate(2024, 2, 1), "gbOrdemCompraAnimais", 0, 0, 1}}) {
        SCOPED_TRACE(c.categoria);
        form->edt_Data->SetDate(c.entrada);
        Categoria(c.categoria);
        EXPECT_EQ(Paineis(), Q(c.paineis));
        EXPECT_EQ(form->solicita_boletim_ocorrencia, c.boletim);
        EXPECT_EQ(form->contrato_despesa, c.contrato);
        EXPECT_EQ(form->ordem_compra_animais, c.animais);
    }
    Run(Q("update kaldo.config_kaldo set inicio_nova_dev_financeira = null"));
}

TEST_F(CategoriaV3, AnUnknownCategoryRaisesAndBuildsNoLines) {
    // The CT-e has instalments at this point but no lines yet, as lines come with the first
    // accepted category. The exception must be raised before anything is built, so the table stays
    // empty and old_Categoria stays 0, and the next valid choice still counts as the first.
    Carrega(Fixture("cte_300.xml"), Q("CTE"));
    form->edt_CategoriaEntrada->SetText(Q("15999"));
    try {
        form->edt_CategoriaEntradaExit(form->edt_CategoriaEntrada);
        ADD_FAILURE() << "accepted";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), Q("Categoria de entrada não cadastrada"));
    }
    EXPECT_TRUE(form->RxMemoryData->IsEmpty());
    EXPECT_EQ(form->old_Categoria, 0);
}

TEST_F(CategoriaV3, AContractInstalmentDueBeforeTheEntryDateIsRefused) {
    Carrega(Fixture("nfe_400.xml"), Q("NFE"));
    // The date check concerns contract expenses, so the flag is set by hand instead of going
    // through a category. An instalment due on 09/02 with entry on 10/02 is refused, and one due
    // on the entry date itself is accepted. EAbort ends the handler silently, since the user has
    // already seen the message.
    form->contrato_despesa = 1;
    form->edt_Data->SetDate(EncodeDate(2024, 2, 10));
    form->edtDataVencimento->SetDate(EncodeDate(2024, 2, 9));
    ui.ExpectMessage(mtWarning, Q("Atenção! A data de entrada da nota não pode ser maior que a data de vencimento da "
                                  "parcela do título do contrato!"));
    EXPECT_THROW(form->edtDataVencimentoExit(form->edtDataVencimento), EAbort);
    form->edtDataVencimento->SetDate(EncodeDate(2024, 2, 10));
    EXPECT_NO_THROW(form->edtDataVencimentoExit(form->edtDataVencimento));
}

TEST_F(CategoriaV3, TheContractAndItsOpenInstalment) {
    // Of the contract's three instalments just C-1 is open: C-2 has a settlement date, and C-3 is
    // unpaid but already taken by note 900, which names its title. Contract 159002 has nothing but
    // a settled title and therefore counts as having nothing open.
    for (const char* sql :
         {"insert into kaldo_fin.contrato (id_contrato, descricao, codigo_fornecedor) values "
          "(159001, 'Manutenção predial', 15901), (159002, 'Vigilância', 15901)",
          "insert into kaldo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, "
          "origem, valor, data_vencimento, data_baixa, id_contrato) values "
          "(159401, 159, 15901, 'C-1', 'T', 250, '2024-02-15', NULL, 159001), "
          "(159402, 159, 15901, 'C-2', 'T', 250, '2024-03-15', '2024-03-10', 159001), "
          "(159403, 159, 15901, 'C-3', 'T', 250, '2024-04-15', NULL, 159001), "
          "(159404, 159, 15901, 'V-1', 'T', 90, '2024-02-15', '2024-02-10', 159002)",
          "insert into kaldo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, "
          "sequencial_titulo_pagar) values (15902, 159, '900', 159403)"})
        Run(Q(sql));
    // Contract titles are offered as advances too.
    ui.ExpectConfirm(Q("Foram localizados adiantamentos lançados para esse fornecedor. Deseja selecionar os títulos "
                       "para adicionar na Nota Entrada?"),
                     mrNo);
    Carrega(Fixture("nfe_400.xml"), Q("NFE"));
    // The supplier found by the load is put aside and set to 0 to provoke the first refusal, which
    // also empties the contract field. It must be restored before going on, since the look-ups
    // below need it.
    const double fornecedor = form->codFornec;
    form->codFornec = 0;
    form->edtContrato->SetText(Q("159001"));
    ui.ExpectMessage(mtWarning, Q("É necessário informar o fornecedor!"));
    EXPECT_THROW(form->edtContratoExit(form->edtContrato), EAbort);
    EXPECT_TRUE(form->edtContrato->Text().isEmpty());
    form->codFornec = fornecedor;
    form->edtContrato->SetText(Q("159002"));   // nothing open: no description
    form->edtContratoExit(form->edtContrato);
    EXPECT_TRUE(form->txtContrato->Caption().isEmpty());
    form->edtContrato->SetText(Q("159001"));
    form->edtContratoExit(form->edtContrato);
    EXPECT_EQ(form->txtContrato->Caption(), Q("Manutenção predial"));
    struct Caso {
        const char* parcela;
        const char* numero;
        const char* valor;
    };
    // Typing the number of a settled or used instalment does not raise: C-2 and C-3 both end at
    // C-1, the open one. Do not assume that the number typed is the one taken; NumeroTitulo holds
    // the result. An empty number clears the title and the value.
    for (const Caso& c : {Caso{"C-1", "C-1", "250,00"}, Caso{"C-2", "C-1", "250,00"}, Caso{"C-3", "C-1", "250,00"},
                          Caso{"", "", ""}}) {
        SCOPED_TRACE(c.parcela);
        form->edtParcela->SetText(Q(c.parcela));
        form->edtParcelaExit(form->edtParcela);
        EXPECT_EQ(form->NumeroTitulo, Q(c.numero));
        EXPECT_EQ(form->txtValor->Caption(), Q(c.valor));
    }
    form->edtParcela->SetText(Q("C-1"));
    form->edtParcelaExit(form->edtParcela);
    EXPECT_EQ(form->edtDataVencimento->Date(), EncodeDate(2024, 2, 15));
    // The instalment needs its contract, so an emptied contract field is refused when the
    // instalment field is left, by a message followed by EAbort.
    form->edtContrato->SetText(QString());
    ui.ExpectMessage(mtWarning, Q("É necessário informar o contrato!"));
    EXPECT_THROW(form->edtParcelaExit(form->edtParcela), EAbort);
    // The titles and the note belong to company 159 and go with the fixture's cleaning, but the
    // contracts are not covered there.
    Run(Q("delete from kaldo_fin.contrato where id_contrato in (159001, 159002)"));
}

TEST_F(CategoriaV3, ABulletinOrCattleOrderLeavesItsListOnlyWhenConfirmed) {
    // The panels are hidden until a category shows them: the handlers are driven directly.
    for (TRxMemoryData* t : {form->RxMemoryBO, form->RxMemoryOcAnimais})
        for (int i = 1; i <= 2; ++i) {
            t->Append();
            t->Fields().Fields(0)->SetAsFloat(i);
            t->Post();
        }
    const QString pergunta = Q("Confirma exclusão do registro selecionado?");
    // "No" must leave both rows and "yes" removes just the current one. The last check confirms
    // that the cattle handler works on its own table and leaves the bulletins alone.
    ui.ExpectConfirm(pergunta, mrNo);
    form->btnExcluiBOClick(form->btnExcluiBO);
    EXPECT_EQ(form->RxMemoryBO->RecordCount(), 2);
    ui.ExpectConfirm(pergunta, mrYes);
    form->btnExcluiBOClick(form->btnExcluiBO);
    EXPECT_EQ(form->RxMemoryBO->RecordCount(), 1);
    ui.ExpectConfirm(pergunta, mrYes);
    form->btnExcluiOcAnimaisClick(form->btnExcluiOcAnimais);
    EXPECT_EQ(form->RxMemoryOcAnimais->RecordCount(), 1);
    EXPECT_EQ(form->RxMemoryBO->RecordCount(), 1);
}

TEST_F(TelaV3, Pictures) {
    // Without the variable the test is skipped, so normal runs write no files. With it, the
    // directory is created if needed and existing pictures of the same names are overwritten.
    const QByteArray dir = qgetenv("KALDO_SCREENSHOT_DIR");
    if (dir.isEmpty()) GTEST_SKIP() << "pictures only with KALDO_SCREENSHOT_DIR (tools/shot xml-v3-nfe ...)";
    QDir().mkpath(QString::fromLocal8Bit(dir));
    auto salva = [&](QWidget* w, const char* nome) {
        EXPECT_TRUE(w->grab().toImage().save(QString::fromLocal8Bit(dir) + QLatin1Char('/') + Q(nome)));
    };
    Adiantamento(159301, 300, "2024-01-10");
    Adiantamento(159302, 150, "2024-01-11");
    ui.ExpectConfirm(Q("Foram localizados adiantamentos lançados para esse fornecedor. Deseja selecionar os títulos "
                       "para adicionar na Nota Entrada?"),
                     mrYes);
    // The load happens when the form is shown, not in Prepara, so the question and the dialog must
    // be announced before Show. The dialog's picture is taken inside the callback, the one moment
    // it is open.
    ui.ExpectModal<TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3>([&](TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3& d) {
        salva(d.Widget(), "titulo_adiantamento_v3.png");
        ui.robot.Click(d.B_Sair);
    });
    Prepara(Fixture("nfe_400.xml"), Q("NFE"));
    form->Show();
    salva(form->Widget(), "xml_v3_nfe.png");
    form->Free();
    form = CreateForm<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo>(Application);
    // Without this the CT-e from the same supplier would bring up the question about advances
    // again, and no answer is registered for it.
    Run(Q("delete from kaldo_fin.titulo_pagar where codigo_empresa = 159"));
    Prepara(Fixture("cte_300.xml"), Q("CTE"));
    form->Show();
    salva(form->Widget(), "xml_v3_cte.png");
    Insert(Q("kaldo_fis.parametro_imp_ent_icms"),
           {{"id_parametro_imp_ent_icms", 15901}, {"sequencial_categoria_entrada", 15901}, {"uf_origem", "SP"},
            {"uf_destino", "MT"}, {"natureza_estabelecimento", 2}, {"enquadramento_estabelecimento", 1},
            {"codigo_natureza_operacao", 2102}, {"codigo_situacao_tributaria", "020"}, {"aliquota", 12},
            {"aliquota_reducao", 33.33}, {"usuario_criacao", "KALDO_DEMO"},
            {"data_criacao", QDateTime(QDate(2024, 1, 2), QTime(9, 30))}});
    Insert(Q("kaldo_fis.parametro_imp_ent_ipi"), {{"id_parametro_imp_ent_ipi", 15901}, {"sequencial_categoria_entrada", 15901},
                                                  {"id_entidade", 15901}, {"codigo_situacao_tributaria", "00"}, {"aliquota", 5}});
    Insert(Q("kaldo_fis.parametro_imp_ent_piscofins"),
           {{"id_parametro_imp_ent_piscofins", 15901}, {"sequencial_categoria_entrada", 15901},
            {"enquadramento_estabelecimento", 1}, {"codigo_situacao_tributaria", "50"}, {"aliquota_pis", 1.65},
            {"aliquota_cofins", 7.6}});
    ui.ExpectModal<TF_Nota_Entrada_Detalhe_Item_RegrasImposto>([&](TF_Nota_Entrada_Detalhe_Item_RegrasImposto& f) {
        salva(f.Widget(), "regras_imposto.png");
        ui.robot.Click(f.btnSair);
    });
    RegrasImpostoEntrada()->ChamaTela(15901, 15901, 15901);
}

} // namespace

namespace {

// Adds the tables that the tax, CFOP, unit and warehouse fields are checked against, together with
// outgoing entries ("S") that an entry note must not accept. It starts each test with one line
// ready to edit, without loading an XML.
class PesquisaV3 : public LinhasV3 {
protected:
    void InsertRows() override {
        LinhasV3::InsertRows();
        for (const char* sql :
             {"insert into kaldo_fis.situacao_tributaria (codigo_situacao_tributaria, descricao) values "
              "('000', 'Tributada'), ('020', 'Com redução')",
              "insert into kaldo_fis.situacao_tributaria_ipi (codigo_situacao_ipi, descricao, codigo_tipo_tributacao, "
              "operacao) values ('00', 'Entrada tributada', 1, 'E'), ('03', 'Entrada não tributada', 2, 'E'), "
              "('50', 'Saída tributada', 1, 'S')",
              "insert into kaldo_fis.situacao_tributaria_pis_cofins (codigo_situacao_pis_cofins, descricao, "
              "codigo_tipo_tributacao, operacao) values ('50', 'Crédito', 1, 'E'), ('70', 'Sem crédito', 2, 'E')",
              "update kaldo_fis.empresa set aliq_pis_nao_cumulativo = 1.65, aliq_cofins_nao_cumulativo = 7.6, "
              "aliq_pis_cumulativo = 0.65, aliq_cofins_cumulativo = 3 where codigo_empresa = 159",
              "insert into kaldo_mat.natureza_operacao (codigo_natureza_operacao, descricao, tipo_natureza, operacao) "
              "values (1102, 'Compra no estado', 'DE', 'E'), (2102, 'Compra fora do estado', 'FE', 'E'), "
              "(5102, 'Venda', 'DE', 'S')",
              "insert into kaldo_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, descricao) values "
              "(15901, 159, 'Central'), (15902, 159, 'Oficina')",
              "insert into kaldo_mat.estoque (codigo_material, codigo_almoxarifado) values (159501, 15902)",
              // A unit chosen for a line must be one the material converts from, its own included.
              "insert into kaldo_mat.conversao_unidade (codigo_material, codigo_unidade_medida, fator) values (159501, 'UN', 1)"})
            Run(Q(sql));
    }
    // The parent creates the form, so its SetUp comes first. No XML is loaded, so company, issuer
    // and document type, otherwise set by a load, are given by hand. Confere is switched on last:
    // the line is put in without checks, and from then on what a test types is checked.
    void SetUp() override {
        LinhasV3::SetUp();
        form->CodigoEmpresa = 159;
        form->UfEmpresa = Q("MT");
        form->CNPJEmitente = Q("12345678000195");
        TipoDocumentoXML = Q("NFe");
        Linha("159501", "UN");
        form->Confere = true;
    }
    void TearDown() override {
        for (const char* sql : {"delete from kaldo_mat.estoque where codigo_material = 159501",
                                "delete from kaldo_mat.almoxarifado where codigo_almoxarifado in (15901, 15902)",
                                "delete from kaldo_mat.natureza_operacao where codigo_natureza_operacao in (1102, 2102, 5102)",
                                "delete from kaldo_fis.situacao_tributaria_pis_cofins where codigo_situacao_pis_cofins in ('50', '70')",
                                "delete from kaldo_fis.situacao_tributaria_ipi where codigo_situacao_ipi in ('00', '03', '50')",
                                "delete from kaldo_fis.situacao_tributaria where codigo_situacao_tributaria in ('000', '020')"})
            Run(Q(sql));
        // Switched off before the parent's teardown, so that closing the form and its tables does
        // not run the field checks against rows that have just been deleted.
        form->Confere = false;
        LinhasV3::TearDown();
    }
    // Sets a field of the current line; the refusal's text, empty when taken.
    QString Digita(const char* campo, const char* valor) {
        // Types into the current line as a user would and returns the refusal instead of raising
        // it. On a refusal the edit is cancelled, which brings back the old value and leaves the
        // line ready for the next call; a field refused twice still holds the last accepted value.
        TRxMemoryData* l = form->RxMemoryData;
        QString recusa;
        l->Edit();
        try {
            l->FieldByName(Q(campo))->SetAsString(Q(valor));
            l->Post();
        } catch (const Exception& e) {
            recusa = e.Message();
            l->Cancel();
        }
        return recusa;
    }
    QString Campo(const char* c) { return form->RxMemoryData->FieldByName(Q(c))->AsString(); }
    TcxGridColumn* Coluna(const char* c) { return form->cxGrid1DBBandedTableView1->GetColumnByFieldName(Q(c)); }
    QStringList Codigos(TQuery* q) {
        QStringList r;
        for (q->First(); !q->Eof(); q->Next()) r << q->Fields()[0]->AsString();
        return r;
    }
};

TEST_F(PesquisaV3, TheParaFieldsAreCheckedAgainstTheirTables) {
    struct Caso {
        const char* campo;
        const char* valor;
        const char* recusa;   // empty: taken
    };
    const Caso casos[] = {
        {"IcmsPara", "000", ""},
        {"IcmsPara", "999", "ICMS inválido."},
        {"IcmsPara", "", ""},
        {"IpiPara", "00", ""},
        // An outgoing situation is no entry one.
        {"IpiPara", "50", "IPI inválido."},
        // The category's memory pads the situation to three digits: the table's "00" is found, "50" still refused.
        {"IpiPara", "000", ""},
        {"IpiPara", "050", "IPI inválido."},
        {"CofinsPara", "77", "PIS/Cofins inválido."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1=%2").arg(Q(c.campo), Q(c.valor)).toStdString());
        EXPECT_EQ(Digita(c.campo, c.valor), Q(c.recusa));
    }
    // An outgoing XML CFOP lists the entry natures of its direction; one of the
    // wrong direction is refused with the direction's message first.
    Digita("CfopDe", "5102");
    EXPECT_EQ(Digita("CfopPara", "1102"), QString());
    // 1999 has the right direction but is in no table, so it gets the message about registration.
    // 2102 below is registered but points out of the state, and is refused for its direction
    // first. After both, the field still holds 1102, since Digita cancels a refused edit.
    EXPECT_EQ(Digita("CfopPara", "1999"), Q("CFOP Inválido, ou não cadastrado!"));
    EXPECT_EQ(Digita("CfopPara", "2102"), Q(" - O CFOP informado 2102 está inválido para esta operação! Somente é "
                                            "permitido gravar CFOP de Entrada para utilização Dentro do Estado! Por "
                                            "favor, verifique!"));
    EXPECT_EQ(Campo("CfopPara"), Q("1102"));
    // Before the loading has ended nothing is checked.
    form->Confere = false;
    EXPECT_EQ(Digita("IcmsPara", "999"), QString());
}

// An entry CFOP in the XML (1102) gives no direction, so the states decide: SP against MT leaves
// the out-of-state natures, and 1102 counts as not registered. The exception lifts this when the
// category, the recipient's state and the interstate flag are all in place; setting fewer of them
// is not covered here.
TEST_F(PesquisaV3, TheEntryCfopsFollowTheIssuersState) {
    // The issuer (SP) is of another state than the company (MT): the out-of-state natures.
    Run(Q("update kaldo_mat.fornecedor set uf = 'SP' where codigo_fornecedor = 15901"));
    Digita("CfopDe", "1102");
    EXPECT_EQ(Digita("CfopPara", "2102"), QString());
    EXPECT_EQ(Digita("CfopPara", "1102"), Q("CFOP Inválido, ou não cadastrado!"));
    // The category's interstate exception for the recipient's state drops the restriction.
    Run(Q("insert into kaldo_mat.categoria_excecao_uf_cfop (id_categoria_excecao_uf_cfop, uf, "
          "sequencial_categoria_entrada) values (15901, 'MT', 15901)"));
    form->SetSeqCategoriaEntrada(15901);
    form->UfDestinatario = Q("MT");
    form->vPermiteTrasporteInterestadual = 1;
    EXPECT_EQ(Digita("CfopPara", "1102"), QString());
    Run(Q("delete from kaldo_mat.categoria_excecao_uf_cfop where id_categoria_excecao_uf_cfop = 15901"));
}

TEST_F(PesquisaV3, APisCofinsSituationGivesTheCompanysRatesAndBases) {
    TRxMemoryData* l = form->RxMemoryData;
    // Sets both rates to 9 beforehand so that an expected rate can come just from the situation
    // typed afterwards and not from a value left standing.
    auto linha = [&](double liquido, double basePis) {
        l->Edit();
        l->FieldByName(Q("ProdutoValorLiquido"))->SetAsFloat(liquido);
        l->FieldByName(Q("BaseCalculoPIS"))->SetAsFloat(basePis);
        l->FieldByName(Q("BaseCalculoCofins"))->SetAsFloat(0);
        l->FieldByName(Q("AliquotaPis"))->SetAsFloat(9);
        l->FieldByName(Q("AliquotaCofins"))->SetAsFloat(9);
        l->Post();
    };
    auto taxas = [&] {
        return QStringLiteral("%1 %2 %3 %4")
            .arg(l->FieldByName(Q("AliquotaPis"))->AsFloat())
            .arg(l->FieldByName(Q("AliquotaCofins"))->AsFloat())
            .arg(l->FieldByName(Q("BaseCalculoPIS"))->AsFloat())
            .arg(l->FieldByName(Q("BaseCalculoCofins"))->AsFloat());
    };
    linha(200, 0);
    // Situation 50 has tax type 1: the company's non-cumulative rates 1.65 and 7.6 are taken, and
    // an empty base is filled with the line's net value, 200. The bases are judged separately, so
    // in the next step a PIS base of 150 stays while the COFINS base of 0 becomes 200.
    EXPECT_EQ(Digita("CofinsPara", "50"), QString());
    EXPECT_EQ(taxas(), Q("1.65 7.6 200 200"));
    // A base already there is kept.
    linha(200, 150);
    EXPECT_EQ(Digita("CofinsPara", "50"), QString());
    EXPECT_EQ(taxas(), Q("1.65 7.6 150 200"));
    // Without the non-cumulative rates the cumulative ones.
    Run(Q("update kaldo_fis.empresa set aliq_pis_nao_cumulativo = null, aliq_cofins_nao_cumulativo = null "
          "where codigo_empresa = 159"));
    linha(200, 0);
    EXPECT_EQ(Digita("CofinsPara", "50"), QString());
    EXPECT_EQ(taxas(), Q("0.65 3 200 200"));
    // Not taxed: rates zero, no base.
    linha(200, 0);
    EXPECT_EQ(Digita("CofinsPara", "70"), QString());
    EXPECT_EQ(taxas(), Q("0 0 0 0"));
}

TEST_F(PesquisaV3, TheSituationsDecideWhetherACTesRatesAreTypedAndAnNFesNever) {
    // The parent's rows carry no tax type, and the rate columns open or close by it. Situation 000
    // becomes type 1 and 020 type 2.
    Run(Q("update kaldo_fis.situacao_tributaria set codigo_tipo_tributacao = case codigo_situacao_tributaria when '000' then 1 else 2 end "
          "where codigo_situacao_tributaria in ('000', '020')"));
    struct Caso {
        const char* campo;
        const char* tributada;   // a situation of tax type 1
        const char* outra;       // one of another type
        std::vector<const char*> aliquotas;
        std::vector<TcxGridColumn*> colunas;
        bool naCarga;            // also while the load fills the grid
    };
    const Caso casos[] = {
        {"IcmsPara", "000", "020", {"AliquotaIcms"}, {form->cxGrid1DBBandedTableViewAliqICMS}, true},
        {"IpiPara", "00", "03", {"AliquotaIPI"}, {form->cxGrid1DBBandedTableViewALIQIPI}, false},
        {"CofinsPara", "50", "70", {"AliquotaPis", "AliquotaCofins"},
         {form->cxGrid1DBBandedTableViewAliqPIS, form->cxGrid1DBBandedTableView1ColumnALQCOFINS}, true},
    };
    TRxMemoryData* l = form->RxMemoryData;
    // True when the case's columns are in the state asked for. PIS and COFINS share one situation
    // field, so their two rate columns must open and close together.
    auto travadas = [](const Caso& c, bool readOnly) {
        for (TcxGridColumn* col : c.colunas)
            if (col->Properties()->ReadOnly() != readOnly) return false;
        return true;
    };
    auto abre = [](const Caso& c, bool readOnly) {
        for (TcxGridColumn* col : c.colunas) col->Properties()->SetReadOnly(readOnly);
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.campo);
        TipoDocumentoXML = Q("CTe");
        // The columns are first put into the opposite of the expected state, so the check proves
        // that typing the situation changed them. The same is done before the NF-e step.
        abre(c, true);
        EXPECT_EQ(Digita(c.campo, c.tributada), QString());
        EXPECT_TRUE(travadas(c, false));
        l->Edit();
        for (const char* a : c.aliquotas) l->FieldByName(Q(a))->SetAsFloat(5);
        l->Post();
        // A situation of another tax type locks the rates and also sets them to zero, so the 5
        // just typed does not survive in a column that can no longer be edited.
        EXPECT_EQ(Digita(c.campo, c.outra), QString());
        EXPECT_TRUE(travadas(c, true));
        for (const char* a : c.aliquotas) EXPECT_EQ(l->FieldByName(Q(a))->AsFloat(), 0) << a;
        // While loading.
        form->Confere = false;
        EXPECT_EQ(Digita(c.campo, c.tributada), QString());
        EXPECT_EQ(travadas(c, false), c.naCarga);
        form->Confere = true;
        // An NF-e's rates are the XML's, whatever the situation.
        TipoDocumentoXML = Q("NFe");
        abre(c, false);
        EXPECT_EQ(Digita(c.campo, c.tributada), QString());
        EXPECT_TRUE(travadas(c, true));
    }
    // The category's PIS/COFINS rule with default rates leaves them to be typed, on an NF-e too.
    form->permiteAlterarAliqPISCOFINS = true;
    for (const char* tipo : {"CTe", "NFe"}) {
        SCOPED_TRACE(tipo);
        TipoDocumentoXML = Q(tipo);
        abre(casos[2], true);
        EXPECT_EQ(Digita("CofinsPara", "70"), QString());
        EXPECT_TRUE(travadas(casos[2], false));
    }
    form->permiteAlterarAliqPISCOFINS = false;
}

TEST_F(PesquisaV3, TheRatesShowTwoOrFourDecimals) {
    const struct {
        const char* campo;
        const char* formato;
    } casos[] = {{"AliquotaIcms", ",00.00"}, {"AliquotaIPI", ",00.00"}, {"AliquotaPis", ",00.0000"}, {"AliquotaCofins", ",00.0000"}};
    for (const auto& c : casos) {
        auto* f = dynamic_cast<TNumericField*>(form->RxMemoryData->FieldByName(Q(c.campo)));
        ASSERT_NE(f, nullptr) << c.campo;
        EXPECT_EQ(f->DisplayFormat(), Q(c.formato)) << c.campo;
    }
}

TEST_F(PesquisaV3, TheReductionIsTypedOnlyOnItsIcmsSituations) {
    TcxGridDBBandedTableView* v = form->cxGrid1DBBandedTableView1;
    const QString texto = Q("Não é possível informar o % Redução para o ICMS Informado. Por Favor, Verifique!");
    Digita("IcmsPara", "000");
    // The form is not shown: the grid's own edit, whose silent abort the dispatch would swallow.
    ui.ExpectMessage(mtError, texto);
    // On a refusal the value is not written, the field stays null, and the focus moves back to the
    // ICMS situation, the field that has to change first. With 020 the same entry is accepted.
    EXPECT_THROW(v->UserEditCell(0, Coluna("ReducaoIcms"), Q("10")), EAbort);
    EXPECT_TRUE(form->RxMemoryData->FieldByName(Q("ReducaoIcms"))->IsNull());
    EXPECT_EQ(v->Controller()->FocusedColumn(), form->cxGrid1DBBandedTableView1IcmsPara);
    Digita("IcmsPara", "020");
    v->UserEditCell(0, Coluna("ReducaoIcms"), Q("10"));
    EXPECT_EQ(form->RxMemoryData->FieldByName(Q("ReducaoIcms"))->AsFloat(), 10);
    // Unattended the refusal is raised.
    Digita("IcmsPara", "000");
    // From here to the end of the test no message may be shown, as nobody would answer it. The
    // same refusal then comes as an exception. The arguments are named variables because the
    // validation takes them by reference.
    TImportacaoAutomaticaGuard automatico;
    Variant valor = 10;
    QString erro;
    bool recusado = false;
    EXPECT_THROW(form->ReducaoIcmsValidate(Coluna("ReducaoIcms"), valor, erro, recusado), Exception);
}

TEST_F(PesquisaV3, TheButtonsOpenTheirLookUpsAndWriteTheChoice) {
    TcxGridDBBandedTableView* v = form->cxGrid1DBBandedTableView1;
    // The window opens inside UserClickButton and blocks until it is closed, so its handler must
    // be registered first. The choice is written to the line's field, and the line is posted, as
    // the browse state shows.
    ui.ExpectModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& p) {
        EXPECT_EQ(Codigos(p.Query), (QStringList{Q("000"), Q("020")}));
        ASSERT_TRUE(p.Query->Locate(Q("Código"), Q("020")));
        ui.robot.Click(p.B_OK);
    });
    v->UserClickButton(0, Coluna("IcmsPara"));
    EXPECT_EQ(Campo("IcmsPara"), Q("020"));
    EXPECT_EQ(form->RxMemoryData->State(), dsBrowse);
    // The units the line's material converts from.
    Run(Q("insert into kaldo_mat.unidade_medida (codigo_unidade_medida, descricao) values "
          "('CX', 'Caixa'), ('UN', 'Unidade'), ('KG', 'Quilo') on conflict do nothing"));
    ui.ExpectModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& p) {
        EXPECT_EQ(Codigos(p.Query), (QStringList{Q("CX"), Q("UN")}));
        ASSERT_TRUE(p.Query->Locate(Q("Código"), Q("CX")));
        ui.robot.Click(p.B_OK);
    });
    v->UserClickButton(0, Coluna("UnidadeMaterial"));
    EXPECT_EQ(Campo("UnidadeMaterial"), Q("CX"));
    EXPECT_EQ(form->RxMemoryData->State(), dsBrowse);
    Run(Q("delete from kaldo_mat.unidade_medida where (codigo_unidade_medida, descricao) in (('UN', 'Unidade'), ('KG', 'Quilo'))"));
    // The warehouses that keep the line's material, of the company.
    ui.ExpectModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& p) {
        // The company has two warehouses, but the material has a stock row in 15902 alone, so
        // 15901 is not offered.
        EXPECT_EQ(Codigos(p.Query), QStringList{Q("15902")});
        ui.robot.Click(p.B_OK);
    });
    v->UserClickButton(0, Coluna("CodigoAlmoxarifado"));
    EXPECT_EQ(Campo("CodigoAlmoxarifado"), Q("15902"));
    form->RxMemoryData->Post();
    // The entry natures of the issuer's direction only.
    ui.ExpectModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& p) {
        EXPECT_EQ(Codigos(p.Query), QStringList{Q("2102")});
        ui.robot.Click(p.B_Cancela);
    });
    v->UserClickButton(0, Coluna("CfopPara"));
    EXPECT_EQ(Campo("CfopPara"), QString());
    // F3 runs the focused column's button.
    v->Controller()->SetFocusedColumn(Coluna("IpiPara"));
    ui.ExpectModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& p) {
        EXPECT_EQ(Codigos(p.Query), (QStringList{Q("00"), Q("03")}));
        ASSERT_TRUE(p.Query->Locate(Q("Código"), Q("03")));
        ui.robot.Click(p.B_OK);
    });
    // The key is passed by reference so that a handler can consume it, hence a variable instead of
    // the constant.
    Word f3 = VK_F3;
    v->OnKeyDown(v, f3, TShiftState());
    EXPECT_EQ(Campo("IpiPara"), Q("03"));
    // Under automatic taxes the tax buttons and F3 open nothing; the material's still does.
    form->vImpostoEntradaAutomatico = true;
    // No window is announced for these clicks and key presses, so one that opened would not be
    // expected. The IPI field keeps the 03 chosen before.
    for (const char* c : {"CfopPara", "IcmsPara", "IpiPara", "CofinsPara"}) v->UserClickButton(0, Coluna(c));
    v->OnKeyDown(v, f3, TShiftState());
    v->Controller()->SetFocusedColumn(Coluna("ProdutoPara"));
    v->OnKeyDown(v, f3, TShiftState());
    EXPECT_EQ(Campo("IpiPara"), Q("03"));
    ui.ExpectModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& p) {
        // Without orders: every unblocked material.
        EXPECT_EQ(Codigos(p.Query), QStringList{Q("159501")});
        ui.robot.Click(p.B_OK);
    });
    v->UserClickButton(0, Coluna("ProdutoPara"));
    EXPECT_EQ(Campo("ProdutoPara"), Q("159501"));
    EXPECT_EQ(Campo("AplicacaoDireta"), Q("1"));
    EXPECT_TRUE(form->grpDistribuicao->Visible());
}

TEST_F(PesquisaV3, TheMaterialLookUpListsTheOrdersItemsFirst) {
    form->Memo_OrdemCompra->Lines()->SetText(Q("2024/16"));
    ui.ExpectModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& p) {
        QStringList r;
        for (p.Query->First(); !p.Query->Eof(); p.Query->Next())
            r << p.Query->Fields()[0]->AsString() + Q("@") + p.Query->Fields()[1]->AsString().trimmed();
        // The blocked 159502 of the order is left out.
        EXPECT_EQ(r, (QStringList{Q("159501@2024/16"), Q("159501@2024/16"), Q("159501@")}));
        ui.robot.Click(p.B_Cancela);
    });
    // Cancelling gives an empty string, and kind 11 gives the same without opening a window. A
    // caller cannot tell the two apart and must treat empty as nothing chosen.
    EXPECT_EQ(form->pesquisaPara(0), QString());
    // Kinds without a look-up here give nothing.
    EXPECT_EQ(form->pesquisaPara(11), QString());
}

TEST_F(PesquisaV3, TheMaterialButtonFindsTheOrdersType2RequestByItsPurchaseProcess) {
    // The orders belong to supplier 15991, and the form's supplier has to match before their items
    // are offered. The new material has aplicacao_direta 0, so a 1 in the line can come just from
    // the order's request and not from the material itself.
    form->codFornec = 15991;
    // Order 901's process 2024/77 has a type-2 request its items do not name; order 902's item names a
    // type-2 request of another process, and its own process 2024/78 has none.
    for (const char* sql :
         {"insert into kaldo_mat.material (codigo_material, nome, situacao, aplicacao_direta) values (159503, 'Arame', 'D', 0)",
          "insert into kaldo_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra, numero_ordem, codigo_fornecedor, "
          "ano_processo, numero_processo) values (2024, 901, '2024/901', 15991, 2024, 77), (2024, 902, '2024/902', 15991, 2024, 78)",
          "insert into kaldo_mat.solicitacao_compra (id_solicitacao_compra, tipo, ano_processo, numero_processo, id_item_compra) "
          "values (159901, 2, 2024, 77, null), (159902, 2, 2024, 99, 159092)",
          "insert into kaldo_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao) values "
          "(159001, 159, '159001', 'Manutenção')",
          "insert into kaldo_mat.item_compra (id_item_compra, ano_ordem_compra, numero_ordem_compra, codigo_material, "
          "valor_total, codigo_empenho) values (159091, 2024, 901, 159503, 100, 159001), "
          "(159092, 2024, 902, 159503, 100, 159001)"})
        Run(Q(sql));
    struct Caso {
        const char* ordem;
        const char* direta;
    };
    // Order 901 leads to process 2024/77, which has a type-2 request, so the line becomes direct.
    // Order 902 leads to 2024/78, which has none; the request that names its item belongs to
    // process 2024/99 and does not count, so the result is 0.
    for (const Caso& c : {Caso{"2024/901", "1"}, Caso{"2024/902", "0"}}) {
        SCOPED_TRACE(c.ordem);
        form->Memo_OrdemCompra->Lines()->SetText(Q(c.ordem));
        ui.ExpectModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& p) {
            ASSERT_TRUE(p.Query->Locate(Q("Código"), 159503));
            ui.robot.Click(p.B_OK);
        });
        form->cxGrid1DBBandedTableView1->UserClickButton(0, Coluna("ProdutoPara"));
        EXPECT_EQ(Campo("AplicacaoDireta"), Q(c.direta));
        // The next round edits the same line, so an edit still open after the look-up is posted
        // first.
        if (form->RxMemoryData->State() != dsBrowse) form->RxMemoryData->Post();
    }
    for (const char* sql : {"delete from kaldo_mat.item_compra where id_item_compra in (159091, 159092)",
                            "delete from kaldo_mat.solicitacao_compra where id_solicitacao_compra in (159901, 159902)",
                            "delete from kaldo_mat.ordem_compra where ano_ordem_compra = 2024 and numero_ordem_compra in (901, 902)",
                            "delete from kaldo_fis.conta_contabil where codigo_conta_contabil = 159001",
                            "delete from kaldo_mat.material where codigo_material = 159503"})
        Run(Q(sql));
}

// The same refusal takes two forms: with a user present it shows the message and returns false,
// unattended it raises an exception with the same text. Callers have to handle both, since false
// does not come back in an unattended run.
TEST_F(PesquisaV3, AWarehouseMustKeepTheMaterial) {
    EXPECT_TRUE(form->validaAlmoxarifadoMaterial(Q("15902"), Q("159501")));
    const QString texto = Q("ATENÇÃO: O almoxarifado 15901 não está permitido para o material/produto 159501!\n"
                            "Verifique no Cadastro de Materiais, aba Estoque, os almoxarifados permitidos.");
    ui.ExpectMessage(mtInformation, texto);
    EXPECT_FALSE(form->validaAlmoxarifadoMaterial(Q("15901"), Q("159501")));
    TImportacaoAutomaticaGuard automatico;
    try {
        form->validaAlmoxarifadoMaterial(Q("15901"), Q("159501"));
        ADD_FAILURE() << "accepted";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), texto);
    }
}

TEST_F(PesquisaV3, ANewLineStartsWithZeroRates) {
    TRxMemoryData* l = form->RxMemoryData;
    // The rates of a new line must be zero and not null, for a null would read as 0 through
    // AsFloat and go unnoticed; hence the separate check with IsNull.
    l->Append();
    for (const char* f : {"AliquotaIPI", "AliquotaPis", "AliquotaCofins", "AliquotaIcms", "AliquotaIcmsST"}) {
        EXPECT_FALSE(l->FieldByName(Q(f))->IsNull()) << f;
        EXPECT_EQ(l->FieldByName(Q(f))->AsFloat(), 0) << f;
    }
    l->Cancel();
}

} // namespace

namespace {

// Adds outgoing notes that goods may come back against. A note counts as the supplier's own
// through the entity: customer 15901 and supplier 15901 share entity 15901, while customer 15902
// is another entity and its note 502 must be refused.
class RemessaV3 : public PesquisaV3 {
protected:
    void InsertRows() override {
        PesquisaV3::InsertRows();
        for (const char* sql :
             {"insert into kaldo_ven.entidade (id_entidade, nome, cpf_cnpj, uf, ativa) values "
              "(15902, 'Armazém Vizinho', '99888777000166', 'MT', 1)",
              "insert into kaldo_fin.cliente (codigo_cliente, id_entidade) values (15901, 15901), (15902, 15902)",
              "insert into kaldo_ven.categoria_pedido (sequencial_categoria_pedido, remessa_armazenagem) values "
              "(15901, 1), (15902, 0)",
              "insert into kaldo_ven.produto (sequencial_produto, codigo_material) values (15901, 159501)",
              // 501: the supplier's remittance; 502: another customer's; 503: not a remittance; 504: cancelled.
              "insert into kaldo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_cliente, "
              "sequencial_categoria_pedido, situacao, data_saida) values "
              "(159501, 501, 15901, 15901, 'I', '2024-01-05'), (159502, 502, 15902, 15901, 'I', '2024-01-06'), "
              "(159503, 503, 15901, 15902, 'I', '2024-01-07'), (159504, 504, 15901, 15901, 'C', '2024-01-08')",
              "insert into kaldo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, "
              "sequencial_produto) values (159501, 159501, 15901), (159502, 159502, 15901), (159503, 159503, 15901), "
              "(159504, 159504, 15901)"})
            Run(Q(sql));
    }
    void SetUp() override {
        PesquisaV3::SetUp();
        // The remittance look-up reads codigo_fornecedor, a different field from the codFornec
        // that a load fills, and no load runs in this fixture.
        form->codigo_fornecedor = 15901;
    }
    void TearDown() override {
        for (const char* sql :
             {"delete from kaldo_ven.item_saida_produto where id_item_saida_produto between 159501 and 159504",
              "delete from kaldo_mat.nota_saida where sequencial_nota_saida between 159501 and 159504",
              "delete from kaldo_ven.produto where sequencial_produto = 15901",
              "delete from kaldo_ven.categoria_pedido where sequencial_categoria_pedido in (15901, 15902)",
              "delete from kaldo_fin.cliente where codigo_cliente in (15901, 15902)"})
            Run(Q(sql));
        PesquisaV3::TearDown();
    }
};

TEST_F(RemessaV3, ARemittanceNoteMustBeTheSuppliersOwn) {
    for (const auto& [nota, recusa, sequencial] :
         {std::tuple{"501", "", "159501"}, {"502", "Nota Remessa inválido ou não localizada.", ""},
          {"503", "Nota Remessa inválido ou não localizada.", ""}, {"504", "Nota Remessa inválido ou não localizada.", ""},
          {"", "", ""}}) {
        SCOPED_TRACE(nota);
        EXPECT_EQ(Digita("NotaRemessa", nota), Q(recusa));
        // The linked sequence is compared just for accepted values, because a refused edit is
        // cancelled and leaves the earlier one in place. The last case matters most: emptying the
        // note number must also empty the sequence, or the line would stay tied to note 501.
        if (!*recusa) {
            EXPECT_EQ(Campo("SequencialNotaSaida"), Q(sequencial));
        }
    }
    // The button lists the supplier's remittances of the material only, by number and date.
    ui.ExpectModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& p) {
        EXPECT_EQ(Codigos(p.Query), QStringList{Q("501")});
        QStringList colunas;
        for (int i = 0; i < p.Query->FieldCount(); ++i) colunas << p.Query->Fields().Fields(i)->FieldName();
        EXPECT_EQ(colunas, (QStringList{Q("Nota Saída"), Q("Data Saída")}));
        ui.robot.Click(p.B_OK);
    });
    form->cxGrid1DBBandedTableView1->UserClickButton(0, Coluna("NotaRemessa"));
    EXPECT_EQ(Campo("NotaRemessa"), Q("501"));
    EXPECT_EQ(Campo("SequencialNotaSaida"), Q("159501"));
}

} // namespace

namespace {

TEST_F(CategoriaV3, TheCategorySearchAppliesTheChoiceAndF3OpensIt) {
    Carrega(Fixture("cte_300.xml"), Q("CTE"));
    form->edt_Data->SetDate(EncodeDate(2024, 1, 22));
    ui.ExpectModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& p) {
        // The database may hold categories besides those of the fixtures, so the list is narrowed
        // to 15901 to 15905 before its order is compared.
        QStringList r;
        for (p.Query->First(); !p.Query->Eof(); p.Query->Next())
            if (p.Query->Fields()[0]->AsFloat() >= 15901 && p.Query->Fields()[0]->AsFloat() <= 15905)
                r << p.Query->Fields()[1]->AsString();
        // By description.
        EXPECT_EQ(r, (QStringList{Q("Compras"), Q("Contratos"), Q("Devoluções"), Q("Fretes"), Q("Gado")}));
        ASSERT_TRUE(p.Query->Locate(Q("Código"), 15901));
        ui.robot.Click(p.B_OK);
    });
    Word f3 = VK_F3;
    // F3 runs the whole path of a choice: the code goes into the edit, its description into the
    // label, and the line of the CT-e is built as if the field had been left.
    form->edt_CategoriaEntradaKeyDown(form->edt_CategoriaEntrada, f3, TShiftState());
    EXPECT_EQ(form->edt_CategoriaEntrada->Text(), Q("15901"));
    EXPECT_EQ(form->lblCategoria->Caption(), Q("Fretes"));
    EXPECT_EQ(form->RxMemoryData->RecordCount(), 1);
    // Cancelled: nothing changes; another sender opens nothing.
    ui.ExpectModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& p) { ui.robot.Click(p.B_Cancela); });
    form->b_Pesquisa->Click();
    // The handler looks at its sender, and a call in the name of another control than the button
    // does nothing. No window is announced for it, and the category stays 15901.
    form->b_PesquisaClick(form->edt_CategoriaEntrada);
    EXPECT_EQ(form->edt_CategoriaEntrada->Text(), Q("15901"));
}

} // namespace

namespace {

TEST_F(TelaV3, TheWholeXmlIsKeptOnTheNoteAndCommitted) {
    QString texto = Fixture("nfe_400.xml");
    // A signed note is far above 5000 characters.
    texto.replace(QStringLiteral("</infNFe>"), QStringLiteral("<infAdic><infCpl>%1</infCpl></infAdic></infNFe>")
                                                   .arg(QString(6000, QLatin1Char('x'))));
    form->XMLDocument1->XML().clear();
    form->XMLDocument1->XML() << texto;
    // Opens a transaction on the named database before the call, so the test can tell a commit
    // made inside gravaArquivoXML from work left pending.
    TQuery q;
    q.SetDatabaseName(Q("Data_Base"));
    q.Database()->StartTransaction();
    form->gravaArquivoXML(15901);
    // The block's own commit: a later rollback keeps it.
    EXPECT_TRUE(q.Database()->InTransaction());
    // A transaction is still open after the call, and rolling it back must not lose the XML, which
    // was committed before. The stored text is compared in full, so a cut at some length or a
    // changed character would show.
    q.Database()->Rollback();
    q.SQL().SetText(Q("select arquivo_xml from kaldo_mat.nota_entrada where sequencial_nota_entrada = 15901"));
    q.Open();
    EXPECT_EQ(q.Fields()[0]->AsString(), texto);
    EXPECT_GT(texto.size(), 5000);
}

} // namespace

// The certificate and guide parameter screen: its defaults, the page set for
// each configured name, the dispatch and its failures, the job's guard and
// the shared routines the layouts call.
#include "library/TabelaExportacoes.h"
#include "platform/db/db.h"
#include "platform/print/RDprintForms.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtEdits.h"
#include "platform/ui/StdCtrls.h"
#include "tests/layouts/certificates/CertificadoFixture.h"

#include <QTextStream>

#include <deque>
#include <string>

using namespace vcl;
using namespace kaldo;
using namespace kaldo::test;

namespace {

// What a layout saw when the dispatch called it.
struct Visto {
    // Grava leaves the name empty: the dispatch hands a layout the form and nothing else, so what
    // tells one case from another is the page and the flag, not which layout was reached.
    QString nome;
    int linhas = 0, colunas = 0, lpp = 0, cpp = 0;
    bool aberto = false, preview = false, relatorio = false;
    int comestivel = -1;
};
// Grava is reached through a plain function pointer and can capture nothing, so it reports through
// these two variables of the namespace. They outlive a test, which is why Tela resets them in
// SetUp; tests with several clicks clear vistos again to count one click at a time.
std::vector<Visto> vistos;
std::function<void(TF_Rel_Nota_Avulsa_Certificado_Inspecao&)> acao;   // run inside the layout

// The signature has to stay that of a routine taking the address of the form pointer, the kind
// TabelaGravada selects. The table stores it through a reinterpret_cast, so the compiler would not
// notice a parameter changed here, and the call would be undefined.
void Grava(TF_Rel_Nota_Avulsa_Certificado_Inspecao** F) {
    TF_Rel_Nota_Avulsa_Certificado_Inspecao& f = **F;
    TRDprint* rd = f.RDprint1;
    // The values are taken while the layout runs, because the job is closed again once the click
    // returns. The braces fill Visto by position, so a field added or moved there must be moved
    // here too. Oito reads as 8 and any other line spacing as 6.
    vistos.push_back({QString(), rd->TamanhoQteLinhas(), rd->TamanhoQteColunas(), rd->TamanhoQteLPP() == Oito ? 8 : 6,
                      CppDe(rd->FonteTamanhoPadrao()), rd->Aberto(), rd->OpcoesPreview.Preview,
                      f.Q_Relatorio->Active() && !f.Q_Relatorio->IsEmpty(), f.layout_comestivel});
    // One character goes onto the page before acao runs, so a layout made to throw there leaves a
    // page already begun, and the test of failures proves that such a page is not sent.
    rd->Imp(1, 1, QStringLiteral("X"));
    if (acao) acao(f);
}

// The library's names, every one live and recorded.
class TabelaGravada {
public:
    // Copies the entries of the library's real table that take the address of this form, keeping
    // ordinal, family and procedure, and swaps each routine for Grava. The tests thus follow the
    // library's own names, and a name absent there is unknown here as well.
    TabelaGravada() {
        for (const TExportacao& e : TabelaExportacoes().Entradas()) {
            if (e.Argumentos != TArgumentosExportacao::EnderecoCertificadoInspecao) continue;
            nomes_.emplace_back(e.Nome);
            entradas_.push_back({e.Ordinal, nomes_.back().c_str(), e.Familia, e.Argumentos, e.Procedimento,
                                 reinterpret_cast<TRotinaExportada>(&Grava)});
        }
    }
    // The entries carry pointers into nomes_, so this object must outlive the table it returns.
    // For the same reason it should not be copied: the copy's entries would still point at the
    // strings of the original.
    TTabelaExportacoes Tabela() const { return TTabelaExportacoes(entradas_); }

private:
    // A deque, since adding at its end leaves the earlier strings where they are. In a vector a
    // growth would move them, and the c_str pointers already stored in entradas_ would dangle,
    // above all for short names held inside the string object itself.
    std::deque<std::string> nomes_;
    std::vector<TExportacao> entradas_;
};

// Puts the recording table in place of the library's own, so that a click runs the screen's real
// checks, queries and page setup but ends in Grava instead of a real layout.
class Tela : public Certificado {
protected:
    void SetUp() override {
        vistos.clear();
        acao = nullptr;
        Certificado::SetUp();
        // The form comes from the base SetUp, so the table can be set only after it. The form
        // keeps a pointer to this fixture's member; a test that creates another form has to set it
        // again.
        form->Tabela = &tabela;
    }
    void TearDown() override {
        // An acao may capture the fixture, as the test of the second click does, so it is dropped
        // before the fixture goes away.
        acao = nullptr;
        Certificado::TearDown();
    }
    // A click that ends in a silent abort.
    void ClicaAbortando(int tipo) {
        EXPECT_THROW(Clica(tipo), EAbort);
    }
    // Declared before tabela because members are built in the order of declaration, and the
    // initializer of tabela calls gravada.
    TabelaGravada gravada;
    TTabelaExportacoes tabela = gravada.Tabela();
};

const QString kFalhaGuia = QStringLiteral("Não foi possível executar a impressão da(s) guia(s) de transito!");
const QString kFalhaCertificado = QStringLiteral("Não foi possível executar a impressão do(s) certificado(s) sanitário!");

} // namespace

// ---------------------------------------------------------------- geometry

TEST_F(Tela, EachConfiguredNameSetsItsPageTrimmedButNotInAnotherCase) {
    Nota(3, {1});
    Mostra();
    // tipo is the index of the document type: 0 the guide, 1 the certificate. Rows that equal the
    // page of an unknown name (44 x 136 for a guide, 44 x 142 for a certificate, 6 lpi, 17 cpi),
    // such as the Gaspol guide or the Quenida certificate, prove by their numbers no more than
    // that the layout ran; the other rows prove the page choice too.
    struct Caso {
        int tipo;
        const char* nome;
        int linhas, colunas, lpp, cpp;
    } casos[] = {
        {0, "ex_impressao_guia_transito_nastrel", 57, 155, 8, 20},
        {0, "ex_ImpressaoGuiaTransitoNastrelPlunt", 57, 155, 8, 20},
        {0, "ex_impressao_guia_transito_nastrel_dorphane", 57, 155, 8, 20},
        {0, "ex_impressao_guia_transito_plunt", 44, 136, 6, 20},
        {0, "ex_impressao_guia_transito_krepidon", 64, 160, 8, 17},
        {0, "ex_impressao_guia_transito_haldrapin", 51, 136, 6, 17},
        {0, "ex_ImpressaoGuiaTransitoCipoLux", 48, 133, 6, 17},
        {0, "ex_impressao_guia_transito_yantreloc", 64, 133, 8, 17},
        {0, "ex_impressao_guia_transito_gaspol_ferndolique", 48, 136, 6, 17},
        {0, "ex_impressao_guia_transito_trelmanovics", 44, 136, 6, 17},
        {0, "ex_impressao_guia_transito_calmquin", 44, 136, 6, 17},
        {0, "ex_impressaoGuiaTransitoGaspol", 44, 136, 6, 17},
        {1, "ex_impressao_certificado_sanitario_nastrel", 57, 155, 8, 20},
        {1, "ex_impressao_certificado_sanitario_rengol", 57, 155, 8, 20},
        {1, "ex_impressao_certificado_sanitario_nastrel_dorphane", 57, 155, 8, 20},
        {1, "ex_ImpressaoCertificadoSanitarioNastrelPlunt", 57, 155, 8, 20},
        {1, "ex_impressao_certificado_sanitario_nastrel_volmiter", 57, 155, 8, 20},
        {1, "ex_impressao_certificado_sanitario_krepidon", 64, 160, 8, 17},
        {1, "ex_impressao_certificado_sanitario_cipolux", 48, 133, 6, 17},
        {1, "ex_impressao_certificado_sanitario_yantreloc", 64, 133, 8, 17},
        {1, "ex_impressao_certificado_sanitario_avulso_kzmorla", 44, 136, 6, 17},
        {1, "ex_impressao_certificado_sanitario_trelmanovics", 48, 136, 6, 17},
        {1, "ex_impressao_certificado_sanitario_quenida", 44, 142, 6, 17},
        {1, "ex_impressao_certificado_sanitario_calmquin", 44, 142, 6, 17},
    };
    for (const Caso& c : casos) {
        const QString nome = QString::fromLatin1(c.nome);
        // Each of the 24 names is printed twice, bare and then with blanks and a tab around it,
        // and must give the same page both times.
        for (const QString& configurado : {nome, QStringLiteral("  ") + nome + QStringLiteral(" \t")}) {
            // The setting of the other document type is left empty, so a name read from the wrong
            // setting would find no layout.
            if (c.tipo == 0) Configura(configurado, QString());
            else Configura(QString(), configurado);
            vistos.clear();
            Clica(c.tipo);
            // An assertion that stops the test, since the next line reads the first element and
            // would run past an empty vector.
            ASSERT_EQ(vistos.size(), 1u) << c.nome;
            const Visto& v = vistos[0];
            EXPECT_EQ(v.linhas, c.linhas) << c.nome;
            EXPECT_EQ(v.colunas, c.colunas) << c.nome;
            EXPECT_EQ(v.lpp, c.lpp) << c.nome;
            EXPECT_EQ(v.cpp, c.cpp) << c.nome;
            // The job must be open and the report filled before the layout is called. After the
            // Plunt guide's case the screen keeps that guide's report, so the later rows check
            // that there are records, not which fields they have.
            EXPECT_TRUE(v.aberto && v.relatorio && !v.preview) << c.nome;
            EXPECT_FALSE(form->RDprint1->Aberto()) << c.nome;
        }
        // The name in another case selects no row and no layout.
        const QString outro = nome.toUpper();
        if (c.tipo == 0) Configura(outro, QString());
        else Configura(QString(), outro);
        vistos.clear();
        // Announced before the click, because the message comes up inside it.
        ui.ExpectMessage(mtError, c.tipo == 0 ? kFalhaGuia : kFalhaCertificado);
        Clica(c.tipo);
        EXPECT_TRUE(vistos.empty()) << c.nome;
        // The failed click also has to undo the page of the clicks before it: after Krepidon's 64
        // x 160 at 8 lpi the guide is back at 44 x 136 at 6 lpi. The width goes by the document
        // type even when no name matches, 136 for a guide against the 142 of the design.
        EXPECT_EQ(form->RDprint1->TamanhoQteLinhas(), 44) << c.nome;
        EXPECT_EQ(form->RDprint1->TamanhoQteColunas(), c.tipo == 0 ? 136 : 142) << c.nome;
        EXPECT_EQ(form->RDprint1->TamanhoQteLPP(), Seis) << c.nome;
        EXPECT_EQ(form->RDprint1->FonteTamanhoPadrao(), S17cpp) << c.nome;
        EXPECT_FALSE(form->RDprint1->Aberto()) << c.nome;
    }
    EXPECT_TRUE(enviados.size() > 0);
}

TEST_F(Tela, KzmorlaGuideFollowsTheEdibleCheckAndTrelmanovicsOnlyRecordsIt) {
    struct Caso {
        const char* guia;
        std::vector<int> comestiveis;
        int linhas, colunas, lpp, comestivel;
    } casos[] = {
        {"ex_impressao_guia_transito_avulso_kzmorla", {1}, 63, 140, 8, 1},
        {"ex_impressao_guia_transito_avulso_kzmorla", {0}, 44, 136, 6, 0},
        {"ex_impressao_guia_transito_avulso_kzmorla", {}, 44, 136, 6, 0},   // no flag reads 0
        {"ex_impressao_guia_transito_avulso_kzmorla", {0, 1}, 63, 140, 8, 1},   // mixed: edible wins
        {"ex_impressao_guia_transito_trelmanovics", {1}, 44, 136, 6, 1},
        {"ex_impressao_guia_transito_trelmanovics", {0}, 44, 136, 6, 0},
    };
    for (const Caso& c : casos) {
        // The rows are laid down anew for each case, as the note differs in its flags, and Mostra
        // then shows the same form again. A page or flag left from the case before would show,
        // since the cases alternate between the two outcomes.
        InsertRows();
        Nota(3, c.comestiveis);
        Configura(QString::fromLatin1(c.guia), QString());
        Mostra();
        vistos.clear();
        Clica(0);
        ASSERT_EQ(vistos.size(), 1u) << c.guia;
        EXPECT_EQ(vistos[0].linhas, c.linhas) << c.guia;
        EXPECT_EQ(vistos[0].colunas, c.colunas) << c.guia;
        EXPECT_EQ(vistos[0].lpp, c.lpp) << c.guia;
        EXPECT_EQ(vistos[0].cpp, 17) << c.guia;
        EXPECT_EQ(vistos[0].comestivel, c.comestivel) << c.guia;
    }
}

// The edible check binds the invoice's key: another company's note with the
// same printed number does not decide.
TEST_F(Tela, EdibleCheckIgnoresAnotherCompanysNoteOfTheSameNumber) {
    Nota(2, {0});
    // The printed number is the plant's, while the key, the company and the product are others,
    // and this product is edible where the plant's two are not.
    Insert(QStringLiteral("kaldo_mat.nota_saida"), {{"sequencial_nota_saida", 91301}, {"nota_saida", kNumeroNotaPlanta},
                                                    {"codigo_empresa", 1}, {"codigo_cliente", 91301}, {"situacao", "I"}});
    Insert(QStringLiteral("kaldo_mat.item_nota_servico"), {{"sequencial_item_nota_servico", 91399}, {"sequencial_nota_saida", 91301},
                                                          {"codigo_produto", "CS99"}});
    Insert(QStringLiteral("kaldo_ven.produto"), {{"sequencial_produto", 91399}, {"codigo_produto", "CS99"}, {"comestivel", 1}});
    Mostra();
    // Mixed flags give 1, as the {0, 1} case above shows, so a check that went by the printed
    // number would take in CS99 and return 1.
    EXPECT_EQ(form->VerificaProdutoComestivelNaoComestivel(), 0);
}

TEST_F(Tela, AnyOtherNameKeepsTheDesignPageEvenAfterKrepidon) {
    Nota(2);
    Mostra();
    // Both names are set at once, so between the two clicks nothing changes but the document type
    // and the button.
    Configura(QStringLiteral("ex_impressao_guia_transito_krepidon"), QStringLiteral("ex_impressao_certificado_sanitario_quenida"));
    // The preview is modal: its answer has to be arranged before the click, which does not return
    // until the preview is closed.
    ui.ExpectModal<TRDprintPreview>([this](TRDprintPreview& p) { ui.robot.Click(p.B_Fechar); });
    Clica(0, true);
    ASSERT_EQ(vistos.size(), 1u);
    EXPECT_EQ(vistos[0].colunas, 160);
    EXPECT_TRUE(vistos[0].preview);
    Clica(1);
    ASSERT_EQ(vistos.size(), 2u);
    // 44 x 142, 6 lpi, 17 cpi: what the Krepidon preview set does not leak.
    EXPECT_EQ(vistos[1].linhas, 44);
    EXPECT_EQ(vistos[1].colunas, 142);
    EXPECT_EQ(vistos[1].lpp, 6);
    EXPECT_EQ(vistos[1].cpp, 17);
    EXPECT_FALSE(vistos[1].preview);
}

// ---------------------------------------------------------------- failures

TEST_F(Tela, WithoutDocumentTypeOnlyTheMessage) {
    Nota(2);
    Configura(QStringLiteral("ex_impressaoGuiaTransitoGaspol"), QString());
    Mostra();
    ui.ExpectMessage(mtInformation, QStringLiteral("Informe o tipo de Documento para imprimir!"));
    Clica(-1);
    EXPECT_TRUE(vistos.empty());
    // The report is still closed, so the missing type is noticed before any query runs.
    EXPECT_FALSE(form->Q_Relatorio->Active());
    EXPECT_TRUE(Job().Paginas.empty());
}

TEST_F(Tela, WithoutReportRowsNoJobIsOpened) {
    Nota(2, {}, QStringLiteral("D"));   // not printed: not in situation I
    Configura(QStringLiteral("ex_impressaoGuiaTransitoGaspol"), QString());
    Mostra();
    ui.ExpectMessage(mtError, QStringLiteral("Não há produtos para imprimir!"));
    ClicaAbortando(0);
    EXPECT_TRUE(vistos.empty());
    EXPECT_TRUE(Job().Paginas.empty());
    EXPECT_TRUE(enviados.empty());
}

TEST_F(Tela, EdibleCheckWithoutProductRowsStopsBeforeTheJob) {
    Nota(2);
    // The items stay but match no product. An item without a product still gives a report row, as
    // the last test shows, so here it is the edible check that stops the print, with the same
    // message as an empty report.
    Run(QStringLiteral("update kaldo_mat.item_nota_servico set codigo_produto = 'SEM' where sequencial_nota_saida = 91300"));
    Configura(QStringLiteral("ex_impressao_guia_transito_avulso_kzmorla"), QString());
    Mostra();
    ui.ExpectMessage(mtError, QStringLiteral("Não há produtos para imprimir!"));
    ClicaAbortando(0);
    EXPECT_TRUE(vistos.empty());
    EXPECT_TRUE(Job().Paginas.empty());
    EXPECT_FALSE(form->RDprint1->Aberto());
}

TEST_F(Tela, UnknownOrEmptyNameShowsTheMessageAndNothingPrintsOrPreviews) {
    Nota(2);
    Mostra();
    for (const QString& nome : {QString(), QStringLiteral("   "), QStringLiteral("ex_impressao_guia_inexistente")}) {
        // The same bad name goes into both settings, so one pass covers the guide through the
        // preview button and the certificate through the print button. No preview is announced for
        // either.
        Configura(nome, nome);
        ui.ExpectMessage(mtError, kFalhaGuia);
        Clica(0, true);
        ui.ExpectMessage(mtError, kFalhaCertificado);
        Clica(1);
        EXPECT_FALSE(form->RDprint1->Aberto());
    }
    // The library's own table (every certificate and guide in it is live): a
    // live export of another kind refuses as an unknown name.
    form->Tabela = nullptr;
    Configura(QString(), QStringLiteral("ex_impressao_nota_saida_quenida"));
    ui.ExpectMessage(mtError, kFalhaCertificado);
    Clica(1);
    EXPECT_TRUE(vistos.empty());
    EXPECT_TRUE(enviados.empty());
}

TEST_F(Tela, ALayoutFailureDiscardsTheJob) {
    Nota(2);
    Mostra();
    Configura(QStringLiteral("ex_impressaoGuiaTransitoGaspol"), QString());
    // The two failures take different ways out: an ordinary exception on the preview button, then
    // a silent abort on the print button. Both must reach the caller with the job closed and
    // nothing sent.
    acao = [](TF_Rel_Nota_Avulsa_Certificado_Inspecao&) { throw Exception(QStringLiteral("campo inexistente")); };
    EXPECT_THROW(Clica(0, true), Exception);   // no preview is expected either
    acao = [](TF_Rel_Nota_Avulsa_Certificado_Inspecao&) { Abort(); };
    EXPECT_THROW(Clica(0), EAbort);
    // Both clicks got as far as the layout, so the empty list of sent jobs comes from the
    // discarding and not from an earlier refusal.
    EXPECT_EQ(vistos.size(), 2u);
    EXPECT_FALSE(form->RDprint1->Aberto());
    EXPECT_TRUE(enviados.empty());
}

TEST_F(Tela, ASecondClickWhileOneRunsIsIgnored) {
    Nota(2);
    Mostra();
    Configura(QStringLiteral("ex_impressaoGuiaTransitoGaspol"), QString());
    form->rgTipoDocumento->SetItemIndex(0);
    form->Show();
    // The click comes from inside the running layout. Were it not ignored, it would call Grava
    // again, which would run this same action and click once more, without end.
    acao = [this](TF_Rel_Nota_Avulsa_Certificado_Inspecao& f) { ui.robot.Click(f.B_Imprime); };
    ui.robot.Click(form->B_Imprime);
    form->Hide();
    EXPECT_EQ(vistos.size(), 1u);
    EXPECT_EQ(enviados.size(), 1u);
}

TEST_F(Tela, WithoutCurrentInvoiceTheMessageAndBothButtonsOff) {
    // The fixture's form already has its invoice, so a new one is created that was given none. Its
    // table has to be set again, and the global is changed along with form so that neither is left
    // on the freed screen.
    form->Free();
    form = CreateForm<TF_Rel_Nota_Avulsa_Certificado_Inspecao>(Application);
    F_Rel_Nota_Avulsa_Certificado_Inspecao = form;
    form->Tabela = &tabela;
    ui.ExpectMessage(mtInformation, QStringLiteral("Nenhuma nota fiscal avulsa selecionada para impressão."));
    form->FormShow(nullptr);
    EXPECT_FALSE(form->B_Imprime->Enabled());
    EXPECT_FALSE(form->B_Visualiza->Enabled());
    // The click brings up the same message a second time and then aborts, so it needs an
    // expectation of its own.
    ui.ExpectMessage(mtInformation, QStringLiteral("Nenhuma nota fiscal avulsa selecionada para impressão."));
    EXPECT_THROW(Clica(1), EAbort);
    EXPECT_TRUE(vistos.empty());
}

// Without an opener's invoice the stand-alone invoice screen's row is printed.
TEST_F(Tela, TheStandAloneInvoiceScreenGivesTheInvoiceWhenNoOpenerDid) {
    Nota(2);
    form->Free();
    form = CreateForm<TF_Rel_Nota_Avulsa_Certificado_Inspecao>(Application);
    F_Rel_Nota_Avulsa_Certificado_Inspecao = form;
    form->Tabela = &tabela;
    // A bare component stands in for the invoice screen; what links it to the form is the names
    // given here and to its children. It owns the queries and the combo, and the unique_ptr frees
    // them all at the end, so that later tests do not find an invoice screen still open.
    std::unique_ptr<TComponent> avulsa(new TComponent(Application));
    avulsa->SetName(QStringLiteral("F_Nota_Avulsa"));
    auto consulta = [&](const char* nome, const QString& sql) {
        auto* q = new TQuery(avulsa.get());
        q->SetName(QString::fromLatin1(nome));
        q->SetDatabaseName(QStringLiteral("Data_Base"));
        q->SQL().SetText(sql);
        q->Open();
        return q;
    };
    consulta("Q_Nota_Saida", QStringLiteral("SELECT SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA FROM KALDO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 91300"));
    consulta("Q_Empresa", QStringLiteral("SELECT RAZAO_SOCIAL NOME_EMPRESA, concat(CIDADE, ' - ', UF) CIDADE FROM KALDO_FIS.EMPRESA WHERE CODIGO_EMPRESA = 913"));
    auto* combo = new TDBLookupComboBox(avulsa.get());
    combo->SetName(QStringLiteral("combo_empresas"));
    combo->SetKeyValue(kEmpresaPlanta);
    // The queries have to be open and the company chosen by now, since the form takes its invoice
    // from them when shown.
    Mostra();
    EXPECT_EQ(form->edSerie->Text(), QStringLiteral("2"));
    EXPECT_EQ(form->CidadeEmissora(), QStringLiteral("ARAGUAINA - TO"));
    EXPECT_EQ(form->NomeEmpresaEmissora(), QStringLiteral("FRIGORIFICO SERRA AZUL LTDA"));
    Configura(QStringLiteral("ex_impressaoGuiaTransitoGaspol"), QString());
    Clica(0);
    EXPECT_EQ(vistos.size(), 1u);
}

// ---------------------------------------------------------------- show

TEST_F(Tela, ShowFillsTheDefaultsAndTheSifByTheParameters) {
    Nota(1);
    // linha says whether the parameters have a row at all, informar whether they ask for the SIF,
    // and visivel whether the SIF field is then shown. A SIF of 2218 with informar 0 must leave
    // the field hidden and empty.
    struct Caso {
        const char* nome;
        bool linha;
        Variant informar;
        const char* sifEmpresa;   // nullptr: null
        bool visivel;
        const char* sif;
    } casos[] = {
        {"no parameter row", false, Variant(), "2218", false, ""},
        {"informar null", true, Variant(), "2218", false, ""},
        {"informar 0", true, 0, "2218", false, ""},
        {"informar 1 with a SIF", true, 1, "2218", true, "2218"},
        {"informar 1 without a SIF", true, 1, nullptr, true, ""},
    };
    for (const Caso& c : casos) {
        Parametros(c.linha, c.informar, 1);
        Run(c.sifEmpresa ? QStringLiteral("update kaldo_fis.empresa set sif = '%1' where codigo_empresa = 913").arg(QString::fromLatin1(c.sifEmpresa))
                         : QStringLiteral("update kaldo_fis.empresa set sif = null where codigo_empresa = 913"));
        // A text typed beforehand: where the case expects an empty field, it proves that showing
        // the screen clears it rather than leaves it alone.
        form->EdtSif->SetText(QStringLiteral("antes"));
        form->FormShow(nullptr);
        EXPECT_EQ(form->EdtSif->Visible(), c.visivel) << c.nome;
        EXPECT_EQ(form->LblSIF->Visible(), c.visivel) << c.nome;
        EXPECT_EQ(form->EdtSif->Text(), QString::fromLatin1(c.sif)) << c.nome;
        // Without a parameter row the fields become empty; they do not fall back to the design
        // values such as series 1.
        EXPECT_EQ(form->edSerie->Text(), c.linha ? QStringLiteral("2") : QString()) << c.nome;
        EXPECT_EQ(form->edGrau1->Text(), c.linha ? QStringLiteral("-18") : QString()) << c.nome;
        EXPECT_EQ(form->edVias->Text(), c.linha ? QStringLiteral("4") : QString()) << c.nome;
        // The company data flag is passed as 1 in each case, so the answer depends on the row
        // being there.
        EXPECT_EQ(form->ImprimeDadosEmpresa(), c.linha) << c.nome;
        EXPECT_TRUE(form->Q_Verifica_Imprime_Dados->Active()) << c.nome;
        EXPECT_FALSE(form->Q_Parametro_Impressao->Active()) << c.nome;
        EXPECT_TRUE(form->B_Imprime->Enabled()) << c.nome;
    }
    // The SIF is the session company's, not the invoice's.
    Parametros(true, 1);
    // Clears the way for the insert when company 914 already exists.
    Run(QStringLiteral("delete from kaldo_fis.empresa where codigo_empresa = 914"));
    Insert(QStringLiteral("kaldo_fis.empresa"), {{"codigo_empresa", 914}, {"sif", "0001"}});
    // The last argument, false, keeps the setting for the whole database session and not just for
    // the current transaction, so the form's queries still see it.
    Run(QStringLiteral("select set_config('kaldo.empresa', '914', false)"));
    form->FormShow(nullptr);
    // The last case left company 913 with a null SIF, so a value read from the invoice's company
    // would be empty here.
    EXPECT_EQ(form->EdtSif->Text(), QStringLiteral("0001"));
}

TEST_F(Tela, ShowDefaultsWithoutParametersAreTheDesignValues) {
    // Before FormShow: the design values.
    EXPECT_EQ(form->edSerie->Text(), QStringLiteral("1"));
    // The screen has not been shown yet, so these are the values before any parameter is read.
    EXPECT_EQ(form->edGrau1->Text(), QStringLiteral("0"));
    EXPECT_EQ(form->edGrau2->Text(), QStringLiteral("GRAUS"));
    EXPECT_EQ(form->edVias->Value(), 3);
    EXPECT_EQ(form->AdrockDateTimeEdit3->Text(), QStringLiteral("00:00"));
    EXPECT_EQ(form->AdrockDateTimeEdit3->Time(), 0);
    EXPECT_EQ(form->rgTipoDocumento->ItemIndex(), -1);
    EXPECT_EQ(form->Memo1->Lines()->Count(), 0);
    EXPECT_EQ(form->RDprint1->TamanhoQteLinhas(), 44);
    EXPECT_EQ(form->RDprint1->TamanhoQteColunas(), 142);
    EXPECT_EQ(form->Caption(), QStringLiteral("Parâmetros de Impressão do Certificado / Guia"));
}

// ---------------------------------------------------------------- shared routines

TEST_F(Tela, VerificaDiversosDecidesOnceWhenBothDiffer) {
    Nota(2);
    Mostra();
    Configura(QStringLiteral("ex_impressaoGuiaTransitoGaspol"), QString());
    Clica(0);
    // The click leaves the report open. VerificaDiversos takes the closing consignee and
    // destination from the current row, so the report is put on a row first.
    form->Q_Relatorio->First();
    // One difference alone is not enough; both the consignee and the destination must differ. The
    // case that gives true has to stay last, because the check after the loop relies on its
    // result.
    struct Caso {
        const char* consignatario;
        const char* destino;
        bool diversos;
    } casos[] = {
        {"MERCADO BOM PRECO LTDA", "PALMAS - TO", false},
        {"OUTRO", "PALMAS - TO", false},
        {"MERCADO BOM PRECO LTDA", "OUTRA - GO", false},
        {"OUTRO", "OUTRA - GO", true},
    };
    for (const Caso& c : casos) {
        // Lifts the earlier decision; otherwise the first case's result would stand for all four.
        form->ChecouDiversos = false;
        form->Consignatario_Ini = QString::fromLatin1(c.consignatario);
        form->Destino_Ini = QString::fromLatin1(c.destino);
        form->VerificaDiversos();
        EXPECT_EQ(form->ImprimeDiversos, c.diversos) << c.consignatario << " " << c.destino;
        EXPECT_EQ(form->Consignatario_Fim, QStringLiteral("MERCADO BOM PRECO LTDA"));
        EXPECT_EQ(form->Destino_Fim, QStringLiteral("PALMAS - TO"));
        EXPECT_TRUE(form->ChecouDiversos);
    }
    // Decided: a later call no longer changes it.
    form->Consignatario_Ini = QStringLiteral("MERCADO BOM PRECO LTDA");
    form->Destino_Ini = QStringLiteral("PALMAS - TO");
    // Both values are equal again, so a fresh decision would give false; the true of the last case
    // remains because ChecouDiversos is still set.
    form->VerificaDiversos();
    EXPECT_TRUE(form->ImprimeDiversos);
}

TEST_F(Tela, RemoveCharTurnsTheBreaksOfTheTrimmedLengthIntoBlanks) {
    // The length is that of the trimmed text, but the characters are counted from the start of the
    // untrimmed one. "ab\ncd\n" has 6 characters and 5 when trimmed, so the break at 3 becomes a
    // blank and the one at 6 stays. Each break character gives one blank, so CR LF gives two and
    // the length never changes.
    struct Caso {
        const char* entrada;
        const char* saida;
    } casos[] = {
        {"ab\r\ncd", "ab  cd"},
        {"ab\ncd\n", "ab cd\n"},          // a trailing break stays
        {"\r\nab", "  ab"},                // the first two of a length of 2
        {"", ""},
        {"a\rb\rc", "a b c"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(form->RemoveChar(QString::fromLatin1(c.entrada)).toStdString(), std::string(c.saida)) << c.entrada;
}

TEST_F(Tela, PluntGuideNameReplacesTheReportForACertificateToo) {
    Nota(2);
    Mostra();
    // The guide's name counts even though a certificate is printed, and the blanks around it show
    // that it is trimmed for this purpose too.
    Configura(QStringLiteral(" ex_impressao_guia_transito_plunt "), QStringLiteral("ex_impressao_certificado_sanitario_quenida"));
    Clica(1);
    ASSERT_EQ(vistos.size(), 1u);
    EXPECT_NE(form->Q_Relatorio->FindField(QStringLiteral("CODIGO_PRODUTO_SIF")), nullptr);
    EXPECT_EQ(form->Q_Relatorio->FindField(QStringLiteral("DATA_EMISSAO")), nullptr);
    // The field joins the product's code and the plant's SIF with a slash: CS01 and 2218.
    EXPECT_EQ(form->Q_Relatorio->FieldByName(QStringLiteral("CODIGO_PRODUTO_SIF"))->AsString(), QStringLiteral("CS01/2218"));
    // It stays for the screen's life.
    Configura(QString(), QStringLiteral("ex_impressao_certificado_sanitario_quenida"));
    Clica(1);
    EXPECT_NE(form->Q_Relatorio->FindField(QStringLiteral("CODIGO_PRODUTO_SIF")), nullptr);
}

TEST_F(Tela, PluntProductCodeComesFromTheProductRow) {
    Nota(2);
    // An item whose code matches no product: the code part is empty.
    Run(QStringLiteral("update kaldo_mat.item_nota_servico set codigo_produto = 'SEM' where sequencial_item_nota_servico = 91301"));
    Mostra();
    Configura(QStringLiteral("ex_impressao_guia_transito_plunt"), QStringLiteral("ex_impressao_certificado_sanitario_quenida"));
    Clica(1);
    QStringList codigos;
    for (form->Q_Relatorio->First(); !form->Q_Relatorio->Eof(); form->Q_Relatorio->Next())
        codigos << form->Q_Relatorio->FieldByName(QStringLiteral("CODIGO_PRODUTO_SIF"))->AsString();
    // Sorted so that the report's own order does not matter; the slash comes before the letters,
    // which puts the empty code first.
    codigos.sort();
    EXPECT_EQ(codigos, (QStringList{QStringLiteral("/2218"), QStringLiteral("CS02/2218")}));
}

TEST_F(Tela, ReportRowsCarryTheInvoiceAsTheLayoutsReadIt) {
    Nota(3);
    Mostra();
    Configura(QStringLiteral("ex_impressaoGuiaTransitoGaspol"), QString());
    Clica(0);
    TQuery* q = form->Q_Relatorio;
    EXPECT_EQ(q->RecordCount(), 3);
    q->First();
    auto campo = [q](const char* n) { return q->FieldByName(QString::fromLatin1(n))->AsString(); };
    EXPECT_EQ(campo("NOTAS"), QStringLiteral("4471"));
    EXPECT_EQ(campo("DESCRICAO"), QStringLiteral("CORTE BOVINO 01 RESFRIADO"));
    EXPECT_EQ(campo("PONTO_EMBARQUE"), QStringLiteral("ARAGUAINA - TO"));
    EXPECT_EQ(campo("CONSIGNATARIO"), QStringLiteral("MERCADO BOM PRECO LTDA"));
    EXPECT_EQ(campo("DESTINO"), QStringLiteral("PALMAS - TO"));
    EXPECT_EQ(campo("ENDERECO_DESTINO"), QStringLiteral("AV JK 100"));
    EXPECT_EQ(campo("NATUREZA_VOLUME"), QStringLiteral("CAIXA"));
    EXPECT_EQ(campo("MARCA"), QStringLiteral("SERRA"));
    // The totals are read on the first row and already cover the whole note: 3 items, and 3000 +
    // 75 = 3075 of weight.
    EXPECT_EQ(q->FieldByName(QStringLiteral("QUANTIDADE_TOTAL"))->AsInteger(), 3);
    EXPECT_DOUBLE_EQ(q->FieldByName(QStringLiteral("PESO_TOTAL"))->AsFloat(), 3000 + 12.5 * 6);
    // An item without a product: its unit is the kind of volume.
    Run(QStringLiteral("update kaldo_mat.item_nota_servico set codigo_produto = null where sequencial_item_nota_servico = 91301"));
    // A second click runs the report again, so q, still the same query object, now shows the
    // changed item.
    Clica(0);
    q->First();
    EXPECT_EQ(campo("DESCRICAO"), QStringLiteral("CORTE BOVINO 02 RESFRIADO"));
    // The item without a product now comes last, after products 02 and 03, and shows its own
    // description and unit.
    q->Last();
    EXPECT_EQ(campo("DESCRICAO"), QStringLiteral("ITEM 1"));
    EXPECT_EQ(campo("NATUREZA_VOLUME"), QStringLiteral("KG"));
}

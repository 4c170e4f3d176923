/*
 * Checks how a configured layout name becomes a call, first over a small list built here and then
 * over the library's own list. One macro list is expanded into declarations, C exports and table
 * entries, so a row can be driven by name through the table or directly through its C export. The
 * fake layouts write their arguments to a shared vector and throw on demand through a shared
 * switch, and the fixtures reset both before each test. The last tests pin the library's ordinals,
 * families and names, and compare the symbols of the built shared library with the live entries.
 */
#include "library/GeracaoExportacoes.h"
#include "library/TabelaExportacoes.h"

#include "core/U_KALDO_Consultas.h"
#include "platform/sys/Classes.h"
#include "platform/ui/Forms.h"
#include "tests/library/LibraryFixture.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QProcess>
#include <QSet>

#include <map>
#include <stdexcept>

using namespace kaldo;

// ---------------------------------------------------------------- a list of our own
// The same generation the library's list goes through, over built layouts of
// this test: it proves what a layout gets once its line says ATIVA.
namespace {

// Arguments are kept as untyped addresses so that one record fits all four signatures. The tests
// only compare them and do not dereference them. Layouts with a single argument leave b null.
struct Chamada {
    QString procedimento;
    const void* a = nullptr;
    const void* b = nullptr;
};
// Global because the layouts are free functions with fixed signatures and have no other place to
// report to.
std::vector<Chamada> chamadas;
// The chosen failure stays in force for every later layout call until a test or the next SetUp
// changes it.
enum class Falha { Nenhuma, Erro, Aborto, Estranha } falha = Falha::Nenhuma;

// The call is recorded before anything is thrown, so a layout that fails still leaves its entry in
// chamadas.
void Registra(const char* procedimento, const void* a, const void* b) {
    chamadas.push_back({QString::fromLatin1(procedimento), a, b});
    if (falha == Falha::Erro) throw vcl::Exception(QStringLiteral("falha do leiaute"));
    if (falha == Falha::Aborto) vcl::Abort();
    if (falha == Falha::Estranha) throw 42;   // not even a std::exception
}

} // namespace

namespace kaldo {
// One fake layout for each argument shape: a form's address, two addresses for a boleto, and owner
// plus printer passed as plain pointers. Teste_Pendente has no definition here, so the row marked
// PENDENTE must expand without needing one.
void Teste_Nota(TF_Nota_Faturada** F) { Registra("Teste_Nota", F, nullptr); }
void Teste_Boleto(vcl::TQuery** q, vcl::TRDprint** rd) { Registra("Teste_Boleto", q, rd); }
void Teste_Avulsa(vcl::TComponent* owner, vcl::TRDprint* rd) { Registra("Teste_Avulsa", owner, rd); }
void Teste_Guia(TF_Rel_Nota_Avulsa_Certificado_Inspecao** F) { Registra("Teste_Guia", F, nullptr); }
} // namespace kaldo

// The columns are ordinal, exported name, family, procedure and state. Ordinals start at 901, away
// from the library's 5 to 115. A new ATIVA row also needs a function above whose parameters match
// its family.
#define LISTA_DE_TESTE                                                  \
    EXPORTACAO(901, ex_teste_nota, NotaSaida, Teste_Nota, ATIVA)        \
    EXPORTACAO(902, ex_teste_boleto, Boleto, Teste_Boleto, ATIVA)       \
    EXPORTACAO(903, ex_teste_avulsa, NotaAvulsa, Teste_Avulsa, ATIVA)   \
    EXPORTACAO(904, ex_teste_guia, GuiaTransito, Teste_Guia, ATIVA)     \
    EXPORTACAO(905, ex_teste_pendente, Duplicata, Teste_Pendente, PENDENTE)

// The state is pasted onto the macro name, so ATIVA and PENDENTE select different expansions and
// must be spelled exactly like those suffixes. This pass comes first because the C exports of the
// next one call what it declares.
#define EXPORTACAO(o, n, f, p, e) KALDO_EXPORTACAO_DECLARA_##e(f, p)
LISTA_DE_TESTE
#undef EXPORTACAO
#define EXPORTACAO(o, n, f, p, e) KALDO_EXPORTACAO_C_##e(n, f, p)
LISTA_DE_TESTE
#undef EXPORTACAO

namespace {

// The list has no separators of its own, so the comma after the macro call is what parts the
// elements.
const TExportacao entradasDeTeste[] = {
#define EXPORTACAO(o, n, f, p, e) KALDO_EXPORTACAO_ENTRADA(o, n, f, p, e),
    LISTA_DE_TESTE
#undef EXPORTACAO
};

// The pointers stay null throughout. The tests pass their addresses, or the null value itself, and
// need no real form, query or printer.
class ListaDeTeste : public ::testing::Test {
protected:
    void SetUp() override {
        chamadas.clear();
        falha = Falha::Nenhuma;
    }
    const TTabelaExportacoes tabela{entradasDeTeste};
    TF_Nota_Faturada* F_Nota_Faturada = nullptr;
    TF_Rel_Nota_Avulsa_Certificado_Inspecao* F_Certificado = nullptr;
    vcl::TQuery* Q_Impressao_Boleto = nullptr;
    vcl::TRDprint* RDprint = nullptr;
};

// Catches nothing but ErroCarregandoDll, so any other exception leaves the helper and fails the
// test. The class name is compared as well, which tells the exact type from one derived from it.
// Its checks are non-fatal, so a loop over cases goes on after a failure.
void EsperaErroCarregandoDll(const std::function<void()>& f, const char* caso) {
    try {
        f();
        ADD_FAILURE() << caso << ": no ErroCarregandoDll";
    } catch (const ErroCarregandoDll& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("erro tratado")) << caso;
        EXPECT_STREQ(e.ClassName(), "ErroCarregandoDll") << caso;
    }
}

} // namespace

// Blanks, tabs and line ends around a name are dropped before the lookup: " \tex_teste_nota\r\n"
// finds ex_teste_nota.
TEST_F(ListaDeTeste, LiveExportCalledWithTheCallersArgumentsAfterTrimming) {
    tabela.Executa(QStringLiteral(" \tex_teste_nota\r\n"), &F_Nota_Faturada);
    tabela.Executa(QStringLiteral("ex_teste_boleto"), &Q_Impressao_Boleto, &RDprint);
    vcl::TComponent dono;
    int impressora = 0;   // only passed on, never read
    // A non-null address is needed here: a null printer could not be told from the default value
    // of Chamada::b.
    vcl::TRDprint* rd = reinterpret_cast<vcl::TRDprint*>(&impressora);
    tabela.Executa(QStringLiteral("ex_teste_avulsa "), &dono, rd);
    tabela.Executa(QStringLiteral("ex_teste_guia"), &F_Certificado);
    // Fatal, because the lines below index four elements.
    ASSERT_EQ(chamadas.size(), 4u);
    EXPECT_EQ(chamadas[0].procedimento, "Teste_Nota");
    EXPECT_EQ(chamadas[0].a, &F_Nota_Faturada);
    EXPECT_EQ(chamadas[1].procedimento, "Teste_Boleto");
    EXPECT_EQ(chamadas[1].a, &Q_Impressao_Boleto);
    EXPECT_EQ(chamadas[1].b, &RDprint);
    EXPECT_EQ(chamadas[2].a, &dono);
    EXPECT_EQ(chamadas[2].b, rd);
    EXPECT_EQ(chamadas[3].a, &F_Certificado);
}

TEST_F(ListaDeTeste, NamesThatCannotBeCalledRaiseErroCarregandoDll) {
    // The value is a Variant, so a case can hold null or the number 901 as well as text. An
    // ordinal finds nothing in either form.
    struct Caso {
        const char* nome;
        vcl::Variant valor;
    } casos[] = {
        {"null", vcl::Null()},
        {"empty", QString()},
        {"blanks only", QStringLiteral(" \t ")},
        {"other letter case", QStringLiteral("EX_TESTE_NOTA")},
        {"one letter in another case", QStringLiteral("ex_Teste_nota")},
        {"unknown", QStringLiteral("ex_teste_outra")},
        {"layout not built", QStringLiteral("ex_teste_pendente")},
        {"export of other arguments", QStringLiteral("ex_teste_boleto")},
        {"blank inside the name", QStringLiteral("ex_teste _nota")},
        {"its ordinal as text", QStringLiteral("901")},
        {"its ordinal as a number", 901},
    };
    // Each case passes the same invoice form, so only the name differs. ex_teste_boleto is a live
    // row, yet it takes two addresses and is refused for a caller that gives one.
    for (const Caso& c : casos) {
        EsperaErroCarregandoDll([&] { tabela.Executa(c.valor, &F_Nota_Faturada); }, c.nome);
    }
    // The opposite situation: the name is live and well written, but the caller's argument types
    // belong to another family.
    EsperaErroCarregandoDll([&] { tabela.Executa(QStringLiteral("ex_teste_nota"), &Q_Impressao_Boleto, &RDprint); },
                            "outgoing invoice export for a boleto caller");
    EsperaErroCarregandoDll([&] { tabela.Executa(QStringLiteral("ex_teste_guia"), &F_Nota_Faturada); },
                            "transit guide export for an invoice caller");
    // A refusal must come before the call, so no fake layout may have left a record.
    EXPECT_TRUE(chamadas.empty());
}

// An exception thrown inside a layout has to arrive with its own type and text, not turned into
// the error for a routine that could not be found.
TEST_F(ListaDeTeste, LayoutExceptionsReachTheCaller) {
    falha = Falha::Erro;
    try {
        tabela.Executa(QStringLiteral("ex_teste_nota"), &F_Nota_Faturada);
        FAIL() << "the layout's exception was swallowed";
    } catch (const ErroCarregandoDll&) {
        FAIL() << "a layout error is not a missing routine";
    } catch (const vcl::Exception& e) {
        EXPECT_EQ(e.Message(), "falha do leiaute");
    }
    falha = Falha::Aborto;
    EXPECT_THROW(tabela.Executa(QStringLiteral("ex_teste_nota"), &F_Nota_Faturada), vcl::EAbort);
}

// Resolve takes the name together with the argument shape, while Procura takes the name alone and
// also returns rows that are not live. The pending row is a Duplicata, whose family gives it the
// shape of an invoice form's address.
TEST_F(ListaDeTeste, ResolvedEntryKeepsItsDataAndPendingOneHasNoRoutine) {
    const TExportacao& e = tabela.Resolve(QStringLiteral("ex_teste_boleto"), TArgumentosExportacao::EnderecosBoleto);
    EXPECT_EQ(e.Ordinal, 902);
    EXPECT_EQ(e.Familia, TFamiliaExportacao::Boleto);
    EXPECT_STREQ(e.Procedimento, "Teste_Boleto");
    const TExportacao* p = tabela.Procura(QStringLiteral("ex_teste_pendente"));
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(p->Ativa());
    EXPECT_EQ(p->Argumentos, TArgumentosExportacao::EnderecoNotaFaturada);
}

namespace {
// Declared and left undefined: the test needs just a pointer of a type that no export accepts.
class TF_OutraForma;
}

TEST(ImpressaoConfigurada, FormThatNoExportTakesIsRefusedWhateverTheName) {
    TF_OutraForma* F_Outra = nullptr;
    // The first name is a row of the library's list, with ordinal 101, so a known name is not
    // enough when the form's type is wrong.
    for (const char* nome : {"ex_impressao_duplicata_saltremond", "EX_EDOC_IMPRESSAO_DUPLICATA_VORDALINE", ""}) {
        EsperaErroCarregandoDll([&] { ExecutaImpressaoConfigurada(QString::fromLatin1(nome), &F_Outra); }, nome);
    }
}

// ---------------------------------------------------------------- the C exports
class ExportacaoC : public ::testing::Test {
protected:
    void SetUp() override {
        chamadas.clear();
        falha = Falha::Nenhuma;
        vcl::Application->OnException = [this](vcl::TObject*, vcl::Exception& e) { tratadas << e.Message(); };
    }
    // The handler captures this fixture and must be removed before the fixture is destroyed.
    // LibExit then ends the library, so its state does not reach the next test.
    void TearDown() override {
        vcl::Application->OnException = nullptr;
        LibExit();
    }
    QStringList tratadas;
};

TEST_F(ExportacaoC, PassesItsArgumentsUnchangedToTheLayout) {
    vcl::TQuery* q = nullptr;
    vcl::TRDprint* rd = nullptr;
    ex_teste_boleto(&q, &rd);
    ASSERT_EQ(chamadas.size(), 1u);
    EXPECT_EQ(chamadas[0].procedimento, "Teste_Boleto");
    EXPECT_EQ(chamadas[0].a, &q);
    EXPECT_EQ(chamadas[0].b, &rd);
    EXPECT_TRUE(tratadas.isEmpty());
}

// The host may not receive a C++ exception from an export, so each failure ends inside it and goes
// to Application->OnException, except the silent abort.
TEST_F(ExportacaoC, NothingCrossesTheBoundaryToTheHost) {
    TF_Nota_Faturada* F = nullptr;
    falha = Falha::Erro;
    EXPECT_NO_THROW(ex_teste_nota(&F));
    EXPECT_EQ(tratadas, QStringList{"falha do leiaute"});
    // tratadas is not cleared between the calls, so the expectations add up: one text after the
    // error, still one after the abort, two after the thrown int, which is reported as "falha
    // desconhecida".
    falha = Falha::Aborto;
    EXPECT_NO_THROW(ex_teste_nota(&F));
    EXPECT_EQ(tratadas.size(), 1) << "the silent abort ends quietly";
    falha = Falha::Estranha;
    EXPECT_NO_THROW(ex_teste_nota(&F));
    EXPECT_EQ(tratadas, (QStringList{"falha do leiaute", "falha desconhecida"}));
}

// ---------------------------------------------------------------- the library's own list
namespace {

// Swaps the case of each letter, so "ex_impressaoGuia" becomes "EX_IMPRESSAOgUIA". Unlike toUpper,
// it also changes the capitals in mixed-case names. Underscores stay as they are.
QString OutraCaixa(const QString& s) {
    QString r = s;
    for (QChar& c : r) c = c.isUpper() ? c.toLower() : c.toUpper();
    return r;
}

} // namespace

TEST(TabelaExportacoes, HoldsTheHundredAndElevenPrintExportsWithOrdinalsFiveToHundredFifteen) {
    const auto entradas = TabelaExportacoes().Entradas();
    ASSERT_EQ(entradas.size(), 111u);
    QSet<int> ordinais;
    std::map<TFamiliaExportacao, int> porFamilia;
    for (const TExportacao& e : entradas) {
        EXPECT_TRUE(e.Ordinal >= 5 && e.Ordinal <= 115) << e.Nome;
        ordinais.insert(e.Ordinal);
        ++porFamilia[e.Familia];
        EXPECT_EQ(e.Argumentos, ArgumentosDaFamilia(e.Familia)) << e.Nome;
    }
    // 111 distinct ordinals, all within 5 to 115, fill that range exactly (115 - 5 + 1 = 111), so
    // there is neither a gap nor a duplicate. The family counts below also add up to 111.
    EXPECT_EQ(ordinais.size(), 111);
    const std::map<TFamiliaExportacao, int> esperado = {
        {TFamiliaExportacao::NotaSaida, 23},     {TFamiliaExportacao::NotaServico, 1},
        {TFamiliaExportacao::Duplicata, 5},      {TFamiliaExportacao::Boleto, 5},
        {TFamiliaExportacao::NotaAvulsa, 27},    {TFamiliaExportacao::NotaDevolucao, 20},
        {TFamiliaExportacao::CertificadoSanitario, 16}, {TFamiliaExportacao::GuiaTransito, 14},
    };
    EXPECT_EQ(porFamilia, esperado);
}

TEST(TabelaExportacoes, EveryNameResolvesAsWrittenAndNotInAnotherCase) {
    const TTabelaExportacoes& t = TabelaExportacoes();
    for (const TExportacao& e : t.Entradas()) {
        const QString nome = QString::fromLatin1(e.Nome);
        // Comparing addresses also proves the names unique: with two equal names, one lookup would
        // return the other row.
        EXPECT_EQ(t.Procura(nome), &e) << e.Nome;
        EXPECT_EQ(t.Procura(nome.toUpper()), nullptr) << e.Nome;
        EXPECT_EQ(t.Procura(OutraCaixa(nome)), nullptr) << e.Nome;
        // A longer name must not match by its beginning.
        EXPECT_EQ(t.Procura(nome + QLatin1Char('_')), nullptr) << e.Nome;
    }
}

// Exported names cannot be computed from the procedure names. For example, ..._nastrel_qeulmo
// leads to ..._Nastrel_Quelmo, so both spellings are pinned as they are.
TEST(TabelaExportacoes, IrregularNamesKeepTheirOwnForm) {
    struct Caso {
        const char* nome;
        int ordinal;
        TFamiliaExportacao familia;
        const char* procedimento;
    } casos[] = {
        {"ex_impressao_nota_saida_dorphane", 28, TFamiliaExportacao::NotaSaida, "Impressao_Nota_Saida_Nastrel_Dorphane"},
        {"ex_ImpressaoNotaSaidaTonskelfarn", 38, TFamiliaExportacao::NotaSaida, "ImpressaoNotaSaidaTonskelfarn"},
        {"ex_impressao_nota_saida_avulsa_servico_Lostrevin", 37, TFamiliaExportacao::NotaServico,
         "ImpressaoNotaSaidaAvulsaServicoLostrevin"},
        {"ex_impressao_boleto_quenida", 115, TFamiliaExportacao::Boleto, "Impressao_Boleto_Quenida"},
        {"ex_impressao_nota_devolucao_nastrel_qeulmo", 49, TFamiliaExportacao::NotaDevolucao,
         "Impressao_Nota_Devolucao_Nastrel_Quelmo"},
        {"ex_impressao_nota_devolucao_pelgravone", 41, TFamiliaExportacao::NotaDevolucao,
         "Impressao_Nota_Devolucao_Pelgravone"},
        {"ex_impressao_guia_transito_trelmanovics", 5, TFamiliaExportacao::GuiaTransito,
         "ImpressaoGuiaTransitoAvulsoTrelmanovics"},
        {"ex_impressaoGuiaTransitoGaspol", 89, TFamiliaExportacao::GuiaTransito, "impressaoGuiaTransitoAvulsoGaspol"},
        {"ex_impressao_certificado_sanitario_cipolux", 111, TFamiliaExportacao::CertificadoSanitario,
         "ImpressaoCertificadoAvulsoCipoLux"},
        {"ex_ImpressaoNotaAvulsaLostrevinGomplertavis", 80, TFamiliaExportacao::NotaAvulsa,
         "ImpressaoNotaAvulsaLostrevinGomplertavis"},
        {"ex_impressao_duplicata_saltremond", 101, TFamiliaExportacao::Duplicata, "Impressao_Duplicata_Saltremond"},
    };
    for (const Caso& c : casos) {
        const TExportacao* e = TabelaExportacoes().Procura(QString::fromLatin1(c.nome));
        ASSERT_NE(e, nullptr) << c.nome;
        EXPECT_EQ(e->Ordinal, c.ordinal) << c.nome;
        EXPECT_EQ(e->Familia, c.familia) << c.nome;
        EXPECT_STREQ(e->Procedimento, c.procedimento) << c.nome;
    }
    // The form that the procedure of ordinal 28 would suggest is not an exported name.
    EXPECT_EQ(TabelaExportacoes().Procura(QStringLiteral("ex_impressao_nota_saida_nastrel_dorphane")), nullptr);
}

TEST(TabelaExportacoes, EveryNameWhoseLayoutIsNotBuiltRaisesErroCarregandoDll) {
    TF_Nota_Faturada* F_Nota_Faturada = nullptr;
    TF_Rel_Nota_Avulsa_Certificado_Inspecao* F_Certificado = nullptr;
    vcl::TQuery* Q = nullptr;
    vcl::TRDprint* RD = nullptr;
    vcl::TComponent dono;
    int pendentes = 0;
    for (const TExportacao& e : TabelaExportacoes().Entradas()) {
        // Live entries are left out because calling one would run a real layout with null forms
        // and a null printer.
        if (e.Ativa()) continue;
        ++pendentes;
        const QString nome = QString::fromLatin1(e.Nome);
        // The argument shape picks the overload. Calling with another shape would raise the same
        // error for the wrong reason and prove nothing about the pending state.
        switch (e.Argumentos) {
        case TArgumentosExportacao::EnderecoNotaFaturada:
            EsperaErroCarregandoDll([&] { ExecutaImpressaoConfigurada(nome, &F_Nota_Faturada); }, e.Nome);
            break;
        case TArgumentosExportacao::EnderecosBoleto:
            EsperaErroCarregandoDll([&] { ExecutaImpressaoConfigurada(nome, &Q, &RD); }, e.Nome);
            break;
        case TArgumentosExportacao::DonoEImpressora:
            EsperaErroCarregandoDll([&] { ExecutaImpressaoConfigurada(nome, &dono, RD); }, e.Nome);
            break;
        case TArgumentosExportacao::EnderecoCertificadoInspecao:
            EsperaErroCarregandoDll([&] { ExecutaImpressaoConfigurada(nome, &F_Certificado); }, e.Nome);
            break;
        }
    }
    // With no pending entry the loop has checked nothing, so the test reports a skip instead of a
    // pass.
    if (pendentes == 0) GTEST_SKIP() << "every layout is built";
}

TEST(TabelaExportacoes, ConfiguredInvoiceLayoutNotBuiltRaisesErroCarregandoDll) {
    test::HostSession host;
    host.Bind();
    // An invoice layout still to be built, whichever it is by now.
    QString pendente;
    // There is no break: the isEmpty test keeps the first match and ignores later ones.
    for (const TExportacao& e : TabelaExportacoes().Entradas())
        if (!e.Ativa() && e.Familia == TFamiliaExportacao::NotaSaida && pendente.isEmpty())
            pendente = QString::fromLatin1(e.Nome);
    if (pendente.isEmpty()) GTEST_SKIP() << "every invoice layout is built";
    test::Sql(host.conn(), "delete from kaldo.config_kaldo");
    // The name is stored with a blank on each side. The check on nota below shows that the
    // configuration returns it untrimmed, so the trimming belongs to the call.
    test::Sql(host.conn(), QStringLiteral("insert into kaldo.config_kaldo (imprime_nota_saida, imprime_duplicata) "
                                          "values (' %1 ', null)").arg(pendente).toStdString());
    TF_Nota_Faturada* F_Nota_Faturada = nullptr;
    const vcl::Variant nota = BuscaConfiguracao(QStringLiteral("imprime_nota_saida"));
    ASSERT_EQ(vcl::VarToStr(nota), QStringLiteral(" %1 ").arg(pendente));
    EsperaErroCarregandoDll([&] { ExecutaImpressaoConfigurada(nota, &F_Nota_Faturada); }, "imprime_nota_saida");
    EsperaErroCarregandoDll(
        [&] { ExecutaImpressaoConfigurada(BuscaConfiguracao(QStringLiteral("imprime_duplicata")), &F_Nota_Faturada); },
        "imprime_duplicata null");
    test::Sql(host.conn(), "delete from kaldo.config_kaldo");
}

// libkaldo.so exports the entry points and exactly the live print exports.
TEST(TabelaExportacoes, SharedLibraryExportsEntryPointsAndLiveEntriesOnly) {
    // The library is expected in the same folder as the host binary.
    const QString so = QFileInfo(QStringLiteral(KALDO_HOST_BINARY)).absolutePath() + QStringLiteral("/libkaldo.so");
    ASSERT_TRUE(QFileInfo::exists(so)) << so.toStdString();
    QProcess nm;
    // -D reads the dynamic symbol table and --defined-only drops the symbols the library merely
    // imports.
    nm.start(QStringLiteral("nm"), {QStringLiteral("-D"), QStringLiteral("--defined-only"), so});
    ASSERT_TRUE(nm.waitForFinished(60000));
    ASSERT_EQ(nm.exitCode(), 0) << nm.readAllStandardError().toStdString();
    QSet<QString> exportados;
    for (const QString& linha : QString::fromLocal8Bit(nm.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        const QStringList partes = linha.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // Versioned names read "DBSync@@KALDO_1"; the version nodes are absolute symbols.
        if (partes.size() == 3 && partes[1] != QLatin1String("A"))
            exportados.insert(partes[2].section(QLatin1Char('@'), 0, 0));
    }
    // The host kit's entries, in their own version node, beside them.
    QSet<QString> esperados = {QStringLiteral("DBSync"), QStringLiteral("executa_faturamento"),
                               QStringLiteral("LibExit"), QStringLiteral("kaldo_kit_tela_nota_avulsa"),
                               QStringLiteral("kaldo_kit_rdprint"), QStringLiteral("kaldo_kit_edoc"),
                               QStringLiteral("kaldo_kit_tela"), QStringLiteral("kaldo_kit_lista_notas"),
                               QStringLiteral("kaldo_kit_propriedade_rural"), QStringLiteral("kaldo_kit_impressos_registra"),
                               QStringLiteral("kaldo_kit_impressos"), QStringLiteral("kaldo_kit_impresso_imagem"),
                               QStringLiteral("kaldo_kit_tela_devolucao")};
    for (const TExportacao& e : TabelaExportacoes().Entradas()) {
        if (e.Ativa()) esperados.insert(QString::fromLatin1(e.Nome));
    }
    // Comparing whole sets fails on a missing export and equally on an extra symbol. A new entry
    // point therefore has to be added to the list above, while a layout that becomes live is added
    // by the loop.
    EXPECT_EQ(exportados, esperados);
}

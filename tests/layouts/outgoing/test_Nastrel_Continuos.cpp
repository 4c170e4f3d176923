// The Nastrel continuous forms (Continuo, Dorphane, Volmiter) over the
// invoiced-notes fixture: their page maps as golden renderings, the 30-line
// note on two pages as the printer's bytes, the numbering of long notes, the
// hand-over of company 4, the dispatch and a table of each form's edge cases.
#include "layouts/outgoing/U_Nastrel_Continuo.h"
#include "layouts/outgoing/U_Nastrel_Dorphane.h"
#include "layouts/outgoing/U_Nastrel_Volmiter.h"
#include "layouts/outgoing/U_Leiaute_Nota_Saida.h"
#include "platform/print/RDprint.h"
#include "platform/sys/Settings.h"
#include "platform/sys/SysUtils.h"
#include "platform/ui/Buttons.h"
#include "tests/layouts/outgoing/LeiauteFixture.h"

#include <QRegularExpression>

#include <ostream>

using namespace vcl;
using namespace kaldo;
using namespace kaldo::test;

namespace {

using TLeiaute = void (*)(TF_Nota_Faturada**);

const QString kNada = QStringLiteral("<nada>");

// The exit time is the server's clock.
const QRegularExpression& Relogio() {
    // The pattern is built on the first call and shared by the mask and the byte test. It takes
    // any text of the form 12:34:56, wherever it stands on the page.
    static const QRegularExpression r(QStringLiteral("\\d\\d:\\d\\d:\\d\\d"));
    return r;
}
// The text comes by value because replace works in place. The mask is eight characters long, like
// the time it covers, so the columns to its right do not shift in the golden file.
QString SemHora(QString texto) { return texto.replace(Relogio(), QStringLiteral("hh:mm:ss")); }

// The search goes item by item over all pages, so a sentence that a layout prints in two items
// would not be found. Give it a part that is printed in one piece.
bool Contem(const TRDTrabalho& job, const QString& parte) {
    for (const TRDPagina& p : job.Paginas)
        for (const TRDItem& i : p.Itens)
            if (i.Texto.contains(parte)) return true;
    return false;
}

// The steps shared by the tests of the three forms. The prepared data, the queue of expected
// set-ups, the sent bytes in `enviados` and the database helpers come from LeiauteNota.
class Continuos : public LeiauteNota {
protected:
    // `n` discount lines (of -1,00 each) in the body of note 32011.
    void Descontos(int n, int nota = kNotaGerada) {
        // A note owns a range of fifty ids: note 32011 gets 32201 upward, note 32016 gets 32200 +
        // 5 * 50 + 1 = 32451 upward, so up to fifty lines per note do not collide. Each row is one
        // body line and takes 1,00 off the carried total, which is why 19 of them turn 1.000,00
        // into the 981,00 expected in the cases below.
        Run(QStringLiteral("insert into kaldo_mat.nota_saida_desconto (id_nota_saida_desconto,"
                           " sequencial_nota_saida, tipo, percentual, valor) select %1 + g, %2, 'DC', 1, -1"
                           " from generate_series(1, %3) g")
                .arg(32200 + (nota - kNotaGerada) * 50)
                .arg(nota)
                .arg(n));
    }
    // The result refers to the job held by the screen's RDprint. Read what you need from it before
    // the next print, as that component is used again.
    const TRDTrabalho& Imprime(TLeiaute leiaute, std::initializer_list<int> notas = {kNotaGerada}) {
        TF_Nota_Faturada* f = Prepara(notas);
        // The printer set-up is asked once per note, not once per page: a note of two pages uses
        // up one expected answer.
        for (size_t i = 0; i < notas.size(); ++i) EsperaSetup();
        leiaute(&F_Nota_Faturada);
        return f->RDprint->Trabalho();
    }
    void Fotografa(const QString& nome, int paginas = 1) { kaldo::test::Fotografa(*F_Nota_Faturada->RDprint, nome, paginas); }
};

} // namespace

// 6 body rows of the fixture (2 products, the seal, 3 delivery-place lines),
// 23 discounts and the remark: 30 body lines, the 26th on page 2.
TEST_F(Continuos, ContinuoThirtyLinesOnTwoPagesAsGoldenAndAsPrinterBytes) {
    // 6 + 23 + 1 = 30 lines: 25 fill the first page and 5 are left for the second.
    Descontos(23);
    const TRDTrabalho& job = Imprime(&Impressao_Nota_Saida_Nastrel_Continuo);
    // An ASSERT, because the page read further down and the picture of two pages make sense only
    // with both pages there.
    ASSERT_EQ(job.Paginas.size(), 2u);
    ComparaGolden(QStringLiteral("nastrel_continuo.txt"), SemHora(job.Renderizacao()));
    // Both pages leave in a single send; a second entry would mean that the note was cut into two
    // jobs.
    ASSERT_EQ(enviados.size(), 1u);
    // A copy, so that masking the time leaves the recorded bytes as they were sent.
    QByteArray bytes = enviados[0];
    // The time is taken from the rendering of the same job, as it is not known beforehand; the
    // same digits are then masked in the bytes.
    const QString hora = Relogio().match(job.Renderizacao()).captured(0);
    // Without a time there is nothing to mask, and the byte comparison below would fail with a far
    // less clear message.
    ASSERT_FALSE(hora.isEmpty());
    bytes.replace(hora.toLatin1(), QByteArray("hh:mm:ss"));
    // A page closes with a line end and a form feed, the last page too, hence two for two pages.
    EXPECT_EQ(bytes.count("\r\n\f"), 2);
    ComparaGoldenBytes(QStringLiteral("nastrel_continuo.escp"), bytes);
    Fotografa(QStringLiteral("nastrel_continuo"), 2);
    const TRDPagina& p = job.Paginas.at(0);
    // The page is 88 lines by 165 columns on the three forms; the Zaferu and Quelmo forms have 96
    // by 150, so these sizes also tell which family printed.
    EXPECT_EQ(p.Linhas, 88);
    EXPECT_EQ(p.Colunas, 165);
    EXPECT_EQ(p.LPP, Oito);
    EXPECT_EQ(p.Padrao, S20cpp);
}

TEST_F(Continuos, DorphaneAndVolmiterMapsAsGolden) {
    // A freight value is set so that the golden maps also cover what the forms do with freight.
    Run(QStringLiteral("update kaldo_mat.nota_saida set frete = 35.5 where sequencial_nota_saida = 32011"));
    // This print writes note 32011 back with a number, so the Volmiter print below runs as a
    // reprint. Its rendering is compared before that second run replaces the job.
    const TRDTrabalho& dorphane = Imprime(&Impressao_Nota_Saida_Nastrel_Dorphane);
    ComparaGolden(QStringLiteral("nastrel_dorphane.txt"), SemHora(dorphane.Renderizacao()));
    Fotografa(QStringLiteral("nastrel_dorphane"));
    // Printed again (a reprint keeps its number): the Volmiter map.
    const TRDTrabalho& volmiter = Imprime(&Impressao_Nota_Saida_Nastrel_Volmiter);
    ComparaGolden(QStringLiteral("nastrel_volmiter.txt"), SemHora(volmiter.Renderizacao()));
    Fotografa(QStringLiteral("nastrel_volmiter"));
}

// One number for all the pages of a long note, one write-back; a preview
// writes nothing; the next note takes the next number.
TEST_F(Continuos, ALongNoteTakesOneNumberAndIsWrittenBackOnce) {
    // With 30 body lines the note needs two pages, which is what could lead to a number being
    // taken or written once per page.
    Descontos(23);
    // Every update of the sequence row counted, whichever session makes it.
    Run(QStringLiteral("create table if not exists escritas_sequencia (n int)"));
    // The table outlives a run because it is created only if absent, so it is emptied before
    // counting.
    Run(QStringLiteral("truncate escritas_sequencia"));
    // Creating a trigger that exists is an error, and one is left behind when an ASSERT ends this
    // test before its last line.
    Run(QStringLiteral("drop trigger if exists conta_escritas on kaldo_mat.nota_saida_sequencia"));
    // The result of a statement-level after trigger is ignored, so returning null is enough.
    Run(QStringLiteral("create or replace function conta_escrita_sequencia() returns trigger language plpgsql as"
                       " $$ begin insert into escritas_sequencia values (1); return null; end $$"));
    // The trigger fires once per update statement, so writing the same value twice would still
    // count as two. Its insert belongs to the writer's transaction: an update that is rolled back
    // takes its count with it.
    Run(QStringLiteral("create trigger conta_escritas after update on kaldo_mat.nota_saida_sequencia"
                       " for each statement execute function conta_escrita_sequencia()"));
    auto escritas = [this] { return Um(QStringLiteral("select count(*) from escritas_sequencia")); };

    TF_Nota_Faturada* n = Prepara({kNotaGerada});
    // The argument true answers the set-up with a preview instead of a print.
    EsperaSetup(true);
    Impressao_Nota_Saida_Nastrel_Continuo(&F_Nota_Faturada);
    // After the preview the note still has its old number and state, the sequence is where it was
    // and no update of it was committed.
    EXPECT_EQ(Nota(kNotaGerada), QStringLiteral("G 900"));
    EXPECT_EQ(Sequencia(), QStringLiteral("905"));
    EXPECT_EQ(escritas(), QStringLiteral("0"));
    EXPECT_TRUE(enviados.empty());

    // The same screen now prints two notes, so two answers are queued: one for the long note and
    // one for the short.
    Prepara({kNotaGerada, kNotaGerada2});
    EsperaSetup();
    EsperaSetup();
    Impressao_Nota_Saida_Nastrel_Continuo(&F_Nota_Faturada);
    // The sequence stood at 905, so the first note gets 906 and the second 907. Had the second
    // page of the first note taken a number, the second note would show 908.
    EXPECT_EQ(Nota(kNotaGerada), QStringLiteral("I 906"));
    EXPECT_EQ(Nota(kNotaGerada2), QStringLiteral("I 907"));
    EXPECT_EQ(Sequencia(), QStringLiteral("907"));
    // Three pages were printed but only two updates counted, one per note.
    EXPECT_EQ(escritas(), QStringLiteral("2"));
    ASSERT_EQ(enviados.size(), 2u);
    // The form feeds of the first send show that it is the two-page note.
    EXPECT_EQ(enviados[0].count("\r\n\f"), 2);
    EXPECT_EQ(enviados[0].count("000906"), 4);   // heading and stub, on both pages
    // The component keeps the job of the last note printed, the short one, so a single page is
    // expected although the run printed three.
    EXPECT_EQ(n->RDprint->Trabalho().Paginas.size(), 1u);
    // The titles carried the old number, 900-1 and 900-2; the write-back renames them after the
    // new one and keeps the instalment behind the dash.
    EXPECT_EQ(Titulos(), (QStringList{"906-1", "906-2"}));
    EXPECT_FALSE(db->InTransaction());
    // Removed so that later updates of the sequence in this database are no longer counted.
    Run(QStringLiteral("drop trigger conta_escritas on kaldo_mat.nota_saida_sequencia"));
}

// The screen's current note of company 4 sends the whole run to the Zaferu
// sister, then the run ends silently; company 5 goes to the Quelmo sister.
TEST_F(Continuos, TheCurrentNoteOfCompanyFourOrFiveHandsTheRunToTheSister) {
    // Six rounds, three forms by two companies, on one set of rows. Each round therefore has to
    // put the note, its company and the sequence back for the next.
    for (TLeiaute leiaute : {&Impressao_Nota_Saida_Nastrel_Continuo, &Impressao_Nota_Saida_Nastrel_Dorphane,
                             &Impressao_Nota_Saida_Nastrel_Volmiter}) {
        for (int empresa : {4, 5}) {
            // The conflict clause matters from the second form on, when companies 4 and 5 are
            // already there.
            Run(QStringLiteral("insert into kaldo_fis.empresa (codigo_empresa, razao_social, ramo_atividade, uf,"
                               " codigo_pais) select %1, 'Irma %1', 'FRIG', 'MT', codigo_pais from kaldo_fis.empresa"
                               " where codigo_empresa = 32001 on conflict do nothing").arg(empresa));
            // Company 4 or 5 is given to note 32016, which is not printed. The note that is
            // printed stays with its own company.
            Run(QStringLiteral("update kaldo_mat.nota_saida set codigo_empresa = %1 where sequencial_nota_saida = 32016")
                    .arg(empresa));
            Prepara({kNotaGerada});
            // Selection and current row are set apart on purpose: 32011 is selected while the grid
            // stands on 32016. The hand-over follows the current row.
            VaiPara(kNotaGerada2);
            enviados.clear();
            // One answer is enough, since only the sister form gets as far as the printer set-up.
            EsperaSetup();
            // EAbort is the silent end of the run after the hand-over, so it is expected here even
            // though the note was printed.
            EXPECT_THROW(leiaute(&F_Nota_Faturada), EAbort);
            // Put back ahead of the ASSERT, which would leave the test at once if it failed.
            Run(QStringLiteral("update kaldo_mat.nota_saida set codigo_empresa = 32001 where sequencial_nota_saida = 32016"));
            // Exactly one send: the sister printed the note and the calling form did not print it
            // again.
            ASSERT_EQ(enviados.size(), 1u) << empresa;
            // The note written back by the sister; the Zaferu sister's own form.
            EXPECT_EQ(Nota(kNotaGerada), QStringLiteral("I 906")) << empresa;
            if (empresa == 4) {
                // 96 lines are the page of the sister; the form that was called would have given
                // 88.
                EXPECT_EQ(F_Nota_Faturada->RDprint->Trabalho().Paginas.at(0).Linhas, 96);
            }
            // With the state at G and the sequence at 905, the next round counts as a first print
            // and gets 906 again, not a reprint or 907.
            Run(QStringLiteral("update kaldo_mat.nota_saida set situacao = 'G' where sequencial_nota_saida = 32011"));
            Run(QStringLiteral("update kaldo_mat.nota_saida_sequencia set sequencia_nota = 905 where codigo_empresa = 32001"));
        }
    }
}

// No selected note: no job, nothing written.
TEST_F(Continuos, AnEmptySelectionOpensNoJob) {
    // No set-up answer is queued here, and the call must return normally, without the EAbort of a
    // hand-over or a refused set-up.
    for (TLeiaute leiaute : {&Impressao_Nota_Saida_Nastrel_Continuo, &Impressao_Nota_Saida_Nastrel_Dorphane,
                             &Impressao_Nota_Saida_Nastrel_Volmiter}) {
        Prepara({});
        leiaute(&F_Nota_Faturada);
        EXPECT_TRUE(enviados.empty());
        EXPECT_FALSE(F_Nota_Faturada->RDprint->Aberto());
        EXPECT_EQ(Sequencia(), QStringLiteral("905"));
    }
}

// Each export is live and reached by the screen's print through the configured name.
TEST_F(Continuos, EachExportIsReachedThroughTheConfiguredName) {
    // The names are not built alike: the Dorphane export has no "nastrel" in it. They must match
    // the exported names letter by letter.
    for (const char* nome : {"ex_impressao_nota_saida_nastrel_continuo", "ex_impressao_nota_saida_dorphane",
                             "ex_impressao_nota_saida_nastrel_volmiter"}) {
        // The round before printed this note, so it is set to G again to be printable as a new
        // one.
        Run(QStringLiteral("update kaldo_mat.nota_saida set situacao = 'G' where sequencial_nota_saida = 32011"));
        TF_Nota_Faturada* n = AbrePelaTela(QString::fromLatin1(nome));
        // The bytes of the round before are dropped, so the single send expected below is this
        // round's.
        enviados.clear();
        EsperaSetup();
        // The click goes through the button, so the lookup of the configured name is tested along
        // with the form.
        ASSERT_TRUE(ui.robot.Click(n->b_imprime_nota).Ok()) << nome;
        ASSERT_EQ(enviados.size(), 1u) << nome;
        const TRDPagina& p = n->RDprint->Trabalho().Paginas.at(0);
        EXPECT_EQ(p.Linhas, 88) << nome;
        EXPECT_EQ(p.Colunas, 165) << nome;
    }
}

// ------------------------------------------------------------ edge cases

namespace {

// One expected item. Page, line and column count from 1, and the column is where the item starts,
// not just a place that it covers.
struct TEsperado {
    int pagina, linha, coluna;
    const char* texto;   // nullptr: nothing there
};

// One row of the table below. The cases name their fields, and C++ accepts that only in the order
// of declaration, so a new field must also be written in its place there; what a case leaves out
// keeps the default given here.
struct TCaso {
    const char* nome = nullptr;
    TLeiaute leiaute = nullptr;
    int descontos = 0;                  // discount lines in the body
    // A value of 3 gives the note five instalments, 906-1 to 906-5 once it has its number.
    int titulos = 0;                    // instalments beside the fixture's two
    // The text is cut at every semicolon, so none may stand inside an SQL literal, nor at the end,
    // where it would leave an empty statement.
    std::vector<const char*> preparo = {};   // SQL, statements separated by ";"
    // Moves the grid to note 32016 while 32011 stays the printed one; it needs kEmpresa9 in
    // `preparo`.
    bool gradeEmpresa9 = false;         // the screen's current note of company 9
    std::vector<TEsperado> esperados = {};
    int paginas = 1;
    const char* ausente = nullptr;      // a text on no page
};

// Lets the test framework show a case by its name instead of dumping its bytes.
std::ostream& operator<<(std::ostream& os, const TCaso& c) { return os << c.nome; }

// A macro because the date is joined to its neighbours as string literals at compile time. Both
// updates are needed: the category asks for the check, and the customer brings the number and its
// validity.
#define KALDO_SUFRAMA(validade)                                                                              \
    "update kaldo_ven.categoria_pedido set valida_suframa = 1 where sequencial_categoria_pedido = 32001;"    \
    "update kaldo_fin.cliente set suframa = '200123456', data_validade_suframa = timestamp '" validade "'" \
    " where codigo_cliente = 32001"
// The note is of 05/03/2026.
const char* const kSuframaValida = KALDO_SUFRAMA("2026-12-31");
// One day before the note's date, the nearest date that counts as expired.
const char* const kSuframaVencida = KALDO_SUFRAMA("2026-03-04");
#undef KALDO_SUFRAMA
// The lines are parted by carriage return and line feed, and each becomes a body line of its own,
// so a page can end in the middle of the remark.
const char* const kObservacaoTresLinhas =
    "update kaldo_mat.nota_saida set observacoes_corpo = concat('Primeira linha', chr(13), chr(10), 'Segunda linha',"
    " chr(13), chr(10), 'Terceira linha') where sequencial_nota_saida = 32011";
// The tax on this freight is 12 % of 50,00 = 6,00, the value expected from the Continuo form for a
// company in MS.
const char* const kFrete = "update kaldo_mat.nota_saida set frete = 50, aliquota_frete = 12 where sequencial_nota_saida = 32011";
const char* const kEmpresaMS = "update kaldo_fis.empresa set uf = 'MS' where codigo_empresa = 32001";
// Thirteen product rows, each below its list price in the fiscal price table.
const char* const kPauta =
    "insert into kaldo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida,"
    " sequencial_produto, quantidade, valor_unitario, peso)"
    " select 32300 + g, 32011, 32001, 1, 10, 5 from generate_series(1, 11) g;"
    "update kaldo.config_kaldo set tabela_pauta = 32001;"
    "delete from kaldo_ven.item_tabela_preco where id_item_tabela_preco between 32000 and 32999;"
    "insert into kaldo_ven.item_tabela_preco (id_item_tabela_preco, sequencial_tabela_preco, sequencial_produto, preco)"
    " values (32001, 32001, 32001, 12.5), (32002, 32001, 32002, 21)";
// The company is created with its own SIF and then given note 32016. The printed note keeps its
// company, so a producer line with SIF 9009 shows that the form reads the current row of the grid.
const char* const kEmpresa9 =
    "insert into kaldo_fis.empresa (codigo_empresa, razao_social, ramo_atividade, uf, sif, codigo_pais)"
    " select 9, 'Unidade Nove', 'FRIG', 'MT', '9009', codigo_pais from kaldo_fis.empresa where codigo_empresa = 32001"
    " on conflict do nothing;"
    "update kaldo_mat.nota_saida set codigo_empresa = 9 where sequencial_nota_saida = 32016";

// Four more products, each of a classification of its own: five pairs.
const char* const kClassificacoes =
    "insert into kaldo_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_classificacao, codigo_ncm)"
    " select 32001 + g, chr(65 + g), concat('0201201', g) from generate_series(1, 4) g;"
    "insert into kaldo_ven.produto (sequencial_produto, codigo_produto, descricao_faturamento, tipo_frete,"
    " id_classificacao_fiscal, sequencial_grupo_icms, codigo_unidade_medida)"
    " select 32002 + g, (102 + g)::text, concat('Corte ', g), 'C', 32001 + g, 32001, 'KG' from generate_series(1, 4) g;"
    "insert into kaldo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida,"
    " sequencial_produto, quantidade, valor_unitario, peso)"
    " select 32400 + g, 32011, 32002 + g, 1, 10, 5 from generate_series(1, 4) g";

const QString kTransportar = QStringLiteral("A TRANSPORTAR....           ");
const QString kTransporte = QStringLiteral("DE TRANSPORTE....           ");

std::vector<TCaso> TodosOsCasos() {
    const auto C = &Impressao_Nota_Saida_Nastrel_Continuo;
    const auto D = &Impressao_Nota_Saida_Nastrel_Dorphane;
    const auto V = &Impressao_Nota_Saida_Nastrel_Volmiter;
    // The fixture's body: 2 products, the seal, 3 delivery-place lines, then
    // the discounts of a case and the remark of one line.
    return {
        // Continuo: 25 body lines fit, the 26th opens page 2.
        {.nome = "ContinuoTwentyFiveLinesFitOnePage", .leiaute = C, .descontos = 18,
         .esperados = {{1, 52, 14, "Base de calculo reduzida conforme o regulamento"}, {1, 53, 10, nullptr}}},
        {.nome = "ContinuoTheTwentySixthLineOpensPageTwo", .leiaute = C, .descontos = 19,
         .esperados = {{1, 53, 10, "A TRANSPORTAR....           981,00"}, {1, 57, 19, "********"},
                       {1, 57, 145, "********"}, {1, 59, 145, "********"}, {1, 63, 2, "********"},
                       {1, 63, 99, "*"}, {1, 65, 126, "**"}, {1, 67, 151, "********"}, {2, 4, 147, "000906"},
                       {2, 85, 147, "000906"}, {2, 28, 10, "DE TRANSPORTE....           981,00"},
                       {2, 29, 14, "Base de calculo reduzida conforme o regulamento"}, {2, 59, 145, "1.000,50"}, {2, 21, 107, nullptr}},
         .paginas = 2},
        {.nome = "ContinuoABodyRemarkSplitAcrossPages", .leiaute = C, .descontos = 20,
         .preparo = {kObservacaoTresLinhas},
         .esperados = {{1, 52, 11, "Segunda linha"}, {1, 53, 10, "A TRANSPORTAR....           980,00"},
                       {2, 29, 11, "Terceira linha"}},
         .paginas = 2},
        {.nome = "ContinuoTheFreightSentenceOpensAPage", .leiaute = C, .descontos = 18, .preparo = {kFrete},
         .esperados = {{1, 52, 14, "Base de calculo reduzida conforme o regulamento"}, {1, 53, 10, "A TRANSPORTAR....           982,00"},
                       {2, 29, 11, "VENDA SOB. CLAUSULA CIF. FRETE INCLUSO NO VALOR DA MERCADORIA......FRETE R$ 50,00"}},
         .paginas = 2},
        {.nome = "ContinuoACompanyInMSPrintsBaseTaxAndRate", .leiaute = C, .preparo = {kFrete, kEmpresaMS},
         .esperados = {{1, 35, 11, "Base Cálculo FRETE:"}, {1, 35, 30, "    50,00"}, {1, 35, 42, "Valor ICMS Frete:"},
                       // Right-aligned to 9 from column 58 without its padding, which would wipe out the colon.
                       {1, 35, 63, "6,00"}, {1, 35, 67, " Aliq:"}, {1, 35, 74, "12,00"}},
         .ausente = "VENDA SOB."},
        {.nome = "ContinuoAnExpiredSuframaPrintsTheRatesAndTheSummary", .leiaute = C, .preparo = {kSuframaVencida},
         .esperados = {{1, 28, 153, "12,0"}, {1, 73, 3, nullptr}, {1, 72, 87, "   5101"}},
         .ausente = "SUFRAMA"},
        {.nome = "ContinuoAValidSuframaPrintsItsLineAndNoRatesNorSummary", .leiaute = C, .preparo = {kSuframaValida},
         .esperados = {{1, 28, 153, nullptr}, {1, 73, 3, "CADASTRO SUFRAMA Nº 200123456"}, {1, 72, 87, nullptr}}},
        {.nome = "ContinuoFiveInstalmentsPrintFour", .leiaute = C, .titulos = 3,
         .esperados = {{1, 21, 107, "906-1"}, {1, 24, 107, "906-4"}, {1, 25, 107, nullptr}},
         .ausente = "906-5"},
        {.nome = "ContinuoThirteenListProductsListTwelve", .leiaute = C, .preparo = {kPauta},
         .esperados = {{1, 72, 3, "Pauta Fiscal:"}, {1, 73, 3, "Produto   Valor Pauta"}, {1, 74, 3, "    101"},
                       {1, 74, 11, "       12,50"}, {1, 75, 11, "       12,50"}, {1, 77, 3, "    101"},
                       {1, 73, 27, "Produto   Valor Pauta"}, {1, 74, 27, "    101"},
                       {1, 73, 51, "Produto   Valor Pauta"}, {1, 77, 51, "    101"}, {1, 77, 59, "       12,50"},
                       {1, 73, 75, nullptr}, {1, 74, 75, nullptr}, {1, 78, 3, nullptr}},
         .ausente = "21,00"},   // the thirteenth, product 102
        {.nome = "ContinuoClassificationsFourALineFromSeventySix", .leiaute = C, .preparo = {kClassificacoes},
         .esperados = {{1, 76, 88, "A-02012010"}, {1, 76, 104, "B-02012011"}, {1, 76, 120, "C-02012012"},
                       {1, 76, 136, "D-02012013"}, {1, 77, 88, "E-02012014"}, {1, 77, 104, nullptr}}},
        {.nome = "DorphaneClassificationsOneALineFromSeventyThree", .leiaute = D, .preparo = {kClassificacoes},
         .esperados = {{1, 73, 3, "A-02012010"}, {1, 74, 3, "B-02012011"}, {1, 77, 3, "E-02012014"},
                       {1, 73, 19, nullptr}}},
        // Dorphane: 24 body lines fit, the 25th on line 52 opens page 2.
        {.nome = "DorphaneTheTwentyFifthLineOpensPageTwo", .leiaute = D, .descontos = 18,
         .esperados = {{1, 51, 10, "Bairro: Centro Cidade: Cuiabá Cep: 78000-032 UF: M"},
                       {1, 52, 10, "A TRANSPORTAR....           982,00"}, {1, 53, 18, "********"},
                       {1, 56, 145, "********"}, {1, 60, 92, "*"}, {1, 62, 119, "**"}, {1, 65, 145, "********"},
                       {2, 1, 147, "000906"}, {2, 81, 147, "000906"},
                       {2, 28, 10, "DE TRANSPORTE....           982,00"}, {2, 29, 10, "Base de calculo reduzida conforme o regulamento"},
                       {2, 56, 145, "1.000,50"}},
         .paginas = 2},
        {.nome = "DorphaneTenInstalmentsPrintNine", .leiaute = D, .titulos = 8,
         // By due date, then number: 906-1, 906-2, 906-10, 906-3 ... 906-8; 906-9 is the tenth.
         .esperados = {{1, 22, 22, "906-1"}, {1, 24, 22, "906-10"}, {1, 25, 22, "906-3"}, {1, 22, 60, "906-4"},
                       {1, 26, 60, "906-8"}, {1, 26, 85, "      6,00"}, {1, 26, 22, nullptr}, {1, 27, 60, nullptr}},
         .ausente = "906-9"},
        {.nome = "DorphaneTheFreightOnlyInTheFoot", .leiaute = D,
         .preparo = {kFrete, "update kaldo_ven.parametros set imprime_frete_nota = 1"},
         .esperados = {{1, 56, 19, "50,00"}, {1, 20, 17, nullptr}},
         .ausente = "VENDA SOB."},
        // Volmiter: 25 body lines fit, the 26th on line 52, the line of the tax totals.
        {.nome = "VolmiterTheTwentySixthLineOpensPageTwo", .leiaute = V, .descontos = 19,
         .esperados = {{1, 52, 10, "A TRANSPORTAR....           981,00"}, {1, 52, 19, "********"},
                       {1, 54, 145, "********"}, {1, 62, 149, "********"}, {2, 3, 145, "000906"},
                       {2, 83, 145, "000906"}, {2, 27, 10, "DE TRANSPORTE....           981,00"},
                       {2, 28, 14, "Base de calculo reduzida conforme o regulamento"}, {2, 69, 108, "000906"}, {1, 69, 108, nullptr}},
         .paginas = 2},
        {.nome = "VolmiterSevenInstalmentsPrintSix", .leiaute = V, .titulos = 5,
         .esperados = {{1, 19, 107, "906-1"}, {1, 24, 107, "906-6"}, {1, 25, 107, nullptr}},
         .ausente = "906-7"},
        {.nome = "VolmiterTheCifSentenceInAnyState", .leiaute = V, .preparo = {kFrete, kEmpresaMS},
         .esperados = {{1, 34, 11, "VENDA SOB. CLAUSULA CIF. FRETE INCLUSO NO VALOR DA MERCADORIA......FRETE R$ 50,00"}},
         .ausente = "Base Cálculo"},
        {.nome = "VolmiterCompanyNineHasTheThirdProducerName", .leiaute = V, .preparo = {kEmpresa9},
         .gradeEmpresa9 = true,
         .esperados = {{1, 66, 3, "MERCADORIA PRODUZIDA POR Frigorifico Nove Ltda SIF 9009"}}},
    };
}

// Joins the fixture to the table, so each case gets a set-up and a tear-down of its own.
class Casos : public Continuos, public ::testing::WithParamInterface<TCaso> {};

} // namespace

TEST_P(Casos, PrintsWhatTheMapSays) {
    const TCaso& c = GetParam();
    // Written for every case, though the name is expected only by the one where the grid stands on
    // a note of company 9.
    WriteSetting(leiaute::kChaveLeiautes, QStringLiteral("ProdutorEmpresa9"), QStringLiteral("Frigorifico Nove Ltda"));
    for (const char* sql : c.preparo)
        for (const QString& s : QString::fromUtf8(sql).split(u';')) Run(s);
    if (c.descontos > 0) Descontos(c.descontos);
    if (c.titulos > 0) {
        // Title g is worth g and numbered 900-(2 + g), after the fixture's two. For g = 6 that is
        // 900-8, printed as 906-8 with the value 6,00.
        Run(QStringLiteral("insert into kaldo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, valor,"
                           " data_vencimento) select 32010 + g, concat('900-', 2 + g), g, timestamp '2026-05-01'"
                           " from generate_series(1, %1) g").arg(c.titulos));
        // A title belongs to the note through this link, so both inserts use the same key, 32010 +
        // g.
        Run(QStringLiteral("insert into kaldo_fin.relacionamento_titulo_receber (sequencial_titulo_receber,"
                           " sequencial_nota_saida, sequencial_pedido) select 32010 + g, 32011, 32011"
                           " from generate_series(1, %1) g").arg(c.titulos));
    }
    // The screen is prepared after all the changes to the rows, so that it reads them as the case
    // wants them.
    TF_Nota_Faturada* f = Prepara({kNotaGerada});
    if (c.gradeEmpresa9) VaiPara(kNotaGerada2);
    EsperaSetup();
    c.leiaute(&F_Nota_Faturada);
    const TRDTrabalho& job = f->RDprint->Trabalho();
    // An EXPECT, so that a wrong page count still lets the positions below be reported.
    EXPECT_EQ(job.Paginas.size(), static_cast<size_t>(c.paginas));
    for (const TEsperado& e : c.esperados)
        EXPECT_EQ(Ultimo(job, e.pagina, e.linha, e.coluna).toStdString(), e.texto ? e.texto : "<nada>")
            << "page " << e.pagina << " L" << e.linha << " C" << e.coluna;
    // The lookups above check single places; this one makes sure that the text did not land
    // anywhere else.
    if (c.ausente) {
        EXPECT_FALSE(Contem(job, QString::fromUtf8(c.ausente))) << c.ausente;
    }
}

// The names of the cases become test names, so they must be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Leiautes, Casos, ::testing::ValuesIn(TodosOsCasos()),
                         [](const ::testing::TestParamInfo<TCaso>& i) { return std::string(i.param.nome); });

// The README's demo walked as a new user walks it: a database built with the
// demo files, the demo login, the fake document server with the settings
// tools/run gives it, the invoicing screen with its document centre and
// detail screen, and the boleto programs of the README. Every load list,
// company, note and title the README names is a row of the claims table
// below; a README that names one the table lacks, or drops a text the table
// quotes, fails.
#include "edoc/U_eDoc.h"
#include "freight/U_GerarFrete.h"
#include "invoiced_notes/U_Nota_Faturada.h"
#include "invoicing/load_list/U_ArquivosRomaneio.h"
#include "invoicing/screen/U_Faturamento.h"
#include "invoicing/load_list/U_Faturamento_Detalhe_Romaneio.h"
#include "core/U_KALDO_SQL.h"
#include "invoiced_notes/U_Nota_Faturada.h"
#include "layouts/outgoing/U_Pelgravon.h"
#include "layouts/outgoing/U_Plemarok.h"
#include "layouts/outgoing/U_Torvanic.h"
#include "layouts/outgoing/U_Leiaute_Ajudas.h"
#include "layouts/returns/U_Leiaute_Devolucao.h"
#include "layouts/returns/U_Impressao_Nota_Devolucao_Ombrelix.h"
#include "layouts/returns/U_Impressao_Nota_Devolucao_Plemarok.h"
#include "orders/items/U_DigitacaoPedidoDetalheReserva_Selecao.h"
#include "orders/list/U_DigitacaoPedidoCancelamento.h"
#include "platform/print/PrinterSink.h"
#include "platform/print/RDprint.h"
#include "platform/print/RDprintForms.h"
#include "platform/sys/Clock.h"
#include "platform/ui/Buttons.h"
#include "platform/db/db.h"
#include "platform/sys/Settings.h"
#include "platform/sys/Shell.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/ExtEdits.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ui.h"
#include "tests/support/FakeEdocServer.h"
#include "tests/support/ScreenFixture.h"
#include "tests/support/TestDatabase.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUuid>

#include <map>
#include <set>

using namespace vcl;
using namespace kaldo;
using namespace kaldo::test;

namespace {

// ------------------------------------------------------------ the claims

enum class Onde {
    Faturamento,     // listed by the invoicing screen for its company in the default period
    NotasFaturadas,  // the invoiced-notes screen's NF-e text (its notes)
    Montagem,        // load-list building from orders (screens tools/run does not open)
};

// One load list named by the README. The value of onde decides which fields count: classe for the
// invoicing screen, notas for the invoiced notes, and neither for load-list building, where the
// test looks for orders of the load list instead.
struct RomaneioReadme {
    int numero;
    int empresa;
    Onde onde;
    // Compared with TIPO_ROMANEIO of the screen's own query, so it is the class the screen works
    // out and not a column read straight from the table.
    char classe;          // Faturamento: the class the screen gives it
    // Keys in ascending order joined by commas without blanks, because the test compares them with
    // an ordered string_agg as one text.
    const char* notas;    // NotasFaturadas: its notes, by key
    // Looked up in the README after its line breaks are folded, so it has to be written with
    // single blanks even where the README wraps the sentence.
    const char* trecho;   // the README's words for it
};

// Read by three tests: the README scan, the invoicing screen's listing and the row checks of the
// other load lists. Row 3302, for example, must belong to company 330 and hold exactly the notes
// 33002, 33005 and 33006. A load list newly named in the README needs its row here first.
const RomaneioReadme kRomaneios[] = {
    {1003, 1, Onde::Faturamento, 'F', nullptr, "1003 has notes in typing and in processing"},
    {1004, 1, Onde::Faturamento, 'I', nullptr, "1004 is authorised"},
    {31501, 1, Onde::Faturamento, 'F', nullptr, "Load list 31501 of the plant holds three notes in typing"},
    {8802, 5, Onde::Faturamento, 'F', nullptr, "Company 5 has no server settings (its load list 8802"},
    {8803, 6, Onde::Faturamento, 'F', nullptr, "company 6 uses no NF-e (its load list 8803"},
    {27001, 1, Onde::Faturamento, 'P', nullptr, "27001 imports its weight file `027001.EXP`"},
    {27002, 1, Onde::Faturamento, 'P', nullptr, "27002 goes to an export warehouse"},
    {27003, 1, Onde::Faturamento, 'P', nullptr, "27003 exports through a lot-formation NF-e"},
    {28001, 28, Onde::Faturamento, 'P', nullptr, "load list 28001 carries the order of the agent \"Marchante Pantanal\""},
    {28118, 28, Onde::Faturamento, 'I', nullptr, "Load lists 28118, 28120 and 28125 are authorised"},
    {28120, 28, Onde::Faturamento, 'I', nullptr, "Load lists 28118, 28120 and 28125 are authorised"},
    {28125, 28, Onde::Faturamento, 'I', nullptr, "Load lists 28118, 28120 and 28125 are authorised"},
    {28130, 28, Onde::Faturamento, 'I', nullptr, "28130 is on the same plate with another vehicle"},
    {3301, 33, Onde::NotasFaturadas, 0, "33001,33004,33007", "(load list 3301: notes 33001, 33004 without tax rows, 33007)"},
    {3302, 330, Onde::NotasFaturadas, 0, "33002,33005,33006", "(load list 3302: 33002, 33005, 33006)"},
    {3303, 331, Onde::NotasFaturadas, 0, "33003", "(load list 3303: 33003)"},
    {29501, 29, Onde::Montagem, 0, nullptr, "load list 29501 with an order taken by the routing system"},
    {69701, 697, Onde::NotasFaturadas, 0, "69701,69702,69703,69704", "On load list 69701: notes of fifteen rows"},
    {69702, 697, Onde::NotasFaturadas, 0, "69705,69706,69707,69708,69709", "On load list 69702: a two-line body remark"},
    {89511, 891, Onde::Faturamento, 'I', nullptr, "load list 89511 or 89512"},
    {89512, 892, Onde::Faturamento, 'I', nullptr, "load list 89511 or 89512"},
    {69901, 699, Onde::NotasFaturadas, 0, "69901,69902,69903,69904", "On load list 69901: notes of nine, ten, twelve"},
    {69902, 6990, Onde::NotasFaturadas, 0, "69911,69912", "On load list 69902: two notes numbered"},
    {69801, 698, Onde::NotasFaturadas, 0, "69801,69802,69803", "On load list 69801 (seal \"LAC-69801\", three loading orders)"},
    {69802, 698, Onde::NotasFaturadas, 0, "69804,69805", "on load list 69802: twenty rows with the ICMS-group remarks"},
    {69803, 6980, Onde::NotasFaturadas, 0, "69806,69807", "on load list 69803, twenty and eighteen rows"},
};

// One company named by the README. A null ramo or nome means that the README makes no such claim
// and the check is left out; trecho is required, since each row's words are looked up.
struct EmpresaReadme {
    int numero;
    const char* ramo;    // the line of business the README gives it, or null
    // The test accepts the text anywhere in RAZAO_SOCIAL, so part of a longer legal name is
    // enough.
    const char* nome;    // the start of its name the README gives, or null
    const char* trecho;
};

// The companies of the XML-import lines, whose screens the host opens by name
// (their runs are the README check's), not through the invoicing screen.
const struct {
    // Only the number and the README's words are kept: these companies count as known to the
    // README scan but are not looked up in the invoicing screen's combo.
    int numero;
    const char* trecho;
} kEmpresasXml[] = {
    {1590, "tools/run --company 1590 --tela importacao-xml-v3:"},
    {1691, "tools/run --company 1691 --tela importacao-xml-v1:"},
    {1730, "the XML source dialog of company 1730"},
};

// Every company here must be found in the invoicing screen's company query. Those with a line of
// business are also selected there, because the screen reports it for the chosen company.
const EmpresaReadme kEmpresas[] = {
    {1, "FRIG", "Frigorífico Demonstração", "The invoicing screen opens on company 1"},
    {2, "AGRI", nullptr, "the plant statement of companies 1 and 2"},
    {5, nullptr, nullptr, "Company 5 has no server settings"},
    {6, nullptr, nullptr, "company 6 uses no NF-e"},
    {27, "OUTR", nullptr, "Company 27 has the line of business \"OUTR\""},
    {28, nullptr, "Frigorífico Demonstração Filial Marchant", "company 28 of the demo, \"Frigorífico Demonstração Filial Marchant\""},
    {29, nullptr, nullptr, "The demo's company 29 holds their orders"},
    {33, nullptr, nullptr, "The demo's company 33 writes into `nfe/`"},
    {330, nullptr, nullptr, "company 330 has the emitter's page and the DANFE"},
    {331, "AGRI", nullptr, "company 331 (\"AGRI\") a rural property"},
    {697, nullptr, nullptr, "print company 697's notes once"},
    {891, nullptr, nullptr, "\"Autorizados\" for company 891 or 892"},
    {892, nullptr, nullptr, "\"Autorizados\" for company 891 or 892"},
    {3, nullptr, nullptr, "print company 3's legal name as sender"},
    {931, nullptr, "TANGARINA", "Company 931's legal name is the plant town's text"},
    {74, nullptr, "Frigorífico Boletos Demonstração", "The demo's company 74 holds titles to mark for a boleto run"},
    {699, nullptr, nullptr, "notes of nine, ten, twelve and fourteen items"},
    {6990, nullptr, nullptr, "two notes numbered and written back before they print"},
    {180, nullptr, "Kaldo Gravação de Pedidos", "company 180 limits the delivery to 5 calendar days"},
    {181, nullptr, "Kaldo Dias Úteis", "181 to 2 business days"},
    {698, "FRIG", nullptr, "preview company 698's notes one job each"},
    {6980, "DIST", nullptr, "6980's notes (line of business \"DIST\")"},
    {75, nullptr, "Frigorífico Demonstração Devolução", "the demo's company 75 holds one note per return kind"},
    {96, nullptr, "Frigorífico Vale do Araguaia", "company 96 issues NF-e through the demo's document server"},
    {98, nullptr, "Frigorífico Rio Formoso", "(companies 96, 98, 99 and 931) use it with the same login"},
    {99, nullptr, "Frigorífico Campo Alegre", "(companies 96, 98, 99 and 931) use it with the same login"},
    {148, nullptr, "Kaldo Pagamentos", "The demo's companies 148 and 149 (Kaldo Pagamentos and its branch)"},
    {149, nullptr, "Kaldo Filial Pagadora", "The demo's companies 148 and 149 (Kaldo Pagamentos and its branch)"},
    {1364, nullptr, "Frigorífico Demonstração Detalhes", "Company 1364's access-key check of a new received NF-e"},
};

// The boleto run's notes and titles (README, "A boleto run on the demo").
const int kNotasBoleto[] = {35101, 35102, 35103, 35104, 35105, 35106};
// The stand-alone invoices behind the print gate: each a typed note of its company
// with its products and services and its carrier's kind ("." for the document ".").
struct NotaAvulsaReadme {
    int numero;
    int empresa;
    // Counts of the note's item rows of tipo P and of tipo S.
    int produtos, servicos;
    // The carrier's tipo_entidade, except that a carrier whose cgc is a single dot is entered as
    // that dot, whatever its kind.
    const char* transportadora;
};
// Row 10611, for example, is checked in three steps: company and origin must read 3M, the item
// counts 11/7 and the carrier J.
const NotaAvulsaReadme kNotasAvulsas[] = {
    {10611, 3, 11, 7, "J"}, {10612, 4, 3, 0, "J"}, {10613, 7, 16, 0, "J"}, {10614, 7, 1, 0, "F"}, {10615, 7, 1, 0, "."},
    {11001, 3, 11, 7, "J"}, {11002, 3, 2, 1, "J"}, {11003, 3, 2, 3, "J"},
};
// The stand-alone notes numbered at print time: company / item rows / state.
const std::pair<int, const char*> kNotasNumeradas[] = {
    {10701, "107/11/G"}, {10702, "107/12/G"}, {10703, "107/14/G"}, {10704, "107/15/G"},
    {10705, "107/27/G"}, {10706, "107/2/G"},  {10707, "107/2/I"},  {10708, "108/2/G"},
};
// The stand-alone notes numbered before they are composed: item rows / customer's state / property.
const std::pair<int, const char*> kNotasVordaline[] = {
    {11801, "8/RO/"}, {11802, "9/RO/"}, {11803, "14/RO/"}, {11804, "15/RO/"},
    {11805, "2/RO/"}, {11806, "2/EX/"}, {11807, "5/RO/11803"},
};
// The Lobrain and Quenida stand-alone notes: company / item rows / state.
const std::pair<int, const char*> kNotasLobrainQuenida[] = {
    {11201, "2/3/G"}, {11202, "3/2/G"}, {11203, "6/14/G"}, {11204, "6/15/G"}, {11205, "60/27/G"}, {11206, "60/2/G"},
};
// The Vaskomerlin stand-alone notes: company / item rows / state / lot-controlled items with a remark.
const std::pair<int, const char*> kNotasVaskomerlin[] = {{11301, "1/14/G/1"}, {11302, "1/13/G/0"}, {11303, "1/3/G/0"},
                                                          {11311, "3/4/G/0"},  {11312, "7/20/G/0"}};
// The Vaskomerlin form's returns: type, product rows, referenced notes (their numbers), lots.
const std::pair<int, const char*> kDevolucoesVaskomerlin[] = {{113101, "N 3 123/456 2"}, {113102, "T 15 789 0"}};
// The keys the README passes to --titulos. The boleto test runs the same two through the program.
const int kTitulosBoleto[] = {35201, 35204};
// The Nastrel family's stand-alone notes (the README test prints them): each a
// printed-to-be stand-alone note of the demo.
const int kNotasNastrel[] = {10401, 10402, 10403, 10404, 10405, 10406, 10501, 10502,
                             10503, 10504, 10505, 10506, 10507, 10508};
// The note the README prints to show a run that printed nothing: not in the demo.
const int kNotasInexistentes[] = {999999};
// The returns the README prints: company, referenced notes and situation.
struct DevolucaoReadme {
    // notas is the number of notes the return refers to, not a note key.
    int id, empresa, notas;
    const char* situacao;
};
// For 111001 the three values come back from the database as the single text "G 1 2": situation,
// company and number of referenced notes.
const DevolucaoReadme kDevolucoes[] = {
    {111001, 1, 2, "G"}, {111002, 1, 7, "G"}, {111003, 1, 1, "I"}, {111004, 1, 1, "C"}, {111005, 4, 6, "G"}, {111006, 5, 4, "G"},
};
// The returns of the continuous forms the README prints: product rows,
// referenced notes, remark rows, discounts and body-remark length.
struct DevolucaoContinuaReadme {
    int id;
    // Five numbers joined by blanks, compared as one text with what the query puts together.
    const char* conteudo;
};
// Row 114002 reads: 12 product rows, one referenced note, no remark rows, no discounts and a body
// remark of 282 characters.
const DevolucaoContinuaReadme kDevolucoesContinuas[] = {
    {114001, "11 1 0 2 0"},  {114002, "12 1 0 0 282"}, {114003, "20 2 0 0 0"},
    {114004, "19 1 0 0 62"}, {114005, "20 1 0 0 67"},  {114006, "24 1 0 0 0"},
    {114007, "25 10 1 1 0"}, {114008, "20 3 0 0 600"}, {114009, "26 14 0 0 40"},
};
// The Pelgravone form's returns: entry number, item rows, rows with an ICMS
// remark, volumes of the referenced notes.
const std::pair<int, const char*> kDevolucoesPelgravone[] = {{117001, "20 19 1 24"}, {117002, "10 12 1 4"}};
// The Torvanic form's returns: entry number, products, discount lines but
// 'ES', notes whose customer's SUFRAMA code is valid on their day under a
// validating category, referenced notes, the customer's person type and the
// carrier's document (none, no carrier, digits, or as stored).
const std::pair<int, const char*> kDevolucoesTorvanic[] = {{1184001, "118401 14 0 1 1 J cnpj"},
                                                           {1184002, "118402 14 2 0 1 J ."},
                                                           {1184003, "118403 30 1 0 8 E proprio"},
                                                           {1184004, "118404 5 0 0 1 J sem"}};
// The Plemarok form's returns through its own item query: rows, then the text rows.
const std::pair<int, const char*> kDevolucoesPlemarok[] = {
    {117401, "11"},
    {117402, "12|DESCONTO DE 7.00% (Art. 84 do anexo I do RICMS)|DESCONTO PROMOCIONAL.....:  3.00%|Cod. Suframa: 201174020"},
    {117403, "22"},
    {117404, "2"},
};
// The Kelvor form's returns: rows and referenced notes.
const std::pair<int, const char*> kDevolucoesKelvor[] = {{116001, "13/1"}, {116002, "14/1"}, {116003, "20/5"},
                                                             {116004, "16/1"}};
// The Mirastelon form's returns: rows, referenced notes, the carrier's kind and document.
const std::pair<int, const char*> kDevolucoesMirastelon[] = {
    {116901, "17/1/J/11690100000155"}, {116902, "18/2/F/11690200090"}, {116903, "34/5/J/."}, {116904, "3/1/F/ISENTO"}};
// The Fendrowalkery returns the README prints (checked below).
const int kDevolucoesFendrowalkery[] = {115101, 115102, 115103};
// The Ombrelix returns: situation, invoice number, stored number, rows.
const std::pair<int, const char*> kDevolucoesOmbrelix[] = {{116101, "G/4811//14"}, {116102, "G/4812//20"},
                                                              {116103, "I/4795/4795/3"}};
// The Vordaline returns the README prints (checked below).
const int kDevolucoesVordaline[] = {115301, 115302};

// The Kelvor and Pelgravon forms' notes: company, origin, item rows, titles and the customer's regime.
struct NotaKelvorReadme {
    int numero;
    // The company's code directly followed by the note's origin, as concat returns them.
    const char* empresaOrigem;
    int linhas, titulos, regime;
};
// Note 10915 is the one row whose origin is not M. Its 1X means company 1 with origin X, so this
// table must not be checked with a fixed origin as the stand-alone notes are.
const NotaKelvorReadme kNotasKelvor[] = {
    {10911, "1M", 15, 1, 1}, {10912, "1M", 12, 2, 0}, {10913, "6M", 14, 3, 1}, {10914, "6M", 13, 0, 0}, {10915, "1X", 5, 0, 0},
};

// Reads a whole file as UTF-8. A file that cannot be opened marks the test as failed but does not
// stop it, and the caller gets an empty text; a caller for which an empty text would make later
// checks meaningless has to stop by itself.
QString LeArquivo(const QString& caminho) {
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << caminho.toStdString();
        return QString();
    }
    return QString::fromUtf8(f.readAll());
}

QString Readme() { return LeArquivo(QStringLiteral(KALDO_SOURCE_DIR "/README.md")); }
// tools/run with the demo set-up it sources.
QString ToolsRun() {
    // Both scripts are joined into one text, so the patterns that look for a setting or a command
    // find it in whichever of the two it stands.
    return LeArquivo(QStringLiteral(KALDO_SOURCE_DIR "/tools/run")) +
           LeArquivo(QStringLiteral(KALDO_SOURCE_DIR "/tools/demo-lib.sh"));
}

// The README with its line breaks and indentation folded to single blanks.
QString Corrido(const QString& texto) { return texto.simplified(); }

// The numbers that follow "load list(s)", "company/companies" (up to the end
// of that phrase), "--notas", "--titulos" and "keys A-B" in the README.
std::map<QString, std::set<int>> NumerosDoReadme(const QString& readme) {
    // Keyed by romaneio, empresa, nota and titulo. A kind the text does not mention has no entry
    // at all, so at() throws for it.
    std::map<QString, std::set<int>> r;
    const QString t = Corrido(readme);
    // A digit must follow the keyword, which leaves out "company's own". The phrase then runs to
    // the first full stop, semicolon, colon, bracket, quote or backtick, so in "load list 3301:
    // notes 33001" the note key is not taken for a load list.
    const QRegularExpression frase(QStringLiteral(R"re(\b(load lists?|compan(?:y|ies))\s+(\d[^.;:()"`]*))re"),
                                   QRegularExpression::CaseInsensitiveOption);
    // Takes a number, or two joined by "to". Digits that touch a letter, a hyphen or a preceding
    // dot or comma are passed over, so parts of codes, decimals and ranges like 1-65535 do not
    // count as keys.
    const QRegularExpression numero(QStringLiteral(R"re((?<![\w.,-])(\d+)(?:\s+to\s+(\d+))?(?![\w-]))re"));
    for (auto m = frase.globalMatch(t); m.hasNext();) {
        const auto a = m.next();
        const QString tipo = a.captured(1).toLower().startsWith(QLatin1String("load")) ? QStringLiteral("romaneio")
                                                                                        : QStringLiteral("empresa");
        for (auto n = numero.globalMatch(a.captured(2)); n.hasNext();) {
            // Without a second number the range starts and ends at the same key.
            const auto b = n.next();
            const int de = b.captured(1).toInt();
            const int ate = b.captured(2).isEmpty() ? de : b.captured(2).toInt();
            // "27001 to 27003" adds three keys. A range stops after 100 keys, so a large number
            // caught by chance behind "to" cannot flood the set, and a range that runs backwards
            // adds nothing.
            for (int i = de; i <= ate && i - de < 100; ++i) r[tipo].insert(i);
        }
    }
    // The option lists of the command lines: digits and commas up to the first other character.
    // Empty pieces, as a trailing comma leaves them, are dropped by the split below.
    const QRegularExpression lista(QStringLiteral(R"re(--(notas|titulos)\s+([\d,]+))re"));
    for (auto m = lista.globalMatch(t); m.hasNext();) {
        const auto a = m.next();
        for (const QString& n : a.captured(2).split(QLatin1Char(','), Qt::SkipEmptyParts))
            r[a.captured(1) == QLatin1String("notas") ? QStringLiteral("nota") : QStringLiteral("titulo")].insert(n.toInt());
    }
    // Key ranges written with a hyphen count as notes, both ends included. They need the word
    // "keys" in front, since the phrase patterns above refuse numbers with a hyphen.
    const QRegularExpression faixa(QStringLiteral(R"re(\bkeys\s+(\d+)-(\d+))re"));
    for (auto m = faixa.globalMatch(t); m.hasNext();) {
        const auto a = m.next();
        for (int i = a.captured(1).toInt(); i <= a.captured(2).toInt(); ++i) r[QStringLiteral("nota")].insert(i);
    }
    return r;
}

// Compares the README and the tables in both directions: each key the scan finds must be in some
// table, and the words quoted by the load-list and company tables must still be in the README.
// Every new table of notes has to be added to the set built here, or the keys it holds are
// reported as unchecked.
TEST(DemoReadme, NamesNoDemoRowTheClaimsTableLacks) {
    const QString readme = Readme();
    // An unreadable README would give an empty scan, and the first half of the test would then
    // pass without having compared anything.
    ASSERT_FALSE(readme.isEmpty());
    std::map<QString, std::set<int>> tabela;
    for (const auto& c : kRomaneios) tabela[QStringLiteral("romaneio")].insert(c.numero);
    for (const auto& c : kEmpresas) tabela[QStringLiteral("empresa")].insert(c.numero);
    for (const auto& c : kEmpresasXml) tabela[QStringLiteral("empresa")].insert(c.numero);
    for (int n : kNotasBoleto) tabela[QStringLiteral("nota")].insert(n);
    for (const auto& c : kNotasAvulsas) tabela[QStringLiteral("nota")].insert(c.numero);
    for (const auto& c : kNotasNumeradas) tabela[QStringLiteral("nota")].insert(c.first);
    for (const auto& c : kNotasKelvor) tabela[QStringLiteral("nota")].insert(c.numero);
    for (const auto& c : kNotasVordaline) tabela[QStringLiteral("nota")].insert(c.first);
    for (const auto& c : kNotasLobrainQuenida) tabela[QStringLiteral("nota")].insert(c.first);
    for (const auto& c : kNotasVaskomerlin) tabela[QStringLiteral("nota")].insert(c.first);
    for (int n : kTitulosBoleto) tabela[QStringLiteral("titulo")].insert(n);
    for (const auto& c : kDevolucoes) tabela[QStringLiteral("nota")].insert(c.id);
    for (const auto& c : kDevolucoesContinuas) tabela[QStringLiteral("nota")].insert(c.id);
    for (const auto& c : kDevolucoesPelgravone) tabela[QStringLiteral("nota")].insert(c.first);
    for (const auto& c : kDevolucoesTorvanic) tabela[QStringLiteral("nota")].insert(c.first);
    for (const auto& c : kDevolucoesPlemarok) tabela[QStringLiteral("nota")].insert(c.first);
    for (const auto& c : kDevolucoesKelvor) tabela[QStringLiteral("nota")].insert(c.first);
    for (int n : kDevolucoesFendrowalkery) tabela[QStringLiteral("nota")].insert(n);
    for (const auto& c : kDevolucoesVaskomerlin) tabela[QStringLiteral("nota")].insert(c.first);
    for (const auto& c : kDevolucoesMirastelon) tabela[QStringLiteral("nota")].insert(c.first);
    for (const auto& c : kDevolucoesOmbrelix) tabela[QStringLiteral("nota")].insert(c.first);
    for (int n : kDevolucoesVordaline) tabela[QStringLiteral("nota")].insert(n);
    // The key that is deliberately absent from the demo still counts as known, because another
    // test checks that it is absent.
    for (int n : kNotasInexistentes) tabela[QStringLiteral("nota")].insert(n);
    for (int n : kNotasNastrel) tabela[QStringLiteral("nota")].insert(n);
    const auto lidos = NumerosDoReadme(readme);
    // Indexing by tipo creates an empty set for a kind no table covers, so its numbers are
    // reported instead of causing an error.
    for (const auto& [tipo, numeros] : lidos)
        for (int n : numeros)
            EXPECT_TRUE(tabela[tipo].count(n)) << "the README names " << tipo.toStdString() << " " << n
                                               << ", which the demo test does not check";
    // Each claim is still the README's: its words are there.
    const QString t = Corrido(readme);
    // The table's texts are UTF-8 literals with accents, hence fromUtf8 on each before the search.
    for (const auto& c : kRomaneios)
        EXPECT_TRUE(t.contains(QString::fromUtf8(c.trecho))) << c.numero << ": " << c.trecho;
    for (const auto& c : kEmpresas)
        EXPECT_TRUE(t.contains(QString::fromUtf8(c.trecho))) << c.numero << ": " << c.trecho;
    for (const auto& c : kEmpresasXml)
        EXPECT_TRUE(t.contains(QString::fromUtf8(c.trecho))) << c.numero << ": " << c.trecho;
    // The lists the boleto tests pass to the program must stand in the README as written here, in
    // the same order and without blanks.
    EXPECT_TRUE(t.contains(QStringLiteral("--notas 35101,35102,35103")));
    EXPECT_TRUE(t.contains(QStringLiteral("--titulos 35201,35204")));
}

// Exercises the scan on text made for it. "company): 27001" gives no company, because no digit
// follows the word; 28125 is found behind a line break; "companies 1 and 2" ends at the semicolon;
// and 1-65535 is ignored for want of the word "keys".
TEST(DemoReadme, TheScanFindsNumbersInListsRangesAndAcrossLineBreaks) {
    const auto r = NumerosDoReadme(QStringLiteral(
        "on load lists 27001 to 27003 of the demo company): 27001 imports. Load lists 28118, 28120 and\n"
        "  28125 are authorised. The plant statement of companies 1 and 2 from x; company 33 writes (load list\n"
        "  3301: notes 33001). A `--notas 35101,35102` run, keys 35201-35203, 1-65535, company's own."));
    // 3301 belongs to the load lists, but 33001 behind the colon does not.
    EXPECT_EQ(r.at(QStringLiteral("romaneio")), (std::set<int>{27001, 27002, 27003, 28118, 28120, 28125, 3301}));
    EXPECT_EQ(r.at(QStringLiteral("empresa")), (std::set<int>{1, 2, 33}));
    // The two keys of the --notas option and the three of the range 35201-35203 land in the same
    // set.
    EXPECT_EQ(r.at(QStringLiteral("nota")), (std::set<int>{35101, 35102, 35201, 35202, 35203}));
}

// Every `build/bin/<program>` the README runs is built by tools/run.
TEST(DemoReadme, ToolsRunBuildsEveryProgramTheReadmeRuns) {
    const QString run = ToolsRun();
    // Captures the targets between the job count and the redirection of the ninja call. The
    // pattern depends on the wording of that shell line, so a change there has to be followed
    // here.
    const QRegularExpression ninja(QStringLiteral(R"re(\n\s*if ! ninja -C "\$build" -j "\$jobs" ([^|\n]*?) 2>&1)re"));
    const auto m = ninja.match(run);
    // Stops here when the line is not found, since an empty target list would report every program
    // as not built.
    ASSERT_TRUE(m.hasMatch()) << "tools/run: no ninja line";
    const QStringList alvos = m.captured(1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    std::set<QString> programas;
    // Takes each program's name up to the first character that is no letter, digit, underscore or
    // hyphen; the set keeps a program the README runs several times once.
    const QRegularExpression bin(QStringLiteral(R"re(build/bin/([\w-]+))re"));
    for (auto i = bin.globalMatch(Readme()); i.hasNext();) programas.insert(i.next().captured(1));
    // These two are known to be in the README. Without them a pattern that matches nothing would
    // leave the loop below empty and the test passing.
    EXPECT_TRUE(programas.count(QStringLiteral("kaldo-boleto")));
    EXPECT_TRUE(programas.count(QStringLiteral("kaldo-gera-boletos")));
    for (const QString& p : programas) EXPECT_TRUE(alvos.contains(p)) << p.toStdString() << " is not built by tools/run";
}

// ------------------------------------------------------------ the demo

// The fake server's settings as tools/run writes them into the credentials file.
struct Credenciais {
    QString cnpj, ambiente, modo, rejeitar;
    // Days from today until the certificate expires. It is 0 when the setting is missing or not a
    // number, because toInt gives 0 then.
    int dias = 0;
};

// Reads the settings out of the shell text instead of repeating them, so the fake server in the
// tests follows tools/run when a value changes there.
Credenciais CredenciaisDoToolsRun() {
    const QString run = ToolsRun();
    Credenciais c;
    // The script holds the whole credentials text in one line, with the line breaks as a backslash
    // and an n. A field is therefore looked for between two such pairs, and the value ends at the
    // next backslash. The first field has an opening quote in front instead, which the second
    // pattern covers. A field found by neither is empty.
    auto campo = [&](const char* nome) {
        const auto m = QRegularExpression(QStringLiteral("\\\\n%1=([^\\\\]*)\\\\n").arg(QLatin1String(nome))).match(run);
        const auto inicio = QRegularExpression(QStringLiteral("'%1=([^\\\\]*)\\\\n").arg(QLatin1String(nome))).match(run);
        return m.hasMatch() ? m.captured(1) : inicio.captured(1);
    };
    c.cnpj = campo("cnpj");
    c.ambiente = campo("ambiente");
    c.modo = campo("modo");
    c.rejeitar = campo("rejeitar");
    c.dias = campo("dias_certificado").toInt();
    return c;
}

// Name of the database login, used for creating the role, for the tests' own session and for the
// programs they start.
std::string Papel() { return "kaldo_demo"; }
// Made at random on first use and then kept for the life of the process, so the role, the screen's
// session and the started programs all work with the same password.
std::string& SenhaDemo() {
    static std::string s = QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();
    return s;
}

using Detalhe = TF_Faturamento_Detalhe_Romaneio;

// The demo database with a running fake document server, and the invoicing screen opened as the
// demo login. The data and the server are set up once and shared by all tests of the suite;
// settings file, session and screen belong to the single test. A test that changes rows registers
// statements with Depois that put them back.
class Demo : public ScreenTest<TF_Faturamento> {
protected:
    static void SetUpTestSuite() {
        // The files are run whole and in the order DemoFiles gives.
        for (const std::string& nome : DemoFiles()) {
            QFile f(QString::fromStdString(nome));
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << nome;
            Exec(f.readAll().toStdString());
        }
        // The demo login as tools/run makes it.
        Exec("DO $$ BEGIN IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = '" + Papel() +
             "') THEN CREATE ROLE " + Papel() + " LOGIN; END IF; END $$");
        // PostgreSQL roles belong to the server and not to one database, so the role may already
        // exist from an earlier run. That is why its creation is conditional and why the password
        // is set each time: it differs from process to process.
        Exec("ALTER ROLE " + Papel() + " LOGIN PASSWORD '" + SenhaDemo() + "'");
        Exec("GRANT kaldo_user TO " + Papel());
        // The fake server with tools/run's settings: host, port, group and user in the
        // plant's parameters, the password in the user's settings (see SetUp).
        const Credenciais c = CredenciaisDoToolsRun();
        // The one company the fake server knows. Its cnpj, environment, mode and certificate days
        // come from tools/run; group, user and password are the tests' own and have to match what
        // is written into the company's parameters and settings below.
        FakeEdocEmpresa e;
        e.cnpj = c.cnpj;
        e.grupo = QStringLiteral("demoTeste");
        e.usuario = QStringLiteral("kaldoTeste");
        e.senha = QStringLiteral("senha-da-demo");
        e.ambiente = c.ambiente;
        e.modoNFe = c.modo;
        // The certificate expires in the last second of the day, so the number of days left is the
        // same at whatever hour the test runs.
        e.vencimentoCertificado =
            QDateTime(QDate::currentDate().addDays(c.dias), QTime(23, 59, 59)).toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
        // The outcome is tied to one access key, the one tools/run tells the server to reject. The
        // test that sends load list 31501 relies on it being one of that list's notes.
        FakeNFeDesfecho rejeita;
        rejeita.tipo = FakeNFeDesfecho::Rejeitada;
        e.desfechosNFe[c.rejeitar] = rejeita;
        fake() = std::make_unique<FakeEdocServer>();
        fake()->AddEmpresa(e);
        // The server has to be running before its port is written to the database, because the
        // update below asks it for the port. Only company 1 gets the address; company 5 has to
        // stay without one for the test of the missing host.
        ASSERT_TRUE(fake()->Start());
        Exec("UPDATE kaldo_nfe.parametros SET edoc_host = '127.0.0.1', edoc_porta = '" + std::to_string(fake()->Port()) +
             "', edoc_grupo = '" + e.grupo.toStdString() + "', edoc_usuario = '" + e.usuario.toStdString() +
             "' WHERE codigo_empresa = 1");
        // Kept for SetUp, which writes it into a new settings file for every test.
        senhaEDoc() = e.senha;
    }
    // Destroys the server after the suite's last test. The database has its address until then.
    static void TearDownTestSuite() { fake().reset(); }
    // State of the whole suite held in a function's static variable: SetUpTestSuite fills it
    // before any test object exists, and each test then reads it.
    static QString& senhaEDoc() {
        static QString s;
        return s;
    }
    // The same arrangement for the server. The tests reach it here to look at what it received.
    static std::unique_ptr<FakeEdocServer>& fake() {
        static std::unique_ptr<FakeEdocServer> f;
        return f;
    }

    // Order matters. The settings file is chosen and filled before the base class sets up, so code
    // that reads settings from then on finds the password; the session is replaced last, because
    // the base class has to have made db and conn by then.
    void SetUp() override {
        ASSERT_TRUE(pasta.isValid());
        SetSettingsFileName(pasta.filePath(QStringLiteral("kaldo.ini")));
        // The password is filed under the company's name, Empresa1, matching the one company whose
        // server parameters were written.
        WriteSetting(QStringLiteral("Software\\Kaldo\\eDoc\\Senha"), QStringLiteral("Empresa1"), senhaEDoc());
        ScreenTest<TF_Faturamento>::SetUp();
        // The library's session is the demo login's, as kaldo-host gets it.
        db->SetHandle(nullptr);
        // The handle was taken from db first, so db does not point at a closed connection between
        // the two sessions.
        PQfinish(conn);
        // From here the screens work with the rights the demo login has through kaldo_user, and a
        // missing grant shows up as a failing test. Exec and Um do not go through this session.
        conn = PQconnectdb(DatabaseConninfoAs(Papel(), SenhaDemo()).c_str());
        ASSERT_EQ(PQstatus(conn), CONNECTION_OK) << PQerrorMessage(conn);
        db->SetHandle(conn);
    }
    // Runs even when the test stopped at a failed ASSERT, so the registered statements still put
    // the shared data back.
    void TearDown() override {
        ScreenTest<TF_Faturamento>::TearDown();
        // Last registered, first run: a test can list its statements in the order of its changes
        // and have them undone backwards.
        for (auto it = depois_.rbegin(); it != depois_.rend(); ++it) Exec(*it);
        SetSettingsFileName(QString());
    }
    // No screen is made during set-up. Each test opens its own through Abre or CreateForm, after
    // its preparations, and several tests need none.
    TF_Faturamento* CreateScreen() override { return nullptr; }

    // The screen as kaldo-host opens it.
    void Abre() {
        // The form goes into the fixture's member, which the helpers below use; they must not be
        // called before it is set.
        form = CreateForm<TF_Faturamento>(Application);
        form->Show();
    }
    void EscolheEmpresa(int codigo) {
        // Moves the company query to the company, takes that row's index and has the robot select
        // it in the combo as a user would. The index is valid only after Locate succeeded. A
        // failing ASSERT here ends this helper but not the test that called it.
        ASSERT_TRUE(form->Q_Empresa->Locate(QStringLiteral("CODIGO_EMPRESA"), codigo)) << codigo;
        const int linha = form->Q_Empresa->CurrentRow();
        ASSERT_TRUE(ui.robot.Run(form->combo_empresas, [&] { form->combo_empresas->UserSelect(linha); }).Ok());
    }
    // Every class ticked as a user does, the period left as it opened.
    void TodasAsClasses() {
        // All four classes are ticked because a load list appears under its own class only, and a
        // test usually does not know which one beforehand. Boxes that are already ticked are
        // simply asked for again.
        for (TCheckBox* c : {form->cbPendentes, form->cbAptosFaturar, form->cbFaturados, form->cbAutorizados})
            ASSERT_TRUE(ui.robot.Check(c, true).Ok());
    }
    // Gives each listed load list with its class, keyed by number. It walks the screen's own query
    // and leaves the cursor at the end, so a test that needs a certain row has to locate it again
    // afterwards.
    std::map<int, QString> Listados() const {
        std::map<int, QString> r;
        TQuery* q = form->Q_Romaneio;
        // A closed query has no rows to walk; the caller then sees an empty map and reports the
        // load list as not listed.
        if (!q->Active()) return r;
        for (q->First(); !q->Eof(); q->Next())
            r[q->FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->AsInteger()] =
                q->FieldByName(QStringLiteral("TIPO_ROMANEIO"))->AsString();
        return r;
    }
    // The company's list shown and `romaneio` alone ticked.
    void Marca(int empresa, int romaneio) {
        // Company and classes come first, since both decide what is in the list; a row located
        // before them could be gone. The tick is then posted, so the click that follows finds it
        // in a finished row and not in an open edit.
        EscolheEmpresa(empresa);
        TodasAsClasses();
        TQuery* q = form->Q_Romaneio;
        ASSERT_TRUE(q->Locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), romaneio)) << romaneio;
        q->Edit();
        q->FieldByName(QStringLiteral("SELECAO_EDOC"))->SetAsInteger(1);
        q->Post();
    }
    // Runs one statement and returns the first column of its first row as text. It works on a
    // connection of its own, so it sees what the screen has committed and nothing of an open
    // transaction.
    static std::string Um(const std::string& sql) {
        PGconn* c = Connect();
        // No row and a null both give an empty text. Anything but a result with rows gives a text
        // starting with <erro>, followed by the server's message, so that a broken query shows up
        // in the comparison. A plain UPDATE takes that branch too, even when it succeeds, as it
        // returns no rows.
        PGresult* r = PQexec(c, sql.c_str());
        std::string v = PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) > 0 && !PQgetisnull(r, 0, 0)
                            ? PQgetvalue(r, 0, 0)
                            : (PQresultStatus(r) == PGRES_TUPLES_OK ? "" : "<erro> " + std::string(PQresultErrorMessage(r)));
        PQclear(r);
        PQfinish(c);
        return v;
    }
    // Register the statement before making the change it undoes: should an assertion stop the test
    // in between, TearDown still has it.
    void Depois(const std::string& sql) { depois_.push_back(sql); }

    // Holds the test's settings file; QTemporaryDir removes the folder with the test object.
    QTemporaryDir pasta;
    std::vector<std::string> depois_;
};

TEST_F(Demo, TheNastrelNotesAreStandAloneAndTheNoteOfTheRunThatPrintsNothingIsNotThere) {
    // The README's example of a run that prints nothing depends on this key staying unused.
    for (int n : kNotasInexistentes)
        EXPECT_EQ(Um("SELECT count(*) FROM kaldo_mat.nota_saida WHERE sequencial_nota_saida = " + std::to_string(n)), "0") << n;
    // Key and origin are checked in one count: a missing note and a note of another origin both
    // give 0.
    for (int n : kNotasNastrel)
        EXPECT_EQ(Um("SELECT count(*) FROM kaldo_mat.nota_saida WHERE origem = 'M' AND sequencial_nota_saida = " +
                     std::to_string(n)),
                  "1")
            << n;
}

// The state of the screen right after opening is checked first, because the company loop below
// changes the selection.
TEST_F(Demo, OpensOnThePlantWithYesterdayAndTodayAndPendingTickedAndListsEveryNamedCompany) {
    Abre();
    EXPECT_EQ(VarToStr(form->combo_empresas->KeyValue()), QStringLiteral("1"));
    EXPECT_EQ(form->ComboPeriodo->Text(), QStringLiteral("Periodo Personalizado"));
    // The dates are compared with the database server's day, not the workstation's, which may
    // differ around midnight.
    EXPECT_EQ(form->DataInicial->Text().toStdString(), Um("SELECT to_char(LOCALTIMESTAMP - interval '1 day', 'DD/MM/YYYY')"));
    EXPECT_EQ(form->DataFinal->Text().toStdString(), Um("SELECT to_char(LOCALTIMESTAMP, 'DD/MM/YYYY')"));
    EXPECT_TRUE(form->cbPendentes->Checked());
    for (TCheckBox* c : {form->cbAptosFaturar, form->cbFaturados, form->cbAutorizados}) EXPECT_FALSE(c->Checked());
    EXPECT_TRUE(form->Q_Romaneio->Active());
    for (const auto& c : kEmpresas) {
        SCOPED_TRACE(c.numero);
        TQuery* q = form->Q_Empresa;
        // Stops at the first company that is not in the combo, and the trace above names its
        // number.
        ASSERT_TRUE(q->Locate(QStringLiteral("CODIGO_EMPRESA"), c.numero)) << "not in the company combo";
        if (c.nome) {
            EXPECT_TRUE(q->FieldByName(QStringLiteral("RAZAO_SOCIAL"))->AsString().contains(QString::fromUtf8(c.nome)));
        }
        // Selecting a company reloads the screen's data, so it is done only for companies whose
        // line of business the README states.
        if (c.ramo) {
            EscolheEmpresa(c.numero);
            EXPECT_EQ(form->RamoAtividade(), QString::fromLatin1(c.ramo));
        }
    }
}

// Goes through the real controls for each load list: choose the company, tick the classes, read
// the list. The period is left as the screen opened it, so the demo's dates have to stay within
// yesterday and today.
TEST_F(Demo, EveryNamedLoadListIsListedForItsCompanyInTheDefaultPeriodWithItsClass) {
    Abre();
    for (const auto& c : kRomaneios) {
        if (c.onde != Onde::Faturamento) continue;
        SCOPED_TRACE(c.numero);
        EscolheEmpresa(c.empresa);
        TodasAsClasses();
        const auto l = Listados();
        // Ends the test before the at() below, which would throw for a load list that is not
        // there.
        ASSERT_TRUE(l.count(c.numero)) << "not listed for company " << c.empresa;
        // classe is a single character and is turned into a text of length one for the comparison.
        EXPECT_EQ(l.at(c.numero).toStdString(), std::string(1, c.classe));
    }
}

// The rows the other screens read: the NF-e text's notes, the orders' company.
TEST_F(Demo, TheLoadListsOfTheOtherScreensHoldWhatTheReadmeSays) {
    for (const auto& c : kRomaneios) {
        SCOPED_TRACE(c.numero);
        const std::string n = std::to_string(c.numero);
        // The lists of the invoicing screen are covered by the test before this one.
        if (c.onde == Onde::Faturamento) continue;
        EXPECT_EQ(Um("SELECT codigo_empresa FROM kaldo_ven.romaneio WHERE sequencial_romaneio = " + n),
                  std::to_string(c.empresa));
        // The whole list is compared, so an extra note on the load list fails the test just as a
        // missing one does.
        if (c.onde == Onde::NotasFaturadas)
            EXPECT_EQ(Um("SELECT string_agg(sequencial_nota_saida::text, ',' ORDER BY sequencial_nota_saida) FROM kaldo_mat.nota_saida "
                         "WHERE sequencial_romaneio = " + n + " AND codigo_empresa = " + std::to_string(c.empresa)),
                      c.notas);
        else
            EXPECT_NE(Um("SELECT count(*) FROM kaldo_ven.pedido WHERE sequencial_romaneio = " + n), "0");
    }
    // "33004 without tax rows": the copy of 33001 without its outgoing taxation.
    EXPECT_EQ(Um("SELECT count(*) FROM kaldo_fis.tributacao_saida WHERE sequencial_nota_saida = 33004"), "0");
    // The counterpart has tax rows, which shows that the zero above is special to 33004 and not
    // caused by an empty table.
    EXPECT_NE(Um("SELECT count(*) FROM kaldo_fis.tributacao_saida WHERE sequencial_nota_saida = 33001"), "0");
}

// Checks company and origin, item counts and carrier in separate queries, so a failure tells which
// of the three is wrong. The checks after the loop pin down features of single notes that the
// table has no column for.
TEST_F(Demo, TheStandAloneNotesBehindThePrintGateHoldWhatTheReadmeSays) {
    for (const auto& c : kNotasAvulsas) {
        SCOPED_TRACE(c.numero);
        const std::string n = std::to_string(c.numero);
        EXPECT_EQ(Um("SELECT concat(codigo_empresa, origem) FROM kaldo_mat.nota_saida WHERE sequencial_nota_saida = " + n),
                  std::to_string(c.empresa) + "M");
        // Both counts come from one pass over the items; a note without services gives 0 there, as
        // in 3/0 for note 10612.
        EXPECT_EQ(Um("SELECT concat(count(*) FILTER (WHERE tipo = 'P'), '/', count(*) FILTER (WHERE tipo = 'S'))"
                     " FROM kaldo_mat.item_nota_servico WHERE sequencial_nota_saida = " + n),
                  std::to_string(c.produtos) + "/" + std::to_string(c.servicos));
        // The dot is tested before the carrier's kind, as in the table. The inner joins need a
        // carrier and its entity, so a note without either gives an empty text and fails.
        EXPECT_EQ(Um("SELECT CASE WHEN t.cgc = '.' THEN '.' ELSE e.tipo_entidade END FROM kaldo_mat.nota_saida n"
                     " JOIN kaldo_ven.transportadora t ON t.sequencial_transportadora = n.sequencial_transportadora"
                     " JOIN kaldo_ven.entidade e ON e.id_entidade = t.id_entidade WHERE n.sequencial_nota_saida = " + n),
                  c.transportadora);
    }
    // Two services with income tax, the ISS row, the remark broken by CR LF and the chosen property.
    EXPECT_EQ(Um("SELECT count(*) FROM kaldo_mat.item_nota_servico WHERE sequencial_nota_saida = 10611 AND irrf > 0"), "2");
    // Exactly one row of this tax type is expected on the note.
    EXPECT_EQ(Um("SELECT count(*) FROM kaldo_fis.tributacao_saida WHERE sequencial_nota_saida = 10611"
                 " AND codigo_tipo_imposto = 11"), "1");
    // PostgreSQL returns a boolean as the text t or f. The position is above 0 only if CR and LF
    // stand next to each other in the remark.
    EXPECT_EQ(Um("SELECT position(chr(13) || chr(10) IN observacoes_corpo) > 0 FROM kaldo_mat.nota_saida"
                 " WHERE sequencial_nota_saida = 10613"), "t");
    EXPECT_EQ(Um("SELECT count(*) FROM kaldo_pec.propriedade_rural WHERE id_propriedade_rural = 10611"), "1");
}

// The demo's chain order 18003 closes into the orders of its two stores
// (the items whose share is above 0) and is cancelled; a closed order without
// a price is refused with the package's text.
TEST_F(Demo, TheChainOrderClosesIntoItsStoresOrders) {
    // TearDown runs these three backwards: the item gets its price again, the order is reopened,
    // and then its distribution is undone. They are registered before the order is closed.
    Depois("SELECT kaldo_ven_pkg_pedido.desfaz_pedido_distrib_rede(18003)");
    Depois("UPDATE kaldo_ven.pedido SET situacao = 'A', fechado = 0, data_cancelamento = NULL WHERE sequencial_pedido = 18003");
    Depois("UPDATE kaldo_ven.item_pedido SET valor_unitario = 32.9 WHERE sequencial_item_pedido = 18001");
    // The function's own result is dropped. The query gives ok when the call went through and the
    // <erro> text otherwise; the next two checks read what the call did.
    EXPECT_EQ(Um("SELECT 'ok' FROM (SELECT kaldo_ven.fecha_pedido(18003)) x"), "ok");
    EXPECT_EQ(Um("SELECT situacao || fechado FROM kaldo_ven.pedido WHERE sequencial_pedido = 18003"), "C1");
    // One entry per order made from 18003, as customer and number of items. The first store gets
    // two items and the second one, since an item goes only to the stores with a share in it.
    EXPECT_EQ(Um("SELECT string_agg(p.codigo_cliente || ':' || (SELECT count(*) FROM kaldo_ven.item_pedido i WHERE "
                 "i.sequencial_pedido = p.sequencial_pedido), ',' ORDER BY p.codigo_cliente) FROM kaldo_ven.pedido p "
                 "WHERE p.sequencial_pedido_origem = 18003"),
              "18004:2,18005:1");
    // Sets up the refusal by taking the item's price away. The result of Um is of no interest
    // here, and the price comes back through the third statement registered above.
    Um("UPDATE kaldo_ven.item_pedido SET valor_unitario = 0 WHERE sequencial_item_pedido = 18001");
    // rfind with position 0 tests the beginning of the text: the message must start like this,
    // while the lines the server may add after it are not compared.
    EXPECT_EQ(Um("SELECT kaldo_ven.fecha_pedido(18001)").rfind("<erro> ERROR:  ORA-20001: O item 18001 do pedido está sem valor "
                                                         "unitário.\n",
                                                         0),
              0u);
    // The error rolled back whatever the call had done, so the order is still open.
    EXPECT_EQ(Um("SELECT fechado FROM kaldo_ven.pedido WHERE sequencial_pedido = 18001"), "0");
}

TEST_F(Demo, TheNumberedStandAloneNotesHoldWhatTheReadmeSays) {
    // For note 10701 the query has to return 107/11/G. The inner join on the items means that a
    // note without any item gives no row, which comes back as an empty text and fails.
    for (const auto& [nota, esperado] : kNotasNumeradas)
        EXPECT_EQ(Um("SELECT concat(n.codigo_empresa, '/', count(i.*), '/', n.situacao) FROM kaldo_mat.nota_saida n"
                     " JOIN kaldo_mat.item_nota_servico i ON i.sequencial_nota_saida = n.sequencial_nota_saida"
                     " WHERE n.origem = 'M' AND n.sequencial_nota_saida = " + std::to_string(nota) +
                     " GROUP BY n.codigo_empresa, n.situacao"),
                  esperado) << nota;
    // Two companies are asked for and only 107 answers: the demo holds no sequence row for 108,
    // and the comparison would fail if one appeared.
    EXPECT_EQ(Um("SELECT string_agg(concat(codigo_empresa, ':', sequencia_nota), ',' ORDER BY codigo_empresa)"
                 " FROM kaldo_mat.nota_saida_sequencia WHERE codigo_empresa IN (107, 108)"), "107:999999");
    // Just the descriptions longer than 40 characters are listed, in item order. There must be two
    // of them, one a single character over that length.
    EXPECT_EQ(Um("SELECT string_agg(length(descricao)::text, ',' ORDER BY sequencial_item_nota_servico)"
                 " FROM kaldo_mat.item_nota_servico WHERE sequencial_nota_saida = 10704 AND length(descricao) > 40"),
              "41,201");
    // The note is followed to its rural property, whose description and district are compared
    // together.
    EXPECT_EQ(Um("SELECT concat(p.descricao, '/', p.bairro) FROM kaldo_mat.nota_saida n JOIN kaldo_pec.propriedade_rural p"
                 " ON p.id_propriedade_rural = n.id_propriedade_rural WHERE n.sequencial_nota_saida = 10703"),
              "Fazenda Rio Negro/Distrito de Piraputanga");
    EXPECT_EQ(Um("SELECT c.tipo_pessoa FROM kaldo_mat.nota_saida n JOIN kaldo_fin.cliente c"
                 " ON c.codigo_cliente = n.codigo_cliente WHERE n.sequencial_nota_saida = 10706"), "E");
}

TEST_F(Demo, TheReturnsOfTheContinuousFormsHoldWhatTheReadmeSays) {
    // Gathers five figures for each return in one text, so a single comparison covers the row. The
    // order of the subqueries has to match the order of the numbers in the table.
    for (const auto& c : kDevolucoesContinuas) {
        SCOPED_TRACE(c.id);
        const std::string n = std::to_string(c.id);
        // Rows whose product has a codigo_produto are product rows and the rest are remark rows,
        // so the first and third numbers together are all item rows. The discounts are looked up
        // under the return's key times 10 plus 1: for 114001 that is note 1140011.
        EXPECT_EQ(Um("SELECT concat((SELECT count(*) FROM kaldo_ven.devolucao_cliente_item i"
                     "  JOIN kaldo_ven.devolucao_cliente_nota dn ON dn.id_devolucao_cliente_nota = i.id_devolucao_cliente_nota"
                     "  JOIN kaldo_ven.produto p ON p.sequencial_produto = i.sequencial_produto"
                     "  WHERE dn.id_devolucao_cliente = " + n + " AND p.codigo_produto IS NOT NULL), ' ',"
                     " (SELECT count(*) FROM kaldo_ven.devolucao_cliente_nota WHERE id_devolucao_cliente = " + n + "), ' ',"
                     " (SELECT count(*) FROM kaldo_ven.devolucao_cliente_item i"
                     "  JOIN kaldo_ven.devolucao_cliente_nota dn ON dn.id_devolucao_cliente_nota = i.id_devolucao_cliente_nota"
                     "  JOIN kaldo_ven.produto p ON p.sequencial_produto = i.sequencial_produto"
                     "  WHERE dn.id_devolucao_cliente = " + n + " AND p.codigo_produto IS NULL), ' ',"
                     " (SELECT count(*) FROM kaldo_mat.nota_saida_desconto WHERE sequencial_nota_saida = " + n + " * 10 + 1), ' ',"
                     " (SELECT coalesce(length(observacoes), 0) FROM kaldo_mat.nota_entrada WHERE sequencial_nota_entrada = " + n + "))"),
                  c.conteudo);
    }
    // The discount of value 0 and the remark row of three lines.
    EXPECT_EQ(Um("SELECT count(*) FROM kaldo_mat.nota_saida_desconto WHERE sequencial_nota_saida = 1140011 AND valor = 0"), "1");
    // Splitting at CR gives one more piece than there are breaks, so 3 means three lines.
    EXPECT_EQ(Um("SELECT array_length(string_to_array(observacao, chr(13)), 1) FROM kaldo_ven.item_grupo_icms"
                 " WHERE sequencial_item_grupo_icms = 114002"), "3");
}

TEST_F(Demo, TheReturnsOfTheNastrelFormsHoldWhatTheReadmeSays) {
    for (const auto& c : kDevolucoes) {
        SCOPED_TRACE(c.id);
        const std::string n = std::to_string(c.id);
        // The join yields one row for each referenced note, which is what count(*) counts. The
        // company comes through max because the rows are grouped by situation alone.
        EXPECT_EQ(Um("SELECT concat(d.situacao, ' ', max(ns.codigo_empresa), ' ', count(*)) FROM kaldo_ven.devolucao_cliente d"
                     " JOIN kaldo_ven.devolucao_cliente_nota dn ON dn.id_devolucao_cliente = d.id_devolucao_cliente"
                     " JOIN kaldo_mat.nota_saida ns ON ns.sequencial_nota_saida = dn.sequencial_nota_saida"
                     " WHERE d.id_devolucao_cliente = " + n + " GROUP BY d.situacao"),
                  std::string(c.situacao) + " " + std::to_string(c.empresa) + " " + std::to_string(c.notas));
    }
    // The first return's property with its NULL district, the second without carrier.
    EXPECT_EQ(Um("SELECT concat(p.bairro IS NULL, ' ', p.cidade) FROM kaldo_mat.nota_entrada n"
                 " JOIN kaldo_coop.propriedade_rural p ON p.id_propriedade_rural = n.id_propriedade_rural"
                 " WHERE n.sequencial_nota_entrada = 111001"), "t Chapada dos Guimarães");
    // One count covers both conditions: the entry note has no carrier and its remark is 300
    // characters long.
    EXPECT_EQ(Um("SELECT count(*) FROM kaldo_mat.nota_entrada WHERE sequencial_nota_entrada = 111002"
                 " AND sequencial_transportadora IS NULL AND length(observacoes) = 300"), "1");
    // Each discount is its type followed by t or f for a value above zero. The middle one has no
    // positive value, which the f in COf stands for.
    EXPECT_EQ(Um("SELECT string_agg(concat(tipo, valor > 0), ',' ORDER BY id_nota_saida_desconto)"
                 " FROM kaldo_mat.nota_saida_desconto WHERE sequencial_nota_saida = 1110011"), "PRt,COf,ESt");
}

TEST_F(Demo, TheReturnsOfThePelgravoneFormHoldWhatTheReadmeSays) {
    // For 117001 the text is "20 19 1 24": entry number 20, 19 item rows, one row whose tax group
    // has a remark, and 24 volumes.
    for (const auto& [id, esperado] : kDevolucoesPelgravone) {
        SCOPED_TRACE(id);
        const std::string n = std::to_string(id);
        // The volumes are added up over the referenced notes in a subquery of their own. Joined to
        // the items directly, they would be counted once for every item.
        EXPECT_EQ(Um("SELECT concat(ne.nota_entrada, ' ', (SELECT count(*) FROM kaldo_ven.devolucao_cliente_item i"
                     "   JOIN kaldo_ven.devolucao_cliente_nota dn ON dn.id_devolucao_cliente_nota = i.id_devolucao_cliente_nota"
                     "  WHERE dn.id_devolucao_cliente = d.id_devolucao_cliente), ' ',"
                     " (SELECT count(*) FROM kaldo_ven.devolucao_cliente_item i"
                     "   JOIN kaldo_ven.devolucao_cliente_nota dn ON dn.id_devolucao_cliente_nota = i.id_devolucao_cliente_nota"
                     "   JOIN kaldo_ven.produto p ON p.sequencial_produto = i.sequencial_produto"
                     "   JOIN kaldo_ven.item_grupo_icms g ON g.sequencial_grupo_icms = p.sequencial_grupo_icms"
                     "  WHERE dn.id_devolucao_cliente = d.id_devolucao_cliente AND g.observacao IS NOT NULL), ' ',"
                     " (SELECT sum(ns.quantidade_volumes) FROM kaldo_mat.nota_saida ns"
                     "   JOIN kaldo_ven.devolucao_cliente_nota dn ON dn.sequencial_nota_saida = ns.sequencial_nota_saida"
                     "  WHERE dn.id_devolucao_cliente = d.id_devolucao_cliente))"
                     " FROM kaldo_ven.devolucao_cliente d JOIN kaldo_mat.nota_entrada ne"
                     " ON ne.sequencial_nota_entrada = d.sequencial_nota_entrada WHERE d.id_devolucao_cliente = " + n),
                  esperado);
    }
}

TEST_F(Demo, TheReturnsOfTheTorvanicFormHoldWhatTheReadmeSays) {
    // For 1184003 the text reads: entry number 118403, 30 products, one discount line, no valid
    // SUFRAMA note, eight referenced notes, person type E and no carrier.
    for (const auto& [id, esperado] : kDevolucoesTorvanic) {
        SCOPED_TRACE(id);
        const std::string n = std::to_string(id);
        // The carrier is joined with a LEFT JOIN, so an entry note without one still gives a row
        // and reads "proprio". A carrier without a document reads "sem", one with digits in it
        // "cnpj", and anything else comes back as stored, like the dot of 118402.
        EXPECT_EQ(Um("SELECT concat_ws(' ', ne.nota_entrada,"
                     " (SELECT count(*) FROM kaldo_ven.devolucao_cliente_item i"
                     "   JOIN kaldo_ven.devolucao_cliente_nota dn ON dn.id_devolucao_cliente_nota = i.id_devolucao_cliente_nota"
                     "  WHERE dn.id_devolucao_cliente = d.id_devolucao_cliente),"
                     " (SELECT count(*) FROM kaldo_mat.nota_saida_desconto x"
                     "   JOIN kaldo_ven.devolucao_cliente_nota dn ON dn.sequencial_nota_saida = x.sequencial_nota_saida"
                     "  WHERE dn.id_devolucao_cliente = d.id_devolucao_cliente AND x.tipo <> 'ES'),"
                     " (SELECT count(*) FROM kaldo_ven.devolucao_cliente_nota dn"
                     "   JOIN kaldo_mat.nota_saida ns ON ns.sequencial_nota_saida = dn.sequencial_nota_saida"
                     "   JOIN kaldo_ven.pedido p ON p.sequencial_pedido = ns.sequencial_pedido"
                     "   JOIN kaldo_ven.categoria_pedido cp ON cp.sequencial_categoria_pedido = p.sequencial_categoria_pedido"
                     "   JOIN kaldo_fin.cliente c ON c.codigo_cliente = ns.codigo_cliente"
                     "  WHERE dn.id_devolucao_cliente = d.id_devolucao_cliente AND cp.valida_suframa = 1"
                     "    AND c.suframa <> '' AND c.data_validade_suframa >= ns.data_emissao),"
                     " (SELECT count(*) FROM kaldo_ven.devolucao_cliente_nota dn WHERE dn.id_devolucao_cliente = d.id_devolucao_cliente),"
                     " c.tipo_pessoa, CASE WHEN t.sequencial_transportadora IS NULL THEN 'proprio' WHEN t.cgc IS NULL THEN 'sem'"
                     " WHEN t.cgc ~ '[0-9]' THEN 'cnpj' ELSE t.cgc END)"
                     " FROM kaldo_ven.devolucao_cliente d"
                     " JOIN kaldo_mat.nota_entrada ne ON ne.sequencial_nota_entrada = d.sequencial_nota_entrada"
                     " JOIN kaldo_fin.cliente c ON c.codigo_cliente = ne.codigo_cliente"
                     " LEFT JOIN kaldo_ven.transportadora t ON t.sequencial_transportadora = ne.sequencial_transportadora"
                     " WHERE d.id_devolucao_cliente = " + n),
                  esperado);
    }
}

// Runs the item query the layout itself prints from, so a change to that query is checked against
// the demo as well.
TEST_F(Demo, TheReturnsOfThePlemarokFormHoldWhatTheReadmeSays) {
    const std::string itens = kaldo::devolucao::SqlItensPedido().toStdString();
    for (const auto& [id, esperado] : kDevolucoesPlemarok) {
        SCOPED_TRACE(id);
        std::string sql = itens;
        const std::string parametro = ":ID_DEVOLUCAO_CLIENTE";
        // Um sends plain text without parameters, so the key is written in place of each
        // occurrence. The loop ends because the inserted digits do not contain the parameter's
        // name.
        for (size_t p; (p = sql.find(parametro)) != std::string::npos;) sql.replace(p, parametro.size(), std::to_string(id));
        // The count takes in the text rows: the 12 of return 117402 include its three lines of
        // text. concat_ws leaves out a null, so a return without text rows gives just its count,
        // such as 11.
        EXPECT_EQ(Um("SELECT concat_ws('|', count(*), string_agg(descricao_produto, '|' ORDER BY ordem_texto, chave_texto) FILTER (WHERE codigo_produto IS NULL))"
                     " FROM (" + sql + ") q"),
                  esperado);
    }
    // The second item of 117401 under the order item's unit and description; the last eight of 117403
    // under the reverse nature with a first decimal.
    EXPECT_EQ(Um("SELECT concat(unidade_medida_faturamento, ' ', descricao_faturamento) FROM kaldo_ven.item_pedido"
                 " WHERE sequencial_item_pedido = 11740102"),
              "CX Caixa de cortes especiais 10 x 1 kg");
    // An item is counted only if its tax group has a row for this order category and the state AM
    // whose operation nature has the expected reverse nature.
    EXPECT_EQ(Um("SELECT count(*) FROM kaldo_ven.devolucao_cliente_item i JOIN kaldo_ven.produto p USING (sequencial_produto)"
                 " JOIN kaldo_ven.item_grupo_icms g ON g.sequencial_grupo_icms = p.sequencial_grupo_icms"
                 " AND g.sequencial_categoria_pedido = 117402"
                 " AND g.destino = (SELECT codigo_regiao_uf FROM kaldo_mat.estado WHERE uf = 'AM')"
                 " JOIN kaldo_mat.natureza_operacao n ON n.codigo_natureza_operacao = g.codigo_natureza_operacao"
                 " WHERE i.id_devolucao_cliente_nota = 1174031 AND n.codigo_natureza_reversa = 2202.1"),
              "8");
}

TEST_F(Demo, TheKelvorReturnsHoldWhatTheReadmeSays) {
    // The text is item rows, a slash and referenced notes: 13/1 for 116001. The two counts are
    // separate subqueries, so several notes do not multiply the rows.
    for (const auto& [id, linhas] : kDevolucoesKelvor) {
        const std::string n = std::to_string(id);
        EXPECT_EQ(Um("SELECT concat((SELECT count(*) FROM kaldo_ven.devolucao_cliente_item i"
                     " JOIN kaldo_ven.devolucao_cliente_nota n USING (id_devolucao_cliente_nota)"
                     " WHERE n.id_devolucao_cliente = " + n + "), '/', (SELECT count(*)"
                     " FROM kaldo_ven.devolucao_cliente_nota n WHERE n.id_devolucao_cliente = " + n + "))"),
                  linhas) << id;
    }
    // The number of CRs is the length of the remark minus its length without them. The first
    // remark has 77 characters with two breaks, the second 400 without any.
    EXPECT_EQ(Um("SELECT string_agg(concat(length(observacoes_corpo), '/', length(observacoes_corpo)"
                 " - length(replace(observacoes_corpo, chr(13), ''))), ',' ORDER BY sequencial_nota_saida)"
                 " FROM kaldo_mat.nota_saida WHERE sequencial_nota_saida IN (1160031, 1160032)"), "77/2,400/0");
    // The note belongs to company 6, and eight of its items carry an IPI value above zero.
    EXPECT_EQ(Um("SELECT concat(codigo_empresa, ' ', (SELECT count(*) FROM kaldo_ven.item_saida_produto i"
                 " WHERE i.sequencial_nota_saida = 1160041 AND i.valor_ipi > 0))"
                 " FROM kaldo_mat.nota_saida WHERE sequencial_nota_saida = 1160041"), "6 8");
}

TEST_F(Demo, TheMirastelonReturnsHoldWhatTheReadmeSays) {
    // 116903 must read 34/5/J/. in full: 34 rows, five referenced notes, a carrier of kind J and
    // the dot stored as its document. The inner joins make the entry note, the carrier and its
    // entity mandatory.
    for (const auto& [id, esperado] : kDevolucoesMirastelon) {
        const std::string n = std::to_string(id);
        EXPECT_EQ(Um("SELECT concat((SELECT count(*) FROM kaldo_ven.devolucao_cliente_item i"
                     " JOIN kaldo_ven.devolucao_cliente_nota n USING (id_devolucao_cliente_nota)"
                     " WHERE n.id_devolucao_cliente = d.id_devolucao_cliente), '/', (SELECT count(*)"
                     " FROM kaldo_ven.devolucao_cliente_nota n WHERE n.id_devolucao_cliente = d.id_devolucao_cliente),"
                     " '/', e.tipo_entidade, '/', t.cgc)"
                     " FROM kaldo_ven.devolucao_cliente d"
                     " JOIN kaldo_mat.nota_entrada ne ON ne.sequencial_nota_entrada = d.sequencial_nota_entrada"
                     " JOIN kaldo_ven.transportadora t ON t.sequencial_transportadora = ne.sequencial_transportadora"
                     " JOIN kaldo_ven.entidade e ON e.id_entidade = t.id_entidade"
                     " WHERE d.id_devolucao_cliente = " + n),
                  esperado) << id;
    }
    // The 500-character remark; the unit product returned with quantity 0.
    EXPECT_EQ(Um("SELECT length(observacao) FROM kaldo_ven.devolucao_cliente WHERE id_devolucao_cliente = 116903"), "500");
    // Shows both facts at once: the product is sold by the unit, and the returned quantity is
    // zero.
    EXPECT_EQ(Um("SELECT concat(p.codigo_unidade_medida, ' ', i.quantidade) FROM kaldo_ven.devolucao_cliente_item i"
                 " JOIN kaldo_ven.produto p USING (sequencial_produto) WHERE i.id_devolucao_cliente_item = 11690202"), "UN 0");
}

TEST_F(Demo, TheOmbrelixReturnsAndSeriesSixInvoicesHoldWhatTheReadmeSays) {
    // The third field is the number stored on the return itself. It is null for the two returns in
    // situation G, and concat turns a null into nothing, which leaves the two slashes side by side
    // in G/4811//14. For 116103 it equals the entry note's number.
    for (const auto& [id, esperado] : kDevolucoesOmbrelix) {
        const std::string n = std::to_string(id);
        // Company, series and kind stand in the WHERE clause, so an entry note that differs in one
        // of them gives an empty text and fails.
        EXPECT_EQ(Um("SELECT concat(d.situacao, '/', ne.nota_entrada, '/', d.numero_nota_entrada, '/', (SELECT count(*)"
                     " FROM kaldo_ven.devolucao_cliente_item i JOIN kaldo_ven.devolucao_cliente_nota dn"
                     " USING (id_devolucao_cliente_nota) WHERE dn.id_devolucao_cliente = d.id_devolucao_cliente))"
                     " FROM kaldo_ven.devolucao_cliente d JOIN kaldo_mat.nota_entrada ne"
                     " ON ne.sequencial_nota_entrada = d.sequencial_nota_entrada"
                     " WHERE ne.codigo_empresa = 1161 AND ne.serie = '6' AND ne.especie = 'NF'"
                     " AND d.id_devolucao_cliente = " + n),
                  esperado) << id;
    }
    // The form's own read gives the first number the README names.
    auto q = kaldo::leiaute::Consulta(kaldo::devolucao::SqlNumeroOmbrelix());
    // The query object comes from the layouts' own helper and runs on the screen's session, so it
    // is bound with a real parameter here instead of a replaced text.
    q->ParamByName(QStringLiteral("codigo_empresa")).SetAsInteger(1161);
    q->Open();
    // One above 4812, the highest entry number in the table of this form's returns.
    EXPECT_EQ(q->Fields()[0]->AsString(), QStringLiteral("4813"));
}

TEST_F(Demo, TheReturnsOfTheFendrowalkeryFormHoldWhatTheReadmeSays) {
    // All three returns come back in one text, ordered by key, each as company, situation and
    // number of item rows. A return missing from the range shows as a gap in that text.
    EXPECT_EQ(Um("SELECT string_agg(concat(d.id_devolucao_cliente, ':', ne.codigo_empresa, '/', d.situacao, '/',"
                 " (SELECT count(*) FROM kaldo_ven.devolucao_cliente_item i JOIN kaldo_ven.devolucao_cliente_nota dn"
                 " ON dn.id_devolucao_cliente_nota = i.id_devolucao_cliente_nota"
                 " WHERE dn.id_devolucao_cliente = d.id_devolucao_cliente)), ',' ORDER BY d.id_devolucao_cliente)"
                 " FROM kaldo_ven.devolucao_cliente d JOIN kaldo_mat.nota_entrada ne"
                 " ON ne.sequencial_nota_entrada = d.sequencial_nota_entrada"
                 " WHERE d.id_devolucao_cliente BETWEEN 115101 AND 115103"),
              "115101:1151/G/13,115102:1151/G/14,115103:1152/G/2");
    // Both companies are asked for, and only 1151 has a sequence row.
    EXPECT_EQ(Um("SELECT string_agg(codigo_empresa::text, ',') FROM kaldo_mat.nota_saida_sequencia"
                 " WHERE codigo_empresa IN (1151, 1152)"), "1151");
    // Only 115101 has rows of this tax and taxation type, two of them. The other two returns
    // produce no group and so do not appear in the text at all.
    EXPECT_EQ(Um("SELECT string_agg(concat(sequencial_nota_entrada, ':', count), ',' ORDER BY sequencial_nota_entrada)"
                 " FROM (SELECT sequencial_nota_entrada, count(*) FROM kaldo_mat.tributacao_entrada"
                 " WHERE codigo_tipo_imposto = 1 AND codigo_tipo_tributacao = 3"
                 " AND sequencial_nota_entrada BETWEEN 115101 AND 115103 GROUP BY 1) r"), "115101:2");
}

TEST_F(Demo, TheReturnsOfTheVordalineFormsHoldWhatTheReadmeSays) {
    // The rural property is optional, hence the LEFT JOIN and the hyphen in place of a null:
    // 115301 shows two hyphens, while 115302 shows its property's document and telephone.
    EXPECT_EQ(Um("SELECT string_agg(concat(d.id_devolucao_cliente, ':', ne.codigo_empresa, '/', d.situacao, '/',"
                 " (SELECT count(*) FROM kaldo_ven.devolucao_cliente_item i JOIN kaldo_ven.devolucao_cliente_nota dn"
                 " ON dn.id_devolucao_cliente_nota = i.id_devolucao_cliente_nota"
                 " WHERE dn.id_devolucao_cliente = d.id_devolucao_cliente), '/', COALESCE(p.cnpj, '-'), '/',"
                 " COALESCE(p.telefone, '-')), ',' ORDER BY d.id_devolucao_cliente)"
                 " FROM kaldo_ven.devolucao_cliente d JOIN kaldo_mat.nota_entrada ne"
                 " ON ne.sequencial_nota_entrada = d.sequencial_nota_entrada"
                 " LEFT JOIN kaldo_coop.propriedade_rural p ON p.id_propriedade_rural = ne.id_propriedade_rural"
                 " WHERE d.id_devolucao_cliente IN (115301, 115302)"),
              "115301:1153/G/20/-/-,115302:1153/G/25/31222333000144/(65) 3549-7788");
    // The stored sequence value is part of the demo, so a test or program that numbers notes for
    // this company has to put it back.
    EXPECT_EQ(Um("SELECT sequencia_nota FROM kaldo_mat.nota_saida_sequencia WHERE codigo_empresa = 1153"), "1999999");
}

TEST_F(Demo, TheKelvorAndPelgravonNotesHoldWhatTheReadmeSays) {
    // Four separate checks for each note, each against its own column of the table: company with
    // origin, item rows, related titles and the customer's regime.
    for (const auto& c : kNotasKelvor) {
        SCOPED_TRACE(c.numero);
        const std::string n = std::to_string(c.numero);
        EXPECT_EQ(Um("SELECT concat(codigo_empresa, origem) FROM kaldo_mat.nota_saida WHERE sequencial_nota_saida = " + n),
                  c.empresaOrigem);
        EXPECT_EQ(Um("SELECT count(*) FROM kaldo_mat.item_nota_servico WHERE sequencial_nota_saida = " + n),
                  std::to_string(c.linhas));
        // Counts the relations between note and titles; a note without any gives 0, as the table
        // has it for 10914 and 10915.
        EXPECT_EQ(Um("SELECT count(*) FROM kaldo_fin.relacionamento_titulo_receber WHERE sequencial_nota_saida = " + n),
                  std::to_string(c.titulos));
        // The regime belongs to the customer and not to the note, so changing a customer in the
        // demo affects all of that customer's notes.
        EXPECT_EQ(Um("SELECT c.regime_ricms_decreto_49113 FROM kaldo_mat.nota_saida s JOIN kaldo_fin.cliente c"
                     " ON c.codigo_cliente = s.codigo_cliente WHERE s.sequencial_nota_saida = " + n),
                  std::to_string(c.regime));
    }
    // 10911's rows that print as text: quantity 0, a service, a description of 201 characters.
    EXPECT_EQ(Um("SELECT string_agg(k, ',' ORDER BY k) FROM (SELECT CASE WHEN quantidade = 0 THEN 'zero'"
                 " WHEN tipo <> 'P' THEN 'servico' ELSE 'texto' END k FROM kaldo_mat.item_nota_servico"
                 " WHERE sequencial_nota_saida = 10911 AND (quantidade = 0 OR tipo <> 'P' OR length(descricao) = 201)) x"),
              "servico,texto,zero");
    // The tax group needs exactly one row under this regime.
    EXPECT_EQ(Um("SELECT count(*) FROM kaldo_ven.item_grupo_icms WHERE sequencial_grupo_icms = 10911"
                 " AND regime_ricms_decreto_49113 = 1"), "1");
}

TEST_F(Demo, TheVordalineAndVandriskNotesHoldWhatTheReadmeSays) {
    // A null property leaves nothing behind the last slash, as in 8/RO/ for 11801; 11807 is the
    // one note that names a property. Company, origin and situation are fixed in the WHERE clause,
    // so a note that differs in one of them gives an empty text.
    for (const auto& [nota, esperado] : kNotasVordaline)
        EXPECT_EQ(Um("SELECT concat(count(i.*), '/', c.uf, '/', n.id_propriedade_rural) FROM kaldo_mat.nota_saida n"
                     " JOIN kaldo_fin.cliente c ON c.codigo_cliente = n.codigo_cliente"
                     " JOIN kaldo_mat.item_nota_servico i ON i.sequencial_nota_saida = n.sequencial_nota_saida"
                     " WHERE n.origem = 'M' AND n.codigo_empresa = 118 AND n.situacao = 'G'"
                     " AND n.sequencial_nota_saida = " + std::to_string(nota) + " GROUP BY c.uf, n.id_propriedade_rural"),
                  esperado) << nota;
    // The sequence of company 118 as the demo leaves it, before a note is numbered.
    EXPECT_EQ(Um("SELECT sequencia_nota FROM kaldo_mat.nota_saida_sequencia WHERE codigo_empresa = 118"), "999999");
    // The cooperative's properties with and without district, city, state and CNPJ.
    EXPECT_EQ(Um("SELECT string_agg(concat_ws('/', bairro, cidade, uf, cnpj), ',' ORDER BY id_propriedade_rural)"
                 " FROM kaldo_coop.propriedade_rural WHERE id_propriedade_rural IN (11801, 11802)"),
              "Gleba Corumbiara/Chupinguaia/RO/11801180000299,");
    // The 56-character ICMS remark reaches note 11805's body; 11807 withholds two tax types.
    EXPECT_EQ(Um("SELECT max(length(g.observacao)) FROM kaldo_mat.item_nota_servico i"
                 " JOIN kaldo_ven.produto p ON p.codigo_produto = i.codigo_produto"
                 " JOIN kaldo_ven.item_grupo_icms g ON g.sequencial_grupo_icms = p.sequencial_grupo_icms"
                 " AND g.codigo_situacao_tributaria = i.codigo_situacao_tributaria"
                 " JOIN kaldo_mat.estado e ON e.codigo_regiao_uf = g.destino AND e.uf = 'RO'"
                 " WHERE i.sequencial_nota_saida = 11805"), "56");
    // Counts distinct tax types and not rows, leaving out the types 1, 2 and 11, so several rows
    // of one type count once.
    EXPECT_EQ(Um("SELECT count(DISTINCT t.codigo_tipo_imposto) FROM kaldo_fis.tributacao_saida t"
                 " JOIN kaldo_fis.tipo_imposto i ON i.codigo_tipo_imposto = t.codigo_tipo_imposto"
                 " WHERE t.sequencial_nota_saida = 11807 AND t.codigo_tipo_imposto NOT IN (1, 2, 11)"), "2");
}

TEST_F(Demo, TheVaskomerlinStandAloneNotesHoldWhatTheReadmeSays) {
    // The joins to product and material are LEFT JOINs: an item without a product still counts in
    // the second figure and simply does not reach the last one. Note 11301 reads 1/14/G/1, so one
    // of its 14 items is lot-controlled and has a remark.
    for (const auto& [nota, esperado] : kNotasVaskomerlin)
        EXPECT_EQ(Um("SELECT concat(n.codigo_empresa, '/', count(i.*), '/', n.situacao, '/',"
                     " count(*) FILTER (WHERE m.utiliza_lote_validade = 'S' AND p.observacao <> ''))"
                     " FROM kaldo_mat.nota_saida n"
                     " JOIN kaldo_mat.item_nota_servico i ON i.sequencial_nota_saida = n.sequencial_nota_saida"
                     " LEFT JOIN kaldo_ven.produto p ON p.codigo_produto = i.codigo_produto"
                     " LEFT JOIN kaldo_mat.material m ON m.codigo_material = p.codigo_material"
                     " WHERE n.origem = 'M' AND n.sequencial_nota_saida = " + std::to_string(nota) +
                     " GROUP BY n.codigo_empresa, n.situacao"),
                  esperado) << nota;
}

TEST_F(Demo, TheVaskomerlinReturnsHoldWhatTheReadmeSays) {
    // The four parts are the note type, the item rows, the numbers of the referenced notes joined
    // by slashes, and the lots: "N 3 123/456 2" for 113101. A lot counts only if its stock
    // movement exists too, because of the inner join.
    for (const auto& [id, esperado] : kDevolucoesVaskomerlin)
        EXPECT_EQ(Um("SELECT concat(d.tipo_nota, ' ',"
                     " (SELECT count(*) FROM kaldo_ven.devolucao_cliente_item i JOIN kaldo_ven.devolucao_cliente_nota n"
                     "    ON n.id_devolucao_cliente_nota = i.id_devolucao_cliente_nota"
                     "  WHERE n.id_devolucao_cliente = d.id_devolucao_cliente), ' ',"
                     " (SELECT string_agg(s.nota_saida::text, '/' ORDER BY s.nota_saida) FROM kaldo_ven.devolucao_cliente_nota n"
                     "   JOIN kaldo_mat.nota_saida s ON s.sequencial_nota_saida = n.sequencial_nota_saida"
                     "  WHERE n.id_devolucao_cliente = d.id_devolucao_cliente), ' ',"
                     " (SELECT count(*) FROM kaldo_ven.devolucao_cliente_item_lote l"
                     "   JOIN kaldo_ven.devolucao_cliente_item i ON i.id_devolucao_cliente_item = l.id_devolucao_cliente_item"
                     "   JOIN kaldo_ven.devolucao_cliente_nota n ON n.id_devolucao_cliente_nota = i.id_devolucao_cliente_nota"
                     "   JOIN kaldo_ven.conta_corrente_produto c ON c.sequencial_conta_corrente = l.sequencial_conta_corrente"
                     "  WHERE n.id_devolucao_cliente = d.id_devolucao_cliente))"
                     " FROM kaldo_ven.devolucao_cliente d WHERE d.situacao = 'G' AND d.id_devolucao_cliente = " +
                     std::to_string(id)),
                  esperado) << id;
    // The first return's first note goes to a rural property, as the stand-alone note 11303 does.
    EXPECT_EQ(Um("SELECT string_agg(p.nome, ',' ORDER BY p.id_propriedade_rural) FROM kaldo_mat.nota_saida s"
                 " JOIN kaldo_agr.propriedade_rural p ON p.id_propriedade_rural = s.id_propriedade_rural"
                 " WHERE s.sequencial_nota_saida IN (11303, 1131011)"),
              "Fazenda Santa Luzia,Fazenda Três Irmãos");
}

TEST_F(Demo, TheLobrainAndQuenidaStandAloneNotesHoldWhatTheReadmeSays) {
    // Company, item rows and situation, as 2/3/G for note 11201. Grouping by company and situation
    // gives a single row for each note.
    for (const auto& [nota, esperado] : kNotasLobrainQuenida)
        EXPECT_EQ(Um("SELECT concat(n.codigo_empresa, '/', count(i.*), '/', n.situacao) FROM kaldo_mat.nota_saida n"
                     " JOIN kaldo_mat.item_nota_servico i ON i.sequencial_nota_saida = n.sequencial_nota_saida"
                     " WHERE n.origem = 'M' AND n.sequencial_nota_saida = " + std::to_string(nota) +
                     " GROUP BY n.codigo_empresa, n.situacao"),
                  esperado) << nota;
    // The titles are listed by due date, so the numbering 1 to 5 also shows that the instalments
    // fall due in that order.
    EXPECT_EQ(Um("SELECT string_agg(t.numero_titulo, ',' ORDER BY t.data_vencimento) FROM kaldo_fin.titulo_receber t"
                 " JOIN kaldo_fin.relacionamento_titulo_receber r ON r.sequencial_titulo_receber = t.sequencial_titulo_receber"
                 " WHERE r.sequencial_nota_saida = 11201"),
              "123-1,123-2,123-3,123-4,123-5");
    // The city does not come from the property itself: its postal code leads to the postal code's
    // record and from there to the city.
    EXPECT_EQ(Um("SELECT concat(c.descricao, '/', p.inscricao_produtor) FROM kaldo_mat.nota_saida n"
                 " JOIN kaldo_pec.propriedade_rural p ON p.id_propriedade_rural = n.id_propriedade_rural"
                 " JOIN kaldo_fin.cep ON cep.cep = p.cep JOIN kaldo_fin.cidade c ON c.id_cidade = cep.codigo_cidade"
                 " WHERE n.sequencial_nota_saida = 11204"),
              "Nova Mutum/PR-13.112.01");
    // Two switches belong to the company's parameters and the freight rate to the note; the
    // README's description needs all three to hold.
    EXPECT_EQ(Um("SELECT concat(p.imprime_ipi_nota, '/', p.imprime_frete_nota, '/', n.aliquota_frete)"
                 " FROM kaldo_mat.nota_saida n JOIN kaldo_ven.parametros p ON p.codigo_empresa = n.codigo_empresa"
                 " WHERE n.sequencial_nota_saida = 11205"),
              "1/1/12");
    EXPECT_EQ(Um("SELECT c.tipo_pessoa FROM kaldo_mat.nota_saida n JOIN kaldo_fin.cliente c"
                 " ON c.codigo_cliente = n.codigo_cliente WHERE n.sequencial_nota_saida = 11206"), "E");
}

// Opens the document centre for three load lists of company 1 and checks that what it shows about
// the server is what the fake was given. Nothing is sent, so the rows need no putting back.
TEST_F(Demo, EDocOnThePlantsInvoicedListsOpensTheCentreWithTheFakeServer) {
    const Credenciais cred = CredenciaisDoToolsRun();
    Abre();
    for (int romaneio : {1003, 1004, 31501}) {
        SCOPED_TRACE(romaneio);
        Marca(1, romaneio);
        // Set inside the handler. Without it the checks in there could be skipped unnoticed if the
        // button opened no window.
        bool aberto = false;
        // The handler has to be registered before the click: the window is modal, and the click
        // returns only once the handler has closed it.
        ui.ExpectModal<TF_eDoc>([&](TF_eDoc& c) {
            aberto = true;
            EXPECT_TRUE(c.Panel1->Visible());
            EXPECT_FALSE(c.Pnl_Impressao->Visible());
            EXPECT_TRUE(c.btnEnvia->Visible());
            EXPECT_TRUE(c.btnResolve->Visible());
            EXPECT_EQ(c.lblAmbiente->Caption().toStdString(), cred.ambiente.toStdString());
            EXPECT_EQ(c.comboModo->Text().toStdString(), cred.modo.toStdString());
            // This text and the date below both depend on the certificate's expiry at the end of a
            // day, as the fixture sets it.
            EXPECT_EQ(c.lblInfoCertificado->Caption().toStdString(),
                      QStringLiteral("Faltam %1 Dia(s) para vencer o Certificado Digital!").arg(cred.dias).toStdString());
            // The first ten characters are the date; the time behind it is not compared.
            EXPECT_EQ(c.lblInfoDataCertificado->Caption().left(10).toStdString(),
                      QDate::currentDate().addDays(cred.dias).toString(QStringLiteral("dd/MM/yyyy")).toStdString());
            TQuery* q = c.Q_Romaneio;
            // An empty list would let the loop below pass without a single check.
            EXPECT_FALSE(q->IsEmpty());
            for (q->First(); !q->Eof(); q->Next()) {
                EXPECT_EQ(q->FieldByName(QStringLiteral("codigo_empresa"))->AsInteger(), 1);
                EXPECT_GT(q->FieldByName(QStringLiteral("valor_total"))->AsFloat(), 0);
                EXPECT_GT(q->FieldByName(QStringLiteral("peso_bruto"))->AsFloat(), 0);
                // The access key of an NF-e has 44 digits.
                EXPECT_EQ(q->FieldByName(QStringLiteral("chave_acesso"))->AsString().size(), 44);
            }
            // Closing the window ends the modal loop and lets the click outside go on.
            EXPECT_TRUE(ui.robot.CloseWindow(&c).Ok());
        });
        EXPECT_TRUE(ui.robot.Click(form->b_eDoc).Ok());
        EXPECT_TRUE(aberto);
    }
}

// Follows the freight path: choose the load list, select its two notes on the invoiced-notes
// screen, and check what the freight window proposes from them. The window is left without saving.
TEST_F(Demo, GerarCTRCOnTheAutomaticLoadListProposesTheOrdersWeightFreightCarrierAndTheLockedSender) {
    Abre();
    EscolheEmpresa(892);
    TodasAsClasses();
    ASSERT_TRUE(form->Q_Romaneio->Locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), 89512));
    TF_Nota_Faturada* n = F_Nota_Faturada;
    // The screen is reached through a global pointer and not created by this test, so its
    // existence is checked before it is used.
    ASSERT_NE(n, nullptr);
    n->Show();
    ASSERT_TRUE(n->b_Exportacao_Frete->Visible());
    EXPECT_EQ(n->b_Exportacao_Frete->Caption(), QStringLiteral("Gerar CTRC"));
    for (int nota : {89514, 89515}) {
        ASSERT_TRUE(n->Q_Nota_Fiscal->Locate(QStringLiteral("sequencial_nota_saida"), nota)) << nota;
        // Locate moves to the note and the grid then adds the current row to its selection, so
        // both notes are selected when the button is clicked.
        n->DBGrid1->SelectedRows()->SetCurrentRowSelected(true);
    }
    // 2462,08 (batches with the packaging's tare, the entry batch's, and a bone-in item) + 1008,42.
    ui.ExpectModal<TF_GerarFrete>([&](TF_GerarFrete& g) {
        // The window's weight must be the sum of both notes: 2462,08 and 1008,42 make 3470,50,
        // shown with three decimals as 3.470,500.
        EXPECT_TRUE(g.Automatico());
        EXPECT_EQ(g.NumEdit4->Text(), QStringLiteral("3.470,500"));
        EXPECT_EQ(g.NumEdit6->Text(), QStringLiteral("1.680,50"));
        EXPECT_EQ(g.Edit1->Text(), QStringLiteral("89501"));
        EXPECT_EQ(g.lbNomeRemetente->Caption(), QStringLiteral("Fazenda Boa Vista Logística"));
        // The sender's field is disabled: the proposed sender can be seen but not changed.
        EXPECT_FALSE(g.NumEdit1->Enabled());
        EXPECT_EQ(g.AdrockRadioGroup1->ItemIndex(), 1);
        EXPECT_TRUE(ui.robot.Click(g.B_Sair).Ok());
    });
    EXPECT_TRUE(ui.robot.Click(n->b_Exportacao_Frete).Ok());
    n->Hide();
    // Checks that the expected window really opened; otherwise it is still pending and its name is
    // printed.
    EXPECT_TRUE(ui.Done()) << ui.Pending().join(QLatin1Char('\n')).toStdString();
}

TEST_F(Demo, TheCompanyWithoutServerSettingsShowsTheMessageAndTheOneWithoutNFePrintsOnly) {
    Abre();
    Marca(5, 8802);
    // Two windows are expected in a row, first the message and then the document centre, which
    // opens although the server is not configured. The line break inside the message is a single
    // CR.
    ui.ExpectMessageBox(QStringLiteral("Ocorreu um erro ao configurar os Parâmetros do eDoc. Segue abaixo o erro retornado.\r"
                                       "Atenção! Host não configurado!"),
                        QStringLiteral("Gerenciador e-Doc"), IDOK);
    ui.ExpectModal<TF_eDoc>([&](TF_eDoc& c) {
        EXPECT_TRUE(c.Panel1->Visible());
        // With no host in the parameters there is no address to talk to.
        EXPECT_TRUE(c.ServerURL.isEmpty());
        EXPECT_TRUE(ui.robot.CloseWindow(&c).Ok());
    });
    EXPECT_TRUE(ui.robot.Click(form->b_eDoc).Ok());

    // Company 6 works without NF-e, so the centre shows the printing panel in place of the sending
    // one and no message comes first.
    Marca(6, 8803);
    ui.ExpectModal<TF_eDoc>([&](TF_eDoc& c) {
        EXPECT_FALSE(c.Panel1->Visible());
        EXPECT_TRUE(c.Pnl_Impressao->Visible());
        EXPECT_EQ(c.Q_Romaneio->RecordCount(), 2);
        EXPECT_TRUE(ui.robot.CloseWindow(&c).Ok());
    });
    EXPECT_TRUE(ui.robot.Click(form->b_eDoc).Ok());
}

TEST_F(Demo, EnviaOn31501SendsItsThreeNotesAsOneBatchAndTheRejectedOneGoesBackToTyping) {
    const Credenciais cred = CredenciaisDoToolsRun();
    // Ties the test to tools/run: the key its server rejects must be that of note 31503. If the
    // two drift apart, the test stops here and not at the log lines below.
    ASSERT_EQ(Um("SELECT chave_acesso FROM kaldo_nfe.nota_fiscal WHERE id_nota_fiscal = 31503"), cred.rejeitar.toStdString());
    // Puts both sides back, the electronic note to typing and the sales note to no situation,
    // since sending changes the notes.
    Depois("UPDATE kaldo_nfe.nota_fiscal SET situacao = 'D' WHERE id_nota_fiscal BETWEEN 31501 AND 31503;"
           "UPDATE kaldo_mat.nota_saida SET situacao = NULL WHERE sequencial_nota_saida BETWEEN 31501 AND 31503");
    // The server is shared by the suite, so the number of batches is taken beforehand and compared
    // as a difference.
    const auto lotes = fake()->Empresa(cred.cnpj).lotesNFe.size();
    Abre();
    Marca(1, 31501);
    ui.ExpectModal<TF_eDoc>([&](TF_eDoc& c) {
        // The log and the database are read after the click has returned, when the sending is
        // over.
        EXPECT_TRUE(ui.robot.Click(c.btnEnvia).Ok());
        const QString log = c.RichProgresso->Lines()->ToStringList().join(QLatin1Char('\n'));
        EXPECT_TRUE(log.contains(QStringLiteral("NFe: 31501 : Autorizado o uso da NF-e"))) << log.toStdString();
        EXPECT_TRUE(log.contains(QStringLiteral("NFe: 31503 : Código 225"))) << log.toStdString();
        EXPECT_TRUE(ui.robot.CloseWindow(&c).Ok());
    });
    EXPECT_TRUE(ui.robot.Click(form->b_eDoc).Ok());
    // In key order: the first two notes are authorised and the third, the rejected one, is back in
    // typing.
    EXPECT_EQ(Um("SELECT string_agg(situacao, ',' ORDER BY id_nota_fiscal) FROM kaldo_nfe.nota_fiscal "
                 "WHERE id_nota_fiscal BETWEEN 31501 AND 31503"),
              "A,A,D");
    const FakeEdocEmpresa s = fake()->Empresa(cred.cnpj);
    // One batch more than before, holding all three notes. Notes sent one by one would give three
    // batches.
    ASSERT_EQ(s.lotesNFe.size(), lotes + 1);
    EXPECT_EQ(s.lotesNFe.last().size(), 3);
    // The rejected note also has to be discarded on the server.
    EXPECT_TRUE(s.descartadasNFe.contains(cred.rejeitar));
    // Collected by duplicata: no boleto.
    EXPECT_EQ(Um("SELECT count(*) FROM kaldo_fin.titulo_receber_boleto b JOIN kaldo_fin.relacionamento_titulo_receber r "
                 "ON r.sequencial_titulo_receber = b.sequencial_titulo_receber WHERE r.sequencial_nota_saida BETWEEN 31501 AND 31503"),
              "0");
}

TEST_F(Demo, ResolveOn1003SettlesItsNotesInProcessing) {
    // The notes 2 to 4 are put back into processing. Note 1 is in typing before and after, so it
    // needs no statement.
    Depois("UPDATE kaldo_nfe.nota_fiscal SET situacao = 'P' WHERE id_nota_fiscal BETWEEN 2 AND 4");
    Abre();
    Marca(1, 1003);
    ui.ExpectModal<TF_eDoc>([&](TF_eDoc& c) {
        // The note in typing is not the resolve's: unticked as the user does.
        TQuery* q = c.Q_Romaneio;
        for (q->First(); !q->Eof(); q->Next())
            if (q->FieldByName(QStringLiteral("situacao"))->AsString() != QLatin1String("P")) {
                // Each row is edited and posted by itself. Only the notes in processing keep their
                // tick, so the command acts on three of the four.
                q->Edit();
                q->FieldByName(QStringLiteral("sel"))->SetAsInteger(0);
                q->Post();
            }
        EXPECT_TRUE(ui.robot.Click(c.btnResolve).Ok());
        const QString log = c.RichProgresso->Lines()->ToStringList().join(QLatin1Char('\n'));
        // The server's answer for a note it does not know. It has to reach the user's log before
        // the notes go back to typing.
        EXPECT_TRUE(log.contains(QStringLiteral("EspdManNFeHandleNotFoundException"))) << log.toStdString();
        EXPECT_TRUE(ui.robot.CloseWindow(&c).Ok());
    });
    EXPECT_TRUE(ui.robot.Click(form->b_eDoc).Ok());
    // The fake never received them: they go back to typing.
    EXPECT_EQ(Um("SELECT string_agg(situacao, ',' ORDER BY id_nota_fiscal) FROM kaldo_nfe.nota_fiscal "
                 "WHERE id_nota_fiscal BETWEEN 1 AND 4"),
              "D,D,D,D");
}

TEST_F(Demo, FechamentoOn27001ImportsItsWeightFile) {
    // tools/run copies the demo's weight files into the default folder.
    const QString destino = PastaArquivosPesos();
    QDir().mkpath(destino);
    const QString exp = QDir(destino).filePath(QStringLiteral("027001.EXP"));
    // QFile::copy does not overwrite, so a file left by an earlier run would make the copy fail.
    QFile::remove(exp);
    ASSERT_TRUE(QFile::copy(QStringLiteral(KALDO_SOURCE_DIR "/database/demo/arquivos/027001.EXP"), exp));
    // The import writes lots and totals; the lots are removed and the item's three columns return
    // to zero, so the load list can be imported again.
    Depois("DELETE FROM kaldo_ven.item_pedido_lote WHERE sequencial_item_pedido = 27001;"
           "UPDATE kaldo_ven.item_pedido SET quantidade_expedido = 0, quantidade_peso = 0, expedido = 0 "
           "WHERE sequencial_item_pedido = 27001");
    Abre();
    Marca(1, 27001);
    ui.ExpectModal<Detalhe>([&](Detalhe& d) {
        ASSERT_TRUE(d.B_ImportarPesos->Visible());
        // The load list has to be ticked in the window before the import button has something to
        // work on.
        ASSERT_TRUE(ui.robot.Check(d.cbImportarPesos, true).Ok());
        EXPECT_TRUE(ui.robot.Click(d.B_ImportarPesos).Ok());
        // The list's tick is a pending change of the cached list; leaving drops it.
        d.MainTable->Cancel();
        // Cancel ends an open edit, and CancelUpdates then drops the changes that were posted but
        // not yet applied. With both done, nothing is pending when the leave button is clicked.
        d.MainTable->CancelUpdates();
        EXPECT_TRUE(ui.robot.Click(d.B_Sair).Ok());
    });
    EXPECT_TRUE(ui.robot.Click(form->b_fechamento).Ok());
    // The file is taken away before the results are checked, so a failing check does not leave it
    // in the folder.
    QFile::remove(exp);
    // The three lots, the item's shipped flag and the total weight together show that the file was
    // read to its end. The weight is formatted with a fixed number of decimals for the comparison.
    EXPECT_EQ(Um("SELECT count(*) FROM kaldo_ven.item_pedido_lote WHERE sequencial_item_pedido = 27001"), "3");
    EXPECT_EQ(Um("SELECT expedido FROM kaldo_ven.item_pedido WHERE sequencial_item_pedido = 27001"), "1");
    EXPECT_EQ(Um("SELECT to_char(sum(peso), 'FM990.000') FROM kaldo_ven.item_pedido_lote WHERE sequencial_item_pedido = 27001"),
              "34.215");
}

// ------------------------------------------------------------ the boleto programs

struct Saida {
    // Stays -1 if the program could not be started, did not end in time or crashed, so a check for
    // 0 fails in each of these cases.
    int status = -1;
    QString texto, erros;
};

// Runs a built program to its end and collects exit code, output and error text. QProcess reads
// both channels while it waits, so a program that prints a lot does not block on a full pipe.
Saida Roda(const QString& programa, const QStringList& args) {
    QProcess p;
    p.start(QStringLiteral(KALDO_BIN_DIR "/") + programa, args);
    Saida s;
    // The limit is ten minutes. The wait also fails when the program cannot be started. After the
    // kill a second wait collects the process, since a QProcess must not be destroyed while its
    // program runs.
    if (!p.waitForFinished(600000)) {
        ADD_FAILURE() << programa.toStdString() << " did not end";
        p.kill();
        p.waitForFinished();
        return s;
    }
    // exitCode has a meaning only after a normal end, so a crash is turned into -1.
    s.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    s.texto = QString::fromUtf8(p.readAllStandardOutput());
    s.erros = QString::fromUtf8(p.readAllStandardError());
    return s;
}

TEST_F(Demo, KaldoGeraBoletosMakesTheFiveBoletosOfTheThreeNotesAndASecondRunReusesThem) {
    // The program gets the same login as the screens, so it also runs with the rights of the demo
    // login.
    const QStringList args{QStringLiteral("--db"), QString::fromStdString(DatabaseConninfoAs(Papel(), SenhaDemo())),
                           QStringLiteral("--notas"), QStringLiteral("35101,35102,35103")};
    // The second round has to give the same five lines and leave five rows in the table: the
    // boletos are reused and not made again.
    for (int rodada = 1; rodada <= 2; ++rodada) {
        SCOPED_TRACE(rodada);
        const Saida s = Roda(QStringLiteral("kaldo-gera-boletos"), args);
        ASSERT_EQ(s.status, 0) << s.erros.toStdString();
        // Keeps the output lines that begin with the word for a title; other messages of the
        // program do not matter here.
        const QStringList titulos = s.texto.split(QLatin1Char('\n')).filter(QRegularExpression(QStringLiteral("^título ")));
        EXPECT_EQ(titulos.size(), 5) << s.texto.toStdString();
        // Each title's file and its 47-digit digitable line.
        for (const QString& t : titulos) {
            // Drops the first three words of the line and keeps the rest, which holds the
            // digitable line. With everything but the digits removed, 47 must remain.
            const QString linha = t.section(QLatin1Char(' '), 3);
            EXPECT_TRUE(t.contains(QStringLiteral(".pdf"), Qt::CaseInsensitive)) << t.toStdString();
            EXPECT_EQ(QString(linha).remove(QRegularExpression(QStringLiteral("\\D"))).size(), 47) << t.toStdString();
        }
        EXPECT_TRUE(s.texto.contains(QStringLiteral("Merge.pdf"))) << s.texto.toStdString();
        EXPECT_EQ(Um("SELECT count(*) FROM kaldo_fin.titulo_receber_boleto WHERE sequencial_titulo_receber BETWEEN 35201 AND 35205"),
                  "5");
    }
    // The same program asked for titles instead of notes: two keys, two lines.
    const Saida t = Roda(QStringLiteral("kaldo-gera-boletos"),
                         {QStringLiteral("--db"), QString::fromStdString(DatabaseConninfoAs(Papel(), SenhaDemo())),
                          QStringLiteral("--titulos"), QStringLiteral("35201,35204")});
    EXPECT_EQ(t.status, 0) << t.erros.toStdString();
    EXPECT_EQ(t.texto.split(QLatin1Char('\n')).filter(QRegularExpression(QStringLiteral("^título "))).size(), 2)
        << t.texto.toStdString();
}

TEST_F(Demo, TheLaserNotesAreThreeItauTitlesAndTheKitAccountsTwoNotes) {
    EXPECT_EQ(Um("SELECT string_agg(t.codigo_banco::text, ',' ORDER BY t.sequencial_titulo_receber) FROM "
                 "kaldo_fin.titulo_receber t JOIN kaldo_fin.relacionamento_titulo_receber r ON "
                 "r.sequencial_titulo_receber = t.sequencial_titulo_receber WHERE r.sequencial_nota_saida = 35106"),
              "341,341,341");
    // All three titles of the two notes must lead through their bank to one current account that
    // has the printing kit switched on, and the bank must have a page template. A title that
    // misses one of these lowers the count.
    EXPECT_EQ(Um("SELECT count(*) FROM kaldo_fin.titulo_receber t JOIN kaldo_fin.relacionamento_titulo_receber r ON "
                 "r.sequencial_titulo_receber = t.sequencial_titulo_receber JOIN kaldo_fin.banco b ON "
                 "b.codigo_banco = t.codigo_banco JOIN kaldo_fin.conta_corrente c ON c.sequencial_conta_corrente = "
                 "b.sequencial_conta_corrente WHERE r.sequencial_nota_saida IN (35104, 35105) AND "
                 "c.sequencial_conta_corrente = 35003 AND c.utiliza_cobrebemx = 1 AND b.html_boleto_cobrebemx IS NOT NULL"),
              "3");
    // The folder the README tells the user about, as stored for company 1.
    EXPECT_EQ(Um("SELECT caminho_imagens_cobrebemx FROM kaldo_fin.parametros WHERE codigo_empresa = 1"),
              "/opt/kaldo/cobrebemx");
}

// The README's laser command with the demo's printer mapping (tools/run maps
// the default page printer to PDF files as it maps LPT1): the three Itaú
// titles of note 35106 take their our-numbers and one slip each.
TEST_F(Demo, TheLaserCommandPrintsTheThreeSlipsToTheDemosPrinterFiles) {
    // Takes the printer mapping out of tools/run instead of repeating it, so the test prints to
    // the destination the demo uses. The value stands between single quotes in the shell line.
    const QRegularExpression linha(QStringLiteral(R"re(KALDO_SETTING_VALUE='([^']+)' set_setting 'Software\\Kaldo\\RDprint\\Destinos' PADRAO)re"));
    const QRegularExpressionMatch m = linha.match(ToolsRun());
    ASSERT_TRUE(m.hasMatch()) << "tools/run maps no default printer";
    QTemporaryDir pasta;
    const QString ini = pasta.filePath(QStringLiteral("kaldo.ini"));
    {
        // The block closes the file, and so writes it out, before the program that reads it is
        // started.
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The folder for the printed files is the test's own, and only the default printer is
        // mapped. Both places are filled by one arg call, so a percent sign in the path is not
        // taken for a place holder.
        f.write(QStringLiteral("[Software\\Kaldo\\RDprint]\nPastaArquivos=%1\n[Software\\Kaldo\\RDprint\\Destinos]\nPADRAO=%2\n")
                    .arg(pasta.path(), m.captured(1))
                    .toUtf8());
    }
    // The program finds its settings through this variable, which it inherits from the test. The
    // old value is kept, because the variable belongs to the whole test process.
    const QByteArray antes = qgetenv("KALDO_SETTINGS_FILE");
    qputenv("KALDO_SETTINGS_FILE", ini.toUtf8());
    const std::string titulos = "SELECT t.sequencial_titulo_receber FROM kaldo_fin.relacionamento_titulo_receber r JOIN "
                                "kaldo_fin.titulo_receber t ON t.sequencial_titulo_receber = r.sequencial_titulo_receber "
                                "WHERE r.sequencial_nota_saida = 35106";
    // A picture of the our-numbers before the run, with null written out so that it can be
    // searched for afterwards.
    const std::string numeros = Um("SELECT string_agg(concat(sequencial_titulo_receber, '=', coalesce(numero_titulo_banco, 'null')), ',') "
                                   "FROM kaldo_fin.titulo_receber WHERE sequencial_titulo_receber IN (" + titulos + ")");
    // Takes the numbers away again. A later run would otherwise find the titles numbered, and the
    // check for a missing number would fail.
    Depois("UPDATE kaldo_fin.titulo_receber SET numero_titulo_banco = NULL WHERE sequencial_titulo_receber IN (" + titulos + ")");
    const Saida s = Roda(QStringLiteral("kaldo-gera-boletos"),
                         {QStringLiteral("--db"), QString::fromStdString(DatabaseConninfoAs(Papel(), SenhaDemo())),
                          QStringLiteral("--laser"), QStringLiteral("--notas"), QStringLiteral("35106")});
    // A null QByteArray means the variable was not set, which is different from set but empty. It
    // is restored before the checks, so a failing one cannot leave it changed.
    if (antes.isNull()) qunsetenv("KALDO_SETTINGS_FILE");
    else qputenv("KALDO_SETTINGS_FILE", antes);
    EXPECT_EQ(s.status, 0) << s.erros.toStdString() << s.texto.toStdString();
    EXPECT_NE(numeros.find("=null"), std::string::npos) << numeros;   // not numbered before
    // All three titles must have a number now, while at least one had none before.
    EXPECT_EQ(Um("SELECT count(*) FROM kaldo_fin.titulo_receber WHERE numero_titulo_banco IS NOT NULL AND "
                 "sequencial_titulo_receber IN (" + titulos + ")"),
              "3");
    // The part of the mapping behind its first colon is a file path; its name without folder and
    // extension is the base of the printed files.
    const QString base = QFileInfo(m.captured(1).section(u':', 1)).completeBaseName();
    // The first slip keeps the plain name and the next ones get -2 and -3.
    for (const QString& nome : {base + ".pdf", base + "-2.pdf", base + "-3.pdf"})
        EXPECT_TRUE(QFileInfo(pasta.filePath(nome)).size() > 0) << nome.toStdString();
    // A fourth file would mean that a slip was printed twice or a further title was taken along.
    EXPECT_FALSE(QFileInfo::exists(pasta.filePath(base + "-4.pdf")));
}

// Needs no database: all data of the title is on the command line. The test runs the command and
// then checks that the README shows the same one.
TEST(DemoReadmeBoleto, KaldoBoletoPrintsTheReadmesTitle) {
    const Saida s = Roda(QStringLiteral("kaldo-boleto"),
                         {QStringLiteral("--banco"), QStringLiteral("341"), QStringLiteral("--agencia"), QStringLiteral("0057"),
                          QStringLiteral("--conta"), QStringLiteral("12345"), QStringLiteral("--carteira"), QStringLiteral("109"),
                          QStringLiteral("--nosso-numero"), QStringLiteral("12345678"), QStringLiteral("--vencimento"),
                          QStringLiteral("03/07/2000"), QStringLiteral("--valor"), QStringLiteral("123,45")});
    EXPECT_EQ(s.status, 0) << s.erros.toStdString();
    // A run of exactly 44 digits that begins with the bank's code: three digits and 41 more, with
    // no digit directly before or after.
    EXPECT_TRUE(s.texto.contains(QRegularExpression(QStringLiteral(R"re(\b341\d{41}\b)re")))) << s.texto.toStdString();
    // The shell's line continuations joined, as the shell reads the command.
    EXPECT_TRUE(Corrido(Readme().replace(QStringLiteral("\\\n"), QStringLiteral(" "))).contains(QStringLiteral(
        "build/bin/kaldo-boleto --banco 341 --agencia 0057 --conta 12345 --carteira 109 --nosso-numero 12345678 "
        "--vencimento 03/07/2000 --valor 123,45")));
}

} // namespace

// The demo's Plemarok, Torvanic and Pelgravon invoices as their forms print
// them, against the page models kept with the layouts' goldens.
TEST_F(Demo, ThePlemarokTorvanicAndPelgravonInvoicesPrintTheirPageModels) {
    // One invoice with the function that prints it and the file it is compared with. The three
    // differ in how they print, which previa records, and in whether a time from the database
    // server is on the page.
    struct Caso {
        int empresa, romaneio, nota;
        // Takes the address of the screen's pointer, as the printing functions of the layouts
        // expect it.
        void (*imprime)(TF_Nota_Faturada**);
        bool previa;           // a previewed job per invoice, else one job behind one set-up
        const char* golden;
        // The place is given as it stands in the page model: line, column and pitch.
        const char* hora;      // where the server's clock prints; null: none
    };
    const Caso casos[] = {
        {698, 69801, 69801, Impressao_Nota_Saida_Plemarok, true, "demo_plemarok.txt", "L018 C074 10cpp"},
        {698, 69802, 69804, Impressao_Nota_Saida_Torvanic, true, "demo_torvanic.txt", "L020 C152 20cpp"},
        {6980, 69803, 69806, Impressao_Nota_Saida_Pelgravon, false, "demo_pelgravon.txt", nullptr},
    };
    // Both printer names the forms may use lead to the same queue, and the sink below receives
    // what would go to it.
    WriteSetting(kRDprintDestinos, QStringLiteral("LPT1"), QStringLiteral("fila:demo"));
    WriteSetting(kRDprintDestinos, QStringLiteral("NOTAS_VENDA"), QStringLiteral("fila:demo"));
    // Throws the printed bytes away. The test reads the page model instead, so no printer is
    // needed.
    SetPrinterByteSink([](const TPrinterTarget&, const QByteArray&, const QString&, int) {});
    // The workstation's clock stands still, so a date or time printed from it is the same in each
    // run and can be kept in the golden file.
    SetClockSource([] { return EncodeDate(2025, 1, 14) + EncodeTime(7, 45, 0, 0); });
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.golden);
        // Printing marks the note as printed, so situation and series are put back afterwards.
        Depois("UPDATE kaldo_mat.nota_saida SET situacao = 'G', serie = '1' WHERE sequencial_nota_saida = " +
               std::to_string(c.nota));
        // Run on conn, the session the screens' queries go through, and before the form is
        // created.
        PQclear(PQexec(conn, ("select kaldo_pkg_kaldo.set_empresa(" + std::to_string(c.empresa) + ")").c_str()));
        form = CreateForm<TF_Faturamento>(Application);
        TQuery* r = form->Q_Romaneio;
        r->Close();
        // The handlers are removed before the query is opened again. They belong to the screen's
        // normal query and would react to the single row put in its place.
        r->AfterOpen = nullptr;
        r->AfterScroll = nullptr;
        // Gives the printing code the one load list it needs, whatever its date or class, with the
        // MARCHANT column set to 0.
        r->SQL().SetText(QStringLiteral("SELECT R.*, CAST(0 AS numeric) MARCHANT FROM KALDO_VEN.ROMANEIO R"
                                        " WHERE R.SEQUENCIAL_ROMANEIO = %1").arg(c.romaneio));
        r->Open();
        TQuery* e = form->Q_Empresa;
        e->Close();
        e->AfterScroll = nullptr;
        // The company is a single constant row, so the form works for it without a selection in
        // the combo.
        e->SQL().SetText(QStringLiteral("SELECT CAST(%1 AS numeric) CODIGO_EMPRESA").arg(c.empresa));
        e->Open();
        TF_Nota_Faturada* n = F_Nota_Faturada;
        n->Show();
        // Key 0 is emptied first, because the printing reads its notes from this list and rows of
        // the case before would be printed too.
        LimpaClausulaIn(0);
        // The key goes in as a double, one of the types the list accepts as a number.
        InsereClausulaIn(0, static_cast<double>(c.nota));
        n->clausula_in = QString::number(c.nota);
        n->controla_formulario = 0;   // the stored number
        QString pagina;
        // Expected windows are registered before the printing starts and come in this order: the
        // set-up, and then the preview for the forms that show one.
        ui.ExpectModal<TRDprintSetup>([&](TRDprintSetup& s) { ui.robot.Click(s.B_OK); });
        if (c.previa)
            ui.ExpectModal<TRDprintPreview>([&](TRDprintPreview& p) {
                // The page model is read while the preview is open, from the first print
                // component. The form without a preview uses the second one, which is read after
                // the printing has ended.
                pagina = n->RDprint->Trabalho().Renderizacao();
                ui.robot.Click(p.B_Fechar);
            });
        c.imprime(&F_Nota_Faturada);
        if (!c.previa) pagina = n->RDprint2->Trabalho().Renderizacao();
        // The note must be marked as printed, whichever way the form prints.
        EXPECT_EQ(Um("SELECT situacao FROM kaldo_mat.nota_saida WHERE sequencial_nota_saida = " + std::to_string(c.nota)),
                  "I");
        // The server's clock: its place, not its value (the workstation's is fixed).
        if (c.hora) {
            // The first group keeps the place and the opening quote, and the time follows as
            // hh:mm:ss. The place is escaped, as it goes into the pattern as plain text.
            const QRegularExpression hora(QStringLiteral("(%1 \\[\\] \")\\d\\d:\\d\\d:\\d\\d\"")
                                              .arg(QRegularExpression::escape(QString::fromLatin1(c.hora))));
            // A time that is missing or in another place fails here; otherwise the replacement
            // would quietly do nothing.
            EXPECT_TRUE(pagina.contains(hora)) << pagina.toStdString();
            pagina.replace(hora, QStringLiteral("\\1hh:mm:ss\""));
        }
        QFile f(QStringLiteral(KALDO_SOURCE_DIR "/tests/layouts/outgoing/golden/") + QString::fromLatin1(c.golden));
        // With this variable set the golden file is written instead of compared, so such a run
        // proves nothing about the page. Look at the difference in the file before keeping it.
        if (qEnvironmentVariableIsSet("KALDO_UPDATE_GOLDEN")) {
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(pagina.toUtf8());
        } else {
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << c.golden;
            EXPECT_EQ(QString::fromUtf8(f.readAll()).toStdString(), pagina.toStdString());
        }
        form->Free();
        // The freed form must not stay in the fixture's member, where the next case and TearDown
        // would find it.
        form = nullptr;
    }
    // Clock and sink are global to the process, so both are given back for the tests that follow.
    SetClockSource({});
    SetPrinterByteSink({});
}

// Item 810012 holds pallet 82401; the free pallets for sale are 82402 and
// 82403 without its incubating box, never the blocked chamber's 82404.
TEST_F(Demo, TheItemReservationsOfferTheFreePalletsForSale) {
    // The product's key replaces the parameter as text, because Um sends a statement without
    // parameters.
    QString sql = kaldo::reserva_estoque::SqlPallets();
    sql.replace(QStringLiteral(":SEQUENCIAL_PRODUTO"), QStringLiteral("81002"));
    // Ordered by the oldest production date and then by pallet. The comparison covers the whole
    // list, so a blocked or already reserved pallet that slips in fails the test.
    EXPECT_EQ(Um("SELECT string_agg(id_pallet || ':' || disponivel, ',' ORDER BY menor_data_producao, id_pallet) FROM (" +
                 sql.toStdString() + ") s"),
              "82402:3,82403:4");
    EXPECT_EQ(Um("SELECT id_pallet || ':' || quantidade_reservada FROM kaldo_ven.item_reserva_pallet WHERE sequencial_item_pedido = 810012"),
              "82401:4");
}

// The chain of client 84501 and its distributed order 84501, as the README says.
TEST_F(Demo, TheDistributedChainOrderHoldsWhatTheReadmeSays) {
    // The clients are found through the head office's number they share. Client 84501 matches
    // itself, so it is one of the 52.
    EXPECT_EQ(Um("SELECT count(*) FROM kaldo_fin.cliente c JOIN kaldo_fin.cliente m ON m.codigo_cliente = 84501 "
                 "AND c.cgc_matriz = m.cgc_matriz"),
              "52");
    // A client counts as blocked if no later entry follows its block in the history. Of the whole
    // range only the last client is in that state.
    EXPECT_EQ(Um("SELECT string_agg(DISTINCT h.codigo_cliente::text, ',') FROM kaldo_fin.historico_bloqueio_cliente h "
                 "WHERE h.tipo = 'B' AND h.codigo_cliente BETWEEN 84501 AND 84552 AND NOT EXISTS (SELECT 1 FROM "
                 "kaldo_fin.historico_bloqueio_cliente l WHERE l.codigo_cliente = h.codigo_cliente AND l.data > h.data)"),
              "84552");
    // The three figures are the distribution flag, the number of items that have a distribution
    // row, and the smallest number of stores filled in on an item. An item without such a row
    // would bring the last figure down to 0, so 10 holds for each of the three.
    EXPECT_EQ(Um("SELECT concat(p.distribuicao_rede, '/', count(d.*), '/', min(num_nonnulls(d.codigo_cliente_1, d.codigo_cliente_2, "
                 "d.codigo_cliente_3, d.codigo_cliente_4, d.codigo_cliente_5, d.codigo_cliente_6, d.codigo_cliente_7, "
                 "d.codigo_cliente_8, d.codigo_cliente_9, d.codigo_cliente_10, d.codigo_cliente_11))) FROM kaldo_ven.pedido p "
                 "JOIN kaldo_ven.item_pedido i ON i.sequencial_pedido = p.sequencial_pedido LEFT JOIN "
                 "kaldo_ven.pedido_distribuicao_rede d ON d.sequencial_item_pedido = i.sequencial_item_pedido "
                 "WHERE p.sequencial_pedido = 84501 AND p.codigo_empresa = 1 GROUP BY p.distribuicao_rede"),
              "1/3/10");
}

// ------------------------------------------------------------ the card checkout

// The README's card order cancelled against kaldo-servicos-fake wired as
// tools/run wires it: first with a login the fake refuses (nothing cancelled,
// the link kept), then with the run's own login (the link's payment read, the
// payment voided, the link deleted, the order cancelled).
TEST_F(Demo, CancellingTheCardOrderCallsTheCardCheckoutOfTheServicesFake) {
    // The README must still describe this very order.
    EXPECT_TRUE(Corrido(Readme()).contains(QStringLiteral("cancelling card order 29323 there reads its link's payment")));
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // User and secret are new in every run, so the services fake accepts only what this test wrote
    // into its credentials file.
    const QString usuario = QStringLiteral("kaldo") + QUuid::createUuid().toString(QUuid::Id128).left(6);
    const QString senha = QUuid::createUuid().toString(QUuid::Id128);
    const QString credenciais = dir.filePath(QStringLiteral("credenciais"));
    {
        QFile f(credenciais);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The file is limited to its owner before the secret is written into it.
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        f.write(QStringLiteral("usuario=%1\nsenha=%2\n").arg(usuario, senha).toUtf8());
    }
    QProcess servicos;
    servicos.start(QStringLiteral(KALDO_BIN_DIR "/kaldo-servicos-fake"), {QStringLiteral("--credentials"), credenciais});
    // The program prints its port as the first line, and the test waits for that line, up to 30
    // seconds, before it goes on.
    ASSERT_TRUE(servicos.waitForReadyRead(30000)) << servicos.readAllStandardError().toStdString();
    const QString porta = QString::fromUtf8(servicos.readLine()).trimmed();
    // A first line that is no number gives 0 and stops the test with that line as the message.
    ASSERT_GT(porta.toInt(), 0) << porta.toStdString();

    // tools/run's own statement for the card integration, its psql variables as literals.
    const auto m = QRegularExpression(QStringLiteral(R"re(UPDATE kaldo_mat\.integracao_api SET url = [^;]*'/cielo'[^;]*;)re"))
                       .match(ToolsRun());
    ASSERT_TRUE(m.hasMatch()) << "tools/run does not point the card checkout at the fake";
    // Points the card integration at the fake with the given secret. It is called twice, first
    // with a wrong secret and then with the right one, and sets the address and user again each
    // time.
    auto aponta = [&](const QString& s) {
        QString sql = m.captured(0);
        sql.replace(QStringLiteral(":'porta'"), u'\'' + porta + u'\'');
        sql.replace(QStringLiteral(":'usuario'"), u'\'' + usuario + u'\'');
        // The statement must have no place for the secret, which goes into the settings file.
        EXPECT_FALSE(sql.contains(QStringLiteral(":'senha'"))) << "the client secret stays out of the register";
        Exec(sql.toStdString());
        // The client secret, where tools/run writes it: the installation's settings.
        WriteSetting(QStringLiteral("Software\\Kaldo\\Integracao\\Senha"), QStringLiteral("Api56001"), s);
    };
    // Besides the address, the token and its validity are cleared, as a later test must not go on
    // with a token this fake handed out.
    Depois("UPDATE kaldo_mat.integracao_api SET url = 'https://checkout.example/', usuario = 'demo', senha = NULL, "
           "token = NULL, validade_token = NULL WHERE id_integracao_api = 56001");
    Depois("DELETE FROM kaldo_mat.integracao_log WHERE id_integracao_recurso IN (SELECT id_integracao_recurso "
           "FROM kaldo_mat.integracao_recurso WHERE id_integracao_api = 56001)");
    Depois("DELETE FROM kaldo_ven.historico_transacao_cartao WHERE sequencial_pedido = 29323");
    // Brings the order back to the state the test starts from: sent, with its payment link and not
    // cancelled.
    Depois("UPDATE kaldo_ven.pedido SET situacao = 'E', id_link = 'lnk-29323', url_link = 'https://checkout.example/lnk-29323', "
           "cartao_situacao = 'P', order_number_link = NULL, data_cancelamento = NULL, sequencial_motivo_cancelamento = NULL "
           "WHERE sequencial_pedido = 29323");
    // Cancels the order through the dialog's own methods, without showing it as a modal window.
    // FormShow is called by hand because it is what prepares the dialog, and a reason is chosen
    // before confirming. Returns the error's text, or an empty text when the cancellation went
    // through.
    auto cancela = [&]() -> QString {
        auto* d = CreateForm<TF_DigitacaoPedidoCancelamento>(Application);
        d->pedido = 29323;
        d->FormShow(d);
        d->cmbMotivo->SetKeyValue(Variant(2));
        QString erro;
        try {
            d->btnConfirmarClick(d);
        } catch (const Exception& e) {
            erro = e.Message();
        }
        // Reached with or without an error, since the exception is caught above; each attempt thus
        // works with a new dialog.
        d->Free();
        return erro;
    };
    // Situation, link, card situation and order number in one text. Joining with a null would make
    // the whole text null in PostgreSQL, hence the coalesce on the columns that may be empty.
    const std::string pedido = "SELECT situacao || '|' || coalesce(id_link, '') || '|' || coalesce(cartao_situacao, '') || '|' || "
                               "coalesce(order_number_link, '') FROM kaldo_ven.pedido WHERE sequencial_pedido = 29323";

    aponta(QStringLiteral("outra-senha"));
    const QString recusa = cancela();
    // The message names the step that failed and then the cause, a token that could not be
    // obtained.
    EXPECT_TRUE(recusa.startsWith(QStringLiteral("Erro cancelamento Cielo(ExcluirLinkPagamento) \r"))) << recusa.toStdString();
    EXPECT_TRUE(recusa.contains(QStringLiteral("Falha ao gerar novo token."))) << recusa.toStdString();
    // The refused attempt changed nothing: the order keeps its situation and its link.
    EXPECT_EQ(Um(pedido), "E|lnk-29323|P|");

    aponta(senha);
    const QString feito = cancela();
    EXPECT_TRUE(feito.isEmpty()) << feito.toStdString();
    // Now the order is cancelled, its link is gone, the card situation is C, and the order number
    // read from the payment has been stored.
    EXPECT_EQ(Um(pedido), "C||C|ord-29323");
    // The payment read (authorised), its void and the link's deletion.
    EXPECT_EQ(Um("SELECT string_agg(operacao || status, ',' ORDER BY id_historico_transacao_cartao) "
                 "FROM kaldo_ven.historico_transacao_cartao WHERE sequencial_pedido = 29323"),
              "P7,C5,C5");
    // Both attempts are covered by this query, and only the three calls of the second one appear,
    // in the order they were made: read the payment, void it, delete the link.
    EXPECT_EQ(Um("SELECT string_agg(r.nome_recurso, ',' ORDER BY l.id_integracao_log) FROM kaldo_mat.integracao_log l "
                 "JOIN kaldo_mat.integracao_recurso r ON r.id_integracao_recurso = l.id_integracao_recurso "
                 "WHERE r.id_integracao_api = 56001"),
              "ConsultarPagamentoIDLink,CancelarTransacao,ExcluirLinkPagamento");
    // The program has to answer the request to end by itself, with exit code 0 and within ten
    // seconds.
    servicos.terminate();
    EXPECT_TRUE(servicos.waitForFinished(10000));
    EXPECT_EQ(servicos.exitCode(), 0);
}

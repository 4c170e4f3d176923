// Printing and preview of the centre through the fake document server: the
// server's printer and the merged PDF paths, the closing messages, the
// conference reports (NF-e, NFS-e, DACTE) and the access-key menu.
#include "tests/edoc/EdocFixture.h"

#include "forms/base/U_Preview.h"
#include "platform/print/Report.h"
#include "platform/sys/Shell.h"

// qpdf's headers read this macro, so it has to stand before the include; 4 selects the plain
// std::shared_ptr interface, without the old PointerHolder type.
#define POINTERHOLDER_TRANSITION 4
#include <qpdf/QPDF.hh>

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QUrl>

#include <string>

using namespace vcl;

namespace kaldo::test {
namespace {

// The dialog texts below are matched in full, accents and punctuation included, so a change of
// wording in the form has to be repeated here.
const QString kImpressos = QStringLiteral("Documentos impressos na impressora padrão!");
const QString kNenhum = QStringLiteral("Nenhum Documento Selecionado para ser Impresso!");

// Takes the numbers left out as one string, joined the way the form joins them, for example "1, 2"
// when notes 1 and 2 both stay behind.
QString NaoImpressos(const QString& lista) {
    return QStringLiteral("Os Documentos ") + lista +
           QStringLiteral(" não serão impressos pois não se encontram Autorizados, Cancelados ou Denegados!");
}
// The message for a partly printed selection: the refusal sentence, a carriage return, then the
// note that the rest went out. When nothing was printed the form shows NaoImpressos alone, so the
// two helpers tell these outcomes apart.
QString Outros(const QString& lista) {
    return NaoImpressos(lista) + QStringLiteral("\rOS outros Documentos Selecionados foram impressos!");
}

// The access key of document `id` of model `modelo`.
std::string Chave(int id, const char* modelo = "55") {
    // The format yields 43 digits: state, year and month, CNPJ, model, series 001, a nine-digit
    // number, emission form 1 and an eight-digit code; the appended "0" fills the check-digit
    // place, making 44. The id is both number and code, so Chave(2) holds 000000002, then 1, then
    // 00000002. The emission form digit stays 1 even for rows stored with another form. An id of
    // more than eight digits would lengthen the key.
    char b[64];
    std::snprintf(b, sizeof b, "35261211222333000181%s001%09d1%08d", modelo, id, id);
    return std::string(b) + "0";
}

// qpdf throws when the file is missing or isn't a PDF, which fails the calling test, so a returned
// count also proves that the file could be read.
int PaginasPdf(const QString& arquivo) {
    QPDF pdf;
    // qpdf takes a narrow file name, hence the conversion to the local 8-bit encoding.
    pdf.processFile(arquivo.toLocal8Bit().constData());
    return static_cast<int>(pdf.getAllPages().size());
}

// The texts of every page of a prepared report.
QStringList Textos(TReport* r) {
    // The pages are flattened into one list, so a match doesn't tell which page held it. Tests
    // that care about the page read Pages[i].Texts() directly.
    QStringList out;
    for (const auto& p : r->Document().Pages) out << p.Texts();
    return out;
}

// Common ground for the printing tests: it builds rows in the database, opens the form over them
// and reads back what reached the fake server and the log. Tests set up data first and then ask
// for the form, because the loaders also read the parameters and tick the rows.
class Impressao : public EdocTest {
protected:
    // The base SetUp runs first because the statements below need the database it provides. The
    // tables are emptied so that the fixed ids used by the tests can't collide with rows from an
    // earlier one.
    void SetUp() override {
        EdocTest::SetUp();
        Exec("TRUNCATE kaldo_fis.cte, kaldo_fis.categoria_cte, kaldo_fis.cte_veiculo, kaldo_fis.cte_documento, "
             "kaldo_fis.cte_servico_componente, kaldo_nfe.item_nota, kaldo_fis.mdfe, kaldo_mat.nota_entrada, kaldo_fis.mde_xmlnfe, "
             "kaldo_ven.entidade CASCADE");
        // Category 1 is the default of CTe(); category 2 carries the manual flag, which sends a
        // CT-e in typing to the other conference report.
        Exec("INSERT INTO kaldo_fis.categoria_cte (id_categoria_cte, descricao, documento_manual) VALUES "
             "(1, 'Normal', 0), (2, 'Manual', 1)");
        // The session's company, whose logo the reports load.
        db->Execute(QStringLiteral("SELECT kaldo_pkg_kaldo.set_empresa(1)"));
    }
    // Load list 1001 with one note per situation ("A5" = situation A in
    // emission form 5), ids from 1; all ticked; the settings loaded.
    TF_eDoc* Romaneio(const QStringList& notas, int pdf = 0, int tarja = 0) {
        // pdf chooses between the server's own printer (0) and the merged PDF printed locally (1);
        // tarja turns on the cancelled stamp. Both are written before the form loads its settings
        // further down, otherwise it would work with the old values.
        Exec("UPDATE kaldo_ven.parametros SET imprime_documento_pdf = " + std::to_string(pdf) +
             ", nfe_tarja_cancelada = " + std::to_string(tarja) + " WHERE codigo_empresa = 1");
        AbreRomaneio(static_cast<int>(notas.size()));
        for (int i = 0; i < notas.size(); ++i) {
            const std::string id = std::to_string(i + 1);
            // The first character is the situation and the rest the emission form, with 1 when
            // nothing follows: "P5" gives situation P in form 5, "A" gives A in form 1. The key is
            // rebuilt from the id, so a test can name note 2's key as Chave(2).
            Exec("UPDATE kaldo_nfe.nota_fiscal SET situacao = '" + notas[i].left(1).toStdString() + "', forma_emissao = " +
                 (notas[i].size() > 1 ? notas[i].mid(1).toStdString() : std::string("1")) + ", chave_acesso = '" +
                 Chave(i + 1) + "' WHERE id_nota_fiscal = " + id);
        }
        TF_eDoc* f = Form();
        f->configurarParametrosEDoc(Variant());
        // An empty address would mean that the settings weren't loaded, and the later failures
        // would be hard to read; checking here points at the cause.
        EXPECT_FALSE(f->ServerURL.isEmpty());
        f->b_SelecionarTodosClick(nullptr);
        return f;
    }
    // The requests add up over the whole test and include refused ones, so a test that prints
    // twice has to count both runs or look at the right index.
    QStringList Impressoes() { return fake.Empresa(Empresa().cnpj).impressoes; }
    // Reads the company's state, adds one key and writes it back, so earlier refusals stay in
    // force and several calls build up a list.
    void Recusa(const QString& documento) {
        FakeEdocEmpresa e = fake.Empresa(Empresa().cnpj);
        e.impressaoRecusada << documento;
        fake.SetEmpresa(e);
    }
    QStringList Log() { return Form()->RichProgresso->Lines()->ToStringList(); }
    // A CT-e of company 1: situation, emission form, category, vehicles.
    void CTe(int id, const std::string& situacao, int forma = 1, int categoria = 1) {
        // The id is also the document number, which is why the messages name CT-e by id. The
        // amounts agree with each other: 12 percent of 1234.5 is 148.14. The key uses model 57.
        Exec("INSERT INTO kaldo_fis.cte (id_cte, codigo_empresa, id_categoria_cte, especie, serie, numero_documento, "
             "situacao, forma_emissao, fechado, chave_acesso, valor_prestacao_servico_total, valor_total_carga, "
             "base_icms, perc_icms, valor_icms, valor_receber) VALUES (" + std::to_string(id) + ", 1, " +
             std::to_string(categoria) + ", 'CTe', '1', " + std::to_string(id) + ", '" + situacao + "', " +
             std::to_string(forma) + ", 1, '" + Chave(id, "57") + "', 1234.5, 98765.43, 1234.5, 12, 148.14, 1234.5)");
    }
    // The CTe tab over the given CT-e, all ticked.
    TF_eDoc* AbaCTe(std::initializer_list<int> ids) {
        // The documents are put in the list under key 15 before the form is fetched and the query
        // opened.
        for (int id : ids) Lista(15, id);
        TF_eDoc* f = Form();
        for (int i = 0; i < f->PageControl1->PageCount(); ++i)
            f->PageControl1->Pages(i)->SetTabVisible(f->PageControl1->Pages(i) == f->TabSheetCTe);
        // With the other tabs hidden and this one active, the same imprimeFacade and previewFacade
        // calls used for NF-e act on the CT-e.
        f->PageControl1->SetActivePage(f->TabSheetCTe);
        f->Q_Cte->Open();
        f->configurarParametrosEDoc(Variant());
        EXPECT_FALSE(f->ServerURL.isEmpty());
        f->b_SelecionarTodosClick(nullptr);
        return f;
    }
};

// ---------------------------------------------------------------- NF-e print

struct CasoImpressao {
    // Also the label that PrintTo shows when a case fails.
    const char* nome;
    QStringList notas;
    int pdf;
    // The one dialog expected in the run, compared together with its type.
    QString mensagem;
    TMsgDlgType tipo;
    int pedidos;             // imprime requests
    int arquivosImpressos;   // merged files handed to the print verb
    int conferencia;         // notes put in key 5
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// CasoImpressao; without it a failing case would be shown as raw bytes.
void PrintTo(const CasoImpressao& c, std::ostream* os) { *os << c.nome; }

// Joins the database fixture with the parameter interface, so each case gets a fresh SetUp.
class ImpressaoNFe : public Impressao, public ::testing::WithParamInterface<CasoImpressao> {};

TEST_P(ImpressaoNFe, ByPathSituationAndEmissionForm) {
    const CasoImpressao& c = GetParam();
    TF_eDoc* f = Romaneio(c.notas, c.pdf);
    // The dialog is queued before the call because imprimeFacade shows it while running; Done()
    // then checks that it was used up.
    ui.ExpectMessage(c.tipo, c.mensagem);
    f->imprimeFacade();
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
    const QStringList pedidos = Impressoes();
    EXPECT_EQ(pedidos.size(), c.pedidos) << pedidos.join(u'\n').toStdString();
    for (const QString& p : pedidos) {
        EXPECT_TRUE(p.startsWith(QLatin1String("nfe|ChaveNota="))) << p.toStdString();
        // The two paths differ in the tail of the request: the PDF path asks for a file to
        // download, the other tells the server to print one copy itself.
        EXPECT_TRUE(c.pdf ? p.endsWith(QLatin1String("&url=1&ModoImpressao=PDF"))
                          : p.endsWith(QLatin1String("&ModoImpressao=Impressora&quantidade=1&Url=0")))
            << p.toStdString();
    }
    int impressos = 0;
    for (const auto& s : ui.shellCalls) {
        EXPECT_EQ(s.operation, "print");
        EXPECT_TRUE(QFileInfo(s.file).fileName().contains(QRegularExpression(QStringLiteral("^Danfe\\d{14}\\.pdf$"))))
            << s.file.toStdString();
        EXPECT_TRUE(s.file.startsWith(PrivateTempFolder()));
        // The fake's PDFs count one page per document here, so the merged file must have as many
        // pages as there were requests. Three authorised notes give one file of three pages.
        EXPECT_EQ(PaginasPdf(s.file), c.pedidos);
        ++impressos;
    }
    EXPECT_EQ(impressos, c.arquivosImpressos);
    // On the PDF path each request is followed by one download; at the server's printer nothing is
    // fetched.
    EXPECT_EQ(fake.PdfDownloads(), c.pdf ? c.pedidos : 0);
    EXPECT_EQ(ContaLista(5), c.conferencia);
    // The buttons come back on every path.
    EXPECT_TRUE(f->btnImprime->Enabled());
}

// The expected counts follow the situation and form of each note. In {"A", "D", "A"} note 2 is in
// typing, so two requests go out and the warning names "2". {"P5", "D2"} prints both, since forms
// 5 and 2 don't wait for authorisation. In the last case the typed note goes to key 5 instead of
// being named, so the message is the plain success one.
INSTANTIATE_TEST_SUITE_P(
    Casos, ImpressaoNFe,
    ::testing::Values(
        CasoImpressao{"all authorised at the server's printer", {"A", "A", "A"}, 0, kImpressos, mtInformation, 3, 0, 0},
        CasoImpressao{"one typed note left out", {"A", "D", "A"}, 0, Outros("2"), mtWarning, 2, 0, 0},
        CasoImpressao{"nothing printable", {"D", "P"}, 0, NaoImpressos("1, 2"), mtWarning, 0, 0, 0},
        CasoImpressao{"contingency prints in typing", {"P5", "D2"}, 0, kImpressos, mtInformation, 2, 0, 0},
        CasoImpressao{"denied in normal emission is left out", {"G", "A"}, 0, Outros("1"), mtWarning, 1, 0, 0},
        CasoImpressao{"merged PDF of the authorised", {"A", "A", "A"}, 1, kImpressos, mtInformation, 3, 1, 0},
        CasoImpressao{"PDF path: typed notes to the conference", {"A", "D"}, 1, kImpressos, mtInformation, 1, 1, 1}));

TEST_F(Impressao, TheChosenPrinterAndTheTaxableUnitGoToTheServer) {
    TF_eDoc* f = Romaneio({"A"});
    // The combo has to be filled and the check box set before index 1 can be chosen; the assertion
    // below pins the name, since the request is compared with it.
    f->carregarImpressorasEdoc(f->ComboBoxImpressoras, QString());
    f->CheckUtilizaImpressaoEdoc->SetChecked(true);
    f->ComboBoxImpressoras->SetItemIndex(1);
    ASSERT_EQ(f->ComboBoxImpressoras->Text(), "Faturamento");
    // The commercial unit CX differs from the taxable unit KG, which makes the form send "1"; once
    // both are CX further down, the next print must send "0" and so overwrite the earlier value.
    Exec("INSERT INTO kaldo_nfe.item_nota (id_item_nota, id_nota_fiscal, unidade_medida, unidade_tributavel) VALUES "
         "(11, 1, 'CX', 'KG')");
    ui.ExpectMessage(mtInformation, kImpressos);
    f->imprimeFacade();
    ASSERT_EQ(Impressoes().size(), 1);
    // Base64 of the name, its '+', '/' and '=' percent-encoded.
    EXPECT_TRUE(Impressoes()[0].contains(QStringLiteral("&Impressora=") +
                                         QString::fromLatin1(QUrl::toPercentEncoding(QStringLiteral("Faturamento").toUtf8().toBase64()))))
        << Impressoes()[0].toStdString();
    EXPECT_EQ(fake.Empresa(Empresa().cnpj).imprimirUnidadeTributada, "1");
    Exec("UPDATE kaldo_nfe.item_nota SET unidade_tributavel = 'CX'");
    ui.ExpectMessage(mtInformation, kImpressos);
    f->imprimeFacade();
    EXPECT_EQ(fake.Empresa(Empresa().cnpj).imprimirUnidadeTributada, "0");
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
}

class ImpressaoRecusada : public Impressao, public ::testing::WithParamInterface<int> {};

// Runs once for each print path. Notes 1, 2 and 4 are authorised and note 3 is in typing; the
// server refuses note 2, and the run has to go on to note 4.
TEST_P(ImpressaoRecusada, IsLoggedAndNeverReportedAsPrinted) {
    const int pdf = GetParam();
    TF_eDoc* f = Romaneio({"A", "A", "D", "A"}, pdf);
    Recusa(QString::fromStdString(Chave(2)));
    // Only the note left out is named (the PDF path puts it in key 5 and
    // says nothing): no "printed" message after a refusal.
    if (!pdf) ui.ExpectMessage(mtWarning, NaoImpressos("3"));
    f->imprimeFacade();
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
    const QString log = Log().join(u'\n');
    EXPECT_TRUE(log.contains(QStringLiteral("NF-e 2: "))) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("Documento não encontrado: ") + QString::fromStdString(Chave(2))))
        << log.toStdString();
    if (pdf) {
        // The merged file is still printed, with the pages of notes 1 and 4 only.
        ASSERT_EQ(ui.shellCalls.size(), 1u);
        EXPECT_EQ(PaginasPdf(ui.shellCalls[0].file), 2);
    } else {
        // Notes 1, 2 and 4 were all asked for: a refused request counts as sent.
        EXPECT_EQ(Impressoes().size(), 3);
    }
    // All refused: nothing to say but the log.
    Recusa(QString::fromStdString(Chave(1)));
    Recusa(QString::fromStdString(Chave(4)));
    // Note 3 is authorised as well, otherwise it would be left out again and bring back a warning;
    // now all four are sent and refused. No dialog is queued for this second run.
    Exec("UPDATE kaldo_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal = 3");
    Recusa(QString::fromStdString(Chave(3)));
    // Clears the print call of the first run, so that the empty check at the end speaks of the
    // second run alone.
    ui.shellCalls.clear();
    f->imprimeFacade();
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
    EXPECT_TRUE(ui.shellCalls.empty());
}

INSTANTIATE_TEST_SUITE_P(Caminhos, ImpressaoRecusada, ::testing::Values(0, 1));

// The two notes part ways: note 1 goes to the server as a request, while cancelled note 2 is put
// in key 5 and printed from the form's own report as a one-page job.
TEST_F(Impressao, ACancelledNoteWithTheStampPrintsTheConferenceMarkedCancelled) {
    TF_eDoc* f = Romaneio({"A", "C"}, 0, 1);
    ui.sendPrintJobs = false;
    ui.ExpectMessage(mtInformation, kImpressos);
    f->imprimeFacade();
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
    EXPECT_EQ(Impressoes().size(), 1);
    EXPECT_EQ(ContaLista(5), 1);
    ASSERT_EQ(ui.printJobs.size(), 1u);
    EXPECT_EQ(ui.printJobs[0].title, "DANFE");
    EXPECT_EQ(ui.printJobs[0].pages, 1);
    const QStringList textos = Textos(f->Relatorio);
    EXPECT_TRUE(textos.contains("Documento"));
    // The stamp word takes the place of "Conferência" in the heading, so both the presence of one
    // and the absence of the other are checked.
    EXPECT_TRUE(textos.contains("Cancelado"));
    EXPECT_FALSE(textos.contains("Conferência"));
    // The image is written only when the environment variable names a folder; a normal run leaves
    // no file behind.
    if (const QString dir = qEnvironmentVariable("KALDO_SCREENSHOT_DIR"); !dir.isEmpty()) {
        EXPECT_TRUE(f->Relatorio->PageImage(1, 96).save(QDir(dir).filePath("edoc_nfe_conferencia_cancelado.png")));
    }
}

TEST_F(Impressao, NothingSelectedSaysSoOnEveryKind) {
    TF_eDoc* f = Romaneio({"A"});
    // Romaneio ticks everything, so the selection is undone here to reach the empty case.
    f->b_DesmarcarTodosClick(nullptr);
    ui.ExpectMessage(mtWarning, kNenhum);
    f->imprimeFacade();
    ui.ExpectMessage(mtWarning, kNenhum);
    f->previewFacade();
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
    EXPECT_TRUE(Impressoes().isEmpty());
    EXPECT_TRUE(f->btnPreview->Enabled());
}

// ---------------------------------------------------------------- NF-e preview

TEST_F(Impressao, NFePreviewDownloadsTheAuthorisedAndConferencesTheTyped) {
    TF_eDoc* f = Romaneio({"A", "D", "A"});
    // The body runs while the preview is open, which is the only moment to see the print button
    // disabled and the report still on show. An ASSERT that fails in here leaves the lambda alone,
    // before the click that closes the window.
    ui.ExpectModal<TF_Preview>([&](TF_Preview& p) {
        EXPECT_FALSE(f->btnImprime->Enabled());
        const TReportDocument& doc = f->Relatorio->Document();
        ASSERT_EQ(doc.Pages.size(), 1u);
        const QStringList textos = doc.Pages[0].Texts();
        // The report yields its heading word by word, so each word is looked up on its own rather
        // than as a phrase.
        for (const char* t : {"Documento", "para", "Conferência"}) EXPECT_TRUE(textos.contains(t)) << t;
        ui.robot.Click(p.B_Sair);
    });
    f->previewFacade();
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
    EXPECT_EQ(ContaLista(5), 1);
    ASSERT_EQ(ui.shellCalls.size(), 1u);
    EXPECT_EQ(ui.shellCalls[0].operation, "open");
    // Notes 1 and 3 are downloaded and merged into one file that is opened, not printed; note 2
    // appears only in the conference.
    EXPECT_EQ(PaginasPdf(ui.shellCalls[0].file), 2);
    EXPECT_EQ(fake.PdfDownloads(), 2);
    const QStringList log = Log();
    // The whole log is compared, line by line and letter by letter. Note 2 has no line because
    // nothing is downloaded for it.
    EXPECT_EQ(log, (QStringList{"Buscando documentos eletrônicos...", "Realizando download da NF-e 1 ...",
                                "Realizando download da NF-e 3 ...", "Donwload realizado com sucesso, abrindo arquivo ..."}));
    EXPECT_TRUE(f->btnImprime->Enabled());
}

TEST_F(Impressao, NFePreviewOfACancelledNoteWithoutTheStampIsRefused) {
    TF_eDoc* f = Romaneio({"C"}, 0, 0);
    // With the stamp off a cancelled note has no preview at all: the warning is the only window
    // expected.
    ui.ExpectMessage(mtWarning, QStringLiteral("ATENÇÃO! Somente é permitido visualizar uma nota que não esteja cancelada!"));
    f->previewFacade();
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
}

TEST_F(Impressao, NFePreviewOfACancelledNoteWithTheStampIsMarkedCancelled) {
    TF_eDoc* f = Romaneio({"C"}, 0, 1);
    ui.ExpectModal<TF_Preview>([&](TF_Preview& p) {
        const QStringList textos = Textos(f->Relatorio);
        EXPECT_TRUE(textos.contains("Cancelado"));
        // "para" belongs to the heading of the ordinary conference, so its absence shows that the
        // cancelled heading replaced it entirely.
        EXPECT_FALSE(textos.contains("para"));
        ui.robot.Click(p.B_Sair);
    });
    f->previewFacade();
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
}

// ---------------------------------------------------------------- CT-e

TEST_F(Impressao, ThreeCTeOneInTypingPrintTwoAndNameTheThird) {
    CTe(701, "A");
    CTe(702, "D");
    CTe(703, "C");
    TF_eDoc* f = AbaCTe({701, 702, 703});
    // 701 is authorised and 703 cancelled, so both print; only 702, still in typing, is named.
    ui.ExpectMessage(mtWarning, Outros("702"));
    f->imprimeFacade();
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
    const QStringList pedidos = Impressoes();
    ASSERT_EQ(pedidos.size(), 2);
    // The CT-e request has its own parameters, order and letter case, different from the NF-e one,
    // and is compared whole. The printer name is empty because none was chosen.
    EXPECT_EQ(pedidos[0], QStringLiteral("cte|ChaveNota=") + QString::fromStdString(Chave(701, "57")) +
                              QStringLiteral("&Url=2&Impressora=&ModoImpressao=impressora&quantidade=1"));
    // A server exception stops the run with its message.
    Recusa(QString::fromStdString(Chave(701, "57")));
    // A refusal is handled differently from NF-e, where it is logged and the run continues: here
    // the exception reaches the caller. The button must be enabled again even then.
    EXPECT_THROW(f->imprimeFacade(), Exception);
    EXPECT_TRUE(f->btnImprime->Enabled());
}

// Four CT-e take three routes: 801 and 804 are downloaded and merged, 802 goes to the conference
// under key 5, and 803, of the manual category, to the other report under key 25.
TEST_F(Impressao, CTePreviewKeysFiveAndTwentyFiveAndFSDADownloaded) {
    CTe(801, "A");
    CTe(802, "D");            // regular conference
    CTe(803, "D", 1, 2);      // manual: ppRCT
    CTe(804, "P", 5);         // FS-DA in processing: downloaded
    // 802 gets a tractor (wheel type 03) and a trailer (00), 803 a single truck (01), so every
    // plate and type name found in a report can be traced to its CT-e.
    Exec("INSERT INTO kaldo_fis.cte_veiculo (id_cte_veiculo, id_cte, placa, uf, tipo_rodado, rntrc_proprietario) VALUES "
         "(1, 802, 'AAA1B11', 'MT', '03', '12345678'), (2, 802, 'CCC3D33', 'MT', '00', '12345678'), "
         "(3, 803, 'EEE5F55', 'SP', '01', '87654321')");
    TF_eDoc* f = AbaCTe({801, 802, 803, 804});
    QStringList ordem;
    // The two expectations are queued in the order the windows must appear; each body notes its
    // name in ordem, which is compared after the call.
    ui.ExpectModal<TF_Preview>([&](TF_Preview& p) {
        ordem << "DacteConferencia";
        const QStringList textos = Textos(f->DacteConferencia);
        EXPECT_TRUE(textos.contains("AAA1B11"));
        EXPECT_TRUE(textos.contains("Reboque"));
        EXPECT_TRUE(textos.contains("Cavalo Mecânico"));
        // The plate of 803 must not leak into this report, nor those of 802 into the next one,
        // which proves that each report reads its own key.
        EXPECT_FALSE(textos.contains("EEE5F55"));
        // The 1234.5 stored by CTe(), in Brazilian number format.
        EXPECT_TRUE(textos.contains("1.234,50"));
        ui.robot.Click(p.B_Sair);
    });
    ui.ExpectModal<TF_Preview>([&](TF_Preview& p) {
        ordem << "ppRCT";
        const QStringList textos = Textos(f->ppRCT);
        EXPECT_TRUE(textos.contains("EEE5F55"));
        EXPECT_TRUE(textos.contains("Truck"));
        EXPECT_FALSE(textos.contains("AAA1B11"));
        ui.robot.Click(p.B_Sair);
    });
    f->previewFacade();
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
    EXPECT_EQ(ordem, (QStringList{"DacteConferencia", "ppRCT"}));
    EXPECT_EQ(ContaLista(5), 1);
    EXPECT_EQ(ContaLista(25), 1);
    ASSERT_EQ(ui.shellCalls.size(), 1u);
    EXPECT_TRUE(QFileInfo(ui.shellCalls[0].file).fileName().startsWith("Dactes"));
    EXPECT_EQ(PaginasPdf(ui.shellCalls[0].file), 2);
}

TEST_F(Impressao, TheDacteOfThreeCTeListsEachOnesVehiclesAndLoadsTheLogoOnce) {
    QImage logo(8, 8, QImage::Format_RGB32);
    logo.fill(Qt::red);
    QByteArray png;
    QBuffer b(&png);
    b.open(QIODevice::WriteOnly);
    logo.save(&b, "PNG");
    // The PNG bytes travel as hexadecimal text and decode() turns them back into binary, so no
    // byte needs escaping in the SQL.
    Exec("UPDATE kaldo_fis.empresa SET logotipo = decode('" + png.toHex().toStdString() + "', 'hex') WHERE codigo_empresa = 1");
    for (int id : {901, 902, 903}) CTe(id, "D");
    Exec("INSERT INTO kaldo_fis.cte_veiculo (id_cte_veiculo, id_cte, placa, uf, tipo_rodado) VALUES "
         "(1, 901, 'PLA0901', 'MT', '02'), (2, 902, 'PLA0902', 'SP', '04'), (3, 903, 'PLA0903', 'GO', '06')");
    // One document has only a key, the other only series and number, to cover both ways the report
    // can describe it.
    Exec("INSERT INTO kaldo_fis.cte_documento (id_cte_documento, id_cte, chave_acesso, serie, numero_documento) VALUES "
         "(1, 901, '" + Chave(123) + "', NULL, NULL), (2, 902, NULL, '2', '4567')");
    TF_eDoc* f = AbaCTe({901, 902, 903});
    ui.ExpectModal<TF_Preview>([&](TF_Preview& p) {
        const TReportDocument& doc = f->DacteConferencia->Document();
        // The checks below index three pages, so a wrong count has to stop here.
        ASSERT_EQ(doc.Pages.size(), 3u);
        const char* rodados[] = {"Toco", "VAN", "Outros"};
        for (int i = 0; i < 3; ++i) {
            const QStringList t = doc.Pages[i].Texts();
            EXPECT_TRUE(t.contains(QStringLiteral("PLA090%1").arg(i + 1))) << i;
            EXPECT_TRUE(t.contains(rodados[i])) << i;
            // Each page must also lack the plates of the other two CT-e; a vehicle query that
            // didn't follow the current CT-e would show up here.
            for (int j = 0; j < 3; ++j)
                if (j != i) {
                    EXPECT_FALSE(t.contains(QStringLiteral("PLA090%1").arg(j + 1))) << i << j;
                }
            EXPECT_TRUE(t.contains(QStringLiteral("1/%1").arg(i + 1))) << t.join(u'|').toStdString();
        }
        // numero_documento is NULL for this row, so the 123 after "NF" can only come from the
        // number inside the key.
        EXPECT_TRUE(doc.Pages[0].Texts().contains(QStringLiteral("CHAVE: ") + QString::fromStdString(Chave(123)) +
                                                  QStringLiteral(" NF 123")));
        EXPECT_TRUE(doc.Pages[1].Texts().contains("2/4567"));
        if (const QString dir = qEnvironmentVariable("KALDO_SCREENSHOT_DIR"); !dir.isEmpty()) {
            EXPECT_TRUE(f->DacteConferencia->PageImage(1, 96).save(QDir(dir).filePath("edoc_dacte_conferencia.png")));
        }
        ui.robot.Click(p.B_Sair);
    });
    f->previewFacade();
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
    // Tag 1 marks the logo as loaded; 0 means that it hasn't been read yet.
    EXPECT_EQ(f->ppImageDacte->Tag(), 1);
    EXPECT_FALSE(f->ppImageDacte->Picture().isNull());
    // A second preview keeps the logo read the first time.
    Exec("UPDATE kaldo_fis.empresa SET logotipo = NULL WHERE codigo_empresa = 1");
    // The column is NULL by now, so a second read would leave the picture empty; finding it still
    // filled shows that the first one was kept.
    ui.ExpectModal<TF_Preview>([&](TF_Preview& p) { ui.robot.Click(p.B_Sair); });
    f->previewFacade();
    EXPECT_FALSE(f->ppImageDacte->Picture().isNull());
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
    // A hidden logo is never loaded, though its report prints and the company has one.
    Exec("UPDATE kaldo_fis.empresa SET logotipo = decode('" + png.toHex().toStdString() + "', 'hex') WHERE codigo_empresa = 1");
    for (auto [relatorio, imagem] : {std::pair{f->ppRCT, f->ppImage4}, std::pair{f->ppRelatorio, f->ppImage3}}) {
        SCOPED_TRACE(relatorio->Name().toStdString());
        // The rest means something only if neither picture was loaded by the previews above.
        ASSERT_EQ(imagem->Tag(), 0);
        imagem->SetVisible(false);
        relatorio->Prepare();
        EXPECT_EQ(imagem->Tag(), 0);
        EXPECT_TRUE(imagem->Picture().isNull());
        // Shown again, the next print loads it: the report did run its event.
        imagem->SetVisible(true);
        relatorio->Prepare();
        EXPECT_EQ(imagem->Tag(), 1);
        EXPECT_FALSE(imagem->Picture().isNull());
    }
}

// ---------------------------------------------------------------- MDF-e

class ImpressaoMDFe : public Impressao {
protected:
    // Adds the manifest and lists it under key 16 at once, so Manifesto calls must come before
    // Aba() opens the query. The key uses model 58 and holds the same CNPJ as emitente_cnpj.
    void Manifesto(int id, const std::string& situacao, int forma = 1) {
        Exec("INSERT INTO kaldo_fis.mdfe (id_mdfe, codigo_empresa, numero_mdfe, serie, situacao_mdfe, situacao_fechamento, "
             "forma_emissao, chave_acesso, emitente_cnpj) VALUES (" + std::to_string(id) + ", 1, " + std::to_string(id) +
             ", '1', '" + situacao + "', 'F', " + std::to_string(forma) + ", '" + Chave(id, "58") + "', '11222333000181')");
        Lista(16, id);
    }
    TF_eDoc* Aba() {
        TF_eDoc* f = Form();
        for (int i = 0; i < f->PageControl1->PageCount(); ++i)
            f->PageControl1->Pages(i)->SetTabVisible(f->PageControl1->Pages(i) == f->TabSheetMDFe);
        f->PageControl1->SetActivePage(f->TabSheetMDFe);
        f->Q_MDFe->Open();
        f->configurarParametrosEDoc(Variant());
        EXPECT_FALSE(f->ServerURL.isEmpty());
        // Manifests are ticked through their own routine, not through b_SelecionarTodosClick as on
        // the other tabs used here.
        f->marcarSelecaoMDFe(1);
        return f;
    }
};

TEST_F(ImpressaoMDFe, PreviewAndPrintOfManifests) {
    Manifesto(31, "A");
    Manifesto(32, "D");
    Manifesto(33, "D", 2);   // contingency: printed whatever its situation
    TF_eDoc* f = Aba();
    ui.ExpectMessage(mtWarning, Outros("32"));
    f->previewFacade();
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
    ASSERT_EQ(ui.shellCalls.size(), 1u);
    EXPECT_TRUE(QFileInfo(ui.shellCalls[0].file).fileName().startsWith("MDFe"));
    // 31 is authorised and 33 is in contingency form 2, giving two pages; 32 is the one named in
    // the warning.
    EXPECT_EQ(PaginasPdf(ui.shellCalls[0].file), 2);
    ui.shellCalls.clear();
    ui.ExpectMessage(mtWarning, Outros("32"));
    f->imprimeFacade();
    const QStringList pedidos = Impressoes();
    // Two requests from the preview and two from the print: indexes 0 and 1 end in Url=1, while
    // index 2 is the first one meant for the printer.
    ASSERT_EQ(pedidos.size(), 4);
    EXPECT_EQ(pedidos[0], QStringLiteral("mdfe|ChaveNota=") + QString::fromStdString(Chave(31, "58")) + QStringLiteral("&Url=1"));
    EXPECT_TRUE(pedidos[2].endsWith("&ModoImpressao=Impressora&quantidade=1&Url=0")) << pedidos[2].toStdString();
    // Only typed manifests: the first dialog and nothing opened.
    Exec("UPDATE kaldo_fis.mdfe SET situacao_mdfe = 'D', forma_emissao = 1");
    // Reopening makes the query pick up the changed situation and form, and the rows are ticked
    // again before the preview.
    f->Q_MDFe->Close();
    f->Q_MDFe->Open();
    f->marcarSelecaoMDFe(1);
    ui.ExpectMessage(mtWarning, NaoImpressos("31, 32, 33"));
    f->previewFacade();
    EXPECT_TRUE(ui.shellCalls.empty());
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
}

// ---------------------------------------------------------------- key menu

TEST_F(Impressao, TheKeyMenuCopiesTheKeyOfTheLabelItOpenedOn) {
    Notas(1001, 1, 1, 1, "A");
    Exec("UPDATE kaldo_nfe.nota_fiscal SET chave_acesso = '" + Chave(1) + "'");
    TF_eDoc* f = Form();
    f->Q_NFe->ParamByName(QStringLiteral("id_nota_fiscal")).SetAsInteger(1);
    Exec("UPDATE kaldo.config_kaldo SET codigo_pais_empresa = 5860");
    f->Q_NFe->Open();
    ASSERT_FALSE(f->Q_NFe->IsEmpty());
    EXPECT_EQ(f->DBText4->Caption(), QString::fromStdString(Chave(1)));
    EXPECT_EQ(f->DBText4->PopupMenu(), f->ppChaveAcesso);
    // Sets the label the menu would have been opened on, as a right click does; the menu item has
    // to find its key through that component.
    f->ppChaveAcesso->SetPopupComponent(f->DBText4);
    f->CopiarChaveAcesso1->Click();
    EXPECT_EQ(ui.clipboard, QString::fromStdString(Chave(1)));
    // The DF-e label copies the key it shows.
    Exec("INSERT INTO kaldo_mat.nota_entrada (sequencial_nota_entrada, id_nota_fiscal, chave_acesso_nfe, nota_entrada) "
         "VALUES (1, 1, '" + Chave(77) + "', 77)");
    f->Q_NotasDestinadas->ParamByName(QStringLiteral("id_nota_fiscal")).SetAsInteger(1);
    f->Q_NotasDestinadas->Open();
    f->ppChaveAcesso->SetPopupComponent(f->DBText18);
    f->CopiarChaveAcesso1->Click();
    EXPECT_EQ(ui.clipboard, QString::fromStdString(Chave(77)));
}

TEST_F(Impressao, ExportOfAnImportedDocumentSavesItsXmlOrSaysItIsNotYetAvailable) {
    // The incoming-invoice screen's imported NF-e, on the DF-e tab alone.
    Notas(1001, 1, 1, 1, "A");
    const std::string chave = Chave(77);
    Exec("INSERT INTO kaldo_mat.nota_entrada (sequencial_nota_entrada, id_nota_fiscal, codigo_empresa, chave_acesso_nfe, "
         "nota_entrada) VALUES (1, 1, 1, '" + chave + "', 77)");
    Exec("INSERT INTO kaldo_fis.mde_xmlnfe (id_mde_xmlnfe, chave, codigo_empresa, arquivo_zip_nome, arquivo_xml) VALUES "
         "(1, '" + chave + "', 1, 'NFe77', '<nfeProc>77</nfeProc>')");
    TF_eDoc* f = Form();
    // This identifier tells the form that it was called from the incoming-invoice screen; it is
    // set before documentoImportado() is asked.
    f->vIdentificador = QStringLiteral("Ex_F_Nota_Entrada_Novo");
    for (int i = 0; i < f->PageControl1->PageCount(); ++i)
        f->PageControl1->Pages(i)->SetTabVisible(f->PageControl1->Pages(i) == f->TabSheetDFe);
    f->PageControl1->SetActivePage(f->TabSheetDFe);
    f->Q_NotasDestinadas->ParamByName(QStringLiteral("id_nota_fiscal")).SetAsInteger(1);
    f->Q_NotasDestinadas->Open();
    ASSERT_TRUE(f->documentoImportado());
    const QString arquivo = dir.filePath(QStringLiteral("NFe77.xml"));
    // Answers the save dialog with this path. The second click further down queues no answer,
    // since without an XML no dialog should open.
    ui.ExpectSaveFile(arquivo);
    f->btnExportaClick(nullptr);
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
    EXPECT_EQ(f->SalvarXMLDFe->Filter(), "Xml Files (.xml)|.xml");
    QFile salvo(arquivo);
    ASSERT_TRUE(salvo.open(QIODevice::ReadOnly));
    // The file must hold the stored XML byte for byte, found through the key shared by
    // nota_entrada and mde_xmlnfe.
    EXPECT_EQ(salvo.readAll(), "<nfeProc>77</nfeProc>");
    EXPECT_EQ(Log(), QStringList{"Documento eletrônico salvo na pasta selecionada..."});
    EXPECT_EQ(f->RichProgresso->SelAttributes()->Color(), clGreen);
    // Imported, but the Sefaz has not handed its XML over yet.
    Exec("UPDATE kaldo_fis.mde_xmlnfe SET arquivo_xml = NULL");
    f->btnExportaClick(nullptr);
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
    // Exactly one line is expected, so the message of the first export must have been cleared from
    // the log and not merely followed by this one.
    EXPECT_EQ(Log(), QStringList{"Documento eletrônico ainda não disponibilizado pela Sefaz..."});
    EXPECT_EQ(f->RichProgresso->SelAttributes()->Color(), clRed);
}

} // namespace
} // namespace kaldo::test

// The slip's outputs: layout choice, PDF file and name, preview, printing,
// printer choice, images, and the barcode as printed in the PDF.
#include "boleto/TBoleto.h"
#include "boleto/TgbCobCodBar.h"
#include "boleto/TgbTituloSaida.h"
#include "core/U_KALDO_Arquivos.h"
#include "platform/print/ReportOutput.h"
#include "platform/print/ReportPreview.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/TestUi.h"
#include "tests/boleto/BoletoFixtures.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>

using namespace kaldo;
using namespace vcl;
using vcl::test::TestUi;

namespace {

using namespace kaldo::test;

// PastaTemporaria hands the folder back through its argument; this wrapper makes it usable inside
// expressions. The path ends in a slash, which the tests count on when they append a file name
// straight to it.
QString Temporaria() {
    QString p;
    PastaTemporaria(p);
    return p;
}

// Files of the temporary folder whose names start with `prefixo`.
QStringList Arquivos(const QString& prefixo) {
    // entryList gives bare names, so callers put Temporaria() in front. QDir::Files leaves folders
    // out: the folder that takes a PDF's place in the failure test does not count as a leftover
    // file.
    return QDir(Temporaria()).entryList({prefixo + QStringLiteral("*")}, QDir::Files);
}

void Limpar(const QString& prefixo) {
    for (const QString& f : Arquivos(prefixo)) QFile::remove(Temporaria() + f);
}

// Runs the program directly, without a shell, and returns its standard output. Separate channels
// keep warnings on the error output out of the text the tests parse.
QString Executar(const QString& programa, const QStringList& argumentos) {
    QProcess p;
    p.setProcessChannelMode(QProcess::SeparateChannels);
    p.start(programa, argumentos);
    // A program that cannot be started also makes waitForFinished return false, so it gives the
    // same marker as one still running after 60 seconds. The marker matches none of the expected
    // outputs.
    if (!p.waitForFinished(60000)) return QStringLiteral("<não terminou>");
    return QString::fromUtf8(p.readAllStandardOutput());
}

int Paginas(const QString& pdf) {
    const QString info = Executar(QStringLiteral("pdfinfo"), {pdf});
    for (const QString& l : info.split(u'\n'))
        if (l.startsWith(QLatin1String("Pages:"))) return l.mid(6).trimmed().toInt();
    // -1 cannot be a page count, so a missing pdfinfo or an unreadable PDF fails the comparison.
    // In the good case "Pages:   2" loses its first six characters and trims to 2.
    return -1;
}

struct Saida : ::testing::Test {
    // Declared before the title, so the clock already stands still when the title is built and
    // filled. It supplies the 03052024140509 at the end of the PDF names.
    RelogioFixo relogio{EncodeDate(2024, 5, 3) + EncodeTime(14, 5, 9, 0)};
    TgbTitulo t;
    QStringList mensagens;
    Saida() {
        PreencherSlip(t, QStringLiteral("341"));
        // A run that was cut short may have left files with this prefix, and several tests expect
        // to find none or exactly one.
        Limpar(QStringLiteral("Tit12345678"));
    }
    ~Saida() override {
        Limpar(QStringLiteral("Tit12345678"));
        // The empty source replaces a printer list installed by a test, so that list does not
        // reach the next one.
        SetInstalledPrintersSource({});
    }
};

// Registration decides the layout for bank 399: 0 gives TBoletoSemRegistro, 1 gives TBoleto. Banks
// 104 and 021 keep their own layout with either value.
TEST_F(Saida, EscolheOLayoutPeloBancoEPelaCobranca) {
    const struct {
        const char* banco;
        int registrada;
        const char* layout;
    } casos[] = {
        {"399", 0, "TBoletoSemRegistro"}, {"399", 1, "TBoleto"},    {"104", 0, "TBoleto104"},
        {"104", 1, "TBoleto104"},         {"021", 0, "TBoleto021"}, {"021", 1, "TBoleto021"},
        {"341", 0, "TBoleto"},            {"237", 1, "TBoleto"},
    };
    for (const auto& c : casos) {
        TgbTitulo x;
        PreencherSlip(x, QString::fromLatin1(c.banco));
        x.SetCobrancaRegistrada(c.registrada);
        EXPECT_STREQ(TgbTituloSaida::Layout(x)->ClassName(), c.layout) << c.banco << "/" << c.registrada;
        // The images always use the reference layout.
        EXPECT_STREQ(TgbTituloSaida::LayoutPadrao(x)->ClassName(), "TBoleto");
    }
}

TEST_F(Saida, GerarPDFGravaNaPastaTemporariaComONomeDoRelogio) {
    // The old entry shows that GerarPDF replaces the list instead of adding to it: "antiga" must
    // be gone afterwards.
    mensagens << QStringLiteral("antiga");
    const QString caminho = t.GerarPDF(QStringLiteral("X"), QStringLiteral("A"), mensagens);
    // The name joins Tit, our-number 12345678, document number 4711, the date 03052024 and the
    // time 140509.
    EXPECT_EQ(caminho, Temporaria() + QStringLiteral("Tit12345678471103052024140509.pdf"));
    EXPECT_TRUE(QFileInfo::exists(caminho));
    EXPECT_EQ(Paginas(caminho), 1);
    EXPECT_EQ(mensagens, QStringList{QStringLiteral("Não receber após 30 dias do vencimento")});
    // The same second writes the same file again.
    EXPECT_EQ(t.GerarPDF(QStringLiteral("X"), QStringLiteral("A"), mensagens), caminho);
    EXPECT_EQ(Arquivos(QStringLiteral("Tit12345678")), QStringList{QFileInfo(caminho).fileName()});
}

TEST_F(Saida, BarraNoDocumentoNaoSaiDaPasta) {
    t.SetNumeroDocumento(QStringLiteral("../47/11"));
    const QString caminho = t.GerarPDF(QStringLiteral("X"), QStringLiteral("A"), mensagens);
    EXPECT_EQ(QFileInfo(caminho).absolutePath() + u'/', Temporaria());
    // The two slashes of "../47/11" become dashes. The dots may stay, since without a separator
    // they are ordinary characters of a file name.
    EXPECT_EQ(QFileInfo(caminho).fileName(), QStringLiteral("Tit12345678..-47-1103052024140509.pdf"));
    EXPECT_TRUE(QFileInfo::exists(caminho));
}

TEST_F(Saida, AsQuatroPartesDaoDuasPaginasA4) {
    t.SetImprimeComprovanteEntrega(aSim);
    t.SetImprimeFichaRegistro(tSim);
    const QString caminho = t.GerarPDF(QStringLiteral("X"), QStringLiteral("A"), mensagens);
    EXPECT_EQ(Paginas(caminho), 2);
    // With a page range, pdfinfo prints one size line per page, so two A4 pages give the text "pts
    // (A4)" twice.
    const QString info = Executar(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                                             QStringLiteral("2"), caminho});
    EXPECT_EQ(info.count(QStringLiteral("pts (A4)")), 2) << info.toStdString();
    // One stored picture of the bank's logo for its four images.
    const QString imagens = Executar(QStringLiteral("pdfimages"), {QStringLiteral("-list"), caminho});
    QStringList objetos;
    // pdfimages -list starts with two header lines, which mid(2) drops. Once simplified() has
    // collapsed the padding, field 10 counted from zero is the PDF object number; images that
    // share one stored picture share that number.
    for (const QString& l : imagens.split(u'\n').mid(2))
        if (!l.trimmed().isEmpty()) objetos << l.simplified().section(u' ', 10, 10);
    EXPECT_EQ(objetos.size(), 4);
    objetos.removeDuplicates();
    EXPECT_EQ(objetos.size(), 1);
}

TEST_F(Saida, OperacaoVVisualizaDepoisDoArquivoIImprimeXSoGrava) {
    {
        TestUi ui;
        bool existia = false;
        ui.ExpectModal<TReportPreview>([&](TReportPreview& f) {
            // Looked up while the preview is open, which proves the file was written first. If no
            // preview opened, existia would stay false and the check after the call would fail.
            existia = !Arquivos(QStringLiteral("Tit12345678")).isEmpty();
            EXPECT_EQ(f.Left(), 0);
            EXPECT_EQ(f.Top(), 0);
            EXPECT_EQ(f.Width(), 500);
            EXPECT_EQ(f.Height(), 500);
            EXPECT_EQ(f.Position(), poDesigned);
            EXPECT_EQ(f.Viewer->ZoomSetting(), zsWholePage);
            // The preview is modal, so it has to be closed here for GerarPDF to return.
            EXPECT_TRUE(ui.robot.Click(f.B_Sair).Ok());
        });
        t.GerarPDF(QStringLiteral("V"), QStringLiteral("A"), mensagens);
        EXPECT_TRUE(existia);
        EXPECT_TRUE(ui.printJobs.empty());
    }
    {
        TestUi ui;
        ui.sendPrintJobs = false;
        // The whole word prints just as the bare "I" does in the printer test below.
        t.GerarPDF(QStringLiteral("Imprimir"), QStringLiteral("A"), mensagens);
        ASSERT_EQ(ui.printJobs.size(), 1u);
        EXPECT_EQ(ui.printJobs[0].pages, 1);
        EXPECT_EQ(ui.printJobs[0].title.toStdString(), " Cobrança - 4711  Banco Itaú S.A. - Sacado: José da Conceição");
    }
    {
        TestUi ui;   // nothing may show
        t.GerarPDF(QStringLiteral("X"), QStringLiteral("A"), mensagens);
        EXPECT_TRUE(ui.printJobs.empty());
    }
}

// Origin A leaves the printer name empty. Origin B takes the first printer with PDF in its name,
// whatever the case: "Microsoft Print to pdf" wins over the later "CutePDF Writer".
TEST_F(Saida, OrigemAMantemAImpressoraAsOutrasPegamAPrimeiraPDF) {
    SetInstalledPrintersSource(
        [] { return QStringList{"Laser Sala 2", "Microsoft Print to pdf", "CutePDF Writer"}; });
    TestUi ui;
    ui.sendPrintJobs = false;
    t.GerarPDF(QStringLiteral("I"), QStringLiteral("A"), mensagens);
    t.GerarPDF(QStringLiteral("I"), QStringLiteral("B"), mensagens);
    SetInstalledPrintersSource([] { return QStringList{"Laser Sala 2"}; });
    // An empty origin is not A either, but no installed printer has PDF in its name now, so the
    // name stays empty as with A.
    t.GerarPDF(QStringLiteral("I"), QStringLiteral(""), mensagens);
    ASSERT_EQ(ui.printJobs.size(), 3u);
    EXPECT_EQ(ui.printJobs[0].printerName, QString());
    EXPECT_EQ(ui.printJobs[1].printerName, QStringLiteral("Microsoft Print to pdf"));
    EXPECT_EQ(ui.printJobs[2].printerName, QString());
}

TEST_F(Saida, VisualizarEImprimirPassamPelaInterface) {
    TestUi ui;
    ui.sendPrintJobs = false;
    ui.ExpectModal<TReportPreview>([&](TReportPreview& f) {
        EXPECT_EQ(f.Viewer->PageCount(), 1);
        EXPECT_EQ(f.Width(), 500);
        EXPECT_TRUE(ui.robot.Click(f.B_Sair).Ok());
    });
    t.Visualizar();
    t.Imprimir();
    ASSERT_EQ(ui.printJobs.size(), 1u);
    EXPECT_EQ(ui.printJobs[0].copies, 1);
    // The unregistered layout keeps the engine's own preview window.
    TgbTitulo x;
    PreencherSlip(x, QStringLiteral("399"));
    x.SetCobrancaRegistrada(0);
    ui.ExpectModal<TReportPreview>([&](TReportPreview& f) {
        EXPECT_EQ(f.Position(), poScreenCenter);
        EXPECT_NE(f.Width(), 500);
        EXPECT_TRUE(ui.robot.Click(f.B_Sair).Ok());
    });
    x.Visualizar();
    // Unlike GerarPDF, Visualizar and Imprimir leave no PDF in the temporary folder.
    EXPECT_TRUE(Arquivos(QStringLiteral("Tit")).filter(QStringLiteral("Tit12345678")).isEmpty());
}

TEST_F(Saida, FalhasNaoDeixamArquivoEPropagam) {
    TestUi ui;   // nothing is shown, previewed or printed
    t.SetNossoNumero(QStringLiteral("000"));
    // The preset value shows that a throwing GerarPDF assigns nothing to the caller's variable.
    QString caminho = QStringLiteral("antes");
    try {
        caminho = t.GerarPDF(QStringLiteral("V"), QStringLiteral("A"), mensagens);
        ADD_FAILURE() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message().toStdString(), "Nosso Número em branco ou Inválido (000)!");
    }
    EXPECT_EQ(caminho, QStringLiteral("antes"));
    EXPECT_TRUE(Arquivos(QStringLiteral("Tit000")).isEmpty());
    EXPECT_THROW(t.Imprimir(), Exception);
    EXPECT_TRUE(ui.printJobs.empty());

    TgbTitulo x;
    PreencherSlip(x, QStringLiteral("999"));
    EXPECT_THROW(x.GerarPDF(QStringLiteral("X"), QStringLiteral("A"), mensagens), Exception);
    EXPECT_TRUE(Arquivos(QStringLiteral("Tit12345678")).isEmpty());

    // A file that cannot be written (a folder in its place): the
    // half-written one goes too.
    const QString nome = Temporaria() + QStringLiteral("Tit12345678471103052024140509.pdf");
    // The inner folder keeps the outer one from being empty, so a plain delete cannot clear the
    // way for the PDF.
    ASSERT_TRUE(QDir().mkpath(nome + QStringLiteral("/dentro")));
    // Back to a valid our-number; with "000" the call would throw before it came to writing the
    // file.
    t.SetNossoNumero(QStringLiteral("12345678"));
    caminho = QStringLiteral("antes");
    EXPECT_THROW(caminho = t.GerarPDF(QStringLiteral("X"), QStringLiteral("A"), mensagens), Exception);
    EXPECT_EQ(caminho, QStringLiteral("antes"));
    EXPECT_TRUE(Arquivos(QStringLiteral("Tit12345678")).isEmpty());
    // Limpar removes files and no folders. Left in place, this one would block the same name in
    // later runs, because the clock is fixed.
    QDir(nome).removeRecursively();
}

TEST_F(Saida, ImagensDoBoletoEDaFichaDeCompensacao) {
    const QImage boleto = t.ImagemBoleto();
    // A4 at 96 dpi: 210 mm gives 793.7 and 297 mm gives 1122.5 pixels, rounded to 794 by 1123.
    EXPECT_EQ(boleto.size(), QSize(794, 1123));
    EXPECT_EQ(boleto.format(), QImage::Format_Mono);
    const QImage ficha = t.ImagemFichaCompensacao();
    EXPECT_EQ(ficha.size(), QSize(794, 1123 - 719));
    // The barcode lies in the cut-out: black and white pixels on a row through it.
    int pretos = 0;
    // In pixels this is 18.9 (5 mm) plus 708 minus 720, which is 6.9 and rounds to row 7 of the
    // cut-out.
    const int y = qRound((5 + (367 + 316 + 25) * 25.4 / 96 - 720 * 25.4 / 96) * 96 / 25.4);
    for (int x = 0; x < ficha.width(); ++x) pretos += qGray(ficha.pixel(x, y)) < 128 ? 1 : 0;
    EXPECT_GT(pretos, 100);
}

// The barcode as the PDF prints it, per layout family: rendered at 600 dpi
// in black and white it decodes to the 44 digits, every bar and space is
// within one device pixel of its nominal width, and the text layer carries
// the digitable line.
class BarrasNoPDF : public ::testing::TestWithParam<std::pair<const char*, int>> {};

TEST_P(BarrasNoPDF, DecodificaEMedeCadaBarra) {
    RelogioFixo relogio(EncodeDate(2024, 5, 3) + EncodeTime(14, 5, 9, 0));
    TgbTitulo t;
    PreencherSlip(t, QString::fromLatin1(GetParam().first));
    t.SetCobrancaRegistrada(GetParam().second);
    // Another our-number than the Saida tests use, so the file falls outside the prefix they clear
    // and count. This test removes it itself at the end.
    t.SetNossoNumero(QStringLiteral("87654321"));
    const QString codigo = t.CodigoBarra()->Codigo();
    const QString linha = t.CodigoBarra()->LinhaDigitavel();
    const QString elementos = t.CodigoBarra()->CodificarBarras();
    QStringList m;
    const QString pdf = t.GerarPDF(QStringLiteral("X"), QStringLiteral("A"), m);
    QTemporaryDir dir;
    const QString base = dir.filePath(QStringLiteral("pagina"));
    // -singlefile leaves the page number out of the output name, so the picture is exactly base
    // plus ".pbm".
    Executar(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("600"), QStringLiteral("-mono"),
                                          QStringLiteral("-singlefile"), pdf, base});
    const QString pbm = base + QStringLiteral(".pbm");
    ASSERT_TRUE(QFileInfo::exists(pbm));
    // Disabling all symbologies before enabling i25 keeps a chance reading of another kind out of
    // the output. --raw drops the type prefix, and trimmed() the line end.
    EXPECT_EQ(Executar(QStringLiteral("zbarimg"), {QStringLiteral("--raw"), QStringLiteral("-q"), QStringLiteral("-Sdisable"),
                                                   QStringLiteral("-Si25.enable"), pbm})
                  .trimmed(),
              codigo);
    EXPECT_TRUE(Executar(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).contains(linha));

    // Nominal geometry: the box of the layout's barcode.
    auto layout = TgbTituloSaida::Layout(t);
    const TReportDocument& doc = layout->Prepare();
    const auto barras = doc.FindAll(QStringLiteral("imgCodigoBarras3"));
    // The code begins and ends with a bar, so an odd number of elements n has (n + 1) / 2 bars:
    // 227 elements make 114.
    ASSERT_EQ(barras.size(), static_cast<size_t>(elementos.size() + 1) / 2);
    const QRectF caixa = layout->imgCodigoBarras3->BoundsMm();
    const double esquerda = barras.front()->Rect.left();
    // 405 narrow widths: 4 for the start, 9 for each of the 44 digits (two wide elements of 3,
    // three narrow of 1), 5 for the stop.
    const double unidade = caixa.width() / 405.0;   // mm per narrow element
    const double px = 600.0 / 25.4;
    // The limit is static, so it holds for the rest of the process. The page is about 4960 by 7016
    // pixels, some 139 MB at four bytes a pixel.
    QImageReader::setAllocationLimit(1024);   // an A4 page at 600 dpi
    const QImage imagem(pbm);
    ASSERT_FALSE(imagem.isNull());
    const int y = qRound((barras.front()->Rect.top() + barras.front()->Rect.height() / 2) * px);
    // Runs of one colour from the first black pixel of the code on.
    std::vector<int> corridas;
    // Starts 1 mm left of the first bar, in the white margin, and walks right to the first black
    // pixel.
    int x = qRound((esquerda - 1.0) * px);
    while (qGray(imagem.pixel(x, y)) >= 128) ++x;
    EXPECT_NEAR(x, esquerda * px, 1.0);
    // Runs are stored when the colour changes, so the scan must go past the last bar to close it.
    // The white margin after it is never stored, which keeps runs and elements equal in number.
    const int fim = qRound((esquerda + caixa.width() + 2.0) * px);
    bool preto = true;
    int inicio = x;
    for (; x < fim; ++x) {
        const bool p = qGray(imagem.pixel(x, y)) < 128;
        if (p != preto) {
            corridas.push_back(x - inicio);
            inicio = x;
            preto = p;
        }
    }
    ASSERT_EQ(corridas.size(), static_cast<size_t>(elementos.size()));
    double pior = 0;
    for (qsizetype i = 0; i < elementos.size(); ++i) {
        // '1' marks a wide element of three units, anything else a narrow one of one unit.
        const double nominal = (elementos[i] == u'1' ? 3 : 1) * unidade * px;
        pior = std::max(pior, std::abs(corridas[static_cast<size_t>(i)] - nominal));
        EXPECT_LE(std::abs(corridas[static_cast<size_t>(i)] - nominal), 1.0) << "element " << i;
    }
    RecordProperty("maior_desvio_px", QString::number(pior, 'f', 2).toStdString());
    QFile::remove(pdf);
}

// One bank for each of the four layout classes. The bank code becomes the test name, so a bank can
// appear here once.
INSTANTIATE_TEST_SUITE_P(Familias, BarrasNoPDF,
                         ::testing::Values(std::pair{"341", 1}, std::pair{"104", 1}, std::pair{"021", 1},
                                           std::pair{"399", 0}),
                         [](const auto& info) { return std::string(info.param.first); });

} // namespace

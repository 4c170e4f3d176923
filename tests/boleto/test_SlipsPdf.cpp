// Slips written by the volume writer read, decode and look as those
// of Qt's writer: for each of the four layout families the same extracted
// text, the same 44 barcode digits, pages within anti-aliasing of each other
// at 150 dpi, every font embedded, and a file qpdf finds sound and under
// 40 KB.
#include "boleto/TgbCobCodBar.h"
#include "boleto/TgbTituloSaida.h"
#include "tests/boleto/BoletoFixtures.h"
#include "tests/support/PdfSameness.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTemporaryDir>

using namespace kaldo;
using namespace kaldo::test;
using namespace vcl;

namespace {

class SlipPdf : public ::testing::TestWithParam<std::pair<const char*, int>> {};

TEST_P(SlipPdf, ReadsDecodesAndLooksAsQtsWriter) {
    RelogioFixo relogio(EncodeDate(2024, 5, 3) + EncodeTime(14, 5, 9, 0));
    TgbTitulo t;
    PreencherSlip(t, QString::fromLatin1(GetParam().first));
    t.SetCobrancaRegistrada(GetParam().second);
    t.SetNossoNumero(QStringLiteral("87654321"));
    t.Instrucoes() = QStringList{QStringLiteral("Após o vencimento cobrar R$ 1.234,56 de multa até 10/06/2024")};
    const QString codigo = t.CodigoBarra()->Codigo();
    ASSERT_EQ(codigo.size(), 44);
    auto layout = TgbTituloSaida::Layout(t);
    const TReportDocument& doc = layout->Prepare();
    QTemporaryDir dir;
    ExpectPdfWritersAgree(doc, dir.path());
    const QString qt = dir.filePath(QStringLiteral("qt.pdf"));
    const QString ours = dir.filePath(QStringLiteral("ours.pdf"));
    // E-mailed to the customers: its fonts inside, and still a small file.
    EXPECT_LT(QFileInfo(ours).size(), 40 * 1024);

    const QString text = PdfLayoutText(ours);
    EXPECT_TRUE(text.contains(QStringLiteral("JOSÉ DA CONCEIÇÃO"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("1.234,56")));
    EXPECT_TRUE(text.contains(QStringLiteral("10/05/2024")));
    EXPECT_TRUE(text.contains(t.CodigoBarra()->LinhaDigitavel()));
    // The beneficiary: the unregistered layout follows the name with its
    // CNPJ, with no blank between them; the others print the name alone.
    const bool semRegistro = QLatin1String(GetParam().first) == QLatin1String("399") && GetParam().second == 0;
    EXPECT_EQ(text.contains(QStringLiteral("INDÚSTRIA KALDO LTDACNPJ: 12.345.678/0001-95")), semRegistro) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("INDÚSTRIA KALDO LTDA")));

    EXPECT_EQ(PdfBarcode(ours, dir.path()), codigo);
    EXPECT_EQ(PdfBarcode(qt, dir.path()), codigo);
}

INSTANTIATE_TEST_SUITE_P(Familias, SlipPdf,
                         ::testing::Values(std::pair{"341", 1}, std::pair{"104", 1}, std::pair{"021", 1},
                                           std::pair{"399", 0}),
                         [](const auto& info) { return std::string(info.param.first); });

} // namespace

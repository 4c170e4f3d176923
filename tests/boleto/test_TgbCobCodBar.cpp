#include "boleto/TgbCobCodBar.h"
#include "boleto/TgbRegraBanco.h"
#include "boleto/TgbTitulo.h"
#include "tests/boleto/BoletoFixtures.h"

#include <gtest/gtest.h>

#include <QImage>

using namespace kaldo;

namespace {

// A bank whose free field the test chooses.
QString gCampoLivre;
class RegraCampoLivre : public TgbRegraBanco {
public:
    QString GetNomeBanco() const override { return QStringLiteral("TESTE"); }
    QString CalcularDigitoNossoNumero(const TgbTitulo&) const override { return QStringLiteral("0"); }
    QString GetCampoLivreCodigoBarra(const TgbTitulo&) const override { return gCampoLivre; }
    void FormatarBoleto(const TgbTitulo&, QString&, QString&, QString&, QString&, QString&) const override {}
};

TgbTitulo* TituloDoBancoDeTeste(TgbTitulo& t, const QString& campoLivre) {
    RegistrarClasseBanco(QStringLiteral("TgbBanco996"), [] { return std::make_unique<RegraCampoLivre>(); });
    test::PreencherTituloPadrao(t, QStringLiteral("996"));
    gCampoLivre = campoLivre;
    return &t;
}

QString Mensagem(const std::function<void()>& f) {
    try {
        f();
    } catch (const vcl::Exception& e) {
        return e.Message();
    }
    return QStringLiteral("<nenhuma exceção>");
}

TEST(FatorVencimento, RegraPublicadaDepoisDe9999) {
    const struct { int a, m, d; const char* fator; } casos[] = {
        {2000, 7, 3, "1000"}, {2025, 2, 21, "9999"}, {2025, 2, 22, "1000"}, {2025, 2, 23, "1001"},
        {2026, 12, 16, "1662"}, {1997, 10, 8, "1"}, {2049, 10, 13, "9999"}, {2049, 10, 14, "1000"}};
    for (const auto& c : casos)
        EXPECT_EQ(FatorVencimento(vcl::EncodeDate(c.a, c.m, c.d)).toStdString(), c.fator)
            << c.a << "-" << c.m << "-" << c.d;
    EXPECT_EQ(FatorVencimento(vcl::EncodeDate(2025, 2, 21) + 0.99), QStringLiteral("9999"));
    EXPECT_EQ(FatorVencimento(0), QStringLiteral("0"));
}

TEST(CodigoBarra, CamposDeFatorEValor) {
    TgbTitulo t;
    test::PreencherTituloPadrao(t, QStringLiteral("341"));
    const struct { double venc; const char* fator; } vencs[] = {
        {vcl::EncodeDate(2025, 2, 21), "9999"}, {vcl::EncodeDate(2025, 2, 22), "1000"},
        {vcl::EncodeDate(2026, 12, 16), "1662"}, {0, "0000"}};
    for (const auto& v : vencs) {
        t.SetDataVencimento(v.venc);
        EXPECT_EQ(t.CodigoBarra()->Codigo().mid(5, 4).toStdString(), v.fator);
    }
    t.SetValorDocumento(0);
    EXPECT_EQ(t.CodigoBarra()->Codigo().mid(9, 10), QStringLiteral("0000000000"));
    t.SetValorDocumento(vcl::Currency::FromRaw(12344950));   // 1.234,4950 rounds to 1.234,50
    EXPECT_EQ(t.CodigoBarra()->Codigo().mid(9, 10), QStringLiteral("0000123450"));
    t.SetValorDocumento(vcl::Currency::FromCents(9999999999LL));
    EXPECT_EQ(t.CodigoBarra()->Codigo().mid(9, 10), QStringLiteral("9999999999"));
}

TEST(CodigoBarra, CodigoMalFormadoRecusaNomeandoOBanco) {
    TgbTitulo t;
    test::PreencherTituloPadrao(t, QStringLiteral("341"));
    t.SetValorDocumento(vcl::Currency::FromCents(10000000000LL));
    EXPECT_EQ(Mensagem([&] { t.CodigoBarra(); }),
              QStringLiteral("Valor do documento fora do limite do código de barras do banco 341 "
                             "(de 0,00 a 99.999.999,99)"));
    t.SetValorDocumento(vcl::Currency::FromCents(-1));
    EXPECT_TRUE(Mensagem([&] { t.CodigoBarra(); }).contains(QStringLiteral("banco 341")));
    t.SetValorDocumento(10);
    t.SetDataVencimento(vcl::EncodeDate(1997, 10, 6));
    EXPECT_EQ(Mensagem([&] { t.CodigoBarra(); }),
              QStringLiteral("Vencimento anterior a 07/10/1997 não cabe no código de barras do banco 341"));

    TgbTitulo curto;
    TituloDoBancoDeTeste(curto, QStringLiteral("123"));
    EXPECT_EQ(Mensagem([&] { curto.CodigoBarra(); }),
              QStringLiteral("O campo livre do código de barras do banco 996 deve ter 25 dígitos: \"123\""));
    TgbTitulo letra;
    TituloDoBancoDeTeste(letra, QStringLiteral("000000000000000000000000A"));
    EXPECT_TRUE(Mensagem([&] { letra.CodigoBarra(); }).startsWith(QStringLiteral("O campo livre")));
}

TEST(CodigoBarra, DigitoGeralNuncaZero) {
    // Free fields chosen so that the remainder of the 43 digits is 10, 1, 0 and 2.
    const struct { const char* campo; const char* dv; } casos[] = {
        {"0000000000000000000000002", "1"}, {"0000000000000000000000003", "1"},
        {"0000000000000000000000008", "1"}, {"0000000000000000000000009", "9"}};
    for (const auto& c : casos) {
        TgbTitulo t;
        TituloDoBancoDeTeste(t, QString::fromLatin1(c.campo));
        const QString codigo = t.CodigoBarra()->Codigo();
        EXPECT_EQ(codigo.size(), 44);
        EXPECT_EQ(codigo.mid(4, 1).toStdString(), c.dv) << c.campo;
        EXPECT_EQ(codigo.left(4) + codigo.mid(5), QStringLiteral("996997120000123456") + c.campo);
    }
}

TEST(DigitosVerificadores, Modulo10E11NasBordas) {
    EXPECT_EQ(DigitoModulo10(QStringLiteral("0")), QStringLiteral("0"));      // 10 gives 0
    EXPECT_EQ(DigitoModulo10(QStringLiteral("5")), QStringLiteral("9"));      // 10: digits 1 + 0
    EXPECT_EQ(DigitoModulo10(QStringLiteral("005712345")), QStringLiteral("7"));
    const struct { const char* t; const char* m11; const char* resto; const char* variante; } casos[] = {
        {"0", "0", "0", "1"}, {"6", "0", "1", "0"}, {"5", "1", "10", "1"}, {"2", "7", "4", "7"},
        {"001", "9", "2", "9"}, {"237", "2", "9", "2"}, {"104", "0", "1", "0"}};
    for (const auto& c : casos) {
        const QString t = QString::fromLatin1(c.t);
        EXPECT_EQ(DigitoModulo11(t).toStdString(), c.m11) << c.t;
        EXPECT_EQ(DigitoModulo11(t, 9, true).toStdString(), c.resto) << c.t;
        EXPECT_EQ(DigitoModulo11Variante(t).toStdString(), c.variante) << c.t;
    }
    // base 7: weights 2..7 then 2 again
    EXPECT_EQ(DigitoModulo11(QStringLiteral("10000000"), 7, true), QStringLiteral("3"));
    EXPECT_EQ(DigitoModulo11(QStringLiteral("10000000"), 9, true), QStringLiteral("9"));
    EXPECT_THROW(DigitoModulo10(QStringLiteral("1a")), vcl::EConvertError);
    EXPECT_THROW(DigitoModulo11(QStringLiteral("1 2")), vcl::EConvertError);
    EXPECT_THROW(RestoModulo10Pesos(QStringLiteral("-1")), vcl::EConvertError);
}

TEST(DigitosVerificadores, RemoverZerosEMascaras) {
    EXPECT_EQ(RemoverZerosEsquerda(QStringLiteral("000123")), QStringLiteral("123"));
    EXPECT_EQ(RemoverZerosEsquerda(QStringLiteral("000")), QString());
    EXPECT_EQ(RemoverZerosEsquerda(QStringLiteral("0-12")), QStringLiteral("-12"));
    EXPECT_EQ(RemoverZerosEsquerda(QStringLiteral("A12")), QStringLiteral("12"));
    const QString cnpj = QStringLiteral("!00\\.000\\.000\\/0000\\-00;0; ");
    const QString cpf = QStringLiteral("!000\\.000\\.000\\-00;0; ");
    const QString cep = QStringLiteral("00000-000;0; ");
    EXPECT_EQ(AplicarMascara(cnpj, QStringLiteral("12345678000195")), QStringLiteral("12.345.678/0001-95"));
    EXPECT_EQ(AplicarMascara(cpf, QStringLiteral("12345678909")), QStringLiteral("123.456.789-09"));
    EXPECT_EQ(AplicarMascara(cep, QStringLiteral("01310100")), QStringLiteral("01310-100"));
    EXPECT_EQ(AplicarMascara(cpf, QStringLiteral("345678909")), QStringLiteral("  3.456.789-09"));
}

TEST(LinhaDigitavel, CamposComDigitosDoModulo10) {
    TgbCobCodBar b;
    b.SetCodigo(QStringLiteral("34192100000000123451091234567800057123457000"));
    const QString linha = b.LinhaDigitavel();
    EXPECT_EQ(linha, QStringLiteral("34191.09123 34567.800056 71234.570001 2 10000000012345"));
    EXPECT_EQ(linha.size(), 54);
    EXPECT_EQ(linha.count(u' '), 4);
}

TEST(CodificarBarras, ElementosEImagem) {
    TgbCobCodBar b;
    EXPECT_EQ(b.CodificarBarras(), QStringLiteral("0000100"));
    b.SetCodigo(QStringLiteral("1"));   // read as 01
    EXPECT_EQ(b.CodificarBarras(), QStringLiteral("0000") + QStringLiteral("0100101001") + QStringLiteral("100"));
    b.SetCodigo(QStringLiteral("12"));
    EXPECT_EQ(b.CodificarBarras(), QStringLiteral("0000") + QStringLiteral("1001000011") + QStringLiteral("100"));
    b.SetCodigo(QStringLiteral("1234a"));
    EXPECT_EQ(b.CodificarBarras(), QStringLiteral("Erro"));

    b.SetCodigo(QStringLiteral("34192100000000123451091234567800057123457000"));
    const QString elementos = b.CodificarBarras();
    EXPECT_EQ(elementos.size(), 227);
    const QImage img = b.Imagem();
    EXPECT_EQ(img.width(), 405);
    EXPECT_EQ(img.height(), 50);
    // Each column is the colour of its element: bars black, spaces white.
    int x = 0;
    for (qsizetype i = 0; i < elementos.size(); ++i) {
        const int w = elementos[i] == u'0' ? 1 : 3;
        const QRgb esperado = i % 2 == 0 ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
        for (int k = 0; k < w; ++k, ++x) {
            ASSERT_EQ(img.pixel(x, 0) & 0xFFFFFF, esperado & 0xFFFFFF) << "x=" << x;
            ASSERT_EQ(img.pixel(x, 49) & 0xFFFFFF, esperado & 0xFFFFFF) << "x=" << x;
        }
    }
    EXPECT_EQ(x, 405);
    EXPECT_EQ(qGray(img.pixel(0, 25)), 0);     // first element: a narrow black bar
    EXPECT_EQ(qGray(img.pixel(1, 25)), 255);

    TgbCobCodBar erro;
    erro.SetCodigo(QStringLiteral("12x"));
    const QImage e = erro.Imagem();
    EXPECT_EQ(e.height(), 50);
    EXPECT_EQ(e.width(), 12);
    bool escrito = false;
    for (int yy = 0; yy < e.height() && !escrito; ++yy)
        for (int xx = 0; xx < e.width(); ++xx)
            escrito = escrito || qGray(e.pixel(xx, yy)) < 128;
    EXPECT_TRUE(escrito) << "the word Erro is drawn";
}

} // namespace

#include "boleto/TgbCobranca.h"
#include "boleto/TgbRegraBanco.h"
#include "tests/boleto/BoletoFixtures.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <initializer_list>
#include <utility>

using namespace kaldo;

namespace {

QString Mensagem(const std::function<void()>& f) {
    try {
        f();
    } catch (const vcl::Exception& e) {
        return e.Message();
    }
    return QStringLiteral("<nenhuma exceção>");
}

// The 1-based, inclusive field of a record.
QString Pos(const QString& linha, int ini, int fim) { return linha.mid(ini - 1, fim - ini + 1); }

// A record of `tamanho` blanks with the given texts at 1-based positions.
QString Linha(int tamanho, std::initializer_list<std::pair<int, const char*>> campos) {
    QString l(tamanho, u' ');
    for (const auto& [pos, texto] : campos) {
        const QString t = QString::fromUtf8(texto);
        l.replace(pos - 1, t.size(), t);
    }
    return l.left(tamanho);
}

QByteArray Arquivo(const QStringList& linhas) {
    QByteArray b;
    for (const QString& l : linhas)
        b += l.toLatin1() + "\r\n";
    return b;
}

class Cobranca : public ::testing::Test {
protected:
    QTemporaryDir dir;
    TgbCobranca cob;

    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        cob.SetNomeArquivo(dir.filePath(QStringLiteral("arquivo.rem")));
        cob.SetDataArquivo(vcl::EncodeDate(2024, 5, 15) + vcl::EncodeTime(10, 20, 30, 0));
        cob.SetNumeroArquivo(321);
    }

    // A title of `banco` with its beneficiary, payer and amounts filled.
    TgbTitulo& Adicionar(const QString& banco, const QString& nossoNumero) {
        TgbTitulo t;
        test::PreencherTituloPadrao(t, banco);
        t.SetNossoNumero(nossoNumero);
        t.SetSeuNumero(QStringLiteral("SEU") + nossoNumero);
        t.SetNumeroDocumento(QStringLiteral("NF123"));
        t.SetDataDocumento(vcl::EncodeDate(2024, 4, 30));
        t.Cedente().SetTipoInscricao(tiPessoaJuridica);
        t.Cedente().SetNumeroCPFCGC(QStringLiteral("12345678000195"));
        t.Cedente().SetNome(QStringLiteral("Frigorífico Exemplo Indústria e Comércio Ltda"));
        t.Cedente().ContaBancaria().SetCodigoAgencia(QStringLiteral("57"));
        t.Sacado().SetTipoInscricao(tiPessoaFisica);
        t.Sacado().SetNumeroCPFCGC(QStringLiteral("12345678909"));
        t.Sacado().SetNome(QStringLiteral("João da Conceição"));
        t.Sacado().Endereco().SetRua(QStringLiteral("Rua São Bento"));
        t.Sacado().Endereco().SetComplemento(QStringLiteral("ap 1"));
        t.Sacado().Endereco().SetBairro(QStringLiteral("Centro"));
        t.Sacado().Endereco().SetCEP(QStringLiteral("1310"));
        t.Sacado().Endereco().SetCidade(QStringLiteral("São Paulo"));
        t.Sacado().Endereco().SetEstado(QStringLiteral("S"));
        cob.Titulos().Add(t);
        return *cob.Titulos()[cob.Titulos().Count() - 1];
    }

    QByteArray LerArquivo() const {
        QFile f(cob.NomeArquivo());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<sem arquivo>");
    }
    QStringList Linhas() const {
        const QByteArray b = LerArquivo();
        EXPECT_TRUE(b.endsWith("\r\n"));
        QStringList l = QString::fromLatin1(b).split(QStringLiteral("\r\n"));
        l.removeLast();
        return l;
    }
};

// ---- remittance, banks 341 and 653 ----

TEST_F(Cobranca, Remessa341LinhasSequenciasECampos) {
    Adicionar(QStringLiteral("341"), QStringLiteral("12345678"));
    TgbTitulo& t2 = Adicionar(QStringLiteral("341"), QStringLiteral("87654321"));
    t2.SetTipoOcorrencia(toRemessaProtestar);
    t2.SetEspecieDocumento(edDuplicataMercantialIndicacao);
    t2.SetAceiteDocumento(adSim);
    t2.SetDataDesconto(vcl::EncodeDate(2024, 5, 1));
    t2.SetValorDesconto(vcl::Currency::FromCents(150));
    t2.SetValorMoraJuros(vcl::Currency::FromCents(33));

    ASSERT_TRUE(cob.GerarRemessa());
    EXPECT_EQ(cob.TipoMovimento(), tmRemessa);
    const QByteArray bytes = LerArquivo();
    for (char c : bytes)
        ASSERT_TRUE(static_cast<unsigned char>(c) < 0x80) << "plain ASCII after folding";
    const QStringList l = Linhas();
    ASSERT_EQ(l.size(), 4);
    for (int i = 0; i < l.size(); ++i) {
        EXPECT_EQ(l[i].size(), 400) << i;
        EXPECT_EQ(Pos(l[i], 395, 400), QStringLiteral("%1").arg(i + 1, 6, 10, QLatin1Char('0')));
    }
    const QString& h = l[0];
    EXPECT_EQ(Pos(h, 1, 26), QStringLiteral("01REMESSA01COBRANCA       "));
    EXPECT_EQ(Pos(h, 27, 38), QStringLiteral("0057008901 3").replace(u' ', u'2'));
    EXPECT_EQ(Pos(h, 47, 76), QStringLiteral("FRIGORIFICO EXEMPLO INDUSTRIA "));
    EXPECT_EQ(Pos(h, 77, 100), QStringLiteral("341BANCO ITAU S.A.150524"));

    const QString& d1 = l[1];
    EXPECT_EQ(Pos(d1, 1, 29), QStringLiteral("10212345678000195005700890123"));
    EXPECT_EQ(Pos(d1, 38, 62), QStringLiteral("SEU12345678              "));
    EXPECT_EQ(Pos(d1, 63, 86), QStringLiteral("123456780000000000000109"));
    EXPECT_EQ(Pos(d1, 108, 126), QStringLiteral("I01NF123     100524"));
    EXPECT_EQ(Pos(d1, 127, 156), QStringLiteral("000000012345634100000") + QStringLiteral("05N300424"));
    EXPECT_EQ(Pos(d1, 174, 179), QStringLiteral("000000"));
    EXPECT_EQ(Pos(d1, 219, 264), QStringLiteral("0100012345678909JOAO DA CONCEICAO             "));
    EXPECT_EQ(Pos(d1, 275, 314), QStringLiteral("RUA SAO BENTO  AP 1").leftJustified(40));
    EXPECT_EQ(Pos(d1, 315, 351), QStringLiteral("CENTRO      13100000SAO PAULO       S"));

    const QString& d2 = l[2];
    EXPECT_EQ(Pos(d2, 109, 110), QStringLiteral("09"));
    EXPECT_EQ(Pos(d2, 148, 150), QStringLiteral("01A"));
    EXPECT_EQ(Pos(d2, 161, 192), QStringLiteral("0000000000033010524") + QStringLiteral("0000000000150"));
    EXPECT_EQ(l[3], QStringLiteral("9") + QString(393, u' ') + QStringLiteral("000004"));
}

TEST_F(Cobranca, Remessa653DifereSoNoBancoENoNome) {
    Adicionar(QStringLiteral("341"), QStringLiteral("12345678"));
    ASSERT_TRUE(cob.GerarRemessa());
    const QStringList l341 = Linhas();
    cob.Titulos().Clear();
    Adicionar(QStringLiteral("653"), QStringLiteral("12345678"));
    ASSERT_TRUE(cob.GerarRemessa());
    const QStringList l653 = Linhas();
    ASSERT_EQ(l653.size(), 3);
    EXPECT_EQ(Pos(l653[0], 77, 94), QStringLiteral("653BANCO INDUSVAL "));
    EXPECT_EQ(Pos(l653[1], 140, 142), QStringLiteral("653"));
    QString a = l341[0], b = l653[0];
    EXPECT_EQ(a.remove(76, 18), b.remove(76, 18));
    a = l341[1];
    b = l653[1];
    EXPECT_EQ(a.remove(139, 3), b.remove(139, 3));
    EXPECT_EQ(l341[2], l653[2]);
}

TEST_F(Cobranca, RemessaRecusadaNaoTocaNoArquivo) {
    {
        QFile f(cob.NomeArquivo());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("anterior");
    }
    EXPECT_EQ(Mensagem([&] { cob.GerarRemessa(); }),
              QStringLiteral("Não há títulos para gerar arquivo remessa. A coleção de títulos está vazia"));
    Adicionar(QStringLiteral("341"), QStringLiteral("1")).SetTipoOcorrencia(toRemessaConcederDesconto);
    EXPECT_EQ(Mensagem([&] { cob.GerarRemessa(); }),
              QStringLiteral("Ocorrência inválida em remessa - Nosso número: 1 / Seu número: SEU1"));
    cob.Titulos()[0]->SetTipoOcorrencia(toRemessaRegistrar);
    Adicionar(QStringLiteral("237"), QStringLiteral("2"));
    EXPECT_EQ(Mensagem([&] { cob.GerarRemessa(); }),
              QStringLiteral("Titulo não pertence ao banco 341 - Banco Itaú S.A."));
    EXPECT_EQ(LerArquivo(), QByteArray("anterior"));

    cob.Titulos().Clear();
    Adicionar(QStringLiteral("229"), QStringLiteral("1"));
    EXPECT_EQ(Mensagem([&] { cob.GerarRemessa(); }),
              QStringLiteral("Processamento de arquivos remessa / retorno para o banco 229 não está disponível"));
    cob.Titulos().Clear();
    Adicionar(QStringLiteral("001"), QStringLiteral("1"));
    EXPECT_EQ(Mensagem([&] { cob.GerarRemessa(); }),
              QStringLiteral("Geração de arquivo remessa não está disponível para o banco 001 - Banco do Brasil SA"));
    cob.Titulos().Clear();
    Adicionar(QStringLiteral("237"), QStringLiteral("1"));
    EXPECT_FALSE(cob.GerarRemessa());   // a bank without files answers False
    EXPECT_EQ(LerArquivo(), QByteArray("anterior"));
}

TEST(RegrasSemArquivos, MensagensComCodigoENome) {
    TgbCobranca cob;
    QStringList linhas;
    const struct { const char* banco; const char* remessa; const char* retorno; } casos[] = {
        {"001", "Geração de arquivo remessa não está disponível para o banco 001 - Banco do Brasil SA",
         "Processamento de arquivo retorno não está disponível para o banco 001 - Banco do Brasil SA"},
        {"275", "Geração de arquivo remessa não está disponível para o banco 275 - Banco Real S.A.",
         "Processamento de arquivo retorno não está disponível para o banco 275 - Banco Real S.A."},
        {"347", "Geração de arquivo remessa não está disponível para o banco 347 - SUDAMERIS",
         "Processamento de arquivo remessa não está disponível para o banco 347 - SUDAMERIS"},
        {"604", "Geração de arquivo remessa não está disponível para o banco 604 - BANCO INDUSTRIAL DO BRASIL",
         "Processamento de arquivo remessa não está disponível para o banco 604 - BANCO INDUSTRIAL DO BRASIL"},
    };
    for (const auto& c : casos) {
        const auto regra = ProcurarClasseBanco(QStringLiteral("TgbBanco") + QString::fromLatin1(c.banco))();
        EXPECT_EQ(Mensagem([&] { regra->GerarRemessa(cob, linhas); }), QString::fromUtf8(c.remessa));
        EXPECT_EQ(Mensagem([&] { regra->LerRetorno(cob, linhas); }), QString::fromUtf8(c.retorno));
    }
    for (const char* f : {"707", "237", "748", "756", "224", "329", "457", "094"}) {
        const auto regra = ProcurarClasseBanco(QStringLiteral("TgbBanco") + QString::fromLatin1(f))();
        EXPECT_FALSE(regra->GerarRemessa(cob, linhas)) << f;
        EXPECT_FALSE(regra->LerRetorno(cob, linhas)) << f;
    }
}

// ---- remittance, bank 104 ----

TEST_F(Cobranca, Remessa104Cnab240ContagensESegmentos) {
    cob.SetLayoutArquivo(laCNAB240);
    cob.SetTipoMovimento(tmRemessaTeste);
    TgbTitulo& a = Adicionar(QStringLiteral("104"), QStringLiteral("14000000001"));
    a.SetValorMoraJuros(vcl::Currency::FromCents(45));            // interest without a date
    a.SetDataProtesto(a.DataVencimento() + 45);
    a.SetDataBaixa(a.DataVencimento() + 120);
    TgbTitulo& b = Adicionar(QStringLiteral("104"), QStringLiteral("14000000002"));
    b.SetTipoOcorrencia(toRemessaDispensarJuros);
    b.SetValorDesconto(vcl::Currency::FromCents(10));
    b.SetDataDesconto(vcl::EncodeDate(2024, 5, 5));
    b.SetDataProtesto(b.DataVencimento());                          // not after the due date
    TgbTitulo& c = Adicionar(QStringLiteral("104"), QStringLiteral("14000000003"));
    c.SetTipoOcorrencia(toRemessaAlterarNomeEnderecoSacado);
    c.SetEmissaoBoleto(ebBancoEmite);
    c.SetEspecieDocumento(edDuplicataMercantil);

    ASSERT_TRUE(cob.GerarRemessa());
    EXPECT_EQ(cob.TipoMovimento(), tmRemessaTeste);
    const QStringList l = Linhas();
    ASSERT_EQ(l.size(), 2 * 3 + 4);
    for (const QString& x : l)
        EXPECT_EQ(x.size(), 240);

    const QString& h = l[0];
    EXPECT_EQ(Pos(h, 1, 18), QStringLiteral("10400000         2"));
    EXPECT_EQ(Pos(h, 19, 48), QStringLiteral("123456780001950000000001234567"));
    EXPECT_EQ(Pos(h, 53, 72), QStringLiteral("00057") + QStringLiteral("5") + QStringLiteral("000006789012") +
                                  QStringLiteral("3") + DigitoModulo11(QStringLiteral("00057000006789012")));
    EXPECT_EQ(Pos(h, 103, 132), QStringLiteral("CAIXA ECONOMICA FEDERAL").leftJustified(30));
    EXPECT_EQ(Pos(h, 143, 171), QStringLiteral("115052024102030000321") + QStringLiteral("03000000"));
    EXPECT_EQ(Pos(h, 192, 211), QStringLiteral("REMESSA-TESTE").leftJustified(20));

    EXPECT_EQ(Pos(l[1], 1, 18), QStringLiteral("10400011R0100020 2"));
    EXPECT_EQ(Pos(l[1], 184, 199), QStringLiteral("0000032115052024"));

    const QString& p1 = l[2];
    EXPECT_EQ(Pos(p1, 1, 17), QStringLiteral("1040001300001P 01"));
    EXPECT_EQ(Pos(p1, 47, 62), QStringLiteral("14000000001") + QStringLiteral("11122"));
    EXPECT_EQ(Pos(p1, 78, 100), QStringLiteral("10052024000000000123456"));
    EXPECT_EQ(Pos(p1, 107, 117), QStringLiteral("17N30042024"));
    EXPECT_EQ(Pos(p1, 118, 141), QStringLiteral("100000000000000000000045"));
    EXPECT_EQ(Pos(p1, 142, 165), QStringLiteral("0") + QString(23, u'0'));
    EXPECT_EQ(Pos(p1, 221, 229), QStringLiteral("145112009"));
    EXPECT_EQ(Pos(l[3], 1, 18), QStringLiteral("1040001300002Q 011"));

    const QString& p2 = l[4];
    EXPECT_EQ(Pos(p2, 9, 17), QStringLiteral("00003P 31"));
    EXPECT_EQ(Pos(p2, 118, 141), QStringLiteral("4") + QString(23, u'0'));
    EXPECT_EQ(Pos(p2, 142, 165), QStringLiteral("105052024000000000000010"));
    EXPECT_EQ(Pos(p2, 221, 227), QStringLiteral("3002000"));
    const QString& q2 = l[5];
    EXPECT_EQ(Pos(q2, 9, 33), QStringLiteral("00004Q 311000012345678909"));
    EXPECT_EQ(Pos(q2, 34, 73), QStringLiteral("JOAO DA CONCEICAO").leftJustified(40));
    EXPECT_EQ(Pos(q2, 129, 154), QStringLiteral("13100000SAO PAULO       S0"));

    EXPECT_EQ(Pos(l[6], 9, 17), QStringLiteral("00005P 31"));
    EXPECT_EQ(Pos(l[6], 61, 62), QStringLiteral("11"));
    EXPECT_EQ(Pos(l[6], 107, 108), QStringLiteral("02"));
    EXPECT_EQ(Pos(l[7], 9, 14), QStringLiteral("00006Q"));
    EXPECT_EQ(Pos(l[8], 1, 23), QStringLiteral("10400015         000008"));
    EXPECT_EQ(Pos(l[9], 1, 29), QStringLiteral("10499999         000001000010"));
}

TEST_F(Cobranca, Remessa104PrazoQueNaoCabeRecusaOTitulo) {
    cob.SetLayoutArquivo(laCNAB240);
    TgbTitulo& t = Adicionar(QStringLiteral("104"), QStringLiteral("1"));
    t.SetDataProtesto(t.DataVencimento() + 130);
    EXPECT_EQ(Mensagem([&] { cob.GerarRemessa(); }),
              QStringLiteral("Prazo de protesto de 130 dias não cabe no arquivo remessa (máximo de 99 dias) - "
                             "Nosso número: 1 / Seu número: SEU1"));
    t.SetDataProtesto(t.DataVencimento() + 99);
    t.SetDataBaixa(t.DataVencimento() + 1000);
    EXPECT_EQ(Mensagem([&] { cob.GerarRemessa(); }),
              QStringLiteral("Prazo de baixa de 1000 dias não cabe no arquivo remessa (máximo de 999 dias) - "
                             "Nosso número: 1 / Seu número: SEU1"));
    EXPECT_FALSE(QFile::exists(cob.NomeArquivo()));
    t.SetDataBaixa(t.DataVencimento() + 999);
    ASSERT_TRUE(cob.GerarRemessa());
    EXPECT_EQ(Pos(Linhas()[2], 221, 227), QStringLiteral("1991999"));

    t.SetTipoOcorrencia(toRemessaDebitarEmConta);
    EXPECT_EQ(Mensagem([&] { cob.GerarRemessa(); }),
              QStringLiteral("Ocorrência inválida em remessa - Nosso número: 1 / Seu número: SEU1"));
    t.SetTipoOcorrencia(toRemessaRegistrar);
    Adicionar(QStringLiteral("341"), QStringLiteral("2"));
    EXPECT_EQ(Mensagem([&] { cob.GerarRemessa(); }),
              QStringLiteral("O título (Nosso Número: 2) não pertence ao banco 104 (Caixa Econ. Federal)"));

    QFile::remove(cob.NomeArquivo());
    cob.SetLayoutArquivo(laOutro);
    EXPECT_FALSE(cob.GerarRemessa());
    EXPECT_FALSE(QFile::exists(cob.NomeArquivo()));
}

TEST_F(Cobranca, Remessa104Cnab400SoRegistra) {
    TgbTitulo& t = Adicionar(QStringLiteral("104"), QStringLiteral("1234567890"));
    t.SetInstrucoes({QStringLiteral("Nao receber apos vencimento"), QStringLiteral("Protestar em 5 dias")});
    t.SetEspecieDocumento(edFatura);
    t.SetAceiteDocumento(adSim);
    t.SetValorMoraJuros(5);
    ASSERT_TRUE(cob.GerarRemessa());   // laCNAB400 after creation
    const QStringList l = Linhas();
    ASSERT_EQ(l.size(), 3);
    for (const QString& x : l)
        EXPECT_EQ(x.size(), 400);
    EXPECT_EQ(Pos(l[0], 27, 46), QStringLiteral("0057000067890123    "));
    EXPECT_EQ(Pos(l[0], 77, 100), QStringLiteral("104C ECON FEDERAL 150524"));
    EXPECT_EQ(Pos(l[0], 390, 400), QStringLiteral("00321000001"));
    const QString& d = l[1];
    EXPECT_EQ(Pos(d, 63, 73), QStringLiteral("1234567890") + t.CalcularDigitoNossoNumero());
    EXPECT_EQ(Pos(d, 77, 106), QStringLiteral("NAO RECEBER APOS VENCIMENTO  P"));
    EXPECT_EQ(Pos(d, 107, 120), QStringLiteral("0901SEU1234567"));
    EXPECT_EQ(Pos(d, 148, 150), QStringLiteral("09N"));
    EXPECT_EQ(Pos(d, 161, 218), QString(58, u'0'));
    EXPECT_EQ(Pos(d, 235, 274), QStringLiteral("JOAO DA CONCEICAO").leftJustified(40));
    EXPECT_EQ(Pos(d, 390, 400), QStringLiteral("00001000002"));
    EXPECT_EQ(Pos(l[2], 395, 400), QStringLiteral("000003"));

    t.SetTipoOcorrencia(toRemessaBaixar);
    EXPECT_EQ(Mensagem([&] { cob.GerarRemessa(); }),
              QStringLiteral("A remessa CNAB400 do banco 104 só registra títulos. Ocorrência inválida em remessa - "
                             "Nosso número: 1234567890 / Seu número: SEU1234567890"));
}

// ---- amounts that do not fit their field ----

TEST_F(Cobranca, RemessaValorForaDoCampoRecusaOTitulo) {
    using vcl::Currency;
    const QString limite13 = QStringLiteral("99.999.999.999,99");
    const QString limite15 = QStringLiteral("9.999.999.999.999,99");
    const struct {
        const char* banco;
        TLayoutArquivo layout;
        const char* campo;
        std::function<void(TgbTitulo&, Currency)> por;
        long long maiorCentavos;   // the largest amount the field holds
        int linha, ini, fim;       // where an accepted amount lands
    } casos[] = {
        {"341", laCNAB400, "ValorDocumento", [](TgbTitulo& t, Currency v) { t.SetValorDocumento(v); },
         9999999999999LL, 1, 127, 139},
        {"341", laCNAB400, "ValorIOF", [](TgbTitulo& t, Currency v) { t.SetValorIOF(v); }, 9999999999999LL, 1, 193, 205},
        {"653", laCNAB400, "ValorAbatimento", [](TgbTitulo& t, Currency v) { t.SetValorAbatimento(v); },
         9999999999999LL, 1, 206, 218},
        {"104", laCNAB240, "ValorDocumento", [](TgbTitulo& t, Currency v) { t.SetValorDocumento(v); },
         999999999999999LL, 2, 86, 100},
        {"104", laCNAB240, "ValorIOF", [](TgbTitulo& t, Currency v) { t.SetValorIOF(v); }, 999999999999999LL, 2, 166, 180},
        {"104", laCNAB240, "ValorAbatimento", [](TgbTitulo& t, Currency v) { t.SetValorAbatimento(v); },
         999999999999999LL, 2, 181, 195},
        {"104", laCNAB400, "ValorDocumento", [](TgbTitulo& t, Currency v) { t.SetValorDocumento(v); },
         9999999999999LL, 1, 127, 139},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.banco) + " " + c.campo);
        cob.Titulos().Clear();
        cob.SetLayoutArquivo(c.layout);
        TgbTitulo& t = Adicionar(QString::fromLatin1(c.banco), QStringLiteral("1"));
        const int digitos = c.fim - c.ini + 1;
        const QString recusa = QStringLiteral("Valor fora do limite do arquivo remessa no campo %1 (de 0,00 a %2) - "
                                              "Nosso número: 1 / Seu número: SEU1")
                                   .arg(QString::fromLatin1(c.campo), digitos == 13 ? limite13 : limite15);
        for (long long centavos : {c.maiorCentavos + 1, -1LL}) {
            QFile::remove(cob.NomeArquivo());
            c.por(t, Currency::FromCents(centavos));
            EXPECT_EQ(Mensagem([&] { cob.GerarRemessa(); }), recusa) << centavos;
            EXPECT_FALSE(QFile::exists(cob.NomeArquivo()));
        }
        for (long long centavos : {c.maiorCentavos, 0LL}) {
            c.por(t, Currency::FromCents(centavos));
            ASSERT_TRUE(cob.GerarRemessa()) << centavos;
            EXPECT_EQ(Pos(Linhas()[c.linha], c.ini, c.fim), QStringLiteral("%1").arg(centavos, digitos, 10, QLatin1Char('0')));
        }
    }
}

// ---- returns ----

QStringList Retorno341(const char* credito2 = "160524") {
    return {
        Linha(400, {{1, "02RETORNO01COBRANCA"}, {47, "  FRIGORIFICO EXEMPLO  "}, {77, "341"},
                    {95, "150570"}, {109, "  123"}}),
        Linha(400, {{1, "10212345678000195"}, {18, "0057"}, {24, "12345"}, {29, "6"}, {38, " SEU-1"},
                    {63, "00001234"}, {83, "109"}, {109, "06"}, {153, "0000000123456"}, {174, "01"},
                    {176, "0000000000250"}, {215, "0000000000001"}, {228, "0000000000002"},
                    {241, "0000000000003"}, {267, "0000000000004"}, {280, "          105"}, {296, "000000"},
                    {325, "JOAO DA SILVA"}}),
        Linha(400, {{1, "4 registro de outro tipo"}}),
        Linha(400, {{1, "1011234567890100057"}, {24, "12345"}, {29, "6"}, {63, "00005678"}, {83, "109"},
                    {109, "34"}, {153, "0000000000100"}, {174, "  "}, {176, "0000000000000"},
                    {215, "0000000000000"}, {228, "0000000000000"}, {241, "0000000000000"},
                    {267, "0000000000000"}, {280, "0000000000000"}, {296, credito2}, {325, "MARIA"}}),
        Linha(400, {{1, "9"}}),
    };
}

TEST_F(Cobranca, Retorno341LeTitulosOcorrenciasEValores) {
    cob.SetNomeArquivo(dir.filePath(QStringLiteral("retorno.ret")));
    {
        QFile f(cob.NomeArquivo());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Arquivo(Retorno341()));
    }
    ASSERT_TRUE(cob.LerRetorno());
    EXPECT_EQ(cob.LayoutArquivo(), laCNAB400);
    EXPECT_EQ(cob.TipoMovimento(), tmRetorno);
    EXPECT_EQ(cob.NumeroArquivo(), 123);
    EXPECT_EQ(cob.DataArquivo(), vcl::EncodeDate(1970, 5, 15));
    ASSERT_EQ(cob.Titulos().Count(), 2);
    const TgbTitulo& a = *cob.Titulos()[0];
    EXPECT_EQ(a.Cedente().TipoInscricao(), tiPessoaJuridica);
    EXPECT_EQ(a.Cedente().NumeroCPFCGC(), QStringLiteral("12345678000195"));
    EXPECT_EQ(a.Cedente().Nome(), QStringLiteral("FRIGORIFICO EXEMPLO"));
    EXPECT_EQ(a.Cedente().ContaBancaria().Banco().Codigo(), QStringLiteral("341"));
    EXPECT_EQ(a.Cedente().ContaBancaria().CodigoAgencia(), QStringLiteral("0057"));
    EXPECT_EQ(a.Cedente().CodigoCedente(), QStringLiteral("12345"));
    EXPECT_EQ(a.Cedente().DigitoCodigoCedente(), QStringLiteral("6"));
    EXPECT_EQ(a.SeuNumero(), QStringLiteral(" SEU-1").leftJustified(25));
    EXPECT_EQ(a.NossoNumero(), QStringLiteral("00001234"));
    EXPECT_EQ(a.Carteira(), QStringLiteral("109"));
    EXPECT_EQ(a.TipoOcorrencia(), toRetornoLiquidado);
    EXPECT_EQ(a.ValorDocumento(), vcl::Currency::FromCents(123456));
    EXPECT_EQ(a.EspecieDocumento(), edDuplicataMercantil);
    EXPECT_EQ(a.ValorDespesaCobranca(), vcl::Currency::FromCents(250));
    EXPECT_EQ(a.ValorIOF(), vcl::Currency::FromCents(1));
    EXPECT_EQ(a.ValorAbatimento(), vcl::Currency::FromCents(2));
    EXPECT_EQ(a.ValorDesconto(), vcl::Currency::FromCents(3));
    EXPECT_EQ(a.ValorMoraJuros(), vcl::Currency::FromCents(4));
    EXPECT_EQ(a.ValorOutrosCreditos(), vcl::Currency::FromCents(105));
    EXPECT_EQ(a.DataCredito(), 0.0) << "000000 reads as no date";
    EXPECT_EQ(a.Sacado().TipoInscricao(), tiOutro);
    EXPECT_EQ(a.Sacado().Nome(), QStringLiteral("JOAO DA SILVA").leftJustified(30));
    const TgbTitulo& b = *cob.Titulos()[1];
    EXPECT_EQ(b.Cedente().TipoInscricao(), tiPessoaFisica);
    EXPECT_EQ(b.TipoOcorrencia(), toRetornoDespesasProtesto);
    EXPECT_EQ(b.EspecieDocumento(), edOutros);
    EXPECT_EQ(b.DataCredito(), vcl::EncodeDate(2024, 5, 16));
    EXPECT_EQ(b.DataVencimento(), 0.0);
}

TEST_F(Cobranca, Retorno341CampoInvalidoRecusaComLinhaECampo) {
    EXPECT_EQ(Mensagem([&] { cob.LerRetornoDe(Arquivo(Retorno341("310224"))); }),
              QStringLiteral("Arquivo retorno inválido: linha 4, campo DataCredito: \"310224\" não é uma data válida"));
    EXPECT_EQ(cob.Titulos().Count(), 1) << "the titles read before stay";
    QStringList l = Retorno341();
    l[1].replace(152, 13, QStringLiteral("      1234 56"));
    EXPECT_EQ(Mensagem([&] { cob.LerRetornoDe(Arquivo(l)); }),
              QStringLiteral("Arquivo retorno inválido: linha 2, campo ValorDocumento: \"      1234 56\" não é "
                             "um valor válido"));
    EXPECT_EQ(cob.Titulos().Count(), 0);
    l = Retorno341();
    l[3].replace(108, 2, QStringLiteral("x1"));
    EXPECT_TRUE(Mensagem([&] { cob.LerRetornoDe(Arquivo(l)); })
                    .startsWith(QStringLiteral("Arquivo retorno inválido: linha 4, campo TipoOcorrencia")));
    l = Retorno341();
    l[0].replace(94, 6, QStringLiteral("150569"));
    cob.LerRetornoDe(Arquivo(l));
    EXPECT_EQ(cob.DataArquivo(), vcl::EncodeDate(2069, 5, 15));
}

TEST_F(Cobranca, RetornoRecusadoPeloArquivo) {
    cob.SetNomeArquivo(dir.filePath(QStringLiteral("nao-existe.ret")));
    EXPECT_EQ(Mensagem([&] { cob.LerRetorno(); }),
              QStringLiteral("O arquivo %1 não foi localizado").arg(cob.NomeArquivo()));
    cob.Titulos().Add(TgbTitulo());
    EXPECT_FALSE(cob.LerRetornoDe(Arquivo(Retorno341().mid(0, 2))));
    EXPECT_EQ(cob.Titulos().Count(), 0);

    const QString nome = cob.NomeArquivo();
    QStringList l = Retorno341();
    l[0].chop(1);
    EXPECT_EQ(Mensagem([&] { cob.LerRetornoDe(Arquivo(l)); }),
              nome + QStringLiteral(" não é um arquivo de retorno de cobrança com layout CNAB240 ou CNAB400"));
    EXPECT_EQ(cob.LayoutArquivo(), laOutro);
    l[0] = Retorno341()[0] + u' ';
    EXPECT_TRUE(Mensagem([&] { cob.LerRetornoDe(Arquivo(l)); }).endsWith(QStringLiteral("CNAB240 ou CNAB400")));
    l[0] = Linha(400, {{1, "01REMESSA01COBRANCA"}, {77, "341"}});
    EXPECT_EQ(Mensagem([&] { cob.LerRetornoDe(Arquivo(l)); }),
              nome + QStringLiteral(" não é um arquivo de retorno de cobrança com layout CNAB400"));
    l[0] = Linha(400, {{1, "02RETORNO01COBRANCA"}, {77, "999"}});
    EXPECT_EQ(Mensagem([&] { cob.LerRetornoDe(Arquivo(l)); }),
              QStringLiteral("Processamento de arquivos remessa / retorno para o banco 999 não está disponível"));
    l[0] = Linha(240, {{1, "104"}, {143, "1"}});
    EXPECT_EQ(Mensagem([&] { cob.LerRetornoDe(Arquivo(l)); }),
              nome + QStringLiteral(" não é um arquivo de retorno de cobrança com layout CNAB240"));
    EXPECT_EQ(cob.LayoutArquivo(), laCNAB240);

    // A return of bank 653 given to bank 341's routine.
    l = Retorno341();
    l[0].replace(76, 3, QStringLiteral("653"));
    const auto regra341 = ProcurarClasseBanco(QStringLiteral("TgbBanco341"))();
    EXPECT_EQ(Mensagem([&] { regra341->LerRetorno(cob, l); }),
              QStringLiteral("Este não é um retorno de cobrança do banco 341 - Banco Itaú S.A."));
    // 653 reads it through the file's bank code.
    EXPECT_TRUE(cob.LerRetornoDe(Arquivo(l)));
    EXPECT_EQ(cob.Titulos()[0]->Cedente().ContaBancaria().Banco().Codigo(), QStringLiteral("653"));
}

TEST(CarregarLinhas, MarcaDeOrdemEQuebrasDeLinha) {
    EXPECT_EQ(CarregarLinhas("a\r\nb\nc\rd"), (QStringList{"a", "b", "c", "d"}));
    EXPECT_EQ(CarregarLinhas("a\r\n\r\n"), (QStringList{"a", ""}));
    EXPECT_EQ(CarregarLinhas("\xC3\xA7\r\n"), (QStringList{QStringLiteral("Ã§")}));   // no mark: Windows-1252
    EXPECT_EQ(CarregarLinhas("\xEF\xBB\xBF\xC3\xA7"), (QStringList{QStringLiteral("ç")}));
    EXPECT_EQ(CarregarLinhas(QByteArray("\xFF\xFEz\0", 4)), (QStringList{QStringLiteral("z")}));
}

QString HeaderArquivo104() {
    return Linha(240, {{1, "10400000"}, {18, "2"}, {19, "12345678000195"}, {33, "0000000001234567"},
                       {53, "00057"}, {58, "5"}, {59, "000006789012"}, {71, "3"}, {73, " FRIGORIFICO EXEMPLO "},
                       {143, "2"}});
}
QString HeaderLote104() { return Linha(240, {{1, "10400011T01"}, {184, "   00077"}, {192, "15052024"}}); }
QString SegmentoT(const char* nn, const char* ocorrencia) {
    return Linha(240, {{1, "1040001300001T "}, {16, ocorrencia}, {47, nn}, {59, "SEU"}, {74, "10052024"},
                       {82, "000000000123456"}, {133, "1"}, {134, "000012345678909"}, {149, "  JOAO  "},
                       {199, "000000000000250"}, {214, "MOTIVO0001"}});
}
QString SegmentoU(const char* juros, const char* credito) {
    return Linha(240, {{1, "1040001300002U "}, {18, juros}, {33, "000000000000002"}, {48, "000000000000003"},
                       {63, "000000000000004"}, {108, "            500"}, {123, "000000000000006"},
                       {146, credito}});
}

TEST_F(Cobranca, Retorno104Cnab240SegmentosDesconhecidosETSemU) {
    const QStringList l = {
        HeaderArquivo104(),
        HeaderLote104(),
        SegmentoT("0000000001", "06"),
        SegmentoU("000000000000099", "16052024"),
        Linha(240, {{1, "1040001300003Y "}}),                 // a segment this reader does not know
        SegmentoT("0000000002", "02"),                        // T without its U
        SegmentoT("0000000003", "30"),
        SegmentoU("000000000000001", "00000000"),
        Linha(240, {{1, "10400015"}}),
        Linha(240, {{1, "10499999"}}),
    };
    ASSERT_TRUE(cob.LerRetornoDe(Arquivo(l)));
    EXPECT_EQ(cob.LayoutArquivo(), laCNAB240);
    EXPECT_EQ(cob.NumeroArquivo(), 77);
    EXPECT_EQ(cob.DataArquivo(), vcl::EncodeDate(2024, 5, 15));
    ASSERT_EQ(cob.Titulos().Count(), 3);
    const TgbTitulo& a = *cob.Titulos()[0];
    EXPECT_EQ(a.NossoNumero(), QStringLiteral("0000000001"));
    EXPECT_EQ(a.TipoOcorrencia(), toRetornoLiquidado);
    EXPECT_EQ(a.SeuNumero(), QStringLiteral("SEU        "));
    EXPECT_EQ(a.DataVencimento(), vcl::EncodeDate(2024, 5, 10));
    EXPECT_EQ(a.ValorDocumento(), vcl::Currency::FromCents(123456));
    EXPECT_EQ(a.Cedente().TipoInscricao(), tiPessoaJuridica);
    EXPECT_EQ(a.Cedente().CodigoCedente(), QStringLiteral("0000000001234567"));
    EXPECT_EQ(a.Cedente().ContaBancaria().NumeroConta(), QStringLiteral("000006789012"));
    EXPECT_EQ(a.Cedente().ContaBancaria().Banco().Codigo(), QStringLiteral("104"));
    EXPECT_EQ(a.Cedente().Nome(), QStringLiteral("FRIGORIFICO EXEMPLO"));
    EXPECT_EQ(a.Sacado().TipoInscricao(), tiPessoaFisica);
    EXPECT_EQ(a.Sacado().Nome(), QStringLiteral("JOAO"));
    EXPECT_EQ(a.ValorDespesaCobranca(), vcl::Currency::FromCents(250));
    EXPECT_EQ(a.MotivoRejeicaoComando(), QStringLiteral("MOTIVO0001"));
    EXPECT_EQ(a.ValorMoraJuros(), vcl::Currency::FromCents(99));
    EXPECT_EQ(a.ValorOutrasDespesas(), vcl::Currency::FromCents(500));
    EXPECT_EQ(a.ValorOutrosCreditos(), vcl::Currency::FromCents(6));
    EXPECT_EQ(a.DataCredito(), vcl::EncodeDate(2024, 5, 16));

    const TgbTitulo& b = *cob.Titulos()[1];
    EXPECT_EQ(b.NossoNumero(), QStringLiteral("0000000002"));
    EXPECT_EQ(b.TipoOcorrencia(), toRetornoRegistroConfirmado);
    EXPECT_EQ(b.ValorMoraJuros(), vcl::Currency()) << "no values of the title before it";
    EXPECT_EQ(b.ValorOutrasDespesas(), vcl::Currency());
    EXPECT_EQ(b.DataCredito(), 0.0);

    const TgbTitulo& c = *cob.Titulos()[2];
    EXPECT_EQ(c.TipoOcorrencia(), toRetornoRegistroRecusado);
    EXPECT_EQ(c.ValorMoraJuros(), vcl::Currency::FromCents(1));
    EXPECT_EQ(c.DataCredito(), 0.0) << "00000000 reads as no date";
}

TEST_F(Cobranca, Retorno104Cnab240Recusas) {
    // Our own remittance is not a return: position 143 holds 1.
    cob.SetLayoutArquivo(laCNAB240);
    Adicionar(QStringLiteral("104"), QStringLiteral("1"));
    ASSERT_TRUE(cob.GerarRemessa());
    const QString nome = cob.NomeArquivo();
    EXPECT_EQ(Mensagem([&] { cob.LerRetorno(); }),
              nome + QStringLiteral(" não é um arquivo de retorno de cobrança com layout CNAB240"));

    QStringList l = {HeaderArquivo104(), Linha(240, {{1, "10400011R01"}}), SegmentoT("1", "02"),
                     Linha(240, {{1, "10400015"}}), Linha(240, {{1, "10499999"}})};
    EXPECT_EQ(Mensagem([&] { cob.LerRetornoDe(Arquivo(l)); }),
              QStringLiteral("Este não é um lote de retorno de cobrança"));
    l[0].replace(7, 1, u'1');
    EXPECT_EQ(Mensagem([&] { cob.LerRetornoDe(Arquivo(l)); }),
              QStringLiteral("Este não é um registro HEADER válido para arquivo de retorno de cobrança com layout CNAB240"));
    l = {HeaderArquivo104(), HeaderLote104(), SegmentoT("1", "02"), Linha(240, {{1, "10400015"}}),
         Linha(240, {{1, "10499999"}})};
    l[2].replace(73, 8, QStringLiteral("00000000"));
    EXPECT_EQ(cob.LerRetornoDe(Arquivo(l)), true);
    EXPECT_EQ(cob.Titulos()[0]->DataVencimento(), 0.0);
    l[2].replace(81, 15, QString(15, u' '));
    EXPECT_EQ(Mensagem([&] { cob.LerRetornoDe(Arquivo(l)); }),
              QStringLiteral("Arquivo retorno inválido: linha 3, campo ValorDocumento: \"               \" não é "
                             "um valor válido"));

    const auto regra = ProcurarClasseBanco(QStringLiteral("TgbBanco104"))();
    QStringList curto = {QStringLiteral("abc")};
    EXPECT_EQ(Mensagem([&] { regra->LerRetorno(cob, curto); }), QStringLiteral("Tamanho de registro inválido: 3"));
    EXPECT_EQ(cob.LayoutArquivo(), laOutro);
    QStringList vazio;
    EXPECT_EQ(Mensagem([&] { regra->LerRetorno(cob, vazio); }),
              QStringLiteral("O retorno está vazio. Não há dados para processar"));
    QStringList soHeader = {HeaderArquivo104()};
    EXPECT_EQ(Mensagem([&] { regra->LerRetorno(cob, soHeader); }),
              QStringLiteral("Este não é um lote de retorno de cobrança"));
}

TEST_F(Cobranca, RetornoRegistroCurtoRecusaComLinhaETamanho) {
    // A segment T cut before its charge and rejection reason.
    QStringList l = {HeaderArquivo104(), HeaderLote104(), SegmentoT("0000000001", "06"),
                     SegmentoU("000000000000099", "16052024"), SegmentoT("0000000002", "02").left(200),
                     SegmentoU("000000000000001", "16052024"), Linha(240, {{1, "10400015"}}),
                     Linha(240, {{1, "10499999"}})};
    EXPECT_EQ(Mensagem([&] { cob.LerRetornoDe(Arquivo(l)); }),
              QStringLiteral("Arquivo retorno inválido: linha 5 tem 200 caracteres, o registro tem 240; falta o campo "
                             "ValorDespesaCobranca (posições 199 a 213)"));
    EXPECT_EQ(cob.Titulos().Count(), 1) << "the titles read before stay";
    l[5] = l[5].left(145);
    l[4] = SegmentoT("0000000002", "02");
    EXPECT_TRUE(Mensagem([&] { cob.LerRetornoDe(Arquivo(l)); })
                    .startsWith(QStringLiteral("Arquivo retorno inválido: linha 6 tem 145 caracteres, o registro tem 240; "
                                               "falta o campo DataCredito")));
    // Shorter only by blanks that nothing reads: T ends at 223, U at 153.
    l[4] = l[4].left(223);
    l[5] = SegmentoU("000000000000001", "16052024").left(153);
    ASSERT_TRUE(cob.LerRetornoDe(Arquivo(l)));
    ASSERT_EQ(cob.Titulos().Count(), 2);
    EXPECT_EQ(cob.Titulos()[1]->MotivoRejeicaoComando(), QStringLiteral("MOTIVO0001"));
    EXPECT_EQ(cob.Titulos()[1]->DataCredito(), vcl::EncodeDate(2024, 5, 16));

    // CNAB 400 of banks 341 and 653: the payer's name ends at 354.
    QStringList r = Retorno341();
    r[3] = r[3].left(354);
    ASSERT_TRUE(cob.LerRetornoDe(Arquivo(r)));
    EXPECT_EQ(cob.Titulos()[1]->Sacado().Nome(), QStringLiteral("MARIA").leftJustified(30));
    r[3].chop(1);
    EXPECT_TRUE(Mensagem([&] { cob.LerRetornoDe(Arquivo(r)); })
                    .startsWith(QStringLiteral("Arquivo retorno inválido: linha 4 tem 353 caracteres, o registro tem 400; ")));
    EXPECT_EQ(cob.Titulos().Count(), 1);
    r[3] = r[3].left(170);
    EXPECT_EQ(Mensagem([&] { cob.LerRetornoDe(Arquivo(r)); }),
              QStringLiteral("Arquivo retorno inválido: linha 4 tem 170 caracteres, o registro tem 400; falta o campo "
                             "EspecieDocumento (posições 174 a 175)"));
}

TEST_F(Cobranca, Retorno104Cnab400) {
    const QStringList l = {
        Linha(400, {{1, "02RETORNO01COBRANCA"}, {47, "FRIGORIFICO"}, {77, "104"}, {95, "010170"}, {390, "00321"}}),
        Linha(400, {{1, "10112345678909"}, {18, "0057"}, {22, "00006789012"}, {33, "3"}, {38, "SEU-9"},
                    {63, "0000001234"}, {80, "099"}, {107, "09"}, {153, "0000000001000"},
                    {176, "0000000000010"}, {215, "0000000000000"}, {228, "0000000000000"},
                    {241, "0000000000000"}, {267, "0000000000000"}, {280, "  7"}, {294, "020170"},
                    {325, "PAGADOR"}}),
        Linha(400, {{1, "10212345678000195"}, {63, "0000001235"}, {80, "021"}, {153, "0000000002000"},
                    {176, "0000000000000"}, {215, "0000000000000"}, {228, "0000000000000"},
                    {241, "0000000000000"}, {267, "0000000000000"}, {280, "0"}, {294, "000000"}}),
        Linha(400, {{1, "9"}}),
    };
    ASSERT_TRUE(cob.LerRetornoDe(Arquivo(l)));
    EXPECT_EQ(cob.LayoutArquivo(), laCNAB400);
    EXPECT_EQ(cob.NumeroArquivo(), 321);
    EXPECT_EQ(cob.DataArquivo(), vcl::EncodeDate(1970, 1, 1));
    ASSERT_EQ(cob.Titulos().Count(), 2);
    const TgbTitulo& a = *cob.Titulos()[0];
    EXPECT_EQ(a.TipoOcorrencia(), toRetornoRegistroRecusado);
    EXPECT_EQ(a.MotivoRejeicaoComando(), QStringLiteral("099"));
    EXPECT_EQ(a.Cedente().TipoInscricao(), tiPessoaFisica);
    EXPECT_EQ(a.Cedente().Nome(), QStringLiteral("FRIGORIFICO"));
    EXPECT_EQ(a.Cedente().ContaBancaria().NumeroConta(), QStringLiteral("00006789012"));
    EXPECT_EQ(a.NossoNumero(), QStringLiteral("0000001234"));
    EXPECT_EQ(a.Carteira(), QStringLiteral("09"));
    EXPECT_EQ(a.ValorDocumento(), vcl::Currency(10));
    EXPECT_EQ(a.ValorDespesaCobranca(), vcl::Currency::FromCents(10));
    EXPECT_EQ(a.ValorOutrosCreditos(), vcl::Currency::FromCents(7));
    EXPECT_EQ(a.DataCredito(), vcl::EncodeDate(1970, 1, 2));
    EXPECT_EQ(a.Sacado().TipoInscricao(), tiPessoaFisica) << "the payer's inscription is not touched";
    const TgbTitulo& b = *cob.Titulos()[1];
    EXPECT_EQ(b.TipoOcorrencia(), toRetornoLiquidado);
    EXPECT_EQ(b.DataCredito(), 0.0);

    // The file number a remittance writes at 390-394 is where the return has it.
    TgbCobranca rem;
    rem.SetNomeArquivo(dir.filePath(QStringLiteral("r.rem")));
    rem.SetNumeroArquivo(321);
    TgbTitulo t;
    test::PreencherTituloPadrao(t, QStringLiteral("104"));
    rem.Titulos().Add(t);
    ASSERT_TRUE(rem.GerarRemessa());
    QFile f(rem.NomeArquivo());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(Pos(QString::fromLatin1(f.readLine()), 390, 394), Pos(l[0], 390, 394));

    QStringList m = l;
    m[1].replace(79, 3, QStringLiteral("9 9"));
    EXPECT_TRUE(Mensagem([&] { cob.LerRetornoDe(Arquivo(m)); })
                    .startsWith(QStringLiteral("Arquivo retorno inválido: linha 2, campo TipoOcorrencia")));
    m = l;
    m[0].replace(76, 3, QStringLiteral("105"));
    const auto regra = ProcurarClasseBanco(QStringLiteral("TgbBanco104"))();
    EXPECT_EQ(Mensagem([&] { regra->LerRetorno(cob, m); }),
              QStringLiteral("Este não é um retorno de cobrança do banco 104 - Caixa Econ. Federal"));
}

// ---- report ----

TEST(Relatorio, SoOBlocoDoArquivoSemTitulos) {
    TgbCobranca cob;
    cob.SetNomeArquivo(QStringLiteral("/tmp/x.ret"));
    cob.SetNumeroArquivo(12);
    cob.SetDataArquivo(vcl::EncodeDate(2024, 5, 15));
    const QStringList r = cob.GerarRelatorio();
    const QStringList esperado = {QString(80, u'='),
                                  QString(),
                                  QStringLiteral("Nome do arquivo  : /tmp/x.ret"),
                                  QStringLiteral("Número do arquivo: 12"),
                                  QStringLiteral("Data do arquivo  : 15/05/2024"),
                                  QStringLiteral("Layout do arquivo: CNAB400"),
                                  QStringLiteral("Tipo de movimento: Retorno"),
                                  QString(),
                                  QString(80, u'=')};
    EXPECT_EQ(r, esperado);
    cob.SetDataArquivo(vcl::EncodeDate(2024, 5, 15) + vcl::EncodeTime(10, 20, 30, 0));
    cob.SetLayoutArquivo(laOutro);
    cob.SetTipoMovimento(tmRemessaTeste);
    const QStringList r2 = cob.Relatorio();
    EXPECT_EQ(r2[4], QStringLiteral("Data do arquivo  : 15/05/2024 10:20:30"));
    EXPECT_EQ(r2[5], QStringLiteral("Layout do arquivo: Outro"));
    EXPECT_EQ(r2[6], QStringLiteral("Tipo de movimento: Remessa - Teste"));
}

TEST(Relatorio, BlocoDoTitulo) {
    TgbCobranca cob;
    TgbTitulo t;
    test::PreencherTituloPadrao(t, QStringLiteral("341"));
    t.SetTipoOcorrencia(toRetornoLiquidado);
    t.SetSeuNumero(QStringLiteral("S1"));
    t.SetDataCredito(vcl::EncodeDate(2024, 5, 16));
    t.SetValorDespesaCobranca(vcl::Currency::FromCents(250));
    t.SetValorDesconto(vcl::Currency::FromCents(1000));
    t.SetValorMoraJuros(vcl::Currency::FromCents(123));
    t.SetDataMoraJuros(vcl::EncodeDate(2024, 5, 11));
    t.SetValorOutrasDespesas(vcl::Currency::FromCents(1));
    t.SetInstrucoes({QStringLiteral("linha 1"), QStringLiteral("linha 2")});
    t.Cedente().SetTipoInscricao(tiPessoaJuridica);
    t.Cedente().SetNome(QStringLiteral("Empresa"));
    t.Cedente().SetNumeroCPFCGC(QStringLiteral("12345678000195"));
    t.Sacado().SetNome(QStringLiteral("Pessoa"));
    t.Sacado().SetNumeroCPFCGC(QStringLiteral("345678909"));
    t.Sacado().Endereco().SetRua(QStringLiteral("Rua A"));
    t.Sacado().Endereco().SetNumero(QStringLiteral("10"));
    t.Sacado().Endereco().SetCidade(QStringLiteral("Cidade"));
    t.Sacado().Endereco().SetEstado(QStringLiteral("SP"));
    t.Sacado().Endereco().SetCEP(QStringLiteral("01310100"));
    cob.Titulos().Add(t);
    // Not carried by the copy the list keeps: set on the stored title.
    cob.Titulos()[0]->Cedente().ContaBancaria().SetImprimirDigitoBoleto(1);

    const QStringList r = cob.GerarRelatorio();
    const QStringList bloco = r.mid(9);
    const QStringList esperado = {
        QString(),
        QStringLiteral("Tipo ocorrência  : O título foi liquidado"),
        QStringLiteral("Seu número       : S1"),
        QStringLiteral("Nosso número     : 12345678-") + t.CalcularDigitoNossoNumero(),
        QStringLiteral("Carteira         : 109"),
        QStringLiteral("Data vencimento  : 10/05/2024"),
        QStringLiteral("Data crédito     : 16/05/2024"),
        QStringLiteral("Valor documento  : 1.234,56"),
        QStringLiteral("Despesa cobrança : 2,50"),
        QStringLiteral("Valor desconto   : 10,00"),
        QStringLiteral("Juros a partir de: 11/05/2024"),
        QStringLiteral("Valor juros/dia  : 1,23"),
        QStringLiteral("Valor do crédito : 1.223,28"),
        QStringLiteral("CEDENTE"),
        QStringLiteral(" Nome / CNPJ     : Empresa / 12.345.678/0001-95"),
        QStringLiteral(" Banco/Ag./Conta : 341-7 - Banco Itaú S.A. / 1234 / 6789012-3"),
        QStringLiteral(" Código cedente  : 1234567-8"),
        QStringLiteral("SACADO"),
        QStringLiteral(" Nome / CPF      : Pessoa /   3.456.789-09"),
        QStringLiteral(" Endereço        : Rua A 10  -  - Cidade - SP - 01310-100"),
        QStringLiteral("<INSTRUÇÕES>     :"),
        QStringLiteral("linha 1\r\nlinha 2\r\n"),
        QString(),
        QString(80, u'-'),
    };
    EXPECT_EQ(bloco, esperado);

    cob.Titulos()[0]->SetDataDesconto(vcl::EncodeDate(2024, 5, 5));
    cob.Titulos()[0]->SetTipoOcorrencia(toRemessaAlterarNumeroControle);
    const QStringList r2 = cob.GerarRelatorio();
    EXPECT_TRUE(r2.contains(QStringLiteral("Desconto até     : 05/05/2024")));
    EXPECT_TRUE(r2.contains(QStringLiteral("Vr. desconto/dia : 10,00")));
    EXPECT_FALSE(r2.contains(QStringLiteral("Valor desconto   : 10,00")));
    EXPECT_TRUE(r2.contains(QStringLiteral("Tipo ocorrência  : Outra ocorrência não identificada")));
}

} // namespace

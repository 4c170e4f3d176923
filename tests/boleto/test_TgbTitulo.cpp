/*
 * Pins how a boleto title gets its text fields, bank code, bank rules and list copies. A title
 * reaches its rules through the bank code of the account held by its cedente, and that code
 * selects a registered rule class. Each operation is then allowed or refused by Publica before the
 * rule's own method counts. Refusals come back as exceptions whose exact text is compared, except
 * in FormatarBoleto, which leaves its strings alone. Most tests start from PreencherTituloPadrao,
 * which fills a title for a given bank, and then change what they examine.
 */
#include "boleto/TgbRegraBanco.h"
#include "boleto/TgbTitulo.h"
#include "tests/boleto/BoletoFixtures.h"

#include <gtest/gtest.h>

using namespace kaldo;

namespace {

// Returns the text of the vcl::Exception that f throws. When nothing is thrown the marker text
// comes back, so the comparison fails with a readable difference. Other exception types pass
// through and fail the test by themselves.
QString MensagemDe(const std::function<void()>& f) {
    try {
        f();
    } catch (const vcl::Exception& e) {
        return e.Message();
    }
    return QStringLiteral("<nenhuma exceção>");
}

// The text is trimmed first, then each letter is folded to plain upper case or to a blank, then
// cut or filled. The order shows in the ligature case: its blank comes from folding, after the
// trim, so it stays in front and gives " M ".
TEST(AjustarCampo, CortaPreencheEDobraAcentos) {
    const struct {
        const char* texto;
        int tamanho;
        // True keeps the text at the left, so both filling and cutting happen at the right end.
        // False does the reverse: "123456" in 4 places keeps "3456".
        bool esquerda;
        // The fill is folded like the text: 'z' pads as Z and '#' as a blank.
        char16_t fill;
        const char* esperado;
    } casos[] = {
        {"12", 5, false, u'0', "00012"},
        {"123456", 4, false, u'0', "3456"},
        {"A?B", 3, false, u'0', "A B"},
        {"ação", 6, true, u'0', "ACAO00"},
        {"x", 3, false, u'#', "  X"},
        {"ab", 4, true, u'z', "ABZZ"},
        {"  Éç\tÑ  ", 5, true, u' ', "EC N "},
        {"ÅÆØ", 3, false, u'0', "   "},
        {"", 3, true, u' ', "   "},
        {"abcdef", 3, true, u' ', "ABC"},
        // One character in, one out: no upper case longer than its letter.
        {"Straße", 8, true, u' ', "STRA E  "},
        {"maß", 3, false, u'0', "MA "},
        {"\xEF\xAC\x81m", 3, true, u' ', " M "},
    };
    for (const auto& c : casos)
        EXPECT_EQ(AjustarCampo(QString::fromUtf8(c.texto), c.tamanho, c.esquerda, QChar(c.fill)).toStdString(),
                  c.esperado)
            << c.texto;
}

// Numeric codes are trimmed and brought to three digits, keeping the last three of a longer one,
// and a code of zeros counts as none. The digits agree with modulo 11 over weights 4, 3, 2: for
// 237, 8 + 9 + 14 = 31, remainder 9, and 11 - 9 = 2. A result of 10 is written 0, as for 104.
TEST(TgbBanco, CodigoNormalizadoDigitoENome) {
    const struct { const char* escrito; const char* lido; const char* digito; } casos[] = {
        {"1", "001", "9"}, {" 237 ", "237", "2"}, {"12345", "345", "0"}, {"341", "341", "7"},
        {"104", "104", "0"}, {"", "", ""}, {"0", "", ""}, {"000", "", ""}};
    for (const auto& c : casos) {
        TgbBanco b;
        // Starts from a code already set, so the empty results show that "" and zeros clear the
        // earlier value.
        b.SetCodigo(QStringLiteral("999"));
        b.SetCodigo(QString::fromLatin1(c.escrito));
        EXPECT_EQ(b.Codigo().toStdString(), c.lido) << c.escrito;
        EXPECT_EQ(b.Digito().toStdString(), c.digito) << c.escrito;
    }
    TgbBanco b;
    // Letters are accepted and folded in the code itself; the failure comes later, when the digit
    // needs numbers.
    b.SetCodigo(QStringLiteral("âbc"));
    EXPECT_EQ(b.Codigo(), QStringLiteral("ABC"));
    EXPECT_THROW(b.Digito(), vcl::EConvertError);

    // With no code set, the message still shows three digits, 000.
    TgbBanco vazio;
    EXPECT_EQ(MensagemDe([&] { vazio.Nome(); }), QStringLiteral("O banco 000 não está disponível"));
    // 229 has no name of its own, although titles for it are calculated with the rules of 237.
    TgbBanco b229;
    b229.SetCodigo(QStringLiteral("229"));
    EXPECT_EQ(MensagemDe([&] { b229.Nome(); }), QStringLiteral("O banco 229 não está disponível"));
}

TEST(TgbTitulo, ValoresDeCriacao) {
    TgbTitulo t;
    EXPECT_EQ(t.LocalPagamento(), QStringLiteral("PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO"));
    EXPECT_EQ(t.EspecieDocumento(), edRecibo);
    EXPECT_EQ(t.CobrancaRegistrada(), 1);
    EXPECT_EQ(t.TipoIdentificadorBoleto(), 4);
    EXPECT_EQ(t.TipoOcorrencia(), toRemessaRegistrar);
    EXPECT_EQ(t.AceiteDocumento(), adNao);
    EXPECT_EQ(t.EmissaoBoleto(), ebClienteEmite);
    // Zero stands for a date not yet set.
    EXPECT_EQ(t.DataVencimento(), 0.0);
    EXPECT_EQ(t.ValorDocumento(), vcl::Currency(0));
    // These two pin the numeric values of the enumerators, which an insertion ahead of them could
    // shift without any compile error.
    EXPECT_EQ(static_cast<int>(toRetornoOutrasOcorrencias), 70);
    EXPECT_EQ(static_cast<int>(edWarrant), 30);
}

TEST(TgbTitulo, Banco229UsaAsRegrasDo237EBancoDesconhecidoRecusa) {
    TgbTitulo a, b;
    test::PreencherTituloPadrao(a, QStringLiteral("229"));
    test::PreencherTituloPadrao(b, QStringLiteral("237"));
    EXPECT_EQ(a.CalcularDigitoNossoNumero(), b.CalcularDigitoNossoNumero());
    // The barcode opens with the code of the bank whose rules are used, so a title for 229 shows
    // 237 here.
    EXPECT_EQ(a.CodigoBarra()->Codigo().left(3), QStringLiteral("237"));

    TgbTitulo c;
    test::PreencherTituloPadrao(c, QStringLiteral("999"));
    const QString esperado = QStringLiteral("Os boletos para o banco 999 não estão disponíveis");
    EXPECT_EQ(MensagemDe([&] { c.CalcularDigitoNossoNumero(); }), esperado);
    EXPECT_EQ(MensagemDe([&] { c.CodigoBarra(); }), esperado);
    // Three strings carry distinct letters and two are empty, so the joined "abe" shows both that
    // nothing was overwritten and that nothing was filled in.
    QString s1 = QStringLiteral("a"), s2 = QStringLiteral("b"), s3, s4, s5 = QStringLiteral("e");
    c.FormatarBoleto(s1, s2, s3, s4, s5);   // the slip keeps what it built
    EXPECT_EQ(s1 + s2 + s3 + s4 + s5, QStringLiteral("abe"));
}

// A rule set that publishes only its name, to reach the messages of the
// operations a bank does not offer.
class RegraSoNome : public TgbRegraBanco {
public:
    // This answer decides what the bank offers. The digit and free-field overrides below return
    // usable values, yet the title must still refuse both operations.
    bool Publica(TgbOperacao op) const override { return op == TgbOperacao::GetNomeBanco; }
    QString GetNomeBanco() const override { return QStringLiteral("SO NOME"); }
    QString CalcularDigitoNossoNumero(const TgbTitulo&) const override { return QStringLiteral("X"); }
    QString GetCampoLivreCodigoBarra(const TgbTitulo&) const override { return QString(25, u'0'); }
    void FormatarBoleto(const TgbTitulo&, QString&, QString&, QString&, QString&, QString&) const override {}
};

// Inherits a working GetNomeBanco but does not publish it, which separates "no name offered" from
// "no such bank".
class RegraSemNome : public RegraSoNome {
public:
    bool Publica(TgbOperacao) const override { return false; }
};

// Rules are found by class name, "TgbBanco" followed by the three-digit code, so registration has
// to come before the titles use 998 or 997. A bank that lacks one operation gets a message about
// that operation, unlike the general one for an unknown bank.
TEST(TgbTitulo, RegraSemAOperacaoTemMensagemPropria) {
    RegistrarClasseBanco(QStringLiteral("TgbBanco998"), [] { return std::make_unique<RegraSoNome>(); });
    RegistrarClasseBanco(QStringLiteral("TgbBanco997"), [] { return std::make_unique<RegraSemNome>(); });
    TgbTitulo t;
    test::PreencherTituloPadrao(t, QStringLiteral("998"));
    EXPECT_EQ(t.Cedente().ContaBancaria().Banco().Nome(), QStringLiteral("SO NOME"));
    EXPECT_EQ(MensagemDe([&] { t.CalcularDigitoNossoNumero(); }),
              QStringLiteral("O cálculo do dígito do nosso número para o banco 998 não está disponível"));
    EXPECT_EQ(MensagemDe([&] { t.CodigoBarra(); }),
              QStringLiteral("A geração de código de barras para títulos do banco 998 não está disponível"));
    QString ag = QStringLiteral("ag"), nn, cart, esp, uso;
    t.FormatarBoleto(ag, nn, cart, esp, uso);
    EXPECT_EQ(ag, QStringLiteral("ag"));
    TgbBanco b;
    b.SetCodigo(QStringLiteral("997"));
    EXPECT_EQ(MensagemDe([&] { b.Nome(); }), QStringLiteral("O nome do banco 997 não está disponível"));
}

// The letter is not dropped or read as zero: both the check digit and the barcode that depends on
// the number raise the conversion error.
TEST(TgbTitulo, LetraNoNossoNumeroLevantaErroDeConversao) {
    TgbTitulo t;
    test::PreencherTituloPadrao(t, QStringLiteral("341"));
    t.SetNossoNumero(QStringLiteral("1234A678"));
    EXPECT_THROW(t.CalcularDigitoNossoNumero(), vcl::EConvertError);
    EXPECT_THROW(t.CodigoBarra(), vcl::EConvertError);
}

TEST(TgbTituloList, AddCopiaSemDadosQueNaoSeCopiam) {
    TgbTitulo origem;
    test::PreencherTituloPadrao(origem, QStringLiteral("341"));
    origem.SetName(QStringLiteral("gbBoleto"));
    origem.SetTag(7);
    origem.SetChaveASBACE(QStringLiteral("chave"));
    origem.SetValorMoraJuros(vcl::Currency::FromCents(250));
    origem.SetDataProtesto(vcl::EncodeDate(2024, 6, 1));
    origem.SetInstrucoes({QStringLiteral("linha 1"), QStringLiteral("linha 2")});
    origem.Sacado().SetNome(QStringLiteral("Pagador"));
    // Three letters go in and the copy below must hold two, SP.
    origem.Sacado().Endereco().SetEstado(QStringLiteral("SPX"));
    origem.Cedente().SetIdentificacaoEmpresa(QStringLiteral("ident"));
    origem.Cedente().SetCodigoEmpresaBanco(QStringLiteral("emp"));
    // A reference into origem, so the later comparison with conta reads the source's own account.
    TgbContaBancaria& conta = origem.Cedente().ContaBancaria();
    conta.SetBancoCorrespondente(QStringLiteral("422"));
    conta.SetCIP(QStringLiteral("130"));
    conta.SetImprimirDigitoBoleto(1);
    conta.SetBoletoResponsabilidade(QStringLiteral("S"));

    TgbTituloList lista;
    EXPECT_EQ(lista.Add(origem), 0);
    TgbTitulo* copia = lista[0];
    // Stops here if the list kept the original itself, since each comparison below would then
    // compare the object with itself.
    ASSERT_NE(copia, &origem);
    EXPECT_EQ(copia->Owner(), nullptr);
    EXPECT_EQ(copia->NossoNumero(), origem.NossoNumero());
    EXPECT_EQ(copia->ValorDocumento(), origem.ValorDocumento());
    EXPECT_EQ(copia->ValorMoraJuros(), origem.ValorMoraJuros());
    EXPECT_EQ(copia->DataProtesto(), origem.DataProtesto());
    EXPECT_EQ(copia->Instrucoes(), origem.Instrucoes());
    EXPECT_EQ(copia->Sacado().Nome(), QStringLiteral("Pagador"));
    EXPECT_EQ(copia->Sacado().Endereco().Estado(), QStringLiteral("SP"));
    EXPECT_EQ(copia->Cedente().ContaBancaria().Banco().Codigo(), QStringLiteral("341"));
    EXPECT_EQ(copia->Cedente().ContaBancaria().NumeroConta(), conta.NumeroConta());
    EXPECT_EQ(copia->CodigoBarra()->Codigo(), origem.CodigoBarra()->Codigo());
    // not copied
    EXPECT_TRUE(copia->Name().isEmpty());
    EXPECT_EQ(copia->Tag(), 0);
    EXPECT_TRUE(copia->DataJuliana().isEmpty());
    EXPECT_TRUE(copia->Cedente().IdentificacaoEmpresa().isEmpty());
    EXPECT_TRUE(copia->Cedente().CodigoEmpresaBanco().isEmpty());
    const TgbContaBancaria& c2 = copia->Cedente().ContaBancaria();
    EXPECT_TRUE(c2.BancoCorrespondente().isEmpty());
    EXPECT_TRUE(c2.CIP().isEmpty());
    EXPECT_EQ(c2.ImprimirDigitoBoleto(), 0);
    EXPECT_TRUE(c2.BoletoResponsabilidade().isEmpty());

    // Changing the copy must leave the source alone, including its nested objects and its
    // instruction list.
    copia->SetNossoNumero(QStringLiteral("999"));
    copia->Instrucoes().append(QStringLiteral("linha 3"));
    copia->Sacado().SetNome(QStringLiteral("Outro"));
    EXPECT_EQ(origem.NossoNumero(), QStringLiteral("12345678"));
    EXPECT_EQ(origem.Instrucoes().size(), 2);
    EXPECT_EQ(origem.Sacado().Nome(), QStringLiteral("Pagador"));
}

TEST(TgbTituloList, InsertSetItemRemoveEIndices) {
    TgbTituloList lista;
    auto* a = new TgbTitulo;
    auto* b = new TgbTitulo;
    // Insert stores the pointer it is given, unlike Add, which copies. The second insert at 0
    // moves a to index 1.
    lista.Insert(0, a);
    lista.Insert(0, b);
    EXPECT_EQ(lista.IndexOf(a), 1);
    EXPECT_EQ(lista.IndexOf(b), 0);
    TgbTitulo fora;
    EXPECT_EQ(lista.IndexOf(&fora), -1);
    EXPECT_EQ(lista.Remove(&fora), -1);
    // With true the class must match exactly, so TComponent finds nothing; with false a descendant
    // also counts. The last argument is the starting index, and one past the end gives -1 instead
    // of an error.
    EXPECT_EQ(lista.FindInstanceOf("TgbTitulo", true, 0), 0);
    EXPECT_EQ(lista.FindInstanceOf("TComponent", true, 0), -1);
    EXPECT_EQ(lista.FindInstanceOf("TComponent", false, 1), 1);
    EXPECT_EQ(lista.FindInstanceOf("TgbTitulo", true, 2), -1);
    lista.SetItem(1, new TgbTitulo);   // frees a
    // Remove returns the index the item had, and -1 above for one not in the list.
    EXPECT_EQ(lista.Remove(b), 0);
    EXPECT_EQ(lista.Count(), 1);
    EXPECT_THROW(lista.GetItem(1), vcl::EListError);
    EXPECT_THROW(lista.GetItem(-1), vcl::EListError);
    // One item remains, so 3 lies beyond the end. The null pointer leaves nothing to free when the
    // call throws.
    EXPECT_THROW(lista.Insert(3, nullptr), vcl::EListError);
}

// The title holds its own list, so lines appended to the caller's list afterwards do not reach it.
TEST(TgbTitulo, InstrucoesSaoCopiadas) {
    QStringList linhas{QStringLiteral("a")};
    TgbTitulo t;
    t.SetInstrucoes(linhas);
    linhas.append(QStringLiteral("b"));
    EXPECT_EQ(t.Instrucoes(), QStringList{QStringLiteral("a")});
}

} // namespace

/*
 * Turns each charge document of the account object into a title of the boleto engine and prints
 * it. The account's fields and its documents must be filled before printing. A new title is built
 * for each document from both, so nothing carries over from one slip to the next.
 */
#include "edoc/U_CobreBemXKit.h"

#include "boleto/TgbTitulo.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Formats.h"

namespace kaldo {

using namespace vcl;

namespace {

// "1234-5" as code and digit.
void Separa(const QString& texto, QString& codigo, QString& digito) {
    // The last hyphen splits: "12-34-5" gives "12-34" and "5". Without a hyphen the whole text is
    // the code and the digit is empty.
    const qsizetype traco = texto.lastIndexOf(u'-');
    codigo = (traco < 0 ? texto : texto.left(traco)).trimmed();
    digito = traco < 0 ? QString() : texto.mid(traco + 1).trimmed();
}

TDateTime Data(const QString& texto) {
    TDateTime d = 0;
    // Text that does not parse gives the zero date instead of an exception.
    return TryStrToDate(texto.trimmed(), d) ? d : TDateTime(0);
}

} // namespace

int TCobreBemXKit::MascaraNossoNumero() const {
    // The number of our-number digits the engine's rule set of each bank
    // takes before its check digit; 8 for the banks not listed.
    static const struct {
        const char* banco;
        int digitos;
    } mascaras[] = {{"001", 10}, {"033", 12}, {"104", 17}, {"237", 11}, {"341", 8}, {"399", 10}, {"756", 7}};
    // Codes are compared at three digits, so "1" becomes "001" and answers 10.
    const QString banco = CodigoBanco.trimmed().rightJustified(3, u'0');
    for (const auto& m : mascaras)
        if (banco == QLatin1String(m.banco)) return m.digitos;
    return 8;
}

std::unique_ptr<TgbTitulo> TCobreBemXKit::Titulo(const TCobreBemXDocumento& d) const {
    auto t = std::make_unique<TgbTitulo>();
    TgbCedente& ced = t->Cedente();
    TgbContaBancaria& conta = ced.ContaBancaria();
    conta.Banco().SetCodigo(CodigoBanco);
    QString codigo, digito;
    Separa(CodigoAgencia, codigo, digito);
    conta.SetCodigoAgencia(codigo);
    conta.SetDigitoAgencia(digito);
    Separa(NumeroContaCorrente, codigo, digito);
    conta.SetNumeroConta(codigo);
    conta.SetDigitoConta(digito);
    // The kit's CodigoCedente joins code and digit: a caller that gives the
    // beneficiary apart gets the engine path's barcode.
    if (!Beneficiario.Codigo.trimmed().isEmpty()) {
        ced.SetCodigoCedente(Beneficiario.Codigo);
        ced.SetDigitoCodigoCedente(Beneficiario.Digito);
        ced.SetCodigoConvenio(Beneficiario.CodigoConvenio);
        ced.SetCedente7posicoes(Beneficiario.Codigo7Posicoes);
    } else {
        // The joined code goes in whole; digit, agreement and the seven-position flag stay as the
        // new title has them.
        ced.SetCodigoCedente(CodigoCedente);
    }
    // The e-mail sender's name stands in when the beneficiary has none.
    const QString nome = !Beneficiario.Nome.isEmpty() ? Beneficiario.Nome
                                                      : PadroesBoleto.PadroesBoletoEmail.PadroesEmail.EmailFrom.Nome;
    ced.SetNome(nome);
    ced.SetRazaoSocial(nome);
    // Type and number are set together or not at all.
    if (!Beneficiario.CNPJ.isEmpty()) {
        ced.SetTipoInscricao(tiPessoaJuridica);
        ced.SetNumeroCPFCGC(Beneficiario.CNPJ);
    }
    ced.Endereco().SetRua(Beneficiario.Rua);
    ced.Endereco().SetBairro(Beneficiario.Bairro);
    ced.Endereco().SetCidade(Beneficiario.Cidade);
    ced.Endereco().SetEstado(Beneficiario.Estado);
    ced.Endereco().SetCEP(Beneficiario.CEP);

    // A number that already carries its check digit hands the engine the
    // number alone; the engine's rule set writes the digit on the slip.
    QString nosso = d.NossoNumero.trimmed();
    // With CalculaDacNossoNumero at 0, "123456789" goes as "12345678"; at -1 it goes whole. A
    // single character is kept, so the cut never empties the number.
    if (!d.CalculaDacNossoNumero && nosso.size() > 1) nosso.chop(1);
    t->SetNossoNumero(nosso);
    t->SetCarteira(d.Carteira);
    t->SetNumeroDocumento(d.NumeroDocumento);
    t->SetDataDocumento(Data(d.DataDocumento));
    t->SetDataVencimento(Data(d.DataVencimento));
    t->SetDataProcessamento(Data(d.DataProcessamento));
    t->SetValorDocumento(Currency(d.ValorDocumento));
    t->SetValorDesconto(Currency(d.ValorDesconto));
    // A daily amount wins over the percentage. Without one, 1000.00 at 0.033 percent a day gives
    // 0.33.
    t->SetValorMoraJuros(Currency(d.ValorJurosDiaAtraso != 0 ? d.ValorJurosDiaAtraso
                                                            : d.ValorDocumento * d.PercentualJurosDiaAtraso / 100));
    TgbPessoa& sacado = t->Sacado();
    sacado.SetNome(d.NomeSacado);
    // The CPF wins when both numbers are filled; with neither, the payer is a legal person with a
    // blank number.
    if (!d.CPFSacado.isEmpty()) {
        sacado.SetTipoInscricao(tiPessoaFisica);
        sacado.SetNumeroCPFCGC(d.CPFSacado);
    } else {
        sacado.SetTipoInscricao(tiPessoaJuridica);
        sacado.SetNumeroCPFCGC(d.CNPJSacado);
    }
    sacado.Endereco().SetRua(d.EnderecoSacado);
    sacado.Endereco().SetBairro(d.BairroSacado);
    sacado.Endereco().SetCidade(d.CidadeSacado);
    sacado.Endereco().SetEstado(d.EstadoSacado);
    sacado.Endereco().SetCEP(d.CepSacado);
    QStringList instrucoes;
    // Empty texts are left out, so they add no blank instruction.
    if (!d.PadroesBoleto.Demonstrativo.isEmpty()) instrucoes << d.PadroesBoleto.Demonstrativo;
    if (!d.PadroesBoleto.InstrucoesCaixa.isEmpty()) instrucoes << d.PadroesBoleto.InstrucoesCaixa;
    t->SetInstrucoes(instrucoes);
    return t;
}

void TCobreBemXKit::ImprimeBoletosSemPreview() {
    // The title is a temporary: it is freed at the end of the statement, before the next one is
    // built.
    for (const TCobreBemXDocumento& d : DocumentosCobranca) Titulo(d)->Imprimir();
}

TCobreBemXFabrica FabricaCobreBemXProducao() {
    return [] { return std::make_unique<TCobreBemXKit>(); };
}

} // namespace kaldo

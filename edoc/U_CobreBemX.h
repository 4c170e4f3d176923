// The boleto kit's object model, as its account object "CobreBemX.ContaCorrente"
// publishes it: the account's settings, its slip and e-mail defaults and the
// list of charge documents it prints. A factory gives the account object;
// tests put a recording kit of their own in its place.
#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace vcl {
class TDataSet;
}

namespace kaldo {

struct TCobreBemXEnderecoEmail {
    QString Nome, Endereco;
};

struct TCobreBemXDocumento {
    QString NumeroDocumento, NomeSacado, CPFSacado, CNPJSacado, EnderecoSacado, BairroSacado, CidadeSacado,
        EstadoSacado, CepSacado, DataDocumento, DataVencimento, DataProcessamento, NossoNumero;
    double ValorDocumento = 0, PercentualJurosDiaAtraso = 0, ValorJurosDiaAtraso = 0, PercentualMultaAtraso = 0,
           valorMultaAtraso = 0, ValorDesconto = 0, ValorOutrosAcrescimos = 0;
    int CalculaDacNossoNumero = 0;   // automation truth: -1
    // Ours, not the kit's: the title's portfolio as the engine path takes it,
    // for the kit that prints through the boleto engine.
    QString Carteira;
    struct {
        QString Demonstrativo, InstrucoesCaixa;
    } PadroesBoleto;
    std::vector<TCobreBemXEnderecoEmail> EnderecosEmailSacado;
    struct {
        int Imprime = 0, EnviaEmail = 0, GravaRemessa = 0;
    } ControleProcessamentoDocumento;
};

struct TCobreBemXPadroesBoleto {
    struct {
        struct {
            QString Servidor, Usuario, Senha;
            int Porta = 25;
        } SMTP;
        QString URLImagensCodigoBarras, URLLogotipo;
        struct {
            QString Assunto;
            int FormaEnvio = 0;
            TCobreBemXEnderecoEmail EmailFrom;
        } PadroesEmail;
    } PadroesBoletoEmail;
    struct {
        QString LayoutBoleto, HTMLReciboPersonalizado, CaminhoImagensCodigoBarras, ArquivoLogotipo;
        int MargemSuperior = 0;
    } PadroesBoletoImpresso;
};

class ICobreBemXContaCorrente {
public:
    virtual ~ICobreBemXContaCorrente() = default;
    QString CodigoAgencia, NumeroContaCorrente, CodigoCedente, InicioNossoNumero, FimNossoNumero, ProximoNossoNumero;
    TCobreBemXPadroesBoleto PadroesBoleto;
    std::vector<TCobreBemXDocumento> DocumentosCobranca;
    // Ours, not the kit's: the account's bank ("341"), set by the caller from
    // the title's row, so that a kit can choose the bank's slip.
    QString CodigoBanco;
    // Ours, not the kit's: the beneficiary as the boleto engine's own path
    // fills it (code and digit apart, agreement, CNPJ and address), set by
    // the caller beside the kit's CodigoCedente, which joins code and digit.
    struct {
        QString Codigo, Digito, CodigoConvenio, Nome, CNPJ, Rua, Bairro, Cidade, Estado, CEP;
        bool Codigo7Posicoes = false;
    } Beneficiario;
    virtual int MascaraNossoNumero() const = 0;
    // Prints every charge document without preview.
    virtual void ImprimeBoletosSemPreview() = 0;
};

// The beneficiary's digit, agreement, name and address as the boleto engine's
// path fills them, from the account row (DIGITO_CEDENTE, CODIGO_EMPRESA_BANCO,
// NOME_CEDENTE) and the beneficiary's registry row (CEDENTE, CGC, address),
// which may be closed; the code, whose width is the caller's, is left alone.
void PreencheBeneficiario(ICobreBemXContaCorrente& k, vcl::TDataSet* conta, vcl::TDataSet* cedente);

using TCobreBemXFabrica = std::function<std::unique_ptr<ICobreBemXContaCorrente>()>;
// The kit's account object; raises "boleto kit not available in this build"
// unless a factory was installed.
std::unique_ptr<ICobreBemXContaCorrente> CriarCobreBemX();
// Installs a factory (an empty one restores the default) and answers the previous one.
TCobreBemXFabrica DefinirFabricaCobreBemX(TCobreBemXFabrica fabrica);
// Whether a factory is installed.
bool FabricaCobreBemXInstalada();
// The production kit (U_CobreBemXKit): each document becomes a title of the
// boleto engine for the account's bank, printed without preview with the
// engine's slip of that bank.
TCobreBemXFabrica FabricaCobreBemXProducao();

} // namespace kaldo

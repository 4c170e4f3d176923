// The boleto title model: one bank slip with its beneficiary, payer, account,
// dates, amounts and instructions. Everything that differs from bank to bank
// is asked of the bank's rule set (TgbRegraBanco.h) at each request.
#pragma once

#include "platform/sys/Classes.h"
#include "platform/sys/Currency.h"
#include "platform/sys/SysUtils.h"

#include <QImage>
#include <QStringList>
#include <memory>
#include <string_view>
#include <vector>

namespace kaldo {

using vcl::Currency;
using vcl::TDateTime;

class TgbCobCodBar;
class TBoleto;
class TBoleto104;
class TBoleto021;
class TBoletoSemRegistro;

enum TTipoInscricao : unsigned char { tiPessoaFisica, tiPessoaJuridica, tiOutro };
enum TAceiteDocumento : unsigned char { adSim, adNao };
enum TImprimeComprovanteEntrega : unsigned char { aSim, aNao };
enum TImprimeFichaRegistro : unsigned char { tSim, tNao };
enum TEmissaoBoleto : unsigned char { ebBancoEmite, ebClienteEmite, ebBancoReemite, ebBancoNaoReemite };

enum TEspecieDocumento : unsigned char {
    edAluguel, edApoliceSeguro, edCheque, edContrato, edContribuicaoConfederativa, edCosseguros,
    edDividaAtivaEstado, edDividaAtivaMunicipio, edDividaAtivaUniao, edDuplicataMercantil,
    edDuplicataMercantialIndicacao, edDuplicataRural, edDuplicataServico, edDuplicataServicoIndicacao,
    edFatura, edLetraCambio, edMensalidadeEscolar, edNotaCreditoComercial, edNotaCreditoExportacao,
    edNotaCreditoIndustrial, edNotaCreditoRural, edNotaDebito, edNotaPromissoria,
    edNotaPromissoriaRural, edNotaSeguro, edOutros, edParcelaConsorcio, edRecibo,
    edTriplicataMercantil, edTriplicataServico, edWarrant
};

enum TTipoOcorrencia : unsigned char {
    // remittance movements
    toRemessaRegistrar, toRemessaBaixar, toRemessaDebitarEmConta, toRemessaConcederAbatimento,
    toRemessaCancelarAbatimento, toRemessaConcederDesconto, toRemessaCancelarDesconto,
    toRemessaAlterarVencimento, toRemessaProtestar, toRemessaCancelarInstrucaoProtesto,
    toRemessaDispensarJuros, toRemessaAlterarNomeEnderecoSacado, toRemessaAlterarNumeroControle,
    toRemessaOutrasOcorrencias,
    // return movements
    toRetornoRegistroConfirmado, toRetornoRegistroRecusado, toRetornoComandoRecusado,
    toRetornoLiquidado, toRetornoLiquidadoEmCartorio, toRetornoLiquidadoParcialmente,
    toRetornoLiquidadoSaldoRestante, toRetornoLiquidadoSemRegistro, toRetornoLiquidadoPorConta,
    toRetornoBaixaSolicitada, toRetornoBaixado, toRetornoBaixadoPorDevolucao,
    toRetornoBaixadoFrancoPagamento, toRetornoBaixaPorProtesto, toRetornoRecebimentoInstrucaoBaixar,
    toRetornoBaixaOuLiquidacaoEstornada, toRetornoTituloEmSer,
    toRetornoRecebimentoInstrucaoConcederAbatimento, toRetornoAbatimentoConcedido,
    toRetornoRecebimentoInstrucaoCancelarAbatimento, toRetornoAbatimentoCancelado,
    toRetornoRecebimentoInstrucaoConcederDesconto, toRetornoDescontoConcedido,
    toRetornoRecebimentoInstrucaoCancelarDesconto, toRetornoDescontoCancelado,
    toRetornoRecebimentoInstrucaoAlterarDados, toRetornoDadosAlterados,
    toRetornoRecebimentoInstrucaoAlterarVencimento, toRetornoVencimentoAlterado,
    toRetornoAlteracaoDadosNovaEntrada, toRetornoAlteracaoDadosBaixa,
    toRetornoRecebimentoInstrucaoProtestar, toRetornoProtestado,
    toRetornoRecebimentoInstrucaoSustarProtesto, toRetornoProtestoSustado,
    toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, toRetornoDebitoEmConta,
    toRetornoRecebimentoInstrucaoAlterarNomeSacado, toRetornoNomeSacadoAlterado,
    toRetornoRecebimentoInstrucaoAlterarEnderecoSacado, toRetornoEnderecoSacadoAlterado,
    toRetornoEncaminhadoACartorio, toRetornoRetiradoDeCartorio,
    toRetornoRecebimentoInstrucaoDispensarJuros, toRetornoJurosDispensados,
    toRetornoManutencaoTituloVencido, toRetornoRecebimentoInstrucaoAlterarTipoCobranca,
    toRetornoTipoCobrancaAlterado, toRetornoDespesasProtesto, toRetornoDespesasSustacaoProtesto,
    toRetornoDebitoCustasAntecipadas, toRetornoCustasCartorioDistribuidor, toRetornoCustasEdital,
    toRetornoProtestoOuSustacaoEstornado, toRetornoDebitoTarifas, toRetornoAcertoDepositaria,
    toRetornoOutrasOcorrencias
};

// The engine's field formatter: upper-cased, trimmed, accents folded, other
// characters outside blank..tilde (and "?") blanked, then cut or padded to
// `Tamanho` (right-aligned keeps the last characters).
QString AjustarCampo(const QString& Texto, int Tamanho, bool AlinharEsquerda = false,
                     QChar Preenchimento = u'0');

// A plain data property: Name() reads, SetName(v) writes.
#define KALDO_GB_PROP(Type, Name, ...)                                \
public:                                                               \
    const Type& Name() const { return F##Name; }                      \
    void Set##Name(const Type& v) { F##Name = v; }                    \
                                                                      \
private:                                                              \
    Type F##Name{__VA_ARGS__};

class TgbEndereco {
    KALDO_GB_PROP(QString, Rua)
    KALDO_GB_PROP(QString, Numero)
    KALDO_GB_PROP(QString, Complemento)
    KALDO_GB_PROP(QString, Bairro)
    KALDO_GB_PROP(QString, Cidade)
    KALDO_GB_PROP(QString, EMail)
public:
    // Fixed-capacity texts: longer values are cut.
    const QString& Estado() const { return FEstado; }
    void SetEstado(const QString& v) { FEstado = v.left(2); }
    const QString& CEP() const { return FCEP; }
    void SetCEP(const QString& v) { FCEP = v.left(8); }
    void Assign(const TgbEndereco& AEndereco);

private:
    QString FEstado;
    QString FCEP;
};

class TgbBanco {
public:
    const QString& Codigo() const { return FCodigo; }
    // Normalised to three digits; "000" (so also empty or "0") clears it.
    void SetCodigo(const QString& v);
    QString Digito() const;
    QString Nome() const;   // the rule set's name; raises for an unknown code
    void Assign(const TgbBanco& ABanco) { SetCodigo(ABanco.Codigo()); }

private:
    QString FCodigo;
};

class TgbContaBancaria {
    KALDO_GB_PROP(QString, CodigoAgencia)
    KALDO_GB_PROP(QString, DigitoAgencia)
    KALDO_GB_PROP(QString, PostoAgencia)
    KALDO_GB_PROP(QString, NumeroConta)
    KALDO_GB_PROP(QString, DigitoConta)
    KALDO_GB_PROP(QString, BancoCorrespondente)
    KALDO_GB_PROP(QString, CodigoAgenciaCorrespondente)
    KALDO_GB_PROP(QString, DigitoAgenciaCorrespondente)
    KALDO_GB_PROP(QString, NumeroContaCorrespondente)
    KALDO_GB_PROP(QString, DigitoContaCorrespondente)
    KALDO_GB_PROP(QString, CIP)
    KALDO_GB_PROP(QString, NomeCliente)
    KALDO_GB_PROP(QString, TipoConta)
    KALDO_GB_PROP(QString, UsoBanco)
    KALDO_GB_PROP(QString, TipoContrato)
    KALDO_GB_PROP(QString, NumeroContrato)
    KALDO_GB_PROP(QString, DigitoContrato)
    KALDO_GB_PROP(int, ImprimirDigitoBoleto, 0)
    KALDO_GB_PROP(int, NossoNumeroRegraPadrao, 0)
    KALDO_GB_PROP(QString, BoletoResponsabilidade)
public:
    TgbBanco& Banco() { return FBanco; }
    const TgbBanco& Banco() const { return FBanco; }
    // Correspondent data, CIP, BoletoResponsabilidade and the two flags keep
    // the target's values.
    void Assign(const TgbContaBancaria& AContaBancaria);

private:
    TgbBanco FBanco;
};

class TgbPessoa {
    KALDO_GB_PROP(TTipoInscricao, TipoInscricao, tiPessoaFisica)
    KALDO_GB_PROP(QString, NumeroCPFCGC)
    KALDO_GB_PROP(QString, Nome)
    KALDO_GB_PROP(QString, EnderecoCedente)
    KALDO_GB_PROP(QString, RazaoSocial)
public:
    virtual ~TgbPessoa() = default;
    TgbEndereco& Endereco() { return FEndereco; }
    const TgbEndereco& Endereco() const { return FEndereco; }
    TgbContaBancaria& ContaBancaria() { return FContaBancaria; }
    const TgbContaBancaria& ContaBancaria() const { return FContaBancaria; }
    void Assign(const TgbPessoa& APessoa);

private:
    TgbEndereco FEndereco;
    TgbContaBancaria FContaBancaria;
};

class TgbCedente : public TgbPessoa {
    KALDO_GB_PROP(QString, CodigoConvenio)
    KALDO_GB_PROP(QString, IdentificacaoEmpresa)
    KALDO_GB_PROP(QString, CodigoEmpresaBanco)
    KALDO_GB_PROP(QString, CodigoCedente)
    KALDO_GB_PROP(QString, DigitoCodigoCedente)
    KALDO_GB_PROP(QString, LinhaDigitavelRecibPagador)
    KALDO_GB_PROP(bool, Cedente7posicoes, false)
public:
    // IdentificacaoEmpresa and CodigoEmpresaBanco keep the target's values.
    void Assign(const TgbCedente& ACedente);
};

class TgbTitulo : public vcl::TComponent {
    VCL_CLASS(TgbTitulo, vcl::TComponent)

    KALDO_GB_PROP(TTipoOcorrencia, TipoOcorrencia, toRemessaRegistrar)
    KALDO_GB_PROP(QString, OcorrenciaOriginal)
    KALDO_GB_PROP(QString, MotivoRejeicaoComando)
    KALDO_GB_PROP(QString, LocalPagamento, QStringLiteral("PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO"))
    KALDO_GB_PROP(QString, SeuNumero)
    KALDO_GB_PROP(QString, NossoNumero)
    KALDO_GB_PROP(QString, NumeroDocumento)
    KALDO_GB_PROP(QString, Carteira)
    KALDO_GB_PROP(TAceiteDocumento, AceiteDocumento, adNao)
    KALDO_GB_PROP(TImprimeComprovanteEntrega, ImprimeComprovanteEntrega, aNao)
    KALDO_GB_PROP(TImprimeFichaRegistro, ImprimeFichaRegistro, tNao)
    KALDO_GB_PROP(TEspecieDocumento, EspecieDocumento, edRecibo)
    KALDO_GB_PROP(TDateTime, DataProcessamento, 0)
    KALDO_GB_PROP(TDateTime, DataDocumento, 0)
    KALDO_GB_PROP(TDateTime, DataVencimento, 0)
    KALDO_GB_PROP(TDateTime, DataOcorrencia, 0)
    KALDO_GB_PROP(TDateTime, DataCredito, 0)
    KALDO_GB_PROP(TDateTime, DataAbatimento, 0)
    KALDO_GB_PROP(TDateTime, DataDesconto, 0)
    KALDO_GB_PROP(TDateTime, DataMoraJuros, 0)
    KALDO_GB_PROP(TDateTime, DataProtesto, 0)
    KALDO_GB_PROP(TDateTime, DataBaixa, 0)
    KALDO_GB_PROP(Currency, ValorDocumento)
    KALDO_GB_PROP(Currency, ValorDespesaCobranca)
    KALDO_GB_PROP(Currency, ValorAbatimento)
    KALDO_GB_PROP(Currency, ValorDesconto)
    KALDO_GB_PROP(Currency, ValorMoraJuros)
    KALDO_GB_PROP(Currency, ValorIOF)
    KALDO_GB_PROP(Currency, ValorOutrasDespesas)
    KALDO_GB_PROP(Currency, ValorOutrosCreditos)
    KALDO_GB_PROP(QStringList, Instrucoes)
    KALDO_GB_PROP(TEmissaoBoleto, EmissaoBoleto, ebClienteEmite)
    KALDO_GB_PROP(Currency, DescontoAbatimento)
    KALDO_GB_PROP(Currency, ValorCobrado)
    KALDO_GB_PROP(QString, Parcela)
    KALDO_GB_PROP(int, TipoIdentificadorBoleto, 4)
    KALDO_GB_PROP(int, CobrancaRegistrada, 1)
    KALDO_GB_PROP(QString, DataJuliana)
    KALDO_GB_PROP(QString, ChaveASBACE)
    KALDO_GB_PROP(int, GeraObsevacaoPadraoVariaveis, 0)

public:
    explicit TgbTitulo(vcl::TComponent* AOwner = nullptr);
    ~TgbTitulo() override;

    TgbCedente& Cedente() { return FCedente; }
    const TgbCedente& Cedente() const { return FCedente; }
    TgbPessoa& Sacado() { return FSacado; }
    const TgbPessoa& Sacado() const { return FSacado; }
    TgbPessoa& SacadoAvalista() { return FSacadoAvalista; }
    const TgbPessoa& SacadoAvalista() const { return FSacadoAvalista; }
    QStringList& Instrucoes() { return FInstrucoes; }

    // Copies the data (not DataJuliana, ChaveASBACE, name, tag or owner).
    void Assign(const TgbTitulo& ATitulo);

    QString CalcularDigitoNossoNumero() const;
    QString DigitoNossoNumero() const { return CalcularDigitoNossoNumero(); }
    // A new barcode of the current fields; rewrites ChaveASBACE.
    std::unique_ptr<TgbCobCodBar> CodigoBarra();
    // The rule set's five slip texts; in-out, as the slip layouts pass them
    // (left as passed for a bank without rules).
    void FormatarBoleto(QString& AAgenciaCodigoCedente, QString& ANossoNumero, QString& ACarteira,
                        QString& AEspecieDocumento, QString& AUsoBanco) const;

    // Sum of three numbers written with the library's format settings.
    static QString ModuloHsbc(const QString& Valor1, const QString& Valor2, const QString& Valor3);

    // The slip: each call fills a fresh layout of the title's bank, uses it
    // once and frees it. Visualizar previews it through the UI seam;
    // Imprimir hands it to the report's printer without a dialog.
    void Visualizar();
    void Imprimir();
    // Writes the slip as "Tit<our number><document><date and time digits>.pdf"
    // in the temporary folder and answers its path; Operacao "I" also prints
    // it, "V" also previews it. OrigemGeracao other than "A" switches to the
    // first installed printer named "...PDF...". MensagemInstrucao receives
    // the instruction lines. Raises (leaving no file) when any step fails.
    QString GerarPDF(const QString& Operacao, const QString& OrigemGeracao, QStringList& MensagemInstrucao);
    // Page 1 of the reference layout at 96 dpi, monochrome; and the
    // compensation slip cut out of it (empty when the page is too short).
    QImage ImagemBoleto();
    QImage ImagemFichaCompensacao();

private:
    friend struct TgbTituloSaida;   // the output steps, reached by the tests

    enum class TVarianteLayout { Padrao, Caixa, Banestes, SemRegistro };
    // The layout the title's bank gets, created without owner and filled.
    std::unique_ptr<TBoleto> CriarLayout();
    void PreencherLayoutPadrao(TBoleto* ABoleto);
    void PreencherLayout104(TBoleto104* ABoleto);
    void PreencherLayout021(TBoleto021* ABoleto);
    void PreencherLayoutSemRegistro(TBoletoSemRegistro* ABoleto);
    void PreencherLayout(TBoleto& ABoleto, TVarianteLayout AVariante);
    void SelecionarImpressoraPDF(TBoleto* ARelatorio);
    QString MontarNomeArquivoPDF() const;
    void GravarPDFRelatorio(TBoleto* ALayout, const QString& ACaminho, const QString& AOrigemGeracao);

    TgbCedente FCedente;
    TgbPessoa FSacado;
    TgbPessoa FSacadoAvalista;
};

#undef KALDO_GB_PROP

// An owning list of titles. Add stores a copy; Insert and SetItem store the
// given title itself, which the list then owns.
class TgbTituloList {
public:
    TgbTituloList() = default;
    ~TgbTituloList();
    TgbTituloList(const TgbTituloList&) = delete;
    TgbTituloList& operator=(const TgbTituloList&) = delete;

    int Count() const { return static_cast<int>(FItems.size()); }
    int Add(const TgbTitulo& ATitulo);
    void Insert(int Index, TgbTitulo* ATitulo);
    void SetItem(int Index, TgbTitulo* ATitulo);
    TgbTitulo* GetItem(int Index) const;
    TgbTitulo* Items(int Index) const { return GetItem(Index); }
    TgbTitulo* operator[](int Index) const { return GetItem(Index); }
    int Remove(TgbTitulo* ATitulo);
    int IndexOf(const TgbTitulo* ATitulo) const;
    // First index from AStartAt whose item is of class AClass (exactly, or
    // it or a descendant); -1 when none.
    int FindInstanceOf(std::string_view AClass, bool AExact = true, int AStartAt = 0) const;
    void Clear();

private:
    std::vector<TgbTitulo*> FItems;
};

} // namespace kaldo

// TgbTitulo: the filling of the slip layouts and the slip's outputs
// (preview, print, PDF and images).
#include "boleto/TBoleto.h"
#include "boleto/TBoleto021.h"
#include "boleto/TBoleto104.h"
#include "boleto/TBoletoSemRegistro.h"
#include "boleto/TgbCobCodBar.h"
#include "boleto/TgbTitulo.h"

#include "core/U_KALDO_Arquivos.h"
#include "core/U_KALDO_Formatos.h"
#include "platform/print/ReportOutput.h"
#include "platform/print/ReportPreview.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Formats.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"

#include <QFile>
#include <QTemporaryFile>

namespace kaldo {

using namespace vcl;

namespace {

QString D(TDateTime x) { return FormatDateTime(QStringLiteral("dd/mm/yyyy"), x); }
QString M(Currency x) { return FormatFloat(QStringLiteral("R$ #,##0.00"), x.ToDouble()); }
QString F(Currency x) { return FormatFloat(QStringLiteral("#,##0.00"), x.ToDouble()); }
QString U(const QString& x) { return x.toUpper(); }

const QString kMascaraCPF = QStringLiteral("!000\\.000\\.000\\-00;0; ");
const QString kMascaraCNPJ = QStringLiteral("!00\\.000\\.000\\/0000\\-00;0; ");

// Bank codes whose own logo replaces the name (Logos table of the layout).
bool BancoComLogo(const QString& b) {
    static const QStringList bancos = {"033", "246", "212", "748", "341", "653", "756",
                                       "643", "329", "604", "457", "094", "707", "224"};
    return bancos.contains(b);
}

// Logo image names of a bank, per part (0 delivery receipt ... 3 compensation).
QString NomeLogo(const QString& banco, int parte) {
    struct Item {
        const char* banco;
        const char* base;
        const char* nomes[4];
    };
    static const Item itens[] = {
        {"033", nullptr, {"imgNomeBancoEntregaSantander", "imgNomeBancoSantander", "imgNomeBancoSantander2", "imgNomeBancoSantander3"}},
        {"246", nullptr, {"imgNomeBancoEntregaABC", "imgNomeBancoABC", "imgNomeBancoABC2", "imgNomeBancoABC3"}},
        {"212", nullptr, {"imgNomeBancoEntregaOriginal", "imgNomeBancoOriginal", "imgNomeBancoOriginal2", "imgNomeBancoOriginal3"}},
        {"399", nullptr, {"imgNomeBancoEntrega", "imgNomeBanco", "imgNomeBanco2", "imgNomeBanco03"}},
        {"356", nullptr, {"imgNomeBancoEntregaReal", "imgNomeBancoReal", "imgNomeBancoReal2", "imgNomeBancoReal3"}},
        {"748", nullptr, {"imgNomeBancoEntregaSicredi", "imgNomeBancoSicredi", "imgNomeBancoSicredi2", "imgNomeBancoSicredi3"}},
        {"341", nullptr, {"imgNomeBancoEntregaItau", "imgNomeBancoItau", "imgNomeBancoItau2", "imgNomeBancoItau3"}},
        {"653", nullptr, {"imgNomeBancoEntregaVoiter", "imgNomeBancoVoiter", "imgNomeBancoVoiter2", "imgNomeBancoVoiter3"}},
        {"707", nullptr, {"", "imgNomeBancoDaycoval1", "imgNomeBancoDaycoval2", "imgNomeBancoDaycoval3"}},
        {"224", nullptr, {"", "imgNomeBancoFibra1", "imgNomebancoFibra2", "imgNomeBancoFibra3"}},
        {"756", nullptr, {"imgNomeBancoEntregaSicoob", "imgNomeBancoSicoob", "imgNomeBancoSicoob2", "imgNomeBancoSicoob3"}},
        {"643", nullptr, {"imgNomeBancoEntregaPine", "imgNomeBancoPine1", "imgNomeBancoPine2", "imgNomeBancoPine3"}},
        {"329", nullptr, {"imgNomeBancoEntregaQI", "imgNomeBancoQI", "imgNomeBancoQI2", "imgNomeBancoQI3"}},
        {"604", nullptr, {"imgNomeBancoEntregaIndustrial", "imgNomeBancoIndustrial", "imgNomeBancoIndustrial2", "imgNomeBancoIndustrial3"}},
        {"457", nullptr, {"imgNomeBancoEntregaUY3", "imgNomeBancoUY3", "imgNomeBancoUY32", "imgNomeBancoUY33"}},
        {"094", nullptr, {"imgNomeBancoEntregaFinaxis", "imgNomeBancoFinaxis", "imgNomeBancoFinaxis2", "imgNomeBancoFinaxis3"}},
        {"104", nullptr, {"imgNomeBancoEntrega", "imgNomeBanco", "imgNomeBanco2", "imgNomeBanco3"}},
        {"021", nullptr, {"imgNomeBancoEntregaBanestes", "imgNomeBancoBanestes1", "imgNomeBancoBanestes2", "imgNomeBancoBanestes3"}},
    };
    for (const Item& i : itens)
        if (banco == QLatin1String(i.banco)) return QString::fromLatin1(i.nomes[parte]);
    return QString();
}

// Every logo image of a part, whatever the bank.
void LimparLogos(TBoleto& b, TReportBand* banda) {
    for (TReportElement* e : banda->Elements())
        if (auto* i = dynamic_cast<TReportImage*>(e); i && i->Name().startsWith(QLatin1String("imgNome"), Qt::CaseInsensitive))
            i->Clear();
    (void)b;
}

void MostrarLogo(TBoleto& b, const QString& nome) {
    if (nome.isEmpty() || !b.Possui(nome)) return;
    b.Imagem(nome)->SetPicture(b.LogoDesenho(nome));
}

} // namespace

// ---- layout choice ----

std::unique_ptr<TBoleto> TgbTitulo::CriarLayout() {
    const QString banco = Cedente().ContaBancaria().Banco().Codigo();
    if (banco == QLatin1String("399") && CobrancaRegistrada() == 0) {
        auto l = std::make_unique<TBoletoSemRegistro>();
        PreencherLayoutSemRegistro(l.get());
        return l;
    }
    if (banco == QLatin1String("104")) {
        auto l = std::make_unique<TBoleto104>();
        PreencherLayout104(l.get());
        return l;
    }
    if (banco == QLatin1String("021")) {
        auto l = std::make_unique<TBoleto021>();
        PreencherLayout021(l.get());
        return l;
    }
    auto l = std::make_unique<TBoleto>();
    PreencherLayoutPadrao(l.get());
    return l;
}

void TgbTitulo::PreencherLayoutPadrao(TBoleto* ABoleto) { PreencherLayout(*ABoleto, TVarianteLayout::Padrao); }
void TgbTitulo::PreencherLayout104(TBoleto104* ABoleto) { PreencherLayout(*ABoleto, TVarianteLayout::Caixa); }
void TgbTitulo::PreencherLayout021(TBoleto021* ABoleto) { PreencherLayout(*ABoleto, TVarianteLayout::Banestes); }
void TgbTitulo::PreencherLayoutSemRegistro(TBoletoSemRegistro* ABoleto) {
    PreencherLayout(*ABoleto, TVarianteLayout::SemRegistro);
}

// ---- the fill ----

void TgbTitulo::PreencherLayout(TBoleto& B, TVarianteLayout V) {
    using enum TVarianteLayout;
    const TgbContaBancaria& conta = Cedente().ContaBancaria();
    const QString banco = conta.Banco().Codigo();
    const QString correspondente = conta.BancoCorrespondente();
    const bool semRegistro399 = banco == QLatin1String("399") && CobrancaRegistrada() == 0;

    QStringList instrucoes;   // 1

    // 2
    QString agenciaCodigo;
    const QString agenciaBarraCodigo = conta.CodigoAgencia() + u'/' + Cedente().CodigoCedente();
    switch (V) {
    case Padrao: agenciaCodigo = banco == QLatin1String("399") ? Cedente().CodigoCedente() : agenciaBarraCodigo; break;
    case Caixa:
    case Banestes: agenciaCodigo = agenciaBarraCodigo; break;
    case SemRegistro: agenciaCodigo = semRegistro399 ? Cedente().CodigoCedente() : agenciaBarraCodigo; break;
    }

    // 3
    if (NossoNumero().isEmpty() || StrToFloat(NossoNumero()) == 0)
        throw Exception(QStringLiteral("Nosso Número em branco ou Inválido (") + NossoNumero() + QStringLiteral(")!"));

    // The key lines of bank 021 read the key of the last barcode computed:
    // compute this title's first.
    if (V == Banestes) CodigoBarra();

    // 4
    QString nossoNumero;
    if (V == SemRegistro && semRegistro399)
        nossoNumero = NossoNumero();
    else
        nossoNumero = conta.ImprimirDigitoBoleto() == 1 ? NossoNumero() + u'-' + CalcularDigitoNossoNumero() : NossoNumero();

    // 5, 6
    QString carteira = Carteira();
    QString especieDocumento;
    QString usoBanco;
    const QString cip = conta.CIP();
    FormatarBoleto(agenciaCodigo, nossoNumero, carteira, especieDocumento, usoBanco);

    // 7
    const bool instrucoesAntes = V == Padrao && banco == QLatin1String("329");
    if (instrucoesAntes) instrucoes << Instrucoes();
    if (GeraObsevacaoPadraoVariaveis() == 1) {
        if (DataProtesto() != 0) instrucoes << QStringLiteral("Protestar em ") + D(DataProtesto());
        if (ValorAbatimento() != Currency(0))
            instrucoes << QStringLiteral("Conceder abatimento de ") + M(ValorAbatimento()) +
                              QStringLiteral(" para pagamento até ") +
                              D(DataAbatimento() != 0 ? DataAbatimento() : DataVencimento());
        if (ValorDesconto() != Currency(0)) {
            if (DataDesconto() != 0)
                instrucoes << QStringLiteral("Conceder desconto de ") + M(ValorDesconto()) +
                                  (V == SemRegistro ? QStringLiteral("para pagamento até ")
                                                    : QStringLiteral(" para pagamento até ")) +
                                  D(DataDesconto());
            else
                instrucoes << QStringLiteral("Conceder desconto de ") + M(ValorDesconto());
        }
        if (ValorMoraJuros() != Currency(0)) {
            if (DataMoraJuros() != 0)
                instrucoes << QStringLiteral("Cobrar juros de ") + M(ValorMoraJuros()) +
                                  QStringLiteral(" por dia de atraso para pagamento a partir de ") + D(DataMoraJuros());
            else
                instrucoes << QStringLiteral("Cobrar juros de ") + M(ValorMoraJuros()) + QStringLiteral(" por dia de atraso");
        }
    }
    if (!instrucoesAntes) instrucoes << Instrucoes();
    if (correspondente == QLatin1String("320")) {
        const TgbEndereco& e = Cedente().Endereco();
        const QString endereco = e.Rua() + QStringLiteral(", ") + e.Numero() + QStringLiteral(" - ") + e.CEP() + u' ' +
                                 e.Bairro() + u' ' + e.Cidade() + u' ' + e.Estado();
        if (V == Padrao || V == Caixa) {
            instrucoes << QStringLiteral("Titulo cedido fiduciariamente, não pagar diretamente a ") + Cedente().RazaoSocial();
            instrucoes << Cedente().RazaoSocial() + QStringLiteral(" CNPJ: ") + Cedente().NumeroCPFCGC();
            instrucoes << endereco;
        } else if (V == SemRegistro) {
            instrucoes << Cedente().RazaoSocial() + QStringLiteral("CNPJ: ") + Cedente().NumeroCPFCGC();
            instrucoes << endereco;
        }
    }

    // 8
    const QString nomeBanco = conta.Banco().Nome();
    if (V == SemRegistro)
        B.SetTitle(QStringLiteral("Cobrança - ") + NumeroDocumento() + QStringLiteral(" - ") + nomeBanco +
                   QStringLiteral(" - Sacado: ") + Sacado().Nome());
    else
        B.SetTitle(QStringLiteral(" Cobrança - ") + NumeroDocumento() + QStringLiteral("  ") + nomeBanco +
                   QStringLiteral(" - Sacado: ") + Sacado().Nome());

    const QString hoje = D(Date());
    auto rotulo = [&](const QString& n) { return B.Rotulo(n); };
    auto texto = [&](const QString& n, const QString& t) { B.Rotulo(n)->SetCaption(t); };

    // Logo, bank name, local-of-payment caption and bank-code caption of a part.
    auto cabecalho = [&](int parte, TReportBand* banda, const QString& nomeLabel, const QString& lblLocal,
                         const QString& codigoLabel) {
        TReportLabel* nome = V == Banestes ? nullptr : rotulo(nomeLabel);
        if (nome) nome->SetCaption(nomeBanco);
        LimparLogos(B, banda);
        switch (V) {
        case Padrao:
            if (BancoComLogo(banco)) {
                MostrarLogo(B, NomeLogo(banco, parte));
                nome->SetCaption(QString());
            } else if (banco == QLatin1String("399") || banco == QLatin1String("356")) {
                MostrarLogo(B, NomeLogo(banco, parte));
            } else if (banco == QLatin1String("004")) {
                nome->Font().Size = 8;
            } else {
                nome->Font().Size = 10;
            }
            break;
        case Caixa:
            if (banco == QLatin1String("104")) {
                MostrarLogo(B, NomeLogo(banco, parte));
                nome->SetCaption(QString());
            } else {
                nome->Font().Size = 10;
            }
            break;
        case Banestes: MostrarLogo(B, NomeLogo(QStringLiteral("021"), parte)); break;
        case SemRegistro:
            if (banco == QLatin1String("033")) {
                nome->Font().Size = 15;
            } else if (banco == QLatin1String("399") || banco == QLatin1String("356")) {
                MostrarLogo(B, NomeLogo(banco, parte));
            } else if (banco == QLatin1String("004")) {
                nome->Font().Size = 8;
            } else if (banco == QLatin1String("748")) {
                nome->Font().Size = 10;
                nome->Font().Name = QStringLiteral("Arial");
                nome->Font().Bold = true;
            } else {
                nome->Font().Size = 10;
            }
            break;
        }
        // Local-of-payment caption.
        if (V == Caixa) {
            texto(lblLocal, QStringLiteral("Local de Pagamento"));
        } else if (V != Banestes) {
            QString c;
            if (banco == QLatin1String("341"))
                c = QStringLiteral("Local de Pagamento (ATÉ O VENCIMENTO PAGUE PREFERENCIALMENTE NO ITAU)");
            else if (banco == QLatin1String("399"))
                c = QStringLiteral("Local de Pagamento (Pagar preferencialmente em agência do HSBC)");
            else if (banco == QLatin1String("409"))
                c = QStringLiteral("Local de Pagamento:   Até o vencimento pagável em qualquer Banco.");
            else if (banco == QLatin1String("001") || banco == QLatin1String("329"))
                c = QStringLiteral("Local de Pagamento");
            else if (banco == QLatin1String("237") &&
                     (correspondente == QLatin1String("229") || correspondente == QLatin1String("707")))
                c = QStringLiteral("Local de Pagamento");
            else
                c = QStringLiteral("Local de Pagamento (Pagável preferencialmente em qualquer Agência ") +
                    (nome ? nome->Caption() : QString()) + u')';
            texto(lblLocal, c);
        }
        // Bank-code caption.
        QString codigo;
        if (V == Caixa || V == Banestes)
            codigo = banco + u'-' + conta.Banco().Digito();
        else if (banco == QLatin1String("237") && correspondente == QLatin1String("229"))
            codigo = QStringLiteral("237-2");
        else if (banco == QLatin1String("094"))
            codigo = QStringLiteral("094-1");
        else if (banco == QLatin1String("237") && correspondente == QLatin1String("707"))
            codigo = QStringLiteral("237-4");
        else if (banco == QLatin1String("748"))
            codigo = QStringLiteral("748-X");
        else if (banco == QLatin1String("329"))
            codigo = QStringLiteral("329-8");
        else
            codigo = banco + u'-' + conta.Banco().Digito();
        texto(codigoLabel, codigo);
    };

    const bool localComoGuardado = banco == QLatin1String("409") && (V == Padrao || V == SemRegistro);
    const QString localPagamento = localComoGuardado ? LocalPagamento() : U(LocalPagamento());
    const bool moedaReal = banco == QLatin1String("399") && (V == Padrao || V == SemRegistro);
    const QString especieMoeda = moedaReal ? QStringLiteral("REAL") : QStringLiteral("R$");
    const QString sufixo707 = QStringLiteral(" / BANCO DAYCOVAL S.A");

    // 9: delivery receipt.
    if (ImprimeComprovanteEntrega() == aNao) {
        B.QRBandComprovanteEntrega->SetEnabled(false);
    } else {
        B.QRBandComprovanteEntrega->SetEnabled(true);
        cabecalho(0, B.QRBandComprovanteEntrega, QStringLiteral("txtNomeBancoEntrega"),
                  QStringLiteral("lblLocalPagamentoEntrega"), QStringLiteral("txtCodigoBancoEntrega"));
        texto(QStringLiteral("txtLocalPagamentoEntrega"), localPagamento);
        texto(QStringLiteral("txtDataVencimentoEntrega"), D(DataVencimento()));
        texto(QStringLiteral("txtNumeroDocumentoEntrega"), NumeroDocumento());
        texto(QStringLiteral("txtDataProcessamentoEntrega"), hoje);
        QString cedente = U(Cedente().Nome());
        if (V != Banestes && correspondente == QLatin1String("707")) cedente += sufixo707;
        texto(QStringLiteral("txtNomeCedenteEntrega"), cedente);
        texto(QStringLiteral("txtAgenciaCodigoCedenteEntrega"), agenciaCodigo);
        texto(QStringLiteral("txtNossoNumeroEntrega"), nossoNumero);
        texto(QStringLiteral("txtEspecieMoedaEntrega"), especieMoeda);
        texto(QStringLiteral("txtValorDocumentoEntrega"), F(ValorDocumento()));
        texto(QStringLiteral("txtSacadoNomeEntrega"), U(Sacado().Nome()));
    }

    // 10 to 12: payer's receipt, registration slip, compensation slip.
    auto parte = [&](int p, TReportBand* banda) {
        const QString s = SufixoParte(p);
        auto n = [&](const char* base) -> QString { return QString::fromLatin1(base) + s; };
        cabecalho(p, banda, n("txtNomeBanco"), n("lblLocalPagamento"), n("txtCodigoBanco"));

        TReportLabel* local = rotulo(n("txtLocalPagamento"));
        if (V == Padrao) local->Font().Size = banco == QLatin1String("001") ? 7 : 8;
        if (V == Banestes) local->Font().Size = 8;
        local->SetCaption(localPagamento);
        texto(n("txtDataVencimento"), D(DataVencimento()));

        // Beneficiary name and address.
        const QString nomeCedente = U(Cedente().Nome());
        const QString numeroCedente = Cedente().NumeroCPFCGC();
        QString cedente;
        const bool apenasNome = V == Banestes && p != 2;
        if (apenasNome)
            cedente = nomeCedente;
        else if (correspondente == QLatin1String("707"))
            cedente = nomeCedente + sufixo707;
        else if (V == SemRegistro)
            cedente = numeroCedente.isEmpty() ? nomeCedente : nomeCedente + QStringLiteral("CNPJ: ") + numeroCedente;
        else if (correspondente == QLatin1String("637") && !numeroCedente.isEmpty())
            cedente = nomeCedente + QStringLiteral("      CNPJ: ") + numeroCedente;
        else
            cedente = nomeCedente;
        TReportLabel* nomeLabel = rotulo(n("txtNomeCedente"));
        nomeLabel->SetCaption(cedente);
        if (V == SemRegistro) {
            if (p == 1) {
                texto(QStringLiteral("txtCedenteRuaNumeroComplementoBairro"), Cedente().Endereco().Rua());
                texto(QStringLiteral("txtCedenteCEPEstado"), Cedente().Endereco().Complemento());
            }
        } else {
            struct Pos {
                double nx, ny, ey, cy, sx, sy, scy;
            };
            // with address: name, address, caption; without: name, caption
            static const Pos pos[4] = {{}, {48, 61, 74, 63, 8, 71, 61}, {48, 59, 72, 61, 8, 68, 59},
                                       {48, 63, 76, 65, 8, 72, 61}};
            TReportLabel* endereco = rotulo(n("txtEnderecoCedente"));
            TReportLabel* legenda = rotulo(n("lblNomeCedente"));
            const bool comEndereco = !Cedente().EnderecoCedente().isEmpty() && !(V == Banestes && p == 3);
            if (comEndereco) {
                endereco->SetCaption(Cedente().EnderecoCedente());
                endereco->SetVisible(true);
                nomeLabel->SetLeft(pos[p].nx);
                nomeLabel->SetTop(pos[p].ny);
                endereco->SetTop(pos[p].ey);
                legenda->SetTop(pos[p].cy);
            } else {
                endereco->SetCaption(QString());
                endereco->SetVisible(false);
                endereco->SendToBack();
                nomeLabel->SetLeft(pos[p].sx);
                nomeLabel->SetTop(pos[p].sy);
                legenda->SetTop(pos[p].scy);
            }
        }
        texto(n("txtAgenciaCodigoCedente"), agenciaCodigo);

        // The payer's receipt heading.
        if (p == 1 && (V == Padrao || V == Banestes)) {
            TReportLabel* linha = rotulo(QStringLiteral("txtLinhaDigitavel"));
            TReportLabel* pagador = rotulo(QStringLiteral("lblReciboPagador"));
            TReportLabel* sacado = rotulo(QStringLiteral("lblReciboSacado"));
            if (Cedente().LinhaDigitavelRecibPagador() == QLatin1String("1")) {
                linha->SetCaption(CodigoBarra()->LinhaDigitavel());
                linha->SetVisible(true);
                linha->BringToFront();
                pagador->SetVisible(true);
                pagador->SetCaption(QStringLiteral("Recibo Pagador"));
                sacado->SetVisible(false);
                sacado->SendToBack();
            } else {
                linha->SetCaption(QString());
                linha->SetVisible(false);
                linha->SendToBack();
                pagador->SetCaption(QString());
                pagador->SetVisible(false);
                sacado->SetVisible(true);
                sacado->BringToFront();
            }
        }

        // Instructions caption.
        const bool responsabilidadeSacador = conta.BoletoResponsabilidade() == QLatin1String("S");
        if (V == Caixa) {
            if (responsabilidadeSacador)
                texto(n("lblInstrucoes"), p == 2 ? QStringLiteral("Instruções (Texto de Responsabilidade do Sacador/Avalista.)")
                                                 : QStringLiteral("Instruções (Texto de Responsabilidade do Sacador/Avalista)"));
            else
                texto(n("lblInstrucoes"), QStringLiteral("Instruções (Texto de Responsabilidade do Beneficiário)"));
        } else {
            texto(n("lblInstrucoes"),
                  responsabilidadeSacador
                      ? QStringLiteral("Instruções (Todas as informações deste bloqueto são de exclusiva responsabilidade do Sacador/Avalista.)")
                      : QStringLiteral("Instruções (Todas as informações deste bloqueto são de exclusiva responsabilidade do beneficiário.)"));
        }

        texto(n("txtDataDocumento"), D(DataDocumento()));
        texto(n("txtNumeroDocumento"), NumeroDocumento());
        if (V == Padrao || V == Banestes)
            texto(p == 1 ? QStringLiteral("txtCIP") : p == 2 ? QStringLiteral("txtCip2") : QStringLiteral("txtCIP3"), cip);

        const QString aceite = AceiteDocumento() == adNao ? QStringLiteral("N") : QStringLiteral("S");
        if (V == SemRegistro && semRegistro399) {
            texto(n("txtEspecieDocumento"), QString());
            texto(n("txtAceite"), QString());
            texto(n("txtDataProcessamento"), QString());
        } else {
            const bool pd = banco == QLatin1String("399") && (V == Padrao || V == SemRegistro);
            texto(n("txtEspecieDocumento"), pd ? QStringLiteral("PD") : especieDocumento);
            texto(n("txtAceite"), aceite);
            texto(n("txtDataProcessamento"), hoje);
        }
        texto(n("txtNossoNumero"), nossoNumero);
        texto(n("txtUsoBanco"), usoBanco);
        texto(n("txtEspecieMoeda"), especieMoeda);
        texto(n("txtQuantidadeMoeda"), QString());
        texto(n("txtValorMoeda"), QString());
        texto(n("txtValorDocumento"), F(ValorDocumento()));
        TReportMemo* memo = B.Memo(n("txtInstrucoes"));
        memo->Clear();
        memo->SetLines(instrucoes);

        // Wallet and the values above 0.
        auto acimaDeZero = [](Currency v) { return v > Currency(0) ? F(v) : QString(); };
        if (V == Padrao && banco == QLatin1String("341") && CobrancaRegistrada() == 0) {
            texto(n("txtCarteira"), QString());
            texto(n("txtValorDescontoAbatimento"), QString());
            texto(n("txtValorCobrado"), QString());
            texto(n("txtValorMoraMultaB"), QString());
            texto(n("lblOutrasDeducoes"), QString());
            texto(n("lblOutrosAcrescimos"), QString());
        } else {
            const bool rcr = (V == Padrao || V == SemRegistro) && banco == QLatin1String("033") &&
                             carteira == QLatin1String("101");
            texto(n("txtCarteira"), rcr ? QStringLiteral("RCR") : carteira);
            texto(n("txtValorDescontoAbatimento"), acimaDeZero(DescontoAbatimento()));
            texto(n("txtValorCobrado"), acimaDeZero(ValorCobrado()));
            texto(n("txtValorMoraMultaB"), acimaDeZero(ValorOutrosCreditos()));
        }
        texto(n("txtValorDescontoAbatimentoB"), QString());
        texto(n("txtValorMoraMulta"), QString());

        // Payer.
        texto(n("txtSacadoNome"), U(Sacado().Nome()));
        QString documento;
        switch (Sacado().TipoInscricao()) {
        case tiPessoaFisica: documento = QStringLiteral("CPF: ") + AplicarMascara(kMascaraCPF, Sacado().NumeroCPFCGC()); break;
        case tiPessoaJuridica: documento = QStringLiteral("CNPJ: ") + AplicarMascara(kMascaraCNPJ, Sacado().NumeroCPFCGC()); break;
        case tiOutro: documento = Sacado().NumeroCPFCGC(); break;
        }
        texto(n("txtSacadoCPFCGC"), documento);
        const TgbEndereco& e = Sacado().Endereco();
        // Each part with its separator only when the payer has it: an empty
        // address prints nothing, never a stray ", " or an empty CEP's "-".
        auto junta = [](const QStringList& partes, const QString& separador) {
            QStringList cheias;
            for (const QString& p : partes)
                if (!p.trimmed().isEmpty()) cheias << p;
            return cheias.join(separador);
        };
        texto(n("txtSacadoRuaNumeroComplemento"),
              U(junta({junta({e.Rua(), e.Numero()}, QStringLiteral(", ")), e.Complemento()}, QStringLiteral("   "))));
        const QString cep = e.CEP().trimmed().isEmpty() ? QString() : AplicarMascara(QStringLiteral("00000-000;0; "), e.CEP());
        texto(n("txtSacadoCEPBairroCidadeEstado"),
              U(junta({cep, e.Bairro(), e.Cidade(), e.Estado()}, QStringLiteral("    "))));
        const bool semBaixa = (V == Padrao || V == SemRegistro) && semRegistro399;
        texto(n("txtCodigoBaixa"), semBaixa ? QString() : nossoNumero);

        // Guarantor (not in the registration slip).
        if (p != 2) {
            if (!SacadoAvalista().Nome().isEmpty()) {
                texto(n("txtSacadoAvalistaNome"), U(SacadoAvalista().Nome()));
                texto(n("txtSacadoAvalistaCPFCGC"),
                      QStringLiteral("CNPJ: ") + AplicarMascara(kMascaraCNPJ, SacadoAvalista().NumeroCPFCGC()));
            } else {
                texto(n("lblSacadoAvalista"), QString());
                texto(n("txtSacadoAvalistaNome"), QString());
                texto(n("txtSacadoAvalistaCPFCGC"), QString());
            }
        }

        if (V == Banestes)
            texto(QStringLiteral("txtChaveASBACE") + QString::number(p), QStringLiteral("CHAVE ASBACE: ") + ChaveASBACE());
        if (V == SemRegistro) texto(n("txtParcela"), Parcela());
    };

    parte(1, B.QRSubDetail1);
    if (ImprimeFichaRegistro() == tNao) {
        B.QRFichaRegistro->SetEnabled(false);
    } else {
        B.QRFichaRegistro->SetEnabled(true);
        parte(2, B.QRFichaRegistro);
    }
    parte(3, B.bandDetalhe);

    // Last: the digitable line and the barcode of the compensation slip.
    const std::unique_ptr<TgbCobCodBar> barras = CodigoBarra();
    const QString linha = barras->LinhaDigitavel();
    texto(QStringLiteral("txtLinhaDigitavel3"), linha);
    if (V == Caixa) texto(QStringLiteral("txtLinhaDigitavel4"), linha);
    B.SetCodigoBarras(barras->CodificarBarras());
}

// ---- outputs ----

namespace {
// The preview window of the slips: 500 x 500 at the screen's corner, the
// page fitted; the unregistered layout keeps the engine's own window.
void Previsualizar(TBoleto& layout) {
    if (dynamic_cast<TBoletoSemRegistro*>(&layout)) {
        layout.Preview();
        return;
    }
    TReportPreview* f = CreateForm<TReportPreview>(Application);
    try {
        f->SetPosition(poDesigned);
        f->SetWindowState(wsNormal);
        f->SetBounds(0, 0, 500, 500);
        // The window opens at page width; the slips open fitted whole.
        const auto abrir = f->OnShow;
        f->OnShow = [f, abrir](TObject* Sender) {
            if (abrir) abrir(Sender);
            f->CB_Zoom->SetItemIndex(1);
            f->Viewer->SetZoomSetting(zsWholePage);
        };
        f->SetReport(&layout);
        f->ShowModal();
    } catch (...) {
        f->Free();
        throw;
    }
    f->Free();
}
} // namespace

void TgbTitulo::Visualizar() {
    std::unique_ptr<TBoleto> layout = CriarLayout();
    Previsualizar(*layout);
}

void TgbTitulo::Imprimir() {
    std::unique_ptr<TBoleto> layout = CriarLayout();
    layout->SetDeviceType(TReportDevice::Printer);
    layout->SetShowPrintDialog(false);
    layout->Print();
}

QString TgbTitulo::MontarNomeArquivoPDF() const {
    const QString agora = FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss"), Now());
    QString digitos;
    for (QChar c : agora)
        if (c.isDigit()) digitos += c;
    return QStringLiteral("Tit") + NomeArquivoValido(NossoNumero()) + NomeArquivoValido(NumeroDocumento()) + digitos +
           QStringLiteral(".pdf");
}

void TgbTitulo::SelecionarImpressoraPDF(TBoleto* ARelatorio) {
    for (const QString& nome : InstalledPrinters())
        if (nome.toUpper().contains(QLatin1String("PDF"))) {
            if (ARelatorio->PrinterName() != nome) ARelatorio->SetPrinterName(nome);
            return;
        }
}

void TgbTitulo::GravarPDFRelatorio(TBoleto* ALayout, const QString& ACaminho, const QString& AOrigemGeracao) {
    if (AOrigemGeracao != QLatin1String("A")) SelecionarImpressoraPDF(ALayout);
    const TReportDocument& doc = ALayout->Prepare();
    // Written under a temporary name beside the target, then renamed, so no
    // half-written slip is ever found under the title's name.
    QString temporario;
    {
        QTemporaryFile t(ACaminho + QStringLiteral(".XXXXXX"));
        t.setAutoRemove(false);
        if (!t.open()) throw EInOutError(QStringLiteral("Não foi possível gravar o arquivo %1").arg(ACaminho));
        temporario = t.fileName();
    }
    try {
        WriteReportPdf(doc, temporario);
        QFile::remove(ACaminho);
        if (!QFile::rename(temporario, ACaminho))
            throw EInOutError(QStringLiteral("Não foi possível gravar o arquivo %1").arg(ACaminho));
    } catch (...) {
        QFile::remove(temporario);
        throw;
    }
}

QString TgbTitulo::GerarPDF(const QString& Operacao, const QString& OrigemGeracao, QStringList& MensagemInstrucao) {
    QString pasta;
    PastaTemporaria(pasta);
    const QString caminho = pasta + MontarNomeArquivoPDF();
    bool gravado = false;
    try {
        std::unique_ptr<TBoleto> layout = CriarLayout();
        MensagemInstrucao.clear();
        MensagemInstrucao << layout->Memo(QStringLiteral("txtInstrucoes"))->Lines();
        GravarPDFRelatorio(layout.get(), caminho, OrigemGeracao);
        gravado = true;
        const QChar op = Operacao.isEmpty() ? QChar() : Operacao[0];
        if (op == u'I') {
            layout->SetDeviceType(TReportDevice::Printer);
            layout->SetShowPrintDialog(false);
            layout->Print();
        } else if (op == u'V') {
            Previsualizar(*layout);
        }
    } catch (...) {
        if (gravado) QFile::remove(caminho);
        throw;
    }
    return caminho;
}

QImage TgbTitulo::ImagemBoleto() {
    auto layout = std::make_unique<TBoleto>();
    PreencherLayoutPadrao(layout.get());
    return layout->PageImage(1, 96.0, true);
}

QImage TgbTitulo::ImagemFichaCompensacao() {
    const QImage boleto = ImagemBoleto();
    const int w = boleto.width();
    const int h = boleto.height();
    if (h <= 720) return QImage();
    return boleto.copy(QRect(35, 720, 762 - 35, h - 720))
        .scaled(w, h - 719, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

} // namespace kaldo

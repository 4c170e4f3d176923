// Bank 104 (Caixa Econ. Federal): our-number digit, free field, slip texts,
// and its remittance and return files in CNAB 240 and CNAB 400.
#include "boleto/TgbCnab.h"
#include "boleto/TgbCobranca.h"
#include "boleto/TgbRegraBanco.h"

namespace kaldo {

namespace {

using namespace gb;

class TgbBanco104 final : public TgbRegraBanco {
public:
    QString GetNomeBanco() const override { return QStringLiteral("Caixa Econ. Federal"); }

    QString CalcularDigitoNossoNumero(const TgbTitulo& t) const override {
        return M11(N(t.NossoNumero(), 17));
    }

    QString GetCampoLivreCodigoBarra(const TgbTitulo& t) const override {
        const TgbCedente& ced = t.Cedente();
        const QString n = N(t.NossoNumero(), 17);
        const QString c = ced.Cedente7posicoes() ? N(ced.CodigoCedente(), 7)
                                                 : N(ced.CodigoCedente(), 6) + N(ced.DigitoCodigoCedente(), 1);
        const QStringView v(n);
        const QString s = c + v.mid(2, 3) + v.mid(0, 1) + v.mid(5, 3) + v.mid(1, 1) + v.mid(8, 9);
        return s + M11(s);
    }

    void FormatarBoleto(const TgbTitulo& t, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                        QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco) const override {
        const TgbContaBancaria& c = Conta(t);
        const TgbCedente& ced = t.Cedente();
        const QString dv = CalcularDigitoNossoNumero(t);
        AAgenciaCodigoCedente = A(t) + "/" + N(ced.CodigoCedente(), ced.Cedente7posicoes() ? 7 : 6) + "-" +
                                ced.DigitoCodigoCedente();
        ANossoNumero = N(t.NossoNumero(), 17) + "-" + dv;
        ACarteira = AE(t.Carteira(), 2);
        AEspecieDocumento = SiglaEspecie(t.EspecieDocumento());
        AUsoBanco = Trim(c.UsoBanco());
    }

    bool GerarRemessa(TgbCobranca& ACobranca, QStringList& Remessa) const override {
        switch (ACobranca.LayoutArquivo()) {
        case laCNAB240: return GerarRemessaCNAB240(ACobranca, Remessa);
        case laCNAB400: return GerarRemessaCNAB400(ACobranca, Remessa);
        default: Remessa.clear(); return false;
        }
    }

    bool LerRetorno(TgbCobranca& ACobranca, QStringList& Retorno) const override {
        ACobranca.Titulos().Clear();
        if (Retorno.isEmpty())
            throw vcl::Exception(QStringLiteral("O retorno está vazio. Não há dados para processar"));
        const auto tamanho = Retorno[0].size();
        if (tamanho == 240) {
            ACobranca.SetLayoutArquivo(laCNAB240);
            return LerRetornoCNAB240(ACobranca, Retorno);
        }
        if (tamanho == 400) {
            ACobranca.SetLayoutArquivo(laCNAB400);
            return LerRetornoCNAB400(ACobranca, Retorno);
        }
        ACobranca.SetLayoutArquivo(laOutro);
        throw vcl::Exception(QStringLiteral("Tamanho de registro inválido: %1").arg(tamanho));
    }

    bool GerarRemessaCNAB240(TgbCobranca& ACobranca, QStringList& Remessa) const;
    bool LerRetornoCNAB240(TgbCobranca& ACobranca, QStringList& Retorno) const;
    bool GerarRemessaCNAB400(TgbCobranca& ACobranca, QStringList& Remessa) const;
    bool LerRetornoCNAB400(TgbCobranca& ACobranca, QStringList& Retorno) const;

private:
    static QString SiglaEspecie(TEspecieDocumento e) {
        switch (e) {
        case edApoliceSeguro: return QStringLiteral("AP");
        case edCheque: return QStringLiteral("CH");
        case edDuplicataMercantil: return QStringLiteral("DM");
        case edDuplicataMercantialIndicacao: return QStringLiteral("DMI");
        case edDuplicataRural: return QStringLiteral("DR");
        case edDuplicataServico: return QStringLiteral("DS");
        case edDuplicataServicoIndicacao: return QStringLiteral("DSI");
        case edFatura: return QStringLiteral("FAT");
        case edLetraCambio: return QStringLiteral("LC");
        case edMensalidadeEscolar: return QStringLiteral("ME");
        case edNotaCreditoComercial: return QStringLiteral("NCC");
        case edNotaCreditoExportacao: return QStringLiteral("NCE");
        case edNotaCreditoIndustrial: return QStringLiteral("NCI");
        case edNotaCreditoRural: return QStringLiteral("NCR");
        case edNotaDebito: return QStringLiteral("ND");
        case edNotaPromissoria: return QStringLiteral("NP");
        case edNotaPromissoriaRural: return QStringLiteral("NPR");
        case edNotaSeguro: return QStringLiteral("NS");
        case edParcelaConsorcio: return QStringLiteral("PC");
        case edRecibo: return QStringLiteral("RC");
        case edTriplicataMercantil: return QStringLiteral("TM");
        case edTriplicataServico: return QStringLiteral("TS");
        default: return QString();
        }
    }
};


// ---- files ----

const QString kCodigo = QStringLiteral("104");
const QString kNome = QStringLiteral("Caixa Econ. Federal");

QString InscricaoCedente240(TTipoInscricao t) {
    return t == tiPessoaFisica ? QStringLiteral("1") : t == tiPessoaJuridica ? QStringLiteral("2") : QStringLiteral("3");
}
QString InscricaoSacado240(TTipoInscricao t) {
    return t == tiPessoaFisica ? QStringLiteral("1") : t == tiPessoaJuridica ? QStringLiteral("2") : QStringLiteral("9");
}

// Check digit of agency (5) and account (12) together.
QString DigitoAgenciaConta(const TgbContaBancaria& c) {
    return DigitoModulo11(N(c.CodigoAgencia(), 5) + N(c.NumeroConta(), 12));
}

QString Movimento240(const TgbTitulo& t) {
    switch (t.TipoOcorrencia()) {
    case toRemessaRegistrar: return QStringLiteral("01");
    case toRemessaBaixar: return QStringLiteral("02");
    case toRemessaConcederAbatimento: return QStringLiteral("04");
    case toRemessaCancelarAbatimento: return QStringLiteral("05");
    case toRemessaAlterarVencimento: return QStringLiteral("06");
    case toRemessaConcederDesconto: return QStringLiteral("07");
    case toRemessaCancelarDesconto: return QStringLiteral("08");
    case toRemessaProtestar: return QStringLiteral("09");
    case toRemessaCancelarInstrucaoProtesto: return QStringLiteral("10");
    case toRemessaDispensarJuros:
    case toRemessaAlterarNomeEnderecoSacado: return QStringLiteral("31");
    default: OcorrenciaInvalida(t);
    }
}

QString Emissao240(const TgbTitulo& t) {
    switch (t.EmissaoBoleto()) {
    case ebBancoEmite: return QStringLiteral("11");
    case ebClienteEmite: return QStringLiteral("22");
    case ebBancoReemite: return QStringLiteral("41");
    case ebBancoNaoReemite: return QStringLiteral("52");
    }
    throw vcl::Exception(
        QStringLiteral("Identificação inválida de emissão de boleto em remessa - Nosso número: %1 / Seu número: %2")
            .arg(t.NossoNumero(), t.SeuNumero()));
}

QString Especie240(TEspecieDocumento e) {
    switch (e) {
    case edCheque: return QStringLiteral("01");
    case edDuplicataMercantil: return QStringLiteral("02");
    case edDuplicataMercantialIndicacao: return QStringLiteral("03");
    case edDuplicataServico: return QStringLiteral("04");
    case edDuplicataServicoIndicacao: return QStringLiteral("05");
    case edDuplicataRural: return QStringLiteral("06");
    case edLetraCambio: return QStringLiteral("07");
    case edNotaCreditoComercial: return QStringLiteral("08");
    case edNotaCreditoExportacao: return QStringLiteral("09");
    case edNotaCreditoIndustrial: return QStringLiteral("10");
    case edNotaCreditoRural: return QStringLiteral("11");
    case edNotaPromissoria: return QStringLiteral("12");
    case edNotaPromissoriaRural: return QStringLiteral("13");
    case edTriplicataMercantil: return QStringLiteral("14");
    case edTriplicataServico: return QStringLiteral("15");
    case edNotaSeguro: return QStringLiteral("16");
    case edRecibo: return QStringLiteral("17");
    case edFatura: return QStringLiteral("18");
    case edNotaDebito: return QStringLiteral("19");
    case edApoliceSeguro: return QStringLiteral("20");
    case edMensalidadeEscolar: return QStringLiteral("21");
    case edParcelaConsorcio: return QStringLiteral("22");
    default: return QStringLiteral("99");
    }
}

TTipoOcorrencia OcorrenciaRetorno240(int codigo) {
    switch (codigo) {
    case 2: return toRetornoRegistroConfirmado;
    case 3: case 30: return toRetornoRegistroRecusado;
    case 6: case 17: return toRetornoLiquidado;
    case 9: return toRetornoBaixado;
    case 12: return toRetornoRecebimentoInstrucaoConcederAbatimento;
    case 13: return toRetornoRecebimentoInstrucaoCancelarAbatimento;
    case 14: return toRetornoRecebimentoInstrucaoAlterarVencimento;
    case 19: return toRetornoRecebimentoInstrucaoProtestar;
    case 20: return toRetornoRecebimentoInstrucaoSustarProtesto;
    case 23: return toRetornoEncaminhadoACartorio;
    case 24: return toRetornoRetiradoDeCartorio;
    case 25: return toRetornoProtestado;
    case 26: return toRetornoComandoRecusado;
    case 27: return toRetornoRecebimentoInstrucaoAlterarDados;
    case 28: return toRetornoDebitoTarifas;
    case 36: return toRetornoRecebimentoInstrucaoConcederDesconto;
    case 37: return toRetornoRecebimentoInstrucaoCancelarDesconto;
    case 43: return toRetornoProtestoOuSustacaoEstornado;
    case 44: return toRetornoBaixaOuLiquidacaoEstornada;
    case 45: return toRetornoDadosAlterados;
    default: return toRetornoOutrasOcorrencias;
    }
}

TTipoOcorrencia OcorrenciaRetorno400(int codigo) {
    switch (codigo) {
    case 1: return toRetornoRegistroConfirmado;
    case 2: case 23: case 24: return toRetornoBaixado;
    case 3: return toRetornoAbatimentoConcedido;
    case 4: return toRetornoAbatimentoCancelado;
    case 5: return toRetornoVencimentoAlterado;
    case 6: case 7: case 8: case 9: case 10: case 11: case 12: case 30: return toRetornoDadosAlterados;
    case 20: return toRetornoTituloEmSer;
    case 21: case 22: return toRetornoLiquidado;
    case 25: return toRetornoProtestado;
    case 26: return toRetornoEncaminhadoACartorio;
    case 27: return toRetornoProtestoSustado;
    case 28: case 29: return toRetornoProtestoOuSustacaoEstornado;
    case 31: case 32: return toRetornoDebitoTarifas;
    case 33: return toRetornoBaixaOuLiquidacaoEstornada;
    case 99: return toRetornoRegistroRecusado;
    default: return toRetornoOutrasOcorrencias;
    }
}

QString EnderecoSacado(const TgbPessoa& p) {
    const TgbEndereco& e = p.Endereco();
    return e.Rua() + u' ' + e.Numero() + u' ' + e.Complemento();
}

void ConferirBanco240(const TgbTitulo& t) {
    if (N(t.Cedente().ContaBancaria().Banco().Codigo(), 3) != kCodigo)
        throw vcl::Exception(QStringLiteral("O título (Nosso Número: %1) não pertence ao banco %2 (%3)")
                                 .arg(t.NossoNumero(), kCodigo, kNome));
}

// Days after the due date that still fit their field; a longer term
// refuses the title rather than reach the bank cut to its last digits.
int PrazoApos(const TgbTitulo& t, vcl::TDateTime data, int maximo, const char* oQue) {
    const int dias = DiasEntre(t.DataVencimento(), data);
    if (dias > maximo)
        throw vcl::Exception(
            QStringLiteral("Prazo de %1 de %2 dias não cabe no arquivo remessa (máximo de %3 dias) - "
                           "Nosso número: %4 / Seu número: %5")
                .arg(QString::fromUtf8(oQue))
                .arg(dias)
                .arg(maximo)
                .arg(t.NossoNumero(), t.SeuNumero()));
    return dias;
}

} // namespace

bool TgbBanco104::GerarRemessaCNAB240(TgbCobranca& ACobranca, QStringList& Remessa) const {
    Remessa.clear();
    const TgbTituloList& titulos = ACobranca.Titulos();
    if (titulos.Count() == 0)
        throw vcl::Exception(QStringLiteral("Não há títulos para gerar remessa"));
    const TgbTitulo& primeiro = *titulos.GetItem(0);
    ConferirBanco240(primeiro);
    const TgbCedente& ced = primeiro.Cedente();
    const TgbContaBancaria& cc = ced.ContaBancaria();
    {
        TgbRegistroCnab r(240);
        r.Fixo(1, 3, kCodigo);
        r.Fixo(4, 7, QStringLiteral("0000"));
        r.Fixo(8, 8, QStringLiteral("0"));
        r.Brancos(9, 17);
        r.Fixo(18, 18, InscricaoCedente240(ced.TipoInscricao()));
        r.N(19, 32, ced.NumeroCPFCGC());
        r.N(33, 48, ced.CodigoCedente());
        r.Brancos(49, 52);
        r.N(53, 57, cc.CodigoAgencia());
        r.N(58, 58, cc.DigitoAgencia());
        r.N(59, 70, cc.NumeroConta());
        r.N(71, 71, cc.DigitoConta());
        r.Fixo(72, 72, DigitoAgenciaConta(cc));
        r.A(73, 102, ced.Nome());
        r.A(103, 132, QStringLiteral("CAIXA ECONOMICA FEDERAL"));
        r.Brancos(133, 142);
        r.Fixo(143, 143, QStringLiteral("1"));
        r.Data(144, 151, ACobranca.DataArquivo(), "DDMMAAAA");
        r.Data(152, 157, ACobranca.DataArquivo(), "HHMMSS");
        r.N(158, 163, ACobranca.NumeroArquivo());
        r.Fixo(164, 166, QStringLiteral("030"));
        r.Zeros(167, 171);
        r.Brancos(172, 191);
        r.A(192, 211, ACobranca.TipoMovimento() == tmRemessaTeste ? QStringLiteral("REMESSA-TESTE") : QString());
        r.Brancos(212, 240);
        Remessa.append(r.Texto());
    }
    {
        TgbRegistroCnab r(240);
        r.Fixo(1, 3, kCodigo);
        r.N(4, 7, 1);
        r.Fixo(8, 8, QStringLiteral("1"));
        r.Fixo(9, 9, QStringLiteral("R"));
        r.Fixo(10, 11, QStringLiteral("01"));
        r.Fixo(12, 13, QStringLiteral("00"));
        r.Fixo(14, 16, QStringLiteral("020"));
        r.Fixo(17, 17, QStringLiteral(" "));
        r.Fixo(18, 18, InscricaoCedente240(ced.TipoInscricao()));
        r.N(19, 33, ced.NumeroCPFCGC());
        r.N(34, 49, ced.CodigoCedente());
        r.Brancos(50, 53);
        r.N(54, 58, cc.CodigoAgencia());
        r.N(59, 59, cc.DigitoAgencia());
        r.N(60, 71, cc.NumeroConta());
        r.N(72, 72, cc.DigitoConta());
        r.Fixo(73, 73, DigitoAgenciaConta(cc));
        r.A(74, 103, ced.Nome());
        r.Brancos(104, 143);
        r.Brancos(144, 183);
        r.N(184, 191, ACobranca.NumeroArquivo());
        r.Data(192, 199, ACobranca.DataArquivo(), "DDMMAAAA");
        r.Brancos(200, 207);
        r.Brancos(208, 240);
        Remessa.append(r.Texto());
    }
    for (int i = 0; i < titulos.Count(); ++i) {
        const TgbTitulo& t = *titulos.GetItem(i);
        ConferirBanco240(t);
        const TgbContaBancaria& c = t.Cedente().ContaBancaria();
        const QString movimento = Movimento240(t);
        {
            TgbRegistroCnab r(240, &t);
            r.Fixo(1, 3, kCodigo);
            r.N(4, 7, 1);
            r.Fixo(8, 8, QStringLiteral("3"));
            r.N(9, 13, 2 * i + 1);
            r.Fixo(14, 14, QStringLiteral("P"));
            r.Fixo(15, 15, QStringLiteral(" "));
            r.Fixo(16, 17, movimento);
            r.N(18, 22, c.CodigoAgencia());
            r.N(23, 23, c.DigitoAgencia());
            r.N(24, 35, c.NumeroConta());
            r.N(36, 36, c.DigitoConta());
            r.Fixo(37, 37, DigitoAgenciaConta(c));
            r.Brancos(38, 46);
            r.N(47, 57, t.NossoNumero());
            r.Fixo(58, 58, QStringLiteral("1"));
            r.Fixo(59, 59, QStringLiteral("1"));
            r.Fixo(60, 60, QStringLiteral("1"));
            r.Fixo(61, 62, Emissao240(t));
            r.N(63, 73, t.SeuNumero());
            r.Brancos(74, 77);
            r.Data(78, 85, t.DataVencimento(), "DDMMAAAA");
            r.Centavos(86, 100, t.ValorDocumento(), "ValorDocumento");
            r.Zeros(101, 105);
            r.Fixo(106, 106, QStringLiteral(" "));
            r.Fixo(107, 108, Especie240(t.EspecieDocumento()));
            r.Fixo(109, 109, t.AceiteDocumento() == adSim ? QStringLiteral("A") : QStringLiteral("N"));
            r.Data(110, 117, t.DataDocumento(), "DDMMAAAA");
            if (t.ValorMoraJuros() > 0) {
                r.Fixo(118, 118, QStringLiteral("1"));
                if (t.DataMoraJuros() != 0)
                    r.Data(119, 126, t.DataMoraJuros(), "DDMMAAAA");
                else
                    r.Fixo(119, 126, QStringLiteral("00000000"));
                r.Centavos(127, 141, t.ValorMoraJuros(), "ValorMoraJuros");
            } else {
                r.Fixo(118, 118, QStringLiteral("4"));
                r.Zeros(119, 126);
                r.Zeros(127, 141);
            }
            if (t.ValorDesconto() > 0) {
                r.Fixo(142, 142, QStringLiteral("1"));
                if (t.DataDesconto() != 0)
                    r.Data(143, 150, t.DataDesconto(), "DDMMAAAA");
                else
                    r.Fixo(143, 150, QStringLiteral("00000000"));
                r.Centavos(151, 165, t.ValorDesconto(), "ValorDesconto");
            } else {
                r.Fixo(142, 142, QStringLiteral("0"));
                r.Zeros(143, 150);
                r.Zeros(151, 165);
            }
            r.Centavos(166, 180, t.ValorIOF(), "ValorIOF");
            r.Centavos(181, 195, t.ValorAbatimento(), "ValorAbatimento");
            r.A(196, 220, t.SeuNumero());
            if (t.DataProtesto() != 0 && t.DataProtesto() > t.DataVencimento()) {
                r.Fixo(221, 221, QStringLiteral("1"));
                r.N(222, 223, PrazoApos(t, t.DataProtesto(), 99, "protesto"));
            } else {
                r.Fixo(221, 221, QStringLiteral("3"));
                r.Fixo(222, 223, QStringLiteral("00"));
            }
            if (t.DataBaixa() != 0 && t.DataBaixa() > t.DataVencimento()) {
                r.Fixo(224, 224, QStringLiteral("1"));
                r.N(225, 227, PrazoApos(t, t.DataBaixa(), 999, "baixa"));
            } else {
                r.Fixo(224, 224, QStringLiteral("2"));
                r.Fixo(225, 227, QStringLiteral("000"));
            }
            r.Fixo(228, 229, QStringLiteral("09"));
            r.Brancos(230, 239);
            r.Brancos(240, 240);
            Remessa.append(r.Texto());
        }
        {
            const TgbPessoa& s = t.Sacado();
            TgbRegistroCnab r(240);
            r.Fixo(1, 3, kCodigo);
            r.N(4, 7, 1);
            r.Fixo(8, 8, QStringLiteral("3"));
            r.N(9, 13, 2 * i + 2);
            r.Fixo(14, 14, QStringLiteral("Q"));
            r.Fixo(15, 15, QStringLiteral(" "));
            r.Fixo(16, 17, movimento);
            r.N(18, 18, InscricaoSacado240(s.TipoInscricao()));
            r.N(19, 33, s.NumeroCPFCGC());
            r.A(34, 73, s.Nome());
            r.A(74, 113, EnderecoSacado(s));
            r.A(114, 128, s.Endereco().Bairro());
            r.A0(129, 136, s.Endereco().CEP());
            r.A(137, 151, s.Endereco().Cidade());
            r.AR(152, 153, s.Endereco().Estado());
            r.Fixo(154, 154, QStringLiteral("0"));
            r.Zeros(155, 169);
            r.Brancos(170, 209);
            r.Brancos(210, 212);
            r.Brancos(213, 232);
            r.Brancos(233, 240);
            Remessa.append(r.Texto());
        }
    }
    const int n = titulos.Count();
    {
        TgbRegistroCnab r(240);
        r.Fixo(1, 3, kCodigo);
        r.N(4, 7, 1);
        r.Fixo(8, 8, QStringLiteral("5"));
        r.Brancos(9, 17);
        r.N(18, 23, 2 * n + 2);
        // Left as zeros: the bank's CNAB 240 layout carries here the count of
        // titles in simple collection and their total, which the bank may check.
        r.Zeros(24, 29);
        r.Zeros(30, 46);
        r.Brancos(47, 69);
        r.Zeros(70, 75);
        r.Zeros(76, 92);
        r.Brancos(93, 123);
        r.Brancos(124, 240);
        Remessa.append(r.Texto());
    }
    {
        TgbRegistroCnab r(240);
        r.Fixo(1, 3, kCodigo);
        r.Fixo(4, 7, QStringLiteral("9999"));
        r.Fixo(8, 8, QStringLiteral("9"));
        r.Brancos(9, 17);
        r.N(18, 23, 1);
        r.N(24, 29, 2 * n + 4);
        r.Brancos(30, 35);
        r.Brancos(36, 240);
        Remessa.append(r.Texto());
    }
    return true;
}

bool TgbBanco104::LerRetornoCNAB240(TgbCobranca& ACobranca, QStringList& Retorno) const {
    ACobranca.Titulos().Clear();
    if (Retorno.isEmpty())
        throw vcl::Exception(QStringLiteral("O retorno está vazio. Não há dados para processar"));
    if (Retorno[0].size() != 240) {
        ACobranca.SetLayoutArquivo(laOutro);
        throw vcl::Exception(
            QStringLiteral("Tamanho de registro diferente de 240 bytes. Tamanho = %1 bytes").arg(Retorno[0].size()));
    }
    ACobranca.SetLayoutArquivo(laCNAB240);
    const TgbLeitorCnab h(Retorno[0], 0, 240);
    if (h.Campo(143, 143) != QLatin1String("2"))
        throw vcl::Exception(ACobranca.NomeArquivo() +
                             QStringLiteral(" não é um arquivo de retorno de cobrança com layout CNAB240"));
    if (h.Campo(1, 3) != kCodigo)
        throw vcl::Exception(QStringLiteral("Este não é um retorno de cobrança do banco %1 - %2").arg(kCodigo, kNome));
    if (h.Campo(8, 8) != QLatin1String("0"))
        throw vcl::Exception(QStringLiteral(
            "Este não é um registro HEADER válido para arquivo de retorno de cobrança com layout CNAB240"));
    TgbCedente cedente;
    cedente.SetTipoInscricao(InscricaoLida(h.Campo(18, 18), "1", "2"));
    cedente.SetNumeroCPFCGC(h.Campo(19, 32));
    cedente.SetCodigoCedente(h.Campo(33, 48));
    cedente.ContaBancaria().SetCodigoAgencia(h.Campo(53, 57));
    cedente.ContaBancaria().SetDigitoAgencia(h.Campo(58, 58));
    cedente.ContaBancaria().SetNumeroConta(h.Campo(59, 70));
    cedente.ContaBancaria().SetDigitoConta(h.Campo(71, 71));
    cedente.SetNome(Trim(h.Campo(73, 102)));
    cedente.ContaBancaria().Banco().SetCodigo(kCodigo);

    const TgbLeitorCnab lote(Retorno.value(1), 1, 240);
    if (Retorno.size() < 2 || lote.Campo(9, 11) != QLatin1String("T01"))
        throw vcl::Exception(QStringLiteral("Este não é um lote de retorno de cobrança"));
    ACobranca.SetNumeroArquivo(lote.Inteiro(184, 191, "NumeroArquivo", true));
    ACobranca.SetDataArquivo(lote.DataDDMMAAAA(192, 199, "DataArquivo"));

    const auto segmento = [&](qsizetype i, char16_t s) { return Retorno[i].mid(13, 1) == QChar(s); };
    qsizetype i = 2;
    while (i < Retorno.size() - 2) {
        // Each pass starts a fresh title, so a T without its U (or a U
        // alone) never carries the values of the title before it; a line
        // that is neither is passed over.
        if (!segmento(i, u'T') && !segmento(i, u'U')) {
            ++i;
            continue;
        }
        TgbTitulo t;
        if (segmento(i, u'T')) {
            const TgbLeitorCnab d(Retorno[i], static_cast<int>(i), 240);
            t.SetTipoOcorrencia(OcorrenciaRetorno240(d.Inteiro(16, 17, "TipoOcorrencia")));
            t.SetNossoNumero(d.Campo(47, 56));
            t.SetSeuNumero(d.Campo(59, 69));
            t.SetDataVencimento(d.DataDDMMAAAA(74, 81, "DataVencimento"));
            t.SetValorDocumento(d.Centavos(82, 96, "ValorDocumento"));
            t.Cedente().Assign(cedente);
            t.Sacado().SetTipoInscricao(InscricaoLida(d.Campo(133, 133), "1", "2"));
            t.Sacado().SetNumeroCPFCGC(d.Campo(134, 148));
            t.Sacado().SetNome(Trim(d.Campo(149, 188)));
            t.SetValorDespesaCobranca(d.Centavos(199, 213, "ValorDespesaCobranca"));
            t.SetMotivoRejeicaoComando(d.Campo(214, 223));
            ++i;
        }
        if (i < Retorno.size() && segmento(i, u'U')) {
            const TgbLeitorCnab d(Retorno[i], static_cast<int>(i), 240);
            t.SetValorMoraJuros(d.Centavos(18, 32, "ValorMoraJuros"));
            t.SetValorDesconto(d.Centavos(33, 47, "ValorDesconto"));
            t.SetValorAbatimento(d.Centavos(48, 62, "ValorAbatimento"));
            t.SetValorIOF(d.Centavos(63, 77, "ValorIOF"));
            t.SetValorOutrasDespesas(d.Centavos(108, 122, "ValorOutrasDespesas", true));
            t.SetValorOutrosCreditos(d.Centavos(123, 137, "ValorOutrosCreditos", true));
            t.SetDataCredito(d.DataDDMMAAAA(146, 153, "DataCredito"));
            ++i;
        }
        ACobranca.Titulos().Add(t);
    }
    return true;
}

bool TgbBanco104::GerarRemessaCNAB400(TgbCobranca& ACobranca, QStringList& Remessa) const {
    Remessa.clear();
    const TgbTituloList& titulos = ACobranca.Titulos();
    const TgbTitulo& primeiro = *titulos.GetItem(0);
    const TgbCedente& ced = primeiro.Cedente();
    {
        TgbRegistroCnab r(400);
        r.Fixo(1, 11, QStringLiteral("01REMESSA01"));
        r.A(12, 26, QStringLiteral("COBRANCA"));
        r.N(27, 30, ced.ContaBancaria().CodigoAgencia());
        r.N(31, 41, ced.ContaBancaria().NumeroConta());
        r.A(42, 42, ced.ContaBancaria().DigitoConta());
        r.Brancos(43, 46);
        r.A(47, 76, ced.Nome());
        r.N(77, 79, ced.ContaBancaria().Banco().Codigo());
        r.A(80, 94, QStringLiteral("C ECON FEDERAL"));
        r.Data(95, 100, ACobranca.DataArquivo(), "DDMMAA");
        r.Brancos(101, 389);
        r.N(390, 394, ACobranca.NumeroArquivo());
        r.Fixo(395, 400, QStringLiteral("000001"));
        Remessa.append(r.Texto());
    }
    for (int i = 0; i < titulos.Count(); ++i) {
        const TgbTitulo& t = *titulos.GetItem(i);
        const TgbCedente& c = t.Cedente();
        const TgbContaBancaria& conta = c.ContaBancaria();
        if (N(conta.Banco().Codigo(), 3) != kCodigo)
            throw vcl::Exception(QStringLiteral("Titulo não pertence ao banco %1 - %2").arg(kCodigo, kNome));
        // This layout only registers titles: any other movement would reach
        // the bank as a registration.
        if (t.TipoOcorrencia() != toRemessaRegistrar)
            throw vcl::Exception(
                QStringLiteral("A remessa CNAB400 do banco %1 só registra títulos. Ocorrência inválida em remessa - "
                               "Nosso número: %2 / Seu número: %3")
                    .arg(kCodigo, t.NossoNumero(), t.SeuNumero()));
        const TgbPessoa& s = t.Sacado();
        TgbRegistroCnab r(400, &t);
        r.Fixo(1, 1, QStringLiteral("1"));
        r.N(2, 3, CodigoInscricao400(c.TipoInscricao()));
        r.N(4, 17, c.NumeroCPFCGC());
        r.N(18, 21, conta.CodigoAgencia());
        r.N(22, 32, conta.NumeroConta());
        r.A(33, 33, conta.DigitoConta());
        r.Brancos(34, 35);
        r.Fixo(36, 37, QStringLiteral("00"));
        r.A(38, 62, t.SeuNumero());
        r.N(63, 72, t.NossoNumero());
        r.N(73, 73, t.CalcularDigitoNossoNumero());
        r.Brancos(74, 76);
        r.A(77, 106, TextoInstrucoes(t.Instrucoes()).replace(QStringLiteral("\r\n"), QStringLiteral("  ")));
        r.N(107, 108, t.Carteira());
        r.Fixo(109, 110, QStringLiteral("01"));
        r.A(111, 120, t.SeuNumero());
        r.Data(121, 126, t.DataVencimento(), "DDMMAA");
        r.Centavos(127, 139, t.ValorDocumento(), "ValorDocumento");
        r.N(140, 142, conta.Banco().Codigo());
        r.Zeros(143, 147);
        r.Fixo(148, 149, QStringLiteral("09"));
        r.Fixo(150, 150, QStringLiteral("N"));
        r.Data(151, 156, t.DataDocumento(), "DDMMAA");
        r.Brancos(157, 160);
        r.Zeros(161, 173);
        r.Zeros(174, 179);
        r.Zeros(180, 192);
        r.Zeros(193, 205);
        r.Zeros(206, 218);
        r.N(219, 220, CodigoInscricao400(s.TipoInscricao()));
        r.N(221, 234, s.NumeroCPFCGC());
        r.A(235, 274, s.Nome());
        r.A(275, 314, EnderecoSacado(s));
        r.A(315, 326, s.Endereco().Bairro());
        r.A0(327, 334, s.Endereco().CEP());
        r.A(335, 349, s.Endereco().Cidade());
        r.AR(350, 351, s.Endereco().Estado());
        r.Zeros(352, 357);
        r.Zeros(358, 367);
        r.Brancos(368, 389);
        r.Fixo(390, 391, QStringLiteral("00"));
        r.Fixo(392, 393, QStringLiteral("00"));
        r.Fixo(394, 394, QStringLiteral("1"));
        r.N(395, 400, i + 2);
        Remessa.append(r.Texto());
    }
    TgbRegistroCnab r(400);
    r.Fixo(1, 1, QStringLiteral("9"));
    r.Brancos(2, 394);
    r.N(395, 400, titulos.Count() + 2);
    Remessa.append(r.Texto());
    return true;
}

namespace {

const TgbLayoutRetorno400& LayoutRetorno400() {
    using L = TgbLeitura;
    using V = TgbValorLido;
    static const TgbLayoutRetorno400 layout{
        true,
        " não é um arquivo de retorno de cobrança com layout CNAB400",
        390,
        394,
        {
            {2, 3, "TipoInscricao", L::Texto,
             [](TgbTitulo& t, const V& v) { t.Cedente().SetTipoInscricao(InscricaoLida(v.Texto, "01", "02")); }},
            {4, 17, "NumeroCPFCGC", L::Texto, [](TgbTitulo& t, const V& v) { t.Cedente().SetNumeroCPFCGC(v.Texto); }},
            {38, 62, "SeuNumero", L::Texto, [](TgbTitulo& t, const V& v) { t.SetSeuNumero(v.Texto); }},
            {153, 165, "ValorDocumento", L::Centavos, [](TgbTitulo& t, const V& v) { t.SetValorDocumento(v.Valor); }},
            {215, 227, "ValorIOF", L::Centavos, [](TgbTitulo& t, const V& v) { t.SetValorIOF(v.Valor); }},
            {228, 240, "ValorAbatimento", L::Centavos, [](TgbTitulo& t, const V& v) { t.SetValorAbatimento(v.Valor); }},
            {241, 253, "ValorDesconto", L::Centavos, [](TgbTitulo& t, const V& v) { t.SetValorDesconto(v.Valor); }},
            {267, 279, "ValorMoraJuros", L::Centavos, [](TgbTitulo& t, const V& v) { t.SetValorMoraJuros(v.Valor); }},
            {280, 292, "ValorOutrosCreditos", L::CentavosAparados,
             [](TgbTitulo& t, const V& v) { t.SetValorOutrosCreditos(v.Valor); }},
            {63, 72, "NossoNumero", L::Texto, [](TgbTitulo& t, const V& v) { t.SetNossoNumero(v.Texto); }},
            {18, 21, "CodigoAgencia", L::Texto,
             [](TgbTitulo& t, const V& v) { t.Cedente().ContaBancaria().SetCodigoAgencia(v.Texto); }},
            {22, 32, "NumeroConta", L::Texto,
             [](TgbTitulo& t, const V& v) { t.Cedente().ContaBancaria().SetNumeroConta(v.Texto); }},
            {33, 33, "DigitoConta", L::Texto,
             [](TgbTitulo& t, const V& v) { t.Cedente().ContaBancaria().SetDigitoConta(v.Texto); }},
            {80, 82, "TipoOcorrencia", L::Inteiro,
             [](TgbTitulo& t, const V& v) { t.SetTipoOcorrencia(OcorrenciaRetorno400(v.Inteiro)); }},
            // The same three characters, as the bank wrote them.
            {80, 82, "MotivoRejeicaoComando", L::Texto,
             [](TgbTitulo& t, const V& v) { t.SetMotivoRejeicaoComando(v.Texto); }},
            {107, 108, "Carteira", L::Texto, [](TgbTitulo& t, const V& v) { t.SetCarteira(v.Texto); }},
            {176, 188, "ValorDespesaCobranca", L::Centavos,
             [](TgbTitulo& t, const V& v) { t.SetValorDespesaCobranca(v.Valor); }},
            {294, 299, "DataCredito", L::DataDDMMAA, [](TgbTitulo& t, const V& v) { t.SetDataCredito(v.Data); }},
            {325, 354, "NomeSacado", L::Texto, [](TgbTitulo& t, const V& v) { t.Sacado().SetNome(v.Texto); }},
        }};
    return layout;
}

} // namespace

bool TgbBanco104::LerRetornoCNAB400(TgbCobranca& ACobranca, QStringList& Retorno) const {
    return kaldo::LerRetornoCNAB400(LayoutRetorno400(), kCodigo, kNome, ACobranca, Retorno);
}

void RegistrarBanco104() {
    AdicionarClasseBanco(QStringLiteral("TgbBanco104"), [] { return std::make_unique<TgbBanco104>(); });
}

} // namespace kaldo

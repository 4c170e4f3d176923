/*
 * Turns a list of titles into a bank's remittance file, reads a return file back into the list,
 * and renders the list as a text report. Both file directions build a class name from a bank code,
 * fetch its factory from the registry, create a rule set for that one call, and check that it
 * publishes the operation before handing it this object and the lines. Writing takes the code from
 * the first title, reading from the first line of the file. Encoding, line ends and disk access
 * stay here, so rule sets deal in strings. Reading empties the list before anything else.
 */
#include "boleto/TgbCobranca.h"

#include "boleto/TgbCobCodBar.h"
#include "boleto/TgbCnab.h"
#include "boleto/TgbRegraBanco.h"
#include "platform/sys/Codec1252.h"
#include "platform/sys/Formats.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

namespace kaldo {

// The list exists from construction on, so the other methods use FTitulos without a null test.
TgbCobranca::TgbCobranca(vcl::TComponent* AOwner)
    : vcl::TComponent(AOwner), FTitulos(std::make_unique<TgbTituloList>()) {}

TgbCobranca::~TgbCobranca() = default;

// Takes ownership of the list passed in. References obtained earlier from Titulos() are dangling
// afterwards, as the former list is destroyed here.
void TgbCobranca::SetTitulos(std::unique_ptr<TgbTituloList> ATitulos) {
    // A null argument becomes a new empty list, which keeps FTitulos non-null for Titulos(), which
    // dereferences it unchecked.
    FTitulos = ATitulos ? std::move(ATitulos) : std::make_unique<TgbTituloList>();
}

// Runs in the order check, lookup, build, write: the disk is touched after the rule set has
// returned True. An empty list, an unregistered bank, an unpublished operation and a write failure
// each raise, while False is the rule set's own refusal.
bool TgbCobranca::GerarRemessa() {
    // Must come before GetItem(0) below, which would raise a bare index error on an empty list.
    if (FTitulos->Count() == 0)
        throw vcl::Exception(
            QStringLiteral("Não há títulos para gerar arquivo remessa. A coleção de títulos está vazia"));
    QStringList remessa;
    // A test remittance stays a test. Any other value, including the initial tmRetorno, turns into
    // tmRemessa, and it stays so in the object even if a later step raises.
    if (FTipoMovimento != tmRemessa && FTipoMovimento != tmRemessaTeste)
        FTipoMovimento = tmRemessa;
    // The first title decides the bank; no 229-to-237 alias here.
    const QString codigo = gb::N(FTitulos->GetItem(0)->Cedente().ContaBancaria().Banco().Codigo(), 3);
    // The code was padded to three digits, so "1" looks up "TgbBanco001". A blank code becomes
    // "000" and normally ends in the message below.
    const TgbFabricaRegra fabrica = ProcurarClasseBanco(QStringLiteral("TgbBanco") + codigo);
    if (!fabrica)
        throw vcl::Exception(
            QStringLiteral("Processamento de arquivos remessa / retorno para o banco %1 não está disponível")
                .arg(codigo));
    const std::unique_ptr<TgbRegraBanco> regra = fabrica();
    // Asked before the call because the base class has a GerarRemessa that just returns False;
    // without the question a missing operation would look like an ordinary refusal.
    if (!regra->Publica(TgbOperacao::GerarRemessa))
        throw vcl::Exception(
            QStringLiteral("A geração de arquivo remessa para o banco %1 não está disponível").arg(codigo));
    // The rule set reads the titles and file attributes from this object and appends its lines,
    // without line ends, to remessa.
    const bool gerar = regra->GerarRemessa(*this, remessa);
    if (gerar) {
        QByteArray bytes;
        // Every line gets CR LF, the last one too. Windows-1252 uses one byte per character, so a
        // column in the string is the same column in the file.
        for (const QString& linha : remessa)
            bytes += vcl::ToWindows1252(linha) + "\r\n";
        // Written aside and renamed, so a failure never leaves half a file
        // in place of the one that was there.
        QSaveFile arquivo(FNomeArquivo);
        // The steps short-circuit, so errorString describes the first one that failed. Comparing
        // the count with bytes.size() also catches a short write. Without commit the destructor of
        // QSaveFile discards the temporary file and the old one stays.
        if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(bytes) != bytes.size() || !arquivo.commit())
            throw vcl::EInOutError(
                QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(FNomeArquivo, arquivo.errorString()));
    }
    // True here means the file is on disk; False means that no file was opened.
    return gerar;
}

// Decodes the whole content first and splits afterwards, so UTF-16 line ends are found as
// characters and not as bytes. Blank lines are kept: "A", CR LF, CR LF, "B" gives "A", "" and "B".
// Empty content gives an empty list.
QStringList CarregarLinhas(const QByteArray& Conteudo) {
    QString texto;
    if (Conteudo.startsWith("\xEF\xBB\xBF")) {
        texto = QString::fromUtf8(Conteudo.mid(3));
    } else if (Conteudo.startsWith("\xFF\xFE") || Conteudo.startsWith("\xFE\xFF")) {
        // The two marks differ only in byte order, so the first byte pair selects the decoder; the
        // text starts after it.
        QStringDecoder dec(Conteudo.startsWith("\xFF\xFE") ? QStringConverter::Utf16LE
                                                            : QStringConverter::Utf16BE);
        texto = dec.decode(Conteudo.mid(2));
    } else {
        // Without a mark the bytes are taken as Windows-1252, so a UTF-8 file without one has its
        // accented letters read as two or more characters each, which shifts the columns after
        // them.
        texto = vcl::FromWindows1252(Conteudo);
    }
    // inicio is the start of the line being collected; it moves past a terminator each time one is
    // found.
    QStringList linhas;
    qsizetype inicio = 0;
    const qsizetype n = texto.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = texto[i];
        if (c == u'\r' || c == u'\n') {
            linhas.append(texto.mid(inicio, i - inicio));
            // Skips the LF of a CR LF pair, which would otherwise end a second, empty line.
            if (c == u'\r' && i + 1 < n && texto[i + 1] == u'\n')
                ++i;
            inicio = i + 1;
        }
    }
    // Keeps a last line that has no terminator. When the text ends in one, inicio equals n and no
    // empty line is added.
    if (inicio < n)
        linhas.append(texto.mid(inicio));
    return linhas;
}

// The list is cleared before the file is looked for, so a wrong name also loses the titles held so
// far.
bool TgbCobranca::LerRetorno() {
    FTitulos->Clear();
    // isFile is false for a directory as well as for a missing path, so both get this message and
    // not the read error below.
    if (!QFileInfo(FNomeArquivo).isFile())
        throw vcl::Exception(QStringLiteral("O arquivo %1 não foi localizado").arg(FNomeArquivo));
    // Opened without text mode: the bytes must reach CarregarLinhas unchanged, since it looks for
    // the marks and line ends itself.
    QFile arquivo(FNomeArquivo);
    if (!arquivo.open(QIODevice::ReadOnly))
        throw vcl::EInOutError(
            QStringLiteral("Não foi possível ler o arquivo %1: %2").arg(FNomeArquivo, arquivo.errorString()));
    return LerRetornoDe(arquivo.readAll());
}

// Recognises the layout by the length of the first line, takes the bank code from that line and
// lets the bank's rule set fill the titles. Clears the list itself because it can be called
// without LerRetorno.
bool TgbCobranca::LerRetornoDe(const QByteArray& Conteudo) {
    FTitulos->Clear();
    QStringList retorno = CarregarLinhas(Conteudo);
    // A content of fewer than three lines is answered with False and no exception; layout and
    // movement type keep their earlier values.
    if (retorno.size() < 3)
        return false;
    // A reference into retorno, last used before the rule set receives that list as modifiable.
    const QString& primeira = retorno[0];
    QString codigo;
    // The length is counted in decoded characters. A first line with a stray trailing blank is 241
    // long and matches neither layout.
    if (primeira.size() == 240) {
        FLayoutArquivo = laCNAB240;
        // mid counts from zero, so this is column 143 of the header, which must hold "2" for a
        // return file. A remittance file is turned away here.
        if (primeira.mid(142, 1) != QLatin1String("2"))
            throw vcl::Exception(FNomeArquivo +
                                 QStringLiteral(" não é um arquivo de retorno de cobrança com layout CNAB240"));
        // The 240-column header starts with the bank code; the 400-column one has it in columns 77
        // to 79, hence mid(76, 3) below.
        codigo = primeira.left(3);
    } else if (primeira.size() == 400) {
        FLayoutArquivo = laCNAB400;
        // The 400-column header is recognised by this literal prefix, compared exactly, so lower
        // case or an accent fails.
        if (!primeira.startsWith(QLatin1String("02RETORNO01COBRANCA")))
            throw vcl::Exception(FNomeArquivo +
                                 QStringLiteral(" não é um arquivo de retorno de cobrança com layout CNAB400"));
        codigo = primeira.mid(76, 3);
    } else {
        // Set before raising, so after this error the object reports laOutro and not the layout of
        // an earlier file.
        FLayoutArquivo = laOutro;
        throw vcl::Exception(FNomeArquivo + QStringLiteral(
                                                " não é um arquivo de retorno de cobrança com layout CNAB240 ou CNAB400"));
    }
    // Overwrites the movement type once the header is accepted; a later GerarRemessa on the same
    // object turns it back into tmRemessa.
    FTipoMovimento = tmRetorno;
    // The code is used as it stands in the file, with neither padding nor the 229-to-237 alias of
    // ClasseDoBanco.
    const TgbFabricaRegra fabrica = ProcurarClasseBanco(QStringLiteral("TgbBanco") + codigo);
    if (!fabrica)
        throw vcl::Exception(
            QStringLiteral("Processamento de arquivos remessa / retorno para o banco %1 não está disponível")
                .arg(codigo));
    const std::unique_ptr<TgbRegraBanco> regra = fabrica();
    if (!regra->Publica(TgbOperacao::LerRetorno))
        throw vcl::Exception(
            QStringLiteral("O processamento de arquivo retorno do banco %1 não está disponível").arg(codigo));
    // The rule set gets the whole file, header included, and adds the titles to this object. Its
    // result is returned as it is; titles added before a False stay in the list.
    return regra->LerRetorno(*this, retorno);
}

// ---- report ----

namespace {

// Does not treat 0 specially, so callers test for a missing date first.
QString Data(vcl::TDateTime d) { return vcl::DateToStr(d); }
QString Valor(const Currency& v) { return vcl::FormatCurr(QStringLiteral("#,##0.00"), v); }
// True when something other than blanks and control characters is present; gb::Trim strips every
// character up to code 32 from both ends.
bool Preenchido(const QString& s) { return !gb::Trim(s).isEmpty(); }

// Gives the labelled report line for an occurrence. The literals are narrow strings holding UTF-8,
// which is why the result goes through fromUtf8; a Latin-1 conversion would garble the accents.
QString TextoOcorrencia(TTipoOcorrencia o) {
    const char* texto = nullptr;
    switch (o) {
    case toRemessaRegistrar: texto = "Registrar o título no banco"; break;
    case toRemessaBaixar: texto = "Baixar o título no banco"; break;
    case toRemessaDebitarEmConta: texto = "Debitar em conta"; break;
    case toRemessaConcederAbatimento: texto = "Conceder abatimento"; break;
    case toRemessaCancelarAbatimento: texto = "Cancelar abatimento"; break;
    case toRemessaConcederDesconto: texto = "Conceder desconto"; break;
    case toRemessaCancelarDesconto: texto = "Cancelar desconto"; break;
    case toRemessaAlterarVencimento: texto = "Alterar vencimento"; break;
    case toRemessaProtestar: texto = "Protestar o título"; break;
    case toRemessaCancelarInstrucaoProtesto: texto = "Cancelar instrução de protesto"; break;
    case toRemessaDispensarJuros: texto = "Dispensar juros"; break;
    case toRemessaAlterarNomeEnderecoSacado: texto = "Alterar nome e endereço do sacado"; break;
    case toRemessaOutrasOcorrencias: texto = "Outras ocorrências de remessa"; break;
    case toRetornoRegistroConfirmado: texto = "Registro do título foi confirmado"; break;
    case toRetornoRegistroRecusado: texto = "Registro do título foi recusado"; break;
    case toRetornoComandoRecusado: texto = "Comando recusado"; break;
    case toRetornoLiquidado: texto = "O título foi liquidado"; break;
    case toRetornoBaixado: texto = "O título foi baixado"; break;
    case toRetornoRecebimentoInstrucaoBaixar: texto = "Recebimento de instrução para baixar título"; break;
    case toRetornoBaixaOuLiquidacaoEstornada: texto = "Baixa / liquidação estornada"; break;
    case toRetornoTituloEmSer: texto = "Título em ser"; break;
    case toRetornoRecebimentoInstrucaoConcederAbatimento:
        texto = "Recebimento de instrução para conceder abatimento";
        break;
    case toRetornoAbatimentoConcedido: texto = "Abatimento concedido"; break;
    case toRetornoRecebimentoInstrucaoCancelarAbatimento:
        texto = "Recebimento de instrução para cancelar abatimento";
        break;
    case toRetornoAbatimentoCancelado: texto = "Abatimento cancelado"; break;
    case toRetornoRecebimentoInstrucaoConcederDesconto:
        texto = "Recebimento de instrução para conceder desconto";
        break;
    case toRetornoDescontoConcedido: texto = "Desconto concedido"; break;
    case toRetornoRecebimentoInstrucaoCancelarDesconto:
        texto = "Recebimento de instrução para cancelar desconto";
        break;
    case toRetornoDescontoCancelado: texto = "Desconto cancelado"; break;
    case toRetornoRecebimentoInstrucaoAlterarDados: texto = "Recebimento de instrução para alterar dados"; break;
    case toRetornoDadosAlterados: texto = "Dados alterados"; break;
    case toRetornoRecebimentoInstrucaoAlterarVencimento:
        texto = "Recebimento de instrução para alterar vencimento";
        break;
    case toRetornoVencimentoAlterado: texto = "Vencimento alterado"; break;
    case toRetornoRecebimentoInstrucaoProtestar: texto = "Recebimento de instrução para protestar título"; break;
    case toRetornoProtestado: texto = "Título protestado"; break;
    case toRetornoRecebimentoInstrucaoSustarProtesto:
        texto = "Recebimento de instrução para sustar protesto";
        break;
    case toRetornoProtestoSustado: texto = "Protesto sustado"; break;
    case toRetornoDebitoEmConta: texto = "Debitado em conta"; break;
    case toRetornoRecebimentoInstrucaoAlterarNomeSacado:
        texto = "Recebimento de instrução para alterar nome do sacado";
        break;
    case toRetornoNomeSacadoAlterado: texto = "Nome do sacado alterado"; break;
    case toRetornoRecebimentoInstrucaoAlterarEnderecoSacado:
        texto = "Recebimento instrução para alterar endereço do sacado";
        break;
    case toRetornoEnderecoSacadoAlterado: texto = "Endereço do sacado alterado"; break;
    case toRetornoEncaminhadoACartorio: texto = "Título encaminhado para cartório"; break;
    case toRetornoRetiradoDeCartorio: texto = "Título retirado do cartório"; break;
    case toRetornoRecebimentoInstrucaoDispensarJuros: texto = "Recebimento de instrucão para dispensar juros"; break;
    case toRetornoJurosDispensados: texto = "Juros dispensados"; break;
    case toRetornoManutencaoTituloVencido: texto = "Manutenção de título vencido"; break;
    case toRetornoRecebimentoInstrucaoAlterarTipoCobranca:
        texto = "Recebimento de instrução para alterar tipo de cobrança";
        break;
    case toRetornoTipoCobrancaAlterado: texto = "Tipo de cobrança alterado"; break;
    case toRetornoDespesasProtesto: texto = "Despesas com protesto"; break;
    case toRetornoDespesasSustacaoProtesto: texto = "Despesas com sustação de protesto"; break;
    case toRetornoProtestoOuSustacaoEstornado: texto = "Protesto ou sustação estornado"; break;
    case toRetornoDebitoTarifas: texto = "Débito de tarifas"; break;
    case toRetornoOutrasOcorrencias: texto = "Outra ocorrência de retorno"; break;
    // Also covers an enumerator added later without a case here, so texto is never null at the
    // conversion below.
    default: texto = "Outra ocorrência não identificada"; break;
    }
    return QStringLiteral("Tipo ocorrência  : ") + QString::fromUtf8(texto);
}

// Appends one to three lines for a payee or payer: the name line is unconditional, address and
// bank account appear when they hold something.
void LinhasPessoa(QStringList& r, const TgbPessoa& p) {
    switch (p.TipoInscricao()) {
    case tiPessoaFisica:
        // The mask has eleven digit places, grouped 3-3-3-2; the doubled backslashes reach
        // AplicarMascara as single ones, marking the punctuation as literal.
        r << QStringLiteral(" Nome / CPF      : ") + p.Nome() + QStringLiteral(" / ") +
                 AplicarMascara(QStringLiteral("!000\\.000\\.000\\-00;0; "), p.NumeroCPFCGC());
        break;
    case tiPessoaJuridica:
        // Fourteen digit places here, grouped 2-3-3-4-2.
        r << QStringLiteral(" Nome / CNPJ     : ") + p.Nome() + QStringLiteral(" / ") +
                 AplicarMascara(QStringLiteral("!00\\.000\\.000\\/0000\\-00;0; "), p.NumeroCPFCGC());
        break;
    default:
        // With another kind of registration the number's format is unknown, so it is printed
        // unmasked.
        r << QStringLiteral(" Nome / Inscrição: ") + p.Nome() + QStringLiteral(" / ") + p.NumeroCPFCGC();
        break;
    }
    const TgbEndereco& e = p.Endereco();
    // The fields are joined just for the test: one filled field is enough to print the line, and
    // the separators of the empty ones then appear too.
    if (Preenchido(e.Rua() + e.Numero() + e.Complemento() + e.Bairro() + e.Cidade() + e.Estado() + e.CEP()))
        r << QStringLiteral(" Endereço        : ") + e.Rua() + u' ' + e.Numero() + u' ' + e.Complemento() +
                 QStringLiteral(" - ") + e.Bairro() + QStringLiteral(" - ") + e.Cidade() + QStringLiteral(" - ") +
                 e.Estado() + QStringLiteral(" - ") + AplicarMascara(QStringLiteral("00000-000;0; "), e.CEP());
    const TgbContaBancaria& c = p.ContaBancaria();
    // This test also guards Banco().Nome(), which raises when no rule set is registered for the
    // code. A person without a bank would otherwise end the report with an exception.
    if (Preenchido(c.Banco().Codigo()))
        r << QStringLiteral(" Banco/Ag./Conta : ") + c.Banco().Codigo() + u'-' + c.Banco().Digito() +
                 QStringLiteral(" - ") + c.Banco().Nome() + QStringLiteral(" / ") + gb::Trim(c.CodigoAgencia()) +
                 QStringLiteral(" / ") + gb::Trim(c.NumeroConta()) + u'-' + gb::Trim(c.DigitoConta());
}

} // namespace

// Builds a file header followed by one block per title. Nothing in the object changes, but rule
// sets are consulted for check digits and bank names, so their exceptions can come out of here.
QStringList TgbCobranca::GerarRelatorio() const {
    QStringList r;
    const QString igual(80, u'=');
    r << igual << QString();
    r << QStringLiteral("Nome do arquivo  : ") + FNomeArquivo;
    r << QStringLiteral("Número do arquivo: ") + QString::number(FNumeroArquivo);
    r << QStringLiteral("Data do arquivo  : ") + vcl::DateTimeToStr(FDataArquivo);
    switch (FLayoutArquivo) {
    case laCNAB240: r << QStringLiteral("Layout do arquivo: CNAB240"); break;
    case laCNAB400: r << QStringLiteral("Layout do arquivo: CNAB400"); break;
    default: r << QStringLiteral("Layout do arquivo: Outro"); break;
    }
    switch (FTipoMovimento) {
    case tmRemessa: r << QStringLiteral("Tipo de movimento: Remessa"); break;
    case tmRetorno: r << QStringLiteral("Tipo de movimento: Retorno"); break;
    case tmRemessaTeste: r << QStringLiteral("Tipo de movimento: Remessa - Teste"); break;
    case tmRetornoTeste: r << QStringLiteral("Tipo de movimento: Retorno - Teste"); break;
    default: r << QStringLiteral("Tipo de movimento: Outro"); break;
    }
    r << QString() << igual;

    for (int i = 0; i < FTitulos->Count(); ++i) {
        // The list keeps ownership; the reference is used within this pass alone.
        const TgbTitulo& t = *FTitulos->GetItem(i);
        r << QString() << TextoOcorrencia(t.TipoOcorrencia());
        if (Preenchido(t.MotivoRejeicaoComando()))
            r << QStringLiteral("Motivo rejeição  : ") + t.MotivoRejeicaoComando();
        if (Preenchido(t.SeuNumero()))
            r << QStringLiteral("Seu número       : ") + t.SeuNumero();
        // The check digit is computed only when the account asks for it with the value 1.
        // CalcularDigitoNossoNumero raises for a bank without a rule set, so leaving the setting
        // off also avoids that lookup.
        if (Preenchido(t.NossoNumero())) {
            QString nn = QStringLiteral("Nosso número     : ") + t.NossoNumero();
            if (t.Cedente().ContaBancaria().ImprimirDigitoBoleto() == 1)
                nn += u'-' + t.CalcularDigitoNossoNumero();
            r << nn;
        }
        if (Preenchido(t.Carteira()))
            r << QStringLiteral("Carteira         : ") + t.Carteira();
        if (Preenchido(t.NumeroDocumento()))
            r << QStringLiteral("Número documento : ") + t.NumeroDocumento();
        // Date 0 stands for "not set" in this and the other date tests, so such a line is left
        // out.
        if (t.DataDocumento() != 0)
            r << QStringLiteral("Data documento   : ") + Data(t.DataDocumento());
        if (t.DataVencimento() != 0)
            r << QStringLiteral("Data vencimento  : ") + Data(t.DataVencimento());
        if (t.DataOcorrencia() != 0)
            r << QStringLiteral("Data ocorrência  : ") + Data(t.DataOcorrencia());
        if (t.DataCredito() != 0)
            r << QStringLiteral("Data crédito     : ") + Data(t.DataCredito());
        // Printed even when zero; the other amounts need a value above zero, or a credit date in
        // the case of the net credit.
        r << QStringLiteral("Valor documento  : ") + Valor(t.ValorDocumento());
        if (t.ValorDespesaCobranca() > 0)
            r << QStringLiteral("Despesa cobrança : ") + Valor(t.ValorDespesaCobranca());
        if (t.DataAbatimento() != 0)
            r << QStringLiteral("Abatimento até   : ") + Data(t.DataAbatimento());
        if (t.ValorAbatimento() > 0)
            r << QStringLiteral("Valor abatimento : ") + Valor(t.ValorAbatimento());
        // The date decides how the amount is labelled: with one it is shown as a daily discount up
        // to that day, without one as a single amount. Interest below follows the same pattern.
        if (t.ValorDesconto() > 0) {
            if (t.DataDesconto() != 0) {
                r << QStringLiteral("Desconto até     : ") + Data(t.DataDesconto());
                r << QStringLiteral("Vr. desconto/dia : ") + Valor(t.ValorDesconto());
            } else {
                r << QStringLiteral("Valor desconto   : ") + Valor(t.ValorDesconto());
            }
        }
        if (t.ValorMoraJuros() > 0) {
            if (t.DataMoraJuros() != 0) {
                r << QStringLiteral("Juros a partir de: ") + Data(t.DataMoraJuros());
                r << QStringLiteral("Valor juros/dia  : ") + Valor(t.ValorMoraJuros());
            } else {
                r << QStringLiteral("Valor mora/juros : ") + Valor(t.ValorMoraJuros());
            }
        }
        if (t.ValorOutrosCreditos() > 0)
            r << QStringLiteral("Outros acréscimos: ") + Valor(t.ValorOutrosCreditos());
        if (t.ValorIOF() > 0)
            r << QStringLiteral("Valor IOF        : ") + Valor(t.ValorIOF());
        // Net credit, shown once a credit date is known. A title of 100.00 with a 2.00 fee, a 5.00
        // discount and 1.50 interest gives 100.00 - 2.00 - 5.00 + 1.50 = 94.50. The amounts count
        // here even where their own lines were left out.
        if (t.DataCredito() != 0)
            r << QStringLiteral("Valor do crédito : ") +
                     Valor(t.ValorDocumento() - t.ValorDespesaCobranca() - t.ValorAbatimento() - t.ValorDesconto() +
                           t.ValorMoraJuros() + t.ValorOutrosCreditos() - t.ValorOutrasDespesas());
        if (t.DataProtesto() != 0)
            r << QStringLiteral("Protestar em     : ") + Data(t.DataProtesto());
        if (t.DataBaixa() != 0)
            r << QStringLiteral("Baixar em        : ") + Data(t.DataBaixa());

        r << QStringLiteral("CEDENTE");
        LinhasPessoa(r, t.Cedente());
        // Code and digit are tested together, so either one alone prints the line, with the hyphen
        // in place.
        if (Preenchido(t.Cedente().CodigoCedente() + t.Cedente().DigitoCodigoCedente()))
            r << QStringLiteral(" Código cedente  : ") + gb::Trim(t.Cedente().CodigoCedente()) + u'-' +
                     gb::Trim(t.Cedente().DigitoCodigoCedente());
        r << QStringLiteral("SACADO");
        LinhasPessoa(r, t.Sacado());
        // The instruction text is fetched once and goes into the list as a single entry after its
        // heading.
        const QString instrucoes = TextoInstrucoes(t.Instrucoes());
        if (Preenchido(instrucoes))
            r << QStringLiteral("<INSTRUÇÕES>     :") << instrucoes;
        r << QString() << QString(80, u'-');
    }
    return r;
}

} // namespace kaldo

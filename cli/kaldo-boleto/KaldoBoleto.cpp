/*
 * Turns command-line options into one boleto and prints its check digit, barcode and typed line,
 * with a PDF or PNG on request. ExecutarKaldoBoleto declares the options from two tables,
 * LerArgumentos checks them into an Entrada, Conferir tests that against the engine, and Montar
 * copies it into the title that is printed. A fault in the arguments travels as a Recusa and ends
 * in exit code 2, while an exception of the engine ends in 1. Conferir needs the finished Entrada,
 * because it judges a field by building whole titles with that field changed.
 */
#include "cli/kaldo-boleto/KaldoBoleto.h"

#include "boleto/TgbCobCodBar.h"
#include "boleto/TgbRegraBanco.h"
#include "boleto/TgbTitulo.h"
#include "boleto/TgbTituloSaida.h"
#include "platform/print/ReportOutput.h"
#include "platform/sys/Clock.h"

#include <QFile>

#include <QCommandLineParser>
#include <QDate>
#include <QMap>
#include <QRegularExpression>

#include <optional>

namespace kaldo {

namespace {

// Selects the check LerArgumentos applies. Numero stays text after its digits are checked, so
// leading zeros survive; Data and Valor are converted and go to their own fields of Entrada.
enum class Tipo { Numero, Livre, Data, Valor };

struct Opcao {
    const char* nome;
    const char* rotulo;   // the field's name in messages
    Tipo tipo;
    const char* ajuda;
};

// The parser, the help and LerArgumentos all walk this table, so a new row is accepted and listed
// at once, but it reaches the title only through a line in Montar. Names are plain ASCII and read
// as Latin-1; labels and help texts are UTF-8.
const Opcao kOpcoes[] = {
    {"banco", "banco", Tipo::Numero, "código do banco (001, 237, 341 ...); o 229 é servido pelo 237"},
    {"agencia", "agência", Tipo::Numero, "número da agência"},
    {"digito-agencia", "dígito da agência", Tipo::Livre, "dígito da agência"},
    {"posto", "posto", Tipo::Numero, "posto da agência (banco 748)"},
    {"conta", "conta", Tipo::Numero, "número da conta"},
    {"digito-conta", "dígito da conta", Tipo::Livre, "dígito da conta"},
    {"cedente", "código do cedente", Tipo::Numero, "código do cedente no banco"},
    {"digito-cedente", "dígito do cedente", Tipo::Livre, "dígito do código do cedente"},
    {"convenio", "convênio", Tipo::Numero, "número do convênio"},
    {"empresa-banco", "código da empresa", Tipo::Numero, "código da empresa no banco (653)"},
    {"carteira", "carteira", Tipo::Numero, "carteira"},
    {"nosso-numero", "nosso número", Tipo::Numero, "nosso número sem o dígito"},
    {"vencimento", "vencimento", Tipo::Data, "vencimento, dd/mm/aaaa ou aaaa-mm-dd (sem ele: fator 0000)"},
    {"valor", "valor", Tipo::Valor, "valor do documento: 1.234,56, 1234,56 ou 1234.56"},
    {"correspondente", "banco correspondente", Tipo::Numero,
     "banco correspondente (237: 229, 320, 422, 707; 399: 637)"},
    {"agencia-correspondente", "agência do correspondente", Tipo::Numero, "agência no banco correspondente"},
    {"parcela", "parcela", Tipo::Numero, "parcela (756)"},
    {"data-juliana", "data juliana", Tipo::Numero, "data juliana (399 sem registro)"},
    {"tipo-conta", "tipo de conta", Tipo::Numero, "tipo de conta (453)"},
    {"documento", "número do documento", Tipo::Livre, "número do documento do boleto"},
    {"emissao", "data do documento", Tipo::Data, "data do documento, dd/mm/aaaa ou aaaa-mm-dd"},
    {"cedente-nome", "nome do beneficiário", Tipo::Livre, "nome do beneficiário"},
    {"cedente-cnpj", "CNPJ do beneficiário", Tipo::Livre, "CNPJ do beneficiário, como impresso"},
    {"cedente-endereco", "endereço do beneficiário", Tipo::Livre, "endereço do beneficiário (linha sob o nome)"},
    {"sacado-nome", "nome do pagador", Tipo::Livre, "nome do pagador"},
    {"sacado-documento", "CPF/CNPJ do pagador", Tipo::Numero, "CPF (11 dígitos) ou CNPJ (14) do pagador"},
    {"sacado-rua", "rua do pagador", Tipo::Livre, "rua do pagador"},
    {"sacado-numero", "número do pagador", Tipo::Livre, "número no endereço do pagador"},
    {"sacado-bairro", "bairro do pagador", Tipo::Livre, "bairro do pagador"},
    {"sacado-cidade", "cidade do pagador", Tipo::Livre, "cidade do pagador"},
    {"sacado-uf", "UF do pagador", Tipo::Livre, "UF do pagador"},
    {"sacado-cep", "CEP do pagador", Tipo::Numero, "CEP do pagador, 8 dígitos"},
    {"instrucao", "instrução", Tipo::Livre, "linha de instrução (pode repetir)"},
    {"pdf", "arquivo PDF", Tipo::Livre, "grava o boleto neste arquivo PDF"},
    {"png", "arquivo PNG", Tipo::Livre, "grava a página 1 do boleto neste PNG (150 dpi)"},
    {"tipo-contrato", "tipo de contrato", Tipo::Numero, "tipo de contrato (453)"},
    {"numero-contrato", "número do contrato", Tipo::Numero, "número do contrato (453)"},
    {"digito-contrato", "dígito do contrato", Tipo::Livre, "dígito do contrato (453)"},
};

struct Chave {
    const char* nome;
    const char* ajuda;
};
// Options without a value. Each one also needs its own isSet line in LerArgumentos to have an
// effect.
const Chave kChaves[] = {
    {"nao-registrada", "cobrança sem registro (399, 748)"},
    {"cedente-7-posicoes", "código do cedente de sete posições (104)"},
    {"comprovante", "imprime o comprovante de entrega"},
    {"ficha-registro", "imprime a ficha de registro"},
    {"digito-boleto", "imprime o dígito do nosso número"},
};

// The fields a slip cannot do without; each is asked for only where the
// title's bank uses it.
const char* const kObrigatorios[] = {"agencia", "conta", "nosso-numero"};

// Takes the name without its dashes and gives nullptr for an unknown one, a switch included;
// LerArgumentos relies on that to tell which options need a value.
const Opcao* ProcurarOpcao(const QString& nome) {
    for (const Opcao& o : kOpcoes)
        if (nome == QLatin1String(o.nome))
            return &o;
    return nullptr;
}

// The search result is used unchecked, so the name must be in kOpcoes, as the three in
// kObrigatorios are.
QString Rotulo(const char* nome) { return QString::fromUtf8(ProcurarOpcao(QString::fromLatin1(nome))->rotulo); }

QString TextoAjuda() {
    QString t = QStringLiteral(
        "Uso: kaldo-boleto --banco CÓDIGO [opções]\n"
        "Mostra o dígito do nosso número, o código de barras de 44 dígitos e a linha digitável de um boleto.\n"
        "Exemplo: kaldo-boleto --banco 341 --agencia 0057 --conta 12345 --carteira 109 "
        "--nosso-numero 12345678 --vencimento 03/07/2000 --valor 123,45\n\nOpções:\n");
    const auto linha = [&](const QString& opcao, const QString& ajuda) {
        // The longest entry, "--agencia-correspondente <texto>", has 32 characters, so a column of
        // 34 still leaves two spaces before the help text. leftJustified does not cut longer ones;
        // they would run into it.
        t += QStringLiteral("  ") + opcao.leftJustified(34) + ajuda + u'\n';
    };
    linha(QStringLiteral("-h, --help"), QStringLiteral("mostra esta ajuda"));
    for (const Opcao& o : kOpcoes)
        linha(QStringLiteral("--%1 <texto>").arg(QString::fromLatin1(o.nome)), QString::fromUtf8(o.ajuda));
    for (const Chave& c : kChaves)
        linha(QStringLiteral("--%1").arg(QString::fromLatin1(c.nome)), QString::fromUtf8(c.ajuda));
    t += QStringLiteral("\nSaída: 0 boleto calculado; 1 o motor recusou o título; 2 argumentos inválidos.\n");
    return t;
}

// A refusal of the arguments, with its message.
struct Recusa {
    // Printed after the program's name. Recusa does not derive from std::exception, so a handler
    // for engine errors does not catch it.
    QString mensagem;
};

// "1.234,56", "1234,56", "1234.56" or "1234", exactly and without passing
// through a double; a text that reads two ways, or with more than two
// decimals, is refused rather than guessed or rounded.
vcl::Currency LerValor(const QString& original) {
    // The text as typed is kept in original for the messages.
    QString texto = original.trimmed();
    const bool negativo = texto.startsWith(u'-');
    if (negativo)
        texto.remove(0, 1);
    const auto invalido = [&] {
        return Recusa{QStringLiteral("--valor \"%1\" não é um valor (use 1.234,56, 1234,56 ou 1234.56)").arg(original)};
    };
    static const QRegularExpression soDigitos(QStringLiteral("^[0-9]+$"));
    // Dots count as thousand separators only in full groups of three after one to three digits
    // with no leading zero: "1.234" and "12.345.678" match, "0.123" and "1234.567" do not.
    static const QRegularExpression milhares(QStringLiteral("^[1-9][0-9]{0,2}(\\.[0-9]{3})+$"));
    QString inteiro, fracao;
    const qsizetype virgula = texto.indexOf(u',');
    // With a comma the dots can only be separators. They are removed if well placed; "12.34,56"
    // keeps its dot and fails the digit check below.
    if (virgula >= 0) {
        inteiro = texto.left(virgula);
        fracao = texto.mid(virgula + 1);
        if (milhares.match(inteiro).hasMatch())
            inteiro.remove(u'.');
    } else if (texto.count(u'.') == 1 && milhares.match(texto).hasMatch()) {
        // A single dot before three digits reads two ways: for "1.234" the message offers 1.234,00
        // and 1,234.
        const QString milhar = texto;
        throw Recusa{QStringLiteral("--valor \"%1\" pode ser lido como %2,00 (ponto de milhar) ou como %3 "
                                    "(ponto decimal); escreva-o com vírgula decimal")
                         .arg(original, milhar, QString(milhar).replace(u'.', u','))};
    } else if (milhares.match(texto).hasMatch()) {
        // With two or more groups, as in "1.234.567", no dot can be a decimal point.
        inteiro = texto;
        inteiro.remove(u'.');
    } else {
        // What is left has a decimal dot or none: "1234.56" splits into 1234 and 56. After a
        // second dot the fraction is no longer all digits and is refused below.
        const qsizetype ponto = texto.indexOf(u'.');
        inteiro = ponto < 0 ? texto : texto.left(ponto);
        fracao = ponto < 0 ? QString() : texto.mid(ponto + 1);
    }
    // Refuses an empty integer part (",50") and a comma with nothing after it ("12,"). The limit
    // of 14 digits keeps the cents below 10^16, well inside a long long.
    if (!soDigitos.match(inteiro).hasMatch() || (!fracao.isEmpty() && !soDigitos.match(fracao).hasMatch()) ||
        (virgula >= 0 && fracao.isEmpty()) || inteiro.size() > 14)
        throw invalido();
    if (fracao.size() > 2)
        throw Recusa{QStringLiteral("--valor \"%1\" tem mais de duas casas decimais").arg(original)};
    // The fraction is filled with zeros on the right, so "1.234,5" becomes 123400 + 50 = 123450
    // cents and a missing fraction counts as "00".
    const long long centavos = inteiro.toLongLong() * 100 + (fracao + QString(2 - fracao.size(), u'0')).toLongLong();
    // The sign is applied to the total because "-0,50" would lose it in the integer part, which is
    // 0.
    return vcl::Currency::FromCents(negativo ? -centavos : centavos);
}

// Tries day/month/year first and the ISO form second; a date that does not exist, such as 31/02,
// fits neither and comes back as nullopt.
std::optional<vcl::TDateTime> LerData(const QString& texto) {
    QDate d = QDate::fromString(texto, QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid())
        d = QDate::fromString(texto, Qt::ISODate);
    if (!d.isValid())
        return std::nullopt;
    // A TDateTime counts days from 30/12/1899, so 01/01/2000 becomes 36526. That first day itself
    // is 0, the value Entrada uses for a date not given.
    return static_cast<vcl::TDateTime>(QDate(1899, 12, 30).daysTo(d));
}

// The checked arguments as a plain value. The probes of Conferir copy it and change one entry, so
// it must stay cheap to copy and own all it holds.
struct Entrada {
    QMap<QString, QString> valores;   // by option name, only those given
    bool naoRegistrada = false;
    bool cedente7 = false;
    bool comprovante = false;
    bool fichaRegistro = false;
    bool digitoBoleto = false;
    QStringList instrucoes;
    // Zero means no due date was given.
    vcl::TDateTime vencimento = 0;
    vcl::TDateTime emissao = 0;
    vcl::Currency valor;
};

// Used for the printed title and for each probe, so a probe sees exactly the title the run would
// build. It expects a fresh title.
void Montar(const Entrada& e, TgbTitulo& t) {
    // An option not given reads as an empty string, and the map gains no entry for it.
    const auto v = [&](const char* nome) { return e.valores.value(QString::fromLatin1(nome)); };
    TgbCedente& ced = t.Cedente();
    TgbContaBancaria& conta = ced.ContaBancaria();
    conta.Banco().SetCodigo(v("banco"));
    conta.SetCodigoAgencia(v("agencia"));
    conta.SetDigitoAgencia(v("digito-agencia"));
    conta.SetPostoAgencia(v("posto"));
    conta.SetNumeroConta(v("conta"));
    conta.SetDigitoConta(v("digito-conta"));
    conta.SetBancoCorrespondente(v("correspondente"));
    conta.SetCodigoAgenciaCorrespondente(v("agencia-correspondente"));
    conta.SetTipoConta(v("tipo-conta"));
    conta.SetTipoContrato(v("tipo-contrato"));
    conta.SetNumeroContrato(v("numero-contrato"));
    conta.SetDigitoContrato(v("digito-contrato"));
    ced.SetCodigoCedente(v("cedente"));
    ced.SetDigitoCodigoCedente(v("digito-cedente"));
    ced.SetCodigoConvenio(v("convenio"));
    ced.SetCodigoEmpresaBanco(v("empresa-banco"));
    ced.SetCedente7posicoes(e.cedente7);
    t.SetCarteira(v("carteira"));
    t.SetNossoNumero(v("nosso-numero"));
    t.SetParcela(v("parcela"));
    t.SetDataJuliana(v("data-juliana"));
    // Bank 748 tests this for the value 1 when it picks the first digit of its free field.
    t.SetCobrancaRegistrada(e.naoRegistrada ? 0 : 1);
    t.SetDataVencimento(e.vencimento);
    t.SetValorDocumento(e.valor);
    // What only the slip prints.
    t.SetNumeroDocumento(v("documento"));
    // Without --emissao the slip is dated as the run's slips are: the
    // processing day, never the empty date's 30/12/1899.
    t.SetDataDocumento(e.emissao != 0 ? e.emissao : vcl::Date());
    ced.SetNome(v("cedente-nome"));
    ced.SetRazaoSocial(v("cedente-nome"));
    ced.SetNumeroCPFCGC(v("cedente-cnpj"));
    ced.SetEnderecoCedente(v("cedente-endereco"));
    TgbPessoa& sac = t.Sacado();
    sac.SetNome(v("sacado-nome"));
    sac.SetNumeroCPFCGC(v("sacado-documento"));
    // Decided by length alone: the 14 digits of a CNPJ make a company, while 11 digits, fewer or
    // none make a person.
    sac.SetTipoInscricao(v("sacado-documento").size() > 11 ? tiPessoaJuridica : tiPessoaFisica);
    sac.Endereco().SetRua(v("sacado-rua"));
    sac.Endereco().SetNumero(v("sacado-numero"));
    sac.Endereco().SetBairro(v("sacado-bairro"));
    sac.Endereco().SetCidade(v("sacado-cidade"));
    sac.Endereco().SetEstado(v("sacado-uf"));
    sac.Endereco().SetCEP(v("sacado-cep"));
    t.Instrucoes() = e.instrucoes;
    t.SetImprimeComprovanteEntrega(e.comprovante ? aSim : aNao);
    t.SetImprimeFichaRegistro(e.fichaRegistro ? tSim : tNao);
    // Bank 756 adds the digit to its our number text only when this is 1.
    conta.SetImprimirDigitoBoleto(e.digitoBoleto ? 1 : 0);
}

// The slip as a PDF file and as the PNG of its first page.
void GravarSlip(TgbTitulo& t, const QString& pdf, const QString& png) {
    // An empty path means the file was not asked for.
    if (!pdf.isEmpty()) {
        QStringList mensagens;
        const QString gerado = t.GerarPDF(QStringLiteral("X"), QStringLiteral("A"), mensagens);
        // QFile::copy does not overwrite, so an existing target has to go first.
        QFile::remove(pdf);
        const bool copiado = QFile::copy(gerado, pdf);
        // The generated file is removed whether or not the copy worked, which is why the outcome
        // is kept before the check.
        QFile::remove(gerado);
        if (!copiado) throw vcl::EInOutError(QStringLiteral("Não foi possível gravar o arquivo %1").arg(pdf));
    }
    if (!png.isEmpty()) {
        const auto layout = TgbTituloSaida::Layout(t);
        // The format is named outright, so the file is a PNG whatever its name ends in.
        if (!layout->PageImage(1, 150.0).save(png, "PNG"))
            throw vcl::EInOutError(QStringLiteral("Não foi possível gravar o arquivo %1").arg(png));
    }
}

// Everything the engine makes of the input: digit, barcode and slip texts.
QString Resultado(const Entrada& e) {
    TgbTitulo t;
    Montar(e, t);
    // An engine error becomes part of the result instead of ending the probe. Two inputs refused
    // with the same message then compare as equal, and a refusal compares as different from a
    // calculated slip.
    try {
        QString ag, nn, cart, esp, uso;
        t.FormatarBoleto(ag, nn, cart, esp, uso);
        // Joined into one string so that a change in any of the seven values shows in a single
        // comparison. The slip texts count too, so a field that appears only on the slip is still
        // one the bank uses.
        return QStringList{t.CalcularDigitoNossoNumero(), t.CodigoBarra()->Codigo(), ag, nn, cart, esp, uso}.join(
            u'|');
    } catch (const std::exception& x) {
        return QStringLiteral("erro: ") + QString::fromUtf8(x.what());
    }
}

// Takes the input by value, so the change stays in the copy that is returned.
Entrada Com(Entrada e, const QString& nome, const QString& valor) {
    e.valores[nome] = valor;
    return e;
}

// Whether the bank reads the field at all.
bool Usado(const Entrada& e, const QString& nome) {
    // The answer belongs to this input and not only to the bank: for 748, K turns to the account
    // only when the beneficiary code is all zeros.
    return Resultado(Com(e, nome, QStringLiteral("1"))) != Resultado(Com(e, nome, QStringLiteral("2")));
}

// How many of the value's last digits the bank keeps: the rule sets cut a
// longer value to its last digits, so a leading digit that changes nothing
// was cut.
qsizetype DigitosUsados(const Entrada& e, const QString& nome, const QString& valor) {
    const QString base = Resultado(Com(e, nome, valor));
    // Goes from the left and stops at the first digit that matters. If nine digits are given and
    // the bank keeps eight, position 0 changes nothing, position 1 does, and the result is 9 - 1 =
    // 8.
    for (qsizetype i = 0; i < valor.size(); ++i) {
        for (QChar outro : {u'1', u'8'}) {
            QString v = valor;
            // The substitute must differ from the digit it replaces: a 1 is tried as 9 and 8, an 8
            // as 1 and 9, and the others as 1 and 8.
            v[i] = v[i] == outro ? u'9' : outro;
            if (Resultado(Com(e, nome, v)) != base)
                return valor.size() - i;
        }
    }
    // Reached when no digit changes the result or the value is empty.
    return 0;
}

// For each required field the order is use, presence, then length, so a field this title does not
// use is neither demanded nor measured.
void Conferir(const Entrada& e) {
    const QString banco = e.valores.value(QStringLiteral("banco"));
    for (const char* campo : kObrigatorios) {
        const QString nome = QString::fromLatin1(campo);
        if (!Usado(e, nome))
            continue;
        // "--conta=" stores an empty value, which counts as missing.
        if (!e.valores.contains(nome) || e.valores.value(nome).isEmpty())
            throw Recusa{QStringLiteral("falta --%1 (%2) para o banco %3").arg(nome, Rotulo(campo), banco)};
        QString valor = e.valores.value(nome);
        // Leading zeros add nothing to the number, so "0057" is measured as "57" and extra zeros
        // are not taken for digits that would be lost. A value of zeros alone becomes empty and
        // passes, since 0 is not less than 0.
        while (valor.startsWith(u'0'))
            valor.remove(0, 1);
        const qsizetype usados = DigitosUsados(e, nome, valor);
        if (usados < valor.size())
            throw Recusa{QStringLiteral("--%1 \"%2\" tem %3 dígitos e o banco %4 usa %5 (%6); o valor seria cortado")
                             .arg(nome, e.valores.value(nome))
                             .arg(valor.size())
                             .arg(banco)
                             .arg(usados)
                             .arg(Rotulo(campo))};
    }
}

Entrada LerArgumentos(const QStringList& argumentos, QCommandLineParser& p) {
    // A value option at the end, or followed by another option, has no value.
    for (qsizetype i = 0; i < argumentos.size(); ++i) {
        const QString& a = argumentos[i];
        // The form with "=" brings its own value, and is the way to pass a text that itself begins
        // with "--".
        if (!a.startsWith(QLatin1String("--")) || a.contains(u'='))
            continue;
        // This has to come before the parser, which takes the next argument as the value whatever
        // it is: in "--conta --carteira 109" the account would become "--carteira".
        if (ProcurarOpcao(a.mid(2)) &&
            (i + 1 == argumentos.size() || argumentos[i + 1].startsWith(QLatin1String("--"))))
            throw Recusa{QStringLiteral("falta o valor de %1").arg(a)};
    }
    // parse treats the first entry as the program's name and skips it, so Argumentos must come
    // without one.
    if (!p.parse(QStringList{QStringLiteral("kaldo-boleto")} + argumentos)) {
        if (!p.unknownOptionNames().isEmpty()) {
            QStringList nomes;
            for (const QString& n : p.unknownOptionNames())
                nomes << (n.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + n;
            throw Recusa{QStringLiteral("opção desconhecida: %1").arg(nomes.join(QStringLiteral(", ")))};
        }
        throw Recusa{QStringLiteral("argumentos inválidos: %1").arg(p.errorText())};
    }
    if (!p.positionalArguments().isEmpty())
        throw Recusa{QStringLiteral("argumentos a mais: %1").arg(p.positionalArguments().join(u' '))};

    Entrada e;
    for (const Opcao& o : kOpcoes) {
        const QString nome = QString::fromLatin1(o.nome);
        // Only options actually given get an entry, which lets the later checks tell absent from
        // empty.
        if (!p.isSet(nome))
            continue;
        // If an option is repeated, value returns the last one; only "instrucao" keeps them all.
        const QString valor = p.value(nome);
        switch (o.tipo) {
        case Tipo::Numero:
            // Only ASCII 0 to 9 pass, so signs, dots, spaces and the digits of other scripts are
            // refused. An empty value gets through here and is left for Conferir.
            for (QChar c : valor)
                if (c.unicode() < '0' || c.unicode() > '9')
                    throw Recusa{QStringLiteral("--%1 \"%2\": o campo %3 aceita só dígitos")
                                     .arg(nome, valor, QString::fromUtf8(o.rotulo))};
            e.valores[nome] = valor;
            break;
        case Tipo::Livre:
            e.valores[nome] = valor;
            if (nome == QLatin1String("instrucao")) e.instrucoes = p.values(nome);
            break;
        case Tipo::Data: {
            // "emissao" has its own field and any other date goes to vencimento, so a further date
            // option would need a case of its own.
            const auto data = LerData(valor);
            if (!data)
                throw Recusa{QStringLiteral("--%1 \"%2\" não é uma data (use dd/mm/aaaa ou aaaa-mm-dd)").arg(nome, valor)};
            (nome == QLatin1String("emissao") ? e.emissao : e.vencimento) = *data;
            break;
        }
        case Tipo::Valor:
            e.valor = LerValor(valor);
            break;
        }
    }
    e.naoRegistrada = p.isSet(QStringLiteral("nao-registrada"));
    e.cedente7 = p.isSet(QStringLiteral("cedente-7-posicoes"));
    e.comprovante = p.isSet(QStringLiteral("comprovante"));
    e.fichaRegistro = p.isSet(QStringLiteral("ficha-registro"));
    e.digitoBoleto = p.isSet(QStringLiteral("digito-boleto"));
    return e;
}

} // namespace

int ExecutarKaldoBoleto(const QStringList& Argumentos, QTextStream& Saida, QTextStream& Erros) {
    QCommandLineParser p;
    // Makes "-conta" mean the same as "--conta" instead of a row of one-letter options.
    p.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    p.addOption(QCommandLineOption(QStringList{QStringLiteral("h"), QStringLiteral("help")}));
    // The value name "texto" is what makes an option take a value; the switches below are added
    // without one.
    for (const Opcao& o : kOpcoes)
        p.addOption(QCommandLineOption(QString::fromLatin1(o.nome), QString(), QStringLiteral("texto")));
    for (const Chave& c : kChaves)
        p.addOption(QCommandLineOption(QString::fromLatin1(c.nome)));

    Entrada e;
    try {
        e = LerArgumentos(Argumentos, p);
        // Looked at after the arguments are read but before --banco is required, so "--help" works
        // alone, yet an unknown option beside it still ends in 2.
        if (p.isSet(QStringLiteral("help"))) {
            Saida << TextoAjuda();
            return 0;
        }
        if (!e.valores.contains(QStringLiteral("banco")))
            throw Recusa{QStringLiteral("falta --banco (veja --help)")};
        // Runs after the check for --banco because its probes need a bank to ask.
        Conferir(e);
    } catch (const Recusa& r) {
        Erros << "kaldo-boleto: " << r.mensagem << "\n";
        return 2;
    }

    TgbTitulo t;
    Montar(e, t);
    const TgbContaBancaria& conta = t.Cedente().ContaBancaria();
    try {
        // Digit and barcode are computed before anything is printed, so a title refused at this
        // point leaves Saida empty.
        const QString digito = t.CalcularDigitoNossoNumero();
        const auto barras = t.CodigoBarra();
        // The name of the rule set that serves the title (237 for 229).
        TgbBanco regras;
        regras.SetCodigo(ClasseDoBanco(conta.Banco().Codigo()).Codigo);
        Saida << "Banco:            " << conta.Banco().Codigo() << "-" << conta.Banco().Digito() << " "
              << regras.Nome() << "\n";
        Saida << "DV nosso número:  " << digito << "\n";
        Saida << "Código de barras: " << barras->Codigo() << "\n";
        Saida << "Linha digitável:  " << barras->LinhaDigitavel() << "\n";
        // Comes after the text, so if a file cannot be written the calculated lines are still
        // shown and the exit code is 1.
        GravarSlip(t, e.valores.value(QStringLiteral("pdf")), e.valores.value(QStringLiteral("png")));
    } catch (const std::exception& x) {
        // Pushes out the buffered lines first, so that they come before the error message.
        Saida.flush();
        Erros << "kaldo-boleto: " << QString::fromUtf8(x.what()) << "\n";
        return 1;
    }
    return 0;
}

} // namespace kaldo

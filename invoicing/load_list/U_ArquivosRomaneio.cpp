/*
 * Turns the bytes of weight files and warehouse return files into plain records, without touching
 * a form or the database. A caller finds the path and reads the bytes under a size limit, then
 * passes them to one of the two parsers, which decode the text, split it into lines and cut fixed
 * columns out of each. Weight files have their columns written into the code, return files take
 * theirs from a layout passed in. A field that must be readable and is not throws, so the caller
 * gets either the whole list or none of it.
 */
#include "invoicing/load_list/U_ArquivosRomaneio.h"

#include "platform/sys/Codec1252.h"
#include "platform/sys/Settings.h"
#include "platform/sys/Shell.h"
#include "platform/sys/SysUtils.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>

namespace kaldo {

using namespace vcl;

namespace {

// Splits at line feeds and drops a carriage return before them, so "a\r\nb\r\n" gives "a" and "b".
// Blank lines inside the text stay in the list, which keeps index + 1 equal to the line number
// shown in messages.
QStringList Linhas(const QString& texto) {
    QStringList linhas = texto.split(QLatin1Char('\n'));
    for (QString& l : linhas)
        if (l.endsWith(QLatin1Char('\r'))) l.chop(1);
    // The line break after the last line ends it; it opens no line.
    if (!linhas.isEmpty() && linhas.last().isEmpty()) linhas.removeLast();
    return linhas;
}

[[noreturn]] void Recusa(const QString& arquivo, int linha, const QString& campo, const QString& valor) {
    // Field and value go in through one arg call, so a "%4" inside a field name, which may come
    // from a layout, is not taken for the place of the value.
    throw EConvertError(QStringLiteral("Arquivo %1, linha %2: campo %3 inválido (\"%4\").")
                            .arg(arquivo)
                            .arg(linha)
                            .arg(campo, valor));
}

// Fixed position of a weight-file line, 1-based, trimmed.
QString Campo(const QString& linha, int posicao, int tamanho) { return linha.mid(posicao - 1, tamanho).trimmed(); }

// Accepts digits only, so empty text, signs and inner blanks are refused. The callers pass fields
// of at most four characters, which toInt cannot overflow.
int Inteiro(const QString& arquivo, int linha, const QString& campo, const QString& valor) {
    static const QRegularExpression digitos(QStringLiteral("^[0-9]+$"));
    if (!digitos.match(valor).hasMatch()) Recusa(arquivo, linha, campo, valor);
    return valor.toInt();
}

} // namespace

// The pattern is checked before the full stops are dropped, since afterwards a misplaced one could
// no longer be seen: "1.234,5" becomes 1234.5, while "12.34" fits neither pattern and gives
// nothing.
std::optional<double> NumeroVirgula(const QString& texto) {
    static const QRegularExpression agrupado(QStringLiteral("^[0-9]{1,3}(\\.[0-9]{3})+(,[0-9]+)?$"));
    static const QRegularExpression simples(QStringLiteral("^[0-9]+(,[0-9]+)?$"));
    const QString t = texto.trimmed();
    if (!agrupado.match(t).hasMatch() && !simples.match(t).hasMatch()) return std::nullopt;
    QString c = t;
    c.remove(QLatin1Char('.'));
    c.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = c.toDouble(&ok);   // QString::toDouble is locale-free
    return ok ? std::optional<double>(v) : std::nullopt;
}

std::optional<double> NumeroPonto(const QString& texto) {
    static const QRegularExpression numero(QStringLiteral("^[+-]?([0-9]+(\\.[0-9]*)?|\\.[0-9]+)$"));
    const QString t = texto.trimmed();
    if (!numero.match(t).hasMatch()) return std::nullopt;
    bool ok = false;
    const double v = t.toDouble(&ok);
    return ok ? std::optional<double>(v) : std::nullopt;
}

// Pads to six digits: 1234 gives "001234.EXP" and 1234567 gives "1234567.EXP".
QString NomeArquivoPesos(qint64 sequencialPedido) {
    return QStringLiteral("%1.EXP").arg(sequencialPedido, 6, 10, QLatin1Char('0'));
}

QString PastaArquivosPesos() {
    QString pasta = ReadSetting(QString::fromLatin1(kChaveArquivosRomaneio), QStringLiteral("PastaArquivosPesos"));
    if (pasta.trimmed().isEmpty()) return PrivateTempFolder();
    if (!pasta.endsWith(QLatin1Char('/'))) pasta += QLatin1Char('/');
    return pasta;
}

QString LocalizaArquivoPesos(const QString& pasta, qint64 sequencialPedido) {
    const QString nome = NomeArquivoPesos(sequencialPedido);
    const QDir dir(pasta);
    // Both spellings are tried because file names may be case-sensitive; the upper-case one wins
    // when both exist, and a folder of that name is passed over.
    for (const QString& n : {nome, nome.left(nome.size() - 4) + QStringLiteral(".exp")}) {
        const QFileInfo fi(dir.filePath(n));
        if (fi.exists() && fi.isFile()) return fi.filePath();
    }
    return QString();
}

QByteArray LeArquivoLimitado(const QString& caminho, qint64 limite) {
    const QFileInfo fi(caminho);
    if (!fi.exists()) throw EInOutError(QStringLiteral("Arquivo não encontrado: %1").arg(caminho));
    if (!fi.isFile()) throw EInOutError(QStringLiteral("Não é um arquivo: %1").arg(caminho));
    if (fi.size() > limite)
        throw EInOutError(QStringLiteral("Arquivo maior que o permitido (%1 bytes): %2").arg(limite).arg(caminho));
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) throw EInOutError(QStringLiteral("Não foi possível ler o arquivo %1").arg(caminho));
    // A file that grew after the check is still read only up to the limit.
    QByteArray dados = f.read(limite + 1);
    // One byte past the limit was asked for, which tells a file that is too long from one of
    // exactly `limite` bytes.
    if (dados.size() > limite)
        throw EInOutError(QStringLiteral("Arquivo maior que o permitido (%1 bytes): %2").arg(limite).arg(caminho));
    return dados;
}

std::vector<CaixaArquivoPesos> LeArquivoPesos(const QByteArray& bytes, const QString& nomeArquivo) {
    std::vector<CaixaArquivoPesos> caixas;
    const QStringList linhas = Linhas(FromWindows1252(bytes));
    for (int i = 0; i < linhas.size(); ++i) {
        const QString& s = linhas.at(i);
        const int n = i + 1;
        if (s.trimmed().isEmpty()) continue;
        // The last field, the minutes, ends at position 75, so a shorter line cannot hold all the
        // columns. Blank lines were skipped above but still count in the line number.
        if (s.size() < 75) Recusa(nomeArquivo, n, QStringLiteral("linha (tamanho)"), QString::number(s.size()));
        CaixaArquivoPesos c;
        c.linha = n;
        c.pedido = Campo(s, 1, 6);
        const QString caixa = Campo(s, 8, 8);
        const QString sufixo = Campo(s, 17, 3);
        c.codigoProduto = Campo(s, 29, 4);
        const QString peso = Campo(s, 39, 8);
        const QString embalagem = Campo(s, 48, 7);
        const QString quantidade = Campo(s, 56, 3);
        const QString ano = Campo(s, 63, 4), mes = Campo(s, 67, 2), dia = Campo(s, 69, 2);
        const QString hora = Campo(s, 72, 2), minuto = Campo(s, 74, 2);

        const int produto = Inteiro(nomeArquivo, n, QStringLiteral("produto"), c.codigoProduto);
        const std::optional<double> vPeso = NumeroVirgula(peso);
        // The box number below takes the first six characters of the weight and the lot key cuts
        // it at its fifth, hence the minimum length besides the number check.
        if (!vPeso || peso.size() < 6) Recusa(nomeArquivo, n, QStringLiteral("peso"), peso);
        const std::optional<double> vEmbalagem = NumeroVirgula(embalagem);
        if (!vEmbalagem) Recusa(nomeArquivo, n, QStringLiteral("peso embalagem"), embalagem);
        const std::optional<double> vQuantidade = NumeroVirgula(quantidade);
        if (!vQuantidade) Recusa(nomeArquivo, n, QStringLiteral("quantidade"), quantidade);
        const int a = Inteiro(nomeArquivo, n, QStringLiteral("ano"), ano);
        const int m = Inteiro(nomeArquivo, n, QStringLiteral("mês"), mes);
        const int d = Inteiro(nomeArquivo, n, QStringLiteral("dia"), dia);
        const int h = Inteiro(nomeArquivo, n, QStringLiteral("hora"), hora);
        const int mi = Inteiro(nomeArquivo, n, QStringLiteral("minuto"), minuto);
        const QDate data(a, m, d);
        if (!data.isValid()) Recusa(nomeArquivo, n, QStringLiteral("data de produção"), ano + mes + dia);
        const QTime tempo(h, mi, 0);
        if (!tempo.isValid()) Recusa(nomeArquivo, n, QStringLiteral("hora de produção"), hora + minuto);

        // Eight zeros mean the file gives no box number, so one is built from product and weight.
        // Product "0123" with weight "0012,500" takes "0012,5", that is 12.5 * 1000 = 12500, and
        // gives "9" + "0123" + "0012500". The product is rounded because a decimal times 1000 may
        // fall just under the whole number in binary.
        if (caixa != QLatin1String("00000000")) {
            c.numeroCaixa = caixa + sufixo;
        } else {
            // "dddd,d" of the weight, in grams of a tenth.
            const std::optional<double> parcial = NumeroVirgula(peso.left(6));
            if (!parcial) Recusa(nomeArquivo, n, QStringLiteral("peso"), peso);
            c.numeroCaixa = QStringLiteral("9%1%2")
                                .arg(produto, 4, 10, QLatin1Char('0'))
                                .arg(qRound64(*parcial * 1000), 7, 10, QLatin1Char('0'));
        }
        // The weight goes in without its fifth character, the comma: "0012,500" becomes "0012500".
        // With product "0123" and 5 March 2024 the key is the box number, nine zeros, "0123",
        // "0012500", "0" and "240305".
        c.idLote = c.numeroCaixa + QStringLiteral("000000000") + c.codigoProduto + peso.left(4) + peso.mid(5) +
                   QLatin1Char('0') + ano.right(2) + mes + dia;
        c.peso = *vPeso;
        c.pesoEmbalagem = *vEmbalagem;
        c.quantidade = *vQuantidade;
        c.dataProducao = QDateTime(data, tempo);
        caixas.push_back(std::move(c));
    }
    return caixas;
}

QString CodificacaoArquivoRetorno() {
    const QString c =
        ReadSetting(QString::fromLatin1(kChaveArquivosRomaneio), QStringLiteral("CodificacaoArquivoRetorno")).trimmed();
    return c.isEmpty() ? QStringLiteral("Windows-1252") : c;
}

QString DecodificaArquivo(const QByteArray& bytes, const QString& codificacao) {
    const QString c = codificacao.trimmed().toUpper();
    if (c == QLatin1String("WINDOWS-1252") || c == QLatin1String("CP1252")) return FromWindows1252(bytes);
    if (c == QLatin1String("UTF-8") || c == QLatin1String("UTF8")) {
        QStringDecoder d(QStringDecoder::Utf8);
        // The decoder converts only when its result is assigned to the QString, so hasError must
        // be asked after this line. Without that check bad bytes would pass as replacement
        // characters.
        QString s = d(bytes);
        if (d.hasError()) throw EConvertError(QStringLiteral("Arquivo com caracteres inválidos em UTF-8."));
        return s;
    }
    if (c == QLatin1String("ISO-8859-1") || c == QLatin1String("LATIN1")) return QString::fromLatin1(bytes);
    throw EConvertError(QStringLiteral("Codificação de arquivo não suportada: %1").arg(codificacao));
}

std::vector<LinhaRetornoArmazem> LeArquivoRetornoArmazem(const QByteArray& bytes,
                                                         const std::vector<CampoLayoutRetorno>& layout,
                                                         const QString& codificacao) {
    const QString arquivo = QStringLiteral("de retorno");
    std::vector<LinhaRetornoArmazem> linhas;
    const QStringList texto = Linhas(DecodificaArquivo(bytes, codificacao));
    // Blank lines are not skipped here: when the layout has an order or product field, its empty
    // text refuses the file.
    for (int i = 0; i < texto.size(); ++i) {
        const QString& s = texto.at(i);
        LinhaRetornoArmazem l;
        l.linha = i + 1;
        l.caracteres = static_cast<int>(s.size());
        // A field that starts past the end of the line gives empty text, a start below 1 counts as
        // 1 and a negative length as 0. Start 11 with length 8 takes characters 11 to 18. Names
        // not listed below are ignored.
        for (const CampoLayoutRetorno& c : layout) {
            const QString nome = c.nome.trimmed().toUpper();
            // The layout's numbers come from a table anyone may edit: 64 bits, so
            // that no position wraps round.
            const QString v = s.mid(qMax<qint64>(0, qint64(c.posicaoInicial) - 1), qMax(0, c.tamanho)).trimmed();
            if (nome == QLatin1String("SEQUENCIAL_PEDIDO")) {
                const std::optional<double> p = NumeroPonto(v);
                if (!p) Recusa(arquivo, l.linha, c.nome, v);
                l.sequencialPedido = *p;
            } else if (nome == QLatin1String("CODIGO_PRODUTO")) {
                const std::optional<double> p = NumeroPonto(v);
                if (!p) Recusa(arquivo, l.linha, c.nome, v);
                // Fifteen significant digits keep codes of up to that length in plain form,
                // without an exponent.
                l.codigoProduto = QString::number(*p, 'g', 15);
            } else if (nome == QLatin1String("QUANTIDADE")) {
                // Unlike order and product, an unreadable quantity or weight counts as 0 and does
                // not refuse the file. The default of 1 stays only when the layout lacks the
                // field.
                l.quantidade = NumeroPonto(v).value_or(0);
            } else if (nome == QLatin1String("PESO")) {
                l.peso = NumeroPonto(v).value_or(0);
            } else if (nome == QLatin1String("CODIGO_BARRA")) {
                // The text fields are set even when blank, so a missing value means that the
                // layout has no such field.
                l.codigoBarra = v;
            } else if (nome == QLatin1String("UNIDADE")) {
                l.unidade = v;
            } else if (nome == QLatin1String("CARGA")) {
                l.carga = v;
            } else if (nome == QLatin1String("LINHA_ENTREGA")) {
                l.linhaEntrega = v;
            }
        }
        linhas.push_back(std::move(l));
    }
    return linhas;
}

} // namespace kaldo

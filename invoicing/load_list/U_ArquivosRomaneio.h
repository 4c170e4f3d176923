// The files a load list reads from outside: the weight files (".EXP", one per
// order, written by the plant's scale or labelling station) and the return
// file of an export warehouse (fixed-width lines placed by a layout of the
// warehouse). The readers work on bytes, never on a form, and refuse what
// they cannot read with an EConvertError naming the line and the field.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

namespace kaldo {

// Where the installation keeps the settings of these files.
inline constexpr const char* kChaveArquivosRomaneio = "Software\\Kaldo\\Faturamento";

// Files larger than this are refused before they are read.
inline constexpr qint64 kTamanhoMaximoArquivoRomaneio = 16 * 1024 * 1024;

// "dddd,ddd": digits with an optional decimal comma, full stops only as
// thousands separators in groups of three. Nothing when the text is not such
// a number (empty included).
std::optional<double> NumeroVirgula(const QString& texto);
// Digits with an optional decimal point and sign, whatever the locale.
std::optional<double> NumeroPonto(const QString& texto);

// One weighed box of a weight file.
struct CaixaArquivoPesos {
    int linha = 0;                 // 1-based line of the file
    QString pedido;                // order key as written (positions 1-6)
    QString codigoProduto;         // as written (trimmed)
    QString numeroCaixa;
    QString idLote;
    double peso = 0;
    double pesoEmbalagem = 0;
    double quantidade = 0;
    QDateTime dataProducao;        // seconds 0
};

// The weight file's name for an order: the key as "000000" then ".EXP"
// (a longer key gives a longer name).
QString NomeArquivoPesos(qint64 sequencialPedido);
// The folder of the weight files: the setting "PastaArquivosPesos", else the
// platform's temporary folder; with its trailing separator.
QString PastaArquivosPesos();
// The order's weight file in `pasta` (".EXP", else ".exp"); empty when none.
QString LocalizaArquivoPesos(const QString& pasta, qint64 sequencialPedido);
// The boxes of a weight file's bytes (Windows-1252 text, one box a line;
// empty lines are skipped). `nomeArquivo` only names the file in messages.
std::vector<CaixaArquivoPesos> LeArquivoPesos(const QByteArray& bytes, const QString& nomeArquivo);

// A plain file read whole, read-only: EInOutError when it is missing, is no
// plain file, is larger than `limite` or cannot be read.
QByteArray LeArquivoLimitado(const QString& caminho, qint64 limite = kTamanhoMaximoArquivoRomaneio);

// One field of a warehouse's return-file layout.
struct CampoLayoutRetorno {
    QString nome;
    int posicaoInicial = 1;   // 1-based
    int tamanho = 0;
};

// One line of a return file, with the fields the layout has.
struct LinhaRetornoArmazem {
    int linha = 0;
    int caracteres = 0;                    // characters of the line
    std::optional<double> sequencialPedido;
    std::optional<QString> codigoProduto;  // the number in its shortest form ("000123" -> "123")
    double quantidade = 1;                 // 1 when the layout has no "QUANTIDADE"
    std::optional<double> peso;
    std::optional<QString> codigoBarra, unidade, carga, linhaEntrega;
};

// The codec of return files: the setting "CodificacaoArquivoRetorno"
// ("Windows-1252" when absent).
QString CodificacaoArquivoRetorno();
// Text of `bytes` in `codificacao` ("Windows-1252", "UTF-8", "ISO-8859-1");
// EConvertError for another name.
QString DecodificaArquivo(const QByteArray& bytes, const QString& codificacao);
// The lines of a return file; numbers with "." decimals. An order or product
// field that is not a number refuses the file.
std::vector<LinhaRetornoArmazem> LeArquivoRetornoArmazem(const QByteArray& bytes,
                                                         const std::vector<CampoLayoutRetorno>& layout,
                                                         const QString& codificacao = QStringLiteral("Windows-1252"));

} // namespace kaldo

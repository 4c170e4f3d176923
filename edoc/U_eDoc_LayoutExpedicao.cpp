/*
 * Writes the rows of a dataset to a file as fixed-width, separated, JSON or CSV text, following a
 * layout stored in the database. The format of a column is looked up by its position, and the
 * field's type and name then decide how its value is built. Number, time and padding conversions
 * are done by database functions through small queries. The writers start at the dataset's current
 * row and leave it at the end, so the caller must position it first.
 */
#include "edoc/U_eDoc_LayoutExpedicao.h"

#include "platform/db/db.h"
#include "platform/net/Json.h"
#include "platform/sys/Formats.h"
#include "platform/sys/TextFile.h"

#include <nlohmann/json.hpp>

#include <QFile>
#include <QStringList>
#include <cmath>

namespace kaldo {

using namespace vcl;

// Set before a column is formatted, in the form "3 - NAME". After an exception it still names the
// column being worked on, and it keeps the last value once a run ends.
QString CampoLayoutAtual;

namespace {

// Delphi's Trim: blanks and control characters off both ends.
QString Apara(const QString& s) {
    qsizetype i = 0, j = s.size();
    while (i < j && s[i] <= u' ') ++i;
    while (j > i && s[j - 1] <= u' ') --j;
    return s.mid(i, j - i);
}

// Reads one column of the first row of a query whose values are bound as parameters. A call is a
// round trip to the database, and the formatters may make one for a single cell.
QString Escalar(const QString& sql, const QString& coluna, const std::initializer_list<std::pair<const char*, Variant>>& ps) {
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().Add(sql);
    for (const auto& [nome, valor] : ps) q.ParamByName(QString::fromLatin1(nome)).SetValue(valor);
    q.Open();
    return q.FieldByName(coluna)->AsString();
}

// Integer field types are not in the list, so such a column takes the text path of the formatters.
bool Numerica(const TField& f) {
    switch (f.DataType()) {
    case ftFloat:
    case ftCurrency:
    case ftBCD:
    case ftFMTBcd: return true;
    default: return false;
    }
}

// ROW_NUMBER turns ORDEM into positions without gaps: fields with ORDEM 10, 20 and 40 become 1, 2
// and 3, to match the dataset's columns. A field missing from the joined view is dropped and not
// counted. A position beyond the layout gives an empty format.
QString FormatoDoCampo(double idLayout, int posicao) {
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().Add(QStringLiteral(
        "SELECT * FROM (SELECT C.CAMPO, C.FORMATO, C.ORDEM, D.DESCRICAO, D.PERMITE_EDICAO,\n"
        "              ROW_NUMBER() OVER (ORDER BY C.ORDEM) ORDEMCAMPOS\n"
        "         FROM KALDO_VEN.LAYOUT_EXP_REC_CAMPOS C\n"
        "         JOIN KALDO_VEN.V_EXP_EXPEDICAO_CAMPOS_DISP D ON D.CAMPO = C.CAMPO\n"
        "        WHERE C.ID_LAYOUT_ARQUIVO_EXP_REC = :ID_LAYOUT) X\n"
        " WHERE X.ORDEMCAMPOS = :VALOR"));
    q.ParamByName(QStringLiteral("VALOR")).SetValue(Variant(posicao));
    q.ParamByName(QStringLiteral("ID_LAYOUT")).SetValue(Variant(idLayout));
    q.Open();
    return q.Eof() ? QString() : q.FieldByName(QStringLiteral("FORMATO"))->AsString();
}

// The number rule: a null under a 9-mask is one blank.
QString Numero(const TField& f, const QString& formato) {
    // Under a mask such as 000 a null goes on as zero instead.
    if (f.IsNull() && formato.startsWith(u'9')) return QStringLiteral(" ");
    return FormatarNumeroLayout(formato, f.IsNull() ? 0.0 : f.AsFloat());
}

// A text that reads as dd/mm/yyyy is rewritten with the format as a date pattern.
bool ReescreveData(const QString& bruto, const QString& formato, QString& saida) {
    TDateTime d;
    if (!TryStrToDate(bruto, d)) return false;
    saida = FormatDateTime(formato, d);
    return true;
}

// Finish of the fixed-width kind: the date rewrite or the edit mask.
QString Finaliza(const QString& bruto, const QString& formato, bool textoFixo) {
    QString s;
    if (ReescreveData(bruto, formato, s)) return s;
    // The 0 in the suffix says that the value comes without the mask's literals, and the blank is
    // the filler: 99/99 applied to 1234 gives 12/34. Fixed text is excluded because a 9 in it is
    // content, not a mask.
    if (formato.contains(u'9') && !textoFixo) return FormatMaskText(formato + QStringLiteral(";0; "), bruto);
    return bruto;
}

struct Tipos {
    bool textoFixo, data, zeros, hora;
};

// The kind comes from the field's name: prefixes match case-sensitively, HORA anywhere in any
// case. Several flags can hold at once: "Data Hora" sets data and hora, and ValorFixo then takes
// the date path while ValorSeparado takes the time path.
Tipos TiposDe(const QString& nome) {
    return {nome.left(10) == QLatin1String("Texto Fixo"), nome.left(4) == QLatin1String("Data"),
            nome.left(5) == QLatin1String("Zeros"), nome.toUpper().contains(QLatin1String("HORA"))};
}

// The order of the tests matters. A Data field is passed on as plain text because Finaliza
// rewrites it. A text field is read as a number when its format starts with 0 or 9, and is
// otherwise fitted to the format's length.
QString ValorFixo(const TField& f, const QString& formato) {
    if (Numerica(f)) return Numero(f, formato);
    const Tipos t = TiposDe(f.FieldName());
    QString bruto;
    if (t.textoFixo) bruto = formato;
    else if (t.data) bruto = f.AsString();
    else if (t.hora) bruto = FormatarHoraLayout(f.AsString(), formato);
    else if (formato.startsWith(u'0') || formato.startsWith(u'9'))
        bruto = FormatarNumeroLayout(formato, f.IsNull() ? 0.0 : f.AsFloat());
    else bruto = CompletaComBrancos(formato, f.AsString());
    return Finaliza(bruto, formato, t.textoFixo);
}

QString ValorSeparado(const TField& f, const QString& formato, QChar sep) {
    if (Numerica(f)) return Numero(f, formato);
    const Tipos t = TiposDe(f.FieldName());
    QString bruto;
    // A separator inside the fixed text would start a new column, so it becomes a blank: with a
    // semicolon, "A;B" is written as "A B".
    if (t.textoFixo) bruto = QString(formato).replace(sep, u' ');
    else if (t.hora) bruto = FormatarHoraLayout(f.AsString(), formato);
    else if (t.zeros) bruto = formato;
    else bruto = f.AsString().replace(u',', u'.');
    return Apara(Finaliza(bruto, formato, t.textoFixo));
}

// Applies no edit mask, only the date rewrite, and leaves trimming to the caller.
QString ValorVirgula(const TField& f, const QString& formato) {
    if (Numerica(f)) return Numero(f, formato);
    const Tipos t = TiposDe(f.FieldName());
    QString bruto;
    if (t.textoFixo || t.zeros) bruto = formato;
    else if (t.hora) bruto = FormatarHoraLayout(f.AsString(), formato);
    else bruto = f.AsString().replace(u',', u'.');
    QString s;
    return ReescreveData(bruto, formato, s) ? s : bruto;
}

} // namespace

QString FormatarNumeroLayout(const QString& formato, double numero) {
    // The database mask needs a point as decimal sign, and the SQL adds FM itself. With format
    // 000,00 the value 12.5 is converted as 012.50, and the comma is put back at the end to give
    // 012,50.
    const QString mascara = QString(formato).replace(u',', u'.').remove(QStringLiteral("FM"));
    QString r = Escalar(QStringLiteral("SELECT TRIM(LPAD(kaldo.to_char_ora(CAST(:VALOR AS numeric), 'FM'||:MASCARA),"
                                       "LENGTH(CAST(:MASCARA AS varchar)))) AS RESULTADO"),
                        QStringLiteral("RESULTADO"), {{"VALOR", Variant(numero)}, {"MASCARA", Variant(mascara)}});
    if (formato.contains(u',')) r.replace(u'.', u',');
    return r;
}

// The value must be text in the day-first pattern with time named in the SQL.
QString FormatarHoraLayout(const QString& valor, const QString& formato) {
    return Escalar(QStringLiteral("SELECT kaldo.to_char_ora(kaldo.to_date_ora(:VALOR,'DD/MM/YYYY HH24:MI:SS'),"
                                  ":MASCARA) AS RESULTADO"),
                   QStringLiteral("RESULTADO"),
                   {{"VALOR", Variant(valor)}, {"MASCARA", Variant(QString(formato).replace(u',', u'.'))}});
}

// Only the length of the format counts here, not its characters. An empty value is sent as one
// blank, so under a five-character format it comes out as five blanks.
QString CompletaComBrancos(const QString& formato, const QString& valor) {
    if (formato.isEmpty()) return QString();
    return Escalar(QStringLiteral(" SELECT  kaldo.rpad_ora(:VALOR, CAST(:TAMANHO AS integer)) as RESULTADO "),
                   QStringLiteral("RESULTADO"),
                   {{"VALOR", Variant(valor.isEmpty() ? QStringLiteral(" ") : valor)},
                    {"TAMANHO", Variant(static_cast<int>(formato.size()))}});
}

void GravarArquivoLayoutExpedicao(TDataSet& dados, const QString& tipo, double idLayout, const QString& arquivo) {
    TextFile f;
    f.AssignFile(arquivo);
    f.Rewrite();
    struct Fecha {
        TextFile& f;
        ~Fecha() {
            if (f.IsOpen()) f.CloseFile();
        }
    } fecha{f};
    const bool fixo = tipo == QLatin1String("F");
    const bool virgula = tipo == QLatin1String("T");
    const QChar sep = tipo == QLatin1String("P") ? u';' : u'|';
    if (!fixo && !virgula && tipo != QLatin1String("P") && tipo != QLatin1String("I")) return;
    while (!dados.Eof()) {
        QString linha;
        for (int n = 1; n <= dados.FieldCount(); ++n) {
            const TField& campo = *dados.Fields().Fields(n - 1);
            CampoLayoutAtual = QString::number(n) + QStringLiteral(" - ") + campo.FieldName();
            const QString formato = FormatoDoCampo(idLayout, n);
            if (fixo) {
                linha += ValorFixo(campo, formato);
            } else if (virgula) {
                const QString v = ValorVirgula(campo, formato);
                // Commas inside a later value become points so that they do not read as
                // separators. Since the comma stands in front when the text is trimmed, only the
                // right end loses blanks: "  AB " gives ",  AB".
                linha += n == 1 ? Apara(v) : Apara(u',' + QString(v).replace(u',', u'.'));
            } else if (n == 1) {
                // The first column is built by the fixed-width rules even in a separated layout,
                // then trimmed.
                linha += Apara(ValorFixo(campo, formato));
            } else {
                linha += Apara(sep + ValorSeparado(campo, formato, sep));
            }
        }
        dados.Next();
        f.Writeln(linha);
    }
}

namespace {

// Closes the text file on every way out.
struct Fecha {
    TextFile& f;
    ~Fecha() {
        if (f.IsOpen()) f.CloseFile();
    }
};

QString Rotulo(int n, const TField& campo) { return QString::number(n) + QStringLiteral(" - ") + campo.FieldName(); }

} // namespace

// The whole array is built in memory and the file is opened only afterwards, so an error while
// formatting leaves an existing file as it was. Objects are keyed by field name, so names must be
// unique within the dataset.
void GravarArquivoLayoutExpedicaoJSON(TDataSet& dados, double idLayout, const QString& arquivo) {
    TJson lista = TJson::array();
    for (; !dados.Eof(); dados.Next()) {
        TJson objeto = TJson::object();
        for (int n = 1; n <= dados.FieldCount(); ++n) {
            const TField& campo = *dados.Fields().Fields(n - 1);
            CampoLayoutAtual = Rotulo(n, campo);
            const QString formato = FormatoDoCampo(idLayout, n);
            const std::string nome = campo.FieldName().toStdString();
            if (Numerica(campo)) {
                // Whole amounts as JSON integers, the others as decimals.
                const double v = campo.AsFloat();
                // Writes 1200.0 as 1200 and keeps 12.5 as it is. The limit lies just below 2 to
                // the 53rd, up to which a double holds whole numbers exactly, and it keeps the
                // cast within range.
                if (std::isfinite(v) && v == std::floor(v) && std::fabs(v) < 9.0e15)
                    objeto[nome] = static_cast<long long>(v);
                else
                    objeto[nome] = v;
                continue;
            }
            // The format serves only fixed text and the date rewrite; other text is written as the
            // field gives it.
            QString valor = TiposDe(campo.FieldName()).textoFixo ? formato : campo.AsString();
            QString data;
            if (ReescreveData(valor, formato, data)) valor = data;
            objeto[nome] = valor.toStdString();
        }
        lista.push_back(std::move(objeto));
    }
    QFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw EInOutError(QStringLiteral("Não foi possível criar o arquivo ") + arquivo);
    f.write(JsonTexto(lista).toUtf8() + "\r\n");
}

void GravarArquivoLayoutExpedicaoCSV(TDataSet& dados, double idLayout, const QString& arquivo) {
    TextFile f;
    f.AssignFile(arquivo);
    f.Rewrite();
    Fecha fecha{f};
    QStringList cabecalho;
    // The header carries the dataset's field names, and it is written even when there are no rows.
    for (int n = 0; n < dados.FieldCount(); ++n) cabecalho << dados.Fields().Fields(n)->FieldName();
    f.Writeln(cabecalho.join(u';'));
    for (; !dados.Eof(); dados.Next()) {
        QStringList linha;
        for (int n = 1; n <= dados.FieldCount(); ++n) {
            const TField& campo = *dados.Fields().Fields(n - 1);
            CampoLayoutAtual = Rotulo(n, campo);
            const QString formato = FormatoDoCampo(idLayout, n);
            // Numbers are not trimmed, so a null under a 9-mask stays one blank, while other
            // values lose the padding that ValorFixo added.
            linha << (Numerica(campo) ? Numero(campo, formato) : Apara(ValorFixo(campo, formato)));
        }
        f.Writeln(linha.join(u';'));
    }
}

} // namespace kaldo

/*
 * Fills and clears keyed value lists in KALDO.CLAUSULA_IN, and edits or runs SQL held as text. The
 * list functions each run their own statement on a short-lived query, while the SQL editors
 * rewrite the text inside a query the caller already holds. Block switching works on plain text
 * first, and a thin wrapper applies it to a query. The remaining helpers create queries, reopen a
 * dataset in place, detect edits and choose between two values.
 */
#include "core/U_KALDO_SQL.h"

#include "platform/db/db.h"
#include "platform/sys/Formats.h"

#include <QDateTime>
#include <QRegularExpression>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace kaldo {

using vcl::Variant;

// The insert functions only add rows, so a key used again keeps its former elements unless this
// runs first.
void LimpaClausulaIn(int chave) {
    auto q = std::make_unique<vcl::TQuery>();
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    q->SQL().Add(QStringLiteral("DELETE FROM KALDO.CLAUSULA_IN WHERE CHAVE = :Chave"));
    q->ParamByName(QStringLiteral("Chave")).SetAsInteger(chave);
    q->ExecSQL();
}

void InsereClausulaIn(int chave, const Variant& valor) {
    // Starts as Invalido so that a null value, which skips the switch, ends in the same exception
    // as an unsupported type.
    enum { Numero, Data, Caracter, Invalido } coluna = Invalido;
    if (!vcl::VarIsNull(valor)) {
        switch (valor.typeId()) {
        case QMetaType::Short: case QMetaType::Int: case QMetaType::Float: case QMetaType::Double:
        case QMetaType::UChar:
            coluna = Numero;
            break;
        case QMetaType::QDate: case QMetaType::QDateTime:
            coluna = Data;
            break;
        case QMetaType::QString:
            coluna = Caracter;
            break;
        default:
            break;   // Boolean, 64-bit and unsigned integers among others
        }
    }
    if (coluna == Invalido) throw vcl::Exception(QStringLiteral("Tipo de dado inválido!"));

    auto q = std::make_unique<vcl::TQuery>();
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    q->SQL().Add(QStringLiteral("INSERT INTO KALDO.CLAUSULA_IN ( CHAVE , "));
    q->SQL().Add(coluna == Numero ? QStringLiteral("NUMERO ) ")
                 : coluna == Data ? QStringLiteral("DATA )")
                                  : QStringLiteral("CARACTER ) "));
    q->SQL().Add(QStringLiteral("VALUES ( :CHAVE , :DADOS )"));
    q->ParamByName(QStringLiteral("CHAVE")).SetAsInteger(chave);
    // Typed binds: the workstation's formats never decide what the server reads.
    vcl::TParam& dados = q->ParamByName(QStringLiteral("DADOS"));
    if (coluna == Numero) dados.SetAsFloat(valor.toDouble());
    else if (coluna == Data)
        dados.SetAsDateTime(valor.typeId() == QMetaType::QDate ? vcl::QDateToDateTime(valor.toDate())
                                                              : vcl::QDateTimeToDateTime(valor.toDateTime()));
    else dados.SetAsString(valor.toString());
    q->ExecSQL();
}

// The whole list is scanned before anything is sent, because one element that is not a number,
// even the last, rules out the single numeric statement.
void InsereClausulaIn(int chave, const QList<Variant>& valores) {
    QStringList numeros;
    for (const Variant& v : valores) {
        const int t = vcl::VarIsNull(v) ? QMetaType::UnknownType : v.typeId();
        if (t != QMetaType::Short && t != QMetaType::Int && t != QMetaType::Float && t != QMetaType::Double &&
            t != QMetaType::UChar) {
            // No row has been written yet, so starting again from the first element duplicates
            // nothing: 1, 2, "A" gives two NUMERO rows and one CARACTER row.
            for (const Variant& um : valores) InsereClausulaIn(chave, um);
            return;
        }
        // Written as a numeric parameter of its own is.
        char buf[40];
        // to_chars ignores the locale and writes the shortest text that reads back as the same
        // double, so 2.5 is always "2.5". A decimal comma would be taken as an element separator
        // in the array literal below.
        const auto r = std::to_chars(buf, buf + sizeof buf, v.toDouble());
        numeros << QString::fromLatin1(buf, static_cast<qsizetype>(r.ptr - buf));
    }
    // An empty list sends no statement and leaves the key's rows as they were.
    if (numeros.isEmpty()) return;
    auto q = std::make_unique<vcl::TQuery>();
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    q->SQL().Add(QStringLiteral("INSERT INTO KALDO.CLAUSULA_IN ( CHAVE , NUMERO ) "));
    // unnest yields one row per array element, so "{1,2.5}" inserts two rows under the same CHAVE.
    q->SQL().Add(QStringLiteral("SELECT :CHAVE , unnest(CAST(:DADOS AS numeric[]))"));
    q->ParamByName(QStringLiteral("CHAVE")).SetAsInteger(chave);
    q->ParamByName(QStringLiteral("DADOS")).SetAsString(QLatin1Char('{') + numeros.join(QLatin1Char(',')) + QLatin1Char('}'));
    q->ExecSQL();
}

QString SubstituiTexto(const QString& texto, const QString& antigo, const QString& novo) {
    // Without this test QString::replace would insert `novo` around every character when `antigo`
    // is empty.
    if (antigo.isEmpty()) return texto;
    QString r = texto;
    return r.replace(antigo, novo, Qt::CaseSensitive);
}

// Each line is searched separately, so text that runs over a line break is not matched.
void SubstituiNoSQL(vcl::TQuery& query, const QString& antigo, const QString& novo) {
    const int n = query.SQL().Count();
    for (int i = 0; i < n; ++i) query.SQL().SetStrings(i, SubstituiTexto(query.SQL().Strings(i), antigo, novo));
}

QString AtivaBlocosTexto(const QString& texto, const QStringList& tags, bool ativar) {
    QString sql = texto;
    for (const QString& t : tags) {
        const QString ativoIni = QStringLiteral("/*") + t + QStringLiteral("(I)*/");
        const QString ativoFim = QStringLiteral("/*") + t + QStringLiteral("(F)*/");
        const QString inativoIni = QStringLiteral("/*") + t + QStringLiteral("(R)");
        const QString inativoFim = t + QStringLiteral("(R)*/");
        const QString& abre = ativar ? inativoIni : ativoIni;
        const QString& fecha = ativar ? inativoFim : ativoFim;
        const QString& novoAbre = ativar ? ativoIni : inativoIni;
        const QString& novoFecha = ativar ? ativoFim : inativoFim;
        // Each pass replaces one opening marker with that of the other state, so the search runs
        // out of matches and the loop ends.
        for (;;) {
            const qsizetype ini = sql.indexOf(abre);
            if (ini < 0) break;
            // The closing marker is the first one after the opening marker.
            const qsizetype fim = sql.indexOf(fecha, ini + abre.size());
            // An opening marker with no closing one ends the work on this tag, leaving the text
            // from there on unchanged.
            if (fim < 0) break;
            QString bloco = sql.mid(ini + abre.size(), fim - ini - abre.size());
            if (ativar) bloco.replace(QStringLiteral("::"), QStringLiteral(":"));
            else bloco.replace(QStringLiteral(":"), QStringLiteral("::"));
            sql = sql.left(ini) + novoAbre + bloco + novoFecha + sql.mid(fim + fecha.size());
        }
    }
    return sql;
}

// Passes the SQL as one text, not line by line, so a block may span several lines.
void AtivaBlocosSQL(vcl::TQuery& query, const QStringList& tags, bool ativar) {
    const QString antes = query.SQL().Text();
    query.SQL().SetText(AtivaBlocosTexto(antes, tags, ativar));
}

QString JuntaLinhas(const QString& texto) {
    // "\r\n" must come first in the alternation; otherwise a Windows line break would count as two
    // and add an extra blank.
    static const QRegularExpression quebra(QStringLiteral("\r\n|\r|\n"));
    QString r;
    for (const QString& linha : texto.split(quebra)) r += linha.trimmed() + QLatin1Char(' ');
    return r.trimmed();
}

// `separador` is a set of characters, not a word: "a,b;c" with ",;" gives a, b, c. Empty parts are
// kept, so "a,,b" gives three parts and an empty text gives one. Line breaks vanish without a
// blank, joining the words on either side.
QStringList DivideTexto(const QString& texto, const QString& separador) {
    QString t = texto;
    t.remove(QStringLiteral("\r\n"));
    t.remove(QLatin1Char('\r'));
    t.remove(QLatin1Char('\n'));
    QStringList partes;
    QString atual;
    for (const QChar c : t) {
        if (separador.contains(c)) {
            partes << atual;
            atual.clear();
        } else {
            atual += c;
        }
    }
    partes << atual;
    return partes;
}

vcl::TQuery* AbreConsulta(vcl::TQuery*& query, const QString& sql) {
    // The previous pointer is overwritten without being freed, so the caller must not pass the
    // only reference to a live query.
    query = new vcl::TQuery();
    query->SetDatabaseName(QStringLiteral("data_base"));
    query->SQL().Clear();
    query->SQL().Add(sql);
    query->Open();
    return query;
}

void AtualizaMantendoPosicao(vcl::TDataSet& dataset, const QString&) {
    vcl::TBookmark marca = dataset.GetBookmark();
    dataset.Close();
    dataset.Open();
    // When the row is gone the dataset stays where Open left it.
    if (!dataset.IsEmpty() && dataset.BookmarkValid(marca)) dataset.GotoBookmark(marca);
    dataset.FreeBookmark(marca);
}

// An insert counts as changed once a field is not null, whereas an edit needs a field that differs
// from its old value.
bool RegistroAlterado(vcl::TDataSet* query) {
    if (!query || !query->Active() || query->IsEmpty()) return false;
    const vcl::TDataSetState estado = query->State();
    for (int i = 0; i < query->FieldCount(); ++i) {
        vcl::TField* f = query->Fields()[i];
        // Blobs are compared byte by byte, and the continue keeps them out of the text comparison
        // below.
        if (f->InheritsFrom("TBlobField")) {
            if (estado == vcl::dsInsert ? !f->IsNull() : f->AsBytes() != f->OldValue().toByteArray()) return true;
            continue;
        }
        // Values are compared as text, so a null and an empty string count as equal.
        if (estado == vcl::dsEdit && vcl::VarToStr(f->Value()) != vcl::VarToStr(f->OldValue())) return true;
        if (estado == vcl::dsInsert && !f->IsNull()) return true;
    }
    return false;
}

// Text is trimmed and may be True or False in any case, or a number, where "0" is false and "2" is
// true. A null condition raises instead of choosing `falso`.
Variant IIfVariant(const Variant& condicao, const Variant& verdadeiro, const Variant& falso) {
    bool valor = false;
    if (vcl::VarIsNull(condicao)) {
        throw vcl::EVariantError(QStringLiteral("Could not convert variant of type (Null) into type (Boolean)"));
    } else if (condicao.typeId() == QMetaType::Bool) {
        valor = condicao.toBool();
    } else if (condicao.typeId() == QMetaType::QString) {
        const QString s = condicao.toString().trimmed();
        double n = 0;
        if (s.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) valor = true;
        else if (s.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) valor = false;
        else if (vcl::TryStrToFloat(s, n)) valor = n != 0;
        else
            throw vcl::EVariantError(QStringLiteral("Could not convert variant of type (String) into type (Boolean)"));
    } else {
        bool ok = false;
        const double n = condicao.toDouble(&ok);
        if (!ok) throw vcl::EVariantError(QStringLiteral("Could not convert variant into type (Boolean)"));
        valor = n != 0;
    }
    return valor ? verdadeiro : falso;
}

// Unlike AbreConsulta, this leaves the query with an owner and closed, so the caller can still
// change its text or set parameters before opening it.
vcl::TQuery* ConsultaNomeada(vcl::TComponent* dono, const char* nome, const char* texto) {
    auto* q = new vcl::TQuery(dono);
    q->SetName(QString::fromLatin1(nome));
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    if (texto) q->SQL().SetText(QString::fromUtf8(texto));
    return q;
}

} // namespace kaldo

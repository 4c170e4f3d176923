// The tx2 text of one NF-e: header, references, charges, export, additional
// information, download authorisations, items with their parts, payments and
// the e-mail lines; and where the finished text is kept.
#include "edoc/U_eDoc.h"
#include "edoc/nfe/U_eDoc_NFeComum.h"

#include "core/Rotinas.h"
#include "core/U_KALDO.h"
#include "platform/db/db.h"
#include "platform/sys/Formats.h"
#include "platform/sys/Settings.h"
#include "platform/ui/ui.h"

#include <QRegularExpression>

#include <charconv>
#include <functional>
#include <optional>

namespace kaldo {

using namespace vcl;

namespace {

// Whether technical note "2020.005" is in force for the company, model and environment.
bool HashCSRTEmVigencia(double empresa, const QString& modelo, const QString& ambiente) {
    // The date is compared on the database server, so the station's clock plays no part. Both
    // sides count from the start of the day, and a note sent on the very date already falls under
    // the rule. If the function gives null, the comparison is null and CASE falls to 0, which
    // means not in force.
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetLines({QStringLiteral("SELECT CASE WHEN date_trunc('day', LOCALTIMESTAMP) >= kaldo_pdv.datavigencianotatecnica("),
                      QStringLiteral("       '2020.005', CAST(:EMPRESA AS numeric), CAST(:MODELO AS text), 1.00, CAST(:AMBIENTE AS text))"),
                      QStringLiteral("       THEN 1 ELSE 0 END AS nt005")});
    q.ParamByName(QStringLiteral("EMPRESA")).SetAsFloat(empresa);
    q.ParamByName(QStringLiteral("MODELO")).SetAsString(modelo);
    q.ParamByName(QStringLiteral("AMBIENTE")).SetAsString(ambiente);
    q.Open();
    return q.FieldByName(QStringLiteral("nt005"))->AsInteger() == 1;
}

using nfe::Fecha;

// Gives the first column of the first row as text. No row and a null value both come back as an
// empty string, so a caller that needs a default puts it in place itself, as modeloDocumentoNota
// and tipoDocumentoNota do.
QString Valor1(const QString& sql, const QString& param, const Variant& valor) {
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().Add(sql);
    q.ParamByName(param).SetValue(valor);
    q.Open();
    return q.IsEmpty() || q.Fields().Fields(0)->IsNull() ? QString() : q.Fields().Fields(0)->AsString();
}

// Where the technical responsible's security code of a company is kept: the
// installation's own settings, never a table every database user reads.
const char* kChaveCSRT = "Software\\Kaldo\\eDoc\\CSRT";

// A list of note ids as one array parameter, each number written as a
// numeric parameter of its own is.
QString ListaNotas(const QList<double>& notas) {
    // Builds a PostgreSQL array literal: the ids 10 and 11 give {10,11}. An empty list gives {},
    // which is a valid array that matches no note.
    QStringList l;
    for (double id : notas) {
        char buf[40];
        // to_chars ignores the locale and writes the shortest text that reads back as the same
        // double, so 100000 becomes 1e+05. The cast to numeric[] accepts that form. Such a text
        // takes at most 24 characters, so the buffer has room to spare.
        const auto r = std::to_chars(buf, buf + sizeof buf, id);
        l << QString::fromLatin1(buf, static_cast<qsizetype>(r.ptr - buf));
    }
    return QLatin1Char('{') + l.join(QLatin1Char(',')) + QLatin1Char('}');
}

// Turns the parameter :id_item_nota into a column of the outer row, which is what lets one
// statement serve many items. The \b keeps a longer name such as :id_item_nota_x untouched. The
// replacement is made on a copy, so the component keeps its own SQL for use with a single item.
QString PorItem(TQuery* porItem) {
    static const QRegularExpression item(QStringLiteral(":id_item_nota\\b"), QRegularExpression::CaseInsensitiveOption);
    QString sql = porItem->SQL().Text();
    return sql.replace(item, QStringLiteral("lote.id_item_nota"));
}

} // namespace

// The per-item query runs beside each item of the note (LATERAL), numbered in
// the order it gives its rows, so an item's rows come back in that order.
void nfe::LinhasPorItem::Ler(TQuery* porItem, double id_nota) {
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    // Guardar relies on this column order: the key first, the query's own columns next and
    // lote_ordem last. CROSS JOIN drops an item for which the inner query gives no row, and Do
    // later answers for it with an empty list.
    q.SQL().SetLines({QStringLiteral("SELECT lote.id_item_nota AS lote_item, z.*"),
                      QStringLiteral("  FROM KALDO_NFE.ITEM_NOTA lote"),
                      QStringLiteral(" CROSS JOIN LATERAL (SELECT y.*, row_number() OVER () AS lote_ordem FROM ("), PorItem(porItem),
                      QStringLiteral(") y) z"),
                      QStringLiteral(" WHERE lote.id_nota_fiscal = :id_nota"),
                      QStringLiteral(" ORDER BY lote.id_item_nota, z.lote_ordem")});
    // This is the sole parameter given a value here, so a per-item query may depend on
    // :id_item_nota and on :id_nota, but on no other parameter.
    q.ParamByName(QStringLiteral("id_nota")).SetAsFloat(id_nota);
    q.Open();
    Guardar(q);
}

// The same reading as Ler for the items of several notes at once. The rows are still keyed by item
// and not by note, so code that looks up an item works the same with either reading.
void nfe::LinhasPorItem::LerItensDasNotas(TQuery* porItem, const QList<double>& notas) {
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetLines({QStringLiteral("SELECT lote.id_item_nota AS lote_item, z.*"),
                      QStringLiteral("  FROM KALDO_NFE.ITEM_NOTA lote"),
                      QStringLiteral(" CROSS JOIN LATERAL (SELECT y.*, row_number() OVER () AS lote_ordem FROM ("), PorItem(porItem),
                      QStringLiteral(") y) z"),
                      QStringLiteral(" WHERE lote.id_nota_fiscal = ANY (CAST(:lote_notas AS numeric[]))"),
                      QStringLiteral(" ORDER BY lote.id_item_nota, z.lote_ordem")});
    // The ids travel as one text that the server casts to an array, so the SQL stays the same
    // however many notes are asked for. An id repeated in the list does no harm here, because ANY
    // merely tests membership.
    q.ParamByName(QStringLiteral("lote_notas")).SetAsString(ListaNotas(notas));
    q.Open();
    Guardar(q);
}

// Here the key is the note, so Do must be called with a note id. The list is expanded by unnest,
// one outer row for each entry, so an id given twice would have its rows stored twice under the
// same key. Callers must pass distinct ids.
void nfe::LinhasPorItem::LerNotas(const QString& sql, const QString& param, const QList<double>& notas) {
    // The parameter name is escaped because it becomes part of a pattern, and the closing \b stops
    // :id_nota from also matching the start of :id_nota_fiscal.
    const QRegularExpression nota(QLatin1Char(':') + QRegularExpression::escape(param) + QStringLiteral("\\b"),
                                  QRegularExpression::CaseInsensitiveOption);
    QString porNota = sql;
    porNota.replace(nota, QStringLiteral("lote.id_nota"));
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetLines({QStringLiteral("SELECT lote.id_nota AS lote_nota, z.*"),
                      QStringLiteral("  FROM unnest(CAST(:lote_notas AS numeric[])) lote(id_nota)"),
                      QStringLiteral(" CROSS JOIN LATERAL (SELECT y.*, row_number() OVER () AS lote_ordem FROM ("), porNota,
                      QStringLiteral(") y) z"),
                      QStringLiteral(" ORDER BY lote.id_nota, z.lote_ordem")});
    q.ParamByName(QStringLiteral("lote_notas")).SetAsString(ListaNotas(notas));
    q.Open();
    Guardar(q);
}

// Works like LerNotas, for queries that also depend on company, model and environment. The first
// two differ from note to note, so they become columns of the outer row. The environment is the
// same for the whole batch and stays a parameter.
void nfe::LinhasPorItem::LerNotasDaEmpresa(const QString& sql, const QString& param, const QList<double>& notas,
                                          const QString& ambiente) {
    auto trocar = [](QString& texto, const QString& nome, const QString& por) {
        texto.replace(QRegularExpression(QLatin1Char(':') + QRegularExpression::escape(nome) + QStringLiteral("\\b"),
                                         QRegularExpression::CaseInsensitiveOption),
                      por);
    };
    // Each replacement looks for a colon right before the name. The texts put in, such as
    // lote.empresa or :lote_ambiente, therefore cannot be caught by another of these replacements.
    QString porNota = sql;
    trocar(porNota, param, QStringLiteral("lote.id_nota"));
    trocar(porNota, QStringLiteral("EMPRESA"), QStringLiteral("lote.empresa"));
    trocar(porNota, QStringLiteral("MODELO_DOC"), QStringLiteral("lote.modelo"));
    trocar(porNota, QStringLiteral("AMBIENTE"), QStringLiteral("CAST(:lote_ambiente AS text)"));
    TQuery q;
    // A null company becomes 0 and a null or blank model becomes 55. The LEFT JOIN keeps a note
    // without a model. The ids are matched with ANY against the notes table, so an id that is not
    // there simply yields no rows.
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    // The company and model as gerarTx2NFe takes them from the note's row.
    q.SQL().SetLines({QStringLiteral("SELECT lote.id_nota AS lote_nota, z.*"),
                      QStringLiteral("  FROM (SELECT nf.id_nota_fiscal AS id_nota, COALESCE(nf.codigo_empresa, 0) AS empresa,"),
                      QStringLiteral("               COALESCE(NULLIF(m.codigo, ''), '55') AS modelo"),
                      QStringLiteral("          FROM KALDO_NFE.NOTA_FISCAL nf"),
                      QStringLiteral("          LEFT JOIN KALDO_FIS.MODELO_DOCUMENTO_EFD m ON m.id_modelo_documento_efd = nf.id_modelo_documento"),
                      QStringLiteral("         WHERE nf.id_nota_fiscal = ANY (CAST(:lote_notas AS numeric[]))) lote"),
                      QStringLiteral(" CROSS JOIN LATERAL (SELECT y.*, row_number() OVER () AS lote_ordem FROM ("), porNota,
                      QStringLiteral(") y) z"),
                      QStringLiteral(" ORDER BY lote.id_nota, z.lote_ordem")});
    q.ParamByName(QStringLiteral("lote_notas")).SetAsString(ListaNotas(notas));
    q.ParamByName(QStringLiteral("lote_ambiente")).SetAsString(ambiente);
    q.Open();
    Guardar(q);
}

// Replaces whatever the object held with the rows of an open query. References obtained earlier
// from Do are no longer valid after this call.
void nfe::LinhasPorItem::Guardar(TQuery& q) {
    // With five fields, the key is field 0, the order is field 4 and n is 3, so the loops over 1
    // to n take fields 1, 2 and 3.
    const int n = q.FieldCount() - 2;   // the query's own columns, after the key and before the order
    nomes_.clear();
    linhas_.clear();
    for (int i = 1; i <= n; ++i) nomes_ << q.Fields().Fields(i)->FieldName();
    for (; !q.Eof(); q.Next()) {
        // Values are kept as text with a null flag beside each one, because an empty string and a
        // null are treated differently by Tags. Position i in both vectors belongs to the name at
        // position i in nomes_.
        Linha l;
        l.valores.reserve(static_cast<size_t>(n));
        l.nulos.reserve(static_cast<size_t>(n));
        for (int i = 1; i <= n; ++i) {
            TField* f = q.Fields().Fields(i);
            l.nulos.push_back(f->IsNull());
            l.valores.push_back(f->IsNull() ? QString() : f->AsString());
        }
        // Rows are appended in the order they are read. The ORDER BY of the statements, key and
        // then lote_ordem, is what keeps the rows under one key in the sequence the inner query
        // gave them.
        linhas_[q.Fields().Fields(0)->AsFloat()].push_back(std::move(l));
    }
}

// The row must come from this same object, since the position found in nomes_ is used directly in
// its vectors. An unknown column and a null value both give an empty string, so a mistyped column
// name goes unnoticed here.
QString nfe::LinhasPorItem::Valor(const Linha& l, const QString& campo) const {
    qsizetype k = 0;
    while (k < nomes_.size() && nomes_.at(k).compare(campo, Qt::CaseInsensitive) != 0) ++k;
    if (k >= nomes_.size() || l.nulos[static_cast<size_t>(k)]) return QString();
    return l.valores[static_cast<size_t>(k)];
}

// Answers a key without rows with a shared empty list, so callers can loop or test empty() without
// a special case, and the reference stays usable after the return. The key is the item or the note
// id, depending on which method did the reading.
const std::vector<nfe::LinhasPorItem::Linha>& nfe::LinhasPorItem::Do(double id_item_nota) const {
    static const std::vector<Linha> nenhuma;
    const auto it = linhas_.find(id_item_nota);
    return it == linhas_.end() ? nenhuma : it->second;
}

// The query's last own column is not written: with four columns, those at 0, 1 and 2 become lines.
// A column appended at the end of such a query takes over that silent place, and the former last
// one starts to appear in the text. Writing the test as i + 1 also keeps a row without values from
// wrapping around below zero.
void nfe::LinhasPorItem::Tags(QStringList& texto, const Linha& l) const {
    for (size_t i = 0; i + 1 < l.valores.size(); ++i)
        if (!l.nulos[i]) texto << LinhaTx2(nomes_.at(static_cast<qsizetype>(i)), l.valores[i]);
}

// A shortcut for items where the first row alone matters. No rows, an unknown column and a null
// all give an empty string; the test for an empty list comes first because front() needs at least
// one row.
QString nfe::LinhasPorItem::Primeiro(double id_item_nota, const QString& campo) const {
    const auto& linhas = Do(id_item_nota);
    qsizetype k = 0;
    while (k < nomes_.size() && nomes_.at(k).compare(campo, Qt::CaseInsensitive) != 0) ++k;
    if (linhas.empty() || k >= nomes_.size() || linhas.front().nulos[static_cast<size_t>(k)]) return QString();
    return linhas.front().valores[static_cast<size_t>(k)];
}

// The note's own columns the text needs, on :id_nota.
QStringList nfe::SqlNotaTx2() {
    // The names given to the columns are the ones gerarTx2NFe looks up. The CST counts are
    // subqueries so that a note with many items still gives one row, and the LEFT JOINs keep a
    // note whose company has no parameters. Without them the note would give no row, which
    // gerarTx2NFe reports as a missing access key.
    return {
        QStringLiteral("SELECT nf.codigo_empresa, nf.chave_acesso, COALESCE(p.envia_hash_resp_tecnico, 0) envia_hash_resp_tecnico,"),
        QStringLiteral("       COALESCE(vp.nao_enviar_transp_op_intermun, 0) nao_enviar_transp_op_intermun, e.tipo_pessoa,"),
        QStringLiteral("       (SELECT count(*) FROM KALDO_NFE.ITEM_NOTA i WHERE i.id_nota_fiscal = nf.id_nota_fiscal AND i.cst_icms = '900') cst900,"),
        QStringLiteral("       (SELECT count(*) FROM KALDO_NFE.ITEM_NOTA i WHERE i.id_nota_fiscal = nf.id_nota_fiscal AND i.cst_icms IN ('051', '151', '251')) cst51,"),
        QStringLiteral("       (SELECT count(*) FROM KALDO_NFE.ITEM_NOTA i WHERE i.id_nota_fiscal = nf.id_nota_fiscal AND i.cst_icms IN ('002', '015', '053')) mono,"),
        QStringLiteral("       COALESCE(m.codigo, '55') modelo"),
        QStringLiteral("  FROM KALDO_NFE.NOTA_FISCAL nf"),
        QStringLiteral("  LEFT JOIN KALDO_FIS.MODELO_DOCUMENTO_EFD m ON m.id_modelo_documento_efd = nf.id_modelo_documento"),
        QStringLiteral("  LEFT JOIN KALDO_NFE.PARAMETROS p ON p.codigo_empresa = nf.codigo_empresa"),
        QStringLiteral("  LEFT JOIN KALDO_VEN.PARAMETROS vp ON vp.codigo_empresa = nf.codigo_empresa"),
        QStringLiteral("  LEFT JOIN KALDO_FIS.EMPRESA e ON e.codigo_empresa = nf.codigo_empresa"),
        QStringLiteral(" WHERE nf.id_nota_fiscal = :id_nota")};
}

QString TF_eDoc::ambienteNFe() {
    // The first letter of the label on the form decides the environment: a caption "Homologação"
    // gives H, and a blank caption counts as production, P.
    const QString rotulo = lblAmbiente->Caption().trimmed();
    return rotulo.isEmpty() ? QStringLiteral("P") : rotulo.left(1).toUpper();
}

QString TF_eDoc::modeloDocumentoNota(double id_nota) {
    const QString m = Valor1(QStringLiteral("SELECT COALESCE(M.CODIGO, '55') FROM KALDO_NFE.NOTA_FISCAL NF"
                                            " LEFT JOIN KALDO_FIS.MODELO_DOCUMENTO_EFD M ON M.ID_MODELO_DOCUMENTO_EFD = NF.ID_MODELO_DOCUMENTO"
                                            " WHERE NF.ID_NOTA_FISCAL = :ID_NOTA"),
                             QStringLiteral("ID_NOTA"), id_nota);
    // COALESCE in the SQL covers a note without a model. This test covers what it cannot reach, a
    // note that does not exist or a code stored blank.
    return m.isEmpty() ? QStringLiteral("55") : m;
}

double TF_eDoc::tipoDocumentoNota(double id_nota) {
    const QString t = Valor1(QStringLiteral("SELECT TIPO_DOCUMENTO FROM KALDO_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :ID_NOTA"),
                             QStringLiteral("ID_NOTA"), id_nota);
    // A missing note, a null type and a type stored as 0 are all reported as 0.
    return t.isEmpty() ? 0 : t.toDouble();
}

QString TF_eDoc::hashCSRTNFe(double codigo_empresa, const QString& chave_acesso) {
    // The company number goes through an integer so that no decimals or exponent get into the
    // setting's name: company 3 is looked up as Empresa3.
    const QString nome = QStringLiteral("Empresa") + QString::number(static_cast<long long>(codigo_empresa));
    const QString codigo = ReadSetting(QLatin1String(kChaveCSRT), nome);
    if (codigo.isEmpty())
        throw Exception(QStringLiteral("Atenção! O envio do hash do responsável técnico está ativo, mas o código CSRT não "
                                       "está configurado nesta instalação (") +
                        QLatin1String(kChaveCSRT) + QStringLiteral(", ") + nome + QStringLiteral(")."));
    TDigestSHA1 d;
    // The order of the two parts matters: the security code first and the access key after it.
    // Swapping them gives another digest.
    HashSHA1(codigo + chave_acesso, d);
    // The raw 20 bytes of the digest are encoded, not their hexadecimal text, which gives 28
    // characters.
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(d.data()), static_cast<int>(d.size())).toBase64());
}

// Expects nfe.id_nota to be filled in, and fills NFe and chave_acesso from it. The text is a
// sequence of commands, so sections have to be added in the order they should appear, between
// INCLUIR and SALVAR. An exception on the way leaves a partial text in NFe, while the stored copy
// is not touched, because storing is the last step.
void TF_eDoc::gerarTx2NFe(TNFe& nfe) {
    nfe.NFe.clear();
    nfe.NFe << QStringLiteral("INCLUIR");
    const double id = nfe.id_nota;

    // A null pointer means the note is handled alone and its data is queried here. Otherwise the
    // rows already read for the batch are used. Each branch on lote below has to deliver the same
    // data from both sources, or the same note would give different texts.
    const nfe::LoteNFe* lote = loteDaNota(id);
    // The note's own columns: the batch's row, or the note read alone.
    QHash<QString, QString> campos;
    if (lote) {
        const auto& linhas = lote->dados.Do(id);
        if (linhas.empty()) throw Exception(QStringLiteral("Atenção! A Chave de acesso não foi gerada corretamente!"));
        // The names are listed because the batch rows may carry further columns, such as
        // numero_documento, which the e-mail lines use. A new column needed from SqlNotaTx2 must
        // be added to this list too, or it will be empty for batch notes.
        for (const char* c : {"codigo_empresa", "chave_acesso", "envia_hash_resp_tecnico", "nao_enviar_transp_op_intermun",
                              "tipo_pessoa", "cst900", "cst51", "mono", "modelo"})
            campos.insert(QLatin1String(c), lote->dados.Valor(linhas.front(), QLatin1String(c)));
    } else {
        TQuery nota;
        nota.SetDatabaseName(QStringLiteral("Data_Base"));
        nota.SQL().SetLines(nfe::SqlNotaTx2());
        nota.ParamByName(QStringLiteral("id_nota")).SetAsFloat(id);
        nota.Open();
        if (nota.IsEmpty()) throw Exception(QStringLiteral("Atenção! A Chave de acesso não foi gerada corretamente!"));
        for (int i = 0; i < nota.FieldCount(); ++i) {
            TField* f = nota.Fields().Fields(i);
            // Names are stored in lower case because the lookups below are in lower case and QHash
            // compares them exactly.
            campos.insert(f->FieldName().toLower(), f->IsNull() ? QString() : f->AsString());
        }
    }
    // A column that is absent, null or not a number counts as 0, so a switch without a value is
    // off.
    auto inteiro = [&](const char* c) { return campos.value(QLatin1String(c)).toLongLong(); };
    const double empresa = campos.value(QStringLiteral("codigo_empresa")).toDouble();
    const bool pessoaFisica = campos.value(QStringLiteral("tipo_pessoa")) == QLatin1String("F");
    // The note's model as modeloDocumentoNota gives it, read with the note.
    const QString modelo = campos.value(QStringLiteral("modelo")).isEmpty() ? QStringLiteral("55") : campos.value(QStringLiteral("modelo"));

    // The printer the server prints on: the user's preference, unless it is
    // the list's first entry (the server's default).
    QString impressora;
    {
        // tem tells a user without a preference record from one whose preference is stored as 0.
        // Either way impressora stays empty.
        bool tem = false;
        long long usa = 0;
        QString preferida;
        if (lote) {
            tem = lote->temPreferencia;
            usa = lote->usaImpressaoEdoc;
            preferida = lote->impressora;
        } else {
            TQuery pref;
            pref.SetDatabaseName(QStringLiteral("Data_Base"));
            pref.SQL().SetLines(nfe::SqlPreferenciaImpressao());
            pref.Open();
            tem = !pref.IsEmpty();
            if (tem) {
                usa = pref.FieldByName(QStringLiteral("utiliza_impressao_edoc"))->AsInteger();
                preferida = pref.FieldByName(QStringLiteral("impressora"))->AsString();
            }
        }
        // With usa at 0 no printer is named. With usa at 1 the preferred one is named unless the
        // list stands at its first entry. With another value, such as 2, it is named whatever the
        // list shows.
        if (tem && usa != 0 && !(usa == 1 && ComboBoxImpressoras->ItemIndex() == 0)) impressora = preferida;
    }
    // The code is asked for only when its hash goes into the text: the header
    // writes it while the technical note is in force for the note.
    QString hash;
    // The cheap test comes first, so the database is asked about the date only for companies that
    // send the hash. hashCSRTNFe throws when no code is configured, and calling it only under both
    // conditions lets other notes go out without one.
    if (inteiro("envia_hash_resp_tecnico") == 1 && HashCSRTEmVigencia(empresa, modelo, ambienteNFe()))
        hash = hashCSRTNFe(empresa, campos.value(QStringLiteral("chave_acesso")));

    Q_TagsNFe->Close();
    Q_TagsNFe->ParamByName(QStringLiteral("id_nota")).SetAsFloat(id);
    Q_TagsNFe->ParamByName(QStringLiteral("AMBIENTE")).SetAsString(ambienteNFe());
    // The query takes a flag and not a quantity: three items with this CST are passed as 1, none
    // as 0. The next two parameters follow the same rule.
    Q_TagsNFe->ParamByName(QStringLiteral("existeCST900")).SetAsInteger(inteiro("cst900") > 0 ? 1 : 0);
    Q_TagsNFe->ParamByName(QStringLiteral("existeCST51")).SetAsInteger(inteiro("cst51") > 0 ? 1 : 0);
    Q_TagsNFe->ParamByName(QStringLiteral("existeCSTMonofasica")).SetAsInteger(inteiro("mono") > 0 ? 1 : 0);
    Q_TagsNFe->ParamByName(QStringLiteral("NAO_ENVIA_TRANSP")).SetAsInteger(static_cast<int>(inteiro("nao_enviar_transp_op_intermun")));
    Q_TagsNFe->ParamByName(QStringLiteral("impressora_edoc")).SetAsString(impressora);
    Q_TagsNFe->ParamByName(QStringLiteral("hashCSRT")).SetAsString(hash);
    Fecha fechaCabecalho(Q_TagsNFe);
    Q_TagsNFe->Open();
    // ID_A03 holds the letters NFe followed by the 44 digits of the key, so the first three
    // characters are skipped. A value too short to hold any digit gives an empty key and is
    // refused just below.
    nfe.chave_acesso = Q_TagsNFe->IsEmpty() ? QString() : Q_TagsNFe->FieldByName(QStringLiteral("ID_A03"))->AsString().mid(3, 44);
    if (nfe.chave_acesso.trimmed().isEmpty())
        throw Exception(QStringLiteral("Atenção! A Chave de acesso não foi gerada corretamente!"));

    // The order of this list is the order in which the reference parts appear in the text.
    const QList<TQuery*> referencias = {Q_TagsNFeRefComplementoEntrada, Q_nfRef_Exportacao_indireta, Q_TagsNFeRefDevolucao,
                                        Q_TagsNFeRefEntradaDocumentos,  Q_TagsNFeRefSaidaDocumentos,  Q_TagsNFeRefECF,
                                        Q_TagsNFeRefCupom,              Q_TagsNFeRefNotasProdutor,    Q_TagsNFeRefDevolucaoExportIndireta};
    for (Q_TagsNFe->First(); !Q_TagsNFe->Eof(); Q_TagsNFe->Next()) {
        // Type 0 is an entry note. Its category is checked before any tag is written, because a
        // category that does not move stock on entry and names no movement for cancellation blocks
        // the note.
        if (Q_TagsNFe->FieldByName(QStringLiteral("tpNF_B11"))->AsString() == QLatin1String("0")) {
            exibirLog(QStringLiteral("Validando Categoria da Nota de Entrada"), clBlack);
            TQuery cat;
            cat.SetDatabaseName(QStringLiteral("Data_Base"));
            cat.SQL().SetLines({QStringLiteral("SELECT c.sequencial_categoria_entrada, c.descricao"),
                                QStringLiteral("  FROM KALDO_NFE.NOTA_FISCAL nf"),
                                QStringLiteral("  JOIN KALDO_MAT.NOTA_ENTRADA ne ON ne.sequencial_nota_entrada = nf.sequencial_nota"),
                                QStringLiteral("  JOIN KALDO_MAT.CATEGORIA_NOTA_ENTRADA c ON c.sequencial_categoria_entrada = ne.sequencial_categoria_entrada"),
                                QStringLiteral(" WHERE nf.id_nota_fiscal = :id_nota AND nf.origem = 'ES'"),
                                QStringLiteral("   AND c.atualiza_estoque_entrada = 'N' AND c.tipo_movimentacao_cancelamento IS NULL")});
            cat.ParamByName(QStringLiteral("id_nota")).SetAsFloat(id);
            cat.Open();
            // The query selects only the unacceptable case, so any row means refusal. An entry
            // note whose origin is not ES finds no row and passes.
            if (!cat.IsEmpty())
                throw Exception(QStringLiteral("Atenção! Operação não permitida! É necessário parametrizar o Tipo de Movimentação de "
                                               "Estorno(Saída) na Categoria da Nota!\rCategoria de Entrada: ") +
                                cat.FieldByName(QStringLiteral("sequencial_categoria_entrada"))->AsString() +
                                QLatin1Char('-') + cat.FieldByName(QStringLiteral("descricao"))->AsString());
            exibirLog(QStringLiteral("Categoria da Nota de Entrada Validada!!"), clBlack);
        }
        validarSerieEmitentePessoaFisica(static_cast<int>(StrToInt(Q_TagsNFe->FieldByName(QStringLiteral("serie_B07"))->AsString())),
                                         pessoaFisica);
        gerarTagsRegistro(nfe.NFe, Q_TagsNFe);
        // Each record gets its own pair of Nref commands, so a query with two records adds two
        // parts and an empty one adds nothing.
        for (TQuery* r : referencias) {
            for (const QStringList& tags : registrosTagsNFe(r, QStringLiteral("id_nota"), id))
                nfe.NFe << QStringLiteral("INCLUIRPARTE=Nref") << tags << QStringLiteral("SALVARPARTE=Nref");
        }
        // Instalments are read only when there is an invoice record, and each goes into a block of
        // its own: an invoice with three instalments gives four INCLUIRCOBRANCA blocks.
        const QList<QStringList> fatura = registrosTagsNFe(Q_TagsNFeFatura, QStringLiteral("id_nota"), id);
        if (!fatura.isEmpty()) {
            nfe.NFe << QStringLiteral("INCLUIRCOBRANCA") << fatura.front() << QStringLiteral("SALVARCOBRANCA");
            for (const QStringList& tags : registrosTagsNFe(Q_TagsNFeDuplicatas, QStringLiteral("id_nota"), id))
                nfe.NFe << QStringLiteral("INCLUIRCOBRANCA") << tags << QStringLiteral("SALVARCOBRANCA");
        }
        // These tags belong to the note's header itself, so they have no opening and closing
        // command, and at most one record of each query is used.
        for (TQuery* q : {Q_TagsNFeExportacao, Q_ObsCont}) {
            const QList<QStringList> linhas = registrosTagsNFe(q, QStringLiteral("id_nota"), id);
            if (!linhas.isEmpty()) nfe.NFe << linhas.front();
        }
        adicionarPartesAutorizacaoXml(nfe.NFe, id);
    }

    // Items: the environment is always production for them.
    std::optional<Fecha> fechaItens;
    if (!lote) {
        Q_TagsNFeItem->Close();
        Q_TagsNFeItem->ParamByName(QStringLiteral("id_nota_fiscal")).SetAsFloat(id);
        Q_TagsNFeItem->ParamByName(QStringLiteral("MODELO_DOC")).SetAsString(modelo);
        Q_TagsNFeItem->ParamByName(QStringLiteral("AMBIENTE")).SetAsString(QStringLiteral("P"));
        Q_TagsNFeItem->ParamByName(QStringLiteral("EMPRESA")).SetAsFloat(empresa);
        // The guard is built here, only when the query is opened by this method, but it is
        // declared outside the block so that it lasts beyond the loop that walks through the
        // items.
        fechaItens.emplace(Q_TagsNFeItem);
        Q_TagsNFeItem->Open();
    }
    // Every per-item query read once for all items of the note (of the batch
    // when there is one).
    nfe::LinhasDosItens lidos;
    if (!lote) {
        lidos.di.Ler(Q_TagsNFeItemDI, id);
        // Additions are written only inside a DI part, so their query is skipped when no item has
        // one. The object then stays empty and Do answers with no rows.
        if (!lidos.di.Vazio()) lidos.adicoes.Ler(Q_TagsNFeItemDIAdicoes, id);
        lidos.exportacao.Ler(Q_TagsNFeItemExportacao, id);
        lidos.exportacaoIndireta.Ler(Q_DetExportIndireta, id);
        lidos.drawback.Ler(Q_buscaDrawBack, id);
        lidos.combustivel.Ler(Q_TagsNFeItemIndicadorOrigemCombustivel, id);
    }
    // Binds to one of the two sets without copying, so the item code below does not need to know
    // where the rows came from.
    const nfe::LinhasDosItens& porItem = lote ? lote->itens : lidos;
    // Writes one complete item. The caller passes the writing of the item's own tags as a
    // function, since these come from a stored row in a batch and from the open query otherwise.
    auto incluirItem = [&](double item, const std::function<void()>& tags) {
        nfe.NFe << QStringLiteral("INCLUIRITEM");
        tags();
        const auto& di = porItem.di.Do(item);
        if (!di.empty()) {
            // The additions are nested: each ADI part opens and closes before the DI part is
            // saved. An item with two additions gives DI, ADI, ADI and then the closing of DI.
            nfe.NFe << QStringLiteral("INCLUIRPARTE=DI");
            porItem.di.Tags(nfe.NFe, di.front());
            for (const auto& a : porItem.adicoes.Do(item)) {
                nfe.NFe << QStringLiteral("INCLUIRPARTE=ADI");
                porItem.adicoes.Tags(nfe.NFe, a);
                nfe.NFe << QStringLiteral("SALVARPARTE=ADI");
            }
            nfe.NFe << QStringLiteral("SALVARPARTE=DI");
        }
        adicionarTagsExportacaoItem(nfe.NFe, item, porItem);
        gerarParteExportacaoIndireta(nfe.NFe, item, porItem);
        gerarParteOrigemCombustivel(nfe.NFe, item, porItem);
        nfe.NFe << QStringLiteral("SALVARITEM");
    };
    if (lote) {
        const nfe::LinhasPorItem& itens = lote->itensDaNota;
        // The id is fetched by name with Valor, which can also reach the last column, the one that
        // Tags leaves out of the text.
        for (const auto& linha : itens.Do(id))
            incluirItem(itens.Valor(linha, QStringLiteral("id_item_nota")).toDouble(), [&] { itens.Tags(nfe.NFe, linha); });
    } else {
        // The function passed in reads the query's current record, so it has to run before Next
        // moves on; incluirItem calls it at once and does not keep it.
        for (; !Q_TagsNFeItem->Eof(); Q_TagsNFeItem->Next())
            incluirItem(Q_TagsNFeItem->FieldByName(QStringLiteral("id_item_nota"))->AsFloat(),
                        [&] { gerarTagsRegistro(nfe.NFe, Q_TagsNFeItem); });
    }

    gerarPartesPagamentoNFe(nfe.NFe, id);
    gerarLinhasEmailNFe(nfe.NFe, id);
    nfe.NFe << QStringLiteral("SALVAR");
    gravarTx2NFe(nfe);
}

void TF_eDoc::gerarLinhasEmailNFe(QStringList& texto, double id_nota) {
    // The addresses and the note number come from the batch when the note belongs to one, with the
    // same rules as the single reading: trimmed addresses joined by commas.
    const nfe::LoteNFe* lote = loteDaNota(id_nota);
    auto enderecos = [&](const QString& sql, const nfe::LinhasPorItem* doLote) {
        QStringList l;
        if (doLote) {
            for (const auto& linha : doLote->Do(id_nota)) l << doLote->Valor(linha, QStringLiteral("email")).trimmed();
            return l.join(QLatin1Char(','));
        }
        TQuery q;
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        q.SQL().Add(sql);
        q.ParamByName(QStringLiteral("id_nota")).SetAsFloat(id_nota);
        q.Open();
        for (; !q.Eof(); q.Next()) l << q.FieldByName(QStringLiteral("email"))->AsString().trimmed();
        return l.join(QLatin1Char(','));
    };
    const QString destinatarios = enderecos(nfe::SqlEmailsDestinatario(), lote ? &lote->emailsDestinatario : nullptr);
    const QString transportadora = enderecos(nfe::SqlEmailsTransportadora(), lote ? &lote->emailsTransportadora : nullptr);
    // The carrier gets a blind copy only when there is also a recipient. If just one side has
    // addresses, it becomes the main recipient. If neither has any, the method returns and no
    // subject or body line is written either.
    if (!destinatarios.isEmpty() && !transportadora.isEmpty()) {
        texto << LinhaTx2(QStringLiteral("EmailDestinatario"), destinatarios)
              << LinhaTx2(QStringLiteral("EmailCCo"), transportadora);
    } else if (!destinatarios.isEmpty() || !transportadora.isEmpty()) {
        texto << LinhaTx2(QStringLiteral("EmailDestinatario"), destinatarios.isEmpty() ? transportadora : destinatarios);
    } else {
        return;
    }
    // When no number is found this stays empty, and the subject simply ends after the colon.
    QString numero;
    if (lote) {
        const auto& linhas = lote->dados.Do(id_nota);
        if (!linhas.empty()) numero = lote->dados.Valor(linhas.front(), QStringLiteral("numero_documento"));
    } else {
        numero = Valor1(QStringLiteral("SELECT numero_documento FROM KALDO_NFE.NOTA_FISCAL WHERE id_nota_fiscal = :id_nota"),
                        QStringLiteral("id_nota"), id_nota);
    }
    texto << LinhaTx2(QStringLiteral("Assunto"), QStringLiteral("NOTA FISCAL ELETRÔNICA : ") + numero)
          << QStringLiteral("Texto=Segue em anexo o XML e o PDF da Nota Fiscal Eletrônica ") << QStringLiteral("AnexaPDF=1");
}

// The e-mail addresses of a note's recipient and of its carrier, on :id_nota.
QString nfe::SqlEmailsDestinatario() {
    // The column has to be called email, the name by which both readings fetch it. Sorting keeps
    // the address list the same from one generation to the next.
    return QStringLiteral("SELECT em.email FROM KALDO_NFE.NOTA_FISCAL nf JOIN KALDO_VEN.ENTIDADE_EMAIL em ON em.id_entidade = nf.id_entidade_dest"
                          " WHERE nf.id_nota_fiscal = :id_nota AND em.tipo_mail = 'FA' ORDER BY em.email");
}

QString nfe::SqlEmailsTransportadora() {
    // The note stores the carrier's sequence number, not its entity, so the path to the addresses
    // goes through TRANSPORTADORA. A note without a carrier gives no rows because the joins are
    // inner.
    return QStringLiteral("SELECT em.email FROM KALDO_NFE.NOTA_FISCAL nf"
                          " JOIN KALDO_VEN.TRANSPORTADORA t ON t.sequencial_transportadora = nf.sequencial_transportadora"
                          " JOIN KALDO_VEN.ENTIDADE_EMAIL em ON em.id_entidade = t.id_entidade"
                          " WHERE nf.id_nota_fiscal = :id_nota AND em.tipo_mail = 'FA' ORDER BY em.email");
}

// The user's e-document printing preference.
QStringList nfe::SqlPreferenciaImpressao() {
    // The user is the one logged in to the database, matched to an employee's username regardless
    // of case. A login without an employee or a preference record gives no row, and no printer is
    // then named.
    return {QStringLiteral("SELECT up.utiliza_impressao_edoc, up.impressora FROM KALDO.USUARIO_PREFERENCIAS up"),
            QStringLiteral("  JOIN KALDO_RH.FUNCIONARIO f ON f.id_entidade = up.id_entidade"),
            QStringLiteral(" WHERE UPPER(f.username) = TRIM(upper(session_user))")};
}

void TF_eDoc::gravarTx2NFe(const TNFe& nfe) {
    try {
        TQuery q;
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        q.SQL().Add(QStringLiteral("UPDATE KALDO_NFE.NOTA_FISCAL SET ARQUIVO_TX2 = :tx2 WHERE ID_NOTA_FISCAL = :id_nota"));
        // The lines are joined with CR LF between them, and none follows the final SALVAR.
        q.ParamByName(QStringLiteral("tx2")).SetAsMemo(nfe.NFe.join(QStringLiteral("\r\n")));
        q.ParamByName(QStringLiteral("id_nota")).SetAsFloat(nfe.id_nota);
        q.ExecSQL();
    } catch (const EAbort&) {
        // EAbort derives from Exception, so this handler has to stay ahead of the general one;
        // placed after it, a cancelled operation would be swallowed and the send would continue.
        throw;
    } catch (const Exception&) {
        // The stored copy is a convenience; the send goes on without it.
    }
}

} // namespace kaldo

/*
 * Answers the NFS-e operations of the fake document server, and the invalidation and XML download
 * requests that reach it by their own paths. FakeResponderNFSe picks a branch by operation and
 * method, records what it received in the company's NFS-e state, then changes or reads the stored
 * records and returns the reply text. The records tie the calls together: a send creates them, and
 * resolving, querying, cancelling, mailing and discarding find them again by handle, integration
 * id or field values. Business errors are returned as EXCEPTION text, and the HTTP status changes
 * only for a path or operation with nothing to give.
 */
#include "tests/support/FakeEdocServerNFSe.h"

#include <QUrl>

namespace kaldo::test {

namespace {

// Whitespace goes first, so a Base64 body wrapped over several lines decodes like an unwrapped
// one. The bytes are then read as UTF-8.
QString Decodifica(const QByteArray& corpo) {
    QByteArray b64;
    for (char c : corpo)
        if (!QChar::fromLatin1(c).isSpace()) b64.append(c);
    return QString::fromUtf8(QByteArray::fromBase64(b64));
}

// The first parameter with this name wins, whatever its case, and a missing one gives a null
// string. With nome "Filtro", the piece "Filtro=nrps=12" is cut after 7 characters and gives
// "nrps=12". Percent escapes are decoded but a plus sign stays a plus, which the query operation
// needs to find its "+and+" separators.
QString Parametro(const QString& query, const QString& nome) {
    for (const QString& p : query.split(QLatin1Char('&')))
        if (p.startsWith(nome + QLatin1Char('='), Qt::CaseInsensitive))
            return QUrl::fromPercentEncoding(p.mid(nome.size() + 1).toUtf8());
    return QString();
}

// Serves the query operation twice: for the columns to return and for the conditions to test. An
// unknown field gives a null string, so it prints as an empty column and, as a condition, fails
// against any non-empty value.
QString Valor(const FakeNFSe& n, const QString& campo) {
    const QString c = campo.toLower();
    if (c == QLatin1String("nprotocolo")) return n.protocolo;
    if (c == QLatin1String("idintegracao")) return n.idintegracao;
    if (c == QLatin1String("motivo")) return n.motivo;
    if (c == QLatin1String("situacao")) return n.situacao;
    if (c == QLatin1String("envemail")) return QStringLiteral("N");
    if (c == QLatin1String("dtcancelamento")) return n.dtCancelamento;
    if (c == QLatin1String("dtautorizacao")) return n.dtAutorizacao;
    if (c == QLatin1String("nrps")) return n.nrps;
    if (c == QLatin1String("serie")) return n.serie;
    if (c == QLatin1String("nprotcanc")) return n.protocoloCancelamento;
    if (c == QLatin1String("handle")) return n.handle;
    return QString();
}

// The RPS of a send text: id, number and series of each INCLUIRRPS block.
QList<FakeNFSe> LerLote(const QStringList& linhas) {
    QList<FakeNFSe> out;
    bool dentro = false;
    // Only lines between INCLUIRRPS and SALVARRPS count; header lines and lines between blocks are
    // passed over. The flag is set only after an append, so out.last() has an element to write to.
    for (const QString& l : linhas) {
        if (l == QLatin1String("INCLUIRRPS")) {
            out.append(FakeNFSe());
            dentro = true;
            continue;
        }
        if (l == QLatin1String("SALVARRPS")) dentro = false;
        if (!dentro) continue;
        // Cuts at the first equals sign, so a value may hold others. A line without one gives -1,
        // and both key and value become the whole line.
        const int i = l.indexOf(QLatin1Char('='));
        const QString k = l.left(i), v = l.mid(i + 1);
        if (k == QLatin1String("idIntegracao")) out.last().idintegracao = v;
        // Two spellings of the number key, and below of the series key, fill the same field; if a
        // block holds both, the later line wins.
        if (k == QLatin1String("NumeroRps") || k == QLatin1String("Numerort")) out.last().nrps = v;
        if (k == QLatin1String("SerieRps") || k == QLatin1String("codigoseriert")) out.last().serie = v;
    }
    return out;
}

} // namespace

// The status is left as the caller set it except at the end, so an EXCEPTION reply does not change
// it. Each branch that records a request does so before its checks, which lets a test see refused
// requests too.
QString FakeResponderNFSe(const FakeEdocRequest& r, FakeEdocEmpresa& e, const QString& op, int& status, int porta) {
    const QString d = e.delimitador;
    FakeNFSeEstado& s = e.nfse;
    // The company's delimiter separates the three parts: with "|" a reply reads
    // EXCEPTION|class|text.
    auto excecao = [&](const QString& classe, const QString& texto) {
        return QStringLiteral("EXCEPTION") + d + classe + d + texto;
    };
    // The pointer leads into the stored list, so changes through it last; it must not be kept
    // across an append or a removal.
    auto porHandle = [&](const QString& h) -> FakeNFSe* {
        for (FakeNFSe& n : s.registros)
            if (n.handle == h) return &n;
        return nullptr;
    };
    const bool post = r.method == QLatin1String("POST");
    if (op == QLatin1String("modo") && !post && r.query.startsWith(QLatin1String("GETVENCIMENTOCERTIFICADO")))
        return e.vencimentoCertificado;
    if (op == QLatin1String("envia") && post) {
        const QString texto = r.Base64Field(QStringLiteral("arquivo"));
        s.lotes << texto;
        const QStringList linhas = texto.split(QStringLiteral("\r\n"));
        if (linhas.isEmpty() || linhas.first() != QLatin1String("formato=tx2"))
            return excecao(QStringLiteral("EspdManFormatoException"), QStringLiteral("esperado formato=tx2"));
        // A scripted reply replaces the whole processing: the text is already in the log, but no
        // record is created and no handle is used.
        if (!s.respostaEnvia.isEmpty()) return s.respostaEnvia.join(QStringLiteral("\r\n"));
        QStringList resposta;
        // Works on a copy that is stored once complete. The reply has one line for each RPS, in
        // the order sent, so accepted and refused ones can be mixed.
        for (FakeNFSe n : LerLote(linhas)) {
            bool existe = false;
            // Number and series together identify an RPS. Records are stored as the loop runs, so
            // a repeat inside the same text is caught too: of two blocks with number 10 and series
            // 1, the first gets a handle and the second the exception line.
            for (const FakeNFSe& o : s.registros) existe = existe || (o.nrps == n.nrps && o.serie == n.serie);
            if (existe) {
                resposta << excecao(QStringLiteral("EspdManNFSeJaExisteException"),
                                    QStringLiteral("RPS já existe: rps(") + n.nrps + QStringLiteral(") série(") + n.serie +
                                        QStringLiteral(")"));
                continue;
            }
            // The counter moves only for accepted RPS; a duplicate uses no handle.
            n.handle = QString::number(s.proximoHandle++);
            n.situacao = QStringLiteral("ENVIADA");
            n.motivo = QStringLiteral("RPS recebido");
            n.protocolo.clear();
            n.dtAutorizacao.clear();
            s.registros.append(n);
            resposta << n.handle + d + n.idintegracao + d + QStringLiteral("RPS recebido");
        }
        return resposta.join(QStringLiteral("\r\n"));
    }
    if (op == QLatin1String("resolve") && post) {
        const QString h = r.Field(QStringLiteral("Handle"));
        s.resolvidos << r.Field(QStringLiteral("NomeCidade")) + QLatin1Char('|') + h;
        FakeNFSe* n = porHandle(h);
        if (!n) return excecao(QStringLiteral("EspdManNFSeHandleNotFoundException"), QStringLiteral("Handle não encontrado: ") + h);
        // The outcome comes from the state's situacaoResolvida, not from the request, so a test
        // can keep a record waiting and authorise it with a later call.
        n->situacao = s.situacaoResolvida;
        n->motivo = s.situacaoResolvida == QLatin1String("AUTORIZADA") ? QStringLiteral("RPS convertido em NFS-e")
                                                                        : QStringLiteral("RPS aguardando a prefeitura");
        // Protocol and authorisation date appear only on authorisation: RPS number 12 gets the
        // protocol NFSE12. Any other outcome leaves both fields as they were.
        if (s.situacaoResolvida == QLatin1String("AUTORIZADA")) {
            n->protocolo = QStringLiteral("NFSE") + n->nrps;
            n->dtAutorizacao = QStringLiteral("17/12/2026 10:00:00");
        }
        return QStringLiteral("OK") + d + QStringLiteral("Resolvido");
    }
    if (op == QLatin1String("consulta") && r.method == QLatin1String("GET")) {
        // The order of the names here is the order of the columns in the reply.
        const QStringList campos = Parametro(r.query, QStringLiteral("Campos")).split(QLatin1Char(','));
        const QString filtro = Parametro(r.query, QStringLiteral("Filtro"));
        s.consultas << filtro;
        QMap<QString, QString> condicoes;
        // "handle=5+and+cnpj=1" becomes two conditions, handle 5 and cnpj 1. Names are lowered to
        // lower case while values are compared exactly, and a repeated name keeps its last value.
        for (const QString& c : filtro.split(QStringLiteral("+and+"))) {
            const int i = c.indexOf(QLatin1Char('='));
            condicoes[c.left(i).toLower()] = c.mid(i + 1);
        }
        // The CNPJ belongs to the company, not to a record, so it is tested once here and skipped
        // in the loop below, where Valor would return nothing for it.
        if (condicoes.contains(QStringLiteral("cnpj")) && condicoes.value(QStringLiteral("cnpj")) != e.cnpj)
            return QStringLiteral("Nenhum registro encontrado");
        // Records are tried in the order they were sent and only the first that meets every
        // condition is returned, as a single line.
        for (const FakeNFSe& n : s.registros) {
            bool ok = true;
            for (auto it = condicoes.cbegin(); it != condicoes.cend(); ++it)
                if (it.key() != QLatin1String("cnpj") && Valor(n, it.key()) != it.value()) ok = false;
            if (!ok) continue;
            QStringList v;
            for (const QString& c : campos) v << Valor(n, c);
            return v.join(d);
        }
        return QStringLiteral("Nenhum registro encontrado");
    }
    if (op == QLatin1String("descarta") && post) {
        const QString h = r.Base64Field(QStringLiteral("handle"));
        s.descartados << r.Base64Field(QStringLiteral("NomeCidade")) + QLatin1Char('|') + h;
        // Returning straight after the removal keeps the index from being used on the shortened
        // list. Once discarded, the same number and series can be sent again.
        for (int i = 0; i < s.registros.size(); ++i)
            if (s.registros[i].handle == h) {
                s.registros.removeAt(i);
                return QStringLiteral("OK") + d + QStringLiteral("Descartado");
            }
        return excecao(QStringLiteral("EspdManNFSeHandleNotFoundException"), QStringLiteral("Handle não encontrado: ") + h);
    }
    if (op == QLatin1String("cancela") && post) {
        const QString id = r.Field(QStringLiteral("IDIntegracao"));
        s.cancelamentos << id + QLatin1Char('|') + r.Field(QStringLiteral("NumRPS")) + QLatin1Char('|') +
                               r.Field(QStringLiteral("SerieRPS")) + QLatin1Char('|') + r.Field(QStringLiteral("NomeCidade"));
        if (s.cancelaExcecao)
            return excecao(QStringLiteral("EspdManCancelamentoException"), QStringLiteral("Prefeitura recusou o cancelamento"));
        // Every record with this integration id is marked, and the reply is the same when none has
        // it.
        for (FakeNFSe& n : s.registros)
            if (n.idintegracao == id) n.situacao = QStringLiteral("CANCELADA");
        return QStringLiteral("OK") + d + QStringLiteral("Cancelamento enviado");
    }
    if (op == QLatin1String("email") && post) {
        // Here the whole body is one Base64 text of key=value lines, not a form with fields.
        const QString texto = Decodifica(r.body);
        s.emails << texto;
        QString h;
        for (const QString& l : texto.split(QStringLiteral("\r\n")))
            if (l.startsWith(QLatin1String("Handle="))) h = l.mid(7);
        if (!porHandle(h)) return excecao(QStringLiteral("EspdManNFSeHandleNotFoundException"), QStringLiteral("Handle não encontrado: ") + h);
        // This reply has a fixed comma, not the company's delimiter.
        return QStringLiteral("OK,Email enviado com sucesso");
    }
    if (op == QLatin1String("exportaxml") && post) {
        const QString texto = Decodifica(r.body);
        s.exportacoes << texto;
        // A scripted address is returned as it stands; otherwise the reply is built to point at
        // the download path that FakeResponderForaDoCentro serves on the same port.
        if (!s.enderecoXml.isEmpty()) return s.enderecoXml;
        QString numero;
        for (const QString& l : texto.split(QStringLiteral("\r\n")))
            if (l.startsWith(QLatin1String("NInicial="))) numero = l.mid(9);
        return QStringLiteral("http://127.0.0.1:%1/DorivezOZUZud/nfse/arquivoxml?cnpj=%2&n=%3").arg(porta).arg(e.cnpj, numero);
    }
    // Reached by unknown operations and also by known ones called with the wrong method.
    status = 404;
    return QStringLiteral("operação não disponível no servidor de testes");
}

QString FakeResponderForaDoCentro(const FakeEdocRequest& r, QMap<QString, FakeEdocEmpresa>& empresas, int& status,
                                  QByteArray& tipo, bool& tratado, const FakeLeitorCookie& cookie) {
    // Cleared first, so the null string returned for other requests is told apart from a real
    // answer by this flag.
    tratado = false;
    if (r.path == QLatin1String("/DorivezOZUZud/nfse/arquivoxml") && r.method == QLatin1String("GET")) {
        tratado = true;
        const QString cnpj = Parametro(r.query, QStringLiteral("cnpj"));
        // Tested before the index operator, which would otherwise add an empty company to the map
        // for an unknown CNPJ.
        if (!empresas.contains(cnpj)) {
            status = 404;
            return QStringLiteral("não encontrado");
        }
        tipo = "text/xml; charset=utf-8";
        return empresas[cnpj].nfse.xml;
    }
    if (r.path == QLatin1String("/DorivezOZUZud/cte/inutiliza") && r.method == QLatin1String("POST")) {
        // The issuer's CNPJ in the cookie: the company is found by its group and login.
        tratado = true;
        QString cnpj, grupo, usuario, senha;
        if (!cookie(r.Header("Cookie"), cnpj, grupo, usuario, senha))
            return QStringLiteral("EXCEPTION|EspdManAutenticacaoException|Credenciais ou cabeçalhos inválidos");
        FakeEdocEmpresa* e = nullptr;
        // The cookie's CNPJ plays no part in the search. If several companies share these
        // credentials, the last in key order is taken.
        for (auto& x : empresas)
            if (x.grupo == grupo && x.usuario == usuario && x.senha == senha) e = &x;
        if (!e) return QStringLiteral("EXCEPTION|EspdManAutenticacaoException|Credenciais ou cabeçalhos inválidos");
        QStringList campos, linhas;
        QString arquivo;
        for (const auto& f : r.fields) {
            QByteArray v = f.second.toUtf8();
            // A plus is turned into a space before the percent escapes are decoded, so an escaped
            // plus survives: "A+B%2BC" gives "A B+C". The reverse order would lose it.
            v.replace('+', ' ');
            const QString valor = QUrl::fromPercentEncoding(v);
            // The file copy is kept out of the pairs, because it is compared with them below.
            if (f.first == QLatin1String("arquivo")) {
                arquivo = QString::fromUtf8(QByteArray::fromBase64(valor.toLatin1()));
                continue;
            }
            campos << f.first + QLatin1Char('=') + valor;
        }
        e->nfse.inutilizacoes << QStringLiteral("cte|cookie=") + cnpj + QLatin1Char('|') + campos.join(QLatin1Char('&'));
        // The Base64 copy holds the same six pairs, each line closed by CR LF.
        if (arquivo != campos.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"))
            return QStringLiteral("EXCEPTION|EspdManParametroException|Arquivo diferente dos campos");
        return e->nfse.respostaInutiliza.isEmpty() ? QStringLiteral("135260000054321|102|Inutilizacao de numero homologado")
                                                   : e->nfse.respostaInutiliza;
    }
    const bool nfe = r.path == QLatin1String("/DorivezOZUZud/nfe/inutiliza");
    if (!(nfe || r.path == QLatin1String("/DorivezOZUZud/nfse/inutiliza")) || r.method != QLatin1String("POST")) return QString();
    tratado = true;
    QString cnpj, grupo, usuario, senha;
    // The order of these tests matters: the cookie reader fills cnpj before it is looked up, and
    // the lookup comes before the index operator, which would insert a missing company.
    if (r.Header("Content-Type") != "application/x-www-form-urlencoded" || !cookie(r.Header("Cookie"), cnpj, grupo, usuario, senha) ||
        !empresas.contains(cnpj) || empresas[cnpj].grupo != grupo || empresas[cnpj].usuario != usuario ||
        empresas[cnpj].senha != senha)
        return QStringLiteral("EXCEPTION|EspdManAutenticacaoException|Credenciais ou cabeçalhos inválidos");
    FakeNFSeEstado& s = empresas[cnpj].nfse;
    QStringList campos;
    for (const auto& f : r.fields) {
        QByteArray v = f.second.toUtf8();
        v.replace('+', ' ');
        campos << f.first + QLatin1Char('=') + QUrl::fromPercentEncoding(v);
    }
    // Section 2 of the path is the document kind, since the leading slash makes section 0 empty;
    // the entry starts with "nfe|" or "nfse|".
    s.inutilizacoes << r.path.section(QLatin1Char('/'), 2, 2) + QLatin1Char('|') + campos.join(QLatin1Char('&'));
    return s.respostaInutiliza.isEmpty() ? QStringLiteral("135260000012345|102|Inutilizacao de numero homologado")
                                         : s.respostaInutiliza;
}

} // namespace kaldo::test

// The MDF-e operations of the fake document server: the batch send with its
// tx2 structure check, the consultations by key with the fields asked, the
// resolve and discard, the events (cancel, close, driver, e-mail), the XML,
// the status and the mode.
#include "tests/support/FakeEdocServer.h"

#include <QDateTime>

#include <algorithm>

namespace kaldo::test {

namespace {

// Groups a manifest may hold and the groups each may nest.
bool GrupoValido(const QString& pai, const QString& nome) {
    // Names are compared in lower case because the caller passes them from the lowered line; a new
    // entry must be written in lower case too.
    static const QStringList topo{"infmuncarrega", "infpercurso", "infmundescarga", "lacres", "rodo", "infciot",
                                  "condutor", "veicreboque", "disp", "infcontratante", "seg", "infpag", "comp",
                                  "infprazo"};
    if (pai.isEmpty()) return topo.contains(nome);
    // Only infmundescarga and seg accept children, and none of those children accepts any, so
    // groups nest two deep at most.
    if (pai == QLatin1String("infmundescarga"))
        return QStringList{"infcte", "infct", "infnfe", "infnf"}.contains(nome);
    if (pai == QLatin1String("seg")) return nome == QLatin1String("naver");
    return false;
}

// The structure check of a send text; empty when sound. `chaves` gets the
// keys, in order; `numeros` each key's number and series.
QString ValidarTx2MDFe(const QString& texto, QStringList& chaves, QMap<QString, QPair<QString, QString>>& numeros) {
    // The text is read line by line through three states: Fora until the first manifest opens,
    // Cabecalho while its header fields come, Grupos once the header is saved. The first fault
    // ends the check, and by then `chaves` and `numeros` may already hold earlier manifests, so a
    // caller should use them only when the result is empty.
    const QStringList linhas = texto.split(QStringLiteral("\r\n"));
    auto falha = [](int n, const QString& m) { return QStringLiteral("Linha %1: %2").arg(n).arg(m); };
    if (linhas.value(0) != QLatin1String("Formato=tx2")) return falha(1, QStringLiteral("esperado Formato=tx2"));
    enum { Fora, Cabecalho, Grupos } estado = Fora;
    QStringList pilha;
    QString chave, numero, serie;
    // A manifest has no closing line of its own after its groups: the next incluirenviMDFe or the
    // end of the text ends it, so this is where a group left open by the previous one is caught.
    auto fechaManifesto = [&](int n) -> QString {
        if (!pilha.isEmpty()) return falha(n, QStringLiteral("grupo ") + pilha.last() + QStringLiteral(" não fechado"));
        return QString();
    };
    for (int i = 1; i < linhas.size(); ++i) {
        const QString& l = linhas[i];
        // Reported line numbers count from 1, while `i` counts from 0 and starts past the format
        // line.
        const int n = i + 1;
        // A text ending in a line break splits into a last empty entry and is refused here, so the
        // last line must come without "\r\n".
        if (l.isEmpty()) return falha(n, QStringLiteral("linha vazia"));
        // Since the split takes only "\r\n" pairs, a lone "\r" or "\n" is still inside the line
        // and is caught here, as is a tab.
        for (QChar c : l)
            if (c.category() == QChar::Other_Control) return falha(n, QStringLiteral("caractere de controle"));
        const QString b = l.toLower();
        // This must be tested before the general "incluir" branch, which would read it as a group
        // named "envimdfe"; the same goes for salvarenvimdfe and "salvar".
        if (b == QLatin1String("incluirenvimdfe")) {
            const QString f = fechaManifesto(n);
            if (!f.isEmpty()) return f;
            if (estado == Cabecalho) return falha(n, QStringLiteral("manifesto sem salvarenviMDFe"));
            estado = Cabecalho;
            chave.clear();
            continue;
        }
        if (estado == Fora) return falha(n, QStringLiteral("esperado incluirenviMDFe"));
        if (b == QLatin1String("salvarenvimdfe")) {
            if (estado != Cabecalho) return falha(n, QStringLiteral("salvarenviMDFe fora do cabeçalho"));
            // Only the length is checked here, not that the key is made of digits. The key was
            // cleared when the manifest opened, so one without id_3 fails instead of reusing the
            // previous key.
            if (chave.size() != 44) return falha(n, QStringLiteral("manifesto sem id_3 válido"));
            chaves << chave;
            numeros[chave] = {numero, serie};
            estado = Grupos;
            continue;
        }
        if (b.startsWith(QLatin1String("incluir"))) {
            if (estado != Grupos) return falha(n, QStringLiteral("grupo dentro do cabeçalho"));
            // "incluir" has seven letters, so "incluirrodo" gives "rodo". The innermost open
            // group, if there is one, decides whether that name may appear.
            const QString nome = b.mid(7);
            if (!GrupoValido(pilha.isEmpty() ? QString() : pilha.last(), nome))
                return falha(n, QStringLiteral("grupo inesperado: ") + l);
            pilha << nome;
            continue;
        }
        if (b.startsWith(QLatin1String("salvar"))) {
            // Groups close in reverse order of opening: with infmundescarga and infcte open, only
            // "salvarinfcte" is accepted, then "salvarinfmundescarga".
            if (pilha.isEmpty() || pilha.last() != b.mid(6)) return falha(n, QStringLiteral("fechamento inesperado: ") + l);
            pilha.removeLast();
            continue;
        }
        const qsizetype p = l.indexOf(QLatin1Char('='));
        // Refuses both a line without '=' and one that starts with it, which would have an empty
        // name.
        if (p <= 0) return falha(n, QStringLiteral("esperado campo=valor"));
        // After the header is saved a field needs an open group, so header fields cannot follow
        // salvarenviMDFe.
        if (estado == Grupos && pilha.isEmpty()) return falha(n, QStringLiteral("campo fora de grupo"));
        const QString campo = l.left(p), valor = l.mid(p + 1);
        if (estado == Cabecalho) {
            // Names as the database reports them: the all-lower-case ones in upper case.
            if (campo.compare(QLatin1String("id_3"), Qt::CaseInsensitive) == 0) {
                if (!valor.startsWith(QLatin1String("MDFe"))) return falha(n, QStringLiteral("id_3 sem o prefixo MDFe"));
                // The stored key is bare, without the four-letter prefix. The replies and the
                // `mdfes` map use this form.
                chave = valor.mid(4);
            } else if (campo == QLatin1String("nMDF_10")) {
                numero = valor;
            } else if (campo.compare(QLatin1String("serie_9"), Qt::CaseInsensitive) == 0) {
                serie = valor;
            } else if (campo == QLatin1String("idLote") &&
                       (valor.isEmpty() || !std::all_of(valor.begin(), valor.end(), [](QChar c) { return c.isDigit(); }))) {
                return falha(n, QStringLiteral("idLote não numérico"));
            }
        }
    }
    // These three checks cover what can only be known at the end: a header never saved, a group
    // never closed, and a text that holds the format line alone.
    if (estado == Cabecalho) return falha(static_cast<int>(linhas.size()), QStringLiteral("manifesto sem salvarenviMDFe"));
    if (!pilha.isEmpty()) return falha(static_cast<int>(linhas.size()), QStringLiteral("grupo não fechado"));
    if (chaves.isEmpty()) return falha(static_cast<int>(linhas.size()), QStringLiteral("lote sem manifestos"));
    return QString();
}

QString Agora() { return QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")); }

// The value of `nome` in "a=1&b=2" (the first '=' of each pair).
QString Parametro(const QString& texto, const QString& nome) {
    for (const QString& p : texto.split(QLatin1Char('&'))) {
        // Splitting at the first '=' keeps later ones in the value: "Filtro=chave=123" gives
        // "chave=123" for Filtro. The value is returned as it came, with no percent-decoding.
        const qsizetype i = p.indexOf(QLatin1Char('='));
        if (i > 0 && p.left(i).compare(nome, Qt::CaseInsensitive) == 0) return p.mid(i + 1);
    }
    return QString();
}

} // namespace

QString FakeResponderMDFe(const FakeEdocRequest& r, FakeEdocEmpresa& e, const QString& op, int& status) {
    const QString d = e.delimitador;
    auto excecao = [&](const QString& classe, const QString& texto) {
        return QStringLiteral("EXCEPTION") + d + classe + d + texto;
    };
    const bool get = r.method == QLatin1String("GET");
    const QString corpo = QString::fromUtf8(r.body);
    // Refusals are also sent with status 200; they are told apart by the EXCEPTION text in the
    // body.
    status = 200;
    if (op == QLatin1String("status") && get) return FakeEdocServer::StatusReply(e.ambiente, e.modoMDFe);
    if (op == QLatin1String("modo") && get && r.query.startsWith(QLatin1String("Modo="))) {
        const QString novo = r.query.mid(5);
        if (novo == QLatin1String("NORMAL")) e.modoMDFe = QStringLiteral("Normal");
        else if (novo == QLatin1String("CONTINGENCIA")) e.modoMDFe = QStringLiteral("Contingência Offline");
        else return excecao(QStringLiteral("EspdManModoInvalidoException"), QStringLiteral("Modo de emissão inválido: ") + novo);
        return QStringLiteral("OK") + d + QStringLiteral("Modo de emissão alterado para ") + e.modoMDFe;
    }
    if (op == QLatin1String("envia") && !get) {
        const QString texto = r.Base64Field(QStringLiteral("arquivo"));
        // The text is kept before it is checked, so a test can also look at one that was refused.
        e.tx2MDFe << texto;
        QStringList chaves;
        QMap<QString, QPair<QString, QString>> numeros;
        const QString erro = ValidarTx2MDFe(texto, chaves, numeros);
        // One fault refuses the whole batch, and no manifest of it is stored.
        if (!erro.isEmpty()) return excecao(QStringLiteral("EspdManTx2Exception"), erro);
        // The batch number is shared by all manifests of the send; if idLote appears more than
        // once, the last one holds.
        QString lote;
        for (const QString& l : texto.split(QStringLiteral("\r\n")))
            if (l.startsWith(QLatin1String("idLote="))) lote = l.mid(7);
        QStringList linhas;
        for (const QString& chave : chaves) {
            // A key without a configured outcome is authorised.
            const QString desfecho = e.desfechosMDFe.value(chave, QStringLiteral("AUTORIZADA"));
            // This outcome leaves the manifest out of the reply and stores nothing, while the
            // others in the batch go on. If all of them have it, the reply is empty.
            if (desfecho == QLatin1String("FALHA")) continue;
            // A fresh record carries the authorised state as its defaults, so the branches below
            // change only what differs from it.
            FakeMDFe m;
            m.numero = numeros[chave].first;
            m.serie = numeros[chave].second;
            m.lote = lote;
            if (desfecho == QLatin1String("CONTINGENCIA")) {
                m.situacao = QStringLiteral("REGISTRADA");
                m.cstat = QStringLiteral("999");
                m.motivo = QStringLiteral("MDF-e registrado em contingência");
                m.protocolo.clear();
                m.dtAutorizacao.clear();
                // This line has three fields and starts with the key, while the ordinary one below
                // has four and starts with the batch number. A reader has to tell the two shapes
                // apart.
                linhas << chave + d + QStringLiteral("999") + d + QStringLiteral("MDF-e emitido em CONTINGÊNCIA");
            } else {
                if (desfecho == QLatin1String("REJEITADA")) {
                    m.situacao = QStringLiteral("REJEITADA");
                    m.cstat = QStringLiteral("228");
                    m.motivo = QStringLiteral("Rejeição: Data de Emissão muito atrasada");
                    m.protocolo.clear();
                    m.dtAutorizacao.clear();
                }
                linhas << lote + d + chave + d + m.cstat + d + m.motivo;
            }
            // Sending a key again replaces its record whole, including any cancellation or closing
            // it had.
            e.mdfes[chave] = m;
        }
        return linhas.join(QStringLiteral("\r\n"));
    }
    if (op == QLatin1String("consulta") && get) {
        // The filter arrives as "chave=<key>"; the part after its '=' is the key.
        const QString chave = Parametro(r.query, QStringLiteral("Filtro")).section(QLatin1Char('='), 1);
        if (!e.mdfes.contains(chave)) return QStringLiteral("\r\n");   // no line
        // The check above has to come first, because `[]` on a map that can be changed would add a
        // default, authorised record for an unknown key.
        const FakeMDFe& m = e.mdfes[chave];
        const QStringList campos = Parametro(r.query, QStringLiteral("Campos")).split(QLatin1Char(','));
        // The XML fields are answered only when asked alone and in lower case; mixed with other
        // fields, "xml" ends as an unknown field below.
        if (campos == QStringList{QStringLiteral("xml")})
            return QStringLiteral("<mdfeProc><MDFe Id=\"MDFe") + chave + QStringLiteral("\"/></mdfeProc>");
        if (campos == QStringList{QStringLiteral("xmlcancdestinatario")})
            return QStringLiteral("XMLCANC") + d + d + m.xmlCancelamento;
        QStringList valores;
        // Values follow the order of the fields asked. One unknown name refuses the whole query,
        // and so does a missing Campos, which splits into a single empty name.
        for (const QString& c : campos) {
            const QString k = c.toLower();
            if (k == QLatin1String("nprotenvio")) valores << m.protocolo;
            else if (k == QLatin1String("chave")) valores << chave;
            else if (k == QLatin1String("cstat")) valores << m.cstat;
            else if (k == QLatin1String("motivo")) valores << m.motivo;
            else if (k == QLatin1String("situacao")) valores << m.situacao;
            else if (k == QLatin1String("envemail")) valores << QStringLiteral("0");
            else if (k == QLatin1String("email")) valores << QString();
            else if (k == QLatin1String("dtcancelamento")) valores << m.dtCancelamento;
            else if (k == QLatin1String("dtautorizacao")) valores << m.dtAutorizacao;
            else if (k == QLatin1String("nmdf")) valores << m.numero;
            else if (k == QLatin1String("serie")) valores << m.serie;
            else if (k == QLatin1String("nprotcanc")) valores << m.protocoloCancelamento;
            else if (k == QLatin1String("dtencerramento")) valores << m.dtEncerramento;
            else if (k == QLatin1String("nprotenc")) valores << m.protocoloEncerramento;
            else if (k == QLatin1String("nlote")) valores << m.lote;
            else return excecao(QStringLiteral("EspdManCampoException"), QStringLiteral("Campo desconhecido: ") + c);
        }
        return valores.join(d);
    }
    if (op == QLatin1String("resolve") && !get) {
        const QString chave = r.Base64Field(QStringLiteral("chaveNota"));
        e.eventosMDFe << QStringLiteral("resolve|") + chave;
        // A configured failure is answered after the request is logged but before the record
        // changes, so the manifest stays as it was.
        if (!e.falhaResolveMDFe.isEmpty()) return excecao(e.falhaResolveMDFe, QStringLiteral("Falha ao resolver o MDF-e"));
        // A manifest still on its way is authorised by the resolve.
        if (e.mdfes.contains(chave) && e.mdfes[chave].situacao == QLatin1String("ENVIADA")) {
            FakeMDFe& m = e.mdfes[chave];
            // Only the outcome is copied from a default record; number, series and batch stay
            // those of the send.
            const FakeMDFe autorizado;
            m.situacao = autorizado.situacao;
            m.cstat = autorizado.cstat;
            m.motivo = autorizado.motivo;
            m.protocolo = autorizado.protocolo;
            m.dtAutorizacao = autorizado.dtAutorizacao;
        }
        // The answer is OK for a key it does not know and for a manifest already settled; those
        // are left as they are.
        return QStringLiteral("OK") + d + chave;
    }
    if (op == QLatin1String("descarta") && !get) {
        const QString chave = r.Base64Field(QStringLiteral("chaveNota"));
        e.eventosMDFe << QStringLiteral("descarta|") + chave;
        e.mdfes.remove(chave);
        return QStringLiteral("OK");
    }
    if (op == QLatin1String("cancela") && !get) {
        e.eventosMDFe << QStringLiteral("cancela|") + corpo;
        const QString chave = Parametro(corpo, QStringLiteral("ChaveNota"));
        if (!e.mdfes.contains(chave)) return excecao(QStringLiteral("EspdManMDFeNotFoundException"), QStringLiteral("MDF-e não encontrado"));
        const QString protocolo = QStringLiteral("151260000077777");
        // Only code 135 changes the record. With another code the reply has the same three fields,
        // protocol included, but the manifest keeps its situation, so the code has to be read to
        // know the result.
        if (e.cancelaMDFeCodigo == QLatin1String("135")) {
            FakeMDFe& m = e.mdfes[chave];
            m.situacao = QStringLiteral("CANCELADA");
            m.dtCancelamento = Agora();
            m.protocoloCancelamento = protocolo;
            return protocolo + d + QStringLiteral("135") + d + QStringLiteral("Evento registrado e vinculado a MDF-e");
        }
        return protocolo + d + e.cancelaMDFeCodigo + d + QStringLiteral("Rejeição: Cancelamento não permitido");
    }
    if (op == QLatin1String("encerra") && !get) {
        e.eventosMDFe << QStringLiteral("encerra|") + corpo;
        const QString chave = Parametro(corpo, QStringLiteral("ChaveNota"));
        if (!e.mdfes.contains(chave)) return excecao(QStringLiteral("EspdManMDFeNotFoundException"), QStringLiteral("MDF-e não encontrado"));
        // With this flag the reply still says 135 while the record stays open, which lets a test
        // tell the reply apart from what a later consultation shows.
        if (!e.encerraMDFeSemEncerrar) {
            FakeMDFe& m = e.mdfes[chave];
            m.situacao = QStringLiteral("ENCERRADA");
            m.dtEncerramento = QStringLiteral("10/12/2026 18:00:00");
            m.protocoloEncerramento = QStringLiteral("151260000099999");
        }
        // Unlike the cancel reply, this one has no protocol; it can be read through the
        // consultation field nprotenc.
        return QStringLiteral("135") + d + QStringLiteral("Evento de encerramento registrado");
    }
    if (op == QLatin1String("inccond") && !get) {
        e.eventosMDFe << QStringLiteral("inccond|") + corpo;
        return QStringLiteral("135") + d + QStringLiteral("Evento de inclusão de condutor registrado");
    }
    if (op == QLatin1String("email") && !get) {
        QByteArray b64;
        // The body is one Base64 text that may be broken into lines. The cast to unsigned keeps a
        // byte above 127 from turning into a huge character code.
        for (char c : r.body)
            if (!QChar::isSpace(static_cast<uchar>(c))) b64.append(c);
        e.eventosMDFe << QStringLiteral("email|") + QString::fromUtf8(QByteArray::fromBase64(b64));
        return QStringLiteral("Email enviado com sucesso");
    }
    if (op == QLatin1String("xml") && get) {
        const QString chave = Parametro(r.query, QStringLiteral("ChaveNota"));
        if (!e.mdfes.contains(chave)) return excecao(QStringLiteral("EspdManMDFeNotFoundException"), QStringLiteral("MDF-e não encontrado"));
        return QStringLiteral("<mdfeProc><MDFe Id=\"MDFe") + chave + QStringLiteral("\"/></mdfeProc>");
    }
    // Reached when the operation is not one of these or came with the wrong method.
    return QString();
}

} // namespace kaldo::test

// The SAT mode of the fake document server: the CF-e send (the Base64 of a
// tx2 text with its integration id), the offline consultation by that id,
// the cancellation by key and the print, in the SAT's reply fields.
#include "tests/support/FakeSatServer.h"

#include "tests/support/FakeEdocServer.h"

#include <QUrl>

namespace kaldo::test {

namespace {

// Splits the raw query before decoding, so an encoded "&" or "=" inside a value stays part of it:
// "filtro=idintegracao%3D12" gives "idintegracao=12". The name matches in any case, the first
// match wins, and a "+" is not turned into a space.
QString Parametro(const QString& query, const QString& nome) {
    for (const QString& p : query.split(QLatin1Char('&')))
        if (p.startsWith(nome + QLatin1Char('='), Qt::CaseInsensitive))
            return QUrl::fromPercentEncoding(p.mid(nome.size() + 1).toUtf8());
    return QString();
}

QString Corpo(const FakeEdocRequest& r) { return QString::fromUtf8(QByteArray::fromBase64(r.body.trimmed())); }

// The structure of a SAT text: empty when sound.
QString Estrutura(const QString& texto, QString& id) {
    // l.value(n) gives an empty string past the end, so a short text fails one of these checks
    // instead of reading out of range. l.last() is reached with at least three lines present.
    const QStringList l = texto.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    if (l.value(0) != QLatin1String("Formato=tx2")) return QStringLiteral("esperado Formato=tx2");
    // 13 is the length of "IdIntegracao=", so a line of just that size carries no id and is
    // refused.
    if (!l.value(1).startsWith(QLatin1String("IdIntegracao=")) || l.value(1).size() == 13) return QStringLiteral("esperado IdIntegracao=");
    if (l.value(2) != QLatin1String("INCLUIR")) return QStringLiteral("esperado INCLUIR");
    if (l.last() != QLatin1String("SALVAR")) return QStringLiteral("esperado SALVAR");
    QString grupo;
    for (int i = 3; i < l.size() - 1; ++i) {
        const QString& x = l[i];
        // The group markers are tested before the name=value rule because "INCLUIRPARTE=PAGAMENTO"
        // has a "=" too and would pass as a plain field.
        if (x == QLatin1String("INCLUIRITEM") || x == QLatin1String("INCLUIRPARTE=PAGAMENTO")) {
            if (!grupo.isEmpty()) return QStringLiteral("grupo dentro de grupo");
            // Drops "INCLUIR" and keeps "ITEM" or "PARTE=PAGAMENTO"; the closing line drops the
            // six letters of "SALVAR" and must leave the same text. A close with no group open
            // fails that comparison as well.
            grupo = x.mid(7);
        } else if (x == QLatin1String("SALVARITEM") || x == QLatin1String("SALVARPARTE=PAGAMENTO")) {
            if (grupo != x.mid(6)) return QStringLiteral("grupo fechado fora de ordem");
            grupo.clear();
        } else if (x.indexOf(QLatin1Char('=')) <= 0) {
            // Refuses a line with no "=" or with nothing before it; an empty value passes.
            return QStringLiteral("esperado nome=valor: ") + x;
        }
    }
    if (!grupo.isEmpty()) return QStringLiteral("grupo aberto");
    // Set on success alone, so the caller's id stays untouched when an error text is returned.
    id = l[1].mid(13);
    return QString();
}

} // namespace

// Picks the branch by operation and method together. Exceptions and refusals are told in the reply
// text and leave `status` as the caller set it. Each branch records what it was asked before
// checking it, so bad requests show up in the lists too. No lock is taken on `s` here.
QString FakeResponderSAT(const FakeEdocRequest& r, FakeSatEstado& s, const QString& op, int& status, int porta) {
    const QString d = s.delimitador;
    auto excecao = [&](const QString& classe, const QString& texto) {
        return QStringLiteral("EXCEPTION") + d + classe + d + texto;
    };
    if (op == QLatin1String("envia") && r.method == QLatin1String("POST")) {
        const QString texto = Corpo(r);
        s.tx2 << texto;
        QString id;
        const QString falha = Estrutura(texto, id);
        if (!falha.isEmpty()) return excecao(QStringLiteral("EspdManSATTx2Exception"), falha);
        const QString desfecho = s.envio.value(id, QStringLiteral("06000"));
        if (desfecho == QLatin1String("EXCECAO"))
            return excecao(QStringLiteral("EspdManSATException"), QStringLiteral("SAT não respondeu"));
        if (desfecho == QLatin1String("VAZIO")) return QString(QLatin1String(""));
        if (desfecho == QLatin1String("SEM_DELIMITADOR")) return QStringLiteral("06000 Emitido com sucesso");
        // Fields as in the success reply (number, key, status, text), with "0" first and the key
        // empty: "0||CODE|text". Nothing is stored and no coupon number is used up.
        if (desfecho != QLatin1String("06000"))
            return QStringLiteral("0") + d + d + desfecho + d + QStringLiteral("Código de ativação inválido");
        // A repeated send of the same id finds its CF-e and keeps the key and number, so a retry
        // does not create a second coupon.
        FakeCFe c = s.cfes.value(id);
        if (c.chave.isEmpty()) {
            // Padded to six digits: 1 becomes "000001". The key is 31 fixed digits, these 6 and 7
            // more, 44 in all.
            const QString numero = QStringLiteral("%1").arg(s.proximoNumero++, 6, 10, QLatin1Char('0'));
            c.numero = numero;
            c.chave = QStringLiteral("3524031122233300018159000000001") + numero + QStringLiteral("1234561");
        }
        c.stat = QStringLiteral("06000");
        // `c` is a copy, so it has to be written back for the consultation, cancellation and print
        // to find it.
        s.cfes[id] = c;
        return QStringLiteral("900001") + d + c.chave + d + QStringLiteral("06000") + d + QStringLiteral("Emitido com sucesso + conteúdo notas.");
    }
    if (op == QLatin1String("consultaoffline") && r.method == QLatin1String("GET")) {
        s.consultas << r.query;
        if (Parametro(r.query, QStringLiteral("consulta")) != QLatin1String("sat"))
            return excecao(QStringLiteral("EspdManParametroException"), QStringLiteral("Consulta inválida"));
        const QString filtro = Parametro(r.query, QStringLiteral("filtro"));
        if (!filtro.startsWith(QLatin1String("idintegracao=")))
            return excecao(QStringLiteral("EspdManParametroException"), QStringLiteral("Filtro inválido"));
        // Skips the 13 characters of "idintegracao=", which, unlike the parameter names, must come
        // in lower case.
        const QString id = filtro.mid(13);
        if (!s.cfes.contains(id)) return s.nenhumRegistro;
        const FakeCFe c = s.cfes.value(id);
        // The scripted status changes this reply alone; the stored CF-e keeps its own.
        const QString stat = s.statusConsulta.value(id, c.stat);
        const QString descricao = stat == QLatin1String("07000") ? QStringLiteral("Cupom cancelado com sucesso")
                                                                 : QStringLiteral("Emitido com sucesso");
        // Eleven fields with the key first, whereas the send's reply has it second.
        return QStringList{c.chave, QStringLiteral("900001"), stat, QStringLiteral("0"), c.data, c.hora, c.numero,
                           QStringLiteral("255.00"), QStringLiteral("1"), descricao, QStringLiteral("fim")}
            .join(d);
    }
    if (op == QLatin1String("cancela") && r.method == QLatin1String("POST")) {
        const QString corpo = Corpo(r);
        s.cancelamentos << corpo;
        if (!corpo.startsWith(QLatin1String("chavenota=")))
            return excecao(QStringLiteral("EspdManParametroException"), QStringLiteral("Chave não informada"));
        const QString chave = corpo.mid(10);
        // The map is keyed by integration id, so a key is found by walking it. An unknown key ends
        // in the exception below, whatever codigoCancela says.
        for (auto it = s.cfes.begin(); it != s.cfes.end(); ++it) {
            if (it->chave != chave) continue;
            if (s.codigoCancela != QLatin1String("07000"))
                return QStringLiteral("0") + d + s.codigoCancela + d + QStringLiteral("Cupom não pode ser cancelado: prazo excedido");
            // Changes the stored CF-e through the iterator; a later consultation then reports
            // 07000 unless statusConsulta overrides it.
            it->stat = QStringLiteral("07000");
            return QStringLiteral("900002") + d + QStringLiteral("07000") + d + QStringLiteral("Cupom cancelado com sucesso");
        }
        return excecao(QStringLiteral("EspdManSATException"), QStringLiteral("CF-e não encontrado: ") + chave);
    }
    if (op == QLatin1String("imprime") && r.method == QLatin1String("GET")) {
        s.impressoes << r.query;
        const QString chave = Parametro(r.query, QStringLiteral("ChaveNota"));
        bool conhecida = false;
        // Looks at the key and not at the status, so a cancelled CF-e can be printed too.
        for (const FakeCFe& c : s.cfes) conhecida = conhecida || c.chave == chave;
        if (!conhecida) return excecao(QStringLiteral("EspdManSATException"), QStringLiteral("CF-e não encontrado: ") + chave);
        if (Parametro(r.query, QStringLiteral("Url")) == QLatin1String("1"))
            return QStringLiteral("http://127.0.0.1:%1/DorivezOZUZud/pdf/%2.pdf").arg(porta).arg(chave);
        return QStringLiteral("OK") + d + QStringLiteral("Impressão enviada");
    }
    // Also reached by a known operation with the wrong method, such as a GET of "envia".
    status = 404;
    return QStringLiteral("operação não disponível no SAT de testes");
}

} // namespace kaldo::test

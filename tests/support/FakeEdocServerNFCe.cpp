// The point-of-sale operations of the fake document server: the NFC-e send
// with its tx2 structure check, the consultation by key with the fields
// asked, resolve, discard, print, e-mail and the status in the shape the
// point of sale reads; and the same for the point-of-sale NF-e on nfe/.
#include "tests/support/FakeEdocServer.h"

#include <QRegularExpression>
#include <QUrl>

#include <algorithm>

namespace kaldo::test {

namespace {

QString Parametro(const QString& query, const QString& nome) {
    // The '=' is part of the prefix, so a name does not match a longer one that begins alike. Only
    // percent codes are decoded and a '+' is kept, which the "+and+" test in the consultation
    // depends on.
    for (const QString& p : query.split(QLatin1Char('&')))
        if (p.startsWith(nome + QLatin1Char('='), Qt::CaseInsensitive))
            return QUrl::fromPercentEncoding(p.mid(nome.size() + 1).toUtf8());
    return QString();
}

// One consultation field of a coupon.
QString Campo(const QString& campo, const QString& chave, const FakeNFCeDesfecho& x, bool resolvida, bool cancelada) {
    using T = FakeNFCeDesfecho;
    const QString c = campo.toLower();
    // A cancellation overrides only these fields; the others go on to the values of the original
    // outcome. The XML is emptied, so the XML recovery finds nothing for a cancelled coupon.
    if (cancelada) {
        if (c == QLatin1String("cstat")) return QStringLiteral("135");
        if (c == QLatin1String("xmotivo")) return QStringLiteral("Evento registrado e vinculado a NFC-e");
        if (c == QLatin1String("situacao")) return QStringLiteral("CANCELADA");
        if (c == QLatin1String("nprotcanc")) return QStringLiteral("151260000088888");
        if (c == QLatin1String("dtcancelamento")) return QStringLiteral("17/12/2026 11:20:00");
        if (c == QLatin1String("xmldestinatario")) return QString();
    }
    T::Tipo tipo = x.tipo;
    // A document in process changes only through a resolve, and then takes the outcome set for
    // after it. For other outcomes the resolve does not alter the type.
    if (tipo == T::EmProcessamento && resolvida) tipo = x.aposResolver;
    const bool autorizada = tipo == T::Autorizada || tipo == T::ForaDoPrazo;
    if (c == QLatin1String("chave")) return chave;
    // Counting from 0, the key has the series at 22 to 24 and the number at 25 to 33. Leading
    // zeros go: "000000123" reads as "123" and a series "001" as "1".
    if (c == QLatin1String("nnf")) return chave.mid(25, 9).remove(QRegularExpression(QStringLiteral("^0+")));
    if (c == QLatin1String("serie")) return chave.mid(22, 3).remove(QRegularExpression(QStringLiteral("^0+")));
    if (c == QLatin1String("envemail")) return QStringLiteral("Não");
    if (c == QLatin1String("email") || c == QLatin1String("dtcancelamento") || c == QLatin1String("nprotcanc")) return QString();
    // A denied document has a protocol but, in the next field, no authorisation date.
    if (c == QLatin1String("nprotenvio")) return autorizada || tipo == T::Denegada ? QStringLiteral("141260000054321") : QString();
    if (c == QLatin1String("dtautorizacao")) return autorizada ? QStringLiteral("17/12/2026 10:15:30") : QString();
    if (c == QLatin1String("xmldestinatario"))
        return autorizada ? QStringLiteral("<![CDATA[<nfeProc><NFe Id=\"NFe") + chave + QStringLiteral("\"/></nfeProc>]]>") : QString();
    // Outcomes with fixed replies. A type that is not listed falls through to the lines after the
    // loop and is reported as rejected, with the code and reason the test gave.
    struct { T::Tipo t; const char* cstat; const char* motivo; const char* situacao; } const tabela[] = {
        {T::Autorizada, "100", "Autorizado o uso da NF-e", "AUTORIZADA"},
        {T::ForaDoPrazo, "150", "Autorizado o uso da NF-e, autorizacao fora de prazo", "AUTORIZADA"},
        {T::Denegada, "302", "Uso Denegado: Irregularidade fiscal do destinatário", "DENEGADA"},
        {T::Duplicidade, "204", "Rejeição: duplicidade de NF-e [nRec:123]", "REJEITADA"},
        {T::Offline, "999", "999 - Documento registrado em contingência offline", "REGISTRADA"},
        {T::EmProcessamento, "103", "Lote recebido com sucesso", "RECEBIDA"},
    };
    for (const auto& t : tabela) {
        if (t.t != tipo) continue;
        if (c == QLatin1String("cstat")) return QLatin1String(t.cstat);
        // The reasons hold accented letters and need UTF-8 decoding; the codes and situations are
        // plain ASCII, so Latin-1 is enough for them.
        if (c == QLatin1String("xmotivo")) return QString::fromUtf8(t.motivo);
        // A situation set by the test replaces the table's until the document is resolved, while
        // the code and reason still come from the table.
        if (c == QLatin1String("situacao"))
            return !x.situacaoConsulta.isEmpty() && !resolvida ? x.situacaoConsulta : QLatin1String(t.situacao);
    }
    if (c == QLatin1String("cstat")) return x.codigo;
    if (c == QLatin1String("xmotivo")) return x.motivo;
    if (c == QLatin1String("situacao")) return QStringLiteral("REJEITADA");
    return QString();
}

QString Status(const FakeEdocEmpresa& e) {
    const QString situacao = QStringLiteral("107 |Serviço em Operação");
    return QStringList{QStringLiteral("[Status]"), QStringLiteral("AMBIENTE=") + e.ambiente + QStringLiteral("|"),
                       QStringLiteral("MODOATUAL=") + e.nfce.modo, QStringLiteral("NORMAL=") + situacao,
                       QStringLiteral("SCAN=") + situacao, QStringLiteral("NORMAL=") + situacao, QStringLiteral("[Estatística]")}
        .join(QStringLiteral("\r\n"));
}

} // namespace

// Checks the order of the lines and the grouping, not the meaning of the fields. Returns an empty
// text when the document is accepted, and only then writes the key; `chave` may be null when the
// caller does not need it.
QString FakeValidarTx2NFCe(const QString& texto, const QString& prefixo, QString* chave) {
    const QStringList linhas = texto.split(QStringLiteral("\r\n"));
    auto falha = [](int n, const QString& m) { return QStringLiteral("Linha %1: %2").arg(n).arg(m); };
    if (linhas.value(0) != QLatin1String("Formato=tx2")) return falha(1, QStringLiteral("esperado Formato=tx2"));
    const QString lote = linhas.value(1);
    // "NumLote=" has eight characters, so a size of 8 means an empty number. That needs its own
    // test because all_of is true for an empty range.
    if (!lote.startsWith(QLatin1String("NumLote=")) || lote.size() == 8 ||
        !std::all_of(lote.begin() + 8, lote.end(), [](QChar c) { return c.isDigit(); }))
        return falha(2, QStringLiteral("esperado NumLote=<número>"));
    if (linhas.value(2) != QLatin1String("INCLUIR")) return falha(3, QStringLiteral("esperado INCLUIR"));
    // A single text is enough to track the open group, because groups do not nest here.
    QString grupo;   // "", "ITEM", "PARTE=<nome>"
    QString k;
    bool salvo = false;
    static const QStringList depois{"ValorTroco", "ignorarmodo"};
    for (int i = 3; i < linhas.size(); ++i) {
        const QString& l = linhas[i];
        const int n = i + 1;
        // As the text is split at "\r\n", one that ends in a line break has a last empty line and
        // is refused.
        if (l.isEmpty()) return falha(n, QStringLiteral("linha vazia"));
        for (QChar c : l)
            if (c.category() == QChar::Other_Control) return falha(n, QStringLiteral("caractere de controle"));
        const qsizetype p = l.indexOf(QLatin1Char('='));
        // Without '=' the name is the whole line, which is how a command such as SALVAR appears in
        // the messages.
        const QString nome = p > 0 ? l.left(p) : l;
        // Tested before the commands, so a second SALVAR or an item after the first one is refused
        // as well.
        if (salvo) {
            if (p <= 0 || !depois.contains(nome)) return falha(n, QStringLiteral("linha depois de SALVAR: ") + nome);
            if (nome == QLatin1String("ignorarmodo") && l != QLatin1String("ignorarmodo=true"))
                return falha(n, QStringLiteral("ignorarmodo sem true"));
            continue;
        }
        if (l == QLatin1String("SALVAR")) {
            if (!grupo.isEmpty()) return falha(n, QStringLiteral("SALVAR com grupo aberto"));
            // `k` is filled only by an accepted ID_A03, so this catches a document that never
            // brought one.
            if (k.size() != 44) return falha(n, QStringLiteral("documento sem ID_A03 válido"));
            salvo = true;
            continue;
        }
        if (l == QLatin1String("INCLUIRITEM") || l.startsWith(QLatin1String("INCLUIRPARTE="))) {
            if (!grupo.isEmpty()) return falha(n, QStringLiteral("grupo dentro de grupo"));
            // "INCLUIRPARTE=" has 13 characters: "INCLUIRPARTE=X" is kept as "PARTE=X". The name
            // stays in it so that the closing line can be matched to the same part.
            grupo = l == QLatin1String("INCLUIRITEM") ? QStringLiteral("ITEM") : QStringLiteral("PARTE=") + l.mid(13);
            continue;
        }
        if (l == QLatin1String("SALVARITEM") || l.startsWith(QLatin1String("SALVARPARTE="))) {
            const QString g = l == QLatin1String("SALVARITEM") ? QStringLiteral("ITEM") : QStringLiteral("PARTE=") + l.mid(12);
            // This covers a close with nothing open, a part closed under another name, and an item
            // closed as a part, since each leaves the two texts different.
            if (grupo != g) return falha(n, QStringLiteral("grupo fechado fora de ordem"));
            grupo.clear();
            continue;
        }
        if (p <= 0) return falha(n, QStringLiteral("esperado nome=valor"));
        if (nome.contains(QLatin1Char(' '))) return falha(n, QStringLiteral("nome de campo com espaço"));
        // ValorTroco and ignorarmodo belong after SALVAR, so they are refused before it, inside a
        // group or not.
        if (depois.contains(nome)) return falha(n, QStringLiteral("opção antes de SALVAR: ") + nome);
        // Only the document level counts: the same name inside an item or a part is taken as an
        // ordinary field.
        if (grupo.isEmpty() && nome == QLatin1String("ID_A03")) {
            const QString v = l.mid(p + 1);
            // The prefix depends on the kind of document and its case matters. A key sent with
            // "NFCE" does not pass where "NFE" is expected, because the third letters differ.
            if (!v.startsWith(prefixo)) return falha(n, QStringLiteral("ID_A03 sem o prefixo ") + prefixo);
            k = v.mid(prefixo.size());
            if (k.size() != 44 || !std::all_of(k.begin(), k.end(), [](QChar c) { return c.isDigit(); }))
                return falha(n, QStringLiteral("chave de acesso inválida"));
        }
    }
    if (!salvo) return falha(static_cast<int>(linhas.size()), QStringLiteral("documento sem SALVAR"));
    if (chave) *chave = k;
    return QString();
}

QString FakeResponderNFCe(const FakeEdocRequest& r, FakeEdocEmpresa& e, const QString& tipo, const QString& op, int& status,
                          int porta) {
    const QString d = e.delimitador;
    FakeNFCeEstado& s = e.nfce;
    const bool nfe = tipo == QLatin1String("nfe");
    auto excecao = [&](const QString& classe, const QString& texto) {
        return QStringLiteral("EXCEPTION") + d + classe + d + texto;
    };
    // On nfe/ only what belongs to the point of sale: its send order, its view
    // and the keys it brought.
    if (op == QLatin1String("envia") && r.method == QLatin1String("POST")) {
        const QString texto = r.Base64Field(QStringLiteral("arquivo"));
        // Another kind of nfe send gets a null reply and is not logged, so it leaves no trace in
        // the point-of-sale state.
        if (nfe && !texto.startsWith(QLatin1String("Formato=tx2\r\nNumLote="))) return QString();
        s.tx2 << texto;
        QString chave;
        const QString falha = FakeValidarTx2NFCe(texto, nfe ? QStringLiteral("NFE") : QStringLiteral("NFCE"), &chave);
        if (!falha.isEmpty()) return excecao(QStringLiteral("EspdManTx2Exception"), falha);
        // A key without a configured outcome gets a default one.
        const FakeNFCeDesfecho x = s.desfechos.value(chave);
        // A failed send does not register the key, so a later consultation finds nothing, while
        // the text stays logged in `tx2`.
        if (!x.falhaEnvia.isEmpty()) return excecao(x.falhaEnvia, x.textoFalha);
        s.chaves.insert(chave);
        // Sending again undoes an earlier resolve, so a document in process is in process once
        // more.
        s.resolvidas.remove(chave);
        return QStringLiteral("OK") + d + QStringLiteral("Lote recebido");
    }
    QString chave;
    // Drops the six characters of "chave=" and cuts at the first '+':
    // "chave=351+and+situacao=AUTORIZADA" gives "351".
    if (op == QLatin1String("consulta")) chave = Parametro(r.query, QStringLiteral("Filtro")).mid(6).section(QLatin1Char('+'), 0, 0);
    else if (op == QLatin1String("cancela")) chave = r.Field(QStringLiteral("ChaveNota"));
    else if (op == QLatin1String("imprime")) chave = Parametro(r.query, QStringLiteral("chavenota"));
    else if (op == QLatin1String("pdf")) chave = Parametro(r.query, QStringLiteral("chave"));
    else if (op == QLatin1String("resolve") || op == QLatin1String("descarta")) chave = r.Base64Field(QStringLiteral("chaveNota"));
    if (nfe) {
        // On nfe/ a key counts when it was sent or has a configured outcome, so a document whose
        // send was made to fail can still be asked about. Operations that set no key, such as
        // status, leave it empty and normally end here.
        if (!s.chaves.contains(chave) && !s.desfechos.contains(chave)) return QString();
        if (op == QLatin1String("consulta") && Parametro(r.query, QStringLiteral("Visao")) != QLatin1String("TspdNFe"))
            return QString();
    }
    if (op == QLatin1String("status") && r.method == QLatin1String("GET")) return Status(e);
    if (op == QLatin1String("consulta") && r.method == QLatin1String("GET")) {
        // Logged before the checks, so a refused query can be examined too.
        s.consultas << r.query;
        const QString visao = nfe ? QStringLiteral("TspdNFe") : QStringLiteral("TspdNFCe");
        if (Parametro(r.query, QStringLiteral("Visao")) != visao)
            return excecao(QStringLiteral("EspdManParametroException"), QStringLiteral("Visão inválida"));
        if (!Parametro(r.query, QStringLiteral("Filtro")).startsWith(QLatin1String("chave=")))
            return excecao(QStringLiteral("EspdManParametroException"), QStringLiteral("Filtro desconhecido"));
        // By key the latest record: one line at most.
        if (Parametro(r.query, QStringLiteral("Ordem")) != QLatin1String("handle desc") &&
            Parametro(r.query, QStringLiteral("limite")) != QLatin1String("1"))
            return excecao(QStringLiteral("EspdManParametroException"), QStringLiteral("Consulta sem ordem nem limite"));
        // A key that was not sent, or was discarded since, gives an empty reply rather than an
        // exception.
        if (!s.chaves.contains(chave)) return QString(QLatin1String(""));
        QStringList v;
        const FakeNFCeDesfecho x = s.desfechos.value(chave);
        const bool cancelada = s.canceladas.contains(chave);
        const QString filtro = Parametro(r.query, QStringLiteral("Filtro"));
        // The XML recovery asks for the authorised record only; the server
        // wraps the XML with its line-delimiter marker.
        if (filtro.endsWith(QLatin1String("+and+situacao=AUTORIZADA"))) {
            if (Parametro(r.query, QStringLiteral("Campos")) != QLatin1String("xmldestinatario"))
                return excecao(QStringLiteral("EspdManParametroException"), QStringLiteral("Campos inválidos"));
            const QString xml = Campo(QStringLiteral("xmldestinatario"), chave, x, s.resolvidas.contains(chave), cancelada);
            // A document that is not authorised, or was cancelled, has no XML, and then the marker
            // is left out too.
            return xml.isEmpty() ? QString(QLatin1String("")) : xml + QStringLiteral("\\\\linedelimiter]]>");
        }
        // One value per field asked, in the same order. An unknown field gives an empty value and
        // not an error, so the positions of the others hold.
        for (const QString& c : Parametro(r.query, QStringLiteral("Campos")).split(QLatin1Char(',')))
            v << Campo(c, chave, x, s.resolvidas.contains(chave), cancelada);
        return v.join(d);
    }
    if (op == QLatin1String("resolve") && r.method == QLatin1String("POST")) {
        s.pedidosResolve << chave;
        const FakeNFCeDesfecho x = s.desfechos.value(chave);
        // The configured failure comes before the check of the key, so it also applies to a
        // document that was not sent. Either refusal leaves the document unresolved.
        if (!x.falhaResolve.isEmpty()) return excecao(x.falhaResolve, x.textoFalha);
        if (!s.chaves.contains(chave))
            return excecao(QStringLiteral("EspdManNFCeHandleNotFoundException"), QStringLiteral("Handle não encontrado: ") + chave);
        s.resolvidas.insert(chave);
        return QStringLiteral("OK") + d + QStringLiteral("Documento resolvido com êxito");
    }
    if (op == QLatin1String("descarta") && r.method == QLatin1String("POST")) {
        s.descartes << chave;
        // A simulated failure returns before the removal, so the document is still there
        // afterwards.
        if (!s.desfechos.value(chave).falhaDescarta.isEmpty())
            return excecao(s.desfechos.value(chave).falhaDescarta, QStringLiteral("Falha simulada no descarte"));
        // The removal doubles as the test for the key, so discarding the same document twice fails
        // the second time.
        if (!s.chaves.remove(chave))
            return excecao(QStringLiteral("EspdManNFCeHandleNotFoundException"), QStringLiteral("Handle não encontrado: ") + chave);
        return QStringLiteral("OK") + d + QStringLiteral("Documento descartado");
    }
    if (op == QLatin1String("imprime") && r.method == QLatin1String("GET")) {
        s.impressoes << r.query;
        if (!s.chaves.contains(chave)) return excecao(QStringLiteral("EspdManNFCeException"), QStringLiteral("Documento não encontrado"));
        // The address leads back to this server, to the "pdf" operation below, which reads the key
        // from the `chave` parameter. The two must be changed together.
        if (Parametro(r.query, QStringLiteral("url")) == QLatin1String("1"))
            return QStringLiteral("http://127.0.0.1:%1/DorivezOZUZud/%2/pdf?chave=%3").arg(porta).arg(tipo, chave);
        return QStringLiteral("OK") + d + QStringLiteral("Impressão enviada");
    }
    if (op == QLatin1String("pdf") && r.method == QLatin1String("GET")) {
        if (!s.chaves.contains(chave)) {
            // The only place here that sets the status; otherwise it stays as the caller passed
            // it.
            status = 404;
            return QStringLiteral("não encontrado");
        }
        return QStringLiteral("%PDF-1.4\n% fake ") + chave + QStringLiteral("\n%%EOF\n");
    }
    if (op == QLatin1String("cancela") && r.method == QLatin1String("POST")) {
        // Plain pairs: the key and the justification as the first line carried them.
        s.cancelamentos << chave + QLatin1Char('|') + r.Field(QStringLiteral("Justificativa"));
        // The request is logged above even when it is refused by this or a later check.
        if (!s.chaves.contains(chave))
            return excecao(QStringLiteral("EspdManNFCeHandleNotFoundException"), QStringLiteral("Handle não encontrado: ") + chave);
        if (r.Field(QStringLiteral("CNPJ")) != e.cnpj || r.Field(QStringLiteral("Grupo")) != e.grupo)
            return excecao(QStringLiteral("EspdManParametroException"), QStringLiteral("CNPJ ou grupo inválido"));
        const FakeNFCeDesfecho x = s.desfechos.value(chave);
        if (x.cancela == FakeNFCeDesfecho::Cancela::Excecao)
            return excecao(QStringLiteral("EspdManCancelamentoException"),
                           QStringLiteral("Rejeição: Prazo de Cancelamento superior ao previsto na Legislação"));
        // The second way to refuse: no exception but an ordinary three-field reply, with an empty
        // protocol and code 218. The document is not marked as cancelled in either case.
        if (x.cancela == FakeNFCeDesfecho::Cancela::Recusar)
            return QString() + d + QStringLiteral("218") + d + QStringLiteral("Rejeição: NFC-e já está cancelada na base de dados da SEFAZ");
        // From here on the consultation reports the document as cancelled, through the overrides
        // in Campo.
        s.canceladas.insert(chave);
        return x.protocoloCancela + d + QStringLiteral("135") + d + QStringLiteral("Evento registrado e vinculado a NFC-e");
    }
    if (op == QLatin1String("inutiliza") && r.method == QLatin1String("POST")) {
        QStringList v;
        // The order is fixed and a missing field leaves an empty place, so a logged entry always
        // has six parts between the bars.
        for (const char* c : {"Ano", "Serie", "NFIni", "NFFin", "CNPJ", "Justificativa"}) v << r.Field(QLatin1String(c));
        s.inutilizacoes << v.join(QLatin1Char('|'));
        // Only 102 is answered as accepted. Another configured code is sent back as it is, with an
        // empty protocol and the rejection text.
        if (s.codigoInutilizacao == QLatin1String("102"))
            return QStringLiteral("151260000077777") + d + QStringLiteral("102") + d + QStringLiteral("Inutilizacao de numero homologado");
        return QString() + d + s.codigoInutilizacao + d + QStringLiteral("Rejeição: Um número da faixa já foi utilizado");
    }
    // The consumer-document mode: plain (reachability) and its switch (Base64).
    if (!nfe && op == QLatin1String("modo") && r.method == QLatin1String("GET")) {
        if (r.query.isEmpty()) return QStringLiteral("MODOATUAL=") + s.modo;
        if (r.query.startsWith(QLatin1String("modo="))) {
            // Percent codes are undone first, since the Base64 signs '=', '+' and '/' may arrive
            // escaped; the result is then decoded. The mode is stored as it comes, without
            // checking it against a list, and shows up in the status reply and in the plain query
            // above.
            const QString m = QString::fromUtf8(QByteArray::fromBase64(QUrl::fromPercentEncoding(r.query.mid(5).toUtf8()).toUtf8()));
            s.modos << m;
            s.modo = m;
            return QStringLiteral("OK") + d + QStringLiteral("Modo alterado");
        }
    }
    if (op == QLatin1String("email") && r.method == QLatin1String("POST")) {
        s.emails << QString::fromUtf8(r.body);
        // A reply set by the test replaces the usual one, after the request has been logged.
        if (!s.respostaEmail.isEmpty()) return s.respostaEmail;
        return QStringLiteral("Email enviado com sucesso");
    }
    // No operation matched, or it came with another method.
    return QString();
}

} // namespace kaldo::test

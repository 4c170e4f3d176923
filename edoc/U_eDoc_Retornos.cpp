/*
 * Turns the document server's text replies into structs and strings by cutting them at delimiters
 * or at known key words. A consultation line is consumed from left to right by Cortar, then
 * LerLinhaConsulta maps the situation word to a letter, and what follows the fields may go through
 * XmlDaResposta. The three status readers share one pattern: drop the text up to a key, copy up to
 * the next key, clean the copy. Nothing here keeps state between calls, and a missing key or
 * delimiter mostly gives an empty value, while a short consultation line raises an Exception.
 */
#include "edoc/U_eDoc_Retornos.h"

#include "platform/sys/SysUtils.h"

namespace kaldo {

using namespace vcl;

namespace {

// The fields of a consultation line in order; every one up to the number
// ends with the delimiter.
const char* const kCamposConsulta[] = {"protocolo", "chave de acesso", "código de retorno", "motivo", "situação",
                                       "e-mail enviado", "e-mail", "data de cancelamento", "data de autorização",
                                       "número", "série"};

// The text up to the next delimiter, removed with it. `resto`: with no
// delimiter left the field takes the rest; otherwise the line ends too soon,
// and the refusal names the field that is missing (the one after `campo`).
QString Cortar(QString& linha, const QString& d, bool resto, int campo = -1) {
    // An empty delimiter counts as not found, because indexOf would match it at 0 and cut empty
    // fields without ever shortening the line.
    const qsizetype p = d.isEmpty() ? -1 : linha.indexOf(d);
    if (p < 0) {
        // `campo` is the zero-based index of the field being cut. With campo = 0 and no delimiter
        // left, "protocolo" ran to the end, so the message names "chave de acesso", the 2º.
        if (!resto)
            throw Exception(QStringLiteral("A linha de retorno tem menos campos que os solicitados (falta o campo %1, o %2º).")
                                .arg(QString::fromUtf8(kCamposConsulta[campo + 1]))
                                .arg(campo + 2));
        QString r = linha;
        // The emptied line makes any later optional cut return an empty string instead of
        // repeating this field.
        linha.clear();
        return r;
    }
    QString r = linha.left(p);
    linha.remove(0, p + d.size());
    return r;
}

// Separators become blanks before the trim, so those at either end vanish with it: "Normal | "
// gives "Normal".
QString Limpa(QString s) {
    s.replace(QLatin1Char('|'), QLatin1Char(' ')).replace(QLatin1Char(';'), QLatin1Char(' '));
    return s.trimmed();
}

// Delphi's Delete(t, 1, Pos(chave, t) + n).
void RemoveAte(QString& t, const QString& chave, qsizetype n) {
    // Pos counts from 1, hence p + 1. "AMBIENTE=" has 9 characters, so n = 8 removes exactly
    // through the key. A missing key still costs n characters, as Pos would be 0.
    const qsizetype p = t.indexOf(chave);
    t.remove(0, (p >= 0 ? p + 1 : 0) + n);
}

// Delphi's Copy(t, 1, Pos(chave, t) - 1): empty when the key is missing.
QString CopiaAte(const QString& t, const QString& chave) {
    // The text itself is not shortened, so the key is still there for the removal that follows.
    const qsizetype p = t.indexOf(chave);
    return p >= 0 ? t.left(p) : QString();
}

} // namespace

QStringList LinhasResposta(const QString& resposta) {
    QStringList out;
    for (QString l : resposta.split(QLatin1Char('\n'))) {
        if (l.endsWith(QLatin1Char('\r'))) l.chop(1);
        if (!l.trimmed().isEmpty()) out << l;
    }
    return out;
}

bool RespostaComExcecao(const QString& retorno) {
    return retorno.toUpper().contains(QLatin1String("EXCEPTION"));
}

// "x|EErro|texto" gives "EErro texto". With a single delimiter, or none, the class stays empty and
// the result starts with a blank.
QString MensagemExcecao(const QString& retorno, const QString& d) {
    QString r = retorno;
    qsizetype p = d.isEmpty() ? -1 : r.indexOf(d);
    if (p >= 0) r.remove(0, p + d.size());
    p = d.isEmpty() ? -1 : r.indexOf(d);
    QString classe;
    if (p >= 0) {
        classe = r.left(p);
        r.remove(0, p + d.size());
    }
    return classe + QLatin1Char(' ') + r;
}

QString MensagemModo(const QString& retorno, const QString& d) {
    const qsizetype p = d.isEmpty() ? -1 : retorno.indexOf(d);
    return (p >= 0 ? retorno.mid(p + d.size()) : retorno).trimmed();
}

QString ChaveLinhaConsulta(const QString& linha, const QString& d) {
    const qsizetype p1 = d.isEmpty() ? -1 : linha.indexOf(d);
    // The key must be closed by a second delimiter. In "123|ABC|100" p1 is 3 and p2 is 7, so 3
    // characters are taken from position 4; "123|ABC" gives an empty string.
    const qsizetype p2 = p1 < 0 ? -1 : linha.indexOf(d, p1 + d.size());
    if (p2 < 0) return QString();
    return linha.mid(p1 + d.size(), p2 - p1 - d.size());
}

// Fields not assigned here, such as id_documento and descricaoSituacao, keep the values the caller
// passed in.
void LerLinhaConsulta(const QString& linhaOriginal, const QString& d, TAbaConsulta aba, TRetornoManager& destino) {
    // Read into a copy: a refused line leaves nothing of itself behind.
    TRetornoManager retorno = destino;
    QString linha = linhaOriginal;
    retorno.retorno_completo = linhaOriginal;
    // Each cut shortens `linha`, so the order of these calls is the field order of the reply, and
    // the last argument must match the field's index in kCamposConsulta.
    retorno.protocolo = Cortar(linha, d, false, 0);
    retorno.chaveAcesso = Cortar(linha, d, false, 1);
    const QString& chave = retorno.chaveAcesso;
    retorno.digitoChaveAcesso = chave.right(1);
    // Positions count from 0 in the 44-digit access key: 20 and 21 hold the model, 34 the emission
    // form. A shorter key gives empty values here, not an error.
    retorno.formaEmissao = chave.mid(34, 1);
    retorno.modeloDocumento = chave.mid(20, 2);
    // The search needs the whole line, since the reason that may hold " EPEC " is still uncut and
    // `linha` has already lost its first fields.
    retorno.EPEC = retorno.modeloDocumento == QLatin1String("55") &&
                   (linhaOriginal.contains(QLatin1String(" EPEC ")) || retorno.formaEmissao == QLatin1String("4"));
    retorno.codigoRetorno = Cortar(linha, d, false, 2);
    retorno.descricaoRetorno = Cortar(linha, d, false, 3);
    retorno.situacao = Cortar(linha, d, false, 4);
    retorno.eMailEnviado = Cortar(linha, d, false, 5);
    retorno.destinatariosEmail = Cortar(linha, d, false, 6);
    retorno.dataCancelamento = Cortar(linha, d, false, 7);
    retorno.dataAutorizacao = Cortar(linha, d, false, 8);
    // Last cut that demands a delimiter, so an accepted line holds at least ten of them.
    retorno.numero_documento = Cortar(linha, d, false, 9);
    // From here on fields are optional: a line that ends early leaves them empty.
    retorno.serie_documento = Cortar(linha, d, true);
    retorno.protocoloCancelamento = Cortar(linha, d, true);
    if (aba == TAbaConsulta::MDFe) {
        retorno.dataEncerramento = Cortar(linha, d, true);
        retorno.protocoloEncerramento = Cortar(linha, d, true);
    } else if (!linha.trimmed().isEmpty()) {
        retorno.xmlDestinatario =
            XmlDaResposta(linha, aba == TAbaConsulta::CTe ? QStringLiteral("</cteProc>") : QStringLiteral("</nfeProc>"));
    }

    // The word is copied first because retorno.situacao is overwritten below. A word that matches
    // no case stays as it came, not as a letter.
    const QString S = retorno.situacao.toUpper();
    const QString M = retorno.descricaoRetorno.toUpper();
    const auto tem = [&M](const char* t) { return M.contains(QLatin1String(t)); };
    const bool autorizado = tem("AUTORIZADO");
    if (S == QLatin1String("ENCERRADA")) retorno.situacao = QStringLiteral("E");
    else if (S == QLatin1String("AUTORIZADA")) retorno.situacao = QStringLiteral("A");
    else if (S == QLatin1String("CANCELADA")) retorno.situacao = QStringLiteral("C");
    else if (S == QLatin1String("DENEGADA")) retorno.situacao = QStringLiteral("G");
    else if (S == QLatin1String("REJEITADA") || S == QLatin1String("INUTILIZADA")) {
        // A rejection whose reason says the document is authorised, or one of an EPEC note,
        // becomes "P" (processing) rather than "D".
        if (!autorizado && !retorno.EPEC) retorno.situacao = QStringLiteral("D");
        else if (S == QLatin1String("REJEITADA")) retorno.situacao = QStringLiteral("P");
    } else if (S == QLatin1String("RECEBIDA") && (autorizado || retorno.EPEC))
        retorno.situacao = QStringLiteral("P");
    // Runs after the chain above and overrides its letter: "REJEITADA" with "DUPLICIDADE" in the
    // reason is first "D", then "P".
    if (tem("INDEVIDO") || tem("EXISTE CT-E JA AUTORIZADO") || tem("LOTE EM PROCESSAMENTO") || tem("DUPLICIDADE"))
        retorno.situacao = QStringLiteral("P");
    else if (tem("POSTERIOR A DATA/HORA") && aba == TAbaConsulta::MDFe)
        retorno.situacao = QStringLiteral("P");
    destino = retorno;
}

TStatusServico LerStatusNFe(const QString& retornoOriginal) {
    QString t = retornoOriginal;
    // Line breaks become blanks, so one that stands before a key is trimmed off the value.
    t.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    t = t.trimmed();
    TStatusServico s;
    RemoveAte(t, QStringLiteral("AMBIENTE="), 8);
    s.ambiente = Limpa(CopiaAte(t, QStringLiteral("MODOATUAL")));
    RemoveAte(t, QStringLiteral("MODOATUAL="), 9);
    s.modo = Limpa(CopiaAte(t, QStringLiteral("SCAN=")));
    // "SCAN=" has 5 characters and RemoveAte takes 1 + 8, so four characters after the key are
    // dropped too. "NORMAL=" with 10 also drops four.
    RemoveAte(t, QStringLiteral("SCAN="), 8);
    s.scan = Limpa(CopiaAte(t, QStringLiteral("NORMAL=")));
    RemoveAte(t, QStringLiteral("NORMAL="), 10);
    // Without the closing "[Estatística]" marker the value is empty, even if text follows the key.
    s.sefaz = Limpa(CopiaAte(t, QStringLiteral("[Estatística]")));
    return s;
}

TStatusNFCe LerStatusNFCe(const QString& retornoOriginal, TStatusNFCe status) {
    QString t = retornoOriginal;
    t.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    t = t.trimmed();
    auto remove = [&t](const QString& chave, qsizetype extra, qsizetype semChave) {
        const qsizetype p = t.indexOf(chave);
        // `semChave` is what goes when the key is missing, one less than the key's length plus
        // `extra`: for "SCAN=", 5 + 13 = 18 against 17.
        t.remove(0, p >= 0 ? p + chave.size() + extra : semChave);
    };
    remove(QStringLiteral("AMBIENTE="), 0, 8);
    status.Ambiente = Limpa(CopiaAte(t, QStringLiteral("MODOATUAL")));
    remove(QStringLiteral("MODOATUAL="), 0, 9);
    const QString modo = Limpa(CopiaAte(t, QStringLiteral("SCAN=")));
    // Compared with exact case. An unlisted word leaves the Modo passed in through `status`, 0 by
    // default.
    if (modo == QLatin1String("Normal")) status.Modo = 0;
    else if (modo == QLatin1String("FSDA") || modo == QLatin1String("FS")) status.Modo = 1;
    else if (modo == QLatin1String("DPEC")) status.Modo = 2;
    else if (modo == QLatin1String("SCAN")) status.Modo = 3;
    else if (modo == QLatin1String("SVCAN") || modo == QLatin1String("EPEC")) status.Modo = 4;
    else if (modo == QLatin1String("SVCRS")) status.Modo = 5;
    remove(QStringLiteral("SCAN="), 13, 17);
    status.SitScan = Limpa(CopiaAte(t, QStringLiteral("NORMAL=")));
    remove(QStringLiteral("NORMAL="), 13, 19);
    status.SitSefaz = Limpa(CopiaAte(t, QStringLiteral("[Estatística]")));
    return status;
}

TStatusCTe LerStatusCTe(const QString& retorno) {
    QString t = retorno;
    auto depoisDe = [&t](const QString& chave, qsizetype extra) {
        const qsizetype p = t.indexOf(chave);
        // A missing key removes nothing here, so the following reads go on from the same place.
        if (p >= 0) t.remove(0, p + chave.size() + extra);
    };
    TStatusCTe s;
    depoisDe(QStringLiteral("AMBIENTE="), 0);
    s.ambiente = Limpa(CopiaAte(t, QStringLiteral("MODOATUAL")));
    depoisDe(QStringLiteral("MODOATUAL="), 0);
    // Only ten characters are looked at, which keeps the "NORMAL=" key further on from being taken
    // for the mode. "svcrs | SC" gives index 2.
    const QString inicio = t.left(10).toUpper();
    static const char* const modos[] = {"NORMAL", "FSDA", "SVCRS", "SVCSP"};
    for (int i = 0; i < 4; ++i)
        if (inicio.contains(QLatin1String(modos[i]))) {
            s.modo = i;
            break;
        }
    depoisDe(QStringLiteral("SCAN="), 4);
    s.scan = Limpa(CopiaAte(t, QStringLiteral("NORMAL=")));
    depoisDe(QStringLiteral("NORMAL="), 4);
    s.sefaz = Limpa(CopiaAte(t, QStringLiteral("[Estatística]")));
    return s;
}

// Searched without changing case: an upper-cased copy ("ß" becomes "SS")
// can be longer than the reply, and its positions then miss the reply's.
QString AvisoCertificadoVencido(const QString& retorno) {
    const qsizetype p = retorno.indexOf(QLatin1String("CERTIFICADO VENCIDO EM"), 0, Qt::CaseInsensitive);
    // The phrase takes 22 of the 43 characters; a reply that ends sooner gives just what is left.
    return p >= 0 ? retorno.mid(p, 43) : QString();
}

std::optional<QString> AmbienteContingenciaCTe(const QString& retorno) {
    if (!retorno.toUpper().contains(QLatin1String("MODOOPERACAO=FSDA"))) return std::nullopt;
    const qsizetype p = retorno.indexOf(QLatin1String("AMBIENTE="), 0, Qt::CaseInsensitive);
    // 9 is the length of "AMBIENTE=". An empty string still means FS-DA is on, so callers must
    // tell it apart from nullopt.
    return p >= 0 ? retorno.mid(p + 9, 1) : QString();
}

QString NumeroAutomaticoResposta(const QString& retorno) {
    // name=value lines; names compare without case, as a string list's Values.
    for (QString linha : retorno.split(QLatin1Char('\n'))) {
        if (linha.endsWith(QLatin1Char('\r'))) linha.chop(1);
        const qsizetype p = linha.indexOf(QLatin1Char('='));
        // The first matching line wins and is split at its first "=", so a value may hold more of
        // them: "NumeroAutomatico=a=b" gives "a=b". Blanks around the name prevent a match.
        if (p > 0 && linha.left(p).compare(QLatin1String("NumeroAutomatico"), Qt::CaseInsensitive) == 0)
            return linha.mid(p + 1);
    }
    return QString();
}

QString XmlDaResposta(const QString& retorno, const QString& fim) {
    // A text of nine characters or fewer gives an empty result.
    QString xml = retorno.mid(9);
    const qsizetype p = xml.indexOf(fim);
    if (p >= 0) xml = xml.left(p + fim.size());
    return xml;
}

} // namespace kaldo

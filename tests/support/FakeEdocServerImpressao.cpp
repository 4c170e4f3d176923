// The fake document server's print requests of every kind (nfe, nfse, cte,
// mdfe "imprime"): printed at its printer, or answered with the address of a
// small PDF of the document that the fake itself serves.
#include "tests/support/FakeEdocServerNFSe.h"

#include <QUrl>

namespace kaldo::test {

namespace {

// The value of a query key, the key matched without regard to case.
QString Parametro(const QString& query, const QString& nome) {
    for (const QString& p : query.split(QLatin1Char('&'))) {
        const int i = p.indexOf(QLatin1Char('='));
        // The first match wins, and `i > 0` skips a pair with an empty name. The value is
        // percent-decoded but a '+' stays a '+', which the Base64 printer name below relies on.
        if (i > 0 && p.left(i).compare(nome, Qt::CaseInsensitive) == 0)
            return QUrl::fromPercentEncoding(p.mid(i + 1).toUtf8());
    }
    return QString();
}

} // namespace

QByteArray FakePdf(const QString& texto) {
    QByteArray t = texto.toLatin1();
    // Backslashes go first: done last, they would double the ones just put before the parentheses.
    // "(a)" ends as "\(a\)", so the text cannot close the PDF string early.
    t.replace('\\', "\\\\").replace('(', "\\(").replace(')', "\\)");
    const QByteArray conteudo = "BT /F1 12 Tf 72 770 Td (" + t + ") Tj ET";
    // Object numbers are list positions plus one, and the texts refer to each other by them ("4 0
    // R" is the stream, "5 0 R" the font), so reordering or inserting an entry means renumbering
    // the references.
    const QList<QByteArray> objetos = {
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Contents 4 0 R /Resources << /Font << /F1 5 0 R >> >> >>",
        "<< /Length " + QByteArray::number(conteudo.size()) + " >>\nstream\n" + conteudo + "\nendstream",
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>"};
    QByteArray pdf = "%PDF-1.4\n";
    QList<qsizetype> posicoes;
    for (int i = 0; i < objetos.size(); ++i) {
        // The offset must be taken before the object is appended, since the xref table points at
        // its first byte.
        posicoes << pdf.size();
        pdf += QByteArray::number(i + 1) + " 0 obj\n" + objetos[i] + "\nendobj\n";
    }
    const qsizetype xref = pdf.size();
    // The count includes the free entry 0, so five objects give "0 6" here and /Size 6 in the
    // trailer.
    pdf += "xref\n0 " + QByteArray::number(objetos.size() + 1) + "\n0000000000 65535 f \n";
    // An xref entry must be exactly 20 bytes, and the blank before the newline is part of that
    // length.
    for (qsizetype p : posicoes) pdf += QByteArray::number(p).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<< /Size " + QByteArray::number(objetos.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
           QByteArray::number(xref) + "\n%%EOF\n";
    return pdf;
}

QString FakeResponderImpressao(const FakeEdocRequest& r, FakeEdocEmpresa& e, const QString& tipo, const QString& op, int porta) {
    const QString d = e.delimitador;
    if (op == QLatin1String("modo") && tipo == QLatin1String("nfe") && r.query.startsWith(QLatin1String("ImprimirUnidadeTributada="))) {
        e.imprimirUnidadeTributada = r.query.mid(25);
        if (e.imprimirUnidadeTributada != QLatin1String("0") && e.imprimirUnidadeTributada != QLatin1String("1"))
            return QStringLiteral("EXCEPTION") + d + QStringLiteral("EspdManParametroException") + d +
                   QStringLiteral("Valor inválido");
        return QStringLiteral("OK");
    }
    if (op != QLatin1String("imprime") || r.method != QLatin1String("GET")) return QString();
    // Logged before the refusal below, so refused requests also show up in `impressoes`.
    e.impressoes << tipo + QLatin1Char('|') + r.query;
    const QString chave = Parametro(r.query, QStringLiteral("ChaveNota"));
    const QString documento = tipo == QLatin1String("nfse") ? Parametro(r.query, QStringLiteral("NumRPS")) : chave;
    if (e.impressaoRecusada.contains(documento) || documento.isEmpty())
        return QStringLiteral("EXCEPTION") + d + QStringLiteral("EspdManImpressaoException") + d +
               QStringLiteral("Documento não encontrado: ") + documento;
    if (Parametro(r.query, QStringLiteral("Url")) == QLatin1String("1") && !e.enderecoImpressao.isEmpty())
        return QString(e.enderecoImpressao).replace(QStringLiteral("%porta%"), QString::number(porta));
    if (Parametro(r.query, QStringLiteral("Url")) == QLatin1String("1"))
        return QStringLiteral("http://127.0.0.1:") + QString::number(porta) + QStringLiteral("/DorivezOZUZud/pdf/") + tipo +
               QLatin1Char('_') + documento + QStringLiteral(".pdf");
    // The printer name comes as Base64 inside the percent-encoded query; when it is missing or
    // empty the reply names the default printer.
    const QString impressora = QString::fromUtf8(QByteArray::fromBase64(Parametro(r.query, QStringLiteral("Impressora")).toLatin1()));
    return QStringLiteral("OK") + d + QStringLiteral("Documento enviado para a impressora ") +
           (impressora.isEmpty() ? QStringLiteral("padrão") : impressora);
}

} // namespace kaldo::test

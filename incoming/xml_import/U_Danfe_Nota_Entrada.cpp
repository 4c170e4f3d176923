/*
 * Gets the PDF of an access key from the document server and opens it on the desktop. A first
 * request returns the address of the PDF and a second downloads it. The key is checked before the
 * first request and the content after the download, so a refused key causes no traffic.
 */
#include "incoming/xml_import/U_Danfe_Nota_Entrada.h"

#include "platform/net/Download.h"
#include "platform/net/IdHTTP.h"
#include "platform/sys/Shell.h"
#include "platform/sys/SysUtils.h"

#include <QFile>
#include <QRegularExpression>
#include <QUrl>

namespace kaldo {

using namespace vcl;

std::function<TClienteDocumentos()>& ClienteDocumentosLista() {
    static std::function<TClienteDocumentos()> cliente;
    return cliente;
}

QString MostraDanfeNotaEntrada(TIdHTTP& http, const QString& servidor, const QString& chave) {
    static const QRegularExpression k44(QStringLiteral("^[0-9]{44}$"));
    if (!k44.match(chave).hasMatch()) throw Exception(QStringLiteral("Chave de acesso inválida: ") + chave);
    QString base = servidor;
    while (base.endsWith(QLatin1Char('/'))) base.chop(1);
    const QString pedido = base + QStringLiteral("/DorivezOZUZud/nfe/imprime?ChaveNota=") +
                           QString::fromLatin1(QUrl::toPercentEncoding(chave)) + QStringLiteral("&Url=1");
    // The reply is either the address or a text beginning EXCEPTION, which becomes the error
    // message.
    const QString endereco = http.Get(pedido).trimmed();
    if (endereco.startsWith(QLatin1String("EXCEPTION"))) throw Exception(endereco);
    // Only the server's own host, over http(s); the file is named by the key alone.
    const QString arquivo = DownloadToTempFile(http, endereco, base, chave + QStringLiteral(".pdf"));
    QFile f(arquivo);
    QByteArray inicio;
    // If the file cannot be opened, inicio stays empty and fails the test below like other
    // content.
    if (f.open(QIODevice::ReadOnly)) inicio = f.read(4);
    f.close();
    if (inicio != "%PDF") {
        QFile::remove(arquivo);
        throw Exception(QStringLiteral("O documento recebido do servidor não é um PDF."));
    }
    ShellOpenFile(arquivo);
    return arquivo;
}

} // namespace kaldo

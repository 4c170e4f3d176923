#include "platform/net/Download.h"

#include "platform/net/IdHTTP.h"
#include "platform/sys/Shell.h"
#include "platform/sys/SysUtils.h"

#include <QDir>
#include <QSaveFile>
#include <QUrl>

namespace vcl {

QString DownloadToTempFile(TIdHTTP& http, const QString& url, const QString& servidor, const QString& nome) {
    const QUrl alvo(url.trimmed(), QUrl::StrictMode);
    const QUrl origem(servidor, QUrl::StrictMode);
    const QString esquema = alvo.scheme().toLower();
    if (!alvo.isValid() || (esquema != QLatin1String("http") && esquema != QLatin1String("https")) || alvo.host().isEmpty() ||
        alvo.host().compare(origem.host(), Qt::CaseInsensitive) != 0 || !alvo.userInfo().isEmpty())
        throw Exception(QStringLiteral("Endereço de download recusado: ") + url.trimmed());
    if (nome.isEmpty() || nome.contains(QLatin1Char('/')) || nome.contains(QLatin1Char('\\')) || nome == QLatin1String("..") ||
        nome == QLatin1String("."))
        throw Exception(QStringLiteral("Nome de arquivo inválido: ") + nome);
    http.Get(alvo.toString(QUrl::FullyEncoded));
    QSaveFile arquivo(QDir(PrivateTempFolder()).filePath(nome));
    if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(http.LastResponseBody()) < 0 || !arquivo.commit())
        throw Exception(QStringLiteral("Não foi possível gravar ") + arquivo.fileName() + QStringLiteral(": ") + arquivo.errorString());
    return arquivo.fileName();
}

} // namespace vcl

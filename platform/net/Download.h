// A blocking download of one address into a file of the library's private
// temporary folder, through a client whose limits (time, size) apply.
#pragma once

#include <QString>

namespace vcl {

class TIdHTTP;

// GETs `url` with `http` and saves the bytes as they came into a new file of
// PrivateTempFolder() named `nome` (no folder part); returns its path. Only
// http or https addresses of the host of `servidor` (an address such as
// "http://host:port") are fetched; any other is refused with an Exception
// before anything is sent.
QString DownloadToTempFile(TIdHTTP& http, const QString& url, const QString& servidor, const QString& nome);

} // namespace vcl

// The DANFE of a received NF-e, as the XML mapping screens' "&DANFE" shows it:
// the document server names the PDF of the access key, which is fetched into
// the library's private temporary folder as KEY.pdf and opened for the user.
#pragma once

#include <QString>

#include <functional>

namespace vcl {
class TIdHTTP;
}

namespace kaldo {

// `http` is the client already set for the document server `servidor`
// ("http(s)://host:port"). Refuses (vcl::Exception) a key that is not 44
// digits, an address that is not http(s) on the server's host, and a body
// that does not begin "%PDF" (the file is then removed). Errors of the
// request propagate. Returns the file; a desktop that cannot open it is not
// reported.
QString MostraDanfeNotaEntrada(vcl::TIdHTTP& http, const QString& servidor, const QString& chave);

// The document-server client and address of the incoming-invoice list, which
// the mapping screens' "&DANFE" uses; the open list registers itself here
// (unset while no list is open).
struct TClienteDocumentos {
    vcl::TIdHTTP* http = nullptr;
    QString servidor;
};
std::function<TClienteDocumentos()>& ClienteDocumentosLista();

// Where the version-3 mapping screen's contract instalment number goes on the
// open incoming-invoice list (its v_numero_titulo); unset while none is open.
std::function<void(const QString&)>& NumeroTituloContratoLista();

} // namespace kaldo

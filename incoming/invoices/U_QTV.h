// The maker's XML-document service (SOAP interface IQTV, rpc style): it holds
// the documents addressed to a company as the document server downloaded
// them. Only ConsultaNotasDestinadas is used here, by the access-key check of
// the incoming-invoice detail. Also the small rules both incoming screens
// share when they address the document server's received-document side.
#pragma once

#include <QList>
#include <QString>

#include <memory>

namespace vcl {
class TSOAPClient;
struct TSOAPNode;
}

namespace kaldo {

// One document of the service's answer, in its element order.
struct NFeStruct {
    QString chave, situacao, serie, dtautorizacao, dtemissao, dtcancelamento, docdestinatario, nomedestinatario, cnpj,
        nnf, codnf, xmldestinatario, eventos, email;
};

// The documents of a ConsultaNotasDestinadas answer (its Body element): the
// items of its one array, each field what is there (empty when absent).
QList<NFeStruct> LeNotasDestinadas(const vcl::TSOAPNode& resposta);

extern const char* const kCaminhoIQTV;        // "/XmlDbWS.dll/soap/IQTV"
extern const char* const kNamespaceIQTV;      // "urn:U_QTV-IQTV"
// The installation setting of the service's base address (scheme, host and
// port); without it the document server's own address is used.
extern const char* const kChaveServicoIQTV;   // "Software\Kaldo\XmlDb"
extern const char* const kValorServicoIQTV;   // "URL"
// Where the password of the company's received-document login is kept (the
// xml_senha of the parameters): value "Empresa<code>" of this key.
extern const char* const kChaveSenhaXml;      // "Software\Kaldo\XmlDb\Senha"

class IQTV {
public:
    // `base`: scheme, host and port; the service's path is added.
    IQTV(const QString& base, const QString& caFile);
    ~IQTV();
    QList<NFeStruct> ConsultaNotasDestinadas(const QString& grupo, const QString& cnpj, const QString& datainicial,
                                             const QString& datafinal, int limit, const QString& customwhere);
    vcl::TSOAPClient& Cliente() { return *cliente_; }

private:
    std::unique_ptr<vcl::TSOAPClient> cliente_;
};

// The service's base address: the setting, else `serverURL`.
QString EnderecoIQTV(const QString& serverURL);
// The company's xml_senha; empty when the installation has none.
QString SenhaXml(double empresa);
// The document server's base address from xml_host and xml_porta. The host
// may carry "http://" or "https://" (https is used with TLS verified); what
// follows must be a host name or address and the port a number, so the
// credentials never go anywhere else. Raises otherwise.
QString EnderecoServidorXml(const QString& host, const QString& porta);
// The certificate authorities the installation trusts for the document
// server (the centre's setting); empty: the system's store.
QString ArquivoCAEDoc();
// A control character would split a header line.
bool TemCaractereControle(const QString& s);

} // namespace kaldo

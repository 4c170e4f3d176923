// What the NF-e/NFS-e and CT-e invalidation screens share: their own client's
// connection from the company's settings, the acceptance of the server's
// reply, the split of its protocol and text, and the storing of the record.
#pragma once

#include <QChar>
#include <QString>

namespace vcl {
class TComponent;
class TDataSource;
class TDBEdit;
class TIdHTTP;
class TLabel;
class TQuery;
class TWinControl;
class TcxGridDBColumn;
class TcxGridDBTableView;
}

namespace kaldo {

struct TConexaoInutilizacao {
    QString usuario, grupo, cnpjEmpresa, url;
    QString ano;   // the two-digit year read as a number: 2005 is "5"
};

// The screen's own client, with the centre's time-outs and CA file settings.
vcl::TIdHTTP* ClienteInutilizacao(vcl::TComponent* dono);
// Reads the company's server settings and points `http` at its server with the
// credentials cookie for `cnpjCookie` (empty: the company's own CNPJ); false
// when the company has no settings row. Raises on an address or credentials
// that could send them elsewhere.
bool ConectarInutilizacao(vcl::TIdHTTP* http, double empresa, const QString& cnpjCookie, TConexaoInutilizacao& c);
// Accepted: no "EXCEPTION", no "REJEICAO" in any case, and "|102|"; else the
// text after its second "," is raised.
void ValidaExceptionInutilizacao(const QString& retorno);
// The protocol is the text before the first blank ("|" and ";" read as
// blanks); the next field is dropped through `fimSegundoCampo`.
void LerRetornoInutilizacao(const QString& retorno, QChar fimSegundoCampo, QString& protocolo, QString& texto);
// Posts the record with its protocol and writes it through its insert
// statement in one transaction.
void GravarInutilizacao(vcl::TQuery* registro, const QString& protocolo);

// The screens' controls: a caption, an edit of the record, a history column.
vcl::TLabel* RotuloInutilizacao(vcl::TComponent* dono, vcl::TWinControl* pai, const QString& nome, const QString& caption, int left,
                                int top);
vcl::TDBEdit* EditInutilizacao(vcl::TComponent* dono, vcl::TWinControl* pai, const QString& nome, vcl::TDataSource* ds,
                               const QString& campo, int left, int top, int largura);
vcl::TcxGridDBColumn* ColunaInutilizacao(vcl::TcxGridDBTableView* v, const QString& campo, const QString& caption, int largura);

} // namespace kaldo

/*
 * Holds the steps that the number-voiding screens share: preparing the HTTP client, building
 * address and credentials, judging and splitting the reply, storing the row, and creating labels,
 * edits and grid columns. A screen creates the client once and calls ConectarInutilizacao before
 * each post, since that call sets the URL and the Cookie header. The reply goes through
 * ValidaExceptionInutilizacao first, then LerRetornoInutilizacao, and GravarInutilizacao comes
 * last.
 */
#include "edoc/dialogs/U_Inutilizacao_Comum.h"

#include "core/U_KALDO_Texto.h"
#include "platform/db/db.h"
#include "platform/net/net.h"
#include "platform/sys/Settings.h"
#include "platform/ui/ui.h"

namespace kaldo {

using namespace vcl;

namespace {

// The document server's password of a company: the installation's private
// settings, as the centre reads it.
const char* kChaveSenhaEDoc = "Software\\Kaldo\\eDoc\\Senha";

// Credentials are joined into one header line, where a CR or LF would end the line and begin
// another header.
bool TemControle(const QString& s) {
    for (QChar c : s)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f) return true;
    return false;
}

const char* kChaveEdoc = "Software\\Kaldo\\eDoc";

} // namespace

// The client belongs to `dono`. Without settings it waits 15 seconds to connect and 180 seconds
// for the reply.
TIdHTTP* ClienteInutilizacao(TComponent* dono) {
    auto* h = new TIdHTTP(dono);
    h->SetName(QStringLiteral("IdHTTP1"));
    h->Request.ContentType = QStringLiteral("application/x-www-form-urlencoded");
    h->ConnectTimeout = static_cast<int>(ReadSettingInt(QLatin1String(kChaveEdoc), QStringLiteral("TimeoutConexaoMs"), 15000));
    h->ReadTimeout = static_cast<int>(ReadSettingInt(QLatin1String(kChaveEdoc), QStringLiteral("TimeoutRespostaMs"), 180000));
    h->RequestTimeout = h->ReadTimeout;
    h->CAFile = ReadSetting(QLatin1String(kChaveEdoc), QStringLiteral("ArquivoCA"));
    return h;
}

// Answers false, with `c` and `http` untouched, when the company has no parameter row; throws when
// a credential, the host or the port is invalid. The URL and the header are set only after these
// checks.
bool ConectarInutilizacao(TIdHTTP* http, double empresa, const QString& cnpjCookie, TConexaoInutilizacao& c) {
    TQuery p;
    p.SetDatabaseName(QStringLiteral("Data_Base"));
    p.SQL().SetText(QStringLiteral(R"(SELECT p.edoc_usuario, p.edoc_host, p.edoc_porta, p.edoc_grupo,
       KALDO.SO_NUMERO(e.cgc) cnpj, to_char(kaldo.data_hora_servidor(), 'YY') ano
  FROM KALDO_NFE.PARAMETROS p
  JOIN KALDO_FIS.EMPRESA e ON e.codigo_empresa = p.codigo_empresa
 WHERE p.codigo_empresa = :codigo_empresa)"));
    p.ParamByName(QStringLiteral("codigo_empresa")).SetAsFloat(empresa);
    p.Open();
    if (p.IsEmpty()) return false;
    c.usuario = p.FieldByName(QStringLiteral("edoc_usuario"))->AsString();
    c.grupo = p.FieldByName(QStringLiteral("edoc_grupo"))->AsString();
    c.cnpjEmpresa = p.FieldByName(QStringLiteral("cnpj"))->AsString();
    c.ano = QString::number(p.FieldByName(QStringLiteral("ano"))->AsInteger());
    const QString host = p.FieldByName(QStringLiteral("edoc_host"))->AsString();
    const QString porta = p.FieldByName(QStringLiteral("edoc_porta"))->AsString();
    const QString cnpj = cnpjCookie.isEmpty() ? c.cnpjEmpresa : cnpjCookie;
    // The company number goes through an integer so that the key has no decimals or exponent:
    // company 7 reads "Empresa7".
    const QString senha =
        ReadSetting(QLatin1String(kChaveSenhaEDoc), QStringLiteral("Empresa") + QString::number(static_cast<long long>(empresa)));
    if (TemControle(cnpj) || TemControle(c.grupo) || TemControle(c.usuario) || TemControle(senha))
        throw Exception(QStringLiteral("Atenção! Credenciais do eDoc com caracteres inválidos!"));
    // The credentials go only to a host name or address and a port.
    const bool tls = host.startsWith(QLatin1String("https://"), Qt::CaseInsensitive);
    const QString nome = tls ? host.mid(8) : host.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) ? host.mid(7) : host;
    bool portaOk = false;
    const int numeroPorta = porta.trimmed().toInt(&portaOk);
    if (!HostValido(nome) || !portaOk || numeroPorta < 1 || numeroPorta > 65535)
        throw Exception(QStringLiteral("Atenção! Host do eDoc inválido (EDOC_HOST): ") + host);
    c.url = (tls ? QStringLiteral("https://") : QStringLiteral("http://")) + (nome.contains(u':') ? u'[' + nome + u']' : nome) +
            QLatin1Char(':') + QString::number(numeroPorta);
    // The whole list is replaced, so repeated calls do not pile up cookies of earlier companies.
    http->CustomHeaders = QStringList{QStringLiteral("Cookie: DorivezOZUZud=cnpj=") + cnpj + QStringLiteral("&grupo=") + c.grupo +
                                      QStringLiteral("&usuario=") + c.usuario + QStringLiteral("&senha=") + senha + QLatin1Char(';')};
    return true;
}

// A reply passes only with "|102|" in it, without "EXCEPTION" in capitals and without "REJEICAO"
// in any case. Anything else is thrown.
void ValidaExceptionInutilizacao(const QString& retorno) {
    if (!retorno.contains(QLatin1String("EXCEPTION")) && !retorno.toUpper().contains(QLatin1String("REJEICAO")) &&
        retorno.contains(QLatin1String("|102|")))
        return;
    QString r = retorno;
    // Drops the text up to the second comma: "a,b,c" becomes "c". Without a comma indexOf gives
    // -1, so nothing is removed and the message stays whole.
    for (int i = 0; i < 2; ++i) {
        const qsizetype p = r.indexOf(QLatin1Char(','));
        r.remove(0, p + 1);
    }
    throw Exception(r);
}

// With a blank as `fimSegundoCampo`, "123|102|Texto aqui" gives protocol "123" and text "Texto
// aqui". "|" and ";" are blanks by the time the terminator is sought, so neither can serve as one.
// If the terminator is absent, the text keeps the second field.
void LerRetornoInutilizacao(const QString& retorno, QChar fimSegundoCampo, QString& protocolo, QString& texto) {
    QString r = retorno.trimmed();
    r.replace(QLatin1Char('|'), QLatin1Char(' ')).replace(QLatin1Char(';'), QLatin1Char(' '));
    const qsizetype b = r.indexOf(QLatin1Char(' '));
    protocolo = b < 0 ? r : r.left(b);
    r.remove(0, b < 0 ? r.size() : b + 1);
    r.remove(0, r.indexOf(fimSegundoCampo) + 1);
    texto = r;
}

// Needs a dataset with cached updates and an update object. Post fires BeforePost and fills the
// cache; ApplyUpdates then writes inside the transaction.
void GravarInutilizacao(TQuery* q, const QString& protocolo) {
    if (q->State() == dsBrowse) q->Edit();
    q->FieldByName(QStringLiteral("numero_protocolo"))->SetAsString(protocolo);
    q->Post();
    TDatabase* base = q->Database();
    base->StartTransaction();
    try {
        q->ApplyUpdates();
        base->Commit();
    } catch (...) {
        base->Rollback();
        throw;
    }
    // Clears the cache only after the commit; after a rollback the exception skips this and the
    // row stays pending.
    q->CommitUpdates();
}

// The caption is set after the name, because naming a VCL control can copy the name into its
// caption.
TLabel* RotuloInutilizacao(TComponent* dono, TWinControl* pai, const QString& nome, const QString& caption, int left, int top) {
    auto* l = new TLabel(dono);
    l->SetName(nome);
    l->SetParent(pai);
    l->SetCaption(caption);
    l->SetLeft(left);
    l->SetTop(top);
    return l;
}

TDBEdit* EditInutilizacao(TComponent* dono, TWinControl* pai, const QString& nome, TDataSource* ds, const QString& campo, int left,
                          int top, int largura) {
    auto* e = new TDBEdit(dono);
    e->SetName(nome);
    e->SetParent(pai);
    e->SetBounds(left, top, largura, 21);
    e->SetDataSource(ds);
    e->SetDataField(campo);
    return e;
}

// The column's name joins view and field, as in cxGrid1DBTableView1SERIE, so a field can appear
// once per view. The column is returned for further setup, such as memo properties.
TcxGridDBColumn* ColunaInutilizacao(TcxGridDBTableView* v, const QString& campo, const QString& caption, int largura) {
    TcxGridDBColumn* c = v->CreateColumn(v->Name() + campo);
    c->DataBinding()->SetFieldName(campo);
    c->SetCaption(caption);
    c->SetWidth(largura);
    return c;
}

} // namespace kaldo

// The list's connection to the document server (used by the recipient
// manifest) and the XML tab's log.
#include "incoming/invoices/list/U_Nota_Entrada_Novo.h"

#include "incoming/invoices/U_QTV.h"
#include "incoming/xml_import/U_Danfe_Nota_Entrada.h"
#include "platform/db/db.h"
#include "platform/net/IdHTTP.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Forms.h"

namespace kaldo {

using namespace vcl;

// Prepares the e-Doc side of the form before a connection is made. The client gets its content
// type and accept headers here, while address, credentials and certificate file wait for
// ConectaGerenciadorEDoc.
void TF_Nota_Entrada_Novo::CriaConexaoEDoc() {
    IdHTTP1 = Make<TIdHTTP>(this, QStringLiteral("IdHTTP1"));
    IdHTTP1->Request.ContentType = QStringLiteral("*/*");
    IdHTTP1->Request.Accept = QStringLiteral("text/html, */*");
    Q_ParametrosEDoc->BeforeOpen = Method(this, &TF_Nota_Entrada_Novo::Q_ParametrosEDocBeforeOpen);
    // The lambda reads IdHTTP1 and ServerURL when it is called, not now, so a caller gets the
    // address left by the latest ConectaGerenciadorEDoc.
    ClienteDocumentosLista() = [this] { return TClienteDocumentos{IdHTTP1, ServerURL}; };
    // The mapping screen's contract instalment, kept by the open list only.
    NumeroTituloContratoLista() = [](const QString& numero) {
        // The number is dropped when no list form is open, since the global pointer is then null.
        if (F_Nota_Entrada_Novo) F_Nota_Entrada_Novo->v_numero_titulo = numero;
    };
}

void TF_Nota_Entrada_Novo::Q_ParametrosEDocBeforeOpen(TDataSet*) {
    // With this flag set, the company parameter keeps the value it already has instead of being
    // replaced by the company selected on screen.
    if (parametrosEDocDaEmpresa_) return;
    Q_ParametrosEDoc->ParamByName(QStringLiteral("codigo_empresa")).SetAsFloat(EmpresaSelecionada());
}

void TF_Nota_Entrada_Novo::ExibeLog(const QString& texto, TColor cor) {
    // The colour has to be set before Add, because it applies to text inserted at the caret.
    // Moving the caret to the end afterwards prepares the next line's position.
    redtResultado->SelAttributes()->SetColor(cor);
    redtResultado->Lines()->Add(texto);
    redtResultado->SetSelStart(redtResultado->Text().size());
    redtResultado->Repaint();
    // Pending events are dispatched here, so other handlers of the form can run in the middle of a
    // log call. Callers should not assume that datasets or controls are unchanged afterwards.
    Application->ProcessMessages();
}

void TF_Nota_Entrada_Novo::ConectaGerenciadorEDoc() {
    // 1
    Q_ParametrosEDoc->Close();
    // Reopening fires BeforeOpen again, which is how a change of selected company reaches the
    // parameters.
    Q_ParametrosEDoc->Open();
    TDataSet* p = Q_ParametrosEDoc;
    // An empty result yields empty strings, so a company without a parameter row is reported as
    // missing settings instead of failing on a field read.
    auto valor = [&](const char* c) { return p->IsEmpty() ? QString() : p->FieldByName(QString::fromLatin1(c))->AsString(); };
    const double empresa = p->IsEmpty() ? 0 : p->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->AsFloat();
    const QString senha = p->IsEmpty() ? QString() : SenhaXml(empresa);
    // 2
    const struct {
        QString valor;
        const char* texto;
    } parametros[] = {
        {valor("XML_HOST"), "Atenção! Host não configurado!"},
        {valor("XML_PORTA"), "Atenção! Porta não configurada!"},
        {valor("XML_GRUPO"), "Atenção! Grupo não configurado!"},
        {valor("XML_USUARIO"), "Atenção! Usuario não configurado!"},
        {senha, "Atenção! Senha não configurada!"},
        {valor("EDOC_DELIMITADOR"), "Atenção! Delimitador não configurado!"},
    };
    bool completos = true;
    // The loop does not stop at the first gap: with port and group both empty, two red lines
    // appear before the single exception below.
    for (const auto& x : parametros)
        if (x.valor.isEmpty()) {
            ExibeLog(QString::fromUtf8(x.texto), clRed);
            completos = false;
        }
    // 3
    e_delimitador = valor("EDOC_DELIMITADOR");
    if (e_delimitador.isEmpty()) e_delimitador = QStringLiteral("|");
    const QString cnpj = valor("CNPJ");
    // 5
    if (!completos) throw Exception(QStringLiteral("Atenção! Host não configurado para CNPJ ") + cnpj);
    // 4
    const QString grupo = valor("XML_GRUPO"), usuario = valor("XML_USUARIO");
    // These values are sent in HTTP headers, where a line break inside one would end it and start
    // another.
    if (TemCaractereControle(cnpj) || TemCaractereControle(grupo) || TemCaractereControle(usuario) ||
        TemCaractereControle(senha))
        throw Exception(QStringLiteral("Atenção! Credenciais do eDoc com caracteres inválidos!"));
    // Address and credentials of the previous connection are wiped before the new address is
    // built. If EnderecoServidorXml throws, the client is not left with one company's login and
    // another's settings.
    ServerURL.clear();
    IdHTTP1->CustomHeaders.clear();
    IdHTTP1->Request.BasicAuthentication = false;
    IdHTTP1->Request.Username.clear();
    IdHTTP1->Request.Password.clear();
    IdHTTP1->CAFile = ArquivoCAEDoc();
    ServerURL = EnderecoServidorXml(valor("XML_HOST"), valor("XML_PORTA"));
    IdHTTP1->CustomHeaders = QStringList{QStringLiteral("encode: true"), QStringLiteral("cnpj: ") + cnpj,
                                         QStringLiteral("grupo: ") + grupo};
    IdHTTP1->Request.BasicAuthentication = true;
    IdHTTP1->Request.Username = usuario;
    IdHTTP1->Request.Password = senha;
    ExibeLog(QStringLiteral("Conectado no e-Doc (") + ServerURL + QStringLiteral("). CNPJ: ") + cnpj, clBlack);
}

} // namespace kaldo

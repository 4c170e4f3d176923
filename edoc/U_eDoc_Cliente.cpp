// The document-server client of the centre: settings and cookie, error
// replies, consultation lines and their situation letters, tag lines.
#include "edoc/U_eDoc.h"

#include "core/U_KALDO.h"
#include "platform/db/db.h"
#include "platform/net/net.h"
#include "platform/sys/Settings.h"
#include "platform/ui/ui.h"

namespace kaldo {

using namespace vcl;

namespace {

// Finds the characters below 0x20, line feed and carriage return among them, and 0x7f. A space,
// 0x20, passes, and an empty string has none.
bool TemControle(const QString& s) {
    for (QChar c : s)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f) return true;
    return false;
}

// Where the document server's password of a company is kept: the
// installation's own private settings, never a table every database user reads.
const char* kChaveSenhaEDoc = "Software\\Kaldo\\eDoc\\Senha";

} // namespace

// Loads the parameters of the active tab's company and checks them all before it sets the server
// address, cookie header and delimiter. An ordinary failure does not reach the caller: it is
// shown, kept in falhaParametros_, and thrown again by requisitarGet at the next request. A null
// cnpj means the one in the company's own parameters.
void TF_eDoc::configurarParametrosEDoc(const Variant& cnpj) {
    try {
        abrirParametros(empresaAbaAtiva());
        // Checked in this order, and the first gap is the one reported. The entry without a campo
        // stands for the password, which is not a column of Q_Parametros.
        struct {
            const char* campo;
            const char* mensagem;
        } const obrigatorios[] = {
            {"edoc_host", "Atenção! Host não configurado!"},
            {"edoc_porta", "Atenção! Porta não configurada!"},
            {"edoc_grupo", "Atenção! Grupo não configurado!"},
            {"edoc_usuario", "Atenção! Usuario não configurado!"},
            {nullptr, "Atenção! Senha não configurada!"},
            {"edoc_delimitador", "Atenção! Delimitador não configurado!"},
        };
        // The company code is part of the setting's name, so company 5 is looked up as Empresa5.
        // Without a parameter row the code is 0, but the first pass of the loop throws before that
        // name is used.
        const QString nomeSenha =
            QStringLiteral("Empresa") +
            QString::number(Q_Parametros->IsEmpty()
                                ? 0LL
                                : static_cast<long long>(Q_Parametros->FieldByName(QStringLiteral("codigo_empresa"))->AsFloat()));
        for (const auto& o : obrigatorios) {
            // With no row at all the user gets the message of the first entry, the missing host.
            if (Q_Parametros->IsEmpty()) throw Exception(QString::fromUtf8(o.mensagem));
            if (!o.campo) {
                // The password: an installation setting of the company.
                if (!SettingExists(QLatin1String(kChaveSenhaEDoc), nomeSenha))
                    throw Exception(QStringLiteral("Atenção! Senha não configurada nesta instalação (") +
                                    QLatin1String(kChaveSenhaEDoc) + QStringLiteral(", ") + nomeSenha +
                                    QStringLiteral(")!"));
                // A setting that exists but is empty counts as missing too, with the shorter
                // message.
                if (ReadSetting(QLatin1String(kChaveSenhaEDoc), nomeSenha).isEmpty())
                    throw Exception(QString::fromUtf8(o.mensagem));
            } else if (Q_Parametros->FieldByName(QLatin1String(o.campo))->IsNull()) {
                throw Exception(QString::fromUtf8(o.mensagem));
            }
        }
        // The credentials are gathered in locals first, so nothing of the client changes until
        // they have been checked.
        const QString c = VarIsNull(cnpj) ? Q_Parametros->FieldByName(QStringLiteral("cnpj"))->AsString() : VarToStr(cnpj);
        const QString host = Q_Parametros->FieldByName(QStringLiteral("edoc_host"))->AsString();
        const QString porta = Q_Parametros->FieldByName(QStringLiteral("edoc_porta"))->AsString();
        const QString grupo = Q_Parametros->FieldByName(QStringLiteral("edoc_grupo"))->AsString();
        const QString usuario = Q_Parametros->FieldByName(QStringLiteral("edoc_usuario"))->AsString();
        const QString senha = ReadSetting(QLatin1String(kChaveSenhaEDoc), nomeSenha);
        // A control character would split the header line; the value is never shown.
        if (TemControle(c) || TemControle(grupo) || TemControle(usuario) || TemControle(senha))
            throw Exception(QStringLiteral("Atenção! Credenciais do eDoc com caracteres inválidos!"));
        const bool tls = host.startsWith(QLatin1String("https://"), Qt::CaseInsensitive);
        const bool http = host.startsWith(QLatin1String("http://"), Qt::CaseInsensitive);
        // Cuts off the 8 characters of the https prefix or the 7 of the http one, in upper or
        // lower case. A host without a prefix stays whole and is reached over plain http.
        const QString nome = tls ? host.mid(8) : http ? host.mid(7) : host;
        // The address every request (with the credentials) goes to: a host
        // name or address and a port, nothing that would send them elsewhere.
        if (!HostValido(nome))
            throw Exception(QStringLiteral("Atenção! Host do eDoc inválido (EDOC_HOST): ") + host);
        bool portaOk = false;
        // Blanks around the number are dropped, so " 8080 " gives 8080, while 0, 65536 and text
        // are refused.
        const int p = porta.trimmed().toInt(&portaOk);
        if (!portaOk || p < 1 || p > 65535)
            throw Exception(QStringLiteral("Atenção! Porta do eDoc inválida (EDOC_PORTA): ") + porta);
        // A name with a colon in it is an IPv6 address; without the brackets its colons could not
        // be told from the one before the port.
        ServerURL = (tls ? QStringLiteral("https://") : QStringLiteral("http://")) +
                    (nome.contains(u':') ? u'[' + nome + u']' : nome) + QLatin1Char(':') + QString::number(p);
        // The assignment replaces the whole header list, so no cookie of a previously active
        // company stays beside the new one.
        IdHTTP1->CustomHeaders = QStringList{QStringLiteral("Cookie: DorivezOZUZud=cnpj=") + c + QStringLiteral("&grupo=") +
                                             grupo + QStringLiteral("&usuario=") + usuario + QStringLiteral("&senha=") +
                                             senha + QLatin1Char(';')};
        delimitador = Q_Parametros->FieldByName(QStringLiteral("edoc_delimitador"))->AsString();
        // Set only after address, header and delimiter are in place, since this flag is what lets
        // requisitarGet send.
        parametrosCarregados_ = true;
        falhaParametros_.clear();
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& e) {
        // Nothing may go to the previous company's server with its credentials.
        ServerURL.clear();
        IdHTTP1->CustomHeaders.clear();
        delimitador.clear();
        // From here on requisitarGet refuses to send until a later call of this method succeeds.
        parametrosCarregados_ = false;
        falhaParametros_ = QStringLiteral("Ocorreu um erro ao configurar os Parâmetros do eDoc. Segue abaixo o erro retornado.\r") +
                           e.Message();
        Application->MessageBox(falhaParametros_, Caption(), MB_ICONERROR);
    }
}

// Stops before the network when the settings are not loaded, and repeats the stored reason if
// configurarParametrosEDoc has failed. The path is appended as it is to ServerURL, which ends in
// the port without a slash, so caminho has to bring its own.
QString TF_eDoc::requisitarGet(const QString& caminho) {
    if (!parametrosCarregados_)
        throw Exception(falhaParametros_.isEmpty() ? QStringLiteral("Atenção! Parâmetros do eDoc não carregados!")
                                                   : falhaParametros_);
    return IdHTTP1->Get(ServerURL + caminho);
}

// The same test as in validaException, for callers that want to decide for themselves instead of
// catching an exception.
bool TF_eDoc::validaExceptionSemRetornarExcecao(const QString& retorno) { return RespostaComExcecao(retorno); }

// The message is taken out of the reply with delimitador, so the parameters have to be loaded by
// then.
void TF_eDoc::validaException(const QString& retorno) {
    if (RespostaComExcecao(retorno)) throw Exception(MensagemExcecao(retorno, delimitador));
}

// Which tab is showing decides how the line is read, so a line has to be parsed while the tab it
// was requested for is still the active one.
void TF_eDoc::lerRetornoConsulta(const QString& linha, TRetornoManager& retorno, double id_documento) {
    try {
        // The MDFe tab is tested first, then the CTe type; whatever neither claims is read with
        // the NFe layout.
        const TAbaConsulta aba = abaMostrando(TabSheetMDFe) ? TAbaConsulta::MDFe
                                 : tipoCTeAtivo()           ? TAbaConsulta::CTe
                                                            : TAbaConsulta::NFe;
        LerLinhaConsulta(linha, delimitador, aba, retorno);
        retorno.id_documento = id_documento;
        // For NFSe the situation text serves as its own description; the other documents get
        // theirs from the database.
        if (abaMostrando(TabSheetNFSe)) retorno.descricaoSituacao = retorno.situacao;
        else buscarDescricaoSituacao(retorno.situacao, retorno.descricaoSituacao);
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& e) {
        throw Exception(QStringLiteral("Atenção! O Manager eDoc encontrou problemas com este documento! Verifique! \r") +
                        e.Message());
    }
}

// Fills retorno either from a fresh consultation by key or from linha, then overrides it when
// linha shows that the document was registered in contingency. The contingency test looks at linha
// even when consultar is true, so the line matters in both cases.
void TF_eDoc::lerRetornoDocumento(int id_documento, const QString& chave, TRetornoManager& retorno, bool consultar,
                                  const QString& modo, const QString& linha) {
    try {
        // Only the line is put in upper case; modo has to match its four spellings exactly, and
        // any other value leaves contingencia false.
        const QString L = linha.toUpper();
        bool contingencia = false;
        // Each mode needs all its marks in the line: with FS-DA, REGISTRADA alone is not enough
        // and 999 must be there as well, while CONTINGENCIA asks for REGISTRADA only.
        if (modo == QLatin1String("FS-DA"))
            contingencia = L.contains(QLatin1String("REGISTRADA")) && L.contains(QLatin1String("999"));
        else if (modo == QLatin1String("CONTINGENCIA"))
            contingencia = L.contains(QLatin1String("REGISTRADA"));
        else if (modo == QLatin1String("DPEC"))
            contingencia = L.contains(QLatin1String("DPEC")) && L.contains(QLatin1String("124")) &&
                           L.contains(QLatin1String("RECEBIDO"));
        else if (modo == QLatin1String("EPEC"))
            contingencia = L.contains(QLatin1String("EPEC")) && L.contains(QLatin1String("124")) &&
                           (L.contains(QLatin1String("RECEBIDO")) || L.contains(QLatin1String("ENVIAD")));
        // A fresh consultation by key, or the line given.
        if (consultar && abaMDFeAtiva()) consultarMDFe(chave, retorno, id_documento);
        else if (consultar && tipoCTeAtivo()) consultarCTe(chave, retorno, id_documento);
        else if (consultar) consultarNFePorChave(chave, retorno, id_documento);
        else lerRetornoConsulta(linha, retorno, id_documento);
        // The advice is added to the server's text. It stays only when contingencia is false,
        // because the block below replaces descricaoRetorno.
        if (retorno.EPEC && retorno.codigoRetorno == QLatin1String("468"))
            retorno.descricaoRetorno +=
                QStringLiteral("\rPor Favor Aguarde o Compartilhamento do Evento EPEC pela Sefaz Nacional e Realize a "
                               "Trasmissão da NFe Novamente.");
        // In contingency the line given wins over what the consultation returned: code, situation
        // and descriptions are all overwritten, and the document is left in P.
        if (contingencia) {
            const bool fsda = modo == QLatin1String("FS-DA") || modo == QLatin1String("CONTINGENCIA");
            // FS-DA and CONTINGENCIA give 999; the two modes left, DPEC and EPEC, give 124.
            retorno.codigoRetorno = fsda ? QStringLiteral("999") : QStringLiteral("124");
            retorno.situacao = QStringLiteral("P");
            retorno.descricaoSituacao = QStringLiteral("Processamento");
            retorno.descricaoRetorno = modo == QLatin1String("CONTINGENCIA")
                                           ? QStringLiteral("MDFe emitido em Contingência")
                                           : QStringLiteral("NFe emitida em Contingência ") + modo;
            retorno.descricaoFormaEmissao = modo;
        }
        // Set once more at the end so that the id is the caller's, whichever branch has filled
        // retorno.
        retorno.id_documento = id_documento;
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& e) {
        throw Exception(QStringLiteral("Atenção! O Manager eDoc encontrou problemas com esta NFe! Verifique! \r") +
                        e.Message());
    }
}

// A SELECT without FROM gives exactly one row, so the field can be read without a test for empty.
// The text is cut at 100 characters.
void TF_eDoc::buscarDescricaoSituacao(const QString& situacao, QString& descricao) {
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().Add(QStringLiteral("SELECT substr(KALDO_NFE.DESCRICAO_SITUACAO(:situacao), 1, 100) descricao"));
    q.ParamByName(QStringLiteral("situacao")).SetAsString(situacao);
    q.Open();
    descricao = q.FieldByName(QStringLiteral("descricao"))->AsString();
}

// Turns the current row into tag lines, appended to linhas in column order. The field names become
// the tag names, so the aliases and column order of the query are part of the file's format, and
// the linking key has to stay last.
void TF_eDoc::gerarTagsRegistro(QStringList& linhas, TQuery* consulta) {
    const int n = consulta->FieldCount();
    // The last column is the key linking the row to its document: no tag.
    for (int i = 0; i < n - 1; ++i) {
        TField* f = consulta->Fields().Fields(i);
        // A null column gives no line at all, whereas an empty text still gives its name and the
        // equals sign.
        if (f->IsNull()) continue;
        linhas << LinhaTx2(f->FieldName(), f->AsString());
    }
}

// A tag takes exactly one line, so a break inside the value would start a false tag. JuntaLinhas
// deals with the line breaks first; any control or separator character still left becomes a space,
// and the ends are trimmed.
QString LinhaTx2(const QString& chave, const QString& valor) {
    QString v = JuntaLinhas(valor);
    for (QChar& c : v)
        if (c.category() == QChar::Other_Control || c.category() == QChar::Separator_Line ||
            c.category() == QChar::Separator_Paragraph || c == QChar(0x85))
            c = QLatin1Char(' ');
    return chave + QLatin1Char('=') + v.trimmed();
}

} // namespace kaldo

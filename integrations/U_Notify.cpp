#include "integrations/U_Notify.h"

#include "core/U_KALDO.h"
#include "platform/db/db.h"
#include "platform/sys/Formats.h"
#include "platform/ui/ui.h"

#include <QFile>
#include <QFileInfo>

namespace kaldo {

using namespace vcl;

bool TEntidade::adicionarTag(std::unique_ptr<TTag> tag) {
    const QString texto = VarToStr(tag->variavel);
    ListaTags.emplace_back(texto, std::move(tag));
    return true;
}

bool TEntidade::adicionarTag(const Variant& variavel, const Variant& valor) {
    auto t = std::make_unique<TTag>();
    t->variavel = variavel;
    t->valor = valor;
    return adicionarTag(std::move(t));
}

TF_Notify::TF_Notify(TComponent* owner) : TF_Single_Form5(owner) {
    SetName(QStringLiteral("F_Notify"));
    SetCaption(QStringLiteral("Notificação"));
    OnCreate = Method(this, &TF_Notify::FormCreate);
}

void TF_Notify::FormCreate(TObject* Sender) { TF_Single_Form5::FormCreate(Sender); }

QString TF_Notify::SubstituiVariavelMensagem(const std::vector<std::pair<QString, std::unique_ptr<TTag>>>& ListaTags,
                                             const QString& mensagemOriginal) {
    QString r = mensagemOriginal;
    for (const auto& [texto, tag] : ListaTags) {
        if (texto.isEmpty()) continue;
        r.replace(texto, VarToStr(tag->valor), Qt::CaseInsensitive);
    }
    return r;
}

long long TF_Notify::TamanhoArquivoBytes(const QString& arquivo) {
    const QFileInfo f(arquivo);
    return f.exists() ? f.size() : -1;
}

QString TF_Notify::getTamanhoArquivoFormatado(const QString& Caminho) {
    const long long n = TamanhoArquivoBytes(Caminho);
    const double d = static_cast<double>(n);
    if (n > 1073741824LL) return FormatFloat(QStringLiteral("#.## Gb"), d / 1073741824.0);
    if (n > 1048576LL) return FormatFloat(QStringLiteral("#.## Mb"), d / 1048576.0);
    if (n <= 1024) return FormatFloat(QStringLiteral("#.## bytes"), d);
    return FormatFloat(QStringLiteral("#.## Kb"), d / 1024.0);
}

namespace {

QByteArray Bytes(const QString& caminho) {
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) throw EInOutError(QStringLiteral("Não foi possível ler o arquivo ") + caminho);
    return f.readAll();
}

bool ParaTodos(const Variant& entidade, const Variant& destino) {
    return VarIsNull(entidade) || VarToStr(entidade).isEmpty() || entidade.toDouble() == 0 ||
           VarToStr(entidade) == VarToStr(destino);
}

} // namespace

bool TF_Notify::notificar(const TListaNotificacoes& pListaNotificacoes) {
    bool resultado = true;
    TDatabase* banco = DatabaseByName(QStringLiteral("Data_Base"));
    for (const auto& item : pListaNotificacoes) {
        TNotificacoes& n = *item.second;
        // The row and its attachments go in together: a transaction of their
        // own, or inside the caller's, which they never commit.
        const bool propria = !banco->InTransaction();
        if (propria) banco->StartTransaction();
        try {
            const double id = ProximoSequencial(QStringLiteral("KALDO.SQ_NOTIFICACAO"));
            QStringList nomes;
            std::vector<TAnexo*> anexos;
            for (const auto& [nome, anexo] : n.ListaAnexos)
                if (ParaTodos(anexo->idEntidade, n.Entidade->idEntidade)) {
                    nomes << VarToStr(anexo->nomeArquivo);
                    anexos.push_back(anexo.get());
                }
            for (auto& [texto, tag] : n.Entidade->ListaTags)
                if (texto == QLatin1String("<LISTA_ANEXO>")) tag->valor = nomes.join(QStringLiteral("; "));
            const QString mensagem = SubstituiVariavelMensagem(n.Entidade->ListaTags, VarToStr(n.mensagem));
            const QString assunto = SubstituiVariavelMensagem(n.Entidade->ListaTags, VarToStr(n.assunto));
            bool gravou = false;
            try {
                TQuery q;
                q.SetDatabaseName(QStringLiteral("Data_Base"));
                q.SQL().SetText(QStringLiteral(R"(INSERT INTO KALDO.NOTIFICACAO (ID_NOTIFICACAO, ID_PROCESSO_NOTIFICACAO, DATA_CRIACAO,
       USUARIO_CRIACAO, TIPO, REMETENTE, DESTINATARIO, ASSUNTO, MENSAGEM, ENVIADO, TABELA, CHAVE, CODIGO_EMPRESA)
VALUES (:ID_NOTIFICACAO, :ID_PROCESSO_NOTIFICACAO, LOCALTIMESTAMP(0), TRIM(upper(session_user)), 'E', :REMETENTE,
        :DESTINATARIO, :ASSUNTO, :MENSAGEM, 0, :TABELA, :CHAVE, :CODIGO_EMPRESA))"));
                q.ParamByName(QStringLiteral("ID_NOTIFICACAO")).SetAsFloat(id);
                q.ParamByName(QStringLiteral("ID_PROCESSO_NOTIFICACAO")).SetValue(n.idProcesso);
                q.ParamByName(QStringLiteral("REMETENTE")).SetAsString(VarToStr(n.remetente));
                q.ParamByName(QStringLiteral("DESTINATARIO")).SetAsString(VarToStr(n.destinatario));
                q.ParamByName(QStringLiteral("ASSUNTO")).SetAsString(assunto);
                q.ParamByName(QStringLiteral("MENSAGEM")).SetAsString(mensagem);
                q.ParamByName(QStringLiteral("TABELA")).SetAsString(VarToStr(n.tabela));
                q.ParamByName(QStringLiteral("CHAVE")).SetAsString(VarToStr(n.chave));
                q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(n.codigoEmpresa);
                q.ExecSQL();
                gravou = true;
            } catch (const Exception& e) {
                resultado = false;
                MessageDlg(QStringLiteral("Erro ao gerar Notificação. Erro: ") + e.Message(), mtError, mbOKOnly);
            }
            if (gravou) {
                resultado = true;
                for (TAnexo* a : anexos) {
                    try {
                        TQuery q;
                        q.SetDatabaseName(QStringLiteral("Data_Base"));
                        q.SQL().SetText(QStringLiteral(R"(INSERT INTO KALDO.NOTIFICACAO_ANEXO (ID_NOTIFICACAO_ANEXO, ID_NOTIFICACAO, ANEXO, NOME_ARQUIVO)
VALUES (nextval('KALDO.SQ_NOTIFICACAO_ANEXO'), :ID_NOTIFICACAO, :ANEXO, :NOME_ARQUIVO))"));
                        q.ParamByName(QStringLiteral("ID_NOTIFICACAO")).SetAsFloat(id);
                        q.ParamByName(QStringLiteral("ANEXO")).SetAsBlob(Bytes(VarToStr(a->caminhoArquivo)));
                        q.ParamByName(QStringLiteral("NOME_ARQUIVO")).SetAsString(VarToStr(a->nomeArquivo));
                        q.ExecSQL();
                    } catch (const Exception& e) {
                        resultado = false;
                        MessageDlg(QStringLiteral("Erro ao gerar Anexo Notificação. Erro: ") + e.Message(), mtError,
                                   mbOKOnly);
                    }
                }
            }
            if (propria) banco->Commit();
        } catch (...) {
            if (propria && banco->InTransaction()) banco->Rollback();
            throw;
        }
    }
    return resultado;
}

} // namespace kaldo

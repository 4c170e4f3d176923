// TF_Notify: the notification facility. Each notification becomes one queued
// row of KALDO.NOTIFICACAO (not yet sent) with its attachments in
// KALDO.NOTIFICACAO_ANEXO; a sender outside the library delivers them. The
// boleto services use it hidden: they build the records, call notificar and
// free everything.
#pragma once

#include "forms/base/C_Form5.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <utility>
#include <vector>

namespace kaldo {

// One tag of a recipient: the placeholder as templates hold it, and its value.
struct TTag {
    vcl::Variant variavel, valor;
};

// One recipient with its tags (owned; insertion order; a placeholder may repeat).
class TEntidade {
public:
    vcl::Variant idEntidade;
    std::vector<std::pair<QString, std::unique_ptr<TTag>>> ListaTags;
    bool adicionarTag(std::unique_ptr<TTag> tag);
    bool adicionarTag(const vcl::Variant& variavel, const vcl::Variant& valor);
};

// One attachment; an empty or zero idEntidade means every recipient.
struct TAnexo {
    vcl::Variant nomeArquivo, caminhoArquivo, tamanhoArquivo, idEntidade;
};

// One notification to be queued; it owns its attachments and its recipient.
class TNotificacoes {
public:
    vcl::Variant chave, tabela, remetente, destinatario, assunto, mensagem, nome, codigoEmpresa, idProcesso;
    std::vector<std::pair<QString, std::unique_ptr<TAnexo>>> ListaAnexos;   // file name -> attachment
    std::unique_ptr<TEntidade> Entidade = std::make_unique<TEntidade>();
};

using TListaNotificacoes = std::vector<std::pair<QString, TNotificacoes*>>;   // chave -> notification

class TF_Notify : public TF_Single_Form5 {
    VCL_CLASS(TF_Notify, TF_Single_Form5)
public:
    explicit TF_Notify(vcl::TComponent* owner);

    void FormCreate(vcl::TObject* Sender);
    // Queues each notification: its row and its attachments as one unit. False
    // after a write that failed (its error shown), True after one that went in.
    bool notificar(const TListaNotificacoes& pListaNotificacoes);
    // Every occurrence of each tag's placeholder, in list order, regardless of case.
    static QString SubstituiVariavelMensagem(const std::vector<std::pair<QString, std::unique_ptr<TTag>>>& ListaTags,
                                             const QString& mensagemOriginal);
    static QString getTamanhoArquivoFormatado(const QString& Caminho);
    static long long TamanhoArquivoBytes(const QString& arquivo);
};

} // namespace kaldo

// TF_Notify: the notification facility. Each notification becomes one queued
// row of KALDO.NOTIFICACAO (not yet sent) with its attachments in
// KALDO.NOTIFICACAO_ANEXO; a sender outside the library delivers them. The
// boleto services use it hidden: they build the records, call notificar and
// free everything. Shown, the caller prepares it with gerenciarNotificacoes
// and the user picks sender, recipients, a template and attachments.
#pragma once

#include "forms/base/C_Form5.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>
#include <utility>
#include <vector>

namespace vcl {
class TButton;
class TDataSource;
class TDBLookupComboBox;
class TEdit;
class TGroupBox;
class TLabel;
class TListView;
class TMemo;
class TMemTable;
class TOpenDialog;
class TPanel;
class TQuery;
class TSpeedButton;
class TcxGrid;
class TcxGridDBTableView;
} // namespace vcl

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

using TListaAnexos = std::vector<std::pair<QString, std::shared_ptr<TAnexo>>>;   // file name -> attachment

// One notification to be queued. Built by a caller it owns its attachments and
// its recipient; built by the screen it shares the screen's attachments and
// refers to the caller's recipient, owning neither.
class TNotificacoes {
public:
    vcl::Variant chave, tabela, remetente, destinatario, assunto, mensagem, nome, codigoEmpresa, idProcesso;
    TListaAnexos ListaAnexos;
    std::shared_ptr<TEntidade> Entidade = std::make_shared<TEntidade>();
};

using TListaNotificacoes = std::vector<std::pair<QString, TNotificacoes*>>;   // chave -> notification
using TListaEntidades = std::vector<std::pair<QString, TEntidade*>>;          // key text -> caller's entity

class TF_Notify : public TF_Single_Form5 {
    VCL_CLASS(TF_Notify, TF_Single_Form5)
public:
    explicit TF_Notify(vcl::TComponent* owner);
    ~TF_Notify() override;

    vcl::TSpeedButton* btnEnviar = nullptr;
    vcl::TPanel* pnlRemetente = nullptr;
    vcl::TLabel* lblRemetente = nullptr;
    vcl::TDBLookupComboBox* cmbRemetente = nullptr;
    vcl::TGroupBox* gbDestinatarios = nullptr;
    vcl::TcxGrid* grdDestinatario = nullptr;
    vcl::TcxGridDBTableView* grdDestinatarioDBTableView1 = nullptr;
    vcl::TButton* btnEmailDestinatario = nullptr;
    vcl::TButton* b_SelecionarTodos = nullptr;
    vcl::TButton* b_DesmarcarTodos = nullptr;
    vcl::TButton* b_InverterSelecao = nullptr;
    vcl::TLabel* lblAssunto = nullptr;
    vcl::TEdit* edtAssunto = nullptr;
    vcl::TButton* btnLocalizarAssunto = nullptr;
    vcl::TLabel* lblMensagem = nullptr;
    vcl::TMemo* meMensagens = nullptr;
    vcl::TPanel* pnlAnexo = nullptr;
    vcl::TListView* lvAnexos = nullptr;
    vcl::TButton* btnAnexarArquivo = nullptr;
    vcl::TButton* btnRemoverAnexo = nullptr;
    vcl::TOpenDialog* opdCaminhoDocumento = nullptr;
    vcl::TMemTable* mtDestinatario = nullptr;
    vcl::TDataSource* dsDestinatario = nullptr;
    vcl::TQuery* qryRemetente = nullptr;
    vcl::TDataSource* dsRemetente = nullptr;

    double idProcesso = 0;
    double codigoEmpresa = 0;
    QString vTabela;
    std::unique_ptr<std::vector<std::pair<QString, std::unique_ptr<TNotificacoes>>>> listaNotificacoes;
    std::unique_ptr<TListaAnexos> listaAnexos;
    const TListaEntidades* ListaEntidades = nullptr;   // the caller's, kept by reference
    TNotificacoes* notificacoes = nullptr;

    void FormCreate(vcl::TObject* Sender);
    void FormShow(vcl::TObject* Sender);
    void FormDestroy(vcl::TObject* Sender);
    void gerenciarNotificacoes(double idTipoProcesso, const QString& tabela, const TListaEntidades& ListaEntidade,
                               double vCodigoEmpresa, bool vExibiListaAnexos);
    void alimentarGridDestinatario(const TListaEntidades& ListaEntidade);
    // Copies the attachment into the screen's list; False (and the warning)
    // for a file name already there, regardless of case.
    bool adicionarAnexo(const TAnexo& anexo, double idEntidade);
    void removerAnexo(const QString& arquivo);
    void alimentarListaNotificacoes();
    bool validarListaDeEmail(const TListaNotificacoes& pListaNotificacoes);
    static bool validarEmail(const QString& email);

    void btnEnviarClick(vcl::TObject* Sender);
    void btnEmailDestinatarioClick(vcl::TObject* Sender);
    void btnLocalizarAssuntoClick(vcl::TObject* Sender);
    void btnAnexarArquivoClick(vcl::TObject* Sender);
    void btnRemoverAnexoClick(vcl::TObject* Sender);
    void lvAnexosDblClick(vcl::TObject* Sender);
    void b_SelecionarTodosClick(vcl::TObject* Sender);
    void b_DesmarcarTodosClick(vcl::TObject* Sender);
    void b_InverterSelecaoClick(vcl::TObject* Sender);

    // Queues each notification: its row and its attachments as one unit. False
    // when any write of the list failed (its error shown).
    bool notificar(const TListaNotificacoes& pListaNotificacoes);
    // Every occurrence of each tag's placeholder, in list order, regardless of case.
    static QString SubstituiVariavelMensagem(const std::vector<std::pair<QString, std::unique_ptr<TTag>>>& ListaTags,
                                             const QString& mensagemOriginal);
    static QString getTamanhoArquivoFormatado(const QString& Caminho);
    static long long TamanhoArquivoBytes(const QString& arquivo);

private:
    void gravarEmailsEntidade(const TListaNotificacoes& lista);
    bool existeDestinatarioSelecionado();
    // The address type the process works with in the grid and the search, and
    // the type new addresses are stored as.
    QString tipoEmailProcesso() const;
    QString tipoEmailGravacao() const;
    void marcaSelecao(int (*novo)(int));
};

} // namespace kaldo

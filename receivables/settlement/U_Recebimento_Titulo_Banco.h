// TF_Recebimento_Titulo_Banco: "Recebimento Título", the bank settlement.
// Receives the work rows of the settlement screen through one bank movement:
// the account, history, species, document and date are chosen here, each
// line may be changed through the settlement line dialog or dropped, and OK
// writes the movement and one RECEBIMENTO_TITULO row per work row in one
// transaction.
#pragma once

#include "forms/base/C_Filter.h"

#include <QString>

namespace vcl {
class TButton;
class TDataSource;
class TDateEdit;
class TDBGrid;
class TEdit;
class TLabel;
class TMenuItem;
class TPopupMenu;
class TQuery;
}

namespace kaldo {

class TF_Recebimento_Titulo_Banco : public TFilter {
    VCL_CLASS(TF_Recebimento_Titulo_Banco, TFilter)
public:
    explicit TF_Recebimento_Titulo_Banco(vcl::TComponent* owner);
    ~TF_Recebimento_Titulo_Banco() override;

    vcl::TDBGrid* DBGrid1 = nullptr;
    vcl::TQuery* Q_Work_Recebimento = nullptr;
    vcl::TEdit* Edit3 = nullptr;       // "Conta"
    vcl::TButton* b_conta = nullptr;
    vcl::TLabel* Label6 = nullptr;     // bank code
    vcl::TLabel* Label22 = nullptr;    // bank name
    vcl::TLabel* Label16 = nullptr;    // agency code
    vcl::TLabel* Label11 = nullptr;    // agency name
    vcl::TLabel* Label12 = nullptr;    // account name
    vcl::TEdit* Edit5 = nullptr;       // "Histórico"
    vcl::TButton* b_historico = nullptr;
    vcl::TLabel* Label13 = nullptr;
    vcl::TEdit* Edit6 = nullptr;       // "Espécie"
    vcl::TButton* b_especie = nullptr;
    vcl::TEdit* Edit7 = nullptr;       // "Documento"
    vcl::TDateEdit* DateEdit1 = nullptr;
    vcl::TLabel* Label9 = nullptr;     // net total
    vcl::TLabel* Label14 = nullptr;    // currency index
    vcl::TButton* b_modifica = nullptr;
    vcl::TButton* b_exclui = nullptr;
    vcl::TPopupMenu* PopupMenu1 = nullptr;
    vcl::TMenuItem* Modifica1 = nullptr;
    vcl::TMenuItem* Exclui1 = nullptr;

    double seq_conta = 0;
    double seq_movimento_bancario = 0;
    QString operacao;

    void FormShow(vcl::TObject* Sender);
    void FormClose(vcl::TObject* Sender, vcl::TCloseAction& Action);
    void Edit3Exit(vcl::TObject* Sender);
    void Edit5Exit(vcl::TObject* Sender);
    void Edit7Exit(vcl::TObject* Sender);
    void b_contaClick(vcl::TObject* Sender);
    void b_historicoClick(vcl::TObject* Sender);
    void b_especieClick(vcl::TObject* Sender);
    void b_modificaClick(vcl::TObject* Sender);
    void b_excluiClick(vcl::TObject* Sender);
    void B_OKClick(vcl::TObject* Sender);
    void B_CancelaClick(vcl::TObject* Sender);
    // The net total of the work rows into Label9.
    void AtualizaTotal();

private:
    bool gera_doc_sequencial = false;
    // Set while the transaction open in the session is the one OK started.
    bool transacao_propria = false;
    void Historico(bool silencioso);
    QString CondicaoConta() const;
};

extern TF_Recebimento_Titulo_Banco* F_Recebimento_Titulo_Banco;

} // namespace kaldo

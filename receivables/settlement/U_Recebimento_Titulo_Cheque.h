// TF_Recebimento_Titulo_Cheque: "Detalhes Recebimento", the post-dated
// cheque settlement. Receives the work rows of the settlement screen through
// one or more cheques entered in the cheque detail until their total equals
// the net amount; OK writes one RECEBIMENTO_TITULO_CHEQUE row per work row and
// links each to every cheque, cancel deletes the cheques. Both act only on the
// cheques saved through this screen, whatever else the list shows.
#pragma once

#include "forms/base/C_Filter.h"

#include <QString>
#include <set>

namespace vcl {
class TButton;
class TDBGrid;
class TEdit;
class TLabel;
class TMenuItem;
class TPopupMenu;
class TQuery;
class TSpeedButton;
}

namespace kaldo {

class TF_Recebimento_Titulo_Cheque : public TFilter {
    VCL_CLASS(TF_Recebimento_Titulo_Cheque, TFilter)
public:
    explicit TF_Recebimento_Titulo_Cheque(vcl::TComponent* owner);
    ~TF_Recebimento_Titulo_Cheque() override;

    vcl::TDBGrid* DBGrid1 = nullptr;        // the work rows
    vcl::TButton* b_modifica = nullptr;
    vcl::TButton* b_exclui = nullptr;
    vcl::TLabel* lbTotal = nullptr;         // Q_Total
    vcl::TEdit* Edit3 = nullptr;            // account number
    vcl::TButton* b_conta = nullptr;
    vcl::TLabel* Label6 = nullptr;          // bank code
    vcl::TLabel* Label22 = nullptr;         // bank name
    vcl::TLabel* Label16 = nullptr;         // agency code
    vcl::TLabel* Label11 = nullptr;         // agency name
    vcl::TLabel* Label12 = nullptr;         // account name
    vcl::TDBGrid* DBGrid2 = nullptr;        // "Cheques"
    vcl::TSpeedButton* SpeedButton1 = nullptr;   // "Adiciona"
    vcl::TSpeedButton* SpeedButton2 = nullptr;   // "Modifica"
    vcl::TSpeedButton* SpeedButton3 = nullptr;   // "Exclui"
    vcl::TLabel* lbTotalCheque = nullptr;
    vcl::TPopupMenu* PopupMenu1 = nullptr;
    vcl::TMenuItem* Modifica1 = nullptr;
    vcl::TMenuItem* Exclui1 = nullptr;
    vcl::TPopupMenu* PopupMenu2 = nullptr;
    vcl::TMenuItem* Adiciona2 = nullptr;
    vcl::TMenuItem* Modifica2 = nullptr;
    vcl::TMenuItem* Exclui2 = nullptr;
    vcl::TQuery* Q_Total = nullptr;
    vcl::TQuery* Q_Sequence = nullptr;

    QString operacao_cheque;
    QString operacao;
    // The keys of the cheques saved through this screen.
    std::set<double> cheques_salvos;
    // The settlement was written: OK and Cancel only close from then on.
    bool gravado = false;

    void FormShow(vcl::TObject* Sender);
    void FormKeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
    void Edit3Exit(vcl::TObject* Sender);
    void b_contaClick(vcl::TObject* Sender);
    void SpeedButton1Click(vcl::TObject* Sender);
    void SpeedButton2Click(vcl::TObject* Sender);
    void SpeedButton3Click(vcl::TObject* Sender);
    void b_modificaClick(vcl::TObject* Sender);
    void b_excluiClick(vcl::TObject* Sender);
    void B_OKClick(vcl::TObject* Sender);
    void B_CancelaClick(vcl::TObject* Sender);

    // The account check; false (after its message unless silent) when the
    // account is no candidate.
    bool ConfereConta(bool silencioso);
    // "Adiciona" off with two or more work rows and a cheque.
    void RegraAdiciona();
    // The sum of VALOR over this screen's cheques.
    double Valor_Total_Cheque();
    void AtualizaTotalCheque();
    void Cancelar_Operacao();
    // A cheque of the list that this screen saved.
    bool ChequeDaTela();
    // How many of the listed cheques are this screen's.
    int ChequesDaTela();

private:
    void Transacao();
    QString CondicaoConta() const;
    double seq_conta = 0;
};

extern TF_Recebimento_Titulo_Cheque* F_Recebimento_Titulo_Cheque;

} // namespace kaldo

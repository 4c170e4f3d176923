// TF_MsgRegraNaoLocalizada: "ATENÇÃO", the warning the incoming item editor
// shows when the automatic tax rules of an item are not all found: the item,
// and one group per missing rule (ICMS, IPI, PIS/COFINS) with what the rule
// is looked up by. Created for one showing and freed afterwards.
#pragma once

#include "platform/ui/Forms.h"

namespace vcl {
class TButton;
class TDataSet;
class TGroupBox;
class TLabel;
class TPanel;
} // namespace vcl

namespace kaldo {

class TF_MsgRegraNaoLocalizada : public vcl::TForm {
    VCL_CLASS(TF_MsgRegraNaoLocalizada, vcl::TForm)
public:
    explicit TF_MsgRegraNaoLocalizada(vcl::TComponent* owner);

    vcl::TPanel *pnlTopo = nullptr, *pnlBotoes = nullptr;
    vcl::TLabel* lblMensagem = nullptr;
    vcl::TGroupBox *grpItem = nullptr, *grpICMS = nullptr, *grpIPI = nullptr, *grpPISCOFINS = nullptr;
    vcl::TLabel *lblMaterial = nullptr, *lblCategoria = nullptr, *lblDataEntrada = nullptr;
    vcl::TLabel *lblUFOrigem = nullptr, *lblUFDestino = nullptr, *lblNatureza = nullptr, *lblEnquadramentoICMS = nullptr,
                *lblNCMICMS = nullptr;
    vcl::TLabel *lblFornecedorIPI = nullptr, *lblNCMIPI = nullptr;
    vcl::TLabel *lblFornecedorPISCOFINS = nullptr, *lblNCMPISCOFINS = nullptr, *lblEnquadramentoPISCOFINS = nullptr;
    vcl::TButton* btnOK = nullptr;

    // The item row and the note row whose values the groups show.
    vcl::TDataSet *Item = nullptr, *Nota = nullptr;
    // Shows the groups of the missing rules, fits the height to them and shows the dialog modally.
    void ChamaTela(bool FaltaICMS, bool FaltaIPI, bool FaltaPISCOFINS);
};

extern TF_MsgRegraNaoLocalizada* F_MsgRegraNaoLocalizada;

// The establishment nature and framing as the dialog names them.
QString TextoNaturezaEstabelecimento(int natureza);
QString TextoEnquadramento(int enquadramento);

} // namespace kaldo

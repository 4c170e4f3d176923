// TF_Nota_Entrada_Detalhe_Item_RegrasImposto: "Regras de Impostos de Entrada",
// the read-only window that shows side by side the ICMS, IPI and PIS/COFINS
// incoming tax rules applied to one line. One window serves every screen that
// opens it: the first creates it (owned by the application, so it goes when
// the library exits), the others reuse it through the global.
#pragma once

#include "platform/ui/Forms.h"

#include <QList>

namespace vcl {
class TButton;
class TGroupBox;
class TQuery;
class TStringGrid;
} // namespace vcl

namespace kaldo {

class TF_Nota_Entrada_Detalhe_Item_RegrasImposto : public vcl::TForm {
    VCL_CLASS(TF_Nota_Entrada_Detalhe_Item_RegrasImposto, vcl::TForm)
public:
    explicit TF_Nota_Entrada_Detalhe_Item_RegrasImposto(vcl::TComponent* owner);
    ~TF_Nota_Entrada_Detalhe_Item_RegrasImposto() override;

    double vID_ParametroICMS = 0, vID_ParametroIPI = 0, vID_ParametroPISCOFINS = 0;

    vcl::TGroupBox *grpICMS = nullptr, *grpIPI = nullptr, *grpPISCOFINS = nullptr;
    vcl::TStringGrid *vgICMS = nullptr, *vgIPI = nullptr, *vgPISCOFINS = nullptr;
    vcl::TButton* btnSair = nullptr;
    vcl::TQuery *Q_ICMS = nullptr, *Q_IPI = nullptr, *Q_PISCOFINS = nullptr;

    // One row of a vertical grid: its caption and field; hidden rows are kept
    // here but not shown.
    struct TLinhaRegra {
        QString Caption, Campo;
        bool Visivel = true;
    };
    QList<TLinhaRegra> LinhasICMS, LinhasIPI, LinhasPISCOFINS;

    // Shows the three rules (0: none, an empty column) modally.
    void ChamaTela(double icms, double ipi, double piscofins);
    void FormShow(vcl::TObject* Sender);
    void FormResize(vcl::TObject* Sender);

private:
    void Preenche(vcl::TStringGrid* grade, const QList<TLinhaRegra>& linhas, vcl::TQuery* q);
};

extern TF_Nota_Entrada_Detalhe_Item_RegrasImposto* F_Nota_Entrada_Detalhe_Item_RegrasImposto;

// The viewer every screen shares, created on first use.
TF_Nota_Entrada_Detalhe_Item_RegrasImposto* RegrasImpostoEntrada();

} // namespace kaldo

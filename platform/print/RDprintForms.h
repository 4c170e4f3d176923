// The dot-matrix component's own windows: the set-up dialog and the preview.
#pragma once

#include "platform/print/DisplayList.h"
#include "platform/ui/Forms.h"

namespace vcl {

class TButton;
class TCheckBox;
class TComboBox;
class TEdit;
class TLabel;
class TPanel;
class TRDprint;
class TReportViewer;
class TSpeedButton;

// "Configuração da Impressora": printer (the names mapped on this
// installation), copies and preview.
class TRDprintSetup : public TForm {
    VCL_CLASS(TRDprintSetup, TForm)
public:
    explicit TRDprintSetup(TComponent* owner);
    void Carrega(const TRDprint& rd);
    void Aplica(TRDprint& rd) const;

    TLabel* L_Impressora;
    TComboBox* CB_Impressora;
    TLabel* L_Copias;
    TEdit* E_Copias;
    TCheckBox* CK_Preview;
    TButton* B_OK;
    TButton* B_Cancelar;
};

// "Rdprint Preview": the job's graphic pages on the report viewer; the print
// button follows OpcoesPreview.BotaoImprimir and sends the job.
class TRDprintPreview : public TForm {
    VCL_CLASS(TRDprintPreview, TForm)
public:
    TRDprintPreview(TComponent* owner, TRDprint& rd);
    ~TRDprintPreview() override;

    bool Impresso() const { return impresso_; }

    TPanel* P_Botoes;
    TButton* B_Imprimir;
    TButton* B_Fechar;
    TSpeedButton* B_Primeira;
    TSpeedButton* B_Anterior;
    TSpeedButton* B_Proxima;
    TSpeedButton* B_Ultima;
    TLabel* L_Pagina;
    TComboBox* CB_Zoom;
    TReportViewer* Viewer;

private:
    void ZoomChanged();

    TRDprint& rd_;
    TReportDocument doc_;
    bool impresso_ = false;
};

} // namespace vcl

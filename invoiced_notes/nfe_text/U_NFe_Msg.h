// TF_NFe_Msg: after an NF-e text run, the requested notes for which no text
// was written, with a hint on the usual cause.
#pragma once

#include "invoiced_notes/nfe_text/U_NFe.h"

#include "platform/ui/Forms.h"

namespace vcl {
class TBitBtn;
class TGroupBox;
class TImage;
class TLabel;
class TMemo;
class TPanel;
class TStringGrid;
}

namespace kaldo {

class TF_NFe_Msg : public vcl::TForm {
    VCL_CLASS(TF_NFe_Msg, vcl::TForm)
public:
    explicit TF_NFe_Msg(vcl::TComponent* owner);
    ~TF_NFe_Msg() override;

    vcl::TPanel* Panel1 = nullptr;
    vcl::TImage* Image1 = nullptr;
    vcl::TLabel* Label1 = nullptr;
    vcl::TPanel* Panel2 = nullptr;
    vcl::TStringGrid* StringGrid1 = nullptr;
    vcl::TPanel* Panel3 = nullptr;
    vcl::TBitBtn* BitBtn_Dica = nullptr;
    vcl::TBitBtn* BitBtn_Ok = nullptr;
    vcl::TPanel* Panel_Dica = nullptr;
    vcl::TGroupBox* GroupBox1 = nullptr;
    vcl::TMemo* Memo_Dica = nullptr;

    // Rows 0..mtx_linha-1 of the matrix; its first column (the key) is not shown.
    void preencher_grid(const TMnota& mtx_nota, short mtx_linha);

    void FormShow(vcl::TObject* Sender);
    void BitBtn_DicaClick(vcl::TObject* Sender);
    void BitBtn_OkClick(vcl::TObject* Sender);
};

extern TF_NFe_Msg* F_NFe_Msg;

} // namespace kaldo

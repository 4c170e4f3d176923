// "Detalhes Anexos": one file attached to an incoming note, edited on the
// detail screen's attachment list; the file's bytes are written by the
// list's after-post, from the path chosen here.
#pragma once

#include "forms/base/C_DetailGrid5.h"

namespace vcl {
class TDataSource;
class TDBEdit;
class TDBMemo;
class TOpenDialog;
class TSpeedButton;
} // namespace vcl

namespace kaldo {

class TF_Nota_Entrada_Detalhe_Anexos_Novo : public TF_DetailGrid5 {
    VCL_CLASS(TF_Nota_Entrada_Detalhe_Anexos_Novo, TF_DetailGrid5)
public:
    explicit TF_Nota_Entrada_Detalhe_Anexos_Novo(vcl::TComponent* owner);
    vcl::TDataSource* DS_Anexo = nullptr;       // the row (MainTable)
    vcl::TDBEdit* edtArquivo = nullptr;         // NOME_ARQUIVO
    vcl::TSpeedButton* B_Anexo = nullptr;
    vcl::TDBMemo* edtDescricao = nullptr;       // DESCRICAO
    vcl::TOpenDialog* OpenDialogAnexo = nullptr;
    // The full path of the file chosen in this showing; empty when none was.
    QString arquivoAnexado;
    void FormShow(vcl::TObject* Sender);
    void B_AnexoClick(vcl::TObject* Sender);
    void edtArquivoKeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
    void B_NovoClick(vcl::TObject* Sender);
};

} // namespace kaldo

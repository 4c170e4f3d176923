// The database routines the incoming-invoice screens call, one wrapper each,
// their arguments bound by name through TStoredProc on "Data_Base".
#pragma once

#include <QString>

namespace vcl {
class TComponent;
class TStoredProc;
} // namespace vcl

namespace kaldo {

// KALDO_MAT.PKG_NOTA_ENTRADA.SET_NOTA_SUPRIMENTO: note-supply mode on (1) or
// off (0), then the block's COMMIT (the commit-point call: it also commits
// whatever the session has pending). The call's object is freed on every path.
void SetNotaSuprimento(int valor);

// KALDO_NFE.DESCRICAO_SITUACAO_TELAS, made once by its screen.
vcl::TStoredProc* CriaDescricaoSituacaoTelas(vcl::TComponent* owner, const QString& nome);
struct TSituacaoTela {
    QString Situacao;   // the text a screen shows
    QString CorLabel;   // a colour name for StringToColor
};
// Runs the procedure for a situation code and reads its two outputs.
TSituacaoTela DescricaoSituacaoTelas(vcl::TStoredProc& sp, const QString& situacao);

} // namespace kaldo

/*
 * Thin wrappers over stored procedures: each binds its arguments by name and runs on "Data_Base".
 */
#include "incoming/invoices/U_RotinasNotaEntrada.h"

#include "platform/db/db.h"

namespace kaldo {

using namespace vcl;

void SetNotaSuprimento(int valor) {
    TStoredProc sp;
    sp.SetDatabaseName(QStringLiteral("Data_Base"));
    sp.SetStoredProcName(QStringLiteral("KALDO_MAT.PKG_NOTA_ENTRADA.SET_NOTA_SUPRIMENTO"));
    sp.Prepare();
    sp.ParamByName(QStringLiteral("P_VALOR")).SetAsInteger(valor);
    sp.ExecProc();
    DatabaseByName(QStringLiteral("Data_Base"))->CommitPoint();
}

TStoredProc* CriaDescricaoSituacaoTelas(TComponent* owner, const QString& nome) {
    auto* sp = new TStoredProc(owner);
    sp->SetName(nome);
    sp->SetDatabaseName(QStringLiteral("Data_Base"));
    sp->SetStoredProcName(QStringLiteral("KALDO_NFE.DESCRICAO_SITUACAO_TELAS"));
    return sp;
}

TSituacaoTela DescricaoSituacaoTelas(TStoredProc& sp, const QString& situacao) {
    // The screen keeps one procedure object, so it is prepared on the first call and reused
    // afterwards.
    if (!sp.Prepared()) sp.Prepare();
    sp.ParamByName(QStringLiteral("SITUACAO")).SetAsString(situacao);
    sp.ExecProc();
    // SITUACAO carries the code in and the text out, so it must be read after ExecProc.
    return {sp.ParamByName(QStringLiteral("SITUACAO")).AsString(), sp.ParamByName(QStringLiteral("COR_LABEL")).AsString()};
}

} // namespace kaldo

#include "incoming/items/U_NotaEntradaRotinas.h"

#include "platform/db/db.h"
#include "platform/ui/ui.h"

namespace kaldo {

using namespace vcl;

namespace {
constexpr const char* kNaturezaOperacao = "SELECT /*PRG #1757*/ OPERACAO FROM KALDO_MAT.NATUREZA_OPERACAO"
                                          " WHERE CODIGO_NATUREZA_OPERACAO = :CODIGO_NATUREZA_OPERACAO";
} // namespace

bool ValidaCFOPEntrada(double cfop) {
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(QString::fromUtf8(kNaturezaOperacao));
    q.ParamByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO")).SetAsFloat(cfop);
    q.Open();
    if (q.IsEmpty()) {
        MessageDlg(QStringLiteral("É necessário informar um CFOP válido! Por favor verifique!"), mtError, TMsgDlgButtons() << mbOK);
        return false;
    }
    if (q.FieldByName(QStringLiteral("OPERACAO"))->AsString() != QLatin1String("E")) {
        MessageDlg(QStringLiteral("O CFOP informado não é de Entrada! Por favor, verifique! "), mtError, TMsgDlgButtons() << mbOK);
        return false;
    }
    return true;
}

} // namespace kaldo

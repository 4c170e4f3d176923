// The item editor's values and totals: the unit value from the goods value,
// the goods value from quantity, unit value and discount, the item total,
// the even rounding, and whether the material is a fleet fuel.
#include "incoming/items/U_Nota_Entrada_Detalhe_Item_Novo.h"

#include "platform/db/db.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ui.h"

#include <cmath>

namespace kaldo {

using namespace vcl;

namespace {

constexpr const char* kCombustivel = R"(SELECT /*PRG #1757 */ 1 FROM KALDO_MAT.MATERIAL M, KALDO_FRO.PARAMETRO_EMPRESA P
 WHERE M.CODIGO_MATERIAL = :CODIGO_MATERIAL
   AND M.CODIGO_GRUPO = P.CODIGO_GRUPO_COMBUSTIVEL
   AND M.CODIGO_FAMILIA = P.CODIGO_FAMILIA_COMBUSTIVEL
   AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA)";

} // namespace

void TF_Nota_Entrada_Detalhe_Item_Novo::Valor_Unitario_Item(TObject*) {
    TDataSet* i = MainTable;
    auto v = [i](const char* c) { return i->FieldByName(QString::fromLatin1(c))->AsFloat(); };
    if (v("VALOR_MERCADORIA") <= 0 || v("VALOR_UNITARIO_ITEM") > 0) return;
    // Without a purchase quantity there is no unit value to derive: it stays as it is.
    if (v("QUANTIDADE_CONVERSAO") == 0) return;
    const double percentual = v("PERCENTUAL_DESCONTO_ITEM");
    const double bruto = percentual > 0 ? v("VALOR_MERCADORIA") / ((100 - percentual) / 100)
                                        : v("VALOR_MERCADORIA") + v("VALOR_DESCONTO_ITEM");
    i->FieldByName(QStringLiteral("VALOR_UNITARIO_ITEM"))->SetAsFloat(bruto / v("QUANTIDADE_CONVERSAO"));
}

void TF_Nota_Entrada_Detalhe_Item_Novo::Valor_Total_Item(TObject*) {
    TDataSet* i = MainTable;
    auto f = [i](const char* c) { return i->FieldByName(QString::fromLatin1(c)); };
    // Server rounding.
    const double total = Redonda(2, f("QUANTIDADE_CONVERSAO")->AsFloat() * f("VALOR_UNITARIO_ITEM")->AsFloat());
    if (f("VALOR_DESCONTO_ITEM")->AsFloat() > total) {
        MessageDlg(QStringLiteral("O Valor do Desconto não pode ser maior que o Total de Produtos/Serviços."), mtWarning,
                   TMsgDlgButtons() << mbOK);
        f("VALOR_DESCONTO_ITEM")->SetAsFloat(0);
        Foca(DBEdit17);
    }
    const double percentual = f("PERCENTUAL_DESCONTO_ITEM")->AsFloat();
    const double desconto = percentual != 0 ? total * percentual / 100 : f("VALOR_DESCONTO_ITEM")->AsFloat();
    if (total != 0) f("VALOR_MERCADORIA")->SetAsFloat(total - desconto);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::Valor_Total(TObject*) {
    TDataSet* i = MainTable;
    if (!i || (i->State() != dsEdit && i->State() != dsInsert)) return;
    auto v = [i](const char* c) { return i->FieldByName(QString::fromLatin1(c))->AsFloat(); };
    i->FieldByName(QStringLiteral("VALOR_TOTAL"))->SetAsFloat(v("VALOR_MERCADORIA") + v("VALOR_IPI") + v("VALOR_ICMS_ST"));
    old_total_item = new_total_item;
    new_total_item = v("VALOR_TOTAL");
}

double TF_Nota_Entrada_Detalhe_Item_Novo::RedondaValores(int Casas, double Vr) {
    // Even rounding; the divisor is 100 whatever the places, and every caller passes 2.
    return std::nearbyint(std::pow(10.0, Casas) * Vr) / 100;
}

bool TF_Nota_Entrada_Detalhe_Item_Novo::MaterialFamiliaCombustivel() {
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(QString::fromUtf8(kCombustivel));
    q.ParamByName(QStringLiteral("CODIGO_MATERIAL")).SetValue(MainTable->FieldByName(QStringLiteral("CODIGO_MATERIAL"))->Value());
    q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(Cabecalho->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->Value());
    q.Open();
    return !q.IsEmpty();
}

} // namespace kaldo

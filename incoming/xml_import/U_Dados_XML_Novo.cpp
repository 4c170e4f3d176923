#include "incoming/xml_import/U_Dados_XML_Novo.h"

#include "platform/db/db.h"
#include "platform/net/IdHTTP.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"

namespace kaldo {

using namespace vcl;

TF_Dados_XML_Novo* F_Dados_XML_Novo = nullptr;

TF_Dados_XML_Novo::TF_Dados_XML_Novo(TComponent* owner) : TF_Single_Form(owner) {
    SetName(QStringLiteral("F_Dados_XML_Novo"));
    SetCaption(QStringLiteral("Importação de XML"));
    SetClientWidth(480);
    SetClientHeight(200);
    RGPTIPO = Make<TRadioGroup>(this, this, QStringLiteral("RGPTIPO"), {8, 56, 185, 41});
    RGPTIPO->SetColumns(2);
    RGPTIPO->Items()->Add(QStringLiteral("NFe"));
    RGPTIPO->Items()->Add(QStringLiteral("CTe"));
    RGPTIPO->SetItemIndex(0);
    edt_ChaveAcesso = Make<TEdit>(this, this, QStringLiteral("edt_ChaveAcesso"), {8, 108, 460, 21});
    IdHTTP1 = Make<TIdHTTP>(this, QStringLiteral("IdHTTP1"));
    Q_ParametrosEDoc = Make<TQuery>(this, QStringLiteral("Q_ParametrosEDoc"));
    Q_ParametrosEDoc->SetDatabaseName(QStringLiteral("Data_Base"));
}

TF_Dados_XML_Novo::~TF_Dados_XML_Novo() {
    if (F_Dados_XML_Novo == this) F_Dados_XML_Novo = nullptr;
}

} // namespace kaldo

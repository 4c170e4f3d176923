#include "forms/base/C_Global_Form7.h"

#include "forms/base/C_Global_Form.h"
#include "platform/db/DB.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"

namespace kaldo {

using namespace vcl;

TCF_Global_Form7::TCF_Global_Form7(TComponent* owner) : TForm(owner) {
    SetName(QStringLiteral("CF_Global_Form7"));
    AparenciaFormGlobal(this);
    SetBorderStyle(bsSingle);
    SetPosition(poScreenCenter);
    SetKeyPreview(true);
    MontaMolduraToolBar(this, Panel_ToolBar, Bevel_Panel, Panel_TopToolBar, ToolBar1);
    ToolBar1->SetButtonWidth(70);
    ToolBar1->SetButtonHeight(26);
    ToolBar1->SetColor(clWhite);
}

void TCF_Global_Form7::SetFlagKey(TDataSet* DataSet, const QStringList& Campos) {
    for (const QString& c : Campos) DataSet->FieldByName(c);   // every name must exist
    for (int i = 0; i < DataSet->FieldCount(); ++i) {
        TField* f = DataSet->Fields()[i];
        f->SetInKey(Campos.contains(f->FieldName(), Qt::CaseInsensitive));
    }
}

} // namespace kaldo

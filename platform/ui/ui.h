// Umbrella header of the form framework.
//
// A screen is a TForm descendant whose components are members created in its
// constructor (owner: the form; parent: the control they sit on), with the
// Delphi geometry, captions and fonts set there, and whose handlers are
// member functions bound to the events:
//
//   class TF_Exemplo : public vcl::TForm {
//       VCL_CLASS(TF_Exemplo, vcl::TForm)
//   public:
//       explicit TF_Exemplo(vcl::TComponent* owner);   // builds B_Sair ...
//       vcl::TSpeedButton* B_Sair;
//       void B_SairClick(vcl::TObject* Sender);
//   };
//   B_Sair->OnClick = vcl::Method(this, &TF_Exemplo::B_SairClick);
//
// Forms are made with vcl::CreateForm<TF_X>(owner) (OnCreate runs once the
// constructors are done) and go with Free() or Release(). Qt signals reach
// handlers only through the guarded dispatch (GuardedConnect in Controls.h).
// Tests drive screens through vcl::test::TestUi and its robot (TestUi.h).
#pragma once
#include "platform/ui/Controls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/UiSeam.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Mask.h"
#include "platform/ui/ExtEdits.h"
#include "platform/ui/ImgList.h"
// Data-aware controls and grids.
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/cxGrid.h"
#include "platform/ui/cxEditors.h"

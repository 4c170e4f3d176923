/*
 * Builds a fixed-size dialog in code and keeps a global pointer to the instance created last. The
 * constructor lays out the labels and inputs, fills the event list and hooks FormCreate, which
 * puts the current date in the date box. The keys memo is read-only, so its text has to come from
 * the code that opens the dialog. Nothing here sends an event.
 */
#include "incoming/invoices/list/U_Notas_Destinadas_Mde.h"

#include "platform/sys/Clock.h"
#include "platform/sys/SysUtils.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ExtEdits.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/cxEditors.h"
#include "platform/ui/ui.h"

namespace kaldo {

using namespace vcl;

TF_Notas_Destinadas_Mde* F_Notas_Destinadas_Mde = nullptr;

TF_Notas_Destinadas_Mde::TF_Notas_Destinadas_Mde(TComponent* owner) : TFilter5(owner) {
    SetName(QStringLiteral("F_Notas_Destinadas_Mde"));
    F_Notas_Destinadas_Mde = this;
    SetCaption(QStringLiteral("Manifestação do Destinatário"));
    SetPosition(poScreenCenter);
    SetBorderStyle(bsSingle);
    SetClientWidth(520);
    SetClientHeight(380);
    SpeedButton2->SetCaption(QStringLiteral("Envia"));
    // The name is plain ASCII, but the text may carry accents, so only the text is read as UTF-8.
    auto rotulo = [this](const char* nome, const char* texto, int x, int y) {
        auto* l = Make<TLabel>(this, this, QString::fromLatin1(nome), {x, y, 0, 0});
        l->SetCaption(QString::fromUtf8(texto));
    };
    rotulo("lblChaves", "Chaves", 8, 48);
    Memo1 = Make<TMemo>(this, this, QStringLiteral("Memo1"), {8, 64, 500, 110});
    Memo1->SetReadOnly(true);
    Memo1->SetColor(clMenu);
    Memo1->SetScrollBars(ssVertical);
    rotulo("lblDataEvento", "Data Evento", 8, 182);
    cxDataEvento = Make<TcxDateEdit>(this, this, QStringLiteral("cxDataEvento"), {8, 198, 150, 21});
    rotulo("lblFuso", "Fuso", 166, 182);
    edFuso = Make<TEdit>(this, this, QStringLiteral("edFuso"), {166, 198, 60, 21});
    edFuso->SetText(QStringLiteral("-03:00"));
    rotulo("lblEvento", "Evento", 234, 182);
    ComboBox1 = Make<TComboBox>(this, this, QStringLiteral("ComboBox1"), {234, 198, 274, 21});
    ComboBox1->SetStyle(csDropDownList);
    // The position in this list is what ItemIndex reports, so inserting or reordering entries
    // changes the index of those after them.
    for (const char* i : {"Conhecimento da Operação", "Confirmação da Operação", "Desconhecimento da Operação",
                          "Operação não realizada", "Desacordo"})
        ComboBox1->Items()->Add(QString::fromUtf8(i));
    ComboBox1->SetItemIndex(0);
    rotulo("lblJustificativa", "Justificativa", 8, 228);
    Memo2 = Make<TMemo>(this, this, QStringLiteral("Memo2"), {8, 244, 500, 124});
    SetActiveControl(ComboBox1);
    OnCreate = Method(this, &TF_Notas_Destinadas_Mde::FormCreate);
}

TF_Notas_Destinadas_Mde::~TF_Notas_Destinadas_Mde() {
    // Cleared only when it still points here, so destroying an older instance leaves a newer one
    // registered.
    if (F_Notas_Destinadas_Mde == this) F_Notas_Destinadas_Mde = nullptr;
}

void TF_Notas_Destinadas_Mde::FormCreate(TObject*) { cxDataEvento->SetDate(Now()); }

} // namespace kaldo

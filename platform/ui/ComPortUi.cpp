/*
 * Draws a lamp that follows a serial port's connection and runs a modal dialog that edits the
 * port's settings. The lamp registers a listener with the port and keeps the port's token beside
 * the raw pointer, so it can tell whether the port still exists before it unregisters. The dialog
 * is filled from the port by Load, and Store writes the choices back after OK. Four of the lists
 * match the port's enums by position, so list order and enum order have to agree.
 */
#include "platform/ui/ComPortUi.h"

#include "platform/sys/ComPort.h"
#include "platform/sys/Settings.h"
#include "platform/ui/StdCtrls.h"

#include <QPainter>
#include <QWidget>

#include <memory>

namespace vcl {

namespace {

class LedWidget : public QWidget {
public:
    bool lit = false;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // The circle is two pixels smaller than the shorter side, which leaves room for the
        // outline: a 25 by 25 widget gets d = 23 at offset 1.
        const int d = std::max(2, std::min(width(), height()) - 2);
        p.setPen(QColor(60, 60, 60));
        p.setBrush(lit ? QColor(0, 200, 0) : QColor(0, 70, 0));
        p.drawEllipse((width() - d) / 2, (height() - d) / 2, d, d);
    }
};

const char* const kBauds[] = {"110", "300", "600", "1200", "2400", "4800", "9600", "14400", "19200", "38400", "57600", "115200"};
// The index of an entry here and in the next three arrays is cast straight to the port's enum in
// Store, so reordering entries changes what is stored.
const char* const kDataBits[] = {"5", "6", "7", "8"};
const char* const kStopBits[] = {"1", "1,5", "2"};
const char* const kParity[] = {"Nenhuma", "Ímpar", "Par", "Marca", "Espaço"};
const char* const kFlow[] = {"Nenhum", "Hardware", "Software"};

TComboBox* Combo(TComponent* owner, TWinControl* parent, const char* name, const char* label, int y, bool lista) {
    auto* l = Make<TLabel>(owner, parent, QString::fromLatin1(name) + QStringLiteral("Label"), {12, y + 3, 110, 13});
    l->SetCaption(QString::fromUtf8(label));
    auto* c = Make<TComboBox>(owner, parent, QString::fromLatin1(name), {126, y, 150, 21});
    if (lista) c->SetStyle(csDropDownList);
    return c;
}

// Taking the array by reference lets N be deduced, so the loop needs no separate count.
template <size_t N>
void Fill(TComboBox* c, const char* const (&items)[N]) {
    for (const char* i : items) c->Items()->Add(QString::fromUtf8(i));
}

} // namespace

// ------------------------------------------------------------------- LED

TComLed::TComLed(TComponent* owner) : TGraphicControl(owner, new LedWidget) { SetBounds(0, 0, 25, 25); }

TComLed::~TComLed() {
    // Going with its form: nobody is told any more.
    OnChange = nullptr;
    // Unregisters the listener, whose lambda holds this lamp's address. The call ends in
    // SetLit(false), which is why OnChange is cleared before it.
    SetComPort(nullptr);
}

void TComLed::SetComPort(TComPort* port) {
    // An expired token means the old port is gone and port_ dangles, so it is not touched.
    if (port_ && !token_.expired()) port_->RemoveStateListener(listener_);
    port_ = port;
    token_ = port ? port->Token() : std::weak_ptr<void>();
    listener_ = port ? port->AddStateListener([this](bool c) { SetLit(c); }) : 0;
    // Takes the port's present state at once instead of waiting for the next notification; a null
    // port leaves the lamp dark.
    SetLit(port && port->Connected());
}

void TComLed::SetLit(bool v) {
    const bool mudou = lit_ != v;
    lit_ = v;
    if (auto* w = static_cast<LedWidget*>(Widget())) {
        w->lit = v;
        w->update();
    }
    // Runs last, and just on a real transition, so the handler sees Lit() and the widget already
    // updated.
    if (mudou && OnChange) OnChange(this, v);
}

// ---------------------------------------------------------------- dialog

TComSetupDialog::TComSetupDialog(TComponent* owner) : TForm(owner) {
    SetName(QStringLiteral("ComSetupDialog"));
    SetCaption(QStringLiteral("Configuração da Porta Serial"));
    SetClientWidth(292);
    SetClientHeight(222);
    SetBorderStyle(bsDialog);
    ComboPort = Combo(this, this, "ComboPort", "Porta", 10, false);
    for (const QString& n : SettingNames(kComPortPortas)) ComboPort->Items()->Add(n);
    ComboBaud = Combo(this, this, "ComboBaud", "Velocidade", 38, false);
    Fill(ComboBaud, kBauds);
    ComboDataBits = Combo(this, this, "ComboDataBits", "Bits de dados", 66, true);
    Fill(ComboDataBits, kDataBits);
    ComboStopBits = Combo(this, this, "ComboStopBits", "Bits de parada", 94, true);
    Fill(ComboStopBits, kStopBits);
    ComboParity = Combo(this, this, "ComboParity", "Paridade", 122, true);
    Fill(ComboParity, kParity);
    ComboFlow = Combo(this, this, "ComboFlow", "Controle de fluxo", 150, true);
    Fill(ComboFlow, kFlow);
    B_OK = Make<TButton>(this, this, QStringLiteral("B_OK"), {110, 186, 80, 25});
    B_OK->SetCaption(QStringLiteral("OK"));
    B_OK->SetModalResult(mrOk);
    B_OK->SetDefault(true);
    B_Cancel = Make<TButton>(this, this, QStringLiteral("B_Cancel"), {196, 186, 80, 25});
    B_Cancel->SetCaption(QStringLiteral("Cancelar"));
    B_Cancel->SetModalResult(mrCancel);
    B_Cancel->SetCancel(true);
}

void TComSetupDialog::Load(const TComPort& port) {
    ComboPort->SetText(port.Port);
    ComboBaud->SetText(QString::number(port.BaudRate));
    ComboDataBits->SetItemIndex(static_cast<int>(port.DataBits));
    ComboStopBits->SetItemIndex(static_cast<int>(port.StopBits));
    ComboParity->SetItemIndex(static_cast<int>(port.Parity));
    ComboFlow->SetItemIndex(static_cast<int>(port.FlowControl));
}

void TComSetupDialog::Store(TComPort& port) const {
    bool ok = false;
    const int baud = ComboBaud->Text().trimmed().toInt(&ok);
    // The speed is checked before any field is written, so a throw leaves the port unchanged. "
    // 9600 " passes; "abc", "0" and "-1" throw.
    if (!ok || baud <= 0) throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(ComboBaud->Text()));
    port.Port = ComboPort->Text().trimmed();
    port.BaudRate = baud;
    // ItemIndex is -1 when nothing is selected; max turns that into 0, the first enum value.
    port.DataBits = static_cast<TDataBits>(std::max(0, ComboDataBits->ItemIndex()));
    port.StopBits = static_cast<TStopBits>(std::max(0, ComboStopBits->ItemIndex()));
    port.Parity = static_cast<TParityBits>(std::max(0, ComboParity->ItemIndex()));
    port.FlowControl = static_cast<TFlowControl>(std::max(0, ComboFlow->ItemIndex()));
}

bool ShowComPortSetup(TComPort& port) {
    // The deleter frees the form on each way out, including when Store throws.
    std::unique_ptr<TComSetupDialog, TFormFree> d(CreateForm<TComSetupDialog>(Application));
    d->Load(port);
    if (d->ShowModal() != mrOk) return false;
    d->Store(port);
    return true;
}

} // namespace vcl

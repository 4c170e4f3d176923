// The ComPort stand-in's controls: TComLed, a lamp that follows a port's
// connection, and the port's settings dialog.
#pragma once

#include "platform/ui/Forms.h"

namespace vcl {

class TButton;
class TComboBox;
class TComPort;
class TLabel;

class TComLed : public TGraphicControl {
    VCL_CLASS(TComLed, TGraphicControl)
public:
    explicit TComLed(TComponent* owner);
    ~TComLed() override;
    void SetComPort(TComPort* port);
    TComPort* ComPort() const { return port_; }
    // Lit while the port is open.
    bool Lit() const { return lit_; }
    // The lamp went on or off.
    std::function<void(TObject* Sender, bool lit)> OnChange;

private:
    void SetLit(bool v);
    TComPort* port_ = nullptr;
    std::weak_ptr<void> token_;
    int listener_ = 0;
    bool lit_ = false;
};

// The settings of a port: name, speed, data bits, stop bits, parity, flow control.
class TComSetupDialog : public TForm {
    VCL_CLASS(TComSetupDialog, TForm)
public:
    explicit TComSetupDialog(TComponent* owner);
    TComboBox* ComboPort = nullptr;
    TComboBox* ComboBaud = nullptr;
    TComboBox* ComboDataBits = nullptr;
    TComboBox* ComboStopBits = nullptr;
    TComboBox* ComboParity = nullptr;
    TComboBox* ComboFlow = nullptr;
    TButton* B_OK = nullptr;
    TButton* B_Cancel = nullptr;
    void Load(const TComPort& port);
    // EConvertError when the speed is not a number.
    void Store(TComPort& port) const;
};

// Shows the dialog over the port's settings; true (settings taken) on OK.
bool ShowComPortSetup(TComPort& port);

} // namespace vcl

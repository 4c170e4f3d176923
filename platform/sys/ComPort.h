// Serial ports (the ComPort stand-in): TComPort over Qt SerialPort and
// TComDataPacket, which cuts the received text into messages between a start
// and a stop string. A port name ("COM2") is mapped to a device on this
// installation under
//   [Software\Kaldo\LeitorCheque\Portas]  COM2=ttyUSB0
// (a name under /dev or an absolute path); an unmapped "COMn" is /dev/ttyS(n-1)
// and an unmapped ttySn, ttyUSBn or ttyACMn is that device. Only character
// devices are opened.
#pragma once

#include "platform/sys/Classes.h"
#include "platform/sys/SysUtils.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class QSerialPort;

namespace vcl {

inline const QString kComPortPortas = QStringLiteral("Software\\Kaldo\\LeitorCheque\\Portas");

VCL_EXCEPTION_CLASS(EComPort, Exception)

enum TDataBits { dbFive, dbSix, dbSeven, dbEight };
enum TStopBits { sbOneStopBit, sbOne5StopBits, sbTwoStopBits };
enum TParityBits { prNone, prOdd, prEven, prMark, prSpace };
enum TFlowControl { fcNone, fcHardware, fcSoftware };

// The device a port name opens; EComPort when it is not allowed or not a
// character device.
QString ResolveComPortDevice(const QString& port);

// Delivers an event of a port from the event loop. The UI layer installs its
// guarded dispatch; without it exceptions of a handler are dropped there.
using TComPortDispatch = std::function<void(TComponent* sender, const std::function<void()>& fn)>;
void SetComPortDispatch(TComPortDispatch dispatch);

class TComDataPacket;

class TComPort : public TComponent {
    VCL_CLASS(TComPort, TComponent)
public:
    explicit TComPort(TComponent* owner = nullptr);
    ~TComPort() override;

    // The settings; they take effect on the next Open.
    QString Port = QStringLiteral("COM1");
    int BaudRate = 9600;
    TDataBits DataBits = dbEight;
    TStopBits StopBits = sbOneStopBit;
    TParityBits Parity = prNone;
    TFlowControl FlowControl = fcNone;
    bool DTR = false;   // asserted when the port has modem lines
    bool RTS = false;

    bool Connected() const;
    // EComPort on any failure; the port stays closed then.
    void Open();
    void Close();
    // The device opened (empty when closed).
    QString Device() const { return device_; }
    // Whether the open device has modem control lines (a pseudo-terminal has none).
    bool HasModemLines() const;
    // Waits up to `msecs` for received bytes and delivers them (for code
    // without an event loop); false when none came.
    bool WaitForData(int msecs);

    TNotifyEvent OnAfterOpen;
    TNotifyEvent OnAfterClose;
    std::function<void(TComponent* Sender, const QString& text)> OnRxChar;

    // Open/close listeners (the LED): the id to remove it with.
    int AddStateListener(std::function<void(bool connected)> fn);
    void RemoveStateListener(int id);
    // Alive while the port exists (listeners and packets check it).
    std::weak_ptr<void> Token() const { return token_; }

private:
    friend class TComDataPacket;
    void Received();
    void Notify(bool connected);
    QSerialPort* serial_ = nullptr;
    QString device_;
    std::shared_ptr<int> token_ = std::make_shared<int>(0);
    std::vector<std::pair<int, std::function<void(bool)>>> listeners_;
    std::vector<TComDataPacket*> packets_;
    int nextId_ = 1;
};

// Messages between StartString and StopString, both excluded; bytes outside
// a message are dropped. A message still open past MaxBufferSize characters
// is dropped as well: its start string goes and the next one found begins a
// message (with no start string, the text up to the next stop goes). Each
// character is searched once, wherever the chunks of the port cut the text.
class TComDataPacket : public TComponent {
    VCL_CLASS(TComDataPacket, TComponent)
public:
    explicit TComDataPacket(TComponent* owner = nullptr);
    ~TComDataPacket() override;

    void SetComPort(TComPort* port);
    TComPort* ComPort() const { return port_; }
    QString StartString;
    QString StopString;
    int MaxBufferSize = 1024;   // 0: no limit
    std::function<void(TComponent* Sender, const QString& text)> OnPacket;

    // The framing of received text (the port calls it).
    void HandleData(const QString& text);
    void ResetBuffer();
    // What is kept of the text received, and how many characters the
    // searches have looked at so far (the work the framing did).
    qsizetype BufferSize() const { return buffer_.size() - lido_; }
    qsizetype CharsScanned() const { return examinados_; }

private:
    qsizetype Procura(const QString& s, qsizetype de);
    void Compacta();
    TComPort* port_ = nullptr;
    std::weak_ptr<void> portToken_;
    QString buffer_;
    qsizetype lido_ = 0;        // buffer_ before it is consumed
    bool aberto_ = false;       // a start string stands at lido_
    bool descartando_ = false;  // an overlong message without start string runs to its stop
    qsizetype procurado_ = 0;   // no stop string begins before this
    qsizetype examinados_ = 0;
};

} // namespace vcl

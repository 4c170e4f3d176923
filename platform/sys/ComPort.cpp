/*
 * Opens a serial device through Qt and turns what it receives into text and framed messages.
 * Received decodes a chunk, gives it to OnRxChar and then to the attached packets, whose
 * HandleData gathers text and cuts out one message at a time. Both events go through Deliver, so
 * an installed dispatch decides what becomes of a handler's exception. Ports and packets point at
 * each other without owning; a weak token tells a packet whether its port still exists. Open reads
 * the settings.
 */
#include "platform/sys/ComPort.h"

#include "platform/sys/Codec1252.h"
#include "platform/sys/Settings.h"

#include <QDir>
#include <QRegularExpression>
#include <QSerialPort>

#include <algorithm>
#include <sys/ioctl.h>
#include <sys/stat.h>

namespace vcl {

namespace {

TComPortDispatch& Dispatch() {
    static TComPortDispatch d;
    return d;
}

// The callers' lambdas capture locals by reference, so a dispatch has to run fn before it returns;
// one that queued it would read dead variables.
void Deliver(TComponent* sender, const std::function<void()>& fn) {
    if (Dispatch()) {
        Dispatch()(sender, fn);
        return;
    }
    // Nothing may cross the event loop.
    try {
        fn();
    } catch (...) {
    }
}

QString NaoConfigurada(const QString& port) {
    return QStringLiteral("A porta serial \"%1\" não está configurada nesta instalação").arg(port);
}

} // namespace

void SetComPortDispatch(TComPortDispatch dispatch) { Dispatch() = std::move(dispatch); }

QString ResolveComPortDevice(const QString& port) {
    const QString nome = port.trimmed();
    if (nome.isEmpty()) throw EComPort(NaoConfigurada(nome));
    const QString mapeado = ReadSetting(kComPortPortas, nome).trimmed();
    QString caminho;
    if (!mapeado.isEmpty()) {
        if (QDir::isAbsolutePath(mapeado)) {
            caminho = QDir::cleanPath(mapeado);
        } else {
            // A name under /dev, never a way out of it.
            caminho = QDir::cleanPath(QStringLiteral("/dev/") + mapeado);
            if (!caminho.startsWith(QLatin1String("/dev/"))) throw EComPort(NaoConfigurada(nome));
        }
    } else {
        static const QRegularExpression com(QStringLiteral("^COM([1-9][0-9]{0,2})$"), QRegularExpression::CaseInsensitiveOption);
        static const QRegularExpression tty(QStringLiteral("^tty(S|USB|ACM)[0-9]{1,3}$"));
        const QRegularExpressionMatch m = com.match(nome);
        // COM numbers start at one and ttyS numbers at zero: "COM3" captures 3 and gives
        // /dev/ttyS2.
        if (m.hasMatch()) caminho = QStringLiteral("/dev/ttyS%1").arg(m.captured(1).toInt() - 1);
        else if (tty.match(nome).hasMatch()) caminho = QStringLiteral("/dev/") + nome;
        else throw EComPort(NaoConfigurada(nome));
    }
    struct stat st {};
    if (::stat(caminho.toLocal8Bit().constData(), &st) != 0 || !S_ISCHR(st.st_mode))
        throw EComPort(QStringLiteral("O dispositivo \"%1\" da porta serial \"%2\" não existe ou não é um dispositivo serial")
                           .arg(caminho, nome));
    return caminho;
}

// ------------------------------------------------------------------ port

TComPort::TComPort(TComponent* owner) : TComponent(owner) {}

// Packets keep their port_ pointer after this, find its token expired and leave it alone, so
// either side may be destroyed first. Listeners and OnAfterClose do not hear of this close.
TComPort::~TComPort() {
    packets_.clear();
    listeners_.clear();
    if (serial_) {
        serial_->close();
        delete serial_;
    }
}

bool TComPort::Connected() const { return serial_ && serial_->isOpen(); }

void TComPort::Open() {
    if (Connected()) return;
    const QString caminho = ResolveComPortDevice(Port);
    // The Linux serial driver knows one or two stop bits only.
    if (StopBits == sbOne5StopBits)
        throw EComPort(QStringLiteral("A porta serial \"%1\" não aceita 1,5 bits de parada").arg(Port));
    if (!serial_) {
        serial_ = new QSerialPort;
        // With serial_ as the context object the connection ends when it is deleted. It outlives
        // Close, so reopening does not connect a second time.
        QObject::connect(serial_, &QSerialPort::readyRead, serial_, [this] { Received(); });
    }
    serial_->setPortName(caminho);
    serial_->setBaudRate(BaudRate);
    serial_->setDataBits(DataBits == dbFive ? QSerialPort::Data5
                         : DataBits == dbSix ? QSerialPort::Data6
                         : DataBits == dbSeven ? QSerialPort::Data7
                                               : QSerialPort::Data8);
    serial_->setStopBits(StopBits == sbOneStopBit ? QSerialPort::OneStop
                         : StopBits == sbOne5StopBits ? QSerialPort::OneAndHalfStop
                                                      : QSerialPort::TwoStop);
    serial_->setParity(Parity == prNone ? QSerialPort::NoParity
                       : Parity == prOdd ? QSerialPort::OddParity
                       : Parity == prEven ? QSerialPort::EvenParity
                       : Parity == prMark ? QSerialPort::MarkParity
                                          : QSerialPort::SpaceParity);
    serial_->setFlowControl(FlowControl == fcHardware ? QSerialPort::HardwareControl
                            : FlowControl == fcSoftware ? QSerialPort::SoftwareControl
                                                        : QSerialPort::NoFlowControl);
    if (!serial_->open(QIODevice::ReadWrite)) {
        const QString erro = serial_->errorString();
        serial_->clearError();
        throw EComPort(QStringLiteral("Não foi possível abrir a porta serial \"%1\" (%2): %3").arg(Port, caminho, erro));
    }
    // Qt applies the settings when it opens; one it could not take fails here.
    if (serial_->error() != QSerialPort::NoError) {
        const QString erro = serial_->errorString();
        serial_->close();
        serial_->clearError();
        throw EComPort(QStringLiteral("A porta serial \"%1\" não aceitou a configuração: %2").arg(Port, erro));
    }
    device_ = caminho;
    // Modem lines exist only on real serial devices.
    if (HasModemLines()) {
        serial_->setDataTerminalReady(DTR);
        // Under hardware flow control the driver moves RTS itself, and Qt refuses to set it by
        // hand.
        if (FlowControl != fcHardware) serial_->setRequestToSend(RTS);
    }
    // Half a message from the last session must not join the first bytes of this one.
    for (TComDataPacket* p : packets_) p->ResetBuffer();
    Notify(true);
    if (OnAfterOpen) OnAfterOpen(this);
}

void TComPort::Close() {
    if (!Connected()) return;
    serial_->close();
    device_.clear();
    Notify(false);
    if (OnAfterClose) OnAfterClose(this);
}

bool TComPort::HasModemLines() const {
    if (!Connected()) return false;
    int linhas = 0;
    // Success of the call is the answer, not the bits it reads: a pseudo-terminal refuses the
    // request.
    return ::ioctl(static_cast<int>(serial_->handle()), TIOCMGET, &linhas) == 0;
}

bool TComPort::WaitForData(int msecs) {
    if (!Connected()) return false;
    if (serial_->bytesAvailable() > 0) {
        Received();
        return true;
    }
    // This waits for new bytes, which is why those already buffered are handled above. Qt emits
    // readyRead inside the wait, so Received has run by the time it returns true.
    return serial_->waitForReadyRead(msecs);
}

void TComPort::Received() {
    if (!Connected()) return;
    // Windows-1252 has one byte per character, so a chunk may end anywhere without splitting one.
    const QByteArray bytes = serial_->readAll();
    if (bytes.isEmpty()) return;
    const QString texto = FromWindows1252(bytes);
    Deliver(this, [&] {
        if (OnRxChar) OnRxChar(this, texto);
    });
    // A handler may close or free the port's owner's packets: walk a copy.
    const std::vector<TComDataPacket*> pacotes = packets_;
    const std::weak_ptr<void> vivo = token_;
    for (TComDataPacket* p : pacotes) {
        if (vivo.expired()) return;
        // A handler may have freed or detached a later packet. The copied pointer is only compared
        // until it is found in packets_; a packet attached meanwhile starts with the next chunk.
        if (std::find(packets_.begin(), packets_.end(), p) != packets_.end()) p->HandleData(texto);
    }
}

int TComPort::AddStateListener(std::function<void(bool)> fn) {
    listeners_.emplace_back(nextId_, std::move(fn));
    return nextId_++;
}

void TComPort::RemoveStateListener(int id) {
    listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(), [id](const auto& l) { return l.first == id; }),
                     listeners_.end());
}

void TComPort::Notify(bool connected) {
    const auto copia = listeners_;
    for (const auto& l : copia) l.second(connected);
}

// ---------------------------------------------------------------- packet

TComDataPacket::TComDataPacket(TComponent* owner) : TComponent(owner) {}

TComDataPacket::~TComDataPacket() { SetComPort(nullptr); }

void TComDataPacket::SetComPort(TComPort* port) {
    // port_ may point at a destroyed port, so the token is tested before it is touched. Detaching
    // first also keeps a packet from being listed twice when the same port is set again.
    if (port_ && !portToken_.expired()) {
        auto& v = port_->packets_;
        v.erase(std::remove(v.begin(), v.end(), this), v.end());
    }
    port_ = port;
    portToken_ = port ? port->Token() : std::weak_ptr<void>();
    ResetBuffer();
    if (port) port->packets_.push_back(this);
}

void TComDataPacket::ResetBuffer() {
    buffer_.clear();
    lido_ = 0;
    aberto_ = descartando_ = false;
    procurado_ = 0;
}

qsizetype TComDataPacket::Procura(const QString& s, qsizetype de) {
    const qsizetype i = buffer_.indexOf(s, de);
    examinados_ += std::max<qsizetype>(0, (i < 0 ? buffer_.size() : i + s.size()) - de);
    return i;
}

void TComDataPacket::Compacta() {
    if (lido_ == 0) return;
    buffer_.remove(0, lido_);
    procurado_ = std::max<qsizetype>(0, procurado_ - lido_);
    lido_ = 0;
}

// Text before lido_ is used up and aberto_ says a start string stands there. With "<" and ">", the
// chunk "<AB><C" yields "AB", and "<C" waits with aberto_ set for the chunk that brings the stop.
void TComDataPacket::HandleData(const QString& text) {
    buffer_ += text;
    for (;;) {
        if (!StartString.isEmpty() && !aberto_) {
            // After a miss on ten characters with a three-character start string, lido_ becomes 8:
            // the last two may be its beginning.
            const qsizetype i = Procura(StartString, lido_);
            if (i < 0) {
                // Keep only what may still begin a start string.
                lido_ = std::max(lido_, buffer_.size() - (StartString.size() - 1));
                Compacta();
                return;
            }
            lido_ = i;
            aberto_ = true;
        }
        const qsizetype corpo = lido_ + (StartString.isEmpty() ? 0 : StartString.size());
        if (StopString.isEmpty()) {
            // No stop string: everything after the start is one message.
            const QString msg = buffer_.mid(corpo);
            ResetBuffer();
            if (msg.isEmpty()) return;
            Deliver(this, [&] {
                if (OnPacket) OnPacket(this, msg);
            });
            return;
        }
        const qsizetype fim = Procura(StopString, std::max(corpo, procurado_));
        // The tail may hold the beginning of a stop string. With 20 characters and a two-character
        // stop the next search resumes at 19.
        if (fim < 0) procurado_ = std::max(corpo, buffer_.size() - StopString.size() + 1);
        // What lies before procurado_ (or the stop found) is the message's:
        // past the limit it goes, however the chunks came.
        if (MaxBufferSize > 0 && (fim < 0 ? procurado_ : fim) - corpo > MaxBufferSize) {
            // No stop lies before procurado_, so the search resumes there for
            // whatever start comes next.
            aberto_ = false;
            if (StartString.isEmpty()) {
                if (fim >= 0) {
                    // This stop ends the dropped text.
                    lido_ = procurado_ = fim + StopString.size();
                    descartando_ = false;
                    continue;
                }
                // The text is dropped now, but its end has not arrived; the flag makes the piece
                // before the next stop go too.
                descartando_ = true;
                lido_ = procurado_;
            } else {
                // A stop found stays where it is: no stop begins before it.
                if (fim >= 0) procurado_ = fim;
                // Just the start string is skipped, because a real message may begin inside the
                // overlong text. With "<", ">" and a limit of 4, "<ABCDE<F>" has 7 characters
                // before the stop; the second "<" is found next and "F" is delivered.
                lido_ += StartString.size();
            }
            continue;
        }
        if (fim < 0) {
            Compacta();
            return;
        }
        const QString msg = buffer_.mid(corpo, fim - corpo);
        // The state moves past the message before the handler runs, so a handler that calls
        // ResetBuffer or changes the port finds it consistent.
        lido_ = procurado_ = fim + StopString.size();
        aberto_ = false;
        if (lido_ > buffer_.size() / 2) Compacta();
        if (descartando_) {
            descartando_ = false;
            continue;
        }
        const std::weak_ptr<void> vivo = portToken_;
        Deliver(this, [&] {
            if (OnPacket) OnPacket(this, msg);
        });
        // The handler may have destroyed the port, and the rest is then left unread. A packet
        // without a port holds an empty token, which also reads as expired, hence the test of
        // port_.
        if (port_ && vivo.expired()) return;
    }
}

} // namespace vcl

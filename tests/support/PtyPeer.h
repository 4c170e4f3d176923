// The serial reader's peer: a pseudo-terminal whose slave side stands for the
// device. Map() points a port name at the slave in the installation settings
// (the test's settings file), Packet() writes one framed message as the
// cheque reader sends it, and Termios() reads the line settings the port
// set (a pseudo-terminal shares them between its two sides).
#pragma once

#include "platform/sys/ComPort.h"
#include "platform/sys/Settings.h"

#include <QByteArray>
#include <QString>

#include <fcntl.h>
#include <stdexcept>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

namespace kaldo::test {

class PtyPeer {
public:
    PtyPeer() {
        master_ = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (master_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0) throw std::runtime_error("no pseudo-terminal");
        const char* nome = ::ptsname(master_);
        if (!nome) throw std::runtime_error("no pseudo-terminal slave");
        slave_ = QString::fromLocal8Bit(nome);
    }
    ~PtyPeer() {
        if (master_ >= 0) ::close(master_);
    }
    PtyPeer(const PtyPeer&) = delete;
    PtyPeer& operator=(const PtyPeer&) = delete;

    const QString& Slave() const { return slave_; }
    // The port name opens the slave (as "COM2=pts/N" would).
    void Map(const QString& port) const { vcl::WriteSetting(vcl::kComPortPortas, port, slave_); }
    void Write(const QByteArray& bytes) const {
        qsizetype feito = 0;
        while (feito < bytes.size()) {
            const ssize_t n = ::write(master_, bytes.constData() + feito, static_cast<size_t>(bytes.size() - feito));
            if (n <= 0) throw std::runtime_error("pseudo-terminal write failed");
            feito += n;
        }
    }
    // STX "<" body ":" ETX, the reader's frame.
    void Packet(const QByteArray& body) const { Write(QByteArray("\x02<") + body + QByteArray(":\x03")); }
    termios Termios() const {
        termios t{};
        if (::tcgetattr(master_, &t) != 0) throw std::runtime_error("tcgetattr failed");
        return t;
    }

private:
    int master_ = -1;
    QString slave_;
};

} // namespace kaldo::test

// The serial layer: which device a port name opens, the packet framing, and
// a port opened on a real pseudo-terminal.
#include "platform/sys/ComPort.h"
#include "platform/sys/Settings.h"
#include "tests/support/PtyPeer.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

using namespace vcl;

namespace {

class ComPortTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        SetSettingsFileName(dir.filePath("kaldo.ini"));
    }
    void TearDown() override { SetSettingsFileName(QString()); }
    QTemporaryDir dir;
};

QString Falha(const QString& porta) {
    try {
        ResolveComPortDevice(porta);
    } catch (const EComPort& e) {
        return e.Message();
    }
    return QString();
}

} // namespace

TEST_F(ComPortTest, APortNameOpensOnlyAMappedDeviceOrASerialDeviceOfItsFamily) {
    kaldo::test::PtyPeer peer;
    peer.Map("COM2");
    WriteSetting(kComPortPortas, "COM5", "../etc/passwd");
    WriteSetting(kComPortPortas, "COM6", dir.filePath("kaldo.ini"));
    EXPECT_EQ(ResolveComPortDevice("com2"), peer.Slave());
    // Not mapped and no serial device name, a way out of /dev, a plain file.
    for (const char* porta : {"LPT1", "COM0", "/dev/null", "../null", "ttyX0", "", "COM5", "COM6"}) {
        SCOPED_TRACE(porta);
        EXPECT_FALSE(Falha(porta).isEmpty());
    }
    // An unmapped COMn is ttyS(n-1), opened only when it is a character device.
    const QString com1 = Falha("COM1");
    EXPECT_TRUE(com1.isEmpty() ? ResolveComPortDevice("COM1") == "/dev/ttyS0" : com1.contains("/dev/ttyS0")) << com1.toStdString();
    const QString usb = Falha("ttyUSB3");
    EXPECT_TRUE(usb.isEmpty() || usb.contains("/dev/ttyUSB3")) << usb.toStdString();
}

TEST_F(ComPortTest, PacketsAreTheTextBetweenTheStartAndStopStrings) {
    struct Caso {
        std::vector<const char*> pedacos;
        QStringList esperado;
    };
    const Caso casos[] = {
        {{"\x02<123:\x03"}, {"123"}},
        {{"lixo\x02<1", "23:", "\x03"}, {"123"}},
        {{"\x02", "<abc:\x03\x02<def:\x03"}, {"abc", "def"}},
        {{"\x02<sem fim"}, {}},
        {{"abc:\x03", "\x02<x:\x03"}, {"x"}},
    };
    for (const Caso& c : casos) {
        TComDataPacket p;
        p.StartString = QString(QChar(2)) + "<";
        p.StopString = ":" + QString(QChar(3));
        QStringList recebidos;
        p.OnPacket = [&](TComponent*, const QString& s) { recebidos << s; };
        for (const char* s : c.pedacos) p.HandleData(QString::fromLatin1(s));
        EXPECT_EQ(recebidos, c.esperado) << c.pedacos.front();
    }
}

TEST_F(ComPortTest, AnOverlongMessageIsDroppedAndTheNextOneIsFound) {
    const QString stx = QString(QChar(2)) + "<", etx = ":" + QString(QChar(3));
    const QString longo = QString(100, 'x');
    struct Caso {
        const char* nome;
        QString inicio, fim;
        QStringList pedacos;
        QStringList esperado;
    };
    const Caso casos[] = {
        {"a message within the limit", stx, etx, {stx + QString(60, 'a') + etx}, {QString(60, 'a')}},
        {"an open message past the limit, then a whole one", stx, etx,
         {stx + longo, longo, stx + "123" + etx}, {"123"}},
        {"starts inside the dropped text resynchronise", stx, etx,
         {stx + longo + stx + "12" + etx}, {"12"}},
        {"a stop split across chunks after a drop", stx, etx, {stx + longo + longo, stx + "9:", QString(QChar(3))}, {"9"}},
        {"no start string: the overlong text runs to its stop", "", etx,
         {longo, longo + "resto" + etx + "ok" + etx}, {"ok"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TComDataPacket p;
        p.StartString = c.inicio;
        p.StopString = c.fim;
        p.MaxBufferSize = 64;
        QStringList recebidos;
        p.OnPacket = [&](TComponent*, const QString& s) { recebidos << s; };
        for (const QString& s : c.pedacos) {
            p.HandleData(s);
            // The limit, a start and a stop string cut short, and the chunk.
            EXPECT_LE(p.BufferSize(), p.MaxBufferSize + 3 + s.size());
        }
        EXPECT_EQ(recebidos, c.esperado);
    }
}

TEST_F(ComPortTest, ReceivedTextIsSearchedOnceHoweverItIsCutIntoChunks) {
    // A mebibyte of a message that never ends, or of starts that all wait for
    // one far stop, then a message that ends, a few characters at a time: the
    // buffer stays within its limit and the searches look at each character a
    // bounded number of times.
    const QString stx = QString(QChar(2)) + "<", etx = ":" + QString(QChar(3));
    const struct {
        const char* nome;
        QString texto;
        QStringList esperado;
    } casos[] = {
        {"one open message", stx + QString(1 << 20, '7') + stx + "0012345" + etx, {"0012345"}},
        // The first start whose message fits the limit begins it: the last 512 starts.
        {"starts before one stop", stx.repeated(1 << 13) + etx + stx + "0012345" + etx, {stx.repeated(512), "0012345"}},
    };
    for (const auto& c : casos)
    for (const qsizetype pedaco : {qsizetype(1), qsizetype(7), qsizetype(4096), c.texto.size()}) {
        SCOPED_TRACE(std::string(c.nome) + " / " + std::to_string(pedaco));
        TComDataPacket p;
        p.StartString = stx;
        p.StopString = etx;
        QStringList recebidos;
        p.OnPacket = [&](TComponent*, const QString& s) { recebidos << s; };
        const QString& texto = c.texto;
        qsizetype maior = 0, pedacos = 0;
        for (qsizetype i = 0; i < texto.size(); i += pedaco, ++pedacos) {
            p.HandleData(texto.mid(i, pedaco));
            maior = std::max(maior, p.BufferSize());
        }
        EXPECT_EQ(recebidos, c.esperado);
        EXPECT_LE(maior, p.MaxBufferSize + 3 + pedaco);
        // Each character a few times, and a few more for each chunk's seam.
        EXPECT_LE(p.CharsScanned(), 3 * texto.size() + 4 * pedacos);
        EXPECT_EQ(p.BufferSize(), 0);
    }
}

TEST_F(ComPortTest, APortOnAPseudoTerminalOpensWithoutModemLinesAndDeliversPackets) {
    kaldo::test::PtyPeer peer;
    peer.Map("COM3");
    TComPort porta;
    porta.Port = "COM3";
    porta.BaudRate = 2400;
    porta.StopBits = sbTwoStopBits;
    TComDataPacket pacote;
    pacote.SetComPort(&porta);
    pacote.StartString = QString(QChar(2)) + "<";
    pacote.StopString = ":" + QString(QChar(3));
    QStringList recebidos;
    pacote.OnPacket = [&](TComponent*, const QString& s) { recebidos << s; };
    std::vector<bool> estados;
    porta.AddStateListener([&](bool c) { estados.push_back(c); });
    porta.Open();
    ASSERT_TRUE(porta.Connected());
    EXPECT_EQ(porta.Device(), peer.Slave());
    EXPECT_FALSE(porta.HasModemLines());
    const termios t = peer.Termios();
    EXPECT_EQ(cfgetispeed(&t), static_cast<speed_t>(B2400));
    // A pseudo-terminal keeps speed, stop bits and flow control (it forces 8 bits, no parity).
    EXPECT_NE(t.c_cflag & CSTOPB, 0u);
    // A ":" without ETX is part of the message.
    peer.Packet("<0012345:");
    while (recebidos.isEmpty() && porta.WaitForData(5000)) {
    }
    EXPECT_EQ(recebidos, QStringList{"<0012345:"});
    porta.Close();
    EXPECT_FALSE(porta.Connected());
    EXPECT_EQ(estados, (std::vector<bool>{true, false}));
    // One and a half stop bits: Linux has none.
    porta.StopBits = sbOne5StopBits;
    EXPECT_THROW(porta.Open(), EComPort);
    EXPECT_FALSE(porta.Connected());
}

// The boleto run's database with the registration service's fake on
// loopback: its five settings in a private settings file, the waits recorded
// instead of slept.
#pragma once

#include "boleto/U_PlugBoleto.h"
#include "boleto/U_PlugBoletoCampos.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Settings.h"
#include "tests/edoc/BoletoFixture.h"
#include "tests/support/FakePlugBoleto.h"

#include <QTemporaryDir>

namespace kaldo::test {

// Extends the boleto test base with a running fake of the registration service and the settings
// that lead to it. SetUp starts the fake before its addresses are written, then replaces sleeping
// with a list of the requested waits; TearDown undoes these before the base cleans up. The token
// is shared by the settings and the fake.
inline const QString kTokenPlugBoleto = QStringLiteral("9f8e7d6c5b4a39281706f5e4d3c2b1a0");

class PlugBoletoTest : public BoletoTest {
protected:
    void SetUp() override {
        BoletoTest::SetUp();
        ASSERT_TRUE(fake.Start());
        vcl::SetSettingsFileName(pasta.filePath(QStringLiteral("kaldo.ini")));
        Configura(fake.UrlApi(), fake.UrlImpressao());
        vcl::SetSleepHandler([this](int ms) { esperas.push_back(ms); });
        // Comes after the base set-up because it changes the accounts present by then: each is
        // switched to PM.
        Exec("UPDATE kaldo_fin.conta_corrente SET tipo_remessa = 'PM'");
    }
    void TearDown() override {
        vcl::SetSleepHandler({});
        vcl::SetSettingsFileName({});
        fake.Stop();
        BoletoTest::TearDown();
    }
    // A test may call it again to point at another service or, with an empty cedente, to blank
    // that setting.
    void Configura(const QString& api, const QString& impressao, const QString& cedente = QStringLiteral("11222333000181")) {
        const QString chave = QLatin1String(kChavePlugBoleto);
        vcl::WriteSetting(chave, QStringLiteral("PlugBoletoUrlApi"), api);
        vcl::WriteSetting(chave, QStringLiteral("PlugBoletoUrlImpressao"), impressao);
        vcl::WriteSetting(chave, QStringLiteral("PlugBoletoCnpjSoftwareHouse"), QStringLiteral("11222333000181"));
        vcl::WriteSetting(chave, QStringLiteral("PlugBoletoTokenSoftwareHouse"), kTokenPlugBoleto);
        vcl::WriteSetting(chave, QStringLiteral("PlugBoletoCnpjCedente"), cedente);
    }
    // Every text the user saw in this test.
    QString Visto() const {
        QStringList r;
        for (const vcl::test::Shown& s : ui.Transcript()) r << s.text;
        return r.join(QLatin1Char('\n'));
    }

    QTemporaryDir pasta;
    FakePlugBoleto fake{QStringLiteral("11222333000181"), kTokenPlugBoleto, QStringLiteral("11222333000181")};
    // In milliseconds, in call order; it grows through a test, so clear it between runs that are
    // compared.
    std::vector<int> esperas;
};

} // namespace kaldo::test

// The fake document server's registry for the gate tests.
#pragma once

#include "platform/sys/Settings.h"
#include "tests/invoicing/FaturamentoFixture.h"
#include "tests/support/FakeEdocServer.h"

#include <QTemporaryDir>

namespace kaldo::test {

// The registry of the fake document server, reached through the session company's
// settings (company 1 when none is set): answers by CNPJ digits (0 enabled, 1 not, -1 the server's
// exception), every other CNPJ enabled. Requests are the consultations sent.
struct RegistroFake {
    QTemporaryDir dir;
    kaldo::test::FakeEdocServer fake;
    kaldo::test::FakeEdocEmpresa empresa;
    // The password goes into the settings file in use, or one of its own.
    RegistroFake() {
        if (vcl::SettingsFileName().isEmpty()) {
            vcl::SetSettingsFileName(dir.filePath(QStringLiteral("kaldo.ini")));
            proprio = true;
        }
        Executa(QStringLiteral("SELECT set_config('kaldo.empresa', COALESCE(NULLIF(current_setting('kaldo.empresa', "
                               "true), ''), '1'), false)"));
        codigo = Valor(QStringLiteral("SELECT kaldo_pkg_kaldo.get_empresa()"));
        vcl::WriteSetting(QStringLiteral("Software\\Kaldo\\eDoc\\Senha"), QStringLiteral("Empresa") + codigo, QStringLiteral("senha"));
        empresa.cnpj = Valor(QStringLiteral("SELECT cgc FROM kaldo_fis.empresa WHERE codigo_empresa = ") + codigo);
        empresa.grupo = QStringLiteral("G1");
        empresa.usuario = QStringLiteral("ana");
        empresa.senha = QStringLiteral("senha");
        empresa.cadastroPadrao = Resposta(QStringLiteral("00000000000000"), 0);
        fake.AddEmpresa(empresa);
        fake.Start();
        novo = Valor(QStringLiteral("SELECT count(*) FROM kaldo_nfe.parametros WHERE codigo_empresa = ") + codigo) ==
               QLatin1String("0");
        if (novo) Executa(QStringLiteral("INSERT INTO kaldo_nfe.parametros (codigo_empresa) VALUES (%1)").arg(codigo));
        Executa(QStringLiteral("DELETE FROM kaldo.cache_cadastro;"
                               "UPDATE kaldo_nfe.parametros SET edoc_host = '127.0.0.1', edoc_porta = '%1', "
                               "edoc_grupo = 'G1', edoc_usuario = 'ana' WHERE codigo_empresa = %2")
                    .arg(fake.Port())
                    .arg(codigo));
    }
    ~RegistroFake() {
        fake.Stop();
        Executa(QStringLiteral("DELETE FROM kaldo.cache_cadastro;") +
                (novo ? QStringLiteral("DELETE FROM kaldo_nfe.parametros WHERE codigo_empresa = ") + codigo
                      : QStringLiteral("UPDATE kaldo_nfe.parametros SET edoc_host = NULL, edoc_porta = NULL, "
                                       "edoc_grupo = NULL, edoc_usuario = NULL WHERE codigo_empresa = ") + codigo));
        if (proprio) vcl::SetSettingsFileName(QString());
    }
    static QString Resposta(const QString& cnpj, int situacao) {
        if (situacao < 0) return QStringLiteral("EXCEPTION|EspdManNFeException|Falha na consulta");
        return kaldo::test::FakeRetConsCad(
            QStringLiteral("111"), QStringLiteral("Consulta cadastro com uma ocorrencia"),
            {kaldo::test::FakeInfCad(cnpj, QStringLiteral("1"), QStringLiteral("MT"),
                                     situacao == 0 ? QStringLiteral("1") : QStringLiteral("0"), QStringLiteral("Cliente"))});
    }
    // The customer's CNPJ as the gate sends it (the column's text) and state.
    void Responde(const QString& digitos, const QString& texto) {
        const QString cgc = Valor(QStringLiteral("SELECT concat(min(cgc), '/', min(uf)) FROM kaldo_fin.cliente "
                                                 "WHERE kaldo.so_numero(cgc) = '%1'").arg(digitos));
        empresa.cadastro[cgc] = texto;
        fake.SetEmpresa(empresa);
    }
    void Responde(const QString& digitos, int situacao) { Responde(digitos, Resposta(digitos, situacao)); }
    int Chamadas() const { return fake.RequestCount(); }
    QString codigo;
    bool novo = false;
    bool proprio = false;
};

} // namespace kaldo::test

// The point of sale with a SAT: terminal 901 (prints at the server, "E") and
// 902 (PDF printed here) reach a second fake server in SAT mode; company 1's
// SAT parameters; the SAT's credentials as installation settings.
#pragma once

#include "tests/edoc/NFCeFixture.h"

#include "edoc/sat/U_SAT.h"

namespace kaldo::test {

class SatTest : public NFCeTest {
protected:
    void SetUp() override {
        NFCeTest::SetUp();
        Exec("TRUNCATE kaldo_pdv.fechamento");
        FakeEdocEmpresa e = Empresa();
        sat.SetModoSat(true);
        sat.AddEmpresa(e);
        ASSERT_TRUE(sat.Start());
        ParametrosSat();
        const QString chave = QStringLiteral("Software\\Kaldo\\SAT");
        vcl::WriteSetting(chave, QStringLiteral("CNPJ"), e.cnpj);
        vcl::WriteSetting(chave, QStringLiteral("Grupo"), e.grupo);
        vcl::WriteSetting(chave, QStringLiteral("Usuario"), e.usuario);
        vcl::WriteSetting(chave, QStringLiteral("Senha"), e.senha);
    }
    // Company 1's SAT parameters and the terminals' SAT address.
    void ParametrosSat() {
        Exec("UPDATE kaldo_pdv.parametros SET sat_delimitador = '|', cnpj_software_house = '16.716.114/0001-72', "
             "sat_versao = ' 0.07 ', sat_id_modelo_documento = 59, sat_sign_ac = 'SGR-SAT SISTEMA DE GESTAO E RETAGUARDA DO SAT'");
        Exec("UPDATE kaldo_pdv.pdv SET sat_ip = '127.0.0.1', sat_porta = '" + std::to_string(sat.Port()) +
             "', sat_serie = '900001'");
    }
    void TearDown() override {
        sat.Stop();
        NFCeTest::TearDown();
    }
    // A coupon of an unidentified consumer paid in cash, at `terminal`.
    void CupomSat(int id, double terminal = 901, const std::string& situacao = "D") {
        Cupom(id, ", cpf", ", '00000000000'", QString());
        Exec("UPDATE kaldo_pdv.cupom SET chave_acesso = NULL, situacao = '" + situacao + "', sequencial_pdv = " +
             std::to_string(static_cast<int>(terminal)) + " WHERE id_cupom = " + std::to_string(id));
        Recebimento(id, id, 1, "255");
    }
    FakeSatEstado Sat() { return sat.Empresa(Empresa().cnpj).sat; }
    void SetSat(const std::function<void(FakeSatEstado&)>& f) {
        FakeEdocEmpresa e = sat.Empresa(Empresa().cnpj);
        f(e.sat);
        sat.SetEmpresa(e);
    }
    std::string Coluna(int id, const std::string& coluna) {
        return Sql1("SELECT COALESCE(CAST(" + coluna + " AS text), '-') FROM kaldo_pdv.cupom WHERE id_cupom = " +
                    std::to_string(id));
    }

    FakeEdocServer sat;
};

} // namespace kaldo::test

// The freight platform screen on load list 91001 of company 9101 against the
// fake platform: a carrier with RNTRC, a tractor with two trailers registered
// as equipment, a driver, a transport operation type, the register's API with
// its seven resources, and the notes each test adds (Nota).
#pragma once

#include "freight/U_MultiCTe.h"
#include "core/U_SegredosInstalacao.h"
#include "freight/U_MultiCTeMotivoCancelamento.h"
#include "platform/db/db.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/cxGrid.h"
#include "platform/ui/ui.h"
#include "tests/support/FakeMultiCTe.h"
#include "tests/support/ScreenFixture.h"
#include "platform/sys/Settings.h"

#include <QStringList>

// GoogleTest finds PrintTo through the namespace of the argument's type. QString is in the global
// one, so this stands outside multicte_teste; inside it, failure messages would not use it.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace multicte_teste {

using namespace vcl;
using namespace kaldo;
using kaldo::test::FakeMultiCTe;
using kaldo::test::FakeMultiCTeResposta;

// The SQL texts below spell the number 91001 out, so a change here has to be made there too.
constexpr double kRomaneio = 91001;
// The fake is built with this value and InsertRows stores the same one as the installation's
// token, so both sides of a call agree on it.
constexpr const char* kToken = "token-91-segredo";

// A line of the progress log with its colour. The default comparison takes both, so the right text
// in the wrong colour is not equal.
struct Linha {
    QString texto;
    TColor cor;
    bool operator==(const Linha&) const = default;
};
inline void PrintTo(const Linha& l, std::ostream* os) { *os << l.texto.toStdString() << " [" << l.cor << "]"; }

// SetUp starts the fake, lets the base class insert the rows and create the form, and then shows
// it. A test adds its notes by overriding Linhas with calls to Nota, uses the screen against the
// fake, and reads the result from the database through Valor and Registros or from the screen
// through Log. All rows have fixed keys, which Limpa clears before each insertion.
class MultiCTeTeste : public kaldo::test::ScreenTest<TF_MultiCTe> {
protected:
    FakeMultiCTe fake{QString::fromLatin1(kToken)};

    void SetUp() override {
        // InsertRows writes the fake's address to the database, so the fake must be running before
        // the base SetUp. A failed start ends SetUp here, and GoogleTest then skips the test body
        // but still calls TearDown.
        ASSERT_TRUE(fake.Start());
        ScreenTest::SetUp();
        form->Show();
    }
    void TearDown() override {
        // The reverse order of SetUp: the screen goes first, so it does not outlive the platform
        // it talks to.
        ScreenTest::TearDown();
        fake.Stop();
    }
    TF_MultiCTe* CreateScreen() override {
        auto* f = CreateForm<TF_MultiCTe>(Application);
        // The load is set while the form is still hidden, since SetUp shows it only after the base
        // class has finished.
        f->SequencialRomaneio = kRomaneio;
        return f;
    }
    void InsertRows() override {
        // The keys are fixed, so rows left by an earlier test would collide with the inserts
        // below.
        Limpa();
        Run("INSERT INTO kaldo_fin.cidade (codigo_cidade, codigo_municipio_ibge) VALUES (9101, '5103403')");
        // The company, the carrier and the recipient of every Nota share this postal code, and
        // through it the city above.
        Run("INSERT INTO kaldo_fin.cep (cep, codigo_cidade, cidade, uf) VALUES ('91005000', 9101, 'Cuiabá', 'MT')");
        Run("INSERT INTO kaldo_fis.empresa (codigo_empresa, razao_social, nome_fantasia, cnpj, endereco, numero, bairro, "
            "cidade, cep, tipo_pessoa, inscricao_estadual) VALUES (9101, 'Frigorífico Noventa e Um Ltda', 'Frigo 91', "
            "'91123456000191', 'Rodovia BR 364', 'km 9', 'Distrito Industrial', 'Cuiabá', '91005000', 'J', '131234567')");
        Run(QStringLiteral("INSERT INTO kaldo_mat.integracao_api (id_integracao_api, nome, url) VALUES "
                           "(9101, 'MultiCTe', '%1')")
                .arg(fake.Url()));
        // The platform's token is a login: the installation keeps it.
        vcl::WriteSetting(QString::fromLatin1(kaldo::kChaveTokenIntegracao), QStringLiteral("Api9101"),
                          QString::fromLatin1(kToken));
        // The ids are left to the database, so Registros and Limpa find the resources through the
        // API's number 9101.
        for (const char* r : {"AdicionarCarga", "EnviarArquivoXMLNFe", "IntegrarNotasFiscais", "BuscarCTesPorCarga",
                              "BuscarMDFesPorCarga", "SolicitarCancelamentoDaCarga", "ConsultarDetalhesCancelamentoDaCarga"})
            Run(QStringLiteral("INSERT INTO kaldo_mat.integracao_recurso (id_integracao_api, nome_recurso) VALUES (9101, '%1')")
                    .arg(QString::fromLatin1(r)));
        // This row leads from the company to the API, and gives 12 as the company's branch code
        // there.
        Run("INSERT INTO kaldo_ven.parametros (codigo_empresa, id_integracao_api_multi_cte, codigo_filial_integ_multi_cte) "
            "VALUES (9101, 9101, 12)");
        Run("INSERT INTO kaldo_ven.transportadora (sequencial_transportadora, razao_social, nome_fantasia, cnpj, endereco, "
            "numero, bairro, cidade, cep, inscricao_estadual, tipo_pessoa, rntrc, liberacao_pagamento) VALUES (9101, "
            "'Transportes Rota Noventa Ltda', 'Rota 90', '91987654000110', 'Avenida das Torres', '900', 'Jardim', "
            "'Cuiabá', '91005000', '139876543', 'J', '45678901', 1)");
        Run("INSERT INTO kaldo_ven.tipo_operacao_transp (id_tipo_operacao_transp, codigo_integracao_multicte, descricao) "
            "VALUES (9101, 'VENDA-91', 'Venda com frete')");
        Run("INSERT INTO kaldo_fro.tipo_frota (id_tipo_frota, descricao, codigo_modelo_veicular, descricao_modelo_veicular) "
            "VALUES (9101, 'Cavalo', 'CAV-3E', 'Cavalo três eixos'), (9102, 'Carreta', 'CAR-1', 'Carreta baú'), "
            "(9103, 'Carreta 2', 'CAR-2', 'Carreta frigorífica')");
        // The tractor has capacity 0 and no body type; the load space is in the two trailers,
        // 27000 and 30000. Each vehicle has its own fleet type from the insert above.
        Run("INSERT INTO kaldo_fro.equipamento (codigo_equipamento, numero_placa, uf_placa, capacidade_carga, codigo_tipo, "
            "rntrc, tipo_rodado, tipo_carroceria, renavam) VALUES "
            "(9101, 'ABC1D23', 'MT', 0, 9101, '45678901', '03', NULL, '00911111111'), "
            "(9102, 'CAR1A11', 'MT', 27000, 9102, '45678901', '01', '02', '00922222222'), "
            "(9103, 'CAR2B22', 'MS', 30000, 9103, '45678901', '01', '05', '00933333333')");
        Run("INSERT INTO kaldo_ven.entidade (id_entidade, nome, cpf_cnpj) VALUES (9100, 'João Estradeiro', '91234567890')");
        // The load list names the driver by employee code 9101, and this row leads from there to
        // entity 9100 with the name and CPF.
        Run("INSERT INTO kaldo_rh.funcionario (username, codigo_funcionario, id_entidade, nome) VALUES ('MOT91', 9101, 9100, "
            "'João Estradeiro')");
        Run("INSERT INTO kaldo_ven.linha (sequencial_linha, descricao) VALUES (9101, 'BOVINOS')");
        Run("INSERT INTO kaldo_ven.tipo_conservacao (id_tipo_conservacao, descricao) VALUES (9101, 'Resfriado')");
        Run("INSERT INTO kaldo_ven.produto (sequencial_produto, descricao, peso_liquido, peso_bruto, sequencial_linha, "
            "id_tipo_conservacao) VALUES (9101, 'Traseiro bovino', 1, 1.02, 9101, 9101)");
        // The tractor's plate has a space here and none in the equipment table, so a plain
        // comparison of the two texts does not find it. The trailers' plates are the same in both.
        // The distance driven is 1320 - 1000 = 320.
        Run("INSERT INTO kaldo_ven.romaneio (sequencial_romaneio, codigo_empresa, sequencial_transportadora, placa_veiculo, "
            "placa_carreta, placa_carreta2, uf_placa, codigo_motorista, tipo_transporte, id_tipo_operacao_transp, km_inicial, "
            "km_final) VALUES (91001, 9101, 9101, 'ABC 1D23', 'CAR1A11', 'CAR2B22', 'MT', 9101, 'PR', 9101, 1000, 1320)");
        // Last, because the notes refer to the load, the product and the company inserted above.
        Linhas();
    }
    // The notes of a test, before the screen is created.
    virtual void Linhas() {}

    // Note i (1, 2, ...) of the load: order, recipient, NF-e with its XML, two items.
    void Nota(int i, const char* situacao, const QString& xml = QStringLiteral("<NFe><infNFe versao=\"4.00\"/></NFe>")) {
        // One key serves the recipient, the order, the NF-e and the outgoing note: i = 2 gives
        // 91002. Limpa clears 91000 to 91999, so i must stay between 1 and 999.
        const int k = 91000 + i;
        // The note number is padded to four digits, so i = 1 gives 'Cliente 0001' and a CNPJ of 14
        // digits, 91000000000001. The street is stored with a blank at each end.
        Run(QStringLiteral("INSERT INTO kaldo_ven.entidade (id_entidade, codigo_entidade, nome, cpf_cnpj, tipo_pessoa, endereco, "
                           "numero, bairro, cep, codigo_municipio, cidade, inscricao_estadual) VALUES (%1, %2, 'Cliente %3', "
                           "'9100000000%3', 'J', ' Rua %3 ', '%3', 'Centro', '91005000', '5103403', 'Cuiabá', 'IE%3')")
                .arg(k).arg(k).arg(i, 4, 10, QLatin1Char('0')));
        // The order number differs from its key, so a mix-up of the two shows: i = 2 has key
        // 91002, number 7002 and loading position 2.
        Run(QStringLiteral("INSERT INTO kaldo_ven.pedido (sequencial_pedido, numero_pedido, sequencial_romaneio, codigo_empresa, "
                           "ordem_carregamento) VALUES (%1, %2, 91001, 9101, %3)")
                .arg(k).arg(7000 + i).arg(i));
        // The key fills %1 twice, as the note's id and as its recipient. A null xml is stored as
        // NULL, an empty one as an empty text. The XML goes between single quotes as it is, so it
        // must not contain one; the default uses double quotes.
        Run(QStringLiteral("INSERT INTO kaldo_nfe.nota_fiscal (id_nota_fiscal, situacao, especie, serie, numero_documento, "
                           "id_entidade_dest, peso_bruto, peso_liquido, codigo_empresa, arquivo_nfe) VALUES (%1, '%2', 'NFE', "
                           "'1', %3, %1, 1530.5, 1500.25, 9101, %4)")
                .arg(k)
                .arg(QString::fromLatin1(situacao))
                .arg(1000 + i)
                .arg(xml.isNull() ? QStringLiteral("NULL") : QLatin1Char('\'') + xml + QLatin1Char('\'')));
        Run(QStringLiteral("INSERT INTO kaldo_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, sequencial_romaneio, "
                           "sequencial_pedido, codigo_empresa, valor_total) VALUES (%1, %1, 91001, %1, 9101, 15000)")
                .arg(k));
        // Item ids are the key times ten plus 1 and 2, so 91001 gives 910011 and 910012 and the
        // next note starts at 910021. The quantities add up to the note's net weight, 500 +
        // 1000.25 = 1500.25. Both items use product 9101 but have their own code and description.
        Run(QStringLiteral("INSERT INTO kaldo_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, sequencial_produto, "
                           "codigo_produto, descricao, quantidade, unidade_medida, valor_unitario) VALUES "
                           "(%1, %2, 1, 9101, 'TRB-1', 'Traseiro bovino', 500, 'KG', 21.5), "
                           "(%3, %2, 2, 9101, 'TRB-2', 'Dianteiro bovino', 1000.25, 'KG', 15.75)")
                .arg(k * 10 + 1)
                .arg(k)
                .arg(k * 10 + 2));
    }
    void Limpa() {
        // The log is found through the resources of the API, so it has to be cleared before them;
        // afterwards nothing would lead from 9101 to its rows.
        Run("DELETE FROM kaldo_mat.integracao_log WHERE id_integracao_recurso IN (SELECT id_integracao_recurso FROM "
            "kaldo_mat.integracao_recurso WHERE id_integracao_api = 9101)");
        Run("DELETE FROM kaldo_mat.integracao_recurso WHERE id_integracao_api = 9101");
        Run("DELETE FROM kaldo_ven.parametros WHERE codigo_empresa = 9101");
        Run("DELETE FROM kaldo_mat.integracao_api WHERE id_integracao_api = 9101");
        // InsertRows and Nota put nothing in item_multicte, mde_consultaretorno or
        // romaneio_multicte, so what is cleared there was added in the course of a test.
        Run("DELETE FROM kaldo_ven.item_multicte WHERE sequencial_romaneio = 91001");
        Run("DELETE FROM kaldo_fis.mde_consultaretorno WHERE codigo_empresa = 9101");
        Run("DELETE FROM kaldo_ven.romaneio_multicte WHERE sequencial_romaneio = 91001");
        Run("DELETE FROM kaldo_nfe.item_nota WHERE id_nota_fiscal BETWEEN 91000 AND 91999");
        Run("DELETE FROM kaldo_mat.nota_saida WHERE sequencial_nota_saida BETWEEN 91000 AND 91999");
        Run("DELETE FROM kaldo_nfe.nota_fiscal WHERE id_nota_fiscal BETWEEN 91000 AND 91999");
        Run("DELETE FROM kaldo_ven.pedido WHERE sequencial_pedido BETWEEN 91000 AND 91999");
        // The driver's entity 9100 lies outside the range of the recipients and is named apart.
        Run("DELETE FROM kaldo_ven.entidade WHERE id_entidade = 9100 OR id_entidade BETWEEN 91000 AND 91999");
        Run("DELETE FROM kaldo_ven.romaneio WHERE sequencial_romaneio = 91001");
        Run("DELETE FROM kaldo_rh.funcionario WHERE username = 'MOT91'");
        Run("DELETE FROM kaldo_ven.produto WHERE sequencial_produto IN (9101, 9102)");
        Run("DELETE FROM kaldo_ven.linha WHERE sequencial_linha = 9101");
        Run("DELETE FROM kaldo_ven.tipo_conservacao WHERE id_tipo_conservacao = 9101");
        Run("DELETE FROM kaldo_fro.equipamento WHERE codigo_equipamento BETWEEN 9101 AND 9103");
        Run("DELETE FROM kaldo_fro.tipo_frota WHERE id_tipo_frota BETWEEN 9101 AND 9103");
        Run("DELETE FROM kaldo_ven.tipo_operacao_transp WHERE id_tipo_operacao_transp = 9101");
        Run("DELETE FROM kaldo_ven.transportadora WHERE sequencial_transportadora = 9101");
        Run("DELETE FROM kaldo_fis.empresa WHERE codigo_empresa = 9101");
        Run("DELETE FROM kaldo_fin.cep WHERE cep = '91005000'");
        Run("DELETE FROM kaldo_fin.cidade WHERE codigo_cidade = 9101");
    }
    // The query is placed inside another as a single value, so it must give one column and at most
    // one row, and have no semicolon at its end. The cast to text lets counts, dates and texts be
    // compared the same way; "SELECT 5" gives "5".
    QString Valor(const QString& sql) {
        TQuery q;
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        q.SQL().SetText(QStringLiteral("SELECT CAST((") + sql + QStringLiteral(") AS text) V"));
        q.Open();
        return q.FieldByName(QStringLiteral("V"))->AsString();
    }
    // The call-log rows of the API: resource | key | situation | pending, in order.
    QStringList Registros() {
        TQuery q;
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        // The returned message comes as a fifth part. concat takes a null as an empty text, where
        // joining with || would make the whole line null.
        q.SQL().SetText(QStringLiteral(
            "SELECT concat(r.nome_recurso, ' | ', l.chave, ' | ', l.situacao, ' | ', l.resolve_integracao, ' | ', "
            "l.mensagem_retorno) T FROM kaldo_mat.integracao_log l JOIN kaldo_mat.integracao_recurso r ON "
            "r.id_integracao_recurso = l.id_integracao_recurso WHERE r.id_integracao_api = 9101 ORDER BY l.id_integracao_log"));
        q.Open();
        QStringList r;
        for (q.First(); !q.Eof(); q.Next()) r << q.FieldByName(QStringLiteral("T"))->AsString();
        return r;
    }
    // Text and colour are read from two places of the same control, paired by line number.
    QList<Linha> Log() {
        QList<Linha> r;
        for (int i = 0; i < form->RichProgresso->Lines()->Count(); ++i)
            r.append({form->RichProgresso->Lines()->Strings(i), form->RichProgresso->LineAttributes(i).Color()});
        return r;
    }
    // True when the log has a line with exactly this text in exactly this colour; the same text in
    // another colour gives false.
    bool NoLog(const QString& texto, TColor cor) { return Log().contains(Linha{texto, cor}); }
    void Mostra() { form->Show(); }
    // The load's orders sent and at the platform (situation AgNFe).
    void Envia() {
        // Set before the click, so that the situation is already in place when the screen asks for
        // it.
        fake.PoeSituacaoCarga(QStringLiteral("AgNFe"));
        // A failed ASSERT leaves Envia but not the test that called it, which goes on with its
        // next line.
        ASSERT_TRUE(ui.robot.Click(form->btnEnviarNFe).Ok());
        // This is the fake's Limpa, not the fixture's, so the rows in the database stay for the
        // rest of the test.
        fake.Limpa();
    }
};

} // namespace multicte_teste

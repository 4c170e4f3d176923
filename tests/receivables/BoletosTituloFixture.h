// The titles browse over the boleto run's data: company 1, banks 341 (account
// 35001) and 104 (35002, not homologated), collection kinds 35001 ("CO")
// and 35002 ("CA"), clients 35001/35002, a conversion settlement kind and
// the withdrawal instruction 35070; the registration service's fake on
// loopback for the "PM" accounts. Titles are made per test (keys 35200-35299).
#pragma once

#include "boleto/U_PlugBoleto.h"
#include "core/U_KALDO.h"
#include "platform/db/db.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Settings.h"
#include "receivables/U_Titulo_Receber_Novo.h"
#include "receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "tests/receivables/BoletosTituloDados.h"
#include "tests/support/FakePlugBoleto.h"
#include "tests/support/ScreenFixture.h"

#include <QTemporaryDir>
#include <string>

namespace kaldo::test {

// Prepares the titles screen for tests, with its database rows in place and the boleto service
// replaced by a local fake. InsertRows loads the shared rows and selects company 1; SetUp starts
// the fake and points a private settings file at it, and TearDown takes these back. A test then
// creates titles, boletos, settlements and notes through the SQL helpers, loads the screen's list
// with Abre, ticks rows with Marca and reads the outcome from the database or the dialog
// transcript. This token goes both into the settings and into the fake, so the two agree.
inline const QString kTokenBoletosTitulo = QStringLiteral("9f8e7d6c5b4a39281706f5e4d3c2b1a0");

class BoletosTituloTest : public ScreenTest<TF_Titulo_Receber_Novo> {
protected:
    void InsertRows() override {
        for (const char* s : DadosBoletosTitulo())
            Run(QString::fromUtf8(s));
        Run(QStringLiteral("SELECT kaldo_pkg_kaldo.set_empresa(1)"));
    }
    void SetUp() override {
        ScreenTest<TF_Titulo_Receber_Novo>::SetUp();
        ASSERT_TRUE(fake.Start());
        // The name is switched before the first WriteSetting, so the values land in the temporary
        // folder and not in the settings in use before.
        vcl::SetSettingsFileName(pasta.filePath(QStringLiteral("kaldo.ini")));
        const QString chave = QLatin1String(kChavePlugBoleto);
        vcl::WriteSetting(chave, QStringLiteral("PlugBoletoUrlApi"), fake.UrlApi());
        vcl::WriteSetting(chave, QStringLiteral("PlugBoletoUrlImpressao"), fake.UrlImpressao());
        vcl::WriteSetting(chave, QStringLiteral("PlugBoletoCnpjSoftwareHouse"), QStringLiteral("11222333000181"));
        vcl::WriteSetting(chave, QStringLiteral("PlugBoletoTokenSoftwareHouse"), kTokenBoletosTitulo);
        vcl::WriteSetting(chave, QStringLiteral("PlugBoletoCnpjCedente"), QStringLiteral("11222333000181"));
        // The handler returns at once, so code that waits through it costs the test no time; the
        // waits are not recorded here.
        vcl::SetSleepHandler([](int) {});
    }
    void TearDown() override {
        vcl::SetSleepHandler({});
        vcl::SetSettingsFileName({});
        fake.Stop();
        ScreenTest<TF_Titulo_Receber_Novo>::TearDown();
    }

    // An open title of company 1 (client 35001, account 35001, kind 35001
    // unless told), due `dias` days from today.
    void Titulo(int chave, double valor, int dias = 20, int especie = 35001, int conta = 35001, const char* numero = nullptr) {
        // Titulo(35201, 100) gives number 35201, instalment 1, bank 341, issued five days ago and
        // due in 20 days, both at midnight; a negative dias makes it overdue. Only account 35002
        // switches the bank to 104, and the kind is not derived from the account, so a caller who
        // wants a kind of bank 104 passes it too.
        const std::string t = std::to_string(chave);
        const std::string banco = conta == 35002 ? "104" : "341";
        Exec("INSERT INTO kaldo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, parcela, codigo_empresa,"
             " codigo_empresa_local, codigo_cliente, codigo_banco, id_especie_cobranca, sequencial_conta_corrente,"
             " sequencial_especie_titulo, codigo_empenho, codigo_indice, origem, manual, data_emissao, data_vencimento,"
             " data_vencimento_original, valor, valor_recebido, multa, mora_diaria, numero_titulo_banco) VALUES (" +
             t + ", '" + (numero ? std::string(numero) : t) + "', 1, 1, 1, 35001, " + banco + ", " + std::to_string(especie) +
             ", " + std::to_string(conta) + ", 35001, 3101, 1, 'D', 1, date_trunc('day', LOCALTIMESTAMP(0)) - interval '5 days',"
             " date_trunc('day', LOCALTIMESTAMP(0)) + " + std::to_string(dias) + " * interval '1 day',"
             " date_trunc('day', LOCALTIMESTAMP(0)) + " + std::to_string(dias) + " * interval '1 day', " +
             QString::number(valor, 'f', 2).toStdString() + ", 0, 2, 0.5, '77')");
    }
    void Boleto(int titulo, const std::string& nome = "boleto.pdf", const std::string& bytes = "%PDF-1.4 boleto") {
        // convert_to turns the text into bytes, so the default content is plain text with a
        // PDF-like start. The key comes from a sequence, so repeated calls for a title get
        // different keys.
        Exec("INSERT INTO kaldo_fin.titulo_receber_boleto (id_titulo_receber_boleto, sequencial_titulo_receber, nome_arquivo,"
             " boleto_impresso, data_criacao, origem, valor_boleto, usuario_criacao) VALUES"
             " (nextval('kaldo_fin.sq_titulo_receber_boleto'), " +
             std::to_string(titulo) + ", '" + nome + "', convert_to('" + bytes +
             "', 'UTF8'), LOCALTIMESTAMP(0), 'M', 100, 'KALDO')");
    }
    // A bank settlement of part of the title.
    void Recebimento(int titulo, double valor) {
        // The title's key also serves as the movement number, so a second call for the same title
        // repeats that number. This statement does not touch the title's valor_recebido.
        Exec("INSERT INTO kaldo_fin.recebimento_titulo (sequencial_movimento_bancario, sequencial_titulo_receber,"
             " codigo_tipo_baixa, data, valor_bruto, valor_liquido, data_criacao) VALUES (" +
             std::to_string(titulo) + ", " + std::to_string(titulo) + ", 35080, LOCALTIMESTAMP(0) - interval '1 day', " + std::to_string(valor) + ", " +
             std::to_string(valor) + ", LOCALTIMESTAMP(0))");
    }
    // The title's note with an electronic note in `situacao`.
    void NotaEletronica(int titulo, const char* situacao, int numero = 901) {
        // One number keys the whole chain: for title 35201 the electronic note, the outgoing note
        // and the link row get key 35201. The link goes in last, as it names the title and the
        // outgoing note.
        const std::string t = std::to_string(titulo);
        Exec("INSERT INTO kaldo_nfe.nota_fiscal (id_nota_fiscal, situacao, numero_documento, codigo_empresa) VALUES (" + t +
             ", '" + situacao + "', " + std::to_string(numero) + ", 1)");
        Exec("INSERT INTO kaldo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, id_nota_fiscal) VALUES (" + t +
             ", " + std::to_string(numero) + ", 1, " + t + ")");
        Exec("INSERT INTO kaldo_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receb, sequencial_titulo_receber,"
             " sequencial_nota_saida) VALUES (" + t + ", " + t + ", " + t + ")");
    }
    void Exec(const std::string& sql) { Run(QString::fromStdString(sql)); }
    QString Valor(const QString& sql) {
        vcl::TQuery q;
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        q.SQL().SetText(sql);
        q.Open();
        // IsEmpty is tested first, so the field is read only when there is a row; an empty result
        // and a null both come back as the same marker text.
        return q.IsEmpty() || q.Fields()[0]->IsNull() ? QStringLiteral("<none>") : q.Fields()[0]->AsString();
    }
    int Conta(const QString& onde) { return Valor(QStringLiteral("SELECT count(*) FROM ") + onde).toInt(); }
    QStringList Inconsistencias(int titulo) {
        vcl::TQuery q;
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        q.SQL().SetText(QStringLiteral("SELECT mensagem FROM kaldo_fin.titulo_receb_inconsistencia WHERE sequencial_titulo_receber"
                                       " = %1 ORDER BY id_titulo_receb_inconsistencia")
                            .arg(titulo));
        q.Open();
        QStringList r;
        for (q.First(); !q.Eof(); q.Next()) r << q.Fields()[0]->AsString();
        return r;
    }

    // The browse's list with every status box ticked (all companies).
    void Abre() {
        for (vcl::TCheckBox* c : {form->CheckBox1, form->CheckBox2, form->CheckBox3}) c->SetChecked(true);
        form->B_PesquisaClick(form->B_Pesquisa);
    }
    // ASSERT in a helper returns from the helper only, so after a title that is not in the list
    // the test itself goes on. vSelecao is set inside the loop, so each Edit starts with it true.
    void Marca(std::initializer_list<int> titulos) {
        vcl::TQuery* q = form->Q_Titulo_Receber;
        for (int t : titulos) {
            ASSERT_TRUE(q->Locate(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), vcl::Variant(t))) << t;
            form->vSelecao = true;   // as the grid's tick does
            q->Edit();
            q->FieldByName(QStringLiteral("check"))->SetAsFloat(1);
            q->Post();
        }
    }
    // Leaves the query past its last row, so a test that needs a current row has to locate it
    // again.
    int Marcados() {
        int n = 0;
        vcl::TQuery* q = form->Q_Titulo_Receber;
        for (q->First(); !q->Eof(); q->Next()) n += q->FieldByName(QStringLiteral("check"))->AsFloat() == 1;
        return n;
    }
    QString Visto() const {
        QStringList r;
        for (const vcl::test::Shown& s : ui.Transcript()) r << s.text;
        return r.join(QLatin1Char('\n'));
    }

    QTemporaryDir pasta;
    FakePlugBoleto fake{QStringLiteral("11222333000181"), kTokenBoletosTitulo, QStringLiteral("11222333000181")};
};

} // namespace kaldo::test

// The NFSe tab against the fake document server: company 1 with a service
// taker, its customer row and service invoices built on request.
#pragma once

#include "edoc/dialogs/U_eDocSetaChaveNFSe.h"
#include "tests/edoc/CancelamentoFixture.h"

namespace kaldo::test {

// Writes service invoices straight into the database, shows them in the real NFSe form and reads
// the outcome back from three places: the form, the invoice rows and the fake server. Servico has
// to run before AbreNFSe, which lists the ids and opens the query, and Marca then needs that open
// query. The rows of one invoice hang together through keys worked out from its id: id + 100000
// for the outgoing note, id * 10 + n for service lines and titles.
inline std::string NumTexto(int v) { return std::to_string(v); }

class NFSeTest : public CancelamentoTest {
protected:
    void SetUp() override {
        CancelamentoTest::SetUp();
        // CASCADE also empties tables that reference these, so rows the base class put there go
        // too. Entity 900 and customer 4455 can then be inserted under the same keys for each
        // test.
        Exec("TRUNCATE kaldo_mat.item_nota_servico, kaldo_fin.titulo_receber, kaldo_fin.relacionamento_titulo_receber, "
             "kaldo_fin.cliente, kaldo_ven.entidade, kaldo_ven.entidade_email CASCADE");
        // An UPDATE without a matching row changes nothing and reports no error, so company 1 must
        // already exist from the base SetUp.
        Exec("UPDATE kaldo_fis.empresa SET inscricao_municipal = '7654321', codigo_municipio = '3550308', "
             "email_financeiro = 'financeiro@um.com.br' WHERE codigo_empresa = 1");
        Exec("UPDATE kaldo_nfe.parametros SET identificacao_ambiente_nfe = 1");
        Exec("INSERT INTO kaldo_ven.entidade (id_entidade, codigo_entidade, razao_social, cpf_cnpj, inscricao_estadual, "
             "inscricao_municipal, endereco, numero, bairro, cidade, codigo_municipio, uf, cep, fone, tipo_pessoa, codigo_pais) "
             "VALUES (900, 4455, 'Tomador Serviços Ltda', '33.444.555/0001-10', '123.456.789', '998877', 'Rua das Flores', "
             "'12', 'Centro', 'Campinas', '3509502', 'SP', '13010-000', '(19) 3232-0000', 'J', 1058)");
        // The billing address differs from the entity's street, so a test can tell which of the
        // two was read.
        Exec("INSERT INTO kaldo_fin.cliente (codigo_cliente, id_entidade, endereco, endereco_cobranca) VALUES "
             "(4455, 900, 'Rua das Flores, 12', 'Caixa Postal 77')");
    }
    // A service invoice of company 1 in typing with `servicos` lines and `titulos` titles.
    void Servico(int id, int servicos = 1, int titulos = 1, const std::string& situacao = "D") {
        // The document number repeats the id, and the dates are fixed so that results do not move
        // with the clock.
        Exec("INSERT INTO kaldo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, origem, especie, serie, "
             "numero_documento, situacao, forma_emissao, valor_total, data_emissao, data_criacao, usuario_criacao, "
             "id_entidade_dest, nome_dest) VALUES (" + NumTexto(id) + ", 1, 1, 'F', 'NFSE', '1', " + NumTexto(id) + ", '" + situacao +
             "', 1, 300, TIMESTAMP '2026-12-10 09:00:00', TIMESTAMP '2026-12-10 09:00:00', 'ANA', 900, "
             "'Tomador Serviços Ltda')");
        Exec("INSERT INTO kaldo_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, codigo_empresa, "
             "codigo_atividade_servico, observacoes_corpo) VALUES (" + NumTexto(id + 100000) + ", " + NumTexto(id) +
             ", 1, '0107', 'Manutenção mensal')");
        // Divisions are between integers: two lines get 150 each, the first as 1 x 150.00 and the
        // second as 2 x 75.00. With servicos 0 the loop is skipped and nothing is divided.
        for (int i = 1; i <= servicos; ++i)
            Exec("INSERT INTO kaldo_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, descricao, "
                 "quantidade, valor_unitario, valor_total, codigo_natureza_operacao, base_calculo_pis, "
                 "aliquota_percentual_pis, base_calculo_cofins, aliquota_percentual_cofins, csll, irrf, inss, "
                 "aliquota_issqn_nfe) VALUES (" + NumTexto(id * 10 + i) + ", " + NumTexto(id + 100000) + ", 'Serviço " + NumTexto(i) +
                 " de manutenção', " + NumTexto(i) + ", " + NumTexto(300 / servicos / i) + ".00, " + NumTexto(300 / servicos) +
                 ", 5933, " + NumTexto(300 / servicos) + ", 0.65, " + NumTexto(300 / servicos) + ", 3, 1, 1.5, 11, 2)");
        // Title t falls due on day 9 + t of January 2027, so the first is due on the 10th and the
        // second on the 11th.
        for (int t = 1; t <= titulos; ++t) {
            // Keys of neighbouring ids stay apart for up to ten titles; an eleventh would take the
            // first key of id + 1.
            const int seq = id * 10 + t;
            Exec("INSERT INTO kaldo_fin.titulo_receber (sequencial_titulo_receber, sequencial_nota_saida, codigo_cliente, "
                 "numero_titulo, data_vencimento, valor, codigo_empresa) VALUES (" + NumTexto(seq) + ", " + NumTexto(id + 100000) +
                 ", 4455, '" + NumTexto(id) + "-" + NumTexto(t) + "', TIMESTAMP '2027-01-" + NumTexto(9 + t) + " 00:00:00', " +
                 NumTexto(300 / titulos) + ", 1)");
            Exec("INSERT INTO kaldo_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida) "
                 "VALUES (" + NumTexto(seq) + ", " + NumTexto(id + 100000) + ")");
        }
    }
    // Changes the city's name and leaves the municipality code from SetUp, so the two disagree
    // afterwards.
    void Tormali() { Exec("UPDATE kaldo_fis.empresa SET cidade = 'Tormali' WHERE codigo_empresa = 1"); }
    // The NFSe tab open on the invoices listed under key 50, settings loaded.
    void AbreNFSe(std::initializer_list<int> ids) {
        for (int id : ids) Lista(50, id);
        TF_eDoc* f = Form();
        for (int i = 0; i < f->PageControl1->PageCount(); ++i)
            f->PageControl1->Pages(i)->SetTabVisible(f->PageControl1->Pages(i) == f->TabSheetNFSe);
        // Chosen after the loop, so that hiding the other pages cannot leave one of them active.
        f->PageControl1->SetActivePage(f->TabSheetNFSe);
        f->Q_NFSe->ParamByName(QStringLiteral("id_nota_fiscal")).SetAsInteger(50);
        f->Q_NFSe->Open();
        f->configurarParametrosEDoc(vcl::Variant());
        // A fatal assertion leaves this helper but not the calling test, which goes on unless it
        // checks for the failure itself.
        ASSERT_FALSE(f->ServerURL.isEmpty());
    }
    QStringList Rps(int id) {
        TNFe n;
        n.id_nota = id;
        Form()->gerarNFSe(n);
        return n.NFe;
    }
    std::string Situacao(int id) { return Sql1("SELECT situacao FROM kaldo_nfe.nota_fiscal WHERE id_nota_fiscal = " + NumTexto(id)); }
    // Returned by value: changing the result does not touch the server, which is what
    // AjustaServidor is for.
    FakeNFSeEstado Servidor() { return fake.Empresa(Empresa().cnpj).nfse; }
    void NoServidor(const FakeNFSe& n) {
        FakeEdocEmpresa e = fake.Empresa(Empresa().cnpj);
        e.nfse.registros << n;
        fake.SetEmpresa(e);
    }
    // Reads the company's state, lets the callable change its NFSe part and puts the whole company
    // back. Without the final SetEmpresa the change would stay in the local copy.
    template <class F>
    void AjustaServidor(F&& f) {
        FakeEdocEmpresa e = fake.Empresa(Empresa().cnpj);
        f(e.nfse);
        fake.SetEmpresa(e);
    }
    // The row of an invoice ticked in the grid (A and C come unticked).
    void Marca(int id) {
        vcl::TQuery* q = Form()->Q_NFSe;
        // Stops before Edit when the invoice is not listed, as the edit would otherwise land on
        // whichever row is current.
        ASSERT_TRUE(q->Locate(QStringLiteral("id"), id)) << id;
        q->Edit();
        q->FieldByName(QStringLiteral("sel"))->SetAsInteger(1);
        q->Post();
    }
    QString Log() { return Form()->RichProgresso->Lines()->ToStringList().join(QLatin1Char('\n')); }
    // The key dialog of each handle line, closed without a key.
    void EsperaChave(const QString& numero) {
        // Has to be registered before the action that opens the dialog. The number is captured by
        // value because the lambda runs later, when the caller's string may be gone.
        ui.ExpectModal<TF_eDocSetaChaveNFSe>([numero](TF_eDocSetaChaveNFSe& d) {
            EXPECT_EQ(d.edNFSe->Text(), numero);
            EXPECT_FALSE(d.edNFSe->Enabled());
            d.Close();
        });
    }
};


} // namespace kaldo::test

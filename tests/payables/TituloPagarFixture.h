// The payable titles browse under test, on its own rows (keys 7520-7529):
// companies 7520 (the session's, billing location 7521 by its parameters)
// and 7521 permitted, 7522 forbidden; currency 1 national (R$) and 2 (US$,
// 5,25 today); species DUP 75201, TIT 75202, NFS 75203 and REC 75204, all
// permitted to the session user; suppliers 7520 active, 7521 inactive, 7522
// of an inactive entity, 7523 and 7524 of active entities 7523/7524, 7525
// blocked; entity 7523 has an account (bank 752) favouring entity 7524.
#pragma once

#include "payables/titles/U_Titulo_Pagar.h"
#include "platform/db/db.h"
#include "platform/sys/Clock.h"
#include "tests/support/ScreenFixture.h"

#include <QDir>
#include <QImage>
#include <memory>
#include <string>

namespace kaldo::test {

// The literals carry accents ("Título", "Dólar") and the sources are UTF-8, so they are decoded
// explicitly instead of relying on a locale.
inline QString Q(const char* s) { return QString::fromUtf8(s); }

// A picture into KALDO_SCREENSHOT_DIR (tools/shot); nothing without it.
inline void SalvaImagem(const QImage& img, const QString& nome) {
    // An unset variable and an empty one both arrive as an empty array, so either turns the
    // pictures off without failing the test. With a directory given, a picture that can't be
    // written fails the expectation by file name, and the test goes on.
    const QByteArray dir = qgetenv("KALDO_SCREENSHOT_DIR");
    if (dir.isEmpty()) return;
    QDir().mkpath(QString::fromLocal8Bit(dir));
    EXPECT_TRUE(img.save(QString::fromLocal8Bit(dir) + QLatin1Char('/') + nome)) << nome.toStdString();
}

// Run before the inserts and again in TearDown. Referring rows go before the rows they refer to:
// payments before titles, titles before suppliers, suppliers before entities. A new table belongs
// above whatever it points at. Titles are deleted by company or supplier, so one the screen stored
// under a key of its own goes too, but their dependent rows go by the key range 752000 to 752999,
// and a test's title keys should stay inside it.
inline const char* const kLimpaTituloPagar[] = {
    "DELETE FROM kaldo_mat.nota_devolucao_abatimento WHERE id_nota_devolucao_abatimento = 752001",
    "DELETE FROM kaldo_mat.nota_devolucao WHERE id_nota_devolucao = 752001",
    "DELETE FROM kaldo_mat.nota_saida WHERE sequencial_nota_saida = 752001",
    "DELETE FROM kaldo_fin.estorno_pagamento_titulo WHERE sequencial_titulo_pagar BETWEEN 752000 AND 752999",
    "DELETE FROM kaldo_fin.estorno_pagamento WHERE id_estorno_pagamento = 752001",
    "DELETE FROM kaldo_fin.pagamento_fatura WHERE sequencial_titulo_pagar BETWEEN 752000 AND 752999",
    "DELETE FROM kaldo_ger.pagamento_fatura_wf WHERE sequencial_titulo_pagar BETWEEN 752000 AND 752999",
    "DELETE FROM kaldo_fin.custo_titulo_pagar WHERE sequencial_titulo_pagar BETWEEN 752000 AND 752999",
    "DELETE FROM kaldo_fin.item_conversao_pagar WHERE sequencial_item_conversao BETWEEN 7520 AND 7529",
    "DELETE FROM kaldo_fin.parametro_local_cobranca WHERE codigo_empresa IN (7520, 7521, 7522)",
    "DELETE FROM kaldo_fin.banco WHERE codigo_banco = 752",
    "DELETE FROM kaldo_fin.titulo_pagar WHERE codigo_empresa IN (7520, 7521, 7522) OR codigo_fornecedor BETWEEN 7520 AND 7529",
    "DELETE FROM kaldo_fin.titulo_pagar_aprovacao WHERE sequencial_titulo_pagar BETWEEN 752000 AND 752999",
    "DELETE FROM kaldo_fin.item_pagamento_eletronico WHERE sequencial_titulo_pagar BETWEEN 752000 AND 752999",
    "DELETE FROM kaldo_fin.historico_ocorrencia WHERE sequencial_titulo_pagar BETWEEN 752000 AND 752999",
    "DELETE FROM kaldo_fin.pagamento_titulo WHERE sequencial_titulo_pagar BETWEEN 752000 AND 752999",
    "DELETE FROM kaldo_fin.movimento_bancario WHERE sequencial_movimento_bancario IN (752200, 752201)",
    "DELETE FROM kaldo_fin.ocorrencia_pagar WHERE id_ocorrencia_pagar IN (7520, 7521)",
    "DELETE FROM kaldo_fin.especie_titulo_usuario WHERE id_especie_titulo BETWEEN 75201 AND 75204",
    "DELETE FROM kaldo_fin.especie_titulo WHERE sequencial_especie_titulo BETWEEN 75201 AND 75204",
    "DELETE FROM kaldo_fin.parametros WHERE codigo_empresa IN (7520, 7521, 7522)",
    "DELETE FROM kaldo_fin.conta_corrente_entidade WHERE id_conta_corrente_entidade IN (7520, 7521)",
    "DELETE FROM kaldo_fin.contrato WHERE id_contrato IN (7520, 7521)",
    "DELETE FROM kaldo_fin.tipo_contrato WHERE id_tipo_contrato IN (7520, 7521)",
    "DELETE FROM kaldo_acad.matricula WHERE id_matricula IN (7520, 7521)",
    "DELETE FROM kaldo_acad.serie WHERE id_serie IN (7520, 7521)",
    "DELETE FROM kaldo_acad.curso WHERE id_curso IN (7520, 7521)",
    "DELETE FROM kaldo_mat.fornecedor WHERE codigo_fornecedor BETWEEN 7520 AND 7529",
    "DELETE FROM kaldo_ven.entidade WHERE id_entidade BETWEEN 7520 AND 7529",
    "DELETE FROM kaldo_fin.cliente WHERE codigo_cliente = 7520",
    "DELETE FROM kaldo_fin.indice_valor WHERE codigo_indice IN (1, 2, 3)",
    "DELETE FROM kaldo_fin.indice WHERE codigo_indice IN (1, 2, 3)",
    "DELETE FROM kaldo_fis.parametro_contabil WHERE nome = 'p$dias_emissao_titulo_avulso'",
    "DELETE FROM kaldo_rh.funcionario WHERE username = upper(session_user)",
    "DELETE FROM kaldo.empresas_permitidas_dados WHERE codigo_empresa IN (7520, 7521, 7522)",
    "DELETE FROM kaldo_fis.empresa WHERE codigo_empresa IN (7520, 7521, 7522)",
};

// Inserted in the opposite direction to the cleanup: currencies, companies, permissions, species,
// entities, suppliers, accounts. The rates are dated 2000-01-01, well before any due date a test
// gives. The configuration row is inserted only where the table has none, and the UPDATE after it
// then sets the same values in either case. Permissions are written for upper(session_user), so
// the rows suit whichever database user runs the tests.
inline const char* const kDadosTituloPagar[] = {
    "INSERT INTO kaldo_fin.indice (codigo_indice, descricao, mascara, cifra) VALUES (1, 'Real', ',0.00', 'R$'),"
    " (2, 'Dólar', ',0.00', 'US$'), (3, 'Euro', ',0.00', 'EUR')",
    "INSERT INTO kaldo_fin.indice_valor (codigo_indice, data, valor) VALUES (1, '2000-01-01', 1), (2, '2000-01-01', 5.25),"
    " (3, '2000-01-01', 6.1)",
    "INSERT INTO kaldo.config_kaldo (moeda_nacional) SELECT 1 WHERE NOT EXISTS (SELECT 1 FROM kaldo.config_kaldo)",
    "UPDATE kaldo.config_kaldo SET moeda_nacional = 1, aprovacao_pagamento = 1, recibo_titulo_pagar = 0,"
    " utiliza_academico = 0, utiliza_replicacao_dados = 0, moeda_estrangeira1 = 2, plano_contas_unificado = 0,"
    " calculo_faturamento = NULL, mascara_cnpj = '99.999.999/9999-99;0;_', mascara_cpf = '999.999.999-99;0;_'",
    "INSERT INTO kaldo_fis.empresa (codigo_empresa, razao_social, codigo_indice) VALUES (7520, 'Pagadora Um', 1),"
    " (7521, 'Pagadora Dois', 1), (7522, 'Proibida', 1)",
    "INSERT INTO kaldo.empresas_permitidas_dados (usuario, codigo_empresa) VALUES (upper(session_user), 7520),"
    " (upper(session_user), 7521)",
    "INSERT INTO kaldo_fin.parametros (codigo_empresa, codigo_empresa_local_tit_pagar, dias_vencimento_futuro_pagar,"
    " altera_titulo_pagar) VALUES (7520, 7521, 30, 0), (7521, 7521, 0, 1)",
    "INSERT INTO kaldo_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES"
    " (75201, 'DUP', 'Duplicata'), (75202, 'TIT', 'Título'), (75203, 'NFS', 'Nota de Serviço'), (75204, 'REC', 'Recibo')",
    "INSERT INTO kaldo_fin.especie_titulo_usuario (id_especie_titulo, usuario) SELECT s, upper(session_user)"
    " FROM generate_series(75201, 75204) s",
    "INSERT INTO kaldo_ven.entidade (id_entidade, ativa, nome) VALUES (7522, 0, 'Inativa'), (7523, 1, 'Ativa'),"
    " (7524, 1, 'Favorecida')",
    "INSERT INTO kaldo_mat.fornecedor (codigo_fornecedor, razao_social, nome_fantasia, situacao, id_entidade) VALUES"
    " (7520, 'Fornecedor Ativo', 'Ativo', 'A', NULL), (7521, 'Fornecedor Inativo', 'Inativo', 'I', NULL),"
    " (7522, 'Entidade Inativa', 'EntInat', 'A', 7522), (7523, 'Com Entidade', 'Entidade', 'A', 7523),"
    " (7524, 'Favorecido', 'Fav', 'A', 7524)",
    "INSERT INTO kaldo_mat.fornecedor (codigo_fornecedor, razao_social, situacao, bloqueado) VALUES (7525, 'Bloqueado', 'A', 1)",
    "INSERT INTO kaldo_fin.banco (codigo_banco, nome) VALUES (752, 'Banco Teste')",
    "INSERT INTO kaldo_fin.conta_corrente_entidade (id_conta_corrente_entidade, id_entidade, id_entidade_favorecido, tipo_pessoa_favorecido,"
    " codigo_banco, agencia, digito_agencia, conta, digito_conta) VALUES (7521, 7523, 7524, 'J', 752, '0012',"
    " '3', '45678', '9')",
    "INSERT INTO kaldo_fin.cliente (codigo_cliente, razao_social) VALUES (7520, 'Cliente Devolvendo')",
    "INSERT INTO kaldo_rh.funcionario (username, visualizar_titulo_pagar) VALUES (upper(session_user), 1)",
};

// One stored title: key, company, due date in days from today, value, and
// optionally settled (days from today), origin, approval state, creator.
struct Titulo {
    // Tests fill the struct by position, as in Titulo{753001, 7520, 10, 1000}: key, company, due
    // in ten days, value 1000. A new field therefore goes at the end. The key has no useful
    // default and also makes the title number, 'PG753001'.
    int chave;
    int empresa = 7520;
    // Added to the server's CURRENT_DATE, so 0 is due today and a negative number makes an overdue
    // title: -5 was due five days ago.
    int vencimento = 10;
    double valor = 100;
    // Like the due date, an offset from today: 0 is settled today, -2 two days ago. Since 9999
    // marks an open title, it can't be used as a real offset.
    int baixa = 9999;   // 9999: open
    const char* origem = "D";
    const char* situacao = "N";
    // Grava puts a given name between single quotes as it is, so it has to match the stored upper
    // case and hold no quote. Null becomes an unquoted SQL expression instead.
    const char* usuario = nullptr;   // null: the session user
    int fornecedor = 7520;
    int indice = 1;
    // One of 75201 to 75204, the species the session user is permitted.
    int especie = 75201;
};

// Prepares the rows, and gives tests a way to store titles, open the browse on them and read back
// what it lists. A derived fixture that adds rows calls this InsertRows first and this TearDown
// last, as its own rows lean on these companies and suppliers.
class TituloPagarTest : public ScreenTest<TF_Titulo_Pagar> {
protected:
    void InsertRows() override {
        // Grava dates its rows by the server's CURRENT_DATE, so a clock source set by an earlier
        // test must not move the screen's today away from theirs.
        vcl::SetClockSource(nullptr);
        // Cleaning first as well as last lets a run start after one that broke off before its
        // TearDown; its leftovers would otherwise collide with the fixed keys.
        for (const char* s : kLimpaTituloPagar) Run(Q(s));
        for (const char* s : kDadosTituloPagar) Run(Q(s));
        // The session's company is chosen once its row, permission and parameters are all in
        // place.
        Run(Q("SELECT kaldo_pkg_kaldo.set_empresa(7520)"));
    }
    void TearDown() override {
        // The screen goes before its rows do. The null check lets a derived fixture free the form
        // earlier and set it to null, so that it isn't freed twice.
        if (form) form->Free();
        form = nullptr;
        // The registration is held outside the form and would outlive it, so one made by a test is
        // taken back here.
        RegistraNotaEntradaDetalhe(nullptr);
        // A transaction left open by a failed test has to end before the deletes: after an error
        // PostgreSQL refuses each further statement until the rollback, and the cleanup would fail
        // with it.
        if (db->InTransaction()) db->Rollback();
        for (const char* s : kLimpaTituloPagar) Run(Q(s));
        // The base comes last because Run still needs the connection for the deletes above.
        ScreenTest::TearDown();
    }

    void Grava(const Titulo& t) {
        // Built as SQL text, because it has to be either a bare NULL or a date expression: -2
        // gives CURRENT_DATE + -2, which PostgreSQL accepts.
        const QString baixa = t.baixa == 9999 ? Q("NULL") : QStringLiteral("CURRENT_DATE + %1").arg(t.baixa);
        // Each arg() call replaces all occurrences of the lowest marker left, so the calls follow
        // the marker numbers and not the column order: %2 fills both company columns, %4 both the
        // value and the portfolio value. Titulo{752001} becomes 'PG752001', issued three days ago,
        // due in ten days, 100.00, no settlement date and 0 paid; a settled title is stored as
        // paid in full. A new marker is %13 with its arg() at the end.
        Run(QStringLiteral("INSERT INTO kaldo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local,"
                           " sequencial_especie_titulo, numero_titulo, codigo_fornecedor, data_emissao, data_vencimento,"
                           " data_vencimento_original, valor, codigo_indice, origem, situacao_aprovacao, usuario_criacao,"
                           " data_baixa, valor_pago, abatimento, valor_carteira)"
                           " VALUES (%1, %2, %2, %11, 'PG%1', %9, CURRENT_DATE - 3, CURRENT_DATE + %3, CURRENT_DATE + %3, %4, %10,"
                           " '%5', '%6', %7, %8, %12, 0, %4)")
                .arg(t.chave)
                .arg(t.empresa)
                .arg(t.vencimento)
                .arg(t.valor, 0, 'f', 2)
                .arg(QString::fromLatin1(t.origem))
                .arg(QString::fromLatin1(t.situacao))
                .arg(t.usuario ? QStringLiteral("'%1'").arg(QString::fromLatin1(t.usuario)) : Q("upper(session_user)"))
                .arg(baixa)
                .arg(t.fornecedor)
                .arg(t.indice)
                .arg(t.especie)
                .arg(t.baixa == 9999 ? Q("0") : QString::number(t.valor, 'f', 2)));
    }

    // The browse's query as the holding screens open it: every company, all states.
    void Abre(double chave = 0) {
        // Call it again after storing more titles: the company list and the browse are both closed
        // and reopened, so neither keeps rows read earlier.
        vcl::TQuery* q = form->Q_TituloPagar;
        form->Q_Empresa->Close();
        form->Q_Empresa->Open();
        // The company list is put on code 0 to agree with the parameter empresa = 0 set below.
        form->Q_Empresa->Locate(Q("CODIGO_EMPRESA"), vcl::Variant(0), vcl::TLocateOptions());
        q->Close();
        q->ParamByName(Q("empresa")).SetAsFloat(0);
        q->ParamByName(Q("Chave")).SetAsFloat(chave);
        // With all three flags on, a title isn't left out for being open, settled or overdue.
        for (const char* p : {"aberto", "liquidado", "vencido"}) q->ParamByName(Q(p)).SetAsString(Q("S"));
        q->Open();
    }

    // The listed keys, in the list's order, comma-separated.
    std::string Chaves() {
        vcl::TQuery* q = form->Q_TituloPagar;
        QStringList r;
        // Tells a query that was never opened from an open one with no rows, which gives an empty
        // string.
        if (!q->Active()) return "<closed>";
        // The walk leaves the list at its end, so a test that needs a current title afterwards has
        // to locate it again.
        for (q->First(); !q->Eof(); q->Next()) r << q->FieldByName(Q("SEQUENCIAL_TITULO_PAGAR"))->AsString();
        return r.join(Q(",")).toStdString();
    }

    std::string Um(const QString& sql) {
        auto q = std::make_unique<vcl::TQuery>();
        q->SetDatabaseName(Q("Data_Base"));
        q->SQL().SetText(sql);
        q->Open();
        return q->IsEmpty() || q->Fields()[0]->IsNull() ? std::string("<none>") : q->Fields()[0]->AsString().toStdString();
    }
};

} // namespace kaldo::test

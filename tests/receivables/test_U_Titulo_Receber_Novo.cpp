// The receivable title record (TF_Titulo_Receber_Novo) and its editor, on the
// stand-in database: opening, defaults, rules, links, profiles and the
// bank-account rules.
#include "receivables/U_Titulo_Receber_Novo.h"
#include "receivables/U_Titulo_Receber_Novo_Detalhe.h"

#include "core/U_KALDO.h"
#include "forms/base/C_PesquisaGlobal.h"
#include "forms/base/C_PesquisaGlobal5.h"
#include "invoiced_notes/U_Faturamento_Nota_Saida.h"
#include "platform/db/db.h"
#include "platform/sys/Clock.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/cxEditors.h"
#include "tests/invoicing/FaturamentoFixture.h"
#include "tests/support/ScreenFixture.h"

#include <QImage>
#include <QWidget>

using namespace vcl;
using namespace kaldo;

namespace {

// The literals here hold accented letters in UTF-8, so they are decoded as UTF-8; a Latin-1
// conversion would turn "Dólar" into other characters and each comparison with a field or message
// would fail.
QString Q(const char* s) { return QString::fromUtf8(s); }
// Copies the items into a QStringList, which EXPECT_EQ can compare as a whole and print when it
// differs.
QStringList Lista(TControlStrings* l) {
    QStringList r;
    for (int i = 0; i < l->Count(); ++i) r << l->Strings(i);
    return r;
}

// Fixture of the record and editor tests. T() is the cached title query of the form, D() the
// editor that goes with it, and Col() looks past both at the table. A typical test calls Novo() or
// Titulo() and Abre(), changes fields through Fd(), queues the messages it expects on ui, and then
// posts with Grava() or expects Post to throw.
class TituloTest : public kaldo::test::ScreenTest<TF_Titulo_Receber_Novo> {
protected:
    // Order matters: links and advances are deleted before the titles they refer to, and parent
    // rows are inserted before their children. Rows with ON CONFLICT DO NOTHING keep what is
    // already there, so what a test changes must be deleted or reset here: accounts 66001 to
    // 66005, the configuration row, the issue-date parameter, and obrigatorio_objeto_custo, which
    // is put back to 0 by DO UPDATE.
    void InsertRows() override {
        for (const char* s : {
                 "DELETE FROM kaldo_fin.relacionamento_titulo_receber WHERE sequencial_titulo_receber BETWEEN 66000 AND 66999",
                 "DELETE FROM kaldo_fin.adiantamento_resarcimento", "DELETE FROM kaldo_fin.adiantamento_fornecedor",
                 "DELETE FROM kaldo_fin.titulo_receber WHERE sequencial_titulo_receber BETWEEN 66000 AND 66999 OR codigo_empresa IN (66001, 66002)",
                 "DELETE FROM kaldo.config_kaldo",
                 "DELETE FROM kaldo_rh.funcionario WHERE username = upper(session_user)",
                 "DELETE FROM kaldo_fin.conta_corrente WHERE sequencial_conta_corrente BETWEEN 66001 AND 66005",
                 "DELETE FROM kaldo_fis.parametro_contabil WHERE nome = 'p$dias_emissao_titulo_avulso'",
                 "INSERT INTO kaldo_rh.funcionario (username, visualizar_titulo_receber, alterar_titulo) VALUES (upper(session_user), 1, '0')",
                 "INSERT INTO kaldo.config_kaldo (moeda_nacional, plano_contas_unificado, utiliza_empresa_local, utiliza_academico,"
                 " conta_corrente_titulo_receber, calculo_mora, calculo_multa) VALUES (1, 0, 0, 0, 1, NULL, NULL)",
                 "INSERT INTO kaldo.empresas_permitidas_dados (usuario, codigo_empresa) SELECT upper(session_user), c"
                 " FROM unnest(ARRAY[66001, 66002]) c",
                 "INSERT INTO kaldo_fis.empresa (codigo_empresa, razao_social, codigo_indice) VALUES"
                 " (66001, 'Kaldo Alimentos', 1), (66002, 'Kaldo Filial', 1) ON CONFLICT DO NOTHING",
                 "INSERT INTO kaldo_fis.filial (codigo_empresa, codigo_empresa_filial) VALUES (66001, 66002) ON CONFLICT DO NOTHING",
                 "INSERT INTO kaldo_fin.indice (codigo_indice, descricao, cifra) VALUES (1, 'Real', 'R$'), (2, 'Dólar', 'US$')"
                 " ON CONFLICT DO NOTHING",
                 "INSERT INTO kaldo_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES"
                 " (66001, 'DM', 'Duplicata Mercantil'), (66002, 'NPR', 'Nota Promissória') ON CONFLICT DO NOTHING",
                 "INSERT INTO kaldo_ger.grupo_empenho (codigo_grupo_empenho, descricao, tipo) VALUES (66001, 'Receitas', 'R'),"
                 " (66002, 'Não Operacionais', 'I'), (66003, 'Despesas', 'D') ON CONFLICT DO NOTHING",
                 "INSERT INTO kaldo_ger.empenho (codigo_empenho, descricao, codigo_grupo_empenho) VALUES"
                 " (3101, 'Vendas', 66001), (3201, 'Juros', 66002), (4101, 'Fretes', 66003), (31, 'Receitas', 66001)"
                 " ON CONFLICT DO NOTHING",
                 "INSERT INTO kaldo_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao, possui_centro_custo)"
                 " VALUES (66031, 66001, '31', 'Receitas', 1), (66101, 66001, '3101', 'Vendas', 1),"
                 " (66201, 66001, '3201', 'Juros', 0) ON CONFLICT DO NOTHING",
                 "INSERT INTO kaldo_ger.objeto_custo (codigo_objeto_custo, descricao, ativo) VALUES (66001, 'Loja', 1),"
                 " (66002, 'Fábrica', 1), (66003, 'Antigo', 0) ON CONFLICT DO NOTHING",
                 "INSERT INTO kaldo_fis.conta_contabil_objeto_custo (codigo_conta_contabil, codigo_objeto_custo) VALUES"
                 " (66101, 66001), (66101, 66002), (66101, 66003) ON CONFLICT DO NOTHING",
                 "INSERT INTO kaldo_fin.parametros (codigo_empresa, codigo_especie_cobranca, obrigatorio_objeto_custo) VALUES"
                 " (66001, 1, 0), (66002, 1, 0) ON CONFLICT (codigo_empresa) DO UPDATE SET obrigatorio_objeto_custo = 0",
                 "INSERT INTO kaldo_ven.entidade (id_entidade, nome, ativa) VALUES (66001, 'Ativa', 1), (66002, 'Inativa', 0)"
                 " ON CONFLICT DO NOTHING",
                 "INSERT INTO kaldo_fin.cliente (codigo_cliente, id_entidade, razao_social, cgc) VALUES"
                 " (66001, 66001, 'Mercado Bom Preço', '12.345.678/0001-90'), (66002, 66002, 'Cliente Inativo', NULL)"
                 " ON CONFLICT DO NOTHING",
                 "INSERT INTO kaldo_fin.representante (codigo_representante, razao_social, id_entidade) VALUES"
                 " (66001, 'Agente Ativo', 66001), (66002, 'Agente Inativo', 66002) ON CONFLICT DO NOTHING",
                 "INSERT INTO kaldo_fin.banco (codigo_banco, nome, banco_correspondente) VALUES (66341, 'Banco Itaú', 0),"
                 " (66748, 'Sicredi', 1) ON CONFLICT DO NOTHING",
                 "INSERT INTO kaldo_fin.agencia (codigo_banco, codigo_agencia, nome) VALUES (66341, '0001', 'Centro'),"
                 " (66748, '0002', 'Cooperativa') ON CONFLICT DO NOTHING",
                 "INSERT INTO kaldo_fin.conta_corrente (sequencial_conta_corrente, numero_conta, codigo_banco, codigo_agencia,"
                 " nome, codigo_empresa, seq_conta_correspondente) VALUES"
                 " (66001, '1234', 66341, '0001', 'Itaú Movimento', 66001, NULL),"
                 " (66002, '1234', 66341, '0001', 'Itaú Cobrança', 66001, NULL),"
                 " (66003, '9999', 66748, '0002', 'Sicredi Cobrança', 66001, 66004),"
                 " (66004, '5555', 66341, '0001', 'Itaú Correspondente', 66001, NULL),"
                 " (66005, '7777', 66341, '0001', 'Itaú Outra Empresa', 66002, NULL) ON CONFLICT DO NOTHING",
                 "INSERT INTO kaldo_fin.especie_cobranca (id_especie_cobranca, descricao, tipo, codigo_banco, percentual_mora_diaria,"
                 " multa) VALUES (66001, 'Cobrança Bancária', 'CO', 66341, 0.2, 2), (66002, 'Carteira', 'CA', NULL, 0, 0)"
                 " ON CONFLICT DO NOTHING",
             })
            Run(Q(s));
        // Selects company 66001 for the session once its rows exist; a new title is expected to
        // take its company and local company from it.
        Run(Q("SELECT kaldo_pkg_kaldo.set_empresa(66001)"));
    }
    // The note editor pointer and the clock are global and outlive a test that stops half way, so
    // both are reset before the base class takes the form down. A leftover pointer would let an
    // invoicing title through in a later test.
    void TearDown() override {
        F_Faturamento_Nota_Saida = nullptr;
        SetClockSource({});
        kaldo::test::ScreenTest<TF_Titulo_Receber_Novo>::TearDown();
    }
    TQuery* T() { return form->Q_Titulo_Receber; }
    // Reads the global at each call instead of keeping a pointer, so after the form is freed it
    // yields the null that the global is set to.
    TF_Titulo_Receber_Novo_Detalhe* D() { return F_Titulo_Receber_Novo_Detalhe; }
    // Gives the field of the current record of T(), so the same call reads another title once the
    // cursor moves or the query is reopened.
    TField* Fd(const char* c) { return T()->FieldByName(QString::fromLatin1(c)); }
    // Runs the SQL on a query of its own, so it sees what is stored and not the cached edits of
    // T(). The first column of the rows is joined by commas in the order of the SELECT: two rows
    // give "a,b", no row gives an empty string. Give an ORDER BY when several rows are expected.
    QString Col(const QString& sql) {
        auto q = std::make_unique<TQuery>();
        q->SetDatabaseName(QStringLiteral("Data_Base"));
        q->SQL().SetText(sql);
        q->Open();
        QStringList r;
        for (q->First(); !q->Eof(); q->Next()) r << q->Fields()[0]->AsString();
        return r.join(QLatin1Char(','));
    }
    // Reopens the browse. The flags are three characters by position: open, settled, overdue, each
    // 'S' or 'N', and a shorter string would be read past its end. A key of 0 lists by status; any
    // other key reads that title whatever the flags say.
    void Abre(double chave = 0, const char* flags = "SSS") {
        // Closed first, so that the Open below runs the query again with the new parameters
        // instead of keeping the rows already read.
        T()->Close();
        T()->ParamByName(Q("CHAVE")).SetAsFloat(chave);
        T()->ParamByName(Q("EMPRESA")).SetAsFloat(0);
        const char* nomes[] = {"ABERTO", "LIQUIDADO", "VENCIDO"};
        for (int i = 0; i < 3; ++i) T()->ParamByName(Q(nomes[i])).SetAsString(QString(QLatin1Char(flags[i])));
        T()->Open();
    }
    // A stored title: open, due in `dias` days (negative: overdue), settled when asked.
    void Titulo(int chave, int dias, bool liquidado = false, const char* origem = "D", int empenho = 3101) {
        // The markers are filled by number and not by position: %1 serves both as key and as title
        // number, %4 (the account) stands before %3 (the origin), and %5 is unquoted because it is
        // an SQL expression or NULL. The dates come from the server clock, so SetClockSource has
        // no effect on them. The approval status is left to the column; tests that need a pending
        // title set it to 'P' afterwards.
        Run(QStringLiteral("INSERT INTO kaldo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, codigo_empresa,"
                           " codigo_empresa_local, sequencial_especie_titulo, codigo_empenho, codigo_cliente, valor, origem, manual,"
                           " data_emissao, data_vencimento, data_baixa, codigo_indice) VALUES (%1, '%1', 66001, 66001, 66001, %4, 66001,"
                           " 100, '%3', 1, date_trunc('day', LOCALTIMESTAMP(0)), date_trunc('day', LOCALTIMESTAMP(0)) + %2 * interval '1 day', %5, 1)")
                .arg(chave)
                .arg(dias)
                .arg(QString::fromLatin1(origem))
                .arg(empenho)
                .arg(liquidado ? Q("LOCALTIMESTAMP(0)") : Q("NULL")));
    }
    // A new title of the browse with what the rules need; due next Monday.
    void Novo(int empenho = 3101) {
        Abre();
        // Insert runs the defaults, so it must come before the assignments below, which would
        // otherwise be overwritten. The record stays in insert state for the caller to change,
        // post or cancel.
        T()->Insert();
        Fd("CODIGO_EMPENHO")->SetAsFloat(empenho);
        Fd("CODIGO_CLIENTE")->SetAsFloat(66001);
        // The name is set beside the code because assigning the field directly runs no search and
        // no field exit that would fill it.
        Fd("RAZAO_SOCIAL_CLIENTE")->SetAsString(Q("Mercado Bom Preço"));
        Fd("VALOR")->SetAsFloat(150);
        Fd("NUMERO_TITULO")->SetAsString(Q("N-1"));
        // 1 March 2027 is a Monday, so the weekend rule leaves the date alone and a single Post is
        // enough.
        Fd("DATA_VENCIMENTO")->SetAsDateTime(EncodeDate(2027, 3, 1));
    }
    // Post runs the BeforePost rules and puts the record in the cache, ApplyUpdates writes the
    // cache to the database, and CommitUpdates empties it. Without the last two steps Col() would
    // still read the old row. A refused Post throws EAbort, so the later steps are not reached.
    void Grava() {
        T()->Post();
        T()->ApplyUpdates();
        T()->CommitUpdates();
    }
};

} // namespace

// ====================================================================== opening

TEST_F(TituloTest, TheStatusFlagsChooseTheTitlesAndAKeyIgnoresThem) {
    Titulo(66001, 10);          // open, not yet due
    Titulo(66002, -10);         // open, overdue
    Titulo(66003, 10, true);    // settled
    // The overdue title shows only when the third flag asks for it: "SNN" leaves 66002 out
    // although it is open. With the open flag off, the overdue flag also outweighs the settled
    // one, so "NSS" gives 66002 alone and not 66003. "NNN" does not mean nothing: it lists all
    // three titles.
    const struct {
        const char* flags;
        const char* chaves;
    } casos[] = {{"SNN", "66001"}, {"SSN", "66001,66003"}, {"SNS", "66001,66002"}, {"NSN", "66003"},
                 {"NSS", "66002"}, {"NNS", "66002"}, {"SSS", "66001,66002,66003"}, {"NNN", "66001,66002,66003"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.flags);
        Abre(0, c.flags);
        QStringList r;
        // The keys are joined in the order the query returns them, so this also fixes the
        // ascending order of the browse.
        for (T()->First(); !T()->Eof(); T()->Next()) r << Fd("CHAVE")->AsString();
        EXPECT_EQ(r.join(QLatin1Char(',')), Q(c.chaves));
    }
    // The flags "NSN" alone would choose only the settled 66003; asking for the open 66001 with
    // them shows that the key takes precedence.
    Abre(66001, "NSN");
    ASSERT_EQ(T()->RecordCount(), 1);
    EXPECT_EQ(Fd("CHAVE")->AsFloat(), 66001);
    EXPECT_EQ(Fd("VALOR")->AsFloat(), 100);
    EXPECT_EQ(Fd("VALOR_ABERTO")->AsFloat(), 100);   // no settlement rows: the whole value is open
}

// The browse joins the note links, so one title with two notes gives two records with the same
// key. Code that counts or sums the rows of T() has to allow for that.
TEST_F(TituloTest, ATitleLinkedToTwoNotesIsReadOncePerLink) {
    Titulo(66001, 10);
    Run(Q("INSERT INTO kaldo_mat.nota_saida (sequencial_nota_saida, nota_saida, especie, serie) VALUES"
          " (66001, 501, 'NF', '1'), (66002, 502, 'NF', '1') ON CONFLICT DO NOTHING"));
    Run(Q("INSERT INTO kaldo_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida) VALUES"
          " (66001, 66001), (66001, 66002)"));
    Abre(66001);
    QStringList notas;
    for (T()->First(); !T()->Eof(); T()->Next()) notas << Fd("NOTA_SAIDA")->AsString();
    // Sorted because the order of the two links is not part of what is tested.
    notas.sort();
    EXPECT_EQ(notas, (QStringList{Q("501"), Q("502")}));
}

// ====================================================================== defaults and rules

TEST_F(TituloTest, ANewTitleTakesItsDefaults) {
    // Noon and not midnight: the issue date is later compared with the bare 10 February, which
    // holds only if the default drops the time of day.
    SetClockSource([] { return EncodeDate(2027, 2, 10) + 0.5; });
    Abre();
    T()->Insert();
    // The key is already there after Insert, before anything is posted, which is why other tests
    // can read CHAVE from a record they have just created.
    EXPECT_GT(Fd("CHAVE")->AsFloat(), 0);
    EXPECT_EQ(Fd("CODIGO_EMPRESA")->AsFloat(), 66001);
    EXPECT_EQ(Fd("CODIGO_EMPRESA_LOCAL")->AsFloat(), 66001);
    EXPECT_EQ(Fd("RAZAO_SOCIAL_EMPRESA_ORIGEM")->AsString(), Q("Kaldo Alimentos"));
    EXPECT_EQ(Fd("ORIGEM")->AsString(), Q("D"));
    EXPECT_EQ(Fd("SITUACAO_APROVACAO")->AsString(), Q("P"));
    EXPECT_EQ(Fd("DESCRICAO_SITUACAO_APROVACAO")->AsString(), Q("Pendente"));
    // Both the configuration's moeda_nacional and the company's codigo_indice are 1 in the
    // fixture, so this value does not tell which of the two the default comes from.
    EXPECT_EQ(Fd("CODIGO_INDICE")->AsFloat(), 1);
    EXPECT_EQ(Fd("DATA_EMISSAO")->AsDateTime(), EncodeDate(2027, 2, 10));
    // Of the fixture's kinds, 'DM' and 'NPR', the latter sorts last.
    EXPECT_EQ(Fd("CODIGO_ESPECIE")->AsString(), Q("NPR"));   // the greatest code in text order
    EXPECT_EQ(Fd("CIFRA_MOEDA_NACIONAL")->AsString(), Q("R$"));
    EXPECT_EQ(Fd("NUMERO_TITULO_BANCO")->AsString(), Q("."));
    T()->Cancel();
}

TEST_F(TituloTest, TheAccountGroupMustBeRevenueOrNonOperatingWithTheMessageOfTheChart) {
    const struct {
        int empenho;
        int unificado;
        const char* msg;
    } casos[] = {{3101, 0, nullptr}, {3201, 0, nullptr},
                 {4101, 0, "O empenho deve pertencer a um grupo de empenho do tipo 'Receitas' ou 'Não Operacionais' !"},
                 {4101, 1, "A Conta Contábil deve pertencer a um grupo do tipo 'Receitas' ou 'Não Operacionais' !"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.empenho);
        Novo(c.empenho);
        // Set on the editor after Novo and not in the table: the rules read this member at Post,
        // and the configuration row keeps its 0.
        D()->plano_contas_unificado = c.unificado;
        if (c.msg) {
            // The expectation is queued before the call, because the message box comes up while
            // Post is still running.
            ui.ExpectMessage(mtError, Q(c.msg));
            EXPECT_THROW(T()->Post(), EAbort);
            // A refused Post leaves the record in insert state with its values, so the user can
            // correct it and post again.
            EXPECT_EQ(T()->State(), dsInsert);
            T()->Cancel();
        } else {
            Grava();
            // The key is formatted with 'f' and no decimals, since the default format of a double
            // keeps six digits: 1234567 would become 1.23457e+06 and match no row. A stored manual
            // of 1 marks a title entered by hand.
            EXPECT_EQ(Col(QStringLiteral("SELECT manual FROM kaldo_fin.titulo_receber WHERE sequencial_titulo_receber = %1")
                              .arg(Fd("CHAVE")->AsFloat(), 0, 'f', 0)),
                      Q("1"));
        }
    }
}

// The rules of an edited title depend on the field "check": while it is untouched, changes are
// stored without validation, and once it is set the whole record is checked, including values that
// were already stored.
TEST_F(TituloTest, AnUntouchedEditSkipsTheRulesAndATouchedMarkRunsThem) {
    Titulo(66001, 10, false, "D", 4101);   // stored with an expense account
    Abre(66001);
    T()->Edit();
    // Changing VALOR through its field does not set "check", so the expense account 4101, which
    // the rules would refuse, goes unnoticed.
    Fd("VALOR")->SetAsFloat(120);
    Grava();   // no message: the rules did not run
    EXPECT_EQ(Col(Q("SELECT valor FROM kaldo_fin.titulo_receber WHERE sequencial_titulo_receber = 66001")), Q("120"));
    T()->Edit();
    // Same record and same account as above; only the mark differs, and now the account group is
    // checked.
    Fd("check")->SetAsFloat(1);
    ui.ExpectMessage(mtError, Q("O empenho deve pertencer a um grupo de empenho do tipo 'Receitas' ou 'Não Operacionais' !"));
    EXPECT_THROW(T()->Post(), EAbort);
    T()->Cancel();
}

// The origin 'F' is accepted only while the note editor exists, which the rule learns from the
// global F_Faturamento_Nota_Saida.
TEST_F(TituloTest, AnInvoicingTitleIsRefusedOutsideTheNoteEditor) {
    Novo();
    Fd("ORIGEM")->SetAsString(Q("F"));
    ui.ExpectMessage(mtInformation, Q("Não é possível incluir títulos com a Origem Faturamento!"));
    EXPECT_THROW(T()->Post(), EAbort);
    T()->Cancel();
    auto* nota = CreateForm<TF_Faturamento_Nota_Saida>(Application);
    // With the global set, the same title that was refused above is stored.
    F_Faturamento_Nota_Saida = nota;
    Novo();
    Fd("ORIGEM")->SetAsString(Q("F"));
    Grava();
    // The two columns are read as one text: origin F with manual 0, whereas a title of origin D is
    // stored with manual 1.
    EXPECT_EQ(Col(QStringLiteral("SELECT concat(origem, manual) FROM kaldo_fin.titulo_receber WHERE sequencial_titulo_receber = %1")
                      .arg(Fd("CHAVE")->AsFloat(), 0, 'f', 0)),
              Q("F0"));
    // Once freed, the editor must not stay in the global, or the rules and TearDown's successors
    // would see a note editor that no longer exists.
    nota->Free();
    F_Faturamento_Nota_Saida = nullptr;
}

TEST_F(TituloTest, TheCostObjectOfAUnifiedChartAccount) {
    // The chart setting is changed in the table here and in the editor's member after each Novo,
    // so that the stored setting and the open editor agree.
    Run(Q("UPDATE kaldo.config_kaldo SET plano_contas_unificado = 1"));
    Run(Q("UPDATE kaldo_fin.parametros SET obrigatorio_objeto_custo = 1 WHERE codigo_empresa = 66001"));
    // Insert: required first, then only an active object linked to the account.
    Novo(3101);
    D()->plano_contas_unificado = 1;
    ui.ExpectShowMessage(Q("Objeto de Custo Obrigatório"));
    EXPECT_THROW(T()->Post(), EAbort);
    // The trailing space belongs to the expected text.
    const QString naoPermitido = Q("Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! ");
    // The refused record is still in insert state, so the next object is tried on it without a new
    // Novo. Object 66003 is linked to account 3101 but has ativo 0; 66002 is linked and active and
    // passes.
    Fd("CODIGO_OBJETO_CUSTO")->SetAsFloat(66003);   // linked but inactive
    ui.ExpectMessage(mtError, naoPermitido);
    EXPECT_THROW(T()->Post(), EAbort);
    Fd("CODIGO_OBJETO_CUSTO")->SetAsFloat(66002);
    Grava();
    // Kept because Novo(31) reopens the query and puts another record in its place, while the last
    // check still needs this title.
    const double chave = Fd("CHAVE")->AsFloat();
    // Edit: an empty object is refused with the allowed-objects message.
    T()->Edit();
    // Marks the record so that the edit goes through the rules; without it the empty object would
    // be stored unchecked.
    Fd("check")->SetAsFloat(1);
    Fd("CODIGO_OBJETO_CUSTO")->Clear();
    ui.ExpectMessage(mtError, naoPermitido);
    EXPECT_THROW(T()->Post(), EAbort);
    T()->Cancel();
    // An account with children is no ledger account of the title.
    Novo(31);
    D()->plano_contas_unificado = 1;
    // The object is left empty although it is mandatory, yet the expected message is the one about
    // the account: the account is judged before its cost object.
    Fd("CODIGO_OBJETO_CUSTO")->Clear();
    ui.ExpectMessage(mtError, Q("Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! "
                                "É necessário configurá-la no cadastro de Plano de Contas! "));
    EXPECT_THROW(T()->Post(), EAbort);
    T()->Cancel();
    // The refused edit was cancelled, so the table still holds the object stored by the insert.
    EXPECT_EQ(Col(QStringLiteral("SELECT codigo_objeto_custo FROM kaldo_fin.titulo_receber WHERE sequencial_titulo_receber = %1")
                      .arg(chave, 0, 'f', 0)),
              Q("66002"));
}

// The limit is inclusive. The new value, the other reimbursement titles of the advance and the
// amounts already paid on it may together equal the advance, and one cent more is refused.
TEST_F(TituloTest, AReimbursementMayReachTheAdvanceButNotPassIt) {
    // Titulo stores a value of 100, which is lowered to 30 to make this the other reimbursement of
    // the advance.
    Titulo(66010, 10);
    Run(Q("UPDATE kaldo_fin.titulo_receber SET valor = 30 WHERE sequencial_titulo_receber = 66010"));
    Run(Q("INSERT INTO kaldo_fin.adiantamento_fornecedor (id_adiantamento_fornecedor, valor_adiantamento, data_criacao,"
          " sequencial_titulo_pagar) VALUES (66001, 200, TIMESTAMP '2027-01-04', 66001)"));
    Run(Q("DELETE FROM kaldo_mat.vencimentos_nota WHERE sequencial_titulo_pagar = 66001"));
    Run(Q("INSERT INTO kaldo_mat.vencimentos_nota (id_vencimentos_nota, sequencial_titulo_pagar, valor, valor_pago) VALUES"
          " (66001, 66001, 50, 50)"));
    // This row is what makes title 66010 count towards advance 66001.
    Run(Q("INSERT INTO kaldo_fin.adiantamento_resarcimento (id_adiantamento_resarcimento, id_adiantamento_fornecedor,"
          " sequencial_titulo_receber) VALUES (66001, 66001, 66010)"));
    // 120 + 30 (the other title) + 50 paid = 200: accepted.
    Novo();
    form->id_adiantamento_fornecedor = 66001;
    Fd("VALOR")->SetAsFloat(120);
    Grava();
    // Storing the title resets the member to 0, so the link to an advance holds for one title only
    // and has to be set again for the next.
    EXPECT_EQ(form->id_adiantamento_fornecedor, 0);
    Novo();
    form->id_adiantamento_fornecedor = 66001;
    Fd("VALOR")->SetAsFloat(120.01);
    // 120,01 + 30,00 gives the 150,01 of the message; with the 50,00 paid it makes 200,01, one
    // cent above the advance. The title of 120 stored just before is not part of that sum.
    ui.ExpectShowMessage(Q("Este título pertence a um Adiantamento de Fornecedores do dia 04/01/2027.A somatória dos ressarcimentos: "
                           "150,01 com valor compensado :50,00, ultrapassa o valor do adiantamento:200,00. Por Favor, verifique!"));
    EXPECT_THROW(T()->Post(), EAbort);
    T()->Cancel();
}

// The parameter p$dias_emissao_titulo_avulso sets how many days back a manual title may be issued.
// InsertRows deletes it, so the other tests run without a window.
TEST_F(TituloTest, TheIssueDateWindowOfAManualTitle) {
    SetClockSource([] { return EncodeDate(2027, 2, 10) + 0.25; });
    // Today is 10 February. With 5 days the first accepted date is 10 - 5 = 5 February, inclusive;
    // the 4th is too early and the 11th lies in the future. With 0 days there is no window, and
    // even 1 January 2026 passes.
    const struct {
        int dias;
        double emissao;
        bool aceita;
    } casos[] = {{5, EncodeDate(2027, 2, 5), true}, {5, EncodeDate(2027, 2, 4), false}, {5, EncodeDate(2027, 2, 11), false},
                 {0, EncodeDate(2026, 1, 1), true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.emissao);
        Run(QStringLiteral("DELETE FROM kaldo_fis.parametro_contabil WHERE nome = 'p$dias_emissao_titulo_avulso'"));
        Run(QStringLiteral("INSERT INTO kaldo_fis.parametro_contabil (nome, valor_n) VALUES ('p$dias_emissao_titulo_avulso', %1)")
                .arg(c.dias));
        Novo();
        // Set after Novo, because Insert has already put today's date in the field.
        Fd("DATA_EMISSAO")->SetAsDateTime(c.emissao);
        if (c.aceita) {
            Grava();
        } else {
            // One text serves both refusals, since each of them has the 5-day parameter and so the
            // same limits.
            ui.ExpectMessageBox(Q("Data de Emissão não permitida!\r Informe uma data entre 05/02/2027 e 10/02/2027"), Q("Atenção"));
            EXPECT_THROW(T()->Post(), EAbort);
            T()->Cancel();
        }
    }
}

// Client 66002 and agent 66002 both point to entity 66002, whose ativa is 0. The status is
// therefore that of the entity and not of the client or agent row, as the messages say too.
TEST_F(TituloTest, InactiveClientEmitterAndAgentAreRefused) {
    const struct {
        const char* codigo;
        const char* nome;
        int valor;
        const char* msg;
    } casos[] = {
        {"CODIGO_CLIENTE", "RAZAO_SOCIAL_CLIENTE", 66002,
         "Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
        {"CODIGO_CLIENTE_EMITENTE", "EMITENTE", 66002,
         "Atenção! Esse Emitente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
        {"CODIGO_REPRESENTANTE", "RAZAO_SOCIAL_REPRESENTANTE", 66002,
         "Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codigo);
        // Each case starts again from a title that would be accepted, so the one code changed
        // below is the only reason for the refusal.
        Novo();
        Fd(c.codigo)->SetAsFloat(c.valor);
        Fd(c.nome)->SetAsString(Q("Inativo"));
        ui.ExpectMessage(mtError, Q(c.msg));
        EXPECT_THROW(T()->Post(), EAbort);
        T()->Cancel();
    }
}

TEST_F(TituloTest, AWeekendDueDateIsStoredOnMondayAfterASecondPost) {
    Novo();
    Fd("DATA_VENCIMENTO")->SetAsDateTime(EncodeDate(2027, 2, 27));   // a Saturday
    int posts = 0;
    // The form's own handler holds the rules, so it is kept and called from the wrapper; replacing
    // it outright would leave nothing to move the date.
    const TDataSetNotifyEvent regras = T()->BeforePost;
    T()->BeforePost = [&](TDataSet* ds) {
        ++posts;
        regras(ds);
    };
    Grava();
    // Grava calls Post once, yet the handler runs twice: the move to Monday brings a second Post.
    // Anything added to BeforePost has to bear running twice for one title.
    EXPECT_EQ(posts, 2);
    // Saturday the 27th plus two days is 1 March, and the record on screen shows the moved date as
    // well as the table.
    EXPECT_EQ(Fd("DATA_VENCIMENTO")->AsDateTime(), EncodeDate(2027, 3, 1));
    EXPECT_EQ(Col(QStringLiteral("SELECT to_char(data_vencimento, 'DD/MM/YYYY') FROM kaldo_fin.titulo_receber WHERE"
                                 " sequencial_titulo_receber = %1")
                      .arg(Fd("CHAVE")->AsFloat(), 0, 'f', 0)),
              Q("01/03/2027"));
}

// The linking happens while the form is being destroyed. It takes the titles from the keys filed
// under 33 and the note and order from vSeqNotaSaida and vSeqPedido, so all of these must be set
// before Free.
TEST_F(TituloTest, TheInstalmentTitlesAreLinkedToTheNoteWhenTheFormGoes) {
    Titulo(66020, 10);
    Titulo(66021, 10);
    Run(Q("INSERT INTO kaldo_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida) VALUES"
          " (66020, 66090)"));
    // The three keys cover the three cases: 66020 already has a link to the note, which gains the
    // order without becoming a second row; 66021 has none and gets one; 66999 has no title and is
    // passed over.
    InsereClausulaIn(33, 66020.0);
    InsereClausulaIn(33, 66021.0);
    InsereClausulaIn(33, 66999.0);   // no such title
    form->vSeqNotaSaida = 66090;
    form->vSeqPedido = 66091;
    form->Free();
    // The form has just been deleted here, so the fixture's pointer is cleared to keep the
    // teardown from using it.
    form = nullptr;
    EXPECT_EQ(Col(Q("SELECT concat(sequencial_titulo_receber, '/', sequencial_pedido) FROM kaldo_fin.relacionamento_titulo_receber"
                    " WHERE sequencial_nota_saida = 66090 ORDER BY 1")),
              Q("66020/66091,66021/66091"));
    // Both globals are null after the form goes: the editor is destroyed with it.
    EXPECT_EQ(F_Titulo_Receber_Novo_Detalhe, nullptr);
    EXPECT_EQ(F_Titulo_Receber_Novo, nullptr);
}

TEST_F(TituloTest, AnInconsistencyIsOneRowOfItsTitle) {
    // The row goes straight to the table, with no Post or ApplyUpdates on T(), and title 66001
    // need not be stored for it.
    form->InsereInconsistencia(66001, Q("Conta sem carteira"));
    EXPECT_EQ(Col(Q("SELECT mensagem FROM kaldo_fin.titulo_receb_inconsistencia WHERE sequencial_titulo_receber = 66001")),
              Q("Conta sem carteira"));
}

// ====================================================================== the editor

TEST_F(TituloTest, TheOriginItemsFollowTheAcademicSetting) {
    const QStringList seis = {Q("Diversos"), Q("Previsões"), Q("Faturamento"), Q("Contrato"), Q("Adiantamento"), Q("Conversão")};
    // Items holds the captions and Values the stored codes at the same index: "Contrato" and 'T'
    // are both at 3. An item added to one list must be added to the other at the same place.
    EXPECT_EQ(Lista(D()->AdrockDBRadioGroup1->Items()), seis);
    EXPECT_EQ(Lista(D()->AdrockDBRadioGroup1->Values()), (QStringList{Q("D"), Q("P"), Q("F"), Q("T"), Q("A"), Q("O")}));
    Run(Q("UPDATE kaldo.config_kaldo SET utiliza_academico = 1"));
    // The list is built when an editor is created, so a second one is needed to see the changed
    // setting.
    auto* outro = CreateForm<TF_Titulo_Receber_Novo_Detalhe>(Application);
    QStringList sete = seis;
    // Monthly fees take index 5, which moves "Conversão" from 5 to 6; code that relies on a fixed
    // index after "Adiantamento" would depend on the setting.
    sete.insert(5, Q("Mensalidades"));
    EXPECT_EQ(Lista(outro->AdrockDBRadioGroup1->Items()), sete);
    EXPECT_EQ(outro->AdrockDBRadioGroup1->Values()->Strings(5), Q("M"));
    outro->Free();
}

TEST_F(TituloTest, TheEditingProfileFollowsStateOriginAndRight) {
    Titulo(66001, 10, false, "F");
    Titulo(66002, 10, false, "P");
    Titulo(66003, 10, false, "D");
    Titulo(66004, 10, false, "D");   // a manual title already approved
    // Titles 66002 and 66003 become pending, while 66004 keeps the status it was inserted with and
    // serves as the approved one.
    Run(Q("UPDATE kaldo_fin.titulo_receber SET situacao_aprovacao = 'P' WHERE sequencial_titulo_receber IN (66002, 66003)"));
    // Replaces the row of the current database user, so that the editor finds exactly one right
    // for him.
    auto direito = [this](const char* v) {
        Run(Q("DELETE FROM kaldo_rh.funcionario WHERE username = upper(session_user)"));
        Run(QStringLiteral("INSERT INTO kaldo_rh.funcionario (username, visualizar_titulo_receber, alterar_titulo) VALUES"
                           " (upper(session_user), 1, '%1')").arg(Q(v)));
    };
    struct Caso {
        int chave;        // 0: a new title
        const char* direito;
        bool nota;        // the note editor is open
        bool numero, cliente, valor;   // editable
    };
    // A new title is open in full even without the right. Origin F is locked, and with the note
    // editor open only its value can be changed. Origin P keeps the client locked but leaves
    // number and value free without the right. A pending title of origin D follows the right, and
    // an approved one is locked despite it.
    const Caso casos[] = {{0, "0", false, true, true, true},     {66001, "1", false, false, false, false},
                          {66001, "1", true, false, false, true}, {66002, "0", false, true, false, true},
                          {66003, "1", false, true, true, true},  {66003, "0", false, false, false, false},
                          {66004, "1", false, false, false, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.chave << " " << c.direito << " " << c.nota);
        direito(c.direito);
        TF_Faturamento_Nota_Saida* nota = c.nota ? CreateForm<TF_Faturamento_Nota_Saida>(Application) : nullptr;
        F_Faturamento_Nota_Saida = nota;
        Abre(c.chave);
        // The handler runs while the editor is shown modally, so it must be queued before the
        // click below, which does not return until the handler has closed the editor.
        ui.ExpectModal<TF_Titulo_Receber_Novo_Detalhe>([&](TF_Titulo_Receber_Novo_Detalhe& d) {
            EXPECT_EQ(!d.DBEdit1->ReadOnly(), c.numero);
            EXPECT_EQ(!d.DBEdit2->ReadOnly(), c.cliente);
            EXPECT_EQ(d.b_cliente->Enabled(), c.cliente);
            EXPECT_EQ(!d.DBEdit4->ReadOnly(), c.valor);
            EXPECT_EQ(d.DBEdit4->Color(), c.valor ? clWindow : clBtnFace);
            // The record is cancelled before the exit button is pressed, so the editor closes with
            // no edit left open.
            T()->Cancel();
            ui.robot.Click(d.B_Sair);
        });
        if (c.chave == 0) form->B_NovoClick(nullptr);
        else form->B_AlteraClick(nullptr);
        // The global is cleared before the note editor is freed, so it does not point to a deleted
        // form at any moment.
        F_Faturamento_Nota_Saida = nullptr;
        if (nota) nota->Free();
    }
}

// Account 66003 belongs to correspondent bank 66748 and names 66004 as its counterpart. Validation
// puts the counterpart and its bank 66341 in the title's main fields and moves the pair that was
// entered to the correspondent fields.
TEST_F(TituloTest, ACorrespondentAccountMovesTheTitleAndAnUnchangedPairIsNotValidatedAgain) {
    Novo();
    Fd("CODIGO_BANCO")->SetAsFloat(66748);
    Fd("SEQUENCIAL_CONTA_CORRENTE")->SetAsFloat(66003);
    Fd("NUMERO_CONTA")->SetAsString(Q("9999"));
    // old_banco and old_conta hold the pair last validated. Setting them to 0 makes the present
    // pair count as changed; an equal pair would be skipped.
    D()->old_banco = 0;
    D()->old_conta = 0;
    D()->ValidaContaCorrente();
    EXPECT_EQ(Fd("SEQUENCIAL_CONTA_CORRENTE")->AsFloat(), 66004);
    EXPECT_EQ(Fd("CODIGO_BANCO")->AsFloat(), 66341);
    EXPECT_EQ(Fd("NUMERO_CONTA")->AsString(), Q("5555"));
    EXPECT_EQ(Fd("NOME_CONTA_CORRENTE")->AsString(), Q("Itaú Correspondente"));
    EXPECT_EQ(Fd("SEQ_CONTA_CORRESPONDENTE")->AsFloat(), 66003);
    EXPECT_EQ(Fd("BANCO_CORRESPONDENTE")->AsFloat(), 66748);
    EXPECT_EQ(Fd("NUMERO_CONTA_CORRES")->AsString(), Q("9999"));
    EXPECT_EQ(Fd("NOME_BANCO_CORRESPONDENTE")->AsString(), Q("Sicredi"));
    Grava();
    EXPECT_TRUE(D()->Panel8->Visible());
    // The stored pair is validated no more: an account it would now refuse passes.
    Run(Q("UPDATE kaldo_fin.conta_corrente SET codigo_agencia = '0002' WHERE sequencial_conta_corrente = 66004"));
    // Agency '0002' exists in the fixture only for bank 66748, so account 66004 no longer matches
    // its own bank. The mark below makes the rules run, and the title still passes because its
    // bank and account are the ones already validated.
    T()->Edit();
    Fd("check")->SetAsFloat(1);
    Grava();
    // Main bank and account come first, then the correspondent pair, which shows that the exchange
    // was stored and was not made a second time by the later Post.
    EXPECT_EQ(Col(QStringLiteral("SELECT concat(codigo_banco, '/', sequencial_conta_corrente, '/', banco_correspondente, '/',"
                                 " seq_conta_correspondente) FROM kaldo_fin.titulo_receber WHERE sequencial_titulo_receber = %1")
                      .arg(Fd("CHAVE")->AsFloat(), 0, 'f', 0)),
              Q("66341/66004/66748/66003"));
}

// Each account breaks one condition: 66005 is at the right bank, 66341, but belongs to company
// 66002; 66003 belongs to the title's company but to bank 66748.
TEST_F(TituloTest, AnAccountOfAnotherCompanyOrBankIsRefused) {
    Run(Q("UPDATE kaldo.config_kaldo SET utiliza_empresa_local = 1"));
    const struct {
        int conta;
        const char* msg;
    } casos[] = {{66005, "A Conta Corrente informada pertence a outra empresa. Por favor verifique!"},
                 {66003, "Conta corrente inválida ou não pertence ao banco informado!"}};
    for (const auto& c : casos) {
        Novo();
        // Switches on the company check in the open editor, alongside the setting in the table.
        D()->nUtilizaEmpresaLocal = 1;
        Fd("CODIGO_BANCO")->SetAsFloat(66341);
        Fd("SEQUENCIAL_CONTA_CORRENTE")->SetAsFloat(c.conta);
        Fd("NUMERO_CONTA")->SetAsString(Q("7777"));
        ui.ExpectMessage(mtError, Q(c.msg));
        EXPECT_THROW(T()->Post(), EAbort);
        // A refusal also empties the account and turns PesquisarConta on, so leaving the account
        // number field looks the account up again instead of keeping the refused one.
        EXPECT_TRUE(Fd("SEQUENCIAL_CONTA_CORRENTE")->IsNull());
        EXPECT_TRUE(D()->PesquisarConta);
        T()->Cancel();
    }
}

TEST_F(TituloTest, ANumberSharedByTwoAccountsAsksForTheAccountAndNoChoiceClearsIt) {
    Novo();
    Fd("CODIGO_BANCO")->SetAsFloat(66341);
    Fd("NUMERO_CONTA")->SetAsString(Q("1234"));
    Fd("NOME_CONTA_CORRENTE")->SetAsString(Q("x"));
    // The exit of the account number looks up the account only while this flag is on, so the test
    // sets it as if the number had just been typed.
    D()->PesquisarConta = true;
    // Number 1234 belongs to accounts 66001 and 66002. The warning comes first and the search
    // after it, in the order queued here.
    ui.ExpectMessage(mtWarning, Q("Existem várias contas correntes com o número informado..\r Informe a conta corrente desejada na pesquisa a seguir!"));
    ui.ExpectModal<TF_PesquisaGlobal>([&](TF_PesquisaGlobal& p) {
        // The bank has accounts 66001, 66002, 66004 and 66005. The search is therefore narrowed by
        // neither the typed number nor the company.
        EXPECT_EQ(p.Query->RecordCount(), 4);   // the accounts of the title's bank
        ui.robot.Click(p.B_Cancela);
    });
    D()->DBEdit17Exit(nullptr);
    // Cancelling the search leaves no account chosen, so number and name are both emptied and the
    // title does not keep a number that fits two accounts.
    EXPECT_TRUE(Fd("NUMERO_CONTA")->IsNull());
    EXPECT_TRUE(Fd("NOME_CONTA_CORRENTE")->IsNull());
    // A number of one account takes it.
    Fd("NUMERO_CONTA")->SetAsString(Q("5555"));
    D()->PesquisarConta = true;
    // Only account 66004 has number 5555, so no message or search is queued for this exit.
    D()->DBEdit17Exit(nullptr);
    EXPECT_EQ(Fd("SEQUENCIAL_CONTA_CORRENTE")->AsFloat(), 66004);
    T()->Cancel();
}

TEST_F(TituloTest, EachFieldSearchOffersItsRowsAndTheChoiceRunsTheFieldExit) {
    // Ties the client only to agent 66001. The case that filters agents by client depends on it:
    // without the filter "agente" offers both agents, with it only 66001.
    Run(Q("INSERT INTO kaldo_fin.cliente_representante (codigo_cliente, codigo_representante) VALUES (66001, 66001)"));
    using B = TSpeedButton* TF_Titulo_Receber_Novo_Detalhe::*;
    // A null texto means a search without a word box, and a null oferecidos leaves the rows
    // offered unchecked. Account 4101 is in no list, as its group is of type D. The codes come in
    // text order, so 31 stands before 3101. The member pointer lets one loop press a different
    // button in each case.
    const struct {
        B botao;
        const char* config;   // a setting the case turns on
        const char* texto;
        const char* oferecidos;   // the result column of the rows offered, when the text narrows them
        const char* escolhido;
        const char* campo;
        const char* descricao;
        const char* esperada;
    } casos[] = {
        {&TF_Titulo_Receber_Novo_Detalhe::b_cliente, nullptr, "mercado", "66001", "66001", "CODIGO_CLIENTE", "RAZAO_SOCIAL_CLIENTE",
         "Mercado Bom Preço"},
        {&TF_Titulo_Receber_Novo_Detalhe::btnCedente, nullptr, "mercado", "66001", "66001", "CODIGO_CEDENTE", "RAZAO_SOCIAL_CEDENTE",
         "Mercado Bom Preço"},
        {&TF_Titulo_Receber_Novo_Detalhe::b_emitente, "utiliza_emitente_titulo", "mercado", "66001", "66001",
         "CODIGO_CLIENTE_EMITENTE", "EMITENTE",
         "Mercado Bom Preço"},
        {&TF_Titulo_Receber_Novo_Detalhe::b_representante, nullptr, "agente", "66001,66002", "66001", "CODIGO_REPRESENTANTE",
         "RAZAO_SOCIAL_REPRESENTANTE", "Agente Ativo"},
        // Filtered by the title's client, only its agents.
        {&TF_Titulo_Receber_Novo_Detalhe::b_representante, "filtra_agente_titulo_receber", "agente", "66001", "66001",
         "CODIGO_REPRESENTANTE", "RAZAO_SOCIAL_REPRESENTANTE", "Agente Ativo"},
        {&TF_Titulo_Receber_Novo_Detalhe::b_empenho, nullptr, "", "31,3101,3201", "3201", "CODIGO_EMPENHO", "DESCRICAO_EMPENHO",
         "Juros"},
        {&TF_Titulo_Receber_Novo_Detalhe::b_empenho, nullptr, "jur", "3201", "3201", "CODIGO_EMPENHO", "DESCRICAO_EMPENHO",
         "Juros"},
        // With the unified chart only ledger accounts of the company without children.
        {&TF_Titulo_Receber_Novo_Detalhe::b_empenho, "plano_contas_unificado", "", "3101,3201", "3101", "CODIGO_EMPENHO",
         "DESCRICAO_EMPENHO", "Vendas"},
        {&TF_Titulo_Receber_Novo_Detalhe::b_indice, nullptr, nullptr, nullptr, "2", "CODIGO_INDICE", "DESCRICAO_INDICE", "Dólar"},
        {&TF_Titulo_Receber_Novo_Detalhe::b_banco, nullptr, "sic", "66748", "66748", "CODIGO_BANCO", "NOME_BANCO", "Sicredi"},
        {&TF_Titulo_Receber_Novo_Detalhe::b_empresa, nullptr, "filial", "66002", "66002", "CODIGO_EMPRESA", "RAZAO_SOCIAL_EMPRESA",
         "Kaldo Filial"},
        {&TF_Titulo_Receber_Novo_Detalhe::b_Local, nullptr, "alimentos", "66001", "66001", "CODIGO_EMPRESA_LOCAL",
         "RAZAO_SOCIAL_EMPRESA_ORIGEM", "Kaldo Alimentos"},
        {&TF_Titulo_Receber_Novo_Detalhe::B_Especie, nullptr, nullptr, nullptr, "NPR", "CODIGO_ESPECIE", "DESCRICAO_ESPECIE_TITULO",
         "Nota Promissória"},
        {&TF_Titulo_Receber_Novo_Detalhe::b_Especie_Cobranca, nullptr, "cart", "66002", "66002", "ID_ESPECIE_COBRANCA",
         "DESCRICAO_ESPECIE_COBRANCA", "Carteira"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.campo << " " << (c.texto ? c.texto : "-") << " " << (c.config ? c.config : "-"));
        // Each case turns on at most one setting, so all three go back to 0 first and none carries
        // over from the case before.
        Run(Q("UPDATE kaldo.config_kaldo SET plano_contas_unificado = 0, utiliza_emitente_titulo = 0,"
              " filtra_agente_titulo_receber = 0"));
        if (c.config) Run(QStringLiteral("UPDATE kaldo.config_kaldo SET %1 = 1").arg(Q(c.config)));
        Abre();
        ui.ExpectModal<TF_Titulo_Receber_Novo_Detalhe>([&](TF_Titulo_Receber_Novo_Detalhe& d) {
            // The client is needed by the case that filters agents, and it is overwritten in the
            // case that searches for the client itself.
            Fd("CODIGO_CLIENTE")->SetAsFloat(66001);
            // Queued from inside the editor's handler, because the search opens on top of the
            // editor while that one is still modal.
            ui.ExpectModal<TF_PesquisaGlobal>([&](TF_PesquisaGlobal& p) {
                EXPECT_EQ(p.WordSearch, c.texto != nullptr);
                if (c.texto) {
                    p.Word_Search->SetText(Q(c.texto));
                    ui.robot.Click(p.B_Pesquisa);
                }
                // ResultField counts columns from 1 and Fields() from 0.
                TField* resultado = p.Query->Fields()[p.ResultField - 1];
                QStringList linhas;
                for (p.Query->First(); !p.Query->Eof(); p.Query->Next()) linhas << resultado->AsString();
                if (c.oferecidos) {
                    EXPECT_EQ(linhas.join(u',').toStdString(), c.oferecidos);
                }
                // Locate moves the cursor of the search to the wanted row, and the OK button then
                // returns the current row.
                ASSERT_TRUE(p.Query->Locate(resultado->FieldName(), Variant(Q(c.escolhido))));
                ui.robot.Click(p.B_OK);
            });
            ui.robot.Click(d.*c.botao);
            // Code and description are both checked: the description is not typed by the test, so
            // it shows that the field's exit ran after the choice.
            EXPECT_EQ(Fd(c.campo)->AsString(), Q(c.escolhido));
            EXPECT_EQ(Fd(c.descricao)->AsString(), Q(c.esperada));
            T()->Cancel();
            ui.robot.Click(d.B_Sair);
        });
        form->B_NovoClick(nullptr);
    }
}

// Without the unified chart each active object is offered. With it, only the active ones linked to
// the title's account in conta_contabil_objeto_custo remain, so 66004, which has no link, drops
// out. The inactive 66003 is absent both times, although it is linked.
TEST_F(TituloTest, TheCostObjectSearchOffersTheActiveObjectsAndWithTheUnifiedChartThoseOfTheAccount) {
    Run(Q("INSERT INTO kaldo_ger.objeto_custo (codigo_objeto_custo, descricao, ativo) VALUES (66004, 'Escritório', 1)"));
    const struct {
        int unificado;
        bool escritorio;   // the active object linked to no account is offered
    } casos[] = {{0, true}, {1, false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.unificado);
        Run(QStringLiteral("UPDATE kaldo.config_kaldo SET plano_contas_unificado = %1").arg(c.unificado));
        Abre();
        ui.ExpectModal<TF_Titulo_Receber_Novo_Detalhe>([&](TF_Titulo_Receber_Novo_Detalhe& d) {
            // The account has to be set before the search, since with the unified chart its links
            // decide which rows are offered.
            Fd("CODIGO_EMPENHO")->SetAsFloat(3101);
            ui.ExpectModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& p) {
                QStringList linhas;
                // In this search the object code is the second column of the query.
                for (p.Query->First(); !p.Query->Eof(); p.Query->Next()) linhas << p.Query->Fields()[1]->AsString();
                EXPECT_TRUE(linhas.contains(Q("66001")));
                EXPECT_FALSE(linhas.contains(Q("66003")));   // inactive
                EXPECT_EQ(linhas.contains(Q("66004")), c.escritorio);
                ASSERT_TRUE(p.Query->Locate(p.Query->Fields()[1]->FieldName(), Variant(Q("66002"))));
                ui.robot.Click(p.B_OK);
            });
            d.b_objeto_custoClick(nullptr);
            EXPECT_EQ(Fd("CODIGO_OBJETO_CUSTO")->AsFloat(), 66002);
            EXPECT_EQ(Fd("DESCRICAO_OBJETO_CUSTO")->AsString(), Q("Fábrica"));
            T()->Cancel();
            ui.robot.Click(d.B_Sair);
        });
        form->B_NovoClick(nullptr);
    }
}

// Collection kind 66001 carries bank 66341, a daily interest of 0.2 and a fine of 2. Leaving the
// kind's field takes over the bank and locks it; leaving the value field computes interest and
// fine from the value.
TEST_F(TituloTest, ABankCollectionKindForcesTheBankAndSetsInterestAndFineByMethod) {
    // With a value of 200, METODO_C keeps the interest at the rate of 0.2 but turns the fine into
    // an amount, 2% of 200 = 4. METODO_A does the reverse: interest is 0.2% of 200 = 0.4 and the
    // fine stays at 2. The two settings are independent, as the mixed case shows.
    const struct {
        const char* mora;
        const char* multa;
        double moraDiaria, multaValor;
    } casos[] = {{"METODO_C", "METODO_C", 0.2, 4.0}, {"METODO_A", "METODO_A", 0.4, 2.0}, {"METODO_C", "METODO_A", 0.2, 2.0}};
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.mora << " " << c.multa);
        Run(QStringLiteral("UPDATE kaldo.config_kaldo SET calculo_mora = '%1', calculo_multa = '%2'").arg(Q(c.mora), Q(c.multa)));
        Novo();
        Fd("VALOR")->SetAsFloat(200);
        Fd("ID_ESPECIE_COBRANCA")->SetAsFloat(66001);
        D()->AdrockDBRadioGroup1->SetItemIndex(0);
        // The kind's exit comes before the exit of the value, which needs the kind's rates.
        D()->DBEdit8Exit(nullptr);
        EXPECT_EQ(Fd("CODIGO_BANCO")->AsFloat(), 66341);
        EXPECT_FALSE(D()->DBEdit27->Enabled());
        EXPECT_FALSE(D()->b_banco->Enabled());
        D()->DBEdit4Exit(nullptr);
        EXPECT_DOUBLE_EQ(Fd("MORA_DIARIA")->AsFloat(), c.moraDiaria);
        EXPECT_DOUBLE_EQ(Fd("MULTA")->AsFloat(), c.multaValor);
        EXPECT_FALSE(D()->DBEdit6->Enabled());
        EXPECT_FALSE(D()->DBEdit5->Enabled());
        T()->Cancel();
    }
}

// The value exit shows the rate and foreign panels for a foreign index with
// its symbol; the index exit hands VALOR's format on, the received value of
// the settlement list included; closing gives the summary its captions back.
TEST_F(TituloTest, TheValueAndIndexExitsFollowTheIndexAndClosingRestoresTheCaptions) {
    Titulo(66001, 20);
    Abre(66001);
    ui.ExpectModal<TF_Titulo_Receber_Novo_Detalhe>([&](TF_Titulo_Receber_Novo_Detalhe& d) {
        EXPECT_EQ(d.lbMoedaNacional->Caption(), Q("Moeda Nacional (R$) "));
        // Assigning a field needs a record in edit state, and the editor may have opened the title
        // in browse state.
        if (T()->State() == dsBrowse) T()->Edit();
        struct Caso {
            double indice;
            bool estrangeira;
            const char* cifra;
        };
        // The foreign index comes first on purpose. On the way back to index 1 the panels are
        // hidden but the label keeps "US$", so the symbol means something only while the panels
        // are visible.
        for (const Caso& c : {Caso{2, true, "US$"}, Caso{1, false, "US$"}}) {
            SCOPED_TRACE(c.indice);
            Fd("CODIGO_INDICE")->SetAsFloat(c.indice);
            d.DBEdit4Exit(nullptr);
            EXPECT_EQ(d.pnlResumoCotacao->Visible(), c.estrangeira);
            EXPECT_EQ(d.pnlResumoEstrangeiro->Visible(), c.estrangeira);
            EXPECT_EQ(d.lbMoedaEstrangeira->Caption(), Q(c.cifra));
        }
        auto* valor = dynamic_cast<TNumericField*>(Fd("VALOR"));
        ASSERT_NE(valor, nullptr);
        // An unusual format with three decimals, so that finding it on other fields can only come
        // from the index exit.
        valor->SetDisplayFormat(Q("#,##0.000"));
        // The settlement list must be open before the exit, because its VALOR_RECEBIDO takes the
        // format too.
        ASSERT_TRUE(d.Q_Baixa->Active());
        d.DBEdit13Exit(nullptr);
        auto* recebido = dynamic_cast<TNumericField*>(d.Q_Baixa->FieldByName(Q("VALOR_RECEBIDO")));
        ASSERT_NE(recebido, nullptr);
        EXPECT_EQ(recebido->DisplayFormat(), Q("#,##0.000"));
        EXPECT_EQ(dynamic_cast<TNumericField*>(Fd("MULTA"))->DisplayFormat(), Q("#,##0.000"));
        T()->Cancel();
        ui.robot.Click(d.B_Sair);
    });
    form->B_AlteraClick(nullptr);
    // The editor object survives its closing, so its labels can still be read here. The symbol
    // added on opening is gone, which keeps it from showing when the editor opens on another
    // title.
    EXPECT_EQ(D()->lbMoedaNacional->Caption(), Q("Moeda Nacional"));
    for (TLabel* l : {D()->ResumoNacional.lbLiquidadoN, D()->ResumoNacional.lbLiquidadoE1, D()->ResumoNacional.lbLiquidadoE2})
        EXPECT_EQ(l->Caption(), Q("Liquidado")) << l->Name().toStdString();
    EXPECT_TRUE(ui.Done());
}

TEST_F(TituloTest, AnEmptyDiscountStoresZeroAndClearsItsDate) {
    Novo();
    Fd("DATA_DESCONTO")->SetAsDateTime(EncodeDate(2027, 2, 20));
    // Novo leaves the discount empty. The exit turns that into a stored 0 instead of null and, as
    // there is no discount, drops the date and makes its field read-only.
    D()->DBEdit7Exit(nullptr);
    EXPECT_EQ(Fd("DESCONTO")->AsFloat(), 0);
    EXPECT_FALSE(Fd("DESCONTO")->IsNull());
    EXPECT_TRUE(Fd("DATA_DESCONTO")->IsNull());
    EXPECT_TRUE(D()->DBDateEdit4->ReadOnly());
    // A discount keeps its date.
    Fd("DESCONTO")->SetAsFloat(5);
    Fd("DATA_DESCONTO")->SetAsDateTime(EncodeDate(2027, 2, 20));
    D()->DBEdit7Exit(nullptr);
    EXPECT_FALSE(Fd("DATA_DESCONTO")->IsNull());
    T()->Cancel();
}

// A title with sequencial_romaneio filled keeps origin, client, local company and company fixed.
// These controls are disabled outright, buttons included, and not merely read-only.
TEST_F(TituloTest, ALoadListTitleCannotChangeOriginClientOrCompanies) {
    Titulo(66001, 10);
    // Pending approval: an approved manual title takes the locked profile last (show step 27).
    Run(Q("UPDATE kaldo_fin.titulo_receber SET sequencial_romaneio = 66500, situacao_aprovacao = 'P'"
          " WHERE sequencial_titulo_receber = 66001"));
    Abre(66001);
    ui.ExpectModal<TF_Titulo_Receber_Novo_Detalhe>([&](TF_Titulo_Receber_Novo_Detalhe& d) {
        for (TControl* c : std::initializer_list<TControl*>{d.AdrockDBRadioGroup1, d.DBEdit2, d.b_cliente, d.DBEdit11, d.b_Local,
                                                             d.DBEdit30, d.b_empresa})
            EXPECT_FALSE(c->Enabled()) << c->Name().toStdString();
        T()->Cancel();
        ui.robot.Click(d.B_Sair);
    });
    form->B_AlteraClick(nullptr);
}

TEST_F(TituloTest, TheRefreshReadsTheStoredTitleAndStoresOnlyTheMarker) {
    Titulo(66001, 10);
    Abre(66001);
    // The table is changed behind the back of the open query, which still holds the value 100.
    Run(Q("UPDATE kaldo_fin.titulo_receber SET valor = 321, codigo_banco = 66341 WHERE sequencial_titulo_receber = 66001"));
    // Removes an earlier marker, so the row found at the end can only come from the refresh.
    Run(Q("DELETE FROM kaldo.clausula_in WHERE chave = 43"));
    // The update statement is compared before and after: a refresh that left another text in
    // ModifySQL would make the next ordinary save write something else.
    const QString modify = form->Upd_Titulo_Receber->ModifySQL().Text();
    D()->AtualizaTituloReceber();
    EXPECT_EQ(Fd("VALOR")->AsFloat(), 321);
    EXPECT_EQ(Fd("NOME_BANCO")->AsString(), Q("Banco Itaú"));
    // The values just read do not count as changes, so a later ApplyUpdates has nothing to write,
    // while the record stays in edit state for the user.
    EXPECT_FALSE(T()->UpdatesPending());
    EXPECT_EQ(T()->State(), dsEdit);
    EXPECT_EQ(form->Upd_Titulo_Receber->ModifySQL().Text(), modify);
    EXPECT_EQ(Col(Q("SELECT concat(chave, '/', numero) FROM kaldo.clausula_in WHERE chave = 43")), Q("43/1"));
    // Still 321: the refresh did not write the old 100 of the record back over the stored value.
    EXPECT_EQ(Col(Q("SELECT valor FROM kaldo_fin.titulo_receber WHERE sequencial_titulo_receber = 66001")), Q("321"));
    T()->Cancel();
}

// ====================================================================== pictures

TEST_F(TituloTest, ScreenshotsOfANewAnInvoicingAndAForeignCurrencyTitle) {
    // The rate is dated three days back, like the issue date given to title 66002 below, so that
    // the editor finds a quotation for the day of issue.
    Run(Q("INSERT INTO kaldo_fin.indice_valor (codigo_indice, data, valor) VALUES (2, date_trunc('day', LOCALTIMESTAMP(0)) - interval '3 days', 5.4321)"));
    Run(Q("INSERT INTO kaldo_fin.especie_cobranca (id_especie_cobranca, descricao, tipo) VALUES (66003, 'Boleto Bancário', 'CO')"
          " ON CONFLICT DO NOTHING"));
    Titulo(66001, 20, false, "F");
    Run(Q("UPDATE kaldo_fin.titulo_receber SET valor = 1234.56, codigo_representante = 66001, id_especie_cobranca = 66003,"
          " codigo_banco = 66341, sequencial_conta_corrente = 66001, multa = 2, mora_diaria = 0.41, numero_titulo = '501-1',"
          " data_vencimento_original = data_vencimento WHERE sequencial_titulo_receber = 66001"));
    Run(Q("INSERT INTO kaldo_mat.nota_saida (sequencial_nota_saida, nota_saida, especie, serie) VALUES (66001, 501, 'NF', '1')"
          " ON CONFLICT DO NOTHING"));
    Run(Q("INSERT INTO kaldo_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida) VALUES (66001, 66001)"));
    Titulo(66002, 30, false, "D");
    // The title is stored with the accounts already exchanged: 66004 as the main account and 66003
    // as the correspondent. That is enough for Panel8 to appear, with no validation run.
    Run(Q("UPDATE kaldo_fin.titulo_receber SET valor = 25000, codigo_indice = 2, codigo_banco = 66341, sequencial_conta_corrente = 66004,"
          " banco_correspondente = 66748, seq_conta_correspondente = 66003, numero_titulo = 'EXP-2027-07',"
          " data_emissao = date_trunc('day', LOCALTIMESTAMP(0)) - interval '3 days' WHERE sequencial_titulo_receber = 66002"));
    // Builds a handler that takes the picture and then closes the editor. The file name is
    // captured by value, because the handler runs only after this call has returned.
    auto foto = [&](const char* arquivo) {
        return [this, arquivo](TF_Titulo_Receber_Novo_Detalhe& d) {
            const QImage imagem = d.Widget()->grab().toImage();
            EXPECT_FALSE(imagem.isNull());
            kaldo::test::SalvaImagem(imagem, Q(arquivo));
            T()->Cancel();
            ui.robot.Click(d.B_Sair);
        };
    };
    Abre();
    ui.ExpectModal<TF_Titulo_Receber_Novo_Detalhe>(foto("titulo_receber_novo.png"));
    form->B_NovoClick(nullptr);
    Abre(66001);
    ui.ExpectModal<TF_Titulo_Receber_Novo_Detalhe>([&](TF_Titulo_Receber_Novo_Detalhe& d) {
        EXPECT_EQ(d.DBEdit4->Text(), Q("1.234,56"));
        EXPECT_FALSE(d.pnlFechamentoCambio->Visible());
        // The handler is built and run at once. It comes last because it cancels the record and
        // closes the editor, after which the checks above would have nothing to read.
        foto("titulo_receber_faturamento.png")(d);
    });
    form->B_AlteraClick(nullptr);
    Abre(66002);
    ui.ExpectModal<TF_Titulo_Receber_Novo_Detalhe>([&](TF_Titulo_Receber_Novo_Detalhe& d) {
        EXPECT_TRUE(d.Panel8->Visible());
        EXPECT_TRUE(d.pnlFechamentoCambio->Visible());
        // The text has several parts separated by " - ", and section with index 1 takes the one
        // after the first separator. The stored 5.4321 is shown with five decimals and a comma.
        EXPECT_EQ(Fd("COTACAO_EMISSAO")->AsString().section(Q(" - "), 1), Q("5,43210"));
        foto("titulo_receber_moeda.png")(d);
    });
    form->B_AlteraClick(nullptr);
}

// The CT-e tx2 text: four golden CT-e (each line checked in the table beside
// its file) for the 3.00, 4.00 and older layouts and a complement CT-e, the
// batch header, the technical-responsible hash, and the checks run before a
// CT-e is built. KALDO_UPDATE_GOLDEN=1 rewrites the golden files.
#include "tests/edoc/CTeFixture.h"
#include "tests/edoc/CancelamentoFixture.h"

#include "core/Rotinas.h"

#include <QElapsedTimer>
#include <QFile>

#include <cstdio>
#include <string>

using namespace vcl;

namespace kaldo::test {
namespace {

// The "/" is joined to the directory macro at compile time, so KALDO_EDOC_GOLDEN_DIR has to expand
// to a string literal.
QString Golden(const QString& nome) { return QStringLiteral(KALDO_EDOC_GOLDEN_DIR "/") + nome; }

// Joins the lines with LF plus one final LF and compares the result with the stored file. In
// update mode it returns right after writing, so nothing is compared in that run. The ASSERT
// macros return from this helper only, so the calling test goes on with its own checks.
void CompararGolden(const QStringList& tx2, const QString& nome) {
    const QString texto = tx2.join(QLatin1Char('\n')) + QLatin1Char('\n');
    QFile f(Golden(nome));
    if (qEnvironmentVariableIsSet("KALDO_UPDATE_GOLDEN")) {
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(texto.toUtf8());
        return;
    }
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << nome.toStdString();
    // Both sides become std::string so that a mismatch is printed as readable text.
    EXPECT_EQ(QString::fromUtf8(f.readAll()).toStdString(), texto.toStdString()) << nome.toStdString();
}

// Every group the text opens is closed in order, and every other line is a
// field "name=value" inside a group (the recipients line after the head).
QString Estrutura(const QStringList& t) {
    // Stack of the groups still open, innermost last. The function returns an empty string for a
    // well-formed text and otherwise describes the first problem found, counting lines from 1.
    QStringList pilha;
    for (int i = 0; i < t.size(); ++i) {
        const QString& l = t[i];
        if (l.startsWith(QLatin1String("incluir"))) {
            // Drops the 7 characters of "incluir" and keeps the group name: "incluirveic" pushes
            // "veic", which only "salvarveic" can close, where mid(6) drops "salvar".
            pilha << l.mid(7);
        } else if (l.startsWith(QLatin1String("salvar"))) {
            if (pilha.isEmpty() || pilha.last() != l.mid(6)) return QStringLiteral("linha %1: %2 fora de ordem").arg(i + 1).arg(l);
            pilha.removeLast();
        } else if (l.indexOf(QLatin1Char('=')) <= 0) {
            // The <= 0 test covers both a line with no '=' (-1) and a line whose name is empty
            // (0). Further '=' signs inside the value are accepted.
            return QStringLiteral("linha %1: esperado nome=valor").arg(i + 1);
        } else if (pilha.isEmpty() && !l.startsWith(QLatin1String("emaildestinatario=")) &&
                   !l.startsWith(QLatin1String("idLote=")) && !l.startsWith(QLatin1String("versao="))) {
            // Only emaildestinatario, idLote and versao may stand outside a group; any other field
            // there is an error.
            return QStringLiteral("linha %1: campo fora de grupo").arg(i + 1);
        }
    }
    // Groups left on the stack were never closed; the innermost one is named.
    return pilha.isEmpty() ? QString() : QStringLiteral("grupo %1 sem salvar").arg(pilha.last());
}

// Shared helpers for the tx2 tests: build the text of a stored CT-e, look up fields in it, and
// read the progress log. Rows have to be inserted before Tx2 is called, since only the id and the
// key are handed over.
class TextoCTe : public CTeTest {
protected:
    // The key is set beforehand because gerarTx2CTe raises when there is none. The check after the
    // call makes sure that building the text leaves that key as it was.
    QStringList Tx2(int id) {
        TCTe c;
        c.id_cte = id;
        c.chave_acesso = QString::fromStdString(ChaveCTe(id));
        Form()->gerarTx2CTe(c);
        EXPECT_EQ(c.chave_acesso.toStdString(), ChaveCTe(id));
        return c.CTe;
    }
    // Returns the value of the first line with this name, so a field repeated in several groups
    // yields its first occurrence. The '=' is part of the prefix, which keeps "xNome_9" from
    // matching "xNome_97". The marker tells a missing field from one sent with an empty value.
    static QString Valor(const QStringList& tx2, const QString& nome) {
        for (const QString& l : tx2)
            if (l.startsWith(nome + QLatin1Char('='))) return l.mid(nome.size() + 1);
        return QStringLiteral("<ausente>");
    }
    static bool Tem(const QStringList& tx2, const QString& nome) { return Valor(tx2, nome) != QLatin1String("<ausente>"); }
    // Computes the expected hash independently of the form: SHA-1 over the CSRT followed by the
    // access key, in that order, then Base64 of the 20 raw bytes rather than of their hex text. 20
    // bytes give 28 Base64 characters, the length the 3.00 test checks.
    static QString Hash(const std::string& chave) {
        TDigestSHA1 d;
        HashSHA1(QString::fromLatin1(kCSRT) + QString::fromStdString(chave), d);
        return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(d.data()), 20).toBase64());
    }
    // The log belongs to the form and keeps growing, so a test that compares it whole clears it
    // before the call it examines.
    QStringList Log() { return Form()->RichProgresso->Lines()->ToStringList(); }
};

} // namespace

TEST_F(TextoCTe, Golden300SendsVehiclesAndDriversAsObservationsWithTheHash) {
    CTe(37010, "3.00", 0);
    Grupos(37010);
    // The hash is sent only with this setting on; the 4.00 test leaves it alone and expects
    // neither idCSRT_475 nor hashCSRT_476.
    Exec("UPDATE kaldo_nfe.parametros SET envia_hash_resp_tecnico = 1");
    const QStringList t = Tx2(37010);
    CompararGolden(t, QStringLiteral("cte_300.tx2"));
    EXPECT_EQ(Estrutura(t), QString());
    EXPECT_EQ(Valor(t, "hashCSRT_476"), Hash(ChaveCTe(37010)));
    EXPECT_EQ(Valor(t, "hashCSRT_476").size(), 28);
    // The CSRT itself must not appear anywhere in the text; only its hash may.
    EXPECT_FALSE(t.join('\n').contains(QLatin1String(kCSRT)));
    // These groups belong to the older layout. Here the same kind of stored data must show up as
    // ObsCont entries instead, which the next check counts.
    for (const char* g : {"incluirseg", "incluirvalePed", "incluirveic", "incluirmoto"}) EXPECT_FALSE(t.contains(g)) << g;
    EXPECT_EQ(t.count("incluirObsCont"), 3);
    // The text is kept on the CT-e, lines joined by CR LF.
    EXPECT_EQ(QString::fromStdString(Sql1("SELECT arquivo_tx2 FROM kaldo_fis.cte WHERE id_cte = 37010")),
              t.join(QStringLiteral("\r\n")));
}

TEST_F(TextoCTe, Golden400SubstituteWithTakerChangeInHomologationWithoutHash) {
    Exec("UPDATE kaldo_nfe.parametros SET identificacao_ambiente_nfe = 2, versao_cte_modal = '4.00'");
    CTe(37019, "4.00", 0, "situacao = 'A'");   // the substituted one, taken by the addressee
    // The third argument 3 makes this a substitute. It refers to 37019 by its key and names entity
    // 37003 as taker, which differs from the taker of 37019, so indAlteraToma_1412 is expected.
    CTe(37020, "4.00", 3, "tomador_papel = 4, tomador_id_entidade = 37003, chave_cte_substituido = '" + ChaveCTe(37019) +
                              "', chave_nfe_tomador = '35261233444555000102550010000012341000012345', "
                              "expedidor_id_entidade = 37004");
    Grupos(37020, 1);
    const QStringList t = Tx2(37020);
    CompararGolden(t, QStringLiteral("cte_400.tx2"));
    EXPECT_EQ(Estrutura(t), QString());
    EXPECT_EQ(Valor(t, "indAlteraToma_1412"), "1");
    EXPECT_EQ(Valor(t, "xNome_97"), "Frigorífico Remetente SA");
    EXPECT_FALSE(Tem(t, "idCSRT_475"));
    EXPECT_FALSE(Tem(t, "hashCSRT_476"));
    // The same taker as the substituted CT-e: no change flag.
    Exec("UPDATE kaldo_fis.cte SET tomador_papel = 3, tomador_id_entidade = 37002 WHERE id_cte = 37020");
    // Tx2 reads the row again on each call, so the UPDATE takes effect without reopening anything
    // here.
    EXPECT_FALSE(Tem(Tx2(37020), "indAlteraToma_1412"));
    // Batch text of layout 4.00: no enviCTe header, but a number all the same.
    Form()->Q_Parametros->Close();
    // The query is closed first and reopened afterwards, because a parameter takes effect when the
    // query is opened.
    Form()->Q_Parametros->ParamByName("codigo_empresa").SetValue(1);
    Form()->Q_Parametros->Open();
    QStringList lote;
    const double n1 = Form()->gerarLoteCTe(lote);
    EXPECT_TRUE(lote.isEmpty());
    QStringList lote2;
    // Each call draws a new batch number even when it adds no line, so the second is exactly one
    // higher. Another gerarLoteCTe call between the two would break this check.
    EXPECT_EQ(Form()->gerarLoteCTe(lote2), n1 + 1);
}

TEST_F(TextoCTe, GoldenOlderLayoutWithBatchHeaderFourOfFiveVehiclesInsuranceAndTolls) {
    Exec("UPDATE kaldo_nfe.parametros SET versao_cte_modal = '2.00'");
    // The amounts fit together: 1250 reduced by 10% is 1125, and 12% of 1125 is 135.
    CTe(37030, "2.00", 0, "cst_icms = '20', perc_reducao_base_icms = 10, base_icms = 1125, valor_icms = 135, "
                          "ciot = '123456789012', emissor_doc_anterior_papel = 0, local_entrega_id_entidade = 37003");
    Grupos(37030, 5);
    Exec("INSERT INTO kaldo_fis.cte_docanterior VALUES (1, 37030, '35261233444555000102570010000000011000000011'), "
         "(2, 37030, '35261233444555000102570010000000021000000021')");
    Form()->Q_Parametros->ParamByName("codigo_empresa").SetValue(1);
    Form()->Q_Parametros->Open();
    QStringList t;
    // The header has to be generated first, because the CT-e text is appended to the same list and
    // the next step addresses the batch number by its position.
    const double lote = Form()->gerarLoteCTe(t);
    t << Tx2(37030);
    // Index 1 is the line right after "incluirenviCTe". The number changes from run to run, so it
    // is masked before the golden comparison.
    t[1] = QStringLiteral("idLote=<lote>");   // the sequence's value, checked below
    CompararGolden(t, QStringLiteral("cte_200.tx2"));
    EXPECT_GT(lote, 0);
    // The check runs over header and CT-e together, so the header must also close the group it
    // opens.
    EXPECT_EQ(Estrutura(t), QString());
    // Five vehicles are stored and four are sent: the text stops at four veic groups.
    EXPECT_EQ(t.count("incluirveic"), 4);
    EXPECT_EQ(t.count("incluirseg"), 2);
    EXPECT_EQ(t.count("incluirvalePed"), 1);
    EXPECT_EQ(t.count("incluirmoto"), 1);
    EXPECT_FALSE(t.contains("incluirObsCont"));
}

TEST_F(TextoCTe, GoldenComplementSendsOnlyItsComplementGroups) {
    // The third argument 1 makes this a complement CT-e.
    CTe(37040, "3.00", 1, "tomador_papel = 0, tomador_id_entidade = 37001");
    // Stores the ordinary cargo and document groups on purpose: the test must show that a
    // complement leaves them out although the data exists.
    Grupos(37040, 1);
    Exec("INSERT INTO kaldo_fis.cte_complemento VALUES (1, 37040, '" + ChaveCTe(37010) + "', 150), (2, 37040, '" +
         ChaveCTe(37011) + "', 75.5)");
    // The two components, 100 and 50, add up to the 150 of the first complement; the second one,
    // 75.5, is left without components. That gives two infCTeComp groups and two compComp groups
    // in all.
    Exec("INSERT INTO kaldo_fis.cte_complemento_componente VALUES (1, 1, 'DIFERENCA DE FRETE PESO', 100), (2, 1, 'Pedágio', 50)");
    const QStringList t = Tx2(37040);
    CompararGolden(t, QStringLiteral("cte_complemento.tx2"));
    EXPECT_EQ(Estrutura(t), QString());
    for (const char* g : {"incluirInfNFe", "incluirInfNF", "incluirInfOutros", "incluirComp", "incluirinfQ"})
        EXPECT_FALSE(t.contains(g)) << g;
    EXPECT_EQ(t.count("incluirinfCTeComp"), 2);
    EXPECT_EQ(t.count("incluircompComp"), 2);
    // A later layout sends only the key under its later name.
    Exec("UPDATE kaldo_fis.cte SET versao_modal = '4.10' WHERE id_cte = 37040");
    // Only versao_modal of the row was changed, so the version stored on the CT-e decides which
    // field name is used, not the company parameter.
    const QStringList t2 = Tx2(37040);
    // QStringList::count compares whole lines, so this checks name and key together.
    EXPECT_EQ(t2.count("chCTE_1414=" + QString::fromStdString(ChaveCTe(37010))), 1) << t2.join("\n").toStdString();
    EXPECT_FALSE(Tem(t2, "chave_467"));
}

TEST_F(TextoCTe, MissingKeyRaisesAndTakerRecipientsPerRole) {
    // An unknown CT-e has no key.
    TCTe c;
    // chave_acesso stays empty, and no row exists from which a key could be taken.
    c.id_cte = 99999;
    try {
        Form()->gerarTx2CTe(c);
        // Reached only when no exception was raised, which is a failure here.
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Atenção! A Chave de acesso não foi gerada corretamente!");
    }
    // Expedidor, recebedor and taker are three different entities, so a result taken from the
    // wrong role is noticed. Roles 1 and 2 must report 37004 and 37003, while role 4 goes by
    // tomador_id_entidade.
    CTe(37050, "3.00", 0, "expedidor_id_entidade = 37004, recebedor_id_entidade = 37003, tomador_id_entidade = 37002");
    struct Caso {
        int papel;
        QString linha;
        QStringList log;
    } casos[] = {
        {0, "emaildestinatario=cte@remetente.com.br", {}},
        {3, "emaildestinatario=fiscal@destino.com.br,compras@destino.com.br", {}},
        {4, "emaildestinatario=fiscal@destino.com.br,compras@destino.com.br", {}},
        {1, "emaildestinatario=",
         {"Email não enviado ao Expedidor", "Informe o email do tipo Faturamento no cadastro de Entidade - Aba \"Email\"",
          "Expedidor: 37004 - José da Silva"}},
        {2, "emaildestinatario=",
         {"Email não enviado ao Recebedor", "Informe o email do tipo Faturamento no cadastro de Entidade - Aba \"Email\"",
          "Recebedor: 37003 - Atacado Tomador Ltda"}},
    };
    for (const Caso& k : casos) {
        Exec("UPDATE kaldo_fis.cte SET tomador_papel = " + std::to_string(k.papel) + " WHERE id_cte = 37050");
        // Without this the messages of the preceding role would still be in the log and the exact
        // comparison would fail.
        Form()->RichProgresso->Lines()->Clear();
        TCTe e;
        e.id_cte = 37050;
        Form()->adicionarEmailsDestinatarioCTe(e);
        // The recipients line is written even when no address is found, with an empty value; the
        // log then says which entity lacks one.
        EXPECT_EQ(e.CTe, QStringList{k.linha}) << k.papel;
        EXPECT_EQ(Log(), k.log) << k.papel;
    }
}

TEST_F(TextoCTe, StateCodes) {
    struct {
        const char* uf;
        // An empty code counts as valid, so ufValida does not reveal a missing state, and lower
        // case is accepted ("fn").
        bool valida;
    } const casos[] = {{"", true}, {"SP", true}, {"fn", true}, {"RO", true}, {"PM", false}, {"GS", false}, {"XX", false}};
    for (const auto& c : casos) EXPECT_EQ(TF_eDoc::ufValida(c.uf), c.valida) << c.uf;
}

TEST_F(TextoCTe, ChecksBeforeSending) {
    CTe(37060, "2.00", 0);
    Grupos(37060, 1);
    // One case: SQL that alters the good data, the expected result, and the complete log. Failing
    // cases start with an empty line, and every fault found is listed instead of only the first.
    // The capacity limit is six digits: 999999 passes and 1234567 fails.
    struct Caso {
        std::string ajuste;
        bool ok;
        QStringList log;
    } const casos[] = {
        {"", true, {}},
        {"UPDATE kaldo_fis.cte_veiculo SET capacidade_kg = 999999, uf = 'fn'", true, {}},
        {"UPDATE kaldo_fis.cte_veiculo SET capacidade_kg = 1234567", false,
         {"", "ERRO TAG CTe 37060.O campo Capacidade (KG) do Veículo ABC1D21 ultrapassou 6 caracteres."}},
        {"UPDATE kaldo_fis.cte_veiculo SET uf = 'PM', tipo_propriedade = 'T', uf_proprietario = 'XX'", false,
         {"", "ERRO TAG CTe 37060.O campo UF Placa do Veículo ABC1D21 está incorreto.",
          "ERRO TAG CTe 37060.O campo UF do Proprietário do Veículo ABC1D21 está incorreto."}},
        {"UPDATE kaldo_fis.cte SET cst_icms = '20', perc_reducao_base_icms = 0", false,
         {"", "ERRO TAG CTe 37060.O campo Alíquota Redução ICMS deverá ser preenchido."}},
        {"UPDATE kaldo_fis.cte SET base_icms = NULL, perc_icms = NULL, valor_icms = NULL", false,
         {"", "ERRO TAG CTe 37060.O campo Base de Cálculo ICMS deverá ser preenchido.",
          "ERRO TAG CTe 37060.O campo Alíquota ICMS deverá ser preenchido.",
          "ERRO TAG CTe 37060.O campo Valor Imposto ICMS deverá ser preenchido."}},
        {"UPDATE kaldo_fis.cte SET cst_icms = '60', base_icms_st_retido = 100, valor_icms_st_retido = NULL, "
         "perc_icms_st_retido = 12", false,
         {"", "ERRO TAG CTe 37060.O campo Valor Imposto ICMS deverá ser preenchido."}},
        // Under the simplified regime no ICMS group is checked.
        {"UPDATE kaldo_fis.empresa SET regime_tributario = 1; UPDATE kaldo_fis.cte SET valor_icms = NULL", true, {}},
    };
    for (const Caso& c : casos) {
        // Restores good data before each case so that cases do not build on one another. The
        // reduction and withheld-tax columns are not restored; they matter with cst_icms '20' and
        // '60', so a case using those codes has to set them itself.
        Exec("UPDATE kaldo_fis.cte_veiculo SET capacidade_kg = 30000, uf = 'SP', tipo_propriedade = 'P', uf_proprietario = NULL");
        Exec("UPDATE kaldo_fis.cte SET cst_icms = '00', base_icms = 1250, perc_icms = 12, valor_icms = 150");
        Exec("UPDATE kaldo_fis.empresa SET regime_tributario = 3");
        // The first case has no SQL and checks the untouched data.
        if (!c.ajuste.empty()) Exec(c.ajuste);
        Form()->RichProgresso->Lines()->Clear();
        EXPECT_EQ(Form()->validarTagsCTe("37060", 37060), c.ok) << c.ajuste;
        EXPECT_EQ(Log(), c.log) << c.ajuste;
    }
    // A 3.00 CT-e without vehicles: the black line, and it still passes.
    CTe(37061, "3.00", 0);
    Form()->RichProgresso->Lines()->Clear();
    // A missing vehicle is logged but does not block the CT-e in this layout, so the result alone
    // does not tell that something was reported.
    EXPECT_TRUE(Form()->validarTagsCTe("37061", 37061));
    EXPECT_EQ(Log(), QStringList{"ERRO CTE: 37061. É necessário informar um veículo."});
}

TEST_F(TextoCTe, TextsPerSecond) {
    CTe(37070, "2.00", 0);
    Grupos(37070, 5);
    // The first call runs before the counters are read, so one-time work is not counted in the
    // figures.
    Tx2(37070);   // warm
    const long long db0 = DatabaseRoundTrips();
    QElapsedTimer t;
    t.start();
    const int n = 20;
    int veiculos = 0;
    // Only the count of the last text is kept; it confirms below that full texts were being built.
    for (int i = 0; i < n; ++i) veiculos = static_cast<int>(Tx2(37070).count(QStringLiteral("incluirveic")));
    const double s = t.elapsed() / 1000.0;
    // The figures are printed for information and no limit is enforced, so a slow machine does not
    // fail the test. Round trips per text is an integer division and is rounded down.
    std::printf("CT-e with every group: %.1f tx2 texts per second, %lld database round trips per text\n", n / s,
                (DatabaseRoundTrips() - db0) / n);
    EXPECT_EQ(veiculos, 4);
}


// ---------------------------------------------------------------- send and resolve
namespace {

// Adds the sending side: CT-e rows in the database and a fake server whose state is kept per
// company. A test inserts its rows and sets the server's answers first, then opens the tab with
// Abre, then sends or resolves.
class EnvioCTe : public TextoCTe {
protected:
    // The CTe tab open on `ids` (key 15) with the settings of company 1 and the CT-e modes.
    TF_eDoc* Abre(std::initializer_list<int> ids) {
        // The ids are listed before Q_Cte is reopened below, so that the query can pick them up.
        for (int id : ids) Lista(15, id);
        TF_eDoc* f = Form();
        for (int i = 0; i < f->PageControl1->PageCount(); ++i)
            f->PageControl1->Pages(i)->SetTabVisible(f->PageControl1->Pages(i) == f->TabSheetCTe);
        f->PageControl1->SetActivePage(f->TabSheetCTe);
        f->Q_Cte->Close();
        f->Q_Cte->Open();
        // Takes the cnpj from the current row, so Q_Cte must be open and have at least one row by
        // now.
        f->configurarParametrosEDoc(f->Q_Cte->FieldByName("cnpj")->Value());
        EXPECT_FALSE(f->ServerURL.isEmpty());
        f->carregarModosEmissaoCTe();
        // Index 0 is the normal mode. A contingency test has to choose index 1 after calling Abre,
        // since this line would undo an earlier choice.
        f->comboModo->SetItemIndex(0);
        return f;
    }
    // Sets the server's answer for one CT-e. The company is copied, changed and stored back;
    // without SetEmpresa the change would stay in the local copy.
    void Desfecho(int id, FakeNFeDesfecho::Tipo t, bool xmlErro = false) {
        FakeEdocEmpresa e = fake.Empresa(Empresa().cnpj);
        FakeNFeDesfecho x;
        x.tipo = t;
        x.xmlErro = xmlErro;
        // The two flags exclude each other: either the query delivers the XML or the request for
        // it fails.
        x.xmlNaConsulta = !xmlErro;
        e.desfechosCTe[QString::fromStdString(ChaveCTe(id))] = x;
        fake.SetEmpresa(e);
    }
    // Puts CT-e `id` on the server as sent, in processing there.
    void NoServidor(int id) {
        // The resolve tests never transmit, so the key and number must be entered on the server by
        // hand.
        FakeEdocEmpresa e = fake.Empresa(Empresa().cnpj);
        const QString chave = QString::fromStdString(ChaveCTe(id));
        e.chavesCTe.insert(chave);
        e.numeroCTe[chave] = QString::number(id);
        fake.SetEmpresa(e);
    }
    std::string Situacao(int id) { return Sql1("SELECT situacao FROM kaldo_fis.cte WHERE id_cte = " + std::to_string(id)); }
    QStringList Caminhos() {
        QStringList out;
        for (const FakeEdocRequest& r : fake.Requests()) out << r.method + ' ' + r.path;
        return out;
    }
    // Returns the first log line with this beginning, or an empty string, which tests also use to
    // show that no result line was written.
    QString Linha(const QString& inicio) {
        for (const QString& l : Log())
            if (l.startsWith(inicio)) return l;
        return QString();
    }
};

} // namespace

TEST_F(EnvioCTe, BatchBeforeLayout400WritesEachAnswer) {
    CTe(37010, "3.00", 0);
    CTe(37011, "3.00", 0);
    Desfecho(37010, FakeNFeDesfecho::Autorizada);
    Desfecho(37011, FakeNFeDesfecho::Rejeitada);
    TF_eDoc* f = Abre({37010, 37011});
    f->transmitirCTe(f->selecionarCTe());
    const FakeEdocEmpresa e = fake.Empresa(Empresa().cnpj);
    // Has to be an ASSERT: first() below must not be called on an empty list.
    ASSERT_EQ(e.tx2RecebidosCTe.size(), 1) << Log().join('\n').toStdString();
    EXPECT_EQ(FakeEdocServer::ValidarTx2CTe(e.tx2RecebidosCTe.first()), QString());
    EXPECT_TRUE(e.tx2RecebidosCTe.first().startsWith("incluirenviCTe\r\nidLote="));
    // With the line breaks in the pattern only complete "incluirCTe" lines count, so both CT-e are
    // shown to travel in one post.
    EXPECT_EQ(e.tx2RecebidosCTe.first().count("\r\nincluirCTe\r\n"), 2);
    EXPECT_EQ(Situacao(37010), "A");
    // In PostgreSQL, || with a NULL operand gives NULL, so one unset column is enough to fail the
    // whole comparison.
    EXPECT_EQ(Sql1("SELECT numero_protocolo || ' ' || to_char(data_autorizacao, 'DD/MM/YYYY HH24:MI:SS') || ' ' || "
                   "usuario_transmissao || ' ' || arquivo_cte FROM kaldo_fis.cte WHERE id_cte = 37010"),
              "135260000012345 17/12/2026 10:15:30 " + Sql1("SELECT TRIM(upper(session_user))") + " <cteProc><CTe Id=\"CTe" +
                  ChaveCTe(37010) + "\"/></cteProc>");
    EXPECT_EQ(Linha("CTe: 37010"), "CTe: 37010 : Resultado: 100  Autorizado o uso da NF-e");
    // A refusal in the batch is shown and left in processing: only resolve discards.
    EXPECT_EQ(Situacao(37011), "P");
    EXPECT_EQ(Linha("CTe: 37011"), "CTe: 37011 : Resultado: 225  Rejeição: Falha no Schema XML da NFe");
    EXPECT_TRUE(e.descartadasCTe.isEmpty());
    EXPECT_TRUE(Log().contains("CTe 37010 adicionado ao lote.")) << Log().join('\n').toStdString();
    // Both selected again.
    for (int id : {37010, 37011}) {
        // Locate puts the cursor on the row; the field read next belongs to the current record.
        ASSERT_TRUE(f->Q_Cte->Locate("id_cte", id));
        EXPECT_EQ(f->Q_Cte->FieldByName("sel")->AsInteger(), 1);
    }
}

TEST_F(EnvioCTe, Layout400SendsOneCTePerPostAndLeavesTheUnauthorisedInProcessing) {
    Exec("UPDATE kaldo_nfe.parametros SET versao_cte_modal = '4.00'");
    CTe(37020, "4.00", 0);
    CTe(37021, "4.00", 0);
    Desfecho(37020, FakeNFeDesfecho::Autorizada, true);   // its XML request answers an exception
    Desfecho(37021, FakeNFeDesfecho::Recebida);
    TF_eDoc* f = Abre({37020, 37021});
    f->transmitirCTe(f->selecionarCTe());
    const FakeEdocEmpresa e = fake.Empresa(Empresa().cnpj);
    // Two CT-e make two posts here, whereas the earlier layout puts both into one.
    ASSERT_EQ(e.tx2RecebidosCTe.size(), 2) << Log().join('\n').toStdString();
    for (const QString& t : e.tx2RecebidosCTe) {
        EXPECT_TRUE(t.startsWith("Formato=tx2\r\nincluirCTe\r\n"));
        EXPECT_EQ(FakeEdocServer::ValidarTx2CTe(t), QString());
    }
    EXPECT_EQ(Situacao(37020), "A");
    // Failing to fetch the XML does not undo the authorisation: the state is still A and the
    // column holds two blanks.
    EXPECT_EQ(Sql1("SELECT arquivo_cte FROM kaldo_fis.cte WHERE id_cte = 37020"), "  ");
    EXPECT_EQ(Situacao(37021), "P");
    // While the answer is pending there is no result line, only the waiting message.
    EXPECT_EQ(Linha("CTe: 37021"), QString());
    EXPECT_TRUE(Log().contains("CTe 37021 aguardando retorno da SEFAZ"));
}

TEST_F(EnvioCTe, AContingencySendCarriesItsTimeAndReason) {
    CTe(37080, "3.00", 0);
    Desfecho(37080, FakeNFeDesfecho::Autorizada);
    FakeEdocEmpresa s = fake.Empresa(Empresa().cnpj);
    s.modoCTe = QStringLiteral("FSDA");   // the send reads the mode back from the server
    fake.SetEmpresa(s);
    TF_eDoc* f = Abre({37080});
    f->comboModo->SetItemIndex(1);
    f->ComboBoxMotivoContingencia->SetText(QStringLiteral("Falha na comunicação com a SEFAZ"));
    f->transmitirCTe(f->selecionarCTe());
    const FakeEdocEmpresa e = fake.Empresa(Empresa().cnpj);
    ASSERT_EQ(e.tx2RecebidosCTe.size(), 1) << Log().join('\n').toStdString();
    // Splits the posted text back into lines so that Valor can search it.
    const QStringList t = e.tx2RecebidosCTe.first().split(QStringLiteral("\r\n"));
    EXPECT_EQ(Valor(t, "tpEmis_15"), "5");
    // The time the send stamped on the CT-e, with the CT-e's time zone (3.00).
    EXPECT_EQ(Valor(t, "dhCont_602").toStdString(),
              Sql1("SELECT to_char(contingencia_data, 'YYYY-MM-DD\"T\"HH24:MI:SS') || '-03:00' FROM kaldo_fis.cte WHERE id_cte = 37080"));
    // 19 characters of date and time plus 6 for the offset "-03:00" make 25.
    EXPECT_EQ(Valor(t, "dhCont_602").size(), 25);
    EXPECT_EQ(Valor(t, "xJust_603"), "Falha na comunicação com a SEFAZ");
}

TEST_F(EnvioCTe, SelectionChecksAndAutomaticNumberingRefuse) {
    CTe(37030, "3.00", 0, "situacao = 'P'");
    TF_eDoc* f = Abre({37030});
    // Q_Cte ticks only D rows: tick the P one.
    ASSERT_TRUE(f->Q_Cte->Locate("id_cte", 37030));
    f->Q_Cte->Edit();
    f->Q_Cte->FieldByName("sel")->SetAsInteger(1);
    f->Q_Cte->Post();
    // The expected message has to be registered before the call that shows it; Done() then
    // confirms that it appeared.
    ui.ExpectMessage(mtWarning, "Atenção! Somente é permitido enviar CTe fechado e em Digitação!\rUtilize o botão resolver caso "
                                "tenha CTe em Processamento.");
    f->transmitirCTe(f->selecionarCTe());
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
    EXPECT_EQ(fake.Empresa(Empresa().cnpj).tx2RecebidosCTe.size(), 0);
    // FS-DA without a reason.
    Exec("UPDATE kaldo_fis.cte SET situacao = 'D'");
    f->comboModo->SetItemIndex(1);
    f->ComboBoxMotivoContingencia->SetText(QString());
    // The state was changed directly in the database, so the selection is made again before it is
    // checked.
    f->selecionarCTe();
    ui.ExpectMessage(mtWarning, "Atenção! Informe o motivo da Contingência para prosseguir! ");
    EXPECT_FALSE(f->verificarSelecaoCTe("E"));
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
    // Automatic numbering on the server: nothing sent, the message in red.
    f->comboModo->SetItemIndex(0);
    FakeEdocEmpresa e = fake.Empresa(Empresa().cnpj);
    e.numeroAutomatico = "1";
    fake.SetEmpresa(e);
    f->transmitirCTe(f->selecionarCTe());
    EXPECT_TRUE(Log().join('\n').contains("O ducumento CT-e está com numeração")) << Log().join('\n').toStdString();
    // A refused send must leave the row in D, so it can be sent later.
    EXPECT_EQ(Situacao(37030), "D");
    EXPECT_EQ(fake.Empresa(Empresa().cnpj).tx2RecebidosCTe.size(), 0);
}

TEST_F(EnvioCTe, ResolveByTheConsultedAnswer) {
    struct Caso {
        const char* nome;
        FakeNFeDesfecho::Tipo desfecho;
        // falhaResolve is the exception name the server answers to a resolve, and respostaResolve
        // is its answer as "code|text". Both empty means that the resolve succeeds.
        QString falhaResolve, respostaResolve;
        bool naoEncontrada;
        const char* situacao;
        bool resolvePostado, descartada;
        const char* aviso = nullptr;   // the red line of a paralysed authority
    };
    const Caso casos[] = {
        {"autorizada: no resolve", FakeNFeDesfecho::Autorizada, {}, {}, false, "A", false, false},
        {"in processing: resolved by the server", FakeNFeDesfecho::EmProcessamento, {}, {}, false, "A", true, false},
        {"resolve fails: discard and typing", FakeNFeDesfecho::EmProcessamento, "EspdManFalhaException", {}, false, "D", true, true},
        {"discard answers not found", FakeNFeDesfecho::EmProcessamento, "EspdManFalhaException", {}, true, "D", true, true},
        {"handle not found: no discard", FakeNFeDesfecho::EmProcessamento, "EspdManCTeHandleNotFoundException", {}, false, "D", true, false},
        {"authority paralysed", FakeNFeDesfecho::EmProcessamento, {}, "109|Serviço PARALISADO sem previsão", false, "D", true, true,
         "SEFAZ: Serviço paralizado sem Previsão"},
        {"authority paralysed for a moment", FakeNFeDesfecho::EmProcessamento, {}, "108|Serviço PARALISADO momentaneamente", false,
         "D", true, true, "SEFAZ: Serviço paralizado Momentaneamente"},
    };
    int id = 37100;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Each case uses its own CT-e, 37101 for the first up to 37107 for the last, so rows of
        // earlier cases cannot affect the result.
        ++id;
        CTe(id, "3.00", 0, "situacao = 'P'");
        NoServidor(id);
        Desfecho(id, c.desfecho);
        FakeEdocEmpresa e = fake.Empresa(Empresa().cnpj);
        e.falhaResolveCTe = c.falhaResolve;
        e.respostaResolveCTe = c.respostaResolve;
        e.descartaCTeNaoEncontrada = c.naoEncontrada;
        // The server's state lasts through the loop, so the records of the previous case are
        // cleared; otherwise the checks on resolved and discarded CT-e would see old entries.
        e.resolvidasCTe.clear();
        e.descartadasCTe.clear();
        fake.SetEmpresa(e);
        // Empties the id list so that the tab shows only the CT-e of this case.
        Exec("DELETE FROM kaldo.clausula_in_dados");
        TF_eDoc* f = Abre({id});
        ASSERT_TRUE(f->Q_Cte->Locate("id_cte", id));
        f->Q_Cte->Edit();
        f->Q_Cte->FieldByName("sel")->SetAsInteger(1);
        f->Q_Cte->Post();
        f->resolverCTe(f->selecionarCTe());
        const FakeEdocEmpresa depois = fake.Empresa(Empresa().cnpj);
        EXPECT_EQ(Situacao(id), c.situacao) << Log().join('\n').toStdString();
        EXPECT_EQ(!depois.resolvidasCTe.isEmpty(), c.resolvePostado);
        EXPECT_EQ(!depois.descartadasCTe.isEmpty(), c.descartada);
        // Comparing with a std::string compares the characters; two const char* would be compared
        // by address.
        if (c.situacao == std::string("A")) {
            EXPECT_EQ(Linha("CTe: " + QString::number(id)), "CTe: " + QString::number(id) + " : Resultado: 100  Autorizado o uso da NF-e");
            EXPECT_EQ(Sql1("SELECT numero_protocolo FROM kaldo_fis.cte WHERE id_cte = " + std::to_string(id)), "135260000012345");
        }
        if (c.aviso) {
            // indexOf matches the complete line and gives -1 when it is absent. The ASSERT
            // therefore comes before the index is used to read the line's colour.
            const int i = static_cast<int>(Log().indexOf(QString::fromUtf8(c.aviso)));
            ASSERT_GE(i, 0) << Log().join('\n').toStdString();
            EXPECT_EQ(f->RichProgresso->LineAttributes(i).Color(), clRed);
        }
        // A discard the server no longer holds is no error.
        EXPECT_EQ(Log().join('\n').contains("Problemas ao descartar"), false);
    }
}

TEST_F(EnvioCTe, ViagemTabAfterASendShowsEachResultAndTheNewStates) {
    CTe(37040, "3.00", 0);
    CTe(37041, "3.00", 0);
    Grupos(37040);
    Desfecho(37040, FakeNFeDesfecho::Autorizada);
    Desfecho(37041, FakeNFeDesfecho::Rejeitada);
    // Trip 70 may already exist, in which case the existing row is used.
    Exec("INSERT INTO kaldo_fis.cte_viagem (id_cte_viagem, codigo_empresa) VALUES (70, 1) ON CONFLICT DO NOTHING");
    Exec("INSERT INTO kaldo_fis.cte_viagem_pedido (id_cte_viagem_pedido, id_cte_viagem, sequencial_pedido, id_cte) VALUES "
         "(370400, 70, 1, 37040), (370410, 70, 2, 37041)");
    Lista(14, 70);
    // The lambda is registered now and runs once gerenciarViagem below shows the form; closing the
    // form at its end lets that call return.
    ui.ExpectModal<TF_eDoc>([&](TF_eDoc& f) {
        f.btnEnviaClick(nullptr);
        EXPECT_EQ(Situacao(37040), "A");
        EXPECT_EQ(Situacao(37041), "P");
        // Reads the state from the grid's own query, to show that it was refreshed after the send
        // and not just the table updated.
        ASSERT_TRUE(f.Q_Viagem->Locate("id_cte", 37040));
        EXPECT_EQ(f.Q_Viagem->FieldByName("situacao")->AsString(), "A");
        EXPECT_EQ(Linha("CTe: 37040"), "CTe: 37040 : Resultado: 100  Autorizado o uso da NF-e");
        FotoTela(f, QStringLiteral("F_eDoc_viagem_envio.png"));
        f.Close();
    });
    Form()->gerenciarViagem();
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
}

} // namespace kaldo::test

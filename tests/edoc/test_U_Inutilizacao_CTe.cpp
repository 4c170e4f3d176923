// CT-e number-range invalidation against the fake server: the default issuer
// of the company, the issuer edit, the request (the issuer's CNPJ in the
// cookie, the pairs and their Base64 copy), the reply and the stored history;
// and the centre's button on the CTe tab.
#include "tests/edoc/CancelamentoFixture.h"

#include "edoc/dialogs/U_Inutilizacao_CTe.h"
#include "platform/ui/ExtEdits.h"

using namespace vcl;
using namespace kaldo;
using namespace kaldo::test;

namespace {

// The reason holds accented letters, so the comparisons of the sent request and of the stored row
// also cover its passage through UTF-8.
const QString kMotivo = QStringLiteral("Falha na geração da numeração");

// The helpers that touch the screen go through tela, which is null until Tela() has run; Pedidos
// and Resposta need only the fake server. The member Empresa(int) hides the base's Empresa(),
// hence the qualified EdocTest::Empresa() calls below.
class InutilizacaoCTeTest : public EdocTest {
protected:
    // The base runs first because the rows below use its connection and the fake server's port.
    void SetUp() override {
        EdocTest::SetUp();
        // Emptied so that the fixed ids below can be inserted again for each test and the history
        // counts start at zero.
        Exec("TRUNCATE kaldo_fis.cte_inutilizacao, kaldo_ven.entidade, kaldo_ven.transportadora, kaldo.empresas_permitidas_dados");
        Exec("INSERT INTO kaldo.empresas_permitidas_dados (usuario, codigo_empresa) VALUES (upper(session_user), 1), "
             "(upper(session_user), 2)");
        // 50 is company 1's own carrier; 51 another CT-e issuer; 52 a carrier that issues none.
        Exec("INSERT INTO kaldo_ven.entidade (id_entidade, codigo_entidade, razao_social, cpf_cnpj) VALUES "
             "(50, 500, 'Empresa Um Transportes', '11.222.333/0001-81'), (51, 510, 'Rodo Parceiro Ltda', '55.666.777/0001-20'), "
             "(52, 520, 'Frete Avulso Ltda', '66.777.888/0001-99')");
        // The last column decides who may be an issuer: entity 52 exists with code 520, so when
        // that code is refused the cause is its 0 here and not an unknown code.
        Exec("INSERT INTO kaldo_ven.transportadora (sequencial_transportadora, id_entidade, gerar_conhecimento_transporte) VALUES "
             "(1, 50, 1), (2, 51, 1), (3, 52, 0)");
        // Company 2 (no carrier of its own) on the same server.
        Exec("INSERT INTO kaldo_nfe.parametros (codigo_empresa, edoc_host, edoc_porta, edoc_grupo, edoc_usuario, edoc_delimitador) "
             "VALUES (2, '127.0.0.1', '" + std::to_string(fake.Port()) + "', 'G1', 'ana', '|')");
        SenhaEDoc(2, kSenha);
        // Comes after the rows, and makes company 1 the one whose carrier, entity 50, the tests
        // expect as the default issuer.
        db->Execute(QStringLiteral("SELECT kaldo_pkg_kaldo.set_empresa(1)"));
    }
    void TearDown() override {
        // The form goes before the base's teardown because its queries use the base's connection.
        // Deleting a null pointer is harmless when a test never opened it.
        delete tela;
        EdocTest::TearDown();
    }
    // Replaces the screen with a new one. emitente is an entity code such as 510, not the id 51,
    // and 0 leaves the choice to the company's own carrier. It must be set before FormShow, which
    // derives the issuer; calling FormShow by hand avoids showing the form.
    TF_Inutilizacao_CTe* Tela(double emitente = 0) {
        delete tela;
        tela = CreateForm<TF_Inutilizacao_CTe>(nullptr);
        tela->emitenteInicial = emitente;
        tela->FormShow(tela);
        return tela;
    }
    // SetValue alone does not look the code up; the exit handler does, so it is called as if the
    // user had left the field.
    void Emitente(double codigo) {
        tela->edtEmitente->SetValue(codigo);
        tela->edtEmitenteExit(tela->edtEmitente);
    }
    void Empresa(int codigo) {
        tela->DBLookupComboBox1->SetKeyValue(codigo);
        tela->DBLookupComboBox1CloseUp(tela->DBLookupComboBox1);
    }
    // A record already being inserted or edited is kept, so an issuer chosen beforehand with
    // Emitente stays in it.
    void Digita(const QString& serie, const QString& inicial, const QString& final_, const QString& motivo) {
        TQuery* q = tela->Q_inutilizacaoCTe;
        if (q->State() == dsBrowse) q->Edit();
        q->FieldByName(QStringLiteral("serie"))->SetAsString(serie);
        q->FieldByName(QStringLiteral("numero_inicial"))->SetAsString(inicial);
        q->FieldByName(QStringLiteral("numero_final"))->SetAsString(final_);
        q->FieldByName(QStringLiteral("motivo"))->SetAsString(motivo);
    }
    // The id of the entity, not the code typed in the edit: code 510 gives "51".
    std::string Emit() { return tela->Q_inutilizacaoCTe->FieldByName(QStringLiteral("id_entidade_emit"))->AsString().toStdString(); }
    // The fake files the requests under the base fixture's company, even when the issuer in them
    // has another CNPJ.
    QStringList Pedidos() { return fake.Empresa(EdocTest::Empresa().cnpj).nfse.inutilizacoes; }
    // Reads the whole entry, changes one field and writes it back, so the requests already logged
    // and the other settings stay. A null reply brings back the fake's own accepting answer.
    void Resposta(const QString& r) {
        FakeEdocEmpresa e = fake.Empresa(EdocTest::Empresa().cnpj);
        e.nfse.respostaInutiliza = r;
        fake.SetEmpresa(e);
    }

    // Created without an owner, so the fixture deletes it.
    TF_Inutilizacao_CTe* tela = nullptr;
};

} // namespace

TEST_F(InutilizacaoCTeTest, DefaultIssuerAndTheIssuerEdit) {
    // The row belongs to issuer 50, so it is listed while that issuer is chosen and disappears
    // with another.
    Exec("INSERT INTO kaldo_fis.cte_inutilizacao (id_cte_inutilizacao, serie, numero_inicial, numero_final, motivo, codigo_empresa, "
         "numero_protocolo, id_entidade_emit, data_criacao) VALUES (1, '1', 5, 6, 'Salto de numeração', 1, 'P1', 50, "
         "TIMESTAMP '2026-12-01 10:00:00')");
    Tela();
    // The company's own carrier: the edit gets its entity code.
    EXPECT_EQ(TF_Inutilizacao_CTe::emitenteDefault(), 50.0);
    // The default is an entity id and the edit shows a code: company 1 leads to entity 50, whose
    // code is 500.
    EXPECT_EQ(tela->edtEmitente->Value(), 500.0);
    EXPECT_EQ(Emit(), "50");
    EXPECT_EQ(tela->lblEmitente->Caption(), QStringLiteral("Empresa Um Transportes"));
    EXPECT_EQ(tela->Q_Inutilizacoes->RecordCount(), 1);
    // A code that issues no CT-e empties the issuer and the history.
    Emitente(520);
    EXPECT_EQ(Emit(), "");
    EXPECT_EQ(tela->lblEmitente->Caption(), QString());
    EXPECT_EQ(tela->Q_Inutilizacoes->RecordCount(), 0);
    // Another company re-derives only with the edit at 0.
    Emitente(510);
    // Company 2 has no carrier, so its default is 0, but the edit holds 510 and both the code and
    // issuer 51 stay.
    Empresa(2);
    EXPECT_EQ(TF_Inutilizacao_CTe::emitenteDefault(), 0.0);
    EXPECT_EQ(tela->edtEmitente->Value(), 510.0);
    EXPECT_EQ(Emit(), "51");
    Empresa(1);
    EXPECT_EQ(tela->edtEmitente->Value(), 510.0);
    EXPECT_EQ(TF_Inutilizacao_CTe::emitenteDefault(), 50.0);
    // Set without the exit handler, so the issuer is derived again only by the company's close-up,
    // which finds 0 and returns to code 500.
    tela->edtEmitente->SetValue(0);
    Empresa(1);
    EXPECT_EQ(tela->edtEmitente->Value(), 500.0);
    EXPECT_EQ(Emit(), "50");
    // The centre's issuer wins over the company's (the focus needs the screen shown).
    delete tela;
    // Tela() is not used here because it would call FormShow by hand; ShowModal has to do it on a
    // visible form for the focus to be set.
    tela = CreateForm<TF_Inutilizacao_CTe>(nullptr);
    tela->emitenteInicial = 510;
    // Registered before ShowModal, which returns only after the script has closed the form. Emit()
    // works inside it because tela and t are the same form.
    ui.ExpectModal<TF_Inutilizacao_CTe>([&](TF_Inutilizacao_CTe& t) {
        EXPECT_EQ(Emit(), "51");
        EXPECT_EQ(t.ActiveControl(), t.DBEdit1);
        t.Close();
    });
    tela->ShowModal();
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
}

TEST_F(InutilizacaoCTeTest, AcceptedRangeSendsThePairsTheirCopyAndTheIssuersCnpj) {
    Tela();
    Emitente(510);
    Digita(QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("12"), kMotivo);
    // The second field ends at the blank: the comma stays in the text.
    Resposta(QStringLiteral("135260000054321|102|Faixa 10 a 12, homologada"));
    // The answers are queued before the click, since the dialogs open while the handler runs.
    ui.ExpectConfirm(QStringLiteral("Deseja realmente Inutilizar essa faixa de numeração?"), mrYes);
    ui.ExpectMessage(mtInformation, QStringLiteral("Faixa 10 a 12, homologada"));
    tela->B_GravaClick(tela->B_Grava);
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
    const QStringList p = Pedidos();
    ASSERT_EQ(p.size(), 1);
    // The year's last two digits read as a number; the fake refuses a Base64 copy that differs from the pairs.
    const std::string ano = Sql1("SELECT CAST(CAST(to_char(LOCALTIMESTAMP(0), 'YY') AS integer) AS text)");
    // The issuer's 55.666.777/0001-20 goes out as digits only, in the cookie and in the pairs,
    // although company 1 is the current one. The whole string is compared, so the order of the
    // pairs counts too.
    EXPECT_EQ(p[0].toStdString(), "cte|cookie=55666777000120|Ano=" + ano + "&cnpj=55666777000120&Serie=1&CTIni=10&CTFin=12&"
                                  "Justificativa=" + kMotivo.toStdString());
    // concat_ws skips nulls, so a column left unfilled shortens the string and the comparison
    // fails.
    EXPECT_EQ(Sql1("SELECT concat_ws('/', serie, numero_inicial, numero_final, numero_protocolo, motivo, codigo_empresa, "
                   "id_entidade_emit, usuario_criacao = upper(session_user)) FROM kaldo_fis.cte_inutilizacao"),
              "1/10/12/135260000054321/" + kMotivo.toStdString() + "/1/51/t");
    EXPECT_EQ(TF_Inutilizacao_CTe::protocolo(), QStringLiteral("135260000054321"));
    // A new empty range for the same issuer, its history listed.
    EXPECT_EQ(Emit(), "51");
    EXPECT_EQ(tela->Q_inutilizacaoCTe->FieldByName(QStringLiteral("serie"))->AsString(), QString());
    EXPECT_EQ(tela->Q_Inutilizacoes->RecordCount(), 1);
}

TEST_F(InutilizacaoCTeTest, ChecksRefusalsAndACompanyWithoutItsOwnCarrier) {
    Tela();
    Emitente(520);
    // Typed once for the three attempts: neither the failed check nor the refusal clears the
    // range.
    Digita(QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("12"), kMotivo);
    // The question comes before the issuer check, so it has to be answered with yes to reach the
    // error.
    ui.ExpectConfirm(QStringLiteral("Deseja realmente Inutilizar essa faixa de numeração?"), mrYes);
    ui.ExpectMessage(mtError, QStringLiteral("O Emitente deve ser preenchido!"));
    // The abort may or may not leave the handler, and both are accepted; the proof is that the two
    // dialogs appeared. Another exception still fails the test.
    try {
        tela->B_GravaClick(tela->B_Grava);
    } catch (const EAbort&) {
    }
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
    // A refusal stores nothing.
    Emitente(510);
    Resposta(QStringLiteral("EXCEPTION|EspdManInutilizacaoException|Rejeicao: faixa, ja inutilizada, anteriormente"));
    ui.ExpectConfirm(QStringLiteral("Deseja realmente Inutilizar essa faixa de numeração?"), mrYes);
    // Only what follows the second comma of the reply is shown, with its leading blank.
    ui.ExpectMessage(mtError, QStringLiteral("Problemas ao inutilizar faixa de numeração!\r anteriormente"));
    tela->B_GravaClick(tela->B_Grava);
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
    EXPECT_EQ(Sql1("SELECT count(*) FROM kaldo_fis.cte_inutilizacao"), "0");
    // Company 2 has no carrier of its own: the range is stored without a company.
    Resposta(QString());
    Empresa(2);
    Emitente(510);
    ui.ExpectConfirm(QStringLiteral("Deseja realmente Inutilizar essa faixa de numeração?"), mrYes);
    ui.ExpectMessage(mtInformation, QStringLiteral("Inutilizacao de numero homologado"));
    tela->B_GravaClick(tela->B_Grava);
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
    // COALESCE is needed because concat_ws would drop the null company without a trace.
    EXPECT_EQ(Sql1("SELECT concat_ws('/', COALESCE(codigo_empresa::text, 'sem empresa'), id_entidade_emit) FROM kaldo_fis.cte_inutilizacao"),
              "sem empresa/51");
    // The list can already hold the refused request, so the newest entry is the one checked.
    EXPECT_TRUE(Pedidos().last().startsWith("cte|cookie=55666777000120|"));
}

TEST_F(InutilizacaoCTeTest, CentreButtonOnTheCTeTabOpensTheCTeScreen) {
    TF_eDoc* f = Form();
    // Only the CTe tab stays visible, because the centre picks the screen to open by its tab.
    for (int i = 0; i < f->PageControl1->PageCount(); ++i)
        f->PageControl1->Pages(i)->SetTabVisible(f->PageControl1->Pages(i) == f->TabSheetCTe);
    f->PageControl1->SetActivePage(f->TabSheetCTe);
    Exec("INSERT INTO kaldo_fis.cte_inutilizacao (id_cte_inutilizacao, serie, numero_inicial, numero_final, motivo, codigo_empresa, "
         "numero_protocolo, id_entidade_emit, data_criacao, usuario_criacao) VALUES (1, '1', 1501, 1510, "
         "'Falha na impressão do formulário contínuo', 1, '135260000012345', 50, TIMESTAMP '2026-12-01 10:30:00', 'ANA')");
    ui.ExpectModal<TF_Inutilizacao_CTe>([](TF_Inutilizacao_CTe& t) {
        EXPECT_EQ(t.Caption(), QStringLiteral("Inutilização CTe"));
        EXPECT_EQ(t.lblEmitente->Caption(), QStringLiteral("Empresa Um Transportes"));
        FotoTela(t, QStringLiteral("TF_Inutilizacao_CTe.png"));
        t.Close();
    });
    f->inutilizarFacade();
    // The global pointer is null again once the modal screen has closed, so it does not point to a
    // deleted form.
    EXPECT_EQ(F_Inutilizacao_CTe, nullptr);
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
}

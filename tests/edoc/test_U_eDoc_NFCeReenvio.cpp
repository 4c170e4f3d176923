// The point of sale's resend over what the server knows of the coupon, the
// emission-mode switch, the terminals' emission type, the late or stand-by
// rejection and the invalidation reply check, against the fake server.
#include "tests/edoc/NFCeFixture.h"

#include "platform/sys/Formats.h"

using namespace vcl;
using namespace kaldo;
using namespace kaldo::test;

namespace {

// Tests how the form brings a coupon into line with what the server knows, and the smaller
// operations around it. The resend table sets the database's state and the server's knowledge
// separately, then checks the return value, the number of resolve and send requests, the final
// state and the memo. The other tests cover a coupon without a key, the emission mode, the
// terminals' emission type and two methods that are fed reply texts directly.
class NFCeReenvio : public NFCeTest {
protected:
    // The text is placed inside a CAST, so an expression works as well as a column name; the
    // resend test passes a to_char call. NULL is returned as "-".
    std::string Coluna(int id, const std::string& coluna) {
        return Sql1("SELECT COALESCE(CAST(" + coluna + " AS text), '-') FROM kaldo_pdv.cupom WHERE id_cupom = " +
                    std::to_string(id));
    }
};

} // namespace

// The server's word comes first. A coupon it knows as authorised or cancelled only has its row
// updated, one still in progress there is resolved, and one it does not know is sent if its state
// allows.
TEST_F(NFCeReenvio, ResendFollowsTheServersSituation) {
    using T = FakeNFCeDesfecho;
    const struct {
        const char* nome;
        const char* situacao;   // the coupon's before
        const char* ignorado;   // SITUACAO_CUPOM_IGNORADO
        bool servidorConhece;
        T::Tipo tipo;
        // Set only by the "ENVIADA" and "P" rows, to show that those words lead to a resolve just
        // as the server's own word for a document in progress does.
        const char* palavra;    // the consultation's situation word before a resolve
        bool cancelada;         // cancelled at the server
        // True in the rows that end in 'A' or 'P', false in those that end in 'C', 'D' or 'B'.
        bool resultado;
        // No row sets both: a coupon is either resolved or sent, never the two in one resend.
        bool resolve, envia;
        const char* final;
        const char* linha;      // a line the memo must hold
    } casos[] = {
        {"autorizada no servidor, P no sistema", "P", "", true, T::Autorizada, "", false, true, false, false, "A",
         "O Cupom está AUTORIZADO na SEFAZ e no sistema não. Será feita a atualização da situação no sistema."},
        {"cancelada nos dois", "C", "", true, T::Autorizada, "", true, false, false, false, "C",
         "O Cupom está CANCELADO na SEFAZ e no sistema não. Será feita a atualização da situação no sistema."},
        {"cancelada no servidor, A no sistema", "A", "", true, T::Autorizada, "", true, false, false, false, "C",
         "Atualização realizada!"},
        {"RECEBIDA", "P", "", true, T::EmProcessamento, "", false, true, true, false, "A", "Resolvendo..."},
        {"ENVIADA", "P", "", true, T::EmProcessamento, "ENVIADA", false, true, true, false, "A", "Resolvendo..."},
        {"REGISTRADA", "P", "", true, T::Offline, "", false, false, true, false, "D", "Resolvendo..."},
        {"P", "P", "", true, T::EmProcessamento, "P", false, true, true, false, "A", "Resolvendo..."},
        {"outra palavra", "P", "", true, T::Denegada, "", false, true, false, false, "P",
         "Uso Denegado: Irregularidade fiscal do destinatário"},
        {"desconhecida em P", "P", "", false, T::Autorizada, "", false, true, false, true, "A", ""},
        {"ignorado N em I", "I", "N", false, T::Autorizada, "", false, false, false, false, "B",
         "Documento Não encontrado. Cupom foi ANULADA"},
    };
    int id = 600;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const QString k = ChaveCupom(id);
        Cupom(id);
        Recebimento(id, id, 1, "255");
        // NULLIF turns the empty text of most rows into NULL, so only the 'N' row has the column
        // filled.
        Exec("UPDATE kaldo_pdv.cupom SET situacao = '" + std::string(c.situacao) + "', situacao_cupom_ignorado = NULLIF('" +
             c.ignorado + "', '') WHERE id_cupom = " + std::to_string(id));
        T x;
        x.tipo = c.tipo;
        x.aposResolver = T::Autorizada;
        x.situacaoConsulta = QLatin1String(c.palavra);
        Desfecho(k, x);
        FakeEdocEmpresa e = fake.Empresa(Empresa().cnpj);
        // Known and cancelled are separate sets at the server; the cancelled rows are in both.
        if (c.servidorConhece) e.nfce.chaves.insert(k);
        if (c.cancelada) e.nfce.canceladas.insert(k);
        // Both lists are emptied for each row, so their sizes count this row's requests alone.
        e.nfce.tx2.clear();
        e.nfce.pedidosResolve.clear();
        fake.SetEmpresa(e);
        Memo()->Lines()->Clear();
        TF_eDoc* f = Centro();
        EXPECT_EQ(f->ReenviarNFCe(Memo(), TFormaEmissao(), 1, teNFCE, QStringLiteral("BETO"), id), c.resultado)
            << Memo()->Lines()->Text().toStdString();
        EXPECT_EQ(Servidor().pedidosResolve.size(), c.resolve ? 1 : 0);
        EXPECT_EQ(Servidor().tx2.size(), c.envia ? 1 : 0);
        EXPECT_EQ(Situacao(id).toStdString(), c.final);
        if (*c.linha) {
            EXPECT_GE(LinhaMemo(QStringLiteral("   ") + QString::fromUtf8(c.linha)), 0) << Memo()->Lines()->Text().toStdString();
        }
        // True only for the row with 'A' here and a cancellation at the server. The coupon that is
        // already 'C' gets the same memo line about an update, yet its cancellation columns must
        // stay untouched.
        const bool atualizouCancelada = std::string(c.situacao) != "C" && c.cancelada;
        EXPECT_EQ(Coluna(id, "cancelamento_motivo"), atualizouCancelada ? "Cancelamento da NFCe" : "-");
        EXPECT_EQ(Coluna(id, "cancelamento_user"), atualizouCancelada ? "BETO" : "-");
        if (atualizouCancelada) {
            // A fixed moment, not the time of the run: the cancellation date comes from the server
            // and not from the clock.
            EXPECT_EQ(Coluna(id, "to_char(cancelamento_data, 'DD/MM/YYYY HH24:MI:SS')"), "17/12/2026 11:20:00");
        }
        ++id;
    }
}

TEST_F(NFCeReenvio, CouponWithoutKeyIsNotResent) {
    Cupom(650, "", "", QString());
    // Written as NULL by hand, so the test does not depend on what the fixture stores for a null
    // key.
    Exec("UPDATE kaldo_pdv.cupom SET chave_acesso = NULL WHERE id_cupom = 650");
    TF_eDoc* f = Centro();
    fake.ClearRequests();
    // A missing key is an ordinary false and no exception, unlike a key that is present but
    // malformed.
    EXPECT_FALSE(f->ReenviarNFCe(Memo(), TFormaEmissao(), 0, teNFCE, QStringLiteral("ANA"), 650));
    EXPECT_EQ(fake.RequestCount(), 0);
}

// The emission type is mapped before it is sent: 5 becomes FSDA and 9 becomes 10, while 1 stays 1.
// A type without a mode, such as 2, still makes the request, with an empty value.
TEST_F(NFCeReenvio, ModeSwitchSendsTheServersModeInBase64) {
    TF_eDoc* f = Centro();
    EXPECT_TRUE(f->verificarManagerAtivoNFCe());
    const struct { const char* tipo; const char* modo; const char* consulta; } casos[] = {
        {"1", "1", "modo=MQ=="}, {"5", "FSDA", "modo=RlNEQQ=="}, {"9", "10", "modo=MTA="}, {"2", "", "modo="}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tipo);
        f->SetarModoManagerNFCe(QLatin1String(c.tipo));
        EXPECT_EQ(fake.LastRequest().path.toStdString(), "/DorivezOZUZud/nfce/modo");
        EXPECT_EQ(fake.LastRequest().query.toStdString(), c.consulta);
        EXPECT_EQ(Servidor().modos.value(Servidor().modos.size() - 1).toStdString(), c.modo);
    }
    // A failure is shown, not raised.
    fake.SetFault(FakeEdocServer::Fault::Http500);
    // The cause that follows the heading is not fixed by the test, so the text is judged by a
    // predicate instead of a full comparison.
    ui.ExpectMessage(mtError, QString()).TextMatching(
        [](const QString& t) { return t.startsWith(QStringLiteral("Problemas ao alterar Modo!\r")) && t.size() > 26; });
    f->SetarModoManagerNFCe(QStringLiteral("1"));
    EXPECT_TRUE(ui.Done()) << ui.Failures().join('\n').toStdString();
    fake.SetFault(FakeEdocServer::Fault::None);
}

// The change applies to the active terminals of the company given, 901 and 902. The inactive 903
// and company 2's 904 must keep type 1 with no date and no reason.
TEST_F(NFCeReenvio, TerminalsEmissionTypeBindsItsValues) {
    Exec("INSERT INTO kaldo_pdv.empresa (codigo_empresa, razao_social, cnpj) VALUES (2, 'Empresa Dois', '1')");
    Exec("INSERT INTO kaldo_pdv.pdv (sequencial_pdv, codigo_empresa, descricao, ativo) VALUES "
         "(903, 1, 'Caixa inativo', 0), (904, 2, 'Outra empresa', 1)");
    TF_eDoc* f = Centro();
    const TDateTime data = EncodeDate(2026, 12, 17) + EncodeTime(14, 5, 9, 0);
    // The apostrophe in the reason would end a quoted literal early if the text were pasted into
    // the statement; it must arrive whole.
    f->AtualizarTipoEmissaoPDVs(QStringLiteral("9"), tcDBE, data, QStringLiteral("Queda d'água na rede"), 1);
    // In SQL a NULL operand makes the whole concatenation NULL, and string_agg then skips the row.
    // The COALESCE calls keep such terminals visible, as in "903:1:-:-".
    EXPECT_EQ(Sql1("SELECT string_agg(sequencial_pdv || ':' || tipo_emissao || ':' || COALESCE(to_char(contingencia_data, "
                   "'DD/MM/YYYY HH24:MI:SS'), '-') || ':' || COALESCE(contingencia_motivo, '-'), ',' ORDER BY sequencial_pdv) "
                   "FROM kaldo_pdv.pdv"),
              "901:9:17/12/2026 14:05:09:Queda d'água na rede,902:9:17/12/2026 14:05:09:Queda d'água na rede,903:1:-:-,"
              "904:1:-:-");
    // Going back to type 1 with a zero date must store NULL, not the day that zero stands for in a
    // TDateTime.
    f->AtualizarTipoEmissaoPDVs(QStringLiteral("1"), tcDBE, 0, QString(), 1);
    EXPECT_EQ(Sql1("SELECT string_agg(tipo_emissao || ':' || COALESCE(CAST(contingencia_data AS text), '-'), ',') "
                   "FROM kaldo_pdv.pdv WHERE sequencial_pdv IN (901, 902)"),
              "1:-,1:-");
    EXPECT_EQ(PQtransactionStatus(dbx), PQTRANS_IDLE);
    // The day is read first: 05/03/2024 is the fifth of March.
    EXPECT_EQ(Sql1("SELECT CAST(kaldo_pdv.format_date_pdv('05/03/2024') AS text)"), "2024-03-05 00:00:00");
}

// The reply is passed in as text, so the server plays no part. Code 539 and the stand-by exception
// clear the mark, and another rejection such as 225 must leave it.
TEST_F(NFCeReenvio, LateOrStandByRejectionClearsTheOfflineResolve) {
    const struct { const char* resposta; const char* depois; } casos[] = {
        {"|539|Rejeição: Data-Hora de Emissao atrasada", "0"},
        {"EXCEPTION|EspdManNFCeStandByException|Servidor em espera", "0"},
        {"|225|Rejeição: Falha no Schema XML", "1"},
    };
    int id = 660;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.resposta);
        Cupom(id);
        // Set to 1 beforehand, since otherwise a cleared mark could not be told from one that was
        // never set.
        Exec("UPDATE kaldo_pdv.cupom SET resolver_contingencia_offline = 1 WHERE id_cupom = " + std::to_string(id));
        Centro()->TratarRejeicaoManagerNFCe(QLatin1String(c.resposta), id);
        EXPECT_EQ(Coluna(id, "resolver_contingencia_offline"), c.depois);
        ++id;
    }
}

// The decision rests on the second field: 102 passes, and 241 raises the third field as the
// message. The first field may be empty, as it is in the refusal.
TEST_F(NFCeReenvio, InvalidationReplyAcceptedOnlyWith102) {
    TF_eDoc* f = Centro();
    EXPECT_NO_THROW(f->validarRetornoInutilizacaoNFCe(QStringLiteral("151260000077777|102|Inutilizacao de numero homologado")));
    try {
        f->validarRetornoInutilizacaoNFCe(QStringLiteral("|241|Rejeição: Um número da faixa já foi utilizado"));
        ADD_FAILURE() << "241 aceito";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message().toStdString(), "Rejeição: Um número da faixa já foi utilizado");
    }
}

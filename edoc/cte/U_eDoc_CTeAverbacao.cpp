// CT-e cargo-insurance registration from the centre: the "Averbar Seguro"
// buttons of the Viagem and CTe tabs and the follow-up after send, resolve and
// cancellation; each answer recorded on the CT-e's insurance row, its trip
// orders' insurance rows and the insurance rows of the MDF-e carrying it.
#include "edoc/U_eDoc.h"

#include "core/U_KALDO.h"
#include "edoc/cte/U_AverbacaoSeguro.h"
#include "platform/db/db.h"
#include "platform/ui/ui.h"

namespace kaldo {

using namespace vcl;

namespace {

// Runs one statement and calls CommitPoint straight after it. The updates of
// gravarRetornoAverbacao therefore do not form one unit: when a later one fails, the earlier ones
// have already passed their own CommitPoint.
void Executa(const QString& sql, const QList<QPair<QString, Variant>>& params) {
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(sql);
    for (const auto& p : params) q.ParamByName(p.first).SetValue(p.second);
    q.ExecSQL();
    DatabaseByName(QStringLiteral("Data_Base"))->CommitPoint();
}

// Gives the first column of the first row, or an empty Variant when the query finds nothing.
// Callers looking for an id test the result with VarIsNull before using it.
Variant Primeiro(const QString& sql, const QList<QPair<QString, Variant>>& params) {
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(sql);
    for (const auto& p : params) q.ParamByName(p.first).SetValue(p.second);
    q.Open();
    return q.IsEmpty() ? Variant() : q.Fields().Fields(0)->Value();
}

// Puts the button on its own strip docked at the bottom of the tab: 4 above, 25 of button and 4
// below make the height of 33. The buttons made here share one click handler, so nome is what
// tells them and their panels apart.
TBitBtn* BotaoAverbar(TF_eDoc* f, TTabSheet* aba, const QString& nome) {
    auto* p = new TPanel(f);
    p->SetName(QStringLiteral("pnl") + nome);
    p->SetParent(aba);
    p->SetAlign(alBottom);
    p->SetHeight(33);
    p->SetCaption(QString());
    p->SetBevelOuter(bvNone);
    auto* b = new TBitBtn(f);
    b->SetName(nome);
    b->SetParent(p);
    b->SetCaption(QStringLiteral("Averbar Seguro"));
    b->SetBounds(4, 4, 110, 25);
    b->OnClick = Method(f, &TF_eDoc::btnAverbarSeguroClick);
    return b;
}

} // namespace

void TF_eDoc::montarCTeAverbacao() {
    btnAverbarSeguro = BotaoAverbar(this, TabSheetViagem, QStringLiteral("btnAverbarSeguro"));
    btnAverbarSeguroManual = BotaoAverbar(this, TabSheetCTe, QStringLiteral("btnAverbarSeguroManual"));
    // Cancelled CT-e whose first insurance row (the issuer's) has an answer but
    // its cancellation still pending, while the insurer re-sends and the day limit holds.
    Q_CtePendenteAverbacaoSeguro = Consulta(this, QStringLiteral("Q_CtePendenteAverbacaoSeguro"), {
        QStringLiteral("SELECT c.id_cte"),
        QStringLiteral("  FROM KALDO_FIS.CTE c"),
        QStringLiteral("  JOIN LATERAL (SELECT s.* FROM KALDO_FIS.CTE_SEGURO s WHERE s.id_cte = c.id_cte"),
        QStringLiteral("                 ORDER BY s.id_cte_seguro LIMIT 1) s ON true"),
        QStringLiteral("  JOIN KALDO_FIS.SEGURADORA g ON g.id_seguradora = s.id_seguradora"),
        QStringLiteral(" WHERE c.situacao = 'C'"),
        QStringLiteral("   AND s.responsavel_seguro = 4"),
        QStringLiteral("   AND COALESCE(s.situacao_averbacao, 'P') = 'P'"),
        QStringLiteral("   AND s.xml_retorno_averbacao IS NOT NULL"),
        QStringLiteral("   AND g.bo_enviar_averbacao_pendente = 1"),
        QStringLiteral("   AND CAST(LOCALTIMESTAMP AS date) - CAST(c.data_emissao AS date) <= g.numero_dia_envio"),
        QStringLiteral(" ORDER BY c.id_cte")});
    Q_insereAverbacao = Consulta(this, QStringLiteral("Q_insereAverbacao"), {
        QStringLiteral("INSERT INTO KALDO_FIS.MDFE_SEGURO_AVERBACAO (id_mdfe_seguro_averbacao, id_mdfe_seguro, numero_averbacao)"),
        QStringLiteral("VALUES (nextval('kaldo_fis.sq_mdfe_seguro_averbacao'), :id_mdfe_seguro, :numero_averbacao)")});
    Q_ExcluiAverbacao = Consulta(this, QStringLiteral("Q_ExcluiAverbacao"), {
        QStringLiteral("DELETE FROM KALDO_FIS.MDFE_SEGURO_AVERBACAO WHERE id_mdfe_seguro_averbacao = :id_mdfe_seguro_averbacao")});
}

// Refuses with a message and Abort while FSemControle is set. Otherwise it starts a new log and
// hands the selection to averbarSeguroCTes, which logs its own errors, so the empty handler here
// concerns what fails before that, such as reading the selection.
void TF_eDoc::btnAverbarSeguroClick(TObject*) {
    if (FSemControle) {
        MessageDlg(QStringLiteral("Atenção! \"Não poder ser efetuada a Averbação do Documento Fiscal\"! Processo sem Controle."),
                   mtWarning, mbOKOnly);
        Abort();
    }
    try {
        RichProgresso->Lines()->Clear();
        exibirLog(QStringLiteral("Iniciando processo de Averbação Seguro CTe..."), clBlack);
        averbarSeguroCTes(selecionarCTe());
    } catch (const Exception&) {
    }
}

// Works in two passes: first the CT-e given, then the cancelled ones whose insurance cancellation
// is still pending. The second pass reopens Q_CTeSelecionado, so a caller that passed this very
// query finds other rows in it afterwards and has to save any ids it still needs.
void TF_eDoc::averbarSeguroCTes(TQuery* selecao) {
    try {
        // An empty selection skips the service check but not the pass over the pending
        // cancellations, which runs each time.
        if (!selecao->IsEmpty()) consultarStatusServicoCTe();
        processarAverbacaoCTes(selecao);
        TQuery* pendentes = selecionarCTeAverbacaoPendente();
        processarAverbacaoCTes(pendentes);
        reselecionarCTe(pendentes);
    } catch (const Exception& e) {
        // A silent abort too: the run never leaves the grid unrefreshed.
        reselecionarCTe(Q_CTeSelecionado);
        exibirLog(e.Message(), clRed);
    }
}

// Loads the pending ids into list 1 and reopens Q_CTeSelecionado on it, so the result has the same
// columns as a selection made by the user and can go through processarAverbacaoCTes unchanged. The
// loop needs no First because the query has just been opened.
TQuery* TF_eDoc::selecionarCTeAverbacaoPendente() {
    Q_CtePendenteAverbacaoSeguro->Close();
    Q_CtePendenteAverbacaoSeguro->Open();
    LimpaClausulaIn(1);
    for (; !Q_CtePendenteAverbacaoSeguro->Eof(); Q_CtePendenteAverbacaoSeguro->Next())
        InsereClausulaIn(1, Q_CtePendenteAverbacaoSeguro->FieldByName(QStringLiteral("id_cte"))->Value());
    Q_CTeSelecionado->Close();
    Q_CTeSelecionado->Open();
    return Q_CTeSelecionado;
}

// The CT-e's own situation decides the direction: C sends a cancellation (1), anything else a
// registration (0). There is no handler inside the loop, so an exception on one CT-e ends the pass
// and the ones after it are not tried.
void TF_eDoc::processarAverbacaoCTes(TQuery* selecao) {
    for (selecao->First(); !selecao->Eof(); selecao->Next()) {
        const bool cancelamento = selecao->FieldByName(QStringLiteral("situacao"))->AsString() == QLatin1String("C");
        const QString palavra = cancelamento ? QStringLiteral("Cancelamento Averbação") : QStringLiteral("Averbado");
        const double id = selecao->FieldByName(QStringLiteral("id_cte"))->AsFloat();
        // Declared inside the loop so that no field of the previous CT-e's answer is left in this
        // one.
        TXMLAverbacao x;
        AverbarCTe(cancelamento ? 1 : 0, x, id);
        // Registered, refused and test answers are written back and logged. The last two cases had
        // no insurer exchange to record, so they leave the database and the log untouched.
        switch (x.tipoRetorno) {
        case trAverbado:
            exibirLog(QString(), clGreen);
            gravarRetornoAverbacao(x, cancelamento, id);
            exibirLog(QStringLiteral("Averbação Seguro. CTe ") + x.NumDoc + QLatin1Char(' ') + palavra +
                          QStringLiteral(" com Sucesso! Protocolo Averbação: ") + x.ProtocoloAverbacao,
                      clGreen);
            break;
        case trErroAverbacao:
            // Only reached with a code other than 001: the insurance unit reads 001 as registered.
            exibirLog(QString(), clRed);
            gravarRetornoAverbacao(x, cancelamento, id);
            // The number comes from the selection here, not from the answer's NumDoc as in the
            // successful cases.
            exibirLog(QStringLiteral("Averbação Seguro. CTe ") + selecao->FieldByName(QStringLiteral("numero_documento"))->AsString() +
                          QStringLiteral(". Erro: ") + x.CodigoErro + QStringLiteral(" | ") + x.DescCompletaErro,
                      clRed);
            break;
        // A test answer is stored like a real one, because gravarRetornoAverbacao counts it as
        // confirmed.
        case trTeste:
            exibirLog(QString(), clGreen);
            gravarRetornoAverbacao(x, cancelamento, id);
            exibirLog(QStringLiteral("Averbação Seguro. CTe ") + x.NumDoc + QStringLiteral(" Averbado com Sucesso! Protocolo Averbação: ") +
                          x.ProtocoloAverbacao,
                      clGreen);
            break;
        case trNaoUtilizaWebService:
        case trNaoPossuiSeguradora: break;
        }
    }
}

// Stores an answer in one of three ways. Unconfirmed sets the insurance rows back to P. A
// confirmed cancellation sets C and takes the number off an MDF-e. A confirmed registration sets
// A, copies the number to the trip orders and lists it on an MDF-e.
void TF_eDoc::gravarRetornoAverbacao(const TXMLAverbacao& retorno, bool cancelamento, double id_cte) {
    const bool confirmado = retorno.tipoRetorno == trAverbado || retorno.tipoRetorno == trTeste;
    const Variant id = id_cte;
    if (!confirmado) {
        // Only the situation changes. The stored registration XML stays, and with P it is what
        // makes a cancelled CT-e match Q_CtePendenteAverbacaoSeguro, so a failed cancellation is
        // tried again on a later run while the other conditions hold.
        Executa(QStringLiteral("UPDATE KALDO_FIS.CTE_SEGURO SET situacao_averbacao = 'P' WHERE id_cte = :id_cte"),
                {{QStringLiteral("id_cte"), id}});
        return;
    }
    // The result has to read DD/MM/YYYY HH24:MI:SS, since both updates parse it with that mask. An
    // answer without a date takes the database's clock, formatted the same way.
    const QString momento = retorno.DataAverbacao.trimmed().isEmpty()
                                ? VarToStr(Primeiro(QStringLiteral("SELECT to_char(LOCALTIMESTAMP, 'DD/MM/YYYY HH24:MI:SS')"), {}))
                                : retorno.DataAverbacao + QLatin1Char(' ') + retorno.HoraAverbacao;
    // Shared by the cancellation and the registration update, so both statements have to contain
    // all four parameter names.
    const QList<QPair<QString, Variant>> params = {{QStringLiteral("xml"), retorno.XML},
                                                   {QStringLiteral("numero_averbacao"), retorno.ProtocoloAverbacao},
                                                   {QStringLiteral("momento"), momento},
                                                   {QStringLiteral("id_cte"), id}};
    if (cancelamento) {
        Executa(QStringLiteral("UPDATE KALDO_FIS.CTE_SEGURO SET xml_retorno_cancelamento = :xml, numero_averbacao = :numero_averbacao, "
                               "usuario_cancelamento = upper(session_user), "
                               "data_cancelamento = CAST(to_timestamp(:momento, 'DD/MM/YYYY HH24:MI:SS') AS timestamp(0)), "
                               "situacao_averbacao = 'C' WHERE id_cte = :id_cte"),
                params);
        // The MDF-e no longer carries this registration.
        const Variant averbacao = Primeiro(
            QStringLiteral("SELECT a.id_mdfe_seguro_averbacao FROM KALDO_FIS.MDFE_DOCUMENTO d "
                           "JOIN KALDO_FIS.MDFE_SEGURO s ON s.id_mdfe = d.id_mdfe "
                           "JOIN KALDO_FIS.MDFE_SEGURO_AVERBACAO a ON a.id_mdfe_seguro = s.id_mdfe_seguro "
                           "WHERE d.id_cte = :id_cte AND a.numero_averbacao = :numero_averbacao "
                           "ORDER BY a.id_mdfe_seguro_averbacao LIMIT 1"),
            {{QStringLiteral("id_cte"), id}, {QStringLiteral("numero_averbacao"), retorno.ProtocoloAverbacao}});
        // The MDF-e entry is found by the number in this answer. Without a match nothing is
        // deleted, and with several only the one with the lowest id goes.
        if (!VarIsNull(averbacao)) {
            Q_ExcluiAverbacao->ParamByName(QStringLiteral("id_mdfe_seguro_averbacao")).SetValue(averbacao);
            Q_ExcluiAverbacao->ExecSQL();
            DatabaseByName(QStringLiteral("Data_Base"))->CommitPoint();
        }
        return;
    }
    Executa(QStringLiteral("UPDATE KALDO_FIS.CTE_SEGURO SET origem_averbacao = 'A', xml_retorno_averbacao = :xml, "
                           "numero_averbacao = :numero_averbacao, usuario_averbacao = upper(session_user), "
                           "data_averbacao = CAST(to_timestamp(:momento, 'DD/MM/YYYY HH24:MI:SS') AS timestamp(0)), "
                           "situacao_averbacao = 'A' WHERE id_cte = :id_cte"),
            params);
    // The insurer test keeps the number off trip-order rows that belong to an insurer this CT-e
    // does not use.
    Executa(QStringLiteral("UPDATE KALDO_FIS.CTE_VIAGEM_PEDIDO_SEGURO ps SET numero_averbacao = :numero_averbacao "
                           "FROM KALDO_FIS.CTE_VIAGEM_PEDIDO vp "
                           "WHERE vp.id_cte_viagem_pedido = ps.id_cte_viagem_pedido AND vp.id_cte = :id_cte "
                           "AND ps.id_seguradora IN (SELECT cs.id_seguradora FROM KALDO_FIS.CTE_SEGURO cs WHERE cs.id_cte = :id_cte)"),
            {{QStringLiteral("numero_averbacao"), retorno.ProtocoloAverbacao}, {QStringLiteral("id_cte"), id}});
    // The first insurance of an MDF-e carrying the CT-e that does not list the number yet.
    const Variant seguro = Primeiro(
        QStringLiteral("SELECT s.id_mdfe_seguro FROM KALDO_FIS.MDFE_DOCUMENTO d "
                       "JOIN KALDO_FIS.MDFE_SEGURO s ON s.id_mdfe = d.id_mdfe "
                       "WHERE d.id_cte = :id_cte AND NOT EXISTS (SELECT 1 FROM KALDO_FIS.MDFE_SEGURO_AVERBACAO a "
                       "WHERE a.id_mdfe_seguro = s.id_mdfe_seguro AND a.numero_averbacao = :numero_averbacao) "
                       "ORDER BY s.id_mdfe_seguro LIMIT 1"),
        {{QStringLiteral("id_cte"), id}, {QStringLiteral("numero_averbacao"), retorno.ProtocoloAverbacao}});
    // Null when no MDF-e carries the CT-e or every insurance found already lists the number. Each
    // call adds one row at most: with two insurances, the first call fills the one with the lower
    // id, a repeat with the same number fills the other, and a third adds nothing.
    if (!VarIsNull(seguro)) {
        Q_insereAverbacao->ParamByName(QStringLiteral("id_mdfe_seguro")).SetValue(seguro);
        Q_insereAverbacao->ParamByName(QStringLiteral("numero_averbacao")).SetAsString(retorno.ProtocoloAverbacao);
        Q_insereAverbacao->ExecSQL();
        DatabaseByName(QStringLiteral("Data_Base"))->CommitPoint();
    }
}

} // namespace kaldo

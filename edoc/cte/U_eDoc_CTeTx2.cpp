// The tx2 text of one CT-e: the head, its groups in the layout's order and
// the recipients line; the batch header of layouts before 4.00, where the
// finished text is kept, and the checks run before a CT-e is built.
#include "edoc/U_eDoc.h"
#include "edoc/nfe/U_eDoc_NFeComum.h"

#include "core/U_KALDO_Consultas.h"
#include "platform/db/db.h"
#include "platform/ui/ui.h"

namespace kaldo {

using namespace vcl;

namespace {

using nfe::Fecha;

// Opens `q` for one CT-e (bound as an integer) and writes one group per row.
void Grupo(TF_eDoc* f, QStringList& texto, TQuery* q, int id_cte, const QString& grupo) {
    // Closed before the bind so that Open runs the query again with the new id instead of keeping
    // the rows of the CT-e handled before it.
    q->Close();
    q->ParamByName(QStringLiteral("id_cte")).SetAsInteger(id_cte);
    Fecha fecha(q);
    q->Open();
    // A query with no rows leaves texto untouched, so an absent group has no markers at all. Two
    // rows of Comp give incluirComp, the tags, salvarComp, then the same three parts again.
    for (; !q->Eof(); q->Next()) {
        texto << QStringLiteral("incluir") + grupo;
        f->gerarTagsRegistro(texto, q);
        texto << QStringLiteral("salvar") + grupo;
    }
}

// The vehicle and driver rows: the group, or an observation where the row
// carries xCampo_89.
void GrupoOuObservacao(TF_eDoc* f, QStringList& texto, TQuery* q, int id_cte, const QString& grupo) {
    q->Close();
    q->ParamByName(QStringLiteral("id_cte")).SetAsInteger(id_cte);
    Fecha fecha(q);
    q->Open();
    for (; !q->Eof(); q->Next()) {
        // The choice is made for each row, so one CT-e can mix plain groups and observations. Both
        // markers are built from the same g, which keeps the incluir and salvar of a row matched.
        const QString g = q->FieldByName(QStringLiteral("xCampo_89"))->IsNull() ? grupo : QStringLiteral("ObsCont");
        texto << QStringLiteral("incluir") + g;
        f->gerarTagsRegistro(texto, q);
        texto << QStringLiteral("salvar") + g;
    }
}

} // namespace

// Appends to lote without clearing it and returns the batch number. The number is drawn from the
// sequence on every call, also for 4.00, where lote stays as it was. Q_Parametros is read as it
// stands, so it has to be open beforehand.
double TF_eDoc::gerarLoteCTe(QStringList& lote) {
    const double numero = ProximoSequencial(QStringLiteral("KALDO_FIS.SQ_CTE_NUMERO_LOTE"));
    const QString versao = Q_Parametros->FieldByName(QStringLiteral("versao_cte_modal"))->AsString().trimmed();
    // Compared as text after trimming, so "4.00" with stray spaces still counts as 4.00. The cast
    // to an integer keeps idLote in plain digits: QString::number on the double 1234567 would give
    // 1.23457e+06.
    if (versao != QLatin1String("4.00"))
        lote << QStringLiteral("incluirenviCTe") << QStringLiteral("idLote=") + QString::number(static_cast<long long>(numero))
             << QStringLiteral("versao=") + Q_Parametros->FieldByName(QStringLiteral("versao_cte_modal"))->AsString()
             << QStringLiteral("salvarenviCTe");
    return numero;
}

// Needs id_cte and the access key filled in by the caller; replaces cte.CTe and the key. The order
// of the calls below is the order of the groups in the text, so moving one changes the layout.
void TF_eDoc::gerarTx2CTe(TCTe& cte) {
    cte.CTe.clear();
    const int id = cte.id_cte;
    // The hash setting of the CT-e's own company.
    QString hash;
    {
        TQuery q;
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        q.SQL().Add(QStringLiteral("SELECT v.codigo_empresa, v.envia_hash_resp_tecnico FROM KALDO_FIS.V_CTE v WHERE v.id_cte = :id_cte"));
        q.ParamByName(QStringLiteral("id_cte")).SetAsInteger(id);
        q.Open();
        // The hash is computed from the key the caller passed in, because the head query that
        // supplies the final key takes this hash as a parameter and can only open afterwards. With
        // no row, or a setting other than 1, hash stays empty and is bound that way.
        if (!q.IsEmpty() && q.FieldByName(QStringLiteral("envia_hash_resp_tecnico"))->AsInteger() == 1)
            hash = hashCSRTNFe(q.FieldByName(QStringLiteral("codigo_empresa"))->AsFloat(), cte.chave_acesso);
    }
    Q_TagsCTe->Close();
    Q_TagsCTe->ParamByName(QStringLiteral("id_cte")).SetAsFloat(id);
    Q_TagsCTe->ParamByName(QStringLiteral("hashCSRT")).SetAsString(hash);
    Fecha fechaCabecalho(Q_TagsCTe);
    Q_TagsCTe->Open();
    // Drops the first three characters of id_3 and keeps up to 44 after them: a value of 47
    // characters yields its last 44, and one of three or fewer yields an empty key. A head query
    // without rows ends in the same empty key.
    cte.chave_acesso = Q_TagsCTe->IsEmpty() ? QString() : Q_TagsCTe->FieldByName(QStringLiteral("id_3"))->AsString().mid(3, 44);
    // Stops before the first line is added and before gravarTx2CTe, so a CT-e without a key leaves
    // cte.CTe empty and the text stored earlier unchanged.
    if (cte.chave_acesso.trimmed().isEmpty())
        throw Exception(QStringLiteral("Atenção! A Chave de acesso não foi gerada corretamente!"));
    // A reference, so each line added through t lands directly in cte.CTe, which the last two
    // steps then extend and store.
    QStringList& t = cte.CTe;
    t << QStringLiteral("incluirCTe");
    gerarTagsRegistro(t, Q_TagsCTe);
    t << QStringLiteral("salvarCTe");

    // Documents: an NF-e by key, else a note of model 01 or 04.
    {
        Q_TagsCTeInfNFe->Close();
        Q_TagsCTeInfNFe->ParamByName(QStringLiteral("id_cte")).SetAsInteger(id);
        Fecha f(Q_TagsCTeInfNFe);
        Q_TagsCTeInfNFe->Open();
        for (; !Q_TagsCTeInfNFe->Eof(); Q_TagsCTeInfNFe->Next()) {
            // Decided row by row, so electronic and paper notes may alternate within one CT-e.
            const QString g = Q_TagsCTeInfNFe->FieldByName(QStringLiteral("mod_605"))->IsNull() ? QStringLiteral("InfNFe")
                                                                                             : QStringLiteral("InfNF");
            t << QStringLiteral("incluir") + g;
            gerarTagsRegistro(t, Q_TagsCTeInfNFe);
            t << QStringLiteral("salvar") + g;
        }
    }
    Grupo(this, t, Q_TagsCTeInfOutros, id, QStringLiteral("InfOutros"));
    Grupo(this, t, Q_TagsCTeCompPrest, id, QStringLiteral("Comp"));
    Grupo(this, t, Q_TagsCTeCarga, id, QStringLiteral("infQ"));
    Grupo(this, t, Q_TagsCTeSeguro, id, QStringLiteral("seg"));
    // Previous documents: written only when their issuer is known.
    {
        Q_CTeDocAnteeriorEmissor->Close();
        Q_CTeDocAnteeriorEmissor->ParamByName(QStringLiteral("id_cte")).SetAsInteger(id);
        Fecha f(Q_CTeDocAnteeriorEmissor);
        Q_CTeDocAnteeriorEmissor->Open();
        // A single issuer group is opened here, and the document rows are nested inside it by the
        // Grupo call, before salvaremiDocAnt closes it. Without an issuer row the document query
        // is not even opened.
        if (!Q_CTeDocAnteeriorEmissor->IsEmpty()) {
            t << QStringLiteral("incluiremiDocAnt");
            gerarTagsRegistro(t, Q_CTeDocAnteeriorEmissor);
            Grupo(this, t, Q_CteDocAnterior, id, QStringLiteral("idDocAntEle"));
            t << QStringLiteral("salvaremiDocAnt");
        }
    }
    Grupo(this, t, Q_TagsCTeDocMultimodal, id, QStringLiteral("infCTeMultimodal"));
    // Complemented CT-e, each with its own components.
    {
        Q_TagsCTeComplemento->Close();
        Q_TagsCTeComplemento->ParamByName(QStringLiteral("id_cte")).SetAsInteger(id);
        Fecha f(Q_TagsCTeComplemento);
        Q_TagsCTeComplemento->Open();
        for (; !Q_TagsCTeComplemento->Eof(); Q_TagsCTeComplemento->Next()) {
            t << QStringLiteral("incluirinfCTeComp");
            gerarTagsRegistro(t, Q_TagsCTeComplemento);
            // An id of zero or less means there are no components to look up; the group is still
            // written and closed.
            const long long comp = Q_TagsCTeComplemento->FieldByName(QStringLiteral("id_cte_complemento"))->AsInteger();
            if (comp > 0) {
                // Reopened for each complemented CT-e with that row's id. It is a separate query
                // from the outer one, so walking it does not move the outer loop.
                Q_TagsCTeComplementoCompPrest->Close();
                Q_TagsCTeComplementoCompPrest->ParamByName(QStringLiteral("id_cte_complemento")).SetAsInteger(comp);
                Fecha fc(Q_TagsCTeComplementoCompPrest);
                Q_TagsCTeComplementoCompPrest->Open();
                for (; !Q_TagsCTeComplementoCompPrest->Eof(); Q_TagsCTeComplementoCompPrest->Next()) {
                    t << QStringLiteral("incluircompComp");
                    gerarTagsRegistro(t, Q_TagsCTeComplementoCompPrest);
                    t << QStringLiteral("salvarcompComp");
                }
            }
            t << QStringLiteral("salvarinfCTeComp");
        }
    }
    Grupo(this, t, Q_TagsCTeValePedagio, id, QStringLiteral("valePed"));
    GrupoOuObservacao(this, t, Q_TagsCTeVeiculos, id, QStringLiteral("veic"));
    GrupoOuObservacao(this, t, Q_TagsCTeMotoristas, id, QStringLiteral("moto"));
    // Comes after the last group and before gravarTx2CTe, so the recipients line closes the text
    // and is part of the stored copy.
    adicionarEmailsDestinatarioCTe(cte);
    Q_TagsCTe->Close();
    gravarTx2CTe(cte);
}

void TF_eDoc::gravarTx2CTe(const TCTe& cte) {
    try {
        TQuery q;
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        q.SQL().Add(QStringLiteral("UPDATE KALDO_FIS.CTE SET ARQUIVO_TX2 = :tx2 WHERE ID_CTE = :id_cte"));
        // The lines are joined with CR LF between them and none after the last.
        q.ParamByName(QStringLiteral("tx2")).SetAsMemo(cte.CTe.join(QStringLiteral("\r\n")));
        q.ParamByName(QStringLiteral("id_cte")).SetAsInteger(cte.id_cte);
        q.ExecSQL();
    } catch (const EAbort&) {
        // EAbort is itself an Exception, so it has to be caught first; the handler below would
        // otherwise swallow a deliberate abort.
        throw;
    } catch (const Exception&) {
        // The stored copy is a convenience; the send goes on without it.
    }
}

// An empty state passes, so this tells a wrong code from a right one but does not demand that one
// be given. Case is ignored.
bool TF_eDoc::ufValida(const QString& uf) {
    static const QString estados = QStringLiteral("SPMGRJRSSCPRESDFMTMSGOTOBASEALPBPEMARNCEPIPAAMAPFNACRRRO");
    if (uf.isEmpty()) return true;
    const QString u = uf.toUpper();
    // The codes stand end to end, two letters each, so a real one starts at an even position. "PM"
    // is found at 1, across SP and MG, and is not accepted; "MG" is found at 2 and is. The search
    // continues after an odd hit because the same letters may occur again at an even place.
    for (qsizetype i = estados.indexOf(u); i >= 0; i = estados.indexOf(u, i + 1))
        if (i % 2 == 0) return true;
    return false;
}

// Runs through all the checks and logs each failure instead of stopping at the first, so the user
// sees the whole list at once. The result is false as soon as erro has been called.
bool TF_eDoc::validarTagsCTe(const QString& identificacao, double id_cte) {
    bool ok = true;
    auto erro = [&](const QString& texto) {
        // Only the first error is preceded by an empty log entry; ok still being true is what
        // marks it as the first.
        if (ok) exibirLog(QString(), clRed);
        ok = false;
        exibirLog(QStringLiteral("ERRO TAG CTe ") + identificacao + texto, clRed);
    };
    {
        Q_TagsCTeVeiculos->Close();
        Q_TagsCTeVeiculos->ParamByName(QStringLiteral("id_cte")).SetAsFloat(id_cte);
        nfe::Fecha f(Q_TagsCTeVeiculos);
        Q_TagsCTeVeiculos->Open();
        // Logged directly and not through erro, so a CT-e without vehicles does not by itself make
        // the result false.
        if (Q_TagsCTeVeiculos->IsEmpty())
            exibirLog(QStringLiteral("ERRO CTE: ") + identificacao + QStringLiteral(". É necessário informar um veículo."), clBlack);
        for (; !Q_TagsCTeVeiculos->Eof(); Q_TagsCTeVeiculos->Next()) {
            const QString placa = Q_TagsCTeVeiculos->FieldByName(QStringLiteral("placa_334"))->AsString();
            // The limit is on characters, not on the value: 999999 fits, 1000000 does not, and a
            // decimal separator counts too.
            if (Q_TagsCTeVeiculos->FieldByName(QStringLiteral("capKG_336"))->AsString().size() > 6)
                erro(QStringLiteral(".O campo Capacidade (KG) do Veículo ") + placa + QStringLiteral(" ultrapassou 6 caracteres."));
            if (!ufValida(Q_TagsCTeVeiculos->FieldByName(QStringLiteral("uf_342"))->AsString()))
                erro(QStringLiteral(".O campo UF Placa do Veículo ") + placa + QStringLiteral(" está incorreto."));
            if (!ufValida(Q_TagsCTeVeiculos->FieldByName(QStringLiteral("UF_349"))->AsString()))
                erro(QStringLiteral(".O campo UF do Proprietário do Veículo ") + placa + QStringLiteral(" está incorreto."));
        }
    }
    Q_TagsCTe->Close();
    Q_TagsCTe->ParamByName(QStringLiteral("id_cte")).SetAsFloat(id_cte);
    // The checks below read only ICMS fields, so no hash is computed. gerarTx2CTe shares this
    // query and reopens it with the real one.
    Q_TagsCTe->ParamByName(QStringLiteral("hashCSRT")).SetAsString(QString());
    nfe::Fecha f(Q_TagsCTe);
    Q_TagsCTe->Open();
    // vazio treats an empty text as missing, while a value such as 0.00 counts as filled. tem
    // looks for null and decides whether a block of checks applies.
    auto vazio = [&](const char* campo) { return Q_TagsCTe->FieldByName(QLatin1String(campo))->AsString().isEmpty(); };
    auto tem = [&](const char* campo) { return !Q_TagsCTe->FieldByName(QLatin1String(campo))->IsNull(); };
    const QString base = QStringLiteral(".O campo Base de Cálculo ICMS deverá ser preenchido.");
    const QString aliquota = QStringLiteral(".O campo Alíquota ICMS deverá ser preenchido.");
    const QString valor = QStringLiteral(".O campo Valor Imposto ICMS deverá ser preenchido.");
    // The three cst blocks are independent: one whose cst is null is skipped, and its amounts may
    // then be blank without an error.
    if (tem("cst_609")) {
        if (vazio("vBC_610")) erro(base);
        if (vazio("pICMS_611")) erro(aliquota);
        if (vazio("vICMS_612")) erro(valor);
    }
    if (tem("cst_613")) {
        // The reduction is stricter than the other fields: 0.00 is refused just like an empty
        // text.
        const QString red = Q_TagsCTe->FieldByName(QStringLiteral("pRedBC_614"))->AsString();
        if (red.isEmpty() || red == QLatin1String("0.00")) erro(QStringLiteral(".O campo Alíquota Redução ICMS deverá ser preenchido."));
        if (vazio("vBC_615")) erro(base);
        if (vazio("pICMS_616")) erro(aliquota);
        if (vazio("vICMS_617")) erro(valor);
    }
    if (tem("cst_619")) {
        if (vazio("vBCSTRet_620")) erro(base);
        if (vazio("vICMSSTRet_621")) erro(valor);
        if (vazio("pICMSSTRet_622")) erro(aliquota);
    }
    return ok;
}

void TF_eDoc::adicionarEmailsDestinatarioCTe(TCTe& cte) {
    Q_EnvEmail->Close();
    Q_EnvEmail->ParamByName(QStringLiteral("id_cte")).SetAsInteger(cte.id_cte);
    nfe::Fecha f(Q_EnvEmail);
    Q_EnvEmail->Open();
    QString destinatarios;
    for (; !Q_EnvEmail->Eof(); Q_EnvEmail->Next()) {
        const QString email = Q_EnvEmail->FieldByName(QStringLiteral("EMAIL"))->AsString();
        // A blank address does not stop the run; the entity is logged for the user to complete,
        // and the remaining rows are still read.
        if (!email.trimmed().isEmpty()) {
            destinatarios = destinatarios.isEmpty() ? email : destinatarios.trimmed() + QLatin1Char(',') + email;
        } else {
            const QString entidade = Q_EnvEmail->FieldByName(QStringLiteral("ENTIDADE"))->AsString();
            exibirLog(QStringLiteral("Email não enviado ao ") + entidade, clRed);
            exibirLog(QStringLiteral("Informe o email do tipo Faturamento no cadastro de Entidade - Aba \"Email\""), clRed);
            exibirLog(entidade + QStringLiteral(": ") + Q_EnvEmail->FieldByName(QStringLiteral("ID_ENTIDADE"))->AsString() +
                          QStringLiteral(" - ") + Q_EnvEmail->FieldByName(QStringLiteral("NOME"))->AsString(),
                      clRed);
        }
    }
    // Written once even when no address was found, so the text has this line with an empty list.
    cte.CTe << LinhaTx2(QStringLiteral("emaildestinatario"), destinatarios);
}

} // namespace kaldo

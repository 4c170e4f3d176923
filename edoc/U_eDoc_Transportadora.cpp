// The carriers' notices of a load list's notes: one queued e-mail per load
// list, carrier address and ten notes, from the carrier's template.
#include "edoc/U_eDoc.h"

#include "core/U_KALDO_Consultas.h"
#include "core/U_KALDO_SQL.h"
#include "platform/db/db.h"
#include "platform/sys/Formats.h"

namespace kaldo {

using namespace vcl;

namespace {

// The field name goes through Latin-1, so it must be plain ASCII or Latin-1 text. The value comes
// from the row the dataset stands on, so moving the cursor changes what the same call returns.
QString Texto(TDataSet* q, const char* nome) { return q->FieldByName(QString::fromLatin1(nome))->AsString(); }

// Every occurrence of `marca`, in any letter case.
QString Troca(QString texto, const char* marca, const QString& valor) {
    // QString::replace changes its own string, but `texto` is a by-value copy, so the caller's
    // template stays intact and can be filled again.
    return texto.replace(QString::fromLatin1(marca), valor, Qt::CaseInsensitive);
}

} // namespace

// Works in two passes: the first collects the authorised notes into key 15, the second walks
// Q_Transportadora and cuts it into messages. A message ends when SEQUENCIAL_ROMANEIO changes from
// one row to the next, so the rows of a load list must stand together. The method moves the cursor
// of `notas` and does not restore it.
void TF_eDoc::EnviarEmailTransportadora(TQuery* notas) {
    // Key 15 is emptied first, so ids left by an earlier use do not mix with this run's notes.
    LimpaClausulaIn(15);
    QList<Variant> autorizadas;
    for (notas->First(); !notas->Eof(); notas->Next())
        if (Texto(notas, "situacao") == QLatin1String("A"))
            autorizadas << Variant(notas->FieldByName(QStringLiteral("id_nota_fiscal"))->AsFloat());
    InsereClausulaIn(15, autorizadas);
    // Close before Open makes the query run again after key 15 was refilled; opening an open
    // dataset would keep the old rows.
    Q_Transportadora->Close();
    Q_Transportadora->Open();
    if (Q_Transportadora->IsEmpty()) return;
    exibirLog(QStringLiteral("Enviando e-mail para Transportadora ..."), clBlack);
    // The input stands past its last row: chave and codigo_empresa of every
    // queued row are those of that row.
    const QString chave = Texto(notas, "ID_NOTA_FISCAL");
    const double empresa = notas->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->AsFloat();
    // `romaneio` is also the state of the loop: 0 means the next row starts a new message. Any
    // other value is the load list of the message being built.
    double romaneio = 0, transportadora = 0;
    int contador = 0;
    QString assunto, mensagem, lista;
    const QString quebra = QStringLiteral("\r\n");
    TQuery* t = Q_Transportadora;
    t->First();
    while (!t->Eof()) {
        // Runs on the first row of each message, not only of each load list. A list of 23 notes
        // loads the template and the addresses three times, at its rows 1, 11 and 21.
        if (romaneio == 0) {
            qryAutoTexto->Close();
            qryAutoTexto->ParamByName(QStringLiteral("ID_AUTO_TEXTO")).SetAsFloat(t->FieldByName(QStringLiteral("ID_AUTO_TEXTO"))->AsFloat());
            qryAutoTexto->Open();
            Q_DadosEmailTransp->Close();
            Q_DadosEmailTransp->ParamByName(QStringLiteral("codigo_empresa")).SetAsFloat(empresa);
            Q_DadosEmailTransp->ParamByName(QStringLiteral("sequencial_transportadora"))
                .SetAsFloat(t->FieldByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA"))->AsFloat());
            Q_DadosEmailTransp->Open();
            // The markers are filled from the current row of `t` and from Q_DadosEmailTransp, so
            // this must run after that query opens and before t->Next(). The marker
            // <lista_dados_notas> is left for later, because the list is not complete yet.
            auto marcas = [&](QString s) {
                s = Troca(s, "<placa_veiculo>", Texto(t, "PLACA_VEICULO"));
                s = Troca(s, "<sequencial_romaneio>", Texto(t, "SEQUENCIAL_ROMANEIO"));
                s = Troca(s, "<razao_social_empresa>", Texto(Q_DadosEmailTransp, "RAZAO_SOCIAL"));
                return Troca(s, "<razao_social_transportadora>", Texto(t, "RAZAO_SOCIAL"));
            };
            assunto = marcas(Texto(qryAutoTexto, "ASSUNTO"));
            mensagem = marcas(Texto(qryAutoTexto, "MENSAGEM"));
        }
        // A null date is tested apart and printed as blank; formatting it would print a date the
        // note does not have.
        const TField* emissao = t->FieldByName(QStringLiteral("DATA_EMISSAO"));
        lista += QStringLiteral("     Pedido: ") + Texto(t, "SEQUENCIAL_PEDIDO") + quebra + QStringLiteral("     Nota: ") +
                 Texto(t, "NOTA_SAIDA") + quebra + QStringLiteral("     Data: ") +
                 (emissao->IsNull() ? QString() : FormatDateTime(QStringLiteral("dd/mm/yyyy"), emissao->AsDateTime())) +
                 quebra + QStringLiteral("     Chave de Acesso: ") + Texto(t, "CHAVE_ACESSO") + quebra +
                 QStringLiteral("     Peso Bruto: ") + Texto(t, "PESO_BRUTO") + QStringLiteral(" Kg ") + quebra +
                 QStringLiteral("     Valor Total: R$ ") + Texto(t, "VALOR_TOTAL") + quebra + quebra;
        // Kept before t->Next(), because the comparison below and the log lines need the values of
        // the row just added, not of the next one.
        romaneio = t->FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->AsFloat();
        transportadora = t->FieldByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA"))->AsFloat();
        ++contador;
        t->Next();
        // Eof is tested first, so the last row closes its message without comparing a field past
        // the end.
        const bool outro = t->Eof() || t->FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->AsFloat() != romaneio;
        // A message closes at ten notes or at the end of its load list. With 23 notes the messages
        // hold 10, 10 and 3; with exactly 10 there is a single one, because the next row already
        // belongs to another list or there is none.
        if (!outro && contador <= 9) continue;
        // Added only when the same load list goes on in a further message, so the last message of
        // a list does not carry it.
        if (!outro) lista += QStringLiteral("CONTINUE...");
        contador = 0;
        const QString texto = Troca(mensagem, "<lista_dados_notas>", lista);
        // A missing template or address drops this message with a log line, and the loop goes on
        // with the next. The check is made per message, so a long load list can log the same line
        // several times.
        if (qryAutoTexto->IsEmpty()) {
            exibirLog(QStringLiteral("Texto de E-mail da Transportadora (") + FloatToStr(transportadora) +
                          QStringLiteral(") não configurado!"),
                      clBlack);
        } else if (Q_DadosEmailTransp->IsEmpty()) {
            exibirLog(QStringLiteral("Nenhum e-mail da Transportadora (") + FloatToStr(transportadora) +
                          QStringLiteral(") configurado!"),
                      clBlack);
        } else {
            // Becomes true when at least one address was queued, so the success line is logged
            // once per message, even if other addresses failed.
            bool enviado = false;
            for (Q_DadosEmailTransp->First(); !Q_DadosEmailTransp->Eof(); Q_DadosEmailTransp->Next()) {
                // Only the insert is guarded: a sequence that fails goes to the caller.
                const double id = ProximoSequencial(QStringLiteral("KALDO.SQ_NOTIFICACAO"));
                // A failed insert is logged and the next address is still tried. EAbort must be
                // caught before Exception, its base class, and goes on to the caller, ending the
                // whole run.
                try {
                    TQuery q;
                    q.SetDatabaseName(QStringLiteral("Data_Base"));
                    q.SetName(QStringLiteral("Q_InserirNotificacao"));
                    q.SQL().SetText(QStringLiteral(R"(INSERT INTO KALDO.NOTIFICACAO
  (ID_NOTIFICACAO, ID_PROCESSO_NOTIFICACAO, DATA_CRIACAO, USUARIO_CRIACAO, TIPO, REMETENTE, DESTINATARIO, ASSUNTO,
   MENSAGEM, ENVIADO, TABELA, CHAVE, CODIGO_EMPRESA)
VALUES
  (:ID_NOTIFICACAO, :ID_PROCESSO_NOTIFICACAO, CURRENT_DATE, TRIM(SESSION_USER), :TIPO, :REMETENTE, :DESTINATARIO,
   :ASSUNTO, :MENSAGEM, 0, :TABELA, :CHAVE, :CODIGO_EMPRESA))"));
                    q.ParamByName(QStringLiteral("ID_NOTIFICACAO")).SetAsFloat(id);
                    q.ParamByName(QStringLiteral("ID_PROCESSO_NOTIFICACAO"))
                        .SetAsFloat(qryAutoTexto->FieldByName(QStringLiteral("ID_PROCESSO_NOTIFICACAO"))->AsFloat());
                    q.ParamByName(QStringLiteral("TIPO")).SetAsString(QStringLiteral("E"));
                    q.ParamByName(QStringLiteral("REMETENTE")).SetAsString(Texto(Q_DadosEmailTransp, "REMETENTE"));
                    q.ParamByName(QStringLiteral("DESTINATARIO")).SetAsString(Texto(Q_DadosEmailTransp, "DESTINO"));
                    q.ParamByName(QStringLiteral("ASSUNTO")).SetAsString(assunto);
                    q.ParamByName(QStringLiteral("MENSAGEM")).SetAsString(texto);
                    q.ParamByName(QStringLiteral("TABELA")).SetAsString(QStringLiteral("KALDO_NFE.NOTA_FISCAL"));
                    q.ParamByName(QStringLiteral("CHAVE")).SetAsString(chave);
                    q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(empresa);
                    q.ExecSQL();
                    // The block's COMMIT: each queued row stays, whatever fails later.
                    DatabaseByName(QStringLiteral("Data_Base"))->CommitPoint();
                    // Set only after the commit, so a row that was inserted but not committed does
                    // not count as queued.
                    enviado = true;
                } catch (const EAbort&) {
                    throw;
                } catch (const Exception&) {
                    exibirLog(QStringLiteral("Erro ao enviar email. Verifique os dados do Remetente e/ou Destinatário"), clBlack);
                }
            }
            if (enviado)
                exibirLog(QStringLiteral("E-mail do Romaneio (") + FloatToStr(romaneio) +
                              QStringLiteral(") enviado para Transportadora (") + FloatToStr(transportadora) +
                              QStringLiteral(")."),
                          clBlack);
        }
        // Both resets are needed: 0 makes the next row reload template and addresses, and the
        // cleared list keeps these notes out of the next message.
        romaneio = 0;
        lista.clear();
    }
    exibirLog(QStringLiteral("Envio de email para Transportadora finalizado."), clBlack);
}

} // namespace kaldo

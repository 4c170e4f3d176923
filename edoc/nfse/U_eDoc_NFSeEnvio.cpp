// NFS-e at the document server: the batch send with the manual-key dialog
// per handle line, the resolve, the four consultations and their reading,
// the situation write-back, the discard of a server record and the e-mail.
#include "edoc/U_eDoc.h"

#include "core/U_Base64.h"
#include "core/U_KALDO.h"
#include "edoc/dialogs/U_eDocSetaChaveNFSe.h"
#include "platform/db/db.h"
#include "platform/net/net.h"
#include "platform/ui/ui.h"

namespace kaldo {

using namespace vcl;

namespace {

// The fields every NFS-e consultation asks for, in the order the reply gives them.
const char* kCamposNFSe = "nprotocolo,idintegracao,motivo,situacao,envemail,email,dtCancelamento,dtAutorizacao,nrps,serie,nprotcanc";
// Ends in "Campos=", so the field list has to follow it directly, with the view and the filter
// appended after that.
const char* kConsultaNFSe = "/DorivezOZUZud/nfse/consulta?Campos=";

// Ids are held as doubles. With 15 significant digits 1234567 prints as "1234567", while the
// default precision of 6 would give "1.23457e+06", which matches no record in a filter.
QString Numero(double v) { return QString::number(v, 'g', 15); }

// The first line of a reply (a consultation answers one record).
QString PrimeiraLinha(const QString& resposta) {
    const QStringList l = LinhasResposta(resposta);
    // An empty reply becomes an empty line here, which lerRetornoNFSe then refuses as having too
    // few fields.
    return l.isEmpty() ? QString() : l.first();
}

// The text between `inicio` and the next ")" (empty without `inicio`).
QString Entre(const QString& linha, const QString& inicio) {
    // The case of the marker is ignored, so "RPS(123)" and "rps(123)" both give "123".
    const qsizetype p = linha.indexOf(inicio, 0, Qt::CaseInsensitive);
    if (p < 0) return QString();
    const qsizetype a = p + inicio.size();
    const qsizetype f = linha.indexOf(QLatin1Char(')'), a);
    // Without a closing parenthesis the rest of the line is taken.
    return f < 0 ? linha.mid(a) : linha.mid(a, f - a);
}

} // namespace

// ---------------------------------------------------------------- consultations

QString TF_eDoc::consultarNFSePorHandle(const QString& handle) {
    return requisitarGet(QLatin1String(kConsultaNFSe) + QLatin1String(kCamposNFSe) +
                         QStringLiteral("&visao=TspdNFSe&Filtro=handle=") + handle);
}

// The integration id is the invoice's id_nota_fiscal as printed by Numero, so it must be formatted
// the same way wherever it is sent.
QString TF_eDoc::consultarNFSePorIntegracao(const QString& id) {
    return requisitarGet(QLatin1String(kConsultaNFSe) + QLatin1String(kCamposNFSe) +
                         QStringLiteral("&visao=TspdNFSe&Filtro=idintegracao=") + id);
}

// Finds a record by issuer, RPS number and series, for when no handle or integration id leads to
// it. The plus signs stand for spaces in the query string, so the filter reads "cnpj=... and
// nrps=... and serie=...".
QString TF_eDoc::consultarNFSePorRps(const QString& cnpj, const QString& numero, const QString& serie) {
    return requisitarGet(QLatin1String(kConsultaNFSe) + QLatin1String(kCamposNFSe) + QStringLiteral("&Visao=TspdNFSe&Filtro=cnpj=") +
                         cnpj + QStringLiteral("+and+nrps=") + numero + QStringLiteral("+and+serie=") + serie);
}

// Takes the number and the series out of the server's "already exists" message: "rps(123)" and
// "série(1)" lead to a consultation for nrps=123 and serie=1. The CNPJ is not read from the
// message but from the current row of Q_Parametros, which must be open.
QString TF_eDoc::consultarNFSeExistente(const QString& linha) {
    const QString numero = Entre(linha, QStringLiteral("rps("));
    const QString serie = Entre(linha, QStringLiteral("série("));
    return consultarNFSePorRps(Q_Parametros->FieldByName(QStringLiteral("cnpj"))->AsString(), numero, serie);
}

// A text test on the whole reply, in upper case: the word NENHUM anywhere means no record.
// Anything else counts as found, an empty reply included, so callers still validate and parse what
// they got.
bool TF_eDoc::NFSeEncontrada(const QString& retorno) { return !retorno.toUpper().contains(QLatin1String("NENHUM")); }

// Turns a local invoice id into the server's handle, which the discard and the e-mail requests
// need. It asks for the single field handle with a limit of one record, so the whole trimmed reply
// is the handle. A missing record raises an exception instead of returning an empty handle.
QString TF_eDoc::buscarHandleNFSe(double id_nota) {
    const QString cnpj = Q_Parametros->FieldByName(QStringLiteral("cnpj"))->AsString();
    const QString retorno = requisitarGet(QStringLiteral("/DorivezOZUZud/nfse/consulta?limite=1&Campos=handle&Visao=TspdNFSe&Filtro=cnpj=") +
                                          cnpj + QStringLiteral("+and+idintegracao=") + Numero(id_nota));
    if (retorno.toUpper().contains(QLatin1String("NENHUM")))
        throw Exception(QStringLiteral("NFSe não encontrada no Manager e-Doc! CNPJ ") + cnpj +
                        QStringLiteral("Código Integração: ") + Numero(id_nota));
    return retorno.trimmed();
}

// ---------------------------------------------------------------- reading and applying a reply

void TF_eDoc::lerRetornoNFSe(const QString& linha, TRetornoManager& retorno) {
    // Read by the fields asked for: the NFS-e list has no status code where
    // the shared reader expects one, so the line is laid out as that reader's.
    const QStringList nomes = QString::fromLatin1(kCamposNFSe).split(QLatin1Char(','));
    // Cuts the line into the 11 fields of kCamposNFSe, one per pass, with resto holding what is
    // still unread.
    QStringList campos;
    QString resto = linha;
    for (int i = 0; i < nomes.size(); ++i) {
        // The last field is never searched for a delimiter, so any further delimiter stays inside
        // it. An empty delimiter setting counts as not found, since indexOf would otherwise match
        // at position 0.
        const qsizetype p = delimitador.isEmpty() || i == nomes.size() - 1 ? -1 : resto.indexOf(delimitador);
        if (p < 0) {
            // No delimiter after field i means field i+1 is missing. Only the last one, nprotcanc,
            // may be absent: a line with three fields stops at i = 2 (motivo) and the message
            // names situacao, while one that ends at serie (i = 9) is accepted.
            if (i < nomes.size() - 2)
                throw Exception(QStringLiteral("Atenção! O Manager eDoc encontrou problemas com este documento! Verifique! \r") +
                                QStringLiteral("A linha de retorno tem menos campos que os solicitados (falta o campo %1).")
                                    .arg(nomes[i + 1]));
            campos << resto;
            // Emptying the rest makes the next pass add an empty nprotcanc instead of repeating
            // serie.
            resto.clear();
            continue;
        }
        campos << resto.left(p);
        resto.remove(0, p + delimitador.size());
    }
    while (campos.size() < nomes.size()) campos << QString();
    QStringList posicional = campos;
    // The blank goes in at index 2 as the status code, which moves motivo to 3 and situacao to 4,
    // giving 12 positions. A change to the order of kCamposNFSe has to be matched here, because
    // the shared reader works by position.
    posicional.insert(2, QString());
    lerRetornoConsulta(posicional.join(delimitador), retorno, 0);
    // The shared reader was given the rebuilt line with the extra blank, so the server's own line
    // is put back for display and logging.
    retorno.retorno_completo = linha;
    // For an NFS-e the key position carries the integration id, which is the local invoice id.
    // Text that is not a number converts to 0, and resolverLoteNFSe replaces a 0 with the id of
    // its current row.
    if (!retorno.chaveAcesso.isEmpty()) retorno.id_documento = retorno.chaveAcesso.toDouble();
    const QString s = retorno.situacao.toUpper();
    // Both words mean the record exists on the server without an outcome. They are mapped to "D",
    // which sends tratarSituacaoNFSe into the discard branch. Other situations pass unchanged.
    if (s == QLatin1String("REGISTRADA") || s == QLatin1String("PENDENTE")) retorno.situacao = QStringLiteral("D");
    if (retorno.descricaoRetorno.isEmpty()) retorno.descricaoRetorno = retorno.descricaoSituacao;
}

// Writes the server's situation to the local invoice, using the NF-e setters. It expects the
// one-letter codes left by lerRetornoNFSe; a value outside A, G, C, P and D changes nothing. Every
// branch depends on id_documento, or on the whole record, being filled in first.
void TF_eDoc::tratarSituacaoNFSe(TRetornoManager& retorno) {
    const QString& s = retorno.situacao;
    if (s == QLatin1String("A")) setarSituacaoNFeAutorizada(retorno);
    else if (s == QLatin1String("G")) denegarNFe(retorno.id_documento);
    else if (s == QLatin1String("C"))
        setarSituacaoNFeCancelada(retorno.chaveAcesso, retorno.protocoloCancelamento, retorno.dataCancelamento,
                                  retorno.id_documento);
    else if (s == QLatin1String("P")) setarSituacaoNFeProcessamento(retorno.id_documento);
    else if (s == QLatin1String("D")) {
        // The discard comes first: if it throws, the invoice is not put back to editing while the
        // server still holds its record.
        descartarNFSe(retorno.id_documento);
        setarSituacaoNFeDigitacao(retorno.id_documento);
    }
}

// Removes the server's record of an invoice so that it can be sent again. The handle is looked up
// first, so an invoice the server doesn't know ends in an exception, not in a silent success.
void TF_eDoc::descartarNFSe(double id_nota) {
    try {
        const QString handle = buscarHandleNFSe(id_nota);
        const QString r = requisitarPost(QStringLiteral("/DorivezOZUZud/nfse/descarta"),
                                         {{QStringLiteral("NomeCidade"), CodificaBase64(QStringLiteral("Tormali"))},
                                          {QStringLiteral("handle"), CodificaBase64(handle)}});
        validaException(r);
    } catch (const EAbort&) {
        // EAbort descends from Exception, so it must be caught first; otherwise a silent abort
        // would be wrapped and shown as an error message.
        throw;
    } catch (const Exception& e) {
        throw Exception(QStringLiteral("Problemas ao descartar NFse do Manager e-Doc!") + e.Message());
    }
}

// ---------------------------------------------------------------- send

void TF_eDoc::transmitirNFSe(TQuery* selecao) {
    // A refused selection returns before the log is cleared or any status is touched.
    if (!verificarSelecaoEnvio(QStringLiteral("E"))) return;
    try {
        if (!selecao->IsEmpty()) atualizarStatusNFSe();
        RichProgresso->Lines()->Clear();
        enviarLoteNFSe(selecao);
        exibirLog(QString(), clBlack);
        // Runs after the batch because the situations it depends on are written while the reply is
        // being read. An exception that leaves enviarLoteNFSe skips both this and the reselection.
        gerarBoletosAposAutorizacao(selecao);
        reselecionarDocumentos(selecao);
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& e) {
        // The error ends here in the log, so the caller sees a normal return.
        exibirLog(e.Message(), clRed);
    }
}

// Works in two passes: the first builds one text from all selected invoices, the second reads the
// server's reply line by line. Errors in the first pass leave the method before anything is
// posted; in the second each line has its own handler, so one bad line doesn't stop the rest.
void TF_eDoc::enviarLoteNFSe(TQuery* selecao) {
    exibirLog(QStringLiteral("Montando lote de envio NFSe..."), clBlack);
    // The text opens with header lines for format, standard and city, followed by the RPS text of
    // each invoice. The standard is sent only when tormaliNFSe() is false.
    QStringList texto{QStringLiteral("formato=tx2")};
    if (!tormaliNFSe()) texto << QStringLiteral("padrao=TecnoNFSe");
    texto << QStringLiteral("nomecidade=") + cidadeNFSe();
    for (selecao->First(); !selecao->Eof(); selecao->Next()) {
        TNFe rps;
        rps.id_nota = selecao->FieldByName(QStringLiteral("id_nota_fiscal"))->AsFloat();
        // The invoice is marked as in processing before its text is built, and the reply pass
        // later replaces that with the situation the server reports.
        setarSituacaoNFeProcessamento(rps.id_nota);
        atualizarNumeracaoNota(selecao);
        gerarNFSe(rps);
        texto << rps.NFe;
        exibirLog(QStringLiteral("NFSe ") + selecao->FieldByName(QStringLiteral("numero_documento"))->AsString() +
                      QStringLiteral(" adicionada ao lote."),
                  clBlack);
    }
    exibirLog(QStringLiteral("Enviando Lote...aguardando retorno..."), clBlack);
    // All invoices go in a single post, with the lines joined by CRLF before the Base64 encoding.
    const QString resposta = requisitarPost(QStringLiteral("/DorivezOZUZud/nfse/envia"),
                                            {{QStringLiteral("arquivo"), CodificaBase64(texto.join(QStringLiteral("\r\n")))}});
    for (const QString& original : LinhasResposta(resposta)) {
        QString linha = original;
        // An "already exists" line is exempt from the end-of-reply test below, wherever its first
        // delimiter stands.
        if (!linha.toUpper().contains(QLatin1String("ESPDMANNFSEJAEXISTE"))) {
            const qsizetype p = delimitador.isEmpty() ? -1 : linha.indexOf(delimitador);
            // A line opening with the delimiter ends the reply.
            if (p == 0) break;
        }
        try {
            // This error is not a failure: the record is on the server, so its current state is
            // consulted and handled like that of a fresh send.
            if (linha.toUpper().contains(QLatin1String("ESPDMANNFSEJAEXISTE"))) {
                linha = consultarNFSeExistente(linha);
            } else {
                const qsizetype p = delimitador.isEmpty() ? -1 : linha.indexOf(delimitador);
                // The handle is the text before the first delimiter, or the whole line if there is
                // none.
                const QString handle = p < 0 ? linha : linha.left(p);
                // Checked before the dialog opens, so an error line goes to the log without asking
                // the user for a key.
                validaException(linha);
                {
                    auto* chave = CreateForm<TF_eDocSetaChaveNFSe>(this);
                    // Deletes the form on every way out of the block, also when showing it throws.
                    struct Libera {
                        TF_eDocSetaChaveNFSe* f;
                        ~Libera() { delete f; }
                    } libera{chave};
                    chave->edNFSe->SetText(selecao->FieldByName(QStringLiteral("numero_documento"))->AsString());
                    // Modal, so the loop waits here and the resolve is posted only after the
                    // dialog has closed.
                    chave->ShowModal();
                }
                requisitarPost(QStringLiteral("/DorivezOZUZud/nfse/resolve"),
                               {{QStringLiteral("NomeCidade"), QStringLiteral("TormaliSP")},
                                {QStringLiteral("Handle"), handle}});
                // The situation is taken from this consultation, not from the reply to the
                // resolve.
                linha = consultarNFSePorHandle(handle);
            }
            // Covers both routes: from here on linha holds a consultation reply, no longer the
            // line of the send.
            validaException(linha);
            TRetornoManager retorno;
            lerRetornoNFSe(PrimeiraLinha(linha), retorno);
            tratarSituacaoNFSe(retorno);
            exibirRetornoDocumento(retorno, QStringLiteral("NFS-e"));
        } catch (const EAbort&) {
            throw;
        } catch (const Exception& e) {
            exibirLog(e.Message(), clRed);
            reselecionarDocumentos(selecao);
        }
    }
}

// ---------------------------------------------------------------- resolve

void TF_eDoc::resolverNFSe(TQuery* selecao) {
    // Same frame as transmitirNFSe, but with the check for "R" and without the bank slips.
    if (!verificarSelecaoEnvio(QStringLiteral("R"))) return;
    try {
        if (!selecao->IsEmpty()) atualizarStatusNFSe();
        RichProgresso->Lines()->Clear();
        resolverLoteNFSe(selecao);
        exibirLog(QString(), clBlack);
        reselecionarDocumentos(selecao);
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& e) {
        exibirLog(e.Message(), clRed);
    }
}

// Brings the local situation of each selected invoice in line with the server's. It tries the
// integration id, then the RPS number and series, and applies whatever record turns up. Failures
// are logged per invoice and the loop goes on; only EAbort ends it.
void TF_eDoc::resolverLoteNFSe(TQuery* selecao) {
    exibirLog(QStringLiteral("Resolvendo..."), clBlack);
    for (selecao->First(); !selecao->Eof(); selecao->Next()) {
        try {
            const double id = selecao->FieldByName(QStringLiteral("id_nota_fiscal"))->AsFloat();
            const QString numero = selecao->FieldByName(QStringLiteral("numero_documento"))->AsString();
            exibirLog(QStringLiteral("NFSe ") + numero, clBlack);
            exibirLog(QStringLiteral("Consultando primeira tentativa..."), clBlack);
            QString retorno = consultarNFSePorIntegracao(Numero(id));
            validaException(retorno);
            if (!NFSeEncontrada(retorno)) {
                exibirLog(QStringLiteral("  NFSe não localizada..."), clBlack);
                exibirLog(QStringLiteral("Consultando segunda tentativa......"), clBlack);
                retorno = consultarNFSePorRps(Q_Parametros->FieldByName(QStringLiteral("cnpj"))->AsString(), numero,
                                              selecao->FieldByName(QStringLiteral("serie"))->AsString());
                validaException(retorno);
            }
            // Tests whichever reply came last, so a record found at the first attempt skips the
            // second and is handled by the same code.
            if (NFSeEncontrada(retorno)) {
                exibirLog(QStringLiteral("Resolvendo NFSe..."), clBlack);
                TRetornoManager r;
                lerRetornoNFSe(PrimeiraLinha(retorno), r);
                // A record without an integration id is still this invoice's.
                if (r.id_documento == 0) r.id_documento = id;
                tratarSituacaoNFSe(r);
                exibirRetornoDocumento(r, QStringLiteral("NFS-e"));
            } else {
                // Neither attempt found a record, so there is nothing to discard on the server;
                // the invoice only goes back to editing and can be sent again.
                setarSituacaoNFeDigitacao(id);
                exibirLog(QStringLiteral("  NFSe não localizada, envie-a novamente..."), clBlack);
            }
        } catch (const EAbort&) {
            throw;
        } catch (const Exception& e) {
            exibirLog(e.Message(), clRed);
            reselecionarDocumentos(selecao);
        }
    }
}

// ---------------------------------------------------------------- e-mail

void TF_eDoc::enviarEmailNFSe(int id_nota, const QString& nome_dest, const QString& numero_documento, double id_entidade) {
    // Errors are logged inside this method and not passed on, so the loops that call it carry on
    // with the next invoice. Only EAbort gets through.
    try {
        const QString assunto = QStringLiteral("Envio de Nota de Serviço Eletronica - ") + numero_documento;
        const QString corpo =
            QStringLiteral("Segue em anexo o XML e o PDF da Nota de Servico Eletronica, numero documento: ") + numero_documento;
        exibirLog(QStringLiteral("Configurando envio de email..."), clBlack);
        exibirLog(QStringLiteral("Carregando parâmetros..."), clBlack);
        Q_email->Close();
        // The query is closed before the parameter is set, so that Open reads the addresses of
        // this recipient and not those of the previous one.
        Q_email->ParamByName(QStringLiteral("id_entidade")).SetAsFloat(id_entidade);
        Q_email->Open();
        // Only a notice: with no rows the loop below does not run and nothing is sent.
        if (Q_email->IsEmpty())
            exibirLog(QStringLiteral("Não existe email cadastrado para destinatário: ") + nome_dest + QStringLiteral(", nota :") +
                          numero_documento,
                      clRed);
        // One request per registered address, each with its own handle lookup; an error at one
        // address skips the remaining ones of this invoice.
        for (Q_email->First(); !Q_email->Eof(); Q_email->Next()) {
            const QStringList linhas = {
                QStringLiteral("EmailTomador=") + Q_email->FieldByName(QStringLiteral("email"))->AsString(),
                QStringLiteral("Handle=") + buscarHandleNFSe(id_nota),
                QStringLiteral("CNPJ=") + Q_Parametros->FieldByName(QStringLiteral("cnpj"))->AsString(),
                QStringLiteral("NomeCidade=") + cidadeNFSe(),
                QStringLiteral("Assunto=") + assunto,
                QStringLiteral("Texto=") + corpo};
            exibirLog(QStringLiteral("Enviando email..."), clBlack);
            // The lines travel as one Base64 body, not as form fields.
            const QString r = requisitarPostTexto(QStringLiteral("/DorivezOZUZud/nfse/email"),
                                                  CodificaBase64(linhas.join(QStringLiteral("\r\n"))));
            exibirLog(QStringLiteral("Recuperando retorno..."), clBlack);
            validaException(r);
            // Strips the success mark for the log: "OK,enviado" is shown as "enviado".
            exibirLog(QString(r).replace(QStringLiteral("OK,"), QString()) + QStringLiteral("! Nota: ") + numero_documento +
                          QStringLiteral(" ! Destinatário :") + nome_dest,
                      clGreen);
        }
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& e) {
        habilitarBotoes(true, true);
        exibirLog(e.Message(), clRed);
    }
}

// Lets the resend go on only if every row is authorized (A) or cancelled (C). It walks from the
// current row, so the query must arrive on its first one, and leaves it at the end, so the caller
// has to go back with First.
void TF_eDoc::verificaSelecaoReenviarEmailNFSe(TQuery* query) {
    int linhas = 0;
    QStringList recusadas;
    for (; !query->Eof(); query->Next()) {
        ++linhas;
        const QString s = query->FieldByName(QStringLiteral("situacao"))->AsString();
        if (s != QLatin1String("A") && s != QLatin1String("C"))
            recusadas << query->FieldByName(QStringLiteral("numero_documento"))->AsString();
    }
    // Refused numbers are gathered over the whole selection first, so that one message names them
    // all.
    if (!recusadas.isEmpty()) {
        MessageDlg(QStringLiteral("Para a(s) NFSe(s) ") + recusadas.join(QLatin1Char(',')) +
                       QStringLiteral(" selecionada(s) não é permitido envio de email! Somente é permitido enviar e-mail de "
                                      "NFSes Autorizadas ou Canceladas! "),
                   mtWarning, mbOKOnly);
        // Abort raises EAbort, so a single refused invoice stops the resend for the whole
        // selection.
        Abort();
    }
    if (linhas == 0) {
        MessageDlg(QStringLiteral("Atenção! Selecione uma NFS-e para prosseguir! "), mtWarning, mbOKOnly);
        Abort();
    }
}

void TF_eDoc::gerenciaReenvioemailsNFSe(TQuery* query) {
    // The destructor enables the buttons again on every exit: after the loop, on a "No", and when
    // the check above the question aborts.
    struct Reabilita {
        TF_eDoc* f;
        ~Reabilita() { f->habilitarBotoes(true, false); }
    } reabilita{this};
    verificaSelecaoReenviarEmailNFSe(query);
    if (MessageDlg(QStringLiteral("Deseja reenviar o email da NFS-e?"), mtConfirmation, TMsgDlgButtons() << mbYes << mbNo) != mrYes)
        return;
    RichProgresso->Lines()->Clear();
    // Done only after the confirmation, so the buttons stay as they were while the question is
    // open.
    habilitarBotoes(false, false);
    // The selection query names the recipient nome_destinatario.
    for (query->First(); !query->Eof(); query->Next())
        enviarEmailNFSe(static_cast<int>(query->FieldByName(QStringLiteral("id_nota_fiscal"))->AsInteger()),
                        query->FieldByName(QStringLiteral("nome_destinatario"))->AsString(),
                        query->FieldByName(QStringLiteral("numero_documento"))->AsString(),
                        query->FieldByName(QStringLiteral("id_entidade_dest"))->AsFloat());
}

// The caller's query: id_entidade_dest, numero_documento, nome_dest,
// id_nota_fiscal and chave_acesso (the e-mail of one note takes no key).
void TF_eDoc::gerenciaEnvioemailsNFSe(TQuery* query) {
    // Unlike the resend, this asks nothing and doesn't check the situation: the query given must
    // already hold just the invoices to mail. The guard below restores the buttons even if an
    // abort leaves the loop.
    habilitaBotoesAcao(false, false);
    struct Reabilita {
        TF_eDoc* f;
        ~Reabilita() { f->habilitaBotoesAcao(true, false); }
    } reabilita{this};
    for (query->First(); !query->Eof(); query->Next())
        enviarEmailNFSe(static_cast<int>(query->FieldByName(QStringLiteral("id_nota_fiscal"))->AsInteger()),
                        query->FieldByName(QStringLiteral("nome_dest"))->AsString(),
                        query->FieldByName(QStringLiteral("numero_documento"))->AsString(),
                        query->FieldByName(QStringLiteral("id_entidade_dest"))->AsFloat());
}

} // namespace kaldo

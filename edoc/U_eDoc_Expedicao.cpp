// The expedition files of a load list's notes after the send: the customer's
// preferences and layout checks, the file of one note by its layout kind and
// its e-mails queued as notifications with the file attached.
#include "edoc/U_eDoc.h"

#include "core/U_KALDO_Consultas.h"
#include "edoc/U_eDoc_LayoutExpedicao.h"
#include "platform/db/db.h"
#include "platform/sys/Formats.h"
#include "platform/ui/ui.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>

namespace kaldo {

using namespace vcl;

namespace {

// For columns known to be in the query: FieldByName raises on a name that does not exist, so a
// misspelt column shows up at once instead of giving an empty value.
QString Texto(TDataSet* q, const char* nome) { return q->FieldByName(QString::fromLatin1(nome))->AsString(); }
double Numero(TDataSet* q, const char* nome) { return q->FieldByName(QString::fromLatin1(nome))->AsFloat(); }

// An identifier or alias in double quotes, its quotes doubled.
QString Aspas(const QString& nome) { return u'"' + QString(nome).replace(u'"', QStringLiteral("\"\"")) + u'"'; }

} // namespace

// Must run before aposEnvioRomaneio, whose steps use these queries without checking the pointers.
// The queries that take a set of notes read it from CLAUSULA_IN, list 15 for the carriers and list
// 1 for the card sales; the rest take their keys as parameters.
void TF_eDoc::montarAposEnvio() {
    // The outer joins keep the row of the note even if the recipient is not a customer, so an
    // existing row may have a null CODIGO_CLIENTE and the reader must test for that. An entity
    // with several customers is represented by the lowest code.
    Q_PreferenciasClienteExp = Consulta(this, QStringLiteral("Q_PreferenciasClienteExp"), QStringLiteral(R"(SELECT NF.NOME_DEST, C.CODIGO_CLIENTE, C.ENVIAR_ARQUIVO_EXPEDICAO_EMAIL, C.ID_LAYOUT_ARQUIVO_EXP_REC
  FROM KALDO_NFE.NOTA_FISCAL NF
  LEFT JOIN KALDO_VEN.ENTIDADE E ON E.ID_ENTIDADE = NF.ID_ENTIDADE_DEST
  LEFT JOIN KALDO_FIN.CLIENTE C ON C.ID_ENTIDADE = E.ID_ENTIDADE
 WHERE NF.ID_NOTA_FISCAL = :ID_NOTA_FISCAL
 ORDER BY C.CODIGO_CLIENTE
 LIMIT 1)"));
    // Works in reverse: a row means the layout must not be used, no row means no objection. ATIVO
    // is tested first, so a layout that is inactive and also not for expedition is reported as
    // 'A'.
    Q_VerificaLayoutExp = Consulta(this, QStringLiteral("Q_VerificaLayoutExp"), QStringLiteral(R"(SELECT CASE WHEN L.ATIVO = 0 THEN 'A' ELSE 'B' END SITUACAO
  FROM KALDO_VEN.LAYOUT_ARQUIVO_EXP_REC L
 WHERE L.ID_LAYOUT_ARQUIVO_EXP_REC = :ID_LAYOUT
   AND (L.ATIVO = 0 OR L.EXPEDICAO = 0))"));
    // The order of the rows becomes the order of the columns in the file, with the field key
    // settling equal ORDEM values. The inner join drops a field that is missing from the list of
    // available ones.
    Q_LayoutArquivoCampos = Consulta(this, QStringLiteral("Q_LayoutArquivoCampos"), QStringLiteral(R"(SELECT V.CAMPO, D.DESCRICAO, V.FORMATO
  FROM KALDO_VEN.V_ARQUIVO_EXPEDICAO V
  JOIN KALDO_VEN.V_EXP_EXPEDICAO_CAMPOS_DISP D ON D.CAMPO = V.CAMPO
 WHERE V.ID_LAYOUT_ARQUIVO_EXP_REC = :ID_LAYOUT
 ORDER BY V.ORDEM, V.ID_LAYOUT_EXP_REC_CAMPOS)"));
    // No row comes back if the company has no text configured or the text belongs to a process
    // other than 7; registrarNotificacaoExpedicao takes that as "not configured". The order number
    // is a subselect, so an unknown order gives null there and does not lose the text.
    Q_AutoTextoExpedicao = Consulta(this, QStringLiteral("Q_AutoTextoExpedicao"), QStringLiteral(R"(SELECT A.ID_AUTO_TEXTO, A.MENSAGEM, A.ASSUNTO, A.ID_PROCESSO_NOTIFICACAO, PN.REMETENTE_DEFAULT,
       (SELECT P.NUMERO_PEDIDO FROM KALDO_VEN.PEDIDO P WHERE P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO) NUMERO_PEDIDO
  FROM KALDO_VEN.PARAMETROS VP
  JOIN KALDO.AUTO_TEXTO A ON A.ID_AUTO_TEXTO = VP.ID_AUTO_TEXTO_EXPED_FAT_EMAIL
  JOIN KALDO.PROCESSO_NOTIFICACAO PN ON PN.ID_PROCESSO_NOTIFICACAO = A.ID_PROCESSO_NOTIFICACAO
 WHERE VP.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND A.ID_PROCESSO_NOTIFICACAO = 7)"));
    // The notes in list 15 lead to their load lists, and the query then returns every note of
    // those load lists whose carrier wants e-mail. Rows of one load list stay together. E_MAIL
    // holds a single address, the alphabetically lowest.
    Q_Transportadora = Consulta(this, QStringLiteral("Q_Transportadora"), QStringLiteral(R"(SELECT R.SEQUENCIAL_ROMANEIO, T.SEQUENCIAL_TRANSPORTADORA, T.ID_AUTO_TEXTO,
       (SELECT min(EE.EMAIL) FROM KALDO_VEN.ENTIDADE_EMAIL EE WHERE EE.ID_ENTIDADE = T.ID_ENTIDADE) E_MAIL, NS.SEQUENCIAL_PEDIDO,
       NS.NOTA_SAIDA, NF.DATA_EMISSAO, NF.CHAVE_ACESSO, NS.PESO_BRUTO, NS.VALOR_TOTAL, R.PLACA_VEICULO,
       T.RAZAO_SOCIAL, CAST('' AS varchar(1)) TEXTO
  FROM KALDO_VEN.ROMANEIO R
  JOIN KALDO_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO
  JOIN KALDO_VEN.TRANSPORTADORA T ON T.SEQUENCIAL_TRANSPORTADORA = R.SEQUENCIAL_TRANSPORTADORA
  JOIN KALDO_VEN.ENTIDADE EN ON EN.ID_ENTIDADE = T.ID_ENTIDADE
  LEFT JOIN KALDO_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL
 WHERE T.ENVIAR_EMAIL_TRANSPORTADORA = 1
   AND R.SEQUENCIAL_ROMANEIO IN (SELECT NS2.SEQUENCIAL_ROMANEIO
                                   FROM KALDO_MAT.NOTA_SAIDA NS2
                                  WHERE NS2.ID_NOTA_FISCAL IN (SELECT NUMERO FROM KALDO.CLAUSULA_IN WHERE CHAVE = 15))
 ORDER BY R.SEQUENCIAL_ROMANEIO DESC, NS.NOTA_SAIDA, NS.SEQUENCIAL_NOTA_SAIDA)"));
    qryAutoTexto = Consulta(this, QStringLiteral("qryAutoTexto"), QStringLiteral(R"(SELECT A.ID_AUTO_TEXTO, A.ASSUNTO, A.MENSAGEM, A.ID_PROCESSO_NOTIFICACAO
  FROM KALDO.AUTO_TEXTO A
 WHERE A.ID_AUTO_TEXTO = :ID_AUTO_TEXTO)"));
    // One row per address of the carrier, so a carrier without an address gives no row. The
    // company is tied in by parameter alone and repeats its sender on each row.
    Q_DadosEmailTransp = Consulta(this, QStringLiteral("Q_DadosEmailTransp"), QStringLiteral(R"(SELECT EM.MAIL_FATURAMENTO_SAIDA REMETENTE, EE.EMAIL DESTINO, EM.RAZAO_SOCIAL
  FROM KALDO_VEN.TRANSPORTADORA T
  JOIN KALDO_VEN.ENTIDADE_EMAIL EE ON EE.ID_ENTIDADE = T.ID_ENTIDADE
  JOIN KALDO_FIS.EMPRESA EM ON EM.CODIGO_EMPRESA = :CODIGO_EMPRESA
 WHERE T.SEQUENCIAL_TRANSPORTADORA = :SEQUENCIAL_TRANSPORTADORA
 ORDER BY EE.ID_ENTIDADE_EMAIL)"));
    // Narrows list 1 to authorised notes whose order was charged by a card type with the API
    // integration on; the inner joins leave out notes that have no order.
    Q_VendasCartao = Consulta(this, QStringLiteral("Q_VendasCartao"), QStringLiteral(R"(SELECT NF.ID_NOTA_FISCAL, concat(NF.ESPECIE, ' ', NF.NUMERO_DOCUMENTO) DOCUMENTO, P.SEQUENCIAL_PEDIDO,
       EC.TIPO_INTEGRACAO_API, NF.VALOR_TOTAL
  FROM KALDO_MAT.NOTA_SAIDA NS
  JOIN KALDO_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL
  JOIN KALDO_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO
  JOIN KALDO_FIN.ESPECIE_COBRANCA EC ON EC.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA
  JOIN KALDO_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE
 WHERE NS.ID_NOTA_FISCAL IN (SELECT NUMERO FROM KALDO.CLAUSULA_IN WHERE CHAVE = 1)
   AND NF.SITUACAO = 'A'
   AND EC.TIPO = 'CT'
   AND EC.TIPO_INTEGRACAO_API = 1
 ORDER BY NF.NUMERO_DOCUMENTO, NF.ID_NOTA_FISCAL)"));
    // Newest entry first, so the first row is the current state. The status text has no null
    // branch: 2 gives 'Pago', while a null or a number outside 1 to 7 falls to 'Chargeback'.
    Q_HistoricoTransacaoCartao = Consulta(this, QStringLiteral("Q_HistoricoTransacaoCartao"), QStringLiteral(R"(SELECT H.VIGENCIA_AUTORIZACAO, H.VALOR, H.STATUS,
       CASE H.STATUS WHEN 1 THEN 'Pendente' WHEN 2 THEN 'Pago' WHEN 3 THEN 'Negado' WHEN 4 THEN 'Expirado'
                     WHEN 5 THEN 'Cancelado' WHEN 6 THEN 'Não Finalizado' WHEN 7 THEN 'Autorizado'
                     ELSE 'Chargeback' END DESCRICAO_STATUS,
       H.LINK_PREAUTORIZACAO, H.MOTIVO, H.BANDEIRA, H.CODIGO_AUTORIZACAO, H.DATA_EVENTO
  FROM KALDO_VEN.HISTORICO_TRANSACAO_CARTAO H
 WHERE H.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
   AND H.OPERACAO = 'F'
 ORDER BY H.DATA DESC, H.ID_HISTORICO_TRANSACAO_CARTAO DESC)"));
}

// An unknown layout gives an empty string, which gerarArquivoLayoutExpedicao handles like any
// format other than "J" and "E": a .txt file.
QString TF_eDoc::retornaFormatoLayoutExpedicao(double id_layout) {
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(QStringLiteral("SELECT FORMATO FROM KALDO_VEN.LAYOUT_ARQUIVO_EXP_REC WHERE ID_LAYOUT_ARQUIVO_EXP_REC = :ID_LAYOUT"));
    q.ParamByName(QStringLiteral("ID_LAYOUT")).SetAsFloat(id_layout);
    q.Open();
    return q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("FORMATO"))->AsString();
}

// Decides note by note whether a file is due, and moves on to the next note when one does not
// qualify. The problems it finds are written to the log, so one customer's bad setup does not hold
// back the others.
void TF_eDoc::enviarArquivoExpedicao(TQuery* selecao) {
    bool primeiro = true;
    for (selecao->First(); !selecao->Eof(); selecao->Next()) {
        // Set back for each note and raised to 1 by gerarArquivoLayoutExpedicao, so after the loop
        // it tells how the last note went.
        FcontrolaExibicaoMSGExpedicao = 0;
        const double id_nota = Numero(selecao, "ID_NOTA_FISCAL");
        const double entidade = Numero(selecao, "ID_ENTIDADE_DEST");
        Q_PreferenciasClienteExp->Close();
        Q_PreferenciasClienteExp->ParamByName(QStringLiteral("ID_NOTA_FISCAL")).SetAsFloat(id_nota);
        Q_PreferenciasClienteExp->Open();
        // Two tests, because the query returns a row with a null customer code when the recipient
        // is not a customer.
        const bool cliente = !Q_PreferenciasClienteExp->IsEmpty() &&
                             !Q_PreferenciasClienteExp->FieldByName(QStringLiteral("CODIGO_CLIENTE"))->IsNull();
        const double layout = Numero(Q_PreferenciasClienteExp, "ID_LAYOUT_ARQUIVO_EXP_REC");
        // A customer without a layout skips this check. The field query below then runs with the
        // number read above, and if it returns no fields no file is made.
        if (cliente && !Q_PreferenciasClienteExp->FieldByName(QStringLiteral("ID_LAYOUT_ARQUIVO_EXP_REC"))->IsNull()) {
            Q_VerificaLayoutExp->Close();
            Q_VerificaLayoutExp->ParamByName(QStringLiteral("ID_LAYOUT")).SetAsFloat(layout);
            Q_VerificaLayoutExp->Open();
            // A row here is the refusal. It is logged before the e-mail preference is looked at,
            // so a bad layout is reported even for a customer who does not ask for the file.
            if (!Q_VerificaLayoutExp->IsEmpty()) {
                const QString inicio = QStringLiteral("Arquivo Expedição não enviado porque o Layout ") + FloatToStr(layout) +
                                       QStringLiteral(" parametrizado nas Preferências do Cliente ") + FloatToStr(entidade);
                exibirLog(inicio + (Texto(Q_VerificaLayoutExp, "SITUACAO") == QLatin1String("A")
                                        ? QStringLiteral(" não está Ativo.")
                                        : QStringLiteral(" não é do tipo Expedição.")),
                          clRed);
                continue;
            }
        }
        if (!cliente || Q_PreferenciasClienteExp->FieldByName(QStringLiteral("ENVIAR_ARQUIVO_EXPEDICAO_EMAIL"))->AsInteger() != 1)
            continue;
        // The two introductory lines appear once, at the first note that gets this far, and not at
        // all if none does.
        if (primeiro) {
            exibirLog(QStringLiteral("Configurando Layout Da Expedição para envio de email..."), clBlack);
            exibirLog(QStringLiteral("Carregando parâmetros..."), clBlack);
            primeiro = false;
        }
        Q_LayoutArquivoCampos->Close();
        Q_LayoutArquivoCampos->ParamByName(QStringLiteral("ID_LAYOUT")).SetAsFloat(layout);
        Q_LayoutArquivoCampos->Open();
        // A layout without fields is passed over, as the SELECT built from it would have no
        // columns.
        if (!Q_LayoutArquivoCampos->IsEmpty())
            gerarArquivoLayoutExpedicao(Q_LayoutArquivoCampos, Texto(selecao, "NUMERO_DOCUMENTO"),
                                        Numero(selecao, "CODIGO_EMPRESA"), Texto(Q_PreferenciasClienteExp, "NOME_DEST"),
                                        layout, id_nota, entidade);
    }
    // Needs both: the flag stands at 1 when data was found and an address exists, and
    // vExisteAutoTexto was set by the latest attempt to queue a notification.
    if (FcontrolaExibicaoMSGExpedicao == 1 && vExisteAutoTexto)
        exibirLog(QStringLiteral("Envio de email com o Layout da Expedição finalizado."), clBlack);
}

// Builds a SELECT from the layout's fields, writes the result to a temporary file, queues one
// notification per address and removes the file. Errors end in the log instead of reaching the
// caller, so the loop in enviarArquivoExpedicao continues with the next note; EAbort alone passes
// through.
void TF_eDoc::gerarArquivoLayoutExpedicao(TDataSet* campos, const QString& numero_documento, double codigo_empresa,
                                          const QString&, double id_layout, double id_nota_fiscal,
                                          double id_entidade_dest) {
    try {
        Q_email->Close();
        Q_email->ParamByName(QStringLiteral("id_entidade")).SetAsFloat(id_entidade_dest);
        Q_email->Open();

        // The layout's fields name columns of the data view: each is looked up
        // there and quoted, the titles become quoted aliases.
        QHash<QString, QString> colunas;
        {
            TQuery v;
            v.SetDatabaseName(QStringLiteral("Data_Base"));
            // The catalogue stores unquoted names in lower case, hence the lower-case literals.
            // The map is keyed by the upper-case name and keeps the stored one, because a quoted
            // identifier is case-sensitive: a layout field "Numero_Item" finds NUMERO_ITEM and is
            // written as "numero_item".
            v.SQL().SetText(QStringLiteral("SELECT column_name FROM information_schema.columns "
                                           "WHERE table_schema = 'kaldo_ven' AND table_name = 'v_dados_layout_arquivo_exp_rec'"));
            v.Open();
            for (; !v.Eof(); v.Next()) {
                const QString nome = v.Fields().Fields(0)->AsString();
                colunas.insert(nome.toUpper(), nome);
            }
        }
        QStringList linhas{QStringLiteral("SELECT")};
        int posicao = 0;
        for (campos->First(); !campos->Eof(); campos->Next()) {
            ++posicao;
            const QString campo = Texto(campos, "CAMPO").trimmed();
            // Set before the lookup, so that the handler at the end can name the field that
            // failed, for example "3 - Peso".
            CampoLayoutAtual = QString::number(posicao) + QStringLiteral(" - ") + Texto(campos, "DESCRICAO");
            const auto coluna = colunas.constFind(campo.toUpper());
            // Column names cannot be bound as parameters and go into the text of the statement.
            // Taking them from the catalogue means a layout entry that is not a column of the view
            // stops here and does not reach the SQL.
            if (coluna == colunas.constEnd())
                throw Exception(QStringLiteral("Campo ") + campo + QStringLiteral(" inexistente nos dados da Expedição."));
            // The first field has no comma, the later ones begin with it. A second field PESO with
            // the title Peso "kg" becomes , TMP."peso" "Peso ""kg""", and the alias is what the
            // writers get as the column name.
            linhas << (posicao == 1 ? QStringLiteral("       ") : QStringLiteral("     , ")) + QStringLiteral("TMP.") +
                          Aspas(*coluna) + u' ' + Aspas(Texto(campos, "DESCRICAO"));
        }
        // The inner SELECT takes all columns of the view, so the sort by NUMERO_ITEM works even if
        // the layout does not include that field.
        linhas << QStringLiteral("  FROM (SELECT * FROM KALDO_VEN.V_DADOS_LAYOUT_ARQUIVO_EXP_REC WHERE ID_NOTA_FISCAL = :ID_NOTA_FISCAL) TMP")
               << QStringLiteral(" ORDER BY TMP.NUMERO_ITEM");
        TQuery dados;
        dados.SetDatabaseName(QStringLiteral("Data_Base"));
        dados.SQL().SetText(linhas.join(u'\n'));
        dados.ParamByName(QStringLiteral("ID_NOTA_FISCAL")).SetDataType(ftFloat);
        dados.ParamByName(QStringLiteral("ID_NOTA_FISCAL")).SetAsFloat(id_nota_fiscal);
        dados.Open();
        // Leaves before any file is written, with the flag still at 0 from the caller.
        if (dados.IsEmpty()) {
            exibirLog(QStringLiteral("Arquivo Layout Da Expedição não foi gerado, pois não existe dados de Expedição por Leitora para envio do Arquivo por E-mail!"),
                      clRed);
            return;
        }
        FcontrolaExibicaoMSGExpedicao = 1;
        // "J" gives .json, "E" gives .csv, and everything else, an empty format included, gives
        // .txt. The same three-way choice selects the writer below, so a new format has to be
        // added in both places.
        const QString tipo = retornaFormatoLayoutExpedicao(id_layout);
        const QString extensao = tipo == QLatin1String("J")   ? QStringLiteral(".json")
                                 : tipo == QLatin1String("E") ? QStringLiteral(".csv")
                                                              : QStringLiteral(".txt");
        // The folder is joined without a separator, so GetNomeDiretorioTemp has to end with one.
        // Note 1234 in format "E" gives EXPEDICAO_NF1234.csv, which is also the name the recipient
        // sees on the attachment.
        const QString arquivo = GetNomeDiretorioTemp() + QStringLiteral("EXPEDICAO_NF") + numero_documento + extensao;
        // The name depends on the note number alone, so a file from an earlier run may still be
        // there and must not mix with the new content.
        if (QFile::exists(arquivo)) QFile::remove(arquivo);
        dados.First();
        if (tipo == QLatin1String("J")) GravarArquivoLayoutExpedicaoJSON(dados, id_layout, arquivo);
        else if (tipo == QLatin1String("E")) GravarArquivoLayoutExpedicaoCSV(dados, id_layout, arquivo);
        else GravarArquivoLayoutExpedicao(dados, tipo, id_layout, arquivo);
        // No return here: the loop below has nothing to go through, and the file is still removed
        // at the end. The flag goes back to 0 to hold back the closing message.
        if (Q_email->IsEmpty()) {
            exibirLog(QStringLiteral("Este cliente não possui email parametrizado no cadastro de entidade, para o recebimento do documento ") +
                          numero_documento + u'!',
                      clRed);
            FcontrolaExibicaoMSGExpedicao = 0;
        }
        // Each call reads the file from disk again, so it must stay in place until the last
        // address is done. After that the content is in the database and the file can go.
        for (Q_email->First(); !Q_email->Eof(); Q_email->Next())
            registrarNotificacaoExpedicao(arquivo, Texto(Q_email, "email"), codigo_empresa, numero_documento,
                                          FloatToStr(id_nota_fiscal));
        QFile::remove(arquivo);
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& e) {
        // Whatever failed in the block, the text points to the field last noted in
        // CampoLayoutAtual; the actual cause is in the message appended at the end.
        exibirLog(QStringLiteral("Este cliente está configurado para enviar arquivo da Expedição por e-mail e o Layout configurado possui o campo ") +
                      CampoLayoutAtual + QStringLiteral(" com problema de formato.") +
                      QStringLiteral(" Por favor, verifique o Cadastro de Layout de Arquivo Expedição/Recepção! ") + e.Message(),
                  clRed);
        FcontrolaExibicaoMSGExpedicao = 0;
    }
}

// Queues the e-mail by writing it to the notification table; nothing is sent here. A failure is
// logged and not passed on, so the remaining addresses of the same note still get their turn.
void TF_eDoc::registrarNotificacaoExpedicao(const QString& arquivo, const QString& email, double codigo_empresa,
                                            const QString&, const QString& id_nota_fiscal) {
    Q_AutoTextoExpedicao->Close();
    Q_AutoTextoExpedicao->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(codigo_empresa);
    // The order of the load-list row in focus names "<NUMERO_PEDIDO>".
    const bool romaneio = Q_Romaneio->Active() && !Q_Romaneio->IsEmpty();
    // With no load list open the order is 0, the subselect finds no number, and the placeholder is
    // replaced by nothing.
    Q_AutoTextoExpedicao->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO"))
        .SetAsFloat(romaneio ? Q_Romaneio->FieldByName(QStringLiteral("sequencial_pedido"))->AsFloat() : 0);
    Q_AutoTextoExpedicao->Open();
    // Kept in a member because enviarArquivoExpedicao reads it after its loop to decide on the
    // closing message.
    vExisteAutoTexto = !Q_AutoTextoExpedicao->IsEmpty();
    if (!vExisteAutoTexto) {
        exibirLog(QStringLiteral("Não foi possível enviar o arquivo da Expedição por E-mail, porque o Auto Texto não foi configurado! Por favor, verifique os Parâmetros Comerciais, aba Faturamento / Arquivo Expedição!"),
                  clRed);
        return;
    }
    const QString pedido = Texto(Q_AutoTextoExpedicao, "NUMERO_PEDIDO");
    // The placeholder is matched in any case: with order 77, "Pedido <numero_pedido>" becomes
    // "Pedido 77". Text without the placeholder stays as it is.
    const QString mensagem = Texto(Q_AutoTextoExpedicao, "MENSAGEM").replace(QStringLiteral("<NUMERO_PEDIDO>"), pedido, Qt::CaseInsensitive);
    const QString assunto = Texto(Q_AutoTextoExpedicao, "ASSUNTO").replace(QStringLiteral("<NUMERO_PEDIDO>"), pedido, Qt::CaseInsensitive);
    const QString remetente = Texto(Q_AutoTextoExpedicao, "REMETENTE_DEFAULT");

    TDatabase* db = DatabaseByName(QStringLiteral("Data_Base"));
    // The notification and its attachment are written together: a failing
    // attachment leaves no notification behind.
    const bool propria = !db->InTransaction();
    try {
        // When a transaction is already open, the inserts join it and neither the commit nor the
        // rollback below is done here; that stays with whoever opened it.
        if (propria) db->StartTransaction();
        // Drawn before the inserts because both rows need it: it is the key of the notification
        // and the link of the attachment.
        const double id = ProximoSequencial(QStringLiteral("KALDO.SQ_NOTIFICACAO"));
        {
            TQuery q;
            q.SetDatabaseName(QStringLiteral("Data_Base"));
            // The 7 is the same process that Q_AutoTextoExpedicao filters on, so the two have to
            // change together. ENVIADO starts at 0, and TABELA with CHAVE point back to the fiscal
            // note.
            q.SQL().SetText(QStringLiteral(R"(INSERT INTO KALDO.NOTIFICACAO
  (ID_NOTIFICACAO, ID_PROCESSO_NOTIFICACAO, DATA_CRIACAO, USUARIO_CRIACAO, TIPO, REMETENTE, DESTINATARIO, ASSUNTO,
   MENSAGEM, ENVIADO, TABELA, CHAVE, CODIGO_EMPRESA)
VALUES
  (:ID_NOTIFICACAO, 7, LOCALTIMESTAMP(0), TRIM(SESSION_USER), 'E', :REMETENTE, :DESTINATARIO, :ASSUNTO,
   :MENSAGEM, 0, 'KALDO_NFE.NOTA_FISCAL', :CHAVE, :CODIGO_EMPRESA))"));
            q.ParamByName(QStringLiteral("ID_NOTIFICACAO")).SetAsFloat(id);
            q.ParamByName(QStringLiteral("REMETENTE")).SetAsString(remetente);
            q.ParamByName(QStringLiteral("DESTINATARIO")).SetAsString(email);
            q.ParamByName(QStringLiteral("ASSUNTO")).SetAsString(assunto);
            q.ParamByName(QStringLiteral("MENSAGEM")).SetAsString(mensagem);
            q.ParamByName(QStringLiteral("CHAVE")).SetAsString(id_nota_fiscal);
            q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(codigo_empresa);
            q.ExecSQL();
        }
        QFile f(arquivo);
        // An unreadable file raises on purpose after the first insert: the handler rolls the
        // notification back, so no e-mail is queued without its attachment.
        if (!f.open(QIODevice::ReadOnly))
            throw EInOutError(QStringLiteral("Não foi possível ler o arquivo ") + QFileInfo(arquivo).fileName());
        const QByteArray conteudo = f.readAll();
        {
            TQuery q;
            q.SetDatabaseName(QStringLiteral("Data_Base"));
            q.SQL().SetText(QStringLiteral(R"(INSERT INTO KALDO.NOTIFICACAO_ANEXO (ID_NOTIFICACAO_ANEXO, ID_NOTIFICACAO, ANEXO, NOME_ARQUIVO)
VALUES (NEXTVAL('KALDO.SQ_NOTIFICACAO_ANEXO'), :ID_NOTIFICACAO, :ANEXO, :NOME_ARQUIVO))"));
            q.ParamByName(QStringLiteral("ID_NOTIFICACAO")).SetAsFloat(id);
            q.ParamByName(QStringLiteral("ANEXO")).SetAsBlob(conteudo);
            // The bare file name is stored, without the temporary folder.
            q.ParamByName(QStringLiteral("NOME_ARQUIVO")).SetAsString(QFileInfo(arquivo).fileName());
            q.ExecSQL();
        }
        if (propria) db->Commit();
    } catch (const Exception& e) {
        // Rolls back just a transaction started here, and tests that it is still open, since the
        // error may have come from starting it.
        if (propria && db->InTransaction()) db->Rollback();
        exibirLog(QStringLiteral("ocorreu um erro e não foi possível gerar na Notificação o Layout da Expedição Verifique: ") +
                      e.Message(),
                  clRed);
    }
}

// Both follow-ups of the Romaneio tab's send and e-mail buttons run on the
// notes the button selected (list 1), read again for their new situations.
void TF_eDoc::aposEnvioRomaneio() {
    // Nothing to do when the Romaneio tab is not on offer.
    if (!TabSheetRomaneio->TabVisible()) return;
    // Closed and opened to run the query again, as the rows in memory still show the situations
    // from before the send.
    Q_NFeSelecionada->Close();
    Q_NFeSelecionada->Open();
    EnviarEmailTransportadora(Q_NFeSelecionada);
    // Can use the same query after the carrier step has moved its cursor, because it goes back to
    // the first row itself.
    enviarArquivoExpedicao(Q_NFeSelecionada);
}

} // namespace kaldo

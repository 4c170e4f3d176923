// The e-mail of a boleto: a queued notification with the PDF attached, when
// the title's company e-mails its boletos.
#include "edoc/U_EdocImpressaoBoleto.h"

#include "edoc/U_eDoc.h"
#include "integrations/U_Notify.h"
#include "platform/db/db.h"
#include "platform/ui/ui.h"

#include <QFileInfo>

namespace kaldo {

using namespace vcl;

// The empty path makes the other overload fetch the title's boleto through carregarBoleto.
bool TF_eDocImpressaoBoleto::GerarNotificacaoEnvioBoleto(double SequencialTitulo, bool Enviar) {
    return GerarNotificacaoEnvioBoleto(SequencialTitulo, QString(), Enviar);
}

// The result is true when there is nothing to send: sending not asked for, company switched off,
// settings not found, or the address warning already given. With both addresses present it is
// whatever notificar returns, and the first address warning gives false.
bool TF_eDocImpressaoBoleto::GerarNotificacaoEnvioBoleto(double SequencialTitulo, const QString& Caminho, bool Enviar) {
    if (!Enviar) return true;
    // Joins the entity's addresses with semicolons, so rows A and B give "A;B" and no rows give an
    // empty text. The first row is told by the flag, not by the text being empty.
    auto ListarEmailsEntidade = [this](double IdEntidade) {
        qryEntidade->Close();
        qryEntidade->ParamByName(QStringLiteral("id_entidade")).SetAsFloat(IdEntidade);
        qryEntidade->Open();
        QString emails;
        bool primeiro = true;
        for (; !qryEntidade->Eof(); qryEntidade->Next()) {
            const QString e = qryEntidade->FieldByName(QStringLiteral("EMAIL"))->AsString();
            emails = primeiro ? e : emails + u';' + e;
            primeiro = false;
        }
        return emails;
    };
    {
        TQuery q;
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        // A row comes back just when the title exists and its company has ENVIAR_EMAIL_BOLETO = 1.
        q.SQL().SetText(QStringLiteral(R"(SELECT /*PRG# 9070*/ 1
  FROM KALDO_FIN.TITULO_RECEBER T
  JOIN KALDO_FIN.PARAMETROS P ON P.CODIGO_EMPRESA = T.CODIGO_EMPRESA
 WHERE T.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER
   AND P.ENVIAR_EMAIL_BOLETO = 1)"));
        q.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).SetAsFloat(SequencialTitulo);
        q.Open();
        // A company that does not e-mail its boletos counts as success, so the caller does not see
        // it as a failed send.
        if (q.IsEmpty()) return true;
    }
    qryDadosEmail->Close();
    qryDadosEmail->ParamByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).SetAsFloat(SequencialTitulo);
    qryDadosEmail->Open();
    TDataSet* d = qryDadosEmail;
    auto campo = [d](const char* nome) { return d->FieldByName(QString::fromLatin1(nome)); };
    // The entity key is read only when there is a row to read it from.
    const QString destinatarios = d->IsEmpty() ? QString() : ListarEmailsEntidade(campo("ID_ENTIDADE")->AsFloat());
    if (d->IsEmpty()) {
        const QString texto = QStringLiteral("Esta empresa não está com parâmetros de Notificação configurados.");
        // The log of F_eDoc takes precedence, even if the print came from the title screen.
        // Without that form, the title screen gets an exception and other callers a dialog. The
        // two paths that do not throw return true.
        if (F_eDoc) F_eDoc->exibirLog(texto, clRed);
        else if (ImpressaoBoletoPelaTelaTituloReceber) throw Exception(QStringLiteral("ATENÇÃO! ") + texto);
        else MessageDlg(texto, mtWarning, mbOKOnly);
        return true;
    }

    auto notify = std::make_unique<TF_Notify>(this);
    auto n = std::make_unique<TNotificacoes>();
    n->chave = SequencialTitulo;
    n->tabela = QStringLiteral("KALDO_FIN.TITULO_RECEBER");
    n->remetente = campo("REMETENTE_DEFAULT")->AsString();
    n->destinatario = destinatarios;
    n->assunto = campo("ASSUNTO")->AsString();
    n->mensagem = campo("MENSAGEM")->AsString();
    n->nome = campo("RAZAO_SOCIAL")->AsString();
    n->codigoEmpresa = campo("CODIGO_EMPRESA")->AsFloat();
    n->idProcesso = campo("ID_PROCESSO_NOTIFICACAO")->AsFloat();
    n->Entidade->idEntidade = campo("ID_ENTIDADE")->AsFloat();
    // Pairs a template tag with the column of qryDadosEmail that fills it. A null column still
    // registers the tag, with empty text; a new tag needs just a new pair here, provided the query
    // returns its column.
    const std::pair<const char*, const char*> tags[] = {
        {"<EMPRESA_CNPJ>", "EMPRESA_CNPJ"},
        {"<EMPRESA_RAZAO_SOCIAL>", "EMPRESA_RAZAO_SOCIAL"},
        {"<EMPRESA_ENDERECO>", "EMPRESA_ENDERECO"},
        {"<EMPRESA_CEP>", "EMPRESA_CEP"},
        {"<EMPRESA_UF>", "EMPRESA_UF"},
        {"<EMPRESA_CIDADE>", "EMPRESA_CIDADE"},
        {"<CLIENTE_CNPJ>", "CLIENTE_CNPJ"},
        {"<CLIENTE_RAZAO_SOCIAL>", "RAZAO_SOCIAL"},
        {"<CLIENTE_LISTA_ATRASADOS>", nullptr},
        {"<CLIENTE_TOTAL_ATRASADOS>", nullptr},
        {"<CLIENTE_LISTA_VENCER>", nullptr},
        {"<CLIENTE_TOTAL_VENCER>", nullptr},
        {"<CLIENTE_LISTA_ABERTOS>", nullptr},
        {"<CLIENTE_TOTAL_ABERTOS>", nullptr},
        {"<CLIENTE_LIMITE_CREDITO>", nullptr},
        {"<CLIENTE_SALDO_LIMITE_CREDITO>", nullptr},
        {"<TITULO_DATA_VENCIMENTO>", "DATA_VENCIMENTO"},
        {"<TITULO_NUMERO_NOTA>", "NOTA_SAIDA"},
    };
    for (const auto& [tag, coluna] : tags)
        n->Entidade->adicionarTag(QString::fromUtf8(tag), coluna ? campo(coluna)->AsString() : QString());

    // A file given by the caller wins over the stored one. If neither gives a path, the
    // notification goes on without an attachment and without the <LISTA_ANEXO> tag.
    const QString arquivo = !Caminho.isEmpty() ? Caminho : carregarBoleto(SequencialTitulo);
    if (!arquivo.isEmpty()) {
        auto a = std::make_unique<TAnexo>();
        const QString nome = QFileInfo(arquivo).fileName();
        a->nomeArquivo = nome;
        a->caminhoArquivo = arquivo;
        a->tamanhoArquivo = TF_Notify::getTamanhoArquivoFormatado(arquivo);
        // The list takes ownership of the attachment here, so its fields have to be filled before
        // the move.
        n->ListaAnexos.emplace_back(nome, std::move(a));
        n->Entidade->adicionarTag(QStringLiteral("<LISTA_ANEXO>"), nome);
    }
    const QString remetente = campo("REMETENTE_DEFAULT")->AsString().trimmed();
    // Texts made of blanks count as missing, both for the sender and for the recipients.
    if (!destinatarios.trimmed().isEmpty() && !remetente.isEmpty()) {
        // The list holds a plain pointer; n keeps the ownership and lives until this method
        // returns.
        const TListaNotificacoes lista{{VarToStr(n->chave), n.get()}};
        return notify->notificar(lista);
    }
    // From here on an address is missing. The warning needs the log of F_eDoc and is given once
    // while the flag stays set; otherwise the title passes as true.
    if (AvisoNotificacaoExibido || !F_eDoc) return true;
    QString numero, serie;
    {
        TQuery q;
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        // Finds the note to name in the warning: the outgoing note must have status 'I' and the
        // fiscal note 'A', and the lowest ID_NOTA_FISCAL wins when there are several. With no
        // match the number and series stay empty and the warning is still logged.
        q.SQL().SetText(QStringLiteral(R"(SELECT /*PRG# 9070*/ N.NUMERO_DOCUMENTO, N.SERIE
  FROM KALDO_FIN.RELACIONAMENTO_TITULO_RECEBER R
  JOIN KALDO_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = R.SEQUENCIAL_NOTA_SAIDA AND NS.SITUACAO = 'I'
  JOIN KALDO_NFE.NOTA_FISCAL N ON N.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL AND N.SITUACAO = 'A'
 WHERE R.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER
 ORDER BY N.ID_NOTA_FISCAL
 LIMIT 1)"));
        q.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).SetAsFloat(SequencialTitulo);
        q.Open();
        if (!q.IsEmpty()) {
            numero = q.FieldByName(QStringLiteral("NUMERO_DOCUMENTO"))->AsString();
            serie = q.FieldByName(QStringLiteral("SERIE"))->AsString();
        }
    }
    // Two separate tests, so a title lacking both sender and recipient logs both messages.
    if (remetente.isEmpty())
        F_eDoc->exibirLog(QStringLiteral("É necessário informar o email do remetente(Processo Notificação 1) para a NFe ") +
                              numero + QStringLiteral(" série ") + serie,
                          clRed);
    if (destinatarios.trimmed().isEmpty())
        F_eDoc->exibirLog(QStringLiteral("É necessário informar o email do destinatário(Grupo Financeiro dos emails da "
                                         "Entidade) para a NFe ") +
                              numero + QStringLiteral(" série ") + serie,
                          clRed);
    // Makes the next title with a missing address return true at the check above instead of
    // logging again. In a row of such titles the first gives false and the following ones true.
    AvisoNotificacaoExibido = true;
    return false;
}

} // namespace kaldo

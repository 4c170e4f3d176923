// The run's entry point and the generated boleto files: storing one, opening
// or printing a title's newest one, joining a run's files into "Merge.pdf".
#include "edoc/U_EdocImpressaoBoleto.h"

#include "core/U_KALDO.h"
#include "edoc/U_eDoc.h"
#include "platform/db/db.h"
#include "platform/sys/Clock.h"
#include "platform/ui/ui.h"

#include <QFile>
#include <QFileInfo>

namespace kaldo {

using namespace vcl;

// Translates the operation into the two letters GerarBoleto takes. opVisualizar gives "A" and "I",
// or "M" and "I" while the F_eDoc form is showing with its NFSe tab visible; any other operation
// gives "A" and "N". The null test has to stay first, since the form may not exist.
bool TF_eDocImpressaoBoleto::GerenciarGeracaoBoleto(TOperacaoBoleto Operacao, bool Enviar,
                                                    bool SomenteLinhaDigitavel) {
    QString origem = QStringLiteral("A");
    QString operacao = Operacao == opVisualizar ? QStringLiteral("I") : QStringLiteral("N");
    if (F_eDoc != nullptr && F_eDoc->Showing() && F_eDoc->TabSheetNFSe->TabVisible() && Operacao == opVisualizar) {
        origem = QStringLiteral("M");
        operacao = QStringLiteral("I");
    }
    return GerarBoleto(origem, operacao, 0, Date(), QString(), false, Enviar, SomenteLinhaDigitavel);
}

namespace {

// Throws if the file can't be opened, so a caller never mistakes that for an empty file. The QFile
// closes itself on return.
QByteArray LerArquivo(const QString& caminho) {
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) throw EInOutError(QStringLiteral("Não foi possível ler o arquivo ") + caminho);
    return f.readAll();
}

} // namespace

// Stores the file in one of two places, chosen by ID_SERASA_PEFIN_ITEM: over the item's own row,
// or as a new row of the title. Database and file errors leave as exceptions; true means that none
// occurred, not that a row was written.
bool TF_eDocImpressaoBoleto::GravarBoletoGerado(const QString& Caminho, const QString& Origem, double SequencialTitulo,
                                                double ValorBoleto, const QString& Justificativa,
                                                const QString& LinhaDigitavel, const QString& LinhaInstrucao1,
                                                const QString& LinhaInstrucao2, const QString& LinhaInstrucao3,
                                                const QString& LinhaInstrucao4, const QString& LinhaInstrucao5,
                                                const QString& LinhaInstrucao6, const QString& LinhaInstrucao7,
                                                const QString& LinhaInstrucao8, const QString& LocalPagamento,
                                                const QStringList& MensagemCompleta, bool SeNaoArmazenado) {
    BoletoGravadoNaCorrida(SequencialTitulo);
    // Read before any statement runs, so an unreadable file stops the store with nothing written
    // and no lock is held while the disk is read.
    const QByteArray bytes = LerArquivo(Caminho);
    const QString nome = QFileInfo(Caminho).fileName();
    const QString linhas[8] = {LinhaInstrucao1, LinhaInstrucao2, LinhaInstrucao3, LinhaInstrucao4,
                               LinhaInstrucao5, LinhaInstrucao6, LinhaInstrucao7, LinhaInstrucao8};
    // Shared by both statements, which therefore have to name their parameters LINHA_INSTRUCAO_1
    // to LINHA_INSTRUCAO_8; index 0 fills number 1.
    auto linhasParam = [&linhas](TQuery& q) {
        for (int i = 0; i < 8; ++i)
            q.ParamByName(QStringLiteral("LINHA_INSTRUCAO_%1").arg(i + 1)).SetAsString(linhas[i]);
    };
    // An item keeps one boleto, and each store replaces the last. This path leaves the title's row
    // and its stored boletos alone, and does not use Origem, ValorBoleto, Justificativa,
    // MensagemCompleta or SeNaoArmazenado.
    if (ID_SERASA_PEFIN_ITEM != 0) {
        TQuery q;
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        q.SQL().SetText(QStringLiteral(R"(UPDATE /*PRG# 9070*/ KALDO_FIN.SERASA_PEFIN_ITEM
   SET BOLETO_IMPRESSO = :BOLETO_IMPRESSO, NOME_ARQUIVO = :NOME_ARQUIVO, LINHA_DIGITAVEL = :LINHA_DIGITAVEL,
       LINHA_INSTRUCAO_1 = :LINHA_INSTRUCAO_1, LINHA_INSTRUCAO_2 = :LINHA_INSTRUCAO_2,
       LINHA_INSTRUCAO_3 = :LINHA_INSTRUCAO_3, LINHA_INSTRUCAO_4 = :LINHA_INSTRUCAO_4,
       LINHA_INSTRUCAO_5 = :LINHA_INSTRUCAO_5, LINHA_INSTRUCAO_6 = :LINHA_INSTRUCAO_6,
       LINHA_INSTRUCAO_7 = :LINHA_INSTRUCAO_7, LINHA_INSTRUCAO_8 = :LINHA_INSTRUCAO_8,
       LOCAL_PAGAMENTO = :LOCAL_PAGAMENTO
 WHERE ID_SERASA_PEFIN_ITEM = :ID_SERASA_PEFIN_ITEM)"));
        q.ParamByName(QStringLiteral("BOLETO_IMPRESSO")).SetAsBlob(bytes);
        q.ParamByName(QStringLiteral("NOME_ARQUIVO")).SetAsString(nome);
        q.ParamByName(QStringLiteral("LINHA_DIGITAVEL")).SetAsString(LinhaDigitavel);
        linhasParam(q);
        q.ParamByName(QStringLiteral("LOCAL_PAGAMENTO")).SetAsString(LocalPagamento);
        q.ParamByName(QStringLiteral("ID_SERASA_PEFIN_ITEM")).SetAsFloat(ID_SERASA_PEFIN_ITEM);
        q.ExecSQL();
        return true;
    }

    // The stored row and the title's line as one statement: one unit by
    // itself, under the statement's own savepoint inside a caller's
    // transaction, else a transaction of its own.
    TQuery grava;
    grava.SetDatabaseName(QStringLiteral("Data_Base"));
    // PostgreSQL runs the INSERT in the WITH to completion even though the UPDATE does not refer
    // to it. Each execution adds a row and keeps the title's earlier ones, while
    // LINHA_DIGITAVEL_BOLETO holds just the latest line. SEQUENCIAL_TITULO_RECEBER stands twice in
    // the text and is set once below.
    grava.SQL().SetText(QStringLiteral(R"(WITH BOLETO AS (
INSERT /*PRG# 9070*/ INTO KALDO_FIN.TITULO_RECEBER_BOLETO
       (ID_TITULO_RECEBER_BOLETO, SEQUENCIAL_TITULO_RECEBER, NOME_ARQUIVO, BOLETO_IMPRESSO, USUARIO_CRIACAO,
        DATA_CRIACAO, ORIGEM, VALOR_BOLETO, LINHA_INSTRUCAO_1, LINHA_INSTRUCAO_2, LINHA_INSTRUCAO_3,
        LINHA_INSTRUCAO_4, LINHA_INSTRUCAO_5, LINHA_INSTRUCAO_6, LINHA_INSTRUCAO_7, LINHA_INSTRUCAO_8,
        MENSAGEM_COMPLETA, JUSTIFICATIVA)
VALUES (nextval('KALDO_FIN.SQ_TITULO_RECEBER_BOLETO'), :SEQUENCIAL_TITULO_RECEBER, :NOME_ARQUIVO, :BOLETO_IMPRESSO,
        upper(session_user), LOCALTIMESTAMP(0), :ORIGEM, :VALOR_BOLETO, :LINHA_INSTRUCAO_1, :LINHA_INSTRUCAO_2,
        :LINHA_INSTRUCAO_3, :LINHA_INSTRUCAO_4, :LINHA_INSTRUCAO_5, :LINHA_INSTRUCAO_6, :LINHA_INSTRUCAO_7,
        :LINHA_INSTRUCAO_8, :MENSAGEM_COMPLETA, :JUSTIFICATIVA))
UPDATE KALDO_FIN.TITULO_RECEBER
   SET LINHA_DIGITAVEL_BOLETO = :LINHA_DIGITAVEL_BOLETO
 WHERE SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER)"));
    grava.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).SetAsFloat(SequencialTitulo);
    grava.ParamByName(QStringLiteral("NOME_ARQUIVO")).SetAsString(nome);
    grava.ParamByName(QStringLiteral("BOLETO_IMPRESSO")).SetAsBlob(bytes);
    grava.ParamByName(QStringLiteral("ORIGEM")).SetAsString(Origem);
    grava.ParamByName(QStringLiteral("VALOR_BOLETO")).SetAsFloat(ValorBoleto);
    linhasParam(grava);
    // The messages become one text with a line break between them: "a" and "b" are stored as "a",
    // CR LF, "b". An empty list gives an empty text.
    grava.ParamByName(QStringLiteral("MENSAGEM_COMPLETA")).SetAsString(MensagemCompleta.join(QStringLiteral("\r\n")));
    grava.ParamByName(QStringLiteral("JUSTIFICATIVA")).SetAsString(Justificativa);
    grava.ParamByName(QStringLiteral("LINHA_DIGITAVEL_BOLETO")).SetAsString(LinhaDigitavel);
    // Without the flag the row is added even if the title already has a boleto, which is how a
    // title comes to have several.
    if (!SeNaoArmazenado) {
        grava.ExecSQL();
        return true;
    }

    // A run that found no stored boleto for the title stores one only if no
    // other workstation stored it meanwhile: under the title's lock, which the
    // other's store holds until it commits, so the two never both store. The
    // lock, the check and the store are one unit: a savepoint inside the
    // caller's transaction, else a transaction of their own.
    auto armazenaSeAusente = [&] {
        TQuery trava;
        trava.SetDatabaseName(QStringLiteral("Data_Base"));
        trava.SQL().SetText(QStringLiteral(
            "SELECT /*PRG# 9070*/ 1 FROM KALDO_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = :SEQ FOR UPDATE"));
        trava.ParamByName(QStringLiteral("SEQ")).SetAsFloat(SequencialTitulo);
        // Opening the query takes the row lock, and closing it does not give it up: the lock lasts
        // until the transaction ends. Outside a transaction it would be gone before the check
        // below.
        trava.Open();
        trava.Close();
        // The check has to be a separate statement after the lock. Under read committed it then
        // sees a row that another workstation committed while this one was waiting; a check made
        // before the lock could miss it.
        TQuery existe;
        existe.SetDatabaseName(QStringLiteral("Data_Base"));
        existe.SQL().SetText(QStringLiteral(
            "SELECT /*PRG# 9070*/ 1 FROM KALDO_FIN.TITULO_RECEBER_BOLETO WHERE SEQUENCIAL_TITULO_RECEBER = :SEQ LIMIT 1"));
        existe.ParamByName(QStringLiteral("SEQ")).SetAsFloat(SequencialTitulo);
        existe.Open();
        // A boleto stored by someone else is kept and nothing is written, neither the row nor the
        // title's line. The method still returns true.
        if (!existe.IsEmpty()) return;
        grava.ExecSQL();
    };
    // The three queries name the same database, so lock, check and store fall under the
    // transaction opened or found here.
    TDatabase* banco = grava.Database();
    if (banco->InTransaction()) {
        // In PostgreSQL a failed statement blocks the whole transaction until a rollback. Going
        // back to the savepoint undoes this store alone and lets the caller carry on with its
        // earlier work.
        banco->ExecDirect("SAVEPOINT kaldo_gravar_boleto");
        try {
            armazenaSeAusente();
        } catch (...) {
            // A failure of the rollback itself is swallowed, so that the rethrow below passes on
            // the error that started it.
            try {
                banco->ExecDirect("ROLLBACK TO SAVEPOINT kaldo_gravar_boleto");
            } catch (...) {
            }
            throw;
        }
        // Releasing the savepoint keeps the title's lock, which now lasts until the caller's
        // transaction ends.
        banco->ExecDirect("RELEASE SAVEPOINT kaldo_gravar_boleto");
    } else {
        TTransaction t(banco);
        armazenaSeAusente();
        // Reached only if lock, check and store all went through; an exception skips it.
        t.Commit();
    }
    return true;
}

// Returns false both when carregarBoleto gives no path and when loading, opening or printing
// throws one of the caught types. The error text is dropped, so a caller that wants to tell the
// user has to do so itself.
bool TF_eDocImpressaoBoleto::ImprimeBoletoGerado(double SequencialTitulo, bool Visualizar) {
    try {
        const QString caminho = carregarBoleto(SequencialTitulo);
        if (caminho.isEmpty()) return false;
        if (Visualizar) AbreArquivo(caminho);
        else ImprimeArquivo(caminho);
        return true;
    } catch (const EAbort&) {
        return false;
    } catch (const Exception&) {
        return false;
    }
}

// Merges the files into one PDF, then opens or prints it. Errors turn into false, those of the
// standard library included.
bool TF_eDocImpressaoBoleto::ImprimeBoletosGerados(const QStringList& Boletos) {
    try {
        TQuery q;
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        q.SQL().SetText(QStringLiteral(R"(SELECT /*PRG# 9070*/ MODO_EMISSAO_DOCUMENTO_EDOC
  FROM KALDO_RH.FUNCIONARIO
 WHERE TRIM(USERNAME) = TRIM(upper(session_user))
 ORDER BY USERNAME
 LIMIT 1)"));
        q.Open();
        // A user without an employee row counts as not in viewing mode. The comparison uses the
        // upper-case session name, so USERNAME has to be held in upper case to match.
        const bool visualizar = !q.IsEmpty() && q.FieldByName(QStringLiteral("MODO_EMISSAO_DOCUMENTO_EDOC"))->AsString() ==
                                                    QLatin1String("V");
        if (Boletos.isEmpty()) {
            // This exception does not leave the method: the handler below turns it into false
            // without a dialog. In the other case the user sees the message and the result is
            // true, so an empty list has two outcomes.
            if (ImpressaoBoletoPelaTelaTituloReceber) throw Exception(QStringLiteral("Nenhum Boleto a Ser Impresso!"));
            MessageDlg(QStringLiteral("Nenhum Boleto a Ser Impresso!"), mtInformation, mbOKOnly);
            return true;
        }
        const QString juntado = JuntaPDFs(Boletos, QStringLiteral("Merge.pdf"));
        // Mode "V" opens the file whatever Imprimir holds. In other modes Imprimir decides: 0
        // opens it, any other value sends it to the printer.
        if (visualizar || Imprimir == 0) AbreArquivo(juntado);
        else ImprimeArquivo(juntado);
        return true;
    } catch (const EAbort&) {
        return false;
    } catch (const Exception&) {
        return false;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace kaldo

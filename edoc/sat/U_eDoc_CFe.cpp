// The centre's CF-e SAT operations for the point of sale: send one coupon,
// resend after asking the SAT, and cancel (the database mark and the SAT's
// cancellation as one transaction), with their lines on the coupon's memo.
#include "edoc/U_eDoc.h"
#include "edoc/sat/U_SAT.h"

#include "platform/db/db.h"
#include "platform/sys/sys.h"
#include "platform/ui/ui.h"

#include <functional>
#include <memory>

namespace kaldo {

using namespace vcl;

namespace {

// The same rule line opens and closes each operation's block on the memo.
const char* kTracos = "----------------------------------------";

// Sets the attributes for text added from here on, so it is called before the log line it should
// colour. A null memo is accepted and does nothing.
void Cor(TCustomRichEdit* m, TColor c, bool negrito) {
    if (!m) return;
    m->SelAttributes()->SetColor(c);
    m->SelAttributes()->SetStyle(negrito ? TFontStyles() << fsBold : TFontStyles());
}

} // namespace

// An Exception raised by the send does not reach the caller: its message comes back in
// descricaoRetorno. EAbort and errors raised before the send, such as a failing query, do reach
// it. Callers must therefore test situacao and not rely on an exception to learn that a coupon was
// not authorised.
TRetornoManager TF_eDoc::EnviarCFeSAT(double id_Cupom, TCustomRichEdit* mmFita, const TFormaEmissao& FormaEmissaoSelecionada,
                                      TTipoEnvioNFCe TipoEnvio) {
    const TFormaEmissao forma = FormaEmissaoSelecionada;
    TNFCe cfe;
    cfe.id_NFCe = id_Cupom;
    cfe.TipoEnvio = TipoEnvio;
    std::unique_ptr<TSAT> sat = std::make_unique<TSAT>(id_Cupom, FtipoConexao);
    auto log = [&](const QString& s) { RegistrarLogNFCe(s, mmFita, id_Cupom); };
    TRetornoManager retorno;
    log(QString());
    log(QLatin1String(kTracos));
    log(QStringLiteral("Início do Envio da CFe ao SAT"));
    log(QStringLiteral(" "));
    try {
        setarCupomProcessamento(id_Cupom);
        // The query is a member that other calls may have left open, and a VCL dataset refuses a
        // new database name while open, so it is closed first.
        Q_existeCST900_NFCe->Close();
        Q_existeCST900_NFCe->SetDatabaseName(bancoNFCe());
        Q_existeCST900_NFCe->ParamByName(QStringLiteral("P_ID_CUPOM")).SetAsFloat(id_Cupom);
        Q_existeCST900_NFCe->Open();
        // Gives 1 only when there is a row and its first field has a value; an empty result and a
        // row holding Null both give 0.
        const int cst900 = !Q_existeCST900_NFCe->IsEmpty() && !Q_existeCST900_NFCe->Fields().Fields(0)->IsNull() ? 1 : 0;
        Q_existeCST900_NFCe->Close();
        try {
            log(QStringLiteral("   Enviando arquivo..."));
            retorno = sat->enviarCFESat(cst900, cfe, Q_Parametros_NFCe_DBE, mmFita);
            log(QStringLiteral("   Aguardando retorno do SAT..."));
            log(QStringLiteral("   Processando retorno do SAT..."));
            const QString s = retorno.situacao;
            // Code 1 shows every status but "A" in red. The other codes show "R" and "C" in green
            // and only an unknown or empty status in red: "R" is red with code 1 and green with
            // code 2.
            if (s == QLatin1String("A")) {
                Cor(mmFita, clGreen, true);
                log(QStringLiteral("   Autorizado o uso da CFe"));
            } else if (forma.codigo == 1 || !(s == QLatin1String("R") || s == QLatin1String("A") || s == QLatin1String("C"))) {
                Cor(mmFita, clRed, true);
                log(QStringLiteral("   ") + retorno.descricaoRetorno);
            } else {
                Cor(mmFita, clGreen, true);
                log(QStringLiteral("   ") + retorno.descricaoRetorno);
            }
            Cor(mmFita, clBlack, false);
        } catch (const EAbort&) {
            // EAbort derives from Exception, so its handler has to stand first; otherwise a silent
            // stop would be turned into an ordinary answer.
            throw;
        } catch (const Exception& e) {
            try {
                Cor(mmFita, clRed, true);
                log(QStringLiteral("   ") + e.Message());
                retorno.descricaoRetorno = e.Message();
            } catch (const Exception&) {
                // The failure is already in the answer; its log line is not essential.
            }
        }
    } catch (...) {
        // The rethrow skips the lines after the block, so the closing lines are written here as
        // well and the memo's block is closed for EAbort and early failures too.
        Cor(mmFita, clBlack, false);
        log(QStringLiteral(" "));
        log(QStringLiteral("Término do Envio da CFe ao SAT"));
        log(QLatin1String(kTracos));
        throw;
    }
    Cor(mmFita, clBlack, false);
    log(QStringLiteral(" "));
    log(QStringLiteral("Término do Envio da CFe ao SAT"));
    log(QLatin1String(kTracos));
    return retorno;
}

// Returns true when the SAT already holds the coupon as "A" or "C", or when a new send ends in
// "A". A cancelled coupon therefore counts as settled and is not sent again.
bool TF_eDoc::ReenviarCFe(double idCupom, TCustomRichEdit* mmFita, const TFormaEmissao& FormaEmissaoSelecionada,
                          const QString& UserName, TTipoEnvioNFCe TipoEnvio) {
    Q_UNUSED(UserName);
    Q_UNUSED(TipoEnvio);
    auto log = [&](const QString& s) { RegistrarLogNFCe(s, mmFita, idCupom); };
    // Used twice: closing first makes the second call read the row again instead of keeping the
    // one already open.
    auto abrir = [&] {
        Q_NFCe->Close();
        Q_NFCe->SetDatabaseName(bancoNFCe());
        Q_NFCe->ParamByName(QStringLiteral("P_ID_CUPOM")).SetAsFloat(idCupom);
        Q_NFCe->Open();
    };
    abrir();
    TRetornoManager retorno;
    {
        // The inner block ends this TSAT's life before EnviarCFeSAT creates its own for the same
        // coupon.
        std::unique_ptr<TSAT> sat = std::make_unique<TSAT>(idCupom, FtipoConexao);
        try {
            retorno = sat->ConsultarCFeSAT();
        } catch (const TRegistroNaoEncontrado&) {
            // The SAT does not know the coupon: it is sent below.
        } catch (const EAbort&) {
            throw;
        } catch (const Exception& e) {
            // Only the message is carried over, so a caller cannot tell the original exception
            // class.
            throw Exception(e.Message());
        }
    }
    // This is the status from before the SAT was asked, kept to compare with its answer. When the
    // SAT did not know the coupon, retorno is still default and the code goes on to the send.
    const QString situacao = Q_NFCe->FieldByName(QStringLiteral("SITUACAO"))->AsString();
    if (retorno.situacao == QLatin1String("A") || retorno.situacao == QLatin1String("C")) {
        log(QStringLiteral("Atualização realizada!"));
        log(retorno.descricaoRetorno);
        // If the row said "P" and the SAT answers "A", the row is stale and Q_NFCe is reopened;
        // equal values keep it open as it is.
        if (situacao != retorno.situacao) abrir();
        return true;
    }
    // Has to precede the send, which begins with setarCupomProcessamento.
    if (situacao == QLatin1String("P")) setarCupomDigitacao(idCupom);
    retorno = EnviarCFeSAT(idCupom, mmFita, FormaEmissaoSelecionada, TeCFE);
    return retorno.situacao == QLatin1String("A");
}

// A refusal by the SAT rolls back and returns normally, with the reason only on the memo. An error
// rolls back, shows a dialog and ends in EAbort.
void TF_eDoc::CancelarCFe(double id_Cupom, const QString& chave_Acesso, const QString& Justificativa, TCustomRichEdit* mmFita,
                          const QString& UserName, TTipoEnvioNFCe TipoEnvio) {
    Q_UNUSED(TipoEnvio);
    std::unique_ptr<TSAT> sat = std::make_unique<TSAT>(id_Cupom, FtipoConexao);
    const QString palavra = QStringLiteral("CFe");
    auto log = [&](const QString& s) { RegistrarLogNFCe(s, mmFita, id_Cupom); };
    log(QLatin1String(kTracos));
    log(QStringLiteral("Cancelando ") + palavra + QStringLiteral("..."));
    // The destructor writes the closing line on every way out, including the early return and
    // Abort. Its handler swallows Exception because destructors are noexcept by default, and one
    // escaping would end the program. It is declared after log, which it uses, so it is destroyed
    // first.
    struct Fecho {
        std::function<void()> f;
        ~Fecho() { f(); }
    } fecho{[&] {
        try {
            Cor(mmFita, clBlack, false);
            log(QLatin1String(kTracos));
        } catch (const Exception&) {
            // The closing line is the memo's; the outcome is already decided.
        }
    }};
    TQuery* q = abrirCupomCancelamento(id_Cupom);
    // Tested before the transaction starts, so this return has nothing to undo.
    if (q->FieldByName(QStringLiteral("SITUACAO"))->AsString() != QLatin1String("A")) {
        MessageDlg(QStringLiteral("Atenção! Somente é permitido cancelar um CFe-SAT na situação \"Autorizada\"!"), mtWarning, mbOKOnly);
        return;
    }
    TDatabase* banco = DatabaseByName(bancoNFCe());
    // A transaction that is already open is joined, and the Commit or Rollback below then ends
    // that one.
    if (!banco->InTransaction()) banco->StartTransaction();
    try {
        // Thrown into this function's own handler, which shows the message and rolls back.
        if (caixaFechado(id_Cupom)) throw Exception(QStringLiteral("Fechamento de caixa já realizado."));
        // The mark is written before the SAT is called because a rollback can undo the mark but
        // not a cancellation made by the SAT. A database failure here stops before the SAT is
        // touched. In the format, mm is the month and nn the minutes.
        setarCupomCancelado(FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss"), fDataServidor()), Justificativa, UserName,
                            id_Cupom);
        const TRetornoManager retorno = sat->CancelarCFESAT(chave_Acesso, QStringLiteral("Cancelamento da CFe."));
        if (retorno.situacao != QLatin1String("C")) {
            Cor(mmFita, clRed, true);
            log(QStringLiteral("   ") + retorno.descricaoRetorno);
            if (banco->InTransaction()) banco->Rollback();
        } else {
            Cor(mmFita, clGreen, true);
            log(QStringLiteral("   Evento Registrado e Vinculado a ") + palavra + QStringLiteral("!"));
            if (banco->InTransaction()) banco->Commit();
        }
    } catch (const EAbort&) {
        if (banco->InTransaction()) banco->Rollback();
        throw;
    } catch (const Exception& e) {
        MessageDlg(QStringLiteral("Ocorreu um erro durante o cancelamento do Cupom! ") + e.Message(), mtError, mbOKOnly);
        if (banco->InTransaction()) banco->Rollback();
        Cor(mmFita, clRed, true);
        log(QStringLiteral("   ") + e.Message());
        // Abort raises EAbort, which sibling handlers do not catch, so the caller stops without a
        // second message.
        Abort();
    }
}

} // namespace kaldo

// The hidden laser print of the boleto generation form: the open titles of
// the notes under key 9, straight from the database, one slip each through
// the slip output (or the boleto kit for a kit account). Nothing is stored
// but the our-numbers.
#include "edoc/U_EdocImpressaoBoleto.h"

#include "boleto/TgbTitulo.h"
#include "core/Rotinas.h"
#include "core/U_KALDO.h"
#include "core/U_KALDO_Consultas.h"
#include "edoc/U_eDoc.h"
#include "platform/db/db.h"
#include "platform/ui/ui.h"

namespace kaldo {

using namespace vcl;

namespace {
// These helpers read the row the cursor is on, so what they return changes with each q->Next().
QString Texto(TDataSet* q, const char* campo) { return q->FieldByName(QString::fromLatin1(campo))->AsString(); }
double Numero(TDataSet* q, const char* campo) { return q->FieldByName(QString::fromLatin1(campo))->AsFloat(); }
bool Nulo(TDataSet* q, const char* campo) { return q->FieldByName(QString::fromLatin1(campo))->IsNull(); }
Variant Campo(TDataSet* q, const char* campo) { return q->FieldByName(QString::fromLatin1(campo))->Value(); }
} // namespace

// Opens the title query once and walks it row by row, leaving the current title's data in the
// form's fields and look-up queries for the filling methods called further down.
void TF_eDocImpressaoBoleto::B_ImpressaoLaserClick(TObject*) {
    TQuery* q = Q_Impressao_Boleto_Laser;
    q->Close();
    q->SQL().Clear();
    // The NFe tab being visible selects the other statement. With no F_eDoc the test stops before
    // the pointer is used and sql_boleto_laser is taken.
    const bool centroNFe = F_eDoc != nullptr && F_eDoc->TabSheetNFe->TabVisible();
    q->SQL().SetText(centroNFe ? sql_boleto_avulso : sql_boleto_laser);
    // Both criteria blocks are set to false first, then CRITERIO-01 alone to true, so the two
    // never end up in the same state.
    AtivaBlocosSQL(*q, {QStringLiteral("CRITERIO-00"), QStringLiteral("CRITERIO-01")}, false);
    AtivaBlocosSQL(*q, {QStringLiteral("CRITERIO-01")}, true);
    // Titles of one note in key order.
    q->SQL().Add(QStringLiteral(" ORDER BY t.nota_saida, t.sequencial_titulo_receber "));
    q->ParamByName(QStringLiteral("DATA_BASE")).SetAsDateTime(DataHoraServidor());
    q->ParamByName(QStringLiteral("OPCAO_VALOR")).SetAsInteger(0);
    q->Open();
    q->First();

    if (q->IsEmpty()) Mensagem(QStringLiteral("Não há boletos a serem impressos!"));
    if (Nulo(q, "CODIGO_BANCO"))
        Mensagem(QStringLiteral("O título referente a nota ") + Texto(q, "NOTA_SAIDA") +
                 QStringLiteral(" não esta relacionado a nenhum banco!"));
    if (Nulo(q, "CONTA_CORRENTE_DEFAULT"))
        Mensagem(QStringLiteral("Não existe Conta Corrente cadastrada no título e nenhuma conta default neste banco!"));

    try {
        // One missing DLL is enough to run the installation.
        if (!DLLDisponivel(QStringLiteral("PDFSplitMerge.DLL")) || !DLLDisponivel(QStringLiteral("pdfkit.dll")))
            InstalaPDFSplitMerge(false);
    } catch (const EAbort&) {
        // Rethrown ahead of the general handler; otherwise a silent abort would be turned into the
        // DLL message below.
        throw;
    } catch (const Exception&) {
        const QString texto = QStringLiteral(
            "É necessário Registrar as Dlls PDFSplitMerge.DLL e pdfkit.dll! Por favor, contacte o Setor de T.I. ");
        // When the print was started from the receivable title screen the text reaches the caller
        // as an exception and printing ends. Otherwise the dialog is shown and the print goes on.
        if (ImpressaoBoletoPelaTelaTituloReceber) throw Exception(texto);
        MessageDlg(texto, mtError, mbOKOnly);
    }
    // These three are opened for the company of the first row, before the loop. Inside it
    // Q_ParametrosFinanceiro is opened again for each title that gets that far.
    Q_ParametrosFinanceiro->Close();
    Q_ParametrosFinanceiro->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(Campo(q, "CODIGO_EMPRESA"));
    Q_ParametrosFinanceiro->Open();
    Q_Parametros->Close();
    Q_Parametros->ParamByName(QStringLiteral("codigo_empresa")).SetValue(Campo(q, "CODIGO_EMPRESA"));
    Q_Parametros->Open();
    Q_DadosCedente->Close();
    Q_DadosCedente->ParamByName(QStringLiteral("EMPRESA")).SetValue(Campo(q, "EMPRESA_LOCAL"));
    Q_DadosCedente->Open();

    while (!q->Eof()) {
        // Each title from the designed slip and clean remark flags: nothing
        // of the previous customer carries over.
        delete gbBoleto;
        // The former slip is deleted before a new one takes the same name under the same owner.
        // The last slip stays alive after the loop, until the next print or the form itself
        // removes it.
        gbBoleto = new TgbTitulo(this);
        gbBoleto->SetName(QStringLiteral("gbBoleto"));
        ValoresProjetoBoleto();
        ObservacaoValorAbatimento = 0;
        ObservacaoDiasProtesto = 0;

        Seq_Titulo = Numero(q, "SEQUENCIAL_TITULO_RECEBER");
        Codigo_Banco = Numero(q, "CODIGO_BANCO");
        // Kept as it comes from the field, because a null here, and not a zero, means that the
        // title has no correspondent bank.
        Banco_Correspondente = Campo(q, "BANCO_CORRESPONDENTE");
        conta_correspondente = Campo(q, "SEQ_CONTA_CORRESPONDENTE");
        Q_AgenciaBoleto->Close();
        Q_AgenciaBoleto->ParamByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).SetValue(Campo(q, "SEQ_CONTA_CORRENTE_DEFAULT"));
        Q_AgenciaBoleto->ParamByName(QStringLiteral("SEQ_CONTA_CORRESPONDENTE")).SetValue(conta_correspondente);
        Q_AgenciaBoleto->Open();
        // Committed at once: an error later keeps the numbers already taken.
        NumeroBoletoTitulo = GerarNossoNumeroTitulo();
        // The number range to check belongs to the bank that issues the number. A title of bank 10
        // with correspondent 20 checks 20 and the correspondent account; without a correspondent
        // it checks 10 and the default account.
        if (!VarIsNull(Banco_Correspondente)) {
            banco_NN = Banco_Correspondente.toDouble();
            sequencial_conta = conta_correspondente.toDouble();
        } else {
            banco_NN = Codigo_Banco;
            sequencial_conta = Numero(q, "SEQ_CONTA_CORRENTE_DEFAULT");
        }
        // The hook may be unset, in which case the check is skipped.
        if (AcabouFaixaNN()) AcabouFaixaNN()(static_cast<double>(banco_NN), static_cast<double>(sequencial_conta));
        if (static_cast<int>(Numero(q, "UTILIZA_COBREBEMX")) == 1) {
            // For bank 104 the kit gets the number without its first character: "2123" goes in as
            // "123".
            if (static_cast<int>(Codigo_Banco) == 104) NumeroBoletoTitulo.remove(0, 1);
            ImprimirBoletoCobreBemX();
            // Abort raises EAbort, so a kit title leaves the whole method: neither the code below
            // nor q->Next() runs, and the loop takes no further title.
            Abort();
        }

        PreencherBoleto(0, true);
        MontarInstrucoes(0, true);
        // Opened again because this title's company can differ from the one of the first row.
        Q_ParametrosFinanceiro->Close();
        Q_ParametrosFinanceiro->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(Campo(q, "CODIGO_EMPRESA"));
        Q_ParametrosFinanceiro->Open();
        PreencherPagador();
        if (Imprimir == 0) gbBoleto->Visualizar();
        else gbBoleto->Imprimir();
        q->Next();
    }
}

} // namespace kaldo

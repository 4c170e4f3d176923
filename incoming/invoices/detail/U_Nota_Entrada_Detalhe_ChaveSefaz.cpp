// The detail screen's access-key check: a new received NF-e's key is looked
// up at the XML-document service; when it is not there, the document server
// is asked to synchronise the company's received documents with the tax
// authority and the key is looked up again. The outcome stays in
// ErroChaveAcessoSefaz, which the header's save reads.
#include "incoming/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"

#include "core/Rotinas.h"
#include "core/U_KALDO_Texto.h"
#include "incoming/invoices/U_QTV.h"
#include "platform/db/db.h"
#include "platform/net/IdHTTP.h"
#include "platform/net/SOAP.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Formats.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ui.h"

namespace kaldo {

using namespace vcl;

namespace {

// The parameters of the note's company (not the session's: a note of another
// company is checked with its own login).
const char* const kSqlParametrosEDocDetalhe = R"(SELECT /*PRG #1754*/ P.XML_USUARIO, P.XML_HOST, P.XML_PORTA, P.XML_GRUPO,
       P.EDOC_SERIE_SCAN, P.EDOC_MOTIVOS_CONTINGENCIA, P.EDOC_DELIMITADOR, KALDO.SO_NUMERO(E.CGC) AS CNPJ,
       P.IDENTIFICACAO_AMBIENTE_NFE, UF.FUSO_HORARIO, P.CODIGO_EMPRESA
  FROM KALDO_NFE.PARAMETROS P
  JOIN KALDO_FIS.EMPRESA E ON E.CODIGO_EMPRESA = P.CODIGO_EMPRESA
  LEFT JOIN KALDO_MAT.ESTADO UF ON UF.UF = E.UF
 WHERE P.CODIGO_EMPRESA = :codigo_empresa)";

const char* const kCaminhoEnvia = "/DorivezOZUZud/nfe/envia";

// Hourglass while a check runs; on every way out the default cursor and the
// label's timer again.
class TFimConsultaSefaz {
public:
    // The cursor and timer go back to fixed values, not to saved ones. Guards nest when a lookup
    // synchronises and looks up again: the inner one ends first and already shows the default
    // cursor and starts the timer while the outer lookup is still returning.
    explicit TFimConsultaSefaz(TTimer* t) : timer_(t) { Screen->SetCursor(crHourGlass); }
    ~TFimConsultaSefaz() {
        Screen->SetCursor(crDefault);
        timer_->SetEnabled(true);
    }
    // No copies, because a copy's destructor would restore cursor and timer while the original is
    // still on guard.
    TFimConsultaSefaz(const TFimConsultaSefaz&) = delete;
    TFimConsultaSefaz& operator=(const TFimConsultaSefaz&) = delete;

private:
    // Borrowed, not owned; the timer has to outlive the guard.
    TTimer* timer_;
};

// The timer again after a synchronisation, whatever happened.
class TReiniciaTimer {
public:
    // Unlike TFimConsultaSefaz, this leaves the timer alone on entry, so the caller has to stop it
    // first.
    explicit TReiniciaTimer(TTimer* t) : timer_(t) {}
    ~TReiniciaTimer() { timer_->SetEnabled(true); }
    TReiniciaTimer(const TReiniciaTimer&) = delete;
    TReiniciaTimer& operator=(const TReiniciaTimer&) = delete;

private:
    TTimer* timer_;
};

} // namespace

// Has to run before any check: it creates the query and the HTTP client that
// ConectaGerenciadorEDoc uses without testing for null, and it wires the events that start the
// checks.
void TF_Nota_Entrada_Detalhe_Novo::CriaConsultaChaveSefaz() {
    Q_ParametrosEDoc = Make<TQuery>(this, QStringLiteral("Q_ParametrosEDoc"));
    Q_ParametrosEDoc->SetDatabaseName(QStringLiteral("Data_Base"));
    Q_ParametrosEDoc->SQL().SetText(QString::fromUtf8(kSqlParametrosEDocDetalhe));
    IdHTTP1 = Make<TIdHTTP>(this, QStringLiteral("IdHTTP1"));
    IdHTTP1->Request.ContentType = QStringLiteral("*/*");
    IdHTTP1->Request.Accept = QStringLiteral("text/html, */*");
    // Milliseconds, so a result line is cleared at the first tick, six seconds after the timer was
    // last started.
    TimerSefaz->SetInterval(6000);
    TimerSefaz->OnTimer = Method(this, &TF_Nota_Entrada_Detalhe_Novo::TimerSefazTimer);
    SBConsultaSEFAZ->SetHint(QStringLiteral("Consultar situação da Nota na SEFAZ."));
    SBSinconizaSEFAZ->SetHint(QStringLiteral("Sincronizar com SEFAZ."));
    SBConsultaSEFAZ->SetShowHint(true);
    SBSinconizaSEFAZ->SetShowHint(true);
    SBResultadoSefazOk->SetVisible(false);
    SBResultadoSefazErro->SetVisible(false);
    // One icon shows at a time, in the same place; the result line under the
    // buttons takes the panel's width and wraps.
    PnConsultaChaveAcesso->SetBounds(366, 146, 300, 58);
    SBResultadoSefazOk->SetBounds(156, 2, 22, 22);
    SBResultadoSefazErro->SetBounds(156, 2, 22, 22);
    SBResultadoSefazOk->SetCaption(QStringLiteral("✔"));
    SBResultadoSefazOk->Font()->SetColor(clGreen);
    SBResultadoSefazErro->SetCaption(QStringLiteral("✖"));
    SBResultadoSefazErro->Font()->SetColor(clRed);
    SBResultadoSefazOk->SetFlat(true);
    SBResultadoSefazErro->SetFlat(true);
    // AutoSize goes off before the bounds are set; otherwise the label would fit itself to its
    // caption and lose the fixed width that makes long text wrap. The label ends at 4 + 292 = 296
    // across and 26 + 30 = 56 down, inside the 300 by 58 panel.
    LblResultadoSefaz->SetAutoSize(false);
    LblResultadoSefaz->SetWordWrap(true);
    LblResultadoSefaz->SetBounds(4, 26, 292, 30);
    SBConsultaSEFAZ->OnClick = Method(this, &TF_Nota_Entrada_Detalhe_Novo::SBConsultaSEFAZClick);
    SBSinconizaSEFAZ->OnClick = Method(this, &TF_Nota_Entrada_Detalhe_Novo::SBSinconizaSEFAZClick);
    DBEdit_ChaveAcessoNFe->OnExit = Method(this, &TF_Nota_Entrada_Detalhe_Novo::DBEdit_ChaveAcessoNFeExit);
}

// Loads the parameters of the note's company and derives ServerURL, the CA file and the login
// cookie from them. It throws when a needed value is missing, so callers may use ServerURL once it
// returns. The query stays open on purpose: both callers read further fields from it afterwards.
void TF_Nota_Entrada_Detalhe_Novo::ConectaGerenciadorEDoc() {
    // 1
    Q_ParametrosEDoc->Close();
    Q_ParametrosEDoc->ParamByName(QStringLiteral("codigo_empresa")).SetAsFloat(Nota()->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->AsFloat());
    Q_ParametrosEDoc->Open();
    TDataSet* p = Q_ParametrosEDoc;
    // A company without a parameter row yields empty strings here, so it ends in the same "Host
    // não configurado" exception as a row with blank fields.
    auto valor = [&](const char* c) { return p->IsEmpty() ? QString() : p->FieldByName(QString::fromLatin1(c))->AsString(); };
    const QString senha = p->IsEmpty() ? QString() : SenhaXml(p->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->AsFloat());
    // 2
    const QString delimitador = valor("EDOC_DELIMITADOR");
    // This only sets the text. An empty delimiter is also in the list checked below, so the method
    // still throws, with ServerURL already cleared.
    if (delimitador.isEmpty()) {
        LblResultadoSefaz->Font()->SetColor(clRed);
        LblResultadoSefaz->SetCaption(QStringLiteral("Atenção! Delimitador não configurado!"));
    } else {
        LblResultadoSefaz->SetCaption(QString());
        LblResultadoSefaz->SetColor(clBtnFace);
    }
    // Nothing may go to another company's server with these credentials.
    ServerURL.clear();
    // Cleared before the checks that can throw, so a failed call leaves neither the address nor
    // the cookie of the company used before.
    IdHTTP1->CustomHeaders.clear();
    const QString cnpj = valor("CNPJ"), grupo = valor("XML_GRUPO"), usuario = valor("XML_USUARIO");
    // 4
    for (const QString& v : {valor("XML_HOST"), valor("XML_PORTA"), grupo, usuario, senha, delimitador})
        if (v.isEmpty()) throw Exception(QStringLiteral("Atenção! Host não configurado para CNPJ ") + cnpj);
    // 3
    if (TemCaractereControle(cnpj) || TemCaractereControle(grupo) || TemCaractereControle(usuario) ||
        TemCaractereControle(senha))
        throw Exception(QStringLiteral("Atenção! Credenciais do eDoc com caracteres inválidos!"));
    // ConsultaChaveAcessoSefaz passes this file on to its own service object, so it is needed even
    // when nothing is posted through IdHTTP1.
    IdHTTP1->CAFile = ArquivoCAEDoc();
    ServerURL = EnderecoServidorXml(valor("XML_HOST"), valor("XML_PORTA"));
    // The whole login travels as one header line, such as cnpj=1&grupo=G&usuario=U&senha=S; after
    // the cookie name. A line break inside a value would end that line early, which is why the
    // control-character test comes first.
    IdHTTP1->CustomHeaders = QStringList{QStringLiteral("Cookie: DorivezOZUZud=cnpj=") + cnpj + QStringLiteral("&grupo=") + grupo +
                                         QStringLiteral("&usuario=") + usuario + QStringLiteral("&senha=") + senha +
                                         QLatin1Char(';')};
}

// Posts the synchronisation request, shows the answer and, for codes 137 and 138, looks the key up
// again. It and ConsultaChaveAcessoSefaz call each other; SincronizacaoSefaz is what stops the
// cycle. The outcome is set to "NÃO LOCALIZADA" before the request, so it stays that way if the
// post throws or no lookup follows.
void TF_Nota_Entrada_Detalhe_Novo::SincronizaDocumentosSefaz() {
    // 1
    SBResultadoSefazErro->SetVisible(false);
    SBResultadoSefazOk->SetVisible(false);
    // Stopped before the label is shown, so that a tick cannot blank the progress text.
    TimerSefaz->SetEnabled(false);
    LblResultadoSefaz->SetVisible(true);
    // 5: also after an error.
    TReiniciaTimer reinicia(TimerSefaz);
    ConectaGerenciadorEDoc();
    // 2
    ErroChaveAcessoSefaz = QStringLiteral("NÃO LOCALIZADA");
    LblResultadoSefaz->Font()->SetColor(clBlack);
    LblResultadoSefaz->SetCaption(QStringLiteral("Enviando solicitação a Sefaz...(esse processo demora um pouco)"));
    // Post holds this thread until the answer arrives, so the text must be painted now or it would
    // not be seen during the wait.
    LblResultadoSefaz->Repaint();
    // 3
    const QString resposta =
        IdHTTP1->Post(ServerURL + QLatin1String(kCaminhoEnvia), {{QStringLiteral("arquivo"), CodificaURL(QStringLiteral("Documento=dfe"))}});
    // Must be set before the lookups below: with 0, a lookup that finds nothing would start
    // another synchronisation, and so on without end. A post that throws never gets here, so a
    // later lookup can still try to synchronise.
    SincronizacaoSefaz = 1;
    // 4
    const QString d = Q_ParametrosEDoc->FieldByName(QStringLiteral("EDOC_DELIMITADOR"))->AsString();
    // Sleep holds the screen for 300 ms on each call. With repinta set, the emptied label is
    // painted before the new text goes in.
    auto mostra = [&](TColor cor, const QString& texto, bool repinta) {
        LblResultadoSefaz->SetCaption(QString());
        Sleep(300);
        if (repinta) LblResultadoSefaz->Repaint();
        LblResultadoSefaz->Font()->SetColor(cor);
        LblResultadoSefaz->SetCaption(texto);
    };
    // The code is matched together with the delimiter that follows it: with "|" as delimiter,
    // "138|" is found in "x|138|y" but not in "1385|". The delimiter cannot be empty here, as
    // ConectaGerenciadorEDoc would have thrown. Even with more documents waiting, the key may be
    // among those already fetched, so it is looked up at once.
    if (resposta.contains(QStringLiteral("138") + d)) {
        mostra(clRed, QStringLiteral("Existem mais documentos, por favor repita a operação."), true);
        ConsultaChaveAcessoSefaz();
    } else if (resposta.contains(QStringLiteral("137") + d)) {
        mostra(clBlue, QStringLiteral("Sincronismo OK. Não existem mais documentos para sincronizar."), true);
        ConsultaChaveAcessoSefaz();
    } else if (resposta.contains(QStringLiteral("656") + d)) {
        // No lookup follows, and SincronizacaoSefaz stays 1: the next lookup that finds nothing
        // reports it instead of posting again, unless a changed key has reset the flag.
        mostra(clRed, QStringLiteral("Consumo indevido, tente mais tarde."), false);
    } else {
        // Any other answer is shown to the user as it came, apart from the known exception prefix,
        // or with each delimiter turned into a line break: "a|b" becomes two lines.
        QString texto = resposta;
        if (texto.contains(QLatin1String("EXCEPTION")))
            texto.remove(QStringLiteral("EXCEPTION,EspdAPIWebAuthenticationException,"));
        else
            texto.replace(d, QStringLiteral("\n"));
        mostra(clRed, texto, false);
        SBResultadoSefazErro->SetVisible(true);
        SBResultadoSefazOk->SetVisible(false);
    }
}

// Looks the note's key up at the service and turns the status into icon, message and
// ErroChaveAcessoSefaz. An empty list leads to one synchronisation and a second lookup, or to the
// "not found" message if that was already done.
void TF_Nota_Entrada_Detalhe_Novo::ConsultaChaveAcessoSefaz() {
    // 1
    TimerSefaz->SetEnabled(false);
    // 7: on every path.
    TFimConsultaSefaz fim(TimerSefaz);
    TDataSet* n = Nota();
    const QString chave = n->FieldByName(QStringLiteral("CHAVE_ACESSO_NFE"))->AsString().trimmed();
    // Leaves ErroChaveAcessoSefaz as it was; the guard above still restarts the timer.
    if (chave.isEmpty()) return;
    // 2
    ConectaGerenciadorEDoc();
    // 3
    TField* entrada = n->FieldByName(QStringLiteral("DATA_ENTRADA"));
    TField* emissao = n->FieldByName(QStringLiteral("DATA_EMISSAO"));
    const QString formato = QStringLiteral("dd/mm/yyyy");
    QString inicial, final_;
    if (!entrada->IsNull() && !emissao->IsNull()) {
        inicial = FormatDateTime(formato, emissao->AsDateTime());
        final_ = FormatDateTime(formato, entrada->AsDateTime());
    } else {
        // Without an issue date the search covers the 15 days up to the entry date: an entry on
        // the 20th searches from the 5th to the 20th. Date values count in days, hence the plain
        // subtraction.
        inicial = FormatDateTime(formato, entrada->AsDateTime() - 15);
        final_ = FormatDateTime(formato, entrada->AsDateTime());
    }
    // 4: only the key's digits reach the service's condition.
    IQTV servico(EnderecoIQTV(ServerURL), IdHTTP1->CAFile);
    const QList<NFeStruct> itens = servico.ConsultaNotasDestinadas(
        Q_ParametrosEDoc->FieldByName(QStringLiteral("XML_GRUPO"))->AsString(),
        Q_ParametrosEDoc->FieldByName(QStringLiteral("CNPJ"))->AsString(), inicial, final_, 50,
        QStringLiteral(" chave like '") + SoNumeros(chave) + QLatin1Char('\''));
    // 5
    for (const NFeStruct& item : itens) {
        if (item.chave.trimmed() != chave) continue;
        // Every status other than this exact text blocks the note, not just a cancellation. The
        // label has one fixed wording, while the dialog and ErroChaveAcessoSefaz carry the status
        // received.
        if (item.situacao != QLatin1String("AUTORIZADA")) {
            LblResultadoSefaz->SetVisible(true);
            LblResultadoSefaz->Font()->SetColor(clRed);
            LblResultadoSefaz->SetCaption(QStringLiteral("Nota Cancelada na SEFAZ!"));
            SBResultadoSefazErro->SetVisible(true);
            SBResultadoSefazOk->SetVisible(false);
            ErroChaveAcessoSefaz = item.situacao;
            MessageDlg(QStringLiteral("Não é permitido gravar essa Nota pois ela se encontra ") + item.situacao +
                           QStringLiteral(" na SEFAZ! Por favor, verifique!"),
                       mtError, TMsgDlgButtons() << mbOK);
        } else {
            LblResultadoSefaz->SetVisible(false);
            SBResultadoSefazErro->SetVisible(false);
            SBResultadoSefazOk->SetVisible(true);
            // "N" is the value for "nothing against this note"; DBEdit_ChaveAcessoNFeExit writes
            // the same for notes that need no check.
            ErroChaveAcessoSefaz = QStringLiteral("N");
        }
    }
    // 6
    if (itens.isEmpty()) {
        // Starting from 0, an empty first lookup synchronises, which sets the flag to 1 and calls
        // back here; a second empty result then lands in this branch. So one check makes at most
        // two lookups around one synchronisation.
        if (SincronizacaoSefaz != 0) {
            LblResultadoSefaz->SetVisible(true);
            LblResultadoSefaz->Font()->SetColor(clRed);
            LblResultadoSefaz->SetCaption(QStringLiteral("Nota não localizada na SEFAZ! Tente a opção Sincronizar!"));
            SBResultadoSefazErro->SetVisible(true);
            MessageDlg(QStringLiteral("Nota não localizada na SEFAZ! Pode ser que existam Documentos que não foram sincronizados!\r"
                                      "Por favor, informe a Data de Entrada e Emissão da nota, verifique clicando no botão\r"
                                      "\"Sincronizar com SEFAZ\" e repita a operação! "),
                       mtError, TMsgDlgButtons() << mbOK);
            ErroChaveAcessoSefaz = QStringLiteral("NÃO LOCALIZADA");
            // Back to 0, so the next attempt may synchronise again.
            SincronizacaoSefaz = 0;
        } else {
            SincronizaDocumentosSefaz();
        }
    }
}

// Runs the check when the user leaves the key field, but only if the key differs from the one last
// handled. The key is remembered after the lookup, so if that throws, leaving the field again
// repeats the check.
void TF_Nota_Entrada_Detalhe_Novo::DBEdit_ChaveAcessoNFeExit(TObject*) {
    TDataSet* n = Nota();
    // 1
    const QString chave = n->FieldByName(QStringLiteral("CHAVE_ACESSO_NFE"))->AsString();
    if (chave.trimmed().isEmpty() || n->FieldByName(QStringLiteral("IMPORTADA"))->AsInteger() != 0) {
        ErroChaveAcessoSefaz = QStringLiteral("N");
        return;
    }
    // 2
    SBConsultaSEFAZ->SetEnabled(true);
    SBSinconizaSEFAZ->SetEnabled(true);
    AtualizaConsultaChaveAcesso();
    // 3
    if (PnConsultaChaveAcesso->Visible() && chave != v_ChaveAcessoNfe) {
        // A key found after a synchronisation leaves the flag at 1; without this reset the new key
        // would be reported as missing with no synchronisation of its own.
        SincronizacaoSefaz = 0;
        ConsultaChaveAcessoSefaz();
    }
    // 4
    v_ChaveAcessoNfe = chave;
}

void TF_Nota_Entrada_Detalhe_Novo::SBConsultaSEFAZClick(TObject*) {
    SBResultadoSefazErro->SetVisible(false);
    SBResultadoSefazOk->SetVisible(false);
    LblResultadoSefaz->SetCaption(QString());
    LblResultadoSefaz->SetVisible(false);
    SincronizaDocumentosSefaz();
}

void TF_Nota_Entrada_Detalhe_Novo::SBSinconizaSEFAZClick(TObject*) {
    SBResultadoSefazErro->SetVisible(false);
    SBResultadoSefazOk->SetVisible(false);
    LblResultadoSefaz->SetCaption(QString());
    LblResultadoSefaz->SetVisible(false);
    ConsultaChaveAcessoSefaz();
}

// Clears an expired result line; the icons stay. The timer keeps running, and ticks with the label
// hidden return at once. The colour is reset so that red or blue does not carry over to the next
// text.
void TF_Nota_Entrada_Detalhe_Novo::TimerSefazTimer(TObject*) {
    if (!LblResultadoSefaz->Visible()) return;
    LblResultadoSefaz->SetCaption(QString());
    LblResultadoSefaz->SetVisible(false);
    LblResultadoSefaz->Font()->SetColor(clWindowText);
}

} // namespace kaldo

/*
 * Shows a weight divergence, demands a written reason for it and tells the user's superiors by
 * e-mail. The caller fills dadosJustificativa before showing the dialog, and its `tipo` steers
 * everything after that: 'T' is a truck's tare, any other value a load list. FormShow turns the
 * data into captions; B_GravarClick checks the reason, stores it in the load list (a tare skips
 * this step), sets the result to mrOk and calls EnviaAviso. The notice comes last and is built
 * from the same data, so a failed delivery does not undo the release. Free functions build its
 * subject and text.
 */
#include "invoicing/weighing/U_PesagemJustificativaDivergenciaCarregamento.h"

#include "core/U_KALDO_Consultas.h"
#include "core/U_KALDO_Controles.h"
#include "forms/base/C_Global_Form.h"
#include "platform/db/db.h"
#include "platform/net/net.h"
#include "platform/sys/Formats.h"
#include "platform/sys/Settings.h"
#include "platform/ui/ui.h"

#include <cmath>

namespace kaldo {

using namespace vcl;

// The destructor resets this only when it points at the form being destroyed, so destroying one
// form does not lose the pointer to another.
TF_PesagemJustificativaDivergenciaCarregamento* F_PesagemJustificativaDivergenciaCarregamento = nullptr;

namespace {

// Holds the mail settings shared by the companies: ArquivoCA and TempoLimite.
const char* kChaveEmail = "Software\\Kaldo\\Email";
// The mailbox password of each company (value Empresa<code>): an installation
// setting of the private settings file, never a table every user reads.
const char* kChaveSenhaEmail = "Software\\Kaldo\\Email\\Senha";

// Makes one cell of the title or value row. It gets no bounds here, since FormResize places it,
// and its caption stays blank until FormShow. Turning off the parent font keeps the bold or navy
// within the cell.
TPanel* Celula(TForm* f, TWinControl* pai, const QString& nome, bool titulo) {
    auto* p = Make<TPanel>(f, pai, nome);
    p->SetBevelOuter(bvNone);
    p->SetCaption(QString());
    p->SetParentFont(false);
    if (titulo) p->Font()->SetStyle(TFontStyles() << fsBold);
    else p->Font()->SetColor(clNavy);
    return p;
}

} // namespace

// Formats a number in a fixed width: one place for the sign, one per mask digit and, with a 'D',
// one for the comma. With "999999D999" the width is 1 + 6 + 1 + 3 = 11, so 1234.5 becomes
// "1234,500" with three spaces before it. Every mask character other than the first 'D' counts as
// a digit, so the mask must hold no group separators.
QString ToCharNumero(double valor, const QString& mascara) {
    const int posD = static_cast<int>(mascara.indexOf(u'D'));
    const int inteiros = posD < 0 ? static_cast<int>(mascara.size()) : posD;
    const int decimais = posD < 0 ? 0 : static_cast<int>(mascara.size()) - posD - 1;
    const int largura = 1 + inteiros + (posD < 0 ? 0 : 1 + decimais);
    const double escala = std::pow(10.0, decimais);
    // Halves away from zero, as the database rounds.
    const double arredondado = std::round(std::fabs(valor) * escala) / escala;
    // The small addition keeps a whole number that is stored a hair too low from losing a unit in
    // floor.
    const long long parteInteira = static_cast<long long>(std::floor(arredondado + 1e-9));
    // The integer part is left out when it is 0 but decimals remain: 0.5 with "999999D999" gives
    // ",500", while an exact zero gives "0,000".
    QString digitos = parteInteira == 0 ? (arredondado == 0 ? QStringLiteral("0") : QString())
                                        : QString::number(parteInteira);
    // A number too long for the mask fills the whole width with '#' instead of being cut: 123456
    // with "99999" gives six of them.
    if (digitos.size() > inteiros) return QString(largura, u'#');
    // The sign depends on the rounded value too, so -0.4 with "99999" prints "0" and not "-0".
    QString texto = (valor < 0 && arredondado != 0 ? QStringLiteral("-") : QString()) + digitos;
    if (posD >= 0) {
        const long long fracao = std::llround((arredondado - static_cast<double>(parteInteira)) * escala);
        // The zero padding on the left keeps the decimal places right: 12.05 with three decimals
        // has a fraction of 50, which must print as "050", or it would read as 12,50.
        texto += QLatin1Char(',') + QStringLiteral("%1").arg(fracao, decimais, 10, QLatin1Char('0'));
    }
    return texto.rightJustified(largura, u' ');
}

// Any `tipo` other than 'T' is taken as a load list, here, in the body and in the dialog alike.
QString AssuntoAvisoDivergencia(const TDadosJustificativa& d) {
    if (d.tipo == u'T') return QStringLiteral("Divergência de Tara do caminhão ") + d.placa;
    return QStringLiteral("Liberação Romaneio ") + d.romaneio + QStringLiteral(" com divergência de peso");
}

// Reads strJustificativa from the data and not from the memo, so B_GravarClick has to store it
// before the notice is built. The server time comes in as a parameter, which leaves the function
// free of database access.
QString CorpoAvisoDivergencia(const TDadosJustificativa& d, TDateTime dataServidor) {
    // In this format "nn" stands for the minutes, because "mm" is the month.
    const QString quando = FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss"), dataServidor);
    const QString cr = QStringLiteral("\r");
    if (d.tipo == u'T') {
        // Tare weights print as whole kilos in six places, so 8500 appears with two spaces before
        // it and the figures line up under each other; a weight above 99999 shows as "######".
        return QStringLiteral("Em ") + quando + QStringLiteral(" o usuário ") + d.usuario +
               QStringLiteral(", pesou o caminhão ") + d.placa +
               QStringLiteral(" com diferença de tara referente a última pesagem.") + cr + cr +
               QStringLiteral("Tara Anterior:  ") + ToCharNumero(d.pesagem1, QStringLiteral("99999")) +
               QStringLiteral(" kg ") + cr + QStringLiteral("Data Pesagem:   ") +
               FormatDateTime(QStringLiteral("dd/mm/yyyy"), d.ultimaPesagem) + cr + QStringLiteral("Tara Atual:     ") +
               ToCharNumero(d.pesagem2, QStringLiteral("99999")) + QStringLiteral(" kg ") + cr +
               QStringLiteral("Diferença:      ") + ToCharNumero(d.diferenca, QStringLiteral("99999")) +
               QStringLiteral(" kg ") + cr + QStringLiteral("Limite Maior:   ") +
               ToCharNumero(d.limiteMaior, QStringLiteral("99999")) + QStringLiteral(" kg ") + cr +
               QStringLiteral("Limite Menor:   ") + ToCharNumero(d.limiteMenor, QStringLiteral("99999")) +
               QStringLiteral(" kg ") + cr + cr + QStringLiteral("Justificativa da diferença: ") + d.strJustificativa +
               cr + cr +
               QStringLiteral("Para maiores detalhes sobre as diferenças apresentadas, utilizar o  \"Relatório de "
                              "Divergências Tara de Caminhões\"");
    }
    // The truck scale's weight is rounded to whole kilos, 12500.6 giving 12501, while the loaded
    // weight and the difference keep three decimals. The limits appear on the dialog but not in
    // this text.
    return QStringLiteral("Em ") + quando + QStringLiteral(" o usuário ") + d.usuario +
           QStringLiteral(", liberou para faturamento o romaneio ") + d.romaneio +
           QStringLiteral(" que apresenta uma diferença de pesagem no Balanção de ") +
           ToCharNumero(d.diferenca, QStringLiteral("999999D999")) + QStringLiteral(" kg. ") + cr + cr +
           QStringLiteral("Peso Balanção:     ") + ToCharNumero(d.pesagem1, QStringLiteral("999999")) +
           QStringLiteral(" kg ") + cr + QStringLiteral("Peso Carregamento: ") +
           ToCharNumero(d.pesagem2, QStringLiteral("999999D999")) + QStringLiteral(" kg ") + cr + cr +
           QStringLiteral("Justificativa da liberação: ") + d.strJustificativa + cr + cr +
           QStringLiteral("Para maiores detalhes sobre as diferenças apresentadas, utilizar o  \"Relatório de "
                          "Divergências Balanção X Carregamento\"");
}

TF_PesagemJustificativaDivergenciaCarregamento::TF_PesagemJustificativaDivergenciaCarregamento(TComponent* owner)
    : TF_Single_Form5(owner) {
    SetName(QStringLiteral("F_PesagemJustificativaDivergenciaCarregamento"));
    SetCaption(QStringLiteral("Justificativa Diferença de Peso"));
    SetClientWidth(620);
    SetClientHeight(330);
    SetPosition(poScreenCenter);

    B_Gravar = NovoBotaoToolBar5(this, ToolBar1, QStringLiteral("B_Gravar"), QStringLiteral("&Gravar"),
                                 QStringLiteral("Gravar Justificativa"), 65);
    B_Gravar->SetTag(0);
    B_Sair->SetTag(1);
    OrganizaToolBar(ToolBar1);
    B_Gravar->OnClick = Method(this, &TF_PesagemJustificativaDivergenciaCarregamento::B_GravarClick);

    // The tops follow from the heights: 42 + 34 = 76 for the titles, 76 + 24 = 100 for the values,
    // which end at 126, above the label at 134. A change to one height moves the rows below it,
    // and the label and memo have fixed positions of their own.
    pnlMensagem = Make<TPanel>(this, this, QStringLiteral("pnlMensagem"), {0, 42, 620, 34});
    pnlMensagem->SetAlign(alTop);
    pnlMensagem->SetParentFont(false);
    pnlMensagem->Font()->SetColor(clRed);
    pnlMensagem->Font()->SetStyle(TFontStyles() << fsBold);
    pnlMensagem->Font()->SetSize(11);
    pnlTitulos = Make<TPanel>(this, this, QStringLiteral("pnlTitulos"), {0, 76, 620, 24});
    pnlTitulos->SetAlign(alTop);
    pnlTitulos->SetBevelOuter(bvNone);
    pnlTitulos->SetCaption(QString());
    pnlValores = Make<TPanel>(this, this, QStringLiteral("pnlValores"), {0, 100, 620, 26});
    pnlValores->SetAlign(alTop);
    pnlValores->SetBevelOuter(bvNone);
    pnlValores->SetCaption(QString());
    // A title and the value under it share an index, which FormShow, FormResize and FormClose rely
    // on; the names count from 1, the arrays from 0.
    for (int i = 0; i < 5; ++i) {
        titulos[i] = Celula(this, pnlTitulos, QStringLiteral("pnlTitulo%1").arg(i + 1), true);
        valores[i] = Celula(this, pnlValores, QStringLiteral("pnlValor%1").arg(i + 1), false);
    }
    lblJustifique = Make<TLabel>(this, this, QStringLiteral("lblJustifique"));
    lblJustifique->SetCaption(QStringLiteral("Justifique a diferença para continuar!"));
    lblJustifique->SetLeft(8);
    lblJustifique->SetTop(134);
    lblJustifique->SetParentFont(false);
    lblJustifique->Font()->SetStyle(TFontStyles() << fsBold);
    mmJustificativa = Make<TMemo>(this, this, QStringLiteral("mmJustificativa"), {8, 152, 604, 170});
    mmJustificativa->SetHint(QStringLiteral("Justificativa"));
    mmJustificativa->SetMaxLength(1020);
    mmJustificativa->SetTabStop(true);

    OnShow = Method(this, &TF_PesagemJustificativaDivergenciaCarregamento::FormShow);
    OnClose = Method(this, &TF_PesagemJustificativaDivergenciaCarregamento::FormClose);
    OnResize = Method(this, &TF_PesagemJustificativaDivergenciaCarregamento::FormResize);
}

TF_PesagemJustificativaDivergenciaCarregamento::~TF_PesagemJustificativaDivergenciaCarregamento() {
    if (F_PesagemJustificativaDivergenciaCarregamento == this) F_PesagemJustificativaDivergenciaCarregamento = nullptr;
}

// Four cells of the nearest whole fifth of the row, the fifth the rest.
void TF_PesagemJustificativaDivergenciaCarregamento::FormResize(TObject*) {
    for (TPanel* linha : {pnlTitulos, pnlValores}) {
        const int largura = linha->Width();
        const int quinto = static_cast<int>(std::lround(largura / 5.0));
        TPanel** celulas = linha == pnlTitulos ? titulos : valores;
        int x = 0;
        for (int i = 0; i < 5; ++i) {
            // The last cell takes up the rounding in either direction, so the row is filled
            // exactly: a width of 623 gives four cells of 125 and a last one of 123.
            const int w = i < 4 ? quinto : largura - 4 * quinto;
            celulas[i]->SetBounds(x, 0, w, linha->Height());
            x += w;
        }
    }
}

// Expects dadosJustificativa to be filled already, as the captions are built here once per showing
// and do not follow later changes.
void TF_PesagemJustificativaDivergenciaCarregamento::FormShow(TObject* Sender) {
    TF_Single_Form5::FormShow(Sender);
    const TDadosJustificativa& d = dadosJustificativa;
    pnlMensagem->SetCaption(d.strMensagem);
    const QString kg = QStringLiteral(" Kg");
    const QString inteiro = QStringLiteral("###,###,##0"), decimal = QStringLiteral("###,###,##0.000");
    if (d.tipo == u'T') {
        // Titles and values are matched by position, so both lists must keep the same order; here
        // pesagem1 is the earlier weighing and pesagem2 the current one.
        const char* t[] = {"Pesagem Anterior", "Pesagem Atual", "Diferença", "Limite Maior", "Limite Menor"};
        const double v[] = {d.pesagem1, d.pesagem2, d.diferenca, d.limiteMaior, d.limiteMenor};
        for (int i = 0; i < 5; ++i) {
            titulos[i]->SetCaption(QString::fromUtf8(t[i]));
            valores[i]->SetCaption(FormatFloat(inteiro, v[i]) + kg);
        }
    } else {
        const char* t[] = {"Pesagem Caminhão", "Peso Carregamento", "Diferença", "Limite Maior", "Limite Menor"};
        // Formatted one by one, unlike the tare values, because the loaded weight and the
        // difference need three decimals and the rest none.
        const QString v[] = {FormatFloat(inteiro, d.pesagem1), FormatFloat(decimal, d.pesagem2),
                             FormatFloat(decimal, d.diferenca), FormatFloat(inteiro, d.limiteMaior),
                             FormatFloat(inteiro, d.limiteMenor)};
        for (int i = 0; i < 5; ++i) {
            titulos[i]->SetCaption(QString::fromUtf8(t[i]));
            valores[i]->SetCaption(v[i] + kg);
        }
    }
    // Places the cells, which have no bounds of their own until this handler has run.
    FormResize(this);
    // SetFocus raises an exception on a control that cannot take the focus, hence the test.
    if (mmJustificativa->CanFocus()) mmJustificativa->SetFocus();
}

// Blanks the dialog so that a later showing does not start with old figures or an old reason.
// dadosJustificativa is left alone, so the caller can still read strJustificativa after the dialog
// has closed.
void TF_PesagemJustificativaDivergenciaCarregamento::FormClose(TObject*, TCloseAction&) {
    pnlMensagem->SetCaption(QString());
    for (int i = 0; i < 5; ++i) {
        titulos[i]->SetCaption(QString());
        valores[i]->SetCaption(QString());
    }
    mmJustificativa->Clear();
}

void TF_PesagemJustificativaDivergenciaCarregamento::B_GravarClick(TObject*) {
    const QString texto = mmJustificativa->Text();
    // Spaces and line breaks at the ends do not count: "ok" followed by ten spaces has a length of
    // 2 and is refused.
    if (texto.trimmed().size() < 10) {
        MessageDlg(QStringLiteral("A justificativa deverá conter pelo menos 10 (Dez) caracteres!"), mtWarning, mbOKOnly);
        if (mmJustificativa->CanFocus()) mmJustificativa->SetFocus();
        // Leaves the handler by a silent exception before a modal result is set, so the dialog
        // stays open with the text as typed.
        Abort();
    }
    TDadosJustificativa& d = dadosJustificativa;
    // A tare divergence writes nothing; its notice goes out as a load's does.
    if (d.tipo == u'T') {
        // Must come before EnviaAviso, which puts this text in the message body.
        d.strJustificativa = texto.trimmed();
        SetModalResult(mrOk);
        EnviaAviso();
        return;
    }
    try {
        TQuery q;
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        // Matches on the weighing and not on the load list's own key, so every load list tied to
        // that weighing gets the same release. The time is the database's, not the workstation's.
        q.SQL().SetText(QStringLiteral(R"(UPDATE /*PRG#8978*/ KALDO_VEN.ROMANEIO
   SET DATA_LIBERACAO_PESO = LOCALTIMESTAMP(0),
       USUARIO_LIBERACAO_PESO = :USUARIO,
       JUSTIFICATIVA_LIBERACAO_PESO = :JUSTIFICATIVA
 WHERE ID_PESAGEM = :ID_PESAGEM)"));
        q.ParamByName(QStringLiteral("USUARIO")).SetAsString(d.usuario);
        // The column gets the text as typed; the trimmed form is kept in dadosJustificativa for
        // the notice.
        q.ParamByName(QStringLiteral("JUSTIFICATIVA")).SetAsString(texto);
        q.ParamByName(QStringLiteral("ID_PESAGEM")).SetAsFloat(d.idPesagem);
        q.ExecSQL();
    } catch (const EAbort&) {
        // Passed on first, as the next handler would otherwise show a plain abort as a failed
        // write.
        throw;
    } catch (const Exception& e) {
        MessageDlg(QStringLiteral("Operação Cancelada! Erro ao gravar justificativa. \n") + e.Message(), mtError,
                   mbOKOnly);
        // No modal result has been set, so the dialog stays open and the user can try again
        // without retyping; no notice goes out.
        return;
    }
    d.strJustificativa = texto.trimmed();
    SetModalResult(mrOk);
    EnviaAviso();
}

// Runs after the release is decided and returns nothing. It ends without a message when the
// company has no SMTP host or when no superior has an address; a failure while sending is shown as
// a warning.
void TF_PesagemJustificativaDivergenciaCarregamento::EnviaAviso() {
    const TDadosJustificativa& d = dadosJustificativa;
    TQuery empresa;
    empresa.SetDatabaseName(QStringLiteral("Data_Base"));
    empresa.SQL().SetText(QStringLiteral(R"(SELECT /*PRG# 4405*/ E.SMTP, E.POP3, E.MAIL_FATURAMENTO_SAIDA,
       E.PORTA, E.POSSUI_CONEXAO_SEGURA_SSL, E.UTILIZA_AUTENTICACAO_SERVIDOR
  FROM KALDO_FIS.EMPRESA E
 WHERE E.CODIGO_EMPRESA = :CODIGO_EMPRESA)"));
    empresa.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(d.codigoEmpresa);
    empresa.Open();
    // A company without a mail server has no notice to send.
    if (empresa.IsEmpty() || empresa.FieldByName(QStringLiteral("SMTP"))->AsString().trimmed().isEmpty()) return;
    TQuery destinos;
    destinos.SetDatabaseName(QStringLiteral("Data_Base"));
    // Goes from the user name to the employee, then to each superior and that person's addresses
    // of type 'PE'. Case and outer spaces in the user name are ignored, so " Maria" finds MARIA.
    destinos.SQL().SetText(QStringLiteral(R"(SELECT /*PRG# 4405*/ EE.EMAIL
  FROM KALDO_RH.FUNCIONARIO SUB
  JOIN KALDO_RH.FUNCIONARIO_SUBORDINADO FS ON FS.CODIGO_SUBORDINADO = SUB.CODIGO_FUNCIONARIO
  JOIN KALDO_RH.FUNCIONARIO SUP ON SUP.CODIGO_FUNCIONARIO = FS.CODIGO_FUNCIONARIO
  JOIN KALDO_VEN.ENTIDADE_EMAIL EE ON EE.ID_ENTIDADE = SUP.ID_ENTIDADE
 WHERE upper(trim(SUB.USERNAME)) = upper(trim(:USUARIO))
   AND EE.TIPO_MAIL = 'PE'
 ORDER BY EE.ID_ENTIDADE_EMAIL)"));
    destinos.ParamByName(QStringLiteral("USUARIO")).SetAsString(d.usuario);
    destinos.Open();
    if (destinos.IsEmpty()) return;
    TIdMessage mensagem;
    for (destinos.First(); !destinos.Eof(); destinos.Next()) {
        const QString email = destinos.FieldByName(QStringLiteral("EMAIL"))->AsString().trimmed();
        if (!email.isEmpty()) mensagem.Recipients << email;
    }
    // Rows may exist with blank addresses alone, so the list is tested again after they have been
    // dropped.
    if (mensagem.Recipients.isEmpty()) return;
    // Reads from the company query, which has to stay open on its row until the last setting is
    // taken.
    auto campo = [&](const char* nome) { return empresa.FieldByName(QString::fromLatin1(nome)); };
    mensagem.From = campo("MAIL_FATURAMENTO_SAIDA")->AsString().trimmed();
    mensagem.Subject = AssuntoAvisoDivergencia(d);
    mensagem.Body = CorpoAvisoDivergencia(d, DataHoraServidor());
    TIdSMTP smtp;
    smtp.Host = campo("SMTP")->AsString().trimmed();
    // Port 25, the standard SMTP port, stands in when the company has none registered.
    smtp.Port = campo("PORTA")->IsNull() ? 25 : campo("PORTA")->AsInteger();
    // The sender address doubles as the login name.
    smtp.Username = mensagem.From;
    // The cast drops the decimals of the code, so company 3 looks up "Empresa3".
    const QString nomeSenha = QStringLiteral("Empresa") + QString::number(static_cast<long long>(d.codigoEmpresa));
    smtp.Password = ReadSetting(QLatin1String(kChaveSenhaEmail), nomeSenha);
    smtp.UseAuth = campo("UTILIZA_AUTENTICACAO_SERVIDOR")->AsInteger() == 1;
    // Port 465 expects TLS from the first byte, while other ports, such as 587, start in plain
    // text and switch over. Without the flag UseTLS keeps its default.
    if (campo("POSSUI_CONEXAO_SEGURA_SSL")->AsInteger() == 1)
        smtp.UseTLS = smtp.Port == 465 ? TIdSMTPTLS::Implicito : TIdSMTPTLS::Explicito;
    smtp.CAFile = ReadSetting(QLatin1String(kChaveEmail), QStringLiteral("ArquivoCA"));
    const QString tempo = ReadSetting(QLatin1String(kChaveEmail), QStringLiteral("TempoLimite"));
    // An empty setting leaves the component's own timeout in force.
    if (!tempo.isEmpty()) smtp.Timeout = tempo.toInt();
    try {
        // Checked inside the try, so a missing password ends in the same warning as a failed
        // delivery and names the setting to fill in. Companies that do not authenticate need no
        // password.
        if (smtp.UseAuth && !SettingExists(QLatin1String(kChaveSenhaEmail), nomeSenha))
            throw Exception(QStringLiteral("a senha do e-mail da empresa não está configurada nesta instalação (") +
                            QLatin1String(kChaveSenhaEmail) + QStringLiteral(", ") + nomeSenha + QStringLiteral(")."));
        smtp.Send(mensagem);
    } catch (const Exception& e) {
        // The release stands; only the notice is missing.
        MessageDlg(QStringLiteral("Não foi possível enviar o aviso por e-mail: ") + e.Message(), mtWarning, mbOKOnly);
    }
    // Reached after a delivery and after a failure alike, since the handler above does not throw
    // again.
    smtp.Password.fill(QChar(u' '));
}

} // namespace kaldo

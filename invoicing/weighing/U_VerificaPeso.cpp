/*
 * Shows a truck weighing beside the load lists weighed with it and lets an authorised user release
 * the difference. The window works on queries owned by F_Faturamento: Q_Pesagem and
 * Q_PesoRomaneios must be open before it is shown, and closing the window closes both. A release
 * passes three gates in order: the login dialog must prove a password, the employee record must
 * grant the permission, and the justification dialog must end with OK. Only then does this window
 * return mrOk; a failure at a gate leaves it open for another try. Field reads go through
 * null-tolerant helpers, so absent data shows as blank or counts as zero.
 */
#include "invoicing/weighing/U_VerificaPeso.h"

#include "core/U_KALDO_Consultas.h"
#include "core/U_KALDO_Controles.h"
#include "forms/base/C_Global_Form.h"
#include "invoicing/screen/U_Faturamento.h"
#include "invoicing/weighing/U_PesagemJustificativaDivergenciaCarregamento.h"
#include "platform/db/db.h"
#include "platform/sys/Formats.h"
#include "platform/ui/ui.h"

namespace kaldo {

using namespace vcl;

// Set outside this file's constructor; the destructor clears it when it points at the form being
// destroyed.
TF_VerificaPeso* F_VerificaPeso = nullptr;

namespace {

// Without a width the label keeps its automatic size and left alignment. With one, the size is
// fixed first and the text is right-aligned, so figures of different lengths end at the same
// column.
TLabel* Rotulo(TForm* f, TWinControl* pai, const QString& nome, const QString& caption, int l, int t, int w = 0) {
    auto* r = Make<TLabel>(f, pai, nome);
    r->SetCaption(caption);
    r->SetLeft(l);
    r->SetTop(t);
    if (w > 0) {
        r->SetAutoSize(false);
        r->SetWidth(w);
        r->SetAlignment(taRightJustify);
    }
    return r;
}

// A caption and the value label beside it.
TLabel* Par(TForm* f, TWinControl* pai, const QString& nome, const QString& caption, int l, int t) {
    // The caption is named after the value label with "Titulo" appended, which keeps the two
    // component names distinct under the same form. The value starts 90 to the right and is 110
    // wide: with l = 10 it runs from 100 to 210.
    Rotulo(f, pai, nome + QStringLiteral("Titulo"), caption, l, t);
    TLabel* v = Rotulo(f, pai, nome, QString(), l + 90, t, 110);
    // The parent's font is given up before the style is set, so bold stays on this label and is
    // not replaced by the group's font.
    v->SetParentFont(false);
    v->Font()->SetStyle(TFontStyles() << fsBold);
    return v;
}

// The form is both owner and parent, so l and t are form coordinates, while labels placed in the
// group count from the group's own corner.
TGroupBox* Grupo(TForm* f, const QString& nome, const QString& caption, int l, int t, int w, int h) {
    auto* g = Make<TGroupBox>(f, f, nome, {l, t, w, h});
    g->SetCaption(caption);
    return g;
}

// Gives the field's display text, so formatting set on the field is kept. A null or closed dataset
// and an absent field all give an empty string; FindField returns null for an unknown name, where
// FieldByName would raise.
QString Exibe(TDataSet* ds, const char* campo) {
    if (!ds || !ds->Active()) return QString();
    TField* f = ds->FindField(QString::fromLatin1(campo));
    return f ? f->DisplayText() : QString();
}

// Numeric counterpart of Exibe, with 0 for a null or closed dataset or an absent field. A caller
// cannot tell that 0 from a stored zero.
double Valor(TDataSet* ds, const char* campo) {
    if (!ds || !ds->Active()) return 0;
    TField* f = ds->FindField(QString::fromLatin1(campo));
    return f ? f->AsFloat() : 0;
}

} // namespace

// ------------------------------------------------------------ login

TF_Verifica_Senha::TF_Verifica_Senha(TComponent* owner) : TFilter(owner) {
    SetName(QStringLiteral("F_Verifica_Senha"));
    SetCaption(QStringLiteral("Login"));
    SetBorderIcons(biSystemMenu);
    SetClientWidth(280);
    SetClientHeight(130);
    // Both captions end at 16 + 50 = 66, ten short of the edit fields at 76.
    Label1 = Rotulo(this, this, QStringLiteral("Label1"), QStringLiteral("Usuário"), 16, 56, 50);
    Label2 = Rotulo(this, this, QStringLiteral("Label2"), QStringLiteral("Senha"), 16, 86, 50);
    Usuario = Make<TEdit>(this, this, QStringLiteral("Usuario"), {76, 52, 180, 21});
    Usuario->SetCharCase(ecUpperCase);
    Usuario->SetTabStop(true);
    Usuario->SetTabOrder(1);
    // Passwords are case-sensitive on the server: what is typed is what is tried.
    Senha = Make<TEdit>(this, this, QStringLiteral("Senha"), {76, 82, 180, 21});
    Senha->SetPasswordChar(u'*');
    Senha->SetTabStop(true);
    Senha->SetTabOrder(2);
    // Besides being a probe of the main connection, this query is how B_OKClick reaches the
    // database object from which the login connection is derived.
    Query1 = Make<TQuery>(this, QStringLiteral("Query1"));
    Query1->SetDatabaseName(QStringLiteral("Data_Base"));
    Query1->SQL().Add(QStringLiteral("SELECT /*PRG #4760*/ * FROM KALDO.DUAL"));

    Usuario->OnExit = Method(this, &TF_Verifica_Senha::UsuarioExit);
    Usuario->OnKeyDown = Method(this, &TF_Verifica_Senha::UsuarioKeyDown);
    Senha->OnKeyDown = Method(this, &TF_Verifica_Senha::SenhaKeyDown);
    B_OK->OnClick = Method(this, &TF_Verifica_Senha::B_OKClick);
    B_Cancela->OnClick = Method(this, &TF_Verifica_Senha::B_CancelaClick);
    OnShow = Method(this, &TF_Verifica_Senha::FormShow);
    // Enter is the fields' own (to the password, then OK), not the form's move to the next control.
    OnKeyPress = [](TObject*, Char&) {};
}

TF_Verifica_Senha::~TF_Verifica_Senha() {
    // Closes the proving connection explicitly before the unique_ptr frees it; it is null when no
    // login succeeded.
    if (Database_Login) Database_Login->Close();
}

void TF_Verifica_Senha::FormShow(TObject*) {
    // Proposes the current user, who may be replaced by another one with the right to release. The
    // flag is reset here so that a dialog shown again does not carry over an earlier success.
    Usuario->SetText(UsuarioAtual());
    Conectou = false;
}

// Upper case is for display and for the caller's lookup; B_OKClick lowers the name again for the
// connection.
void TF_Verifica_Senha::UsuarioExit(TObject*) { Usuario->SetText(Usuario->Text().toUpper()); }

void TF_Verifica_Senha::UsuarioKeyDown(TObject*, Word& Key, TShiftState) {
    if (Key == VK_RETURN) Senha->SetFocus();
    else if (Key == VK_ESCAPE) B_Cancela->Click();
}

void TF_Verifica_Senha::SenhaKeyDown(TObject*, Word& Key, TShiftState) {
    if (Key == VK_RETURN) B_OK->Click();
    else if (Key == VK_ESCAPE) B_Cancela->Click();
}

// Tries the typed login on a second connection and leaves the main one as it is. On success that
// connection stays open and Conectou tells the caller; on failure the dialog stays up with an
// empty password field and the focus on it.
void TF_Verifica_Senha::B_OKClick(TObject*) {
    QString senha = Senha->Text();
    Senha->Clear();
    bool ok = false;
    try {
        // Reopening the probe makes a broken main connection fail here, inside the try, before a
        // login is attempted.
        Query1->Close();
        Query1->Open();
        // A connection left from an earlier attempt is closed and dropped, so the result below can
        // come only from what was typed now.
        if (Database_Login) Database_Login->Close();
        Database_Login.reset();
        // The main connection's own settings with the typed login; its
        // password is never taken. Role names are lower case on the server.
        const QString usuario = Usuario->Text().trimmed().toLower();
        // An empty password proves nothing and is never sent.
        if (!usuario.isEmpty() && !senha.isEmpty()) {
            Database_Login = Query1->Database()->ConnectAs(usuario, senha);
            // A login let in by trust or peer proves no password.
            ok = Database_Login->Connected() && Database_Login->UsedPassword();
        }
    } catch (...) {
        // An exception from the probe or from connecting counts as a refused login and ends in the
        // same message as a wrong password.
        ok = false;
    }
    senha.fill(QChar(u' '));
    if (ok) {
        Conectou = true;
        Close();
        return;
    }
    // Also drops a connection that did open but without using the password, so a refused attempt
    // keeps nothing open.
    Database_Login.reset();
    Conectou = false;
    MessageDlg(QStringLiteral("Senha e usuário não combinam !"), mtError, mbOKOnly);
    Senha->SetFocus();
}

void TF_Verifica_Senha::B_CancelaClick(TObject* Sender) {
    // The inherited handler runs first; the flag is cleared after it, so the caller reads a
    // refusal whatever happened before.
    TFilter::B_CancelaClick(Sender);
    Conectou = false;
    Close();
}

// ---------------------------------------------------------- weight check

TF_VerificaPeso::TF_VerificaPeso(TComponent* owner) : TF_Single_Form5(owner) {
    SetName(QStringLiteral("F_VerificaPeso"));
    SetCaption(QStringLiteral("Verificação de Pesos"));
    SetClientWidth(660);
    SetClientHeight(496);
    SetPosition(poScreenCenter);

    btnLiberarDivergencia = NovoBotaoToolBar5(this, ToolBar1, QStringLiteral("btnLiberarDivergencia"),
                                              QStringLiteral("Liberar Divergência"),
                                              QStringLiteral("Liberar Divergência"), 120);
    // The tags are set before OrganizaToolBar runs over the toolbar.
    btnLiberarDivergencia->SetTag(0);
    B_Sair->SetTag(1);
    OrganizaToolBar(ToolBar1);
    btnLiberarDivergencia->OnClick = Method(this, &TF_VerificaPeso::btnLiberarDivergenciaClick);

    // The groups and labels built from here on hold no data bindings. MostraValores fills them by
    // name, so a new label needs a line there too.
    gbRomaneios = Grupo(this, QStringLiteral("gbRomaneios"), QStringLiteral("Romaneios da Mesma Pesagem"), 8, 48, 316, 172);
    lblQuantidadePeso = Par(this, gbRomaneios, QStringLiteral("lblQuantidadePeso"), QStringLiteral("Peso Líquido"), 10, 22);
    lblPesoGanchos = Par(this, gbRomaneios, QStringLiteral("lblPesoGanchos"), QStringLiteral("Peso Ganchos"), 10, 46);
    lblQtdeCaixas = Par(this, gbRomaneios, QStringLiteral("lblQtdeCaixas"), QStringLiteral("Qtde. Caixas"), 10, 70);
    lblPesoPallet = Par(this, gbRomaneios, QStringLiteral("lblPesoPallet"), QStringLiteral("Peso Pallet"), 10, 94);
    lblPesoTotalExpedido = Par(this, gbRomaneios, QStringLiteral("lblPesoTotalExpedido"), QStringLiteral("Peso Bruto"), 10, 118);
    lblRomaneios = Par(this, gbRomaneios, QStringLiteral("lblRomaneios"), QStringLiteral("Romaneios"), 10, 142);

    gbPesagem = Grupo(this, QStringLiteral("gbPesagem"), QStringLiteral("Pesagem"), 336, 48, 316, 124);
    lblPesagem = Par(this, gbPesagem, QStringLiteral("lblPesagem"), QStringLiteral("Pesagem"), 10, 22);
    lblPesoLiquidoPesagem = Par(this, gbPesagem, QStringLiteral("lblPesoLiquidoPesagem"), QStringLiteral("Peso Líquido"), 10, 46);
    lblTaraPesagem = Par(this, gbPesagem, QStringLiteral("lblTaraPesagem"), QStringLiteral("Tara"), 10, 70);
    lblPesoBrutoPesagem = Par(this, gbPesagem, QStringLiteral("lblPesoBrutoPesagem"), QStringLiteral("Peso Bruto"), 10, 94);

    gbRomaneioFaturar = Grupo(this, QStringLiteral("gbRomaneioFaturar"), QStringLiteral("Romaneio a Faturar"), 8, 228, 644, 96);
    lblRomaneio = Par(this, gbRomaneioFaturar, QStringLiteral("lblRomaneio"), QStringLiteral("Romaneio"), 10, 22);
    lblPesoLiquidoRomaneio = Par(this, gbRomaneioFaturar, QStringLiteral("lblPesoLiquidoRomaneio"), QStringLiteral("Peso Líquido"), 10, 46);
    lblQtdeCaixasRomaneio = Par(this, gbRomaneioFaturar, QStringLiteral("lblQtdeCaixasRomaneio"), QStringLiteral("Qtde. Caixas"), 10, 70);
    lblPesoBrutoRomaneio = Par(this, gbRomaneioFaturar, QStringLiteral("lblPesoBrutoRomaneio"), QStringLiteral("Peso Bruto"), 328, 22);
    lblGanchosRomaneio = Par(this, gbRomaneioFaturar, QStringLiteral("lblGanchosRomaneio"), QStringLiteral("Peso Ganchos"), 328, 46);
    lblPalletRomaneio = Par(this, gbRomaneioFaturar, QStringLiteral("lblPalletRomaneio"), QStringLiteral("Peso Pallet"), 328, 70);

    // This group and gbDiferencaLocal below are alternatives. Both are laid out here, at tops 332
    // and 400, and FormShow hides one of them.
    gbDiferenca = Grupo(this, QStringLiteral("gbDiferenca"), QStringLiteral("Diferença"), 8, 332, 644, 60);
    Rotulo(this, gbDiferenca, QStringLiteral("lblFormula"),
           QStringLiteral("(Peso Líquido da Pesagem - Peso Bruto dos Romaneios)"), 10, 26);
    lblDiferenca = Rotulo(this, gbDiferenca, QStringLiteral("lblDiferenca"), QString(), 380, 26, 140);
    lblDiferenca->SetParentFont(false);
    lblDiferenca->Font()->SetColor(clRed);
    lblDiferenca->Font()->SetStyle(TFontStyles() << fsBold);

    gbDiferencaLocal = Grupo(this, QStringLiteral("gbDiferencaLocal"), QStringLiteral("Diferença"), 8, 400, 644, 88);
    lblDiferencaCaixaria = Par(this, gbDiferencaLocal, QStringLiteral("lblDiferencaCaixaria"), QStringLiteral("Caixaria"), 10, 18);
    lblDiferencaTendal = Par(this, gbDiferencaLocal, QStringLiteral("lblDiferencaTendal"), QStringLiteral("Tendal"), 10, 40);
    lblDiferencaTotal = Par(this, gbDiferencaLocal, QStringLiteral("lblDiferencaTotal"), QStringLiteral("Total"), 10, 62);
    // Par already gave these labels a font of their own, so the red does not spread to the rest of
    // the group.
    for (TLabel* l : {lblDiferencaCaixaria, lblDiferencaTendal, lblDiferencaTotal}) l->Font()->SetColor(clRed);

    OnShow = Method(this, &TF_VerificaPeso::FormShow);
    OnClose = Method(this, &TF_VerificaPeso::FormClose);
}

TF_VerificaPeso::~TF_VerificaPeso() {
    // The comparison keeps the destruction of one instance from clearing a pointer that already
    // refers to another.
    if (F_VerificaPeso == this) F_VerificaPeso = nullptr;
}

// Copies the current records into the labels once; later changes in the queries do not show until
// it is called again. Without F_Faturamento both datasets are null and the values come out blank.
void TF_VerificaPeso::MostraValores() {
    TF_Faturamento* fat = F_Faturamento;
    TDataSet* pr = fat ? fat->Q_PesoRomaneios : nullptr;
    TDataSet* pe = fat ? fat->Q_Pesagem : nullptr;
    lblQuantidadePeso->SetCaption(Exibe(pr, "QUANTIDADE_PESO"));
    lblPesoGanchos->SetCaption(Exibe(pr, "PESO_TOTAL_GANCHO"));
    lblQtdeCaixas->SetCaption(Exibe(pr, "QUANTIDADE_EXPEDIDO"));
    lblPesoPallet->SetCaption(Exibe(pr, "PESO_TOTAL_PALLET"));
    lblPesoTotalExpedido->SetCaption(Exibe(pr, "PESO_TOTAL_EXPEDIDO"));
    lblRomaneios->SetCaption(Exibe(pr, "ROMANEIO"));
    lblPesagem->SetCaption(Exibe(pe, "PESAGEM"));
    lblPesoLiquidoPesagem->SetCaption(Exibe(pe, "PESO_LIQUIDO_PESAGEM"));
    lblTaraPesagem->SetCaption(Exibe(pe, "TARA_PESAGEM"));
    lblPesoBrutoPesagem->SetCaption(Exibe(pe, "PESO_BRUTO_PESAGEM"));
    lblRomaneio->SetCaption(Exibe(pe, "ROMANEIO"));
    lblPesoLiquidoRomaneio->SetCaption(Exibe(pe, "PESO_LIQUIDO_ROMANEIO"));
    lblQtdeCaixasRomaneio->SetCaption(Exibe(pe, "QTDE_CAIXAS_ROMANEIO"));
    lblPesoBrutoRomaneio->SetCaption(Exibe(pe, "PESO_BRUTO_ROMANEIO"));
    lblGanchosRomaneio->SetCaption(Exibe(pe, "QUANTIDADE_GANCHO"));
    lblPalletRomaneio->SetCaption(Exibe(pe, "QUANTIDADE_PALLET"));
    // The unit is appended outside Exibe, so a missing field still shows " kg".
    lblDiferencaCaixaria->SetCaption(Exibe(pe, "DIFERENCA_PESO_CAIXARIA") + QStringLiteral(" kg"));
    lblDiferencaTendal->SetCaption(Exibe(pe, "DIFERENCA_PESO_TENDAL") + QStringLiteral(" kg"));
    lblDiferencaTotal->SetCaption(Exibe(pe, "DIFERENCA_PESO") + QStringLiteral(" kg"));
}

void TF_VerificaPeso::FormShow(TObject* Sender) {
    TF_Single_Form5::FormShow(Sender);
    TF_Faturamento* fat = F_Faturamento;
    // Net weight from the scale minus gross weight of the load lists: 12500 against 12450.5 gives
    // 49.5, and a negative result means the scale showed less than the lists. Computed before the
    // labels are filled, and kept because the release passes on this same figure.
    diferenca = Valor(fat ? fat->Q_Pesagem : nullptr, "PESO_LIQUIDO_PESAGEM") -
                Valor(fat ? fat->Q_PesoRomaneios : nullptr, "PESO_TOTAL_EXPEDIDO");
    MostraValores();
    lblDiferenca->SetCaption(FormatFloat(QStringLiteral("###,###,##0.000"), diferenca));
    // The window is laid out with both difference groups; the hidden one
    // takes its height with it.
    const bool porLocal = Valor(fat ? fat->Q_Pesagem : nullptr, "PESAGEM_LOCAL_EMBARQUE") == 1;
    // Both groups are visible only on the first show, so showing the form again does not shrink it
    // twice. By location, gbDiferencaLocal moves up to 332 and the height becomes 496 - 60 = 436;
    // otherwise it is 496 - 88 = 408.
    if (gbDiferenca->Visible() && gbDiferencaLocal->Visible()) {
        TGroupBox* oculto = porLocal ? gbDiferenca : gbDiferencaLocal;
        oculto->SetVisible(false);
        if (porLocal) gbDiferencaLocal->SetTop(gbDiferenca->Top());
        SetClientHeight(ClientHeight() - oculto->Height());
    }
}

void TF_VerificaPeso::btnLiberarDivergenciaClick(TObject*) {
    // Covers calls that do not come from a mouse click on the enabled button.
    if (!btnLiberarDivergencia->Enabled()) return;
    std::unique_ptr<TF_Verifica_Senha, TFormFree> login(CreateForm<TF_Verifica_Senha>(this));
    // The modal result is ignored; Conectou alone decides, so cancelling or closing the window
    // counts as no login. The dialog lives until this method returns, and with it the second
    // connection, also while the justification is open.
    login->ShowModal();
    if (!login->Conectou) return;
    // Upper-cased and trimmed to match the same treatment of USERNAME in the query below; the
    // comparison fails if one side changes alone.
    const QString usuario = login->Usuario->Text().trimmed().toUpper();
    {
        TQuery q;
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        q.SQL().SetText(QStringLiteral("SELECT /*PRG# 4405*/ COALESCE(F.LIBERA_CARREGAMENTO_DIVERGENTE, 0) "
                                       "LIBERA_CARREGAMENTO_DIVERGENTE FROM KALDO_RH.FUNCIONARIO F "
                                       "WHERE upper(trim(F.USERNAME)) = :USERNAME"));
        q.ParamByName(QStringLiteral("USERNAME")).SetAsString(usuario);
        q.Open();
        // COALESCE turns a null permission into 0, so nothing but an explicit 1 passes.
        if (q.FieldByName(QStringLiteral("LIBERA_CARREGAMENTO_DIVERGENTE"))->AsInteger() != 1) {
            MessageDlg(QStringLiteral("Usuário sem permissão para Liberar Divergência de Peso!"), mtWarning, mbOKOnly);
            return;
        }
    }
    TF_Faturamento* fat = F_Faturamento;
    TDataSet* pe = fat->Q_Pesagem;
    // Both queries are closed, given the weighing's id and opened again, so the load lists and
    // fleet limits handed over belong to the weighing on screen.
    fat->Q_PesoRomaneios->Close();
    fat->Q_PesoRomaneios->ParamByName(QStringLiteral("ID_PESAGEM")).SetAsFloat(Valor(pe, "ID_PESAGEM"));
    fat->Q_PesoRomaneios->Open();
    fat->Q_PesoTipoFrota->Close();
    fat->Q_PesoTipoFrota->ParamByName(QStringLiteral("ID_PESAGEM")).SetAsFloat(Valor(pe, "ID_PESAGEM"));
    fat->Q_PesoTipoFrota->Open();

    std::unique_ptr<TF_PesagemJustificativaDivergenciaCarregamento, TFormFree> justificativa(
        CreateForm<TF_PesagemJustificativaDivergenciaCarregamento>(this));
    F_PesagemJustificativaDivergenciaCarregamento = justificativa.get();
    // Filled by reference before ShowModal, since the dialog works from this record. The plate and
    // the time of the last weighing keep their defaults here.
    TDadosJustificativa& d = justificativa->dadosJustificativa;
    d.codigoEmpresa = Valor(pe, "CODIGO_EMPRESA");
    d.tipo = u'P';
    d.idPesagem = Valor(pe, "ID_PESAGEM");
    d.pesagem1 = Valor(pe, "PESO_LIQUIDO_PESAGEM");
    d.pesagem2 = Valor(fat->Q_PesoRomaneios, "PESO_TOTAL_EXPEDIDO");
    d.diferenca = diferenca;
    d.romaneio = Exibe(fat->Q_PesoRomaneios, "ROMANEIO");
    // A fleet-type row supplies both limits; without one both come from the general parameters.
    // The two sources are never mixed, so a null limit in the fleet row reads as 0 and does not
    // fall back.
    if (!fat->Q_PesoTipoFrota->IsEmpty()) {
        d.limiteMaior = Valor(fat->Q_PesoTipoFrota, "PESO_MAXIMO_FROTA_BALANCAO");
        d.limiteMenor = Valor(fat->Q_PesoTipoFrota, "PESO_MINIMO_FROTA_BALANCAO");
    } else {
        d.limiteMaior = Valor(fat->Q_Parametros, "PESO_MAXIMO_BALANCAO");
        d.limiteMenor = Valor(fat->Q_Parametros, "PESO_MINIMO_BALANCAO");
    }
    d.usuario = usuario;
    d.strMensagem = QStringLiteral("\"Diferença de peso maior que o limite permitido\"");
    // Setting the result ends this modal window with OK. After a cancelled justification nothing
    // is set and the user can start the release again.
    if (justificativa->ShowModal() == mrOk) SetModalResult(mrOk);
}

void TF_VerificaPeso::FormClose(TObject*, TCloseAction&) {
    // The figures are gone after this, so whoever shows the window again must open both queries
    // first.
    if (TF_Faturamento* fat = F_Faturamento) {
        fat->Q_Pesagem->Close();
        fat->Q_PesoRomaneios->Close();
    }
}

} // namespace kaldo

/*
 * Asks for a user and password and tests them by opening a second database connection beside the
 * main one. The OK button, or Enter in the password field, runs Conecta, which leaves that
 * connection open only on success; closing the form then drops it. The outcome stays in conectou
 * and current_user, which outlive the connection so that the caller can read them after the dialog
 * closes. A separate query answers whether the user named in the dialog has one particular
 * permission.
 */
#include "forms/base/U_Login_Confirmacao.h"

#include "core/U_KALDO_Consultas.h"
#include "forms/base/C_Global_Form.h"
#include "platform/db/db.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>


namespace kaldo {

using namespace vcl;
using namespace Qt::StringLiterals;

TF_Login_Confirmacao* F_Login_Confirmacao = nullptr;

namespace {

// The key picture of the dialog.
QPixmap DesenhoChave(int w, int h) {
    QPixmap p(w, h);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    const QColor ouro(0xC8, 0x96, 0x1E), contorno(0x6E, 0x4B, 0x0A);
    g.setPen(QPen(contorno, 2));
    g.setBrush(ouro);
    g.drawEllipse(QRectF(3, 3, w * 0.45, h * 0.45));
    // The hole takes the middle third of the round head: for w = 45 the head spans x from 3 to
    // 23.25 and the hole from 9.75 to 16.5.
    g.setBrush(Qt::white);
    g.drawEllipse(QRectF(3 + w * 0.15, 3 + h * 0.15, w * 0.15, h * 0.15));
    QPainterPath haste;
    haste.moveTo(w * 0.38, h * 0.38);
    haste.lineTo(w * 0.92, h * 0.92);
    // The shaft is stroked twice along one path, 6 wide in the outline colour and then 3 wide in
    // gold, which leaves a border of 1.5 on each side. Swapping the two would hide the gold.
    g.setPen(QPen(contorno, 6, Qt::SolidLine, Qt::RoundCap));
    g.drawPath(haste);
    g.setPen(QPen(ouro, 3, Qt::SolidLine, Qt::RoundCap));
    g.drawPath(haste);
    g.setPen(QPen(contorno, 4, Qt::SolidLine, Qt::FlatCap));
    g.drawLine(QPointF(w * 0.70, h * 0.70), QPointF(w * 0.60, h * 0.80));
    g.drawLine(QPointF(w * 0.82, h * 0.82), QPointF(w * 0.72, h * 0.92));
    return p;
}

TLabel* NovoRotulo(TForm* f, const QString& nome, const QString& caption, int left, int top) {
    auto* l = Make<TLabel>(f, f, nome);
    l->SetLeft(left);
    l->SetTop(top);
    l->SetCaption(caption);
    return l;
}

} // namespace

TF_Login_Confirmacao::TF_Login_Confirmacao(TComponent* owner) : TFilter(owner) {
    SetName(u"F_Login_Confirmacao"_s);
    SetCaption(u"Login"_s);
    SetBorderIcons(biSystemMenu);
    SetClientWidth(292);
    SetClientHeight(151);
    B_OK->SetHeight(26);
    B_Cancela->SetHeight(26);

    Image1 = Make<TImage>(this, this, u"Image1"_s, {10, 48, 45, 47});
    // The picture is set only when the image is backed by a QLabel; otherwise the dialog works
    // without it.
    if (auto* l = qobject_cast<QLabel*>(Image1->Widget())) l->setPixmap(DesenhoChave(45, 47));

    Label1 = NovoRotulo(this, u"Label1"_s, u"Digite o nome do usuário e a senha"_s, 66, 46);
    Label2 = NovoRotulo(this, u"Label2"_s, u"Usuário"_s, 66, 75);
    Label3 = NovoRotulo(this, u"Label3"_s, u"Senha"_s, 66, 104);
    for (TLabel* l : {Label2, Label3}) {
        // With automatic sizing off, the width of 44 holds and the right-aligned captions end at x
        // = 110, 6 before the fields at 116.
        l->SetAutoSize(false);
        l->SetWidth(44);
        l->SetAlignment(taRightJustify);
    }

    Usuario = Make<TEdit>(this, this, u"Usuario"_s, {116, 71, 160, 21});
    Usuario->SetCharCase(ecUpperCase);
    Usuario->SetTabStop(true);
    Usuario->OnExit = Method(this, &TF_Login_Confirmacao::UsuarioExit);
    Usuario->OnKeyDown = Method(this, &TF_Login_Confirmacao::UsuarioKeyDown);

    // The password keeps what the user typed: the server's passwords are
    // case-sensitive.
    Senha = Make<TEdit>(this, this, u"Senha"_s, {116, 100, 160, 21});
    Senha->SetPasswordChar(u'*');
    Senha->SetTabStop(true);
    Senha->OnKeyDown = Method(this, &TF_Login_Confirmacao::SenhaKeyDown);
    Usuario->SetTabOrder(1);
    Senha->SetTabOrder(2);

    PopupMenu1 = Make<TPopupMenu>(this, u"PopupMenu1"_s);
    Ok1 = NovoItemMenu(this, PopupMenu1, u"Ok1"_s, u"Ok"_s, VK_RETURN);
    Cancel1 = NovoItemMenu(this, PopupMenu1, u"Cancel1"_s, u"Cancel"_s, VK_ESCAPE);
    Cancel1->OnClick = Method(this, &TF_Login_Confirmacao::BitBtn2Click);

    Query1 = Make<TQuery>(this, u"Query1"_s);
    Query1->SetDatabaseName(u"Data_Base"_s);
    // Conecta does not read the result: it opens this query before asking it for Database(), from
    // which the second connection is made.
    Query1->SQL().Add(u"SELECT /*PRG #4760*/ * FROM KALDO.DUAL"_s);

    B_OK->OnClick = Method(this, &TF_Login_Confirmacao::B_OKClick);
    B_Cancela->OnClick = Method(this, &TF_Login_Confirmacao::B_CancelaClick);
    OnActivate = Method(this, &TF_Login_Confirmacao::FormActivate);
    OnClose = Method(this, &TF_Login_Confirmacao::FormClose);
    OnShow = Method(this, &TF_Login_Confirmacao::FormShow);
    OnKeyPress = Method(this, &TF_Login_Confirmacao::FormKeyPress);
}

TF_Login_Confirmacao::~TF_Login_Confirmacao() {
    // Covers a dialog destroyed without being closed. After FormClose the pointer is already empty
    // and the call does nothing.
    DesconectaLogin();
    if (F_Login_Confirmacao == this) F_Login_Confirmacao = nullptr;
}

// Runs at each activation, so a name typed before is replaced by UsuarioAtual().
void TF_Login_Confirmacao::FormActivate(TObject*) { Usuario->SetText(UsuarioAtual()); }

void TF_Login_Confirmacao::FormShow(TObject*) { Query1->Open(); }

void TF_Login_Confirmacao::FormClose(TObject*, TCloseAction&) { DesconectaLogin(); }

// Enter does not move between the fields here.
void TF_Login_Confirmacao::FormKeyPress(TObject*, Char&) {}

void TF_Login_Confirmacao::UsuarioExit(TObject*) { Usuario->SetText(Usuario->Text().toUpper()); }

void TF_Login_Confirmacao::UsuarioKeyDown(TObject*, Word& Key, TShiftState) {
    if (Key == VK_ESCAPE) B_Cancela->Click();
}

// Enter submits from this field; the key handler of Usuario answers Escape alone.
void TF_Login_Confirmacao::SenhaKeyDown(TObject*, Word& Key, TShiftState) {
    if (Key == VK_RETURN) B_OK->Click();
    else if (Key == VK_ESCAPE) B_Cancela->Click();
}

void TF_Login_Confirmacao::DesconectaLogin() {
    if (Database_Login) {
        Database_Login->Close();
        Database_Login.reset();
    }
}

// One login attempt; every failure is the same "no".
bool TF_Login_Confirmacao::Conecta() {
    // Read before Clear empties the field. After a refused attempt the user has to type the
    // password again.
    QString senha = Senha->Text();
    // The typed password does not outlive the attempt.
    Senha->Clear();
    bool ok = false;
    try {
        Query1->Open();
        // A connection left by an earlier attempt goes first, so Database_Login ends up holding
        // this attempt's connection or none.
        DesconectaLogin();
        // Role names are lower case on the server; the dialog shows and
        // answers the user in upper case.
        const QString usuario = Usuario->Text().trimmed().toLower();
        // An empty user would log in as the workstation's own account; an
        // empty password proves nothing and is never sent.
        if (!usuario.isEmpty() && !senha.isEmpty()) {
            Database_Login = Query1->Database()->ConnectAs(usuario, senha);
            // A server that lets the user in without asking the password
            // (trust or peer) proves nothing.
            ok = Database_Login->Connected() && Database_Login->UsedPassword();
        }
    } catch (...) {
        // A failure to open Query1 ends here too, so trouble on the main connection gives the same
        // message as a wrong password.
        ok = false;
    }
    senha.fill(QChar(u' '));
    // Placed after the try block so that it also closes a connection that opened but did not count
    // as proof.
    if (!ok) DesconectaLogin();
    return ok;
}

void TF_Login_Confirmacao::B_OKClick(TObject*) {
    if (Conecta()) {
        // Trimmed as in Conecta but in upper case: "ADM " connects as "adm" and is reported as
        // "ADM".
        current_user = Usuario->Text().trimmed().toUpper();
        conectou = true;
        Close();
        return;
    }
    // Callers must test conectou and not current_user, which keeps the name of an earlier success
    // when a later attempt fails.
    conectou = false;
    MessageDlg(u"Senha e usuário não combinam !"_s, mtError, mbOKOnly);
    Senha->SetFocus();
}

void TF_Login_Confirmacao::B_CancelaClick(TObject* Sender) {
    TFilter::B_CancelaClick(Sender);
    // Set before Close, so the caller reads a refusal even if the same dialog had accepted a login
    // before.
    conectou = false;
    Close();
}

// Reached from the Cancel1 menu item; it ends like the Cancel button but skips the TFilter
// handler.
void TF_Login_Confirmacao::BitBtn2Click(TObject*) {
    conectou = false;
    Close();
}

bool TF_Login_Confirmacao::permiteClienteDevRomaneio() {
    auto q = std::make_unique<TQuery>();
    q->SetDatabaseName(u"Data_Base"_s);
    q->SQL().SetText(uR"(SELECT PERMITE_CLIENTE_DEV_ROMANEIO
  FROM KALDO_RH.FUNCIONARIO
 WHERE USERNAME = :USUARIO)"_s);
    // The dialog the caller keeps in the global; this one when it keeps none.
    TF_Login_Confirmacao* dialogo = F_Login_Confirmacao ? F_Login_Confirmacao : this;
    q->ParamByName(u"USUARIO"_s).SetAsString(dialogo->Usuario->Text());
    q->Open();
    // The row is tested before its field is read. No matching row, a null or a value other than 1
    // gives false, and with several rows only the first counts.
    return !q->IsEmpty() && !q->Fields()[0]->IsNull() && q->Fields()[0]->AsInteger() == 1;
}

} // namespace kaldo

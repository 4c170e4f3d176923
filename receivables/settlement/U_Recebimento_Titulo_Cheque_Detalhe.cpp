/*
 * Edits one cheque of the settlement screen's list, either typed by hand or filled from a cheque
 * reader. The controls are bound to Q_Cheque_Pre, and FormShowDetalhe prepares each record: it
 * fills defaults, applies the limit on one cheque for several titles and chooses the input mode.
 * Reader text arrives through the serial port or through the barcode box, and both routes end in
 * LeLinhaCheque, which splits the line into bank, agency, cheque and account. The exit handlers
 * look up descriptions and check dates and barcode length. Saving goes through the inherited
 * methods, and operacao and mostra_valor, set by the cheque screen, control the defaults.
 */
#include "receivables/settlement/U_Recebimento_Titulo_Cheque_Detalhe.h"

#include "core/U_KALDO.h"
#include "core/U_KALDO_Consultas.h"
#include "core/U_KALDO_Formatos.h"
#include "forms/base/C_Global_Form.h"
#include "forms/base/C_PesquisaGlobal.h"
#include "platform/db/db.h"
#include "platform/sys/Clock.h"
#include "platform/sys/ComPort.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ComPortUi.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/cxEditors.h"
#include "receivables/settlement/ControlesLiquidacao.h"
#include "receivables/settlement/U_Recebimento_Titulo.h"
#include "receivables/settlement/U_Recebimento_Titulo_Cheque.h"

#include <memory>

namespace kaldo {

using namespace vcl;

TF_Recebimento_Titulo_Cheque_Detalhe* F_Recebimento_Titulo_Cheque_Detalhe = nullptr;

using namespace controles_liquidacao;

namespace {

// Reader settings are stored per company and workstation, so two stations of one company can use
// different devices.
constexpr const char* kLeitor = R"(SELECT /*PRG #6018 */ *
  FROM KALDO_PCP.PARAMETRO_BALANCA
 WHERE CODIGO_EMPRESA = CAST(:empresa AS numeric)
   AND ESTACAO = :estacao)";
// The name is listed first for reading, while the code in column 2 is what b_bancoClick takes
// back. ESCAPE '' makes a backslash in the search text an ordinary character.
constexpr const char* kPesquisaBanco = R"(SELECT Nome "Banco", Codigo_Banco "Código"
  FROM KALDO_FIN.BANCO
 WHERE upper(Nome) like :WordSearch ESCAPE ''
 ORDER BY Nome)";
// Has no :WordSearch parameter, which is why B_EspecieClick turns the word search off before
// opening the dialog.
constexpr const char* kPesquisaEspecie = R"(SELECT Descricao "Descrição", Codigo_Especie "Código"
  FROM KALDO_FIN.ESPECIE_TITULO
 ORDER BY Descricao)";

// Changes the lock and the colour together, so a grey box is always one that cannot be typed in.
void Editavel(TDBEdit* e, bool sim) {
    e->SetReadOnly(!sim);
    e->SetColor(sim ? clWindow : clBtnFace);
}

TDataSet* Cheque() { return F_Recebimento_Titulo->Q_Cheque_Pre; }

// Assigning a field outside insert or edit state raises an error, so handlers test this before
// writing to the cheque.
bool Editando(TDataSet* d) { return d->State() == dsInsert || d->State() == dsEdit; }

const QString kDataMenor = QStringLiteral("Data de vencimento não pode ser menor que a data atual!");

} // namespace

// Creates the bound controls, the serial port and the packet splitter, then attaches the handlers.
// The port is not opened here; that waits for ConfiguraLeitor or B_PortaClick.
TF_Recebimento_Titulo_Cheque_Detalhe::TF_Recebimento_Titulo_Cheque_Detalhe(TComponent* owner) : TF_DetailGrid2(owner) {
    SetName(QStringLiteral("F_Recebimento_Titulo_Cheque_Detalhe"));
    SetCaption(QStringLiteral("Detalhe Recebimento Cheque"));
    SetClientWidth(560);
    SetClientHeight(330);

    auto* painel = Make<TPanel>(this, this, QStringLiteral("Panel1"));
    painel->SetAlign(alClient);
    painel->SetCaption(QString());
    // Without the settlement screen the controls are still created, but with no data source.
    TDataSource* ds = F_Recebimento_Titulo ? F_Recebimento_Titulo->DS_Cheque_Pre : nullptr;
    auto edit = [&](const char* nome, const char* campo, TBounds b) {
        auto* e = Make<TDBEdit>(this, painel, QString::fromLatin1(nome), b);
        e->SetDataSource(ds);
        e->SetDataField(QString::fromLatin1(campo));
        return e;
    };
    auto texto = [&](const char* nome, const char* campo, TBounds b) {
        auto* t = Make<TDBText>(this, painel, QString::fromLatin1(nome), b);
        t->SetDataSource(ds);
        t->SetDataField(QString::fromLatin1(campo));
        return t;
    };
    auto data = [&](const char* nome, const char* campo, TBounds b) {
        auto* e = Make<TDBDateEdit>(this, painel, QString::fromLatin1(nome), b);
        e->SetDataSource(ds);
        e->SetDataField(QString::fromLatin1(campo));
        return e;
    };
    Rotulo(this, painel, "Label1", "Banco", {12, 10, 60, 13});
    DBEdit1 = edit("DBEdit1", "CODIGO_BANCO", {12, 26, 50, 21});
    b_banco = Make<TButton>(this, painel, QStringLiteral("b_banco"), {64, 26, 21, 21});
    b_banco->SetCaption(QStringLiteral("..."));
    DBText1 = texto("DBText1", "BANCO", {92, 30, 200, 17});
    Rotulo(this, painel, "Label2", "Agência", {300, 10, 60, 13});
    DBEdit7 = edit("DBEdit7", "CODIGO_AGENCIA", {300, 26, 60, 21});
    Rotulo(this, painel, "Label3", "Conta", {370, 10, 60, 13});
    DBEdit2 = edit("DBEdit2", "NUMERO_CONTA", {370, 26, 90, 21});
    Rotulo(this, painel, "Label4", "Cheque", {470, 10, 60, 13});
    DBEdit3 = edit("DBEdit3", "NUMERO_CHEQUE", {470, 26, 78, 21});

    Rotulo(this, painel, "Label5", "Valor", {12, 56, 60, 13});
    DBEdit9 = edit("DBEdit9", "VALOR", {12, 72, 110, 21});
    Rotulo(this, painel, "Label7", "Portador", {134, 56, 60, 13});
    DBEdit5 = edit("DBEdit5", "PORTADOR", {134, 72, 250, 21});
    Rotulo(this, painel, "Label8", "Espécie", {396, 56, 60, 13});
    DBEdit12 = edit("DBEdit12", "CODIGO_ESPECIE", {396, 72, 50, 21});
    B_Especie = Make<TButton>(this, painel, QStringLiteral("B_Especie"), {448, 72, 21, 21});
    B_Especie->SetCaption(QStringLiteral("..."));
    DBText2 = texto("DBText2", "DESCRICAO_ESPECIE", {396, 98, 152, 17});

    Rotulo(this, painel, "Label9", "Código Barra", {12, 118, 90, 13});
    DBEdit4 = edit("DBEdit4", "CODIGO_BARRA", {12, 134, 300, 21});
    B_CodigoBarra = Make<TButton>(this, painel, QStringLiteral("B_CodigoBarra"), {314, 134, 21, 21});
    B_CodigoBarra->SetCaption(QStringLiteral("..."));
    Rotulo(this, painel, "Label10", "Vencimento Original", {12, 164, 120, 13});
    DBDateEdit1 = data("DBDateEdit1", "VENCIMENTO_ORIGINAL", {12, 180, 100, 21});
    Rotulo(this, painel, "Label12", "Vencimento", {150, 164, 100, 13});
    DBDateEdit2 = data("DBDateEdit2", "VENCIMENTO", {150, 180, 100, 21});

    Rotulo(this, painel, "Label13", "Cliente", {12, 212, 60, 13});
    DBText3 = texto("DBText3", "CODIGO_CLIENTE", {12, 228, 60, 17});
    Label11 = Rotulo(this, painel, "Label11", "", {80, 228, 400, 13});
    Label6 = Rotulo(this, painel, "Label6", "Empenho", {12, 250, 100, 13});
    DBText4 = texto("DBText4", "CODIGO_EMPENHO", {12, 266, 60, 17});
    DBText5 = texto("DBText5", "EMPENHO", {80, 266, 400, 17});

    B_Porta = NovoBotaoToolBar(this, ToolBar1, QStringLiteral("B_Porta"), QStringLiteral("Configurar"),
                               QStringLiteral("Configurar"), 67);
    // Beside the barcode it fills.
    ComLed1 = Make<TComLed>(this, painel, QStringLiteral("ComLed1"), {342, 135, 18, 18});
    ComLed1->SetShowHint(true);
    ComLed1->SetHint(QStringLiteral("Leitor Desativado"));

    // The port as it starts: COM2, 2400 baud, 7 data bits, no parity, one
    // stop bit, no flow control, DTR and RTS off.
    ComPort1 = Make<TComPort>(this, QStringLiteral("ComPort1"));
    // Starting values only: for a reader of type "S", ConfiguraLeitor replaces them with the
    // station's stored settings.
    ComPort1->Port = QStringLiteral("COM2");
    ComPort1->BaudRate = 2400;
    ComPort1->DataBits = dbSeven;
    ComPort1->Parity = prNone;
    ComPort1->StopBits = sbOneStopBit;
    ComPort1->FlowControl = fcNone;
    ComPort1->DTR = false;
    ComPort1->RTS = false;
    // The hint is driven by the port's own events, so it stays right whichever method opens or
    // closes the port.
    ComPort1->OnAfterOpen = [this](TObject*) { ComLed1->SetHint(QStringLiteral("Leitor Ativado")); };
    ComPort1->OnAfterClose = [this](TObject*) { ComLed1->SetHint(QStringLiteral("Leitor Desativado")); };
    ComLed1->SetComPort(ComPort1);
    ComDataPacket1 = Make<TComDataPacket>(this, QStringLiteral("ComDataPacket1"));
    ComDataPacket1->SetComPort(ComPort1);
    // A reading begins with character 2 and "<" and ends with ":" and character 3. Serial data can
    // arrive in pieces, and the splitter gathers it until the end mark before it raises OnPacket.
    ComDataPacket1->StartString = QString(QChar(2)) + u'<';
    ComDataPacket1->StopString = QStringLiteral(":") + QChar(3);
    ComDataPacket1->OnPacket = Method(this, &TF_Recebimento_Titulo_Cheque_Detalhe::ComDataPacket1Packet);

    DBEdit1->OnExit = Method(this, &TF_Recebimento_Titulo_Cheque_Detalhe::DBEdit1Exit);
    DBEdit12->OnExit = Method(this, &TF_Recebimento_Titulo_Cheque_Detalhe::DBEdit12Exit);
    DBDateEdit1->OnExit = Method(this, &TF_Recebimento_Titulo_Cheque_Detalhe::DBDateEdit1Exit);
    DBDateEdit2->OnExit = Method(this, &TF_Recebimento_Titulo_Cheque_Detalhe::DBDateEdit2Exit);
    DBEdit4->OnExit = Method(this, &TF_Recebimento_Titulo_Cheque_Detalhe::DBEdit4Exit);
    b_banco->OnClick = Method(this, &TF_Recebimento_Titulo_Cheque_Detalhe::b_bancoClick);
    B_Especie->OnClick = Method(this, &TF_Recebimento_Titulo_Cheque_Detalhe::B_EspecieClick);
    B_CodigoBarra->OnClick = Method(this, &TF_Recebimento_Titulo_Cheque_Detalhe::B_CodigoBarraClick);
    B_Porta->OnClick = Method(this, &TF_Recebimento_Titulo_Cheque_Detalhe::B_PortaClick);
    // Save and New get handlers of this form, which call the inherited work and also reset
    // Label11, a caption not bound to the cheque.
    B_Grava->OnClick = Method(this, &TF_Recebimento_Titulo_Cheque_Detalhe::B_GravaChequeClick);
    B_Novo->OnClick = Method(this, &TF_Recebimento_Titulo_Cheque_Detalhe::B_NovoChequeClick);
    // F3 opens the same search as the button, and is ignored while the button is off, as it is
    // when the reader fills the bank.
    DBEdit1->OnKeyDown = [this](TObject*, Word& k, TShiftState) {
        if (k == VK_F3 && b_banco->Enabled()) b_banco->Click();
    };
    DBEdit12->OnKeyDown = [this](TObject*, Word& k, TShiftState) {
        if (k == VK_F3 && B_Especie->Enabled()) B_Especie->Click();
    };
    OnShow = Method(this, &TF_Recebimento_Titulo_Cheque_Detalhe::FormShowDetalhe);
}

TF_Recebimento_Titulo_Cheque_Detalhe::~TF_Recebimento_Titulo_Cheque_Detalhe() {
    if (F_Recebimento_Titulo_Cheque_Detalhe == this) F_Recebimento_Titulo_Cheque_Detalhe = nullptr;
}

// Runs when the dialog is shown and again from B_NovoChequeClick for a further cheque. Defaults
// come first, then the limit for several titles, which may cancel the new record, and last the
// reader setup, so an aborted showing does not touch the port.
void TF_Recebimento_Titulo_Cheque_Detalhe::FormShowDetalhe(TObject* Sender) {
    TF_Recebimento_Titulo_Cheque* tela = F_Recebimento_Titulo_Cheque;
    TDataSet* c = Cheque();
    TQuery* w = F_Recebimento_Titulo->Q_Recebimento_Titulo;
    // 5.1
    FirstTabField = DBEdit1;
    FormShow(Sender);
    // 5.2
    Label6->SetCaption(BuscaConfiguracao(QStringLiteral("PLANO_CONTAS_UNIFICADO")).toDouble() == 0 ? QStringLiteral("Empenho")
                                                                                                   : QStringLiteral("Conta Contábil"));
    // 5.3
    if (tela && tela->operacao == u"N" && Editando(c)) {
        // Client and commitment come from the work row the cursor is on, so with several titles
        // the current one decides.
        if (w->Active() && !w->IsEmpty()) {
            F(c, "CODIGO_CLIENTE")->SetValue(F(w, "CODIGO_CLIENTE")->Value());
            F(c, "CODIGO_EMPENHO")->SetValue(F(w, "CODIGO_EMPENHO")->Value());
        }
        F(c, "NUMERO_COBRANCA")->SetAsFloat(0);
        // Proposes the net total of the titles as the amount: 150.00 and 80.50 give 230.50. The
        // cursor is restored because the work rows are also shown in the grid behind this dialog.
        if (mostra_valor && w->Active()) {
            double total = 0;
            const TBookmark atual = w->GetBookmark();
            for (w->First(); !w->Eof(); w->Next()) total += F(w, "VALOR_LIQUIDO")->AsFloat();
            w->GotoBookmark(atual);
            F(c, "VALOR")->SetAsFloat(total);
        }
    }
    // 5.4
    if (Editando(c))
        F(c, "EMPENHO")->SetValue(BuscaValorCampo(QStringLiteral("KALDO_GER.EMPENHO"), QStringLiteral("DESCRICAO"),
                                                  QStringLiteral("CODIGO_EMPENHO"), F(c, "CODIGO_EMPENHO")->Value()));
    // Looked up in every state, since the label must also be right when a cheque is merely viewed;
    // the CLIENTE field below is written only while the record can be edited.
    const Variant cliente = BuscaValorCampo(QStringLiteral("KALDO_FIN.CLIENTE"), QStringLiteral("RAZAO_SOCIAL"),
                                            QStringLiteral("CODIGO_CLIENTE"), F(c, "CODIGO_CLIENTE")->Value());
    Label11->SetCaption(VarIsNull(cliente) ? QString() : cliente.toString());
    // The list's "Sacado" of a cheque it has not read back yet.
    if (Editando(c)) F(c, "CLIENTE")->SetValue(cliente);
    // 5.5 One cheque for several titles.
    const int titulos = w->Active() && !w->IsEmpty() ? w->RecordCount() : 0;
    // More cheques are allowed with fewer than two titles, or while the settlement screen's
    // counter shows none inserted. With 2 titles and a counter of 1, a new record is refused and
    // an existing one opens with "Novo" off.
    if (titulos < 2 || F_Recebimento_Titulo->v_total_cheques_inserido < 1) {
        if (tela) tela->SpeedButton1->SetEnabled(true);
        B_Novo->SetEnabled(true);
    } else if (c->State() == dsInsert) {
        // Discards the record just started before closing, so no half-filled cheque stays in the
        // list. Abort then skips the rest of this method and of its caller.
        c->Cancel();
        if (tela) tela->SpeedButton1->SetEnabled(false);
        Close();
        Abort();
    } else {
        B_Novo->SetEnabled(false);
    }
    // 5.6
    TDatabase* db = F_Recebimento_Titulo->Q_Cheque_Pre->Database();
    // Checked on each showing, so a further cheque entered through "Novo" also starts inside a
    // transaction.
    if (!db->InTransaction()) db->StartTransaction();
    // 5.7
    utiliza_leitor_cheque = static_cast<int>(BuscaConfiguracao(QStringLiteral("UTILIZA_LEITOR_CHEQUE")).toDouble());
    // Only the value 1 turns the reader on. Otherwise the bank data is typed, the barcode box
    // stays locked and the port is left alone.
    if (utiliza_leitor_cheque != 1) {
        ModoLeitura(false);
        return;
    }
    // 5.8
    ModoLeitura(true);
    // Chooses how the barcode box is used. If the port setup fails, or the type is "L", the box is
    // open for input and DBEdit4Exit splits its text. In the remaining cases, including a station
    // without settings, it is locked until B_CodigoBarra is clicked.
    if (!ConfiguraLeitor()) {
        Editavel(DBEdit4, true);
        B_CodigoBarra->SetEnabled(false);
    } else if (Tipo_Leitor == u"L") {
        Editavel(DBEdit4, true);
        B_CodigoBarra->SetEnabled(false);
    } else {
        Editavel(DBEdit4, false);
        B_CodigoBarra->SetEnabled(true);
    }
    if (DBEdit4->CanFocus()) SetActiveControl(DBEdit4);
}

// Swaps the source of the bank data. With a reader, bank, agency, account and cheque number are
// locked because LeLinhaCheque fills them; without one they are open and the barcode box is
// locked. The state of the barcode box in reader mode is left to FormShowDetalhe, since it depends
// on the reader type.
void TF_Recebimento_Titulo_Cheque_Detalhe::ModoLeitura(bool leitor) {
    B_Porta->SetVisible(leitor);
    ComLed1->SetVisible(leitor);
    for (TDBEdit* e : {DBEdit1, DBEdit7, DBEdit2, DBEdit3}) Editavel(e, !leitor);
    b_banco->SetEnabled(!leitor);
    if (!leitor) {
        Editavel(DBEdit4, false);
        B_CodigoBarra->SetEnabled(false);
    }
}

// True means that nothing failed, not that a port is open: a station without settings and a type
// other than "S" also return true. False follows an error that has already been shown to the user.
// Tipo_Leitor is cleared first so that the type from an earlier showing cannot linger.
bool TF_Recebimento_Titulo_Cheque_Detalhe::ConfiguraLeitor() {
    // 7.
    Tipo_Leitor.clear();
    try {
        auto q = std::make_unique<TQuery>();
        q->SetDatabaseName(QStringLiteral("Data_Base"));
        q->SQL().SetText(QString::fromUtf8(kLeitor));
        q->ParamByName(QStringLiteral("empresa")).SetValue(EmpresaAtual());
        q->ParamByName(QStringLiteral("estacao")).SetAsString(NomeEstacao());
        q->Open();
        if (q->IsEmpty()) return true;
        Tipo_Leitor = F(q.get(), "TIPO_LEITOR")->AsString();
        if (Tipo_Leitor != u"S") return true;
        // Closed before the settings change, so that the Open at the end starts with the new
        // values even if the port was in use from an earlier showing.
        if (ComPort1->Connected()) ComPort1->Close();
        // Only a name: the installation settings say which device it is.
        ComPort1->Port = F(q.get(), "PORTA_LEITOR")->AsString().trimmed();
        const int velocidade = static_cast<int>(F(q.get(), "BITS_SEGUNDOS_LEITOR")->AsFloat());
        // Accepts just the listed speeds. A stored 9600 is applied, while 1200 matches nothing and
        // the port keeps the speed it had.
        for (int v : {2400, 4800, 9600, 14400, 19200, 38400})
            if (velocidade == v) ComPort1->BaudRate = v;
        // As with the speed, a value outside 5 to 8 keeps the current setting.
        switch (static_cast<int>(F(q.get(), "BITS_DADOS_LEITOR")->AsFloat())) {
        case 5: ComPort1->DataBits = dbFive; break;
        case 6: ComPort1->DataBits = dbSix; break;
        case 7: ComPort1->DataBits = dbSeven; break;
        case 8: ComPort1->DataBits = dbEight; break;
        default: break;
        }
        TField* parada = F(q.get(), "BITS_PARADA_LEITOR");
        // Unlike speed and data bits, this has a fallback that overwrites: null, or a value other
        // than 1 and 1.5, selects two stop bits.
        ComPort1->StopBits = !parada->IsNull() && parada->AsFloat() == 1     ? sbOneStopBit
                             : !parada->IsNull() && parada->AsFloat() == 1.5 ? sbOne5StopBits
                                                                             : sbTwoStopBits;
        const QString paridade = F(q.get(), "PARIDADE_LEITOR")->AsString();
        // Matches the stored Portuguese words exactly, accent included. Text that matches none of
        // the four, blank included, selects space parity, whereas unknown flow control text below
        // changes nothing.
        ComPort1->Parity = paridade == u"Nenhum"  ? prNone
                           : paridade == u"Par"   ? prEven
                           : paridade == u"Ímpar" ? prOdd
                           : paridade == u"Marca" ? prMark
                                                  : prSpace;
        const QString fluxo = F(q.get(), "CONTROLE_FLUXO_LEITOR")->AsString();
        if (fluxo == u"Nenhum") ComPort1->FlowControl = fcNone;
        else if (fluxo == u"Hardware") ComPort1->FlowControl = fcHardware;
        else if (fluxo == u"Software") ComPort1->FlowControl = fcSoftware;
        ComDataPacket1->StartString = QString(QChar(2)) + u'<';
        ComDataPacket1->StopString = QStringLiteral(":") + QChar(3);
        ComPort1->Open();
        return true;
    } catch (const EAbort&) {
        // Caught ahead of the general handler so that a silent abort passes through and does not
        // show the connection message.
        throw;
    } catch (const std::exception&) {
        MessageDlg(QStringLiteral("Problemas ao abrir conexão com o leitor de CodBar!\nVerifique as suas configurações no "
                                  "cadastro de parâmetros ou no botão \"Leitor\" desta Tela!"),
                   mtError, TMsgDlgButtons() << mbOK);
        return false;
    }
}

void TF_Recebimento_Titulo_Cheque_Detalhe::ComDataPacket1Packet(TObject*, const QString& Str) {
    // 6.1
    if (Screen->ActiveForm() != this) return;
    LeLinhaCheque(Str);
}

// Splits a cheque line by fixed positions once its separators are removed. From
// 001123450180001235900004567897 it takes bank 001, agency 1234, cheque 000123 and account 456789.
// The line needs at least 29 characters and a cheque in insert or edit state; otherwise the user
// gets the reading error and no field is changed.
void TF_Recebimento_Titulo_Cheque_Detalhe::LeLinhaCheque(const QString& linha) {
    // 6.2
    if (lendo_) return;
    // Moving the focus at the end can fire DBEdit4Exit, which would read the line a second time.
    // The flag makes that handler return at once.
    lendo_ = true;
    // Resets the flag on every way out, exceptions included; left set, it would block further
    // readings.
    struct Fim {
        bool& b;
        ~Fim() { b = false; }
    } fim{lendo_};
    TDataSet* c = Cheque();
    try {
        const QString s = RetiraSeparadoresCMC7(linha);
        // The account ends at position 29: a shorter line cannot be split.
        if (s.size() < 29 || !Editando(c)) throw EConvertError(QStringLiteral("CMC-7 line too short"));
        F(c, "CODIGO_BANCO")->SetAsString(s.mid(0, 3));
        // Writing the field in code does not fire the control's OnExit, so the bank name is
        // fetched by a direct call.
        DBEdit1Exit(DBEdit1);
        F(c, "CODIGO_AGENCIA")->SetAsString(s.mid(3, 4));
        F(c, "NUMERO_CHEQUE")->SetAsString(s.mid(11, 6));
        F(c, "NUMERO_CONTA")->SetAsString(s.mid(23, 6));
        // Stores the line without separators, the form whose length DBEdit4Exit compares with 30.
        F(c, "CODIGO_BARRA")->SetAsString(s);
        // Goes to the original due date, which the cheque line does not supply.
        if (DBDateEdit1->Enabled() && DBDateEdit1->CanFocus()) SetActiveControl(DBDateEdit1);
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception&) {
        MessageDlg(QStringLiteral("Erro na leitura do cheque!"), mtError, TMsgDlgButtons() << mbOK);
    }
}

// Copies the bank's name into the record so that DBText1 shows it. Outside insert or edit it does
// nothing, so merely tabbing through does not alter the cheque.
void TF_Recebimento_Titulo_Cheque_Detalhe::DBEdit1Exit(TObject*) {
    TDataSet* c = Cheque();
    if (!Editando(c)) return;
    F(c, "BANCO")->SetValue(BuscaValorCampo(QStringLiteral("KALDO_FIN.BANCO"), QStringLiteral("NOME"), QStringLiteral("CODIGO_BANCO"),
                                            F(c, "CODIGO_BANCO")->Value()));
}

void TF_Recebimento_Titulo_Cheque_Detalhe::b_bancoClick(TObject*) {
    if (!F_PesquisaGlobal) return;
    TQuery* q = F_PesquisaGlobal->Query;
    q->Close();
    q->SQL().SetText(QString::fromUtf8(kPesquisaBanco));
    // Takes the second column, the code; the first is the name the user searches by.
    F_PesquisaGlobal->ResultField = 2;
    F_PesquisaGlobal->WordSearch = true;
    const Variant v = F_PesquisaGlobal->Open();
    if (VarIsNull(v)) return;
    TDataSet* c = Cheque();
    // The search can be opened while the record is only being viewed, so it is put into edit state
    // before the field is written.
    if (!Editando(c)) c->Edit();
    F(c, "CODIGO_BANCO")->SetValue(v);
    DBEdit1Exit(DBEdit1);
    if (DBEdit1->CanFocus()) SetActiveControl(DBEdit1);
}

// Does for the title type what DBEdit1Exit does for the bank, filling the description shown in
// DBText2.
void TF_Recebimento_Titulo_Cheque_Detalhe::DBEdit12Exit(TObject*) {
    TDataSet* c = Cheque();
    if (!Editando(c)) return;
    F(c, "DESCRICAO_ESPECIE")
        ->SetValue(BuscaValorCampo(QStringLiteral("KALDO_FIN.ESPECIE_TITULO"), QStringLiteral("DESCRICAO"),
                                   QStringLiteral("CODIGO_ESPECIE"), F(c, "CODIGO_ESPECIE")->Value()));
}

void TF_Recebimento_Titulo_Cheque_Detalhe::B_EspecieClick(TObject*) {
    if (!F_PesquisaGlobal) return;
    TQuery* q = F_PesquisaGlobal->Query;
    q->Close();
    q->SQL().SetText(QString::fromUtf8(kPesquisaEspecie));
    F_PesquisaGlobal->ResultField = 2;
    // Must match the query: kPesquisaEspecie lists all types and has no search parameter.
    F_PesquisaGlobal->WordSearch = false;
    const Variant v = F_PesquisaGlobal->Open();
    if (VarIsNull(v)) return;
    TDataSet* c = Cheque();
    if (!Editando(c)) c->Edit();
    F(c, "CODIGO_ESPECIE")->SetValue(v);
    DBEdit12Exit(DBEdit12);
}

// Applies to new cheques only, so an existing one can be opened and left with a past original due
// date. The comparison uses whole days: if today is the 10th, the 9th is refused and the 10th is
// accepted. An accepted date is copied to VENCIMENTO on each exit, replacing a value entered there
// before.
void TF_Recebimento_Titulo_Cheque_Detalhe::DBDateEdit1Exit(TObject*) {
    TDataSet* c = Cheque();
    if (c->State() != dsInsert) return;
    const TDateTime d = DBDateEdit1->Date();
    if (d != kNoDate && static_cast<double>(d) < static_cast<double>(Date())) {
        MessageDlg(kDataMenor, mtError, TMsgDlgButtons() << mbOK);
        if (DBDateEdit1->CanFocus()) SetActiveControl(DBDateEdit1);
        Abort();
    }
    // An empty date clears the due date to null, so the marker value kNoDate is not written to the
    // record.
    if (d == kNoDate) F(c, "VENCIMENTO")->Clear();
    else F(c, "VENCIMENTO")->SetAsDateTime(d);
}

// Unlike the original due date, this one is checked in every state, so leaving the field with a
// past date is refused for an existing cheque as well. An empty date passes.
void TF_Recebimento_Titulo_Cheque_Detalhe::DBDateEdit2Exit(TObject*) {
    const TDateTime d = DBDateEdit2->Date();
    if (d != kNoDate && static_cast<double>(d) < static_cast<double>(Date())) {
        MessageDlg(kDataMenor, mtError, TMsgDlgButtons() << mbOK);
        if (DBDateEdit2->CanFocus()) SetActiveControl(DBDateEdit2);
        Abort();
    }
}

// Handles text entered directly in the barcode box. With the reader in use and the box unlocked,
// the text is first split by LeLinhaCheque, and only then is the stored barcode checked, so the
// length test sees it without separators.
void TF_Recebimento_Titulo_Cheque_Detalhe::DBEdit4Exit(TObject*) {
    // 6.3
    if (lendo_) return;
    TDataSet* c = Cheque();
    if (utiliza_leitor_cheque == 1 && !DBEdit4->ReadOnly() && !DBEdit4->Text().trimmed().isEmpty())
        LeLinhaCheque(DBEdit4->Text());
    if (c->State() == dsInsert) {
        const QString barra = F(c, "CODIGO_BARRA")->AsString();
        // On a new cheque the barcode may be empty or exactly 30 characters long; 29 or 31 keeps
        // the focus in the box. Cheques already saved are not tested.
        if (!barra.isEmpty() && barra.size() != 30) {
            MessageDlg(QStringLiteral("Quantidade de caracteres inválida para o código de barras !"), mtError,
                       TMsgDlgButtons() << mbOK);
            if (DBEdit4->CanFocus()) SetActiveControl(DBEdit4);
            Abort();
        }
    }
    // B_CodigoBarra is enabled only in the mode where the box is normally locked, so the lock it
    // lifted is put back once the entry is accepted.
    if (B_CodigoBarra->Enabled()) Editavel(DBEdit4, false);
}

// Unlocks the box for one manual entry; DBEdit4Exit locks it again when the user leaves.
void TF_Recebimento_Titulo_Cheque_Detalhe::B_CodigoBarraClick(TObject*) {
    Editavel(DBEdit4, true);
    if (ActiveControl() && ActiveControl() != DBEdit4) SetActiveControl(nullptr);
    if (DBEdit4->CanFocus()) SetActiveControl(DBEdit4);
}

void TF_Recebimento_Titulo_Cheque_Detalhe::B_PortaClick(TObject*) {
    // Whatever fails here is ignored: the reader stays as it was left.
    try {
        // The port is closed while its settings are edited, and reopened afterwards unless the
        // setup window has left it open. For a type "S" reader, ConfiguraLeitor loads the stored
        // settings again at the next showing, so changes made here last until then.
        if (ComPort1->Connected()) ComPort1->Close();
        ShowComPortSetup(*ComPort1);
        if (!ComPort1->Connected()) ComPort1->Open();
    } catch (...) {
    }
}

// The client name is a plain caption, so it does not follow the dataset and has to be blanked by
// hand once the save returns.
void TF_Recebimento_Titulo_Cheque_Detalhe::B_GravaChequeClick(TObject* Sender) {
    B_GravaClick(Sender);
    Label11->SetCaption(QString());
}

// Saves the current cheque and starts another without closing the window. An exception from Grava
// stops here, before a new record begins. operacao is set to "N" so that the defaults are filled
// even if the dialog was opened to modify a cheque.
void TF_Recebimento_Titulo_Cheque_Detalhe::B_NovoChequeClick(TObject* Sender) {
    Grava();
    Label11->SetCaption(QString());
    if (F_Recebimento_Titulo_Cheque) F_Recebimento_Titulo_Cheque->operacao = QStringLiteral("N");
    Novo();
    // The window is already visible and will not fire OnShow by itself, so the event is called by
    // hand to fill the defaults and apply the limit for several titles, which may cancel the new
    // record and close the dialog.
    if (OnShow) OnShow(Sender);
}

} // namespace kaldo

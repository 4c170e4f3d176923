// PIX keys and the serial barcode reader of the payment-modality screen: the
// key type limits and checks what is typed into the key on the Itaú,
// Bradesco CNAB 240, Sofisa and Banrisul pages; the reader opens with the
// workstation's settings on every show and writes each code it reads into
// the edit of the payment's bank and form of payment.
#include "payables/banks/U_Titulo_Pagar_Detalhe_Modalidade.h"

#include "core/U_KALDO_Consultas.h"
#include "core/U_KALDO_Controles.h"
#include "platform/db/db.h"
#include "platform/sys/ComPort.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComPortUi.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/cxEditors.h"

namespace kaldo {

using namespace vcl;

namespace {

TField* Campo(TDataSet* ds, const char* nome) { return ds->FieldByName(QString::fromLatin1(nome)); }

// A null or closed dataset counts as not editing, so callers can use this as the one test before
// writing to a field.
bool Editando(TDataSet* ds) { return ds && ds->Active() && (ds->State() == dsEdit || ds->State() == dsInsert); }

// The key's longest text by the type's item (none chosen: -1).
int TamanhoChave(int tipo) {
    // The cases are the positions of the items in the radio groups, and TeclaChavePix relies on
    // the same positions 0 and 2, so reordering a group means changing both. Telephone: "+55" plus
    // 11 digits makes 14. A random key is a UUID with its hyphens, 32 digits plus 4, hence 36.
    switch (tipo) {
    case 0: return 14;   // "Telefone": "+55" and the number
    case 1: return 77;   // "E-mail"
    case 2: return 14;   // "CPF/CNPJ", punctuated
    default: return 36;  // random key, bank data, none
    }
}

} // namespace

// Wires the events and builds the port objects that the other methods use without testing them, so
// it has to run before AbreLeitorCodBar or any key handler. The two Sofisa controls are looked up
// by name first because the wiring below dereferences them.
void TF_Titulo_Pagar_Detalhe_Modalidade::LigaPixELeitor() {
    ckb_Sofisa_tipo_chave_pix = dynamic_cast<TcxDBRadioGroup*>(FindComponent(QStringLiteral("ckb_Sofisa_tipo_chave_pix")));
    edt_Sofisa_chave_pix = dynamic_cast<TDBMemo*>(FindComponent(QStringLiteral("edt_Sofisa_chave_pix")));

    // A shown row sets the group too: only the user's own choice empties the Itaú key.
    cxTipoChave->Properties()->OnChange = [this](TObject*) { TipoChaveMudou(cxTipoChave, memoChave, false); };
    // The click handler goes through the same TipoChaveMudou as the change handler, but with limpa
    // set to true. Moving the emptying into OnChange would clear a stored key as soon as its row
    // is displayed.
    cxTipoChave->OnClick = Method(this, &TF_Titulo_Pagar_Detalhe_Modalidade::cxTipoChavePropertiesChange);
    cxDBRG_tipo_chave_pix->Properties()->OnChange =
        Method(this, &TF_Titulo_Pagar_Detalhe_Modalidade::cxDBRG_tipo_chave_pixPropertiesChange);
    ckb_Sofisa_tipo_chave_pix->Properties()->OnChange =
        Method(this, &TF_Titulo_Pagar_Detalhe_Modalidade::ckb_Sofisa_tipo_chave_pixPropertiesChange);
    // This group has two handlers with separate jobs: the change sets the length limit of the key,
    // the click locks or frees the supplier's account fields.
    ckb_Banrisul_tipo_chave_pix->Properties()->OnChange =
        Method(this, &TF_Titulo_Pagar_Detalhe_Modalidade::ckb_Barisul_tipo_chave_pixPropertiesChange);
    ckb_Banrisul_tipo_chave_pix->OnClick = Method(this, &TF_Titulo_Pagar_Detalhe_Modalidade::ckb_Banrisul_tipo_chave_pixClick);
    memoChave->OnExit = Method(this, &TF_Titulo_Pagar_Detalhe_Modalidade::memoChaveExit);
    DBM_chave_pix->OnExit = Method(this, &TF_Titulo_Pagar_Detalhe_Modalidade::DBM_chave_pixExit);
    edt_Sofisa_chave_pix->OnExit = Method(this, &TF_Titulo_Pagar_Detalhe_Modalidade::edt_Sofisa_chave_pixExit);
    edt_Banrisul_chave_pix->OnExit = Method(this, &TF_Titulo_Pagar_Detalhe_Modalidade::edt_Banrisul_chave_pixExit);
    memoChave->OnKeyPress = Method(this, &TF_Titulo_Pagar_Detalhe_Modalidade::memoChaveKeyPress);
    DBM_chave_pix->OnKeyPress = Method(this, &TF_Titulo_Pagar_Detalhe_Modalidade::DBM_chave_pixKeyPress);
    edt_Sofisa_chave_pix->OnKeyPress = Method(this, &TF_Titulo_Pagar_Detalhe_Modalidade::edt_Sofisa_chave_pixKeyPress);
    edt_Banrisul_chave_pix->OnKeyPress = Method(this, &TF_Titulo_Pagar_Detalhe_Modalidade::edt_Banrisul_chave_pixKeyPress);
    DBM_pix_qrcode->OnExit = Method(this, &TF_Titulo_Pagar_Detalhe_Modalidade::DBM_pix_qrcode_Exit);
    // With -1 every key memo starts at 36 characters. The limit moves to 14 or 77 only when the
    // change event of its group reports a type.
    for (TDBMemo* m : {memoChave, DBM_chave_pix, edt_Sofisa_chave_pix, edt_Banrisul_chave_pix}) m->SetMaxLength(TamanhoChave(-1));

    // These are starting values. AbreLeitorCodBar replaces the port name, stop bits and parity
    // whenever it finds a settings row, but keeps the speed, data bits or flow control already on
    // the port when the stored value is not one it knows.
    ComPortLeitor = Make<TComPort>(this, QStringLiteral("ComPortLeitor"));
    ComPortLeitor->Port = QStringLiteral("COM2");
    ComPortLeitor->BaudRate = 9600;
    ComPortLeitor->DataBits = dbEight;
    ComPortLeitor->StopBits = sbOneStopBit;
    ComPortLeitor->Parity = prNone;
    ComPortLeitor->FlowControl = fcHardware;   // CTS out, RTS handshake
    ComPortLeitor->DTR = false;
    ComDataPacketLeitor = Make<TComDataPacket>(this, QStringLiteral("ComDataPacketLeitor"));
    // The packet object gathers what arrives on the port and hands it on as whole codes, so
    // ComDataPacketLeitorPacket never has to join fragments itself.
    ComDataPacketLeitor->SetComPort(ComPortLeitor);
    ComDataPacketLeitor->OnPacket = Method(this, &TF_Titulo_Pagar_Detalhe_Modalidade::ComDataPacketLeitorPacket);
    // Each entry pairs a lamp with the label that puts its state into words. All lamps follow the
    // same port and share one handler, which finds the label through the sender.
    for (const auto& [lampada, rotulo] : LampadasLeitor) {
        lampada->SetComPort(ComPortLeitor);
        lampada->OnChange = Method(this, &TF_Titulo_Pagar_Detalhe_Modalidade::ComLedLeitorChange);
    }
    B_Leitor->OnClick = Method(this, &TF_Titulo_Pagar_Detalhe_Modalidade::B_LeitorClick);
    LigaBancosLista();
}

// ------------------------------------------------------------ PIX keys

void TF_Titulo_Pagar_Detalhe_Modalidade::TipoChaveMudou(TcxDBRadioGroup* grupo, TDBMemo* chave, bool limpa) {
    // The key is emptied only while the row is in edit or insert, since a field cannot be written
    // in browse state. The length limit below is set in any state, so a row that is merely
    // displayed also gets the limit of its type.
    if (limpa && Editando(MainTable)) Campo(MainTable, "CHAVE_PIX")->Clear();
    chave->SetMaxLength(TamanhoChave(grupo->ItemIndex()));
}

void TF_Titulo_Pagar_Detalhe_Modalidade::cxTipoChavePropertiesChange(TObject*) { TipoChaveMudou(cxTipoChave, memoChave, true); }

// Passing false keeps the key when the type changes on this page. A key that no longer suits the
// new type is then caught on leaving the memo, by DBM_chave_pixExit.
void TF_Titulo_Pagar_Detalhe_Modalidade::cxDBRG_tipo_chave_pixPropertiesChange(TObject*) {
    TipoChaveMudou(cxDBRG_tipo_chave_pix, DBM_chave_pix, false);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::ckb_Sofisa_tipo_chave_pixPropertiesChange(TObject*) {
    TipoChaveMudou(ckb_Sofisa_tipo_chave_pix, edt_Sofisa_chave_pix, false);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::ckb_Barisul_tipo_chave_pixPropertiesChange(TObject*) {
    TipoChaveMudou(ckb_Banrisul_tipo_chave_pix, edt_Banrisul_chave_pix, false);
}

// Filters typing for the telephone and CPF/CNPJ items; the other types accept any character. Key
// is passed by reference, and setting it to 0 swallows the keystroke.
void TF_Titulo_Pagar_Detalhe_Modalidade::TeclaChavePix(TcxDBRadioGroup* grupo, TDBMemo* chave, Char& Key) {
    const int tipo = grupo->ItemIndex();
    if (tipo != 0 && tipo != 2) return;
    if (tipo == 0) {
        // The country code goes in before the second key.
        const QString texto = chave->Text();
        // Example: with "1" in the memo, the next key "1" first turns the text into "+551", and
        // the digit then lands behind it as "+5511". The caret has to be moved to the end, or the
        // digit could be inserted ahead of the prefix. The "+" gets in only this way, because the
        // filter below refuses it when typed.
        if (texto.size() == 1 && texto[0] >= u'0' && texto[0] <= u'9') {
            chave->SetText(QStringLiteral("+55") + texto);
            chave->SetSelStart(static_cast<int>(chave->Text().size()));
        }
    }
    // Character 8 is backspace, let through so that the user can still correct the key.
    if (!(Key >= u'0' && Key <= u'9') && Key != 8) Key = 0;
}

void TF_Titulo_Pagar_Detalhe_Modalidade::memoChaveKeyPress(TObject*, Char& Key) { TeclaChavePix(cxTipoChave, memoChave, Key); }

void TF_Titulo_Pagar_Detalhe_Modalidade::DBM_chave_pixKeyPress(TObject*, Char& Key) {
    TeclaChavePix(cxDBRG_tipo_chave_pix, DBM_chave_pix, Key);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::edt_Sofisa_chave_pixKeyPress(TObject*, Char& Key) {
    TeclaChavePix(ckb_Sofisa_tipo_chave_pix, edt_Sofisa_chave_pix, Key);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::edt_Banrisul_chave_pixKeyPress(TObject*, Char& Key) {
    TeclaChavePix(ckb_Banrisul_tipo_chave_pix, edt_Banrisul_chave_pix, Key);
}

// Every key memo and group shows the row's two columns: the check judges the
// payment's key whichever page it is run from.
void TF_Titulo_Pagar_Detalhe_Modalidade::DBM_chave_pixExit(TObject*) {
    // Reads the fields and not the memo, which is why the exit handlers of all four key memos can
    // share this one method.
    if (!MainTable || !MainTable->Active()) return;
    const QString tipo = Campo(MainTable, "TIPO_CHAVE")->AsString();
    TField* chave = Campo(MainTable, "CHAVE_PIX");
    const QString texto = chave->AsString();
    const QString aparado = texto.trimmed();
    // A blank key passes both checks, so the user can leave the memo without filling it in. Abort
    // raises an exception, so a rejected key never reaches the conversion to capitals at the end.
    if (tipo == QLatin1String("02") && !aparado.isEmpty() && !texto.contains(QLatin1Char('@'))) {
        MessageDlg(QStringLiteral("O padrão do Tipo Chave E-mail está incorreto\r\nFavor verificar."), mtError,
                   TMsgDlgButtons() << mbOK);
        Abort();
    }
    // A CPF has 11 digits and a CNPJ 14, so 12 or 13 characters point to an incomplete number.
    // Only the length is tested here, not the check digits.
    if (tipo == QLatin1String("03") && !aparado.isEmpty() && aparado.size() != 11 && aparado.size() != 14) {
        MessageDlg(QStringLiteral("Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!\r\nFavor verificar."), mtError,
                   TMsgDlgButtons() << mbOK);
        Abort();
    }
    // The field is written only if capitals would change it, so passing through the memo does not
    // touch a row that is already in order.
    if (Editando(MainTable) && texto != texto.toUpper()) chave->SetAsString(texto.toUpper());
}

void TF_Titulo_Pagar_Detalhe_Modalidade::memoChaveExit(TObject* Sender) { DBM_chave_pixExit(Sender); }

void TF_Titulo_Pagar_Detalhe_Modalidade::edt_Sofisa_chave_pixExit(TObject* Sender) { DBM_chave_pixExit(Sender); }

void TF_Titulo_Pagar_Detalhe_Modalidade::edt_Banrisul_chave_pixExit(TObject* Sender) { DBM_chave_pixExit(Sender); }

void TF_Titulo_Pagar_Detalhe_Modalidade::DBM_pix_qrcode_Exit(TObject*) {
    if (!Editando(MainTable)) return;
    TField* qr = Campo(MainTable, "PIX_QRCODE");
    if (qr->AsString() != qr->AsString().toUpper()) qr->SetAsString(qr->AsString().toUpper());
}

void TF_Titulo_Pagar_Detalhe_Modalidade::ckb_Banrisul_tipo_chave_pixClick(TObject*) {
    const int tipo = ckb_Banrisul_tipo_chave_pix->ItemIndex();
    // The supplier's bank, branch and account can be edited when the payment goes by bank data
    // (item 4), when no type is chosen (-1), or when the group itself is disabled. With items 0 to
    // 3 the key identifies the recipient and these fields are locked.
    const bool livre = !ckb_Banrisul_tipo_chave_pix->Enabled() || tipo == 4 || tipo == -1;
    for (const char* n : {"edtBanrisulBancoFornecedor", "edtBanrisulAgenciaFornecedor", "edtBanrisulDigitoAgenciaFornecedor",
                          "edtBanrisulContaCorrenteFornecedor", "edtBanrisulDigitoContaCorrenteFornecedor"})
        LiberaEdicao(dynamic_cast<TControl*>(FindComponent(QString::fromLatin1(n))), livre);
    if (auto* b = dynamic_cast<TSpeedButton*>(FindComponent(QStringLiteral("btnBanrisulBancoFornecedor")))) b->SetEnabled(livre);
}

// ------------------------------------------------------------ the reader

void TF_Titulo_Pagar_Detalhe_Modalidade::AbreLeitorCodBar() {
    try {
        // 1.
        if (ComPortLeitor->Connected()) ComPortLeitor->Close();
        // 2.
        Q_ParametroPerifericos->Close();
        // The row is looked up by company and workstation, so two machines can have different
        // readers. The query is closed beforehand because new parameter values take effect only
        // when it is opened again. The station name is searched for in capitals.
        Q_ParametroPerifericos->ParamByName(QStringLiteral("codigo_empresa")).SetValue(EmpresaAtual());
        Q_ParametroPerifericos->ParamByName(QStringLiteral("ESTACAO")).SetAsString(NomeEstacao().toUpper());
        Q_ParametroPerifericos->Open();
        // 3.
        if (Q_ParametroPerifericos->IsEmpty()) return;
        // 4. The port is only a name: the installation settings say which device it is.
        TDataSet* p = Q_ParametroPerifericos;
        ComPortLeitor->Port = Campo(p, "PORTA_LEITOR")->AsString().trimmed();
        // A speed outside the list, such as 57600, is ignored and the port keeps the one it had.
        const int velocidade = static_cast<int>(Campo(p, "BITS_SEGUNDOS_LEITOR")->AsFloat());
        for (int v : {2400, 4800, 9600, 14400, 19200, 38400})
            if (velocidade == v) ComPortLeitor->BaudRate = v;
        // As with the speed, a number of data bits outside 5 to 8 leaves the port as it was.
        switch (static_cast<int>(Campo(p, "BITS_DADOS_LEITOR")->AsFloat())) {
        case 5: ComPortLeitor->DataBits = dbFive; break;
        case 6: ComPortLeitor->DataBits = dbSix; break;
        case 7: ComPortLeitor->DataBits = dbSeven; break;
        case 8: ComPortLeitor->DataBits = dbEight; break;
        default: break;
        }
        TField* parada = Campo(p, "BITS_PARADA_LEITOR");
        // Unlike the speed, this always sets a value: 1 and 1.5 are recognised, and null or any
        // other number gives two stop bits. Comparing with 1.5 is exact, as binary floating point
        // holds that value without rounding.
        ComPortLeitor->StopBits = !parada->IsNull() && parada->AsFloat() == 1     ? sbOneStopBit
                                  : !parada->IsNull() && parada->AsFloat() == 1.5 ? sbOne5StopBits
                                                                                  : sbTwoStopBits;
        const QString paridade = Campo(p, "PARIDADE_LEITOR")->AsString();
        // The stored words are compared exactly, accent and capital included; any text outside the
        // four gives space parity.
        ComPortLeitor->Parity = paridade == u"Nenhum"  ? prNone
                                : paridade == u"Par"   ? prEven
                                : paridade == u"Ímpar" ? prOdd
                                : paridade == u"Marca" ? prMark
                                                       : prSpace;
        const QString fluxo = Campo(p, "CONTROLE_FLUXO_LEITOR")->AsString();
        if (fluxo == u"Nenhum") ComPortLeitor->FlowControl = fcNone;
        else if (fluxo == u"Hardware") ComPortLeitor->FlowControl = fcHardware;
        else if (fluxo == u"Software") ComPortLeitor->FlowControl = fcSoftware;
        // 5. One code per line.
        ComDataPacketLeitor->StartString.clear();
        // A code is complete only when carriage return and line feed arrive together. The buffer
        // is emptied before the port opens, so half a code left from an earlier connection is not
        // joined to the first new one.
        ComDataPacketLeitor->StopString = QStringLiteral("\r\n");
        ComDataPacketLeitor->ResetBuffer();
        // 6.
        ComPortLeitor->Open();
    } catch (const EAbort&) {
        // Handlers are tried in order, so this one must stay ahead of the general one: a
        // deliberate Abort goes on to the caller without showing the message about the reader.
        throw;
    } catch (const std::exception&) {
        // 7. The screen goes on without the reader.
        MessageDlg(QStringLiteral("Problemas ao abrir conexão com o leitor de CodBar!\rVerifique as suas configurações no "
                                  "cadastro de parâmetros ou no botão \"Leitor\" desta Tela!"),
                   mtError, TMsgDlgButtons() << mbOK);
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::B_LeitorClick(TObject*) {
    try {
        // The port is closed while its settings are changed and reopened afterwards. Choices made
        // here are not written to the settings table by this method, so the next AbreLeitorCodBar
        // that finds a row loads the stored ones again.
        if (ComPortLeitor->Connected()) ComPortLeitor->Close();
        ShowComPortSetup(*ComPortLeitor);
        if (!ComPortLeitor->Connected()) ComPortLeitor->Open();
    } catch (const std::exception&) {
        // The reader stays as it is; the user may try again.
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::ComDataPacketLeitorPacket(TObject*, const QString& Str) {
    const QString codigo = Str.trimmed();
    // An empty table is accepted only while a row is being inserted or edited; otherwise there is
    // no payment to receive the code and it is dropped without a message.
    if (!MainTable || !MainTable->Active() || (MainTable->IsEmpty() && !Editando(MainTable))) return;
    // Form of payment "11" has an edit of its own at banks 33, 41, 637 and 756, and at 237 under
    // the CNAB 240 layout. At the other banks listed one edit serves every form.
    const bool contas = Modalidade() == QLatin1String("11");
    const auto nome = [this](const char* n) { return dynamic_cast<TCustomEdit*>(FindComponent(QString::fromLatin1(n))); };
    TCustomEdit* destino = nullptr;
    // The target depends on the payment's bank and not on the focused control, so the user can
    // scan from anywhere on the screen. Example: bank 237 with form "11" and layout "CNAB 240"
    // fills edtCodBarraBradescoCtaTriComCodigoBarra, while any other layout fills ed_Codigo_Barra
    // whatever the form.
    switch (BancoModalidade()) {
    case 1: destino = edtCodBarBB; break;
    case 33: destino = contas ? nome("edtCodBarraSantanderCtaTriComCodigoBarra") : edtCodBarSantander; break;
    case 41: destino = contas ? nome("EdtCodBarraBanrisulCtaTriComCodigoBarra") : edtBanrisulCodBarraTT; break;
    case 237:
        if (leiaute_pagfor == QLatin1String("CNAB 240"))
            destino = contas ? nome("edtCodBarraBradescoCtaTriComCodigoBarra") : edtCodBarBradesco;
        else
            destino = ed_Codigo_Barra;
        break;
    case 341: destino = edtCodBarItau; break;
    case 356: destino = edtCodBarReal; break;
    case 399: destino = edtCodBarHSBC; break;
    case 409: destino = edtCodBarUnb; break;
    case 422: destino = edtSafraCodBarraTT; break;
    case 637: destino = contas ? nome("EdtCodBarraSofisaCtaTriComCodigoBarra") : edtSofisaCodBarraTT; break;
    case 745: destino = edtCodBarCtb; break;
    case 756: destino = contas ? nome("EdtCodBarraSicoobCtaTriComCodigoBarra") : EdtCodBarraSicoob; break;
    default: break;
    }
    // Reached for a bank outside the list, and also when an edit looked up by name is not found,
    // since the cast then gives null.
    if (!destino) {
        MessageDlg(QStringLiteral("Atenção!\rInforme o Banco da Modalidade para Ler o Codbar!"), mtError, TMsgDlgButtons() << mbOK);
        return;
    }
    // Only the edit is filled: Enter or leaving it checks and cuts the code.
    destino->SetText(codigo);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::ComLedLeitorChange(TObject* Sender, bool lit) {
    // Only the label paired with the lamp that changed is rewritten; a lamp may have no label,
    // hence the null test.
    for (const auto& [lampada, rotulo] : LampadasLeitor)
        if (lampada == Sender && rotulo)
            rotulo->SetCaption(lit ? QStringLiteral("Leitor CodBar ativado") : QStringLiteral("Leitor CodBar desativado"));
}

} // namespace kaldo

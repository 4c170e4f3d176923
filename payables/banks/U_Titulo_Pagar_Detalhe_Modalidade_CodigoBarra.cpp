// Barcodes and digitable lines on the payment-modality screen: the boleto
// edit of each settlement page checked and cut on Enter (and, in line
// layout, on leaving it), the tabs of bills and taxes with barcode whose
// barcode and four-block line are checked, converted into each other and
// give the value and the due date, their clear buttons, and the bank's
// default barcode type.
#include "payables/banks/U_Titulo_Pagar_Detalhe_Modalidade.h"

#include "core/U_KALDO_Consultas.h"
#include "core/U_KALDO_Controles.h"
#include "payables/banks/U_Titulo_Pagar_Detalhe_Modalidade_CodigoBarra.h"
#include "payables/titles/U_Titulo_Pagar.h"
#include "platform/db/db.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComPortUi.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/UiSeam.h"
#include "platform/ui/cxEditors.h"

#include <memory>

namespace kaldo {

using namespace vcl;
using codbar::TResultado;

namespace {

TField* Campo(TDataSet* ds, const char* nome) { return ds->FieldByName(QString::fromLatin1(nome)); }

// Guards the writes to MainTable in this unit. A null, closed or merely browsed dataset gives
// false, so callers skip the write instead of raising an error on the field assignment.
bool Editando(TDataSet* ds) { return ds && ds->Active() && (ds->State() == dsEdit || ds->State() == dsInsert); }

// A control on a hidden or disabled page can't take the focus and SetFocus would raise, so the
// move is silently dropped. This matters before Abort, where a second exception would replace the
// quiet one.
void Foca(TWinControl* c) {
    if (c && c->CanFocus()) c->SetFocus();
}

// A data edit open to typing (white, in the tab order) or only shown.
void Edicao(TDBEdit* e, bool editavel) {
    // A missing edit is skipped, so callers can pass whatever the component lookup gave them.
    if (!e) return;
    e->SetReadOnly(!editavel);
    e->SetColor(editavel ? clWhite : clMenu);
    e->SetTabStop(editavel);
}

void Erro(const QString& texto) { MessageDlg(texto, mtError, TMsgDlgButtons() << mbOK); }
void Aviso(const QString& texto) { MessageDlg(texto, mtWarning, TMsgDlgButtons() << mbOK); }

// More than one type can be marked as default for a bank. The ordering makes the lowest ID come
// first, and BuscaTipoCodBarPadrao reads just that row.
constexpr const char* kTipoPadrao = R"(SELECT /*PRG #6018 */ ID_TIPO_CODBAR
  FROM KALDO_FIN.TIPO_CODBAR
 WHERE CODIGO_BANCO = :codigo_banco
   AND CODIGO_BARRA_PADRAO = 1
 ORDER BY ID_TIPO_CODBAR)";

} // namespace

// Must run once per form, before the handlers can fire. It appends to the lists, and the clear
// buttons use a position in EntradasBoleto or AbasArrecadacao as the index into the name tables,
// so both sides must keep the same length and order.
void TF_Titulo_Pagar_Detalhe_Modalidade::LigaCodigosBarra() {
    // A null name gives null instead of a lookup. Optional columns of the tables, such as the
    // supplier bank edit, then pass through dynamic_cast as null and are tested where they are
    // used.
    const auto achar = [this](const char* n) { return n ? FindComponent(QString::fromLatin1(n)) : nullptr; };
    for (const auto& n : modalidade::kLeitorBoleto) {
        EntradaBoleto e;
        e.banco = n.banco;
        e.cnab240 = n.cnab240;
        // The edit and its clear button are dereferenced below without a test, so each row must
        // name existing components of these types.
        e.edit = dynamic_cast<TEdit*>(achar(n.entrada));
        e.layout = dynamic_cast<TRadioGroup*>(achar(n.layout));
        // The list is matched later by whole entries and is not trimmed here. A table text of
        // "a,b" matches modality "a" or "b", while "a, b" would match "a" and " b".
        e.codigos = QString::fromLatin1(n.codigos).split(QLatin1Char(','));
        e.bancoForn = dynamic_cast<TDBEdit*>(achar(n.bancoForn));
        e.edit->OnExit = Method(this, &TF_Titulo_Pagar_Detalhe_Modalidade::CodBarBoletoExit);
        e.edit->OnKeyDown = Method(this, &TF_Titulo_Pagar_Detalhe_Modalidade::CodBarBoletoKeyDown);
        dynamic_cast<TSpeedButton*>(achar(n.limpar))->OnClick =
            Method(this, &TF_Titulo_Pagar_Detalhe_Modalidade::LimpaCodBarBoletoClick);
        LampadasLeitor.emplace_back(dynamic_cast<TComLed*>(achar(n.lampada)), dynamic_cast<TLabel*>(achar(n.rotulo)));
        EntradasBoleto.push_back(e);
    }
    edtBanrisulCodBarraTT = dynamic_cast<TEdit*>(achar("edtBanrisulCodBarraTT"));
    edtSafraCodBarraTT = dynamic_cast<TEdit*>(achar("edtSafraCodBarraTT"));
    edtSofisaCodBarraTT = dynamic_cast<TEdit*>(achar("edtSofisaCodBarraTT"));
    EdtCodBarraSicoob = dynamic_cast<TEdit*>(achar("EdtCodBarraSicoob"));
    for (const auto& n : modalidade::kArrecadacao) {
        AbaArrecadacao a;
        a.banco = n.banco;
        a.codigo = dynamic_cast<TDBEdit*>(achar(n.codigo));
        // The four blocks share one exit handler, which finds its tab and block by comparing
        // Sender with these pointers.
        for (int i = 0; i < 4; ++i) {
            a.blocos[i] = dynamic_cast<TDBEdit*>(achar(n.blocos[i]));
            a.blocos[i]->OnExit = Method(this, &TF_Titulo_Pagar_Detalhe_Modalidade::LinhaDigitavelArrecadacaoExit);
        }
        a.layout = dynamic_cast<TRadioGroup*>(achar(n.layout));
        a.vencimento = dynamic_cast<TDBEdit*>(achar(n.vencimento));
        a.valor = dynamic_cast<TDBEdit*>(achar(n.valor));
        a.focoNoCodigo = n.focoNoCodigo;
        a.focoNoBloco1 = n.focoNoBloco1;
        a.valorDocumento = n.valorDocumento;
        a.codigo->OnExit = Method(this, &TF_Titulo_Pagar_Detalhe_Modalidade::CodBarArrecadacaoExit);
        dynamic_cast<TSpeedButton*>(achar(n.limparCodigo))->OnClick =
            Method(this, &TF_Titulo_Pagar_Detalhe_Modalidade::LimpaCodBarArrecadacaoClick);
        dynamic_cast<TSpeedButton*>(achar(n.limparLinha))->OnClick =
            Method(this, &TF_Titulo_Pagar_Detalhe_Modalidade::LimpaLinhaArrecadacaoClick);
        // Tabs without a lamp add nothing, so positions in LampadasLeitor follow the boleto rows
        // first and then just the tabs that have one. They can't be used as tab indexes.
        if (n.lampada) LampadasLeitor.emplace_back(dynamic_cast<TComLed*>(achar(n.lampada)), dynamic_cast<TLabel*>(achar(n.rotulo)));
        AbasArrecadacao.push_back(a);
    }
    LigaPixELeitor();
}

// ------------------------------------------------------------ boletos

void TF_Titulo_Pagar_Detalhe_Modalidade::CodBarBoletoExit(TObject* Sender) {
    const EntradaBoleto* e = nullptr;
    for (const EntradaBoleto& x : EntradasBoleto)
        if (x.edit == Sender) e = &x;
    if (!e) return;
    // For bank 745 surrounding spaces are dropped before the checks, so a field of blanks counts
    // as empty. For the other banks the text is checked as typed, and blanks count towards its
    // length.
    const QString texto = e->banco == 745 ? e->edit->Text().trimmed() : e->edit->Text();
    // 1.
    if (e->bancoForn && e->bancoForn->Text().trimmed().isEmpty() && !e->edit->Text().trimmed().isEmpty()) {
        MessageBox(QStringLiteral("Informe o banco do fornecedor/pagamento para continuar!"), QStringLiteral(".:: Advertência ::."),
                   MB_ICONWARNING);
        Foca(e->bancoForn);
        // Abort raises the silent exception, so neither the check nor the cut below runs. The
        // focus has to be moved before it. An empty code never gets here, so the user can leave
        // the edit without naming the bank.
        Abort();
    }
    // 2.
    const bool linha = e->layout->ItemIndex() == 1;
    // The digits are checked only when the current modality is in this row's list. With another
    // modality the text is not verified here, but in line layout it still reaches step 3.
    if (e->codigos.contains(Modalidade()) && !texto.isEmpty()) {
        // Never returns, because Abort raises. Code after the two tests of each branch therefore
        // runs only for a text that passed, which is why no flag or else is needed.
        const auto recusa = [&](const QString& mensagem) {
            Erro(mensagem);
            Foca(e->edit);
            Abort();
        };
        // Only a code of the full length is read; anything else is refused.
        if (linha) {
            const TResultado r = codbar::VerificaLinhaDigitavelBoleto(texto);
            if (r == TResultado::Tamanho) recusa(QStringLiteral("Atenção! Quantidade de dígitos da Linha Digitável Incorreta!"));
            if (r == TResultado::Incorreto)
                recusa(QStringLiteral("Atenção! Linha Digitável Incorreta!\rDac´s da Linha Digitável não conferem!"));
        } else {
            const TResultado r = codbar::VerificaCodigoBarrasBoleto(texto);
            if (r == TResultado::Tamanho) recusa(QStringLiteral("Atenção! Quantidade de dígitos do Código de Barra Incorreta!"));
            if (r == TResultado::Incorreto)
                recusa(QStringLiteral("Atenção! Código de Barra Incorreto!\rDígito verificador do Código de Barras não confere!"));
        }
        // For bank 33 the row stores the barcode in both layouts. A digitable line is converted
        // first, and that is sound only because its length and check digits were verified just
        // above.
        if (e->banco == 33 && Editando(MainTable)) {
            QString codigo = texto;
            if (linha) LinhaDigitavelParaCodigoBarras(texto, codigo);
            Campo(MainTable, "CODIGO_BARRA_BOLETO")->SetAsString(codigo);
        }
    }
    // 3. The line layout is cut on leaving the edit as well.
    if (linha) {
        // The handler takes the key by reference, so a variable is needed to pass Enter (13). An
        // empty edit is harmless here, as the handler returns on it.
        Word enter = 13;
        CodBarBoletoKeyDown(Sender, enter, TShiftState());
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::CodBarBoletoKeyDown(TObject* Sender, Word& Key, TShiftState) {
    if (Key != 13) return;
    auto* edit = dynamic_cast<TEdit*>(Sender);
    if (!edit) return;
    // Only this edit is trimmed, so blanks alone are ignored in it, while in the others they go on
    // to SetarCodBarraBoleto.
    const QString texto = edit == edtCodBarCtb ? edit->Text().trimmed() : edit->Text();
    if (texto.isEmpty() || texto == QLatin1String("!")) return;
    // No edit or text is passed on, so the called method has to work out from the form's state
    // which code to cut.
    SetarCodBarraBoleto();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::LimpaCodBarBoletoClick(TObject* Sender) {
    for (size_t i = 0; i < EntradasBoleto.size(); ++i) {
        // The button is recognised by looking up its name in the table row at the same index as
        // the edit.
        if (FindComponent(QString::fromLatin1(modalidade::kLeitorBoleto[i].limpar)) != Sender) continue;
        EntradasBoleto[i].edit->Clear();
        Foca(EntradasBoleto[i].edit);
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::LinhaDigitavelParaCodigoBarras(const QString& linha, QString& codigoBarras) {
    codigoBarras = codbar::LinhaDigitavelParaCodigoBarras(linha);
}

// Returns 0 when the bank has no default type, so callers must treat 0 as "none" and not as an ID.
double TF_Titulo_Pagar_Detalhe_Modalidade::BuscaTipoCodBarPadrao(double codigoBanco) {
    // The bank is bound, never written into the text.
    auto q = std::make_unique<TQuery>(nullptr);
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    q->SQL().SetText(QString::fromUtf8(kTipoPadrao));
    q->ParamByName(QStringLiteral("codigo_banco")).SetAsFloat(codigoBanco);
    q->Open();
    return q->IsEmpty() ? 0 : q->FieldByName(QStringLiteral("ID_TIPO_CODBAR"))->AsFloat();
}

// ------------------------------------------------------------ bills and taxes

void TF_Titulo_Pagar_Detalhe_Modalidade::DecompoeCodigoBarraArrecadacao(const QString& codigo, TCodBarFEBRABAN& registro) {
    TDataSet* titulo = Titulo();
    // Without a title, or with an empty issue date, 0 is passed as the reference date for reading
    // the due date out of the code.
    const TDateTime emissao = titulo && !Campo(titulo, "DATA_EMISSAO")->IsNull() ? Campo(titulo, "DATA_EMISSAO")->AsDateTime() : 0;
    switch (codbar::DecompoeArrecadacao(codigo, emissao, registro)) {
    case TResultado::Ok: return;
    case TResultado::Tamanho: Erro(QStringLiteral("Atenção! Quantidade de dígitos do Código de Barra Incorreta!")); break;
    case TResultado::Incorreto: Erro(QStringLiteral("Atenção! Dígito Verificador não confere!")); break;
    }
    // Reached only after a refusal has been shown. Callers can therefore use registro without
    // testing a result: if this method returns, the code was accepted.
    Abort();
}

// Asks only whether the code yields a due date, using the same reference date as
// DecompoeCodigoBarraArrecadacao. It shows no message and does not abort, so it can be called
// while the screen is merely being set up.
bool TF_Titulo_Pagar_Detalhe_Modalidade::VencimentoNoCodigoBarra(const QString& codigo) {
    TDataSet* titulo = Titulo();
    const TDateTime emissao = titulo && !Campo(titulo, "DATA_EMISSAO")->IsNull() ? Campo(titulo, "DATA_EMISSAO")->AsDateTime() : 0;
    return codbar::VencimentoArrecadacao(codigo, emissao) > 0;
}

void TF_Titulo_Pagar_Detalhe_Modalidade::CodBarArrecadacaoExit(TObject* Sender) {
    for (const AbaArrecadacao& a : AbasArrecadacao)
        if (a.codigo == Sender) ArrecadacaoDoCodigo(a);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::ArrecadacaoDoCodigo(const AbaArrecadacao& a) {
    // 1.
    const QString codigo = a.codigo->Text();
    // Leaving an empty barcode changes nothing: blocks, value and due date stay as they were.
    if (codigo.isEmpty()) return;
    // 2.
    TCodBarFEBRABAN r;
    // Runs before any write, so a refused code leaves the row untouched.
    DecompoeCodigoBarraArrecadacao(codigo, r);
    if (Editando(MainTable)) {
        // 3.
        if (r.DataVencimento > 0) Campo(MainTable, "DATA_VENCIMENTO_BOLETO")->SetAsDateTime(r.DataVencimento);
        // 4.
        Campo(MainTable, "LINHA_DIGITAVEL_BLOCO1")->SetAsString(r.linhaDigitavelBloco1);
        Campo(MainTable, "LINHA_DIGITAVEL_BLOCO2")->SetAsString(r.linhaDigitavelBloco2);
        Campo(MainTable, "LINHA_DIGITAVEL_BLOCO3")->SetAsString(r.linhaDigitavelBloco3);
        Campo(MainTable, "LINHA_DIGITAVEL_BLOCO4")->SetAsString(r.linhaDigitavelBloco4);
        // The full line is the four blocks end to end. With the 12 digits per block that
        // LinhaDigitavelArrecadacaoExit demands, that makes 48.
        Campo(MainTable, "LINHA_DIGITAVEL_BOLETO")
            ->SetAsString(r.linhaDigitavelBloco1 + r.linhaDigitavelBloco2 + r.linhaDigitavelBloco3 + r.linhaDigitavelBloco4);
        // 5.
        Campo(MainTable, "VALOR")->SetAsFloat(r.Valor);
        // Only tabs flagged in the table also copy the value to the document value; on the others
        // that field keeps what it had.
        if (a.valorDocumento) Campo(MainTable, "VALOR_DOCUMENTO")->SetAsFloat(r.Valor);
    }
    // 6.
    Edicao(a.vencimento, !(r.DataVencimento > 0));
}

void TF_Titulo_Pagar_Detalhe_Modalidade::LinhaDigitavelArrecadacaoExit(TObject* Sender) {
    const AbaArrecadacao* a = nullptr;
    TDBEdit* bloco = nullptr;
    for (const AbaArrecadacao& x : AbasArrecadacao)
        for (TDBEdit* b : x.blocos)
            if (b == Sender) {
                a = &x;
                bloco = b;
            }
    if (!a) return;
    // 1.
    if (a->layout->ItemIndex() != 1) return;
    const QString texto = bloco->Text();
    // An empty block is let through, so the user can tab across the blocks or leave the line half
    // filled.
    if (texto.isEmpty()) return;
    // 2.
    if (texto.size() != 12) {
        Aviso(QStringLiteral("Atenção! O Bloco da Linha digitável deverá conter 12 dígitos. Por favor verifique."));
        Foca(bloco);
        Abort();
    }
    // 3.
    const QString bloco1 = a->blocos[0]->Text();
    // Block 1 decides the modulus for the check digits of all four blocks, so no other block can
    // be verified before it is complete. When the block being left is block 1 itself, the length
    // test above has already ensured this.
    if (bloco1.size() < 12) {
        Aviso(QStringLiteral("Atenção! O Bloco 1 deve ser preenchido antes de preencher os demais blocos. Por favor verifique."));
        Foca(a->focoNoCodigo ? static_cast<TWinControl*>(a->codigo) : bloco);
        Abort();
    }
    // 4.
    if (codbar::VerificaBlocoArrecadacao(texto, codbar::ModuloArrecadacao(bloco1)) != TResultado::Ok) {
        Erro(QStringLiteral("Atenção! Dígito Verificardo não confere!"));
        // Some tabs send the user back to the first block whichever one failed; the others stay on
        // the failing block.
        Foca(a->focoNoBloco1 ? a->blocos[0] : bloco);
        Abort();
    }
    // 5.
    const QString codigo =
        codbar::BlocosParaCodigoBarras(bloco1, a->blocos[1]->Text(), a->blocos[2]->Text(), a->blocos[3]->Text());
    // Without a complete barcode, or with the row not in edit, the work ends with just this block
    // checked. Each block carries 11 digits of the code plus its check digit, so 4 x 12 = 48
    // digits typed give a barcode of 4 x 11 = 44.
    if (codigo.isEmpty() || !Editando(MainTable)) return;
    // The field is set first because ArrecadacaoDoCodigo receives no code: it reads the tab's
    // barcode edit, which must already show the new one. It then rewrites the blocks, value and
    // due date from that barcode, as if it had been read directly.
    Campo(MainTable, "CODIGO_BARRA_BOLETO")->SetAsString(codigo);
    ArrecadacaoDoCodigo(*a);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::LimpaCodBarArrecadacaoClick(TObject* Sender) {
    for (size_t i = 0; i < AbasArrecadacao.size(); ++i) {
        if (FindComponent(QString::fromLatin1(modalidade::kArrecadacao[i].limparCodigo)) != Sender) continue;
        if (Editando(MainTable)) Campo(MainTable, "CODIGO_BARRA_BOLETO")->Clear();
        // The edit is emptied as well, so the screen clears even when the row is not in edit.
        // Value, due date and blocks are not reset here.
        AbasArrecadacao[i].codigo->Clear();
        Foca(AbasArrecadacao[i].codigo);
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::LimpaLinhaArrecadacaoClick(TObject* Sender) {
    for (size_t i = 0; i < AbasArrecadacao.size(); ++i) {
        if (FindComponent(QString::fromLatin1(modalidade::kArrecadacao[i].limparLinha)) != Sender) continue;
        if (Editando(MainTable)) {
            // The blocks are the line's: emptied in the row too, so a later post keeps them empty.
            for (const char* c : {"LINHA_DIGITAVEL_BLOCO1", "LINHA_DIGITAVEL_BLOCO2", "LINHA_DIGITAVEL_BLOCO3", "LINHA_DIGITAVEL_BLOCO4",
                                  "LINHA_DIGITAVEL_BOLETO"})
                Campo(MainTable, c)->Clear();
        }
        // Emptied on screen even when the row can't be written. The barcode stays, and the focus
        // is not moved.
        for (TDBEdit* b : AbasArrecadacao[i].blocos) b->Clear();
    }
}

// "B" opens the barcode and locks the four blocks; any other value does the reverse. Every tab of
// the current bank is set, and those of other banks are left alone.
void TF_Titulo_Pagar_Detalhe_Modalidade::HabilitaCodigoBarraOuLinha(const QString& tipo) {
    const int banco = BancoModalidade();
    for (const AbaArrecadacao& a : AbasArrecadacao) {
        if (a.banco != banco) continue;
        const bool barra = tipo == QLatin1String("B");
        Edicao(a.codigo, barra);
        for (TDBEdit* b : a.blocos) Edicao(b, !barra);
        // Depends on the barcode stored in the row, not on tipo: the date can be typed only when
        // that barcode yields none. ArrecadacaoDoCodigo applies the same rule after each code
        // read.
        Edicao(a.vencimento, !VencimentoNoCodigoBarra(Campo(MainTable, "CODIGO_BARRA_BOLETO")->AsString()));
        // The value is always locked for typing, since it is filled from the barcode.
        Edicao(a.valor, false);
    }
}

} // namespace kaldo

/*
 * Links the items of one order of a load list to the outgoing note that covers them, with a
 * quantity and an RE number for each. The user chooses the order, then the note, by number or
 * through a search; Q_Itens then loads the matching items, which are edited in memory only.
 * Confirming replaces the stored export rows of those items in one transaction. The note is held
 * as a key and a number, each with an "Old" copy, and the exit handler reloads the rows only when
 * one of the pairs differs. FSequencialRomaneio must be set before the form is shown.
 */
#include "invoicing/load_list/U_FaturamentoRemessaFormacaoLote.h"

#include "forms/base/C_Global_Form5.h"
#include "forms/base/C_PesquisaGlobal5.h"
#include "platform/db/db.h"
#include "platform/ui/ui.h"

namespace kaldo {

using namespace vcl;
using namespace Qt::StringLiterals;

TF_FaturamentoRemessaFormacaoLote* F_FaturamentoRemessaFormacaoLote = nullptr;

namespace {

// The exports of a note item already made by other order items whose orders
// are neither cancelled nor returned.
const char* kExportadoOutros = R"(COALESCE((SELECT SUM(E.QUANTIDADE_EXPORTADA)
                    FROM KALDO_VEN.ITEM_PEDIDO_EXPORTACAO E
                    JOIN KALDO_VEN.ITEM_PEDIDO IE ON IE.SEQUENCIAL_ITEM_PEDIDO = E.SEQUENCIAL_ITEM_PEDIDO
                    JOIN KALDO_VEN.PEDIDO PE ON PE.SEQUENCIAL_PEDIDO = IE.SEQUENCIAL_PEDIDO
                   WHERE E.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA
                     AND E.CODIGO_MATERIAL = INF.CODIGO_MATERIAL
                     AND E.SEQUENCIAL_ITEM_PEDIDO <> IP.SEQUENCIAL_ITEM_PEDIDO
                     AND PE.SITUACAO <> 'C'
                     AND NOT EXISTS (SELECT 1 FROM KALDO_VEN.BOLETIM_OCORRENCIA_DEV BO
                                      WHERE BO.SEQUENCIAL_PEDIDO = PE.SEQUENCIAL_PEDIDO)), 0))";

// A fragment to be placed in SelecaoItens, whose alias NS it needs. It adds up the exports of the
// note as a whole, with no condition on material, order item or order state, and gives 0 when
// there are none.
const char* kExportadoNota = R"(COALESCE((SELECT SUM(E.QUANTIDADE_EXPORTADA)
                    FROM KALDO_VEN.ITEM_PEDIDO_EXPORTACAO E
                   WHERE E.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA), 0))";

// Builds one half of the Q_Itens union. The three arguments are pasted in as SQL text, so they
// must be fixed fragments from this unit and never something typed. Both halves must keep the same
// columns in the same order, because the union matches them by position. A note item qualifies
// while its quantity is not below what was exported of its material from that note; equality is
// accepted, so a note used up by this order can be opened again.
QString SelecaoItens(const QString& saldo, const QString& exportada, const QString& filtro) {
    return uR"(SELECT N.ID_NOTA_FISCAL, N.NUMERO_DOCUMENTO, N.NOME_DEST, NS.SEQUENCIAL_NOTA_SAIDA,
       IP.SEQUENCIAL_ITEM_PEDIDO, IP.SEQUENCIAL_PEDIDO, PR.CODIGO_MATERIAL, PR.CODIGO_PRODUTO,
       PR.DESCRICAO DESCRICAO_PRODUTO, INF.UNIDADE_MEDIDA,
       )"_s + saldo + uR"( SALDO_REMESSA,
       )"_s + exportada + uR"( QTDE_EXPORTADA,
       COALESCE(CAST(:NUMERO_RE AS VARCHAR), RPAD(' ', 30, ' ')) NUMERO_RE
  FROM KALDO_VEN.ITEM_PEDIDO IP
  JOIN KALDO_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO
  JOIN KALDO_NFE.ITEM_NOTA INF ON INF.CODIGO_MATERIAL = PR.CODIGO_MATERIAL
  JOIN KALDO_NFE.NOTA_FISCAL N ON N.ID_NOTA_FISCAL = INF.ID_NOTA_FISCAL
  JOIN KALDO_MAT.NATUREZA_OPERACAO NO ON NO.CODIGO_NATUREZA_OPERACAO = INF.CFOP
  JOIN KALDO_MAT.NOTA_SAIDA NS ON NS.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL
 WHERE IP.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
   AND N.SITUACAO = 'A'
   AND NO.REMESSA_FORMACAO_LOTE = 1
   AND INF.QUANTIDADE >= COALESCE((SELECT SUM(X.QUANTIDADE_EXPORTADA)
                                     FROM KALDO_VEN.ITEM_PEDIDO_EXPORTACAO X
                                    WHERE X.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA
                                      AND X.CODIGO_MATERIAL = INF.CODIGO_MATERIAL), 0)
   AND )"_s + filtro;
}

// Empty or unreadable text counts as 0, which the handlers treat as "nothing chosen". The reading
// ignores the locale, so "1,5" also gives 0.
double Numero(const QString& texto) {
    bool ok = false;
    const double v = texto.trimmed().toDouble(&ok);
    return ok ? v : 0;
}

// Abort raises an EAbort after the box, so nothing after a call to this runs and the callers'
// pending steps are dropped too.
[[noreturn]] void Erro(const QString& texto) {
    MessageDlg(texto, mtError, mbOKOnly);
    Abort();
}

} // namespace

TF_FaturamentoRemessaFormacaoLote::TF_FaturamentoRemessaFormacaoLote(TComponent* owner) : TF_Single_Form5(owner) {
    SetName(u"F_FaturamentoRemessaFormacaoLote"_s);
    SetCaption(u"Remessa Formação Lote"_s);
    SetClientWidth(760);
    SetClientHeight(460);
    SetPosition(poScreenCenter);

    B_Confirmar = NovoBotaoToolBar5(this, ToolBar1, u"B_Confirmar"_s, u"&Ok"_s, u"Confirmar Remessa Formação Lote"_s, 67);
    B_Cancelar = NovoBotaoToolBar5(this, ToolBar1, u"B_Cancelar"_s, u"&Cancelar"_s, u"Cancelar"_s, 67);
    B_Sair->SetVisible(false);

    // Its rows are never read: B_ConfirmarClick uses it to reach the database object on which it
    // runs the transaction.
    Q_Transacao = Make<TQuery>(this, u"Q_Transacao"_s);
    Q_Transacao->SetDatabaseName(u"Data_Base"_s);
    Q_Transacao->SQL().SetText(u"select 1"_s);

    Q_Itens = Make<TQuery>(this, u"Q_Itens"_s);
    Q_Itens->SetDatabaseName(u"Data_Base"_s);
    // The first half looks the note up by key, the second by document number; the handlers set the
    // one not in use to 0. By key, the proposed export is the whole balance: 100 on the note with
    // 30 exported by other items gives 70 in both columns. By number, the ordered quantity is
    // proposed instead. ORDER BY 8, 5 counts the select list, meaning CODIGO_PRODUTO and then
    // SEQUENCIAL_ITEM_PEDIDO, so a column added before them shifts the order.
    Q_Itens->SQL().SetText(SelecaoItens(u"INF.QUANTIDADE - "_s + QString::fromLatin1(kExportadoOutros),
                                        u"INF.QUANTIDADE - "_s + QString::fromLatin1(kExportadoOutros),
                                        u"N.ID_NOTA_FISCAL = :ID_NOTA_FISCAL"_s) +
                           u"\nUNION\n"_s +
                           SelecaoItens(u"INF.QUANTIDADE - "_s + QString::fromLatin1(kExportadoNota),
                                        u"IP.QUANTIDADE"_s, u"N.NUMERO_DOCUMENTO = :NUMERO_DOCUMENTO"_s) +
                           u"\n ORDER BY 8, 5"_s);
    // Rows are only edited in memory: "&Ok" writes them.
    Q_Itens->SetCachedUpdates(true);
    DS_Itens = Make<TDataSource>(this, u"DS_Itens"_s);
    DS_Itens->SetDataSet(Q_Itens);

    auto rotulo = [this](const QString& texto, int l, int t, int w = 120) {
        auto* r = Make<TLabel>(this, this, QString(), {l, t, w, 16});
        r->SetCaption(texto);
        return r;
    };
    rotulo(u"Romaneio"_s, 8, 50);
    txtRomaneio = rotulo(QString(), 80, 50);
    txtRomaneio->SetName(u"txtRomaneio"_s);
    rotulo(u"Pedido"_s, 8, 74);
    edtPedido = Make<TEdit>(this, this, u"edtPedido"_s, {80, 72, 90, 21});
    btnPedido = Make<TSpeedButton>(this, this, u"btnPedido"_s, {172, 72, 23, 21});
    btnPedido->SetCaption(u"..."_s);
    txtPedido = rotulo(QString(), 200, 74, 400);
    txtPedido->SetName(u"txtPedido"_s);
    rotulo(u"NFe Lote"_s, 8, 100);
    edtNFeLote = Make<TEdit>(this, this, u"edtNFeLote"_s, {80, 98, 90, 21});
    btnNFeLote = Make<TSpeedButton>(this, this, u"btnNFeLote"_s, {172, 98, 23, 21});
    btnNFeLote->SetCaption(u"..."_s);
    txtNFeLote = rotulo(QString(), 200, 100, 400);
    txtNFeLote->SetName(u"txtNFeLote"_s);
    rotulo(u"Número RE"_s, 8, 126);
    edtNumeroRE = Make<TEdit>(this, this, u"edtNumeroRE"_s, {80, 124, 200, 21});

    grdItens = Make<TDBGrid>(this, this, u"grdItens"_s, {8, 152, 744, 300});
    grdItens->SetDataSource(DS_Itens);
    for (auto [campo, titulo, largura] : {std::tuple{"CODIGO_PRODUTO", "Produto", 80},
                                          {"DESCRICAO_PRODUTO", "Descrição", 280}, {"SALDO_REMESSA", "Qtde Lote", 100},
                                          {"QTDE_EXPORTADA", "Qtde Exportada", 100}, {"NUMERO_RE", "Número RE", 160}}) {
        TColumn* c = grdItens->Columns()->Add();
        c->SetFieldName(QString::fromLatin1(campo));
        // The titles hold accented letters and are decoded as UTF-8; the field names are plain
        // ASCII.
        c->Title()->SetCaption(QString::fromUtf8(titulo));
        c->SetWidth(largura);
    }

    pnlAguarde = Make<TPanel>(this, this, u"pnlAguarde"_s, {180, 200, 400, 60});
    pnlAguarde->SetCaption(u"Por favor aguarde... Localizando os dados da NFe Lote Informada"_s);
    pnlAguarde->SetVisible(false);

    edtPedido->OnExit = Method(this, &TF_FaturamentoRemessaFormacaoLote::edtPedidoExit);
    edtPedido->OnKeyDown = Method(this, &TF_FaturamentoRemessaFormacaoLote::edtPedidoKeyDown);
    btnPedido->OnClick = Method(this, &TF_FaturamentoRemessaFormacaoLote::btnPedidoClick);
    edtNFeLote->OnEnter = Method(this, &TF_FaturamentoRemessaFormacaoLote::edtNFeLoteEnter);
    edtNFeLote->OnExit = Method(this, &TF_FaturamentoRemessaFormacaoLote::edtNFeLoteExit);
    edtNFeLote->OnKeyDown = Method(this, &TF_FaturamentoRemessaFormacaoLote::edtNFeLoteKeyDown);
    btnNFeLote->OnClick = Method(this, &TF_FaturamentoRemessaFormacaoLote::btnNFeLoteClick);
    edtNumeroRE->OnExit = Method(this, &TF_FaturamentoRemessaFormacaoLote::edtNumeroREExit);
    Q_Itens->AfterOpen = Method(this, &TF_FaturamentoRemessaFormacaoLote::Q_ItensAfterOpen);
    Q_Itens->BeforePost = Method(this, &TF_FaturamentoRemessaFormacaoLote::Q_ItensBeforePost);
    B_Confirmar->OnClick = Method(this, &TF_FaturamentoRemessaFormacaoLote::B_ConfirmarClick);
    B_Cancelar->OnClick = Method(this, &TF_FaturamentoRemessaFormacaoLote::B_CancelarClick);
    OnShow = Method(this, &TF_FaturamentoRemessaFormacaoLote::FormShow);
}

// Starts each showing from an empty choice. When the load list has exactly one order, that order
// is filled in and goes through the same exit handler, and so the same checks, as a typed one.
void TF_FaturamentoRemessaFormacaoLote::FormShow(TObject* Sender) {
    TF_Single_Form5::FormShow(Sender);
    txtRomaneio->SetCaption(QString::number(FSequencialRomaneio, 'f', 0));
    // Current and old values are cleared together, so edtNFeLoteExit sees no change until a note
    // is chosen.
    FIDNotaFiscal = FIDNotaFiscalOld = FNumeroNFe = FNumeroNFeOld = 0;
    edtPedido->SetText(u"0"_s);
    edtNFeLote->SetText(u"0"_s);
    txtPedido->SetCaption(QString());
    txtNFeLote->SetCaption(QString());
    edtNumeroRE->SetText(QString());
    edtNumeroRE->SetEnabled(false);
    Q_Transacao->Close();
    Q_Transacao->Open();
    TQuery q;
    q.SetDatabaseName(u"Data_Base"_s);
    q.SQL().SetText(uR"(SELECT MIN(P.SEQUENCIAL_PEDIDO) SEQUENCIAL_PEDIDO, COUNT(1) PEDIDOS
  FROM KALDO_VEN.PEDIDO P
 WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO)"_s);
    q.ParamByName(u"SEQUENCIAL_ROMANEIO"_s).SetAsFloat(FSequencialRomaneio);
    q.Open();
    // An aggregate without GROUP BY returns one row even for a load list without orders, so the
    // count can be read without testing for an empty result.
    if (q.FieldByName(u"PEDIDOS"_s)->AsFloat() == 1) {
        edtPedido->SetText(QString::number(q.FieldByName(u"SEQUENCIAL_PEDIDO"_s)->AsFloat(), 'f', 0));
        edtPedidoExit(edtPedido);
    }
}

// The note is cleared with its key: a note found by key for the previous
// order must not be read again for the next one.
void TF_FaturamentoRemessaFormacaoLote::ZeraNFe() {
    FIDNotaFiscal = 0;
    edtNFeLote->SetText(u"0"_s);
    // The handler does the clearing. With note key 5 loaded, the key is now 0 and its old copy 5,
    // so the handler goes past its "nothing changed" test and closes the items.
    edtNFeLoteExit(edtNFeLote);
}

// Takes the typed order if it belongs to this load list and its category has VENDA_EXPORTACAO_LOTE
// = 1. Zero or unreadable text clears the order and the note without a message.
void TF_FaturamentoRemessaFormacaoLote::edtPedidoExit(TObject*) {
    FSequencialPedido = Numero(edtPedido->Text());
    if (FSequencialPedido <= 0) {
        txtPedido->SetCaption(QString());
        FSequencialPedidoOLD = 0;
        ZeraNFe();
        return;
    }
    TQuery q;
    q.SetDatabaseName(u"Data_Base"_s);
    q.SQL().SetText(uR"(SELECT C.NOME_FANTAZIA
  FROM KALDO_VEN.PEDIDO P
  JOIN KALDO_VEN.CATEGORIA_PEDIDO CP ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO
  JOIN KALDO_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE
 WHERE P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
   AND P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
   AND CP.VENDA_EXPORTACAO_LOTE = 1)"_s);
    q.ParamByName(u"SEQUENCIAL_PEDIDO"_s).SetAsFloat(FSequencialPedido);
    q.ParamByName(u"SEQUENCIAL_ROMANEIO"_s).SetAsFloat(FSequencialRomaneio);
    q.Open();
    if (q.IsEmpty()) {
        MessageDlg(u"Atenção! Pedido não localizado. Por favor verifique! "_s, mtError, mbOKOnly);
        // Forgetting the last accepted order makes the next valid one count as a change, even if
        // it is the same number again.
        FSequencialPedidoOLD = 0;
        ZeraNFe();
        Abort();
    }
    txtPedido->SetCaption(q.FieldByName(u"NOME_FANTAZIA"_s)->AsString());
    // The note depends on the order's materials, so another order drops it. Leaving the field with
    // the same order keeps the note and the rows edited so far.
    if (FSequencialPedido != FSequencialPedidoOLD) ZeraNFe();
    FSequencialPedidoOLD = FSequencialPedido;
}

void TF_FaturamentoRemessaFormacaoLote::edtPedidoKeyDown(TObject*, Word& Key, TShiftState) {
    if (Key == VK_F3) btnPedido->Click();
}

void TF_FaturamentoRemessaFormacaoLote::btnPedidoClick(TObject*) {
    // The load list key is a number written without decimals, so it can be joined into the text
    // handed to the search form.
    const QString sql = uR"(SELECT P.SEQUENCIAL_PEDIDO "Pedido", C.NOME_FANTAZIA "Nome Fantasia"
  FROM KALDO_VEN.PEDIDO P
  JOIN KALDO_VEN.CATEGORIA_PEDIDO CP ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO
  JOIN KALDO_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE
 WHERE P.SEQUENCIAL_ROMANEIO = )"_s + QString::number(FSequencialRomaneio, 'f', 0) + uR"(
   AND CP.VENDA_EXPORTACAO_LOTE = 1
 ORDER BY P.SEQUENCIAL_PEDIDO)"_s;
    const Variant v = F_PesquisaGlobal5->Open(sql, 1, 2, 3, pgWordSearch);
    // A null result changes nothing. Otherwise the exit handler is called by hand, because setting
    // the text does not raise OnExit.
    if (VarIsNull(v)) return;
    edtPedido->SetText(QString::number(v.toDouble(), 'f', 0));
    edtPedidoExit(edtPedido);
}

// Remembers the number on entry, so that the exit handler can tell a retyped number from a mere
// pass through the field.
void TF_FaturamentoRemessaFormacaoLote::edtNFeLoteEnter(TObject*) { FNumeroNFeOld = Numero(edtNFeLote->Text()); }

// The single place where the note's items are loaded or cleared; the search button and ZeraNFe
// call it too. It decides by comparing key and number with their old copies, so callers set those
// fields first to get the branch they want.
void TF_FaturamentoRemessaFormacaoLote::edtNFeLoteExit(TObject*) {
    FNumeroNFe = Numero(edtNFeLote->Text());
    // With nothing changed the query is not run again, which would throw away the quantities and
    // RE numbers edited in memory.
    if (FIDNotaFiscal == FIDNotaFiscalOld && FNumeroNFe == FNumeroNFeOld) return;
    // A number typed over a note found before looks for that number only.
    if (FNumeroNFe != FNumeroNFeOld && FNumeroNFe > 0) FIDNotaFiscal = 0;
    if (FIDNotaFiscal <= 0 && FNumeroNFe <= 0) {
        edtNFeLote->SetText(u"0"_s);
        txtNFeLote->SetCaption(QString());
        FIDNotaFiscal = FIDNotaFiscalOld = FNumeroNFe = FNumeroNFeOld = 0;
        Q_Itens->Close();
        // AfterOpen is not raised by Close, so it is called here to disable the RE field.
        Q_ItensAfterOpen(Q_Itens);
        return;
    }
    pnlAguarde->SetVisible(true);
    pnlAguarde->BringToFront();
    // Hides the panel however the block is left, including when the query throws or Erro aborts.
    struct Esconde {
        TPanel* p;
        ~Esconde() { p->SetVisible(false); }
    } esconde{pnlAguarde};
    Q_Itens->Close();
    Q_Itens->ParamByName(u"ID_NOTA_FISCAL"_s).SetAsFloat(FIDNotaFiscal);
    Q_Itens->ParamByName(u"SEQUENCIAL_PEDIDO"_s).SetAsFloat(FSequencialPedido);
    // Rows are loaded with the RE number typed so far, so edtNumeroREExit only has to fill those
    // left blank.
    Q_Itens->ParamByName(u"NUMERO_RE"_s).SetAsString(edtNumeroRE->Text().trimmed());
    Q_Itens->ParamByName(u"NUMERO_DOCUMENTO"_s).SetAsFloat(FNumeroNFe);
    Q_Itens->Open();
    if (Q_Itens->IsEmpty())
        Erro(u"Atenção! NFe Lote não localizada ou não possuem Qtde a Serem Exportada. Por favor verifique! "_s);
    txtNFeLote->SetCaption(Q_Itens->FieldByName(u"NOME_DEST"_s)->AsString());
    // Key and number are both taken from the first row found, whichever of the two was searched
    // for, and the old copies are made equal, so that leaving the field again does not reload.
    FIDNotaFiscal = FIDNotaFiscalOld = Q_Itens->FieldByName(u"ID_NOTA_FISCAL"_s)->AsFloat();
    FNumeroNFe = FNumeroNFeOld = Q_Itens->FieldByName(u"NUMERO_DOCUMENTO"_s)->AsFloat();
    edtNFeLote->SetText(QString::number(FNumeroNFe, 'f', 0));
}

void TF_FaturamentoRemessaFormacaoLote::edtNFeLoteKeyDown(TObject*, Word& Key, TShiftState) {
    if (Key == VK_F3) btnNFeLote->Click();
}

void TF_FaturamentoRemessaFormacaoLote::btnNFeLoteClick(TObject*) {
    // The search lists only notes holding a material of the order, so it needs the order first.
    if (FSequencialPedido <= 0) {
        MessageDlg(u"Atenção! É necessário informa o Pedido. Por favor verifique! "_s, mtError, mbOKOnly);
        if (edtPedido->CanFocus()) edtPedido->SetFocus();
        Abort();
    }
    const QString pedido = QString::number(FSequencialPedido, 'f', 0);
    // Offers notes with something left to export: a note item of 100 with 100 exported is left out
    // here because of the strict comparison, while SelecaoItens accepts it. Such a note can still
    // be opened by typing its number.
    const QString sql = uR"(SELECT N.ID_NOTA_FISCAL "Chave", N.DATA_EMISSAO "Data Emissão", N.ESPECIE "Espécie",
       N.SERIE "Série", N.NUMERO_DOCUMENTO "Documento", N.NOME_DEST "Cliente",
       SUM(INF.QUANTIDADE) "Qtde Enviada", MIN(INF.UNIDADE_MEDIDA) "Unidade Medida"
  FROM KALDO_NFE.NOTA_FISCAL N
  JOIN KALDO_NFE.ITEM_NOTA INF ON INF.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL
  JOIN KALDO_MAT.NATUREZA_OPERACAO NO ON NO.CODIGO_NATUREZA_OPERACAO = INF.CFOP
  JOIN KALDO_MAT.NOTA_SAIDA NS ON NS.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL
 WHERE N.SITUACAO = 'A'
   AND NO.REMESSA_FORMACAO_LOTE = 1
   AND INF.CODIGO_MATERIAL IN (SELECT PR.CODIGO_MATERIAL
                                 FROM KALDO_VEN.ITEM_PEDIDO IP
                                 JOIN KALDO_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO
                                WHERE IP.SEQUENCIAL_PEDIDO = )"_s + pedido + uR"()
   AND INF.QUANTIDADE > COALESCE((SELECT SUM(X.QUANTIDADE_EXPORTADA)
                                    FROM KALDO_VEN.ITEM_PEDIDO_EXPORTACAO X
                                   WHERE X.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA
                                     AND X.CODIGO_MATERIAL = INF.CODIGO_MATERIAL), 0)
 GROUP BY N.ID_NOTA_FISCAL, N.DATA_EMISSAO, N.ESPECIE, N.SERIE, N.NUMERO_DOCUMENTO, N.NOME_DEST
 ORDER BY N.DATA_EMISSAO DESC, N.ID_NOTA_FISCAL DESC)"_s;
    const Variant v = F_PesquisaGlobal5->Open(sql, 1, 2, 3, pgWordSearch);
    if (VarIsNull(v)) return;
    // Prepares a search by key. The old key is 0, so even the same note picked again counts as a
    // change; number and old number are both 0, so the exit handler does not take the number as
    // newly typed and keeps the key.
    FIDNotaFiscalOld = FNumeroNFe = FNumeroNFeOld = 0;
    FIDNotaFiscal = v.toDouble();
    edtNFeLote->SetText(u"0"_s);
    edtNFeLoteExit(edtNFeLote);
}

// Copies the RE number to the rows that have none and leaves the others as they are. Each Post
// runs Q_ItensBeforePost, so a row whose quantity exceeds its balance stops the loop with that
// message.
void TF_FaturamentoRemessaFormacaoLote::edtNumeroREExit(TObject*) {
    const QString re = edtNumeroRE->Text().trimmed();
    if (re.isEmpty() || !Q_Itens->Active()) return;
    for (Q_Itens->First(); !Q_Itens->Eof(); Q_Itens->Next()) {
        // Trimmed because the query may deliver a field of 30 blanks in place of a number.
        if (!Q_Itens->FieldByName(u"NUMERO_RE"_s)->AsString().trimmed().isEmpty()) continue;
        Q_Itens->Edit();
        Q_Itens->FieldByName(u"NUMERO_RE"_s)->SetAsString(re);
        Q_Itens->Post();
    }
    Q_Itens->First();
}

void TF_FaturamentoRemessaFormacaoLote::Q_ItensAfterOpen(TDataSet* DataSet) {
    // Also called by hand with the query closed, hence the test of Active before IsEmpty.
    edtNumeroRE->SetEnabled(DataSet->Active() && !DataSet->IsEmpty());
}

// Guards each row as it is posted, from the grid as well as from the RE field. With a balance of
// 70, an export of 70 passes and 80 is refused.
void TF_FaturamentoRemessaFormacaoLote::Q_ItensBeforePost(TDataSet* DataSet) {
    if (DataSet->FieldByName(u"QTDE_EXPORTADA"_s)->AsFloat() > DataSet->FieldByName(u"SALDO_REMESSA"_s)->AsFloat()) {
        MessageDlg(u"Atenção! A Qtde Exportada deve ser menor ou igual a Qtde Lote. Por favor verifique! "_s, mtError,
                   mbOKOnly);
        // Cancel discards the row's edit before Abort stops the post, so the dataset does not stay
        // in edit state with the refused value.
        DataSet->Cancel();
        Abort();
    }
    if (DataSet->FieldByName(u"NUMERO_RE"_s)->AsString().isEmpty()) {
        MessageDlg(u"Atenção! É obrigatório informar o Número RE. Por favor verifique! "_s, mtError, mbOKOnly);
        DataSet->Cancel();
        Abort();
    }
}

// Checks the choices, then writes all rows or none. The checks run before the transaction starts,
// so a refusal leaves nothing to roll back.
void TF_FaturamentoRemessaFormacaoLote::B_ConfirmarClick(TObject*) {
    auto recusa = [](const QString& texto, TWinControl* foco) {
        MessageDlg(texto, mtWarning, mbOKOnly);
        if (foco->CanFocus()) foco->SetFocus();
        Abort();
    };
    if (Numero(edtPedido->Text()) <= 0) recusa(u"É obrigatório informar o Pedido."_s, edtPedido);
    if (Numero(edtNFeLote->Text()) <= 0) recusa(u"É obrigatório informar a NFe Lote."_s, edtNFeLote);
    if (edtNumeroRE->Text().trimmed().isEmpty()) recusa(u"É obrigatório informar o Número RE."_s, edtNumeroRE);
    if (!Q_Itens->Active() || Q_Itens->IsEmpty()) recusa(u"Não existem itens para serem incluídos."_s, edtNumeroRE);

    // A row still being edited is posted first, so that it passes Q_ItensBeforePost and the loop
    // reads its final values.
    if (Q_Itens->State() == dsEdit || Q_Itens->State() == dsInsert) Q_Itens->Post();
    TDatabase* db = Q_Transacao->Database();
    try {
        // A transaction already running is joined and not nested; the commit or rollback below
        // then ends that one.
        if (!db->InTransaction()) db->StartTransaction();
        // One set of parameters is created once and refilled for each row; both statements take
        // their values from it by name.
        TParams p;
        for (const char* n : {"SEQUENCIAL_ITEM_PEDIDO", "CODIGO_MATERIAL", "QUANTIDADE_EXPORTADA", "SEQUENCIAL_NOTA_SAIDA"})
            p.CreateParam(ftFloat, QString::fromLatin1(n), ptInput);
        p.CreateParam(ftString, u"NUMERO_RE"_s, ptInput);
        // Goes through every row of Q_Itens, including those the user left as proposed.
        for (Q_Itens->First(); !Q_Itens->Eof(); Q_Itens->Next()) {
            auto campo = [this](const char* n) { return Q_Itens->FieldByName(QString::fromLatin1(n)); };
            p.ParamByName(u"SEQUENCIAL_ITEM_PEDIDO"_s).SetAsFloat(campo("SEQUENCIAL_ITEM_PEDIDO")->AsFloat());
            p.ParamByName(u"CODIGO_MATERIAL"_s).SetAsFloat(campo("CODIGO_MATERIAL")->AsFloat());
            p.ParamByName(u"QUANTIDADE_EXPORTADA"_s).SetAsFloat(campo("QTDE_EXPORTADA")->AsFloat());
            p.ParamByName(u"SEQUENCIAL_NOTA_SAIDA"_s).SetAsFloat(campo("SEQUENCIAL_NOTA_SAIDA")->AsFloat());
            p.ParamByName(u"NUMERO_RE"_s).SetAsString(campo("NUMERO_RE")->AsString());
            // Only this item's earlier rows go: other orders exporting from
            // the same note keep theirs.
            db->Execute(uR"(DELETE FROM KALDO_VEN.ITEM_PEDIDO_EXPORTACAO
 WHERE SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA
   AND CODIGO_MATERIAL = :CODIGO_MATERIAL
   AND SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO)"_s,
                        &p);
            // With the earlier rows deleted, the insert acts as a replacement: an item stored with
            // 50 and confirmed with 70 ends with 70 and not 120, so confirming again does not add
            // up.
            db->Execute(uR"(INSERT INTO KALDO_VEN.ITEM_PEDIDO_EXPORTACAO
  (ID_ITEM_PEDIDO_EXPORTACAO, SEQUENCIAL_ITEM_PEDIDO, CODIGO_MATERIAL, QUANTIDADE_EXPORTADA, NUMERO_RE,
   SEQUENCIAL_NOTA_SAIDA)
VALUES
  (nextval('KALDO_VEN.SQ_ITEM_PEDIDO_EXPEDIR'), :SEQUENCIAL_ITEM_PEDIDO, :CODIGO_MATERIAL, :QUANTIDADE_EXPORTADA,
   :NUMERO_RE, :SEQUENCIAL_NOTA_SAIDA))"_s,
                        &p);
        }
        if (db->InTransaction()) db->Commit();
    } catch (const EAbort&) {
        // Caught ahead of Exception, from which EAbort derives: a silent abort must undo the work
        // and travel on without the error box below.
        if (db->InTransaction()) db->Rollback();
        throw;
    } catch (const Exception& e) {
        // Rolled back before the box opens, so no transaction stays open while the message waits
        // for the user. The return skips the modal result, which leaves the form open with its
        // rows for another try.
        if (db->InTransaction()) db->Rollback();
        MessageDlg(u"Falha ao inserir a Remessa Formação Lote. Erro: "_s + e.Message(), mtError, mbOKOnly);
        return;
    }
    // Reached only once the writing has succeeded; mrOk closes the modal form and tells its caller
    // so.
    SetModalResult(mrOk);
}

// The edited rows live only in the query's cache, so closing without confirming writes nothing to
// the database.
void TF_FaturamentoRemessaFormacaoLote::B_CancelarClick(TObject*) { Close(); }

} // namespace kaldo

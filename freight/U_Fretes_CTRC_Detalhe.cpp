/*
 * Builds the editor of one freight bill entirely in code and keeps its row consistent as the user
 * moves between boxes. The controls share the data source of the register's list, so what is typed
 * goes into the register's current row. FormShow prepares each opening: it fills a new row with
 * defaults, or replays the exit handlers to rebuild the captions of a stored one. Search buttons
 * write the chosen key and mostly call the same exit handler that typing triggers. Price, subtotal
 * and total are computed in that order, while the transported notes live in a separate query
 * reopened after each note dialog.
 */
#include "freight/U_Fretes_CTRC_Detalhe.h"

#include "core/U_KALDO.h"
#include "core/U_KALDO_SQL.h"
#include "forms/base/C_PesquisaGlobal.h"
#include "forms/base/C_PesquisaGlobal2.h"
#include "freight/FreteCTRC.h"
#include "freight/U_Fretes_CTRC.h"
#include "freight/U_Frete_CTRC_Nota.h"
#include "platform/db/db.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Formats.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/cxEditors.h"

#include <cmath>
#include <memory>

namespace kaldo {

using namespace vcl;

// The destructor resets this pointer only when it still names the form being destroyed, so a
// second editor stored here in the meantime is not lost.
TF_Fretes_CTRC_Detalhe* F_Fretes_CTRC_Detalhe = nullptr;

namespace {

// The inactive-border colour of the classic scheme (the same grey as a button face).
constexpr TColor kInativo = clBtnFace;

// A fixed list held in the statement itself. The numbers 0 to 4 are what a bill stores in
// UNIDADE_MEDIDA, so giving a number another text changes the meaning of bills already saved. The
// column aliases matter too: cbUnidadeMedida names "Código" as its key field and "Descrição" as
// its list field.
constexpr const char* kUnidadeMedida = R"(SELECT /*PRG#CTRC*/ C.CODIGO "Código", C.DESCRICAO "Descrição"
  FROM (VALUES (0, 'M3'), (1, 'KG'), (2, 'TON'), (3, 'UNIDADE'), (4, 'LITROS')) AS C(CODIGO, DESCRICAO)
 ORDER BY 1)";
// Works like the list of units: 0 to 5 go into RESPONSAVEL_SEGURO and the aliases are the names
// the combo asks for. New entries need a new number; the existing ones must keep theirs.
constexpr const char* kResponsavelSeguro = R"(SELECT /*PRG#CTRC*/ C.CODIGO "Código", C.DESCRICAO "Descrição"
  FROM (VALUES (0, 'Remetente'), (1, 'Expedidor'), (2, 'Recebedor'), (3, 'Destinatário'), (4, 'Emitente CTe'),
               (5, 'Tomador de Serviços')) AS C(CODIGO, DESCRICAO)
 ORDER BY 1)";
// The left join keeps notes that have no matching electronic note, with CHAVE_ACESSO then null.
// That joined key is separate from CHAVE_ACESSO_NFE, which comes with N.* and is the one the grid
// shows and the update statements write. The two descriptions are computed for display and must
// stay out of those statements, because the table is not written through them.
constexpr const char* kFreteCTRCNota = R"(SELECT /*PRG#CTRC*/ N.*,
       CAST(CASE N.NOTA_FISCAL_PROPRIA WHEN 1 THEN 'PRÓPRIA' WHEN 0 THEN 'TERCEIROS' END AS varchar(9)) NF_PROPRIA_DESCRICAO,
       CAST(CASE WHEN N.MODELO_NF = '55' THEN 'NFe' ELSE 'NF Modelo 1A' END AS varchar(12)) MODELO_DESCRICAO,
       NF.CHAVE_ACESSO
  FROM KALDO_PEC.FRETE_CTRC_NOTA N
  LEFT JOIN KALDO_NFE.NOTA_FISCAL NF ON NF.SEQUENCIAL_NOTA = N.SEQUENCIAL_NOTA_SAIDA
 WHERE N.ID_FRETE_CTRC = :ID_FRETE_CTRC
 ORDER BY N.ID_FRETE_CTRC_NOTA)";
// Each parameter takes the value of the field of the same name in Q_FreteCTRCNota. A new column of
// the note therefore has to be added three times: to the column list and to the values here, and
// to the assignments of the statement for changes below.
constexpr const char* kUpdNotaInsert = R"(INSERT INTO KALDO_PEC.FRETE_CTRC_NOTA (ID_FRETE_CTRC_NOTA, ID_FRETE_CTRC,
  SEQUENCIAL_NOTA_SAIDA, NOTA_FISCAL_PROPRIA, MODELO_NF, SERIE, NUMERO_DOCUMENTO, DATA_EMISSAO, BASE_CALCULO_ICMS,
  VALOR_ICMS, BASE_CALCULO_ICMS_ST, VALOR_ICMS_ST, VALOR_PRODUTOS, VALOR_TOTAL_NF, CODIGO_NATUREZA_OPERACAO,
  CHAVE_ACESSO_NFE)
VALUES (:ID_FRETE_CTRC_NOTA, :ID_FRETE_CTRC, :SEQUENCIAL_NOTA_SAIDA, :NOTA_FISCAL_PROPRIA, :MODELO_NF, :SERIE,
  :NUMERO_DOCUMENTO, :DATA_EMISSAO, :BASE_CALCULO_ICMS, :VALOR_ICMS, :BASE_CALCULO_ICMS_ST, :VALOR_ICMS_ST,
  :VALOR_PRODUTOS, :VALOR_TOTAL_NF, :CODIGO_NATUREZA_OPERACAO, :CHAVE_ACESSO_NFE))";
// The OLD_ prefix binds the value the field had before the edit, so the row is still found if the
// key itself was changed. Without the prefix the condition would look for the new key.
constexpr const char* kUpdNotaModify = R"(UPDATE KALDO_PEC.FRETE_CTRC_NOTA SET ID_FRETE_CTRC_NOTA = :ID_FRETE_CTRC_NOTA,
  ID_FRETE_CTRC = :ID_FRETE_CTRC, SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA,
  NOTA_FISCAL_PROPRIA = :NOTA_FISCAL_PROPRIA, MODELO_NF = :MODELO_NF, SERIE = :SERIE,
  NUMERO_DOCUMENTO = :NUMERO_DOCUMENTO, DATA_EMISSAO = :DATA_EMISSAO, BASE_CALCULO_ICMS = :BASE_CALCULO_ICMS,
  VALOR_ICMS = :VALOR_ICMS, BASE_CALCULO_ICMS_ST = :BASE_CALCULO_ICMS_ST, VALOR_ICMS_ST = :VALOR_ICMS_ST,
  VALOR_PRODUTOS = :VALOR_PRODUTOS, VALOR_TOTAL_NF = :VALOR_TOTAL_NF,
  CODIGO_NATUREZA_OPERACAO = :CODIGO_NATUREZA_OPERACAO, CHAVE_ACESSO_NFE = :CHAVE_ACESSO_NFE
 WHERE ID_FRETE_CTRC_NOTA = :OLD_ID_FRETE_CTRC_NOTA)";
// A deletion has no new values, so the key is again taken from the row as it was read.
constexpr const char* kUpdNotaDelete = R"(DELETE FROM KALDO_PEC.FRETE_CTRC_NOTA
 WHERE ID_FRETE_CTRC_NOTA = :OLD_ID_FRETE_CTRC_NOTA)";
// The stored notes of a bill, the first by key.
constexpr const char* kNotasGravadas = R"(SELECT /*PRG#CTRC*/ MODELO_NF,
       CAST(CASE WHEN MODELO_NF = '55' THEN 'NFe' ELSE 'NF Modelo 1A' END AS varchar(12)) MODELO_DESCRICAO
  FROM KALDO_PEC.FRETE_CTRC_NOTA
 WHERE ID_FRETE_CTRC = :ID
 ORDER BY ID_FRETE_CTRC_NOTA)";
// Both the price and the company must match. A price code that exists under another company gives
// no row, and DBNumEdit7Exit then rejects it as invalid. A price without a toll reads as a toll of
// 0.
constexpr const char* kPrecoFrete = R"(SELECT /*PRG#CTRC*/ VALOR_FRETE, COALESCE(VALOR_PEDAGIO, 0) VALOR_PEDAGIO,
       COMPLEMENTO_CIDADE, TIPO_FRETE
  FROM KALDO_PEC.PRECO_FRETE
 WHERE ID_PRECO_FRETE = :ID_PRECO_FRETE AND CODIGO_EMPRESA = :CODIGO_EMPRESA)";
// The lowest key of the pair of states is taken.
constexpr const char* kNaturezaOperacaoFrete = R"(SELECT /*PRG#CTRC*/ N.CODIGO_NATUREZA_OPERACAO,
       R.CODIGO_REGIAO_UF REGIAO_REMETENTE, D.CODIGO_REGIAO_UF REGIAO_DESTINATARIO
  FROM KALDO_VEN.NATUREZA_OPERACAO_FRETE N
  JOIN KALDO_MAT.ESTADO R ON R.UF = N.UF_REMETENTE
  JOIN KALDO_MAT.ESTADO D ON D.UF = N.UF_DESTINATARIO
 WHERE N.UF_REMETENTE = :UF_REMETENTE AND N.UF_DESTINATARIO = :UF_DESTINATARIO
 ORDER BY N.ID_NATUREZA_OPERACAO_FRETE)";
// Lists the kinds of conservation found among the products of one outgoing note, each once and
// restricted to the two that have a transport instruction. The order matters because
// CondicoesEspeciais reads the first row alone: a note with both kinds gives CONGELADO before
// RESFRIADO, so the frozen instruction wins.
constexpr const char* kProdutosTransportados = R"(SELECT /*PRG#CTRC*/ DISTINCT trim(TC.DESCRICAO) DESCRICAO
  FROM KALDO_MAT.NOTA_SAIDA N
  JOIN KALDO_VEN.ITEM_SAIDA_PRODUTO I ON I.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA
  JOIN KALDO_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
  JOIN KALDO_VEN.TIPO_CONSERVACAO TC ON TC.ID_TIPO_CONSERVACAO = P.ID_TIPO_CONSERVACAO
 WHERE N.NOTA_SAIDA = :NOTA_SAIDA
   AND trim(TC.DESCRICAO) IN ('RESFRIADO', 'CONGELADO')
 ORDER BY 1)";

// Shared by the exits of the sender, the recipient and the consignee. TIPO_ENTIDADE is used for
// the recipient, where it decides whether the address may be typed over.
constexpr const char* kEntidade = R"(SELECT /*PRG#CTRC*/ NOME, ENDERECO, NUMERO, CIDADE, UF, CPF_CNPJ, RG_INSCRICAO,
       TIPO_ENTIDADE
  FROM KALDO_VEN.ENTIDADE WHERE ID_ENTIDADE = :ID)";
constexpr const char* kCidade = R"(SELECT /*PRG#CTRC*/ DESCRICAO, UF FROM KALDO_FIN.CIDADE WHERE CODIGO_CIDADE = :ID)";
constexpr const char* kNatureza = R"(SELECT /*PRG#CTRC*/ DESCRICAO FROM KALDO_PEC.NATUREZA_CARGA
 WHERE ID_NATUREZA_CARGA = :ID)";
// A select without a table gives its row whether or not the vehicle is known. DBEdit22Exit
// therefore recognises an unknown code by the empty description and not by an empty result.
constexpr const char* kVeiculo = R"(SELECT /*PRG#CTRC*/ CAST(substr(KALDO_FRO.DESCRICAO_EQUIPAMENTO(:ID), 1, 30)
       AS varchar(30)) DESCRICAO)";
// The inner join needs a matching brand. When no row comes back, DBEdit22Exit copies neither the
// brand nor the plates and leaves those fields of the bill as they were.
constexpr const char* kVeiculoMarca = R"(SELECT /*PRG#CTRC*/ CAST(substr(M.DESCRICAO, 1, 15) AS varchar(15)) MARCA,
       E.NUMERO_PLACA, E.UF_PLACA, E.PLACA_CARRETA
  FROM KALDO_FRO.EQUIPAMENTO E
  JOIN KALDO_FRO.MARCA M ON M.CODIGO_MARCA = E.CODIGO_MARCA
 WHERE E.CODIGO_EQUIPAMENTO = :ID)";
constexpr const char* kEstado = R"(SELECT /*PRG#CTRC*/ UF FROM KALDO_MAT.ESTADO WHERE UF = :UF)";
constexpr const char* kMotorista = R"(SELECT /*PRG#CTRC*/ NOME FROM KALDO_RH.FUNCIONARIO WHERE CODIGO_FUNCIONARIO = :ID)";
constexpr const char* kTransportadora = R"(SELECT /*PRG#CTRC*/ RAZAO_SOCIAL FROM KALDO_VEN.TRANSPORTADORA
 WHERE SEQUENCIAL_TRANSPORTADORA = :ID)";
// The tax situation is stored as text but compared as a number, so leading zeros do not matter: a
// bill with "020" is looked up as 20 and finds a stored "020" as well as "20". The pattern is
// tested inside the CASE so that the cast sees digits only; a code with letters becomes null and
// matches nothing.
constexpr const char* kSituacao = R"(SELECT /*PRG#CTRC*/ CODIGO_TIPO_REDUCAO FROM KALDO_FIS.SITUACAO_TRIBUTARIA
 WHERE CASE WHEN CODIGO_SITUACAO_TRIBUTARIA ~ '^[0-9]+$' THEN CAST(CODIGO_SITUACAO_TRIBUTARIA AS numeric) END = :ID)";

// The lists of the searches.
constexpr const char* kPesqPropriedade = R"(SELECT PR.DESCRICAO "Propriedade", C.NOME "Cidade", C.UF "UF",
       PR.ID_PROPRIEDADE_RURAL "Id"
  FROM KALDO_PEC.PROPRIEDADE_RURAL PR
  LEFT JOIN KALDO_FIN.CEP CE ON CE.CEP = PR.CEP
  LEFT JOIN KALDO_FIN.CIDADE C ON C.CODIGO_CIDADE = CE.CODIGO_CIDADE
 WHERE PR.ID_ENTIDADE = %1
 ORDER BY 1, 2)";
// The callers of the search name columns by position, counted from 1. Changing the order of the
// columns in one of these lists means changing the numbers passed with it in the constructor.
constexpr const char* kPesqCidade = R"(SELECT CODIGO_CIDADE "Código", NOME "Cidade", UF "UF"
  FROM KALDO_FIN.CIDADE ORDER BY 2)";
// The code is the second column here and the plate the third, so b_veiculo passes 2 as the result
// and 3 as the other position.
constexpr const char* kPesqVeiculo = R"(SELECT CAST(substr(KALDO_FRO.DESCRICAO_EQUIPAMENTO(E.CODIGO_EQUIPAMENTO), 1, 30)
       AS varchar(30)) "Descrição", E.CODIGO_EQUIPAMENTO "Código", E.NUMERO_PLACA "Placa"
  FROM KALDO_FRO.EQUIPAMENTO E ORDER BY 2)";
constexpr const char* kPesqMotorista = R"(SELECT CODIGO_FUNCIONARIO "Código", NOME "Motorista"
  FROM KALDO_RH.FUNCIONARIO WHERE CODIGO_FUNCIONARIO IS NOT NULL ORDER BY 2)";
constexpr const char* kPesqViagem = R"(SELECT ID_VIAGEM_TRANSPORTADORA "Código", CODIGO_EMPRESA "Empresa", DATA "Data",
       PLACA_VEICULO "Placa Veículo", CODIGO_MOTORISTA "Motorista"
  FROM KALDO_VEN.VIAGEM_TRANSPORTADORA ORDER BY 1)";
// The placeholder is filled with the company chosen in the register at the moment of the click.
// The three names match the choices of rgTipoFrete, which store the same 1, 2 and 3.
constexpr const char* kPesqPreco = R"(SELECT ID_PRECO_FRETE "Código", COMPLEMENTO_CIDADE "Descrição",
       CAST(CASE TIPO_FRETE WHEN '1' THEN 'CARNE' WHEN '2' THEN 'FARINHA' WHEN '3' THEN 'SEBO' END AS varchar(7))
       "Tipo Frete"
  FROM KALDO_PEC.PRECO_FRETE WHERE CODIGO_EMPRESA = %1 ORDER BY COMPLEMENTO_CIDADE, TIPO_FRETE)";
// The description comes first and the code second, so the result position is 2, as in the list of
// operations below.
constexpr const char* kPesqSituacao = R"(SELECT DESCRICAO "descrição", CODIGO_SITUACAO_TRIBUTARIA "Código"
  FROM KALDO_FIS.SITUACAO_TRIBUTARIA ORDER BY 1)";
constexpr const char* kPesqCFOP = R"(SELECT NOME "Nome", CODIGO_NATUREZA_OPERACAO "Código"
  FROM KALDO_MAT.NATUREZA_OPERACAO WHERE OPERACAO = 'S' ORDER BY NOME)";

// Opens a query for a single lookup and hands its ownership to the caller; any field pointer taken
// from it dies with it. A null parameter name skips the binding. A null value bound to a
// comparison by key matches no row, and several callers then read the fields without testing
// IsEmpty, relying on empty text from an empty result to blank their captions.
std::unique_ptr<TQuery> Le(const char* texto, const char* parametro, const Variant& valor) {
    auto q = std::make_unique<TQuery>();
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    q->SQL().SetText(QString::fromUtf8(texto));
    if (parametro) q->ParamByName(QString::fromLatin1(parametro)).SetValue(valor);
    q->Open();
    return q;
}

// Draws a plain caption without a component name. The 3 added to the top lowers the text to the
// middle of the box beside it: a caption asked for at 24 is drawn at 27, next to an edit that runs
// from 22 to 43. The width of 10 is only a start, since AutoSize fits it to the text.
TLabel* Rotulo(TComponent* dono, TWinControl* pai, const QString& texto, int left, int top) {
    auto* l = new TLabel(dono);
    l->SetParent(pai);
    l->SetBounds(left, top + 3, 10, 13);
    l->SetAutoSize(true);
    l->SetCaption(texto);
    return l;
}

// Makes a label that a lookup fills later. Its caption is emptied at once so that no component
// name or old text shows before the first lookup.
TLabel* Mostra(TComponent* dono, TWinControl* pai, const char* nome, TBounds b) {
    auto* l = Make<TLabel>(dono, pai, QString::fromLatin1(nome), b);
    l->SetCaption(QString());
    return l;
}

// Common construction of the data-aware controls. E must offer SetDataSource, SetDataField and
// SetTabStop. The field name set here is also what MostraCampo compares when it has to lead the
// user to a column, so a control bound to the wrong name is not found there either.
template <class E>
E* Campo(TComponent* dono, TWinControl* pai, const char* nome, TDataSource* ds, const char* campo, TBounds b) {
    auto* e = Make<E>(dono, pai, QString::fromLatin1(nome), b);
    e->SetDataSource(ds);
    e->SetDataField(QString::fromLatin1(campo));
    e->SetTabStop(true);
    return e;
}

// The decimals given here apply to the edit box; FormShow sets the display format of the fields
// themselves, and the two should agree.
TDBNumEdit* Numero(TComponent* dono, TWinControl* pai, const char* nome, TDataSource* ds, const char* campo, TBounds b,
                   int casas) {
    auto* e = Campo<TDBNumEdit>(dono, pai, nome, ds, campo, b);
    e->SetDecimals(casas);
    return e;
}

TDBText* Texto(TComponent* dono, TWinControl* pai, const char* nome, TDataSource* ds, const char* campo, TBounds b) {
    auto* t = Make<TDBText>(dono, pai, QString::fromLatin1(nome), b);
    t->SetDataSource(ds);
    t->SetDataField(QString::fromLatin1(campo));
    return t;
}

TSpeedButton* Busca(TComponent* dono, TWinControl* pai, const char* nome, TBounds b) {
    auto* s = Make<TSpeedButton>(dono, pai, QString::fromLatin1(nome), b);
    s->SetCaption(QStringLiteral("..."));
    return s;
}

TGroupBox* Grupo(TComponent* dono, TWinControl* pai, const char* nome, const QString& caption, TBounds b) {
    auto* g = Make<TGroupBox>(dono, pai, QString::fromLatin1(nome), b);
    g->SetCaption(caption);
    return g;
}

// Fills texts and stored values in step, because the group pairs them by position. The value, not
// the position, goes into the row: in rgFrete the third choice, "Outros", stores 3 and not 2.
TDBRadioGroup* Radio(TComponent* dono, TWinControl* pai, const char* nome, TDataSource* ds, const char* campo,
                     const QString& caption, std::initializer_list<std::pair<const char*, const char*>> itens, TBounds b) {
    auto* r = Campo<TDBRadioGroup>(dono, pai, nome, ds, campo, b);
    r->SetCaption(caption);
    for (const auto& [texto, valor] : itens) {
        r->Items()->Add(QString::fromUtf8(texto));
        r->Values()->Add(QString::fromLatin1(valor));
    }
    return r;
}

TTabSheet* Pagina(TComponent* dono, TPageControl* pc, const char* nome, const QString& caption) {
    auto* t = Make<TTabSheet>(dono, pc, QString::fromLatin1(nome));
    t->SetPageControl(pc);
    t->SetCaption(caption);
    return t;
}

// F3 in a field presses its search button.
void F3(TWinControl* campo, TSpeedButton* botao) {
    // The handler keeps a bare pointer to the button, which holds because field and button have
    // the same owner and live equally long. It also takes the place of any key handler the field
    // had before, so a field needs one combined handler if it must react to other keys.
    campo->OnKeyDown = [botao](TObject*, Word& Key, TShiftState) {
        if (Key == VK_F3) botao->Click();
    };
}

// A name that is missing from the dataset or belongs to a field that is not numeric is passed over
// without an error, so a misspelt column shows only as an unformatted number.
void Formato(TDataSet* ds, std::initializer_list<const char*> campos, const QString& formato) {
    for (const char* c : campos)
        if (auto* f = dynamic_cast<TNumericField*>(ds->FindField(QString::fromLatin1(c)))) f->SetDisplayFormat(formato);
}

// SetFocus on a control that cannot take the focus is an error in this kind of form, for instance
// on a hidden page or while the window is still opening. The test lets the exit handlers be called
// directly from FormShow.
void Foca(TWinControl* c) {
    if (c->CanFocus()) c->SetFocus();
}

// Sets read-only, enabled and colour together, so that a locked box can neither be typed in nor
// look as if it could.
void Trava(TDBEdit* e, bool editavel) {
    e->SetReadOnly(!editavel);
    e->SetEnabled(editavel);
    e->SetColor(editavel ? clWindow : kInativo);
}

// Gives street and number as one text, "RUA A" and "10" becoming "RUA A 10". If either part is
// empty the result is empty as a whole, not the part that is there.
QString Endereco(TQuery* q) {
    const QString e = q->FieldByName(QStringLiteral("ENDERECO"))->AsString();
    const QString n = q->FieldByName(QStringLiteral("NUMERO"))->AsString();
    return e.isEmpty() || n.isEmpty() ? QString() : e + QLatin1Char(' ') + n;
}

// Two nulls are equal and a null differs from any number, 0 included. Other values are compared as
// numbers, so a key read as an integer equals the same key read as a decimal.
bool MesmoValor(const Variant& a, const Variant& b) {
    if (VarIsNull(a) || VarIsNull(b)) return VarIsNull(a) && VarIsNull(b);
    return a.toDouble() == b.toDouble();
}

} // namespace

// Creates the controls page by page, then the queries, and connects the handlers at the end,
// because the handlers and the F3 links take the pointers of boxes and buttons that must exist by
// then. No bill is read here; that waits for FormShow, which runs on each opening.
TF_Fretes_CTRC_Detalhe::TF_Fretes_CTRC_Detalhe(TComponent* owner) : TF_DetailGrid2(owner) {
    SetName(QStringLiteral("F_Fretes_CTRC_Detalhe"));
    SetCaption(QStringLiteral("Detalhes Fretes"));
    SetClientWidth(980);
    SetClientHeight(640);
    SetPosition(poScreenCenter);

    TF_Fretes_CTRC* reg = Registro();
    // With a register present the editor works on the register's own data source, so both screens
    // share one current row and one edit state. Without one, a source of the same name is made
    // here, which gives the controls something to bind to.
    ds_ = reg ? reg->DS_Fretes : Make<TDataSource>(this, QStringLiteral("DS_Fretes"));
    TDataSource* ds = ds_;

    PageControl1 = Make<TPageControl>(this, this, QStringLiteral("PageControl1"));
    PageControl1->SetAlign(alClient);
    tsCTRC = Pagina(this, PageControl1, "tsCTRC", QStringLiteral("&CTRC"));
    tsAdicionais = Pagina(this, PageControl1, "tsAdicionais", QStringLiteral("Dados Adicionais"));
    tsNota = Pagina(this, PageControl1, "tsNota", QStringLiteral("&Nota Fiscal Transportada"));

    // ---- header
    TTabSheet* p = tsCTRC;
    Rotulo(this, p, QStringLiteral("Chave"), 8, 8);
    DBEdit1 = Campo<TDBEdit>(this, p, "DBEdit1", ds, "ID_FRETE_CTRC", {8, 24, 70, 21});
    // The key is taken from a sequence when a new bill opens and the notes refer to it, so it is
    // shown but cannot be typed or reached by Tab.
    DBEdit1->SetReadOnly(true);
    DBEdit1->SetTabStop(false);
    DBEdit1->SetColor(kInativo);
    Rotulo(this, p, QStringLiteral("N.° do CTRC"), 84, 8);
    DBEdit2 = Campo<TDBEdit>(this, p, "DBEdit2", ds, "NUMERO_CTRC", {84, 24, 80, 21});
    DBEdit2->SetCharCase(ecUpperCase);
    Rotulo(this, p, QStringLiteral("Série"), 170, 8);
    DBEdit5 = Campo<TDBEdit>(this, p, "DBEdit5", ds, "SERIE", {170, 24, 40, 21});
    Rotulo(this, p, QStringLiteral("Data de Emissão"), 216, 8);
    DBDateEdit1 = Campo<TDBDateEdit>(this, p, "DBDateEdit1", ds, "DATA_EMISSAO", {216, 24, 90, 21});
    Rotulo(this, p, QStringLiteral("Data de Retorno"), 312, 8);
    DBDateEdit2 = Campo<TDBDateEdit>(this, p, "DBDateEdit2", ds, "DATA_RETORNO", {312, 24, 90, 21});
    Rotulo(this, p, QStringLiteral("Data Previsão Entrega"), 408, 8);
    DBDateEdit3 = Campo<TDBDateEdit>(this, p, "DBDateEdit3", ds, "DATA_PREVISAO_ENTREGA", {408, 24, 120, 21});
    Rotulo(this, p, QStringLiteral("Formulário"), 540, 8);
    DBTextFormulario = Texto(this, p, "DBTextFormulario", ds, "NUMERO_CTRC", {540, 28, 80, 13});
    DBTextFormulario->Font()->SetColor(clRed);
    // DBNumEdit9Exit passes the value of this group on as QuemPaga. With no choice made the value
    // is empty and is turned into -1, which Frete_Natureza_Operacao refuses.
    rgFrete = Radio(this, p, "rgFrete", ds, "QUEMPAGA", QStringLiteral("Frete"),
                    {{"Pago", "0"}, {"A Pagar", "1"}, {"Outros", "3"}}, {624, 2, 76, 64});
    // Choosing a price overwrites this field with the type of that price, so a choice made here
    // lasts only until the next valid exit of the price box.
    rgTipoFrete = Radio(this, p, "rgTipoFrete", ds, "TIPO_PRECO", QStringLiteral("Tipo de Frete "),
                        {{"Carne", "1"}, {"Farinha", "2"}, {"Sebo", "3"}}, {702, 2, 80, 64});
    rgTipoViagem = Radio(this, p, "rgTipoViagem", ds, "TIPO_VIAGEM", QStringLiteral("Tipo Viagem"),
                         {{"Ida", "I"}, {"Volta", "V"}}, {784, 2, 66, 64});
    rgTipoServico = Radio(this, p, "rgTipoServico", ds, "TIPO_SERVICO", QStringLiteral("Tipo Serviço"),
                          {{"Normal", "0"}, {"Subcontratação", "1"}}, {852, 2, 116, 64});

    // ---- sender
    gbRemetente = Grupo(this, p, "gbRemetente", QStringLiteral(" Remetente "), {4, 70, 480, 118});
    Rotulo(this, gbRemetente, QStringLiteral("Entidade"), 8, 24);
    DBNumEdit6 = Numero(this, gbRemetente, "DBNumEdit6", ds, "ID_ENTIDADE_REMETENTE", {60, 22, 64, 21}, 0);
    b_Entidade_Remetente = Busca(this, gbRemetente, "b_Entidade_Remetente", {126, 22, 22, 21});
    lbNomeRemetente = Mostra(this, gbRemetente, "lbNomeRemetente", {154, 26, 318, 13});
    Rotulo(this, gbRemetente, QStringLiteral("Endereço"), 8, 48);
    lbEnderecoRemetente = Mostra(this, gbRemetente, "lbEnderecoRemetente", {60, 51, 250, 13});
    Rotulo(this, gbRemetente, QStringLiteral("Cidade"), 8, 68);
    lbCidadeRemetente = Mostra(this, gbRemetente, "lbCidadeRemetente", {60, 71, 190, 13});
    Rotulo(this, gbRemetente, QStringLiteral("UF"), 256, 68);
    lbUFRemetente = Mostra(this, gbRemetente, "lbUFRemetente", {276, 71, 24, 13});
    // The dash stands for "no state yet". Frete_Natureza_Operacao reads this caption through
    // UFRemetente and treats a dash like an empty text, so another placeholder would pass its
    // check as if it were a state.
    lbUFRemetente->SetCaption(QStringLiteral("-"));
    Rotulo(this, gbRemetente, QStringLiteral("CNPJ"), 8, 88);
    lbCNPJRemetente = Mostra(this, gbRemetente, "lbCNPJRemetente", {60, 91, 140, 13});
    Rotulo(this, gbRemetente, QStringLiteral("Inscrição Estadual"), 206, 88);
    lbIERemetente = Mostra(this, gbRemetente, "lbIERemetente", {306, 91, 110, 13});
    cbRuralRemetente = Campo<TDBCheckBox>(this, gbRemetente, "cbRuralRemetente", ds, "PROPRIEDADE_RURAL_REMETENTE",
                                          {320, 48, 72, 17});
    cbRuralRemetente->SetCaption(QStringLiteral("Pr. Rural"));
    // The rest of the form compares the flag with the number 1, both when showing the property box
    // and when replaying the property lookup, so the checked value has to stay "1".
    cbRuralRemetente->SetValueChecked(QStringLiteral("1"));
    cbRuralRemetente->SetValueUnchecked(QStringLiteral("0"));
    DBEdit3 = Campo<TDBEdit>(this, gbRemetente, "DBEdit3", ds, "ID_PROPRIEDADE_REMETENTE", {396, 46, 52, 21});
    B_PropriedadeRemet = Busca(this, gbRemetente, "B_PropriedadeRemet", {450, 46, 22, 21});

    // ---- recipient
    gbDestinatario = Grupo(this, p, "gbDestinatario", QStringLiteral(" Destinatário "), {488, 70, 484, 118});
    Rotulo(this, gbDestinatario, QStringLiteral("Entidade"), 8, 24);
    DBNumEdit8 = Numero(this, gbDestinatario, "DBNumEdit8", ds, "ID_ENTIDADE_DESTINATARIO", {60, 22, 64, 21}, 0);
    b_Entidade_Destinatario = Busca(this, gbDestinatario, "b_Entidade_Destinatario", {126, 22, 22, 21});
    lbNomeDestinatario = Mostra(this, gbDestinatario, "lbNomeDestinatario", {154, 26, 322, 13});
    Rotulo(this, gbDestinatario, QStringLiteral("Endereço"), 8, 48);
    // Unlike the sender's address, which is only a set of captions, the recipient's address, city
    // and state are fields of the bill. They keep the text saved with it, and DBNumEdit8Exit
    // decides when they are copied afresh and whether they may be typed.
    DBEdit14 = Campo<TDBEdit>(this, gbDestinatario, "DBEdit14", ds, "ENDERECO_DESTINATARIO", {60, 46, 250, 21});
    Rotulo(this, gbDestinatario, QStringLiteral("Cidade"), 8, 72);
    DBEdit15 = Campo<TDBEdit>(this, gbDestinatario, "DBEdit15", ds, "CIDADE_DESTINATARIO", {60, 70, 190, 21});
    Rotulo(this, gbDestinatario, QStringLiteral("UF"), 256, 72);
    DBEdit16 = Campo<TDBEdit>(this, gbDestinatario, "DBEdit16", ds, "UF_DESTINATARIO", {276, 70, 34, 21});
    DBEdit16->SetCharCase(ecUpperCase);
    Rotulo(this, gbDestinatario, QStringLiteral("CNPJ"), 8, 96);
    lbCNPJDestinatario = Mostra(this, gbDestinatario, "lbCNPJDestinatario", {60, 99, 140, 13});
    Rotulo(this, gbDestinatario, QStringLiteral("Inscrição Estadual"), 206, 96);
    lbIEDestinatario = Mostra(this, gbDestinatario, "lbIEDestinatario", {306, 99, 110, 13});
    cbRuralDestinatario = Campo<TDBCheckBox>(this, gbDestinatario, "cbRuralDestinatario", ds,
                                             "PROPRIEDADE_RURAL_DESTINATARIO", {320, 48, 72, 17});
    cbRuralDestinatario->SetCaption(QStringLiteral("Pr. Rural"));
    cbRuralDestinatario->SetValueChecked(QStringLiteral("1"));
    cbRuralDestinatario->SetValueUnchecked(QStringLiteral("0"));
    DBEdit4 = Campo<TDBEdit>(this, gbDestinatario, "DBEdit4", ds, "ID_PROPRIEDADE_DESTINATARIO", {396, 46, 56, 21});
    B_PropriedadeDest = Busca(this, gbDestinatario, "B_PropriedadeDest", {454, 46, 22, 21});

    // ---- vehicle
    gbVeiculo = Grupo(this, p, "gbVeiculo", QStringLiteral(" Veículo "), {4, 190, 480, 170});
    Rotulo(this, gbVeiculo, QStringLiteral("Cód. Veículo"), 8, 24);
    DBEdit22 = Campo<TDBEdit>(this, gbVeiculo, "DBEdit22", ds, "CODIGO_VEICULO", {92, 22, 60, 21});
    b_veiculo = Busca(this, gbVeiculo, "b_veiculo", {154, 22, 22, 21});
    DBTextVeiculo = Texto(this, gbVeiculo, "DBTextVeiculo", ds, "DESCRICAO_VEICULO", {182, 26, 290, 13});
    Rotulo(this, gbVeiculo, QStringLiteral("Marca"), 8, 48);
    DBEdit10 = Campo<TDBEdit>(this, gbVeiculo, "DBEdit10", ds, "MARCA_VEICULO", {92, 46, 114, 21});
    Rotulo(this, gbVeiculo, QStringLiteral("Placa"), 208, 48);
    DBEdit11 = Campo<TDBEdit>(this, gbVeiculo, "DBEdit11", ds, "PLACA", {242, 46, 76, 21});
    Rotulo(this, gbVeiculo, QStringLiteral("UF"), 324, 48);
    DBEdit9 = Campo<TDBEdit>(this, gbVeiculo, "DBEdit9", ds, "UF_PLACA_V", {344, 46, 34, 21});
    SpeedButton3 = Busca(this, gbVeiculo, "SpeedButton3", {380, 46, 22, 21});
    Rotulo(this, gbVeiculo, QStringLiteral("Placa Carreta"), 8, 72);
    DBEdit17 = Campo<TDBEdit>(this, gbVeiculo, "DBEdit17", ds, "PLACA_CARRETA", {92, 70, 76, 21});
    for (TDBEdit* e : {DBEdit10, DBEdit11, DBEdit9, DBEdit17}) e->SetCharCase(ecUpperCase);
    Rotulo(this, gbVeiculo, QStringLiteral("Cidade"), 174, 72);
    // The city of the plate is not part of what the vehicle lookup copies, so it is entered
    // separately even for a registered vehicle.
    DBEdit8 = Campo<TDBEdit>(this, gbVeiculo, "DBEdit8", ds, "ID_CIDADE_PLACA", {214, 70, 56, 21});
    b_Cidade_Veiculo = Busca(this, gbVeiculo, "b_Cidade_Veiculo", {272, 70, 22, 21});
    lbCidadePlaca = Mostra(this, gbVeiculo, "lbCidadePlaca", {300, 74, 172, 13});
    Rotulo(this, gbVeiculo, QStringLiteral("Transportadora"), 8, 96);
    DBEdit7 = Campo<TDBEdit>(this, gbVeiculo, "DBEdit7", ds, "TRANSPORTADORA", {92, 94, 60, 21});
    b_transportadora = Busca(this, gbVeiculo, "b_transportadora", {154, 94, 22, 21});
    DBTextTransportadora = Texto(this, gbVeiculo, "DBTextTransportadora", ds, "RAZAO_SOCIAL_TRANSPORTADORA",
                                 {182, 98, 290, 13});
    Rotulo(this, gbVeiculo, QStringLiteral("Motorista"), 8, 120);
    DBEdit12 = Campo<TDBEdit>(this, gbVeiculo, "DBEdit12", ds, "CODIGO_MOTORISTA", {92, 118, 60, 21});
    b_Motorista = Busca(this, gbVeiculo, "b_Motorista", {154, 118, 22, 21});
    DBTextMotorista = Texto(this, gbVeiculo, "DBTextMotorista", ds, "NOME_MOTORISTA", {182, 122, 290, 13});
    Rotulo(this, gbVeiculo, QStringLiteral("Viagem"), 8, 144);
    DBEdit13 = Campo<TDBEdit>(this, gbVeiculo, "DBEdit13", ds, "ID_VIAGEM_TRANSPORTADORA", {92, 142, 60, 21});
    SpeedButton6 = Busca(this, gbVeiculo, "SpeedButton6", {154, 142, 22, 21});

    // ---- composition of the freight
    gbComposicao = Grupo(this, p, "gbComposicao", QStringLiteral(" Composição do Frete "), {488, 190, 484, 222});
    TGroupBox* g = gbComposicao;
    Rotulo(this, g, QStringLiteral("Frete Peso/Vol"), 8, 24);
    DBNumEdit10 = Numero(this, g, "DBNumEdit10", ds, "PESO_FRETE", {100, 22, 90, 21}, 3);
    Rotulo(this, g, QStringLiteral("Preço Frete"), 8, 48);
    DBNumEdit7 = Numero(this, g, "DBNumEdit7", ds, "ID_PRECO_FRETE", {100, 46, 60, 21}, 0);
    B_Cidade_Destino = Busca(this, g, "B_Cidade_Destino", {162, 46, 22, 21});
    lbPrecoFrete = Mostra(this, g, "lbPrecoFrete", {190, 50, 286, 13});
    Rotulo(this, g, QStringLiteral("Valor / Tonelada"), 8, 72);
    // Shows Valor_Frete, which is held by the form and not by the row. It is rebuilt from the
    // price code each time the bill is opened.
    lbValorTonelada = Mostra(this, g, "lbValorTonelada", {100, 75, 90, 13});
    Rotulo(this, g, QStringLiteral("Valor do Frete"), 8, 96);
    // Entering this box recomputes it from weight and price when both are known, and leaving it
    // recomputes base and total.
    DBNumEdit11 = Numero(this, g, "DBNumEdit11", ds, "VALOR_SUBTOTAL", {100, 94, 90, 21}, 2);
    Rotulo(this, g, QStringLiteral("Sec/Cat"), 8, 120);
    DBNumEdit12 = Numero(this, g, "DBNumEdit12", ds, "VALOR_SEC_CAT", {100, 118, 90, 21}, 2);
    Rotulo(this, g, QStringLiteral("Despesas"), 8, 144);
    DBNumEdit13 = Numero(this, g, "DBNumEdit13", ds, "VALOR_DESPESAS", {100, 142, 90, 21}, 2);
    Rotulo(this, g, QStringLiteral("Pedágio"), 8, 168);
    DBNumEdit14 = Numero(this, g, "DBNumEdit14", ds, "VALOR_PEDAGIO", {100, 166, 90, 21}, 2);
    Rotulo(this, g, QStringLiteral("Outros"), 8, 192);
    DBNumEdit19 = Numero(this, g, "DBNumEdit19", ds, "VALOR_OUTROS", {100, 190, 90, 21}, 2);
    Rotulo(this, g, QStringLiteral("Sit. Trib. ICMS"), 220, 72);
    DBEdit23 = Campo<TDBEdit>(this, g, "DBEdit23", ds, "SITUACAO_TRIBUTACAO_ICMS", {320, 70, 50, 21});
    bPesquisaSituacao = Busca(this, g, "bPesquisaSituacao", {372, 70, 22, 21});
    Rotulo(this, g, QStringLiteral("Base de Cálculo"), 220, 96);
    DBNumEdit17 = Numero(this, g, "DBNumEdit17", ds, "BASE_CALCULO", {320, 94, 90, 21}, 2);
    Rotulo(this, g, QStringLiteral("Alíquota"), 220, 120);
    DBNumEdit16 = Numero(this, g, "DBNumEdit16", ds, "ALIQUOTA", {320, 118, 90, 21}, 2);
    Rotulo(this, g, QStringLiteral("Valor do ICMS"), 220, 144);
    DBNumEdit15 = Numero(this, g, "DBNumEdit15", ds, "VALOR_ICMS", {320, 142, 90, 21}, 2);
    Rotulo(this, g, QStringLiteral("Aliquota Red"), 220, 168);
    DBNumEdit22 = Numero(this, g, "DBNumEdit22", ds, "ALIQUOTA_REDUCAO", {320, 166, 90, 21}, 2);
    Rotulo(this, g, QStringLiteral("Total Prestação"), 220, 192);
    DBNumEdit18 = Numero(this, g, "DBNumEdit18", ds, "VALOR_TOTAL", {320, 190, 90, 21}, 2);
    Rotulo(this, g, QStringLiteral("CFOP"), 220, 24);
    DBEdit24 = Campo<TDBEdit>(this, g, "DBEdit24", ds, "CODIGO_NATUREZA_OPERACAO", {320, 22, 60, 21});
    b_buscaCFOP = Busca(this, g, "b_buscaCFOP", {382, 22, 22, 21});

    // ---- consignee
    gbConsignatario = Grupo(this, p, "gbConsignatario", QStringLiteral("Consignatário"), {4, 362, 480, 140});
    Rotulo(this, gbConsignatario, QStringLiteral("Entidade"), 8, 24);
    DBEdit28 = Campo<TDBEdit>(this, gbConsignatario, "DBEdit28", ds, "ID_ENTIDADE_CONSIGNATARIO", {60, 22, 64, 21});
    b_entidadeConsignatario = Busca(this, gbConsignatario, "b_entidadeConsignatario", {126, 22, 22, 21});
    DBTextConsignatario = Texto(this, gbConsignatario, "DBTextConsignatario", ds, "NOME_CONSIGNATARIO",
                                {154, 26, 318, 13});
    Rotulo(this, gbConsignatario, QStringLiteral("Endereço"), 8, 48);
    DBEdit29 = Campo<TDBEdit>(this, gbConsignatario, "DBEdit29", ds, "ENDERECO_CONSIGNATARIO", {60, 46, 300, 21});
    Rotulo(this, gbConsignatario, QStringLiteral("Cidade"), 8, 72);
    DBEdit30 = Campo<TDBEdit>(this, gbConsignatario, "DBEdit30", ds, "CIDADE_CONSIGNATARIO", {60, 70, 200, 21});
    Rotulo(this, gbConsignatario, QStringLiteral("UF"), 266, 72);
    DBEdit31 = Campo<TDBEdit>(this, gbConsignatario, "DBEdit31", ds, "UF_CONSIGNATARIO", {286, 70, 34, 21});
    Rotulo(this, gbConsignatario, QStringLiteral("CNPJ"), 8, 96);
    DBTextCNPJConsignatario = Texto(this, gbConsignatario, "DBTextCNPJConsignatario", ds, "CPF_CNPJ_CONSIGNATARIO",
                                    {60, 99, 140, 13});
    Rotulo(this, gbConsignatario, QStringLiteral("Inscrição Estadual"), 206, 96);
    DBTextIEConsignatario = Texto(this, gbConsignatario, "DBTextIEConsignatario", ds, "RG_INSC_CONSIGNATARIO",
                                  {306, 99, 120, 13});

    // ---- additional data
    p = tsAdicionais;
    Rotulo(this, p, QStringLiteral("Local de Coleta"), 8, 10);
    DBNumEdit20 = Numero(this, p, "DBNumEdit20", ds, "ID_CIDADE_COLETA", {110, 8, 64, 21}, 0);
    b_Cidade_Coleta = Busca(this, p, "b_Cidade_Coleta", {176, 8, 22, 21});
    lbCidadeColeta = Mostra(this, p, "lbCidadeColeta", {204, 12, 300, 13});
    Rotulo(this, p, QStringLiteral("Local da Entrega"), 8, 36);
    DBNumEdit21 = Numero(this, p, "DBNumEdit21", ds, "ID_CIDADE_ENTREGA", {110, 34, 64, 21}, 0);
    b_Cidade_Entrega = Busca(this, p, "b_Cidade_Entrega", {176, 34, 22, 21});
    lbCidadeEntrega = Mostra(this, p, "lbCidadeEntrega", {204, 38, 300, 13});
    Rotulo(this, p, QStringLiteral("Observações"), 8, 62);
    DBMemo1 = Campo<TDBMemo>(this, p, "DBMemo1", ds, "OBSERVACAO", {8, 80, 600, 80});
    DBMemo1->SetMaxLength(200);
    bObservacaoPadrao = Make<TSpeedButton>(this, p, QStringLiteral("bObservacaoPadrao"), {612, 80, 26, 24});
    bObservacaoPadrao->SetCaption(QStringLiteral("F8"));
    bObservacaoPadrao->SetHint(QStringLiteral("Insere Observação Padrão (F8)"));
    bObservacaoPadrao->SetShowHint(true);
    bCondicoesEspeciais = Make<TSpeedButton>(this, p, QStringLiteral("bCondicoesEspeciais"), {612, 108, 26, 24});
    bCondicoesEspeciais->SetCaption(QStringLiteral("CE"));
    bCondicoesEspeciais->SetHint(QStringLiteral("Condições Especiais de Transpoortes"));
    bCondicoesEspeciais->SetShowHint(true);
    gbSeguradora = Grupo(this, p, "gbSeguradora", QStringLiteral("Seguradora"), {8, 170, 600, 110});
    Rotulo(this, gbSeguradora, QStringLiteral("Nr. RNTRC"), 8, 24);
    DBEdit32 = Campo<TDBEdit>(this, gbSeguradora, "DBEdit32", ds, "NUMERO_RNTRC", {110, 22, 120, 21});
    Rotulo(this, gbSeguradora, QStringLiteral("Seguradora"), 240, 24);
    DBEdit33 = Campo<TDBEdit>(this, gbSeguradora, "DBEdit33", ds, "SEGURADORA", {310, 22, 280, 21});
    Rotulo(this, gbSeguradora, QStringLiteral("Nr. Apólice"), 8, 48);
    DBEdit34 = Campo<TDBEdit>(this, gbSeguradora, "DBEdit34", ds, "NUMERO_APOLICE", {110, 46, 120, 21});
    Rotulo(this, gbSeguradora, QStringLiteral("Averbação"), 240, 48);
    DBEdit35 = Campo<TDBEdit>(this, gbSeguradora, "DBEdit35", ds, "AVERBACAO", {310, 46, 140, 21});
    Rotulo(this, gbSeguradora, QStringLiteral("Responsável Seguro"), 8, 72);
    // The list is opened in FormShow, not here, so the combo has its entries only once the screen
    // has been shown.
    Q_ResponsavelSeguro = ConsultaNomeada(this, "Q_ResponsavelSeguro", kResponsavelSeguro);
    auto* dsResp = Make<TDataSource>(this, QStringLiteral("DS_ResponsavelSeguro"));
    dsResp->SetDataSet(Q_ResponsavelSeguro);
    cbResponsavelSeguro = Campo<TDBLookupComboBox>(this, gbSeguradora, "cbResponsavelSeguro", ds, "RESPONSAVEL_SEGURO",
                                                   {110, 70, 180, 21});
    cbResponsavelSeguro->SetListSource(dsResp);
    cbResponsavelSeguro->SetKeyField(QStringLiteral("Código"));
    cbResponsavelSeguro->SetListField(QStringLiteral("Descrição"));

    // ---- transported goods and notes
    p = tsNota;
    gbMercadoria = Grupo(this, p, "gbMercadoria", QStringLiteral(" Mercadoria Transportada "), {4, 4, 964, 104});
    g = gbMercadoria;
    Rotulo(this, g, QStringLiteral("Natureza da Carga"), 8, 24);
    DBNumEdit9 = Numero(this, g, "DBNumEdit9", ds, "ID_NATUREZA_CARGA", {110, 22, 60, 21}, 0);
    B_NaturezaCarga = Busca(this, g, "B_NaturezaCarga", {172, 22, 22, 21});
    lbNaturezaCarga = Mostra(this, g, "lbNaturezaCarga", {200, 26, 300, 13});
    Rotulo(this, g, QStringLiteral("Quantidade"), 8, 52);
    DBNumEdit23 = Numero(this, g, "DBNumEdit23", ds, "QTDE_VOLUMES", {110, 50, 70, 21}, 0);
    Rotulo(this, g, QStringLiteral("Unidade Medida"), 190, 52);
    Q_UnidadeMedida = ConsultaNomeada(this, "Q_UnidadeMedida", kUnidadeMedida);
    auto* dsUn = Make<TDataSource>(this, QStringLiteral("DS_UnidadeMedida"));
    dsUn->SetDataSet(Q_UnidadeMedida);
    cbUnidadeMedida = Campo<TDBLookupComboBox>(this, g, "cbUnidadeMedida", ds, "UNIDADE_MEDIDA", {280, 50, 100, 21});
    cbUnidadeMedida->SetListSource(dsUn);
    cbUnidadeMedida->SetKeyField(QStringLiteral("Código"));
    cbUnidadeMedida->SetListField(QStringLiteral("Descrição"));
    Rotulo(this, g, QStringLiteral("Espécie"), 390, 52);
    DBEdit25 = Campo<TDBEdit>(this, g, "DBEdit25", ds, "ESPECIE", {440, 50, 100, 21});
    DBEdit25->SetCharCase(ecUpperCase);
    Rotulo(this, g, QStringLiteral("Peso (Kg)"), 8, 78);
    DBNumEdit24 = Numero(this, g, "DBNumEdit24", ds, "PESO_FATURA", {110, 76, 90, 21}, 3);
    Rotulo(this, g, QStringLiteral("M³ / L"), 210, 78);
    DBEdit26 = Campo<TDBEdit>(this, g, "DBEdit26", ds, "M3_LITROS", {252, 76, 90, 21});
    Rotulo(this, g, QStringLiteral("Valor da Mercadoria"), 350, 78);
    DBNumEdit25 = Numero(this, g, "DBNumEdit25", ds, "TOTAL_FATURA", {460, 76, 100, 21}, 2);
    gbNotas = Grupo(this, p, "gbNotas", QStringLiteral("Dados Notas Fiscais Transportadas"), {4, 112, 964, 300});
    Q_FreteCTRCNota = ConsultaNomeada(this, "Q_FreteCTRCNota", kFreteCTRCNota);
    // With cached updates a posted note stays in memory until it is applied. The statements of
    // UpdFreteCTRCNota then do the writing, as the query joins two tables and has computed columns
    // and cannot be written back directly.
    Q_FreteCTRCNota->SetCachedUpdates(true);
    // AbreNotas closes and reopens this query repeatedly, so the formats are set after each
    // opening and not once at construction.
    Q_FreteCTRCNota->AfterOpen = [](TDataSet* ds) {
        Formato(ds, {"BASE_CALCULO_ICMS", "VALOR_ICMS", "BASE_CALCULO_ICMS_ST", "VALOR_ICMS_ST", "VALOR_PRODUTOS",
                     "VALOR_TOTAL_NF"},
                QStringLiteral(",0.00"));
    };
    auto* dsNotas = Make<TDataSource>(this, QStringLiteral("DS_Frete_CTRC_Nota"));
    dsNotas->SetDataSet(Q_FreteCTRCNota);
    DBGridNotas = Make<TDBGrid>(this, gbNotas, QStringLiteral("DBGridNotas"), {8, 18, 910, 272});
    DBGridNotas->SetDataSource(dsNotas);
    // Notes are not typed in the grid. They are added, changed and deleted through the three
    // buttons and their dialog, where the defaults and the check on the model are applied.
    DBGridNotas->SetReadOnly(true);
    // Each entry holds field name, title and width, in the order the columns appear. The first is
    // written as a full tuple because the type of the whole list is deduced from it; the others
    // may then use bare braces.
    for (auto [campo, titulo, largura] : {std::tuple{"NF_PROPRIA_DESCRICAO", "Tipo Nota", 70},
                                          {"CHAVE_ACESSO_NFE", "Chave de Acesso", 280}, {"SERIE", "Série", 40},
                                          {"MODELO_DESCRICAO", "Espécie", 80}, {"NUMERO_DOCUMENTO", "Documento", 70},
                                          {"DATA_EMISSAO", "Data Emissão", 80}, {"VALOR_PRODUTOS", "Total Produtos", 90},
                                          {"VALOR_TOTAL_NF", "Total Nota", 80},
                                          {"CODIGO_NATUREZA_OPERACAO", "CFOP", 50}}) {
        TColumn* c = DBGridNotas->Columns()->Add();
        c->SetFieldName(QString::fromLatin1(campo));
        c->Title()->SetCaption(QString::fromUtf8(titulo));
        c->SetWidth(largura);
    }
    auto botaoNota = [this](const char* nome, const char* caption, const char* hint, int top) {
        auto* b = Make<TSpeedButton>(this, gbNotas, QString::fromLatin1(nome), {922, top, 34, 26});
        b->SetCaption(QString::fromUtf8(caption));
        b->SetHint(QString::fromUtf8(hint));
        b->SetShowHint(true);
        return b;
    };
    B_Adiciona = botaoNota("B_Adiciona", "+", "Inclui Itens Pedido", 18);
    B_Altera = botaoNota("B_Altera", "...", "Altera Itens Pedido", 48);
    B_Exclui = botaoNota("B_Exclui", "-", "Exclui Itens Pedido", 78);
    B_Adiciona->OnClick = Method(this, &TF_Fretes_CTRC_Detalhe::B_AdicionaClick);
    B_Altera->OnClick = Method(this, &TF_Fretes_CTRC_Detalhe::B_AlteraClick);
    B_Exclui->OnClick = Method(this, &TF_Fretes_CTRC_Detalhe::B_ExcluiClick);
    UpdFreteCTRCNota = Make<TUpdateSQL>(this, QStringLiteral("UpdFreteCTRCNota"));
    UpdFreteCTRCNota->InsertSQL().SetText(QString::fromUtf8(kUpdNotaInsert));
    UpdFreteCTRCNota->ModifySQL().SetText(QString::fromUtf8(kUpdNotaModify));
    UpdFreteCTRCNota->DeleteSQL().SetText(QString::fromUtf8(kUpdNotaDelete));
    Q_FreteCTRCNota->SetRequestLive(true);
    Q_FreteCTRCNota->SetUpdateObject(UpdFreteCTRCNota);
    Q_FreteCTRCNota->AfterInsert = Method(this, &TF_Fretes_CTRC_Detalhe::Q_FreteCTRCNotaAfterInsert);
    Q_FreteCTRCNota->BeforePost = Method(this, &TF_Fretes_CTRC_Detalhe::Q_FreteCTRCNotaBeforePost);
    DS_Frete_CTRC_Nota = dsNotas;
    // The note dialog is given the data source of the notes, so it must be created after the query
    // and that source. This form owns it and frees it.
    F_Frete_CTRC_Nota = new TF_Frete_CTRC_Nota(this, dsNotas);

    // These three are only created here. Each is opened by the method that knows its parameters,
    // which closes it first, so no result of an earlier lookup is taken for the current one.
    Q_PrecoFrete = ConsultaNomeada(this, "Q_PrecoFrete", kPrecoFrete);
    Q_NaturezaOperacaoFrete = ConsultaNomeada(this, "Q_NaturezaOperacaoFrete", kNaturezaOperacaoFrete);
    Q_ProdutosTransportados = ConsultaNomeada(this, "Q_ProdutosTransportados", kProdutosTransportados);
    PageControl1->SetActivePage(tsCTRC);
    FirstTabField = DBEdit2;

    // ---- exits, entries and searches
    DBNumEdit6->OnExit = Method(this, &TF_Fretes_CTRC_Detalhe::DBNumEdit6Exit);
    DBNumEdit8->OnExit = Method(this, &TF_Fretes_CTRC_Detalhe::DBNumEdit8Exit);
    DBEdit28->OnExit = Method(this, &TF_Fretes_CTRC_Detalhe::DBEdit28Exit);
    DBEdit3->OnExit = Method(this, &TF_Fretes_CTRC_Detalhe::DBEdit3Exit);
    DBEdit4->OnExit = Method(this, &TF_Fretes_CTRC_Detalhe::DBEdit4Exit);
    // One handler serves both boxes and tells them apart by Sender. FormShow passes the boxes
    // themselves when it calls it directly.
    cbRuralRemetente->OnClick = Method(this, &TF_Fretes_CTRC_Detalhe::RuralClick);
    cbRuralDestinatario->OnClick = Method(this, &TF_Fretes_CTRC_Detalhe::RuralClick);
    DBEdit22->OnExit = Method(this, &TF_Fretes_CTRC_Detalhe::DBEdit22Exit);
    DBEdit9->OnExit = Method(this, &TF_Fretes_CTRC_Detalhe::DBEdit9Exit);
    // The three city boxes share one handler as well; it picks the label to fill from Sender, so a
    // fourth city box would need its own case there.
    for (TWinControl* c : std::initializer_list<TWinControl*>{DBEdit8, DBNumEdit20, DBNumEdit21})
        c->OnExit = Method(this, &TF_Fretes_CTRC_Detalhe::CidadeExit);
    DBNumEdit9->OnExit = Method(this, &TF_Fretes_CTRC_Detalhe::DBNumEdit9Exit);
    DBEdit12->OnExit = Method(this, &TF_Fretes_CTRC_Detalhe::DBEdit12Exit);
    DBEdit7->OnExit = Method(this, &TF_Fretes_CTRC_Detalhe::DBEdit7Exit);
    DBDateEdit1->OnExit = Method(this, &TF_Fretes_CTRC_Detalhe::DBDateEdit1Exit);
    DBNumEdit7->OnEnter = Method(this, &TF_Fretes_CTRC_Detalhe::DBNumEdit7Enter);
    DBNumEdit7->OnExit = Method(this, &TF_Fretes_CTRC_Detalhe::DBNumEdit7Exit);
    DBNumEdit11->OnEnter = Method(this, &TF_Fretes_CTRC_Detalhe::DBNumEdit11Enter);
    // Leaving any of the five amounts that make up the freight recomputes base and total, so the
    // two follow the amounts without a button.
    auto total = [this](TObject*) { Calcula_Total(); };
    for (TDBNumEdit* e : {DBNumEdit11, DBNumEdit12, DBNumEdit13, DBNumEdit14, DBNumEdit19}) e->OnExit = total;
    // Entering the base or the total recomputes both. A figure typed over either of them therefore
    // holds only until the next recalculation.
    DBNumEdit17->OnEnter = total;
    DBNumEdit18->OnEnter = total;
    DBNumEdit16->OnExit = Method(this, &TF_Fretes_CTRC_Detalhe::DBNumEdit16Exit);
    DBEdit23->OnExit = Method(this, &TF_Fretes_CTRC_Detalhe::DBEdit23Exit);
    bObservacaoPadrao->OnClick = [this](TObject*) { ObservacaoPadrao(); };
    bCondicoesEspeciais->OnClick = [this](TObject*) { CondicoesEspeciais(); };
    DBMemo1->OnKeyDown = [this](TObject*, Word& Key, TShiftState) {
        if (Key == VK_F3) ObservacaoPadrao();
    };
    // F8 anywhere inserts the standard remark; F3 in a field is its search.
    SetKeyPreview(true);
    OnKeyDown = [this](TObject*, Word& Key, TShiftState) {
        if (Key == VK_F8) ObservacaoPadrao();
    };

    // The lambdas below take their own copy of this text, since the local variable is gone by the
    // time a button is pressed.
    const QString entidades = QString::fromUtf8(kSQLPesquisaEntidade);
    b_Entidade_Remetente->OnClick = [this, entidades](TObject*) {
        Pesquisa2(DBNumEdit6, entidades, 1, 2, &TF_Fretes_CTRC_Detalhe::DBNumEdit6Exit);
    };
    b_Entidade_Destinatario->OnClick = [this, entidades](TObject*) {
        Pesquisa2(DBNumEdit8, entidades, 1, 2, &TF_Fretes_CTRC_Detalhe::DBNumEdit8Exit);
    };
    b_entidadeConsignatario->OnClick = [this, entidades](TObject*) {
        Pesquisa2(DBEdit28, entidades, 1, 2, &TF_Fretes_CTRC_Detalhe::DBEdit28Exit);
    };
    B_PropriedadeRemet->OnClick = Method(this, &TF_Fretes_CTRC_Detalhe::EscolhePropriedade);
    B_PropriedadeDest->OnClick = Method(this, &TF_Fretes_CTRC_Detalhe::EscolhePropriedade);
    for (auto [botao, campo] : {std::pair<TSpeedButton*, TWinControl*>{b_Cidade_Veiculo, DBEdit8},
                                {b_Cidade_Coleta, DBNumEdit20}, {b_Cidade_Entrega, DBNumEdit21}}) {
        // The plain pointer is needed because a name from a structured binding cannot be captured
        // by a lambda before C++20. It also fixes, per button, which box receives the city.
        TWinControl* c = campo;
        botao->OnClick = [this, c](TObject*) {
            Pesquisa2(c, QString::fromUtf8(kPesqCidade), 1, 2, &TF_Fretes_CTRC_Detalhe::CidadeExit);
        };
    }
    B_NaturezaCarga->OnClick = [this](TObject*) {
        Pesquisa2(DBNumEdit9, QString::fromUtf8(kSQLPesquisaNatureza), 1, 2, &TF_Fretes_CTRC_Detalhe::DBNumEdit9Exit);
    };
    b_veiculo->OnClick = [this](TObject*) {
        Pesquisa2(DBEdit22, QString::fromUtf8(kPesqVeiculo), 2, 3, &TF_Fretes_CTRC_Detalhe::DBEdit22Exit);
    };
    b_Motorista->OnClick = [this](TObject*) {
        Pesquisa2(DBEdit12, QString::fromUtf8(kPesqMotorista), 1, 2, &TF_Fretes_CTRC_Detalhe::DBEdit12Exit);
    };
    SpeedButton6->OnClick = [this](TObject*) { Pesquisa2(DBEdit13, QString::fromUtf8(kPesqViagem), 1, 1, nullptr); };
    B_Cidade_Destino->OnClick = [this](TObject*) {
        // The company is read at the click and not at construction, so the list follows a company
        // chosen later. The number is written without decimals or exponent, 3 as "3", because it
        // goes straight into the SQL text; without a register it is 0.
        TF_Fretes_CTRC* r = Registro();
        const double empresa = r ? r->EmpresaEscolhida() : 0;
        Pesquisa2(DBNumEdit7, QString::fromUtf8(kPesqPreco).arg(empresa, 0, 'f', 0), 1, 2,
                  &TF_Fretes_CTRC_Detalhe::DBNumEdit7Exit);
    };
    // Does not go through Pesquisa2. The exit runs even after a cancelled search, so the box for
    // the reduction is set again from whatever code the row now holds.
    bPesquisaSituacao->OnClick = [this](TObject*) {
        const Variant v = F_PesquisaGlobal2->Open(QString::fromUtf8(kPesqSituacao), 2, 1, 1, pgWordSearch);
        if (!VarIsNull(v)) {
            if (Row()->State() == dsBrowse) Row()->Edit();
            Row()->FieldByName(QStringLiteral("SITUACAO_TRIBUTACAO_ICMS"))->SetValue(v);
        }
        DBEdit23Exit(DBEdit23);
    };
    b_buscaCFOP->OnClick = [this](TObject*) { Pesquisa2(DBEdit24, QString::fromUtf8(kPesqCFOP), 2, 1, nullptr); };
    // The older search: carrier and plate state, the word bound to :wordsearch.
    auto antiga = [this](TWinControl* campo, const QString& sql, int resultado) -> Variant {
        Foca(campo);
        // The query belongs to the shared search screen, so its previous text is still in it. It
        // is closed before the text is replaced, and result column and word search are set on each
        // use because another caller may have left other values.
        TQuery* q = F_PesquisaGlobal->Query;
        q->Close();
        q->SQL().SetText(sql);
        F_PesquisaGlobal->ResultField = resultado;
        F_PesquisaGlobal->WordSearch = true;
        return F_PesquisaGlobal->Open();
    };
    b_transportadora->OnClick = [this, antiga](TObject*) {
        const Variant v = antiga(DBEdit7, QStringLiteral("SELECT /*PRG#CTRC*/ RAZAO_SOCIAL \"Razão Social\", "
                                                         "SEQUENCIAL_TRANSPORTADORA \"Código\" FROM KALDO_VEN.TRANSPORTADORA "
                                                         "WHERE RAZAO_SOCIAL LIKE :wordsearch ESCAPE ''"),
                                 2);
        // A cancelled search returns null and must leave the row alone: without this line the bill
        // would go into edit and lose its carrier.
        if (VarIsNull(v)) return;
        if (Row()->State() == dsBrowse) Row()->Edit();
        Row()->FieldByName(QStringLiteral("TRANSPORTADORA"))->SetValue(v);
        DBEdit7Exit(DBEdit7);
    };
    SpeedButton3->OnClick = [this, antiga](TObject*) {
        const Variant v = antiga(DBEdit9, QStringLiteral("SELECT /*PRG#CTRC*/ UF \"UF\", NOME \"Estado\" "
                                                         "FROM KALDO_MAT.ESTADO WHERE NOME LIKE :wordsearch ESCAPE ''"),
                                 1);
        // No exit handler follows the write below. The state was picked from the same table that
        // DBEdit9Exit would check it against.
        if (VarIsNull(v)) return;
        if (Row()->State() == dsBrowse) Row()->Edit();
        Row()->FieldByName(QStringLiteral("UF_PLACA_V"))->SetValue(v);
    };
    F3(DBNumEdit6, b_Entidade_Remetente);
    F3(DBNumEdit8, b_Entidade_Destinatario);
    F3(DBEdit28, b_entidadeConsignatario);
    F3(DBEdit3, B_PropriedadeRemet);
    F3(DBEdit4, B_PropriedadeDest);
    F3(DBEdit8, b_Cidade_Veiculo);
    F3(DBNumEdit20, b_Cidade_Coleta);
    F3(DBNumEdit21, b_Cidade_Entrega);
    F3(DBNumEdit9, B_NaturezaCarga);
    F3(DBEdit22, b_veiculo);
    F3(DBEdit12, b_Motorista);
    F3(DBEdit7, b_transportadora);
    F3(DBEdit9, SpeedButton3);
    F3(DBNumEdit7, B_Cidade_Destino);
    F3(DBEdit23, bPesquisaSituacao);
    F3(DBEdit24, b_buscaCFOP);

    OnShow = Method(this, &TF_Fretes_CTRC_Detalhe::FormShow);
}

TF_Fretes_CTRC_Detalhe::~TF_Fretes_CTRC_Detalhe() {
    if (F_Fretes_CTRC_Detalhe == this) F_Fretes_CTRC_Detalhe = nullptr;
}

// ---------------------------------------------------------------- transported notes

void TF_Fretes_CTRC_Detalhe::AbreNotas() {
    // Parameters are changed with the query closed, and the new opening reads the notes of the
    // bill on the current row. Without a row the key is null and the list is empty. It runs when
    // the screen opens and after each note dialog, so the grid shows what is stored and not what
    // the dialog left in memory.
    Q_FreteCTRCNota->Close();
    Q_FreteCTRCNota->ParamByName(QStringLiteral("ID_FRETE_CTRC"))
        .SetValue(Row() ? Row()->FieldByName(QStringLiteral("ID_FRETE_CTRC"))->Value() : Variant());
    Q_FreteCTRCNota->Open();
}

void TF_Fretes_CTRC_Detalhe::B_AdicionaClick(TObject*) {
    // The bill is saved (with its checks) before its first note.
    if (Row()->State() == dsInsert || Row()->State() == dsEdit) {
        // The note refers to the bill by its key, so the bill is written first. If a check aborts
        // inside Grava, the note dialog is not reached. Edit puts the row back into editing
        // afterwards, so the user can go on with the bill where it was left.
        Grava();
        Row()->Edit();
    }
    F_Frete_CTRC_Nota->NovoRegistro(Q_FreteCTRCNota);
    AbreNotas();
}

void TF_Fretes_CTRC_Detalhe::B_AlteraClick(TObject*) {
    // The reopening that follows happens whether the dialog was confirmed or cancelled, and so
    // drops any change to the list that was not stored.
    F_Frete_CTRC_Nota->AlteraRegistro(Q_FreteCTRCNota);
    AbreNotas();
}

void TF_Fretes_CTRC_Detalhe::B_ExcluiClick(TObject*) {
    F_Frete_CTRC_Nota->ExcluiRegistro(Q_FreteCTRCNota);
    AbreNotas();
}

// Runs for each new note and starts it as model 55 and as an own note. The key comes from a
// sequence and the bill's key from the current row, so a note cannot be started without a bill
// behind it. The user may change model and origin; Q_FreteCTRCNotaBeforePost then has the last
// word.
void TF_Fretes_CTRC_Detalhe::Q_FreteCTRCNotaAfterInsert(TDataSet* DataSet) {
    DataSet->FieldByName(QStringLiteral("MODELO_NF"))->SetAsString(QStringLiteral("55"));
    DataSet->FieldByName(QStringLiteral("NOTA_FISCAL_PROPRIA"))->SetAsFloat(1);
    DataSet->FieldByName(QStringLiteral("ID_FRETE_CTRC_NOTA"))
        ->SetAsFloat(ProximoSequencial(QStringLiteral("KALDO_PEC.SQ_FRETE_CTRC_NOTA")));
    DataSet->FieldByName(QStringLiteral("ID_FRETE_CTRC"))->SetValue(Row()->FieldByName(QStringLiteral("ID_FRETE_CTRC"))->Value());
}

// Applies two rules before a note is posted. A note of model 1A is always marked as a third
// party's, whatever was chosen. Then all notes of a bill must have one model: if the first stored
// note is 55 and this one is 1A, a message appears and the post is abandoned. Looking at the first
// stored note is enough, because the rule itself keeps the others equal to it.
void TF_Fretes_CTRC_Detalhe::Q_FreteCTRCNotaBeforePost(TDataSet* DataSet) {
    TField* modelo = DataSet->FieldByName(QStringLiteral("MODELO_NF"));
    if (modelo->AsString() == QLatin1String("1A")) DataSet->FieldByName(QStringLiteral("NOTA_FISCAL_PROPRIA"))->SetAsFloat(0);
    auto q = Le(kNotasGravadas, "ID", DataSet->FieldByName(QStringLiteral("ID_FRETE_CTRC"))->Value());
    if (!q->IsEmpty() && q->FieldByName(QStringLiteral("MODELO_NF"))->AsString() != modelo->AsString()) {
        MessageDlg(QStringLiteral("Não é possível inserir a nota com a espécie informada, pois já existe(m) nota(s) "
                                  "cadastras com a espécie ") +
                       q->FieldByName(QStringLiteral("MODELO_DESCRICAO"))->AsString() +
                       QStringLiteral("!\r\nSomente é possível inserir notas com a mesma espécie."),
                   mtError, TMsgDlgButtons() << mbOK);
        // Abort raises an exception that shows no message of its own. It stops the post, and the
        // user sees just the dialog above.
        Abort();
    }
}

// Prefers the register that owns this editor and falls back on the global one. The result may be
// null, so callers test it and go on with a default or leave.
TF_Fretes_CTRC* TF_Fretes_CTRC_Detalhe::Registro() const {
    if (auto* r = dynamic_cast<TF_Fretes_CTRC*>(Owner())) return r;
    return F_Fretes_CTRC;
}

// The row being edited is the current one of the base class's MainTable. It is null when no table
// has been assigned; most handlers use it without a test because they run only with a bill open.
TDataSet* TF_Fretes_CTRC_Detalhe::Row() const { return MainTable; }

bool TF_Fretes_CTRC_Detalhe::Inserindo() const { return MainTable && MainTable->State() == dsInsert; }

// Common path of the search buttons. resultado is the position, from 1, of the column whose value
// comes back; for the list of properties it is 4, the "Id". The value is written to the field the
// box is bound to, so the box must be a data-aware control. Then saida, if given, does what
// leaving the box would do, such as filling names and addresses; trip and operation code pass
// none.
void TF_Fretes_CTRC_Detalhe::Pesquisa2(TWinControl* campo, const QString& sql, int resultado, int coluna,
                                       void (TF_Fretes_CTRC_Detalhe::*saida)(TObject*)) {
    if (!F_PesquisaGlobal2) return;
    const Variant v = F_PesquisaGlobal2->Open(sql, resultado, coluna, 1, pgWordSearch);
    // Null means that nothing was chosen. Returning before the focus moves and before Edit keeps a
    // cancelled search without any effect on the bill.
    if (VarIsNull(v)) return;
    Foca(campo);
    auto* dc = dynamic_cast<FieldDataControl*>(campo);
    if (!dc || !dc->Field()) return;
    // Edit is called only from browsing, since a row that is being inserted or edited already
    // accepts values. The same test stands before the writes in the other handlers, which may run
    // on a bill that was only opened for viewing.
    if (Row()->State() == dsBrowse) Row()->Edit();
    dc->Field()->SetValue(v);
    if (saida) (this->*saida)(campo);
}

// ---------------------------------------------------------------- opening

void TF_Fretes_CTRC_Detalhe::FormShow(TObject* Sender) {
    // The base class prepares the form first; what follows relies on the row it leaves behind and
    // stops if there is none.
    TF_DetailGrid2::FormShow(Sender);
    TDataSet* r = Row();
    if (!r) return;
    // The edits' decimals: money with 2, the goods' weight with 3.
    Formato(r, {"VALOR_SUBTOTAL", "VALOR_SEC_CAT", "VALOR_DESPESAS", "VALOR_PEDAGIO", "VALOR_OUTROS", "BASE_CALCULO",
                "ALIQUOTA", "VALOR_ICMS", "ALIQUOTA_REDUCAO", "TOTAL_FATURA"},
            QStringLiteral(",0.00"));
    Formato(r, {"PESO_FATURA"}, QStringLiteral(",0.000"));
    AbreNotas();
    Q_UnidadeMedida->Close();
    Q_UnidadeMedida->Open();
    Q_ResponsavelSeguro->Close();
    Q_ResponsavelSeguro->Open();
    // Tells DBNumEdit7Exit that the price is only being read back. While it is true, the toll
    // saved with the bill is kept and not replaced by the toll of the price list. DBNumEdit7Exit
    // itself sets it to false when it completes or finds no price.
    InicForm = true;
    Valor_Frete = 0;
    // The cargo nature as opened. DBNumEdit9Exit compares against it, so viewing a bill without
    // changing the nature does not look up the operation code again.
    v_old_natureza_carga = r->FieldByName(QStringLiteral("ID_NATUREZA_CARGA"))->AsFloat();
    PageControl1->SetActivePage(tsCTRC);
    // These three keys are remembered before any exit is replayed. The exits compare with them and
    // leave the stored address alone while the key is unchanged; taking them later would defeat
    // the comparison.
    destinatarioLido_ = r->FieldByName(QStringLiteral("ID_ENTIDADE_DESTINATARIO"))->Value();
    consignatarioLido_ = r->FieldByName(QStringLiteral("ID_ENTIDADE_CONSIGNATARIO"))->Value();
    propriedadeDestLida_ = r->FieldByName(QStringLiteral("ID_PROPRIEDADE_DESTINATARIO"))->Value();
    TF_Fretes_CTRC* reg = Registro();
    if (Inserindo()) {
        // The number is drawn when the screen opens and not when the bill is saved, so that notes
        // can refer to it. An insert that is given up leaves a gap in the sequence.
        r->FieldByName(QStringLiteral("ID_FRETE_CTRC"))->SetAsFloat(ProximoSequencial(QStringLiteral("KALDO_PEC.SQ_FRETE_CTRC")));
        TParametrosNumeracao np;
        if (reg) {
            np.Empresa = reg->EmpresaEscolhida();
            np.ControlaCtrcEmpresa = static_cast<int>(reg->Parametro("CONTROLA_CTRC_EMPRESA"));
            np.UtilizaCte = static_cast<int>(reg->Parametro("UTILIZA_CTE"));
            np.Ambiente = static_cast<int>(reg->Parametro("IDENTIFICACAO_AMBIENTE_CTE"));
            // The series is read only when the parameters are open and have a row; otherwise it
            // keeps the default of the structure. The numeric parameters need no such test, as
            // Parametro gives 0 for a missing row.
            if (reg->Q_Parametros->Active() && !reg->Q_Parametros->IsEmpty())
                np.SerieCte = reg->Q_Parametros->FieldByName(QStringLiteral("SERIE_CTE"))->AsString();
        }
        // Number and series are worked out from the same set of parameters, so they belong
        // together. A change to np between the two calls could pair a number with the wrong
        // series.
        r->FieldByName(QStringLiteral("NUMERO_CTRC"))->SetAsFloat(NumeroNovoCTRC(np));
        r->FieldByName(QStringLiteral("SERIE"))->SetAsString(SerieNovoCTRC(np));
        // A date-time counts whole days with the time as the fraction, so rounding down keeps the
        // date alone: 45000.75, which is 18:00 on day 45000, becomes 45000.
        r->FieldByName(QStringLiteral("DATA_EMISSAO"))->SetAsDateTime(std::floor(Now()));
        // The mask is set for new bills. It takes letters, a space, a digit, one letter or digit
        // and two more digits, which fits plates of both the older and the newer pattern. The 0
        // after the semicolon keeps the space out of the stored value.
        DBEdit11->SetEditMask(QStringLiteral("lll 9a99;0; "));
        // A new bill starts as "Pago" and "Sebo", the texts that rgFrete and rgTipoFrete give to 0
        // and 3. Choosing a price replaces the second.
        r->FieldByName(QStringLiteral("QUEMPAGA"))->SetAsFloat(0);
        r->FieldByName(QStringLiteral("TIPO_PRECO"))->SetAsFloat(3);
    } else {
        // Each field not 0 (an empty one counts as not 0) replays its exit.
        auto naoZero = [r](const char* c) {
            TField* f = r->FieldByName(QString::fromLatin1(c));
            return f->IsNull() || f->AsFloat() != 0;
        };
        if (naoZero("ID_ENTIDADE_REMETENTE")) DBNumEdit6Exit(DBNumEdit6);
        if (naoZero("ID_ENTIDADE_DESTINATARIO")) DBNumEdit8Exit(DBNumEdit8);
        if (naoZero("ID_NATUREZA_CARGA")) DBNumEdit9Exit(DBNumEdit9);
        if (naoZero("ID_CIDADE_PLACA")) CidadeExit(DBEdit8);
        if (naoZero("ID_PRECO_FRETE")) DBNumEdit7Exit(DBNumEdit7);
        if (naoZero("ID_CIDADE_COLETA")) CidadeExit(DBNumEdit20);
        if (naoZero("ID_CIDADE_ENTREGA")) CidadeExit(DBNumEdit21);
        // The property lookups must run after those of the entities. Both fill the same captions,
        // and for a rural property its own address, city, state and registration are to remain on
        // the screen.
        if (r->FieldByName(QStringLiteral("PROPRIEDADE_RURAL_REMETENTE"))->AsFloat() == 1) DBEdit3Exit(DBEdit3);
        if (r->FieldByName(QStringLiteral("PROPRIEDADE_RURAL_DESTINATARIO"))->AsFloat() == 1) DBEdit4Exit(DBEdit4);
    }
    // Called for new bills too, so that the property boxes start hidden when their check box is
    // not marked.
    RuralClick(cbRuralRemetente);
    RuralClick(cbRuralDestinatario);
    // "Aliquota Red" follows the stored tax situation from the start, not only once it is left.
    DBEdit23Exit(DBEdit23);
    // Without a vehicle code the plate, brand and state are typed by hand, so their boxes start
    // open. With a code they start locked, as after a successful lookup.
    HabilitaBotoesVeiculo(r->FieldByName(QStringLiteral("CODIGO_VEICULO"))->IsNull());
    const bool livre = r->FieldByName(QStringLiteral("LIBERADO"))->AsFloat() != 1;
    // A released bill is closed to changes. The first two pages are disabled as a whole, but on
    // the third only the goods and the three buttons are, so the grid of notes can still be
    // scrolled.
    for (TWinControl* c : std::initializer_list<TWinControl*>{tsCTRC, tsAdicionais, gbMercadoria}) c->SetEnabled(livre);
    for (TSpeedButton* b : {B_Adiciona, B_Altera, B_Exclui}) b->SetEnabled(livre);
}

// ---------------------------------------------------------------- parties

void TF_Fretes_CTRC_Detalhe::DBNumEdit6Exit(TObject*) {
    // Fills captions and writes nothing to the row, so the sender is shown as it is registered
    // today. An unknown or empty key blanks them all, including the state, after which
    // Frete_Natureza_Operacao reports the sender's state as missing.
    auto q = Le(kEntidade, "ID", Row()->FieldByName(QStringLiteral("ID_ENTIDADE_REMETENTE"))->Value());
    auto s = [q = q.get()](const char* c) { return q->FieldByName(QString::fromLatin1(c))->AsString(); };
    lbNomeRemetente->SetCaption(s("NOME"));
    lbEnderecoRemetente->SetCaption(Endereco(q.get()));
    lbCidadeRemetente->SetCaption(s("CIDADE"));
    lbUFRemetente->SetCaption(s("UF"));
    lbCNPJRemetente->SetCaption(s("CPF_CNPJ"));
    lbIERemetente->SetCaption(s("RG_INSCRICAO"));
}

// Shows the recipient and, when needed, copies its address into the bill. For example, a bill
// opened with entity 12 and an address corrected by hand keeps that address when the exit is
// replayed; entering 15 copies the address of 15. Name, CNPJ and state registration are captions
// and are refreshed on each call.
void TF_Fretes_CTRC_Detalhe::DBNumEdit8Exit(TObject*) {
    TDataSet* r = Row();
    TField* id = r->FieldByName(QStringLiteral("ID_ENTIDADE_DESTINATARIO"));
    auto q = Le(kEntidade, "ID", id->Value());
    auto s = [q = q.get()](const char* c) { return q->FieldByName(QString::fromLatin1(c))->AsString(); };
    lbNomeDestinatario->SetCaption(s("NOME"));
    if (Inserindo() || !MesmoValor(id->Value(), destinatarioLido_)) {
        if (r->State() == dsBrowse) r->Edit();
        r->FieldByName(QStringLiteral("ENDERECO_DESTINATARIO"))->SetAsString(Endereco(q.get()));
        r->FieldByName(QStringLiteral("CIDADE_DESTINATARIO"))->SetAsString(s("CIDADE"));
        r->FieldByName(QStringLiteral("UF_DESTINATARIO"))->SetAsString(s("UF"));
    }
    lbCNPJDestinatario->SetCaption(s("CPF_CNPJ"));
    lbIEDestinatario->SetCaption(s("RG_INSCRICAO"));
    // Only an entity of type "E" may have its address, city and state typed over on the bill. For
    // the other types, and for an unknown entity, the three boxes are read-only.
    const bool editavel = s("TIPO_ENTIDADE") == QLatin1String("E");
    for (TDBEdit* e : {DBEdit14, DBEdit15, DBEdit16}) e->SetReadOnly(!editavel);
}

// The consignee is held in the row in full, so this exit puts the row into edit even when nothing
// differs. Name, CNPJ and registration are copied on each exit; address, city and state only on a
// new bill or when the key differs from the one opened, so that corrections typed there are kept.
void TF_Fretes_CTRC_Detalhe::DBEdit28Exit(TObject*) {
    TDataSet* r = Row();
    TField* id = r->FieldByName(QStringLiteral("ID_ENTIDADE_CONSIGNATARIO"));
    auto q = Le(kEntidade, "ID", id->Value());
    auto s = [q = q.get()](const char* c) { return q->FieldByName(QString::fromLatin1(c))->AsString(); };
    if (r->State() == dsBrowse) r->Edit();
    r->FieldByName(QStringLiteral("NOME_CONSIGNATARIO"))->SetAsString(s("NOME"));
    if (Inserindo() || !MesmoValor(id->Value(), consignatarioLido_)) {
        r->FieldByName(QStringLiteral("ENDERECO_CONSIGNATARIO"))->SetAsString(Endereco(q.get()));
        r->FieldByName(QStringLiteral("CIDADE_CONSIGNATARIO"))->SetAsString(s("CIDADE"));
        r->FieldByName(QStringLiteral("UF_CONSIGNATARIO"))->SetAsString(s("UF"));
    }
    r->FieldByName(QStringLiteral("CPF_CNPJ_CONSIGNATARIO"))->SetAsString(s("CPF_CNPJ"));
    r->FieldByName(QStringLiteral("RG_INSC_CONSIGNATARIO"))->SetAsString(s("RG_INSCRICAO"));
}

// Shows or hides the property box and its button for one side. A Sender other than
// cbRuralRemetente is taken as the recipient's side. The state is read from the row and not from
// the check box, so it gives the right result also when FormShow calls it before any click.
void TF_Fretes_CTRC_Detalhe::RuralClick(TObject* Sender) {
    const bool remetente = Sender == cbRuralRemetente;
    const char* flag = remetente ? "PROPRIEDADE_RURAL_REMETENTE" : "PROPRIEDADE_RURAL_DESTINATARIO";
    const char* campo = remetente ? "ID_PROPRIEDADE_REMETENTE" : "ID_PROPRIEDADE_DESTINATARIO";
    TDataSet* r = Row();
    const bool marcado = r->FieldByName(QString::fromLatin1(flag))->AsFloat() == 1;
    (remetente ? DBEdit3 : DBEdit4)->SetVisible(marcado);
    (remetente ? B_PropriedadeRemet : B_PropriedadeDest)->SetVisible(marcado);
    // Removing the mark also clears the property, because a key left in a hidden box would be
    // saved unseen. The test for null keeps an untouched bill from being put into edit just by
    // being opened.
    if (!marcado && !r->FieldByName(QString::fromLatin1(campo))->IsNull()) {
        if (r->State() == dsBrowse) r->Edit();
        r->FieldByName(QString::fromLatin1(campo))->Clear();
    }
}

// Offers only the properties of the entity entered on that side. An empty entity reads as 0, so
// the entity should be chosen first. The chosen key then goes through the property exit of the
// same side.
void TF_Fretes_CTRC_Detalhe::EscolhePropriedade(TObject* Sender) {
    const bool remetente = Sender == B_PropriedadeRemet;
    const double entidade =
        Row()->FieldByName(remetente ? QStringLiteral("ID_ENTIDADE_REMETENTE") : QStringLiteral("ID_ENTIDADE_DESTINATARIO"))
            ->AsFloat();
    Pesquisa2(remetente ? DBEdit3 : DBEdit4, QString::fromUtf8(kPesqPropriedade).arg(entidade, 0, 'f', 0), 4, 1,
              remetente ? &TF_Fretes_CTRC_Detalhe::DBEdit3Exit : &TF_Fretes_CTRC_Detalhe::DBEdit4Exit);
}

void TF_Fretes_CTRC_Detalhe::DBEdit3Exit(TObject*) {
    TF_Fretes_CTRC* reg = Registro();
    if (!reg) return;
    // This query belongs to the register and is shared by both sides, so its result must be used
    // before the next lookup rebinds it. If the property is not found, the method leaves with the
    // captions of the entity still in place.
    TQuery* q = reg->Q_PropriedadeRural;
    q->Close();
    q->ParamByName(QStringLiteral("Propriedade")).SetValue(Row()->FieldByName(QStringLiteral("ID_PROPRIEDADE_REMETENTE"))->Value());
    q->Open();
    if (q->IsEmpty()) return;
    auto s = [q](const char* c) { return q->FieldByName(QString::fromLatin1(c))->AsString(); };
    lbEnderecoRemetente->SetCaption(s("Propriedade"));
    lbCidadeRemetente->SetCaption(s("Cidade"));
    lbUFRemetente->SetCaption(s("UF"));
    lbCNPJRemetente->SetCaption(s("CPF"));
    lbIERemetente->SetCaption(s("Inscricao"));
}

// The recipient's counterpart of DBEdit3Exit. Here address, city and state are fields of the bill,
// so they are replaced only on a new bill or when the property differs from the one opened. The
// two registration captions follow the property each time it is found.
void TF_Fretes_CTRC_Detalhe::DBEdit4Exit(TObject*) {
    TF_Fretes_CTRC* reg = Registro();
    if (!reg) return;
    TDataSet* r = Row();
    TField* id = r->FieldByName(QStringLiteral("ID_PROPRIEDADE_DESTINATARIO"));
    TQuery* q = reg->Q_PropriedadeRural;
    q->Close();
    q->ParamByName(QStringLiteral("Propriedade")).SetValue(id->Value());
    q->Open();
    if (q->IsEmpty()) return;
    auto s = [q](const char* c) { return q->FieldByName(QString::fromLatin1(c))->AsString(); };
    if (Inserindo() || !MesmoValor(id->Value(), propriedadeDestLida_)) {
        if (r->State() == dsBrowse) r->Edit();
        r->FieldByName(QStringLiteral("ENDERECO_DESTINATARIO"))->SetAsString(s("Propriedade"));
        r->FieldByName(QStringLiteral("CIDADE_DESTINATARIO"))->SetAsString(s("Cidade"));
        r->FieldByName(QStringLiteral("UF_DESTINATARIO"))->SetAsString(s("UF"));
    }
    lbCNPJDestinatario->SetCaption(s("CPF"));
    lbIEDestinatario->SetCaption(s("Inscricao"));
}

// Reads the caption, not a field, as the bill row is not given the sender's state. The answer is
// that of the last lookup, entity or rural property, and needs DBNumEdit6Exit or DBEdit3Exit to
// have run; before that it is the dash.
QString TF_Fretes_CTRC_Detalhe::UFRemetente() const { return lbUFRemetente->Caption(); }

// ---------------------------------------------------------------- vehicle and route

void TF_Fretes_CTRC_Detalhe::HabilitaBotoesVeiculo(bool habilita) {
    // The four boxes are open when the user describes a vehicle that has no code, and locked when
    // the data come from the vehicle register, so that the two cannot disagree.
    for (TDBEdit* e : {DBEdit10, DBEdit11, DBEdit9, DBEdit17}) Trava(e, habilita);
    SpeedButton3->SetEnabled(habilita);
    // The city of the plate is opened here but not locked in the other case. The vehicle lookup
    // brings no city, so the user must be able to enter it for a registered vehicle as well.
    if (habilita) {
        Trava(DBEdit8, true);
        b_Cidade_Veiculo->SetEnabled(true);
    }
}

// Validates the vehicle code and copies the vehicle's data into the bill. An empty code is allowed
// and opens the boxes for typing. An unknown one gives a message and returns to the box, also with
// the boxes open. Only a code that is found ends with the boxes locked.
void TF_Fretes_CTRC_Detalhe::DBEdit22Exit(TObject*) {
    TDataSet* r = Row();
    TField* codigo = r->FieldByName(QStringLiteral("CODIGO_VEICULO"));
    if (codigo->IsNull()) {
        HabilitaBotoesVeiculo(true);
        return;
    }
    auto d = Le(kVeiculo, "ID", codigo->AsFloat());
    const QString descricao = d->FieldByName(QStringLiteral("DESCRICAO"))->AsString();
    if (descricao.isEmpty()) {
        MessageDlg(QStringLiteral("O veículo informado não existe cadastrado no módulo patrimonial!"), mtError,
                   TMsgDlgButtons() << mbOK);
        Foca(DBEdit22);
        HabilitaBotoesVeiculo(true);
        return;
    }
    if (r->State() == dsBrowse) r->Edit();
    r->FieldByName(QStringLiteral("DESCRICAO_VEICULO"))->SetAsString(descricao);
    // The focus goes to the city, the one item of the vehicle that the lookup cannot fill.
    Foca(DBEdit8);
    // A second lookup is used because the description comes from a function and these values from
    // the tables. They are copied into the row, so later changes to the vehicle do not alter a
    // bill until this exit runs again for it.
    auto m = Le(kVeiculoMarca, "ID", codigo->AsFloat());
    if (!m->IsEmpty()) {
        r->FieldByName(QStringLiteral("MARCA_VEICULO"))->SetAsString(m->FieldByName(QStringLiteral("MARCA"))->AsString());
        r->FieldByName(QStringLiteral("PLACA"))->SetAsString(m->FieldByName(QStringLiteral("NUMERO_PLACA"))->AsString());
        r->FieldByName(QStringLiteral("UF_PLACA_V"))->SetAsString(m->FieldByName(QStringLiteral("UF_PLACA"))->AsString());
        r->FieldByName(QStringLiteral("PLACA_CARRETA"))->SetAsString(m->FieldByName(QStringLiteral("PLACA_CARRETA"))->AsString());
    }
    HabilitaBotoesVeiculo(false);
}

// An empty state is accepted; one that is filled must exist in the table of states. Otherwise the
// user is sent back to the box, and Abort stops whatever was about to follow the exit.
void TF_Fretes_CTRC_Detalhe::DBEdit9Exit(TObject*) {
    const QString uf = Row()->FieldByName(QStringLiteral("UF_PLACA_V"))->AsString();
    if (uf.isEmpty()) return;
    if (!Le(kEstado, "UF", uf)->IsEmpty()) return;
    MessageDlg(QStringLiteral("Unidade de Federação não localizada! Verifique se foi informada corretamente."),
               mtInformation, TMsgDlgButtons() << mbOK);
    Foca(DBEdit9);
    Abort();
}

void TF_Fretes_CTRC_Detalhe::CidadeExit(TObject* Sender) {
    auto* dc = dynamic_cast<FieldDataControl*>(Sender);
    if (!dc || !dc->Field()) return;
    // The label is chosen by the box that sent the event; any control other than the plate and
    // collection boxes is taken as the delivery city. The text reads "city - state", and an
    // unknown code leaves it empty.
    TLabel* rotulo = Sender == DBEdit8 ? lbCidadePlaca : Sender == DBNumEdit20 ? lbCidadeColeta : lbCidadeEntrega;
    if (Sender == DBEdit8 && dc->Field()->IsNull()) return;
    auto q = Le(kCidade, "ID", dc->Field()->Value());
    rotulo->SetCaption(q->IsEmpty() ? QString()
                                    : q->FieldByName(QStringLiteral("DESCRICAO"))->AsString() + QStringLiteral(" - ") +
                                          q->FieldByName(QStringLiteral("UF"))->AsString());
}

void TF_Fretes_CTRC_Detalhe::DBNumEdit9Exit(TObject*) {
    TField* f = Row()->FieldByName(QStringLiteral("ID_NATUREZA_CARGA"));
    // The nature of the cargo is compulsory, and 0 counts as not filled. Abort comes after the
    // focus is set, so the user is back in the box when the handler ends.
    if (f->IsNull() || f->AsFloat() == 0) {
        MessageDlg(QStringLiteral("A Natureza da Carga é de preenchimento Obrigatório!"), mtInformation,
                   TMsgDlgButtons() << mbOK);
        Foca(DBNumEdit9);
        Abort();
    }
    auto q = Le(kNatureza, "ID", f->AsFloat());
    lbNaturezaCarga->SetCaption(q->IsEmpty() ? QString() : q->FieldByName(QStringLiteral("DESCRICAO"))->AsString());
    v_new_natureza_carga = f->AsFloat();
    // A changed nature leads to a new lookup of the operation code. The comparison is with the
    // nature at opening, so going back to that one triggers no lookup. The recipient's state comes
    // from the row, where it may have been typed, and the sender's from its caption.
    if (v_new_natureza_carga != v_old_natureza_carga) {
        const QString quem = rgFrete->Value();
        Frete_Natureza_Operacao(quem.isEmpty() ? -1 : quem.toInt(), UFRemetente(),
                                Row()->FieldByName(QStringLiteral("UF_DESTINATARIO"))->AsString());
    }
}

void TF_Fretes_CTRC_Detalhe::DBEdit12Exit(TObject*) {
    TDataSet* r = Row();
    // An unknown or empty code clears the name, so the bill cannot keep the name of one driver
    // beside the code of another. DBEdit7Exit does the same for the carrier.
    auto q = Le(kMotorista, "ID", r->FieldByName(QStringLiteral("CODIGO_MOTORISTA"))->Value());
    if (r->State() == dsBrowse) r->Edit();
    r->FieldByName(QStringLiteral("NOME_MOTORISTA"))->SetAsString(q->IsEmpty() ? QString() : q->FieldByName(QStringLiteral("NOME"))->AsString());
}

void TF_Fretes_CTRC_Detalhe::DBEdit7Exit(TObject*) {
    TDataSet* r = Row();
    auto q = Le(kTransportadora, "ID", r->FieldByName(QStringLiteral("TRANSPORTADORA"))->Value());
    if (r->State() == dsBrowse) r->Edit();
    r->FieldByName(QStringLiteral("RAZAO_SOCIAL_TRANSPORTADORA"))
        ->SetAsString(q->IsEmpty() ? QString() : q->FieldByName(QStringLiteral("RAZAO_SOCIAL"))->AsString());
}

// Proposes the issue date as the return date, but only while the return date is empty. A date
// already entered is never replaced, even if the issue date is changed afterwards.
void TF_Fretes_CTRC_Detalhe::DBDateEdit1Exit(TObject*) {
    TDataSet* r = Row();
    if (!r->FieldByName(QStringLiteral("DATA_RETORNO"))->IsNull()) return;
    if (r->State() == dsBrowse) r->Edit();
    r->FieldByName(QStringLiteral("DATA_RETORNO"))->SetValue(r->FieldByName(QStringLiteral("DATA_EMISSAO"))->Value());
}

// ---------------------------------------------------------------- remarks

void TF_Fretes_CTRC_Detalhe::ObservacaoPadrao() {
    TDataSet* r = Row();
    const QString atual = r->FieldByName(QStringLiteral("OBSERVACAO"))->AsString();
    // The standard remark is added only while the present text has at most 92 characters. At 93 a
    // message is shown and the text stays unchanged; the line break added below is not part of
    // this count.
    if (atual.size() >= 93) {
        ShowMessage(QStringLiteral("Não há espaço suficiente para colar a Observação padrão!!!"));
        return;
    }
    TF_Fretes_CTRC* reg = Registro();
    QString padrao;
    if (reg && reg->Q_Parametros->Active() && !reg->Q_Parametros->IsEmpty())
        padrao = reg->Q_Parametros->FieldByName(QStringLiteral("OBSERVACAO_CTRC"))->AsString();
    if (r->State() == dsBrowse) r->Edit();
    // The remark goes after the existing text on a new line, or stands alone if there was none.
    // Pressing F8 twice therefore inserts it twice, as long as the length allows it.
    r->FieldByName(QStringLiteral("OBSERVACAO"))->SetAsString(atual.isEmpty() ? padrao : atual + QLatin1Char('\n') + padrao);
}

void TF_Fretes_CTRC_Detalhe::CondicoesEspeciais() {
    TDataSet* r = Row();
    Q_ProdutosTransportados->Close();
    Q_ProdutosTransportados->ParamByName(QStringLiteral("NOTA_SAIDA"))
        .SetAsFloat(r->FieldByName(QStringLiteral("NOTA_SAIDA_TRANSPORTADA"))->AsFloat());
    Q_ProdutosTransportados->Open();
    QString texto;
    // A temperature instruction is added only for an own note that has chilled or frozen products.
    // The first row decides, and the query sorts CONGELADO first, so a mixed load gets the frozen
    // instruction.
    if (!Q_ProdutosTransportados->IsEmpty() && r->FieldByName(QStringLiteral("NOTA_PROPRIA"))->AsFloat() == 1) {
        const QString tipo = Q_ProdutosTransportados->FieldByName(QStringLiteral("DESCRICAO"))->AsString();
        if (tipo == QLatin1String("CONGELADO")) texto = QStringLiteral("MANTER CONGELADO DE -25C A -15C ");
        else if (tipo == QLatin1String("RESFRIADO")) texto = QStringLiteral("MANTER RESFRIADO DE 0C A 5C ");
    }
    const QString atual = r->FieldByName(QStringLiteral("OBSERVACAO"))->AsString();
    if (r->State() == dsBrowse) r->Edit();
    r->FieldByName(QStringLiteral("OBSERVACAO"))->SetAsString(atual.isEmpty() ? texto : atual + QLatin1Char('\n') + texto);
}

// ---------------------------------------------------------------- composition of the freight

void TF_Fretes_CTRC_Detalhe::DBNumEdit7Enter(TObject*) {
    // Taken on entry so that DBNumEdit7Exit can tell a new price from a mere pass through the box.
    v_old_id_preco_frete = Row()->FieldByName(QStringLiteral("ID_PRECO_FRETE"))->AsFloat();
}

// Turns the price code into the amounts of the bill: it reads the rate into Valor_Frete, takes
// over type and possibly toll, and then has subtotal and total recomputed. The search button, the
// exit of the box and the opening of a stored bill all come through here.
void TF_Fretes_CTRC_Detalhe::DBNumEdit7Exit(TObject*) {
    TDataSet* r = Row();
    TField* codigo = r->FieldByName(QStringLiteral("ID_PRECO_FRETE"));
    if (codigo->IsNull() || codigo->AsFloat() == 0) {
        // Without a price the rate goes back to 0. DBNumEdit11Enter then no longer computes a
        // subtotal, and the value of the freight can be typed by hand.
        Valor_Frete = 0;
        InicForm = false;
        return;
    }
    TF_Fretes_CTRC* reg = Registro();
    Q_PrecoFrete->Close();
    Q_PrecoFrete->ParamByName(QStringLiteral("ID_PRECO_FRETE")).SetAsFloat(codigo->AsFloat());
    // The price must belong to the company on the current row of Q_Empresa. If that query is
    // closed or empty, or there is no register, 0 takes its place.
    Q_PrecoFrete->ParamByName(QStringLiteral("CODIGO_EMPRESA"))
        .SetAsFloat(reg && reg->Q_Empresa->Active() && !reg->Q_Empresa->IsEmpty()
                        ? reg->Q_Empresa->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->AsFloat()
                        : 0);
    Q_PrecoFrete->Open();
    if (Q_PrecoFrete->IsEmpty()) {
        MessageDlg(QStringLiteral("Código preço frete inválido"), mtError, TMsgDlgButtons() << mbOK);
        Foca(DBNumEdit7);
        if (r->State() == dsBrowse) r->Edit();
        // The rejected code is removed from the row before Abort, since otherwise it would still
        // be there and could be saved with the bill.
        codigo->Clear();
        Abort();
    }
    Valor_Frete = Q_PrecoFrete->FieldByName(QStringLiteral("VALOR_FRETE"))->AsFloat();
    lbPrecoFrete->SetCaption(Q_PrecoFrete->FieldByName(QStringLiteral("COMPLEMENTO_CIDADE"))->AsString());
    if (r->State() == dsBrowse) r->Edit();
    r->FieldByName(QStringLiteral("TIPO_PRECO"))->SetValue(Q_PrecoFrete->FieldByName(QStringLiteral("TIPO_FRETE"))->AsFloat());
    // The toll of the price list is copied only for a price that changed on the open screen. If
    // the list says 30 and the user has made it 45, passing through the box with the same code
    // keeps 45, and so does opening the bill again.
    if (!InicForm && codigo->AsFloat() != v_old_id_preco_frete)
        r->FieldByName(QStringLiteral("VALOR_PEDAGIO"))->SetAsFloat(Q_PrecoFrete->FieldByName(QStringLiteral("VALOR_PEDAGIO"))->AsFloat());
    lbValorTonelada->SetCaption(FormatFloat(QStringLiteral("###,##0.00"), Valor_Frete));
    Foca(DBNumEdit11);
    // The entry of "Valor do Frete" computes the subtotal before the total,
    // also while the screen opens (the focus then moves only later).
    DBNumEdit11Enter(DBNumEdit11);
    Calcula_Total();
    InicForm = false;
}

void TF_Fretes_CTRC_Detalhe::DBNumEdit11Enter(TObject*) {
    TDataSet* r = Row();
    const double peso = r->FieldByName(QStringLiteral("PESO_FRETE"))->AsFloat();
    // Both a rate and a weight above 0 are needed; if either is missing, the value already in the
    // field stays as typed. When both are there, each entry into the box computes the subtotal
    // again and replaces what was typed.
    if (Valor_Frete > 0 && peso > 0) {
        if (r->State() == dsBrowse) r->Edit();
        r->FieldByName(QStringLiteral("VALOR_SUBTOTAL"))->SetAsFloat(SubtotalFrete(peso, Valor_Frete));
    }
}

// The base is the sum of the five amounts, and empty ones count as 0. With a subtotal of 1000,
// Sec/Cat 10, expenses 20 and toll 50 it is 1080. If the parameter ICMS_PAGO_TOMADOR is not 0, the
// ICMS is added to the total: with 129.60 it becomes 1209.60; otherwise the total equals the base.
// The ICMS is taken as it stands in the row and is not computed here.
void TF_Fretes_CTRC_Detalhe::Calcula_Total() {
    TDataSet* r = Row();
    auto v = [r](const char* c) { return r->FieldByName(QString::fromLatin1(c))->AsFloat(); };
    const double base = v("VALOR_SEC_CAT") + v("VALOR_SUBTOTAL") + v("VALOR_DESPESAS") + v("VALOR_PEDAGIO") + v("VALOR_OUTROS");
    TF_Fretes_CTRC* reg = Registro();
    // Without a register the parameter cannot be read and the ICMS is left out of the total.
    const bool tomador = reg && reg->Parametro("ICMS_PAGO_TOMADOR") != 0;
    if (r->State() == dsBrowse) r->Edit();
    r->FieldByName(QStringLiteral("BASE_CALCULO"))->SetAsFloat(base);
    r->FieldByName(QStringLiteral("VALOR_TOTAL"))->SetAsFloat(tomador ? base + v("VALOR_ICMS") : base);
}

void TF_Fretes_CTRC_Detalhe::DBNumEdit16Exit(TObject*) {
    // Both shown neither empty nor "0,00".
    TDataSet* r = Row();
    auto mostrado = [r](const char* c) {
        TField* f = r->FieldByName(QString::fromLatin1(c));
        return !f->IsNull() && f->AsFloat() != 0;
    };
    if (!mostrado("BASE_CALCULO") || !mostrado("ALIQUOTA")) return;
    if (r->State() == dsBrowse) r->Edit();
    // A base of 1080 at 12 percent gives 129.60. Only the ICMS is written; the total takes it in
    // at the next Calcula_Total, for instance when the user enters the box of the total.
    r->FieldByName(QStringLiteral("VALOR_ICMS"))
        ->SetAsFloat(r->FieldByName(QStringLiteral("BASE_CALCULO"))->AsFloat() *
                     (r->FieldByName(QStringLiteral("ALIQUOTA"))->AsFloat() / 100));
}

// Opens the box for the reduced rate only when the tax situation has a type of reduction other
// than 0. An empty or unknown code closes it. Just the box changes; the row is not touched, so
// FormShow can call this for any bill.
void TF_Fretes_CTRC_Detalhe::DBEdit23Exit(TObject*) {
    const Variant codigo = Row()->FieldByName(QStringLiteral("SITUACAO_TRIBUTACAO_ICMS"))->Value();
    bool reduz = false;
    if (!VarIsNull(codigo)) {
        auto q = Le(kSituacao, "ID", codigo.toDouble());
        reduz = !q->IsEmpty() && q->FieldByName(QStringLiteral("CODIGO_TIPO_REDUCAO"))->AsFloat() != 0;
    }
    DBNumEdit22->SetEnabled(reduz);
    DBNumEdit22->SetColor(reduz ? clWindow : kInativo);
}

// Gives 0 when there is no row, so it can be called before a bill is open.
double TF_Fretes_CTRC_Detalhe::AliquotaReducao() const {
    return Row() ? Row()->FieldByName(QStringLiteral("ALIQUOTA_REDUCAO"))->AsFloat() : 0;
}

// Finds the operation code for the pair of states and writes it to the bill. Both states and a
// payer from 0 to 3 are required; the first that is missing gives its message and aborts, before
// the row is touched. Since Abort raises an exception, a caller does not continue after a failed
// check.
void TF_Fretes_CTRC_Detalhe::Frete_Natureza_Operacao(int QuemPaga, const QString& UF_Remetente,
                                                     const QString& UF_Destinatario) {
    if (UF_Remetente.isEmpty() || UF_Remetente == QLatin1String("-")) {
        ShowMessage(QStringLiteral("U.F. do Remetente inexistente ou não Informado!"));
        Abort();
    }
    if (UF_Destinatario.isEmpty() || UF_Destinatario == QLatin1String("-")) {
        ShowMessage(QStringLiteral("U.F. do Destinatário inexistente ou não Informado!"));
        Abort();
    }
    if (QuemPaga < 0 || QuemPaga > 3) {
        ShowMessage(QStringLiteral("Tipo de Frete(Pago/A Pagar) não Informado!"));
        Abort();
    }
    Q_NaturezaOperacaoFrete->Close();
    Q_NaturezaOperacaoFrete->ParamByName(QStringLiteral("UF_REMETENTE")).SetAsString(UF_Remetente);
    Q_NaturezaOperacaoFrete->ParamByName(QStringLiteral("UF_DESTINATARIO")).SetAsString(UF_Destinatario);
    Q_NaturezaOperacaoFrete->Open();
    // When no code is registered for the pair of states, the one already on the bill is kept and
    // no message appears.
    if (Q_NaturezaOperacaoFrete->IsEmpty()) return;
    TDataSet* r = Row();
    if (r->State() == dsBrowse) r->Edit();
    r->FieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO"))
        ->SetAsString(Q_NaturezaOperacaoFrete->FieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO"))->AsString());
}

// Leads the user to the box of a column, for instance after a failed check: page 1 with
// "OBSERVACAO" opens the additional data and focuses DBMemo1. A page outside 0 to 2 leaves the
// present page open. Components are searched in the order they were created, upper and lower case
// counting as equal, and the first match ends the search.
void TF_Fretes_CTRC_Detalhe::MostraCampo(int pagina, const QString& coluna) {
    TTabSheet* abas[] = {tsCTRC, tsAdicionais, tsNota};
    // The page is shown before the focus is set, because a control on a hidden page cannot take it
    // and Foca would do nothing.
    if (pagina >= 0 && pagina < 3) PageControl1->SetActivePage(abas[pagina]);
    for (int i = 0; i < ComponentCount(); ++i) {
        auto* c = dynamic_cast<TWinControl*>(Components(i));
        auto* dc = dynamic_cast<FieldDataControl*>(Components(i));
        // The component must be both a window control and bound to data. Plain labels and search
        // buttons are passed over, and so is any component that could not hold the focus.
        if (c && dc && dc->DataField().compare(coluna, Qt::CaseInsensitive) == 0) {
            Foca(c);
            return;
        }
    }
}

} // namespace kaldo

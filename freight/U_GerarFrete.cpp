/*
 * Lets the user complete and generate the freight of a set of invoiced notes. On opening, the
 * selection comes from the function behind OrigemGeracaoFrete, and a company parameter picks the
 * mode: manual, with a price table entry and the notes' own weights, or automatic, with weight,
 * value and carrier taken from the orders. Both modes fill the same weight, value and carrier
 * edits, so generation reads them alike whichever group is on screen. The selected keys reach the
 * SQL through the CLAUSULA_IN table, orders under key 0 and notes under key 1, and must be written
 * there before the statement runs. Generation makes one database call, commits, shows the freight
 * register and closes the dialog.
 */
#include "freight/U_GerarFrete.h"

#include "core/U_KALDO.h"
#include "core/U_KALDO_SQL.h"
#include "forms/base/C_PesquisaGlobal.h"
#include "forms/base/C_PesquisaGlobal2.h"
#include "freight/FreteCTRC.h"
#include "freight/U_Fretes_CTRC.h"
#include "platform/db/db.h"
#include "platform/sys/Formats.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/ExtEdits.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/cxEditors.h"
#include "platform/ui/ui.h"

#include <memory>

namespace kaldo {

using namespace vcl;

// Does not own the dialog: InstalaGerarFrete's callback sets it while the dialog lives and the
// destructor clears it, so it is null between uses.
TF_GerarFrete* F_GerarFrete = nullptr;

namespace {

constexpr const char* kParametros = R"(SELECT /*PRG#CTRC*/ CALCULA_FRETE_AUTOMATICO
  FROM KALDO_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA)";
// A cancelled or denied note weighs nothing.
constexpr const char* kPeso = R"(SELECT /*PRG#CTRC*/ COALESCE(sum(I.PESO), 0) PESO_NOTA,
       COALESCE(sum(I.QUANTIDADE), 0) QTDE_ITENS
  FROM KALDO_VEN.ITEM_SAIDA_PRODUTO I
  JOIN KALDO_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA
 WHERE I.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA
   AND COALESCE(N.SITUACAO, ' ') NOT IN ('C', 'R'))";
// The orders of the selected notes (key 0) with their gross weight: each
// batch's weight plus its tare (the entry batch's total, or the packaging's
// when that is empty or 0), or for an item without batches its weight plus
// the packaging of each unit; bone-in carcasses ("CCO") carry no tare.
constexpr const char* kFretePedidoAutomatico = R"(SELECT /*PRG#CTRC*/ R.SEQUENCIAL_TRANSPORTADORA, P.SEQUENCIAL_PEDIDO,
       P.NUMERO_PEDIDO, C.RAZAO_SOCIAL NOME_CLIENTE, C.CIDADE, C.UF, P.VALOR_FRETE, X.PESO_BRUTO,
       count(*) OVER () QUANTIDADE_PEDIDO, sum(X.PESO_BRUTO) OVER () PESO_BRUTO_TOTAL,
       sum(COALESCE(P.VALOR_FRETE, 0)) OVER () VALOR_FRETE_TOTAL
  FROM KALDO_VEN.PEDIDO P
  JOIN KALDO_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO
  LEFT JOIN KALDO_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE
 CROSS JOIN LATERAL (
       SELECT COALESCE(sum(CASE WHEN B.LOTES > 0 THEN B.PESO
                                ELSE COALESCE(IP.QUANTIDADE_PESO, 0)
                                     + CASE WHEN PR.TIPO_CLASSIFICACAO = 'CCO' THEN 0
                                            ELSE (COALESCE(PR.EMBALAGEM_INDIVIDUAL, 0)
                                                  * COALESCE(PR.QUANTIDADE_EMBALAGEM, 0)
                                                  + COALESCE(EM.PESO, 0) + COALESCE(PR.TARA_PRODUCAO, 0))
                                                 * COALESCE(IP.QUANTIDADE_FATURAR, 0) END END), 0) PESO_BRUTO
         FROM KALDO_VEN.ITEM_PEDIDO IP
         JOIN KALDO_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO
         LEFT JOIN KALDO_VEN.EMBALAGEM EM ON EM.ID_EMBALAGEM = PR.ID_EMBALAGEM
        CROSS JOIN LATERAL (
              SELECT count(*) LOTES,
                     sum(COALESCE(L.PESO, 0)
                         + CASE WHEN PR.TIPO_CLASSIFICACAO = 'CCO' THEN 0
                                WHEN COALESCE(T.TARA_TOTAL, 0) <> 0 THEN T.TARA_TOTAL
                                ELSE COALESCE(PR.EMBALAGEM_INDIVIDUAL, 0) * COALESCE(PR.QUANTIDADE_EMBALAGEM, 0)
                                     + COALESCE(EM.PESO, 0) + COALESCE(PR.TARA_PRODUCAO, 0) END) PESO
                FROM KALDO_VEN.ITEM_PEDIDO_LOTE L
                LEFT JOIN LATERAL (SELECT max(LE.TARA_TOTAL) TARA_TOTAL FROM KALDO_PCP.LOTE_ENTRADA LE
                                    WHERE LE.ID_ITEM_PEDIDO_LOTE = L.ID_ITEM_PEDIDO_LOTE) T ON TRUE
               WHERE L.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO) B
        WHERE IP.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO) X
 WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
   AND P.SEQUENCIAL_PEDIDO IN (SELECT CI.NUMERO FROM KALDO.CLAUSULA_IN CI WHERE CI.CHAVE = 0)
 ORDER BY P.SEQUENCIAL_PEDIDO)";
// One read serves two moments: Edit1Exit shows the name, and SpeedButton2Click later tests the
// flag on the row still open.
constexpr const char* kTransportadora = R"(SELECT /*PRG#CTRC*/ RAZAO_SOCIAL, ACEITA_OBS_SUBCONTRATO
  FROM KALDO_VEN.TRANSPORTADORA WHERE SEQUENCIAL_TRANSPORTADORA = :SEQUENCIAL_TRANSPORTADORA)";
constexpr const char* kObservacao = R"(SELECT /*PRG#CTRC*/ MARCA_VEICULO, PLACA_VEICULO, UF_PLACA
  FROM KALDO_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO)";
constexpr const char* kObservacaoCTRC = R"(SELECT /*PRG#CTRC*/ OBSERVACAO_CTRC
  FROM KALDO_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA)";
// The lowest key is "the first" entity with the company's CNPJ.
constexpr const char* kRemetenteEmpresa = R"(SELECT /*PRG#CTRC*/ E.ID_ENTIDADE
  FROM KALDO_VEN.ENTIDADE E
  JOIN KALDO_FIS.EMPRESA EM ON EM.CGC = E.CPF_CNPJ
 WHERE EM.CODIGO_EMPRESA = :CODIGO_EMPRESA
 ORDER BY E.ID_ENTIDADE LIMIT 1)";
// The sender's name, and the state of the city of its customer's postal code.
constexpr const char* kRemetente = R"(SELECT /*PRG#CTRC*/ E.NOME,
       (SELECT CI.UF FROM KALDO_FIN.CLIENTE CL
          JOIN KALDO_FIN.CEP CE ON CE.CEP = CL.CEP
          JOIN KALDO_FIN.CIDADE CI ON CI.CODIGO_CIDADE = CE.CODIGO_CIDADE
         WHERE CL.ID_ENTIDADE = E.ID_ENTIDADE ORDER BY CL.CODIGO_CLIENTE LIMIT 1) UF
  FROM KALDO_VEN.ENTIDADE E WHERE E.ID_ENTIDADE = :ID_ENTIDADE)";
// The company is part of the condition, so a price code of another company comes back empty and
// NumEdit2Exit refuses it.
constexpr const char* kPrecoFrete = R"(SELECT /*PRG#CTRC*/ COMPLEMENTO_CIDADE, TIPO_FRETE, VALOR_FRETE
  FROM KALDO_PEC.PRECO_FRETE WHERE ID_PRECO_FRETE = :ID_PRECO_FRETE AND CODIGO_EMPRESA = :CODIGO_EMPRESA)";
constexpr const char* kNatureza = R"(SELECT /*PRG#CTRC*/ DESCRICAO FROM KALDO_PEC.NATUREZA_CARGA
 WHERE ID_NATUREZA_CARGA = :ID_NATUREZA_CARGA)";
// The key stands in the first column because the picked result goes into NumEdit2 as a number. The
// type names repeat those of TipoFrete, so a new type has to be added in both places.
constexpr const char* kPesqPreco = R"(SELECT ID_PRECO_FRETE "Código", COMPLEMENTO_CIDADE "Descrição",
       CAST(CASE TIPO_FRETE WHEN '1' THEN 'CARNE' WHEN '2' THEN 'FARINHA' WHEN '3' THEN 'SEBO' END AS varchar(7))
       "Tipo Frete"
  FROM KALDO_PEC.PRECO_FRETE WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA ORDER BY COMPLEMENTO_CIDADE, TIPO_FRETE)";
// Lists only carriers that accept the subcontracting remark; another one can still be typed into
// Edit1. The code is the second column, which is why the search sets ResultField to 2.
constexpr const char* kPesqTransportadora = R"(SELECT /*PRG#CTRC*/ RAZAO_SOCIAL "Razão Social",
       SEQUENCIAL_TRANSPORTADORA "Código"
  FROM KALDO_VEN.TRANSPORTADORA WHERE RAZAO_SOCIAL LIKE :wordsearch ESCAPE '' AND ACEITA_OBS_SUBCONTRATO = 1)";

// Runs a one-off query and hands its ownership to the caller, so the fields can be read only while
// the returned pointer lives. Parameters are bound as floating point numbers, which suits the
// numeric keys used here but not text. An unknown key gives an empty result and no error, so
// callers test IsEmpty first.
std::unique_ptr<TQuery> Le(const char* texto, std::initializer_list<std::pair<const char*, double>> parametros) {
    auto q = std::make_unique<TQuery>();
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    q->SQL().SetText(QString::fromUtf8(texto));
    for (const auto& [nome, valor] : parametros) q->ParamByName(QString::fromLatin1(nome)).SetAsFloat(valor);
    q->Open();
    return q;
}

TLabel* Rotulo(TComponent* dono, TWinControl* pai, const char* nome, const QString& texto, TBounds b) {
    auto* l = Make<TLabel>(dono, pai, QString::fromLatin1(nome), b);
    l->SetAutoSize(true);
    l->SetCaption(texto);
    return l;
}

// With casas at 0 the edit holds a code and shows no thousands separator; with 2 or 3 it holds an
// amount or a weight and does.
TNumEdit* Numero(TComponent* dono, TWinControl* pai, const char* nome, TBounds b, int casas) {
    auto* e = Make<TNumEdit>(dono, pai, QString::fromLatin1(nome), b);
    e->SetDecimals(casas);
    e->SetShowThousands(casas > 0);
    e->SetTabStop(true);
    return e;
}

TSpeedButton* Busca(TComponent* dono, TWinControl* pai, const char* nome, TBounds b) {
    auto* s = Make<TSpeedButton>(dono, pai, QString::fromLatin1(nome), b);
    s->SetCaption(QStringLiteral("..."));
    return s;
}

// F3 clicks the button instead of calling the search itself, so both ways run the same handler.
// The lambda keeps the bare button pointer, so the button must live as long as the edit; here the
// form owns both.
void F3(TCustomEdit* campo, TSpeedButton* botao) {
    campo->OnKeyDown = [botao](TObject*, Word& Key, TShiftState) {
        if (Key == VK_F3) botao->Click();
    };
}

// In the VCL, SetFocus raises on a control that is hidden or disabled, hence the test before it.
void Foca(TWinControl* c) {
    if (c->CanFocus()) c->SetFocus();
}

// The group laid out from the top; a hidden one gives its height away.
TGroupBox* Grupo(TComponent* dono, TWinControl* pai, const char* nome, const QString& texto, int topo, int altura) {
    auto* g = Make<TGroupBox>(dono, pai, QString::fromLatin1(nome), {0, topo, 560, altura});
    g->SetAlign(alTop);
    g->SetCaption(texto);
    return g;
}

// Price rows keep the type as text, '1' to '3'; any other code shows an empty label. The same
// numbering reaches the database from cxRadioGroup1 as its index plus one.
QString TipoFrete(const QString& codigo) {
    if (codigo == QLatin1String("1")) return QStringLiteral("CARNE");
    if (codigo == QLatin1String("2")) return QStringLiteral("FARINHA");
    if (codigo == QLatin1String("3")) return QStringLiteral("SEBO");
    return QString();
}

// Form height with both freight groups counted. FormShow takes off the hidden one: 536 - 214 = 322
// in automatic mode, 536 - 96 = 440 in manual mode.
constexpr int kAltura = 536;

} // namespace

// Arguments go by name, so their order here is free, but SpeedButton1Click must bind each of them.
// The notes are not among them: their keys are put in the IN list under key 1 just before the
// call.
const char* const kSQLGerarFrete = R"(SELECT KALDO_PEC_PKG_FRETE_CTRC.GERAR_FRETE(
       sequencial_romaneio => :sequencial_romaneio, id_entidade_remetente => :id_entidade_remetente,
       id_preco_frete => :id_preco_frete, id_natureza_carga => :id_natureza_carga, quem_paga => :quem_paga,
       observacao => CAST(:observacao AS text), sequencial_transportadora => :sequencial_transportadora,
       considerar_peso => :considerar_peso, valor_frete => :valor_frete, peso_nota => :peso_nota,
       tipo_frete => :tipo_frete))";

// Builds the controls and queries and wires the handlers. The selection and the company are not
// known yet; FormShow reads them, so nothing here may depend on them.
TF_GerarFrete::TF_GerarFrete(TComponent* owner) : TF_Single_Form(owner) {
    SetName(QStringLiteral("F_GerarFrete"));
    SetCaption(QStringLiteral("Gerar Frete"));
    SetPosition(poScreenCenter);
    SetBorderStyle(bsSingle);
    SetClientWidth(560);
    SetHeight(kAltura);

    SpeedButton1 = NovoBotaoToolBar(this, ToolBar1, QStringLiteral("SpeedButton1"), QStringLiteral("Gerar Frete"),
                                    QStringLiteral("Gera os fretes das notas selecionadas"), 90);

    GroupBox1 = Grupo(this, this, "GroupBox1", QStringLiteral("Remetente"), 40, 52);
    Rotulo(this, GroupBox1, "Label1", QStringLiteral("Entidade"), {10, 24, 60, 13});
    NumEdit1 = Numero(this, GroupBox1, "NumEdit1", {110, 20, 80, 21}, 0);
    b_Entidade_Remetente = Busca(this, GroupBox1, "b_Entidade_Remetente", {192, 20, 23, 21});
    lbNomeRemetente = Rotulo(this, GroupBox1, "lbNomeRemetente", QString(), {222, 24, 260, 13});
    Rotulo(this, GroupBox1, "Label2", QStringLiteral("UF"), {490, 24, 20, 13});
    lbUFRemetente = Rotulo(this, GroupBox1, "lbUFRemetente", QString(), {514, 24, 30, 13});

    GroupBox3 = Grupo(this, this, "GroupBox3", QStringLiteral("Composição do Frete"), 92, 214);
    // The order of the items is data: the index is sent as quem_paga, 0 for "Pago" and 1 for "A
    // Pagar".
    AdrockRadioGroup1 = Make<TRadioGroup>(this, GroupBox3, QStringLiteral("AdrockRadioGroup1"), {10, 20, 200, 38});
    AdrockRadioGroup1->SetColumns(2);
    AdrockRadioGroup1->Items()->Add(QStringLiteral("Pago"));
    AdrockRadioGroup1->Items()->Add(QStringLiteral("A Pagar"));
    Rotulo(this, GroupBox3, "Label3", QStringLiteral("Preço Frete"), {10, 66, 90, 13});
    NumEdit2 = Numero(this, GroupBox3, "NumEdit2", {110, 62, 80, 21}, 0);
    B_Cidade_Destino = Busca(this, GroupBox3, "B_Cidade_Destino", {192, 62, 23, 21});
    lbPrecoFrete = Rotulo(this, GroupBox3, "lbPrecoFrete", QString(), {222, 66, 200, 13});
    Rotulo(this, GroupBox3, "Label4", QStringLiteral("Tipo Frete"), {430, 66, 56, 13});
    lbTipoFrete = Rotulo(this, GroupBox3, "lbTipoFrete", QString(), {490, 66, 60, 13});
    Rotulo(this, GroupBox3, "Label5", QStringLiteral("Valor / Tonelada"), {10, 92, 90, 13});
    // Holds two different things by mode: the price per ton in manual mode, and the summed freight
    // value of the orders in automatic mode, when this group is hidden.
    NumEdit6 = Numero(this, GroupBox3, "NumEdit6", {110, 88, 105, 21}, 2);
    Rotulo(this, GroupBox3, "Label6", QStringLiteral("Natureza Carga"), {10, 118, 90, 13});
    NumEdit3 = Numero(this, GroupBox3, "NumEdit3", {110, 114, 80, 21}, 0);
    B_NaturezaCarga = Busca(this, GroupBox3, "B_NaturezaCarga", {192, 114, 23, 21});
    lbNaturezaCarga = Rotulo(this, GroupBox3, "lbNaturezaCarga", QString(), {222, 118, 320, 13});
    Rotulo(this, GroupBox3, "Label7", QStringLiteral("Peso Notas"), {10, 144, 90, 13});
    NumEdit4 = Numero(this, GroupBox3, "NumEdit4", {110, 140, 105, 21}, 3);
    // The computed weight is read-only and is sent as peso_nota. NumEdit5 starts with the same
    // number but can be edited, and goes separately as considerar_peso.
    NumEdit4->SetReadOnly(true);
    NumEdit4->SetColor(clMenu);
    Rotulo(this, GroupBox3, "Label8", QStringLiteral("Qtde Itens"), {230, 144, 60, 13});
    NumEdit7 = Numero(this, GroupBox3, "NumEdit7", {296, 140, 90, 21}, 3);
    NumEdit7->SetReadOnly(true);
    NumEdit7->SetColor(clMenu);
    Rotulo(this, GroupBox3, "Label9", QStringLiteral("Considerar Peso"), {400, 144, 80, 13});
    NumEdit5 = Numero(this, GroupBox3, "NumEdit5", {482, 140, 70, 21}, 3);
    Rotulo(this, GroupBox3, "Label10", QStringLiteral("Transportadora"), {10, 180, 90, 13});
    // A plain text edit, unlike the other codes, so each reader trims it and converts it, and
    // treats empty text as no carrier.
    Edit1 = Make<TEdit>(this, GroupBox3, QStringLiteral("Edit1"), {110, 176, 80, 21});
    Edit1->SetTabStop(true);
    b_transportadora = Busca(this, GroupBox3, "b_transportadora", {192, 176, 23, 21});
    lbTransportadora = Rotulo(this, GroupBox3, "lbTransportadora", QString(), {222, 180, 320, 13});

    GroupBox4 = Grupo(this, this, "GroupBox4", QStringLiteral("Composição do Frete"), 306, 96);
    // The values 0 to 2 follow the item order; generation adds one to the index, so reordering the
    // items would change the type sent.
    cxRadioGroup1 = Make<TcxRadioGroup>(this, GroupBox4, QStringLiteral("cxRadioGroup1"), {10, 20, 300, 40});
    cxRadioGroup1->SetCaption(QStringLiteral("Tipo Frete"));
    cxRadioGroup1->Properties()->SetColumns(3);
    cxRadioGroup1->Properties()->Add(QStringLiteral("Carne"), 0);
    cxRadioGroup1->Properties()->Add(QStringLiteral("Farinha"), 1);
    cxRadioGroup1->Properties()->Add(QStringLiteral("Sebo"), 2);
    Rotulo(this, GroupBox4, "Label11", QStringLiteral("Natureza Carga"), {10, 68, 90, 13});
    NumEdit9 = Numero(this, GroupBox4, "NumEdit9", {110, 64, 80, 21}, 0);
    SpeedButton4 = Busca(this, GroupBox4, "SpeedButton4", {192, 64, 23, 21});
    lbNaturezaCargaAutomatica = Rotulo(this, GroupBox4, "lbNaturezaCargaAutomatica", QString(), {222, 68, 320, 13});

    GroupBox5 = Grupo(this, this, "GroupBox5", QStringLiteral("Observações"), 402, 104);
    Memo1 = Make<TMemo>(this, GroupBox5, QStringLiteral("Memo1"), {10, 18, 506, 78});
    Memo1->SetMaxLength(200);
    B_InsereObservacao = Make<TSpeedButton>(this, GroupBox5, QStringLiteral("B_InsereObservacao"), {522, 18, 28, 26});
    B_InsereObservacao->SetCaption(QStringLiteral("F8"));
    B_InsereObservacao->SetHint(QStringLiteral("Insere Observação Padrão (F8)"));
    B_InsereObservacao->SetShowHint(true);
    SpeedButton2 = Make<TSpeedButton>(this, GroupBox5, QStringLiteral("SpeedButton2"), {522, 50, 28, 26});
    SpeedButton2->SetCaption(QStringLiteral("T"));
    SpeedButton2->SetHint(QStringLiteral("Insere Observação de Transporte"));
    SpeedButton2->SetShowHint(true);

    // These queries stay with the form, unlike those made by Le. Q_Transportadora in particular
    // has to outlive the handler that opens it.
    Q_Parametros = ConsultaNomeada(this, "Q_Parametros", kParametros);
    Q_Peso = ConsultaNomeada(this, "Q_Peso", kPeso);
    Q_FretePedidoAutomatico = ConsultaNomeada(this, "Q_FretePedidoAutomatico", kFretePedidoAutomatico);
    Q_Transportadora = ConsultaNomeada(this, "Q_Transportadora", kTransportadora);
    Q_Observacao = ConsultaNomeada(this, "Q_Observacao", kObservacao);
    Q_Observacao_CTRC = ConsultaNomeada(this, "Q_Observacao_CTRC", kObservacaoCTRC);

    NumEdit1->OnExit = Method(this, &TF_GerarFrete::NumEdit1Exit);
    NumEdit2->OnExit = Method(this, &TF_GerarFrete::NumEdit2Exit);
    NumEdit3->OnExit = Method(this, &TF_GerarFrete::NumEdit3Exit);
    NumEdit9->OnExit = Method(this, &TF_GerarFrete::NumEdit9Exit);
    Edit1->OnExit = Method(this, &TF_GerarFrete::Edit1Exit);
    b_Entidade_Remetente->OnClick = Method(this, &TF_GerarFrete::b_Entidade_RemetenteClick);
    B_Cidade_Destino->OnClick = Method(this, &TF_GerarFrete::B_Cidade_DestinoClick);
    B_NaturezaCarga->OnClick = Method(this, &TF_GerarFrete::B_NaturezaCargaClick);
    SpeedButton4->OnClick = Method(this, &TF_GerarFrete::SpeedButton4Click);
    b_transportadora->OnClick = Method(this, &TF_GerarFrete::b_transportadoraClick);
    B_InsereObservacao->OnClick = Method(this, &TF_GerarFrete::B_InsereObservacaoClick);
    SpeedButton2->OnClick = Method(this, &TF_GerarFrete::SpeedButton2Click);
    SpeedButton1->OnClick = Method(this, &TF_GerarFrete::SpeedButton1Click);
    F3(NumEdit1, b_Entidade_Remetente);
    F3(NumEdit2, B_Cidade_Destino);
    F3(NumEdit3, B_NaturezaCarga);
    F3(NumEdit9, SpeedButton4);
    F3(Edit1, b_transportadora);
    Memo1->OnKeyDown = [this](TObject*, Word& Key, TShiftState) {
        if (Key == VK_F8) B_InsereObservacao->Click();
    };
    OnShow = Method(this, &TF_GerarFrete::FormShow);
}

TF_GerarFrete::~TF_GerarFrete() {
    // Clears the global only when it still points here, so destroying one dialog cannot wipe the
    // pointer to another.
    if (F_GerarFrete == this) F_GerarFrete = nullptr;
}

// The hook is a stored function: the first pair of parentheses fetches it and the second runs it.
// The test stops an empty one from being called, and each call asks for the selection afresh.
TOrigemGeracaoFrete TF_GerarFrete::Origem() const {
    if (!OrigemGeracaoFrete()) throw Exception(QStringLiteral("Nenhuma nota faturada selecionada para gerar o frete"));
    return OrigemGeracaoFrete()();
}

// Empty text means no carrier and gives 0. Text that is not a number makes StrToFloat raise, which
// stops the generation before it writes anything.
double TF_GerarFrete::Transportadora() const {
    const QString t = Edit1->Text().trimmed();
    return t.isEmpty() ? 0 : StrToFloat(t);
}

// ---------------------------------------------------------------- opening

void TF_GerarFrete::FormShow(TObject* Sender) {
    // OnShow holds a single handler and the constructor gave it to this method, so the base form's
    // opening work is called from here.
    TF_Single_Form::FormShow(Sender);
    const TOrigemGeracaoFrete o = Origem();
    // Kept for the searches and remarks that run later. The generation does not use romaneio_; it
    // takes the shipment from a new reading of the selection.
    empresa_ = o.codigo_empresa;
    romaneio_ = o.sequencial_romaneio;
    // 1.
    Q_Parametros->Close();
    Q_Parametros->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(empresa_);
    Q_Parametros->Open();
    // A company without a parameter row counts as manual.
    automatico_ = !Q_Parametros->IsEmpty() && Q_Parametros->FieldByName(QStringLiteral("CALCULA_FRETE_AUTOMATICO"))->AsFloat() != 0;
    // Set in both modes, because tipo_frete is sent even when the group is hidden: in manual mode
    // the index stays 0 and the call receives 1.
    cxRadioGroup1->SetItemIndex(0);
    double peso = 0, itens = 0;
    // Opens Q_Peso for one note and leaves it open for the caller to read. The query is an
    // aggregate without grouping, so it returns one row even for a cancelled note, with zeros, and
    // needs no IsEmpty test.
    auto lePeso = [this](double nota) {
        Q_Peso->Close();
        Q_Peso->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).SetAsFloat(nota);
        Q_Peso->Open();
    };
    if (automatico_) {
        // 2.
        LimpaClausulaIn(0);
        // Notes give only the item count here; the weight comes from the orders. Their keys must
        // be in the list before Q_FretePedidoAutomatico opens. IN matches an order once however
        // often its key is listed, so two notes of one order do not double its weight.
        for (const TNotaGeracaoFrete& n : o.notas) {
            lePeso(n.sequencial_nota_saida);
            itens += Q_Peso->FieldByName(QStringLiteral("QTDE_ITENS"))->AsFloat();
            InsereClausulaIn(0, n.sequencial_pedido);
        }
        NumEdit7->SetValue(itens);
        Q_FretePedidoAutomatico->Close();
        Q_FretePedidoAutomatico->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).SetAsFloat(romaneio_);
        Q_FretePedidoAutomatico->Open();
        auto f = [this](const char* c) { return Q_FretePedidoAutomatico->FieldByName(QString::fromLatin1(c)); };
        const bool vazio = Q_FretePedidoAutomatico->IsEmpty();
        // The totals are window sums repeated on each row, so the first row is enough. Two orders
        // of 1200 and 800 both carry 2000 in PESO_BRUTO_TOTAL.
        NumEdit4->SetValue(vazio ? 0 : f("PESO_BRUTO_TOTAL")->AsFloat());
        NumEdit5->SetValue(vazio ? 0 : f("PESO_BRUTO_TOTAL")->AsFloat());
        NumEdit6->SetValue(vazio ? 0 : f("VALOR_FRETE_TOTAL")->AsFloat());
        // The orders found all belong to the shipment asked for, so the first row's carrier stands
        // for them all.
        Edit1->SetText(vazio ? QString() : f("SEQUENCIAL_TRANSPORTADORA")->AsString());
        // Called by hand so that the name is shown and Q_Transportadora is loaded without the user
        // visiting the field.
        Edit1Exit(Edit1);
        // Visibility has to be settled before Empilha, which leaves hidden groups out of the
        // stack.
        GroupBox3->SetVisible(false);
        GroupBox4->SetVisible(true);
        Empilha();
        SetHeight(kAltura - GroupBox3->Height());
    } else {
        // 3.
        for (const TNotaGeracaoFrete& n : o.notas) {
            // In manual mode the net item weights of the notes are summed and no carrier is
            // proposed.
            lePeso(n.sequencial_nota_saida);
            peso += Q_Peso->FieldByName(QStringLiteral("PESO_NOTA"))->AsFloat();
            itens += Q_Peso->FieldByName(QStringLiteral("QTDE_ITENS"))->AsFloat();
        }
        NumEdit4->SetValue(peso);
        // A starting value only; the user may change the weight to be considered and NumEdit4
        // keeps the computed one.
        NumEdit5->SetValue(peso);
        NumEdit7->SetValue(itens);
        GroupBox3->SetVisible(true);
        GroupBox4->SetVisible(false);
        Empilha();
        SetHeight(kAltura - GroupBox4->Height());
    }
    // 4.
    AdrockRadioGroup1->SetItemIndex(o.frete == QLatin1String("E") ? 0 : 1);
    // 5.
    auto remetente = Le(kRemetenteEmpresa, {{"CODIGO_EMPRESA", empresa_}});
    // When an entity has the company's CNPJ it becomes the sender and the field and its search are
    // locked. Without one the field stays open for the user to fill.
    if (!remetente->IsEmpty()) {
        NumEdit1->SetValue(remetente->FieldByName(QStringLiteral("ID_ENTIDADE"))->AsFloat());
        NumEdit1Exit(NumEdit1);
        NumEdit1->SetEnabled(false);
        NumEdit1->SetColor(clMenu);
        b_Entidade_Remetente->SetEnabled(false);
    }
}

// The groups from the sender down, the hidden one left out.
void TF_GerarFrete::Empilha() {
    // With GroupBox1 at 40 and 52 high the stack starts at 92. In manual mode GroupBox3 takes 92
    // and GroupBox5 306; in automatic mode GroupBox4 takes 92 and GroupBox5 188.
    int topo = GroupBox1->Top() + GroupBox1->Height();
    for (TGroupBox* g : {GroupBox3, GroupBox4, GroupBox5}) {
        if (!g->Visible()) continue;
        g->SetTop(topo);
        topo += g->Height();
    }
}

// ---------------------------------------------------------------- exits

void TF_GerarFrete::NumEdit1Exit(TObject*) {
    // Zero is the unfilled state of a numeric code, so it clears the labels without a query or a
    // message.
    if (NumEdit1->Value() == 0) {
        lbNomeRemetente->SetCaption(QString());
        lbUFRemetente->SetCaption(QString());
        return;
    }
    // An unknown sender only blanks the labels; it is not refused here as an unknown price is in
    // NumEdit2Exit.
    auto q = Le(kRemetente, {{"ID_ENTIDADE", NumEdit1->Value()}});
    lbNomeRemetente->SetCaption(q->IsEmpty() ? QString() : q->FieldByName(QStringLiteral("NOME"))->AsString());
    lbUFRemetente->SetCaption(q->IsEmpty() ? QString() : q->FieldByName(QStringLiteral("UF"))->AsString());
}

void TF_GerarFrete::NumEdit2Exit(TObject*) {
    if (NumEdit2->Value() == 0) {
        lbPrecoFrete->SetCaption(QString());
        lbTipoFrete->SetCaption(QString());
        // Clearing the code also clears the price it brought, so no value stays behind without its
        // source.
        NumEdit6->SetText(QString());
        return;
    }
    auto q = Le(kPrecoFrete, {{"ID_PRECO_FRETE", NumEdit2->Value()}, {"CODIGO_EMPRESA", empresa_}});
    // A price row without a city text is refused just like a missing one.
    if (q->IsEmpty() || q->FieldByName(QStringLiteral("COMPLEMENTO_CIDADE"))->AsString().isEmpty()) {
        MessageDlg(QStringLiteral("Código preço frete inválido!"), mtError, TMsgDlgButtons() << mbOK);
        // The focus must move before Abort, which raises a silent exception and ends the handler
        // and whatever called it.
        Foca(NumEdit2);
        Abort();
    }
    lbPrecoFrete->SetCaption(q->FieldByName(QStringLiteral("COMPLEMENTO_CIDADE"))->AsString());
    lbTipoFrete->SetCaption(TipoFrete(q->FieldByName(QStringLiteral("TIPO_FRETE"))->AsString().trimmed()));
    // Each exit with a valid code writes the table's price again, over a value typed into
    // NumEdit6, so a negotiated price is typed after the code.
    NumEdit6->SetValue(q->FieldByName(QStringLiteral("VALOR_FRETE"))->AsFloat());
}

// Shared by both modes: the caller passes the edit and the label of its own group. An unknown code
// gives an empty label and no message.
void TF_GerarFrete::Natureza(TNumEdit* campo, TLabel* rotulo) {
    if (campo->Value() == 0) {
        rotulo->SetCaption(QString());
        return;
    }
    auto q = Le(kNatureza, {{"ID_NATUREZA_CARGA", campo->Value()}});
    rotulo->SetCaption(q->IsEmpty() ? QString() : q->FieldByName(QStringLiteral("DESCRICAO"))->AsString());
}

void TF_GerarFrete::NumEdit3Exit(TObject*) { Natureza(NumEdit3, lbNaturezaCarga); }
void TF_GerarFrete::NumEdit9Exit(TObject*) { Natureza(NumEdit9, lbNaturezaCargaAutomatica); }

void TF_GerarFrete::Edit1Exit(TObject*) {
    const QString t = Edit1->Text().trimmed();
    // No carrier is a valid state here, written as empty text or "0"; it clears the name and runs
    // no query.
    if (t.isEmpty() || t == QLatin1String("0")) {
        lbTransportadora->SetCaption(QString());
        return;
    }
    const double codigo = StrToFloat(t);
    // The query is left open on purpose, since SpeedButton2Click reads ACEITA_OBS_SUBCONTRATO from
    // it.
    Q_Transportadora->Close();
    Q_Transportadora->ParamByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA")).SetAsFloat(codigo);
    Q_Transportadora->Open();
    if (!Q_Transportadora->IsEmpty())
        lbTransportadora->SetCaption(Q_Transportadora->FieldByName(QStringLiteral("RAZAO_SOCIAL"))->AsString());
}

// ---------------------------------------------------------------- searches

void TF_GerarFrete::b_Entidade_RemetenteClick(TObject*) {
    if (!F_PesquisaGlobal2) return;
    const Variant v = F_PesquisaGlobal2->Open(QString::fromUtf8(kSQLPesquisaEntidade), 1, 2, 1, pgWordSearch);
    // A null result means nothing was picked; the field and its labels stay as they were.
    if (VarIsNull(v)) return;
    NumEdit1->SetValue(v.toDouble());
    // Setting the value in code is not leaving the field, so the exit is run by hand to refresh
    // the labels. The other searches do the same.
    NumEdit1Exit(NumEdit1);
}

void TF_GerarFrete::B_Cidade_DestinoClick(TObject*) {
    if (!F_PesquisaGlobal2) return;
    // The dialog keeps a parameter's value by name when it takes the text.
    TQuery* q = F_PesquisaGlobal2->Query;
    // The parameter exists only once the text is in the query, so the text goes in first, then the
    // company, and then Open receives the same text.
    q->Close();
    q->SQL().SetText(QString::fromUtf8(kPesqPreco));
    q->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(empresa_);
    const Variant v = F_PesquisaGlobal2->Open(QString::fromUtf8(kPesqPreco), 1, 2, 1, pgWordSearch);
    if (VarIsNull(v)) return;
    NumEdit2->SetValue(v.toDouble());
    NumEdit2Exit(NumEdit2);
}

// Takes the exit handler as a member pointer, so one search serves both nature fields and still
// refreshes the right label.
void TF_GerarFrete::PesquisaNatureza(TNumEdit* campo, void (TF_GerarFrete::*saida)(TObject*)) {
    if (!F_PesquisaGlobal2) return;
    const Variant v = F_PesquisaGlobal2->Open(QString::fromUtf8(kSQLPesquisaNatureza), 1, 2, 1, pgWordSearch);
    if (VarIsNull(v)) return;
    campo->SetValue(v.toDouble());
    (this->*saida)(campo);
}

void TF_GerarFrete::B_NaturezaCargaClick(TObject*) { PesquisaNatureza(NumEdit3, &TF_GerarFrete::NumEdit3Exit); }
void TF_GerarFrete::SpeedButton4Click(TObject*) { PesquisaNatureza(NumEdit9, &TF_GerarFrete::NumEdit9Exit); }

void TF_GerarFrete::b_transportadoraClick(TObject*) {
    if (!F_PesquisaGlobal) return;
    TQuery* q = F_PesquisaGlobal->Query;
    // This dialog takes its statement through its own query and its options through fields, not as
    // arguments to Open, so they must all be set before that call.
    q->Close();
    q->SQL().SetText(QString::fromUtf8(kPesqTransportadora));
    F_PesquisaGlobal->ResultField = 2;
    F_PesquisaGlobal->WordSearch = true;
    const Variant v = F_PesquisaGlobal->Open();
    if (VarIsNull(v)) return;
    // The code is kept as text because Edit1 is a text edit; Edit1Exit converts it again.
    Edit1->SetText(v.toString());
    Edit1Exit(Edit1);
}

// ---------------------------------------------------------------- remarks

void TF_GerarFrete::B_InsereObservacaoClick(TObject*) {
    // Closed first so that it runs again and picks up the remark as it now stands.
    Q_Observacao_CTRC->Close();
    Q_Observacao_CTRC->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(empresa_);
    Q_Observacao_CTRC->Open();
    const QString padrao =
        Q_Observacao_CTRC->IsEmpty() ? QString() : Q_Observacao_CTRC->FieldByName(QStringLiteral("OBSERVACAO_CTRC"))->AsString();
    // A missing parameter row and an empty remark get the same message, and the memo is left
    // untouched.
    if (padrao.isEmpty()) {
        MessageDlg(QStringLiteral("Observação não cadastrada"), mtError, TMsgDlgButtons() << mbOK);
        return;
    }
    // Replaces the whole memo, while the transport remark is appended. To have both, this one has
    // to be inserted first.
    Memo1->SetText(padrao);
}

void TF_GerarFrete::SpeedButton2Click(TObject*) {
    const QString t = Edit1->Text().trimmed();
    if (t.isEmpty() || t == QLatin1String("0")) {
        MessageDlg(QStringLiteral("Informe a Transportadora!"), mtWarning, TMsgDlgButtons() << mbOK);
        Foca(Edit1);
        return;
    }
    // The carrier last looked up; none found counts as not accepting.
    const bool aceita = Q_Transportadora->Active() && !Q_Transportadora->IsEmpty() &&
                        Q_Transportadora->FieldByName(QStringLiteral("ACEITA_OBS_SUBCONTRATO"))->AsFloat() != 0;
    // A refusal leaves the memo as it is and returns the focus to the carrier, the field to
    // change.
    if (!aceita) {
        MessageDlg(QStringLiteral("Observação não permitida para esta Transportadora! "), mtInformation,
                   TMsgDlgButtons() << mbOK);
        Foca(Edit1);
        return;
    }
    Q_Observacao->Close();
    Q_Observacao->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).SetAsFloat(romaneio_);
    Q_Observacao->Open();
    // A shipment without a row gives empty vehicle data instead of a failed read; the sentence is
    // still written, with gaps.
    auto s = [this](const char* c) {
        return Q_Observacao->IsEmpty() ? QString() : Q_Observacao->FieldByName(QString::fromLatin1(c))->AsString();
    };
    // Keeps the text already in the memo and adds the sentence at its end. The carrier's name
    // comes from the label that Edit1Exit filled, not from a new query.
    Memo1->SetText(Memo1->Text() + QStringLiteral("TRANSPORTE SUBCONTRATADO COM ") + lbTransportadora->Caption() +
                   QStringLiteral(", PROPRIETARIA DO VEICULO MARCA ") + s("MARCA_VEICULO") + QStringLiteral(", PLACA ") +
                   s("PLACA_VEICULO") + QStringLiteral(", UF ") + s("UF_PLACA"));
}

// ---------------------------------------------------------------- generation

void TF_GerarFrete::SpeedButton1Click(TObject*) {
    // The carrier is read before anything is written.
    const double transportadora = Transportadora();
    // Asked for again instead of reusing the opening's values, so the shipment and the notes sent
    // come from one and the same reading.
    const TOrigemGeracaoFrete o = Origem();
    // 1.
    LimpaClausulaIn(1);
    // Key 1 keeps the note numbers apart from the order numbers that the automatic opening stored
    // under key 0.
    for (const TNotaGeracaoFrete& n : o.notas) InsereClausulaIn(1, n.sequencial_nota_saida);
    // 2.
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(QString::fromUtf8(kSQLGerarFrete));
    auto n = [&q](const char* nome, double v) { q.ParamByName(QString::fromLatin1(nome)).SetAsFloat(v); };
    n("sequencial_romaneio", o.sequencial_romaneio);
    n("id_entidade_remetente", NumEdit1->Value());
    // Automatic mode has no price entry on screen, so 0 is sent in its place.
    n("id_preco_frete", automatico_ ? 0 : NumEdit2->Value());
    // Each mode has its own nature field; the one sent is the one the user could see.
    n("id_natureza_carga", automatico_ ? NumEdit9->Value() : NumEdit3->Value());
    n("quem_paga", AdrockRadioGroup1->ItemIndex());
    q.ParamByName(QStringLiteral("observacao")).SetAsString(Memo1->Text());
    n("sequencial_transportadora", transportadora);
    n("considerar_peso", NumEdit5->Value());
    // Per ton or a total according to the mode, as filled on opening; the call gets the number
    // without a mark of which it is.
    n("valor_frete", NumEdit6->Value());
    n("peso_nota", NumEdit4->Value());
    // Turns the index into the type code: "Carne" 0 becomes 1, "Farinha" 1 becomes 2, "Sebo" 2
    // becomes 3.
    n("tipo_frete", cxRadioGroup1->ItemIndex() + 1);
    // The SELECT is run for what the function does, and its result is not read. If it raises, the
    // commit, the register and Close below are skipped, so the dialog stays open with what was
    // typed.
    q.ExecSQL();
    // Committed before the register opens, so the transaction is not held while the user works
    // there. The test skips the commit when no transaction is open.
    if (TDatabase* db = q.Database(); db && db->InTransaction()) db->Commit();
    // 3.
    {
        // The inner block frees the register before this dialog closes. F_Fretes_CTRC only borrows
        // the pointer that registro owns.
        std::unique_ptr<TF_Fretes_CTRC, TFormFree> registro(CreateForm<TF_Fretes_CTRC>(Application));
        F_Fretes_CTRC = registro.get();
        registro->ShowModal();
    }
    Close();
}

// Fills the hook only when it is empty, so calling this twice is harmless and a handler set
// earlier is kept.
void InstalaGerarFrete() {
    if (!ExibeGerarFrete())
        ExibeGerarFrete() = [] {
            // A new dialog is made for each use, so nothing typed before carries over. The smart
            // pointer frees it even if ShowModal raises, and its destructor then clears
            // F_GerarFrete.
            std::unique_ptr<TF_GerarFrete, TFormFree> dialogo(CreateForm<TF_GerarFrete>(Application));
            F_GerarFrete = dialogo.get();
            dialogo->ShowModal();
        };
}

} // namespace kaldo

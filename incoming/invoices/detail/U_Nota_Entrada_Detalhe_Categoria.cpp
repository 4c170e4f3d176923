// The entry category on the detail screen: its search and the exit that
// reshapes the screen by the category's flags (tabs, boxes, party kind,
// numbering), with the small rules the exit shares with the header's other
// edits (key-check panel, key field, energy tab, species and series).
#include "incoming/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"

#include "core/U_KALDO_Consultas.h"
#include "forms/base/C_PesquisaGlobal.h"
#include "incoming/invoices/list/U_Nota_Entrada_Novo.h"
#include "platform/db/db.h"
#include "platform/sys/SysUtils.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ui.h"

namespace kaldo {

using namespace vcl;

namespace {

// Active categories the connected user may use.
constexpr const char* kFiltroCategoria = R"( t.ATIVA = 1
   AND (T.UTILIZA_PERMISSAO_USUARIO = 0
        OR (T.UTILIZA_PERMISSAO_USUARIO = 1
            AND EXISTS (SELECT 1 FROM KALDO_MAT.CATEGORIA_ENTRADA_USUARIO U
                         WHERE U.SEQUENCIAL_CATEGORIA_ENTRADA = t.SEQUENCIAL_CATEGORIA_ENTRADA
                           AND U.USUARIO = upper(session_user)))))";

// The text ends at the where, so it only runs once kFiltroCategoria is appended; that filter
// refers to the table as t, so the alias must stay. The code is the second column, the one
// b_categoriaClick asks back through ResultField.
constexpr const char* kPesquisaCategoria = R"(select /*PRG #1754*/ t.descricao "Descrição", t.Sequencial_Categoria_Entrada "Código"
  from KALDO_MAT.Categoria_Nota_Entrada t
 where)";

// No user filter here, unlike the two queries completed with kFiltroCategoria: the flags of a
// category already on a note are read even when the connected user may not choose it.
constexpr const char* kFlagsShow = R"(SELECT /*PRG #1754*/ CF.OBRIGATORIO_ORDEM_COMPRA, CF.SOLICITAR_BOLETIM_OCORRENCIA,CF.VALIDA_COMISSAO,
       CF.VALIDA_COMISSAO_COMPRA, CF.VALIDA_FECHAMENTO_FRETE_COMPRA, CF.NOTA_COMPLEMENTO, CF.OBRIGATORIO_TITULO_PAGAR,
       CF.EFD_REGISTROC100, CF.EXIGE_ORDEM_ABASTECIMENTO, COALESCE(CF.CONTRATO_DESPESA,0) CONTRATO_DESPESA,
       COALESCE(CF.REALIZAR_APONTAMENTO_RET_REM, 0) REALIZAR_APONTAMENTO_RET_REM
  FROM KALDO_MAT.CATEGORIA_NOTA_ENTRADA CF
 WHERE CF.SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA)";

// Also without the user filter. DBEdit28Exit runs it before it checks the edit state, so its three
// values are refreshed for a note that is only being viewed.
constexpr const char* kImprimeDevolucao = R"( SELECT N.IMPRIME_NOTA_DEVOLUCAO, N.NOTA_TRANSFERENCIA_ICMS, NFE_ESTORNO
  FROM KALDO_MAT.CATEGORIA_NOTA_ENTRADA N
 WHERE N.SEQUENCIAL_CATEGORIA_ENTRADA = :CODIGO_CATEGORIA)";

// Stops at the AND and needs kFiltroCategoria after it. No row means the category does not exist,
// is inactive or is not open to this user. The name is cut to 40 characters.
constexpr const char* kNomeCategoria = R"(SELECT /*PRG #1754*/ SUBSTR(t.descricao, 1, 40) descricao, t.nota_complemento
  FROM KALDO_MAT.CATEGORIA_NOTA_ENTRADA t
 WHERE t.SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA
   AND)";

// The behaviour columns with the default model; its series in the model's
// number format when it has one.
constexpr const char* kCategoria = R"(SELECT /*PRG #1754*/ t.*, EF.CODIGO CODIGO_MODELO, EF.DESCRICAO DESCRICAO_MODELO,
       EF.ID_MODELO_DOCUMENTO_EFD ID_MODELO_EFD,
       CASE WHEN EF.FORMATO_SERIE IS NOT NULL
            THEN LTRIM(KALDO.TO_CHAR_ORA(CAST(EF.SERIE_PADRAO AS numeric), EF.FORMATO_SERIE))
            ELSE EF.SERIE_PADRAO END SERIE_PADRAO
  FROM KALDO_MAT.CATEGORIA_NOTA_ENTRADA t
  LEFT JOIN KALDO_FIS.MODELO_DOCUMENTO_EFD EF ON EF.ID_MODELO_DOCUMENTO_EFD = t.ID_MODELO_DOCUMENTO_EFD
 WHERE t.SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA
   AND)";

// The blank first row lets the user choose no state. UNION also drops repeated codes, and the sort
// puts the blank on top.
constexpr const char* kUF = R"(SELECT /*PRG #1754*/ CAST('' AS varchar(2)) UF
 UNION
SELECT E.UF FROM KALDO_MAT.ESTADO E
 ORDER BY 1)";

// SERIE_FORMATADA is null when the model lacks either a number format or a default series. A
// caller must therefore test both columns before it trusts the formatted value over SERIE_PADRAO.
constexpr const char* kEspecieSerie = R"(SELECT /*PRG #1754*/ E.ESPECIE_PADRAO,
       E.SERIE_PADRAO,
       CASE WHEN E.FORMATO_SERIE IS NOT NULL AND E.SERIE_PADRAO IS NOT NULL
            THEN LTRIM(KALDO.TO_CHAR_ORA(CAST(E.SERIE_PADRAO AS numeric), E.FORMATO_SERIE)) END SERIE_FORMATADA,
       E.FORMATO_SERIE
  FROM KALDO_FIS.MODELO_DOCUMENTO_EFD E
 WHERE E.CODIGO = :CODIGO)";

// Modalities 0-4 and 9 unless the layout version starts with a number above 3.
constexpr const char* kModalidadeFrete = R"(SELECT /*PRG #1754*/ M.CODIGO_MODALIDADE_FRETE,
       SUBSTR(concat(M.CODIGO_MODALIDADE_FRETE, ' - ', M.DESCRICAO), 1, 120) DESCRICAO,
       CASE M.CODIGO_MODALIDADE_FRETE WHEN 0 THEN 'C' WHEN 1 THEN 'F'
            ELSE CAST(M.CODIGO_MODALIDADE_FRETE AS varchar) END CODIGO
  FROM KALDO_FIS.MODALIDADE_FRETE_NFE M
 WHERE M.CODIGO_MODALIDADE_FRETE IN (0, 1, 2, 3, 4, 9)
    OR (SUBSTR(CAST(:VERSAO AS varchar), 1, 1) BETWEEN '4' AND '9')
 ORDER BY M.CODIGO_MODALIDADE_FRETE)";

// One more than the highest own number of the company's species and series.
constexpr const char* kProximaNotaPropria = R"(SELECT /*PRG #1754*/ COALESCE(MAX(NOTA_SAIDA),0) + 1 NOTA_SAIDA
  FROM (SELECT S.NOTA_SAIDA FROM KALDO_MAT.NOTA_SAIDA S
         WHERE S.CODIGO_EMPRESA = CAST(:CODIGO_EMPRESA AS numeric)
           AND S.ESPECIE = CAST(:ESPECIE AS varchar) AND S.SERIE = CAST(:SERIE AS varchar)
        UNION ALL
        SELECT E.NOTA_ENTRADA FROM KALDO_MAT.NOTA_ENTRADA E
         WHERE E.CODIGO_EMPRESA = CAST(:CODIGO_EMPRESA AS numeric) AND E.ORIGEM = 'D'
           AND E.ESPECIE = CAST(:ESPECIE AS varchar) AND E.SERIE = CAST(:SERIE AS varchar)) T)";

// Only ATIVO is read, from the first row; DBEdit28Exit takes no row at all as 0, meaning no
// workflow.
constexpr const char* kWorkflowCategoria = "SELECT /*PRG #1754*/ COALESCE(ATIVO,0) ATIVO"
                                           " FROM KALDO_GER.GRUPO_WORKFLOW W"
                                           " WHERE W.ID_TABELA_BASE = 1";

// A null setting comes back as 0, but a company without a parameter row gives no row, so
// UtilizaConsultaChaveSefaz has to test for both.
constexpr const char* kConsultaChave = R"(SELECT /*PRG #1754*/ COALESCE(P.CONSULTA_CHAVE_ACESSO_SEFAZ, 0) CONSULTA
  FROM KALDO_MAT.NOTA_ENTRADA_PARAMETROS P
 WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA)";

constexpr const char* kEnergia = R"(SELECT /*PRG #1754*/ P.CODIGO_TIPO_LIGACAO, P.CODIGO_GRUPO_TENSAO
  FROM KALDO_MAT.PARAMETRO_MATERIAIS P
 WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA)";

bool EmEdicao(TDataSet* ds) { return ds->State() == dsEdit || ds->State() == dsInsert; }

// A note being inserted already counts as in edition and stays in insert state, which the new-note
// rules of DBEdit28Exit depend on.
void PoeEmEdicao(TDataSet* ds) {
    if (!EmEdicao(ds)) ds->Edit();
}

// Exactly 1 means yes; another number counts as no, just as the exit's own comparisons do.
bool Um(TQuery& q, const char* coluna) { return q.FieldByName(QString::fromLatin1(coluna))->AsInteger() == 1; }

void Abre(TQuery& q, const QString& sql) {
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(sql);
    q.Open();
}

// Closes first so that the parameter row is fetched again for the company now on the note; the
// user may have changed the company since the last opening.
void ReabreParametros(TQuery* q, TDataSet* nota) {
    q->Close();
    q->ParamByName(QStringLiteral("codigo_empresa")).SetAsFloat(nota->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->AsFloat());
    q->Open();
}

// Focus is a convenience here: a control that refuses it raises EInvalidOperation, which is
// dropped so the rest of the caller still runs. Other exceptions pass through.
void FocaSePuder(TWinControl* c) {
    try {
        c->SetFocus();
    } catch (const EInvalidOperation&) {
    }
}

// These models keep the transport tab of the category exit open even when no category flag asks
// for it.
bool ModeloTransporte(const QString& m) {
    return m == QLatin1String("57") || m == QLatin1String("63") || m == QLatin1String("67");
}

} // namespace

// Builds the controls and queries the category needs and hooks up the events. The boxes, the tab
// sheet, the lookup combos and fonte_ are used at once, so they must exist before this runs.
void TF_Nota_Entrada_Detalhe_Novo::CriaCategoria() {
    TWinControl* p = pnTopoEsquerdo;
    LblSerieComplemento = Make<TLabel>(this, p, QStringLiteral("LblSerieComplemento"), {618, 90, 0, 0});
    LblSerieComplemento->SetCaption(QStringLiteral("Série"));
    // The upper-right boxes stack from the top: the category shows some of
    // them, and none lies over another.
    int topo = 0;
    // The order of this list is the order on screen from top to bottom. To move a box, move its
    // entry here.
    for (TControl* c : {static_cast<TControl*>(GroupBoxSituacao), static_cast<TControl*>(PnRecepcao),
                        static_cast<TControl*>(PnlContaCorrente), static_cast<TControl*>(Pnl_FechamentoComissaEntidade),
                        static_cast<TControl*>(grbContratoDespesas), static_cast<TControl*>(gbCartaFrete),
                        static_cast<TControl*>(GroupBox6), static_cast<TControl*>(groupOrdemCompraAnimais),
                        static_cast<TControl*>(GroupBox1), static_cast<TControl*>(gbOrdemAbastecimento)}) {
        // The top is set before the alignment because controls aligned to the top are stacked by
        // their Top. The ten boxes get 0, 2, 4 up to 18, which only serves to rank them; the
        // alignment then works out the real positions, and a hidden box takes no room.
        c->SetTop(topo);
        c->SetAlign(alTop);
        topo += 2;
    }
    Lb_ComissaoEntidade = Make<TLabel>(this, Pnl_FechamentoComissaEntidade, QStringLiteral("Lb_ComissaoEntidade"), {6, 8, 0, 0});
    Lb_ComissaoEntidade->SetCaption(QStringLiteral("Fechamento Comissão Compra"));
    PnlQuantVol = Make<TPanel>(this, tbsTransporte, QStringLiteral("PnlQuantVol"), {200, 0, 300, 46});
    PnlQuantVol->SetCaption(QString());
    // Starts hidden; step 22 of the category exit shows it for an import or when NFeEstorno is 1.
    PnlQuantVol->SetVisible(false);
    auto* vol = Make<TLabel>(this, PnlQuantVol, QStringLiteral("lblQuantidadeVolumes"), {4, 6, 0, 0});
    vol->SetCaption(QStringLiteral("Quantidade Volumes"));
    auto* q = Make<TDBEdit>(this, PnlQuantVol, QStringLiteral("DBEditQuantidadeVolumes"), {4, 22, 90, 21});
    q->SetDataSource(fonte_);
    q->SetDataField(QStringLiteral("QUANTIDADE_VOLUMES"));
    auto* esp = Make<TLabel>(this, PnlQuantVol, QStringLiteral("lblEspecieVolumes"), {100, 6, 0, 0});
    esp->SetCaption(QStringLiteral("Espécie Volumes"));
    auto* e = Make<TDBEdit>(this, PnlQuantVol, QStringLiteral("DBEditEspecieVolumes"), {100, 22, 150, 21});
    e->SetDataSource(fonte_);
    e->SetDataField(QStringLiteral("ESPECIE_VOLUMES"));

    // Creates a query owned by the form but leaves it closed; each one is opened later, when the
    // exit needs its rows.
    auto consulta = [this](const char* nome, const char* texto) {
        auto* c = Make<TQuery>(this, QString::fromLatin1(nome));
        c->SetDatabaseName(QStringLiteral("Data_Base"));
        c->SQL().SetText(QString::fromUtf8(texto));
        return c;
    };
    Q_UF = consulta("Q_UF", kUF);
    DS_UF = Make<TDataSource>(this, QStringLiteral("DS_UF"));
    DS_UF->SetDataSet(Q_UF);
    DBLookupComboBox1->SetListSource(DS_UF);
    DBLookupComboBox1->SetKeyField(QStringLiteral("UF"));
    DBLookupComboBox1->SetListField(QStringLiteral("UF"));
    Q_EspecieSerie = consulta("Q_EspecieSerie", kEspecieSerie);
    // The handler fills the parameter just before each opening, so callers only close and open the
    // query and can't forget to set it.
    Q_EspecieSerie->BeforeOpen = Method(this, &TF_Nota_Entrada_Detalhe_Novo::Q_EspecieSerieBeforeOpen);
    Q_ModalidadeFrete = consulta("Q_ModalidadeFrete", kModalidadeFrete);
    Q_ModalidadeFrete->BeforeOpen = Method(this, &TF_Nota_Entrada_Detalhe_Novo::Q_ModalidadeFreteBeforeOpen);
    DS_ModalidadeFrete = Make<TDataSource>(this, QStringLiteral("DS_ModalidadeFrete"));
    DS_ModalidadeFrete->SetDataSet(Q_ModalidadeFrete);
    DBLookupComboBox2->SetListSource(DS_ModalidadeFrete);
    // The stored key is CODIGO, not the number of the modality: 0 is kept as C and 1 as F, while 9
    // is kept as the text 9. The user sees only the description.
    DBLookupComboBox2->SetKeyField(QStringLiteral("CODIGO"));
    DBLookupComboBox2->SetListField(QStringLiteral("DESCRICAO"));

    b_categoria->OnClick = Method(this, &TF_Nota_Entrada_Detalhe_Novo::b_categoriaClick);
    DBEdit28->OnKeyDown = Method(this, &TF_Nota_Entrada_Detalhe_Novo::DBEdit28KeyDown);
    // The exit handler has two ways in: leaving the field, and the direct call that
    // b_categoriaClick makes after a search. The Sender tells them apart.
    DBEdit28->OnExit = Method(this, &TF_Nota_Entrada_Detalhe_Novo::DBEdit28Exit);
}

// ---- search

void TF_Nota_Entrada_Detalhe_Novo::b_categoriaClick(TObject*) {
    // The employee code and name are cleared before the search opens, so they are gone even when
    // the user closes it without choosing. The category itself changes only when a value comes
    // back.
    TDataSet* n = Nota();
    PoeEmEdicao(n);
    n->FieldByName(QStringLiteral("CODIGO_FUNCIONARIO"))->Clear();
    n->FieldByName(QStringLiteral("NOME"))->Clear();
    if (!DBEdit28->CanFocus()) return;
    FocaSePuder(DBEdit28);
    TF_PesquisaGlobal* p = F_PesquisaGlobal;
    p->Query->Close();
    // The search applies the same filter as the exit's queries, so a category picked here is one
    // the exit will also accept.
    p->Query->SQL().SetText(QString::fromUtf8(kPesquisaCategoria) + QString::fromUtf8(kFiltroCategoria));
    // Column 2 of the search is the category code, which is what goes into
    // SEQUENCIAL_CATEGORIA_ENTRADA below.
    p->ResultField = 2;
    p->WordSearch = false;
    const Variant v = p->Open();
    // Null means nothing was chosen: the old category stays and the exit is not run.
    if (VarIsNull(v)) return;
    PoeEmEdicao(n);
    n->FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA"))->SetValue(v);
    // Setting the field from code does not fire the field's exit, so the exit is called by hand.
    // With b_categoria as Sender it reshapes the screen but skips the focus move of step 35.
    DBEdit28Exit(b_categoria);
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit28KeyDown(TObject*, Word& Key, TShiftState) {
    // F3 goes through the button's own click and respects its enabled state, so the key can't open
    // a search that the button would refuse.
    if (Key == VK_F3 && b_categoria->Enabled()) b_categoria->Click();
}

// ---- the show's flags

void TF_Nota_Entrada_Detalhe_Novo::LeFlagsCategoria() {
    // Loads the flags of the note's category without touching the note, so it needs no edit state.
    // When the category is not found, every member keeps its former value.
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(QString::fromUtf8(kFlagsShow));
    q.ParamByName(QStringLiteral("CATEGORIA")).SetAsFloat(Nota()->FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA"))->AsFloat());
    q.Open();
    if (q.IsEmpty()) return;
    TField* obriga = q.FieldByName(QStringLiteral("OBRIGATORIO_ORDEM_COMPRA"));
    // A category that says nothing about the purchase order is read as requiring one: null gives
    // 1, and only a stored 0 lifts the demand.
    obriga_ordem_compra = obriga->IsNull() ? 1 : obriga->AsInteger();
    contrato_despesa = q.FieldByName(QStringLiteral("CONTRATO_DESPESA"))->AsInteger();
    valida_comissao = Um(q, "VALIDA_COMISSAO");
    valida_comissao_compra = Um(q, "VALIDA_COMISSAO_COMPRA");
    valida_fechamento_frete_compra = Um(q, "VALIDA_FECHAMENTO_FRETE_COMPRA");
    solicita_boletim_ocorrencia = q.FieldByName(QStringLiteral("SOLICITAR_BOLETIM_OCORRENCIA"))->AsInteger();
    vObrigatorioTituloPagar = q.FieldByName(QStringLiteral("OBRIGATORIO_TITULO_PAGAR"))->AsInteger();
    vRealizaApontamentoRetornoNotaRemessa = q.FieldByName(QStringLiteral("REALIZAR_APONTAMENTO_RET_REM"))->AsInteger();
}

void TF_Nota_Entrada_Detalhe_Novo::AplicaPaineisComissao() {
    // At most one of the two panels is shown. VALIDA_COMISSAO wins over both others, and the
    // purchase commission wins over the freight for the caption: with flags 0, 1, 1 the entity
    // panel appears as "Fechamento Comissão Compra", with 0, 0, 1 as "Fechamento Frete Compra".
    if (valida_comissao) {
        PnlContaCorrente->SetVisible(true);
        Pnl_FechamentoComissaEntidade->SetVisible(false);
    } else if (valida_comissao_compra || valida_fechamento_frete_compra) {
        PnlContaCorrente->SetVisible(false);
        Pnl_FechamentoComissaEntidade->SetAlign(alTop);   // stacked under the boxes above it
        Pnl_FechamentoComissaEntidade->SetVisible(true);
        Lb_ComissaoEntidade->SetCaption(valida_comissao_compra ? QStringLiteral("Fechamento Comissão Compra")
                                                               : QStringLiteral("Fechamento Frete Compra"));
    } else {
        PnlContaCorrente->SetVisible(false);
        Pnl_FechamentoComissaEntidade->SetVisible(false);
    }
}

// ---- the category exit

void TF_Nota_Entrada_Detalhe_Novo::DBEdit28Exit(TObject* Sender) {
    // The exit can fire again while it is still running, for instance when step 35 moves the focus
    // out of DBEdit28. The nested call returns at once, otherwise the steps would run twice over a
    // half-changed note.
    if (saindoCategoria) return;
    saindoCategoria = true;
    // The destructor lowers the flag on every way out, including the early return of step 3 and an
    // exception from a query. Were it left raised, later exits would do nothing.
    struct Fim {
        bool& f;
        ~Fim() { f = false; }
    } fim{saindoCategoria};
    TDataSet* n = Nota();
    auto campo = [n](const char* nome) { return n->FieldByName(QString::fromLatin1(nome)); };
    // Read once and used for every query below and for the old value kept at the end, so all steps
    // work on the same category.
    const double categoria = campo("SEQUENCIAL_CATEGORIA_ENTRADA")->AsFloat();
    // 1
    ReabreParametros(Q_Parametros, n);
    // 2
    {
        // These members are refreshed before the edit-state test, so they also follow a note that
        // is only viewed. An unknown category leaves them as they were.
        TQuery q;
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        q.SQL().SetText(QString::fromUtf8(kImprimeDevolucao));
        q.ParamByName(QStringLiteral("CODIGO_CATEGORIA")).SetAsFloat(categoria);
        q.Open();
        if (!q.IsEmpty()) {
            // The sense is reversed: the member is true when the category does not print the
            // return note.
            v_atualiza_boletim = q.FieldByName(QStringLiteral("IMPRIME_NOTA_DEVOLUCAO"))->AsInteger() == 0;
            NFE_transferenciaICMS = q.FieldByName(QStringLiteral("NOTA_TRANSFERENCIA_ICMS"))->AsFloat();
            NFeEstorno = q.FieldByName(QStringLiteral("NFE_ESTORNO"))->AsFloat();
        }
    }
    // 3
    if (!EmEdicao(n)) return;
    // From here on the note is in edit or insert state. The answer is taken once, and the
    // category's defaults below go only into a new note, so that reopening an old one does not
    // overwrite what was saved in it.
    const bool novo = n->State() == dsInsert;
    // 4
    tsDocumentosRelacionados->SetTabVisible(false);
    // 5
    const Variant antiga = campo("SEQUENCIAL_CATEGORIA_ENTRADA")->OldValue();
    // The name is read again for a new note, for one that had no category, or when the code
    // changed. Going from 12 to 15 reads it; leaving the field with 12 still in it does not.
    if (novo || VarIsNull(antiga) || antiga.toDouble() != categoria) {
        TQuery q;
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        q.SQL().SetText(QString::fromUtf8(kNomeCategoria) + QString::fromUtf8(kFiltroCategoria));
        q.ParamByName(QStringLiteral("CATEGORIA")).SetAsFloat(categoria);
        q.Open();
        if (!q.IsEmpty()) {
            campo("NOME_CATEGORIA")->SetValue(q.FieldByName(QStringLiteral("descricao"))->Value());
            campo("CATEGORIA_NOTA_COMPLEMENTO")->SetValue(q.FieldByName(QStringLiteral("nota_complemento"))->Value());
        } else {
            // The category is unknown, inactive or closed to this user, so the name goes blank.
            // The query of step 6 has the same filter and comes back empty too, which skips steps
            // 8 to 29; the steps after them still run with the flags held so far.
            campo("NOME_CATEGORIA")->SetAsString(QString());
            campo("CATEGORIA_NOTA_COMPLEMENTO")->Clear();
        }
    }
    // 6
    TQuery c;
    c.SetDatabaseName(QStringLiteral("Data_Base"));
    c.SQL().SetText(QString::fromUtf8(kCategoria) + QString::fromUtf8(kFiltroCategoria));
    c.ParamByName(QStringLiteral("CATEGORIA")).SetAsFloat(categoria);
    c.Open();
    // 7
    const QString calculo = F_Nota_Entrada_Novo ? F_Nota_Entrada_Novo->vCalculoFaturamento : QString();
    // The auxiliary quantity counts only under METODO_M. Without the list form the method is an
    // empty text, and the result is 0 just as it is for a category not found.
    vInformarQtdeAuxMovEstoque =
        calculo == QLatin1String("METODO_M") && !c.IsEmpty() ? c.FieldByName(QStringLiteral("INFORMAR_QTDE_AUX_MOV_ESTOQUE"))->AsInteger() : 0;
    // 8
    if (!c.IsEmpty()) {
        // Valid only inside this block, where the query is known to hold a row.
        auto flag = [&c](const char* nome) { return c.FieldByName(QString::fromLatin1(nome))->AsInteger(); };
        const bool importacao = flag("IMPORTACAO") == 1;
        const bool frete = flag("FRETE") == 1;
        // 9
        vNFE_Produtor_Rural = flag("NFE_PRODUTOR_RURAL");
        vObrigatorioTituloPagar = flag("OBRIGATORIO_TITULO_PAGAR");
        vRealizaApontamentoRetornoNotaRemessa = flag("REALIZAR_APONTAMENTO_RET_REM");
        utilizaQuantidadeCaixa = flag("UTILIZA_QUANTIDADE_CAIXA");
        // These three decide which panel AplicaPaineisComissao shows at step 32, so they have to
        // be renewed before it is called.
        valida_comissao = flag("VALIDA_COMISSAO") == 1;
        valida_comissao_compra = flag("VALIDA_COMISSAO_COMPRA") == 1;
        valida_fechamento_frete_compra = flag("VALIDA_FECHAMENTO_FRETE_COMPRA") == 1;
        vNF_Frete = flag("FRETE");
        SetsolicitarBoletimOcorrencia(flag("SOLICITAR_BOLETIM_OCORRENCIA"));
        // 10
        if (novo) {
            // Copied into a new note only; a saved note keeps the choices it was saved with, even
            // if the category has changed since.
            campo("EH_FRETE")->SetValue(c.FieldByName(QStringLiteral("FRETE"))->Value());
            campo("CREDITO_CIAP")->SetValue(c.FieldByName(QStringLiteral("CREDITO_CIAP"))->Value());
            campo("EXIGE_OS_MNT_APLICACAO_DIRETA")->SetValue(c.FieldByName(QStringLiteral("EXIGE_OS_MNT_APLICACAO_DIRETA"))->Value());
        }
        // Written on old notes as well as new ones, and before ExibeChaveAcesso, which reads this
        // field to decide whether the access key can be typed.
        campo("IMPRIME_NOTA")->SetValue(c.FieldByName(QStringLiteral("IMPRIME_NOTA_DEVOLUCAO"))->Value());
        if (novo) {
            // The default model must be in the note before the steps that read it: the access key
            // (11), the transport tab (22), the species and series (24 and 26) and the energy tab
            // (36).
            campo("CODIGO_MODELO_DOCUMENTO")->SetValue(c.FieldByName(QStringLiteral("CODIGO_MODELO"))->Value());
            campo("DESCRICAO_MODELO_DOCUMENTO")->SetValue(c.FieldByName(QStringLiteral("DESCRICAO_MODELO"))->Value());
            campo("ID_MODELO_DOCUMENTO_EFD")->SetValue(c.FieldByName(QStringLiteral("ID_MODELO_EFD"))->Value());
            // A model without a default series leaves the note without one.
            campo("SERIE")->SetValue(c.FieldByName(QStringLiteral("SERIE_PADRAO"))->Value());
            v_codigo_modelo_documento_old = campo("CODIGO_MODELO_DOCUMENTO")->AsString();
        }
        // 11, 12
        ExibeChaveAcesso();
        // Set before step 14, which tests it to decide on the due-date buttons.
        v_credito_icms_ativo_permanente = flag("CREDITO_ICMS_ATIVO_PERMANENTE");
        // 13
        auto produtorRural = [&] {
            // Takes species and series from the company's parameters, so Q_Parametros has to be
            // open for the note's company. It is used again after the model's defaults are
            // applied, so that the rural producer's values have the last word over them.
            campo("ESPECIE")->SetValue(Q_Parametros->FieldByName(QStringLiteral("especie_nfe_ent_produtor_rural"))->Value());
            campo("SERIE")->SetValue(Q_Parametros->FieldByName(QStringLiteral("serie_nfe_ent_produtor_rural"))->Value());
        };
        if (vNFE_Produtor_Rural == 1) {
            ReabreParametros(Q_Parametros, n);
            produtorRural();
        }
        // 14
        TDBEdit* valores[] = {DBEdit7, DBEdit8, DBEdit9, DBEdit29, DBEdit10};
        const char* colunas[] = {"TOTAL_PRODUTOS", "DESCONTOS", "DESPESAS_ACESSORIAS", "VALOR_SERVICO", "VALOR_TOTAL"};
        auto botoes = [this](bool habilita) {
            for (TControl* b : {static_cast<TControl*>(b_add_vencimento), static_cast<TControl*>(b_modifica_vencimento),
                                static_cast<TControl*>(b_exclui_vencimento)})
                b->SetEnabled(habilita);
            for (TMenuItem* m : {Adiciona2, Modifica2, Exclui2}) m->SetEnabled(habilita);
        };
        // With the permanent-asset credit the five amounts are forced to 0 and locked, and the due
        // dates can't be changed. Without it the boxes reopen, which undoes the lock left by a
        // category chosen earlier in the same session.
        if (flag("CREDITO_ICMS_ATIVO_PERMANENTE") != 1) {
            for (TDBEdit* e : valores) {
                e->SetEnabled(true);
                e->SetColor(clWindow);
            }
            // The buttons need the flag to be exactly 0; a value other than 0 or 1 opens the boxes
            // but leaves the buttons as they were.
            if (v_credito_icms_ativo_permanente == 0) botoes(true);
        } else {
            for (const char* col : colunas) campo(col)->SetAsFloat(0);
            for (TDBEdit* e : valores) {
                e->SetEnabled(false);
                e->SetColor(clMenu);
            }
            botoes(false);
        }
        // The grid stays enabled in both cases, so the titles can still be looked through when the
        // buttons that change them are off.
        grd_Titulo_Pagar->SetEnabled(true);
        // 15, 16
        PnRecepcao->SetVisible(flag("SOLICITA_NUMERO_RECEPCAO") == 1);
        Estoque = flag("ESTOQUE");
        // Hidden here whatever the category says about freight; step 17 treats freight through the
        // state combo instead.
        TabSheetFrete->SetTabVisible(false);
        // 17
        if (frete) {
            pnDistribuicaoFinanceiraTopo->SetVisible(true);
            Label63->SetVisible(true);
            DBLookupComboBox1->SetVisible(true);
            // Reopened so that the combo offers the current states.
            Q_UF->Close();
            Q_UF->Open();
        } else {
            Label63->SetVisible(false);
            DBLookupComboBox1->SetVisible(false);
            Q_UF->Close();
            // The combo is hidden for a category without freight, so its value is cleared too;
            // otherwise a state chosen under an earlier category would be saved unseen.
            campo("UF_DESTINO")->Clear();
        }
        // 18
        const bool livro = flag("LIVRO_FISCAL") == 1, debito = flag("CONTA_DEBITO") == 1;
        // The tab disappears only when both flags are off. INCLUIR_ESC_PIS_COFINS can't open it
        // alone, but adds the first group to an open tab: with LIVRO_FISCAL 0, CONTA_DEBITO 1 and
        // that flag 1, both groups are shown.
        if (!livro && !debito) {
            TabSheetImpostos->SetTabVisible(false);
        } else {
            TabSheetImpostos->SetTabVisible(true);
            GrIcmsIpi->SetVisible(livro || flag("INCLUIR_ESC_PIS_COFINS") == 1);
            GrOutrosImpostos->SetVisible(debito);
        }
        // 19
        TabSheetEquipamento->SetTabVisible(flag("INFORMAR_EQUIPAMENTO_ITEM") == 1);
        TabInvoice->SetTabVisible(flag("UTILIZA_INVOICE") == 1);
        // 20
        if (flag("SOLICITAR_BOLETIM_OCORRENCIA") == 1) {
            // The four branches exclude each other and the first flag equal to 1 wins, in the
            // order written. A category with both this flag and CONTRATO_DESPESA set is treated as
            // an occurrence report, and the contract branch is not reached.
            GroupBox6->SetVisible(true);
            GroupBox1->SetVisible(false);
            gbOrdemAbastecimento->SetVisible(false);
            solicita_boletim_ocorrencia = 1;
            // The rule box also depends on the entry date, through novaDevolucaoFinanceira.
            GRB_RegraFinanceira->SetVisible(novaDevolucaoFinanceira());
        } else if (flag("EXIGE_ORDEM_ABASTECIMENTO") == 1) {
            GroupBox6->SetVisible(false);
            GRB_RegraFinanceira->SetVisible(false);
            GroupBox1->SetVisible(false);
            gbOrdemAbastecimento->SetVisible(true);
            solicita_boletim_ocorrencia = 0;
        } else if (flag("CONTRATO_DESPESA") == 1) {
            grbContratoDespesas->SetVisible(true);
            for (TControl* b : {static_cast<TControl*>(GroupBox1), static_cast<TControl*>(GroupBox6),
                                static_cast<TControl*>(GRB_RegraFinanceira), static_cast<TControl*>(gbOrdemAbastecimento),
                                static_cast<TControl*>(gbCartaFrete), static_cast<TControl*>(groupOrdemCompraAnimais)})
                b->SetVisible(false);
            solicita_boletim_ocorrencia = 0;
            // Two later steps build on this branch: step 30 hides the requester panel while
            // contrato_despesa is 1, and step 31 makes Panel1 taller while the contract box is
            // visible.
            contrato_despesa = 1;
        } else {
            grbContratoDespesas->SetVisible(false);
            GroupBox1->SetVisible(true);
            GroupBox6->SetVisible(false);
            GRB_RegraFinanceira->SetVisible(false);
            gbOrdemAbastecimento->SetVisible(false);
            solicita_boletim_ocorrencia = 0;
            contrato_despesa = 0;
        }
        // Runs after the chain above and overrides it. If SOLICITAR_BOLETIM_OCORRENCIA is 1 as
        // well, GroupBox6 is shown above and hidden again here, and the member returns to 0, so
        // step 33 disables both speed buttons.
        if (flag("EXIGE_ORDEM_COMPRA_ANIMAIS") == 1) {
            GroupBox6->SetVisible(false);
            GRB_RegraFinanceira->SetVisible(false);
            GroupBox1->SetVisible(false);
            solicita_boletim_ocorrencia = 0;
            groupOrdemCompraAnimais->SetVisible(true);
        } else {
            groupOrdemCompraAnimais->SetVisible(false);
        }
        // 21
        tbsContabil->SetTabVisible(BuscaConfiguracao(QStringLiteral("UTILIZA_OBJETO_CUSTO_ENTRADA")).toInt() == 1);
        // 22
        const QString modelo = campo("CODIGO_MODELO_DOCUMENTO")->AsString();
        TField* placa = campo("PLACA_VEICULO");
        // One reason is enough to show the tab: a flag, an import, a transport model or a
        // reversal. Take a category with no such flag and model 57: the tab and the plate mask
        // appear, while the volumes panel stays hidden because it needs an import or a reversal.
        if (flag("REGISTRO_88_GRF") != 1 && !importacao && flag("NFE_ESTORNO") != 1 && !ModeloTransporte(modelo) && NFeEstorno != 1) {
            tbsTransporte->SetTabVisible(false);
            placa->SetEditMask(QString());
            PnlQuantVol->SetVisible(false);
        } else {
            tbsTransporte->SetTabVisible(true);
            // Three letters, a space, a digit, a letter or digit, and two digits: both ABC 1234
            // and ABC 1D23 fit.
            placa->SetEditMask(QStringLiteral("LLL 0A00"));
            PnlQuantVol->SetVisible(importacao || NFeEstorno == 1);
        }
        // 23
        auto controlesTransporte = [this](bool mostra) {
            // One switch for the controls that are wanted on the transport tab but not when a
            // freight note shows only the panel.
            for (TControl* c : {static_cast<TControl*>(Label18), static_cast<TControl*>(DBEdit14),
                                static_cast<TControl*>(DBEdit15), static_cast<TControl*>(DBEdit13),
                                static_cast<TControl*>(Label16), static_cast<TControl*>(b_transportadora),
                                static_cast<TControl*>(Label20), static_cast<TControl*>(b_modalidade),
                                static_cast<TControl*>(DBText18), static_cast<TControl*>(DBText19),
                                static_cast<TControl*>(DBEdit17)})
                c->SetVisible(mostra);
        };
        // In effect there are three cases. With the tab visible, all controls are shown, freight
        // or not. A freight category without the tab gets the panel with those controls hidden.
        // With neither, nothing changes. This has to follow step 22, which settles the tab.
        if ((!frete || tbsTransporte->TabVisible()) && tbsTransporte->TabVisible()) {
            Q_ModalidadeFrete->Close();
            Q_ModalidadeFrete->Open();
            controlesTransporte(true);
        } else if (frete && !tbsTransporte->TabVisible()) {
            PnlTransporte->SetVisible(true);
            Q_ModalidadeFrete->Close();
            Q_ModalidadeFrete->Open();
            controlesTransporte(false);
        }
        // 24
        const bool imprime = flag("IMPRIME_NOTA_DEVOLUCAO") == 1;
        // The model's defaults: a return that prints its number takes its
        // species and formatted series as they are (step 24); the numbering
        // step takes only those that are set.
        auto padroesEspecieSerie = [&](bool soOsDefinidos) {
            // The query is reopened so that it reads the defaults of the model now on the note.
            ReabreEspecieSerie();
            auto es = [this](const char* nome) { return Q_EspecieSerie->FieldByName(QString::fromLatin1(nome)); };
            // The plain series goes in first, and the formatted one replaces it further down when
            // the model has a format.
            if (!es("SERIE_PADRAO")->IsNull()) campo("SERIE")->SetValue(es("SERIE_PADRAO")->Value());
            // When only the set values are wanted, the model's species goes into new notes alone,
            // whereas its series may also replace that of an old note.
            if (!soOsDefinidos) campo("ESPECIE")->SetValue(es("ESPECIE_PADRAO")->Value());
            else if (novo && !es("ESPECIE_PADRAO")->IsNull()) campo("ESPECIE")->SetValue(es("ESPECIE_PADRAO")->Value());
            // A model with a format but no default series has a null formatted value. The
            // numbering step skips it and keeps the note's series; the return of step 24 copies it
            // and leaves the series empty.
            if (!es("FORMATO_SERIE")->IsNull() && (!soOsDefinidos || !es("SERIE_PADRAO")->IsNull()))
                campo("SERIE")->SetValue(es("SERIE_FORMATADA")->Value());
            if (vNFE_Produtor_Rural == 1) produtorRural();
        };
        // Read before step 24. In situation F the note keeps its species and series instead of
        // taking the model's defaults.
        const QString situacao = campo("SITUACAO")->AsString();
        // A return belongs to a customer and other entries to a supplier, so the code of the other
        // party is cleared. Otherwise a note switched between categories would carry both.
        if (flag("DEVOLUCAO") == 1) {
            HabilitaFornecedorOuCliente(1);
            PoeEmEdicao(n);
            campo("CODIGO_FORNECEDOR")->Clear();
            if (novo && imprime) {
                ReabreParametros(Q_Parametros, n);
                // Unless the company controls the numbering, the model supplies species and
                // series. If it does, they come from the parameters, and they must be set before
                // the number is looked up, since the search for the highest number goes by them.
                if (Q_Parametros->FieldByName(QStringLiteral("controla_numeracao_nota"))->AsInteger() != 1) {
                    if (situacao != QLatin1String("F")) padroesEspecieSerie(false);
                } else {
                    campo("SERIE")->SetValue(Q_Parametros->FieldByName(QStringLiteral("serie_materia_prima"))->Value());
                    campo("ESPECIE")->SetValue(Q_Parametros->FieldByName(QStringLiteral("especie_materia_prima"))->Value());
                    // A number already typed is kept. Otherwise the next one follows the higher of
                    // the two sources: with 120 as the last outgoing note and 125 as the last own
                    // entry it is 126, and with no notes at all it is 1.
                    if (campo("NOTA_ENTRADA")->IsNull() || campo("NOTA_ENTRADA")->AsString().isEmpty()) {
                        TQuery m;
                        m.SetDatabaseName(QStringLiteral("Data_Base"));
                        m.SQL().SetText(QString::fromUtf8(kProximaNotaPropria));
                        m.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(campo("CODIGO_EMPRESA")->AsFloat());
                        m.ParamByName(QStringLiteral("ESPECIE")).SetAsString(campo("ESPECIE")->AsString());
                        m.ParamByName(QStringLiteral("SERIE")).SetAsString(campo("SERIE")->AsString());
                        m.Open();
                        campo("NOTA_ENTRADA")->SetValue(m.FieldByName(QStringLiteral("NOTA_SAIDA"))->Value());
                    }
                }
            }
        } else {
            HabilitaFornecedorOuCliente(0);
            PoeEmEdicao(n);
            campo("CODIGO_CLIENTE")->Clear();
        }
        // 25
        const bool complemento = flag("NOTA_COMPLEMENTO") == 1;
        // The origin number, its series, their labels and the search button appear and disappear
        // together.
        for (TControl* o : {static_cast<TControl*>(LblNFOrigem), static_cast<TControl*>(dbNFOrigem),
                            static_cast<TControl*>(b_NF_Origem), static_cast<TControl*>(LblSerieComplemento),
                            static_cast<TControl*>(dbSerieOrigem)})
            o->SetVisible(complemento);
        // Visible was set by the loop just above, so these two lines clear the origin whenever the
        // category is not a complement, leaving no hidden reference in the note.
        if (!dbNFOrigem->Visible()) campo("NOTA_COMPLEMENTO")->Clear();
        if (!dbSerieOrigem->Visible()) campo("SERIE_COMPLEMENTO")->Clear();
        // 26
        const int utilizaNfe = F_Nota_Entrada_Novo ? F_Nota_Entrada_Novo->utiliza_nfe : 0;
        // The boxes that number and identify the note: locked when the program numbers it, open
        // when the user copies the numbers from paper.
        TWinControl* numeracao[] = {DBEdit2, DBEdit3, DBEdit4, DBEdit25, DBEdit30};
        // Comes after step 24 on purpose: for a new note that is printed here, the series, species
        // and number chosen there are replaced by those of the electronic numbering.
        if (utilizaNfe == 1 && imprime) {
            ReabreParametros(Q_Parametros, n);
            if (novo) {
                const bool devolucao = flag("DEVOLUCAO") == 1;
                // The type picks the number sequence: DS for a return, NE for other entries, and
                // NEP for a rural producer, which takes precedence over both.
                QString tipo = devolucao ? QStringLiteral("DS") : QStringLiteral("NE");
                campo("SERIE")->SetValue(Q_Parametros->FieldByName(devolucao ? QStringLiteral("serie_devolucao_saida")
                                                                             : QStringLiteral("serie_materia_prima"))->Value());
                campo("ESPECIE")->SetValue(Q_Parametros->FieldByName(devolucao ? QStringLiteral("especie_devolucao_saida")
                                                                               : QStringLiteral("especie_materia_prima"))->Value());
                if (vNFE_Produtor_Rural == 1) tipo = QStringLiteral("NEP");
                // Only shown: the save takes the number under its lock.
                Q_NumeroNFe->Close();
                Q_NumeroNFe->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(campo("CODIGO_EMPRESA")->AsFloat());
                Q_NumeroNFe->ParamByName(QStringLiteral("TIPO_NOTA")).SetAsString(tipo);
                Q_NumeroNFe->Open();
                campo("NOTA_ENTRADA")->SetValue(Q_NumeroNFe->FieldByName(QStringLiteral("NUMERO_NOTA"))->Value());
                // Origin D marks a note numbered here, and kProximaNotaPropria counts only entries
                // with that origin. The other branch writes M, so numbers typed by the user don't
                // push the own sequence forward.
                campo("ORIGEM")->SetAsString(QStringLiteral("D"));
            }
            // Outside the new-note test, so a saved note of such a category can't be renumbered
            // either.
            for (TWinControl* e : numeracao) e->SetEnabled(false);
        } else {
            // A saved note keeps the origin it was given when it was created.
            if (novo) campo("ORIGEM")->SetAsString(QStringLiteral("M"));
            for (TWinControl* e : numeracao) e->SetEnabled(true);
            if (situacao != QLatin1String("F")) padroesEspecieSerie(true);
        }
        // 27
        tsDocumentosRelacionados->SetTabVisible(flag("RELACIONAR_DOCUMENTOS") == 1);
        // 28
        grpRecepcaoFisica->SetVisible(flag("POSSUI_RECEPCAO_FISICA") == 1 || flag("SOLICITAR_BOLETIM_OCORRENCIA") == 1 ||
                                      flag("POSSUI_RECEPCAO_MATERIAL") == 1);
        AlternaColunasRecepcaoMaterial(flag("POSSUI_RECEPCAO_MATERIAL") == 1);
        // 29
        v_nf_importacao_cat108 = importacao && flag("PORTARIA_CAT108_2013") == 1;
    }
    // 30
    if (!c.IsEmpty() && !c.FieldByName(QStringLiteral("OBRIGATORIO_ORDEM_COMPRA"))->IsNull())
        obriga_ordem_compra = c.FieldByName(QStringLiteral("OBRIGATORIO_ORDEM_COMPRA"))->AsInteger();
    {
        // Steps 30 to 36 stand outside the category block and run even when no category was found,
        // using whatever values the members already hold.
        TQuery w;
        Abre(w, QString::fromUtf8(kWorkflowCategoria));
        utiliza_workflow = w.IsEmpty() ? 0 : w.FieldByName(QStringLiteral("ATIVO"))->AsInteger();
    }
    // All three conditions must hold: with workflow 1, compulsory order 0 and contract 0 the panel
    // shows, and a contract of 1 hides it. The contract value must already be final, which is why
    // this comes after step 20.
    panel_Solicitante->SetVisible(utiliza_workflow == 1 && obriga_ordem_compra == 0 && contrato_despesa == 0);
    // 31
    Panel1->SetHeight(grbContratoDespesas->Visible() ? 320 : 220);
    // 32, 33
    AplicaPaineisComissao();
    // Uses the value left by step 20, after the animal purchase order had its chance to reset it.
    SpeedButton8->SetEnabled(solicita_boletim_ocorrencia == 1);
    SpeedButton9->SetEnabled(solicita_boletim_ocorrencia == 1);
    // 34
    if (novo && campo("CODIGO_MODELO_DOCUMENTO")->AsString() == QLatin1String("55")) campo("ESPECIE")->SetAsString(QStringLiteral("NFe"));
    // 35
    if (Sender == DBEdit28) {
        // Only when the user leaves the field itself. The focus goes to the first box in this
        // order that can take it, skipping those that steps 25 and 26 hid or locked, so this can't
        // run before them.
        for (TWinControl* e : {static_cast<TWinControl*>(DBEdtCNPJPessoa), static_cast<TWinControl*>(DBEdit4),
                               static_cast<TWinControl*>(DBEdit25), static_cast<TWinControl*>(DBEdit30),
                               static_cast<TWinControl*>(dbNFOrigem), static_cast<TWinControl*>(dbSerieOrigem)}) {
            if (e->Enabled() && e->Visible() && e->CanFocus()) {
                FocaSePuder(e);
                break;
            }
        }
    }
    // 36
    habilitaDadosEnergia();
    // The layout calls come once the note's fields and the tabs above are settled.
    exibePageControlInferior();
    habilitaTransporte();
    // Records the category this layout was made for. An exit that stops at step 3 does not reach
    // this line.
    v_sequencial_categoria_entrada_old = categoria;
    // Last, because it depends on the model and on whether step 11 left the key field enabled.
    AtualizaConsultaChaveAcesso();
}

// ---- the small rules the header's edits share

void TF_Nota_Entrada_Detalhe_Novo::Q_EspecieSerieBeforeOpen(TDataSet*) {
    // Reads the model at each opening, so the query follows whatever model the note holds at that
    // moment.
    Q_EspecieSerie->ParamByName(QStringLiteral("CODIGO")).SetAsString(Nota()->FieldByName(QStringLiteral("CODIGO_MODELO_DOCUMENTO"))->AsString());
}

void TF_Nota_Entrada_Detalhe_Novo::ReabreEspecieSerie() {
    // Opening a query that is already open does nothing and would not call the handler that sets
    // the model, so it has to be closed first.
    Q_EspecieSerie->Close();
    Q_EspecieSerie->Open();
}

void TF_Nota_Entrada_Detalhe_Novo::Q_ModalidadeFreteBeforeOpen(TDataSet*) {
    // The version comes from the company's parameters, which may not have been read yet when the
    // list is first opened.
    if (!Q_Parametros->Active()) ReabreParametros(Q_Parametros, Nota());
    QString versao = Q_Parametros->IsEmpty() ? QString() : Q_Parametros->FieldByName(QStringLiteral("VERSAO_XML_NFE"))->AsString();
    // Without a configured version 3.10 is assumed. Its first digit is 3, so only modalities 0 to
    // 4 and 9 are listed; a version such as 4.00 lists them all.
    if (versao.isEmpty()) versao = QStringLiteral("3.10");
    Q_ModalidadeFrete->ParamByName(QStringLiteral("VERSAO")).SetAsString(versao);
}

bool TF_Nota_Entrada_Detalhe_Novo::UtilizaConsultaChaveSefaz() {
    TDataSet* n = Nota();
    // Tested before the query, so other models cost no trip to the database.
    if (n->FieldByName(QStringLiteral("CODIGO_MODELO_DOCUMENTO"))->AsString() != QLatin1String("55")) return false;
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(QString::fromUtf8(kConsultaChave));
    q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(n->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->AsFloat());
    q.Open();
    // Both a company without parameters and a setting of 0 mean no check.
    return !q.IsEmpty() && q.FieldByName(QStringLiteral("CONSULTA"))->AsFloat() > 0;
}

void TF_Nota_Entrada_Detalhe_Novo::ExibeChaveAcesso() {
    TDataSet* n = Nota();
    // The model is looked up by its id rather than its code. A model that is not found gives null
    // and keeps the key field closed.
    const Variant eletronico = BuscaValorCampo(QStringLiteral("KALDO_FIS.MODELO_DOCUMENTO_EFD"), QStringLiteral("ELETRONICO"),
                                               QStringLiteral("ID_MODELO_DOCUMENTO_EFD"),
                                               n->FieldByName(QStringLiteral("ID_MODELO_DOCUMENTO_EFD"))->Value());
    // A key is typed only for an electronic document issued by someone else: the category must not
    // print the note here, and the model must be marked electronic. The grey colour shows the user
    // that the field is closed.
    const bool abre = n->FieldByName(QStringLiteral("IMPRIME_NOTA"))->AsInteger() == 0 && !VarIsNull(eletronico) &&
                      eletronico.toDouble() == 1;
    DBEdit_ChaveAcessoNFe->SetEnabled(abre);
    DBEdit_ChaveAcessoNFe->SetColor(abre ? clWindow : clMenu);
}

void TF_Nota_Entrada_Detalhe_Novo::AtualizaConsultaChaveAcesso() {
    // The previous result is wiped and the timer stopped before anything is decided, so a check
    // pending for the former model or category can't fire or leave its answer on screen.
    LblResultadoSefaz->SetVisible(false);
    LblResultadoSefaz->SetCaption(QString());
    TimerSefaz->SetEnabled(false);
    // Reads the enabled state that ExibeChaveAcesso sets, so that method has to run first.
    // Imported notes are left out.
    const bool consulta = UtilizaConsultaChaveSefaz() && DBEdit_ChaveAcessoNFe->Enabled() && auxT == 0 &&
                          Nota()->FieldByName(QStringLiteral("IMPORTADA"))->AsInteger() == 0;
    PnConsultaChaveAcesso->SetVisible(consulta);
    // Started only after the panel is visible, so the result has somewhere to appear.
    if (consulta) TimerSefaz->SetEnabled(true);
}

bool TF_Nota_Entrada_Detalhe_Novo::novaDevolucaoFinanceira() {
    const Variant inicio = BuscaConfiguracao(QStringLiteral("INICIO_NOVA_DEV_FINANCEIRA"));
    TField* entrada = Nota()->FieldByName(QStringLiteral("DATA_ENTRADA"));
    // Without a configured start or an entry date the old rule applies.
    if (VarIsNull(inicio) || entrada->IsNull()) return false;
    // The start itself is included: an entry dated exactly then already follows the new rule.
    return entrada->AsDateTime() >= QDateTimeToDateTime(inicio.toDateTime());
}

void TF_Nota_Entrada_Detalhe_Novo::habilitaDadosEnergia() {
    TDataSet* n = Nota();
    const QString modelo = n->FieldByName(QStringLiteral("CODIGO_MODELO_DOCUMENTO"))->AsString();
    TField* ligacao = n->FieldByName(QStringLiteral("CODIGO_TIPO_LIGACAO"));
    TField* tensao = n->FieldByName(QStringLiteral("CODIGO_GRUPO_TENSAO"));
    // Null and 0 both mean that no code was given, so either may be filled from the company's
    // parameters.
    auto vazio = [](TField* f) { return f->IsNull() || f->AsFloat() == 0; };
    // Outside these four models the note has no energy data: the codes are set to 0 and the tab is
    // hidden.
    if (modelo != QLatin1String("06") && modelo != QLatin1String("28") && modelo != QLatin1String("29") && modelo != QLatin1String("66")) {
        // An empty code becomes 0 as well; one already 0 is left alone.
        auto zero = [](TField* f) { return !f->IsNull() && f->AsFloat() == 0; };
        // Writes only what differs, so a note whose two codes are already 0 is not put into
        // edition just by passing here. With a null connection and a tension of 0, only the
        // connection is written.
        if (!zero(ligacao) || !zero(tensao)) {
            PoeEmEdicao(n);
            if (!zero(ligacao)) ligacao->SetAsFloat(0);
            if (!zero(tensao)) tensao->SetAsFloat(0);
        }
        tbsEnergia->SetTabVisible(false);
        return;
    }
    tbsEnergia->SetTabVisible(true);
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(QString::fromUtf8(kEnergia));
    q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(n->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->AsFloat());
    q.Open();
    // The tab is already visible at this point; a company without parameters just offers no
    // defaults, and the user fills in the codes.
    if (q.IsEmpty()) return;
    const double pLigacao = q.FieldByName(QStringLiteral("CODIGO_TIPO_LIGACAO"))->AsFloat();
    const double pTensao = q.FieldByName(QStringLiteral("CODIGO_GRUPO_TENSAO"))->AsFloat();
    // The company's default fills a gap and never replaces a typed code: with a default of 3, an
    // empty or 0 code becomes 3 and a 2 stays 2. A default of 0 is ignored, which also avoids an
    // edit without effect.
    if (vazio(ligacao) && pLigacao > 0) {
        PoeEmEdicao(n);
        ligacao->SetAsFloat(pLigacao);
    }
    // Judged apart from the connection type, so one code can come from the user and the other from
    // the company.
    if (vazio(tensao) && pTensao > 0) {
        PoeEmEdicao(n);
        tensao->SetAsFloat(pTensao);
    }
}

} // namespace kaldo

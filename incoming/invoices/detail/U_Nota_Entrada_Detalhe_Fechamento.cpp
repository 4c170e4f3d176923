// Close and reopen of the note: the database validates it and decides its
// situation, the open divergences are listed, and the screen locks or unlocks
// with the situation.
#include "incoming/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"

#include "core/U_KALDO_Consultas.h"
#include "core/U_KALDO_Controles.h"
#include "core/U_KALDO_SQL.h"
#include "incoming/invoices/detail/U_Nota_Entrada_Detalhe_Dialogos.h"
#include "platform/db/db.h"
#include "platform/sys/SysUtils.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/cxGrid.h"

namespace kaldo {

using namespace vcl;

namespace {

// These database functions are run through SELECT for their effect; Executa discards what they
// return.
constexpr const char* kValidarNota = "SELECT /*PRG #1754*/ kaldo_mat_pkg_nota_entrada.validar_nota(:sequencial_nota)";
// The two replication calls take no parameter, which is why Executa checks the parameter count
// before it binds the note.
constexpr const char* kHabilitaReplicacao = "SELECT /*PRG #1754*/ kaldo_pkg_rpl.enable_replication_mode()";
constexpr const char* kDesabilitaReplicacao = "SELECT /*PRG #1754*/ kaldo_pkg_rpl.disable_replication_mode()";
constexpr const char* kConcatenaItens = "SELECT /*PRG #1754*/ kaldo_fin_pkg_titulo_pagar.concatena_itens_obs_titulo(:sequencial_nota)";
constexpr const char* kApagaItens = "SELECT /*PRG #1754*/ kaldo_fin_pkg_titulo_pagar.apagar_itens_obs_titulo(:sequencial_nota)";

// Counts the divergences that are not 'R', by type. COALESCE keeps rows without a situation in the
// count. Two 'O' rows, one of them 'R', and one 'A' row give 1 and 1. An aggregate without GROUP
// BY returns one row even when nothing matches, so the reader needs no empty check.
constexpr const char* kContaDivergencias = R"(SELECT /*PRG #1754*/
       COUNT(CASE WHEN D.TIPO = 'O' THEN 1 END) OBRIGATORIAS,
       COUNT(CASE WHEN D.TIPO = 'A' THEN 1 END) ADVERTENCIAS
  FROM KALDO_MAT.NOTA_ENTRADA_DIVERGENCIA D
 WHERE D.SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota
   AND COALESCE(D.SITUACAO, ' ') <> 'R')";

// The casts give the bound values the types of the function's arguments, so the call resolves
// whatever type the driver sends. The alias is the field name the close handler reads.
constexpr const char* kSituacaoChave = R"(SELECT /*PRG #1754*/ kaldo_fis_pkg_mde.fn_situacao_chave(
         pn_cod_empresa => CAST(:pn_cod_empresa AS varchar), pv_tipo_consulta => CAST(:pv_tipo_consulta AS varchar),
         pv_chave => CAST(:pv_chave AS varchar)) vv_retorno)";

// A row here means that event '1' is already recorded for the access key, and the close handler
// then skips kManifesto.
constexpr const char* kTemConfirmacao = R"(SELECT /*PRG #1754*/ 1 FROM KALDO_NFE.HISTORICO_MANIFESTO H
 WHERE H.EVENTO = '1' AND H.CHAVE_ACESSO = :chave)";

constexpr const char* kManifesto = R"(SELECT /*PRG #1754*/ kaldo_fis_pkg_mde.manifesto_mde_individual(
         pv_manifesto_tipo => CAST(:pv_manifesto_tipo AS varchar), pv_tipo_consulta => CAST(:pv_tipo_consulta AS varchar),
         pv_chave => CAST(:pv_chave AS varchar), pv_codigo_empresa => CAST(:pv_codigo_empresa AS numeric),
         pv_justificativa => CAST(:pv_justificativa AS varchar)))";

// The outgoing NF-e of the return note this entry is bound to.
constexpr const char* kNotaDevolucao = R"(SELECT /*PRG #1754*/ NF.SITUACAO
  FROM KALDO_MAT.ENTRADA_NOTA_DEVOLUCAO E
  JOIN KALDO_MAT.NOTA_DEVOLUCAO D ON D.ID_NOTA_DEVOLUCAO = E.ID_NOTA_DEVOLUCAO
  JOIN KALDO_MAT.NOTA_SAIDA S ON S.SEQUENCIAL_NOTA_SAIDA = D.SEQUENCIAL_NOTA_SAIDA
  JOIN KALDO_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = S.ID_NOTA_FISCAL
 WHERE E.SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota
 ORDER BY E.ID_NOTA_DEVOLUCAO
 LIMIT 1)";

// The return lots of the note's occurrence reports.
constexpr const char* kLotesDevolucao = R"(SELECT /*PRG #1754*/ DISTINCT L.ID_LOTE_DEVOLUCAO
  FROM KALDO_VEN.LOTE_DEVOLUCAO L
  JOIN KALDO_VEN.BOLETIM_OCORRENCIA_DEV B ON B.ID_BOLETIM_OCORRENCIA_DEV = L.ID_BOLETIM_OCORRENCIA_DEV
  JOIN KALDO_MAT.NOTA_SAIDA S ON S.SEQUENCIAL_PEDIDO = B.SEQUENCIAL_PEDIDO
 WHERE B.SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota
 ORDER BY L.ID_LOTE_DEVOLUCAO)";

// The lots are taken from list 80 of CLAUSULA_IN, which marcaLotes fills just before running this.
// The time is cut to whole seconds and the user is the database session's.
constexpr const char* kFimLotes = R"(UPDATE /*PRG #1754*/ KALDO_VEN.LOTE_DEVOLUCAO
   SET DATA_FIM_PROCESSO = LOCALTIMESTAMP(0), USUARIO_FIM_PROCESSO = upper(session_user)
 WHERE ID_LOTE_DEVOLUCAO IN (SELECT C.NUMERO FROM KALDO.CLAUSULA_IN C WHERE C.CHAVE = 80))";

// Undoes kFimLotes on the same list by clearing both the end time and the user.
constexpr const char* kReabreLotes = R"(UPDATE /*PRG #1754*/ KALDO_VEN.LOTE_DEVOLUCAO
   SET DATA_FIM_PROCESSO = NULL, USUARIO_FIM_PROCESSO = NULL
 WHERE ID_LOTE_DEVOLUCAO IN (SELECT C.NUMERO FROM KALDO.CLAUSULA_IN C WHERE C.CHAVE = 80))";

constexpr const char* kReabreRecepcoes = R"(UPDATE /*PRG #1754*/ KALDO_VEN.RECEPCAO_PRODUTO
   SET DATA_FIM_PROCESSO = NULL, USUARIO_FIM_PROCESSO = NULL
 WHERE NUMERO_NOTA_ENTRADA = :numero_nota_entrada AND SERIE = :serie)";

// The report's physical reception flag and its reason's weight loss.
constexpr const char* kQuebraPeso = R"(SELECT /*PRG #1754*/ COALESCE(B.GERA_RECEPCAO_FISICA, 0) AS GERA_RECEPCAO_FISICA,
       COALESCE(M.QUEBRA_PESO, 0) AS QUEBRA_PESO
  FROM KALDO_VEN.BOLETIM_OCORRENCIA_DEV B
  JOIN KALDO_VEN.MOTIVO_DEVOLUCAO_VENDA M ON M.CODIGO_MOTIVO_DEVOLUCAO_VENDA = B.CODIGO_MOTIVO_DEVOLUCAO_VENDA
 WHERE B.SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota
 ORDER BY B.ID_BOLETIM_OCORRENCIA_DEV
 LIMIT 1)";

// Only a difference of at least 1 counts: 0.9 passes and 1 returns a row. The caller tests for a
// row and reads no value.
constexpr const char* kDiferencaAjuste = R"(SELECT /*PRG #1754*/ 1
  FROM kaldo_mat_pkg_nota_entrada.ppl_divergencia_nota(CAST(:sequencial_nota AS numeric)) D
 WHERE D.DIFERENCA_AJUSTE_MANUAL >= 1
 LIMIT 1)";

// Finished inventories of the note's products dated after its entry, by direction.
constexpr const char* kInventario = R"(SELECT /*PRG #1754*/ DISTINCT IP.ID_INVENTARIO
  FROM KALDO_MAT.ITEM_ENTRADA IE
  JOIN KALDO_MAT.NOTA_ENTRADA NE ON NE.SEQUENCIAL_NOTA_ENTRADA = IE.SEQUENCIAL_NOTA_ENTRADA
  JOIN KALDO_MAT.CATEGORIA_NOTA_ENTRADA C ON C.SEQUENCIAL_CATEGORIA_ENTRADA = NE.SEQUENCIAL_CATEGORIA_ENTRADA
  JOIN KALDO_MAT.MATERIAL M ON M.CODIGO_MATERIAL = IE.CODIGO_MATERIAL
  JOIN KALDO_VEN.PRODUTO P ON P.CODIGO_MATERIAL = M.CODIGO_MATERIAL
  JOIN KALDO_PCP.INVENTARIO_PRODUTO IP ON IP.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO
  JOIN KALDO_PCP.INVENTARIO I ON I.ID_INVENTARIO = IP.ID_INVENTARIO
  JOIN KALDO_MAT.ALMOXARIFADO A ON A.CODIGO_ALMOXARIFADO = I.CODIGO_ALMOXARIFADO AND A.CODIGO_EMPRESA = NE.CODIGO_EMPRESA
  JOIN KALDO_PCP.PARAMETROS PP ON PP.CODIGO_EMPRESA = NE.CODIGO_EMPRESA
 WHERE IE.SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota
   AND C.ATUALIZA_ESTOQUE_ENTRADA = 'N'
   AND I.SITUACAO = 2
   AND ((CAST(:acao AS varchar) = 'Fechar'
         AND ((PP.UTILIZA_DATA_BASE_INVENTARIO = 1 AND NE.DATA_ENTRADA < date_trunc('day', I.DATA_BASE_ESTOQUE))
           OR (PP.UTILIZA_DATA_BASE_INVENTARIO = 0 AND NE.DATA_ENTRADA < date_trunc('day', I.DATA_FIM_CONTAGEM))))
     OR (CAST(:acao AS varchar) = 'Reabrir'
         AND ((PP.UTILIZA_DATA_BASE_INVENTARIO = 1 AND NE.DATA_ENTRADA <= I.DATA_BASE_ESTOQUE)
           OR (PP.UTILIZA_DATA_BASE_INVENTARIO = 0 AND NE.DATA_ENTRADA < date_trunc('day', I.DATA_FIM_CONTAGEM))
           OR (PP.UTILIZA_DATA_BASE_INVENTARIO = 0 AND NE.DATA_ENTRADA = date_trunc('day', I.DATA_CRIACAO)
               AND I.DATA_CRIACAO <= I.DATA_FIM_CONTAGEM))))
 ORDER BY IP.ID_INVENTARIO)";

// The note's items inside a closed ICMS/IPI and a closed PIS/COFINS assessment.
constexpr const char* kApuracoes = R"(SELECT /*PRG #1754*/
       (SELECT COUNT(*) FROM KALDO_FIS.V_NOTA_ENTRADA_ICMS V
          JOIN KALDO_MAT.ITEM_ENTRADA IE ON IE.SEQUENCIAL_ITEM_ENTRADA = V.ID_ITEM_NOTA
          JOIN KALDO_MAT.NOTA_ENTRADA NE ON NE.SEQUENCIAL_NOTA_ENTRADA = IE.SEQUENCIAL_NOTA_ENTRADA
         WHERE IE.SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota
           AND EXISTS (SELECT 1 FROM KALDO_FIS.APURACAO_ICMS A
                        WHERE A.CODIGO_EMPRESA = NE.CODIGO_EMPRESA AND A.DATA_FECHAMENTO IS NOT NULL
                          AND NE.DATA_ENTRADA BETWEEN A.DATA_INICIAL AND A.DATA_FINAL)) AS APURACAO_ICMS_IPI,
       (SELECT COUNT(*) FROM KALDO_FIS.V_NOTA_ENTRADA_PIS_COFINS V
          JOIN KALDO_MAT.ITEM_ENTRADA IE ON IE.SEQUENCIAL_ITEM_ENTRADA = V.ID_ITEM_NOTA
          JOIN KALDO_MAT.NOTA_ENTRADA NE ON NE.SEQUENCIAL_NOTA_ENTRADA = IE.SEQUENCIAL_NOTA_ENTRADA
         WHERE IE.SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota
           AND EXISTS (SELECT 1 FROM KALDO_FIS.APURACAO_PIS_COFINS A
                        WHERE A.CODIGO_EMPRESA = NE.CODIGO_EMPRESA AND A.DATA_FECHAMENTO IS NOT NULL
                          AND NE.DATA_ENTRADA BETWEEN A.DATA_INICIAL AND A.DATA_FINAL)) AS APURACAO_PIS_COFINS)";

// The approval flags decide whether a reopening is refused. DATA_VENCIMENTO adds the minimum days
// to the entry date: with 5 days, the 10th gives the 15th, and a null minimum gives the entry date
// itself.
constexpr const char* kParametrosFinanceiro = R"(SELECT /*PRG #1754*/ P.DIAS_MINIMO_VENCIMENTO,
       CAST(:data_entrada AS timestamp) + COALESCE(P.DIAS_MINIMO_VENCIMENTO, 0) * INTERVAL '1 day' AS DATA_VENCIMENTO,
       P.APROVA_TITULO_FECHAMENTO_NOTA, P.PERMITE_APROVACAO_CRIADOR
  FROM KALDO_FIN.PARAMETROS P
 WHERE P.CODIGO_EMPRESA = :codigo_empresa)";

// The note's payable titles (through its instalments, or its own when it has
// none), neither cancelled nor advances or transfers, with their species' approval need.
constexpr const char* kTitulosNota = R"(SELECT /*PRG #1754*/ T.SEQUENCIAL_TITULO_PAGAR, T.SITUACAO_APROVACAO,
       COALESCE(E.NECESSITA_APROVACAO, 0) AS NECESSITA_APROVACAO
  FROM KALDO_MAT.VENCIMENTOS_NOTA V
  JOIN KALDO_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = V.SEQUENCIAL_TITULO_PAGAR
  LEFT JOIN KALDO_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO
 WHERE V.SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota
   AND COALESCE(T.SITUACAO_APROVACAO, ' ') <> 'C' AND COALESCE(T.ORIGEM, ' ') NOT IN ('A', 'T')
UNION
SELECT /*PRG #1754*/ T.SEQUENCIAL_TITULO_PAGAR, T.SITUACAO_APROVACAO, COALESCE(E.NECESSITA_APROVACAO, 0)
  FROM KALDO_FIN.TITULO_PAGAR T
  LEFT JOIN KALDO_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO
 WHERE T.SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota
   AND NOT EXISTS (SELECT 1 FROM KALDO_MAT.VENCIMENTOS_NOTA V WHERE V.SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota)
   AND COALESCE(T.SITUACAO_APROVACAO, ' ') <> 'C' AND COALESCE(T.ORIGEM, ' ') NOT IN ('A', 'T')
 ORDER BY 1)";

// The session user sees or approves, at some approval level, the species of a title of list 10.
constexpr const char* kAlcadaUsuario = R"(SELECT /*PRG #1754*/ 1
  FROM KALDO_RH.FUNCIONARIO F
  JOIN KALDO_GER.ALCADA_HIERARQUIA H ON H.USERNAME = F.USERNAME AND H.TIPO IN ('V', 'A')
  JOIN KALDO_GER.ALCADA A ON A.ID_ALCADA = H.ID_ALCADA
  JOIN KALDO_GER.TIPO_ALCADA TA ON TA.ID_TIPO_ALCADA = A.ID_TIPO_ALCADA
  JOIN KALDO_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_ESPECIE_TITULO = TA.SEQUENCIAL_ESPECIE_TITULO
 WHERE F.USERNAME = upper(session_user)
   AND T.SEQUENCIAL_TITULO_PAGAR IN (SELECT C.NUMERO FROM KALDO.CLAUSULA_IN C WHERE C.CHAVE = 10)
 LIMIT 1)";

// Runs one of the SELECT function calls above for the given note and drops the result. It uses its
// own query, so no dataset of the screen is moved.
void Executa(const char* sql, double nota) {
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(QString::fromUtf8(sql));
    // A statement without parameters has no :sequencial_nota to find, so the binding is skipped
    // for the replication switches.
    if (q.Params().Count() > 0) q.ParamByName(QStringLiteral("sequencial_nota")).SetAsFloat(nota);
    q.Open();
    q.Close();
}

// Shows the message and leaves through Abort, a silent exception, so the user sees one dialog
// only. The noreturn mark lets callers treat a refusal as the end of the handler.
[[noreturn]] void Recusa(const QString& texto, TMsgDlgType tipo = mtError) {
    MessageDlg(texto, tipo, TMsgDlgButtons() << mbOK);
    Abort();
}

// Edit and insert are the states in which field values may be written; callers use this to avoid
// calling Edit on a row already being edited.
bool Editando(TDataSet* ds) { return ds->State() == dsEdit || ds->State() == dsInsert; }

// Names the locked situations and treats the rest as free: 'A', 'D' and 'V' can be worked on, and
// so can an empty situation. A new locked situation must be added here, and to the similar test at
// the end of ativaDesativaTela.
bool Livre(const QString& s) {
    return s != QLatin1String("F") && s != QLatin1String("C") && s != QLatin1String("R") && s != QLatin1String("O");
}

} // namespace

// Only prepares the query. The reopening branch binds company and entry date and opens it when the
// approval rule applies.
void TF_Nota_Entrada_Detalhe_Novo::CriaFechamento() {
    Q_ParametrosFinanceiro = Make<TQuery>(this, QStringLiteral("Q_ParametrosFinanceiro"));
    Q_ParametrosFinanceiro->SetDatabaseName(QStringLiteral("Data_Base"));
    Q_ParametrosFinanceiro->SQL().SetText(QString::fromUtf8(kParametrosFinanceiro));
}

// During an import the note being closed is the one the import points to, not necessarily the
// screen's current one, so the closing checks take their key from here.
double TF_Nota_Entrada_Detalhe_Novo::ChaveFechamento() const {
    return fechamentoPelaImportacao ? SequenceNotaEntradaImportacao : ChaveNota();
}

// Has the database validate the note, counts what is left open and writes the resulting situation
// into the header. The header stays in edit without being saved; b_conferir_notaClick does the
// saving. Validation must come first, because the count reads its divergence rows.
void TF_Nota_Entrada_Detalhe_Novo::Verifica_Divergencia() {
    TDataSet* n = Nota();
    const double nota = ChaveFechamento();
    // 1, 2
    Executa(kValidarNota, nota);
    // The title remarks are rewritten with replication mode on, and the mode is switched off right
    // after that one call.
    Executa(kHabilitaReplicacao, nota);
    Executa(kConcatenaItens, nota);
    Executa(kDesabilitaReplicacao, nota);
    // 3
    int obrigatorias = 0, advertencias = 0;
    {
        // The inner block releases this query before the cost update starts.
        TQuery q;
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        q.SQL().SetText(QString::fromUtf8(kContaDivergencias));
        q.ParamByName(QStringLiteral("sequencial_nota")).SetAsFloat(nota);
        q.Open();
        obrigatorias = q.FieldByName(QStringLiteral("OBRIGATORIAS"))->AsInteger();
        advertencias = q.FieldByName(QStringLiteral("ADVERTENCIAS"))->AsInteger();
    }
    // 4: a failed cost update of an imported note is a warning, not a refusal.
    if (n->FieldByName(QStringLiteral("IMPORTADA"))->AsInteger() == 1) {
        // The update works through the item dataset and may stop halfway in a refused post, so the
        // handler must also clean up the item row.
        try {
            atualizaDadosCustoMedioUnitario();
        } catch (const std::exception&) {
            // A refused item post too: the item left in edit is given up.
            if (Editando(Q_Item_Entrada)) Q_Item_Entrada->Cancel();
            // The failure counts as a warning: a note with no divergences goes from 0 to 1 here
            // and ends as 'V' instead of 'F'.
            ++advertencias;
        }
    }
    // 5
    if (!Editando(n)) n->Edit();
    // A mandatory divergence outweighs any number of warnings: 1 mandatory and 3 warnings give
    // 'D', while 0 and 3 give 'V'. Only 0 and 0 close the note.
    if (obrigatorias > 0) {
        n->FieldByName(QStringLiteral("SITUACAO"))->SetAsString(QStringLiteral("D"));
        n->FieldByName(QStringLiteral("DESCRICAO_SITUACAO"))->SetAsString(QString::fromUtf8("DIVERGÊNCIAS"));
    } else if (advertencias > 0) {
        n->FieldByName(QStringLiteral("SITUACAO"))->SetAsString(QStringLiteral("V"));
        n->FieldByName(QStringLiteral("DESCRICAO_SITUACAO"))->SetAsString(QString::fromUtf8("ADVERTÊNCIAS"));
    } else {
        n->FieldByName(QStringLiteral("SITUACAO"))->SetAsString(QStringLiteral("F"));
        n->FieldByName(QStringLiteral("DESCRICAO_SITUACAO"))->SetAsString(QStringLiteral("FECHADA"));
        // Only a note that really closes asks for the webhooks; on 'D' and 'V' the flag keeps the
        // false set at the start of the click.
        ReabreConferencia(nota);
        EnviaWebHooks = true;
    }
    // 6
    if (obrigatorias > 0 || advertencias > 0) {
        // An import cannot wait for a modal window, so it only gets the flag; on the screen the
        // list opens and holds the handler until it is closed.
        if (fechamentoPelaImportacao) {
            encontrouDivergencia = true;
        } else if (F_Consulta_Divergencia_Detalhe_Novo) {
            F_Consulta_Divergencia_Detalhe_Novo->Abre(nota);
            F_Consulta_Divergencia_Detalhe_Novo->ShowModal();
        }
        // The conference data is read again after the list closes, so it reflects whatever was
        // done there.
        ReabreConferencia(nota);
    }
    // 7
    const bool v = Situacao() == QLatin1String("V");
    // Writing off divergences is offered only for warnings, and not while the reopen button beside
    // it is enabled.
    b_baixar->SetEnabled(v && !b_reabrir->Enabled());
    BaixarDivergncias1->SetEnabled(v);
    ReabrirDivergncias1->SetEnabled(false);
}

// One button closes or reopens the note. Both directions share the checks up to the return note,
// then split: reopening verifies inventory, tax assessments and title approval, closing verifies
// inventory and runs Verifica_Divergencia. The save comes last, with the related writes held in
// escritasFechamento. A refusal leaves by exception, so nothing after it runs.
void TF_Nota_Entrada_Detalhe_Novo::b_conferir_notaClick(TObject*) {
    TDataSet* n = Nota();
    auto campo = [n](const char* nome) { return n->FieldByName(QString::fromLatin1(nome)); };
    // 1
    Tipo_Operacao = QStringLiteral("N");
    // These members outlive the click. An earlier click that ended in a refusal could have left a
    // webhook request or a pending write, and this save would then carry it.
    EnviaWebHooks = false;
    escritasFechamento = nullptr;
    const double nota = ChaveFechamento();
    // The caption is the switch between the two directions. ativaDesativaTela sets it, so the text
    // there and here must match exactly, ampersand included.
    const bool fechar = b_conferir_nota->Caption() == QLatin1String("&Fechar Nota");
    const QString especie = campo("ESPECIE")->AsString().toUpper();
    const QString chave = campo("CHAVE_ACESSO_NFE")->AsString();
    // 2
    if (fechar && BuscaConfiguracao(QStringLiteral("valida_situacao_ne_fechamento")).toInt() == 1 &&
        especie == QLatin1String("NFE") && !chave.isEmpty()) {
        // This block needs the setting at 1, an NFE species and a filled access key. An empty or
        // non-numeric setting converts to 0 and skips it.
        TQuery q;
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        q.SQL().SetText(QString::fromUtf8(kSituacaoChave));
        q.ParamByName(QStringLiteral("pn_cod_empresa")).SetAsString(campo("CODIGO_EMPRESA")->AsString());
        q.ParamByName(QStringLiteral("pv_tipo_consulta")).SetAsString(especie);
        q.ParamByName(QStringLiteral("pv_chave")).SetAsString(chave);
        q.Open();
        const QString retorno = q.FieldByName(QStringLiteral("vv_retorno"))->AsString();
        if (!retorno.contains(QLatin1String("AUTORIZADA"))) {
            // The situation shown to the user is the text after the last bar: "x|y|CANCELADA"
            // gives "CANCELADA". Without a bar the message ends with an empty situation.
            const int barra = retorno.lastIndexOf(u'|');
            const QString situacao = barra < 0 ? QString() : retorno.mid(barra + 1);
            const QString texto = QStringLiteral("Nota de Entrada ") + campo("NOTA_ENTRADA")->AsString() +
                                  QStringLiteral(", Chave de Acesso ") + chave +
                                  QString::fromUtf8(" não pode ser fechada, pois encontra-se com a situação na sefaz de: ") + situacao +
                                  QStringLiteral("!");
            // An import has nobody to answer a dialog, so the text travels in the exception for
            // the importer to handle.
            if (fechamentoPelaImportacao) throw Exception(texto);
            Recusa(texto);
        }
        TQuery h;
        h.SetDatabaseName(QStringLiteral("Data_Base"));
        h.SQL().SetText(QString::fromUtf8(kTemConfirmacao));
        h.ParamByName(QStringLiteral("chave")).SetAsString(chave);
        h.Open();
        if (h.IsEmpty()) {
            // Sent only when no event '1' is recorded, so closing the same note again does not
            // repeat it. Outside an import the commit below makes it permanent at once; a later
            // refusal in this handler does not take it back.
            TQuery m;
            m.SetDatabaseName(QStringLiteral("Data_Base"));
            m.SQL().SetText(QString::fromUtf8(kManifesto));
            m.ParamByName(QStringLiteral("pv_manifesto_tipo")).SetAsString(QStringLiteral("1"));
            m.ParamByName(QStringLiteral("pv_tipo_consulta")).SetAsString(especie);
            m.ParamByName(QStringLiteral("pv_chave")).SetAsString(chave);
            m.ParamByName(QStringLiteral("pv_codigo_empresa")).SetAsFloat(campo("CODIGO_EMPRESA")->AsFloat());
            m.ParamByName(QStringLiteral("pv_justificativa")).SetAsString(QString());
            m.Open();
            m.Close();
            // The manifest block commits by itself, except inside an import.
            if (!fechamentoPelaImportacao) m.Database()->CommitPoint();
        }
    }
    // 3: a return's weight loss past the company's limit is resolved at the reception first.
    if (fechar && GroupBox6->Visible()) {
        // The limit belongs to the note's company, so the parameters are read again with the
        // company in the header.
        Q_Parametros->Close();
        Q_Parametros->ParamByName(QStringLiteral("codigo_empresa")).SetAsFloat(campo("CODIGO_EMPRESA")->AsFloat());
        Q_Parametros->Open();
        TQuery q;
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        q.SQL().SetText(QString::fromUtf8(kQuebraPeso));
        q.ParamByName(QStringLiteral("sequencial_nota")).SetAsFloat(nota);
        q.Open();
        // The difference is checked only when the report has no physical reception, its reason
        // allows weight loss and the company's limit is above zero. Nulls in the first two were
        // turned into 0 by the query.
        if (!q.IsEmpty() && q.FieldByName(QStringLiteral("GERA_RECEPCAO_FISICA"))->AsInteger() == 0 &&
            q.FieldByName(QStringLiteral("QUEBRA_PESO"))->AsInteger() == 1 &&
            Q_Parametros->FieldByName(QStringLiteral("LIMITE_QUEBRA_PESO"))->AsFloat() > 0) {
            TQuery d;
            d.SetDatabaseName(QStringLiteral("Data_Base"));
            d.SQL().SetText(QString::fromUtf8(kDiferencaAjuste));
            d.ParamByName(QStringLiteral("sequencial_nota")).SetAsFloat(nota);
            d.Open();
            if (!d.IsEmpty()) {
                // An import records the divergence and goes on with the close; on the screen the
                // user is sent to the conference tab and the close stops.
                if (fechamentoPelaImportacao) encontrouDivergencia = true;
                else
                    Recusa(QString::fromUtf8("Existe divergência, por favor verificar na aba conferência, detalhes da recepção "
                                             "física (Diferença)!"));
            }
        }
    }
    // 4
    if (!campo("IMPORTACAO_VERANTIS_API")->IsNull())
        Recusa(QString::fromUtf8("Esse Documento foi importado pela API Contábil e não pode ser Reaberto! "
                                 "Para manutenção utilizar o cadastro de Manutenção Nota Entrada! "));
    // 5
    verificaRegraFinanceira();
    // 6
    if (!fechamentoPelaImportacao && campo("DATA_EMISSAO")->IsNull())
        Recusa(QString::fromUtf8("Data de Emissão deve ser preenchida! "));
    // 7
    if (Editando(n)) {
        // The checks that follow read the database, so pending edits are saved first. Grava may
        // leave the header browsing, and later steps write to its fields, so it is put back in
        // edit.
        Grava();
        if (!Editando(n)) n->Edit();
    }
    // 8
    if (campo("IMPORTADA")->AsInteger() == 1 && b_gera_tributacao) b_gera_tributacao->Click();
    // 9
    if (campo("ORIGEM")->AsString() == QLatin1String("A"))
        Recusa(QStringLiteral("Essa Nota de Entrada foi gerada automaticamente pelo sistema e não poderá ser reaberta. "
                              "Por favor Verifique."),
               mtWarning);
    // 10
    {
        TQuery q;
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        q.SQL().SetText(QString::fromUtf8(kNotaDevolucao));
        q.ParamByName(QStringLiteral("sequencial_nota")).SetAsFloat(nota);
        q.Open();
        if (!q.IsEmpty()) {
            const QString s = q.FieldByName(QStringLiteral("SITUACAO"))->AsString();
            // A bound return note that is not 'C' blocks only reopening, since only a closed note
            // has 'F' here. A note still open passes and can be closed.
            if (s != QLatin1String("C") && Situacao() == QLatin1String("F"))
                Recusa(QString::fromUtf8("Atenção! Não é possivel reabrir a Nota, pois a mesma esta vinculada a uma Nota de "
                                         "Devolução. \r\nPor favor, verifique!"));
            if (s == QLatin1String("C")) {
                if (!Editando(n)) n->Edit();
                // Once the bound return note is 'C', the entry stops counting as imported: the
                // cost update in Verifica_Divergencia is skipped and the import locks of
                // ativaDesativaTela no longer apply.
                campo("IMPORTADA")->SetAsInteger(0);
            }
        }
    }
    // 11: the note's return lots; they are written with the save, once every check has passed.
    QList<Variant> lotes;
    {
        TQuery q;
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        q.SQL().SetText(QString::fromUtf8(kLotesDevolucao));
        q.ParamByName(QStringLiteral("sequencial_nota")).SetAsFloat(nota);
        for (q.Open(); !q.Eof(); q.Next()) lotes << q.Fields()[0]->Value();
    }
    // The lots are captured by value because the lambda is copied into escritasFechamento and runs
    // later, during the save.
    auto marcaLotes = [lotes](const char* sql) {
        if (lotes.isEmpty()) return;
        // List 80 is emptied before it is filled, or lots left from an earlier use would be
        // updated as well. With no lots both the list and the update are skipped.
        LimpaClausulaIn(80);
        InsereClausulaIn(80, lotes);
        TQuery u;
        u.SetDatabaseName(QStringLiteral("Data_Base"));
        u.SQL().SetText(QString::fromUtf8(sql));
        u.ExecSQL();
    };
    // 12
    const char* lembradas[] = {"SITUACAO", "DESCRICAO_SITUACAO", "USUARIO_BAIXA_DIVERGENCIA", "DATA_BAIXA_DIVERGENCIA",
                               "JUSTIFICATIVA_BAIXA_DIVERGEN"};
    // Holds the old values in the order of lembradas; the failure path restores them by the same
    // index. They must be taken before either branch writes the situation.
    QList<Variant> anteriores;
    for (const char* c : lembradas) anteriores << campo(c)->Value();
    if (!fechar) {
        // 13.1, 13.2
        if (verificaInventario(QStringLiteral("Reabrir"))) Abort();
        // Both verification methods show their own message, so a plain Abort is enough here.
        if (verificaApuracaoFechada(nota)) Abort();
        // 13.6: titles already through the financial approval keep the note closed.
        const QString origem = campo("ORIGEM")->AsString();
        // Approval matters only when the setting is 1 and the note's origin is 'M', 'D' or 'R';
        // other notes reopen without looking at their titles.
        if (BuscaConfiguracao(QStringLiteral("aprovacao_pagamento")).toInt() == 1 &&
            (origem == QLatin1String("M") || origem == QLatin1String("D") || origem == QLatin1String("R"))) {
            Q_ParametrosFinanceiro->Close();
            Q_ParametrosFinanceiro->ParamByName(QStringLiteral("codigo_empresa")).SetAsFloat(campo("CODIGO_EMPRESA")->AsFloat());
            Q_ParametrosFinanceiro->ParamByName(QStringLiteral("data_entrada")).SetAsDateTime(campo("DATA_ENTRADA")->AsDateTime());
            Q_ParametrosFinanceiro->Open();
            TQuery t;
            t.SetDatabaseName(QStringLiteral("Data_Base"));
            t.SQL().SetText(QString::fromUtf8(kTitulosNota));
            t.ParamByName(QStringLiteral("sequencial_nota")).SetAsFloat(nota);
            t.Open();
            // kAlcadaUsuario reads its titles from list 10, so the list must hold this note's
            // titles and nothing from before.
            LimpaClausulaIn(10);
            bool precisaAprovacao = false, aprovado = false;
            // Both flags gather over all titles and need not come from the same one: a title that
            // needs approval and another already at 'V' or 'A' set both to true.
            for (; !t.Eof(); t.Next()) {
                InsereClausulaIn(10, t.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))->Value());
                precisaAprovacao = precisaAprovacao || t.FieldByName(QStringLiteral("NECESSITA_APROVACAO"))->AsInteger() == 1;
                const QString a = t.FieldByName(QStringLiteral("SITUACAO_APROVACAO"))->AsString();
                aprovado = aprovado || a == QLatin1String("V") || a == QLatin1String("A");
            }
            const QString texto = QString::fromUtf8("Os títulos a pagar dessa nota já passaram por aprovação financeira! Por favor "
                                                    "efetue o cancelamento da aprovação para depois reabrir a nota!");
            // A company without a parameter row, or one whose titles are approved by the closing
            // itself, raises no refusal.
            if (!Q_ParametrosFinanceiro->IsEmpty() &&
                Q_ParametrosFinanceiro->FieldByName(QStringLiteral("APROVA_TITULO_FECHAMENTO_NOTA"))->AsInteger() == 0) {
                const int criador = Q_ParametrosFinanceiro->FieldByName(QStringLiteral("PERMITE_APROVACAO_CRIADOR"))->AsInteger();
                // Creator approval off: approved titles block the reopening when no species needs
                // approval.
                if (criador == 0 && !precisaAprovacao && aprovado) Recusa(texto);
                // Creator approval on: approved titles of a species that needs approval block it,
                // unless the user appears in an approval level for one of those species. The
                // remaining combinations reopen.
                if (criador == 1 && precisaAprovacao && aprovado) {
                    TQuery a;
                    a.SetDatabaseName(QStringLiteral("Data_Base"));
                    a.SQL().SetText(QString::fromUtf8(kAlcadaUsuario));
                    a.Open();
                    if (a.IsEmpty()) Recusa(texto);
                }
            }
        }
        // 13.3-13.5: the remarks, lots and receptions change with the save, so a
        // refusal or a failed save leaves them as they were.
        const QString numero = campo("NOTA_ENTRADA")->AsString();
        const QString serie = campo("SERIE")->AsString();
        // Only stored here, not run. Number and series are captured as copies, so the writes do
        // not depend on where the header dataset stands when the save calls them.
        escritasFechamento = [nota, marcaLotes, numero, serie] {
            Executa(kHabilitaReplicacao, nota);
            Executa(kApagaItens, nota);
            Executa(kDesabilitaReplicacao, nota);
            // The lots and the receptions lose their end marks together, so the return process is
            // open again along with the note.
            marcaLotes(kReabreLotes);
            TQuery u;
            u.SetDatabaseName(QStringLiteral("Data_Base"));
            u.SQL().SetText(QString::fromUtf8(kReabreRecepcoes));
            u.ParamByName(QStringLiteral("numero_nota_entrada")).SetAsString(numero);
            u.ParamByName(QStringLiteral("serie")).SetAsString(serie);
            u.ExecSQL();
            Executa(kDesabilitaReplicacao, nota);
        };
        if (!Editando(n)) n->Edit();
        // The situation is written only after every refusal above has had its chance, so a refused
        // reopening leaves the header's situation untouched.
        campo("SITUACAO")->SetAsString(QStringLiteral("A"));
        campo("DESCRICAO_SITUACAO")->SetAsString(QStringLiteral("Aberta"));
        // The write-off belonged to the previous closing. Its user, date and justification are
        // cleared, and they are among the values remembered for a failed save.
        for (const char* c : {"USUARIO_BAIXA_DIVERGENCIA", "DATA_BAIXA_DIVERGENCIA", "JUSTIFICATIVA_BAIXA_DIVERGEN"}) campo(c)->Clear();
        Tipo_Operacao = QStringLiteral("D");
        EnviaWebHooks = true;
    } else {
        // 14
        if (verificaInventario(QStringLiteral("Fechar"))) Abort();
        // Sets the situation to 'D', 'V' or 'F' and may show the divergence list, all before the
        // save below.
        Verifica_Divergencia();
        Tipo_Operacao = QStringLiteral("I");
        // Replaces the reopening writes with a single one: the return lots receive their end time
        // and user.
        escritasFechamento = [marcaLotes] { marcaLotes(kFimLotes); };
    }
    // 15: a failed save, a refusal of the header's checks included, leaves the
    // note as it was, saved without the webhook.
    try {
        // The save expects the header in edit, and it is returned to edit afterwards because the
        // screen goes on working on it.
        if (!Editando(n)) n->Edit();
        Grava();
        if (!Editando(n)) n->Edit();
    } catch (...) {
        // The first error is kept because the restoring save below can raise and handle others of
        // its own. The caller then receives the original cause, unless the restoring save itself
        // fails and its exception leaves instead.
        std::exception_ptr primeiro = std::current_exception();
        if (!Editando(n)) n->Edit();
        // Puts back the situation and the write-off fields, so a note that was 'F' before a failed
        // reopening is 'F' again.
        for (int i = 0; i < anteriores.size(); ++i) campo(lembradas[i])->SetValue(anteriores[i]);
        EnviaWebHooks = false;
        // The restoring save must not touch the lots, receptions or title remarks, since the note
        // did not change its situation.
        escritasFechamento = nullptr;
        Grava();
        if (!Editando(n)) n->Edit();
        std::rethrow_exception(primeiro);
    }
    // 16
    Q_DivergenciaRecepcaoFisicaDet->Close();
    // The detail is closed before its master and opened after it, so it never stays open over a
    // master that is being reloaded.
    Q_DivergenciaRecepcaoFisica->Close();
    Q_DivergenciaRecepcaoFisica->ParamByName(QStringLiteral("p_sequencial_nota_entrada")).SetAsFloat(nota);
    Q_DivergenciaRecepcaoFisica->Open();
    Q_DivergenciaRecepcaoFisicaDet->ParamByName(QStringLiteral("p_sequencial_nota")).SetAsFloat(nota);
    Q_DivergenciaRecepcaoFisicaDet->Open();
    // Read after the save, so the screen follows the situation the note ended with rather than the
    // one requested.
    const QString situacao = Situacao();
    ativaDesativaTela(Livre(situacao));
    if (Livre(situacao)) AtualizaPropriedadeRural();
    // The payable titles are reloaded only while their tab is the one in view.
    if (PageControl1->ActivePage() == TabSheetCusto) {
        Q_Titulo_Pagar->Close();
        Q_Titulo_Pagar->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).SetAsFloat(nota);
        Q_Titulo_Pagar->Open();
        controlaBotoesTitulosPagar();
    }
    // ativaDesativaTela has just enabled this button for 'V' at most. This line must come after
    // it, because it also offers the write-off for 'D'.
    b_baixar->SetEnabled(situacao == QLatin1String("D") || situacao == QLatin1String("V"));
    AtualizaConsultaChaveAcesso();
    habilitaTransporte();
}

// Answers true, after showing the message, when a finished inventory blocks the operation. The
// action must be exactly "Fechar" or "Reabrir": the query compares it to choose the date rule, and
// the message prints it. Another word would match no rule and block nothing.
bool TF_Nota_Entrada_Detalhe_Novo::verificaInventario(const QString& acao) {
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(QString::fromUtf8(kInventario));
    q.ParamByName(QStringLiteral("sequencial_nota")).SetAsFloat(ChaveFechamento());
    q.ParamByName(QStringLiteral("acao")).SetAsString(acao);
    q.Open();
    if (q.IsEmpty()) return false;
    // Only the first inventory is named, the lowest number because of the ordering: with 12 and 15
    // found, the message shows 12.
    MessageDlg(QString::fromUtf8("Atenção! Não é possível ") + acao + QStringLiteral(" a Nota pois existe o Inventário ") +
                   q.Fields()[0]->AsString() + QStringLiteral(" finalizado com data posterior a data de Entrada da Nota."),
               mtError, TMsgDlgButtons() << mbOK);
    return true;
}

// Answers true when the note's entry date falls in a closed assessment period that covers its
// items. Used for reopening only, as the messages say.
bool TF_Nota_Entrada_Detalhe_Novo::verificaApuracaoFechada(double nota) {
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(QString::fromUtf8(kApuracoes));
    q.ParamByName(QStringLiteral("sequencial_nota")).SetAsFloat(nota);
    q.Open();
    // The query is two counts in one row, so the fields can be read without an empty check. Each
    // count above zero marks its tax as closed.
    const bool icms = q.FieldByName(QStringLiteral("APURACAO_ICMS_IPI"))->AsInteger() > 0;
    const bool pis = q.FieldByName(QStringLiteral("APURACAO_PIS_COFINS"))->AsInteger() > 0;
    QString texto;
    if (icms && pis)
        texto = QString::fromUtf8("Não é possível reabrir a nota porque as Apurações ICMS/IPI e PIS/COFINS deste período já estão "
                                  "fechadas. Por favor, reabra as apurações para prosseguir com a reabertura da Nota!");
    else if (icms)
        texto = QString::fromUtf8("Não é possível reabrir a nota porque a Apuração ICMS/IPI deste período já está fechada. Por "
                                  "favor, reabra a apuração para prosseguir com a reabertura da Nota!");
    else if (pis)
        texto = QString::fromUtf8("Não é possível reabrir a nota porque a Apuração PIS/COFINS deste período já está fechada. Por "
                                  "favor, reabra a apuração para prosseguir com a reabertura da Nota!");
    // The text doubles as the result: it stays empty when neither assessment is closed.
    if (texto.isEmpty()) return false;
    MessageDlg(texto, mtError, TMsgDlgButtons() << mbOK);
    return true;
}

void TF_Nota_Entrada_Detalhe_Novo::verificaRegraFinanceira() {
    // The rule is demanded only when the note has an occurrence report and the field is on view,
    // so the user is never asked for something that cannot be filled in.
    if (TemBoletimOcorrencia() && GRB_RegraFinanceira->Visible() && cxDB_RegraFinanceira->Text().isEmpty())
        Recusa(QString::fromUtf8("Atenção! Para continuar escolha a Regra Financeira na aba Dados!"), mtWarning);
}

// Locks or unlocks the screen. The steps run from broad to specific and later ones override
// earlier ones: whole containers first, then the exceptions by situation, tax line and import.
// Moving a container step down would undo those exceptions.
void TF_Nota_Entrada_Detalhe_Novo::ativaDesativaTela(bool habilita) {
    const QString situacao = Situacao();
    // 1
    const bool fecha = habilita || situacao == QLatin1String("O");
    // Situation 'O' is locked but not closed, so it keeps the closing caption although habilita is
    // false. For 'F' the caption turns to reopening, and b_conferir_notaClick reads it to choose
    // its direction.
    b_conferir_nota->SetCaption(fecha ? QStringLiteral("&Fechar Nota") : QStringLiteral("&Reabrir Nota"));
    FecharNota1->SetCaption(fecha ? QStringLiteral("Fechar Nota") : QStringLiteral("Reabrir Nota"));
    // 2: the conference tab's write-off buttons are of the kind the container walk leaves alone.
    const bool baixar = b_baixar->Enabled(), reabrir = b_reabrir->Enabled(), analise = b_EnviarAnalise->Enabled();
    // The list may hold nulls: the last entry is looked up by name, and the cast gives null when
    // it is absent or not a window control. The loop skips those.
    for (TWinControl* c : std::initializer_list<TWinControl*>{
             Panel1, pnItensTopo, grd_ItensEntrada, Panel8, Panel13, grd_Tributacao, Panel12, grd_OutrosImpostos, grd_Frete,
             pnDistribuicaoFinanceiraTopo, grd_Titulo_Pagar, TabSheetConferencia, TabSheetEquipamento, TabInvoice,
             Panel26, pnDistribuicaoBotoes, grd_DistribuicaoCusto, Panel22,
             dynamic_cast<TWinControl*>(FindComponent(QStringLiteral("pnFreteTopo")))})
        if (c) HabilitaControles(c, habilita);
    for (TControl* c : std::initializer_list<TControl*>{cbCampoPesq, b_del_tributacao, Edit1, pnTopoEsquerdo})
        if (c) c->SetEnabled(habilita);
    // The header's cost object, energy and weight fields sit outside Panel1 here;
    // an imported note shown before must not leave them locked (step 9).
    for (TWinControl* c : std::initializer_list<TWinControl*>{tbsContabil, tbsEnergia})
        if (c) HabilitaControles(c, habilita);
    // The weights are made read-only instead of disabled, so their values can still be focused and
    // copied.
    for (TDBEdit* e : {DBEditPesoBruto, DBEditPesoLiquido})
        if (e) e->SetReadOnly(!habilita);
    // The container walk covers the conference tab, so the three states are put back here. Step 6
    // depends on it, since it tests whether b_reabrir is enabled.
    b_baixar->SetEnabled(baixar);
    b_reabrir->SetEnabled(reabrir);
    b_EnviarAnalise->SetEnabled(analise);
    // 3
    if (habilita && v_credito_icms_ativo_permanente == 1) {
        // With this setting at 1 the instalments are not changed by hand even on a free note, so
        // buttons and menu items are switched off after the general unlock.
        for (TControl* c : std::initializer_list<TControl*>{b_add_vencimento, b_modifica_vencimento, b_exclui_vencimento}) c->SetEnabled(false);
        for (TMenuItem* m : {Adiciona2, Modifica2, Exclui2}) m->SetEnabled(false);
    }
    // 4
    if (situacao != QLatin1String("F")) {
        // The note's category decides whether related documents may be typed in. A missing
        // category or an empty setting counts as no. On a closed note the tab is not touched here.
        const Variant manual = BuscaValorCampo(QStringLiteral("KALDO_MAT.CATEGORIA_NOTA_ENTRADA"), QStringLiteral("PERMITIR_DIGITACAO_MANUAL"),
                                               QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA"),
                                               Nota()->FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA"))->Value());
        HabilitaControles(tsDocumentosRelacionados, !VarIsNull(manual) && VarToStr(manual) == QLatin1String("1"));
    }
    // 5: a locked note is still viewed through the modify buttons.
    if (!habilita) {
        b_modifica_item->SetEnabled(true);
        b_ModificaCusto->SetEnabled(true);
        // The instalment button stays off when the setting is 1, in line with step 3.
        b_modifica_vencimento->SetEnabled(v_credito_icms_ativo_permanente == 0);
    }
    // 6
    const bool v = situacao == QLatin1String("V");
    // Overrides the value restored in step 2: the write-off needs situation 'V' and a disabled
    // reopen button.
    b_baixar->SetEnabled(v && !b_reabrir->Enabled());
    BaixarDivergncias1->SetEnabled(v);
    ReabrirDivergncias1->SetEnabled(false);
    btnProtocolo->SetEnabled(situacao == QLatin1String("F"));
    Protocolo1->SetEnabled(situacao == QLatin1String("F"));
    // 7: an expense contract is chosen only on an open or divergent note.
    const bool abertaOuDivergente = situacao == QLatin1String("A") || situacao == QLatin1String("D");
    for (TControl* c : std::initializer_list<TControl*>{edtContrato, edtParcela, edtDataVencimento})
        if (c) c->SetEnabled(abertaOuDivergente);
    // 8: automatic other-tax lines are neither modified nor deleted by hand.
    if (Q_Outra_Tributacao->Active() && !Q_Outra_Tributacao->IsEmpty()) {
        // FindField gives null when the query has no such column, where FieldByName would raise,
        // so a missing ORIGEM counts as not automatic.
        TField* origem = Q_Outra_Tributacao->FindField(QStringLiteral("ORIGEM"));
        const bool automatica = origem && origem->AsString() == QLatin1String("A");
        // Modify is set both ways, but delete is only ever switched off, so a delete button locked
        // in step 2 is not reopened by a manual line.
        b_modifica_tributacao->SetEnabled(!automatica);
        if (automatica) b_del_tributacao->SetEnabled(false);
    }
    // 9: an imported note keeps what its XML brought.
    TDataSet* n = Nota();
    // A row still being inserted is left out, so its fields stay open until it has been saved
    // once.
    if (n->FieldByName(QStringLiteral("IMPORTADA"))->AsInteger() == 1 && n->State() != dsInsert) {
        for (TWinControl* c : std::initializer_list<TWinControl*>{panel_propriedade, PnlTransporte, tbsContabil, tbsEnergia, PnRecepcao,
                                                                  PnlContaCorrente, PnlQuantVol})
            if (c) HabilitaControles(c, false);
        // The access key and the weights sit alone among the header's and totals' fields.
        for (TDBEdit* e : {DBEdit_ChaveAcessoNFe, DBEditPesoBruto, DBEditPesoLiquido})
            if (e) e->SetReadOnly(true);
        b_add_item->SetEnabled(false);
        // The same four situations that Livre rejects. On a free imported note this one field is
        // opened again after the locks above.
        if (situacao != QLatin1String("C") && situacao != QLatin1String("F") && situacao != QLatin1String("O") &&
            situacao != QLatin1String("R")) {
            DBEdit27->SetEnabled(true);
            DBEdit27->SetReadOnly(false);
        }
        if (groupOrdemCompraAnimais) groupOrdemCompraAnimais->SetEnabled(true);
    }
    // 11
    if (GRB_RegraFinanceira->Visible()) cxDB_RegraFinanceira->SetEnabled(!possuiVendaCartao(ChaveFechamento()));
    // 7, 9: the contract and the order groups
    HabilitaVinculosPorSituacao();
}

} // namespace kaldo

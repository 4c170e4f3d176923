// Every fixed statement of the library is prepared against a clone of the
// template database, parameters untyped, so that a wrong table, column or
// routine name shows here before a user meets it: the SQL of each query and
// update object of each form (created headless, OnCreate run, never shown),
// the statements the routine units keep as constants, and (Recorded.*, run
// by ctest after every other suite) each distinct statement the suites ran.
#include "tests/statements/Preparer.h"

#include "edoc/U_EdocImpressaoBoleto.h"
#include "edoc/U_Rel_DivergenciaHomologacao.h"
#include "edoc/U_eDoc.h"
#include "edoc/dialogs/U_eDocCancelamento.h"
#include "edoc/dialogs/U_eDocObservacao.h"
#include "edoc/dialogs/U_eDocImpressaoDocumentos.h"
#include "edoc/dialogs/U_ImprimeDocumento.h"
#include "edoc/dialogs/U_LayoutNotaFiscal.h"
#include "edoc/nfe/U_eDocContingenciaEPEC.h"
#include "forms/base/C_Consult_Form.h"
#include "forms/base/C_Consult_Form5.h"
#include "forms/base/C_DetailGrid2.h"
#include "forms/base/C_DetailGrid5.h"
#include "forms/base/C_EntryGrid2.h"
#include "forms/base/C_EntryGrid5.h"
#include "forms/base/C_Filter.h"
#include "forms/base/C_Filter5.h"
#include "forms/base/C_FiltroGlobal.h"
#include "forms/base/C_FiltroGlobal2.h"
#include "forms/base/C_Form.h"
#include "forms/base/C_Form5.h"
#include "forms/base/C_Global_Form.h"
#include "forms/base/C_Global_Form5.h"
#include "forms/base/C_PesquisaGlobal.h"
#include "forms/base/C_PesquisaGlobal2.h"
#include "forms/base/C_PesquisaGlobal5.h"
#include "forms/base/C_PesquisaGlobal5Report.h"
#include "forms/base/C_Print_Form.h"
#include "forms/base/C_Print_Form5.h"
#include "forms/base/U_Login_Confirmacao.h"
#include "forms/base/U_Preview.h"
#include "integrations/U_HistoricoTransacaoPagamento.h"
#include "integrations/U_Notify.h"
#include "invoiced_notes/U_Faturamento_Mensagem.h"
#include "invoiced_notes/U_Nota_Faturada.h"
#include "invoiced_notes/U_Faturamento_Nota_Saida.h"
#include "invoiced_notes/U_Faturamento_Nota_Saida_Item.h"
#include "invoiced_notes/U_Faturamento_Nota_Saida_SQL.h"
#include "invoiced_notes/U_Nota_Faturada_Detalhe_Impressao.h"
#include "invoiced_notes/U_Nota_Faturada_Impressao_SQL.h"
#include "invoiced_notes/U_Nota_Faturada_SQL.h"
#include "invoiced_notes/U_Numero_Nota.h"
#include "invoiced_notes/U_Nota_Fiscal_Cancela.h"
#include "invoiced_notes/U_Nota_Faturada_Volumes.h"
#include "invoiced_notes/U_AtualizaObservacaoNota.h"
#include "invoiced_notes/U_Nota_Faturada_Acoes_SQL.h"
#include "invoiced_notes/nfe_text/U_NFe.h"
#include "invoiced_notes/nfe_text/U_NFe_Msg.h"
#include "invoicing/load_list_building/U_Adiciona_Pedido_Romaneio.h"
#include "invoicing/load_list_building/U_Adiciona_Pedido_Romaneio_Carregamento.h"
#include "invoicing/load_list_building/U_Adiciona_Pedido_Romaneio_SQL.h"
#include "invoicing/expedition/U_ConsultaClienteSefaz.h"
#include "invoicing/load_list_building/U_DigitacaoPedidoSelecionaRomaneio.h"
#include "invoicing/distribution/U_DistribuicaoMarchant.h"
#include "invoicing/distribution/U_DistribuicaoMarchantPeso.h"
#include "invoicing/screen/U_DocumentosInconsistentes.h"
#include "invoicing/expedition/U_ExpedicaoLogin.h"
#include "invoicing/screen/U_Faturamento.h"
#include "invoicing/screen/U_FaturamentoAntecipadoContainer.h"
#include "invoicing/load_list/U_FaturamentoRemessaFormacaoLote.h"
#include "invoicing/screen/U_Faturamento_Agrupar_Romaneios.h"
#include "invoicing/screen/U_Faturamento_Consulta_Pedidos.h"
#include "invoicing/screen/U_Faturamento_Detalhe.h"
#include "invoicing/load_list/U_Faturamento_Detalhe_Romaneio.h"
#include "invoicing/freight/U_Faturamento_Detalhe_RomaneioCompPagFrete.h"
#include "invoicing/freight/U_Faturamento_Detalhe_RomaneioInfoPagPrazo.h"
#include "invoicing/freight/U_Faturamento_Detalhe_RomaneioPagamentoFrete.h"
#include "invoicing/load_list/U_Faturamento_Detalhe_RomaneioValePedagio.h"
#include "invoicing/freight/U_Faturamento_Detalhe_Romaneio_Frete.h"
#include "invoicing/load_list/U_Faturamento_Detalhe_Romaneio_Remessa.h"
#include "invoicing/load_list/U_Faturamento_Detalhe_Romaneio_SQL.h"
#include "invoicing/screen/U_Faturamento_Faturar_SQL.h"
#include "invoicing/screen/U_Faturamento_Impressao_Parametros.h"
#include "invoicing/shared/U_Faturamento_Romaneio_SQL.h"
#include "invoicing/screen/U_Faturamento_SQL.h"
#include "invoicing/distribution/U_Gera_Nota_Saida.h"
#include "invoicing/distribution/U_Gera_Nota_Saida_SQL.h"
#include "invoicing/distribution/U_Marchant_Ajudas.h"
#include "invoicing/screen/U_MensagemNossoNumero.h"
#include "invoicing/weighing/U_PesagemJustificativaDivergenciaCarregamento.h"
#include "integrations/U_CEP.h"
#include "integrations/U_SEFAZ.h"
#include "freight/U_MultiCTe.h"
#include "freight/U_MultiCTeMotivoCancelamento.h"
#include "incoming/invoices/detail/U_Consulta_Divergencia_Baixar.h"
#include "incoming/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "incoming/invoices/detail/U_Nota_entrada_Detalhe_Documento_Referenciados_Novo.h"
#include "incoming/invoices/detail/U_Nota_Entrada_Detalhe_Ordem_Novo.h"
#include "incoming/invoices/list/U_Nota_Entrada_Novo.h"
#include "incoming/items/U_Nota_Entrada_Detalhe_Item_Despesa_Novo.h"
#include "incoming/items/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "incoming/items/U_Nota_Entrada_Detalhe_Item_Processos.h"
#include "incoming/invoices/list/U_Nota_Entrada_Novo_SQL.h"
#include "incoming/invoices/list/U_Nota_Entrada_Novo_Registro_SQL.h"
#include "incoming/xml_import/U_Dados_XML_Novo.h"
#include "incoming/xml_import/U_Nota_Entrada_DE_PARA_Produtos.h"
#include "incoming/xml_import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "incoming/xml_import/U_Nota_Entrada_Detalhe_Item_RegrasImposto.h"
#include "incoming/xml_import/U_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3.h"
#include "incoming/xml_import/U_Nota_Entrada_XML_Proposta_SQL.h"
#include "integrations/U_IntegracaoMonitoramentoViagens.h"
#include "invoicing/weighing/U_VerificaPeso.h"
#include "library/U_Erro.h"
#include "library/U_ProcessarContabilizacaoInconsistencia.h"
#include "freight/U_Fretes_CTRC.h"
#include "freight/U_Fretes_CTRC_Detalhe.h"
#include "freight/U_Fretes_CTRC_Titulo.h"
#include "freight/U_GerarFrete.h"
#include "freight/U_ManifestoCarga.h"
#include "freight/U_Nota_Faturada_CTRC.h"
#include "orders/list/U_DigitacaoPedido.h"
#include "orders/list/U_DigitacaoPedido_SQL.h"
#include "payables/banks/U_Banco.h"
#include "payables/banks/U_Banco_SQL.h"
#include "payables/banks/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "payables/banks/U_Titulo_Pagar_Detalhe_Modalidade_Listas.h"
#include "payables/titles/U_Titulo_Pagar_Detalhe_Modalidades_SQL.h"
#include "payables/titles/U_Titulo_Pagar_Detalhe_Ocorrencias_SQL.h"
#include "payables/titles/U_Titulo_Pagar_Detalhe_Anexos_SQL.h"
#include "payables/titles/U_Titulo_Pagar_Detalhe_Conversao_SQL.h"
#include "payables/titles/U_Titulo_Pagar_Detalhe_Cancelamentos_SQL.h"
#include "payables/titles/U_Titulo_Pagar_Detalhe_Resumo_SQL.h"
#include "payables/titles/U_Titulo_Pagar_DataPagamento_SQL.h"
#include "payables/U_AprovacaoTituloPagarDetalhe.h"
#include "payables/U_AprovacaoTituloPagarDetalhe_SQL.h"
#include "payables/titles/U_Titulo_Pagar_Vencimentos_Notas_Entrada_SQL.h"
#include "payables/titles/U_Titulo_Pagar.h"
#include "payables/titles/U_Titulo_Pagar_SQL.h"
#include "payables/titles/U_Titulo_Pagar_Detalhe_Distribuicao_SQL.h"
#include "payables/titles/U_Titulo_Pagar_Detalhe_SQL.h"
#include "payables/titles/U_GerarParcelasContasPagar_SQL.h"
#include "orders/detail/U_DigitacaoPedidoDetalhe.h"
#include "orders/items/U_DigitacaoPedidoDetalheProduto.h"
#include "orders/detail/U_DigitacaoPedidoDetalhesRedeLojas.h"
#include "orders/detail/U_DigitacaoPedidoDetalhe_Cabecalho_SQL.h"
#include "orders/detail/U_DigitacaoPedidoDetalhe_SQL.h"
#include "orders/list/U_DigitacaoPedidoParametroRelatorio.h"
#include "orders/list/U_DigitacaoPedidoParametroRelatorio_SQL.h"
#include "orders/cuts/U_DigitacaoPedidoListaCortesProdutos_SQL.h"
#include "orders/detail/U_DigitacaoPedidoDetalhe_MixBoletim_SQL.h"
#include "orders/detail/U_MotivoSintegra.h"
#include "orders/credit/U_Solicita_Alteracao_Limite_Credito.h"
#include "platform/db/StatementRecord.h"
#include "tests/support/ScreenFixture.h"

#include <QDirIterator>
#include <QFile>
#include "receivables/U_Titulo_Receber_Novo.h"
#include "receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "receivables/U_Titulo_Receber_Novo_Detalhe_Boleto.h"
#include "orders/price_release/U_LiberacaoPreco.h"
#include "orders/price_release/U_LiberacaoPrecoDetalhe.h"
#include "orders/price_release/U_LiberacaoPrecoProduto.h"
#include "receivables/U_Acompanhamento_Titulo_Receber.h"
#include "receivables/U_GerarParcelasContasReceber.h"
#include "payables/titles/U_GerarParcelasContasPagar.h"
#include "receivables/U_Titulo_Receber_Novo_Detalhe_Instrucao.h"
#include "receivables/U_Titulo_Receber_Novo_Observacao_Instrucao.h"
#include "receivables/settlement/U_Recebimento_Titulo.h"
#include "receivables/settlement/U_Recebimento_Titulo_Banco.h"
#include "receivables/settlement/U_Recebimento_Titulo_Conversao.h"
#include "receivables/settlement/U_Recebimento_Titulo_Banco_Detalhe.h"
#include "receivables/U_Instrucao_Titulo.h"
#include "receivables/returns/U_MotivoDevolucao.h"

#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <functional>
#include <iostream>

using namespace vcl;
using namespace kaldo;
using kaldo::test::Expected;
using kaldo::test::Preparer;
using kaldo::test::Statement;

namespace {

// Statements known not to prepare on the stand-in database, with why.
const std::vector<Expected> kExpected = {
    {"TF_Gera_Nota_Saida", "Q_Composicao",
     "LIMIT :QUANTIDADE_PESOS * :QUANTIDADE_COMPOSICAO: the screen binds both as numbers; untyped, the server "
     "has no unknown * unknown"},
    {"invoicing/distribution/U_Gera_Nota_Saida_SQL.h", "Composicao", "the statement of TF_Gera_Nota_Saida's Q_Composicao (above)"},
};

// Recorded statements that fail on purpose: a suite's own statement (program,
// a piece of its text) that shows how the library takes a failure.
struct ExpectedRun {
    // Compared whole with the program name in the record, so part of a suite's name matches
    // nothing. An empty text switches the comparison off and leaves `text` alone to decide.
    const char* program;   // "" for any suite
    const char* text;
    const char* reason;
};
// Looked up by Recorded.EveryStatementTheSuitesRanPrepares when a recorded statement fails to
// prepare, and the first entry that fits wins. `text` is searched, case included, in the SQL as it
// was sent, so parameters are written $1, $2 and not by name. The piece "LIMIT $3 * $4) X"
// therefore stops matching if a parameter is added in front of these two. Keep the pieces long
// enough to fit no other statement: a match turns a failure into a printed line.
const std::vector<ExpectedRun> kExpectedRuns = {
    {"", "LIMIT $3 * $4) X", "the pieces of a lot (Q_Composicao, Q_Item_Pedido_Lote): both factors are bound as numbers; "
                             "untyped, the server has no unknown * unknown"},
    {"", "SELECT CASE $1 WHEN 0 THEN o.operacao_st_dief_sem",
     "the fiscal rule binds :p_valorImposto as a number; untyped, CASE takes it as text (text = integer)"},
    {"test_core", "coluna_que_nao_existe", "a configuration look-up of a column that does not exist raises"},
    {"test_core", "tabela_que_nao_existe", "a failing query raises to its caller"},
    {"test_forms_base", "UPDATE public.filtro_cliente SET nome = 'x'", "a typed criterion that would add a statement is refused"},
    {"test_forms_base", "limit 2 order by", "an ordering the search cannot place shows its message"},
    {"test_forms_base", "tabela_que_nao_existe", "the search report of a failing query"},
    {"test_edoc", "kaldo.tabela_sem_viagens", "a trip hand-off whose query fails ends in the send's log"},
    {"test_invoicing", "kaldo_ven.lista_que_falta", "a reopen of the order list that fails after a good freight calculation reaches the user"},
};

// ------------------------------------------------------------------ forms

// Every query, update object and stored procedure `c` owns, at any depth.
void Collect(const QString& where, TComponent* c, const QString& path, std::vector<Statement>& out,
             QStringList& procs, int& procCount) {
    // Looks at the direct children of `c` one by one and calls itself for what they own, so frames
    // and nested containers are covered too. Results are added to the three output arguments and
    // nothing is cleared, which lets the caller gather many forms in one list.
    for (int i = 0; i < c->ComponentCount(); ++i) {
        TComponent* k = c->Components(i);
        // The name is the path from the form down: a query Q_Itens inside a component Quadro
        // becomes "Quadro.Q_Itens", while one directly on the form stays "Q_Itens". The entries of
        // kExpected have to use this same spelling.
        const QString name = path.isEmpty() ? k->Name() : path + u'.' + k->Name();
        // The casts form one chain, so a component is handled by the first type that fits. A
        // component of another type adds nothing itself, but is still walked for its children
        // further down.
        if (auto* q = dynamic_cast<TQuery*>(k)) {
            // The text is copied as it stands now, after the form's creation code has run, so SQL
            // assembled there is what gets prepared. ParamCheck goes along because a query with it
            // off has no ":NAME" parameters, and its colons must reach the server as written. A
            // query with no text is added as well and left for PrepareAll to sort out.
            out.push_back({where, name, q->SQL().Statement(), q->ParamCheck()});
        } else if (auto* u = dynamic_cast<TUpdateSQL*>(k)) {
            // The three texts are listed apart, with the property's name as a suffix, so a failure
            // tells which of them is wrong. They keep the default paramCheck of true.
            out.push_back({where, name + QStringLiteral(".ModifySQL"), u->ModifySQL().Statement()});
            out.push_back({where, name + QStringLiteral(".InsertSQL"), u->InsertSQL().Statement()});
            out.push_back({where, name + QStringLiteral(".DeleteSQL"), u->DeleteSQL().Statement()});
            // Leaves the loop body before the recursive call at its end, which is what keeps the
            // inner queries out. Without it a wrong column in one ModifySQL would be reported more
            // than once.
            continue;   // its own queries repeat these texts
        } else if (auto* sp = dynamic_cast<TStoredProc*>(k)) {
            // A component without a routine name has nothing to look up at design time, so it is
            // neither counted nor prepared.
            if (!sp->StoredProcName().isEmpty()) {
                // Counted before the attempt, so the number printed at the end includes the
                // procedures whose look-up failed.
                ++procCount;
                try {
                    // Unlike the queries, a stored procedure is tried right here through its own
                    // Prepare, on the database connection the component is tied to, and not later
                    // by the Preparer. The fixture must therefore have given Database1 its handle
                    // before any form is walked.
                    sp->Prepare();
                } catch (const std::exception& e) {
                    // The exception becomes one line and the walk continues, so a single run shows
                    // the bad procedures together. The four values are filled in by one arg call:
                    // a "%1" inside the server's message stays as it is, which would not hold for
                    // a chain of single calls.
                    procs << QStringLiteral("%1 %2 (%3): %4").arg(where, name, sp->StoredProcName(), QString::fromUtf8(e.what()));
                }
            }
        }
        // Reached for queries and stored procedures too, as they are components that can own
        // others. `name` is handed down as the new path, which is how the dots in the names come
        // about.
        Collect(where, k, name, out, procs, procCount);
    }
}

// One entry of the list in Forms(): a label and a factory. Keeping the creation in a function
// means that building the list creates no form; EveryQueryOfEveryFormPrepares calls the factories
// one at a time and frees what they made before going on, apart from the first.
struct FormCase {
    // Becomes the `where` of the form's statements, so it has to be spelled as in kExpected: the
    // entry "TF_Gera_Nota_Saida", "Q_Composicao" excuses nothing if this label changes.
    const char* name;
    // Creates the form to walk; forms it needs go into `helpers`, freed after it.
    std::function<TForm*(std::vector<TForm*>& helpers)> create;
};

// For a form whose constructor is content with the owner. The type is fixed by the template
// argument and the label is passed beside it as text; the compiler does not compare the two, so
// keep them equal when copying a line.
template <class F>
FormCase Plain(const char* name) {
    // The form is owned by Application and the helpers list stays empty. The test sees that the
    // owner is not a helper and frees the form itself.
    return {name, [](std::vector<TForm*>&) -> TForm* { return CreateForm<F>(Application); }};
}

// A form created with what its owner would hand it.
template <class F, class Parent>
FormCase Inside(const char* name) {
    // The parent is a real form of type Parent and is created anew for this case; it is not shared
    // with the entry that walks the same class by itself. Its own queries are not listed here,
    // since the walk starts at the form this function returns.
    return {name, [](std::vector<TForm*>& helpers) -> TForm* {
                auto* parent = CreateForm<Parent>(Application);
                // Registered before the second form is created. If that creation throws, the
                // caller still finds the parent in `helpers` and frees it.
                helpers.push_back(parent);
                // The parent goes in twice: first as the owner, then as the argument the
                // constructor of F asks for. Being its owner, the parent also takes the form down
                // when it is freed, so the test leaves this form alone.
                return CreateForm<F>(parent, parent);
            }};
}

// For a form whose constructor wants a data source after the owner. The source is given no dataset
// here, so a form listed this way must be able to run its creation code on an unconnected source.
template <class F>
FormCase WithSource(const char* name) {
    return {name, [](std::vector<TForm*>& helpers) -> TForm* {
                // A bare TForm serves as owner for the data source, so that the source has
                // somebody to free it. It goes into `helpers` at once, which covers the case of a
                // constructor that throws.
                auto* holder = CreateForm<TForm>(Application);
                helpers.push_back(holder);
                // The form belongs to Application and the data source to the holder. That gives
                // the right order at the end: the test frees the form first and the holder
                // afterwards, so the source outlives the form that points to it.
                return CreateForm<F>(Application, new TDataSource(holder));
            }};
}

// The forms to walk, in order. The first entry has a special role in the test, which keeps it
// alive until the rest is done, so new forms are added after it. A form that needs more than an
// owner uses Inside or WithSource, or writes its own factory, as several entries below do. A form
// left out of this list is not noticed by any test here; its queries simply go unprepared.
std::vector<FormCase> Forms() {
    return {
        // The main screen first: the others reach F_Faturamento while it lives.
        Plain<TF_Faturamento>("TF_Faturamento"),
        Plain<TF_eDocImpressaoBoleto>("TF_eDocImpressaoBoleto"),
        Plain<TF_Nota_Faturada_Detalhe_Impressao>("TF_Nota_Faturada_Detalhe_Impressao"),
        Plain<TF_Rel_DivergenciaHomologacao>("TF_Rel_DivergenciaHomologacao"),
        Plain<TF_eDoc>("TF_eDoc"),
        Plain<TF_eDocContingenciaEPEC>("TF_eDocContingenciaEPEC"),
        Plain<TF_eDocCancelamento>("TF_eDocCancelamento"),
        Plain<TF_eDocObservacao>("TF_eDocObservacao"),
        Plain<TF_eDocImpressaoDocumentos>("TF_eDocImpressaoDocumentos"),
        Plain<TF_ImprimeDocumento>("TF_ImprimeDocumento"),
        Plain<TF_LayoutNotaFiscal>("TF_LayoutNotaFiscal"),
        WithSource<TF_LayoutNotaFiscalDetalhe>("TF_LayoutNotaFiscalDetalhe"),
        Plain<TF_Consult_Form>("TF_Consult_Form"),
        Plain<TF_Consult_Form5>("TF_Consult_Form5"),
        Plain<TF_DetailGrid2>("TF_DetailGrid2"),
        Plain<TF_DetailGrid5>("TF_DetailGrid5"),
        Plain<TF_EntryGrid2>("TF_EntryGrid2"),
        Plain<TF_EntryGrid5>("TF_EntryGrid5"),
        Plain<TFilter>("TFilter"),
        Plain<TFilter5>("TFilter5"),
        Plain<TF_FiltroGlobal>("TF_FiltroGlobal"),
        Plain<TF_FiltroGlobal2>("TF_FiltroGlobal2"),
        Plain<TF_Single_Form>("TF_Single_Form"),
        Plain<TF_Single_Form5>("TF_Single_Form5"),
        Plain<TF_Global_Form>("TF_Global_Form"),
        Plain<TF_Global_Form5>("TF_Global_Form5"),
        Plain<TF_PesquisaGlobal>("TF_PesquisaGlobal"),
        Plain<TF_PesquisaGlobal2>("TF_PesquisaGlobal2"),
        Plain<TF_PesquisaGlobal5>("TF_PesquisaGlobal5"),
        Plain<TF_PesquisaGlobal5Report>("TF_PesquisaGlobal5Report"),
        Plain<TF_Print_Form>("TF_Print_Form"),
        Plain<TF_Print_Form5>("TF_Print_Form5"),
        Plain<TF_Login_Confirmacao>("TF_Login_Confirmacao"),
        Plain<TF_Preview>("TF_Preview"),
        Plain<TF_Notify>("TF_Notify"),
        Plain<TF_Faturamento_Mensagem>("TF_Faturamento_Mensagem"),
        Plain<TF_Nota_Faturada>("TF_Nota_Faturada"),
        Plain<TF_Titulo_Receber_Novo>("TF_Titulo_Receber_Novo"),
        Plain<TF_Titulo_Pagar>("TF_Titulo_Pagar"),
        Plain<TF_AprovacaoTituloPagarDetalhe>("TF_AprovacaoTituloPagarDetalhe"),
        Plain<TF_Titulo_Pagar_Detalhe_Modalidade>("TF_Titulo_Pagar_Detalhe_Modalidade"),
        Plain<TF_Banco>("TF_Banco"),
        {"TF_Titulo_Receber_Novo_Detalhe", [](std::vector<TForm*>& helpers) -> TForm* {
             // The list screen has to exist before the detail form is created. The detail is still
             // owned by Application, so the test frees the detail first and then this screen, and
             // the detail never outlives what it looks at.
             auto* browse = CreateForm<TF_Titulo_Receber_Novo>(Application);
             helpers.push_back(browse);
             return CreateForm<TF_Titulo_Receber_Novo_Detalhe>(Application);
         }},
        Plain<TF_Titulo_Receber_Novo_Detalhe_Boleto>("TF_Titulo_Receber_Novo_Detalhe_Boleto"),
        Plain<TF_Recebimento_Titulo>("TF_Recebimento_Titulo"),
        {"TF_Recebimento_Titulo_Banco_Detalhe", [](std::vector<TForm*>& helpers) -> TForm* {
             // Same arrangement as for the receivable title's detail: the settlement screen is a
             // helper that lives through the walk, and the form under test is not owned by it.
             auto* tela = CreateForm<TF_Recebimento_Titulo>(Application);
             helpers.push_back(tela);
             return CreateForm<TF_Recebimento_Titulo_Banco_Detalhe>(Application);
         }},
        Plain<TF_Fretes_CTRC>("TF_Fretes_CTRC"),
        {"TF_Fretes_CTRC_Detalhe", [](std::vector<TForm*>& helpers) -> TForm* {
             // Here the helper is also the owner, passed as the one argument. The test recognises
             // this by comparing form->Owner() with the helpers, and leaves the form to be freed
             // with `registro`.
             auto* registro = CreateForm<TF_Fretes_CTRC>(Application);
             helpers.push_back(registro);
             return CreateForm<TF_Fretes_CTRC_Detalhe>(registro);
         }},
        {"TF_Fretes_CTRC_Titulo", [](std::vector<TForm*>& helpers) -> TForm* {
             // A second registro screen, separate from the one of the entry above: that one was
             // freed when its case ended, so cases do not depend on each other.
             auto* registro = CreateForm<TF_Fretes_CTRC>(Application);
             helpers.push_back(registro);
             return CreateForm<TF_Fretes_CTRC_Titulo>(registro);
         }},
        Plain<TF_ManifestoCarga>("TF_ManifestoCarga"),
        Plain<TF_Nota_Faturada_CTRC>("TF_Nota_Faturada_CTRC"),
        Plain<TF_GerarFrete>("TF_GerarFrete"),
        {"TF_ManifestoCargaDetalhe", [](std::vector<TForm*>& helpers) -> TForm* {
             // The detail is created with the manifest list as its owner, so freeing the helper
             // removes both.
             auto* manifestos = CreateForm<TF_ManifestoCarga>(Application);
             helpers.push_back(manifestos);
             return CreateForm<TF_ManifestoCargaDetalhe>(manifestos);
         }},
        {"TF_Recebimento_Titulo_Banco", [](std::vector<TForm*>& helpers) -> TForm* {
             // A settlement screen of its own for this case, made before the form under test and
             // put in `helpers` straight away so that it is freed even if the next creation
             // throws.
             auto* tela = CreateForm<TF_Recebimento_Titulo>(Application);
             helpers.push_back(tela);
             // The global is set by hand because the form created next receives Application as
             // owner, and so gets no pointer to the screen through its arguments. The assignment
             // has to come before that creation, whose code may already read the global.
             F_Recebimento_Titulo = tela;
             return CreateForm<TF_Recebimento_Titulo_Banco>(Application);
         }},
        {"TF_Recebimento_Titulo_Conversao", [](std::vector<TForm*>& helpers) -> TForm* {
             // Another new settlement screen: the one of the previous case is gone by now, so the
             // global must be pointed at this one before the conversion form is created.
             auto* tela = CreateForm<TF_Recebimento_Titulo>(Application);
             helpers.push_back(tela);
             // Replaces the address left by the earlier case. Leaving this line out would let the
             // next form start with a pointer to a screen that has been freed.
             F_Recebimento_Titulo = tela;
             return CreateForm<TF_Recebimento_Titulo_Conversao>(Application);
         }},
        Plain<TF_Instrucao_Titulo>("TF_Instrucao_Titulo"),
        Plain<TF_MotivoDevolucao>("TF_MotivoDevolucao"),
        Plain<TF_LiberacaoPreco>("TF_LiberacaoPreco"),
        WithSource<TF_LiberacaoPrecoDetalhe>("TF_LiberacaoPrecoDetalhe"),
        Plain<TF_LiberacaoPrecoProduto>("TF_LiberacaoPrecoProduto"),
        Plain<TF_LiberacaoPrecoProdutoPadrao>("TF_LiberacaoPrecoProdutoPadrao"),
        Plain<TF_Titulo_Receber_Novo_Detalhe_Instrucao>("TF_Titulo_Receber_Novo_Detalhe_Instrucao"),
        Plain<TF_GerarParcelasContasReceber>("TF_GerarParcelasContasReceber"),
        Plain<TF_GerarParcelasContasPagar>("TF_GerarParcelasContasPagar"),
        Plain<TF_Acompanhamento_Titulo_Receber>("TF_Acompanhamento_Titulo_Receber"),
        Plain<TF_Titulo_Receber_Novo_Observacao_Instrucao>("TF_Titulo_Receber_Novo_Observacao_Instrucao"),
        Plain<TF_Faturamento_Nota_Saida>("TF_Faturamento_Nota_Saida"),
        Plain<TF_Faturamento_Nota_Saida_Item>("TF_Faturamento_Nota_Saida_Item"),
        Plain<TF_Numero_Nota>("TF_Numero_Nota"),
        Plain<TF_Nota_Fiscal_Cancela>("TF_Nota_Fiscal_Cancela"),
        Plain<TF_Nota_Faturada_Volumes>("TF_Nota_Faturada_Volumes"),
        Plain<TF_AtualizaObservacaoNota>("TF_AtualizaObservacaoNota"),
        Plain<TF_NFe>("TF_NFe"),
        Plain<TF_NFe_Msg>("TF_NFe_Msg"),
        Plain<TF_AdicionaPedidoRomaneio>("TF_AdicionaPedidoRomaneio"),
        Plain<TF_AdicionaPedidoRomaneioCarregamento>("TF_AdicionaPedidoRomaneioCarregamento"),
        Plain<TF_FaturamentoConsultaClienteSefaz>("TF_FaturamentoConsultaClienteSefaz"),
        Plain<TF_ExpedicaoNovoConsultaClienteSefaz>("TF_ExpedicaoNovoConsultaClienteSefaz"),
        Plain<TF_DigitacaoPedidoSelecionaRomaneio>("TF_DigitacaoPedidoSelecionaRomaneio"),
        Plain<TF_DistribuicaoMarchant>("TF_DistribuicaoMarchant"),
        Inside<TF_DistribuicaoMarchantDetalhe, TF_DistribuicaoMarchant>("TF_DistribuicaoMarchantDetalhe"),
        Plain<TF_DistribuicaoMarchantPeso>("TF_DistribuicaoMarchantPeso"),
        Inside<TF_DistribuicaoMarchantDetalhePeso, TF_DistribuicaoMarchantPeso>("TF_DistribuicaoMarchantDetalhePeso"),
        Plain<TF_DocumentosInconsistentes>("TF_DocumentosInconsistentes"),
        Plain<TF_HistoricoTransacaoPagamento>("TF_HistoricoTransacaoPagamento"),
        Plain<TF_ExpedicaoLogin>("TF_ExpedicaoLogin"),
        Plain<TF_FaturamentoAntecipadoContainer>("TF_FaturamentoAntecipadoContainer"),
        Plain<TF_FaturamentoRemessaFormacaoLote>("TF_FaturamentoRemessaFormacaoLote"),
        WithSource<TF_Faturamento_Agrupar_Romaneios>("TF_Faturamento_Agrupar_Romaneios"),
        Plain<TF_Faturamento_Consulta_Pedidos>("TF_Faturamento_Consulta_Pedidos"),
        Plain<TF_Faturamento_Detalhe>("TF_Faturamento_Detalhe"),
        Plain<TF_Faturamento_Detalhe_Romaneio>("TF_Faturamento_Detalhe_Romaneio"),
        WithSource<TF_Faturamento_Detalhe_RomaneioCompPagFrete>("TF_Faturamento_Detalhe_RomaneioCompPagFrete"),
        WithSource<TF_Faturamento_Detalhe_RomaneioInfoPagPrazo>("TF_Faturamento_Detalhe_RomaneioInfoPagPrazo"),
        Plain<TF_Faturamento_Detalhe_RomaneioPagamentoFrete>("TF_Faturamento_Detalhe_RomaneioPagamentoFrete"),
        Plain<TF_Faturamento_Detalhe_RomaneioValePedagio>("TF_Faturamento_Detalhe_RomaneioValePedagio"),
        Plain<TF_Faturamento_Detalhe_Romaneio_Frete>("TF_Faturamento_Detalhe_Romaneio_Frete"),
        Plain<TF_Faturamento_Detalhe_Romaneio_Remessa>("TF_Faturamento_Detalhe_Romaneio_Remessa"),
        Plain<TF_Faturamento_Impressao_Parametros>("TF_Faturamento_Impressao_Parametros"),
        Plain<TF_Gera_Nota_Saida>("TF_Gera_Nota_Saida"),
        Inside<TF_Gera_Nota_Saida_Produto, TF_Gera_Nota_Saida>("TF_Gera_Nota_Saida_Produto"),
        Plain<TF_MensagemNossoNumero>("TF_MensagemNossoNumero"),
        Plain<TF_PesagemJustificativaDivergenciaCarregamento>("TF_PesagemJustificativaDivergenciaCarregamento"),
        Plain<TF_CEP>("TF_CEP"),
        Plain<TF_SEFAZ>("TF_SEFAZ"),
        Plain<TF_MultiCTe>("TF_MultiCTe"),
        Plain<TF_MultiCTeMotivoCancelamento>("TF_MultiCTeMotivoCancelamento"),
        Plain<TF_Nota_Entrada_Novo>("TF_Nota_Entrada_Novo"),
        WithSource<TF_Nota_Entrada_Detalhe_Novo>("TF_Nota_Entrada_Detalhe_Novo"),
        Plain<TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo>("TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo"),
        WithSource<TF_Nota_Entrada_Detalhe_OC_Novo>("TF_Nota_Entrada_Detalhe_OC_Novo"),
        Plain<TF_Consulta_Divergencia_Baixar>("TF_Consulta_Divergencia_Baixar"),
        Plain<TF_Nota_Entrada_Detalhe_Item_Novo>("TF_Nota_Entrada_Detalhe_Item_Novo"),
        Plain<TF_Nota_Entrada_Detalhe_Item_Despesa_Novo>("TF_Nota_Entrada_Detalhe_Item_Despesa_Novo"),
        {"TF_Nota_Entrada_Detalhe_Item_Processos",
         [](std::vector<TForm*>&) -> TForm* { return CreateForm<TF_Nota_Entrada_Detalhe_Item_Processos>(Application, 0.0, QStringLiteral("P"), 0.0); }},
        Plain<TF_Dados_XML_Novo>("TF_Dados_XML_Novo"),
        Plain<TF_Nota_Entrada_DE_PARA_Produtos>("TF_Nota_Entrada_DE_PARA_Produtos"),
        Plain<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo>("TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo"),
        Plain<TF_Nota_Entrada_Detalhe_Item_RegrasImposto>("TF_Nota_Entrada_Detalhe_Item_RegrasImposto"),
        Plain<TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3>("TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3"),
        Plain<TF_IntegracaoMonitoramentoViagens>("TF_IntegracaoMonitoramentoViagens"),
        Plain<TF_VerificaPeso>("TF_VerificaPeso"),
        Plain<TF_Verifica_Senha>("TF_Verifica_Senha"),
        Plain<TF_Erro>("TF_Erro"),
        Plain<TF_ProcessarContabilizacaoInconsistencia>("TF_ProcessarContabilizacaoInconsistencia"),
        Plain<TF_DigitacaoPedido>("TF_DigitacaoPedido"),
        Plain<TF_DigitacaoPedidoDetalhe>("TF_DigitacaoPedidoDetalhe"),
        Plain<TF_DigitacaoPedidoDetalheProduto>("TF_DigitacaoPedidoDetalheProduto"),
        Plain<TF_DigitacaoPedidoDetalhesRedeLojas>("TF_DigitacaoPedidoDetalhesRedeLojas"),
        Plain<TF_DigitacaoPedidoParametroRelatorio>("TF_DigitacaoPedidoParametroRelatorio"),
        Plain<TF_Solicita_Alteracao_Limite_Credito>("TF_Solicita_Alteracao_Limite_Credito"),
        Plain<TF_Solicita_Alteracao_Limite_Credito_Detalhe>("TF_Solicita_Alteracao_Limite_Credito_Detalhe"),
        Plain<TF_MotivoSintegra>("TF_MotivoSintegra"),
    };
}

// ------------------------------------------------------- routine constants

#define K(header, ns, name) Statement{QStringLiteral(header), QStringLiteral(#name), QString::fromUtf8(ns::name)}
// A text whose %1 the screen fills with a number: prepared with NULL there.
#define KT(header, ns, name) \
    Statement{QStringLiteral(header), QStringLiteral(#name), QString::fromUtf8(ns::name).arg(QStringLiteral("NULL"))}
// A piece the code appends to another statement (prepared so in BuiltStatements).
#define KP(header, ns, name, whole) \
    Statement{QStringLiteral(header), QStringLiteral(#name), QString::fromUtf8(ns::name), true, \
              QStringLiteral("a piece of " whole ", prepared with it")}

// One entry per SQL constant of the routine units. K takes the text as it is, KT puts NULL where
// the text holds %1, and KP lists a fragment with a reason not to prepare it alone.
// K("payables/banks/U_Banco_SQL.h", kaldo::banco, kSQLBanco), for instance, gives where = that
// path, name = "kSQLBanco" and sql = the constant's text. The name is also used as code, so a
// removed or renamed constant stops the build here.
std::vector<Statement> Constants() {
    // The path in an entry is plain text that the compiler does not check: it must be the header
    // that really declares the constant, relative to the source root.
    // EveryConstantOfTheStatementHeadersIsPrepared compares path and name together, so a constant
    // moved to another header has to move here too. A fragment marked KP needs a counterpart in
    // BuiltStatements, otherwise it is counted as listed but its SQL reaches no server.
    return {
    // invoiced_notes/U_Faturamento_Nota_Saida_SQL.h
    K("invoiced_notes/U_Faturamento_Nota_Saida_SQL.h", kaldo::faturamento_nota_saida_sql, Tributacao_Saida),
    K("invoiced_notes/U_Faturamento_Nota_Saida_SQL.h", kaldo::faturamento_nota_saida_sql, ValidaPedido),
    K("invoiced_notes/U_Faturamento_Nota_Saida_SQL.h", kaldo::faturamento_nota_saida_sql, Pedido),
    K("invoiced_notes/U_Faturamento_Nota_Saida_SQL.h", kaldo::faturamento_nota_saida_sql, PesquisaPedido),
    K("invoiced_notes/U_Faturamento_Nota_Saida_SQL.h", kaldo::faturamento_nota_saida_sql, ClienteBloqueado),
    K("invoiced_notes/U_Faturamento_Nota_Saida_SQL.h", kaldo::faturamento_nota_saida_sql, PesquisaCliente),
    KP("invoiced_notes/U_Faturamento_Nota_Saida_SQL.h", kaldo::faturamento_nota_saida_sql, PesquisaClienteRepresentante, "PesquisaCliente"),
    K("invoiced_notes/U_Faturamento_Nota_Saida_SQL.h", kaldo::faturamento_nota_saida_sql, PesquisaCategoria),
    K("invoiced_notes/U_Faturamento_Nota_Saida_SQL.h", kaldo::faturamento_nota_saida_sql, PesquisaTransportadora),
    K("invoiced_notes/U_Faturamento_Nota_Saida_SQL.h", kaldo::faturamento_nota_saida_sql, Tributacao),
    K("invoiced_notes/U_Faturamento_Nota_Saida_SQL.h", kaldo::faturamento_nota_saida_sql, Natureza),
    K("invoiced_notes/U_Faturamento_Nota_Saida_SQL.h", kaldo::faturamento_nota_saida_sql, CondicaoPagamento),
    K("invoiced_notes/U_Faturamento_Nota_Saida_SQL.h", kaldo::faturamento_nota_saida_sql, Item_Saida),
    K("invoiced_notes/U_Faturamento_Nota_Saida_SQL.h", kaldo::faturamento_nota_saida_sql, Item_Saida_MetodoC),
    K("invoiced_notes/U_Faturamento_Nota_Saida_SQL.h", kaldo::faturamento_nota_saida_sql, Upd_Item_Insert),
    K("invoiced_notes/U_Faturamento_Nota_Saida_SQL.h", kaldo::faturamento_nota_saida_sql, Upd_Item_Modify),
    K("invoiced_notes/U_Faturamento_Nota_Saida_SQL.h", kaldo::faturamento_nota_saida_sql, Upd_Item_Delete),
    K("invoiced_notes/U_Faturamento_Nota_Saida_SQL.h", kaldo::faturamento_nota_saida_sql, Totais),
    K("invoiced_notes/U_Faturamento_Nota_Saida_SQL.h", kaldo::faturamento_nota_saida_sql, Totais_MetodoC),
    K("invoiced_notes/U_Faturamento_Nota_Saida_SQL.h", kaldo::faturamento_nota_saida_sql, ImpostoDebitado),
    K("invoiced_notes/U_Faturamento_Nota_Saida_SQL.h", kaldo::faturamento_nota_saida_sql, Desconto_Nota),
    K("invoiced_notes/U_Faturamento_Nota_Saida_SQL.h", kaldo::faturamento_nota_saida_sql, Upd_Desconto_Insert),
    K("invoiced_notes/U_Faturamento_Nota_Saida_SQL.h", kaldo::faturamento_nota_saida_sql, Upd_Desconto_Modify),
    K("invoiced_notes/U_Faturamento_Nota_Saida_SQL.h", kaldo::faturamento_nota_saida_sql, Upd_Desconto_Delete),
    K("invoiced_notes/U_Faturamento_Nota_Saida_SQL.h", kaldo::faturamento_nota_saida_sql, Total_Desconto),
    K("invoiced_notes/U_Faturamento_Nota_Saida_SQL.h", kaldo::faturamento_nota_saida_sql, CalculaPesoB),
    K("invoiced_notes/U_Faturamento_Nota_Saida_SQL.h", kaldo::faturamento_nota_saida_sql, GrupoIcms),
    K("invoiced_notes/U_Faturamento_Nota_Saida_SQL.h", kaldo::faturamento_nota_saida_sql, PrecoPauta),
    K("invoiced_notes/U_Faturamento_Nota_Saida_SQL.h", kaldo::faturamento_nota_saida_sql, LiberaLotes),
    K("invoiced_notes/U_Faturamento_Nota_Saida_SQL.h", kaldo::faturamento_nota_saida_sql, Titulos),
    K("invoiced_notes/U_Faturamento_Nota_Saida_SQL.h", kaldo::faturamento_nota_saida_sql, Titulos_MetodoC),
    K("invoiced_notes/U_Faturamento_Nota_Saida_SQL.h", kaldo::faturamento_nota_saida_sql, CondicaoPorCodigo),
    K("invoiced_notes/U_Faturamento_Nota_Saida_SQL.h", kaldo::faturamento_nota_saida_sql, GeraTitulo),
    K("invoiced_notes/U_Faturamento_Nota_Saida_SQL.h", kaldo::faturamento_nota_saida_sql, PesquisaEspecieCobranca),
    K("invoiced_notes/U_Faturamento_Nota_Saida_SQL.h", kaldo::faturamento_nota_saida_sql, PesquisaAgente),
    K("invoiced_notes/U_Faturamento_Nota_Saida_SQL.h", kaldo::faturamento_nota_saida_sql, PesquisaCondicao),
    K("invoiced_notes/U_Faturamento_Nota_Saida_SQL.h", kaldo::faturamento_nota_saida_sql, EspecieCobranca),
    // invoiced_notes/U_Nota_Faturada_Impressao_SQL.h
    K("invoiced_notes/U_Nota_Faturada_Impressao_SQL.h", kaldo::nota_faturada_sql, Imprime_Nota),
    K("invoiced_notes/U_Nota_Faturada_Impressao_SQL.h", kaldo::nota_faturada_sql, Item_Nota),
    K("invoiced_notes/U_Nota_Faturada_Impressao_SQL.h", kaldo::nota_faturada_sql, Item_Nota_MetodoC),
    K("invoiced_notes/U_Nota_Faturada_Impressao_SQL.h", kaldo::nota_faturada_sql, Item_Nota_Frig),
    K("invoiced_notes/U_Nota_Faturada_Impressao_SQL.h", kaldo::nota_faturada_sql, Item_Nota_Plemarok),
    KP("invoiced_notes/U_Nota_Faturada_Impressao_SQL.h", kaldo::nota_faturada_sql, Item_Nota_Tipo12, "Item_Nota_Plemarok"),
    KP("invoiced_notes/U_Nota_Faturada_Impressao_SQL.h", kaldo::nota_faturada_sql, Item_Nota_Fim, "Item_Nota_Plemarok"),
    K("invoiced_notes/U_Nota_Faturada_Impressao_SQL.h", kaldo::nota_faturada_sql, Item_Nota_Vordaline),
    K("invoiced_notes/U_Nota_Faturada_Impressao_SQL.h", kaldo::nota_faturada_sql, Item_Pedido),
    K("invoiced_notes/U_Nota_Faturada_Impressao_SQL.h", kaldo::nota_faturada_sql, Obs_Vasko),
    K("invoiced_notes/U_Nota_Faturada_Impressao_SQL.h", kaldo::nota_faturada_sql, Fatura),
    K("invoiced_notes/U_Nota_Faturada_Impressao_SQL.h", kaldo::nota_faturada_sql, TituloNota),
    K("invoiced_notes/U_Nota_Faturada_Impressao_SQL.h", kaldo::nota_faturada_sql, Observacao),
    K("invoiced_notes/U_Nota_Faturada_Impressao_SQL.h", kaldo::nota_faturada_sql, Observacao_MetodoC),
    K("invoiced_notes/U_Nota_Faturada_Impressao_SQL.h", kaldo::nota_faturada_sql, ObservacaoMarchant),
    K("invoiced_notes/U_Nota_Faturada_Impressao_SQL.h", kaldo::nota_faturada_sql, Resumo),
    K("invoiced_notes/U_Nota_Faturada_Impressao_SQL.h", kaldo::nota_faturada_sql, Frete),
    K("invoiced_notes/U_Nota_Faturada_Impressao_SQL.h", kaldo::nota_faturada_sql, VerificaPauta),
    K("invoiced_notes/U_Nota_Faturada_Impressao_SQL.h", kaldo::nota_faturada_sql, VerificaReducao),
    K("invoiced_notes/U_Nota_Faturada_Impressao_SQL.h", kaldo::nota_faturada_sql, PesoNota),
    K("invoiced_notes/U_Nota_Faturada_Impressao_SQL.h", kaldo::nota_faturada_sql, PesquisaEmpresa),
    K("invoiced_notes/U_Nota_Faturada_Impressao_SQL.h", kaldo::nota_faturada_sql, Nota_Farinha),
    K("invoiced_notes/U_Nota_Faturada_Impressao_SQL.h", kaldo::nota_faturada_sql, Atualiza_NotaC),
    K("invoiced_notes/U_Nota_Faturada_Impressao_SQL.h", kaldo::nota_faturada_sql, Atualiza_Nota),
    K("invoiced_notes/U_Nota_Faturada_Impressao_SQL.h", kaldo::nota_faturada_sql, Atualiza_Titulo),
    K("invoiced_notes/U_Nota_Faturada_Impressao_SQL.h", kaldo::nota_faturada_sql, Impressao_Duplicata),
    K("invoiced_notes/U_Nota_Faturada_Impressao_SQL.h", kaldo::nota_faturada_sql, Impressao_Duplicata_MetodoC),
    K("invoiced_notes/U_Nota_Faturada_Impressao_SQL.h", kaldo::nota_faturada_sql, DuplicataSemTitulo),
    K("invoiced_notes/U_Nota_Faturada_Impressao_SQL.h", kaldo::nota_faturada_sql, Duplicata_Marchant),
    K("invoiced_notes/U_Nota_Faturada_Impressao_SQL.h", kaldo::nota_faturada_sql, Impressao_Duplicata_Vaskomerlin),
    K("invoiced_notes/U_Nota_Faturada_Acoes_SQL.h", kaldo::nota_faturada_acoes_sql, Nota),
    K("invoiced_notes/U_Nota_Faturada_Acoes_SQL.h", kaldo::nota_faturada_acoes_sql, MotivoCancelamento),
    K("invoiced_notes/U_Nota_Faturada_Acoes_SQL.h", kaldo::nota_faturada_acoes_sql, CancelarNotaSaida),
    K("invoiced_notes/U_Nota_Faturada_Acoes_SQL.h", kaldo::nota_faturada_acoes_sql, LiberaLotesNota),
    K("invoiced_notes/U_Nota_Faturada_Acoes_SQL.h", kaldo::nota_faturada_acoes_sql, CancelaPedido),
    K("invoiced_notes/U_Nota_Faturada_Acoes_SQL.h", kaldo::nota_faturada_acoes_sql, DesfazerFaturamento),
    K("invoiced_notes/U_Nota_Faturada_Acoes_SQL.h", kaldo::nota_faturada_acoes_sql, LiberaNotas),
    K("invoiced_notes/U_Nota_Faturada_Acoes_SQL.h", kaldo::nota_faturada_acoes_sql, AtualizaObservacaoCorpo),
    K("invoiced_notes/U_Nota_Faturada_Acoes_SQL.h", kaldo::nota_faturada_acoes_sql, NotasOrdemEntrega),
    K("invoiced_notes/U_Nota_Faturada_Acoes_SQL.h", kaldo::nota_faturada_acoes_sql, Doc),
    K("invoiced_notes/U_Nota_Faturada_Acoes_SQL.h", kaldo::nota_faturada_acoes_sql, Tit),
    K("invoiced_notes/U_Nota_Faturada_Acoes_SQL.h", kaldo::nota_faturada_acoes_sql, Item),
    K("invoiced_notes/U_Nota_Faturada_Acoes_SQL.h", kaldo::nota_faturada_acoes_sql, DocImpresso),
    K("invoiced_notes/U_Nota_Faturada_Acoes_SQL.h", kaldo::nota_faturada_acoes_sql, OrdemCarregamento),
    K("invoiced_notes/U_Nota_Faturada_Acoes_SQL.h", kaldo::nota_faturada_acoes_sql, ProdutosSemCultura),
    K("invoiced_notes/U_Nota_Faturada_Acoes_SQL.h", kaldo::nota_faturada_acoes_sql, ContaReceitas),
    K("invoiced_notes/U_Nota_Faturada_Acoes_SQL.h", kaldo::nota_faturada_acoes_sql, PesquisaAgronomo),
    K("invoiced_notes/U_Nota_Faturada_Acoes_SQL.h", kaldo::nota_faturada_acoes_sql, ImprimeReceituario),
    K("invoiced_notes/U_Nota_Faturada_Acoes_SQL.h", kaldo::nota_faturada_acoes_sql, ReceituarioB),
    K("invoiced_notes/U_Nota_Faturada_Acoes_SQL.h", kaldo::nota_faturada_acoes_sql, Receituario),
    // invoiced_notes/U_Nota_Faturada_SQL.h
    K("invoiced_notes/U_Nota_Faturada_SQL.h", kaldo::nota_faturada_sql, Nota_Fiscal),
    K("invoiced_notes/U_Nota_Faturada_SQL.h", kaldo::nota_faturada_sql, Upd_Modify),
    K("invoiced_notes/U_Nota_Faturada_SQL.h", kaldo::nota_faturada_sql, Upd_Insert),
    K("invoiced_notes/U_Nota_Faturada_SQL.h", kaldo::nota_faturada_sql, Upd_Delete),
    K("invoiced_notes/U_Nota_Faturada_SQL.h", kaldo::nota_faturada_sql, Total),
    K("invoiced_notes/U_Nota_Faturada_SQL.h", kaldo::nota_faturada_sql, Peso_Romaneio),
    K("invoiced_notes/U_Nota_Faturada_SQL.h", kaldo::nota_faturada_sql, Parametros),
    K("invoiced_notes/U_Nota_Faturada_SQL.h", kaldo::nota_faturada_sql, Romaneio),
    K("invoiced_notes/U_Nota_Faturada_SQL.h", kaldo::nota_faturada_sql, VerificaFreteCTRC),
    K("invoiced_notes/U_Nota_Faturada_SQL.h", kaldo::nota_faturada_sql, VerificaMarchant),
    K("invoiced_notes/U_Nota_Faturada_SQL.h", kaldo::nota_faturada_sql, VerificaDistribuicao),
    K("invoiced_notes/U_Nota_Faturada_SQL.h", kaldo::nota_faturada_sql, Distribuido),
    K("invoiced_notes/U_Nota_Faturada_SQL.h", kaldo::nota_faturada_sql, VerificaBExcluir),
    K("invoiced_notes/U_Nota_Faturada_SQL.h", kaldo::nota_faturada_sql, ConferePedido),
    K("invoiced_notes/U_Nota_Faturada_SQL.h", kaldo::nota_faturada_sql, ConfereTitulo),
    K("invoiced_notes/U_Nota_Faturada_SQL.h", kaldo::nota_faturada_sql, Funcionario),
    K("invoiced_notes/U_Nota_Faturada_SQL.h", kaldo::nota_faturada_sql, ParametrosNFe),
    K("invoiced_notes/U_Nota_Faturada_SQL.h", kaldo::nota_faturada_sql, ProximaSequencia),
    KP("invoiced_notes/U_Nota_Faturada_SQL.h", kaldo::nota_faturada_sql, ProximaSequenciaWhere, "ProximaSequencia"),
    K("invoiced_notes/U_Nota_Faturada_SQL.h", kaldo::nota_faturada_sql, ProximaNotaFrig),
    K("invoiced_notes/U_Nota_Faturada_SQL.h", kaldo::nota_faturada_sql, ProximaNFe),
    K("invoiced_notes/U_Nota_Faturada_SQL.h", kaldo::nota_faturada_sql, NotaJaImpressa),
    // invoicing/load_list/U_Faturamento_Detalhe_Romaneio_SQL.h
    K("invoicing/load_list/U_Faturamento_Detalhe_Romaneio_SQL.h", kaldo::detalhe_romaneio_sql, Parametros),
    K("invoicing/load_list/U_Faturamento_Detalhe_Romaneio_SQL.h", kaldo::detalhe_romaneio_sql, ParametrosExportacao),
    K("invoicing/load_list/U_Faturamento_Detalhe_Romaneio_SQL.h", kaldo::detalhe_romaneio_sql, Funcionario),
    K("invoicing/load_list/U_Faturamento_Detalhe_Romaneio_SQL.h", kaldo::detalhe_romaneio_sql, PermissaoFuncionario),
    K("invoicing/load_list/U_Faturamento_Detalhe_Romaneio_SQL.h", kaldo::detalhe_romaneio_sql, Cliente),
    K("invoicing/load_list/U_Faturamento_Detalhe_Romaneio_SQL.h", kaldo::detalhe_romaneio_sql, ItemPedido),
    K("invoicing/load_list/U_Faturamento_Detalhe_Romaneio_SQL.h", kaldo::detalhe_romaneio_sql, UpdItemPedido),
    K("invoicing/load_list/U_Faturamento_Detalhe_Romaneio_SQL.h", kaldo::detalhe_romaneio_sql, TotalItem),
    K("invoicing/load_list/U_Faturamento_Detalhe_Romaneio_SQL.h", kaldo::detalhe_romaneio_sql, TotalPedido),
    K("invoicing/load_list/U_Faturamento_Detalhe_Romaneio_SQL.h", kaldo::detalhe_romaneio_sql, CreditoCliente),
    K("invoicing/load_list/U_Faturamento_Detalhe_Romaneio_SQL.h", kaldo::detalhe_romaneio_sql, CreditoClienteRPL),
    K("invoicing/load_list/U_Faturamento_Detalhe_Romaneio_SQL.h", kaldo::detalhe_romaneio_sql, Categoria),
    K("invoicing/load_list/U_Faturamento_Detalhe_Romaneio_SQL.h", kaldo::detalhe_romaneio_sql, PedidosDia),
    K("invoicing/load_list/U_Faturamento_Detalhe_Romaneio_SQL.h", kaldo::detalhe_romaneio_sql, ImportaItensPedido),
    K("invoicing/load_list/U_Faturamento_Detalhe_Romaneio_SQL.h", kaldo::detalhe_romaneio_sql, ImportaPesoItem),
    K("invoicing/load_list/U_Faturamento_Detalhe_Romaneio_SQL.h", kaldo::detalhe_romaneio_sql, ImportaPedidoExpedido),
    K("invoicing/load_list/U_Faturamento_Detalhe_Romaneio_SQL.h", kaldo::detalhe_romaneio_sql, UF),
    K("invoicing/load_list/U_Faturamento_Detalhe_Romaneio_SQL.h", kaldo::detalhe_romaneio_sql, ModalidadePadrao),
    K("invoicing/load_list/U_Faturamento_Detalhe_Romaneio_SQL.h", kaldo::detalhe_romaneio_sql, TipoCarga),
    K("invoicing/load_list/U_Faturamento_Detalhe_Romaneio_SQL.h", kaldo::detalhe_romaneio_sql, TipoOperacaoTransportadora),
    K("invoicing/load_list/U_Faturamento_Detalhe_Romaneio_SQL.h", kaldo::detalhe_romaneio_sql, Pesagem),
    K("invoicing/load_list/U_Faturamento_Detalhe_Romaneio_SQL.h", kaldo::detalhe_romaneio_sql, Container),
    K("invoicing/load_list/U_Faturamento_Detalhe_Romaneio_SQL.h", kaldo::detalhe_romaneio_sql, ItensSemLeitor),
    K("invoicing/load_list/U_Faturamento_Detalhe_Romaneio_SQL.h", kaldo::detalhe_romaneio_sql, ItemExportacao),
    K("invoicing/load_list/U_Faturamento_Detalhe_Romaneio_SQL.h", kaldo::detalhe_romaneio_sql, Ncm),
    K("invoicing/load_list/U_Faturamento_Detalhe_Romaneio_SQL.h", kaldo::detalhe_romaneio_sql, Gtin),
    K("invoicing/load_list/U_Faturamento_Detalhe_Romaneio_SQL.h", kaldo::detalhe_romaneio_sql, PesquisaTransportadora),
    K("invoicing/load_list/U_Faturamento_Detalhe_Romaneio_SQL.h", kaldo::detalhe_romaneio_sql, PesquisaVeiculo),
    K("invoicing/load_list/U_Faturamento_Detalhe_Romaneio_SQL.h", kaldo::detalhe_romaneio_sql, PesquisaFuncionario),
    K("invoicing/load_list/U_Faturamento_Detalhe_Romaneio_SQL.h", kaldo::detalhe_romaneio_sql, PesquisaSetorEntrega),
    K("invoicing/load_list/U_Faturamento_Detalhe_Romaneio_SQL.h", kaldo::detalhe_romaneio_sql, PesquisaProduto),
    K("invoicing/load_list/U_Faturamento_Detalhe_Romaneio_SQL.h", kaldo::detalhe_romaneio_sql, PesquisaCep),
    K("invoicing/load_list/U_Faturamento_Detalhe_Romaneio_SQL.h", kaldo::detalhe_romaneio_sql, PesquisaPesagem),
    K("invoicing/load_list/U_Faturamento_Detalhe_Romaneio_SQL.h", kaldo::detalhe_romaneio_sql, PesquisaPedidoCTe),
    K("invoicing/load_list/U_Faturamento_Detalhe_Romaneio_SQL.h", kaldo::detalhe_romaneio_sql, PedidoCTe),
    K("invoicing/load_list/U_Faturamento_Detalhe_Romaneio_SQL.h", kaldo::detalhe_romaneio_sql, Transportadora),
    K("invoicing/load_list/U_Faturamento_Detalhe_Romaneio_SQL.h", kaldo::detalhe_romaneio_sql, TransportadoraMDFe),
    K("invoicing/load_list/U_Faturamento_Detalhe_Romaneio_SQL.h", kaldo::detalhe_romaneio_sql, TransportadoraEmpresa),
    K("invoicing/load_list/U_Faturamento_Detalhe_Romaneio_SQL.h", kaldo::detalhe_romaneio_sql, Equipamento),
    K("invoicing/load_list/U_Faturamento_Detalhe_Romaneio_SQL.h", kaldo::detalhe_romaneio_sql, ParametroEquipamento),
    K("invoicing/load_list/U_Faturamento_Detalhe_Romaneio_SQL.h", kaldo::detalhe_romaneio_sql, PlacaEquipamento),
    K("invoicing/load_list/U_Faturamento_Detalhe_Romaneio_SQL.h", kaldo::detalhe_romaneio_sql, SetorEntrega),
    K("invoicing/load_list/U_Faturamento_Detalhe_Romaneio_SQL.h", kaldo::detalhe_romaneio_sql, Pesagem_Placa),
    K("invoicing/load_list/U_Faturamento_Detalhe_Romaneio_SQL.h", kaldo::detalhe_romaneio_sql, EstadoBrasileiro),
    K("invoicing/load_list/U_Faturamento_Detalhe_Romaneio_SQL.h", kaldo::detalhe_romaneio_sql, CepPrimeiroCliente),
    K("invoicing/shared/U_Romaneio_Gravacao_SQL.h", kaldo::detalhe_romaneio_sql, UpdRomaneio),
    K("invoicing/load_list/U_Faturamento_Detalhe_Romaneio_SQL.h", kaldo::detalhe_romaneio_sql, PedidoFrete),
    K("invoicing/load_list/U_Faturamento_Detalhe_Romaneio_SQL.h", kaldo::detalhe_romaneio_sql, UpdPedidoFrete),
    K("invoicing/load_list/U_Faturamento_Detalhe_Romaneio_SQL.h", kaldo::detalhe_romaneio_sql, DistanciaKm),
    K("invoicing/load_list/U_Faturamento_Detalhe_Romaneio_SQL.h", kaldo::detalhe_romaneio_sql, PesoBruto),
    K("invoicing/load_list/U_Faturamento_Detalhe_Romaneio_SQL.h", kaldo::detalhe_romaneio_sql, ValorFrete),
    K("invoicing/load_list/U_Faturamento_Detalhe_Romaneio_SQL.h", kaldo::detalhe_romaneio_sql, FreteContainer),
    K("invoicing/load_list/U_Faturamento_Detalhe_Romaneio_SQL.h", kaldo::detalhe_romaneio_sql, TabelaPreco),
    K("invoicing/load_list/U_Faturamento_Detalhe_Romaneio_SQL.h", kaldo::detalhe_romaneio_sql, FretePedidoAutomatico),
    K("invoicing/load_list/U_Faturamento_Detalhe_Romaneio_SQL.h", kaldo::detalhe_romaneio_sql, UpdFretePedidoAutomatico),
    K("invoicing/load_list/U_Faturamento_Detalhe_Romaneio_SQL.h", kaldo::detalhe_romaneio_sql, ValoresTelaAutomatico),
    K("invoicing/load_list/U_Faturamento_Detalhe_Romaneio_SQL.h", kaldo::detalhe_romaneio_sql, VerificaTipoTabelaFrete),
    K("invoicing/load_list/U_Faturamento_Detalhe_Romaneio_SQL.h", kaldo::detalhe_romaneio_sql, PermissaoFreteLogin),
    K("invoicing/load_list/U_Faturamento_Detalhe_Romaneio_SQL.h", kaldo::detalhe_romaneio_sql, CalculaFreteAutomatico),
    // invoicing/screen/U_Faturamento_Faturar_SQL.h
    K("invoicing/screen/U_Faturamento_Faturar_SQL.h", kaldo::faturamento_sql, Pesagem),
    K("invoicing/screen/U_Faturamento_Faturar_SQL.h", kaldo::faturamento_sql, PesoRomaneios),
    K("invoicing/screen/U_Faturamento_Faturar_SQL.h", kaldo::faturamento_sql, PesoTipoFrota),
    K("invoicing/screen/U_Faturamento_Faturar_SQL.h", kaldo::faturamento_sql, DocumentosFinanceiros),
    K("invoicing/screen/U_Faturamento_Faturar_SQL.h", kaldo::faturamento_sql, ItemPedidoExportacao),
    K("invoicing/screen/U_Faturamento_Faturar_SQL.h", kaldo::faturamento_sql, ValidaPedidoSemLeitor),
    K("invoicing/screen/U_Faturamento_Faturar_SQL.h", kaldo::faturamento_sql, FreteNaoInformado),
    K("invoicing/screen/U_Faturamento_Faturar_SQL.h", kaldo::faturamento_sql, Distribuicao),
    K("invoicing/screen/U_Faturamento_Faturar_SQL.h", kaldo::faturamento_sql, PesagemSemPesoBruto),
    K("invoicing/screen/U_Faturamento_Faturar_SQL.h", kaldo::faturamento_sql, GravaDiferencaPeso),
    K("invoicing/screen/U_Faturamento_Faturar_SQL.h", kaldo::faturamento_sql, LiberacaoPeso),
    K("invoicing/screen/U_Faturamento_Faturar_SQL.h", kaldo::faturamento_sql, PedidosPendentes),
    K("invoicing/screen/U_Faturamento_Faturar_SQL.h", kaldo::faturamento_sql, PedidosFaturados),
    K("invoicing/screen/U_Faturamento_Faturar_SQL.h", kaldo::faturamento_sql, RomaneioEFilhos),
    K("invoicing/screen/U_Faturamento_Faturar_SQL.h", kaldo::faturamento_sql, Faturamento),
    K("invoicing/screen/U_Faturamento_Faturar_SQL.h", kaldo::faturamento_sql, FaturamentoData),
    K("invoicing/screen/U_Faturamento_Faturar_SQL.h", kaldo::faturamento_sql, AtualizaLinhaDigitavel),
    K("invoicing/screen/U_Faturamento_Faturar_SQL.h", kaldo::faturamento_sql, GeraNotaMarchant),
    K("invoicing/screen/U_Faturamento_Faturar_SQL.h", kaldo::faturamento_sql, DesfazerFaturamento),
    K("invoicing/screen/U_Faturamento_Faturar_SQL.h", kaldo::faturamento_sql, NotasRomaneio),
    K("invoicing/screen/U_Faturamento_Faturar_SQL.h", kaldo::faturamento_sql, FaturarMDFe),
    K("invoicing/screen/U_Faturamento_Faturar_SQL.h", kaldo::faturamento_sql, AtualizaNrTitulo),
    K("invoicing/screen/U_Faturamento_Faturar_SQL.h", kaldo::faturamento_sql, AtualizaNrTituloMarchant),
    K("invoicing/screen/U_Faturamento_Faturar_SQL.h", kaldo::faturamento_sql, FaturamentoAntecipado),
    K("invoicing/screen/U_Faturamento_Faturar_SQL.h", kaldo::faturamento_sql, ContaTipoParametroCR),
    K("invoicing/screen/U_Faturamento_Faturar_SQL.h", kaldo::faturamento_sql, ValidaRomaneio),
    K("invoicing/screen/U_Faturamento_Faturar_SQL.h", kaldo::faturamento_sql, NotasBoleto),
    K("invoicing/screen/U_Faturamento_Faturar_SQL.h", kaldo::faturamento_sql, ContasTitulos),
    K("invoicing/screen/U_Faturamento_Faturar_SQL.h", kaldo::faturamento_sql, GeraMDFeAutomatico),
    K("invoicing/screen/U_Faturamento_Faturar_SQL.h", kaldo::faturamento_sql, ContaCategorias),
    K("invoicing/screen/U_Faturamento_Faturar_SQL.h", kaldo::faturamento_sql, FaturamentoAntecipadoContainer),
    K("invoicing/screen/U_Faturamento_Faturar_SQL.h", kaldo::faturamento_sql, LimpaEnvioArquivoFaturamento),
    K("invoicing/screen/U_Faturamento_Faturar_SQL.h", kaldo::faturamento_sql, ArquivosFaturamento),
    K("invoicing/screen/U_Faturamento_Faturar_SQL.h", kaldo::faturamento_sql, UtilizaICMSSTRet),
    K("invoicing/screen/U_Faturamento_Faturar_SQL.h", kaldo::faturamento_sql, QuantidadesProdutos),
    K("invoicing/screen/U_Faturamento_Faturar_SQL.h", kaldo::faturamento_sql, QuantidadeRetida),
    K("invoicing/screen/U_Faturamento_Faturar_SQL.h", kaldo::faturamento_sql, LogKaldo),
    K("invoicing/screen/U_Faturamento_Faturar_SQL.h", kaldo::faturamento_sql, FaixaNossoNumero),
    K("invoicing/screen/U_Faturamento_Faturar_SQL.h", kaldo::faturamento_sql, RomaneioMestre),
    K("invoicing/screen/U_Faturamento_Faturar_SQL.h", kaldo::faturamento_sql, TransportadoraEmpresa),
    K("invoicing/screen/U_Faturamento_Faturar_SQL.h", kaldo::faturamento_sql, FaturarMDFeRomaneio),
    // invoicing/shared/U_Faturamento_Romaneio_SQL.h
    K("invoicing/shared/U_Faturamento_Romaneio_SQL.h", kaldo::faturamento_sql, PedidoExpedicao),
    K("invoicing/shared/U_Faturamento_Romaneio_SQL.h", kaldo::faturamento_sql, ItemPedidoExpedicao),
    K("invoicing/shared/U_Faturamento_Romaneio_SQL.h", kaldo::faturamento_sql, ItemPedidoExpedicaoModifica),
    K("invoicing/shared/U_Faturamento_Romaneio_SQL.h", kaldo::faturamento_sql, ConcluiExpedicao),
    K("invoicing/shared/U_Faturamento_Romaneio_SQL.h", kaldo::faturamento_sql, PedidosExpedidos),
    KP("invoicing/shared/U_Faturamento_Romaneio_SQL.h", kaldo::faturamento_sql, FiltroAdicionados, "PedidosExpedidos"),
    K("invoicing/shared/U_Faturamento_Romaneio_SQL.h", kaldo::faturamento_sql, BuscaPedidosRomaneio),
    K("invoicing/shared/U_Faturamento_Romaneio_SQL.h", kaldo::faturamento_sql, RomaneiosNaoFaturados),
    K("invoicing/shared/U_Faturamento_Romaneio_SQL.h", kaldo::faturamento_sql, BuscaRomaneio),
    K("invoicing/shared/U_Faturamento_Romaneio_SQL.h", kaldo::faturamento_sql, ModalidadePadrao),
    K("invoicing/shared/U_Faturamento_Romaneio_SQL.h", kaldo::faturamento_sql, UF),
    K("invoicing/shared/U_Faturamento_Romaneio_SQL.h", kaldo::faturamento_sql, UFBrasileira),
    K("invoicing/shared/U_Faturamento_Romaneio_SQL.h", kaldo::faturamento_sql, VerificaPermissao),
    K("invoicing/shared/U_Faturamento_Romaneio_SQL.h", kaldo::faturamento_sql, FretePadrao),
    K("invoicing/shared/U_Faturamento_Romaneio_SQL.h", kaldo::faturamento_sql, MaiorOrdem),
    K("invoicing/shared/U_Faturamento_Romaneio_SQL.h", kaldo::faturamento_sql, VinculaPedido),
    K("invoicing/shared/U_Faturamento_Romaneio_SQL.h", kaldo::faturamento_sql, DesvinculaPedido),
    K("invoicing/shared/U_Faturamento_Romaneio_SQL.h", kaldo::faturamento_sql, InsereRomaneio),
    K("invoicing/shared/U_Faturamento_Romaneio_SQL.h", kaldo::faturamento_sql, InsereRomaneioCompleto),
    K("invoicing/shared/U_Faturamento_Romaneio_SQL.h", kaldo::faturamento_sql, UtilizaOrdemEntrega),
    K("invoicing/shared/U_Faturamento_Romaneio_SQL.h", kaldo::faturamento_sql, InverteOrdem),
    K("invoicing/shared/U_Faturamento_Romaneio_SQL.h", kaldo::faturamento_sql, AtualizaRomaneio),
    // invoicing/screen/U_Faturamento_SQL.h
    K("invoicing/screen/U_Faturamento_SQL.h", kaldo::faturamento_sql, Empresa),
    K("invoicing/screen/U_Faturamento_SQL.h", kaldo::faturamento_sql, Parametros),
    K("invoicing/screen/U_Faturamento_SQL.h", kaldo::faturamento_sql, DataFaturamento),
    K("invoicing/screen/U_Faturamento_SQL.h", kaldo::faturamento_sql, Romaneio),
    K("invoicing/screen/U_Faturamento_SQL.h", kaldo::faturamento_sql, MDFe),
    K("invoicing/screen/U_Faturamento_SQL.h", kaldo::faturamento_sql, Painel),
    K("invoicing/screen/U_Faturamento_SQL.h", kaldo::faturamento_sql, ControleDataFaturamento),
    K("invoicing/screen/U_Faturamento_SQL.h", kaldo::faturamento_sql, ObservacaoFaturamento),
    K("invoicing/screen/U_Faturamento_SQL.h", kaldo::faturamento_sql, ContaContingencia),
    K("invoicing/screen/U_Faturamento_SQL.h", kaldo::faturamento_sql, AbrirData),
    K("invoicing/screen/U_Faturamento_SQL.h", kaldo::faturamento_sql, FecharData),
    K("invoicing/screen/U_Faturamento_SQL.h", kaldo::faturamento_sql, RetornaMaterial),
    K("invoicing/screen/U_Faturamento_SQL.h", kaldo::faturamento_sql, PossuiItensLote),
    K("invoicing/screen/U_Faturamento_SQL.h", kaldo::faturamento_sql, NotasDaFaixa),
    K("invoicing/screen/U_Faturamento_SQL.h", kaldo::faturamento_sql, OrdemCarregamento),
    // invoicing/distribution/U_Gera_Nota_Saida_SQL.h
    K("invoicing/distribution/U_Gera_Nota_Saida_SQL.h", gera_nota_sql, Pedido),
    K("invoicing/distribution/U_Gera_Nota_Saida_SQL.h", gera_nota_sql, ItemPedido),
    K("invoicing/distribution/U_Gera_Nota_Saida_SQL.h", gera_nota_sql, ItemPedidoDistribuir),
    K("invoicing/distribution/U_Gera_Nota_Saida_SQL.h", gera_nota_sql, ItemSaida),
    K("invoicing/distribution/U_Gera_Nota_Saida_SQL.h", gera_nota_sql, InsereItemSaida),
    K("invoicing/distribution/U_Gera_Nota_Saida_SQL.h", gera_nota_sql, AlteraItemSaida),
    K("invoicing/distribution/U_Gera_Nota_Saida_SQL.h", gera_nota_sql, ExcluiItemSaida),
    K("invoicing/distribution/U_Gera_Nota_Saida_SQL.h", gera_nota_sql, PesoRomaneio),
    K("invoicing/distribution/U_Gera_Nota_Saida_SQL.h", gera_nota_sql, Parametros),
    K("invoicing/distribution/U_Gera_Nota_Saida_SQL.h", gera_nota_sql, CategoriaPedido),
    K("invoicing/distribution/U_Gera_Nota_Saida_SQL.h", gera_nota_sql, NumeroNFe),
    K("invoicing/distribution/U_Gera_Nota_Saida_SQL.h", gera_nota_sql, BkpItemPedidoLote),
    K("invoicing/distribution/U_Gera_Nota_Saida_SQL.h", gera_nota_sql, ItemLoteDistribuir),
    K("invoicing/distribution/U_Gera_Nota_Saida_SQL.h", gera_nota_sql, Composicao),
    K("invoicing/distribution/U_Gera_Nota_Saida_SQL.h", gera_nota_sql, ExisteComposicao),
    K("invoicing/distribution/U_Gera_Nota_Saida_SQL.h", gera_nota_sql, ExisteSimilar),
    K("invoicing/distribution/U_Gera_Nota_Saida_SQL.h", gera_nota_sql, GrupoIcms),
    K("invoicing/distribution/U_Gera_Nota_Saida_SQL.h", gera_nota_sql, Totais),
    K("invoicing/distribution/U_Gera_Nota_Saida_SQL.h", gera_nota_sql, Produto),
    K("invoicing/distribution/U_Gera_Nota_Saida_SQL.h", gera_nota_sql, ProdutoDistribuir),
    K("invoicing/distribution/U_Gera_Nota_Saida_SQL.h", gera_nota_sql, ProdutoNota),
    K("invoicing/distribution/U_Gera_Nota_Saida_SQL.h", gera_nota_sql, ValorPauta),
    K("invoicing/distribution/U_Gera_Nota_Saida_SQL.h", gera_nota_sql, BloqueioCliente),
    K("invoicing/distribution/U_Gera_Nota_Saida_SQL.h", gera_nota_sql, AnexoSintegra),
    K("invoicing/distribution/U_Gera_Nota_Saida_SQL.h", gera_nota_sql, NotaNaData),
    K("invoicing/distribution/U_Gera_Nota_Saida_SQL.h", gera_nota_sql, MaiorNF),
    K("invoicing/distribution/U_Gera_Nota_Saida_SQL.h", gera_nota_sql, MaiorNumeroSerie),
    K("invoicing/distribution/U_Gera_Nota_Saida_SQL.h", gera_nota_sql, TempoTrava),
    K("invoicing/distribution/U_Gera_Nota_Saida_SQL.h", gera_nota_sql, CriaContador),
    K("invoicing/distribution/U_Gera_Nota_Saida_SQL.h", gera_nota_sql, TravaNumeracao),
    K("invoicing/distribution/U_Gera_Nota_Saida_SQL.h", gera_nota_sql, InsereNota),
    K("invoicing/distribution/U_Gera_Nota_Saida_SQL.h", gera_nota_sql, AtualizaTotais),
    K("invoicing/distribution/U_Gera_Nota_Saida_SQL.h", gera_nota_sql, AtualizaPesos),
    K("invoicing/distribution/U_Gera_Nota_Saida_SQL.h", gera_nota_sql, PesosGravados),
    K("invoicing/distribution/U_Gera_Nota_Saida_SQL.h", gera_nota_sql, MarcaPeca),
    K("invoicing/distribution/U_Gera_Nota_Saida_SQL.h", gera_nota_sql, LiberaPecas),
    K("invoicing/distribution/U_Gera_Nota_Saida_SQL.h", gera_nota_sql, Tributacao),
    K("invoicing/distribution/U_Gera_Nota_Saida_SQL.h", gera_nota_sql, ExcluiNotasVazias),
    K("invoicing/distribution/U_Gera_Nota_Saida_SQL.h", gera_nota_sql, Quantidades),
    K("invoicing/distribution/U_Gera_Nota_Saida_SQL.h", gera_nota_sql, DesfazerFaturamento),
    KT("invoicing/distribution/U_Gera_Nota_Saida_SQL.h", gera_nota_sql, PesquisaCliente),
    K("invoicing/distribution/U_Gera_Nota_Saida_SQL.h", gera_nota_sql, PesquisaClienteDistribuir),
    K("invoicing/distribution/U_Gera_Nota_Saida_SQL.h", gera_nota_sql, PesquisaCategoria),
    KT("invoicing/distribution/U_Gera_Nota_Saida_SQL.h", gera_nota_sql, PesquisaProduto),
    // invoicing/distribution/U_Marchant_Ajudas.h
    K("invoicing/distribution/U_Marchant_Ajudas.h", kaldo::marchant, kCondicaoPermitida),
    K("orders/list/U_DigitacaoPedido_SQL.h", kaldo::sql_digitacao_pedido, kMainTable),
    K("orders/list/U_DigitacaoPedido_SQL.h", kaldo::sql_digitacao_pedido, kModifica),
    K("orders/list/U_DigitacaoPedido_SQL.h", kaldo::sql_digitacao_pedido, kInsere),
    K("orders/list/U_DigitacaoPedido_SQL.h", kaldo::sql_digitacao_pedido, kExclui),
    K("orders/list/U_DigitacaoPedido_SQL.h", kaldo::sql_digitacao_pedido, kEmpresa),
    K("orders/list/U_DigitacaoPedido_SQL.h", kaldo::sql_digitacao_pedido, kVerificaPermissao),
    K("orders/list/U_DigitacaoPedido_SQL.h", kaldo::sql_digitacao_pedido, kParametros),
    K("orders/list/U_DigitacaoPedido_SQL.h", kaldo::sql_digitacao_pedido, kFuncionario),
    K("orders/list/U_DigitacaoPedido_SQL.h", kaldo::sql_digitacao_pedido, kNotaSaida),
    K("orders/list/U_DigitacaoPedido_SQL.h", kaldo::sql_digitacao_pedido, kVerificaBoletimOcorrencia),
    K("orders/list/U_DigitacaoPedido_SQL.h", kaldo::sql_digitacao_pedido, kObservacoes),
    K("orders/list/U_DigitacaoPedido_SQL.h", kaldo::sql_digitacao_pedido, kObservacoesModifica),
    K("orders/list/U_DigitacaoPedido_SQL.h", kaldo::sql_digitacao_pedido, kItemPedido),
    K("orders/list/U_DigitacaoPedido_SQL.h", kaldo::sql_digitacao_pedido, kEspecieCobranca),
    K("orders/list/U_DigitacaoPedido_SQL.h", kaldo::sql_digitacao_pedido, kAcordoComercial),
    K("orders/list/U_DigitacaoPedidoParametroRelatorio_SQL.h", kaldo::sql_pedido_relatorio, kPedidos),
    K("orders/list/U_DigitacaoPedidoParametroRelatorio_SQL.h", kaldo::sql_pedido_relatorio, kItemPedido),
    K("orders/list/U_DigitacaoPedidoParametroRelatorio_SQL.h", kaldo::sql_pedido_relatorio, kPedidoImpresso),
    K("orders/detail/U_DigitacaoPedidoDetalhe_SQL.h", kaldo::sql_digitacao_pedido_detalhe, kBuscaSituacao),
    K("orders/detail/U_DigitacaoPedidoDetalhe_SQL.h", kaldo::sql_digitacao_pedido_detalhe, kItemComissao),
    K("orders/detail/U_DigitacaoPedidoDetalhe_SQL.h", kaldo::sql_digitacao_pedido_detalhe, kLocalEntrega),
    K("orders/detail/U_DigitacaoPedidoDetalhe_SQL.h", kaldo::sql_digitacao_pedido_detalhe, kModalidadePadrao),
    K("orders/detail/U_DigitacaoPedidoDetalhe_SQL.h", kaldo::sql_digitacao_pedido_detalhe, kHistoricoReentrega),
    K("orders/detail/U_DigitacaoPedidoDetalhe_SQL.h", kaldo::sql_digitacao_pedido_detalhe, kItemPedido),
    K("orders/detail/U_DigitacaoPedidoDetalhe_SQL.h", kaldo::sql_digitacao_pedido_detalhe, kPeso),
    K("orders/detail/U_DigitacaoPedidoDetalhe_SQL.h", kaldo::sql_digitacao_pedido_detalhe, kCliente),
    K("orders/detail/U_DigitacaoPedidoDetalhe_SQL.h", kaldo::sql_digitacao_pedido_detalhe, kEntidade),
    K("orders/detail/U_DigitacaoPedidoDetalhe_SQL.h", kaldo::sql_digitacao_pedido_detalhe, kCategoria),
    K("orders/detail/U_DigitacaoPedidoDetalhe_SQL.h", kaldo::sql_digitacao_pedido_detalhe, kEspecieCobranca),
    K("orders/detail/U_DigitacaoPedidoDetalhe_SQL.h", kaldo::sql_digitacao_pedido_detalhe, kValidaBotaoSolicitaCredito),
    K("orders/detail/U_DigitacaoPedidoDetalhe_SQL.h", kaldo::sql_digitacao_pedido_detalhe, kEspeciesPermitidas),
    K("orders/detail/U_DigitacaoPedidoDetalhe_SQL.h", kaldo::sql_digitacao_pedido_detalhe, kEspecieCliente),
    K("orders/detail/U_DigitacaoPedidoDetalhe_SQL.h", kaldo::sql_digitacao_pedido_detalhe, kEspecieRepresentante),
    K("orders/detail/U_DigitacaoPedidoDetalhe_SQL.h", kaldo::sql_digitacao_pedido_detalhe, kEspecieDoCliente),
    K("orders/detail/U_DigitacaoPedidoDetalhe_SQL.h", kaldo::sql_digitacao_pedido_detalhe, kClientePorEntidade),
    K("orders/detail/U_DigitacaoPedidoDetalhe_SQL.h", kaldo::sql_digitacao_pedido_detalhe, kRepresentanteUsuario),
    K("orders/detail/U_DigitacaoPedidoDetalhe_SQL.h", kaldo::sql_digitacao_pedido_detalhe, kFuncionario),
    K("orders/detail/U_DigitacaoPedidoDetalhe_SQL.h", kaldo::sql_digitacao_pedido_detalhe, kOrdemTransferencia),
    K("orders/detail/U_DigitacaoPedidoDetalhe_SQL.h", kaldo::sql_digitacao_pedido_detalhe, kDistribuicaoGerada),
    K("orders/detail/U_DigitacaoPedidoDetalhe_SQL.h", kaldo::sql_digitacao_pedido_detalhe, kNotaAutorizada),
    K("orders/detail/U_DigitacaoPedidoDetalhe_SQL.h", kaldo::sql_digitacao_pedido_detalhe, kNotaDenegada),
    K("orders/detail/U_DigitacaoPedidoDetalhe_SQL.h", kaldo::sql_digitacao_pedido_detalhe, kAtualizaPedidoCliente),
    K("orders/detail/U_DigitacaoPedidoDetalhe_SQL.h", kaldo::sql_digitacao_pedido_detalhe, kExcluiPedidoBO),
    K("orders/detail/U_DigitacaoPedidoDetalhe_SQL.h", kaldo::sql_digitacao_pedido_detalhe, kNotaDevolucao),
    K("orders/detail/U_DigitacaoPedidoDetalhe_SQL.h", kaldo::sql_digitacao_pedido_detalhe, kPesquisaNotaDevolucao),
    K("orders/detail/U_DigitacaoPedidoDetalhe_SQL.h", kaldo::sql_digitacao_pedido_detalhe, kPesquisaLocalEntrega),
    K("orders/detail/U_DigitacaoPedidoDetalhe_SQL.h", kaldo::sql_digitacao_pedido_detalhe, kItensPedido),
    K("orders/detail/U_DigitacaoPedidoDetalhe_SQL.h", kaldo::sql_digitacao_pedido_detalhe, kPesquisaCondicao),
    K("orders/detail/U_DigitacaoPedidoDetalhe_SQL.h", kaldo::sql_digitacao_pedido_detalhe, kValidaCondicao),
    K("orders/detail/U_DigitacaoPedidoDetalhe_SQL.h", kaldo::sql_digitacao_pedido_detalhe, kCondicaoPorCodigo),
    K("orders/detail/U_DigitacaoPedidoDetalhe_SQL.h", kaldo::sql_digitacao_pedido_detalhe, kPesquisaEspecieCliente),
    K("orders/detail/U_DigitacaoPedidoDetalhe_SQL.h", kaldo::sql_digitacao_pedido_detalhe, kPesquisaEspecieRepresentante),
    K("orders/detail/U_DigitacaoPedidoDetalhe_SQL.h", kaldo::sql_digitacao_pedido_detalhe, kEspecieDaCondicao),
    K("orders/detail/U_DigitacaoPedidoDetalhe_SQL.h", kaldo::sql_digitacao_pedido_detalhe, kEspecieDoRepresentante),
    K("orders/detail/U_DigitacaoPedidoDetalhe_SQL.h", kaldo::sql_digitacao_pedido_detalhe, kEspeciePadraoCliente),
    K("orders/detail/U_DigitacaoPedidoDetalhe_SQL.h", kaldo::sql_digitacao_pedido_detalhe, kEspecieUltimoPedidoFaturado),
    K("orders/detail/U_DigitacaoPedidoDetalhe_SQL.h", kaldo::sql_digitacao_pedido_detalhe, kItensExpedidosSemQuantidade),
    K("orders/detail/U_DigitacaoPedidoDetalhe_SQL.h", kaldo::sql_digitacao_pedido_detalhe, kPedidoMinimoEspecie),
    K("orders/detail/U_DigitacaoPedidoDetalhe_SQL.h", kaldo::sql_digitacao_pedido_detalhe, kExcluiItensPedido),
    K("orders/detail/U_DigitacaoPedidoDetalhe_SQL.h", kaldo::sql_digitacao_pedido_detalhe, kDescontos),
    K("orders/detail/U_DigitacaoPedidoDetalhe_SQL.h", kaldo::sql_digitacao_pedido_detalhe, kCondicaoDesconto),
    K("orders/detail/U_DigitacaoPedidoDetalhe_SQL.h", kaldo::sql_digitacao_pedido_detalhe, kCreditoCliente),
    K("orders/detail/U_DigitacaoPedidoDetalhe_SQL.h", kaldo::sql_digitacao_pedido_detalhe, kCreditoClienteRPL),
    K("orders/detail/U_DigitacaoPedidoDetalhe_SQL.h", kaldo::sql_digitacao_pedido_detalhe, kPedidosDia),
    K("orders/detail/U_DigitacaoPedidoDetalhe_SQL.h", kaldo::sql_digitacao_pedido_detalhe, kLogoAnaliseCredito),
    K("orders/detail/U_DigitacaoPedidoDetalhe_SQL.h", kaldo::sql_digitacao_pedido_detalhe, kOrderNumberLink),
    K("orders/detail/U_DigitacaoPedidoDetalhe_SQL.h", kaldo::sql_digitacao_pedido_detalhe, kConsultaSefazCategoria),
    K("orders/detail/U_DigitacaoPedidoDetalhe_SQL.h", kaldo::sql_digitacao_pedido_detalhe, kLiberaSemSintegra),
    K("orders/detail/U_DigitacaoPedidoDetalhe_SQL.h", kaldo::sql_digitacao_pedido_detalhe, kOcorrenciaCliente),
    K("orders/detail/U_DigitacaoPedidoDetalhe_SQL.h", kaldo::sql_digitacao_pedido_detalhe, kInsereItemPedido),
    K("orders/detail/U_DigitacaoPedidoDetalhe_SQL.h", kaldo::sql_digitacao_pedido_detalhe, kModificaItemPedido),
    K("orders/detail/U_DigitacaoPedidoDetalhe_SQL.h", kaldo::sql_digitacao_pedido_detalhe, kExcluiItemPedido),
    K("orders/detail/U_DigitacaoPedidoDetalhe_SQL.h", kaldo::sql_digitacao_pedido_detalhe, kUpdateItemPedido),
    K("orders/detail/U_DigitacaoPedidoDetalhe_SQL.h", kaldo::sql_digitacao_pedido_detalhe, kVerificaExpedicao),
    K("orders/detail/U_DigitacaoPedidoDetalhe_SQL.h", kaldo::sql_digitacao_pedido_detalhe, kPPLTabelaPreco),
    K("orders/detail/U_DigitacaoPedidoDetalhe_SQL.h", kaldo::sql_digitacao_pedido_detalhe, kCalculaFator),
    K("orders/detail/U_DigitacaoPedidoDetalhe_SQL.h", kaldo::sql_digitacao_pedido_detalhe, kValor),
    K("orders/detail/U_DigitacaoPedidoDetalhe_SQL.h", kaldo::sql_digitacao_pedido_detalhe, kTipoComissao),
    K("orders/detail/U_DigitacaoPedidoDetalhe_SQL.h", kaldo::sql_digitacao_pedido_detalhe, kQuantidadeItensPedido),
    K("orders/detail/U_DigitacaoPedidoDetalhe_SQL.h", kaldo::sql_digitacao_pedido_detalhe, kProdutoLinhaRepresentante),
    K("orders/detail/U_DigitacaoPedidoDetalhe_SQL.h", kaldo::sql_digitacao_pedido_detalhe, kProdutoMaterial),
    K("orders/detail/U_DigitacaoPedidoDetalhe_SQL.h", kaldo::sql_digitacao_pedido_detalhe, kValorUnitarioTabela),
    K("orders/detail/U_DigitacaoPedidoDetalhe_SQL.h", kaldo::sql_digitacao_pedido_detalhe, kProdutoNaTabela),
    K("orders/detail/U_DigitacaoPedidoDetalhe_SQL.h", kaldo::sql_digitacao_pedido_detalhe, kItemLotes),
    K("orders/detail/U_DigitacaoPedidoDetalhe_SQL.h", kaldo::sql_digitacao_pedido_detalhe, kUnidadeConversao),
    K("orders/detail/U_DigitacaoPedidoDetalhe_SQL.h", kaldo::sql_digitacao_pedido_detalhe, kAgrupamentoPlataforma),
    K("orders/detail/U_DigitacaoPedidoDetalhe_SQL.h", kaldo::sql_digitacao_pedido_detalhe, kPedidoAgrupado),
    K("orders/detail/U_DigitacaoPedidoDetalhe_SQL.h", kaldo::sql_digitacao_pedido_detalhe, kSituacaoPedido),
    K("orders/detail/U_DigitacaoPedidoDetalhe_SQL.h", kaldo::sql_digitacao_pedido_detalhe, kPesoBrutoProduto),
    K("orders/detail/U_DigitacaoPedidoDetalhe_SQL.h", kaldo::sql_digitacao_pedido_detalhe, kOutrosItensPedido),
    K("orders/detail/U_DigitacaoPedidoDetalhe_SQL.h", kaldo::sql_digitacao_pedido_detalhe, kDistribuicaoItem),
    K("orders/detail/U_DigitacaoPedidoDetalhe_SQL.h", kaldo::sql_digitacao_pedido_detalhe, kExcluiExportacaoItem),
    K("orders/detail/U_DigitacaoPedidoDetalhe_SQL.h", kaldo::sql_digitacao_pedido_detalhe, kExcluiDistribuicaoItem),
    K("orders/detail/U_DigitacaoPedidoDetalhe_Cabecalho_SQL.h", kaldo::sql_digitacao_pedido_cabecalho, kPesquisaClienteBase),
    K("orders/detail/U_DigitacaoPedidoDetalhe_Cabecalho_SQL.h", kaldo::sql_digitacao_pedido_cabecalho, kRegioesRepresentante),
    K("orders/detail/U_DigitacaoPedidoDetalhe_Cabecalho_SQL.h", kaldo::sql_digitacao_pedido_cabecalho, kLinkClienteRepresentante),
    K("orders/detail/U_DigitacaoPedidoDetalhe_Cabecalho_SQL.h", kaldo::sql_digitacao_pedido_cabecalho, kRepresentantesDoCliente),
    K("orders/detail/U_DigitacaoPedidoDetalhe_Cabecalho_SQL.h", kaldo::sql_digitacao_pedido_cabecalho, kPesquisaRepresentanteEquipe),
    K("orders/detail/U_DigitacaoPedidoDetalhe_Cabecalho_SQL.h", kaldo::sql_digitacao_pedido_cabecalho, kPesquisaRepresentanteRegiao),
    K("orders/detail/U_DigitacaoPedidoDetalhe_Cabecalho_SQL.h", kaldo::sql_digitacao_pedido_cabecalho, kRegiaoRepresentante),
    K("orders/detail/U_DigitacaoPedidoDetalhe_Cabecalho_SQL.h", kaldo::sql_digitacao_pedido_cabecalho, kRepresentanteNaEquipe),
    K("orders/detail/U_DigitacaoPedidoDetalhe_Cabecalho_SQL.h", kaldo::sql_digitacao_pedido_cabecalho, kRepresentante),
    K("orders/detail/U_DigitacaoPedidoDetalhe_Cabecalho_SQL.h", kaldo::sql_digitacao_pedido_cabecalho, kEquipesDoRepresentante),
    K("orders/detail/U_DigitacaoPedidoDetalhe_Cabecalho_SQL.h", kaldo::sql_digitacao_pedido_cabecalho, kPesquisaEquipe),
    K("orders/detail/U_DigitacaoPedidoDetalhe_Cabecalho_SQL.h", kaldo::sql_digitacao_pedido_cabecalho, kEquipeDoUsuario),
    K("orders/detail/U_DigitacaoPedidoDetalhe_Cabecalho_SQL.h", kaldo::sql_digitacao_pedido_cabecalho, kSecaoDoCliente),
    K("orders/detail/U_DigitacaoPedidoDetalhe_Cabecalho_SQL.h", kaldo::sql_digitacao_pedido_cabecalho, kPesquisaPorto),
    K("orders/detail/U_DigitacaoPedidoDetalhe_Cabecalho_SQL.h", kaldo::sql_digitacao_pedido_cabecalho, kPesquisaRemessaBase),
    K("orders/detail/U_DigitacaoPedidoDetalhe_Cabecalho_SQL.h", kaldo::sql_digitacao_pedido_cabecalho, kClienteRemessa),
    K("orders/detail/U_DigitacaoPedidoDetalhe_Cabecalho_SQL.h", kaldo::sql_digitacao_pedido_cabecalho, kBloqueioSefazRemessa),
    K("orders/detail/U_DigitacaoPedidoDetalhe_Cabecalho_SQL.h", kaldo::sql_digitacao_pedido_cabecalho, kCondicoesCliente),
    K("orders/detail/U_DigitacaoPedidoDetalhe_Cabecalho_SQL.h", kaldo::sql_digitacao_pedido_cabecalho, kEspeciesCliente),
    K("orders/detail/U_DigitacaoPedidoDetalhe_Cabecalho_SQL.h", kaldo::sql_digitacao_pedido_cabecalho, kEspeciesRepresentante),
    K("orders/detail/U_DigitacaoPedidoDetalhe_Cabecalho_SQL.h", kaldo::sql_digitacao_pedido_cabecalho, kEspeciesPermitidasCliente),
    K("orders/detail/U_DigitacaoPedidoDetalhe_Cabecalho_SQL.h", kaldo::sql_digitacao_pedido_cabecalho, kEspeciesDoRepresentante),
    K("orders/detail/U_DigitacaoPedidoDetalhe_Cabecalho_SQL.h", kaldo::sql_digitacao_pedido_cabecalho, kCepEntidade),
    K("orders/detail/U_DigitacaoPedidoDetalhe_Cabecalho_SQL.h", kaldo::sql_digitacao_pedido_cabecalho, kCepCliente),
    K("orders/detail/U_DigitacaoPedidoDetalhe_Cabecalho_SQL.h", kaldo::sql_digitacao_pedido_cabecalho, kCategoriaDaFonte),
    K("orders/detail/U_DigitacaoPedidoDetalhe_Cabecalho_SQL.h", kaldo::sql_digitacao_pedido_cabecalho, kTabelasCliente),
    K("orders/detail/U_DigitacaoPedidoDetalhe_Cabecalho_SQL.h", kaldo::sql_digitacao_pedido_cabecalho, kTabelasRepresentante),
    K("orders/detail/U_DigitacaoPedidoDetalhe_Cabecalho_SQL.h", kaldo::sql_digitacao_pedido_cabecalho, kVerificaTabelaPrecoCliente),
    K("orders/detail/U_DigitacaoPedidoDetalhe_Cabecalho_SQL.h", kaldo::sql_digitacao_pedido_cabecalho, kSituacaoTabela),
    K("orders/detail/U_DigitacaoPedidoDetalhe_Cabecalho_SQL.h", kaldo::sql_digitacao_pedido_cabecalho, kTabelaPermitida),
    K("orders/detail/U_DigitacaoPedidoDetalhe_Cabecalho_SQL.h", kaldo::sql_digitacao_pedido_cabecalho, kIndiceTabela),
    K("orders/cuts/U_DigitacaoPedidoListaCortesProdutos_SQL.h", kaldo::sql_cortes_pedido, kPendentes),
    K("orders/cuts/U_DigitacaoPedidoListaCortesProdutos_SQL.h", kaldo::sql_cortes_pedido, kDescartados),
    K("orders/cuts/U_DigitacaoPedidoListaCortesProdutos_SQL.h", kaldo::sql_cortes_pedido, kDescarte),
    K("orders/cuts/U_DigitacaoPedidoListaCortesProdutos_SQL.h", kaldo::sql_cortes_pedido, kCortesResgate),
    K("orders/cuts/U_DigitacaoPedidoListaCortesProdutos_SQL.h", kaldo::sql_cortes_pedido, kSomaItem),
    K("orders/cuts/U_DigitacaoPedidoListaCortesProdutos_SQL.h", kaldo::sql_cortes_pedido, kNovoItem),
    K("orders/cuts/U_DigitacaoPedidoListaCortesProdutos_SQL.h", kaldo::sql_cortes_pedido, kResgatada),
    K("orders/detail/U_DigitacaoPedidoDetalhe_MixBoletim_SQL.h", kaldo::sql_detalhe_mix_boletim, kLiberacaoPreco),
    K("orders/detail/U_DigitacaoPedidoDetalhe_MixBoletim_SQL.h", kaldo::sql_detalhe_mix_boletim, kPrecoMinimoItem),
    K("orders/detail/U_DigitacaoPedidoDetalhe_MixBoletim_SQL.h", kaldo::sql_detalhe_mix_boletim, kPrecosMinimos),
    K("orders/detail/U_DigitacaoPedidoDetalhe_MixBoletim_SQL.h", kaldo::sql_detalhe_mix_boletim, kBoletimOcorrenciaDevItem),
    K("orders/detail/U_DigitacaoPedidoDetalhe_MixBoletim_SQL.h", kaldo::sql_detalhe_mix_boletim, kQuantidadeRefaturar),
    K("incoming/invoices/list/U_Nota_Entrada_Novo_Registro_SQL.h", kaldo::nota_entrada_registro_sql, kDuplicadas),
    K("incoming/invoices/list/U_Nota_Entrada_Novo_Registro_SQL.h", kaldo::nota_entrada_registro_sql, kCategoria),
    K("incoming/invoices/list/U_Nota_Entrada_Novo_Registro_SQL.h", kaldo::nota_entrada_registro_sql, kFornecedor),
    K("incoming/invoices/list/U_Nota_Entrada_Novo_Registro_SQL.h", kaldo::nota_entrada_registro_sql, kDocumentoPropriedade),
    K("incoming/invoices/list/U_Nota_Entrada_Novo_Registro_SQL.h", kaldo::nota_entrada_registro_sql, kEstado),
    K("incoming/invoices/list/U_Nota_Entrada_Novo_Registro_SQL.h", kaldo::nota_entrada_registro_sql, kOrdemEmissaoPosterior),
    K("incoming/invoices/list/U_Nota_Entrada_Novo_Registro_SQL.h", kaldo::nota_entrada_registro_sql, kRecepcao),
    K("incoming/invoices/list/U_Nota_Entrada_Novo_Registro_SQL.h", kaldo::nota_entrada_registro_sql, kObjetoDaConta),
    K("incoming/invoices/list/U_Nota_Entrada_Novo_Registro_SQL.h", kaldo::nota_entrada_registro_sql, kContaValida),
    K("incoming/invoices/list/U_Nota_Entrada_Novo_Registro_SQL.h", kaldo::nota_entrada_registro_sql, kNotaOrigemDevolucao),
    K("incoming/invoices/list/U_Nota_Entrada_Novo_Registro_SQL.h", kaldo::nota_entrada_registro_sql, kTravaNotas),
    K("incoming/invoices/list/U_Nota_Entrada_Novo_Registro_SQL.h", kaldo::nota_entrada_registro_sql, kTimbrado),
    K("incoming/invoices/list/U_Nota_Entrada_Novo_Registro_SQL.h", kaldo::nota_entrada_registro_sql, kCategoriaPermitida),
    K("incoming/invoices/list/U_Nota_Entrada_Novo_Registro_SQL.h", kaldo::nota_entrada_registro_sql, kRecepcaoFisica),
    K("incoming/invoices/list/U_Nota_Entrada_Novo_Registro_SQL.h", kaldo::nota_entrada_registro_sql, kBoletimIntegrado),
    K("incoming/invoices/list/U_Nota_Entrada_Novo_Registro_SQL.h", kaldo::nota_entrada_registro_sql, kOrdemCompraEntregue),
    K("incoming/invoices/list/U_Nota_Entrada_Novo_Registro_SQL.h", kaldo::nota_entrada_registro_sql, kNotaOrigem),
    K("incoming/invoices/list/U_Nota_Entrada_Novo_SQL.h", kaldo::nota_entrada_sql, kNotaEntrada),
    K("incoming/invoices/list/U_Nota_Entrada_Novo_SQL.h", kaldo::nota_entrada_sql, kUpdInsert),
    K("incoming/invoices/list/U_Nota_Entrada_Novo_SQL.h", kaldo::nota_entrada_sql, kUpdModify),
    K("incoming/invoices/list/U_Nota_Entrada_Novo_SQL.h", kaldo::nota_entrada_sql, kUpdDelete),
    K("incoming/invoices/list/U_Nota_Entrada_Novo_SQL.h", kaldo::nota_entrada_sql, kEmpresa),
    K("incoming/invoices/list/U_Nota_Entrada_Novo_SQL.h", kaldo::nota_entrada_sql, kNotaEntradaParametro),
    K("incoming/invoices/list/U_Nota_Entrada_Novo_SQL.h", kaldo::nota_entrada_sql, kConfigKaldo),
    K("incoming/invoices/list/U_Nota_Entrada_Novo_SQL.h", kaldo::nota_entrada_sql, kFluxoEntrada),
    K("incoming/invoices/list/U_Nota_Entrada_Novo_SQL.h", kaldo::nota_entrada_sql, kParametrosNFe),
    K("incoming/invoices/list/U_Nota_Entrada_Novo_SQL.h", kaldo::nota_entrada_sql, kSequencialNota),
    K("incoming/invoices/list/U_Nota_Entrada_Novo_SQL.h", kaldo::nota_entrada_sql, kEmpresaPais),
    K("incoming/invoices/list/U_Nota_Entrada_Novo_SQL.h", kaldo::nota_entrada_sql, kEmpresaUnica),
    K("incoming/xml_import/U_Nota_Entrada_XML_Proposta_SQL.h", kaldo, kSqlPropostaDireta),
    K("incoming/xml_import/U_Nota_Entrada_XML_Proposta_SQL.h", kaldo, kSqlPropostaRequisicao),
    K("orders/detail/U_DigitacaoPedidoDetalhe_MixBoletim_SQL.h", kaldo::sql_detalhe_mix_boletim, kItemDoProduto),
    K("orders/detail/U_DigitacaoPedidoDetalhe_MixBoletim_SQL.h", kaldo::sql_detalhe_mix_boletim, kIncluirItemRefaturamento),
    K("orders/detail/U_DigitacaoPedidoDetalhe_MixBoletim_SQL.h", kaldo::sql_detalhe_mix_boletim, kInsereItemRefaturado),
    K("orders/detail/U_DigitacaoPedidoDetalhe_MixBoletim_SQL.h", kaldo::sql_detalhe_mix_boletim, kPedidoExpedido),
    K("orders/detail/U_DigitacaoPedidoDetalhe_MixBoletim_SQL.h", kaldo::sql_detalhe_mix_boletim, kComposicao),
    K("orders/detail/U_DigitacaoPedidoDetalhe_MixBoletim_SQL.h", kaldo::sql_detalhe_mix_boletim, kInsereComponente),
    K("orders/detail/U_DigitacaoPedidoDetalhe_MixBoletim_SQL.h", kaldo::sql_detalhe_mix_boletim, kLotesItem),
    K("payables/banks/U_Banco_SQL.h", kaldo::banco, kSQLBanco),
    K("payables/banks/U_Banco_SQL.h", kaldo::banco, kSQLInsereBanco),
    K("payables/banks/U_Banco_SQL.h", kaldo::banco, kSQLAlteraBanco),
    K("payables/banks/U_Banco_SQL.h", kaldo::banco, kSQLExcluiBanco),
    K("payables/banks/U_Banco_SQL.h", kaldo::banco, kSQLProdutoFinanceiro),
    K("payables/banks/U_Banco_SQL.h", kaldo::banco, kSQLInsereProduto),
    K("payables/banks/U_Banco_SQL.h", kaldo::banco, kSQLExcluiProduto),
    K("payables/banks/U_Banco_SQL.h", kaldo::banco, kSQLProdutosLivres),
    K("payables/banks/U_Banco_SQL.h", kaldo::banco, kSQLHomologacao),
    K("payables/banks/U_Banco_SQL.h", kaldo::banco, kSQLTipoCodBar),
    K("payables/banks/U_Banco_SQL.h", kaldo::banco, kSQLInsereTipoCodBar),
    K("payables/banks/U_Banco_SQL.h", kaldo::banco, kSQLAlteraTipoCodBar),
    K("payables/banks/U_Banco_SQL.h", kaldo::banco, kSQLExcluiTipoCodBar),
    K("payables/banks/U_Banco_SQL.h", kaldo::banco, kSQLExcluiCamposTipo),
    K("payables/banks/U_Banco_SQL.h", kaldo::banco, kSQLHistConcBanco),
    K("payables/banks/U_Banco_SQL.h", kaldo::banco, kSQLInsereHistConc),
    K("payables/banks/U_Banco_SQL.h", kaldo::banco, kSQLAlteraHistConc),
    K("payables/banks/U_Banco_SQL.h", kaldo::banco, kSQLExcluiHistConc),
    K("payables/banks/U_Titulo_Pagar_Detalhe_Modalidade_Listas.h", kaldo::modalidade, kSQLTipoDocUnb),
    K("payables/banks/U_Titulo_Pagar_Detalhe_Modalidade_Listas.h", kaldo::modalidade, kSQLFilialCitiBank),
    K("payables/banks/U_Titulo_Pagar_Detalhe_Modalidade_Listas.h", kaldo::modalidade, kSQLBoleto),
    K("payables/titles/U_Titulo_Pagar_Detalhe_Modalidades_SQL.h", kaldo::sql_modalidade, kTituloModalidade),
    K("payables/titles/U_Titulo_Pagar_Detalhe_Modalidades_SQL.h", kaldo::sql_modalidade, kInsert),
    K("payables/titles/U_Titulo_Pagar_Detalhe_Modalidades_SQL.h", kaldo::sql_modalidade, kModify),
    K("payables/titles/U_Titulo_Pagar_Detalhe_Modalidades_SQL.h", kaldo::sql_modalidade, kDelete),
    K("payables/titles/U_Titulo_Pagar_Detalhe_Modalidades_SQL.h", kaldo::sql_modalidade, kTotalModalidade),
    K("payables/titles/U_Titulo_Pagar_Detalhe_Modalidades_SQL.h", kaldo::sql_modalidade, kTipoContaFornecedor),
    K("payables/titles/U_Titulo_Pagar_Detalhe_Ocorrencias_SQL.h", kaldo::sql_ocorrencia, kHistoricoOcorrencia),
    K("payables/titles/U_Titulo_Pagar_Detalhe_Ocorrencias_SQL.h", kaldo::sql_ocorrencia, kInsert),
    K("payables/titles/U_Titulo_Pagar_Detalhe_Ocorrencias_SQL.h", kaldo::sql_ocorrencia, kModify),
    K("payables/titles/U_Titulo_Pagar_Detalhe_Ocorrencias_SQL.h", kaldo::sql_ocorrencia, kDelete),
    K("payables/titles/U_Titulo_Pagar_Detalhe_Ocorrencias_SQL.h", kaldo::sql_ocorrencia, kTipoOcorrencia),
    K("payables/titles/U_Titulo_Pagar_Detalhe_Ocorrencias_SQL.h", kaldo::sql_ocorrencia, kPesquisaOcorrencia),
    K("payables/titles/U_Titulo_Pagar_Detalhe_Ocorrencias_SQL.h", kaldo::sql_ocorrencia, kPermiteExcluir),
    K("payables/titles/U_Titulo_Pagar_Detalhe_Ocorrencias_SQL.h", kaldo::sql_ocorrencia, kUltimaAtualizacao),
    K("payables/titles/U_Titulo_Pagar_Detalhe_Anexos_SQL.h", kaldo::sql_anexos, kTituloPagarAnexos),
    K("payables/titles/U_Titulo_Pagar_Detalhe_Anexos_SQL.h", kaldo::sql_anexos, kInsert),
    K("payables/titles/U_Titulo_Pagar_Detalhe_Anexos_SQL.h", kaldo::sql_anexos, kModify),
    K("payables/titles/U_Titulo_Pagar_Detalhe_Anexos_SQL.h", kaldo::sql_anexos, kDelete),
    K("payables/titles/U_Titulo_Pagar_Detalhe_Anexos_SQL.h", kaldo::sql_anexos, kGravaArquivo),
    K("payables/titles/U_Titulo_Pagar_Detalhe_Anexos_SQL.h", kaldo::sql_anexos, kArquivoTitulo),
    K("payables/titles/U_Titulo_Pagar_Detalhe_Anexos_SQL.h", kaldo::sql_anexos, kArquivoNotaAnexo),
    K("payables/titles/U_Titulo_Pagar_Detalhe_Anexos_SQL.h", kaldo::sql_anexos, kArquivoTituloAnexo),
    K("payables/titles/U_Titulo_Pagar_Detalhe_Anexos_SQL.h", kaldo::sql_anexos, kNotaEntradaAnexos),
    K("payables/titles/U_Titulo_Pagar_Detalhe_Anexos_SQL.h", kaldo::sql_anexos, kNotaEntradaAnexosDetalhe),
    K("payables/titles/U_Titulo_Pagar_Detalhe_Anexos_SQL.h", kaldo::sql_anexos, kArquivoNotaAnexoDetalhe),
    K("payables/titles/U_Titulo_Pagar_Detalhe_Anexos_SQL.h", kaldo::sql_anexos, kArquivoTituloAnexoDetalhe),
    K("payables/titles/U_Titulo_Pagar_Detalhe_Conversao_SQL.h", kaldo::sql_conversao, kConversaoDoTitulo),
    K("payables/titles/U_Titulo_Pagar_Detalhe_Conversao_SQL.h", kaldo::sql_conversao, kConversaoOrigem),
    K("payables/titles/U_Titulo_Pagar_Detalhe_Conversao_SQL.h", kaldo::sql_conversao, kConversaoDestino),
    K("payables/titles/U_Titulo_Pagar_Detalhe_Conversao_SQL.h", kaldo::sql_conversao, kTitulosAdiantamento),
    K("payables/titles/U_Titulo_Pagar_Detalhe_Conversao_SQL.h", kaldo::sql_conversao, kTipoBaixa),
    K("payables/titles/U_Titulo_Pagar_Detalhe_Conversao_SQL.h", kaldo::sql_conversao, kTotal),
    K("payables/titles/U_Titulo_Pagar_Detalhe_Cancelamentos_SQL.h", kaldo::sql_cancelamentos, kHistoricoCancelamentoPagFor),
    K("payables/titles/U_Titulo_Pagar_Detalhe_Cancelamentos_SQL.h", kaldo::sql_cancelamentos, kHistoricoCancelamento),
    K("payables/titles/U_Titulo_Pagar_Detalhe_Resumo_SQL.h", kaldo::titulo_pagar_resumo_sql, kConfigKaldo),
    K("payables/titles/U_Titulo_Pagar_Detalhe_Resumo_SQL.h", kaldo::titulo_pagar_resumo_sql, kResumo),
    K("payables/titles/U_Titulo_Pagar_DataPagamento_SQL.h", kaldo::titulo_pagar_recibo_sql, kEmpresaReport),
    K("payables/titles/U_Titulo_Pagar_DataPagamento_SQL.h", kaldo::titulo_pagar_recibo_sql, kFirma),
    K("payables/titles/U_Titulo_Pagar_DataPagamento_SQL.h", kaldo::titulo_pagar_recibo_sql, kDataProposta),
    K("payables/titles/U_Titulo_Pagar_DataPagamento_SQL.h", kaldo::titulo_pagar_recibo_sql, kRecibo),
    K("payables/titles/U_Titulo_Pagar_DataPagamento_SQL.h", kaldo::titulo_pagar_recibo_sql, kPagamento),
    K("payables/titles/U_Titulo_Pagar_DataPagamento_SQL.h", kaldo::titulo_pagar_recibo_sql, kFormaPagamento),
    K("payables/titles/U_Titulo_Pagar_DataPagamento_SQL.h", kaldo::titulo_pagar_recibo_sql, kHistoricoPagamento),
    K("payables/titles/U_Titulo_Pagar_DataPagamento_SQL.h", kaldo::titulo_pagar_recibo_sql, kReciboLayoutA),
    K("payables/U_AprovacaoTituloPagarDetalhe_SQL.h", kaldo::aprovacao_detalhe_sql, kDetalhes),
    K("payables/U_AprovacaoTituloPagarDetalhe_SQL.h", kaldo::aprovacao_detalhe_sql, kInstrucao),
    K("payables/U_AprovacaoTituloPagarDetalhe_SQL.h", kaldo::aprovacao_detalhe_sql, kComissao),
    K("payables/U_AprovacaoTituloPagarDetalhe_SQL.h", kaldo::aprovacao_detalhe_sql, kContaCorrente),
    K("payables/titles/U_Titulo_Pagar_Vencimentos_Notas_Entrada_SQL.h", kaldo::sql_vencimentos_nota, kVencimentosNotaEntrada),
    K("payables/titles/U_Titulo_Pagar_SQL.h", kaldo::titulo_pagar_sql, kTituloPagar),
    K("payables/titles/U_Titulo_Pagar_SQL.h", kaldo::titulo_pagar_sql, kInsert),
    K("payables/titles/U_Titulo_Pagar_SQL.h", kaldo::titulo_pagar_sql, kModify),
    K("payables/titles/U_Titulo_Pagar_SQL.h", kaldo::titulo_pagar_sql, kDelete),
    K("payables/titles/U_Titulo_Pagar_SQL.h", kaldo::titulo_pagar_sql, kEmpresa),
    K("payables/titles/U_Titulo_Pagar_SQL.h", kaldo::titulo_pagar_sql, kBloqueiaAlteracao),
    K("payables/titles/U_Titulo_Pagar_SQL.h", kaldo::titulo_pagar_sql, kOcorrencias),
    K("payables/titles/U_Titulo_Pagar_SQL.h", kaldo::titulo_pagar_sql, kValidaEmpresa),
    K("payables/titles/U_Titulo_Pagar_SQL.h", kaldo::titulo_pagar_sql, kSequencial),
    K("payables/titles/U_Titulo_Pagar_SQL.h", kaldo::titulo_pagar_sql, kEspeciePadrao),
    K("payables/titles/U_Titulo_Pagar_SQL.h", kaldo::titulo_pagar_sql, kEspecieCategoria),
    K("payables/titles/U_Titulo_Pagar_SQL.h", kaldo::titulo_pagar_sql, kEspecieParametro),
    K("payables/titles/U_Titulo_Pagar_SQL.h", kaldo::titulo_pagar_sql, kDescricaoTitulo),
    K("payables/titles/U_Titulo_Pagar_SQL.h", kaldo::titulo_pagar_sql, kMatricula),
    K("payables/titles/U_Titulo_Pagar_SQL.h", kaldo::titulo_pagar_sql, kDiasVencimento),
    K("payables/titles/U_Titulo_Pagar_SQL.h", kaldo::titulo_pagar_sql, kFornecedor),
    K("payables/titles/U_Titulo_Pagar_SQL.h", kaldo::titulo_pagar_sql, kContrato),
    K("payables/titles/U_Titulo_Pagar_SQL.h", kaldo::titulo_pagar_sql, kEspecieUsuario),
    K("payables/titles/U_Titulo_Pagar_SQL.h", kaldo::titulo_pagar_sql, kContaEntidade),
    K("payables/titles/U_Titulo_Pagar_SQL.h", kaldo::titulo_pagar_sql, kSituacaoAtual),
    K("payables/titles/U_Titulo_Pagar_SQL.h", kaldo::titulo_pagar_sql, kAprovacoes),
    K("payables/titles/U_Titulo_Pagar_Detalhe_SQL.h", kaldo::titulo_pagar_detalhe_sql, kBaixa),
    K("payables/titles/U_Titulo_Pagar_Detalhe_SQL.h", kaldo::titulo_pagar_detalhe_sql, kCotacao),
    K("payables/titles/U_Titulo_Pagar_Detalhe_SQL.h", kaldo::titulo_pagar_detalhe_sql, kValorAtualizado),
    K("payables/titles/U_Titulo_Pagar_Detalhe_SQL.h", kaldo::titulo_pagar_detalhe_sql, kAux),
    K("payables/titles/U_Titulo_Pagar_Detalhe_SQL.h", kaldo::titulo_pagar_detalhe_sql, kCustoTituloPagar),
    K("payables/titles/U_Titulo_Pagar_Detalhe_SQL.h", kaldo::titulo_pagar_detalhe_sql, kRateioEspecie),
    K("payables/titles/U_Titulo_Pagar_Detalhe_SQL.h", kaldo::titulo_pagar_detalhe_sql, kRateioTotal),
    K("payables/titles/U_Titulo_Pagar_Detalhe_SQL.h", kaldo::titulo_pagar_detalhe_sql, kLocalCobranca),
    K("payables/titles/U_Titulo_Pagar_Detalhe_SQL.h", kaldo::titulo_pagar_detalhe_sql, kEmpresaPermitida),
    K("payables/titles/U_Titulo_Pagar_Detalhe_SQL.h", kaldo::titulo_pagar_detalhe_sql, kFornecedor),
    K("payables/titles/U_Titulo_Pagar_Detalhe_SQL.h", kaldo::titulo_pagar_detalhe_sql, kCotacaoDia),
    K("payables/titles/U_Titulo_Pagar_Detalhe_SQL.h", kaldo::titulo_pagar_detalhe_sql, kMoedaNacional),
    K("payables/titles/U_Titulo_Pagar_Detalhe_SQL.h", kaldo::titulo_pagar_detalhe_sql, kCifra),
    K("payables/titles/U_Titulo_Pagar_Detalhe_SQL.h", kaldo::titulo_pagar_detalhe_sql, kCotacaoIndice),
    K("payables/titles/U_Titulo_Pagar_Detalhe_SQL.h", kaldo::titulo_pagar_detalhe_sql, kPedidoCheque),
    K("payables/titles/U_Titulo_Pagar_Detalhe_SQL.h", kaldo::titulo_pagar_detalhe_sql, kAlteraDistribuicao),
    K("payables/titles/U_Titulo_Pagar_Detalhe_SQL.h", kaldo::titulo_pagar_detalhe_sql, kIntegracaoDataFlex),
    K("payables/titles/U_Titulo_Pagar_Detalhe_SQL.h", kaldo::titulo_pagar_detalhe_sql, kPrazoLocal),
    K("payables/titles/U_Titulo_Pagar_Detalhe_SQL.h", kaldo::titulo_pagar_detalhe_sql, kPesquisaMatricula),
    K("payables/titles/U_Titulo_Pagar_Detalhe_SQL.h", kaldo::titulo_pagar_detalhe_sql, kPrazoMinimo),
    K("payables/titles/U_Titulo_Pagar_Detalhe_SQL.h", kaldo::titulo_pagar_detalhe_sql, kConversao),
    K("payables/titles/U_Titulo_Pagar_Detalhe_SQL.h", kaldo::titulo_pagar_detalhe_sql, kPesquisaEmpresa),
    K("payables/titles/U_Titulo_Pagar_Detalhe_SQL.h", kaldo::titulo_pagar_detalhe_sql, kPesquisaEspecie),
    K("payables/titles/U_Titulo_Pagar_Detalhe_SQL.h", kaldo::titulo_pagar_detalhe_sql, kPesquisaFornecedor),
    K("payables/titles/U_Titulo_Pagar_Detalhe_SQL.h", kaldo::titulo_pagar_detalhe_sql, kPesquisaBanco),
    K("payables/titles/U_Titulo_Pagar_Detalhe_SQL.h", kaldo::titulo_pagar_detalhe_sql, kPesquisaIndice),
    K("payables/titles/U_Titulo_Pagar_Detalhe_SQL.h", kaldo::titulo_pagar_detalhe_sql, kPesquisaFavorecido),
    K("payables/titles/U_Titulo_Pagar_Detalhe_SQL.h", kaldo::titulo_pagar_detalhe_sql, kNotaEntrada),
    K("payables/titles/U_Titulo_Pagar_Detalhe_SQL.h", kaldo::titulo_pagar_detalhe_sql, kDesligaNota),
    K("payables/titles/U_Titulo_Pagar_Detalhe_SQL.h", kaldo::titulo_pagar_detalhe_sql, kApagaVencimentos),
    K("payables/titles/U_Titulo_Pagar_Detalhe_SQL.h", kaldo::titulo_pagar_detalhe_sql, kPesquisaContrato),
    K("payables/titles/U_GerarParcelasContasPagar_SQL.h", kaldo::gerar_parcelas_pagar_sql, kNumeracao),
    K("payables/titles/U_GerarParcelasContasPagar_SQL.h", kaldo::gerar_parcelas_pagar_sql, kDiaFixo),
    K("payables/titles/U_GerarParcelasContasPagar_SQL.h", kaldo::gerar_parcelas_pagar_sql, kRestoNota),
    K("payables/titles/U_GerarParcelasContasPagar_SQL.h", kaldo::gerar_parcelas_pagar_sql, kDuplicado),
    K("payables/titles/U_GerarParcelasContasPagar_SQL.h", kaldo::gerar_parcelas_pagar_sql, kInsereParcela),
    K("payables/titles/U_GerarParcelasContasPagar_SQL.h", kaldo::gerar_parcelas_pagar_sql, kCopiaCusto),
    K("payables/titles/U_GerarParcelasContasPagar_SQL.h", kaldo::gerar_parcelas_pagar_sql, kPesquisaLocal),
    KP("payables/titles/U_Titulo_Pagar_Detalhe_SQL.h", kaldo::titulo_pagar_detalhe_sql, kFavorecidoCampos, "the payee look-up"),
    KP("payables/titles/U_Titulo_Pagar_Detalhe_SQL.h", kaldo::titulo_pagar_detalhe_sql, kFavorecidoTabelas, "the payee look-up"),
    K("payables/titles/U_Titulo_Pagar_Detalhe_Distribuicao_SQL.h", kaldo::titulo_pagar_distribuicao_sql, kUpdInsert),
    K("payables/titles/U_Titulo_Pagar_Detalhe_Distribuicao_SQL.h", kaldo::titulo_pagar_distribuicao_sql, kUpdModify),
    K("payables/titles/U_Titulo_Pagar_Detalhe_Distribuicao_SQL.h", kaldo::titulo_pagar_distribuicao_sql, kUpdDelete),
    K("payables/titles/U_Titulo_Pagar_Detalhe_Distribuicao_SQL.h", kaldo::titulo_pagar_distribuicao_sql, kTotalCusto),
    K("payables/titles/U_Titulo_Pagar_Detalhe_Distribuicao_SQL.h", kaldo::titulo_pagar_distribuicao_sql, kPermiteExcluir),
    K("payables/titles/U_Titulo_Pagar_Detalhe_Distribuicao_SQL.h", kaldo::titulo_pagar_distribuicao_sql, kEmpenhoUsuario),
    K("payables/titles/U_Titulo_Pagar_Detalhe_Distribuicao_SQL.h", kaldo::titulo_pagar_distribuicao_sql, kContaUsuario),
    K("payables/titles/U_Titulo_Pagar_Detalhe_Distribuicao_SQL.h", kaldo::titulo_pagar_distribuicao_sql, kObjetoUsuario),
    K("payables/titles/U_Titulo_Pagar_Detalhe_Distribuicao_SQL.h", kaldo::titulo_pagar_distribuicao_sql, kEmpenhoObjeto),
    K("payables/titles/U_Titulo_Pagar_Detalhe_Distribuicao_SQL.h", kaldo::titulo_pagar_distribuicao_sql, kContaObjeto),
    K("payables/titles/U_Titulo_Pagar_Detalhe_Distribuicao_SQL.h", kaldo::titulo_pagar_distribuicao_sql, kGrupoEmpenho),
    K("payables/titles/U_Titulo_Pagar_Detalhe_Distribuicao_SQL.h", kaldo::titulo_pagar_distribuicao_sql, kPrazoEmpenho),
    K("payables/titles/U_Titulo_Pagar_Detalhe_Distribuicao_SQL.h", kaldo::titulo_pagar_distribuicao_sql, kPrazoEmpenhoTitulo),
    K("payables/titles/U_Titulo_Pagar_Detalhe_Distribuicao_SQL.h", kaldo::titulo_pagar_distribuicao_sql, kObjetoDaConta),
    K("payables/titles/U_Titulo_Pagar_Detalhe_Distribuicao_SQL.h", kaldo::titulo_pagar_distribuicao_sql, kContaValida),
    K("payables/titles/U_Titulo_Pagar_Detalhe_Distribuicao_SQL.h", kaldo::titulo_pagar_distribuicao_sql, kEmpenhoValido),
    K("payables/titles/U_Titulo_Pagar_Detalhe_Distribuicao_SQL.h", kaldo::titulo_pagar_distribuicao_sql, kNotaEntradaOrigem),
    K("payables/titles/U_Titulo_Pagar_Detalhe_Distribuicao_SQL.h", kaldo::titulo_pagar_distribuicao_sql, kValorTitulo),
    K("payables/titles/U_Titulo_Pagar_Detalhe_Distribuicao_SQL.h", kaldo::titulo_pagar_distribuicao_sql, kGravaValor),
    K("payables/titles/U_Titulo_Pagar_Detalhe_Distribuicao_SQL.h", kaldo::titulo_pagar_distribuicao_sql, kGeraCusto),
    K("payables/titles/U_Titulo_Pagar_Detalhe_Distribuicao_SQL.h", kaldo::titulo_pagar_distribuicao_sql, kIncluiTabela),
    K("payables/titles/U_Titulo_Pagar_Detalhe_Distribuicao_SQL.h", kaldo::titulo_pagar_distribuicao_sql, kTabelasRateio),
    K("payables/titles/U_Titulo_Pagar_Detalhe_Distribuicao_SQL.h", kaldo::titulo_pagar_distribuicao_sql, kTabelaRateio),
    K("payables/titles/U_Titulo_Pagar_Detalhe_Distribuicao_SQL.h", kaldo::titulo_pagar_distribuicao_sql, kContaContabil),
    KP("orders/detail/U_DigitacaoPedidoDetalhe_Cabecalho_SQL.h", kaldo::sql_digitacao_pedido_cabecalho, kLinkAtivo, "kPesquisaClienteBase"),
    KP("orders/detail/U_DigitacaoPedidoDetalhe_Cabecalho_SQL.h", kaldo::sql_digitacao_pedido_cabecalho, kRegioesDaLista, "kPesquisaClienteBase"),
    KP("orders/detail/U_DigitacaoPedidoDetalhe_Cabecalho_SQL.h", kaldo::sql_digitacao_pedido_cabecalho, kOrdemFantasia, "kPesquisaClienteBase"),
    KP("orders/detail/U_DigitacaoPedidoDetalhe_Cabecalho_SQL.h", kaldo::sql_digitacao_pedido_cabecalho, kRegiaoDoUsuario, "kPesquisaRepresentanteRegiao"),
    KP("orders/detail/U_DigitacaoPedidoDetalhe_Cabecalho_SQL.h", kaldo::sql_digitacao_pedido_cabecalho, kRepresentanteDoCliente, "kPesquisaRepresentanteRegiao"),
    KP("orders/detail/U_DigitacaoPedidoDetalhe_Cabecalho_SQL.h", kaldo::sql_digitacao_pedido_cabecalho, kPesquisaSecao, "its client key"),
    KP("orders/detail/U_DigitacaoPedidoDetalhe_Cabecalho_SQL.h", kaldo::sql_digitacao_pedido_cabecalho, kCategoriasRepresentante, "the category sources"),
    KP("orders/detail/U_DigitacaoPedidoDetalhe_Cabecalho_SQL.h", kaldo::sql_digitacao_pedido_cabecalho, kCategoriasCliente, "the category sources"),
    KP("orders/detail/U_DigitacaoPedidoDetalhe_Cabecalho_SQL.h", kaldo::sql_digitacao_pedido_cabecalho, kCategoriaPermitida, "kCategoriasRepresentante"),
    KP("orders/detail/U_DigitacaoPedidoDetalhe_Cabecalho_SQL.h", kaldo::sql_digitacao_pedido_cabecalho, kTabelasRepresentanteLista, "kTabelasRepresentanteDe"),
    KP("orders/detail/U_DigitacaoPedidoDetalhe_Cabecalho_SQL.h", kaldo::sql_digitacao_pedido_cabecalho, kTabelasRepresentanteItem, "kTabelasRepresentanteDe"),
    KP("orders/detail/U_DigitacaoPedidoDetalhe_Cabecalho_SQL.h", kaldo::sql_digitacao_pedido_cabecalho, kTabelasRepresentanteDe, "kTabelasRepresentanteLista"),
    };
}
#undef K
#undef KT
#undef KP

// The order queries built from fixed pieces: every combination.
std::vector<Statement> BuiltStatements() {
    namespace a = kaldo::adiciona_pedido_sql;
    // Collects texts that exist in full only after some code has put them together. Entries here
    // carry no skip reason, so PrepareAll treats them as complete statements. The labels spell out
    // the arguments or the pieces, because there is no single constant a failure could point to.
    std::vector<Statement> out;
    // Used as `where` for the two order functions. It is a label in the messages and takes no part
    // in the check of the headers, which reads Constants() alone.
    const QString unit = QStringLiteral("invoicing/load_list_building/U_Adiciona_Pedido_Romaneio_SQL.h");
    // Three two-valued arguments give 2 x 2 x 2 = 8 statements, among them "Pedidos(Equipe,
    // filtroData=0, carregamento=1)". A fixed piece can be right in one combination and clash in
    // another, for example by naming an alias that is not there, so a sample would not do. A new
    // value of Familia has to be added to this list by hand.
    for (a::Familia f : {a::Familia::Equipe, a::Familia::Regiao})
        for (bool data : {false, true})
            for (bool carregamento : {false, true})
                out.push_back({unit,
                               QStringLiteral("Pedidos(%1, filtroData=%2, carregamento=%3)")
                                   .arg(f == a::Familia::Equipe ? QStringLiteral("Equipe") : QStringLiteral("Regiao"))
                                   .arg(data).arg(carregamento),
                               a::Pedidos(f, data, carregamento)});
    // This function takes one flag, so two more statements complete the set: ten for the unit in
    // total.
    for (bool carregamento : {false, true})
        out.push_back({unit, QStringLiteral("PedidoRomaneio(carregamento=%1)").arg(carregamento), a::PedidoRomaneio(carregamento)});
    // The pieces, in the statements the code puts them in.
    out.push_back({QStringLiteral("invoiced_notes/U_Nota_Faturada_SQL.h"), QStringLiteral("ProximaSequencia + ProximaSequenciaWhere"),
                   QString::fromUtf8(kaldo::nota_faturada_sql::ProximaSequencia) +
                       QString::fromUtf8(kaldo::nota_faturada_sql::ProximaSequenciaWhere)});
    // The filter is put directly behind the base text with nothing in between. If one of the
    // constants loses the blank or line break at the joint, two words run together and the
    // statement fails here.
    out.push_back({QStringLiteral("invoiced_notes/U_Faturamento_Nota_Saida_SQL.h"),
                   QStringLiteral("PesquisaCliente + PesquisaClienteRepresentante"),
                   QString::fromUtf8(kaldo::faturamento_nota_saida_sql::PesquisaCliente) +
                       QString::fromUtf8(kaldo::faturamento_nota_saida_sql::PesquisaClienteRepresentante)});
    {
        // A copy to work on: the next step changes it, while the constant is also listed and
        // prepared unchanged in Constants().
        QString geral = QString::fromUtf8(kaldo::nota_faturada_sql::Item_Nota_Plemarok);
        // This piece belongs inside the statement, not at its end. The last occurrence of
        // Item_Nota_Fim is searched and the piece is put in front of it, so the closing part stays
        // last. The constant must therefore be an exact part of Item_Nota_Plemarok, down to the
        // blanks. It is read as Latin-1 for the search while the statement was read as UTF-8,
        // which agree as long as Item_Nota_Fim is plain ASCII.
        geral.insert(geral.lastIndexOf(QLatin1String(kaldo::nota_faturada_sql::Item_Nota_Fim)),
                     QString::fromUtf8(kaldo::nota_faturada_sql::Item_Nota_Tipo12));
        // Listed beside the plain statement, so both shapes are prepared: without the extra part
        // and with it.
        out.push_back({QStringLiteral("invoiced_notes/U_Nota_Faturada_Impressao_SQL.h"),
                       QStringLiteral("Item_Nota_Plemarok + Item_Nota_Tipo12"), geral});
    }
    // A copy of the base text, whose marker is an SQL comment. That is why the constant can also
    // be listed with K and prepared unchanged: to the server the marker is white space.
    QString expedidos = QString::fromUtf8(kaldo::faturamento_sql::PedidosExpedidos);
    // If the marker were renamed in the constant, the replace below would change nothing and the
    // base statement would prepare without the filter, leaving the filter untested with no sign of
    // it. This check turns that into a failure. It is an EXPECT because an ASSERT needs a function
    // that returns nothing.
    EXPECT_TRUE(expedidos.contains(QStringLiteral("/*FILTRO_ADICIONADOS*/")));
    // Replaces each occurrence of the marker. The filter text is decoded as Latin-1, which gives
    // the same result as UTF-8 while it holds plain ASCII.
    expedidos.replace(QStringLiteral("/*FILTRO_ADICIONADOS*/"), QString::fromLatin1(kaldo::faturamento_sql::FiltroAdicionados));
    out.push_back({QStringLiteral("invoicing/shared/U_Faturamento_Romaneio_SQL.h"), QStringLiteral("PedidosExpedidos + FiltroAdicionados"),
                   expedidos});
    {
        namespace c = kaldo::sql_digitacao_pedido_cabecalho;
        // Shared label for the statements of the order header. The fragments they use are the ones
        // marked KP for this path in Constants(), and this block is where those get prepared.
        const QString cab = QStringLiteral("orders/detail/U_DigitacaoPedidoDetalhe_Cabecalho_SQL.h");
        // A short name for the decoding, so that the sums below read as the list of pieces they
        // are.
        auto u = [](const char* t) { return QString::fromUtf8(t); };
        // The base and three pieces in a fixed order. The pieces come after the base because they
        // continue its text; changing the order changes the statement that is tested, so the label
        // lists them in the same order.
        out.push_back({cab, QStringLiteral("kPesquisaClienteBase + kLinkAtivo + kRegioesDaLista + kOrdemFantasia"),
                       u(c::kPesquisaClienteBase) + u(c::kLinkAtivo) + u(c::kRegioesDaLista) + u(c::kOrdemFantasia)});
        // The last piece is not complete on its own: it gets the value 0 and a closing parenthesis
        // here. Which number is used does not matter, because the statement is prepared and not
        // run; it has to be there so that the text can be parsed and the types compared.
        out.push_back({cab, QStringLiteral("kPesquisaRepresentanteRegiao + kRegiaoDoUsuario + kRepresentanteDoCliente"),
                       u(c::kPesquisaRepresentanteRegiao) + u(c::kRegiaoDoUsuario) + u(c::kRepresentanteDoCliente) +
                           QStringLiteral("0)")});
        // One fragment completed in the same way, with 0 as the value and the parenthesis that
        // ends it. Nothing else is added, so the table and column names tested are those of the
        // constant.
        out.push_back({cab, QStringLiteral("kPesquisaSecao"), u(c::kPesquisaSecao) + QStringLiteral("0)")});
        // Two values are needed: the first 0 ends kCategoriasRepresentante, then
        // kCategoriaPermitida follows, takes the second 0 and is closed by two parentheses. A
        // fragment that gains or loses a parenthesis shows up here as a syntax error.
        out.push_back({cab, QStringLiteral("kCategoriasRepresentante + kCategoriaPermitida"),
                       u(c::kCategoriasRepresentante) + QStringLiteral("0") + u(c::kCategoriaPermitida) + QStringLiteral("0))")});
        // This fragment ends with an open comparison and no parenthesis, so the bare value
        // completes it.
        out.push_back({cab, QStringLiteral("kCategoriasCliente"), u(c::kCategoriasCliente) + QStringLiteral("0")});
        // Two column lists share the same continuation, so two statements are made, one for each
        // list. They carry the same label; the server's message, which names the column or table,
        // tells which one failed.
        for (const char* colunas : {c::kTabelasRepresentanteLista, c::kTabelasRepresentanteItem})
            out.push_back({cab, QStringLiteral("kTabelasRepresentante* + kTabelasRepresentanteDe"),
                           u(colunas) + u(c::kTabelasRepresentanteDe) + QStringLiteral("0")});
    }
    // Returned by value; the routine-units test moves the statements out of it into its own list.
    return out;
}

// The library's objects and "Data_Base" on this binary's database, as the
// screen fixture makes them, for the whole suite.
class Statements : public ::testing::Test {
protected:
    // The steps depend on each other: the library creates the data module, the connection is
    // opened next, and Database1 can be given the handle once both exist. The Preparer member has
    // a connection of its own, so the stored procedures walked by Collect and the statements of
    // PrepareAll use different sessions of the same database.
    void SetUp() override {
        // Must be read before the next line, which makes the answer true. It remembers whether
        // this fixture is the one that started the library, so TearDown ends it in that case and
        // leaves a library started elsewhere running.
        ownsLibrary_ = !BibliotecaInicializada();
        InicializaBiblioteca();
        // Opened for this test and closed in TearDown. The fixture keeps ownership: Database1 is
        // lent the handle.
        conn_ = kaldo::test::Connect();
        // From here on, creation code of a form that opens a query or prepares a procedure reaches
        // the cloned database. Without a handle, many forms could not run their OnCreate.
        DataModule_Library->Database1->SetHandle(conn_);
    }
    // Undoes SetUp backwards: datasets are closed while their connection still works, then the
    // library lets go of the handle, and after that the connection is closed. Another order would
    // leave open datasets, or the library, holding a connection that no longer exists.
    void TearDown() override {
        // Comes first because closing a dataset may still need the server.
        DataModule_Library->Database1->CloseDataSets();
        // The data module can outlive this test if the library was started elsewhere. Clearing the
        // handle keeps it from using, or closing again, the connection that the next line ends.
        DataModule_Library->Database1->SetHandle(nullptr);
        // Closes the session and frees its memory. libpq accepts a null pointer here, so a test
        // whose connection was not made does not fail a second time at this point.
        PQfinish(conn_);
        // Runs after the connection is released, and only if SetUp found the library not yet
        // started.
        if (ownsLibrary_) FinalizaBiblioteca();
    }
    // A member, and so made before SetUp and destroyed after TearDown. Forms are created and freed
    // between these two, so they live entirely within its lifetime.
    vcl::test::TestUi ui;
    // Made new for each test of this fixture, with its own session. A statement that fails to
    // prepare puts a transaction in error, and a separate session keeps that away from the
    // connection the forms use.
    Preparer preparer;

private:
    // Null until SetUp opens it; TearDown is the one place that closes it.
    PGconn* conn_ = nullptr;
    // False unless SetUp started the library, so the default leaves the library running.
    bool ownsLibrary_ = false;
};

// Puts one failure on each line for the messages of the tests below. An empty list gives an empty
// text.
QString Joined(const QStringList& l) { return l.join(QStringLiteral("\n")); }

} // namespace

// Of the five statements two must fail, Q_Errada for its table and Q_Coluna for its column. Q_Nulo
// has to prepare: :COD appears twice, once before IS NULL, and the ':X' and '::' inside quotes
// must stay plain text. Q_Trava and Q_Vazia must produce no failure, one being a LOCK and the
// other holding nothing but a comment. If this test breaks, the results of the larger ones below
// mean little.
TEST_F(Statements, PreparingReportsAWrongNameAndTakesWhatPlatformDbTakes) {
    // The preparer itself: a wrong name fails with the server's message,
    // an "IS NULL" parameter and a repeated one prepare as platform/db sends
    // them, and what cannot be prepared is skipped by kind.
    const std::vector<Statement> list = {
        {QStringLiteral("U_Teste"), QStringLiteral("Q_Errada"), QStringLiteral("SELECT X FROM KALDO_VEN.NAO_EXISTE WHERE X = :X")},
        {QStringLiteral("U_Teste"), QStringLiteral("Q_Coluna"), QStringLiteral("SELECT E.NAO_EXISTE FROM KALDO_FIS.EMPRESA E")},
        {QStringLiteral("U_Teste"), QStringLiteral("Q_Nulo"),
         QStringLiteral("SELECT 1 FROM KALDO_FIS.EMPRESA E WHERE (:COD IS NULL OR E.CODIGO_EMPRESA = :COD) AND ':X' <> '::'")},
        {QStringLiteral("U_Teste"), QStringLiteral("Q_Trava"), QStringLiteral("LOCK TABLE KALDO_FIS.EMPRESA IN EXCLUSIVE MODE")},
        {QStringLiteral("U_Teste"), QStringLiteral("Q_Vazia"), QStringLiteral("  /* nada */ ")},
    };
    // The list of expected failures is empty here, so the two errors must come back in the result.
    // It also fixes the order: failures are returned in the order of the list.
    const QStringList failures = kaldo::test::PrepareAll(preparer, list, {}, QStringLiteral("self-check"));
    // An ASSERT, because the next lines read elements 0 and 1 and would go past the end of a
    // shorter list. On failure the message shows what was returned.
    ASSERT_EQ(failures.size(), 2) << Joined(failures).toStdString();
    // Fixes the layout of a failure line: where, a blank, name, a colon and the message. These
    // names are what a maintainer uses to find the statement, and what an entry in kExpected has
    // to repeat.
    EXPECT_TRUE(failures[0].startsWith(QStringLiteral("U_Teste Q_Errada: "))) << failures[0].toStdString();
    // Lower case although the statement is written in capitals: PostgreSQL folds names without
    // quotes before it looks them up, and its message shows the folded form.
    EXPECT_TRUE(failures[0].contains(QStringLiteral("kaldo_ven.nao_existe"))) << failures[0].toStdString();
    // The message names the column with its alias, again folded to lower case. Finding it here
    // shows that the table was accepted and the column alone was refused.
    EXPECT_TRUE(failures[1].contains(QStringLiteral("e.nao_existe"))) << failures[1].toStdString();
    // An expected failure is skipped, the others still fail.
    EXPECT_EQ(kaldo::test::PrepareAll(preparer, list, {{"U_Teste", "Q_Errada", "existe só no cliente"}}, QStringLiteral("self-check")).size(), 1);
}

// Works on text alone, so it needs neither the fixture nor a database. The function it checks is
// used by two searches below, over the library's sources and over the recorded statements, so a
// form of LIKE it misses here is missed there too.
TEST(StatementList, ALikeOfABoundPatternMustDeclareNoEscape) {
    // Each row gives a statement and the operands that must be reported. An operand ends where the
    // condition ends: in "like upper(:x) AND A = 1" it is "upper(:x)". String contents come back
    // as 'x', so '%' || :n is reported as 'x' || :n. Nothing is reported for a LIKE without a
    // parameter, nor for one inside a comment or a string. An ESCAPE with a backslash is reported
    // as well, since only the empty one switches escaping off.
    const struct {
        const char* sql;
        QStringList sem;   // the operands reported
    } casos[] = {
        {"SELECT 1 FROM T WHERE NOME LIKE :WordSearch", {":WordSearch"}},
        {"SELECT 1 FROM T WHERE upper(NOME) like upper(:x) AND A = 1", {"upper(:x)"}},
        {"SELECT 1 FROM T WHERE N LIKE CONCAT('%', UPPER(:n), '%')", {"CONCAT('x', UPPER(:n), 'x')"}},
        {"SELECT 1 FROM T WHERE N LIKE ('%'||upper(:n)||'%') ORDER BY 1", {"('x'||upper(:n)||'x')"}},
        {"SELECT 1 FROM T WHERE N LIKE '%' || :n", {"'x' || :n"}},
        {"SELECT 1 FROM T WHERE NOME LIKE :WordSearch ESCAPE '' ORDER BY 1", {}},
        {"SELECT 1 FROM T WHERE CAST(X AS varchar) LIKE CAST(:V AS varchar) ESCAPE ''", {}},
        {"SELECT 1 FROM T WHERE N LIKE 'a%' AND M LIKE TRIM(upper(session_user))", {}},
        {"SELECT 1 FROM T WHERE N = :A /* LIKE :B */ AND M = 'LIKE :C'", {}},
        {"SELECT 1 FROM T WHERE N LIKE :A ESCAPE '\\'", {":A"}},
    };
    for (const auto& c : casos) {
        // The rows have no names, so the statement itself is added to a failure's output.
        SCOPED_TRACE(c.sql);
        // Compares the whole list, so an operand too many fails just like a missing one.
        EXPECT_EQ(kaldo::test::LikesWithoutEscape(QString::fromUtf8(c.sql)), c.sem);
    }
}

// Works in two stages. First each form is created, walked by Collect and freed, which fills a list
// of statement texts; then the whole list is prepared in one go. Problems of the first stage, such
// as a form that cannot be created or an unknown stored procedure, are gathered in `broken` and do
// not stop the second.
TEST_F(Statements, EveryQueryOfEveryFormPrepares) {
    // Holds copies of the SQL and no pointers to components, so the forms can be gone by the time
    // the statements are prepared.
    std::vector<Statement> list;
    // Takes two kinds of line: the stored procedures Collect could not prepare, and the forms
    // whose factory threw.
    QStringList broken;
    // The data module's own components.
    int procs = 0;
    // Starts at the data module itself with an empty path, so its components carry their bare
    // names. The counter goes on through the forms, and the number printed later is the sum of
    // both.
    Collect(QStringLiteral("TDataModule_Library"), DataModule_Library, QString(), list, broken, procs);
    // The main screen (first) lives while the others are made: they reach
    // F_Faturamento as they would in the library.
    TForm* main = nullptr;
    // Compared by eye with the number of cases in the printed line: a difference means that some
    // form could not be made, and `broken` then has its message.
    int created = 0;
    // Kept in a variable because the loop recognises the first case by its address. Calling
    // Forms() again for that comparison would give other objects, and the test would fit none of
    // them.
    const std::vector<FormCase> cases = Forms();
    for (const FormCase& c : cases) {
        // New for each case, so that the forms made to support one case are freed with it and do
        // not pile up.
        std::vector<TForm*> helpers;
        // Stays null when the factory throws, which the clean-up below checks before it frees.
        TForm* form = nullptr;
        try {
            // Can throw after having put something in `helpers`; the clean-up after the catch
            // deals with that, so the factories need none of their own.
            form = c.create(helpers);
            // Counted between creation and walk, so the number stands for forms that came into
            // being.
            ++created;
            // The label of the case becomes `where`, and the form is the root of the walk, so its
            // own name does not appear in the paths.
            Collect(QLatin1String(c.name), form, QString(), list, broken, procs);
        } catch (const std::exception& e) {
            // The loop goes on with the next form, so one run shows the full list of broken ones.
            // If the walk itself threw, `form` is set by then and is freed below as usual.
            broken << QStringLiteral("%1: cannot be created: %2").arg(QLatin1String(c.name), QString::fromUtf8(e.what()));
        }
        // Fits the first case alone. The `continue` also skips the freeing of helpers, so the form
        // placed first in Forms() has to be one that needs none; Plain fulfils this.
        if (&c == &cases.front()) {
            main = form;
            continue;
        }
        // A form whose owner is a helper goes together with that owner, so it is passed over. The
        // forms owned by Application are freed here, before their helpers, because they may hold
        // pointers into them: a WithSource form points to a data source that its holder owns.
        if (form && std::find(helpers.begin(), helpers.end(), form->Owner()) == helpers.end()) form->Free();
        // From last to first, so that a helper made with the support of an earlier one goes before
        // it. Freeing a parent takes along the forms it owns, including the one just walked.
        for (auto it = helpers.rbegin(); it != helpers.rend(); ++it) (*it)->Free();
    }
    // Freed after the others, which could reach it while they lived. Null if its factory threw, in
    // which case the other forms were still tried, without a main screen.
    if (main) main->Free();
    // Printed even when the test passes. A count that drops after a change is a hint that
    // something is no longer reached, which no check here would report.
    std::cout << "forms: " << created << " of " << cases.size() << " form classes created and walked, and the data module; "
              << procs << " stored procedures looked up\n";
    // One separate failure for each line, before the statements are prepared, so these messages
    // stand on their own in the output.
    for (const QString& b : broken) ADD_FAILURE() << b.toStdString();
    // `preparer` has its own session, so it makes no difference that the forms are gone. The
    // entries of kExpected are matched by form and component name, and what they cover is left out
    // of the result.
    const QStringList failures = kaldo::test::PrepareAll(preparer, list, kExpected, QStringLiteral("forms"));
    // The number of failures and the complete list go into one message, so a renamed table shows
    // all the places it affects in a single run.
    EXPECT_TRUE(failures.isEmpty()) << failures.size() << " statements of forms do not prepare:\n" << Joined(failures).toStdString();
}

// The counterpart of the form test for SQL that no component holds. It joins the constants that
// are statements in themselves with those put together from pieces, and prepares the result as one
// list.
TEST_F(Statements, EveryFixedStatementOfTheRoutineUnitsPrepares) {
    // Includes the fragments marked KP. They carry a skip text, so PrepareAll reports them as
    // skipped instead of sending half a statement to the server.
    std::vector<Statement> list = Constants();
    // The temporary vector lives until the loop ends, and nobody needs it afterwards, so its
    // strings can be moved instead of copied.
    for (Statement& s : BuiltStatements()) list.push_back(std::move(s));
    // Uses the same list of exceptions as the forms. Its second entry is meant for this call:
    // there `where` is a header path and `name` is "Composicao", the form in which K labels a
    // constant.
    const QStringList failures = kaldo::test::PrepareAll(preparer, list, kExpected, QStringLiteral("routine units"));
    EXPECT_TRUE(failures.isEmpty()) << failures.size() << " statements of routine units do not prepare:\n"
                                    << Joined(failures).toStdString();
}

// Reads the headers as text and compares the constants found there with Constants(). It needs no
// database. The opposite case, an entry whose constant is gone, needs no test because it does not
// compile.
TEST(StatementList, EveryConstantOfTheStatementHeadersIsPrepared) {
    // A constant added to one of these headers must join the list above.
    QSet<QString> listed;
    // The key is path, blank, name, for example "payables/banks/U_Banco_SQL.h kSQLBanco". The path
    // is needed because names such as kInsert or Parametros occur in several headers. Fragments
    // marked KP count as listed, although they are prepared just as part of a larger statement.
    for (const Statement& s : Constants()) listed.insert(s.where + u' ' + s.name);
    QSet<QString> headers;
    for (const Statement& s : Constants()) headers.insert(s.where);
    QStringList missing;
    // Recognises declarations of the form "inline constexpr const char* kNome =", with free use of
    // blanks around the asterisk, and captures the name. A constant declared in another way, for
    // instance as an array, is not seen, so new SQL constants should keep to this form if they are
    // to be covered.
    const QRegularExpression constant(QStringLiteral(R"(inline\s+constexpr\s+const\s+char\s*\*\s*(\w+)\s*=)"));
    // Visits the whole source tree and picks the headers by the ending of their name. A new unit
    // is therefore covered as soon as its header ends in _SQL.h, with no change here.
    QDirIterator it(QStringLiteral(KALDO_SOURCE_DIR), {QStringLiteral("*_SQL.h")}, QDir::Files, QDirIterator::Subdirectories);
    QStringList found;
    while (it.hasNext()) {
        const QString path = it.next();
        // Made relative to the source root, with forward slashes, because that is how the paths
        // are written in Constants().
        const QString rel = QDir(QStringLiteral(KALDO_SOURCE_DIR)).relativeFilePath(path);
        // The first test has no slash and so covers each top-level directory whose name begins
        // with "build", such as "build-debug", where copies of headers may lie. The tests have
        // their own SQL, which is not part of the library.
        if (rel.startsWith(QStringLiteral("build")) || rel.startsWith(QStringLiteral("tests/"))) continue;
        found << rel;
    }
    // Added by hand: this header holds a statement constant, kCondicaoPermitida, but its name does
    // not end in _SQL.h, so the search cannot find it. Another header of this kind would need a
    // line here.
    found << QStringLiteral("invoicing/distribution/U_Marchant_Ajudas.h");
    for (const QString& rel : found) {
        // The slash is joined to the path by the compiler, which works because KALDO_SOURCE_DIR is
        // defined as a string literal.
        QFile f(QStringLiteral(KALDO_SOURCE_DIR "/") + rel);
        // An unreadable file must end the test: read as empty it would have no constants and seem
        // to be in order. For the header added by hand this also shows when it has been moved or
        // renamed.
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << rel.toStdString();
        const QString text = QString::fromUtf8(f.readAll());
        // Goes through the declarations of the file one after the other; a header without a match
        // adds nothing.
        for (auto m = constant.globalMatch(text); m.hasNext();) {
            const QString name = m.next().captured(1);
            // Reported in the same spelling as the key, so the line shows both the header and the
            // constant a new K, KT or KP entry needs.
            if (!listed.contains(rel + u' ' + name)) missing << rel + u' ' + name;
        }
    }
    // Names the constants together, so several new ones can be added in one go.
    EXPECT_TRUE(missing.isEmpty()) << "not in the list of routine statements:\n" << Joined(missing).toStdString();
}

// The statements no suite runs (a search dialog's, a filter built at run
// time) are held to the same rule from the source: every bound LIKE in a
// string of the library (adjacent literals read as one) declares ESCAPE ''.
TEST(StatementList, EveryBoundLikeInTheLibrarysSourcesDeclaresNoEscape) {
    // Matches the typed text literally on purpose: it escapes "%", "_" and
    // the backslash itself with the backslash, PostgreSQL's default escape.
    const QStringList literais{QStringLiteral("incoming/items/U_Nota_Entrada_Detalhe_Item_Despesa_Novo.cpp")};
    // Finds C++ string literals. The raw form is tried first, up to the nearest parenthesis and
    // quote, so that quotes inside it are not taken for ordinary strings; it may run over several
    // lines. The ordinary form stays on its line and steps over a backslash with the character
    // after it, so \" does not end it. Group 1 holds the content of a raw string, group 2 that of
    // an ordinary one. The pattern contains )" itself, hence the "re" delimiter around it.
    static const QRegularExpression literal(QStringLiteral(R"re(R"\((.*?)\)"|"((?:[^"\\\n]|\\.)*)")re"),
                                            QRegularExpression::DotMatchesEverythingOption);
    // One line per LIKE found, with file and operand. There is no line number, but the operand is
    // usually enough to search for.
    QStringList sem;
    // Counts the files really scanned, for the check at the end.
    int arquivos = 0;
    // Takes .cpp and .inc files as well as headers, because look-ups are often written where they
    // are used and not in a header of constants.
    QDirIterator it(QStringLiteral(KALDO_SOURCE_DIR), {QStringLiteral("*.cpp"), QStringLiteral("*.h"), QStringLiteral("*.inc")},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // Relative to the source root, since both the excluded directories and the one excluded
        // file are written that way.
        const QString rel = QDir(QStringLiteral(KALDO_SOURCE_DIR)).relativeFilePath(path);
        // Compared with the beginning of the relative path. "build" has no slash and so covers
        // names like "build-release" too; the others end in a slash and fit just that directory,
        // so a library directory called "tools_x" would still be scanned.
        static const QStringList fora{QStringLiteral("build"), QStringLiteral("tests/"), QStringLiteral("bench/"),
                                      QStringLiteral("fuzz/"), QStringLiteral("tools/"), QStringLiteral("platform/")};
        // Directories are excluded by prefix, single files by their exact path. A file that really
        // needs the backslash as escape has to be named in `literais`, and from then on none of
        // its LIKEs is checked, so keep that list short.
        if (std::any_of(fora.begin(), fora.end(), [&](const QString& f) { return rel.startsWith(f); }) || literais.contains(rel))
            continue;
        QFile f(path);
        // Stops the test instead of passing over a file that could not be read, whose LIKEs would
        // otherwise go unchecked without notice.
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << rel.toStdString();
        const QString text = QString::fromUtf8(f.readAll());
        // After the exclusions and the opening, so excluded files do not help to reach the minimum
        // below.
        ++arquivos;
        // The strings as the compiler would see them: literals that follow each other are put
        // together first, because a statement is often written as one literal per line.
        QStringList grupos;
        // Where the previous literal ended in the text; -1 means there has been none yet in this
        // file.
        qsizetype fim = -1;
        for (auto m = literal.globalMatch(text); m.hasNext();) {
            const auto l = m.next();
            // One of the two groups takes part in a match, and a null first group means that it
            // was an ordinary string. An empty raw string gives an empty text either way. Escapes
            // are left undecoded: the search looks for LIKE, a parameter and ESCAPE '', which are
            // written the same in the source and in the running program.
            const QString conteudo = l.captured(1).isNull() ? l.captured(2) : l.captured(1);
            // If there is nothing but white space between two literals, C++ joins them, and so
            // does this. Thus "N LIKE :X " on one line and "ESCAPE ''" on the next are read as "N
            // LIKE :X ESCAPE ''" and pass; checked apart, the first would be reported. A comma, a
            // plus sign or a comment in between starts a new group, so the ESCAPE has to stand in
            // the same joined string as its LIKE.
            if (fim >= 0 && !grupos.isEmpty() && text.mid(fim, l.capturedStart() - fim).trimmed().isEmpty()) grupos.last() += conteudo;
            else grupos << conteudo;
            // Set for each literal, joined or not, so that a chain of three or more is joined step
            // by step.
            fim = l.capturedEnd();
        }
        // The groups include strings that are no SQL at all; they do no harm, as a report needs
        // the word LIKE followed by a parameter.
        for (const QString& g : grupos)
            for (const QString& operando : kaldo::test::LikesWithoutEscape(g)) sem << rel + QStringLiteral(": LIKE ") + operando;
    }
    // With a wrong source directory the loop would find no files, and the test would pass without
    // having looked at anything. The limit lies low enough not to need care when files come and
    // go.
    EXPECT_GT(arquivos, 100);
    EXPECT_TRUE(sem.isEmpty()) << "bound LIKEs without ESCAPE '':\n" << Joined(sem).toStdString();
}

// Takes the statements the other suites really sent and sorts each distinct one into a group:
// prepared, not preparable by kind, meant to fail, naming an object a suite made for itself, or
// failed. The last group alone makes the test fail; the others are printed. This covers SQL
// assembled at run time, which neither the walk of the forms nor the list of constants can see.
TEST(Recorded, EveryStatementTheSuitesRanPrepares) {
    // ctest runs this after every suite that recorded into KALDO_SQL_RECORD.
    if (!StatementRecordOn()) GTEST_SKIP() << "KALDO_SQL_RECORD is not set: nothing was recorded";
    // Reads the whole record at once. This must run when the suites are done, because a statement
    // recorded later is not looked at.
    const std::vector<RecordedStatement> records = ReadStatementRecord(StatementRecordPath());
    std::cout << "record " << StatementRecordPath().toStdString() << ": " << records.size() << " records\n";
    // Run alone, after no suite: nothing to prepare (the recorder has its own test).
    if (records.empty()) GTEST_SKIP() << "no suite recorded a statement in this run";
    // Made after the two skips above, so a run without a record opens no connection. There is no
    // fixture here, as neither the library nor any form is needed.
    Preparer preparer;
    // Suites send the same text many times over. The key is the text with its $n, without the
    // values, so a query run with a hundred different codes is prepared once.
    QSet<QByteArray> seen;
    // `failures` decides the result; `expected` and `skipped` are there to be printed. `skipped`
    // receives the kind of statement and not its text, since it is just counted.
    QStringList failures, expected, skipped;
    // For each suite, the names of the objects its statements needed and this database lacks. The
    // map sorts the suites for the output, and the set keeps a name once, however many statements
    // use it.
    QMap<QString, QSet<QString>> made;
    // Counts statements, while `made` counts names: ten queries on one temporary table add ten
    // here and one there.
    int madeCount = 0;
    int prepared = 0;
    for (const RecordedStatement& r : records) {
        // The first record of a text stands for the later ones: its suite, its typed slots and its
        // outcome are used below. If two suites ran the same text, the second one does not appear
        // in the messages.
        if (seen.contains(r.sql)) continue;
        seen.insert(r.sql);
        // For the searches and messages. The server gets the recorded bytes themselves, without a
        // way there and back through QString.
        const QString sql = QString::fromUtf8(r.sql);
        // Begins the messages about this statement: the suite, then the dataset that sent it, or a
        // note that there was none, as with SQL sent directly.
        const QString label = r.program + u' ' + (r.origin.isEmpty() ? QStringLiteral("(no dataset)") : r.origin);
        // Done before the statement is sorted out by kind, and without leaving the loop, so one
        // statement can be reported for its LIKE and again for not preparing. The text is brought
        // onto one line and cut at 300 characters to keep the output readable.
        for (const QString& l : kaldo::test::LikesWithoutEscape(sql))
            failures << QStringLiteral("%1: LIKE %2 without ESCAPE ''\n      %3").arg(label, l, sql.simplified().left(300));
        // `kind` is filled by the call below and kept for the summary. `why` is needed just to
        // make the call here; the reason is asked for again when the summary is printed.
        QString kind, why;
        if (!Preparer::Preparable(sql, &kind, &why)) {
            skipped << kind;
            continue;
        }
        // Counts attempts, whatever their result, so the printed number includes those that then
        // fail.
        ++prepared;
        // The record already holds $n and the slots typed as text, so the statement goes to the
        // server without passing through Translate, in just the form the library sent it.
        const std::optional<QString> failure = preparer.Prepare({r.sql, r.textSlots});
        if (!failure) continue;
        // Built with one arg call for the three values: recorded SQL often contains "%", and a
        // second call could take a "%1" from it for a place to fill.
        const QString line = QStringLiteral("%1: %2\n      %3").arg(label, *failure, sql.simplified().left(300));
        // An empty program in an entry fits each suite, otherwise the names must be equal; in both
        // cases the piece of text must occur in the statement. The result is the end of the list
        // when no entry fits, which is tested below.
        const auto known = std::find_if(kExpectedRuns.begin(), kExpectedRuns.end(), [&](const ExpectedRun& e) {
            return (!*e.program || r.program == QLatin1String(e.program)) && sql.contains(QString::fromUtf8(e.text));
        });
        // A missing name that was there when the suite ran it (it ran, or
        // failed otherwise): an object that suite made for itself.
        // ("operator does not exist" is a type the untyped parameter lacks, not a name).
        static const QStringList missing{QStringLiteral("42P01"), QStringLiteral("42883"), QStringLiteral("42703"),
                                         QStringLiteral("42704"), QStringLiteral("3F000")};
        // LastState belongs to the latest Prepare that failed, so it is read before another
        // statement is tried. The state for a missing function is also used for an operator that
        // does not fit its types, hence the look at the message. That comparison relies on a
        // server that answers in English.
        const bool missingName = missing.contains(preparer.LastState()) &&
                                 !failure->contains(QStringLiteral("operator does not exist"));
        // Comes before the test for missing names, and that matters: a query on
        // tabela_que_nao_existe lacks a name both here and in its suite, so the next branch would
        // refuse it and it would end up among the failures.
        if (known != kExpectedRuns.end()) {
            expected << QStringLiteral("%1: %2 (%3)").arg(label, QString::fromUtf8(known->reason), *failure);
        } else if (missingName && r.outcome != preparer.LastState()) {
            // The outcome in the suite decides this branch. If the statement failed there with the
            // same state, the name was missing then as well, so it is a real error and goes to the
            // last branch. If the outcome differs, the suite had the object and this database, a
            // separate clone, has not.
            static const QRegularExpression quoted(QStringLiteral("\"([^\"]+)\""));
            // Takes the first name in double quotes from the server's message: relation
            // "public.tmp_x" does not exist gives public.tmp_x.
            const QString object = quoted.match(*failure).captured(1);
            // A message without quotes, as for a function, gives no name; the whole message is
            // then kept in its place, so the statement still shows in the list.
            made[r.program].insert(object.isEmpty() ? *failure : object);
            ++madeCount;
        } else {
            // What is left is a failure without an excuse, and its line has the suite, the message
            // and the start of the SQL.
            failures << line;
        }
    }
    // The failed number counts lines, including those for a LIKE without ESCAPE '', so it is not a
    // share of the prepared ones.
    std::cout << "recorded: " << seen.size() << " distinct statements, " << prepared << " prepared, "
              << failures.size() << " failed\n";
    // Turns the plain list of kinds into a count for each, sorted by name. operator[] starts a new
    // kind at 0, so the increment alone is enough.
    QMap<QString, int> byKind;
    for (const QString& k : skipped) ++byKind[k];
    for (auto it = byKind.begin(); it != byKind.end(); ++it) {
        QString kind, why;
        // The kind is a statement's first keyword, so it can be handed in as if it were a
        // statement and gets the same answer. The return value is known to be false, since it was
        // refused once before.
        Preparer::Preparable(it.key(), &kind, &why);
        // The key is empty for a text in which no keyword was found, for example one that holds
        // just a comment; it is then given a name to keep the line readable.
        std::cout << "  skipped: " << it.value() << " " << (it.key().isEmpty() ? "keyword-less" : it.key().toStdString())
                  << " statements (cannot be prepared)\n";
    }
    // Printed even for 0. An unexpected rise deserves a look: a table dropped from the template,
    // but still created by a suite, would turn up here and not as a failure.
    std::cout << "  skipped: " << madeCount << " statements that ran in their suite and name objects the suite made:\n";
    for (auto it = made.begin(); it != made.end(); ++it) {
        // A QSet has no fixed order, so the names are sorted to let the output of two runs be
        // compared.
        QStringList names = it.value().values();
        names.sort();
        std::cout << "    " << it.key().toStdString() << ": " << names.join(QStringLiteral(", ")).toStdString() << '\n';
    }
    // These statements failed to prepare, as kExpectedRuns says they should. They are printed with
    // the reason and the server's message, so that a reader can see whether the failure is still
    // the one described.
    for (const QString& e : expected) std::cout << "  skipped (meant to fail): " << e.toStdString() << '\n';
    // Printed one per line besides going into the assertion below, which puts them at the end of
    // the report together with the other groups.
    for (const QString& f : failures) std::cout << "  FAILED: " << f.toStdString() << '\n';
    // Skipped and expected statements do not count here. A failure is to be settled in the SQL or
    // the template, or, if it is meant to happen, by an entry with its reason in kExpectedRuns.
    EXPECT_TRUE(failures.isEmpty()) << failures.size() << " recorded statements do not prepare:\n" << Joined(failures).toStdString();
}

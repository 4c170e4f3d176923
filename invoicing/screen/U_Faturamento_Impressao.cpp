// The invoicing screen's duplicatas and dot-matrix boletos of a range of load
// lists: the invoices of the range in situation G or I go to the configured
// duplicata layout (through the invoiced-notes screen) or, with their open
// "CO" titles, to the print routine of the titles' bank.
#include "invoicing/screen/U_Faturamento.h"

#include "core/U_KALDO_Consultas.h"
#include "core/U_KALDO_SQL.h"
#include "invoiced_notes/U_Nota_Faturada.h"
#include "library/TabelaExportacoes.h"
#include "platform/db/db.h"
#include "platform/print/RDprint.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"

#include <memory>

namespace kaldo {

using namespace vcl;

namespace {

// The boleto dataset as designed: the open "CO" titles of the orders of the
// invoices the action appends; VALOR is the title value converted by its
// index on :data_base, MORA the daily rate as a fraction.
const char* const kSqlImpressaoBoleto = R"(SELECT titulo_receber.codigo_banco,
       CAST(:numero_primeiro_boleto AS numeric) numero_primeiro_boleto,
       titulo_receber.sequencial_titulo_receber, titulo_receber.data_emissao, titulo_receber.numero_titulo,
       CASE WHEN especie_cobranca.impressao_vencimento_fat = 'O' THEN titulo_receber.data_vencimento_original
            ELSE titulo_receber.data_vencimento END data_vencimento,
       titulo_receber.valor * CASE WHEN COALESCE(titulo_receber.codigo_indice, 1) <> 1
                                   THEN COALESCE(kaldo_fin.valor_indice(titulo_receber.codigo_indice,
                                                                        CAST(:data_base AS timestamp)), 1)
                                   ELSE 1 END valor,
       titulo_receber.mora_diaria,
       round(titulo_receber.valor * titulo_receber.desconto / 100, 2) valor_desconto, titulo_receber.data_desconto,
       empresa.cgc CNPJ, cliente.razao_social, empresa.razao_social nome_empresa,
       kaldo.formata_cnpj(cliente.cgc) cnpj_cliente,
       concat(cliente.endereco, ', ', cliente.numero, ' - ', cliente.bairro) endereco_bairro_cliente,
       concat('CEP: ', cliente.cep_cobranca, ' - ', cidade_cobranca.nome) cep_cidade_cliente,
       CASE WHEN cliente.endereco_cobranca IS NOT NULL THEN concat(cliente.endereco_cobranca, ', ', cliente.numero_cobranca)
            ELSE concat(cliente.endereco, ', ', cliente.numero) END endereco,
       CASE WHEN cliente.endereco_cobranca IS NOT NULL THEN cliente.bairro_cobranca ELSE cliente.bairro END bairro,
       CASE WHEN cliente.endereco_cobranca IS NOT NULL THEN cliente.cep_cobranca ELSE cliente.cep END cep,
       concat(cliente.razao_social, ', ', kaldo.formata_cnpj(cliente.cgc)) nome_cgc_cliente,
       concat(cliente.codigo_cliente, '/', pedido.codigo_representante) codigo_cliente_representante,
       cidade.uf, pedido.codigo_representante, cliente.codigo_cliente, cidade.nome cidade,
       especie_cobranca.valor_minimo valor_minimo_boleto, especie_cobranca.taxa_adicional,
       ' ' instrucao, ' ' observacao_especie,
       CASE WHEN cliente.utiliza_mora_diaria = 1 THEN cliente.percentual_mora_diaria
            ELSE especie_cobranca.percentual_mora_diaria END / 100 mora
  FROM kaldo_fin.relacionamento_titulo_receber relacionamento
  JOIN kaldo_fin.titulo_receber titulo_receber
    ON titulo_receber.sequencial_titulo_receber = relacionamento.sequencial_titulo_receber
  JOIN kaldo_mat.nota_saida nota_saida ON nota_saida.sequencial_pedido = relacionamento.sequencial_pedido
   AND (relacionamento.sequencial_nota_saida IS NULL OR relacionamento.sequencial_nota_saida = nota_saida.sequencial_nota_saida)
  JOIN kaldo_ven.pedido pedido ON pedido.sequencial_pedido = nota_saida.sequencial_pedido
  JOIN kaldo_fin.especie_cobranca especie_cobranca ON especie_cobranca.id_especie_cobranca = titulo_receber.id_especie_cobranca
   AND especie_cobranca.tipo = 'CO'
  JOIN kaldo_fin.cliente cliente ON cliente.codigo_cliente = titulo_receber.codigo_cliente
  LEFT JOIN kaldo_fis.empresa empresa ON empresa.codigo_empresa = nota_saida.codigo_empresa
  LEFT JOIN kaldo_fin.cidade cidade ON cidade.codigo_cidade = COALESCE(cliente.codigo_cidade_cobranca, cliente.codigo_cidade)
  LEFT JOIN kaldo_fin.cidade cidade_cobranca ON cidade_cobranca.codigo_cidade = cliente.codigo_cidade_cobranca
 WHERE titulo_receber.data_baixa IS NULL
   AND (CAST(:banco AS numeric) = 0 OR titulo_receber.codigo_banco = CAST(:banco AS numeric))
)";

// Creates the boleto query and the printer on first use; later calls return at once because the
// query exists. The two are created together, so the query stands for both in that test. The form
// owns them and frees them.
void CriaImpressaoFaixa(TF_Faturamento& f) {
    if (f.Q_Impressao_Boleto) return;
    f.Q_Impressao_Boleto = new TQuery(&f);
    f.Q_Impressao_Boleto->SetName(QStringLiteral("Q_Impressao_Boleto"));
    f.Q_Impressao_Boleto->SetDatabaseName(QStringLiteral("Data_Base"));
    f.Q_Impressao_Boleto->SQL().SetText(QString::fromUtf8(kSqlImpressaoBoleto));
    // The base text is kept because each print appends its own invoice filter and ordering to the
    // query and has to start again from the unfiltered statement.
    f.sql_impressao_boleto = f.Q_Impressao_Boleto->SQL().Text();
    f.RDprint = new TRDprint(&f);
    f.RDprint->SetName(QStringLiteral("RDprint"));
    // The page is 24 lines of 82 columns. At six lines per inch, 24 lines make a form four inches
    // high, so the line count and the line spacing must be changed together.
    f.RDprint->SetTamanhoQteLinhas(24);
    f.RDprint->SetTamanhoQteColunas(82);
    f.RDprint->SetTamanhoQteLPP(Seis);
    f.RDprint->SetFonteTamanhoPadrao(S12cpp);
    // Output goes straight to the LPT1 port, with the print manager and the preview switched off.
    f.RDprint->SetPortaComunicacao(QStringLiteral("LPT1"));
    f.RDprint->SetUsaGerenciadorImpr(false);
    f.RDprint->OpcoesPreview.Preview = false;
}

// One invoice of the range. The company travels with the key because the duplicata print decides
// by company whether the invoice also goes into list 0.
struct TNotaFaixa {
    long long chave = 0;
    double empresa = 0;
};

// The invoices of the range's load lists in situation G or I, by load list and invoice.
std::vector<TNotaFaixa> NotasDaFaixa(const TF_Faturamento::TFaixaImpressao& faixa) {
    auto q = std::make_unique<TQuery>();
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    // BETWEEN includes both ends: 100 to 102 takes lists 100, 101 and 102, and a range with the
    // same number twice takes that one list. An initial number above the final one finds nothing.
    // The ordering also fixes the order in which callers build their key lists.
    q->SQL().SetText(QStringLiteral(
        "SELECT DISTINCT N.SEQUENCIAL_ROMANEIO, N.SEQUENCIAL_NOTA_SAIDA, N.CODIGO_EMPRESA"
        "  FROM KALDO_MAT.NOTA_SAIDA N"
        "  JOIN KALDO_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = N.SEQUENCIAL_ROMANEIO"
        " WHERE N.SEQUENCIAL_ROMANEIO BETWEEN :sequencial_romaneio_inicial AND :sequencial_romaneio_final"
        "   AND N.SITUACAO IN ('G', 'I')"
        " ORDER BY N.SEQUENCIAL_ROMANEIO, N.SEQUENCIAL_NOTA_SAIDA"));
    q->ParamByName(QStringLiteral("sequencial_romaneio_inicial")).SetAsFloat(faixa.romaneioInicial);
    q->ParamByName(QStringLiteral("sequencial_romaneio_final")).SetAsFloat(faixa.romaneioFinal);
    q->Open();
    std::vector<TNotaFaixa> r;
    for (q->First(); !q->Eof(); q->Next())
        r.push_back({q->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))->AsInteger(),
                     q->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->AsFloat()});
    return r;
}

} // namespace

// Expects FaixaImpressao to be filled beforehand. An empty range aborts before any key list is
// cleared, so the lists and the state of the invoiced-notes screen change only when there is
// something to print.
void TF_Faturamento::b_imprime_duplicataClick(TObject*) {
    const std::vector<TNotaFaixa> notas = NotasDaFaixa(FaixaImpressao);
    if (notas.empty()) {
        MessageDlg(QStringLiteral("Não há duplicatas a serem impressas !"), mtInformation, mbOKOnly);
        Abort();
    }
    // The invoiced-notes screen may not exist. Each use of n is guarded, and without it the lists
    // are still filled and the layout runs through ExecutaImpressaoConfigurada.
    TF_Nota_Faturada* n = F_Nota_Faturada;
    // Both lists are cleared before the loop fills them, so that invoices of an earlier print do
    // not join this range.
    LimpaClausulaIn(1);
    LimpaClausulaIn(0);
    if (n) n->clausula_in.clear();
    QString lista;
    for (const TNotaFaixa& nota : notas) {
        // The comma goes in front of every key but the first: invoices 501 and 502 give "501,502",
        // with no trailing comma to break an IN list.
        if (!lista.isEmpty()) lista += u',';
        lista += QString::number(nota.chave);
        InsereClausulaIn(1, static_cast<double>(nota.chave));
        // The text-file members read key 0: filled as the invoiced-notes screen fills it.
        const QString ramo = RamoAtividadeEmpresa(nota.empresa);
        // List 1 receives every invoice, list 0 only those whose company's branch is FRIG or SOAP.
        // The branch is looked up for each invoice because one range can hold invoices of several
        // companies.
        if (ramo == QLatin1String("FRIG") || ramo == QLatin1String("SOAP"))
            InsereClausulaIn(0, static_cast<double>(nota.chave));
    }
    if (n) n->clausula_in = lista;
    // Must follow the loop: only then does list 1 hold all the invoices of the range.
    TitulosDasNotasNaChave2();
    if (n) n->VerificouCondEspeciais = false;
    try {
        const Variant nome = BuscaConfiguracao(QStringLiteral("imprime_duplicata"));
        // The export table of the invoiced-notes screen is preferred when it is there. The layout
        // receives the address of the global pointer, not the form itself, so that pointer may be
        // null when the layout is run by the fallback.
        if (n && n->Exportacoes) n->Exportacoes->Executa(nome, &F_Nota_Faturada);
        else ExecutaImpressaoConfigurada(nome, &F_Nota_Faturada);
    } catch (const ErroCarregandoDll&) {
        // Only a failure to load the print library becomes this message; other exceptions pass on
        // to the caller.
        MessageDlg(QStringLiteral("Não foi possível executar a impressão da(s) duplicata(s)!"), mtError, mbOKOnly);
    }
}

// Nothing to print is tested twice, with different messages: first when the range has no invoices,
// then when its invoices have no open "CO" title for the chosen bank. Both tests come before the
// print routine is looked up.
void TF_Faturamento::b_imprime_boletoClick(TObject*) {
    CriaImpressaoFaixa(*this);
    const std::vector<TNotaFaixa> notas = NotasDaFaixa(FaixaImpressao);
    if (notas.empty()) {
        MessageDlg(QStringLiteral("Não há boletos a serem impressos !"), mtInformation, mbOKOnly);
        Abort();
    }
    // Keys read from the database and written as numbers: nothing typed reaches the text.
    QStringList lista;
    for (const TNotaFaixa& nota : notas) lista << QString::number(nota.chave);
    Q_Impressao_Boleto->Close();
    // Restores the unfiltered statement. Without it a second print would add its "and" after the
    // previous "order by", and the SQL would no longer be valid.
    Q_Impressao_Boleto->SQL().SetText(sql_impressao_boleto);
    // The base text ends inside its WHERE clause, so the filter continues it with "and": invoices
    // 501 and 502 add "and nota_saida.sequencial_nota_saida in (501,502)". The list is never empty
    // here, because an empty range has already aborted. The ordering has to be added last.
    Q_Impressao_Boleto->SQL().Add(QStringLiteral("and nota_saida.sequencial_nota_saida in (") + lista.join(u',') +
                                  QStringLiteral(")"));
    Q_Impressao_Boleto->SQL().Add(QStringLiteral("order by titulo_receber.numero_titulo"));
    // Parameters are bound only once the text is complete, since changing the SQL text can rebuild
    // the parameter list.
    Q_Impressao_Boleto->ParamByName(QStringLiteral("numero_primeiro_boleto")).SetAsFloat(FaixaImpressao.primeiroBoleto);
    // Bank 0 switches the bank condition off and takes the titles of all banks; any other number
    // keeps only that bank's titles.
    Q_Impressao_Boleto->ParamByName(QStringLiteral("banco")).SetAsFloat(FaixaImpressao.banco);
    // A zero date means none was given and goes in as NULL. The date matters only to titles whose
    // index is not 1: a title of 100 whose index is worth 5 on that date prints as 500, while one
    // with index 1 or no index stays 100.
    if (FaixaImpressao.dataBase != 0)
        Q_Impressao_Boleto->ParamByName(QStringLiteral("data_base")).SetAsDateTime(FaixaImpressao.dataBase);
    else
        Q_Impressao_Boleto->ParamByName(QStringLiteral("data_base")).Clear();
    Q_Impressao_Boleto->Open();
    if (Q_Impressao_Boleto->IsEmpty()) {
        MessageDlg(QStringLiteral("Não há boletos a serem impressos para este banco!"), mtInformation, mbOKOnly);
        Abort();
    }
    try {
        // The freshly opened query stands on its first row, in title number order, and that row's
        // bank supplies the name of the print routine.
        const Variant rotina = BuscaValorCampo(QStringLiteral("KALDO_FIN.BANCO"), QStringLiteral("PROCEDURE_IMPRIME_BOLETO"),
                                               QStringLiteral("CODIGO_BANCO"),
                                               Q_Impressao_Boleto->FieldByName(QStringLiteral("codigo_banco"))->Value());
        // Same choice as for the duplicatas: the export table if the invoiced-notes screen has
        // one, otherwise the direct call. The routine gets the addresses of the query and printer
        // pointers, both already created by CriaImpressaoFaixa.
        const TTabelaExportacoes* tabela = F_Nota_Faturada ? F_Nota_Faturada->Exportacoes : nullptr;
        if (tabela) tabela->Executa(rotina, &Q_Impressao_Boleto, &RDprint);
        else ExecutaImpressaoConfigurada(rotina, &Q_Impressao_Boleto, &RDprint);
    } catch (const ErroCarregandoDll&) {
        Application->MessageBox(QStringLiteral("Não foi possível executar a impressão de boletos do banco"),
                                QStringLiteral("Erro na impressão"), MB_OK | MB_ICONWARNING);
    }
}

} // namespace kaldo

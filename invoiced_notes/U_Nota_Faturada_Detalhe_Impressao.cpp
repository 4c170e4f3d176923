/*
 * Shows the invoices of one load that have open collection titles and prints bank slips for the
 * ones selected in the grid. The constructor builds the controls and queries, FormCreate keeps the
 * base SQL texts, and FormShow chooses between laser and dot-matrix printing and proposes the next
 * slip number. On the dot-matrix path, b_imprimeClick checks the number, writes the selected notes
 * to a key list in the database, completes the SQL with a filter on that list and hands the closed
 * dataset to the routine configured for the bank. The remaining methods support the slips
 * themselves: they assign the bank's number to a title, warn when a number range is running out
 * and fill in placeholders in instruction texts. Q_Nota, the key list under key 0 and the saved
 * SQL texts are shared state, so the order create, show, print matters.
 */
#include "invoiced_notes/U_Nota_Faturada_Detalhe_Impressao.h"

#include "boleto/TgbTitulo.h"
#include "core/U_KALDO_Consultas.h"
#include "core/U_KALDO_SQL.h"
#include "edoc/U_CobreBemX.h"
#include "forms/base/C_Global_Form.h"
#include "forms/base/C_PesquisaGlobal.h"
#include "invoicing/screen/U_MensagemNossoNumero.h"
#include "library/TabelaExportacoes.h"
#include "platform/db/db.h"
#include "platform/print/RDprint.h"
#include "platform/sys/Formats.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/ExtEdits.h"
#include "platform/ui/ui.h"

#include <QRegularExpression>

namespace kaldo {

using namespace vcl;

// Not assigned by the constructor; the destructor only clears it.
TF_Nota_Faturada_Detalhe_Impressao* F_Nota_Faturada_Detalhe_Impressao = nullptr;

namespace {

// Shorthands for reading a field of the current row by name. Several methods further down have a
// parameter that is also called Texto, and inside those the parameter hides this helper.
QString Texto(TDataSet* q, const char* campo) { return q->FieldByName(QString::fromLatin1(campo))->AsString(); }
// A NULL field reads as 0, so for CODIGO_BANCO a missing bank and bank 0 look the same to the
// callers.
double Numero(TDataSet* q, const char* campo) { return q->FieldByName(QString::fromLatin1(campo))->AsFloat(); }

// The notes of the load list with open collection titles.
const char* const kSqlNota = R"(SELECT DISTINCT /*PRG# 4493*/ TITULO_RECEBER.CODIGO_BANCO, NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA,
       NOTA_SAIDA.NOTA_SAIDA, NOTA_SAIDA.VALOR_TOTAL, NOTA_SAIDA.DATA_EMISSAO,
       CLIENTE.CGC, CLIENTE.INSCRICAO_ESTADUAL, CLIENTE.RAZAO_SOCIAL,
       CASE WHEN CLIENTE.ENDERECO_COBRANCA IS NOT NULL THEN concat(CLIENTE.ENDERECO_COBRANCA, ', ', CLIENTE.NUMERO_COBRANCA)
            ELSE concat(CLIENTE.ENDERECO, ', ', CLIENTE.NUMERO) END ENDERECO,
       CASE WHEN CLIENTE.ENDERECO_COBRANCA IS NOT NULL THEN CLIENTE.CEP_COBRANCA END CEP,
       CIDADE.NOME DESCRICAO, CIDADE.UF,
       CASE TITULO_RECEBER.SITUACAO WHEN 'G' THEN 'Gerado' WHEN 'I' THEN 'Impresso' END SITUACAO,
       CASE WHEN CLIENTE.UTILIZA_MORA_DIARIA = 1 THEN CLIENTE.PERCENTUAL_MORA_DIARIA
            ELSE ESPECIE_COBRANCA.PERCENTUAL_MORA_DIARIA END / 100 MORA,
       (SELECT COUNT(*) FROM KALDO_VEN.PEDIDO P2
          JOIN KALDO_FIN.CLIENTE C2 ON C2.CODIGO_CLIENTE = P2.CODIGO_CLIENTE
          JOIN KALDO_FIN.REPRESENTANTE R2 ON R2.CODIGO_REPRESENTANTE = P2.CODIGO_REPRESENTANTE
          JOIN KALDO_FIN.TIPO_COMISSAO TC ON TC.ID_TIPO_COMISSAO = R2.ID_TIPO_COMISSAO
         WHERE P2.SEQUENCIAL_ROMANEIO = ROMANEIO.SEQUENCIAL_ROMANEIO
           AND R2.ID_ENTIDADE = C2.ID_ENTIDADE
           AND TC.COMPOSICAO = 'R') MARCHANT,
       ROMANEIO.DISTRIBUIR%1
  FROM KALDO_FIN.RELACIONAMENTO_TITULO_RECEBER RELACIONAMENTO
  JOIN KALDO_FIN.TITULO_RECEBER TITULO_RECEBER ON TITULO_RECEBER.SEQUENCIAL_TITULO_RECEBER = RELACIONAMENTO.SEQUENCIAL_TITULO_RECEBER
  JOIN KALDO_MAT.NOTA_SAIDA NOTA_SAIDA ON NOTA_SAIDA.SEQUENCIAL_PEDIDO = RELACIONAMENTO.SEQUENCIAL_PEDIDO
   AND (RELACIONAMENTO.SEQUENCIAL_NOTA_SAIDA IS NULL OR RELACIONAMENTO.SEQUENCIAL_NOTA_SAIDA = NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA)
  JOIN KALDO_VEN.PEDIDO PEDIDO ON PEDIDO.SEQUENCIAL_PEDIDO = NOTA_SAIDA.SEQUENCIAL_PEDIDO
  JOIN KALDO_FIN.ESPECIE_COBRANCA ESPECIE_COBRANCA ON ESPECIE_COBRANCA.ID_ESPECIE_COBRANCA = PEDIDO.ID_ESPECIE_COBRANCA
   AND ESPECIE_COBRANCA.TIPO = 'CO'
  JOIN KALDO_FIN.CLIENTE CLIENTE ON CLIENTE.CODIGO_CLIENTE = %2
  LEFT JOIN KALDO_FIN.CEP CEP ON CEP.CEP = COALESCE(CLIENTE.CEP_COBRANCA, CLIENTE.CEP)
  LEFT JOIN KALDO_FIN.CIDADE CIDADE ON CIDADE.CODIGO_CIDADE = COALESCE(CEP.CODIGO_CIDADE, CLIENTE.CODIGO_CIDADE_COBRANCA, CLIENTE.CODIGO_CIDADE)
  LEFT JOIN KALDO_FIN.INSTRUCAO_CLIENTE INSTRUCAO_CLIENTE ON INSTRUCAO_CLIENTE.CODIGO_CLIENTE = CLIENTE.CODIGO_CLIENTE
  JOIN KALDO_VEN.ROMANEIO ROMANEIO ON ROMANEIO.SEQUENCIAL_ROMANEIO = NOTA_SAIDA.SEQUENCIAL_ROMANEIO
 WHERE NOTA_SAIDA.SEQUENCIAL_ROMANEIO = :romaneio
   AND TITULO_RECEBER.DATA_BAIXA IS NULL
 ORDER BY NOTA_SAIDA.NOTA_SAIDA)";

// The boleto dataset of the dot-matrix routines; %1 the relation of title
// and note, %2 the collection kind's owner, %3 the representative's, %4 the
// first slip number's type. The note filter and the order are appended.
const char* const kSqlImpressaoBoleto = R"(SELECT /*PRG# 4493*/ CAST(:numero_primeiro_boleto AS %4) numero_primeiro_boleto,
       titulo_receber.sequencial_titulo_receber, titulo_receber.data_emissao, titulo_receber.numero_titulo,
       titulo_receber.numero_titulo_banco,
       CASE WHEN especie_cobranca.impressao_vencimento_fat = 'O' THEN titulo_receber.data_vencimento_original
            ELSE titulo_receber.data_vencimento END data_vencimento,
       titulo_receber.valor * CASE WHEN COALESCE(titulo_receber.codigo_indice, 1) <> 1
                                   THEN kaldo_fin.valor_indice(titulo_receber.codigo_indice, CAST(:data_base AS timestamp))
                                   ELSE 1 END valor,
       round(titulo_receber.valor * CASE WHEN COALESCE(titulo_receber.codigo_indice, 1) <> 1
                                         THEN kaldo_fin.valor_indice(titulo_receber.codigo_indice, CAST(:data_base AS timestamp))
                                         ELSE 1 END * titulo_receber.desconto / 100, 2) valor_desconto,
       titulo_receber.data_desconto, titulo_receber.mora_diaria,
       empresa.codigo_empresa, empresa.cgc CNPJ, empresa.razao_social nome_empresa,
       cliente.razao_social, kaldo.formata_cnpj(cliente.cgc) cnpj_cliente,
       concat(cliente.endereco, ', ', cliente.numero, ' - ', cliente.bairro) endereco_bairro_cliente,
       concat('CEP: ', cliente.cep_cobranca, ' - ', cidade_cobranca.nome) cep_cidade_cliente,
       CASE WHEN cliente.endereco_cobranca IS NOT NULL THEN concat(cliente.endereco_cobranca, ', ', cliente.numero_cobranca)
            ELSE concat(cliente.endereco, ', ', cliente.numero) END endereco,
       CASE WHEN cliente.endereco_cobranca IS NOT NULL THEN cliente.bairro_cobranca ELSE cliente.bairro END bairro,
       CASE WHEN cliente.endereco_cobranca IS NOT NULL THEN cliente.cep_cobranca ELSE cliente.cep END cep,
       concat(cliente.razao_social, ', ', kaldo.formata_cnpj(cliente.cgc)) nome_cgc_cliente,
       concat(cliente.codigo_cliente, '/', %3) codigo_cliente_representante,
       cidade.uf, %3 codigo_representante, cliente.codigo_cliente, cidade.nome cidade,
       especie_cobranca.valor_minimo valor_minimo_boleto, especie_cobranca.taxa_adicional,
       ' ' instrucao, ' ' observacao_especie,
       CASE WHEN cliente.utiliza_mora_diaria = 1 THEN cliente.percentual_mora_diaria
            ELSE especie_cobranca.percentual_mora_diaria END / 100 mora
  FROM kaldo_fin.relacionamento_titulo_receber relacionamento
  JOIN kaldo_fin.titulo_receber titulo_receber
    ON titulo_receber.sequencial_titulo_receber = relacionamento.sequencial_titulo_receber
  %1
  JOIN kaldo_fin.especie_cobranca especie_cobranca ON especie_cobranca.id_especie_cobranca = %2
   AND especie_cobranca.tipo = 'CO'
  JOIN kaldo_fin.cliente cliente ON cliente.codigo_cliente = titulo_receber.codigo_cliente
  JOIN kaldo_fis.empresa empresa ON empresa.codigo_empresa = titulo_receber.codigo_empresa
  LEFT JOIN kaldo_fin.cidade cidade ON cidade.codigo_cidade = COALESCE(cliente.codigo_cidade_cobranca, cliente.codigo_cidade)
  LEFT JOIN kaldo_fin.cidade cidade_cobranca ON cidade_cobranca.codigo_cidade = cliente.codigo_cidade_cobranca
 WHERE titulo_receber.data_baixa IS NULL
   AND (CAST(:banco AS numeric) = 0 OR especie_cobranca.codigo_banco = CAST(:banco AS numeric))
)";

// Reaches the note through the order. When the relation names no note, all notes of its order
// match; when it names one, only that one does. With notes 10 and 11 on an order, an empty
// relation gives both and a relation to 10 gives just 10. The order is an inner join because the
// collection kind and the representative are read from it.
const char* const kNotaPorPedido = R"(JOIN kaldo_mat.nota_saida nota_saida ON nota_saida.sequencial_pedido = relacionamento.sequencial_pedido
   AND (relacionamento.sequencial_nota_saida IS NULL OR relacionamento.sequencial_nota_saida = nota_saida.sequencial_nota_saida)
  JOIN kaldo_ven.pedido pedido ON pedido.sequencial_pedido = nota_saida.sequencial_pedido)";
// Reaches the note only through the relation's own note key, so a relation without one yields no
// row. The order is a left join, which keeps notes that have none; the collection kind and
// representative must then come from the title.
const char* const kNotaDireta = R"(JOIN kaldo_mat.nota_saida nota_saida ON nota_saida.sequencial_nota_saida = relacionamento.sequencial_nota_saida
  LEFT JOIN kaldo_ven.pedido pedido ON pedido.sequencial_pedido = nota_saida.sequencial_pedido)";

// The SQL literals are read as UTF-8; their %1 to %4 marks are still in place and are filled by
// the caller with arg().
QString Sql(const char* texto) { return QString::fromUtf8(texto); }

} // namespace

// Defined in _Laser: the laser datasets.
void CriaConsultasLaser(TF_Nota_Faturada_Detalhe_Impressao* f);

// The call order is binding. CriaConsultas attaches Q_Nota to DS_Nota, which CriaComponentes
// makes, and ValoresProjetoBoleto writes into gbBoleto. CriaConsultasLaser must have run before
// FormCreate, which reads the SQL of the laser queries.
TF_Nota_Faturada_Detalhe_Impressao::TF_Nota_Faturada_Detalhe_Impressao(TComponent* owner) : TFilter(owner) {
    SetName(QStringLiteral("F_Nota_Faturada_Detalhe_Impressao"));
    SetCaption(QStringLiteral("Detalhe Nota Faturada"));
    SetClientWidth(760);
    SetClientHeight(420);
    SetPosition(poScreenCenter);
    CriaComponentes();
    CriaConsultas();
    CriaConsultasLaser(this);
    gbBoleto = new TgbTitulo(this);
    gbBoleto->SetName(QStringLiteral("gbBoleto"));
    ValoresProjetoBoleto();
    OnCreate = Method(this, &TF_Nota_Faturada_Detalhe_Impressao::FormCreate);
    OnShow = Method(this, &TF_Nota_Faturada_Detalhe_Impressao::FormShow);
}

// Clears the global only when it points at this instance, so destroying a second form does not cut
// off the one still registered.
TF_Nota_Faturada_Detalhe_Impressao::~TF_Nota_Faturada_Detalhe_Impressao() {
    if (F_Nota_Faturada_Detalhe_Impressao == this) F_Nota_Faturada_Detalhe_Impressao = nullptr;
}

// Builds the controls in code, with the form as owner, and connects the events last, when the
// controls they belong to exist.
void TF_Nota_Faturada_Detalhe_Impressao::CriaComponentes() {
    // These two buttons are not made here but come from the base form. They are hidden and also
    // disabled because this screen brings its own exit and print buttons.
    for (TSpeedButton* b : {B_OK, B_Cancela}) {
        b->SetVisible(false);
        b->SetEnabled(false);
    }
    b_Sair = NovoBotaoToolBar(this, ToolBar1, QStringLiteral("b_Sair"), QStringLiteral("&Sair"), QString(), 67);
    b_imprime = NovoBotaoToolBar(this, ToolBar1, QStringLiteral("b_imprime"), QStringLiteral("&Imprimir"), QString(), 67);
    B_ImpressaoLaser = NovoBotaoToolBar(this, ToolBar1, QStringLiteral("B_ImpressaoLaser"),
                                        QStringLiteral("Impressão a &Laser"), QString(), 110);
    // Stays hidden until FormShow has read the company's laser setting.
    B_ImpressaoLaser->SetVisible(false);

    Panel1 = Make<TPanel>(this, this, QStringLiteral("Panel1"), {0, 0, 760, 28});
    Panel1->SetAlign(alTop);
    Panel1->SetCaption(QString());
    CheckBox1 = Make<TCheckBox>(this, Panel1, QStringLiteral("CheckBox1"), {8, 6, 130, 17});
    CheckBox1->SetCaption(QStringLiteral("Selecionar Todos"));

    Panel2 = Make<TPanel>(this, this, QStringLiteral("Panel2"), {0, 0, 760, 56});
    Panel2->SetAlign(alBottom);
    Panel2->SetCaption(QString());
    Label1 = Make<TLabel>(this, Panel2, QStringLiteral("Label1"), {8, 6, 40, 13});
    Label1->SetCaption(QStringLiteral("Banco"));
    CurrencyEdit1 = Make<TCurrencyEdit>(this, Panel2, QStringLiteral("CurrencyEdit1"), {8, 22, 60, 21});
    // Bank codes are whole numbers, and 0 stands for all banks, both in the caption beside the
    // field and in the SQL filter.
    CurrencyEdit1->SetDecimalPlaces(0);
    CurrencyEdit1->SetDisplayFormat(QStringLiteral("0"));
    b_banco = Make<TSpeedButton>(this, Panel2, QStringLiteral("b_banco"), {70, 21, 23, 23});
    b_banco->SetCaption(QStringLiteral("..."));
    b_banco->SetHint(QStringLiteral("Pesquisa Bancos"));
    b_banco->SetShowHint(true);
    Label5 = Make<TLabel>(this, Panel2, QStringLiteral("Label5"), {98, 26, 200, 13});
    Label5->SetCaption(QStringLiteral("<Todos>"));
    Label2 = Make<TLabel>(this, Panel2, QStringLiteral("Label2"), {310, 6, 80, 13});
    Label2->SetCaption(QStringLiteral("Nro. 1º Boleto"));
    boleto_1 = Make<TCurrencyEdit>(this, Panel2, QStringLiteral("boleto_1"), {310, 22, 120, 21});
    Label3 = Make<TLabel>(this, Panel2, QStringLiteral("Label3"), {440, 6, 140, 13});
    Label3->SetCaption(QStringLiteral("Confirme Nro. 1º Boleto"));
    // The number is typed twice on purpose; b_imprimeClick compares both fields before it prints.
    boleto_2 = Make<TCurrencyEdit>(this, Panel2, QStringLiteral("boleto_2"), {440, 22, 120, 21});
    for (TCurrencyEdit* e : {boleto_1, boleto_2}) e->SetDecimalPlaces(2);
    Label4 = Make<TLabel>(this, Panel2, QStringLiteral("Label4"), {580, 6, 60, 13});
    Label4->SetCaption(QStringLiteral("Data Base"));
    // Optional. The date goes to the slip query as the day on which indexed titles are converted;
    // left empty, the query receives NULL.
    AdrockDateTimeEdit1 = Make<TDateEdit>(this, Panel2, QStringLiteral("AdrockDateTimeEdit1"), {580, 22, 100, 21});

    DS_Nota = Make<TDataSource>(this, QStringLiteral("DS_Nota"));
    DBGrid1 = Make<TDBGrid>(this, this, QStringLiteral("DBGrid1"));
    DBGrid1->SetAlign(alClient);
    DBGrid1->SetDataSource(DS_Nota);
    // Multiple selection is essential, since the selected rows decide which notes are printed. The
    // selection stays visible while the focus is in the fields below the grid.
    DBGrid1->SetOptions(TDBGridOptions(kDefaultDBGridOptions) << dgMultiSelect << dgAlwaysShowSelection);
    auto coluna = [this](const char* campo, const QString& titulo, int largura) {
        TColumn* c = DBGrid1->Columns()->Add();
        c->SetFieldName(QString::fromLatin1(campo));
        c->Title()->SetCaption(titulo);
        c->SetWidth(largura);
    };
    coluna("CODIGO_BANCO", QStringLiteral("Banco"), 40);
    coluna("NOTA_SAIDA", QStringLiteral("Nota Fiscal"), 62);
    coluna("DATA_EMISSAO", QStringLiteral("Data Emissão"), 72);
    coluna("VALOR_TOTAL", QStringLiteral("Valor Total"), 80);
    coluna("CGC", QStringLiteral("CNPJ"), 120);
    coluna("RAZAO_SOCIAL", QStringLiteral("Razão Social"), 240);
    coluna("SITUACAO", QStringLiteral("Situação Título"), 90);

    // Page setup for the dot-matrix slip: 24 lines at six per inch make a form four inches long,
    // 82 columns wide. These values have to agree with the paper, because a different length would
    // shift the following slips further with each page. Preview is off, so output goes straight to
    // print.
    RDprint = Make<TRDprint>(this, QStringLiteral("RDprint"));
    RDprint->SetPortaComunicacao(QStringLiteral("LPT1"));
    RDprint->SetTamanhoQteLinhas(24);
    RDprint->SetTamanhoQteColunas(82);
    RDprint->SetTamanhoQteLPP(Seis);
    RDprint->SetCopias(1);
    RDprint->SetFonteTamanhoPadrao(S12cpp);
    RDprint->OpcoesPreview.Preview = false;
    RDprint->SetReduzParaCaber(true);
    RDprint->SetUsaGerenciadorImpr(true);

    b_Sair->OnClick = Method(this, &TF_Nota_Faturada_Detalhe_Impressao::b_SairClick);
    b_imprime->OnClick = Method(this, &TF_Nota_Faturada_Detalhe_Impressao::b_imprimeClick);
    B_ImpressaoLaser->OnClick = Method(this, &TF_Nota_Faturada_Detalhe_Impressao::B_ImpressaoLaserClick);
    CheckBox1->OnClick = Method(this, &TF_Nota_Faturada_Detalhe_Impressao::CheckBox1Click);
    CurrencyEdit1->OnExit = Method(this, &TF_Nota_Faturada_Detalhe_Impressao::CurrencyEdit1Exit);
    CurrencyEdit1->OnKeyDown = Method(this, &TF_Nota_Faturada_Detalhe_Impressao::CurrencyEdit1KeyDown);
    b_banco->OnClick = Method(this, &TF_Nota_Faturada_Detalhe_Impressao::b_bancoClick);
}

// Creates the queries closed, with their texts filled in. Pairs of queries share one SQL template
// and differ only in the fragments passed to arg(), so a change to a template affects both.
void TF_Nota_Faturada_Detalhe_Impressao::CriaConsultas() {
    // Makes a query owned by the form, names it and ties it to the Data_Base connection.
    auto q = [this](const char* nome, const QString& texto) {
        auto* c = Make<TQuery>(this, QString::fromLatin1(nome));
        c->SetDatabaseName(QStringLiteral("Data_Base"));
        c->SQL().SetText(texto);
        return c;
    };
    // The grid's query, with the client taken from the title and no extra column. DISTINCT folds
    // titles that agree in bank and status: a note with three such titles is one row, while a note
    // with titles at two banks is two rows. Its romaneio parameter has to be set before it is
    // opened.
    Q_Nota = q("Q_Nota", Sql(kSqlNota).arg(QString(), QStringLiteral("TITULO_RECEBER.CODIGO_CLIENTE")));
    // Runs after each opening, so the format is put back when b_imprimeClick closes and reopens
    // the query. The cast skips the step if the field is not numeric.
    Q_Nota->AfterOpen = [](TDataSet* d) {
        if (auto* f = dynamic_cast<TNumericField*>(d->FieldByName(QStringLiteral("VALOR_TOTAL"))))
            f->SetDisplayFormat(QStringLiteral("###,###,##0.00"));
    };
    DS_Nota->SetDataSet(Q_Nota);
    // Same template as Q_Nota, but the client comes from the note instead of the title, and the
    // order category is added as a last column.
    Q_NotaMarchant = q("Q_NotaMarchant", Sql(kSqlNota).arg(QStringLiteral(", NOTA_SAIDA.SEQUENCIAL_CATEGORIA_PEDIDO"),
                                                            QStringLiteral("NOTA_SAIDA.CODIGO_CLIENTE")));
    // Tells whether an index other than 1 is involved. The nota parameter switches between the
    // halves: 'F' looks at the price tables of the load's orders, 'A' at the titles of one note. A
    // row means yes and an empty result means no; there can be several rows. A NULL index on a
    // title does not count, as the comparison with NULL is not true.
    Q_Indice = q("Q_Indice", QStringLiteral(R"(SELECT /*PRG# 4493*/ 1 INDICE
  FROM KALDO_VEN.PEDIDO P
  JOIN KALDO_VEN.TABELA_PRECO TP ON TP.SEQUENCIAL_TABELA_PRECO = P.SEQUENCIAL_TABELA_PRECO
 WHERE CAST(:nota AS varchar) = 'F'
   AND P.SEQUENCIAL_ROMANEIO = CAST(:sequencial_romaneio AS numeric)
   AND TP.CODIGO_INDICE <> 1
UNION ALL
SELECT 1 INDICE
  FROM KALDO_FIN.RELACIONAMENTO_TITULO_RECEBER R
  JOIN KALDO_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER
 WHERE CAST(:nota AS varchar) = 'A'
   AND R.SEQUENCIAL_NOTA_SAIDA = CAST(:sequencial_nota_saida AS numeric)
   AND T.CODIGO_INDICE <> 1)"));
    // Finds the newest title whose bank number has 11 characters, newest by title key and not by
    // the number itself. MAX without grouping returns one row even when nothing matches, then
    // holding NULL, which is why FormShow tests the field as well.
    Q_SequenciaBoleto = q("Q_SequenciaBoleto", QStringLiteral(R"(SELECT /*PRG# 4493*/ MAX(SEQUENCIAL_TITULO_RECEBER) SEQUENCIAL_TITULO_RECEBER
  FROM KALDO_FIN.TITULO_RECEBER
 WHERE LENGTH(NUMERO_TITULO_BANCO) = 11)"));
    Q_Parametros = q("Q_Parametros", QStringLiteral(R"(SELECT /*PRG# 4493*/ VALOR_MINIMO_BOLETO, TAXA_ADICIONAL, DESCONTO_ABATIMENTO_BOLETO
  FROM KALDO_VEN.PARAMETROS
 WHERE CODIGO_EMPRESA = :codigo_empresa)"));
    // Slips for notes that belong to an order; the collection kind and representative are the
    // order's. The amount is converted first and the discount is a percentage of the result: a
    // title of 100 with an index value of 2.5 and a 10 percent discount gives valor 250 and
    // valor_desconto 25.00. Index 1 or NULL leaves the amount as it is. The WHERE clause is left
    // open at the end so that the note filter can be appended.
    Q_Impressao_Boleto =
        q("Q_Impressao_Boleto", Sql(kSqlImpressaoBoleto)
                                    .arg(Sql(kNotaPorPedido), QStringLiteral("pedido.id_especie_cobranca"),
                                         QStringLiteral("pedido.codigo_representante"), QStringLiteral("numeric")));
    // Same template for notes reached directly. Kind and representative come from the title, since
    // the order may be absent, and the first slip number is typed as text instead of numeric.
    // FormCreate takes this text when the F_Nota_Avulsa form exists.
    Q_Impressao_Boleto_Avulsa =
        q("Q_Impressao_Boleto_Avulsa",
          Sql(kSqlImpressaoBoleto)
              .arg(Sql(kNotaDireta), QStringLiteral("titulo_receber.id_especie_cobranca"),
                   QStringLiteral("titulo_receber.codigo_representante"), QStringLiteral("varchar")));
}

// Sets the starting values of the slip component once, from the constructor. Whatever prints
// through gbBoleto begins with these and overrides what differs for a title.
void TF_Nota_Faturada_Detalhe_Impressao::ValoresProjetoBoleto() {
    TgbTitulo& b = *gbBoleto;
    b.SetTipoOcorrencia(toRemessaRegistrar);
    b.SetLocalPagamento(QStringLiteral("PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO"));
    // The braced list needs elements of one type, so the first pointer is cast to the common
    // TgbPessoa type.
    for (TgbPessoa* p : {static_cast<TgbPessoa*>(&b.Cedente()), &b.Sacado(), &b.SacadoAvalista()}) {
        p->SetTipoInscricao(tiPessoaFisica);
        p->ContaBancaria().SetImprimirDigitoBoleto(0);
        p->ContaBancaria().SetNossoNumeroRegraPadrao(0);
    }
    b.SetAceiteDocumento(adNao);
    b.SetImprimeComprovanteEntrega(aNao);
    b.SetImprimeFichaRegistro(tNao);
    b.SetEspecieDocumento(edRecibo);
    b.SetEmissaoBoleto(ebClienteEmite);
    b.SetTipoIdentificadorBoleto(4);
    b.SetCobrancaRegistrada(1);
}

// ===================================================================== lifecycle

void TF_Nota_Faturada_Detalhe_Impressao::FormCreate(TObject*) {
    // Zero means that no company was chosen. A caller that wants a particular one has to set
    // Empresa after creation and before the form is shown, since this line would overwrite an
    // earlier value.
    Empresa = 0;
    const bool avulsa = Application->FindComponent(QStringLiteral("F_Nota_Avulsa")) != nullptr;
    // Saves the SQL before a print appends anything to it; b_imprimeClick starts from this copy
    // each time. The choice depends on whether F_Nota_Avulsa exists at this moment and is not
    // repeated later. With it, the saved text is that of the Avulsa query, although it will be run
    // through Q_Impressao_Boleto.
    sql_impressao_boleto = (avulsa ? Q_Impressao_Boleto_Avulsa : Q_Impressao_Boleto)->SQL().Text();
    sql_boleto_laser = Q_Impressao_Boleto_Laser->SQL().Text();
    sql_boleto_avulso = Q_Impressao_Boleto_Avulsa_Laser->SQL().Text();
}

// Valid only after FormShow has filled RamoAtividade; before that the answer is false. It switches
// on the limit of 11 digits for the slip number and switches off the building of clausula_in.
bool TF_Nota_Faturada_Detalhe_Impressao::Frigorifico() const {
    return RamoAtividade == QLatin1String("FRIG") || RamoAtividade == QLatin1String("SOAP");
}

// Reads the configuration and puts the screen in its starting state. The company is Empresa if
// set, otherwise the current one, and it decides both the laser setting and the line of business.
// Q_Nota is not opened here; if it is closed, no rows are selected and the bank starts at 0.
void TF_Nota_Faturada_Detalhe_Impressao::FormShow(TObject*) {
    // 1.
    {
        TQuery q;
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        q.SQL().SetText(QStringLiteral("SELECT /*PRG# 4493*/ CALCULO_FATURAMENTO FROM KALDO.CONFIG_KALDO"));
        q.Open();
        // Without a configuration row the method is an empty string, not an error.
        Metodo_Faturamento = q.IsEmpty() ? QString() : Texto(&q, "CALCULO_FATURAMENTO");
    }
    Calculo_Mora = VarToStr(BuscaConfiguracao(QStringLiteral("calculo_mora")));
    Calculo_Multa = VarToStr(BuscaConfiguracao(QStringLiteral("calculo_multa")));
    // 2.
    const Variant empresa = Empresa != 0 ? Variant(Empresa) : EmpresaAtual();
    double laser = 0;
    {
        TQuery q;
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        q.SQL().SetText(QStringLiteral(
            "SELECT /*PRG# 4493*/ IMPRIME_BOLETO_LASER FROM KALDO_FIN.PARAMETROS WHERE CODIGO_EMPRESA = :EMPRESA"));
        q.ParamByName(QStringLiteral("EMPRESA")).SetValue(empresa);
        q.Open();
        laser = q.IsEmpty() ? 0 : Numero(&q, "IMPRIME_BOLETO_LASER");
    }
    // The value 1 makes the two paths exclusive: the laser button appears and the dot-matrix
    // button is disabled. A company without a parameter row counts as 0 and gets dot-matrix
    // printing.
    B_ImpressaoLaser->SetVisible(laser == 1);
    b_imprime->SetEnabled(laser != 1);
    // 3.
    RamoAtividade = RamoAtividadeEmpresa(empresa.toDouble());
    // 4.
    CheckBox1Click(CheckBox1);
    // Has to follow the selection step, which leaves the cursor on the first row; the proposed
    // bank is therefore that of the first note.
    CurrencyEdit1->SetValue(Q_Nota->Active() && !Q_Nota->IsEmpty() ? Numero(Q_Nota, "CODIGO_BANCO") : 0);
    // 5.
    if (laser != 0) {
        // With laser printing no slip number is typed, so both fields are locked, greyed and set
        // to 0.
        for (TCurrencyEdit* e : {boleto_1, boleto_2}) {
            e->SetEnabled(false);
            e->SetColor(clMenu);
            e->SetValue(0);
        }
    } else {
        Q_SequenciaBoleto->Close();
        Q_SequenciaBoleto->Open();
        // Both tests are needed, because the MAX query returns a row with NULL when no title has a
        // number of the expected length. In that case the fields are left as they are and the user
        // types the first number.
        if (!Q_SequenciaBoleto->IsEmpty() && !Q_SequenciaBoleto->Fields()[0]->IsNull()) {
            const Variant numero = BuscaValorCampo(QStringLiteral("KALDO_FIN.TITULO_RECEBER"),
                                                   QStringLiteral("NUMERO_TITULO_BANCO"),
                                                   QStringLiteral("SEQUENCIAL_TITULO_RECEBER"),
                                                   Q_SequenciaBoleto->Fields()[0]->Value());
            bool ok = false;
            // Takes the number of the latest title and proposes the next: a stored 00000012344
            // becomes 12345, the leading zeros being lost in the conversion. If the stored text is
            // not a number, ok is false and nothing is proposed.
            const double proximo = VarToStr(numero).trimmed().toDouble(&ok) + 1;
            if (ok)
                for (TCurrencyEdit* e : {boleto_1, boleto_2}) {
                    // Both fields get the same proposal, so accepting it already satisfies the
                    // later comparison.
                    e->SetEnabled(true);
                    e->SetColor(clWindow);
                    e->SetValue(proximo);
                }
        }
    }
    // 6.
    SetActiveControl(CurrencyEdit1);
}

void TF_Nota_Faturada_Detalhe_Impressao::b_SairClick(TObject*) { Close(); }

// Walks through the grid's rows and marks each one as selected. FormShow calls it too, so the
// screen opens with the whole load selected and the user takes out what should not be printed.
void TF_Nota_Faturada_Detalhe_Impressao::CheckBox1Click(TObject*) {
    if (!Q_Nota->Active()) return;
    // Keeps the grid from redrawing at each step of the loop. The calls must stay paired, hence
    // the second EnableControls in the catch branch; otherwise the grid would stay frozen after an
    // error.
    Q_Nota->DisableControls();
    try {
        for (Q_Nota->First(); !Q_Nota->Eof(); Q_Nota->Next()) DBGrid1->SelectedRows()->SetCurrentRowSelected(true);
        Q_Nota->First();
    } catch (...) {
        Q_Nota->EnableControls();
        throw;
    }
    Q_Nota->EnableControls();
}

void TF_Nota_Faturada_Detalhe_Impressao::CurrencyEdit1Exit(TObject*) {
    const double codigo = CurrencyEdit1->Value();
    if (codigo != 0)
        Label5->SetCaption(VarToStr(BuscaValorCampo(QStringLiteral("KALDO_FIN.BANCO"), QStringLiteral("NOME"),
                                                    QStringLiteral("CODIGO_BANCO"), codigo)));
    else
        Label5->SetCaption(QStringLiteral("<Todos>"));
}

// F3 does the same as pressing the search button.
void TF_Nota_Faturada_Detalhe_Impressao::CurrencyEdit1KeyDown(TObject*, Word& Key, TShiftState) {
    if (Key == VK_F3) b_banco->Click();
}

// Lends its own SELECT to the shared search form and takes the chosen bank code from it. Does
// nothing more if that form does not exist.
void TF_Nota_Faturada_Detalhe_Impressao::b_bancoClick(TObject*) {
    SetActiveControl(CurrencyEdit1);
    if (!F_PesquisaGlobal) return;
    TQuery* q = F_PesquisaGlobal->Query;
    q->Close();
    q->SQL().Clear();
    q->SQL().Add(QStringLiteral("SELECT /*PRG# 4493*/ Codigo_Banco \"Código\", Nome \"Nome\""));
    q->SQL().Add(QStringLiteral(" FROM KALDO_FIN.Banco"));
    q->SQL().Add(QStringLiteral(" WHERE nome like :wordsearch ESCAPE '' "));
    F_PesquisaGlobal->ResultField = 1;
    F_PesquisaGlobal->WordSearch = true;
    const Variant v = F_PesquisaGlobal->Open();
    // Null means that nothing was chosen; the bank already in the field then stays.
    if (!VarIsNull(v)) {
        CurrencyEdit1->SetValue(v.toDouble());
        CurrencyEdit1Exit(CurrencyEdit1);
    }
}

// ============================================================== dot-matrix

QList<double> TF_Nota_Faturada_Detalhe_Impressao::JuntaNotasSelecionadas() {
    // Collects the selected notes in two places: the database key list under key 0, which the slip
    // query filters by, and clausula_in as comma-separated text. Both are emptied first so that
    // notes from an earlier print do not come along. Returns the distinct banks of the selected
    // rows in grid order, empty when nothing is selected.
    clausula_in.clear();
    LimpaClausulaIn(0);
    QList<double> bancos;
    Q_Nota->DisableControls();
    try {
        for (Q_Nota->First(); !Q_Nota->Eof(); Q_Nota->Next()) {
            if (!DBGrid1->SelectedRows()->CurrentRowSelected()) continue;
            const double nota = Numero(Q_Nota, "SEQUENCIAL_NOTA_SAIDA");
            // Every company's notes go through the key list, never pasted into the SQL.
            InsereClausulaIn(0, nota);
            // The comma is put in front from the second note on, giving for example 101,102,105.
            if (!Frigorifico()) clausula_in += (clausula_in.isEmpty() ? QString() : QStringLiteral(",")) + FloatToStr(nota);
            // A note without a bank adds 0 here and so counts as a bank of its own in the check
            // for different banks.
            const double b = Numero(Q_Nota, "CODIGO_BANCO");
            if (!bancos.contains(b)) bancos << b;
        }
    } catch (...) {
        Q_Nota->EnableControls();
        throw;
    }
    Q_Nota->EnableControls();
    return bancos;
}

// Prints the selected notes with the bank's own routine. The checks come first and end with Abort,
// which leaves the handler silently after the message, so neither the slip query nor the routine
// is touched by a refused print.
void TF_Nota_Faturada_Detalhe_Impressao::b_imprimeClick(TObject*) {
    // 1.
    clausula_in.clear();
    // Emptied even before the checks, so a refused print leaves no old selection under key 0.
    LimpaClausulaIn(0);
    // 2. - 4.
    if (boleto_1->Value() == 0) {
        MessageDlg(QStringLiteral("Digite o número do primeiro boleto!"), mtError, mbOKOnly);
        Abort();
    }
    if (boleto_1->Value() != boleto_2->Value()) {
        MessageDlg(QStringLiteral("Número do boleto não confere! Digite novamente!"), mtWarning, mbOKOnly);
        // Both fields are cleared, not just the second, because it is unknown which of them holds
        // the typing error.
        boleto_1->Clear();
        boleto_2->Clear();
        SetActiveControl(boleto_1);
        Abort();
    }
    // The mask pads to at least 11 digits, so short numbers pass and only longer ones fail: 12345
    // becomes 00000012345 with 11 characters, while 123456789012 keeps its 12 and is refused.
    if (Frigorifico() && FormatFloat(QStringLiteral("00000000000"), boleto_1->Value()).size() != 11) {
        MessageDlg(QStringLiteral("Número de Boleto inválido!"), mtError, mbOKOnly);
        Abort();
    }
    // 5. The routine is the typed bank's; with none, the selected notes' one bank.
    const QList<double> bancos = JuntaNotasSelecionadas();
    // The field banco selects the printing routine, while the query's banco parameter further down
    // takes the typed value. With 0 typed and all selected notes at bank 10, the routine is that
    // of bank 10 and the query runs without a bank filter.
    banco = CurrencyEdit1->Value();
    if (banco == 0) {
        // One routine handles the whole print, so mixed banks need a decision by the user. Once a
        // bank is typed, mixed selections are allowed and the query keeps only that bank's titles.
        if (bancos.size() > 1) {
            MessageDlg(QStringLiteral("As notas selecionadas são de bancos diferentes. Informe o banco."), mtWarning,
                       mbOKOnly);
            Abort();
        }
        if (!bancos.isEmpty()) banco = bancos.first();
    }
    // 6.
    Q_Impressao_Boleto->Close();
    // Starts again from the saved text. Without this, the filter and the ORDER BY would be
    // appended once more at each print and the second print would fail.
    Q_Impressao_Boleto->SQL().SetText(sql_impressao_boleto);
    // Continues the open WHERE clause of the template, so it has to begin with "and" and come
    // before the order line.
    Q_Impressao_Boleto->SQL().Add(QStringLiteral(
        "and nota_saida.sequencial_nota_saida in ( SELECT NUMERO FROM KALDO.CLAUSULA_IN WHERE CHAVE = 0) "));
    // The order by title number fixes the sequence of the slips, and with it which title follows
    // the first slip number.
    Q_Impressao_Boleto->SQL().Add(QStringLiteral(" order by titulo_receber.numero_titulo "));
    Q_Impressao_Boleto->ParamByName(QStringLiteral("numero_primeiro_boleto")).SetAsFloat(boleto_1->Value());
    Q_Impressao_Boleto->ParamByName(QStringLiteral("banco")).SetAsFloat(CurrencyEdit1->Value());
    if (AdrockDateTimeEdit1->Date() != 0)
        Q_Impressao_Boleto->ParamByName(QStringLiteral("data_base")).SetAsDateTime(AdrockDateTimeEdit1->Date());
    else
        Q_Impressao_Boleto->ParamByName(QStringLiteral("data_base")).Clear();
    // 7. - 8.
    try {
        // The routine's name is data in the bank table, so each bank can have its own.
        const Variant rotina = BuscaValorCampo(QStringLiteral("KALDO_FIN.BANCO"), QStringLiteral("PROCEDURE_IMPRIME_BOLETO"),
                                               QStringLiteral("CODIGO_BANCO"), banco);
        // The dataset is passed with SQL and parameters ready but not yet open. The routine
        // receives the addresses of the pointers, not the pointers, and so does the fallback used
        // when the Exportacoes object does not exist.
        if (Exportacoes) Exportacoes->Executa(rotina, &Q_Impressao_Boleto, &RDprint);
        else ExecutaImpressaoConfigurada(rotina, &Q_Impressao_Boleto, &RDprint);
    } catch (const ErroCarregandoDll&) {
        Application->MessageBox(QStringLiteral("Não foi possível executar a impressão de boletos do banco"),
                                QStringLiteral("Erro na impressão"), MB_OK | MB_ICONWARNING);
    }
    // 9.
    Q_Nota->Close();
    Q_Nota->Open();
}

// =========================================================== our number

QString TF_Nota_Faturada_Detalhe_Impressao::GeraNossoNumero() {
    // Works on the current row of the laser query, which must be open and positioned. The database
    // function is called for its effect on the title; its result is ignored and the new number is
    // read back from the title afterwards.
    TDatabase* base = Q_Impressao_Boleto_Laser->Database();
    const double titulo = Numero(Q_Impressao_Boleto_Laser, "SEQUENCIAL_TITULO_RECEBER");
    // Only a transaction opened here is committed or rolled back here.
    const bool propria = !base->InTransaction();
    // If the caller already has a transaction open, the number becomes part of it and is kept or
    // undone with the caller's work.
    if (propria) base->StartTransaction();
    try {
        TParams p;
        p.CreateParam(ftFloat, QStringLiteral("p_sequencial_titulo_receber"), ptInput).SetAsFloat(titulo);
        base->Execute(QStringLiteral("SELECT kaldo_fin_pkg_titulo_receber.geranossonumero(:p_sequencial_titulo_receber)"),
                      &p);
        if (propria) base->Commit();
    } catch (...) {
        // The second test covers a failed commit that has already ended the transaction. The error
        // is passed on, so the caller does not continue with a title that got no number.
        if (propria && base->InTransaction()) base->Rollback();
        throw;
    }
    return VarToStr(BuscaValorCampo(QStringLiteral("KALDO_FIN.TITULO_RECEBER"), QStringLiteral("NUMERO_TITULO_BANCO"),
                                    QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), titulo));
}

// Warns when the bank's number range is used up or close to it. The counter belongs to the bank
// for type 'B', also assumed when the type is NULL, and otherwise to the account; the limits and
// the warning settings are the account's in both cases.
void TF_Nota_Faturada_Detalhe_Impressao::AcabouFaixaNN(const Variant& CodigoBanco, const Variant& SeqContaCorrente) {
    try {
        TQuery q;
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        q.SQL().SetText(QStringLiteral(R"(SELECT /*PRG# 4493*/ COALESCE(B.TIPO_NUMERACAO_BOLETO, 'B') TIPO_NUMERACAO_BOLETO,
       CASE WHEN COALESCE(B.TIPO_NUMERACAO_BOLETO, 'B') = 'B' THEN COALESCE(B.NUMERO_BOLETO, 0)
            ELSE COALESCE(CC.NUMERO_BOLETO, 0) END NUMERO_BOLETO,
       B.NOME NOME_BANCO,
       concat(CC.NUMERO_CONTA, '-', CC.DIGITO, '(', CC.DESCRICAO, ')') NOME_CONTA,
       CC.NOSSO_NUMERO_INI, CC.NOSSO_NUMERO_FIM, CC.FLAG_MENSAGEM, CC.QUANTIDADE_RESTA_MSG
  FROM KALDO_FIN.BANCO B
  JOIN KALDO_FIN.AGENCIA AG ON AG.CODIGO_BANCO = B.CODIGO_BANCO
  JOIN KALDO_FIN.CONTA_CORRENTE CC ON CC.CODIGO_BANCO = AG.CODIGO_BANCO AND CC.CODIGO_AGENCIA = AG.CODIGO_AGENCIA
 WHERE B.CODIGO_BANCO = :CODIGO_BANCO
   AND CC.SEQUENCIAL_CONTA_CORRENTE = :SEQ_NUMERO_CONTA)"));
        q.ParamByName(QStringLiteral("CODIGO_BANCO")).SetAsFloat(VarIsNull(CodigoBanco) ? 0 : CodigoBanco.toDouble());
        q.ParamByName(QStringLiteral("SEQ_NUMERO_CONTA"))
            .SetAsFloat(VarIsNull(SeqContaCorrente) ? 0 : SeqContaCorrente.toDouble());
        q.Open();
        // An account without an upper limit has no range to watch, so there is no message.
        if (q.IsEmpty() || q.FieldByName(QStringLiteral("NOSSO_NUMERO_FIM"))->IsNull()) return;
        const double numero = Numero(&q, "NUMERO_BOLETO");
        const double fim = Numero(&q, "NOSSO_NUMERO_FIM");
        const bool porBanco = Texto(&q, "TIPO_NUMERACAO_BOLETO") == QLatin1String("B");
        const QString conta = QStringLiteral("da conta corrente ") + Texto(&q, "NOME_CONTA");
        // The counter holds the last number used, so the message shows the counter plus one as the
        // current number.
        const QString linhas = QStringLiteral("\rNosso-Número: \r Atual  -> ") + FloatToStr(numero + 1) +
                               QStringLiteral("\r Limite -> ") + FloatToStr(fim) +
                               QStringLiteral("\rEntre em contato com o Banco ") + Texto(&q, "NOME_BANCO") +
                               QStringLiteral(", para obter uma nova faixa.");
        // With a limit of 1000, this branch begins at a counter of 999, since the next number,
        // 1000, has reached the limit. If the account asks for a warning at 50 remaining, the
        // branch below covers the counters from 950 to 998. The used-up message does not depend on
        // the account's flag; the early warning does.
        if (fim <= numero + 1) {
            ExibeMensagemNossoNumero(QStringLiteral("A faixa de nosso-número ") +
                                         (porBanco ? QStringLiteral("acabou!") : conta + QStringLiteral(" acabou!")) +
                                         linhas,
                                     SeqContaCorrente);
        } else if (fim <= numero + Numero(&q, "QUANTIDADE_RESTA_MSG") && Numero(&q, "FLAG_MENSAGEM") == 1) {
            ExibeMensagemNossoNumero(QStringLiteral("A faixa de nosso-número atual ") +
                                         (porBanco ? QStringLiteral("está acabando!!")
                                                   : conta + QStringLiteral(" está acabando!!")) +
                                         linhas,
                                     SeqContaCorrente);
        }
    } catch (const std::exception&) {
        // The print goes on whatever happened here.
    }
}

// Shows the message as a modal window, so printing waits until the user closes it. The form is
// owned by the smart pointer and released on return, also when an exception passes through. Text
// and account are set before ShowModal because the window needs them while it is open.
void TF_Nota_Faturada_Detalhe_Impressao::ExibeMensagemNossoNumero(const QString& Texto, const Variant& SeqNumeroConta) {
    std::unique_ptr<TF_MensagemNossoNumero, TFormFree> f(CreateForm<TF_MensagemNossoNumero>(Application));
    F_MensagemNossoNumero = f.get();
    f->lblMensagem->SetCaption(Texto);
    f->SeqNumeroConta = SeqNumeroConta;
    f->ShowModal();
}

// ============================================================ placeholders

namespace {

// Runs a query whose one parameter is the title key and returns the first column of the first row.
// No row gives an empty text, whereas a database error is thrown. The callers rely on this
// difference: a missing value removes the placeholder, an error leaves it in the text.
QString UmValor(const QString& sql, double titulo) {
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(sql);
    q.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).SetAsFloat(titulo);
    q.Open();
    return q.IsEmpty() ? QString() : q.Fields()[0]->AsString();
}

// Every occurrence, again and again, left to right.
QString Troca(QString texto, const QString& marcador, const QString& valor) {
    // The search resumes behind the inserted value, so a value that itself contains the marker is
    // not expanded again and the loop ends. In "Nota <numero nota>" with value 123, the 13
    // characters at position 5 are replaced and the search goes on at 8. The marker must not be
    // empty, since an empty one would be found again without end.
    for (qsizetype i = texto.indexOf(marcador); i >= 0; i = texto.indexOf(marcador, i + valor.size()))
        texto.replace(i, marcador.size(), valor);
    return texto;
}

} // namespace

// Replaces the marker with the note number of the title. Only a relation that names the note
// directly counts; one that knows just the order gives no row and the marker disappears. If a
// title has several notes, the one with the lowest key is used.
QString TF_Nota_Faturada_Detalhe_Impressao::SubstituiNumeroNota(const QString& Texto, double SequencialTitulo) {
    try {
        const QString nota = UmValor(QStringLiteral(R"(SELECT /*PRG# 4493*/ N.NOTA_SAIDA
  FROM KALDO_FIN.RELACIONAMENTO_TITULO_RECEBER R
  JOIN KALDO_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_NOTA_SAIDA = R.SEQUENCIAL_NOTA_SAIDA
 WHERE R.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER
 ORDER BY N.SEQUENCIAL_NOTA_SAIDA
 LIMIT 1)"),
                                     SequencialTitulo);
        return Troca(Texto, QStringLiteral("<numero nota>"), nota);
    } catch (const std::exception&) {
        // A failed lookup returns the text unchanged, marker included, so that an instruction line
        // does not stop the slip.
        return Texto;
    }
}

// Works like SubstituiNumeroNota, but over the relation's order key; of several orders the one
// with the lowest key supplies the number.
QString TF_Nota_Faturada_Detalhe_Impressao::SubstituiNumeroPedido(const QString& Texto, double SequencialTitulo) {
    try {
        const QString pedido = UmValor(QStringLiteral(R"(SELECT /*PRG# 4493*/ P.NUMERO_PEDIDO
  FROM KALDO_FIN.RELACIONAMENTO_TITULO_RECEBER R
  JOIN KALDO_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = R.SEQUENCIAL_PEDIDO
 WHERE R.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER
 ORDER BY P.SEQUENCIAL_PEDIDO
 LIMIT 1)"),
                                       SequencialTitulo);
        return Troca(Texto, QStringLiteral("<numero pedido>"), pedido);
    } catch (const std::exception&) {
        return Texto;
    }
}

// Both codes are read before anything is replaced, so an error in either lookup leaves both
// markers standing instead of a half-filled text.
QString TF_Nota_Faturada_Detalhe_Impressao::SubstituiCodigoClienteAgente(const QString& Texto, double SequencialTitulo) {
    try {
        const QString cliente = UmValor(QStringLiteral("SELECT /*PRG# 4493*/ CODIGO_CLIENTE FROM KALDO_FIN.TITULO_RECEBER"
                                                       " WHERE SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER"),
                                        SequencialTitulo);
        const QString agente = UmValor(QStringLiteral("SELECT /*PRG# 4493*/ CODIGO_REPRESENTANTE FROM KALDO_FIN.TITULO_RECEBER"
                                                      " WHERE SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER"),
                                       SequencialTitulo);
        return Troca(Troca(Texto, QStringLiteral("<codigo cliente>"), cliente), QStringLiteral("<codigo agente>"), agente);
    } catch (const std::exception&) {
        return Texto;
    }
}

// Puts a whole phrase in place of the marker, not just the amount. For 0 or a negative value the
// marker is removed without a trace. The phrase brings its own leading space, so the template
// needs none before the marker. The amount gets thousands separators and two decimals.
QString TF_Nota_Faturada_Detalhe_Impressao::SubstituiValorAbatimento(const QString& Texto, double Valor) {
    const QString texto = Valor > 0 ? QStringLiteral(" Conceder Abatimento de R$") +
                                          FormatFloat(QStringLiteral(",0.00"), Valor) +
                                          QStringLiteral(" sobre o Valor do Título")
                                    : QString();
    return Troca(Texto, QStringLiteral("<valor abatimento>"), texto);
}

// This marker is written with an underscore, unlike the others, and must match the template
// exactly. The number is inserted without fixed decimals, so 2.5 has one decimal place, and a
// value of 0 is printed as 0 instead of removing the marker.
QString TF_Nota_Faturada_Detalhe_Impressao::SubstituiValorMulta(const QString& Texto, double Valor) {
    return Troca(Texto, QStringLiteral("<valor_multa>"), FloatToStr(Valor));
}

} // namespace kaldo

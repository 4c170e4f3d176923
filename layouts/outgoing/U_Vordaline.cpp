/*
 * Prints the notes of a comma list as one print job, a note taking as many forms as its rows need.
 * The run checks the list, opens the header query on the screen's Q_Imprime_Nota and walks its
 * rows. For the current note the item rows become ready-made print closures, these are split into
 * forms, and header, body and foot are printed form by form. A layout variant supplies two
 * callbacks, the customer's document and the product columns. Helpers read the current row of
 * Q_Imprime_Nota, so the cursor moves on after the note's last foot.
 */
#include "layouts/outgoing/U_Vordaline.h"

#include "core/Rotinas.h"
#include "core/U_KALDO_SQL.h"
#include "invoiced_notes/U_Nota_Faturada.h"
#include "layouts/outgoing/U_Leiaute_Nota_Saida.h"
#include "layouts/outgoing/U_Leiaute_Um_Trabalho.h"
#include "platform/db/db.h"
#include "platform/print/RDprint.h"
#include "platform/sys/Currency.h"
#include "platform/sys/Formats.h"
#include "platform/sys/Settings.h"

#include <QRegularExpression>

#include <memory>
#include <vector>

namespace kaldo {

using namespace vcl;
using namespace leiaute;

namespace {

// The header of the notes: the rural property's address and documents when
// the note names one, the customer's otherwise.
const char* const kCabecalho = R"(SELECT /*PRG#4492*/ NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA.NOTA_SAIDA, NOTA_SAIDA.SITUACAO,
       NOTA_SAIDA.SEQUENCIAL_PEDIDO, NOTA_SAIDA.DATA_EMISSAO, NOTA_SAIDA.DATA_SAIDA, NOTA_SAIDA.TOTAL_PRODUTOS,
       NOTA_SAIDA.VALOR_TOTAL, NOTA_SAIDA.OBSERVACOES, NOTA_SAIDA.FRETE, NOTA_SAIDA.QUANTIDADE_VOLUMES,
       NOTA_SAIDA.ESPECIE_VOLUMES, NOTA_SAIDA.VALOR_ICMS_FRETE, NOTA_SAIDA.PESO_BRUTO, NOTA_SAIDA.PESO_LIQUIDO,
       NOTA_SAIDA.SEQUENCIAL_ROMANEIO, NOTA_SAIDA.DESPESAS_ACESSORIAS, NOTA_SAIDA.VALOR_TOTAL_IPI,
       CASE WHEN NOTA_SAIDA.TIPO_FRETE = 'C' THEN '1' ELSE '2' END TIPO_FRETE,
       CLIENTE.CODIGO_CLIENTE, CLIENTE.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE, CLIENTE.NOME_CLIENTE,
       CASE WHEN PR.ID_PROPRIEDADE_RURAL IS NOT NULL THEN PR.ENDERECO
            ELSE concat(CLIENTE.ENDERECO, ' ', CLIENTE.NUMERO) END ENDERECO_CLIENTE,
       CASE WHEN PR.ID_PROPRIEDADE_RURAL IS NOT NULL THEN PR.BAIRRO ELSE CLIENTE.BAIRRO END BAIRRO_CLIENTE,
       CASE WHEN PR.ID_PROPRIEDADE_RURAL IS NOT NULL THEN PR.CIDADE ELSE CIDADE.NOME END CIDADE_CLIENTE,
       CASE WHEN CLIENTE.UF = 'EX' THEN NULL ELSE COALESCE(NULLIF(PR.CNPJ, ''), CLIENTE.CGC) END CGC_CLIENTE,
       CASE WHEN CLIENTE.UF = 'EX' THEN NULL
            ELSE COALESCE(NULLIF(PR.INSCRICAO_ESTADUAL, ''), CLIENTE.INSCRICAO_ESTADUAL) END INSCRICAO_ESTADUAL_CLIENTE,
       CASE WHEN CLIENTE.UF = 'EX' THEN NULL ELSE COALESCE(NULLIF(PR.FONE, ''), CLIENTE.FONE) END FONE_CLIENTE,
       CASE WHEN CLIENTE.UF = 'EX' THEN NULL ELSE COALESCE(NULLIF(PR.CEP, ''), CLIENTE.CEP) END CEP_CLIENTE,
       CASE WHEN CLIENTE.UF = 'EX' THEN NULL ELSE COALESCE(NULLIF(PR.UF, ''), CLIENTE.UF) END UF_CLIENTE,
       PR.CNPJ CNPJ_PR,
       CASE WHEN TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA IS NULL THEN 'O PROPRIO'
            ELSE TRANSPORTADORA.RAZAO_SOCIAL END RAZAO_SOCIAL_TRANSPORTADORA,
       TRANSPORTADORA.ENDERECO ENDERECO_TRANSPORTADORA, TRANSPORTADORA.CIDADE CIDADE_TRANSPORTADORA,
       TRANSPORTADORA.UF UF_TRANSPORTADORA, TRANSPORTADORA.CGC CGC_TRANSPORTADORA,
       TRANSPORTADORA.INSCRICAO_ESTADUAL INSCRICAO_ESTADUAL_TRANSP, ENTIDADE_TRANSPORTADORA.NOME NOME_ENTIDADE_TRANSP,
       ROMANEIO.PLACA_VEICULO, ROMANEIO.TIPO_TRANSPORTE, NOTA_SAIDA.CODIGO_EMPRESA, PEDIDO.NUMERO_PEDIDO,
       PEDIDO.PEDIDO_CLIENTE "PEDIDO_cliente", PEDIDO.OBSERVACAO_NOTA,
       concat(REPRESENTANTE.CODIGO_REPRESENTANTE, '-', REPRESENTANTE.NOME_FANTASIA) REPRESENTANTE_FANTASIA,
       CONDICAO_PAGAMENTO.PRAZO_PAGAMENTO, PARCELAS.DIAS, LOCAL_ENTREGA.DESCRICAO LOCAL_ENTREGA,
       ESPECIE_COBRANCA.TIPO TIPO_COBRANCA, CATEGORIA_PEDIDO.DESCRICAO DESCRICAO_CATEGORIA,
       TIPO_CLIENTE.SEQUENCIAL_TIPO_CLIENTE, CONFIG_KALDO.IMPRESSAO_VENCIMENTO_FAT,
       SUBSTR(KALDO_VEN.CODIGO_NATUREZA(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA), 1, 20) CODIGO_NATUREZA_OPERACAO,
       SUBSTR(KALDO_VEN.DESCRICAO_NATUREZA(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA), 1, 60) DESCRICAO_NATUREZA_OPERACAO,
       KALDO_FIS.BASE_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) BASE_ICMS,
       KALDO_FIS.VALOR_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) IMPOSTO_ICMS,
       KALDO_FIS.BASE_ICMS_SUBSTITUICAO(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) BASE_ICMS_SUBSTITUICAO,
       KALDO_FIS.VALOR_ICMS_SUBSTITUICAO(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) IMPOSTO_ICMS_SUBSTITUICAO
  FROM KALDO_MAT.NOTA_SAIDA NOTA_SAIDA
  JOIN KALDO_VEN.PEDIDO PEDIDO ON PEDIDO.SEQUENCIAL_PEDIDO = NOTA_SAIDA.SEQUENCIAL_PEDIDO
  LEFT JOIN KALDO_VEN.TRANSPORTADORA TRANSPORTADORA
         ON TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA = NOTA_SAIDA.SEQUENCIAL_TRANSPORTADORA
  LEFT JOIN KALDO_VEN.ENTIDADE ENTIDADE_TRANSPORTADORA ON ENTIDADE_TRANSPORTADORA.ID_ENTIDADE = TRANSPORTADORA.ID_ENTIDADE
  JOIN KALDO_VEN.ROMANEIO ROMANEIO ON ROMANEIO.SEQUENCIAL_ROMANEIO = NOTA_SAIDA.SEQUENCIAL_ROMANEIO
  JOIN KALDO_FIN.CLIENTE CLIENTE ON CLIENTE.CODIGO_CLIENTE = NOTA_SAIDA.CODIGO_CLIENTE
  JOIN KALDO_VEN.ENTIDADE ENTIDADE ON ENTIDADE.ID_ENTIDADE = CLIENTE.ID_ENTIDADE
  LEFT JOIN KALDO_FIN.CIDADE CIDADE ON CIDADE.CODIGO_CIDADE = CLIENTE.CODIGO_CIDADE
  JOIN KALDO_FIN.REPRESENTANTE REPRESENTANTE ON REPRESENTANTE.CODIGO_REPRESENTANTE = PEDIDO.CODIGO_REPRESENTANTE
  LEFT JOIN KALDO_VEN.CONDICAO_PAGAMENTO CONDICAO_PAGAMENTO
         ON CONDICAO_PAGAMENTO.SEQUENCIAL_CONDICAO_PAGAMENTO = PEDIDO.SEQUENCIAL_CONDICAO_PAGAMENTO
  LEFT JOIN LATERAL (SELECT SUM(ICP.QUANTIDADE_DIAS) DIAS FROM KALDO_VEN.PARCELA_CONDICAO ICP
                      WHERE ICP.SEQUENCIAL_CONDICAO_PAGAMENTO = PEDIDO.SEQUENCIAL_CONDICAO_PAGAMENTO) PARCELAS ON TRUE
  LEFT JOIN KALDO_FIN.LOCAL_ENTREGA LOCAL_ENTREGA
         ON LOCAL_ENTREGA.SEQUENCIAL_LOCAL_ENTREGA = PEDIDO.SEQUENCIAL_LOCAL_ENTREGA
  JOIN KALDO_FIN.ESPECIE_COBRANCA ESPECIE_COBRANCA ON ESPECIE_COBRANCA.ID_ESPECIE_COBRANCA = PEDIDO.ID_ESPECIE_COBRANCA
  JOIN KALDO_VEN.CATEGORIA_PEDIDO CATEGORIA_PEDIDO
    ON CATEGORIA_PEDIDO.SEQUENCIAL_CATEGORIA_PEDIDO = NOTA_SAIDA.SEQUENCIAL_CATEGORIA_PEDIDO
  LEFT JOIN KALDO_FIN.TIPO_CLIENTE TIPO_CLIENTE ON TIPO_CLIENTE.SEQUENCIAL_TIPO_CLIENTE = CLIENTE.SEQUENCIAL_TIPO_CLIENTE
  LEFT JOIN KALDO_COOP.PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = NOTA_SAIDA.ID_PROPRIEDADE_RURAL
 CROSS JOIN (SELECT * FROM KALDO.CONFIG_KALDO LIMIT 1) CONFIG_KALDO
 WHERE 1 = 1)";

// Comes back closed: the caller binds the parameters and then opens it. The unique_ptr frees the
// query when the caller's scope ends, on a throw as well.
std::unique_ptr<TQuery> Consulta(const QString& texto) {
    auto q = std::make_unique<TQuery>();
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    q->SQL().SetText(texto);
    return q;
}

void Cabecalho(TDataSet* nota, TRDprint& rd, const QString& numero, const QString& documento) {
    rd.Imp(3, 104, QStringLiteral("X"));
    rd.Imp(3, 130, numero);
    rd.Imp(8, 24, Txt(nota, "DESCRICAO_NATUREZA_OPERACAO").left(25));
    rd.Imp(8, 50, Txt(nota, "CODIGO_NATUREZA_OPERACAO"));
    rd.Imp(11, 24, Txt(nota, "CODIGO_CLIENTE") + QStringLiteral("- ") + Txt(nota, "RAZAO_SOCIAL_CLIENTE"));
    rd.Imp(11, 101, documento);
    rd.Imp(11, 126, Data(nota, "DATA_EMISSAO"));
    rd.Imp(13, 24, Txt(nota, "ENDERECO_CLIENTE"));
    rd.Imp(13, 81, Txt(nota, "BAIRRO_CLIENTE"));
    rd.Imp(13, 109, Txt(nota, "CEP_CLIENTE"));
    const QString saida = Txt(nota, "DATA_SAIDA");
    rd.Imp(13, 126, saida.left(10));
    rd.Imp(15, 24, Txt(nota, "CIDADE_CLIENTE"));
    rd.Imp(15, 75, Txt(nota, "FONE_CLIENTE"));
    rd.Imp(15, 92, Txt(nota, "UF_CLIENTE"));
    rd.Imp(15, 102, Txt(nota, "INSCRICAO_ESTADUAL_CLIENTE"));
    rd.Imp(15, 126, saida.mid(10, 20));
}

// The lines of the foot both kinds of page share.
void PeComum(TDataSet* nota, TRDprint& rd, const QString& numero) {
    const QString pedidoCliente = Txt(nota, "PEDIDO_cliente");
    if (pedidoCliente != QLatin1String("S/N") && pedidoCliente != QLatin1String("-"))
        rd.Imp(51, 55, QStringLiteral("Ref. Pedido Nº ") + pedidoCliente);
    rd.Imp(53, 78, PostoFiscalVordaline());
    rd.Imp(59, 78, Txt(nota, "Representante_Fantasia"));
    rd.Imp(64, 124, numero);
}

// Foot of a form that is not the note's last: amounts and carrier data are starred out, since they
// belong to the whole note and UltimoPe prints them once. The order number and the lines of
// PeComum are still real.
void PeContinuado(TDataSet* nota, TRDprint& rd, const QString& numero) {
    struct A {
        int linha, coluna;
        const char* texto;
    };
    static const A campos[] = {
        {41, 24, "******"}, {41, 52, "******"}, {41, 72, "******"}, {41, 94, "******"}, {41, 115, "******"},
        {43, 24, "******"}, {43, 52, "******"}, {43, 94, "******"}, {43, 115, "******"},
        {46, 24, "****************"}, {46, 95, "*******"}, {46, 114, "********"},
        {48, 24, "****************"}, {48, 81, "*******"}, {48, 114, "*********"},
        {50, 30, "***"}, {50, 46, "*****"}, {50, 64, "DIVERSAS"}, {50, 102, "*******"}, {50, 119, "*******"},
    };
    for (const A& a : campos) rd.Imp(a.linha, a.coluna, QString::fromUtf8(a.texto));
    rd.Imp(50, 83, Txt(nota, "Numero_Pedido"));
    PeComum(nota, rd, numero);
}

void UltimoPe(TDataSet* nota, TRDprint& rd, const QString& numero, int linhaCorpo) {
    if (!nota->FieldByName(QStringLiteral("Observacao_Nota"))->IsNull())
        rd.Imp(linhaCorpo + 1, 24, JuntaLinhas(Txt(nota, "Observacao_Nota")));
    if (!nota->FieldByName(QStringLiteral("OBSERVACOES"))->IsNull()) rd.Imp(39, 45, Txt(nota, "OBSERVACOES"));
    const char* m = "###,###,##0.00";
    // The foot's amounts without their padding: the total's would wipe out the
    // substitution tax that ends in its columns.
    ImpSemBrancos(rd, 41, 24, Direita(Num(nota, "base_icms"), m, 15));
    ImpSemBrancos(rd, 41, 41, Direita(Num(nota, "imposto_icms"), m, 15));
    ImpSemBrancos(rd, 41, 72, Direita(Num(nota, "base_icms_substituicao"), m, 15));
    ImpSemBrancos(rd, 41, 94, Direita(Num(nota, "imposto_icms_substituicao"), m, 15));
    // The tax before it fills columns 94 to 108 and this field 105 to 125, sharing 105 to 108. A
    // total of eight characters starts at column 118, so without its blanks the tax keeps its last
    // digits.
    ImpSemBrancos(rd, 41, 105, Direita(Num(nota, "total_produtos"), m, 21));
    ImpSemBrancos(rd, 43, 24, Direita(Num(nota, "frete"), m, 15));
    rd.Imp(43, 52, QStringLiteral("0,00"));
    rd.Imp(43, 94, QStringLiteral("0,00"));
    ImpSemBrancos(rd, 43, 105, Direita(Num(nota, "valor_total"), m, 21));
    const bool propria = Txt(nota, "tipo_transporte") == QLatin1String("PR");
    if (propria) rd.Imp(44, 65, QStringLiteral("CARGA PROPRIA"));
    rd.Imp(46, 24, Txt(nota, "razao_social_transportadora"));
    if (!propria) rd.Imp(46, 91, Txt(nota, "tipo_frete"));
    rd.Imp(46, 95, Txt(nota, "placa_veiculo"));
    rd.Imp(46, 109, Txt(nota, "uf_transportadora"));
    rd.Imp(46, 114, Txt(nota, "cgc_transportadora"));
    rd.Imp(48, 24, Txt(nota, "endereco_transportadora"));
    rd.Imp(48, 81, Txt(nota, "cidade_transportadora"));
    rd.Imp(48, 114, Txt(nota, "inscricao_estadual_transp"));
    rd.Imp(50, 30, Txt(nota, "quantidade_volumes"));
    rd.Imp(50, 46, Txt(nota, "especie_volumes"));
    rd.Imp(50, 64, QStringLiteral("DIVERSAS"));
    rd.Imp(50, 83, Txt(nota, "Numero_Pedido"));
    ImpSemBrancos(rd, 50, 102, Direita(Num(nota, "Peso_Bruto"), "#,##0.000", 9));
    ImpSemBrancos(rd, 50, 119, Direita(Num(nota, "Peso_Liquido"), "#,##0.000", 9));
    const double icmsFrete = Num(nota, "valor_icms_frete");
    if (icmsFrete != 0) {
        rd.Imp(58, 24, QStringLiteral("ICMS do Frete R$ ") + Moeda(icmsFrete) + QStringLiteral(" , a ser recolhido em conta"));
        rd.Imp(59, 24, QStringLiteral(" grafica."));
    }
    PeComum(nota, rd, numero);
}

// The first title of the note's order by due date, for the first page.
QString LinhaTitulo(TDataSet* nota, const QString& numero) {
    // The CASE picks the original due date when the configuration holds O and the current one
    // otherwise. ORDER BY 3 sorts by that picked date through its place in the select list, so a
    // column put before it would change which title comes first.
    auto t = Consulta(QStringLiteral(
        "SELECT /*PRG#4492*/ T.SEQUENCIAL_TITULO_RECEBER, T.NUMERO_TITULO,\n"
        "       CASE WHEN (SELECT IMPRESSAO_VENCIMENTO_FAT FROM KALDO.CONFIG_KALDO LIMIT 1) = 'O'\n"
        "            THEN T.DATA_VENCIMENTO_ORIGINAL ELSE T.DATA_VENCIMENTO END DATA_VENCIMENTO,\n"
        "       T.VALOR, R.SEQUENCIAL_NOTA_SAIDA\n"
        "  FROM KALDO_FIN.TITULO_RECEBER T, KALDO_FIN.RELACIONAMENTO_TITULO_RECEBER R\n"
        " WHERE R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER\n"
        "   AND R.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO\n"
        " ORDER BY 3"));
    t->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsFloat(Num(nota, "SEQUENCIAL_PEDIDO"));
    t->Open();
    if (t->IsEmpty()) return {};
    const QString titulo = Txt(t.get(), "NUMERO_TITULO");
    // Only the part after the first hyphen of the title number is kept and joined to the note's
    // number: note 1234567 with title 998-2 gives 1234567-2. A title without a hyphen is joined
    // whole.
    const qsizetype hifen = titulo.indexOf(u'-');
    return QStringLiteral("Titulo : ") + numero + u'-' + (hifen < 0 ? titulo : titulo.mid(hifen + 1)) +
           QStringLiteral("  VENC : ") + Txt(t.get(), "Data_Vencimento") + QStringLiteral(" Valor : ") +
           Txt(t.get(), "Valor");
}

// Reads the items of the current note into printable rows, in the query's order. Nothing is
// printed yet: FolhasVordaline first has to know each row's units and the running total after it,
// and the closures run later against the line the form gives them.
std::vector<TLinhaVordaline> LinhasCorpo(TF_Nota_Faturada& f, const TVariacaoVordaline& variacao) {
    TQuery* item = f.Q_Item_Nota_Vordaline;
    // Closed first, so that the new key takes effect on the next Open and the rows of the note
    // before are not reread.
    item->Close();
    item->ParamByName(QStringLiteral("SEQ_NOTA")).SetAsFloat(Num(f.Q_Imprime_Nota, "SEQUENCIAL_NOTA_SAIDA"));
    item->Open();
    std::vector<TLinhaVordaline> linhas;
    Currency total;
    for (item->First(); !item->Eof(); item->Next()) {
        TLinhaVordaline l;
        if (Num(item, "Id_Item_Saida_Produto") != 0) {
            // The row's texts now: the query moves on before the pages are printed.
            const std::vector<std::pair<int, QString>> campos = variacao.produto(item);
            l.imprime = [campos](TRDprint& rd, int linha) {
                // Right-aligned texts go without their padding: it would wipe out the
                // neighbour's end where the columns share places (unit and weight, weight
                // and unit value, IPI rate and value).
                for (const auto& c : campos) ImpSemBrancos(rd, linha, c.first, c.second);
            };
            // Product rows alone raise the total. The rows of the other two branches store it
            // unchanged, so a form that ends on a remark still carries the sum of the products
            // above it.
            total += Currency(Num(item, "VALOR_TOTAL_PRODUTO"));
        } else if (item->FieldByName(QStringLiteral("Observacao"))->IsNull()) {
            const QString nome = Txt(item, "NOME_PRODUTO").left(35);
            const QString valor = Direita(Num(item, "VALOR_TOTAL_PRODUTO"), "###,###,##0.00", 11);
            // Counts two units though it prints one line, so ten such rows fill a form of 20
            // units.
            l.unidades = 2;
            l.imprime = [nome, valor](TRDprint& rd, int linha) {
                rd.Imp(linha, 33, nome);
                ImpSemBrancos(rd, linha, 101, valor);
            };
        } else {
            const QString texto = JuntaLinhas(Txt(item, "Observacao"));
            l.unidades = 2;
            l.linhas = 2;
            l.imprime = [texto](TRDprint& rd, int linha) { rd.Imp(linha, 24, texto); };
        }
        l.totalDepois = total;
        linhas.push_back(std::move(l));
    }
    return linhas;
}

} // namespace

namespace leiaute {

// Blank input gives an empty list, which ImprimeVordaline turns into an error. Blanks around a key
// are dropped, so "12, 34" gives 12 and 34, but an empty part is refused: "12,,34" and "12," both
// raise. The limit of 18 digits keeps a key within a 64-bit integer.
QStringList NotasDaLista(const QString& clausulaIn) {
    QStringList notas;
    if (clausulaIn.trimmed().isEmpty()) return notas;
    static const QRegularExpression inteiro(QStringLiteral("^[0-9]{1,18}$"));
    for (const QString& parte : clausulaIn.split(u',')) {
        const QString n = parte.trimmed();
        if (!inteiro.match(n).hasMatch())
            throw Exception(QStringLiteral("Lista de notas inválida para a impressão: \"%1\"").arg(n));
        notas << n;
    }
    return notas;
}

// The cast drops a fraction and short numbers get no leading zeros: 1234567 becomes 234567, 42
// stays 42.
QString NumeroVordaline(double numero) {
    const QString texto = QString::number(static_cast<long long>(numero));
    return texto.size() > 6 ? texto.right(6) : texto;
}

QString PostoFiscalVordaline() { return ReadSetting(kChaveLeiautes, QStringLiteral("VordalinePostoFiscal")); }

QString CodigoPostoFiscalVordaline() {
    return QStringLiteral("CODIGO DO POSTO FISCAL: ") +
           ReadSetting(kChaveLeiautes, QStringLiteral("VordalineCodigoPostoFiscal"));
}

// With the defaults, 45 one-unit rows with values give forms of 20, 19 and 6 rows: the
// brought-forward line takes a place on the second and third. A row is never split: after 19 units
// a two-unit row still goes on the form and closes it at 21. An empty list gives one form with no
// rows, so the note still gets its header and foot.
std::vector<TFolhaVordaline> FolhasVordaline(const std::vector<TLinhaVordaline>& linhas, int capacidade,
                                             int quebrasAposUltima) {
    std::vector<TFolhaVordaline> folhas;
    TFolhaVordaline p;
    bool pendente = false;
    int w = 0, usadas = 0, quebras = 0;
    for (size_t i = 0; i < linhas.size(); ++i) {
        // `pendente` is set by a break, so i is at least 1 here and linhas[i - 1] exists. For the
        // first row of a form that is the last row of the form before. While the total is still 0
        // the line stays pending, past a further break if need be; once w is 1 it stays so for the
        // rest of the note.
        if (pendente && linhas[i - 1].totalDepois != Currency()) {
            p.transporte = i - p.primeira;
            p.trazido = linhas[i - 1].totalDepois;
            pendente = false;
            w = 1;
        }
        usadas += linhas[i].unidades;
        if (usadas < capacidade - w) continue;
        // A last row that fills the form does not open an empty one: exactly 20 one-unit rows stay
        // on a single form with quebrasAposUltima at 0. With 1 the break is made and a second form
        // follows with quantas 0.
        if (i + 1 == linhas.size() && quebras >= quebrasAposUltima) break;
        p.quantas = i + 1 - p.primeira;
        folhas.push_back(p);
        p = TFolhaVordaline{};
        p.primeira = i + 1;
        pendente = true;
        usadas = 0;
        ++quebras;
    }
    p.quantas = linhas.size() - p.primeira;
    folhas.push_back(p);
    return folhas;
}

// Printed at column c, a text that fits ends at c + largura - 1: width 10 at column 107 ends at
// 116, which is how amounts of differing length line up.
QString Direita(double valor, const char* mascara, int largura) {
    return AlinhaDireita(FormatFloat(QString::fromLatin1(mascara), valor), largura);
}

// A null rate is formatted as 0 by the caller's mask, such as "###%", whose # places leave a zero
// out, while a stored rate of 0 shows its digit through "0%". This keeps a missing rate apart from
// a zero one on paper.
QString Aliquota(TDataSet* ds, const char* campo, const QString& nulo, int largura) {
    TField* f = ds->FieldByName(QString::fromLatin1(campo));
    return AlinhaDireita(FormatFloat(f->IsNull() ? nulo : QStringLiteral("0%"), f->IsNull() ? 0 : f->AsFloat()), largura);
}

void ImprimeVordaline(TF_Nota_Faturada& f, const TVariacaoVordaline& variacao) {
    // The list is checked and bound as one array: no text of it reaches the statement.
    const QStringList notas = NotasDaLista(f.clausula_in);
    // No note to select is an error of the run, before the job opens.
    if (notas.isEmpty())
        throw Exception(QStringLiteral("Lista de notas inválida para a impressão: \"%1\"").arg(f.clausula_in.trimmed()));
    TQuery* nota = f.Q_Imprime_Nota;
    nota->Close();
    nota->SQL().Clear();
    nota->SQL().SetText(QString::fromUtf8(kCabecalho));
    // The select ends in WHERE 1 = 1, so the added condition can start with AND. ANY is a test on
    // the note's row, so a key given twice does not print the note twice.
    nota->SQL().Add(QStringLiteral(
        " AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA = ANY (CAST(string_to_array(:notas, ',') AS numeric[]))"));
    nota->SQL().Add(QStringLiteral(" ORDER BY NOTA_SAIDA.NOTA_SAIDA"));
    nota->ParamByName(QStringLiteral("notas")).SetAsString(notas.join(u','));
    // The inner joins decide too: a note without a matching PEDIDO, ROMANEIO or CLIENTE row is not
    // returned. With no row at all the loop is skipped and the job opens and closes without a
    // form.
    nota->Open();
    nota->First();

    TRDprint& rd = *f.RDprint1;
    rd.SetFonteTamanhoPadrao(S17cpp);
    rd.SetTamanhoQteColunas(80);
    rd.SetTamanhoQteLinhas(68);
    rd.SetTamanhoQteLPP(Oito);
    if (variacao.spooler) rd.SetUsaGerenciadorImpr(true);

    TExecucaoNotas execucao(f, rd);   // drops the job an error leaves open
    rd.Abrir();
    while (!nota->Eof()) {
        // In mode 0 a new note is numbered and written back before it is composed.
        TNotaDoTrabalho numeracao(f, true, true);
        numeracao.Grava();
        const QString numero = NumeroVordaline(numeracao.Numero());
        // The title line has the number whole, the form's fields its last six digits.
        const QString numeroInteiro = QString::number(static_cast<long long>(numeracao.Numero()));
        auto tipo = Consulta(QStringLiteral("SELECT /*PRG#4492*/ TIPO_PESSOA FROM KALDO_FIN.CLIENTE WHERE CODIGO_CLIENTE = :codigo_cliente"));
        tipo->ParamByName(QStringLiteral("codigo_cliente")).SetAsFloat(Num(nota, "codigo_cliente"));
        tipo->Open();
        const QString documento = variacao.documento(nota, Txt(tipo.get(), "TIPO_PESSOA"));
        const std::vector<TLinhaVordaline> linhas = LinhasCorpo(f, variacao);
        const std::vector<TFolhaVordaline> paginas = FolhasVordaline(linhas);
        int linha = 18;
        for (size_t k = 0; k < paginas.size(); ++k) {
            const TFolhaVordaline& p = paginas[k];
            Cabecalho(nota, rd, numero, documento);
            if (k == 0) {
                const QString titulo = LinhaTitulo(nota, numeroInteiro);
                if (!titulo.isEmpty()) rd.Imp(16, 45, titulo);
            }
            linha = 18;
            for (size_t i = 0; i < p.quantas; ++i) {
                ++linha;
                // Without a brought-forward line transporte is the largest size_t and matches no
                // row. When a continued form starts with it, the line is on 19 and 19 one-line
                // rows fill 20 to 38, the same bottom line as the 20 rows of a first form.
                if (i == p.transporte) {
                    rd.Imp(linha, 32, QStringLiteral("DE TRANSPORTE .....  ") +
                                          FormatFloat(QStringLiteral("###,###,##0.00"), p.trazido.ToDouble()));
                    ++linha;
                }
                const TLinhaVordaline& l = linhas[p.primeira + i];
                l.imprime(rd, linha);
                // Leaves `linha` on the row's last line, which the next ++linha and UltimoPe count
                // from.
                linha += l.linhas - 1;
            }
            if (k + 1 < paginas.size()) {
                ++linha;
                // A form followed by another was closed by a row, so quantas is at least 1 and the
                // index holds. The line is printed with a total of 0 too, though the matching one
                // on the next form then waits.
                const Currency levado = linhas[p.primeira + p.quantas - 1].totalDepois;
                rd.Imp(linha, 32, QStringLiteral("A TRANSPORTAR....    ") +
                                      FormatFloat(QStringLiteral("##,###,##0.00"), levado.ToDouble()));
                PeContinuado(nota, rd, numero);
                rd.Novapagina();
            }
        }
        UltimoPe(nota, rd, numero, linha);
        nota->Next();
        // A feed goes between notes, not after the last one, whose form is ended by closing the
        // job.
        if (!nota->Eof()) rd.Novapagina();
    }
    nota->Close();
    rd.Fechar();
}

} // namespace leiaute

void Impressao_Nota_Saida_Vordaline(TF_Nota_Faturada** F_Nota_Faturada) {
    TF_Nota_Faturada& f = TelaDasNotas(F_Nota_Faturada);
    TVariacaoVordaline v;
    v.documento = [](TDataSet* nota, const QString& tipoPessoa) {
        return DocumentoCliente(Txt(nota, "CGC_CLIENTE"), tipoPessoa == QLatin1String("J") ? tipoPessoa : QString());
    };
    // Each pair is a column and its text, printed in this order. The weight field runs from 95 to
    // 104 and the unit code starts at 93, so a code longer than two characters reaches into the
    // weight's columns.
    v.produto = [](TDataSet* item) {
        return std::vector<std::pair<int, QString>>{
            {20, Txt(item, "CODIGO_GRUPO")},
            {24, Direita(Num(item, "CODIGO_PRODUTO"), "######", 7)},
            {33, Txt(item, "NOME_PRODUTO").left(25)},
            {60, Direita(Num(item, "QUANTIDADE"), "###", 3)},
            {65, QStringLiteral("PC")},
            {89, Txt(item, "CODIGO_SITUACAO_TRIBUTARIA")},
            {93, Txt(item, "CODIGO_UNIDADE_MEDIDA")},
            {95, Direita(Num(item, "PESO_LIQUIDO"), "##0.000#", 10)},
            {107, Direita(Num(item, "VALOR_UNITARIO"), "###,###,##0.00", 10)},
            {122, Direita(Num(item, "VALOR_TOTAL_PRODUTO"), "###,###,##0.00", 11)},
            {133, Aliquota(item, "ALIQUOTA_ICMS", QStringLiteral("###%"), 5)},
        };
    };
    ImprimeVordaline(f, v);
}

} // namespace kaldo

/*
 * Composes and prints the selected stand-alone notes, with one of two item column sets chosen by
 * novo. The run settles the rural property once, opens the header query and walks its rows, giving
 * each note its number and a TNotaVordaline of its own. Compoe goes through the body rows twice:
 * first to count them, then to print them, while a line cursor and row counters tell
 * VerificaQuebraPagina when to close a form with the carried total. Totals and carrier come last,
 * so they stand on the final form. A failure while a note is composed ends the run.
 */
#include "layouts/standalone/U_Impressao_Nota_Avulsa_Vordaline.h"

#include "core/Rotinas.h"
#include "core/U_KALDO_SQL.h"
#include "core/U_KALDO_Consultas.h"
#include "layouts/outgoing/U_Leiaute_Ajudas.h"
#include "layouts/outgoing/U_Leiaute_Nota_Saida.h"
#include "layouts/outgoing/U_Vordaline.h"
#include "layouts/standalone/U_Leiaute_Avulsa_Numerada.h"
#include "layouts/standalone/U_Nota_Avulsa_Hospedeiro.h"
#include "platform/db/db.h"
#include "platform/print/RDprint.h"
#include "platform/sys/Currency.h"
#include "platform/sys/Formats.h"
#include "platform/sys/Settings.h"
#include "platform/sys/SysUtils.h"

#include <optional>

namespace kaldo {

using namespace vcl;
using leiaute::Aliquota;
using leiaute::Direita;
using leiaute::Num;
using leiaute::Txt;

namespace avulsa {

namespace {

// Rows a form takes. A form that opened with the carry-in line takes one fewer, 13.
constexpr int kLinhasFormulario = 14;
constexpr int kPrimeiraLinhaItens = 19;
constexpr int kColunaTransporte = 32;
constexpr int kLarguraDescricao = 40;
constexpr int kPedacosDescricao = 5;
// Longest remark that goes in one piece. Compoe and Observacao share the limit, so the remark
// counted as two lines is the one printed in two.
constexpr int kObservacaoCurta = 55;

// The run only asks whether this finds a row. The printed values come from the join in
// SqlCabecalho, which applies the same fallbacks.
QString SqlPropriedade() {
    // Oracle's NVL: an empty text is null there.
    return QStringLiteral(
        "select p.endereco, coalesce(nullif(p.bairro, ''),'.') bairro,"
        " coalesce(nullif(p.inscricao_estadual, ''),p.inscricao_produtor) inscricao_produtor, \n"
        "       coalesce(nullif(p.cidade, ''),'.') cidade, p.cep, coalesce(nullif(p.uf, ''),'.') uf, p.cnpj \n"
        "  from kaldo_coop.propriedade_rural p\n"
        " where p.id_propriedade_rural  = :propriedade");
}

// The property's values come from the property row joined on the bound key
// (null: the customer's own block), never as text of the statement. The
// notes go in key order, so a run prints them the same way each time.
QString SqlCabecalho() {
    // A null :propriedade matches no property, since a comparison with null is never true, so
    // P.ID_PROPRIEDADE_RURAL is null and each CASE on it falls to the customer's value. A property
    // replaces address, district, registration, city, CEP and UF together; its CNPJ is used only
    // when filled in, otherwise the customer's CGC. For a customer of UF EX the document and phone
    // stay null even with a property. The joins to customer and category are inner: a note lacking
    // either is not printed.
    return QStringLiteral(
        "SELECT NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA.CODIGO_EMPRESA, NOTA_SAIDA.NOTA_SAIDA,\n"
        "       NOTA_SAIDA.DATA_SAIDA, NOTA_SAIDA.DATA_EMISSAO, NOTA_SAIDA.TOTAL_PRODUTOS, NOTA_SAIDA.VALOR_TOTAL,\n"
        "       NOTA_SAIDA.OBSERVACOES, NOTA_SAIDA.OBSERVACOES_CORPO, NOTA_SAIDA.DESCONTO, NOTA_SAIDA.FRETE,\n"
        "       NOTA_SAIDA.DESPESAS_ACESSORIAS, NOTA_SAIDA.QUANTIDADE_VOLUMES, NOTA_SAIDA.ESPECIE_VOLUMES,\n"
        "       NOTA_SAIDA.MARCA, NOTA_SAIDA.SITUACAO, NOTA_SAIDA.VALOR_IPI, NOTA_SAIDA.PESO_BRUTO,\n"
        "       NOTA_SAIDA.PESO_LIQUIDO, NOTA_SAIDA.PLACA_VEICULO,\n"
        "       CASE NOTA_SAIDA.TIPO_FRETE WHEN 'C' THEN '1' ELSE '2' END TIPO_FRETE,\n"
        "       CLIENTE.CODIGO_CLIENTE, CLIENTE.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE,\n"
        "       CASE WHEN P.ID_PROPRIEDADE_RURAL IS NULL THEN CONCAT(CLIENTE.ENDERECO, ' ', CLIENTE.NUMERO)\n"
        "            ELSE P.ENDERECO END ENDERECO_CLIENTE,\n"
        "       CASE WHEN P.ID_PROPRIEDADE_RURAL IS NULL THEN CLIENTE.BAIRRO\n"
        "            ELSE COALESCE(NULLIF(P.BAIRRO, ''), '.') END BAIRRO_CLIENTE,\n"
        "       CASE WHEN P.ID_PROPRIEDADE_RURAL IS NULL\n"
        "            THEN CASE WHEN CLIENTE.UF = 'EX' THEN NULL ELSE CLIENTE.INSCRICAO_ESTADUAL END\n"
        "            ELSE COALESCE(NULLIF(P.INSCRICAO_ESTADUAL, ''), P.INSCRICAO_PRODUTOR) END INSCRICAO_ESTADUAL_CLIENTE,\n"
        "       CASE WHEN P.ID_PROPRIEDADE_RURAL IS NULL THEN CLIENTE.CIDADE\n"
        "            ELSE COALESCE(NULLIF(P.CIDADE, ''), '.') END CIDADE_CLIENTE,\n"
        "       CASE WHEN P.ID_PROPRIEDADE_RURAL IS NULL\n"
        "            THEN CASE WHEN CLIENTE.UF = 'EX' THEN NULL ELSE CLIENTE.CEP END\n"
        "            ELSE P.CEP END CEP_CLIENTE,\n"
        "       CASE WHEN P.ID_PROPRIEDADE_RURAL IS NULL\n"
        "            THEN CASE WHEN CLIENTE.UF = 'EX' THEN NULL ELSE CLIENTE.UF END\n"
        "            ELSE COALESCE(NULLIF(P.UF, ''), '.') END UF_CLIENTE,\n"
        "       CASE WHEN CLIENTE.UF = 'EX' THEN NULL ELSE COALESCE(NULLIF(P.CNPJ, ''), CLIENTE.CGC) END CGC_CLIENTE,\n"
        "       CASE WHEN CLIENTE.UF = 'EX' THEN NULL ELSE CLIENTE.FONE END FONE_CLIENTE,\n"
        "       CLIENTE.TIPO_PESSOA, TIPO_CLIENTE.DESCRICAO RAMO_ATIVIDADE,\n"
        "       CASE WHEN NOTA_SAIDA.SEQUENCIAL_TRANSPORTADORA IS NULL THEN NULL\n"
        "            ELSE TRANSPORTADORA.RAZAO_SOCIAL END RAZAO_SOCIAL_TRANSPORTADORA,\n"
        "       CONCAT(TRANSPORTADORA.ENDERECO, ' ', TRANSPORTADORA.NUMERO) ENDERECO_TRANSPORTADORA,\n"
        "       TRANSPORTADORA.CIDADE CIDADE_TRANSPORTADORA, TRANSPORTADORA.UF UF_TRANSPORTADORA,\n"
        "       TRANSPORTADORA.CGC CGC_TRANSPORTADORA, TRANSPORTADORA.INSCRICAO_ESTADUAL INSCRICAO_ESTADUAL_TRANSP,\n"
        "       CATEGORIA_PEDIDO.DESCRICAO DESCRICAO_CATEGORIA,\n"
        "       KALDO_VEN.CODIGO_NATUREZA(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) CODIGO_NATUREZA_OPERACAO,\n"
        "       KALDO_VEN.DESCRICAO_NATUREZA(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) DESCRICAO_NATUREZA_OPERACAO,\n"
        "       KALDO_FIS.BASE_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) BASE_ICMS,\n"
        "       KALDO_FIS.VALOR_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) IMPOSTO_ICMS,\n"
        "       KALDO_FIS.BASE_ICMS_SUBSTITUICAO(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) BASE_ICMS_SUBSTITUICAO,\n"
        "       KALDO_FIS.VALOR_ICMS_SUBSTITUICAO(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) IMPOSTO_ICMS_SUBSTITUICAO\n"
        "  FROM KALDO_MAT.NOTA_SAIDA\n"
        "  JOIN KALDO_FIN.CLIENTE ON CLIENTE.CODIGO_CLIENTE = NOTA_SAIDA.CODIGO_CLIENTE\n"
        "  LEFT JOIN KALDO_VEN.TRANSPORTADORA ON TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA = NOTA_SAIDA.SEQUENCIAL_TRANSPORTADORA\n"
        "  JOIN KALDO_VEN.CATEGORIA_PEDIDO\n"
        "    ON NOTA_SAIDA.SEQUENCIAL_CATEGORIA_PEDIDO = CATEGORIA_PEDIDO.SEQUENCIAL_CATEGORIA_PEDIDO\n"
        "  LEFT JOIN KALDO_FIN.TIPO_CLIENTE ON CLIENTE.SEQUENCIAL_TIPO_CLIENTE = TIPO_CLIENTE.SEQUENCIAL_TIPO_CLIENTE\n"
        "  LEFT JOIN KALDO_COOP.PROPRIEDADE_RURAL P ON P.ID_PROPRIEDADE_RURAL = CAST(:propriedade AS numeric)\n"
        " WHERE NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM KALDO.CLAUSULA_IN WHERE CHAVE = 0)\n"
        " ORDER BY NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA");
}

// Both halves of the union must have the same columns in the same order, so novo adds the two IPI
// columns to each. Remark rows carry id 0, which sorts them last and tells Linha not to treat them
// as items. DISTINCT keeps a remark to one row when several items lead to it, and blank remarks
// are left out.
QString SqlCorpo(bool novo) {
    const QString ipiItem = novo ? QStringLiteral(" I.IPI ALIQUOTA_IPI, I.IPI_VALOR VALOR_IPI,") : QString();
    const QString ipiObservacao = novo ? QStringLiteral(" 0 ALIQUOTA_IPI, 0 VALOR_IPI,") : QString();
    // The items in the order they were entered, then the remarks: a row
    // edited later keeps its place.
    return QStringLiteral(
               "SELECT * FROM (\n"
               "SELECT NULL OBSERVACAO, I.SEQUENCIAL_ITEM_NOTA_SERVICO ID_ITEM_SAIDA_PRODUTO,\n"
               "       I.CODIGO_SITUACAO_TRIBUTARIA, I.CODIGO_UNIDADE_MEDIDA, I.QUANTIDADE, I.VALOR_UNITARIO,\n"
               "       I.DESCRICAO NOME_PRODUTO, I.ICMS ALIQUOTA_ICMS,") +
           ipiItem + QStringLiteral(
               " I.VALOR_TOTAL VALOR_TOTAL_PRODUTO, I.CODIGO_PRODUTO\n"
               "  FROM KALDO_MAT.ITEM_NOTA_SERVICO I\n"
               " WHERE I.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota\n"
               "UNION ALL\n"
               "SELECT DISTINCT ITEM_GRUPO_ICMS.OBSERVACAO, 0, NULL, NULL, 0, 0, NULL, 0,") +
           ipiObservacao + QStringLiteral(
               " 0, NULL\n"
               "  FROM KALDO_VEN.ITEM_GRUPO_ICMS, KALDO_VEN.GRUPO_ICMS, KALDO_MAT.ESTADO, KALDO_MAT.NOTA_SAIDA,\n"
               "       KALDO_MAT.ITEM_NOTA_SERVICO, KALDO_FIN.CLIENTE, KALDO_VEN.PRODUTO\n"
               " WHERE ESTADO.UF = CLIENTE.UF\n"
               "   AND GRUPO_ICMS.SEQUENCIAL_GRUPO_ICMS = PRODUTO.SEQUENCIAL_GRUPO_ICMS\n"
               "   AND ITEM_GRUPO_ICMS.SEQUENCIAL_GRUPO_ICMS = GRUPO_ICMS.SEQUENCIAL_GRUPO_ICMS\n"
               "   AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota\n"
               "   AND CLIENTE.CODIGO_CLIENTE = NOTA_SAIDA.CODIGO_CLIENTE\n"
               "   AND NOTA_SAIDA.SEQUENCIAL_CATEGORIA_PEDIDO = ITEM_GRUPO_ICMS.SEQUENCIAL_CATEGORIA_PEDIDO\n"
               "   AND ITEM_NOTA_SERVICO.SEQUENCIAL_NOTA_SAIDA = NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA\n"
               "   AND PRODUTO.CODIGO_PRODUTO = ITEM_NOTA_SERVICO.CODIGO_PRODUTO\n"
               "   AND ITEM_GRUPO_ICMS.DESTINO = ESTADO.CODIGO_REGIAO_UF\n"
               "   AND ITEM_GRUPO_ICMS.CODIGO_SITUACAO_TRIBUTARIA = ITEM_NOTA_SERVICO.CODIGO_SITUACAO_TRIBUTARIA\n"
               "   AND NULLIF(RTRIM(ITEM_GRUPO_ICMS.OBSERVACAO), '') IS NOT NULL) CORPO\n"
               " ORDER BY CASE WHEN ID_ITEM_SAIDA_PRODUTO = 0 THEN 1 ELSE 0 END, ID_ITEM_SAIDA_PRODUTO, OBSERVACAO");
}

QString SqlTitulos() {
    return QStringLiteral(
        "SELECT T.SEQUENCIAL_TITULO_RECEBER, T.NUMERO_TITULO, T.DATA_VENCIMENTO, T.VALOR, R.SEQUENCIAL_NOTA_SAIDA\n"
        "  FROM KALDO_FIN.RELACIONAMENTO_TITULO_RECEBER R\n"
        "  JOIN KALDO_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER\n"
        " WHERE R.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA\n"
        " ORDER BY T.DATA_VENCIMENTO");
}

// The note's number as the form prints it: its last six characters when longer.
QString NumeroDaForma(long long numero) {
    const QString t = QString::number(numero);
    return t.size() > 6 ? t.right(6) : t;
}

// Null or any value but 0 keeps the stored number.
bool NumeraPelaSequencia() {
    // A null setting has to be ruled out before the conversion, or it could pass for the 0 that
    // turns numbering on.
    const Variant v = BuscaConfiguracao(QStringLiteral("controla_formulario"));
    return !VarIsNull(v) && v.toDouble() == 0;
}

// A field's text with its trailing zeros of a whole number left out.
QString Campo(TDataSet* ds, const char* campo) {
    TField* f = ds->FieldByName(QString::fromLatin1(campo));
    return f->IsNull() ? QString() : f->AsString();
}

// Holds the position within one note: the cursor, the row counts and the running total all start
// at zero, so an object serves for one Compoe call.
class TNotaVordaline {
public:
    TNotaVordaline(TRDprint& rd, TDataSet* c, long long numero, bool novo)
        : rd_(rd), c_(c), numero_(numero), novo_(novo) {}

    void Compoe() {
        auto corpo = leiaute::Consulta(SqlCorpo(novo_));
        corpo->ParamByName(QStringLiteral("sequencial_nota")).SetAsFloat(Num(c_, "SEQUENCIAL_NOTA_SAIDA"));
        corpo->Open();
        // The break test needs the size of the note before its rows are printed, hence this first
        // pass: ten items and one remark of 80 characters count 12. Further pieces of a long
        // description are added later, by Item.
        for (corpo->First(); !corpo->Eof(); corpo->Next())
            linhasDaNota_ += Txt(corpo.get(), "OBSERVACAO").size() > kObservacaoCurta ? 2 : 1;
        Cabecalho(false);
        LinhaTitulo();
        linha_ = kPrimeiraLinhaItens;
        for (corpo->First(); !corpo->Eof(); corpo->Next()) Linha(corpo.get());
        corpo->Close();
        Corpo();
        Totais();
        rd_.Imp(53, 78, leiaute::CodigoPostoFiscalVordaline());
        rd_.Imp(64, 124, NumeroDaForma(numero_));
    }

private:
    void Cabecalho(bool continuacao) {
        rd_.Imp(3, 130, NumeroDaForma(numero_));
        rd_.Imp(3, 104, QStringLiteral("X"));
        rd_.Imp(8, 24, Txt(c_, "DESCRICAO_NATUREZA_OPERACAO").left(25));
        rd_.Imp(8, 50, Txt(c_, "CODIGO_NATUREZA_OPERACAO"));
        rd_.Imp(11, 24, Txt(c_, "CODIGO_CLIENTE") + QStringLiteral("- ") + Txt(c_, "RAZAO_SOCIAL_CLIENTE"));
        rd_.Imp(11, 101, Txt(c_, "CGC_CLIENTE"));
        rd_.Imp(11, 126, Txt(c_, "DATA_EMISSAO"));
        rd_.Imp(13, 24, Txt(c_, "ENDERECO_CLIENTE"));
        rd_.Imp(13, 81, Txt(c_, "BAIRRO_CLIENTE"));
        const QString cep = Txt(c_, "CEP_CLIENTE");
        // A continuation form splits the CEP, 12345678 becoming 12345-678, while the first form
        // prints the stored text as it is.
        rd_.Imp(13, 109, continuacao ? cep.left(5) + u'-' + cep.mid(5, 3) : cep);
        const QString saida = Txt(c_, "DATA_SAIDA");
        rd_.Imp(13, 126, saida.left(10));
        rd_.Imp(15, 24, Txt(c_, "CIDADE_CLIENTE"));
        rd_.Imp(15, 75, Txt(c_, "FONE_CLIENTE"));
        rd_.Imp(15, 92, Txt(c_, "UF_CLIENTE"));
        rd_.Imp(15, 102, Txt(c_, "INSCRICAO_ESTADUAL_CLIENTE"));
        rd_.Imp(15, 126, saida.mid(10, 20));
    }

    // The earliest title: the number in full, the title's suffix from its "-".
    void LinhaTitulo() {
        auto t = leiaute::Consulta(SqlTitulos());
        t->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).SetAsFloat(Num(c_, "SEQUENCIAL_NOTA_SAIDA"));
        t->Open();
        if (t->Eof()) return;
        const QString titulo = Txt(t.get(), "NUMERO_TITULO");
        // For note 1234 the title 1234-2 prints as 1234-2, and a title 77 without a hyphen prints
        // as 1234-77. The cut is at the first hyphen.
        const qsizetype traco = titulo.indexOf(u'-');
        rd_.Imp(16, 45, QStringLiteral("Titulo : ") + QString::number(numero_) + u'-' +
                            (traco < 0 ? titulo : titulo.mid(traco + 1)) + QStringLiteral("  VENC : ") +
                            Txt(t.get(), "DATA_VENCIMENTO") + QStringLiteral(" Valor : ") + Campo(t.get(), "VALOR"));
    }

    // Closes a full form and opens the next. `pendente`: a description piece
    // or observation line already counted waits for the line this reaches;
    // after a form change it is the new form's first row.
    void VerificaQuebraPagina(bool pendente) {
        if (linhasNoFormulario_ >= kLinhasFormulario - transporte_ && linhasDaNota_ > kLinhasFormulario) {
            marca_ = true;
            ++linha_;
            rd_.Imp(linha_, kColunaTransporte, QStringLiteral("A TRANSPORTAR....    ") +
                                                   FormatFloat(QStringLiteral("##,###,##0.00"), total_.ToDouble()));
            Asteriscos();
            rd_.Imp(53, 78, leiaute::CodigoPostoFiscalVordaline());
            rd_.Imp(64, 124, NumeroDaForma(numero_));
            rd_.Novapagina();
            Cabecalho(true);
            linha_ = 18;
            // A waiting piece was counted before the break and takes the first row here, so the
            // count starts at 1 for it.
            linhasNoFormulario_ = pendente ? 1 : 0;
        }
        // Runs in the same call as the break, so the carry-in shows the very total that the
        // carry-out did. A zero total prints no carry-in line.
        if (marca_ && total_ != Currency()) {
            rd_.Imp(linha_, kColunaTransporte, QStringLiteral("DE TRANSPORTE .....  ") +
                                                   FormatFloat(QStringLiteral("###,###,##0.00"), total_.ToDouble()));
            transporte_ = 1;
            marca_ = false;
            ++linha_;
        }
    }

    void Asteriscos() {
        const QString seis = QStringLiteral("******");
        for (int c : {24, 52, 72, 94, 115}) rd_.Imp(41, c, seis);
        for (int c : {24, 52, 94, 115}) rd_.Imp(43, c, seis);
        rd_.Imp(46, 24, QStringLiteral("****************"));
        rd_.Imp(46, 95, QStringLiteral("***"));
        rd_.Imp(46, 114, QStringLiteral("********"));
        rd_.Imp(48, 24, QStringLiteral("****************"));
        rd_.Imp(48, 81, QStringLiteral("*******"));
        rd_.Imp(48, 114, QStringLiteral("*********"));
        rd_.Imp(50, 30, QStringLiteral("***"));
        rd_.Imp(50, 46, QStringLiteral("*****"));
        rd_.Imp(50, 64, QStringLiteral("DIVERSAS"));
        for (int c : {83, 102, 119}) rd_.Imp(50, c, QStringLiteral("*******"));
    }

    void Item(TDataSet* it) {
        rd_.Imp(linha_, 24, AlinhaDireita(Txt(it, "CODIGO_PRODUTO"), 7));
        // The IPI columns exist only in the rows of SqlCorpo(true); the object hands the same flag
        // to the query and to this test.
        if (novo_) {
            rd_.Imp(linha_, 80, Txt(it, "CODIGO_SITUACAO_TRIBUTARIA"));
            rd_.Imp(linha_, 88, Txt(it, "CODIGO_UNIDADE_MEDIDA"));
            // The quantity field starts on the unit's own column: 5,00 padded to ten has six
            // blanks, so its digits start at 94 and a unit of up to six letters survives.
            ImpPorDigitos(linha_, 88, Direita(Num(it, "QUANTIDADE"), ",0.00", 10));
            ImpPorDigitos(linha_, 96, Direita(Num(it, "VALOR_UNITARIO"), "#,##0.00####", 12));
            rd_.Imp(linha_, 111, Direita(Num(it, "VALOR_TOTAL_PRODUTO"), "###,###,##0.00", 11));
            rd_.Imp(linha_, 123, Aliquota(it, "ALIQUOTA_ICMS", QStringLiteral("##%"), 3));
            rd_.Imp(linha_, 127, Aliquota(it, "ALIQUOTA_IPI", QStringLiteral("##%"), 3));
            ImpPorDigitos(linha_, 129, Direita(Num(it, "VALOR_IPI"), "###,##0.00", 9));
        } else {
            rd_.Imp(linha_, 89, Txt(it, "CODIGO_SITUACAO_TRIBUTARIA"));
            rd_.Imp(linha_, 93, Txt(it, "CODIGO_UNIDADE_MEDIDA"));
            rd_.Imp(linha_, 95, Direita(Num(it, "QUANTIDADE"), ",0.00", 10));
            rd_.Imp(linha_, 105, Direita(Num(it, "VALOR_UNITARIO"), "#,##0.00####", 12));
            rd_.Imp(linha_, 120, Direita(Num(it, "VALOR_TOTAL_PRODUTO"), "###,###,##0.00", 11));
            rd_.Imp(linha_, 133, Aliquota(it, "ALIQUOTA_ICMS", QStringLiteral("###%"), 5));
        }
        const QString descricao = JuntaLinhas(RemoveAcentosImpressao(Txt(it, "NOME_PRODUTO")));
        rd_.Imp(linha_, 33, descricao.left(kLarguraDescricao));
        // Added before the further pieces are placed, so a break inside the description already
        // carries the whole value of this item.
        total_ += Currency(Num(it, "VALOR_TOTAL_PRODUTO"));
        // A description of 100 characters prints as 40, 40 and 20, one of exactly 80 as two
        // pieces, and nothing after the 200th is printed. Compoe counted the item as one row, so
        // each further piece raises both counts. The check comes before the piece is printed
        // because a break moves the cursor to the new form.
        for (int p = 1; p < kPedacosDescricao && descricao.size() > p * kLarguraDescricao; ++p) {
            ++linha_;
            ++linhasNoFormulario_;
            ++linhasDaNota_;
            VerificaQuebraPagina(true);
            rd_.Imp(linha_, 33, descricao.mid(p * kLarguraDescricao, kLarguraDescricao));
        }
    }

    void Observacao(const QString& texto) {
        ++linha_;   // one empty line before it
        // The first piece takes 55 characters and the second up to 100 more; text after the 155th
        // is left out.
        const QString pedacos[] = {texto.left(kObservacaoCurta), texto.mid(kObservacaoCurta, 100)};
        for (const QString& p : pedacos) {
            if (&p != pedacos && texto.size() <= kObservacaoCurta) break;
            // Linha already counted one row, which covers the empty line above; each piece then
            // counts for itself.
            ++linhasNoFormulario_;
            VerificaQuebraPagina(true);
            rd_.ImpF(linha_, 24, p, comp17);
            ++linha_;
        }
    }

    // In SqlCorpo's rows an item has no remark and a remark has id 0, so a row takes one of the
    // two paths. Item leaves the cursor on the last line it printed and needs the step here;
    // Observacao steps past its own lines. The check comes after the row, with nothing waiting, so
    // a new form starts with no row counted.
    void Linha(TDataSet* r) {
        ++linhasNoFormulario_;
        if (Num(r, "ID_ITEM_SAIDA_PRODUTO") != 0) Item(r);
        if (r->FieldByName(QStringLiteral("OBSERVACAO"))->IsNull()) ++linha_;
        else Observacao(Txt(r, "OBSERVACAO"));
        VerificaQuebraPagina(false);
    }

    void Corpo() {
        const QString texto = JuntaLinhas(Txt(c_, "OBSERVACOES_CORPO"));
        for (int p = 0; p < 4; ++p) rd_.Imp(35 + p, 33, texto.mid(p * 80, 80));
    }

    // A right-aligned value that starts inside the field before it goes by its digits: its
    // padding would wipe out the end of that field (the unit under the quantity, the quantity under
    // the unit value, the IPI rate under its value, the substitution ICMS and the IPI under the totals).
    void ImpPorDigitos(int linha, int coluna, const QString& texto) {
        qsizetype brancos = 0;
        while (brancos < texto.size() - 1 && texto.at(brancos) == u' ') ++brancos;
        rd_.Imp(linha, coluna + static_cast<int>(brancos), texto.mid(brancos));
    }

    void Totais() {
        const char* m = "###,###,##0.00";
        rd_.Imp(41, 24, Direita(Num(c_, "BASE_ICMS"), m, 15));
        rd_.Imp(41, 41, Direita(Num(c_, "IMPOSTO_ICMS"), m, 15));
        rd_.Imp(41, 72, Direita(Num(c_, "BASE_ICMS_SUBSTITUICAO"), m, 15));
        rd_.Imp(41, 102, Direita(Num(c_, "IMPOSTO_ICMS_SUBSTITUICAO"), m, 15));
        // The field covers columns 105 to 125 and the one before it ends at 116. A total of eight
        // characters starts at 118 and leaves it whole.
        ImpPorDigitos(41, 105, Direita(Num(c_, "TOTAL_PRODUTOS"), m, 21));
        rd_.Imp(43, 24, Direita(Num(c_, "FRETE"), m, 15));
        rd_.Imp(43, 52, QStringLiteral("0,00"));
        rd_.Imp(43, 94, Direita(Num(c_, "VALOR_IPI"), m, 12));
        ImpPorDigitos(43, 105, Direita(Num(c_, "VALOR_TOTAL"), m, 21));
        rd_.Imp(46, 24, Txt(c_, "RAZAO_SOCIAL_TRANSPORTADORA"));
        rd_.Imp(46, 91, Txt(c_, "TIPO_FRETE"));
        rd_.Imp(46, 95, Txt(c_, "PLACA_VEICULO"));
        rd_.Imp(46, 109, Txt(c_, "UF_TRANSPORTADORA"));
        rd_.Imp(46, 114, Txt(c_, "CGC_TRANSPORTADORA"));
        rd_.Imp(48, 24, Txt(c_, "ENDERECO_TRANSPORTADORA"));
        rd_.Imp(48, 81, Txt(c_, "CIDADE_TRANSPORTADORA"));
        rd_.Imp(48, 114, Txt(c_, "INSCRICAO_ESTADUAL_TRANSP"));
        rd_.Imp(50, 30, Campo(c_, "QUANTIDADE_VOLUMES"));
        rd_.Imp(50, 46, Txt(c_, "ESPECIE_VOLUMES"));
        rd_.Imp(50, 64, QStringLiteral("DIVERSAS"));
        rd_.Imp(50, 102, Direita(Num(c_, "PESO_BRUTO"), "#,##0.000", 9));
        rd_.Imp(50, 119, Direita(Num(c_, "PESO_LIQUIDO"), "#,##0.000", 9));
    }

    // Borrowed from the run: the job and the header query, which has to stay on this note's row
    // while Compoe works.
    TRDprint& rd_;
    TDataSet* c_;
    const long long numero_;
    const bool novo_;
    int linha_ = 0;
    int linhasNoFormulario_ = 0;
    int linhasDaNota_ = 0;
    int transporte_ = 0;                 // 1 once the form opened with the carry-in line
    bool marca_ = false;                 // a carry-out line waits for its carry-in
    // Sum of the items so far. A break does not reset it, so each carried amount is the note's
    // total up to there and not the form's.
    Currency total_;
};

} // namespace

// The property and header queries are opened before the print job, so a query that fails there
// leaves no job open.
void ImprimeAvulsaVordaline(TComponent* Owner, TRDprint* RD, bool novo) {
    (void)Owner;
    if (!RD) throw Exception(QStringLiteral("Impressora não informada"));
    TRDprint& rd = *RD;

    // The property chosen on the host's screen, read once for the run; no
    // key or no match: the customer's own block.
    std::optional<double> propriedade;
    if (const auto chave = PropriedadeRuralHospedeiro()) {
        auto p = leiaute::Consulta(SqlPropriedade());
        p->ParamByName(QStringLiteral("propriedade")).SetAsFloat(*chave);
        p->Open();
        if (!p->Eof()) propriedade = chave;
    }
    auto cabecalho = leiaute::Consulta(SqlCabecalho());
    TParam& chave = cabecalho->ParamByName(QStringLiteral("propriedade"));
    if (propriedade) chave.SetAsFloat(*propriedade);
    else chave.Clear();
    cabecalho->Open();
    TQuery* c = cabecalho.get();

    rd.SetFonteTamanhoPadrao(S17cpp);
    rd.SetTamanhoQteLPP(Oito);
    rd.SetTamanhoQteLinhas(68);
    rd.SetTamanhoQteColunas(80);
    rd.Abrir();
    TDatabase& db = *c->Database();
    bool primeira = true;
    for (c->First(); !c->Eof(); c->Next()) {
        // Marked before Novapagina, so a failure also drops the page opened for this note.
        rd.MarcaTrabalho();
        try {
            // The first note uses the page that the job opens with; a page change there would
            // leave a blank form in front.
            if (!primeira) rd.Novapagina();
            primeira = false;
            // Outside mode 0 the stored number prints and nothing is written.
            long long numero = static_cast<long long>(Num(c, "NOTA_SAIDA"));
            if (NumeraPelaSequencia() && Txt(c, "SITUACAO") != QLatin1String("I")) numero = NumeraAntesDeImprimir(db, c);
            TNotaVordaline(rd, c, numero, novo).Compoe();
        } catch (...) {
            // The failing note's pages go (its numbering stays committed);
            // the notes before it are sent.
            if (rd.Aberto()) {
                // The discard has to come before Fechar, which sends what the job still holds.
                rd.DescartaDesdeMarca();
                rd.Fechar();
            }
            // Passing the exception on ends the loop, so the notes after the failing one are
            // neither numbered nor printed.
            throw;
        }
    }
    cabecalho->Close();
    rd.Fechar();
}

} // namespace avulsa

void Impressao_Nota_Avulsa_Vordaline(TComponent* Owner, TRDprint* RD) { avulsa::ImprimeAvulsaVordaline(Owner, RD, false); }

} // namespace kaldo

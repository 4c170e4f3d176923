/*
 * Prints one invoice on a fixed-position paper form, taking positions, texts and per-form rules
 * from a TMapaKelvor. ComponeNotaKelvor runs Compoe on a temporary TNotaKelvor, which goes down
 * the form: header, item rows over as many pages as they need, remarks, totals, then a domestic or
 * an export block and the last footer. The steps share the line cursor linha_ and the query
 * objects of the invoice form, so their order matters. The item loop supplies the freight type for
 * Totais and the page count for later steps, and Pauta depends on where the ICMS summary left the
 * cursor and walks the item query a second time.
 */
#include "layouts/outgoing/U_Leiaute_Kelvor.h"

#include "core/Rotinas.h"
#include "core/U_KALDO_SQL.h"
#include "invoiced_notes/U_Nota_Faturada.h"
#include "layouts/outgoing/U_Leiaute_Continuo.h"
#include "platform/db/db.h"
#include "platform/print/RDprint.h"
#include "platform/sys/Formats.h"
#include "platform/sys/Settings.h"

#include <QStringList>

namespace kaldo::leiaute {

using namespace vcl;

namespace {

// Compared with the whole DESCRICAO, so one different blank or dot makes the row print. It has an
// effect only on maps that set ignoraLacreVazio.
const QString kLacreVazio = QStringLiteral("NUMERO DO LACRE..........:  .");

// Formats by a picture in which 0 forces a digit: "000000" turns invoice 123 into 000123.
QString Picture(const char* picture, double valor) { return FormatFloat(QString::fromLatin1(picture), valor); }

// The invoice key as a double, because the statements below bind it through SetAsFloat.
double SeqNota(TDataSet* nota) { return Num(nota, "SEQUENCIAL_NOTA_SAIDA"); }

// One classification pair: the "NCM: " line uses ncm alone, while the grid prints codigo and ncm
// joined by a hyphen.
struct TClassificacao {
    QString codigo, ncm;
};

// The pairs of the invoice's classifications, read once for the "NCM: " line and the grid.
std::vector<TClassificacao> ListaNcm(TDataSet* nota) {
    // Ordered so the line and the grid print the same way on every run.
    auto q = Consulta(QStringLiteral(
        "SELECT /*PRG#6811*/ DISTINCT CF.Codigo_Classificacao, CF.CODIGO_NCM Classificacao_Fiscal\n"
        "  FROM Kaldo_Fis.Classificacao_Fiscal CF, KALDO_VEN.PRODUTO P, KALDO_VEN.ITEM_SAIDA_PRODUTO NS\n"
        " WHERE CF.Id_Classificacao_Fiscal = P.Id_Classificacao_Fiscal\n"
        "   AND P.Sequencial_Produto = NS.Sequencial_Produto\n"
        "   AND NS.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA\n"
        " ORDER BY 1, 2"));
    // DISTINCT works on the pair, so one NCM filed under two codes gives two entries and appears
    // twice in the "NCM: " line.
    q->ParamByName(QStringLiteral("SEQ_NOTA")).SetAsFloat(SeqNota(nota));
    q->Open();
    std::vector<TClassificacao> r;
    for (q->First(); !q->Eof(); q->Next())
        r.push_back({Txt(q.get(), "Codigo_Classificacao"), Txt(q.get(), "Classificacao_Fiscal")});
    return r;
}

// Composes a single invoice. It keeps references to the invoice data and the map and owns neither,
// so both must outlive it; the one state of its own is the line cursor.
class TNotaKelvor {
public:
    TNotaKelvor(TNotaSegundaFamilia& n, const TMapaKelvor& m) : n_(n), m_(m), rd_(n.rd), f_(n.f), nota_(n.nota) {}
    void Compoe();

private:
    void Cabecalho(bool primeira);
    void RodapePagina(bool ultima);
    void LinhaItem(TDataSet* item);
    void LinhasObservacao(const QString& texto);
    void Observacoes();
    void Totais(const QString& tipoFreteItem);
    void ResumoIcms();
    void Pauta(int paginas);
    void NovaInscricao();
    void Vencimentos();
    void Exportacao();

    TNotaSegundaFamilia& n_;
    const TMapaKelvor& m_;
    TRDprint& rd_;
    TF_Nota_Faturada& f_;
    TDataSet* nota_;
    // The cursor's meaning changes by step. LinhasObservacao prints and then advances, leaving it
    // on the next free line; ResumoIcms, Pauta and NovaInscricao advance and then print, leaving
    // it on the last line used. Check which one applies before moving a step.
    int linha_ = 0;
};

// Prints at the map's absolute positions and leaves linha_ alone, so callers set the cursor
// themselves. `primeira` matters just for the fiscal-stamp line, which continued pages do not
// repeat.
void TNotaKelvor::Cabecalho(bool primeira) {
    // Person type "E" replaces the tax number with a zeroed one and the state registration with
    // ISENTO. Compoe picks the export block by another test, an empty UF_CLIENTE, so the two can
    // differ.
    const bool estrangeiro = Txt(nota_, "tipo_pessoa") == QLatin1String("E");
    if (m_.xx.linha) Imp(rd_, m_.xx, QStringLiteral("XX"));
    Imp(rd_, m_.numero, Picture("000000", n_.numero), expandido);
    Imp(rd_, m_.natureza, Txt(nota_, "DESCRICAO_NATUREZA_OPERACAO").left(40), comp17);
    const QString cfop = Txt(nota_, "CODIGO_NATUREZA_OPERACAO").trimmed();
    // Puts a dot after the first digit: 5102 prints as 5.102.
    Imp(rd_, m_.cfop, cfop.left(1) + u'.' + cfop.mid(1, 15));
    Imp(rd_, m_.nome, Txt(nota_, "NOME_CLIENTE"));
    Imp(rd_, m_.documento, estrangeiro ? QStringLiteral("00.000.000/0000-00")
                                       : CpfCnpj(Txt(nota_, "CGC_CLIENTE"), Txt(nota_, "tipo_pessoa")));
    Imp(rd_, m_.emissao, Data(nota_, "DATA_EMISSAO"));
    Imp(rd_, m_.endereco, Txt(nota_, "ENDERECO_CLIENTE"));
    Imp(rd_, m_.bairro, Txt(nota_, "BAIRRO_CLIENTE"));
    Imp(rd_, m_.cep, Txt(nota_, "CEP_CLIENTE"));
    Imp(rd_, m_.saida, Data(nota_, "DATA_SAIDA"));
    Imp(rd_, m_.cidade, Txt(nota_, "CIDADE_CLIENTE"));
    Imp(rd_, m_.fone, Txt(nota_, "FONE_CLIENTE"));
    Imp(rd_, m_.uf, Txt(nota_, "UF_CLIENTE"));
    Imp(rd_, m_.inscricao, estrangeiro ? QStringLiteral("ISENTO") : Txt(nota_, "INSCRICAO_ESTADUAL_CLIENTE"));
    // Needs all three: the first page, a stamp position in the map and the parameter switched on.
    if (primeira && m_.selo.linha && Num(f_.Q_Parametros, "utiliza_selo_fiscal") == 1)
        Imp(rd_, m_.selo, QStringLiteral("ESTA NF ACOMPANHA SELO FISCAL N. ") + Txt(nota_, "SELO_FISCAL"));
}

// Closes a page. The amount is the total of the whole invoice on continued pages too, not a page
// subtotal; `ultima` changes just the label before it.
void TNotaKelvor::RodapePagina(bool ultima) {
    // The cut counts the label: with a width of 60, "Cliente: " takes 9 and leaves 51 characters
    // for the name.
    Imp(rd_, m_.cliente, (QStringLiteral("Cliente: ") + Txt(nota_, "NOME_CLIENTE")).left(m_.larguraCliente));
    Imp(rd_, m_.valorTotal,
        (ultima ? QString::fromUtf8(m_.textoTotalUltima) : QStringLiteral("Valor Total: ")) +
            Moeda(Num(nota_, "valor_total")));
    if (!nota_->FieldByName(QStringLiteral("FILIAL_LOCAL_ENTREGA"))->IsNull())
        Imp(rd_, m_.local,
            RemoveAcentosImpressao((QStringLiteral("Local de Entrega: ") + Txt(nota_, "FILIAL_LOCAL_ENTREGA")).left(70)));
    Imp(rd_, m_.numeroRodape, Picture("000000", n_.numero), expandido);
}

// Prints one row in one of three shapes: a product row when there is a product code, a plain text
// line when both the code and the body remark are null, otherwise the body remark itself.
void TNotaKelvor::LinhaItem(TDataSet* item) {
    const auto& c = m_.itens;
    if (!item->FieldByName(QStringLiteral("CODIGO_PRODUTO"))->IsNull()) {
        rd_.Imp(linha_, c.codigo, f_.RetRec(Picture("#######", Num(item, "CODIGO_PRODUTO")), 7));
        rd_.Imp(linha_, c.descricao, Txt(item, "DESCRICAO").left(40));
        // Column 0 means the form has no weight column; aliquotaIpi below works the same way and
        // also governs the IPI amount.
        if (c.peso) rd_.Imp(linha_, c.peso, AlinhaDireita(Picture("#####.00", Num(item, "PESO_LIQUIDO")), 7));
        rd_.Imp(linha_, c.classificacao, Txt(item, "CODIGO_CLASSIFICACAO").left(4));
        rd_.Imp(linha_, c.situacao, Txt(item, "CODIGO_SITUACAO_TRIBUTARIA"));
        rd_.Imp(linha_, c.unidade, Txt(item, "CODIGO_UNIDADE_MEDIDA").left(3));
        // A zero quantity leaves the column blank instead of printing zeros.
        if (Num(item, "QUANTIDADE") != 0)
            rd_.Imp(linha_, c.quantidade, f_.RetRec(Picture("00#.###", Num(item, "QUANTIDADE")), 7));
        rd_.Imp(linha_, c.unitario, f_.RetRec(Moeda(Num(item, "VALOR_UNITARIO")), 10));
        rd_.Imp(linha_, c.total, f_.RetRec(Moeda(Num(item, "TOTAL_ITEM")), 10));
        rd_.Imp(linha_, c.aliquota, Picture(c.formatoAliquota, Num(item, "ALIQUOTA_ICMS")));
        if (c.aliquotaIpi) {
            rd_.Imp(linha_, c.aliquotaIpi, Picture("#0", Num(item, "ALIQUOTA_IPI")));
            rd_.Imp(linha_, c.valorIpi, Moeda(Num(item, "VALOR_IPI")));
        }
        return;
    }
    TField* corpo = item->FieldByName(QStringLiteral("OBSERVACAO_CORPO"));
    if (corpo->IsNull()) {
        rd_.Imp(linha_, c.texto, Txt(item, "DESCRICAO").left(40));
        // The amount of a text line appears only when positive, so purely informative lines show
        // no figure.
        if (Num(item, "TOTAL_ITEM") > 0) rd_.Imp(linha_, c.totalTexto, f_.RetRec(Moeda(Num(item, "TOTAL_ITEM")), 10));
        return;
    }
    // The remark is printed with a cursor of its own, started at the current line. Its final line
    // must be copied back, or linha_ would still point at the remark's first line.
    TCorpo b;
    b.linha = linha_;
    ImprimeObservacaoCorpo(rd_, b, corpo->AsString(), c.corpo);
    linha_ = b.linha;
}

// The text made one line, then its parts each on a line of its own.
void TNotaKelvor::LinhasObservacao(const QString& texto) {
    // The parts' offsets count over the joined text, so the joining has to come first. With parts
    // 0/75 and 75/75, a text of 100 characters prints 75 and then 25 on two lines; one of 60 uses
    // a single line, because the empty second part does not advance the cursor.
    const QString t = JuntaLinhas(texto);
    for (const TParteObservacao& p : m_.partes) {
        const QString parte = t.mid(p.inicio, p.tamanho);
        if (p.tamanho == 0 || parte.isEmpty()) continue;
        rd_.Imp(linha_, p.coluna, parte);
        ++linha_;
    }
}

// The chemical form's two variants differ only in whose customer the decree's regime is read from.
QString ObservacaoFiscal(bool clienteDaNota) {
    // DISTINCT over the remark's first 150 characters makes items that share a remark print it
    // once. The customer chosen here also supplies the state whose region must match DESTINO, so
    // the flag can change which remarks are found as well as the regime test. Remarks with regime
    // 0 suit every customer; those with regime 1 need a customer with regime 1.
    return QStringLiteral(
               "SELECT /*PRG#6811*/ DISTINCT REPLACE(SUBSTR(ITEM_GRUPO_ICMS.OBSERVACAO,1,150),CHR(13),'') OBSERVACAO\n"
               "  FROM KALDO_VEN.ITEM_GRUPO_ICMS, KALDO_MAT.ESTADO, KALDO_VEN.PRODUTO, KALDO_FIN.CLIENTE,\n"
               "       KALDO_VEN.PEDIDO, KALDO_MAT.NOTA_SAIDA, KALDO_VEN.ITEM_SAIDA_PRODUTO\n"
               " WHERE ITEM_SAIDA_PRODUTO.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA\n"
               "   AND PRODUTO.SEQUENCIAL_PRODUTO = ITEM_SAIDA_PRODUTO.SEQUENCIAL_PRODUTO\n"
               "   AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA = ITEM_SAIDA_PRODUTO.SEQUENCIAL_NOTA_SAIDA\n"
               "   AND NOTA_SAIDA.SEQUENCIAL_PEDIDO = PEDIDO.SEQUENCIAL_PEDIDO\n") +
           (clienteDaNota ? QStringLiteral("   AND CLIENTE.CODIGO_CLIENTE = NOTA_SAIDA.CODIGO_CLIENTE\n")
                          : QStringLiteral("   AND CLIENTE.CODIGO_CLIENTE = PEDIDO.CODIGO_CLIENTE\n")) +
           QStringLiteral("   AND ESTADO.UF = CLIENTE.UF\n"
                          "   AND ITEM_GRUPO_ICMS.SEQUENCIAL_CATEGORIA_PEDIDO = PEDIDO.SEQUENCIAL_CATEGORIA_PEDIDO\n"
                          "   AND ITEM_GRUPO_ICMS.SEQUENCIAL_GRUPO_ICMS = PRODUTO.SEQUENCIAL_GRUPO_ICMS\n"
                          "   AND ITEM_GRUPO_ICMS.DESTINO = ESTADO.CODIGO_REGIAO_UF\n"
                          "   AND RTRIM(ITEM_GRUPO_ICMS.OBSERVACAO) IS NOT NULL\n"
                          "   AND (ITEM_GRUPO_ICMS.REGIME_RICMS_DECRETO_49113 = 0\n"
                          "        OR (ITEM_GRUPO_ICMS.REGIME_RICMS_DECRETO_49113 = 1\n"
                          "            AND CLIENTE.REGIME_RICMS_DECRETO_49113 = 1))");
}

// Restarts the cursor at the map's remark line, wherever the items and the "NCM: " line ended. Tax
// remarks come first, then the order's body remark on its own starting line.
void TNotaKelvor::Observacoes() {
    linha_ = m_.linhaObservacao;
    TQuery* obs = f_.Q_Observacao;
    if (m_.observacaoPropria) {
        obs->Close();
        obs->SQL().Clear();
        // The invoice's customer is used only when neither count is positive; one positive count
        // is enough to switch to the order's customer. Both queries are read here as they stand,
        // without being opened.
        const bool clienteDaNota =
            Num(f_.Q_VerificaMarchant, "quantidade") <= 0 && Num(f_.Q_VerificaDistribuicao, "Quantidade") <= 0;
        // The text goes in before the parameter is bound, since SEQUENCIAL_NOTA_SAIDA belongs to
        // this statement.
        obs->SQL().SetText(ObservacaoFiscal(clienteDaNota));
        obs->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).SetAsFloat(SeqNota(nota_));
        obs->Open();
    } else {
        AbreObservacao(f_);
    }
    // On maps with the flag, the remarks print only when the ICMS base differs from the product
    // total: 1000 against 700 prints them, 1000 against 1000 leaves them out.
    if (!m_.observacaoSoComBaseDiferente || Num(nota_, "total_produtos") != Num(nota_, "BASE_ICMS"))
        for (obs->First(); !obs->Eof(); obs->Next()) LinhasObservacao(Txt(obs, "OBSERVACAO"));
    try {
        auto corpo = Consulta(QStringLiteral(
                                  "SELECT /*PRG#6811*/ SUBSTR(REPLACE(PEDIDO.OBSERVACAO_CORPO_NOTA,CHR(13),''),1,%1) OBSERVACAO\n"
                                  "  FROM KALDO_VEN.PEDIDO, KALDO_MAT.NOTA_SAIDA\n"
                                  " WHERE PEDIDO.SEQUENCIAL_PEDIDO = NOTA_SAIDA.SEQUENCIAL_PEDIDO\n"
                                  "   AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA = :Sequencial_Nota_Saida")
                                  .arg(m_.larguraCorpoPedido));
        corpo->ParamByName(QStringLiteral("Sequencial_Nota_Saida")).SetAsFloat(SeqNota(nota_));
        corpo->Open();
        if (!corpo->IsEmpty()) {
            // The cursor jumps only when a row exists; otherwise it stays just after the tax
            // remarks, and that is the value later steps start from.
            linha_ = m_.linhaCorpoPedido;
            for (corpo->First(); !corpo->Eof(); corpo->Next()) LinhasObservacao(Txt(corpo.get(), "OBSERVACAO"));
        }
    } catch (const EDatabaseError&) {
        // The order's body remark is optional: a database error leaves it out.
    }
}

// Fills the lower part. The parameters and the freight query are reopened first because the
// freight decision below reads both, and ResumoIcms later reads the same parameters.
void TNotaKelvor::Totais(const QString& tipoFreteItem) {
    ReabreParametros(f_);
    AbreFrete(f_, nota_, tipoFreteItem);
    const QString zero = QStringLiteral("0,00");
    const int l1 = m_.linhaTotais1, l2 = m_.linhaTotais2;
    if (!nota_->FieldByName(QStringLiteral("observacoes"))->IsNull()) Imp(rd_, m_.observacoes, Txt(nota_, "observacoes"));
    // Both total lines share the columns 12, 44, 80, 110 and 138. They are fixed here for every
    // form; the map moves only the line numbers.
    rd_.Imp(l1, 12, Moeda(Num(nota_, "BASE_ICMS")));
    rd_.Imp(l1, 44, Moeda(Num(nota_, "IMPOSTO_ICMS")));
    rd_.Imp(l1, 80, zero);
    rd_.Imp(l1, 110, zero);
    rd_.Imp(l1, 138, Moeda(Num(nota_, "total_produtos")));
    // Q_Frete without a row reads as no CIF freight.
    const bool semFrete = Num(f_.Q_Parametros, "imprime_frete_nota") == 0 && Num(f_.Q_Frete, "tipo_frete") != 1;
    rd_.Imp(l2, 12, semFrete ? zero : Moeda(Num(nota_, "frete")));
    rd_.Imp(l2, 44, zero);
    rd_.Imp(l2, 80, Moeda(Num(nota_, "despesas_acessorias")));
    rd_.Imp(l2, 110, Moeda(Num(nota_, "VALOR_TOTAL_IPI")));
    rd_.Imp(l2, 138, Moeda(Num(nota_, "valor_total")));
    Imp(rd_, m_.transportadora, Txt(nota_, "razao_social_transportadora"));
    Imp(rd_, m_.tipoFrete, Txt(nota_, "tipo_frete"));
    Imp(rd_, m_.placa, Txt(nota_, "PLACA_VEICULO"), comp12);
    Imp(rd_, m_.cgc, Txt(nota_, "cgc_transportadora"));
    Imp(rd_, m_.enderecoTransp, Txt(nota_, "endereco_transportadora"));
    Imp(rd_, m_.cidadeTransp, Txt(nota_, "cidade_transportadora"));
    Imp(rd_, m_.ufTransp, Txt(nota_, "uf_transportadora"));
    Imp(rd_, m_.inscricaoTransp, Txt(nota_, "inscricao_estadual_transp"));
    if (Num(nota_, "quantidade_volumes") != 0) Imp(rd_, m_.volumes, Txt(nota_, "quantidade_volumes"));
    Imp(rd_, m_.especie, Txt(nota_, "especie_volumes"));
    const QString especie = Txt(nota_, "ESPECIE");
    const double categoria = Num(nota_, "CATEGORIA_PEDIDO_NOTA");
    // Any one of the four values suppresses the brand. This is looser than the test in Compoe for
    // the new registration lines, which wants "NS" and 99 together.
    if (especie != QLatin1String("NS") && categoria != 99 && especie != QLatin1String("NA") && categoria != 150)
        Imp(rd_, m_.marca, Txt(nota_, "marca"));
    Imp(rd_, m_.pesoBruto, Picture("###.00", Num(nota_, "peso_bruto")));
    Imp(rd_, m_.pesoLiquido, Picture("###.00", Num(nota_, "peso_liquido")));
    Imp(rd_, m_.pedido, QStringLiteral("Pedido No. - ") + Txt(nota_, "Numero_Pedido"));
}

// Pads amounts on the left to 12 places so that the digits of a column end at the same position.
QString Resumo(double v) { return AlinhaDireita(Picture("#,###,##0.00", v), 12); }

// Prints the heading and one line per summary row. When PERCENTUAL_BASE is not zero it leaves at
// once, and the cursor stays where the remarks ended; Pauta then compares that value with its own
// starting line.
void TNotaKelvor::ResumoIcms() {
    if (Num(f_.Q_Parametros, "PERCENTUAL_BASE") != 0) return;
    Imp(rd_, m_.resumo, QStringLiteral("Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota"));
    // Set to the heading's line, so the increment in the loop puts the first row directly below
    // it.
    linha_ = m_.resumo.linha;
    TQuery* resumo = f_.Q_Resumo;
    resumo->Close();
    resumo->ParamByName(QStringLiteral("Sequencial_nota_saida")).SetAsFloat(SeqNota(nota_));
    resumo->Open();
    for (resumo->First(); !resumo->Eof(); resumo->Next()) {
        ++linha_;
        rd_.Imp(linha_, 2, AlinhaDireita(Txt(resumo, "CODIGO_NATUREZA_OPERACAO"), 7));
        ImpSemBrancos(rd_, linha_, 11, Resumo(Num(resumo, "BASE_CALCULO")));
        rd_.Imp(linha_, 24, AlinhaEsquerda(Txt(resumo, "OBSERVACAO"), 22));
        ImpSemBrancos(rd_, linha_, 49, Resumo(Num(resumo, "IMPOSTO_DEBITADO")));
        rd_.Imp(linha_, 66, Picture("##0.00", Num(resumo, "Aliquota")));
    }
}

// Lists the items sold below the fiscal list price, with the tax base and ICMS on the difference.
// It runs after ResumoIcms because its first line depends on the cursor, and it reuses the item
// query that Compoe opened.
void TNotaKelvor::Pauta(int paginas) {
    // Moves down one line when the cursor stands exactly on the starting line, so the heading does
    // not overprint a summary row there: with linhaPauta 70, a cursor at 70 gives 71, and one at
    // 68 gives 70.
    const int inicio = linha_ == m_.linhaPauta ? m_.linhaPauta + 1 : m_.linhaPauta;
    linha_ = inicio;
    // The last line that may be used depends on whether the invoice ran over several pages.
    const int ultima = paginas > 1 ? m_.ultimaPautaMaisPaginas : m_.ultimaPautaUmaPagina;
    auto tabela = Consulta(QStringLiteral("SELECT /*PRG#6811*/ C.tabela_pauta FROM KALDO.CONFIG_KALDO C"));
    tabela->Open();
    const double pauta = Num(tabela.get(), "tabela_pauta");
    TQuery* item = f_.Q_Item_Nota;
    TQuery* reducao = f_.Q_VerificaReducao;
    TQuery* preco = f_.Q_VerificaPauta;
    for (item->First(); !item->Eof(); item->Next()) {
        // Both lookups are closed, bound and reopened for each item; without that they would still
        // hold the previous product's rows.
        reducao->Close();
        reducao->ParamByName(QStringLiteral("sequencial_produto")).SetAsFloat(Num(item, "Sequencial_Produto"));
        reducao->ParamByName(QStringLiteral("sequencial_pedido")).SetAsFloat(Num(nota_, "Sequencial_Pedido"));
        reducao->Open();
        preco->Close();
        preco->ParamByName(QStringLiteral("sequencial_produto")).SetAsFloat(Num(item, "Sequencial_Produto"));
        preco->ParamByName(QStringLiteral("sequencial_tabela_preco")).SetAsFloat(pauta);
        preco->Open();
        // Skips an item with no list price, with a list price not above the unit price, or when
        // the last allowed line is taken. The test comes before the increment, so skipped items
        // leave no gap and the line `ultima` itself can still be used.
        if (preco->IsEmpty() || Num(preco, "PRECO") <= Num(item, "VALOR_UNITARIO") || linha_ >= ultima) continue;
        ++linha_;
        // The list value by net weight less the amount charged. With weight 10, list price 5 and
        // item total 40, d is 10; a reduction of 20 and a rate of 18 give a base of 10 - 2 = 8 and
        // ICMS of 1.44.
        const double d = Num(item, "PESO_LIQUIDO") * Num(preco, "PRECO") - Num(item, "TOTAL_ITEM");
        double r = 0, a = 0;
        if (!reducao->IsEmpty()) {
            TField* fr = reducao->FieldByName(QStringLiteral("REDUCAO"));
            TField* fa = reducao->FieldByName(QStringLiteral("ALIQUOTA"));
            // Reduction and rate are taken together or not at all. If either is null, both stay 0:
            // the base is the full difference and the ICMS is zero.
            if (!fr->IsNull() && !fa->IsNull()) {
                r = fr->AsFloat() / 100;
                a = fa->AsFloat() / 100;
            }
        }
        const double base = d - d * r;
        // The heading waits for the first qualifying item, so an invoice with none prints no
        // heading.
        if (linha_ == inicio + 1) rd_.Imp(inicio, 2, QStringLiteral("Pauta Fiscal:   Produto   Base Calculo   ICMS"));
        rd_.Imp(linha_, 16, AlinhaDireita(Txt(item, "CODIGO_PRODUTO"), 7));
        // Both amounts overlap on the form: placed by their digits, both stay readable.
        ImpSemBrancos(rd_, linha_, 28, Resumo(base));
        ImpSemBrancos(rd_, linha_, 35, Resumo(base * a));
    }
}

// Adds three lines directly under the cursor, advancing before each one. The values come from the
// settings each time the note is printed, so they can change without touching the code.
void TNotaKelvor::NovaInscricao() {
    const auto valor = [](const char* nome) { return ReadSetting(kChaveLeiautes, QString::fromLatin1(nome)); };
    rd_.Imp(++linha_, 2, QStringLiteral("NOVA INSCRIÇÃO ESTADUAL: ") + valor("OmbrelixNovaInscricaoEstadual"));
    rd_.Imp(++linha_, 2, QStringLiteral("NOVO ENDEREÇO: ") + valor("OmbrelixNovoEndereco"));
    rd_.Imp(++linha_, 2, valor("OmbrelixBairroCidadeUfCep"));
}

// Prints the due dates of the invoice's titles on one line. It neither reads nor moves linha_.
void TNotaKelvor::Vencimentos() {
    // ROWNUM of the joined rows as row_number() in the titles' record order;
    // the groups come by due date.
    auto q = Consulta(QStringLiteral(
        "SELECT /*PRG#6811*/ X.Data_Vencimento, max(X.RN) num\n"
        "  FROM (SELECT tr.Data_Vencimento,\n"
        "               row_number() OVER (ORDER BY rtr.id_relacionamento_titulo_receb) RN\n"
        "          FROM KALDO_FIN.relacionamento_titulo_receber rtr\n"
        "          LEFT JOIN KALDO_MAT.nota_saida ns ON ns.SEQUENCIAL_NOTA_SAIDA = rtr.SEQUENCIAL_NOTA_SAIDA\n"
        "          LEFT JOIN KALDO_FIN.titulo_receber tr\n"
        "                 ON tr.sequencial_titulo_receber = rtr.sequencial_titulo_receber\n"
        "         WHERE ns.CODIGO_EMPRESA = :codigo_empresa\n"
        "           AND ns.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida) X\n"
        " GROUP BY X.Data_Vencimento\n"
        " ORDER BY X.Data_Vencimento"));
    q->ParamByName(QStringLiteral("codigo_empresa")).SetAsFloat(Num(nota_, "CODIGO_EMPRESA"));
    q->ParamByName(QStringLiteral("sequencial_nota_saida")).SetAsFloat(SeqNota(nota_));
    q->Open();
    QString texto = QStringLiteral("Data Vencimento: ");
    q->First();
    if (!q->Eof()) {
        if (Num(q.get(), "num") <= 1)
            texto += Data(q.get(), "Data_Vencimento");
        else
            for (; !q->Eof(); q->Next()) texto += QStringLiteral(" / ") + Data(q.get(), "Data_Vencimento");
    }
    rd_.Imp(56, 5, texto.left(60));
}

// Takes the place of the summary and list prices when the customer has no state. The contract
// number, the order's remark and the exchange rate are separate lookups, and the last two print
// nothing when no row is found.
void TNotaKelvor::Exportacao() {
    auto contrato = Consulta(QStringLiteral(
        "SELECT /*PRG#6811*/ KALDO_PCP.NUMERO_CONTRATO(N.SEQUENCIAL_NOTA_SAIDA) NUMERO_CONTRATO\n"
        "  FROM KALDO_MAT.NOTA_SAIDA N\n"
        " WHERE N.SEQUENCIAL_NOTA_SAIDA = :seq_nota_saida"));
    contrato->ParamByName(QStringLiteral("seq_nota_saida")).SetAsFloat(SeqNota(nota_));
    contrato->Open();
    Imp(rd_, m_.contrato, Txt(contrato.get(), "NUMERO_CONTRATO"));
    auto obs = Consulta(QStringLiteral("SELECT /*PRG#6811*/ REPLACE(observacao_nota,CHR(13),'') observacao\n"
                                       "  FROM KALDO_VEN.pedido\n"
                                       " WHERE sequencial_pedido = :sequencial"));
    obs->ParamByName(QStringLiteral("sequencial")).SetAsFloat(Num(nota_, "sequencial_pedido"));
    obs->Open();
    if (!obs->IsEmpty()) {
        const QString t = Txt(obs.get(), "observacao");
        // Splits the remark into 73-character lines up to the map's limit and stops when the text
        // runs out: 150 characters give 73, 73 and 4, while exactly 146 give two lines and no
        // blank third.
        for (int i = 0; i < m_.linhasObsExportacao && t.size() > i * 73; ++i)
            rd_.Imp(m_.linhaObsExportacao + i, 2, t.mid(i * 73, 73));
    }
    auto cotacao = Consulta(QStringLiteral(
        "SELECT /*PRG#6811*/ 'COTACAO ' || m.descricao || ' R$' desc_cotacao, C.valor_taxa_cambio valor_cotacao\n"
        "  FROM KALDO_VEN.container_produto CP, KALDO_VEN.invoice I, KALDO_VEN.container C,\n"
        "       KALDO_VEN.ordem_venda O, KALDO_FIN.indice m\n"
        " WHERE CP.id_container = C.id_container\n"
        "   AND I.id_invoice = C.id_invoice\n"
        "   AND i.id_ordem_venda = O.id_ordem_venda\n"
        "   AND o.codigo_moeda = m.codigo_indice\n"
        "   AND C.sequencial_pedido = :sequencial_pedido"));
    cotacao->ParamByName(QStringLiteral("sequencial_pedido")).SetAsFloat(Num(nota_, "sequencial_pedido"));
    cotacao->Open();
    // Only the first row is read, so an order with several containers still prints a single
    // quotation.
    if (!cotacao->IsEmpty())
        Imp(rd_, m_.cotacao,
            Txt(cotacao.get(), "desc_cotacao") + Picture("###,###,##0.000", Num(cotacao.get(), "valor_cotacao")));
}

// Runs the steps in form order. The items must come before Totais and Pauta, which need their
// freight type, page count and open query, and ResumoIcms before Pauta or NovaInscricao, which
// continue from its cursor.
void TNotaKelvor::Compoe() {
    const bool nacional = !Txt(nota_, "UF_CLIENTE").isEmpty();
    linha_ = m_.antesDoPrimeiro;
    Cabecalho(true);
    const std::vector<TClassificacao> ncm = ListaNcm(nota_);
    TQuery* item = f_.Q_Item_Nota;
    item->Close();
    item->SQL().Clear();
    // The item query borrows the statement of Q_Item_Nota_Frig but runs it in Q_Item_Nota, the
    // object Pauta walks again later.
    item->SQL().SetText(f_.Q_Item_Nota_Frig->SQL().Text());
    item->ParamByName(QStringLiteral("sequencial_nota_saida")).SetAsFloat(SeqNota(nota_));
    item->Open();

    TContinuacaoSegundaFamilia c;
    c.n = m_.n;
    c.colunaTransporte = 10;
    c.colunaATransportar = 28;
    c.folha = m_.folha;
    c.asteriscos = m_.asteriscos;
    // These callbacks capture the cursor and the map by reference, so they are valid only during
    // this call. The footer used here is the continued-page one; the last page's footer is printed
    // at the end of Compoe.
    c.rodape = [&] {
        if (m_.emissaoAutorizadaContinua.linha)
            Imp(rd_, m_.emissaoAutorizadaContinua, QStringLiteral("EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32"));
        RodapePagina(false);
    };
    c.cabecalho = [&] {
        Cabecalho(false);
        // Cabecalho does not touch the cursor, so without this the rows of a new page would go on
        // from the previous page's line.
        linha_ = m_.antesDoPrimeiro;
    };
    if (m_.ignoraLacreVazio) c.ignora = [](TDataSet* i) { return Txt(i, "DESCRICAO") == kLacreVazio; };
    QString tipoFrete;
    const int paginas = ImprimeItensContinuados(rd_, item, linha_, c, [&](int) {
        LinhaItem(item);
        // Overwritten by each printed row, so Totais receives the freight type of the last one, or
        // an empty string when no row was printed.
        tipoFrete = Txt(item, "tipo_frete");
    });

    ++linha_;
    QStringList ncms;
    for (const TClassificacao& x : ncm) ncms << x.ncm;
    rd_.Imp(linha_, 2, QStringLiteral("NCM: ") + ncms.join(QStringLiteral(" / ")));

    Observacoes();
    if (paginas > 1 && m_.emissaoAutorizada.linha)
        Imp(rd_, m_.emissaoAutorizada, QStringLiteral("EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32"));
    Totais(tipoFrete);
    if (nacional) {
        ResumoIcms();
        // Three conditions together: a map that has these lines, species "NS" and category 99.
        // When they hold, the registration lines replace the fiscal list prices.
        const bool novaInscricao = m_.linhasNovaInscricao && Txt(nota_, "ESPECIE") == QLatin1String("NS") &&
                                   Num(nota_, "CATEGORIA_PEDIDO_NOTA") == 99;
        if (novaInscricao)
            NovaInscricao();
        else
            Pauta(paginas);
        if (m_.vencimentos) Vencimentos();
    } else {
        Exportacao();
    }
    ImprimeFolhaUltima(rd_, nacional ? m_.folhaNacional : m_.folhaExportacao, paginas);
    const int grade = nacional ? m_.gradeNacional : m_.gradeExportacao;
    // Two lines of four pairs: index 5 goes to the second line, second column. Pairs beyond the
    // eighth appear only in the "NCM: " line.
    for (size_t i = 0; i < ncm.size() && i < 8; ++i)
        rd_.Imp(grade + static_cast<int>(i / 4), m_.grade[i % 4], ncm[i].codigo + u'-' + ncm[i].ncm);
    RodapePagina(true);
}

} // namespace

void ComponeNotaKelvor(TNotaSegundaFamilia& n, const TMapaKelvor& m) { TNotaKelvor(n, m).Compoe(); }

} // namespace kaldo::leiaute
